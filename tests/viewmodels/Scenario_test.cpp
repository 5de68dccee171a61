// Walks through the calculator as a user would, without a page: every step is what a button, key,
// tap or text box forwards to the view models, and after each step the seven results and the four
// boxes' texts are checked.
#include "ViewModelTestSupport.h"

#include <QClipboard>
#include <QGuiApplication>

#include <bit>
#include <cmath>
#include <cstdlib>

namespace Tarnix::Testing {
namespace {

using Viewer::ExpressionViewer;
using Viewer::GlobalShortCutKeyViewer;
using Viewer::NumberTypeViewer;
using Viewer::VarViewer;

QStringList Boxes() {
    QStringList r;
    for (int i = 0; i < NumberBox::Count; ++i) r << Num(i).NumberString();
    return r;
}

// The seven results of a raw 64-bit result: the five integer forms as given, FLOAT and DOUBLE as any
// text that reads back to the low 32 bits and the 64 bits of the result.
void ExpectResults(const char* hex, const char* i, const char* u, const char* oct, const char* bin,
                   std::uint64_t raw) {
    const QStringList r = Results();
    EXPECT_EQ(r[0], QLatin1String(hex));
    EXPECT_EQ(r[1], QLatin1String(i));
    EXPECT_EQ(r[2], QLatin1String(u));
    EXPECT_EQ(r[5], QLatin1String(oct));
    EXPECT_EQ(r[6], QLatin1String(bin));
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(raw));
    const double d = std::bit_cast<double>(raw);
    const std::string ft = r[3].toStdString();
    const std::string dt = r[4].toStdString();
    if (std::isnan(f)) EXPECT_EQ(ft, "NaN");
    else EXPECT_EQ(std::bit_cast<std::uint32_t>(std::strtof(ft.c_str(), nullptr)), static_cast<std::uint32_t>(raw)) << ft;
    if (std::isnan(d)) EXPECT_EQ(dt, "NaN");
    else EXPECT_EQ(std::bit_cast<std::uint64_t>(std::strtod(dt.c_str(), nullptr)), raw) << dt;
}

void ExpectAllResults(const char* text) { EXPECT_EQ(Results(), QStringList(7, QLatin1String(text))); }

class ScenarioTest : public ::testing::Test {
protected:
    void SetUp() override { ResetToStart(); }
    NumberTypeViewer& types = NumberTypeViewer::Instance();
    ExpressionViewer& exp = ExpressionViewer::Instance();
    VarViewer& vars = VarViewer::Instance();
    GlobalShortCutKeyViewer& keys = GlobalShortCutKeyViewer::Instance();
};

TEST_F(ScenarioTest, ADayAtTheCalculator) {
    // The expression page: an expression over box 3 and box 4 ("nb3", "nb4").
    keys.PivotSelectionChanged(3);
    exp.ExpressionChanged(QStringLiteral("nb3 * 2 + nb4"));
    keys.PivotSelectionChanged(0);
    ExpectResults("0", "0", "0", "0", "0", 0);

    // Select box 3 (a tap) and key 2, 5, 0 in decimal.
    NumberBox::Box(2).Tapped();
    ASSERT_EQ(NumberBox::SelectedIndex(), 2);
    for (int d : {2, 5, 0}) Num(2).AppendNumber(d);
    EXPECT_EQ(Boxes(), (QStringList{"0", "0", "250", "0"}));
    ExpectResults("1F4", "500", "500", "764", "111110100", 500);
    EXPECT_EQ(BitPad1::Pad(7).MBitViewer()->V1(), 1u); // 250 = 1111 1010
    EXPECT_EQ(BitPad1::Pad(7).MBitViewer()->V0(), 0u);

    // Switch the width three times to 8 bits: 250 reads -6 signed, and the expression follows.
    types.ChangeSize();
    types.ChangeSize();
    types.ChangeSize();
    BitPad1::UpdateNum();
    EXPECT_EQ(types.Size(), "8");
    EXPECT_EQ(Boxes(), (QStringList{"0", "0", "-6", "0"}));
    ExpectResults("F4", "-12", "244", "364", "11110100", 0xF4);

    // Toggle bit 7 through the byte-0 pad: 0x7A = 122.
    BitPad1::Pad(7).ButtonV7_Click();
    EXPECT_EQ(Boxes(), (QStringList{"0", "0", "122", "0"}));
    ExpectResults("F4", "-12", "244", "364", "11110100", 0xF4);

    // Divide box 3 by box 4, which holds 0: box 3 shows "undefined" and the expression cannot use it.
    NumberBox::Operate(NumberBox::BoxOperator::Div);
    EXPECT_EQ(Boxes(), (QStringList{"0", "0", "undefined", "0"}));
    EXPECT_FALSE(keys.OpEnabled());
    ExpectAllResults("");

    // Key a digit: box 3 restarts from it.
    Num(2).AppendNumber(9);
    EXPECT_EQ(Boxes(), (QStringList{"0", "0", "9", "0"}));
    EXPECT_TRUE(keys.OpEnabled());
    ExpectResults("12", "18", "18", "22", "10010", 18);

    // Paste text that is not a number in decimal into box 4.
    QGuiApplication::clipboard()->setText(QStringLiteral("12ab"));
    {
        QSignalSpy done(&Num(3), &CalcHelper::CalcNumber::PasteFinished);
        Num(3).Paste();
        ASSERT_TRUE(done.wait(2000));
    }
    EXPECT_EQ(Boxes(), (QStringList{"0", "0", "9", "invalid"}));
    EXPECT_FALSE(keys.OpEnabled()); // box 3's partner shows a message
    ExpectAllResults("");

    // Tap box 4 (restart at 0), back to 64 bits.
    NumberBox::Box(3).Tapped();
    types.ChangeSize();
    BitPad1::UpdateNum();
    EXPECT_EQ(Boxes(), (QStringList{"0", "0", "9", "0"}));
    ExpectResults("12", "18", "18", "22", "10010", 18);

    // The variables page: define two variables, one from the other.
    keys.PivotSelectionChanged(4);
    vars.VarNameChanged(QStringLiteral(" base "));
    vars.VarValueChanged(QStringLiteral("0x100"));
    vars.EditListDate();
    vars.VarNameChanged(QStringLiteral("mask"));
    vars.VarValueChanged(QStringLiteral("$base - 1"));
    vars.EditListDate();
    ASSERT_EQ(vars.Vars()->Count(), 2);
    EXPECT_EQ(vars.Vars()->At(1)->VarValue(), "0xFF");

    // Back on the expression page, use them.
    keys.PivotSelectionChanged(3);
    exp.ExpressionChanged(QStringLiteral("($mask & nb3) | $base"));
    ExpectResults("109", "265", "265", "411", "100001001", 265);

    // Choose "UInt16", then an expression that goes below zero.
    exp.SetSelectIndex(6, QStringLiteral("nb3 - 10"));
    ExpectResults("FFFF", "-1", "65535", "177777", "1111111111111111", 0xFFFF);
    // A change of a box re-evaluates in UInt16, not in the entry type.
    keys.PivotSelectionChanged(0);
    NumberBox::Box(2).Tapped();
    Num(2).AppendNumber(1); // 91
    EXPECT_EQ(Boxes(), (QStringList{"0", "0", "91", "0"}));
    ExpectResults("51", "81", "81", "121", "1010001", 81);
    // A change of the entry type does not touch the UInt16 results.
    types.ChangeSigned();
    EXPECT_EQ(types.Signed(), "UINT");
    ExpectResults("51", "81", "81", "121", "1010001", 81);

    // Back to "Inherit": now unsigned 64 bits.
    exp.SetSelectIndex(0, QStringLiteral("nb3 - 100"));
    ExpectResults("FFFFFFFFFFFFFFF7", "-9", "18446744073709551607", "1777777777777777777767",
                  "1111111111111111111111111111111111111111111111111111111111110111", ~std::uint64_t{8});
    EXPECT_EQ(Boxes(), (QStringList{"0", "0", "91", "0"}));
}

// A programmer at 16 bits in hexadecimal: digits, complement and negation, shifts and rotations
// between boxes, the signedness switch, and a copy from one box pasted into another in binary.
TEST_F(ScenarioTest, BitsAndShiftsAtSixteenBits) {
    exp.ExpressionChanged(QStringLiteral("nb1 ^ nb2"));
    types.ChangeSize();
    types.ChangeSize(); // 16 bits, signed
    BitPad1::UpdateNum();
    EXPECT_EQ(types.Size(), "16");
    EXPECT_FALSE(BitPad1::Pad(4).IsEnabled());
    EXPECT_TRUE(BitPad1::Pad(6).IsEnabled());

    // Box 1 in hexadecimal: A, B, C, D, then E is refused (the value would leave 16 bits).
    NumberBox::Box(0).Tapped();
    NumberBox::Box(0).RadixChecked(16);
    EXPECT_TRUE(keys.HexEnabled());
    for (int d : {10, 11, 12, 13, 14}) Num(0).AppendNumber(d);
    EXPECT_EQ(Boxes(), (QStringList{"ABCD", "0", "0", "0"}));
    ExpectResults("ABCD", "-21555", "43981", "125715", "1010101111001101", 0xABCD);
    EXPECT_EQ(BitPad1::Pad(6).MBitViewer()->V7(), 1u); // 0xAB, bit 15
    EXPECT_EQ(BitPad1::Pad(7).MBitViewer()->V0(), 1u); // 0xCD, bit 0

    // Complement, then negation.
    Num(0).Not();
    EXPECT_EQ(Boxes(), (QStringList{"5432", "0", "0", "0"}));
    ExpectResults("5432", "21554", "21554", "52062", "101010000110010", 0x5432);
    Num(0).Negate();
    EXPECT_EQ(Boxes(), (QStringList{"ABCE", "0", "0", "0"}));
    ExpectResults("ABCE", "-21554", "43982", "125716", "1010101111001110", 0xABCE);

    // Box 2 holds the count 4; rotate box 1 left by it, then shift right arithmetically.
    NumberBox::Box(1).Tapped();
    Num(1).AppendNumber(4);
    EXPECT_EQ(Boxes(), (QStringList{"ABCE", "4", "0", "0"}));
    ExpectResults("ABCA", "-21558", "43978", "125712", "1010101111001010", 0xABCA);
    NumberBox::Box(0).Tapped();
    NumberBox::Operate(NumberBox::BoxOperator::Rol);
    EXPECT_EQ(Boxes(), (QStringList{"BCEA", "4", "0", "0"}));
    ExpectResults("BCEE", "-17170", "48366", "136356", "1011110011101110", 0xBCEE);
    NumberBox::Operate(NumberBox::BoxOperator::Sar);
    EXPECT_EQ(Boxes(), (QStringList{"FBCE", "4", "0", "0"}));
    ExpectResults("FBCA", "-1078", "64458", "175712", "1111101111001010", 0xFBCA);

    // A count of 16 is out of range at 16 bits.
    NumberBox::Box(1).Tapped();
    Num(1).AppendNumber(2); // 42 in decimal
    NumberBox::Box(0).Tapped();
    NumberBox::Operate(NumberBox::BoxOperator::Shl);
    EXPECT_EQ(Boxes(), (QStringList{"undefined", "42", "0", "0"}));
    ExpectAllResults("");

    // Unsigned: the box with a message restarts at 0; box 2 keeps its bits.
    types.ChangeSigned();
    BitPad1::UpdateNum();
    EXPECT_EQ(Boxes(), (QStringList{"0", "42", "0", "0"}));
    EXPECT_FALSE(Num(0).NegEnabled());
    ExpectResults("2A", "42", "42", "52", "101010", 42);

    // The maximum of unsigned 16 bits, copied in binary and pasted into box 4 in binary.
    Num(0).SetMaxOrMin(true);
    NumberBox::Box(0).RadixChecked(2);
    EXPECT_EQ(Num(0).NumberString(), "1111 1111 1111 1111");
    Num(0).Copy(false);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1111111111111111");
    NumberBox::Box(3).RadixChecked(2);
    {
        QSignalSpy done(&Num(3), &CalcHelper::CalcNumber::PasteFinished);
        Num(3).Paste();
        ASSERT_TRUE(done.wait(2000));
    }
    EXPECT_EQ(Boxes(), (QStringList{"1111 1111 1111 1111", "42", "0", "1111 1111 1111 1111"}));
    ExpectResults("FFD5", "-43", "65493", "177725", "1111111111010101", 0xFFD5);
}

} // namespace
} // namespace Tarnix::Testing
