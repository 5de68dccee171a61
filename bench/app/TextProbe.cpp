// Responsiveness of the text converter page with large texts: starts the application as `radix`
// does, shows the text page and, for each size of RADIX_PROBE_KB (kilobytes, comma-separated,
// default "1000,10000"), pastes a text of that size into the text box twice: once left as the page
// shows it, once after asking for the editing box despite the size ("edit_anyway"), when the page
// offers it. It reports on standard output:
//   paste_ms        Ctrl+V of the text into the text box, up to the frame that shows it
//   edit_anyway_ms  the click on "Edit anyway", up to the frame that shows the text in the box
//   key_ms          median and worst key-press-to-frame time of keys typed with the text in place
//                   (into the box while it edits, else wherever the focus went), and the length of
//                   the text after them (one more letter when they reached it)
//   idle_cpu_pct    the process's CPU use while nothing happens, a second after the last action:
//                   with the focus where the paste left it (caret moved to the start, in view),
//                   in the byte side, and on every other page
//   clear_ms        clearing the text (the page's Clear, or select all and Delete), up to its frame
//   rss_mb          resident memory at start, with the text, and a second after it was cleared
// then quits. bench/app/long-text.sh runs it under a virtual display.
#include "App.h"
#include "ProbeSupport.h"
#include "viewmodels/EncodingConViewer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(RadixPlugin)

namespace {

using Probe::Clock;
using Probe::FindItem;
using Probe::ResidentMb;
using Probe::SendKey;

double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Lines of mixed prose such as a pasted log or document holds, with a few characters outside
// ASCII so that every code page has work to do.
QString LargeText(qsizetype chars)
{
    QString line = QStringLiteral("Grüße 12345, the quick brown fox jumps over the lazy dog; 中文 and more text here.\n");
    // RADIX_PROBE_LINES=0: one paragraph, the hardest text for a box.
    if (const char* lines = std::getenv("RADIX_PROBE_LINES"); lines != nullptr && std::atoi(lines) == 0)
        line.back() = QLatin1Char(' ');
    QString text;
    text.reserve(chars + line.size());
    while (text.size() < chars) text += line;
    text.truncate(chars);
    return text;
}

void Click(QQuickItem* button) { QMetaObject::invokeMethod(button, "clicked"); }

} // namespace

int main(int argc, char* argv[])
{
    Probe::Session session(argc, argv);
    QQuickWindow* window = session.Window();
    if (window == nullptr) return 1;

    std::vector<double> sizes;
    const char* kb = std::getenv("RADIX_PROBE_KB");
    for (const QString& part : QString::fromLatin1(kb != nullptr ? kb : "1000,10000").split(QLatin1Char(','))) {
        if (const double n = part.toDouble(); n > 0) sizes.push_back(n);
    }
    // Odd: letters and Backspace alternate, so the text ends one letter longer when the keys reached it.
    constexpr int kPresses = 21;
    // RADIX_PROBE_IDLE_MS: how long the idle CPU is measured with the focus where the paste left it.
    const char* idleEnv = std::getenv("RADIX_PROBE_IDLE_MS");
    const int idleMs = idleEnv != nullptr ? std::max(200, std::atoi(idleEnv)) : 3000;

    // The probe is a queue of steps; each one calls `next` when it is done.
    std::deque<std::function<void()>> steps;
    auto next = [&] {
        if (steps.empty()) {
            QGuiApplication::quit();
            return;
        }
        auto step = std::move(steps.front());
        steps.pop_front();
        step();
    };
    auto after = [&](int ms) { QTimer::singleShot(ms, window, next); };

    // One measured step: act, then take the time when the next frame is on screen.
    Probe::FrameTimer timer(window);
    auto measure = [&](const std::function<void()>& act, std::function<void(double)> done) {
        timer.Measure(act, std::move(done));
    };

    auto item = [&](const char* name) { return FindItem(window->contentItem(), name); };
    // Idle CPU over `ms`, once the work of the last action (and the script engine's collection of
    // its garbage) has settled.
    auto idle = [&](const char* where, int ms) {
        steps.push_back([&] { after(1000); });
        steps.push_back([&, where, ms] {
            const double cpu = CpuSeconds();
            const auto wall = Clock::now();
            QTimer::singleShot(ms, window, [&, where, cpu, wall] {
                const double seconds = std::chrono::duration<double>(Clock::now() - wall).count();
                std::printf("  idle_cpu_pct %-12s %.2f\n", where, 100.0 * (CpuSeconds() - cpu) / seconds);
                next();
            });
        });
    };
    auto showPage = [&](int page) {
        steps.push_back([&, page] {
            window->setProperty("currentPage", page);
            after(600);
        });
    };

    auto typeKeys = [&](const char* name) {
        steps.push_back([&, name] {
            auto times = std::make_shared<std::vector<double>>();
            auto press = std::make_shared<std::function<void()>>();
            *press = [&, name, times, press] {
                const bool letter = times->size() % 2 == 0;
                measure([&, letter] {
                    if (letter)
                        SendKey(window, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
                    else
                        SendKey(window, Qt::Key_Backspace);
                }, [&, name, times, press](double ms) {
                    times->push_back(ms);
                    if (times->size() < kPresses) {
                        QTimer::singleShot(20, window, *press);
                        return;
                    }
                    std::sort(times->begin(), times->end());
                    std::printf("  %s median %.2f worst %.2f over %zu presses\n", name, (*times)[times->size() / 2],
                                times->back(), times->size());
                    std::printf("  text_chars_after_keys %lld\n",
                                static_cast<long long>(Tarnix::Viewer::EncodingConViewer::Instance().StrText().size()));
                    after(300);
                });
            };
            (*press)();
        });
    };
    auto measured = [&](const char* name, std::function<void()> act) {
        steps.push_back([&, name, act] {
            measure(act, [&, name](double ms) {
                std::printf("  %s %.2f\n", name, ms);
                after(300);
            });
        });
    };
    // Pastes `size` kilobytes into the text box; then keys, idle CPU and clearing, with the page as
    // the paste leaves it or, with `editAnyway`, after asking for the editing box despite the size.
    auto pasteRun = [&](double size, bool editAnyway) {
        steps.push_back([&, size, editAnyway] {
            const QString text = LargeText(static_cast<qsizetype>(size * 1000));
            QGuiApplication::clipboard()->setText(text);
            std::printf("text_chars %lld%s\n", static_cast<long long>(text.size()), editAnyway ? " edit_anyway" : "");
            item("TextBoxText")->forceActiveFocus();
            next();
        });
        measured("paste_ms", [&] { SendKey(window, Qt::Key_V, Qt::ControlModifier); });
        if (editAnyway) {
            steps.push_back([&] {
                QQuickItem* edit = item("EditText");
                if (edit == nullptr || !edit->isVisible() || !edit->isEnabled()) {
                    std::printf("  the editing box is not offered\n");
                    next();
                    return;
                }
                measure([&, edit] { Click(edit); }, [&](double ms) {
                    std::printf("  edit_anyway_ms %.2f\n", ms);
                    after(300);
                });
            });
        }
        typeKeys("key_ms");
        steps.push_back([&] {
            std::printf("  rss_mb with_text %.1f\n", ResidentMb());
            next();
        });
        // The caret in view, where its blinking is drawn.
        steps.push_back([&] {
            SendKey(window, Qt::Key_Home, Qt::ControlModifier);
            next();
        });
        idle("focus_here", idleMs);
        if (!editAnyway) {
            steps.push_back([&] {
                if (QQuickItem* bytes = item("TextBoxBytes"); bytes != nullptr && bytes->isVisible())
                    bytes->forceActiveFocus();
                else if (QQuickItem* preview = item("PreviewBytes"))
                    preview->forceActiveFocus();
                after(200);
            });
            idle("bytes_box", 3000);
            for (int page : {0, 1, 3, 4}) {
                showPage(page);
                idle(page == 0 ? "page0" : page == 1 ? "page1" : page == 3 ? "page3" : "page4", 1500);
            }
            showPage(2);
        }
        measured("clear_ms", [&] {
            QQuickItem* clear = item("ClearText");
            if (clear != nullptr && clear->isVisible()) {
                Click(clear);
            } else {
                item("TextBoxText")->forceActiveFocus();
                SendKey(window, Qt::Key_A, Qt::ControlModifier);
                SendKey(window, Qt::Key_Delete);
            }
        });
        steps.push_back([&] {
            QGuiApplication::clipboard()->clear();
            after(1000);
        });
        steps.push_back([&] {
            std::printf("  rss_mb cleared %.1f\n", ResidentMb());
            std::fflush(stdout);
            next();
        });
    };

    steps.push_back([&] {
        showPage(2);
        steps.push_back([&] {
            std::printf("rss_mb start %.1f\n", ResidentMb());
            next();
        });
        for (double size : sizes) {
            for (bool editAnyway : {false, true}) pasteRun(size, editAnyway);
        }
        next();
    });

    bool first = true;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (!first) return;
        first = false;
        after(300);
    });
    // A run that never draws must still end.
    const char* limit = std::getenv("RADIX_PROBE_TIMEOUT_S");
    QTimer::singleShot((limit != nullptr ? std::atoi(limit) : 300) * 1000, window, [] {
        std::fprintf(stderr, "the probe timed out\n");
        QGuiApplication::exit(2);
    });
    return session.Run();
}
