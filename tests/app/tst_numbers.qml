// The number boxes and the input buttons of page 0, driven by clicks and typed characters.
import QtQuick
import QtTest
import Radix

AppTestCase {
    name: "Numbers"

    function test_digits_by_click() {
        click(keypadButton("1"))
        click(keypadButton("2"))
        click(keypadButton("0"))
        compare(text(2), "120")
        compare(text(1), "0", "only the selected box changes")
        // Decimal: the digits A to F are disabled, 2 to 9 enabled.
        verify(!keypadButton("A").enabled)
        verify(!keypadButton("F").enabled)
        verify(keypadButton("9").enabled)
    }

    function test_leading_zero_and_grouping() {
        click(keypadButton("0"))
        compare(text(2), "0")
        type("1234567")
        compare(text(2), "1,234,567")
    }

    // A box is spoken as its place, its radix and its number, and its text as the number, as both
    // change.
    function test_spoken_names_follow_the_number() {
        const box = boxControl(2)
        const block = control("NumberBlock", box)
        compare(box.Accessible.name, "Number box 3, DEC, 0")
        type("255")
        compare(box.Accessible.name, "Number box 3, DEC, 255")
        compare(block.Accessible.name, "255")
        box.Hex = true
        compare(box.Accessible.name, "Number box 3, HEX, FF")
        compare(block.Accessible.name, "FF")
        keyClick(Qt.Key_Backspace)
        compare(box.Accessible.name, "Number box 3, HEX, F")
        compare(boxControl(0).Accessible.name, "Number box 1, DEC, 0")
    }

    function test_radix_toggles() {
        const box = boxControl(2)
        click(control("TBHex", box))
        verify(box.Hex)
        verify(!box.Dec)
        compare(number(2).FromBase, 16)
        verify(keypadButton("A").enabled, "hexadecimal enables A to F")
        type("ff")
        compare(text(2), "FF")

        // Clicking the checked toggle keeps it checked and keeps the radix.
        click(control("TBHex", box))
        verify(box.Hex)
        verify(control("TBHex", box).checked)
        compare(number(2).FromBase, 16)

        // Octal redraws the same value and disables 8, 9 and A to F.
        click(control("TBOct", box))
        verify(box.Oct && !box.Hex && !box.Dec && !box.Bin)
        compare(text(2), "377")
        verify(!keypadButton("8").enabled)
        verify(!keypadButton("9").enabled)
        verify(!keypadButton("B").enabled)
        verify(keypadButton("7").enabled)
        type("8")
        compare(text(2), "377", "8 is refused in octal")

        click(control("TBBin", box))
        compare(text(2), "1111 1111")
        verify(!keypadButton("2").enabled)
        verify(keypadButton("1").enabled)
        type("2")
        compare(text(2), "1111 1111", "2 is refused in binary")
        type("1")
        compare(text(2), "0001 1111 1111")
    }

    function test_radix_toggle_of_another_box_selects_it() {
        // Box 1 switched to hexadecimal while box 3 is selected: the digit keys must follow the
        // box that will be edited.
        click(control("TBHex", boxControl(0)))
        compare(MainPage.SelectedIndex, 0)
        verify(GlobalShortCutKeyViewer.HexEnabled)
        type("c")
        compare(text(0), "C")
        compare(text(2), "0")
    }

    function test_add_selected_and_partner() {
        type("5")
        keyClick(Qt.Key_F4)
        type("7")
        keyClick(Qt.Key_F3)
        click(keypadButton("Add"))
        compare(text(2), "12")
        compare(text(3), "7", "the operand is not changed")

        // With the last box selected the target is box 3 and the operand box 4.
        keyClick(Qt.Key_F4)
        click(keypadButton("Add"))
        compare(text(2), "19")
        compare(text(3), "7")
    }

    function test_operators_by_typed_character_data() {
        return [
            { tag: "add", a: "6", b: "3", op: "+", expected: "9" },
            { tag: "sub", a: "6", b: "9", op: "-", expected: "-3" },
            { tag: "mul", a: "6", b: "3", op: "*", expected: "18" },
            { tag: "div", a: "7", b: "2", op: "/", expected: "3" },
            { tag: "mod", a: "7", b: "4", op: "%", expected: "3" },
            { tag: "and", a: "6", b: "3", op: "&", expected: "2" },
            { tag: "or", a: "6", b: "3", op: "|", expected: "7" },
            { tag: "xor", a: "6", b: "3", op: "^", expected: "5" },
        ]
    }

    function test_operators_by_typed_character(data) {
        keyClick(Qt.Key_F4)
        type(data.b)
        keyClick(Qt.Key_F3)
        type(data.a)
        type(data.op)
        compare(text(2), data.expected)
        compare(text(3), data.b)
    }

    function test_shift_and_rotate_buttons_data() {
        return [
            { tag: "shl", a: "3", b: "4", op: "Shl", expected: "48" },
            { tag: "shr", a: "100", b: "2", op: "Shr", expected: "25" },
            { tag: "sar", a: "100", b: "1", op: "Sar", expected: "50" },
            { tag: "rol", a: "1", b: "3", op: "Rol", expected: "8" },
            { tag: "ror", a: "8", b: "3", op: "Ror", expected: "1" },
            { tag: "shift count out of range", a: "1", b: "64", op: "Shl", expected: "undefined" },
        ]
    }

    function test_shift_and_rotate_buttons(data) {
        keyClick(Qt.Key_F4)
        type(data.b)
        keyClick(Qt.Key_F3)
        type(data.a)
        click(keypadButton(data.op))
        compare(text(2), data.expected)
    }

    function test_divide_by_zero_box_then_restart_by_tap() {
        type("9")
        click(keypadButton("Div"))
        compare(text(2), "undefined")
        compare(text(3), "0")
        verify(!keypadButton("Add").enabled, "operators are off while the target shows a message")
        verify(!GlobalShortCutKeyViewer.OpEnabled)
        type("+")
        compare(text(2), "undefined", "a typed operator is refused too")

        // A tap on the box restarts it at 0.
        mouseClick(boxControl(2), 10, 10)
        compare(text(2), "0")
        verify(keypadButton("Add").enabled)
    }

    function test_digit_after_message_starts_a_new_value() {
        type("9")
        click(keypadButton("Mod"))
        compare(text(2), "undefined")
        type("4")
        compare(text(2), "4")
    }

    function test_selected_box_follows_clicks() {
        const list = window.pivot.itemAt(0).item
        mouseClick(boxControl(0), 10, 10)
        compare(MainPage.SelectedIndex, 0)
        verify(boxControl(0).Selected)
        verify(!boxControl(2).Selected)
        // Only the selected box shows its own buttons.
        verify(control("ButtonMax", boxControl(0)).visible)
        type("3")
        compare(text(0), "3")
        compare(text(2), "0")
        mouseClick(boxControl(3), 10, 10)
        compare(MainPage.SelectedIndex, 3)
    }

    function test_box_buttons() {
        const box = boxControl(2)
        click(control("ButtonMax", box))
        compare(text(2), "9,223,372,036,854,775,807")
        click(control("ButtonMin", box))
        compare(text(2), "-9,223,372,036,854,775,808")
        click(control("ButtonClr", box))
        compare(text(2), "0")
        type("123")
        click(control("ButtonNeg", box))
        compare(text(2), "-123")
        click(control("ButtonBksp", box))
        compare(text(2), "-12")
        click(control("ButtonNot", box))
        compare(text(2), "11")
    }

    function test_min_max_negate_and_not_by_character() {
        type(";")
        compare(text(2), "9,223,372,036,854,775,807")
        type("'")
        compare(text(2), "-9,223,372,036,854,775,808")
        keyClick(Qt.Key_Escape)
        type("5n")
        compare(text(2), "-5")
        type("~")
        compare(text(2), "4")
        // Unsigned: negation is disabled, and "n" is taken without effect.
        keyClick(Qt.Key_F5)
        compare(NumberTypeViewer.Signed, "UINT")
        verify(!control("ButtonNeg", boxControl(2)).enabled)
        type("n")
        compare(text(2), "4")
    }
}
