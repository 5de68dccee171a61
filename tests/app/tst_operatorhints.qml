// The box-and-operator model made visible: an operator key under the pointer or the focus marks
// the other box it uses and says what it will do, its tooltip names both boxes, the first use of an
// operator from the keyboard says what it did; and the expression guide, reached by Tab, shows
// examples that give on the page the results it states.
import QtQuick
import QtQuick.Controls
import QtTest
import Radix

AppTestCase {
    name: "OperatorHints"

    function hint() { return control("OperatorHint", window.pivot.itemAt(0).item) }

    function test_pointed_key_marks_the_other_box_data() {
        return [
            { tag: "nb3 selected, add", selected: 2, key: "Add", marked: 3, text: "nb3 = nb3 + nb4" },
            { tag: "nb4 selected, subtract", selected: 3, key: "Sub", marked: 2, text: "nb3 = nb3 − nb4" },
            { tag: "nb1 selected, rotate", selected: 0, key: "Rol", marked: 1, text: "nb1 = nb1 rol nb2" },
        ]
    }

    function test_pointed_key_marks_the_other_box(data) {
        MainPage.ListBoxMain_SelectionChanged(data.selected)
        const key = keypadButton(data.key)
        const label = hint()
        settle(key)
        for (let i = 0; i < 4; ++i) verify(!boxControl(i).operatorHint, "no box marked before")
        mouseMove(key, key.width / 2, key.height / 2)
        tryVerify(() => key.hovered)
        compare(label.text, data.text)
        for (let i = 0; i < 4; ++i)
            compare(boxControl(i).operatorHint, i === data.marked, "box " + (i + 1) + " marked")
        verify(key.ToolTip.text.indexOf(data.text) >= 0, "the tooltip names both boxes: " + key.ToolTip.text)
        compare(key.Accessible.description, data.text)
        // The pointer leaves: the marks go, the line tells the boxes' roles again.
        mouseMove(window.pivot, 2, 2)
        tryVerify(() => !key.hovered)
        for (let i = 0; i < 4; ++i) verify(!boxControl(i).operatorHint)
        verify(label.text.indexOf("→") > 0 && label.text !== data.text, label.text)
    }

    // The keyboard focus on an operator key shows the same as the pointer.
    function test_focused_key_shows_what_it_will_do() {
        const key = keypadButton("Xor")
        key.forceActiveFocus(Qt.TabFocusReason)
        tryVerify(() => key.visualFocus)
        compare(hint().text, "nb3 = nb3 xor nb4")
        verify(boxControl(3).operatorHint)
        window.keyRoot.forceActiveFocus()
        tryVerify(() => !boxControl(3).operatorHint)
    }

    // Typed "5+3" in two boxes: the sum lands in nb3, and the first "+" says so; the second one
    // says nothing new.
    function test_first_keyboard_use_says_what_it_did() {
        MainPage.ListBoxMain_SelectionChanged(3)
        type("3")
        MainPage.ListBoxMain_SelectionChanged(2)
        type("5+")
        compare(text(2), "8")
        compare(OperatorHints.Status, "nb3 + nb4 → nb3")
        compare(hint().text, "nb3 + nb4 → nb3")
        OperatorHints.ClearStatus()
        type("+")
        compare(text(2), "11")
        compare(OperatorHints.Status, "")
        verify(OperatorHints.KeyUsed(0))
        // A button click is not a keyboard use.
        click(keypadButton("Mul"))
        compare(OperatorHints.Status, "")
        verify(!OperatorHints.KeyUsed(2))
    }

    function test_guide_is_reached_by_tab_and_matches_the_page() {
        preparePages()
        VarViewer.VarNameChanged("step")
        VarViewer.VarValueChanged("16")
        VarViewer.EditListDate()
        window.width = 440
        window.height = 760
        showPage(3)
        const page = window.pivot.itemAt(3).item
        const button = control("ButtonExpressionHelp", page)
        const guide = control("ExpressionGuide", page)
        verify(!guide.visible, "closed on a narrow page")
        verify(tabRound(true).indexOf(button) >= 0, "the help button is a Tab stop")
        button.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        tryVerify(() => guide.visible)
        // Every example, typed into the expression box at signed 64 bits, shows the result stated.
        control("ComboBoxExpSize", page).currentIndex = 4
        const field = control("TextBoxExpression", page)
        let checked = 0
        for (const section of ExpressionHelp.Sections) {
            for (const entry of section.entries) {
                field.text = entry.example
                if (entry.result === "refused") {
                    compare(control("ResultHEX", page).text, "", entry.example + " is refused")
                } else {
                    const space = entry.result.indexOf(" ")
                    compare(control("Result" + entry.result.slice(0, space), page).text, entry.result.slice(space + 1),
                            entry.example)
                }
                ++checked
            }
        }
        verify(checked > 20, checked + " examples")
        const shown = []
        const walk = item => {
            if (item.objectName === "GuideExample" && item.visible) shown.push(item.text)
            for (let i = 0; i < item.children.length; ++i) walk(item.children[i])
        }
        walk(guide)
        compare(shown.length, checked, "every example is shown")
        control("ComboBoxExpSize", page).currentIndex = 0
        keyClick(Qt.Key_Space)
        tryVerify(() => !guide.visible)
    }
}
