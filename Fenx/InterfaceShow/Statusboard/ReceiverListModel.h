#pragma once
// Table of the receiving cards behind the tree's choice. It keeps no rows:
// every cell is asked of the receiver logic when it is shown.
#include <QAbstractItemModel>
#include <QStringList>

#include "StatusboardExport.h"

struct ReceiverData {
    int nSender = 0;
    int nFiber = 0;
    int nPort = 0;
    bool bFixedBackup = false;
    bool bOnlyFailed = false;
    int nPortsPerFiber = 0;
    int nMainCount = 0;
    int nBackupCount = 0;
    bool bFlag = false;
};

class STATUSBOARD_EXPORT CReceiverListModel : public QAbstractItemModel {
    Q_OBJECT
public:
    CReceiverListModel(QStringList titles, ReceiverData data, QObject* parent);

    void updateData(ReceiverData data) { m_data = data; }
    const ReceiverData& Data() const { return m_data; }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex index(int row, int column,
                      const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void removeAllData();
    // Tells the views that the rows changed with the record.
    void Refresh() {
        beginResetModel();
        endResetModel();
    }

    // Running time as hours (not wrapped), minutes and seconds.
    static QString RunningTimeText(uint32_t ms);
    static QString TemperatureText(float celsius, bool fahrenheit);

private:
    // Physical port, card on it and backup mark of a row.
    void ResolveRow(int row, int& port, int& rcv, bool& backup) const;

    QStringList m_titles;
    ReceiverData m_data;
};
