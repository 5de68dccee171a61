// The floor of the start-up probe: an empty Qt Quick Controls window of the calculator's size,
// drawn as the calculator draws (software scene graph unless QT_QUICK_BACKEND or QSG_RHI_BACKEND
// says otherwise, Fusion style), with one label that a digit lengthens and Backspace shortens. It
// reports what radix_startup_probe reports (see StartupReport.h), so that bench/app/startup.sh can
// show what the toolkit alone costs beside the calculator.
// With --still the label lies on a still picture that covers the whole window (a panel in the
// button colour with a frame), drawn once into a texture and reused under a GPU scene graph, as
// the calculator keeps its still parts: a GPU scene graph draws every pixel of the window for every
// frame, and this is the least a window full of content costs a key press there.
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
    QQmlApplicationEngine engine;
    engine.setInitialProperties({{QStringLiteral("still"), still}});
    engine.loadData(R"(
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: window
    width: 440
    height: 760
    visible: true
    property bool still: false

    Rectangle {
        anchors.fill: parent
        visible: window.still
        color: palette.button
        border.color: Qt.darker(palette.window, 1.45)
        layer.enabled: visible && GraphicsInfo.api !== GraphicsInfo.Software
    }

    Label {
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
)");
    const auto roots = engine.rootObjects();
    auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    if (window == nullptr) return 1;
    // As the calculator does at launch: the keys go to the window that has the focus.
    window->requestActivate();
    QObject::connect(window, &QQuickWindow::frameSwapped, window, Probe::ReportStartup(window, [window] { return Probe::QuickGraphicsApi(window); }, Probe::QuickFramePhases(window)));
    return QGuiApplication::exec();
}
