// Copy, cut and paste of the number boxes through the clipboard, by key and by context menu; white
// space and line ends around a pasted number.
import QtQuick
import QtTest
import Radix
import RadixTest

AppTestCase {
    name: "Clipboard"

    SignalSpy {
        id: pasteSpy
        signalName: "PasteFinished"
    }

    function pasteInto(i, how) {
        pasteSpy.clear()
        pasteSpy.target = number(i)
        how()
        // The clipboard is read asynchronously; the number changes when the read completes.
        pasteSpy.wait(2000)
    }

    function test_copy_and_paste_in_each_radix_data() {
        return [
            { tag: "hexadecimal", key: Qt.Key_F9, digits: "1fa", plain: "1FA" },
            { tag: "decimal", key: Qt.Key_F10, digits: "1234567", plain: "1234567" },
            { tag: "octal", key: Qt.Key_F11, digits: "1777", plain: "1777" },
            { tag: "binary", key: Qt.Key_F12, digits: "1011001", plain: "1011001" },
        ]
    }

    function test_copy_and_paste_in_each_radix(data) {
        keyClick(data.key)
        type(data.digits)
        const shown = text(2)
        TestSupport.setClipboardText("")
        keyClick(Qt.Key_C, Qt.ControlModifier)
        compare(TestSupport.clipboardText(), data.plain, "plain digits without prefix or grouping")

        // Into another box in the same radix: the same value comes back.
        keyClick(Qt.Key_F1)
        keyClick(data.key)
        pasteInto(0, () => keyClick(Qt.Key_V, Qt.ControlModifier))
        compare(text(0), shown)
        compare(number(0).RawValue(), number(2).RawValue())
    }

    // What a terminal, a spreadsheet or a web page copies comes with white space around the number.
    function test_paste_ignores_white_space_around_the_number_data() {
        return [
            { tag: "line end, by key", radix: Qt.Key_F10, clip: "42\n", shown: "42", menu: false },
            { tag: "CR LF, by menu", radix: Qt.Key_F10, clip: "42\r\n", shown: "42", menu: true },
            { tag: "tabs, by key", radix: Qt.Key_F10, clip: "\t-77\t", shown: "-77", menu: false },
            { tag: "no-break spaces, by menu", radix: Qt.Key_F9, clip: "\u00a0 ff ff\u202f", shown: "FFFF", menu: true },
            { tag: "hexadecimal, by key", radix: Qt.Key_F9, clip: "\r\n0x1F\r\n", shown: "1F", menu: false },
            { tag: "binary, by menu", radix: Qt.Key_F12, clip: "\t1010 0101\n", shown: "1010 0101", menu: true },
            { tag: "octal, by key", radix: Qt.Key_F11, clip: "  @17\n\n", shown: "17", menu: false },
        ]
    }
    function test_paste_ignores_white_space_around_the_number(data) {
        keyClick(data.radix)
        TestSupport.setClipboardText(data.clip)
        if (data.menu) {
            boxControl(2).openMenu()
            pasteInto(2, () => control("ButtonPaste", boxControl(2)).triggered())
            boxControl(2).menu.close()
        } else {
            pasteInto(2, () => keyClick(Qt.Key_V, Qt.ControlModifier))
        }
        compare(text(2), data.shown)
        verify(number(2).CanOperated)
        // Inside the number a line end is still not part of the syntax.
        TestSupport.setClipboardText("4\n2")
        pasteInto(2, () => keyClick(Qt.Key_V, Qt.ControlModifier))
        compare(text(2), "invalid")
    }

    // The expression and a variable's value take a paste without the white space around it; the
    // pasted text replaces the selection and lands at the caret.
    function test_paste_into_the_expression_and_a_value_drops_white_space() {
        const exp = window.pivot.itemAt(3)
        showPage(3)
        const expression = control("TextBoxExpression", exp.item)
        mouseClick(expression)
        TestSupport.setClipboardText("\t0x10\r\n")
        keyClick(Qt.Key_V, Qt.ControlModifier)
        compare(expression.text, "0x10")
        compare(control("ResultINT", exp.item).text, "16")
        TestSupport.setClipboardText(" +1\n")
        keyClick(Qt.Key_V, Qt.ControlModifier)
        compare(expression.text, "0x10+1")
        expression.select(0, 4)
        TestSupport.setClipboardText("\n2 ")
        keyClick(Qt.Key_Insert, Qt.ShiftModifier)
        compare(expression.text, "2+1")
        compare(control("ResultINT", exp.item).text, "3")
        expression.text = ""

        showPage(4)
        const value = control("TextboxVarValue", window.pivot.itemAt(4).item)
        mouseClick(value)
        TestSupport.setClipboardText("\u00a0nb3 * 2\r\n")
        keyClick(Qt.Key_V, Qt.ControlModifier)
        compare(value.text, "nb3 * 2")
        value.text = ""
    }

    function test_cut_copies_then_clears() {
        type("99")
        keyClick(Qt.Key_X, Qt.ControlModifier)
        compare(TestSupport.clipboardText(), "99")
        compare(text(2), "0")
    }

    function test_paste_of_invalid_text_then_a_digit() {
        TestSupport.setClipboardText("hello")
        pasteInto(2, () => keyClick(Qt.Key_V, Qt.ControlModifier))
        compare(text(2), "invalid")
        verify(!number(2).CanOperated)
        type("6")
        compare(text(2), "6", "the next digit starts a new value")
    }

    function test_paste_without_text_changes_nothing() {
        type("8")
        TestSupport.setClipboardNonText()
        keyClick(Qt.Key_V, Qt.ControlModifier)
        wait(50)
        compare(text(2), "8")
    }

    function test_clipboard_keys_are_off_on_the_text_pages() {
        type("31")
        TestSupport.setClipboardText("5")
        showPage(4)
        keyClick(Qt.Key_C, Qt.ControlModifier)
        keyClick(Qt.Key_X, Qt.ControlModifier)
        keyClick(Qt.Key_V, Qt.ControlModifier)
        wait(50)
        compare(text(2), "31")
        compare(TestSupport.clipboardText(), "5")
    }

    function test_menu_copy_of_a_partial_selection() {
        keyClick(Qt.Key_F9)
        type("1ff")
        const block = control("NumberBlock", boxControl(2))
        block.select(0, 2)
        compare(block.selectedText, "1F")
        boxControl(2).openMenu()
        const menu = control("NumberBoxMenu", boxControl(2))
        tryVerify(() => menu.opened)
        verify(!control("ButtonCut", boxControl(2)).enabled, "cut is off with a partial selection")
        control("ButtonCopy", boxControl(2)).triggered()
        compare(TestSupport.clipboardText(), "1F")
        menu.close()

        // The box's own Ctrl+C while its text has the focus copies just the selection too.
        TestSupport.setClipboardText("")
        block.forceActiveFocus()
        block.select(1, 3)
        keyClick(Qt.Key_C, Qt.ControlModifier)
        compare(TestSupport.clipboardText(), "FF")

        // All of the text selected: the whole number, and cut is on.
        block.selectAll()
        boxControl(2).openMenu()
        tryVerify(() => menu.opened)
        verify(control("ButtonCut", boxControl(2)).enabled)
        control("ButtonCut", boxControl(2)).triggered()
        compare(TestSupport.clipboardText(), "1FF")
        compare(text(2), "0")
        menu.close()
    }

    function test_menu_paste() {
        TestSupport.setClipboardText("-77")
        boxControl(2).openMenu()
        pasteInto(2, () => control("ButtonPaste", boxControl(2)).triggered())
        boxControl(2).menu.close()
        compare(text(2), "-77")
    }
}
