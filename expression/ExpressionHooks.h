#pragma once
// The two look-ups of the scanner into higher layers, installed at start-up by whoever owns the
// number boxes and the variables. With no hook installed, "nb1".."nb4" and "$name" make the text
// invalid.
#include "core/UnionNumber.h"

#include <cstddef>
#include <string_view>

namespace Tarnix::CalcHelper {

// Box `index` (0..3): false when there is no such box or it shows a message; else its value.
using NumberBoxHook = bool (*)(int index, UnionNumber& value);

// `rest` is the text right after "$". Returns the length of the name of the first variable, in list
// order, whose name is a prefix of `rest` (exact, case-sensitive), and sets its value; 0 when none.
using VariableHook = std::size_t (*)(std::u16string_view rest, UnionNumber& value);

void SetNumberBoxHook(NumberBoxHook hook);
void SetVariableHook(VariableHook hook);
NumberBoxHook GetNumberBoxHook();
VariableHook GetVariableHook();

} // namespace Tarnix::CalcHelper
