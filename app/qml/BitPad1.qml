// One bit pad: eight bit buttons for one byte of the shown number, its highest bit on the left,
// and two labels: T1 over the left end, T0 (the lowest bit's number) over the right end.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Radix

Item {
    id: pad

    required property int padIndex
    readonly property var model: MainPage.BitPadAt(padIndex)
    readonly property var viewer: model ? model.MBitViewer : null
    readonly property int t0: model ? model.T0 : 0
    // A view over the pads (the float view) that tints each bit by its field, names the field and
    // follows the bit pointed at; null for the plain pads.
    property var floatView: null
    // The height of the bit buttons: taller where a big page has room.
    property int bitHeight: Theme.touch - 4

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    // The bytes beyond the width: faded into the page, in a light or a dark palette alike.
    opacity: enabled ? 1 : 0.4
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Bits %1 to %2").arg(t0 + 7).arg(t0)
    Accessible.description: enabled ? "" : qsTr("outside the %1-bit width").arg(NumberTypeViewer.Size)
    Component.onCompleted: if (model) model.T1 = t0 + 7

    component BitButton: LightButton {
        required property int bit
        readonly property int value: pad.viewer ? pad.viewer["V" + bit] : 0
        objectName: "ButtonV" + bit
        text: String(value)
        checkable: false
        // A set bit stands out in any palette: filled with the accent colour.
        palette.button: pad.floatView ? pad.floatView.tint(pad.t0 + bit, value)
                        : value === 1 ? Theme.bitOn : Theme.palette.button
        palette.buttonText: value === 1 ? "white" : Theme.palette.buttonText
        font.bold: value === 1
        focusPolicy: Qt.TabFocus
        Layout.fillWidth: true
        Layout.minimumWidth: 24
        Layout.preferredWidth: 36
        Layout.maximumWidth: 56
        implicitHeight: pad.bitHeight
        padding: 0
        font.family: Theme.monoFamily
        font.pixelSize: Theme.fontSize + 1
        Accessible.name: qsTr("Bit %1").arg(pad.t0 + bit)
        Accessible.description: !enabled ? qsTr("outside the %1-bit width").arg(NumberTypeViewer.Size)
                                : (value === 1 ? qsTr("set") : qsTr("clear"))
                                  + (pad.floatView ? ", " + pad.floatView.roleName(pad.t0 + bit) : "")
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: qsTr("Bit %1").arg(pad.t0 + bit)
        onClicked: pad.model.ButtonV_Click(bit)
        onHoveredChanged: if (pad.floatView) pad.floatView.pointed(pad.t0 + bit, hovered)
        onActiveFocusChanged: if (pad.floatView) pad.floatView.pointed(pad.t0 + bit, activeFocus)
        onPressedChanged: if (pad.floatView && pressed) pad.floatView.pointed(pad.t0 + bit, true)
    }

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 2

        Label {
            objectName: "LabelT1"
            text: pad.model ? String(pad.model.T1) : ""
            font.family: Theme.monoFamily
            font.pixelSize: Theme.fontSize - 3
            color: Theme.subtle
            horizontalAlignment: Text.AlignRight
            Layout.preferredWidth: 18
        }
        BitButton { bit: 7 }
        BitButton { bit: 6 }
        BitButton { bit: 5 }
        BitButton { bit: 4 }
        Item { Layout.preferredWidth: 3 }
        BitButton { bit: 3 }
        BitButton { bit: 2 }
        BitButton { bit: 1 }
        BitButton { bit: 0 }
        Label {
            objectName: "LabelT0"
            text: String(pad.t0)
            font.family: Theme.monoFamily
            font.pixelSize: Theme.fontSize - 3
            color: Theme.subtle
            Layout.preferredWidth: 18
        }
    }
}
