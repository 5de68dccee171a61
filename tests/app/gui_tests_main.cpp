// Runner of the Qt Quick tests of the application: the same process set-up as the program
// (number culture, style), the application's QML module linked in, and a small TestSupport
// singleton (module RadixTest) for what QML cannot reach: the clipboard and the environment.
#include "App.h"

#include "viewmodels/SettingsViewer.h"

#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QTemporaryDir>
#include <QtQuickTest/quicktest.h>

#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

Q_IMPORT_QML_PLUGIN(RadixPlugin)

class TestSupport : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE QString clipboardText() const { return QGuiApplication::clipboard()->text(); }
    Q_INVOKABLE void setClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }
    // A clipboard text of `count` times `c`, made here so that no script holds a copy of it.
    Q_INVOKABLE void setClipboardRepeated(const QString& c, int count)
    {
        QGuiApplication::clipboard()->setText(c.repeated(count));
    }
    // The bytes the program has taken from the C allocator and not given back; 0 where the
    // allocator reports no figures (a sanitizer's own).
    Q_INVOKABLE double heapInUse() const
    {
#if defined(__GLIBC__)
        const struct mallinfo2 m = mallinfo2();
        return static_cast<double>(m.uordblks + m.hblkhd);
#else
        return 0;
#endif
    }
    // Leaves the clipboard with content that is not text (an image's worth of bytes).
    Q_INVOKABLE void setClipboardNonText()
    {
        auto* data = new QMimeData();
        data->setData(QStringLiteral("application/octet-stream"), QByteArray("\x01\x02", 2));
        QGuiApplication::clipboard()->setMimeData(data);
    }
    Q_INVOKABLE QString environment(const QString& name) const { return qEnvironmentVariable(qPrintable(name)); }
    // Points the kept history at a new empty folder of this run, never the user's own; its path.
    Q_INVOKABLE QString useTemporaryConfigFolder()
    {
        _config = std::make_unique<QTemporaryDir>();
        Tarnix::Viewer::SettingsViewer::Instance().SetFolder(_config->path());
        return _config->path();
    }
    Q_INVOKABLE bool writeFile(const QString& path, const QString& text) const
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
    }
    Q_INVOKABLE bool fileExists(const QString& path) const { return QFileInfo::exists(path); }
    Q_INVOKABLE QString readFile(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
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
    // The name a screen reader reads for `item`.
    Q_INVOKABLE QString accessibleName(QObject* item)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
        return iface ? iface->text(QAccessible::Name) : QString();
    }

private:
    std::unique_ptr<QTemporaryDir> _config;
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
