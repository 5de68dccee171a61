// Runner of the Qt Quick tests of the application: the same process set-up as the program
// (number culture, style), the application's QML module linked in, and a small TestSupport
// singleton (module RadixTest) for what QML cannot reach: the clipboard and the environment.
#include "App.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(RadixPlugin)

class TestSupport : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE QString clipboardText() const { return QGuiApplication::clipboard()->text(); }
    Q_INVOKABLE void setClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }
    // Leaves the clipboard with content that is not text (an image's worth of bytes).
    Q_INVOKABLE void setClipboardNonText()
    {
        auto* data = new QMimeData();
        data->setData(QStringLiteral("application/octet-stream"), QByteArray("\x01\x02", 2));
        QGuiApplication::clipboard()->setMimeData(data);
    }
    Q_INVOKABLE QString environment(const QString& name) const { return qEnvironmentVariable(qPrintable(name)); }
    // Runs the accessibility action `action` ("Press", "Toggle", ...) of `item` as a screen reader
    // would, through the item's accessibility interface; false when it does not offer the action.
    Q_INVOKABLE bool accessibleAction(QObject* item, const QString& action)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
        QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
        if (actions == nullptr || !actions->actionNames().contains(action)) return false;
        actions->doAction(action);
        return true;
    }
    // What the accessibility interface of `item` tells a screen reader: its checked state and its
    // description.
    Q_INVOKABLE QVariantMap accessibleState(QObject* item)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
        if (iface == nullptr) return {};
        return {{QStringLiteral("checked"), bool(iface->state().checked)},
                {QStringLiteral("description"), iface->text(QAccessible::Description)}};
    }
};

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() { Tarnix::App::PrepareProcess(); }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        static TestSupport support;
        qmlRegisterSingletonInstance("RadixTest", 1, 0, "TestSupport", &support);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(radix_gui, Setup)

#include "gui_tests_main.moc"
