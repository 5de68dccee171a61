#pragma once
// Where a number shown over several lines may break: only between its digit groups, never inside
// one. A grouped text breaks after one of its separators (a character between two digits, such as
// the space of hexadecimal or the culture's thousands separator); a plain digit text breaks where
// groups of a given size, counted from the right, would meet.
#include <string_view>
#include <vector>

namespace Tarnix::CalcHelper {

// The lengths, in characters, of the lines of `text` in lines of at most `capacity` visible
// characters (a line's trailing spaces are not visible). Every line but the first and the last has
// the same length, so that a layout with one width and a shorter first line reproduces them. The
// fewest lines are chosen, then the longest last line. `plainGroup` (0: none) is the group size of
// a text without separators. Empty when no such breaking exists (a group wider than a line).
std::vector<int> NumberLineLengths(std::u16string_view text, int capacity, int plainGroup);

// The characters of text[begin, end) without its trailing spaces.
int VisibleLength(std::u16string_view text, int begin, int end);

} // namespace Tarnix::CalcHelper
