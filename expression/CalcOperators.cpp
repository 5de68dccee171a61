// What each operator and function computes in the three number modes.
#include "expression/CalcOperators.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace Tarnix::CalcHelper::CalcOperators {

namespace {

// ---- Floating views: read through Single/Double, store into x with no message ----

float F(const ExpNumber& x) { return x.ValueBuffer().Single(); }
double D(const ExpNumber& x) { return x.ValueBuffer().Double(); }

// Both overloads return x, so a CalcF or CalcD body can be a single expression. The type of v
// picks the layout, so a single-precision result has to reach this call as a float: a stray double
// operand would select the other overload and store a 64-bit pattern.
ExpNumber& Put(ExpNumber& x, float v) {
    x.SetValueBuffer(UnionNumber::From(v)); // low 4 bytes, upper 4 bytes zero
    return x;
}
ExpNumber& Put(ExpNumber& x, double v) {
    x.SetValueBuffer(UnionNumber::From(v));
    return x;
}

// The NaN that arithmetic and the "nan" constant give: sign set, quiet.
template <typename R>
R DefaultNaN() {
    // The bits are written out because numeric_limits::quiet_NaN does not promise the sign.
    if constexpr (std::is_same_v<R, float>) return std::bit_cast<float>(std::uint32_t{0xFFC00000u});
    else return std::bit_cast<double>(std::uint64_t{0xFFF8000000000000u});
}

// Logarithm of a to base b: NaNs pass through, base 1 is NaN, and so are bases 0 and +inf unless a is 1.
template <typename R>
R LogBase(R a, R b) {
    // The order of the tests matters: a comes first, so if both are NaN the one in a is returned,
    // and a NaN in a wins even over base 1.
    if (std::isnan(a)) return a;
    if (std::isnan(b)) return b;
    if (b == R(1)) return DefaultNaN<R>();
    // Without this test the division would hide the bad base: for a = 8 and b = 0 it is log(8) /
    // -inf, which gives -0 instead of NaN.
    if (a != R(1) && (b == R(0) || (std::isinf(b) && b > R(0)))) return DefaultNaN<R>();
    // A negative a becomes NaN in std::log, and a = 0 with base 2 gives -inf. Base 1 must be gone
    // by now, since its logarithm is the divisor 0.
    return std::log(a) / std::log(b);
}

// "cif"/"cuf": the integer written as plain decimal text and read back by the floating parser, so
// the floating value is the one nearest to the integer.
template <typename R, typename I>
ExpNumber& ThroughText(ExpNumber& x, I value) {
    // The longest texts, -9223372036854775808 and 18446744073709551615, take 20 characters. No
    // terminator is needed because the reader gets the end pointer.
    char text[24] = {};
    const auto written = std::to_chars(text, text + sizeof text, value);
    R parsed{};
    const auto read = std::from_chars(text, written.ptr, parsed);
    // The last comparison demands that the parser used every digit. On failure x holds zero plus a
    // message, so the result cannot pass for a converted 0.
    if (written.ec != std::errc() || read.ec != std::errc() || read.ptr != written.ptr) {
        x.SetValueBuffer(UnionNumber::Zero);
        x.SetMessage(Messages::ConversionFault);
        return x;
    }
    return Put(x, parsed);
}

} // namespace

// ---- Functions (floating modes) ----

ExpNumber& OperatorDecU::CalcF(ExpNumber& x) const { return ThroughText<float>(x, x.ValueBuffer().UInt32()); }
ExpNumber& OperatorDecU::CalcD(ExpNumber& x) const { return ThroughText<double>(x, x.ValueBuffer().UInt64()); }
// The same bits differ between the two functions: 0xFFFFFFFF is -1 here, while OperatorDecU reads
// 4294967295, whose nearest float is 4294967296.
ExpNumber& OperatorDec::CalcF(ExpNumber& x) const { return ThroughText<float>(x, x.ValueBuffer().Int32()); }
ExpNumber& OperatorDec::CalcD(ExpNumber& x) const { return ThroughText<double>(x, x.ValueBuffer().Int64()); }

// f is pasted as a bare name, so overload resolution runs separately for the float and the double
// argument. The casts fix which Put is called.
#define RADIX_MATH1(Name, f)                                                                           \
    ExpNumber& Name::CalcF(ExpNumber& x) const { return Put(x, static_cast<float>(f(F(x)))); }         \
    ExpNumber& Name::CalcD(ExpNumber& x) const { return Put(x, static_cast<double>(f(D(x)))); }

// std:: overloads on float compute in single precision.
RADIX_MATH1(OperatorTanh, std::tanh)
RADIX_MATH1(OperatorTan, std::tan)
RADIX_MATH1(OperatorSqrt, std::sqrt)
RADIX_MATH1(OperatorSinh, std::sinh)
RADIX_MATH1(OperatorSin, std::sin)
RADIX_MATH1(OperatorLg, std::log10)
RADIX_MATH1(OperatorIn, std::log)
RADIX_MATH1(OperatorExp, std::exp)
RADIX_MATH1(OperatorCosh, std::cosh)
RADIX_MATH1(OperatorCos, std::cos)
RADIX_MATH1(OperatorAtan, std::atan)
RADIX_MATH1(OperatorAsin, std::asin)
RADIX_MATH1(OperatorAcos, std::acos)
#undef RADIX_MATH1

ExpNumber& OperatorLb::CalcF(ExpNumber& x) const { return Put(x, LogBase(F(x), 2.0f)); }
// The base literal must have the type of the first argument, because LogBase deduces one R from
// both.
ExpNumber& OperatorLb::CalcD(ExpNumber& x) const { return Put(x, LogBase(D(x), 2.0)); }

ExpNumber& OperatorPow::CalcF(ExpNumber& x, ExpNumber& y) const { return Put(x, std::pow(F(x), F(y))); }
ExpNumber& OperatorPow::CalcD(ExpNumber& x, ExpNumber& y) const { return Put(x, std::pow(D(x), D(y))); }
ExpNumber& OperatorLog::CalcF(ExpNumber& x, ExpNumber& y) const { return Put(x, LogBase(F(x), F(y))); }
ExpNumber& OperatorLog::CalcD(ExpNumber& x, ExpNumber& y) const { return Put(x, LogBase(D(x), D(y))); }

// ---- Prefix operators ----

ExpNumber& OperatorNeg::Calc(ExpNumber& x) const { return -x; }
ExpNumber& OperatorNeg::CalcF(ExpNumber& x) const {
    // Flipping the bit also works for zero and NaN, where 0 - x would turn 0 into +0. As an
    // example, 1.0f is 0x3F800000 and becomes 0xBF800000. Widening to 64 bits leaves the upper
    // half zero.
    x.SetValueBuffer(UnionNumber(std::uint64_t{x.ValueBuffer().UInt32() ^ 0x80000000u}));
    return x;
}
ExpNumber& OperatorNeg::CalcD(ExpNumber& x) const {
    x.SetValueBuffer(UnionNumber(x.ValueBuffer().UInt64() ^ 0x8000000000000000u));
    return x;
}
ExpNumber& OperatorNot::Calc(ExpNumber& x) const { return ~x; }

// ---- Infix operators ----

ExpNumber& OperatorAdd::Calc(ExpNumber& x, ExpNumber& y) const { return x + y; }
ExpNumber& OperatorAdd::CalcF(ExpNumber& x, ExpNumber& y) const { return Put(x, F(x) + F(y)); }
ExpNumber& OperatorAdd::CalcD(ExpNumber& x, ExpNumber& y) const { return Put(x, D(x) + D(y)); }

ExpNumber& OperatorSub::Calc(ExpNumber& x, ExpNumber& y) const { return x - y; }
ExpNumber& OperatorSub::CalcF(ExpNumber& x, ExpNumber& y) const { return Put(x, F(x) - F(y)); }
ExpNumber& OperatorSub::CalcD(ExpNumber& x, ExpNumber& y) const { return Put(x, D(x) - D(y)); }

ExpNumber& OperatorMul::Calc(ExpNumber& x, ExpNumber& y) const { return x * y; }
ExpNumber& OperatorMul::CalcF(ExpNumber& x, ExpNumber& y) const { return Put(x, F(x) * F(y)); }
ExpNumber& OperatorMul::CalcD(ExpNumber& x, ExpNumber& y) const { return Put(x, D(x) * D(y)); }

ExpNumber& OperatorDiv::Calc(ExpNumber& x, ExpNumber& y) const { return x / y; }
ExpNumber& OperatorDiv::CalcF(ExpNumber& x, ExpNumber& y) const { return Put(x, F(x) / F(y)); }
ExpNumber& OperatorDiv::CalcD(ExpNumber& x, ExpNumber& y) const { return Put(x, D(x) / D(y)); }

ExpNumber& OperatorMod::Calc(ExpNumber& x, ExpNumber& y) const { return x % y; }
// std::fmod cuts the quotient toward zero: -7.5 mod 2 uses the quotient -3 and leaves -1.5.
ExpNumber& OperatorMod::CalcF(ExpNumber& x, ExpNumber& y) const { return Put(x, std::fmod(F(x), F(y))); }
ExpNumber& OperatorMod::CalcD(ExpNumber& x, ExpNumber& y) const { return Put(x, std::fmod(D(x), D(y))); }

ExpNumber& OperatorAnd::Calc(ExpNumber& x, ExpNumber& y) const { return x & y; }
ExpNumber& OperatorOr::Calc(ExpNumber& x, ExpNumber& y) const { return x | y; }
ExpNumber& OperatorXor::Calc(ExpNumber& x, ExpNumber& y) const { return x ^ y; }
// Shifts and rotations are named methods because C++ has no operators to tell arithmetic, logical
// and rotating moves apart. The count is in y.
ExpNumber& OperatorShl::Calc(ExpNumber& x, ExpNumber& y) const { return x.Shl(y); }
ExpNumber& OperatorSar::Calc(ExpNumber& x, ExpNumber& y) const { return x.Sar(y); }
ExpNumber& OperatorShr::Calc(ExpNumber& x, ExpNumber& y) const { return x.Shr(y); }
ExpNumber& OperatorRol::Calc(ExpNumber& x, ExpNumber& y) const { return x.Rol(y); }
ExpNumber& OperatorRor::Calc(ExpNumber& x, ExpNumber& y) const { return x.Ror(y); }

} // namespace Tarnix::CalcHelper::CalcOperators
