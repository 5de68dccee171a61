// Page 0: the four number boxes (the list ListBoxMain, the third box selected at start) and the
// input buttons. Narrow windows stack the keypad under the boxes, wide ones put it beside them.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Radix

Item {
    id: page

    readonly property bool wide: width >= 640
    // A big window: larger digits and keys.
    readonly property bool large: wide && width >= 1280 && height >= 900
    property alias listBoxMain: listBoxMain
    // (Read again when the boxes are made: the selection at start comes before them.)
    readonly property Item selectedBox: MainPage.SelectedIndex >= 0 && MainPage.SelectedIndex < boxes.count
                                        ? boxes.itemAt(MainPage.SelectedIndex) : null
    onSelectedBoxChanged: revealSelected()
    // Whether this page is the one shown (the pivot's current item is the loader that made it).
    readonly property bool shown: parent !== null && parent.SwipeView.isCurrentItem

    // Control+Shift+C: the Copy as menu at the selected box.
    Shortcut {
        objectName: "CopyAsBoxShortcut"
        sequence: "Ctrl+Shift+C"
        context: QtValues.WindowShortcut
        enabled: page.shown && GlobalShortCutKeyViewer.IsKeyEnabled && page.selectedBox !== null
        onActivated: page.selectedBox.openCopyAsMenu()
    }

    // Scrolls the boxes just enough to show all of the selected one (its top, if it is taller
    // than the view).
    function revealSelected() {
        const item = page.selectedBox
        const flick = boxesView.contentItem
        if (!item || !flick || flick.height <= 0) return
        const top = item.y
        const bottom = item.y + item.height
        let y = flick.contentY
        if (bottom > y + flick.height) y = bottom - flick.height
        if (top < y) y = top
        y = Math.max(0, Math.min(y, flick.contentHeight - flick.height))
        if (Math.abs(y - flick.contentY) > 0.5) flick.contentY = y
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        columns: page.wide ? 2 : 1
        rowSpacing: Theme.margin
        columnSpacing: Theme.margin * 2

        ScrollView {
            id: boxesView
            objectName: "PageScroller"
            Layout.fillWidth: true
            // As tall as the boxes need; on a short window it gives way (and scrolls) first, so
            // that the keypad keeps its room however long the numbers grow. (An item that does not
            // fill would keep its preferred height and push the keypad out of the window.)
            Layout.fillHeight: true
            Layout.minimumHeight: Math.min(listBoxMain.implicitHeight, 120)
            Layout.preferredHeight: listBoxMain.implicitHeight
            Layout.maximumHeight: page.wide ? Number.POSITIVE_INFINITY : listBoxMain.implicitHeight
            Layout.preferredWidth: page.wide ? page.width * 0.55 : page.width
            // While the boxes scroll, their scroll bar stands beside them, not over their digits.
            readonly property real barRoom: barRoomKept.width
            readonly property ScrollBarRoom barRoomKept: ScrollBarRoom { view: boxesView }
            contentWidth: availableWidth - barRoom
            contentHeight: listBoxMain.implicitHeight
            clip: true

            ColumnLayout {
                id: listBoxMain
                objectName: "ListBoxMain"
                width: boxesView.availableWidth - boxesView.barRoom
                spacing: Theme.spacing
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Number boxes")

                Repeater {
                    id: boxes
                    model: 4
                    NumberBox {
                        required property int index
                        listIndex: index
                        compactWhenIdle: page.height < 600
                        numberFontSize: page.large ? Theme.numberFontSize + 8 : Theme.numberFontSize
                        Layout.fillWidth: true
                    }
                }
            }
        }

        // The selected box is kept in view when the boxes scroll: selected by F1 to F4, grown by
        // its own buttons, or moved by a longer number above it.
        Connections {
            target: page.selectedBox
            function onYChanged() { page.revealSelected() }
            function onHeightChanged() { page.revealSelected() }
        }
        Connections {
            target: boxesView
            function onHeightChanged() { page.revealSelected() }
            function onContentHeightChanged() { page.revealSelected() }
        }

        Keypad {
            id: keypad
            objectName: "Keypad"
            // Typing leaves the keys as they are: drawn once, they are one texture in every frame.
            layer.enabled: Theme.keepsStillParts(GraphicsInfo.api)
            Layout.fillWidth: true
            Layout.preferredWidth: page.wide ? page.width * 0.45 : page.width
            // The keys grow into the room a tall window leaves, up to a comfortable size.
            Layout.fillHeight: true
            Layout.minimumHeight: implicitHeight
            Layout.maximumHeight: 4 * (page.large ? 96 : 64) + 3 * rowSpacing
            Layout.alignment: QtValues.AlignTop
        }
    }
}
