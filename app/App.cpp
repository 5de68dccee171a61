#include "App.h"

#include "core/NumberCulture.h"
#include "viewmodels/EncodingConViewer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <QUrl>

#include <malloc.h>

namespace Tarnix {

// The grouping is read off a formatted number: QLocale has no accessor for the group sizes, but
// it writes "1,234,567,890" or "1,23,45,67,890" as the locale wants. The last group gives the size
// of the lowest group, the one before it the size of all higher groups.
CalcHelper::NumberCulture App::CultureOf(const QLocale& locale)
{
    CalcHelper::NumberCulture culture;
    culture.GroupSeparator = locale.groupSeparator().toStdU16String();
    culture.MinusSign = locale.negativeSign().toStdU16String();
    if (locale.numberOptions() & QLocale::OmitGroupSeparator || culture.GroupSeparator.empty()) {
        culture.GroupSize = 0;
        return culture;
    }
    const QString separator = locale.groupSeparator();
    const QString text = locale.toString(qlonglong{1234567890});
    auto digitsBetween = [&](qsizetype from, qsizetype to) {
        int digits = 0;
        for (qsizetype i = from; i < to; ++i) {
            if (text[i].isDigit()) ++digits;
        }
        return digits;
    };
    const qsizetype last = text.lastIndexOf(separator);
    if (last < 0) {
        culture.GroupSize = 0;
        return culture;
    }
    const int lowest = digitsBetween(last + separator.size(), text.size());
    culture.GroupSize = lowest > 0 ? lowest : 3;
    const qsizetype before = last > 0 ? text.lastIndexOf(separator, last - 1) : -1;
    if (before >= 0) {
        const int higher = digitsBetween(before + separator.size(), last);
        if (higher > 0 && higher != culture.GroupSize) culture.HigherGroupSize = higher;
    }
    return culture;
}

App::App(QObject* parent) : QObject(parent)
{
    PrepareProcess();
    ReleaseLargeTexts();
}

void App::ReleaseLargeTexts()
{
    // Blocks of a megabyte and more (the strings of a large text) are mapped on their own and go
    // back to the system when freed, rather than by glibc's rising threshold into a heap that keeps
    // them.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // A cleared text leaves its copies in the script engine until it collects them, and glibc keeps
    // the freed pages of the heap: both are let go shortly after a side stops being large, once the
    // frame without the old text has been drawn.
    auto* release = new QTimer(this);
    release->setSingleShot(true);
    release->setInterval(500);
    connect(release, &QTimer::timeout, this, [this] {
        _engine.collectGarbage();
        malloc_trim(0);
    });
    Viewer::EncodingConViewer& viewer = Viewer::EncodingConViewer::Instance();
    for (Viewer::EncodingConSide* side : {viewer.TextSide(), viewer.BytesSide()}) {
        connect(side, &Viewer::EncodingConSide::LargeChanged, release, [side, release] {
            if (!side->Large()) release->start();
        });
    }
}

QString App::ApplicationId()
{
    return QStringLiteral("org.radixcalc.Radix");
}

void App::DescribeApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("radix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RADIX_VERSION));
    QGuiApplication::setDesktopFileName(ApplicationId());
}

void App::PrepareProcess()
{
    DescribeApplication();
    // The PNG renderings of the icon: the SVG would need an image plugin the window has no other use for.
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    QGuiApplication::setWindowIcon(icon);
    CalcHelper::SetCurrentCulture(CultureOf(QLocale::system()));
    // The calculator draws flat controls and text: the software scene graph draws them as crisply
    // at any scale, starts in half the time and needs less than half the memory of a GL context
    // (with a software GL it saves the rasterizer's whole library). QT_QUICK_BACKEND still wins.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Where nothing paces the frames (no vsync: the software scene graph, a virtual display), the
    // platform holds every update request for an idle time of 5 ms, which each key press then waited
    // out before its frame. Animations keep their own 60 Hz pace. QT_QPA_UPDATE_IDLE_TIME still wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_UPDATE_IDLE_TIME")) qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    // Fusion draws from the platform's palette, so a dark desktop gives a dark calculator.
    if (QQuickStyle::name().isEmpty()) QQuickStyle::setStyle(QStringLiteral("Fusion"));
}

QString App::NavigationFailedMessage()
{
    return QStringLiteral("Failed to load Page Tarnix::MainPage");
}

QQuickWindow* App::Window() const
{
    const auto roots = _engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
}

bool App::OnLaunched()
{
    if (_launched) {
        for (QObject* root : _engine.rootObjects()) {
            if (auto* window = qobject_cast<QQuickWindow*>(root)) window->requestActivate();
        }
        return true;
    }
    QObject::connect(
        &_engine, &QQmlApplicationEngine::objectCreationFailed, &_engine,
        [] { qCritical("%s", qPrintable(NavigationFailedMessage())); }, Qt::DirectConnection);
    _engine.load(QUrl(QStringLiteral("qrc:/Radix/Main.qml")));
    if (_engine.rootObjects().isEmpty()) return false;
    _launched = true;
    if (QQuickWindow* window = Window()) window->requestActivate();
    return true;
}

} // namespace Tarnix
