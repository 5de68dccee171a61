#include "viewmodels/VarList.h"

#include <algorithm>

namespace Tarnix::Viewer {

VarList::VarList(QObject* parent) : QAbstractListModel(parent) {}

VarList::~VarList() = default; // the items are QObject children of the list

VarItem* VarList::At(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return _items[static_cast<std::size_t>(index)];
}

int VarList::IndexOf(const VarItem* item) const {
    const auto it = std::find(_items.begin(), _items.end(), item);
    return it == _items.end() ? -1 : static_cast<int>(it - _items.begin());
}

void VarList::Append(VarItem* item) {
    item->setParent(this);
    connect(item, &VarItem::VarNameChanged, this, [this, item] { RowChanged(item, VarNameRole); });
    connect(item, &VarItem::VarValueChanged, this, [this, item] { RowChanged(item, VarValueRole); });
    const int row = Count();
    beginInsertRows(QModelIndex(), row, row);
    _items.push_back(item);
    endInsertRows();
    emit CountChanged();
}

void VarList::RemoveAt(int index) {
    if (index < 0 || index >= Count()) return;
    beginRemoveRows(QModelIndex(), index, index);
    VarItem* item = _items[static_cast<std::size_t>(index)];
    _items.erase(_items.begin() + index);
    endRemoveRows();
    emit CountChanged();
    item->deleteLater(); // a row of the page may still be handling the click that removed it
}

void VarList::RowChanged(const VarItem* item, int role) {
    const int row = IndexOf(item);
    if (row < 0) return;
    const QModelIndex i = index(row);
    emit dataChanged(i, i, {role});
}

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
