#pragma once
// VarList: the observable list of variables, in the order added, as a list model for the page's
// list view (roles "VarName", "VarValue" and "Item", the VarItem itself). The list owns its items.
#include "expression/VariableNames.h"
#include "viewmodels/VarItem.h"

#include <QAbstractListModel>

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tarnix::Viewer {

class VarList : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ Count NOTIFY CountChanged FINAL)

public:
    enum Role { VarNameRole = Qt::UserRole + 1, VarValueRole, ItemRole };

    explicit VarList(QObject* parent = nullptr);
    ~VarList() override;

    int Count() const { return static_cast<int>(_items.size()); }
    Q_INVOKABLE Tarnix::VarItem* At(int index) const;
    // The index of `item`, -1 when it is not in the list.
    Q_INVOKABLE int IndexOf(const Tarnix::VarItem* item) const;
    // Appends and takes ownership.
    void Append(Tarnix::VarItem* item);
    // Removes the item at `index` and deletes it once control returns to the event loop.
    void RemoveAt(int index);
    const std::vector<Tarnix::VarItem*>& Items() const { return _items; }
    // The first item, in list order, named `name`; null when none.
    Tarnix::VarItem* FindByName(std::u16string_view name) const;
    // The first item, in list order, whose name `rest` starts with, and the length of that name;
    // null when none.
    const Tarnix::VarItem* FirstPrefixOf(std::u16string_view rest, std::size_t& length) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void CountChanged();

private:
    void RowChanged(const Tarnix::VarItem* item, int role);

    struct Place {
        int row;
        std::uint64_t stamp; // grows with every append, so it orders the list as rows do
    };

    std::vector<Tarnix::VarItem*> _items;
    // Finding an item by identity or by name takes no walk over the list.
    std::unordered_map<const Tarnix::VarItem*, Place> _places;
    std::unordered_map<std::uint64_t, Tarnix::VarItem*> _byStamp;
    Tarnix::CalcHelper::VariableNames _names;
    std::uint64_t _nextStamp = 0;
};

} // namespace Tarnix::Viewer
