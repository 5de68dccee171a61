// Drag and drop in the real window, with the mouse: a number box onto another box (no modifier,
// Shift, Control, other combinations, itself), onto the expression and the results, onto the
// variable value box and a variable row; the expression result and a variable's value onto a box;
// drags that are not the program's own; the drop cue; a page opened by holding a drag over its tab;
// a box that shows a message and is given a value by a drop is usable in the window.
import QtQuick
import QtQuick.Controls
import QtTest
import Radix
import RadixTest

Item {
    id: root
    width: 480
    height: 800

    Main {
        id: window
        width: 480
        height: 800
    }

    // A drag that is not one of the program's: it carries text under a foreign key.
    Rectangle {
        id: foreign
        parent: window.contentItem
        visible: false
        width: 20
        height: 20
        Drag.dragType: Drag.Internal
        Drag.keys: ["text/plain"]
        Drag.mimeData: { "text/plain": "42" }
    }
    // A drag that names the box key but whose source is not a number box.
    Rectangle {
        id: forged
        parent: window.contentItem
        visible: false
        width: 20
        height: 20
        Drag.dragType: Drag.Internal
        Drag.keys: [DragDrop.NumberBoxKey]
        Drag.source: forged
    }

    TestCase {
        // Inside the window under test, so that typed keys reach its focused control.
        parent: window.contentItem
        name: "DragDrop"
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

        // Presses on `source` at (sx, sy), moves in steps to (tx, ty) of `target` and releases there
        // with `modifiers`. `between`, when given, runs halfway (a page switch during the drag).
        function drag(source, sx, sy, target, tx, ty, modifiers, between) {
            mousePress(source, sx, sy)
            const steps = 12
            let from = Qt.point(sx, sy)
            let to = source.mapFromItem(target, tx, ty)
            for (let i = 1; i <= steps; ++i) {
                if (between !== undefined && i === steps / 2) {
                    between()
                    to = source.mapFromItem(target, tx, ty)
                    const here = source.mapFromItem(null, lastScene.x, lastScene.y)
                    from = here
                }
                const x = from.x + (to.x - from.x) * i / steps
                const y = from.y + (to.y - from.y) * i / steps
                mouseMove(source, x, y)
                lastScene = source.mapToItem(null, x, y)
            }
            to = source.mapFromItem(target, tx, ty)
            mouseRelease(source, to.x, to.y, Qt.LeftButton, modifiers === undefined ? Qt.NoModifier : modifiers)
        }
        property point lastScene

        // A box is dragged from its frame: the corner above the radix buttons takes no press itself.
        function dragBox(from, to, modifiers) {
            drag(boxItem(from), 3, 3, boxItem(to), boxItem(to).width / 2, boxItem(to).height / 2, modifiers)
        }

        function initTestCase() {
            window.requestActivate()
            tryVerify(() => window.active)
            waitForRendering(window.contentItem)
        }

        function init() {
            // A binding loop is a fault of the markup, whichever test comes upon it.
            failOnWarning(/Binding loop detected/)
            // A window that loses activation ends the drag under way, as it should; the runner's
            // own window must not take the activation while a test drags.
            window.requestActivate()
            tryVerify(() => window.active)
            showPage(0)
            setValues([1, 2, 3, 4])
        }

        // A failed step may leave the button down; the next test starts with it up.
        function cleanup() {
            mouseRelease(window.contentItem, 1, 1)
        }

        function test_box_onto_box_data() {
            return [
                { tag: "no modifier swaps", from: 0, to: 2, mods: Qt.NoModifier, expect: [3, 2, 1, 4] },
                { tag: "shift copies", from: 0, to: 2, mods: Qt.ShiftModifier, expect: [1, 2, 1, 4] },
                { tag: "control moves down the list", from: 0, to: 2, mods: Qt.ControlModifier, expect: [2, 3, 1, 4] },
                { tag: "control moves up the list", from: 3, to: 1, mods: Qt.ControlModifier, expect: [1, 4, 2, 3] },
                { tag: "control onto the next box", from: 1, to: 2, mods: Qt.ControlModifier, expect: [1, 3, 2, 4] },
                { tag: "shift+control swaps", from: 0, to: 3, mods: Qt.ShiftModifier | Qt.ControlModifier, expect: [4, 2, 3, 1] },
                { tag: "alt swaps", from: 3, to: 0, mods: Qt.AltModifier, expect: [4, 2, 3, 1] },
                { tag: "shift+alt swaps", from: 1, to: 2, mods: Qt.ShiftModifier | Qt.AltModifier, expect: [1, 3, 2, 4] },
                { tag: "itself, no modifier", from: 2, to: 2, mods: Qt.NoModifier, expect: [1, 2, 3, 4] },
                { tag: "itself, shift", from: 2, to: 2, mods: Qt.ShiftModifier, expect: [1, 2, 3, 4] },
                { tag: "itself, control", from: 2, to: 2, mods: Qt.ControlModifier, expect: [1, 2, 3, 4] },
            ]
        }
        function test_box_onto_box(data) {
            dragBox(data.from, data.to, data.mods)
            compare(values(), data.expect)
            // The boxes show what they hold.
            compare(number(data.to).NumberString, String(data.expect[data.to]))
        }

        function test_box_with_a_message_takes_part_as_zero() {
            MainPage.ListBoxMain_SelectionChanged(0)
            number(1).Clear()
            MainPage.Button_Input_Div_Click() // box 1 / box 2 (zero): "undefined" in box 1
            compare(number(0).NumberString, "undefined")
            dragBox(3, 0, Qt.NoModifier)
            compare(values(), [4, 0, 3, 0])
            compare(number(0).CanOperated, true)
            // Dragging a box that shows a message restarts it at 0 first.
            MainPage.Button_Input_Div_Click()
            compare(number(0).NumberString, "undefined")
            dragBox(0, 2, Qt.ShiftModifier)
            compare(values(), [0, 0, 0, 0])
            compare(number(0).NumberString, "0")
        }

        SignalSpy {
            id: pasteSpy
            signalName: "PasteFinished"
        }

        // Box 2 shows "invalid" after a bad paste; each drop below gives it a value. Then its negate
        // and complement buttons are on, so are the operators, and the next digit is appended.
        function test_a_box_given_a_value_by_a_drop_is_usable_data() {
            return [
                { tag: "control moves up through it", from: 3, to: 0, mods: Qt.ControlModifier, expect: [4, 1, 0, 3] },
                { tag: "control moves down through it", from: 0, to: 3, mods: Qt.ControlModifier, expect: [0, 3, 4, 1] },
                { tag: "control moves onto it", from: 2, to: 1, mods: Qt.ControlModifier, expect: [1, 3, 0, 4] },
                { tag: "shift copies onto it", from: 3, to: 1, mods: Qt.ShiftModifier, expect: [1, 4, 3, 4] },
                { tag: "swap with it", from: 0, to: 1, mods: Qt.NoModifier, expect: [0, 1, 3, 4] },
            ]
        }
        function test_a_box_given_a_value_by_a_drop_is_usable(data) {
            MainPage.ListBoxMain_SelectionChanged(1)
            TestSupport.setClipboardText("not a number")
            pasteSpy.clear()
            pasteSpy.target = number(1)
            keyClick(Qt.Key_V, Qt.ControlModifier)
            pasteSpy.wait(2000)
            compare(number(1).NumberString, "invalid")
            const neg = findChild(boxItem(1), "ButtonNeg")
            const not = findChild(boxItem(1), "ButtonNot")
            const add = findChild(findChild(window.pivot, "Page0").item, "Button_Input_Add")
            verify(!neg.enabled && !not.enabled && !add.enabled)

            dragBox(data.from, data.to, data.mods)
            compare(values(), data.expect)
            compare(number(1).NumberString, String(data.expect[1]))
            verify(number(1).CanOperated)
            verify(neg.enabled, "negate is on")
            verify(not.enabled, "complement is on")
            verify(add.enabled, "the operators are on")
            MainPage.ListBoxMain_SelectionChanged(1)
            keyClick("5")
            compare(number(1).NumberString, String(data.expect[1] * 10 + 5), "the digit is appended")
            mouseClick(neg)
            compare(number(1).NumberString, String(-(data.expect[1] * 10 + 5)))
        }

        function test_drop_cue_and_refused_drags() {
            const target = boxItem(1)
            // (The cue is made when a drag first comes over the box.)
            let cue = findChild(target, "BoxDropCue")
            verify(cue === null || !cue.visible)
            mousePress(boxItem(3), 3, 3)
            const c = boxItem(3).mapFromItem(target, target.width / 2, target.height / 2)
            for (let i = 1; i <= 10; ++i)
                mouseMove(boxItem(3), 3 + (c.x - 3) * i / 10, 3 + (c.y - 3) * i / 10)
            // Drag moves reach the targets through the event loop.
            tryVerify(() => {
                cue = findChild(target, "BoxDropCue")
                return cue !== null && cue.visible
            }, 1000, "a box over a box shows the cue")
            // Drawn over the box: its frame takes the cue's colour.
            const image = grabImage(window.contentItem)
            const at = target.mapToItem(window.contentItem, 1, target.height / 2)
            const edge = image.pixel(Math.round(at.x), Math.round(at.y))
            verify(Math.abs(edge.r - Theme.selectionBorder.r) < 0.1 && Math.abs(edge.g - Theme.selectionBorder.g) < 0.1
                   && Math.abs(edge.b - Theme.selectionBorder.b) < 0.1, "cue drawn: " + edge)
            mouseRelease(boxItem(3), c.x, c.y)
            verify(!cue.visible)
            compare(values(), [1, 4, 3, 2])

            // Drags that are not the program's own are refused as they enter: no cue, no change.
            for (const other of [foreign, forged]) {
                const p = target.mapToItem(window.contentItem, target.width / 2, target.height / 2)
                other.x = p.x - 60
                other.y = p.y
                other.Drag.active = true
                other.x = p.x
                wait(50)
                verify(!cue.visible, "no cue for " + other.Drag.keys)
                compare(other.Drag.target, null)
                other.Drag.drop()
                compare(values(), [1, 4, 3, 2])
            }
        }

        function test_box_onto_the_expression() {
            const exp = showPage(3)
            const expression = findChild(exp, "TextBoxExpression")
            findChild(exp, "ComboBoxExpSize").currentIndex = 4 // Int64
            expression.text = "1+1"
            showPage(0)
            number(1).TakeRawValue(255)
            // Carried over to the expression page while the drag is on.
            drag(boxItem(1), 3, 3, expression, expression.width / 2, expression.height / 2, Qt.NoModifier,
                 () => showPage(3))
            compare(expression.text, "0xFF")
            compare(findChild(exp, "ResultINT").text, "255")
            compare(values(), [1, 255, 3, 4])
            // Onto the results: the whole expression is replaced as well.
            showPage(0)
            number(3).TakeRawValue(-2)
            const results = findChild(exp, "ExpResultMain")
            drag(boxItem(3), 3, 3, results, results.width / 2, results.height / 2, Qt.ShiftModifier,
                 () => showPage(3))
            compare(expression.text, "0xFFFFFFFFFFFFFFFE")
            compare(findChild(exp, "ResultINT").text, "-2")
        }

        function test_result_onto_a_box() {
            const exp = showPage(3)
            const expression = findChild(exp, "TextBoxExpression")
            const combo = findChild(exp, "ComboBoxExpSize")
            combo.currentIndex = 4
            expression.text = "0x1234+1"
            const results = findChild(exp, "ExpResultMain")
            // A press on the results' frame starts the drag; the number boxes are on page 0.
            drag(results, 3, 3, boxItem(0), boxItem(0).width / 2, boxItem(0).height / 2, Qt.NoModifier,
                 () => showPage(0))
            compare(values(), [0x1235, 2, 3, 4])
            compare(number(0).NumberString, "4,661")

            // A result that carries a message offers nothing: the box keeps its value.
            showPage(3)
            expression.text = "1/0"
            verify(findChild(exp, "ResultHEX").text.length > 0)
            drag(results, 3, 3, boxItem(1), boxItem(1).width / 2, boxItem(1).height / 2, Qt.NoModifier,
                 () => showPage(0))
            compare(values(), [0x1235, 2, 3, 4])
            showPage(3)
            expression.text = ""
        }

        function test_box_onto_the_variables() {
            const exp = showPage(3)
            findChild(exp, "ComboBoxExpSize").currentIndex = 1 // Int8: a value would be cut to 8 bits
            findChild(exp, "TextBoxExpression").text = "100*3"
            compare(findChild(exp, "ResultHEX").text, "2C")
            const vars = showPage(4)
            const nameBox = findChild(vars, "TextboxVarName")
            const valueBox = findChild(vars, "TextboxVarValue")
            const button = findChild(vars, "ButtonVars")
            showPage(0)
            number(2).TakeRawValue(0x1FF)
            drag(boxItem(2), 3, 3, valueBox, valueBox.width / 2, valueBox.height / 2, Qt.NoModifier,
                 () => showPage(4))
            // Written as a signed 64-bit number, whatever type the expression has.
            compare(valueBox.text, "0x1FF")
            compare(values(), [1, 2, 0x1FF, 4])
            mouseClick(nameBox)
            for (const c of "w") keyClick(c)
            verify(button.enabled)
            mouseClick(button)
            const list = findChild(vars, "ListBoxVars")
            compare(list.count, 1)
            compare(findChild(list.itemAtIndex(0), "VarValue").text, "0x1FF")

            // Onto the variable's row: the variable takes the box's value.
            showPage(0)
            number(0).TakeRawValue(-1)
            const row = list.itemAtIndex(0)
            drag(boxItem(0), 3, 3, row, row.width / 3, row.height / 2, Qt.NoModifier, () => showPage(4))
            compare(findChild(list.itemAtIndex(0), "VarValue").text, "0xFFFFFFFFFFFFFFFF")

            // Back on the expression page, its own type is in force again.
            showPage(3)
            compare(findChild(exp, "ResultHEX").text, "2C")
            findChild(exp, "ComboBoxExpSize").currentIndex = 4
            findChild(exp, "TextBoxExpression").text = ""
            VarViewer.ClearDate(VarViewer.Vars.At(0))
        }

        function test_variable_value_onto_a_box() {
            const vars = showPage(4)
            const nameBox = findChild(vars, "TextboxVarName")
            const valueBox = findChild(vars, "TextboxVarValue")
            mouseClick(nameBox)
            for (const c of "k") keyClick(c)
            mouseClick(valueBox)
            for (const c of "0x7B") keyClick(c)
            mouseClick(findChild(vars, "ButtonVars"))
            const list = findChild(vars, "ListBoxVars")
            const value = findChild(list.itemAtIndex(0), "VarValue")
            compare(value.text, "0x7B")
            drag(value, value.width / 2, value.height / 2, boxItem(3), boxItem(3).width / 2, boxItem(3).height / 2,
                 Qt.ControlModifier, () => showPage(0))
            compare(values(), [1, 2, 3, 123])
            VarViewer.ClearDate(VarViewer.Vars.At(0))
        }

        function test_holding_a_drag_over_a_tab_opens_its_page() {
            const tab = findChild(window.header, "PivotTab3")
            verify(tab !== null)
            const source = boxItem(0)
            mousePress(source, 3, 3)
            const t = source.mapFromItem(tab, tab.width / 2, tab.height / 2)
            for (let i = 1; i <= 10; ++i)
                mouseMove(source, 3 + (t.x - 3) * i / 10, 3 + (t.y - 3) * i / 10)
            // While the drag is over the tab, the tab is framed, and the number's text follows the
            // pointer.
            const cue = () => findChild(tab, "TabDropCue")
            tryVerify(() => cue() !== null && cue().visible)
            const label = findChild(source, "BoxDrag").ghostItem
            verify(label.visible)
            compare(findChild(label, "DragLabelText").text, number(0).NumberString)
            tryCompare(window.pivot, "currentIndex", 3, 3000)
            // Released on the tab: nothing is dropped.
            mouseRelease(source, t.x, t.y)
            compare(values(), [1, 2, 3, 4])
            tryVerify(() => !cue().visible)
            verify(!label.visible)
        }
    }
}
