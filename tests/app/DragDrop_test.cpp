// What drags carry and what drops do, below the markup: the modifier rule (including held mouse
// buttons, which a GUI test cannot press together), the move within the list for every pair of
// boxes against a direct reordering, acceptance by target and key, and the texts drops write.
#include "DragDrop.h"

#include "expression/ExpNumber.h"
#include "viewmodels/CalcNumber.h"
#include "viewmodels/ExpressionViewer.h"
#include "viewmodels/NumberBox.h"
#include "viewmodels/VarItem.h"
#include "viewmodels/VarViewer.h"

#include <QObject>

#include <gtest/gtest.h>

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
