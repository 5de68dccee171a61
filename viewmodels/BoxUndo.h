#pragma once
// BoxUndo: undo and redo of every change to the four number boxes.
//
// A step is what one action did to the boxes: their raw values, messages, radixes and usability,
// and the entry number type, before and after. Each operation that changes a box opens a Change for
// its duration; the outermost one records a step when it ends, unless the boxes came out as they
// went in (a refused digit, a clear of 0). A width or signedness change is a step of its own, so
// that the bits a narrower width masked off come back with the width. Digits typed one after the
// other into one box make one step.
//
// Undo and redo put a state back through the model's own operations: the number type changes as a
// type change does, then each box whose state differs takes it back with its notifications and the
// hub, so the bit pads and the expression follow.
#include "viewmodels/CalcNumber.h"
#include "viewmodels/UndoStack.h"
#include "viewmodels/ViewModelBase.h"

#include <array>
#include <cstddef>

namespace Tarnix::Viewer {

class BoxUndo : public ViewModelBase {
    Q_OBJECT
    Q_PROPERTY(bool CanUndo READ CanUndo NOTIFY CanUndoChanged FINAL)
    Q_PROPERTY(bool CanRedo READ CanRedo NOTIFY CanRedoChanged FINAL)

public:
    // The most steps kept; older ones are dropped.
    static constexpr std::size_t Capacity = 1000;

    static BoxUndo& Instance();

    // The four boxes and the entry number type at one moment.
    struct Boxes {
        int numSize = 8;
        bool isSigned = true;
        std::array<CalcHelper::CalcNumber::State, 4> boxes{};
        friend bool operator==(const Boxes&, const Boxes&) = default;
    };
    static Boxes Current();

    // A change to the boxes under way, for the life of the object. Changes nest: only the outermost
    // one records. Nothing is recorded while an undo or redo puts a state back.
    class Change {
    public:
        Change() : Change(-1) {}
        // `typedBox`: the change is a digit typed into that box (-1: any other change).
        explicit Change(int typedBox);
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;
    };

    bool CanUndo() const { return _steps.CanUndo(); }
    bool CanRedo() const { return _steps.CanRedo(); }
    std::size_t UndoCount() const { return _steps.UndoCount(); }
    std::size_t RedoCount() const { return _steps.RedoCount(); }

    // Puts the boxes back as they were before the last step; nothing when there is none.
    Q_INVOKABLE void Undo();
    // Does the last undone step again; nothing when there is none.
    Q_INVOKABLE void Redo();
    // Forgets every step.
    Q_INVOKABLE void Clear();
    // The next digit starts a step of its own, even in the box typed into last (the selection moved).
    void EndTyping() { _typing = false; }

signals:
    void CanUndoChanged();
    void CanRedoChanged();

private:
    struct Step {
        Boxes before;
        Boxes after;
    };

    BoxUndo() = default;
    void Begin(int typedBox);
    void End();
    void Apply(const Boxes& state);
    // Raises "CanUndo" and "CanRedo" where they differ from `canUndo` and `canRedo`.
    void RaiseChanges(bool canUndo, bool canRedo);

    UndoStack<Step> _steps{Capacity};
    int _depth = 0;
    bool _applying = false;
    // The last step is a run of digits typed into _typedBox that the next digit there extends.
    bool _typing = false;
    int _typedBox = -1;
    // The outermost change under way: the boxes before it, and the box typed into (-1: none).
    Boxes _before;
    int _changeTypedBox = -1;
};

} // namespace Tarnix::Viewer
