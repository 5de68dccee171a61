#pragma once
// Integer-mode literals of the scanner: the width provider's TryParse, with a short cut for the
// plain literals that make up most expressions ("123", "-45", "FF", "0x1F", "@17", "#101"). The short cut gives
// exactly what the provider gives (the same success and the same 8 bytes); anything else goes to
// the provider.
#include "core/UnionNumber.h"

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
//   have the value they read as; anything longer goes to Parse.
struct Limits {
    static constexpr std::size_t kDecimalDigits = 18;
    std::uint64_t decimalMax;
    std::size_t hexDigits;

    // The limits of the current expression number type.
    static Limits Current();
};

} // namespace Tarnix::CalcHelper::IntegerLiteral
