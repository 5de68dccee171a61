// The room a vertical scroll bar takes beside a view's content while the content is taller than
// the view. The content's width leaves this room, and its height may follow its width (lines that
// wrap): as a plain binding, a change of either height laid the content out again at the other
// width inside the layout pass that made the change, which could go round until the layouts gave
// up, leaving a layout with items it had already let go. The room is settled once that pass is
// over, and content that would turn the bar on and off for ever keeps the room.
import QtQml
import QtQuick
import QtQuick.Controls

QtObject {
    id: room

    // The scrolling view whose vertical bar this is.
    required property Item view
    // The content is taller than the view.
    readonly property bool needed: view.contentHeight > view.height + 0.5
    readonly property real barWidth: view.ScrollBar.vertical ? view.ScrollBar.vertical.width : 0
    // The room kept beside the content: the bar's width, or none.
    readonly property real width: shown ? barWidth : 0

    property bool shown: false
    property int turns: 0
    property double turnsSince: 0

    function settle() {
        if (shown === needed) return
        const now = Date.now()
        if (now - turnsSince > 1000) {
            turnsSince = now
            turns = 0
        }
        // Content that fits only while it has the bar's room keeps the room.
        if (!needed && turns >= 4) return
        ++turns
        shown = needed
    }

    onNeededChanged: Qt.callLater(settle)
    Component.onCompleted: shown = needed
}
