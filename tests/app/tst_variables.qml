// The variables page in the real window: adding, modifying, selecting and deleting variables, using
// them in the expression, and the expression's own number type coming back on the expression page.
import QtQuick
import QtQuick.Controls
import QtTest
import Radix
import RadixTest

Item {
    id: root
    width: 480
    height: 800

    Main {
        id: window
        width: 480
        height: 800
    }

    TestCase {
        // Inside the window under test, so that typed keys reach its focused control.
        parent: window.contentItem
        name: "VariablesPage"
        when: windowShown

        property Item vars: null
        property Item nameBox: null
        property Item valueBox: null
        property Item button: null
        property Item list: null
        property Item expPage: null

        function showPage(index) {
            window.pivot.currentIndex = index
            const loader = findChild(window.pivot, "Page" + index)
            tryVerify(() => loader.item !== null)
            tryVerify(() => Math.abs(loader.item.mapToItem(null, 0, 0).x) < 1)
            return loader.item
        }

        function typeInto(field, text) {
            mouseClick(field)
            verify(field.activeFocus)
            field.selectAll()
            keyClick(Qt.Key_Delete)
            for (const c of text)
                keyClick(c)
            compare(field.text, text)
        }

        function row(i) {
            const r = list.itemAtIndex(i)
            verify(r !== null, "row " + i)
            return r
        }
        function rowTexts() {
            const texts = []
            for (let i = 0; i < list.count; ++i)
                texts.push(findChild(row(i), "VarName").text + "=" + findChild(row(i), "VarValue").text)
            return texts
        }

        function addVariable(name, value) {
            typeInto(nameBox, name)
            typeInto(valueBox, value)
            verify(button.enabled)
            mouseClick(button)
        }

        function resultText(name) {
            return findChild(expPage, "Result" + name).text
        }

        function initTestCase() {
            window.requestActivate()
            tryVerify(() => window.active)
            expPage = showPage(3)
            vars = showPage(4)
            nameBox = findChild(vars, "TextboxVarName")
            valueBox = findChild(vars, "TextboxVarValue")
            button = findChild(vars, "ButtonVars")
            list = findChild(vars, "ListBoxVars")
        }

        function init() {
            // A binding loop is a fault of the markup, whichever test comes upon it.
            failOnWarning(/Binding loop detected/)
            showPage(4)
            while (list.count > 0)
                VarViewer.ClearDate(VarViewer.Vars.At(0))
            nameBox.text = ""
            valueBox.text = ""
            findChild(expPage, "ComboBoxExpSize").currentIndex = 0
            findChild(expPage, "TextBoxExpression").text = ""
        }

        // A value past the 32,767 characters a text field takes by default is kept whole.
        function test_long_value_is_not_cut() {
            typeInto(nameBox, "long")
            const text = "1+".repeat(20000) + "1"
            valueBox.text = text
            compare(valueBox.text.length, text.length)
            verify(button.enabled)
            mouseClick(button)
            compare(rowTexts(), ["$long=0x4E21"]) // 20001
            // Past the box's own limit the value is refused, and says so.
            valueBox.text = "1+".repeat(valueBox.longest / 2) + "1"
            compare(valueBox.text, "")
            verify(valueBox.refused && valueBox.ToolTip.visible)
        }

        // A long name is kept whole, not cut to a shorter name that would be saved in its place.
        function test_long_name_is_not_cut() {
            const name = "n".repeat(40000)
            nameBox.text = name
            compare(nameBox.text.length, name.length)
            nameBox.text = "n".repeat(nameBox.longest + 1)
            compare(nameBox.text, name)
            verify(nameBox.refused && nameBox.ToolTip.visible)
            verify(nameBox.ToolTip.text.indexOf("a name") >= 0)
        }

        // A paste by the key into the name keeps the text as it is (the value's is trimmed); a long
        // paste into either leaves no undo step for each of its characters.
        function test_paste_key_into_name_and_value() {
            typeInto(nameBox, "ab")
            nameBox.cursorPosition = 1
            TestSupport.setClipboardText(" x ")
            keySequence(StandardKey.Paste)
            compare(nameBox.text, "a x b")
            verify(nameBox.canUndo)
            const name = "n".repeat(5000)
            TestSupport.setClipboardText(name)
            nameBox.selectAll()
            keySequence(StandardKey.Paste)
            compare(nameBox.text, name)
            verify(!nameBox.canUndo)

            typeInto(valueBox, "1")
            const value = " " + "1+".repeat(3000) + "1\n"
            TestSupport.setClipboardText(value)
            valueBox.selectAll()
            keySequence(StandardKey.Paste)
            compare(valueBox.text, value.trim())
            verify(!valueBox.canUndo)
        }

        function test_add_trims_the_name_and_clears_the_editor() {
            typeInto(nameBox, "  a ")
            compare(button.enabled, false)
            typeInto(valueBox, "2*3")
            compare(button.enabled, true)
            compare(button.text, "Add")
            mouseClick(button)
            compare(rowTexts(), ["$a=0x6"])
            compare(nameBox.text, "")
            compare(valueBox.text, "")
            compare(button.enabled, false)
        }

        function test_refused_names_and_values_keep_the_button_disabled() {
            typeInto(nameBox, "two words")
            typeInto(valueBox, "5")
            compare(button.enabled, false)
            typeInto(nameBox, "ok")
            compare(button.enabled, true)
            typeInto(valueBox, "5+")
            compare(button.enabled, false)
            typeInto(nameBox, "other")
            compare(button.enabled, false)
        }

        function test_negative_value_shows_sixty_four_bits() {
            addVariable("m", "-1")
            compare(rowTexts(), ["$m=0xFFFFFFFFFFFFFFFF"])
        }

        function test_typing_the_name_of_a_variable_modifies_it_in_place() {
            addVariable("a", "1")
            addVariable("b", "2")
            typeInto(nameBox, "a")
            compare(button.text, "Modify")
            typeInto(valueBox, "0x10")
            mouseClick(button)
            compare(rowTexts(), ["$a=0x10", "$b=0x2"])
            typeInto(nameBox, "c")
            compare(button.text, "Add")
        }

        function test_tapping_a_row_edits_it() {
            addVariable("a", "1")
            addVariable("b", "2")
            mouseClick(findChild(row(1), "VarName"))
            compare(list.currentIndex, 1)
            compare(row(1).selected, true)
            compare(nameBox.text, "b")
            compare(valueBox.text, "0x2")
            compare(button.text, "Modify")
            compare(button.enabled, true)
            // Modify without touching the value keeps it; then a new value replaces it.
            mouseClick(button)
            compare(rowTexts(), ["$a=0x1", "$b=0x2"])
            compare(list.currentIndex, -1)
            mouseClick(findChild(row(0), "VarName"))
            typeInto(valueBox, "99")
            mouseClick(button)
            compare(rowTexts(), ["$a=0x63", "$b=0x2"])
        }

        function test_arrow_keys_move_the_selection() {
            addVariable("a", "1")
            addVariable("b", "2")
            list.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(list.currentIndex, 0)
            compare(nameBox.text, "a")
            keyClick(Qt.Key_Down)
            compare(list.currentIndex, 1)
            compare(valueBox.text, "0x2")
            keyClick(Qt.Key_Down)
            compare(list.currentIndex, 1)
            keyClick(Qt.Key_Up)
            compare(nameBox.text, "a")
            compare(button.text, "Modify")
        }

        function test_tapping_a_row_whose_name_is_typed_takes_its_value() {
            addVariable("a", "3")
            typeInto(nameBox, "a")
            typeInto(valueBox, "5")
            mouseClick(findChild(row(0), "VarName"))
            compare(valueBox.text, "0x3")
            mouseClick(button)
            compare(rowTexts(), ["$a=0x3"])
        }

        function test_a_second_tap_on_the_selected_row_is_not_lost() {
            addVariable("a", "1")
            addVariable("b", "2")
            mouseClick(findChild(row(0), "VarName"))
            mouseClick(findChild(row(0), "VarName"))
            mouseClick(findChild(row(1), "VarName"))
            compare(nameBox.text, "b")
            compare(list.currentIndex, 1)
        }

        function test_deleting_the_edited_variable() {
            addVariable("a", "1")
            addVariable("b", "2")
            mouseClick(findChild(row(0), "VarName"))
            compare(button.text, "Modify")
            mouseClick(findChild(row(0), "ButtonDelete"))
            compare(rowTexts(), ["$b=0x2"])
            compare(button.text, "Add")
            compare(list.currentIndex, -1)
            // The editor keeps its texts; adding brings the variable back at the end.
            compare(nameBox.text, "a")
            mouseClick(button)
            compare(rowTexts(), ["$b=0x2", "$a=0x1"])
        }

        function test_variables_in_the_expression() {
            addVariable("ab", "7")
            addVariable("a", "0x20")
            showPage(3)
            const expression = findChild(expPage, "TextBoxExpression")
            expression.text = "$a+1"
            compare(resultText("INT"), "33")
            expression.text = "$ab*$a"
            compare(resultText("INT"), "224")
            showPage(4)
            typeInto(nameBox, "a")
            typeInto(valueBox, "5")
            mouseClick(button)
            showPage(3)
            expression.text = "$a*2"
            compare(resultText("INT"), "10")
            showPage(4)
            mouseClick(findChild(row(1), "ButtonDelete"))
            showPage(3)
            // Arriving on the page evaluates again: "$a" now names no variable.
            compare(resultText("INT"), "")
        }

        function test_expression_type_comes_back_after_the_variables_page() {
            showPage(3)
            const combo = findChild(expPage, "ComboBoxExpSize")
            const expression = findChild(expPage, "TextBoxExpression")
            combo.currentIndex = 1 // Int8
            // 300 wraps to 0x2C in 8 bits; evaluated in 64 bits it would show 12C.
            expression.text = "100*3"
            compare(resultText("HEX"), "2C")
            showPage(4)
            addVariable("v", "-1")
            compare(rowTexts(), ["$v=0xFFFFFFFFFFFFFFFF"])
            showPage(3)
            compare(resultText("HEX"), "2C")
            // A value typed and left unsaved, and a detour over another page, do not change it.
            showPage(4)
            typeInto(valueBox, "7")
            showPage(0)
            showPage(4)
            showPage(3)
            compare(combo.currentText, "Int8")
            compare(resultText("HEX"), "2C")
            compare(resultText("INT"), "44")
            expression.text = "$v"
            compare(resultText("HEX"), "FF")
        }

        function test_typing_on_the_page_leaves_the_boxes_alone() {
            const before = [0, 1, 2, 3].map(i => MainPage.NumberBoxAt(i).Number.NumberString)
            typeInto(nameBox, "x1")
            typeInto(valueBox, "123+a")
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Escape)
            const after = [0, 1, 2, 3].map(i => MainPage.NumberBoxAt(i).Number.NumberString)
            compare(after, before)
        }
    }
}
