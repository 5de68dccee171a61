/*
 * Keeps one shared set of five flags that tell the main page which input keys to accept. The digit
 * and operator flags are stored on their own and masked by the IsKeyEnabled flag only when read,
 * so switching pages never loses them. NumberBox drives them: selecting a box calls
 * UpdateFromSelectedBox, checking a radix calls SetRadixGroups. Pivot changes move the master flag
 * and also hand the number type over between the expression and variables pages.
 */
#include "viewmodels/GlobalShortCutKeyViewer.h"

#include "viewmodels/ExpressionViewer.h"
#include "viewmodels/NumberBox.h"
#include "viewmodels/VarViewer.h"

namespace Tarnix::Viewer {

namespace {
// The prebuilt change arguments of this file's properties.
const Tarnix::Viewer::PropertyChangedArgs kDecEnabled{"DecEnabled"};
const Tarnix::Viewer::PropertyChangedArgs kHexEnabled{"HexEnabled"};
const Tarnix::Viewer::PropertyChangedArgs kIsKeyEnabled{"IsKeyEnabled"};
const Tarnix::Viewer::PropertyChangedArgs kOctEnabled{"OctEnabled"};
const Tarnix::Viewer::PropertyChangedArgs kOpEnabled{"OpEnabled"};
} // namespace

GlobalShortCutKeyViewer& GlobalShortCutKeyViewer::Instance() {
    static GlobalShortCutKeyViewer* const instance = new GlobalShortCutKeyViewer();
    return *instance;
}

// The stored group flags stay untouched: a hex flag set before keys went off reads true again once
// they are back on.
void GlobalShortCutKeyViewer::SetIsKeyEnabled(bool v) {
    if (v == _isKeyEnabled) return;
    _isKeyEnabled = v;
    // The four group flags read this one.
    RaisePropertyChanged(kIsKeyEnabled);
    RaisePropertyChanged(kDecEnabled);
    RaisePropertyChanged(kHexEnabled);
    RaisePropertyChanged(kOpEnabled);
    RaisePropertyChanged(kOctEnabled);
}

void GlobalShortCutKeyViewer::SetOctEnabled(bool v) {
    _octEnabled = v;
    RaisePropertyChanged(kOctEnabled);
}

void GlobalShortCutKeyViewer::SetDecEnabled(bool v) {
    _decEnabled = v;
    RaisePropertyChanged(kDecEnabled);
}

void GlobalShortCutKeyViewer::SetHexEnabled(bool v) {
    _hexEnabled = v;
    RaisePropertyChanged(kHexEnabled);
}

void GlobalShortCutKeyViewer::SetOpEnabled(bool v) {
    _opEnabled = v;
    RaisePropertyChanged(kOpEnabled);
}

// The groups are nested: 2 allows none of the three, 8 only 2-7, 10 adds 8-9, 16 adds A-F.
void GlobalShortCutKeyViewer::SetRadixGroups(int radix) {
    switch (radix) {
    case 16:
        SetHexEnabled(true);
        SetDecEnabled(true);
        SetOctEnabled(true);
        break;
    case 8:
        SetDecEnabled(false);
        SetHexEnabled(false);
        SetOctEnabled(true);
        break;
    case 2:
        SetDecEnabled(false);
        SetHexEnabled(false);
        SetOctEnabled(false);
        break;
    // Radix 10 lands here, and so does any value not listed above.
    default:
        SetDecEnabled(true);
        SetHexEnabled(false);
        SetOctEnabled(true);
        break;
    }
}

void GlobalShortCutKeyViewer::UpdateFromSelectedBox() {
    const Tarnix::NumberBox* box = Tarnix::NumberBox::Selected();
    if (box == nullptr) return;
    // NumberBox::Operate refuses the same pair when either box shows a message, so the operator
    // keys go off with it.
    SetOpEnabled(!box->Number()->HasMessage() && !box->Partner().Number()->HasMessage());
    const int radix = box->Number()->FromBase();
    SetDecEnabled(radix != 2 && radix != 8);
    SetHexEnabled(radix != 2 && radix != 8 && radix != 10);
    SetOctEnabled(radix != 2);
}

void GlobalShortCutKeyViewer::PivotSelectionChanged(int index) {
    switch (index) {
    case 2: SetIsKeyEnabled(false); break;
    case 3:
        // The type must be back before Reevaluate runs, or the expression would be worked out
        // under the type left by another page.
        VarViewer::RestoreExpressionType();
        SetIsKeyEnabled(false);
        ExpressionViewer::Instance().Reevaluate();
        break;
    case 4:
        SetIsKeyEnabled(false);
        VarViewer::SaveExpressionType();
        break;
    default: SetIsKeyEnabled(true); break;
    }
}

} // namespace Tarnix::Viewer
