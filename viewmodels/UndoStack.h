#pragma once
// UndoStack: the steps that can be undone and, after an undo, redone. It holds at most Capacity()
// steps: a new step beyond that drops the oldest one. The steps live in a ring, so that every
// operation takes constant time however long the history (amortized while the ring grows: it grows
// with the steps up to the capacity, so that a stack little used holds little memory).
#include <cstddef>
#include <utility>
#include <vector>

namespace Tarnix::Viewer {

template <typename Step>
class UndoStack {
public:
    explicit UndoStack(std::size_t capacity) : _capacity(capacity > 0 ? capacity : 1) {}

    std::size_t Capacity() const { return _capacity; }
    // How many steps Undo, and then Redo, can take.
    std::size_t UndoCount() const { return _undo; }
    std::size_t RedoCount() const { return _count - _undo; }
    bool CanUndo() const { return _undo > 0; }
    bool CanRedo() const { return _undo < _count; }

    // Records a step after the ones that can be undone; the steps that could be redone are gone.
    void Push(Step step) {
        if (_undo == _capacity) {
            _first = (_first + 1) % _ring.size();
            --_undo;
        }
        // Until the ring is full its oldest step is in its first slot.
        if (_undo == _ring.size())
            _ring.push_back(std::move(step));
        else
            _ring[Index(_undo)] = std::move(step);
        _count = ++_undo;
    }

    // The step Undo would take, to be changed in place (a run of typing grows); null when none.
    Step* Top() { return CanUndo() ? &_ring[Index(_undo - 1)] : nullptr; }

    // Takes the last step back and returns it (it becomes the next Redo); null when none.
    const Step* Undo() { return CanUndo() ? &_ring[Index(--_undo)] : nullptr; }
    // Takes the step after the last one again and returns it; null when none.
    const Step* Redo() { return CanRedo() ? &_ring[Index(_undo++)] : nullptr; }

    void Clear() {
        _ring = {};
        _first = _undo = _count = 0;
    }

private:
    std::size_t Index(std::size_t i) const { return (_first + i) % _ring.size(); }

    std::size_t _capacity;
    std::vector<Step> _ring; // as many slots as steps have been held, at most the capacity
    std::size_t _first = 0;  // the ring slot of the oldest step
    std::size_t _undo = 0;   // steps that can be undone
    std::size_t _count = 0;  // steps held: those that can be undone, then those that can be redone
};

} // namespace Tarnix::Viewer
