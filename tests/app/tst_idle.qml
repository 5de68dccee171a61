// A window that nothing happens to draws no frames: not in the second after it starts, and not
// after a resize, once the new layout is on screen.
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
