// A window that nothing happens to draws no frames: not in the second after it starts, and not
// after a resize, once the new layout is on screen. It starts without the views it does not show:
// the pages after the first, the help views and the menus are made when first opened, and so are
// the parts of the boxes page that show only once they are used.
import QtQuick
import QtTest
import Radix

AppTestCase {
    id: idle

    property int frames: 0

    name: "Idle"
    startWidth: 296
    startHeight: 520

    Connections {
        target: idle.window
        function onFrameSwapped() { ++idle.frames }
    }

    // No reset: the first test looks at the window as it came up, the others change its size only.
    function init() {
    }

    // The frames drawn in `ms` milliseconds from now.
    function framesIn(ms) {
        const before = frames
        wait(ms)
        return frames - before
    }

    function test_0_unseen_views_not_made_at_start() {
        for (let i = 1; i < window.pivot.count; ++i)
            compare(window.pivot.itemAt(i).item, null, "page " + i)
        compare(control("HelpViews").keys, null, "the list of keys")
        compare(control("HelpViews").about, null, "the about view")
        compare(control("ButtonHelp").menu, null, "the help menu")
        compare(control("CopyAsShortcuts").menu, null, "the Copy as menu of Ctrl+Shift+C")
    }

    // Nor with what the boxes page does not show until it is used: the carry flags (before an
    // operator key), a box's tooltip and refusal flash, the label of a drag and the cues of a drop,
    // the menus of a box, and the focus frames (before the keyboard moves the focus).
    function test_0_unseen_parts_of_the_boxes_page_not_made_at_start() {
        for (let i = 0; i < 4; ++i) {
            const box = boxControl(i)
            const which = " of box " + i
            compare(findChild(control("CarryFlags", box), "FlagCarry"), null, "the carry flags" + which)
            compare(findChild(box, "BoxStatusTip"), null, "the tooltip" + which)
            compare(findChild(box, "BoxRefusalCue"), null, "the refusal flash" + which)
            compare(findChild(box, "BoxDropCue"), null, "the drop cue" + which)
            compare(findChild(box, "DropCue"), null, "the drop area's own cue" + which)
            compare(control("BoxDrag", box).ghostItem, null, "the drag label" + which)
            compare(box.menu, null, "the context menu" + which)
            compare(box.copyAsMenu, null, "the Copy as menu" + which)
        }
        compare(findChild(root(), "FocusFrame"), null, "a focus frame")
        for (let i = 0; i < 5; ++i)
            compare(control("TabDragSwitch", control("PivotTab" + i)).cue, null, "the drop cue of tab " + i)
    }

    function test_1_no_frames_after_start() {
        compare(framesIn(500), 0)
    }

    function test_2_no_frames_after_resize_data() {
        return [
            { tag: "wider", width: 700, height: 520 },
            { tag: "narrower", width: 296, height: 520 }
        ]
    }

    function test_2_no_frames_after_resize(data) {
        window.width = data.width
        window.height = data.height
        waitForRendering(window.contentItem)
        settle(window.pivot.itemAt(0).item)
        wait(50)
        compare(framesIn(500), 0)
    }
}
