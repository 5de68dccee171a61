// The text converter page in the real window: text to bytes and bytes to text as the user types,
// the encoding list with each code page's number, the encoding switch keeping the side the direction
// button names, and typing that never reaches the number boxes; texts too large for a box: a paste of
// millions of characters shows a labelled preview at once, loses nothing (copy gives the whole text,
// the conversion covers all of it), and clearing it brings the boxes back.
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
        name: "TextPage"
        when: windowShown

        property Item page: null
        property Item textBox: null
        property Item bytesBox: null
        property Item combo: null
        property Item direction: null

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
            for (const c of text) {
                if (c.charCodeAt(0) < 128)
                    keyClick(c)
                else
                    field.insert(field.cursorPosition, c) // as an input method would
            }
            compare(field.text, text)
        }

        function selectCodePage(cp) {
            const index = EncodingConViewer.EncodingCodePages.indexOf(cp)
            verify(index >= 0, "code page " + cp + " is offered")
            combo.currentIndex = index
            compare(EncodingConViewer.EncodingIndex(), index)
        }

        function item(name) {
            const found = findChild(page, name)
            verify(found !== null, name)
            return found
        }

        // Lines of text up to `length` characters.
        function lines(length) {
            const line = "Grüße, 中文 text of a line\n"
            return line.repeat(Math.ceil(length / line.length)).slice(0, length)
        }

        // The clipboard holds `text`, put there the way the page's own Copy all does.
        function putOnClipboard(text) {
            EncodingConViewer.StrBytes = ""
            EncodingConViewer.StrText = text
            EncodingConViewer.TextSide.Copy()
            EncodingConViewer.TextSide.Clear()
            compare(TestSupport.clipboardText().length, text.length)
            tryVerify(() => textBox.visible)
        }

        function paste(field) {
            field.forceActiveFocus()
            keySequence(StandardKey.Paste)
        }

        function initTestCase() {
            window.requestActivate()
            tryVerify(() => window.active)
            page = showPage(2)
            textBox = findChild(page, "TextBoxText")
            bytesBox = findChild(page, "TextBoxBytes")
            combo = findChild(page, "SeledEncoding")
            direction = findChild(page, "ButtonEncoding")
        }

        function init() {
            // A binding loop is a fault of the markup, whichever test comes upon it.
            failOnWarning(/Binding loop detected/)
            window.requestActivate()
            showPage(2)
            if (direction.text !== "Text") mouseClick(direction)
            selectCodePage(65001)
            if (EncodingConViewer.TextSide.Large || EncodingConViewer.BytesSide.Large)
                EncodingConViewer.TextSide.Clear()
            tryVerify(() => textBox.visible && bytesBox.visible)
            textBox.selectAll()
            textBox.remove(0, textBox.length)
        }

        function test_list_shows_each_code_page_number() {
            const items = EncodingConViewer.EncodingItems
            compare(combo.count, items.length)
            // The list starts with 932, and the two names that two code pages share stay apart.
            compare(combo.textAt(0), "shift_jis (932)")
            const jis = items.filter(t => t.startsWith("iso-2022-jp "))
            compare(jis, ["iso-2022-jp (50220)", "iso-2022-jp (50222)"])
            verify(combo.textAt(EncodingConViewer.EncodingCodePages.indexOf(65001)).endsWith("(65001)"))
        }

        function test_text_to_bytes_data() {
            return [
                { tag: "utf-8", cp: 65001, text: "Hi", bytes: "48 69" },
                { tag: "utf-16", cp: 1200, text: "Hi", bytes: "48 00 69 00" },
                { tag: "utf-16BE", cp: 1201, text: "Hi", bytes: "00 48 00 69" },
                { tag: "shift_jis", cp: 932, text: "日本", bytes: "93 FA 96 7B" },
            ]
        }
        function test_text_to_bytes(data) {
            selectCodePage(data.cp)
            typeInto(textBox, data.text)
            compare(bytesBox.text, data.bytes)
            compare(EncodingConViewer.StrBytes, data.bytes)
        }

        function test_bytes_to_text_data() {
            return [
                { tag: "spaced", bytes: "48 69", text: "Hi" },
                { tag: "run", bytes: "4869", text: "Hi" },
                { tag: "prefixed", bytes: "0x48,0X69", text: "Hi" },
                { tag: "lower case", bytes: "0a 6a", text: "\nj" },
                { tag: "trailing lone digit", bytes: "48 6", text: "H" },
                { tag: "invalid", bytes: "48 G9", text: "" },
                // A box shows a carriage return as a line break: the text keeps the decoded one.
                { tag: "carriage return", bytes: "61 0D 62", text: "a\rb" },
                { tag: "CR LF", bytes: "61 0D 0A 62", text: "a\r\nb" },
                { tag: "line separator", bytes: "61 E2 80 A8 62", text: "a\u2028b" },
                { tag: "non-breaking space", bytes: "61 C2 A0 62", text: "a\u00a0b" },
            ]
        }
        function test_bytes_to_text(data) {
            typeInto(bytesBox, data.bytes)
            compare(EncodingConViewer.StrText, data.text)
            // What the user typed stays as typed.
            compare(bytesBox.text, data.bytes)
        }

        function test_clearing_one_side_clears_the_other() {
            typeInto(textBox, "abc")
            compare(bytesBox.text, "61 62 63")
            mouseClick(bytesBox)
            bytesBox.selectAll()
            keyClick(Qt.Key_Delete)
            compare(textBox.text, "")
            typeInto(bytesBox, "41")
            compare(textBox.text, "A")
            textBox.forceActiveFocus()
            textBox.selectAll()
            keyClick(Qt.Key_Backspace)
            compare(bytesBox.text, "")
        }

        function test_encoding_switch_keeps_the_named_side() {
            typeInto(textBox, "Hi")
            compare(direction.text, "Text")
            selectCodePage(1200)
            compare(textBox.text, "Hi")
            compare(bytesBox.text, "48 00 69 00")
            // Keeping the bytes: the same bytes are decoded again in the new code page.
            mouseClick(direction)
            compare(direction.text, "Bytes")
            compare(EncodingConViewer.EncodingButtonText, "Bytes")
            selectCodePage(1201)
            compare(bytesBox.text, "48 00 69 00")
            compare(textBox.text, "\u4800\u6900")
            selectCodePage(65001)
            compare(bytesBox.text, "48 00 69 00")
            compare(textBox.text, "H\u0000i\u0000")
            mouseClick(direction)
            compare(direction.text, "Text")
        }

        function test_switch_with_empty_text_changes_nothing() {
            typeInto(bytesBox, "zz")
            compare(textBox.text, "")
            selectCodePage(1200)
            compare(bytesBox.text, "zz")
            compare(textBox.text, "")
        }

        function test_typing_on_the_page_leaves_the_boxes_alone() {
            const before = [0, 1, 2, 3].map(i => MainPage.NumberBoxAt(i).Number.NumberString)
            typeInto(textBox, "123abc+-")
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Escape)
            typeInto(bytesBox, "31 32")
            compare(textBox.text, "12")
            const after = [0, 1, 2, 3].map(i => MainPage.NumberBoxAt(i).Number.NumberString)
            compare(after, before)
            compare(GlobalShortCutKeyViewer.IsKeyEnabled, false)
        }

        function test_a_huge_paste_shows_a_labelled_preview_and_loses_nothing() {
            const big = lines(10000000)
            putOnClipboard(big)
            typeInto(textBox, "ab")
            textBox.cursorPosition = 1
            paste(textBox)
            // The whole text is in the view model and converted, and no box laid it out.
            compare(EncodingConViewer.StrText.length, big.length + 2)
            verify(EncodingConViewer.StrText === "a" + big + "b")
            verify(EncodingConViewer.StrBytes.startsWith("61 47 72 C3 BC C3 9F 65 2C 20 E4 B8 AD"))
            verify(EncodingConViewer.StrBytes.endsWith("0A 62"))
            verify(!textBox.visible && !bytesBox.visible)
            compare(textBox.text, "")
            compare(bytesBox.text, "")
            const note = item("NoteText")
            verify(note.visible)
            verify(note.text.endsWith("characters — too large to edit here"), note.text)
            compare(note.text.replace(/\D/g, ""), String(big.length + 2))
            verify(item("NoteBytes").visible)
            verify(item("PreviewText").activeFocus)
            // Too long for a box even at the user's request.
            verify(!item("EditText").enabled)
            // Converting again covers the whole text too.
            selectCodePage(1200)
            compare(EncodingConViewer.StrBytes.length, (big.length + 2) * 6 - 1)
            selectCodePage(65001)

            // Copy all gives the whole text: cleared and pasted back, it is the same text.
            mouseClick(item("CopyText"))
            compare(TestSupport.clipboardText().length, big.length + 2)
            mouseClick(item("ClearText"))
            compare(EncodingConViewer.StrText, "")
            compare(EncodingConViewer.StrBytes, "")
            verify(textBox.visible && bytesBox.visible)
            verify(!note.visible)
            paste(textBox)
            verify(EncodingConViewer.StrText === "a" + big + "b")

            // Cleared from the byte side, both boxes edit again as before.
            mouseClick(item("ClearBytes"))
            compare(EncodingConViewer.StrText, "")
            typeInto(textBox, "Hi")
            compare(bytesBox.text, "48 69")
        }

        function test_short_pastes_stay_in_the_box() {
            putOnClipboard("xyz")
            typeInto(textBox, "abcd")
            textBox.select(1, 3)
            paste(textBox)
            compare(textBox.text, "axyzd")
            compare(bytesBox.text, "61 78 79 7A 64")
            verify(!item("NoteText").visible)
            compare(textBox.cursorPosition, 4, "the caret after the pasted text")
            // The paste is the box's own edit: its undo takes back the pasted text, then the
            // selection it replaced.
            keySequence(StandardKey.Undo)
            compare(textBox.text, "ad")
            keySequence(StandardKey.Undo)
            compare(textBox.text, "abcd")
            compare(bytesBox.text, "61 62 63 64")
        }

        function test_a_large_byte_string_pasted_into_the_byte_box_decodes_whole() {
            const bytes = "48 69 0A ".repeat(100000).trim()
            putOnClipboard(bytes)
            paste(bytesBox)
            compare(EncodingConViewer.StrBytes.length, bytes.length)
            compare(EncodingConViewer.StrText, "Hi\n".repeat(100000))
            verify(!bytesBox.visible && item("NoteBytes").visible)
            // 300,000 characters of short lines: too many for the text box as well.
            verify(!textBox.visible && item("NoteText").visible)
        }

        function test_a_byte_string_too_long_for_its_box_previews_while_the_text_edits() {
            // Three characters of byte string a letter: the text fits its box, its bytes do not.
            const letters = EncodingConViewer.TextSide.LineLimit / 2
            typeInto(textBox, "x")
            textBox.insert(1, "y".repeat(letters - 1))
            compare(EncodingConViewer.StrBytes.length, 3 * letters - 1)
            verify(textBox.visible && textBox.activeFocus)
            verify(!bytesBox.visible && item("NoteBytes").visible)
            compare(item("PreviewBytes").contentChildren[0].text.slice(0, 8), "78 79 79")
            keyClick(Qt.Key_Backspace)
            compare(EncodingConViewer.StrBytes.length, 3 * letters - 4)
            textBox.remove(1, textBox.length)
            compare(bytesBox.text, "78")
            verify(bytesBox.visible)
        }

        function test_a_box_being_typed_in_stays_past_the_line_limit() {
            typeInto(textBox, "x")
            textBox.insert(1, "y".repeat(EncodingConViewer.TextSide.LineLimit))
            verify(EncodingConViewer.TextSide.Large)
            verify(textBox.visible && textBox.activeFocus)
            verify(!item("NoteText").visible)
            keyClick("z")
            compare(EncodingConViewer.StrText.length, EncodingConViewer.TextSide.LineLimit + 2)
            verify(EncodingConViewer.StrText.endsWith("yyz"))
            // The byte side, recomputed, is not typed in: it gives way to its preview.
            verify(!bytesBox.visible && item("NoteBytes").visible)
            textBox.remove(1, textBox.length)
            verify(!EncodingConViewer.TextSide.Large)
            compare(bytesBox.text, "78")
            // Once the text fits again, a text set from elsewhere that is too large shows as a preview.
            mouseClick(bytesBox)
            bytesBox.selectAll()
            keyClick(Qt.Key_Delete)
            putOnClipboard("y".repeat(EncodingConViewer.TextSide.LineLimit + 1))
            paste(textBox)
            verify(!textBox.visible && item("NoteText").visible)
        }

        function test_edit_anyway_gives_the_box_the_whole_text() {
            const text = lines(EncodingConViewer.TextSide.DisplayLimit * 4)
            putOnClipboard(text)
            paste(textBox)
            verify(!textBox.visible)
            const edit = item("EditText")
            verify(edit.enabled)
            mouseClick(edit)
            verify(textBox.visible && textBox.activeFocus)
            compare(textBox.length, text.length)
            textBox.cursorPosition = textBox.length
            keyClick("z")
            verify(EncodingConViewer.StrText === text + "z")
            verify(EncodingConViewer.StrBytes.endsWith("0A 7A"))
            // The bytes stay a preview; clearing the text leaves the box editing as usual.
            verify(!bytesBox.visible)
            textBox.selectAll()
            keyClick(Qt.Key_Delete)
            compare(EncodingConViewer.StrBytes, "")
            verify(textBox.visible && bytesBox.visible)
            putOnClipboard(text)
            paste(textBox)
            verify(!textBox.visible)
        }
    }
}
