// One of the four number boxes: the radix toggles, the number's text and, on the selected box, its
// own buttons (maximum, minimum, negate, complement, backspace, clear). A tap anywhere on the box
// selects it; the context menu (right button or a long press) copies, cuts and pastes, and copies
// the value as a literal for source code (Copy as, also Control+Shift+C).
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Radix

NumberBoxBase {
    id: box

    readonly property bool hasMessage: box.Number ? box.Number.HasMessage : false
    readonly property string radixName: box.Hex ? "HEX" : box.Oct ? "OCT" : box.Bin ? "BIN" : "DEC"
    // A box that is not selected may draw as one line (its radix as a label beside the number);
    // the selected one always shows its radix toggles and buttons.
    property bool compactWhenIdle: false
    // The size of the number's digits: larger where a big window has room for them.
    property int numberFontSize: Theme.numberFontSize
    readonly property bool compact: compactWhenIdle && !Selected
    // An operator key under the pointer or focus will read this box or write into it; the other
    // box it uses is the selected one.
    readonly property bool operatorHint: OperatorHints.Pointed >= 0 && !Selected
                                         && (OperatorHints.OperandOf(MainPage.SelectedIndex) === ListIndex
                                             || OperatorHints.TargetOf(MainPage.SelectedIndex) === ListIndex)
    // The keyboard gave the box itself the focus: the focus frame is drawn.
    readonly property bool keyboardFocus: KeyboardFocus.item === box
    property alias numberBlock: numberBlock
    // The context menu, made when it first opens.
    property QtObject menu: null
    // The Copy as menu that Control+Shift+C opens at the box, made when it first opens.
    property QtObject copyAsMenu: null
    // What the box is called (its number, radix and text), translated once rather than with every
    // change of the number.
    readonly property string spokenPattern: qsTr("Number box %1, %2, %3")

    objectName: "NumberBox" + box.ListIndex
    // Keys typed into the selected box leave the others as they are: each is one texture in every
    // frame. (Not while its face is tinted as an operator's other box: its text, drawn against a
    // face that lets the window through, would lose its subpixel smoothing in a texture.)
    layer.enabled: Theme.keepsStillParts(GraphicsInfo.api) && !box.Selected && !box.operatorHint
    implicitWidth: 280
    implicitHeight: column.implicitHeight + 2 * column.anchors.margins
    activeFocusOnTab: true

    Accessible.role: Accessible.ListItem
    Accessible.name: spokenPattern.arg(box.ListIndex + 1).arg(box.radixName)
                     .arg(box.Number ? box.Number.NumberString : "")
    Accessible.selected: box.Selected
    Accessible.description: boxStatus.reason.length > 0
                            ? qsTr("%1. F%2 selects it").arg(boxStatus.reason).arg(box.ListIndex + 1)
                            : qsTr("F%1 selects it").arg(box.ListIndex + 1)

    component RadixToggle: LightButton {
        id: toggle
        required property string name
        required property bool on
        required property string key
        required property string spoken
        objectName: name
        checkable: true
        checked: on
        flat: !on
        focusPolicy: QtValues.TabFocus
        implicitHeight: Theme.compact
        Layout.fillWidth: true
        Layout.minimumWidth: 40
        Layout.maximumWidth: 72
        font.pixelSize: Theme.fontSize - 2
        Accessible.name: spoken
        function toolTipText() { return qsTr("%1 (%2)").arg(spoken).arg(key) }
        onHoveredChanged: HoverTips.follow(this, hovered, toolTipText)
        // The check state shows the box's radix and nothing else. Whatever changed it (a click,
        // a touch, Space, an assistive tool's toggle or press action, toggle()), the box decides:
        // the binding comes back and the change goes through the box's handlers.
        onCheckedChanged: {
            if (checked === on)
                return
            const wanted = checked
            checked = Qt.binding(() => toggle.on)
            box.SetToggleChecked(name, wanted)
            box.ToggleButton_Click()
        }
    }

    component BoxButton: LightButton {
        required property string spoken
        property string key: ""
        focusPolicy: QtValues.TabFocus
        implicitHeight: Theme.touch
        Layout.fillWidth: true
        Layout.minimumWidth: 36
        Layout.preferredWidth: 44
        Accessible.name: spoken
        function toolTipText() { return key.length > 0 && key !== spoken ? qsTr("%1 (%2)").arg(spoken).arg(key) : spoken }
        onHoveredChanged: HoverTips.follow(this, hovered, toolTipText)
    }

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: box.Selected ? Theme.selection : box.operatorHint ? Theme.partner : Theme.palette.base
        border.color: box.Selected ? Theme.selectionBorder : box.operatorHint ? Theme.partnerBorder : Theme.frame
        border.width: box.Selected || box.operatorHint ? 2 : 1
    }
    BoxStatus {
        id: boxStatus
        box: box
    }
    // The keyboard focus, inside the border that marks the selected box.
    LazyFocusFrame {
        control: box
        inset: 3
        shown: box.keyboardFocus
    }

    TapHandler {
        onTapped: box.UserControl_Tapped()
        // A finger held still until the menu opens has chosen the menu, not a drag.
        onLongPressed: {
            boxDragDrop.refuseTouchDrag()
            box.openMenu()
        }
    }
    TapHandler {
        acceptedButtons: QtValues.RightButton
        onTapped: box.openMenu()
    }
    Keys.onSpacePressed: box.UserControl_Tapped()
    // (A signal whose name begins with a capital has no handler name in markup: joined here.)
    function makeOwnButtons() { if (Selected) ownButtonsLoader.active = true }
    Component.onCompleted: {
        makeOwnButtons()
        SelectedChanged.connect(makeOwnButtons)
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        // (A compact box makes room for the focus frame while it has it.)
        anchors.margins: box.compact && !box.keyboardFocus ? 3 : Theme.margin
        spacing: Theme.spacing

        RowLayout {
            Layout.fillWidth: true
            visible: !box.compact
            spacing: 2
            Label {
                text: "nb" + (box.ListIndex + 1)
                color: Theme.subtle
                font.pixelSize: Theme.fontSize - 2
                Layout.preferredWidth: 30
                Accessible.ignored: true
            }
            RadixToggle { name: "TBHex"; text: "HEX"; on: box.Hex; key: "F9"; spoken: qsTr("Hexadecimal") }
            RadixToggle { name: "TBDec"; text: "DEC"; on: box.Dec; key: "F10"; spoken: qsTr("Decimal") }
            RadixToggle { name: "TBOct"; text: "OCT"; on: box.Oct; key: "F11"; spoken: qsTr("Octal") }
            RadixToggle { name: "TBBin"; text: "BIN"; on: box.Bin; key: "F12"; spoken: qsTr("Binary") }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            Label {
                visible: box.compact
                text: "nb" + (box.ListIndex + 1) + " " + box.radixName
                color: Theme.subtle
                font.pixelSize: Theme.fontSize - 2
                Layout.alignment: QtValues.AlignTop
                Layout.topMargin: 3
                Accessible.ignored: true
            }
        TextEdit {
            id: numberBlock
            objectName: "NumberBlock"
            Layout.fillWidth: true
            Layout.minimumHeight: Theme.compact - 4
            // The layout's share is what is left beside the label, whatever the text's own width.
            Layout.preferredWidth: 0
            readOnly: true
            selectByMouse: true
            persistentSelection: true
            // Lines break between digit groups only.
            wrapMode: TextEdit.Wrap
            horizontalAlignment: TextEdit.AlignRight
            verticalAlignment: TextEdit.AlignVCenter
            // One font, set whole: each change of it lays the number out again.
            font: Qt.font({ family: Theme.monoFamily, pixelSize: box.numberFontSize })
            color: box.hasMessage ? Theme.message : Theme.palette.text
            selectionColor: Theme.palette.highlight
            selectedTextColor: Theme.palette.highlightedText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            onSelectedTextChanged: if (selectedText.length > 0) box.NumberBlock_SelectionChanged()
            function arrange() { NumberLayout.Arrange(textDocument, width - leftPadding - rightPadding, 0) }
            // The number goes into the document as it is shown, arranged in the same edit (nothing
            // else writes the text, so a change of it needs no arranging of its own); then, as a
            // new text leaves it, the cursor is at the start with nothing selected.
            function show() {
                NumberLayout.Show(textDocument, box.Number ? box.Number.NumberString : "",
                                  width - leftPadding - rightPadding, 0)
                if (cursorPosition !== 0 || selectionEnd !== selectionStart)
                    cursorPosition = 0
            }
            onWidthChanged: arrange()
            onFontChanged: arrange()
            // (A signal whose name begins with a capital has no handler name in markup: joined here.)
            Component.onCompleted: {
                show()
                if (box.Number) box.Number.NumberStringChanged.connect(show)
            }

            // The box's own clipboard keys while its text has the focus: a selected part copies
            // just that part, otherwise the whole number in the box's radix.
            Keys.onPressed: event => {
                if (event.matches(StandardKey.Copy)) {
                    box.MenuFlyoutItemCopy_Click(selectedText, length)
                } else if (event.matches(StandardKey.Cut)) {
                    box.MenuFlyoutItemCut_Click(selectedText.length, length)
                } else if (event.matches(StandardKey.Paste)) {
                    box.MenuFlyoutItemPaste_Click()
                } else if (event.matches(StandardKey.SelectAll)) {
                    selectAll()
                } else {
                    return
                }
                event.accepted = true
            }
        }
        }

        CarryFlags {
            Layout.fillWidth: true
            model: box.Model
        }

        // The box's own buttons, made when the box is first selected and kept from then on.
        Loader {
            id: ownButtonsLoader
            Layout.fillWidth: true
            visible: box.Selected
            active: false
            sourceComponent: ownButtons
        }
    }

    Component {
        id: ownButtons
        RowLayout {
            spacing: 2
            layer.enabled: Theme.keepsStillParts(GraphicsInfo.api)
            BoxButton { objectName: "ButtonMax"; text: "max"; spoken: qsTr("Maximum"); key: ";"; onClicked: box.ButtonMax_Click() }
            BoxButton { objectName: "ButtonMin"; text: "min"; spoken: qsTr("Minimum"); key: "'"; onClicked: box.ButtonMin_Click() }
            BoxButton {
                objectName: "ButtonNeg"; text: "±"; spoken: qsTr("Negate"); key: "N"
                enabled: box.Number ? box.Number.NegEnabled && box.Number.CanOperated : false
                onClicked: box.ButtonNeg_Click()
            }
            BoxButton {
                objectName: "ButtonNot"; text: "not"; spoken: qsTr("Complement"); key: "~"
                enabled: box.Number ? box.Number.CanOperated : false
                onClicked: box.ButtonNot_Click()
            }
            BoxButton { objectName: "ButtonBksp"; text: "⌫"; spoken: qsTr("Delete the last digit"); key: qsTr("Backspace"); onClicked: box.ButtonBksp_Click() }
            BoxButton { objectName: "ButtonClr"; text: "C"; spoken: qsTr("Clear"); key: qsTr("Esc"); onClicked: box.ButtonClr_Click() }
        }
    }

    // Drags of this box onto other targets, and drops of numbers onto it. It lies under the
    // box's controls, so that a drag starts only where no button or text takes the press.
    BoxDragDrop {
        id: boxDragDrop
        box: box.Model
        z: -1
    }

    // The menus come from their own files, so that the window starts without reading them.
    function openMenu() {
        if (!menu) menu = Qt.createComponent("NumberBoxMenu.qml").createObject(box, { box: box })
        menu.popup()
    }

    // The Copy as menu at the box's top left corner, its first item current, so that the arrow
    // keys and Enter choose a format.
    function openCopyAsMenu() {
        if (!copyAsMenu) {
            copyAsMenu = Qt.createComponent("CopyAsMenu.qml").createObject(box, { objectName: "CopyAsMenuOfBox" })
            copyAsMenu.number = Qt.binding(() => box.Number)
        }
        copyAsMenu.popup(box, Theme.margin, Theme.margin)
        copyAsMenu.currentIndex = 0
    }
}
