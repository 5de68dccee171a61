// The shortcut-key state: the key groups, how IsKeyEnabled gates them, and who sets them in which
// order.
#include "ViewModelTestSupport.h"

namespace Tarnix::Testing {
namespace {

using Viewer::GlobalShortCutKeyViewer;

// The viewer is a singleton, so its gate and groups outlive a test, and SetUp puts them back.
// Recorder lists change notifications as "keys.<property>" in the order raised; Take hands that
// list over and empties it, so a check sees just what came since the last one.
class ShortCutKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before Watch; the other way round, notifications raised by the reset
        // would land in the first Take.
        ResetToStart();
        rec.Watch(&keys, QStringLiteral("keys"));
    }
    // Readings of Oct, Dec, Hex, Op.
    std::array<bool, 4> Readings() const {
        return {keys.OctEnabled(), keys.DecEnabled(), keys.HexEnabled(), keys.OpEnabled()};
    }
    GlobalShortCutKeyViewer& keys = GlobalShortCutKeyViewer::Instance();
    Recorder rec;
};

using R = std::array<bool, 4>;

TEST_F(ShortCutKeyTest, StartStateFitsRadixTen) {
    EXPECT_TRUE(keys.IsKeyEnabled());
    EXPECT_EQ(Readings(), (R{true, true, false, true}));
}

TEST_F(ShortCutKeyTest, KeysOffMakesEveryGroupReadFalse) {
    keys.SetIsKeyEnabled(false);
    EXPECT_EQ(Readings(), (R{false, false, false, false}));
    // Turning the gate off raises its own name and then the four groups, because what they read
    // has changed although their fields have not.
    EXPECT_EQ(rec.Take(), (QStringList{"keys.IsKeyEnabled", "keys.DecEnabled", "keys.HexEnabled", "keys.OpEnabled",
                                       "keys.OctEnabled"}));
    keys.SetIsKeyEnabled(false); // unchanged: nothing
    EXPECT_EQ(rec.Take(), QStringList{});
    keys.SetRadixGroups(16); // the fields change underneath
    EXPECT_EQ(Readings(), (R{false, false, false, false}));
    keys.SetIsKeyEnabled(true);
    // Hex read false at the start, so reading true here shows that SetRadixGroups stored its
    // result while the gate hid it.
    EXPECT_EQ(Readings(), (R{true, true, true, true}));
}

TEST_F(ShortCutKeyTest, GroupSettersRaiseEveryTime) {
    // These are the values the groups already hold, so the four names below show that a group
    // setter does not compare first, unlike SetIsKeyEnabled.
    keys.SetOpEnabled(true);
    keys.SetOctEnabled(true);
    keys.SetDecEnabled(true);
    keys.SetHexEnabled(false);
    EXPECT_EQ(rec.Take(), (QStringList{"keys.OpEnabled", "keys.OctEnabled", "keys.DecEnabled", "keys.HexEnabled"}));
}

TEST_F(ShortCutKeyTest, RadixButtonsSetTheGroupsInTheirOrder) {
    struct Case {
        int radix;
        R readings;
        QStringList names;
    };
    // Radix 16 raises Hex first, the other three raise Dec first. OpEnabled is in none of the
    // lists: a radix button leaves the operators alone.
    const Case cases[] = {
        {16, {true, true, true, true}, {"keys.HexEnabled", "keys.DecEnabled", "keys.OctEnabled"}},
        {10, {true, true, false, true}, {"keys.DecEnabled", "keys.HexEnabled", "keys.OctEnabled"}},
        {8, {true, false, false, true}, {"keys.DecEnabled", "keys.HexEnabled", "keys.OctEnabled"}},
        {2, {false, false, false, true}, {"keys.DecEnabled", "keys.HexEnabled", "keys.OctEnabled"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radix);
        NumberBox::Box(2).RadixChecked(c.radix);
        EXPECT_EQ(Num(2).FromBase(), c.radix);
        EXPECT_EQ(Readings(), c.readings);
        EXPECT_EQ(rec.Take(), c.names);
    }
}

TEST_F(ShortCutKeyTest, SelectingABoxSetsOperatorsThenGroupsFromItsRadix) {
    const std::pair<int, R> cases[] = {
        {16, {true, true, true, true}}, {10, {true, true, false, true}}, {8, {true, false, false, true}},
        {2, {false, false, false, true}}};
    for (const auto& [radix, readings] : cases) {
        SCOPED_TRACE(radix);
        // SetFromBase on the number raises nothing on the keys; the names come from Select, which
        // reads the box's radix.
        Num(0).SetFromBase(radix);
        NumberBox::Select(0);
        EXPECT_EQ(Readings(), readings);
        EXPECT_EQ(rec.Take(), (QStringList{"keys.OpEnabled", "keys.DecEnabled", "keys.HexEnabled", "keys.OctEnabled"}));
    }
}

TEST_F(ShortCutKeyTest, APartnerThatShowsUndefinedDisablesTheOperators) {
    // Box 3 divided by a zero box 4 shows "undefined"; box 2's partner is box 3.
    Num(2).TakeRawValue(1);
    NumberBox::Select(2);
    NumberBox::Operate(NumberBox::BoxOperator::Div);
    ASSERT_EQ(Num(2).NumberString(), "undefined");
    NumberBox::Select(0);
    EXPECT_TRUE(keys.OpEnabled());
    // Indexes count from 0, the box numbers in the comments from 1: index 1 is box 2, and its
    // partner at index 2 shows the message.
    NumberBox::Select(1);
    EXPECT_FALSE(keys.OpEnabled());
    NumberBox::Select(3); // the partner of box 4 is box 3
    EXPECT_FALSE(keys.OpEnabled());
}

TEST_F(ShortCutKeyTest, PivotPages) {
    // Of these pages, 2 to 4 turn the gate off; 5, 9 and even -1 turn it on.
    const std::pair<int, bool> pages[] = {{0, true}, {1, true}, {2, false}, {3, false}, {4, false},
                                          {5, true}, {9, true}, {-1, true}};
    for (const auto& [page, enabled] : pages) {
        keys.PivotSelectionChanged(page);
        EXPECT_EQ(keys.IsKeyEnabled(), enabled) << page;
    }
    keys.PivotSelectionChanged(3);
    EXPECT_EQ(Readings(), (R{false, false, false, false}));
    keys.PivotSelectionChanged(0);
    // Changing pages moves the gate alone, so the groups for radix 10 come back as they were.
    EXPECT_EQ(Readings(), (R{true, true, false, true}));
}

TEST_F(ShortCutKeyTest, HexDigitsNeedRadixSixteen) {
    EXPECT_FALSE(keys.HexEnabled());
    NumberBox::Box(2).RadixChecked(16);
    EXPECT_TRUE(keys.HexEnabled());
}

} // namespace
} // namespace Tarnix::Testing
