#pragma once
// The culture of the grouped decimal text: group separator, group size and minus sign.
// English-like by default; the application sets it from the user's locale at start.
#include <string>

namespace Tarnix::CalcHelper {

struct NumberCulture {
    std::u16string GroupSeparator = u",";
    int GroupSize = 3; // 0 means no grouping
    std::u16string MinusSign = u"-";
};

// The culture in force. Single-threaded, like the rest of the core.
const NumberCulture& CurrentCulture();
void SetCurrentCulture(NumberCulture culture);

} // namespace Tarnix::CalcHelper
