// A field of bits on page 1: selected by a mouse drag, a touch drag, Shift+click and Shift+arrows
// (a plain click still toggles one bit), marked on the pads, and acted on by the panel's keys, with
// the field's value and the value's facts following every change.
import QtQuick
import QtTest
import Radix
import RadixTest

AppTestCase {
    name: "BitField"

    readonly property var padNames: ["BitPadA_0_0", "BitPadA_0_1", "BitPadA_1_0", "BitPadA_1_1",
                                     "BitPadB_0", "BitPadB_1", "BitPadC_0", "BitPadC_1"]

    function bitsPage() {
        return window.pivot.itemAt(1).item
    }

    // The button of bit n of the number (pad 7 holds bits 0 to 7, pad 0 bits 56 to 63).
    function bit(n) {
        return control("ButtonV" + (n % 8), control(padNames[7 - Math.floor(n / 8)], bitsPage()))
    }

    function panel() {
        return control("BitFieldPanel", bitsPage())
    }

    function fieldLabel() {
        return control("FieldLabel", panel()).text
    }

    function factsLabel() {
        return control("FactsLabel", panel()).text
    }

    function selection() {
        return BitFieldViewer.HasSelection ? [BitFieldViewer.Hi, BitFieldViewer.Lo] : []
    }

    function start(value) {
        showPage(1)
        BitFieldViewer.ClearSelection()
        number(2).TakeRawValue(value)
        settle(bit(0))
    }

    // The middle of bit n, in the coordinates of `item`.
    function centreOf(n, item) {
        const b = bit(n)
        return item.mapFromItem(b, b.width / 2, b.height / 2)
    }

    function test_mouse_drag_selects_across_pads_without_toggling() {
        start(0)
        const surface = window.contentItem
        // From bit 4 left along byte 0, then up into byte 1 as far as bit 11.
        const path = [4, 5, 6, 7, 15, 11]
        let at = centreOf(path[0], surface)
        mousePress(surface, at.x, at.y)
        for (let i = 1; i < path.length; ++i) {
            const to = centreOf(path[i], surface)
            for (let s = 1; s <= 6; ++s)
                mouseMove(surface, at.x + (to.x - at.x) * s / 6, at.y + (to.y - at.y) * s / 6, 10, Qt.LeftButton)
            at = to
        }
        compare(selection(), [11, 4])
        mouseRelease(surface, at.x, at.y)
        compare(selection(), [11, 4])
        compare(number(2).RawValue(), 0, "no bit is toggled by a drag")
        for (let n = 0; n < 16; ++n) {
            const inField = n >= 4 && n <= 11
            compare(control("FieldMark", bit(n)).visible, inField, "mark of bit " + n)
            compare(bit(n).Accessible.description.indexOf("in the selected field") >= 0, inField, "description of bit " + n)
        }
        compare(fieldLabel(), "Field [11:4] · 8 bits · 0x0 · 0 · 0")
        // A plain click toggles its bit as before, and the field's value follows.
        click(bit(7))
        compare(number(2).RawValue(), 128)
        compare(selection(), [11, 4])
        compare(fieldLabel(), "Field [11:4] · 8 bits · 0x8 · 8 · 8")
    }

    function test_touch_drag_selects() {
        start(0xF)
        const surface = window.contentItem
        let at = centreOf(1, surface)
        touchEvent(surface).press(0, surface, at.x, at.y).commit()
        const to = centreOf(6, surface)
        for (let s = 1; s <= 10; ++s)
            touchEvent(surface).move(0, surface, at.x + (to.x - at.x) * s / 10, at.y).commit()
        touchEvent(surface).release(0, surface, to.x, to.y).commit()
        compare(selection(), [6, 1])
        compare(number(2).RawValue(), 0xF)
        compare(fieldLabel(), "Field [6:1] · 6 bits · 0x7 · 7 · 7")
        // A tap still toggles.
        const p = centreOf(0, surface)
        touchEvent(surface).press(0, surface, p.x, p.y).commit().release(0, surface, p.x, p.y).commit()
        compare(number(2).RawValue(), 0xE)
        compare(selection(), [6, 1])
    }

    // An upright swipe on the pads is left to the page's scrolling: it selects and toggles nothing,
    // by touch or by mouse.
    function test_upright_swipe_selects_nothing() {
        start(0)
        const surface = window.contentItem
        const at = centreOf(12, surface)
        touchEvent(surface).press(0, surface, at.x, at.y).commit()
        for (let s = 1; s <= 12; ++s)
            touchEvent(surface).move(0, surface, at.x, at.y - 10 * s).commit()
        touchEvent(surface).release(0, surface, at.x, at.y - 120).commit()
        verify(!BitFieldViewer.HasSelection)
        compare(number(2).RawValue(), 0, "value " + number(2).RawValue().toString(16))
        mousePress(surface, at.x, at.y)
        for (let s = 1; s <= 12; ++s) mouseMove(surface, at.x, at.y - 10 * s, 10, Qt.LeftButton)
        mouseRelease(surface, at.x, at.y - 120)
        verify(!BitFieldViewer.HasSelection)
        compare(number(2).RawValue(), 0, "value " + number(2).RawValue().toString(16))
        // Space on the focused bit still toggles it after such a swipe.
        bit(12).forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        compare(number(2).RawValue(), 4096)
    }

    function test_shift_click_extends_from_the_last_bit_clicked() {
        start(0)
        click(bit(2))
        compare(number(2).RawValue(), 4)
        verify(!BitFieldViewer.HasSelection)
        mouseClick(bit(9), bit(9).width / 2, bit(9).height / 2, Qt.LeftButton, Qt.ShiftModifier)
        compare(selection(), [9, 2])
        compare(number(2).RawValue(), 4, "Shift+click does not toggle")
        // The anchor stays: a second Shift+click moves the other end, even below it.
        mouseClick(bit(0), bit(0).width / 2, bit(0).height / 2, Qt.LeftButton, Qt.ShiftModifier)
        compare(selection(), [2, 0])
        compare(fieldLabel(), "Field [2:0] · 3 bits · 0x4 · 4 · -4")
        click(control("ButtonFieldDeselect", panel()))
        verify(!BitFieldViewer.HasSelection)
        compare(control("FieldMark", bit(1)).visible, false)
    }

    function test_shift_arrows_extend_from_the_focused_bit() {
        start(0)
        bit(8).forceActiveFocus(Qt.TabFocusReason)
        for (let i = 0; i < 3; ++i) keyClick(Qt.Key_Left, Qt.ShiftModifier)
        compare(selection(), [11, 8])
        verify(bit(11).activeFocus, "the focus follows the field's end")
        verify(bit(11).visualFocus)
        // Past the anchor the other way, from byte 1 into byte 0.
        for (let i = 0; i < 5; ++i) keyClick(Qt.Key_Right, Qt.ShiftModifier)
        compare(selection(), [8, 6])
        verify(bit(6).activeFocus)
        // At bit 0 the field stops.
        for (let i = 0; i < 9; ++i) keyClick(Qt.Key_Right, Qt.ShiftModifier)
        compare(selection(), [8, 0])
        verify(bit(0).activeFocus)
        compare(number(2).RawValue(), 0, "no bit is toggled")
        // At the top of the width too: 8 bits.
        for (let i = 0; i < 3; ++i) click(control("ButtonNumberSize"))
        compare(NumberTypeViewer.Size, "8")
        compare(selection(), [7, 0], "the field is clipped to the width")
        BitFieldViewer.ClearSelection()
        bit(6).forceActiveFocus(Qt.TabFocusReason)
        for (let i = 0; i < 4; ++i) keyClick(Qt.Key_Left, Qt.ShiftModifier)
        compare(selection(), [7, 6])
        verify(bit(7).activeFocus)
    }

    function test_each_action_by_its_key() {
        start(0x1234)
        BitFieldViewer.SelectRange(4, 11)
        compare(fieldLabel(), "Field [11:4] · 8 bits · 0x23 · 35 · 35")
        compare(factsLabel(), "5 set · 51 leading, 2 trailing zeros · highest 12, lowest 2 · parity odd")
        const rows = [
            ["ButtonFieldSet", 0x1FF4, "Field [11:4] · 8 bits · 0xFF · 255 · -1"],
            ["ButtonFieldClear", 0x1004, "Field [11:4] · 8 bits · 0x0 · 0 · 0"],
            ["ButtonFieldInvert", 0x1DC4, "Field [11:4] · 8 bits · 0xDC · 220 · -36"],
            ["ButtonFieldReverse", 0x1C44, "Field [11:4] · 8 bits · 0xC4 · 196 · -60"],
        ]
        for (const r of rows) {
            number(2).TakeRawValue(0x1234)
            click(control(r[0], panel()))
            compare(number(2).RawValue(), r[1], r[0])
            compare(fieldLabel(), r[2], r[0])
            compare(control("ShownNumber", bitsPage()).text, text(2))
        }
        compare(factsLabel(), "5 set · 51 leading, 2 trailing zeros · highest 12, lowest 2 · parity odd")
        // Extract into the partner, box 4; insert from it.
        number(2).TakeRawValue(0x1234)
        click(control("ButtonFieldExtract", panel()))
        compare(number(3).RawValue(), 0x23)
        number(3).TakeRawValue(0xAB)
        click(control("ButtonFieldInsert", panel()))
        compare(number(2).RawValue(), 0x1AB4)
        compare(factsLabel(), "7 set · 51 leading, 2 trailing zeros · highest 12, lowest 2 · parity odd")
        // A partner showing a message has nothing to insert.
        TestSupport.setClipboardText("zz")
        number(3).Paste()
        tryVerify(() => number(3).HasMessage)
        verify(!control("ButtonFieldInsert", panel()).enabled)
        verify(control("ButtonFieldExtract", panel()).enabled)
        // Sign extension from a chosen bit, no field needed.
        BitFieldViewer.ClearSelection()
        verify(!control("ButtonFieldSet", panel()).enabled)
        number(2).TakeRawValue(0x80)
        compare(BitFieldViewer.SignBit, 7)
        click(control("ButtonSignBitUp", panel()))
        compare(control("ButtonSignExtend", panel()).text, "Sign-extend from bit 8")
        compare(control("SignExtendedLabel", panel()).text, "→ 0x80")
        click(control("ButtonSignBitDown", panel()))
        compare(control("SignExtendedLabel", panel()).text, "→ 0xFFFFFFFFFFFFFF80")
        click(control("ButtonSignExtend", panel()))
        compare(text(2), "-128")
        compare(factsLabel(), "57 set · 0 leading, 7 trailing zeros · highest 63, lowest 7 · parity odd")
        // A box that shows a message: no value, no facts.
        number(2).Paste()
        tryCompare(number(2), "NumberString", "invalid")
        compare(factsLabel(), "No value")
        verify(!control("ButtonSignExtend", panel()).enabled)
    }

    function test_the_field_follows_the_selected_box() {
        start(0xF0)
        BitFieldViewer.SelectRange(7, 4)
        compare(fieldLabel(), "Field [7:4] · 4 bits · 0xF · 15 · -1")
        keyClick(Qt.Key_F1) // box 1
        compare(fieldLabel(), "Field [7:4] · 4 bits · 0x0 · 0 · 0")
        // Box 4's partner is box 3.
        keyClick(Qt.Key_F4)
        click(control("ButtonFieldExtract", panel()))
        compare(number(2).RawValue(), 0)
        number(3).TakeRawValue(0xA0)
        click(control("ButtonFieldExtract", panel()))
        compare(number(2).RawValue(), 0xA)
    }

    function test_the_panel_folds_where_the_page_has_no_room() {
        window.width = 296
        window.height = 520
        start(3)
        const toggle = control("ButtonShowField", bitsPage())
        verify(!toggle.checked)
        verify(!panel().visible)
        // The field is still selected and marked on the pads.
        click(bit(1))
        mouseClick(bit(0), bit(0).width / 2, bit(0).height / 2, Qt.LeftButton, Qt.ShiftModifier)
        compare(selection(), [1, 0])
        verify(control("FieldMark", bit(0)).visible)
        click(toggle)
        verify(panel().visible)
        compare(fieldLabel(), "Field [1:0] · 2 bits · 0x1 · 1 · 1")
        compare(toggle.Accessible.name, "Show the bit field and the value's facts")
        window.width = startWidth
        window.height = startHeight
    }
}
