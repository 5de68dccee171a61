/*
 * Turns the session's history and variables into JSON and back, and moves that JSON to and from
 * disk. Write serializes and replaces the file as a whole; Read checks that the file can be read
 * and is not too big, then leaves the content to Parse. Loading is all or nothing: one bad entry
 * or variable rejects the session, and the result receives data only after everything has passed.
 * The writing and parsing helpers must agree on each key and text form, so change them in pairs.
 */
#include "viewmodels/SessionFile.h"

#include "viewmodels/VarViewer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <optional>

namespace Tarnix::Viewer::SessionFile {

namespace {

// Parse reports a file with any other mark as corrupt, so changing this text shuts out the files
// already saved.
const QString kFormat = QStringLiteral("radix-session");

// Values travel as text because a JSON number read as a double is exact only up to 2 to the power
// 53. The width is fixed and padded with zeros: 255 becomes "00000000000000FF".
QString Hex64(CalcHelper::UnionNumber v) {
    return QStringLiteral("%1").arg(static_cast<quint64>(v.UInt64()), 16, 16, QLatin1Char('0')).toUpper();
}

std::optional<CalcHelper::UnionNumber> ParseHex64(const QJsonValue& v) {
    if (!v.isString()) return std::nullopt;
    const QString s = v.toString();
    // Hex64 writes exactly 16 digits, so a shorter or longer text was not written by it. Sixteen
    // hex digits also cannot exceed 64 bits.
    if (s.size() != 16) return std::nullopt;
    bool ok = false;
    const quint64 u = s.toULongLong(&ok, 16);
    if (!ok) return std::nullopt;
    return CalcHelper::UnionNumber(static_cast<std::uint64_t>(u));
}

const char* ModeName(HistoryEntry::Mode m) {
    switch (m) {
    case HistoryEntry::Mode::Single: return "single";
    case HistoryEntry::Mode::Double: return "double";
    default: return "integer";
    }
}

// A missing or non-text value turns into an empty string here, matches no name and is refused.
std::optional<HistoryEntry::Mode> ParseMode(const QJsonValue& v) {
    const QString s = v.toString();
    if (s == QLatin1String("integer")) return HistoryEntry::Mode::Integer;
    if (s == QLatin1String("single")) return HistoryEntry::Mode::Single;
    if (s == QLatin1String("double")) return HistoryEntry::Mode::Double;
    return std::nullopt;
}

// Both limits are inclusive. A missing key arrives as an undefined value, which is not a number,
// so callers need no separate test for it; a fraction such as 2.5 is refused rather than rounded.
std::optional<int> ParseInt(const QJsonValue& v, int low, int high) {
    if (!v.isDouble()) return std::nullopt;
    const double d = v.toDouble();
    if (d != static_cast<double>(static_cast<int>(d)) || d < low || d > high) return std::nullopt;
    return static_cast<int>(d);
}

QJsonObject EntryObject(const HistoryEntry& e) {
    QJsonObject o{{QStringLiteral("kind"), e.kind == HistoryEntry::Kind::Expression
                                               ? QStringLiteral("expression")
                                               : QStringLiteral("operation")},
                  {QStringLiteral("text"), e.text},
                  {QStringLiteral("size"), e.size},
                  {QStringLiteral("signed"), e.isSigned},
                  {QStringLiteral("mode"), QLatin1String(ModeName(e.mode))},
                  {QStringLiteral("radix"), e.radix},
                  {QStringLiteral("value"), Hex64(e.value)}};
    // The key's presence stands for hasMessage when the entry is parsed, so an empty message still
    // comes back as a message.
    if (e.hasMessage) o.insert(QStringLiteral("message"), e.message);
    // ParseEntry requires these five keys for a box operation and does not look at them for an
    // expression.
    if (e.kind == HistoryEntry::Kind::BoxOperation) {
        o.insert(QStringLiteral("op"), e.op);
        o.insert(QStringLiteral("target"), e.target);
        o.insert(QStringLiteral("operand"), e.operand);
        o.insert(QStringLiteral("left"), Hex64(e.left));
        o.insert(QStringLiteral("right"), Hex64(e.right));
    }
    return o;
}

std::optional<HistoryEntry> ParseEntry(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    HistoryEntry e;
    const QString kind = o.value(QStringLiteral("kind")).toString();
    if (kind == QLatin1String("expression"))
        e.kind = HistoryEntry::Kind::Expression;
    else if (kind == QLatin1String("operation"))
        e.kind = HistoryEntry::Kind::BoxOperation;
    else
        return std::nullopt;
    const QJsonValue text = o.value(QStringLiteral("text"));
    const std::optional<int> size = ParseInt(o.value(QStringLiteral("size")), 1, 8);
    const QJsonValue isSigned = o.value(QStringLiteral("signed"));
    const std::optional<HistoryEntry::Mode> mode = ParseMode(o.value(QStringLiteral("mode")));
    const std::optional<int> radix = ParseInt(o.value(QStringLiteral("radix")), 2, 16);
    const auto number = ParseHex64(o.value(QStringLiteral("value")));
    // The ranges above only bound the numbers; this test narrows them to the exact choices. A size
    // of 3 lies within 1 to 8 but is refused here, as is a radix of 12.
    if (!text.isString() || !size || (*size != 1 && *size != 2 && *size != 4 && *size != 8) ||
        !isSigned.isBool() || !mode || !radix ||
        (*radix != 2 && *radix != 8 && *radix != 10 && *radix != 16) || !number)
        return std::nullopt;
    e.text = text.toString();
    e.size = *size;
    e.isSigned = isSigned.toBool();
    e.mode = *mode;
    e.radix = *radix;
    e.value = *number;
    if (o.contains(QStringLiteral("message"))) {
        const QJsonValue m = o.value(QStringLiteral("message"));
        if (!m.isString()) return std::nullopt;
        e.hasMessage = true;
        e.message = m.toString();
    }
    if (e.kind == HistoryEntry::Kind::BoxOperation) {
        // 0 to 12 covers the thirteen values of NumberBox::BoxOperator, and 0 to 3 the box
        // indexes. The file stores the operator's number, so reordering the enum would change the
        // meaning of saved entries, and adding an operator needs a higher limit here.
        const std::optional<int> op = ParseInt(o.value(QStringLiteral("op")), 0, 12);
        const std::optional<int> target = ParseInt(o.value(QStringLiteral("target")), 0, 3);
        const std::optional<int> operand = ParseInt(o.value(QStringLiteral("operand")), 0, 3);
        const auto left = ParseHex64(o.value(QStringLiteral("left")));
        const auto right = ParseHex64(o.value(QStringLiteral("right")));
        // Box operations are accepted in integer mode only, even though the mode name itself was
        // already found valid.
        if (!op || !target || !operand || !left || !right || e.mode != HistoryEntry::Mode::Integer)
            return std::nullopt;
        e.op = *op;
        e.target = *target;
        e.operand = *operand;
        e.left = *left;
        e.right = *right;
    }
    return e;
}

} // namespace

QString StatusWord(LoadStatus status) {
    switch (status) {
    case LoadStatus::Missing: return QStringLiteral("missing");
    case LoadStatus::Loaded: return QStringLiteral("loaded");
    case LoadStatus::Empty: return QStringLiteral("empty");
    case LoadStatus::Truncated: return QStringLiteral("truncated");
    case LoadStatus::Corrupt: return QStringLiteral("corrupt");
    case LoadStatus::Newer: return QStringLiteral("newer");
    case LoadStatus::TooLarge: return QStringLiteral("too-large");
    case LoadStatus::Unreadable: return QStringLiteral("unreadable");
    }
    // Reached only by a value outside the enumeration. SetAside puts these words into file names,
    // so they must stay fit for that.
    return QStringLiteral("corrupt");
}

QByteArray Serialize(const SessionData& data) {
    QJsonArray history;
    for (const HistoryEntry& e : data.history)
        history.append(EntryObject(e));
    QJsonArray variables;
    for (const SavedVariable& v : data.variables)
        variables.append(
            QJsonObject{{QStringLiteral("name"), v.name}, {QStringLiteral("value"), Hex64(v.value)}});
    const QJsonObject root{{QStringLiteral("format"), kFormat},
                           {QStringLiteral("version"), Version},
                           {QStringLiteral("history"), history},
                           {QStringLiteral("variables"), variables}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Checks run from the outside in: size, JSON syntax, format mark, version, then the single
// entries. The status tells the caller which kind of failure it was, and data stays empty unless
// the status is Loaded.
LoadResult Parse(const QByteArray& bytes) {
    LoadResult result;
    if (bytes.isEmpty()) {
        result.status = LoadStatus::Empty;
        return result;
    }
    if (bytes.size() > MaxBytes) {
        result.status = LoadStatus::TooLarge;
        return result;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // In a file of 100 bytes, an error at offset 94 or later counts as a cut end, while one at
    // offset 40 is corruption unless the parser reports an unterminated object, array or string.
    if (error.error != QJsonParseError::NoError) {
        // A file cut short fails at its end (within the longest word, "false", of it); any other
        // fault is somewhere inside.
        const bool atEnd = error.offset >= bytes.size() - 6 ||
                           error.error == QJsonParseError::UnterminatedObject ||
                           error.error == QJsonParseError::UnterminatedArray ||
                           error.error == QJsonParseError::UnterminatedString;
        result.status = atEnd ? LoadStatus::Truncated : LoadStatus::Corrupt;
        return result;
    }
    // Corrupt is the standing answer from here on, so each plain return below reports it; only the
    // newer version and the complete success replace it.
    result.status = LoadStatus::Corrupt;
    if (!doc.isObject()) return result;
    const QJsonObject root = doc.object();
    if (root.value(QStringLiteral("format")).toString() != kFormat) return result;
    const std::optional<int> version = ParseInt(root.value(QStringLiteral("version")), 1, 1 << 30);
    if (!version) return result;
    // The version is judged before the lists are looked at, because a later version may lay them
    // out differently and would otherwise be reported as corrupt.
    if (*version > Version) {
        result.status = LoadStatus::Newer;
        return result;
    }
    const QJsonValue history = root.value(QStringLiteral("history"));
    const QJsonValue variables = root.value(QStringLiteral("variables"));
    if (!history.isArray() || !variables.isArray()) return result;
    // Entries collect in a local object, so a failure halfway through drops them all instead of
    // handing out part of a session.
    SessionData data;
    for (const QJsonValue& v : history.toArray()) {
        std::optional<HistoryEntry> e = ParseEntry(v);
        if (!e) return result;
        data.history.push_back(std::move(*e));
    }
    for (const QJsonValue& v : variables.toArray()) {
        // A value that is not an object converts to an empty one, so these lookups are harmless
        // before the isObject test below.
        const QJsonObject o = v.toObject();
        const QString name = o.value(QStringLiteral("name")).toString();
        const auto value = ParseHex64(o.value(QStringLiteral("value")));
        // A name the variables editor would not store is no variable of this program.
        if (!v.isObject() || name.isEmpty() || VarViewer::TrimEx(name) != name || !value) return result;
        data.variables.push_back({name, *value});
    }
    result.status = LoadStatus::Loaded;
    result.data = std::move(data);
    return result;
}

LoadResult Read(const QString& path) {
    QFile file(path);
    // A file that does not exist gives a default LoadResult, not an error from the open.
    if (!file.exists()) return {};
    if (!file.open(QIODevice::ReadOnly)) return {LoadStatus::Unreadable, {}};
    if (file.size() > MaxBytes) return {LoadStatus::TooLarge, {}};
    // One byte above the limit is requested on purpose: if the file grew after the size check,
    // Parse sees more than MaxBytes and answers TooLarge instead of parsing a cut text.
    const QByteArray bytes = file.read(MaxBytes + 1);
    // A failed read can return fewer bytes than the file holds. Testing for it before Parse keeps
    // a device error from being reported as a truncated or empty file.
    if (file.error() != QFileDevice::NoError) return {LoadStatus::Unreadable, {}};
    return Parse(bytes);
}

// Returns true only once the new content is in place. The error text is optional and is set only
// on failure, so a null pointer is accepted.
bool Write(const QString& path, const SessionData& data, QString* error) {
    const QFileInfo info(path);
    // QSaveFile does not create folders, so the path has to exist before the open; mkpath also
    // succeeds when the folder is already there.
    if (!QDir().mkpath(info.absolutePath())) {
        if (error) *error = QStringLiteral("cannot create the folder %1").arg(info.absolutePath());
        return false;
    }
    // QSaveFile writes to a temporary file and puts it in place of the old one at commit, so a
    // failure before that leaves the previous session intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    const QByteArray bytes = Serialize(data);
    // A short write counts as a failure. The error text is taken before cancelWriting, which
    // discards the temporary file.
    if (file.write(bytes) != bytes.size()) {
        if (error) *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    // Data may still be flushed at this point, so a full disk can show up only here; the result
    // must be checked even after a complete write.
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

// Renames the file next to its old place, adding the status word and the local time, and returns
// the new path. An empty string means the rename failed.
QString SetAside(const QString& path, LoadStatus why) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = QStringLiteral("%1.%2-%3").arg(path, StatusWord(why), stamp);
    // The stamp counts whole seconds, so two files set aside within one second would share a name;
    // the second gets "-2", the next "-3", up to "-999". If all are taken, QFile::rename refuses
    // to overwrite and the result is empty.
    for (int n = 2; QFileInfo::exists(target) && n < 1000; ++n)
        target = QStringLiteral("%1.%2-%3-%4").arg(path, StatusWord(why), stamp).arg(n);
    return QFile::rename(path, target) ? target : QString();
}

} // namespace Tarnix::Viewer::SessionFile
