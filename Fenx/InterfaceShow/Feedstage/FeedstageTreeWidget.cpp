/*
 * Fills the processor tree from the project, its senders and their inputs, and turns presses and
 * drags on the nodes into the page's selection and into new layers. UpdateTree builds the nodes
 * anew and restores the selection from the node kept in the runtime data, so code that moves the
 * selection stores it there first and refreshes afterwards. OnItemPressed works the other way: it
 * stores the pressed node and the sub page, then asks the host to refresh. Pressing an input also
 * prepares a drag, which mouseMoveEvent starts, mouseReleaseEvent ends and DropLayer turns into a
 * layer. Item pointers must not be kept across a rebuild.
 */
#include "FeedstageTreeWidget.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QtMath>
#include <atomic>

#include "ConfigData.h"
#include "CustomMessageBox.h"
#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "IMonitorLogic.h"
#include "IQuarvelindLabel.h"
#include "ISenderLogic.h"
#include "ModuleDataFeedstage.h"
#include "PageDetect.h"
#include "ProcessorTreeWidgetItem.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderLogicDefine.h"
#include "SendCardTypeDefine.h"

using namespace feedstage;

namespace {
constexpr int kDviGroupCode = 80;
constexpr int kSdiGroupCode = 96;
constexpr int kDragStartDistance = 10;
constexpr int kMinLayerSide = 64;
constexpr int64_t kBypassMaxPixels = 6553600;

bool InRangeReadingSet(uint32_t model) {
    static const uint32_t kSet[] = {0x20002, 0x20005, 0x20009, 0x2000A, 0x2000B, 0x20013,
                                    0x20017, 0x2001C, 0x2001D, 0x2001E, 0x2001F};
    return std::find(std::begin(kSet), std::end(kSet), model) != std::end(kSet);
}

bool InLowDelaySet(uint32_t model) {
    return model == 0x20009 || model == 0x2000A || model == 0x20013 || model == 0x20017 ||
           model == 0x2001C;
}

// For file "SDI", online and not draggable, this gives ":/Signals/online_disdrag/SDI.svg". The
// three texts go through one arg call, so a percent sign inside a file name is not taken for
// another placeholder.
QString IconPath(const QString& file, bool online, bool drag) {
    return QString(":/Signals/%1_%2/%3.svg")
        .arg(online ? "online" : "offline", drag ? "drag" : "disdrag", file);
}

void SetInputIcon(CProcessorTreeWidgetItem* item, const QString& file, bool online, bool drag) {
    const QString path = IconPath(file, online, drag);
    // A type text without a picture (no signal, say) leaves the input bare.
    item->setIcon(0, QFile::exists(path) ? QIcon(path) : QIcon());
    // The path is stored even when no picture exists under it, so the role tells which picture was
    // looked for.
    item->setData(0, CFeedstageTreeWidget::kIconPathRole, path);
}

// Slot, board and source index stay zero, so the type code alone names the input. This serves the
// group codes 80 and 96 and the single links of a quad-link input.
SSignalPosInfo OnlyType(int code) {
    SSignalPosInfo p{};
    p.sourceType = code;
    return p;
}

// Name of an input, with its format when a signal is present.
QString InputName(int sender, const SSignalPosInfo& pos, bool full, bool connected) {
    QString name = g_pFeedstageLogic->GetInputSignalTypeString(sender, pos, full);
    // InsertInputs looks for the same " (" to see whether a node name already carries a format, so
    // the two have to change together.
    if (connected)
        name += " (" + g_pFeedstageLogic->GetInputSignalFormatString(sender, pos, false) + ")";
    return name;
}

QPoint Rounded(const QPointF& p) {
    return QPoint(qRound(p.x()), qRound(p.y()));
}

QString CursorPicture(const QString& type) {
    static const QMap<QString, QString> kCursor = {
        {"HDMI", ":/TreeCtr/HDMI/Normal.svg"}, {"DP", ":/TreeCtr/DP/Normal.svg"},
        {"DVI", ":/TreeCtr/DVI/Normal.svg"},   {"SDI", ":/TreeCtr/SDI/Normal.svg"},
        {"VGA", ":/TreeCtr/VGA/Normal.svg"},   {"CVBS", ":/TreeCtr/SDI/Normal.svg"},
        {"VBO", ":/TreeCtr/VBO/Normal.svg"},   {"ST2110", ":/TreeCtr/ST2110/Normal.svg"},
    };
    // A type missing from the map, the empty one included, gives an empty path.
    return kCursor.value(type);
}

// Calls that arrive within 50 ms of an accepted one are dropped. A time stamp
// read from the page clock does what a flag cleared by a sleeping thread
// would, without the thread.
std::atomic<int64_t> g_lastDetectAccept{-1};
// With a call accepted at 1000, one at 1030 is dropped and one at 1050 passes. The test now >=
// last keeps a clock that has jumped back from blocking calls until it catches up. The stamp is
// shared by all trees in the process.
bool DetectDebounced() {
    const int64_t now = MsecsOfDay();
    const int64_t last = g_lastDetectAccept.load();
    // Without a valid time nothing is dropped.
    return last > 0 && now > 0 && now >= last && now - last < 50;
}
}  // namespace

// The cast is unchecked, so an item of any other class must not be put into this tree.
CProcessorTreeWidgetItem* CFeedstageTreeWidget::TreeItem(QTreeWidgetItem* item) {
    return static_cast<CProcessorTreeWidgetItem*>(item);
}

// Null gives -1, which lets callers test the kind of a parent that may not exist without a
// separate null check.
int CFeedstageTreeWidget::NodeKind(const QTreeWidgetItem* item) {
    return item ? static_cast<const CProcessorTreeWidgetItem*>(item)->GetNodeType() : -1;
}

CFeedstageTreeWidget::CFeedstageTreeWidget(QWidget* parent) : CProcessorTreeWidget(parent) {
    setIconSize(QSize(32, 26));
    // Built before the connections below, so the expanding done while building does not reach
    // UpdateExpandState and overwrite the stored states.
    UpdateTree();
    connect(this, &QTreeWidget::itemPressed, this, &CFeedstageTreeWidget::OnItemPressed);
    connect(this, &QTreeWidget::itemExpanded, this, &CFeedstageTreeWidget::UpdateExpandState);
    connect(this, &QTreeWidget::itemCollapsed, this, &CFeedstageTreeWidget::UpdateExpandState);
    connect(this, &CProcessorTreeWidget::closeEditSignal, this,
            &CFeedstageTreeWidget::OnRenameFinished);
}

// An editor still open closes while the widget goes; its close must no
// longer reach this tree's handlers then.
CFeedstageTreeWidget::~CFeedstageTreeWidget() {
    disconnect(itemDelegate(), nullptr, this, nullptr);
    m_pRenameItem = nullptr;
}

bool CFeedstageTreeWidget::PageLocked() const {
    return g_pConfigData && g_pRuntimeData &&
           g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg());
}

bool CFeedstageTreeWidget::SenderOnline(int sender) const {
    return g_pSenderLogic && g_pSenderLogic->IsSenderOnline(sender);
}

int CFeedstageTreeWidget::CurSender() const {
    return g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
}

bool CFeedstageTreeWidget::IsReduceToFullEnable(int sender, const SSignalPosInfo& pos) {
    if (!g_pSenderLogic || !g_pFeedstageLogic) return false;
    // The model list is asked first, so a listed model has its range read by slot, source index
    // and type even if it also counts as a Z sender. Models that fit neither case report false.
    if (InRangeReadingSet(g_pSenderLogic->GetSenderTypeValue(sender)))
        return g_pFeedstageLogic->GetInputRange(sender, pos.slotNum, pos.sourceIndex,
                                                pos.sourceType);
    if (g_pSenderLogic->IsSenderZ())
        return g_pFeedstageLogic->IsInputSignalReduceToFull(sender, pos);
    return false;
}

bool CFeedstageTreeWidget::IsSupportReduceToFull(int sender, int sourceType) {
    switch (sourceType) {
        case 16:
        case 18:
        case 34:
        case 37:
        case 38:
        case 132:
            // These types are refused whatever the sender can do. Type 34 is always false, for
            // example, while 35 depends on the sender, and without sender logic the answer is
            // false for every type.
            return false;
        default:
            return g_pSenderLogic && g_pSenderLogic->IsSupportReduceToFull(sender);
    }
}

void CFeedstageTreeWidget::UpdateTree() {
    // Leaves the old nodes in place when there is no project or runtime data to build from.
    if (!g_pProjectData || !g_pRuntimeData) return;
    const int n = g_pProjectData->GetSenderCount();
    const SNodeSelect sel = g_pRuntimeData->GetCurSelectNode();
    SenderGroupArray groups;
    g_pProjectData->GetAllSenderGroup(groups);
    setUpdatesEnabled(false);
    // An open name editor goes with its item.
    if (m_pRenameItem) closePersistentEditor(m_pRenameItem, 0);
    m_pRenameItem = nullptr;
    RemoveAllNode();
    clearSelection();
    // From here on null means that no node has been restored yet. Restore sets the pointer while
    // nodes are inserted, and the two fallbacks after the loops test it.
    m_pCurItem = nullptr;

    int shownGroups = 0;
    for (int g = 0; g < groups.size(); ++g) {
        const SSenderGroupInfo& group = groups[g];
        // A null ID marks a sender without a group, so a group entry with such an ID gets no node.
        if (group.groupID.isNull()) continue;
        SNodeInfo info;
        info.nodeName = group.groupName;
        info.nodeType = EnProcessorGroupNode;
        // This is the position in the project's group list, not among the shown groups. If entry 1
        // of three is skipped, the nodes carry 0 and 2, and GetSenderGroupID is later asked with
        // these numbers.
        info.nodeIndex = g;
        info.bOnline = true;
        CProcessorTreeWidgetItem* item = InsertNode(info, nullptr);
        if (!item) continue;
        ++shownGroups;
        if (sel.nodeType == EnProcessorGroupNode && sel.nodeGroupIndex == g) Restore(item);
        item->setExpanded(group.bExpand);
        for (int i = 0; i < n; ++i) {
            const QUuid id = g_pProjectData->GetGroupIDBySenderIndex(i);
            if (!id.isNull() && id == group.groupID) InsertSender(i, item, true);
        }
        item->UpdateDisplayText();
    }
    // Senders without a group follow after the groups and are inserted with no parent given.
    for (int i = 0; i < n; ++i) {
        if (g_pProjectData->GetGroupIDBySenderIndex(i).isNull()) InsertSender(i, nullptr, false);
    }
    SetNodeCount(n, shownGroups);
    SetShowIP(g_pSenderLogic && g_pSenderLogic->CurDeviceSetIsStarNetLnk());
    // An input no node shows (a layer of an input the model does not list,
    // as on the demo sender) keeps its sender selected, and the canvas with
    // it, rather than sending the page to the presets of all senders.
    if (!m_pCurItem && (sel.nodeType == EnSignalNode || sel.nodeType == EnSignalSubNode)) {
        for (CProcessorTreeWidgetItem* item : AllNodes())
            if (item->GetNodeType() == EnProcessorNode &&
                item->GetNodeIndex() == sel.nodeSenderIndex) {
                Restore(item);
                break;
            }
    }
    // Restore does not check its argument, so the root node has to exist after RemoveAllNode.
    if (!m_pCurItem) Restore(GetRootNode());
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (!selected.isEmpty()) scrollToItem(selected.first());
    // NoUpdate moves only the current item. The default flags would also change the selection that
    // Restore has just set up.
    setCurrentItem(m_pCurItem, 0, QItemSelectionModel::NoUpdate);
    setUpdatesEnabled(true);
    UpdateView();
}

// Adds to the selection without clearing it, so the caller has to start from an empty one. The
// item restored last becomes the current one.
void CFeedstageTreeWidget::Restore(CProcessorTreeWidgetItem* item) {
    item->setSelected(true);
    m_pCurItem = item;
}

void CFeedstageTreeWidget::InsertSender(int i, CProcessorTreeWidgetItem* parent, bool grouped) {
    const SNodeSelect sel = g_pRuntimeData->GetCurSelectNode();
    SNodeInfo info;
    info.nodeName = g_pSenderLogic ? g_pSenderLogic->GetShowSenderName(i, false)
                                   : g_pProjectData->GetSender(i)->GetSenderName();
    info.nodeType = EnProcessorNode;
    info.nodeIndex = i;
    info.bOnline = SenderOnline(i);
    info.bBackup = g_pProjectData->IsSenderBackupDest(i, nullptr);
    CProcessorTreeWidgetItem* item = InsertNode(info, parent);
    if (!item) return;
    if (sel.nodeType == EnProcessorNode && sel.nodeSenderIndex == i) Restore(item);
    item->setExpanded(g_pRuntimeData->GetProcessorExpand(i));
    // An offline sender stays without input nodes. Passing this test also proves that
    // g_pSenderLogic is set, because SenderOnline returns false without it; the lines below and
    // InsertInputs use the pointer unchecked for that reason.
    if (!info.bOnline || !g_pFeedstageLogic) return;
    // On this model a sender switched to fiber shows no inputs when it stands alone, but still
    // shows them inside a group.
    if (!grouped && g_pSenderLogic->GetSenderTypeValue(i) == kModelYallorin &&
        g_pSenderLogic->IsSenderToFiber(i))
        return;
    InsertInputs(i, item, grouped);
}

// Each entry of the input list takes the first branch that fits: member of a four-input group,
// quad link, addition to the previous node's name, or plain node. The order matters, because a
// group member would otherwise also pass as a plain input. The group node in x4 lives across loop
// steps, so members find the group opened before them.
void CFeedstageTreeWidget::InsertInputs(int i, CProcessorTreeWidgetItem* senderItem, bool grouped) {
    IFeedstageLogic* fl = g_pFeedstageLogic;
    const SNodeSelect sel = g_pRuntimeData->GetCurSelectNode();
    const bool selHere = sel.nodeSenderIndex == i;
    const int count = fl->GetAccessibleInputSignalCount(i);
    SVSceneCycleInfo cycle{};
    fl->GetSceneCycleInfo(i, cycle);
    const bool cycling = cycle.bCycleOn;
    const uint32_t model = g_pSenderLogic->GetSenderTypeValue(i);
    const bool fourInputModel =
        model == SEND_CARD_TYPE_Verrandel || model == SEND_CARD_TYPE_ZaberdinPro;
    const bool v = g_pSenderLogic->IsProcessorV();
    const bool z = g_pSenderLogic->IsSenderZ();
    CProcessorTreeWidgetItem* x4 = nullptr;
    bool x4Drag = true;
    bool sdiGroup = false;
    bool anyConnected = false;
    // A restored sub node would be hidden inside a closed branch, so the sender and the group are
    // opened first.
    auto selectSub = [&](CProcessorTreeWidgetItem* node, CProcessorTreeWidgetItem* group) {
        senderItem->setExpanded(true);
        group->setExpanded(true);
        Restore(node);
    };

    for (int n = 0; n < count; ++n) {
        const SSignalPosInfo pos = fl->GetAccessibleInputSignalType(i, n);
        // Only the low byte decides the branch: 290 (0x122) becomes 34. The full value stays in
        // pos for the calls to the logic.
        const int t = pos.sourceType & 0xFF;
        const bool canAdd = fl->IsSupportInputSignalAddToNewLayer(i, pos, true);
        const bool dviRange = t >= 1 && t <= 4;
        const bool sdiRange = t >= 34 && t <= 37;

        // The first member, type 1 or 34, opens the group node and then falls through to the next
        // block, where it is also added as the group's first sub node. The group itself carries
        // code 80 or 96 as its type, which is how a stored selection tells it from its members.
        if (fourInputModel && (t == 1 || t == 34)) {
            const int code = t == 1 ? kDviGroupCode : kSdiGroupCode;
            const SSignalPosInfo p = OnlyType(code);
            SNodeInfo info;
            info.nodeName = t == 1 ? "DVIx4" : "SDIx4";
            info.nodeType = EnSignalNode;
            info.nodeIndex = n;
            info.signalType = code;
            info.bOnline = true;
            info.bCut = fl->IsInputSignalCutted(i, p);
            info.bSupportCut = true;
            info.bSupportEdid = true;
            info.tipText = info.nodeName;
            x4 = InsertNode(info, senderItem);
            x4Drag = fl->IsSupportInputSignalAddToNewLayer(i, p, true);
            sdiGroup = t == 34;
            if (x4) {
                x4->setExpanded(!grouped && g_pRuntimeData->GetProcessorSignalExpand(i, n));
                if (sel.nodeType == EnSignalNode && selHere &&
                    sel.nodeSignalInfo.sourceType == code) {
                    senderItem->setExpanded(true);
                    Restore(x4);
                }
            }
        }
        // Without an open group, a member type goes on to the branches below and can become a
        // plain node.
        if (fourInputModel && x4 && (dviRange || sdiRange)) {
            const bool connected = fl->IsInputSignalConnected(i, pos);
            anyConnected = anyConnected || connected;
            SNodeInfo info;
            info.nodeType = EnSignalSubNode;
            info.nodeIndex = n;
            info.signalType = t;
            info.bOnline = connected;
            info.nodeName = InputName(i, pos, false, connected);
            info.bCut = fl->IsInputSignalCutted(i, pos);
            info.tipText = info.nodeName;
            info.bSupportCut = fl->IsSupportInputSignalCut(i, pos);
            info.bSupportEdid = fl->IsSupportInputSignalSetEdid(i, pos);
            CProcessorTreeWidgetItem* sub = InsertNode(info, x4);
            if (!sub) continue;
            // Members take the drag look from the group's own answer, not from canAdd, and never
            // look draggable when the sender is in a group.
            SetInputIcon(sub, sdiRange ? "SDI" : "DVI", connected, !grouped && x4Drag);
            if (sel.nodeType == EnSignalSubNode && selHere && sel.nodeSignalIndex == n)
                selectSub(sub, x4);
            continue;
        }
        if (t >= 104 && t <= 107) {
            // Gives the type of the first of four links: 104 leads to 32, 105 to 36, 106 to 40 and
            // 107 to 44. Type 105 therefore covers the links 36 to 39.
            const int b = 4 * t - 384;
            bool has[4] = {};
            bool connected = false;
            for (int k = 0; k < 4; ++k) {
                has[k] = fl->IsInputSignalConnected(i, OnlyType(b + k));
                // One link with a signal is enough for the whole input to count as connected.
                connected = connected || has[k];
            }
            SNodeInfo info;
            info.nodeType = EnSignalNode;
            info.nodeIndex = n;
            info.signalType = t;
            info.bOnline = connected;
            info.nodeName = fl->GetInputSignalTypeString(i, pos, true);
            info.bCut = fl->IsInputSignalCutted(i, pos);
            info.bReduceToFull = IsReduceToFullEnable(i, pos);
            info.bSupportCut = fl->IsSupportInputSignalCut(i, pos);
            info.bSupportReduceToFull = IsSupportReduceToFull(i, t);
            info.bSupportEdid = fl->IsSupportInputSignalSetEdid(i, pos);
            info.tipText = grouped ? fl->GetInputSignalFormatString(i, pos, false) : info.nodeName;
            CProcessorTreeWidgetItem* quad = InsertNode(info, senderItem);
            if (!quad) continue;
            SetInputIcon(quad, "SDI", connected, canAdd);
            quad->setExpanded(!grouped && g_pRuntimeData->GetProcessorSignalExpand(i, n));
            if (sel.nodeType == EnSignalNode && selHere && sel.nodeSignalInfo.sourceType == t) {
                senderItem->setExpanded(true);
                Restore(quad);
            }
            for (int k = 0; k < 4; ++k) {
                const SSignalPosInfo pk = OnlyType(b + k);
                SNodeInfo s;
                s.nodeType = EnSignalSubNode;
                // The links are not entries of the input list, so they have no position of their
                // own. OnItemPressed takes -1 as the sign to use the parent's position and to
                // remember the link by its type.
                s.nodeIndex = -1;
                s.signalType = b + k;
                s.bOnline = has[k];
                s.nodeName = InputName(i, pk, true, has[k]);
                s.tipText = s.nodeName;
                CProcessorTreeWidgetItem* sub = InsertNode(s, quad);
                if (!sub) continue;
                SetInputIcon(sub, "SDI", has[k], false);
                // All four links share position n, so the remembered type has to match as well, or
                // each of them would be selected.
                if (sel.nodeType == EnSignalSubNode && selHere && sel.nodeSignalIndex == n &&
                    m_nSelSubSignalType == b + k)
                    selectSub(sub, quad);
            }
            continue;
        }
        // This entry gets no node of its own. When connected, its format is added to the node
        // inserted last under the sender, unless that name already has one in brackets, so the
        // list order decides which node receives it.
        if (pos.boardType == 45 && t == 32) {
            if (fl->IsInputSignalConnected(i, pos) && senderItem->childCount() > 0) {
                CProcessorTreeWidgetItem* last =
                    TreeItem(senderItem->child(senderItem->childCount() - 1));
                if (!last->GetNodeName().contains(" ("))
                    last->setNodeName(last->GetNodeName() + " (" +
                                      fl->GetInputSignalFormatString(i, pos, false) + ")");
            }
            continue;
        }
        if (pos.boardType == 45 && t == 36) {
            SBoardNetworkCommunicationInfo net{};
            g_pSenderLogic->GetBoardNetworkCommunicationInfo(i, pos.slotNum, net);
        }
        // While the sender cycles through scenes a plain input does not look draggable;
        // mouseMoveEvent refuses to start the drag for the same reason.
        const bool drag = canAdd && !cycling;
        const bool connected = fl->IsInputSignalConnected(i, pos);
        SNodeInfo info;
        info.nodeType = EnSignalNode;
        info.nodeIndex = n;
        info.slotNum = pos.slotNum;
        info.boardType = pos.boardType;
        info.boardIndex = pos.boardIndex;
        info.sourceIndex = pos.sourceIndex;
        info.signalType = t;
        info.bOnline = connected;
        info.nodeName = InputName(i, pos, true, connected);
        info.bCut = fl->IsInputSignalCutted(i, pos);
        info.bReduceToFull = IsReduceToFullEnable(i, pos);
        info.tipText = info.nodeName;
        info.bSupportCut = fl->IsSupportInputSignalCut(i, pos);
        info.bSupportReduceToFull = IsSupportReduceToFull(i, t);
        info.bSupportEdid = fl->IsSupportInputSignalSetEdid(i, pos);
        CProcessorTreeWidgetItem* item = InsertNode(info, senderItem);
        if (!item) continue;
        QString file = fl->GetPureInputSignalTypeString(i, pos);
        // On a V processor these two types take a fixed picture instead of the one named after the
        // type text.
        if (v && t == 18) file = "SDI";
        if (v && t == 38) file = "ST2110";
        SetInputIcon(item, file, connected, drag);
        if (sel.nodeType == EnSignalNode && selHere) {
            const SSelInputVideoInfo& s = sel.nodeSignalInfo;
            // A Z sender is matched by type alone. Elsewhere slot and source index must agree too,
            // since inputs in different slots can share a type.
            const bool match = z ? s.sourceType == t
                                 : s.slotNum == pos.slotNum && s.sourceIndex == pos.sourceIndex &&
                                       s.sourceType == pos.sourceType;
            if (match) {
                senderItem->setExpanded(true);
                Restore(item);
            }
        }
    }
    // Set only after the loop, because whether a member is connected is not known when the group
    // node is created.
    if (x4) SetInputIcon(x4, sdiGroup ? "SDI" : "DVI", anyConnected, x4Drag);
}

void CFeedstageTreeWidget::RefreshWindow() {
    // While set, UpdateExpandState ignores the expand signals caused by the rebuild, which would
    // otherwise be stored as if the user had clicked.
    m_bRefreshing = true;
    UpdateTree();
    SetDragEnabled(!(g_pMonitorLogic && g_pMonitorLogic->IsMonitoring()));
    // Runs after the rebuild because it reads m_pCurItem, which points to a new item by now.
    UpdateSelScIndexArray();
    if (g_pRuntimeData && g_pProjectData && g_pSenderLogic) {
        const EInterfaceDlg d = g_pRuntimeData->GetCurInterfaceDlg();
        const bool locked = PageLocked();
        const bool v = g_pSenderLogic->IsProcessorV();
        // Demo mode blocks adding only. Renaming needs an unlocked page and a sender that supports
        // it, while deleting, EDID and signal cut depend on the lock alone.
        SetDisableAdd(locked || g_pProjectData->GetDemoModeEnable(), v, d);
        SetRenameDisable(
            locked || !g_pSenderLogic->IsSupportSenderRename(g_pSenderLogic->GetFirstONScIndex()),
            v, d);
        SetDeleteDisable(locked, v, d);
        SetEDIDDisable(locked, v, d);
        SetSignalCutDisable(locked, v, d);
    }
    m_bRefreshing = false;
}

void CFeedstageTreeWidget::UpdateView() {
    if (!m_pCurItem || !g_pRuntimeData) return;
    const int kind = m_pCurItem->GetNodeType();
    // Relies on the order of the node types: up to the group node the preset page belongs to it,
    // from the processor node on it does not. Only a mismatch acts as a press, since OnItemPressed
    // drops the selected layers and asks for another refresh.
    const bool preset = g_pRuntimeData->GetFeedstageSubDlg() == enSenderPresetView;
    if ((kind <= EnProcessorGroupNode && !preset) || (kind >= EnProcessorNode && preset))
        OnItemPressed(m_pCurItem, 0);
}

// Keeps the list of senders that the selection stands for and hands it to the module data. The
// root gives all senders, a group its own, several selected processors just those, and an input or
// no node an empty list.
void CFeedstageTreeWidget::UpdateSelScIndexArray() {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    auto hand = [&] {
        if (md) md->SetSelSenderIndex(m_selScIndexArray);
    };
    if (!m_pCurItem) {
        m_selScIndexArray.clear();
        hand();
        return;
    }
    switch (m_pCurItem->GetNodeType()) {
        case EnAllProcessorNode:
            GetAllSenderArray(m_selScIndexArray);
            hand();
            break;
        case EnProcessorGroupNode:
            GetGroupSenderArray(m_selScIndexArray, m_pCurItem->GetNodeIndex());
            hand();
            break;
        case EnProcessorNode:
            // A single selected processor changes neither the list nor the module data; the
            // earlier list stays.
            if (selectedItems().size() > 1) {
                GetSelSenderArray(m_selScIndexArray);
                hand();
            }
            break;
        default:
            m_selScIndexArray.clear();
            hand();
            break;
    }
}

void CFeedstageTreeWidget::GetSelSenderArray(QList<int>& list) const {
    list.clear();
    for (QTreeWidgetItem* i : selectedItems())
        if (NodeKind(i) == EnProcessorNode) list << TreeItem(i)->GetNodeIndex();
    // selectedItems follows no fixed order, so sorting gives the receiver ascending indexes
    // whatever order the user clicked in.
    std::sort(list.begin(), list.end());
}

void CFeedstageTreeWidget::GetAllSenderArray(QList<int>& list) const {
    list.clear();
    for (CProcessorTreeWidgetItem* i : AllNodes())
        if (i->GetNodeType() == EnProcessorNode) list << i->GetNodeIndex();
}

void CFeedstageTreeWidget::GetGroupSenderArray(QList<int>& list, int groupIndex) const {
    list.clear();
    if (!g_pProjectData) return;
    const QUuid id = g_pProjectData->GetSenderGroupID(groupIndex);
    // A null ID would match the senders without a group, so groupIndex has to belong to a group
    // with a valid ID.
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i)
        if (g_pProjectData->GetGroupIDBySenderIndex(i) == id) list << i;
}

void CFeedstageTreeWidget::UpdateExpandState(QTreeWidgetItem* pItem) {
    if (m_bRefreshing || !pItem || !g_pRuntimeData || !g_pProjectData) return;
    const CProcessorTreeWidgetItem* item = TreeItem(pItem);
    const bool on = pItem->isExpanded();
    switch (item->GetNodeType()) {
        case EnProcessorNode:
            g_pRuntimeData->SetProcessorExpand(item->GetNodeIndex(), on);
            break;
        case EnProcessorGroupNode:
            g_pProjectData->SetGroupExpand(g_pProjectData->GetSenderGroupID(item->GetNodeIndex()),
                                           on);
            break;
        case EnSignalNode:
            // Only inputs with sub nodes directly under a processor are remembered, by sender and
            // list position. InsertInputs reads them back with the same pair, so the position must
            // mean the same in both places.
            if (pItem->childCount() > 0 && NodeKind(pItem->parent()) == EnProcessorNode)
                g_pRuntimeData->SetProcessorSignalExpand(TreeItem(pItem->parent())->GetNodeIndex(),
                                                         item->GetNodeIndex(), on);
            break;
        default:
            break;
    }
}

void CFeedstageTreeWidget::SelectLayerChanged() {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (!md || !g_pRuntimeData) return;
    const int s = CurSender();
    const int layer = md->GetCurSelectLayer(s);
    // With no layer selected the node selection stays as it is. OnItemPressed sets -1 for every
    // sender, so pressing a node does not lead back to a layer's input.
    if (layer == -1) return;
    const SLocalLayerInfo info = md->GetLocalLayerInfo(s, layer);
    SNodeSelect sel = g_pRuntimeData->GetCurSelectNode();
    SSelInputVideoInfo& in = sel.nodeSignalInfo;
    // Nothing to do when this input is already stored, which spares a rebuild of the whole tree.
    if (sel.nodeType == EnSignalNode && sel.nodeSignalIndex == info.layerIndex &&
        in.slotNum == info.slotNum && in.boardIndex == info.boardIndex &&
        in.sourceType == info.sourceType && in.sourceIndex == info.sourceIndex)
        return;
    sel.nodeType = EnSignalNode;
    sel.nodeSignalIndex = info.layerIndex;
    in.slotNum = info.slotNum;
    in.boardIndex = info.boardIndex;
    in.sourceType = info.sourceType;
    in.sourceIndex = info.sourceIndex;
    // Has to come before the refresh, because UpdateTree looks up the node to select in the
    // runtime data.
    g_pRuntimeData->SetCurSelectNode(sel);
    RefreshWindow();
}

void CFeedstageTreeWidget::ActiveDetectTimer() {
    if (!g_pSenderLogic) return;
    const int s = CurSender();
    // Dropped calls return before the stamp is renewed, so a steady stream still gets through:
    // after an accepted call at 1000, those at 1020 and 1040 are dropped and the one at 1060 is
    // accepted.
    if (DetectDebounced()) return;
    if (InLowDelaySet(g_pSenderLogic->GetSenderTypeValue(s)) &&
        g_pSenderLogic->IsSupportSignalLowDelay(s)) {
        // Counts the delayed calls still waiting, so that only the last one acts. With three
        // waiting, the first two bring the count to 2 and 1 and return; the third reaches 0 and
        // detects. The sender is read again then, as the user may have moved on within the second.
        ++m_nDetectPending;
        RunLater(this, 1000, [this] {
            if (--m_nDetectPending != 0) return;
            if (g_pSenderLogic)
                DetectSpecialBesideBar(g_pSenderLogic, CurSender(), enPrcVScreenGroupOther, -1,
                                       this);
            if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetEnableShowLowDelay(true, false);
            emit UpdateMainView();
        });
    } else if (g_pModuleDataFeedstage) {
        g_pModuleDataFeedstage->SetEnableShowLowDelay(true, false);
    }
    g_lastDetectAccept.store(MsecsOfDay());
}

// ---- pressing nodes and the drag of inputs ----

void CFeedstageTreeWidget::OnItemPressed(QTreeWidgetItem* pressed, int) {
    m_pCurItem = TreeItem(pressed);
    m_bSignalPressed = false;
    UpdateSelScIndexArray();
    if (!g_pProjectData || !g_pRuntimeData) return;
    // A pressed node replaces any layer selection, for all senders and not only the current one.
    if (CModuleDataFeedstage* md = g_pModuleDataFeedstage)
        for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) md->SetCurSelectLayer(i, -1);
    if (!m_pCurItem) return;
    SNodeSelect sel = g_pRuntimeData->GetCurSelectNode();
    // A copy, because the refresh in store can rebuild the tree and delete the item while its
    // values are still needed below.
    const SNodeInfo node = m_pCurItem->GetNodeInfo();
    // Writes the node and the sub page before asking for the refresh, which has to find both up to
    // date.
    auto store = [&](EFeedstageSubDlg sub) {
        g_pRuntimeData->SetCurSelectNode(sel);
        g_pRuntimeData->SetFeedstageSubDlg(sub);
        HostRefresh(0x5C01);
    };
    switch (node.nodeType) {
        case EnAllProcessorNode:
            sel.nodeType = EnAllProcessorNode;
            sel.nodeSignalIndex = -1;
            store(enSenderPresetView);
            break;
        case EnProcessorGroupNode:
            sel.nodeType = EnProcessorGroupNode;
            sel.nodeGroupIndex = node.nodeIndex;
            sel.nodeSenderIndex = -1;
            sel.nodeSignalIndex = -1;
            store(enSenderPresetView);
            break;
        case EnProcessorNode:
            // With several processors selected, the stored node and the current sender stay as
            // they were. The senders concerned are in the list that UpdateSelScIndexArray built
            // above.
            if (selectedItems().size() >= 2) {
                g_pRuntimeData->SetFeedstageSubDlg(enSenderPresetView);
                HostRefresh(0x5C01);
                break;
            }
            g_pProjectData->SetCurrentSender(node.nodeIndex);
            sel.nodeType = EnProcessorNode;
            sel.nodeSenderIndex = node.nodeIndex;
            sel.nodeSignalIndex = -1;
            store(enSingleSenderView);
            break;
        case EnSignalNode: {
            QTreeWidgetItem* parent = m_pCurItem->parent();
            if (NodeKind(parent) != EnProcessorNode) break;
            const int s = TreeItem(parent)->GetNodeIndex();
            g_pProjectData->SetCurrentSender(s);
            QTreeWidgetItem* grand = parent->parent();
            if (!grand) break;
            sel.nodeType = EnSignalNode;
            // Only a sender inside a group changes the stored group index; otherwise the old value
            // stays.
            if (NodeKind(grand) == EnProcessorGroupNode)
                sel.nodeGroupIndex = TreeItem(grand)->GetNodeIndex();
            sel.nodeSenderIndex = s;
            sel.nodeSignalIndex = node.nodeIndex;
            sel.nodeSignalInfo.slotNum = node.slotNum;
            sel.nodeSignalInfo.boardType = node.boardType;
            sel.nodeSignalInfo.boardIndex = node.boardIndex;
            sel.nodeSignalInfo.sourceType = node.signalType;
            sel.nodeSignalInfo.sourceIndex = node.sourceIndex;
            g_pRuntimeData->SetSelInputInfo(sel.nodeSignalInfo);
            store(enSingleSenderView);
            // The input to drag is kept here apart from the tree items, so it survives a rebuild
            // during the drag. Sub nodes skip this step and therefore never start a drag.
            m_dragSignal = SSignalPosInfo{node.slotNum, node.boardType, node.boardIndex,
                                          node.signalType, node.sourceIndex};
            m_bSignalPressed = true;
            m_bCanAddLayer =
                g_pFeedstageLogic &&
                g_pFeedstageLogic->IsSupportInputSignalAddToNewLayer(s, m_dragSignal, true);
            break;
        }
        case EnSignalSubNode: {
            g_pRuntimeData->SetFeedstageSubDlg(enSingleSenderView);
            QTreeWidgetItem* group = m_pCurItem->parent();
            QTreeWidgetItem* senderNode = group ? group->parent() : nullptr;
            if (NodeKind(senderNode) != EnProcessorNode) break;
            const int s = TreeItem(senderNode)->GetNodeIndex();
            g_pProjectData->SetCurrentSender(s);
            QTreeWidgetItem* grand = senderNode->parent();
            if (!grand) break;
            sel.nodeType = EnSignalSubNode;
            if (NodeKind(grand) == EnProcessorGroupNode)
                sel.nodeGroupIndex = TreeItem(grand)->GetNodeIndex();
            sel.nodeSenderIndex = s;
            // Under a quad-link node the four share the group's list position.
            const bool quad = node.nodeIndex < 0;
            // For link 33 under a quad-link node at position 5 this stores 5 and remembers type
            // 33, the pair InsertInputs compares. A member of a four-input group has its own
            // position, so its type is reset to -1.
            sel.nodeSignalIndex = quad ? TreeItem(group)->GetNodeIndex() : node.nodeIndex;
            m_nSelSubSignalType = quad ? node.signalType : -1;
            g_pRuntimeData->SetCurSelectNode(sel);
            HostRefresh(0x5C01);
            break;
        }
        default:
            break;
    }
}

void CFeedstageTreeWidget::DragDropSlots(QVariant data) {
    if (!data.canConvert<SDragData>() || !g_pProjectData) return;
    const SDragData d = data.value<SDragData>();
    if (d.dragIndex.isEmpty() ||
        (d.destType != EnAllProcessorNode && d.destType != EnProcessorGroupNode))
        return;
    // Dropping on the root gives a null ID and so takes the senders out of their group. Any other
    // target than the root or a group was refused above. Only the project data changes here; the
    // nodes move with the next rebuild.
    const QUuid group =
        d.destType == EnAllProcessorNode ? QUuid() : g_pProjectData->GetSenderGroupID(d.destIndex);
    for (int i : d.dragIndex)
        if (CSender* s = g_pProjectData->GetSender(i)) s->m_groupId = group;
}

void CFeedstageTreeWidget::mousePressEvent(QMouseEvent* event) {
    // A second button pressed during a drag must not select another node or move the start point.
    if (m_bDragAddLayer) return;
    // Taken before the base class handles the press, which leads to OnItemPressed.
    m_ptDragStart = Rounded(event->screenPos());
    CProcessorTreeWidget::mousePressEvent(event);
}

void CFeedstageTreeWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = Rounded(event->screenPos());
    const QPoint delta = at - m_ptDragStart;
    // The drag needs more than 10 pixels in a straight line: 6 across and 8 down make exactly 10
    // and do not count, 8 and 8 make about 11.3 and do.
    const double d = std::sqrt(double(delta.x()) * delta.x() + double(delta.y()) * delta.y());
    const bool locked = PageLocked();
    // An input that cannot become a layer shows the forbidden cursor once it is dragged. On a
    // locked page no cursor is set and the press stays pending.
    if (m_bSignalPressed && !m_bCanAddLayer && d > kDragStartDistance) {
        m_bSignalPressed = locked;
        if (!locked && !m_bCursorPushed) {
            QApplication::setOverrideCursor(QCursor(QPixmap(":/TreeCtr/Forbid/Normal.svg")));
            m_bCursorPushed = true;
        }
    }
    if (m_bCanAddLayer) {
        m_bSignalPressed = false;
        const int s = CurSender();
        // Zeroed first, so without the logic the sender counts as not cycling.
        SVSceneCycleInfo cycle{};
        if (g_pFeedstageLogic) g_pFeedstageLogic->GetSceneCycleInfo(s, cycle);
        const bool start = d > kDragStartDistance && !locked && !cycle.bCycleOn;
        // The two flags swap together: either the input still waits for the threshold, or the drag
        // is running. A move that does not start the drag leaves it waiting for the next one.
        m_bDragAddLayer = start;
        m_bCanAddLayer = !start;
        if (start) {
            if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetDragSignalAddLayer(m_dragSignal);
            const QString type =
                g_pFeedstageLogic ? g_pFeedstageLogic->GetPureInputSignalTypeString(s, m_dragSignal)
                                  : QString();
            // Qt stacks override cursors, so each one set needs exactly one restore. The flag
            // limits this to a single entry, which EndDrag removes.
            if (!m_bCursorPushed) {
                QApplication::setOverrideCursor(QCursor(QPixmap(CursorPicture(type))));
                m_bCursorPushed = true;
            }
        }
    }
    if (m_bDragAddLayer) {
        // The position is stored first because the host refresh follows at once and lets the
        // canvas draw the drop at the new point.
        if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetMousePtToGlobal(at);
        HostRefresh(0x4000);
    }
    CProcessorTreeWidget::mouseMoveEvent(event);
}

void CFeedstageTreeWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (m_bDragAddLayer) return;
    CProcessorTreeWidget::mouseDoubleClickEvent(event);
}

// Can be called twice for one drag, as when DropLayer ends it before a message box and the release
// handler does so again; the flag makes the second call do nothing.
void CFeedstageTreeWidget::EndDrag() {
    if (!m_bCursorPushed) return;
    QApplication::restoreOverrideCursor();
    m_bCursorPushed = false;
}

void CFeedstageTreeWidget::keyPressEvent(QKeyEvent* event) {
    // Escape or Delete cancels the drag: the flags and the handed-over input are cleared and the
    // cursor is restored. Clearing m_bReleaseArmed lets the mouse release that still follows pass
    // to the base class without a drop. The key itself also goes on to the base class.
    if (m_bDragAddLayer && (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Delete)) {
        m_bDragAddLayer = false;
        m_bCanAddLayer = false;
        m_bReleaseArmed = false;
        if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetDragSignalAddLayer(SSignalPosInfo{});
        EndDrag();
        HostRefresh(0x5800);
    }
    CProcessorTreeWidget::keyPressEvent(event);
}

void CFeedstageTreeWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Skips the drop handling once and arms it again for the next release.
    if (!m_bReleaseArmed) {
        m_bReleaseArmed = true;
        CProcessorTreeWidget::mouseReleaseEvent(event);
        return;
    }
    m_bCanAddLayer = false;
    if (m_bDragAddLayer) {
        // DropLayer works from m_dragSignal, so the module data can be cleared before it runs.
        if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetDragSignalAddLayer(SSignalPosInfo{});
        m_bDragAddLayer = false;
        const QPoint local = Rounded(QPointF(mapFromGlobal(event->globalPos())));
        // Counts as a drop on the canvas when released within 5 pixels of the right edge or beyond
        // it, and below the top. In a tree 250 wide this starts at x = 245; releasing further left
        // ends the drag without a layer.
        if (local.x() >= width() - 5 && local.y() > 0) DropLayer(local);
    }
    EndDrag();
    CProcessorTreeWidget::mouseReleaseEvent(event);
}

// A new layer showing the dragged input, where the canvas drew the drop.
void CFeedstageTreeWidget::DropLayer(const QPoint&) {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (!md || !g_pSenderLogic || !g_pFeedstageLogic || !g_pProjectData) return;
    const int s = CurSender();
    CSender* sender = g_pProjectData->GetSender(s);
    if (!sender) return;
    const SSignalPosInfo p = m_dragSignal;
    // The count doubles as the index of the new layer: with two layers, 0 and 1, the new one is 2.
    const int n = md->GetLocalLayerCount(s);
    const uint32_t model = g_pSenderLogic->GetSenderTypeValue(s);
    const bool even = g_pFeedstageLogic->IsLayerEvenLimit(s);
    const bool bypass = model == kModelYallorin && g_pSenderLogic->IsSenderByPass(s);
    // With two or more layers under the even limit the new layer takes the transparency of layer
    // 1. Otherwise this one model takes that of the selected layer, or 1.0 if it has no source,
    // and other models start at 0.
    float alpha = 0.0f;
    if (n >= 2 && even) {
        alpha = md->GetLocalLayerInfo(s, 1).transparency;
    } else if (model == kModelYallorin) {
        const SLocalLayerInfo cur = md->GetLocalLayerInfo(s, md->GetCurSelectLayer(s));
        alpha = cur.sourceType != 0 ? cur.transparency : 1.0f;
    }
    QRect r0 = md->GetDragAddLayerRect();
    QSize size = sender->GetCanvasSize();
    SHwSenderLayer hw{};
    // In bypass with exactly one layer, that layer's size sets the limits instead of the canvas.
    if (bypass && g_pFeedstageLogic->GetLayerCount(s) == 1 &&
        g_pFeedstageLogic->GetLayerInfo(s, 0, hw))
        size = QSize(hw.width, hw.height);
    // A QRect built from two corners includes both, hence the minus one: 1920 by 1080 runs from
    // (0, 0) to (1919, 1079).
    const QRect bounds(QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1));
    md->AttractionCalc(n, r0);
    QRect r = bounds & r0;
    auto noLayer = [&] {
        md->SetCurSelectLayer(s, -1);
        md->AddInnerRefresh(0x34);
        md->FinishOperation(s, 0x100, true, 0, true);
    };
    // Checked after clipping, so a rectangle mostly outside the canvas is refused too. A remainder
    // of 300 by 50 gives no layer, as one side is under 64.
    if (r.width() < kMinLayerSide || r.height() < kMinLayerSide) {
        noLayer();
        return;
    }
    // Measures the unclipped rectangle, in 64 bits so the product cannot overflow. 2560 by 2560 is
    // exactly the limit and passes, 2561 by 2560 does not.
    if (bypass && int64_t(r0.width()) * r0.height() > kBypassMaxPixels) {
        noLayer();
        // The message box waits for the user, so the drag cursor has to be restored before it
        // opens.
        EndDrag();
        CCustomMessageBox::information(
            this, tr("视频源总像素点数超过6553600，请调整视频源分辨率后重试。"), CMB_Ok, CMB_Ok,
            0x7fffffff);
        return;
    }
    bool pairRead = false;
    SHwSenderLayer layer1{};
    // Layer 1 is read before the new layer is set up, since its position is needed below.
    if (n == 2 && even && md->GetLocalLayerCount(s) == 2)
        pairRead = g_pFeedstageLogic->GetLayerInfo(s, 1, layer1);
    md->SetCurSelectLayer(s, n);
    md->SetLayerSignalType(s, n, p);
    if (model == kModelUlvestra) g_pFeedstageLogic->SetIsNewLayer(s, n, true);
    // Such senders ignore where the input was dropped and put the layer at the origin with the
    // dragged size, clipped to the limits except in bypass.
    if (g_pSenderLogic->IsLayerFixedLeftTop(s) || g_pSenderLogic->IsLayerFixedPosition(s)) {
        const QRect f(0, 0, r0.width(), r0.height());
        md->SetLayerPosition(s, n, bypass ? f : (bounds & f), false);
    } else if (pairRead) {
        // Layer 1 keeps its corner and takes the size of the new layer. If the canvas cuts it, the
        // new layer shrinks as well, so both stay equal. On a canvas 1920 wide, with layer 1 at x
        // = 1000 and a new width of 1200, both end up 920 wide.
        const QRect q = bounds & QRect(layer1.x, layer1.y, r.width(), r.height());
        if (q.width() != r.width()) r.setWidth(q.width());
        if (q.height() != r.height()) r.setHeight(q.height());
        md->SetLayerPosition(s, 1, q, false);
        md->SetLayerPosition(s, n, r, false);
    } else {
        md->SetLayerPosition(s, n, r, false);
    }
    md->SetEnableShowLowDelay(false, true);
    md->SetLayerAlpha(s, n, alpha);
    md->AddInnerRefresh(0xB6);
    md->FinishOperation(s, 0x100, true, 0, true);
    // The corners (0, 0) and (-1, -1) make a rectangle of zero width and height, so the finished
    // drop leaves no area behind.
    md->SetDragAddLayerRect(QRect(QPoint(0, 0), QPoint(-1, -1)));
}
