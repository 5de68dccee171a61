// A focus frame (FocusFrame.qml) on `control`, made the first time it is shown: most controls never
// have the keyboard focus, and the window starts without their frames.
import QtQuick

QtObject {
    id: lazy

    required property Item control
    // Whether the frame shows now; `inset` as FocusFrame's.
    property bool shown: false
    property real inset: 0
    // The frame once made, else null.
    property Item frame: null

    function make() {
        if (frame || !shown) return
        frame = Qt.createComponent("FocusFrame.qml").createObject(control)
        frame.inset = Qt.binding(() => lazy.inset)
        frame.visible = Qt.binding(() => lazy.shown)
    }

    onShownChanged: make()
    Component.onCompleted: make()
}
