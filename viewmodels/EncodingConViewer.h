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

namespace Tarnix::Viewer {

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

    static inline bool s_updateOther = true;
    static const CalcHelper::Encoding*& CurrentEncoding();

    QString _text = QStringLiteral("Text");
    QString _strT;
    QString _strB;
    QStringList _items;
    QStringList _webNames;
    QList<int> _codePages;
};

} // namespace Tarnix::Viewer
