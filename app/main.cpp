// radix: the calculator's window.
#include "App.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstring>
#include <memory>

// Refers to the statically linked QML module's plugin so that the linker keeps it. It stays
// outside any namespace, as the macro requires.
Q_IMPORT_QML_PLUGIN(RadixPlugin)

namespace {

struct Options {
    QCommandLineOption quitAfterFirstFrame{
        QStringLiteral("quit-after-first-frame"),
        QStringLiteral("Quit as soon as the window has drawn its first frame (for testing).")};
};

struct Described {
    QCommandLineOption help;
    QCommandLineOption version;
};

// Adds the same options on both paths of main. The text path needs the returned options because
// parse() only records them; the window path drops them because process() acts on them itself.
Described Describe(QCommandLineParser& parser, Options& options)
{
    parser.setApplicationDescription(
        QStringLiteral("A programmer's calculator: 8- to 64-bit integers, signed or unsigned, and the bit "
                       "patterns of single and double floats, keyed in hexadecimal, decimal, octal or binary."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption(options.quitAfterFirstFrame);
    return {help, version};
}

// --help and --version need no display: they are answered before the window's application starts.
bool AsksForTextOnly(int argc, char* argv[])
{
    // Starts at 1 to pass over the program's name, and compares whole arguments, so -platform does
    // not count as an option here.
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-h", "--help", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0) return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    Tarnix::App::KeepDBusFromStartingABus();
    Tarnix::App::DescribeApplication();
    if (AsksForTextOnly(argc, argv)) {
        QCoreApplication application(argc, argv);
        QCommandLineParser parser;
        Options options;
        const Described described = Describe(parser, options);
        // The window's own options (-platform NAME, ...) are unknown here and do not stop the text.
        parser.parse(QCoreApplication::arguments());
        // showVersion() and showHelp() end the process, so with both -v and -h given only the
        // version is printed.
        if (parser.isSet(described.version)) parser.showVersion();
        if (parser.isSet(described.help)) parser.showHelp();
        parser.process(application); // --help-all, or an error
        return 0;
    }

    // The constructor takes Qt's own options, such as -platform, out of the arguments, so the
    // parser below does not report them as unknown.
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    Options options;
    Describe(parser, options);
    parser.process(application); // an unknown option is reported and exits with status 1

    // Declared after the application object, so it is destroyed before it.
    Tarnix::App app;
    if (!app.OnLaunched()) return 1;
    if (parser.isSet(options.quitAfterFirstFrame)) {
        QQuickWindow* window = app.Window();
        // Queued, so quit() runs from the event loop: called before exec() has started, it would
        // have no effect.
        QObject::connect(window, &QQuickWindow::frameSwapped, &application, &QCoreApplication::quit,
                         Qt::QueuedConnection);
    }
    return application.exec();
}
