// Copy as and the byte order in the window: the Copy as submenu of a box by mouse and by touch,
// Control+Shift+C and the arrow keys, the menu of an expression result; the bytes of the selected
// box on the bits page and their swap by button, touch, keypad and Control+Shift+B.
import QtQuick
import QtQuick.Controls
import QtTest
import Radix
import RadixTest

AppTestCase {
    name: "CopyAs"

    SignalSpy {
        id: pasteSpy
        signalName: "PasteFinished"
    }

    // A box given a message the way a user gives it one: a paste of text that is no number.
    function pasteNonsense(i) {
        TestSupport.setClipboardText("nonsense")
        pasteSpy.clear()
        pasteSpy.target = number(i)
        number(i).Paste()
        pasteSpy.wait(2000)
        compare(text(i), "invalid")
    }

    // No menu of a test stays open into the next one, whether the test passed or not.
    function cleanup() {
        const menus = [control("CopyAsShortcuts").ensureMenu()]
        for (let i = 0; i < 4; ++i) {
            const box = boxControl(i)
            if (box.menu) menus.push(box.menu, boxCopyAsMenu(box))
            if (box.copyAsMenu) menus.push(box.copyAsMenu)
        }
        for (const m of menus) m.close()
        tryVerify(() => menus.every(m => !m.visible), 2000, "every menu closed")
    }

    // The menu of an expression result row, made when its button first opens it.
    function resultMenu(button) {
        return button.parent.copyAsMenu
    }

    // The item of `menu` whose objectName is `name`.
    function menuItem(menu, name) {
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item && item.objectName === name) return item
        }
        fail("menu item " + name + " exists")
    }

    // The submenu item of `menu` that opens `submenu`.
    function subMenuItem(menu, submenu) {
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item && item.subMenu === submenu) return item
        }
        fail("the submenu has an item")
    }

    function openedMenu(menu) {
        verify(menu !== null, "the menu exists")
        tryVerify(() => menu.opened, 2000, "the menu opened")
        return menu
    }

    function boxCopyAsMenu(box) {
        for (let i = 0; i < box.menu.count; ++i) {
            const item = box.menu.itemAt(i)
            if (item && item.subMenu) return item.subMenu
        }
        fail("the context menu has Copy as")
    }

    function test_context_menu_copies_as_c_by_mouse() {
        while (NumberTypeViewer.Size !== "32") MainPage.ButtonNumberSize_Click()
        MainPage.ButtonNumberSigned_Click() // unsigned
        keyClick(Qt.Key_F9)
        type("1f")
        TestSupport.setClipboardText("")
        const box = boxControl(2)
        mouseClick(box, box.width / 2, 8, Qt.RightButton)
        const menu = openedMenu(box.menu)
        const copyAs = boxCopyAsMenu(box)
        compare(copyAs.title, "Copy as")
        mouseClick(subMenuItem(menu, copyAs))
        openedMenu(copyAs)
        const item = menuItem(copyAs, "CopyAs_c")
        compare(item.Accessible.name, "Copy as C/C++")
        compare(item.Accessible.description, "0x0000'001Fu")
        verify(item.text.indexOf("0x0000'001Fu") > 0, "the item shows what it copies")
        mouseClick(item)
        compare(TestSupport.clipboardText(), "0x0000'001Fu")
        tryVerify(() => !menu.visible && !copyAs.visible)
    }

    function test_context_menu_copies_as_bytes_by_touch() {
        type("258")
        TestSupport.setClipboardText("")
        const box = boxControl(2)
        const surface = window.contentItem
        const at = surface.mapFromItem(box, 3, 3)
        touchEvent(surface).press(0, surface, at.x, at.y).commit()
        wait(1100)
        touchEvent(surface).release(0, surface, at.x, at.y).commit()
        const menu = openedMenu(box.menu)
        const copyAs = boxCopyAsMenu(box)
        const tap = (item) => {
            const p = surface.mapFromItem(item, item.width / 2, item.height / 2)
            touchEvent(surface).press(0, surface, p.x, p.y).commit().release(0, surface, p.x, p.y).commit()
        }
        tap(subMenuItem(menu, copyAs))
        openedMenu(copyAs)
        const item = menuItem(copyAs, "CopyAs_bytes-be")
        settle(item)
        tryVerify(() => insideWindow(item))
        wait(400) // the submenu has come to rest, and the next tap is no double tap
        tap(item)
        tryVerify(() => TestSupport.clipboardText() === "{ 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x02 }")
        tryVerify(() => !copyAs.visible, 2000, "the submenu closed")
        tryVerify(() => !menu.visible, 2000, "the context menu closed")
    }

    function test_copy_as_is_off_while_the_box_shows_a_message() {
        pasteNonsense(2)
        const box = boxControl(2)
        box.openMenu()
        openedMenu(box.menu)
        verify(!boxCopyAsMenu(box).enabled)
        box.menu.close()
        tryVerify(() => !box.menu.visible)
    }

    // Control+Shift+C opens the menu at the selected box with its first item current; the arrow
    // keys and Enter choose a format.
    function test_control_shift_c_and_the_arrow_keys_data() {
        return [
            { tag: "plain", downs: 0, text: "-5" },
            { tag: "C/C++", downs: 3, text: "-5ll" },
            { tag: "Rust", downs: 5, text: "-5_i64" },
            { tag: "escaped bytes", downs: 9, text: "\"\\xFB\\xFF\\xFF\\xFF\\xFF\\xFF\\xFF\\xFF\"" },
        ]
    }
    function test_control_shift_c_and_the_arrow_keys(data) {
        keyClick(Qt.Key_F2)
        type("5")
        keyClick("n")
        TestSupport.setClipboardText("")
        keyClick(Qt.Key_C, Qt.ControlModifier | Qt.ShiftModifier)
        const box = boxControl(1)
        const menu = openedMenu(box.copyAsMenu)
        verify(insideWindow(menu.contentItem), "the menu is in the window")
        const at = menu.contentItem.mapToItem(box, 0, 0)
        verify(at.x >= 0 && at.x < box.width && at.y >= 0 && at.y < box.height, "the menu opens at the box")
        compare(menu.currentIndex, 0)
        for (let i = 0; i < data.downs; ++i) keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        compare(TestSupport.clipboardText(), data.text)
        tryVerify(() => !menu.visible)
        compare(text(1), "-5", "the box is unchanged")
    }

    function test_control_shift_c_on_the_bits_page() {
        type("65")
        showPage(1)
        TestSupport.setClipboardText("")
        keyClick(Qt.Key_C, Qt.ControlModifier | Qt.ShiftModifier)
        const menu = openedMenu(control("CopyAsShortcuts").ensureMenu())
        verify(insideWindow(menu.contentItem))
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        compare(TestSupport.clipboardText(), "65", "the prefixed form of a decimal box is its decimal")
        tryVerify(() => !menu.visible)
    }

    function test_a_result_copies_as_its_form_data() {
        return [
            { tag: "hexadecimal as Python", row: "HEX", item: "CopyAs_python", text: "0x1F" },
            { tag: "signed decimal as C", row: "INT", item: "CopyAs_c", text: "31ll" },
            { tag: "binary with prefix", row: "BIN", item: "CopyAs_prefixed", text: "0b11111" },
            { tag: "single float as hex float", row: "FLOAT", item: "CopyAs_hex-float", text: "0x0.00003ep-126f" }, // a subnormal
        ]
    }
    function test_a_result_copies_as_its_form(data) {
        showPage(3)
        const page = window.pivot.itemAt(3).item
        page.textBoxExpression.text = "0x1F"
        TestSupport.setClipboardText("")
        const button = control("CopyAs" + data.row, page)
        compare(button.Accessible.name.indexOf("Copy "), 0)
        click(button)
        const menu = openedMenu(resultMenu(button))
        mouseClick(menuItem(menu, data.item))
        compare(TestSupport.clipboardText(), data.text)
        tryVerify(() => !menu.visible)
        page.textBoxExpression.text = ""
    }

    function test_a_result_menu_by_keyboard_and_none_for_a_message() {
        showPage(3)
        const page = window.pivot.itemAt(3).item
        page.textBoxExpression.text = "''1.5"
        TestSupport.setClipboardText("")
        const button = control("CopyAsDOUBLE", page)
        button.forceActiveFocus()
        keyClick(Qt.Key_Space)
        const menu = openedMenu(resultMenu(button))
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        compare(TestSupport.clipboardText(), "1.5")
        tryVerify(() => !menu.visible)
        page.textBoxExpression.text = "1/0"
        verify(!control("CopyAsHEX", page).enabled, "no copy of a message as code")
        page.textBoxExpression.text = ""
    }

    function byteView() {
        showPage(1)
        const page = window.pivot.itemAt(1).item
        const toggle = control("ButtonShowBytes", page)
        if (!toggle.checked) click(toggle)
        const view = control("ByteOrderView", page)
        tryVerify(() => view.visible)
        settle(view)
        return view
    }

    function cellsOf(view, row, count) {
        const cells = []
        for (let i = 0; i < count; ++i) cells.push(control(row + "_" + i, view).Accessible.name)
        return cells
    }

    function test_bytes_in_memory_and_big_endian_order() {
        while (NumberTypeViewer.Size !== "32") MainPage.ButtonNumberSize_Click()
        keyClick(Qt.Key_F9)
        type("4142007f")
        const view = byteView()
        compare(view.viewer.MemoryHex, ["7F", "00", "42", "41"])
        compare(cellsOf(view, "MemoryOrder", 4), ["Byte 0: 7F, no printable character", "Byte 1: 00, no printable character",
                                                  "Byte 2: 42, character B", "Byte 3: 41, character A"])
        compare(cellsOf(view, "BigEndianOrder", 4), ["Byte 3: 41, character A", "Byte 2: 42, character B",
                                                     "Byte 1: 00, no printable character", "Byte 0: 7F, no printable character"])
        compare(control("MemoryOrder", view).Accessible.name, "Memory (LE): 7F 00 42 41")
        // A new value at the same width shows in the cells it was shown in: none is made anew.
        const cell = control("MemoryOrder_0", view)
        keyClick(Qt.Key_Backspace)
        type("3")
        compare(view.viewer.MemoryHex, ["73", "00", "42", "41"])
        verify(control("MemoryOrder_0", view) === cell, "the cell is kept")
        compare(cell.Accessible.name, "Byte 0: 73, character s")
        compare(control("BigEndianOrder_3", view).Accessible.name, "Byte 0: 73, character s")
        // The width follows.
        while (NumberTypeViewer.Size !== "64") MainPage.ButtonNumberSize_Click()
        compare(view.viewer.MemoryHex.length, 8)
        compare(cellsOf(view, "MemoryOrder", 8)[7], "Byte 7: 00, no printable character")
    }

    function test_swap_by_button_touch_key_and_keypad() {
        while (NumberTypeViewer.Size !== "16") MainPage.ButtonNumberSize_Click()
        keyClick(Qt.Key_F9)
        type("12ab")
        const view = byteView()
        const swap = control("ButtonSwapBytes", view)
        compare(swap.Accessible.name, "Reverse the byte order")
        verify(swap.ToolTip.text.indexOf("Ctrl+Shift+B") >= 0, "the tooltip names the key")
        click(swap)
        compare(text(2), "AB12")
        compare(view.viewer.MemoryHex, ["12", "AB"])
        // The bit pads follow: bit 15 of AB12 is set.
        compare(MainPage.BitPadAt(6).MBitViewer.V7, 1)

        const surface = window.contentItem
        const p = surface.mapFromItem(swap, swap.width / 2, swap.height / 2)
        touchEvent(surface).press(0, surface, p.x, p.y).commit().release(0, surface, p.x, p.y).commit()
        tryCompare(number(2), "NumberString", "12AB")

        keyClick(Qt.Key_B, Qt.ControlModifier | Qt.ShiftModifier)
        compare(text(2), "AB12")

        showPage(0)
        const key = keypadButton("Swap")
        compare(key.Accessible.name, "Reverse the byte order")
        verify(key.toolTipText().indexOf("Ctrl+Shift+B") >= 0)
        click(key)
        compare(text(2), "12AB")
        keyClick(Qt.Key_B, Qt.ControlModifier | Qt.ShiftModifier)
        compare(text(2), "AB12", "the key works on the numbers page too")
    }

    function test_swap_leaves_a_message_and_is_off() {
        pasteNonsense(2)
        verify(!keypadButton("Swap").enabled)
        keyClick(Qt.Key_B, Qt.ControlModifier | Qt.ShiftModifier)
        compare(text(2), "invalid")
        const view = byteView()
        verify(!control("ButtonSwapBytes", view).enabled)
    }
}
