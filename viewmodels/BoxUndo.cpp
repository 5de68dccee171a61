#include "viewmodels/BoxUndo.h"

#include "viewmodels/BitPad1.h"
#include "viewmodels/GlobalShortCutKeyViewer.h"
#include "viewmodels/NumberBox.h"
#include "viewmodels/NumberTypeViewer.h"

namespace Tarnix::Viewer {

namespace {
// The prebuilt change arguments of this file's properties.
const PropertyChangedArgs kCanRedo{"CanRedo"};
const PropertyChangedArgs kCanUndo{"CanUndo"};
} // namespace

using CalcHelper::CalcNumber;

BoxUndo& BoxUndo::Instance() {
    static BoxUndo* const instance = new BoxUndo();
    return *instance;
}

BoxUndo::Boxes BoxUndo::Current() {
    Boxes b;
    b.numSize = CalcNumber::NumSize();
    b.isSigned = CalcNumber::Signed();
    for (std::size_t i = 0; i < b.boxes.size(); ++i)
        b.boxes[i] = NumberBox::Box(static_cast<int>(i)).Number()->SavedState();
    return b;
}

BoxUndo::Change::Change(int typedBox) { Instance().Begin(typedBox); }

BoxUndo::Change::~Change() { Instance().End(); }

void BoxUndo::Begin(int typedBox) {
    if (_depth++ > 0 || _applying) return;
    _before = Current();
    _changeTypedBox = typedBox;
}

void BoxUndo::End() {
    if (--_depth > 0 || _applying) return;
    const Boxes after = Current();
    if (after == _before) return;
    const bool canUndo = CanUndo();
    const bool canRedo = CanRedo();
    Step* top = _steps.Top();
    const bool extends = _changeTypedBox >= 0 && _typing && _typedBox == _changeTypedBox && top != nullptr &&
                         top->after == _before;
    if (extends) {
        top->after = after;
    } else {
        _steps.Push({_before, after});
    }
    _typing = _changeTypedBox >= 0;
    _typedBox = _changeTypedBox;
    RaiseChanges(canUndo, canRedo);
}

void BoxUndo::Undo() {
    // A listener of a change under way would otherwise put a state back in the middle of it.
    if (_depth > 0) return;
    const bool canUndo = CanUndo();
    const bool canRedo = CanRedo();
    const Step* step = _steps.Undo();
    if (step == nullptr) return;
    _typing = false;
    Apply(step->before);
    RaiseChanges(canUndo, canRedo);
}

void BoxUndo::Redo() {
    if (_depth > 0) return;
    const bool canUndo = CanUndo();
    const bool canRedo = CanRedo();
    const Step* step = _steps.Redo();
    if (step == nullptr) return;
    _typing = false;
    Apply(step->after);
    RaiseChanges(canUndo, canRedo);
}

void BoxUndo::Clear() {
    const bool canUndo = CanUndo();
    const bool canRedo = CanRedo();
    _steps.Clear();
    _typing = false;
    RaiseChanges(canUndo, canRedo);
}

void BoxUndo::Apply(const Boxes& state) {
    const Boxes target = state; // the step stays in the ring, but a copy keeps it out of reach
    _applying = true;
    const bool typeChanges =
        target.numSize != CalcNumber::NumSize() || target.isSigned != CalcNumber::Signed();
    // The type first: its re-masking then works on the old values, which the boxes replace next.
    if (typeChanges) NumberTypeViewer::Instance().SetEntryType(target.numSize, target.isSigned);
    for (std::size_t i = 0; i < target.boxes.size(); ++i)
        NumberBox::Box(static_cast<int>(i)).Number()->Restore(target.boxes[i]);
    // As after the type buttons: the pads a narrower width disabled show its upper bits, zero.
    if (typeChanges) BitPad1::UpdateNum();
    // The operators and digit keys follow the selected box's message and radix.
    GlobalShortCutKeyViewer::Instance().UpdateFromSelectedBox();
    _applying = false;
}

void BoxUndo::RaiseChanges(bool canUndo, bool canRedo) {
    if (canUndo != CanUndo()) RaisePropertyChanged(kCanUndo);
    if (canRedo != CanRedo()) RaisePropertyChanged(kCanRedo);
}

} // namespace Tarnix::Viewer
