// Starts the application exactly as `radix` does and reports its first frame, its key-press-to-frame
// time and its memory (see StartupReport.h), then quits.
#include "ProbeSupport.h"
#include "QuickFramePhases.h"
#include "QuickGraphicsApi.h"
#include "StartupReport.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(RadixPlugin)

int main(int argc, char* argv[])
{
    Probe::Session session(argc, argv);
    QQuickWindow* window = session.Window();
    if (window == nullptr) return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, Probe::ReportStartup(window, [window] { return Probe::QuickGraphicsApi(window); }, Probe::QuickFramePhases(window)));
    return session.Run();
}
