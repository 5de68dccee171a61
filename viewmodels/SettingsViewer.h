#pragma once
// SettingsViewer: the one setting, "Keep history and variables between runs", off by default.
//
// The setting lives in the session file itself: the file exists exactly while the setting is on.
// Turning it on writes the file, turning it off deletes it, and at start the setting is on when
// the file is there. With the setting off nothing is opened, read or written; the only look under
// the configuration folder is whether that one file exists.
#include "viewmodels/SessionFile.h"
#include "viewmodels/ViewModelBase.h"

#include <QString>
#include <QTimer>

namespace Tarnix::Viewer {

class SettingsViewer : public ViewModelBase {
    Q_OBJECT
    Q_PROPERTY(bool KeepBetweenRuns READ KeepBetweenRuns WRITE SetKeepBetweenRuns NOTIFY
                   KeepBetweenRunsChanged FINAL)
    // One line about a file that could not be read or written; empty when all is well.
    Q_PROPERTY(QString Notice READ Notice NOTIFY NoticeChanged FINAL)
    Q_PROPERTY(QString FilePath READ FilePath NOTIFY FilePathChanged FINAL)

  public:
    static SettingsViewer& Instance();

    bool KeepBetweenRuns() const { return _keep; }
    // On: the history and the variables are written now and after every change. Off: the file is deleted.
    void SetKeepBetweenRuns(bool keep);
    QString Notice() const { return _notice; }
    Q_INVOKABLE void DismissNotice() { SetNotice({}); }
    // The session file: session.json in the folder (the user's configuration folder by default).
    QString FilePath() const;
    // Another folder for the file (tests); the setting is read again from there by Start.
    void SetFolder(const QString& folder);

    // The start of a run: when the file exists the setting is on and the file is read; a file that
    // cannot be read is set aside with a notice, and the run goes on with what it has.
    Q_INVOKABLE void Start();
    // Writes a change that is still waiting (the end of a run).
    void Flush();
    // Whether a write is waiting.
    bool Pending() const { return _timer.isActive(); }

    // What would be written now: the history and the variables of this run.
    static SessionData Current();
    // Adds what a file held to this run: its history before this run's entries, its variables
    // unless one of the name exists already.
    static void Apply(const SessionData& data);

  signals:
    void KeepBetweenRunsChanged();
    void NoticeChanged();
    void FilePathChanged();
    // A write ended: whether the file now holds the current history and variables.
    void Saved(bool ok);

  private:
    SettingsViewer();
    void SetNotice(const QString& notice);
    void Changed();
    bool Save();

    bool _keep = false;
    QString _notice;
    QString _folder;
    QTimer _timer;
};

} // namespace Tarnix::Viewer
