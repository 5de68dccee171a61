// What the start-up probes of the calculator and of the empty windows share: once the window is
// up, they report on standard output
//   first_frame_realtime_ns  the wall-clock time at which the first frame was on screen
//   graphics_api             what the window draws with: software, opengl, vulkan, ...
//   key_to_frame_ms          median and worst time from a key press to the frame that shows it
//   rss_kb                   resident memory once the window is up and has been used
// and quit. bench/app/startup.sh turns the first figure into a start-up time. It needs Qt GUI
// only: each probe tells it when a frame is on screen, as its toolkit learns of that.
#pragma once

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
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

inline long long RealtimeNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Told of each press, of the frame that shows it and of the end of the report, by a probe that
// can say more of its frames (see QuickFramePhases.h); any of them may be empty.
struct FrameObserver {
    std::function<void()> pressed;
    std::function<void()> shown;
    std::function<void()> report;
};

// Reports the first frame, then presses alternately a digit and Backspace on `window` (every press
// changes a text on screen, so every press needs a new frame) and reports the keys and the memory.
// The probe calls the function returned each time a frame is on screen.
// `graphicsApi` names what the window draws with once it has drawn (see QuickGraphicsApi.h).
inline std::function<void()> ReportStartup(QWindow* window, std::function<const char*()> graphicsApi,
                                           FrameObserver observer = {}, int presses = 40)
{
    struct State {
        std::vector<double> latencies;
        std::chrono::steady_clock::time_point pressed;
        bool waiting = false;
        bool first = true;
        int presses = 0;
    };
    auto state = std::make_shared<State>();

    auto press = [window, state, pressed = observer.pressed] {
        const bool digit = state->presses % 2 == 0;
        const int key = digit ? Qt::Key_1 : Qt::Key_Backspace;
        const QString text = digit ? QStringLiteral("1") : QString();
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        state->pressed = std::chrono::steady_clock::now();
        state->waiting = true;
        if (pressed) pressed();
        QGuiApplication::sendEvent(window, &down);
        QGuiApplication::sendEvent(window, &up);
        ++state->presses;
    };

    // A run that never draws must still end.
    QTimer::singleShot(20000, window, [] { QGuiApplication::exit(2); });
    return [window, state, press, presses, graphicsApi, observer] {
        if (state->first) {
            state->first = false;
            std::printf("first_frame_realtime_ns %lld\n", RealtimeNs());
            std::printf("graphics_api %s\n", graphicsApi());
            std::fflush(stdout);
            QTimer::singleShot(200, window, press);
            return;
        }
        if (!state->waiting) return;
        state->waiting = false;
        if (observer.shown) observer.shown();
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
        if (observer.report) observer.report();
        std::printf("rss_kb %ld\n", ResidentKb());
        std::fflush(stdout);
        QGuiApplication::quit();
    };
}

} // namespace Probe
