// Runner of the Qt Quick tests of the application: the same process set-up as the program
// (number culture, style), the application's QML module linked in, and a small TestSupport
// singleton (module RadixTest) for what QML cannot reach: the clipboard and the environment.
#include "App.h"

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
