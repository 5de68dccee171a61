// A push button drawn with two items from the window's palette: the keypad's keys, the radix
// toggles, a box's own buttons and the bit buttons. The page holds a hundred of them, and the
// style's button, with its gradient panel and icon label, takes about twice as long to make.
// Pressed and checked buttons are filled in a stronger shade, a hovered one in a lighter one; the
// keyboard focus is the focus frame, made the first time the button has it.
import QtQuick
import QtQuick.Templates as T

T.Button {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 4

    contentItem: Text {
        // Sized as the button will size it from the start: at its own natural size first, a
        // centred, elided text would be laid out once more.
        width: control.availableWidth
        height: control.availableHeight
        text: control.text
        font: control.font
        color: control.palette.buttonText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 40
        implicitHeight: 24
        radius: 2
        visible: !control.flat || control.down || control.checked || control.visualFocus
                 || (control.enabled && control.hovered)
        // Pressed and checked stand out from the button colour: darker on a light palette,
        // lighter on a dark one.
        readonly property bool darkPalette: control.palette.button.hslLightness < 0.5
        color: control.down || control.checked
               ? (darkPalette ? Qt.lighter(control.palette.button, 1.45) : Qt.darker(control.palette.button, 1.15))
               : control.enabled && control.hovered ? Qt.lighter(control.palette.button, darkPalette ? 1.15 : 1.05)
               : control.palette.button
        border.width: 1
        border.color: Qt.darker(control.palette.window, 1.45)
    }

    // The focus frame, made the first time the button has the keyboard focus (null until then). A
    // handler here rather than a LazyFocusFrame: the page has a hundred of these buttons.
    property Item focusFrame: null
    onVisualFocusChanged: {
        if (!visualFocus || focusFrame) return
        focusFrame = Qt.createComponent("FocusFrame.qml").createObject(control)
        focusFrame.visible = Qt.binding(() => control.visualFocus)
    }
}
