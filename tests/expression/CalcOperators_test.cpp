// The 34 tokens called directly: their constant answers, the integer operators at every width with
// their edge cases, and the floating arithmetic and functions.
#include "ExpressionTestSupport.h"

#include "expression/CalcOperators.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace Tarnix::CalcHelper;
using namespace Tarnix::CalcHelper::CalcOperators;
using namespace Tarnix::CalcHelper::Testing;

namespace {

// The tests below loop over this list and call SetType with each entry, since the integer
// operators read their width and sign from the engine's current type and not from the operands.
constexpr T kAllTypes[] = {T::Int8, T::Int16, T::Int32, T::Int64, T::UInt8, T::UInt16, T::UInt32, T::UInt64};

// Stores the raw 64 bits with no regard to the current type, so a test can place bits above the
// width on purpose, such as N(0x100) while the type is Int8.
ExpNumber N(std::uint64_t v) { return ExpNumber(UnionNumber(v)); }
// Only the low 4 bytes carry the value. The tests compare all 8 bytes with Bits(float), so the
// upper 4 are expected to be zero.
ExpNumber F(float v) { return ExpNumber(UnionNumber::From(v)); }
ExpNumber D(double v) { return ExpNumber(UnionNumber::From(v)); }
// The 32-bit pattern widens with zeros, so Bits(1.0f) is 0x3F800000 as a 64-bit number. Comparing
// a whole ValueBuffer with it therefore also demands that a single result leaves the upper 4 bytes
// clear.
std::uint64_t Bits(float v) { return std::bit_cast<std::uint32_t>(v); }
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

class CalcOperatorsTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so this member exists from before the body until
    // after it, around the SetType calls that change state shared by the whole engine.
    EngineGuard guard;
};

// Holds the token by reference, so the table asks the very instance that Default() hands out. The
// name serves the failure trace.
struct Meta {
    const char* name;
    const ICalcToken& token;
    TokenType type;
    int precedence;
    bool unary;
    int operands;
};

// An operator keeps its precedence in ValueBuffer, and a higher number binds tighter: Neg and Not
// 6, then Mul 5, Add 4, the shifts 3, And 2, Xor 1, Or 0. Functions and the left bracket also
// answer 0, the same as Or, so code that compares precedences has to check TType first.
TEST_F(CalcOperatorsTest, ConstantAnswersOfEveryToken) {
    const Meta all[] = {
        {"DecU", OperatorDecU::Default(), TokenType::Function, 0, false, 1},
        {"Dec", OperatorDec::Default(), TokenType::Function, 0, false, 1},
        {"Tanh", OperatorTanh::Default(), TokenType::Function, 0, false, 1},
        {"Tan", OperatorTan::Default(), TokenType::Function, 0, false, 1},
        {"Sqrt", OperatorSqrt::Default(), TokenType::Function, 0, false, 1},
        {"Sinh", OperatorSinh::Default(), TokenType::Function, 0, false, 1},
        {"Sin", OperatorSin::Default(), TokenType::Function, 0, false, 1},
        {"Lb", OperatorLb::Default(), TokenType::Function, 0, false, 1},
        {"Lg", OperatorLg::Default(), TokenType::Function, 0, false, 1},
        {"In", OperatorIn::Default(), TokenType::Function, 0, false, 1},
        {"Exp", OperatorExp::Default(), TokenType::Function, 0, false, 1},
        {"Cosh", OperatorCosh::Default(), TokenType::Function, 0, false, 1},
        {"Cos", OperatorCos::Default(), TokenType::Function, 0, false, 1},
        {"Atan", OperatorAtan::Default(), TokenType::Function, 0, false, 1},
        {"Asin", OperatorAsin::Default(), TokenType::Function, 0, false, 1},
        {"Pow", OperatorPow::Default(), TokenType::Function, 0, false, 2},
        {"Log", OperatorLog::Default(), TokenType::Function, 0, false, 2},
        {"Acos", OperatorAcos::Default(), TokenType::Function, 0, false, 1},
        {"Neg", OperatorNeg::Default(), TokenType::Operator, 6, true, 1},
        {"Add", OperatorAdd::Default(), TokenType::Operator, 4, false, 2},
        {"And", OperatorAnd::Default(), TokenType::Operator, 2, false, 2},
        {"Div", OperatorDiv::Default(), TokenType::Operator, 5, false, 2},
        {"Mod", OperatorMod::Default(), TokenType::Operator, 5, false, 2},
        {"Mul", OperatorMul::Default(), TokenType::Operator, 5, false, 2},
        {"Not", OperatorNot::Default(), TokenType::Operator, 6, true, 1},
        {"Or", OperatorOr::Default(), TokenType::Operator, 0, false, 2},
        {"Rol", OperatorRol::Default(), TokenType::Operator, 3, false, 2},
        {"Ror", OperatorRor::Default(), TokenType::Operator, 3, false, 2},
        {"Sar", OperatorSar::Default(), TokenType::Operator, 3, false, 2},
        {"Shl", OperatorShl::Default(), TokenType::Operator, 3, false, 2},
        {"Shr", OperatorShr::Default(), TokenType::Operator, 3, false, 2},
        {"Sub", OperatorSub::Default(), TokenType::Operator, 4, false, 2},
        {"Xor", OperatorXor::Default(), TokenType::Operator, 1, false, 2},
        {"LeftBracket", OperatorLeftBracket::Default(), TokenType::LeftBracket, 0, false, 0},
    };
    for (const Meta& m : all) {
        SCOPED_TRACE(m.name);
        EXPECT_EQ(m.token.TType(), m.type);
        EXPECT_EQ(m.token.ValueBuffer().Int64(), m.precedence);
        EXPECT_EQ(m.token.Unary(), m.unary);
        EXPECT_EQ(m.token.OperandCount(), m.operands);
        EXPECT_EQ(m.token.Message(), nullptr);
    }
    // A number as a token.
    ExpNumber x = N(42);
    // The Empty type is how a walk over the postfix queue tells an operand from something to
    // apply, so a number must not answer Operator or Function.
    EXPECT_EQ(x.TType(), TokenType::Empty);
    EXPECT_FALSE(x.Unary());
    EXPECT_EQ(x.OperandCount(), 0);
    ExpNumber y = N(1);
    // A number used as an operation hands back its first argument by address, with no copy and no
    // calculation: y comes back from both the one-operand and the two-operand call.
    EXPECT_EQ(&x.Calc(y), &y);
    EXPECT_EQ(&x.CalcD(y, x), &y);
}

// Each token has integer, single and double entry points, and some of these make no sense for it.
// Those must return the address of x with its bits untouched, so a caller can dispatch on the mode
// without asking first whether the token supports it.
TEST_F(CalcOperatorsTest, MethodsATokenNeverReceivesReturnXUnchanged) {
    SetType(T::Int64);
    const ICalcToken* functions[] = {&OperatorSin::Default(), &OperatorPow::Default(), &OperatorDec::Default(),
                                     &OperatorLb::Default()};
    for (const ICalcToken* f : functions) {
        ExpNumber x = N(0x1234), y = N(5);
        EXPECT_EQ(&f->Calc(x), &x);
        EXPECT_EQ(&f->Calc(x, y), &x);
        EXPECT_EQ(x.ValueBuffer().UInt64(), 0x1234u) << "functions do nothing in integer mode";
    }
    const ICalcToken* integerOnly[] = {&OperatorAnd::Default(), &OperatorOr::Default(), &OperatorXor::Default(),
                                       &OperatorShl::Default(), &OperatorShr::Default(), &OperatorSar::Default(),
                                       &OperatorRol::Default(), &OperatorRor::Default()};
    for (const ICalcToken* op : integerOnly) {
        ExpNumber x = F(1.5f), y = F(2.0f);
        EXPECT_EQ(&op->CalcF(x, y), &x);
        EXPECT_EQ(&op->CalcD(x, y), &x);
        // Checked once after both calls, so it covers CalcF and CalcD together: neither may have
        // written into x, not even in the upper bytes.
        EXPECT_EQ(x.ValueBuffer().UInt64(), Bits(1.5f));
    }
    ExpNumber x = F(1.0f);
    // Not takes one operand, so it can't join the loop above, which calls the two-operand forms.
    EXPECT_EQ(OperatorNot::Default().CalcF(x).ValueBuffer().UInt64(), Bits(1.0f));
}

// A trivially correct reference for the integer operators: values read at the width in 128 bits.
__extension__ typedef __int128 i128;
__extension__ typedef unsigned __int128 u128;

// Cuts v to the width, then gives it its sign by subtracting 2^bits when the top bit is set. For
// Int8, 0x80 becomes 128 - 256 = -128, while for UInt8 it stays 128. At 64 bits the cast through
// int64_t does the same job.
i128 AtWidth(std::uint64_t v, T t) {
    const int bits = 8 * SizeOf(t);
    const std::uint64_t u = v & MaskOf(t);
    if (!IsSignedType(t) || bits == 64) return IsSignedType(t) ? static_cast<i128>(static_cast<std::int64_t>(u)) : u;
    const std::uint64_t sign = std::uint64_t{1} << (bits - 1);
    return (u & sign) ? static_cast<i128>(u) - (static_cast<i128>(1) << bits) : static_cast<i128>(u);
}

// Runs each pair of samples through each binary operator and compares it with plain 128-bit
// arithmetic, in which sums, differences and quotients of 64-bit values can't overflow. The seed
// is fixed, so a failure comes back on the next run.
TEST_F(CalcOperatorsTest, IntegerArithmeticAtEveryWidthAgainstAReference) {
    std::mt19937_64 rng(7);
    for (const T t : kAllTypes) {
        SCOPED_TRACE(NameOf(t));
        SetType(t);
        const std::uint64_t mask = MaskOf(t);
        const int bits = 8 * SizeOf(t);
        // The fixed samples sit on the edges of both readings of the width. For 8 bits, mask is
        // 255 or -1, mask >> 1 is 0x7F, the signed maximum, and the next value, 0x80, is the
        // signed minimum.
        std::vector<std::uint64_t> samples = {0, 1, 2, mask, mask - 1, mask >> 1, (mask >> 1) + 1, 0x55, 0xAA};
        for (int i = 0; i < 60; ++i) samples.push_back(rng() & mask);
        for (const std::uint64_t a : samples) {
            for (const std::uint64_t b : samples) {
                const i128 x = AtWidth(a, t), y = AtWidth(b, t);
                auto check = [&](const ICalcToken& op, i128 expected, const char* what) {
                    // Operands are made anew for every check because the operator writes its
                    // result into the left one; a shared l would feed one operator's result to the
                    // next.
                    ExpNumber l = N(a), r = N(b);
                    ExpNumber& res = op.Calc(l, r);
                    EXPECT_EQ(&res, &l) << what << ": the result is written into x";
                    // Both sides are masked, so what an operator leaves above the width is not
                    // tested. For Int8, 0x7F + 1 is 128 in the reference and must match 0x80 in
                    // the low byte.
                    EXPECT_EQ(res.ValueBuffer().UInt64() & mask, static_cast<std::uint64_t>(expected) & mask)
                        << what << std::hex << " a=0x" << a << " b=0x" << b;
                };
                check(OperatorAdd::Default(), x + y, "add");
                check(OperatorSub::Default(), x - y, "sub");
                // the product of two 64-bit values can overflow a signed 128-bit integer: multiply unsigned
                check(OperatorMul::Default(), static_cast<i128>(static_cast<u128>(x) * static_cast<u128>(y)), "mul");
                check(OperatorAnd::Default(), x & y, "and");
                check(OperatorOr::Default(), x | y, "or");
                check(OperatorXor::Default(), x ^ y, "xor");
                // Zero divisors produce a message instead of a value and have their own test
                // below. The minimum divided by -1 needs no exception here: -128 / -1 is 128 in
                // 128 bits, which masks to 0x80.
                if (y != 0) {
                    check(OperatorDiv::Default(), x / y, "div");
                    check(OperatorMod::Default(), x % y, "mod");
                }
                // Counts from the width upwards are undefined in this language and also for the
                // C++ shifts used as reference, so they are left to the next test.
                if (b < static_cast<std::uint64_t>(bits)) {
                    const std::uint64_t ua = a & mask;
                    check(OperatorShl::Default(), static_cast<i128>(ua << b), "shl");
                    check(OperatorShr::Default(), static_cast<i128>(ua >> b), "shr");
                    // Sar shifts the signed value x, Shr the masked unsigned ua, which is the
                    // whole difference between them: for Int8, 0x80 by 1 gives 0xC0 with sar and
                    // 0x40 with shr.
                    check(OperatorSar::Default(), x >> b, "sar");
                    // A count of 0 is taken apart because bits - b would then be the full width,
                    // and shifting a 64-bit value by 64 is undefined in C++. For 8 bits, 0x81
                    // rotated left by 1 is (0x102 | 0x01) & 0xFF = 0x03.
                    const std::uint64_t rol = b == 0 ? ua : ((ua << b) | (ua >> (bits - b))) & mask;
                    const std::uint64_t ror = b == 0 ? ua : ((ua >> b) | (ua << (bits - b))) & mask;
                    check(OperatorRol::Default(), static_cast<i128>(rol), "rol");
                    check(OperatorRor::Default(), static_cast<i128>(ror), "ror");
                }
            }
            ExpNumber n = N(a);
            // The subtraction is unsigned and wraps, so negating the minimum is defined and gives
            // the minimum again: for Int8, 0x80 stays 0x80.
            EXPECT_EQ(OperatorNeg::Default().Calc(n).ValueBuffer().UInt64() & mask, (0 - a) & mask);
            ExpNumber c = N(a);
            EXPECT_EQ(OperatorNot::Default().Calc(c).ValueBuffer().UInt64() & mask, ~a & mask);
        }
    }
}

TEST_F(CalcOperatorsTest, UndefinedDivisorsAndCountsAtEveryWidth) {
    const ICalcToken* shifts[] = {&OperatorShl::Default(), &OperatorSar::Default(), &OperatorShr::Default(),
                                  &OperatorRol::Default(), &OperatorRor::Default()};
    for (const T t : kAllTypes) {
        SCOPED_TRACE(NameOf(t));
        SetType(t);
        const std::uint64_t bits = 8 * SizeOf(t);
        const std::uint64_t mask = MaskOf(t);
        // Zero at the width is zero, whatever lies above it.
        for (const std::uint64_t zero : {std::uint64_t{0}, mask == ~std::uint64_t{0} ? 0 : mask + 1}) {
            // The second divisor is mask + 1, for instance 0x100 at 8 bits: nonzero as 64 bits but
            // zero at the width. With a 64-bit mask that sum would wrap, so plain 0 is used again.
            for (const ICalcToken* op : {&OperatorDiv::Default(), &OperatorMod::Default()}) {
                ExpNumber x = N(5), y = N(zero);
                ExpNumber& r = op->Calc(x, y);
                EXPECT_EQ(&r, &x);
                // An ASSERT and not an EXPECT, because building a string_view from a null message
                // on the next line would crash the run.
                ASSERT_NE(r.Message(), nullptr);
                EXPECT_EQ(std::u16string_view(r.Message()), u"undefined");
                EXPECT_EQ(r.ValueBuffer().UInt64(), 5u) << "x keeps its value";
            }
        }
        for (const ICalcToken* op : shifts) {
            // Unlike the divisor, a count is judged by all its 64 bits. 2^32 has zeros in its low
            // 32 bits and 2^40 + 1 has only a 1 there, so an operator that narrowed the count to
            // the width or to an int would wrongly take them for 0 and 1.
            for (const std::uint64_t count : {bits, bits + 1, std::uint64_t{64}, ~std::uint64_t{0}, mask,
                                              std::uint64_t{1} << 32, (std::uint64_t{1} << 40) + 1}) {
                if (count <= bits - 1) continue;
                ExpNumber x = N(1), y = N(count);
                ExpNumber& r = op->Calc(x, y);
                ASSERT_NE(r.Message(), nullptr) << std::hex << count;
                EXPECT_EQ(std::u16string_view(r.Message()), u"undefined");
                EXPECT_EQ(r.ValueBuffer().UInt64(), 1u);
            }
            // The largest valid count, 7 at 8 bits and 63 at 64, pins the limit from the other
            // side, so an off-by-one in either direction fails.
            ExpNumber x = N(1), y = N(bits - 1);
            EXPECT_EQ(op->Calc(x, y).Message(), nullptr) << "MaxShift is a valid count";
        }
        // The minimum divided by -1 wraps.
        if (IsSignedType(t)) {
            // MinValue follows the type set above, and all ones reads as -1 at every signed width.
            // The C++ quotient of these two overflows, which is undefined, so the operators need a
            // case of their own; the remainder must be 0.
            ExpNumber x(ExpNumber::MinValue()), y = N(~std::uint64_t{0});
            EXPECT_EQ(OperatorDiv::Default().Calc(x, y).ValueBuffer().UInt64() & mask,
                      ExpNumber::MinValue().UInt64() & mask);
            ExpNumber m(ExpNumber::MinValue()), n = N(~std::uint64_t{0});
            EXPECT_EQ(OperatorMod::Default().Calc(m, n).ValueBuffer().UInt64() & mask, 0u);
        }
    }
}

// A message lives in the number that received the result. Reusing that number as an operand must
// neither stop the next operator nor leave the old message: x keeps its 6 through the failed
// division, and 6 + 1 then gives a clean 7.
TEST_F(CalcOperatorsTest, IntegerOperatorsClearAMessageAndIgnoreOperandMessages) {
    SetType(T::Int64);
    ExpNumber x = N(6), zero = N(0);
    OperatorDiv::Default().Calc(x, zero);
    ASSERT_NE(x.Message(), nullptr);
    ExpNumber one = N(1);
    OperatorAdd::Default().Calc(x, one);
    EXPECT_EQ(x.Message(), nullptr);
    EXPECT_EQ(x.ValueBuffer().UInt64(), 7u);
}

TEST_F(CalcOperatorsTest, NamedEdgeCasesOfTheIntegerOperators) {
    SetType(T::Int8);
    {
        ExpNumber x = N(0x80), y = N(0xFF);
        EXPECT_EQ(OperatorDiv::Default().Calc(x, y).ValueBuffer().UInt64() & 0xFF, 0x80u) << "-128 / -1";
    }
    SetType(T::UInt16);
    {
        ExpNumber x = N(1), y = N(15);
        EXPECT_EQ(OperatorShl::Default().Calc(x, y).ValueBuffer().UInt64() & 0xFFFF, 0x8000u);
    }
    SetType(T::Int32);
    {
        ExpNumber x = N(1), y = N(0xFFFFFFFF);
        // At Int32 this count reads as -1, but it is treated as a huge unsigned count and refused.
        // Taking it modulo 32, as x86 shift instructions do, would quietly rotate by 31.
        EXPECT_NE(OperatorRor::Default().Calc(x, y).Message(), nullptr) << "ror by -1";
    }
}

TEST_F(CalcOperatorsTest, FloatingArithmetic) {
    // Operands and results are held as raw bits, so a row can put junk above a single and can tell
    // -0 from 0, which compare equal as floating values. The flag single picks CalcF over CalcD.
    struct Case {
        const char* what;
        const ICalcToken& op;
        bool single;
        std::uint64_t x, y, expected;
    };
    // The rows fix the conventions: a zero divisor gives an infinity and no message, the remainder
    // takes the sign of the dividend (-7.5 % 2 is -1.5, 7.5 % -2 is 1.5), and log takes the value
    // first and the base second.
    const Case cases[] = {
        {"1+2, upper bytes of the operands ignored", OperatorAdd::Default(), true, 0xDEADBEEF3F800000,
         0x1234567840000000, 0x40400000},
        {"1/0", OperatorDiv::Default(), true, Bits(1.0f), Bits(0.0f), 0x7F800000},
        {"-1/0", OperatorDiv::Default(), true, Bits(-1.0f), Bits(0.0f), 0xFF800000},
        {"-7.5 % 2", OperatorMod::Default(), false, Bits(-7.5), Bits(2.0), Bits(-1.5)},
        {"7.5 % -2", OperatorMod::Default(), false, Bits(7.5), Bits(-2.0), Bits(1.5)},
        {"-0 % 5 keeps the sign", OperatorMod::Default(), false, Bits(-0.0), Bits(5.0), Bits(-0.0)},
        {"5 % inf is 5", OperatorMod::Default(), false, Bits(5.0), Bits(std::numeric_limits<double>::infinity()),
         Bits(5.0)},
        {"3*4", OperatorMul::Default(), true, Bits(3.0f), Bits(4.0f), Bits(12.0f)},
        {"3-4", OperatorSub::Default(), false, Bits(3.0), Bits(4.0), Bits(-1.0)},
        {"pow(2, 10)", OperatorPow::Default(), true, Bits(2.0f), Bits(10.0f), Bits(1024.0f)},
        {"log(100, 10)", OperatorLog::Default(), false, Bits(100.0), Bits(10.0), Bits(2.0)},
        {"log(8, 2)", OperatorLog::Default(), true, Bits(8.0f), Bits(2.0f), Bits(3.0f)},
        {"log(1, 0) is 0 / -inf = -0", OperatorLog::Default(), false, Bits(1.0), Bits(0.0), Bits(-0.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpNumber x = N(c.x), y = N(c.y);
        ExpNumber& r = c.single ? c.op.CalcF(x, y) : c.op.CalcD(x, y);
        EXPECT_EQ(r.ValueBuffer().UInt64(), c.expected) << std::hex << r.ValueBuffer().UInt64();
        EXPECT_EQ(r.Message(), nullptr);
    }
    ExpNumber x = D(0.0), y = D(0.0);
    // A NaN has many bit patterns and is unequal to itself, so these results are tested with isnan
    // and not by their bits.
    EXPECT_TRUE(std::isnan(OperatorDiv::Default().CalcD(x, y).ValueBuffer().Double())) << "0/0";
    ExpNumber b = D(8.0), one = D(1.0);
    // Dividing the logarithms would give ln 8 / 0, an infinity, so the NaN expected here makes
    // base 1 a case of its own.
    EXPECT_TRUE(std::isnan(OperatorLog::Default().CalcD(b, one).ValueBuffer().Double())) << "base 1";
}

TEST_F(CalcOperatorsTest, FloatingPrefixAndFunctions) {
    struct Case {
        const char* what;
        const ICalcToken& op;
        bool single;
        std::uint64_t x, expected;
    };
    // Dec reads the stored integer as signed and DecU as unsigned, from 4 bytes in single mode and
    // 8 in double: FFFFFFFF is -1 for one, and for the other 4294967295, which rounds to 2^32 as a
    // float. Neg must flip the sign bit, since 0 - x would turn 0.0 into 0.0 and not -0.0. Rows
    // that call std::sin(0.5f) or std::sqrt(2.0f) use the float overloads, so the single path is
    // held to single precision.
    const Case cases[] = {
        {"-0.0f", OperatorNeg::Default(), true, Bits(0.0f), 0x80000000},
        {"-1.0", OperatorNeg::Default(), false, Bits(1.0), 0xBFF0000000000000},
        {"-x of a single clears the upper bytes", OperatorNeg::Default(), true, 0xFFFFFFFF3F800000, 0xBF800000},
        {"cif FFFFFFFF", OperatorDec::Default(), true, 0xFFFFFFFF, 0xBF800000},
        {"cuf FFFFFFFF", OperatorDecU::Default(), true, 0xFFFFFFFF, 0x4F800000},
        {"cif 16 (double)", OperatorDec::Default(), false, 0x10, 0x4030000000000000},
        {"cif of the minimum", OperatorDec::Default(), false, 0x8000000000000000, Bits(-9223372036854775808.0)},
        {"cuf of 2^63+1 rounds", OperatorDecU::Default(), false, 0x8000000000000001, Bits(9223372036854775808.0)},
        {"cif reads only the low 4 bytes", OperatorDec::Default(), true, 0x1234567800000002, Bits(2.0f)},
        {"lb 8", OperatorLb::Default(), false, Bits(8.0), Bits(3.0)},
        {"lb 1024f", OperatorLb::Default(), true, Bits(1024.0f), Bits(10.0f)},
        {"lg 1000", OperatorLg::Default(), false, Bits(1000.0), Bits(3.0)},
        {"in 1", OperatorIn::Default(), true, Bits(1.0f), Bits(0.0f)},
        {"exp 0", OperatorExp::Default(), false, Bits(0.0), Bits(1.0)},
        {"sqrt 2", OperatorSqrt::Default(), false, Bits(2.0), Bits(std::sqrt(2.0))},
        {"sqrt 2f", OperatorSqrt::Default(), true, Bits(2.0f), Bits(std::sqrt(2.0f))},
        {"sin 0.5f in single precision", OperatorSin::Default(), true, Bits(0.5f), Bits(std::sin(0.5f))},
        {"cos 0", OperatorCos::Default(), false, Bits(0.0), Bits(1.0)},
        {"tan 0", OperatorTan::Default(), false, Bits(0.0), Bits(0.0)},
        {"sinh 0", OperatorSinh::Default(), false, Bits(0.0), Bits(0.0)},
        {"cosh 0", OperatorCosh::Default(), false, Bits(0.0), Bits(1.0)},
        {"tanh large", OperatorTanh::Default(), false, Bits(100.0), Bits(1.0)},
        {"asin 1", OperatorAsin::Default(), false, Bits(1.0), Bits(std::asin(1.0))},
        {"acos 1", OperatorAcos::Default(), false, Bits(1.0), Bits(0.0)},
        {"atan inf", OperatorAtan::Default(), false, Bits(std::numeric_limits<double>::infinity()),
         Bits(std::atan(std::numeric_limits<double>::infinity()))},
        {"in 0 is -inf", OperatorIn::Default(), false, Bits(0.0), 0xFFF0000000000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpNumber x = N(c.x);
        ExpNumber& r = c.single ? c.op.CalcF(x) : c.op.CalcD(x);
        EXPECT_EQ(r.ValueBuffer().UInt64(), c.expected) << std::hex << r.ValueBuffer().UInt64();
        EXPECT_EQ(r.Message(), nullptr);
    }
    // Arguments outside the domain, a negative root and the arc cosine of 2, must come back as
    // NaN.
    ExpNumber neg = D(-1.0);
    EXPECT_TRUE(std::isnan(OperatorSqrt::Default().CalcD(neg).ValueBuffer().Double()));
    ExpNumber big = F(2.0f);
    EXPECT_TRUE(std::isnan(OperatorAcos::Default().CalcF(big).ValueBuffer().Single()));
}

TEST_F(CalcOperatorsTest, CifAndCufAgreeWithTheNearestFloatingValue) {
    std::mt19937_64 rng(3);
    for (int i = 0; i < 20000; ++i) {
        // The random shift spreads the values over all magnitudes. Without it nearly every value
        // would exceed 2^53, and integers that a double holds exactly would hardly be tried.
        const std::uint64_t v = rng() >> (rng() % 64);
        // Four copies of one value, because each conversion overwrites its operand with the
        // floating result.
        ExpNumber a = N(v), b = N(v), c = N(v), d = N(v);
        EXPECT_EQ(OperatorDec::Default().CalcD(a).ValueBuffer().UInt64(), Bits(static_cast<double>(static_cast<std::int64_t>(v))));
        EXPECT_EQ(OperatorDecU::Default().CalcD(b).ValueBuffer().UInt64(), Bits(static_cast<double>(v)));
        // The value is cut to 32 bits before it is read as signed, since the single form sees only
        // the low 4 bytes: 0x1FFFFFFFF has to give -1.
        EXPECT_EQ(OperatorDec::Default().CalcF(c).ValueBuffer().UInt64(),
                  Bits(static_cast<float>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)))));
        EXPECT_EQ(OperatorDecU::Default().CalcF(d).ValueBuffer().UInt64(),
                  Bits(static_cast<float>(static_cast<std::uint32_t>(v))));
    }
}

} // namespace
