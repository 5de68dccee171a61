// The settings: whether the history and the variables are kept between runs (off by default).
// Turned on, they are written to the user's configuration folder after every change; turned off,
// that file is deleted.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Radix

HelpDialog {
    id: settings

    property alias keepBox: keepBox

    objectName: "SettingsView"
    title: qsTr("Settings")
    initialFocus: keepBox

    contentItem: ColumnLayout {
        spacing: Theme.margin

        CheckBox {
            id: keepBox
            objectName: "SettingsKeep"
            Layout.fillWidth: true
            text: qsTr("Keep history and variables between runs")
            checked: SettingsViewer.KeepBetweenRuns
            focusPolicy: Qt.StrongFocus
            onToggled: SettingsViewer.KeepBetweenRuns = checked
            FocusFrame { visible: keepBox.visualFocus }
        }
        Label {
            objectName: "SettingsWhere"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            color: Theme.subtle
            font.pixelSize: Theme.fontSize - 2
            text: SettingsViewer.KeepBetweenRuns
                  ? qsTr("Saved in %1. Turning this off deletes the file.").arg(SettingsViewer.FilePath)
                  : qsTr("Off: every run starts afresh, and nothing is written.")
        }
        Label {
            objectName: "SettingsNotice"
            Layout.fillWidth: true
            visible: SettingsViewer.Notice.length > 0
            wrapMode: Text.Wrap
            color: Theme.message
            font.pixelSize: Theme.fontSize - 2
            text: SettingsViewer.Notice
        }
    }

    footer: DialogButtonBox {
        Button {
            id: closeButton
            objectName: "SettingsClose"
            text: qsTr("Close")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
