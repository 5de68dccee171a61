// The short guide to the expression language: the number modes, operands, operators and
// functions, each with an example and the result it gives. The texts are the view model's, whose
// examples are checked against the engine.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Radix

Rectangle {
    id: guide

    implicitHeight: sections.implicitHeight + 2 * Theme.margin
    radius: 4
    color: Theme.palette.base
    border.color: Theme.frame
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Expression guide")

    ColumnLayout {
        id: sections
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spacing

        Repeater {
            model: ExpressionHelp.Sections
            ColumnLayout {
                id: section
                required property var modelData
                Layout.fillWidth: true
                spacing: 2

                Label {
                    text: section.modelData.title
                    font.bold: true
                    font.pixelSize: Theme.fontSize - 1
                }
                Repeater {
                    model: section.modelData.entries
                    // How it is written, what it means, and an example with its result.
                    RowLayout {
                        id: entry
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: Theme.margin
                        Accessible.role: Accessible.StaticText
                        Accessible.name: modelData.written + ": " + modelData.meaning + ", " + modelData.example
                                         + " gives " + modelData.result

                        Label {
                            objectName: "GuideWritten"
                            Layout.preferredWidth: writtenMetrics.advanceWidth
                            Layout.alignment: Qt.AlignTop
                            text: entry.modelData.written
                            font.family: Theme.monoFamily
                            font.pixelSize: Theme.fontSize - 2
                            wrapMode: Text.Wrap
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0
                            Label {
                                Layout.fillWidth: true
                                text: entry.modelData.meaning
                                font.pixelSize: Theme.fontSize - 2
                                wrapMode: Text.Wrap
                            }
                            Label {
                                objectName: "GuideExample"
                                Layout.fillWidth: true
                                text: entry.modelData.example + "  →  " + entry.modelData.result
                                font.family: Theme.monoFamily
                                font.pixelSize: Theme.fontSize - 3
                                color: Theme.subtle
                                wrapMode: Text.WrapAnywhere
                            }
                        }
                    }
                }
            }
        }
    }

    TextMetrics {
        id: writtenMetrics
        font.family: Theme.monoFamily
        font.pixelSize: Theme.fontSize - 2
        text: "+  -  *  /  %"
    }
}
