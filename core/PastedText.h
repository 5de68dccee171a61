#pragma once
// Number text that arrives from outside the program (the clipboard): what a box reads from it
// besides the loose syntax of the radix machines, which stays as it is.
//   - White space and line ends around the number are not part of it: a terminal copy ends in a
//     line end, a spreadsheet cell in a tab.
//   - Decimal text may carry the grouping and minus sign of the current culture, exactly as a box
//     shows them, so that whatever a box shows pastes back.
#include "core/ICalcProvider.h"
#include "core/NumberCulture.h"
#include "core/UnionNumber.h"

#include <string>
#include <string_view>

namespace Tarnix::CalcHelper {

// Whether c is Unicode white space (the White_Space property: tab to carriage return, space,
// next line, no-break spaces, the typographic spaces, line and paragraph separators).
bool IsWhiteSpace(char16_t c);

// The text without leading and trailing white space.
std::u16string_view TrimWhiteSpace(std::u16string_view text);

// Decimal text written the way `culture` writes it — an optional minus sign of the culture, then
// digits with the culture's separator exactly where the culture puts one — rewritten as the radix
// machines read it ("-" and the bare digits). False for any other text, in particular for a
// separator out of place: in a culture that groups with "." the text "1.5" is not fifteen.
bool UngroupCultureDecimal(std::u16string_view text, const NumberCulture& culture, std::u16string& out);

// Parses pasted text in `radix` with the provider: the trimmed text as the machines read it, or,
// in decimal, in the current culture's own form. The result is that of ICalcProvider::TryParse.
int ParsePastedText(const ICalcProvider& provider, std::u16string_view text, int radix, UnionNumber& result);

} // namespace Tarnix::CalcHelper

namespace Tarnix::CalcHelper {

// Why ParsePastedText refused `text` in `radix` for a type of `bits` bits: the first character that
// is no part of a number in the radix, counted from 1 in the text without the white space around it
// ("pasted text "12G" is not hexadecimal at position 3"), or, when every character is, why the
// number is not taken (out of range, too many digits, no digits).
std::u16string PasteFailureReason(std::u16string_view text, int radix, int bits, bool isSigned);

} // namespace Tarnix::CalcHelper
