// The seven result forms: the width provider's texts at every width, messages in all seven, and
// FLOAT/DOUBLE texts that the expression language reads back to the same pattern.
#include "ExpressionTestSupport.h"

#include "core/UnionNumber.h"
#include "expression/ResultForms.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <vector>

using namespace Tarnix::CalcHelper;
using namespace Tarnix::CalcHelper::Testing;

namespace {

constexpr T kAllTypes[] = {T::Int8, T::Int16, T::Int32, T::Int64, T::UInt8, T::UInt16, T::UInt32, T::UInt64};

// Each test gets its own fixture object, so guard is built before the body and destroyed after it,
// around every SetType the test makes.
class ResultFormsTest : public ::testing::Test {
protected:
    EngineGuard guard;
};

// Eight set bits give all five texts: 255 unsigned, -1 signed, and 377 in octal since 3*64 + 7*8 +
// 7 = 255.
TEST_F(ResultFormsTest, SignedEightBitMinusOne) {
    SetType(T::Int8);
    ResultForms f;
    FormatResult(ExpHelper2::Calc(u"-1"), f);
    EXPECT_EQ(Narrow(f.Hex), "FF");
    EXPECT_EQ(Narrow(f.INT), "-1");
    EXPECT_EQ(Narrow(f.UINT), "255");
    EXPECT_EQ(Narrow(f.OCT), "377");
    EXPECT_EQ(Narrow(f.BIN), "11111111");
}

TEST_F(ResultFormsTest, IntegerFormsAreTheProvidersTextsAtEveryWidth) {
    std::mt19937_64 rng(5);
    std::vector<std::uint64_t> values = {0, 1, 0x7F, 0x80, 0xFF, 0x8000, 0xFFFF, 0x80000000, 0xFFFFFFFF,
                                         0xFFFFFFFFFFFFFF80, 0x8000000000000000, ~std::uint64_t{0}};
    // The random shift spreads the sizes: unshifted values nearly all reach into the top byte,
    // while a shift of 60 leaves at most four bits.
    for (int i = 0; i < 2000; ++i) values.push_back(rng() >> (rng() % 64));
    // One f serves every value, so text left over from a longer earlier result would show up as a
    // difference.
    ResultForms f;
    for (const T t : kAllTypes) {
        SetType(t);
        const ICalcProvider& p = ExpNumber::CProvider();
        for (const std::uint64_t v : values) {
            SCOPED_TRACE(std::string(NameOf(t)) + " " + std::to_string(v));
            // Values go in uncut, also at narrow types: 0xFFFF at Int8 carries bits above the
            // width, and both sides must treat them alike.
            const ExpNumber n{UnionNumber(v)};
            FormatResult(n, f);
            EXPECT_EQ(f.Hex, p.ToString(UnionNumber(v), 16));
            EXPECT_EQ(f.INT, p.ToIntString(UnionNumber(v)));
            EXPECT_EQ(f.UINT, p.ToUIntString(UnionNumber(v)));
            EXPECT_EQ(f.OCT, p.ToString(UnionNumber(v), 8));
            EXPECT_EQ(f.BIN, p.ToString(UnionNumber(v), 2));
            EXPECT_EQ(f.FLOAT, UnionNumber::ToFloatText(UnionNumber(v).Single()));
            EXPECT_EQ(f.DOUBLE, UnionNumber::ToFloatText(UnionNumber(v).Double()));
        }
    }
}

TEST_F(ResultFormsTest, AMessageReplacesAllSeven) {
    ResultForms f;
    FormatResult(ExpNumber{UnionNumber(std::uint64_t{12345})}, f); // storage from an earlier value
    FormatResult(ExpHelper2::Calc(u"6/0"), f);
    for (const std::u16string* s : {&f.Hex, &f.INT, &f.UINT, &f.FLOAT, &f.DOUBLE, &f.OCT, &f.BIN})
        EXPECT_EQ(Narrow(*s), "undefined");
    FormatResult(ExpNumber::Empty, f);
    for (const std::u16string* s : {&f.Hex, &f.INT, &f.UINT, &f.FLOAT, &f.DOUBLE, &f.OCT, &f.BIN})
        EXPECT_TRUE(s->empty());
}

TEST_F(ResultFormsTest, FloatingTextsOfTheSpecials) {
    ResultForms f;
    // The quote mark makes the division floating: 1/0 gives infinity here, where the plain 6/0
    // above gives a message.
    FormatResult(ExpHelper2::Calc(u"'1/0"), f);
    EXPECT_EQ(f.FLOAT, u"∞");
    FormatResult(ExpHelper2::Calc(u"''-1/0"), f);
    EXPECT_EQ(f.DOUBLE, u"-∞");
    FormatResult(ExpHelper2::Calc(u"''0/0"), f);
    EXPECT_EQ(f.DOUBLE, u"NaN");
    FormatResult(ExpHelper2::Calc(u"'-0"), f);
    EXPECT_EQ(f.FLOAT, u"-0");
    FormatResult(ExpHelper2::Calc(u"''0.1+0.2"), f);
    EXPECT_EQ(f.DOUBLE, u"0.30000000000000004") << "shortest text that reads back";
    // This needs formatting as a float; widened to double first, the same value would print as
    // 0.10000000149011612.
    FormatResult(ExpHelper2::Calc(u"'0.1"), f);
    EXPECT_EQ(f.FLOAT, u"0.1");
}

// FLOAT read back with "'" and DOUBLE with "''" give the same pattern (any NaN reads back as NaN).
TEST_F(ResultFormsTest, FloatingFormsReadBack) {
    std::mt19937_64 rng(9);
    std::vector<std::uint64_t> patterns = {0, 0x80000000, 1, 0x7F7FFFFF, 0xFF7FFFFF, 0x7F800000, 0xFF800000,
                                           0x7FC00000, 0x00800000, 0x8000000000000000, 0x7FEFFFFFFFFFFFFF,
                                           0xFFF0000000000000, 0x7FF0000000000000, 0x0000000000000001,
                                           0x0010000000000000, 0x3FB999999999999A};
    for (int i = 0; i < 20000; ++i) patterns.push_back(rng());
    ResultForms f;
    SetType(T::Int64);
    for (const std::uint64_t v : patterns) {
        SCOPED_TRACE(v);
        FormatResult(ExpNumber{UnionNumber(v)}, f);
        const UnionNumber u(v);
        const ExpNumber& s = ExpHelper2::Calc(u"'" + f.FLOAT);
        // The address is compared, not the value: the result must not be the Empty object itself.
        ASSERT_NE(&s, &ExpNumber::Empty) << Narrow(f.FLOAT);
        // The text NaN carries no payload bits, so only being NaN is checked. Otherwise the full
        // 64 bits must equal the low 32 of v, which also requires a zero upper half.
        if (std::isnan(u.Single())) EXPECT_TRUE(std::isnan(s.ValueBuffer().Single()));
        else EXPECT_EQ(s.ValueBuffer().UInt64(), u.UInt32()) << Narrow(f.FLOAT);
        const ExpNumber& d = ExpHelper2::Calc(u"''" + f.DOUBLE);
        ASSERT_NE(&d, &ExpNumber::Empty) << Narrow(f.DOUBLE);
        // Comparing patterns rather than numbers keeps the sign of zero: 0x8000000000000000 must
        // come back as -0, where == would also accept 0.
        if (std::isnan(u.Double())) EXPECT_TRUE(std::isnan(d.ValueBuffer().Double()));
        else EXPECT_EQ(d.ValueBuffer().UInt64(), v) << Narrow(f.DOUBLE);
    }
}

} // namespace
