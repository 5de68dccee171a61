/*
 * Checks the eight integer providers, signed and unsigned at 8, 16, 32 and 64 bits, against an
 * independent model and against tables of literal answers. The model reads an operand at the
 * provider's width into a 128-bit integer, calculates there and cuts the result back to the width.
 * Edge values and repeatable random operands go through both sides, and the stored 64-bit results
 * are compared. The literal tables then pin down what the model leaves open: how negated and
 * appended values are stored above their width, when a digit is refused, and how numbers are
 * written as text.
 */
#include "TestSupport.h"

#include "core/CalcProviders.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace Tarnix::CalcHelper;
using namespace Tarnix::CalcHelper::CalcNumProvider;
using namespace Tarnix::CalcHelper::Testing;

namespace {

// The 128-bit integers are a compiler extension; __extension__ keeps pedantic builds from warning
// about them.
__extension__ typedef __int128 i128;
__extension__ typedef unsigned __int128 u128;

// p refers to a provider's shared instance and does not own it.
struct ProviderInfo {
    const char* name;
    const ICalcProvider* p;
    int bits;
    bool isSigned;
};

// The table is built on the first call and shared by the tests after that, so callers get a
// reference that stays valid for the whole run.
const std::vector<ProviderInfo>& AllProviders() {
    static const std::vector<ProviderInfo> all = {
        {"Int8", &CalcProviderInt8::Instance(), 8, true},       {"Int16", &CalcProviderInt16::Instance(), 16, true},
        {"Int32", &CalcProviderInt32::Instance(), 32, true},    {"Int64", &CalcProviderInt64::Instance(), 64, true},
        {"UInt8", &CalcProviderUInt8::Instance(), 8, false},    {"UInt16", &CalcProviderUInt16::Instance(), 16, false},
        {"UInt32", &CalcProviderUInt32::Instance(), 32, false}, {"UInt64", &CalcProviderUInt64::Instance(), 64, false},
    };
    return all;
}

// A trivially correct reference: 128-bit arithmetic on the values read at the width, cut to the width.
struct Reference {
    int bits;
    bool isSigned;
    // Width 64 is a case of its own because shifting a 64-bit one by 64 is undefined. For 8 bits
    // the result is 0x100 - 1 = 0xFF.
    u128 mask() const { return bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1; }
    // Bits above the width are masked off first, then a set top bit takes 2^bits away. At 8 bits
    // signed, 0xA5 is 165 - 256 = -91; unsigned it stays 165.
    i128 read(std::uint64_t v) const {
        const std::uint64_t low = v & static_cast<std::uint64_t>(mask());
        if (isSigned && bits < 128 && (low >> (bits - 1)) & 1) return static_cast<i128>(low) - (static_cast<i128>(1) << bits);
        return static_cast<i128>(low);
    }
    // Conversion to unsigned works modulo 2^128, so the low bits of a negative number are its
    // two's complement form: -91 cut to 8 bits is 0xA5 again.
    std::uint64_t cut(i128 v) const { return static_cast<std::uint64_t>(static_cast<u128>(v) & mask()); }
    std::uint64_t min() const { return isSigned ? cut(-(static_cast<i128>(1) << (bits - 1))) : 0; }
};

std::vector<std::uint64_t> EdgeValues(int bits, bool isSigned) {
    Reference r{bits, isSigned};
    const std::uint64_t mask = static_cast<std::uint64_t>(r.mask());
    // mask >> 1 is the greatest signed value and the next one up is the smallest, so both sides of
    // the sign change are present. r.min() repeats a value already in the list, which only costs a
    // few extra checks.
    std::vector<std::uint64_t> v = {0, 1, 2, 3, 7, 10, mask, mask - 1, mask >> 1, (mask >> 1) + 1, r.min()};
    return v;
}

} // namespace

TEST(CalcProviders, BasicProperties) {
    for (const auto& info : AllProviders()) {
        SCOPED_TRACE(info.name);
        EXPECT_EQ(info.p->MaxShift(), info.bits - 1);
        // Mask() is a signed 64-bit number, so the full 64-bit mask appears as -1.
        const std::int64_t expectedMask = info.bits == 64 ? -1 : static_cast<std::int64_t>((std::uint64_t{1} << info.bits) - 1);
        EXPECT_EQ(info.p->Mask(), expectedMask);
        // Addresses are compared, so the lookup by size in bytes and sign must return the shared
        // instance itself and not an equal copy.
        EXPECT_EQ(&ProviderFor(info.bits / 8, info.isSigned), info.p);
    }
}

// Arithmetic, shifts and rotations agree with the reference over edge values and random operands.
TEST(CalcProviders, AgreeWithReferenceArithmetic) {
    // A fixed seed repeats the same operands on every run, so a failure can be reproduced.
    std::mt19937_64 rng(12345);
    for (const auto& info : AllProviders()) {
        SCOPED_TRACE(info.name);
        const Reference ref{info.bits, info.isSigned};
        std::vector<std::uint64_t> values = EdgeValues(info.bits, info.isSigned);
        // The numbers are left at their full 64 bits, so at narrow widths most of them already
        // carry bits the provider has to ignore.
        for (int i = 0; i < 300; ++i) values.push_back(rng());
        // Operands may carry bytes above the width: the providers must ignore them.
        for (int i = 0; i < 20; ++i) values.push_back(rng() | (~std::uint64_t{0} << (info.bits == 64 ? 63 : info.bits)));
        const ICalcProvider& p = *info.p;
        for (std::uint64_t a : values) {
            const i128 x = ref.read(a);
            const UnionNumber ua(a);
            // Results are stored in their natural width with the bytes above zero.
            EXPECT_EQ(p.Not(ua).UInt64(), ref.cut(~x));
            // Only Negate is masked before comparing, because the narrow unsigned providers keep
            // bits above their width in its result, as NegateStoredForms shows.
            EXPECT_EQ(p.Negate(ua).UInt64() & ref.mask(), ref.cut(-x));
            // Counts run 0, 1, 2, 3 and then in steps of five, staying below the width. At 64 bits
            // this ends exactly on 63, the largest allowed count.
            for (int n = 0; n <= info.bits - 1; n += (n < 3 ? 1 : 5)) {
                const UnionNumber c(static_cast<std::uint64_t>(n));
                // The unsigned view makes right shifts bring in zeros even for negative operands.
                // A left shift needs at most 64 + 63 = 127 bits, so nothing is lost before the
                // cut.
                const u128 u = static_cast<u128>(x) & ref.mask();
                ASSERT_EQ(p.Shl(ua, c).UInt64(), ref.cut(static_cast<i128>(u << n))) << n;
                ASSERT_EQ(p.Shr(ua, c).UInt64(), ref.cut(static_cast<i128>(u >> n))) << n;
                // Shifting the signed x copies its sign downwards; for an unsigned provider the
                // arithmetic shift is the same as the logical one.
                const i128 sar = info.isSigned ? (x >> n) : static_cast<i128>(u >> n);
                ASSERT_EQ(p.Sar(ua, c).UInt64(), ref.cut(sar)) << n;
                // The two halves are joined and then masked: 0x81 rotated left by one at 8 bits is
                // 0x102 | 0x01, cut to 0x03. For n = 0 the remainder makes the other count 0 too,
                // so both halves are the value itself.
                const u128 rol = ((u << n) | (u >> ((info.bits - n) % info.bits))) & ref.mask();
                const u128 ror = ((u >> n) | (u << ((info.bits - n) % info.bits))) & ref.mask();
                ASSERT_EQ(p.Rol(ua, c).UInt64(), static_cast<std::uint64_t>(rol)) << n;
                ASSERT_EQ(p.Ror(ua, c).UInt64(), static_cast<std::uint64_t>(ror)) << n;
            }
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Each value meets itself at j = 0 and then every seventh one after it, wrapping round
            // the list. This mixes edge and random operands without trying all pairs.
            for (std::size_t j = 0; j < values.size(); j += 7) {
                const std::uint64_t a = values[i], b = values[(i + j) % values.size()];
                const i128 x = ref.read(a), y = ref.read(b);
                const UnionNumber ua(a), ub(b);
                ASSERT_EQ(p.Add(ua, ub).UInt64(), ref.cut(x + y));
                ASSERT_EQ(p.Sub(ua, ub).UInt64(), ref.cut(x - y));
                // Two unsigned 64-bit operands can have a product above the signed 128-bit
                // maximum, which would be undefined. Unsigned multiplication wraps and has the
                // same low bits.
                ASSERT_EQ(p.Mul(ua, ub).UInt64(), ref.cut(static_cast<i128>(static_cast<u128>(x) * static_cast<u128>(y))));
                ASSERT_EQ(p.And(ua, ub).UInt64(), ref.cut(x & y));
                ASSERT_EQ(p.Or(ua, ub).UInt64(), ref.cut(x | y));
                ASSERT_EQ(p.Xor(ua, ub).UInt64(), ref.cut(x ^ y));
                // The divisor is tested as read at the width: 0x100 is nonzero as stored but is
                // zero for an 8-bit provider.
                if (y != 0) {
                    // 128-bit division cannot overflow; cutting gives the wrap of minimum / -1.
                    ASSERT_EQ(p.Div(ua, ub).UInt64(), ref.cut(x / y)) << std::hex << a << " / " << b;
                    ASSERT_EQ(p.Mod(ua, ub).UInt64(), ref.cut(x % y)) << std::hex << a << " % " << b;
                }
            }
        }
    }
}

// The true quotient of -128 / -1 is 128, one more than 8 signed bits hold, so it wraps to 0x80
// with remainder 0. At 32 and 64 bits the plain C++ division is undefined for these operands, so
// the providers must not simply perform it.
TEST(CalcProviders, MinimumDividedByMinusOneWraps) {
    struct Row {
        const ICalcProvider* p;
        std::uint64_t min, minusOne;
    } rows[] = {
        {&CalcProviderInt8::Instance(), 0x80, 0xFF},
        {&CalcProviderInt16::Instance(), 0x8000, 0xFFFF},
        {&CalcProviderInt32::Instance(), 0x80000000, 0xFFFFFFFF},
        {&CalcProviderInt64::Instance(), 0x8000000000000000, ~std::uint64_t{0}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.p->Div(U(r.min), U(r.minusOne)).UInt64(), r.min);
        EXPECT_EQ(r.p->Mod(U(r.min), U(r.minusOne)).UInt64(), 0u);
    }
}

TEST(CalcProviders, ShiftAndRotateEdgeCases) {
    // The same bits shift differently by sign: the unsigned provider brings in a zero, giving
    // 0x40, while the signed one repeats the top bit, giving 0xC0.
    EXPECT_EQ(CalcProviderUInt8::Instance().Sar(U(0x80), U(1)).UInt64(), 0x40u);
    EXPECT_EQ(CalcProviderInt8::Instance().Sar(U(0x80), U(1)).UInt64(), 0xC0u); // a single byte C0
    EXPECT_EQ(CalcProviderInt8::Instance().Rol(U(0x81), U(1)).UInt64(), 0x03u);
    EXPECT_EQ(CalcProviderInt8::Instance().Ror(U(0x81), U(1)).UInt64(), 0xC0u);
    for (const auto& info : AllProviders()) {
        // Rotation by zero returns the value at every width.
        const std::uint64_t v = 0x8123456789ABCDEFu & static_cast<std::uint64_t>(info.p->Mask());
        EXPECT_EQ(info.p->Rol(U(v), U(0)).UInt64(), v) << info.name;
        EXPECT_EQ(info.p->Ror(U(v), U(0)).UInt64(), v) << info.name;
    }
}

TEST(CalcProviders, NegateStoredForms) {
    // The narrow unsigned widths keep the 32-bit negation of the signed view.
    EXPECT_EQ(CalcProviderUInt8::Instance().Negate(U(5)).UInt64(), 0xFFFFFFFBu);
    // Reading back at the provider's own width drops the extra bits: the low byte of 0xFFFFFFFB is
    // 0xFB, or 251.
    EXPECT_EQ(CalcProviderUInt8::Instance().Negate(U(5)).UInt8(), 251);
    EXPECT_EQ(CalcProviderUInt16::Instance().Negate(U(5)).UInt16(), 65531);
    EXPECT_EQ(CalcProviderInt16::Instance().Negate(U(5)).UInt64(), 0xFFFBu);
    EXPECT_EQ(CalcProviderUInt32::Instance().Negate(U(5)).UInt64(), 0xFFFFFFFBu);
}

// Appending a digit means value * 10 + digit, or value * 10 - digit when the value is negative. So
// -3276 with 8 gives -32768 and fits 16 bits, while 9 would go one below the minimum. In the int8
// and int16 rows a negative result is stored with its sign filled up to 32 bits, as 0xFFFF8000.
TEST(CalcProviders, TryAppendLimits) {
    struct Row {
        const char* name;
        const ICalcProvider* p;
        std::uint64_t value;
        int digit;
        bool ok;
        std::uint64_t stored;
    } rows[] = {
        {"int16 3276,7", &CalcProviderInt16::Instance(), 3276, 7, true, 32767},
        {"int16 3276,8", &CalcProviderInt16::Instance(), 3276, 8, false, 0},
        {"int16 3277,0", &CalcProviderInt16::Instance(), 3277, 0, false, 0},
        {"int16 -3276,8", &CalcProviderInt16::Instance(), 0xFFFFF334, 8, true, 0xFFFF8000},
        {"int16 -3276,9", &CalcProviderInt16::Instance(), 0xF334, 9, false, 0},
        {"int16 0,5", &CalcProviderInt16::Instance(), 0, 5, true, 5},
        {"uint16 0,5", &CalcProviderUInt16::Instance(), 0, 5, true, 5},
        {"int8 12,7", &CalcProviderInt8::Instance(), 12, 7, true, 127},
        {"int8 -12,8", &CalcProviderInt8::Instance(), 0xF4, 8, true, 0xFFFFFF80},
        {"int8 -1,3", &CalcProviderInt8::Instance(), 0xFF, 3, true, 0xFFFFFFF3},
        {"uint8 25,5", &CalcProviderUInt8::Instance(), 25, 5, true, 255},
        {"uint8 25,6", &CalcProviderUInt8::Instance(), 25, 6, false, 0},
        {"uint8 reads 0xFF as 255", &CalcProviderUInt8::Instance(), 0xFF, 0, false, 0},
        {"int32 -214748364,8", &CalcProviderInt32::Instance(), 0xF3333334, 8, true, 0x80000000},
        {"int32 214748364,8", &CalcProviderInt32::Instance(), 214748364, 8, false, 0},
        {"uint32 429496729,5", &CalcProviderUInt32::Instance(), 429496729, 5, true, 0xFFFFFFFF},
        {"int64 922337203685477580,7", &CalcProviderInt64::Instance(), 922337203685477580, 7, true, 0x7FFFFFFFFFFFFFFF},
        {"int64 -922337203685477580,8", &CalcProviderInt64::Instance(), static_cast<std::uint64_t>(-922337203685477580LL), 8, true, 0x8000000000000000},
        {"int64 -922337203685477580,9", &CalcProviderInt64::Instance(), static_cast<std::uint64_t>(-922337203685477580LL), 9, false, 0},
        {"uint64 1844674407370955161,5", &CalcProviderUInt64::Instance(), 1844674407370955161u, 5, true, ~std::uint64_t{0}},
        {"uint64 1844674407370955161,6", &CalcProviderUInt64::Instance(), 1844674407370955161u, 6, false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Starting from 99 shows that a refused digit writes 0 to the output and does not leave
        // the old value there.
        UnionNumber out(std::uint64_t{99});
        EXPECT_EQ(r.p->TryAppend(U(r.value), r.digit, out), r.ok);
        EXPECT_EQ(out.UInt64(), r.stored);
    }
}

TEST(CalcProviders, Texts) {
    const auto& i8 = CalcProviderInt8::Instance();
    const auto& u8 = CalcProviderUInt8::Instance();
    const auto& i16 = CalcProviderInt16::Instance();
    const auto& u16 = CalcProviderUInt16::Instance();
    // ToIntString reads the value as signed and ToUIntString as unsigned, whichever provider is
    // asked.
    EXPECT_EQ(i8.ToIntString(U(0xFF)), u"-1");
    EXPECT_EQ(u8.ToIntString(U(0xFF)), u"-1");
    EXPECT_EQ(i8.ToUIntString(U(0xFF)), u"255");
    EXPECT_EQ(u8.ToUIntString(U(0xFF)), u"255");
    // Base 10 follows the provider's sign, whereas bases 2, 8 and 16 show the bit pattern at the
    // width.
    EXPECT_EQ(i16.ToString(U(0xFFFF), 16), u"FFFF");
    EXPECT_EQ(i16.ToString(U(0xFFFF), 2), u"1111111111111111");
    EXPECT_EQ(i16.ToString(U(0xFFFF), 10), u"-1");
    EXPECT_EQ(u16.ToString(U(0xFFFF), 10), u"65535");
    EXPECT_EQ(i16.ToString(U(0xFFFF), 8), u"177777");
    EXPECT_EQ(i16.ToString(U(0xFFFFFFFFFFFF0000), 16), u"0"); // bytes above the width are not shown
    EXPECT_EQ(i16.ToOctString(U(0x8000)), u"100 000");
    EXPECT_EQ(i16.ToHexString(U(0xFFFFFFFF)), u"FFFF");
    EXPECT_EQ(i16.ToBinString(U(0x8001)), u"1000 0000 0000 0001");
    EXPECT_EQ(i16.ToDecString(U(0xFFFF)), u"-1");
    EXPECT_EQ(u16.ToDecString(U(0xFFFF)), u"65,535");
    EXPECT_EQ(CalcProviderUInt64::Instance().ToDecString(U(~std::uint64_t{0})), u"18,446,744,073,709,551,615");
    EXPECT_EQ(CalcProviderInt64::Instance().ToDecString(U(0x8000000000000000)), u"-9,223,372,036,854,775,808");
    EXPECT_EQ(CalcProviderInt64::Instance().ToString(U(0x8000000000000000), 10), u"-9223372036854775808");
}
