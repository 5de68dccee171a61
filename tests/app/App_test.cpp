// The application object: the number culture taken from a locale, and a single main window however
// often it is launched.
#include "App.h"

#include "core/NumberCulture.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QKeyEvent>
#include <QLocale>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(RadixPlugin)

namespace {

struct CultureCase {
    const char* locale;
    std::u16string separator;
    int groupSize;
    std::u16string minus;
};

TEST(AppCulture, FollowsTheLocale)
{
    const CultureCase cases[] = {
        {"en_US", u",", 3, u"-"},
        {"de_DE", u".", 3, u"-"},
        {"fr_FR", u"\u202f", 3, u"-"}, // narrow no-break space
        {"de_CH", u"\u2019", 3, u"-"}, // right single quotation mark
        {"hi_IN", u",", 3, u"-"},      // 12,34,567: the last group has three digits
        {"sv_SE", u"\u00a0", 3, u"\u2212"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const auto culture = Tarnix::App::CultureOf(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(culture.GroupSeparator, c.separator);
        EXPECT_EQ(culture.GroupSize, c.groupSize);
        EXPECT_EQ(culture.MinusSign, c.minus);
    }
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

} // namespace
