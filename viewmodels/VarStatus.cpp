/*
 * Holds the reason text and mark range that the page shows, and signals just what a call to Set
 * changed.
 */
#include "viewmodels/VarStatus.h"

namespace Tarnix::Viewer {

namespace {
const PropertyChangedArgs kReason{"Reason"};
const PropertyChangedArgs kValueMarkFrom{"ValueMarkFrom"};
} // namespace

VarStatus& VarStatus::Instance() {
    static VarStatus* const instance = new VarStatus();
    return *instance;
}

void VarStatus::Set(const QString& reason, int markFrom, int markTo) {
    // Both comparisons need the old values, and the signals wait until all three fields are new,
    // so a handler never reads a mixed state.
    const bool markChanged = markFrom != _markFrom || markTo != _markTo;
    const bool reasonChanged = reason != _reason;
    _reason = reason;
    _markFrom = markFrom;
    _markTo = markTo;
    if (markChanged) RaisePropertyChanged(kValueMarkFrom); // (ValueMarkTo shares its notification)
    if (reasonChanged) RaisePropertyChanged(kReason);
}

} // namespace Tarnix::Viewer
