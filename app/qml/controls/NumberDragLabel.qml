// The label that follows the pointer while a NumberDrag drags a number: the dragged text, over
// every page.
import QtQuick
import Radix

Rectangle {
    id: ghost

    required property NumberDrag handler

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
        objectName: "DragLabelText"
        anchors.fill: parent
        anchors.margins: 5
        anchors.leftMargin: 8
        text: ghost.handler.label
        color: Theme.palette.highlightedText
        font.family: Theme.monoFamily
        font.pixelSize: Theme.fontSize
        elide: Text.ElideRight
    }
}
