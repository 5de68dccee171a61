#pragma once
// VarList: the observable list of variables, in the order added, as a list model for the page's
// list view (roles "VarName", "VarValue" and "Item", the VarItem itself). The list owns its items.
#include "viewmodels/VarItem.h"

#include <QAbstractListModel>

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

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void CountChanged();

private:
    void RowChanged(const Tarnix::VarItem* item, int role);

    std::vector<Tarnix::VarItem*> _items;
};

} // namespace Tarnix::Viewer
