// KeyboardFocus: the item the keyboard gave the focus to, by the reason of each focus event, and
// never an item that lost the focus or no longer exists.
#include "KeyboardFocus.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QQuickItem>
#include <gtest/gtest.h>

#include <memory>

namespace {

void Focus(QQuickItem* item, QEvent::Type type, Qt::FocusReason reason)
{
    QFocusEvent event(type, reason);
    QCoreApplication::sendEvent(item, &event);
}

TEST(KeyboardFocus, FollowsTheReasonOfEachFocusIn)
{
    struct Case {
        Qt::FocusReason reason;
        bool keyboard;
    };
    const Case cases[] = {
        {Qt::TabFocusReason, true},          {Qt::BacktabFocusReason, true},
        {Qt::ShortcutFocusReason, true},     {Qt::MouseFocusReason, false},
        {Qt::ActiveWindowFocusReason, false}, {Qt::PopupFocusReason, false},
        {Qt::MenuBarFocusReason, false},     {Qt::OtherFocusReason, false},
    };
    Tarnix::KeyboardFocus focus;
    QQuickItem first;
    QQuickItem second;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reason));
        Focus(&first, QEvent::FocusIn, Qt::TabFocusReason);
        ASSERT_EQ(focus.Item(), &first);
        // The focus moves on to the second item for this reason.
        Focus(&first, QEvent::FocusOut, c.reason);
        Focus(&second, QEvent::FocusIn, c.reason);
        EXPECT_EQ(focus.Item(), c.keyboard ? &second : nullptr);
    }
}

TEST(KeyboardFocus, ForgetsAnItemThatLostTheFocusOrIsGone)
{
    Tarnix::KeyboardFocus focus;
    int changes = 0;
    QObject::connect(&focus, &Tarnix::KeyboardFocus::itemChanged, [&] { ++changes; });
    QQuickItem other;
    auto item = std::make_unique<QQuickItem>();
    Focus(item.get(), QEvent::FocusIn, Qt::TabFocusReason);
    EXPECT_EQ(changes, 1);
    // Another item losing the focus changes nothing.
    Focus(&other, QEvent::FocusOut, Qt::TabFocusReason);
    EXPECT_EQ(focus.Item(), item.get());
    Focus(item.get(), QEvent::FocusOut, Qt::TabFocusReason);
    EXPECT_EQ(focus.Item(), nullptr);
    EXPECT_EQ(changes, 2);

    Focus(item.get(), QEvent::FocusIn, Qt::BacktabFocusReason);
    item.reset();
    EXPECT_EQ(focus.Item(), nullptr);
    EXPECT_EQ(changes, 4);
}

} // namespace
