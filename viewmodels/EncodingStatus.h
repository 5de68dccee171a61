#pragma once
// EncodingStatus: what the text converter says about its two sides: where and why a byte string
// cannot be read, how many characters of the text the encoding cannot represent (with their places,
// to mark), and how many bytes did not decode. Kept apart from EncodingConViewer, whose
// notifications stay those of its two sides.
#include "viewmodels/ViewModelBase.h"

#include <QList>
#include <QString>

namespace Tarnix::Viewer {

class EncodingStatus : public ViewModelBase {
    Q_OBJECT
    // Why the byte string gives no text, or how many of its bytes did not decode; empty otherwise.
    Q_PROPERTY(QString BytesReason READ BytesReason NOTIFY BytesReasonChanged FINAL)
    // The first character of the byte string that could not be read; -1 for none.
    Q_PROPERTY(int BytesAt READ BytesAt NOTIFY BytesAtChanged FINAL)
    // How many characters of the text the encoding cannot represent; empty for none.
    Q_PROPERTY(QString TextReason READ TextReason NOTIFY TextReasonChanged FINAL)
    // The places of those characters in the text (at most MarkLimit, and none while the text is too
    // large for its box): each is the first unit of a character.
    Q_PROPERTY(QList<int> TextMarks READ TextMarks NOTIFY TextMarksChanged FINAL)

  public:
    static constexpr int kMarkLimit = 256;

    static EncodingStatus& Instance();

    QString BytesReason() const { return _bytesReason; }
    int BytesAt() const { return _bytesAt; }
    QString TextReason() const { return _textReason; }
    QList<int> TextMarks() const { return _textMarks; }

    void Set(const QString& bytesReason, int bytesAt, const QString& textReason, const QList<int>& textMarks);

  signals:
    void BytesReasonChanged();
    void BytesAtChanged();
    void TextReasonChanged();
    void TextMarksChanged();

  private:
    EncodingStatus() = default;

    QString _bytesReason;
    int _bytesAt = -1;
    QString _textReason;
    QList<int> _textMarks;
};

} // namespace Tarnix::Viewer
