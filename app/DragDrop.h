#pragma once
// DragDrop: what a drag between the calculator's own controls carries and what a drop does.
//
// A drag carries no text and no standard format: its source names what is dragged under one of
// three fixed keys, and the drag's source object is the dragged thing itself, so a payload means
// something only inside the running program:
//   - a number box (the key NumberBoxKey, the source the box's NumberBox);
//   - the last expression result or a history entry's result (ExpResultKey, the source a DragNumber
//     holding it);
//   - the value of a variable (VariableKey, the source a DragNumber holding it).
// Targets accept at drag-over only such in-process drags, so drops from other programs are refused.
//
// A drop of a box on a box reads the modifiers at the drop: exactly Shift copies, exactly Control
// moves the dragged value within the list of boxes, anything else (no modifier, other combinations,
// another mouse button still held) swaps the two values. Every box a drop writes a value into is
// usable afterwards; a box that showed a message takes part as 0.
#include "core/UnionNumber.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace Tarnix {

class NumberBox;
class VarItem;

// A number dragged by value: the snapshot taken when its drag started.
class DragNumber : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by DragDrop when a drag starts")
    Q_PROPERTY(QString Key READ Key CONSTANT FINAL)

public:
    explicit DragNumber(QString key, QObject* parent = nullptr) : QObject(parent), _key(std::move(key)) {}

    QString Key() const { return _key; }
    CalcHelper::UnionNumber Value() const { return _value; }
    void SetValue(CalcHelper::UnionNumber v) { _value = v; }

private:
    QString _key;
    CalcHelper::UnionNumber _value;
};

class DragDrop : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString NumberBoxKey READ NumberBoxKey CONSTANT FINAL)
    Q_PROPERTY(QString ExpResultKey READ ExpResultKey CONSTANT FINAL)
    Q_PROPERTY(QString VariableKey READ VariableKey CONSTANT FINAL)

public:
    // The kinds of drop target; each accepts its own set of keys.
    enum Target {
        NumberBoxTarget,  // a number box: all three keys
        ExpressionTarget, // the expression box and the results: the number-box key only
        VariableTarget,   // the variable value box and a variable row: the number-box key only
    };
    Q_ENUM(Target)

    // What a drop of a box on another box does.
    enum class DropMode { Copy, Move, Swap };

    static DragDrop& Instance();
    static DragDrop* create(QQmlEngine*, QJSEngine*);

    static QString NumberBoxKey() { return QStringLiteral("c2a40991-b620-48dd-abc5-31f6e0cfc7d7"); }
    static QString ExpResultKey() { return QStringLiteral("bf1ffcc4-91b9-4774-bef3-34ec4ae78846"); }
    static QString VariableKey() { return QStringLiteral("591c86b1-6ad8-4438-a2df-27188f89f4a9"); }

    // ---- Drag sources: each returns the drag's keys (empty: the drag carries nothing) ----

    // A number box starts a drag: a box showing a message restarts at 0 first.
    Q_INVOKABLE QStringList NumberBoxDragStarting(QObject* box);
    // The results start a drag: the last result travels only when it carries no message.
    Q_INVOKABLE QStringList ExpResultDragStarting();
    // A variable's value starts a drag.
    Q_INVOKABLE QStringList VarValueDragStarting(QObject* varItem);
    // A history entry starts a drag: its result travels as a result does (source ExpResultSource),
    // only when it carries no message.
    Q_INVOKABLE QStringList HistoryDragStarting(int row);
    // The drag sources of the results and of the variables' values (the snapshots).
    Q_INVOKABLE QObject* ExpResultSource() { return &_result; }
    Q_INVOKABLE QObject* VarValueSource() { return &_variable; }

    // ---- Drag over ----

    // Whether a target of kind `target` accepts a drag with this source and these keys: only drags of
    // this program, whose source is the object its key names.
    Q_INVOKABLE bool Accepts(Tarnix::DragDrop::Target target, QObject* source, const QStringList& keys) const;
    // Whether the drag is one of this program's (any of the three keys with its source).
    Q_INVOKABLE bool IsOwnDrag(QObject* source, const QStringList& keys) const;

    // ---- Drops; each returns whether it changed anything ----

    // A drop on the number box `target`, with the modifiers and mouse buttons the platform reports now.
    Q_INVOKABLE bool NumberBoxDrop(QObject* target, QObject* source, const QStringList& keys);
    bool NumberBoxDrop(NumberBox& target, QObject* source, const QStringList& keys,
                       Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
    // The expression text a drop on the expression gives: "0x" and the hexadecimal digits of the
    // dropped box in the expression number type; empty when the drop is refused.
    Q_INVOKABLE QString ExpressionDropText(QObject* source, const QStringList& keys) const;
    // A drop on the variable value box: the value box shows "0x" and the dropped box's hexadecimal
    // digits as a signed 64-bit number (the type variables are evaluated in).
    Q_INVOKABLE bool VarValueDrop(QObject* source, const QStringList& keys);
    // A drop on a variable row: the variable takes the dropped box's value, written as a signed
    // 64-bit number.
    Q_INVOKABLE bool VarRowDrop(QObject* varItem, QObject* source, const QStringList& keys);

    static DropMode ModeFor(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

private:
    DragDrop();

    // The box a drag with the number-box key carries, or nullptr.
    NumberBox* DraggedBox(QObject* source, const QStringList& keys) const;
    // The number a drag with the result or variable key carries, or nullptr.
    const DragNumber* DraggedNumber(QObject* source, const QStringList& keys) const;

    DragNumber _result{ExpResultKey()};
    DragNumber _variable{VariableKey()};
};

} // namespace Tarnix
