// The shared tooltip of a control that is given its text only once the pointer is over it: it shows
// as ToolTip.visible: hovered, ToolTip.delay and ToolTip.text would show it, but the tooltip's
// attached object and binding are made at the control's first hover, not with every control (on
// the boxes page an attached object and three bindings on each of sixty buttons).
pragma Singleton
import QtQuick
import QtQuick.Controls

QtObject {
    // How long the pointer rests on a control before its tooltip shows (ms).
    readonly property int delay: 600

    // Called when `control`'s hovered state changes; `text` returns the tooltip's text, and the
    // tooltip follows it while it shows.
    function follow(control, hovered, text) {
        const tip = control.ToolTip
        if (tip.delay !== delay) {
            if (!hovered) return
            tip.delay = delay
            tip.text = Qt.binding(text)
        }
        tip.visible = hovered
    }
}
