// The monitor tree's commands: its context menu, adding, renaming and
// deleting groups and senders, and the main and backup output switch.
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QMenu>
#include <algorithm>
#include <cstring>

#include "ConfigData.h"
#include "ConstantData.h"
#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "MonitorTreeDlg.h"
#include "MonitoringGlobal.h"
#include "PageDetect.h"
#include "Port.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderLogicDefine.h"
#include "StyleSheetDefine.h"
#include "XmlDocumentWriter.h"

using namespace monitoring;

namespace {
constexpr int kNoAutoClose = 0x7FFFFFFF;
// The largest number AddSenders takes in one go: 254 passes, 255 returns without adding any.
constexpr int kMaxSenders = 254;
constexpr int kBanPorts = 64;
// In bits, a multiple of 8, since it also sizes the port mask: 160 bits make 20 bytes.
constexpr int kEnablePorts = 160;

void Inform(QWidget* parent, const QString& text) {
    CCustomMessageBox::information(parent, text, CMB_Ok, CMB_Ok, kNoAutoClose);
}

// The lowest bit of each byte comes first: bit 10 sets value 4 in byte 1. The range is not
// checked, so the caller keeps bit below the size of its array.
void SetBit(uint8_t* bytes, int bit) {
    bytes[bit / 8] = uint8_t(bytes[bit / 8] | (1u << (bit % 8)));
}
}  // namespace

// The cast relies on the tree holding only CProcessorTreeWidgetItem nodes. The pointers die with
// the next RefreshWindow.
QList<CProcessorTreeWidgetItem*> CMonitorTreeDlg::Selected() const {
    QList<CProcessorTreeWidgetItem*> out;
    for (QTreeWidgetItem* item : m_pTreeWidget->selectedItems())
        out << static_cast<CProcessorTreeWidgetItem*>(item);
    return out;
}

// True only if detection goes by given addresses and the device set is linked as a star. Adding
// then asks for addresses first, and deleting also removes the stored ones.
bool CMonitorTreeDlg::IsStarMode() const {
    return g_pConfigData && g_pSenderLogic &&
           g_pConfigData->GetDetectStrategy() == enDsSpecifyIPAddr &&
           g_pSenderLogic->CurDeviceSetIsStarNetLnk();
}

void CMonitorTreeDlg::contextMenuEvent(QContextMenuEvent* event) {
    if (!event || !g_pConfigData || !g_pRuntimeData || !g_pProjectData || !g_pSenderLogic) return;
    if (g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg())) return;
    QWidget* viewport = m_pTreeWidget->viewport();
    // itemAt expects viewport coordinates, so the global position is mapped first.
    auto* node = static_cast<CProcessorTreeWidgetItem*>(
        m_pTreeWidget->itemAt(viewport->mapFromGlobal(event->globalPos())));
    if (!node) return;
    const int remaining =
        g_pRuntimeData->GetSenderCountLimit(g_pSenderLogic->CurDeviceSetIsStarNetLnk());
    const int selected = m_pTreeWidget->selectedItems().size();
    const bool demo = g_pProjectData->GetDemoModeEnable();
    const int kind = node->GetNodeType();
    // The root and the groups have a menu only when selected alone and outside demo mode.
    if ((kind == EnAllProcessorNode || kind == EnProcessorGroupNode) && (selected >= 2 || demo))
        return;

    QMenu menu;
    menu.setMouseTracking(true);
    menu.setWindowFlags(menu.windowFlags() | Qt::FramelessWindowHint);
    menu.setAttribute(Qt::WA_TranslucentBackground);
    const QString style = GetFontStyleSheet(g_menuStyle, "QMenu", 12);
    menu.setStyleSheet(style);
    menu.setMinimumWidth(200);
    // The text comes in marked for translation and is translated here. The type and number are
    // captured by value, as the connection outlives this call.
    auto add = [this](QMenu* into, const char* text, int type, int n) {
        QAction* action = into->addAction(tr(text));
        action->setShortcut(QKeySequence());
        connect(action, &QAction::triggered, this, [this, type, n] { RightMenuSlots(type, n); });
        return action;
    };
    // Offers only what still fits: with one place left the entry for two senders is dropped, and
    // with none nothing is added, not even a separator. closing asks for a separator after the
    // entries.
    auto addSenders = [&](bool closing) {
        if (remaining <= 0) return;
        menu.addSeparator();
        add(&menu, QT_TRANSLATE_NOOP("CMonitorTreeDlg", "添加1台主控"), 1, 1);
        if (remaining > 1) add(&menu, QT_TRANSLATE_NOOP("CMonitorTreeDlg", "添加2台主控"), 1, 2);
        add(&menu, QT_TRANSLATE_NOOP("CMonitorTreeDlg", "自定义添加..."), 1, -1);
        if (closing) menu.addSeparator();
    };
    const int firstOn = g_pSenderLogic->GetFirstONScIndex();
    if (kind == EnAllProcessorNode) {
        add(&menu, QT_TRANSLATE_NOOP("CMonitorTreeDlg", "添加主控组"), 0, -1);
        addSenders(false);
        if (g_pSenderLogic->IsSupportBanPortOutput(firstOn)) {
            menu.addSeparator();
            QMenu* outputs = menu.addMenu(tr("主备输出选项"));
            outputs->setStyleSheet(style);
            // Types 4 to 6 carry the mode themselves; RightMenuSlots does not use the number
            // passed with them.
            for (QAction* a :
                 {add(outputs, QT_TRANSLATE_NOOP("CMonitorTreeDlg", "自动"), 4, 0),
                  add(outputs, QT_TRANSLATE_NOOP("CMonitorTreeDlg", "仅主输出"), 5, 1),
                  add(outputs, QT_TRANSLATE_NOOP("CMonitorTreeDlg", "仅备输出"), 6, 2)})
                a->setIcon(QIcon());
        }
        menu.addSeparator();
    } else if (kind == EnProcessorGroupNode) {
        add(&menu, QT_TRANSLATE_NOOP("CMonitorTreeDlg", "添加主控组"), 0, -1);
        addSenders(true);
        add(&menu, QT_TRANSLATE_NOOP("CMonitorTreeDlg", "重命名"), 2, -1);
        menu.addSeparator();
        add(&menu, QT_TRANSLATE_NOOP("CMonitorTreeDlg", "删除"), 3, -1);
        menu.addSeparator();
    } else if (kind == EnProcessorNode) {
        if (!demo) {
            add(&menu, QT_TRANSLATE_NOOP("CMonitorTreeDlg", "添加主控组"), 0, -1);
            // Adding and renaming need a single target, while deleting below also works on several
            // senders.
            if (remaining > 0 && selected <= 1) addSenders(true);
        }
        if (selected <= 1 && g_pSenderLogic->IsSupportSenderRename(firstOn))
            add(&menu, QT_TRANSLATE_NOOP("CMonitorTreeDlg", "重命名"), 2, -1);
        // The last sender of the project is not offered for deletion.
        if (g_pProjectData->GetSenderCount() > 1) {
            menu.addSeparator();
            add(&menu, QT_TRANSLATE_NOOP("CMonitorTreeDlg", "删除"), 3, -1);
        }
        menu.addSeparator();
    } else {
        return;
    }
    RunMenu(&menu, QCursor::pos());
}

// Common entry for the context menu and the tool bar. Each command needs a selection, and its
// first node decides where new senders go and which kind of deletion runs.
void CMonitorTreeDlg::RightMenuSlots(int type, int n) {
    if (!g_pProjectData || !g_pRuntimeData) return;
    const QList<CProcessorTreeWidgetItem*> selected = Selected();
    if (selected.isEmpty() || !selected.first()) return;
    CProcessorTreeWidgetItem* first = selected.first();
    const bool single = selected.size() < 2;
    switch (type) {
        case 0:
            AddGroup(first, selected.size());
            break;
        case 1:
            AddSenders(first, n);
            break;
        case 2:
            // Several selected nodes cannot share one edit, so nothing happens.
            if (single) Rename(first);
            break;
        case 3:
            // The first node settles the kind. DeleteSenders skips nodes of other types in a mixed
            // selection, while a group is deleted only when selected alone.
            if (first->GetNodeType() == EnProcessorNode) {
                DeleteSenders(selected);
            } else if (first->GetNodeType() == EnProcessorGroupNode && single) {
                DeleteGroup(first);
            }
            break;
        case 4:
        case 5:
        case 6:
            // Types 4, 5 and 6 become modes 0, 1 and 2.
            SetPortOutputEnable(type - 4);
            break;
        default:
            break;
    }
}

void CMonitorTreeDlg::AddGroup(CProcessorTreeWidgetItem* first, int selected) {
    if (first->GetNodeType() > EnProcessorNode) return;
    const int groups = g_pProjectData->GetSenderGroupCount();
    g_pProjectData->AddGroupInfo(tr("主控组%1").arg(groups + 1));
    // The new group is taken to be the last in the list.
    const int last = g_pProjectData->GetSenderGroupCount() - 1;
    // With two or more nodes selected, the senders among them move into the new group; with one,
    // the group starts empty. This has to happen before RefreshWindow, which destroys the selected
    // items.
    if (selected >= 2) {
        const QUuid id = g_pProjectData->GetSenderGroupID(last);
        for (CProcessorTreeWidgetItem* item : Selected()) {
            if (item->GetNodeType() != EnProcessorNode) continue;
            if (CSender* s = g_pProjectData->GetSender(item->GetNodeIndex())) s->m_groupId = id;
        }
    }
    // The order carries the command: the stored node makes the rebuild select the new group, and
    // the rename that follows acts on whatever is selected.
    SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
    node.nodeType = EnProcessorGroupNode;
    node.nodeGroupIndex = last;
    g_pRuntimeData->SetCurSelectNode(node);
    RefreshWindow();
    RightMenuSlots(2, -1);
}

bool CMonitorTreeDlg::NewSenders(int n, const QUuid& group) {
    for (int i = 0; i < n; ++i) {
        // A sender that cannot be made is skipped and the loop goes on, so fewer than n may
        // arrive. A successful one is taken to be last in the project.
        if (!g_pProjectData->NewSender()) continue;
        if (CSender* s = g_pProjectData->GetSender(g_pProjectData->GetSenderCount() - 1))
            s->m_groupId = group;
    }
    return true;
}

void CMonitorTreeDlg::AddSenders(CProcessorTreeWidgetItem* first, int n) {
    if (g_pProjectData->GetSenderCount() > kMaxSenders) return;
    QUuid group;
    // New senders join the group of the selected sender or the selected group itself. From the
    // root or an ungrouped sender the id stays null and they are ungrouped.
    if (first->GetNodeType() == EnProcessorNode) {
        auto* parent = static_cast<CProcessorTreeWidgetItem*>(first->parent());
        if (parent && parent->GetNodeType() == EnProcessorGroupNode)
            group = g_pProjectData->GetSenderGroupID(parent->GetNodeIndex());
    } else if (first->GetNodeType() == EnProcessorGroupNode) {
        group = g_pProjectData->GetSenderGroupID(first->GetNodeIndex());
    }
    const bool star = IsStarMode();
    if (n >= 1) {
        if (n > kMaxSenders) return;
        // Asked before any sender exists, so cancelling leaves the project untouched. The first
        // argument is the number after the present count: 4 when there are 3 senders.
        if (star && !RunSetIPOffline(g_pProjectData->GetSenderCount() + 1, n, this)) return;
        NewSenders(n, group);
    } else {
        int count = 0, ports = 0;
        if (!RunAddProcessor(this, count, ports)) return;
        // The custom-add dialog takes the addresses itself.
        if (count > kMaxSenders) return;
        NewSenders(count, group);
        CSender* zero = g_pProjectData->GetSender(0);
        // Sender 0 stands for the whole project: if the chosen port count differs from its own,
        // every sender is given the new count.
        if (zero && ports > 0 && ports != zero->GetPortCount()) {
            for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i)
                g_pProjectData->GetSender(i)->SetPortCount(ports);
            const int port = g_pProjectData->GetCurPortIndex();
            // The current port may lie past the new count: with port 10 current and 8 ports
            // chosen, the current sender goes back to port 0.
            if (port < 0 || port >= ports) {
                if (CSender* cur = g_pProjectData->GetCurrentSender()) cur->SetRecentPortIndex(0);
            }
        }
    }
    // Set before the detection of star mode runs; without that detection the group is taken back
    // at once.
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

void CMonitorTreeDlg::Rename(CProcessorTreeWidgetItem* first) {
    const int kind = first->GetNodeType();
    if (kind != EnProcessorNode && kind != EnProcessorGroupNode) return;
    const int index = first->GetNodeIndex();
    // Makes the node current without changing the selection; CommitRename later compares the
    // current item with it.
    m_pTreeWidget->setCurrentItem(first, 0, QItemSelectionModel::NoUpdate);
    m_pTreeWidget->slotRename();
    // Drops a rename still waiting for its editor to close, so one closing signal does not commit
    // two names. Disconnecting an empty connection does nothing.
    disconnect(m_renameConnection);
    m_renameConnection = connect(m_pTreeWidget, &CProcessorTreeWidget::closeEditSignal, this,
                                 [this, first, kind, index] { CommitRename(first, kind, index); });
}

void CMonitorTreeDlg::CommitRename(QTreeWidgetItem* item, int kind, int index) {
    // Each rename commits once; later closing signals find no handler until Rename connects again.
    disconnect(m_renameConnection);
    // The node may be gone after a rebuild; only its address is compared.
    if (m_pTreeWidget->currentItem() != item || !g_pProjectData) return;
    // What the project file cannot hold never reaches the device either.
    const QString name =
        CXmlDocumentWriter::CleanName(static_cast<CProcessorTreeWidgetItem*>(item)->GetNodeName());
    // The device logic is given the name first, then the project's sender. If that sender no
    // longer exists the host is not refreshed.
    if (kind == EnProcessorNode) {
        if (g_pSenderLogic) g_pSenderLogic->SetSenderName(index, name);
        CSender* s = g_pProjectData->GetSender(index);
        if (!s) return;
        s->SetSenderName(name);
        s->ResetMonitorRenderParam(false);
        HostRefresh(0x14000);
    } else {
        // Groups are renamed by id, so the index from the start of the edit is translated first.
        g_pProjectData->SetGroupName(g_pProjectData->GetSenderGroupID(index), name);
        HostRefresh(0x14000);
    }
}

// Checks everything before deleting anything: a single refused sender stops the whole request.
// After that come the deletions, the background pictures, the addresses or the device data, and
// last the refreshes.
void CMonitorTreeDlg::DeleteSenders(const QList<CProcessorTreeWidgetItem*>& selected) {
    const int count = g_pProjectData->GetSenderCount();
    // A multiple selection must leave at least one sender: 3 selected out of 3 are refused.
    if (selected.size() >= 2 && selected.size() >= count) {
        Inform(this, tr("不能将主控全部删除。"));
        return;
    }
    const bool star = IsStarMode();
    QList<int> refused, deletable;
    for (CProcessorTreeWidgetItem* item : selected) {
        if (item->GetNodeType() != EnProcessorNode) continue;
        const int index = item->GetNodeIndex();
        const CSender* s = g_pProjectData->GetSender(index);
        if (!s) continue;
        const CPort* port0 = s->GetPort(0);
        // Port 0 speaks for the sender. One that backs up another sender is refused, while one
        // that backs up itself can go.
        if (port0 && port0->m_bBackupDest && port0->m_backupSrcSenderId != s->GetId()) {
            refused << index;
        } else {
            deletable << index;
        }
    }
    std::sort(refused.begin(), refused.end());
    std::sort(deletable.begin(), deletable.end());
    if (!refused.isEmpty()) {
        QStringList numbers;
        // Shown counting from 1, so index 0 is sender 1.
        for (int i : refused) numbers << QString::number(i + 1);
        Inform(this, tr("主控%1存在备份关系，请取消备份后再删除。").arg(numbers.join(",")));
        return;
    }
    // Only what was really deleted renumbers the pictures: a later deletion
    // that fails keeps its sender, and so its picture.
    QList<int> deleted;
    // Goes from the highest index down, so that the lower ones stay valid: of 1 and 3, number 3
    // goes first and 1 still means the same sender.
    for (int k = deletable.size() - 1; k >= 0; --k) {
        const bool ask = k == deletable.size() - 1;
        const bool done = g_pProjectData->DeleteSender(deletable[k], ask, true, star, this);
        // Only the first deletion asks the user. If it does not go through, nothing has changed
        // yet and the command ends.
        if (ask && !done) return;
        // Prepending turns the downward run back into ascending order.
        if (done) deleted.prepend(deletable[k]);
    }
    const QString folder = CConstantData::GetBKImagePath();
    // Each remaining picture moves down by the number of deleted senders below it. With 1 and 3
    // deleted out of five, 2 becomes 1 and 4 becomes 2. The ascending order matters, since 4 can
    // take the name of 2 only after 2 has moved.
    for (int old = 0; old < count; ++old) {
        if (deleted.contains(old)) continue;
        const int below =
            int(std::count_if(deleted.begin(), deleted.end(), [old](int d) { return d < old; }));
        if (below == 0) continue;
        const QString from = folder + CConstantData::GetSenderBKImgName(old, false);
        if (QFile::exists(from))
            QFile::rename(from, folder + CConstantData::GetSenderBKImgName(old - below, false));
    }
    if (star && g_pSenderLogic && g_pConfigData) {
        QList<DWORD> addresses;
        // Looked up with the indexes from before the deletion, so the list must still be in that
        // order here. An index past its end is skipped.
        g_pRuntimeData->GetSetIPArray(g_pSenderLogic->GetCurDeviceSetID(), addresses);
        for (int index : deleted)
            if (index < addresses.size()) g_pConfigData->DeleteSpecifiedIPByIP(addresses[index]);
        g_pConfigData->SpecifiedIPsSave();
        int duplicates = 0;
        DiscoverBesideBar(g_pSenderLogic, nullptr, duplicates, this);
        DetectAllBesideBar(g_pSenderLogic, true, this);
    } else if (g_pSenderLogic) {
        g_pSenderLogic->UpDateDataSenderToProject();
    }
    HostRefresh(0xFFFFFFFF);
    RefreshWindow();
    HostRefresh(0x5800);
}

// An empty group goes without a question. The senders of a filled one are kept and become
// ungrouped.
void CMonitorTreeDlg::DeleteGroup(CProcessorTreeWidgetItem* group) {
    if (group->childCount() > 0) {
        const StandardButton answer = CCustomMessageBox::question(
            this, tr("确定要删除选择的主控组吗（不会删除该组下的主控）？"), CMB_YesNo, CMB_Cancel);
        if (answer != CMB_Yes) return;
        // The ids must be cleared before the group goes. A sender left with the id of a deleted
        // group would match no group and not count as ungrouped either, so InsertAllNode would
        // show it nowhere.
        for (int c = 0; c < group->childCount(); ++c) {
            auto* child = static_cast<CProcessorTreeWidgetItem*>(group->child(c));
            if (child->GetNodeType() != EnProcessorNode) continue;
            if (CSender* s = g_pProjectData->GetSender(child->GetNodeIndex()))
                s->m_groupId = QUuid();
        }
    }
    g_pProjectData->DeleteSenderGroup(g_pProjectData->GetSenderGroupID(group->GetNodeIndex()));
    // Destroys the item passed in, so group must not be used after this.
    RefreshWindow();
    HostRefresh(0x5800);
}

// Builds a mask of ports for each online sender and sends it by the call its device type takes; a
// sender of neither type gets nothing. Mode 0 marks no port, so the mask stays zero.
void CMonitorTreeDlg::SetPortOutputEnable(int mode) {
    if (!g_pProjectData || !g_pSenderLogic) return;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        if (!g_pSenderLogic->IsSenderOnline(i)) continue;
        const CSender* s = g_pProjectData->GetSender(i);
        if (!s) continue;
        const int ports = g_pSenderLogic->GetPortCount(i);
        const bool fixed =
            g_pSenderLogic->IsSupportFixedBackUp(int(g_pSenderLogic->GetSenderTypeValue(i)), 0);
        // With fixed backup the ports come twice, and those from ports upward are the backups of
        // the first half.
        const int total = fixed ? 2 * ports : ports;
        uint8_t mask[kEnablePorts / 8] = {};
        // Keeps k inside the mask array, and inside the first 8 bytes for the type that is sent
        // the shorter mask.
        int limit = g_pSenderLogic->IsSenderZ() ? kBanPorts : kEnablePorts;
        for (int k = 0; k < total && k < limit; ++k) {
            const CPort* port = s->GetPort(k);
            if (!port) continue;
            const bool backup = port->m_bBackupDest || k >= ports;
            // Mode 1 marks the backup ports, mode 2 the main ones. With 4 ports and fixed backup,
            // and no port among the first 4 a backup, mode 1 gives 0xF0 in byte 0 and mode 2 gives
            // 0x0F.
            if ((mode == 1 && backup) || (mode == 2 && !backup)) SetBit(mask, k);
        }
        // The calls below take a list of senders; each is sent alone because its mask is its own.
        int indexes[1] = {i};
        if (g_pSenderLogic->IsSenderZ()) {
            SBanPortOutput ban;
            std::memcpy(&ban.mask, mask, sizeof(ban.mask));
            g_pSenderLogic->SetBanPortOutput(indexes, 1, &ban);
        } else if (g_pSenderLogic->IsProcessorV() && g_pFeedstageLogic) {
            SEnablePortOutput enable;
            enable.portCount = uint16_t(ports);
            // The whole array is sent, 20 bytes, however few ports the sender has.
            enable.portBits.assign(mask, mask + sizeof(mask));
            g_pFeedstageLogic->SetEnablePortOutput(indexes, 1, &enable);
        }
    }
}
