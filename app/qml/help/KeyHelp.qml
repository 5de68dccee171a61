// The list of every key of the window: the shortcuts that work everywhere, the keys typed into the
// selected box on the first two pages, and the keys of the number text and the text boxes.
import QtQuick
import QtQuick.Controls
import Radix

HelpDialog {
    id: help

    // Each row: its group, the keys and what they do.
    readonly property var rows: [
        { group: qsTr("Everywhere"), keys: "Ctrl+/", action: qsTr("This list of keys") },
        { group: qsTr("Everywhere"), keys: "F1, F2, F3, F4", action: qsTr("Select number box 1, 2, 3 or 4") },
        { group: qsTr("Everywhere"), keys: "F5", action: qsTr("Signed or unsigned") },
        { group: qsTr("Everywhere"), keys: "F6", action: qsTr("Width: 64, 32, 16, 8 bits") },
        { group: qsTr("Everywhere"), keys: "F9, F10, F11, F12", action: qsTr("The selected box in hexadecimal, decimal, octal or binary") },
        { group: qsTr("Everywhere"), keys: "Ctrl+PgDown, Ctrl+Tab", action: qsTr("Next page") },
        { group: qsTr("Everywhere"), keys: "Ctrl+PgUp, Ctrl+Shift+Tab", action: qsTr("Previous page") },
        { group: qsTr("Everywhere"), keys: "F7, F8", action: qsTr("Nothing") },
        { group: qsTr("Boxes and Bits pages"), keys: "0 … 9, A … F", action: qsTr("A digit of the selected box (those of its radix)") },
        { group: qsTr("Boxes and Bits pages"), keys: "+  -  *  /  %", action: qsTr("Add, subtract, multiply, divide, remainder of the selected box and its partner (the next box; box 2 for box 3), into the selected box") },
        { group: qsTr("Boxes and Bits pages"), keys: "&  |  ^", action: qsTr("And, or, exclusive or, in the same way") },
        { group: qsTr("Boxes and Bits pages"), keys: "~", action: qsTr("Complement the selected box") },
        { group: qsTr("Boxes and Bits pages"), keys: "N", action: qsTr("Negate the selected box (signed types)") },
        { group: qsTr("Boxes and Bits pages"), keys: ";", action: qsTr("The type's maximum") },
        { group: qsTr("Boxes and Bits pages"), keys: "'", action: qsTr("The type's minimum") },
        { group: qsTr("Boxes and Bits pages"), keys: "Backspace", action: qsTr("Delete the last digit") },
        { group: qsTr("Boxes and Bits pages"), keys: "Esc", action: qsTr("Clear the selected box") },
        { group: qsTr("Boxes and Bits pages"), keys: "Ctrl+C, Ctrl+X, Ctrl+V", action: qsTr("Copy, cut, paste the selected box's digits") },
        { group: qsTr("Boxes and Bits pages"), keys: "Ctrl+Z", action: qsTr("Undo the last change to the boxes (a run of digits, an operator, a width or sign change, a drop, a bit)") },
        { group: qsTr("Boxes and Bits pages"), keys: "Ctrl+Shift+Z, Ctrl+Y", action: qsTr("Redo the change last undone") },
        { group: qsTr("In a number's text"), keys: "Ctrl+C, Ctrl+X", action: qsTr("Copy or cut the selected part, or the whole number") },
        { group: qsTr("In a number's text"), keys: "Ctrl+V", action: qsTr("Paste into the box") },
        { group: qsTr("In a number's text"), keys: "Ctrl+A", action: qsTr("Select the whole number") },
        { group: qsTr("In a number's text"), keys: "Space", action: qsTr("Select the box") },
        { group: qsTr("Text boxes"), keys: "Ctrl+V", action: qsTr("Paste, without the white space around the text") },
        { group: qsTr("Text boxes"), keys: "Enter", action: qsTr("In a variable's value: add or change the variable") },
        { group: qsTr("Text boxes"), keys: "Up, Down", action: qsTr("In the variables list: the previous or next variable") },
        { group: qsTr("Text boxes"), keys: "Enter", action: qsTr("In the expression: add it to the history") },
        { group: qsTr("History"), keys: "Up, Down, Home, End", action: qsTr("Choose an entry") },
        { group: qsTr("History"), keys: "Enter", action: qsTr("Put the entry back: the expression with its type, or an operation's result into the selected box") },
        { group: qsTr("History"), keys: "Ctrl+C", action: qsTr("Copy the entry's result as shown") },
        { group: qsTr("History"), keys: "Menu", action: qsTr("Copy the entry in another form or format") },
        { group: qsTr("History"), keys: "Delete", action: qsTr("Delete the entry") },
        { group: qsTr("This view"), keys: "Esc", action: qsTr("Close") }
    ]

    signal aboutRequested()

    objectName: "KeyHelp"
    title: qsTr("Keys")
    initialFocus: list
    // The list is longer than any window: the view takes the window's height and scrolls.
    height: parent ? parent.height - 2 * Theme.margin : 600

    contentItem: ListView {
        id: list
        objectName: "KeyList"
        implicitHeight: contentHeight
        clip: true
        focus: true
        activeFocusOnTab: true
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
        model: help.rows
        highlightMoveDuration: 0
        highlight: Rectangle { color: list.activeFocus ? Theme.selection : "transparent" }
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Keys")
        ScrollBar.vertical: ScrollBar {}

        // Plain positioning with fixed widths: wrapped labels then know their heights at once.
        delegate: Column {
            id: row
            required property int index
            required property var modelData
            readonly property bool firstOfGroup: index === 0 || help.rows[index - 1].group !== modelData.group
            readonly property int keysWidth: Math.round(width * 0.4)
            width: ListView.view.width
            topPadding: firstOfGroup && index > 0 ? Theme.margin * 2 : 0
            bottomPadding: 2
            Accessible.role: Accessible.ListItem
            Accessible.name: modelData.keys + ": " + modelData.action

            Label {
                visible: row.firstOfGroup
                width: row.width
                bottomPadding: Theme.spacing
                text: row.modelData.group
                font.bold: true
                Accessible.ignored: true
            }
            Item {
                width: row.width
                height: Math.max(keysLabel.height, actionLabel.height)
                Label {
                    id: keysLabel
                    objectName: "Keys"
                    width: row.keysWidth
                    text: row.modelData.keys
                    font.family: Theme.monoFamily
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    Accessible.ignored: true
                }
                Label {
                    id: actionLabel
                    x: row.keysWidth + Theme.margin
                    width: row.width - x
                    text: row.modelData.action
                    wrapMode: Text.Wrap
                    Accessible.ignored: true
                }
            }
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "KeyHelpAbout"
            text: qsTr("About Radix")
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: help.aboutRequested()
        }
        Button {
            objectName: "KeyHelpClose"
            text: qsTr("Close")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
