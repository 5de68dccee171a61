// The Copy menu of a history entry: its result in each of the seven forms at the entry's own type,
// and every copy format, from the entry's integer form and from its float form.
import QtQuick
import QtQuick.Controls
import Radix

Menu {
    id: menu

    // The entry's row in the history.
    property int row: -1
    readonly property var forms: [
        { name: "HEX", spoken: qsTr("Hexadecimal") }, { name: "INT", spoken: qsTr("Signed decimal") },
        { name: "UINT", spoken: qsTr("Unsigned decimal") }, { name: "FLOAT", spoken: qsTr("Single float") },
        { name: "DOUBLE", spoken: qsTr("Double float") }, { name: "OCT", spoken: qsTr("Octal") },
        { name: "BIN", spoken: qsTr("Binary") }
    ]

    objectName: "HistoryCopyMenu"
    title: qsTr("Copy")
    width: Math.min(360, menu.parent && menu.parent.Window.window ? menu.parent.Window.window.width - 16 : 360)

    function shortened(text) {
        return text.length > 24 ? text.substring(0, 23) + "…" : text
    }

    Instantiator {
        model: menu.forms
        delegate: MenuItem {
            required property var modelData
            required property int index
            readonly property string copied: HistoryViewer.FormText(menu.row, index)
            objectName: "HistoryCopy_" + modelData.name
            text: modelData.name + "    " + menu.shortened(copied)
            enabled: copied.length > 0
            Accessible.name: qsTr("Copy %1").arg(modelData.spoken)
            Accessible.description: copied
            onTriggered: HistoryViewer.CopyForm(menu.row, index)
        }
        onObjectAdded: (index, object) => menu.insertItem(index, object)
        onObjectRemoved: (index, object) => menu.removeItem(object)
    }

    MenuSeparator {}

    // (An inline component sees none of this file's ids: what it needs is handed in.)
    component FormatsMenu: Menu {
        id: formats
        property int row: -1
        property bool asFloat: false
        signal copied()
        function shortened(text) {
            return text.length > 24 ? text.substring(0, 23) + "…" : text
        }
        Instantiator {
            model: formats.asFloat ? CopyAsViewer.FloatFormats : CopyAsViewer.IntegerFormats
            delegate: MenuItem {
                required property var modelData
                readonly property string copied: HistoryViewer.CopyAsText(formats.row, modelData.name, formats.asFloat)
                objectName: (formats.asFloat ? "HistoryCopyFloatAs_" : "HistoryCopyAs_") + modelData.name
                text: modelData.label + (copied.length > 0 ? "    " + formats.shortened(copied) : "")
                enabled: copied.length > 0
                Accessible.name: qsTr("Copy as %1").arg(modelData.label)
                Accessible.description: copied
                onTriggered: {
                    HistoryViewer.CopyAs(formats.row, modelData.name, formats.asFloat)
                    formats.copied()
                }
            }
            onObjectAdded: (index, object) => formats.insertItem(index, object)
            onObjectRemoved: (index, object) => formats.removeItem(object)
        }
    }

    FormatsMenu {
        objectName: "HistoryCopyAsMenu"
        title: qsTr("Copy as")
        width: menu.width
        row: menu.row
        onCopied: menu.close()
    }
    FormatsMenu {
        objectName: "HistoryCopyFloatAsMenu"
        title: qsTr("Copy float as")
        width: menu.width
        row: menu.row
        asFloat: true
        onCopied: menu.close()
    }
}
