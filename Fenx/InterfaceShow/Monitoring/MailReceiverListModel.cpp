#include "MailReceiverListModel.h"

CMailReceiverListModel::CMailReceiverListModel(const QStringList& headers,
                                               const QVector<SMailInfo*>& receivers,
                                               QObject* parent)
    : QAbstractItemModel(parent), m_headers(headers), m_receivers(receivers) {}

QModelIndex CMailReceiverListModel::index(int row, int column, const QModelIndex&) const {
    if (row < 0 || column < 0 || column >= m_headers.size()) return QModelIndex();
    return createIndex(row, column, quintptr(row));
}

QModelIndex CMailReceiverListModel::parent(const QModelIndex&) const {
    return QModelIndex();
}

int CMailReceiverListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_receivers.size();
}

int CMailReceiverListModel::columnCount(const QModelIndex&) const {
    return m_headers.size();
}

QVariant CMailReceiverListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_receivers.size())
        return QVariant();
    const SMailInfo* info = m_receivers[index.row()];
    if (index.column() == 0) return info->name;
    if (index.column() == 1) return info->address;
    return QVariant();
}

QVariant CMailReceiverListModel::headerData(int section, Qt::Orientation orientation,
                                            int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= m_headers.size())
        return QVariant();
    return m_headers[section];
}

void CMailReceiverListModel::removeAllData() {
    beginResetModel();
    m_receivers.clear();
    endResetModel();
}

void CMailReceiverListModel::updateData(const QVector<SMailInfo*>& receivers) {
    beginResetModel();
    m_receivers = receivers;
    endResetModel();
}
