// The pivot's header, on every page: the number type buttons and the page tabs. On a narrow
// window the buttons sit above the tabs, on a wide one beside them.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Radix

ToolBar {
    id: header

    property int currentIndex: 0
    readonly property bool wide: width >= 560

    signal tabClicked(int index)
    // The help button asks for the keys, the settings or the about view ("keys", "settings", "about").
    signal helpRequested(string view, Item returnTo)

    // A page's tab. Its text is short; its tooltip names the page in full.
    component PivotTab: TabButton {
        id: tab
        required property int index
        objectName: "PivotTab" + index
        implicitHeight: Theme.touch
        leftPadding: 2
        rightPadding: 2
        focusPolicy: QtValues.TabFocus
        // The focused tab above its neighbours, so that they do not cover its frame.
        z: visualFocus ? 2 : checked ? 1 : 0
        function toolTipText() { return Accessible.name }
        onHoveredChanged: HoverTips.follow(this, hovered, toolTipText)
        onClicked: header.tabClicked(index)
        // A number dragged over the tab opens its page, to be dropped there.
        TabDragSwitch {
            onActivated: header.tabClicked(tab.index)
        }
        LazyFocusFrame { control: tab; shown: tab.visualFocus }
    }

    padding: 0

    GridLayout {
        anchors.fill: parent
        columns: header.wide ? 2 : 1
        rowSpacing: 0
        columnSpacing: Theme.spacing

        RowLayout {
            Layout.fillWidth: !header.wide
            Layout.margins: Theme.spacing
            Layout.row: header.wide ? 0 : 0
            Layout.column: header.wide ? 1 : 0
            spacing: Theme.spacing

            Label {
                Layout.fillWidth: true
                visible: !header.wide
                text: qsTr("Radix")
                font.bold: true
                elide: Text.ElideRight
            }
            Button {
                id: signedButton
                objectName: "ButtonNumberSigned"
                Layout.preferredWidth: Math.max(64, implicitWidth)
                Layout.preferredHeight: Theme.touch
                text: NumberTypeViewer.Signed
                font.family: Theme.monoFamily
                focusPolicy: QtValues.TabFocus
                Accessible.name: NumberTypeViewer.Signed === "INT" ? qsTr("Signed, switch to unsigned")
                                                                    : qsTr("Unsigned, switch to signed")
                function toolTipText() { return qsTr("Signed or unsigned (F5)") }
                onHoveredChanged: HoverTips.follow(this, hovered, toolTipText)
                onClicked: MainPage.ButtonNumberSigned_Click()
                LazyFocusFrame { control: signedButton; shown: signedButton.visualFocus }
            }
            Button {
                id: sizeButton
                objectName: "ButtonNumberSize"
                Layout.preferredWidth: Math.max(64, implicitWidth)
                Layout.preferredHeight: Theme.touch
                text: NumberTypeViewer.Size
                font.family: Theme.monoFamily
                focusPolicy: QtValues.TabFocus
                Accessible.name: qsTr("Width %1 bits, switch width").arg(NumberTypeViewer.Size)
                function toolTipText() { return qsTr("Width in bits (F6)") }
                onHoveredChanged: HoverTips.follow(this, hovered, toolTipText)
                onClicked: MainPage.ButtonNumberSize_Click()
                LazyFocusFrame { control: sizeButton; shown: sizeButton.visualFocus }
            }
            HelpMenu {
                Layout.preferredHeight: Theme.touch
                onRequested: (view, returnTo) => header.helpRequested(view, returnTo)
            }
        }

        TabBar {
            id: tabs
            objectName: "PivotTabs"
            Layout.fillWidth: true
            Layout.row: header.wide ? 0 : 1
            Layout.column: 0
            currentIndex: header.currentIndex
            // The bar's highlight is invisible: resized at once, it draws no empty frames at the
            // start or on a resize.
            Binding {
                target: tabs.contentItem
                property: "highlightResizeDuration"
                value: 0
            }
            PivotTab { index: 0; text: qsTr("Boxes"); Accessible.name: qsTr("Number boxes") }
            PivotTab { index: 1; text: qsTr("Bits"); Accessible.name: qsTr("Bit pads") }
            PivotTab { index: 2; text: qsTr("Text"); Accessible.name: qsTr("Text converter") }
            PivotTab { index: 3; text: qsTr("Expr"); Accessible.name: qsTr("Expression") }
            PivotTab { index: 4; text: qsTr("Vars"); Accessible.name: qsTr("Variables") }
        }
    }
}
