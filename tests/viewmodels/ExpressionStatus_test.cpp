// The reason under the expression box follows every evaluation of the text, also those whose
// result shows no change, and raises only what changed, apart from the results' notifications.
#include "ViewModelTestSupport.h"

#include "viewmodels/ExpressionStatus.h"

namespace Tarnix::Testing {
namespace {

using Viewer::ExpressionStatus;
using Viewer::ExpressionViewer;

class ExpressionStatusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetToStart();
        exp.ExpressionChanged(QString());
        rec.Watch(&status, QStringLiteral("status"));
        rec.Watch(&exp, QStringLiteral("exp"));
    }
    ExpressionViewer& exp = ExpressionViewer::Instance();
    ExpressionStatus& status = ExpressionStatus::Instance();
    Recorder rec;
};

TEST_F(ExpressionStatusTest, EachInvalidTextHasItsOwnReasonThoughTheResultsStayEmpty) {
    exp.ExpressionChanged(QStringLiteral("1+"));
    EXPECT_TRUE(status.Failed());
    EXPECT_EQ(status.Reason(), "missing operand after +");
    EXPECT_EQ(status.At(), 2);
    // The empty text gave no value either: the results raise nothing, the reason is new.
    EXPECT_EQ(rec.Take(), (QStringList{"status.Reason", "status.At", "status.MarkFrom", "status.MarkTo",
                                       "status.Failed"}));
    // Still no value: the reason's place changes.
    exp.ExpressionChanged(QStringLiteral("1+*"));
    EXPECT_EQ(status.Reason(), "missing operand after +");
    EXPECT_EQ(status.MarkFrom(), 2);
    EXPECT_EQ(status.MarkTo(), 3);
    EXPECT_EQ(rec.Take(), (QStringList{"status.MarkTo"}));
    exp.ExpressionChanged(QStringLiteral("1+2"));
    EXPECT_FALSE(status.Failed());
    EXPECT_EQ(status.Reason(), QString());
    EXPECT_EQ(status.At(), -1);
}

TEST_F(ExpressionStatusTest, AMessageHasAReasonWithoutAPlace) {
    exp.ExpressionChanged(QStringLiteral("6/0"));
    EXPECT_TRUE(status.Failed());
    EXPECT_TRUE(status.ShowsMessage());
    EXPECT_EQ(status.Reason(), "division by zero: 6 / 0");
    EXPECT_EQ(status.At(), -1);
    exp.ExpressionChanged(QStringLiteral("6/"));
    EXPECT_FALSE(status.ShowsMessage());
}

TEST_F(ExpressionStatusTest, ABlankTextSaysNothing) {
    exp.ExpressionChanged(QStringLiteral("(1"));
    EXPECT_TRUE(status.Failed());
    exp.ExpressionChanged(QStringLiteral("   "));
    EXPECT_FALSE(status.Failed());
    EXPECT_EQ(status.Reason(), QString());
}

// The type selection evaluates in its own type, and the reason says so.
TEST_F(ExpressionStatusTest, TheTypeSelectionGivesTheRange) {
    exp.SetSelectIndex(1, QStringLiteral("200")); // Int8
    EXPECT_EQ(status.Reason(), "200 does not fit Int8 (-128 to 127)");
    exp.SetSelectIndex(0, QStringLiteral("200"));
    EXPECT_FALSE(status.Failed());
}

} // namespace
} // namespace Tarnix::Testing
