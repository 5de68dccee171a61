// Undo and redo of the number boxes: each kind of change is one step, a run of digits in one box is
// one step, a width change brings back the bits it masked off, and an undo raises what a change
// raises, so the bit pads and the expression follow.
#include "ViewModelTestSupport.h"

#include "viewmodels/BoxUndo.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

#include <functional>

namespace Tarnix::Testing {
namespace {

using CalcHelper::CalcNumber;
using Op = NumberBox::BoxOperator;
using Viewer::BoxUndo;
using Viewer::ExpressionViewer;
using Viewer::GlobalShortCutKeyViewer;
using Viewer::NumberTypeViewer;

class BoxUndoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetToStart();
        Undo().Clear();
    }
    void TearDown() override { ResetToStart(); }
    static BoxUndo& Undo() { return BoxUndo::Instance(); }
    // Sets the four raw values; the settings are not steps of the test.
    static void Values(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
        Num(0).TakeRawValue(a);
        Num(1).TakeRawValue(b);
        Num(2).TakeRawValue(c);
        Num(3).TakeRawValue(d);
        Undo().Clear();
    }
    static void Type(int box, std::initializer_list<int> digits) {
        for (int d : digits) Num(box).AppendNumber(d);
    }
};

// Every kind of change, from boxes holding 12, 5, 3, 2 with box 3 selected (unless the setup says
// otherwise): one step, undone to the state before and redone to the state after.
TEST_F(BoxUndoTest, EachKindOfChangeIsOneStepThatUndoAndRedoTakeBackAndForth) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::function<void()> change;
    };
    const auto none = [] {};
    const auto invalidInBox3 = [] { Num(2).PasteCore(QStringLiteral("zz")); };
    const Case cases[] = {
        {"digit", none, [] { Num(2).AppendNumber(7); }},
        {"digit into a box that shows a message", invalidInBox3, [] { Num(2).AppendNumber(4); }},
        {"backspace", none, [] { Num(2).Bksp(); }},
        {"clear", none, [] { Num(2).Clear(); }},
        {"clear of a message", invalidInBox3, [] { Num(2).Clear(); }},
        {"negate", none, [] { Num(2).Negate(); }},
        {"complement", none, [] { Num(2).Not(); }},
        {"maximum", none, [] { Num(2).SetMaxOrMin(true); }},
        {"minimum", none, [] { Num(2).SetMaxOrMin(false); }},
        {"operator", [] { NumberBox::Select(0); }, [] { NumberBox::Operate(Op::Add); }},
        {"operator into box 2", [] { NumberBox::Select(3); }, [] { NumberBox::Operate(Op::Shl); }},
        {"division by zero", [] { Num(3).TakeRawValue(0); }, [] { NumberBox::Operate(Op::Div); }},
        {"paste", none, [] { Num(2).PasteCore(QStringLiteral("99")); }},
        {"paste of invalid text", none, [] { Num(2).PasteCore(QStringLiteral("zz")); }},
        {"dropped value", none, [] { Num(2).TakeRawValue(-1); }},
        {"bit click", none, [] { BitPad1::Pad(7).ButtonV_Click(2); }},
        {"bit click on a message", invalidInBox3, [] { BitPad1::Pad(6).ButtonV_Click(0); }},
        {"byte swap", none, [] { Num(2).SwapBytes(); }},
        {"radix", none, [] { NumberBox::Box(2).RadixChecked(16); }},
        {"restart by a tap", invalidInBox3, [] { NumberBox::Box(2).Tapped(); }},
        {"width", none, [] { NumberTypeViewer::Instance().ChangeSize(); }},
        {"signedness", none, [] { NumberTypeViewer::Instance().ChangeSigned(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetToStart();
        Values(12, 5, 3, 2);
        c.setup();
        Undo().Clear();
        const BoxUndo::Boxes before = BoxUndo::Current();
        c.change();
        const BoxUndo::Boxes after = BoxUndo::Current();
        ASSERT_FALSE(after == before) << "the change changed something";
        EXPECT_EQ(Undo().UndoCount(), 1u);
        Undo().Undo();
        EXPECT_TRUE(BoxUndo::Current() == before);
        EXPECT_EQ(Undo().UndoCount(), 0u);
        EXPECT_EQ(Undo().RedoCount(), 1u);
        Undo().Redo();
        EXPECT_TRUE(BoxUndo::Current() == after);
        EXPECT_EQ(Undo().UndoCount(), 1u);
        EXPECT_EQ(Undo().RedoCount(), 0u);
    }
}

TEST_F(BoxUndoTest, APasteFromTheClipboardIsOneStep) {
    QGuiApplication::clipboard()->setText(QStringLiteral("456"));
    Num(2).AppendNumber(1);
    QSignalSpy finished(&Num(2), &CalcNumber::PasteFinished);
    Num(2).Paste();
    ASSERT_TRUE(finished.wait(2000));
    EXPECT_EQ(Raw(2), 456);
    EXPECT_EQ(Undo().UndoCount(), 2u);
    Undo().Undo();
    EXPECT_EQ(Raw(2), 1);
    Undo().Undo();
    EXPECT_EQ(Raw(2), 0);
}

TEST_F(BoxUndoTest, ARunOfDigitsInOneBoxIsOneStep) {
    Type(2, {1, 2, 3});
    EXPECT_EQ(Undo().UndoCount(), 1u);
    Undo().Undo();
    EXPECT_EQ(Raw(2), 0);
    Undo().Redo();
    EXPECT_EQ(Raw(2), 123);

    // A backspace ends the run, and is a step of its own; the digits after it are the next run.
    Num(2).Bksp();
    Type(2, {4, 5});
    EXPECT_EQ(Undo().UndoCount(), 3u);
    Undo().Undo();
    EXPECT_EQ(Raw(2), 12);
    Undo().Undo();
    EXPECT_EQ(Raw(2), 123);

    // Digits typed after an undo are a new run; the undone steps are gone.
    Type(2, {6, 7});
    EXPECT_EQ(Raw(2), 12367);
    EXPECT_FALSE(Undo().CanRedo());
    EXPECT_EQ(Undo().UndoCount(), 2u);

    // A refused digit (leading zero, or one that does not fit) leaves the run as it is.
    ResetToStart();
    Undo().Clear();
    Type(2, {0, 0, 4});
    SetEntryType(1, true);
    Undo().Clear();
    Type(2, {2, 9, 9}); // 42, then 429 is outside 8 bits, twice
    EXPECT_EQ(Raw(2), 42);
    EXPECT_EQ(Undo().UndoCount(), 1u);
    Undo().Undo();
    EXPECT_EQ(Raw(2), 4);
}

TEST_F(BoxUndoTest, DigitsInAnotherBoxOrAfterTheSelectionMovedAreANewStep) {
    Type(2, {1, 2});
    NumberBox::Select(0);
    Type(0, {3});
    NumberBox::Select(2);
    Type(2, {4, 5});
    // Away and back again without a keystroke between: the next digit starts anew all the same.
    NumberBox::Select(1);
    NumberBox::Select(2);
    Type(2, {6});
    EXPECT_EQ(Undo().UndoCount(), 4u);
    Undo().Undo();
    EXPECT_EQ(Raw(2), 1245);
    Undo().Undo();
    EXPECT_EQ(Raw(2), 12);
    EXPECT_EQ(Raw(0), 3);
    Undo().Undo();
    EXPECT_EQ(Raw(0), 0);
    Undo().Undo();
    EXPECT_EQ(Raw(2), 0);
}

// F6 four times masks every box down to its low byte; four undos bring each width back with the
// bits it masked off, including a message that the width change replaced by 0.
TEST_F(BoxUndoTest, AWidthChangeThatMasksEveryBoxIsUndoneWithTheMaskedBits) {
    Values(0x123456789ABCDEF0, -2, 0x0102030405060708, 0);
    NumberBox::Box(1).RadixChecked(16);
    Num(3).PasteCore(QStringLiteral("zz"));
    NumberBox::Select(2);
    Undo().Clear();
    const BoxUndo::Boxes start = BoxUndo::Current();
    NumberTypeViewer& types = NumberTypeViewer::Instance();
    for (int i = 0; i < 4; ++i) types.ChangeSize();
    ASSERT_EQ(types.Size(), "64");
    EXPECT_EQ(Raw(0), 0xF0);
    EXPECT_EQ(Raw(1), 0xFE);
    EXPECT_EQ(Raw(2), 0x08);
    EXPECT_EQ(Num(3).NumberString(), "0");
    const BoxUndo::Boxes masked = BoxUndo::Current();
    ASSERT_EQ(Undo().UndoCount(), 4u);

    struct Back {
        const char* size;
        int bytes;
        std::int64_t box0, box1, box2;
        bool flags[3]; // Int64Enabeld, Int32Enabeld, Int16Enabeld
    };
    const Back steps[] = {
        {"8", 1, 0xF0, 0xFE, 0x08, {false, false, false}},
        {"16", 2, 0xDEF0, 0xFFFE, 0x0708, {false, false, true}},
        {"32", 4, 0x9ABCDEF0, 0xFFFFFFFE, 0x05060708, {false, true, true}},
        {"64", 8, 0x123456789ABCDEF0, -2, 0x0102030405060708, {true, true, true}},
    };
    for (const Back& b : steps) {
        SCOPED_TRACE(b.size);
        Undo().Undo();
        EXPECT_EQ(types.Size(), b.size);
        EXPECT_EQ(CalcNumber::NumSize(), b.bytes);
        EXPECT_EQ(Raw(0), b.box0);
        EXPECT_EQ(Raw(1), b.box1);
        EXPECT_EQ(Raw(2), b.box2);
        EXPECT_EQ(types.Int64Enabeld(), b.flags[0]);
        EXPECT_EQ(types.Int32Enabeld(), b.flags[1]);
        EXPECT_EQ(types.Int16Enabeld(), b.flags[2]);
    }
    EXPECT_TRUE(BoxUndo::Current() == start);
    EXPECT_EQ(Num(1).NumberString(), "FFFF FFFF FFFF FFFE");
    EXPECT_EQ(Num(3).NumberString(), "invalid");
    EXPECT_FALSE(Num(3).CanOperated());
    // The pads show the restored box at the restored width.
    EXPECT_EQ(BitPad1::Pad(0).MBitViewer()->V(0), 1u); // bit 56 of 0x0102...
    EXPECT_EQ(BitPad1::Pad(7).MBitViewer()->V(3), 1u); // bit 3 of ...08

    for (int i = 0; i < 4; ++i) Undo().Redo();
    EXPECT_TRUE(BoxUndo::Current() == masked);
    EXPECT_EQ(types.Size(), "64");
}

TEST_F(BoxUndoTest, ASignChangeIsUndoneWithTheMessageItReplaced) {
    Num(3).PasteCore(QStringLiteral("zz"));
    Undo().Clear();
    NumberTypeViewer& types = NumberTypeViewer::Instance();
    types.ChangeSigned();
    EXPECT_EQ(Num(3).NumberString(), "0");
    EXPECT_FALSE(Num(0).NegEnabled());
    Undo().Undo();
    EXPECT_EQ(types.Signed(), "INT");
    EXPECT_TRUE(CalcNumber::Signed());
    EXPECT_TRUE(Num(0).NegEnabled());
    EXPECT_EQ(Num(3).NumberString(), "invalid");
    Undo().Redo();
    EXPECT_EQ(types.Signed(), "UINT");
    EXPECT_FALSE(Num(2).NegEnabled());
}

// An undo raises what the change raised: the box's text through the hub, so the pads and the
// expression over the boxes follow.
TEST_F(BoxUndoTest, AnUndoRaisesTheBoxThenThePadsThenTheResults) {
    ExpressionViewer& exp = ExpressionViewer::Instance();
    exp.ExpressionChanged(QStringLiteral("nb3 + nb4"));
    Recorder rec;
    for (int i = 0; i < NumberBox::Count; ++i) rec.Watch(&Num(i), QStringLiteral("n%1").arg(i));
    rec.Watch(BitPad1::Pad(7).MBitViewer(), QStringLiteral("byte0"));
    rec.Watch(&exp, QStringLiteral("exp"));
    rec.Watch(&Undo(), QStringLiteral("undo"));

    Num(2).AppendNumber(5);
    const QStringList digit = QStringList{"n2.NumberString", "byte0.V0", "byte0.V2"} + kResultNames;
    EXPECT_EQ(rec.Take(), digit + QStringList{"undo.CanUndo"});
    Undo().Undo();
    EXPECT_EQ(exp.INT(), "0");
    EXPECT_EQ(rec.Take(), (digit + QStringList{"undo.CanUndo", "undo.CanRedo"}));
    Undo().Redo();
    EXPECT_EQ(exp.INT(), "5");
    EXPECT_EQ(BitPad1::Pad(7).MBitViewer()->V(2), 1u);
    EXPECT_EQ(rec.Take(), (digit + QStringList{"undo.CanUndo", "undo.CanRedo"}));

    // An operation into a box that is not the shown one: its text and the results, not the pads.
    NumberBox::Select(3);
    Num(3).TakeRawValue(1);
    NumberBox::Operate(Op::Add); // box 3 = 5 + 1
    ASSERT_EQ(exp.INT(), "7");
    rec.Take();
    Undo().Undo();
    EXPECT_EQ(Raw(2), 5);
    EXPECT_EQ(exp.INT(), "6");
    EXPECT_EQ(rec.Take(), (QStringList{"n2.NumberString"} + kResultNames + QStringList{"undo.CanRedo"}));
}

// A message comes and goes with the box's usability and the operators' state, as after any change.
TEST_F(BoxUndoTest, UndoingAMessageRestoresTheUsabilityAndTheOperators) {
    Values(0, 0, 7, 0);
    NumberBox::Select(2);
    GlobalShortCutKeyViewer& keys = GlobalShortCutKeyViewer::Instance();
    NumberBox::Operate(Op::Div);
    ASSERT_EQ(Num(2).NumberString(), "undefined");
    ASSERT_FALSE(keys.OpEnabled());
    Recorder rec;
    rec.Watch(&Num(2), QStringLiteral("n2"));
    rec.Watch(&keys, QStringLiteral("keys"));

    Undo().Undo();
    EXPECT_EQ(Num(2).NumberString(), "7");
    EXPECT_TRUE(Num(2).CanOperated());
    EXPECT_TRUE(Num(2).NegEnabled());
    EXPECT_TRUE(keys.OpEnabled());
    const QStringList names = rec.Take();
    ASSERT_GE(names.size(), 4);
    EXPECT_EQ(names.mid(0, 4),
              (QStringList{"n2.CanOperated", "n2.NegEnabled", "n2.NumberString", "keys.OpEnabled"}));

    Undo().Redo();
    EXPECT_EQ(Num(2).NumberString(), "undefined");
    EXPECT_FALSE(Num(2).CanOperated());
    EXPECT_FALSE(keys.OpEnabled());
}

TEST_F(BoxUndoTest, AWidthUndoRaisesTheTypeBeforeTheBoxes) {
    Values(0, 0, 0x100000001, 0);
    NumberTypeViewer& types = NumberTypeViewer::Instance();
    types.ChangeSize();
    ASSERT_EQ(Raw(2), 1);
    Recorder rec;
    rec.Watch(&types, QStringLiteral("types"));
    rec.Watch(&Num(2), QStringLiteral("n2"));
    Undo().Undo();
    EXPECT_EQ(Raw(2), 0x100000001);
    // The type as a step of the cycle raises it (the re-masking included), then the box its value.
    EXPECT_EQ(rec.Take(),
              (QStringList{"types.Size", "types.Int64Enabeld", "n2.NumberString", "n2.NumberString"}));
}

TEST_F(BoxUndoTest, TheRadixComesBackWithTheDigitKeysOfTheSelectedBox) {
    GlobalShortCutKeyViewer& keys = GlobalShortCutKeyViewer::Instance();
    NumberBox::Box(2).RadixChecked(16);
    ASSERT_TRUE(keys.HexEnabled());
    Undo().Undo();
    EXPECT_EQ(Num(2).FromBase(), 10);
    EXPECT_FALSE(keys.HexEnabled());
    EXPECT_TRUE(keys.DecEnabled());
    Undo().Redo();
    EXPECT_EQ(Num(2).FromBase(), 16);
    EXPECT_TRUE(keys.HexEnabled());
}

TEST_F(BoxUndoTest, WhatChangesNothingIsNoStep) {
    Recorder rec;
    rec.Watch(&Undo(), QStringLiteral("undo"));
    Num(2).AppendNumber(0); // a leading zero
    Num(2).Clear();         // of 0
    Num(2).SetFromBase(10);
    NumberBox::Box(2).Tapped(); // a usable box does not restart
    Num(2).SetMaxOrMin(true);
    Num(2).SetMaxOrMin(true); // the maximum again
    Num(3).PasteCore(QStringLiteral("zz"));
    NumberBox::Select(2);
    NumberBox::Operate(Op::Add); // refused: the partner shows a message
    EXPECT_EQ(Undo().UndoCount(), 2u);
    EXPECT_EQ(rec.Take(), QStringList{"undo.CanUndo"});
    Undo().Undo();
    Undo().Undo();
    Undo().Undo(); // nothing left
    EXPECT_FALSE(Undo().CanUndo());
    EXPECT_EQ(Raw(2), 0);
    EXPECT_EQ(rec.Take(), (QStringList{"undo.CanRedo", "undo.CanUndo"}));
}

TEST_F(BoxUndoTest, AtMostTheCapacityOfStepsIsKept) {
    const int extra = 5;
    for (int i = 1; i <= static_cast<int>(BoxUndo::Capacity) + extra; ++i) Num(1).TakeRawValue(i);
    EXPECT_EQ(Undo().UndoCount(), BoxUndo::Capacity);
    while (Undo().CanUndo()) Undo().Undo();
    EXPECT_EQ(Raw(1), extra);
    EXPECT_EQ(Undo().RedoCount(), BoxUndo::Capacity);
}

} // namespace
} // namespace Tarnix::Testing
