#pragma once
// ExpHelper2: the expression engine's entry point.
#include "expression/ExpNumber.h"

#include <string_view>

namespace Tarnix::CalcHelper {

class ExpHelper2 {
public:
    // Evaluates an expression text in the expression number type (NumberService<ExpNumber>).
    // Returns the value, a number carrying a message ("undefined", "conversion fault"), or
    // ExpNumber::Empty when the text is not an expression. The returned number stays valid until the
    // next call; a caller that keeps it copies it. Not reentrant: one evaluation at a time.
    static const ExpNumber& Calc(std::u16string_view text);

    // The engine's internals (ParseContent, the 52 state handlers, AddOperatorToStack,
    // ProcessRightBracket, CalcCore, TryAddNumberToQueue, TryPastDec) live in ExpHelper2.cpp.
};

} // namespace Tarnix::CalcHelper
