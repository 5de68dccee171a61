#pragma once
// QtValues: the few values of Qt's own enums that the window's markup reads while it starts and on
// every typed key (the keys and modifiers of its accelerators, the keys' focus policy, ...), under
// the names Qt gives them. Read from Qt's namespace in script (Qt.Key_F1), the first such read
// indexes every key of every enum of that namespace (1,260 of them); read from here, only these.
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Tarnix::QtValues {
Q_NAMESPACE
QML_NAMED_ELEMENT(QtValues)

enum Key {
    Key_Escape = Qt::Key_Escape,
    Key_Tab = Qt::Key_Tab,
    Key_Backtab = Qt::Key_Backtab,
    Key_Backspace = Qt::Key_Backspace,
    Key_PageUp = Qt::Key_PageUp,
    Key_PageDown = Qt::Key_PageDown,
    Key_F1 = Qt::Key_F1,
    Key_F2 = Qt::Key_F2,
    Key_F3 = Qt::Key_F3,
    Key_F4 = Qt::Key_F4,
    Key_F5 = Qt::Key_F5,
    Key_F6 = Qt::Key_F6,
    Key_F9 = Qt::Key_F9,
    Key_F10 = Qt::Key_F10,
    Key_F11 = Qt::Key_F11,
    Key_F12 = Qt::Key_F12,
    Key_C = Qt::Key_C,
    Key_V = Qt::Key_V,
    Key_X = Qt::Key_X,
    Key_Y = Qt::Key_Y,
    Key_Z = Qt::Key_Z,
};
Q_ENUM_NS(Key)

enum Modifier {
    NoModifier = Qt::NoModifier,
    ShiftModifier = Qt::ShiftModifier,
    ControlModifier = Qt::ControlModifier,
    KeypadModifier = Qt::KeypadModifier,
    GroupSwitchModifier = Qt::GroupSwitchModifier,
};
Q_ENUM_NS(Modifier)

enum FocusPolicy { TabFocus = Qt::TabFocus };
Q_ENUM_NS(FocusPolicy)

enum ShortcutContext { WindowShortcut = Qt::WindowShortcut };
Q_ENUM_NS(ShortcutContext)

enum MouseButton { RightButton = Qt::RightButton };
Q_ENUM_NS(MouseButton)

enum Alignment { AlignTop = Qt::AlignTop };
Q_ENUM_NS(Alignment)

} // namespace Tarnix::QtValues
