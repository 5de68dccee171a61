// The entry number type: the width cycle, the signedness toggle, their captions, flags and
// notifications, and what they do to the boxes and the expression results.
#include "ViewModelTestSupport.h"

#include "expression/ExpNumber.h"

namespace Tarnix::Testing {
namespace {

using CalcHelper::CalcNumber;
using CalcHelper::ExpNumber;
using CalcHelper::UnionNumber;
using Viewer::ExpressionViewer;
using Viewer::NumberTypeViewer;

class NumberTypeViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetToStart();
        rec.Watch(&types, QStringLiteral("type"));
    }
    NumberTypeViewer& types = NumberTypeViewer::Instance();
    Recorder rec;
};

TEST_F(NumberTypeViewerTest, StartState) {
    EXPECT_EQ(types.Size(), "64");
    EXPECT_EQ(types.Signed(), "INT");
    EXPECT_TRUE(types.Int64Enabeld());
    EXPECT_TRUE(types.Int32Enabeld());
    EXPECT_TRUE(types.Int16Enabeld());
    EXPECT_EQ(CalcNumber::NumSize(), 8);
    EXPECT_TRUE(CalcNumber::Signed());
    EXPECT_EQ(&NumberTypeViewer::Instance(), &types);
}

TEST_F(NumberTypeViewerTest, WidthCycleCaptionsFlagsAndNotifications) {
    struct Step {
        const char* size;
        int bytes;
        bool i64, i32, i16;
        QStringList names;
    };
    const Step steps[] = {
        {"32", 4, false, true, true, {"type.Size", "type.Int64Enabeld"}},
        {"16", 2, false, false, true, {"type.Size", "type.Int32Enabeld"}},
        {"8", 1, false, false, false, {"type.Size", "type.Int16Enabeld"}},
        {"64", 8, true, true, true, {"type.Size", "type.Int64Enabeld", "type.Int32Enabeld", "type.Int16Enabeld"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.size);
        types.ChangeSize();
        EXPECT_EQ(types.Size(), QLatin1String(s.size));
        EXPECT_EQ(CalcNumber::NumSize(), s.bytes);
        EXPECT_EQ(types.Int64Enabeld(), s.i64);
        EXPECT_EQ(types.Int32Enabeld(), s.i32);
        EXPECT_EQ(types.Int16Enabeld(), s.i16);
        EXPECT_EQ(rec.Take(), s.names);
    }
}

TEST_F(NumberTypeViewerTest, UpdatePadRaisesWhetherOrNotAFlagChanges) {
    types.UpdatePad(8); // all true already
    EXPECT_EQ(rec.Take(), (QStringList{"type.Int64Enabeld", "type.Int32Enabeld", "type.Int16Enabeld"}));
    types.UpdatePad(4);
    types.UpdatePad(4);
    EXPECT_EQ(rec.Take(), (QStringList{"type.Int64Enabeld", "type.Int64Enabeld"}));
    EXPECT_FALSE(types.Int64Enabeld());
    types.UpdatePad(8);
}

TEST_F(NumberTypeViewerTest, SizeAndSignedSettersRaiseWithoutComparing) {
    types.SetSize(QStringLiteral("64"));
    types.SetSigned(QStringLiteral("INT"));
    EXPECT_EQ(rec.Take(), (QStringList{"type.Size", "type.Signed"}));
}

TEST_F(NumberTypeViewerTest, NarrowingKeepsOnlyTheBitsOfTheWidth) {
    Num(0).TakeRawValue(static_cast<qint64>((std::uint64_t{1} << 32) | 1));
    types.ChangeSize(); // 32 bits
    EXPECT_EQ(Raw(0), 1);
    EXPECT_EQ(Num(0).NumberString(), "1");
}

TEST_F(NumberTypeViewerTest, WideningDoesNotExtendTheSign) {
    for (int i = 0; i < 3; ++i) types.ChangeSize(); // 8 bits
    Num(1).AppendNumber(1);
    Num(1).Negate(); // -1 at 8 bits
    EXPECT_EQ(Num(1).NumberString(), "-1");
    types.ChangeSigned(); // unsigned 8 bits
    EXPECT_EQ(Num(1).NumberString(), "255");
    types.ChangeSigned(); // signed 8 bits
    types.ChangeSize();   // 64 bits
    EXPECT_EQ(Raw(1), 255);
    EXPECT_EQ(Num(1).NumberString(), "255");
}

TEST_F(NumberTypeViewerTest, ABoxWithAMessageRestartsAtZeroOnEitherChange) {
    for (int change = 0; change < 2; ++change) {
        SCOPED_TRACE(change);
        Num(3).PasteCore(QStringLiteral("not a number"));
        ASSERT_TRUE(Num(3).HasMessage());
        ASSERT_FALSE(Num(3).CanOperated());
        Recorder boxRec;
        boxRec.Watch(&Num(3), QStringLiteral("box3"));
        if (change == 0) types.ChangeSize();
        else types.ChangeSigned();
        EXPECT_FALSE(Num(3).HasMessage());
        EXPECT_TRUE(Num(3).CanOperated());
        EXPECT_EQ(Raw(3), 0);
        EXPECT_EQ(Num(3).NumberString(), "0");
        // A box with a message becomes usable again with the three notifications of that change;
        // with the negate permission switched too when the signedness changed.
        const QStringList expected =
            change == 0 ? QStringList{"box3.CanOperated", "box3.NegEnabled", "box3.NumberString"}
                        : QStringList{"box3.NegEnabled", "box3.CanOperated", "box3.NegEnabled", "box3.NumberString"};
        EXPECT_EQ(boxRec.Take(), expected);
    }
}

TEST_F(NumberTypeViewerTest, SignedToggleCaptionNegPermissionAndOrder) {
    Recorder all;
    all.Watch(&types, QStringLiteral("type"));
    for (int i = 0; i < NumberBox::Count; ++i) all.Watch(&Num(i), QStringLiteral("box%1").arg(i));
    rec.Take();

    types.ChangeSigned();
    EXPECT_EQ(types.Signed(), "UINT");
    EXPECT_FALSE(CalcNumber::Signed());
    for (int i = 0; i < NumberBox::Count; ++i) EXPECT_FALSE(Num(i).NegEnabled()) << i;
    // The permission of every box is cleared before the caption is raised; then the boxes re-mask.
    EXPECT_EQ(all.Take(), (QStringList{"box0.NegEnabled", "box1.NegEnabled", "box2.NegEnabled", "box3.NegEnabled",
                                       "type.Signed", "box0.NumberString", "box1.NumberString",
                                       "box2.NumberString", "box3.NumberString"}));
    rec.Take();

    types.ChangeSigned();
    EXPECT_EQ(types.Signed(), "INT");
    EXPECT_TRUE(CalcNumber::Signed());
    for (int i = 0; i < NumberBox::Count; ++i) EXPECT_TRUE(Num(i).NegEnabled()) << i;
    EXPECT_EQ(rec.Take(), QStringList{"type.Signed"});
}

// The whole sequence of a change across the view models: the type's own notifications, the results
// that follow the entry type, then the boxes in order, each box's re-masking re-evaluating the
// expression (which shows again only where the value changed).
TEST_F(NumberTypeViewerTest, AChangeRaisesTheTypeThenTheResultsThenTheBoxes) {
    const QStringList boxes012{"box0.NumberString", "box1.NumberString", "box2.NumberString"};
    const QStringList box3{"box3.NumberString"};
    struct Case {
        const char* name;
        void (*change)(NumberTypeViewer&);
        QStringList names;
    };
    const Case cases[] = {
        // At 32 bits box 3 (nb3) loses its bit 32, and the expression shows the new value.
        {"size", [](NumberTypeViewer& t) { t.ChangeSize(); },
         QStringList{"type.Size", "type.Int64Enabeld"} + kResultNames + boxes012 + kResultNames + box3},
        // The width keeps every bit: the boxes redraw, the expression's value stays.
        {"signed", [](NumberTypeViewer& t) { t.ChangeSigned(); },
         QStringList{"box0.NegEnabled", "box1.NegEnabled", "box2.NegEnabled", "box3.NegEnabled", "type.Signed"} +
             kResultNames + boxes012 + box3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetToStart();
        Num(2).TakeRawValue(static_cast<qint64>((std::uint64_t{1} << 32) | 1));
        ExpressionViewer::Instance().ExpressionChanged(QStringLiteral("nb3"));
        Recorder all;
        all.Watch(&types, QStringLiteral("type"));
        all.Watch(&ExpressionViewer::Instance(), QStringLiteral("exp"));
        for (int i = 0; i < NumberBox::Count; ++i) all.Watch(&Num(i), QStringLiteral("box%1").arg(i));
        c.change(types);
        EXPECT_EQ(all.Take(), c.names);
    }
    rec.Take();
}

TEST_F(NumberTypeViewerTest, ListenersSeeTheNewTypeOnTheFirstNotification) {
    std::vector<int> sizes;
    QObject context;
    QObject::connect(&types, &NumberTypeViewer::SizeChanged, &context, [&] { sizes.push_back(CalcNumber::NumSize()); });
    types.ChangeSize();
    EXPECT_EQ(sizes, std::vector<int>{4});
}

TEST_F(NumberTypeViewerTest, InheritFollowsTheEntryTypeAnExplicitTypeDoesNot) {
    ExpressionViewer& exp = ExpressionViewer::Instance();
    exp.ExpressionChanged(QStringLiteral("0-1"));
    EXPECT_EQ(exp.Hex(), "FFFFFFFFFFFFFFFF");
    Recorder expRec;
    expRec.Watch(&exp, QStringLiteral("exp"));

    types.ChangeSize(); // 32 bits, followed
    EXPECT_EQ(exp.Hex(), "FFFFFFFF");
    EXPECT_EQ(exp.UINT(), "4294967295");
    EXPECT_EQ(ExpNumber::NumSize(), 4);
    EXPECT_EQ(expRec.Take(), kResultNames);
    types.ChangeSigned(); // unsigned 32 bits, followed
    EXPECT_EQ(exp.INT(), "-1");
    EXPECT_EQ(exp.UINT(), "4294967295");
    EXPECT_FALSE(ExpNumber::Signed());
    EXPECT_EQ(expRec.Take(), kResultNames);

    exp.SetSelectIndex(6, exp.LastExp()); // "UInt16"
    EXPECT_EQ(exp.Hex(), "FFFF");
    expRec.Take();
    types.ChangeSize(); // 16 bits entry; the expression keeps UInt16
    types.ChangeSigned();
    EXPECT_EQ(exp.Hex(), "FFFF");
    EXPECT_EQ(exp.UINT(), "65535");
    EXPECT_EQ(ExpNumber::NumSize(), 2);
    EXPECT_FALSE(ExpNumber::Signed());
    EXPECT_EQ(expRec.Take(), QStringList{});
}

} // namespace
} // namespace Tarnix::Testing
