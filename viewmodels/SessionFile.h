#pragma once
// SessionFile: the one file that keeps the history and the variables between runs, when the user
// asks for that. JSON with a format name and a version; values as 16 hexadecimal digits, so that
// every bit survives. A file is read whole and checked whole: one bad field makes it unreadable, and
// nothing of it is taken.
#include "core/UnionNumber.h"
#include "viewmodels/HistoryList.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace Tarnix::Viewer {

struct SavedVariable {
    QString name;
    CalcHelper::UnionNumber value;
    friend bool operator==(const SavedVariable&, const SavedVariable&) = default;
};

struct SessionData {
    std::vector<HistoryEntry> history; // oldest first
    std::vector<SavedVariable> variables;
    friend bool operator==(const SessionData&, const SessionData&) = default;
};

enum class LoadStatus {
    Missing, // no file: nothing to take
    Loaded,
    Empty,     // a file of no bytes
    Truncated, // it ends before its JSON does
    Corrupt,   // not this format, or a field that does not fit
    Newer,     // written by a later version
    TooLarge,  // larger than any history and variables this version writes
    Unreadable // it exists but cannot be opened or read
};

struct LoadResult {
    LoadStatus status = LoadStatus::Missing;
    SessionData data;
};

namespace SessionFile {

inline constexpr int Version = 1;
// No file this version writes comes near this; a larger one is not read into memory.
inline constexpr qint64 MaxBytes = qint64{512} << 20;

QByteArray Serialize(const SessionData& data);
LoadResult Parse(const QByteArray& bytes);
LoadResult Read(const QString& path);
// Writes a new file beside the old one and renames it over it, so that an interrupted write leaves
// the previous file whole. Creates the folder when needed. On failure `error` says why.
bool Write(const QString& path, const SessionData& data, QString* error = nullptr);
// Renames an unreadable file out of the way ("<name>.<why>-<time>"); the new name, or "" when the
// rename failed.
QString SetAside(const QString& path, LoadStatus why);
// The word for a status in the set-aside name and the notice ("truncated", "corrupt", ...).
QString StatusWord(LoadStatus status);

} // namespace SessionFile

} // namespace Tarnix::Viewer
