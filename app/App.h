#pragma once
// The application object: sets the number culture from the user's locale, creates the QML engine
// and shows the main window once. Nothing is kept between runs unless the user turns that on.
#include <QFont>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <memory>

#include "core/NumberCulture.h"

class QLocale;

class QQuickWindow;

namespace Tarnix {

namespace Viewer {
class EncodingConViewer;
}

class App : public QObject {
    Q_OBJECT
public:
    explicit App(QObject* parent = nullptr);
    // Writes a change of a kept history that is still waiting.
    ~App() override;

    // Creates and shows the main window; false (after reporting the failure) when it cannot be
    // loaded. A second call leaves the window that exists in place.
    bool OnLaunched();

    // The main window once launched, else nullptr.
    QQuickWindow* Window() const;

    // Start-up steps shared with the GUI tests: the application's name and version, the culture
    // from QLocale::system() and the style. (The window icon follows the first frame.)
    static void PrepareProcess();

    // The name, version and desktop entry the process reports; needs no application object.
    static void DescribeApplication();

    // Without a session bus, libdbus would start one (dbus-launch) when the accessibility bridge
    // first connects, which writes under the home folder and outlives the window: an address it
    // cannot open keeps it from that. Called before the application object is made, while the
    // process has one thread.
    static void KeepDBusFromStartingABus();

    // The desktop entry's and the icon's name.
    static QString ApplicationId();

    // The grouped-decimal culture of `locale`: its group separator, group sizes and minus sign.
    static CalcHelper::NumberCulture CultureOf(const QLocale& locale);

    // The fonts the boxes page draws its texts in when the window first shows at its first size
    // (the controls' face at four sizes and in bold for the title, the fixed-pitch one of the
    // numbers and keys at three), made while the markup is read.
    static QList<QFont> FirstFrameFonts();

    // The message of a failed start, naming the page that could not be loaded.
    static QString NavigationFailedMessage();

    // Called when `engine` first hands the converter to the page (the text page is made when first
    // shown): from then on the memory of a large text goes back once the converter no longer holds one.
    static void WatchLargeTexts(QQmlEngine* engine, Viewer::EncodingConViewer& viewer);

private:
    // What the first frame needs and reading the markup does not, made while the markup is read.
    static void PrepareWhileReading();
    void ReleaseLargeTexts(Viewer::EncodingConViewer& viewer);

    // The application whose engine WatchLargeTexts hears from.
    static App* s_current;

    QQmlEngine _engine;
    // The main window once made; deleted before the engine.
    std::unique_ptr<QObject> _window;
    bool _launched = false;
};

} // namespace Tarnix
