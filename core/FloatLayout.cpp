/*
 * Splits a binary32 or binary64 bit pattern into sign, exponent and fraction, and writes the
 * number it stands for as an exact decimal. DecodeFloat classifies the pattern; the two decimal
 * writers then treat the significand as an integer times a power of two and hand it to DecimalOf,
 * which computes in base 10^9 limbs. No floating-point arithmetic takes part, so nothing is
 * rounded.
 */
#include "core/FloatLayout.h"

#include <vector>

namespace Tarnix::CalcHelper {

namespace {

// A non-negative integer in base 10^9, lowest limb first: enough for M * 2^971 and M * 5^1074.
class DecimalBig {
  public:
    explicit DecimalBig(std::uint64_t v) {
        // The body runs once even for 0, so there is at least one limb, which Digits relies on
        // when it calls back().
        do {
            _limbs.push_back(static_cast<std::uint32_t>(v % Base));
            v /= Base;
        } while (v != 0);
    }

    // m must stay below 2^32 so that a limb times m plus the carry fits 64 bits.
    void Multiply(std::uint32_t m) {
        std::uint64_t carry = 0;
        for (auto& limb : _limbs) {
            const std::uint64_t x = std::uint64_t{limb} * m + carry;
            limb = static_cast<std::uint32_t>(x % Base);
            carry = x / Base;
        }
        // The carry can reach m - 1, which may exceed Base, so it can take two new limbs.
        while (carry != 0) {
            _limbs.push_back(static_cast<std::uint32_t>(carry % Base));
            carry /= Base;
        }
    }

    // Multiplies by base^count in steps of base^chunk (base^chunk < 2^32).
    void MultiplyByPower(std::uint32_t base, int chunk, int count) {
        // The callers' chunks are the largest that fit 32 bits: 2^31 and 5^13 = 1220703125. For
        // 2^971 the loop multiplies 31 times by 2^31, and the rest is 2^10.
        std::uint32_t step = 1;
        for (int i = 0; i < chunk; ++i)
            step *= base;
        for (; count >= chunk; count -= chunk)
            Multiply(step);
        std::uint32_t rest = 1;
        for (int i = 0; i < count; ++i)
            rest *= base;
        if (rest != 1) Multiply(rest);
    }

    std::string Digits() const {
        std::string s = std::to_string(_limbs.back());
        for (auto it = _limbs.rbegin() + 1; it != _limbs.rend(); ++it) {
            const std::string part = std::to_string(*it);
            // Lower limbs need their leading zeros: limbs 5 and 1 are 1000000005, not 15.
            s.append(9 - part.size(), '0');
            s += part;
        }
        return s;
    }

  private:
    static constexpr std::uint32_t Base = 1000000000;
    std::vector<std::uint32_t> _limbs;
};

// The exact decimal of m * 2^e2: for a negative e2, m * 5^-e2 with the point -e2 digits from the right.
std::string DecimalOf(std::uint64_t m, int e2) {
    DecimalBig n(m);
    if (e2 >= 0) {
        n.MultiplyByPower(2, 31, e2);
        return n.Digits();
    }
    const int k = -e2;
    n.MultiplyByPower(5, 13, k);
    std::string d = n.Digits();
    // Leaves at least one digit before the point: m = 1, e2 = -3 gives 125, padded to 0125 and
    // split into 0.125.
    if (d.size() <= static_cast<std::size_t>(k)) d.insert(0, static_cast<std::size_t>(k) + 1 - d.size(), '0');
    std::string whole = d.substr(0, d.size() - static_cast<std::size_t>(k));
    std::string fraction = d.substr(d.size() - static_cast<std::size_t>(k));
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    return fraction.empty() ? whole : whole + "." + fraction;
}

} // namespace

int FloatLayout::FieldOf(int bit) const {
    // The sign is tested first because its bit also lies above the mantissa.
    if (bit >= Bits - 1) return 2;
    return bit >= MantissaBits ? 1 : 0;
}

FloatLayout DecodeFloat(std::uint64_t pattern, int bits) {
    FloatLayout f;
    if (bits != 32) {
        f.Bits = 64;
        f.ExponentBits = 11;
        f.MantissaBits = 52;
        f.Bias = 1023;
    } else {
        pattern &= 0xFFFFFFFFu;
    }
    const std::uint64_t mantissaMask = (std::uint64_t{1} << f.MantissaBits) - 1;
    const std::uint32_t exponentMax = (1u << f.ExponentBits) - 1;
    f.Negative = ((pattern >> (f.Bits - 1)) & 1) != 0;
    f.BiasedExponent = static_cast<std::uint32_t>((pattern >> f.MantissaBits) & exponentMax);
    f.Mantissa = pattern & mantissaMask;
    if (f.BiasedExponent == exponentMax) {
        if (f.Mantissa == 0) {
            f.Class = FloatClass::Infinity;
        } else {
            // The highest fraction bit tells a quiet NaN from a signalling one.
            const std::uint64_t quietBit = std::uint64_t{1} << (f.MantissaBits - 1);
            f.Class = (f.Mantissa & quietBit) != 0 ? FloatClass::QuietNaN : FloatClass::SignallingNaN;
            // The quiet bit is masked out: the 32-bit pattern 0x7FC00001 is a quiet NaN with
            // payload 1.
            f.Payload = f.Mantissa & (quietBit - 1);
        }
    } else if (f.BiasedExponent == 0) {
        f.Class = f.Mantissa == 0 ? FloatClass::Zero : FloatClass::Subnormal;
        // Subnormals share the exponent of the smallest normal number, -126 for 32 bits, so the
        // values continue without a gap down to zero.
        f.UnbiasedExponent = 1 - f.Bias;
    } else {
        f.Class = FloatClass::Normal;
        f.UnbiasedExponent = static_cast<int>(f.BiasedExponent) - f.Bias;
    }
    return f;
}

std::string SignificandDecimal(const FloatLayout& f) {
    if (f.Class == FloatClass::Infinity || f.Class == FloatClass::QuietNaN ||
        f.Class == FloatClass::SignallingNaN)
        return std::string();
    // Only normal numbers have the implicit leading 1.
    const std::uint64_t implicit = f.Class == FloatClass::Normal ? std::uint64_t{1} << f.MantissaBits : 0;
    return DecimalOf(implicit | f.Mantissa, -f.MantissaBits);
}

std::string ExactDecimal(std::uint64_t pattern, int bits) {
    const FloatLayout f = DecodeFloat(pattern, bits);
    const std::string sign = f.Negative ? "-" : "";
    switch (f.Class) {
    case FloatClass::Infinity: return sign + "Infinity";
    case FloatClass::QuietNaN:
    // The sign of a NaN is dropped.
    case FloatClass::SignallingNaN: return "NaN";
    default: break;
    }
    const std::uint64_t implicit = f.Class == FloatClass::Normal ? std::uint64_t{1} << f.MantissaBits : 0;
    // The significand is taken as an integer, so the exponent drops by MantissaBits: 0x3FC00000
    // gives 12582912 * 2^-23 = 1.5. The sign is added separately, which keeps "-0".
    return sign + DecimalOf(implicit | f.Mantissa, f.UnbiasedExponent - f.MantissaBits);
}

const char* FloatClassName(FloatClass c) {
    switch (c) {
    case FloatClass::Zero: return "zero";
    case FloatClass::Subnormal: return "subnormal";
    case FloatClass::Normal: return "normal";
    case FloatClass::Infinity: return "infinity";
    case FloatClass::QuietNaN: return "quiet NaN";
    case FloatClass::SignallingNaN: return "signalling NaN";
    }
    return "";
}

} // namespace Tarnix::CalcHelper
