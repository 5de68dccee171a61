// A push button drawn with two items from the window's palette: the keypad's keys, the radix
// toggles, a box's own buttons and the bit buttons. The page holds a hundred of them, and the
// style's button, with its gradient panel and icon label, takes about twice as long to make.
// Pressed and checked buttons are filled in a stronger shade, a hovered one in a lighter one; the
// keyboard focus is the focus frame, made the first time the button has it.
import QtQuick
import QtQuick.Templates as T
import Radix

T.Button {
    id: control

    // The label. Not the control's content item: the control would size that to the room inside
    // its padding, and a vertically centred text is laid out again at every height it is given
    // (three times before the first frame). At its own height, centred, it is laid out once.
    readonly property alias label: label

    // At least the face's least size, 40 by 24.
    implicitWidth: Math.max(40 + leftInset + rightInset, label.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(24 + topInset + bottomInset, label.implicitHeight + topPadding + bottomPadding)
    padding: 4

    // The focus frame, made the first time the button has the keyboard focus (null until then). A
    // handler here rather than a LazyFocusFrame: the page has a hundred of these buttons.
    property Item focusFrame: null
    onVisualFocusChanged: {
        if (!visualFocus || focusFrame) return
        focusFrame = Qt.createComponent("FocusFrame.qml").createObject(control)
        focusFrame.visible = Qt.binding(() => control.visualFocus)
    }

    // The face, drawn under the label. (Made with the button rather than as its deferred
    // background, which the control would make in a construction of its own.)
    Rectangle {
        anchors.fill: parent
        radius: 2
        visible: !control.flat || control.down || control.checked || control.visualFocus
                 || (control.enabled && control.hovered)
        // Pressed and checked stand out from the button colour: darker on a light palette,
        // lighter on a dark one.
        color: control.down || control.checked
               ? (Theme.darkButtons ? Qt.lighter(control.palette.button, 1.45) : Qt.darker(control.palette.button, 1.15))
               : control.enabled && control.hovered ? Qt.lighter(control.palette.button, Theme.darkButtons ? 1.15 : 1.05)
               : control.palette.button
        border.width: 1
        border.color: Qt.darker(control.palette.window, 1.45)
    }

    Text {
        id: label
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: control.availableWidth
        horizontalAlignment: Text.AlignHCenter
        // A label no button is wide enough for (a larger system font) ends in an ellipsis rather
        // than running over its neighbours.
        elide: Text.ElideRight
        text: control.text
        font: control.font
        color: control.palette.buttonText
    }
}
