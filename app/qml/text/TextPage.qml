// Page 2: the converter between text and bytes. Typing text shows its bytes in the chosen code page;
// typing bytes (two hexadecimal digits each) shows the text they decode to. When the code page
// changes, the side the direction button names is kept and the other recomputed. A side too long
// for an editing box (whose layout of the whole text on every change would stall the window) shows
// a labelled preview of its opening instead; the view model keeps the whole text.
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
                id: textSide
                title: qsTr("Text")
                name: "Text"
                model: EncodingConViewer.TextSide
                editor: textBox
                reason: EncodingStatus.TextReason
                x: 0
                y: 0
                width: page.wide ? (sides.width - sides.gap) / 2 : sides.width
                height: page.wide ? sides.height : (sides.height - sides.gap) / 2
                TextArea {
                    id: textBox
                    objectName: "TextBoxText"
                    placeholderText: qsTr("Type or paste text")
                    wrapMode: TextArea.Wrap
                    selectByMouse: true
                    background: null
                    Accessible.name: qsTr("Text")
                    Keys.onPressed: event => {
                        page.tabOut(textBox, event)
                        if (!event.accepted) textSide.pasteLarge(event)
                    }
                    onTextChanged: if (textSide.editing && !textSide.showing) textSide.typed(text)
                    Repeater {
                        model: textSide.editing ? EncodingStatus.TextMarks : []
                        TextMark {
                            required property int modelData
                            field: textBox
                            rectanglesPadded: true
                            from: modelData
                            to: modelData + (textBox.text.charCodeAt(modelData) >= 0xD800
                                             && textBox.text.charCodeAt(modelData) <= 0xDBFF ? 2 : 1)
                        }
                    }
                }
            }
            Side {
                id: bytesSide
                title: qsTr("Bytes")
                name: "Bytes"
                model: EncodingConViewer.BytesSide
                editor: bytesBox
                reason: EncodingStatus.BytesReason
                mono: true
                x: page.wide ? (sides.width + sides.gap) / 2 : 0
                y: page.wide ? 0 : (sides.height + sides.gap) / 2
                width: page.wide ? (sides.width - sides.gap) / 2 : sides.width
                height: page.wide ? sides.height : (sides.height - sides.gap) / 2
                TextArea {
                    id: bytesBox
                    objectName: "TextBoxBytes"
                    placeholderText: qsTr("Bytes, e.g. 48 69")
                    wrapMode: TextArea.Wrap
                    selectByMouse: true
                    background: null
                    font.family: Theme.monoFamily
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    Accessible.name: qsTr("Bytes")
                    Keys.onPressed: event => {
                        page.tabOut(bytesBox, event)
                        if (!event.accepted) bytesSide.pasteLarge(event)
                    }
                    onTextChanged: if (bytesSide.editing && !bytesSide.showing) bytesSide.typed(text)
                    TextMark {
                        field: bytesBox
                        rectanglesPadded: true
                        from: bytesSide.editing ? EncodingStatus.BytesAt : -1
                        to: from + 1
                    }
                }
            }
        }
    }

    // One side of the converter: its title over a framed, scrolling text box, or, while the side is
    // too large for the box, over its preview with the actions that work on the whole side.
    component Side: ColumnLayout {
        id: side
        property string title
        // "Text" or "Bytes": the suffix of the object names inside.
        property string name
        property QtObject model: null
        // The text box inside, whose focus the frame shows.
        property Item editor: null
        property bool mono: false
        // What the converter says about this side (why it gives nothing, what was replaced).
        property string reason: ""
        // The user asked for the box despite the size; a side that is no longer large forgets it.
        property bool editAnyway: false
        readonly property bool large: model !== null && model.Large
        // A recomputed text past what a box can take goes to the preview even then.
        readonly property bool editing: !large || (editAnyway && model.Editable)
        default property alias content: scroll.contentData
        spacing: 2

        // True while the box is given the converter's text: what the box makes of it (a carriage
        // return or a non-breaking space shown as a line break or a space) is not an edit.
        property bool showing: false

        onLargeChanged: if (!large) editAnyway = false
        onEditingChanged: show()
        // Every raise of the converter's text, also one that brings back what the box held before.
        Component.onCompleted: {
            (name === "Text" ? EncodingConViewer.StrTextChanged : EncodingConViewer.StrBytesChanged).connect(show)
            show()
        }
        Component.onDestruction:
            (name === "Text" ? EncodingConViewer.StrTextChanged : EncodingConViewer.StrBytesChanged).disconnect(show)

        // The box shows the converter's text, or nothing while the preview stands in: the box never
        // lays out a text too large for it.
        function show() {
            if (!side.editor) return
            side.showing = true
            side.editor.text = !side.editing ? ""
                             : side.name === "Text" ? EncodingConViewer.StrText : EncodingConViewer.StrBytes
            side.showing = false
        }

        // The box's text goes to the view model. A box being typed in stays while a box can take its
        // text, rather than giving way to the preview under the user's hands.
        function typed(value) {
            if (side.editor.activeFocus)
                side.editAnyway = true
            if (side.name === "Text")
                EncodingConViewer.StrText = value
            else
                EncodingConViewer.StrBytes = value
            if (!side.large)
                side.editAnyway = false
        }

        // A paste that leaves the side too large for its box goes to the view model whole, and the
        // preview shows the result: the box never lays the pasted text out. A box the user asked for
        // despite the size still takes short pastes itself.
        // A paste reads the clipboard once, here: a large text goes to the side's preview, any other
        // is inserted into the box over its selection (and stays in the box's own undo).
        function pasteLarge(event) {
            if (!event.matches(StandardKey.Paste))
                return
            event.accepted = true
            const box = side.editor
            const focused = box.activeFocus
            const start = Math.min(box.selectionStart, box.selectionEnd)
            const end = Math.max(box.selectionStart, box.selectionEnd)
            const pasted = side.model.Paste(start, end, side.editAnyway)
            if (pasted.large) {
                side.editAnyway = false
                if (focused)
                    previewArea.forceActiveFocus()
            } else if (pasted.text.length > 0) {
                box.remove(start, end)
                box.insert(start, pasted.text)
                box.cursorPosition = start + pasted.text.length
            }
        }

        Label {
            text: side.title
            color: Theme.subtle
        }
        Label {
            objectName: "Reason" + side.name
            Layout.fillWidth: true
            visible: side.reason.length > 0
            text: side.reason
            color: Theme.message
            font.pixelSize: Theme.reasonFontSize
            wrapMode: Text.Wrap
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: Theme.touch * 2
            radius: 4
            color: Theme.palette.base
            border.color: (side.editor && side.editor.activeFocus) || previewArea.activeFocus
                          ? Theme.palette.highlight : Theme.frame
            ScrollView {
                id: scroll
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                visible: side.editing
            }
            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.margin
                spacing: Theme.spacing
                visible: !side.editing

                Label {
                    objectName: "Note" + side.name
                    Layout.fillWidth: true
                    text: qsTr("%1 characters — too large to edit here")
                          .arg(Number(side.model ? side.model.Length : 0).toLocaleString(Qt.locale(), "f", 0))
                    font.bold: true
                    wrapMode: Text.Wrap
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: Theme.spacing
                    Button {
                        objectName: "Copy" + side.name
                        text: qsTr("Copy all")
                        focusPolicy: Qt.StrongFocus
                        Accessible.name: qsTr("Copy the whole %1").arg(side.title.toLowerCase())
                        onClicked: side.model.Copy()
                    }
                    Button {
                        objectName: "Clear" + side.name
                        text: qsTr("Clear")
                        focusPolicy: Qt.StrongFocus
                        Accessible.name: qsTr("Clear the %1").arg(side.title.toLowerCase())
                        onClicked: side.model.Clear()
                    }
                    Button {
                        objectName: "Edit" + side.name
                        text: qsTr("Edit anyway")
                        focusPolicy: Qt.StrongFocus
                        enabled: side.model !== null && side.model.Editable
                        Accessible.name: qsTr("Edit the %1 anyway; typing will be slow").arg(side.title.toLowerCase())
                        ToolTip.visible: hovered
                        ToolTip.delay: 600
                        ToolTip.text: enabled ? qsTr("Typing in a text this long is slow")
                                              : qsTr("Too long for an editing box")
                        onClicked: {
                            side.editAnyway = true
                            side.editor.forceActiveFocus()
                        }
                    }
                }
                ScrollView {
                    id: previewArea
                    objectName: "Preview" + side.name
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    activeFocusOnTab: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTr("Opening of the %1").arg(side.title.toLowerCase())
                    Keys.onPressed: event => {
                        if (event.matches(StandardKey.Copy)) {
                            side.model.Copy()
                            event.accepted = true
                        }
                    }
                    Label {
                        width: previewArea.availableWidth
                        // The opening only: the preview is laid out once per change of its opening.
                        text: side.editing || !side.model ? ""
                              : side.model.Preview + (side.model.Length > side.model.Preview.length ? " …" : "")
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        color: Theme.subtle
                        Component.onCompleted: if (side.mono) font.family = Theme.monoFamily
                    }
                }
            }
            FocusFrame { visible: side.editor !== null && KeyboardFocus.item === side.editor }
        }
    }
}
