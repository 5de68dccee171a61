#pragma once
// Decimal floating literals of the floating modes, read culture-free ('.' is the decimal point).
//
// A literal is: optional white space, an optional sign, digits with an optional decimal point (at
// least one digit before or after it), an optional exponent (e or E, an optional sign, at least one
// digit), optional white space. Nothing else: no group separators, no words such as "Infinity".
// White space is U+0009..U+000D and U+0020.
#include <cstddef>
#include <string_view>

namespace Tarnix::CalcHelper::FloatLiteral {

// Reads the longest prefix of `text` that is a literal, in one forward scan, and stores its value,
// rounded to nearest (too large gives an infinity, too small a zero, each with the literal's sign).
// Returns the prefix length, trailing white space included; 0 when no prefix is a literal (then
// `value` is unchanged). An exponent without digits is not part of the literal: "1e+" reads "1".
std::size_t ReadLongestPrefix(std::u16string_view text, float& value);
std::size_t ReadLongestPrefix(std::u16string_view text, double& value);

} // namespace Tarnix::CalcHelper::FloatLiteral
