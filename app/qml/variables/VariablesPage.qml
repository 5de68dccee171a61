// Page 4: the variables. An editor of one name and one value (an expression, evaluated as a signed
// 64-bit number) with one button that adds the variable or modifies the one of that name, and the
// list of variables (ListBoxVars). A tap on a row puts the variable into the editor.
//
// `program` is set while the page itself changes the editor's boxes or the list's selection, so
// that the change events these cause are not taken for the user's.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Radix

Item {
    id: page

    readonly property bool wide: width >= 560
    readonly property bool sideBySide: width >= 800
    property bool program: false
    property alias textboxVarName: textboxVarName
    property alias textboxVarValue: textboxVarValue
    property alias buttonVars: buttonVars
    property alias listBoxVars: listBoxVars

    // Runs a change the page makes itself; change events it causes are not the user's.
    function programmatic(change) {
        program = true
        try {
            change()
        } finally {
            program = false
        }
    }

    // Adds or modifies the variable; the editor is empty afterwards, so no row stays marked.
    function buttonVars_Click() {
        programmatic(() => {
            VarViewer.EditListDate()
            listBoxVars.currentIndex = -1
        })
    }

    // The user moved the list's selection (the keyboard) or tapped a row.
    function listBoxVars_SelectionChanged(index) {
        if (program) return
        const item = VarViewer.Vars.At(index)
        if (!item) return
        programmatic(() => {
            listBoxVars.currentIndex = index
            VarViewer.SetDate(item, index)
        })
    }

    function gridVarItem_Tapped(index) {
        listBoxVars_SelectionChanged(index)
    }

    // An arrow key on a focused row: the row above or below is selected and takes the focus.
    function stepFromRow(index) {
        if (index < 0 || index >= listBoxVars.count) return
        listBoxVars_SelectionChanged(index)
        listBoxVars.positionViewAtIndex(index, ListView.Contain)
        const row = listBoxVars.itemAtIndex(index)
        // (The keyboard moved the focus, so the row draws the focus frame.)
        if (row) row.forceActiveFocus(Qt.TabFocusReason)
    }

    // The delete button of a row; the mark does not move on to the next row.
    function myButtonMoa_Click(item, index) {
        programmatic(() => {
            const wasCurrent = index === listBoxVars.currentIndex
            VarViewer.ClearDate(item)
            if (wasCurrent)
                listBoxVars.currentIndex = -1
        })
    }

    function textBoxVarName_TextChanged(text) {
        if (program) return
        VarViewer.VarNameChanged(text)
    }

    function textBoxVarValue_TextChanged(text) {
        if (program) return
        VarViewer.VarValueChanged(text)
    }

    // The view model pushes texts into the two boxes (each set, even of the same text). Its signal
    // names begin with a capital, which handler names in markup cannot reach, so they are joined here.
    function pushName() { textboxVarName.text = VarViewer.TextBoxVarName }
    function pushValue() { textboxVarValue.text = VarViewer.TextBoxVarValue }
    Component.onCompleted: {
        VarViewer.TextBoxVarNameChanged.connect(pushName)
        VarViewer.TextBoxVarValueChanged.connect(pushValue)
    }
    Component.onDestruction: {
        VarViewer.TextBoxVarNameChanged.disconnect(pushName)
        VarViewer.TextBoxVarValueChanged.disconnect(pushValue)
    }

    // The editor over the list on a narrow page, beside it on a wide one.
    GridLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        columns: page.sideBySide ? 2 : 1
        rowSpacing: Theme.margin
        columnSpacing: Theme.margin * 2

        ColumnLayout {
            id: editor
            Layout.fillWidth: true
            Layout.preferredWidth: page.sideBySide ? page.width * 0.45 : page.width
            Layout.fillHeight: page.sideBySide
            Layout.alignment: Qt.AlignTop
            spacing: Theme.margin

        GridLayout {
            Layout.fillWidth: true
            columns: page.wide ? 3 : 2
            columnSpacing: Theme.spacing
            rowSpacing: Theme.spacing

            ExpressionField {
                id: textboxVarName
                objectName: "TextboxVarName"
                Layout.fillWidth: true
                Layout.columnSpan: page.wide ? 1 : 2
                Layout.preferredWidth: 1
                Layout.preferredHeight: Theme.touch
                placeholderText: qsTr("Name")
                holds: qsTr("a name")
                trimsPaste: false
                font.family: Theme.monoFamily
                Accessible.name: qsTr("Variable name")
                onTextChanged: page.textBoxVarName_TextChanged(text)
                FocusFrame { visible: KeyboardFocus.item === textboxVarName }
            }
            ExpressionField {
                id: textboxVarValue
                objectName: "TextboxVarValue"
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                Layout.preferredHeight: Theme.touch
                placeholderText: qsTr("Value, e.g. nb1 + 1")
                font.family: Theme.monoFamily
                Accessible.name: qsTr("Variable value")
                onTextChanged: page.textBoxVarValue_TextChanged(text)
                onAccepted: if (buttonVars.enabled) page.buttonVars_Click()
                FocusFrame { visible: KeyboardFocus.item === textboxVarValue }
                TextMark {
                    field: textboxVarValue
                    from: VarStatus.ValueMarkFrom
                    to: VarStatus.ValueMarkTo
                }

                NumberDropArea {
                    objectName: "VarValueDropArea"
                    anchors.fill: parent
                    target: DragDrop.VariableTarget
                    onNumberDropped: (source, keys) => DragDrop.VarValueDrop(source, keys)
                }
            }
            Button {
                id: buttonVars
                objectName: "ButtonVars"
                Layout.preferredHeight: Theme.touch
                Layout.minimumWidth: 72
                text: VarViewer.ButtonText === "Modify" ? qsTr("Modify") : qsTr("Add")
                enabled: VarViewer.ButtonEnabled
                focusPolicy: Qt.TabFocus
                Accessible.name: text
                Accessible.description: VarStatus.Reason
                onClicked: page.buttonVars_Click()
                FocusFrame { visible: buttonVars.visualFocus }
            }
        }

        Label {
            objectName: "VarReason"
            Layout.fillWidth: true
            // Why the button is disabled, once something has been typed.
            visible: VarStatus.Reason.length > 0 && (textboxVarName.length > 0 || textboxVarValue.length > 0)
            text: qsTr("%1 is disabled: %2").arg(buttonVars.text).arg(VarStatus.Reason)
            color: Theme.message
            font.pixelSize: Theme.reasonFontSize
            wrapMode: Text.Wrap
        }

        Label {
            Layout.fillWidth: true
            text: listBoxVars.count > 0
                  ? qsTr("Use a variable as $name in the expression. Tap one to edit it; drag its value onto a number box.")
                  : qsTr("No variables yet. Type a name and a value, then Add.")
            color: Theme.subtle
            font.pixelSize: Theme.fontSize - 2
            wrapMode: Text.Wrap
        }
        Item { Layout.fillHeight: true; visible: page.sideBySide }
        }

        ListView {
            id: listBoxVars
            objectName: "ListBoxVars"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: page.sideBySide ? page.width * 0.55 : page.width
            clip: true
            spacing: Theme.spacing
            currentIndex: -1
            keyNavigationEnabled: false
            // Tab goes to the rows and their buttons; the list itself is no stop, or going back
            // from its first row would pass it by.
            activeFocusOnTab: false
            boundsBehavior: Flickable.StopAtBounds
            model: VarViewer.Vars
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Variables")
            ScrollBar.vertical: ScrollBar {}
            // While the list scrolls, its scroll bar stands beside the rows, not over their buttons.
            readonly property real barRoom: contentHeight > height + 0.5 ? ScrollBar.vertical.width : 0

            Keys.onUpPressed: if (currentIndex > 0) page.listBoxVars_SelectionChanged(currentIndex - 1)
            Keys.onDownPressed: if (currentIndex < count - 1) page.listBoxVars_SelectionChanged(currentIndex + 1)

            delegate: VarRow {
                required property int index
                required property var model
                width: ListView.view.width - ListView.view.barRoom
                item: model.Item
                selected: ListView.isCurrentItem
                onTapped: page.gridVarItem_Tapped(index)
                Keys.onUpPressed: page.stepFromRow(index - 1)
                Keys.onDownPressed: page.stepFromRow(index + 1)
                onDeleteClicked: page.myButtonMoa_Click(item, index)
            }
        }
    }
}
