// A text field for an expression (the expression box and the variables' value box) or a name. It
// takes texts far longer than a text field's default 32,767 characters; a change past `longest` (a
// paste, a drop, a text set whole) is refused, visibly, because every keystroke lays the whole line
// out again and typing in a longer one would crawl.
import QtQuick
import QtQuick.Controls
import Radix

TextField {
    id: field

    readonly property int longest: 131072
    // What the field holds, for the refusal: "an expression" or "a name".
    property string holds: qsTr("an expression")
    // The last insertion was refused for its length; cleared by the next edit.
    property bool refused: false
    // The text before the latest change, to go back to; shared with the field's, not copied.
    property string kept: ""
    property bool restoring: false
    // A paste by the key leaves out the white space and line ends around the clipboard's text (a
    // terminal copy's line end); a name takes the text as it is.
    property bool trimsPaste: true

    // One more than is kept, so that a text cut at the limit shows that it was too long.
    maximumLength: longest + 1
    selectByMouse: true
    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
    Accessible.description: refused ? ToolTip.text : ""
    ToolTip.visible: refused
    ToolTip.timeout: 8000
    ToolTip.text: qsTr("Not taken: %1 holds at most %2 characters.").arg(holds).arg(longest.toLocaleString(Qt.locale(), "f", 0))

    // Puts `pasted` over the selection. A long text replaces the field's text whole: the field's undo
    // keeps a step for every character inserted, some 28 bytes each, which it never gives back, so
    // that every long paste would hold megabytes more. A short one stays one undo step.
    function pasteText(pasted) {
        const start = Math.min(selectionStart, selectionEnd)
        const end = Math.max(selectionStart, selectionEnd)
        if (pasted.length < 4096) {
            remove(start, end)
            insert(start, pasted)
            return
        }
        text = text.slice(0, start) + pasted + text.slice(end)
        if (!refused)
            cursorPosition = start + pasted.length
    }

    Keys.onPressed: event => {
        if (!event.matches(StandardKey.Paste)) return
        event.accepted = true
        pasteText(trimsPaste ? MainPage.TrimmedClipboardText() : MainPage.ClipboardText())
    }

    onTextChanged: {
        if (restoring)
            return
        if (length <= longest) {
            refused = false
            kept = text
            return
        }
        // Back to the text before the change, the caret where the insertion began.
        restoring = true
        const at = Math.min(cursorPosition, kept.length)
        text = kept
        cursorPosition = at
        restoring = false
        refused = true
    }
}
