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

    // The digits' font, made once for the sixteen of them.
    readonly property font digitFont: Qt.font({ family: Theme.monoFamily, pixelSize: Theme.fontSize + 2 })

    // A key's name, key and tooltip. Each key gives its own name (Accessible.name), object name and
    // label as plain values: bindings of each key that only put those together from a digit or an
    // operator's name cost more to make than the rest of the key.
    component KeyButton: LightButton {
        property string key: ""
        focusPolicy: QtValues.TabFocus
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumWidth: 30
        Layout.minimumHeight: Theme.touch
        Layout.preferredWidth: 48
        Layout.preferredHeight: Theme.touch
        Layout.maximumHeight: 96
        padding: 2
        // The tooltip's text, read once the pointer is over the key.
        function toolTipText() {
            return key.length > 0 ? qsTr("%1 (key %2)").arg(Accessible.name).arg(key) : Accessible.name
        }
        onHoveredChanged: HoverTips.follow(this, hovered, toolTipText)
    }

    // A digit key: its label is the digit, which is also its key.
    component Digit: KeyButton {
        required property int digit
        font: keypad.digitFont
        Accessible.name: qsTr("Digit %1").arg(text)
        enabled: digit < 2 ? GlobalShortCutKeyViewer.IsKeyEnabled
               : digit < 8 ? GlobalShortCutKeyViewer.OctEnabled
               : digit < 10 ? GlobalShortCutKeyViewer.DecEnabled
               : GlobalShortCutKeyViewer.HexEnabled
        function toolTipText() { return qsTr("%1 (key %2)").arg(Accessible.name).arg(text) }
    }

    component Operator: KeyButton {
        id: operatorKey
        // Its place among the box operators (the order of the view model's operator list).
        required property int opIndex
        readonly property string effect: OperatorHints.Effect(opIndex, MainPage.SelectedIndex)
        enabled: GlobalShortCutKeyViewer.OpEnabled
        // Operator symbols large, operator words (mod, or, shl, ...) all in one smaller size.
        font.pixelSize: text.length > 1 ? Theme.fontSize - 2 : Theme.fontSize + 2
        Accessible.description: effect
        function toolTipText() {
            return effect.length === 0 ? Accessible.name
                   : key.length > 0 ? qsTr("%1: %2 (key %3)").arg(Accessible.name).arg(effect).arg(key)
                   : qsTr("%1: %2").arg(Accessible.name).arg(effect)
        }
        // Under the pointer or the keyboard focus, the key shows which boxes it will use (also
        // where the platform draws no hover effects).
        hoverEnabled: true
        readonly property bool pointed: hovered || visualFocus
        onPointedChanged: pointed ? OperatorHints.Pointed = opIndex : OperatorHints.Leave(opIndex)
        Component.onDestruction: OperatorHints.Leave(opIndex)
    }

    Digit { objectName: "Button_Input_C"; digit: 12; text: "C"; onClicked: MainPage.Button_Input_C_Click() }
    Digit { objectName: "Button_Input_D"; digit: 13; text: "D"; onClicked: MainPage.Button_Input_D_Click() }
    Digit { objectName: "Button_Input_E"; digit: 14; text: "E"; onClicked: MainPage.Button_Input_E_Click() }
    Digit { objectName: "Button_Input_F"; digit: 15; text: "F"; onClicked: MainPage.Button_Input_F_Click() }
    Operator { objectName: "Button_Input_Add"; opIndex: 0; text: "+"; Accessible.name: qsTr("Add"); key: "+"; onClicked: MainPage.Button_Input_Add_Click() }
    Operator { objectName: "Button_Input_Sub"; opIndex: 1; text: "−"; Accessible.name: qsTr("Subtract"); key: "-"; onClicked: MainPage.Button_Input_Sub_Click() }
    Operator { objectName: "Button_Input_Mul"; opIndex: 2; text: "×"; Accessible.name: qsTr("Multiply"); key: "*"; onClicked: MainPage.Button_Input_Mul_Click() }
    Operator { objectName: "Button_Input_Div"; opIndex: 3; text: "÷"; Accessible.name: qsTr("Divide"); key: "/"; onClicked: MainPage.Button_Input_Div_Click() }

    Digit { objectName: "Button_Input_8"; digit: 8; text: "8"; onClicked: MainPage.Button_Input_8_Click() }
    Digit { objectName: "Button_Input_9"; digit: 9; text: "9"; onClicked: MainPage.Button_Input_9_Click() }
    Digit { objectName: "Button_Input_A"; digit: 10; text: "A"; onClicked: MainPage.Button_Input_A_Click() }
    Digit { objectName: "Button_Input_B"; digit: 11; text: "B"; onClicked: MainPage.Button_Input_B_Click() }
    Operator { objectName: "Button_Input_Mod"; opIndex: 4; text: "mod"; Accessible.name: qsTr("Remainder"); key: "%"; onClicked: MainPage.Button_Input_Mod_Click() }
    Operator { objectName: "Button_Input_And"; opIndex: 5; text: "and"; Accessible.name: qsTr("And"); key: "&"; onClicked: MainPage.Button_Input_And_Click() }
    Operator { objectName: "Button_Input_Or"; opIndex: 6; text: "or"; Accessible.name: qsTr("Or"); key: "|"; onClicked: MainPage.Button_Input_Or_Click() }
    Operator { objectName: "Button_Input_Xor"; opIndex: 7; text: "xor"; Accessible.name: qsTr("Exclusive or"); key: "^"; onClicked: MainPage.Button_Input_Xor_Click() }

    Digit { objectName: "Button_Input_4"; digit: 4; text: "4"; onClicked: MainPage.Button_Input_4_Click() }
    Digit { objectName: "Button_Input_5"; digit: 5; text: "5"; onClicked: MainPage.Button_Input_5_Click() }
    Digit { objectName: "Button_Input_6"; digit: 6; text: "6"; onClicked: MainPage.Button_Input_6_Click() }
    Digit { objectName: "Button_Input_7"; digit: 7; text: "7"; onClicked: MainPage.Button_Input_7_Click() }
    Operator { objectName: "Button_Input_Shl"; opIndex: 8; text: "shl"; Accessible.name: qsTr("Shift left"); onClicked: MainPage.Button_Input_Shl_Click() }
    Operator { objectName: "Button_Input_Shr"; opIndex: 9; text: "shr"; Accessible.name: qsTr("Shift right"); onClicked: MainPage.Button_Input_Shr_Click() }
    Operator { objectName: "Button_Input_Sar"; opIndex: 10; text: "sar"; Accessible.name: qsTr("Arithmetic shift right"); onClicked: MainPage.Button_Input_Sar_Click() }
    KeyButton {
        id: swapButton
        readonly property var number: MainPage.SelectedIndex >= 0 ? MainPage.NumberBoxAt(MainPage.SelectedIndex).Number : null
        objectName: "Button_Input_Swap"
        text: "⇄"
        Accessible.name: qsTr("Reverse the byte order")
        key: "Ctrl+Shift+B"
        enabled: number !== null && number.CanOperated
        onClicked: number.SwapBytes()
    }

    Digit { objectName: "Button_Input_0"; digit: 0; text: "0"; onClicked: MainPage.Button_Input_0_Click() }
    Digit { objectName: "Button_Input_1"; digit: 1; text: "1"; onClicked: MainPage.Button_Input_1_Click() }
    Digit { objectName: "Button_Input_2"; digit: 2; text: "2"; onClicked: MainPage.Button_Input_2_Click() }
    Digit { objectName: "Button_Input_3"; digit: 3; text: "3"; onClicked: MainPage.Button_Input_3_Click() }
    Operator { objectName: "Button_Input_Rol"; opIndex: 11; text: "rol"; Accessible.name: qsTr("Rotate left"); onClicked: MainPage.Button_Input_Rol_Click() }
    Operator { objectName: "Button_Input_Ror"; opIndex: 12; text: "ror"; Accessible.name: qsTr("Rotate right"); onClicked: MainPage.Button_Input_Ror_Click() }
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
