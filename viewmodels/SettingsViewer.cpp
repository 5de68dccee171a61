/*
 * Keeps the history and variable lists in step with one session file while the setting is on.
 * Change signals from both lists reach Changed, which restarts a timer; when that runs out, Save
 * takes a snapshot with Current and writes it. Start goes the other way: it reads the file and
 * merges it into the lists through Apply, or sets it aside. A change of folder turns the setting
 * off, so Start has to follow SetFolder for the new folder's file to be taken.
 */
#include "viewmodels/SettingsViewer.h"

#include "expression/ExpNumber.h"
#include "viewmodels/HistoryViewer.h"
#include "viewmodels/VarViewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace Tarnix::Viewer {

namespace {
const PropertyChangedArgs kKeepBetweenRuns{"KeepBetweenRuns"};
const PropertyChangedArgs kNotice{"Notice"};
const PropertyChangedArgs kFilePath{"FilePath"};

// A burst of changes (a run of operations, a list cleared) is written once.
constexpr int kSaveDelayMs = 300;
} // namespace

// The instance is never deleted, so no destructor runs at exit: a write still waiting on the timer
// is lost unless Flush is called first.
SettingsViewer& SettingsViewer::Instance() {
    static SettingsViewer* const instance = new SettingsViewer();
    return *instance;
}

SettingsViewer::SettingsViewer() {
    _timer.setSingleShot(true);
    _timer.setInterval(kSaveDelayMs);
    connect(&_timer, &QTimer::timeout, this, [this] { Save(); });
    HistoryList* history = HistoryViewer::Instance().Entries();
    connect(history, &HistoryList::Changed, this, &SettingsViewer::Changed);
    VarList* vars = VarViewer::Instance().Vars();
    // Values edited in place arrive as dataChanged, which a watch on the row count alone would
    // miss.
    connect(vars, &QAbstractItemModel::rowsInserted, this, &SettingsViewer::Changed);
    connect(vars, &QAbstractItemModel::rowsRemoved, this, &SettingsViewer::Changed);
    connect(vars, &QAbstractItemModel::dataChanged, this, &SettingsViewer::Changed);
    connect(vars, &QAbstractItemModel::modelReset, this, &SettingsViewer::Changed);
}

QString SettingsViewer::FilePath() const {
    const QString folder =
        _folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) : _folder;
    return QDir(folder).filePath(QStringLiteral("session.json"));
}

void SettingsViewer::SetFolder(const QString& folder) {
    // A waiting write is dropped, not flushed; the old folder's file stays as it was last written.
    _timer.stop();
    _folder = folder;
    // The flag is cleared directly because SetKeepBetweenRuns(false) would delete the session file
    // found in the new folder.
    if (_keep) {
        _keep = false;
        RaisePropertyChanged(kKeepBetweenRuns);
    }
    RaisePropertyChanged(kFilePath);
}

void SettingsViewer::SetNotice(const QString& notice) {
    if (notice == _notice) return;
    _notice = notice;
    RaisePropertyChanged(kNotice);
}

void SettingsViewer::SetKeepBetweenRuns(bool keep) {
    if (keep == _keep) return;
    _keep = keep;
    RaisePropertyChanged(kKeepBetweenRuns);
    if (keep) {
        // Written at once, not after the delay, because the file's existence is what tells the
        // next Start that the setting is on.
        Save();
        return;
    }
    _timer.stop();
    const QString path = FilePath();
    if (QFileInfo::exists(path) && !QFile::remove(path))
        SetNotice(tr("The saved history could not be deleted: %1").arg(QDir::toNativeSeparators(path)));
}

void SettingsViewer::Changed() {
    // Starting a running timer begins its interval anew: changes at 0, 100 and 200 ms lead to one
    // write at about 500 ms.
    if (_keep) _timer.start();
}

void SettingsViewer::Flush() {
    if (_timer.isActive()) Save();
}

bool SettingsViewer::Save() {
    // This write covers whatever change was waiting, so the timer need not fire for it again.
    _timer.stop();
    if (!_keep) return false;
    QString error;
    const bool ok = SessionFile::Write(FilePath(), Current(), &error);
    if (!ok) {
        SetNotice(tr("The history could not be saved (%1); it is kept for this run.").arg(error));
    } else if (_notice.startsWith(tr("The history could not be saved"))) {
        // A successful write clears the notice of an earlier failed one; a notice about a file set
        // aside stays.
        SetNotice({});
    }
    emit Saved(ok);
    return ok;
}

void SettingsViewer::Start() {
    const QString path = FilePath();
    if (!QFileInfo::exists(path)) return;
    _keep = true;
    RaisePropertyChanged(kKeepBetweenRuns);
    const LoadResult loaded = SessionFile::Read(path);
    if (loaded.status == LoadStatus::Loaded) {
        Apply(loaded.data);
        _timer.stop(); // what was just read is what the file holds
        return;
    }
    const QString aside = SessionFile::SetAside(path, loaded.status);
    const QString why = SessionFile::StatusWord(loaded.status);
    if (aside.isEmpty()) {
        // The file stays where it is and is not overwritten: the next write would lose it.
        _keep = false;
        RaisePropertyChanged(kKeepBetweenRuns);
        SetNotice(tr("The saved history is %1 and could not be set aside; this run does not save.").arg(why));
    } else {
        SetNotice(
            tr("The saved history was %1; it was set aside as %2.").arg(why, QFileInfo(aside).fileName()));
        // The setting stays on: a new file holds it from now on.
        Save();
    }
}

SessionData SettingsViewer::Current() {
    SessionData data;
    data.history = HistoryViewer::Instance().Entries()->Chronological();
    for (const VarItem* item : VarViewer::Instance().Vars()->Items())
        data.variables.push_back({item->VarName(), item->Number().ValueBuffer()});
    return data;
}

void SettingsViewer::Apply(const SessionData& data) {
    HistoryList& history = *HistoryViewer::Instance().Entries();
    // The file's entries go first: with A and B in the file and C from this run, Reset receives A,
    // B, C.
    std::vector<HistoryEntry> entries = data.history;
    for (HistoryEntry& e : history.Chronological())
        entries.push_back(std::move(e));
    history.Reset(entries);
    VarList& vars = *VarViewer::Instance().Vars();
    // A variable's text is written in the type variables are evaluated in; the expression's own type
    // is back afterwards.
    CalcHelper::ExpNumber::SetNumSize(8);
    CalcHelper::ExpNumber::SetSigned(true);
    for (const SavedVariable& v : data.variables) {
        const std::u16string_view name(reinterpret_cast<const char16_t*>(v.name.utf16()),
                                       static_cast<std::size_t>(v.name.size()));
        // Items appended by this loop are found too, so of two variables with the same name in the
        // file the first is kept.
        if (vars.FindByName(name) != nullptr) continue;
        vars.Append(new VarItem(v.name, CalcHelper::ExpNumber(v.value)));
    }
    // This brings back the type VarViewer last saved, not one noted on entry here.
    VarViewer::RestoreExpressionType();
}

} // namespace Tarnix::Viewer
