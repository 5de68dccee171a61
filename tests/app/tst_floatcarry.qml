// The float view of the bits page (pads tinted by field, the decoding, the value a bit gives) and the
// carry flags beside an operator's result, by mouse, keyboard and touch.
import QtQuick
import QtTest
import Radix
import RadixTest

AppTestCase {
    name: "FloatCarry"

    readonly property var padNames: ["BitPadA_0_0", "BitPadA_0_1", "BitPadA_1_0", "BitPadA_1_1",
                                     "BitPadB_0", "BitPadB_1", "BitPadC_0", "BitPadC_1"]

    function bitsPage() {
        return window.pivot.itemAt(1).item
    }

    // The button of bit `bit` of the number (0 to 63).
    function bitButton(bit) {
        return control("ButtonV" + (bit % 8), control(padNames[7 - Math.floor(bit / 8)], bitsPage()))
    }

    function setWidth(bits) {
        while (NumberTypeViewer.Size !== String(bits)) MainPage.ButtonNumberSize_Click()
    }

    function showFloat(raw) {
        number(2).TakeRawValue(raw)
        showPage(1)
        const toggle = control("ButtonShowFloat", bitsPage())
        if (!toggle.checked) click(toggle)
        verify(toggle.checked)
        return control("FloatLayoutView", bitsPage())
    }

    function tap(item) {
        const surface = window.contentItem
        settle(item)
        const p = surface.mapFromItem(item, item.width / 2, item.height / 2)
        touchEvent(surface).press(0, surface, p.x, p.y).commit()
        return () => touchEvent(surface).release(0, surface, p.x, p.y).commit()
    }

    function cleanup() {
        const page = bitsPage()
        if (page) findChild(page, "ButtonShowFloat").checked = false
        window.width = startWidth
        window.height = startHeight
    }

    function test_float_view_tints_the_pads_by_field() {
        setWidth(32)
        const view = showFloat(0x3F800000) // 1
        compare(control("FloatClass", view).text, "normal")
        compare(control("FloatValue", view).text, "1")
        compare(control("FloatExact", view).text, "1")
        compare(control("FloatExponent", view).text, "127 − 127 = 0")
        // Bit 31 (clear) sign, bit 29 (set) exponent, bit 0 (clear) mantissa.
        compare(String(bitButton(31).palette.button), String(Theme.fieldTint(Theme.signField)))
        compare(String(bitButton(29).palette.button), String(Theme.exponentField))
        compare(String(bitButton(0).palette.button), String(Theme.fieldTint(Theme.mantissaField)))
        verify(bitButton(31).Accessible.description.endsWith("sign"), bitButton(31).Accessible.description)
        verify(bitButton(23).Accessible.description.endsWith("exponent"))
        verify(bitButton(22).Accessible.description.endsWith("mantissa"))
        // Hidden again: the plain pads.
        click(control("ButtonShowFloat", bitsPage()))
        compare(String(bitButton(29).palette.button), String(Theme.bitOn))
        compare(String(bitButton(31).palette.button), String(Theme.palette.button))
        verify(!bitButton(31).Accessible.description.includes("sign"))
    }

    function test_hover_shows_and_click_takes_the_value_of_a_bit() {
        setWidth(32)
        const view = showFloat(0x3F800000)
        const preview = control("FloatPreview", view)
        const sign = bitButton(31)
        settle(sign)
        // (The offscreen platform asks for no hover effects; a desktop has them.)
        sign.hoverEnabled = true
        mouseMove(sign, sign.width / 2, sign.height / 2)
        tryCompare(preview, "text", "Bit 31 (sign): 1 becomes -1, normal")
        mouseClick(sign)
        compare(number(2).RawValue(), 0xBF800000)
        compare(control("FloatValue", view).text, "-1")
        compare(control("FloatSign", view).text, "1, negative")
        // Still over the bit: it now gives the value back.
        compare(preview.text, "Bit 31 (sign): -1 becomes 1, normal")
        mouseMove(bitsPage(), 1, 1)
        tryCompare(view, "pointedBit", -1)
    }

    function test_keyboard_focus_shows_the_value_of_a_bit() {
        setWidth(64)
        const view = showFloat(0x7FF0000000000000) // infinity
        compare(control("FloatClass", view).text, "infinity")
        const low = bitButton(0)
        settle(low)
        low.forceActiveFocus(Qt.TabFocusReason)
        compare(view.pointedBit, 0)
        compare(control("FloatPreview", view).text, "Bit 0 (mantissa): ∞ becomes NaN, signalling NaN")
        keyClick(Qt.Key_Space)
        compare(number(2).RawValue(), 0x7FF0000000000001)
        compare(control("FloatClass", view).text, "signalling NaN, payload 0x1")
        compare(control("FloatExact", view).text, "NaN")
    }

    function test_touch_press_shows_and_release_takes_the_value_of_a_bit() {
        setWidth(32)
        const view = showFloat(0x00000001) // the smallest subnormal
        compare(control("FloatClass", view).text, "subnormal")
        compare(control("FloatExponent", view).text, "0, taken as 1 − 127 = -126")
        verify(control("FloatExact", view).text.endsWith("1401298464324817070923729583289916131280261941876515771757068283889791082685860601486638188362121582031250".replace(/0$/, "")))
        const release = tap(bitButton(23))
        compare(view.pointedBit, 23)
        compare(control("FloatPreview", view).text, "Bit 23 (exponent): 1e-45 becomes 1.1754945e-38, normal")
        release()
        compare(number(2).RawValue(), 0x00800001)
        compare(control("FloatClass", view).text, "normal")
        compare(view.pointedBit, 23)
    }

    // Whether `item` lies wholly inside the part of the pads the page's scroller shows.
    function inScrollerView(item) {
        const scroller = control("PageScroller", bitsPage())
        const p = item.mapToItem(scroller, 0, 0)
        return p.y >= -0.5 && p.y + item.height <= scroller.availableHeight + 0.5
    }

    function scrollPadsTo(contentY) {
        const flick = control("PageScroller", bitsPage()).contentItem
        flick.contentY = Math.max(0, Math.min(contentY, flick.contentHeight - flick.height))
    }

    // With the field panel and the byte order open as well, the float's bits lie below the pads of
    // the bytes it does not have; opening the view, or a new width under it, brings its sign and
    // exponent into view wherever the pads had been scrolled to.
    function test_float_bits_come_into_view() {
        setWidth(32)
        showPage(1)
        verify(control("BitFieldPanel", bitsPage()).visible)
        verify(control("ByteOrderView", bitsPage()).visible)
        const toggle = control("ButtonShowFloat", bitsPage())
        showFloat(0x3F800000)
        settle(bitButton(0))
        verify(inScrollerView(bitButton(31)), "the sign is in view")
        verify(inScrollerView(bitButton(23)), "the exponent is in view")
        scrollPadsTo(1e6)
        setWidth(64)
        settle(bitButton(0))
        verify(inScrollerView(bitButton(63)), "the sign is in view at 64 bits")
        verify(inScrollerView(bitButton(52)), "the exponent is in view at 64 bits")
        scrollPadsTo(1e6)
        click(toggle)
        click(toggle)
        settle(bitButton(0))
        verify(inScrollerView(bitButton(63)), "the sign is in view when the view opens again")
    }

    // In the smallest window, with the field panel and the float view both open, the panels scroll
    // in their own room and the pads keep theirs: a field is selected by a drag, a bit is pointed at
    // and toggled by the mouse, and the float's reading follows.
    function test_both_panels_in_the_smallest_window() {
        window.width = 296
        window.height = 520
        setWidth(32)
        showPage(1)
        const fieldToggle = control("ButtonShowField", bitsPage())
        if (!fieldToggle.checked) click(fieldToggle)
        const view = showFloat(0x3F800000)
        verify(control("BitFieldPanel", bitsPage()).visible)
        const scroller = control("PageScroller", bitsPage())
        settle(bitButton(0))
        verify(scroller.availableHeight >= 3 * bitButton(0).height,
               "the pads have " + scroller.availableHeight + " for three rows of " + bitButton(0).height)
        verify(insideWindow(scroller), "the pads are inside the window")
        const title = control("FloatTitle", view)
        verify(title.mapToItem(view, 0, 0).x + title.contentWidth <= control("LegendSign", view).mapToItem(view, 0, 0).x,
               "the title is not drawn under the legend")
        for (const n of [31, 28, 24]) verify(inScrollerView(bitButton(n)), "bit " + n + " is in view")

        const surface = window.contentItem
        const from = surface.mapFromItem(bitButton(31), bitButton(31).width / 2, bitButton(31).height / 2)
        const to = surface.mapFromItem(bitButton(28), bitButton(28).width / 2, bitButton(28).height / 2)
        mousePress(surface, from.x, from.y)
        for (let s = 1; s <= 8; ++s)
            mouseMove(surface, from.x + (to.x - from.x) * s / 8, from.y, 10, Qt.LeftButton)
        mouseRelease(surface, to.x, to.y)
        compare([BitFieldViewer.Hi, BitFieldViewer.Lo], [31, 28])
        compare(number(2).RawValue(), 0x3F800000, "no bit is toggled by a drag")

        const low = bitButton(24)
        low.hoverEnabled = true
        mouseMove(low, low.width / 2, low.height / 2)
        tryCompare(control("FloatPreview", view), "text", "Bit 24 (exponent): 1 becomes 0.25, normal")
        mouseClick(low)
        compare(number(2).RawValue(), 0x3E800000)
        compare(control("FloatValue", view).text, "0.25")

        // By keyboard: Shift+Right from bit 8 takes the field's end, and the focus, to bit 7 out of
        // the pads' view; they scroll to show it, and the preview follows the focus.
        BitFieldViewer.ClearSelection()
        bitButton(8).forceActiveFocus(Qt.TabFocusReason)
        verify(!inScrollerView(bitButton(7)), "bit 7 starts out of view")
        keyClick(Qt.Key_Right, Qt.ShiftModifier)
        verify(bitButton(7).activeFocus)
        tryVerify(() => inScrollerView(bitButton(7)), 1000, "bit 7 scrolled into view")
        compare([BitFieldViewer.Hi, BitFieldViewer.Lo], [8, 7])
        compare(view.pointedBit, 7)
        BitFieldViewer.ClearSelection()
    }

    // The exact value of the smallest double fills many lines on a narrow page; scrolled to its end
    // there and then shown on a wide page, where it takes a few, its text is still in view.
    function test_exact_value_stays_in_view_when_it_gets_shorter() {
        window.width = 296
        window.height = 520
        setWidth(64)
        const view = showFloat(1)
        const exact = control("FloatExact", view)
        const flick = exact.parent.parent
        settle(exact)
        verify(flick.contentHeight > 2 * flick.height, "the exact value scrolls")
        const end = flick.contentHeight - flick.height
        flick.contentY = end
        window.width = 1920
        window.height = 1080
        tryVerify(() => flick.contentHeight - flick.height < end - 1, 1000, "the exact value takes fewer lines")
        settle(exact)
        verify(flick.contentY <= Math.max(0, flick.contentHeight - flick.height) + 0.5,
               "scrolled to " + flick.contentY + " of " + flick.contentHeight + " in " + flick.height)
    }

    // A bit cut by the bottom edge of the scrolled pads takes a click on the part of it in view.
    function test_a_bit_along_the_bottom_edge_takes_a_click() {
        setWidth(64)
        showFloat(0)
        const button = bitButton(7)
        const flick = control("PageScroller", bitsPage()).contentItem
        settle(button)
        verify(flick.contentHeight > flick.height + 8, "the pads scroll")
        // The lowest row's bottom 8 pixels below the edge; the click 3 pixels above the edge.
        scrollPadsTo(flick.contentHeight - flick.height - 8)
        settle(button)
        const y = button.mapFromItem(flick, 0, flick.height - 3).y
        verify(y > 0 && y < button.height, "the point " + y + " is on the bit")
        mouseClick(button, button.width / 2, y)
        compare(number(2).RawValue(), 1 << 7)
    }

    // A bit that had the focus while the view was hidden is no longer shown as pointed at.
    function test_shown_again_the_view_points_at_no_bit() {
        setWidth(32)
        const view = showFloat(0x3F800000)
        const low = bitButton(0)
        settle(low)
        low.forceActiveFocus(Qt.TabFocusReason)
        compare(view.pointedBit, 0)
        click(control("ButtonShowFloat", bitsPage()))
        window.keyRoot.forceActiveFocus()
        click(control("ButtonShowFloat", bitsPage()))
        compare(view.pointedBit, -1)
        compare(control("FloatPreview", view).text, "Point at a bit to see the value it gives")
    }

    function test_float_view_has_nothing_to_read_at_16_bits() {
        setWidth(16)
        const view = showFloat(0x3C00)
        verify(!view.available)
        verify(control("FloatUnavailable", view).visible)
        verify(!control("FloatFields", view).visible)
        compare(String(bitButton(10).palette.button), String(Theme.bitOn))
        // At 32 bits (through 8 bits, which keep the low byte: 0) the box is read as a float again.
        setWidth(32)
        verify(view.available)
        compare(control("FloatClass", view).text, "zero")
        number(2).TakeRawValue(0x3C00)
        compare(control("FloatClass", view).text, "subnormal")
        verify(control("FloatExact", view).text.startsWith("0." + "0".repeat(40) + "215239"), control("FloatExact", view).text)
    }

    function flags(i) {
        return control("CarryFlags", boxControl(i))
    }

    function test_flags_beside_the_result_by_keyboard() {
        setWidth(8)
        keyClick(Qt.Key_F4)
        type("1")
        keyClick(Qt.Key_F3)
        type("127")
        verify(!flags(2).visible)
        type("+")
        compare(text(2), "-128")
        verify(flags(2).visible)
        verify(!flags(3).visible)
        compare(control("FlagCarry", flags(2)).text, "no carry")
        compare(control("FlagOverflow", flags(2)).text, "overflow")
        verify(!control("FlagShiftedOut", flags(2)).visible)
        compare(flags(2).Accessible.name, "Flags: no carry, overflow")
        // The next entry, in any box, takes them away.
        keyClick(Qt.Key_F4)
        type("2")
        compare(text(3), "12")
        verify(!flags(2).visible)
    }

    function test_flags_of_a_shift_by_mouse_and_touch() {
        setWidth(8)
        keyClick(Qt.Key_F4)
        type("1")
        keyClick(Qt.Key_F3)
        keyClick(Qt.Key_F9)
        type("81")
        click(keypadButton("Shl"))
        compare(number(2).RawValue(), 2)
        verify(flags(2).visible)
        compare(control("FlagCarry", flags(2)).text, "carry")
        compare(control("FlagOverflow", flags(2)).text, "overflow")
        compare(control("FlagShiftedOut", flags(2)).text, "out 1")
        compare(flags(2).Accessible.name, "Flags: carry, overflow, bit shifted out 1")
        // A rotation right of 2 by 1 by touch: the bit that went round is 0.
        tap(keypadButton("Ror"))()
        compare(number(2).RawValue(), 1)
        compare(control("FlagCarry", flags(2)).text, "no carry")
        compare(control("FlagShiftedOut", flags(2)).text, "out 0")
        // A radix change only redraws: the flags stay. A count out of range leaves none.
        keyClick(Qt.Key_F12)
        verify(flags(2).visible)
        keyClick(Qt.Key_F4)
        type("9")
        keyClick(Qt.Key_F3)
        click(keypadButton("Shl"))
        compare(text(2), "undefined")
        verify(!flags(2).visible)
    }
}
