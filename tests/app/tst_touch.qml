// Touch in the real window: a quick swipe that starts on a number box or on the expression results
// turns the page and leaves the numbers alone; a box is dragged by touch only after a press and
// hold, not by a finger that moved first; a longer hold opens the box's menu instead; a tap
// selects the box.
import QtQuick
import QtQuick.Controls
import QtTest
import Radix

Item {
    id: root
    width: 480
    height: 800

    Main {
        id: window
        width: 480
        height: 800
    }

    TestCase {
        parent: window.contentItem
        name: "Touch"
        when: windowShown

        function showPage(index) {
            window.pivot.currentIndex = index
            const loader = findChild(window.pivot, "Page" + index)
            tryVerify(() => loader.item !== null)
            tryVerify(() => Math.abs(loader.item.mapToItem(null, 0, 0).x) < 1)
            return loader.item
        }
        function boxItem(i) {
            return findChild(findChild(window.pivot, "Page0").item, "NumberBox" + i)
        }
        function number(i) {
            return MainPage.NumberBoxAt(i).Number
        }
        function values() {
            return [0, 1, 2, 3].map(i => number(i).RawValue())
        }
        function setValues(v) {
            for (let i = 0; i < 4; ++i) {
                number(i).Reset(false)
                number(i).TakeRawValue(v[i])
            }
        }

        // One finger pressed on `item` at (x, y), moved in `steps` steps of `pause` ms each to
        // (tx, ty) of `target` and lifted there; `hold` ms pass between the press and the first move.
        // The points are taken in window coordinates as they are at the press: the finger stays
        // where it is on the screen while the page under it moves.
        function touchDrag(item, x, y, target, tx, ty, hold, steps, pause) {
            const surface = window.contentItem
            const from = surface.mapFromItem(item, x, y)
            const to = surface.mapFromItem(target, tx, ty)
            const seq = touchEvent(surface)
            seq.press(0, surface, from.x, from.y).commit()
            if (hold > 0) wait(hold)
            for (let i = 1; i <= steps; ++i) {
                seq.move(0, surface, from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps).commit()
                if (pause > 0) wait(pause)
            }
            seq.release(0, surface, to.x, to.y).commit()
        }

        // The pages have come to rest after a swipe.
        function settled() {
            tryVerify(() => !window.pivot.contentItem.moving, 3000, "the swipe ended")
        }

        function initTestCase() {
            window.requestActivate()
            tryVerify(() => window.active)
            waitForRendering(window.contentItem)
        }

        function init() {
            // A binding loop is a fault of the markup, whichever test comes upon it.
            failOnWarning(/Binding loop detected/)
            window.requestActivate()
            tryVerify(() => window.active)
            showPage(0)
            setValues([1, 2, 3, 4])
        }

        SignalSpy {
            id: dragSpy
            signalName: "activeChanged"
        }

        function test_quick_swipe_on_a_box_turns_the_page() {
            const box = boxItem(1)
            dragSpy.clear()
            dragSpy.target = findChild(box, "BoxDrag")
            verify(dragSpy.target !== null)
            const surface = window.contentItem
            const y = surface.mapFromItem(box, 0, 3).y
            // From the box's frame, where a drag of the box starts, leftwards across the page.
            touchDrag(box, box.width - 4, 3, box, box.width * 0.2, 3, 0, 8, 10)
            tryCompare(window.pivot, "currentIndex", 1)
            settled()
            compare(dragSpy.count, 0, "no drag of the box began")
            compare(values(), [1, 2, 3, 4])
            // And back from the next page.
            touchDrag(surface, surface.width * 0.2, y, surface, surface.width * 0.8, y, 0, 8, 10)
            tryCompare(window.pivot, "currentIndex", 0)
            settled()
        }

        // The expression results are dragged by the same means: a quick swipe on them turns the page.
        function test_quick_swipe_on_the_results_turns_the_page() {
            const exp = showPage(3)
            const results = findChild(exp, "ExpResultMain")
            touchDrag(results, results.width - 4, 3, results, results.width * 0.2, 3, 0, 8, 10)
            tryCompare(window.pivot, "currentIndex", 4)
            settled()
        }

        function test_press_and_hold_drags_a_box_data() {
            return [
                { tag: "onto a box below", from: 0, to: 2, expect: [3, 2, 1, 4] },
                { tag: "onto a box above", from: 3, to: 1, expect: [1, 4, 3, 2] },
            ]
        }
        function test_press_and_hold_drags_a_box(data) {
            const target = boxItem(data.to)
            // Held past the hold, then moved slowly: the drag outlasts the long press that
            // opens the box's menu, and the menu stays shut.
            touchDrag(boxItem(data.from), 3, 3, target, target.width / 2, target.height / 2, 600, 40, 10)
            compare(values(), data.expect)
            compare(window.pivot.currentIndex, 0)
            const menu = boxItem(data.from).menu
            verify(!menu || !menu.visible, "no menu opened")
        }

        // A finger that moves before the hold is scrolling or swiping: held still later, even back
        // where it was pressed, it drags nothing.
        function test_moving_before_the_hold_drags_nothing_data() {
            return [
                { tag: "away down the page", moves: [[0, 8], [0, 16], [0, 24], [0, 32], [0, 40], [0, 48], [0, 56], [0, 64]] },
                { tag: "swiping the page and back", moves: [[-20, 0], [-40, 0], [-60, 0], [-40, 0], [-20, 0], [0, 0]] },
            ]
        }
        function test_moving_before_the_hold_drags_nothing(data) {
            const surface = window.contentItem
            const target = boxItem(2)
            const from = surface.mapFromItem(boxItem(0), 3, 3)
            const seq = touchEvent(surface)
            seq.press(0, surface, from.x, from.y).commit()
            let at = from
            for (const m of data.moves) {
                at = Qt.point(from.x + m[0], from.y + m[1])
                seq.move(0, surface, at.x, at.y).commit()
                wait(20)
            }
            wait(600)
            const to = surface.mapFromItem(target, target.width / 2, target.height / 2)
            for (let i = 1; i <= 40; ++i) {
                seq.move(0, surface, at.x + (to.x - at.x) * i / 40, at.y + (to.y - at.y) * i / 40).commit()
                wait(10)
            }
            seq.release(0, surface, to.x, to.y).commit()
            settled()
            compare(values(), [1, 2, 3, 4])
            compare(window.pivot.currentIndex, 0)
        }

        function test_long_press_opens_the_menu_and_drags_nothing() {
            const target = boxItem(2)
            touchDrag(boxItem(0), 3, 3, target, target.width / 2, target.height / 2, 1100, 12, 30)
            const menu = boxItem(0).menu
            verify(menu && menu.visible, "the menu opened")
            compare(values(), [1, 2, 3, 4])
            menu.close()
            tryVerify(() => !menu.visible)
        }

        function test_tap_selects_a_box() {
            const box = boxItem(0)
            verify(!box.Selected)
            touchEvent(window.contentItem).press(0, box, 3, 3).commit().release(0, box, 3, 3).commit()
            tryVerify(() => box.Selected)
            compare(values(), [1, 2, 3, 4])
        }
    }
}
