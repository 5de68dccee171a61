// The history panel of the expression page in the real window: entries from Enter, from leaving the
// page and from operations between boxes, each shown in its radix with its type; put back by click
// and by Enter, worked out again in the current type, copied in each form and format, dragged onto
// a box, deleted, cleared; the keyboard (Tab, arrows, the frame, the names a screen reader reads);
// the panel beside or below the results; and the settings view that keeps the history.
import QtQuick
import QtQuick.Controls
import QtTest
import Radix
import RadixTest

AppTestCase {
    name: "History"

    function page() { return window.pivot.itemAt(3).item }
    function expression() { return control("TextBoxExpression", page()) }
    function combo() { return control("ComboBoxExpSize", page()) }
    function panel() { return control("HistoryPanel", page()) }
    function list() { return control("HistoryList", page()) }
    // The list's Tab stop, which takes its keys.
    function entriesStop() { return control("HistoryEntries", page()) }
    function entries() { return HistoryViewer.Entries }
    function entryItem(row) {
        const l = list()
        l.positionViewAtIndex(row, ListView.Contain)
        settle(l)
        const item = l.itemAtIndex(row)
        verify(item !== null, "entry " + row + " is drawn")
        return item
    }
    function shown(row, part) { return findChild(entryItem(row), part).text }

    // The expression page with `text` in `typeIndex` (ExpSet), committed by Enter in the field.
    function enter(text, typeIndex) {
        showPage(3)
        combo().currentIndex = typeIndex
        expression().text = text
        expression().forceActiveFocus()
        keyClick(Qt.Key_Return)
        // The new entry is chosen once the list has taken it in.
        wait(0)
        tryCompare(list(), "currentIndex", 0)
    }

    function prepare() {
        if (window.pivot.itemAt(3).item) {
            combo().currentIndex = 0
            if (panel().copyMenu) panel().copyMenu.close()
        }
        HistoryViewer.Clear()
    }

    function test_enter_adds_the_expression_with_its_type_data() {
        return [
            { tag: "Int8", text: "-1", type: 1, result: "FF", label: "Int8" },
            { tag: "UInt16", text: "0x10 * 3", type: 6, result: "30", label: "UInt16" },
            { tag: "single", text: "'1.5 + 2", type: 3, result: "3.5", label: "Int32 · single" },
            { tag: "double", text: "\"pow(2, 0.5)", type: 4, result: "1.4142135623730951", label: "Int64 · double" },
            { tag: "a message", text: "1 / 0", type: 4, result: "undefined", label: "Int64" },
        ]
    }

    function test_enter_adds_the_expression_with_its_type(data) {
        enter(data.text, data.type)
        compare(entries().count, 1)
        compare(shown(0, "HistoryResult"), data.result)
        compare(shown(0, "HistoryType"), data.label)
        // A screen reader reads the text, the result and the type.
        const spoken = TestSupport.accessibleName(entryItem(0))
        verify(spoken.indexOf(data.text) >= 0 && spoken.indexOf(data.result) >= 0 && spoken.indexOf(data.label) >= 0,
               spoken)
        // Enter again on the same text and type adds nothing; another type does.
        keyClick(Qt.Key_Return)
        compare(entries().count, 1)
        combo().currentIndex = data.type === 4 ? 8 : 4
        expression().forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(entries().count, 2)
    }

    function test_a_text_that_is_no_expression_adds_nothing() {
        enter("1 +* (", 4)
        enter("   ", 4)
        compare(entries().count, 0)
    }

    function test_leaving_the_page_after_a_change_commits() {
        showPage(3)
        expression().text = "6 * 7"
        showPage(0)
        compare(entries().count, 1)
        showPage(3)
        compare(shown(0, "HistoryResult"), "2A")
        // Back and away again without a change: nothing more.
        showPage(4)
        compare(entries().count, 1)
        showPage(3)
        expression().text = "6 * 8"
        showPage(2)
        compare(entries().count, 2)
    }

    function test_box_operations_add_entries_in_the_box_radix_data() {
        return [
            { tag: "add, decimal", select: 2, radix: "Dec", op: "Add", a: 5, b: 3, text: "nb3 + nb4 → nb3", result: "8" },
            { tag: "xor, hex", select: 0, radix: "Hex", op: "Xor", a: 0xF0, b: 0xFF, text: "nb1 xor nb2 → nb1", result: "F" },
            { tag: "shl, binary", select: 1, radix: "Bin", op: "Shl", a: 1, b: 4, text: "nb2 shl nb3 → nb2", result: "10000" },
            // The last box works on box 3 with box 4 as its operand.
            { tag: "last box, octal", select: 3, radix: "Oct", op: "Sub", a: 9, b: 1, text: "nb3 − nb4 → nb3", result: "10" },
            { tag: "division by zero", select: 2, radix: "Dec", op: "Div", a: 5, b: 0, text: "nb3 ÷ nb4 → nb3", result: "undefined" },
        ]
    }

    function test_box_operations_add_entries_in_the_box_radix(data) {
        const target = data.select === 3 ? 2 : data.select
        const operand = data.select === 3 ? 3 : (data.select === 2 ? 3 : data.select + 1)
        MainPage.ListBoxMain_SelectionChanged(target)
        boxControl(target)[data.radix] = true
        number(target).TakeRawValue(data.a)
        number(operand).TakeRawValue(data.b)
        MainPage.ListBoxMain_SelectionChanged(data.select)
        click(keypadButton(data.op))
        compare(entries().count, 1)
        showPage(3)
        compare(findChild(entryItem(0), "HistoryResult").text, data.result)
        compare(findChild(entryItem(0), "HistoryType").text, "Int64")
        verify(TestSupport.accessibleName(entryItem(0)).indexOf(data.text) >= 0)
        boxControl(target).Dec = true
    }

    function test_put_back_an_expression_by_click_and_by_enter() {
        enter("0x10 + 1", 6)
        enter("2 + 2", 1)
        compare(entries().count, 2)
        expression().text = "99"
        combo().currentIndex = 4
        // A click on the older entry.
        click(entryItem(1))
        compare(expression().text, "0x10 + 1")
        compare(combo().currentIndex, 6)
        compare(control("ResultUINT", page()).text, "17")
        // Enter on the newer one, with the list focused by Tab.
        entriesStop().forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Up)
        compare(list().currentIndex, 0)
        keyClick(Qt.Key_Return)
        compare(expression().text, "2 + 2")
        compare(combo().currentIndex, 1)
        compare(control("ResultHEX", page()).text, "4")
        // What came back is committed already: leaving the page adds nothing.
        showPage(0)
        compare(entries().count, 2)
    }

    function test_put_back_a_box_operation_writes_the_selected_box() {
        number(2).TakeRawValue(40)
        number(3).TakeRawValue(2)
        click(keypadButton("Add"))
        MainPage.ListBoxMain_SelectionChanged(0)
        showPage(3)
        click(entryItem(0))
        compare(number(0).RawValue(), 42)
        // The entry's own box is not touched again.
        compare(number(2).RawValue(), 42)
    }

    function test_again_works_the_entry_out_in_the_current_type() {
        enter("-1", 1)
        combo().currentIndex = 2
        click(control("HistoryReevaluate", page()))
        compare(entries().count, 2)
        compare(shown(0, "HistoryResult"), "FFFF")
        compare(shown(0, "HistoryType"), "Int16")
        compare(shown(1, "HistoryResult"), "FF")

        // A box operation again in the boxes' current width.
        showPage(0)
        number(2).TakeRawValue(200)
        number(3).TakeRawValue(100)
        click(keypadButton("Add"))
        compare(text(2), "300")
        while (NumberTypeViewer.Size !== "8") MainPage.ButtonNumberSize_Click()
        showPage(3)
        list().currentIndex = 0
        click(control("HistoryReevaluate", page()))
        compare(shown(0, "HistoryResult"), "44")
        compare(shown(0, "HistoryType"), "Int8")
    }

    function test_copy_each_form_and_each_format() {
        enter("-2", 2) // Int16
        const expected = ["FFFE", "-2", "65534"]
        click(control("HistoryCopy", page()))
        const menu = panel().copyMenu
        tryVerify(() => menu.opened)
        const names = ["HEX", "INT", "UINT"]
        for (let i = 0; i < names.length; ++i) {
            if (!menu.opened) {
                click(control("HistoryCopy", page()))
                tryVerify(() => menu.opened)
            }
            TestSupport.setClipboardText("")
            const item = findChild(menu.contentItem, "HistoryCopy_" + names[i])
            verify(item !== null, names[i])
            click(item)
            compare(TestSupport.clipboardText(), expected[i], names[i])
        }
        // Every copy format: the same text the expression's own result copies at the same type.
        for (const f of CopyAsViewer.IntegerFormats) {
            const text = HistoryViewer.CopyAsText(0, f.name, false)
            compare(text, CopyAsViewer.ResultText(0, f.name), f.name)
            verify(text.length > 0, f.name)
        }
        for (const f of CopyAsViewer.FloatFormats)
            compare(HistoryViewer.CopyAsText(0, f.name, true), CopyAsViewer.ResultText(4, f.name), f.name)
        // One through the submenu, as a user picks it.
        click(control("HistoryCopy", page()))
        tryVerify(() => menu.opened)
        let subItem = null
        for (let i = 0; i < menu.count; ++i)
            if (menu.itemAt(i).subMenu && menu.itemAt(i).subMenu.objectName === "HistoryCopyAsMenu") subItem = menu.itemAt(i)
        verify(subItem !== null, "the Copy as submenu")
        click(subItem)
        tryVerify(() => subItem.subMenu.opened)
        const c = findChild(subItem.subMenu.contentItem, "HistoryCopyAs_c")
        verify(c !== null)
        TestSupport.setClipboardText("")
        click(c)
        compare(TestSupport.clipboardText(), CopyAsViewer.ResultText(0, "c"))
        tryVerify(() => !menu.visible)
        // The menu key on the list opens the same menu, at the chosen entry.
        entriesStop().forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Menu)
        tryVerify(() => menu.opened)
        compare(menu.row, 0)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !menu.visible)
    }

    function test_ctrl_c_on_the_list_copies_the_shown_result() {
        enter("0x7F", 1)
        entriesStop().forceActiveFocus(Qt.TabFocusReason)
        TestSupport.setClipboardText("")
        keyClick(Qt.Key_C, Qt.ControlModifier)
        compare(TestSupport.clipboardText(), "7F")
    }

    function test_drag_an_entry_onto_a_box() {
        enter("0x1234 + 1", 4)
        const item = entryItem(0)
        const target = boxControl(1)
        mousePress(item, 5, 5)
        let from = Qt.point(5, 5)
        for (let i = 1; i <= 12; ++i) {
            if (i === 6) {
                showPage(0)
                from = item.mapFromItem(null, lastScene.x, lastScene.y)
            }
            const to = item.mapFromItem(target, target.width / 2, target.height / 2)
            const x = from.x + (to.x - from.x) * i / 12
            const y = from.y + (to.y - from.y) * i / 12
            mouseMove(item, x, y)
            lastScene = item.mapToItem(null, x, y)
        }
        const end = item.mapFromItem(target, target.width / 2, target.height / 2)
        mouseRelease(item, end.x, end.y)
        compare(number(1).RawValue(), 0x1235)
        compare(entries().count, 1, "a drag puts nothing back")
    }
    property point lastScene

    function test_a_new_entry_is_the_chosen_one() {
        for (const t of ["1", "2", "3"]) enter(t, 4)
        list().currentIndex = 2
        enter("4", 4)
        compare(list().currentIndex, 0)
        compare(list().currentItem.model.Result, "4")
    }

    function test_delete_and_clear_all() {
        for (const t of ["1", "2", "3"]) enter(t, 4)
        compare(entries().count, 3)
        entriesStop().forceActiveFocus(Qt.TabFocusReason)
        list().currentIndex = 1
        keyClick(Qt.Key_Delete)
        compare(entries().count, 2)
        compare(shown(0, "HistoryResult"), "3")
        compare(shown(1, "HistoryResult"), "1")
        list().currentIndex = 0
        click(control("HistoryDelete", page()))
        compare(entries().count, 1)
        compare(shown(0, "HistoryResult"), "1")
        enter("4", 4)
        click(control("HistoryClear", page()))
        compare(entries().count, 0)
        verify(!list().visible, "an empty list is hidden, no Tab stop")
    }

    // The list is one Tab stop with the actions after it, each drawing the focus frame; the arrows
    // go through the entries.
    function test_tab_and_arrows() {
        for (const t of ["1", "2", "3"]) enter(t, 4)
        const names = ["HistoryEntries", "HistoryPutBack", "HistoryReevaluate", "HistoryCopy", "HistoryDelete", "HistoryClear"]
        const round = tabRound(true)
        let last = -1
        for (const n of names) {
            const c = control(n, page())
            const at = round.indexOf(c)
            verify(at > last, n + " comes after the one before it in the Tab order")
            last = at
            c.forceActiveFocus(Qt.TabFocusReason)
            waitForRendering(window.contentItem)
            const frames = []
            const walk = item => {
                if (!item.visible) return
                if (item.objectName === "FocusFrame") frames.push(item)
                for (let i = 0; i < item.children.length; ++i) walk(item.children[i])
            }
            walk(root())
            compare(frames.length, 1, n + " draws one frame")
            const f = frames[0].mapToItem(null, 0, 0, frames[0].width, frames[0].height)
            const r = c.mapToItem(null, 0, 0, c.width, c.height)
            verify(f.x <= r.x + r.width / 2 && f.x + f.width >= r.x + r.width / 2
                   && f.y <= r.y + r.height / 2 && f.y + f.height >= r.y + r.height / 2, n + " holds its frame")
        }
        entriesStop().forceActiveFocus(Qt.TabFocusReason)
        list().currentIndex = 0
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(list().currentIndex, 2)
        keyClick(Qt.Key_Up)
        compare(list().currentIndex, 1)
        compare(TestSupport.accessibleName(list().currentItem), list().currentItem.model.SpokenName)
        // The Tab stop reads the chosen entry, with its type.
        const spoken = TestSupport.accessibleName(entriesStop())
        verify(spoken.indexOf("entry 2 of 3") >= 0 && spoken.indexOf("2, result 2, Int64") >= 0, spoken)
    }

    function test_the_panel_sits_beside_the_results_when_wide_and_below_when_narrow_data() {
        return [{ tag: "narrow", width: 440, beside: false }, { tag: "wide", width: 1000, beside: true }]
    }

    function test_the_panel_sits_beside_the_results_when_wide_and_below_when_narrow(data) {
        window.width = data.width
        enter("1", 4)
        settle(panel())
        const results = control("ExpResultMain", page()).mapToItem(null, 0, 0, control("ExpResultMain", page()).width,
                                                                        control("ExpResultMain", page()).height)
        const p = panel().mapToItem(null, 0, 0, panel().width, panel().height)
        if (data.beside) {
            verify(p.x >= results.x + results.width - 1, "beside: " + JSON.stringify([results, p]))
            verify(Math.abs(p.y - results.y) < 2)
        } else {
            verify(p.y >= results.y + results.height - 1, "below: " + JSON.stringify([results, p]))
        }
        verify(p.x + p.width <= window.width + 0.5)
        window.width = startWidth
    }

    // The window made wide while another page is shown, then the expression page: the results, the
    // panel and the guide (shown on a wide page) are laid out in one go, without the page's layout
    // giving up ("Polish loop detected", which left it to the next change to lay the page out), and
    // the guide stands under the panel, clear of the results.
    function test_made_wide_behind_another_page() {
        failOnWarning(/Polish loop detected/)
        try {
            for (let round = 0; round < 2; ++round) {
                enter("1", 4)
                showPage(0)
                window.width = 1000
                showPage(3)
                const guide = control("ExpressionGuide", page())
                tryVerify(() => guide.visible, 1000, "the guide is shown on a wide page")
                settle(page())
                const results = control("ExpResultMain", page())
                const g = guide.mapToItem(null, 0, 0, guide.width, guide.height)
                const p = panel().mapToItem(null, 0, 0, panel().width, panel().height)
                const r = results.mapToItem(null, 0, 0, results.width, results.height)
                verify(g.y >= p.y + p.height - 1 && Math.abs(g.x - p.x) < 1, "under the panel: " + JSON.stringify([p, g]))
                verify(g.x >= r.x + r.width - 1, "beside the results: " + JSON.stringify([r, g]))
                // Narrow again on this page, which hides the guide, and with the history cleared.
                window.width = startWidth
                settle(page())
                HistoryViewer.Clear()
            }
        } finally {
            window.width = startWidth
        }
    }

    // Where at most 1,000 entries are kept, the oldest go first.
    function test_at_most_a_thousand_entries() {
        showPage(0)
        number(2).TakeRawValue(0)
        number(3).TakeRawValue(1)
        for (let i = 0; i < 1005; ++i) MainPage.Button_Input_Add_Click()
        compare(entries().count, 1000)
        showPage(3)
        compare(shown(0, "HistoryResult"), "1005")
        list().positionViewAtEnd()
        compare(shown(999, "HistoryResult"), "6")
    }

    function test_settings_keep_the_history_only_when_asked() {
        const folder = TestSupport.useTemporaryConfigFolder()
        const file = SettingsViewer.FilePath
        verify(file.indexOf(folder) === 0)
        enter("0x2A", 4)
        verify(!TestSupport.fileExists(file), "nothing is written while the setting is off")

        // From the header's menu.
        click(control("ButtonHelp"))
        const menu = control("ButtonHelp").menu
        tryVerify(() => menu.opened)
        click(findChild(menu.contentItem, "HelpMenuSettings"))
        const view = control("HelpViews").settings
        tryVerify(() => view.opened)
        const box = view.keepBox
        verify(!box.checked, "off by default")
        click(box)
        verify(SettingsViewer.KeepBetweenRuns)
        verify(TestSupport.fileExists(file), "turning it on writes the file")
        verify(TestSupport.readFile(file).indexOf("0x2A") >= 0)
        // A later change is written too.
        keyClick(Qt.Key_Escape)
        tryVerify(() => !view.visible)
        enter("0x2B", 4)
        tryVerify(() => TestSupport.readFile(file).indexOf("0x2B") >= 0, 3000, "the new entry was written")

        click(control("ButtonHelp"))
        tryVerify(() => menu.opened)
        click(findChild(menu.contentItem, "HelpMenuSettings"))
        tryVerify(() => view.opened)
        click(box)
        verify(!SettingsViewer.KeepBetweenRuns)
        verify(!TestSupport.fileExists(file), "turning it off deletes the file")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !view.visible)
        enter("0x2C", 4)
        wait(500)
        verify(!TestSupport.fileExists(file), "nothing more is written")
    }

    // A notice of a file set aside shows on the panel until dismissed.
    function test_a_notice_shows_on_the_panel() {
        const folder = TestSupport.useTemporaryConfigFolder()
        showPage(3)
        const notice = control("HistoryNotice", page())
        verify(!notice.visible)
        TestSupport.writeFile(SettingsViewer.FilePath, "{\"format\":\"radix-session\",\"version\":1,\"hist")
        SettingsViewer.Start()
        verify(notice.visible)
        verify(notice.text.indexOf("truncated") >= 0, notice.text)
        verify(SettingsViewer.KeepBetweenRuns)
        click(control("HistoryNoticeDismiss", page()))
        verify(!notice.visible)
        SettingsViewer.KeepBetweenRuns = false
    }
}
