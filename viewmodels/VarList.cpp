/*
 * Holds the variables as rows for a view and finds them by item or by name without walking the
 * rows. Every appended item gets a stamp from a counter that only grows; a name lookup yields a
 * stamp, the stamp yields the item, and the item yields its current row. Append and RemoveAt
 * change the rows and all lookup tables together, between the model's begin and end calls.
 */
#include "viewmodels/VarList.h"

namespace Tarnix::Viewer {

namespace {
// The view borrows the string's storage, so the string must outlive it unchanged.
std::u16string_view View(const QString& s) {
    return {reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size())};
}
} // namespace

VarList::VarList(QObject* parent) : QAbstractListModel(parent) {}

VarList::~VarList() = default; // the items are QObject children of the list

VarItem* VarList::At(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return _items[static_cast<std::size_t>(index)];
}

int VarList::IndexOf(const VarItem* item) const {
    const auto it = _places.find(item);
    return it == _places.end() ? -1 : it->second.row;
}

VarItem* VarList::FindByName(std::u16string_view name) const {
    const std::optional<std::uint64_t> stamp = _names.Find(name);
    // at() throws for an unknown stamp, so _names and _byStamp must always hold the same stamps.
    return stamp ? _byStamp.at(*stamp) : nullptr;
}

const VarItem* VarList::FirstPrefixOf(std::u16string_view rest, std::size_t& length) const {
    const std::optional<CalcHelper::VariableNames::Match> match = _names.FirstPrefixOf(rest);
    if (!match) return nullptr;
    length = match->length;
    return _byStamp.at(match->key);
}

void VarList::Append(VarItem* item) {
    item->setParent(this);
    connect(item, &VarItem::VarNameChanged, this, [this, item] { RowChanged(item, VarNameRole); });
    connect(item, &VarItem::VarValueChanged, this, [this, item] { RowChanged(item, VarValueRole); });
    const int row = Count();
    beginInsertRows(QModelIndex(), row, row);
    _items.push_back(item);
    const std::uint64_t stamp = _nextStamp++;
    _places[item] = {row, stamp};
    _byStamp[stamp] = item;
    // RemoveAt looks the entry up by the item's name again, so a name must not change while its
    // item is listed.
    _names.Add(View(item->VarName()), stamp);
    endInsertRows();
    emit CountChanged();
}

void VarList::RemoveAt(int index) {
    if (index < 0 || index >= Count()) return;
    beginRemoveRows(QModelIndex(), index, index);
    VarItem* item = _items[static_cast<std::size_t>(index)];
    _items.erase(_items.begin() + index);
    const auto place = _places.find(item);
    // The stamp picks the right entry when several items share a name, as Append does not refuse
    // duplicates. It is read here before the place is erased below.
    _names.Remove(View(item->VarName()), place->second.stamp);
    _byStamp.erase(place->second.stamp);
    _places.erase(place);
    // Later rows move up by one but keep their stamps: removing the first of stamps 0, 1, 2 leaves
    // rows 0 and 1 with stamps 1 and 2.
    for (std::size_t row = static_cast<std::size_t>(index); row < _items.size(); ++row)
        _places[_items[row]].row = static_cast<int>(row);
    endRemoveRows();
    emit CountChanged();
    item->deleteLater(); // a row of the page may still be handling the click that removed it
}

void VarList::RowChanged(const VarItem* item, int role) {
    const int row = IndexOf(item);
    // A removed item lives on until the event loop deletes it and may still signal; it has no row
    // by then.
    if (row < 0) return;
    const QModelIndex i = index(row);
    emit dataChanged(i, i, {role});
}

// A flat list: rows exist only under the invalid root index.
int VarList::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

QVariant VarList::data(const QModelIndex& index, int role) const {
    const VarItem* item = index.isValid() ? At(index.row()) : nullptr;
    if (item == nullptr) return {};
    switch (role) {
    case Qt::DisplayRole:
    case VarNameRole: return item->VarName();
    case VarValueRole: return item->VarValue();
    case ItemRole: return QVariant::fromValue(const_cast<VarItem*>(item));
    default: return {};
    }
}

QHash<int, QByteArray> VarList::roleNames() const {
    return {{VarNameRole, "VarName"}, {VarValueRole, "VarValue"}, {ItemRole, "Item"}};
}

} // namespace Tarnix::Viewer
