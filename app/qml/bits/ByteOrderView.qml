// The bytes of a box's value at the width, in memory order (little-endian, byte 0 first) and in
// big-endian order, each as hexadecimal digits over its character, and the key that reverses them.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Radix

ColumnLayout {
    id: view

    property alias number: bytes.Number
    property alias viewer: bytes

    spacing: 2

    ByteOrderViewer {
        id: bytes
    }

    // One order: its name, then a cell a byte.
    component ByteRow: RowLayout {
        id: byteRow
        required property string name
        required property string spoken
        required property var hex
        required property var chars
        // Byte numbers in memory: 0 first for little-endian, the last first for big-endian.
        required property bool bigEndian
        objectName: name
        spacing: 2
        Layout.fillWidth: true
        Accessible.role: Accessible.Row
        Accessible.name: spoken + ": " + hex.join(" ")

        Label {
            text: byteRow.spoken
            color: Theme.subtle
            font.pixelSize: Theme.fontSize - 2
            Layout.preferredWidth: 92
            Accessible.ignored: true
        }
        // A cell a byte of the width: a new value is shown in the cells there are, not in new ones.
        Repeater {
            model: byteRow.hex.length
            delegate: Rectangle {
                id: cell
                required property int index
                readonly property string modelData: byteRow.hex[index] !== undefined ? byteRow.hex[index] : ""
                readonly property string character: byteRow.chars[index] !== undefined ? byteRow.chars[index] : ""
                readonly property int byteNumber: byteRow.bigEndian ? byteRow.hex.length - 1 - index : index
                objectName: byteRow.name + "_" + index
                Layout.fillWidth: true
                Layout.maximumWidth: 44
                implicitHeight: cellColumn.implicitHeight + 4
                implicitWidth: 30
                radius: 3
                color: Theme.palette.base
                border.color: Theme.frame
                Accessible.role: Accessible.Cell
                Accessible.name: qsTr("Byte %1: %2, %3").arg(byteNumber).arg(modelData)
                                 .arg(character.length > 0 ? qsTr("character %1").arg(character) : qsTr("no printable character"))
                Column {
                    id: cellColumn
                    anchors.centerIn: parent
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: cell.modelData
                        font.family: Theme.monoFamily
                        Accessible.ignored: true
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: cell.character.length > 0 ? cell.character : "·"
                        color: cell.character.length > 0 ? Theme.palette.text : Theme.subtle
                        font.family: Theme.monoFamily
                        font.pixelSize: Theme.fontSize - 2
                        Accessible.ignored: true
                    }
                }
            }
        }
        Item { Layout.fillWidth: true }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacing
        Label {
            text: qsTr("Byte order")
            font.bold: true
            Layout.fillWidth: true
        }
        LightButton {
            objectName: "ButtonSwapBytes"
            text: qsTr("Swap bytes")
            focusPolicy: Qt.TabFocus
            enabled: bytes.HasBytes
            implicitHeight: Theme.touch
            Accessible.name: qsTr("Reverse the byte order")
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: qsTr("Reverse the byte order of the selected box (Ctrl+Shift+B)")
            onClicked: bytes.Swap()
        }
    }
    ByteRow {
        name: "MemoryOrder"
        spoken: qsTr("Memory (LE)")
        hex: bytes.MemoryHex
        chars: bytes.MemoryChars
        bigEndian: false
    }
    ByteRow {
        name: "BigEndianOrder"
        spoken: qsTr("Big-endian")
        hex: bytes.BigHex
        chars: bytes.BigChars
        bigEndian: true
    }
}
