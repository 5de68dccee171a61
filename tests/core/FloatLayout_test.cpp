/*
 * Checks how 32-bit and 64-bit floating-point patterns are split into fields and written out as
 * exact decimal text. A table of edge patterns drives two tests, one for the decoded fields and
 * one for the text. The text is compared with stored strings and, for finite values, with two
 * separate calculations: digit-by-digit decimal arithmetic and the C library's own printing.
 * Seeded random patterns are then checked against the library alone, and the remaining tests cover
 * the longest expansions, the significand text and the field each bit belongs to. The tests share
 * only constant data, so their order does not matter.
 */
#include "core/FloatLayout.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace Tarnix::CalcHelper;

namespace {

// An independent reference for the exact value: decimal strings halved or doubled digit by digit.
// A string holds the digits of an integer part and a fraction part separately.
struct DecimalString {
    // Kept without leading zeros, apart from the single "0" of a value below one, so that Text
    // needs no clean-up.
    std::string whole = "0";
    std::string fraction; // without trailing zeros

    // Works from the last fraction digit to the first whole digit with one carry running through,
    // so the carry crosses the decimal point by itself: 0.5 gives fraction digit 0 with carry 1,
    // which turns the whole part into 1.
    void Double() {
        int carry = 0;
        for (auto it = fraction.rbegin(); it != fraction.rend(); ++it) {
            const int d = (*it - '0') * 2 + carry;
            *it = static_cast<char>('0' + d % 10);
            carry = d / 10;
        }
        for (auto it = whole.rbegin(); it != whole.rend(); ++it) {
            const int d = (*it - '0') * 2 + carry;
            *it = static_cast<char>('0' + d % 10);
            carry = d / 10;
        }
        // The carry is at most 1, since 9 * 2 + 1 = 19, so one new digit is enough: "5" becomes
        // "0" and then "10".
        if (carry != 0) whole.insert(whole.begin(), static_cast<char>('0' + carry));
        // Doubling a final 5 leaves a 0 there. Removing it keeps the fraction in its one shortest
        // form, which the text comparison depends on.
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
    }
    // Long division by two from the left. The remainder of each digit counts ten in the next one
    // and passes from the whole part into the fraction.
    void Halve() {
        int rest = 0;
        for (auto& c : whole) {
            const int d = rest * 10 + (c - '0');
            // The remainder is 0 or 1, so d is at most 19 and half of it is still one digit.
            c = static_cast<char>('0' + d / 2);
            rest = d % 2;
        }
        for (auto& c : fraction) {
            const int d = rest * 10 + (c - '0');
            c = static_cast<char>('0' + d / 2);
            rest = d % 2;
        }
        // A remainder left after the last digit is worth 5 one place further right, and 10 / 2
        // leaves nothing over, so one added digit keeps the result exact: 1 gives 0.5, then 0.25.
        if (rest != 0) fraction += '5';
        // Halving "10" gives "05". The size test keeps the last digit, so a whole part of zero
        // stays "0" and never becomes empty.
        while (whole.size() > 1 && whole.front() == '0')
            whole.erase(whole.begin());
    }
    // Pads both numbers to the same count of digits on each side of the point, adds them as plain
    // digit strings and splits the sum again. For 1.5 + 0.25 that is 150 + 025 = 175 with n = 2,
    // hence 1.75.
    void Add(const DecimalString& o) {
        std::string a = fraction, b = o.fraction;
        const std::size_t n = std::max(a.size(), b.size());
        a.resize(n, '0');
        b.resize(n, '0');
        std::string wa = whole, wb = o.whole;
        const std::size_t m = std::max(wa.size(), wb.size());
        wa.insert(0, m - wa.size(), '0');
        wb.insert(0, m - wb.size(), '0');
        std::string x = wa + a, y = wb + b;
        int carry = 0;
        // The index is unsigned, so it is tested before it is decreased; a test for i >= 0 would
        // never end the loop.
        for (std::size_t i = x.size(); i-- > 0;) {
            const int d = (x[i] - '0') + (y[i] - '0') + carry;
            x[i] = static_cast<char>('0' + d % 10);
            carry = d / 10;
        }
        if (carry != 0) x.insert(x.begin(), '1');
        // The split counts from the right, so a digit inserted for the carry falls into the whole
        // part.
        whole = x.substr(0, x.size() - n);
        fraction = x.substr(x.size() - n);
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
        while (whole.size() > 1 && whole.front() == '0')
            whole.erase(whole.begin());
    }
    std::string Text() const { return fraction.empty() ? whole : whole + "." + fraction; }
};

// Sum over the set bits i of the significand of 2^(i + e2), each power built by halving or doubling 1.
std::string ReferenceDecimal(std::uint64_t significand, int e2) {
    DecimalString sum;
    for (int i = 0; i < 64; ++i) {
        // Clear bits add nothing, so a significand of zero leaves the sum at its initial "0".
        if (((significand >> i) & 1) == 0) continue;
        DecimalString p;
        p.whole = "1";
        // For 1.5f the significand is 0xC00000 and e2 is -23: bit 23 gives 2^0 and bit 22 gives
        // 2^-1, which add up to 1.5.
        const int e = i + e2;
        // At most one of the two loops runs, as a negative bound ends the other at once; for e = 0
        // the power stays 1.
        for (int k = 0; k < e; ++k)
            p.Double();
        for (int k = 0; k < -e; ++k)
            p.Halve();
        sum.Add(p);
    }
    return sum.Text();
}

// Takes the pattern apart itself instead of calling DecodeFloat, so a decoding error cannot show
// up on both sides of the comparison. The pattern must be finite: an exponent field of all ones
// would be read here as an ordinary exponent.
std::string Reference(std::uint64_t pattern, int bits) {
    const int mbits = bits == 32 ? 23 : 52;
    const int ebits = bits == 32 ? 8 : 11;
    const int bias = bits == 32 ? 127 : 1023;
    const std::uint64_t m = pattern & ((std::uint64_t{1} << mbits) - 1);
    const int e = static_cast<int>((pattern >> mbits) & ((1u << ebits) - 1));
    const bool neg = ((pattern >> (bits - 1)) & 1) != 0;
    // Normal numbers have an implied leading one above the stored mantissa; with an exponent field
    // of zero there is none.
    const std::uint64_t sig = e == 0 ? m : (m | (std::uint64_t{1} << mbits));
    // Subnormals use the exponent of field value 1, so the smallest float is 2^(1 - 127 - 23) =
    // 2^-149. For 1.0f it is 127 - 127 - 23 = -23, which brings the significand 2^23 back to 1.
    const int e2 = (e == 0 ? 1 : e) - bias - mbits;
    return (neg ? "-" : "") + ReferenceDecimal(sig, e2);
}

// The C library prints a double's exact expansion when asked for enough digits.
std::string LibraryExact(double v) {
    // Large enough for the longest output: a sign, 309 whole digits, the point, 1100 decimals and
    // the terminator make 1412 characters.
    std::vector<char> buf(1600);
    // No double needs more than 1074 decimals, so 1100 leave nothing to round.
    std::snprintf(buf.data(), buf.size(), "%.1100f", v);
    std::string s(buf.data());
    // The point is always printed and stops this loop, so zeros of the whole part survive: 10.000
    // becomes "10." and then "10".
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

struct Row {
    std::uint64_t pattern;
    int bits;
    FloatClass cls;
    bool negative;
    std::uint32_t biased;
    // In the table this is the field minus the bias for normal numbers, the smallest normal
    // exponent for zeros and subnormals, and 0 for infinities and NaNs.
    int unbiased;
    std::uint64_t mantissa;
    // The NaN mantissa without its quiet bit, so 0x400001 has payload 1; it is 0 for everything
    // that is not a NaN.
    std::uint64_t payload;
    const char* exact; // nullptr where only the references check it
};

// Tracing one row: 0x3DCCCCCD has the exponent field 0x7B = 123, so the exponent is 123 - 127 =
// -4, and the low 23 bits are 0x4CCCCD.
const Row kRows[] = {
    {0x00000000, 32, FloatClass::Zero, false, 0, -126, 0, 0, "0"},
    {0x80000000, 32, FloatClass::Zero, true, 0, -126, 0, 0, "-0"},
    {0x00000001, 32, FloatClass::Subnormal, false, 0, -126, 1, 0,
     "0."
     "0000000000000000000000000000000000000000000014012984643248170709237295832899161312802619418765157717570"
     "6828388979108268586060148663818836212158203125"},
    {0x007FFFFF, 32, FloatClass::Subnormal, false, 0, -126, 0x7FFFFF, 0, nullptr},
    {0x00800000, 32, FloatClass::Normal, false, 1, -126, 0, 0,
     "0."
     "0000000000000000000000000000000000000117549435082228750796873653722224567781866555677208752150875170627"
     "84172594547271728515625"},
    {0x3F800000, 32, FloatClass::Normal, false, 127, 0, 0, 0, "1"},
    {0xBFC00000, 32, FloatClass::Normal, true, 127, 0, 0x400000, 0, "-1.5"},
    {0x3DCCCCCD, 32, FloatClass::Normal, false, 123, -4, 0x4CCCCD, 0, "0.100000001490116119384765625"},
    {0x7F7FFFFF, 32, FloatClass::Normal, false, 254, 127, 0x7FFFFF, 0,
     "340282346638528859811704183484516925440"},
    {0x7F800000, 32, FloatClass::Infinity, false, 255, 0, 0, 0, "Infinity"},
    {0xFF800000, 32, FloatClass::Infinity, true, 255, 0, 0, 0, "-Infinity"},
    {0x7FC00000, 32, FloatClass::QuietNaN, false, 255, 0, 0x400000, 0, "NaN"},
    {0xFFC00001, 32, FloatClass::QuietNaN, true, 255, 0, 0x400001, 1, "NaN"},
    {0x7F800001, 32, FloatClass::SignallingNaN, false, 255, 0, 1, 1, "NaN"},
    {0x7FBFFFFF, 32, FloatClass::SignallingNaN, false, 255, 0, 0x3FFFFF, 0x3FFFFF, "NaN"},
    {0x0000000000000000, 64, FloatClass::Zero, false, 0, -1022, 0, 0, "0"},
    {0x8000000000000000, 64, FloatClass::Zero, true, 0, -1022, 0, 0, "-0"},
    {0x0000000000000001, 64, FloatClass::Subnormal, false, 0, -1022, 1, 0, nullptr},
    {0x000FFFFFFFFFFFFF, 64, FloatClass::Subnormal, false, 0, -1022, 0xFFFFFFFFFFFFF, 0, nullptr},
    {0x0010000000000000, 64, FloatClass::Normal, false, 1, -1022, 0, 0, nullptr},
    {0x3FF0000000000000, 64, FloatClass::Normal, false, 1023, 0, 0, 0, "1"},
    {0x3FB999999999999A, 64, FloatClass::Normal, false, 1019, -4, 0x999999999999A, 0,
     "0.1000000000000000055511151231257827021181583404541015625"},
    {0x4340000000000000, 64, FloatClass::Normal, false, 1076, 53, 0, 0, "9007199254740992"},
    {0x7FEFFFFFFFFFFFFF, 64, FloatClass::Normal, false, 2046, 1023, 0xFFFFFFFFFFFFF, 0, nullptr},
    {0x7FF0000000000000, 64, FloatClass::Infinity, false, 2047, 0, 0, 0, "Infinity"},
    {0xFFF0000000000000, 64, FloatClass::Infinity, true, 2047, 0, 0, 0, "-Infinity"},
    {0x7FF8000000000000, 64, FloatClass::QuietNaN, false, 2047, 0, 0x8000000000000, 0, "NaN"},
    {0x7FF800000000BEEF, 64, FloatClass::QuietNaN, false, 2047, 0, 0x800000000BEEF, 0xBEEF, "NaN"},
    {0x7FF0000000000001, 64, FloatClass::SignallingNaN, false, 2047, 0, 1, 1, "NaN"},
    {0xFFF4000000000000, 64, FloatClass::SignallingNaN, true, 2047, 0, 0x4000000000000, 0x4000000000000,
     "NaN"},
};

// Widening a float to double is exact, so the library prints the float's own value. The pattern is
// narrowed first because bit_cast requires both types to have the same size.
double AsDouble(std::uint64_t pattern, int bits) {
    return bits == 32 ? static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(pattern)))
                      : std::bit_cast<double>(pattern);
}

} // namespace

TEST(FloatLayout, DecodesTheFieldsOfEdgePatterns) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.pattern << " at " << std::dec << r.bits);
        const FloatLayout f = DecodeFloat(r.pattern, r.bits);
        EXPECT_EQ(f.Class, r.cls);
        EXPECT_EQ(f.Negative, r.negative);
        EXPECT_EQ(f.BiasedExponent, r.biased);
        EXPECT_EQ(f.UnbiasedExponent, r.unbiased);
        EXPECT_EQ(f.Mantissa, r.mantissa);
        EXPECT_EQ(f.Payload, r.payload);
    }
}

TEST(FloatLayout, ExactDecimalOfEdgePatternsAgreesWithKnownTextAndReferences) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.pattern << " at " << std::dec << r.bits);
        const std::string exact = ExactDecimal(r.pattern, r.bits);
        if (r.exact != nullptr) {
            EXPECT_EQ(exact, r.exact);
        }
        // Infinities and NaNs have no decimal expansion for the two references to produce, so for
        // them the stored text is the only check.
        if (r.cls == FloatClass::Infinity || r.cls == FloatClass::QuietNaN ||
            r.cls == FloatClass::SignallingNaN)
            continue;
        EXPECT_EQ(exact, Reference(r.pattern, r.bits));
        EXPECT_EQ(exact, LibraryExact(AsDouble(r.pattern, r.bits)));
    }
}

TEST(FloatLayout, LongestExpansionsHaveTheirFullLength) {
    // 2^-1074 has 1074 digits after the point, the last of them 5; the largest double has 309 digits.
    const std::string minSub = ExactDecimal(1, 64);
    // Has to hold before going on, since substr throws when its start lies beyond the end of the
    // string.
    ASSERT_EQ(minSub.size(), 2u + 1074u);
    EXPECT_EQ(minSub.substr(0, 2), "0.");
    // The value is about 4.94e-324, so 323 zeros come between the point and the first significant
    // digit.
    EXPECT_EQ(minSub.find_first_not_of('0', 2), 2u + 323u);
    EXPECT_EQ(minSub.substr(2 + 323, 17), "49406564584124654");
    EXPECT_EQ(minSub.back(), '5');
    const std::string max = ExactDecimal(0x7FEFFFFFFFFFFFFF, 64);
    EXPECT_EQ(max.size(), 309u);
    EXPECT_EQ(max.substr(0, 17), "17976931348623157");
    EXPECT_EQ(max.find('.'), std::string::npos);
}

TEST(FloatLayout, ExactDecimalOfRandomPatternsAgreesWithTheLibrary) {
    // A fixed seed makes the same patterns come up in each run, so a failure can be repeated.
    std::mt19937_64 gen(17);
    for (int i = 0; i < 2000; ++i) {
        const std::uint64_t p = gen();
        for (int bits : {32, 64}) {
            const std::uint64_t pattern = bits == 32 ? (p & 0xFFFFFFFF) : p;
            const FloatLayout f = DecodeFloat(pattern, bits);
            if (f.Class == FloatClass::QuietNaN || f.Class == FloatClass::SignallingNaN ||
                f.Class == FloatClass::Infinity)
                continue;
            ASSERT_EQ(ExactDecimal(pattern, bits), LibraryExact(AsDouble(pattern, bits)))
                << std::hex << pattern;
        }
    }
}

TEST(FloatLayout, SignificandAndFieldsOfEachBit) {
    // The same mantissa bit with two exponent fields: 0x3FC00000 is normal and gets the implied
    // one, 1.5, while 0x00400000 is subnormal and gives 0.5. A NaN gives an empty text.
    EXPECT_EQ(SignificandDecimal(DecodeFloat(0x3FC00000, 32)), "1.5");
    EXPECT_EQ(SignificandDecimal(DecodeFloat(0x00400000, 32)), "0.5");
    EXPECT_EQ(SignificandDecimal(DecodeFloat(0x00000000, 32)), "0");
    EXPECT_EQ(SignificandDecimal(DecodeFloat(0x7FFFFFFFFFFFFFFF, 64)), "");
    EXPECT_EQ(SignificandDecimal(DecodeFloat(0x3FFFFFFFFFFFFFFF, 64)),
              "1.9999999999999997779553950749686919152736663818359375");
    // FieldOf gives 2 for the sign, 1 for the exponent and 0 for the mantissa. The bits chosen lie
    // on both sides of each border, such as 23 and 22 at 32 bits.
    const FloatLayout s = DecodeFloat(0, 32);
    EXPECT_EQ(s.FieldOf(31), 2);
    EXPECT_EQ(s.FieldOf(30), 1);
    EXPECT_EQ(s.FieldOf(23), 1);
    EXPECT_EQ(s.FieldOf(22), 0);
    const FloatLayout d = DecodeFloat(0, 64);
    EXPECT_EQ(d.FieldOf(63), 2);
    EXPECT_EQ(d.FieldOf(52), 1);
    EXPECT_EQ(d.FieldOf(51), 0);
    // A 32-bit decoding ignores the bytes above the width.
    EXPECT_EQ(ExactDecimal(0xFFFFFFFF3F800000, 32), "1");
}
