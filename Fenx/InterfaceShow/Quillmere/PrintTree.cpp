/*
 * Fills the tree from the project data and turns its selection into a list of sender indexes for
 * the preview. RefreshWindow rebuilds the nodes with the widget's signals muted by a flag,
 * restores the stored selection and then emits the list once. Later user actions arrive in
 * ItemChange and UpdateExpandState, which write the selection and the expansion back to the
 * runtime and project data before the next rebuild reads them.
 */
#include "PrintTree.h"

#include "ISenderLogic.h"
#include "ProcessorTreeToolBar.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "ProjectData.h"
#include "QuillmereGlobal.h"
#include "RuntimeData.h"
#include "Sender.h"

namespace {
// The cast is unchecked, so the tree may hold no items but those of this class.
CProcessorTreeWidgetItem* Node(QTreeWidgetItem* item) {
    return static_cast<CProcessorTreeWidgetItem*>(item);
}
}  // namespace

CPrintTree::CPrintTree(QWidget* parent) : CProcessorTreeView(parent) {
    m_pTreeWidget->SetColVisible(1, false);
    m_pToolBar->hide();
    SetConnection();
}

void CPrintTree::SetConnection() {
    connect(m_pTreeWidget, &QTreeWidget::itemSelectionChanged, this, &CPrintTree::ItemChange);
    connect(m_pTreeWidget, &QTreeWidget::itemExpanded, this, &CPrintTree::UpdateExpandState);
    connect(m_pTreeWidget, &QTreeWidget::itemCollapsed, this, &CPrintTree::UpdateExpandState);
}

void CPrintTree::RefreshWindow() {
    // Clearing, selecting and expanding nodes all fire the widget's signals. Without the flag
    // ItemChange would see the emptied tree, reset the current sender to 0 and overwrite the
    // selection that is about to be restored.
    m_bRefreshing = true;
    m_pTreeWidget->RemoveAllNode();
    m_pTreeWidget->clearSelection();
    InsertAllNode();
    m_bRefreshing = false;
    // The signal takes a non-const reference, so it needs a named list.
    QList<int> senders;
    GetSelSenderArray(senders);
    emit ItemChangeSignals(senders);
}

void CPrintTree::InsertAllNode() {
    CProjectData* project = quillmere::g_pProjectData;
    ISenderLogic* logic = quillmere::g_pSenderLogic;
    const int count = project->GetSenderCount();
    SNodeSelect selected = quillmere::g_pRuntimeData->GetCurSelectNode();
    // Ports have no nodes here, so a stored port selects its sender: port 2 of sender 3 marks
    // sender 3.
    if (selected.nodeType == EnPortNode) selected.nodeType = EnProcessorNode;
    bool any = false;

    const auto addSender = [&](int i, CProcessorTreeWidgetItem* parent) {
        SNodeInfo info;
        info.nodeType = EnProcessorNode;
        info.nodeIndex = i;
        info.nodeName =
            logic ? logic->GetShowSenderName(i, false) : project->GetShowSenderName(i, false);
        // Without the sender logic each sender counts as offline.
        info.bOnline = logic && logic->IsSenderOnline(i);
        info.bBackup = project->IsSenderBackupDest(i, nullptr);
        CProcessorTreeWidgetItem* item = m_pTreeWidget->InsertNode(info, parent);
        if (item && selected.nodeType == EnProcessorNode && selected.nodeSenderIndex == i) {
            item->setSelected(true);
            any = true;
        }
    };

    SenderGroupArray groups;
    project->GetAllSenderGroup(groups);
    int shownGroups = 0;
    for (int g = 0; g < groups.size(); ++g) {
        const SSenderGroupInfo& group = groups.at(g);
        // A null ID is the mark of a sender without a group; those are added at the top level by
        // the last loop.
        if (group.groupID.isNull()) continue;
        SNodeInfo info;
        info.nodeType = EnProcessorGroupNode;
        // This is the position in the project's group list, not among the shown groups, as
        // GetSenderGroupID is later called with it. If entry 1 is skipped, the next node still
        // carries 2.
        info.nodeIndex = g;
        info.nodeName = group.groupName;
        info.bOnline = true;
        CProcessorTreeWidgetItem* node = m_pTreeWidget->InsertNode(info, nullptr);
        if (!node) continue;
        ++shownGroups;
        if (selected.nodeType == EnProcessorGroupNode && selected.nodeGroupIndex == g) {
            node->setSelected(true);
            any = true;
        }
        node->setExpanded(group.bExpand);
        for (int i = 0; i < count; ++i) {
            const CSender* s = project->GetSender(i);
            if (s && !s->m_groupId.isNull() && s->m_groupId == group.groupID) addSender(i, node);
        }
        node->UpdateDisplayText();
    }
    for (int i = 0; i < count; ++i) {
        const CSender* s = project->GetSender(i);
        if (s && s->m_groupId.isNull()) addSender(i, nullptr);
    }
    m_pTreeWidget->SetNodeCount(count, shownGroups);
    m_pTreeWidget->SetDisableAdd(project->GetDemoModeEnable(), false, enInterfaceCount);
    m_pTreeWidget->SetShowIP(logic && logic->CurDeviceSetIsStarNetLnk());
    // Reached when the stored node no longer exists, such as sender 5 in a project of three.
    // Selecting the root keeps GetSelSenderArray from finding an empty selection.
    if (!any) {
        if (CProcessorTreeWidgetItem* root = m_pTreeWidget->GetRootNode()) root->setSelected(true);
    }
}

// Replaces the list's content and returns false when nothing is selected. True only means that
// there was a selection: a group without members gives true and an empty list.
bool CPrintTree::GetSelSenderArray(QList<int>& prcIndex) {
    prcIndex.clear();
    if (!m_pTreeWidget) return false;
    const QList<QTreeWidgetItem*> items = m_pTreeWidget->selectedItems();
    if (items.isEmpty()) return false;
    CProjectData* project = quillmere::g_pProjectData;
    const CProcessorTreeWidgetItem* first = Node(items.first());
    // The first selected item decides how the whole selection is read. If it is a group, that
    // group's senders are taken and other selected items are left out.
    switch (first->GetNodeType()) {
        case EnAllProcessorNode:
            for (int i = 0; i < project->GetSenderCount(); ++i) prcIndex << i;
            break;
        case EnProcessorGroupNode: {
            const QUuid id = project->GetSenderGroupID(first->GetNodeIndex());
            for (int i = 0; i < project->GetSenderCount(); ++i) {
                const CSender* s = project->GetSender(i);
                if (s && s->m_groupId == id) prcIndex << i;
            }
            break;
        }
        case EnProcessorNode:
            for (QTreeWidgetItem* item : items) {
                // Groups inside a mixed selection are skipped: sender 2, a group and sender 0 give
                // 2, 0. The list order becomes the page order.
                if (Node(item)->GetNodeType() == EnProcessorNode)
                    prcIndex << Node(item)->GetNodeIndex();
            }
            break;
        default:
            break;
    }
    return true;
}

void CPrintTree::ItemChange() {
    if (m_bRefreshing) return;
    CProjectData* project = quillmere::g_pProjectData;
    const QList<QTreeWidgetItem*> items = m_pTreeWidget->selectedItems();
    // With nothing selected the first sender and its first port become current. No signal goes
    // out, so the preview keeps its senders.
    if (items.isEmpty()) {
        project->SetCurrentSender(0);
        if (CSender* s = project->GetCurrentSender()) s->SetRecentPortIndex(0);
        return;
    }
    // Just a single selection is stored; with several items the stored node and the current sender
    // stay as they were.
    if (items.size() == 1) {
        const CProcessorTreeWidgetItem* item = Node(items.first());
        // Changes a copy of the stored node, so the index that doesn't belong to the chosen kind
        // keeps its old value.
        SNodeSelect node = quillmere::g_pRuntimeData->GetCurSelectNode();
        node.nodeType = static_cast<PrcTreeNodeType>(item->GetNodeType());
        if (item->GetNodeType() == EnProcessorGroupNode) node.nodeGroupIndex = item->GetNodeIndex();
        if (item->GetNodeType() == EnProcessorNode) node.nodeSenderIndex = item->GetNodeIndex();
        quillmere::g_pRuntimeData->SetCurSelectNode(node);
        if (item->GetNodeType() == EnProcessorNode) project->SetCurrentSender(item->GetNodeIndex());
    }
    QList<int> senders;
    GetSelSenderArray(senders);
    emit ItemChangeSignals(senders);
}

// Serves both expanding and collapsing by asking the item for its state. A sender's state is
// stored by index, a group's by its ID.
void CPrintTree::UpdateExpandState(QTreeWidgetItem* pItem) {
    if (m_bRefreshing || !pItem) return;
    const CProcessorTreeWidgetItem* item = Node(pItem);
    if (item->GetNodeType() == EnProcessorNode) {
        quillmere::g_pRuntimeData->SetProcessorExpand(item->GetNodeIndex(), pItem->isExpanded());
    } else if (item->GetNodeType() == EnProcessorGroupNode) {
        quillmere::g_pProjectData->SetGroupExpand(
            quillmere::g_pProjectData->GetSenderGroupID(item->GetNodeIndex()), pItem->isExpanded());
    }
}
