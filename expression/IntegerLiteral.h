#pragma once
// Integer-mode literals of the scanner: the width provider's TryParse, with a short cut for the
// plain literals that make up most expressions ("123", "-45", "FF", "0x1F", "@17", "#101"). The short cut gives
// exactly what the provider gives (the same success and the same 8 bytes); anything else goes to
// the provider.
#include "core/UnionNumber.h"

#include <string_view>

namespace Tarnix::CalcHelper::IntegerLiteral {

// Parses `text` in radix 2, 8, 10 or 16 with the width provider of the expression number type.
// Returns a positive number on success, less than 1 on failure, as ICalcProvider::TryParse does.
int Parse(std::u16string_view text, int radix, UnionNumber& value);

} // namespace Tarnix::CalcHelper::IntegerLiteral
