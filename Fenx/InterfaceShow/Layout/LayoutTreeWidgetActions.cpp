// The tree's commands, from its context menu, its tool bar and a double
// click on a port's colour mark: sender groups and senders added, renamed
// and deleted, cabinet parameters, layouts, backups, port colours and adding
// cabinets of a type.
#include <QFile>
#include <QMouseEvent>
#include <algorithm>

#include "CabinetInfoDlg.h"
#include "ConfigData.h"
#include "ConstantData.h"
#include "CustomMessageBox.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "LayoutGlobal.h"
#include "LayoutTreeWidget.h"
#include "MD5.h"
#include "ModuleDataLayout.h"
#include "ModuleOperation.h"
#include "PageDetect.h"
#include "Port.h"
#include "PortCabinetColorDlg.h"
#include "ProcessorTreeWidgetItem.h"
#include "ProjectData.h"
#include "ProjectUndoRedo.h"
#include "RuntimeData.h"
#include "SaveRcvParameterDlg.h"
#include "Sender.h"
#include "ShortCutkeyOPLayout.h"
#include "Tile.h"
#include "TileSet.h"

using namespace layout;

namespace {
// The most senders a project holds before adding stops.
constexpr int kMaxSenders = 254;
// Out of 255, so default port colours are 80 percent opaque.
constexpr int kDefaultAlpha = 204;

void Host(uint32_t mask, bool relayed, bool layoutRefresh) {
    // The relayed flag is passed on unchanged, and nothing happens while no label window is
    // registered.
    if (g_pIQuarvelindLabel)
        g_pIQuarvelindLabel->RefreshWindow(mask, false, relayed, layoutRefresh);
}

CProcessorTreeWidgetItem* Item(QTreeWidgetItem* item) {
    return static_cast<CProcessorTreeWidgetItem*>(item);
}

// Detection by the addresses the user gave, on a star network.
bool SpecifiedStar() {
    return g_pConfigData && g_pSenderLogic && g_pConfigData->GetDetectStrategy() == 2 &&
           g_pSenderLogic->CurDeviceSetIsStarNetLnk();
}

CShortCutkeyOPLayout* Op() {
    return CModuleOperation::m_pInstance ? CModuleOperation::m_pInstance->GetShortCutkeyOP()
                                         : nullptr;
}

// Visits every cabinet of the ports in use of the online senders in scope
// (-1: every sender, every port).
template <typename Fn>
void ForEachTile(int sender, int port, Fn fn) {
    if (!g_pProjectData) return;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        if (sender >= 0 && i != sender) continue;
        CSender* s = g_pProjectData->GetSender(i);
        // Offline senders are skipped. Without sender logic no cabinet is visited at all, so a
        // caller that counts gets 0.
        if (!s || !g_pSenderLogic || !g_pSenderLogic->IsSenderOnline(i)) continue;
        for (int p = 0; p < s->GetPortCount() && p < SENDER_PORT_SLOTS; ++p) {
            if (port >= 0 && p != port) continue;
            CTileSet* tiles = s->GetPort(p)->m_portProject.GetTileSet();
            for (int k = 0; k < tiles->GetCount(); ++k) fn(tiles->GetTile(k));
        }
    }
}
}  // namespace

bool CLayoutTreeWidget::HasCustomTile(int sender, int port) {
    bool found = false;
    // The walk has no early end, so the result is joined with the earlier one, or a later standard
    // cabinet would reset it.
    ForEachTile(sender, port, [&found](CTile* t) { found = found || t->GetType() == MD5_CUSTOM; });
    return found;
}

void CLayoutTreeWidget::Inform(const QString& text) {
    CCustomMessageBox::information(this, text, CMB_Ok, CMB_Ok, 0x7FFFFFFF);
}

// Runs the command nID on the selection, whose first row decides which commands apply. An empty
// selection is refused here, and AddSenders relies on that when it takes the first selected item.
// Commands that do not fit the kind of row are silently ignored.
void CLayoutTreeWidget::RightMenuSlots(int nID, int subType) {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty() || !g_pProjectData || !g_pRuntimeData) return;
    CProcessorTreeWidgetItem* first = Item(selected.first());
    const int kind = first->GetNodeType();
    // -1 means no restriction. For the root or a group both stay -1, and SaveCabinetParams then
    // covers all online senders.
    int s = -1, q = -1;
    if (kind == EnProcessorNode) {
        s = first->GetNodeIndex();
    } else if (kind == EnPortNode) {
        // The sender of a port row is taken from the project, which relies on ItemChange having
        // made that row's sender current.
        s = g_pProjectData->GetCurSenderIndex();
        q = first->GetNodeIndex();
    }
    switch (nID) {
        case 0:
            if (kind == EnAllProcessorNode || kind == EnProcessorGroupNode ||
                kind == EnProcessorNode)
                AddGroup();
            break;
        case 1:
            AddSenders(subType);
            break;
        case 2:
            Rename();
            break;
        case 3:
            // Several senders can be deleted together, but a group only when it is the single
            // selected row.
            if (kind == EnProcessorNode)
                DeleteSenders();
            else if (kind == EnProcessorGroupNode && selected.size() == 1)
                DeleteGroup(first);
            break;
        case 4:
            SwitchLeds(subType != 0);
            break;
        case 5:
            SaveCabinetParams(s, q);
            break;
        case 6:
            if (subType == 1 || subType == 0) {
                CCabinetInfoDlg dialog(subType == 1 ? q : 255, nullptr);
                dialog.exec();
            }
            break;
        case 7:
            g_pRuntimeData->SetMarkCustomTile(!g_pRuntimeData->GetMarkCustomTile());
            Host(0x4000, true, false);
            break;
        case 9:
            if (kind == EnProcessorNode && Op()) {
                CSender* cur = g_pProjectData->GetCurrentSender();
                // Only a successful import is followed up: the sender logic is updated first, then
                // one undo step is recorded, and the full redraw comes last.
                if (cur && Op()->SenderImport(cur->GetId())) {
                    if (g_pSenderLogic) g_pSenderLogic->UpdateSetSenderInfo(false);
                    if (CProjectUndoRedo* history = g_pRuntimeData->GetUndoRedoInfo())
                        history->AddOneStep(CSenderRecordItem::Operation_Type_unknown);
                    Host(0xFFFFFFFF, true, false);
                }
            } else if (kind == EnPortNode && CModuleOperation::m_pInstance) {
                CModuleOperation::m_pInstance->ImportToCurPort();
            }
            break;
        case 10:
            if (kind == EnProcessorNode && Op()) {
                if (CSender* cur = g_pProjectData->GetCurrentSender())
                    Op()->SenderExport(cur->GetId());
            } else if (kind == EnPortNode && CModuleOperation::m_pInstance) {
                CModuleOperation::m_pInstance->ExportFromCurPort();
            }
            break;
        case 11:
            if (kind == EnPortNode) CancelBackup();
            break;
        case 12:
            // -1 restores the default colours without asking. Other values open the colour dialog,
            // which is how the double click on a colour mark gets there with 0.
            if (subType == -1) {
                DefaultPortColours();
            } else {
                CPortCabinetColorDlg dialog(nullptr);
                dialog.exec();
            }
            break;
        case 13:
            if (kind == EnPortNode) AddCabinetsOfType(subType);
            break;
        default:
            break;
    }
}

void CLayoutTreeWidget::AddGroup() {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    // The name is numbered by the count before adding: with two groups present the new one gets
    // the number 3.
    g_pProjectData->AddGroupInfo(tr("主控组%1").arg(g_pProjectData->GetSenderGroupCount() + 1));
    const int last = g_pProjectData->GetSenderGroupCount() - 1;
    // Several selected senders move into the new group. With a single selected row the group stays
    // empty and that row keeps its place.
    if (selected.size() > 1) {
        const QUuid group = g_pProjectData->GetSenderGroupID(last);
        for (QTreeWidgetItem* it : selected) {
            if (Item(it)->GetNodeType() != EnProcessorNode) continue;
            if (CSender* s = g_pProjectData->GetSender(Item(it)->GetNodeIndex()))
                s->m_groupId = group;
        }
    }
    SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
    node.nodeType = EnProcessorGroupNode;
    node.nodeGroupIndex = last;
    // The new group is stored as the selected node before the rebuild, so UpdateTree selects its
    // row. Rename then finds exactly the one selected row it needs.
    g_pRuntimeData->SetCurSelectNode(node);
    UpdateTree();
    Rename();
}

void CLayoutTreeWidget::AddSenders(int subType) {
    if (g_pProjectData->GetSenderCount() > kMaxSenders) return;
    CProcessorTreeWidgetItem* first = Item(selectedItems().first());
    QUuid group;
    // New senders join the selected group, or the group of the selected sender. For other rows the
    // ID stays null and they go to the top level.
    if (first->GetNodeType() == EnProcessorGroupNode) {
        group = g_pProjectData->GetSenderGroupID(first->GetNodeIndex());
    } else if (first->GetNodeType() == EnProcessorNode) {
        const auto* parent = Item(first->parent());
        if (parent && parent->GetNodeType() == EnProcessorGroupNode)
            group = g_pProjectData->GetSenderGroupID(parent->GetNodeIndex());
    }
    const bool star = SpecifiedStar();
    auto add = [&group](int n) {
        for (int k = 0; k < n; ++k) {
            // A new sender is appended, so it is found at the last index. If none could be made,
            // the step is skipped, or the group of an existing sender would be overwritten.
            if (!g_pProjectData->NewSender()) continue;
            g_pProjectData->GetSender(g_pProjectData->GetSenderCount() - 1)->m_groupId = group;
        }
    };
    // A subType of 1 or more is the number of senders to add. Lower values ask for the number of
    // senders and ports in a dialog, and cancelling it adds nothing.
    if (subType < 1) {
        const int notedPort = g_pProjectData->GetCurPortIndex();
        // Adding makes the last new sender current; the sender current before
        // must not keep a port index past its new count either.
        CSender* noted = g_pProjectData->GetCurrentSender();
        int count = 0, ports = 0;
        if (!RunCustomAdd(this, count, ports) || count < 1) return;
        add(count);
        CSender* s0 = g_pProjectData->GetSender(0);
        // The first sender stands for all in this check. If it has 4 ports and the dialog gave 8,
        // every sender, old and new, is set to 8.
        if (s0 && ports > 0 && s0->GetPortCount() != ports) {
            for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i)
                g_pProjectData->GetSender(i)->SetPortCount(ports);
        }
        // With 2 ports, a noted index of 3 no longer exists, so both the sender current now and
        // the one current before go to port 0. An index of -1, a whole sender, is treated the same
        // way.
        if (notedPort < 0 || notedPort >= ports) {
            if (CSender* cur = g_pProjectData->GetCurrentSender()) cur->SetRecentPortIndex(0);
            if (noted) noted->SetRecentPortIndex(0);
        }
    } else {
        if (subType > kMaxSenders) return;
        // The addresses are asked for before anything is added, so cancelling leaves the project
        // as it was. The first argument is the number of the first new sender, counted from 1:
        // with 3 senders present it is 4.
        if (star && !RunIPOffline(g_pProjectData->GetSenderCount() + 1, subType, this)) return;
        add(subType);
    }
    // The group is handed over before the detection calls below. Without a star network it is
    // withdrawn again once DetectAddMBSender has run.
    g_pRuntimeData->SetAddGroupId(true, group);
    SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
    node.nodeType = EnProcessorNode;
    g_pRuntimeData->SetCurSelectNode(node);
    CModuleDataLayout* data = CModuleDataLayout::m_instance;
    data->DetectAddMBSender();
    data->GetSenderViewState()->m_eSubView = enSenderTypeInfo;
    // A pinned sub page would keep ItemChange, which UpdateTree runs below, from switching to the
    // single-sender layout.
    data->GetSenderViewState()->m_bPinned = false;
    if (star) {
        DetectAllBesideBar(g_pSenderLogic, true, this);
    } else {
        g_pRuntimeData->SetAddGroupId(false, QUuid());
    }
    UpdateTree();
    g_pRuntimeData->SetDesignSubDlg(enSingleSenderLayout);
    Host(0x5801, false, true);
}

// Starts editing one group or sender row in place and returns at once. The new name is stored
// later, when the base class signals that the editor has closed.
void CLayoutTreeWidget::Rename() {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.size() != 1) return;
    CProcessorTreeWidgetItem* item = Item(selected.first());
    const int kind = item->GetNodeType();
    if (kind != EnProcessorGroupNode && kind != EnProcessorNode) return;
    setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    // Drops the handler of an earlier rename. Without this each rename would add one more, and a
    // single closed editor would run them all, each with its own old item.
    disconnect(this, &CProcessorTreeWidget::closeEditSignal, this, nullptr);
    connect(this, &CProcessorTreeWidget::closeEditSignal, this, [this, item, kind] {
        // The captured pointer is compared before it is used, so a signal that comes when another
        // row is current stores nothing.
        if (currentItem() != item || !g_pProjectData) return;
        const QString name = item->GetNodeName();
        const int index = item->GetNodeIndex();
        if (kind == EnProcessorNode) {
            // A sender's name goes both to the sender logic and to the project, while a group's
            // name exists only in the project.
            if (g_pSenderLogic) g_pSenderLogic->SetSenderName(index, name);
            CSender* s = g_pProjectData->GetSender(index);
            if (!s) return;
            s->SetSenderName(name);
            s->ResetMonitorRenderParam(false);
        } else {
            g_pProjectData->SetGroupName(g_pProjectData->GetSenderGroupID(index), name);
        }
        Host(0x10000, false, false);
    });
    slotRename();
}

void CLayoutTreeWidget::DeleteSenders() {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    const int count = g_pProjectData->GetSenderCount();
    // The whole set cannot be deleted at once: with 3 senders, selecting 3 rows is refused and
    // selecting 2 passes.
    if (selected.size() >= 2 && selected.size() >= count) {
        Inform(tr("不能将主控全部删除。"));
        return;
    }
    const bool star = g_pConfigData && g_pConfigData->GetDetectStrategy() == 2 && g_pSenderLogic &&
                      g_pSenderLogic->CurDeviceSetIsStarNetLnk();
    QList<int> deletable, backups;
    for (QTreeWidgetItem* it : selected) {
        if (Item(it)->GetNodeType() != EnProcessorNode) continue;
        const int i = Item(it)->GetNodeIndex();
        CSender* s = g_pProjectData->GetSender(i);
        if (!s) continue;
        const CPort* port0 = s->GetPort(0);
        // Port 0 stands for the whole sender. If it mirrors a port of another sender, the sender
        // is a backup and cannot be deleted; a mirror inside the same sender does not matter.
        if (!port0 || !port0->m_bBackupDest || port0->m_backupSrcSenderId == s->GetId())
            deletable << i;
        else
            backups << i;
    }
    // The selection need not be in index order, but the deletion loop and the list of numbers in
    // the message depend on it.
    std::sort(deletable.begin(), deletable.end());
    std::sort(backups.begin(), backups.end());
    // One backup among the selected senders stops the whole command before anything is deleted.
    // The message counts senders from 1, as the user sees them.
    if (!backups.isEmpty()) {
        QStringList numbers;
        for (int i : backups) numbers << QString::number(i + 1);
        Inform(tr("主控%1存在备份关系，请取消备份后再删除。").arg(numbers.join(",")));
        return;
    }
    if (deletable.isEmpty()) return;
    // The set's addresses by the indexes before the deletion.
    QList<DWORD> setIPs;
    if (star) g_pRuntimeData->GetSetIPArray(g_pSenderLogic->GetCurDeviceSetID(), setIPs);
    // A later sender the data library still refuses (a locked port declined,
    // a sender another backs up) stays, and so do its picture and address.
    QList<int> gone;
    // Runs from the highest index down, because each deletion shifts the senders after it. For 1
    // and 3, sender 3 goes first and 1 is still valid; the other way round the old 3 would have
    // become 2.
    for (int k = deletable.size() - 1; k >= 0; --k) {
        const bool first = k == deletable.size() - 1;
        const bool done = g_pProjectData->DeleteSender(deletable[k], first, true, star, this);
        // If the first deletion is refused or declined, nothing has changed yet, so the command
        // ends without a rebuild.
        if (first && !done) return;
        // Prepending while counting down keeps the list in ascending order.
        if (done) gone.prepend(deletable[k]);
    }
    deletable = gone;
    // The remaining senders keep their own pictures under their new numbers.
    const QString folder = CConstantData::GetBKImagePath();
    for (int old = 0; old < count; ++old) {
        if (deletable.contains(old)) continue;
        // Counts the deleted senders before this one, which is how far its number drops. With 5
        // senders and 1 and 3 deleted, 0 stays, 2 becomes 1 and 4 becomes 2.
        const int lower = int(
            std::count_if(deletable.begin(), deletable.end(), [old](int d) { return d < old; }));
        if (lower == 0) continue;
        const QString from = folder + CConstantData::GetSenderBKImgName(old, false);
        // QFile::rename does not overwrite, so the new name has to be free. Going upwards takes
        // care of this among the remaining senders: picture 2 has moved to 1 before 4 moves to 2.
        if (QFile::exists(from))
            QFile::rename(from, folder + CConstantData::GetSenderBKImgName(old - lower, false));
    }
    if (star) {
        for (int i : deletable)
            if (i < setIPs.size()) g_pConfigData->DeleteSpecifiedIPByIP(setIPs[i]);
        g_pConfigData->SpecifiedIPsSave();
        unsigned int duplicates[256] = {};
        int n = 0;
        DiscoverBesideBar(g_pSenderLogic, duplicates, n, this);
        DetectAllBesideBar(g_pSenderLogic, true, this);
    } else if (g_pSenderLogic) {
        g_pSenderLogic->UpDateDataSenderToProject();
    }
    UpdateTree();
    // Read after the rebuild, so that the sub page fits the node that is stored by then.
    const int kind = g_pRuntimeData->GetCurSelectNode().nodeType;
    g_pRuntimeData->SetDesignSubDlg(
        kind == EnProcessorNode || kind == EnPortNode ? enSingleSenderLayout : enSenderTypeInfo);
    Host(0x5800, false, true);
}

void CLayoutTreeWidget::DeleteGroup(CProcessorTreeWidgetItem* item) {
    const int index = item->GetNodeIndex();
    // Only a group with rows under it asks for confirmation. Its senders are kept: they get a null
    // group ID and return to the top level.
    if (item->childCount() > 0) {
        if (CCustomMessageBox::question(this,
                                        tr("确定要删除选择的主控组吗（不会删除该组下的主控）？"),
                                        CMB_YesNo, CMB_Cancel) != CMB_Yes)
            return;
        for (int c = 0; c < item->childCount(); ++c) {
            const CProcessorTreeWidgetItem* child = Item(item->child(c));
            if (child->GetNodeType() != EnProcessorNode) continue;
            if (CSender* s = g_pProjectData->GetSender(child->GetNodeIndex()))
                s->m_groupId = QUuid();
        }
    }
    // The ID is looked up by index, so this has to happen while the project still holds the group,
    // and the item may not be used after UpdateTree.
    g_pProjectData->DeleteSenderGroup(g_pProjectData->GetSenderGroupID(index));
    UpdateTree();
    const int kind = g_pRuntimeData->GetCurSelectNode().nodeType;
    g_pRuntimeData->SetDesignSubDlg(
        kind == EnProcessorNode || kind == EnPortNode ? enSingleSenderLayout : enSenderTypeInfo);
    Host(0x5800, false, true);
}

// Opens the save dialog only when all conditions hold, and otherwise names the first one that
// fails: cabinets present, all of them connected, none of the custom type, and a sender detected.
void CLayoutTreeWidget::SaveCabinetParams(int sender, int port) {
    int cabinets = 0;
    bool unconnected = false;
    ForEachTile(sender, port, [&](CTile* t) {
        ++cabinets;
        // A negative connection index marks a cabinet that is not yet wired, and one such cabinet
        // is enough to refuse.
        unconnected = unconnected || t->GetConnectionIndex() < 0;
    });
    if (cabinets == 0) {
        Inform(tr("没有探测到箱体。"));
    } else if (unconnected) {
        Inform(tr("请先设置连接关系。"));
    } else if (HasCustomTile(sender, port)) {
        Inform(
            tr("自定义箱体不可以保存基本参数。请为箱体选择箱体类型（右击箱体：箱体参数 > "
               "更改箱体类型...），或先在“型号管理”中导入箱体参数。"));
    } else if (!g_pSenderLogic || g_pSenderLogic->GetSenderCount() < 1) {
        Inform(tr("没有探测到当前主控。"));
    } else {
        // Here -1 widens the range: sender -1 means all senders, sender 2 with port -1 the current
        // sender, and sender 2 with port 0 the current port only.
        const ESendTileRange range =
            sender < 0 ? enSendAllSender : (port < 0 ? enSendCurSender : enSendCurPort);
        CSaveRcvParameterDlg dialog(QString(), this, range);
        dialog.exec();
    }
}

void CLayoutTreeWidget::CancelBackup() {
    CSender* s = g_pProjectData->GetCurrentSender();
    CPort* port = s ? s->GetPort(s->GetRecentPortIndex()) : nullptr;
    if (!port || !CModuleOperation::m_pInstance) return;
    // Worked out before the cancel below, because the port's backup fields describe the relation
    // only as long as it exists.
    const bool senderLevel = port->m_bBackupDest && port->m_backupSrcSenderId != s->GetId();
    if (!CModuleOperation::m_pInstance->CancelBackup()) return;
    Host(0x5800, true, false);
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty()) return;
    CProcessorTreeWidgetItem* item = Item(selected.first());
    CProcessorTreeWidgetItem* senderItem = Item(item->parent());
    // When the source was another sender, the whole sender was its backup, so the sender row and
    // all its port rows lose the mark. Otherwise only the selected port does.
    if (senderLevel && senderItem) {
        senderItem->setNodeBackup(false);
        senderItem->UpdateItemShow();
        for (int c = 0; c < senderItem->childCount(); ++c) {
            CProcessorTreeWidgetItem* child = Item(senderItem->child(c));
            child->setNodeBackup(false);
            // InsertSender had given backup rows the colour of their source, so the port's own
            // colour has to be put back.
            if (const CPort* p = s->GetPort(child->GetNodeIndex()))
                child->setPortColor(p->m_portColor);
            child->UpdateItemShow();
        }
    } else {
        item->setNodeBackup(false);
        item->setPortColor(port->m_portColor);
        item->UpdateItemShow();
    }
}

void CLayoutTreeWidget::DefaultPortColours() {
    CSender* s = g_pProjectData->GetCurrentSender();
    if (!s) return;
    // Goes through all slots and not just the port count; empty ones are skipped.
    for (int i = 0; i < SENDER_PORT_SLOTS; ++i) {
        CPort* port = s->GetPort(i);
        if (!port) continue;
        QColor c = CConstantData::GetColorByPort(i);
        // A mirror shows its source's colour as it is at this moment.
        const CPort* src = port->m_bBackupDest ? s->GetPort(port->m_backupSrcPortIndex) : nullptr;
        // The loop goes upwards, so the order matters: port 3 mirroring port 1 takes port 1's new
        // default, while port 1 mirroring port 3 takes the colour port 3 had before its own reset.
        if (src) c = src->m_portColor;
        c.setAlpha(kDefaultAlpha);
        port->SetPortColor(c);
    }
    Host(0x4000, true, false);
    // Brings the rows in line with the stored colours. It has an effect only while a port row is
    // selected.
    UpdateOneNode(-1);
}

void CLayoutTreeWidget::AddCabinetsOfType(int subType) {
    if (!Op()) return;
    // Values from 0 are positions in the in-use block of the menu IDs. The upper limit keeps the
    // sum below ADD_MENU_PRODUCT, so that no entry of the next block is triggered. -1 and -2
    // select the two custom entries, and other values do nothing.
    if (subType >= 0 && subType < ADD_MENU_PRODUCT - ADD_MENU_IN_USE)
        Op()->AddTileMenuAction(ADD_MENU_IN_USE + subType);
    else if (subType == -1)
        Op()->AddTileMenuAction(ADD_MENU_CUSTOM_LAST);
    else if (subType == -2)
        Op()->AddTileMenuAction(ADD_MENU_CUSTOM_DIALOG);
}

void CLayoutTreeWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    CProcessorTreeWidget::mouseDoubleClickEvent(event);
    const QPoint pos = event->localPos().toPoint();
    CProcessorTreeWidgetItem* item = Item(itemAt(pos));
    // A backup port shows the colour of its source, so its mark does not open the colour dialog.
    if (!item || item->GetNodeType() != EnPortNode || item->getNodeBackup() ||
        columnAt(pos.x()) != 0)
        return;
    const QPoint local = pos - CellRect(item, 0).topLeft();
    // The mark covers x 2 to 17 and y 6 to 21 of the cell. A double click at (10, 10) opens the
    // dialog, one at (30, 10) on the name does not.
    if (LAYOUT_TREE_COLOUR_MARK.contains(local)) RightMenuSlots(12, 0);
}
