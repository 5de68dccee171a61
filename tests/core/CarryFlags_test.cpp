/*
 * Checks the carry, overflow and shifted-out results of FlagsOf for arithmetic, bitwise, shift and
 * rotate operators at four widths, signed and unsigned. A sweep over edge operands compares each
 * answer with Expected, which gets it by other means: checked arithmetic on the native types, and
 * shifts that are undone through the providers. Because Expected leans on the providers for shifts
 * and rotations, a fault in those can show up here as a flag mismatch. Tables of literal cases
 * follow, which depend on neither.
 */
#include "core/CalcProviders.h"
#include "core/CarryFlags.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <type_traits>
#include <vector>

using namespace Tarnix::CalcHelper;
using namespace Tarnix::CalcHelper::CalcNumProvider;

namespace {

// Operands at the edges of a width, in their natural width (bytes above zero), and a few others.
template <typename S> std::vector<std::uint64_t> EdgeOperands() {
    using U = std::make_unsigned_t<S>;
    // From these two limits come the values around the sign change, at 8 bits 0x7E to 0x81.
    // Results are cast back because arithmetic on 8-bit and 16-bit types is done in int.
    const U max = std::numeric_limits<U>::max();
    const U smax = static_cast<U>(std::numeric_limits<S>::max());
    std::vector<std::uint64_t> v{0,
                                 1,
                                 2,
                                 3,
                                 max,
                                 static_cast<U>(max - 1),
                                 smax,
                                 static_cast<U>(smax + 1u),
                                 static_cast<U>(smax - 1),
                                 static_cast<U>(smax / 2),
                                 static_cast<U>(smax / 2 + 1),
                                 static_cast<U>(max / 3),
                                 static_cast<U>(smax + 2u)};
    // Seeding with the size gives each width its own sequence, the same on every run.
    std::mt19937_64 gen(sizeof(S));
    for (int i = 0; i < 12; ++i)
        v.push_back(static_cast<U>(gen()));
    return v;
}

// The sweep covers just the operators listed here, so a new one must be added. It also needs its
// own case in Expected, where anything unnamed is treated as a shift or rotation.
constexpr FlagOperator kOperators[] = {
    FlagOperator::Add, FlagOperator::Sub, FlagOperator::Mul, FlagOperator::Div, FlagOperator::Mod,
    FlagOperator::And, FlagOperator::Or,  FlagOperator::Xor, FlagOperator::Shl, FlagOperator::Shr,
    FlagOperator::Sar, FlagOperator::Rol, FlagOperator::Ror};

// The flags worked out another way: the compiler's overflow checks on the width's own types, and
// shifts undone by the width providers.
template <typename S>
CarryFlags Expected(FlagOperator op, std::uint64_t a64, std::uint64_t b64, bool isSigned) {
    using U = std::make_unsigned_t<S>;
    constexpr int bits = static_cast<int>(sizeof(S) * 8);
    // Both operands are cut to the width first; the signed pair below holds the same bits read as
    // two's complement.
    const U ua = static_cast<U>(a64), ub = static_cast<U>(b64);
    const S sa = static_cast<S>(ua), sb = static_cast<S>(ub);
    const ICalcProvider& sp = ProviderFor(sizeof(S), true);
    const ICalcProvider& up = ProviderFor(sizeof(S), false);
    const UnionNumber a{a64}, b{b64};
    // Cases set only the flags they affect, so the others keep their default values. A default
    // object returned as it is means that the operation has no flags.
    CarryFlags f;
    f.Valid = true;
    U ur;
    S sr;
    switch (op) {
    case FlagOperator::Add:
        // The builtin works out the exact sum and reports whether it fits the type of its result
        // argument. The unsigned form therefore gives the carry and the signed form the overflow:
        // 0x7F + 1 = 128 fits 8 unsigned bits but not 8 signed ones.
        f.Carry = __builtin_add_overflow(ua, ub, &ur);
        f.Overflow = __builtin_add_overflow(sa, sb, &sr);
        break;
    case FlagOperator::Sub:
        f.Carry = __builtin_sub_overflow(ua, ub, &ur);
        f.Overflow = __builtin_sub_overflow(sa, sb, &sr);
        break;
    case FlagOperator::Mul:
        f.Carry = __builtin_mul_overflow(ua, ub, &ur);
        f.Overflow = __builtin_mul_overflow(sa, sb, &sr);
        break;
    case FlagOperator::Div:
    case FlagOperator::Mod:
        // The divisor is tested after the cut, so 0x100 at one byte counts as zero.
        if (ub == 0) return CarryFlags{};
        // The smallest value divided by -1 is the one quotient that does not fit. Mod is left out
        // because its remainder is 0.
        f.Overflow = isSigned && op == FlagOperator::Div && sa == std::numeric_limits<S>::min() && sb == -1;
        break;
    case FlagOperator::And:
    case FlagOperator::Or:
    case FlagOperator::Xor: break;
    default: {
        // Unlike a divisor, a count is judged by all 64 bits: 0xFFFFFFFFFFFFFF01 is out of range
        // and is not taken as 1.
        if (b64 > static_cast<std::uint64_t>(bits - 1)) return CarryFlags{};
        const int n = static_cast<int>(b64);
        // A zero count pushes no bit out. Leaving here also keeps n - 1 below from becoming
        // negative.
        if (n == 0) break;
        // After a shift by one less than the count, the last bit to leave sits right at the edge,
        // where it can still be read.
        const UnionNumber less{static_cast<std::uint64_t>(n - 1)};
        const auto top = [&](UnionNumber v) { return static_cast<int>((v.UInt64() >> (bits - 1)) & 1); };
        switch (op) {
        case FlagOperator::Shl: {
            // Shifting back shows what was lost. At 8 bits, 0xC0 moved left by one is 0x80; the
            // logical way back gives 0x40, so there is a carry, while the arithmetic way back
            // gives 0xC0 again, so there is no signed overflow.
            const UnionNumber shifted = up.Shl(a, b);
            f.Carry = up.Shr(shifted, b).UInt64() != ua;                    // set bits were lost at the top
            f.Overflow = static_cast<S>(sp.Sar(shifted, b).UInt64()) != sa; // the signed value changed
            f.ShiftedOut = top(up.Shl(a, less));
            break;
        }
        // Both right shifts drop the same bits, because the count is below the width and the sign
        // fill does not reach the edge in time.
        case FlagOperator::Shr:
        case FlagOperator::Sar: f.ShiftedOut = static_cast<int>(up.Shr(a, less).UInt64() & 1); break;
        // A rotation loses nothing, so the bit that left last is read where it arrived: bit 0
        // after a left rotation, the top bit after a right one.
        case FlagOperator::Rol: f.ShiftedOut = static_cast<int>(up.Rol(a, b).UInt64() & 1); break;
        case FlagOperator::Ror: f.ShiftedOut = top(up.Ror(a, b)); break;
        default: break;
        }
    }
    }
    return f;
}

template <typename S> void CheckWidth() {
    const auto operands = EdgeOperands<S>();
    std::vector<std::uint64_t> counts = operands;
    // Adds every valid count and the first two beyond the range, at 8 bits 0 to 9.
    for (std::uint64_t c = 0; c < sizeof(S) * 8 + 2; ++c)
        counts.push_back(c);
    for (FlagOperator op : kOperators) {
        // This relies on the enumeration placing the shifts and rotations from Shl onwards, after
        // the other operators.
        const auto& rights = op >= FlagOperator::Shl ? counts : operands;
        for (bool isSigned : {false, true})
            for (std::uint64_t a : operands)
                for (std::uint64_t b : rights) {
                    const CarryFlags got = FlagsOf(op, UnionNumber{a}, UnionNumber{b}, sizeof(S), isSigned);
                    const CarryFlags want = Expected<S>(op, a, b, isSigned);
                    ASSERT_EQ(got, want)
                        << "operator " << static_cast<int>(op) << " width " << sizeof(S) * 8
                        << (isSigned ? " signed" : " unsigned") << " a=" << std::hex << a << " b=" << b
                        << " got C" << got.Carry << " V" << got.Overflow << " out " << got.ShiftedOut
                        << " want C" << want.Carry << " V" << want.Overflow << " out " << want.ShiftedOut;
                }
    }
}

} // namespace

// A failed ASSERT leaves only the CheckWidth call it is in, so the remaining widths are still
// checked.
TEST(CarryFlags, EveryOperatorAtEveryWidthOnEdgeOperands) {
    CheckWidth<std::int8_t>();
    CheckWidth<std::int16_t>();
    CheckWidth<std::int32_t>();
    CheckWidth<std::int64_t>();
}

TEST(CarryFlags, KnownCases) {
    struct Case {
        FlagOperator op;
        std::uint64_t a, b;
        int size;
        bool isSigned;
        // The fields are, in order, valid, carry, overflow and the last bit shifted out, which is
        // -1 when no bit was.
        CarryFlags want;
    };
    // Multiplying 2^32 by itself gives 2^64, which fits neither reading of 8 bytes, so both flags
    // are set. Shifting 1 left by 63 loses no set bit but turns a positive number into the
    // minimum, so only overflow is set.
    const Case cases[] = {
        {FlagOperator::Add, 0xFF, 1, 1, true, {true, true, false, -1}},    // 255 + 1 carries; -1 + 1 fits
        {FlagOperator::Add, 0x7F, 1, 1, true, {true, false, true, -1}},    // 127 + 1 overflows
        {FlagOperator::Add, 0x80, 0x80, 1, false, {true, true, true, -1}}, // both
        {FlagOperator::Sub, 0, 1, 2, false, {true, true, false, -1}},      // a borrow
        {FlagOperator::Sub, 0x8000, 1, 2, true, {true, false, true, -1}},  // min - 1
        {FlagOperator::Mul, 0xFFFFFFFF, 0xFFFFFFFF, 4, true, {true, true, false, -1}}, // -1 * -1 fits signed
        {FlagOperator::Mul, 0x100000000, 0x100000000, 8, true, {true, true, true, -1}},
        {FlagOperator::Div, 0x8000000000000000, ~0ull, 8, true, {true, false, true, -1}},
        {FlagOperator::Div, 0x8000000000000000, ~0ull, 8, false, {true, false, false, -1}},
        {FlagOperator::Mod, 0x80000000, 0xFFFFFFFF, 4, true, {true, false, false, -1}},
        {FlagOperator::Div, 5, 0x100, 1, true, {false, false, false, -1}}, // zero at the width
        {FlagOperator::Shl, 0x81, 1, 1, true, {true, true, true, 1}},
        {FlagOperator::Shl, 0x40, 1, 1, true, {true, false, true, 0}},
        {FlagOperator::Shl, 0xC0, 1, 1, true, {true, true, false, 1}}, // -64 * 2 = -128 fits
        {FlagOperator::Shl, 1, 63, 8, true, {true, false, true, 0}},
        {FlagOperator::Shr, 0x81, 1, 1, true, {true, false, false, 1}},
        {FlagOperator::Sar, 0x02, 2, 1, true, {true, false, false, 1}},
        {FlagOperator::Rol, 0x81, 1, 1, true, {true, false, false, 1}},
        {FlagOperator::Ror, 0x02, 1, 1, true, {true, false, false, 0}},
        {FlagOperator::Shl, 0x81, 0, 1, true, {true, false, false, -1}}, // a count of 0 moves nothing
        {FlagOperator::Shl, 1, 8, 1, true, {false, false, false, -1}},   // out of range
        {FlagOperator::Shl, 1, 0xFFFFFFFFFFFFFF01, 1, true, {false, false, false, -1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FlagsOf(c.op, UnionNumber{c.a}, UnionNumber{c.b}, c.size, c.isSigned), c.want)
            << static_cast<int>(c.op) << " " << std::hex << c.a << " " << c.b;
    }
}

TEST(CarryFlags, BytesAboveTheWidthAreNotRead) {
    // A narrow value stored with a sign fill (as a decimal entry leaves it) reads as its low bits.
    const UnionNumber minus1{std::uint64_t{0x00000000FFFFFFFF}};
    // At one byte the operand reads as 0xFF: 255 + 1 carries, while -1 + 1 = 0 fits. At four bytes
    // all of the stored bits count, and the flags come out the same.
    EXPECT_EQ(FlagsOf(FlagOperator::Add, minus1, UnionNumber{std::uint64_t{1}}, 1, true),
              (CarryFlags{true, true, false, -1}));
    EXPECT_EQ(FlagsOf(FlagOperator::Add, minus1, UnionNumber{std::uint64_t{1}}, 4, true),
              (CarryFlags{true, true, false, -1}));
}
