// The flags of the last operator beside the box that took its result: whether the unsigned result
// carried out of the width, whether the signed result overflowed, and the last bit a shift or a
// rotation moved out. Shown until the next entry changes a box.
import QtQuick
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
    onShownChanged: if (shown) makeFlags()
    Component.onCompleted: if (shown) makeFlags()
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Flags: %1, %2%3").arg(carry ? qsTr("carry") : qsTr("no carry"))
                     .arg(overflow ? qsTr("overflow") : qsTr("no overflow"))
                     .arg(shiftedOut >= 0 ? qsTr(", bit shifted out %1").arg(shiftedOut) : "")

    // The flags are made when first shown: most runs never use an operator key. (From a file of
    // their own, so that the window starts without reading their markup.)
    function makeFlags() {
        if (flagsLoader.status === Loader.Null) flagsLoader.setSource("CarryFlagRow.qml", { flags: flags })
    }

    Item { Layout.fillWidth: true }
    Loader { id: flagsLoader }
}
