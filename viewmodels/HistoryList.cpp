/*
 * Implements the list model over a ring buffer, translating between rows, newest first, and slots,
 * oldest first from _head. Add and RemoveAt change the ring between Qt's begin and end calls, then
 * emit CountChanged and Changed; Clear goes through Reset, which rebuilds the ring with its oldest
 * entry in slot 0. Views read through data, which formats an entry on request with the free
 * functions here. Physical divides by the ring's size, so a row must pass the range check first.
 */
#include "viewmodels/HistoryList.h"

#include "core/CalcProviders.h"
#include "core/CopyFormats.h"

#include <utility>

namespace Tarnix::Viewer {

namespace {
// An entry shows this much of a long text; put back and the saved file keep it whole.
constexpr qsizetype kShownTextLength = 160;

// The ellipsis counts towards the limit: a text of 200 characters becomes 159 plus the ellipsis,
// 160 in all.
QString Shortened(const QString& text) {
    if (text.size() <= kShownTextLength) return text;
    return text.left(kShownTextLength - 1) + QChar(0x2026);
}
} // namespace

// A size other than 1, 2 or 4 counts as 8 bytes, so size 2 signed gives "Int16" and size 0
// unsigned gives "UInt64".
QString TypeName(int size, bool isSigned) {
    const int bits = (size == 1 || size == 2 || size == 4 ? size : 8) * 8;
    return (isSigned ? QStringLiteral("Int") : QStringLiteral("UInt")) + QString::number(bits);
}

QString TypeLabel(const HistoryEntry& entry) {
    const QString type = TypeName(entry.size, entry.isSigned);
    switch (entry.mode) {
    case HistoryEntry::Mode::Single: return type + QStringLiteral(" · single");
    case HistoryEntry::Mode::Double: return type + QStringLiteral(" · double");
    default: return type;
    }
}

QString ShownResult(const HistoryEntry& entry) {
    // The message wins over the mode, as there is no value to format beside it.
    if (entry.hasMessage) return entry.message;
    if (entry.mode != HistoryEntry::Mode::Integer) {
        const auto form = entry.mode == HistoryEntry::Mode::Single ? CalcHelper::ResultForm::Float
                                                                   : CalcHelper::ResultForm::Double;
        return QString::fromStdString(CalcHelper::FormatCopy(
            CalcHelper::CopyFormat::Plain,
            CalcHelper::ResultFormSource(entry.value, entry.size, entry.isSigned, form)));
    }
    const int radix = entry.radix == 2 || entry.radix == 8 || entry.radix == 10 ? entry.radix : 16;
    return QString::fromStdU16String(
        CalcHelper::CalcNumProvider::ProviderFor(entry.size, entry.isSigned).ToString(entry.value, radix));
}

HistoryList::HistoryList(int capacity, QObject* parent)
    : QAbstractListModel(parent), _capacity(static_cast<std::size_t>(capacity > 0 ? capacity : 1)) {}

const HistoryEntry* HistoryList::At(int row) const {
    if (row < 0 || row >= Count()) return nullptr;
    return &_ring[Physical(row)];
}

void HistoryList::Add(HistoryEntry entry) {
    if (_count == _capacity) {
        // The oldest, the last row, gives its place to the newest.
        beginRemoveRows(QModelIndex(), Count() - 1, Count() - 1);
        // With 3 slots and _head 2, the head wraps to 0. The freed slot 2 is then (0 + 2) % 3,
        // just where the new entry goes below.
        _head = (_head + 1) % _ring.size();
        --_count;
        endRemoveRows();
    }
    beginInsertRows(QModelIndex(), 0, 0);
    // Until the ring is full its oldest entry is in its first slot.
    if (_count == _ring.size())
        _ring.push_back(std::move(entry));
    else
        _ring[(_head + _count) % _ring.size()] = std::move(entry);
    // Only now does Physical(0) name the new entry's slot. The ring grows only while _head is 0,
    // since the head moves only when count and capacity are equal.
    ++_count;
    endInsertRows();
    emit CountChanged();
    emit Changed();
}

void HistoryList::RemoveAt(int row) {
    if (row < 0 || row >= Count()) return;
    beginRemoveRows(QModelIndex(), row, row);
    // The newer entries move one place towards the oldest.
    for (int r = row; r > 0; --r)
        _ring[Physical(r)] = std::move(_ring[Physical(r - 1)]);
    // Row 0's old slot is left over after the shift; overwriting it drops its strings instead of
    // holding them until the slot is reused.
    _ring[Physical(0)] = HistoryEntry{};
    --_count;
    endRemoveRows();
    emit CountChanged();
    emit Changed();
}

void HistoryList::Clear() {
    Reset({});
}

std::vector<HistoryEntry> HistoryList::Chronological() const {
    std::vector<HistoryEntry> out;
    out.reserve(_count);
    for (std::size_t i = 0; i < _count; ++i)
        out.push_back(_ring[(_head + i) % _ring.size()]);
    return out;
}

void HistoryList::Reset(const std::vector<HistoryEntry>& entries) {
    beginResetModel();
    const std::size_t keep = std::min(entries.size(), _capacity);
    // The kept entries are the tail of the input: 1200 entries at capacity 1000 lose the first
    // 200. An empty input leaves a ring without slots.
    _ring = std::vector<HistoryEntry>(entries.end() - static_cast<std::ptrdiff_t>(keep), entries.end());
    _head = 0;
    _count = keep;
    endResetModel();
    emit CountChanged();
    emit Changed();
}

int HistoryList::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is an entry, and entries have no children.
    return parent.isValid() ? 0 : Count();
}

QVariant HistoryList::data(const QModelIndex& index, int role) const {
    const HistoryEntry* e = At(index.row());
    if (e == nullptr || index.parent().isValid()) return {};
    switch (role) {
    case Qt::DisplayRole:
    case TextRole: return Shortened(e->text);
    case ResultRole: return ShownResult(*e);
    case TypeLabelRole: return TypeLabel(*e);
    case SpokenRole:
        // The three-argument arg fills all places in one pass, so a "%2" inside the expression
        // text is not taken for a placeholder.
        return QStringLiteral("%1, result %2, %3").arg(Shortened(e->text), ShownResult(*e), TypeLabel(*e));
    case KindRole:
        return e->kind == HistoryEntry::Kind::Expression ? QStringLiteral("expression")
                                                         : QStringLiteral("operation");
    case HasMessageRole: return e->hasMessage;
    default: return {};
    }
}

QHash<int, QByteArray> HistoryList::roleNames() const {
    return {{TextRole, "Text"},         {ResultRole, "Result"}, {TypeLabelRole, "TypeLabel"},
            {SpokenRole, "SpokenName"}, {KindRole, "Kind"},     {HasMessageRole, "HasMessage"}};
}

} // namespace Tarnix::Viewer
