// Drag and drop of a number box, declared inside the box with its NumberBox as `box`: the box can
// be dragged (from anywhere that does not take the press itself: its frame and labels) onto another
// box, the expression or the variables, and takes drops of boxes, of the expression result and of
// variables' values.
import QtQuick
import Radix

Item {
    id: root

    property QtObject box: null
    readonly property alias dragging: dragHandler.active
    readonly property alias dropArea: dropArea
    // The cue, made when a number is first dragged over the box (null until then). It is drawn over
    // the whole box, above its controls, wherever this item is stacked.
    property Rectangle cue: null

    anchors.fill: parent
    z: 100

    // A touch press held on the box that has not started a drag yet will not start one.
    function refuseTouchDrag() {
        dragHandler.refuseTouch()
    }

    NumberDrag {
        id: dragHandler
        objectName: "BoxDrag"
        kind: "box"
        box: root.box
    }

    NumberDropArea {
        id: dropArea
        objectName: "BoxDropArea"
        anchors.fill: parent
        target: DragDrop.NumberBoxTarget
        showCue: false
        onNumberDropped: (source, keys) => DragDrop.NumberBoxDrop(root.box, source, keys)
        onContainsDragChanged: if (containsDrag && !root.cue) root.cue = cueComponent.createObject(root.parent)
    }

    Component {
        id: cueComponent
        Rectangle {
            objectName: "BoxDropCue"
            anchors.fill: parent
            z: 1000
            visible: dropArea.containsDrag
            radius: 4
            color: Theme.selection
            border.color: Theme.selectionBorder
            border.width: 2
        }
    }
}
