/*
 * Checks the texts that UnionNumber produces: grouped and plain digits in several radixes, views
 * at a chosen type, and floating-point values. Most tests compare fixed inputs with fixed strings.
 * Grouped decimals also depend on the current number culture, which is state shared between tests.
 * The two tests that change it therefore save it first, set their own and put the old one back at
 * the end, and the checks that expect "1,234,567" rely on the culture they start with.
 */
#include "TestSupport.h"

#include "core/NumberCulture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Tarnix::CalcHelper;
using namespace Tarnix::CalcHelper::Testing;

TEST(Format, GroupedCores) {
    const std::uint64_t ones = ~std::uint64_t{0};
    // Hexadecimal is written without leading zeros, but binary is filled up to whole groups of
    // four, so 5 gives 0101. Zero is the exception and stays a single 0.
    struct Row {
        std::uint64_t v;
        const char16_t *hex, *bin;
    } rows[] = {
        {0, u"0", u"0"},
        {1, u"1", u"0001"},
        {5, u"5", u"0101"},
        {0xF, u"F", u"1111"},
        {0x1F, u"1F", u"0001 1111"},
        {0xFFFF, u"FFFF", u"1111 1111 1111 1111"},
        {0x10000, u"1 0000", u"0001 0000 0000 0000 0000"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(UnionNumber::ToFormattedHexStringCore(r.v), r.hex);
        EXPECT_EQ(UnionNumber::ToFormattedBinStringCore(r.v), r.bin);
    }
    EXPECT_EQ(UnionNumber::ToFormattedHexStringCore(ones), u"FFFF FFFF FFFF FFFF");
    const std::u16string allOnes = UnionNumber::ToFormattedBinStringCore(ones);
    // 64 digits in 16 groups have 15 spaces between them, which makes 79.
    EXPECT_EQ(allOnes.size(), 79u);
    EXPECT_EQ(allOnes.substr(0, 10), u"1111 1111 ");
    EXPECT_EQ(allOnes.back(), u'1');

    // The second argument is a digit count to fill up to: 8 is 010 at three digits and 10 at two.
    // A 64-bit value takes 22, as 21 digits hold 63 bits and the last bit needs one more.
    EXPECT_EQ(UnionNumber::ToFormattedOctStringCore(8, 3), u"010");
    EXPECT_EQ(UnionNumber::ToFormattedOctStringCore(511, 3), u"777");
    EXPECT_EQ(UnionNumber::ToFormattedOctStringCore(8, 2), u"10");
    EXPECT_EQ(UnionNumber::ToFormattedOctStringCore(0xFFFF, 6), u"177 777");
    EXPECT_EQ(UnionNumber::ToFormattedOctStringCore(ones, 22), u"1 777 777 777 777 777 777 777");
}

TEST(Format, Counts) {
    // The hexadecimal count includes the group spaces, so 0x10000, written "1 0000", counts 6. The
    // binary count is the bare number of significant bits, 17 for the same value, and both give 1
    // for zero.
    struct Row {
        std::uint64_t v;
        int hexCount, binCount;
    } rows[] = {
        {0, 1, 1},          {1, 1, 1},           {0x80, 2, 8},  {0xFFFF, 4, 16}, {0x10000, 6, 17},
        {0xFFFFFFFF, 9, 32}, {0x100000000, 11, 33}, {~std::uint64_t{0}, 19, 64},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(UnionNumber::FormattedHexCount(r.v), r.hexCount) << std::hex << r.v;
        EXPECT_EQ(UnionNumber::FormattedHexCount(r.v), static_cast<int>(UnionNumber::ToFormattedHexStringCore(r.v).size()));
        EXPECT_EQ(UnionNumber::BinCount(r.v), r.binCount) << std::hex << r.v;
    }
    EXPECT_EQ(UnionNumber::LeadingZeroCount(0), 32);
    EXPECT_EQ(UnionNumber::LeadingZeroCount(1), 31);
    EXPECT_EQ(UnionNumber::LeadingZeroCount(0x80000000u), 0);
    for (int b = 0; b < 32; ++b) EXPECT_EQ(UnionNumber::LeadingZeroCount(1u << b), 31 - b);
}

TEST(Format, ViewsZeroExtend) {
    // As a 64-bit number this is -128. A signed view extends the sign only in decimal; in the
    // other radixes it shows just the bits of its type, so the int8 view is 80 in hexadecimal and
    // 200 in octal.
    const UnionNumber v(std::uint64_t{0xFFFFFFFFFFFFFF80});
    EXPECT_EQ(v.ToFormattedHexString<std::int8_t>(), u"80");
    EXPECT_EQ(v.ToFormattedHexString<std::uint8_t>(), u"80");
    EXPECT_EQ(v.ToFormattedBinString<std::int8_t>(), u"1000 0000");
    EXPECT_EQ(v.ToFormattedOctString<std::int8_t>(), u"200");
    EXPECT_EQ(v.ToFormattedDecString<std::int8_t>(true), u"-128");
    EXPECT_EQ(v.ToFormattedDecString<std::uint8_t>(false), u"128");
    EXPECT_EQ(v.ToString<std::int16_t>(10), u"-128");
    EXPECT_EQ(v.ToString<std::uint16_t>(16), u"FF80");
    EXPECT_EQ(UnionNumber::From(1.5f).ToString<float>(10), u"1.5");
    EXPECT_EQ(UnionNumber::From(1.5f).ToString<float>(16), u"3FC00000");
    // The sign bit of -0.0 is the topmost bit, so no leading zeros can be dropped and all 64
    // digits appear.
    EXPECT_EQ(UnionNumber::From(-0.0).ToString<double>(2).size(), 64u);
}

TEST(Format, GroupedDecimalFollowsTheCulture) {
    EXPECT_EQ(UnionNumber::ToGroupedDecimal(std::int64_t{1234567}), u"1,234,567");
    EXPECT_EQ(UnionNumber::ToGroupedDecimal(std::int64_t{-1234}), u"-1,234");
    EXPECT_EQ(UnionNumber::ToGroupedDecimal(std::int64_t{0}), u"0");
    EXPECT_EQ(UnionNumber::ToGroupedDecimal(std::int64_t{999}), u"999");
    // The magnitude of the minimum does not fit an int64, so simply negating it before formatting
    // would overflow.
    EXPECT_EQ(UnionNumber::ToGroupedDecimal(std::numeric_limits<std::int64_t>::min()), u"-9,223,372,036,854,775,808");

    // A copy, so the later calls to SetCurrentCulture cannot change what is put back.
    const NumberCulture saved = CurrentCulture();
    SetCurrentCulture({u"\u00A0", 3, u"\u2212"});
    EXPECT_EQ(UnionNumber::ToGroupedDecimal(std::int64_t{-1234567}), u"\u22121\u00A0234\u00A0567");
    // A group size of 0 turns grouping off, so the "." separator does not appear.
    SetCurrentCulture({u".", 0, u"-"});
    EXPECT_EQ(UnionNumber::ToGroupedDecimal(std::int64_t{1234567}), u"1234567");
    SetCurrentCulture(saved);
    EXPECT_EQ(UnionNumber::ToGroupedDecimal(std::uint64_t{1000}), u"1,000");
}

TEST(Format, PlainTexts) {
    EXPECT_EQ(UnionNumber::ToPlainDecimal(std::int64_t{-5}), u"-5");
    EXPECT_EQ(UnionNumber::ToPlainDecimal(std::numeric_limits<std::int64_t>::min()), u"-9223372036854775808");
    EXPECT_EQ(UnionNumber::ToPlainDecimal(~std::uint64_t{0}), u"18446744073709551615");
    EXPECT_EQ(UnionNumber::ToPlainRadix(0, 2), u"0");
    EXPECT_EQ(UnionNumber::ToPlainRadix(8, 8), u"10");
    EXPECT_EQ(UnionNumber::ToPlainRadix(~std::uint64_t{0}, 8), u"1777777777777777777777");
    EXPECT_EQ(UnionNumber::ToPlainRadix(0xABC, 16), u"ABC");
}

TEST(Format, FloatTextsAreShortestAndReadBack) {
    // The float and double versions each look for the shortest text at their own precision.
    // Passing 0.1f through double would print 0.10000000149011612.
    EXPECT_EQ(UnionNumber::ToFloatText(0.1), u"0.1");
    EXPECT_EQ(UnionNumber::ToFloatText(0.1f), u"0.1");
    EXPECT_EQ(UnionNumber::ToFloatText(3.5f), u"3.5");
    EXPECT_EQ(UnionNumber::ToFloatText(-0.0), u"-0");
    EXPECT_EQ(UnionNumber::ToFloatText(1e300), u"1e+300");
    EXPECT_EQ(UnionNumber::ToFloatText(std::numeric_limits<double>::infinity()), u"∞");
    EXPECT_EQ(UnionNumber::ToFloatText(-std::numeric_limits<float>::infinity()), u"-∞");
    EXPECT_EQ(UnionNumber::ToFloatText(std::nan("")), u"NaN");
}

// Cultures that group the digits above the lowest group differently: 12,34,567.
TEST(Format, GroupedDecimalWithHigherGroupsOfTheirOwnSize) {
    const NumberCulture saved = CurrentCulture();
    // The fourth value is the size of the groups above the lowest one: 1234567 gives 567, then 34,
    // then 12. The cultures above leave it out, and all their groups have the same size.
    SetCurrentCulture({u",", 3, u"-", 2});
    const std::pair<std::int64_t, const char16_t*> cases[] = {
        {0, u"0"},
        {999, u"999"},
        {1000, u"1,000"},
        {99999, u"99,999"},
        {100000, u"1,00,000"},
        {-1234567, u"-12,34,567"},
        {std::numeric_limits<std::int64_t>::max(), u"92,23,37,20,36,85,47,75,807"},
        {std::numeric_limits<std::int64_t>::min(), u"-92,23,37,20,36,85,47,75,808"},
    };
    for (const auto& [v, text] : cases) EXPECT_EQ(UnionNumber::ToGroupedDecimal(v), text) << v;
    EXPECT_EQ(UnionNumber::ToGroupedDecimal(std::numeric_limits<std::uint64_t>::max()), u"1,84,46,74,40,73,70,95,51,615");
    // Higher groups wider than the lowest one.
    SetCurrentCulture({u" ", 2, u"-", 4});
    // The lowest group takes two digits, 90, and the higher ones four each, 5678 and 1234.
    EXPECT_EQ(UnionNumber::ToGroupedDecimal(std::int64_t{1234567890}), u"1234 5678 90");
    SetCurrentCulture(saved);
}
