#pragma once
// Flat model of the mail receivers: name and address per row. It borrows
// the receivers from its view and offers no editing.
#include <QAbstractItemModel>
#include <QStringList>
#include <QVector>

#include "Monitor/MonitorInterfaceData.h"
#include "MonitoringExport.h"

class MONITORING_EXPORT CMailReceiverListModel : public QAbstractItemModel {
public:
    CMailReceiverListModel(const QStringList& headers, const QVector<SMailInfo*>& receivers,
                           QObject* parent);

    QModelIndex index(int row, int column,
                      const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void removeAllData();
    void updateData(const QVector<SMailInfo*>& receivers);

private:
    QStringList m_headers;
    QVector<SMailInfo*> m_receivers;
};
