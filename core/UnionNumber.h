#pragma once
// UnionNumber: the 8-byte value behind every number, read through little-endian overlapping views.
//
// A value of width W occupies the low W bytes; the bytes above W carry no meaning for W, and every
// width-based operation reads the value through the view of its width. Comparisons, the hash and the
// floating views see all 8 bytes.
#include <bit>
#include <compare>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tarnix::CalcHelper {

static_assert(std::endian::native == std::endian::little, "the views assume a little-endian machine");

struct NumParCon;

struct UnionNumber {
    std::int64_t _buffer = 0;

    constexpr UnionNumber() = default;
    constexpr explicit UnionNumber(std::int64_t v) : _buffer(v) {}
    constexpr explicit UnionNumber(std::uint64_t v) : _buffer(static_cast<std::int64_t>(v)) {}

    // The values 0 to 6, upper bytes zero.
    static const UnionNumber Zero, One, Two, Three, Four, Five, Six;

    // Explicit conversion from a primitive: its own bit pattern in its natural width, all bytes above
    // zero. A negative 16-bit value is therefore not sign-extended (-1 gives 000000000000FFFF).
    template <typename P>
    static constexpr UnionNumber From(P v) {
        static_assert(std::is_arithmetic_v<P> && !std::is_same_v<P, bool>);
        if constexpr (std::is_same_v<P, float>) {
            return UnionNumber(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v)));
        } else if constexpr (std::is_same_v<P, double>) {
            return UnionNumber(std::bit_cast<std::uint64_t>(v));
        } else {
            return UnionNumber(static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<P>>(v)));
        }
    }

    // Reads the view of type V (one of the ten primitive views) from byte 0.
    template <typename V>
    V As() const {
        static_assert(std::is_arithmetic_v<V> && sizeof(V) <= 8 && !std::is_same_v<V, bool>);
        V v;
        std::memcpy(&v, &_buffer, sizeof(V));
        return v;
    }

    std::int8_t Int8() const { return As<std::int8_t>(); }
    std::uint8_t UInt8() const { return As<std::uint8_t>(); }
    std::int16_t Int16() const { return As<std::int16_t>(); }
    std::uint16_t UInt16() const { return As<std::uint16_t>(); }
    std::int32_t Int32() const { return As<std::int32_t>(); }
    std::uint32_t UInt32() const { return As<std::uint32_t>(); }
    std::int64_t Int64() const { return _buffer; }
    std::uint64_t UInt64() const { return static_cast<std::uint64_t>(_buffer); }
    float Single() const { return As<float>(); }
    double Double() const { return As<double>(); }

    // The value as a number type of `size` bytes (1, 2, 4; any other size is 8) reads it, in all 64
    // bits: sign-extended from the width when signed, zero-extended when not. The bits above the
    // width, which the providers do not keep alike, no longer count.
    UnionNumber ReadAtWidth(int size, bool isSigned) const {
        switch (size) {
        case 1: return isSigned ? UnionNumber(std::int64_t{Int8()}) : UnionNumber(std::uint64_t{UInt8()});
        case 2: return isSigned ? UnionNumber(std::int64_t{Int16()}) : UnionNumber(std::uint64_t{UInt16()});
        case 4: return isSigned ? UnionNumber(std::int64_t{Int32()}) : UnionNumber(std::uint64_t{UInt32()});
        default: return *this;
        }
    }

    // A new value with bit (n & 63) inverted; the receiver is unchanged.
    constexpr UnionNumber ToggleBit(int n) const {
        return UnionNumber(static_cast<std::uint64_t>(_buffer) ^ (std::uint64_t{1} << (n & 63)));
    }

    // Equality and ordering compare all 8 bytes as one signed 64-bit integer; an int is
    // sign-extended first.
    constexpr bool Equals(UnionNumber o) const { return _buffer == o._buffer; }
    constexpr bool Equals(int o) const { return _buffer == static_cast<std::int64_t>(o); }
    constexpr int CompareTo(UnionNumber o) const { return _buffer < o._buffer ? -1 : (_buffer > o._buffer ? 1 : 0); }
    constexpr int CompareTo(int o) const { return CompareTo(UnionNumber(static_cast<std::int64_t>(o))); }
    std::size_t GetHashCode() const { return std::hash<std::int64_t>{}(_buffer); }

    friend constexpr bool operator==(UnionNumber a, UnionNumber b) { return a._buffer == b._buffer; }
    friend constexpr auto operator<=>(UnionNumber a, UnionNumber b) { return a._buffer <=> b._buffer; }
    friend constexpr bool operator==(UnionNumber a, int b) { return a._buffer == static_cast<std::int64_t>(b); }
    friend constexpr auto operator<=>(UnionNumber a, int b) { return a._buffer <=> static_cast<std::int64_t>(b); }

    // The whole pattern in upper-case hexadecimal, no leading zeros, no grouping ("X").
    std::u16string ToString() const;

    // ---- Formatting cores (all take the value as an unsigned 64-bit integer) ----

    static const std::uint8_t s_multiplyDeBruijnBitPosition[32];

    // Leading zero bits of x, 32 for 0.
    static int LeadingZeroCount(std::uint32_t x);
    // Significant bits of v, 1 for 0.
    static int BinCount(std::uint64_t v);
    // Length of the grouped hexadecimal text of v.
    static int FormattedHexCount(std::uint64_t v);
    // Grouped upper-case hexadecimal: groups of four digits from the right, one space between.
    static std::u16string ToFormattedHexStringCore(std::uint64_t v);
    // Grouped binary, padded on the left to whole groups of four.
    static std::u16string ToFormattedBinStringCore(std::uint64_t v);
    // Grouped octal of exactly `count` digits (1 to 22), groups of three from the right.
    static std::u16string ToFormattedOctStringCore(std::uint64_t v, int count);
    // Number of octal digits of v, 1 for 0.
    static int OctDigitCount(std::uint64_t v);

    // Grouped decimal ("N0") in the current culture.
    static std::u16string ToGroupedDecimal(std::int64_t v);
    static std::u16string ToGroupedDecimal(std::uint64_t v);
    // Plain decimal: digits with a leading '-' for negative values, no grouping.
    static std::u16string ToPlainDecimal(std::int64_t v);
    static std::u16string ToPlainDecimal(std::uint64_t v);
    // The bit pattern v in radix 2, 8 or 16 (upper case), no leading zeros, "0" for zero.
    static std::u16string ToPlainRadix(std::uint64_t v, int radix);
    // Shortest text that reads back to the same value; "∞", "-∞" and "NaN" for the specials.
    static std::u16string ToFloatText(float v);
    static std::u16string ToFloatText(double v);

    // ---- Formatting through a view (V is one of the integer views; ToString also float/double) ----

    template <typename V>
    std::u16string ToFormattedHexString() const {
        return ToFormattedHexStringCore(ZeroExtended<V>());
    }
    template <typename V>
    std::u16string ToFormattedBinString() const {
        return ToFormattedBinStringCore(ZeroExtended<V>());
    }
    template <typename V>
    std::u16string ToFormattedOctString() const {
        const std::uint64_t u = ZeroExtended<V>();
        return ToFormattedOctStringCore(u, OctDigitCount(u));
    }
    // The view widened to signed 64 bits (isSigned) or unsigned 64 bits, grouped ("N0").
    template <typename V>
    std::u16string ToFormattedDecString(bool isSigned) const {
        const V v = As<V>();
        if (isSigned) return ToGroupedDecimal(static_cast<std::int64_t>(v));
        return ToGroupedDecimal(static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<V>>(v)));
    }
    // Plain text in a radix: 2 or 8 the view's bit pattern, 10 the view's default text, else "X".
    template <typename V>
    std::u16string ToString(int radix) const {
        if (radix == 10) {
            if constexpr (std::is_floating_point_v<V>) {
                return ToFloatText(As<V>());
            } else if constexpr (std::is_signed_v<V>) {
                return ToPlainDecimal(static_cast<std::int64_t>(As<V>()));
            } else {
                return ToPlainDecimal(static_cast<std::uint64_t>(As<V>()));
            }
        }
        return ToPlainRadix(ZeroExtended<V>(), radix == 2 || radix == 8 ? radix : 16);
    }

    // ---- Parsing ----

    // The signed driver: T is the signed integer type of the width, minusOne its -1, hexCount the
    // width's hexadecimal digit count (2, 4, 8, 16). Returns a positive number on success (radix 10:
    // the digit count; others: the final state), -1 on failure. `result` always receives the
    // accumulated value.
    template <typename T>
    static int TryParse(std::u16string_view text, int radix, UnionNumber& result, T minusOne, int hexCount);
    // The unsigned driver: mask is the width's all-ones value.
    static int TryParse2(std::u16string_view text, int radix, UnionNumber& result, std::uint64_t mask,
                         int hexCount);

    // The five machines; each runs to the end of the text or to the error state.
    static void GetHexNum(NumParCon& c);
    static void GetBinNum(NumParCon& c);
    static void GetOctNum(NumParCon& c);
    static void GetIntNum(NumParCon& c);
    static void GetUIntNum(NumParCon& c);

private:
    template <typename V>
    std::uint64_t ZeroExtended() const {
        if constexpr (std::is_same_v<V, float>) {
            return As<std::uint32_t>();
        } else if constexpr (std::is_same_v<V, double>) {
            return As<std::uint64_t>();
        } else {
            return static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<V>>(As<V>()));
        }
    }
    // Steps shared by both drivers; `isSigned` picks the decimal machine.
    static int RunMachine(NumParCon& c, int radix, bool isSigned);
};

inline constexpr UnionNumber UnionNumber::Zero{std::int64_t{0}};
inline constexpr UnionNumber UnionNumber::One{std::int64_t{1}};
inline constexpr UnionNumber UnionNumber::Two{std::int64_t{2}};
inline constexpr UnionNumber UnionNumber::Three{std::int64_t{3}};
inline constexpr UnionNumber UnionNumber::Four{std::int64_t{4}};
inline constexpr UnionNumber UnionNumber::Five{std::int64_t{5}};
inline constexpr UnionNumber UnionNumber::Six{std::int64_t{6}};

static_assert(sizeof(UnionNumber) == 8);

} // namespace Tarnix::CalcHelper

template <>
struct std::hash<Tarnix::CalcHelper::UnionNumber> {
    std::size_t operator()(Tarnix::CalcHelper::UnionNumber v) const noexcept { return v.GetHashCode(); }
};

#include "core/NumParCon.h"
