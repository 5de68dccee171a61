// What the start-up probes of the calculator and of the empty windows share: once the window is
// up, they report on standard output
//   first_frame_realtime_ns  the wall-clock time at which the first frame was on screen
//   graphics_api             what the window draws with: software, opengl, vulkan, ...
//   key_to_frame_ms          median and worst time from a key press to the frame that shows it
//   rss_kb                   resident memory once the window is up and has been used
// and quit. RADIX_PROBE_PRESSES sets how many keys a run presses (40 unless told), so that a
// profiler attached to a long run sees mostly keys. bench/app/startup.sh turns the first figure into
// a start-up time. It needs Qt GUI only: each probe tells it when a frame is on screen, as its
// toolkit learns of that.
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

// Hands a key to the window as the platform's input does, at once (Qt GUI's own, which QtTest's
// keys use too): a shortcut sees a press first and, if it takes it, the items do not. A key event
// sent to a Qt Quick window straight reaches its shortcuts and then its items as well.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                                    const QString& text = QString(), bool autorepeat = false, ushort count = 1);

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

// How many keys a run presses.
inline int Presses()
{
    bool told = false;
    const int presses = qEnvironmentVariableIntValue("RADIX_PROBE_PRESSES", &told);
    return told && presses > 0 ? presses : 40;
}

// Told of each press, of its end (the key handled), of the frame that shows it and of the end of
// the report, by a probe that can say more of its frames (see QuickFramePhases.h); any of them may
// be empty.
struct FrameObserver {
    std::function<void()> pressed;
    std::function<void()> delivered;
    std::function<void()> shown;
    std::function<void()> report;
};

// Reports the first frame, then presses alternately a digit and Backspace on `window` (every press
// changes a text on screen, so every press needs a new frame) and reports the keys and the memory.
// The probe calls the function returned each time a frame is on screen.
// `graphicsApi` names what the window draws with once it has drawn (see QuickGraphicsApi.h).
inline std::function<void()> ReportStartup(QWindow* window, std::function<const char*()> graphicsApi,
                                           FrameObserver observer = {}, int presses = Presses())
{
    struct State {
        std::vector<double> latencies;
        std::chrono::steady_clock::time_point pressed;
        bool waiting = false;
        bool first = true;
        int presses = 0;
    };
    auto state = std::make_shared<State>();

    auto press = [window, state, pressed = observer.pressed, delivered = observer.delivered] {
        const bool digit = state->presses % 2 == 0;
        const int key = digit ? Qt::Key_1 : Qt::Key_Backspace;
        const QString text = digit ? QStringLiteral("1") : QString();
        state->pressed = std::chrono::steady_clock::now();
        state->waiting = true;
        if (pressed) pressed();
        qt_handleKeyEvent(window, QEvent::KeyPress, key, Qt::NoModifier, text);
        qt_handleKeyEvent(window, QEvent::KeyRelease, key, Qt::NoModifier, text);
        if (delivered) delivered();
        ++state->presses;
    };

    // A run that never draws must still end (a long run, for a profiler, has its presses' time more).
    QTimer::singleShot(20000 + presses * 100, window, [] { QGuiApplication::exit(2); });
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
