// Page 0: the four number boxes (the list ListBoxMain, the third box selected at start) and the
// input buttons. Narrow windows stack the keypad under the boxes, wide ones put it beside them.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Radix

Item {
    id: page

    readonly property bool wide: width >= 640
    property alias listBoxMain: listBoxMain

    GridLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        columns: page.wide ? 2 : 1
        rowSpacing: Theme.margin
        columnSpacing: Theme.margin * 2

        ScrollView {
            id: boxesView
            objectName: "PageScroller"
            Layout.fillWidth: true
            // As tall as the boxes need; on a short window it gives way (and scrolls) first.
            Layout.fillHeight: page.wide
            Layout.minimumHeight: Math.min(listBoxMain.implicitHeight, 120)
            Layout.preferredHeight: listBoxMain.implicitHeight
            Layout.maximumHeight: page.wide ? Number.POSITIVE_INFINITY : listBoxMain.implicitHeight
            Layout.preferredWidth: page.wide ? page.width * 0.55 : page.width
            contentWidth: availableWidth
            contentHeight: listBoxMain.implicitHeight
            clip: true

            ColumnLayout {
                id: listBoxMain
                objectName: "ListBoxMain"
                width: boxesView.availableWidth
                spacing: Theme.spacing
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Number boxes")

                Repeater {
                    model: 4
                    NumberBox {
                        required property int index
                        listIndex: index
                        compactWhenIdle: page.height < 600
                        Layout.fillWidth: true
                    }
                }
            }
        }

        Keypad {
            id: keypad
            objectName: "Keypad"
            Layout.fillWidth: true
            Layout.preferredWidth: page.wide ? page.width * 0.45 : page.width
            // The keys grow into the room a tall window leaves, up to a comfortable size.
            Layout.fillHeight: true
            Layout.minimumHeight: implicitHeight
            Layout.maximumHeight: 4 * 64 + 3 * rowSpacing
            Layout.alignment: Qt.AlignTop
        }
    }
}
