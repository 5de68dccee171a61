// The header's help button: a small menu with the list of keys, the settings and the about view.
import QtQuick
import QtQuick.Controls
import Radix

ToolButton {
    id: button

    // The item that had the keyboard focus when the menu was asked for, given back on closing.
    property Item returnTo: null
    // The menu, made when the button first opens it (null until then); ensureMenu() makes it if
    // need be, from its own file.
    property QtObject menu: null

    // `view` is "keys", "settings" or "about".
    signal requested(string view, Item returnTo)

    objectName: "ButtonHelp"
    text: "?"
    font.bold: true
    focusPolicy: QtValues.TabFocus
    Accessible.name: qsTr("Help, settings and about")
    function toolTipText() { return qsTr("Keys (Ctrl+/), settings and about") }
    onHoveredChanged: HoverTips.follow(this, hovered, toolTipText)

    function ensureMenu() {
        if (!menu) menu = Qt.createComponent("HelpMenuPopup.qml").createObject(button, { button: button })
        return menu
    }

    onClicked: {
        returnTo = Window.activeFocusItem
        ensureMenu().open()
    }

    LazyFocusFrame { control: button; shown: button.visualFocus }
}
