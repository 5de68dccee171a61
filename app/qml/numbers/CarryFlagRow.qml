// The three flags of a box's CarryFlags, made when the flags are first shown.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Radix

RowLayout {
    id: row

    required property CarryFlags flags

    spacing: Theme.spacing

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

    Flag {
        objectName: "FlagCarry"
        text: row.flags.carry ? qsTr("carry") : qsTr("no carry")
        on: row.flags.carry
        tip: qsTr("The unsigned result carried out of the width (a borrow for a subtraction)")
    }
    Flag {
        objectName: "FlagOverflow"
        text: row.flags.overflow ? qsTr("overflow") : qsTr("no overflow")
        on: row.flags.overflow
        tip: qsTr("The signed result did not fit the width")
    }
    Flag {
        objectName: "FlagShiftedOut"
        visible: row.flags.shiftedOut >= 0
        text: qsTr("out %1").arg(row.flags.shiftedOut)
        on: row.flags.shiftedOut === 1
        tip: qsTr("The last bit the shift or rotation moved out")
    }
}
