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

    // The bit number of the enabled bit button, on this pad or one beside it, at a point of the
    // window; -1 for none. A drag that starts on one pad selects across the others.
    function bitAt(scenePoint) {
        const pads = pad.parent.children
        for (let i = 0; i < pads.length; ++i) {
            const other = pads[i]
            if (other.padButton === undefined || !other.visible) continue
            for (let k = 0; k < 8; ++k) {
                const button = other.padButton(k)
                const p = button.mapFromItem(null, scenePoint.x, scenePoint.y)
                if (button.contains(p)) return button.enabled ? button.bitNumber : -1
            }
        }
        return -1
    }

    // Gives the keyboard focus to the bit button of bit `n` on this pad or one beside it.
    function focusBit(n) {
        const pads = pad.parent.children
        for (let i = 0; i < pads.length; ++i) {
            const other = pads[i]
            if (other.padButton === undefined || n < other.t0 || n > other.t0 + 7) continue
            const button = other.padButton(n - other.t0)
            if (button && button.enabled) button.forceActiveFocus(Qt.TabFocusReason)
        }
    }

    function padButton(k) {
        for (let i = 0; i < row.children.length; ++i)
            if (row.children[i].isBitButton === true && row.children[i].bit === k) return row.children[i]
        return null
    }

    component BitButton: LightButton {
        id: bitButton
        required property int bit
        readonly property int value: pad.viewer ? pad.viewer["V" + bit] : 0
        readonly property bool isBitButton: true
        readonly property int bitNumber: pad.t0 + bit
        readonly property bool inField: BitFieldViewer.HasSelection && bitNumber >= BitFieldViewer.Lo
                                        && bitNumber <= BitFieldViewer.Hi
        // The bit a drag started on.
        property int dragFrom: -1
        // The press was a Shift+click: it selects, and the click that follows does not toggle.
        property bool shiftTapped: false
        // The pointer left the button while pressed: its release is no click on the bit.
        property bool pointerLeft: false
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
                                  + (inField ? qsTr(", in the selected field") : "")
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: qsTr("Bit %1").arg(pad.t0 + bit)
        onPressed: {
            shiftTapped = false
            pointerLeft = false
        }
        onClicked: {
            if (shiftTapped || pointerLeft) {
                shiftTapped = false
                pointerLeft = false
                return
            }
            BitFieldViewer.SetOrigin(bitNumber)
            pad.model.ButtonV_Click(bit)
        }
        onHoveredChanged: if (pad.floatView) pad.floatView.pointed(pad.t0 + bit, hovered)
        onActiveFocusChanged: {
            if (activeFocus) BitFieldViewer.SetOrigin(bitNumber)
            if (pad.floatView) pad.floatView.pointed(pad.t0 + bit, activeFocus)
        }
        onPressedChanged: if (pad.floatView && pressed) pad.floatView.pointed(pad.t0 + bit, true)
        // Shift+Left and Shift+Right move the field's free end to the next higher or lower bit.
        Keys.onPressed: (event) => {
            if (!(event.modifiers & Qt.ShiftModifier) || (event.key !== Qt.Key_Left && event.key !== Qt.Key_Right))
                return
            const target = bitNumber + (event.key === Qt.Key_Left ? 1 : -1)
            event.accepted = true
            if (target < 0 || target >= NumberTypeViewer.Size) return
            BitFieldViewer.ExtendTo(target, bitNumber)
            pad.focusBit(target)
        }

        // Shift+click selects from the last bit clicked or reached; the bit is not toggled. The tap
        // is seen beside the button, before its click.
        TapHandler {
            acceptedModifiers: Qt.ShiftModifier
            onTapped: {
                bitButton.shiftTapped = true
                BitFieldViewer.ExtendTo(bitButton.bitNumber)
            }
        }
        // A sideways drag, by mouse or touch, selects the bits from where it started to where it is;
        // an upright one is left to the page's scrolling.
        DragHandler {
            target: null
            yAxis.enabled: false
            onActiveChanged: bitButton.dragFrom = active ? bitButton.bitNumber : -1
            onCentroidChanged: {
                // The handler sees the pointer's moves before the button does, and may keep them from it.
                if (!bitButton.contains(centroid.position)) bitButton.pointerLeft = true
                if (!active || bitButton.dragFrom < 0) return
                const n = pad.bitAt(centroid.scenePosition)
                if (n >= 0) BitFieldViewer.SelectRange(bitButton.dragFrom, n)
            }
        }
        // The bits of the selected field are underlined.
        Rectangle {
            objectName: "FieldMark"
            visible: bitButton.inField
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 2
            height: 4
            radius: 1
            color: Theme.fieldMark
        }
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
