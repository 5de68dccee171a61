// Starts the application exactly as `radix` does and reports, on standard output:
//   first_frame_realtime_ns  the wall-clock time at which the first frame was on screen
//   key_to_frame_ms          median and worst time from a key press to the frame that shows it
//   rss_kb                   resident memory once the window is up and has been used
// then quits. bench/app/startup.sh turns the first figure into a start-up time.
#include "App.h"
#include "ProbeSupport.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(RadixPlugin)

namespace {

long ResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

long long RealtimeNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace

int main(int argc, char* argv[])
{
    Probe::Session session(argc, argv);
    QQuickWindow* window = session.Window();
    if (window == nullptr) return 1;

    constexpr int kPresses = 40;
    std::vector<double> latencies;
    std::chrono::steady_clock::time_point pressed;
    bool waiting = false;
    bool first = true;
    int presses = 0;

    // Alternately a digit and Backspace: every press changes the selected box, so every press
    // needs a new frame.
    auto press = [&] {
        const bool digit = presses % 2 == 0;
        const int key = digit ? Qt::Key_1 : Qt::Key_Backspace;
        const QString text = digit ? QStringLiteral("1") : QString();
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        pressed = std::chrono::steady_clock::now();
        waiting = true;
        QGuiApplication::sendEvent(window, &down);
        QGuiApplication::sendEvent(window, &up);
        ++presses;
    };

    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (first) {
            first = false;
            std::printf("first_frame_realtime_ns %lld\n", RealtimeNs());
            std::fflush(stdout);
            QTimer::singleShot(200, window, press);
            return;
        }
        if (!waiting) return;
        waiting = false;
        latencies.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - pressed).count());
        if (presses < kPresses) {
            QTimer::singleShot(20, window, press);
            return;
        }
        std::sort(latencies.begin(), latencies.end());
        std::printf("key_to_frame_ms median %.2f worst %.2f over %zu presses\n", latencies[latencies.size() / 2],
                    latencies.back(), latencies.size());
        std::printf("rss_kb %ld\n", ResidentKb());
        std::fflush(stdout);
        QGuiApplication::quit();
    });
    // A run that never draws must still end.
    QTimer::singleShot(20000, window, [] { QGuiApplication::exit(2); });
    return session.Run();
}
