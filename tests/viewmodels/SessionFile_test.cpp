// Keeping the history and the variables between runs: the file's round trip with every type and
// kind of entry; empty, truncated, corrupt and newer files; and the setting: off by default and
// then writing nothing, on writing after every change, off deleting the file, a bad file set aside
// with a notice while the run keeps what it has, a read-only folder, a write killed half-way.
#include "ViewModelTestSupport.h"

#include "viewmodels/HistoryViewer.h"
#include "viewmodels/SessionFile.h"
#include "viewmodels/SettingsViewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <sys/fsuid.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

namespace Tarnix::Testing {
namespace {

using Viewer::HistoryEntry;
using Viewer::HistoryViewer;
using Viewer::LoadStatus;
using Viewer::SessionData;
using Viewer::SettingsViewer;
namespace SessionFile = Viewer::SessionFile;

// Every width, signedness and number mode, both kinds of entry, messages, and texts that JSON must
// escape; variables at the ends of the 64 bits.
SessionData EveryKind() {
    SessionData data;
    // The pattern only has to differ from entry to entry and use all 64 bits. The step at the end
    // of the loop body derives the next one; its unsigned arithmetic wraps, so it is well defined
    // and gives the same 24 values in every run.
    std::uint64_t v = 0x0123456789ABCDEFull;
    for (int size : {1, 2, 4, 8}) {
        for (bool isSigned : {true, false}) {
            for (HistoryEntry::Mode mode :
                 {HistoryEntry::Mode::Integer, HistoryEntry::Mode::Single, HistoryEntry::Mode::Double}) {
                HistoryEntry e;
                // A quote, a backslash, a line break and characters beyond ASCII, each a place
                // where writing or reading JSON could change the text. The size takes the place of
                // %1.
                e.text = QStringLiteral("nb1 * \"2\" \\ $x\n→ ü %1").arg(size);
                e.size = size;
                e.isSigned = isSigned;
                e.mode = mode;
                e.radix = 16;
                e.value = CalcHelper::UnionNumber(v);
                v = v * 6364136223846793005ull + 1442695040888963407ull;
                data.history.push_back(e);
            }
        }
    }
    // The operators 0 to 12 are those the format accepts; CorruptFilesAreRefusedWhole uses 13 as
    // the first one refused. The fields are derived from op so that they vary together: op 5 gives
    // size 2, unsigned, radix 8, target 2 and operand 3.
    for (int op = 0; op <= 12; ++op) {
        HistoryEntry e;
        e.kind = HistoryEntry::Kind::BoxOperation;
        e.text = HistoryViewer::OperationText(static_cast<NumberBox::BoxOperator>(op), op % 3, op % 3 + 1);
        e.size = 1 << (op % 4);
        e.isSigned = op % 2 == 0;
        e.radix = std::array{2, 8, 10, 16}[op % 4];
        // Zero for the first operation and negative for the others, so the sign must survive in
        // all 64 bits whatever the entry's size is.
        e.value = CalcHelper::UnionNumber(std::int64_t{-op});
        e.op = op;
        e.target = op % 3;
        e.operand = op % 3 + 1;
        // All bits set and the top bit alone. The first cannot be held exactly by a double, so the
        // test would fail if operands went through JSON numbers.
        e.left = CalcHelper::UnionNumber(~std::uint64_t{0});
        e.right = CalcHelper::UnionNumber(std::uint64_t{0x8000000000000000});
        // One operation carries a message and the other twelve do not, so the round trip covers
        // both forms.
        if (op == 3) {
            e.hasMessage = true;
            e.message = QStringLiteral("undefined");
        }
        data.history.push_back(e);
    }
    data.variables = {{QStringLiteral("min"), CalcHelper::UnionNumber(std::uint64_t{0x8000000000000000})},
                      {QStringLiteral("all"), CalcHelper::UnionNumber(~std::uint64_t{0})},
                      {QStringLiteral("zero"), CalcHelper::UnionNumber(std::int64_t{0})}};
    return data;
}

// A file that cannot be opened gives a marker instead of no bytes; otherwise it would pass for the
// empty file that one of the tests expects to find kept.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Replaces the whole content. The folder must already exist, since QFile creates none. A failed
// ASSERT here leaves only this helper: the failure is recorded, but the calling test runs on.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

TEST(SessionFile, RoundTripOfEveryTypeAndKind) {
    const SessionData data = EveryKind();
    // First the text form alone, without a disk, so that a failure here points at Serialize or
    // Parse and not at the file handling tested below.
    const Viewer::LoadResult parsed = SessionFile::Parse(SessionFile::Serialize(data));
    ASSERT_EQ(parsed.status, LoadStatus::Loaded);
    EXPECT_EQ(parsed.data, data);

    QTemporaryDir dir;
    // The folder "deeper" does not exist yet, so Write has to create it.
    const QString path = QDir(dir.path()).filePath(QStringLiteral("deeper/session.json"));
    QString error;
    ASSERT_TRUE(SessionFile::Write(path, data, &error)) << error.toStdString();
    const Viewer::LoadResult read = SessionFile::Read(path);
    ASSERT_EQ(read.status, LoadStatus::Loaded);
    EXPECT_EQ(read.data, data);
    // Only the file itself is left in the folder.
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("session.json")});
}

TEST(SessionFile, EmptyMissingAndNewer) {
    EXPECT_EQ(SessionFile::Parse({}).status, LoadStatus::Empty);
    QTemporaryDir dir;
    EXPECT_EQ(SessionFile::Read(QDir(dir.path()).filePath(QStringLiteral("none.json"))).status,
              LoadStatus::Missing);
    // The history is a string, which version 1 would refuse. Getting Newer and not Corrupt shows
    // that the version is judged before the content, whose shape a later version may change.
    EXPECT_EQ(SessionFile::Parse(R"({"format":"radix-session","version":2,"history":"whatever"})").status,
              LoadStatus::Newer);
    // The smallest sound file. A session with nothing in it is Loaded; Empty is kept for a file
    // without bytes.
    EXPECT_EQ(
        SessionFile::Parse(R"({"format":"radix-session","version":1,"history":[],"variables":[]})").status,
        LoadStatus::Loaded);
}

// A file cut anywhere is truncated, and nothing of it is taken.
TEST(SessionFile, EveryCutIsTruncated) {
    const QByteArray whole = SessionFile::Serialize(EveryKind());
    // Starts at 1 because no bytes at all count as Empty. The last cut drops a single byte, so
    // Serialize must end with a byte that Parse cannot do without.
    for (qsizetype cut = 1; cut < whole.size(); ++cut) {
        const Viewer::LoadResult r = SessionFile::Parse(whole.left(cut));
        ASSERT_EQ(r.status, LoadStatus::Truncated)
            << "cut at " << cut << ": " << whole.left(cut).right(20).data();
        ASSERT_TRUE(r.data.history.empty() && r.data.variables.empty());
    }
}

TEST(SessionFile, CorruptFilesAreRefusedWhole) {
    // The first cases fail at the outside: not JSON, an array at the top, another format name,
    // then a version that is absent, zero or a fraction. The later ones have a sound header and
    // break one thing further in, such as a blank in a name, a value of fewer than 16 digits, size
    // 3, radix 7, mode "quad" or operator 13. A new check in Parse needs its own case here.
    const char* const cases[] = {
        "\x89PNG\r\n\x1a\n",
        "[1, 2, 3]",
        "{\"format\":\"other\",\"version\":1,\"history\":[],\"variables\":[]}",
        "{\"format\":\"radix-session\",\"history\":[],\"variables\":[]}",
        "{\"format\":\"radix-session\",\"version\":0,\"history\":[],\"variables\":[]}",
        "{\"format\":\"radix-session\",\"version\":1.5,\"history\":[],\"variables\":[]}",
        "{\"format\":\"radix-session\",\"version\":1,\"history\":{},\"variables\":[]}",
        "{\"format\":\"radix-session\",\"version\":1,\"history\":[],\"variables\":[{\"name\":\"a "
        "b\",\"value\":\"0000000000000001\"}]}",
        "{\"format\":\"radix-session\",\"version\":1,\"history\":[],\"variables\":[{\"name\":\"a\",\"value\":"
        "\"1\"}]}",
        "{\"format\":\"radix-session\",\"version\":1,\"history\":[],\"variables\":[7]}",
        "{\"format\":\"radix-session\",\"version\":1,\"history\":[{\"kind\":\"expression\",\"text\":\"1\","
        "\"size\":3,"
        "\"signed\":true,\"mode\":\"integer\",\"radix\":16,\"value\":\"0000000000000001\"}],\"variables\":[]"
        "}",
        "{\"format\":\"radix-session\",\"version\":1,\"history\":[{\"kind\":\"expression\",\"text\":\"1\","
        "\"size\":8,"
        "\"signed\":true,\"mode\":\"integer\",\"radix\":7,\"value\":\"0000000000000001\"}],\"variables\":[]}",
        "{\"format\":\"radix-session\",\"version\":1,\"history\":[{\"kind\":\"expression\",\"text\":1,"
        "\"size\":8,"
        "\"signed\":true,\"mode\":\"integer\",\"radix\":16,\"value\":\"0000000000000001\"}],\"variables\":[]"
        "}",
        "{\"format\":\"radix-session\",\"version\":1,\"history\":[{\"kind\":\"expression\",\"text\":\"1\","
        "\"size\":8,"
        "\"signed\":true,\"mode\":\"quad\",\"radix\":16,\"value\":\"0000000000000001\"}],\"variables\":[]}",
        "{\"format\":\"radix-session\",\"version\":1,\"history\":[{\"kind\":\"operation\",\"text\":\"1\","
        "\"size\":8,"
        "\"signed\":true,\"mode\":\"integer\",\"radix\":16,\"value\":\"0000000000000001\",\"op\":13,"
        "\"target\":0,"
        "\"operand\":1,\"left\":\"0000000000000001\",\"right\":\"0000000000000001\"}],\"variables\":[]}",
        "{\"format\":\"radix-session\",\"version\":1,\"history\":[{\"kind\":\"macro\"}],\"variables\":[]}",
    };
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        const Viewer::LoadResult r = SessionFile::Parse(QByteArray(c));
        EXPECT_EQ(r.status, LoadStatus::Corrupt);
        // The status alone is not enough: a caller must not find half-read entries in the result
        // either.
        EXPECT_TRUE(r.data.history.empty() && r.data.variables.empty());
    }
    // One bad entry among good ones: nothing is taken.
    SessionData data = EveryKind();
    QByteArray bytes = SessionFile::Serialize(data);
    // Replaces every match, which is six expressions and three operations of size 4. The pattern
    // has no blank after the colon, so it relies on Serialize writing compact JSON; with another
    // layout nothing would change and Parse would return Loaded.
    bytes.replace("\"size\":4", "\"size\":5");
    EXPECT_EQ(SessionFile::Parse(bytes).status, LoadStatus::Corrupt);
}

// The setting, with the file in a folder of the test's own.
class KeepBetweenRuns : public ::testing::Test {
  protected:
    // The viewers are singletons that carry their state from test to test, so history, folder and
    // notice are all reset here. The folder is only named, not created, and FilePath is asked
    // after SetFolder because it depends on it.
    void SetUp() override {
        ASSERT_TRUE(_dir.isValid());
        ResetToStart();
        HistoryViewer::Instance().Clear();
        folder = QDir(_dir.path()).filePath(QStringLiteral("config/radix"));
        settings.SetFolder(folder);
        file = settings.FilePath();
        settings.DismissNotice();
    }
    // The singletons outlive the fixture, while _dir is deleted with it. The folder is let go
    // first, so that clearing the history does not happen while the settings still point at the
    // test's file.
    void TearDown() override {
        settings.SetFolder(QString());
        HistoryViewer::Instance().Clear();
    }
    // The expression viewer must have the text before the history is asked to commit it, as when a
    // user types and then confirms.
    void Commit(const QString& text) {
        Viewer::ExpressionViewer::Instance().ExpressionChanged(text);
        ASSERT_TRUE(HistoryViewer::Instance().CommitExpression(text));
    }
    // Name and value are set as in the edit fields; EditListDate then turns the two into a row of
    // the list, so it has to come last.
    void AddVariable(const QString& name, const QString& value) {
        Viewer::VarViewer& vars = Viewer::VarViewer::Instance();
        vars.VarNameChanged(name);
        vars.VarValueChanged(value);
        vars.EditListDate();
    }
    // Oldest first, so back() is the latest entry.
    QStringList HistoryTexts() {
        QStringList r;
        for (const HistoryEntry& e : HistoryViewer::Instance().Entries()->Chronological())
            r << e.text;
        return r;
    }

    QTemporaryDir _dir;
    SettingsViewer& settings = SettingsViewer::Instance();
    QString folder;
    QString file;
};

TEST_F(KeepBetweenRuns, OffByDefaultWritesAndReadsNothing) {
    EXPECT_FALSE(settings.KeepBetweenRuns());
    settings.Start();
    Commit(QStringLiteral("1 + 1"));
    AddVariable(QStringLiteral("x"), QStringLiteral("5"));
    // Forces out whatever might be waiting, so that the missing file below cannot be explained by
    // a write that was merely not due yet.
    settings.Flush();
    EXPECT_FALSE(settings.Pending());
    EXPECT_FALSE(settings.KeepBetweenRuns());
    // Looks at the parent folder: not even the directories may be made while the setting is off.
    EXPECT_FALSE(QFileInfo::exists(QDir(_dir.path()).filePath(QStringLiteral("config"))));
    EXPECT_TRUE(settings.Notice().isEmpty());
}

TEST_F(KeepBetweenRuns, OnWritesEveryChangeOffDeletes) {
    Commit(QStringLiteral("0x2A"));
    // Switching on writes at once, without Flush, and includes the entry committed before.
    settings.SetKeepBetweenRuns(true);
    ASSERT_TRUE(QFileInfo::exists(file));
    Viewer::LoadResult r = SessionFile::Read(file);
    ASSERT_EQ(r.status, LoadStatus::Loaded);
    EXPECT_EQ(r.data, SettingsViewer::Current());

    Commit(QStringLiteral("0x2B"));
    AddVariable(QStringLiteral("mask"), QStringLiteral("0xFF00"));
    EXPECT_TRUE(settings.Pending()) << "a burst of changes is written once, a moment later";
    settings.Flush();
    r = SessionFile::Read(file);
    ASSERT_EQ(r.status, LoadStatus::Loaded);
    EXPECT_EQ(r.data, SettingsViewer::Current());
    ASSERT_EQ(r.data.variables.size(), 1u);
    EXPECT_EQ(r.data.variables[0].value.Int64(), 0xFF00);

    settings.SetKeepBetweenRuns(false);
    EXPECT_FALSE(QFileInfo::exists(file));
    // A change after switching off must not bring the file back, not even through Flush.
    Commit(QStringLiteral("0x2C"));
    settings.Flush();
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(settings.Notice().isEmpty());
}

TEST_F(KeepBetweenRuns, AKeptFileComesBackBeforeThisRunsEntries) {
    SessionData saved;
    saved.history = EveryKind().history;
    saved.variables = {{QStringLiteral("big"), CalcHelper::UnionNumber(~std::uint64_t{0})},
                       {QStringLiteral("x"), CalcHelper::UnionNumber(std::int64_t{99})}};
    // The file is put in place before Start, and the run already has an "x" and an entry of its
    // own, so that both merges have something to collide with.
    ASSERT_TRUE(SessionFile::Write(file, saved));
    AddVariable(QStringLiteral("x"), QStringLiteral("5"));
    Commit(QStringLiteral("7 * 6"));
    settings.Start();
    // Nothing in this test switched the setting on: finding the file is enough for Start to do so.
    EXPECT_TRUE(settings.KeepBetweenRuns());
    EXPECT_TRUE(settings.Notice().isEmpty());
    const std::vector<HistoryEntry> history = HistoryViewer::Instance().Entries()->Chronological();
    // The 24 expressions and 13 operations from the file plus this run's one, 38 in all. It has to
    // be an ASSERT, because std::equal below reads as many elements of history as the file had.
    ASSERT_EQ(history.size(), saved.history.size() + 1);
    EXPECT_TRUE(std::equal(saved.history.begin(), saved.history.end(), history.begin()));
    EXPECT_EQ(history.back().text, QStringLiteral("7 * 6"));
    // The run's own "x" stays; "big" is added, its text written as a variable's.
    const Viewer::VarList& vars = *Viewer::VarViewer::Instance().Vars();
    ASSERT_EQ(vars.Count(), 2);
    // 5 and not the 99 from the file.
    EXPECT_EQ(vars.At(0)->RawValue(), 5);
    EXPECT_EQ(vars.At(1)->VarName(), QStringLiteral("big"));
    EXPECT_EQ(vars.At(1)->VarValue(), QStringLiteral("0xFFFFFFFFFFFFFFFF"));
    // A loaded variable is one the expression reads.
    Viewer::ExpressionViewer::Instance().ExpressionChanged(QStringLiteral("$big + 1"));
    // All 64 bits set plus 1 wraps to 0. Had the upper half been lost on the way, the result would
    // be 100000000.
    EXPECT_EQ(Viewer::ExpressionViewer::Instance().Hex(), QStringLiteral("0"));
}

TEST_F(KeepBetweenRuns, ABadFileIsSetAsideWithANoticeAndTheRunGoesOn) {
    const QByteArray whole = SessionFile::Serialize(EveryKind());
    // The word is expected both in the notice and in the name of the file set aside.
    const struct {
        QByteArray bytes;
        const char* word;
    } cases[] = {
        {QByteArray(), "empty"},
        {whole.left(whole.size() / 2), "truncated"},
        {QByteArray("not a session at all"), "corrupt"},
        {QByteArray(R"({"format":"radix-session","version":99,"history":[],"variables":[]})"), "newer"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        // A different entry in each round, 0x1 to 0x4, so that one left over from an earlier round
        // would show in the history.
        const QString entry = QStringLiteral("0x%1").arg(++n);
        HistoryViewer::Instance().Clear();
        settings.SetFolder(folder);
        settings.DismissNotice();
        // Removes the file set aside in the round before, and the folder is made anew because
        // WriteBytes cannot create it.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        WriteBytes(file, c.bytes);
        Commit(entry);
        settings.Start();
        // One line that says what happened and where the file went.
        const QString notice = settings.Notice();
        EXPECT_TRUE(notice.contains(QLatin1String(c.word))) << notice.toStdString();
        EXPECT_FALSE(notice.contains(QLatin1Char('\n')));
        // The part after the dash is left open; for the third case the pattern is
        // session.json.corrupt-*.
        const QStringList aside = QDir(folder).entryList({QStringLiteral("session.json.%1-*").arg(c.word)});
        ASSERT_EQ(aside.size(), 1);
        EXPECT_TRUE(notice.contains(aside[0])) << notice.toStdString();
        EXPECT_EQ(ReadAll(QDir(folder).filePath(aside[0])), c.bytes) << "the old file is kept whole";
        // The run keeps its entry, the setting stays on, and a sound file replaces the bad one.
        EXPECT_EQ(HistoryTexts(), QStringList{entry});
        EXPECT_TRUE(settings.KeepBetweenRuns());
        // Read without a Flush: Start itself has to write the replacement.
        const Viewer::LoadResult now = SessionFile::Read(file);
        ASSERT_EQ(now.status, LoadStatus::Loaded);
        EXPECT_EQ(now.data, SettingsViewer::Current());
    }
}

// Drops the right to bypass file permissions for this thread (a root test run has it), so that a
// read-only folder is read-only; gives it back when done.
class WithoutOverride {
  public:
    WithoutOverride() {
        // On Linux, moving the file system user id from 0 to another value takes away root's
        // override of file permissions, and moving it back restores it. It applies to the calling
        // thread only, so the file work under test has to run on this thread. For any other user
        // there is nothing to drop.
        if (::geteuid() == 0) {
            ::setfsuid(65534);
            _dropped = true;
        }
    }
    ~WithoutOverride() {
        if (_dropped) ::setfsuid(0);
    }

  private:
    bool _dropped = false;
};

TEST_F(KeepBetweenRuns, AReadOnlyFolderKeepsTheOldFileAndTheRun) {
    SessionData saved;
    saved.history = EveryKind().history;
    ASSERT_TRUE(SessionFile::Write(file, saved));
    const QByteArray before = ReadAll(file);
    // The folders above readable by anyone, the file's own folder by no one writable.
    for (QString p = folder; p.startsWith(_dir.path()); p = QFileInfo(p).absolutePath())
        QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                     QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                     QFileDevice::ExeOther);
    // Must follow the loop, which also gave this folder write permission. Without it the file can
    // still be read and listed, but nothing in the folder can be created, renamed or deleted,
    // since that depends on the folder's permissions and not on the file's.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                      QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    {
        // The block ends before the permissions are restored: with the rights dropped, a root run
        // would no longer count as the folder's owner and could not change them.
        WithoutOverride readOnly;
        settings.Start();
        EXPECT_TRUE(settings.KeepBetweenRuns());
        EXPECT_EQ(HistoryViewer::Instance().Entries()->Count(), static_cast<int>(saved.history.size()));
        Commit(QStringLiteral("0x77"));
        settings.Flush();
        EXPECT_TRUE(settings.Notice().contains(QLatin1String("could not be saved")))
            << settings.Notice().toStdString();
        // Compared byte by byte, so a failed write may not even have shortened the old file.
        EXPECT_EQ(ReadAll(file), before);
        EXPECT_EQ(HistoryTexts().back(), QStringLiteral("0x77")) << "the run keeps its history";
        settings.SetKeepBetweenRuns(false);
        EXPECT_TRUE(settings.Notice().contains(QLatin1String("could not be deleted")));
        EXPECT_EQ(ReadAll(file), before);
        // The failed write and the failed delete leave no extra file behind.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("session.json")});
    }
    // Without write permission the temporary folder could not be emptied when the fixture goes.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A write killed at any moment leaves a whole file: the one before it or the new one.
TEST_F(KeepBetweenRuns, AWriteKilledHalfWayLeavesAWholeFile) {
    SessionData first;
    first.history = EveryKind().history;
    SessionData second = first;
    // Large enough that a write takes a while.
    for (int i = 0; i < 900; ++i) {
        // Cycles through the 37 entries, so the large file mixes all kinds too. With 2000
        // characters in each of the 900 texts it holds about 1.8 million more than the small one.
        HistoryEntry e = first.history[static_cast<std::size_t>(i) % first.history.size()];
        e.text = QString(2000, QLatin1Char('a' + i % 26));
        second.history.push_back(e);
    }
    // A whole file has to be there before the first kill, or an early one could leave none to
    // read.
    ASSERT_TRUE(SessionFile::Write(file, first));
    // A fixed seed repeats the same delays, though where a kill lands still depends on the
    // machine.
    std::mt19937 random(20261225);
    int sawFirst = 0;
    int sawSecond = 0;
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Alternates between the two contents until killed. The child never leaves this loop,
            // so it cannot run the rest of the test or delete the parent's temporary folder.
            for (;;) {
                SessionFile::Write(file, second);
                SessionFile::Write(file, first);
            }
        }
        // Between 2 and just under 32 milliseconds, to spread the kills over different points of a
        // write. SIGKILL cannot be caught, so the child gets no chance to tidy up.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 30000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The wait above makes sure the child is gone before the file is read. This check shows
        // that a signal ended it and that it did not exit by itself.
        ASSERT_TRUE(WIFSIGNALED(status));
        const Viewer::LoadResult r = SessionFile::Read(file);
        ASSERT_EQ(r.status, LoadStatus::Loaded) << "round " << round;
        if (r.data == first)
            ++sawFirst;
        else if (r.data == second)
            ++sawSecond;
        else
            ADD_FAILURE() << "round " << round << ": neither file";
    }
    // Only the sum is fixed. How the rounds divide between the two contents is a matter of timing,
    // so neither count is checked alone.
    EXPECT_EQ(sawFirst + sawSecond, 12);
}

} // namespace
} // namespace Tarnix::Testing
