// The keyboard focus on every page at the smallest window: Tab and Shift+Tab go round the header
// and every enabled control of the shown page in one order that does not change, each control they
// reach is scrolled into view and draws the focus frame (light and dark palettes), a click draws no
// frame, and the frame on a number box is not its selection.
import QtQuick
import QtTest
import Radix

AppTestCase {
    name: "Focus"
    startWidth: 296
    startHeight: 520

    property var lightColours: null

    readonly property var colourNames: ["window", "windowText", "base", "alternateBase", "text", "button",
                                        "buttonText", "highlight", "highlightedText", "placeholderText",
                                        "mid", "dark", "light", "midlight", "shadow"]

    // A dark desktop, as a platform theme would hand its palette to the controls; or back to light.
    function usePalette(dark) {
        const p = window.palette
        if (!lightColours) {
            lightColours = {}
            for (const n of colourNames) lightColours[n] = Qt.rgba(p[n].r, p[n].g, p[n].b, p[n].a)
        }
        const darkColours = {
            window: "#2b2b2b", windowText: "#e8e8e8", base: "#1e1e1e", alternateBase: "#333333",
            text: "#e8e8e8", button: "#3a3a3a", buttonText: "#e8e8e8", highlight: "#3d7edb",
            highlightedText: "#ffffff", placeholderText: "#909090", mid: "#555555", dark: "#202020",
            light: "#505050", midlight: "#454545", shadow: "#101010"
        }
        for (const n of colourNames) p[n] = dark ? darkColours[n] : lightColours[n]
        compare(Theme.dark, dark)
    }

    // Whether all of `item` is on screen: inside every view that scrolls it, and in the window.
    function inView(item) {
        for (let p = item.parent; p; p = p.parent) {
            if (p.clip) {
                const r = item.mapToItem(p, 0, 0, item.width, item.height)
                if (r.y < -0.5 || r.y + Math.min(r.height, p.height) > p.height + 0.5 || r.x < -0.5
                        || r.x + Math.min(r.width, p.width) > p.width + 0.5)
                    return false
            }
        }
        return insideWindow(item)
    }

    function test_tab_goes_round_every_control_in_one_order_data() {
        const rows = []
        for (let page = 0; page < 5; ++page) {
            rows.push({ tag: "page " + page + " forward", page: page, forward: true, wide: false })
            rows.push({ tag: "page " + page + " backward", page: page, forward: false, wide: false })
            // The wide layout: the keypad beside the boxes, the header in one row.
            rows.push({ tag: "page " + page + " wide", page: page, forward: true, wide: true })
        }
        return rows
    }

    function test_tab_goes_round_every_control_in_one_order(data) {
        preparePages()
        window.width = data.wide ? 1000 : startWidth
        window.height = data.wide ? 700 : startHeight
        showPage(data.page)
        settle(window.pivot.itemAt(data.page).item)
        const round = tabRound(data.forward)
        // Two more rounds, control by control, the same.
        for (let i = 1; i <= 2 * round.length; ++i) {
            pressTab(data.forward)
            const expected = round[i % round.length]
            verify(window.activeFocusItem === expected, "press " + (round.length + i) + ": "
                   + describe(window.activeFocusItem) + " instead of " + describe(expected))
            verify(inView(expected), describe(expected) + " is scrolled into view")
        }
        // Every control of the header and of the shown page, each once.
        const expected = focusables(window.header, []).concat(focusables(window.pivot.itemAt(data.page), []))
        const missing = expected.filter(item => round.indexOf(item) < 0)
        const extra = round.filter(item => expected.indexOf(item) < 0)
        compare(missing.map(describe), [], "controls Tab does not reach")
        compare(extra.map(describe), [], "stops that are not controls of the shown page")
        compare(round.length, expected.length)
        verify(expected.length > 7, "the page has controls of its own")
        window.width = startWidth
        window.height = startHeight
    }

    function test_shift_tab_goes_round_the_other_way_data() {
        return [0, 1, 2, 3, 4].map(page => ({ tag: "page " + page, page: page }))
    }

    function test_shift_tab_goes_round_the_other_way(data) {
        preparePages()
        showPage(data.page)
        const forward = tabRound(true)
        const backward = tabRound(false)
        compare(backward.length, forward.length)
        const start = forward.indexOf(backward[0])
        verify(start >= 0)
        for (let i = 0; i < backward.length; ++i) {
            const expected = forward[(start - i + forward.length) % forward.length]
            verify(backward[i] === expected, "back " + i + ": " + describe(backward[i]) + " instead of " + describe(expected))
        }
    }

    // The visible focus frames of the window.
    function visibleFrames(item, out) {
        if (!item.visible) return out
        if (item.objectName === "FocusFrame") out.push(item)
        for (let i = 0; i < item.children.length; ++i) visibleFrames(item.children[i], out)
        return out
    }

    function close(a, b) {
        return Math.abs(a.r - b.r) < 0.08 && Math.abs(a.g - b.g) < 0.08 && Math.abs(a.b - b.b) < 0.08
    }

    // The colour at (x, y) of `item` as drawn in the window.
    function pixelOf(image, item, x, y) {
        const p = item.mapToItem(root(), x, y)
        return image.pixel(Math.round(p.x), Math.round(p.y))
    }

    // The one frame drawn, around or just inside `item`, its ring and lining on screen.
    function verifyFrameOn(item, image) {
        const frames = visibleFrames(root(), [])
        compare(frames.length, 1, "one frame for " + describe(item))
        const frame = frames[0]
        const f = frame.mapToItem(root(), 0, 0, frame.width, frame.height)
        const r = item.mapToItem(root(), 0, 0, item.width, item.height)
        verify(f.x <= r.x + r.width / 2 && f.x + f.width >= r.x + r.width / 2
               && f.y <= r.y + r.height / 2 && f.y + f.height >= r.y + r.height / 2, "the frame is on " + describe(item))
        verify(r.x >= f.x - 4 && r.y >= f.y - 4 && r.x + r.width <= f.x + f.width + 4, "the frame holds " + describe(item))
        // The middle of its left and top sides: the ring, then the lining (each a pixel or two
        // wide, so one of two pixels is the colour itself).
        const at = (x, y) => pixelOf(image, frame, x, y)
        const either = (a, b, colour) => close(a, colour) || close(b, colour)
        const middle = frame.height / 2
        const centre = frame.width / 2
        verify(either(at(0, middle), at(1, middle), Theme.focus), describe(item) + " ring, left: " + at(0, middle))
        verify(either(at(0, middle + 0), at(1, 0), Theme.focus) || either(at(centre, 0), at(centre, 1), Theme.focus),
               describe(item) + " ring, top: " + at(centre, 0))
        verify(either(at(2, middle), at(3, middle), Theme.focusLining), describe(item) + " lining, left: " + at(2, middle))
        verify(either(at(centre, 2), at(centre, 3), Theme.focusLining), describe(item) + " lining, top: " + at(centre, 2))
    }

    function test_every_control_reached_by_tab_draws_the_frame_data() {
        const rows = []
        for (const dark of [false, true])
            for (let page = 0; page < 5; ++page)
                rows.push({ tag: (dark ? "dark" : "light") + " page " + page, page: page, dark: dark })
        return rows
    }

    function test_every_control_reached_by_tab_draws_the_frame(data) {
        preparePages()
        usePalette(data.dark)
        showPage(data.page)
        // A few set bits, filled in the accent colour.
        number(2).SetMaxOrMin(false)
        window.keyRoot.forceActiveFocus()
        waitForRendering(window.contentItem)
        compare(visibleFrames(root(), []).length, 0, "no frame before the keyboard moves the focus")
        const round = tabRound(true)
        for (const item of round) {
            item.forceActiveFocus(Qt.TabFocusReason)
            verifyFrameOn(item, grabImage(root()))
        }
        usePalette(false)
    }

    function test_a_click_draws_no_frame_data() {
        return [
            { tag: "result value", page: 3, name: "ResultINT" },
            { tag: "expression", page: 3, name: "TextBoxExpression" },
            { tag: "type", page: 3, name: "ComboBoxExpSize" },
            { tag: "number text", page: 0, name: "NumberBlock" },
            { tag: "code page", page: 2, name: "SeledEncoding" },
            { tag: "variable name", page: 4, name: "TextboxVarName" },
        ]
    }

    function test_a_click_draws_no_frame(data) {
        preparePages()
        showPage(data.page)
        const item = control(data.name, window.pivot.itemAt(data.page).item)
        click(item)
        tryVerify(() => item.activeFocus || (item.popup !== undefined && item.popup.opened))
        compare(visibleFrames(root(), []).length, 0)
        if (item.popup !== undefined) {
            item.popup.close()
            tryVerify(() => !item.popup.visible)
        }
        // Then Tab, from that control, draws one.
        item.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        compare(visibleFrames(root(), []).length, 1)
    }

    // The selected box keeps its selection border with the focus ring inside it; a box that is
    // only focused has the ring and no selection.
    function test_the_frame_on_a_box_is_not_its_selection() {
        const selected = boxControl(2)
        const other = boxControl(1)
        const edge = (image, box) => pixelOf(image, box, 1, box.height / 2)
        const inner = (image, box) => pixelOf(image, box, 4, box.height / 2)
        let image = grabImage(root())
        verify(close(edge(image, selected), Theme.selectionBorder))
        const selectionInside = inner(image, selected)
        verify(!close(selectionInside, Theme.focus))

        selected.forceActiveFocus(Qt.TabFocusReason)
        image = grabImage(root())
        verify(close(edge(image, selected), Theme.selectionBorder), "the selection border stays")
        verify(close(inner(image, selected), Theme.focus), "the ring inside it: " + inner(image, selected))

        other.forceActiveFocus(Qt.TabFocusReason)
        image = grabImage(root())
        verify(!close(edge(image, other), Theme.selectionBorder), "a focused box is not drawn selected")
        verify(close(inner(image, other), Theme.focus), "it has the ring: " + inner(image, other))
        verify(!close(edge(image, selected), Theme.focus) && !close(inner(image, selected), Theme.focus),
               "the selected box without the focus has no ring")
        // The ring leaves the number's text clear, also on a box drawn compact at this height.
        verify(other.compact || !other.compactWhenIdle, "box 2 is drawn compact when idle")
        const frame = visibleFrames(other, [])[0]
        const ring = frame.mapToItem(root(), 0, 0, frame.width, frame.height)
        const block = control("NumberBlock", other)
        const t = block.mapToItem(root(), 0, 0, block.width, block.height)
        verify(t.x >= ring.x + 3 && t.y >= ring.y + 3 && t.x + t.width <= ring.x + ring.width - 3
               && t.y + t.height <= ring.y + ring.height - 3, "the text inside the ring: " + JSON.stringify([t, ring]))
    }

    function test_hover_draws_no_frame() {
        const key = keypadButton("5")
        // (The offscreen platform asks for no hover effects.)
        key.hoverEnabled = true
        mouseMove(key)
        tryVerify(() => key.hovered)
        const image = grabImage(root())
        compare(visibleFrames(root(), []).length, 0)
        verify(!close(pixelOf(image, key, 0.5, key.height / 2), Theme.focus))
        mouseMove(window.header, 1, 1)
    }
}
