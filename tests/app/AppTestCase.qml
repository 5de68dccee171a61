// The base of the application's GUI tests: opens the real main window (the same Main.qml the
// program shows) and gives the tests a few ways to reach its controls and to reset the
// process-wide view models between test functions.
import QtQuick
import QtTest
import Radix

TestCase {
    id: tc

    property var window: null
    property int startWidth: 440
    property int startHeight: 760

    when: windowShown

    Component {
        id: mainComponent
        Main {}
    }

    function initTestCase() {
        window = mainComponent.createObject(null, { width: startWidth, height: startHeight })
        verify(window, "the main window was created")
        window.requestActivate()
        tryVerify(() => window.active, 5000, "the main window became active")
        waitForRendering(window.contentItem)
    }

    function cleanupTestCase() {
        if (window) window.destroy()
        window = null
    }

    // Back to the start state: page 0, 64-bit signed, every box 0 in decimal, box 3 selected.
    function init() {
        showPage(0)
        while (NumberTypeViewer.Size !== "64") MainPage.ButtonNumberSize_Click()
        if (NumberTypeViewer.Signed !== "INT") MainPage.ButtonNumberSigned_Click()
        for (let i = 0; i < 4; ++i) {
            MainPage.ListBoxMain_SelectionChanged(i)
            boxControl(i).Dec = true
            number(i).Reset(true)
            number(i).Clear()
        }
        MainPage.ListBoxMain_SelectionChanged(2)
        window.requestActivate()
        // No control keeps the keyboard focus from an earlier test.
        window.pivot.forceActiveFocus()
    }

    function showPage(index) {
        window.pivot.currentIndex = index
        tryCompare(window.pivot, "currentIndex", index)
        // The swipe to the page has come to rest.
        const view = window.pivot.contentItem
        tryVerify(() => !view.moving && Math.abs(view.contentX - view.originX - index * window.pivot.width) < 1,
                  3000, "the swipe to page " + index + " ended")
        // The page is created when first shown.
        tryVerify(() => window.pivot.itemAt(index).item !== null)
        waitForItemPolished(window.pivot.itemAt(index).item)
    }

    function root() {
        return window.contentItem.parent
    }

    // The control named `name` under `parent` (the whole window by default).
    function control(name, parent) {
        const found = findChild(parent === undefined ? root() : parent, name)
        verify(found !== null, "control " + name + " exists")
        return found
    }

    function boxControl(i) {
        return control("NumberBox" + i, window.pivot.itemAt(0).item)
    }

    function number(i) {
        return MainPage.NumberBoxAt(i).Number
    }

    function text(i) {
        return number(i).NumberString
    }

    // A click in the middle of a control, as the user would do it.
    function click(item) {
        settle(item)
        verify(item.visible, "clicked item is visible")
        verify(item.enabled, "clicked item is enabled")
        mouseClick(item)
    }

    // Waits until no layout above `item` has a polish pending, so that it is where it is drawn.
    function settle(item) {
        for (let p = item; p; p = p.parent) waitForItemPolished(p)
    }

    function keypadButton(name) {
        return control("Button_Input_" + name, window.pivot.itemAt(0).item)
    }

    // Types each character of `chars` into the window.
    function type(chars) {
        for (const c of chars) keyClick(c)
    }

    // Whether `item` lies entirely inside the window.
    function insideWindow(item) {
        const p = item.mapToItem(null, 0, 0)
        return p.x >= -0.5 && p.y >= -0.5 && p.x + item.width <= window.width + 0.5
               && p.y + item.height <= window.height + 0.5
    }
}
