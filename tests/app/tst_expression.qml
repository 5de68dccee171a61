// The expression page in the real window: typing an expression and reading the seven results, the
// type selection (an explicit type, and "Inherit" following the width button), and an expression
// that refers to a number box following that box.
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
        id: tc
        // Inside the window under test, so that typed keys reach its focused control.
        parent: window.contentItem
        name: "ExpressionPage"
        when: windowShown

        property Item page: null
        property Item expression: null
        property Item combo: null

        function results() {
            const names = ["HEX", "INT", "UINT", "FLOAT", "DOUBLE", "OCT", "BIN"]
            return names.map(n => findChild(page, "Result" + n).text)
        }

        function showPage(index) {
            window.pivot.currentIndex = index
            const loader = findChild(window.pivot, "Page" + index)
            tryVerify(() => loader.item !== null)
            // The pivot slides to the page; input goes where the page is drawn once it is there.
            tryVerify(() => Math.abs(loader.item.mapToItem(null, 0, 0).x) < 1)
            return loader.item
        }

        function typeExpression(text) {
            expression.forceActiveFocus()
            expression.selectAll()
            keyClick(Qt.Key_Delete)
            for (const c of text)
                keyClick(c)
            compare(expression.text, text)
        }

        function initTestCase() {
            window.requestActivate()
            tryVerify(() => window.active)
            page = showPage(3)
            expression = findChild(page, "TextBoxExpression")
            combo = findChild(page, "ComboBoxExpSize")
            verify(expression !== null && combo !== null)
        }

        function init() {
            // A binding loop is a fault of the markup, whichever test comes upon it.
            failOnWarning(/Binding loop detected/)
            showPage(3)
            combo.currentIndex = 0
            expression.text = ""
        }

        function test_seven_results_data() {
            return [
                { tag: "int64 -1", type: 4, text: "-1",
                  expect: ["FFFFFFFFFFFFFFFF", "-1", "18446744073709551615", "NaN", "NaN",
                           "1777777777777777777777", "1".repeat(64)] },
                { tag: "int8 -1", type: 1, text: "-1",
                  expect: ["FF", "-1", "255", undefined, undefined, "377", "11111111"] },
                { tag: "precedence", type: 4, text: "2+3*4",
                  expect: ["E", "14", "14", undefined, undefined, "16", "1110"] },
                { tag: "uint16 wraps", type: 6, text: "0xFFFF+2",
                  expect: ["1", "1", "1", undefined, undefined, "1", "1"] },
                { tag: "float bits", type: 4, text: "0x3F800000",
                  expect: ["3F800000", "1065353216", "1065353216", "1", undefined, "7740000000", undefined] },
            ]
        }
        function test_seven_results(data) {
            combo.currentIndex = data.type
            typeExpression(data.text)
            const got = results()
            for (let i = 0; i < 7; ++i) {
                if (data.expect[i] !== undefined)
                    compare(got[i], data.expect[i], "result " + i)
            }
        }

        function test_failed_expression_shows_one_message() {
            combo.currentIndex = 4
            typeExpression("1/0")
            const got = results()
            verify(got[0].length > 0)
            for (let i = 1; i < 7; ++i)
                compare(got[i], got[0])
            typeExpression("1+")
            for (const r of results())
                compare(r, "")
        }

        function test_results_are_monospaced_and_copyable() {
            combo.currentIndex = 4
            typeExpression("255")
            const hex = findChild(page, "ResultHEX")
            compare(hex.font.family, MainPage.FixedFontFamily)
            verify(hex.readOnly && hex.selectByMouse)
            hex.selectAll()
            compare(hex.selectedText, "FF")
            hex.deselect()
            // The copy button copies the whole result; a paste into the expression shows it.
            const copy = findChild(page, "CopyBIN")
            verify(copy.enabled && copy.visible)
            mouseClick(copy)
            expression.selectAll()
            expression.paste()
            compare(expression.text, "11111111")
            compare(results()[1], "11111111")
        }

        function test_explicit_type_ignores_width_button() {
            combo.currentIndex = 6 // UInt16
            typeExpression("0-1")
            compare(results()[0], "FFFF")
            MainPage.ButtonNumberSize_Click() // 64 -> 32 bits
            compare(results()[0], "FFFF")
            for (let i = 0; i < 3; ++i) MainPage.ButtonNumberSize_Click() // back to 64
            compare(NumberTypeViewer.Size, "64")
        }

        function test_inherit_follows_width_button() {
            combo.currentIndex = 0
            compare(combo.currentText, "Inherit")
            typeExpression("0-1")
            compare(results()[0], "FFFFFFFFFFFFFFFF")
            const sizeButton = findChild(window, "ButtonNumberSize")
            mouseClick(sizeButton)
            compare(NumberTypeViewer.Size, "32")
            compare(results()[0], "FFFFFFFF")
            compare(results()[2], "4294967295")
            mouseClick(sizeButton)
            compare(results()[0], "FFFF")
            mouseClick(findChild(window, "ButtonNumberSigned"))
            compare(NumberTypeViewer.Signed, "UINT")
            compare(results()[1], "-1")
            compare(results()[2], "65535")
            mouseClick(findChild(window, "ButtonNumberSigned"))
            mouseClick(sizeButton)
            mouseClick(sizeButton)
            compare(NumberTypeViewer.Size, "64")
            compare(results()[0], "FFFFFFFFFFFFFFFF")
        }

        function test_expression_follows_box_3() {
            combo.currentIndex = 4
            typeExpression("nb3*2+1")
            const box = MainPage.NumberBoxAt(2)
            box.Number.Clear()
            compare(results()[1], "1")
            // Keyed on the numbers page: the expression follows without being touched.
            showPage(0)
            const boxItem = findChild(window.pivot, "NumberBox2")
            mouseClick(boxItem, 4, 4)
            compare(MainPage.SelectedIndex, 2)
            MainPage.Button_Input_4_Click()
            MainPage.Button_Input_2_Click()
            compare(box.Number.NumberString, "42")
            showPage(3)
            compare(expression.text, "nb3*2+1")
            compare(results()[1], "85")
            box.Number.Clear()
            compare(results()[1], "1")
        }

        // Past the 32,767 characters a text field takes by default, a pasted or set expression is
        // kept and evaluated whole. A paste past the box's own limit is refused, visibly, and
        // leaves the expression as it was.
        function test_long_expression_is_not_cut() {
            combo.currentIndex = 4
            const text = "1+".repeat(20000) + "1"
            TestSupport.setClipboardText(text)
            expression.forceActiveFocus()
            expression.selectAll()
            expression.paste()
            compare(expression.text.length, text.length)
            compare(results()[1], "20001")
            expression.text = ""
            expression.text = text + "+1"
            compare(expression.text.length, text.length + 2)
            compare(results()[1], "20002")

            verify(expression.longest >= 100000)
            const tooLong = "1+".repeat(expression.longest / 2) + "1"
            TestSupport.setClipboardText(tooLong)
            expression.cursorPosition = expression.length
            expression.paste()
            compare(expression.text, text + "+1", "the expression is as it was")
            compare(results()[1], "20002")
            verify(expression.refused && expression.ToolTip.visible, "the refusal is shown")
            verify(expression.ToolTip.text.indexOf(expression.longest.toLocaleString(Qt.locale(), "f", 0)) >= 0)
            compare(expression.Accessible.description, expression.ToolTip.text)
            expression.text = ""
            verify(!expression.refused)
            // Set whole, a text past the limit is refused too.
            expression.text = tooLong
            compare(expression.text, "")
            verify(expression.refused)
            keyClick("2")
            verify(!expression.refused, "the next edit clears the refusal")
            compare(expression.text, "2")
        }

        // A paste by the key goes over the selection, trimmed. A long one replaces the text whole,
        // so that the field's undo does not keep a step for each of its characters (megabytes that
        // were never given back); a short one stays a step to undo.
        function test_paste_key_long_and_short() {
            combo.currentIndex = 4
            expression.forceActiveFocus()
            expression.text = "1+(0)+9"
            expression.select(3, 4)
            const pasted = " " + "1+".repeat(5000) + "1\n"
            TestSupport.setClipboardText(pasted)
            keySequence(StandardKey.Paste)
            compare(expression.text, "1+(" + pasted.trim() + ")+9")
            compare(expression.cursorPosition, 3 + pasted.trim().length)
            compare(results()[1], "5011")
            verify(!expression.canUndo, "no undo step kept for each pasted character")

            expression.text = "1+(0)+9"
            expression.select(3, 4)
            TestSupport.setClipboardText(" 41 ")
            keySequence(StandardKey.Paste)
            compare(expression.text, "1+(41)+9")
            compare(expression.cursorPosition, 5)
            verify(expression.canUndo, "a short paste can be undone")
        }

        // A clipboard text of megabytes, refused by the box, is let go soon after the paste: the
        // script engine held the copies the paste made until it next collected, tens of megabytes
        // for a text of ten.
        function test_a_long_paste_is_let_go() {
            if (TestSupport.heapInUse() === 0) skip("the allocator reports no figures")
            expression.forceActiveFocus()
            expression.text = ""
            TestSupport.setClipboardRepeated("7", 4000000)
            wait(600)
            const before = TestSupport.heapInUse()
            keySequence(StandardKey.Paste)
            compare(expression.text.length, 0)
            verify(expression.refused)
            expression.text = ""
            tryVerify(() => TestSupport.heapInUse() - before < 1000000, 3000,
                      "the paste's copies are let go")
            TestSupport.setClipboardText("")
        }

        function test_typing_on_the_page_leaves_the_boxes_alone() {
            const before = [0, 1, 2, 3].map(i => MainPage.NumberBoxAt(i).Number.NumberString)
            typeExpression("12+ab")
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Escape)
            const after = [0, 1, 2, 3].map(i => MainPage.NumberBoxAt(i).Number.NumberString)
            compare(after, before)
            compare(GlobalShortCutKeyViewer.IsKeyEnabled, false)
        }
    }
}
