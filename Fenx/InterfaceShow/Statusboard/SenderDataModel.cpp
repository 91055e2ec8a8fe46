/*
 * Adapts a tree of CSenderTreeItem objects to Qt's item-model interface. An index carries the
 * pointer of its item, and lookups go through itemFromIndex, which falls back to the hidden root
 * for an invalid index; that is why top-level rows need no special case. The titles held here also
 * set the number of columns. The tree itself is filled from outside through root().
 */
#include "SenderDataModel.h"

#include "SenderTreeItem.h"

CSenderDataModel::CSenderDataModel(const QStringList& titles, QObject* parent)
    : QAbstractItemModel(parent), m_titles(titles), m_pRoot(new CSenderTreeItem(nullptr)) {}

CSenderDataModel::~CSenderDataModel() {
    delete m_pRoot;
}

CSenderTreeItem* CSenderDataModel::itemFromIndex(const QModelIndex& index) const {
    if (index.isValid() && index.internalPointer())
        return static_cast<CSenderTreeItem*>(index.internalPointer());
    return m_pRoot;
}

QModelIndex CSenderDataModel::index(int row, int column, const QModelIndex& parent) const {
    CSenderTreeItem* item = itemFromIndex(parent);
    if (row < 0 || row >= item->childCount() || column < 0 || column >= m_titles.size())
        return QModelIndex();
    return createIndex(row, column, item->child(row));
}

// A top-level item answers with an invalid index, because the root is not exposed as a row. Other
// parents are built in column 0, the column that holds the children.
QModelIndex CSenderDataModel::parent(const QModelIndex& child) const {
    if (!child.isValid()) return QModelIndex();
    CSenderTreeItem* parentItem = itemFromIndex(child)->parentItem();
    if (!parentItem || parentItem == m_pRoot) return QModelIndex();
    return createIndex(parentItem->row(), 0, parentItem);
}

int CSenderDataModel::rowCount(const QModelIndex& parent) const {
    // Children hang under column 0 alone, as Qt's views expect. An invalid parent has column -1,
    // so it passes this test and counts the root's children.
    if (parent.column() > 0) return 0;
    return itemFromIndex(parent)->childCount();
}

int CSenderDataModel::columnCount(const QModelIndex&) const {
    return m_titles.size();
}

QVariant CSenderDataModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return QVariant();
    const CSenderTreeItem* item = itemFromIndex(index);
    if (role == Qt::DisplayRole) return item->data(index.column());
    if (role == Qt::ToolTipRole && index.column() <= 2) return item->TipStr(index.column());
    return QVariant();
}

QVariant CSenderDataModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // value() gives an empty string for a section out of range, where operator[] would assert.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return m_titles.value(section);
    return QVariant();
}

bool CSenderDataModel::setHeaderData(int section, Qt::Orientation orientation,
                                     const QVariant& value, int role) {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= m_titles.size())
        return false;
    m_titles[section] = value.toString();
    return true;
}

bool CSenderDataModel::setData(const QModelIndex& index, const QVariant& value, int) {
    CSenderTreeItem* item = itemFromIndex(index);
    if (index.column() == 4 && item->kind() == CSenderTreeItem::kSender) item->setData(value, 4);
    return true;
}

Qt::ItemFlags CSenderDataModel::flags(const QModelIndex& index) const {
    return QAbstractItemModel::flags(index) | Qt::ItemIsSelectable;
}
