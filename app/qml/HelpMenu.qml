// The header's help button: a small menu with the list of keys, the settings and the about view.
import QtQuick
import QtQuick.Controls
import Radix

ToolButton {
    id: button

    // The item that had the keyboard focus when the menu was asked for, given back on closing.
    property Item returnTo: null
    property alias menu: menu

    // `view` is "keys", "settings" or "about".
    signal requested(string view, Item returnTo)

    objectName: "ButtonHelp"
    text: "?"
    font.bold: true
    focusPolicy: Qt.TabFocus
    Accessible.name: qsTr("Help, settings and about")
    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: qsTr("Keys (Ctrl+/), settings and about")

    onClicked: {
        returnTo = Window.activeFocusItem
        menu.open()
    }

    FocusFrame { visible: button.visualFocus }

    Menu {
        id: menu
        objectName: "HelpMenu"
        y: button.height
        MenuItem {
            objectName: "HelpMenuKeys"
            text: qsTr("Keys…")
            Accessible.name: qsTr("Keys, Ctrl+slash")
            onTriggered: button.requested("keys", button.returnTo)
        }
        MenuItem {
            objectName: "HelpMenuAbout"
            text: qsTr("About Radix")
            onTriggered: button.requested("about", button.returnTo)
        }
        MenuItem {
            objectName: "HelpMenuSettings"
            text: qsTr("Settings…")
            onTriggered: button.requested("settings", button.returnTo)
        }
    }
}
