// The one notification mechanism: NOTIFY signal first, then PropertyChanged with the name,
// synchronously, whether or not anyone listens.
#include "viewmodels/BitViewer.h"
#include "viewmodels/CalcNumber.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using Tarnix::Viewer::BitViewer;
using Tarnix::Viewer::PropertyChangedArgs;
using Tarnix::Viewer::ViewModelBase;

// All three handlers append to one log, so the list checks order as well as delivery. The
// "returned" entry comes after V3's two entries only if both signals ran inside the call; a queued
// delivery would land later or not at all. Raising V5 twice with no value change logs it twice, so
// raising does not drop repeats.
TEST(ViewModelBase, NotifySignalThenPropertyChangedSynchronously) {
    BitViewer v;
    QStringList log;
    QObject::connect(&v, &BitViewer::V3Changed, [&] { log << QStringLiteral("V3Changed"); });
    QObject::connect(&v, &BitViewer::V5Changed, [&] { log << QStringLiteral("V5Changed"); });
    QObject::connect(&v, &ViewModelBase::PropertyChanged, [&](const QString& n) { log << n; });
    v.RaisePropertyChanged("V3");
    log << QStringLiteral("returned");
    const PropertyChangedArgs v5("V5");
    v.RaisePropertyChanged(v5);
    v.RaisePropertyChanged(v5);
    EXPECT_EQ(log, (QStringList{"V3Changed", "V3", "returned", "V5Changed", "V5", "V5Changed", "V5"}));
}

// V0 acts as the witness: its counter must stay 0 while V1 is raised, which a notification firing
// neighbouring signals would break.
TEST(ViewModelBase, OnlyTheNamedPropertysSignalFires) {
    BitViewer v;
    int v0 = 0, v1 = 0;
    QObject::connect(&v, &BitViewer::V0Changed, [&] { ++v0; });
    QObject::connect(&v, &BitViewer::V1Changed, [&] { ++v1; });
    v.RaisePropertyChanged("V1");
    EXPECT_EQ(v0, 0);
    EXPECT_EQ(v1, 1);
}

// Raises are interleaved across two classes and two objects of one class. Counts of 1, 2 and 1
// show that an argument first raised on one object does not stay tied to it. The names come from
// the second object alone, hence two entries.
TEST(ViewModelBase, APrebuiltArgumentServesEveryObjectItIsRaisedOn) {
    Tarnix::CalcHelper::CalcNumber first;
    Tarnix::CalcHelper::CalcNumber second;
    BitViewer bits;
    const PropertyChangedArgs text("NumberString");
    const PropertyChangedArgs v2("V2");
    int firstSignals = 0, secondSignals = 0, bitSignals = 0;
    QStringList names;
    QObject::connect(&first, &Tarnix::CalcHelper::CalcNumber::NumberStringChanged, [&] { ++firstSignals; });
    QObject::connect(&second, &Tarnix::CalcHelper::CalcNumber::NumberStringChanged, [&] { ++secondSignals; });
    QObject::connect(&bits, &BitViewer::V2Changed, [&] { ++bitSignals; });
    QObject::connect(&second, &ViewModelBase::PropertyChanged, [&](const QString& n) { names << n; });
    first.RaisePropertyChanged(text);
    bits.RaisePropertyChanged(v2);
    second.RaisePropertyChanged(text);
    second.RaisePropertyChanged(text);
    EXPECT_EQ(firstSignals, 1);
    EXPECT_EQ(secondSignals, 2);
    EXPECT_EQ(bitSignals, 1);
    EXPECT_EQ(names, (QStringList{"NumberString", "NumberString"}));
}

} // namespace
