// The field selected on the bit pads and the facts of the whole number: the field's [hi:lo], width
// and value with the actions on it, and the set bits, zeros, parity and sign extension of the value,
// all following every change of the number, its partner box and the width.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Radix

ColumnLayout {
    id: panel

    // The number the pads show (the selected box's).
    property var number: null
    readonly property bool selected: BitFieldViewer.HasSelection
    readonly property bool ready: BitFieldViewer.HasValue && selected
    readonly property string none: qsTr("none")
    readonly property string parityText: BitFieldViewer.Parity === 1 ? qsTr("odd") : qsTr("even")

    spacing: 2

    Binding {
        target: BitFieldViewer
        property: "Number"
        value: panel.number
    }

    component ActionButton: LightButton {
        focusPolicy: Qt.TabFocus
        implicitHeight: Theme.compact
        font.pixelSize: Theme.fontSize - 2
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: Accessible.name
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacing
        Label {
            objectName: "FieldLabel"
            Layout.fillWidth: true
            text: !panel.selected
                  ? qsTr("Select bits: drag, Shift+click, Shift+arrows")
                  : BitFieldViewer.HasValue
                    ? qsTr("Field [%1:%2] · %3 bits · %4 · %5 · %6").arg(BitFieldViewer.Hi).arg(BitFieldViewer.Lo)
                      .arg(BitFieldViewer.FieldWidth).arg(BitFieldViewer.FieldHex).arg(BitFieldViewer.FieldUnsigned)
                      .arg(BitFieldViewer.FieldSigned)
                    : qsTr("Field [%1:%2] · %3 bits").arg(BitFieldViewer.Hi).arg(BitFieldViewer.Lo).arg(BitFieldViewer.FieldWidth)
            color: panel.selected ? Theme.palette.windowText : Theme.subtle
            font.family: panel.selected ? Theme.monoFamily : Qt.application.font.family
            font.pixelSize: Theme.fontSize - 2
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: !panel.selected ? text
                             : qsTr("Field of bits %1 to %2, %3 bits").arg(BitFieldViewer.Hi).arg(BitFieldViewer.Lo)
                               .arg(BitFieldViewer.FieldWidth)
                               + (BitFieldViewer.HasValue ? qsTr(": hexadecimal %1, unsigned %2, signed %3")
                                                            .arg(BitFieldViewer.FieldHex).arg(BitFieldViewer.FieldUnsigned)
                                                            .arg(BitFieldViewer.FieldSigned) : "")
        }
        ActionButton {
            objectName: "ButtonFieldDeselect"
            text: "×"
            enabled: panel.selected
            Accessible.name: qsTr("Clear the selection")
            onClicked: BitFieldViewer.ClearSelection()
        }
    }

    Flow {
        objectName: "FieldActions"
        Layout.fillWidth: true
        spacing: 2
        ActionButton {
            objectName: "ButtonFieldSet"
            text: qsTr("Set")
            enabled: panel.ready
            Accessible.name: qsTr("Set the field's bits")
            onClicked: BitFieldViewer.SetField()
        }
        ActionButton {
            objectName: "ButtonFieldClear"
            text: qsTr("Clear")
            enabled: panel.ready
            Accessible.name: qsTr("Clear the field's bits")
            onClicked: BitFieldViewer.ClearField()
        }
        ActionButton {
            objectName: "ButtonFieldInvert"
            text: qsTr("Invert")
            enabled: panel.ready
            Accessible.name: qsTr("Invert the field's bits")
            onClicked: BitFieldViewer.InvertField()
        }
        ActionButton {
            objectName: "ButtonFieldReverse"
            text: qsTr("Reverse")
            enabled: panel.ready
            Accessible.name: qsTr("Reverse the order of the field's bits")
            onClicked: BitFieldViewer.ReverseField()
        }
        ActionButton {
            objectName: "ButtonFieldExtract"
            text: qsTr("Extract")
            enabled: BitFieldViewer.CanExtract
            Accessible.name: qsTr("Put the field's value into the partner box")
            onClicked: BitFieldViewer.Extract()
        }
        ActionButton {
            objectName: "ButtonFieldInsert"
            text: qsTr("Insert")
            enabled: BitFieldViewer.CanInsert
            Accessible.name: qsTr("Put the partner box's value into the field")
            onClicked: BitFieldViewer.Insert()
        }
    }

    Label {
        objectName: "FactsLabel"
        Layout.fillWidth: true
        text: !BitFieldViewer.HasValue ? qsTr("No value")
              : qsTr("%1 set · %2 leading, %3 trailing zeros · highest %4, lowest %5 · parity %6")
                .arg(BitFieldViewer.PopCount).arg(BitFieldViewer.LeadingZeros).arg(BitFieldViewer.TrailingZeros)
                .arg(BitFieldViewer.HighestSetBit >= 0 ? BitFieldViewer.HighestSetBit : panel.none)
                .arg(BitFieldViewer.LowestSetBit >= 0 ? BitFieldViewer.LowestSetBit : panel.none).arg(panel.parityText)
        color: Theme.subtle
        font.pixelSize: Theme.fontSize - 2
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: !BitFieldViewer.HasValue ? text
                         : qsTr("%1 bits set, %2 leading zeros, %3 trailing zeros, highest set bit %4, lowest set bit %5, %6 parity")
                           .arg(BitFieldViewer.PopCount).arg(BitFieldViewer.LeadingZeros).arg(BitFieldViewer.TrailingZeros)
                           .arg(BitFieldViewer.HighestSetBit >= 0 ? BitFieldViewer.HighestSetBit : panel.none)
                           .arg(BitFieldViewer.LowestSetBit >= 0 ? BitFieldViewer.LowestSetBit : panel.none)
                           .arg(panel.parityText)
    }

    RowLayout {
        objectName: "SignExtendRow"
        Layout.fillWidth: true
        spacing: 2
        ActionButton {
            objectName: "ButtonSignBitDown"
            text: "−"
            enabled: BitFieldViewer.SignBit > 0
            Accessible.name: qsTr("Sign-extend from a lower bit")
            onClicked: BitFieldViewer.SignBit = BitFieldViewer.SignBit - 1
        }
        ActionButton {
            objectName: "ButtonSignBitUp"
            text: "+"
            enabled: BitFieldViewer.SignBit < Number(NumberTypeViewer.Size) - 1
            Accessible.name: qsTr("Sign-extend from a higher bit")
            onClicked: BitFieldViewer.SignBit = BitFieldViewer.SignBit + 1
        }
        ActionButton {
            objectName: "ButtonSignExtend"
            text: qsTr("Sign-extend from bit %1").arg(BitFieldViewer.SignBit)
            enabled: BitFieldViewer.HasValue
            Accessible.name: qsTr("Sign-extend from bit %1, giving %2").arg(BitFieldViewer.SignBit)
                             .arg(BitFieldViewer.SignExtended)
            onClicked: BitFieldViewer.SignExtend()
        }
        Label {
            objectName: "SignExtendedLabel"
            Layout.fillWidth: true
            text: BitFieldViewer.HasValue ? "→ " + BitFieldViewer.SignExtended : ""
            font.family: Theme.monoFamily
            font.pixelSize: Theme.fontSize - 2
            color: Theme.subtle
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}
