// The key that shows the bit field's actions and the value's facts on the bits page.
import QtQuick
import QtQuick.Controls
import Radix

LightButton {
    objectName: "ButtonShowField"
    text: qsTr("Field")
    checkable: true
    flat: !checked
    focusPolicy: Qt.TabFocus
    implicitHeight: Theme.compact
    font.pixelSize: Theme.fontSize - 2
    Accessible.name: qsTr("Show the bit field and the value's facts")
    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: qsTr("The selected bits as a field with its actions, and the facts of the value")
}
