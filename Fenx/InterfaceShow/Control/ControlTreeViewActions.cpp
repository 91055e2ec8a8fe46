// The sender tree's context menu and the actions it and the tree tool bar
// start.
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QPixmap>
#include <algorithm>

#include "ConfigData.h"
#include "ConstantData.h"
#include "ControlGlobal.h"
#include "ControlTreeView.h"
#include "CustomAddProcessorDlg.h"
#include "CustomIconStyle.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "IFeedstageLogic.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "PageDetect.h"
#include "Port.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "ProjectData.h"
#include "QuickRestoreFactoryDlg.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SetIPOfflineDlg.h"
#include "XmlDocumentWriter.h"

using namespace control;

namespace {
// The values index both m_actions and the text table in GetActionStr, so the order here is
// binding. ActAddOne is 6, for example, and the seventh text is the one for adding a single
// sender. A new entry needs its text at the same place in the table and an ActionCount that covers
// it.
enum {
    ActRename,
    ActDelete,
    Act3D,
    ActQuickRestore,
    ActSetIP,
    ActAddGroup,
    ActAddOne,
    ActAddTwo,
    ActAddCustom,
    ActImport,
    ActExport,
    ActImportAll,
    ActExportAll,
};

// The most senders a project holds.
constexpr int kMaxSenders = 254;

// The cast is unchecked: it relies on the tree holding CProcessorTreeWidgetItem objects and
// nothing else. A plain QTreeWidgetItem added to the tree would be misread by the handlers below.
CProcessorTreeWidgetItem* Item(QTreeWidgetItem* item) {
    return static_cast<CProcessorTreeWidgetItem*>(item);
}

// Detection by the addresses the user gave, on a star network.
bool SpecifiedIP() {
    // The pointer tests come first, so a true result also means that both globals are set.
    // DealDeleteNode leans on this and uses them without a further test when the result was true.
    return g_pConfigData && g_pSenderLogic && g_pConfigData->GetDetectStrategy() == 2 &&
           g_pSenderLogic->CurDeviceSetIsStarNetLnk();
}

bool SenderS() {
    return g_pSenderLogic && g_pSenderLogic->IsSenderS();
}
}  // namespace

// An action outside 0 to ActionCount - 1 gives an empty string, so the table is not read past its
// ends.
QString CControlTreeView::GetActionStr(int action) const {
    // QT_TRANSLATE_NOOP only marks the texts for the translation tools; the lookup happens in tr()
    // at each call, in the language then installed. The array is sized by ActionCount, so a
    // forgotten text would leave a null pointer at the end, not a compile error.
    static const char* const texts[ActionCount] = {
        QT_TRANSLATE_NOOP("CControlTreeView", "重命名"),
        QT_TRANSLATE_NOOP("CControlTreeView", "删除"),
        QT_TRANSLATE_NOOP("CControlTreeView", "开启3D"),
        QT_TRANSLATE_NOOP("CControlTreeView", "整屏快速恢复出厂设置..."),
        QT_TRANSLATE_NOOP("CControlTreeView", "设置IP地址"),
        QT_TRANSLATE_NOOP("CControlTreeView", "添加主控组"),
        QT_TRANSLATE_NOOP("CControlTreeView", "添加1台主控"),
        QT_TRANSLATE_NOOP("CControlTreeView", "添加2台主控"),
        QT_TRANSLATE_NOOP("CControlTreeView", "自定义添加..."),
        QT_TRANSLATE_NOOP("CControlTreeView", "主控参数导入..."),
        QT_TRANSLATE_NOOP("CControlTreeView", "主控参数导出..."),
        QT_TRANSLATE_NOOP("CControlTreeView", "所有主控参数导入..."),
        QT_TRANSLATE_NOOP("CControlTreeView", "所有主控参数导出..."),
    };
    if (action < 0 || action >= ActionCount) return QString();
    return tr(texts[action]);
}

// Sets up the menu and the actions the other methods index, so it has to run before them and after
// m_pTreeWidget exists. It must run once only, since a second call would append another set to
// m_actions.
void CControlTreeView::InitContol() {
    m_pMenu = new QMenu(this);
    auto* style = new CCustomIconStyle(16);
    // QWidget::setStyle does not take ownership, so the menu is made the parent and the style is
    // freed with it.
    style->setParent(m_pMenu);
    m_pMenu->setStyle(style);
    m_pMenu->setMinimumWidth(200);
    // The actions belong to this view and not to the menu. QMenu::clear deletes actions the menu
    // owns, so these survive each refill in SetRightBtnMenu while the menu's own separators go.
    for (int i = 0; i < ActionCount; ++i) m_actions << new QAction(GetActionStr(i), this);
    m_actions[ActImport]->setIcon(QIcon(":/ToolBar/Import/Normal.svg"));
    m_actions[ActImportAll]->setIcon(QIcon(":/ToolBar/Import/Normal.svg"));
    m_actions[ActExport]->setIcon(QIcon(":/ToolBar/Export/Normal.svg"));
    m_actions[ActExportAll]->setIcon(QIcon(":/ToolBar/Export/Normal.svg"));
    m_pTreeWidget->SetRightBtnMenu(m_pMenu);
    m_pTreeWidget->setIconSize(QSize(32, 26));
}

// The argument is a count or a code: 1 and 2 add that many senders, -1 is passed on so that
// DealAdd asks for the number in a dialog, and -2 adds a group. Other values do nothing.
void CControlTreeView::AddNodes(int n) {
    switch (n) {
        case 1:
        case 2:
        case -1:
            DealAdd(n);
            break;
        case -2:
            DealAddGroup();
            // DealAddGroup leaves the new group as the selected node in the run-time data, so the
            // rename that follows is meant for it.
            m_actions[ActRename]->trigger();
            break;
        default:
            break;
    }
}

// Calls the matching handler directly, except for renaming, which goes through the QAction so that
// whatever is connected to its triggered signal runs.
void CControlTreeView::DealAction(int action) {
    switch (action) {
        case ActRename:
            m_actions[ActRename]->trigger();
            break;
        case ActDelete:
            DealDeleteNode();
            break;
        case Act3D:
            Deal3DOffOn();
            break;
        case ActQuickRestore:
            DealQuickRestore();
            break;
        case ActSetIP:
            DealSetIpAddr();
            break;
        case ActAddGroup:
            DealAddGroup();
            m_actions[ActRename]->trigger();
            break;
        case ActAddOne:
            DealAdd(1);
            break;
        case ActAddTwo:
            DealAdd(2);
            break;
        case ActAddCustom:
            // Any count below 1 makes DealAdd open its dialog, so -1 stands for a number the user
            // has yet to choose.
            DealAdd(-1);
            break;
        case ActImport:
        case ActImportAll:
            DealImportParam(action == ActImportAll);
            break;
        case ActExport:
        case ActExportAll:
            DealExportParam(action == ActExportAll);
            break;
        default:
            break;
    }
}

// Refills the one menu from the current selection. The first selected item decides which kind of
// menu is built; the number of selected items then removes entries that make sense for a single
// node only.
void CControlTreeView::SetRightBtnMenu() {
    // Clearing comes before the tests, so a locked page or an empty selection leaves an empty menu
    // and not the entries of the previous click.
    m_pMenu->clear();
    if (IsPageLocked() || !g_pProjectData || !g_pSenderLogic || !g_pRuntimeData) return;
    const QList<QTreeWidgetItem*> items = m_pTreeWidget->selectedItems();
    if (items.isEmpty()) return;
    const CProcessorTreeWidgetItem* first = Item(items.first());
    const int kind = first->GetNodeType();
    const int index = first->GetNodeIndex();
    const int n = items.size();
    const int limit =
        g_pRuntimeData->GetSenderCountLimit(g_pSenderLogic->CurDeviceSetIsStarNetLnk());
    const bool demo = g_pProjectData->GetDemoModeEnable();
    // For a sender node this makes the clicked sender the current one. ParamSender later reads the
    // current index back, which is how the import and export entries find their sender.
    g_pProjectData->SetCurrentSender(index);

    // The group entry is added whatever the limit is. With a limit of 0 it stays alone, with 1 the
    // entries for one sender and for a custom number join it, and from 2 on the entry for two
    // senders as well.
    auto addBlock = [&] {
        m_pMenu->addAction(m_actions[ActAddGroup]);
        if (limit <= 0) return;
        m_pMenu->addSeparator();
        m_pMenu->addAction(m_actions[ActAddOne]);
        if (limit >= 2) m_pMenu->addAction(m_actions[ActAddTwo]);
        m_pMenu->addAction(m_actions[ActAddCustom]);
        m_pMenu->addSeparator();
    };
    // The action object is reused for each menu, so the check mark of the sender clicked before is
    // taken off here and set again below only for a sender that can be switched.
    m_actions[Act3D]->setCheckable(false);
    m_actions[Act3D]->setChecked(false);
    switch (kind) {
        case EnAllProcessorNode:
            if (!demo && n < 2) addBlock();
            // This count comes from the sender logic, while the delete entry further down asks the
            // project. The two are separate lists, and parameters can be exchanged only when the
            // logic knows at least one sender.
            if (g_pSenderLogic->GetSenderCount() > 0 && !SenderS()) {
                m_pMenu->addAction(m_actions[ActImportAll]);
                m_pMenu->addAction(m_actions[ActExportAll]);
                m_pMenu->addSeparator();
            }
            m_pMenu->addAction(m_actions[ActQuickRestore]);
            break;
        case EnProcessorGroupNode:
            if (!demo && n < 2) addBlock();
            m_pMenu->addAction(m_actions[ActRename]);
            m_pMenu->addSeparator();
            m_pMenu->addAction(m_actions[ActDelete]);
            break;
        case EnProcessorNode: {
            if (!demo) {
                // Unlike the entries for adding senders, this one stays with several senders
                // selected, because DealAddGroup then moves all of them into the new group.
                m_pMenu->addAction(m_actions[ActAddGroup]);
                if (limit > 0) {
                    m_pMenu->addSeparator();
                    if (n <= 1) {
                        m_pMenu->addAction(m_actions[ActAddOne]);
                        if (limit >= 2) m_pMenu->addAction(m_actions[ActAddTwo]);
                        m_pMenu->addAction(m_actions[ActAddCustom]);
                        m_pMenu->addSeparator();
                    }
                }
            }
            if (n <= 1 &&
                g_pSenderLogic->IsSupportSenderRename(g_pSenderLogic->GetFirstONScIndex()))
                m_pMenu->addAction(m_actions[ActRename]);
            // With a single sender in the project the entry is left out, so the menu offers no way
            // to empty the project.
            if (g_pProjectData->GetSenderCount() >= 2) {
                m_pMenu->addSeparator();
                m_pMenu->addAction(m_actions[ActDelete]);
            }
            const bool online = g_pSenderLogic->IsSenderOnline(index);
            // An address can be set here only for one sender that is offline and only while
            // detection goes by given addresses; in the other strategies DealSetIpAddr is not
            // offered.
            if (SpecifiedIP() && !online && n < 2) {
                m_pMenu->addSeparator();
                m_pMenu->addAction(m_actions[ActSetIP]);
            }
            if (g_pSenderLogic->IsSupport3D(index) && !g_pSenderLogic->IsSupportNew3D(index) &&
                n < 2) {
                SHwSender3D info;
                g_pSenderLogic->GetSender3DInfo(index, info);
                // The action has to be checkable before the state is set, as QAction does not show
                // a check mark otherwise.
                m_actions[Act3D]->setCheckable(true);
                m_actions[Act3D]->setChecked(info.bEnable3D);
                m_pMenu->addAction(m_actions[Act3D]);
                // Keeps the rename text in line with the checkable entry.
                QPixmap blank(15, 15);
                blank.fill(Qt::transparent);
                m_actions[ActRename]->setIcon(QIcon(blank));
            } else {
                m_actions[ActRename]->setIcon(QIcon());
            }
            if (online && n <= 1 && !SenderS()) {
                m_pMenu->addSeparator();
                m_pMenu->addAction(m_actions[ActImport]);
                m_pMenu->addAction(m_actions[ActExport]);
            }
            break;
        }
        case EnSignalNode:
            if (g_pSenderLogic->IsProcessorV()) m_pMenu->addAction(m_actions[ActRename]);
            break;
        default:
            break;
    }
}

// Takes the text already edited in the tree item and carries it to where the name is kept. It goes
// on only if exactly one item is selected and that item is also the current one, so an edit that
// ends during a change of selection does not rename another node.
void CControlTreeView::DealRenameNode() {
    if (!g_pProjectData || !g_pRuntimeData) return;
    const QList<QTreeWidgetItem*> items = m_pTreeWidget->selectedItems();
    if (items.size() != 1 || items.first() != m_pTreeWidget->currentItem()) return;
    const CProcessorTreeWidgetItem* item = Item(items.first());
    // What the project file cannot hold never reaches the device either.
    const QString name = CXmlDocumentWriter::CleanName(item->GetNodeName());
    const int index = item->GetNodeIndex();
    switch (item->GetNodeType()) {
        case EnProcessorGroupNode:
            // For a group node the index counts groups, so it is first turned into the group's id,
            // under which the name is stored.
            g_pProjectData->SetGroupName(g_pProjectData->GetSenderGroupID(index), name);
            break;
        case EnSignalNode: {
            const SSelInputVideoInfo in = g_pRuntimeData->GetSelInputInfo();
            // An input signal has no index of its own here: its slot, source index and source type
            // from the run-time data identify it together with the sender.
            if (g_pFeedstageLogic)
                g_pFeedstageLogic->SetInputSignalName(g_pRuntimeData->GetSelNodeScIndex(),
                                                      in.slotNum, in.sourceIndex, in.sourceType,
                                                      name);
            break;
        }
        case EnProcessorNode: {
            // The project keeps the name even when the device refused it.
            if (g_pSenderLogic) g_pSenderLogic->SetSenderName(index, name);
            CSender* s = g_pProjectData->GetSender(index);
            if (!s) return;
            s->SetSenderName(name);
            s->ResetMonitorRenderParam(false);
            break;
        }
        default:
            return;
    }
    HostRefresh(0x10000);
}

// Background pictures are named after the sender's index, so after a deletion each surviving
// picture moves down by the number of deleted senders before it. With countBefore 5 and 1 and 3
// deleted, picture 2 becomes 1 and picture 4 becomes 2. Both arguments refer to the numbering
// before the deletion.
void CControlTreeView::RenumberPictures(const QList<int>& deleted, int countBefore) {
    const QString folder = CConstantData::GetBKImagePath();
    int gone = 0;
    // Walking upwards matters: a target index has either been deleted or had its own picture moved
    // already, so no picture still waiting to be moved is overwritten.
    for (int old = 0; old < countBefore; ++old) {
        if (deleted.contains(old)) {
            ++gone;
            continue;
        }
        // Senders in front of the first deleted one keep their index, and their files are not
        // touched.
        if (gone == 0) continue;
        const QString from = folder + CConstantData::GetSenderBKImgName(old, false);
        if (!QFile::exists(from)) continue;
        const QString to = folder + CConstantData::GetSenderBKImgName(old - gone, false);
        // QFile::rename fails if the target exists, so the old file has to go first.
        QFile::remove(to);
        QFile::rename(from, to);
    }
}

// Shared end of both deletions: picks the sub-dialog that fits the node now selected, then
// redraws. It uses g_pRuntimeData unchecked, so the caller must have tested it.
void CControlTreeView::AfterDeletion() {
    const int kind = g_pRuntimeData->GetCurSelectNode().nodeType;
    g_pRuntimeData->SetDesignSubDlg(kind >= EnProcessorNode ? enSingleSenderLayout
                                                            : enSenderTypeInfo);
    RefreshWindow();
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x4000, false, false, true);
}

// Deletes either the selected senders or one group, depending on the first selected item. Senders
// are sorted into those that may go and those that hold another's backup, and one of the latter
// stops the whole request before anything changes.
void CControlTreeView::DealDeleteNode() {
    if (!g_pProjectData || !g_pRuntimeData) return;
    const QList<QTreeWidgetItem*> items = m_pTreeWidget->selectedItems();
    if (items.isEmpty()) return;
    const CProcessorTreeWidgetItem* first = Item(items.first());
    const int count = g_pProjectData->GetSenderCount();
    if (first->GetNodeType() == EnProcessorNode) {
        // With three senders in the project, selecting three is refused and selecting two goes on.
        if (items.size() >= 2 && items.size() >= count) {
            Inform(this, tr("不能将主控全部删除。"));
            return;
        }
        QList<int> backups, doomed;
        for (QTreeWidgetItem* it : items) {
            if (Item(it)->GetNodeType() != EnProcessorNode) continue;
            const int s = Item(it)->GetNodeIndex();
            CSender* sender = g_pProjectData->GetSender(s);
            if (!sender) continue;
            // Port 0 speaks for the sender: if it is the backup target of a different sender, this
            // one may not be deleted. A backup from a port of the same sender does not count,
            // since it disappears together with it.
            const CPort* port = sender->GetPort(0);
            const bool fed =
                port && port->m_bBackupDest && port->m_backupSrcSenderId != sender->GetId();
            (fed ? backups : doomed) << s;
        }
        std::sort(backups.begin(), backups.end());
        std::sort(doomed.begin(), doomed.end());
        if (!backups.isEmpty()) {
            QStringList numbers;
            // Indexes start at 0 but users count from 1, so senders 0 and 2 are reported as "1,3".
            for (int s : backups) numbers << QString::number(s + 1);
            Inform(this, tr("主控%1存在备份关系，请取消备份后再删除。").arg(numbers.join(",")));
            return;
        }
        if (doomed.isEmpty()) return;
        // Asked once before anything is deleted, so the same answer governs reading the addresses,
        // deleting and cleaning up.
        const bool specified = SpecifiedIP();
        // The addresses by the senders' old places.
        QList<DWORD> addresses;
        // This has to come before the first deletion: afterwards the list may no longer line up
        // with the indexes collected in gone.
        if (specified)
            g_pRuntimeData->GetSetIPArray(g_pSenderLogic->GetCurDeviceSetID(), addresses);
        // The data library may still refuse a later sender (a locked port
        // declined, a sender another backs up): only the senders really
        // gone move the pictures and drop their addresses.
        QList<int> gone;
        // The highest index goes first, because deleting a sender shifts those behind it. For 1
        // and 3 the order is 3, then 1; the other way round, index 3 would already mean a
        // different sender.
        for (int i = doomed.size() - 1; i >= 0; --i) {
            const bool ask = i == doomed.size() - 1;
            const bool done = g_pProjectData->DeleteSender(doomed[i], ask, true, specified, this);
            // Only the first call may ask the user. If it fails, nothing has been deleted yet and
            // the method can simply stop; a later failure just leaves that sender out of gone.
            if (ask && !done) return;
            // Prepending turns the downward walk back into ascending order.
            if (done) gone.prepend(doomed[i]);
        }
        RenumberPictures(gone, count);
        if (specified) {
            // Each address is removed by its value and not by its place, so removing one does not
            // disturb the next. The size test covers senders for which the list holds no address.
            for (int s : gone)
                if (s < addresses.size()) g_pConfigData->DeleteSpecifiedIPByIP(addresses[s]);
            g_pConfigData->SpecifiedIPsSave();
            // The call needs room for its results, but they are not used here; what counts is that
            // the detection below follows it.
            unsigned int duplicates[256] = {};
            int none = 0;
            DiscoverBesideBar(g_pSenderLogic, duplicates, none, this);
            DetectAllBesideBar(g_pSenderLogic, true, this);
        } else if (g_pSenderLogic) {
            g_pSenderLogic->UpDateDataSenderToProject();
        }
        AfterDeletion();
        return;
    }
    if (first->GetNodeType() != EnProcessorGroupNode || items.size() != 1) return;
    const QUuid group = g_pProjectData->GetSenderGroupID(first->GetNodeIndex());
    QList<CSender*> members;
    // A null id is shared by all senders without a group, so it is excluded; otherwise they would
    // be taken for members.
    for (int i = 0; i < count; ++i)
        if (!group.isNull() && g_pProjectData->GetGroupIDBySenderIndex(i) == group)
            members << g_pProjectData->GetSender(i);
    // An empty group is deleted without a question, as no sender is affected.
    if (!members.isEmpty()) {
        if (CCustomMessageBox::question(this,
                                        tr("确定要删除选择的主控组吗（不会删除该组下的主控）？"),
                                        CMB_YesNo, CMB_Cancel) != CMB_Yes)
            return;
        // Members become ungrouped before the group disappears, so that no sender keeps the id of
        // a group that no longer exists.
        for (CSender* s : members)
            if (s) s->m_groupId = QUuid();
    }
    g_pProjectData->DeleteSenderGroup(group);
    AfterDeletion();
}

// Toggles by reading the sender's present state and sending the opposite, so the check mark of the
// menu entry plays no part.
void CControlTreeView::Deal3DOffOn() {
    if (!g_pSenderLogic || !g_pRuntimeData) return;
    const int index = g_pRuntimeData->GetSelNodeScIndex();
    SHwSender3D info;
    // Without the sender's state there is nothing to switch from.
    if (!g_pSenderLogic->GetSender3DInfo(index, info)) return;
    g_pSenderLogic->SetSender3DEnable(index, !info.bEnable3D);
    HostRefresh(0x4000);
}

// Creates a group and makes it the selected node, which the callers use to start renaming it right
// away.
void CControlTreeView::DealAddGroup() {
    if (!g_pProjectData || !g_pRuntimeData) return;
    const QList<QTreeWidgetItem*> items = m_pTreeWidget->selectedItems();
    if (items.isEmpty()) return;
    const int kind = Item(items.first())->GetNodeType();
    if (kind != EnAllProcessorNode && kind != EnProcessorGroupNode && kind != EnProcessorNode)
        return;
    // The number in the name is the new group's position counted from 1: with two groups present
    // it is 3, while its index, taken after the insertion, is 2.
    g_pProjectData->AddGroupInfo(tr("主控组%1").arg(g_pProjectData->GetSenderGroupCount() + 1));
    const int last = g_pProjectData->GetSenderGroupCount() - 1;
    // Only a multiple selection is moved into the new group. With one item selected the group
    // starts empty and the sender stays where it is.
    if (items.size() > 1) {
        const QUuid id = g_pProjectData->GetSenderGroupID(last);
        for (QTreeWidgetItem* it : items) {
            if (Item(it)->GetNodeType() != EnProcessorNode) continue;
            if (CSender* s = g_pProjectData->GetSender(Item(it)->GetNodeIndex())) s->m_groupId = id;
        }
    }
    SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
    node.nodeType = EnProcessorGroupNode;
    node.nodeGroupIndex = last;
    g_pRuntimeData->SetCurInterfaceDlg(enSenderControlDlg);
    g_pRuntimeData->SetCurSelectNode(node);
    RefreshWindow();
}

// Adds count senders, or as many as a dialog returns if count is below 1. New senders join the
// group of the first selected item; when that is the root node the id stays null and they remain
// ungrouped.
void CControlTreeView::DealAdd(int count) {
    if (!g_pProjectData || !g_pRuntimeData) return;
    const QList<QTreeWidgetItem*> items = m_pTreeWidget->selectedItems();
    if (items.isEmpty() || g_pProjectData->GetSenderCount() > kMaxSenders) return;
    if (count > kMaxSenders) return;
    const CProcessorTreeWidgetItem* first = Item(items.first());
    QUuid group;
    if (first->GetNodeType() == EnProcessorGroupNode) {
        group = g_pProjectData->GetSenderGroupID(first->GetNodeIndex());
    } else if (first->GetNodeType() == EnProcessorNode) {
        group = g_pProjectData->GetGroupIDBySenderIndex(first->GetNodeIndex());
    }
    auto append = [&](int n) {
        for (int i = 0; i < n; ++i) {
            // A failed NewSender ends the loop and keeps what was added so far. On success the new
            // sender is the last one, which is how it is found to receive its group.
            if (!g_pProjectData->NewSender()) break;
            g_pProjectData->GetSender(g_pProjectData->GetSenderCount() - 1)->m_groupId = group;
        }
    };
    const bool specified = SpecifiedIP();
    if (count < 1) {
        CCustomAddProcessorDlg dlg(this);
        if (RunDialog(&dlg) != QDialog::Accepted || dlg.m_addCount < 1) return;
        // Read before the list grows, so that it still describes the port the user was on.
        const int remembered = g_pProjectData->GetCurPortIndex();
        append(dlg.m_addCount);
        CSender* s0 = g_pProjectData->GetSender(0);
        // Sender 0 stands for the port count in use. If the dialog chose another, all senders get
        // it, old and new alike, so the project keeps one common count.
        if (s0 && dlg.m_portCount != s0->GetPortCount()) {
            for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i)
                g_pProjectData->GetSender(i)->SetPortCount(dlg.m_portCount);
            // Valid ports run from 0 to m_portCount - 1. If port 5 was current and the count is
            // now 4, the current sender falls back to port 0.
            if (remembered < 0 || remembered >= dlg.m_portCount) {
                if (CSender* c = g_pProjectData->GetCurrentSender()) c->SetRecentPortIndex(0);
            }
        }
    } else {
        if (specified) {
            CSetIPOfflineDlg dlg(g_pProjectData->GetSenderCount() + 1, count, true, false, this);
            // The addresses are asked for before anything is appended, so cancelling leaves the
            // project as it was.
            if (RunDialog(&dlg) != QDialog::Accepted) return;
        }
        append(count);
    }
    // The group is left in the run-time data while a detection runs; if none follows, it is
    // withdrawn again just below so that a later detection does not find it.
    g_pRuntimeData->SetAddGroupId(true, group);
    SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
    node.nodeType = EnProcessorNode;
    g_pRuntimeData->SetCurSelectNode(node);
    if (specified && g_pSenderLogic)
        DetectAllBesideBar(g_pSenderLogic, true, this);
    else
        g_pRuntimeData->SetAddGroupId(false, QUuid());
    RefreshWindow();
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x4001, false, false, true);
}

// Returns the index of the sender whose parameters are to be exchanged, or -1 if there is none or
// its device class is neither of the two accepted. Both callers treat a negative index as nothing
// to do and rely on the pointers tested here.
int CControlTreeView::ParamSender(bool all) const {
    if (!g_pProjectData || !g_pSenderLogic) return -1;
    const int index =
        all ? g_pSenderLogic->GetFirstONScIndex() : g_pProjectData->GetCurSenderIndex();
    const CSender* s = g_pProjectData->GetSender(index);
    if (!s || (s->GetDeviceClass() != enHwSenderZ && s->GetDeviceClass() != enHwProcessorV))
        return -1;
    return index;
}

void CControlTreeView::DealImportParam(bool all) {
    const int index = ParamSender(all);
    if (index < 0 || !g_pIQuarvelindLabel || !g_pRuntimeData) return;
    const CSender* s = g_pProjectData->GetSender(index);
    // Automatic detection is held back for the whole import, so it does not talk to the devices in
    // between. An early return added after this line would have to lift the stop again.
    g_pRuntimeData->SetStopAutoDetect(true);
    // A null id stands for all senders; the device class still comes from the sender ParamSender
    // picked.
    g_pIQuarvelindLabel->ImportProcessorParam(all ? QUuid() : s->GetId(), s->GetDeviceClass());
    g_pRuntimeData->SetStopAutoDetect(false);
}

void CControlTreeView::DealExportParam(bool all) {
    const int index = ParamSender(all);
    if (index < 0 || !g_pIQuarvelindLabel) return;
    const CSender* s = g_pProjectData->GetSender(index);
    if (g_pIQuarvelindLabel->ExportProcessorParam(all ? QUuid() : s->GetId(), s->GetDeviceClass()))
        Inform(this, tr("导出成功。"));
}

// Goes step by step: detect senders, detect receivers, and only then open the restore dialog. No
// sender ends it, while missing receivers merely lead to a question.
void CControlTreeView::DealQuickRestore() {
    if (!g_pSenderLogic || !g_pReceiverLogic) return;
    auto* progress = new CCustomProgressbar(this);
    progress->setLabelText(tr("探测中..."));
    progress->GetProgressWatcher()->pOwner = this;
    // A return value other than 0 means that the detection failed. The count is tested too, as a
    // detection can succeed without leaving a sender in the list.
    if (DetectAllBesideBar(g_pSenderLogic, true, this, progress) != 0 ||
        g_pSenderLogic->GetSenderCount() <= 0) {
        Inform(this, tr("没有探测到主控。"));
        progress->End();
        delete progress;
        return;
    }
    const uint32_t found = g_pReceiverLogic->DetectPortReceiver(-1, -1, progress);
    // The progress window is closed before the question appears, so the two do not overlap.
    progress->End();
    delete progress;
    if (found != 0 && CCustomMessageBox::question(this, tr("没有探测到接收卡，是否继续？"),
                                                  CMB_YesNo, CMB_Cancel) != CMB_Yes)
        return;
    CQuickRestoreFactoryDlg dlg(this);
    RunDialog(&dlg);
}

void CControlTreeView::DealSetIpAddr() {
    if (!g_pProjectData || !g_pRuntimeData || !g_pSenderLogic) return;
    CSetIPOfflineDlg dlg(g_pRuntimeData->GetSelNodeScIndex(), 1, false, false, this);
    if (RunDialog(&dlg) != QDialog::Accepted) return;
    const CSender* current = g_pProjectData->GetCurrentSender();
    // The sender's own group is passed on before the detection, in the same way as DealAdd passes
    // the group of new senders.
    g_pRuntimeData->SetAddGroupId(true, current ? current->m_groupId : QUuid());
    DetectAllBesideBar(g_pSenderLogic, true, this);
    RefreshWindow();
}
