// Starts a drag of a number from the item it is declared in: a number box, the expression results
// or a variable's value. The drag is one of this program's own (Qt Quick's internal drag): it
// carries one of the three keys and the dragged object as its source, and a small label follows
// the pointer, drawn above every page.
import QtQuick
import QtQuick.Controls
import Radix

DragHandler {
    id: handler

    // What is dragged: a number box (`box`, its NumberBox), the last expression result, or the
    // value of the variable `varItem`.
    property string kind: "box" // "box", "result" or "variable"
    property QtObject box: null
    property QtObject varItem: null
    // The text the label shows while dragging.
    property string label: ""

    target: null
    // Presses that a control below took for itself (selecting text, a button) stay with it.
    grabPermissions: PointerHandler.CanTakeOverFromHandlersOfDifferentType | PointerHandler.ApprovesTakeOverByAnything

    function begin() {
        let keys = []
        let source = null
        if (kind === "box") {
            keys = DragDrop.NumberBoxDragStarting(box)
            source = box
            label = box ? box.Number.NumberString : ""
        } else if (kind === "result") {
            keys = DragDrop.ExpResultDragStarting()
            source = DragDrop.ExpResultSource()
        } else {
            keys = DragDrop.VarValueDragStarting(varItem)
            source = DragDrop.VarValueSource()
        }
        ghostItem.Drag.keys = keys
        ghostItem.Drag.source = source
        ghostItem.parent = handler.parent.Overlay.overlay
        follow()
        ghostItem.visible = true
        ghostItem.Drag.active = true
    }

    function end() {
        if (ghostItem.Drag.active) ghostItem.Drag.drop()
        ghostItem.visible = false
    }

    function follow() {
        if (!ghostItem.parent) return
        const p = ghostItem.parent.mapFromItem(null, centroid.scenePosition.x, centroid.scenePosition.y)
        ghostItem.x = p.x
        ghostItem.y = p.y
    }

    onActiveChanged: active ? begin() : end()
    onCentroidChanged: if (active) follow()
    onCanceled: {
        ghostItem.Drag.cancel()
        ghostItem.visible = false
    }

    property Rectangle ghostItem: Rectangle {
        visible: false
        // The pointer sits at the label's top-left corner, so the label never hides the target.
        Drag.dragType: Drag.Internal
        Drag.hotSpot.x: 0
        Drag.hotSpot.y: 0
        Drag.supportedActions: Qt.MoveAction
        Drag.proposedAction: Qt.MoveAction
        width: Math.min(ghostText.implicitWidth + 16, 260)
        height: ghostText.implicitHeight + 10
        radius: 4
        color: Theme.palette.highlight
        opacity: 0.85
        Text {
            id: ghostText
            anchors.fill: parent
            anchors.margins: 5
            anchors.leftMargin: 8
            text: handler.label
            color: Theme.palette.highlightedText
            font.family: Theme.monoFamily
            font.pixelSize: Theme.fontSize
            elide: Text.ElideRight
        }
    }
}
