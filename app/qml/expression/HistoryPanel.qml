// The history of the expression page: committed expressions and the operations between boxes,
// newest first, each with its result in the radix it was seen in and its type as a small label.
// The list is one Tab stop: the arrows (and Home, End) choose an entry, Enter puts it back, Delete
// deletes it, Ctrl+C copies it, the menu key opens its Copy menu. A click puts an entry back; a
// press on one drags its result onto a box. The buttons below act on the chosen entry.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Radix

ColumnLayout {
    id: panel

    property alias list: list
    // The rows the list shows at once before it scrolls.
    property int shownRows: 6
    readonly property int rowHeight: Theme.touch + 8
    // The model's own count: a hidden list does not lay out, so its count would wait to be shown.
    readonly property int entryCount: HistoryViewer.Entries.count
    readonly property bool hasCurrent: entryCount > 0 && list.currentIndex >= 0 && list.currentIndex < entryCount
    property Menu copyMenu: null

    spacing: Theme.spacing

    function putBack(row) {
        list.currentIndex = row
        HistoryViewer.PutBack(row)
    }

    // Ctrl+C copies the entry, the menu key opens its Copy menu.
    function keyPressed(event, row, at) {
        if (event.matches(StandardKey.Copy)) {
            HistoryViewer.CopyForm(row, HistoryViewer.IntegerForm(row))
            event.accepted = true
        } else if (event.key === Qt.Key_Menu) {
            list.currentIndex = row
            panel.openCopyMenu(at, 0, at ? at.height : 0)
            event.accepted = true
        }
    }

    function openCopyMenu(at, x, y) {
        if (!panel.hasCurrent) return
        if (!copyMenu) copyMenu = copyMenuComponent.createObject(panel)
        copyMenu.row = list.currentIndex
        copyMenu.popup(at, x, y)
        copyMenu.currentIndex = 0
    }

    // A new entry is the chosen one, and so is the newest of a list that fills again. (Once the
    // list has seen the change, which it may only take in after this handler.)
    function chooseNewest() {
        if (panel.entryCount > 0) list.currentIndex = 0
    }

    Connections {
        target: HistoryViewer.Entries
        function onRowsInserted() { Qt.callLater(panel.chooseNewest) }
        function onCountChanged() {
            if (panel.entryCount > 0 && (list.currentIndex < 0 || list.currentIndex >= panel.entryCount))
                Qt.callLater(panel.chooseNewest)
        }
    }

    Component {
        id: copyMenuComponent
        HistoryCopyMenu {}
    }

    RowLayout {
        Layout.fillWidth: true
        Label {
            Layout.fillWidth: true
            text: panel.entryCount > 0 ? qsTr("History (%1)").arg(panel.entryCount) : qsTr("History")
            color: Theme.subtle
            font.pixelSize: Theme.fontSize - 2
            elide: Text.ElideRight
        }
    }

    // A saved history that could not be read or written.
    RowLayout {
        Layout.fillWidth: true
        visible: SettingsViewer.Notice.length > 0
        Label {
            objectName: "HistoryNotice"
            Layout.fillWidth: true
            text: SettingsViewer.Notice
            color: Theme.message
            font.pixelSize: Theme.fontSize - 2
            wrapMode: Text.Wrap
        }
        ToolButton {
            id: dismissButton
            objectName: "HistoryNoticeDismiss"
            text: qsTr("OK")
            focusPolicy: Qt.TabFocus
            Accessible.name: qsTr("Dismiss the notice")
            onClicked: SettingsViewer.DismissNotice()
            FocusFrame { visible: dismissButton.visualFocus }
        }
    }

    Label {
        Layout.fillWidth: true
        visible: panel.entryCount === 0
        text: qsTr("Expressions you enter and operations between boxes appear here.")
        color: Theme.subtle
        font.pixelSize: Theme.fontSize - 2
        wrapMode: Text.Wrap
    }

    // The Tab stop of the list: the arrows choose the entry, and a screen reader reads it.
    Item {
        id: listArea
        objectName: "HistoryEntries"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(panel.entryCount, panel.shownRows) * (panel.rowHeight + list.spacing)
        visible: panel.entryCount > 0
        activeFocusOnTab: true
        Accessible.role: Accessible.List
        Accessible.name: list.currentItem
                         ? qsTr("History, entry %1 of %2: %3").arg(list.currentIndex + 1).arg(panel.entryCount)
                           .arg(list.currentItem.model.SpokenName)
                         : qsTr("History")

        Keys.onUpPressed: list.decrementCurrentIndex()
        Keys.onDownPressed: list.incrementCurrentIndex()
        Keys.onPressed: event => {
            event.accepted = true
            if (event.key === Qt.Key_Home && event.modifiers === Qt.NoModifier) list.currentIndex = 0
            else if (event.key === Qt.Key_End && event.modifiers === Qt.NoModifier) list.currentIndex = panel.entryCount - 1
            else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) HistoryViewer.PutBack(list.currentIndex)
            else if (event.key === Qt.Key_Delete) HistoryViewer.Remove(list.currentIndex)
            else {
                event.accepted = false
                panel.keyPressed(event, list.currentIndex, list.currentItem)
            }
        }
        // Ctrl+C copies the entry here rather than the selected box.
        Keys.onShortcutOverride: event => event.accepted = event.matches(StandardKey.Copy)

        ListView {
            id: list
            objectName: "HistoryList"
            anchors.fill: parent
            clip: true
            spacing: 2
            model: HistoryViewer.Entries
            currentIndex: 0
            // A mouse press on an entry drags its result: the list scrolls by its bar and the wheel.
            // The keys reach it through the Tab stop around it, which keeps the focus.
            interactive: false
            keyNavigationEnabled: false
            activeFocusOnTab: false
            boundsBehavior: Flickable.StopAtBounds
            Accessible.ignored: true
            ScrollBar.vertical: ScrollBar { policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }

            onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)

            WheelHandler {
                acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                onWheel: event => {
                    const top = list.originY
                    const bottom = Math.max(top, top + list.contentHeight - list.height)
                    list.contentY = Math.max(top, Math.min(bottom, list.contentY - event.angleDelta.y / 2))
                }
            }

            delegate: Rectangle {
                id: entry
                required property int index
                required property var model
                objectName: "HistoryEntry" + index
                width: ListView.view.width - (list.contentHeight > list.height ? 10 : 0)
                height: panel.rowHeight
                radius: 4
                color: ListView.isCurrentItem ? Theme.selection : Theme.palette.base
                border.color: ListView.isCurrentItem ? Theme.selectionBorder : Theme.frame
                Accessible.role: Accessible.ListItem
                Accessible.name: entry.model.SpokenName


                TapHandler {
                    acceptedButtons: Qt.LeftButton
                    onTapped: panel.putBack(entry.index)
                }
                TapHandler {
                    acceptedButtons: Qt.RightButton
                    onTapped: eventPoint => {
                        list.currentIndex = entry.index
                        panel.openCopyMenu(entry, eventPoint.position.x, eventPoint.position.y)
                    }
                }
                NumberDrag {
                    kind: "history"
                    historyRow: entry.index
                    label: entry.model.Result
                }

                ColumnLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.margin
                    anchors.rightMargin: Theme.margin
                    anchors.topMargin: 2
                    anchors.bottomMargin: 2
                    spacing: 0
                    Label {
                        Layout.fillWidth: true
                        text: entry.model.Text
                        font.family: Theme.monoFamily
                        font.pixelSize: Theme.fontSize - 2
                        color: Theme.subtle
                        elide: Text.ElideRight
                        Accessible.ignored: true
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.margin
                        Label {
                            objectName: "HistoryResult"
                            Layout.fillWidth: true
                            text: entry.model.Result
                            font.family: Theme.monoFamily
                            font.pixelSize: Theme.fontSize + 1
                            color: entry.model.HasMessage ? Theme.message : Theme.palette.text
                            elide: Text.ElideMiddle
                            Accessible.ignored: true
                        }
                        // The type as a small label.
                        Rectangle {
                            implicitWidth: typeText.implicitWidth + 8
                            implicitHeight: typeText.implicitHeight + 2
                            radius: 3
                            color: "transparent"
                            border.color: Theme.frame
                            Label {
                                id: typeText
                                objectName: "HistoryType"
                                anchors.centerIn: parent
                                text: entry.model.TypeLabel
                                font.pixelSize: Theme.fontSize - 4
                                color: Theme.subtle
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }
        }

        FocusFrame {
            visible: KeyboardFocus.item === listArea
        }
    }

    // The actions on the chosen entry, and on the whole list.
    Flow {
        Layout.fillWidth: true
        spacing: Theme.spacing
        visible: panel.entryCount > 0

        component Action: ToolButton {
            id: action
            property string spoken: text
            font.pixelSize: Theme.fontSize - 2
            focusPolicy: Qt.TabFocus
            Accessible.name: spoken
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: spoken
            FocusFrame { visible: action.visualFocus }
        }

        Action {
            objectName: "HistoryPutBack"
            text: qsTr("Put back")
            spoken: qsTr("Put the entry back (Enter)")
            enabled: panel.hasCurrent
            onClicked: HistoryViewer.PutBack(list.currentIndex)
        }
        Action {
            objectName: "HistoryReevaluate"
            text: qsTr("Again")
            spoken: qsTr("Work the entry out again in the current type")
            enabled: panel.hasCurrent
            onClicked: {
                if (HistoryViewer.Reevaluate(list.currentIndex)) list.currentIndex = 0
            }
        }
        Action {
            id: copyButton
            objectName: "HistoryCopy"
            text: qsTr("Copy…")
            spoken: qsTr("Copy the entry's result")
            enabled: panel.hasCurrent
            onClicked: panel.openCopyMenu(copyButton, 0, copyButton.height)
        }
        Action {
            objectName: "HistoryDelete"
            text: qsTr("Delete")
            spoken: qsTr("Delete the entry (Delete)")
            enabled: panel.hasCurrent
            onClicked: HistoryViewer.Remove(list.currentIndex)
        }
        Action {
            objectName: "HistoryClear"
            text: qsTr("Clear all")
            spoken: qsTr("Clear the whole history")
            enabled: panel.entryCount > 0
            onClicked: HistoryViewer.Clear()
        }
    }
}
