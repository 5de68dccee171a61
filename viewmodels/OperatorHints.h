#pragma once
// OperatorHints: what the operator keys of the page will do, told before and after they act. An
// operator writes into its target box and reads its operand box (the selected box and the next
// one; with the last box selected, box 3 and box 4); the hints name both, for the operator under
// the pointer or the keyboard focus, and the first use of each operator from the keyboard leaves a
// line that says what it did.
#include "viewmodels/NumberBox.h"
#include "viewmodels/ViewModelBase.h"

#include <QString>

#include <array>

namespace Tarnix::Viewer {

class OperatorHints : public ViewModelBase {
    Q_OBJECT
    // The operator (a NumberBox::BoxOperator value) under the pointer or the focus; -1 for none.
    Q_PROPERTY(int Pointed READ Pointed WRITE SetPointed NOTIFY PointedChanged FINAL)
    // What the last operator used from the keyboard for the first time did; empty when cleared.
    Q_PROPERTY(QString Status READ Status NOTIFY StatusChanged FINAL)

  public:
    static constexpr int OperatorCount = 13;

    static OperatorHints& Instance();

    int Pointed() const { return _pointed; }
    // Ignores a value outside the operators (as -1); notifies only a change.
    void SetPointed(int op);
    // Clears Pointed if it is still `op`: a key left by the pointer after the focus moved on to
    // another keeps the other.
    Q_INVOKABLE void Leave(int op);

    QString Status() const { return _status; }
    Q_INVOKABLE void ClearStatus();

    // The box the operators write into and the box they read, for selected box `selected`; -1 for
    // both when no box (or one outside 0 to 3) is selected.
    Q_INVOKABLE static int TargetOf(int selected);
    Q_INVOKABLE static int OperandOf(int selected);
    // How the keypad writes operator `op` ("+", "÷", "shl"); empty outside the operators.
    Q_INVOKABLE static QString Symbol(int op);
    // "nb3 = nb3 + nb4": what operator `op` does with selected box `selected`; empty when either
    // is out of range.
    Q_INVOKABLE static QString Effect(int op, int selected);
    // "nb3 + nb4 → nb3": what operator `op` did with selected box `selected`.
    Q_INVOKABLE static QString Done(int op, int selected);

    // Operator `op` acted from the keyboard on the selected box: the first time for that operator,
    // Status says what it did; afterwards nothing changes. Nothing without a selected box.
    void UsedByKey(NumberBox::BoxOperator op);
    // Whether operator `op` has been used from the keyboard already.
    Q_INVOKABLE bool KeyUsed(int op) const;
    // Forgets the keyboard uses, the status and the pointed operator (as at start).
    void Reset();

  signals:
    void PointedChanged();
    void StatusChanged();

  private:
    OperatorHints() = default;
    void SetStatus(const QString& s);

    int _pointed = -1;
    QString _status;
    std::array<bool, OperatorCount> _keyUsed{};
};

} // namespace Tarnix::Viewer
