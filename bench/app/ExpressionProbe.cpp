// Responsiveness with a long expression: starts the application as `radix` does, puts an expression
// of RADIX_PROBE_KB kilobytes (default 100) that refers to box 3 into the expression box, and reports
// on standard output the time from a key press to the frame that shows it:
//   expression_keys_ms  keys typed at the end of the expression box (every key re-evaluates it all)
//   box_keys_ms         digits keyed into box 3 on the first page (every key re-evaluates it too)
//   set_text_ms         putting the whole text into the box at once, up to its frame
// then quits. bench/app/long-expression.sh runs it under a virtual display.
#include "App.h"
#include "ProbeSupport.h"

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
#include <functional>
#include <vector>

Q_IMPORT_QML_PLUGIN(RadixPlugin)

namespace {

using Probe::FindItem;

// Pieces of a typical expression, repeated up to the size asked for; it ends in a literal so that a
// typed digit lengthens it.
QString LongExpression(int kilobytes)
{
    const QString piece = QStringLiteral("((nb3 >> 4) & 0xFF) * 12345 + 678 - (#1011 << 4) % 7 | ");
    QString text;
    const int target = kilobytes * 1000;
    text.reserve(target + piece.size() + 8);
    while (text.size() < target) text += piece;
    text += QStringLiteral("100");
    return text;
}

struct Series {
    std::vector<double> ms;
    void Print(const char* name) {
        std::sort(ms.begin(), ms.end());
        std::printf("%s median %.2f worst %.2f over %zu presses\n", name, ms[ms.size() / 2], ms.back(), ms.size());
    }
};

} // namespace

int main(int argc, char* argv[])
{
    Probe::Session session(argc, argv);
    QQuickWindow* window = session.Window();
    if (window == nullptr) return 1;

    const char* kb = std::getenv("RADIX_PROBE_KB");
    const int kilobytes = kb != nullptr ? std::max(1, std::atoi(kb)) : 100;
    constexpr int kPresses = 30;

    // One measured step: act, then take the time when the next frame is on screen.
    Probe::FrameTimer timer(window);
    auto measure = [&](const std::function<void()>& act, std::function<void(double)> done) {
        timer.Measure(act, std::move(done));
    };

    auto key = [window](bool digit) {
        Probe::SendKey(window, digit ? Qt::Key_1 : Qt::Key_Backspace, Qt::NoModifier,
                       digit ? QStringLiteral("1") : QString());
    };

    Series expressionKeys, boxKeys;
    int presses = 0;
    std::function<void()> typeInBox;
    std::function<void()> typeInExpression;

    typeInBox = [&] {
        measure([&] { key(presses % 2 == 0); }, [&](double ms) {
            boxKeys.ms.push_back(ms);
            if (++presses < kPresses) {
                QTimer::singleShot(20, window, typeInBox);
                return;
            }
            expressionKeys.Print("expression_keys_ms");
            boxKeys.Print("box_keys_ms");
            QGuiApplication::quit();
        });
    };

    typeInExpression = [&] {
        measure([&] { key(presses % 2 == 0); }, [&](double ms) {
            expressionKeys.ms.push_back(ms);
            if (++presses < kPresses) {
                QTimer::singleShot(20, window, typeInExpression);
                return;
            }
            // The first page, with the keys going to the page and not to a text box.
            presses = 0;
            window->setProperty("currentPage", 0);
            QTimer::singleShot(300, window, [&] {
                if (QQuickItem* pivot = FindItem(window->contentItem(), "PivotMain")) pivot->forceActiveFocus();
                QTimer::singleShot(50, window, typeInBox);
            });
        });
    };

    bool first = true;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (!first) return;
        first = false;
        window->setProperty("currentPage", 3);
        QTimer::singleShot(300, window, [&] {
            QQuickItem* box = FindItem(window->contentItem(), "TextBoxExpression");
            if (box == nullptr) {
                std::fprintf(stderr, "the expression box was not found\n");
                QGuiApplication::exit(1);
                return;
            }
            const QString text = LongExpression(kilobytes);
            measure([&, box, text] {
                box->setProperty("text", text);
                box->forceActiveFocus();
                box->setProperty("cursorPosition", text.size());
            }, [&, chars = text.size()](double ms) {
                std::printf("expression_chars %lld\n", static_cast<long long>(chars));
                std::printf("set_text_ms %.2f\n", ms);
                QTimer::singleShot(100, window, typeInExpression);
            });
        });
    });
    // A run that never draws must still end.
    QTimer::singleShot(60000, window, [] { QGuiApplication::exit(2); });
    return session.Run();
}
