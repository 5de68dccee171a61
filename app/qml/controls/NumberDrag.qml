// Starts a drag of a number from the item it is declared in: a number box, the expression results,
// a history entry or a variable's value. The drag is one of this program's own (Qt Quick's internal drag): it
// carries one of the three keys and the dragged object as its source, and a small label follows
// the pointer, drawn above every page.
// A mouse drag starts as soon as the pointer moves. On a touch screen a quick swipe belongs to the
// view below (turning or scrolling the page): a drag starts only after the finger has been held
// still for a moment; it then follows the finger from its next move on.
import QtQuick
import QtQuick.Controls
import Radix

DragHandler {
    id: handler

    // What is dragged: a number box (`box`, its NumberBox), the last expression result, the result
    // of the history entry in row `historyRow`, or the value of the variable `varItem`.
    property string kind: "box" // "box", "result", "history" or "variable"
    property QtObject box: null
    property QtObject varItem: null
    property int historyRow: -1
    // The text the label shows while dragging.
    property string label: ""

    // How long a finger is held still before it drags the number.
    property int holdInterval: 450
    // Where a touch press stands: "" (no touch press), "holding" (not yet held long enough),
    // "held" (it drags on its next move, and may take the point from the view that scrolls or
    // swipes) or "refused" (it moved first, or a menu opened: this press drags nothing).
    property string touch: ""

    target: null
    // Presses that a control below took for itself (selecting text, a button) stay with it, except
    // a touch held still on purpose.
    grabPermissions: touch === "held"
                     ? PointerHandler.CanTakeOverFromItems | PointerHandler.CanTakeOverFromHandlersOfDifferentType
                       | PointerHandler.ApprovesTakeOverByHandlersOfSameType
                     : PointerHandler.CanTakeOverFromHandlersOfDifferentType | PointerHandler.ApprovesTakeOverByAnything
    // No move starts a drag of a touch until it is held; once held, any move does.
    dragThreshold: touch === "held" ? 0 : touch !== "" ? 30000 : undefined

    // The touch press under way, if not dragging yet, drags nothing any more.
    function refuseTouch() {
        if (touch !== "" && !active) {
            holdTimer.stop()
            touch = "refused"
        }
    }

    function resetTouch() {
        holdTimer.stop()
        touch = ""
    }

    onGrabChanged: (transition, point) => {
        if (transition === PointerDevice.GrabPassive) {
            if (active) return
            resetTouch()
            if (point.device && point.device.type === PointerDevice.TouchScreen) {
                touch = "holding"
                holdTimer.restart()
            }
        } else if (transition !== PointerDevice.GrabExclusive && !active) {
            resetTouch()
        }
    }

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
        } else if (kind === "history") {
            keys = DragDrop.HistoryDragStarting(historyRow)
            source = DragDrop.ExpResultSource()
        } else {
            keys = DragDrop.VarValueDragStarting(varItem)
            source = DragDrop.VarValueSource()
        }
        const overlay = handler.parent.Overlay.overlay
        if (!ghostItem)
            ghostItem = Qt.createComponent("NumberDragLabel.qml").createObject(overlay, { handler: handler })
        ghostItem.Drag.keys = keys
        ghostItem.Drag.source = source
        ghostItem.parent = overlay
        follow()
        ghostItem.visible = true
        ghostItem.Drag.active = true
    }

    function end() {
        if (!ghostItem) return
        if (ghostItem.Drag.active) ghostItem.Drag.drop()
        ghostItem.visible = false
    }

    function follow() {
        if (!ghostItem || !ghostItem.parent) return
        const p = ghostItem.parent.mapFromItem(null, centroid.scenePosition.x, centroid.scenePosition.y)
        ghostItem.x = p.x
        ghostItem.y = p.y
    }

    onActiveChanged: {
        if (active) {
            begin()
        } else {
            resetTouch()
            end()
        }
    }
    onCentroidChanged: {
        if (active) {
            follow()
        } else if (touch === "holding" || touch === "held") {
            // A finger that moved away from where it was pressed is swiping or scrolling, and
            // drags nothing. Until the hold, its moves may go to the view below and never reach
            // this handler: then the first ones seen after the hold tell, with room for the move
            // that begins the drag.
            const d = Math.max(Math.abs(centroid.scenePosition.x - centroid.scenePressPosition.x),
                               Math.abs(centroid.scenePosition.y - centroid.scenePressPosition.y))
            const limit = Application.styleHints.startDragDistance * (touch === "held" ? 3 : 1)
            if (d > limit) refuseTouch()
        }
    }
    onCanceled: {
        resetTouch()
        if (!ghostItem) return
        ghostItem.Drag.cancel()
        ghostItem.visible = false
    }

    property Timer holdTimer: Timer {
        interval: handler.holdInterval
        onTriggered: if (handler.touch === "holding") handler.touch = "held"
    }

    // The label that follows the pointer, made at the first drag (null until then) in the window's
    // overlay, and gone with the handler. (From a file of its own, read at the first drag.)
    property Rectangle ghostItem: null
    Component.onDestruction: if (ghostItem) ghostItem.destroy()
}
