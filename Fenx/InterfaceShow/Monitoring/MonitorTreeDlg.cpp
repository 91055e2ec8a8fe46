/*
 * Shows the project's senders as a tree and turns clicks, drags and menu choices on it into
 * project and runtime changes. RefreshWindow throws all nodes away and InsertAllNode builds them
 * again, groups first and ungrouped senders after them. The selection survives because ItemChange
 * stores it in the runtime data as node type and index, and the rebuild looks for the node that
 * matches. While m_bRefreshing is set, the selection and expand handlers ignore the signals the
 * rebuild itself causes. Item pointers are therefore good only until the next refresh.
 */
#include "MonitorTreeDlg.h"

#include <QContextMenuEvent>

#include "ConfigData.h"
#include "IMonitorLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataMonitoring.h"
#include "Monitor/MonitorData.h"
#include "MonitoringGlobal.h"
#include "PageDetect.h"
#include "ProcessorTreeToolBar.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"

using namespace monitoring;

// SetConnection belongs here and should run once: a second call would connect each signal twice
// and run each command twice.
CMonitorTreeDlg::CMonitorTreeDlg(QWidget* parent) : CProcessorTreeView(parent) {
    m_pTreeWidget->SetColVisible(1, false);
    SetConnection();
}

void CMonitorTreeDlg::SetConnection() {
    // The tool bar sends -2 for a new group and otherwise a number of senders: 2 adds two, while
    // -1 and 0 lead to the dialog that asks for the number. Anything below -2 is ignored.
    connect(m_pToolBar, &CProcessorTreeToolBar::AddNodes, this, [this](int n) {
        if (n == -2) {
            RightMenuSlots(0, -1);
        } else if (n >= -1) {
            RightMenuSlots(1, n);
        }
    });
    connect(m_pToolBar, &CProcessorTreeToolBar::RenameNode, this,
            [this] { RightMenuSlots(2, -1); });
    connect(m_pToolBar, &CProcessorTreeToolBar::DeleteNodes, this,
            [this] { RightMenuSlots(3, -1); });
    connect(m_pToolBar, &CProcessorTreeToolBar::DetectSender, this,
            &CMonitorTreeDlg::DetectProcessor);
    connect(m_pTreeWidget, &QTreeWidget::itemSelectionChanged, this, &CMonitorTreeDlg::ItemChange);
    connect(m_pTreeWidget, &CProcessorTreeWidget::DragDrop, this, &CMonitorTreeDlg::DragDropSlots);
    // Right clicks on the tree widget join those on this view in one handler, which works from the
    // global position and so does not care where the event came from.
    connect(m_pTreeWidget, &CProcessorTreeWidget::OpenMenu, this,
            [this](QContextMenuEvent* event) { contextMenuEvent(event); });
    // Both signals share a slot, which reads the new state from the item.
    connect(m_pTreeWidget, &QTreeWidget::itemExpanded, this, &CMonitorTreeDlg::UpdateExpandState);
    connect(m_pTreeWidget, &QTreeWidget::itemCollapsed, this, &CMonitorTreeDlg::UpdateExpandState);
}

void CMonitorTreeDlg::RefreshWindow() {
    ++m_refreshCount;
    m_refreshStamp = NextRefreshStamp();
    if (!g_pRuntimeData || !g_pConfigData || !g_pProjectData) return;
    const bool locked = g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg());
    m_pToolBar->SetBtnReadOnly(locked);
    // Raised before the first node is removed. Otherwise the emptied selection would reach
    // ItemChange, which would make sender 0 the current one.
    m_bRefreshing = true;
    m_pTreeWidget->setUpdatesEnabled(false);
    m_pTreeWidget->RemoveAllNode();
    m_pTreeWidget->clearSelection();
    // Senders cannot be dragged between groups while monitoring runs.
    m_pTreeWidget->SetDragEnabled(!(g_pMonitorLogic && g_pMonitorLogic->IsMonitoring()));
    InsertAllNode();
    m_bRefreshing = false;
    m_pTreeWidget->setUpdatesEnabled(true);
}

// Uses the project, runtime and config data unchecked; RefreshWindow has tested them, and another
// caller must do the same.
void CMonitorTreeDlg::InsertAllNode() {
    const int count = g_pProjectData->GetSenderCount();
    const SNodeSelect selected = g_pRuntimeData->GetCurSelectNode();
    CMonitorDetectData detect;
    CMonitorInterfaceData settings;
    CMonitorWarningData warnings;
    CMonitorRcvShowData rcvShow;
    CMonitorTipsData tips;
    // Without monitor data the structures stay as constructed.
    if (g_pMonitorData) g_pMonitorData->GetAllData(detect, settings, warnings, rcvShow, tips);
    SenderGroupArray groups;
    g_pProjectData->GetAllSenderGroup(groups);
    const bool star = detect.IsStarLink();
    // Warnings are looked up by sender id, not by index, and the id of an index depends on whether
    // the link is a star.
    auto idOf = [&](int i) { return g_pRuntimeData->GetSenderIDbyIndex(i, star); };

    CProcessorTreeWidgetItem* current = nullptr;
    // Adds one sender under a group, or at the top when parent is null, and remembers it in
    // current if it is the stored selection. The caller works out the warning, because the rule
    // differs for grouped and ungrouped senders.
    auto senderNode = [&](int i, bool warning, CProcessorTreeWidgetItem* parent) {
        SNodeInfo info;
        info.nodeName = g_pSenderLogic ? g_pSenderLogic->GetShowSenderName(i, false) : QString();
        info.nodeType = EnProcessorNode;
        info.nodeIndex = i;
        info.bOnline = g_pSenderLogic && g_pSenderLogic->IsSenderOnline(i);
        info.bBackup = g_pProjectData->IsSenderBackupDest(i, nullptr);
        info.bWarning = warning;
        CProcessorTreeWidgetItem* item = m_pTreeWidget->InsertNode(info, parent);
        item->UpdateItemShow();
        if (selected.nodeType == EnProcessorNode && selected.nodeSenderIndex == i) {
            item->setSelected(true);
            current = item;
        }
    };

    for (int g = 0; g < groups.size(); ++g) {
        const SSenderGroupInfo& group = groups[g];
        // A null id is the mark of an ungrouped sender, so such an entry gets no node; its senders
        // are listed by the second loop.
        if (group.groupID.isNull()) continue;
        SNodeInfo info;
        info.nodeName = group.groupName;
        info.nodeType = EnProcessorGroupNode;
        // The position in the full list, counting skipped entries too. ItemChange stores this
        // number and the comparison below relies on it.
        info.nodeIndex = g;
        info.bOnline = true;
        CProcessorTreeWidgetItem* node = m_pTreeWidget->InsertNode(info, nullptr);
        node->UpdateItemShow();
        if (selected.nodeType == EnProcessorGroupNode && selected.nodeGroupIndex == g) {
            node->setSelected(true);
            current = node;
        }
        node->setExpanded(group.bExpand);
        for (int i = 0; i < count; ++i) {
            if (g_pProjectData->GetGroupIDBySenderIndex(i) != group.groupID) continue;
            senderNode(i, warnings.HasSenderWarning(idOf(i)), node);
        }
        // Called only once the group's senders are in place.
        node->UpdateDisplayText();
    }
    for (int i = 0; i < count; ++i) {
        if (!g_pProjectData->GetGroupIDBySenderIndex(i).isNull()) continue;
        bool warning = warnings.HasSenderWarning(idOf(i));
        // Stays -1 unless the call below names a source, and then no source is consulted.
        int source = -1;
        // An ungrouped backup sender also shows its source's card alarms.
        if (!warning && g_pProjectData->IsSenderBackupDest(i, &source) && source >= 0) {
            const uint32_t sourceId = idOf(source);
            warning = warnings.HasSenderLoopBackupWarning(sourceId) ||
                      warnings.HasSenderRcvWarning(sourceId, 0xFFFFFFFF);
        }
        senderNode(i, warning, nullptr);
    }

    const bool locked = g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg());
    const int first = g_pSenderLogic ? g_pSenderLogic->GetFirstONScIndex() : 0;
    m_pTreeWidget->SetNodeCount(count, groups.size());
    m_pTreeWidget->SetDisableAdd(locked || g_pProjectData->GetDemoModeEnable(), false,
                                 enInterfaceCount);
    // A locked page forbids renaming outright; otherwise it depends on what the sender at first
    // supports.
    m_pTreeWidget->SetRenameDisable(
        locked ? true : !(g_pSenderLogic && g_pSenderLogic->IsSupportSenderRename(first)), false,
        enInterfaceCount);
    m_pTreeWidget->SetShowIP(g_pSenderLogic && g_pSenderLogic->CurDeviceSetIsStarNetLnk());

    // The stored node may no longer exist, for instance after a deletion; the root is then
    // selected. Only the tree changes, since ItemChange is silent during a rebuild and the runtime
    // data keep the old node.
    if (!current && m_pTreeWidget->GetRootNode()) {
        m_pTreeWidget->GetRootNode()->setSelected(true);
        current = m_pTreeWidget->GetRootNode();
    }
    const QList<QTreeWidgetItem*> chosen = m_pTreeWidget->selectedItems();
    if (!chosen.isEmpty()) m_pTreeWidget->scrollToItem(chosen.first());
    // NoUpdate moves the current item without changing what is selected.
    if (current) m_pTreeWidget->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
}

void CMonitorTreeDlg::DetectProcessor() {
    // One flag for all instances. It turns away a second request that arrives while a detection is
    // still running.
    static bool s_detecting = false;
    if (s_detecting) return;
    s_detecting = true;
    // A running monitor is only asked to refresh; the full detection is for when monitoring is
    // stopped.
    if (g_pMonitorLogic && g_pMonitorLogic->IsMonitoring()) {
        g_pMonitorLogic->MonitorRefresh();
    } else {
        if (g_pSenderLogic) DetectAllBesideBar(g_pSenderLogic, false, this);
        HostRefresh(0xFFFFFFFF);
    }
    // No path above returns after the flag is set, so it is always cleared here and the tool bar
    // leaves its detecting state.
    s_detecting = false;
    m_pToolBar->SetDetecting(false);
}

void CMonitorTreeDlg::ItemChange() {
    if (m_bRefreshing || !g_pRuntimeData || !g_pProjectData) return;
    const QList<QTreeWidgetItem*> items = m_pTreeWidget->selectedItems();
    // With nothing selected the project falls back to sender 0 and its port 0, and the host is not
    // refreshed.
    if (items.isEmpty()) {
        g_pProjectData->SetCurrentSender(0);
        if (CSender* s = g_pProjectData->GetCurrentSender()) s->SetRecentPortIndex(0);
        return;
    }
    auto* first = static_cast<CProcessorTreeWidgetItem*>(items.first());
    if (!first) return;
    // Several selected nodes leave the stored node and view as they were; only the host refresh
    // below follows.
    if (items.size() == 1) {
        SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
        SMonitorShow show = CModuleDataMonitoring::m_instance->GetCurrentMonitorShow();
        const int index = first->GetNodeIndex();
        switch (first->GetNodeType()) {
            case EnAllProcessorNode:
                node.nodeType = EnAllProcessorNode;
                node.nodeGroupIndex = index;
                show.prcInfo = erp_AllSender;
                break;
            case EnProcessorGroupNode:
                node.nodeType = EnProcessorGroupNode;
                node.nodeGroupIndex = index;
                show.prcInfo = erp_GroupInfo;
                break;
            // A sender fills its own index field. Groups and the root share nodeGroupIndex, so the
            // last sender index is kept while one of them is selected.
            default:
                node.nodeType = EnProcessorNode;
                node.nodeSenderIndex = index;
                show.prcInfo = erp_SingleSender;
                break;
        }
        node.nodeSignalIndex = -1;
        g_pRuntimeData->SetCurSelectNode(node);
        CModuleDataMonitoring::m_instance->SetCurrentMonitorShow(show);
        if (first->GetNodeType() == EnProcessorNode) {
            g_pProjectData->SetCurrentSender(index);
            // Clearing comes before selecting; the other way round the sender just chosen would be
            // cleared as well.
            if (g_pConfigData && g_pConfigData->IsShowNormalBlendline())
                g_pRuntimeData->SetAllDisselected(enMonitorDlg);
            g_pRuntimeData->SetSenderSelected(enMonitorDlg, index);
        }
    }
    HostRefresh(0x5801);
}

// Destination type 0 takes the senders out of their group by a null id, type 1 puts them into the
// group at destIndex. Dragging senders 2 and 3 onto group 1 gives both that group's id. Other
// types and empty drags change nothing.
void CMonitorTreeDlg::DragDropSlots(QVariant data) {
    if (!g_pProjectData) return;
    const SDragData drag = data.value<SDragData>();
    if (drag.dragIndex.isEmpty() || (drag.destType != 0 && drag.destType != 1)) return;
    const QUuid group =
        drag.destType == 0 ? QUuid() : g_pProjectData->GetSenderGroupID(drag.destIndex);
    for (int index : drag.dragIndex)
        if (CSender* s = g_pProjectData->GetSender(index)) s->m_groupId = group;
}

// Sender nodes are remembered by index in the runtime data, groups by id in the project. The
// root's state is not kept.
void CMonitorTreeDlg::UpdateExpandState(QTreeWidgetItem* pItem) {
    if (m_bRefreshing || !pItem || !g_pRuntimeData || !g_pProjectData) return;
    auto* item = static_cast<CProcessorTreeWidgetItem*>(pItem);
    if (item->GetNodeType() == EnProcessorNode) {
        g_pRuntimeData->SetProcessorExpand(item->GetNodeIndex(), item->isExpanded());
    } else if (item->GetNodeType() == EnProcessorGroupNode) {
        g_pProjectData->SetGroupExpand(g_pProjectData->GetSenderGroupID(item->GetNodeIndex()),
                                       item->isExpanded());
    }
}
