// A box's value read as a float pattern at 32 and 64 bits, following the value and the width.
#include "ViewModelTestSupport.h"

#include "viewmodels/FloatLayoutViewer.h"

namespace Tarnix::Testing {
namespace {

using Viewer::FloatLayoutViewer;
using Viewer::NumberTypeViewer;

// Puts raw bit patterns into a number box and reads back how a layout object splits them into
// sign, exponent and fraction. The layout object is local to each test, but the boxes and the
// width are shared, so the reset runs first. The object follows the number it was last given and
// the current width.
class FloatLayoutViewerTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetToStart(); }
    static void Width(const char* bits) {
        // Steps through the widths until the wanted one is shown, so bits must be a text that
        // Size() reaches, or the loop never ends.
        while (NumberTypeViewer::Instance().Size() != QLatin1String(bits))
            NumberTypeViewer::Instance().ChangeSize();
    }
};

TEST_F(FloatLayoutViewerTest, DecodesTheBoxAtEachFloatWidth) {
    FloatLayoutViewer v;
    v.SetNumber(&Num(2));
    Num(2).TakeRawValue(0x3FF8000000000000); // 1.5 as a double
    EXPECT_TRUE(v.Available());
    EXPECT_EQ(v.Bits(), 64);
    EXPECT_EQ(v.ClassName(), QStringLiteral("normal"));
    EXPECT_EQ(v.BiasedExponent(), 1023);
    EXPECT_EQ(v.UnbiasedExponent(), 0);
    EXPECT_EQ(v.MantissaHex(), QStringLiteral("0x8000000000000"));
    EXPECT_EQ(v.Significand(), QStringLiteral("1.5"));
    EXPECT_EQ(v.ExactValue(), QStringLiteral("1.5"));
    // The codes are 2 for the sign, 1 for the exponent and 0 for the fraction; bits 52 and 51 lie
    // on either side of the border between the last two.
    EXPECT_EQ(v.FieldOf(63), 2);
    EXPECT_EQ(v.FieldOf(52), 1);
    EXPECT_EQ(v.FieldOf(51), 0);

    QSignalSpy spy(&v, &FloatLayoutViewer::LayoutChanged);
    Width("32"); // the box keeps its low 32 bits: 0, a positive zero
    EXPECT_GE(spy.count(), 1);
    EXPECT_EQ(v.Bits(), 32);
    EXPECT_EQ(v.ClassName(), QStringLiteral("zero"));
    EXPECT_EQ(v.ExactValue(), QStringLiteral("0"));
    Num(2).TakeRawValue(0x7F800001);
    // The exponent is all ones and the fraction is 1. Its top bit, 22, is clear, which makes the
    // NaN signalling.
    EXPECT_EQ(v.ClassName(), QStringLiteral("signalling NaN"));
    EXPECT_TRUE(v.IsNaN());
    EXPECT_FALSE(v.IsFinite());
    EXPECT_EQ(v.PayloadHex(), QStringLiteral("0x1"));
    EXPECT_EQ(v.ExactValue(), QStringLiteral("NaN"));
    EXPECT_EQ(v.FieldOf(31), 2);
    EXPECT_EQ(v.FieldOf(32), -1);
}

TEST_F(FloatLayoutViewerTest, NothingToDecodeAtNarrowWidthsOrForAMessage) {
    FloatLayoutViewer v;
    v.SetNumber(&Num(2));
    Num(2).TakeRawValue(0x3F800000);
    Width("16");
    EXPECT_FALSE(v.Available());
    EXPECT_EQ(v.ExactValue(), QString());
    EXPECT_EQ(v.FieldOf(0), -1);
    EXPECT_EQ(v.ShortValueWithBit(0), QString());
    Width("64");
    ASSERT_TRUE(v.Available());
    Num(2).PasteCore(QStringLiteral("not a number"));
    EXPECT_FALSE(v.Available());
    EXPECT_EQ(v.ClassName(), QString());
}

TEST_F(FloatLayoutViewerTest, TheValueEachBitWouldGive) {
    FloatLayoutViewer v;
    v.SetNumber(&Num(2));
    Width("32");
    Num(2).TakeRawValue(0x3F800000); // 1
    EXPECT_EQ(v.ShortValueWithBit(31), QStringLiteral("-1"));
    // Each call flips one bit of the same starting value. Bit 23 takes the exponent from 127 to
    // 126, giving 0.5; bit 30 takes it to 255, giving infinity.
    EXPECT_EQ(v.ShortValueWithBit(23), QStringLiteral("0.5"));
    EXPECT_EQ(v.ShortValueWithBit(22), QStringLiteral("1.5"));
    EXPECT_EQ(v.ClassNameWithBit(29), QStringLiteral("normal"));
    EXPECT_EQ(v.ClassNameWithBit(30), QStringLiteral("infinity"));
    Num(2).TakeRawValue(0x7F800000); // infinity: any fraction bit makes a NaN
    EXPECT_EQ(v.ClassNameWithBit(22), QStringLiteral("quiet NaN"));
    EXPECT_EQ(v.ClassNameWithBit(0), QStringLiteral("signalling NaN"));
    EXPECT_EQ(v.ShortValueWithBit(0), QStringLiteral("NaN"));
}

TEST_F(FloatLayoutViewerTest, FollowsAnotherNumberWhenItIsChanged) {
    FloatLayoutViewer v;
    Num(1).TakeRawValue(0x4000000000000000); // 2
    v.SetNumber(&Num(2));
    EXPECT_EQ(v.ExactValue(), QStringLiteral("0"));
    v.SetNumber(&Num(1));
    EXPECT_EQ(v.ExactValue(), QStringLiteral("2"));
    Num(2).TakeRawValue(0x4000000000000000);
    // This pattern is 1.5 * 2 = 3. The box left behind has just been set to 2, so reading 3 shows
    // which box is followed.
    Num(1).TakeRawValue(0x4008000000000000);
    EXPECT_EQ(v.ExactValue(), QStringLiteral("3"));
    v.SetNumber(nullptr);
    EXPECT_FALSE(v.Available());
}

} // namespace
} // namespace Tarnix::Testing
