// A box's value at 32 or 64 bits read as a float: the legend of the three fields that tint the bit
// pads while the view is shown, the decoded fields, the exact value, and what the bit under the
// pointer, the keyboard focus or a finger would make of the value.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Radix

ColumnLayout {
    id: view

    property alias number: layout.Number
    property alias viewer: layout
    readonly property bool available: layout.Available
    // The bit last pointed at (-1 for none); it stays after a press so that a tap shows its result.
    property int pointedBit: -1
    readonly property int pointedField: pointedBit >= 0 ? layout.FieldOf(pointedBit) : -1

    // The pads ask these while the view tints them.
    function fieldColour(field) {
        return field === 2 ? Theme.signField : field === 1 ? Theme.exponentField : Theme.mantissaField
    }
    function fieldName(field) {
        return field === 2 ? qsTr("sign") : field === 1 ? qsTr("exponent") : field === 0 ? qsTr("mantissa") : ""
    }
    function tint(bit, value) {
        const field = layout.FieldOf(bit)
        if (field < 0) return Theme.palette.button
        return value === 1 ? fieldColour(field) : Theme.fieldTint(fieldColour(field))
    }
    function roleName(bit) {
        return fieldName(layout.FieldOf(bit))
    }
    function pointed(bit, on) {
        if (on) pointedBit = bit
        else if (pointedBit === bit) pointedBit = -1
    }

    spacing: 2
    // While hidden the pads tell the view nothing: a bit pointed at before is no longer known.
    onVisibleChanged: if (!visible) pointedBit = -1

    FloatLayoutViewer {
        id: layout
    }

    component Legend: RowLayout {
        id: legend
        required property int field
        spacing: 3
        Accessible.ignored: true
        Rectangle {
            implicitWidth: 12
            implicitHeight: 12
            radius: 2
            color: view.fieldColour(legend.field)
        }
        Label {
            text: view.fieldName(legend.field)
            font.pixelSize: Theme.fontSize - 2
        }
    }

    component FieldRow: Label {
        required property string name
        required property string value
        objectName: name
        text: value
        Layout.fillWidth: true
        wrapMode: Text.WrapAnywhere
        font.family: Theme.monoFamily
        font.pixelSize: Theme.fontSize - 1
        Accessible.role: Accessible.StaticText
        Accessible.name: name + ": " + value
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacing * 2
        Label {
            objectName: "FloatTitle"
            text: qsTr("Float (binary%1)").arg(layout.Bits)
            font.bold: true
            Layout.fillWidth: true
            // A narrow page gives the legend its room: the title is shortened, not drawn under it.
            elide: Text.ElideRight
        }
        Legend { objectName: "LegendSign"; field: 2 }
        Legend { field: 1 }
        Legend { field: 0 }
    }

    GridLayout {
        objectName: "FloatFields"
        Layout.fillWidth: true
        columns: 2
        columnSpacing: Theme.margin
        rowSpacing: 0
        visible: view.available

        Label { text: qsTr("Sign"); color: Theme.subtle; Accessible.ignored: true }
        FieldRow {
            name: qsTr("Sign")
            objectName: "FloatSign"
            value: layout.Negative ? qsTr("1, negative") : qsTr("0, positive")
        }
        Label { text: qsTr("Exponent"); color: Theme.subtle; Accessible.ignored: true }
        FieldRow {
            name: qsTr("Exponent")
            objectName: "FloatExponent"
            value: !layout.IsFinite ? qsTr("%1, all ones").arg(layout.BiasedExponent)
                   : layout.BiasedExponent === 0 ? qsTr("0, taken as 1 − %1 = %2").arg(layout.Bias).arg(layout.UnbiasedExponent)
                   : qsTr("%1 − %2 = %3").arg(layout.BiasedExponent).arg(layout.Bias).arg(layout.UnbiasedExponent)
        }
        Label { text: qsTr("Mantissa"); color: Theme.subtle; Accessible.ignored: true }
        FieldRow {
            name: qsTr("Mantissa")
            objectName: "FloatMantissa"
            value: layout.IsFinite ? qsTr("%1 / 2^%2, significand %3").arg(layout.MantissaHex).arg(layout.MantissaBits).arg(layout.Significand)
                                   : layout.MantissaHex
        }
        Label { text: qsTr("Class"); color: Theme.subtle; Accessible.ignored: true }
        FieldRow {
            name: qsTr("Class")
            objectName: "FloatClass"
            value: layout.IsNaN ? qsTr("%1, payload %2").arg(layout.ClassName).arg(layout.PayloadHex) : layout.ClassName
        }
        Label { text: qsTr("Value"); color: Theme.subtle; Accessible.ignored: true }
        FieldRow {
            name: qsTr("Value")
            objectName: "FloatValue"
            value: layout.ShortValue
        }
        Label { text: qsTr("Exact"); color: Theme.subtle; Layout.alignment: Qt.AlignTop; Accessible.ignored: true }
        // Up to 1076 characters: a few lines shown, the rest scrolled to.
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(exact.implicitHeight, 4 * (Theme.fontSize + 4))
            contentWidth: availableWidth
            // Follows the text as it wraps to fewer lines on a wider page.
            contentHeight: exact.implicitHeight
            clip: true
            TextEdit {
                id: exact
                objectName: "FloatExact"
                width: parent.width
                text: layout.ExactValue
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.WrapAnywhere
                font.family: Theme.monoFamily
                font.pixelSize: Theme.fontSize - 1
                color: Theme.palette.text
                selectionColor: Theme.palette.highlight
                selectedTextColor: Theme.palette.highlightedText
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Exact value: %1").arg(text)
            }
        }
    }

    // The value the pointed bit gives: hover, focus or press a bit to see it, click it to take it.
    Label {
        objectName: "FloatPreview"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        visible: view.available
        color: view.pointedField >= 0 ? Theme.palette.windowText : Theme.subtle
        font.pixelSize: Theme.fontSize - 1
        text: view.pointedField >= 0
              ? qsTr("Bit %1 (%2): %3 becomes %4, %5").arg(view.pointedBit).arg(view.fieldName(view.pointedField))
                .arg(layout.ShortValue).arg(layout.ShortValueWithBit(view.pointedBit)).arg(layout.ClassNameWithBit(view.pointedBit))
              : qsTr("Point at a bit to see the value it gives")
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Label {
        objectName: "FloatUnavailable"
        Layout.fillWidth: true
        visible: !view.available
        wrapMode: Text.Wrap
        color: Theme.subtle
        text: layout.Number && layout.Number.HasMessage ? qsTr("The box shows a message")
                                                        : qsTr("Floats are read at 32 and 64 bits")
    }
}
