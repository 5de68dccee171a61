// Page 3: the expression box, evaluated on every keystroke, the choice of the number type it is
// evaluated in, and its result in seven forms. Each result can be selected and copied; the results
// (ExpResultMain) can be dragged onto a number box, and a number box dropped on the expression or
// the results replaces the expression with the box's value. The history sits beside the results on
// a wide window and below them on a narrow one; Enter commits the expression to it.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Radix

Item {
    id: page

    readonly property bool wide: width >= 560
    // A wide page puts the panels beside the results, and the results in up to three columns, each
    // as wide as a long decimal, octal or float form with its copy buttons (binary spans them all).
    readonly property bool sideBySide: width >= 900
    readonly property real sideWidth: Math.min(480, width * 0.35)
    readonly property real cellWidth: nameMetrics.advanceWidth + 26 * valueMetrics.averageCharacterWidth + 130
    readonly property real resultsRoom: (sideBySide ? width - sideWidth - Theme.margin * 2 : width) - 4 * Theme.margin
    readonly property int resultColumns: Math.max(1, Math.min(3, Math.floor(resultsRoom / (cellWidth + 3 * Theme.margin))))
    readonly property real resultsWidth: resultColumns > 1 ? resultColumns * (cellWidth + 3 * Theme.margin)
                                                           : Number.POSITIVE_INFINITY
    property alias textBoxExpression: textBoxExpression
    property alias comboBoxExpSize: comboBoxExpSize
    property alias expResultMain: expResultMain
    property alias resultDrag: resultDrag
    property alias historyPanel: historyPanel

    // The expression text changed: evaluated at once.
    function textBoxExpression_TextChanged() {
        ExpressionViewer.ExpressionChanged(textBoxExpression.text)
    }

    // The type selection changed: a new index re-selects the expression number type.
    function comboBoxExpSize_SelectionChanged() {
        if (comboBoxExpSize.currentIndex >= 0)
            ExpressionViewer.SetSelectIndex(comboBoxExpSize.currentIndex, textBoxExpression.text)
    }

    // A number box dropped on the expression or the results: the whole expression becomes its value.
    function textBoxExpression_Drop(source, keys) {
        const text = DragDrop.ExpressionDropText(source, keys)
        if (text.length > 0)
            textBoxExpression.text = text
    }

    // An expression entry of the history comes back with its type.
    Connections {
        target: HistoryViewer
        function onExpressionPutBack(text, typeIndex) {
            textBoxExpression.text = text
            if (typeIndex >= 0) comboBoxExpSize.currentIndex = typeIndex
        }
    }

    ScrollView {
        id: scroll
        // While the page scrolls, its scroll bar stands beside the page, not over its controls.
        readonly property real barRoom: barRoomKept.width
        readonly property ScrollBarRoom barRoomKept: ScrollBarRoom { view: scroll }
        anchors.fill: parent
        contentWidth: availableWidth - barRoom
        contentHeight: column.implicitHeight + 2 * Theme.margin
        clip: true

        ColumnLayout {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: scroll.availableWidth - scroll.barRoom - 2 * Theme.margin
            spacing: Theme.margin

            GridLayout {
                Layout.fillWidth: true
                columns: page.wide ? 2 : 1
                columnSpacing: Theme.margin
                rowSpacing: Theme.spacing

                ExpressionField {
                    id: textBoxExpression
                    objectName: "TextBoxExpression"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.touch
                    font.family: Theme.monoFamily
                    placeholderText: qsTr("Expression, e.g. nb3 * 2 + 0x10")
                    Accessible.name: qsTr("Expression")
                    onTextChanged: page.textBoxExpression_TextChanged()
                    Keys.onReturnPressed: HistoryViewer.CommitExpression(text)
                    Keys.onEnterPressed: HistoryViewer.CommitExpression(text)
                    FocusFrame { visible: KeyboardFocus.item === textBoxExpression }
                    TextMark {
                        field: textBoxExpression
                        from: ExpressionStatus.MarkFrom
                        to: ExpressionStatus.MarkTo
                    }

                    NumberDropArea {
                        anchors.fill: parent
                        target: DragDrop.ExpressionTarget
                        onNumberDropped: (source, keys) => page.textBoxExpression_Drop(source, keys)
                    }
                }

                RowLayout {
                    spacing: Theme.spacing
                    Label {
                        text: qsTr("Type")
                        color: Theme.subtle
                    }
                    ComboBox {
                        id: comboBoxExpSize
                        objectName: "ComboBoxExpSize"
                        Layout.fillWidth: !page.wide
                        Layout.preferredWidth: page.wide ? 130 : -1
                        Layout.preferredHeight: Theme.touch
                        model: ExpressionViewer.ExpSet
                        focusPolicy: Qt.StrongFocus
                        Accessible.name: qsTr("Number type of the expression")
                        ToolTip.visible: hovered
                        ToolTip.delay: 600
                        ToolTip.text: qsTr("\"Inherit\" follows the number boxes' type")
                        onCurrentIndexChanged: page.comboBoxExpSize_SelectionChanged()
                        FocusFrame { visible: comboBoxExpSize.visualFocus }
                    }
                    // The guide to what an expression may hold, shown and hidden in place.
                    LightButton {
                        id: helpButton
                        objectName: "ButtonExpressionHelp"
                        Layout.preferredHeight: Theme.touch
                        Layout.preferredWidth: Math.max(Theme.touch, implicitWidth)
                        text: qsTr("Help")
                        checkable: true
                        checked: page.sideBySide
                        flat: !checked
                        focusPolicy: Qt.TabFocus
                        font.pixelSize: Theme.fontSize - 2
                        Accessible.name: checked ? qsTr("Hide the expression guide") : qsTr("Show the expression guide")
                        ToolTip.visible: hovered
                        ToolTip.delay: 600
                        ToolTip.text: qsTr("Number modes, operands, operators and functions")
                    }
                }
            }

            ExpressionReason {
                Layout.fillWidth: true
                field: textBoxExpression
            }

            Label {
                Layout.fillWidth: true
                text: qsTr("Boxes are nb1 to nb4, variables $name. Drag the results onto a number box, or a box here.")
                color: Theme.subtle
                font.pixelSize: Theme.fontSize - 2
                wrapMode: Text.Wrap
            }

            // The results, and beside them on a wide page (under them on a narrow one) the panels
            // that go with them.
            GridLayout {
                id: body
                Layout.fillWidth: true
                columns: page.sideBySide ? 2 : 1
                columnSpacing: Theme.margin * 2
                rowSpacing: Theme.margin

            // The seven results; a press on their labels or frame starts a drag of the result.
            Rectangle {
                id: expResultMain
                objectName: "ExpResultMain"
                Layout.fillWidth: true
                // On a wide page the results keep to the width of their longest form, so that the
                // copy buttons stand beside the values.
                Layout.preferredWidth: page.sideBySide ? page.resultsRoom : -1
                Layout.maximumWidth: page.sideBySide ? page.resultsWidth : Number.POSITIVE_INFINITY
                Layout.alignment: Qt.AlignTop
                implicitHeight: results.implicitHeight + 2 * Theme.margin
                radius: 4
                color: Theme.palette.base
                border.color: Theme.frame
                Accessible.role: Accessible.Grouping
                Accessible.name: qsTr("Results")

                NumberDrag {
                    id: resultDrag
                    kind: "result"
                    label: ExpressionViewer.Hex.length > 0 ? ExpressionViewer.Hex : qsTr("(no result)")
                }

                GridLayout {
                    id: results
                    anchors.fill: parent
                    anchors.margins: Theme.margin
                    columns: page.resultColumns
                    rowSpacing: 2
                    columnSpacing: Theme.margin * 3

                    Repeater {
                        model: [
                            { name: "HEX", spoken: qsTr("Hexadecimal"), group: 4 },
                            { name: "INT", spoken: qsTr("Signed decimal"), group: 3 },
                            { name: "UINT", spoken: qsTr("Unsigned decimal"), group: 3 },
                            { name: "FLOAT", spoken: qsTr("Single float"), group: 0 },
                            { name: "DOUBLE", spoken: qsTr("Double float"), group: 0 },
                            { name: "OCT", spoken: qsTr("Octal"), group: 3 },
                            { name: "BIN", spoken: qsTr("Binary"), group: 4 }
                        ]
                        delegate: ResultRow {}
                    }
                }

                NumberDropArea {
                    anchors.fill: parent
                    target: DragDrop.ExpressionTarget
                    onNumberDropped: (source, keys) => page.textBoxExpression_Drop(source, keys)
                }
            }

            ColumnLayout {
                id: sidePanels
                objectName: "ExpressionSidePanels"
                Layout.fillWidth: true
                Layout.preferredWidth: page.sideBySide ? page.sideWidth : -1
                Layout.alignment: Qt.AlignTop
                spacing: Theme.margin

                HistoryPanel {
                    id: historyPanel
                    objectName: "HistoryPanel"
                    Layout.fillWidth: true
                    shownRows: page.sideBySide ? 8 : 5
                }

                ExpressionGuide {
                    id: guide
                    objectName: "ExpressionGuide"
                    Layout.fillWidth: true
                    // Shown or hidden once the page has been laid out for what changed it: shown
                    // in the same pass as the page grew wide (the help button follows the width),
                    // its wrapping texts took the page's layout round more times than it allows,
                    // and it gave up ("Polish loop detected"), leaving the page to the next change.
                    property bool shown: helpButton.checked
                    visible: false
                    function follow() { visible = shown }
                    onShownChanged: Qt.callLater(follow)
                    Component.onCompleted: follow()
                }
            }
            }
            Item { Layout.fillHeight: true }
        }
    }

    TextMetrics {
        id: nameMetrics
        font.family: Theme.monoFamily
        font.pixelSize: Theme.fontSize - 2
        text: "DOUBLE"
    }
    FontMetrics {
        id: nameFont
        font: nameMetrics.font
    }
    FontMetrics {
        id: valueMetrics
        font.family: Theme.monoFamily
        font.pixelSize: Theme.fontSize + 1
    }

    // One result: its name, its text (selectable, in the fixed-pitch face) and a copy button.
    component ResultRow: RowLayout {
        id: row
        required property var modelData
        required property int index
        readonly property string value: [ExpressionViewer.Hex, ExpressionViewer.INT, ExpressionViewer.UINT,
                                         ExpressionViewer.FLOAT, ExpressionViewer.DOUBLE, ExpressionViewer.OCT,
                                         ExpressionViewer.BIN][index]
        Layout.fillWidth: true
        Layout.preferredWidth: page.cellWidth
        // Binary takes a whole row of the grid.
        Layout.columnSpan: modelData.name === "BIN" ? page.resultColumns : 1
        // (As wide as its 64 digits need: its copy buttons stay beside them.)
        Layout.maximumWidth: modelData.name === "BIN"
                             ? nameMetrics.advanceWidth + 66 * valueMetrics.averageCharacterWidth + 130
                             : Number.POSITIVE_INFINITY
        spacing: Theme.margin

        Label {
            Layout.preferredWidth: nameMetrics.advanceWidth + 2
            Layout.alignment: Qt.AlignTop
            // The name sits level with the first line of the value.
            Layout.topMargin: valueText.topPadding + valueMetrics.ascent - nameFont.ascent
            text: row.modelData.name
            color: Theme.subtle
            font: nameMetrics.font
            Accessible.ignored: true
        }
        TextEdit {
            id: valueText
            objectName: "Result" + row.modelData.name
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            topPadding: (Theme.compact - valueMetrics.height) / 2
            bottomPadding: topPadding
            Layout.preferredWidth: 0
            text: row.value
            readOnly: true
            selectByMouse: true
            // The digits are not grouped, but lines break where groups of the radix would meet.
            wrapMode: row.modelData.group > 0 ? TextEdit.Wrap : TextEdit.WrapAnywhere
            font: valueMetrics.font
            color: ExpressionStatus.ShowsMessage ? Theme.message : Theme.palette.text
            selectionColor: Theme.palette.highlight
            selectedTextColor: Theme.palette.highlightedText
            activeFocusOnTab: true
            Accessible.role: Accessible.StaticText
            Accessible.name: row.modelData.spoken + ": " + text
            function arrange() {
                if (row.modelData.group > 0)
                    NumberLayout.Arrange(textDocument, width - leftPadding - rightPadding, row.modelData.group)
            }
            onTextChanged: arrange()
            onWidthChanged: arrange()
            onFontChanged: arrange()
            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: eventPoint => {
                    if (copyAsButton.enabled)
                        row.openCopyAs(valueText, eventPoint.position.x, eventPoint.position.y)
                }
            }
            Keys.onPressed: event => {
                if (event.matches(StandardKey.Copy) && selectedText.length === 0) {
                    row.copyAll()
                    event.accepted = true
                }
            }
            FocusFrame {
                inset: -2
                visible: KeyboardFocus.item === valueText
            }
        }
        ToolButton {
            id: copyButton
            objectName: "Copy" + row.modelData.name
            Layout.preferredHeight: Theme.compact
            Layout.alignment: Qt.AlignTop
            text: qsTr("Copy")
            font.pixelSize: Theme.fontSize - 2
            enabled: row.value.length > 0
            focusPolicy: Qt.TabFocus
            Accessible.name: qsTr("Copy %1").arg(row.modelData.spoken)
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: qsTr("Copy the %1 result").arg(row.modelData.spoken.toLowerCase())
            onClicked: row.copyAll()
            FocusFrame { visible: copyButton.visualFocus }
        }
        ToolButton {
            id: copyAsButton
            objectName: "CopyAs" + row.modelData.name
            Layout.preferredHeight: Theme.compact
            Layout.alignment: Qt.AlignTop
            text: qsTr("as…")
            font.pixelSize: Theme.fontSize - 2
            enabled: row.value.length > 0 && CopyAsViewer.ResultText(row.index, "plain").length > 0
            focusPolicy: Qt.TabFocus
            Accessible.name: qsTr("Copy %1 as").arg(row.modelData.spoken)
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: qsTr("Copy the %1 result as a literal or bytes").arg(row.modelData.spoken.toLowerCase())
            onClicked: row.openCopyAs(copyAsButton, 0, copyAsButton.height)
            FocusFrame { visible: copyAsButton.visualFocus }
        }

        // The Copy as menu of this result, its first item current for the arrow keys.
        function openCopyAs(at, x, y) {
            if (!copyAsMenu) copyAsMenu = copyAsComponent.createObject(row)
            copyAsMenu.popup(at, x, y)
            copyAsMenu.currentIndex = 0
        }
        property Menu copyAsMenu: null
        Component {
            id: copyAsComponent
            CopyAsMenu {
                objectName: "CopyAsMenu" + row.modelData.name
                form: row.index
            }
        }

        // Copies the whole text, leaving any selection the user made as it was.
        function copyAll() {
            const start = valueText.selectionStart
            const end = valueText.selectionEnd
            valueText.selectAll()
            valueText.copy()
            valueText.select(start, end)
        }
    }
}
