// How long a paste freezes the window: starts the application as `radix` does, puts a text of
// RADIX_PROBE_MB million characters (default 1) on the clipboard, gives the focus to the control
// RADIX_PROBE_CONTROL names (default "text") and presses Ctrl+V. The controls and their texts:
//   box        the selected number box, keys on the Boxes page: zeros ending in 12345 (a decimal
//              number at every size)
//   expression the expression box: 1+1+1…
//   var_name   the variables' name box: xxx…
//   var_value  the variables' value box: 1+1+1…
//   text       the text converter's text box: lines of prose with a few characters beyond ASCII
//   bytes      the text converter's bytes box: 48 69 20 …
// It prints one line of fields on standard output:
//   fill_ms    putting the text on the clipboard (not part of the freeze)
//   frozen_ms  Ctrl+V up to the first frame that shows the result of the paste
//   gap_ms     the longest wait between ticks of a 10 ms timer in the half second after that frame
//   key_ms     a further key (End) up to its frame
//   rss_mb     resident memory after the paste
//   shows      what the control shows afterwards
// then quits. A watchdog thread reports a paste that has not shown its result after
// RADIX_PROBE_FREEZE_S seconds (default 60) and ends the process. bench/app/paste.sh runs it for
// every control and size under a virtual display.
#include "App.h"
#include "ProbeSupport.h"
#include "viewmodels/CalcNumber.h"
#include "viewmodels/EncodingConViewer.h"
#include "viewmodels/NumberBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(RadixPlugin)

namespace {

using Probe::Clock;
using Viewer = Tarnix::Viewer::EncodingConViewer;

struct Control {
    const char* name;
    int page;
    // The item that takes the focus before the paste; null for the page itself.
    const char* item;
    QString piece;
    // The piece is a prefix of the text; the text ends in this.
    QString ending;
};

const Control kControls[] = {
    {"box", 0, nullptr, QStringLiteral("0"), QStringLiteral("12345")},
    {"expression", 3, "TextBoxExpression", QStringLiteral("1+"), QStringLiteral("1")},
    {"var_name", 4, "TextboxVarName", QStringLiteral("x"), QString()},
    {"var_value", 4, "TextboxVarValue", QStringLiteral("1+"), QStringLiteral("1")},
    {"text", 2, "TextBoxText",
     QStringLiteral("Grüße 12345, the quick brown fox jumps over the lazy dog; 中文 and more text here.\n"), QString()},
    {"bytes", 2, "TextBoxBytes", QStringLiteral("48 69 20 "), QString()},
};

QString MakeText(const Control& control, qsizetype chars)
{
    QString text;
    text.reserve(chars + control.piece.size());
    const qsizetype body = std::max<qsizetype>(0, chars - control.ending.size());
    while (text.size() < body) text += control.piece;
    text.truncate(body);
    text += control.ending;
    return text;
}

QString Shorten(const QString& text)
{
    if (text.size() <= 24) return text;
    return text.left(10) + QStringLiteral("…") + text.right(10) + QStringLiteral(" (%1 chars)").arg(text.size());
}

} // namespace

int main(int argc, char* argv[])
{
    Probe::Session session(argc, argv);
    QQuickWindow* window = session.Window();
    if (window == nullptr) return 1;

    const char* name = std::getenv("RADIX_PROBE_CONTROL");
    if (name == nullptr) name = "text";
    const Control* control = nullptr;
    for (const Control& c : kControls) {
        if (std::strcmp(c.name, name) == 0) control = &c;
    }
    if (control == nullptr) {
        std::fprintf(stderr, "unknown control %s\n", name);
        return 1;
    }
    const char* mbEnv = std::getenv("RADIX_PROBE_MB");
    const double mb = mbEnv != nullptr ? std::atof(mbEnv) : 1.0;
    const char* freezeEnv = std::getenv("RADIX_PROBE_FREEZE_S");
    const int freezeSeconds = freezeEnv != nullptr ? std::max(1, std::atoi(freezeEnv)) : 60;

    // The window cannot report its own freeze: a thread watches for the paste's result instead.
    std::atomic<bool> shown{false};
    std::atomic<bool> pasting{false};
    std::thread watchdog([&] {
        while (!pasting.load()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const auto deadline = Clock::now() + std::chrono::seconds(freezeSeconds);
        while (!shown.load()) {
            if (Clock::now() > deadline) {
                std::printf("control %s mb %g frozen_ms >%d answers no shows frozen\n", control->name, mb,
                            freezeSeconds * 1000);
                std::fflush(stdout);
                _exit(3);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    watchdog.detach();

    QQuickItem* target = nullptr;
    auto item = [&](const char* objectName) { return Probe::FindItem(window->contentItem(), objectName); };
    // What the control shows, and whether the paste has reached it.
    auto shows = [&]() -> QString {
        if (control->page == 0) {
            Tarnix::NumberBox* box = Tarnix::NumberBox::Selected();
            return box != nullptr ? Shorten(box->Number()->NumberString()) : QStringLiteral("no box");
        }
        if (control->page == 2) {
            Viewer& viewer = Viewer::Instance();
            return QStringLiteral("text %1 chars, bytes %2 chars%3")
                .arg(viewer.StrText().size())
                .arg(viewer.StrBytes().size())
                .arg(viewer.TextSide()->Large() || viewer.BytesSide()->Large() ? QStringLiteral(", preview")
                                                                               : QString());
        }
        const QString text = target->property("text").toString();
        return QStringLiteral("%1 chars%2")
            .arg(text.size())
            .arg(target->property("refused").toBool() ? QStringLiteral(", refused") : QString());
    };
    bool boxPasted = false;
    if (Tarnix::NumberBox* box = Tarnix::NumberBox::Selected())
        QObject::connect(box->Number(), &Tarnix::CalcHelper::CalcNumber::PasteFinished, window, [&] { boxPasted = true; });
    auto reached = [&] {
        if (control->page == 0) return boxPasted;
        if (control->page == 2) {
            const Viewer& viewer = Viewer::Instance();
            return std::strcmp(control->name, "text") == 0 ? !viewer.StrText().isEmpty() : !viewer.StrBytes().isEmpty();
        }
        return !target->property("text").toString().isEmpty() || target->property("refused").toBool();
    };

    Probe::FrameTimer frames(window);
    Clock::time_point pressed;
    double fillMs = 0;
    double frozenMs = 0;
    double gapMs = 0;

    auto finish = [&](double keyMs) {
        const bool answers = gapMs < 100 && keyMs < 100;
        std::printf("control %s mb %g fill_ms %.1f frozen_ms %.1f gap_ms %.1f key_ms %.1f rss_mb %.1f answers %s shows %s\n",
                    control->name, mb, fillMs, frozenMs, gapMs, keyMs, Probe::ResidentMb(), answers ? "yes" : "no",
                    qPrintable(shows()));
        std::fflush(stdout);
        QGuiApplication::quit();
    };
    // The window answers: a timer keeps ticking, then a further key is drawn.
    auto answer = [&] {
        auto last = std::make_shared<Clock::time_point>(Clock::now());
        const auto until = *last + std::chrono::milliseconds(500);
        auto ticker = new QTimer(window);
        ticker->setInterval(10);
        QObject::connect(ticker, &QTimer::timeout, window, [&, last, until, ticker] {
            const auto now = Clock::now();
            gapMs = std::max(gapMs, std::chrono::duration<double, std::milli>(now - *last).count());
            *last = now;
            if (now < until) return;
            ticker->stop();
            frames.Measure([&] { Probe::SendKey(window, Qt::Key_End); }, finish);
        });
        ticker->start();
    };
    // Polls for the paste's result, which a number box reads once the event loop runs again; the
    // frame after it is the one that shows it.
    auto poll = new QTimer(window);
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, window, [&, poll] {
        if (!reached()) return;
        poll->stop();
        frames.Measure([] {}, [&](double) {
            shown = true;
            frozenMs = std::chrono::duration<double, std::milli>(Clock::now() - pressed).count();
            answer();
        });
    });

    auto paste = [&] {
        const auto filling = Clock::now();
        QGuiApplication::clipboard()->setText(MakeText(*control, static_cast<qsizetype>(mb * 1e6)));
        fillMs = std::chrono::duration<double, std::milli>(Clock::now() - filling).count();
        if (control->item != nullptr) {
            target = item(control->item);
            if (target == nullptr) {
                std::fprintf(stderr, "%s was not found\n", control->item);
                QGuiApplication::exit(1);
                return;
            }
            target->forceActiveFocus();
        } else if (QQuickItem* pivot = item("PivotMain")) {
            // The Boxes page's keys: the selected box takes the paste.
            pivot->forceActiveFocus();
        }
        QTimer::singleShot(300, window, [&] {
            pasting = true;
            pressed = Clock::now();
            Probe::SendKey(window, Qt::Key_V, Qt::ControlModifier);
            poll->start();
        });
    };

    bool first = true;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (!first) return;
        first = false;
        window->setProperty("currentPage", control->page);
        QTimer::singleShot(600, window, paste);
    });
    return session.Run();
}
