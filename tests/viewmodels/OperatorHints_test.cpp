// The operator hints: which boxes an operator reads and writes, the texts that say so, and the
// line left by the first use of each operator from the keyboard.
#include "ViewModelTestSupport.h"

#include "viewmodels/OperatorHints.h"

namespace Tarnix::Testing {
namespace {

using Op = NumberBox::BoxOperator;
using Viewer::OperatorHints;

// The hints object is a singleton, so its status, pointed operator and record of used keys outlive
// a single test; the fixture clears them before each one.
class OperatorHintsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetToStart();
        // Reset comes before Watch, so that notifications raised while clearing stay out of the
        // recorded list.
        hints.Reset();
        rec.Watch(&hints, QStringLiteral("hints"));
    }
    OperatorHints& hints = OperatorHints::Instance();
    Recorder rec;
};

// The hints name the same boxes the operators really change: each selection, an addition done.
TEST_F(OperatorHintsTest, TargetAndOperandAreTheBoxesTheOperatorUses) {
    for (int selected = 0; selected < NumberBox::Count; ++selected) {
        SCOPED_TRACE(selected);
        ResetToStart();
        // Each box holds a different power of 16, so a sum shows which two boxes went into it: 256
        // + 4096 = 4352 can only be box 2 plus box 3.
        for (int i = 0; i < NumberBox::Count; ++i)
            Num(i).TakeRawValue(1ULL << (4 * i)); // 1, 16, 256, 4096
        NumberBox::Select(selected);
        // Target and operand are taken before the operator runs, as a prediction that the box
        // contents then have to confirm.
        const int target = OperatorHints::TargetOf(selected);
        const int operand = OperatorHints::OperandOf(selected);
        NumberBox::Operate(Op::Add);
        for (int i = 0; i < NumberBox::Count; ++i) {
            const quint64 before = 1ULL << (4 * i);
            // Only the target may change. With box 2 or box 3 selected it becomes 4352, and the
            // operand keeps its 4096.
            const quint64 expected = i == target ? before + (1ULL << (4 * operand)) : before;
            EXPECT_EQ(static_cast<quint64>(Raw(i)), expected) << "box " << i;
        }
        EXPECT_NE(target, operand);
    }
}

TEST_F(OperatorHintsTest, NoBoxesWithoutASelection) {
    // No selection, the first index past the last box, and one far beyond it.
    for (int selected : {-1, 4, 100}) {
        EXPECT_EQ(OperatorHints::TargetOf(selected), -1);
        EXPECT_EQ(OperatorHints::OperandOf(selected), -1);
        EXPECT_EQ(OperatorHints::Effect(0, selected), QString());
        EXPECT_EQ(OperatorHints::Done(0, selected), QString());
    }
}

TEST_F(OperatorHintsTest, EffectAndDoneNameBothOperands) {
    struct Case {
        int op, selected;
        const char* effect;
        const char* done;
    };
    // The last box has no box after it, so selecting 3 gives the same pair as selecting 2.
    // Operator numbers -1 and 13 give empty texts.
    const Case cases[] = {
        {int(Op::Add), 2, "nb3 = nb3 + nb4", "nb3 + nb4 → nb3"},
        {int(Op::Add), 3, "nb3 = nb3 + nb4", "nb3 + nb4 → nb3"},
        {int(Op::Sub), 0, "nb1 = nb1 − nb2", "nb1 − nb2 → nb1"},
        {int(Op::Div), 1, "nb2 = nb2 ÷ nb3", "nb2 ÷ nb3 → nb2"},
        {int(Op::Xor), 2, "nb3 = nb3 xor nb4", "nb3 xor nb4 → nb3"},
        {int(Op::Ror), 3, "nb3 = nb3 ror nb4", "nb3 ror nb4 → nb3"},
        {-1, 2, "", ""},
        {13, 2, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        EXPECT_EQ(OperatorHints::Effect(c.op, c.selected), QString::fromUtf8(c.effect));
        EXPECT_EQ(OperatorHints::Done(c.op, c.selected), QString::fromUtf8(c.done));
    }
    for (int op = 0; op < OperatorHints::OperatorCount; ++op)
        EXPECT_FALSE(OperatorHints::Symbol(op).isEmpty()) << op;
}

TEST_F(OperatorHintsTest, FirstKeyboardUseOfEachOperatorSaysWhatItDid) {
    // UsedByKey only reports and takes the boxes from the current selection; the start state must
    // therefore have box 2 or box 3 selected for this text.
    hints.UsedByKey(Op::Add);
    EXPECT_EQ(hints.Status(), QStringLiteral("nb3 + nb4 → nb3"));
    EXPECT_TRUE(hints.KeyUsed(int(Op::Add)));
    hints.ClearStatus();
    hints.UsedByKey(Op::Add);
    EXPECT_EQ(hints.Status(), QString()) << "said once per operator";
    NumberBox::Select(0);
    hints.UsedByKey(Op::Mul);
    EXPECT_EQ(hints.Status(), QStringLiteral("nb1 × nb2 → nb1"));
    // The three are the line for Add, its clearing and the line for Mul; the repeated Add raises
    // nothing.
    EXPECT_EQ(rec.Take(), (QStringList{"hints.Status", "hints.Status", "hints.Status"}));
    NumberBox::Select(-1);
    hints.UsedByKey(Op::Sub);
    EXPECT_FALSE(hints.KeyUsed(int(Op::Sub))) << "nothing acted without a selected box";
}

TEST_F(OperatorHintsTest, PointedKeepsTheLastOperatorUntilItIsLeft) {
    hints.SetPointed(int(Op::Add));
    hints.SetPointed(int(Op::Add));
    hints.SetPointed(int(Op::Shl));
    // Leave clears only the operator that is still pointed at, so a late leave from Add cannot
    // wipe out Shl.
    hints.Leave(int(Op::Add)); // the pointer left + after the focus reached shl
    EXPECT_EQ(hints.Pointed(), int(Op::Shl));
    hints.Leave(int(Op::Shl));
    EXPECT_EQ(hints.Pointed(), -1);
    hints.SetPointed(99);
    EXPECT_EQ(hints.Pointed(), -1);
    // Add, Shl and the return to -1 raise one each; the repeated Add, the stale leave and the
    // out-of-range 99 change nothing and stay silent.
    EXPECT_EQ(rec.Take(), (QStringList{"hints.Pointed", "hints.Pointed", "hints.Pointed"}));
}

} // namespace
} // namespace Tarnix::Testing
