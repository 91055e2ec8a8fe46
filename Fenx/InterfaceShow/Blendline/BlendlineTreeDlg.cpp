/*
 * Builds the processor tree from the project data and turns its selection into runtime state: the
 * remembered node, the current processor and the single- or multi-processor view. RefreshWindow
 * drops and rebuilds all nodes while m_bRefreshing mutes the handlers, then applies the resulting
 * selection once through ItemChange. The node remembered in the runtime data carries the selection
 * over a rebuild, so code that wants another node selected stores it there before calling
 * RefreshWindow. Pointers to tree items must not be used after a rebuild.
 */
#include "BlendlineTreeDlg.h"

#include <QContextMenuEvent>

#include "BlendlineGlobal.h"
#include "ConfigData.h"
#include "ICaliBlendlineLogic.h"
#include "IMonitorLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataBlendline.h"
#include "PageDetect.h"
#include "ProcessorTreeToolBar.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"

using namespace blendline;

namespace {
// Node kind seen at the previous selection change.
int s_prevKind = EnProcessorNode;
// Guards DetectProcessor against being entered again while a detection is still running; it is
// shared by all instances of the page.
bool s_detecting = false;

// If the configuration or the runtime data does not exist, the page counts as unlocked.
bool PageLocked() {
    return g_pConfigData && g_pRuntimeData &&
           g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg());
}

bool NormalPageShown() {
    return g_pConfigData && g_pConfigData->IsShowNormalBlendline();
}

// A processor belongs to the group of its id; one whose group is gone is
// listed at the top level rather than not at all.
QUuid ShownGroup(CSender* s, const SenderGroupArray& groups) {
    // Both passes of UpdateTreeView use this answer, so a processor left out under the groups
    // turns up at the top level.
    if (s->m_groupId.isNull()) return QUuid();
    for (const SSenderGroupInfo& g : groups)
        if (g.groupID == s->m_groupId) return s->m_groupId;
    return QUuid();
}
}  // namespace

CBlendlineTreeDlg::CBlendlineTreeDlg(QWidget* parent) : CProcessorTreeView(parent) {
    m_pTreeWidget->SetColVisible(1, false);
    // Renaming runs through the page's own operation.
    disconnect(m_pToolBar, &CProcessorTreeToolBar::RenameNode, m_pTreeWidget,
               &CProcessorTreeWidget::slotRename);
    m_bRefreshing = false;
    setMouseTracking(true);
    // Registers the page for other code; the destructor takes the entry back.
    if (g_pModuleDataBlendline) g_pModuleDataBlendline->m_pTreeDlg = this;
    SetConnection();
}

// The module data must not keep a page that a test or the host has deleted.
CBlendlineTreeDlg::~CBlendlineTreeDlg() {
    // The comparison leaves the entry alone if a newer page has registered itself in the meantime.
    if (g_pModuleDataBlendline && g_pModuleDataBlendline->m_pTreeDlg == this)
        g_pModuleDataBlendline->m_pTreeDlg = nullptr;
}

void CBlendlineTreeDlg::SetConnection() {
    // The tool bar's number selects the operation: -2 adds a group, -1 asks for the number of
    // processors, and a positive number adds that many at once.
    connect(m_pToolBar, &CProcessorTreeToolBar::AddNodes, this, [this](int n) {
        if (n == -2)
            RightMenuSlots(0);
        else if (n >= -1)
            RightMenuSlots(1, n);
    });
    connect(m_pToolBar, &CProcessorTreeToolBar::RenameNode, this, [this] { RightMenuSlots(2); });
    connect(m_pToolBar, &CProcessorTreeToolBar::DeleteNodes, this, [this] { RightMenuSlots(3); });
    connect(m_pToolBar, &CProcessorTreeToolBar::DetectSender, this,
            &CBlendlineTreeDlg::DetectProcessor);
    connect(m_pTreeWidget, &QTreeWidget::itemSelectionChanged, this, [this] { ItemChange(true); });
    connect(m_pTreeWidget, &QTreeWidget::itemExpanded, this, &CBlendlineTreeDlg::UpdateExpandState);
    connect(m_pTreeWidget, &QTreeWidget::itemCollapsed, this,
            &CBlendlineTreeDlg::UpdateExpandState);
    // The event is not needed, since the menu opens at the cursor position.
    connect(m_pTreeWidget, &CProcessorTreeWidget::OpenMenu, this,
            [this](QContextMenuEvent*) { ContextMenuEvent(); });
    connect(m_pTreeWidget, &CProcessorTreeWidget::DragDrop, this,
            &CBlendlineTreeDlg::DragDropSlots);
}

// Rebuilds the tree completely, with painting off so that the half-filled tree is not shown.
void CBlendlineTreeDlg::RefreshWindow() {
    m_pToolBar->SetBtnReadOnly(PageLocked());
    m_bRefreshing = true;
    m_pTreeWidget->setUpdatesEnabled(false);
    m_pTreeWidget->RemoveAllNode();
    m_pTreeWidget->clearSelection();
    // Processors cannot be dragged between groups while monitoring runs.
    m_pTreeWidget->SetDragEnabled(!(g_pMonitorLogic && g_pMonitorLogic->IsMonitoring()));
    UpdateTreeView();
    m_bRefreshing = false;
    m_pTreeWidget->setUpdatesEnabled(true);
    m_pTreeWidget->update();
    // Has to come after m_bRefreshing is cleared, or it would return at once. The false keeps a
    // plain rebuild from triggering a host refresh unless the view has to switch.
    ItemChange(false);
}

// Relies on the caller having checked g_pProjectData. Without the sender logic the node appears
// with the default name and online state.
CProcessorTreeWidgetItem* CBlendlineTreeDlg::InsertProcessor(int index,
                                                             CProcessorTreeWidgetItem* parent,
                                                             bool select) {
    SNodeInfo info;
    info.nodeType = EnProcessorNode;
    info.nodeIndex = index;
    if (g_pSenderLogic) {
        info.nodeName = g_pSenderLogic->GetShowSenderName(index, false);
        info.bOnline = g_pSenderLogic->IsSenderOnline(index);
    }
    info.bBackup = g_pProjectData->IsSenderBackupDest(index, nullptr);
    CProcessorTreeWidgetItem* item = m_pTreeWidget->InsertNode(info, parent);
    item->UpdateItemShow();
    if (select) item->setSelected(true);
    return item;
}

void CBlendlineTreeDlg::UpdateTreeView() {
    if (!g_pProjectData || !g_pRuntimeData) return;
    const int count = g_pProjectData->GetSenderCount();
    const SNodeSelect remembered = g_pRuntimeData->GetCurSelectNode();
    SenderGroupArray groups;
    g_pProjectData->GetAllSenderGroup(groups);
    // The remembered node holds a group index and a processor index side by side, so the kind is
    // compared first. A remembered group 1 selects group 1 but not processor 1.
    auto chosen = [&remembered](int kind, int index) {
        if (remembered.nodeType != kind) return false;
        return kind == EnProcessorGroupNode ? remembered.nodeGroupIndex == index
                                            : remembered.nodeSenderIndex == index;
    };
    for (int j = 0; j < groups.size(); ++j) {
        const SSenderGroupInfo& g = groups[j];
        // A null id means "no group" and cannot head one. The node index j still counts skipped
        // entries, because handlers later pass it to GetSenderGroupID.
        if (g.groupID.isNull()) continue;
        SNodeInfo info;
        info.nodeType = EnProcessorGroupNode;
        info.nodeIndex = j;
        info.nodeName = g.groupName;
        CProcessorTreeWidgetItem* node = m_pTreeWidget->InsertNode(info, nullptr);
        if (chosen(EnProcessorGroupNode, j)) node->setSelected(true);
        node->setExpanded(g.bExpand);
        for (int k = 0; k < count; ++k) {
            CSender* s = g_pProjectData->GetSender(k);
            if (s && ShownGroup(s, groups) == g.groupID)
                InsertProcessor(k, node, chosen(EnProcessorNode, k));
        }
        node->UpdateDisplayText();
    }
    for (int i = 0; i < count; ++i) {
        CSender* s = g_pProjectData->GetSender(i);
        if (s && ShownGroup(s, groups).isNull())
            InsertProcessor(i, nullptr, chosen(EnProcessorNode, i));
    }
    QList<QTreeWidgetItem*> selected = m_pTreeWidget->selectedItems();
    // Falls back to the root when the remembered node no longer exists, for example after a
    // deletion, so that a rebuild leaves something selected.
    if (selected.isEmpty()) {
        m_pTreeWidget->GetRootNode()->setSelected(true);
        selected = m_pTreeWidget->selectedItems();
    }
    if (!selected.isEmpty()) m_pTreeWidget->scrollToItem(selected.first());
    m_pTreeWidget->SetNodeCount(count, m_pTreeWidget->GetGroupCount());
    m_pTreeWidget->SetShowIP(g_pSenderLogic && g_pSenderLogic->CurDeviceSetIsStarNetLnk());
    const bool locked = PageLocked();
    m_pTreeWidget->SetDisableAdd(locked || g_pProjectData->GetDemoModeEnable(), false,
                                 enInterfaceCount);
    m_pTreeWidget->SetRenameDisable(locked || !RenameAllowed(), false, enInterfaceCount);
    m_pTreeWidget->SetDeleteDisable(locked, false, enInterfaceCount);
    // NoUpdate makes the item current without changing the selection; a multiple selection would
    // otherwise collapse. The rename handler compares against this current item.
    if (!selected.isEmpty())
        m_pTreeWidget->setCurrentItem(selected.first(), 0, QItemSelectionModel::NoUpdate);
}

// One processor, the one GetFirstONScIndex names, answers for the whole tree; the selected node
// plays no part.
bool CBlendlineTreeDlg::RenameAllowed() const {
    return g_pSenderLogic &&
           g_pSenderLogic->IsSupportSenderRename(g_pSenderLogic->GetFirstONScIndex());
}

// The cast requires that the tree holds nothing but CProcessorTreeWidgetItem nodes.
QList<CProcessorTreeWidgetItem*> CBlendlineTreeDlg::Selected() const {
    QList<CProcessorTreeWidgetItem*> out;
    for (QTreeWidgetItem* i : m_pTreeWidget->selectedItems())
        out << static_cast<CProcessorTreeWidgetItem*>(i);
    return out;
}

// Applies the selection to the runtime and project data. bRefresh asks for a host refresh even if
// the view stays the same; user clicks pass true, a rebuild passes false.
void CBlendlineTreeDlg::ItemChange(bool bRefresh) {
    if (m_bRefreshing || !g_pProjectData || !g_pRuntimeData) return;
    const QList<CProcessorTreeWidgetItem*> selected = Selected();
    // With nothing selected, processor 0 and its port 0 become current, and the view and the
    // remembered node stay as they are.
    if (selected.isEmpty()) {
        g_pProjectData->SetCurrentSender(0);
        if (CSender* s = g_pProjectData->GetCurrentSender()) s->SetRecentPortIndex(0);
        return;
    }
    const bool normal = NormalPageShown();
    bool changed = false;
    // Several nodes always mean the multi-processor view. The remembered node is not touched, so
    // the next rebuild returns to the last single selection.
    if (selected.size() > 1) {
        g_pRuntimeData->SetSendersAtOrigin(enBlendlineDlg, false);
        g_pRuntimeData->SetBlendlineSubDlg(enMultiProcessorsView);
        changed = true;
    } else {
        CProcessorTreeWidgetItem* item = selected.first();
        const int kind = item->GetNodeType();
        const int index = item->GetNodeIndex();
        // Starts from the stored node so that the index of the other kind survives: choosing a
        // group keeps the last processor index.
        SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
        node.nodeType = PrcTreeNodeType(kind);
        node.nodeSignalIndex = -1;
        if (kind == EnProcessorNode)
            node.nodeSenderIndex = index;
        else
            node.nodeGroupIndex = index;
        g_pRuntimeData->SetCurSelectNode(node);
        if (kind == EnAllProcessorNode || kind == EnProcessorGroupNode) {
            // Only the normal soft-edge page shows several processors at once; on the other page a
            // group or the root stays in the single-processor view.
            if (normal && g_pRuntimeData->GetBlendlineSubDlg() != enMultiProcessorsView) {
                g_pRuntimeData->SetSendersAtOrigin(enBlendlineDlg, false);
                g_pRuntimeData->SetBlendlineSubDlg(enMultiProcessorsView);
                changed = true;
            } else if (!normal) {
                g_pRuntimeData->SetBlendlineSubDlg(enSingleProcessorView);
            }
        } else if (kind == EnProcessorNode) {
            if (g_pRuntimeData->GetBlendlineSubDlg() != enSingleProcessorView) {
                g_pRuntimeData->SetSendersAtOrigin(enBlendlineDlg, normal);
                g_pRuntimeData->SetBlendlineSubDlg(enSingleProcessorView);
                changed = true;
            }
            g_pProjectData->SetCurrentSender(index);
            // Clearing has to precede the selection below, or it would wipe the processor just
            // chosen.
            if (normal) g_pRuntimeData->SetAllDisselected(enBlendlineDlg);
            g_pRuntimeData->SetSenderSelected(enBlendlineDlg, index);
        }
    }
    const int firstKind = selected.first()->GetNodeType();
    // Moving between kinds of node on the normal page makes the fetched screen information stale;
    // going to a group or the root also invalidates the calibration data. Moving from one
    // processor to another does neither.
    if (normal && firstKind != s_prevKind) {
        g_pRuntimeData->SetGotScreenInfo(false);
        s_prevKind = firstKind;
        if (firstKind != EnProcessorNode && g_pCaliBlendlineLogic)
            g_pCaliBlendlineLogic->SetCalibrationDataValid(false);
    }
    if (changed || bRefresh) HostRefresh(0x5801, false, false, changed);
}

// Stores the state that UpdateTreeView reads back for groups. The m_bRefreshing test is needed
// because setExpanded during a rebuild raises the same signal.
void CBlendlineTreeDlg::UpdateExpandState(QTreeWidgetItem* pItem) {
    if (m_bRefreshing || !pItem || !g_pProjectData || !g_pRuntimeData) return;
    auto* item = static_cast<CProcessorTreeWidgetItem*>(pItem);
    if (item->GetNodeType() == EnProcessorGroupNode)
        g_pProjectData->SetGroupExpand(g_pProjectData->GetSenderGroupID(item->GetNodeIndex()),
                                       item->isExpanded());
    else if (item->GetNodeType() == EnProcessorNode)
        g_pRuntimeData->SetProcessorExpand(item->GetNodeIndex(), item->isExpanded());
}

// The first selected item decides how the selection is read: if it is a group, only that group
// counts; if it is a processor, selected groups are skipped. True means that there was a
// selection, not that the list has entries: an empty group gives true with an empty list.
bool CBlendlineTreeDlg::GetSelSenderArray(QList<int>& out) {
    out.clear();
    if (!m_pTreeWidget || !g_pProjectData) return false;
    const QList<CProcessorTreeWidgetItem*> selected = Selected();
    if (selected.isEmpty() || !selected.first()) return false;
    const int count = g_pProjectData->GetSenderCount();
    switch (selected.first()->GetNodeType()) {
        case EnProcessorGroupNode: {
            const QUuid id = g_pProjectData->GetSenderGroupID(selected.first()->GetNodeIndex());
            // The null test stops an unknown group from matching the processors without a group,
            // whose id is null too.
            for (int i = 0; i < count && !id.isNull(); ++i)
                if (g_pProjectData->GetGroupIDBySenderIndex(i) == id) out << i;
            break;
        }
        case EnProcessorNode:
            for (CProcessorTreeWidgetItem* item : selected)
                if (item->GetNodeType() == EnProcessorNode) out << item->GetNodeIndex();
            break;
        case EnAllProcessorNode:
            for (int i = 0; i < count; ++i) out << i;
            break;
        default:
            break;
    }
    return true;
}

// Rewrites the group ids in the project data and leaves the tree itself as it is.
void CBlendlineTreeDlg::DragDropSlots(QVariant data) {
    if (!g_pProjectData) return;
    SDragData drag;
    if (data.canConvert<SDragData>()) drag = data.value<SDragData>();
    // Only the root and a group are valid targets, which depends on their enum values lying below
    // 2; a drop on a processor is ignored.
    if (drag.dragIndex.isEmpty() || drag.destType < 0 || drag.destType >= 2) return;
    // Dropping on the root gives the null id, which takes the processors out of their group.
    const QUuid group = drag.destType == EnAllProcessorNode
                            ? QUuid()
                            : g_pProjectData->GetSenderGroupID(drag.destIndex);
    for (int index : drag.dragIndex)
        if (CSender* s = g_pProjectData->GetSender(index)) s->m_groupId = group;
}

void CBlendlineTreeDlg::DetectProcessor() {
    if (s_detecting) return;
    s_detecting = true;
    // While monitoring runs, its own refresh replaces a separate detection and the full host
    // refresh.
    if (g_pMonitorLogic && g_pMonitorLogic->IsMonitoring()) {
        g_pMonitorLogic->MonitorRefresh();
    } else {
        if (g_pSenderLogic) DetectAllBesideBar(g_pSenderLogic, false, this);
        HostRefresh(0xFFFFFFFF);
    }
    // Reached by both branches, so the tool bar leaves its detecting state either way.
    m_pToolBar->SetDetecting(false);
    s_detecting = false;
}
