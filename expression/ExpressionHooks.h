#pragma once
// The two look-ups of the scanner into higher layers, installed at start-up by whoever owns the
// number boxes and the variables. With no hook installed, "nb1".."nb4" and "$name" make the text
// invalid.
#include "core/UnionNumber.h"

#include <cstddef>
#include <string_view>

namespace Tarnix::CalcHelper {

// Box `index` (0..3): false when there is no such box or it shows a message; else its 8-byte value,
// which the engine takes unchanged (read as a floating pattern in the floating modes).
using NumberBoxHook = bool (*)(int index, UnionNumber& value);

// `rest` is the text right after "$". Returns the length of the name of the first variable, in list
// order, whose name is a prefix of `rest` (exact, case-sensitive), and sets its value; 0 when none.
// A name is never empty (the variables editor refuses empty names), so 0 always means "no match".
// A length beyond `rest` is treated as no match. The hook must not evaluate expressions itself: the
// engine is not reentrant.
using VariableHook = std::size_t (*)(std::u16string_view rest, UnionNumber& value);

void SetNumberBoxHook(NumberBoxHook hook);
void SetVariableHook(VariableHook hook);
NumberBoxHook GetNumberBoxHook();
VariableHook GetVariableHook();

} // namespace Tarnix::CalcHelper
