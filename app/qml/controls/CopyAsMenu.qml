// The Copy as menu: the value of a number box (number) or of one expression result (form) as a
// literal for source code, a byte array or another text, each item showing what it copies.
import QtQuick
import QtQuick.Controls
import Radix

Menu {
    id: menu

    // A box's CalcNumber, or null for an expression result.
    property var number: null
    // The result form (0 Hex, 1 INT, 2 UINT, 3 FLOAT, 4 DOUBLE, 5 OCT, 6 BIN) when number is null.
    property int form: -1
    readonly property bool isFloat: menu.number === null && CopyAsViewer.IsFloatForm(menu.form)

    // A format was chosen and copied (a menu that holds this one as a submenu closes with it).
    signal copied()

    objectName: "CopyAsMenu"
    title: qsTr("Copy as")
    // Wide enough for a label and the start of what it copies, never wider than the window.
    width: Math.min(360, menu.parent && menu.parent.Window.window ? menu.parent.Window.window.width - 16 : 360)

    // The text a format gives. The properties read first make the items' bindings redraw whenever
    // the value, its radix or its type changes.
    function textOf(name) {
        if (menu.number !== null) {
            const shown = [menu.number.NumberString, NumberTypeViewer.Signed, NumberTypeViewer.Size]
            return shown.length > 0 ? menu.number.CopyAsText(name) : ""
        }
        const results = [ExpressionViewer.Hex, ExpressionViewer.INT, ExpressionViewer.UINT, ExpressionViewer.FLOAT,
                         ExpressionViewer.DOUBLE, ExpressionViewer.OCT, ExpressionViewer.BIN]
        return results[menu.form] !== undefined ? CopyAsViewer.ResultText(menu.form, name) : ""
    }

    Instantiator {
        model: menu.isFloat ? CopyAsViewer.FloatFormats : CopyAsViewer.IntegerFormats
        delegate: MenuItem {
            id: item
            required property var modelData
            readonly property string copied: menu.textOf(modelData.name)
            readonly property string shownText: copied.length > 24 ? copied.substring(0, 23) + "…" : copied
            objectName: "CopyAs_" + modelData.name
            text: modelData.label + (copied.length > 0 ? "    " + shownText : "")
            enabled: copied.length > 0
            Accessible.name: qsTr("Copy as %1").arg(modelData.label)
            Accessible.description: copied
            ToolTip.visible: hovered && copied.length > 24
            ToolTip.delay: 600
            ToolTip.text: copied
            onTriggered: {
                if (menu.number !== null)
                    menu.number.CopyAs(modelData.name)
                else
                    CopyAsViewer.CopyResult(menu.form, modelData.name)
                menu.copied()
            }
        }
        onObjectAdded: (index, object) => menu.insertItem(index, object)
        onObjectRemoved: (index, object) => menu.removeItem(object)
    }
}
