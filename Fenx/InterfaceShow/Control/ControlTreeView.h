#pragma once
// Left-hand tree of the control page: the project's sender groups, senders
// and the inputs of online video processors under one root. It is the
// page's only source of selection: every click is written to the run-time
// state and the host asked to refresh. Its context menu and tool bar add,
// rename and delete groups, senders and inputs, switch 3D, set an offline
// sender's address, move parameter files through the host and open the
// quick factory reset.
#include <QList>
#include <QVariant>

#include "ControlExport.h"
#include "ProcessorTreeView.h"

class CProcessorTreeWidgetItem;
class QAction;
class QMenu;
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

    // The menu's actions by number: 0 rename, 1 delete, 2 3D, 3 quick
    // factory reset, 4 set IP, 5 add group, 6 and 7 add one or two senders,
    // 8 custom add, 9 and 10 one sender's parameters in and out, 11 and 12
    // all senders' parameters in and out.
    enum { ActionCount = 13 };
    QString GetActionStr(int action) const;
    QAction* GetAction(int action) const { return m_actions.value(action); }
    QMenu* GetMenu() const { return m_pMenu; }

public slots:
    void Slot_DetectSender();
    void OnItemPressed(QTreeWidgetItem* item);
    void UpdateExpandState(QTreeWidgetItem* pItem);
    // Fills the context menu for the first selected node.
    void SetRightBtnMenu();
    void DealAction(int action);
    void DealRenameNode();
    void DealDeleteNode();
    void Deal3DOffOn();
    void DealAddGroup();
    void DealAdd(int count);
    void DealImportParam(bool all);
    void DealExportParam(bool all);
    void DealQuickRestore();
    void DealSetIpAddr();

private:
    void InitContol();
    void SetConnection();
    void UpdateTreeView();
    CProcessorTreeWidgetItem* InsertSender(int index, CProcessorTreeWidgetItem* parent);
    void InsertInputs(int index, CProcessorTreeWidgetItem* senderNode);
    void OnItemSelChanged();
    void DragDropSlots(QVariant data);
    void AddNodes(int n);
    void RenumberPictures(const QList<int>& deleted, int countBefore);
    void AfterDeletion();
    // The sender whose parameters move, or -1.
    int ParamSender(bool all) const;

    bool m_bRefreshing = false;
    QMenu* m_pMenu = nullptr;
    QList<QAction*> m_actions;
};
