// The scanner's look-ups into the boxes and the variables: installed by the view models themselves,
// so that an application that never installs them still evaluates "nb1".."nb4" and "$name".
#include "expression/ExpHelper2.h"
#include "expression/ExpressionHooks.h"
#include "viewmodels/ExpressionViewer.h"
#include "viewmodels/NumberBox.h"
#include "viewmodels/VarViewer.h"

#include <gtest/gtest.h>

namespace {

using Tarnix::NumberBox;
using Tarnix::CalcHelper::ExpHelper2;
using Tarnix::CalcHelper::UnionNumber;
using Tarnix::Viewer::ExpressionViewer;
using Tarnix::Viewer::VarViewer;

// Runs first in its own process: nothing of this layer has been used yet.
TEST(ScannerHooks, TheViewModelsInstallThemWhenCreated) {
    ASSERT_EQ(Tarnix::CalcHelper::GetNumberBoxHook(), nullptr);
    ASSERT_EQ(Tarnix::CalcHelper::GetVariableHook(), nullptr);
    ExpressionViewer& exp = ExpressionViewer::Instance();
    EXPECT_NE(Tarnix::CalcHelper::GetNumberBoxHook(), nullptr);
    EXPECT_NE(Tarnix::CalcHelper::GetVariableHook(), nullptr);
    NumberBox::Box(0).Number()->TakeRawValue(20);
    NumberBox::Box(3).Number()->TakeRawValue(2);
    exp.ExpressionChanged(QStringLiteral("nb1 + nb4"));
    EXPECT_EQ(exp.INT(), "22");
}

TEST(ScannerHooks, BoxesByNumberAndVariablesByName) {
    const Tarnix::CalcHelper::NumberBoxHook box = Tarnix::CalcHelper::GetNumberBoxHook();
    const Tarnix::CalcHelper::VariableHook var = Tarnix::CalcHelper::GetVariableHook();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(var, nullptr);
    UnionNumber v;
    NumberBox::Box(1).Number()->TakeRawValue(-7);
    EXPECT_TRUE(box(1, v));
    EXPECT_EQ(v.Int64(), -7);
    EXPECT_FALSE(box(4, v));
    EXPECT_FALSE(box(-1, v));
    NumberBox::Box(1).Number()->PasteCore(QStringLiteral("?")); // a box that shows a message
    EXPECT_FALSE(box(1, v));

    VarViewer& vars = VarViewer::Instance();
    vars.VarNameChanged(QStringLiteral("k"));
    vars.VarValueChanged(QStringLiteral("41+1"));
    vars.EditListDate();
    EXPECT_EQ(var(u"k+1", v), 1u);
    EXPECT_EQ(v.Int64(), 42);
    EXPECT_EQ(var(u"q", v), 0u);
    EXPECT_EQ(var(u"", v), 0u);
}

} // namespace
