// The carry, overflow and shifted-out flags that an operator between boxes leaves beside its result,
// and the entries that take them away.
#include "ViewModelTestSupport.h"

#include "viewmodels/BitPad1.h"

namespace Tarnix::Testing {
namespace {

using Op = NumberBox::BoxOperator;
using Viewer::NumberTypeViewer;

// Each test starts from the state ResetToStart leaves: 64 bits, signed, box 3 selected with box 4
// as its partner. Operate loads both boxes and runs one operator; BoxesWithFlags then scans all
// the boxes, so a flag left on a wrong box shows up as well as a missing one.
class BoxFlagsTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetToStart(); }
    // Steps through the cycle 64, 32, 16, 8 and back to 64 until the size matches. A string that
    // names none of these would loop forever.
    static void Width(const char* bits) {
        while (NumberTypeViewer::Instance().Size() != QLatin1String(bits))
            NumberTypeViewer::Instance().ChangeSize();
    }
    // Box 3 (the selected one) and its partner box 4.
    static void Operate(Op op, std::int64_t target, std::int64_t operand) {
        // Both values go in before the operator runs, since taking a value is itself an entry and
        // clears earlier flags.
        Num(2).TakeRawValue(target);
        Num(3).TakeRawValue(operand);
        NumberBox::Operate(op);
    }
    static std::vector<int> BoxesWithFlags() {
        std::vector<int> r;
        for (int i = 0; i < NumberBox::Count; ++i)
            if (NumberBox::Box(i).HasFlags()) r.push_back(i);
        return r;
    }
};

TEST_F(BoxFlagsTest, AnOperatorLeavesItsFlagsOnTheResultBox) {
    struct Case {
        const char* width;
        Op op;
        std::int64_t a, b;
        std::int64_t result;
        bool carry, overflow;
        int out;
    };
    // An out of -1 means that no bit was shifted out. At 8 bits 0x7F + 1 gives 0x80: nothing
    // leaves bit 7, but the sign flips, so only overflow is set. 0xFF + 1 is -1 + 1 when signed,
    // so it only carries.
    const Case cases[] = {
        {"8", Op::Add, 0xFF, 1, 0, true, false, -1},
        {"8", Op::Add, 0x7F, 1, 0x80, false, true, -1},
        {"16", Op::Sub, 0, 1, 0xFFFF, true, false, -1},
        {"32", Op::Mul, 0x10000, 0x10000, 0, true, true, -1},
        {"64", Op::Div, std::numeric_limits<std::int64_t>::min(), -1,
         std::numeric_limits<std::int64_t>::min(), false, true, -1},
        {"8", Op::Shl, 0x81, 1, 0x02, true, true, 1},
        {"8", Op::Shr, 0x81, 1, 0x40, false, false, 1},
        {"8", Op::Rol, 0x81, 1, 0x03, false, false, 1},
        {"8", Op::Ror, 0x81, 1, 0xC0, false, false, 1},
        {"64", Op::Xor, -1, 1, -2, false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " bits, operator " << static_cast<int>(c.op));
        Width(c.width);
        // Created after the width change, so that signal is not counted. Operate may still raise
        // one for clearing the previous case's flags, hence at least one below rather than exactly
        // one.
        QSignalSpy spy(&NumberBox::Box(2), &NumberBox::FlagsChanged);
        Operate(c.op, c.a, c.b);
        EXPECT_EQ(Raw(2), c.result);
        // HasFlags holds even for Xor, whose carry and overflow are false and whose out is -1: it
        // tells that an operator result stands here, not that a flag is set.
        EXPECT_EQ(BoxesWithFlags(), std::vector<int>{2});
        EXPECT_EQ(NumberBox::Box(2).Carry(), c.carry);
        EXPECT_EQ(NumberBox::Box(2).Overflow(), c.overflow);
        EXPECT_EQ(NumberBox::Box(2).ShiftedOut(), c.out);
        EXPECT_GE(spy.count(), 1);
    }
}

TEST_F(BoxFlagsTest, TheNextEntryClearsThemAndARadixChangeDoesNot) {
    const std::function<void()> entries[] = {
        [] { Num(3).AppendNumber(1); },
        [] { Num(0).AppendNumber(1); }, // any box: the flags describe the boxes as the operation left them
        [] { Num(2).Bksp(); },
        [] { Num(2).Clear(); },
        [] { Num(3).Negate(); },
        [] { BitPad1::Pad(7).ButtonV_Click(0); },
        [] { NumberTypeViewer::Instance().ChangeSigned(); },
        [] { NumberTypeViewer::Instance().ChangeSize(); },
    };
    int index = 0;
    for (const auto& entry : entries) {
        SCOPED_TRACE(testing::Message() << "entry " << index++);
        // Needed for each entry, because the last two change the signedness and the width.
        ResetToStart();
        Operate(Op::Add, std::numeric_limits<std::int64_t>::max(), 3);
        ASSERT_TRUE(NumberBox::Box(2).Overflow());
        Num(2).SetFromBase(16);
        Num(3).SetFromBase(2);
        EXPECT_TRUE(NumberBox::Box(2).HasFlags());
        // Watching starts after the radix changes, so the single signal expected below belongs to
        // the entry alone.
        QSignalSpy spy(&NumberBox::Box(2), &NumberBox::FlagsChanged);
        entry();
        EXPECT_FALSE(NumberBox::Box(2).HasFlags());
        EXPECT_FALSE(NumberBox::Box(2).Overflow());
        EXPECT_EQ(spy.count(), 1);
    }
}

TEST_F(BoxFlagsTest, AnUndefinedResultHasNoFlags) {
    Width("8");
    Operate(Op::Add, 0xFF, 1);
    ASSERT_TRUE(NumberBox::Box(2).Carry());
    Operate(Op::Div, 5, 0x100); // zero at the width
    EXPECT_TRUE(Num(2).HasMessage());
    EXPECT_EQ(BoxesWithFlags(), std::vector<int>{});
    // Removes the message and returns to 64 bits, so the width has to be set again.
    ResetToStart();
    Width("8");
    // The count equals the width; at 8 bits that already makes the result undefined.
    Operate(Op::Shl, 1, 8);
    EXPECT_TRUE(Num(2).HasMessage());
    EXPECT_EQ(BoxesWithFlags(), std::vector<int>{});
}

TEST_F(BoxFlagsTest, FlagsMoveToTheBoxOfTheNextResult) {
    Operate(Op::Add, std::numeric_limits<std::int64_t>::max(), 1);
    ASSERT_EQ(BoxesWithFlags(), std::vector<int>{2});
    QSignalSpy old(&NumberBox::Box(2), &NumberBox::FlagsChanged);
    NumberBox::Select(0);
    EXPECT_EQ(BoxesWithFlags(), std::vector<int>{2}); // a selection is no entry
    // The first value clears box 3's flags although it goes into box 1, which gives the first of
    // the two signals counted at the end.
    Num(0).TakeRawValue(-1);
    Num(1).TakeRawValue(-1);
    ASSERT_EQ(BoxesWithFlags(), std::vector<int>{});
    NumberBox::Operate(Op::Sub);
    // -1 minus -1 is 0 without a borrow, yet box 1 is now the one with flags.
    EXPECT_EQ(BoxesWithFlags(), std::vector<int>{0});
    EXPECT_FALSE(NumberBox::Box(0).Carry());
    // The last box's operator lands in box 3.
    NumberBox::Select(3);
    Num(3).TakeRawValue(1);
    Num(2).TakeRawValue(-1);
    // All 64 bits set plus 1 wraps to 0 and carries.
    NumberBox::Operate(Op::Add);
    EXPECT_EQ(BoxesWithFlags(), std::vector<int>{2});
    EXPECT_TRUE(NumberBox::Box(2).Carry());
    EXPECT_EQ(old.count(), 2); // gone with the entry, back with the last result
}

} // namespace
} // namespace Tarnix::Testing
