/*
 * Declares a Qt item model over a tree of CSenderTreeItem objects, whose hidden root it creates
 * and deletes. Items are added and removed on root() directly, without the model noticing, so such
 * changes belong between BeginReset and reset; otherwise attached views keep indexes that point at
 * deleted items.
 */
#pragma once
// Tree model of the sender tree over its items.
#include <QAbstractItemModel>
#include <QStringList>

#include "StatusboardExport.h"

class CSenderTreeItem;

class STATUSBOARD_EXPORT CSenderDataModel : public QAbstractItemModel {
    Q_OBJECT
public:
    CSenderDataModel(const QStringList& titles, QObject* parent);
    ~CSenderDataModel() override;

    QModelIndex index(int row, int column,
                      const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role) override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // An invalid index gives the root, so callers can pass the parent of a top-level row without a
    // check.
    CSenderTreeItem* itemFromIndex(const QModelIndex& index) const;
    CSenderTreeItem* root() const { return m_pRoot; }
    // Brackets a rebuild of the items.
    void BeginReset() { beginResetModel(); }
    // Ends the reset that BeginReset opened; it does not start one itself.
    void reset() { endResetModel(); }

private:
    QStringList m_titles;
    CSenderTreeItem* m_pRoot = nullptr;
};
