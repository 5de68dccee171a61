// The bounded ring of undo steps: order of undo and redo, a new step after an undo, the oldest step
// dropped beyond the capacity, and nothing to take from an empty stack.
#include "viewmodels/UndoStack.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tarnix::Viewer {
namespace {

// Undoes everything, returning the steps in the order they came back.
std::vector<int> UndoAll(UndoStack<int>& s) {
    std::vector<int> r;
    while (const int* step = s.Undo()) r.push_back(*step);
    return r;
}

TEST(UndoStackTest, UndoTakesTheStepsBackLastFirstAndRedoDoesThemAgain) {
    UndoStack<int> s(8);
    for (int i = 1; i <= 3; ++i) s.Push(i);
    EXPECT_EQ(s.UndoCount(), 3u);
    EXPECT_EQ(*s.Undo(), 3);
    EXPECT_EQ(*s.Undo(), 2);
    EXPECT_EQ(s.UndoCount(), 1u);
    EXPECT_EQ(s.RedoCount(), 2u);
    EXPECT_EQ(*s.Redo(), 2);
    EXPECT_EQ(*s.Redo(), 3);
    EXPECT_EQ(s.Redo(), nullptr);
    EXPECT_EQ(UndoAll(s), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(s.Undo(), nullptr);
    EXPECT_EQ(s.Top(), nullptr);
}

TEST(UndoStackTest, ANewStepAfterAnUndoForgetsWhatCouldBeRedone) {
    UndoStack<int> s(8);
    for (int i = 1; i <= 4; ++i) s.Push(i);
    s.Undo();
    s.Undo();
    s.Push(10);
    EXPECT_FALSE(s.CanRedo());
    EXPECT_EQ(s.Redo(), nullptr);
    EXPECT_EQ(*s.Top(), 10);
    *s.Top() = 11; // a step grows in place
    EXPECT_EQ(UndoAll(s), (std::vector<int>{11, 2, 1}));
}

TEST(UndoStackTest, BeyondItsCapacityTheOldestStepsAreDropped) {
    for (const std::size_t capacity : {1u, 3u, 1000u}) {
        SCOPED_TRACE(capacity);
        UndoStack<int> s(capacity);
        const int pushed = static_cast<int>(capacity) * 3 + 2;
        for (int i = 1; i <= pushed; ++i) s.Push(i);
        EXPECT_EQ(s.UndoCount(), capacity);
        // Undo half, redo it, and push across the ring's end again: the order holds throughout.
        for (std::size_t i = 0; i < capacity / 2; ++i) s.Undo();
        while (s.Redo() != nullptr) {
        }
        s.Push(pushed + 1);
        std::vector<int> expected;
        for (int i = pushed + 1; i > pushed + 1 - static_cast<int>(capacity); --i) expected.push_back(i);
        EXPECT_EQ(UndoAll(s), expected);
        EXPECT_EQ(s.RedoCount(), capacity);
    }
}

// A step that counts how many of its kind exist.
struct Counted {
    static inline int alive = 0;
    int value = 0;
    explicit Counted(int v = 0) : value(v) { ++alive; }
    Counted(const Counted& other) : value(other.value) { ++alive; }
    Counted& operator=(const Counted&) = default;
    ~Counted() { --alive; }
};

// The ring holds the steps pushed, not its whole capacity of empty ones, and Clear lets them go.
TEST(UndoStackTest, TheRingHoldsOnlyTheStepsPushed) {
    Counted::alive = 0;
    {
        UndoStack<Counted> s(1000);
        EXPECT_EQ(Counted::alive, 0);
        for (int i = 1; i <= 3; ++i) s.Push(Counted(i));
        EXPECT_EQ(Counted::alive, 3);
        s.Undo();
        s.Push(Counted(4)); // takes the slot of the step undone
        EXPECT_EQ(Counted::alive, 3);
        EXPECT_EQ(s.Top()->value, 4);
        s.Clear();
        EXPECT_EQ(Counted::alive, 0);
        s.Push(Counted(5));
        EXPECT_EQ(s.Top()->value, 5);
        EXPECT_EQ(s.UndoCount(), 1u);
    }
    EXPECT_EQ(Counted::alive, 0);
}

TEST(UndoStackTest, ClearForgetsEverythingAndACapacityOfZeroKeepsOneStep) {
    UndoStack<int> s(0);
    EXPECT_EQ(s.Capacity(), 1u);
    s.Push(1);
    s.Push(2);
    EXPECT_EQ(UndoAll(s), (std::vector<int>{2}));
    s.Clear();
    EXPECT_FALSE(s.CanUndo());
    EXPECT_FALSE(s.CanRedo());
}

} // namespace
} // namespace Tarnix::Viewer
