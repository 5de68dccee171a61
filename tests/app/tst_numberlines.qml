// Long numbers over several lines: at the smallest, the default and a wide window, the longest
// text of every radix breaks only between its digit groups, in the number boxes, the bit page's
// header, the expression results and the variables. The breaks are read from the text layout.
import QtQuick
import QtTest
import Radix

AppTestCase {
    name: "NumberLines"

    readonly property var widths: [296, 440, 1280]
    // The longest texts: the signed minimum in each radix, and all ones in octal.
    readonly property var radixes: [
        { toggle: "Bin", name: "BIN", min: true },
        { toggle: "Oct", name: "OCT", min: false },
        { toggle: "Dec", name: "DEC", min: true },
        { toggle: "Hex", name: "HEX", min: true },
    ]

    function isDigit(c) {
        return /[0-9A-Za-z]/.test(c)
    }

    // The positions at which the lines of a TextEdit begin, read from its layout; every character
    // also lies inside the item.
    function lineStarts(item) {
        const starts = [0]
        let y = item.positionToRectangle(0).y
        for (let i = 1; i <= item.length; ++i) {
            const r = item.positionToRectangle(i)
            verify(r.x >= -0.5 && r.x <= item.width + 0.5, item.objectName + " char " + i + " at " + r.x + " of " + item.width)
            if (i < item.length && r.y > y + 1) {
                starts.push(i)
                y = r.y
            }
        }
        compare(starts.length, item.lineCount, item.objectName + " lines")
        return starts
    }

    // Every line after the first begins a group: after a separator, or, for a text without
    // separators, where groups of `group` digits counted from the right meet.
    function verifyGroupBreaks(item, group, what) {
        waitForItemPolished(item)
        const text = item.text
        const starts = lineStarts(item)
        for (const s of starts.slice(1)) {
            const shown = text.slice(0, s) + " / " + text.slice(s)
            if (group > 0) {
                verify((text.length - s) % group === 0 && isDigit(text[s - 1]), what + " breaks inside a group: " + shown)
            } else {
                verify(!isDigit(text[s - 1]) && isDigit(text[s]), what + " breaks inside a group: " + shown)
            }
        }
        return starts.length
    }

    function setLongest(r) {
        for (let i = 0; i < 4; ++i) {
            boxControl(i)[r.toggle] = true
            number(i).SetMaxOrMin(!r.min)
            if (!r.min) number(i).Not() // all ones
        }
    }

    function test_boxes_and_bit_header() {
        let wrapped = 0
        for (const w of widths) {
            window.width = w
            for (const r of radixes) {
                showPage(0)
                setLongest(r)
                const longest = text(2)
                verify(longest.length >= 19, longest)
                for (let i = 0; i < 4; ++i) {
                    const block = control("NumberBlock", boxControl(i))
                    compare(block.text, text(i))
                    const lines = verifyGroupBreaks(block, 0, w + " box " + i + " " + r.name)
                    if (w === 296 && r.name === "BIN") verify(lines > 1, "binary wraps at " + w)
                    wrapped += lines > 1 ? 1 : 0
                }
                showPage(1)
                const shown = control("ShownNumber", window.pivot.itemAt(1).item)
                compare(shown.text, longest)
                verifyGroupBreaks(shown, 0, w + " bit page " + r.name)
            }
        }
        verify(wrapped > 4)
        window.width = startWidth
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // A change of a number over several lines shows it once, broken between its groups as it is
    // then: the text changes once, and a line count that stays is not changed and changed back.
    function test_long_number_changes_once_data() {
        return [
            { tag: "digit", change: () => number(2).AppendNumber(1) },
            { tag: "backspace", change: () => number(2).Bksp() },
            { tag: "radix", change: () => { boxControl(2).Oct = true } },
        ]
    }
    function test_long_number_changes_once(data) {
        window.width = 296
        try {
            showPage(0)
            boxControl(2).Bin = true
            number(2).SetMaxOrMin(true)
            number(2).Bksp()
            const block = control("NumberBlock", boxControl(2))
            waitForItemPolished(block)
            verify(block.lineCount > 1, block.text)
            const texts = createTemporaryObject(spyComponent, this, { target: block, signalName: "textChanged" })
            const lines = createTemporaryObject(spyComponent, this, { target: block, signalName: "lineCountChanged" })
            const before = block.lineCount
            data.change()
            compare(block.text, text(2))
            compare(texts.count, 1, "text changes")
            compare(lines.count, block.lineCount === before ? 0 : 1, "line count changes, " + before + " to " + block.lineCount)
            verifyGroupBreaks(block, 0, data.tag)
        } finally {
            window.width = startWidth
        }
    }

    function test_results() {
        showPage(3)
        const page = window.pivot.itemAt(3).item
        control("ComboBoxExpSize", page).currentIndex = 4 // Int64
        const rows = [["HEX", 4], ["INT", 3], ["UINT", 3], ["OCT", 3], ["BIN", 4]]
        try {
            for (const value of ["-9223372036854775807-1", "-1", "0x7FFFFFFFFFFFFFFF", "0x1FFFFFFFFFFFF"]) {
                control("TextBoxExpression", page).text = value
                for (const w of widths) {
                    window.width = w
                    showPage(3)
                    for (const [name, group] of rows) {
                        const result = control("Result" + name, page)
                        verify(result.text.length > 0)
                        const lines = verifyGroupBreaks(result, group, w + " " + value + " " + name)
                        if (w === 296 && name === "BIN") verify(lines > 1, "binary wraps at " + w)
                    }
                }
            }
        } finally {
            control("TextBoxExpression", page).text = ""
            control("ComboBoxExpSize", page).currentIndex = 0
            window.width = startWidth
        }
    }

    function test_variables() {
        showPage(4)
        const list = control("ListBoxVars", window.pivot.itemAt(4).item)
        for (const value of ["-1", "0x7FFFFFFFFFFFFFF", "123"]) {
            VarViewer.VarNameChanged("v" + list.count)
            VarViewer.VarValueChanged(value)
            VarViewer.EditListDate()
        }
        try {
            for (const w of widths) {
                window.width = w
                showPage(4)
                for (let i = 0; i < list.count; ++i) {
                    tryVerify(() => list.itemAtIndex(i) !== null)
                    const value = control("VarValue", list.itemAtIndex(i))
                    compare(value.text, VarViewer.Vars.At(i).VarValue)
                    verifyGroupBreaks(value, 4, w + " variable " + value.text)
                    // The whole value is shown: nothing is cut off.
                    verify(value.contentWidth <= value.width + 0.5)
                }
            }
        } finally {
            while (list.count > 0) VarViewer.ClearDate(VarViewer.Vars.At(0))
            window.width = startWidth
        }
    }
}
