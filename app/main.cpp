// radix: the calculator's window.
#include "App.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <sys/stat.h>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(RadixPlugin)

namespace {
// Whether libdbus has a session bus to connect to: an address given, or the user's own socket in
// the runtime folder.
bool SessionBusKnown()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) return false;
    struct stat bus {};
    return ::stat((runtime + "/bus").constData(), &bus) == 0 && S_ISSOCK(bus.st_mode) && bus.st_uid == ::getuid();
}

// Without a session bus, libdbus would start one (dbus-launch), which writes under the home folder
// and outlives the window. An address it cannot open keeps it from that; accessibility then works
// only through a bus that the X server names, as it would with no bus at all.
void KeepDBusFromStartingABus()
{
    if (!SessionBusKnown()) qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}
} // namespace

int main(int argc, char* argv[])
{
    KeepDBusFromStartingABus();
    QGuiApplication application(argc, argv);
    Tarnix::App app;
    if (!app.OnLaunched()) return 1;
    return application.exec();
}
