// The bit pads and the hub: which pads show what, bit toggles through the pads, and the
// re-evaluation of the expression after every change of a box.
#include "ViewModelTestSupport.h"

#include "expression/ExpNumber.h"

namespace Tarnix::Testing {
namespace {

using CalcHelper::CalcNumber;
using CalcHelper::ExpNumber;
using Viewer::BitViewer;
using Viewer::ExpressionViewer;
using Viewer::NumberTypeViewer;

// The byte a pad shows, read back from its eight bits.
std::uint64_t PadByte(int pad) {
    const BitViewer& v = *BitPad1::Pad(pad).MBitViewer();
    std::uint64_t b = 0;
    for (int k = 0; k < 8; ++k) {
        EXPECT_LE(v.V(k), 1u);
        b |= v.V(k) << k;
    }
    return b;
}

// The eight bytes as the pads show them, assembled by each pad's offset.
std::uint64_t PadsValue() {
    std::uint64_t v = 0;
    for (int i = 0; i < BitPad1::Count; ++i) v |= PadByte(i) << BitPad1::Pad(i).T0();
    return v;
}

class BitPadTest : public ::testing::Test {
protected:
    void SetUp() override { ResetToStart(); }
};

TEST_F(BitPadTest, EightPadsCoverTheEightBytesOnce) {
    const int offsets[] = {56, 48, 40, 32, 24, 16, 8, 0};
    for (int i = 0; i < BitPad1::Count; ++i) {
        EXPECT_EQ(BitPad1::Pad(i).T0(), offsets[i]);
        EXPECT_EQ(BitPad1::Pad(i).T1(), 4);
        EXPECT_EQ(BitPad1::BitPadList()[static_cast<std::size_t>(i)], &BitPad1::Pad(i));
    }
    EXPECT_EQ(BitPad1::ShownNumber(), &Num(2));
}

TEST_F(BitPadTest, BitViewerRaisesOnlyChangedBitsInOrder) {
    BitViewer v;
    Recorder rec;
    rec.Watch(&v, QStringLiteral("v"));
    v.UpdateNumber(0b1000'0101);
    EXPECT_EQ(rec.Take(), (QStringList{"v.V0", "v.V2", "v.V7"}));
    v.UpdateNumber(0x1'0000'0085); // only the low eight bits count
    EXPECT_EQ(rec.Take(), QStringList{});
    v.UpdateNumber(0b0000'0110);
    EXPECT_EQ(rec.Take(), (QStringList{"v.V0", "v.V1", "v.V7"}));
    EXPECT_EQ(v.V1(), 1u);
    EXPECT_EQ(v.V2(), 1u);
    v.SetV3(1);
    v.SetV3(1);
    EXPECT_EQ(rec.Take(), QStringList{"v.V3"});
    // A value written from outside that is neither 0 nor 1 is replaced by the bit, whichever it is.
    for (const quint64 num : {0b0000'1110u, 0b0000'0110u}) {
        v.SetV3(5);
        rec.Take();
        v.UpdateNumber(num);
        EXPECT_EQ(v.V3(), (num >> 3) & 1u);
        EXPECT_EQ(rec.Take(), QStringList{"v.V3"});
    }
}

TEST_F(BitPadTest, ThePadsShowTheShownNumber) {
    Num(2).TakeRawValue(static_cast<qint64>(0x8877665544332211));
    EXPECT_EQ(PadsValue(), 0x8877665544332211u);
    EXPECT_EQ(PadByte(0), 0x88u); // T0 56
    EXPECT_EQ(PadByte(7), 0x11u); // T0 0
    // Another box changes: the pads stay.
    Num(1).TakeRawValue(5);
    EXPECT_EQ(PadsValue(), 0x8877665544332211u);
    // A message shows as zeros.
    Num(2).PasteCore(QStringLiteral("?"));
    Num(2).RiseNumberStringChange();
    EXPECT_EQ(PadsValue(), 0u);
    // SetNum moves the pads to another number.
    BitPad1::SetNum(&Num(1));
    EXPECT_EQ(PadsValue(), 5u);
}

TEST_F(BitPadTest, TogglingBitsAtEightBits) {
    SetEntryType(1, true);
    CalcNumber& n = Num(2);
    n.TakeRawValue(0x80);
    ExpressionViewer& exp = ExpressionViewer::Instance();
    exp.ExpressionChanged(QStringLiteral("nb3"));
    EXPECT_EQ(exp.INT(), "-128");
    Recorder rec;
    rec.Watch(&n, QStringLiteral("n"));
    rec.Watch(BitPad1::Pad(7).MBitViewer(), QStringLiteral("pad0"));
    rec.Watch(&exp, QStringLiteral("exp"));

    BitPad1::Pad(7).ButtonV7_Click();
    EXPECT_EQ(n.RawValue(), 0);
    EXPECT_EQ(exp.INT(), "0");
    EXPECT_EQ(rec.Take(), (QStringList{"pad0.V7", "n.NumberString"} + kResultNames));

    BitPad1::Pad(7).ButtonV0_Click();
    EXPECT_EQ(n.RawValue(), 1);
    EXPECT_EQ(exp.INT(), "1");
    EXPECT_EQ(rec.Take(), (QStringList{"pad0.V0", "n.NumberString"} + kResultNames));
}

// The hub's order: the number's text, then the pads (only the bits that change), then the results.
TEST_F(BitPadTest, AKeystrokeRaisesTheNumberThenThePadsThenTheResults) {
    ExpressionViewer& exp = ExpressionViewer::Instance();
    exp.ExpressionChanged(QStringLiteral("nb3"));
    Recorder rec;
    rec.Watch(&Num(2), QStringLiteral("n"));
    for (BitPad1* pad : BitPad1::BitPadList())
        rec.Watch(pad->MBitViewer(), QStringLiteral("byte%1").arg(pad->T0() / 8));
    rec.Watch(&exp, QStringLiteral("exp"));
    struct Step {
        int digit;
        QStringList names;
    };
    const Step steps[] = {
        {5, {"n.NumberString", "byte0.V0", "byte0.V2"}}, // 5
        {3, {"n.NumberString", "byte0.V4", "byte0.V5"}}, // 53, 0b110101
        // 530, 0b10'0001'0010: the pads in list order, the higher byte first
        {0, {"n.NumberString", "byte1.V1", "byte0.V0", "byte0.V1", "byte0.V2", "byte0.V5"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.digit);
        Num(2).AppendNumber(s.digit);
        EXPECT_EQ(rec.Take(), s.names + kResultNames);
    }
    EXPECT_EQ(exp.INT(), "530");
}

TEST_F(BitPadTest, EveryButtonOfEveryPadFlipsItsOwnBit) {
    CalcNumber& n = Num(2);
    for (int pad = 0; pad < BitPad1::Count; ++pad) {
        for (int k = 0; k < 8; ++k) {
            n.TakeRawValue(0);
            BitPad1& p = BitPad1::Pad(pad);
            const int bit = p.T0() + k;
            p.ButtonV_Click(k);
            EXPECT_EQ(static_cast<std::uint64_t>(n.RawValue()), std::uint64_t{1} << bit) << bit;
            EXPECT_EQ(p.MBitViewer()->V(k), 1u);
            EXPECT_EQ(PadsValue(), std::uint64_t{1} << bit);
            p.ButtonV_Click(k);
            EXPECT_EQ(n.RawValue(), 0);
        }
    }
    // The named buttons are the same eight.
    BitPad1& p = BitPad1::Pad(6); // T0 8
    p.ButtonV3_Click();
    EXPECT_EQ(n.RawValue(), 1 << 11);
    p.ButtonV1_Click();
    p.ButtonV2_Click();
    p.ButtonV4_Click();
    p.ButtonV5_Click();
    p.ButtonV6_Click();
    EXPECT_EQ(n.RawValue(), 0x7E00);
}

TEST_F(BitPadTest, PressingABitOfABoxThatShowsAMessageStartsFromZero) {
    CalcNumber& n = Num(2);
    n.TakeRawValue(0xFF);
    n.PasteCore(QStringLiteral("?"));
    Recorder rec;
    rec.Watch(&n, QStringLiteral("n"));
    BitPad1::Pad(7).ButtonV2_Click();
    EXPECT_EQ(n.RawValue(), 4);
    EXPECT_TRUE(n.CanOperated());
    EXPECT_EQ(rec.Take(), (QStringList{"n.CanOperated", "n.NegEnabled", "n.NumberString", "n.NumberString"}));
}

TEST_F(BitPadTest, NarrowPadsAreDisabledAndKeepTheirBits) {
    NumberTypeViewer& types = NumberTypeViewer::Instance();
    CalcNumber& n = Num(2);
    n.TakeRawValue(static_cast<qint64>(0xFFFFFFFFFFFFFFFF));
    EXPECT_EQ(PadsValue(), ~std::uint64_t{0});
    QSignalSpy enabled(&BitPad1::Pad(0), &BitPad1::IsEnabledChanged);
    types.ChangeSize(); // 32 bits
    BitPad1::UpdateNum(); // the page's redraw after the button
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(BitPad1::Pad(i).IsEnabled()) << i;
    for (int i = 4; i < 8; ++i) EXPECT_TRUE(BitPad1::Pad(i).IsEnabled()) << i;
    EXPECT_EQ(enabled.count(), 1);
    EXPECT_EQ(PadsValue(), 0xFFFFFFFFu); // the upper pads show the masked zeros
    // Forced stale upper bits: a change of the number does not refresh disabled pads.
    BitPad1::Pad(0).MBitViewer()->SetV0(1);
    n.AppendNumber(1);
    EXPECT_EQ(BitPad1::Pad(0).MBitViewer()->V0(), 1u);
    BitPad1::UpdateNum(); // refreshes all eight
    EXPECT_EQ(BitPad1::Pad(0).MBitViewer()->V0(), 0u);
    // The buttons of a disabled pad do nothing: its bits lie beyond the width.
    const qint64 before = n.RawValue();
    BitPad1::Pad(0).ButtonV7_Click();
    BitPad1::Pad(3).ButtonV0_Click();
    EXPECT_EQ(n.RawValue(), before);
    BitPad1::Pad(4).ButtonV0_Click(); // bit 24 is inside 32 bits
    EXPECT_EQ(n.RawValue(), before ^ (1 << 24));
    types.ChangeSize(); // 16
    EXPECT_FALSE(BitPad1::Pad(5).IsEnabled());
    EXPECT_TRUE(BitPad1::Pad(6).IsEnabled());
    types.ChangeSize(); // 8
    EXPECT_FALSE(BitPad1::Pad(6).IsEnabled());
    EXPECT_TRUE(BitPad1::Pad(7).IsEnabled());
}

TEST_F(BitPadTest, TheHubRestoresTheExpressionTypeBeforeItEvaluates) {
    ExpressionViewer& exp = ExpressionViewer::Instance();
    exp.SetSelectIndex(5, QStringLiteral("nb1-1")); // UInt8, saved
    EXPECT_EQ(exp.Hex(), "FF");
    ExpNumber::SetNumSize(8); // the variables editor leaves signed 64 bits behind
    ExpNumber::SetSigned(true);
    Num(0).AppendNumber(3); // not the shown box: the expression is re-evaluated all the same
    EXPECT_EQ(ExpNumber::NumSize(), 1);
    EXPECT_FALSE(ExpNumber::Signed());
    EXPECT_EQ(exp.Hex(), "2");
    EXPECT_EQ(exp.UINT(), "2");
}

TEST_F(BitPadTest, WithoutAShownNumberTheButtonsDoNothing) {
    BitPad1::SetNum(nullptr);
    EXPECT_EQ(PadsValue(), 0u);
    BitPad1::Pad(7).ButtonV0_Click();
    EXPECT_EQ(PadsValue(), 0u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Raw(i), 0);
    BitPad1::SetNum(&Num(2));
}

} // namespace
} // namespace Tarnix::Testing
