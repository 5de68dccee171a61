// The flags of the last operator beside the box that took its result: whether the unsigned result
// carried out of the width, whether the signed result overflowed, and the last bit a shift or a
// rotation moved out. Shown until the next entry changes a box.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Radix

RowLayout {
    id: flags

    // The box's model (NumberBox), or null.
    property var model: null
    readonly property bool shown: model !== null && model.HasFlags
    readonly property bool carry: shown && model.Carry
    readonly property bool overflow: shown && model.Overflow
    readonly property int shiftedOut: shown ? model.ShiftedOut : -1

    objectName: "CarryFlags"
    visible: shown
    spacing: Theme.spacing
    onShownChanged: if (shown) flagsLoader.active = true
    Component.onCompleted: if (shown) flagsLoader.active = true
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Flags: %1, %2%3").arg(carry ? qsTr("carry") : qsTr("no carry"))
                     .arg(overflow ? qsTr("overflow") : qsTr("no overflow"))
                     .arg(shiftedOut >= 0 ? qsTr(", bit shifted out %1").arg(shiftedOut) : "")

    // One flag: filled while it is set, outlined while it is clear.
    component Flag: Label {
        id: flag
        required property bool on
        required property string tip
        font.pixelSize: Theme.fontSize - 2
        font.bold: on
        color: on ? "white" : Theme.subtle
        leftPadding: 6
        rightPadding: 6
        topPadding: 1
        bottomPadding: 1
        Accessible.ignored: true
        background: Rectangle {
            radius: 3
            color: flag.on ? Theme.message : "transparent"
            border.color: flag.on ? Theme.message : Theme.frame
        }
        ToolTip.visible: hoverHandler.hovered
        ToolTip.delay: 600
        ToolTip.text: tip
        HoverHandler { id: hoverHandler }
    }

    Item { Layout.fillWidth: true }
    // The flags are made when first shown: most runs never use an operator key.
    Loader {
        id: flagsLoader
        active: false
        sourceComponent: Component {
            RowLayout {
                spacing: Theme.spacing
                Flag {
                    objectName: "FlagCarry"
                    text: flags.carry ? qsTr("carry") : qsTr("no carry")
                    on: flags.carry
                    tip: qsTr("The unsigned result carried out of the width (a borrow for a subtraction)")
                }
                Flag {
                    objectName: "FlagOverflow"
                    text: flags.overflow ? qsTr("overflow") : qsTr("no overflow")
                    on: flags.overflow
                    tip: qsTr("The signed result did not fit the width")
                }
                Flag {
                    objectName: "FlagShiftedOut"
                    visible: flags.shiftedOut >= 0
                    text: qsTr("out %1").arg(flags.shiftedOut)
                    on: flags.shiftedOut === 1
                    tip: qsTr("The last bit the shift or rotation moved out")
                }
            }
        }
    }
}
