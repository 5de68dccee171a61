/*
 * Gives the expression scanner two callbacks, one that reads a number box by its index from 0 and
 * one that passes a variable lookup on to VarViewer.
 */
#include "viewmodels/ScannerHooks.h"

#include "expression/ExpressionHooks.h"
#include "viewmodels/NumberBox.h"
#include "viewmodels/VarViewer.h"

namespace Tarnix::Viewer {

namespace {
bool NumberBoxValue(int index, CalcHelper::UnionNumber& value) {
    if (index < 0 || index >= Tarnix::NumberBox::Count) return false;
    const CalcHelper::CalcNumber& number = *Tarnix::NumberBox::Box(index).Number();
    // A box showing a message has no usable number; the scanner gets false and its value stays
    // untouched.
    if (number.HasMessage()) return false;
    value = number.ValueBuffer();
    return true;
}

std::size_t VariableValue(std::u16string_view rest, CalcHelper::UnionNumber& value) {
    return VarViewer::Instance().FindVariable(rest, value);
}
} // namespace

void InstallScannerHooks() {
    CalcHelper::SetNumberBoxHook(&NumberBoxValue);
    CalcHelper::SetVariableHook(&VariableValue);
}

} // namespace Tarnix::Viewer
