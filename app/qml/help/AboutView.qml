// What Radix is: its icon, name and version, its licence, and its main keys.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Radix

HelpDialog {
    id: about

    signal keysRequested()

    objectName: "AboutView"
    title: qsTr("About Radix")
    initialFocus: closeButton

    contentItem: Flickable {
        id: flick
        implicitHeight: column.implicitHeight
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: flick.width
            spacing: Theme.margin

            RowLayout {
                spacing: Theme.margin * 2
                Image {
                    source: "qrc:/icons/64.png"
                    sourceSize: Qt.size(64, 64)
                    Accessible.ignored: true
                }
                ColumnLayout {
                    spacing: 0
                    Label {
                        objectName: "AboutName"
                        text: "Radix"
                        font.pixelSize: Theme.fontSize + 6
                        font.bold: true
                    }
                    Label {
                        objectName: "AboutVersion"
                        text: qsTr("Version %1").arg(Qt.application.version)
                    }
                }
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("A programmer's calculator: 8- to 64-bit integers, signed or unsigned, and the bit patterns of single and double floats, in hexadecimal, decimal, octal and binary.")
            }
            Label {
                objectName: "AboutLicence"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("Copyright © 2026 The Radix developers. Free software under the MIT License: use, copy, change and share it as you like, keeping this notice; it comes without any warranty.")
            }
            Label {
                objectName: "AboutKeys"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("Keys: F1 to F4 select a box, F5 switches signed and unsigned, F6 the width, F9 to F12 the radix; digits and operators are typed into the selected box; Ctrl+PgDown and Ctrl+PgUp change the page. Ctrl+/ lists every key.")
            }
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "AboutKeysButton"
            text: qsTr("Keys…")
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: about.keysRequested()
        }
        Button {
            id: closeButton
            objectName: "AboutClose"
            text: qsTr("Close")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
