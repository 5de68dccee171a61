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
        // The cue is drawn over the whole box, above its controls, wherever this item is stacked.
        cueParent: root.parent
        cueName: "BoxDropCue"
        cueZ: 1000
        onNumberDropped: (source, keys) => DragDrop.NumberBoxDrop(root.box, source, keys)
    }
}
