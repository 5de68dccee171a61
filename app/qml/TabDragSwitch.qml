// Declared inside a page tab: a number dragged inside the program and held over the tab for a
// moment opens the tab's page, so that it can be carried to a target on another page. Nothing is
// dropped on the tab itself.
import QtQuick
import Radix

DropArea {
    id: area

    property int delay: 450

    signal activated()

    anchors.fill: parent
    onEntered: drag => {
        if (!DragDrop.IsOwnDrag(drag.source, drag.keys)) {
            drag.accepted = false
            return
        }
        timer.restart()
    }
    onExited: timer.stop()
    onDropped: drop => {
        timer.stop()
        drop.accepted = false
    }

    Timer {
        id: timer
        interval: area.delay
        onTriggered: area.activated()
    }

    Rectangle {
        anchors.fill: parent
        visible: area.containsDrag
        color: Theme.selection
        border.color: Theme.selectionBorder
        border.width: 1
    }
}
