#pragma once
// Left-hand tree of the control page: the project's sender groups, senders
// and the inputs of online video processors under one root. It is the
// page's only source of selection: every click is written to the run-time
// state and the host asked to refresh.
#include <QList>
#include <QVariant>

#include "ControlExport.h"
#include "ProcessorTreeView.h"

class CProcessorTreeWidgetItem;
class QTreeWidgetItem;

class CONTROL_EXPORT CControlTreeView : public CProcessorTreeView {
    Q_OBJECT
public:
    explicit CControlTreeView(QWidget* parent);
    ~CControlTreeView() override;

    void RefreshWindow();
    // The senders the selected items stand for and how many of them are
    // online (for the root: the number of detected senders).
    bool GetSelSenderArray(QList<int>& list, int& onlineCount);
    bool IsRefreshing() const { return m_bRefreshing; }

public slots:
    void Slot_DetectSender();
    void OnItemPressed(QTreeWidgetItem* item);
    void UpdateExpandState(QTreeWidgetItem* pItem);

private:
    void InitContol();
    void SetConnection();
    void UpdateTreeView();
    CProcessorTreeWidgetItem* InsertSender(int index, CProcessorTreeWidgetItem* parent);
    void InsertInputs(int index, CProcessorTreeWidgetItem* senderNode);
    void OnItemSelChanged();
    void DragDropSlots(QVariant data);

    bool m_bRefreshing = false;
};
