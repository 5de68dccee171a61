// What the start-up probes of the calculator and of the empty window share: once the window is
// up, they report on standard output
//   first_frame_realtime_ns  the wall-clock time at which the first frame was on screen
//   graphics_api             what the window draws with: software, opengl, vulkan, ...
//   key_to_frame_ms          median and worst time from a key press to the frame that shows it
//   rss_kb                   resident memory once the window is up and has been used
// and quit. bench/app/startup.sh turns the first figure into a start-up time.
#pragma once

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Probe {

inline long ResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

// The window's graphics API as QSG_RHI_BACKEND names it ("software" for the software scene graph).
inline const char* GraphicsApiName(QQuickWindow* window)
{
    QSGRendererInterface* renderer = window->rendererInterface();
    switch (renderer != nullptr ? renderer->graphicsApi() : QSGRendererInterface::Unknown) {
    case QSGRendererInterface::Software: return "software";
    case QSGRendererInterface::OpenGL: return "opengl";
    case QSGRendererInterface::Vulkan: return "vulkan";
    case QSGRendererInterface::Direct3D11: return "d3d11";
    case QSGRendererInterface::Metal: return "metal";
    case QSGRendererInterface::Null: return "null";
    default: return "unknown";
    }
}

inline long long RealtimeNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Reports the first frame, then presses alternately a digit and Backspace (every press changes a
// text on screen, so every press needs a new frame) and reports the keys and the memory.
inline void ReportStartup(QQuickWindow* window, int presses = 40)
{
    struct State {
        std::vector<double> latencies;
        std::chrono::steady_clock::time_point pressed;
        bool waiting = false;
        bool first = true;
        int presses = 0;
    };
    auto state = std::make_shared<State>();

    auto press = [window, state] {
        const bool digit = state->presses % 2 == 0;
        const int key = digit ? Qt::Key_1 : Qt::Key_Backspace;
        const QString text = digit ? QStringLiteral("1") : QString();
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        state->pressed = std::chrono::steady_clock::now();
        state->waiting = true;
        QGuiApplication::sendEvent(window, &down);
        QGuiApplication::sendEvent(window, &up);
        ++state->presses;
    };

    QObject::connect(window, &QQuickWindow::frameSwapped, window, [window, state, press, presses] {
        if (state->first) {
            state->first = false;
            std::printf("first_frame_realtime_ns %lld\n", RealtimeNs());
            std::printf("graphics_api %s\n", GraphicsApiName(window));
            std::fflush(stdout);
            QTimer::singleShot(200, window, press);
            return;
        }
        if (!state->waiting) return;
        state->waiting = false;
        state->latencies.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - state->pressed).count());
        if (state->presses < presses) {
            QTimer::singleShot(20, window, press);
            return;
        }
        std::vector<double>& latencies = state->latencies;
        std::sort(latencies.begin(), latencies.end());
        std::printf("key_to_frame_ms median %.2f worst %.2f over %zu presses\n", latencies[latencies.size() / 2],
                    latencies.back(), latencies.size());
        std::printf("rss_kb %ld\n", ResidentKb());
        std::fflush(stdout);
        QGuiApplication::quit();
    });
    // A run that never draws must still end.
    QTimer::singleShot(20000, window, [] { QGuiApplication::exit(2); });
}

} // namespace Probe
