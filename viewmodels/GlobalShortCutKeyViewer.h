#pragma once
// GlobalShortCutKeyViewer: which groups of input keys the main page accepts: keys on the number boxes
// at all (IsKeyEnabled), the digit groups the selected box's radix allows (OctEnabled for 2-7,
// DecEnabled for 8-9, HexEnabled for A-F) and the operators between boxes (OpEnabled). The four group
// flags read false while IsKeyEnabled is false.
#include "viewmodels/ViewModelBase.h"

namespace Tarnix::Viewer {

class GlobalShortCutKeyViewer : public ViewModelBase {
    Q_OBJECT
    Q_PROPERTY(bool IsKeyEnabled READ IsKeyEnabled WRITE SetIsKeyEnabled NOTIFY IsKeyEnabledChanged FINAL)
    Q_PROPERTY(bool OctEnabled READ OctEnabled NOTIFY OctEnabledChanged FINAL)
    Q_PROPERTY(bool DecEnabled READ DecEnabled NOTIFY DecEnabledChanged FINAL)
    Q_PROPERTY(bool HexEnabled READ HexEnabled NOTIFY HexEnabledChanged FINAL)
    Q_PROPERTY(bool OpEnabled READ OpEnabled NOTIFY OpEnabledChanged FINAL)

public:
    static GlobalShortCutKeyViewer& Instance();

    bool IsKeyEnabled() const { return _isKeyEnabled; }
    bool OctEnabled() const { return _octEnabled && _isKeyEnabled; }
    bool DecEnabled() const { return _decEnabled && _isKeyEnabled; }
    bool HexEnabled() const { return _hexEnabled && _isKeyEnabled; }
    bool OpEnabled() const { return _opEnabled && _isKeyEnabled; }

    // On change only: raises "IsKeyEnabled", "DecEnabled", "HexEnabled", "OpEnabled", "OctEnabled".
    void SetIsKeyEnabled(bool v);
    // Store and raise, every time.
    void SetOctEnabled(bool v);
    void SetDecEnabled(bool v);
    void SetHexEnabled(bool v);
    void SetOpEnabled(bool v);

    // A radix button was checked: the digit groups for that radix.
    Q_INVOKABLE void SetRadixGroups(int radix);
    // The selected number box changed: OpEnabled from the selected box and its partner, then the
    // digit groups from its radix. Nothing when no box is selected.
    Q_INVOKABLE void UpdateFromSelectedBox();
    // The main page's pivot selected page `index`: keys on pages 0, 1 and 5 up; off on 2, 3, 4;
    // page 3 (expression) restores the expression type and re-evaluates; page 4 (variables) saves it.
    Q_INVOKABLE void PivotSelectionChanged(int index);

signals:
    void IsKeyEnabledChanged();
    void OctEnabledChanged();
    void DecEnabledChanged();
    void HexEnabledChanged();
    void OpEnabledChanged();

private:
    GlobalShortCutKeyViewer() = default;

    bool _isKeyEnabled = true;
    bool _octEnabled = true;
    bool _decEnabled = true;
    bool _hexEnabled = false;
    bool _opEnabled = true;
};

} // namespace Tarnix::Viewer
