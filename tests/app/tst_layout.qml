// Every page at a phone-sized, a medium and two wide windows: no number, label or button is cut
// off by the window or by a parent that clips it, none lies over another, a scrolled view can
// reach all of its content, and a scroll bar never lies over what it scrolls.
import QtQuick
import QtQuick.Controls
import QtTest
import Radix

AppTestCase {
    name: "Layout"

    readonly property var sizes: [[296, 520], [440, 760], [1024, 768], [1920, 1080]]

    // A sample state with long texts: a 64-bit binary number, a long hexadecimal one, variables,
    // an expression with a result in every form.
    function fill() {
        preparePages()
        MainPage.ListBoxMain_SelectionChanged(0)
        keyClick(Qt.Key_F12)
        type(";")
        MainPage.ListBoxMain_SelectionChanged(1)
        keyClick(Qt.Key_F9)
        type("'")
        MainPage.ListBoxMain_SelectionChanged(3)
        type("1234567890")
        // The selected box in binary too: the bits page shows all 64 digits over the pads.
        MainPage.ListBoxMain_SelectionChanged(2)
        keyClick(Qt.Key_F12)
        type("'")
        control("TextBoxExpression", window.pivot.itemAt(3).item).text = "-1"
        control("TextBoxText", window.pivot.itemAt(2).item).text = "Hello"
    }

    function isText(item) { return item.textFormat !== undefined && item.contentWidth !== undefined }
    function isEdit(item) { return item.cursorPosition !== undefined }
    function isButton(item) { return item.clicked !== undefined && item.pressed !== undefined && item.text !== undefined }
    function isFlickable(item) { return item.flickableDirection !== undefined && item.contentItem !== undefined }
    function isScrollBar(item) { return item.orientation !== undefined && item.size !== undefined && item.position !== undefined }

    function describe(item) {
        let s = item.objectName || (item.text !== undefined ? "\"" + String(item.text).slice(0, 20) + "\"" : String(item))
        for (let p = item.parent, n = 0; p && n < 3; p = p.parent)
            if (p.objectName) { s += " in " + p.objectName; ++n }
        return s
    }

    function rectOf(item) {
        const r = item.mapToItem(null, 0, 0, item.width, item.height)
        return { x: r.x, y: r.y, w: r.width, h: r.height }
    }

    // (Neighbouring tabs share their one-pixel border.)
    function overlaps(a, b) {
        const e = 1.01
        if (a.w <= e || a.h <= e || b.w <= e || b.h <= e) return false
        return a.x + a.w > b.x + e && b.x + b.w > a.x + e && a.y + a.h > b.y + e && b.y + b.h > a.y + e
    }

    function intersect(a, b) {
        const x = Math.max(a.x, b.x), y = Math.max(a.y, b.y)
        return { x: x, y: y, w: Math.max(0, Math.min(a.x + a.w, b.x + b.w) - x), h: Math.max(0, Math.min(a.y + a.h, b.y + b.h) - y) }
    }

    function inside(a, b) {
        const e = 0.5
        return a.x >= b.x - e && a.y >= b.y - e && a.x + a.w <= b.x + b.w + e && a.y + a.h <= b.y + b.h + e
    }

    function isAncestor(a, b) {
        for (let p = b.parent; p; p = p.parent) if (p === a) return true
        return false
    }

    // The visible texts, edits and buttons under `item` (not the texts inside a button, which is
    // checked whole), each with the flickable that scrolls it, if any; and the scroll bars.
    function collect(item, flick, out) {
        if (!item.visible || item.opacity === 0) return out
        if (isScrollBar(item)) {
            out.bars.push(item)
            return out
        }
        const leaf = isButton(item) || isText(item) || isEdit(item)
        if (leaf && item.width > 0 && item.height > 0) out.items.push({ item: item, flick: flick })
        if (isButton(item)) return out
        const inner = isFlickable(item) ? item : flick
        for (let i = 0; i < item.children.length; ++i) collect(item.children[i], inner, out)
        return out
    }

    // `item` is not cut off: inside the window and every clipping parent up to `top`, or, within
    // a scrolled view, inside the content that view can reach.
    function checkNotClipped(entry, top, where) {
        const item = entry.item
        const r = rectOf(item)
        for (let p = item.parent; p && p !== top; p = p.parent) {
            if (isFlickable(p)) {
                const c = p.contentItem
                const reach = c.mapToItem(null, 0, 0, Math.max(p.contentWidth, p.width), Math.max(p.contentHeight, p.height))
                verify(inside(r, { x: reach.x, y: reach.y, w: reach.width, h: reach.height }),
                       where + ": " + describe(item) + " lies outside what " + describe(p) + " can scroll to")
                return checkFlickableShown(p, top, where)
            }
            if (p.clip)
                verify(inside(r, rectOf(p)), where + ": " + describe(item) + " is cut off by " + describe(p)
                       + " " + JSON.stringify(r) + " in " + JSON.stringify(rectOf(p)))
        }
        verify(inside(r, { x: 0, y: 0, w: window.width, h: window.height }),
               where + ": " + describe(item) + " is outside the window " + JSON.stringify(r))
    }

    function checkFlickableShown(flick, top, where) {
        checkNotClipped({ item: flick }, top, where)
    }

    // The text of a text or a button fits the room it has.
    function checkContentFits(item, where) {
        if (isButton(item)) {
            if (item.contentItem && item.contentItem.implicitWidth !== undefined && String(item.text).length > 0)
                verify(item.contentItem.implicitWidth <= item.availableWidth + 1,
                       where + ": the text of " + describe(item) + " is wider than the button")
        } else if (isText(item) && !isEdit(item)) {
            verify(!item.truncated, where + ": " + describe(item) + " is elided")
            verify(item.contentWidth <= item.width + 1 && item.contentHeight <= item.height + 1,
                   where + ": " + describe(item) + " needs " + item.contentWidth + "x" + item.contentHeight
                   + " in " + item.width + "x" + item.height)
        } else if (isEdit(item) && item.wrapMode !== undefined && item.wrapMode !== TextEdit.NoWrap && item.lineCount !== undefined
                   && item.textDocument !== undefined) {
            verify(item.contentHeight <= item.height + 1,
                   where + ": " + describe(item) + " needs " + item.contentHeight + " of " + item.height)
        }
    }

    function checkPage(index, where) {
        showPage(index)
        const page = window.pivot.itemAt(index).item
        settle(page)
        wait(50)
        const found = collect(header(), null, { items: [], bars: [] })
        collect(page, null, found)
        verify(found.items.length > 5, where + ": " + found.items.length + " items found")
        for (const e of found.items) {
            checkNotClipped(e, window.contentItem.parent, where)
            checkContentFits(e.item, where)
        }
        // What is drawn of each: the part inside the view that scrolls it.
        const items = found.items
        for (const e of items) e.shown = e.flick === null ? rectOf(e.item) : intersect(rectOf(e.item), rectOf(e.flick))
        for (let i = 0; i < items.length; ++i) {
            const a = items[i].item
            const ra = items[i].shown
            for (let j = i + 1; j < items.length; ++j) {
                const b = items[j].item
                if (isAncestor(a, b) || isAncestor(b, a)) continue
                verify(!overlaps(ra, items[j].shown), where + ": " + describe(a) + " " + JSON.stringify(ra)
                       + " overlaps " + describe(b) + " " + JSON.stringify(items[j].shown))
            }
        }
        // A scroll bar that is needed stands beside what it scrolls, not over it.
        for (const bar of found.bars) {
            if (bar.size >= 1 || bar.width <= 0 || bar.height <= 0) continue
            const rb = rectOf(bar)
            for (const e of items)
                if (isAncestor(bar.parent, e.item))
                    verify(!overlaps(rb, e.shown), where + ": the scroll bar " + describe(bar.parent)
                           + " lies over " + describe(e.item))
        }
        return items.length
    }

    function header() { return window.header }

    function test_nothing_clipped_or_overlapped_data() {
        const rows = []
        for (const s of sizes)
            for (let page = 0; page < 5; ++page)
                rows.push({ tag: s[0] + "x" + s[1] + " page " + page, w: s[0], h: s[1], page: page })
        // The expression guide open on a narrow page too.
        for (const s of sizes.slice(0, 2))
            rows.push({ tag: s[0] + "x" + s[1] + " page 3 with the guide", w: s[0], h: s[1], page: 3, guide: true })
        return rows
    }

    function test_nothing_clipped_or_overlapped(data) {
        fill()
        window.width = data.w
        window.height = data.h
        tryCompare(window.contentItem, "width", data.w)
        const guideButton = control("ButtonExpressionHelp", window.pivot.itemAt(3).item)
        if (data.guide) guideButton.checked = true
        checkPage(data.page, data.tag)
        if (data.guide) guideButton.checked = false
    }

    // Four 64-bit binary numbers at the smallest size: the boxes scroll, and their scroll bar
    // stands beside the digits; the selected box is in view whichever it is.
    function test_scrolled_boxes_keep_their_digits_clear() {
        fill()
        window.width = 296
        window.height = 520
        showPage(0)
        for (let i = 0; i < 4; ++i) {
            MainPage.ListBoxMain_SelectionChanged(i)
            keyClick(Qt.Key_F12)
            type("'")
        }
        const scroller = control("PageScroller", window.pivot.itemAt(0).item)
        for (const key of [Qt.Key_F1, Qt.Key_F4]) {
            keyClick(key)
            settle(boxControl(key - Qt.Key_F1))
            verify(scroller.contentHeight > scroller.height, "the boxes scroll")
            checkPage(0, "296x520 box " + (key - Qt.Key_F1 + 1) + " selected")
        }
    }

    // A list of variables longer than the page: its scroll bar stands beside the rows' buttons.
    function test_scrolled_variables_keep_their_buttons_clear() {
        fill()
        for (let i = 0; i < 14; ++i) {
            VarViewer.VarNameChanged("v" + i)
            VarViewer.VarValueChanged(String(i))
            VarViewer.EditListDate()
        }
        for (const s of [[296, 520], [1024, 768]]) {
            window.width = s[0]
            window.height = s[1]
            tryCompare(window.contentItem, "width", s[0])
            showPage(4)
            const list = control("ListBoxVars", window.pivot.itemAt(4).item)
            verify(list.contentHeight > list.height, "the list scrolls")
            checkPage(4, s[0] + "x" + s[1] + " long list")
        }
        for (let i = 0; i < 14; ++i) VarViewer.ClearDate(VarViewer.Vars.At(VarViewer.Vars.count - 1))
    }

    // On a wide window the page uses its width: the boxes beside the keypad, all 64 bits without
    // scrolling, the copy buttons beside the results, the variables beside the editor.
    function test_wide_windows_use_the_width_data() {
        return [{ tag: "1024x768", w: 1024, h: 768 }, { tag: "1920x1080", w: 1920, h: 1080 }]
    }

    function test_wide_windows_use_the_width(data) {
        fill()
        window.width = data.w
        window.height = data.h
        tryCompare(window.contentItem, "width", data.w)
        showPage(0)
        const boxes = control("PageScroller", window.pivot.itemAt(0).item)
        const keypad = control("Keypad", window.pivot.itemAt(0).item)
        settle(keypad)
        verify(rectOf(keypad).x >= rectOf(boxes).x + boxes.width - 0.5, "the keypad is beside the boxes "
               + JSON.stringify(rectOf(keypad)) + " " + JSON.stringify(rectOf(boxes)))

        showPage(1)
        const bits = window.pivot.itemAt(1).item
        const scroller = control("PageScroller", bits)
        settle(scroller.contentChildren[0])
        verify(scroller.contentHeight <= scroller.height + 0.5, "all 64 bits are in view at once")
        const shown = control("ShownNumber", bits)
        verify(rectOf(shown).y + shown.height <= rectOf(control("BitPadA_0_0", bits)).y + 0.5, "the value is above the bits")

        showPage(3)
        const expr = window.pivot.itemAt(3).item
        for (const form of ["HEX", "BIN"]) {
            const value = control("Result" + form, expr)
            const copy = control("Copy" + form, expr)
            const gap = rectOf(copy).x - (rectOf(value).x + value.contentWidth)
            verify(gap < 420, form + ": the copy button is " + gap + " from the end of its value")
        }

        showPage(4)
        const vars = window.pivot.itemAt(4).item
        const list = control("ListBoxVars", vars)
        const editor = control("TextboxVarValue", vars)
        verify(rectOf(list).x >= rectOf(editor).x + editor.width - 0.5, "the list stands beside the editor")
    }
}
