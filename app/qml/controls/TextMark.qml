// A mark under characters of a text field: the characters a reason is about, or a caret-wide mark
// at the text's end. Drawn where the field lays the characters out, so it follows the scrolling.
import QtQuick
import QtQuick.Controls
import Radix

Item {
    id: mark

    // A TextInput or a TextEdit (a text field or a text area).
    required property Item field
    // The characters [from, to); from < 0 draws nothing.
    property int from: -1
    property int to: -1
    // A text field's rectangles leave out its padding, a text area's include it.
    property bool rectanglesPadded: false

    objectName: "TextMark"
    // Recomputed as the field scrolls, is resized or its text changes.
    readonly property var layoutKey: [field.text, field.cursorRectangle, field.width, field.font, field.leftPadding]
    readonly property rect start: place(from, layoutKey)
    readonly property rect end: to > from ? place(to, layoutKey) : start

    function place(position, key) {
        return position >= 0 && position <= field.length ? field.positionToRectangle(position) : Qt.rect(0, 0, 0, 0)
    }

    visible: from >= 0 && from <= field.length
    x: (rectanglesPadded ? 0 : field.leftPadding) + start.x
    y: (rectanglesPadded ? 0 : field.topPadding) + start.y + start.height
    width: Math.max(end.x - start.x, 6)
    height: 3

    Rectangle {
        anchors.fill: parent
        radius: 1
        color: Theme.message
    }
}
