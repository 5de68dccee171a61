#pragma once
// FloatLayout: the fields of a binary32 or binary64 bit pattern (sign, exponent, mantissa), its class,
// and the exact decimal value the pattern stands for. Every finite binary float is an integer times a
// power of two, so its decimal expansion is finite; it is built here with a small big integer.
#include <cstdint>
#include <string>

namespace Tarnix::CalcHelper {

enum class FloatClass { Zero, Subnormal, Normal, Infinity, QuietNaN, SignallingNaN };

struct FloatLayout {
    int Bits = 32;         // 32 or 64
    int ExponentBits = 8;  // 8 or 11
    int MantissaBits = 23; // 23 or 52 (the stored fraction, without the implicit bit)
    int Bias = 127;        // 127 or 1023
    bool Negative = false;
    std::uint32_t BiasedExponent = 0;
    // The power of two the significand is scaled by: biased - bias for normal numbers, 1 - bias for
    // zero and subnormal numbers; 0 for infinities and NaNs, which have none.
    int UnbiasedExponent = 0;
    std::uint64_t Mantissa = 0; // the fraction field
    FloatClass Class = FloatClass::Zero;
    // A NaN's fraction field without its quiet bit; 0 for every other class.
    std::uint64_t Payload = 0;

    // Bit `bit` of the pattern (0 = lowest) lies in: 0 the mantissa, 1 the exponent, 2 the sign.
    int FieldOf(int bit) const;
};

// The fields of the low `bits` (32, or any other value for 64) bits of `pattern`.
FloatLayout DecodeFloat(std::uint64_t pattern, int bits);

// The exact decimal value of the pattern in plain notation, no exponent and no trailing zeros after
// the point: "-0", "0.5", "340282346638528859811704183484516925440". "Infinity", "-Infinity" and
// "NaN" for the specials.
std::string ExactDecimal(std::uint64_t pattern, int bits);

// The significand (the implicit bit and the fraction) as an exact decimal: "1.5", "0.25", "0".
std::string SignificandDecimal(const FloatLayout& layout);

// The class as a short English name: "zero", "subnormal", "normal", "infinity", "quiet NaN",
// "signalling NaN".
const char* FloatClassName(FloatClass c);

} // namespace Tarnix::CalcHelper
