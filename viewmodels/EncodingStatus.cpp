/*
 * Keeps the latest findings about both sides of a text conversion in one process-wide object. Set
 * stores all four values before it raises any notification, so a handler of one change already
 * reads the new state of the others, and a value equal to the stored one raises nothing.
 */
#include "viewmodels/EncodingStatus.h"

namespace Tarnix::Viewer {

namespace {
const PropertyChangedArgs kBytesReason{"BytesReason"};
const PropertyChangedArgs kBytesAt{"BytesAt"};
const PropertyChangedArgs kTextReason{"TextReason"};
const PropertyChangedArgs kTextMarks{"TextMarks"};
} // namespace

EncodingStatus& EncodingStatus::Instance() {
    static EncodingStatus* const instance = new EncodingStatus();
    return *instance;
}

void EncodingStatus::Set(const QString& bytesReason, int bytesAt, const QString& textReason,
                         const QList<int>& textMarks) {
    // The comparisons must come before the assignments, after which every value would look
    // unchanged.
    const bool bytesReasonChanged = bytesReason != _bytesReason;
    const bool bytesAtChanged = bytesAt != _bytesAt;
    const bool textReasonChanged = textReason != _textReason;
    const bool textMarksChanged = textMarks != _textMarks;
    _bytesReason = bytesReason;
    _bytesAt = bytesAt;
    _textReason = textReason;
    _textMarks = textMarks;
    if (bytesAtChanged) RaisePropertyChanged(kBytesAt);
    if (bytesReasonChanged) RaisePropertyChanged(kBytesReason);
    if (textMarksChanged) RaisePropertyChanged(kTextMarks);
    if (textReasonChanged) RaisePropertyChanged(kTextReason);
}

} // namespace Tarnix::Viewer
