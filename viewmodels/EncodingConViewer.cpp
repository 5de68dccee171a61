/*
 * Keeps a text and its byte string in step through one current encoding. A set of either side
 * stores it, lets its EncodingConSide work out how it can be displayed, converts it into the other
 * side under a Recomputing guard, and last reports what the conversion lost. The guard's flag, the
 * replacement count and the direction of the last conversion are static and shared by both
 * directions, so the status has to be updated right after the conversion it describes.
 */
#include "viewmodels/EncodingConViewer.h"

#include "encoding/EncodingNameConverter.h"
#include "encoding/Utils.h"
#include "viewmodels/EncodingStatus.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <string_view>

namespace Tarnix::Viewer {

using CalcHelper::AllEncodings;
using CalcHelper::Encoding;
using CalcHelper::Utils;

namespace {

const QString kText = QStringLiteral("Text");
const QString kBytes = QStringLiteral("Bytes");

// Built once: a raise on every keystroke neither looks the property up nor builds its name.
const PropertyChangedArgs kStrText{"StrText"};
const PropertyChangedArgs kStrBytes{"StrBytes"};
const PropertyChangedArgs kEncodingButtonText{"EncodingButtonText"};

// Borrows the string's characters without copying them: the view is valid only while `s` lives and
// is not changed.
std::u16string_view View(const QString& s) {
    return {reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size())};
}

// The conversions reuse buffers that grow to the longest text converted: a buffer grown past what
// an ordinary text needs is given back after its conversion, so that memory returns once the text
// is gone. (A code page that takes up to eight bytes a character grows the byte buffer past 8 MB
// for a text of a million characters.)
template <typename Convert>
QString Converted(const QString& input, Convert convert) {
    // The result is a QString with its own characters by now, so trimming the shared buffers
    // cannot pull them away.
    QString result = convert(input);
    Utils::TrimBuffers();
    return result;
}

} // namespace

class EncodingConViewer::Recomputing {
public:
    // The former value is put back, not simply true, so a guard inside another one does not end
    // the outer one early.
    Recomputing() : _was(s_updateOther) { s_updateOther = false; }
    ~Recomputing() { s_updateOther = _was; }
    Recomputing(const Recomputing&) = delete;
    Recomputing& operator=(const Recomputing&) = delete;

private:
    bool _was;
};

EncodingConSide::EncodingConSide(EncodingConViewer& viewer, bool bytes) : _viewer(viewer), _bytes(bytes) {}

QString EncodingConSide::Value() const { return _bytes ? _viewer.StrBytes() : _viewer.StrText(); }

void EncodingConSide::Set(const QString& value) {
    if (_bytes)
        _viewer.SetStrBytes(value);
    else
        _viewer.SetStrText(value);
}

namespace {

// True when `text` has a line (a run between line feeds) longer than `limit` characters.
bool HasLineLongerThan(QStringView text, qsizetype limit) {
    // Hops from line feed to line feed and stops once the rest is too short to hold a long line.
    // With a limit of 8000 and 16000 characters whose only feed is at 8000, the first line is
    // exactly at the limit, `start` becomes 8001, and the remaining 7999 characters end the loop
    // with false.
    qsizetype start = 0;
    while (text.size() - start > limit) {
        const qsizetype feed = text.indexOf(u'\n', start);
        if (feed < 0 || feed - start > limit) return true;
        start = feed + 1;
    }
    return false;
}

} // namespace

bool EncodingConSide::TooLarge(const QString& value) {
    return value.size() > kDisplayLimit || HasLineLongerThan(value, kLineLimit);
}

void EncodingConSide::Stored(const QString& value) {
    const bool wasLarge = _large;
    const bool wasEditable = _editable;
    const qsizetype length = value.size();
    _large = TooLarge(value);
    // A side that is not large is editable without further tests. 50000 characters in short lines
    // are large but editable; a single line of 30000 is large and not editable, being over
    // kEditLineLimit.
    _editable = !_large || (length <= kEditLimit && !HasLineLongerThan(value, kEditLineLimit));
    QString preview;
    if (_large) {
        qsizetype cut = std::min(length, kPreviewLength);
        // A low surrogate as the first character left out means that its high half is the last one
        // kept, so the cut moves back by one, from 10000 to 9999.
        if (cut < length && value[cut].isLowSurrogate()) --cut;
        preview = value.left(cut);
    }
    const bool previewChanged = preview != _preview;
    _preview = std::move(preview);
    const bool lengthChanged = length != _length;
    // Every field is stored before the first signal below, so a slot that reads several properties
    // sees them all in their new state.
    _length = length;
    // The preview first: a page that leaves its box for the preview has the preview to show.
    if (previewChanged) emit PreviewChanged();
    if (_editable != wasEditable) emit EditableChanged();
    if (_large != wasLarge) emit LargeChanged();
    if (lengthChanged) emit LengthChanged();
}

void EncodingConSide::Copy() const {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(Value());
}

void EncodingConSide::Clear() { Set(QString()); }

// Works out the text the paste would give and keeps it only when it is too large for a box; in the
// other cases the box does the insertion.
QVariantMap EncodingConSide::Paste(qsizetype start, qsizetype end, bool editingAnyway) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QString pasted = clipboard != nullptr ? clipboard->text() : QString();
    const QVariantMap forTheBox{{QStringLiteral("large"), false}, {QStringLiteral("text"), pasted}};
    if (pasted.isEmpty() || (editingAnyway && pasted.size() <= kLineLimit)) return forTheBox;
    const QString now = Value();
    // The ends are ordered first and `start` is clamped before `end`, because `start` is then a
    // valid lower bound for `end`. In "abcd" the ends 3 and 1 become 1 and 3, and the paste lands
    // between "a" and "d".
    if (end < start) std::swap(start, end);
    start = std::clamp<qsizetype>(start, 0, now.size());
    end = std::clamp<qsizetype>(end, start, now.size());
    QString text;
    text.reserve(now.size() - (end - start) + pasted.size());
    text.append(QStringView(now).first(start)).append(pasted).append(QStringView(now).sliced(end));
    if (!TooLarge(text)) return forTheBox;
    Set(text);
    return {{QStringLiteral("large"), true}};
}

EncodingConViewer& EncodingConViewer::Instance() {
    static EncodingConViewer* const instance = new EncodingConViewer();
    return *instance;
}

// The three lists are filled in the order of the encoding table, so one index means the same
// encoding in each of them and in SelectEncoding.
EncodingConViewer::EncodingConViewer() {
    const std::vector<Encoding>& all = AllEncodings();
    _items.reserve(static_cast<qsizetype>(all.size()));
    _webNames.reserve(static_cast<qsizetype>(all.size()));
    _codePages.reserve(static_cast<qsizetype>(all.size()));
    for (std::string_view name : CalcHelper::EncodingNameConverter(all)) {
        _webNames << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    }
    for (const Encoding& e : all) {
        _items << QString::fromStdString(CalcHelper::EncodingListName(e));
        _codePages << e.CodePage;
    }
}

// Returns the pointer by reference, so that SelectEncoding can assign through it. It points into
// the encoding table itself, which EncodingIndex relies on.
const Encoding*& EncodingConViewer::CurrentEncoding() {
    static const Encoding* current = AllEncodings().empty() ? nullptr : &AllEncodings().front();
    return current;
}

const Encoding* EncodingConViewer::Encod() { return CurrentEncoding(); }

int EncodingConViewer::EncodingIndex() const {
    const Encoding* e = CurrentEncoding();
    // Subtracting the table's first element gives the index without a search: the third encoding
    // gives 2.
    return e == nullptr ? -1 : static_cast<int>(e - AllEncodings().data());
}

QString EncodingConViewer::StringEncoding(const QString& text) {
    return Converted(text, [](const QString& t) { return StringEncodingHere(t); });
}

QString EncodingConViewer::BytesStringEncoding(const QString& bytes) {
    return Converted(bytes, [](const QString& b) { return BytesStringEncodingHere(b); });
}

QString EncodingConViewer::StringEncodingHere(const QString& text) {
    // Reset before the early return, so that an empty text does not leave the count of an earlier
    // conversion for UpdateStatus to report.
    s_replaced = 0;
    s_lastEncoded = true;
    const Encoding* e = CurrentEncoding();
    if (e == nullptr || text.isEmpty()) return {};
    // Written straight into the result: the only allocation of a keystroke.
    std::size_t replaced = 0;
    const std::span<const std::uint8_t> bytes = Utils::EncodedBytes(*e, View(text), &replaced);
    s_replaced = replaced;
    s_lastEncoded = true;
    if (bytes.empty()) return {};
    // The string starts out uninitialized and is sized for exactly this number of bytes;
    // WriteHexString then has to fill it completely.
    QString result(static_cast<qsizetype>(Utils::HexStringLength(bytes.size())), Qt::Uninitialized);
    Utils::WriteHexString(bytes, reinterpret_cast<char16_t*>(result.data()));
    return result;
}

QString EncodingConViewer::BytesStringEncodingHere(const QString& bytes) {
    s_replaced = 0;
    s_lastEncoded = false;
    const Encoding* e = CurrentEncoding();
    if (e == nullptr || bytes.isEmpty()) return {};
    std::size_t replaced = 0;
    const std::u16string_view text = Utils::DecodedText(*e, View(bytes), &replaced);
    s_replaced = replaced;
    s_lastEncoded = false;
    // Copies the characters out of the view, since Converted trims the conversion buffers as soon
    // as this returns.
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// Serves typed and computed values alike. A typed text is stored, then encoded under the guard;
// the nested SetStrBytes finds the flag false, so it stores and raises the bytes without decoding
// them back. Without the guard, a character the encoding lacks would return as "?" and overwrite
// what was typed.
void EncodingConViewer::SetStrText(const QString& value) {
    if (value == _strT) return;
    _strT = value;
    _textSide.Stored(_strT);
    if (s_updateOther) {
        // The user typed the text and its box shows it already: only the bytes are raised.
        {
            Recomputing guard;
            SetStrBytes(StringEncoding(value));
        }
        // Comes after the nested set because the status is worked out from both sides, which must
        // match by then.
        UpdateStatus();
    } else {
        RaisePropertyChanged(kStrText);
    }
}

// The mirror of SetStrText: the typed byte string stays exactly as it was entered, and only the
// text is computed from it.
void EncodingConViewer::SetStrBytes(const QString& value) {
    if (value == _strB) return;
    _strB = value;
    _bytesSide.Stored(_strB);
    if (s_updateOther) {
        {
            Recomputing guard;
            SetStrText(BytesStringEncoding(value));
        }
        UpdateStatus();
    } else {
        RaisePropertyChanged(kStrBytes);
    }
}

void EncodingConViewer::SetEncodingButtonText(const QString& value) {
    _text = value;
    RaisePropertyChanged(kEncodingButtonText);
}

void EncodingConViewer::ToggleDirection() { SetEncodingButtonText(_text == kText ? kBytes : kText); }

void EncodingConViewer::SelectEncoding(int index) {
    const std::vector<Encoding>& all = AllEncodings();
    if (index < 0 || static_cast<std::size_t>(index) >= all.size()) return;
    const Encoding* e = &all[static_cast<std::size_t>(index)];
    if (e == CurrentEncoding()) return;
    // Has to precede the conversions below, which read the current encoding themselves.
    CurrentEncoding() = e;
    // With empty text nothing is converted in either direction: in the Bytes direction the byte
    // string is then empty or unreadable but in rare cases, and those read so in every encoding.
    if (_strT.isEmpty()) return;
    {
        // Keeps the setter from converting its new value back over the side that the direction
        // button says to keep.
        Recomputing guard;
        if (_text == kText) {
            SetStrBytes(StringEncoding(_strT));
        } else {
            SetStrText(BytesStringEncoding(_strB));
        }
    }
    UpdateStatus();
}

// Derives the messages from the two sides and from the count and direction of the last conversion.
// A byte string without any text is checked for a reading fault; otherwise replacements are
// reported on the byte side after a decode and on the text side after an encode.
void EncodingConViewer::UpdateStatus() {
    QString bytesReason;
    int bytesAt = -1;
    QString textReason;
    QList<int> marks;
    const Encoding* e = CurrentEncoding();
    // (Made only for a reason: a keystroke without one allocates nothing here.)
    auto name = [e] {
        return e != nullptr
                   ? QString::fromLatin1(e->WebName.data(), static_cast<qsizetype>(e->WebName.size()))
                   : QString();
    };
    if (_strT.isEmpty() && !_strB.isEmpty()) {
        // No text from a byte string: where its reader stopped, if it did.
        const CalcHelper::ByteStringFault f = Utils::FindByteStringFault(View(_strB));
        using Kind = CalcHelper::ByteStringFault::Kind;
        if (f.kind != Kind::None) {
            bytesAt = static_cast<int>(f.at);
            const QChar c = _strB.at(bytesAt);
            // A space or an unprintable character would be invisible in the message, so its code
            // is shown instead: a tab becomes U+0009.
            const QString shown = c.isSpace() || !c.isPrint()
                                      ? QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QChar(u'0')).toUpper()
                                      : QString(c);
            // The messages count positions from 1 while bytesAt counts from 0, so a fault in the
            // first character reads "At 1".
            bytesReason =
                f.kind == Kind::NotADigit
                    ? QStringLiteral("At %1: %2 is not a hexadecimal digit").arg(bytesAt + 1).arg(shown)
                : f.kind == Kind::PrefixCut
                    ? QStringLiteral("At %1: 0x needs the two digits of its byte").arg(bytesAt + 1)
                    : QStringLiteral("At %1: a byte needs two digits").arg(bytesAt + 1);
        }
    } else if (s_replaced > 0 && !s_lastEncoded) {
        bytesReason =
            s_replaced == 1
                ? QStringLiteral("1 byte sequence does not decode in %1 (shown as \uFFFD)").arg(name())
                : QStringLiteral("%1 byte sequences do not decode in %2 (shown as \uFFFD)")
                      .arg(s_replaced)
                      .arg(name());
    }
    if (s_replaced > 0 && s_lastEncoded && !_strT.isEmpty()) {
        textReason = s_replaced == 1
                         ? QStringLiteral("1 character cannot be represented in %1 and became ?").arg(name())
                         : QStringLiteral("%1 characters cannot be represented in %2 and became ?")
                               .arg(s_replaced)
                               .arg(name());
        // A large side is shown as a preview, so no positions are looked up for it; the message
        // still gives the full count.
        if (e != nullptr && !_textSide.Large()) {
            for (std::size_t at : Utils::UnrepresentedPositions(*e, View(_strT), EncodingStatus::kMarkLimit))
                marks << static_cast<int>(at);
        }
    }
    // Called even when there is nothing to report: the empty reasons and the position -1 replace
    // those of the previous conversion.
    EncodingStatus::Instance().Set(bytesReason, bytesAt, textReason, marks);
}

} // namespace Tarnix::Viewer
