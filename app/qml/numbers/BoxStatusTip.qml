// The tooltip of a number box's status (BoxStatus.qml): why the box shows its message, or why a
// digit was refused. Made by the status when there is first a reason, from this file, so that the
// window starts without the tooltip's type.
import QtQuick
import QtQuick.Controls
import Radix

ToolTip {
    required property Item status

    objectName: "BoxStatusTip"
    parent: status
    y: status.height
    visible: status.reason.length > 0 && (status.refusal.length > 0 || status.pointerOver)
    delay: status.refusal.length > 0 ? 0 : 600
    text: status.reason
}
