/*
 * Builds the texts that explain the operator keys and tracks which operators have been used from
 * the keyboard. TargetOf and OperandOf turn the selected box into the pair an operator works on,
 * and Effect and Done put that pair into words. Pointed and the status line go through setters
 * that notify only on a real change, so repeated calls stay silent.
 */
#include "viewmodels/OperatorHints.h"

namespace Tarnix::Viewer {

namespace {
const PropertyChangedArgs s_pointedArgs("Pointed");
const PropertyChangedArgs s_statusArgs("Status");

bool IsOperator(int op) {
    return op >= 0 && op < OperatorHints::OperatorCount;
}
bool IsBox(int index) {
    return index >= 0 && index < NumberBox::Count;
}
// Indexes count from 0 and names from 1: index 2 gives "nb3".
QString BoxName(int index) {
    return QStringLiteral("nb%1").arg(index + 1);
}
} // namespace

OperatorHints& OperatorHints::Instance() {
    static OperatorHints* s_instance = new OperatorHints(); // lives as long as the process
    return *s_instance;
}

void OperatorHints::SetPointed(int op) {
    const int value = IsOperator(op) ? op : -1;
    if (value == _pointed) return;
    _pointed = value;
    RaisePropertyChanged(s_pointedArgs);
}

void OperatorHints::Leave(int op) {
    if (op == _pointed) SetPointed(-1);
}

void OperatorHints::ClearStatus() {
    SetStatus(QString());
}

void OperatorHints::SetStatus(const QString& s) {
    if (s == _status) return;
    _status = s;
    RaisePropertyChanged(s_statusArgs);
}

// The last box has no successor, so it becomes the operand and the box before it the target.
// Selecting 1 gives target 1 and operand 2; selecting 2 or 3 gives target 2 and operand 3.
int OperatorHints::TargetOf(int selected) {
    if (!IsBox(selected)) return -1;
    return selected == NumberBox::Count - 1 ? NumberBox::Count - 2 : selected;
}

int OperatorHints::OperandOf(int selected) {
    if (!IsBox(selected)) return -1;
    return selected == NumberBox::Count - 1 ? selected : selected + 1;
}

QString OperatorHints::Symbol(int op) {
    // In the order of NumberBox::BoxOperator, as the keypad labels them.
    static const char* const symbols[OperatorCount] = {"+",   "−",   "×",   "÷",   "mod", "and", "or",
                                                       "xor", "shl", "shr", "sar", "rol", "ror"};
    // The table holds characters outside ASCII, such as the minus and division signs, hence the
    // UTF-8 conversion.
    return IsOperator(op) ? QString::fromUtf8(symbols[op]) : QString();
}

QString OperatorHints::Effect(int op, int selected) {
    if (!IsOperator(op) || !IsBox(selected)) return QString();
    const QString target = BoxName(TargetOf(selected));
    return QStringLiteral("%1 = %1 %2 %3").arg(target, Symbol(op), BoxName(OperandOf(selected)));
}

QString OperatorHints::Done(int op, int selected) {
    if (!IsOperator(op) || !IsBox(selected)) return QString();
    const QString target = BoxName(TargetOf(selected));
    return QStringLiteral("%1 %2 %3 → %1").arg(target, Symbol(op), BoxName(OperandOf(selected)));
}

void OperatorHints::UsedByKey(NumberBox::BoxOperator op) {
    const int index = static_cast<int>(op);
    // The selection is tested before the operator is marked, so a key pressed with no box selected
    // does not use up its first-time message.
    if (!IsOperator(index) || NumberBox::Selected() == nullptr || _keyUsed[index]) return;
    _keyUsed[index] = true;
    SetStatus(Done(index, NumberBox::SelectedIndex()));
}

bool OperatorHints::KeyUsed(int op) const {
    return IsOperator(op) && _keyUsed[op];
}

void OperatorHints::Reset() {
    _keyUsed.fill(false);
    SetStatus(QString());
    SetPointed(-1);
}

} // namespace Tarnix::Viewer
