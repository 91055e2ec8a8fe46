#pragma once
// The mail receivers of the settings dialog, one row per receiver; the row
// the user picks becomes the current mail receiver of the page.
#include <QTreeView>
#include <QVector>

#include "Monitor/MonitorInterfaceData.h"
#include "MonitoringExport.h"

class CMailReceiverHeaderView;
class CMailReceiverListModel;

class MONITORING_EXPORT CMailReceiverListView : public QTreeView {
    Q_OBJECT
public:
    explicit CMailReceiverListView(QWidget* parent);
    ~CMailReceiverListView() override;

    void UpdateReceiverData(CMonitorInterfaceData& data);
    CMailReceiverListModel* GetModel() const { return m_pModel; }
    CMailReceiverHeaderView* GetHeader() const { return m_pHeader; }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void InitModel();
    void InitStyle();

    CMonitorInterfaceData m_data;
    QVector<SMailInfo*> m_receivers;
    CMailReceiverListModel* m_pModel = nullptr;
    CMailReceiverHeaderView* m_pHeader = nullptr;
    bool m_bSkip = true;
};
