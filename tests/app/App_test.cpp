// The application object: the number culture taken from a locale, and a single main window however
// often it is launched.
#include "App.h"

#include "core/NumberCulture.h"

#include <QLocale>
#include <QQuickWindow>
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

} // namespace
