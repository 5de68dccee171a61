#pragma once
// EncodingConViewer: the text encoding converter behind its page. The user types text and sees
// its byte string in the current encoding, or types a byte string and sees the text it decodes
// to; the direction button says which side is kept when the encoding changes.
//
// Mutual update: setting one side to a new value recomputes the other side and raises only the
// change of the recomputed side (the typed side is already on screen). Setting a side to the value
// it has does nothing. UpdateOther is false only while a recomputation runs, which is how a set
// tells a typed value from a computed one.
#include "viewmodels/ViewModelBase.h"

#include "encoding/Encoding.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace Tarnix::Viewer {

class EncodingConViewer;

// One side of the converter (the text or the byte string) as its page shows it. An editing box lays
// out a whole paragraph on every change, and every keystroke and blink of its caret costs in
// proportion to its text, so a side longer than DisplayLimit, or with a line longer than LineLimit,
// is shown as a preview of its opening instead, while the view model keeps the whole text: copy,
// clear and paste here work on all of it.
// These notifications are separate from the viewer's own and are raised as soon as a side is stored,
// before the viewer raises anything, so that a box never receives a text too large for it.
class EncodingConSide : public QObject {
    Q_OBJECT
    Q_PROPERTY(qsizetype Length READ Length NOTIFY LengthChanged FINAL)
    // True while the side is longer than DisplayLimit or has a line longer than LineLimit.
    Q_PROPERTY(bool Large READ Large NOTIFY LargeChanged FINAL)
    // The first PreviewLength characters of a large side (never splitting a surrogate pair); empty
    // while the side is not large.
    Q_PROPERTY(QString Preview READ Preview NOTIFY PreviewChanged FINAL)
    Q_PROPERTY(qsizetype DisplayLimit READ DisplayLimit CONSTANT FINAL)
    Q_PROPERTY(qsizetype LineLimit READ LineLimit CONSTANT FINAL)
    Q_PROPERTY(qsizetype PreviewLength READ PreviewLength CONSTANT FINAL)
    // True while an editing box can still be offered for a large side at the user's request: it
    // has at most EditLimit characters and no line longer than EditLineLimit (a box re-lays a whole
    // line out on every keystroke).
    Q_PROPERTY(bool Editable READ Editable NOTIFY EditableChanged FINAL)

public:
    static constexpr qsizetype kDisplayLimit = 16'000;
    static constexpr qsizetype kLineLimit = 8'000;
    static constexpr qsizetype kPreviewLength = 10'000;
    static constexpr qsizetype kEditLimit = 1'000'000;
    static constexpr qsizetype kEditLineLimit = 20'000;

    EncodingConSide(EncodingConViewer& viewer, bool bytes);

    qsizetype Length() const { return _length; }
    bool Large() const { return _large; }
    QString Preview() const { return _preview; }
    static qsizetype DisplayLimit() { return kDisplayLimit; }
    static qsizetype LineLimit() { return kLineLimit; }
    static qsizetype PreviewLength() { return kPreviewLength; }
    bool Editable() const { return _editable; }

    // The whole side, on the clipboard as plain text.
    Q_INVOKABLE void Copy() const;
    // Sets the side to the empty text as typing would: the other side is recomputed.
    Q_INVOKABLE void Clear();
    // Pastes the clipboard's text over characters [start, end) of the side (the ends in either
    // order; positions outside the side are clamped). When the result is too large for a box, the side
    // takes it here as typing would (the other side is recomputed), so that no box lays the pasted
    // text out, and the answer is {large: true}. Otherwise the side is unchanged and the answer is
    // {large: false, text: the clipboard's text} for the box to insert itself; so is a text of up to
    // LineLimit characters pasted while a large side is edited anyway. The clipboard is read once: its
    // owner may change between two reads, and a box that read it again could be handed megabytes.
    Q_INVOKABLE QVariantMap Paste(qsizetype start, qsizetype end, bool editingAnyway = false);

    // Called by the viewer whenever the side's value was stored.
    void Stored(const QString& value);

signals:
    void LengthChanged();
    void LargeChanged();
    void PreviewChanged();
    void EditableChanged();

private:
    QString Value() const;
    void Set(const QString& value);
    static bool TooLarge(const QString& value);

    EncodingConViewer& _viewer;
    bool _bytes;
    qsizetype _length = 0;
    bool _large = false;
    bool _editable = true;
    QString _preview;
};

class EncodingConViewer : public ViewModelBase {
    Q_OBJECT
    Q_PROPERTY(QString StrText READ StrText WRITE SetStrText NOTIFY StrTextChanged FINAL)
    Q_PROPERTY(QString StrBytes READ StrBytes WRITE SetStrBytes NOTIFY StrBytesChanged FINAL)
    Q_PROPERTY(QString EncodingButtonText READ EncodingButtonText WRITE SetEncodingButtonText NOTIFY
                   EncodingButtonTextChanged FINAL)
    // The offered encodings in list order, as the encoding selector shows them: web name and code
    // page ("iso-2022-jp (50220)"), since two pairs of code pages share a web name. An index into
    // these lists is what SelectEncoding takes.
    Q_PROPERTY(QStringList EncodingItems READ EncodingItems CONSTANT FINAL)
    // The same list as web names alone, and as code page numbers.
    Q_PROPERTY(QStringList EncodingWebNames READ EncodingWebNames CONSTANT FINAL)
    Q_PROPERTY(QList<int> EncodingCodePages READ EncodingCodePages CONSTANT FINAL)
    // The two sides as the page shows them; see EncodingConSide.
    Q_PROPERTY(Tarnix::Viewer::EncodingConSide* TextSide READ TextSide CONSTANT FINAL)
    Q_PROPERTY(Tarnix::Viewer::EncodingConSide* BytesSide READ BytesSide CONSTANT FINAL)

public:
    // The one instance, created on first use and kept for the life of the process.
    static EncodingConViewer& Instance();

    // The current encoding: the first offered one at start, nullptr only when none is offered
    // (then both conversions give the empty text).
    static const CalcHelper::Encoding* Encod();
    // True but while one side is being recomputed from the other.
    static bool UpdateOther() { return s_updateOther; }

    QString StrText() const { return _strT; }
    QString StrBytes() const { return _strB; }
    QString EncodingButtonText() const { return _text; }
    // The sides follow the mutual update described above.
    void SetStrText(const QString& value);
    void SetStrBytes(const QString& value);
    // Stores and raises, without comparing.
    void SetEncodingButtonText(const QString& value);

    QStringList EncodingItems() const { return _items; }
    QStringList EncodingWebNames() const { return _webNames; }
    QList<int> EncodingCodePages() const { return _codePages; }
    EncodingConSide* TextSide() { return &_textSide; }
    EncodingConSide* BytesSide() { return &_bytesSide; }
    // The list index of the current encoding, -1 when none is offered.
    Q_INVOKABLE int EncodingIndex() const;

    // The direction button: "Text" becomes "Bytes" and anything else "Text"; nothing is
    // recomputed.
    Q_INVOKABLE void ToggleDirection();

    // The encoding selector chose list entry `index`. An index outside the list or the current
    // encoding changes nothing. Otherwise the encoding becomes current and, unless the text is
    // empty, the kept side is converted again: the text re-encoded while the button shows "Text",
    // the byte string re-decoded otherwise.
    Q_INVOKABLE void SelectEncoding(int index);

    // The conversions the two sides use, in the current encoding.
    static QString StringEncoding(const QString& text);
    static QString BytesStringEncoding(const QString& bytes);

signals:
    void StrTextChanged();
    void StrBytesChanged();
    void EncodingButtonTextChanged();

private:
    EncodingConViewer();

    // Sets UpdateOther false for the life of the guard.
    class Recomputing;

    // What EncodingStatus says of the two sides as they are now.
    void UpdateStatus();
    // The conversions on the calling thread.
    static QString StringEncodingHere(const QString& text);
    static QString BytesStringEncodingHere(const QString& bytes);

    static inline bool s_updateOther = true;
    // What the last conversion replaced: characters the encoding lacks (encode), or bytes that did
    // not decode (decode).
    static inline std::size_t s_replaced = 0;
    static inline bool s_lastEncoded = true;
    static const CalcHelper::Encoding*& CurrentEncoding();

    QString _text = QStringLiteral("Text");
    QString _strT;
    QString _strB;
    QStringList _items;
    QStringList _webNames;
    QList<int> _codePages;
    EncodingConSide _textSide{*this, false};
    EncodingConSide _bytesSide{*this, true};
};

} // namespace Tarnix::Viewer
