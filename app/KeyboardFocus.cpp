#include "KeyboardFocus.h"

#include <QCoreApplication>
#include <QFocusEvent>

namespace Tarnix {

// Focus events are sent to the item itself, not to its window: only an application-wide filter
// sees every one of them with its reason.
KeyboardFocus::KeyboardFocus(QObject* parent) : QObject(parent)
{
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

KeyboardFocus::~KeyboardFocus()
{
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool KeyboardFocus::IsKeyboardReason(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut) return false;
    auto* item = qobject_cast<QQuickItem*>(watched);
    if (!item) return false;
    if (type == QEvent::FocusIn)
        SetItem(IsKeyboardReason(static_cast<QFocusEvent*>(event)->reason()) ? item : nullptr);
    else if (item == _item)
        SetItem(nullptr);
    return false;
}

void KeyboardFocus::SetItem(QQuickItem* item)
{
    if (_item == item) return;
    if (_item) disconnect(_item, &QObject::destroyed, this, nullptr);
    _item = item;
    // An item destroyed while it has the focus leaves no frame behind.
    if (item) connect(item, &QObject::destroyed, this, [this] { SetItem(nullptr); });
    emit itemChanged();
}

} // namespace Tarnix
