// One row of the variables list: the variable's name, its value (which can be dragged onto a number
// box) and a button that deletes the variable. A tap on the row selects the variable for editing;
// a number box dropped on the row becomes the variable's value.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Radix

Rectangle {
    id: row

    // The variable (a VarItem).
    property QtObject item: null
    property bool selected: false
    property alias valueDrag: valueDrag

    signal tapped()
    signal deleteClicked()

    implicitHeight: Math.max(Theme.touch, content.implicitHeight + 2 * Theme.spacing)
    radius: 4
    color: selected ? Theme.selection : Theme.palette.base
    border.color: selected ? Theme.selectionBorder : Theme.frame
    border.width: selected ? 2 : 1
    Accessible.role: Accessible.ListItem
    Accessible.name: item ? qsTr("Variable %1, %2").arg(item.VarName).arg(item.VarValue) : ""
    Accessible.selected: selected
    // The row is a Tab stop of its own: Space or Enter on it is a tap.
    activeFocusOnTab: true
    Keys.onSpacePressed: row.tapped()
    Keys.onReturnPressed: row.tapped()
    Keys.onEnterPressed: row.tapped()

    TapHandler {
        onTapped: row.tapped()
    }
    // The keyboard focus, inside the border that marks the selected row.
    FocusFrame {
        inset: 3
        visible: KeyboardFocus.item === row
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: 2
        spacing: Theme.margin

        Label {
            objectName: "VarName"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: row.item ? "$" + row.item.VarName : ""
            font.family: Theme.monoFamily
            elide: Text.ElideRight
        }
        // The whole value, over more lines when it must, breaking between groups of four digits.
        TextEdit {
            id: valueLabel
            objectName: "VarValue"
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            Layout.fillHeight: true
            text: row.item ? row.item.VarValue : ""
            readOnly: true
            activeFocusOnPress: false
            font.family: Theme.monoFamily
            font.pixelSize: Theme.fontSize
            color: Theme.palette.text
            wrapMode: TextEdit.Wrap
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            function arrange() { NumberLayout.Arrange(textDocument, width - leftPadding - rightPadding, 4) }
            onTextChanged: arrange()
            onWidthChanged: arrange()
            onFontChanged: arrange()

            // Above the text, which would otherwise take the press a drag starts with.
            Item {
                anchors.fill: parent
                NumberDrag {
                    id: valueDrag
                    kind: "variable"
                    varItem: row.item
                    label: valueLabel.text
                }
            }
        }
        ToolButton {
            id: deleteButton
            objectName: "ButtonDelete"
            Layout.preferredWidth: Theme.touch
            Layout.preferredHeight: Theme.touch
            text: "✕"
            focusPolicy: Qt.TabFocus
            Accessible.name: row.item ? qsTr("Delete variable %1").arg(row.item.VarName) : qsTr("Delete variable")
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: qsTr("Delete")
            onClicked: row.deleteClicked()
            FocusFrame { visible: deleteButton.visualFocus }
        }
    }

    NumberDropArea {
        objectName: "VarRowDropArea"
        anchors.fill: parent
        target: DragDrop.VariableTarget
        onNumberDropped: (source, keys) => DragDrop.VarRowDrop(row.item, source, keys)
    }
}
