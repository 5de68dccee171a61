// Declared inside a page tab: a number dragged inside the program and held over the tab for a
// moment opens the tab's page, so that it can be carried to a target on another page. Nothing is
// dropped on the tab itself.
import QtQuick
import Radix

DropArea {
    id: area

    property int delay: 450
    // The cue, made when a drag it takes first comes over the tab (null until then).
    property Rectangle cue: null

    signal activated()

    objectName: "TabDragSwitch"
    anchors.fill: parent
    onEntered: drag => {
        if (!DragDrop.IsOwnDrag(drag.source, drag.keys)) {
            drag.accepted = false
            return
        }
        timer.restart()
    }
    onContainsDragChanged: if (containsDrag && !cue) cue = cueComponent.createObject(area)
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

    Component {
        id: cueComponent
        Rectangle {
            objectName: "TabDropCue"
            anchors.fill: parent
            visible: area.containsDrag
            color: Theme.selection
            border.color: Theme.selectionBorder
            border.width: 1
        }
    }
}
