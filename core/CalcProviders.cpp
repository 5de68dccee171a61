// The width providers. All arithmetic is done in unsigned types of at least 32 bits, so wrap-around
// at the width is plain modular arithmetic and never undefined behaviour.
#include "core/CalcProviders.h"

#include <limits>

namespace Tarnix::CalcHelper::CalcNumProvider {

namespace {
// 32-bit computation for the narrow widths, 64-bit for the 64-bit providers.
template <typename S>
using Wide = std::conditional_t<(sizeof(S) < 8), std::uint32_t, std::uint64_t>;
// The signed partner of Wide, used where the sign matters: sign extension, division, remainder and
// the arithmetic right shift.
template <typename S>
using WideSigned = std::conditional_t<(sizeof(S) < 8), std::int32_t, std::int64_t>;
} // namespace

// Opens the out-of-class definition of a CalcProviderCore member: the argument is the return type,
// and the member name follows the macro after "::". It is undefined again once the members are
// written.
#define RADIX_PROVIDER_MEMBER(Ret) \
    template <typename S, bool IsSigned> \
    Ret CalcProviderCore<S, IsSigned>

// Reads v at the width: sign-extended for signed providers, zero-extended for unsigned ones, in the
// provider's computation type.
template <typename S, bool IsSigned>
static WideSigned<S> ReadAtWidth(UnionNumber v) {
    // The bits FF read as -1 in an 8-bit signed provider and as 255 in the unsigned one. Both then
    // fit the 32-bit computation type.
    if constexpr (IsSigned) return static_cast<WideSigned<S>>(v.As<S>());
    else return static_cast<WideSigned<S>>(v.As<std::make_unsigned_t<S>>());
}

// Cuts a result computed in the wide type back to the width, which is where wrap-around happens.
// At 8 bits 200 + 100 = 300 = 0x12C, and 0x2C = 44 is kept.
template <typename S>
static UnionNumber Natural(Wide<S> x) {
    return UnionNumber::From(static_cast<std::make_unsigned_t<S>>(x));
}

RADIX_PROVIDER_MEMBER(std::int64_t)::Mask() const {
    // A shift by 64 would be undefined, so the 64-bit mask is written as -1, which has all bits
    // set. The 32-bit mask is the positive number 0xFFFFFFFF, not -1.
    if constexpr (Bits == 64) return -1;
    else return static_cast<std::int64_t>((std::uint64_t{1} << Bits) - 1);
}

// The complement of a narrow type is computed as int, so the cast back to U drops the ones that
// the promotion put above the width.
RADIX_PROVIDER_MEMBER(UnionNumber)::Not(UnionNumber v) const { return UnionNumber::From(static_cast<U>(~v.As<U>())); }

RADIX_PROVIDER_MEMBER(UnionNumber)::Negate(UnionNumber v) const {
    if constexpr (!IsSigned && Bits < 32) {
        // The narrow unsigned widths negate the signed view and keep the 32-bit result.
        const auto x = static_cast<std::uint32_t>(static_cast<std::int32_t>(v.As<S>()));
        // For 200 at 8 bits the signed view is -56, and the result is 56. For 1 it is 0xFFFFFFFF:
        // 32 bits are kept, not 8, so a caller that needs the narrow value must read it at the
        // width.
        return UnionNumber::From(static_cast<std::uint32_t>(0u - x));
    } else {
        // Subtracting from zero in unsigned terms also covers the minimum, which has no positive
        // counterpart: at 8 bits 0x80 gives 0x80 again.
        return UnionNumber::From(static_cast<U>(U{0} - v.As<U>()));
    }
}

RADIX_PROVIDER_MEMBER(UnionNumber)::Mul(UnionNumber a, UnionNumber b) const {
    using W = Wide<S>;
    // The factors are cast to the wide unsigned type before they are multiplied. As 16-bit
    // unsigned values they would be promoted to int, and 65535 * 65535 overflows a 32-bit int,
    // which is undefined.
    return Natural<S>(static_cast<W>(ReadAtWidth<S, IsSigned>(a)) * static_cast<W>(ReadAtWidth<S, IsSigned>(b)));
}

RADIX_PROVIDER_MEMBER(UnionNumber)::Add(UnionNumber a, UnionNumber b) const {
    using W = Wide<S>;
    return Natural<S>(static_cast<W>(ReadAtWidth<S, IsSigned>(a)) + static_cast<W>(ReadAtWidth<S, IsSigned>(b)));
}

RADIX_PROVIDER_MEMBER(UnionNumber)::Sub(UnionNumber a, UnionNumber b) const {
    using W = Wide<S>;
    return Natural<S>(static_cast<W>(ReadAtWidth<S, IsSigned>(a)) - static_cast<W>(ReadAtWidth<S, IsSigned>(b)));
}

// The two branches differ because the quotient depends on how the bits are read: 0xF8 / 2 at 8
// bits is -4 when signed and 124 when unsigned. A zero divisor returns the dividend, since
// dividing by zero is undefined in C++; a caller that wants an error has to test for it first.
RADIX_PROVIDER_MEMBER(UnionNumber)::Div(UnionNumber a, UnionNumber b) const {
    using W = Wide<S>;
    using WS = WideSigned<S>;
    if constexpr (IsSigned) {
        const WS x = ReadAtWidth<S, true>(a);
        const WS y = ReadAtWidth<S, true>(b);
        if (y == 0) return a; // never asked; kept harmless
        // The minimum divided by -1 wraps to the minimum (only reachable at 32 and 64 bits).
        if (y == -1) return Natural<S>(W{0} - static_cast<W>(x));
        // C++ division drops the fraction towards zero, so -7 / 2 is -3.
        return Natural<S>(static_cast<W>(x / y));
    } else {
        const W x = a.As<U>();
        const W y = b.As<U>();
        if (y == 0) return a;
        return Natural<S>(x / y);
    }
}

RADIX_PROVIDER_MEMBER(UnionNumber)::Mod(UnionNumber a, UnionNumber b) const {
    using W = Wide<S>;
    using WS = WideSigned<S>;
    if constexpr (IsSigned) {
        const WS x = ReadAtWidth<S, true>(a);
        const WS y = ReadAtWidth<S, true>(b);
        if (y == 0) return a;
        // Each integer is divisible by -1, so the remainder is zero. The case is taken out because
        // the minimum % -1 is undefined at 32 and 64 bits, where the matching quotient overflows.
        if (y == -1) return UnionNumber::Zero;
        // The remainder takes the sign of the dividend: -7 % 3 is -1.
        return Natural<S>(static_cast<W>(x % y));
    } else {
        const W x = a.As<U>();
        const W y = b.As<U>();
        if (y == 0) return a;
        return Natural<S>(x % y);
    }
}

RADIX_PROVIDER_MEMBER(UnionNumber)::Shl(UnionNumber a, UnionNumber count) const {
    using W = Wide<S>;
    // The count is masked to the computation type, not to the number's width: 31 for the 8-, 16-
    // and 32-bit providers, 63 for the 64-bit ones. That keeps the C++ shift defined. At 8 bits a
    // count of 9 therefore moves all bits out and gives 0, while a count of 33 acts as 1.
    constexpr unsigned mod = sizeof(W) * 8 - 1;
    return Natural<S>(static_cast<W>(ReadAtWidth<S, IsSigned>(a)) << (count.UInt32() & mod));
}

RADIX_PROVIDER_MEMBER(UnionNumber)::Sar(UnionNumber a, UnionNumber count) const {
    using W = Wide<S>;
    using WS = WideSigned<S>;
    constexpr unsigned mod = sizeof(W) * 8 - 1;
    const unsigned n = count.UInt32() & mod;
    if constexpr (IsSigned) {
        // Arithmetic shift of the sign-extended value (implementation-defined before C++20, exact since).
        return Natural<S>(static_cast<W>(static_cast<WS>(ReadAtWidth<S, true>(a) >> n)));
    } else {
        // Unsigned values have no sign to copy, so zeros come in at the top, and the result is the
        // same as that of Shr.
        return Natural<S>(static_cast<W>(a.As<U>()) >> n);
    }
}

RADIX_PROVIDER_MEMBER(UnionNumber)::Shr(UnionNumber a, UnionNumber count) const {
    using W = Wide<S>;
    constexpr unsigned mod = sizeof(W) * 8 - 1;
    // Reads the value as unsigned even in a signed provider, so zeros enter from the top. At 8
    // bits 0x80 shifted by 1 gives 0x40 here, where the signed Sar gives 0xC0.
    return Natural<S>(static_cast<W>(a.As<U>()) >> (count.UInt32() & mod));
}

RADIX_PROVIDER_MEMBER(UnionNumber)::Rol(UnionNumber a, UnionNumber count) const {
    using W = Wide<S>;
    constexpr unsigned mod = sizeof(W) * 8 - 1;
    const W u = a.As<U>();
    const unsigned n = count.UInt32();
    // The left part holds the bits that stay, the right part those that come round to the bottom.
    // At 8 bits 0x81 rotated by 1 gives 0x102 | 0x01, and Natural cuts that to 0x03. The mask on
    // Bits - n also keeps the second shift defined for n = 0 at 32 and 64 bits, where both parts
    // are then u itself.
    return Natural<S>(static_cast<W>(u << (n & mod)) | static_cast<W>(u >> ((Bits - n) & mod)));
}

RADIX_PROVIDER_MEMBER(UnionNumber)::Ror(UnionNumber a, UnionNumber count) const {
    using W = Wide<S>;
    constexpr unsigned mod = sizeof(W) * 8 - 1;
    const W u = a.As<U>();
    const unsigned n = count.UInt32();
    // The mirror of Rol: at 8 bits 0x01 rotated by 1 gives 0x00 | 0x80 = 0x80.
    return Natural<S>(static_cast<W>(u >> (n & mod)) | static_cast<W>(u << ((Bits - n) & mod)));
}

RADIX_PROVIDER_MEMBER(UnionNumber)::And(UnionNumber a, UnionNumber b) const {
    return UnionNumber::From(static_cast<U>(a.As<U>() & b.As<U>()));
}
RADIX_PROVIDER_MEMBER(UnionNumber)::Xor(UnionNumber a, UnionNumber b) const {
    return UnionNumber::From(static_cast<U>(a.As<U>() ^ b.As<U>()));
}
RADIX_PROVIDER_MEMBER(UnionNumber)::Or(UnionNumber a, UnionNumber b) const {
    return UnionNumber::From(static_cast<U>(a.As<U>() | b.As<U>()));
}

// Appends one decimal digit, 0 to 9, to a number being typed and tests the limit before
// multiplying, so nothing overflows on the way. On refusal it returns false and leaves r at zero.
// Since v is passed by value, the caller still has the old number as long as r is a different
// variable.
RADIX_PROVIDER_MEMBER(bool)::TryAppend(UnionNumber v, int digit, UnionNumber& r) const {
    r = UnionNumber::Zero;
    if constexpr (IsSigned) {
        constexpr std::int64_t limit = std::numeric_limits<S>::max() / 10;        // 12, 3276, ...
        constexpr int posDigit = static_cast<int>(std::numeric_limits<S>::max() % 10);  // 7
        // The remainder of a negative number is negative, hence the minus. It is 8 at each of the
        // four widths, one more than for the maximum.
        constexpr int negDigit = -static_cast<int>(std::numeric_limits<S>::min() % 10); // 8
        const std::int64_t x = v.As<S>();
        std::int64_t result;
        if (x == 0) {
            result = digit;
        } else if (x > 0) {
            // At 8 bits 12 accepts 7 and becomes 127, but refuses 8. A number above 12 refuses
            // each digit, even 0.
            if (x > limit || (x == limit && digit > posDigit)) return false;
            result = x * 10 + digit;
        } else {
            if (x < -limit || (x == -limit && digit > negDigit)) return false;
            // A negative number grows away from zero, so the digit is subtracted: -12 with 8 gives
            // -128, the minimum.
            result = x * 10 - digit;
        }
        // The 8- and 16-bit providers keep the new value as a 32-bit integer.
        if constexpr (Bits < 32) r = UnionNumber::From(static_cast<std::int32_t>(result));
        else r = UnionNumber::From(static_cast<S>(result));
        return true;
    } else {
        constexpr std::uint64_t limit = std::numeric_limits<U>::max() / 10;
        // 5 at each of the four widths: at 8 bits the limit is 25, so 25 accepts 5 to make 255 and
        // refuses 6.
        constexpr int maxDigit = static_cast<int>(std::numeric_limits<U>::max() % 10);
        const std::uint64_t x = v.As<U>();
        if (x > limit || (x == limit && digit > maxDigit)) return false;
        r = UnionNumber::From(static_cast<U>(x * 10 + static_cast<std::uint64_t>(digit)));
        return true;
    }
}

// The binary, hexadecimal and octal texts are formatted from the unsigned type, so a signed and an
// unsigned provider of the same width give the same digits for the same bits.
RADIX_PROVIDER_MEMBER(std::u16string)::ToBinString(UnionNumber v) const { return v.ToFormattedBinString<U>(); }
RADIX_PROVIDER_MEMBER(std::u16string)::ToHexString(UnionNumber v) const { return v.ToFormattedHexString<U>(); }
RADIX_PROVIDER_MEMBER(std::u16string)::ToOctString(UnionNumber v) const { return v.ToFormattedOctString<U>(); }

RADIX_PROVIDER_MEMBER(std::u16string)::ToDecString(UnionNumber v) const {
    if constexpr (IsSigned) return v.ToFormattedDecString<S>(true);
    else return v.ToFormattedDecString<U>(false);
}

RADIX_PROVIDER_MEMBER(std::u16string)::ToString(UnionNumber v, int radix) const {
    // Only decimal depends on the signedness: the bits FF are -1 for Int8 and 255 for UInt8. In
    // the other radices the unsigned type is used, and a radix that is not 2, 8 or 10 is taken as
    // 16.
    if (radix == 10) return IsSigned ? ToIntString(v) : ToUIntString(v);
    return v.ToString<U>(radix == 2 || radix == 8 ? radix : 16);
}

RADIX_PROVIDER_MEMBER(std::u16string)::ToIntString(UnionNumber v) const { return v.ToString<S>(10); }
RADIX_PROVIDER_MEMBER(std::u16string)::ToUIntString(UnionNumber v) const { return v.ToString<U>(10); }

RADIX_PROVIDER_MEMBER(int)::TryParse(std::u16string_view text, int radix, UnionNumber& r) const {
    // Four bits make a hexadecimal digit, so the widths allow 2, 4, 8 and 16 of them.
    constexpr int hexCount = Bits / 4;
    if constexpr (IsSigned) {
        return UnionNumber::TryParse<S>(text, radix, r, static_cast<S>(-1), hexCount);
    } else {
        return UnionNumber::TryParse2(text, radix, r, static_cast<std::uint64_t>(Mask()), hexCount);
    }
}

#undef RADIX_PROVIDER_MEMBER

// The members are defined in this source, so they must be instantiated here for other sources to
// link. The list has to match the extern template declarations in the header.
template class CalcProviderCore<std::int8_t, true>;
template class CalcProviderCore<std::int16_t, true>;
template class CalcProviderCore<std::int32_t, true>;
template class CalcProviderCore<std::int64_t, true>;
template class CalcProviderCore<std::int8_t, false>;
template class CalcProviderCore<std::int16_t, false>;
template class CalcProviderCore<std::int32_t, false>;
template class CalcProviderCore<std::int64_t, false>;

// Returns a reference to a static instance, which the caller must not delete. The cast to the base
// class gives both arms of each conditional a common type, as the provider classes are not related
// to each other by conversion.
const ICalcProvider& ProviderFor(int numSize, bool isSigned) {
    switch (numSize) {
    case 1: return isSigned ? static_cast<const ICalcProvider&>(CalcProviderInt8::Instance()) : CalcProviderUInt8::Instance();
    case 2: return isSigned ? static_cast<const ICalcProvider&>(CalcProviderInt16::Instance()) : CalcProviderUInt16::Instance();
    case 4: return isSigned ? static_cast<const ICalcProvider&>(CalcProviderInt32::Instance()) : CalcProviderUInt32::Instance();
    default: return isSigned ? static_cast<const ICalcProvider&>(CalcProviderInt64::Instance()) : CalcProviderUInt64::Instance();
    }
}

} // namespace Tarnix::CalcHelper::CalcNumProvider
