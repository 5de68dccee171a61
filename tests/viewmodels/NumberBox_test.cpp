// The four boxes together: operators between the selected box and its partner, selection, radix
// buttons, taps, and the clipboard (offscreen platform).
#include "ViewModelTestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace Tarnix::Testing {
namespace {

using CalcHelper::CalcNumber;
using Op = NumberBox::BoxOperator;
using Viewer::GlobalShortCutKeyViewer;

// The boxes, their numbers and the selection are shared by the whole program, so SetUp puts them
// back before a test starts. Tests set values through Values, pick a box with Select and then call
// Operate, which works on the selected box and its partner.
class NumberBoxTest : public ::testing::Test {
protected:
    void SetUp() override { ResetToStart(); }
    // Sets the four raw values.
    static void Values(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
        Num(0).TakeRawValue(a);
        Num(1).TakeRawValue(b);
        Num(2).TakeRawValue(c);
        Num(3).TakeRawValue(d);
    }
};

TEST_F(NumberBoxTest, FourBoxesWithTheirPlacesAndPartners) {
    for (int i = 0; i < NumberBox::Count; ++i) {
        EXPECT_EQ(NumberBox::Box(i).ListIndex(), i);
        // The link runs both ways: a box knows its number, and the number knows its box.
        EXPECT_EQ(NumberBox::Box(i).Number()->Box(), &NumberBox::Box(i));
        EXPECT_EQ(NumberBox::NumberBoxes()[static_cast<std::size_t>(i)], &NumberBox::Box(i));
    }
    EXPECT_EQ(NumberBox::Box(0).Partner().ListIndex(), 1);
    EXPECT_EQ(NumberBox::Box(1).Partner().ListIndex(), 2);
    EXPECT_EQ(NumberBox::Box(2).Partner().ListIndex(), 3);
    // The last box has no next one, so it pairs with the box before it. Boxes 2 and 3 are thus
    // each other's partners.
    EXPECT_EQ(NumberBox::Box(3).Partner().ListIndex(), 2);
}

TEST_F(NumberBoxTest, OperatorsLandInTheUpperBoxOfThePair) {
    struct Case {
        int selected;
        Op op;
        std::int64_t expected[4];
    };
    // Boxes hold 12, 5, 3, 2 before each case (64 bits signed).
    const Case cases[] = {
        {0, Op::Add, {17, 5, 3, 2}},  {1, Op::Sub, {12, 2, 3, 2}},  {2, Op::Mul, {12, 5, 6, 2}},
        {3, Op::Add, {12, 5, 5, 2}},  {3, Op::Div, {12, 5, 1, 2}},  {0, Op::Mod, {2, 5, 3, 2}},
        {0, Op::And, {4, 5, 3, 2}},   {0, Op::Or, {13, 5, 3, 2}},   {0, Op::Xor, {9, 5, 3, 2}},
        {2, Op::Shl, {12, 5, 12, 2}}, {0, Op::Shr, {0, 5, 3, 2}},   {1, Op::Sar, {12, 0, 3, 2}},
        {2, Op::Rol, {12, 5, 12, 2}}, {2, Op::Ror, {12, 5, static_cast<std::int64_t>(0xC000000000000000), 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "box " << c.selected << " op " << static_cast<int>(c.op));
        // Set again for each case, because the operation before has overwritten its target.
        Values(12, 5, 3, 2);
        NumberBox::Select(c.selected);
        NumberBox::Operate(c.op);
        // Looks at all four boxes, so a result written to the operand or to a box outside the pair
        // is caught too.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Raw(i), c.expected[i]) << "box " << i;
    }
}

TEST_F(NumberBoxTest, ArithmeticShiftRightAndNegativeValues) {
    Values(-16, 2, 0, 0);
    NumberBox::Select(0);
    NumberBox::Operate(Op::Sar);
    EXPECT_EQ(Raw(0), -4);
    // Works on the -4 left by the shift before. Shr brings in zeros, so the two low zero bits drop
    // out and 62 ones remain, where Sar would have given -1.
    NumberBox::Operate(Op::Shr);
    EXPECT_EQ(static_cast<std::uint64_t>(Raw(0)), ~std::uint64_t{0} >> 2);
}

TEST_F(NumberBoxTest, DivisionByZeroAndBadCountsShowUndefinedInTheTarget) {
    struct Case {
        Op op;
        std::int64_t operand;
    };
    // In 64 bits a count has to lie in 0 to 63, so 64, 65, 100 and -1 are refused, as is a zero
    // divisor.
    for (const Case c : {Case{Op::Div, 0}, Case{Op::Mod, 0}, Case{Op::Shl, 64}, Case{Op::Shr, -1}, Case{Op::Sar, 65},
                         Case{Op::Rol, 100}, Case{Op::Ror, 64}}) {
        SCOPED_TRACE(static_cast<int>(c.op));
        Values(0, 0, 7, c.operand);
        NumberBox::Select(2);
        // Made after Select, whose own key notifications would otherwise be in the list.
        Recorder rec;
        rec.Watch(&Num(2), QStringLiteral("target"));
        rec.Watch(&Num(3), QStringLiteral("operand"));
        rec.Watch(&GlobalShortCutKeyViewer::Instance(), QStringLiteral("keys"));
        NumberBox::Operate(c.op);
        EXPECT_EQ(Num(2).NumberString(), "undefined");
        EXPECT_FALSE(Num(2).CanOperated());
        EXPECT_EQ(Raw(2), 7); // the target keeps its value under the message
        EXPECT_EQ(Raw(3), c.operand);
        EXPECT_FALSE(Num(3).HasMessage());
        EXPECT_FALSE(GlobalShortCutKeyViewer::Instance().OpEnabled());
        // The operators are turned off after the target has changed its own state. The operand is
        // watched as well, and its absence here shows that it raised nothing.
        EXPECT_EQ(rec.Take(), (QStringList{"target.CanOperated", "target.NegEnabled", "target.NumberString",
                                           "keys.OpEnabled"}));
        // The next operator does nothing while the target shows the message.
        NumberBox::Operate(Op::Add);
        EXPECT_EQ(Num(2).NumberString(), "undefined");
        EXPECT_EQ(rec.Take(), QStringList{});
        // A tap restarts it; the operators come back. The box is selected already, so the tap
        // selects nothing again.
        NumberBox::Box(2).Tapped();
        EXPECT_EQ(rec.Take(), (QStringList{"target.CanOperated", "target.NegEnabled", "target.NumberString",
                                           "keys.OpEnabled"}));
        // The 7 kept under the message is not brought back: the tap starts again from 0.
        EXPECT_EQ(Raw(2), 0);
        EXPECT_TRUE(Num(2).CanOperated());
        EXPECT_TRUE(GlobalShortCutKeyViewer::Instance().OpEnabled());
    }
}

TEST_F(NumberBoxTest, ADivisorIsZeroAtTheWidth) {
    // 0x100 is not zero in 64 bits, but it is in one byte. The test for zero has to look at the
    // operand at the entry width.
    SetEntryType(1, true);
    Values(0, 0, 9, 0x100); // the operand's low byte is 0
    NumberBox::Select(2);
    NumberBox::Operate(Op::Div);
    EXPECT_EQ(Num(2).NumberString(), "undefined");
}

TEST_F(NumberBoxTest, ArithmeticWrapsAtTheWidth) {
    SetEntryType(1, true);
    Values(127, 1, 0, 0);
    NumberBox::Select(0);
    NumberBox::Operate(Op::Add);
    // 127 + 1 = 128 wraps to -128 when signed. Below, 200 + 100 = 300 becomes 300 - 256 = 44 when
    // unsigned.
    EXPECT_EQ(Num(0).NumberString(), "-128");
    SetEntryType(1, false);
    Values(200, 100, 0, 0);
    // Index 0 is still selected: changing the type does not touch the selection.
    NumberBox::Operate(Op::Add);
    EXPECT_EQ(Num(0).NumberString(), "44");
}

TEST_F(NumberBoxTest, NoSelectedBoxMeansNoOperator) {
    Values(1, 2, 3, 4);
    // With no box selected, Selected returns a null pointer, which a caller has to test, and
    // Operate leaves the values as they are.
    NumberBox::Select(-1);
    EXPECT_EQ(NumberBox::Selected(), nullptr);
    NumberBox::Operate(Op::Add);
    EXPECT_EQ(Raw(0), 1);
    EXPECT_EQ(Raw(2), 3);
    NumberBox::Select(7); // out of range selects nothing as well
    EXPECT_EQ(NumberBox::SelectedIndex(), -1);
    // The selection is not part of the fixture, so a box is selected again before the test ends.
    NumberBox::Select(2);
}

TEST_F(NumberBoxTest, SelectingABoxSetsTheBitPadsAndTheKeyGroups) {
    GlobalShortCutKeyViewer& keys = GlobalShortCutKeyViewer::Instance();
    // Radix and message are in place before the recorder starts, so what it lists comes from
    // Select alone.
    Num(1).SetFromBase(16);
    Num(2).PasteCore(QStringLiteral("?")); // the partner of box 2 shows a message
    Recorder rec;
    rec.Watch(&keys, QStringLiteral("keys"));
    NumberBox::Select(1);
    EXPECT_EQ(NumberBox::SelectedIndex(), 1);
    EXPECT_EQ(BitPad1::ShownNumber(), &Num(1));
    // Two sources feed the groups: the operators depend on whether the partner shows a message,
    // the digits on the radix of the selected box itself.
    EXPECT_FALSE(keys.OpEnabled());
    EXPECT_TRUE(keys.HexEnabled());
    EXPECT_EQ(rec.Take(), (QStringList{"keys.OpEnabled", "keys.DecEnabled", "keys.HexEnabled", "keys.OctEnabled"}));
    NumberBox::Select(0);
    // Index 0 has index 1 as its partner, which shows no message, and its own radix is still 10,
    // so the operators come on and the hex digits go off.
    EXPECT_TRUE(keys.OpEnabled());
    EXPECT_FALSE(keys.HexEnabled());
}

TEST_F(NumberBoxTest, RadixButtons) {
    GlobalShortCutKeyViewer& keys = GlobalShortCutKeyViewer::Instance();
    NumberBox& box = NumberBox::Box(2);
    Num(2).TakeRawValue(0x1F);
    Num(2).SetFromBase(16);
    // Changes how the number is shown, not its value: 0x1F = 31 = 3 * 8 + 7, so it reads 37.
    box.RadixChecked(8);
    EXPECT_EQ(Num(2).NumberString(), "37");
    EXPECT_FALSE(keys.DecEnabled());
    EXPECT_FALSE(keys.HexEnabled());
    EXPECT_TRUE(keys.OctEnabled());
    box.RadixChecked(2);
    EXPECT_FALSE(keys.OctEnabled());
    box.RadixChecked(5); // not a radix
    // A radix that is not offered leaves both the number and the key groups at 2.
    EXPECT_EQ(Num(2).FromBase(), 2);
    EXPECT_FALSE(keys.OctEnabled());
    // 9 is no binary digit, so the box shows a message. Clicking the radix then restarts the box
    // at 0 and makes it usable again.
    Num(2).PasteCore(QStringLiteral("9"));
    box.RadixClicked();
    EXPECT_EQ(Num(2).NumberString(), "0");
    EXPECT_TRUE(Num(2).CanOperated());
}

// ---- Clipboard ----

QClipboard& Clipboard() { return *QGuiApplication::clipboard(); }

// Runs Paste and waits for the read to complete.
void PasteAndWait(CalcNumber& n) {
    // The spy has to exist before Paste, or an early finish could be missed. The signal does not
    // come when the clipboard holds no text, so this helper is for text only. A failed ASSERT
    // leaves just the helper, and the calling test goes on.
    QSignalSpy done(&n, &CalcNumber::PasteFinished);
    n.Paste();
    ASSERT_TRUE(done.wait(2000));
}

TEST_F(NumberBoxTest, CopyPlainAndFormatted) {
    CalcNumber& n = Num(2);
    n.TakeRawValue(0xABCDE);
    n.SetFromBase(16);
    // `false` copies the bare digits, `true` the text as displayed: hex in groups of four, decimal
    // with commas in threes. 0xABCDE is 703710.
    n.Copy(false);
    EXPECT_EQ(Clipboard().text(), "ABCDE");
    n.Copy(true);
    EXPECT_EQ(Clipboard().text(), "A BCDE");
    n.SetFromBase(2); // only the display changes; the plain copy follows the radix
    n.Copy(false);
    EXPECT_EQ(Clipboard().text(), "10101011110011011110");
    n.SetFromBase(10);
    n.Copy(true);
    EXPECT_EQ(Clipboard().text(), "703,710");
    n.PasteCore(QStringLiteral("?"));
    n.Copy(true);
    EXPECT_EQ(Clipboard().text(), "invalid");
    n.Copy(false); // not the digits of the value hidden under the message
    EXPECT_EQ(Clipboard().text(), "invalid");
}

// A negative number copies as its 64-bit pattern in radix 2, 8 and 16 and with a minus sign in
// radix 10, so the paste must read a pattern with the top bit set as negative.
TEST_F(NumberBoxTest, CopyThenPasteRestoresTheValueInEveryRadix) {
    for (const int radix : {2, 8, 10, 16}) {
        SCOPED_TRACE(radix);
        Num(0).SetFromBase(radix);
        Num(1).SetFromBase(radix);
        Num(0).TakeRawValue(-123456789);
        Num(0).Copy(false);
        // Clears the target first, so the value found afterwards can only have come from the
        // clipboard.
        Num(1).TakeRawValue(0);
        PasteAndWait(Num(1));
        EXPECT_EQ(Raw(1), -123456789);
        EXPECT_TRUE(Num(1).CanOperated());
    }
}

TEST_F(NumberBoxTest, PasteIsAsynchronousAndRaisesAfterTheRead) {
    CalcNumber& n = Num(2);
    n.SetFromBase(16);
    Clipboard().setText(QStringLiteral("1F"));
    Recorder rec;
    rec.Watch(&n, QStringLiteral("n"));
    QSignalSpy done(&n, &CalcNumber::PasteFinished);
    n.Paste();
    EXPECT_EQ(n.RawValue(), 0); // nothing changes before the read completes
    EXPECT_EQ(rec.Take(), QStringList{});
    ASSERT_TRUE(done.wait(2000));
    EXPECT_EQ(n.RawValue(), 0x1F);
    // No message had to be set or removed, so a successful paste raises this one name and leaves
    // the operator flags alone.
    EXPECT_EQ(rec.Take(), QStringList{"n.NumberString"});
}

TEST_F(NumberBoxTest, PastingTextThatDoesNotParseShowsInvalid) {
    CalcNumber& n = Num(2);
    n.TakeRawValue(55);
    Clipboard().setText(QStringLiteral("12G")); // not decimal
    Recorder rec;
    rec.Watch(&n, QStringLiteral("n"));
    PasteAndWait(n);
    EXPECT_EQ(n.NumberString(), "invalid");
    EXPECT_FALSE(n.CanOperated());
    EXPECT_FALSE(GlobalShortCutKeyViewer::Instance().OpEnabled());
    // Setting a message raises the first three names, as it does for an operator, and the paste
    // raises NumberString once more on its own.
    EXPECT_EQ(rec.Take(), (QStringList{"n.CanOperated", "n.NegEnabled", "n.NumberString", "n.NumberString"}));
    // The next digit starts a new value from that digit.
    n.AppendNumber(4);
    EXPECT_EQ(n.NumberString(), "4");
    EXPECT_TRUE(n.CanOperated());
    EXPECT_TRUE(GlobalShortCutKeyViewer::Instance().OpEnabled());
}

TEST_F(NumberBoxTest, ASuccessfulPasteMakesABoxThatShowsAMessageUsableAgain) {
    CalcNumber& n = Num(2);
    n.PasteCore(QStringLiteral("?"));
    ASSERT_FALSE(n.CanOperated());
    Clipboard().setText(QStringLiteral("-42"));
    Recorder rec;
    rec.Watch(&n, QStringLiteral("n"));
    PasteAndWait(n);
    EXPECT_EQ(n.NumberString(), "-42");
    EXPECT_TRUE(n.CanOperated());
    EXPECT_TRUE(n.NegEnabled());
    EXPECT_TRUE(GlobalShortCutKeyViewer::Instance().OpEnabled());
    // Removing a message raises the same three names as setting one, and the paste again adds its
    // own NumberString.
    EXPECT_EQ(rec.Take(), (QStringList{"n.CanOperated", "n.NegEnabled", "n.NumberString", "n.NumberString"}));
    n.AppendNumber(1); // editable: the digit is appended, not a restart
    EXPECT_EQ(n.NumberString(), "-421");
}

TEST_F(NumberBoxTest, PastingWithoutTextChangesNothing) {
    CalcNumber& n = Num(2);
    n.TakeRawValue(9);
    auto* data = new QMimeData;
    data->setData(QStringLiteral("application/octet-stream"), QByteArray("\x01\x02", 2));
    // The clipboard takes ownership of the data, so the test must not delete it.
    Clipboard().setMimeData(data);
    ASSERT_FALSE(Clipboard().mimeData()->hasText());
    Recorder rec;
    rec.Watch(&n, QStringLiteral("n"));
    QSignalSpy done(&n, &CalcNumber::PasteFinished);
    n.Paste();
    // PasteFinished is expected not to come, so there is nothing to wait for. Running the event
    // loop gives a queued read its chance to do something wrong.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(done.count(), 0);
    EXPECT_EQ(n.RawValue(), 9);
    EXPECT_EQ(rec.Take(), QStringList{});
}

TEST_F(NumberBoxTest, PasteParsesInTheBoxRadixAndWidth) {
    struct Case {
        int bytes;
        bool isSigned;
        int radix;
        const char* text;
        const char* shown; // "invalid" when it does not parse
    };
    // `shown` is the grouped display, so 101 in binary reads 0101, filled up to four digits. The
    // limits are those of the type: 9223372036854775808 is one above the largest Int64, 128 one
    // above Int8, and 1FF needs nine bits.
    const Case cases[] = {
        {8, true, 16, "ff", "FF"},
        {8, true, 2, "101", "0101"},
        {8, true, 8, "777", "777"},
        {8, true, 10, "-9223372036854775808", "-9,223,372,036,854,775,808"},
        {8, true, 10, "9223372036854775808", "invalid"},
        {1, true, 10, "128", "invalid"},
        {1, true, 10, "-128", "-128"},
        {1, false, 16, "1FF", "invalid"},
        {8, true, 10, "", "invalid"},
        {8, true, 10, "1,234,567", "1,234,567"}, // grouped text from the display parses back
        {8, true, 16, "A BCDE", "A BCDE"},
        {8, true, 10, "12x", "invalid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << TypeName(c.bytes, c.isSigned) << " " << c.radix << " '" << c.text << "'");
        // Type and radix are set before the paste because the text is parsed in both.
        SetEntryType(c.bytes, c.isSigned);
        Num(2).SetFromBase(c.radix);
        Clipboard().setText(QString::fromLatin1(c.text));
        PasteAndWait(Num(2));
        EXPECT_EQ(Num(2).NumberString(), QLatin1String(c.shown));
        // Takes away an "invalid" left by this case, so the next one starts from a usable box.
        Num(2).Reset(false);
    }
}

TEST_F(NumberBoxTest, APasteLeavesThePadsAndTheExpressionCurrent) {
    // The expression refers to the box at index 2 by the name nb3 and is typed before the paste,
    // so 42 = 21 * 2 shows that the paste had it worked out again.
    Viewer::ExpressionViewer::Instance().ExpressionChanged(QStringLiteral("nb3*2"));
    Clipboard().setText(QStringLiteral("21"));
    PasteAndWait(Num(2));
    EXPECT_EQ(Viewer::ExpressionViewer::Instance().INT(), "42");
    // Pad 7 holds the lowest bits, with V0 the lowest of them. Bits 0 and 4 of 21 are set and bit
    // 1 is not.
    EXPECT_EQ(BitPad1::Pad(7).MBitViewer()->V0(), 1u); // 21 = 10101b
    EXPECT_EQ(BitPad1::Pad(7).MBitViewer()->V1(), 0u);
    EXPECT_EQ(BitPad1::Pad(7).MBitViewer()->V4(), 1u);
}

} // namespace
} // namespace Tarnix::Testing

namespace Tarnix::Testing {
namespace {

// A message left by an operator says why; the reason goes with the message.
TEST_F(NumberBoxTest, AMessageSaysWhy) {
    struct Case {
        Op op;
        std::int64_t target, operand;
        const char* reason;
    };
    const Case cases[] = {
        {Op::Div, 5, 0, "division by zero in nb3 \u00F7 nb4"},
        {Op::Mod, 5, 0, "remainder by zero in nb3 % nb4"},
        {Op::Shl, 1, 70, "shift count 70 out of range for 64 bits (0 to 63)"},
        {Op::Sar, 1, -1, "shift count -1 out of range for 64 bits (0 to 63)"},
        {Op::Rol, 1, 64, "rotation count 64 out of range for 64 bits (0 to 63)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        ResetToStart();
        Values(0, 0, c.target, c.operand);
        // No Select is needed: after the reset the selected pair has index 2 as its target.
        NumberBox::Operate(c.op);
        ASSERT_TRUE(Num(2).HasMessage());
        // The reason names the boxes counted from 1, and for shifts and rotations gives the count
        // that was refused and the range allowed at the current width.
        EXPECT_EQ(Num(2).MessageReason().toStdString(), c.reason);
        Num(2).Clear(); // the restart takes the message, and its reason, away
        EXPECT_EQ(Num(2).MessageReason(), QString());
    }
    // The last box works on box 2 with itself as the operand.
    ResetToStart();
    Values(0, 0, 9, 0);
    NumberBox::Select(3);
    NumberBox::Operate(Op::Div);
    EXPECT_EQ(Num(2).MessageReason().toStdString(), "division by zero in nb3 \u00F7 nb4");
}

// A digit that is not entered says why, and changes nothing.
TEST_F(NumberBoxTest, ARefusedDigitSaysWhy) {
    CalcNumber& n = Num(2);
    std::vector<QString> said;
    QObject::connect(&n, &CalcNumber::Refused, [&](const QString& r) { said.push_back(r); });
    // One signed byte makes the limits easy to reach: 20 still fits, while 200 is above 127 and
    // the third digit is refused.
    SetEntryType(1, true);
    n.AppendNumber(2);
    n.AppendNumber(0);
    n.AppendNumber(0); // 200 does not fit
    EXPECT_EQ(n.NumberString(), "20");
    n.Clear();
    n.AppendNumber(0); // a leading zero is not entered, but it is no refusal
    n.SetFromBase(8);
    n.AppendNumber(9);
    n.SetFromBase(2);
    // The value is 0 after the Clear, so eight ones fill the 8 bits and only the ninth is refused:
    // nine calls, one reason.
    for (int k = 0; k < 9; ++k)
        n.AppendNumber(1);
    n.SetFromBase(10);
    // 15 stands for the digit F, which radix 10 does not have.
    n.AppendNumber(15);
    const std::vector<QString> expected{"200 does not fit Int8 (-128 to 127)", "9 is not a digit in octal",
                                        "another binary digit does not fit 8 bits",
                                        "F is not a digit in decimal"};
    EXPECT_EQ(said, expected);
    // The entry width is shared by the boxes, so it goes back to signed 64 bits.
    SetEntryType(8, true);
}

// An invalid paste says why.
TEST_F(NumberBoxTest, AnInvalidPasteSaysWhere) {
    CalcNumber& n = Num(2);
    n.SetFromBase(16);
    n.PasteCore(QStringLiteral("12G"));
    EXPECT_EQ(n.NumberString(), "invalid");
    // Positions count from 1: G is the third character.
    EXPECT_EQ(n.MessageReason().toStdString(), "pasted text \"12G\" is not hexadecimal at position 3");
    // An empty text has no position to point at, so it gets a reason of its own.
    n.PasteCore(QString());
    EXPECT_EQ(n.MessageReason().toStdString(), "the clipboard holds no text");
    n.PasteCore(QStringLiteral("1F"));
    EXPECT_FALSE(n.HasMessage());
    EXPECT_EQ(n.MessageReason(), QString());
}

} // namespace
} // namespace Tarnix::Testing
