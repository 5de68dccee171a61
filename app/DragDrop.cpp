#include "DragDrop.h"

#include "expression/ExpNumber.h"
#include "viewmodels/BoxUndo.h"
#include "viewmodels/CalcNumber.h"
#include "viewmodels/ExpressionViewer.h"
#include "viewmodels/HistoryViewer.h"
#include "viewmodels/NumberBox.h"
#include "viewmodels/VarItem.h"
#include "viewmodels/VarViewer.h"

#include <QGuiApplication>
#include <QJSEngine>

#include <algorithm>

namespace Tarnix {

using CalcHelper::CalcNumber;
using CalcHelper::ExpNumber;
using CalcHelper::UnionNumber;

namespace {

QString HexText(UnionNumber v)
{
    return QStringLiteral("0x") + QString::fromStdU16String(ExpNumber::CProvider().ToString(v, 16));
}

// Variables are edited, and numbers dropped onto them, as signed 64-bit values. The expression's
// own type (its saved copy) is put back once the dropped value is written, as after a variable's
// evaluation.
void UseSigned64()
{
    ExpNumber::SetNumSize(8);
    ExpNumber::SetSigned(true);
}

} // namespace

DragDrop& DragDrop::Instance()
{
    static DragDrop* instance = new DragDrop();
    return *instance;
}

DragDrop::DragDrop()
{
    // QML receives the two payloads as drag sources; they belong to this object, never to an engine.
    QJSEngine::setObjectOwnership(&_result, QJSEngine::CppOwnership);
    QJSEngine::setObjectOwnership(&_variable, QJSEngine::CppOwnership);
}

DragDrop* DragDrop::create(QQmlEngine*, QJSEngine*)
{
    DragDrop* instance = &Instance();
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

QStringList DragDrop::NumberBoxDragStarting(QObject* box)
{
    auto* b = qobject_cast<NumberBox*>(box);
    if (b == nullptr) return {};
    b->Number()->Reset(true);
    return {NumberBoxKey()};
}

QStringList DragDrop::ExpResultDragStarting()
{
    const ExpNumber& r = Viewer::ExpressionViewer::LastResult();
    if (r.HasMessage()) return {};
    // An integer result goes as its type reads it, so that a box of a wider type takes the same
    // number; a float's bit pattern goes as it is.
    const QString text = Viewer::ExpressionViewer::Instance().LastExp();
    const bool integer = Viewer::HistoryViewer::ModeOf(text) == Viewer::HistoryEntry::Mode::Integer;
    _result.SetValue(integer ? r.ValueBuffer().ReadAtWidth(Viewer::VarViewer::LastSize(), Viewer::VarViewer::LastSigned())
                             : r.ValueBuffer());
    return {ExpResultKey()};
}

QStringList DragDrop::VarValueDragStarting(QObject* varItem)
{
    auto* item = qobject_cast<VarItem*>(varItem);
    if (item == nullptr) return {};
    _variable.SetValue(item->Number().ValueBuffer());
    return {VariableKey()};
}

QStringList DragDrop::HistoryDragStarting(int row)
{
    qint64 raw = 0;
    if (!Viewer::HistoryViewer::Instance().Value(row, raw)) return {};
    _result.SetValue(UnionNumber(static_cast<std::int64_t>(raw)));
    return {ExpResultKey()};
}

NumberBox* DragDrop::DraggedBox(QObject* source, const QStringList& keys) const
{
    if (!keys.contains(NumberBoxKey())) return nullptr;
    return qobject_cast<NumberBox*>(source);
}

const DragNumber* DragDrop::DraggedNumber(QObject* source, const QStringList& keys) const
{
    if (source == &_result && keys.contains(ExpResultKey())) return &_result;
    if (source == &_variable && keys.contains(VariableKey())) return &_variable;
    return nullptr;
}

bool DragDrop::Accepts(Target target, QObject* source, const QStringList& keys) const
{
    if (DraggedBox(source, keys) != nullptr) return true;
    return target == NumberBoxTarget && DraggedNumber(source, keys) != nullptr;
}

bool DragDrop::IsOwnDrag(QObject* source, const QStringList& keys) const
{
    return DraggedBox(source, keys) != nullptr || DraggedNumber(source, keys) != nullptr;
}

DragDrop::DropMode DragDrop::ModeFor(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    // The keypad flag says where a key sits, not that a modifier is held.
    modifiers &= ~Qt::KeypadModifier;
    if (buttons == Qt::NoButton && modifiers == Qt::ShiftModifier) return DropMode::Copy;
    if (buttons == Qt::NoButton && modifiers == Qt::ControlModifier) return DropMode::Move;
    return DropMode::Swap;
}

bool DragDrop::NumberBoxDrop(QObject* target, QObject* source, const QStringList& keys)
{
    auto* t = qobject_cast<NumberBox*>(target);
    if (t == nullptr) return false;
    return NumberBoxDrop(*t, source, keys, QGuiApplication::keyboardModifiers(), QGuiApplication::mouseButtons());
}

bool DragDrop::NumberBoxDrop(NumberBox& target, QObject* source, const QStringList& keys,
                             Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    // Whatever the drop writes into the boxes is one step.
    const Viewer::BoxUndo::Change change;
    CalcNumber& t = *target.Number();
    if (NumberBox* s = DraggedBox(source, keys)) {
        t.Reset(true);
        if (s == &target) return false;
        CalcNumber& sn = *s->Number();
        // The dragged box restarted when its drag began; a box may still show a message when the
        // drag did not start from it (a test, a program), and then it takes part as 0.
        sn.Reset(false);
        switch (ModeFor(modifiers, buttons)) {
        case DropMode::Copy:
            t.TakeRawValue(sn.RawValue());
            break;
        case DropMode::Move: {
            const int i = s->ListIndex();
            const int j = target.ListIndex();
            // Every box the move passes through takes a value; one that shows a message takes part
            // as 0, like the two ends, so that no value hidden under a message comes to light.
            for (int k = std::min(i, j); k <= std::max(i, j); ++k) NumberBox::Box(k).Number()->Reset(false);
            const qint64 saved = sn.RawValue();
            if (i < j) {
                for (int k = i; k < j; ++k) NumberBox::Box(k).Number()->TakeRawValue(NumberBox::Box(k + 1).Number()->RawValue());
            } else {
                for (int k = i; k > j; --k) NumberBox::Box(k).Number()->TakeRawValue(NumberBox::Box(k - 1).Number()->RawValue());
            }
            t.TakeRawValue(saved);
            break;
        }
        case DropMode::Swap: {
            const qint64 sv = sn.RawValue();
            const qint64 tv = t.RawValue();
            sn.TakeRawValue(tv);
            t.TakeRawValue(sv);
            break;
        }
        }
        return true;
    }
    if (const DragNumber* n = DraggedNumber(source, keys)) {
        // A box that shows a message becomes usable with the dropped value, as after a restart.
        t.Reset(false);
        t.TakeRawValue(n->Value().Int64());
        return true;
    }
    return false;
}

QString DragDrop::ExpressionDropText(QObject* source, const QStringList& keys) const
{
    NumberBox* s = DraggedBox(source, keys);
    if (s == nullptr) return {};
    return HexText(s->Number()->ValueBuffer());
}

bool DragDrop::VarValueDrop(QObject* source, const QStringList& keys)
{
    NumberBox* s = DraggedBox(source, keys);
    if (s == nullptr) return false;
    UseSigned64();
    Viewer::VarViewer::Instance().SetTextBoxVarValue(HexText(s->Number()->ValueBuffer()));
    Viewer::VarViewer::RestoreExpressionType();
    return true;
}

bool DragDrop::VarRowDrop(QObject* varItem, QObject* source, const QStringList& keys)
{
    auto* item = qobject_cast<VarItem*>(varItem);
    NumberBox* s = DraggedBox(source, keys);
    if (item == nullptr || s == nullptr) return false;
    UseSigned64();
    item->SetValue(ExpNumber(s->Number()->ValueBuffer()));
    Viewer::VarViewer::RestoreExpressionType();
    return true;
}

} // namespace Tarnix
