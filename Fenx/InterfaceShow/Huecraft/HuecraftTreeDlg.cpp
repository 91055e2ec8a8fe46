/*
 * Shows the project's senders and sender groups as a tree and turns toolbar, menu and drag actions
 * into changes of the project. RefreshWindow rebuilds the nodes from the project data and the
 * stored node selection; user selections go the other way through ItemChange. Toolbar and context
 * menu commands both pass through RightMenuSlots, whose checks the add and delete methods rely on.
 * Commands that alter the set of nodes change the data first, then rebuild the tree and ask the
 * host to refresh the other panes.
 */
#include "HuecraftTreeDlg.h"

#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <algorithm>

#include "ConfigData.h"
#include "ConstantData.h"
#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "HuecraftGlobal.h"
#include "IMonitorLogic.h"
#include "IQuarvelindLabel.h"
#include "ISenderLogic.h"
#include "ModuleDataHuecraft.h"
#include "PageDetect.h"
#include "Port.h"
#include "ProcessorTreeToolBar.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"
#include "XmlDocumentWriter.h"

using namespace huecraft;

namespace {
constexpr int kMaxSenders = 254;

// One detection from this tree at a time, for the whole process.
bool s_bDetecting = false;

void HostRefresh(uint32_t mask) {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(mask, false, false, false);
}

// Without sender logic the answer is false, so a sender counts as not fibre and the menu can still
// offer the screen information.
bool Fibre(int sender) {
    return g_pSenderLogic && g_pSenderLogic->IsSenderToFiber(sender);
}

// Both conditions must hold: detect strategy 2 and a device set linked as a star net. AddSenders
// then asks for addresses before it adds a fixed number, and detects afterwards.
bool SpecifiedStar() {
    return g_pConfigData && g_pSenderLogic && g_pConfigData->GetDetectStrategy() == 2 &&
           g_pSenderLogic->CurDeviceSetIsStarNetLnk();
}
}  // namespace

CHuecraftTreeDlg::CHuecraftTreeDlg(QWidget* parent) : CProcessorTreeView(parent) {
    // DragDropSlots receives this type wrapped in a QVariant.
    qRegisterMetaType<SDragData>("SDragData");
    m_pTreeWidget->SetColVisible(1, false);
    if (CModuleDataHuecraft::m_instance) CModuleDataHuecraft::m_instance->m_pTreeDlg = this;
    // The toolbar's number carries the command: -2 adds a group, -1 opens the custom dialog, and 1
    // or more adds that many senders. 0 also ends in the custom dialog, because AddSenders takes
    // only 1 and above as a fixed count; values below -2 are ignored.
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
            &CHuecraftTreeDlg::DetectProcessor);
    connect(m_pTreeWidget, &QTreeWidget::itemSelectionChanged, this, &CHuecraftTreeDlg::ItemChange);
    connect(m_pTreeWidget, &QTreeWidget::itemExpanded, this, &CHuecraftTreeDlg::UpdateExpandState);
    connect(m_pTreeWidget, &QTreeWidget::itemCollapsed, this, &CHuecraftTreeDlg::UpdateExpandState);
    connect(m_pTreeWidget, &CProcessorTreeWidget::OpenMenu, this,
            &CHuecraftTreeDlg::ContextMenuEvent);
    connect(m_pTreeWidget, &CProcessorTreeWidget::DragDrop, this, &CHuecraftTreeDlg::DragDropSlots);
}

CHuecraftTreeDlg::~CHuecraftTreeDlg() {
    CModuleDataHuecraft* data = CModuleDataHuecraft::m_instance;
    // Clears the shared pointer only if it still names this tree, so a tree registered later keeps
    // its entry.
    if (data && data->m_pTreeDlg == this) data->m_pTreeDlg = nullptr;
}

bool CHuecraftTreeDlg::PageLocked() const {
    return g_pConfigData && g_pRuntimeData &&
           g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg());
}

bool CHuecraftTreeDlg::DemoMode() const {
    return g_pProjectData && g_pProjectData->GetDemoModeEnable();
}

// The answer for one sender index decides for the whole tree, both in the rename switch of
// RefreshWindow and in the menu.
bool CHuecraftTreeDlg::RenameSupported() const {
    return g_pSenderLogic &&
           g_pSenderLogic->IsSupportSenderRename(g_pSenderLogic->GetFirstONScIndex());
}

// The downcast here and in Selected needs each node in the tree to be a CProcessorTreeWidgetItem.
CProcessorTreeWidgetItem* CHuecraftTreeDlg::FirstSelected() const {
    const QList<QTreeWidgetItem*> items = m_pTreeWidget->selectedItems();
    return items.isEmpty() ? nullptr : static_cast<CProcessorTreeWidgetItem*>(items.first());
}

QList<CProcessorTreeWidgetItem*> CHuecraftTreeDlg::Selected() const {
    QList<CProcessorTreeWidgetItem*> out;
    for (QTreeWidgetItem* i : m_pTreeWidget->selectedItems())
        out << static_cast<CProcessorTreeWidgetItem*>(i);
    return out;
}

// Rebuilds the whole tree: groups with their senders first, then the senders without a group.
// Selection is restored from the stored node, so a caller that wants another node selected must
// store it before the call. Item pointers taken before the call should not be used after it.
void CHuecraftTreeDlg::RefreshWindow() {
    TracePane("tree");
    if (!g_pProjectData || !g_pRuntimeData) return;
    const bool locked = PageLocked();
    m_pToolBar->SetBtnReadOnly(locked);
    // Holds off ItemChange and UpdateExpandState while nodes are removed, selected and expanded.
    // Without it the rebuild would overwrite the current sender and the stored expansion, and ask
    // the host for refreshes from inside a refresh.
    m_bRefreshing = true;
    m_pTreeWidget->setUpdatesEnabled(false);
    m_pTreeWidget->RemoveAllNode();
    m_pTreeWidget->clearSelection();
    m_pTreeWidget->SetDragEnabled(!(g_pMonitorLogic && g_pMonitorLogic->IsMonitoring()));

    const SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
    const int count = g_pProjectData->GetSenderCount();
    QList<CProcessorTreeWidgetItem*> chosen;
    // Inserts one sender under a group, or at top level when the parent is null, and remembers it
    // if it is the stored selection. Without sender logic it shows an empty name and counts as
    // offline.
    auto senderNode = [&](int i, CProcessorTreeWidgetItem* parent) {
        SNodeInfo info;
        info.nodeType = EnProcessorNode;
        info.nodeIndex = i;
        info.nodeName = g_pSenderLogic ? g_pSenderLogic->GetShowSenderName(i, false) : QString();
        info.bOnline = g_pSenderLogic && g_pSenderLogic->IsSenderOnline(i);
        info.bBackup = g_pProjectData->IsSenderBackupDest(i, nullptr);
        CProcessorTreeWidgetItem* item = m_pTreeWidget->InsertNode(info, parent);
        if (node.nodeType == EnProcessorNode && node.nodeSenderIndex == i) chosen << item;
    };
    SenderGroupArray groups;
    g_pProjectData->GetAllSenderGroup(groups);
    for (int g = 0; g < groups.size(); ++g) {
        const SSenderGroupInfo& group = groups[g];
        if (group.groupID.isNull()) continue;
        SNodeInfo info;
        info.nodeType = EnProcessorGroupNode;
        // The position in the project's array, not a running count of shown groups:
        // GetSenderGroupID is later asked with it, so a skipped entry must not shift it.
        info.nodeIndex = g;
        info.nodeName = group.groupName;
        info.bOnline = true;
        CProcessorTreeWidgetItem* item = m_pTreeWidget->InsertNode(info, nullptr);
        if (node.nodeType == EnProcessorGroupNode && node.nodeGroupIndex == g) chosen << item;
        // Scanning all senders for each group keeps them in project order inside it.
        for (int i = 0; i < count; ++i) {
            if (g_pProjectData->GetGroupIDBySenderIndex(i) == group.groupID) senderNode(i, item);
        }
        item->setExpanded(group.bExpand);
        item->UpdateDisplayText();
    }
    for (int i = 0; i < count; ++i) {
        if (g_pProjectData->GetGroupIDBySenderIndex(i).isNull()) senderNode(i, nullptr);
    }
    // A stored node that no longer exists falls back to the root, so the commands, which need a
    // selected node, still find one.
    if (chosen.isEmpty()) chosen << m_pTreeWidget->GetRootNode();
    for (CProcessorTreeWidgetItem* item : chosen) item->setSelected(true);
    // NoUpdate moves the current item without touching the selection made just before.
    m_pTreeWidget->setCurrentItem(chosen.first(), 0, QItemSelectionModel::NoUpdate);
    m_pTreeWidget->scrollToItem(chosen.first());

    m_pTreeWidget->SetNodeCount(count, g_pProjectData->GetSenderGroupCount());
    m_pTreeWidget->SetShowIP(g_pSenderLogic && g_pSenderLogic->CurDeviceSetIsStarNetLnk());
    // A locked page blocks adding, renaming and deleting alike. Demo mode blocks only adding, and
    // renaming also depends on the device.
    m_pTreeWidget->SetDisableAdd(locked || DemoMode(), false, enInterfaceCount);
    m_pTreeWidget->SetRenameDisable(locked || !RenameSupported(), false, enInterfaceCount);
    m_pTreeWidget->SetDeleteDisable(locked, false, enInterfaceCount);
    m_bRefreshing = false;
    m_pTreeWidget->setUpdatesEnabled(true);
}

// Stores the user's choice so that the next rebuild and the other panes can follow it. With one
// node the stored selection is updated; with several it stays as it was and only the host refresh
// runs, so a rebuild brings back just the stored node.
void CHuecraftTreeDlg::ItemChange() {
    if (m_bRefreshing || !g_pProjectData || !g_pRuntimeData) return;
    const QList<CProcessorTreeWidgetItem*> items = Selected();
    if (items.isEmpty()) {
        // An empty selection falls back to the first sender and its first port, without a host
        // refresh.
        g_pProjectData->SetCurrentSender(0);
        if (CSender* s = g_pProjectData->GetCurrentSender()) s->SetRecentPortIndex(0);
        return;
    }
    CProcessorTreeWidgetItem* first = items.first();
    if (!first) return;
    if (items.size() == 1) {
        SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
        node.nodeType = static_cast<PrcTreeNodeType>(first->GetNodeType());
        if (first->GetNodeType() == EnProcessorNode) {
            node.nodeSenderIndex = first->GetNodeIndex();
            node.nodeSignalIndex = -1;
            g_pRuntimeData->SetCurSelectNode(node);
            // Only a sender node moves the current sender; choosing a group or the root leaves it
            // alone.
            g_pProjectData->SetCurrentSender(first->GetNodeIndex());
            g_pRuntimeData->SetSenderSelected(enColorBrightDlg, first->GetNodeIndex());
        } else {
            // The root takes this branch too, so the node type has to be read before the group
            // index is used.
            node.nodeGroupIndex = first->GetNodeIndex();
            node.nodeSignalIndex = -1;
            g_pRuntimeData->SetCurSelectNode(node);
        }
    }
    HostRefresh(0x5801);
}

// Group expansion is kept in the project under the group's id and read back at the next rebuild; a
// sender's goes to the runtime data under its index.
void CHuecraftTreeDlg::UpdateExpandState(QTreeWidgetItem* pItem) {
    if (m_bRefreshing || !pItem || !g_pProjectData || !g_pRuntimeData) return;
    auto* item = static_cast<CProcessorTreeWidgetItem*>(pItem);
    if (item->GetNodeType() == EnProcessorNode) {
        g_pRuntimeData->SetProcessorExpand(item->GetNodeIndex(), item->isExpanded());
    } else if (item->GetNodeType() == EnProcessorGroupNode) {
        g_pProjectData->SetGroupExpand(g_pProjectData->GetSenderGroupID(item->GetNodeIndex()),
                                       item->isExpanded());
    }
}

void CHuecraftTreeDlg::DetectProcessor() {
    // A request that arrives while a detection is running is dropped, not queued.
    if (s_bDetecting) return;
    s_bDetecting = true;
    if (g_pMonitorLogic && g_pMonitorLogic->IsMonitoring()) {
        // While monitoring is active the monitor refreshes itself and no detection is started from
        // here.
        g_pMonitorLogic->MonitorRefresh();
    } else {
        if (g_pSenderLogic) DetectAllBesideBar(g_pSenderLogic, false, this);
        HostRefresh(0xFFFFFFFF);
    }
    s_bDetecting = false;
    m_pToolBar->SetDetecting(false);
}

// Moves the dragged senders by writing their group id. Dropping on the root gives the null id,
// which takes them out of their group; other destinations are ignored, and so are indexes without
// a sender.
void CHuecraftTreeDlg::DragDropSlots(QVariant data) {
    if (!g_pProjectData || !data.canConvert<SDragData>()) return;
    const SDragData drag = data.value<SDragData>();
    if (drag.dragIndex.isEmpty() ||
        (drag.destType != EnAllProcessorNode && drag.destType != EnProcessorGroupNode))
        return;
    const QUuid group = drag.destType == EnAllProcessorNode
                            ? QUuid()
                            : g_pProjectData->GetSenderGroupID(drag.destIndex);
    for (int i : drag.dragIndex) {
        if (CSender* s = g_pProjectData->GetSender(i)) s->m_groupId = group;
    }
}

// Resolves the selection to sender indexes. The first selected node's type decides how: the root
// gives every sender, a group its members, a sender node all selected senders. True means that a
// selection was there, not that the list has entries: an empty group answers true with an empty
// list.
bool CHuecraftTreeDlg::GetSelSenderArray(QList<int>& list) {
    list.clear();
    if (!m_pTreeWidget || !g_pProjectData) return false;
    const QList<CProcessorTreeWidgetItem*> items = Selected();
    if (items.isEmpty() || !items.first()) return false;
    const int count = g_pProjectData->GetSenderCount();
    switch (items.first()->GetNodeType()) {
        case EnAllProcessorNode:
            for (int i = 0; i < count; ++i) list << i;
            break;
        case EnProcessorGroupNode: {
            const QUuid group = g_pProjectData->GetSenderGroupID(items.first()->GetNodeIndex());
            // A null id is what ungrouped senders carry, so without this test a group index that
            // yields no id would collect all of them.
            for (int i = 0; i < count && !group.isNull(); ++i) {
                if (g_pProjectData->GetGroupIDBySenderIndex(i) == group) list << i;
            }
            break;
        }
        case EnProcessorNode:
            for (CProcessorTreeWidgetItem* item : items) {
                // A selection that starts with a sender may hold group nodes as well; their
                // indexes count groups and must not get into the list.
                if (item->GetNodeType() == EnProcessorNode) list << item->GetNodeIndex();
            }
            break;
        default:
            break;
    }
    return true;
}

// Builds the menu for the selected nodes without showing it. Null means that no menu is due: the
// page is locked, nothing is selected, or several nodes start with the root or a group outside
// demo mode. Each entry carries the id and sub type that RightMenuSlots understands.
QMenu* CHuecraftTreeDlg::BuildContextMenu() {
    if (PageLocked() || !g_pProjectData || !g_pRuntimeData) return nullptr;
    const QList<CProcessorTreeWidgetItem*> items = Selected();
    if (items.isEmpty() || !items.first()) return nullptr;
    const int limit = g_pRuntimeData->GetSenderCountLimit(
        g_pSenderLogic && g_pSenderLogic->CurDeviceSetIsStarNetLnk());
    const bool several = items.size() > 1;
    const bool demo = DemoMode();
    const int senders = g_pProjectData->GetSenderCount();
    const int kind = items.first()->GetNodeType();
    // A demo project offers the read-back on the root or a group whatever else is selected.
    if (several && !demo && (kind == EnAllProcessorNode || kind == EnProcessorGroupNode))
        return nullptr;

    auto* menu = new QMenu(m_pTreeWidget);
    menu->setMouseTracking(true);
    menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint);
    menu->setAttribute(Qt::WA_TranslucentBackground);
    menu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    menu->setMinimumWidth(200);
    // Id and sub type are captured by value, since the entry is triggered after this function has
    // returned.
    auto entry = [&](const QString& text, int id, int sub) {
        QAction* a = menu->addAction(text);
        connect(a, &QAction::triggered, this, [this, id, sub] { RightMenuSlots(id, sub); });
    };
    // The limit decides what is offered: at 0 nothing, not even the separators; at 1 the single
    // and the custom entry; from 2 on also the entry for two.
    auto addEntries = [&](bool trailingSeparator) {
        if (limit < 1) return;
        menu->addSeparator();
        entry(tr("添加1台主控"), 1, 1);
        if (limit >= 2) entry(tr("添加2台主控"), 1, 2);
        entry(tr("自定义添加..."), 1, -1);
        if (trailingSeparator) menu->addSeparator();
    };
    auto screenInfo = [&](bool noFibre) {
        if (!noFibre) return;
        menu->addSeparator();
        entry(tr("获取屏幕信息"), 4, -1);
    };
    switch (kind) {
        case EnAllProcessorNode: {
            if (demo) {
                entry(tr("获取屏幕信息"), 4, -1);
                break;
            }
            entry(tr("添加主控组"), 0, -1);
            addEntries(false);
            // One fibre sender anywhere in the project hides the screen information entry; a
            // project without senders still shows it.
            bool anyFibre = false;
            for (int i = 0; i < senders; ++i) anyFibre = anyFibre || Fibre(i);
            screenInfo(!anyFibre);
            break;
        }
        case EnProcessorGroupNode: {
            if (demo) {
                entry(tr("获取屏幕信息"), 4, -1);
                break;
            }
            entry(tr("添加主控组"), 0, -1);
            addEntries(true);
            entry(tr("重命名"), 2, -1);
            menu->addSeparator();
            entry(tr("删除"), 3, -1);
            // Taken from the stored selection, not from the clicked item, so it relies on
            // ItemChange having run for this group. Only the group's own senders are then tested
            // for fibre.
            const QUuid group =
                g_pProjectData->GetSenderGroupID(g_pRuntimeData->GetCurSelectNode().nodeGroupIndex);
            bool anyFibre = false;
            for (int i = 0; i < senders; ++i) {
                if (!group.isNull() && g_pProjectData->GetGroupIDBySenderIndex(i) == group)
                    anyFibre = anyFibre || Fibre(i);
            }
            screenInfo(!anyFibre);
            break;
        }
        case EnProcessorNode: {
            // For sender nodes the current sender alone decides on the screen information, even
            // when several are selected.
            const bool currentNotFibre = !Fibre(g_pProjectData->GetCurSenderIndex());
            if (demo) {
                if (!several && RenameSupported()) entry(tr("重命名"), 2, -1);
            } else if (!several) {
                entry(tr("添加主控组"), 0, -1);
                addEntries(true);
                if (RenameSupported()) entry(tr("重命名"), 2, -1);
            } else {
                // With several senders selected the add entries give way to the group entry,
                // because AddGroup moves the selected senders into the new group.
                entry(tr("添加主控组"), 0, -1);
                if (limit >= 1) menu->addSeparator();
            }
            // From two senders on, so the menu never offers to delete the only one.
            if (senders >= 2) {
                menu->addSeparator();
                entry(tr("删除"), 3, -1);
            }
            screenInfo(currentNotFibre);
            break;
        }
        default:
            break;
    }
    return menu;
}

void CHuecraftTreeDlg::ContextMenuEvent() {
    QMenu* menu = BuildContextMenu();
    if (menu) RunMenu(menu, QCursor::pos());
}

// The common entry of toolbar and menu: 0 adds a group, 1 adds senders, 2 renames, 3 deletes and 4
// asks for the screen information. The project, the runtime data and a selected node are checked
// here, and the add and delete methods use them without testing again.
void CHuecraftTreeDlg::RightMenuSlots(int nID, int subType) {
    CProcessorTreeWidgetItem* first = FirstSelected();
    if (!first || nID > 4 || !g_pProjectData || !g_pRuntimeData) return;
    switch (nID) {
        case 0:
            AddGroup();
            break;
        case 1:
            AddSenders(subType);
            break;
        case 2:
            Rename();
            break;
        case 3:
            // Deletion follows the first selected node: senders may be deleted together, a group
            // only when it is the sole selection. On the root it does nothing.
            if (first->GetNodeType() == EnProcessorNode) {
                DeleteSenders();
            } else if (first->GetNodeType() == EnProcessorGroupNode && Selected().size() == 1) {
                DeleteGroup(first);
            }
            break;
        case 4:
            // The tree only reports the wish; whoever is connected to the signal fetches the
            // information.
            emit GotInfoSignal();
            break;
        default:
            break;
    }
}

// Adds a group named after the new total, so with two groups present the next gets number 3, and
// opens its name for editing. Two or more selected nodes mean that the senders among them move
// into it; a single selected sender stays where it is.
void CHuecraftTreeDlg::AddGroup() {
    const QList<CProcessorTreeWidgetItem*> items = Selected();
    g_pProjectData->AddGroupInfo(tr("主控组%1").arg(g_pProjectData->GetSenderGroupCount() + 1));
    // The new group is taken to be the last one in the project.
    const int last = g_pProjectData->GetSenderGroupCount() - 1;
    if (items.size() >= 2) {
        const QUuid group = g_pProjectData->GetSenderGroupID(last);
        for (CProcessorTreeWidgetItem* item : items) {
            if (item->GetNodeType() != EnProcessorNode) continue;
            if (CSender* s = g_pProjectData->GetSender(item->GetNodeIndex())) s->m_groupId = group;
        }
    }
    // The order matters: the stored node makes RefreshWindow select the new group, and Rename
    // works only on a single selected node.
    SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
    node.nodeType = EnProcessorGroupNode;
    node.nodeGroupIndex = last;
    g_pRuntimeData->SetCurSelectNode(node);
    RefreshWindow();
    Rename();
}

// Adds senders to the group that the selection points to: the selected group itself or the parent
// group of a selected sender. From anywhere else the id stays null and the new senders are
// ungrouped. A sub type of 1 or more is the number to add; anything lower opens the custom dialog.
void CHuecraftTreeDlg::AddSenders(int subType) {
    if (g_pProjectData->GetSenderCount() > kMaxSenders) return;
    CProcessorTreeWidgetItem* first = FirstSelected();
    QUuid group;
    if (first->GetNodeType() == EnProcessorNode) {
        auto* parent = static_cast<CProcessorTreeWidgetItem*>(first->parent());
        if (parent && parent->GetNodeType() == EnProcessorGroupNode)
            group = g_pProjectData->GetSenderGroupID(parent->GetNodeIndex());
    } else if (first->GetNodeType() == EnProcessorGroupNode) {
        group = g_pProjectData->GetSenderGroupID(first->GetNodeIndex());
    }
    const bool star = SpecifiedStar();
    // A sender the project refuses is skipped and the loop goes on. The group id goes to the last
    // sender, where a new one is expected.
    auto add = [&](int n) {
        for (int k = 0; k < n; ++k) {
            if (!g_pProjectData->NewSender()) continue;
            g_pProjectData->GetSender(g_pProjectData->GetSenderCount() - 1)->m_groupId = group;
        }
    };
    if (subType >= 1) {
        if (subType > kMaxSenders) return;
        // The addresses are asked for before anything is added, so a cancel leaves the project
        // unchanged. With 3 senders and 2 to add the dialog gets 4 and 2.
        if (star && !RunIPOffline(g_pProjectData->GetSenderCount() + 1, subType, this)) return;
        add(subType);
    } else {
        int n = 0, ports = 0;
        if (!RunCustomAdd(this, n, ports)) return;
        // Read before the senders are added, so that it is the port the user had chosen.
        const int notedPort = g_pProjectData->GetCurPortIndex();
        add(n);
        CSender* s0 = g_pProjectData->GetSender(0);
        // The first sender stands for all: if its port count differs from the chosen one, every
        // sender gets the new count, the old ones included.
        if (s0 && ports > 0 && s0->GetPortCount() != ports) {
            for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i)
                g_pProjectData->GetSender(i)->SetPortCount(ports);
        }
        // A chosen port the new count no longer covers falls back to the first: index 5 with 4
        // ports becomes 0, index 3 stays.
        if (notedPort < 0 || notedPort >= ports) {
            if (CSender* cur = g_pProjectData->GetCurrentSender()) cur->SetRecentPortIndex(0);
        }
    }
    // On the star path the group id remains set while the detection below runs; otherwise it is
    // withdrawn at once.
    g_pRuntimeData->SetAddGroupId(true, group);
    SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
    node.nodeType = EnProcessorNode;
    g_pRuntimeData->SetCurSelectNode(node);
    if (star) {
        if (g_pSenderLogic) DetectAllBesideBar(g_pSenderLogic, true, this);
    } else {
        g_pRuntimeData->SetAddGroupId(false, QUuid());
    }
    RefreshWindow();
    HostRefresh(0x5801);
}

// Opens the in-place editor on a single group or sender and stores the name when the editor
// closes. The result arrives later through closeEditSignal, so nothing has been renamed yet when
// this returns.
void CHuecraftTreeDlg::Rename() {
    const QList<CProcessorTreeWidgetItem*> items = Selected();
    if (items.size() != 1) return;
    CProcessorTreeWidgetItem* item = items.first();
    const int kind = item->GetNodeType();
    if (kind != EnProcessorGroupNode && kind != EnProcessorNode) return;
    m_pTreeWidget->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    // Drops a handler left from an earlier rename; otherwise one closing editor would store its
    // text through both.
    disconnect(m_pTreeWidget, &CProcessorTreeWidget::closeEditSignal, this, nullptr);
    connect(m_pTreeWidget, &CProcessorTreeWidget::closeEditSignal, this, [this, item, kind] {
        // The handler serves a single edit and removes itself before doing anything else.
        disconnect(m_pTreeWidget, &CProcessorTreeWidget::closeEditSignal, this, nullptr);
        // If another node has become current, the captured item is no longer the one being edited
        // and the name is dropped.
        if (m_pTreeWidget->currentItem() != item || !g_pProjectData) return;
        // What the project file cannot hold never reaches the device either.
        const QString name = CXmlDocumentWriter::CleanName(item->GetNodeName());
        const int index = item->GetNodeIndex();
        if (kind == EnProcessorNode) {
            // The name goes to the device as well as to the project's own sender.
            if (g_pSenderLogic) g_pSenderLogic->SetSenderName(index, name);
            CSender* s = g_pProjectData->GetSender(index);
            if (!s) return;
            s->SetSenderName(name);
            s->ResetMonitorRenderParam(false);
        } else {
            g_pProjectData->SetGroupName(g_pProjectData->GetSenderGroupID(index), name);
        }
        HostRefresh(0x10000);
    });
    // Started last, so that the handler is in place before the editor can close.
    m_pTreeWidget->slotRename();
}

// Deletes the selected senders in stages: it refuses what must stay, removes the rest from the
// highest index down, renames the background pictures to the new indexes and then updates the
// device side. All index lists hold the numbering from before the deletion.
void CHuecraftTreeDlg::DeleteSenders() {
    const QList<CProcessorTreeWidgetItem*> items = Selected();
    const int count = g_pProjectData->GetSenderCount();
    if (items.size() >= 2 && items.size() >= count) {
        Inform(this, tr("不能将主控全部删除。"));
        return;
    }
    const bool star = g_pConfigData && g_pConfigData->GetDetectStrategy() == 2 && g_pSenderLogic &&
                      g_pSenderLogic->CurDeviceSetIsStarNetLnk();
    QList<int> blocked, deletable;
    for (CProcessorTreeWidgetItem* item : items) {
        if (item->GetNodeType() != EnProcessorNode) continue;
        const int i = item->GetNodeIndex();
        CSender* s = g_pProjectData->GetSender(i);
        if (!s) continue;
        const CPort* port = s->GetPort(0);
        // Blocked is a sender whose first port is the backup of another sender; a backup within
        // the same sender does not count.
        if (port && port->m_bBackupDest && port->m_backupSrcSenderId != s->GetId()) {
            blocked << i;
        } else {
            deletable << i;
        }
    }
    std::sort(blocked.begin(), blocked.end());
    std::sort(deletable.begin(), deletable.end());
    // One blocked sender stops the whole deletion. The message counts from 1, so indexes 0 and 2
    // are shown as 1 and 3.
    if (!blocked.isEmpty()) {
        QStringList numbers;
        for (int i : blocked) numbers << QString::number(i + 1);
        Inform(this, tr("主控%1存在备份关系，请取消备份后再删除。").arg(numbers.join(",")));
        return;
    }
    if (deletable.isEmpty()) return;
    // The set's addresses by the indexes before the deletion.
    QList<DWORD> setIPs;
    if (star) g_pRuntimeData->GetSetIPArray(g_pSenderLogic->GetCurDeviceSetID(), setIPs);
    // A later sender the data library still refuses (a locked port declined,
    // a sender another backs up) stays, and so do its picture and address.
    bool firstCall = true;
    QList<int> gone;
    // Going down keeps the remaining indexes valid: of 1 and 3, deleting 3 first leaves 1 in
    // place, while the other order would shift 3 to 2.
    for (int k = deletable.size() - 1; k >= 0; --k) {
        const bool done = g_pProjectData->DeleteSender(deletable[k], firstCall, true, star, this);
        // A refusal at the first call ends everything before pictures or addresses have been
        // touched.
        if (firstCall && !done) return;
        firstCall = false;
        // Prepending restores ascending order in the list of senders really deleted.
        if (done) gone.prepend(deletable[k]);
    }
    deletable = gone;
    // The remaining senders' pictures follow their new indexes.
    const QString folder = CConstantData::GetBKImagePath();
    for (int old = 0; old < count; ++old) {
        if (deletable.contains(old)) continue;
        int lower = 0;
        // Each sender moves down by the number deleted below it. With 1 and 3 gone out of five, 2
        // becomes 1 and 4 becomes 2. Working upwards moves picture 2 away before picture 4 takes
        // its name, which matters because QFile::rename does not overwrite.
        for (int d : deletable) lower += d < old ? 1 : 0;
        if (lower == 0) continue;
        const QString from = folder + CConstantData::GetSenderBKImgName(old, false);
        if (QFile::exists(from))
            QFile::rename(from, folder + CConstantData::GetSenderBKImgName(old - lower, false));
    }
    if (star) {
        for (int i : deletable) {
            // The addresses were read under the old indexes, which the deletable list still uses;
            // a sender beyond the end of that list has no address to remove.
            if (i < setIPs.size()) g_pConfigData->DeleteSpecifiedIPByIP(setIPs[i]);
        }
        // Saved before the discovery and detection that follow.
        g_pConfigData->SpecifiedIPsSave();
        unsigned int addresses[256] = {};
        int n = 0;
        DiscoverBesideBar(g_pSenderLogic, addresses, n, this);
        DetectAllBesideBar(g_pSenderLogic, true, this);
    } else if (g_pSenderLogic) {
        g_pSenderLogic->UpDateDataSenderToProject();
    }
    RefreshWindow();
    HostRefresh(0x5800);
}

// Deletes a group but keeps its senders. Only a group with senders asks for confirmation; an empty
// one goes at once.
void CHuecraftTreeDlg::DeleteGroup(CProcessorTreeWidgetItem* item) {
    const int index = item->GetNodeIndex();
    if (item->childCount() > 0) {
        if (CCustomMessageBox::question(this,
                                        tr("确定要删除选择的主控组吗（不会删除该组下的主控）？"),
                                        CMB_YesNo, CMB_Cancel) != CMB_Yes)
            return;
        for (int c = 0; c < item->childCount(); ++c) {
            auto* child = static_cast<CProcessorTreeWidgetItem*>(item->child(c));
            if (child->GetNodeType() != EnProcessorNode) continue;
            // The senders are released before the group disappears. RefreshWindow lists a sender
            // under a known group or with a null id, so one that kept the deleted id would vanish
            // from the tree.
            if (CSender* s = g_pProjectData->GetSender(child->GetNodeIndex()))
                s->m_groupId = QUuid();
        }
    }
    g_pProjectData->DeleteSenderGroup(g_pProjectData->GetSenderGroupID(index));
    RefreshWindow();
    HostRefresh(0x5800);
}
