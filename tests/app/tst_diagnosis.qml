// Failures and refusals that explain themselves in the window: the reason under the expression box
// with its place marked in the text.
import QtQuick
import QtQuick.Controls
import QtTest
import Radix
import RadixTest

AppTestCase {
    name: "Diagnosis"

    SignalSpy {
        id: pasteSpy
        signalName: "PasteFinished"
    }

    function status(i) {
        return control("BoxStatus", boxControl(i))
    }

    function expressionPage() {
        showPage(3)
        return window.pivot.itemAt(3).item
    }

    function test_expression_reason_and_mark() {
        const page = expressionPage()
        const field = control("TextBoxExpression", page)
        const reason = control("ExpressionReason", page)
        const cases = [
            ["1+", "At 3: missing operand after +", 2, 2],
            ["ln(2)", "At 1: no function ln (natural logarithm is in)", 0, 2],
            ["$nope", "At 2: no variable $nope", 0, 5],
            ["(1", "At 3: unclosed bracket", 2, 2],
        ]
        for (const [text, said, from, to] of cases) {
            field.text = text
            tryCompare(reason, "visible", true)
            compare(reason.text, said, text)
            compare(ExpressionStatus.MarkFrom, from, text)
            compare(ExpressionStatus.MarkTo, to, text)
        }
        // The place is marked under the characters in the box.
        field.text = "12+ln(2)"
        const mark = findChild(field, "TextMark")
        verify(mark !== null)
        tryCompare(mark, "visible", true)
        compare(mark.x, field.leftPadding + field.positionToRectangle(3).x)
        compare(mark.width, field.positionToRectangle(5).x - field.positionToRectangle(3).x)
        // A value says nothing, and neither does an empty box.
        field.text = "1+2"
        tryCompare(reason, "visible", false)
        verify(!mark.visible)
        field.text = ""
        verify(!reason.visible)
    }

    function test_expression_type_gives_the_range() {
        const page = expressionPage()
        const field = control("TextBoxExpression", page)
        const combo = control("ComboBoxExpSize", page)
        combo.currentIndex = 1 // Int8
        field.text = "200"
        compare(control("ExpressionReason", page).text, "At 1: 200 does not fit Int8 (-128 to 127)")
        combo.currentIndex = 0
        compare(control("ExpressionReason", page).visible, false)
    }

    function test_an_operators_message_has_no_place() {
        const page = expressionPage()
        const field = control("TextBoxExpression", page)
        field.text = "6/0"
        const reason = control("ExpressionReason", page)
        compare(reason.text, "division by zero: 6 / 0")
        compare(ExpressionStatus.MarkFrom, -1)
        // A message looks the same in the results as in a box.
        const hex = control("ResultHEX", page)
        compare(hex.text, "undefined")
        verify(Qt.colorEqual(hex.color, Theme.message))
        field.text = "1<<70"
        compare(reason.text, "shift count 70 out of range for 64 bits (0 to 63)")
    }

    function test_a_press_on_the_reason_puts_the_caret_there() {
        const page = expressionPage()
        const field = control("TextBoxExpression", page)
        field.text = "1+*2"
        field.cursorPosition = 4
        click(control("ExpressionReason", page))
        compare(field.cursorPosition, 2)
        verify(field.activeFocus)
    }

    function test_refused_digits_say_why_at_the_box() {
        while (NumberTypeViewer.Size !== "8") MainPage.ButtonNumberSize_Click()
        type("200")
        compare(text(2), "20")
        const box = status(2)
        compare(box.reason, "200 does not fit Int8 (-128 to 127)")
        compare(control("BoxStatusTip", boxControl(2)).text, box.reason)
        tryVerify(() => control("BoxRefusalCue", boxControl(2)).opacity > 0)
        verify(boxControl(2).Accessible.description.startsWith("200 does not fit Int8"))
        // The reason goes once its moment is over.
        tryCompare(box, "reason", "", 5000)
        compare(boxControl(2).Accessible.description, "F3 selects it")

        // A digit of another radix is not taken, and says so.
        keyClick(Qt.Key_F11)
        const octal = text(2)
        type("9")
        compare(text(2), octal)
        compare(box.reason, "9 is not a digit in octal")
        keyClick(Qt.Key_F9)
        type("FFF")
        compare(box.reason, "another hexadecimal digit does not fit 8 bits")

        // The keys of digits the radix lacks look disabled: their labels are drawn in another colour.
        keyClick(Qt.Key_F11)
        const seven = keypadButton("7")
        const nine = keypadButton("9")
        verify(seven.enabled && !nine.enabled)
        verify(!Qt.colorEqual(seven.label.color, nine.label.color))
    }

    function test_a_message_in_a_box_says_why() {
        // 5 in nb3, 0 in nb4: nb3 / nb4.
        type("5")
        MainPage.Button_Input_Div_Click()
        compare(text(2), "undefined")
        compare(status(2).reason, "division by zero in nb3 \u00F7 nb4")
        verify(Qt.colorEqual(control("NumberBlock", boxControl(2)).color, Theme.message))
        verify(boxControl(2).Accessible.description.startsWith("division by zero in nb3"))
        keyClick(Qt.Key_Escape)
        compare(status(2).reason, "")

        // A shift by 70 of 64 bits.
        MainPage.ListBoxMain_SelectionChanged(3)
        type("70")
        MainPage.ListBoxMain_SelectionChanged(2)
        type("1")
        MainPage.Button_Input_Shl_Click()
        compare(text(2), "undefined")
        compare(status(2).reason, "shift count 70 out of range for 64 bits (0 to 63)")
    }

    function test_a_paste_that_is_no_number_says_where() {
        keyClick(Qt.Key_F9)
        TestSupport.setClipboardText("12G")
        pasteSpy.clear()
        pasteSpy.target = number(2)
        number(2).Paste()
        pasteSpy.wait(2000)
        compare(text(2), "invalid")
        compare(status(2).reason, "pasted text \"12G\" is not hexadecimal at position 3")
    }

    function test_the_converter_marks_what_it_could_not_read_or_represent() {
        showPage(2)
        const page = window.pivot.itemAt(2).item
        const bytesBox = control("TextBoxBytes", page)
        const textBox = control("TextBoxText", page)
        EncodingConViewer.SelectEncoding(EncodingConViewer.EncodingCodePages.indexOf(65001))
        bytesBox.text = "48 69 2G"
        compare(EncodingConViewer.StrText, "")
        compare(EncodingStatus.BytesAt, 7)
        compare(control("ReasonBytes", page).text, "At 8: G is not a hexadecimal digit")
        verify(control("ReasonBytes", page).visible)
        const mark = findChild(bytesBox, "TextMark")
        tryVerify(() => mark.visible)
        compare(mark.x, bytesBox.positionToRectangle(7).x)
        bytesBox.text = "48 69 21"
        compare(EncodingConViewer.StrText, "Hi!")
        compare(EncodingStatus.BytesAt, -1)
        verify(!control("ReasonBytes", page).visible)
        verify(!mark.visible)

        // A lossy encode: how many characters became "?", each marked in the text.
        EncodingConViewer.SelectEncoding(EncodingConViewer.EncodingCodePages.indexOf(932))
        textBox.text = "a\u20ACb\u00E9"
        compare(EncodingConViewer.StrBytes, "61 3F 62 3F")
        compare(control("ReasonText", page).text, "2 characters cannot be represented in shift_jis and became ?")
        compare(EncodingStatus.TextMarks, [1, 3])
        tryVerify(() => {
            let n = 0
            for (let i = 0; i < textBox.children.length; ++i)
                if (textBox.children[i].objectName === "TextMark" && textBox.children[i].visible) ++n
            return n === 2
        })
        textBox.text = "ab"
        compare(control("ReasonText", page).visible, false)

        // Bytes that do not decode are counted.
        EncodingConViewer.SelectEncoding(EncodingConViewer.EncodingCodePages.indexOf(65001))
        bytesBox.text = "41 FF 42"
        compare(EncodingConViewer.StrText, "A\uFFFDB")
        compare(control("ReasonBytes", page).text, "1 byte sequence does not decode in utf-8 (shown as \uFFFD)")
        compare(EncodingStatus.BytesAt, -1)
        compare(EncodingStatus.TextMarks, [])
        textBox.text = ""
    }

    function test_the_variables_button_says_why_it_is_disabled() {
        showPage(4)
        const page = window.pivot.itemAt(4).item
        const name = control("TextboxVarName", page)
        const value = control("TextboxVarValue", page)
        const reason = control("VarReason", page)
        verify(!reason.visible, "nothing typed, nothing said")
        const cases = [
            ["", "1+", "Add is disabled: no name; the value is not an expression, at 3: missing operand after +"],
            ["a", "", "Add is disabled: no value"],
            ["a b", "5", "Add is disabled: the name has a space inside"],
            ["a", "$nope*2", "Add is disabled: the value is not an expression, at 2: no variable $nope"],
            ["a", "1/0", "Add is disabled: the value gives undefined, division by zero: 1 / 0"],
        ]
        for (const [n, v, said] of cases) {
            name.text = n
            value.text = v
            verify(!control("ButtonVars", page).enabled, n + " = " + v)
            tryCompare(reason, "visible", true)
            compare(reason.text, said)
            compare(control("ButtonVars", page).Accessible.description, said.slice("Add is disabled: ".length))
        }
        value.text = "$nope*2"
        compare(VarStatus.ValueMarkFrom, 0)
        compare(VarStatus.ValueMarkTo, 5)
        name.text = "a"
        value.text = "5"
        verify(control("ButtonVars", page).enabled)
        verify(!reason.visible)
        compare(VarStatus.ValueMarkFrom, -1)
        name.text = ""
        value.text = ""
    }
}
