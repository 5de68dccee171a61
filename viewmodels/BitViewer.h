#pragma once
// BitViewer: the model of one bit pad, the eight bits V0 (lowest) to V7 of one byte of the shown
// number, each 0 or 1. A bit raises its name ("V0".."V7") only when it changes.
#include "viewmodels/ViewModelBase.h"

#include <QtGlobal>

namespace Tarnix::Viewer {

class BitViewer : public ViewModelBase {
    Q_OBJECT
    Q_PROPERTY(quint64 V0 READ V0 WRITE SetV0 NOTIFY V0Changed FINAL)
    Q_PROPERTY(quint64 V1 READ V1 WRITE SetV1 NOTIFY V1Changed FINAL)
    Q_PROPERTY(quint64 V2 READ V2 WRITE SetV2 NOTIFY V2Changed FINAL)
    Q_PROPERTY(quint64 V3 READ V3 WRITE SetV3 NOTIFY V3Changed FINAL)
    Q_PROPERTY(quint64 V4 READ V4 WRITE SetV4 NOTIFY V4Changed FINAL)
    Q_PROPERTY(quint64 V5 READ V5 WRITE SetV5 NOTIFY V5Changed FINAL)
    Q_PROPERTY(quint64 V6 READ V6 WRITE SetV6 NOTIFY V6Changed FINAL)
    Q_PROPERTY(quint64 V7 READ V7 WRITE SetV7 NOTIFY V7Changed FINAL)

public:
    using ViewModelBase::ViewModelBase;

    // Shows the lowest eight bits of `num`, V0 to V7 in order.
    Q_INVOKABLE void UpdateNumber(quint64 num);

    // Bit k (0 to 7); Set stores and raises only on change.
    quint64 V(int k) const { return _v[k & 7]; }
    void SetV(int k, quint64 v);

    quint64 V0() const { return _v[0]; }
    quint64 V1() const { return _v[1]; }
    quint64 V2() const { return _v[2]; }
    quint64 V3() const { return _v[3]; }
    quint64 V4() const { return _v[4]; }
    quint64 V5() const { return _v[5]; }
    quint64 V6() const { return _v[6]; }
    quint64 V7() const { return _v[7]; }
    void SetV0(quint64 v) { SetV(0, v); }
    void SetV1(quint64 v) { SetV(1, v); }
    void SetV2(quint64 v) { SetV(2, v); }
    void SetV3(quint64 v) { SetV(3, v); }
    void SetV4(quint64 v) { SetV(4, v); }
    void SetV5(quint64 v) { SetV(5, v); }
    void SetV6(quint64 v) { SetV(6, v); }
    void SetV7(quint64 v) { SetV(7, v); }

signals:
    void V0Changed();
    void V1Changed();
    void V2Changed();
    void V3Changed();
    void V4Changed();
    void V5Changed();
    void V6Changed();
    void V7Changed();

private:
    quint64 _v[8] = {};
    // Bit k is set where V(k) is 1; a bit of _other is set where V(k) holds neither 0 nor 1 (a write
    // from outside). Together they let UpdateNumber pass over a byte that is already shown.
    unsigned _bits = 0;
    unsigned _other = 0;
};

} // namespace Tarnix::Viewer
