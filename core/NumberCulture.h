#pragma once
// The culture of the grouped decimal text: group separator, group sizes and minus sign.
// English-like by default; the application sets it from the user's locale at start.
#include <string>

namespace Tarnix::CalcHelper {

struct NumberCulture {
    std::u16string GroupSeparator = u",";
    int GroupSize = 3; // the lowest group; 0 means no grouping
    std::u16string MinusSign = u"-";
    int HigherGroupSize = 0; // the groups above the lowest (2 in 12,34,567); 0 means GroupSize
};

// The culture in force. Single-threaded, like the rest of the core.
const NumberCulture& CurrentCulture();
void SetCurrentCulture(NumberCulture culture);

} // namespace Tarnix::CalcHelper
