#pragma once
// Integer-mode literals of the scanner: the width provider's TryParse, with a short cut for the
// plain literals that make up most expressions ("123", "-45", "FF", "0x1F", "@17", "#101"). The short cut gives
// exactly what the provider gives (the same success and the same 8 bytes); anything else goes to
// the provider.
#include "core/UnionNumber.h"
#include "expression/ExpNumber.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Tarnix::CalcHelper::IntegerLiteral {

// Parses `text` in radix 2, 8, 10 or 16 with the width provider of the expression number type.
// Returns a positive number on success, less than 1 on failure, as ICalcProvider::TryParse does.
int Parse(std::u16string_view text, int radix, UnionNumber& value);

// The reach of the short cut for the expression number type, for a reader that values a literal of
// digits only (no separators, no sign) while it scans it:
// * decimal: up to kDecimalDigits digits have the value they read as; the literal is refused when
//   that value exceeds decimalMax, and anything longer goes to Parse;
// * hexadecimal, without prefix and not beginning with "0", or after "0x": 1 to hexDigits digits
//   have the value they read as; anything longer goes to Parse;
// * binary after "#" and octal after "@": 1 to binaryDigits or octalDigits digits have the value
//   they read as (the high bits of an octal value beyond the width fall away); anything longer goes
//   to Parse.
struct Limits {
    static constexpr std::size_t kDecimalDigits = 18;
    std::uint64_t decimalMax;
    std::size_t hexDigits;
    std::size_t binaryDigits;
    std::size_t octalDigits;

    // The limits of a width of 1, 2, 4 or 8 bytes.
    static constexpr Limits Of(int size, bool isSigned) {
        const int bits = size * 8;
        const std::uint64_t max = isSigned ? (std::uint64_t{1} << (bits - 1)) - 1
                                           : (bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1);
        const std::size_t octal = size == 1 ? 3 : size == 2 ? 6 : size == 4 ? 11 : 22;
        return {max, static_cast<std::size_t>(size) * 2, static_cast<std::size_t>(bits), octal};
    }

    // The limits of the current expression number type.
    static const Limits& Current();
};

inline constexpr Limits kLimits[2][4] = {
    {Limits::Of(1, false), Limits::Of(2, false), Limits::Of(4, false), Limits::Of(8, false)},
    {Limits::Of(1, true), Limits::Of(2, true), Limits::Of(4, true), Limits::Of(8, true)},
};

inline const Limits& Limits::Current() {
    const int size = ExpNumber::NumSize(); // any size but 1, 2 and 4 acts as 8
    return kLimits[ExpNumber::Signed() ? 1 : 0][size == 1 ? 0 : size == 2 ? 1 : size == 4 ? 2 : 3];
}

} // namespace Tarnix::CalcHelper::IntegerLiteral
