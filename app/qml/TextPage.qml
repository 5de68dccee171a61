// Page 2: the converter between text and bytes. Typing text shows its bytes in the chosen code page;
// typing bytes (two hexadecimal digits each) shows the text they decode to. When the code page
// changes, the side the direction button names is kept and the other recomputed.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Radix

Item {
    id: page

    readonly property bool wide: width >= 640
    property alias seledEncoding: seledEncoding
    property alias textBox: textBox
    property alias bytesBox: bytesBox
    property alias buttonEncoding: buttonEncoding

    // Tab and Shift+Tab leave a text box for the next or previous control, as they do everywhere
    // else, rather than typing a tab (a tab can still be pasted).
    function tabOut(box, event) {
        if ((event.key !== Qt.Key_Tab && event.key !== Qt.Key_Backtab)
                || (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)) !== 0)
            return
        const forward = event.key === Qt.Key_Tab && (event.modifiers & Qt.ShiftModifier) === 0
        box.nextItemInFocusChain(forward).forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        event.accepted = true
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spacing

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing

            ComboBox {
                id: seledEncoding
                objectName: "SeledEncoding"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.touch
                model: EncodingConViewer.EncodingItems
                currentIndex: EncodingConViewer.EncodingIndex()
                font.family: Theme.monoFamily
                focusPolicy: Qt.StrongFocus
                Accessible.name: qsTr("Code page")
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: qsTr("Code page: web name and number")
                onCurrentIndexChanged: EncodingConViewer.SelectEncoding(currentIndex)
                FocusFrame { visible: seledEncoding.visualFocus }
            }
            Label {
                text: qsTr("Keep")
                color: Theme.subtle
            }
            Button {
                id: buttonEncoding
                objectName: "ButtonEncoding"
                Layout.preferredHeight: Theme.touch
                Layout.preferredWidth: Math.max(64, implicitWidth)
                text: EncodingConViewer.EncodingButtonText === "Bytes" ? qsTr("Bytes") : qsTr("Text")
                focusPolicy: Qt.TabFocus
                Accessible.name: qsTr("Keep the %1 when the code page changes").arg(text.toLowerCase())
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: qsTr("Which side is kept when the code page changes")
                onClicked: EncodingConViewer.ToggleDirection()
                FocusFrame { visible: buttonEncoding.visualFocus }
            }
        }

        // The two sides, beside each other on a wide page and one over the other on a narrow one.
        Item {
            id: sides
            readonly property real gap: Theme.margin
            Layout.fillWidth: true
            Layout.fillHeight: true

            Side {
                title: qsTr("Text")
                editor: textBox
                x: 0
                y: 0
                width: page.wide ? (sides.width - sides.gap) / 2 : sides.width
                height: page.wide ? sides.height : (sides.height - sides.gap) / 2
                TextArea {
                    id: textBox
                    objectName: "TextBoxText"
                    text: EncodingConViewer.StrText
                    placeholderText: qsTr("Type or paste text")
                    wrapMode: TextArea.Wrap
                    selectByMouse: true
                    background: null
                    Accessible.name: qsTr("Text")
                    onTextChanged: EncodingConViewer.StrText = text
                    Keys.onPressed: event => page.tabOut(textBox, event)
                }
            }
            Side {
                title: qsTr("Bytes")
                editor: bytesBox
                x: page.wide ? (sides.width + sides.gap) / 2 : 0
                y: page.wide ? 0 : (sides.height + sides.gap) / 2
                width: page.wide ? (sides.width - sides.gap) / 2 : sides.width
                height: page.wide ? sides.height : (sides.height - sides.gap) / 2
                TextArea {
                    id: bytesBox
                    objectName: "TextBoxBytes"
                    text: EncodingConViewer.StrBytes
                    placeholderText: qsTr("Bytes, e.g. 48 69")
                    wrapMode: TextArea.Wrap
                    selectByMouse: true
                    background: null
                    font.family: Theme.monoFamily
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    Accessible.name: qsTr("Bytes")
                    onTextChanged: EncodingConViewer.StrBytes = text
                    Keys.onPressed: event => page.tabOut(bytesBox, event)
                }
            }
        }
    }

    // One side of the converter: its title over a framed, scrolling text box.
    component Side: ColumnLayout {
        id: side
        property string title
        // The text box inside, whose focus the frame shows.
        property Item editor: null
        default property alias content: scroll.contentData
        spacing: 2

        Label {
            text: side.title
            color: Theme.subtle
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: Theme.touch * 2
            radius: 4
            color: Theme.palette.base
            border.color: side.editor && side.editor.activeFocus ? Theme.palette.highlight : Theme.frame
            ScrollView {
                id: scroll
                anchors.fill: parent
                anchors.margins: 1
                clip: true
            }
            FocusFrame { visible: side.editor !== null && KeyboardFocus.item === side.editor }
        }
    }
}
