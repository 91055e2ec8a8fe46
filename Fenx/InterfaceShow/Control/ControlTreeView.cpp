/*
 * Rebuilds the control page's tree from the project and turns what the user does in it into stored
 * state. RefreshWindow drops all nodes, and UpdateTreeView inserts groups, senders and inputs
 * again, so selection and expansion cannot live in the nodes: they are read back from
 * g_pRuntimeData and the project. User actions run the other way, as the selection, press and drag
 * handlers write the state and then call HostRefresh. The flag m_bRefreshing separates the two
 * directions, since a rebuild raises the same selection and expansion signals as a user does.
 */
#include "ControlTreeView.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QIcon>

#include "ControlGlobal.h"
#include "IFeedstageLogic.h"
#include "IMonitorLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataControl.h"
#include "PageDetect.h"
#include "ProcessorTreeToolBar.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"

using namespace control;

namespace {
// Models whose inputs the tree does not list.
bool HidesInputs(uint32_t type) {
    switch (type) {
        case 0x2000A:
        case 0x20009:
        case 0x20013:
        case 0x20005:
        case 0x2001D:
        case 0x2001E:
        case 0x2001F:
            return true;
        default:
            return false;
    }
}

// The node's signalType becomes sourceType. InsertInputs stored only the low byte there, so a
// later rebuild can compare the saved selection with its own masked code.
SSelInputVideoInfo SelInfoOf(const SNodeInfo& info) {
    SSelInputVideoInfo sel;
    sel.slotNum = info.slotNum;
    sel.boardType = info.boardType;
    sel.boardIndex = info.boardIndex;
    sel.sourceType = info.signalType;
    sel.sourceIndex = info.sourceIndex;
    return sel;
}

// The cast is unchecked, so the tree may hold only CProcessorTreeWidgetItem nodes.
QList<CProcessorTreeWidgetItem*> Selected(CProcessorTreeWidget* tree) {
    QList<CProcessorTreeWidgetItem*> out;
    for (QTreeWidgetItem* i : tree->selectedItems())
        out << static_cast<CProcessorTreeWidgetItem*>(i);
    return out;
}

// A null id marks senders without a group. It returns an empty list here, as the comparison below
// would otherwise collect all the ungrouped senders.
QList<int> GroupMembers(const QUuid& group) {
    QList<int> out;
    if (group.isNull() || !g_pProjectData) return out;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i)
        if (g_pProjectData->GetGroupIDBySenderIndex(i) == group) out << i;
    return out;
}
}  // namespace

// InitContol has to come first, because SetConnection indexes m_actions from 0 to ActionCount - 1.
CControlTreeView::CControlTreeView(QWidget* parent) : CProcessorTreeView(parent) {
    m_pTreeWidget->SetColVisible(1, false);
    InitContol();
    SetConnection();
}

CControlTreeView::~CControlTreeView() {
    CModuleDataControl* data = CModuleDataControl::m_pInstance;
    // The shared pointer is cleared only if it still names this view, so a view registered later
    // keeps its place.
    if (data && data->GetTreeView() == this) data->SetTreeView(nullptr);
}

void CControlTreeView::SetConnection() {
    connect(m_pToolBar, &CProcessorTreeToolBar::DetectSender, this,
            &CControlTreeView::Slot_DetectSender);
    connect(m_pTreeWidget, &CProcessorTreeWidget::DragDrop, this, &CControlTreeView::DragDropSlots);
    connect(m_pTreeWidget, &QTreeWidget::itemSelectionChanged, this,
            &CControlTreeView::OnItemSelChanged);
    connect(m_pTreeWidget, &QTreeWidget::itemPressed, this, &CControlTreeView::OnItemPressed);
    connect(m_pTreeWidget, &QTreeWidget::itemExpanded, this, &CControlTreeView::UpdateExpandState);
    connect(m_pTreeWidget, &QTreeWidget::itemCollapsed, this, &CControlTreeView::UpdateExpandState);
    connect(m_pToolBar, &CProcessorTreeToolBar::AddNodes, this, &CControlTreeView::AddNodes);
    connect(m_pToolBar, &CProcessorTreeToolBar::DeleteNodes, this,
            &CControlTreeView::DealDeleteNode);
    connect(m_pTreeWidget, &CProcessorTreeWidget::OpenMenu, this,
            &CControlTreeView::SetRightBtnMenu);
    connect(m_pTreeWidget, &CProcessorTreeWidget::closeEditSignal, this,
            &CControlTreeView::DealRenameNode);
    // Rename goes straight to the tree widget's editor, and DealRenameNode takes over when
    // closeEditSignal arrives. The other actions reach DealAction by their number.
    connect(m_actions[0], &QAction::triggered, m_pTreeWidget, &CProcessorTreeWidget::slotRename);
    for (int i = 1; i < ActionCount; ++i)
        connect(m_actions[i], &QAction::triggered, this, [this, i] { DealAction(i); });
}

// Does nothing when called from within its own rebuild, which can happen because OnItemSelChanged
// calls HostRefresh even while the tree is being filled.
void CControlTreeView::RefreshWindow() {
    if (m_bRefreshing) return;
    m_pToolBar->SetBtnReadOnly(IsPageLocked());
    // Must be set before the nodes go. Removing them can empty the selection, which
    // OnItemSelChanged would take for a user's action and answer by making sender 0 current;
    // UpdateExpandState would likewise save the expansion set by the rebuild.
    m_bRefreshing = true;
    m_pTreeWidget->setUpdatesEnabled(false);
    m_pTreeWidget->RemoveAllNode();
    m_pTreeWidget->clearSelection();
    m_pTreeWidget->SetDragEnabled(!(g_pMonitorLogic && g_pMonitorLogic->IsMonitoring()));
    UpdateTreeView();
    m_bRefreshing = false;
    m_pTreeWidget->setUpdatesEnabled(true);
}

// k is the sender's index in the project, and it is also the key for its stored selection and
// expansion. Inputs are added only for an online sender while IsProcessorV holds, and not for the
// types HidesInputs names.
CProcessorTreeWidgetItem* CControlTreeView::InsertSender(int k, CProcessorTreeWidgetItem* parent) {
    SNodeInfo info;
    info.nodeType = EnProcessorNode;
    info.nodeIndex = k;
    if (g_pSenderLogic) {
        info.nodeName = g_pSenderLogic->GetShowSenderName(k, false);
        info.bOnline = g_pSenderLogic->IsSenderOnline(k);
    }
    info.bBackup = g_pProjectData->IsSenderBackupDest(k, nullptr);
    CProcessorTreeWidgetItem* node = m_pTreeWidget->InsertNode(info, parent);
    const SNodeSelect stored = g_pRuntimeData->GetCurSelectNode();
    if (stored.nodeType == EnProcessorNode && stored.nodeSenderIndex == k) node->setSelected(true);
    node->setExpanded(g_pRuntimeData->GetProcessorExpand(k));
    if (!g_pSenderLogic || !info.bOnline || !g_pSenderLogic->IsProcessorV()) return node;
    const uint32_t type = g_pSenderLogic->GetSenderTypeValue(k);
    // This type goes without inputs only while IsSenderToFiber holds, so it is tested here and not
    // in HidesInputs.
    if (type == 0x20017 && g_pSenderLogic->IsSenderToFiber(k)) return node;
    if (HidesInputs(type)) return node;
    InsertInputs(k, node);
    return node;
}

// Relies on InsertSender having checked g_pSenderLogic, which is used below without a test. Each
// node keeps i, its position in the accessible list, as its index. Skipped entries leave gaps, so
// if entry 1 of 0 to 2 is skipped, the nodes carry 0 and 2 and the index is not the child row.
void CControlTreeView::InsertInputs(int k, CProcessorTreeWidgetItem* senderNode) {
    if (!g_pFeedstageLogic) return;
    const int count = g_pFeedstageLogic->GetAccessibleInputSignalCount(k);
    const SNodeSelect stored = g_pRuntimeData->GetCurSelectNode();
    for (int i = 0; i < count; ++i) {
        const SSignalPosInfo pos = g_pFeedstageLogic->GetAccessibleInputSignalType(k, i);
        // Only the low byte tells the kind of source: 0x0112 gives 0x12, which is 18 and picks the
        // SDI icon below. Entries whose low byte is 0 get no node.
        const int code = pos.sourceType & 0xFF;
        if (code == 0) continue;
        const bool connected = g_pFeedstageLogic->IsInputSignalConnected(k, pos);
        if (pos.boardType == 45 && code == 32) {
            // A second link of the input before it: its format joins that name.
            const int children = senderNode->childCount();
            auto* last =
                children > 0
                    ? static_cast<CProcessorTreeWidgetItem*>(senderNode->child(children - 1))
                    : nullptr;
            // A name that already contains " (" has a format, either its own or one from an
            // earlier link, and is left alone. An unconnected "A" followed by a connected link of
            // format "F" becomes "A (F)".
            if (connected && last && !last->GetNodeName().contains(" (")) {
                last->setNodeName(last->GetNodeName() + " (" +
                                  g_pFeedstageLogic->GetInputSignalFormatString(k, pos, false) +
                                  ")");
            }
            continue;
        }
        SNodeInfo info;
        info.nodeType = EnSignalNode;
        info.nodeIndex = i;
        info.slotNum = pos.slotNum;
        info.boardType = pos.boardType;
        info.boardIndex = pos.boardIndex;
        info.sourceIndex = pos.sourceIndex;
        info.signalType = code;
        info.bOnline = connected;
        info.bCut = g_pFeedstageLogic->IsInputSignalCutted(k, pos);
        info.bSupportCut = g_pFeedstageLogic->IsSupportInputSignalCut(k, pos);
        info.bSupportReduceToFull =
            g_pSenderLogic->IsSenderZ() && g_pSenderLogic->IsSupportReduceToFull(k);
        info.bSupportEdid = g_pFeedstageLogic->IsSupportInputSignalSetEdid(k, pos);
        QString name = g_pFeedstageLogic->GetInputSignalTypeString(k, pos, true);
        if (connected)
            name += " (" + g_pFeedstageLogic->GetInputSignalFormatString(k, pos, false) + ")";
        info.nodeName = name;
        info.secondText = name;
        CProcessorTreeWidgetItem* node = m_pTreeWidget->InsertNode(info, senderNode);
        QString stem;
        bool online = connected;
        if (code == 18 || code == 38) {
            stem = code == 18 ? "SDI" : "ST2110";
            online = g_pFeedstageLogic->IsInputSignalConnected(k, pos);
        } else {
            stem = g_pFeedstageLogic->GetPureInputSignalTypeString(k, pos);
        }
        const bool drag = g_pFeedstageLogic->IsSupportInputSignalAddToNewLayer(k, pos, true);
        // The path is built from three parts, so a connected SDI input that can be added to a new
        // layer uses :/Signals/online_drag/SDI.svg.
        node->setIcon(0, QIcon(QString(":/Signals/%1_%2/%3.svg")
                                   .arg(online ? "online" : "offline")
                                   .arg(drag ? "drag" : "disdrag")
                                   .arg(stem)));
        if (stored.nodeType != EnSignalNode || stored.nodeSenderIndex != k) continue;
        const SSelInputVideoInfo& want = stored.nodeSignalInfo;
        // With IsSenderZ the source type alone identifies the stored input. Otherwise slot, board
        // index, source index and type must all agree.
        const bool match = g_pSenderLogic->IsSenderZ()
                               ? want.sourceType == code
                               : want.slotNum == pos.slotNum && want.boardIndex == pos.boardIndex &&
                                     want.sourceIndex == pos.sourceIndex && want.sourceType == code;
        if (match) {
            node->setSelected(true);
            // Opens the sender even if it was stored as collapsed, so that the restored selection
            // can be seen. The stored state stays as it was, because UpdateExpandState ignores
            // changes during a rebuild.
            senderNode->setExpanded(true);
        }
    }
}

// Groups come first, each with its own senders, then the senders with a null group id. If senders
// 0, 1 and 2 carry the ids G, null and G, the group gets 0 and 2, and 1 follows after the groups.
// A group with a null id is skipped, but j still counts it, so nodeIndex stays the index into the
// project's group array.
void CControlTreeView::UpdateTreeView() {
    if (!g_pProjectData || !g_pRuntimeData) return;
    g_pRuntimeData->SetCurInterfaceDlg(enSenderControlDlg);
    const int count = g_pProjectData->GetSenderCount();
    const SNodeSelect stored = g_pRuntimeData->GetCurSelectNode();
    m_pTreeWidget->SetNodeCount(0, 0);
    SenderGroupArray groups;
    g_pProjectData->GetAllSenderGroup(groups);
    for (int j = 0; j < groups.size(); ++j) {
        const SSenderGroupInfo& g = groups[j];
        if (g.groupID.isNull()) continue;
        SNodeInfo info;
        info.nodeType = EnProcessorGroupNode;
        info.nodeIndex = j;
        info.nodeName = g.groupName;
        CProcessorTreeWidgetItem* node = m_pTreeWidget->InsertNode(info, nullptr);
        if (stored.nodeType == EnProcessorGroupNode && stored.nodeGroupIndex == j)
            node->setSelected(true);
        node->setExpanded(g.bExpand);
        for (int k = 0; k < count; ++k)
            if (g_pProjectData->GetGroupIDBySenderIndex(k) == g.groupID) InsertSender(k, node);
        node->UpdateDisplayText();
    }
    for (int k = 0; k < count; ++k)
        if (g_pProjectData->GetGroupIDBySenderIndex(k).isNull()) InsertSender(k, nullptr);
    m_pTreeWidget->SetNodeCount(count, int(groups.size()));
    m_pTreeWidget->SetShowIP(g_pSenderLogic && g_pSenderLogic->CurDeviceSetIsStarNetLnk());
    QList<QTreeWidgetItem*> selected = m_pTreeWidget->selectedItems();
    // The stored node may have gone, for example an input whose sender is now offline. The root is
    // selected instead, so the tree does not end a rebuild with nothing chosen.
    if (selected.isEmpty()) {
        m_pTreeWidget->GetRootNode()->setSelected(true);
        selected = m_pTreeWidget->selectedItems();
    }
    if (!selected.isEmpty()) {
        m_pTreeWidget->scrollToItem(selected.first());
        // NoUpdate moves the current item without touching the selection restored above.
        m_pTreeWidget->setCurrentItem(selected.last(), 0, QItemSelectionModel::NoUpdate);
    }
    const bool locked = IsPageLocked();
    m_pTreeWidget->SetDisableAdd(locked || g_pProjectData->GetDemoModeEnable(), false,
                                 enInterfaceCount);
    const bool rename = g_pSenderLogic &&
                        g_pSenderLogic->IsSupportSenderRename(g_pSenderLogic->GetFirstONScIndex());
    m_pTreeWidget->SetRenameDisable(locked || !rename, false, enInterfaceCount);
    m_pTreeWidget->SetDeleteDisable(locked, false, enInterfaceCount);
    // Emitted by hand so that OnItemSelChanged sees the finished selection. m_bRefreshing is still
    // true here, so the current sender is set and the host refreshed while the stored node is left
    // alone.
    emit m_pTreeWidget->itemSelectionChanged();
}

// Only a single selected item changes the stored node and the current sender; with several, the
// host is just refreshed. Selecting sender 2 stores nodeSenderIndex 2 and nodeSignalIndex -1,
// makes sender 2 current and sets its recent port to -1. The root or a group passes -1 as the
// current sender.
void CControlTreeView::OnItemSelChanged() {
    if (!g_pProjectData || !g_pRuntimeData) return;
    const QList<CProcessorTreeWidgetItem*> selected = Selected(m_pTreeWidget);
    if (selected.isEmpty()) {
        if (!m_bRefreshing) {
            g_pProjectData->SetCurrentSender(0);
            if (CSender* s = g_pProjectData->GetCurrentSender()) s->SetRecentPortIndex(0);
        }
        return;
    }
    if (selected.size() == 1) {
        CProcessorTreeWidgetItem* item = selected.first();
        // Starts from the stored node, so fields a branch does not set keep their former values,
        // such as nodeSenderIndex when a group is chosen.
        SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
        const int kind = item->GetNodeType();
        node.nodeType = PrcTreeNodeType(kind);
        int current = 0;
        int recent = 0;
        bool tiles = true;
        const bool v = g_pSenderLogic && g_pSenderLogic->IsProcessorV();
        if (kind == EnAllProcessorNode || kind == EnProcessorGroupNode) {
            node.nodeSignalIndex = -1;
            node.nodeSignalInfo = SSelInputVideoInfo();
            if (kind == EnProcessorGroupNode) node.nodeGroupIndex = item->GetNodeIndex();
            current = -1;
            recent = -1;
        } else if (kind == EnProcessorNode) {
            node.nodeSenderIndex = item->GetNodeIndex();
            node.nodeSignalIndex = -1;
            node.nodeSignalInfo = SSelInputVideoInfo();
            current = item->GetNodeIndex();
            recent = -1;
        } else if (kind == EnSignalNode && v) {
            auto* parent = static_cast<CProcessorTreeWidgetItem*>(item->parent());
            node.nodeSenderIndex = parent ? parent->GetNodeIndex() : 0;
            node.nodeSignalIndex = item->GetNodeIndex();
            node.nodeSignalInfo = SelInfoOf(item->GetNodeInfo());
            g_pRuntimeData->SetSelInputInfo(node.nodeSignalInfo);
            current = node.nodeSenderIndex;
            recent = -1;
        } else {
            node.nodeSignalInfo = SSelInputVideoInfo();
            tiles = false;
        }
        // Skipped during a rebuild, so falling back to the root does not overwrite the user's
        // choice. An input that vanished with its sender can be selected again once a later
        // rebuild lists it.
        if (!m_bRefreshing) g_pRuntimeData->SetCurSelectNode(node);
        if (tiles) {
            // Asks the sender that was current until now, so this has to run before
            // SetCurrentSender. Its multiple tile selection, if there is one, keeps the tiles from
            // being cleared.
            CSender* s = g_pProjectData->GetCurrentSender();
            if (!(s && s->IsSelectMultiPortTile(-1)))
                g_pProjectData->CancelAllTileSelect(enLayoutDesignDlg);
        }
        g_pProjectData->SetCurrentSender(current);
        if (CSender* s = g_pProjectData->GetSender(current)) s->SetRecentPortIndex(recent);
    }
    HostRefresh(0x4400);
}

// itemPressed also arrives for an item that is already selected, when itemSelectionChanged stays
// silent, so pressing an input again records it anew. For other nodes only the host refresh runs.
void CControlTreeView::OnItemPressed(QTreeWidgetItem* pressed) {
    auto* item = static_cast<CProcessorTreeWidgetItem*>(pressed);
    if (item && item->GetNodeType() == EnSignalNode && g_pProjectData && g_pRuntimeData) {
        auto* parent = static_cast<CProcessorTreeWidgetItem*>(item->parent());
        const int sender = parent ? parent->GetNodeIndex() : 0;
        g_pProjectData->SetCurrentSender(sender);
        SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
        node.nodeType = EnSignalNode;
        node.nodeSignalIndex = item->GetNodeIndex();
        node.nodeSenderIndex = sender;
        node.nodeSignalInfo = SelInfoOf(item->GetNodeInfo());
        g_pRuntimeData->SetCurInterfaceDlg(enSenderControlDlg);
        g_pRuntimeData->SetCurSelectNode(node);
        g_pRuntimeData->SetSelInputInfo(node.nodeSignalInfo);
    }
    HostRefresh(0x5001);
}

// Returns false and leaves both outputs untouched when nothing is selected. Otherwise it fills
// them and also marks each listed sender through SetSenderSelected. Entries are not merged: a
// group holding senders 1 and 2, selected together with sender 2, lists 2 twice and counts it
// twice if it is online.
bool CControlTreeView::GetSelSenderArray(QList<int>& list, int& onlineCount) {
    const QList<CProcessorTreeWidgetItem*> selected = Selected(m_pTreeWidget);
    if (selected.isEmpty()) return false;
    list.clear();
    onlineCount = 0;
    auto add = [&](int index) {
        list << index;
        if (g_pSenderLogic && g_pSenderLogic->IsSenderOnline(index)) ++onlineCount;
        if (g_pRuntimeData) g_pRuntimeData->SetSenderSelected(enSenderControlDlg, index);
    };
    for (CProcessorTreeWidgetItem* item : selected) {
        switch (item->GetNodeType()) {
            case EnAllProcessorNode: {
                // The count comes from the sender logic while the list comes from the project, so
                // for the root the two can differ in either direction.
                onlineCount = g_pSenderLogic ? g_pSenderLogic->GetSenderCount() : 0;
                const int count = g_pProjectData ? g_pProjectData->GetSenderCount() : 0;
                for (int i = 0; i < count; ++i) {
                    list << i;
                    if (g_pRuntimeData) g_pRuntimeData->SetSenderSelected(enSenderControlDlg, i);
                }
                break;
            }
            case EnProcessorGroupNode:
                if (g_pProjectData)
                    for (int i :
                         GroupMembers(g_pProjectData->GetSenderGroupID(item->GetNodeIndex())))
                        add(i);
                break;
            case EnProcessorNode:
                add(item->GetNodeIndex());
                break;
            case EnSignalNode: {
                auto* parent = static_cast<CProcessorTreeWidgetItem*>(selected.first()->parent());
                if (parent) add(parent->GetNodeIndex());
                break;
            }
            default:
                break;
        }
    }
    return true;
}

// Saves what the next rebuild reads back: a sender's state by its index in the run-time data, a
// group's state by its id in the project.
void CControlTreeView::UpdateExpandState(QTreeWidgetItem* pItem) {
    if (m_bRefreshing || !pItem) return;
    auto* item = static_cast<CProcessorTreeWidgetItem*>(pItem);
    const bool expanded = item->isExpanded();
    switch (item->GetNodeType()) {
        case EnProcessorNode:
            if (g_pRuntimeData) g_pRuntimeData->SetProcessorExpand(item->GetNodeIndex(), expanded);
            break;
        case EnProcessorGroupNode:
            if (g_pProjectData)
                g_pProjectData->SetGroupExpand(
                    g_pProjectData->GetSenderGroupID(item->GetNodeIndex()), expanded);
            break;
        case EnSignalNode:
            if (item->childCount() > 0 && g_pRuntimeData) {
                auto* parent = static_cast<CProcessorTreeWidgetItem*>(item->parent());
                if (parent)
                    g_pRuntimeData->SetProcessorSignalExpand(parent->GetNodeIndex(),
                                                             item->GetNodeIndex(), expanded);
            }
            break;
        default:
            break;
    }
}

// destType 0 takes the senders out of their groups by giving them a null id, and 1 moves them to
// the group at destIndex; other values are ignored. Dragging senders 2 and 5 with destType 1 and
// destIndex 0 gives both the id of group 0. Indices without a sender are skipped, and the host is
// refreshed after each move.
void CControlTreeView::DragDropSlots(QVariant data) {
    if (!data.canConvert<SDragData>() || !g_pProjectData) return;
    const SDragData drag = data.value<SDragData>();
    if (drag.dragIndex.isEmpty() || (drag.destType != 0 && drag.destType != 1)) return;
    const QUuid target =
        drag.destType == 0 ? QUuid() : g_pProjectData->GetSenderGroupID(drag.destIndex);
    for (int index : drag.dragIndex) {
        CSender* s = g_pProjectData->GetSender(index);
        if (!s) continue;
        s->m_groupId = target;
        HostRefresh(0xD000);
    }
}

void CControlTreeView::Slot_DetectSender() {
    // Static, so it is shared by all views of this class. A request that arrives during a
    // detection returns before SetDetecting(false), which leaves the tool bar's state to the
    // running one.
    static bool s_running = false;
    if (s_running) return;
    s_running = true;
    // While monitoring runs, a monitor refresh takes the place of a detection, and no host refresh
    // is requested from here.
    if (g_pMonitorLogic && g_pMonitorLogic->IsMonitoring()) {
        g_pMonitorLogic->MonitorRefresh();
    } else if (g_pSenderLogic) {
        DetectAllBesideBar(g_pSenderLogic, true, this);
        HostRefresh(0xFFFFFFFF);
    }
    s_running = false;
    m_pToolBar->SetDetecting(false);
}
