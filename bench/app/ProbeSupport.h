// What the application probes share: finding a named item, sending a key to the window, resident
// memory, and timing an action up to the frame that shows it.
#pragma once

#include "App.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

namespace Probe {

using Clock = std::chrono::steady_clock;

// The application started as `radix` starts it; Window() is null when it did not come up.
class Session {
public:
    Session(int& argc, char** argv) : _application(argc, argv) { _launched = _app.OnLaunched(); }
    QQuickWindow* Window() { return _launched ? _app.Window() : nullptr; }
    int Run() { return QGuiApplication::exec(); }

private:
    // What `radix` does before its application object.
    struct Environment {
        Environment() { Tarnix::App::KeepDBusFromStartingABus(); }
    } _environment;
    QGuiApplication _application;
    Tarnix::App _app;
    bool _launched = false;
};

inline QQuickItem* FindItem(QQuickItem* item, const char* name)
{
    if (item == nullptr) return nullptr;
    if (item->objectName() == QLatin1String(name)) return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = FindItem(child, name)) return found;
    }
    return nullptr;
}

inline void SendKey(QQuickWindow* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString& text = QString())
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QGuiApplication::sendEvent(window, &down);
    QGuiApplication::sendEvent(window, &up);
}

inline double ResidentMb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return -1;
}

// Times an action up to the next frame on screen: the action runs at once (events sent to the
// window are handled before it returns), and the frame after it is the one that shows its result.
class FrameTimer {
public:
    explicit FrameTimer(QQuickWindow* window) : _window(window)
    {
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] {
            if (!_done) return;
            auto done = std::move(_done);
            _done = nullptr;
            done(std::chrono::duration<double, std::milli>(Clock::now() - _started).count());
        });
    }

    void Measure(const std::function<void()>& act, std::function<void(double)> done)
    {
        _done = std::move(done);
        _started = Clock::now();
        act();
        _window->update();
    }

private:
    QQuickWindow* _window;
    Clock::time_point _started;
    std::function<void(double)> _done;
};

} // namespace Probe
