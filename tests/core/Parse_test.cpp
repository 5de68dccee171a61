/*
 * Parses texts in radix 2, 8, 10 and 16 and checks both the return code and the 64 bits left in
 * the UnionNumber. Fixed rows pin the accepted syntax, the digit limits and the decimal ranges.
 * The round-trip tests let a provider write a value, grouped and plain, and read its own text
 * back: every value at 8 and 16 bits, edges and seeded random values at 32 and 64.
 */
#include "TestSupport.h"

#include "core/CalcProviders.h"

#include <gtest/gtest.h>

#include <random>

using namespace Tarnix::CalcHelper;
using namespace Tarnix::CalcHelper::CalcNumProvider;
using namespace Tarnix::CalcHelper::Testing;

namespace {
struct ParseRow {
    const char* text;
    int radix;
    // In decimal a success returns the digit count without sign or separators ("1,234" gives 4,
    // "007" gives 3). Octal rows give 1; binary and hexadecimal give 2, or 1 for a lone "0".
    int expectedReturn; // -1 failure, otherwise the exact return value
    // The whole 64-bit pattern. Negative decimals come back sign-extended, hexadecimal digits
    // zero-extended. Refused rows put 0 here and it is not compared.
    std::uint64_t value;
};

void CheckRows(const ICalcProvider& p, const ParseRow* rows, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const ParseRow& r = rows[i];
        SCOPED_TRACE(testing::Message() << "'" << r.text << "' radix " << r.radix);
        UnionNumber out;
        const int ret = p.TryParse(Widen(r.text), r.radix, out);
        EXPECT_EQ(ret, r.expectedReturn);
        if (r.expectedReturn > 0) {
            EXPECT_EQ(out.UInt64(), r.value);
        }
    }
}
} // namespace

// Decimal is held to the signed range, so 32768 fails, while the other radices give raw bits:
// sixteen binary ones are taken as 0xFFFF. A prefix without a digit after it is refused.
TEST(Parse, SixteenBitSigned) {
    static const ParseRow rows[] = {
        // hexadecimal
        {"0x1F", 16, 2, 31},
        {"1f", 16, 2, 31},
        {"FF FF", 16, 2, 0xFFFF},
        {"0x12345", 16, -1, 0}, // a fifth digit
        {"0", 16, 1, 0},
        {"  0", 16, 1, 0},
        {"00", 16, 2, 0},
        {"0x", 16, -1, 0},
        {"0_A", 16, 2, 10},
        {"G", 16, -1, 0},
        {"12,34", 16, 2, 0x1234},
        {"0X_ff", 16, 2, 0xFF},
        {"", 16, -1, 0},
        {"   ", 16, -1, 0},
        {"0FFF", 16, 2, 0xFFF},
        {"00FFFF", 16, -1, 0}, // the second leading zero counts
        // binary
        {"#101", 2, 2, 5},
        {"0b1_0000_0001", 2, 2, 257},
        {"11111111111111111", 2, -1, 0}, // seventeen digits
        {"1111111111111111", 2, 2, 0xFFFF},
        {"0", 2, 1, 0},
        {"2", 2, -1, 0},
        {"#", 2, -1, 0},
        {"0B 1", 2, 2, 1},
        // octal
        {"@777", 8, 1, 511},
        {"1234567", 8, -1, 0}, // a seventh digit
        {"177777", 8, 1, 0xFFFF},
        {"0", 8, 1, 0},
        {"8", 8, -1, 0},
        {"@", 8, -1, 0},
        {"@ 1 2", 8, 1, 10},
        // signed decimal
        {"-32768", 10, 5, 0xFFFFFFFFFFFF8000},
        {"32767", 10, 5, 32767},
        {"32768", 10, -1, 0},
        {"-32769", 10, -1, 0},
        {"-70000", 10, -1, 0},
        {"1,234", 10, 4, 1234},
        {" - 5", 10, 1, 0xFFFFFFFFFFFFFFFB},
        {"-,5", 10, -1, 0},
        {"+5", 10, -1, 0},
        {"-", 10, -1, 0},
        {"5-", 10, -1, 0},
        {"1_000", 10, 4, 1000},
        {"007", 10, 3, 7},
    };
    CheckRows(CalcProviderInt16::Instance(), rows, std::size(rows));
}

TEST(Parse, UnsignedAndSixtyFourBit) {
    // 18446744073709551616 is 2^64: a 64-bit sum that wrapped unnoticed would reach 0 and pass as
    // an 8-bit value.
    static const ParseRow u8rows[] = {
        {"255", 10, 3, 255},
        {"256", 10, -1, 0},
        {"-1", 10, -1, 0},
        {"18446744073709551616", 10, -1, 0},
        {"FF", 16, 2, 0xFF},
        {"1FF", 16, -1, 0},
        {"@777", 8, 1, 511}, // octal keeps what it accumulated; the width sees the low bits
    };
    CheckRows(CalcProviderUInt8::Instance(), u8rows, std::size(u8rows));
    // Twenty nines have as many digits as the largest value, so counting digits cannot replace the
    // overflow check. Twenty-two octal digits carry 66 bits, two more than fit.
    static const ParseRow u64rows[] = {
        {"18446744073709551615", 10, 20, ~std::uint64_t{0}},
        {"18446744073709551616", 10, -1, 0},
        {"99999999999999999999", 10, -1, 0},
        {"FFFF FFFF FFFF FFFF", 16, 2, ~std::uint64_t{0}},
        {"1 777 777 777 777 777 777 777", 8, 1, ~std::uint64_t{0}},
        {"7777777777777777777777", 8, 1, ~std::uint64_t{0}}, // the excess high bits fall away
    };
    CheckRows(CalcProviderUInt64::Instance(), u64rows, std::size(u64rows));
    // The limit depends on the sign: 9223372036854775808 is refused alone but taken after a minus.
    static const ParseRow i64rows[] = {
        {"9223372036854775807", 10, 19, 0x7FFFFFFFFFFFFFFF},
        {"9223372036854775808", 10, -1, 0},
        {"-9223372036854775808", 10, 19, 0x8000000000000000},
        {"-9223372036854775809", 10, -1, 0},
        {"-5", 10, 1, 0xFFFFFFFFFFFFFFFB},
        {"0x8000000000000000", 16, 2, 0x8000000000000000},
    };
    CheckRows(CalcProviderInt64::Instance(), i64rows, std::size(i64rows));
    // Decimal -128 and hexadecimal 0x80 are the same eight bits, yet only the decimal one fills
    // the upper bytes.
    static const ParseRow i8rows[] = {
        {"127", 10, 3, 127},
        {"128", 10, -1, 0},
        {"-128", 10, 3, 0xFFFFFFFFFFFFFF80},
        {"0x80", 16, 2, 0x80},
        {"FF", 16, 2, 0xFF},
        {"0FF", 16, 2, 0xFF},
        {"00FF", 16, -1, 0},
    };
    CheckRows(CalcProviderInt8::Instance(), i8rows, std::size(i8rows));
}

TEST(Parse, DriversReturnAccumulatedValueAndFailOnHugeOrNulInput) {
    UnionNumber out;
    // The escape \000 ends after three octal digits, so the characters are 1, 2, NUL, 3. The
    // explicit length keeps the string from ending at the NUL.
    const std::u16string withNul(u"12\0003", 4);
    EXPECT_EQ(UnionNumber::TryParse2(withNul, 10, out, ~std::uint64_t{0}, 16), -1);
    std::u16string spaces(100000, u' ');
    // The blanks are skipped without being counted, so the return is 1 for the single digit.
    EXPECT_EQ(UnionNumber::TryParse<std::int64_t>(spaces + u"7", 10, out, -1, 16), 1);
    EXPECT_EQ(out.Int64(), 7);
}

namespace {
struct ProviderCase {
    const char* name;
    const ICalcProvider* p;
    // Decides which round-trip test takes the provider: up to 16 exhaustive, above that random.
    int bits;
};
const ProviderCase kProviders[] = {
    {"Int8", &CalcProviderInt8::Instance(), 8},       {"Int16", &CalcProviderInt16::Instance(), 16},
    {"Int32", &CalcProviderInt32::Instance(), 32},    {"Int64", &CalcProviderInt64::Instance(), 64},
    {"UInt8", &CalcProviderUInt8::Instance(), 8},     {"UInt16", &CalcProviderUInt16::Instance(), 16},
    {"UInt32", &CalcProviderUInt32::Instance(), 32},  {"UInt64", &CalcProviderUInt64::Instance(), 64},
};

// The grouped text of v in the radix parses back, at the same width, to the same value.
void ExpectRoundTrip(const ICalcProvider& p, std::uint64_t v, int radix) {
    const UnionNumber value(v);
    std::u16string text;
    switch (radix) {
    case 2: text = p.ToBinString(value); break;
    case 8: text = p.ToOctString(value); break;
    case 10: text = p.ToDecString(value); break;
    default: text = p.ToHexString(value); break;
    }
    UnionNumber back;
    // A failed ASSERT leaves only this helper; the caller's loop goes on with the next value.
    ASSERT_GT(p.TryParse(text, radix, back), 0) << Narrow(text);
    // Only the bits of the width are compared, because a signed decimal returns sign-extended:
    // 0xFF at Int8 is written as -1 and read as sixty-four ones.
    const std::uint64_t mask = static_cast<std::uint64_t>(p.Mask());
    ASSERT_EQ(back.UInt64() & mask, v & mask) << Narrow(text) << " radix " << radix;
    // Plain texts parse back as well.
    const std::u16string plain = p.ToString(value, radix);
    ASSERT_GT(p.TryParse(plain, radix, back), 0) << Narrow(plain);
    ASSERT_EQ(back.UInt64() & mask, v & mask) << Narrow(plain);
}
} // namespace

TEST(Parse, GroupedTextsParseBackEveryNarrowValue) {
    for (const ProviderCase& c : kProviders) {
        SCOPED_TRACE(c.name);
        if (c.bits > 16) continue;
        for (std::uint64_t v = 0; v < (std::uint64_t{1} << c.bits); ++v)
            for (int radix : {2, 8, 10, 16}) ExpectRoundTrip(*c.p, v, radix);
    }
}

TEST(Parse, GroupedTextsParseBackRandomWideValues) {
    std::mt19937_64 rng(2024);
    for (const ProviderCase& c : kProviders) {
        SCOPED_TRACE(c.name);
        if (c.bits <= 16) continue;
        const std::uint64_t mask = static_cast<std::uint64_t>(c.p->Mask());
        // The last two are the largest and smallest signed values, 0x7FFFFFFF and 0x80000000 at 32
        // bits.
        std::vector<std::uint64_t> values = {0, 1, mask, mask >> 1, (mask >> 1) + 1};
        // Shifting by 0 to 63 varies the length of the numbers; unshifted draws would nearly all
        // be long. The fixed seed makes a failure repeatable.
        for (int i = 0; i < 20000; ++i) values.push_back(rng() >> (rng() % 64));
        for (std::uint64_t v : values)
            for (int radix : {2, 8, 10, 16}) ExpectRoundTrip(*c.p, v & mask, radix);
    }
}
