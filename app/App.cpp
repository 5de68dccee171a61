#include "App.h"

#include "FreedMemory.h"
#include "MainPage.h"

#include "core/NumberCulture.h"
#include "viewmodels/EncodingConViewer.h"
#include "viewmodels/SettingsViewer.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlError>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTranslator>
#include <QUrl>

#include <algorithm>
#include <iterator>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace Tarnix {

namespace {

// The window icon, read from its PNG renderings only when a size is asked for and not kept: the
// platform copies what it needs into the window once, and kept decoded they would hold 1.4 MB.
class IconFiles : public QIconEngine {
public:
    static constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

    QIconEngine* clone() const override { return new IconFiles; }
    QString key() const override { return QStringLiteral("RadixIconFiles"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int size : kSizes) sizes.append(QSize(size, size));
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(std::min(size.width(), size.height()), kSizes[std::size(kSizes) - 1]);
        return QSize(side, side);
    }

    // The smallest rendering at least as large as asked for, scaled down to the size when none
    // has it exactly.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize wanted = actualSize(size, mode, state);
        if (wanted.isEmpty()) return {};
        int pick = kSizes[std::size(kSizes) - 1];
        for (int rendering : kSizes) {
            if (rendering >= wanted.width()) {
                pick = rendering;
                break;
            }
        }
        // Read as an image: a pixmap loaded from a file would stay in the pixmap cache. Read as
        // PNG by name, by the reader built into Qt: left to find the format, the reader loads every
        // image plugin there is to ask it first.
        QImageReader reader(QStringLiteral(":/icons/%1.png").arg(pick), "png");
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (image.size() != wanted) image = image.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(std::move(image));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
};

} // namespace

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

App* App::s_current = nullptr;

App::App(QObject* parent) : QObject(parent)
{
    PrepareProcess();
    // Blocks of a megabyte and more (the strings of a large text) are mapped on their own and go
    // back to the system when freed, rather than by glibc's rising threshold into a heap that keeps
    // them.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    s_current = this;
}

App::~App()
{
    Viewer::SettingsViewer::Instance().Flush();
    if (s_current == this) s_current = nullptr;
}

void App::WatchLargeTexts(QQmlEngine* engine, Viewer::EncodingConViewer& viewer)
{
    if (s_current != nullptr && engine == &s_current->_engine) s_current->ReleaseLargeTexts(viewer);
}

void App::ReleaseLargeTexts(Viewer::EncodingConViewer& viewer)
{
    // A cleared text leaves its copies in the script engine until it collects them, and glibc keeps
    // the freed pages of the heap: both are let go shortly after a side stops being large, once the
    // frame without the old text has been drawn.
    for (Viewer::EncodingConSide* side : {viewer.TextSide(), viewer.BytesSide()}) {
        connect(side, &Viewer::EncodingConSide::LargeChanged, this, [this, side] {
            if (!side->Large()) LetGoOfFreedMemorySoon(_engine);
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

namespace {

// Whether libdbus has a session bus to connect to: an address given, or the user's own socket in
// the runtime folder.
bool SessionBusKnown()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) return false;
    struct stat bus {};
    return ::stat((runtime + "/bus").constData(), &bus) == 0 && S_ISSOCK(bus.st_mode) && bus.st_uid == ::getuid();
}

} // namespace

void App::KeepDBusFromStartingABus()
{
    // Accessibility then works only through a bus that the X server names, as it would with no
    // bus at all.
    if (!SessionBusKnown()) qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

void App::PrepareProcess()
{
    DescribeApplication();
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
    // Under a GPU scene graph the whole window is drawn for every frame and nearly all of it is
    // blended (the parts kept in textures, the rounded faces, the text), which a depth buffer cannot
    // spare; a software GL still cleared and tested depth at every pixel. Without it the renderer
    // draws the same nodes in the same order. The software scene graph has none.
    if (!qEnvironmentVariableIsSet("QSG_NO_DEPTH_BUFFER")) qputenv("QSG_NO_DEPTH_BUFFER", "1");
    // Fusion draws from the platform's palette, so a dark desktop gives a dark calculator.
    if (QQuickStyle::name().isEmpty()) QQuickStyle::setStyle(QStringLiteral("Fusion"));
}

QList<QFont> App::FirstFrameFonts()
{
    struct Face {
        bool fixedPitch;
        int pixels;
        bool bold;
    };
    static constexpr Face kFaces[] = {
        {false, 11, false}, {false, 12, false}, {false, 14, false}, {false, 14, true},
        {false, 16, false}, {true, 14, false},  {true, 16, false},  {true, 18, false},
    };
    // The page's fixed-pitch family, and the application's font for the rest.
    const QString fixedFamily = MainPage::FixedFontFamily();
    QList<QFont> fonts;
    for (const Face& face : kFaces) {
        QFont font = face.fixedPitch ? QFont(fixedFamily) : QGuiApplication::font();
        font.setPixelSize(face.pixels);
        font.setBold(face.bold);
        fonts.append(font);
    }
    return fonts;
}

void App::PrepareWhileReading()
{
    // The loading thread has each module it imports started on this thread (a module's engine
    // initialization runs where the engine lives) and waits for that: its requests are answered
    // between the steps here, as the wait for the markup would answer them.
    const auto answerTheLoader = [] { QCoreApplication::sendPostedEvents(); };
    // The accessibility bridge, with its bus connection, which the first item placed asks for.
    QAccessible::isActive();
    answerTheLoader();
    // The font database (fontconfig's configuration and the list of every font), which the first
    // text asks for, and the page's fonts: each is matched and set up once (about 0.6 ms each) and
    // makes its shaper as it shapes its first text (a digit here), and a text laid out in it later
    // finds both made.
    QFontDatabase::families();
    answerTheLoader();
    for (const QFont& font : FirstFrameFonts()) {
        QFontMetricsF(font).horizontalAdvance(QStringLiteral("0"));
        answerTheLoader();
    }
}

QString App::NavigationFailedMessage()
{
    return QStringLiteral("Failed to load Page Tarnix::MainPage");
}

QQuickWindow* App::Window() const
{
    return qobject_cast<QQuickWindow*>(_window.get());
}

bool App::OnLaunched()
{
    if (_launched) {
        if (QQuickWindow* window = Window()) window->requestActivate();
        return true;
    }
    // The markup and everything it imports are read on the engine's loading thread from here on,
    // while this thread makes what does not wait for them; the component below then waits for
    // whatever reading is left (read synchronously, this thread would wait for all of it first).
    const QUrl mainUrl(QStringLiteral("qrc:/Radix/Main.qml"));
    QQmlComponent reading(&_engine);
    reading.loadUrl(mainUrl, QQmlComponent::Asynchronous);
    PrepareWhileReading();
    // A kept history and the variables are there when the window first shows; a change still
    // waiting to be written is written before the run ends.
    Viewer::SettingsViewer& settings = Viewer::SettingsViewer::Instance();
    settings.Start();
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                     [&settings] { settings.Flush(); });
    // A plain engine, given what an application engine would add but a file selector: that looks
    // for "+name" variants of every file the engine reads (the program has none), and the look-ups
    // cost more at start than some of the pages' markup. Qt's own texts follow the user's language.
    QObject::connect(&_engine, &QQmlEngine::quit, QCoreApplication::instance(), &QCoreApplication::quit,
                     Qt::QueuedConnection);
    QObject::connect(&_engine, &QQmlEngine::exit, QCoreApplication::instance(), &QCoreApplication::exit,
                     Qt::QueuedConnection);
    auto* qtTexts = new QTranslator(this);
    if (qtTexts->load(QLocale(), QStringLiteral("qt"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral(".qm")))
        QCoreApplication::installTranslator(qtTexts);
    else
        delete qtTexts;
    QQmlComponent main(&_engine, mainUrl);
    _window.reset(main.isReady() ? main.create() : nullptr);
    if (!_window) {
        for (const QQmlError& error : main.errors()) qWarning("%s", qPrintable(error.toString()));
        qCritical("%s", qPrintable(NavigationFailedMessage()));
        return false;
    }
    _launched = true;
    if (QQuickWindow* window = Window()) {
        window->requestActivate();
        // The icon is handed to the window once its first frame is on screen: its renderings up to
        // 512 pixels take the platform longer to take in than the frame takes to draw. (The PNG
        // renderings: the SVG would need an image plugin the window has no other use for.)
        auto first = std::make_shared<QMetaObject::Connection>();
        *first = connect(
            window, &QQuickWindow::frameSwapped, this,
            [first] {
                QObject::disconnect(*first);
                if (QGuiApplication::windowIcon().isNull()) QGuiApplication::setWindowIcon(QIcon(new IconFiles));
            },
            Qt::QueuedConnection);
    }
    return true;
}

} // namespace Tarnix
