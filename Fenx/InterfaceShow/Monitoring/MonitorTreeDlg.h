#pragma once
// Left column of the monitoring page: the senders by group, online or not,
// backup or not, marked while monitoring finds a warning for them. A
// selection chooses what the page shows; the context menu and the tool bar
// add, rename and delete groups and senders and switch the main and backup
// outputs.
#include <QMetaObject>
#include <QUuid>
#include <QVariant>

#include "MonitoringExport.h"
#include "ProcessorTreeView.h"

class QContextMenuEvent;
class QTreeWidgetItem;
class CProcessorTreeWidgetItem;

class MONITORING_EXPORT CMonitorTreeDlg : public CProcessorTreeView {
    Q_OBJECT
public:
    explicit CMonitorTreeDlg(QWidget* parent);

    void SetConnection();
    void RefreshWindow();
    void InsertAllNode();
    // Commands: 0 add group, 1 add n senders (below 1: ask), 2 rename,
    // 3 delete, 4 to 6 the output modes 0 to 2.
    void RightMenuSlots(int type, int n);
    // 0 automatic, 1 main output only, 2 backup output only.
    void SetPortOutputEnable(int mode);

    int RefreshCount() const { return m_refreshCount; }
    uint64_t RefreshStamp() const { return m_refreshStamp; }

public slots:
    void DetectProcessor();
    void ItemChange();
    void UpdateExpandState(QTreeWidgetItem* pItem);
    void DragDropSlots(QVariant data);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QList<CProcessorTreeWidgetItem*> Selected() const;
    void AddGroup(CProcessorTreeWidgetItem* first, int selected);
    void AddSenders(CProcessorTreeWidgetItem* first, int n);
    bool NewSenders(int n, const QUuid& group);
    void Rename(CProcessorTreeWidgetItem* first);
    void CommitRename(QTreeWidgetItem* item, int kind, int index);
    void DeleteSenders(const QList<CProcessorTreeWidgetItem*>& selected);
    void DeleteGroup(CProcessorTreeWidgetItem* group);
    bool IsStarMode() const;

    bool m_bRefreshing = false;
    QMetaObject::Connection m_renameConnection;
    int m_refreshCount = 0;
    uint64_t m_refreshStamp = 0;
};
