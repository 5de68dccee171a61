// The application object: the number culture taken from a locale, and a single main window however
// often it is launched.
#include "App.h"

#include "core/NumberCulture.h"
#include "viewmodels/CalcNumber.h"
#include "viewmodels/NumberBox.h"
#include "viewmodels/HistoryViewer.h"
#include "viewmodels/NumberTypeViewer.h"
#include "viewmodels/SessionFile.h"
#include "viewmodels/SettingsViewer.h"
#include "viewmodels/VarViewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

Q_IMPORT_QML_PLUGIN(RadixPlugin)

namespace {

struct CultureCase {
    const char* locale;
    std::u16string separator;
    int groupSize;
    std::u16string minus;
    int higherGroupSize = 0;
};

TEST(AppCulture, FollowsTheLocale)
{
    const CultureCase cases[] = {
        {"en_US", u",", 3, u"-"},
        {"de_DE", u".", 3, u"-"},
        {"fr_FR", u"\u202f", 3, u"-"}, // narrow no-break space
        {"de_CH", u"\u2019", 3, u"-"}, // right single quotation mark
        {"hi_IN", u",", 3, u"-", 2},   // 12,34,567: the last group has three digits, the others two
        {"en_IN", u",", 3, u"-", 2},
        {"sv_SE", u"\u00a0", 3, u"\u2212"},
        {"ja_JP", u",", 3, u"-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const auto culture = Tarnix::App::CultureOf(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(culture.GroupSeparator, c.separator);
        EXPECT_EQ(culture.GroupSize, c.groupSize);
        EXPECT_EQ(culture.MinusSign, c.minus);
        EXPECT_EQ(culture.HigherGroupSize, c.higherGroupSize);
    }
}

// Under each locale a box shows a decimal number as the locale writes it, and every text a box
// shows, in every radix, at every width, signed and unsigned, pastes back into a box of the same
// radix as the same value.
TEST(AppCulture, WhatABoxShowsIsTheLocalesTextAndPastesBack)
{
    using Tarnix::CalcHelper::CalcNumber;
    using Tarnix::Viewer::NumberTypeViewer;
    const Tarnix::CalcHelper::NumberCulture saved = Tarnix::CalcHelper::CurrentCulture();
    NumberTypeViewer& types = NumberTypeViewer::Instance();
    CalcNumber& shown = *Tarnix::NumberBox::Box(0).Number();
    CalcNumber& pasted = *Tarnix::NumberBox::Box(1).Number();
    for (const char* name : {"de_DE", "fr_FR", "en_IN", "ja_JP", "C", "en_US", "sv_SE", "de_CH"}) {
        SCOPED_TRACE(name);
        const QLocale locale = QString::fromLatin1(name) == QLatin1String("C") ? QLocale::c()
                                                                                 : QLocale(QString::fromLatin1(name));
        Tarnix::CalcHelper::SetCurrentCulture(Tarnix::App::CultureOf(locale));
        for (int size = 0; size < 4; ++size) {
            for (int sign = 0; sign < 2; ++sign) {
                const int bytes = CalcNumber::NumSize();
                const bool isSigned = CalcNumber::Signed();
                SCOPED_TRACE(testing::Message() << bytes * 8 << (isSigned ? " signed" : " unsigned"));
                const quint64 mask = bytes == 8 ? ~quint64{0} : (quint64{1} << (bytes * 8)) - 1;
                for (const int radix : {10, 16, 8, 2}) {
                    SCOPED_TRACE(testing::Message() << "radix " << radix);
                    shown.SetFromBase(radix);
                    pasted.SetFromBase(radix);
                    for (int k = 0; k < 5; ++k) {
                        if (k < 2) {
                            shown.SetMaxOrMin(k == 0);
                        } else {
                            const qint64 samples[] = {0, -1234567, 98765};
                            qint64 v = static_cast<qint64>(static_cast<quint64>(samples[k - 2]) & mask);
                            if (isSigned && bytes < 8 && (static_cast<quint64>(v) >> (bytes * 8 - 1)) != 0)
                                v = static_cast<qint64>(static_cast<quint64>(v) | ~mask);
                            shown.TakeRawValue(v);
                        }
                        const QString text = shown.NumberString();
                        if (radix == 10) {
                            const quint64 raw = static_cast<quint64>(shown.RawValue()) & mask;
                            const bool negative = isSigned && (raw >> (bytes * 8 - 1)) != 0;
                            const qint64 value = static_cast<qint64>(negative ? raw | ~mask : raw);
                            const QString expected = isSigned ? locale.toString(value) : locale.toString(raw);
                            EXPECT_EQ(text.toStdU16String(), expected.toStdU16String());
                        }
                        pasted.TakeRawValue(7);
                        pasted.PasteCore(text);
                        EXPECT_EQ(pasted.NumberString().toStdU16String(), text.toStdU16String());
                        EXPECT_EQ(static_cast<quint64>(pasted.RawValue()) & mask,
                                  static_cast<quint64>(shown.RawValue()) & mask);
                        pasted.Reset(false);
                    }
                }
                types.ChangeSigned();
            }
            types.ChangeSize();
        }
    }
    Tarnix::CalcHelper::SetCurrentCulture(saved);
    shown.SetFromBase(10);
    pasted.SetFromBase(10);
}

TEST(AppCulture, NoGroupingWhenTheLocaleOmitsIt)
{
    QLocale locale(QStringLiteral("en_US"));
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    EXPECT_EQ(Tarnix::App::CultureOf(locale).GroupSize, 0);
}

TEST(AppLaunch, ShowsOneWindowOfTheMinimumSize)
{
    Tarnix::App app;
    ASSERT_TRUE(app.OnLaunched());
    QQuickWindow* window = app.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->minimumSize(), QSize(296, 520));
    EXPECT_GE(window->width(), 296);
    EXPECT_GE(window->height(), 520);
    EXPECT_TRUE(window->isVisible());

    // A second launch leaves the window in place.
    ASSERT_TRUE(app.OnLaunched());
    EXPECT_EQ(app.Window(), window);
}

// The window says what it is: its title, its icon at every hicolor size, the desktop entry and the
// version that --version prints.
TEST(AppLaunch, WindowHasTheTitleIconAndIdentity)
{
    Tarnix::App app;
    ASSERT_TRUE(app.OnLaunched());
    QQuickWindow* window = app.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title(), QStringLiteral("Radix"));
    // The icon comes with the first frame.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QGuiApplication::windowIcon().isNull(); }, 5000));
    const QIcon icon = window->icon().isNull() ? QGuiApplication::windowIcon() : window->icon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(sizes.contains(QSize(size, size)));
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        EXPECT_EQ(image.size(), QSize(size, size));
        // The tile's middle is drawn, its corner left clear.
        EXPECT_GT(qAlpha(image.pixel(size / 2, size / 2)), 200);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }
    // The renderings are read by the PNG reader built into Qt: no image plugin is loaded for them.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_FALSE(maps.readAll().contains("/imageformats/"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), Tarnix::App::ApplicationId());
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral(RADIX_VERSION));
}

// What a text item draws in, as it asks for it: family, pixel size (or point size), bold.
std::string FontKey(const QFont& font)
{
    const std::string size = font.pixelSize() > 0 ? std::to_string(font.pixelSize()) + " px"
                                                  : std::to_string(font.pointSizeF()) + " pt";
    return font.family().toStdString() + " " + size + (font.bold() ? " bold" : "");
}

void CollectDrawnFonts(QQuickItem* item, std::set<std::string>& fonts)
{
    if (!item->isVisible()) return;
    const bool drawsText = item->inherits("QQuickText") || item->inherits("QQuickTextEdit") ||
                           item->inherits("QQuickTextInput");
    if (drawsText && !item->property("text").toString().isEmpty())
        fonts.insert(FontKey(item->property("font").value<QFont>()));
    for (QQuickItem* child : item->childItems()) CollectDrawnFonts(child, fonts);
}

// The fonts made while the markup is read are those the first frame draws its texts in: a text in
// another would set its font up as it is laid out, and a font made for nothing is set up in vain.
TEST(AppLaunch, MakesTheFontsOfTheFirstFrameBeforeIt)
{
    Tarnix::App app;
    ASSERT_TRUE(app.OnLaunched());
    QQuickWindow* window = app.Window();
    ASSERT_NE(window, nullptr);
    std::set<std::string> drawn;
    CollectDrawnFonts(window->contentItem(), drawn);
    std::set<std::string> made;
    for (const QFont& font : Tarnix::App::FirstFrameFonts()) made.insert(FontKey(font));
    EXPECT_EQ(drawn, made);
}

// A run writes nothing: no settings, no caches, no state, in the home folder or anywhere the
// platform's standard places point. The window is shown, drawn and used, then closed.
TEST(AppLaunch, WritesNothingToDisk)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const char* vars[] = {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"};
    QList<QByteArray> saved;
    for (const char* v : vars) {
        saved.append(qgetenv(v));
        qputenv(v, QDir(home.path()).filePath(QString::fromLatin1(v).toLower()).toLocal8Bit());
    }
    {
        Tarnix::App app;
        ASSERT_TRUE(app.OnLaunched());
        QQuickWindow* window = app.Window();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        for (const char c : {'1', '2', '+', '7'}) QTest::keyClick(window, c);
        QTest::keyClick(window, Qt::Key_F6);
        QTest::keyClick(window, Qt::Key_PageDown, Qt::ControlModifier);
        QTest::qWait(100);
        window->grabWindow();
        window->close();
        QCoreApplication::processEvents();
    }
    for (std::size_t i = 0; i < std::size(vars); ++i) {
        if (saved[static_cast<qsizetype>(i)].isNull())
            qunsetenv(vars[i]);
        else
            qputenv(vars[i], saved[static_cast<qsizetype>(i)]);
    }
    QStringList written;
    for (QDirIterator it(home.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         it.hasNext();)
        written.append(it.next());
    EXPECT_TRUE(written.isEmpty()) << written.join(QLatin1Char('\n')).toStdString();
}

// With the setting on (its file in the user's configuration folder), a launch brings the history
// and the variables back; a file that cannot be read is set aside and the window starts all the same.
TEST(AppLaunch, BringsBackAKeptSessionAndSetsABadOneAside)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    Tarnix::Viewer::SettingsViewer& settings = Tarnix::Viewer::SettingsViewer::Instance();
    Tarnix::App::DescribeApplication(); // the folder is named after the application
    const QString file = settings.FilePath();
    EXPECT_TRUE(file.startsWith(config.path())) << file.toStdString();

    Tarnix::Viewer::SessionData data;
    Tarnix::Viewer::HistoryEntry entry;
    entry.text = QStringLiteral("0x2A * 2");
    entry.value = Tarnix::CalcHelper::UnionNumber(std::int64_t{0x54});
    data.history.push_back(entry);
    data.variables.push_back({QStringLiteral("kept"), Tarnix::CalcHelper::UnionNumber(std::int64_t{7})});
    ASSERT_TRUE(Tarnix::Viewer::SessionFile::Write(file, data));
    {
        Tarnix::App app;
        ASSERT_TRUE(app.OnLaunched());
        EXPECT_TRUE(settings.KeepBetweenRuns());
        const Tarnix::Viewer::HistoryList& history = *Tarnix::Viewer::HistoryViewer::Instance().Entries();
        // The kept entry is the oldest: it comes before anything this process did.
        ASSERT_GE(history.Count(), 1);
        EXPECT_EQ(history.At(history.Count() - 1)->text.toStdString(), entry.text.toStdString());
        EXPECT_NE(Tarnix::Viewer::VarViewer::Instance().Vars()->FindByName(u"kept"), nullptr);
        app.Window()->close();
    }

    QFile bad(file);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bad.write("{\"format\":\"radix-session\",\"version\":1,\"hist");
    bad.close();
    {
        Tarnix::App app;
        ASSERT_TRUE(app.OnLaunched());
        ASSERT_NE(app.Window(), nullptr);
        EXPECT_TRUE(settings.Notice().contains(QLatin1String("truncated"))) << settings.Notice().toStdString();
        EXPECT_EQ(QDir(QFileInfo(file).absolutePath()).entryList({QStringLiteral("session.json.truncated-*")}).size(), 1);
        app.Window()->close();
    }
    settings.SetKeepBetweenRuns(false);
    EXPECT_FALSE(QFileInfo::exists(file));
    settings.DismissNotice();
    if (saved.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", saved);
}

} // namespace
