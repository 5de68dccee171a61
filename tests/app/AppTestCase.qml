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
        // A binding loop is a fault of the markup, whichever test comes upon it.
        failOnWarning(/Binding loop detected/)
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
        // No control keeps the keyboard focus from an earlier test (the pivot, a focus scope, would
        // hand it back to the control it had last).
        window.keyRoot.forceActiveFocus()
        prepare()
    }

    // What a test file adds to the start state of each test.
    function prepare() {}

    // The expression that preparePages gives is taken away again: the next test starts with none.
    function cleanup() {
        const expressionPage = window.pivot.itemAt(3).item
        if (expressionPage) findChild(expressionPage, "TextBoxExpression").text = ""
    }

    function showPage(index) {
        window.pivot.currentIndex = index
        tryCompare(window.pivot, "currentIndex", index)
        // The swipe to the page has come to rest.
        const view = window.pivot.contentItem
        tryVerify(() => !view.moving && Math.abs(view.contentX - view.originX - index * window.pivot.width) < 1,
                  3000, "the swipe to page " + index + " ended")
        // The pages beside it are off screen, hidden.
        tryVerify(() => {
            for (let i = 0; i < window.pivot.count; ++i)
                if (i !== index && window.pivot.itemAt(i).visible) return false
            return true
        }, 3000, "only page " + index + " is shown")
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

    // Every control kind on the pages: variables give the list rows with their delete buttons, an
    // expression enables the copy buttons, a committed one the history and its buttons.
    function preparePages() {
        if (VarViewer.Vars.count === 0) {
            for (const v of [["mask", "0xFF00"], ["step", "16"]]) {
                VarViewer.VarNameChanged(v[0])
                VarViewer.VarValueChanged(v[1])
                VarViewer.EditListDate()
            }
        }
        for (const p of [2, 3, 4])
            if (window.pivot.itemAt(p).item === null) showPage(p)
        control("TextBoxExpression", window.pivot.itemAt(3).item).text = "nb3 + 1"
        if (HistoryViewer.Entries.count === 0) HistoryViewer.CommitExpression("nb3 + 1")
    }

    function pressTab(forward) {
        if (forward)
            keyClick(Qt.Key_Tab)
        else
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
    }

    // The enabled, visible items under `item` that take the focus by Tab, in tree order.
    function focusables(item, out) {
        if (!item.visible || !item.enabled) return out
        if (item.activeFocusOnTab) out.push(item)
        for (let i = 0; i < item.children.length; ++i) focusables(item.children[i], out)
        return out
    }

    function describe(item) {
        return item ? (item.objectName || String(item)) + (item.parent && item.parent.objectName ? " in " + item.parent.objectName : "") : "nothing"
    }

    // Tabs from the page's own resting focus until a control comes round again; the controls of
    // one full round, from the first one reached.
    function tabRound(forward) {
        window.keyRoot.forceActiveFocus()
        const seen = []
        for (let i = 0; i < 400; ++i) {
            pressTab(forward)
            const item = window.activeFocusItem
            const at = seen.indexOf(item)
            if (at >= 0) {
                compare(at, 0, "the round closes on its first control, not on " + describe(item)
                        + " after " + seen.slice(0, at).map(describe).join(", "))
                return seen
            }
            seen.push(item)
        }
        fail("Tab did not come round within 400 presses")
    }
}
