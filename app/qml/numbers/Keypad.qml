// The input buttons: the sixteen digits (a digit outside the selected box's radix is disabled)
// and the thirteen operators between the selected box and its partner, and the byte swap of the
// selected box.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Radix

GridLayout {
    id: keypad

    // Eight columns: the digits as a 4 x 4 block, the operators beside them.
    columns: 8
    rowSpacing: 2
    columnSpacing: 2

    component KeyButton: LightButton {
        required property string spoken
        property string key: ""
        focusPolicy: Qt.TabFocus
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumWidth: 30
        Layout.minimumHeight: Theme.touch
        Layout.preferredWidth: 48
        Layout.preferredHeight: Theme.touch
        Layout.maximumHeight: 96
        padding: 2
        Accessible.name: spoken
        // The tooltip's text, read once the pointer is over the key.
        function toolTipText() { return key.length > 0 ? qsTr("%1 (key %2)").arg(spoken).arg(key) : spoken }
        onHoveredChanged: HoverTips.follow(this, hovered, toolTipText)
    }

    component Digit: KeyButton {
        required property int digit
        readonly property string glyph: "0123456789ABCDEF"[digit]
        objectName: "Button_Input_" + glyph
        text: glyph
        font.family: Theme.monoFamily
        font.pixelSize: Theme.fontSize + 2
        spoken: qsTr("Digit %1").arg(glyph)
        key: glyph
        enabled: digit < 2 ? GlobalShortCutKeyViewer.IsKeyEnabled
               : digit < 8 ? GlobalShortCutKeyViewer.OctEnabled
               : digit < 10 ? GlobalShortCutKeyViewer.DecEnabled
               : GlobalShortCutKeyViewer.HexEnabled
    }

    component Operator: KeyButton {
        id: operatorKey
        required property string op
        // Its place among the box operators (the order of the view model's operator list).
        readonly property int opIndex: ["Add", "Sub", "Mul", "Div", "Mod", "And", "Or", "Xor", "Shl", "Shr",
                                        "Sar", "Rol", "Ror"].indexOf(op)
        readonly property string effect: OperatorHints.Effect(opIndex, MainPage.SelectedIndex)
        objectName: "Button_Input_" + op
        enabled: GlobalShortCutKeyViewer.OpEnabled
        // Operator symbols large, operator words (mod, or, shl, ...) all in one smaller size.
        font.pixelSize: text.length > 1 ? Theme.fontSize - 2 : Theme.fontSize + 2
        Accessible.description: effect
        function toolTipText() {
            return effect.length === 0 ? spoken
                   : key.length > 0 ? qsTr("%1: %2 (key %3)").arg(spoken).arg(effect).arg(key)
                   : qsTr("%1: %2").arg(spoken).arg(effect)
        }
        // Under the pointer or the keyboard focus, the key shows which boxes it will use (also
        // where the platform draws no hover effects).
        hoverEnabled: true
        readonly property bool pointed: hovered || visualFocus
        onPointedChanged: pointed ? OperatorHints.Pointed = opIndex : OperatorHints.Leave(opIndex)
        Component.onDestruction: OperatorHints.Leave(opIndex)
    }

    Digit { digit: 12; onClicked: MainPage.Button_Input_C_Click() }
    Digit { digit: 13; onClicked: MainPage.Button_Input_D_Click() }
    Digit { digit: 14; onClicked: MainPage.Button_Input_E_Click() }
    Digit { digit: 15; onClicked: MainPage.Button_Input_F_Click() }
    Operator { op: "Add"; text: "+"; spoken: qsTr("Add"); key: "+"; onClicked: MainPage.Button_Input_Add_Click() }
    Operator { op: "Sub"; text: "−"; spoken: qsTr("Subtract"); key: "-"; onClicked: MainPage.Button_Input_Sub_Click() }
    Operator { op: "Mul"; text: "×"; spoken: qsTr("Multiply"); key: "*"; onClicked: MainPage.Button_Input_Mul_Click() }
    Operator { op: "Div"; text: "÷"; spoken: qsTr("Divide"); key: "/"; onClicked: MainPage.Button_Input_Div_Click() }

    Digit { digit: 8; onClicked: MainPage.Button_Input_8_Click() }
    Digit { digit: 9; onClicked: MainPage.Button_Input_9_Click() }
    Digit { digit: 10; onClicked: MainPage.Button_Input_A_Click() }
    Digit { digit: 11; onClicked: MainPage.Button_Input_B_Click() }
    Operator { op: "Mod"; text: "mod"; spoken: qsTr("Remainder"); key: "%"; onClicked: MainPage.Button_Input_Mod_Click() }
    Operator { op: "And"; text: "and"; spoken: qsTr("And"); key: "&"; onClicked: MainPage.Button_Input_And_Click() }
    Operator { op: "Or"; text: "or"; spoken: qsTr("Or"); key: "|"; onClicked: MainPage.Button_Input_Or_Click() }
    Operator { op: "Xor"; text: "xor"; spoken: qsTr("Exclusive or"); key: "^"; onClicked: MainPage.Button_Input_Xor_Click() }

    Digit { digit: 4; onClicked: MainPage.Button_Input_4_Click() }
    Digit { digit: 5; onClicked: MainPage.Button_Input_5_Click() }
    Digit { digit: 6; onClicked: MainPage.Button_Input_6_Click() }
    Digit { digit: 7; onClicked: MainPage.Button_Input_7_Click() }
    Operator { op: "Shl"; text: "shl"; spoken: qsTr("Shift left"); onClicked: MainPage.Button_Input_Shl_Click() }
    Operator { op: "Shr"; text: "shr"; spoken: qsTr("Shift right"); onClicked: MainPage.Button_Input_Shr_Click() }
    Operator { op: "Sar"; text: "sar"; spoken: qsTr("Arithmetic shift right"); onClicked: MainPage.Button_Input_Sar_Click() }
    KeyButton {
        id: swapButton
        readonly property var number: MainPage.SelectedIndex >= 0 ? MainPage.NumberBoxAt(MainPage.SelectedIndex).Number : null
        objectName: "Button_Input_Swap"
        text: "⇄"
        spoken: qsTr("Reverse the byte order")
        key: "Ctrl+Shift+B"
        enabled: number !== null && number.CanOperated
        onClicked: number.SwapBytes()
    }

    Digit { digit: 0; onClicked: MainPage.Button_Input_0_Click() }
    Digit { digit: 1; onClicked: MainPage.Button_Input_1_Click() }
    Digit { digit: 2; onClicked: MainPage.Button_Input_2_Click() }
    Digit { digit: 3; onClicked: MainPage.Button_Input_3_Click() }
    Operator { op: "Rol"; text: "rol"; spoken: qsTr("Rotate left"); onClicked: MainPage.Button_Input_Rol_Click() }
    Operator { op: "Ror"; text: "ror"; spoken: qsTr("Rotate right"); onClicked: MainPage.Button_Input_Ror_Click() }
    // The two cells after the operators: what the operator under the pointer or focus will do,
    // what the last new one from the keyboard did, or which boxes the operators use.
    Label {
        id: operatorHint
        objectName: "OperatorHint"
        readonly property string effect: OperatorHints.Effect(OperatorHints.Pointed, MainPage.SelectedIndex)
        readonly property int target: OperatorHints.TargetOf(MainPage.SelectedIndex)
        readonly property int operand: OperatorHints.OperandOf(MainPage.SelectedIndex)
        Layout.columnSpan: 2
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 96
        Layout.minimumWidth: 60
        text: effect.length > 0 ? effect
              : OperatorHints.Status.length > 0 ? OperatorHints.Status
              : target >= 0 ? qsTr("nb%1 op nb%2 → nb%1").arg(target + 1).arg(operand + 1) : ""
        color: effect.length > 0 || OperatorHints.Status.length > 0 ? Theme.palette.windowText : Theme.subtle
        font.pixelSize: Theme.fontSize - 3
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        // Drawn into the keypad's own texture, the text is smoothed against the window's colour
        // as it is on the window itself (against nothing, it would lose its subpixel smoothing).
        background: Rectangle {
            visible: Theme.keepsStillParts(operatorHint.GraphicsInfo.api)
            color: Theme.palette.window
        }
        // What a key did stays a while, then gives way to the boxes' roles again.
        Timer {
            running: OperatorHints.Status.length > 0
            interval: 6000
            onTriggered: OperatorHints.ClearStatus()
        }
    }
}
