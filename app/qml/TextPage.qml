// Placeholder of the Text converter page until its page is written.
import QtQuick
import QtQuick.Controls

Item {
    Label {
        anchors.centerIn: parent
        text: qsTr("Text converter")
    }
}
