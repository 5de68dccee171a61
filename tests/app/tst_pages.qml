// The page shown and the tab selected agree, whatever interleaving of presses, swipes and page
// keys brought them there: a page chosen by key while a press is held on the pages is shown once
// the press ends, and the tabs and keys go on turning the pages from there.
import QtQuick
import QtQuick.Controls
import QtTest
import Radix

AppTestCase {
    name: "Pages"

    function view() {
        return window.pivot.contentItem
    }

    // The view has come to rest on page `index`: it is the only page shown, at the view's left edge.
    function verifyShown(index, tag) {
        tryVerify(() => !view().moving && !view().flicking, 3000, tag + ": the view came to rest")
        tryVerify(() => Math.abs(window.pivot.itemAt(index).mapToItem(window.pivot, 0, 0).x) < 0.01, 3000,
                  tag + ": page " + index + " stands at the view's left edge")
        compare(window.pivot.currentIndex, index, tag + ": the page selected")
        compare(control("PivotTabs").currentIndex, index, tag + ": the tab selected")
        for (let i = 0; i < window.pivot.count; ++i)
            tryCompare(window.pivot.itemAt(i), "visible", i === index, 3000, tag + ": page " + i + " shown")
    }

    function where(data) {
        return data.onBox ? boxControl(1) : window.pivot
    }

    function test_page_keys_while_a_press_is_held_data() {
        return [
            { tag: "two steps on the page", start: 0, key: Qt.Key_PageDown, steps: 2, onBox: false, move: 0, expect: 2 },
            { tag: "four steps on a box", start: 0, key: Qt.Key_PageDown, steps: 4, onBox: true, move: 0, expect: 4 },
            { tag: "four steps back, a slight move", start: 4, key: Qt.Key_PageUp, steps: 4, onBox: false, move: 3, expect: 0 },
            { tag: "one step, held a while", start: 1, key: Qt.Key_PageDown, steps: 1, onBox: false, move: 0, expect: 2 },
        ]
    }
    function test_page_keys_while_a_press_is_held(data) {
        showPage(data.start)
        const surface = window.contentItem
        // A press on the pages away from their controls, or on a box's frame.
        const at = data.onBox ? surface.mapFromItem(boxControl(1), 3, 3)
                              : surface.mapFromItem(window.pivot, window.pivot.width / 2, window.pivot.height - 8)
        mousePress(surface, at.x, at.y)
        for (let i = 0; i < data.steps; ++i) keyClick(data.key, Qt.ControlModifier)
        wait(400)
        if (data.move) mouseMove(surface, at.x + data.move, at.y + 1)
        mouseRelease(surface, at.x + data.move, at.y + (data.move ? 1 : 0))
        verifyShown(data.expect, "after the press")
        // A tab and the page keys go on from there.
        const other = data.expect === 0 ? 3 : 0
        click(control("PivotTab" + other))
        verifyShown(other, "after a tab")
        keyClick(Qt.Key_PageDown, Qt.ControlModifier)
        verifyShown(other + 1, "after Ctrl+PgDown")
    }

    // A page chosen by key in the middle of a swipe: the view settles on one page and the tabs
    // agree with it.
    function test_page_key_during_a_swipe() {
        showPage(1)
        const surface = window.contentItem
        const y = surface.mapFromItem(window.pivot, 0, window.pivot.height - 8).y
        mousePress(surface, 300, y)
        for (let i = 1; i <= 5; ++i) {
            mouseMove(surface, 300 - i * 30, y)
            wait(16)
        }
        keyClick(Qt.Key_PageDown, Qt.ControlModifier)
        wait(300)
        mouseRelease(surface, 150, y)
        tryVerify(() => !view().moving && !view().flicking, 3000)
        verifyShown(window.pivot.currentIndex, "after the swipe")
        click(control("PivotTab0"))
        verifyShown(0, "after a tab")
    }

    // A short quick drag flicks the view on without moving it first (the view reports a flick but
    // no movement): a page chosen meanwhile is still the page shown, not the one the flick ends on.
    function test_page_chosen_while_a_short_flick_carries_on_data() {
        return [{ tag: "first tab", tab: 0 }, { tag: "second tab", tab: 1 }]
    }

    // A quick drag of `length` pixels to the right over the last page's foot, in two moves; the
    // drag's height in the window.
    function quickDragOnTheLastPage(length) {
        showPage(4)
        const surface = window.contentItem
        const y = surface.mapFromItem(window.pivot, 0, window.pivot.height - 20).y
        mousePress(surface, 100, y)
        mouseMove(surface, 100 + length / 2, y)
        mouseMove(surface, 100 + length, y)
        mouseRelease(surface, 100 + length, y)
        return y
    }

    function test_page_chosen_while_a_short_flick_carries_on(data) {
        quickDragOnTheLastPage(16)
        verify(view().flicking && !view().dragging, "the drag flicks the view on")
        wait(100)
        click(control("PivotTab" + data.tab))
        verifyShown(data.tab, "after the choice")
    }

    // A right-button press that stops a flick leaves the view held where it stopped, reporting a
    // movement that does not end: a page chosen then is still the page shown.
    function test_page_chosen_after_a_right_press_stopped_a_flick() {
        const surface = window.contentItem
        const y = quickDragOnTheLastPage(40)
        verify(view().flicking, "the drag flicks the view on")
        // Stopped part of the way, still nearer its page than the next.
        tryVerify(() => Math.abs(window.pivot.itemAt(4).mapToItem(window.pivot, 0, 0).x) > 10, 1000)
        mousePress(surface, 200, y, Qt.RightButton)
        mouseRelease(surface, 200, y, Qt.RightButton)
        wait(300)
        click(control("PivotTab0"))
        verifyShown(0, "after the tab")
        // The view takes swipes again.
        mousePress(surface, 300, y)
        for (let i = 1; i <= 6; ++i) {
            mouseMove(surface, 300 - i * 40, y)
            wait(16)
        }
        mouseRelease(surface, 60, y)
        verifyShown(1, "after a swipe")
    }

    // A tab or a page key while a swipe still carries the view on: the view turns to the chosen page
    // from where it is, not after it has come to rest on the page the swipe was heading for (a press
    // on the page meanwhile reached that other page's controls).
    function test_page_chosen_while_a_swipe_carries_on_data() {
        return [{ tag: "tab", byKey: false }, { tag: "Ctrl+PgUp", byKey: true }]
    }

    function test_page_chosen_while_a_swipe_carries_on(data) {
        showPage(1)
        const surface = window.contentItem
        const y = surface.mapFromItem(window.pivot, 0, window.pivot.height - 8).y
        // A quick swipe to the left, released while moving: the view goes on towards page 2.
        mousePress(surface, 360, y)
        for (let i = 1; i <= 6; ++i) {
            mouseMove(surface, 360 - i * 40, y)
            wait(16)
        }
        mouseRelease(surface, 120, y)
        verify(view().moving && !view().dragging, "the swipe carries the view on")
        let furthest = view().contentX
        const from = furthest
        const follow = () => { furthest = Math.max(furthest, view().contentX) }
        view().contentXChanged.connect(follow)
        const expected = data.byKey ? window.pivot.currentIndex - 1 : 0
        try {
            if (data.byKey)
                keyClick(Qt.Key_PageUp, Qt.ControlModifier)
            else
                click(control("PivotTab0"))
            compare(window.pivot.currentIndex, expected)
            verifyShown(expected, "after the choice")
        } finally {
            view().contentXChanged.disconnect(follow)
        }
        verify(furthest <= from + 0.5, "the view went on to " + furthest + " from " + from + " before turning back")
    }
}
