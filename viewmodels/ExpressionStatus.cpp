/*
 * Translates the outcome of one evaluation into a failure flag, a reason and a range to mark.
 * Update decides which of three cases applies (nothing to report, a reason without a place, a
 * reason with a place) and passes it to Set, which stores the fields together and notifies only
 * for differences.
 */
#include "viewmodels/ExpressionStatus.h"

#include "expression/ExpressionDiagnosis.h"

#include <string_view>

namespace Tarnix::Viewer {

namespace {
const PropertyChangedArgs kFailed{"Failed"};
const PropertyChangedArgs kReason{"Reason"};
const PropertyChangedArgs kAt{"At"};
const PropertyChangedArgs kMarkFrom{"MarkFrom"};
const PropertyChangedArgs kMarkTo{"MarkTo"};
const PropertyChangedArgs kShowsMessage{"ShowsMessage"};

// Only the space character counts as blank, so a tab does not; an empty text is blank.
bool IsBlank(const QString& text) {
    for (QChar c : text)
        if (c != u' ') return false;
    return true;
}
} // namespace

ExpressionStatus& ExpressionStatus::Instance() {
    static ExpressionStatus* const instance = new ExpressionStatus();
    return *instance;
}

void ExpressionStatus::Update(const QString& text, const CalcHelper::ExpNumber& r,
                              const CalcHelper::ScanStop& stop) {
    // The address test recognises the shared Empty object itself; a result held elsewhere, such as
    // the viewer's s_result, is judged by the first character of its message.
    const bool showsMessage =
        r.HasMessage() && &r != &CalcHelper::ExpNumber::Empty && r.Message()[0] != u'\0';
    if (showsMessage != _showsMessage) {
        // Raised before Set runs, so a handler of ShowsMessage still reads the previous reason and
        // marks.
        _showsMessage = showsMessage;
        RaisePropertyChanged(kShowsMessage);
    }
    // A value, or a box not yet typed into: nothing to say.
    if (!r.HasMessage() || IsBlank(text)) {
        Set(false, QString(), -1, -1, -1);
        return;
    }
    // Borrows the text's UTF-16 storage without copying, so the view must not outlive this call.
    const std::u16string_view view(reinterpret_cast<const char16_t*>(text.utf16()),
                                   static_cast<std::size_t>(text.size()));
    const CalcHelper::ExpressionDiagnosis d = CalcHelper::Diagnose(view, r, stop);
    const QString reason = QString::fromStdU16String(d.reason);
    if (!d.hasPosition) {
        Set(true, reason, -1, -1, -1);
        return;
    }
    Set(true, reason, static_cast<int>(d.at), static_cast<int>(d.markFrom), static_cast<int>(d.markTo));
}

void ExpressionStatus::Set(bool failed, const QString& reason, int at, int markFrom, int markTo) {
    const bool failedChanged = failed != _failed;
    const bool reasonChanged = reason != _reason;
    const bool atChanged = at != _at;
    const bool fromChanged = markFrom != _markFrom;
    const bool toChanged = markTo != _markTo;
    _failed = failed;
    _reason = reason;
    _at = at;
    _markFrom = markFrom;
    _markTo = markTo;
    // All fields are stored by now, so handlers never see a new reason with old marks. Failed is
    // raised last, after the details it refers to.
    if (reasonChanged) RaisePropertyChanged(kReason);
    if (atChanged) RaisePropertyChanged(kAt);
    if (fromChanged) RaisePropertyChanged(kMarkFrom);
    if (toChanged) RaisePropertyChanged(kMarkTo);
    if (failedChanged) RaisePropertyChanged(kFailed);
}

} // namespace Tarnix::Viewer
