#pragma once
// BitPad1: the non-visual side of the eight bit pads, and the hub every change of a number box goes
// through. Each pad shows one byte (bit offset T0) of the shown number through its BitViewer and
// toggles bits with its eight buttons; a page's bit-pad control attaches to BitPad1::Pad(i).
//
// The pads, in list order, hold the bytes at T0 = 56, 48, 40, 32 (enabled at 64 bits), 24, 16
// (32 bits and more), 8 (16 bits and more) and 0 (always enabled).
#include "viewmodels/BitViewer.h"
#include "viewmodels/ViewModelBase.h"

#include <array>

namespace Tarnix::CalcHelper {
class CalcNumber;
}

namespace Tarnix {

class BitPad1 : public Tarnix::Viewer::ViewModelBase {
    Q_OBJECT
    Q_PROPERTY(Tarnix::Viewer::BitViewer* MBitViewer READ MBitViewer CONSTANT FINAL)
    Q_PROPERTY(int T0 READ T0 CONSTANT FINAL)
    Q_PROPERTY(int T1 READ T1 WRITE SetT1 NOTIFY T1Changed FINAL)
    Q_PROPERTY(bool IsEnabled READ IsEnabled NOTIFY IsEnabledChanged FINAL)

public:
    static constexpr int Count = 8;

    // The eight pads, created on first use, never destroyed.
    static BitPad1& Pad(int index);
    static const std::array<BitPad1*, Count>& BitPadList();

    Tarnix::Viewer::BitViewer* MBitViewer() { return &_bitViewer; }
    int T0() const { return _t0; }
    // A label of the pad; the bit logic does not read it.
    int T1() const { return _t1; }
    void SetT1(int t1);
    // The pad's byte exists at the entry width (the pads of bytes 1 to 7 follow the number type's flags).
    bool IsEnabled() const;

    // The eight bit buttons: toggle bit (T0 + k) of the shown number; nothing while the pad is disabled.
    Q_INVOKABLE void ButtonV0_Click() { ButtonV_Click(0); }
    Q_INVOKABLE void ButtonV1_Click() { ButtonV_Click(1); }
    Q_INVOKABLE void ButtonV2_Click() { ButtonV_Click(2); }
    Q_INVOKABLE void ButtonV3_Click() { ButtonV_Click(3); }
    Q_INVOKABLE void ButtonV4_Click() { ButtonV_Click(4); }
    Q_INVOKABLE void ButtonV5_Click() { ButtonV_Click(5); }
    Q_INVOKABLE void ButtonV6_Click() { ButtonV_Click(6); }
    Q_INVOKABLE void ButtonV7_Click() { ButtonV_Click(7); }
    Q_INVOKABLE void ButtonV_Click(int k);

    // Makes `num` the shown number and refreshes the enabled pads.
    static void SetNum(Tarnix::CalcHelper::CalcNumber* num);
    // Refreshes all eight pads from the shown number, enabled or not.
    static void UpdateNum();
    // The hub: refreshes the pads when `num` is the shown number, restores the expression number type
    // saved by the variables view model, and re-evaluates the expression.
    static void UpdateNum(Tarnix::CalcHelper::CalcNumber* num);
    // The shown number (nullptr until SetNum).
    static Tarnix::CalcHelper::CalcNumber* ShownNumber() { return s_num; }

signals:
    void T1Changed();
    void IsEnabledChanged();

private:
    explicit BitPad1(int t0);
    static void Show(bool onlyEnabled);

    Tarnix::Viewer::BitViewer _bitViewer;
    int _t0;
    int _t1 = 4;
    inline static Tarnix::CalcHelper::CalcNumber* s_num = nullptr;
};

} // namespace Tarnix
