/*
 * Spreads the shown 64-bit number over eight shared byte pads and writes button toggles back into
 * it. The pads read one static number, s_num: SetNum stores it and Show hands out its bytes. A
 * click changes that number inside one undo step, then goes through UpdateNum(num), which
 * refreshes the pads and re-evaluates the expression. Until SetNum has stored a number, the pads
 * show zeros and clicks do nothing.
 */
#include "viewmodels/BitPad1.h"

#include "viewmodels/BoxUndo.h"
#include "viewmodels/CalcNumber.h"
#include "viewmodels/ExpressionViewer.h"
#include "viewmodels/NumberTypeViewer.h"
#include "viewmodels/VarViewer.h"

namespace Tarnix {

namespace {
// The prebuilt change arguments of this file's properties.
const Tarnix::Viewer::PropertyChangedArgs kIsEnabled{"IsEnabled"};
const Tarnix::Viewer::PropertyChangedArgs kNumberString{"NumberString"};
const Tarnix::Viewer::PropertyChangedArgs kT1{"T1"};
} // namespace

using CalcHelper::CalcNumber;
using CalcHelper::UnionNumber;
using Viewer::NumberTypeViewer;

BitPad1::BitPad1(int t0) : _t0(t0) {
    // The pad's enabled state follows the number type's flag of its byte.
    NumberTypeViewer& types = NumberTypeViewer::Instance();
    auto raise = [this] { RaisePropertyChanged(kIsEnabled); };
    if (_t0 >= 32) connect(&types, &NumberTypeViewer::Int64EnabeldChanged, this, raise);
    else if (_t0 >= 16) connect(&types, &NumberTypeViewer::Int32EnabeldChanged, this, raise);
    else if (_t0 >= 8) connect(&types, &NumberTypeViewer::Int16EnabeldChanged, this, raise);
}

const std::array<BitPad1*, BitPad1::Count>& BitPad1::BitPadList() {
    static const std::array<BitPad1*, Count> pads{new BitPad1(56), new BitPad1(48), new BitPad1(40),
                                                  new BitPad1(32), new BitPad1(24), new BitPad1(16),
                                                  new BitPad1(8),  new BitPad1(0)};
    return pads;
}

BitPad1& BitPad1::Pad(int index) {
    Q_ASSERT(index >= 0 && index < Count);
    // The list runs from the highest byte down, so index 0 is T0 = 56 and index 7 is T0 = 0. The
    // mask keeps the index inside the array where the assertion is compiled out.
    return *BitPadList()[static_cast<std::size_t>(index & 7)];
}

void BitPad1::SetT1(int t1) {
    if (t1 == _t1) return;
    _t1 = t1;
    RaisePropertyChanged(kT1);
}

bool BitPad1::IsEnabled() const {
    const NumberTypeViewer& types = NumberTypeViewer::Instance();
    if (_t0 >= 32) return types.Int64Enabeld();
    if (_t0 >= 16) return types.Int32Enabeld();
    if (_t0 >= 8) return types.Int16Enabeld();
    return true;
}

void BitPad1::Show(bool onlyEnabled) {
    const std::uint64_t v = s_num == nullptr || s_num->HasMessage() ? 0 : s_num->ValueBuffer().UInt64();
    for (BitPad1* pad : BitPadList()) {
        if (onlyEnabled && !pad->IsEnabled()) continue; // a disabled pad keeps the bits it showed
        // UpdateNumber reads just the low eight bits, so higher bytes may stay in the shifted
        // value: 0x1234 gives the pad at T0 = 8 the byte 0x12.
        pad->_bitViewer.UpdateNumber(v >> (pad->_t0 & 63));
    }
}

void BitPad1::SetNum(CalcNumber* num) {
    s_num = num;
    Show(true);
}

void BitPad1::UpdateNum() { Show(false); }

void BitPad1::UpdateNum(CalcNumber* num) {
    // Another box's change leaves the pads alone but still reaches the expression below.
    if (num != nullptr && num == s_num) SetNum(num);
    Viewer::VarViewer::RestoreExpressionType();
    // The expression may refer to any box, shown or not.
    Viewer::ExpressionViewer::Instance().Reevaluate();
}

void BitPad1::ButtonV_Click(int k) {
    CalcNumber* num = s_num;
    // A disabled pad's bits lie beyond the entry width; the value is not masked here.
    if (num == nullptr || !IsEnabled()) return;
    k &= 7;
    // Opened before Reset, whose own Change nests in it, so clearing a message and toggling the
    // bit undo together.
    const Viewer::BoxUndo::Change change;
    num->Reset(false);
    _bitViewer.SetV(k, _bitViewer.V(k) ^ 1u);
    // Button 3 of the pad at T0 = 16 toggles bit 19.
    num->SetValueBuffer(num->ValueBuffer().ToggleBit(_t0 + k));
    num->RaisePropertyChanged(kNumberString);
    UpdateNum(num);
}

} // namespace Tarnix
