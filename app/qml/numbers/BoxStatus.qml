// What a number box says about itself: why it shows its message ("undefined", "invalid"), in a
// tooltip while the pointer is over it, and, for a moment, why a digit was not entered, with a flash
// of the box's border. The reason is also the box's accessible description. The tooltip is made
// when there is first a reason to show, the flash at the first refusal.
import QtQuick
import Radix

Item {
    id: status

    // The box, and the number it shows.
    required property Item box
    readonly property var number: box.Number ? box.Number : null
    // The last refused digit's reason, for as long as it is shown.
    property string refusal: ""
    readonly property string reason: refusal.length > 0 ? refusal
                                     : number && number.HasMessage ? number.MessageReason : ""
    // Whether the pointer is over the box.
    readonly property alias pointerOver: hover.hovered
    // The tooltip and the flash, made when first needed (null until then).
    property QtObject tip: null
    property Rectangle cue: null

    objectName: "BoxStatus"
    anchors.fill: parent
    onReasonChanged: makeTip()

    HoverHandler { id: hover }

    function makeTip() {
        if (reason.length > 0 && !tip) tip = Qt.createComponent("BoxStatusTip.qml").createObject(status, { status: status })
    }

    Timer {
        id: refusalShown
        interval: 3000
        onTriggered: status.refusal = ""
    }

    function showRefusal(reason) {
        refusal = reason
        refusalShown.restart()
        if (!cue) cue = cueComponent.createObject(status)
        cue.flash.restart()
    }
    // (A signal whose name begins with a capital has no handler name in markup: joined here.)
    Component.onCompleted: {
        if (number) number.Refused.connect(showRefusal)
        makeTip()
    }

    Component {
        id: cueComponent
        Rectangle {
            id: refusalCue
            property alias flash: flash
            objectName: "BoxRefusalCue"
            anchors.fill: parent
            radius: 4
            color: "transparent"
            border.color: Theme.message
            border.width: 2
            opacity: 0
            SequentialAnimation {
                id: flash
                NumberAnimation { target: refusalCue; property: "opacity"; to: 1; duration: 80 }
                NumberAnimation { target: refusalCue; property: "opacity"; to: 0; duration: 700 }
            }
        }
    }
}
