// The line under the expression box that says why the text gives no value, and where: the place
// where reading stopped, counted from 1 for people. A press on it puts the caret there.
import QtQuick
import QtQuick.Controls
import Radix

Label {
    id: reason

    // The expression box the reason is about.
    required property TextField field
    readonly property bool placed: ExpressionStatus.At >= 0

    objectName: "ExpressionReason"
    visible: ExpressionStatus.Failed
    text: placed ? qsTr("At %1: %2").arg(ExpressionStatus.At + 1).arg(ExpressionStatus.Reason)
                 : ExpressionStatus.Reason
    color: Theme.message
    font.pixelSize: Theme.reasonFontSize
    wrapMode: Text.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    TapHandler {
        enabled: reason.placed
        onTapped: {
            reason.field.forceActiveFocus()
            reason.field.cursorPosition = Math.min(ExpressionStatus.At, reason.field.length)
        }
    }
}
