// The keyboard focus drawn on a control: a ring in the highlight colour with a light lining inside.
// It fills its parent, `inset` pixels in (negative: around it); the control shows it on keyboard
// focus only (its visualFocus, or KeyboardFocus.item for items that are not controls).
import QtQuick
import Radix

Rectangle {
    id: frame

    property real inset: 0

    objectName: "FocusFrame"
    anchors.fill: parent
    anchors.margins: inset
    z: 10
    radius: 3
    color: "transparent"
    border.width: 2
    border.color: Theme.focus

    Rectangle {
        anchors.fill: parent
        anchors.margins: frame.border.width
        radius: Math.max(0, frame.radius - frame.border.width)
        color: "transparent"
        border.width: 1
        border.color: Theme.focusLining
    }
}
