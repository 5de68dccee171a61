#include "viewmodels/BitViewer.h"

namespace Tarnix::Viewer {

namespace {
const char* const s_names[8] = {"V0", "V1", "V2", "V3", "V4", "V5", "V6", "V7"};
}

void BitViewer::SetV(int k, quint64 v) {
    k &= 7;
    if (_v[k] == v) return;
    _v[k] = v;
    RaisePropertyChanged(s_names[k]);
}

void BitViewer::UpdateNumber(quint64 num) {
    for (int k = 0; k < 8; ++k) SetV(k, (num >> k) & 1u);
}

} // namespace Tarnix::Viewer
