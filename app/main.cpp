// radix: the calculator's window.
#include "App.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(RadixPlugin)

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    Tarnix::App app;
    if (!app.OnLaunched()) return 1;
    return application.exec();
}
