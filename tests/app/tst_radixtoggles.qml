// Every way of choosing a box's radix: a click, a touch, the function keys F9 to F12, Space on the
// focused toggle, the accessibility interface's toggle and press actions, and toggle() (what an
// assistive tool calls on the control). Each leaves exactly one toggle checked and the value
// redrawn in its radix, and the next choice works as the first did.
import QtQuick
import QtTest
import Radix
import RadixTest

AppTestCase {
    name: "RadixToggles"

    readonly property var toggles: ["TBHex", "TBDec", "TBOct", "TBBin"]
    readonly property var radixes: [16, 10, 8, 2]
    readonly property var keys: [Qt.Key_F9, Qt.Key_F10, Qt.Key_F11, Qt.Key_F12]
    readonly property var texts255: ["FF", "255", "377", "1111 1111"]
    readonly property var properties: ["Hex", "Dec", "Oct", "Bin"]

    function activate(path, box, index) {
        const toggle = control(toggles[index], box)
        settle(toggle)
        switch (path) {
        case "click":
            click(toggle)
            break
        case "touch":
            touchEvent(window.contentItem).press(0, toggle, toggle.width / 2, toggle.height / 2).commit()
                .release(0, toggle, toggle.width / 2, toggle.height / 2).commit()
            break
        case "function key":
            MainPage.ListBoxMain_SelectionChanged(box.ListIndex)
            keyClick(keys[index])
            break
        case "space":
            toggle.forceActiveFocus(Qt.TabFocusReason)
            verify(toggle.activeFocus)
            keyClick(Qt.Key_Space)
            break
        case "accessible toggle":
            verify(TestSupport.accessibleAction(toggle, "Toggle"), "the toggle offers the toggle action")
            break
        case "accessible press":
            verify(TestSupport.accessibleAction(toggle, "Press"), "the toggle offers the press action")
            break
        case "toggle()":
            toggle.toggle()
            break
        }
    }

    function verifyRadix(box, index, what) {
        const checked = toggles.filter(n => control(n, box).checked)
        compare(checked, [toggles[index]], what + ": the checked toggles")
        for (let i = 0; i < 4; ++i) compare(box[properties[i]], i === index, what + ": " + properties[i])
        compare(box.Number.FromBase, radixes[index], what + ": the radix")
        compare(box.Number.NumberString, texts255[index], what + ": the value redrawn")
        compare(control("NumberBlock", box).text, texts255[index], what + ": the text shown")
        compare(TestSupport.accessibleState(control(toggles[index], box)).checked, true, what + ": told as checked")
    }

    function test_every_way_of_choosing_a_radix_data() {
        return ["click", "touch", "function key", "space", "accessible toggle", "accessible press", "toggle()"]
            .map(p => ({ tag: p, path: p }))
    }
    function test_every_way_of_choosing_a_radix(data) {
        const box = boxControl(1)
        number(1).Reset(true)
        MainPage.ListBoxMain_SelectionChanged(1)
        type("255")
        MainPage.ListBoxMain_SelectionChanged(2)
        verifyRadix(box, 1, "at the start")
        // Each radix, the checked one again (it stays), and back to the first.
        for (const index of [0, 0, 2, 3, 1, 0]) {
            activate(data.path, box, index)
            verifyRadix(box, index, data.path + " to " + toggles[index])
        }
        // A click afterwards still works as a click.
        click(control("TBOct", box))
        verifyRadix(box, 2, "click after " + data.path)
    }
}
