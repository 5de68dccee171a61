// The real window on an X server (Xvfb), started as a user would start it, with and without a
// session bus. Without one, nothing may start a bus on Radix's behalf: no file under the home
// folder, no bus daemon left running. With one, the accessibility bridge still looks for the
// accessibility bus on it.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <sys/types.h>
#include <unistd.h>

namespace {

// The bus daemons and their launcher now running as this user, by process id.
QSet<qint64> BusProcesses()
{
    QSet<qint64> found;
    const QString uid = QString::number(::getuid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 id = pid.toLongLong(&number);
        if (!number) continue;
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        if (!comm.open(QIODevice::ReadOnly)) continue;
        const QByteArray name = comm.readAll().trimmed();
        if (name != "dbus-daemon" && name != "dbus-launch") continue;
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("Uid:") && line.split('\t').value(1) == uid.toLatin1()) found.insert(id);
    }
    return found;
}

// What a folder holds, hidden entries too.
std::string Entries(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(u' ').toStdString();
}

bool WaitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms) return false;
        QThread::msleep(50);
    }
    return true;
}

class SessionBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
        // The server picks a free display and writes its number to standard output.
        _xvfb.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                           QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                           QStringLiteral("tcp")});
        ASSERT_TRUE(WaitFor([&] { return _xvfb.canReadLine() || (_xvfb.waitForReadyRead(100), _xvfb.canReadLine()); },
                            20000))
            << "Xvfb gave no display";
        _display = QStringLiteral(":") + QString::fromLatin1(_xvfb.readLine().trimmed());
        ASSERT_TRUE(_home.isValid() && _runtime.isValid());
    }

    void TearDown() override
    {
        Stop(_radix);
        Stop(_xvfb);
    }

    static void Stop(QProcess& p)
    {
        if (p.state() == QProcess::NotRunning) return;
        p.terminate();
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(5000);
        }
    }

    // The window under the user's environment: a home and a runtime folder of their own, no bus
    // address unless one is given.
    void StartRadix(const QString& busAddress = {})
    {
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        env.insert(QStringLiteral("HOME"), _home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), _runtime.path());
        env.insert(QStringLiteral("DISPLAY"), _display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        if (!busAddress.isEmpty()) env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        _radix.setProcessEnvironment(env);
        _radix.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        _radix.start(QStringLiteral(RADIX_APP), {});
        ASSERT_TRUE(_radix.waitForStarted(10000));
    }

    QProcess _xvfb;
    QProcess _radix;
    QString _display;
    QTemporaryDir _home;
    QTemporaryDir _runtime;
};

TEST_F(SessionBus, WithoutOneNothingIsWrittenAndNoBusIsLeftBehind)
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty())
        GTEST_SKIP() << "dbus-launch is not installed, so nothing could start a bus";
    const QSet<qint64> before = BusProcesses();
    StartRadix();
    // Long enough for the window to come up and its accessibility bridge to look for a bus.
    QThread::msleep(4000);
    EXPECT_EQ(_radix.state(), QProcess::Running);
    Stop(_radix);
    QThread::msleep(300);
    QSet<qint64> left = BusProcesses() - before;
    EXPECT_TRUE(left.isEmpty()) << left.size() << " bus process(es) left behind";
    for (const qint64 pid : left) ::kill(static_cast<pid_t>(pid), SIGTERM); // started by this test's window
    EXPECT_EQ(Entries(_home.path()), "") << "written under the home folder";
    EXPECT_EQ(Entries(_runtime.path()), "") << "written in the runtime folder";
}

TEST_F(SessionBus, WithOneTheAccessibilityBridgeStillUsesIt)
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    const QString monitor = QStandardPaths::findExecutable(QStringLiteral("dbus-monitor"));
    if (daemon.isEmpty() || monitor.isEmpty()) GTEST_SKIP() << "dbus-daemon or dbus-monitor is not installed";
    QTemporaryDir busDir;
    ASSERT_TRUE(busDir.isValid());
    QProcess bus;
    bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                       QStringLiteral("--address=unix:dir=") + busDir.path()});
    ASSERT_TRUE(WaitFor([&] { return bus.canReadLine() || (bus.waitForReadyRead(100), bus.canReadLine()); }, 20000));
    const QString address = QString::fromLatin1(bus.readLine().trimmed());
    QProcess watch;
    watch.start(monitor, {QStringLiteral("--address"), address});
    QByteArray seen;
    const auto sees = [&](const QByteArray& what) {
        return WaitFor(
            [&] {
                watch.waitForReadyRead(100);
                seen += watch.readAllStandardOutput();
                return seen.contains(what);
            },
            20000);
    };
    ASSERT_TRUE(sees("NameAcquired")) << "the monitor did not connect";
    StartRadix(address);
    EXPECT_TRUE(sees("\"org.a11y.Bus\"")) << "the window never asked the session bus for the accessibility bus";
    EXPECT_EQ(_radix.state(), QProcess::Running);
    Stop(_radix);
    Stop(watch);
    Stop(bus);
}

} // namespace
