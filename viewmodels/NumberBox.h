#pragma once
// NumberBox: the non-visual side of the four number boxes. Each holds its place in the list
// (ListIndex) and its CalcNumber; the class holds the four boxes and the selected index, and applies
// the box operations of the page (operators between the selected box and its partner, selection,
// radix buttons). A page's number-box control attaches to NumberBox::Box(i).
#include "core/CarryFlags.h"
#include "viewmodels/CalcNumber.h"
#include "viewmodels/ViewModelBase.h"

#include <array>

namespace Tarnix {

class NumberBox : public Tarnix::Viewer::ViewModelBase {
    Q_OBJECT
    Q_PROPERTY(int ListIndex READ ListIndex CONSTANT FINAL)
    Q_PROPERTY(Tarnix::CalcHelper::CalcNumber* Number READ Number CONSTANT FINAL)
    // The flags of the last operator whose result landed in this box, until the next entry changes a
    // box or the number type: the unsigned result carried out of the width, the signed result
    // overflowed, and the last bit a shift or rotation moved out (-1 for none).
    Q_PROPERTY(bool HasFlags READ HasFlags NOTIFY FlagsChanged FINAL)
    Q_PROPERTY(bool Carry READ Carry NOTIFY FlagsChanged FINAL)
    Q_PROPERTY(bool Overflow READ Overflow NOTIFY FlagsChanged FINAL)
    Q_PROPERTY(int ShiftedOut READ ShiftedOut NOTIFY FlagsChanged FINAL)

public:
    static constexpr int Count = 4;

    // The operators between boxes: the target is the selected box and the operand the next one;
    // with the last box selected, the target is box 2 and the operand box 3.
    enum class BoxOperator { Add, Sub, Mul, Div, Mod, And, Or, Xor, Shl, Shr, Sar, Rol, Ror };
    Q_ENUM(BoxOperator)

    // The four boxes, created on first use with ListIndex 0 to 3, never destroyed.
    static NumberBox& Box(int index);
    static const std::array<NumberBox*, Count>& NumberBoxes();

    // The selected box's index; 2 (the third box) at start, -1 for none.
    static int SelectedIndex() { return s_selectedIndex; }
    static void SetSelectedIndex(int index) { s_selectedIndex = index; }
    // The selected box, or nullptr when none is selected.
    static NumberBox* Selected();

    int ListIndex() const { return _listIndex; }
    Tarnix::CalcHelper::CalcNumber* Number() { return &_number; }
    const Tarnix::CalcHelper::CalcNumber* Number() const { return &_number; }
    // The next box, or box 2 for box 3.
    NumberBox& Partner() const;
    bool IsSelected() const { return _listIndex == s_selectedIndex; }

    bool HasFlags() const;
    bool Carry() const;
    bool Overflow() const;
    int ShiftedOut() const;
    // Takes the flags off the box that shows them.
    static void ClearFlags();

    // The list's selection changed: records the index, points the bit pads at the selected box and
    // sets the shortcut-key state from it. An index outside 0 to 3 selects no box.
    static void Select(int index);
    // Applies an operator to the selected box and its partner; nothing when no box is selected or
    // either box shows a message (the operators are disabled then).
    static void Operate(BoxOperator op);
    // Writes `a op b` into `a` by the number class's operators, in the boxes' current type; leaves
    // "undefined" in `a` for a zero divisor or a count outside the width.
    static void Apply(BoxOperator op, CalcHelper::CalcNumber& a, const CalcHelper::CalcNumber& b);
    Q_INVOKABLE static void OperateSelected(Tarnix::NumberBox::BoxOperator op) { Operate(op); }

    // A tap on the box: an unusable number restarts at 0 (bit pads redrawn), then the box is selected
    // unless it is already.
    Q_INVOKABLE void Tapped();
    // The click on a radix button: an unusable number restarts at 0.
    Q_INVOKABLE void RadixClicked();
    // A radix button (2, 8, 10 or 16) was checked: the box's radix and the digit groups of the
    // shortcut-key state. Any other value is ignored.
    Q_INVOKABLE void RadixChecked(int radix);

signals:
    void FlagsChanged();
    // An operator wrote its result into this box: `operand` is the other box's index, `left` and
    // `right` the two values before the operation.
    void Operated(Tarnix::NumberBox::BoxOperator op, int operand, qint64 left, qint64 right);

private:
    explicit NumberBox(int listIndex);
    static void SetFlags(int index, const CalcHelper::CarryFlags& flags);
    // A box's text changed: the flags go unless every box and the number type are as the operation
    // left them (a change of radix only redraws).
    static void NumberChangedAfterFlags();

    int _listIndex;
    Tarnix::CalcHelper::CalcNumber _number;
    inline static int s_selectedIndex = 2;
};

} // namespace Tarnix
