// What drags carry and what drops do, below the markup: the modifier rule (including held mouse
// buttons, which a GUI test cannot press together), the move within the list for every pair of
// boxes against a direct reordering, acceptance by target and key, and the texts drops write.
#include "DragDrop.h"

#include "expression/ExpNumber.h"
#include "viewmodels/BoxUndo.h"
#include "viewmodels/CalcNumber.h"
#include "viewmodels/ExpressionViewer.h"
#include "viewmodels/GlobalShortCutKeyViewer.h"
#include "viewmodels/NumberBox.h"
#include "viewmodels/VarItem.h"
#include "viewmodels/VarViewer.h"

#include <QObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace Tarnix {
namespace {

using CalcHelper::ExpNumber;
using CalcHelper::UnionNumber;
using Mode = DragDrop::DropMode;

std::array<qint64, 4> Values()
{
    std::array<qint64, 4> v{};
    for (int i = 0; i < 4; ++i) v[i] = NumberBox::Box(i).Number()->RawValue();
    return v;
}

void SetValues(const std::array<qint64, 4>& v)
{
    for (int i = 0; i < 4; ++i) {
        NumberBox::Box(i).Number()->Reset(false);
        NumberBox::Box(i).Number()->TakeRawValue(v[i]);
    }
}

const QStringList BoxKeys{DragDrop::NumberBoxKey()};

TEST(DragDropMode, ExactlyShiftCopiesExactlyControlMovesAnythingElseSwaps)
{
    struct Row {
        Qt::KeyboardModifiers mods;
        Qt::MouseButtons buttons;
        Mode expected;
    };
    const std::vector<Row> rows = {
        {Qt::NoModifier, Qt::NoButton, Mode::Swap},
        {Qt::ShiftModifier, Qt::NoButton, Mode::Copy},
        {Qt::ControlModifier, Qt::NoButton, Mode::Move},
        {Qt::ShiftModifier | Qt::KeypadModifier, Qt::NoButton, Mode::Copy},
        {Qt::ShiftModifier | Qt::ControlModifier, Qt::NoButton, Mode::Swap},
        {Qt::ShiftModifier | Qt::AltModifier, Qt::NoButton, Mode::Swap},
        {Qt::ControlModifier | Qt::MetaModifier, Qt::NoButton, Mode::Swap},
        {Qt::AltModifier, Qt::NoButton, Mode::Swap},
        // A mouse button still held at the drop is part of the set.
        {Qt::ShiftModifier, Qt::RightButton, Mode::Swap},
        {Qt::ControlModifier, Qt::MiddleButton, Mode::Swap},
        {Qt::NoModifier, Qt::RightButton, Mode::Swap},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(DragDrop::ModeFor(r.mods, r.buttons), r.expected)
            << "modifiers " << r.mods.toInt() << " buttons " << r.buttons.toInt();
    }
}

// Whatever one drop writes into the boxes, one undo takes back and one redo does again.
TEST(DragDropUndo, EachDropIsOneStep)
{
    DragDrop& dd = DragDrop::Instance();
    Viewer::BoxUndo& undo = Viewer::BoxUndo::Instance();
    struct Row {
        const char* name;
        int from, to;
        Qt::KeyboardModifiers mods;
        std::array<qint64, 4> expected;
    };
    const std::vector<Row> rows = {
        {"swap", 0, 3, Qt::NoModifier, {4, 2, 3, 1}},
        {"copy", 1, 2, Qt::ShiftModifier, {1, 2, 2, 4}},
        {"move through every box", 3, 0, Qt::ControlModifier, {4, 1, 2, 3}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        SetValues({1, 2, 3, 4});
        undo.Clear();
        ASSERT_TRUE(
            dd.NumberBoxDrop(NumberBox::Box(r.to), &NumberBox::Box(r.from), BoxKeys, r.mods, Qt::NoButton));
        EXPECT_EQ(Values(), r.expected);
        EXPECT_EQ(undo.UndoCount(), 1u);
        undo.Undo();
        EXPECT_EQ(Values(), (std::array<qint64, 4>{1, 2, 3, 4}));
        undo.Redo();
        EXPECT_EQ(Values(), r.expected);
    }
    // The dropped expression result, onto a box that showed a message.
    SetValues({1, 2, 3, 4});
    NumberBox::Box(1).Number()->PasteCore(QStringLiteral("zz"));
    undo.Clear();
    Viewer::ExpressionViewer::Instance().ExpressionChanged(QStringLiteral("77"));
    ASSERT_FALSE(dd.ExpResultDragStarting().isEmpty());
    ASSERT_TRUE(dd.NumberBoxDrop(NumberBox::Box(1), dd.ExpResultSource(), {DragDrop::ExpResultKey()},
                                 Qt::NoModifier, Qt::NoButton));
    EXPECT_EQ(NumberBox::Box(1).Number()->RawValue(), 77);
    EXPECT_EQ(undo.UndoCount(), 1u);
    undo.Undo();
    EXPECT_EQ(NumberBox::Box(1).Number()->NumberString(), "invalid");
    Viewer::ExpressionViewer::Instance().ExpressionChanged(QString());
}

TEST(DragDropMove, EveryPairOfBoxesMatchesTakingTheValueOutAndInsertingIt)
{
    DragDrop& dd = DragDrop::Instance();
    const std::array<qint64, 4> start{10, 20, 30, 40};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            SetValues(start);
            dd.NumberBoxDrop(NumberBox::Box(j), &NumberBox::Box(i), BoxKeys, Qt::ControlModifier, Qt::NoButton);
            std::vector<qint64> expected(start.begin(), start.end());
            const qint64 moved = expected[i];
            expected.erase(expected.begin() + i);
            expected.insert(expected.begin() + j, moved);
            const std::array<qint64, 4> got = Values();
            EXPECT_EQ(std::vector<qint64>(got.begin(), got.end()), expected) << "box " << i << " onto box " << j;
        }
    }
}

TEST(DragDropDrop, CopyAndSwapTouchOnlyTheTwoBoxes)
{
    DragDrop& dd = DragDrop::Instance();
    SetValues({1, 2, 3, 4});
    EXPECT_TRUE(dd.NumberBoxDrop(NumberBox::Box(2), &NumberBox::Box(0), BoxKeys, Qt::ShiftModifier, Qt::NoButton));
    EXPECT_EQ(Values(), (std::array<qint64, 4>{1, 2, 1, 4}));
    SetValues({1, 2, 3, 4});
    EXPECT_TRUE(dd.NumberBoxDrop(NumberBox::Box(3), &NumberBox::Box(1), BoxKeys, Qt::NoModifier, Qt::NoButton));
    EXPECT_EQ(Values(), (std::array<qint64, 4>{1, 4, 3, 2}));
    // Onto itself nothing changes, in any mode.
    for (auto mods : {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier}) {
        EXPECT_FALSE(dd.NumberBoxDrop(NumberBox::Box(1), &NumberBox::Box(1), BoxKeys, mods, Qt::NoButton));
        EXPECT_EQ(Values(), (std::array<qint64, 4>{1, 4, 3, 2}));
    }
}

// Every way a box receives a value makes it usable, as a successful paste does: a box that showed
// a message (a bad paste) and shows a value after a drop takes the next digit as a digit, can be
// negated and complemented, and lets the operators run. A box that shows a message takes part in a
// drop as 0, so that no value hidden under a message comes to light; a box the drop does not reach
// keeps its message. Every drop of a box onto a box in each mode, and of the result and of a
// variable onto each box, with each box in turn showing the message.
TEST(DragDropDrop, EveryBoxThatReceivesAValueIsUsable)
{
    DragDrop& dd = DragDrop::Instance();
    Viewer::GlobalShortCutKeyViewer& keys = Viewer::GlobalShortCutKeyViewer::Instance();
    Viewer::ExpressionViewer::Instance().SetResult(ExpNumber(UnionNumber(std::int64_t{50})));
    const QStringList resultKeys = dd.ExpResultDragStarting();
    VarItem var(QStringLiteral("v"), ExpNumber(UnionNumber(std::int64_t{60})));
    const QStringList varKeys = dd.VarValueDragStarting(&var);
    constexpr qint64 kHidden = 77; // the value under the message

    struct Drop {
        QObject* source;
        QStringList keys;
        int from; // -1: not a box
        int to;
        Qt::KeyboardModifiers mods;
    };
    std::vector<Drop> drops;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (i == j) continue;
            for (auto mods : {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier})
                drops.push_back({&NumberBox::Box(i), BoxKeys, i, j, mods});
        }
        drops.push_back({dd.ExpResultSource(), resultKeys, -1, i, Qt::NoModifier});
        drops.push_back({dd.VarValueSource(), varKeys, -1, i, Qt::ControlModifier});
    }
    for (const Drop& d : drops) {
        for (int m = 0; m < 4; ++m) {
            SCOPED_TRACE(testing::Message() << "box " << m << " shows a message; drop from " << d.from << " onto "
                                            << d.to << " modifiers " << d.mods.toInt());
            SetValues({1, 2, 3, 4});
            CalcHelper::CalcNumber& shown = *NumberBox::Box(m).Number();
            shown.TakeRawValue(kHidden);
            shown.PasteCore(QStringLiteral("?"));
            ASSERT_FALSE(shown.CanOperated());
            NumberBox::Select(m);
            ASSERT_FALSE(keys.OpEnabled());
            QSignalSpy usable(&shown, &CalcHelper::CalcNumber::CanOperatedChanged);

            // The model: the boxes the drop reaches, and the values they then hold.
            std::vector<qint64> expected{1, 2, 3, 4};
            std::array<bool, 4> reached{};
            reached[d.to] = true;
            if (d.from < 0) {
                expected[d.to] = d.source == dd.ExpResultSource() ? 50 : 60;
            } else {
                const Mode mode = DragDrop::ModeFor(d.mods, Qt::NoButton);
                const int lo = std::min(d.from, d.to);
                const int hi = std::max(d.from, d.to);
                for (int k = lo; k <= hi; ++k) reached[k] = reached[k] || mode == Mode::Move || k == d.from;
                if (reached[m]) expected[m] = 0;
                if (mode == Mode::Copy) {
                    expected[d.to] = expected[d.from];
                } else if (mode == Mode::Swap) {
                    std::swap(expected[d.from], expected[d.to]);
                } else {
                    const qint64 moved = expected[d.from];
                    expected.erase(expected.begin() + d.from);
                    expected.insert(expected.begin() + d.to, moved);
                }
            }

            ASSERT_TRUE(dd.NumberBoxDrop(NumberBox::Box(d.to), d.source, d.keys, d.mods, Qt::NoButton));
            for (int k = 0; k < 4; ++k) {
                const CalcHelper::CalcNumber& n = *NumberBox::Box(k).Number();
                SCOPED_TRACE(testing::Message() << "box " << k);
                if (k == m && !reached[k]) {
                    EXPECT_EQ(n.NumberString(), QStringLiteral("invalid"));
                    EXPECT_FALSE(n.CanOperated());
                    continue;
                }
                EXPECT_FALSE(n.HasMessage());
                EXPECT_EQ(n.RawValue(), expected[k]);
                EXPECT_TRUE(n.CanOperated());
                EXPECT_TRUE(n.NegEnabled());
            }
            if (reached[m]) EXPECT_EQ(usable.count(), 1);
            EXPECT_EQ(keys.OpEnabled(), !shown.HasMessage() && !NumberBox::Box(m).Partner().Number()->HasMessage());
            // The next digit is appended to what the box shows.
            for (int k = 0; k < 4; ++k) {
                if (!reached[k]) continue;
                CalcHelper::CalcNumber& n = *NumberBox::Box(k).Number();
                const qint64 before = n.RawValue();
                n.AppendNumber(5);
                EXPECT_EQ(n.RawValue(), before * 10 + 5) << "box " << k;
            }
        }
    }
    NumberBox::Select(2);
    SetValues({0, 0, 0, 0});
}

TEST(DragDropAccept, EachTargetTakesItsKeysFromTheirOwnSources)
{
    DragDrop& dd = DragDrop::Instance();
    QObject stranger;
    NumberBox* box = &NumberBox::Box(0);

    Viewer::ExpressionViewer::Instance().SetResult(ExpNumber(UnionNumber(std::int64_t{5})));
    ASSERT_EQ(dd.ExpResultDragStarting(), QStringList{DragDrop::ExpResultKey()});
    QObject* result = dd.ExpResultSource();
    VarItem var(QStringLiteral("v"), ExpNumber(UnionNumber(std::int64_t{7})));
    ASSERT_EQ(dd.VarValueDragStarting(&var), QStringList{DragDrop::VariableKey()});
    QObject* variable = dd.VarValueSource();

    struct Row {
        QObject* source;
        QStringList keys;
        bool box, expression, variables;
    };
    const std::vector<Row> rows = {
        {box, {DragDrop::NumberBoxKey()}, true, true, true},
        {result, {DragDrop::ExpResultKey()}, true, false, false},
        {variable, {DragDrop::VariableKey()}, true, false, false},
        // A key without its own source, or a source under another key, is not the program's drag.
        {nullptr, {DragDrop::NumberBoxKey()}, false, false, false},
        {&stranger, {DragDrop::NumberBoxKey()}, false, false, false},
        {box, {DragDrop::ExpResultKey()}, false, false, false},
        {result, {DragDrop::VariableKey()}, false, false, false},
        {box, {QStringLiteral("text/plain")}, false, false, false},
        {nullptr, {}, false, false, false},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        EXPECT_EQ(dd.Accepts(DragDrop::NumberBoxTarget, r.source, r.keys), r.box) << "row " << i;
        EXPECT_EQ(dd.Accepts(DragDrop::ExpressionTarget, r.source, r.keys), r.expression) << "row " << i;
        EXPECT_EQ(dd.Accepts(DragDrop::VariableTarget, r.source, r.keys), r.variables) << "row " << i;
        EXPECT_EQ(dd.IsOwnDrag(r.source, r.keys), r.box) << "row " << i;
    }
}

TEST(DragDropDrop, ResultAndVariableDropsTakeTheValueOfWhenTheDragStarted)
{
    DragDrop& dd = DragDrop::Instance();
    SetValues({1, 2, 3, 4});
    Viewer::ExpressionViewer::Instance().SetResult(ExpNumber(UnionNumber(std::int64_t{0x1234})));
    const QStringList keys = dd.ExpResultDragStarting();
    // A result shown later does not change what is being dragged.
    Viewer::ExpressionViewer::Instance().SetResult(ExpNumber(UnionNumber(std::int64_t{9})));
    EXPECT_TRUE(dd.NumberBoxDrop(NumberBox::Box(0), dd.ExpResultSource(), keys, Qt::ShiftModifier, Qt::NoButton));
    EXPECT_EQ(Values(), (std::array<qint64, 4>{0x1234, 2, 3, 4}));

    // A result with a message offers no key: dropping it changes nothing.
    Viewer::ExpressionViewer::Instance().SetResult(ExpNumber(CalcHelper::Messages::Undefined));
    const QStringList none = dd.ExpResultDragStarting();
    EXPECT_TRUE(none.isEmpty());
    EXPECT_FALSE(dd.NumberBoxDrop(NumberBox::Box(1), dd.ExpResultSource(), none, Qt::NoModifier, Qt::NoButton));
    EXPECT_EQ(Values(), (std::array<qint64, 4>{0x1234, 2, 3, 4}));

    VarItem var(QStringLiteral("v"), ExpNumber(UnionNumber(std::int64_t{-1})));
    const QStringList varKeys = dd.VarValueDragStarting(&var);
    EXPECT_TRUE(dd.NumberBoxDrop(NumberBox::Box(3), dd.VarValueSource(), varKeys, Qt::ControlModifier, Qt::NoButton));
    EXPECT_EQ(Values(), (std::array<qint64, 4>{0x1234, 2, 3, -1}));
}

// An integer result of a narrower expression type reaches a 64-bit box as the number its type
// reads (the bits above the width the providers leave differ from one way of writing it to the
// next); a float result keeps its bit pattern.
TEST(DragDropDrop, AResultReachesAWiderBoxAsItsTypeReadsIt)
{
    DragDrop& dd = DragDrop::Instance();
    Viewer::ExpressionViewer& expression = Viewer::ExpressionViewer::Instance();
    struct Case {
        int type; // index into the expression's types: 1 Int8, 2 Int16, 3 Int32, 5 UInt8, 6 UInt16, 7 UInt32
        const char* text;
        qint64 raw;
    };
    const Case cases[] = {
        {2, "min", -32768},      {2, "32767+1", -32768},          {2, "-1", -1},         {2, "~0", -1},
        {1, "min", -128},        {1, "127+1", -128},              {3, "min", INT32_MIN}, {3, "~0", -1},
        {6, "max", 65535},       {6, "0-1", 65535},               {5, "~0", 255},        {7, "max", 4294967295},
        {2, "'1.5", 0x3FC00000}, {2, "''0.5", 0x3FE0000000000000},
    };
    for (const Case& c : cases) {
        SetValues({0, 0, 0, 0});
        expression.SetSelectIndex(c.type, QString::fromLatin1(c.text));
        expression.ExpressionChanged(QString::fromLatin1(c.text));
        ASSERT_FALSE(dd.ExpResultDragStarting().isEmpty()) << c.text;
        ASSERT_TRUE(dd.NumberBoxDrop(NumberBox::Box(0), dd.ExpResultSource(), {DragDrop::ExpResultKey()},
                                     Qt::NoModifier, Qt::NoButton));
        EXPECT_EQ(NumberBox::Box(0).Number()->RawValue(), c.raw) << c.text << " at type " << c.type;
    }
    expression.SetSelectIndex(0, QString());
    expression.ExpressionChanged(QString());
}

TEST(DragDropDrop, ExpressionAndVariableTextsOfADroppedBox)
{
    DragDrop& dd = DragDrop::Instance();
    SetValues({255, 0x1FF, -2, 4});
    ExpNumber::SetNumSize(8);
    ExpNumber::SetSigned(true);
    EXPECT_EQ(dd.ExpressionDropText(&NumberBox::Box(0), BoxKeys), QStringLiteral("0xFF"));
    EXPECT_EQ(dd.ExpressionDropText(&NumberBox::Box(2), BoxKeys), QStringLiteral("0xFFFFFFFFFFFFFFFE"));
    // In the expression's own type: an 8-bit expression shows 8 bits.
    ExpNumber::SetNumSize(1);
    EXPECT_EQ(dd.ExpressionDropText(&NumberBox::Box(2), BoxKeys), QStringLiteral("0xFE"));
    EXPECT_EQ(dd.ExpressionDropText(dd.ExpResultSource(), {DragDrop::ExpResultKey()}), QString());

    // The variables are written as signed 64-bit numbers, and the expression's type is kept.
    Viewer::VarViewer::SetLastType(1, true);
    EXPECT_TRUE(dd.VarValueDrop(&NumberBox::Box(1), BoxKeys));
    EXPECT_EQ(Viewer::VarViewer::Instance().TextBoxVarValue(), QStringLiteral("0x1FF"));
    EXPECT_EQ(ExpNumber::NumSize(), 1);
    VarItem var(QStringLiteral("v"), ExpNumber(UnionNumber(std::int64_t{1})));
    EXPECT_TRUE(dd.VarRowDrop(&var, &NumberBox::Box(2), BoxKeys));
    EXPECT_EQ(var.VarValue(), QStringLiteral("0xFFFFFFFFFFFFFFFE"));
    EXPECT_EQ(var.RawValue(), -2);
    EXPECT_EQ(ExpNumber::NumSize(), 1);
    EXPECT_FALSE(dd.VarRowDrop(&var, dd.ExpResultSource(), {DragDrop::ExpResultKey()}));
    Viewer::VarViewer::SetLastType(8, true);
    Viewer::VarViewer::RestoreExpressionType();
}

} // namespace
} // namespace Tarnix
