// The installed look-ups; none at start.
#include "expression/ExpressionHooks.h"

namespace Tarnix::CalcHelper {

namespace {
// Plain pointers with no locking; the scanner fetches them anew at each box or variable token, so
// never set them while another thread evaluates.
NumberBoxHook s_numberBoxHook = nullptr;
VariableHook s_variableHook = nullptr;
} // namespace

// Passing nullptr uninstalls the hook.
void SetNumberBoxHook(NumberBoxHook hook) { s_numberBoxHook = hook; }
void SetVariableHook(VariableHook hook) { s_variableHook = hook; }
NumberBoxHook GetNumberBoxHook() { return s_numberBoxHook; }
VariableHook GetVariableHook() { return s_variableHook; }

} // namespace Tarnix::CalcHelper
