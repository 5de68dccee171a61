// The variables editor and list: the name rule, add, modify and delete, the button's state and
// caption, and the variables' use in expressions through the scanner's "$name".
#include "ViewModelTestSupport.h"

#include "expression/ExpNumber.h"

#include <QAbstractItemModelTester>

namespace Tarnix::Testing {
namespace {

using CalcHelper::ExpNumber;
using Viewer::ExpressionViewer;
using Viewer::VarViewer;

class VarViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetToStart();
        rec.Watch(&vars, QStringLiteral("vars"));
    }
    // Types a name and a value and presses the button, as a user does.
    void Define(const QString& name, const QString& value) {
        vars.VarNameChanged(name);
        vars.VarValueChanged(value);
        ASSERT_TRUE(vars.ButtonEnabled()) << name.toStdString() << " = " << value.toStdString();
        vars.EditListDate();
    }
    QStringList Names() const {
        QStringList r;
        for (int i = 0; i < vars.Vars()->Count(); ++i) r << vars.Vars()->At(i)->VarName();
        return r;
    }
    VarViewer& vars = VarViewer::Instance();
    Recorder rec;
};

TEST_F(VarViewerTest, TrimEx) {
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "abc"},   {"  abc", "abc"}, {"abc  ", "abc"}, {" \tabc \n", "abc"}, {"a b", ""},
        {"  a  b  ", ""}, {"", ""},         {"   ", ""},      {"x", "x"},           {"a_1", "a_1"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(VarViewer::TrimEx(QString::fromLatin1(in)), QLatin1String(out)) << in;
}

TEST_F(VarViewerTest, StartState) {
    EXPECT_EQ(vars.ButtonText(), "Add");
    EXPECT_FALSE(vars.ButtonEnabled());
    EXPECT_EQ(vars.Vars()->Count(), 0);
    EXPECT_EQ(vars.EditedItem(), nullptr);
}

TEST_F(VarViewerTest, ANameWithSpacesAroundIsStoredTrimmed) {
    vars.VarNameChanged(QStringLiteral("  width "));
    EXPECT_FALSE(vars.ButtonEnabled()); // no valid value yet
    EXPECT_EQ(rec.Take(), QStringList{});
    vars.VarValueChanged(QStringLiteral("0x10"));
    EXPECT_TRUE(vars.ButtonEnabled());
    EXPECT_EQ(rec.Take(), QStringList{"vars.ButtonEnabled"});
    vars.EditListDate();
    EXPECT_EQ(Names(), QStringList{"width"});
    EXPECT_EQ(vars.Vars()->At(0)->VarValue(), "0x10");
    EXPECT_EQ(vars.Vars()->At(0)->RawValue(), 16);
    // The editor is cleared; the caption stays until the next name.
    EXPECT_EQ(rec.Take(), (QStringList{"vars.TextBoxVarName", "vars.TextBoxVarValue", "vars.ButtonEnabled"}));
    EXPECT_EQ(vars.TextBoxVarName(), "");
    EXPECT_EQ(vars.TextBoxVarValue(), "");
    EXPECT_FALSE(vars.ButtonEnabled());
}

TEST_F(VarViewerTest, TwoWordsKeepTheButtonDisabled) {
    vars.VarValueChanged(QStringLiteral("1"));
    vars.VarNameChanged(QStringLiteral("two words"));
    EXPECT_FALSE(vars.ButtonEnabled());
    vars.VarNameChanged(QStringLiteral("one"));
    EXPECT_TRUE(vars.ButtonEnabled());
    vars.VarNameChanged(QStringLiteral("one more"));
    EXPECT_FALSE(vars.ButtonEnabled());
}

TEST_F(VarViewerTest, AValueThatFailsDisablesTheButtonAndANameDoesNotEnableIt) {
    vars.VarNameChanged(QStringLiteral("a"));
    vars.VarValueChanged(QStringLiteral("1/0"));
    EXPECT_FALSE(vars.ButtonEnabled());
    vars.VarNameChanged(QStringLiteral("b"));
    EXPECT_FALSE(vars.ButtonEnabled());
    vars.VarValueChanged(QStringLiteral("2+"));
    EXPECT_FALSE(vars.ButtonEnabled());
    vars.VarValueChanged(QStringLiteral("2"));
    EXPECT_TRUE(vars.ButtonEnabled());
    vars.VarValueChanged(QStringLiteral("2+"));
    EXPECT_FALSE(vars.ButtonEnabled());
    // A press while disabled changes nothing.
    vars.EditListDate();
    EXPECT_EQ(vars.Vars()->Count(), 0);
}

TEST_F(VarViewerTest, MinusOneShowsSixteenFs) {
    Define(QStringLiteral("m"), QStringLiteral("-1"));
    EXPECT_EQ(vars.Vars()->At(0)->VarValue(), "0xFFFFFFFFFFFFFFFF");
}

TEST_F(VarViewerTest, ValuesAreEvaluatedAsSigned64Bits) {
    ExpressionViewer::Instance().SetSelectIndex(5, QString()); // UInt8 for the expression
    Define(QStringLiteral("big"), QStringLiteral("300*1000"));
    EXPECT_EQ(vars.Vars()->At(0)->RawValue(), 300000);
    vars.VarValueChanged(QStringLiteral("-1"));
    // ... and the expression keeps its own type.
    EXPECT_EQ(ExpNumber::NumSize(), 1);
    EXPECT_FALSE(ExpNumber::Signed());
}

TEST_F(VarViewerTest, AnExistingNameSwitchesToModifyAndChangesInPlace) {
    Define(QStringLiteral("a"), QStringLiteral("1"));
    Define(QStringLiteral("b"), QStringLiteral("2"));
    Define(QStringLiteral("c"), QStringLiteral("3"));
    rec.Take();
    vars.VarNameChanged(QStringLiteral("b"));
    EXPECT_EQ(vars.ButtonText(), "Modify");
    EXPECT_EQ(vars.EditedIndex(), 1);
    EXPECT_EQ(vars.EditedItem(), vars.Vars()->At(1));
    vars.VarValueChanged(QStringLiteral("20"));
    EXPECT_EQ(rec.Take(), (QStringList{"vars.ButtonText", "vars.ButtonEnabled"}));
    vars.EditListDate();
    EXPECT_EQ(Names(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(vars.Vars()->At(1)->RawValue(), 20);
    EXPECT_EQ(vars.Vars()->At(1)->VarValue(), "0x14");
    EXPECT_EQ(vars.ButtonText(), "Modify");
    // The name comparison is exact: "B" is a new variable.
    vars.VarNameChanged(QStringLiteral("B"));
    EXPECT_EQ(vars.ButtonText(), "Add");
    EXPECT_EQ(vars.EditedIndex(), 3);
}

TEST_F(VarViewerTest, SelectingAVariableFillsTheEditor) {
    Define(QStringLiteral("a"), QStringLiteral("10"));
    Define(QStringLiteral("b"), QStringLiteral("20"));
    rec.Take();
    Tarnix::VarItem* a = vars.Vars()->At(0);
    vars.SetDate(a, 0);
    EXPECT_EQ(vars.TextBoxVarName(), "a");
    EXPECT_EQ(vars.TextBoxVarValue(), "0xA");
    EXPECT_EQ(vars.ButtonText(), "Modify");
    EXPECT_TRUE(vars.ButtonEnabled());
    EXPECT_EQ(rec.Take(), (QStringList{"vars.TextBoxVarName", "vars.TextBoxVarValue", "vars.ButtonText",
                                       "vars.ButtonEnabled"}));
    // Pressing the button without editing keeps the selected variable's own value (not the value
    // text typed last, which was that of b).
    vars.EditListDate();
    EXPECT_EQ(a->RawValue(), 10);
    EXPECT_EQ(vars.Vars()->At(1)->RawValue(), 20);
}

TEST_F(VarViewerTest, DeletingTheEditedVariableTurnsTheCaptionBack) {
    Define(QStringLiteral("a"), QStringLiteral("1"));
    Define(QStringLiteral("b"), QStringLiteral("2"));
    vars.SetDate(vars.Vars()->At(1), 1);
    rec.Take();
    vars.ClearDate(vars.Vars()->At(1));
    EXPECT_EQ(vars.ButtonText(), "Add");
    EXPECT_EQ(vars.EditedItem(), nullptr);
    EXPECT_EQ(vars.EditedIndex(), 0);
    EXPECT_EQ(Names(), QStringList{"a"});
    EXPECT_EQ(vars.TextBoxVarName(), "b"); // the editor texts are left alone
    EXPECT_EQ(rec.Take(), QStringList{"vars.ButtonText"});
    // Deleting another variable leaves the caption.
    vars.VarNameChanged(QStringLiteral("a"));
    Define(QStringLiteral("c"), QStringLiteral("3"));
    vars.VarNameChanged(QStringLiteral("a"));
    vars.ClearDate(vars.Vars()->At(1));
    EXPECT_EQ(vars.ButtonText(), "Modify");
    vars.ClearDate(nullptr);
    EXPECT_EQ(Names(), QStringList{"a"});
}

TEST_F(VarViewerTest, DeletingAVariableAboveTheEditedOneDoesNotRedirectTheChange) {
    Define(QStringLiteral("a"), QStringLiteral("1"));
    Define(QStringLiteral("b"), QStringLiteral("2"));
    Define(QStringLiteral("c"), QStringLiteral("3"));
    vars.VarNameChanged(QStringLiteral("c")); // edited index 2
    vars.VarValueChanged(QStringLiteral("30"));
    vars.ClearDate(vars.Vars()->At(0));
    EXPECT_EQ(vars.EditedIndex(), 1);
    vars.EditListDate();
    EXPECT_EQ(Names(), (QStringList{"b", "c"}));
    EXPECT_EQ(vars.Vars()->At(0)->RawValue(), 2);
    EXPECT_EQ(vars.Vars()->At(1)->RawValue(), 30);
}

TEST_F(VarViewerTest, VariablesInExpressions) {
    Define(QStringLiteral("x"), QStringLiteral("6"));
    Define(QStringLiteral("xy"), QStringLiteral("100"));
    Define(QStringLiteral("y"), QStringLiteral("$x*7")); // a value may use an earlier variable
    EXPECT_EQ(vars.Vars()->At(2)->RawValue(), 42);
    ExpressionViewer& exp = ExpressionViewer::Instance();
    exp.ExpressionPageSelected();
    exp.ExpressionChanged(QStringLiteral("$y+1"));
    EXPECT_EQ(exp.INT(), "43");
    // The first variable in list order whose name starts the text wins: "x", defined before "xy",
    // takes the x of "$xy" and leaves a stray "y".
    exp.ExpressionChanged(QStringLiteral("$xy"));
    EXPECT_EQ(exp.INT(), "");
    exp.ExpressionChanged(QStringLiteral("$x+$xy"));
    EXPECT_EQ(exp.INT(), "");
    exp.ExpressionChanged(QStringLiteral("$x*$x"));
    EXPECT_EQ(exp.INT(), "36");
    exp.ExpressionChanged(QStringLiteral("$nothere"));
    EXPECT_EQ(exp.INT(), "");
    // A modified value is used at the next evaluation; a deleted one no longer resolves.
    exp.ExpressionChanged(QStringLiteral("$y"));
    vars.VarNameChanged(QStringLiteral("y"));
    vars.VarValueChanged(QStringLiteral("-5"));
    vars.EditListDate();
    exp.ExpressionPageSelected();
    EXPECT_EQ(exp.INT(), "-5");
    vars.ClearDate(vars.Vars()->At(2));
    exp.ExpressionPageSelected();
    EXPECT_EQ(exp.INT(), "");
}

TEST_F(VarViewerTest, ReturningToTheExpressionPageUsesItsOwnType) {
    ExpressionViewer& exp = ExpressionViewer::Instance();
    Viewer::GlobalShortCutKeyViewer& keys = Viewer::GlobalShortCutKeyViewer::Instance();
    exp.SetSelectIndex(6, QStringLiteral("0-1")); // UInt16
    keys.PivotSelectionChanged(3);
    EXPECT_EQ(exp.Hex(), "FFFF");
    keys.PivotSelectionChanged(4); // variables page: the type is saved
    Define(QStringLiteral("v"), QStringLiteral("0-1"));
    EXPECT_EQ(vars.Vars()->At(0)->VarValue(), "0xFFFFFFFFFFFFFFFF");
    EXPECT_EQ(ExpNumber::NumSize(), 2); // evaluated in 64 bits, then the saved type is back
    keys.PivotSelectionChanged(3);
    EXPECT_EQ(ExpNumber::NumSize(), 2);
    EXPECT_FALSE(ExpNumber::Signed());
    EXPECT_EQ(exp.Hex(), "FFFF");
    EXPECT_EQ(exp.UINT(), "65535");
}

// The variables page saves the expression's type each time it is shown. A variable evaluated on an
// earlier visit must not leave its signed 64 bits behind to be saved as the expression's type.
TEST_F(VarViewerTest, ASecondVisitToTheVariablesPageKeepsTheExpressionsType) {
    ExpressionViewer& exp = ExpressionViewer::Instance();
    Viewer::GlobalShortCutKeyViewer& keys = Viewer::GlobalShortCutKeyViewer::Instance();
    exp.SetSelectIndex(6, QStringLiteral("0-1")); // UInt16
    keys.PivotSelectionChanged(3);
    keys.PivotSelectionChanged(4);
    Define(QStringLiteral("v"), QStringLiteral("0-1"));
    vars.VarNameChanged(QStringLiteral("w"));
    vars.VarValueChanged(QStringLiteral("7")); // typed, not added
    EXPECT_EQ(vars.Vars()->At(0)->VarValue(), "0xFFFFFFFFFFFFFFFF");
    keys.PivotSelectionChanged(0);
    keys.PivotSelectionChanged(4);
    keys.PivotSelectionChanged(3);
    EXPECT_EQ(ExpNumber::NumSize(), 2);
    EXPECT_FALSE(ExpNumber::Signed());
    EXPECT_EQ(exp.Hex(), "FFFF");
}

TEST_F(VarViewerTest, TheListModelReportsInsertionsRemovalsAndChanges) {
    Viewer::VarList& list = *vars.Vars();
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    Define(QStringLiteral("p"), QStringLiteral("1"));
    Define(QStringLiteral("q"), QStringLiteral("2"));
    EXPECT_EQ(inserted.count(), 2);
    EXPECT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.data(list.index(1), Viewer::VarList::VarNameRole).toString(), "q");
    EXPECT_EQ(list.data(list.index(1), Viewer::VarList::VarValueRole).toString(), "0x2");
    EXPECT_EQ(list.data(list.index(1), Viewer::VarList::ItemRole).value<Tarnix::VarItem*>(), list.At(1));
    EXPECT_EQ(list.roleNames().value(Viewer::VarList::VarValueRole), "VarValue");
    vars.VarNameChanged(QStringLiteral("q"));
    vars.VarValueChanged(QStringLiteral("7"));
    vars.EditListDate();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>().row(), 1);
    EXPECT_EQ(list.data(list.index(1), Viewer::VarList::VarValueRole).toString(), "0x7");
    vars.ClearDate(list.At(0));
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(list.rowCount(), 1);
    EXPECT_FALSE(list.data(list.index(5), Viewer::VarList::VarNameRole).isValid());
}

} // namespace
} // namespace Tarnix::Testing
