#pragma once
// KeyboardFocus: which item the keyboard gave the active focus to (by Tab, Backtab or a shortcut),
// so that controls that are not Qt Quick Controls can draw their focus frame on keyboard focus
// only, as the controls' own visualFocus does. A click, a popup or the window's activation does not
// count.
#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Tarnix {

class KeyboardFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The item that has the active focus from the keyboard, or null.
    Q_PROPERTY(QQuickItem* item READ Item NOTIFY itemChanged FINAL)

public:
    explicit KeyboardFocus(QObject* parent = nullptr);
    ~KeyboardFocus() override;

    QQuickItem* Item() const { return _item; }

    // The focus reasons that mean the keyboard moved the focus.
    static bool IsKeyboardReason(Qt::FocusReason reason);

signals:
    void itemChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetItem(QQuickItem* item);

    QQuickItem* _item = nullptr;
};

} // namespace Tarnix
