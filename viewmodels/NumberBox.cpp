/*
 * Owns the four number boxes, the selection among them and the operators that combine two of them.
 * Operate picks target and operand, works out the flags, applies the operator in place, stores or
 * clears the flags and last emits Operated for listeners such as the history. Carry and overflow
 * flags belong to one box at a time and are kept in file-level state with a snapshot of all boxes
 * and the number type. When a number's text changes later, the snapshot is compared, and a real
 * difference clears the flags.
 */
#include "viewmodels/NumberBox.h"

#include "viewmodels/BitPad1.h"
#include "viewmodels/BoxUndo.h"
#include "viewmodels/GlobalShortCutKeyViewer.h"

namespace Tarnix {

using CalcHelper::CalcNumber;

namespace {
// What the flags describe: the box they belong to (-1 for none), and the boxes and the number type
// right after the operation.
struct FlagState {
    std::array<std::int64_t, NumberBox::Count> values{};
    std::array<bool, NumberBox::Count> messages{};
    int numSize = 8;
    bool isSigned = true;
    bool operator==(const FlagState&) const = default;
};
int s_flagsIndex = -1;
CalcHelper::CarryFlags s_flags{};
FlagState s_flagState{};
// True while Operate changes the target, so that its own change signals do not clear flags.
bool s_operating = false;

FlagState CurrentState() {
    FlagState s;
    for (int i = 0; i < NumberBox::Count; ++i) {
        const CalcNumber& n = *NumberBox::Box(i).Number();
        s.values[static_cast<std::size_t>(i)] = n.ValueBuffer().Int64();
        s.messages[static_cast<std::size_t>(i)] = n.HasMessage();
    }
    s.numSize = CalcNumber::NumSize();
    s.isSigned = CalcNumber::Signed();
    return s;
}
} // namespace

NumberBox::NumberBox(int listIndex) : _listIndex(listIndex), _number(this) {
    // Every change of a value, a message or the width raises the number's text.
    connect(&_number, &CalcNumber::NumberStringChanged, this, &NumberBox::NumberChangedAfterFlags);
}

// A negative index means no box has flags. The shared state is complete before either signal goes
// out, because HasFlags and the getters read it. A box that keeps the same flags is not signalled,
// yet the snapshot is still renewed.
void NumberBox::SetFlags(int index, const CalcHelper::CarryFlags& flags) {
    const int old = s_flagsIndex;
    const CalcHelper::CarryFlags oldFlags = s_flags;
    s_flagsIndex = index;
    s_flags = index >= 0 ? flags : CalcHelper::CarryFlags{};
    if (index >= 0) s_flagState = CurrentState();
    if (old >= 0 && (old != index || !(oldFlags == s_flags))) emit Box(old).FlagsChanged();
    if (index >= 0 && index != old) emit Box(index).FlagsChanged();
}

bool NumberBox::HasFlags() const { return s_flagsIndex == _listIndex; }
bool NumberBox::Carry() const { return HasFlags() && s_flags.Carry; }
bool NumberBox::Overflow() const { return HasFlags() && s_flags.Overflow; }
int NumberBox::ShiftedOut() const { return HasFlags() ? s_flags.ShiftedOut : -1; }

void NumberBox::ClearFlags() { SetFlags(-1, {}); }

// A text change alone is not enough: if values, messages, width and sign all match the snapshot,
// the flags stay. A change in any box counts, not only in the one that holds the flags.
void NumberBox::NumberChangedAfterFlags() {
    if (s_operating || s_flagsIndex < 0) return;
    if (!(CurrentState() == s_flagState)) ClearFlags();
}

const std::array<NumberBox*, NumberBox::Count>& NumberBox::NumberBoxes() {
    static const std::array<NumberBox*, Count> boxes{new NumberBox(0), new NumberBox(1), new NumberBox(2),
                                                     new NumberBox(3)};
    return boxes;
}

NumberBox& NumberBox::Box(int index) {
    Q_ASSERT(index >= 0 && index < Count);
    // Where Q_ASSERT is compiled out, the mask still keeps the index among the four boxes: 4
    // becomes 0.
    return *NumberBoxes()[static_cast<std::size_t>(index & 3)];
}

NumberBox* NumberBox::Selected() {
    if (s_selectedIndex < 0 || s_selectedIndex >= Count) return nullptr;
    return &Box(s_selectedIndex);
}

// The partner is the next box, except that the last one pairs with the box before it: 0-1, 1-2,
// 2-3, 3-2.
NumberBox& NumberBox::Partner() const { return Box(_listIndex == Count - 1 ? Count - 2 : _listIndex + 1); }

void NumberBox::Select(int index) {
    // Set first, since Selected and UpdateFromSelectedBox below read it. An index out of range
    // clears the selection, and the bit pad and key groups then keep their last state.
    s_selectedIndex = index >= 0 && index < Count ? index : -1;
    // Digits typed after a move of the selection are a new step, even in the same box.
    Viewer::BoxUndo::Instance().EndTyping();
    NumberBox* box = Selected();
    if (box == nullptr) return;
    BitPad1::SetNum(box->Number());
    Viewer::GlobalShortCutKeyViewer::Instance().UpdateFromSelectedBox();
}

namespace {
// Why an operator left its message in the target: the operands by their boxes' names, or the count.
QString MessageReason(NumberBox::BoxOperator op, const CalcNumber& target, const CalcNumber& operand) {
    using Op = NumberBox::BoxOperator;
    // The two arg calls fill %1 and %2, the lowest numbers left; %3 stays for the operator sign
    // added in the switch.
    const QString names = QStringLiteral("nb%1 %3 nb%2")
                              .arg(target.Box() ? target.Box()->ListIndex() + 1 : 0)
                              .arg(operand.Box() ? operand.Box()->ListIndex() + 1 : 0);
    // MaxShift is the highest valid count, so 31 gives "32 bits (0 to 31)".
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

// The operators change a itself, which is why their return values are dropped: the result or the
// message is read from a afterwards. b is only read.
void NumberBox::Apply(BoxOperator op, CalcNumber& a, const CalcNumber& b) {
    switch (op) {
    case BoxOperator::Add: a + b; break;
    case BoxOperator::Sub: a - b; break;
    case BoxOperator::Mul: a * b; break;
    case BoxOperator::Div: a / b; break;
    case BoxOperator::Mod: a % b; break;
    case BoxOperator::And: a & b; break;
    case BoxOperator::Or: a | b; break;
    case BoxOperator::Xor: a ^ b; break;
    case BoxOperator::Shl: a.Shl(b); break;
    case BoxOperator::Shr: a.Shr(b); break;
    case BoxOperator::Sar: a.Sar(b); break;
    case BoxOperator::Rol: a.Rol(b); break;
    case BoxOperator::Ror: a.Ror(b); break;
    }
}

void NumberBox::Operate(BoxOperator op) {
    NumberBox* selected = Selected();
    if (selected == nullptr) return;
    // With the last box selected the roles swap: nb4 selected still computes nb3 op nb4 into nb3,
    // so the last box is never a target.
    const bool last = selected->ListIndex() == Count - 1;
    NumberBox& targetBox = last ? Box(Count - 2) : *selected;
    NumberBox& operandBox = last ? *selected : selected->Partner();
    CalcNumber& target = *targetBox.Number();
    CalcNumber& operand = *operandBox.Number();
    if (target.HasMessage() || operand.HasMessage()) return;
    // Lives until the function returns, so it spans the whole operation; an operation refused
    // above never creates it.
    const Viewer::BoxUndo::Change change;
    // Indexed by the BoxOperator value, so the order must follow that enum. A new operator also
    // needs a case in Apply and a symbol in HistoryViewer::OperationText.
    static constexpr CalcHelper::FlagOperator flagOperators[] = {
        CalcHelper::FlagOperator::Add, CalcHelper::FlagOperator::Sub, CalcHelper::FlagOperator::Mul,
        CalcHelper::FlagOperator::Div, CalcHelper::FlagOperator::Mod, CalcHelper::FlagOperator::And,
        CalcHelper::FlagOperator::Or,  CalcHelper::FlagOperator::Xor, CalcHelper::FlagOperator::Shl,
        CalcHelper::FlagOperator::Shr, CalcHelper::FlagOperator::Sar, CalcHelper::FlagOperator::Rol,
        CalcHelper::FlagOperator::Ror};
    static_assert(static_cast<int>(BoxOperator::Ror) == static_cast<int>(CalcHelper::FlagOperator::Ror));
    // Must come before Apply, which overwrites the left operand; the same holds for the left value
    // saved below.
    const CalcHelper::CarryFlags flags =
        CalcHelper::FlagsOf(flagOperators[static_cast<int>(op)], target.ValueBuffer(), operand.ValueBuffer(),
                            CalcNumber::NumSize(), CalcNumber::Signed());
    s_operating = true;
    const qint64 left = target.RawValue();
    Apply(op, target, operand);
    if (target.HasMessage()) target.SetMessageReason(MessageReason(op, target, operand));
    target.RiseAllInfoChange();
    // Lowered before SetFlags, whose snapshot then holds the finished result; later changes are
    // compared with that.
    s_operating = false;
    // An operation that left "undefined" has no result to describe.
    if (flags.Valid && !target.HasMessage()) SetFlags(target.Box()->ListIndex(), flags);
    else ClearFlags();
    // Emitted last, so a listener finds the result, message and flags settled. The operand is
    // unchanged by Apply and can be read here.
    emit targetBox.Operated(op, operandBox.ListIndex(), left, operand.RawValue());
}

void NumberBox::Tapped() {
    _number.Reset(true);
    // Tapping the box already selected skips Select and with it the EndTyping call.
    if (!IsSelected()) Select(_listIndex);
}

void NumberBox::RadixClicked() { _number.Reset(true); }

void NumberBox::RadixChecked(int radix) {
    // Any other radix changes neither the number nor the shared key groups, which keeps the two in
    // step.
    if (radix != 2 && radix != 8 && radix != 10 && radix != 16) return;
    _number.SetFromBase(radix);
    Viewer::GlobalShortCutKeyViewer::Instance().SetRadixGroups(radix);
}

} // namespace Tarnix
