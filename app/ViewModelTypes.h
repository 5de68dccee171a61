/*
 * Ties C++ view-model classes to QML through small structs that hold no data: their macros name
 * the class and the way QML may reach it. For a singleton the engine calls the struct's create()
 * when markup first needs the type; create() takes the object from the class's Instance() and
 * passes it through CppOwned before QML sees the pointer. Types with a name but no create() are
 * built by markup itself, and anonymous ones are reached only through other objects.
 */
#pragma once
// The view models as QML sees them. The view-model layer does not link QtQml, so the QML
// registrations live here as foreign types: the singletons hand QML the very Instance() objects
// the rest of the program uses (owned by C++, never deleted by an engine), and the other view-model
// classes are registered without a name so that QML knows their properties and methods.
#include "viewmodels/BitFieldViewer.h"
#include "viewmodels/BitPad1.h"
#include "viewmodels/BitViewer.h"
#include "viewmodels/BoxUndo.h"
#include "viewmodels/ByteOrderViewer.h"
#include "viewmodels/CalcNumber.h"
#include "viewmodels/CopyAsViewer.h"
#include "viewmodels/ExpressionHelp.h"
#include "viewmodels/FloatLayoutViewer.h"
#include "viewmodels/EncodingStatus.h"
#include "viewmodels/ExpressionStatus.h"
#include "viewmodels/ExpressionViewer.h"
#include "viewmodels/GlobalShortCutKeyViewer.h"
#include "viewmodels/HistoryList.h"
#include "viewmodels/HistoryViewer.h"
#include "viewmodels/NumberBox.h"
#include "viewmodels/NumberTypeViewer.h"
#include "viewmodels/OperatorHints.h"
#include "viewmodels/SettingsViewer.h"
#include "viewmodels/VarItem.h"
#include "viewmodels/VarList.h"
#include "viewmodels/VarStatus.h"
#include "viewmodels/VarViewer.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace Tarnix::Qml {

// T must derive from QObject, because setObjectOwnership takes a QObject pointer. The non-const
// reference keeps a temporary from being passed, and the object must outlive every engine that
// receives the returned address.
template <typename T>
T* CppOwned(T& object)
{
    // An engine takes ownership of the object a singleton's create() returns unless it is marked
    // as C++ owned, so the mark has to be set before the pointer is handed over.
    QJSEngine::setObjectOwnership(&object, QJSEngine::CppOwnership);
    return &object;
}

struct NumberTypeViewerForeign {
    // Q_GADGET leaves the access at private even in a struct, so the public: label before create()
    // is needed for Qt to call it.
    Q_GADGET
    QML_FOREIGN(Tarnix::Viewer::NumberTypeViewer)
    QML_NAMED_ELEMENT(NumberTypeViewer)
    QML_SINGLETON
public:
    // Qt recognises the factory by this exact name, parameter list and return type. Both engine
    // arguments are ignored, so a second engine would get the same object as the first.
    static Tarnix::Viewer::NumberTypeViewer* create(QQmlEngine*, QJSEngine*)
    {
        return CppOwned(Tarnix::Viewer::NumberTypeViewer::Instance());
    }
};

struct BoxUndoForeign {
    Q_GADGET
    QML_FOREIGN(Tarnix::Viewer::BoxUndo)
    QML_NAMED_ELEMENT(BoxUndo)
    QML_SINGLETON
public:
    static Tarnix::Viewer::BoxUndo* create(QQmlEngine*, QJSEngine*)
    {
        return CppOwned(Tarnix::Viewer::BoxUndo::Instance());
    }
};

// A new singleton follows this same pattern: its header among the includes, the foreign class, the
// name used in markup, and a create() that returns that same class.
struct GlobalShortCutKeyViewerForeign {
    Q_GADGET
    QML_FOREIGN(Tarnix::Viewer::GlobalShortCutKeyViewer)
    QML_NAMED_ELEMENT(GlobalShortCutKeyViewer)
    QML_SINGLETON
public:
    static Tarnix::Viewer::GlobalShortCutKeyViewer* create(QQmlEngine*, QJSEngine*)
    {
        return CppOwned(Tarnix::Viewer::GlobalShortCutKeyViewer::Instance());
    }
};

struct ExpressionViewerForeign {
    Q_GADGET
    QML_FOREIGN(Tarnix::Viewer::ExpressionViewer)
    QML_NAMED_ELEMENT(ExpressionViewer)
    QML_SINGLETON
public:
    static Tarnix::Viewer::ExpressionViewer* create(QQmlEngine*, QJSEngine*)
    {
        return CppOwned(Tarnix::Viewer::ExpressionViewer::Instance());
    }
};

struct EncodingStatusForeign {
    Q_GADGET
    QML_FOREIGN(Tarnix::Viewer::EncodingStatus)
    QML_NAMED_ELEMENT(EncodingStatus)
    QML_SINGLETON
public:
    static Tarnix::Viewer::EncodingStatus* create(QQmlEngine*, QJSEngine*)
    {
        return CppOwned(Tarnix::Viewer::EncodingStatus::Instance());
    }
};

struct ExpressionStatusForeign {
    Q_GADGET
    QML_FOREIGN(Tarnix::Viewer::ExpressionStatus)
    QML_NAMED_ELEMENT(ExpressionStatus)
    QML_SINGLETON
public:
    static Tarnix::Viewer::ExpressionStatus* create(QQmlEngine*, QJSEngine*)
    {
        return CppOwned(Tarnix::Viewer::ExpressionStatus::Instance());
    }
};

struct VarStatusForeign {
    Q_GADGET
    QML_FOREIGN(Tarnix::Viewer::VarStatus)
    QML_NAMED_ELEMENT(VarStatus)
    QML_SINGLETON
public:
    static Tarnix::Viewer::VarStatus* create(QQmlEngine*, QJSEngine*)
    {
        return CppOwned(Tarnix::Viewer::VarStatus::Instance());
    }
};

// This is the same object that VariablesEditor calls. Markup that calls VarValueChanged or
// EditListDate here directly skips EndEvaluation, and the expression number type is then not put
// back by that route.
struct VarViewerForeign {
    Q_GADGET
    QML_FOREIGN(Tarnix::Viewer::VarViewer)
    QML_NAMED_ELEMENT(VarViewer)
    QML_SINGLETON
public:
    static Tarnix::Viewer::VarViewer* create(QQmlEngine*, QJSEngine*)
    {
        return CppOwned(Tarnix::Viewer::VarViewer::Instance());
    }
};

struct CopyAsViewerForeign {
    Q_GADGET
    QML_FOREIGN(Tarnix::Viewer::CopyAsViewer)
    QML_NAMED_ELEMENT(CopyAsViewer)
    QML_SINGLETON
public:
    static Tarnix::Viewer::CopyAsViewer* create(QQmlEngine*, QJSEngine*)
    {
        return CppOwned(Tarnix::Viewer::CopyAsViewer::Instance());
    }
};

struct OperatorHintsForeign {
    Q_GADGET
    QML_FOREIGN(Tarnix::Viewer::OperatorHints)
    QML_NAMED_ELEMENT(OperatorHints)
    QML_SINGLETON
public:
    static Tarnix::Viewer::OperatorHints* create(QQmlEngine*, QJSEngine*)
    {
        return CppOwned(Tarnix::Viewer::OperatorHints::Instance());
    }
};

struct ExpressionHelpForeign {
    Q_GADGET
    QML_FOREIGN(Tarnix::Viewer::ExpressionHelp)
    QML_NAMED_ELEMENT(ExpressionHelp)
    QML_SINGLETON
public:
    static Tarnix::Viewer::ExpressionHelp* create(QQmlEngine*, QJSEngine*)
    {
        return CppOwned(Tarnix::Viewer::ExpressionHelp::Instance());
    }
};

struct HistoryViewerForeign {
    Q_GADGET
    QML_FOREIGN(Tarnix::Viewer::HistoryViewer)
    QML_NAMED_ELEMENT(HistoryViewer)
    QML_SINGLETON
public:
    static Tarnix::Viewer::HistoryViewer* create(QQmlEngine*, QJSEngine*)
    {
        return CppOwned(Tarnix::Viewer::HistoryViewer::Instance());
    }
};

struct SettingsViewerForeign {
    Q_GADGET
    QML_FOREIGN(Tarnix::Viewer::SettingsViewer)
    QML_NAMED_ELEMENT(SettingsViewer)
    QML_SINGLETON
public:
    static Tarnix::Viewer::SettingsViewer* create(QQmlEngine*, QJSEngine*)
    {
        return CppOwned(Tarnix::Viewer::SettingsViewer::Instance());
    }
};

// Unlike BitViewer below, which has no name in markup, this class is a named singleton with one
// shared object.
struct BitFieldViewerForeign {
    Q_GADGET
    QML_FOREIGN(Tarnix::Viewer::BitFieldViewer)
    QML_NAMED_ELEMENT(BitFieldViewer)
    QML_SINGLETON
public:
    static Tarnix::Viewer::BitFieldViewer* create(QQmlEngine*, QJSEngine*)
    {
        return CppOwned(Tarnix::Viewer::BitFieldViewer::Instance());
    }
};

// Made by the markup: one per view of a box's bytes.
struct ByteOrderViewerForeign {
    // With no QML_SINGLETON and no create(), each use in markup constructs a separate object, so
    // the class needs a public default constructor.
    Q_GADGET
    QML_FOREIGN(Tarnix::Viewer::ByteOrderViewer)
    QML_NAMED_ELEMENT(ByteOrderViewer)
};

// Made by the markup: one per float view of a box's bits.
struct FloatLayoutViewerForeign {
    Q_GADGET
    QML_FOREIGN(Tarnix::Viewer::FloatLayoutViewer)
    QML_NAMED_ELEMENT(FloatLayoutViewer)
};

// QML_ANONYMOUS makes the class known to QML without a name to write in markup, so objects of it
// must come from C++, for example as a property value or a method's result.
struct CalcNumberForeign {
    Q_GADGET
    QML_FOREIGN(Tarnix::CalcHelper::CalcNumber)
    QML_ANONYMOUS
};

// The struct's name differs from the class it registers: the macro, not the struct name, decides
// that this is Tarnix::NumberBox.
struct NumberBoxModelForeign {
    Q_GADGET
    QML_FOREIGN(Tarnix::NumberBox)
    QML_ANONYMOUS
};

// Registers Tarnix::BitPad1, which like NumberBox and VarItem sits directly in Tarnix and not in
// Tarnix::Viewer.
struct BitPadModelForeign {
    Q_GADGET
    QML_FOREIGN(Tarnix::BitPad1)
    QML_ANONYMOUS
};

struct BitViewerForeign {
    Q_GADGET
    QML_FOREIGN(Tarnix::Viewer::BitViewer)
    QML_ANONYMOUS
};

struct VarListForeign {
    Q_GADGET
    QML_FOREIGN(Tarnix::Viewer::VarList)
    QML_ANONYMOUS
};

struct HistoryListForeign {
    Q_GADGET
    QML_FOREIGN(Tarnix::Viewer::HistoryList)
    QML_ANONYMOUS
};

struct VarItemForeign {
    Q_GADGET
    QML_FOREIGN(Tarnix::VarItem)
    QML_ANONYMOUS
};

} // namespace Tarnix::Qml
