// Undo and redo of the number boxes in the real window: Ctrl+Z after each kind of change made by
// key or by mouse, Ctrl+Shift+Z and Ctrl+Y to redo, F6 masking every box and four undos bringing
// the bits back, a drop, a bit click on the bits page, and text boxes that keep their own undo.
import QtQuick
import QtQuick.Controls
import QtTest
import Radix
import RadixTest

AppTestCase {
    name: "Undo"

    SignalSpy {
        id: pasteSpy
        signalName: "PasteFinished"
    }

    function texts() {
        return [0, 1, 2, 3].map(i => text(i))
    }
    function radixes() {
        return [0, 1, 2, 3].map(i => number(i).FromBase)
    }
    function undoKey() { keyClick(Qt.Key_Z, Qt.ControlModifier) }
    function redoKey() { keyClick(Qt.Key_Z, Qt.ControlModifier | Qt.ShiftModifier) }

    // Boxes 1 to 4 hold 12, 5, 3, 2 by keys, box 3 selected, nothing to undo.
    function fourValues() {
        const values = ["12", "5", "3", "2"]
        for (let i = 0; i < 4; ++i) {
            keyClick(Qt.Key_F1 + i)
            type(values[i])
        }
        keyClick(Qt.Key_F3)
        BoxUndo.Clear()
        compare(texts(), values)
    }

    function test_a_run_of_digits_is_one_step() {
        BoxUndo.Clear()
        type("123")
        click(keypadButton("4"))
        click(keypadButton("5"))
        compare(text(2), "12,345")
        undoKey()
        compare(text(2), "0", "the keys and the keypad typed one run")
        verify(!BoxUndo.CanUndo)
        redoKey()
        compare(text(2), "12,345")
        undoKey()
        keyClick(Qt.Key_Y, Qt.ControlModifier)
        compare(text(2), "12,345", "Ctrl+Y redoes too")
        keyClick(Qt.Key_Backspace)
        type("9")
        undoKey()
        compare(text(2), "1,234")
        undoKey()
        compare(text(2), "12,345")
    }

    // Each change by key, from boxes 12, 5, 3, 2: Ctrl+Z shows the boxes as before, Ctrl+Y as after.
    function test_each_change_by_key_data() {
        return [
            { tag: "clear", keys: [Qt.Key_Escape], after: ["12", "5", "0", "2"] },
            { tag: "backspace", keys: [Qt.Key_Backspace], after: ["12", "5", "0", "2"] },
            { tag: "negate", chars: "n", after: ["12", "5", "-3", "2"] },
            { tag: "complement", chars: "~", after: ["12", "5", "-4", "2"] },
            { tag: "maximum", chars: ";", after: ["12", "5", "9,223,372,036,854,775,807", "2"] },
            { tag: "minimum", chars: "'", after: ["12", "5", "-9,223,372,036,854,775,808", "2"] },
            { tag: "add", chars: "+", after: ["12", "5", "5", "2"] },
            { tag: "multiply into box 1", keys: [Qt.Key_F1], chars: "*", after: ["60", "5", "3", "2"] },
            { tag: "cut", ctrl: Qt.Key_X, after: ["12", "5", "0", "2"] },
            { tag: "byte swap", ctrl: Qt.Key_B, shift: true, after: ["12", "5", "216,172,782,113,783,808", "2"] },
        ]
    }
    function test_each_change_by_key(data) {
        fourValues()
        for (const k of data.keys || []) keyClick(k)
        BoxUndo.Clear() // selecting a box is not a change
        const before = texts()
        if (data.chars) type(data.chars)
        if (data.ctrl) keyClick(data.ctrl, Qt.ControlModifier | (data.shift ? Qt.ShiftModifier : 0))
        compare(texts(), data.after)
        undoKey()
        compare(texts(), before)
        keyClick(Qt.Key_Y, Qt.ControlModifier)
        compare(texts(), data.after)
    }

    // A division by zero leaves a message; undo takes it away and the box and operators are usable.
    function test_undo_of_a_message_makes_the_box_usable() {
        fourValues()
        keyClick(Qt.Key_F4)
        keyClick(Qt.Key_Escape)
        keyClick(Qt.Key_F3)
        type("/")
        compare(text(2), "undefined")
        verify(!keypadButton("Add").enabled)
        undoKey()
        compare(text(2), "3")
        verify(keypadButton("Add").enabled, "the operators are on again")
        verify(control("ButtonNeg", boxControl(2)).enabled)
        type("4")
        compare(text(2), "34", "the next digit is appended")
    }

    function test_each_change_by_mouse_data() {
        return [
            { tag: "clear", button: "ButtonClr", after: ["12", "5", "0", "2"] },
            { tag: "backspace", button: "ButtonBksp", after: ["12", "5", "0", "2"] },
            { tag: "negate", button: "ButtonNeg", after: ["12", "5", "-3", "2"] },
            { tag: "complement", button: "ButtonNot", after: ["12", "5", "-4", "2"] },
            { tag: "maximum", button: "ButtonMax", after: ["12", "5", "9,223,372,036,854,775,807", "2"] },
            { tag: "minimum", button: "ButtonMin", after: ["12", "5", "-9,223,372,036,854,775,808", "2"] },
            { tag: "subtract", keypad: "Sub", after: ["12", "5", "1", "2"] },
            { tag: "shift left", keypad: "Shl", after: ["12", "5", "12", "2"] },
            { tag: "rotate right", keypad: "Ror", after: ["12", "5", "-4,611,686,018,427,387,904", "2"] },
        ]
    }
    function test_each_change_by_mouse(data) {
        fourValues()
        const before = texts()
        click(data.button ? control(data.button, boxControl(2)) : keypadButton(data.keypad))
        compare(texts(), data.after)
        undoKey()
        compare(texts(), before)
        redoKey()
        compare(texts(), data.after)
    }

    // The radix comes back with its toggle and the digit keys it allows.
    function test_radix_by_key_and_toggle() {
        fourValues()
        keyClick(Qt.Key_F9)
        click(control("TBBin", boxControl(1)))
        compare(radixes(), [10, 2, 16, 10])
        undoKey()
        compare(radixes(), [10, 10, 16, 10])
        verify(boxControl(1).Dec && !boxControl(1).Bin)
        verify(control("TBDec", boxControl(1)).checked)
        undoKey()
        compare(radixes(), [10, 10, 10, 10])
        verify(boxControl(2).Dec && control("TBDec", boxControl(2)).checked && !control("TBHex", boxControl(2)).checked)
        keyClick(Qt.Key_F3)
        verify(!GlobalShortCutKeyViewer.HexEnabled, "the selected box's digit keys follow its radix")
        verify(!keypadButton("A").enabled)
        keyClick(Qt.Key_Y, Qt.ControlModifier)
        compare(number(2).FromBase, 16)
        verify(boxControl(2).Hex)
        verify(GlobalShortCutKeyViewer.HexEnabled)
        verify(keypadButton("A").enabled)
    }

    function test_paste() {
        fourValues()
        TestSupport.setClipboardText("77")
        pasteSpy.clear()
        pasteSpy.target = number(2)
        keyClick(Qt.Key_V, Qt.ControlModifier)
        pasteSpy.wait(2000)
        TestSupport.setClipboardText("not a number")
        pasteSpy.clear()
        keyClick(Qt.Key_V, Qt.ControlModifier)
        pasteSpy.wait(2000)
        compare(text(2), "invalid")
        undoKey()
        compare(text(2), "77")
        undoKey()
        compare(text(2), "3")
        redoKey()
        redoKey()
        compare(text(2), "invalid")
    }

    // F6 four times leaves the low byte of every box; four undos bring back each width and its bits.
    function test_width_masking_of_every_box_is_undone() {
        for (let i = 0; i < 4; ++i) {
            keyClick(Qt.Key_F1 + i)
            keyClick(Qt.Key_F9)
            type(["123456789abcdef0", "fedcba9876543210", "8000000000000001", "7f"][i])
        }
        BoxUndo.Clear()
        const full = texts()
        compare(full[0], "1234 5678 9ABC DEF0")
        for (let i = 0; i < 4; ++i) keyClick(Qt.Key_F6)
        compare(NumberTypeViewer.Size, "64")
        compare(texts(), ["F0", "10", "1", "7F"])
        const widths = ["8", "16", "32", "64"]
        const shown = [["F0", "10", "1", "7F"], ["DEF0", "3210", "1", "7F"],
                       ["9ABC DEF0", "7654 3210", "1", "7F"], full]
        for (let step = 0; step < 4; ++step) {
            undoKey()
            compare(NumberTypeViewer.Size, widths[step])
            compare(control("ButtonNumberSize").text, widths[step])
            compare(texts(), shown[step])
        }
        for (let step = 0; step < 4; ++step) keyClick(Qt.Key_Y, Qt.ControlModifier)
        compare(texts(), ["F0", "10", "1", "7F"])
        // The sign key as well: a message it replaced by 0 comes back.
        keyClick(Qt.Key_F4)
        keyClick(Qt.Key_Escape)
        keyClick(Qt.Key_F3)
        type("/")
        compare(text(2), "undefined")
        click(control("ButtonNumberSigned"))
        compare(text(2), "0")
        undoKey()
        compare(NumberTypeViewer.Signed, "INT")
        compare(text(2), "undefined")
    }

    // A box dragged onto another swaps them; one undo swaps them back.
    function test_drop_is_undone() {
        fourValues()
        const from = boxControl(0)
        const to = boxControl(3)
        settle(from)
        mousePress(from, 3, 3)
        const target = from.mapFromItem(to, to.width / 2, to.height / 2)
        for (let i = 1; i <= 12; ++i) mouseMove(from, 3 + (target.x - 3) * i / 12, 3 + (target.y - 3) * i / 12)
        mouseRelease(from, target.x, target.y)
        compare(texts(), ["2", "5", "3", "12"])
        undoKey()
        compare(texts(), ["12", "5", "3", "2"])
        redoKey()
        compare(texts(), ["2", "5", "3", "12"])
    }

    // On the bits page: a bit click and the keys typed there, undone with the pads following.
    function test_bit_click_on_the_bits_page() {
        BoxUndo.Clear()
        showPage(1)
        const bits = window.pivot.itemAt(1).item
        const bit11 = control("ButtonV3", control("BitPadC_0", bits))
        click(bit11)
        compare(number(2).RawValue(), 2048)
        type("1")
        compare(number(2).RawValue(), 20481)
        undoKey()
        compare(number(2).RawValue(), 2048)
        undoKey()
        compare(number(2).RawValue(), 0)
        compare(bit11.text, "0")
        compare(control("ShownNumber", bits).text, "0")
        redoKey()
        compare(bit11.text, "1")
        compare(control("ShownNumber", bits).text, "2,048")
    }

    // The expression over the boxes follows an undo.
    function test_expression_follows_an_undo() {
        preparePages() // the expression "nb3 + 1"
        showPage(0)
        type("41")
        const exp = window.pivot.itemAt(3).item
        compare(control("ResultINT", exp).text, "42")
        undoKey()
        compare(control("ResultINT", exp).text, "1")
    }

    // A text the user edits keeps Ctrl+Z for itself; the boxes keep their steps for later.
    function test_text_boxes_keep_their_own_undo() {
        type("5")
        compare(text(2), "5")
        preparePages()
        showPage(3)
        const field = control("TextBoxExpression", window.pivot.itemAt(3).item)
        field.text = ""
        field.forceActiveFocus()
        type("12")
        compare(field.text, "12")
        undoKey()
        verify(field.text !== "12", "the field undid its own typing")
        compare(text(2), "5", "the boxes did not change")
        showPage(4)
        undoKey()
        compare(text(2), "5", "nor on the variables page")
        showPage(0)
        window.keyRoot.forceActiveFocus()
        undoKey()
        compare(text(2), "0")
    }

    Component {
        id: fieldComponent
        TextField {}
    }

    // Where the keys reach the boxes, a focused text the user edits still takes undo and redo.
    function test_a_focused_text_field_keeps_the_keys_on_the_boxes_page() {
        type("5")
        keyClick(Qt.Key_Escape)
        const field = fieldComponent.createObject(window.contentItem, { width: 200 })
        field.forceActiveFocus()
        verify(field.activeFocus)
        keyClick(Qt.Key_X)
        keyClick(Qt.Key_Y)
        compare(field.text, "xy")
        undoKey()
        compare(field.text, "", "the field undid its typing")
        keyClick(Qt.Key_Y, Qt.ControlModifier)
        compare(field.text, "xy", "the field redid it")
        undoKey()
        redoKey()
        compare(field.text, "xy")
        compare(text(2), "0", "the boxes took none of the keys")
        field.destroy()
        window.keyRoot.forceActiveFocus()
        undoKey()
        compare(text(2), "5", "the boxes take the keys again")
    }

    // While the list of keys is open the page's keys do nothing, undo among them.
    function test_undo_is_held_while_a_view_is_open() {
        type("5")
        keyClick(Qt.Key_Slash, Qt.ControlModifier)
        const keys = control("HelpViews").keys
        tryVerify(() => keys.opened)
        undoKey()
        compare(text(2), "5")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !keys.visible)
        undoKey()
        compare(text(2), "0")
    }
}
