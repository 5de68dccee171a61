// The floor of the start-up probe: an empty Qt Quick Controls window of the calculator's size,
// drawn as the calculator draws (software scene graph unless QT_QUICK_BACKEND or QSG_RHI_BACKEND
// says otherwise, Fusion style), with one label that a digit lengthens and Backspace shortens. It
// reports what radix_startup_probe reports (see StartupReport.h), so that bench/app/startup.sh can
// show what the toolkit alone costs beside the calculator.
// With --still the label lies on a still picture that covers the whole window (a panel in the
// button colour with a frame), drawn once into a texture and reused under a GPU scene graph, as
// the calculator keeps its still parts: a GPU scene graph draws every pixel of the window for every
// frame, and this is the least a window full of content costs a key press there.
// With --full the window is as full as the calculator's boxes page is of what the software scene
// graph walks on every frame: some 120 still nodes (sixty rounded faces with a label each) around
// the label, which lies on a translucent rounded face as the selected box's number does. The
// software scene graph repaints only the label's rectangle, but it looks at every node for each
// frame: this is what a key press costs in a window with that many things on show.
// With --selectable as well, the typed number is what the calculator's boxes show it in, a
// read-only text the user can select (a TextEdit, in the boxes' fixed-pitch font) in place of the
// label: what such a text costs a key press, beside the label's.
#include "QuickFramePhases.h"
#include "QuickGraphicsApi.h"
#include "StartupReport.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    if (QQuickStyle::name().isEmpty()) QQuickStyle::setStyle(QStringLiteral("Fusion"));
    const bool still = QCoreApplication::arguments().contains(QStringLiteral("--still"));
    const bool full = QCoreApplication::arguments().contains(QStringLiteral("--full"));
    const bool selectable = QCoreApplication::arguments().contains(QStringLiteral("--selectable"));
    QQmlApplicationEngine engine;
    engine.setInitialProperties({{QStringLiteral("still"), still}, {QStringLiteral("full"), full}});
    // The typed number's item, named in the markup below (the label unless told).
    const QByteArray typedItem = selectable ? QByteArrayLiteral(R"(TextEdit {
        readOnly: true
        selectByMouse: true
        persistentSelection: true
        wrapMode: TextEdit.Wrap
        font.family: "monospace"
        font.pixelSize: 18)")
                                            : QByteArrayLiteral("Label {");
    QByteArray markup = R"(
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: window
    width: 440
    height: 760
    visible: true
    property bool still: false
    property bool full: false

    Rectangle {
        anchors.fill: parent
        visible: window.still
        color: palette.button
        border.color: Qt.darker(palette.window, 1.45)
        layer.enabled: visible && GraphicsInfo.api !== GraphicsInfo.Software
    }

    Grid {
        visible: window.full
        x: 6
        y: 120
        columns: 5
        spacing: 4
        Repeater {
            model: window.full ? 60 : 0
            Rectangle {
                width: 82
                height: 36
                radius: 4
                color: palette.button
                border.color: Qt.darker(palette.window, 1.45)
                Text {
                    anchors.centerIn: parent
                    text: index
                    color: palette.buttonText
                }
            }
        }
    }

    Rectangle {
        visible: window.full
        anchors.fill: typed
        anchors.margins: -6
        radius: 4
        color: Qt.rgba(0.15, 0.40, 0.85, 0.14)
        border.color: "#2a66c8"
        border.width: 2
    }

    TYPED_ITEM
        id: typed
        x: window.full ? 12 : 0
        y: window.full ? 12 : 0
        width: window.full ? window.width - 24 : implicitWidth
        horizontalAlignment: window.full ? Text.AlignRight : Text.AlignLeft
        focus: true
        text: "0"
        Keys.onPressed: event => {
            if (event.text === "1")
                text += event.text
            else if (event.key === Qt.Key_Backspace)
                text = text.slice(0, -1)
        }
    }
}
)";
    engine.loadData(markup.replace("TYPED_ITEM", typedItem));
    const auto roots = engine.rootObjects();
    auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    if (window == nullptr) return 1;
    // As the calculator does at launch: the keys go to the window that has the focus.
    window->requestActivate();
    QObject::connect(window, &QQuickWindow::frameSwapped, window, Probe::ReportStartup(window, [window] { return Probe::QuickGraphicsApi(window); }, Probe::QuickFramePhases(window)));
    return QGuiApplication::exec();
}
