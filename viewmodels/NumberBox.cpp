#include "viewmodels/NumberBox.h"

#include "viewmodels/BitPad1.h"
#include "viewmodels/GlobalShortCutKeyViewer.h"

namespace Tarnix {

using CalcHelper::CalcNumber;

NumberBox::NumberBox(int listIndex) : _listIndex(listIndex), _number(this) {}

const std::array<NumberBox*, NumberBox::Count>& NumberBox::NumberBoxes() {
    static const std::array<NumberBox*, Count> boxes{new NumberBox(0), new NumberBox(1), new NumberBox(2),
                                                     new NumberBox(3)};
    return boxes;
}

NumberBox& NumberBox::Box(int index) {
    Q_ASSERT(index >= 0 && index < Count);
    return *NumberBoxes()[static_cast<std::size_t>(index & 3)];
}

NumberBox* NumberBox::Selected() {
    if (s_selectedIndex < 0 || s_selectedIndex >= Count) return nullptr;
    return &Box(s_selectedIndex);
}

NumberBox& NumberBox::Partner() const { return Box(_listIndex == Count - 1 ? Count - 2 : _listIndex + 1); }

void NumberBox::Select(int index) {
    s_selectedIndex = index >= 0 && index < Count ? index : -1;
    NumberBox* box = Selected();
    if (box == nullptr) return;
    BitPad1::SetNum(box->Number());
    Viewer::GlobalShortCutKeyViewer::Instance().UpdateFromSelectedBox();
}

namespace {
// Why an operator left its message in the target: the operands by their boxes' names, or the count.
QString MessageReason(NumberBox::BoxOperator op, const CalcNumber& target, const CalcNumber& operand) {
    using Op = NumberBox::BoxOperator;
    const QString names = QStringLiteral("nb%1 %3 nb%2")
                              .arg(target.Box() ? target.Box()->ListIndex() + 1 : 0)
                              .arg(operand.Box() ? operand.Box()->ListIndex() + 1 : 0);
    const int bits = CalcNumber::CProvider().MaxShift() + 1;
    const QString count = QString::fromStdU16String(
        CalcNumber::Signed() ? CalcNumber::CProvider().ToIntString(operand.ValueBuffer())
                             : CalcNumber::CProvider().ToUIntString(operand.ValueBuffer()));
    switch (op) {
    case Op::Div: return QStringLiteral("division by zero in ") + names.arg(QStringLiteral("\u00F7"));
    case Op::Mod: return QStringLiteral("remainder by zero in ") + names.arg(QStringLiteral("%"));
    case Op::Rol:
    case Op::Ror:
        return QStringLiteral("rotation count %1 out of range for %2 bits (0 to %3)")
            .arg(count)
            .arg(bits)
            .arg(bits - 1);
    default:
        return QStringLiteral("shift count %1 out of range for %2 bits (0 to %3)")
            .arg(count)
            .arg(bits)
            .arg(bits - 1);
    }
}
} // namespace

void NumberBox::Operate(BoxOperator op) {
    NumberBox* selected = Selected();
    if (selected == nullptr) return;
    const bool last = selected->ListIndex() == Count - 1;
    CalcNumber& target = *(last ? Box(Count - 2) : *selected).Number();
    CalcNumber& operand = *(last ? *selected : selected->Partner()).Number();
    if (target.HasMessage() || operand.HasMessage()) return;
    // The operators of the number class write into the target and leave "undefined" there for a zero
    // divisor or a count outside the width.
    switch (op) {
    case BoxOperator::Add: target + operand; break;
    case BoxOperator::Sub: target - operand; break;
    case BoxOperator::Mul: target * operand; break;
    case BoxOperator::Div: target / operand; break;
    case BoxOperator::Mod: target % operand; break;
    case BoxOperator::And: target & operand; break;
    case BoxOperator::Or: target | operand; break;
    case BoxOperator::Xor: target ^ operand; break;
    case BoxOperator::Shl: target.Shl(operand); break;
    case BoxOperator::Shr: target.Shr(operand); break;
    case BoxOperator::Sar: target.Sar(operand); break;
    case BoxOperator::Rol: target.Rol(operand); break;
    case BoxOperator::Ror: target.Ror(operand); break;
    }
    if (target.HasMessage()) target.SetMessageReason(MessageReason(op, target, operand));
    target.RiseAllInfoChange();
}

void NumberBox::Tapped() {
    _number.Reset(true);
    if (!IsSelected()) Select(_listIndex);
}

void NumberBox::RadixClicked() { _number.Reset(true); }

void NumberBox::RadixChecked(int radix) {
    if (radix != 2 && radix != 8 && radix != 10 && radix != 16) return;
    _number.SetFromBase(radix);
    Viewer::GlobalShortCutKeyViewer::Instance().SetRadixGroups(radix);
}

} // namespace Tarnix
