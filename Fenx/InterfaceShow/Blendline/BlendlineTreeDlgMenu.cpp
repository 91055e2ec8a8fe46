// The tree's context menu and the operations behind it and its tool bar:
// add a group or processors, rename, delete, get the screen information.
#include <QCursor>
#include <QFile>
#include <QMenu>
#include <algorithm>

#include "BlendlineGlobal.h"
#include "BlendlineTreeDlg.h"
#include "ConfigData.h"
#include "ConstantData.h"
#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "ISenderLogic.h"
#include "PageDetect.h"
#include "Port.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"

using namespace blendline;

namespace {
constexpr int kNoAutoClose = 0x7FFFFFFF;
constexpr int kMostProcessors = 254;

bool StarNetwork() {
    return g_pSenderLogic && g_pSenderLogic->CurDeviceSetIsStarNetLnk();
}

// Decides whether adding processors asks for addresses first and whether deleting them also
// removes their stored addresses.
bool SpecifiedOnStar() {
    return g_pConfigData && g_pConfigData->GetDetectStrategy() == enDsSpecifyIPAddr &&
           StarNetwork();
}

bool ToFibre(int index) {
    return g_pSenderLogic && g_pSenderLogic->IsSenderToFiber(index);
}

void Inform(QWidget* parent, const QString& text) {
    CCustomMessageBox::information(parent, text, CMB_Ok, CMB_Ok, kNoAutoClose);
}

// Port 0 of the processor is the backup destination of another processor.
bool BacksUpAnother(CSender* s) {
    // Only port 0 is examined. A port that backs up another port of its own processor does not
    // count, as the ids are then equal; a null processor gives false.
    const CPort* port = s ? s->GetPort(0) : nullptr;
    return port && port->m_bBackupDest && port->m_backupSrcSenderId != s->GetId();
}
}  // namespace

// Builds the menu from the kind of the first selected node, the demo mode, the number of selected
// nodes and the room for more processors. Each entry calls RightMenuSlots with its operation: 0
// adds a group, 1 adds processors, 2 renames, 3 deletes, 4 gets the screen information.
void CBlendlineTreeDlg::ContextMenuEvent() {
    if (!g_pProjectData || !g_pRuntimeData || !g_pConfigData) return;
    if (g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg())) return;
    const QList<CProcessorTreeWidgetItem*> selected = Selected();
    if (selected.isEmpty() || !selected.first()) return;
    CProcessorTreeWidgetItem* node = selected.first();
    const int kind = node->GetNodeType();
    const bool demo = g_pProjectData->GetDemoModeEnable();
    const bool one = selected.size() == 1;
    // Zero or less hides the entries for adding processors, and exactly 1 hides the one that adds
    // two.
    const int room = g_pRuntimeData->GetSenderCountLimit(StarNetwork());

    QMenu menu(this);
    menu.setWindowFlags(menu.windowFlags() | Qt::FramelessWindowHint);
    menu.setAttribute(Qt::WA_TranslucentBackground);
    menu.setMinimumWidth(200);
    menu.setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    auto entry = [this, &menu](const QString& text, int id, int subType = -1) {
        QAction* a = menu.addAction(text);
        // id and subType are captured by value because the action fires after this lambda has
        // returned.
        connect(a, &QAction::triggered, this, [this, id, subType] { RightMenuSlots(id, subType); });
    };
    auto addEntries = [&] {
        entry(tr("添加1台主控"), 1, 1);
        if (room != 1) entry(tr("添加2台主控"), 1, 2);
        entry(tr("自定义添加..."), 1, -1);
    };
    const int count = g_pProjectData->GetSenderCount();
    if (kind == EnAllProcessorNode || kind == EnProcessorGroupNode) {
        if (demo) {
            entry(tr("获取屏幕信息"), 4);
        } else {
            // With several nodes selected and a group or the root first, no menu opens at all.
            if (!one) return;
            entry(tr("添加主控组"), 0);
            if (room > 0) {
                menu.addSeparator();
                addEntries();
                if (kind == EnProcessorGroupNode) menu.addSeparator();
            }
            // One processor on fibre is enough to withhold the screen information: a group of
            // three with one on fibre does not offer it. For the root, every processor of the
            // project is examined.
            bool fibre = false;
            if (kind == EnProcessorGroupNode) {
                entry(tr("重命名"), 2);
                menu.addSeparator();
                entry(tr("删除"), 3);
                const QUuid id = g_pProjectData->GetSenderGroupID(node->GetNodeIndex());
                for (int i = 0; i < count; ++i)
                    if (g_pProjectData->GetGroupIDBySenderIndex(i) == id && ToFibre(i))
                        fibre = true;
            } else {
                for (int i = 0; i < count; ++i)
                    if (ToFibre(i)) fibre = true;
            }
            if (!fibre) {
                menu.addSeparator();
                entry(tr("获取屏幕信息"), 4);
            }
        }
    } else if (kind == EnProcessorNode) {
        if (!demo) {
            entry(tr("添加主控组"), 0);
            if (room > 0) {
                menu.addSeparator();
                // Adding processors needs a single node, as its place in the tree decides the
                // target group. Adding a group stays available for several, since AddGroup moves
                // them into the new one.
                if (one) {
                    addEntries();
                    menu.addSeparator();
                }
            }
        }
        if (one && RenameAllowed()) entry(tr("重命名"), 2);
        // The last remaining processor is not offered for deletion.
        if (count > 1) {
            menu.addSeparator();
            entry(tr("删除"), 3);
        }
        // Tests the project's current processor, which ItemChange sets on a single selection, and
        // not each selected one.
        if (!ToFibre(g_pProjectData->GetCurSenderIndex())) {
            menu.addSeparator();
            entry(tr("获取屏幕信息"), 4);
        }
    }
    // Can happen in demo mode: a project whose only processor cannot be renamed and goes to fibre
    // yields no entry.
    if (menu.isEmpty()) return;
    // The menu lives on this stack frame and is destroyed on return, so it cannot be used beyond
    // this call.
    RunMenu(&menu, QCursor::pos());
}

// Common entry for the menu and the tool bar. The selection is read afresh here, so an operation
// works on what is selected when it starts. An unknown id does nothing.
void CBlendlineTreeDlg::RightMenuSlots(int nID, int subType) {
    if (!g_pProjectData || !g_pRuntimeData) return;
    const QList<CProcessorTreeWidgetItem*> selected = Selected();
    if (selected.isEmpty() || !selected.first()) return;
    CProcessorTreeWidgetItem* node = selected.first();
    switch (nID) {
        case 0:
            AddGroup(selected);
            break;
        case 1:
            AddProcessors(node, subType);
            break;
        case 2:
            Rename(selected);
            break;
        case 3:
            // The first node picks the kind of deletion. Groups are deleted one at a time, and the
            // root is never deleted.
            if (node->GetNodeType() == EnProcessorNode)
                DeleteProcessors(selected);
            else if (node->GetNodeType() == EnProcessorGroupNode && selected.size() == 1)
                DeleteGroup(node);
            break;
        case 4:
            GetScreenInfo();
            break;
        default:
            break;
    }
}

void CBlendlineTreeDlg::AddGroup(const QList<CProcessorTreeWidgetItem*>& selected) {
    const int kind = selected.first()->GetNodeType();
    // The range test relies on the root, group and processor kinds being consecutive enum values
    // in that order.
    if (kind < EnAllProcessorNode || kind > EnProcessorNode) return;
    // The proposed name counts from 1: with two groups present the new one gets number 3. The
    // index is read after the insertion and takes the new group to be the last.
    g_pProjectData->AddGroupInfo(tr("主控组%1").arg(g_pProjectData->GetSenderGroupCount() + 1));
    const int last = g_pProjectData->GetSenderGroupCount() - 1;
    // Several selected processors move into the new group; a single selected one stays where it
    // is.
    if (selected.size() > 1) {
        const QUuid id = g_pProjectData->GetSenderGroupID(last);
        for (CProcessorTreeWidgetItem* item : selected) {
            if (item->GetNodeType() != EnProcessorNode) continue;
            if (CSender* s = g_pProjectData->GetSender(item->GetNodeIndex())) s->m_groupId = id;
        }
    }
    // Remembered before the rebuild, so that RefreshWindow selects the new group and the rename
    // that follows acts on it. The items in selected must not be used after that rebuild.
    SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
    node.nodeType = EnProcessorGroupNode;
    node.nodeGroupIndex = last;
    g_pRuntimeData->SetCurSelectNode(node);
    RefreshWindow();
    RightMenuSlots(2);
}

// New processors join the selected group or the group that holds the selected processor; otherwise
// they go to the top level. subType is the number to add, and zero or less opens a dialog that
// asks for it.
void CBlendlineTreeDlg::AddProcessors(CProcessorTreeWidgetItem* node, int subType) {
    if (g_pProjectData->GetSenderCount() > kMostProcessors) return;
    if (subType > kMostProcessors) return;
    QUuid target;
    if (node->GetNodeType() == EnProcessorGroupNode) {
        target = g_pProjectData->GetSenderGroupID(node->GetNodeIndex());
    } else if (node->GetNodeType() == EnProcessorNode) {
        // A processor outside any group has the root or nothing as its parent, and target then
        // stays null.
        auto* parent = static_cast<CProcessorTreeWidgetItem*>(node->parent());
        if (parent && parent->GetNodeType() == EnProcessorGroupNode)
            target = g_pProjectData->GetSenderGroupID(parent->GetNodeIndex());
    }
    // Takes the last index as the processor just created. If NewSender fails, the group id must
    // not be written, as the last one would be an older processor.
    auto addOne = [&target] {
        if (!g_pProjectData->NewSender()) return;
        g_pProjectData->GetSender(g_pProjectData->GetSenderCount() - 1)->m_groupId = target;
    };
    const bool specified = SpecifiedOnStar();
    if (subType <= 0) {
        int count = 0, ports = 0;
        if (!RunAddProcessor(this, count, ports)) return;
        // Read before the port count changes, so that the check below still sees the old port.
        const int port = g_pProjectData->GetCurPortIndex();
        for (int i = 0; i < count; ++i) addOne();
        CSender* first = g_pProjectData->GetSender(0);
        // A port count that differs from the first processor's is applied to the whole project,
        // older processors included.
        if (first && ports != first->GetPortCount()) {
            for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i)
                g_pProjectData->GetSender(i)->SetPortCount(ports);
            // A current port that no longer exists falls back to 0: port 5 is reset when only 4
            // ports remain, port 2 is kept.
            if (port < 0 || port >= ports)
                if (CSender* s = g_pProjectData->GetCurrentSender()) s->SetRecentPortIndex(0);
        }
    } else {
        // The addresses are asked for before anything is added, so cancelling leaves the project
        // unchanged. Numbering continues after the existing processors: with three present the
        // first new one is number 4.
        if (specified &&
            !RunIPOffline(g_pProjectData->GetSenderCount() + 1, subType, true, false, this))
            return;
        for (int i = 0; i < subType; ++i) addOne();
    }
    g_pRuntimeData->SetAddGroupId(true, target);
    // Only the kind changes and the stored processor index stays, so adding from a group leads
    // back to the processor selected last.
    SNodeSelect remembered = g_pRuntimeData->GetCurSelectNode();
    remembered.nodeType = EnProcessorNode;
    g_pRuntimeData->SetCurSelectNode(remembered);
    if (specified) {
        if (g_pSenderLogic) DetectAllBesideBar(g_pSenderLogic, true, this);
    } else {
        g_pRuntimeData->SetAddGroupId(false, QUuid());
    }
    RefreshWindow();
    HostRefresh(0x5801);
}

// Opens the tree's inline editor and stores the name later, when the editor reports that it has
// closed. Works for exactly one group or processor.
void CBlendlineTreeDlg::Rename(const QList<CProcessorTreeWidgetItem*>& selected) {
    if (selected.size() != 1) return;
    CProcessorTreeWidgetItem* item = selected.first();
    const int kind = item->GetNodeType();
    const int index = item->GetNodeIndex();
    if (kind != EnProcessorGroupNode && kind != EnProcessorNode) return;
    m_pTreeWidget->slotRename();
    // Drops the handler of the previous rename; otherwise each rename would leave one more handler
    // running on every close.
    disconnect(m_renameConnection);
    m_renameConnection = connect(
        m_pTreeWidget, &CProcessorTreeWidget::closeEditSignal, this, [this, item, kind, index] {
            // item is compared only as a pointer and nothing is read through it, so a node deleted
            // by a rebuild does no harm here.
            auto* current = static_cast<CProcessorTreeWidgetItem*>(m_pTreeWidget->currentItem());
            // The item may be gone with a rebuild: only the same node counts.
            if (!current || current != item || current->GetNodeType() != kind ||
                current->GetNodeIndex() != index || !g_pProjectData)
                return;
            const QString name = current->GetNodeName();
            if (kind == EnProcessorNode) {
                // The name goes to the sender logic as well as to the project data.
                if (g_pSenderLogic) g_pSenderLogic->SetSenderName(index, name);
                if (CSender* s = g_pProjectData->GetSender(index)) {
                    s->SetSenderName(name);
                    s->ResetMonitorRenderParam(false);
                }
            } else {
                g_pProjectData->SetGroupName(g_pProjectData->GetSenderGroupID(index), name);
            }
            HostRefresh(0x10000);
        });
}

// Makes its refusals before anything is changed, then deletes, renumbers the pictures, updates the
// addresses and rebuilds the tree. The passed items are read only at the start, into plain
// indexes.
void CBlendlineTreeDlg::DeleteProcessors(const QList<CProcessorTreeWidgetItem*>& selected) {
    const int count = g_pProjectData->GetSenderCount();
    QList<int> chosen;
    for (CProcessorTreeWidgetItem* item : selected)
        if (item->GetNodeType() == EnProcessorNode) chosen << item->GetNodeIndex();
    // Selecting all of several processors is refused: with three in the project, two may go but
    // not three.
    if (chosen.size() > 1 && chosen.size() >= count) {
        Inform(this, tr("不能将主控全部删除。"));
        return;
    }
    QList<int> backups, doomed;
    // A single processor that serves as a backup blocks the whole request, including the others
    // that could be deleted.
    for (int index : chosen)
        (BacksUpAnother(g_pProjectData->GetSender(index)) ? backups : doomed) << index;
    std::sort(backups.begin(), backups.end());
    std::sort(doomed.begin(), doomed.end());
    if (!backups.isEmpty()) {
        QStringList numbers;
        // Users see numbers from 1, the indexes start at 0.
        for (int index : backups) numbers << QString::number(index + 1);
        Inform(this, tr("主控%1存在备份关系，请取消备份后再删除。").arg(numbers.join(",")));
        return;
    }
    const bool star = SpecifiedOnStar();
    QList<int> deleted;
    // Goes from the highest index down, because a deletion shifts the processors behind it. For 1,
    // 3 and 4 the order is 4, 3, 1, and each index is still right when its turn comes.
    for (int k = doomed.size() - 1; k >= 0; --k) {
        const bool first = k == doomed.size() - 1;
        const bool done = g_pProjectData->DeleteSender(doomed[k], first, true, star, this);
        // If the first deletion does not happen, the whole operation ends with no other processor
        // touched. A later failure skips just that processor.
        if (first && !done) return;
        // Prepending while counting down leaves the list in ascending order.
        if (done) deleted.prepend(doomed[k]);
    }
    // Needs the count from before the deletion, since the picture files still carry the old
    // numbers.
    RenumberPictures(count, deleted);
    if (star && g_pSenderLogic && g_pConfigData) {
        QList<DWORD> addresses;
        // Fetched once before the loop and removed by address, so one removal cannot shift the
        // entry of the next.
        g_pRuntimeData->GetSetIPArray(g_pSenderLogic->GetCurDeviceSetID(), addresses);
        for (int u : deleted)
            if (u < addresses.size()) g_pConfigData->DeleteSpecifiedIPByIP(addresses[u]);
        g_pConfigData->SpecifiedIPsSave();
        unsigned int duplicates[256] = {};
        int found = 0;
        DiscoverBesideBar(g_pSenderLogic, duplicates, found, this);
        DetectAllBesideBar(g_pSenderLogic, true, this);
    } else if (g_pSenderLogic) {
        g_pSenderLogic->UpDateDataSenderToProject();
    }
    RefreshWindow();
    HostRefresh(0x5800);
}

// Each remaining picture moves down by the number of deleted processors below it. With five
// processors and 1 and 3 deleted, picture 2 becomes 1 and picture 4 becomes 2, while 0 stays.
void CBlendlineTreeDlg::RenumberPictures(int countBefore, const QList<int>& deleted) {
    if (deleted.isEmpty()) return;
    const QString folder = CConstantData::GetBKImagePath();
    int removedBelow = 0;
    // Ascending order: each target is either a deleted processor's name or
    // one already moved on, so only a stale leftover can be in the way.
    for (int k = 0; k < countBefore; ++k) {
        if (deleted.contains(k)) {
            ++removedBelow;
            continue;
        }
        if (removedBelow == 0) continue;
        const QString from = folder + CConstantData::GetSenderBKImgName(k, false);
        const QString to = folder + CConstantData::GetSenderBKImgName(k - removedBelow, false);
        if (!QFile::exists(from)) continue;
        // QFile::rename does not overwrite an existing file, so the target has to go first.
        if (QFile::exists(to)) QFile::remove(to);
        QFile::rename(from, to);
    }
}

// Removes the group but keeps its processors, which move to the top level. An empty group goes
// without a question.
void CBlendlineTreeDlg::DeleteGroup(CProcessorTreeWidgetItem* node) {
    const QUuid id = g_pProjectData->GetSenderGroupID(node->GetNodeIndex());
    if (node->childCount() > 0 &&
        CCustomMessageBox::question(this, tr("确定要删除选择的主控组吗（不会删除该组下的主控）？"),
                                    CMB_YesNo, CMB_Cancel) != CMB_Yes)
        return;
    // The children are read before RefreshWindow, which discards the nodes.
    for (int i = 0; i < node->childCount(); ++i) {
        auto* child = static_cast<CProcessorTreeWidgetItem*>(node->child(i));
        if (child->GetNodeType() != EnProcessorNode) continue;
        if (CSender* s = g_pProjectData->GetSender(child->GetNodeIndex())) s->m_groupId = QUuid();
    }
    g_pProjectData->DeleteSenderGroup(id);
    RefreshWindow();
    HostRefresh(0x5800);
}

// Looks for the first processor that is both online and selected, and lets it answer for the
// selection. The work itself is left to whoever is connected to GotInfoSignal.
void CBlendlineTreeDlg::GetScreenInfo() {
    int found = -1;
    for (int i = 0; i < g_pProjectData->GetSenderCount() && found < 0; ++i)
        if (g_pSenderLogic && g_pSenderLogic->IsSenderOnline(i) &&
            g_pRuntimeData->IsSenderSelected(enBlendlineDlg, i))
            found = i;
    if (found < 0) {
        Inform(this, tr("没有探测到主控"));
        return;
    }
    // g_pSenderLogic needs no test here, because a processor is only found when it exists.
    if (g_pConfigData && g_pConfigData->IsShowAdvancedBlendline() &&
        !g_pSenderLogic->IsSupportAdvancedBlendlineLabel(found)) {
        Inform(this, tr("该功能不支持当前类型的主控。"));
        return;
    }
    emit GotInfoSignal();
}
