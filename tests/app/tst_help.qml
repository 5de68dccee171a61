// The list of keys and the about view: opened by Ctrl+/ and by the header's help button, closed by
// Escape or their buttons, each gives the keyboard focus back to what had it, keeps the page's
// keys from acting while it is open, and lists every shortcut of the window.
import QtQuick
import QtQuick.Controls
import QtTest
import Radix

AppTestCase {
    name: "Help"

    Component {
        id: shortcutsComponent
        KeyboardShortcuts {}
    }

    function views() { return control("HelpViews") }
    function keyHelp() { return views().keysView() }
    function aboutView() { return views().aboutView() }

    function helpMenu() { return control("ButtonHelp").ensureMenu() }

    function cleanup() {
        helpMenu().close()
        keyHelp().close()
        aboutView().close()
        tryVerify(() => !keyHelp().visible && !aboutView().visible)
    }

    // Opens the header's menu by a click and triggers its item `name`.
    function fromMenu(name) {
        click(control("ButtonHelp"))
        tryVerify(() => helpMenu().opened)
        const item = findChild(helpMenu().contentItem, name)
        verify(item !== null, "menu item " + name)
        click(item)
    }

    function test_keys_by_key_and_escape_returns_focus_data() {
        return [{ tag: "page focus", page: 0, field: "" },
                { tag: "expression field", page: 3, field: "TextBoxExpression" }]
    }
    function test_keys_by_key_and_escape_returns_focus(data) {
        showPage(data.page)
        const focused = data.field === "" ? window.activeFocusItem : control(data.field)
        focused.forceActiveFocus()
        verify(focused.activeFocus)
        keyClick(Qt.Key_Slash, Qt.ControlModifier)
        tryVerify(() => keyHelp().opened, 2000, "Ctrl+/ opened the keys")
        verify(!focused.activeFocus, "the list has the focus")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !keyHelp().visible, 2000, "Escape closed the keys")
        verify(focused.activeFocus, "the focus went back")
    }

    // While a view is open the page's keys do nothing: Escape closes the view and leaves the box.
    function test_page_keys_are_held_while_open() {
        type("42")
        compare(text(2), "42")
        keyClick(Qt.Key_Slash, Qt.ControlModifier)
        tryVerify(() => keyHelp().opened)
        type("7+")
        keyClick(Qt.Key_F6)
        keyClick(Qt.Key_Backspace)
        compare(text(2), "42")
        compare(NumberTypeViewer.Size, "64")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !keyHelp().visible)
        compare(text(2), "42", "Escape closed the view and did not clear the box")
        type("1")
        compare(text(2), "421", "the page takes its keys again")
    }

    function test_keys_and_about_by_click() {
        window.pivot.forceActiveFocus()
        const focused = window.activeFocusItem
        fromMenu("HelpMenuKeys")
        tryVerify(() => keyHelp().opened, 2000, "the menu opened the keys")
        click(findChild(keyHelp().footer, "KeyHelpClose"))
        tryVerify(() => !keyHelp().visible)
        compare(window.activeFocusItem, focused, "the focus went back")

        fromMenu("HelpMenuAbout")
        tryVerify(() => aboutView().opened, 2000, "the menu opened the about view")
        const version = findChild(aboutView().contentItem, "AboutVersion")
        verify(Qt.application.version.length > 0)
        verify(version.text.indexOf(Qt.application.version) >= 0, version.text)
        verify(findChild(aboutView().contentItem, "AboutLicence").text.indexOf("MIT License") >= 0)
        verify(findChild(aboutView().contentItem, "AboutKeys").text.indexOf("Ctrl+/") >= 0)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !aboutView().visible)
        compare(window.activeFocusItem, focused, "the focus went back")
    }

    // Everything by keyboard: Tab to the help button, Space opens the menu, Down and Return pick
    // the about view; from the keys, Tab reaches its About button.
    function test_about_by_keyboard() {
        const button = control("ButtonHelp")
        button.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        tryVerify(() => helpMenu().opened, 2000, "Space opened the menu")
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryVerify(() => aboutView().opened, 2000, "the about view opened from the menu")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !aboutView().visible)
        verify(button.activeFocus, "the focus went back to the help button")

        keyClick(Qt.Key_Slash, Qt.ControlModifier)
        tryVerify(() => keyHelp().opened)
        const aboutButton = findChild(keyHelp().footer, "KeyHelpAbout")
        for (let i = 0; i < 5 && !aboutButton.activeFocus; ++i) keyClick(Qt.Key_Tab)
        verify(aboutButton.activeFocus, "Tab reached the About button")
        keyClick(Qt.Key_Space)
        tryVerify(() => aboutView().opened && !keyHelp().visible, 2000, "the about view replaced the keys")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !aboutView().visible)
        verify(button.activeFocus, "the focus went back to where it was before the keys")
    }

    function test_named_for_screen_readers() {
        verify(control("ButtonHelp").Accessible.name.length > 0)
        keyClick(Qt.Key_Slash, Qt.ControlModifier)
        tryVerify(() => keyHelp().opened)
        const list = findChild(keyHelp().contentItem, "KeyList") || keyHelp().contentItem
        verify(list.activeFocus, "the list has the focus, so arrows read it row by row")
        const row = list.itemAtIndex(0)
        compare(row.Accessible.role, Accessible.ListItem)
        compare(row.Accessible.name, keyHelp().rows[0].keys + ": " + keyHelp().rows[0].action)
        keyClick(Qt.Key_Down)
        compare(list.currentIndex, 1)
    }

    // Each key of the window's shortcuts is in the list; F7 and F8 are named as doing nothing.
    function test_lists_every_shortcut() {
        const listed = keyHelp().rows.map(r => r.keys).join(", ").split(", ")
        const shortcuts = shortcutsComponent.createObject(null, { pivot: window.pivot })
        const missing = []
        let count = 0
        for (let i = 0; i < shortcuts.data.length; ++i) {
            const child = shortcuts.data[i]
            if (child.sequences === undefined) continue
            const sequences = child.sequences.length > 0 ? child.sequences : [child.sequence]
            for (const s of sequences) {
                ++count
                // Backtab is the name some platforms give Shift+Tab.
                const name = String(s).replace("Ctrl+Backtab", "Ctrl+Shift+Tab")
                if (listed.indexOf(name) < 0) missing.push(name)
            }
        }
        shortcuts.destroy()
        verify(count >= 15, "read " + count + " shortcuts")
        compare(missing, [])
        verify(listed.indexOf("Ctrl+/") >= 0)
        const nothing = keyHelp().rows.find(r => r.keys === "F7, F8")
        verify(nothing !== undefined)
    }
}
