// The page's accelerators and typed characters, including what they refuse.
import QtQuick
import QtTest
import Radix
import RadixTest

AppTestCase {
    name: "Keyboard"

    function test_function_keys_select_boxes() {
        keyClick(Qt.Key_F1)
        compare(MainPage.SelectedIndex, 0)
        verify(boxControl(0).Selected)
        keyClick(Qt.Key_F2)
        compare(MainPage.SelectedIndex, 1)
        keyClick(Qt.Key_F4)
        compare(MainPage.SelectedIndex, 3)
        keyClick(Qt.Key_F3)
        compare(MainPage.SelectedIndex, 2)
    }

    function test_sign_and_width_keys() {
        keyClick(Qt.Key_F5)
        compare(NumberTypeViewer.Signed, "UINT")
        compare(control("ButtonNumberSigned").text, "UINT")
        keyClick(Qt.Key_F5)
        compare(NumberTypeViewer.Signed, "INT")
        const sizes = ["32", "16", "8", "64"]
        for (const s of sizes) {
            keyClick(Qt.Key_F6)
            compare(NumberTypeViewer.Size, s)
            compare(control("ButtonNumberSize").text, s)
        }
    }

    function test_radix_keys_switch_the_selected_box() {
        keyClick(Qt.Key_F9)
        verify(boxControl(2).Hex)
        compare(number(2).FromBase, 16)
        verify(GlobalShortCutKeyViewer.HexEnabled)
        keyClick(Qt.Key_F11)
        verify(boxControl(2).Oct)
        verify(!control("TBHex", boxControl(2)).checked)
        verify(control("TBOct", boxControl(2)).checked)
        verify(!GlobalShortCutKeyViewer.DecEnabled)
        keyClick(Qt.Key_F12)
        verify(boxControl(2).Bin)
        verify(!GlobalShortCutKeyViewer.OctEnabled)
        keyClick(Qt.Key_F10)
        verify(boxControl(2).Dec)
        compare(number(2).FromBase, 10)
        verify(boxControl(1).Dec, "the other boxes keep their radix")
    }

    function test_backspace_and_escape() {
        type("123")
        keyClick(Qt.Key_Backspace)
        compare(text(2), "12")
        keyClick(Qt.Key_F5)
        compare(NumberTypeViewer.Signed, "UINT", "the function keys still work")
        keyClick(Qt.Key_F5)
        keyClick(Qt.Key_F9)
        verify(boxControl(2).Hex)
        keyClick(Qt.Key_Escape)
        compare(text(2), "0")
        keyClick(Qt.Key_F1)
        compare(MainPage.SelectedIndex, 0)
    }

    function test_refused_keys_data() {
        return [
            { tag: "F7", key: Qt.Key_F7, modifiers: Qt.NoModifier },
            { tag: "F8", key: Qt.Key_F8, modifiers: Qt.NoModifier },
            { tag: "Shift+F1", key: Qt.Key_F1, modifiers: Qt.ShiftModifier },
            { tag: "Alt+F1", key: Qt.Key_F1, modifiers: Qt.AltModifier },
            { tag: "Shift+F6", key: Qt.Key_F6, modifiers: Qt.ShiftModifier },
            { tag: "Alt+F5", key: Qt.Key_F5, modifiers: Qt.AltModifier },
            { tag: "Shift+Backspace", key: Qt.Key_Backspace, modifiers: Qt.ShiftModifier },
            { tag: "Alt+Escape", key: Qt.Key_Escape, modifiers: Qt.AltModifier },
            { tag: "Ctrl+Shift+X", key: Qt.Key_X, modifiers: Qt.ControlModifier | Qt.ShiftModifier },
            { tag: "Ctrl+Alt+X", key: Qt.Key_X, modifiers: Qt.ControlModifier | Qt.AltModifier },
            { tag: "Ctrl+F1", key: Qt.Key_F1, modifiers: Qt.ControlModifier },
        ]
    }

    function test_refused_keys(data) {
        type("42")
        keyClick(data.key, data.modifiers)
        compare(text(2), "42")
        compare(MainPage.SelectedIndex, 2)
        compare(NumberTypeViewer.Signed, "INT")
        compare(NumberTypeViewer.Size, "64")
        verify(boxControl(2).Dec)
    }

    function test_the_accelerator_handler_refuses_other_modifiers() {
        verify(!MainPage.KeyboardAcceleratorMain_Invoked(Qt.Key_F1, Qt.AltModifier))
        verify(!MainPage.KeyboardAcceleratorMain_Invoked(Qt.Key_C, Qt.ControlModifier | Qt.ShiftModifier))
        compare(MainPage.SelectedIndex, 2)
        verify(MainPage.KeyboardAcceleratorMain_Invoked(Qt.Key_F7, Qt.NoModifier), "handled, with no effect")
        verify(MainPage.KeyboardAcceleratorMain_Invoked(Qt.Key_F2, Qt.NoModifier))
        compare(MainPage.SelectedIndex, 1)
    }

    function test_characters_outside_the_enabled_groups_data() {
        return [
            { tag: "8 in octal", radix: Qt.Key_F11, ch: "8", acted: false },
            { tag: "9 in octal", radix: Qt.Key_F11, ch: "9", acted: false },
            { tag: "7 in octal", radix: Qt.Key_F11, ch: "7", acted: true },
            { tag: "2 in binary", radix: Qt.Key_F12, ch: "2", acted: false },
            { tag: "1 in binary", radix: Qt.Key_F12, ch: "1", acted: true },
            { tag: "a in decimal", radix: Qt.Key_F10, ch: "a", acted: false },
            { tag: "F in decimal", radix: Qt.Key_F10, ch: "F", acted: false },
            { tag: "a in hexadecimal", radix: Qt.Key_F9, ch: "a", acted: true },
            { tag: "F in hexadecimal", radix: Qt.Key_F9, ch: "F", acted: true },
            { tag: "g in hexadecimal", radix: Qt.Key_F9, ch: "g", acted: false },
            { tag: "shift has no character", radix: Qt.Key_F10, ch: "<", acted: false },
            { tag: "space", radix: Qt.Key_F10, ch: " ", acted: false },
        ]
    }

    function test_characters_outside_the_enabled_groups(data) {
        keyClick(data.radix)
        type("1")
        const before = text(2)
        // The handler's answer is what marks the key event handled.
        compare(MainPage.CoreWindow_CharacterReceived(data.ch), data.acted)
        if (data.acted)
            verify(text(2) !== before)
        else
            compare(text(2), before)
    }

    function test_one_appends_in_every_radix() {
        for (const key of [Qt.Key_F9, Qt.Key_F10, Qt.Key_F11, Qt.Key_F12]) {
            keyClick(Qt.Key_Escape)
            keyClick(key)
            type("11")
            compare(number(2).RawValue(), number(2).FromBase + 1)
        }
    }

    function test_keys_are_off_on_the_text_pages() {
        type("7")
        for (const page of [2, 3, 4]) {
            showPage(page)
            verify(!GlobalShortCutKeyViewer.IsKeyEnabled)
            verify(!GlobalShortCutKeyViewer.OpEnabled)
            verify(!MainPage.CoreWindow_CharacterReceived("1"))
            keyClick("1")
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Escape)
            compare(text(2), "7", "page " + page + " leaves the boxes alone")
        }
        showPage(1)
        verify(GlobalShortCutKeyViewer.IsKeyEnabled)
        type("1")
        compare(text(2), "71", "the bit page takes digits")
        showPage(0)
        verify(GlobalShortCutKeyViewer.IsKeyEnabled)
    }

    function test_text_boxes_keep_their_keys_on_the_expression_page() {
        showPage(3)
        const field = control("TextBoxExpression", window.pivot.itemAt(3).item)
        field.forceActiveFocus()
        tryVerify(() => field.activeFocus)
        type("12")
        keyClick(Qt.Key_Backspace)
        compare(field.text, "1", "Backspace edits the text box")
        compare(text(2), "0")
        // The function keys stay on everywhere.
        keyClick(Qt.Key_F2)
        compare(MainPage.SelectedIndex, 1)
        keyClick(Qt.Key_F3)
        field.text = ""
    }

    function test_keys_reach_the_page_while_the_number_text_has_the_focus() {
        const block = control("NumberBlock", boxControl(2))
        mouseClick(block)
        tryVerify(() => block.activeFocus)
        type("45")
        compare(text(2), "45", "typed digits go past the read-only text")
        keyClick(Qt.Key_Backspace)
        compare(text(2), "4", "Backspace still edits the box")
        keyClick(Qt.Key_C, Qt.ControlModifier)
        compare(TestSupport.clipboardText(), "4", "Ctrl+C copies the number")
        keyClick(Qt.Key_F5)
        compare(NumberTypeViewer.Signed, "UINT", "the function keys still work")
        keyClick(Qt.Key_F5)
        keyClick(Qt.Key_F9)
        verify(boxControl(2).Hex)
        keyClick(Qt.Key_Escape)
        compare(text(2), "0")
        keyClick(Qt.Key_F1)
        compare(MainPage.SelectedIndex, 0)
    }

    function test_keys_reach_the_page_from_the_header_and_the_tabs() {
        const sizeButton = control("ButtonNumberSize")
        sizeButton.forceActiveFocus(Qt.TabFocusReason)
        tryVerify(() => sizeButton.activeFocus)
        type("12+")
        compare(text(2), "12")
        compare(text(3), "0")
        control("PivotTab1").forceActiveFocus(Qt.TabFocusReason)
        type("3")
        compare(text(2), "123")
    }

    // A key, a radix toggle and a bit button reached by Tab draw a frame in the highlight colour.
    function test_keys_draw_the_keyboard_focus() {
        const close = (a, b) => Math.abs(a.r - b.r) < 0.08 && Math.abs(a.g - b.g) < 0.08 && Math.abs(a.b - b.b) < 0.08
        const edge = (item) => {
            const image = grabImage(window.contentItem)
            const p = item.mapToItem(window.contentItem, 1, item.height / 2)
            return image.pixel(Math.round(p.x), Math.round(p.y))
        }
        const items = () => [keypadButton("7"), control("TBOct", boxControl(1))]
        for (const item of items()) {
            verify(!close(edge(item), window.palette.highlight), item.objectName + " has no frame without the focus")
            item.forceActiveFocus(Qt.TabFocusReason)
            verify(item.visualFocus)
            verify(close(edge(item), window.palette.highlight), item.objectName + " frame: " + edge(item))
            window.pivot.forceActiveFocus()
        }
        showPage(1)
        const bit = control("ButtonV3", control("BitPadC_0", window.pivot.itemAt(1).item))
        bit.forceActiveFocus(Qt.TabFocusReason)
        verify(close(edge(bit), window.palette.highlight), "bit button frame: " + edge(bit))
        keyClick(Qt.Key_Space)
        compare(number(2).RawValue(), 2048, "Space toggles the focused bit")
        showPage(0)
    }

    function test_tab_moves_a_visible_focus() {
        const sizeButton = control("ButtonNumberSize")
        sizeButton.forceActiveFocus(Qt.TabFocusReason)
        verify(sizeButton.visualFocus, "focus by keyboard is drawn")
        keyClick(Qt.Key_Tab)
        const next = window.activeFocusItem
        verify(next !== sizeButton, "Tab moved the focus")
        verify(next.visible)
        verify(insideWindow(next))
    }

    // The function keys are live on every page, and Backspace, Escape and the clipboard keys on
    // the first two: each acts whichever control of the page has the focus, reached by Tab.
    function test_page_keys_act_from_every_control_data() {
        return [0, 1, 2, 3, 4].map(page => ({ tag: "page " + page, page: page }))
    }

    function test_page_keys_act_from_every_control(data) {
        preparePages()
        showPage(data.page)
        const editing = data.page < 2
        const round = tabRound(true)
        for (const item of round) {
            item.forceActiveFocus(Qt.TabFocusReason)
            const before = MainPage.SelectedIndex
            keyClick(before === 0 ? Qt.Key_F2 : Qt.Key_F1)
            verify(MainPage.SelectedIndex !== before, "F1/F2 from " + describe(item))
            keyClick(Qt.Key_F6)
            compare(NumberTypeViewer.Size, "32", "F6 from " + describe(item))
            keyClick(Qt.Key_F5)
            compare(NumberTypeViewer.Signed, "UINT", "F5 from " + describe(item))
            keyClick(Qt.Key_F11)
            verify(boxControl(MainPage.SelectedIndex).Oct, "F11 from " + describe(item))
            keyClick(Qt.Key_F10)
            keyClick(Qt.Key_F5)
            for (let i = 0; i < 3; ++i) keyClick(Qt.Key_F6)
            compare(NumberTypeViewer.Size, "64")
            if (editing) {
                const n = number(MainPage.SelectedIndex)
                n.Clear()
                n.AppendNumber(4)
                n.AppendNumber(2)
                keyClick(Qt.Key_C, Qt.ControlModifier)
                compare(TestSupport.clipboardText(), "42", "Ctrl+C from " + describe(item))
                keyClick(Qt.Key_Backspace)
                compare(n.NumberString, "4", "Backspace from " + describe(item))
                keyClick(Qt.Key_Escape)
                compare(n.NumberString, "0", "Escape from " + describe(item))
            }
            verify(window.activeFocusItem === item, "the keys leave the focus on " + describe(item))
        }
    }

    // A click on a result gives it the focus; the page's keys still act.
    function test_keys_act_after_a_click_on_a_result_data() {
        return ["HEX", "INT", "UINT", "FLOAT", "DOUBLE", "OCT", "BIN"].map(name => ({ tag: name, name: name }))
    }

    function test_keys_act_after_a_click_on_a_result(data) {
        preparePages()
        showPage(3)
        const result = control("Result" + data.name, window.pivot.itemAt(3).item)
        click(result)
        tryVerify(() => result.activeFocus)
        keyClick(Qt.Key_F1)
        compare(MainPage.SelectedIndex, 0, "F1")
        keyClick(Qt.Key_F6)
        compare(NumberTypeViewer.Size, "32", "F6")
        keyClick(Qt.Key_F5)
        compare(NumberTypeViewer.Signed, "UINT", "F5")
        verify(result.activeFocus)
        // The page's keys that are off here stay off: Backspace does not reach the boxes.
        number(0).AppendNumber(7)
        keyClick(Qt.Key_Backspace)
        compare(text(0), "7")
    }

    // The focus leaves a page that is turned away from, so that keys go where the user looks.
    function test_keys_go_to_the_shown_page_after_the_page_changes() {
        showPage(3)
        const field = control("TextBoxExpression", window.pivot.itemAt(3).item)
        field.text = "1"
        field.forceActiveFocus()
        tryVerify(() => field.activeFocus)
        for (let i = 0; i < 3; ++i) keyClick(Qt.Key_PageUp, Qt.ControlModifier)
        tryCompare(window.pivot, "currentIndex", 0)
        verify(!field.activeFocus, "the hidden text box gave up the focus")
        type("5")
        compare(text(2), "5", "the digit reached the selected box")
        compare(field.text, "1", "not the hidden expression")
        field.text = ""
    }

    // A variable row reached by Tab: Space edits it, the arrow keys move to the next row.
    function test_variable_rows_by_keyboard() {
        preparePages()
        showPage(4)
        const page = window.pivot.itemAt(4).item
        const list = control("ListBoxVars", page)
        const first = list.itemAtIndex(0)
        first.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        compare(list.currentIndex, 0)
        compare(control("TextboxVarName", page).text, "mask")
        keyClick(Qt.Key_Down)
        compare(list.currentIndex, 1)
        compare(control("TextboxVarName", page).text, "step")
        verify(list.itemAtIndex(1).activeFocus, "the focus moved with the selection")
        keyClick(Qt.Key_Up)
        compare(list.currentIndex, 0)
        verify(first.activeFocus)
        keyClick(Qt.Key_Up)
        compare(list.currentIndex, 0)
    }
}
