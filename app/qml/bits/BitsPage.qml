// Page 1: the eight bit pads under the number they edit (the selected box), bytes 7 to 0 from the
// top; the pads of bytes the width does not have are disabled. Between them, the panels shown on
// demand: the number's bytes in memory and in big-endian order, its float layout, and the field.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Radix

Item {
    id: page

    readonly property bool wide: width >= 640
    // A big page: taller bits and larger digits.
    readonly property bool large: width >= 1280 && height >= 900
    readonly property int bitHeight: large ? 56 : Theme.touch - 4
    // The least room the pads keep under the panels: three rows of bits.
    readonly property real padsRoom: 3 * bitHeight + 2 * Theme.spacing
    readonly property var selectedBox: MainPage.SelectedIndex >= 0 ? MainPage.NumberBoxAt(MainPage.SelectedIndex) : null
    readonly property var number: selectedBox ? selectedBox.Number : null
    readonly property string radixName: number ? ({ 16: "HEX", 10: "DEC", 8: "OCT", 2: "BIN" })[number.FromBase] : ""
    // The float view tints the pads while it is shown and has a value to read.
    readonly property var floatView: floatToggle.checked && floatLayout.available ? floatLayout : null
    // The highest bit of the float being read (its sign), -1 while the view is not shown.
    readonly property int floatTopBit: floatView ? Number(NumberTypeViewer.Size) - 1 : -1

    // The float's bits are brought into view when it opens and when the width changes under it:
    // with the other panels open they may lie below the disabled pads, out of a short page's view.
    onFloatTopBitChanged: if (floatTopBit >= 0) showFloatBits()

    // Scrolls the pads so that the row of the float's sign is at the top, or as near as they go.
    function showFloatBits() {
        // The panels above the pads have just been shown: their room is taken before it is measured.
        floatLayout.ensurePolished()
        panelColumn.ensurePolished()
        column.ensurePolished()
        const top = pads.children[7 - Math.floor(floatTopBit / 8)]
        const flick = scroller.contentItem
        flick.contentY = Math.max(0, Math.min(top.y, scroller.contentHeight - flick.height))
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spacing

        // The number being edited, as its box shows it.
        Rectangle {
            id: numberFrame
            Layout.fillWidth: true
            implicitHeight: shown.implicitHeight + 2 * Theme.margin
            radius: 4
            color: Theme.selection
            border.color: Theme.selectionBorder
            ColumnLayout {
                id: shown
                anchors.fill: parent
                anchors.margins: Theme.margin
                spacing: 0
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        text: page.selectedBox ? qsTr("nb%1 · %2 · %3 %4").arg(page.selectedBox.ListIndex + 1)
                                                 .arg(page.radixName).arg(NumberTypeViewer.Signed).arg(NumberTypeViewer.Size)
                                               : qsTr("No box selected")
                        color: Theme.subtle
                        font.pixelSize: Theme.fontSize - 2
                        elide: Text.ElideRight
                    }
                    BitFieldToggle {
                        id: fieldToggle
                        checked: page.height >= 640
                    }
                    // The bytes in memory and big-endian order, shown where the page has room for
                    // them beside all eight pads, else on demand.
                    LightButton {
                        id: bytesToggle
                        objectName: "ButtonShowBytes"
                        text: qsTr("Bytes")
                        checkable: true
                        checked: page.height >= 640
                        flat: !checked
                        focusPolicy: Qt.TabFocus
                        implicitHeight: Theme.compact
                        font.pixelSize: Theme.fontSize - 2
                        Accessible.name: qsTr("Show the byte order")
                        ToolTip.visible: hovered
                        ToolTip.delay: 600
                        ToolTip.text: qsTr("The bytes in memory (little-endian) and big-endian order")
                    }
                    LightButton {
                        id: floatToggle
                        objectName: "ButtonShowFloat"
                        text: qsTr("Float")
                        checkable: true
                        flat: !checked
                        focusPolicy: Qt.TabFocus
                        implicitHeight: Theme.compact
                        font.pixelSize: Theme.fontSize - 2
                        Accessible.name: qsTr("Show the float layout")
                        ToolTip.visible: hovered
                        ToolTip.delay: 600
                        ToolTip.text: qsTr("Sign, exponent and mantissa of the value at 32 and 64 bits")
                    }
                }
                // A text edit for its layout only: its lines break between digit groups.
                TextEdit {
                    objectName: "ShownNumber"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 0
                    text: page.number ? page.number.NumberString : ""
                    readOnly: true
                    activeFocusOnPress: false
                    wrapMode: TextEdit.Wrap
                    horizontalAlignment: Text.AlignRight
                    font.family: Theme.monoFamily
                    font.pixelSize: page.large ? Theme.numberFontSize + 8 : Theme.numberFontSize
                    color: page.number && page.number.HasMessage ? Theme.message : Theme.palette.text
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    function arrange() { NumberLayout.Arrange(textDocument, width - leftPadding - rightPadding, 0) }
                    onTextChanged: arrange()
                    onWidthChanged: arrange()
                    onFontChanged: arrange()
                }
            }
        }

        // The panels over the pads: on a short page they scroll in their own room, and the pads keep
        // room for a few rows of bits however many of the panels are open.
        ScrollView {
            id: panels
            objectName: "PanelScroller"
            readonly property real barRoom: barRoomKept.width
            readonly property ScrollBarRoom barRoomKept: ScrollBarRoom { view: panels }
            Layout.fillWidth: true
            Layout.preferredHeight: panelColumn.implicitHeight
            Layout.maximumHeight: Math.max(0, column.height - numberFrame.height - 2 * column.spacing
                                                  - Math.min(pads.implicitHeight, page.padsRoom))
            visible: bytesToggle.checked || floatToggle.checked || fieldToggle.checked
            contentWidth: availableWidth - barRoom
            contentHeight: panelColumn.implicitHeight
            clip: true
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

            ColumnLayout {
                id: panelColumn
                width: panels.availableWidth - panels.barRoom
                spacing: column.spacing

                ByteOrderView {
                    id: byteOrder
                    objectName: "ByteOrderView"
                    Layout.fillWidth: true
                    visible: bytesToggle.checked
                    number: page.number
                }

                FloatLayoutView {
                    id: floatLayout
                    objectName: "FloatLayoutView"
                    Layout.fillWidth: true
                    visible: floatToggle.checked
                    number: page.number
                }

                BitFieldPanel {
                    objectName: "BitFieldPanel"
                    Layout.fillWidth: true
                    visible: fieldToggle.checked
                    number: page.number
                }
            }
        }

        // The pads scroll under the number when a short window cannot hold them all, so that the
        // number stays in view while its bits are toggled.
        ScrollView {
            id: scroller
            objectName: "PageScroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // While the pads scroll, their scroll bar stands beside them, not over the bit labels.
            readonly property real barRoom: barRoomKept.width
            readonly property ScrollBarRoom barRoomKept: ScrollBarRoom { view: scroller }
            contentWidth: availableWidth - barRoom
            contentHeight: pads.implicitHeight
            clip: true
            // The pads never scroll sideways, and a bar kept for that would take the presses on the
            // bits along the bottom edge.
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

            // One byte a row on a narrow page, two on a wide one, four (bits 63 to 32 over 31 to 0)
            // where the page is wide enough for them.
            GridLayout {
                id: pads
                width: scroller.availableWidth - scroller.barRoom
                columns: page.width >= 1280 ? 4 : page.wide ? 2 : 1
                rowSpacing: Theme.spacing
                columnSpacing: Theme.margin * 3
                Component.onCompleted: {
                    for (let i = 0; i < children.length; ++i) children[i].floatView = Qt.binding(() => page.floatView)
                }

                BitPad1 { objectName: "BitPadA_0_0"; padIndex: 0; enabled: NumberTypeViewer.Int64Enabeld; Layout.fillWidth: true; bitHeight: page.bitHeight }
                BitPad1 { objectName: "BitPadA_0_1"; padIndex: 1; enabled: NumberTypeViewer.Int64Enabeld; Layout.fillWidth: true; bitHeight: page.bitHeight }
                BitPad1 { objectName: "BitPadA_1_0"; padIndex: 2; enabled: NumberTypeViewer.Int64Enabeld; Layout.fillWidth: true; bitHeight: page.bitHeight }
                BitPad1 { objectName: "BitPadA_1_1"; padIndex: 3; enabled: NumberTypeViewer.Int64Enabeld; Layout.fillWidth: true; bitHeight: page.bitHeight }
                BitPad1 { objectName: "BitPadB_0"; padIndex: 4; enabled: NumberTypeViewer.Int32Enabeld; Layout.fillWidth: true; bitHeight: page.bitHeight }
                BitPad1 { objectName: "BitPadB_1"; padIndex: 5; enabled: NumberTypeViewer.Int32Enabeld; Layout.fillWidth: true; bitHeight: page.bitHeight }
                BitPad1 { objectName: "BitPadC_0"; padIndex: 6; enabled: NumberTypeViewer.Int16Enabeld; Layout.fillWidth: true; bitHeight: page.bitHeight }
                BitPad1 { objectName: "BitPadC_1"; padIndex: 7; Layout.fillWidth: true; bitHeight: page.bitHeight }
            }
        }
    }
}
