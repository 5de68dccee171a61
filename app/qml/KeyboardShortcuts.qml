// The page's fifteen keyboard accelerators. Backspace, Escape and the three clipboard keys follow
// IsKeyEnabled, so that the text boxes of the other pages keep them; the function keys are always
// on. F7, F8 and the function keys with Alt or Shift have no accelerator and change nothing (the
// copy-as and byte-swap keys, Ctrl+Shift+C and Ctrl+Shift+B, live beside these in CopyAsShortcuts).
// Undo and redo of the boxes (Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y) follow IsKeyEnabled too; a focused
// text that the user edits claims them before any shortcut sees them, for its own undo.
import QtQuick
import QtQuick.Controls
import Radix

Item {
    id: shortcuts

    required property SwipeView pivot
    // Turns the pages to an index: the window's choosePage, which first stops a swipe going on.
    property var choosePage: index => pivot.currentIndex = index

    function pageStep(step) {
        choosePage(Math.max(0, Math.min(pivot.count - 1, pivot.currentIndex + step)))
    }

    // Acts on a key press as the shortcut it matches would, if that one is on; whether one matched.
    // For keys that a control claimed before the shortcuts saw them and then left unused.
    function invokeLive(event) {
        const modifiers = event.modifiers & ~QtValues.KeypadModifier
        for (let i = 0; i < data.length; ++i) {
            const shortcut = data[i]
            if (shortcut.matches !== undefined && shortcut.enabled && shortcut.matches(event.key, modifiers)) {
                shortcut.invoke()
                return true
            }
        }
        return false
    }

    component Accelerator: Shortcut {
        required property int key
        property int modifiers: QtValues.NoModifier
        context: QtValues.WindowShortcut
        function matches(k, m) { return k === key && m === modifiers }
        function invoke() { MainPage.KeyboardAcceleratorMain_Invoked(key, modifiers) }
        onActivated: invoke()
    }

    // Page switching, beside swiping and the tabs.
    Shortcut {
        sequences: ["Ctrl+PgDown", "Ctrl+Tab"]
        function matches(k, m) {
            return m === QtValues.ControlModifier && (k === QtValues.Key_PageDown || k === QtValues.Key_Tab)
        }
        function invoke() { shortcuts.pageStep(1) }
        onActivated: invoke()
    }
    Shortcut {
        sequences: ["Ctrl+PgUp", "Ctrl+Shift+Tab", "Ctrl+Backtab"]
        function matches(k, m) {
            return (m === QtValues.ControlModifier && (k === QtValues.Key_PageUp || k === QtValues.Key_Backtab))
                    || (m === (QtValues.ControlModifier | QtValues.ShiftModifier)
                        && (k === QtValues.Key_Tab || k === QtValues.Key_Backtab))
        }
        function invoke() { shortcuts.pageStep(-1) }
        onActivated: invoke()
    }

    Shortcut {
        objectName: "UndoShortcut"
        sequence: "Ctrl+Z"
        context: QtValues.WindowShortcut
        enabled: GlobalShortCutKeyViewer.IsKeyEnabled
        function matches(k, m) { return m === QtValues.ControlModifier && k === QtValues.Key_Z }
        function invoke() { BoxUndo.Undo() }
        onActivated: invoke()
    }
    Shortcut {
        objectName: "RedoShortcut"
        sequences: ["Ctrl+Shift+Z", "Ctrl+Y"]
        context: QtValues.WindowShortcut
        enabled: GlobalShortCutKeyViewer.IsKeyEnabled
        function matches(k, m) {
            return (m === (QtValues.ControlModifier | QtValues.ShiftModifier) && k === QtValues.Key_Z)
                    || (m === QtValues.ControlModifier && k === QtValues.Key_Y)
        }
        function invoke() { BoxUndo.Redo() }
        onActivated: invoke()
    }

    Accelerator { sequence: "Backspace"; key: QtValues.Key_Backspace; enabled: GlobalShortCutKeyViewer.IsKeyEnabled }
    Accelerator { sequence: "Esc"; key: QtValues.Key_Escape; enabled: GlobalShortCutKeyViewer.IsKeyEnabled }
    Accelerator { sequence: "F1"; key: QtValues.Key_F1 }
    Accelerator { sequence: "F2"; key: QtValues.Key_F2 }
    Accelerator { sequence: "F3"; key: QtValues.Key_F3 }
    Accelerator { sequence: "F4"; key: QtValues.Key_F4 }
    Accelerator { sequence: "F5"; key: QtValues.Key_F5 }
    Accelerator { sequence: "F6"; key: QtValues.Key_F6 }
    Accelerator { sequence: "F9"; key: QtValues.Key_F9 }
    Accelerator { sequence: "F10"; key: QtValues.Key_F10 }
    Accelerator { sequence: "F11"; key: QtValues.Key_F11 }
    Accelerator { sequence: "F12"; key: QtValues.Key_F12 }
    Accelerator { sequence: "Ctrl+C"; key: QtValues.Key_C; modifiers: QtValues.ControlModifier; enabled: GlobalShortCutKeyViewer.IsKeyEnabled }
    Accelerator { sequence: "Ctrl+V"; key: QtValues.Key_V; modifiers: QtValues.ControlModifier; enabled: GlobalShortCutKeyViewer.IsKeyEnabled }
    Accelerator { sequence: "Ctrl+X"; key: QtValues.Key_X; modifiers: QtValues.ControlModifier; enabled: GlobalShortCutKeyViewer.IsKeyEnabled }
}
