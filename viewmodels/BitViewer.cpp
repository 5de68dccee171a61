/*
 * Holds one byte as eight separately raised bits, with two masks that summarise them for a quick
 * comparison.
 */
#include "viewmodels/BitViewer.h"

namespace Tarnix::Viewer {

namespace {
// The prebuilt change arguments of the eight bits.
const PropertyChangedArgs s_names[8] = {PropertyChangedArgs("V0"), PropertyChangedArgs("V1"), PropertyChangedArgs("V2"),
                                        PropertyChangedArgs("V3"), PropertyChangedArgs("V4"), PropertyChangedArgs("V5"),
                                        PropertyChangedArgs("V6"), PropertyChangedArgs("V7")};
}

void BitViewer::SetV(int k, quint64 v) {
    k &= 7;
    if (_v[k] == v) return;
    _v[k] = v;
    const unsigned bit = 1u << k;
    _bits = v == 1 ? _bits | bit : _bits & ~bit;
    // After SetV(3, 5) bit 3 is clear in _bits, as for 0; _other marks it, so UpdateNumber(0)
    // still rewrites V3.
    _other = v > 1 ? _other | bit : _other & ~bit;
    // Raised last, so a listener finds the value and both masks already updated.
    RaisePropertyChanged(s_names[k]);
}

void BitViewer::UpdateNumber(quint64 num) {
    if (_other == 0 && _bits == (num & 0xFFu)) return; // every bit shown already: nothing to raise
    for (int k = 0; k < 8; ++k) SetV(k, (num >> k) & 1u);
}

} // namespace Tarnix::Viewer
