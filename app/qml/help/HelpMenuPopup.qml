// The help button's menu: the list of keys, the about view and the settings. Made by the button when
// first opened, from this file, so that the window starts without the menus' types.
import QtQuick
import QtQuick.Controls
import Radix

Menu {
    id: menu

    // The help button (HelpMenu.qml) the menu drops from and asks for the views.
    required property Item button

    objectName: "HelpMenu"
    y: button.height

    MenuItem {
        objectName: "HelpMenuKeys"
        text: qsTr("Keys…")
        Accessible.name: qsTr("Keys, Ctrl+slash")
        onTriggered: menu.button.requested("keys", menu.button.returnTo)
    }
    MenuItem {
        objectName: "HelpMenuAbout"
        text: qsTr("About Radix")
        onTriggered: menu.button.requested("about", menu.button.returnTo)
    }
    MenuItem {
        objectName: "HelpMenuSettings"
        text: qsTr("Settings…")
        onTriggered: menu.button.requested("settings", menu.button.returnTo)
    }
}
