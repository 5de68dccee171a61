// The window as it starts, before any other test has touched it: the third box is selected, and
// at the smallest size it stays in view when its number grows past the room the boxes have.
import QtQuick
import QtTest
import Radix

AppTestCase {
    name: "Start"
    startWidth: 296
    startHeight: 520

    // No reset: the state at start is what is tested.
    function init() {
        window.pivot.forceActiveFocus()
    }

    function test_selected_box_at_start_stays_in_view() {
        compare(MainPage.SelectedIndex, 2)
        verify(boxControl(2).Selected)
        const page = window.pivot.itemAt(0).item
        const scroller = control("PageScroller", page)
        // The other boxes long too, set without selecting them.
        for (const i of [0, 1, 3]) {
            MainPage.NumberBoxAt(i).RadixChecked(2)
            number(i).SetMaxOrMin(false)
        }
        keyClick(Qt.Key_F12)
        type("'") // the minimum: a one and 63 zeros, over several lines
        const box = boxControl(2)
        settle(box)
        tryVerify(() => scroller.contentHeight > scroller.height, 1000, "the boxes scroll")
        tryVerify(() => {
            const p = box.mapToItem(scroller, 0, 0)
            return p.y >= -0.5 && p.y + box.height <= scroller.height + 0.5
        }, 1000, "the selected box is in view")
        verify(insideWindow(control("Keypad", page)))
    }
}
