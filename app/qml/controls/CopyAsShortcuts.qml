// The keys of Copy as and of the byte swap, on the pages whose keys act on the selected box.
// Control+Shift+B reverses the selected box's bytes; Control+Shift+C opens the Copy as menu of the
// selected box, here under the window's top edge on the pages that do not show the boxes (the
// numbers page opens it at the box itself).
import QtQuick
import Radix

Item {
    id: shortcuts

    required property int currentPage
    required property Item windowContent
    // The menu, made when the key first opens it (null until then); ensureMenu() makes it if need be.
    property QtObject menu: null

    objectName: "CopyAsShortcuts"

    function ensureMenu() {
        if (!menu) menu = Qt.createComponent("CopyAsMenu.qml").createObject(shortcuts, { objectName: "CopyAsMenuOfSelected" })
        return menu
    }

    // The selected box's number, read when a key is pressed.
    function selectedNumber() {
        const box = MainPage.SelectedIndex >= 0 ? MainPage.NumberBoxAt(MainPage.SelectedIndex) : null
        return box ? box.Number : null
    }

    Shortcut {
        objectName: "CopyAsShortcut"
        sequence: "Ctrl+Shift+C"
        context: QtValues.WindowShortcut
        enabled: GlobalShortCutKeyViewer.IsKeyEnabled && MainPage.SelectedIndex >= 0 && shortcuts.currentPage !== 0
        onActivated: {
            const menu = shortcuts.ensureMenu()
            menu.number = shortcuts.selectedNumber()
            menu.popup(shortcuts.windowContent, Theme.margin, Theme.touch * 2)
            menu.currentIndex = 0
        }
    }
    Shortcut {
        objectName: "SwapBytesShortcut"
        sequence: "Ctrl+Shift+B"
        context: QtValues.WindowShortcut
        enabled: GlobalShortCutKeyViewer.IsKeyEnabled && MainPage.SelectedIndex >= 0
        onActivated: {
            const number = shortcuts.selectedNumber()
            if (number) number.SwapBytes()
        }
    }
}
