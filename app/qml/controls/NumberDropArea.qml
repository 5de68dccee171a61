// A drop target for numbers dragged inside the program. It takes only the program's own drags with
// a key its kind accepts (drags from other programs are refused as they enter) and frames itself
// while such a drag is over it.
import QtQuick
import Radix

DropArea {
    id: area

    // DragDrop.NumberBoxTarget (all three keys), DragDrop.ExpressionTarget or
    // DragDrop.VariableTarget (the number-box key only).
    property int target: DragDrop.NumberBoxTarget
    property real radius: 4
    // Where the cue is drawn: over the area, or over an item whose controls the area lies under.
    property Item cueParent: area
    property string cueName: "DropCue"
    property real cueZ: 0
    // The cue, made when a drag it takes first comes over the area (null until then).
    property Rectangle cue: null

    // A drop this target accepted; the owner applies it.
    signal numberDropped(QtObject source, var keys)

    z: 100
    onEntered: drag => {
        if (DragDrop.Accepts(area.target, drag.source, drag.keys))
            drag.accept(Qt.MoveAction)
        else
            drag.accepted = false
    }
    onDropped: drop => {
        if (!DragDrop.Accepts(area.target, drop.source, drop.keys)) {
            drop.accepted = false
            return
        }
        drop.accept(Qt.MoveAction)
        area.numberDropped(drop.source, drop.keys)
    }

    onContainsDragChanged: if (containsDrag && !cue) cue = cueComponent.createObject(cueParent)

    Component {
        id: cueComponent
        Rectangle {
            objectName: area.cueName
            anchors.fill: parent
            z: area.cueZ
            visible: area.containsDrag
            radius: area.radius
            color: Theme.selection
            border.color: Theme.selectionBorder
            border.width: 2
        }
    }
}
