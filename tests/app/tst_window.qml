// The window: its minimum size, the pivot's pages in order, and a layout in which nothing of
// the first two pages is cut off at the smallest size.
import QtQuick
import QtQuick.Controls
import QtTest
import Radix

AppTestCase {
    name: "Window"
    startWidth: 296
    startHeight: 520

    function test_minimum_size() {
        compare(window.minimumWidth, 296)
        compare(window.minimumHeight, 520)
        verify(window.width >= 296 && window.height >= 520)
    }

    function test_pages_in_order() {
        compare(window.pivot.count, 5)
        const tabs = control("PivotTabs")
        compare(tabs.count, 5)
        for (let i = 0; i < 5; ++i) {
            click(control("PivotTab" + i))
            compare(window.pivot.currentIndex, i)
            // The number type buttons are in the header of every page.
            verify(control("ButtonNumberSigned").visible)
            verify(control("ButtonNumberSize").visible)
            verify(insideWindow(control("ButtonNumberSize")))
        }
        showPage(0)
    }

    // A finger drawn across the page, in small steps as a real one moves.
    function swipe(dx) {
        const view = window.pivot
        const x0 = view.width / 2 - dx / 2
        // Over the keypad: a drag that starts on a number box carries the number instead.
        const y = view.height - 20
        mousePress(view, x0, y)
        for (let i = 1; i <= 10; ++i) mouseMove(view, x0 + dx * i / 10, y, 10)
        mouseRelease(view, x0 + dx, y, Qt.LeftButton, Qt.NoModifier, 10)
    }

    function test_pages_are_swiped() {
        const view = window.pivot
        swipe(-view.width * 0.7)
        tryCompare(view, "currentIndex", 1)
        swipe(view.width * 0.7)
        tryCompare(view, "currentIndex", 0)
    }

    function test_pages_by_keyboard() {
        keyClick(Qt.Key_PageDown, Qt.ControlModifier)
        tryCompare(window.pivot, "currentIndex", 1)
        keyClick(Qt.Key_Tab, Qt.ControlModifier)
        tryCompare(window.pivot, "currentIndex", 2)
        keyClick(Qt.Key_PageUp, Qt.ControlModifier)
        tryCompare(window.pivot, "currentIndex", 1)
        keyClick(Qt.Key_Backtab, Qt.ControlModifier | Qt.ShiftModifier)
        tryCompare(window.pivot, "currentIndex", 0)
        keyClick(Qt.Key_PageUp, Qt.ControlModifier)
        compare(window.pivot.currentIndex, 0, "the first page stays the first")
    }

    function isButton(item) {
        return item.toggled !== undefined && item.clicked !== undefined && item.text !== undefined
    }

    // Every visible button of `page` lies inside the window, and its text is not cut.
    function checkButtons(item, path) {
        let checked = 0
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (!child.visible) continue
            if (isButton(child) && child.width > 0) {
                verify(insideWindow(child), path + "/" + (child.objectName || child.text) + " is inside the window")
                verify(child.width >= 24 && child.height >= 28, (child.objectName || child.text) + " is large enough to hit")
                // (The light buttons' label is not their content item.)
                const label = child.label !== undefined ? child.label : child.contentItem
                if (label && label.implicitWidth !== undefined && child.text.length > 0)
                    verify(label.implicitWidth <= child.availableWidth + 1,
                           "the text of " + (child.objectName || child.text) + " fits")
                ++checked
            }
            checked += checkButtons(child, path + "/" + (child.objectName || i))
        }
        return checked
    }

    function test_nothing_cut_off_at_the_smallest_size_data() {
        return [
            { tag: "numbers", page: 0, buttons: 29 + 4 + 6 },
            { tag: "bits", page: 1, buttons: 64 },
        ]
    }

    function test_nothing_cut_off_at_the_smallest_size(data) {
        window.width = 296
        window.height = 520
        showPage(data.page)
        const page = window.pivot.itemAt(data.page).item
        settle(page)
        // The page needs no scrolling at this size: every box and pad is in view at once.
        const scroller = control("PageScroller", page)
        settle(scroller.contentChildren[0])
        verify(scroller.contentHeight <= scroller.height + 0.5,
               "content " + scroller.contentHeight + " fits in " + scroller.height)
        const count = checkButtons(page, "page" + data.page)
        verify(count >= data.buttons, count + " buttons checked")
    }

    // Whether `item` lies entirely inside the visible part of the scrolled `view`.
    function insideView(item, view) {
        const p = item.mapToItem(view, 0, 0)
        return p.y >= -0.5 && p.y + item.height <= view.height + 0.5
    }

    // Four 64-bit numbers in binary wrap over several lines each and no longer fit: the boxes
    // scroll, the keypad keeps its room, and the selected box is scrolled into view.
    function test_long_numbers_at_the_smallest_size() {
        window.width = 296
        window.height = 520
        showPage(0)
        for (let i = 0; i < 4; ++i) {
            MainPage.ListBoxMain_SelectionChanged(i)
            keyClick(Qt.Key_F12)
            type("'")
        }
        const page = window.pivot.itemAt(0).item
        const scroller = control("PageScroller", page)
        const keypad = control("Keypad", page)
        for (const key of [Qt.Key_F1, Qt.Key_F4, Qt.Key_F2, Qt.Key_F3]) {
            keyClick(key)
            const box = boxControl(key - Qt.Key_F1)
            settle(box)
            tryVerify(() => insideView(box, scroller), 1000, "box " + (key - Qt.Key_F1 + 1) + " scrolled into view")
            verify(scroller.contentHeight > scroller.height, "the boxes scroll")
            verify(insideWindow(keypad), "the keypad stays in the window")
            verify(scroller.y + scroller.height <= keypad.y + 0.5, "the boxes do not cover the keypad")
            verify(checkButtons(keypad, "keypad") >= 29)
            verify(checkButtons(box, "box") >= 10)
        }
        // The digits still reach the box in view.
        keyClick(Qt.Key_Escape)
        type("101")
        compare(number(2).RawValue(), 5)
    }

    // A 64-bit number in binary fills several lines over the bit pads: the pads scroll under it,
    // and the number stays in view while its lowest bit is toggled.
    function test_bit_pads_scroll_under_a_long_number() {
        window.width = 296
        window.height = 520
        keyClick(Qt.Key_F12)
        type("'")
        showPage(1)
        const page = window.pivot.itemAt(1).item
        const shown = control("ShownNumber", page)
        const scroller = control("PageScroller", page)
        settle(scroller.contentChildren[0])
        verify(shown.lineCount > 1, "the number wraps")
        verify(scroller.contentHeight > scroller.height, "the pads scroll")
        const flick = scroller.contentItem
        flick.contentY = flick.contentHeight - flick.height
        const bit0 = control("ButtonV0", control("BitPadC_1", page))
        tryVerify(() => insideView(bit0, scroller), 1000, "bit 0 scrolled into view")
        click(bit0)
        compare(bit0.text, "1")
        verify(text(2).startsWith("1000 ") && text(2).endsWith(" 0001"), text(2))
        verify(insideWindow(shown), "the number is still in view")
        verify(shown.mapToItem(null, 0, 0).y + shown.height <= scroller.mapToItem(null, 0, 0).y + 0.5,
               "the pads do not cover the number")
        compare(shown.text, text(2))
    }

    function test_larger_windows_keep_everything_inside() {
        for (const size of [[440, 760], [1200, 800], [296, 900], [900, 520]]) {
            window.width = size[0]
            window.height = size[1]
            for (const p of [0, 1]) {
                showPage(p)
                settle(window.pivot.itemAt(p).item)
                verify(checkButtons(window.pivot.itemAt(p).item, size + " page" + p) > 0)
            }
        }
        window.width = 296
        window.height = 520
    }

    // The relative luminance of a colour (sRGB, as contrast ratios are computed).
    function luminance(c) {
        const lin = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
    }

    // The highest contrast ratio between the pixel at `background` (a point of `item`) and any
    // pixel of `item`'s area `part`, as drawn in `image`.
    function contrastIn(image, item, background, part) {
        const origin = item.mapToItem(window.contentItem, 0, 0)
        const bg = luminance(image.pixel(Math.round(origin.x + background.x), Math.round(origin.y + background.y)))
        const p = part.mapToItem(window.contentItem, 0, 0)
        let best = 1
        for (let y = Math.ceil(p.y); y < p.y + part.height - 1; ++y) {
            for (let x = Math.ceil(p.x); x < p.x + part.width - 1; ++x) {
                const l = luminance(image.pixel(x, y))
                best = Math.max(best, (Math.max(l, bg) + 0.05) / (Math.min(l, bg) + 0.05))
            }
        }
        return { background: bg, ratio: best }
    }

    // The page draws from the window's palette: in light and in dark colours, the number boxes,
    // their numbers and the keys keep a readable contrast.
    function test_light_and_dark_palettes() {
        showPage(0)
        type("8")
        const p = window.palette
        const roles = ["window", "windowText", "base", "text", "button", "buttonText", "highlight", "highlightedText"]
        const light = roles.map(r => p[r])
        const dark = ["#2b2b2b", "#e8e8e8", "#1e1e1e", "#e8e8e8", "#3a3a3a", "#e8e8e8", "#3d7edb", "#ffffff"]
        try {
            for (const isDark of [false, true]) {
                if (isDark) roles.forEach((r, i) => p[r] = dark[i])
                compare(Theme.dark, isDark)
                waitForRendering(window.contentItem)
                const image = grabImage(window.contentItem)
                const idle = boxControl(0)
                const selected = boxControl(2)
                const key = keypadButton("7")
                const checks = [
                    ["idle box", contrastIn(image, idle, Qt.point(idle.width / 2, 3), control("NumberBlock", idle))],
                    ["selected box", contrastIn(image, selected, Qt.point(selected.width / 2, 3), control("NumberBlock", selected))],
                    ["key", contrastIn(image, key, Qt.point(4, key.height / 2), key.label)],
                ]
                for (const [what, c] of checks) {
                    verify(isDark ? c.background < 0.1 : c.background > 0.5,
                           what + " background " + c.background + (isDark ? " is dark" : " is light"))
                    verify(c.ratio >= 4.5, what + " contrast " + c.ratio.toFixed(2) + (isDark ? " (dark)" : " (light)"))
                }
            }
        } finally {
            roles.forEach((r, i) => p[r] = light[i])
        }
    }

    function test_accessible_names_and_tooltips() {
        compare(keypadButton("Shl").Accessible.name, "Shift left")
        // An operator's tooltip names both boxes it uses.
        compare(keypadButton("Add").toolTipText(), "Add: nb3 = nb3 + nb4 (key +)")
        compare(keypadButton("Shl").toolTipText(), "Shift left: nb3 = nb3 shl nb4")
        compare(control("TBHex", boxControl(2)).Accessible.name, "Hexadecimal")
        compare(control("TBHex", boxControl(2)).toolTipText(), "Hexadecimal (F9)")
        compare(keypadButton("7").Accessible.name, "Digit 7")
        compare(control("ButtonBksp", boxControl(2)).toolTipText(), "Delete the last digit (Backspace)")
        compare(control("PivotTab3").toolTipText(), "Expression")
    }

    function test_tooltip_shows_on_hover_after_its_delay_data() {
        return [
            { tag: "digit key", find: () => keypadButton("7"), text: "Digit 7 (key 7)" },
            { tag: "operator key", find: () => keypadButton("Shl"), text: "Shift left: nb3 = nb3 shl nb4" },
            { tag: "byte swap key", find: () => keypadButton("Swap"), text: "Reverse the byte order (key Ctrl+Shift+B)" },
            { tag: "radix toggle", find: () => control("TBOct", boxControl(2)), text: "Octal (F11)" },
            { tag: "box button", find: () => control("ButtonMax", boxControl(2)), text: "Maximum (;)" },
            { tag: "page tab", find: () => control("PivotTab1"), text: "Bit pads" },
            { tag: "type button", find: () => control("ButtonNumberSize"), text: "Width in bits (F6)" },
            { tag: "help button", find: () => control("ButtonHelp"), text: "Keys (Ctrl+/), settings and about" },
        ]
    }

    // The window's one shared tooltip shows over the control under the pointer once the pointer has
    // rested there for the delay, with the control's text, and goes when the pointer leaves. (The
    // controls follow the platform's hover effects, which the offscreen platform turns off.)
    function test_tooltip_shows_on_hover_after_its_delay(data) {
        const item = data.find()
        item.hoverEnabled = true
        settle(item)
        const tip = item.ToolTip.toolTip
        mouseMove(window.pivot, 2, 2)
        tryVerify(() => !tip.visible)
        mouseMove(item, item.width / 2, item.height / 2)
        tryVerify(() => item.hovered)
        wait(250)
        verify(!tip.visible, "not shown before its delay")
        tryVerify(() => tip.visible, 3000, "shown after its delay")
        compare(tip.parent, item)
        compare(tip.delay, 600)
        compare(tip.text, data.text)
        mouseMove(window.pivot, 2, 2)
        tryVerify(() => !tip.visible, 3000, "gone when the pointer leaves")
        item.hoverEnabled = undefined
    }

    // A pointer that leaves before the delay is up shows no tooltip.
    function test_tooltip_not_shown_after_a_short_hover() {
        const key = keypadButton("9")
        key.hoverEnabled = true
        settle(key)
        const tip = key.ToolTip.toolTip
        mouseMove(key, key.width / 2, key.height / 2)
        tryVerify(() => key.hovered)
        mouseMove(window.pivot, 2, 2)
        tryVerify(() => !key.hovered)
        wait(900)
        verify(!tip.visible || tip.parent !== key)
        key.hoverEnabled = undefined
    }

    // A shown tooltip follows its text: an operator's boxes change with the selected box.
    function test_tooltip_text_follows_the_selected_box() {
        const key = keypadButton("Add")
        settle(key)
        const tip = key.ToolTip.toolTip
        mouseMove(key, key.width / 2, key.height / 2)
        tryVerify(() => tip.visible && tip.parent === key, 3000)
        compare(tip.text, "Add: nb3 = nb3 + nb4 (key +)")
        keyClick(Qt.Key_F1)
        compare(tip.text, "Add: nb1 = nb1 + nb2 (key +)")
        mouseMove(window.pivot, 2, 2)
        tryVerify(() => !tip.visible, 3000)
    }
}
