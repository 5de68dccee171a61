// The bit pads of page 1: what they show, their enabled state through the width cycle, and bit
// clicks on the selected box.
import QtQuick
import QtQuick.Controls
import QtTest
import Radix
import RadixTest

AppTestCase {
    name: "Bits"

    readonly property var padNames: ["BitPadA_0_0", "BitPadA_0_1", "BitPadA_1_0", "BitPadA_1_1",
                                     "BitPadB_0", "BitPadB_1", "BitPadC_0", "BitPadC_1"]

    function bitsPage() {
        return window.pivot.itemAt(1).item
    }

    function pad(i) {
        return control(padNames[i], bitsPage())
    }

    function bitButton(padIndex, k) {
        return control("ButtonV" + k, pad(padIndex))
    }

    function test_pads_cover_bytes_7_to_0() {
        showPage(1)
        for (let i = 0; i < 8; ++i) {
            compare(pad(i).t0, 56 - 8 * i)
            compare(control("LabelT0", pad(i)).text, String(56 - 8 * i))
            compare(control("LabelT1", pad(i)).text, String(63 - 8 * i))
        }
        compare(bitButton(6, 3).Accessible.name, "Bit 11")
    }

    function test_pads_show_the_selected_number() {
        keyClick(Qt.Key_F9)
        type("8001")
        showPage(1)
        compare(control("ShownNumber", bitsPage()).text, "8001")
        compare(bitButton(7, 0).text, "1")
        compare(bitButton(7, 1).text, "0")
        compare(bitButton(6, 7).text, "1")
        compare(bitButton(6, 6).text, "0")
        // Another box: the pads follow the selection.
        keyClick(Qt.Key_F1)
        compare(bitButton(7, 0).text, "0")
        compare(bitButton(6, 7).text, "0")
        keyClick(Qt.Key_F3)
        compare(bitButton(6, 7).text, "1")
    }

    function test_bit_click_toggles_the_bit() {
        showPage(1)
        // Bit 11 is bit 3 of the pad of byte 1 (T0 = 8).
        click(bitButton(6, 3))
        compare(number(2).RawValue(), 2048)
        compare(bitButton(6, 3).text, "1")
        compare(control("ShownNumber", bitsPage()).text, "2,048")
        click(bitButton(6, 3))
        compare(number(2).RawValue(), 0)
        compare(bitButton(6, 3).text, "0")
        click(bitButton(0, 7))
        compare(text(2), "-9,223,372,036,854,775,808", "bit 63 is the sign at 64 bits")
    }

    function test_width_cycle_enables_pads() {
        showPage(1)
        const expected = {
            "64": [true, true, true, true, true, true, true, true],
            "32": [false, false, false, false, true, true, true, true],
            "16": [false, false, false, false, false, false, true, true],
            "8": [false, false, false, false, false, false, false, true],
        }
        for (let step = 0; step < 4; ++step) {
            click(control("ButtonNumberSize"))
            const e = expected[NumberTypeViewer.Size]
            for (let i = 0; i < 8; ++i)
                compare(pad(i).enabled, e[i], NumberTypeViewer.Size + " bits, pad " + padNames[i])
            verify(!bitButton(0, 0).enabled || NumberTypeViewer.Size === "64")
        }
        compare(NumberTypeViewer.Size, "64")
    }

    function test_narrowing_masks_and_clears_the_disabled_pads() {
        // All 64 bits set, then 32 bits: the upper pads are disabled and show zeros.
        type("'")
        keyClick(Qt.Key_F5) // unsigned
        type(";")
        showPage(1)
        compare(bitButton(0, 7).text, "1")
        click(control("ButtonNumberSize"))
        compare(NumberTypeViewer.Size, "32")
        compare(text(2), "4,294,967,295")
        for (let k = 0; k < 8; ++k) compare(bitButton(0, k).text, "0")
        compare(bitButton(4, 7).text, "1")
    }

    function test_eight_bit_edge() {
        for (let i = 0; i < 3; ++i) click(control("ButtonNumberSize"))
        compare(NumberTypeViewer.Size, "8")
        showPage(1)
        click(bitButton(7, 7))
        compare(text(2), "-128")
        click(bitButton(7, 7))
        compare(text(2), "0")
        click(bitButton(7, 0))
        compare(text(2), "1")
        verify(!bitButton(6, 0).enabled)
    }

    function test_bit_click_on_a_message_starts_from_zero() {
        type("5")
        MainPage.Button_Input_Div_Click()
        compare(text(2), "undefined")
        showPage(1)
        for (let k = 0; k < 8; ++k) compare(bitButton(7, k).text, "0")
        click(bitButton(7, 2))
        compare(text(2), "4")
    }

    function test_signed_button_changes_the_reading() {
        for (let i = 0; i < 3; ++i) click(control("ButtonNumberSize"))
        type("'") // -128 at 8 bits
        click(control("ButtonNumberSigned"))
        compare(control("ButtonNumberSigned").text, "UINT")
        compare(text(2), "128")
        verify(!number(2).NegEnabled)
    }
    // The relative luminance of a colour (sRGB, as contrast ratios are computed).
    function luminance(c) {
        const lin = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
    }

    // The contrast of a bit button's digit: between the middle of its left edge strip (its fill)
    // and the pixels of its text, as drawn in `image`.
    function digitContrast(image, button) {
        const o = button.mapToItem(window.contentItem, 0, 0)
        const bg = luminance(image.pixel(Math.round(o.x + 4), Math.round(o.y + button.height / 2)))
        const t = button.label.mapToItem(window.contentItem, 0, 0)
        let best = 1
        for (let y = Math.ceil(t.y); y < t.y + button.label.height - 1; ++y) {
            for (let x = Math.ceil(t.x); x < t.x + button.label.width - 1; ++x) {
                const l = luminance(image.pixel(x, y))
                best = Math.max(best, (Math.max(l, bg) + 0.05) / (Math.min(l, bg) + 0.05))
            }
        }
        return best
    }

    // At 8 bits the pads of bytes 1 to 7 are disabled: in light and in dark colours their bits are
    // drawn faded, unlike the live zero bits beside them, which stay readable; a screen reader
    // hears them as disabled and why.
    function test_disabled_bits_look_and_say_disabled() {
        for (let i = 0; i < 3; ++i) click(control("ButtonNumberSize"))
        compare(NumberTypeViewer.Size, "8")
        showPage(1)
        const live = bitButton(7, 0)
        const dead = bitButton(6, 0)
        verify(live.enabled && !dead.enabled)
        compare(live.text, "0")
        compare(dead.text, "0")
        // (Qt 6.4 does not pass an item's disabled state on to screen readers: the description says it.)
        compare(TestSupport.accessibleState(live).description, "clear")
        compare(TestSupport.accessibleState(dead).description, "outside the 8-bit width")
        compare(TestSupport.accessibleState(pad(6)).description, "outside the 8-bit width")
        compare(TestSupport.accessibleState(pad(7)).description, "")

        const p = window.palette
        const roles = ["window", "windowText", "base", "text", "button", "buttonText", "highlight", "highlightedText"]
        const light = roles.map(r => p[r])
        const dark = ["#2b2b2b", "#e8e8e8", "#1e1e1e", "#e8e8e8", "#3a3a3a", "#e8e8e8", "#3d7edb", "#ffffff"]
        try {
            for (const isDark of [false, true]) {
                if (isDark) roles.forEach((r, i) => p[r] = dark[i])
                waitForRendering(window.contentItem)
                const image = grabImage(window.contentItem)
                const liveContrast = digitContrast(image, live)
                const deadContrast = digitContrast(image, dead)
                const what = isDark ? " (dark)" : " (light)"
                verify(liveContrast >= 4.5, "live bit contrast " + liveContrast.toFixed(2) + what)
                verify(deadContrast < 3, "disabled bit contrast " + deadContrast.toFixed(2) + what)
                verify(liveContrast >= 2 * deadContrast, "disabled bits stand apart" + what)
            }
        } finally {
            roles.forEach((r, i) => p[r] = light[i])
        }
    }

    // On a short page with the float and field panels open, a box going from a message to a value
    // grows the panels past their room: the scroll bar's room settles once, whether the page is
    // shown or not. (Laid out again inside its own pass, the panels' column gave up, and a layout
    // of the page then read an item it had let go.)
    function test_panels_take_the_bar_without_a_layout_loop_data() {
        return [{ tag: "page shown", page: 1 }, { tag: "page hidden", page: 0 }]
    }

    function test_panels_take_the_bar_without_a_layout_loop(data) {
        failOnWarning(/Polish loop detected/)
        showPage(1)
        const page = bitsPage()
        const h0 = window.height
        const toggles = ["ButtonShowBytes", "ButtonShowFloat", "ButtonShowField"].map(n => control(n, page))
        try {
            window.height = 560
            toggles[0].checked = false
            toggles[1].checked = true
            toggles[2].checked = true
            while (NumberTypeViewer.Size !== "32") MainPage.ButtonNumberSize_Click()
            MainPage.ButtonNumberSigned_Click()
            showPage(data.page)
            type("5")
            MainPage.Button_Input_Div_Click()
            compare(text(2), "undefined")
            waitForItemPolished(page)
            type("'")
            compare(text(2), "0")
            waitForItemPolished(page)
            const panels = control("PanelScroller", page)
            tryVerify(() => panels.barRoom === (panels.contentHeight > panels.height + 0.5 ? panels.ScrollBar.vertical.width : 0),
                      2000, "the bar's room follows the panels' height")
        } finally {
            window.height = h0
            toggles[1].checked = false
        }
    }
}
