// The expression result view: the type selection, the seven result texts and when they are raised.
#include "ViewModelTestSupport.h"

#include "expression/ExpNumber.h"

namespace Tarnix::Testing {
namespace {

using CalcHelper::ExpNumber;
using CalcHelper::UnionNumber;
using Viewer::ExpressionViewer;
using Viewer::VarViewer;

// Drives the shared expression view with texts, type indexes and number box changes, then checks
// the result texts and the notifications the recorder gathered. Evaluation takes its width and
// sign from static state in ExpNumber, which the type selection writes, so a type chosen in one
// step stays in force for the next. Take() also empties the recorder, so a bare call discards what
// the setup steps raised.
class ExpressionViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetToStart();
        rec.Watch(&exp, QStringLiteral("exp"));
    }
    ExpressionViewer& exp = ExpressionViewer::Instance();
    Recorder rec;
};

TEST_F(ExpressionViewerTest, TypeSelectionNames) {
    EXPECT_EQ(exp.ExpSet(), (QStringList{"Inherit", "Int8", "Int16", "Int32", "Int64", "UInt8", "UInt16", "UInt32",
                                         "UInt64"}));
    EXPECT_EQ(exp.SelectIndex(), 0);
}

TEST_F(ExpressionViewerTest, EachIndexSelectsItsTypeAndSavesIt) {
    struct Case {
        int idx, bytes;
        bool isSigned;
        const char* hex; // of 0-1
    };
    // The rows run in order on the same view, and none may select the index already in force,
    // since that raises nothing. So 9 follows 1 and -1 follows 2: both end up as 0, and one
    // directly after the other would fail the notification check.
    const Case cases[] = {
        {1, 1, true, "FF"},        {2, 2, true, "FFFF"},        {3, 4, true, "FFFFFFFF"},
        {4, 8, true, "FFFFFFFFFFFFFFFF"}, {5, 1, false, "FF"},  {6, 2, false, "FFFF"},
        {7, 4, false, "FFFFFFFF"}, {8, 8, false, "FFFFFFFFFFFFFFFF"}, {0, 8, true, "FFFFFFFFFFFFFFFF"},
        {1, 1, true, "FF"},        {9, 8, true, "FFFFFFFFFFFFFFFF"}, // outside 1..8: inherit
        {2, 2, true, "FFFF"},      {-1, 8, true, "FFFFFFFFFFFFFFFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idx);
        exp.SetSelectIndex(c.idx, QStringLiteral("0-1"));
        EXPECT_EQ(exp.SelectIndex(), c.idx >= 1 && c.idx <= 8 ? c.idx : 0);
        EXPECT_EQ(ExpNumber::NumSize(), c.bytes);
        EXPECT_EQ(ExpNumber::Signed(), c.isSigned);
        EXPECT_EQ(VarViewer::LastSize(), c.bytes);
        EXPECT_EQ(VarViewer::LastSigned(), c.isSigned);
        EXPECT_EQ(exp.Hex(), QLatin1String(c.hex));
        EXPECT_EQ(rec.Take(), kResultNames);
    }
}

TEST_F(ExpressionViewerTest, AnIndexOutsideTheListIsInheritAlsoForLaterTypeChanges) {
    exp.SetSelectIndex(3, QStringLiteral("0-1"));
    exp.SetSelectIndex(-1, QStringLiteral("0-1")); // a selection box that lost its selection
    EXPECT_EQ(exp.Hex(), "FFFFFFFFFFFFFFFF");
    // No text is entered here. As -1 was stored as 0, the new entry type of one signed byte
    // reaches the expression by itself, and sixteen F digits become two.
    SetEntryType(1, true);
    EXPECT_EQ(exp.Hex(), "FF");
    rec.Take();
    exp.SetSelectIndex(0, QStringLiteral("0-1")); // the same selection: nothing recomputed
    EXPECT_EQ(rec.Take(), QStringList{});
}

TEST_F(ExpressionViewerTest, InheritTakesTheEntryType) {
    SetEntryType(2, false);
    // Index 3 comes in between so that going to 0 is a real change. The two-byte unsigned entry
    // type then applies, and 0-1 wraps to 2^16 - 1 = 65535.
    exp.SetSelectIndex(3, QString());
    exp.SetSelectIndex(0, QStringLiteral("0-1"));
    EXPECT_EQ(ExpNumber::NumSize(), 2);
    EXPECT_FALSE(ExpNumber::Signed());
    EXPECT_EQ(exp.UINT(), "65535");
}

TEST_F(ExpressionViewerTest, SelectingTheSameIndexAgainOnlyStoresTheText) {
    exp.SetSelectIndex(1, QStringLiteral("1"));
    rec.Take();
    exp.SetSelectIndex(1, QStringLiteral("2"));
    EXPECT_EQ(exp.LastExp(), "2");
    EXPECT_EQ(exp.INT(), "1");
    EXPECT_EQ(rec.Take(), QStringList{});
}

TEST_F(ExpressionViewerTest, MinusOneAtEightBits) {
    exp.SetSelectIndex(1, QStringLiteral("-1"));
    EXPECT_EQ(exp.Hex(), "FF");
    EXPECT_EQ(exp.INT(), "-1");
    EXPECT_EQ(exp.UINT(), "255");
    EXPECT_EQ(exp.OCT(), "377");
    EXPECT_EQ(exp.BIN(), "11111111");
}

TEST_F(ExpressionViewerTest, FloatAndDoubleReadTheRawBits) {
    exp.ExpressionChanged(QStringLiteral("0x3FF0000000000000"));
    EXPECT_EQ(exp.DOUBLE(), "1");
    // FLOAT takes the low 32 bits, which are zero in this pattern, while DOUBLE reads all 64.
    EXPECT_EQ(exp.FLOAT(), "0");
    exp.ExpressionChanged(QStringLiteral("0x40490FDB"));
    EXPECT_EQ(exp.FLOAT().left(7), "3.14159");
    // Whatever the width: at 8 bits the raw 64 bits of a negative literal are all ones.
    exp.SetSelectIndex(1, QStringLiteral("-1"));
    EXPECT_EQ(exp.Hex(), "FF");
    // All ones fill the exponent and leave the fraction nonzero in both formats, hence NaN twice.
    EXPECT_EQ(exp.DOUBLE(), "NaN");
    EXPECT_EQ(exp.FLOAT(), "NaN");
}

TEST_F(ExpressionViewerTest, AFailureShowsItsMessageInAllSeven) {
    exp.ExpressionChanged(QStringLiteral("1/0"));
    EXPECT_EQ(Results(), QStringList(7, QStringLiteral("undefined")));
    EXPECT_EQ(rec.Take(), kResultNames);
    // An incomplete text gives seven empty strings, yet the stored result still has a message, so
    // empty texts do not mean that none is set.
    exp.ExpressionChanged(QStringLiteral("1+"));
    EXPECT_EQ(Results(), QStringList(7, QString()));
    EXPECT_EQ(rec.Take(), kResultNames);
    EXPECT_TRUE(ExpressionViewer::LastResult().HasMessage());
}

TEST_F(ExpressionViewerTest, AnUnchangedResultRaisesNothing) {
    exp.ExpressionChanged(QStringLiteral("6*7"));
    EXPECT_EQ(rec.Take(), kResultNames);
    exp.ExpressionChanged(QStringLiteral("42"));
    exp.Reevaluate();
    EXPECT_EQ(rec.Take(), QStringList{});
    // A same value with a different message is a change.
    exp.SetResult(ExpNumber(UnionNumber(std::int64_t{42})));
    EXPECT_EQ(rec.Take(), QStringList{});
    ExpNumber withMessage(UnionNumber(std::int64_t{42}));
    withMessage.SetMessage(CalcHelper::Messages::Undefined);
    exp.SetResult(withMessage);
    EXPECT_EQ(rec.Take(), kResultNames);
    // SetResultCore and SetSelectIndexCore always raise.
    exp.SetResultCore(ExpressionViewer::LastResult());
    exp.SetSelectIndexCore(0, QStringLiteral("42"));
    // The list was emptied before these two calls, so it holds the names twice, although neither
    // value nor index changed.
    EXPECT_EQ(rec.Take(), kResultNames + kResultNames);
}

TEST_F(ExpressionViewerTest, ABoxChangeTheExpressionDoesNotReadRaisesNothing) {
    exp.ExpressionChanged(QStringLiteral("nb1+1"));
    EXPECT_EQ(exp.INT(), "1");
    rec.Take();
    Num(2).AppendNumber(5); // box 3 is not in the expression
    EXPECT_EQ(rec.Take(), QStringList{});
    // Num counts from 0 and the names in an expression from 1, so this box is nb1 and the result
    // is 5+1 = 6.
    Num(0).AppendNumber(5);
    EXPECT_EQ(exp.INT(), "6");
    EXPECT_EQ(rec.Take(), kResultNames);
}

TEST_F(ExpressionViewerTest, ResultsAreBuiltBeforeTheyAreRaised) {
    QStringList seen;
    // The view outlives the test and the lambda refers to a local list. Declared after seen, the
    // context is destroyed first, which cuts the connection before the list is gone.
    QObject context;
    QObject::connect(&exp, &ExpressionViewer::HexChanged, &context, [&] { seen << exp.Hex() << exp.BIN(); });
    exp.ExpressionChanged(QStringLiteral("10"));
    EXPECT_EQ(seen, (QStringList{"A", "1010"}));
}

TEST_F(ExpressionViewerTest, ABoxWithAMessageMakesItsReferenceInvalid) {
    exp.ExpressionChanged(QStringLiteral("nb2"));
    EXPECT_EQ(exp.INT(), "0");
    Num(1).PasteCore(QStringLiteral("?"));
    Num(1).RiseNumberStringChange();
    EXPECT_EQ(exp.INT(), "");
}

TEST_F(ExpressionViewerTest, TheExpressionPageRestoresTheSavedType) {
    exp.SetSelectIndex(6, QStringLiteral("0-1")); // UInt16, saved
    // The static width and sign change while the selection stays at 6. Selecting the page has to
    // bring back two unsigned bytes; at 8 bytes 0-1 would show sixteen F digits.
    ExpNumber::SetNumSize(8); // as the variables editor leaves it
    ExpNumber::SetSigned(true);
    rec.Take();
    exp.ExpressionPageSelected();
    EXPECT_EQ(ExpNumber::NumSize(), 2);
    EXPECT_FALSE(ExpNumber::Signed());
    EXPECT_EQ(exp.Hex(), "FFFF");
}

} // namespace
} // namespace Tarnix::Testing
