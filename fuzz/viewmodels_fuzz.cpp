// The view models and the page's handlers, driven without a window by random sequences of user
// operations: typed characters and digit buttons, function keys and the clipboard keys, radix
// toggles, width and signedness, bit clicks, box selection, pastes, drags and drops with every
// modifier set, undo and redo, expression and variable edits, page switches, the text converter and
// the history's entries (committed, worked out again, copied, deleted). After every
// step the harness checks what the design promises and aborts with a message when a promise breaks.
#include "FuzzInput.h"

#include "DragDrop.h"
#include "MainPage.h"
#include "NumberBoxControl.h"

#include "core/PastedText.h"
#include "expression/ExpHelper2.h"
#include "expression/ExpNumber.h"
#include "expression/ResultForms.h"
#include "viewmodels/BitPad1.h"
#include "viewmodels/BoxUndo.h"
#include "viewmodels/CalcNumber.h"
#include "viewmodels/EncodingConViewer.h"
#include "viewmodels/ExpressionViewer.h"
#include "viewmodels/GlobalShortCutKeyViewer.h"
#include "viewmodels/HistoryViewer.h"
#include "viewmodels/NumberBox.h"
#include "viewmodels/NumberTypeViewer.h"
#include "viewmodels/VarItem.h"
#include "viewmodels/VarList.h"
#include "viewmodels/VarViewer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QMimeData>
#include <QPointer>
#include <QVariant>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace Tarnix;
using CalcHelper::CalcNumber;
using CalcHelper::ExpHelper2;
using CalcHelper::ExpNumber;
using CalcHelper::UnionNumber;
using Viewer::EncodingConViewer;
using Viewer::ExpressionViewer;
using Viewer::GlobalShortCutKeyViewer;
using Viewer::NumberTypeViewer;
using Viewer::VarViewer;

namespace {

std::string g_step; // the operation being checked, for the failure message
const bool g_trace = std::getenv("RADIX_FUZZ_TRACE") != nullptr; // prints every step

// Writes the step and the broken rule to stderr, then aborts, which libFuzzer reports as a crash
// and for which it keeps the input. The flush comes first because abort need not write out
// buffered streams.
[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "fuzz_viewmodels: broken promise after step [%s]: %s\n", g_step.c_str(), what.c_str());
    std::fflush(stderr);
    std::abort();
}

// The message is an ordinary argument, so the caller builds it even when the check passes.
// Whatever goes into it must therefore be valid to compute in the good case too.
void Check(bool ok, const std::string& what)
{
    if (!ok) Fail(what);
}

// Cuts a text to 120 UTF-16 units for a message, because Reader::Text can produce texts of many
// thousands.
std::string Str(const QString& s)
{
    return s.left(120).toStdString();
}

// ---- Reading the input ----

class Reader {
public:
    // Borrows the fuzzer's buffer without copying it, so a Reader must not outlive the call that
    // received the data.
    Reader(const std::uint8_t* data, std::size_t size) : _data(data), _size(size) {}
    bool Done() const { return _pos >= _size; }
    // Past the end every read gives 0. Done is asked only between steps, so an operation begun on
    // the last byte still runs to its end with zeros for its remaining choices.
    std::uint8_t Byte() { return _pos < _size ? _data[_pos++] : 0; }
    // Gives 0 to n - 1 from one byte. n must not be 0, which is why callers return early on an
    // empty list or pass a length plus one. As one byte is read, no result is above 255, however
    // large n is.
    int Pick(int n) { return Byte() % n; }

    // A text: mostly characters of the number and expression grammar, sometimes any code unit,
    // sometimes a short piece repeated into a long text.
    QString Text()
    {
        // The two adjacent literals form one array. The second repeats the dollar sign and the
        // letters a, b and x from the first, which makes references to variables with short names
        // more likely.
        static constexpr char16_t kAlphabet[] = u"0123456789abcdefABCDEFxXhobn+-*/%&|^~!<>=()$_. ,'\t\n\u00A0\u2212"
                                                u"$a$b$x#@;:kKmM";
        const int mode = Pick(8);
        const int len = Byte() % 24;
        std::u16string piece;
        for (int i = 0; i < len; ++i) {
            if (mode == 0) {
                piece.push_back(static_cast<char16_t>(Byte() | (Byte() << 8)));
            } else {
                // The array ends with the literal's terminating zero, and the - 1 keeps that out
                // of the choice.
                piece.push_back(kAlphabet[Byte() % (std::size(kAlphabet) - 1)]);
            }
        }
        if (mode == 1 && !piece.empty()) {
            // The count runs from 1 to 1 + 255 * 16 = 4081. With the longest piece of 23 units
            // that makes a text of 93,863 units.
            const int times = 1 + Byte() * 16;
            std::u16string longText;
            for (int i = 0; i < times; ++i) longText += piece;
            piece = std::move(longText);
        }
        return QString::fromStdU16String(piece);
    }

private:
    const std::uint8_t* _data;
    std::size_t _size;
    std::size_t _pos = 0;
};

// ---- Notifications: every NOTIFY signal of every watched object is recorded ----

class Recorder : public QObject {
    Q_OBJECT
public:
    // Filled by Hit during a step and emptied by Snapshot. Each pair is held once, so it tells
    // whether a signal was raised, not how often.
    std::set<std::pair<const QObject*, int>> hits;  // (object, notify signal index)
    std::map<std::pair<const QObject*, int>, int> counts;

public slots:
    // One slot without parameters serves every watched signal, since Qt lets a slot take fewer
    // arguments than the signal sends. The object and the signal are told apart by sender() and
    // senderSignalIndex(), which mean something only while the slot runs through a signal.
    void Hit()
    {
        const std::pair<const QObject*, int> key{sender(), senderSignalIndex()};
        hits.insert(key);
        ++counts[key];
    }
};

// Created in LLVMFuzzerInitialize before the first call of Watch, which uses it without a null
// check.
Recorder* g_recorder = nullptr;

// What is known of one watched object. values[i] is what properties[i] held at the last Snapshot.
// Until the first Snapshot after Watch the values are empty, and CheckNotifications takes the
// differing sizes as a sign to skip the object.
struct Watched {
    // Turns null when the object is destroyed, so a deleted variable row is noticed instead of
    // being read.
    QPointer<QObject> object;
    std::vector<QMetaProperty> properties; // those with a NOTIFY signal
    std::vector<QVariant> values;
};

// The address serves only as an identity and is not dereferenced; access goes through the QPointer
// in the entry. Snapshot drops the entries of destroyed objects, so that a new object at the same
// address can be watched.
std::map<const QObject*, Watched> g_watched;
// A two-way bound property the user wrote in this step: its box shows the text already.
std::pair<const QObject*, std::string> g_userWritten;

// Starts watching an object's properties, inherited ones included. Calling it again for the same
// object does nothing, so WatchVariables can pass the whole list after every step.
void Watch(QObject* o)
{
    if (o == nullptr || g_watched.count(o) != 0) return;
    Watched w;
    w.object = o;
    const QMetaObject* mo = o->metaObject();
    const QMetaMethod hit = g_recorder->metaObject()->method(g_recorder->metaObject()->indexOfSlot("Hit()"));
    std::set<int> connected;
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        // A property without a NOTIFY signal makes no promise about notifications and is left out.
        if (!p.hasNotifySignal()) continue;
        w.properties.push_back(p);
        // Several properties may share one NOTIFY signal. The set lets each signal be connected
        // once, so that one emission does not call Hit several times.
        if (connected.insert(p.notifySignalIndex()).second) QObject::connect(o, p.notifySignal(), g_recorder, hit);
    }
    g_watched.emplace(o, std::move(w));
}

// Must run before each operation: it sets the values and the empty record that CheckNotifications
// later compares with.
void Snapshot()
{
    for (auto it = g_watched.begin(); it != g_watched.end();) {
        Watched& w = it->second;
        if (w.object.isNull()) {
            it = g_watched.erase(it);
            continue;
        }
        w.values.clear();
        for (const QMetaProperty& p : w.properties) w.values.push_back(p.read(w.object.data()));
        ++it;
    }
    // The record is emptied after the properties are read, so a signal raised by a getter during
    // the reading is not charged to the coming step.
    g_recorder->hits.clear();
    g_recorder->counts.clear();
    g_userWritten = {};
}

// Properties that notify only when their value changes.
bool NotifiesOnlyOnChange(const QObject* o, const char* name)
{
    const std::string n = name;
    if (qobject_cast<const Viewer::BitViewer*>(o)) return n.size() == 2 && n[0] == 'V';
    if (qobject_cast<const VarViewer*>(o)) return n == "ButtonText" || n == "ButtonEnabled";
    if (qobject_cast<const GlobalShortCutKeyViewer*>(o)) return n == "IsKeyEnabled";
    if (qobject_cast<const MainPage*>(o)) return n == "SelectedIndex";
    return false;
}

// Every property that changed raised its notification; those that notify only on change did not
// notify without one.
void CheckNotifications()
{
    for (auto& [key, w] : g_watched) {
        // An object first watched after the last Snapshot, such as a variable added in this step,
        // has no earlier values to compare with yet.
        if (w.object.isNull() || w.values.size() != w.properties.size()) continue;
        QObject* o = w.object.data();
        for (std::size_t i = 0; i < w.properties.size(); ++i) {
            const QMetaProperty& p = w.properties[i];
            const QVariant now = p.read(o);
            // Only the start and the end of the step are compared. A value that changed and came
            // back within the step counts as unchanged.
            const bool changed = now != w.values[i];
            const bool raised = g_recorder->hits.count({o, p.notifySignalIndex()}) != 0;
            const std::string where = std::string(o->metaObject()->className()) + "." + p.name();
            // A text the harness wrote itself into a two-way bound property is excused from
            // notifying, but only that one property of that one object, and only until the next
            // Snapshot.
            if (changed && !raised && g_userWritten != std::pair<const QObject*, std::string>{o, p.name()})
                Fail(where + " changed from '" + Str(w.values[i].toString()) + "' to '" + Str(now.toString()) +
                     "' without its notification");
            if (!changed && raised && NotifiesOnlyOnChange(o, p.name()))
                Fail(where + " notified although its value '" + Str(now.toString()) + "' did not change");
        }
    }
}

// Tells whether the property's NOTIFY signal came since the last Snapshot. An unknown property
// name gives false.
bool Raised(const QObject* o, const char* property)
{
    const int i = o->metaObject()->indexOfProperty(property);
    return i >= 0 && g_recorder->hits.count({o, o->metaObject()->property(i).notifySignalIndex()}) != 0;
}

// ---- The page, without a window ----

std::array<NumberBoxControl*, NumberBox::Count> g_controls{};
// The page last passed to Pivot. CheckKeys works out from it whether the keys should be enabled.
int g_page = 0;
QString g_expression;      // the text of the expression box
bool g_resultsStale = false; // a variable changed since the expression was last evaluated
bool g_program = false;    // the variables page changes its own boxes
QString g_nameBox, g_valueBox;

// Stands in for the name box's text-changed event, both for user input and for texts the view
// model pushes. The new text is stored before the view model is told, so if the view model pushes
// the same text back, the comparison at the top ends the round trip.
void VarNameBoxText(const QString& text)
{
    if (text == g_nameBox) return; // a text box reports only real changes
    g_nameBox = text;
    if (!g_program) VarViewer::Instance().VarNameChanged(text);
}

void VarValueBoxText(const QString& text)
{
    if (text == g_valueBox) return;
    g_valueBox = text;
    if (!g_program) VarViewer::Instance().VarValueChanged(text);
}

// Runs a change made by the page itself. While the flag is set, the two box functions still store
// the new text but do not report it to the view model as typing. Calls must not be nested, because
// the inner one would clear the flag too early.
template <class F> void Programmatic(F change)
{
    g_program = true;
    change();
    g_program = false;
}

// Every change of the expression text goes through here, so that g_expression and the view model
// stay equal, as CheckExpression demands. The view model gets the whole text, after which its
// results must be fresh again.
void SetExpression(const QString& text)
{
    g_expression = text;
    ExpressionViewer::Instance().ExpressionChanged(text);
    g_resultsStale = false;
}

void Pivot(int index)
{
    g_page = index;
    MainPage::Instance().Pivot_SelectionChanged(index);
    // Opening page 3 is expected to bring the results up to date with changed variables, so
    // CheckExpression compares them again from here on.
    if (index == 3) g_resultsStale = false;
}

// The order Hex, Dec, Oct, Bin is shared with the arrays in ClickToggle and CheckBoxes, and
// Restart relies on 1 being Dec. A change of order has to be made in all of them.
const char* ToggleName(int i)
{
    static constexpr const char* names[] = {"TBHex", "TBDec", "TBOct", "TBBin"};
    return names[i];
}

// A click on a radix toggle, as the markup handles it: the toggle's new state, then the click.
void ClickToggle(int box, int toggle)
{
    NumberBoxControl* c = g_controls[static_cast<std::size_t>(box)];
    const bool checked[] = {c->Hex(), c->Dec(), c->Oct(), c->Bin()};
    // The state flips before the click is handled. A click on the toggle that is already checked
    // therefore arrives unchecked, and CheckBoxes still demands exactly one checked toggle
    // afterwards.
    c->SetToggleChecked(QString::fromLatin1(ToggleName(toggle)), !checked[toggle]);
    c->ToggleButton_Click();
}

std::uint64_t Mask()
{
    return static_cast<std::uint64_t>(CalcNumber::CProvider().Mask());
}

// The stored value, even when the box shows a message. Where a message has to count as 0, Shown is
// the one to use.
std::uint64_t Raw(const CalcNumber& n)
{
    return n.ValueBuffer().UInt64();
}

// The value a box takes part with in a drop: a box that shows a message counts as 0.
std::uint64_t Shown(const CalcNumber& n)
{
    return n.HasMessage() ? 0 : Raw(n);
}

// Fills the clipboard for a paste that follows: one time in four with content that is no text, one
// time in four with a number, otherwise with any text from the Reader.
void SetClipboard(Reader& in)
{
    QClipboard* cb = QGuiApplication::clipboard();
    switch (in.Pick(4)) {
    case 0: {
        // Content without text: a paste does nothing.
        auto* data = new QMimeData();
        data->setData(QStringLiteral("application/octet-stream"), QByteArray(4, '\x01'));
        // The clipboard takes ownership of the data, so it is not deleted here.
        cb->setMimeData(data);
        break;
    }
    case 1: {
        // A number of the radix of some box, sometimes with white space around it.
        const int box = in.Pick(4);
        // The radix comes from a box chosen on its own, not from the one pasted into, so digits
        // the target's radix does not have occur as well.
        const int radix = NumberBox::Box(box).Number()->FromBase();
        // One byte is moved up by 0 to 7 whole bytes and another is set at the bottom. This gives
        // small numbers as well as ones too large for a narrow width; 0x80 moved up by 56 bits,
        // for example, sets the top bit of 64.
        const UnionNumber v(static_cast<std::int64_t>(in.Byte()) << (in.Pick(8) * 8) | in.Byte());
        QString t = QString::fromStdU16String(CalcNumber::CProvider().ToString(v, radix));
        if (in.Pick(2)) t = QStringLiteral(" \t") + t + QStringLiteral("\r\n");
        cb->setText(t);
        break;
    }
    default: cb->setText(in.Text()); break;
    }
}

// ---- Invariants ----

void CheckBoxes()
{
    const std::uint64_t mask = Mask();
    for (int i = 0; i < NumberBox::Count; ++i) {
        const CalcNumber& n = *NumberBox::Box(i).Number();
        const std::string box = "box " + std::to_string(i) + ": ";
        Check(n.HasMessage() == !n.CanOperated(), box + "a box is usable exactly when it shows no message");
        Check(n.NegEnabled() == (CalcNumber::Signed() && n.CanOperated()),
              box + "negation is allowed exactly for a usable box of a signed type");
        const int r = n.FromBase();
        Check(r == 2 || r == 8 || r == 10 || r == 16, box + "radix " + std::to_string(r));
        if (n.HasMessage()) {
            Check(n.NumberString() == QString::fromStdU16String(std::u16string(n.Message())),
                  box + "a box with a message shows it");
            // A box with a message has no shown number to read back, and its toggles are not
            // checked either.
            continue;
        }
        // Values are kept without sign extension: -1 at 8 bits is stored as 0xFF, with nothing set
        // above the low eight bits.
        Check((Raw(n) & ~mask) == 0, box + "value " + std::to_string(Raw(n)) + " has bits beyond the width");
        const QString text = n.NumberString();
        UnionNumber back;
        // The shown text may contain group separators, so it is read the way a pasted text is. The
        // result is masked before comparing, because a negative number may come back with bits set
        // above the width.
        const int got = CalcHelper::ParsePastedText(CalcNumber::CProvider(),
            {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())}, r, back);
        Check(got > 0 && (back.UInt64() & mask) == Raw(n),
              box + "the shown text '" + Str(text) + "' does not read back to " + std::to_string(Raw(n)));

        const NumberBoxControl* c = g_controls[static_cast<std::size_t>(i)];
        const bool checks[] = {c->Hex(), c->Dec(), c->Oct(), c->Bin()};
        // Lies in the same order as the array of toggles above it, so that index k means the same
        // radix in both.
        static constexpr int radixOf[] = {16, 10, 8, 2};
        int count = 0;
        for (int k = 0; k < 4; ++k) {
            if (checks[k]) {
                ++count;
                Check(radixOf[k] == r, box + "the checked toggle is not the box's radix");
            }
        }
        Check(count == 1, box + std::to_string(count) + " radix toggles checked");
        Check(c->Selected() == (i == NumberBox::SelectedIndex()), box + "selection shown wrongly");
    }
}

void CheckNumberType()
{
    const auto& t = NumberTypeViewer::Instance();
    const int bytes = CalcNumber::NumSize();
    Check(t.Size() == QString::number(bytes * 8), "width caption " + Str(t.Size()));
    Check(t.Signed() == (CalcNumber::Signed() ? QLatin1String("INT") : QLatin1String("UINT")), "signedness caption");
    // The flags build on each other: at 32 bits the 16-bit and 32-bit ones are set and the 64-bit
    // one is not, and at 8 bits none is.
    Check(t.Int16Enabeld() == (bytes >= 2) && t.Int32Enabeld() == (bytes >= 4) && t.Int64Enabeld() == (bytes >= 8),
          "the pad flags do not fit the width");
}

void CheckBitPads()
{
    const int sel = NumberBox::SelectedIndex();
    // Without a selected box there is no value the pads could be compared with.
    if (sel < 0 || sel >= NumberBox::Count) return;
    const CalcNumber* shown = BitPad1::ShownNumber();
    Check(shown == NumberBox::Box(sel).Number(), "the bit pads do not show the selected box");
    const std::uint64_t v = Shown(*shown);
    const int bytes = CalcNumber::NumSize();
    for (int p = 0; p < BitPad1::Count; ++p) {
        BitPad1& pad = BitPad1::Pad(p);
        // T0 is the number of the pad's lowest bit, so a pad belongs to the width when that bit
        // does. At 16 bits a pad starting at bit 8 exists and one starting at bit 16 does not.
        const bool exists = pad.T0() < bytes * 8;
        Check(pad.IsEnabled() == exists, "pad " + std::to_string(p) + " enabled state does not fit the width");
        Viewer::BitViewer* bv = pad.MBitViewer();
        for (int k = 0; k < 8; ++k) {
            // A pad beyond the width must show zeros. For a pad within it, bit k of the pad is bit
            // T0 + k of the value, with a message counted as 0.
            const std::uint64_t want = exists ? (v >> (pad.T0() + k)) & 1 : 0;
            // The bits are the properties V0 to V7, so they are looked up by a name built from k.
            const QMetaProperty prop = bv->metaObject()->property(bv->metaObject()->indexOfProperty(("V" + std::to_string(k)).c_str()));
            Check(prop.read(bv).toULongLong() == want,
                  "pad " + std::to_string(p) + " bit " + std::to_string(k) + " does not show bit " +
                      std::to_string(pad.T0() + k) + " of " + std::to_string(v));
        }
    }
}

// The flags of an operator sit on one box at most, and only beside a value.
void CheckFlags()
{
    // Counts the boxes with flags over the whole loop, since the limit of one can be judged only
    // at the end. A box without flags must read as no carry, no overflow and -1 for the
    // shifted-out bit.
    int withFlags = 0;
    for (int i = 0; i < NumberBox::Count; ++i) {
        const NumberBox& box = NumberBox::Box(i);
        if (!box.HasFlags()) {
            Check(!box.Carry() && !box.Overflow() && box.ShiftedOut() == -1, "flags read on a box without them");
            continue;
        }
        ++withFlags;
        Check(!box.Number()->HasMessage(), "flags beside a message");
        Check(box.ShiftedOut() >= -1 && box.ShiftedOut() <= 1, "shifted-out bit " + std::to_string(box.ShiftedOut()));
    }
    Check(withFlags <= 1, std::to_string(withFlags) + " boxes with flags");
}

void CheckKeys()
{
    const auto& k = GlobalShortCutKeyViewer::Instance();
    // On pages 2, 3 and 4 the keys must be off.
    Check(k.IsKeyEnabled() == !(g_page >= 2 && g_page <= 4), "keys enabled on page " + std::to_string(g_page));
    const int sel = NumberBox::SelectedIndex();
    // With the keys off or no box selected, the digit groups and the operators are not compared.
    if (!k.IsKeyEnabled() || sel < 0 || sel >= NumberBox::Count) return;
    const NumberBox& box = NumberBox::Box(sel);
    const int r = box.Number()->FromBase();
    // The groups build on each other: radix 16 enables all three, 10 the decimal and octal ones, 8
    // only the octal one, and 2 none, which leaves just 0 and 1.
    Check(k.DecEnabled() == (r >= 10) && k.HexEnabled() == (r == 16) && k.OctEnabled() == (r >= 8),
          "the digit groups do not fit radix " + std::to_string(r));
    const bool usable = !box.Number()->HasMessage() && !box.Partner().Number()->HasMessage();
    Check(k.OpEnabled() == usable, "the operators are enabled exactly when neither the selected box nor its partner shows a message");
}

QString Form(const std::u16string& s)
{
    return QString::fromStdU16String(s);
}

void CheckExpression()
{
    auto& e = ExpressionViewer::Instance();
    Check(e.LastExp() == g_expression, "LastExp is not the expression text");
    // After a variable changed, the shown results may still come from the old value, so only the
    // text is checked until the expression is evaluated again.
    if (g_resultsStale) return;
    // A fresh evaluation in the expression's own type (the saved copy), the live type put back after.
    const int liveSize = ExpNumber::NumSize();
    // The number type is static state of ExpNumber, shared with the rest of the program. It is
    // saved, switched for this evaluation and put back, otherwise the check itself would change
    // the behaviour of the steps that follow.
    const bool liveSigned = ExpNumber::Signed();
    ExpNumber::SetNumSize(VarViewer::LastSize());
    ExpNumber::SetSigned(VarViewer::LastSigned());
    const QString text = g_expression;
    // Calc returns a reference, so the result is copied here. The text was copied too, which keeps
    // the buffer under the string view alive during the call.
    const ExpNumber r = ExpHelper2::Calc({reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())});
    CalcHelper::ResultForms f;
    // Formatting happens before the live type is restored, so evaluation and formatting see the
    // same width and signedness.
    CalcHelper::FormatResult(r, f);
    ExpNumber::SetNumSize(liveSize);
    ExpNumber::SetSigned(liveSigned);
    const std::pair<QString, QString> forms[] = {
        {e.Hex(), Form(f.Hex)},       {e.INT(), Form(f.INT)}, {e.UINT(), Form(f.UINT)}, {e.FLOAT(), Form(f.FLOAT)},
        {e.DOUBLE(), Form(f.DOUBLE)}, {e.OCT(), Form(f.OCT)}, {e.BIN(), Form(f.BIN)},
    };
    for (const auto& [shown, fresh] : forms)
        Check(shown == fresh, "result '" + Str(shown) + "' is not the fresh evaluation '" + Str(fresh) + "' of '" + Str(text) + "'");
}

void CheckVariables()
{
    auto& vv = VarViewer::Instance();
    Check(vv.ButtonText() == QLatin1String("Add") || vv.ButtonText() == QLatin1String("Modify"), "button caption");
    std::set<QString> names;
    for (int i = 0; i < vv.Vars()->Count(); ++i) {
        const VarItem* item = vv.Vars()->At(i);
        Check(item != nullptr, "a hole in the variables");
        const QString n = item->VarName();
        // TrimEx must leave a stored name as it is, which shows that the name was trimmed before
        // it was stored.
        Check(!n.isEmpty() && VarViewer::TrimEx(n) == n, "variable name '" + Str(n) + "' is not one word");
        Check(names.insert(n).second, "two variables named '" + Str(n) + "'");
        // Only the digits are turned to upper case, not the prefix: 255 must be shown as 0xFF.
        const QString want = QStringLiteral("0x") + QString::number(static_cast<quint64>(item->RawValue()), 16).toUpper();
        Check(item->VarValue() == want, "variable '" + Str(n) + "' shows '" + Str(item->VarValue()) + "', not " + Str(want));
    }
}

// Variable rows come and go during a run, so they cannot be watched once at the start. A row added
// in a step is picked up by the CheckAll after it, and its first values are taken by the next
// Snapshot.
void WatchVariables()
{
    auto& vv = VarViewer::Instance();
    for (int i = 0; i < vv.Vars()->Count(); ++i) Watch(vv.Vars()->At(i));
}

// ---- Operations ----

// What a digit d keyed into a usable box must give: the value with the digit appended, or nothing
// when the digit does not fit the width or range.
bool Appended(std::uint64_t v, int d, int radix, std::uint64_t& out)
{
    const std::uint64_t mask = Mask();
    const int bits = CalcNumber::NumSize() * 8;
    if (radix != 10) {
        const int k = radix == 2 ? 1 : radix == 8 ? 3 : 4;
        // A digit needs k free bits at the top. At 8 bits in hexadecimal, 0x0F has them and 7
        // gives 0xF7, while 0x1F has bit 4 set and is refused.
        if (bits - k < 64 && (v >> (bits - k)) != 0) return false;
        out = ((v << k) | static_cast<std::uint64_t>(d)) & mask;
        return true;
    }
    // Ten times a 64-bit value does not fit 64 bits, so the range test is done in 128 bits, where
    // it cannot overflow.
    __int128 s = static_cast<__int128>(v);
    __int128 lo = 0, hi = static_cast<__int128>(mask);
    if (CalcNumber::Signed()) {
        const std::uint64_t sign = std::uint64_t{1} << (bits - 1);
        // Turns the stored bits into the signed number: at 8 bits 0xFB is 251, and 251 - 256 = -5.
        if (v & sign) s -= static_cast<__int128>(mask) + 1;
        hi = static_cast<__int128>(sign - 1);
        lo = -static_cast<__int128>(sign);
    }
    // The digit moves the number away from zero, so it is subtracted from a negative one: -5 and 3
    // give -53. At 8 bits -12 and 8 give -128, which still fits; with 9 it would be -129, which is
    // refused.
    const __int128 r = s < 0 ? s * 10 - d : s * 10 + d;
    if (r < lo || r > hi) return false;
    out = static_cast<std::uint64_t>(static_cast<std::uint64_t>(r)) & mask;
    return true;
}

// The selected box as it was before a digit. n stays null when no box is selected, and AfterDigit
// then checks nothing.
struct DigitProbe {
    CalcNumber* n = nullptr;
    bool usable = false;
    std::uint64_t before = 0;
    int radix = 10;
};

// Has to be called before the digit is sent: AfterDigit works out the expected value from this
// state, and the box no longer holds it afterwards.
DigitProbe BeforeDigit()
{
    DigitProbe p;
    if (NumberBox* s = NumberBox::Selected()) {
        p.n = s->Number();
        p.usable = !p.n->HasMessage();
        p.before = Raw(*p.n);
        p.radix = p.n->FromBase();
    }
    return p;
}

void AfterDigit(const DigitProbe& p, int d)
{
    if (p.n == nullptr) return;
    if (!p.usable) {
        // The message is replaced and the old stored value plays no part: the digit alone becomes
        // the value.
        Check(!p.n->HasMessage() && Raw(*p.n) == static_cast<std::uint64_t>(d), "a box with a message restarts at the digit");
        return;
    }
    std::uint64_t want = 0;
    // A 0 keyed onto a value of 0 is treated like a refused digit: the value stays and
    // NumberString must not notify.
    if (!Appended(p.before, d, p.radix, want) || (d == 0 && p.before == 0)) {
        Check(Raw(*p.n) == p.before, "a refused digit changed the box");
        Check(!Raised(p.n, "NumberString"), "a refused digit raised a notification");
        return;
    }
    Check(Raw(*p.n) == want, "digit " + std::to_string(d) + " in radix " + std::to_string(p.radix) + " on " +
                                 std::to_string(p.before) + " gave " + std::to_string(Raw(*p.n)) + ", not " + std::to_string(want));
}

// Mirrors which digit buttons a user could press. 0 and 1 exist in every radix, so they depend
// only on the keys being enabled.
bool DigitButtonEnabled(int d)
{
    const auto& k = GlobalShortCutKeyViewer::Instance();
    if (d < 2) return k.IsKeyEnabled();
    if (d < 8) return k.OctEnabled();
    if (d < 10) return k.DecEnabled();
    return k.HexEnabled();
}

void OpTyped(Reader& in)
{
    static constexpr char16_t kChars[] = u"0123456789ABCDEFabcdef';+-*/%&|^~Nn xyz<>=!\u00E9";
    const char16_t c = kChars[in.Pick(static_cast<int>(std::size(kChars) - 1))];
    g_step = "typed '" + QString(QChar(c)).toStdString() + "'";
    const DigitProbe p = BeforeDigit();
    // The page says whether it took the character. A digit it did not take is not checked any
    // further here.
    const bool handled = MainPage::Instance().CoreWindow_CharacterReceived(QString(QChar(c)));
    int d = -1;
    if (c >= u'0' && c <= u'9') d = c - u'0';
    else if (c >= u'A' && c <= u'F') d = c - u'A' + 10;
    else if (c >= u'a' && c <= u'f') d = c - u'a' + 10;
    if (d >= 0 && handled) {
        // A letter counts as a digit only in radix 16, so an A taken by a decimal box fails here.
        // With no box selected the probe holds no real radix and the test is passed over.
        Check(d < p.radix || p.n == nullptr, "a digit outside the radix was taken");
        AfterDigit(p, d);
    }
}

void OpDigitButton(Reader& in)
{
    const int d = in.Pick(16);
    // InputDigit is called directly, past the button, so the disabled state has to be respected
    // here or the harness would do what no user can.
    if (!DigitButtonEnabled(d)) return; // the button is disabled
    g_step = "digit button " + std::to_string(d);
    const DigitProbe p = BeforeDigit();
    MainPage::Instance().InputDigit(d);
    AfterDigit(p, d);
}

void OpAccelerator(Reader& in)
{
    static constexpr int kKeys[] = {Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4,
                                    Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9, Qt::Key_F10,
                                    Qt::Key_F11, Qt::Key_F12, Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_A};
    const int key = kKeys[in.Pick(static_cast<int>(std::size(kKeys)))];
    static constexpr int kMods[] = {Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier,
                                    Qt::MetaModifier, Qt::KeypadModifier, Qt::ControlModifier | Qt::ShiftModifier,
                                    Qt::ControlModifier | Qt::KeypadModifier};
    const int mods = kMods[in.Pick(static_cast<int>(std::size(kMods)))];
    g_step = "key " + std::to_string(key) + " modifiers " + std::to_string(mods);
    // Backspace, Escape and the clipboard keys are bound to the key state; the function keys always work.
    const bool keyBound = key == Qt::Key_Backspace || key == Qt::Key_Escape || key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_X;
    if (keyBound && !GlobalShortCutKeyViewer::Instance().IsKeyEnabled()) return;
    // The clipboard is filled only for the paste key, so the other keys use up no input for it.
    if (key == Qt::Key_V) SetClipboard(in);
    std::array<std::uint64_t, 4> before{};
    for (int i = 0; i < 4; ++i) before[i] = Raw(*NumberBox::Box(i).Number());
    const bool handled = MainPage::Instance().KeyboardAcceleratorMain_Invoked(key, mods);
    // The keypad modifier is ignored: Ctrl with the keypad counts as Ctrl. Whatever remains must
    // be nothing or Ctrl alone for the page to report the key as handled, so Ctrl with Shift is
    // not.
    const int plain = mods & ~Qt::KeypadModifier;
    Check(handled == (plain == Qt::NoModifier || plain == Qt::ControlModifier), "an accelerator's handled state");
    // Events still queued after a paste are run within this step, so that CheckAll sees their
    // effect and the next step does not get blamed for it.
    if (key == Qt::Key_V) QCoreApplication::processEvents();
    // F7 and F8, and every key with a modifier the page does not handle, must leave all four
    // values alone.
    if (key == Qt::Key_F7 || key == Qt::Key_F8 || (plain != Qt::NoModifier && plain != Qt::ControlModifier)) {
        for (int i = 0; i < 4; ++i) Check(Raw(*NumberBox::Box(i).Number()) == before[i], "an inert key changed a box");
    }
}

void OpToggle(Reader& in)
{
    const int box = in.Pick(4);
    const int toggle = in.Pick(4);
    g_step = "radix toggle " + std::string(ToggleName(toggle)) + " of box " + std::to_string(box);
    ClickToggle(box, toggle);
}

void OpBit(Reader& in)
{
    const int p = in.Pick(BitPad1::Count);
    const int k = in.Pick(8);
    BitPad1& pad = BitPad1::Pad(p);
    if (!pad.IsEnabled()) return;
    CalcNumber* n = BitPad1::ShownNumber();
    if (n == nullptr) return;
    g_step = "bit " + std::to_string(k) + " of pad " + std::to_string(p);
    // Worked out before the click. A box with a message counts as 0, so clicking bit 3 there must
    // leave a usable box holding 8. The remainder keeps the shift below 64.
    const std::uint64_t want = Shown(*n) ^ (std::uint64_t{1} << ((pad.T0() + k) % 64));
    pad.ButtonV_Click(k);
    Check(!n->HasMessage() && Raw(*n) == want, "a bit click toggles just that bit of the shown value");
}

void OpSelect(Reader& in)
{
    // Values 0 to 4 select index -1 to 3, where -1 means no box, and 5 taps a box instead.
    const int which = in.Pick(6);
    if (which < 5) {
        g_step = "select box " + std::to_string(which - 1);
        MainPage::Instance().ListBoxMain_SelectionChanged(which - 1);
    } else {
        const int box = in.Pick(4);
        g_step = "tap box " + std::to_string(box);
        g_controls[static_cast<std::size_t>(box)]->UserControl_Tapped();
        Check(NumberBox::SelectedIndex() == box && !NumberBox::Box(box).Number()->HasMessage(), "a tapped box is selected and usable");
    }
}

void OpBoxButton(Reader& in)
{
    const int box = in.Pick(4);
    NumberBoxControl* c = g_controls[static_cast<std::size_t>(box)];
    CalcNumber* n = c->Number();
    const int which = in.Pick(10);
    g_step = "button " + std::to_string(which) + " of box " + std::to_string(box);
    switch (which) {
    case 0: c->ButtonMax_Click(); break;
    case 1: c->ButtonMin_Click(); break;
    case 2:
        // A click on a disabled button cannot happen, so the step is dropped when negation is not
        // allowed.
        if (n->NegEnabled() && n->CanOperated()) c->ButtonNeg_Click();
        break;
    case 3:
        if (n->CanOperated()) c->ButtonNot_Click();
        break;
    case 4: c->ButtonBksp_Click(); break;
    case 5: c->ButtonClr_Click(); break;
    case 6: {
        SetClipboard(in);
        c->MenuFlyoutItemPaste_Click();
        QCoreApplication::processEvents();
        break;
    }
    case 7: {
        const int len = static_cast<int>(n->NumberString().size());
        // The selection can be anything from nothing to the whole text; for an empty text Pick(1)
        // gives 0.
        const int selected = in.Pick(len + 1);
        c->MenuFlyoutItemCopy_Click(n->NumberString().left(selected), len);
        break;
    }
    case 8: {
        const int len = static_cast<int>(n->NumberString().size());
        c->MenuFlyoutItemCut_Click(in.Pick(len + 1), len);
        break;
    }
    default: {
        // The operators between boxes, when their buttons are enabled.
        if (!GlobalShortCutKeyViewer::Instance().OpEnabled()) break;
        const int op = in.Pick(13);
        g_step = "operator " + std::to_string(op);
        const int sel = NumberBox::SelectedIndex();
        std::array<std::uint64_t, 4> before{};
        for (int i = 0; i < 4; ++i) before[i] = Raw(*NumberBox::Box(i).Number());
        NumberBox::Operate(static_cast<NumberBox::BoxOperator>(op));
        // Without a selected box there is no target to tell apart from the others.
        if (sel < 0) break;
        // The result goes into the selected box, except that box 3 delivers into box 2. The other
        // three must keep their stored values.
        const int target = sel == 3 ? 2 : sel;
        for (int i = 0; i < 4; ++i) {
            if (i != target) Check(Raw(*NumberBox::Box(i).Number()) == before[i], "an operator changed a box besides its target");
        }
        break;
    }
    }
}

QObject* g_other = nullptr; // an object of no drag

void OpDrop(Reader& in)
{
    auto& dd = DragDrop::Instance();
    // The drag: its source and keys.
    QObject* source = nullptr;
    QStringList keys;
    const int kind = in.Pick(6);
    int sourceBox = -1;
    switch (kind) {
    case 0:
    case 1:
        sourceBox = in.Pick(4);
        source = &NumberBox::Box(sourceBox);
        // Three times in four the drag starts the way the page starts it; otherwise the key is
        // written by hand, without the start having run.
        if (in.Pick(4) != 0) keys = dd.NumberBoxDragStarting(source);
        else keys = {DragDrop::NumberBoxKey()};
        break;
    case 2:
        keys = dd.ExpResultDragStarting();
        source = dd.ExpResultSource();
        break;
    case 3: {
        auto* vars = VarViewer::Instance().Vars();
        if (vars->Count() == 0) return;
        keys = dd.VarValueDragStarting(vars->At(in.Pick(vars->Count())));
        source = dd.VarValueSource();
        break;
    }
    default: {
        // A foreign drag: any object, any keys.
        static constexpr int n = 4;
        const int s = in.Pick(n);
        source = s == 0 ? nullptr : s == 1 ? g_other : s == 2 ? dd.ExpResultSource() : static_cast<QObject*>(&NumberBox::Box(in.Pick(4)));
        // The three low bits choose freely which of the program's keys the drag carries, so keys
        // and source object often do not fit each other.
        const int k = in.Pick(8);
        if (k & 1) keys << DragDrop::NumberBoxKey();
        if (k & 2) keys << DragDrop::ExpResultKey();
        if (k & 4) keys << DragDrop::VariableKey();
        if (in.Pick(2)) keys << QStringLiteral("text/plain");
        break;
    }
    }
    if (in.Pick(8) == 0) return; // the drag was abandoned
    const int targetKind = in.Pick(4);
    if (targetKind == 0) {
        const int t = in.Pick(4);
        // As in a real drag, a drop that the target does not accept never reaches it.
        if (!dd.Accepts(DragDrop::NumberBoxTarget, source, keys)) return;
        static constexpr int kMods[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                        Qt::ShiftModifier | Qt::ControlModifier, Qt::KeypadModifier | Qt::ShiftModifier,
                                        Qt::KeypadModifier | Qt::ControlModifier, Qt::MetaModifier};
        const auto mods = Qt::KeyboardModifiers(kMods[in.Pick(static_cast<int>(std::size(kMods)))]);
        const auto buttons = in.Pick(4) == 0 ? Qt::MouseButtons(Qt::RightButton) : Qt::MouseButtons(Qt::NoButton);
        g_step = "drop kind " + std::to_string(kind) + " on box " + std::to_string(t) + " modifiers " +
                 std::to_string(mods.toInt()) + " buttons " + std::to_string(buttons.toInt());
        std::array<std::uint64_t, 4> v{};
        // The expected result is worked out from the values before the drop, by rules written here
        // independently of DragDrop. A dragged box with a message brings 0.
        for (int i = 0; i < 4; ++i) v[i] = Shown(*NumberBox::Box(i).Number());
        std::array<std::uint64_t, 4> want = v;
        std::set<int> written;
        const auto* box = qobject_cast<NumberBox*>(source);
        const bool boxDrag = box != nullptr && keys.contains(DragDrop::NumberBoxKey());
        const std::uint64_t mask = Mask();
        if (boxDrag) {
            const int s = box->ListIndex();
            // The target counts as written even when a box is dropped on itself: its value stays,
            // but a message must give way to a usable 0.
            written.insert(t);
            if (s != t) {
                const auto mode = DragDrop::ModeFor(mods, buttons);
                if (mode == DragDrop::DropMode::Copy) {
                    want[t] = v[s];
                } else if (mode == DragDrop::DropMode::Move) {
                    // The dragged value lands on the target; the boxes between close up.
                    if (s < t) for (int k = s; k < t; ++k) want[k] = v[k + 1];
                    else for (int k = s; k > t; --k) want[k] = v[k - 1];
                    // Moving box 0 onto box 2 with the values 1, 2, 3, 4 gives 2, 3, 1, 4: the
                    // boxes between shift by one towards the gap and the last box is untouched.
                    want[t] = v[s];
                    for (int k = std::min(s, t); k <= std::max(s, t); ++k) written.insert(k);
                } else {
                    want[s] = v[t];
                    want[t] = v[s];
                    written.insert(s);
                }
            } else {
                want[t] = v[t];
            }
        } else {
            const auto* n = qobject_cast<const DragNumber*>(source);
            if (n != nullptr) {
                // A result or variable may be wider than the current type and is cut to it: 0x1FF
                // dropped at 8 bits must leave 0xFF.
                want[t] = n->Value().UInt64() & mask;
                written.insert(t);
            }
        }
        dd.NumberBoxDrop(NumberBox::Box(t), source, keys, mods, buttons);
        for (int i = 0; i < 4; ++i) {
            const CalcNumber& n = *NumberBox::Box(i).Number();
            if (written.count(i) != 0) {
                Check(!n.HasMessage(), "box " + std::to_string(i) + " a drop wrote into is not usable");
                Check(Raw(n) == want[i], "box " + std::to_string(i) + " holds " + std::to_string(Raw(n)) + " after the drop, not " +
                                             std::to_string(want[i]));
            }
        }
        return;
    }
    if (targetKind == 1) {
        if (!dd.Accepts(DragDrop::ExpressionTarget, source, keys)) return;
        g_step = "drop kind " + std::to_string(kind) + " on the expression";
        const QString text = dd.ExpressionDropText(source, keys);
        // An empty drop text means nothing was dropped, and the expression stays as it is.
        if (!text.isEmpty()) SetExpression(text);
        return;
    }
    if (!dd.Accepts(DragDrop::VariableTarget, source, keys)) return;
    if (targetKind == 2) {
        g_step = "drop kind " + std::to_string(kind) + " on the variable value";
        dd.VarValueDrop(source, keys);
        // Hands the dropped text on as a change of the value box. If the view model has already
        // pushed it through its signal, the text is equal and nothing more happens.
        VarValueBoxText(VarViewer::Instance().TextBoxVarValue());
        return;
    }
    auto* vars = VarViewer::Instance().Vars();
    if (vars->Count() == 0) return;
    g_step = "drop kind " + std::to_string(kind) + " on a variable row";
    // A successful drop on a row changes the variable's value, so results of an expression that
    // uses it may now be out of date.
    if (dd.VarRowDrop(vars->At(in.Pick(vars->Count())), source, keys)) g_resultsStale = true;
}

void OpExpression(Reader& in)
{
    const int which = in.Pick(4);
    if (which == 0) {
        // Gives -1 to 8, and -1 does nothing. Changing the type passes the current text along.
        const int idx = in.Pick(10) - 1;
        g_step = "expression type " + std::to_string(idx);
        if (idx >= 0) ExpressionViewer::Instance().SetSelectIndex(idx, g_expression);
        return;
    }
    if (which == 1) {
        // A paste into the expression: the trimmed clipboard text at the cursor.
        SetClipboard(in);
        const int at = in.Pick(static_cast<int>(g_expression.size()) + 1);
        g_step = "paste into the expression";
        QString t = g_expression;
        t.insert(at, MainPage::Instance().TrimmedClipboardText());
        SetExpression(t);
        return;
    }
    QString t = in.Text();
    // Keeps a random beginning of the old expression and adds new text after it, so that
    // expressions also grow and are edited instead of always being replaced.
    if (which == 2 && !g_expression.isEmpty()) t = g_expression.left(in.Pick(static_cast<int>(g_expression.size()) + 1)) + t;
    g_step = "expression '" + Str(t) + "'";
    SetExpression(t);
}

void OpVariables(Reader& in)
{
    auto& vv = VarViewer::Instance();
    auto* vars = vv.Vars();
    switch (in.Pick(6)) {
    case 0: {
        // Mostly a few short names, so that variables are added, found and modified.
        static const char* const kNames[] = {"a", "b", "x1", " a ", "a b", "nb1", "_"};
        QString t = in.Pick(3) == 0 ? in.Text() : QString::fromLatin1(kNames[in.Pick(7)]);
        // An existing name with a space before it leads to a known variable only when the name is
        // trimmed first.
        if (in.Pick(3) == 0 && vars->Count() > 0) t = QStringLiteral(" ") + vars->At(in.Pick(vars->Count()))->VarName();
        g_step = "variable name '" + Str(t) + "'";
        VarNameBoxText(t);
        break;
    }
    case 1:
    case 2: {
        // Half of the time a product such as -5*0x1f, which gives a value, and otherwise any text,
        // which may not.
        const QString t = in.Pick(2) ? QString::number(static_cast<int>(in.Byte()) - 128) + QStringLiteral("*0x") +
                                           QString::number(in.Byte(), 16)
                                     : in.Text();
        g_step = "variable value '" + Str(t) + "'";
        VarValueBoxText(t);
        break;
    }
    case 3:
        if (!vv.ButtonEnabled()) return;
        g_step = "variable button";
        Programmatic([&] { vv.EditListDate(); });
        g_resultsStale = true;
        break;
    case 4: {
        if (vars->Count() == 0) return;
        const int i = in.Pick(vars->Count());
        g_step = "select variable " + std::to_string(i);
        Programmatic([&] { vv.SetDate(vars->At(i), i); });
        break;
    }
    default: {
        if (vars->Count() == 0) return;
        const int i = in.Pick(vars->Count());
        g_step = "delete variable " + std::to_string(i);
        Programmatic([&] { vv.ClearDate(vars->At(i)); });
        g_resultsStale = true;
        break;
    }
    }
}

// The history's actions that leave the boxes and the expression as they are: a commit, an entry
// worked out again, its forms and copy formats read, a deletion, a clear.
void OpHistory(Reader& in)
{
    auto& history = Viewer::HistoryViewer::Instance();
    Viewer::HistoryList& entries = *history.Entries();
    const int before = entries.Count();
    // With an empty history the row is 0, which does not exist, so the actions below are also
    // tried on a missing entry.
    const int row = before > 0 ? in.Pick(before) : 0;
    switch (in.Pick(5)) {
    case 0:
        g_step = "history commit";
        if (history.CommitExpression(g_expression) && entries.At(0)->text != g_expression)
            Fail("the newest entry is not the committed text");
        break;
    case 1:
        g_step = "history again " + std::to_string(row);
        // A full history keeps its size when an entry is added, hence the smaller of the old count
        // plus one and the capacity.
        if (history.Reevaluate(row) && entries.Count() != std::min(before + 1, entries.Capacity()))
            Fail("an entry worked out again was not added");
        break;
    case 2: {
        g_step = "history forms " + std::to_string(row);
        const Viewer::HistoryEntry* e = entries.At(row);
        for (int form = 0; form < 7; ++form) {
            if (e != nullptr && history.FormText(row, form).isEmpty() && !e->hasMessage)
                Fail("an entry without a message has an empty form");
        }
        for (const char* format : {"plain", "c", "rust", "bytes-le", "float", "hex-float"}) {
            history.CopyAsText(row, QString::fromLatin1(format), false);
            history.CopyAsText(row, QString::fromLatin1(format), true);
        }
        break;
    }
    case 3:
        g_step = "history delete " + std::to_string(row);
        history.Remove(row);
        if (before > 0 && entries.Count() != before - 1) Fail("a deleted entry is still there");
        break;
    default:
        // Clears only one time in four when this branch is chosen, so that entries have a chance
        // to pile up.
        if (in.Pick(4) != 0) return;
        g_step = "history clear";
        history.Clear();
        break;
    }
    if (entries.Count() > entries.Capacity()) Fail("the history grew past its bound");
}

void OpEncoding(Reader& in)
{
    auto& ev = EncodingConViewer::Instance();
    switch (in.Pick(4)) {
    case 0:
        g_step = "text";
        // Set before the write, since CheckNotifications looks it up after the step to excuse this
        // property.
        g_userWritten = {&ev, "StrText"};
        ev.SetStrText(in.Text());
        break;
    case 1:
        g_step = "bytes";
        g_userWritten = {&ev, "StrBytes"};
        ev.SetStrBytes(in.Text());
        break;
    case 2: g_step = "direction"; ev.ToggleDirection(); break;
    default: {
        const int n = static_cast<int>(ev.EncodingItems().size());
        // Runs from -1 to n, so one index before the list and one after it are tried too.
        const int i = in.Pick(n + 2) - 1;
        g_step = "encoding " + std::to_string(i);
        ev.SelectEncoding(i);
        break;
    }
    }
}

// Brings the page back to its start state, so that an input means the same on every run.
// Ctrl+Z or a redo key, where the page takes them. Undoing and redoing a step comes back to the
// same boxes and type, whichever way round.
void OpUndo(Reader& in)
{
    if (!GlobalShortCutKeyViewer::Instance().IsKeyEnabled()) return;
    Viewer::BoxUndo& undo = Viewer::BoxUndo::Instance();
    const bool back = in.Pick(2) == 0;
    g_step = back ? "undo" : "redo";
    const Viewer::BoxUndo::Boxes before = Viewer::BoxUndo::Current();
    // The number of undo steps shows whether anything was taken: a real undo or redo changes it.
    // If it is the same, the boxes must be the same as well.
    const std::size_t steps = undo.UndoCount();
    if (back) undo.Undo();
    else undo.Redo();
    const Viewer::BoxUndo::Boxes after = Viewer::BoxUndo::Current();
    if (undo.UndoCount() == steps) {
        Check(after == before, g_step + " with nothing to take changed the boxes");
        return;
    }
    if (back) undo.Redo();
    else undo.Undo();
    Check(Viewer::BoxUndo::Current() == before, g_step + " and its reverse did not come back to the boxes before");
    // The step is done once more, so the run goes on from the state the user's key would have
    // left, and that result must match the first one.
    if (back) undo.Undo();
    else undo.Redo();
    Check(Viewer::BoxUndo::Current() == after, g_step + " again did not give the same boxes");
}

// The view models are single instances that live on from one input to the next in the same
// process, so their state is reset here at the start of each input.
void Restart()
{
    g_step = "restart";
    auto& vv = VarViewer::Instance();
    Programmatic([&] {
        while (vv.Vars()->Count() > 0) vv.ClearDate(vv.Vars()->At(0));
    });
    QCoreApplication::processEvents();
    Pivot(0);
    // The width and signedness can only be changed through the page's buttons, so they are pressed
    // until the captions show 64 and INT.
    auto& t = NumberTypeViewer::Instance();
    while (t.Size() != QLatin1String("64")) MainPage::Instance().ButtonNumberSize_Click();
    if (t.Signed() != QLatin1String("INT")) MainPage::Instance().ButtonNumberSigned_Click();
    for (int i = 0; i < NumberBox::Count; ++i) {
        if (!g_controls[static_cast<std::size_t>(i)]->Dec()) ClickToggle(i, 1);
        NumberBox::Box(i).Number()->Reset(true);
        NumberBox::Box(i).Number()->Clear();
    }
    MainPage::Instance().ListBoxMain_SelectionChanged(2);
    // Cleared after the boxes and the type are set, so that an undo in the coming run cannot go
    // back into the reset or the previous input.
    Viewer::BoxUndo::Instance().Clear();
    Viewer::HistoryViewer::Instance().Clear();
    ExpressionViewer::Instance().SetSelectIndex(0, QString());
    SetExpression(QString());
    // Not wrapped in Programmatic, so the view model hears of the emptied boxes as if the user had
    // cleared them.
    VarNameBoxText(QString());
    VarValueBoxText(QString());
}

// Runs after every step. The notifications are checked before the other promises, while the record
// still holds only what the step raised and not what later reads and evaluations might add.
void CheckAll()
{
    WatchVariables();
    CheckNotifications();
    CheckBoxes();
    CheckNumberType();
    CheckBitPads();
    CheckFlags();
    CheckKeys();
    CheckExpression();
    CheckVariables();
}

} // namespace

// libFuzzer calls this once before the first input. The objects created here are never deleted,
// because every input uses them again.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // No window: the offscreen platform, set before the application exists.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to the argument count and the array, so both are static and
    // live as long as the application.
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argc > 0) ? (*argv)[0] : const_cast<char*>("fuzz_viewmodels"), nullptr};
    new QGuiApplication(qtArgc, qtArgv);
    // Has to come before the calls of Watch below, which connect to it.
    g_recorder = new Recorder();
    g_other = new QObject();
    MainPage& page = MainPage::Instance();
    for (int i = 0; i < NumberBox::Count; ++i) {
        auto* c = new NumberBoxControl();
        c->SetListIndex(i);
        g_controls[static_cast<std::size_t>(i)] = c;
        Watch(c);
        Watch(&NumberBox::Box(i));
        Watch(NumberBox::Box(i).Number());
    }
    for (int p = 0; p < BitPad1::Count; ++p) {
        Watch(&BitPad1::Pad(p));
        Watch(BitPad1::Pad(p).MBitViewer());
    }
    Watch(&page);
    Watch(&NumberTypeViewer::Instance());
    Watch(&GlobalShortCutKeyViewer::Instance());
    Watch(&ExpressionViewer::Instance());
    Watch(&VarViewer::Instance());
    Watch(VarViewer::Instance().Vars());
    Watch(&EncodingConViewer::Instance());
    // The variables page's boxes take the texts the view model pushes.
    QObject::connect(&VarViewer::Instance(), &VarViewer::TextBoxVarNameChanged, [] { VarNameBoxText(VarViewer::Instance().TextBoxVarName()); });
    QObject::connect(&VarViewer::Instance(), &VarViewer::TextBoxVarValueChanged, [] { VarValueBoxText(VarViewer::Instance().TextBoxVarValue()); });
    return 0;
}

// Resets the page, checks the start state, then lets the bytes choose one operation after another.
// Snapshot comes before each operation and CheckAll after it; the notification check depends on
// that order.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Restart();
    Snapshot();
    CheckAll();
    Reader in(data, size);
    // Every step reads at least one byte, so the loop ends with the input. The bound of 400 limits
    // the time a long input can take.
    for (int steps = 0; !in.Done() && steps < 400; ++steps) {
        Snapshot();
        // Stands for a step whose operation returns before it names itself, for example because a
        // button was disabled.
        g_step = "nothing";
        switch (in.Pick(16)) {
        case 0: case 1: OpTyped(in); break;
        case 2: OpDigitButton(in); break;
        case 3: OpAccelerator(in); break;
        case 4: OpToggle(in); break;
        case 5: g_step = "width"; MainPage::Instance().ButtonNumberSize_Click(); break;
        case 6: g_step = "signedness"; MainPage::Instance().ButtonNumberSigned_Click(); break;
        case 7: OpBit(in); break;
        case 8: OpSelect(in); break;
        case 9: OpBoxButton(in); break;
        case 10: OpDrop(in); break;
        case 11: OpExpression(in); break;
        case 12: OpVariables(in); break;
        case 13: OpUndo(in); break;
        case 14: OpHistory(in); break;
        default: {
            if (in.Pick(2)) {
                OpEncoding(in);
            } else {
                const int page = in.Pick(7);
                g_step = "page " + std::to_string(page);
                Pivot(page);
            }
            break;
        }
        }
        // Printed after the operation and before its checks, so the step that breaks a promise is
        // still in the trace.
        if (g_trace) std::fprintf(stderr, "step: %s (width %d, %s)\n", g_step.c_str(), CalcNumber::NumSize() * 8,
                                  CalcNumber::Signed() ? "signed" : "unsigned");
        CheckAll();
    }
    return 0;
}

#include "viewmodels_fuzz.moc"
