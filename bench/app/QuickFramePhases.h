// Where the frame after a key press goes in a Qt Quick window, for the start-up probes when
// RADIX_PROBE_PHASES is set: the median time from the press to each stage of that frame, printed as
//   frame_phases_ms handled H synced S recorded R shown F swapped W delivered D begun B
// delivered: the key's press and release were handled (the calls that sent them returned); begun:
// the window was asked for the frame (its update request arrived); handled: the items that asked to
// be laid out again were, and the frame's drawing begins (after animating); synced: the items'
// changes reached the scene graph (after synchronizing); recorded: the scene graph's draw calls were
// recorded (after rendering; the software scene graph has painted the window by then); shown: the
// frame was on screen (frame swapped, as the gui thread learns of it); swapped: the same, on the
// thread that swapped it. Under a GPU API what lies between recorded and swapped is the API at
// work: its draw calls carried out, the pixels shaded and the frame handed to the window; what lies
// between swapped and shown is the gui thread still busy when the frame was up.
#pragma once

#include "StartupReport.h"

#include <QQuickWindow>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Probe {

inline FrameObserver QuickFramePhases(QQuickWindow* window)
{
    if (qEnvironmentVariableIsEmpty("RADIX_PROBE_PHASES")) return {};
    enum Stage { Handled, Synced, Recorded, Swapped, Delivered, Begun, Stages };
    struct State {
        std::chrono::steady_clock::time_point pressed;
        // Stamped on the render thread (a threaded render loop) while the gui thread waits.
        std::array<std::atomic<long long>, Stages> stamps{};
        std::atomic<bool> armed = false;
        std::array<std::vector<double>, Stages + 1> phases;
    };
    auto state = std::make_shared<State>();
    // The first time a stage is reached after a press.
    auto stamp = [state](Stage stage) {
        if (!state->armed) return;
        long long expected = 0;
        const long long now = std::chrono::steady_clock::now().time_since_epoch().count();
        state->stamps[stage].compare_exchange_strong(expected, now);
    };
    // Sees the update request before the window handles it.
    class Requests : public QObject {
    public:
        Requests(QObject* parent, std::function<void()> begun) : QObject(parent), _begun(std::move(begun)) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::UpdateRequest) _begun();
            return false;
        }

    private:
        std::function<void()> _begun;
    };
    window->installEventFilter(new Requests(window, [stamp] { stamp(Begun); }));
    QObject::connect(
        window, &QQuickWindow::afterAnimating, window, [stamp] { stamp(Handled); }, Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::afterSynchronizing, window, [stamp] { stamp(Synced); }, Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::afterRendering, window, [stamp] { stamp(Recorded); }, Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [stamp] { stamp(Swapped); }, Qt::DirectConnection);

    FrameObserver observer;
    observer.pressed = [state] {
        for (auto& stamp : state->stamps) stamp = 0;
        state->pressed = std::chrono::steady_clock::now();
        state->armed = true;
    };
    observer.delivered = [stamp] { stamp(Delivered); };
    observer.shown = [state] {
        state->armed = false;
        const long long pressed = state->pressed.time_since_epoch().count();
        using Ticks = std::chrono::steady_clock::duration;
        const auto ms = [](Ticks ticks) { return std::chrono::duration<double, std::milli>(ticks).count(); };
        for (int stage = 0; stage < Stages; ++stage) {
            const long long at = state->stamps[stage];
            // A stage the frame did not pass through (no sync needed) is not counted.
            if (at != 0) state->phases[stage].push_back(ms(Ticks(at - pressed)));
        }
        state->phases[Stages].push_back(ms(std::chrono::steady_clock::now() - state->pressed));
    };
    observer.report = [state] {
        const auto median = [](std::vector<double> values) {
            if (values.empty()) return -1.0;
            std::sort(values.begin(), values.end());
            return values[values.size() / 2];
        };
        std::printf("frame_phases_ms handled %.2f synced %.2f recorded %.2f shown %.2f swapped %.2f delivered %.2f "
                    "begun %.2f\n",
                    median(state->phases[Handled]), median(state->phases[Synced]),
                    median(state->phases[Recorded]), median(state->phases[Stages]),
                    median(state->phases[Swapped]), median(state->phases[Delivered]), median(state->phases[Begun]));
    };
    return observer;
}

} // namespace Probe
