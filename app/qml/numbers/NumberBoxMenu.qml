// A number box's context menu: cut, copy, paste and select all on the box's text, and Copy as. Made
// by the box when first opened, from this file, so that the window starts without the menus' types.
import QtQuick
import QtQuick.Controls
import Radix

Menu {
    id: menu

    // The box (NumberBox.qml) whose text and number the items act on.
    required property Item box

    objectName: "NumberBoxMenu"
    onAboutToShow: buttonCut.enabled = box.MenuFlyout_Opening(box.numberBlock.selectedText.length, box.numberBlock.length)

    MenuItem {
        id: buttonCut
        objectName: "ButtonCut"
        text: qsTr("Cut")
        onTriggered: menu.box.MenuFlyoutItemCut_Click(menu.box.numberBlock.selectedText.length, menu.box.numberBlock.length)
    }
    MenuItem {
        objectName: "ButtonCopy"
        text: qsTr("Copy")
        onTriggered: menu.box.MenuFlyoutItemCopy_Click(menu.box.numberBlock.selectedText, menu.box.numberBlock.length)
    }
    MenuItem {
        objectName: "ButtonPaste"
        text: qsTr("Paste")
        onTriggered: menu.box.MenuFlyoutItemPaste_Click()
    }
    MenuItem {
        objectName: "ButtonSelectAll"
        text: qsTr("Select all")
        onTriggered: menu.box.numberBlock.selectAll()
    }
    MenuSeparator {}
    CopyAsMenu {
        number: menu.box.Number
        enabled: !menu.box.hasMessage
        // A choice made by touch leaves the outer menu open otherwise.
        onCopied: Qt.callLater(menu.dismiss)
    }
}
