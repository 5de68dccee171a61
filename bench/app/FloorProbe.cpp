// The floor of the start-up probe: an empty Qt Quick Controls window of the calculator's size,
// drawn as the calculator draws (software scene graph unless QT_QUICK_BACKEND or QSG_RHI_BACKEND
// says otherwise, Fusion style), with one label that a digit lengthens and Backspace shortens. It
// reports what radix_startup_probe reports (see StartupReport.h), so that bench/app/startup.sh can
// show what the toolkit alone costs beside the calculator.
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
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    width: 440
    height: 760
    visible: true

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
