/*
 * Runs the processor tree of the calibration page, turning toolbar, menu, rename and drag requests
 * into edits of the shared project data. The tree is a projection: RefreshWindow empties it and
 * UpdateTreeView builds it again from g_pProjectData, restoring the selection from the node kept
 * in g_pRuntimeData. Adding senders or groups therefore edits the project first, stores the node
 * to select, then rebuilds. User selections travel the other way, through ItemSelectionChange, and
 * m_bRefreshing keeps a rebuild from being taken for a user's choice. Node indices are positions
 * in the project's arrays, so they hold only until senders or groups are added or deleted.
 */
#include "CalibrationTreeView.h"

#include <QAction>
#include <QContextMenuEvent>
#include <algorithm>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>

#include "CalibrationGlobal.h"
#include "ConfigData.h"
#include "ConstantData.h"
#include "CustomAddProcessorDlg.h"
#include "CustomMessageBox.h"
#include "IMonitorLogic.h"
#include "IQuarvelindLabel.h"
#include "ISenderLogic.h"
#include "ModuleDataCalibration.h"
#include "PageDetect.h"
#include "Port.h"
#include "ProcessorTreeDefine.h"
#include "ProcessorTreeToolBar.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SetIPOfflineDlg.h"
#include "XmlDocumentWriter.h"

using namespace calibration;

namespace {
constexpr int kNoAutoClose = 0x7FFFFFFF;

// The mask is passed on as it is; without the global label the request is dropped.
void Refresh(uint32_t mask, bool layout = false) {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(mask, false, false, layout);
}

void Inform(QWidget* parent, const QString& text) {
    CCustomMessageBox::information(parent, text, CMB_Ok, CMB_Ok, kNoAutoClose);
}

// The cast is unchecked, so every item in this tree has to be a CProcessorTreeWidgetItem.
CProcessorTreeWidgetItem* Item(QTreeWidgetItem* item) {
    return static_cast<CProcessorTreeWidgetItem*>(item);
}

// With either global absent the interface counts as unlocked.
bool Locked() {
    return g_pConfigData && g_pRuntimeData &&
           g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg());
}

bool Fibre(int sender) {
    return g_pSenderLogic && g_pSenderLogic->IsSenderToFiber(sender);
}

// A null group gives an empty list: the loop condition stops at once, because a null id marks
// ungrouped senders and must not gather them up as if they shared a group.
QList<int> SendersOfGroup(const QUuid& group) {
    QList<int> out;
    const int n = g_pProjectData ? g_pProjectData->GetSenderCount() : 0;
    for (int i = 0; i < n && !group.isNull(); ++i) {
        if (g_pProjectData->GetSender(i)->m_groupId == group) out << i;
    }
    return out;
}

// True when detection goes by specified addresses and the current device set is linked by star
// network; adding then asks for addresses first, and deleting also has to drop the stored ones.
bool SpecifiedStarNet() {
    return g_pConfigData && g_pSenderLogic &&
           g_pConfigData->GetDetectStrategy() == enDsSpecifyIPAddr &&
           g_pSenderLogic->CurDeviceSetIsStarNetLnk();
}
}  // namespace

// InitContol has to come before SetConnection, which indexes m_actions while wiring the signals.
CCalibrationTreeView::CCalibrationTreeView(QWidget* parent) : CProcessorTreeView(parent) {
    if (CModuleDataCalibration::m_instance) CModuleDataCalibration::m_instance->m_pTreeView = this;
    m_pTreeWidget->SetColVisible(1, false);
    InitContol();
    SetConnection();
}

// The shared pointer is cleared only if it still names this view, so destroying an old view does
// not unhook a newer one that has registered since.
CCalibrationTreeView::~CCalibrationTreeView() {
    CModuleDataCalibration* data = CModuleDataCalibration::m_instance;
    if (data && data->m_pTreeView == this) data->m_pTreeView = nullptr;
}

// The texts are found by position, so their order must follow the Act enumerators; a new action
// needs its text in the same place. The macro only marks the strings for translation, and tr looks
// them up on each call. An id out of range gives an empty string.
QString CCalibrationTreeView::GetActionStr(int id) {
    static const char* const kTexts[ActCount] = {
        QT_TRANSLATE_NOOP("CCalibrationTreeView", "重命名"),
        QT_TRANSLATE_NOOP("CCalibrationTreeView", "删除"),
        QT_TRANSLATE_NOOP("CCalibrationTreeView", "添加主控组"),
        QT_TRANSLATE_NOOP("CCalibrationTreeView", "添加1台主控"),
        QT_TRANSLATE_NOOP("CCalibrationTreeView", "添加2台主控"),
        QT_TRANSLATE_NOOP("CCalibrationTreeView", "自定义添加..."),
        QT_TRANSLATE_NOOP("CCalibrationTreeView", "获取屏幕信息"),
    };
    return id >= 0 && id < ActCount ? tr(kTexts[id]) : QString();
}

// The actions are built once and belong to this view, not to the menu. SetRightBtnMenu can
// therefore clear and refill the menu at will, since QMenu::clear deletes only actions the menu
// itself owns.
void CCalibrationTreeView::InitContol() {
    m_pMenu = new QMenu(this);
    m_pMenu->setMinimumWidth(200);
    for (int i = 0; i < ActCount; ++i) m_actions << new QAction(GetActionStr(i), this);
    m_pTreeWidget->SetRightBtnMenu(m_pMenu);
}

void CCalibrationTreeView::SetConnection() {
    connect(m_pToolBar, &CProcessorTreeToolBar::DetectSender, this,
            &CCalibrationTreeView::Slot_DetectSender);
    connect(m_pToolBar, &CProcessorTreeToolBar::DeleteNodes, this,
            &CCalibrationTreeView::DealDeleteNode);
    // The toolbar sends a code rather than a plain count: -2 adds a group and starts its rename,
    // -1 opens the custom dialog, 1 and 2 add that many senders, and other values are ignored.
    connect(m_pToolBar, &CProcessorTreeToolBar::AddNodes, this, [this](int n) {
        if (n == -2) {
            DealAddGroup();
            m_actions[ActRename]->trigger();
        } else if (n == -1 || n == 1 || n == 2) {
            DealAdd(n);
        }
    });
    connect(m_pTreeWidget, &CProcessorTreeWidget::OpenMenu, this,
            [this](QContextMenuEvent*) { SetRightBtnMenu(); });
    // Renaming takes two steps: the rename action goes to the tree widget, and the typed text is
    // picked up here once the editor closes.
    connect(m_pTreeWidget, &CProcessorTreeWidget::closeEditSignal, this,
            &CCalibrationTreeView::DealRenameNode);
    connect(m_pTreeWidget, &CProcessorTreeWidget::DragDrop, this,
            &CCalibrationTreeView::DragDropSlots);
    connect(m_pTreeWidget, &QTreeWidget::itemSelectionChanged, this,
            &CCalibrationTreeView::ItemSelectionChange);
    connect(m_pTreeWidget, &CProcessorTreeWidget::SetToolBarControl, m_pToolBar,
            &CProcessorTreeToolBar::updateControlStatus);
    connect(m_actions[ActRename], &QAction::triggered, m_pTreeWidget,
            &CProcessorTreeWidget::slotRename);
    // Starts at ActDelete because the rename action is already connected to the tree widget; this
    // relies on ActRename being the only enumerator before it.
    for (int i = ActDelete; i < ActCount; ++i)
        connect(m_actions[i], &QAction::triggered, this, [this, i] { DealAction(i); });
}

void CCalibrationTreeView::DealAction(int id) {
    switch (id) {
        case ActDelete:
            DealDeleteNode();
            break;
        case ActAddGroup:
            DealAddGroup();
            // The rename comes second because DealAddGroup rebuilds the tree with the new group as
            // the node to select.
            m_actions[ActRename]->trigger();
            break;
        case ActAddOne:
            DealAdd(1);
            break;
        case ActAddTwo:
            DealAdd(2);
            break;
        case ActAddCustom:
            // Any count below 1 makes DealAdd ask for the number in its dialog.
            DealAdd(-1);
            break;
        case ActScreenInfo:
            emit GetScreenInfoSignal();
            break;
        default:
            break;
    }
}

// The flag covers the whole rebuild, because removing nodes and selecting new ones can fire
// itemSelectionChanged. Without it, the moment with nothing selected would reset the current
// sender to 0, and intermediate selections would overwrite the stored node that UpdateTreeView
// reads. Painting is held back until the tree is complete.
void CCalibrationTreeView::RefreshWindow() {
    m_pToolBar->SetBtnReadOnly(Locked());
    m_bRefreshing = true;
    m_pTreeWidget->setUpdatesEnabled(false);
    m_pTreeWidget->RemoveAllNode();
    m_pTreeWidget->clearSelection();
    // Dragging would change group membership, and it is switched off while monitoring runs.
    m_pTreeWidget->SetDragEnabled(!(g_pMonitorLogic && g_pMonitorLogic->IsMonitoring()));
    UpdateTreeView();
    m_bRefreshing = false;
    m_pTreeWidget->setUpdatesEnabled(true);
}

// Adds one sender under the given parent. The selected flag is only ever raised here, so one
// variable can be passed through all the calls and tell the caller at the end whether the stored
// node was found.
void CCalibrationTreeView::InsertSender(int index, CProcessorTreeWidgetItem* parent,
                                        const SNodeSelect& cur, bool& selected) {
    SNodeInfo info;
    info.nodeType = EnProcessorNode;
    info.nodeIndex = index;
    info.nodeName = g_pSenderLogic ? g_pSenderLogic->GetShowSenderName(index, false)
                                   : g_pProjectData->GetShowSenderName(index, false);
    info.bOnline = g_pSenderLogic && g_pSenderLogic->IsSenderOnline(index);
    info.bBackup = g_pProjectData->IsSenderBackupDest(index, nullptr);
    CProcessorTreeWidgetItem* item = m_pTreeWidget->InsertNode(info, parent);
    if (cur.nodeType == EnProcessorNode && cur.nodeSenderIndex == index) {
        item->setSelected(true);
        selected = true;
    }
    item->setExpanded(g_pRuntimeData && g_pRuntimeData->GetProcessorExpand(index));
}

// Builds in two passes: each group with the senders that carry its id, then the senders with a
// null id directly under the root. The stored node is read before anything is inserted and
// compared with each node as it is made.
void CCalibrationTreeView::UpdateTreeView() {
    if (!g_pProjectData) return;
    const SNodeSelect cur = g_pRuntimeData ? g_pRuntimeData->GetCurSelectNode() : SNodeSelect();
    m_pTreeWidget->SetNodeCount(0, 0);
    bool selected = false;
    SenderGroupArray groups;
    g_pProjectData->GetAllSenderGroup(groups);
    const int count = g_pProjectData->GetSenderCount();
    for (int g = 0; g < groups.size(); ++g) {
        // A null id stands for "no group", so showing such an entry would list the ungrouped
        // senders here and again under the root. The index g still counts the skipped entry, which
        // keeps nodeIndex a position in the project's group array.
        if (groups[g].groupID.isNull()) continue;
        SNodeInfo info;
        info.nodeType = EnProcessorGroupNode;
        info.nodeIndex = g;
        info.nodeName = groups[g].groupName;
        info.bOnline = true;
        CProcessorTreeWidgetItem* item = m_pTreeWidget->InsertNode(info, nullptr);
        if (cur.nodeType == EnProcessorGroupNode && cur.nodeGroupIndex == g) {
            item->setSelected(true);
            selected = true;
        }
        item->setExpanded(groups[g].bExpand);
        for (int i = 0; i < count; ++i) {
            if (g_pProjectData->GetSender(i)->m_groupId == groups[g].groupID)
                InsertSender(i, item, cur, selected);
        }
        item->UpdateDisplayText();
    }
    for (int i = 0; i < count; ++i) {
        if (g_pProjectData->GetSender(i)->m_groupId.isNull())
            InsertSender(i, m_pTreeWidget->GetRootNode(), cur, selected);
    }
    m_pTreeWidget->SetNodeCount(count, g_pProjectData->GetSenderGroupCount());
    m_pTreeWidget->SetShowIP(g_pSenderLogic && g_pSenderLogic->CurDeviceSetIsStarNetLnk());
    CProcessorTreeWidgetItem* root = m_pTreeWidget->GetRootNode();
    // Falls back to the root when the stored node matched nothing. For example, with sender 4
    // stored and only senders 0 to 3 left, no item was selected above.
    if (!selected) root->setSelected(true);
    const QList<QTreeWidgetItem*> sel = m_pTreeWidget->selectedItems();
    QTreeWidgetItem* current = sel.isEmpty() ? root : sel.first();
    m_pTreeWidget->scrollToItem(current);
    // NoUpdate moves the current item without touching the selection just restored; DealRenameNode
    // needs the current and the selected item to be the same.
    m_pTreeWidget->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    const bool locked = Locked();
    const bool demo = g_pProjectData->GetDemoModeEnable();
    // Rename support is asked of a single sender, and the answer is applied to the whole tree.
    const bool rename = g_pSenderLogic &&
                        g_pSenderLogic->IsSupportSenderRename(g_pSenderLogic->GetFirstONScIndex());
    // Demo mode blocks adding but not deleting, while a locked interface blocks adding, renaming
    // and deleting alike.
    m_pTreeWidget->SetDisableAdd(locked || demo, false, enInterfaceCount);
    m_pTreeWidget->SetRenameDisable(locked || !rename, false, enInterfaceCount);
    m_pTreeWidget->SetDeleteDisable(locked, false, enInterfaceCount);
}

// Expands the selected nodes to sender indices: the root gives all senders, a group its members, a
// processor itself. Returns false, with both outputs untouched, only when nothing is selected.
// Duplicates are not removed, so a list built from a group and one of its members names that
// member twice. It is more than a query, as each sender found is also marked as selected for the
// calibration page.
bool CCalibrationTreeView::GetSelSenderArray(QList<int>& senders, int& onlineCount) {
    const QList<QTreeWidgetItem*> items = m_pTreeWidget->selectedItems();
    if (items.isEmpty()) return false;
    senders.clear();
    onlineCount = 0;
    const int count = g_pProjectData ? g_pProjectData->GetSenderCount() : 0;
    for (QTreeWidgetItem* it : items) {
        const CProcessorTreeWidgetItem* item = Item(it);
        QList<int> part;
        if (item->GetNodeType() == EnAllProcessorNode) {
            for (int i = 0; i < count; ++i) part << i;
        } else if (item->GetNodeType() == EnProcessorGroupNode) {
            part = SendersOfGroup(g_pProjectData->GetSenderGroupID(item->GetNodeIndex()));
        } else if (item->GetNodeType() == EnProcessorNode) {
            part << item->GetNodeIndex();
        }
        for (int s : part) {
            senders << s;
            if (g_pSenderLogic && g_pSenderLogic->IsSenderOnline(s)) ++onlineCount;
            if (g_pRuntimeData) g_pRuntimeData->SetSenderSelected(enCalibrationDlg, s);
        }
    }
    return true;
}

// Carries the tree's selection into the project and run-time data, then has the views redrawn.
// Only a single selected item moves the current sender and the stored node; a multiple selection
// just chooses the view and the marked senders.
void CCalibrationTreeView::ItemSelectionChange() {
    // Static, so it is shared by all views and outlives them. Starting at the processor kind means
    // that a first click on a processor does not discard the screen information.
    static int lastType = EnProcessorNode;
    if (!g_pProjectData) return;
    const QList<QTreeWidgetItem*> items = m_pTreeWidget->selectedItems();
    if (items.isEmpty()) {
        // During a rebuild an empty selection is only passing and must not reset the current
        // sender.
        if (m_bRefreshing) return;
        g_pProjectData->SetCurrentSender(0);
        if (CSender* s = g_pProjectData->GetCurrentSender()) s->SetRecentPortIndex(0);
        return;
    }
    if (items.size() == 1) {
        const CProcessorTreeWidgetItem* item = Item(items.first());
        SNodeSelect node = g_pRuntimeData ? g_pRuntimeData->GetCurSelectNode() : SNodeSelect();
        int current = 0;
        int port = 0;
        const int type = item->GetNodeType();
        const bool known =
            type == EnAllProcessorNode || type == EnProcessorGroupNode || type == EnProcessorNode;
        if (known) {
            node.nodeType = static_cast<PrcTreeNodeType>(type);
            if (type == EnProcessorNode) {
                node.nodeSenderIndex = item->GetNodeIndex();
                current = item->GetNodeIndex();
            } else {
                node.nodeGroupIndex = item->GetNodeIndex();
                // The root and groups have no sender of their own, so the current index becomes
                // -1; the result of GetCurrentSender is tested for null below for that reason.
                current = -1;
            }
            node.nodeSignalIndex = -1;
            port = -1;
        }
        // Skipped during a rebuild, when the stored node is the source of the selection and not
        // its result.
        if (!m_bRefreshing && g_pRuntimeData) g_pRuntimeData->SetCurSelectNode(node);
        if (known) {
            // This is still the sender being left, since SetCurrentSender comes further down;
            // moving that call up would test the wrong sender's tile selection.
            CSender* s = g_pProjectData->GetCurrentSender();
            if (s && !s->IsSelectMultiPortTile(-1))
                g_pProjectData->CancelAllTileSelect(enLayoutDesignDlg);
        }
        g_pProjectData->SetCurrentSender(current);
        if (CSender* s = g_pProjectData->GetCurrentSender()) s->SetRecentPortIndex(port);
        // Screen information is dropped only when the kind of node changes; going from one
        // processor to another keeps it.
        if (type != lastType) {
            if (g_pRuntimeData) g_pRuntimeData->SetGotScreenInfo(false);
            lastType = type;
        }
    }
    QList<int> senders;
    int online = 0;
    GetSelSenderArray(senders, online);
    // Counts senders, not tree items: a group holding one sender, or none, gets the single view,
    // and a group of two gets the multiple one.
    const bool single = senders.size() < 2;
    if (g_pRuntimeData) g_pRuntimeData->SetSendersAtOrigin(enCalibrationDlg, single);
    if (g_pRuntimeData)
        g_pRuntimeData->SetCalibrationSubDlg(single ? enSingleProcessorView
                                                    : enMultiProcessorsView);
    Refresh(0x5801);
}

// Refills the menu for the current selection. Clearing comes before the checks, so a locked
// interface or an empty selection leaves an empty menu and not the previous one. With several
// items selected, the first decides which kind of menu is built.
void CCalibrationTreeView::SetRightBtnMenu() {
    m_pMenu->clear();
    const QList<QTreeWidgetItem*> items = m_pTreeWidget->selectedItems();
    if (Locked() || items.isEmpty() || !g_pProjectData || !g_pSenderLogic) return;
    const CProcessorTreeWidgetItem* item = Item(items.first());
    const bool several = items.size() > 1;
    const int limit =
        g_pRuntimeData
            ? g_pRuntimeData->GetSenderCountLimit(g_pSenderLogic->CurDeviceSetIsStarNetLnk())
            : 0;
    const bool demo = g_pProjectData->GetDemoModeEnable();
    g_pProjectData->SetCurrentSender(item->GetNodeIndex());
    const int type = item->GetNodeType();
    const int count = g_pProjectData->GetSenderCount();
    auto addSenders = [&] {
        m_pMenu->addAction(m_actions[ActAddOne]);
        // A limit of 1 hides the two-sender entry. A limit of 0, which is also used without
        // run-time data, keeps the callers from offering any sender entry.
        if (limit > 1) m_pMenu->addAction(m_actions[ActAddTwo]);
        m_pMenu->addAction(m_actions[ActAddCustom]);
        m_pMenu->addSeparator();
    };
    if (type == EnAllProcessorNode) {
        if (!demo) {
            m_pMenu->addAction(m_actions[ActAddGroup]);
            if (limit > 0) m_pMenu->addSeparator();
        }
        if (!demo && !several && limit > 0) addSenders();
        // One sender linked to fibre is enough to withhold the screen information entry from the
        // whole tree.
        bool anyFibre = false;
        for (int i = 0; i < count; ++i) anyFibre = anyFibre || Fibre(i);
        if (!anyFibre) {
            m_pMenu->addSeparator();
            m_pMenu->addAction(m_actions[ActScreenInfo]);
        }
    } else if (type == EnProcessorGroupNode || type == EnProcessorNode) {
        if (!demo) {
            m_pMenu->addAction(m_actions[ActAddGroup]);
            if (limit > 0) {
                m_pMenu->addSeparator();
                if (!several) addSenders();
            }
        }
        if (!several && g_pSenderLogic->IsSupportSenderRename(g_pSenderLogic->GetFirstONScIndex()))
            m_pMenu->addAction(m_actions[ActRename]);
        // The last remaining sender gets no delete entry, while a group can always be deleted
        // because its senders stay.
        if (type == EnProcessorGroupNode || count > 1) m_pMenu->addAction(m_actions[ActDelete]);
        bool fibre = false;
        if (type == EnProcessorGroupNode) {
            for (int s : SendersOfGroup(g_pProjectData->GetSenderGroupID(item->GetNodeIndex())))
                fibre = fibre || Fibre(s);
        } else {
            // For a processor node, the SetCurrentSender call above has made this the clicked
            // sender.
            fibre = Fibre(g_pProjectData->GetCurSenderIndex());
        }
        if (!fibre) {
            m_pMenu->addSeparator();
            m_pMenu->addAction(m_actions[ActScreenInfo]);
        }
    }
}

// Runs when the editor closes and acts only if the edited item is also the sole selection. A
// sender's name goes both to the device logic and to the project so that the two agree; a group's
// name exists only in the project. The root is left as it is.
void CCalibrationTreeView::DealRenameNode() {
    const QList<QTreeWidgetItem*> items = m_pTreeWidget->selectedItems();
    if (items.size() != 1 || items.first() != m_pTreeWidget->currentItem() || !g_pProjectData)
        return;
    const CProcessorTreeWidgetItem* item = Item(items.first());
    // What the project file cannot hold never reaches the device either.
    const QString name = CXmlDocumentWriter::CleanName(item->text(0));
    if (item->GetNodeType() == EnProcessorNode) {
        const int index = item->GetNodeIndex();
        if (g_pSenderLogic) g_pSenderLogic->SetSenderName(index, name);
        if (CSender* s = g_pProjectData->GetSender(index)) {
            s->SetSenderName(name);
            s->ResetMonitorRenderParam(false);
        }
    } else if (item->GetNodeType() == EnProcessorGroupNode) {
        g_pProjectData->SetGroupName(g_pProjectData->GetSenderGroupID(item->GetNodeIndex()), name);
    } else {
        return;
    }
    Refresh(0x10000);
}

// A remaining sender's picture moves down by the deleted senders before it.
void CCalibrationTreeView::RenumberPictures(const QList<int>& deleted, int countBefore) {
    const QString folder = CConstantData::GetBKImagePath();
    int gone = 0;
    // Works on the numbering from before the deletion, so the caller passes the old count and old
    // indices. Going upwards frees each slot before a later picture needs it: with 1 and 3 deleted
    // out of 5, picture 2 moves to 1, then 4 moves to 2.
    for (int old = 0; old < countBefore; ++old) {
        if (deleted.contains(old)) {
            ++gone;
            continue;
        }
        if (gone == 0) continue;
        const QString from = folder + CConstantData::GetSenderBKImgName(old, false);
        const QString to = folder + CConstantData::GetSenderBKImgName(old - gone, false);
        // An existing target is never overwritten; in that case the picture keeps its old name.
        if (QFile::exists(from) && !QFile::exists(to)) QFile::rename(from, to);
    }
}

// Deletes the selected senders, or a single selected group, depending on the kind of the first
// item. For senders, everything that can refuse the request is checked before the first deletion,
// because nothing here undoes one.
void CCalibrationTreeView::DealDeleteNode() {
    const QList<QTreeWidgetItem*> items = m_pTreeWidget->selectedItems();
    if (items.isEmpty() || !g_pProjectData) return;
    const CProcessorTreeWidgetItem* first = Item(items.first());
    if (first->GetNodeType() == EnProcessorNode) {
        const int count = g_pProjectData->GetSenderCount();
        if (items.size() > 1 && items.size() >= count) {
            Inform(this, tr("不能将主控全部删除。"));
            return;
        }
        QList<int> refused, doomed;
        for (QTreeWidgetItem* it : items) {
            if (Item(it)->GetNodeType() != EnProcessorNode) continue;
            const int s = Item(it)->GetNodeIndex();
            CSender* sender = g_pProjectData->GetSender(s);
            CPort* port = sender ? sender->GetPort(0) : nullptr;
            // A sender is refused when its port 0 is the backup destination of another sender; a
            // backup source within the same sender does not count.
            const bool fed = port && port->m_bBackupDest &&
                             g_pProjectData->GetScIndexByID(port->m_backupSrcSenderId) != s;
            (fed ? refused : doomed) << s;
        }
        std::sort(refused.begin(), refused.end());
        std::sort(doomed.begin(), doomed.end());
        // One refused sender stops the whole request. Numbers are shown from 1, so index 2 appears
        // as 3.
        if (!refused.isEmpty()) {
            QStringList numbers;
            for (int s : refused) numbers << QString::number(s + 1);
            Inform(this, tr("主控%1存在备份关系，请取消备份后再删除。").arg(numbers.join(",")));
            return;
        }
        const bool specified = SpecifiedStarNet();
        QList<unsigned int> addresses;
        // Fetched before deleting, as the list is indexed by the old sender numbers.
        if (specified && g_pRuntimeData && g_pSenderLogic)
            g_pRuntimeData->GetSetIPArray(g_pSenderLogic->GetCurDeviceSetID(), addresses);
        // A later refusal (a locked port declined, a sender another backs up)
        // keeps that sender and goes on with the others.
        QList<int> gone;
        // Goes from the highest index down, so that each deletion leaves the remaining indices
        // valid: of 1 and 3, sender 3 goes first and 1 is still 1. Only the first call asks the
        // user, and declining there ends the request with nothing deleted.
        for (int i = doomed.size() - 1; i >= 0; --i) {
            const bool ask = i == doomed.size() - 1;
            const bool done = g_pProjectData->DeleteSender(doomed[i], ask, true, false, this);
            if (ask && !done) return;
            // Prepending while counting down keeps the list in ascending order.
            if (done) gone.prepend(doomed[i]);
        }
        // From here on only the senders really deleted count, so a kept one loses neither its
        // picture nor its address.
        doomed = gone;
        RenumberPictures(doomed, count);
        if (!specified) {
            if (g_pSenderLogic) g_pSenderLogic->UpDateDataSenderToProject();
        } else if (g_pConfigData && g_pSenderLogic) {
            for (int s : doomed) {
                // The address list can be shorter than the sender count, or empty if it was not
                // fetched.
                if (s < addresses.size()) g_pConfigData->DeleteSpecifiedIPByIP(addresses[s]);
            }
            g_pConfigData->SpecifiedIPsSave();
            int found = 0;
            DiscoverBesideBar(g_pSenderLogic, nullptr, found, this);
            DetectAllBesideBar(g_pSenderLogic, true, this);
        }
    } else if (first->GetNodeType() == EnProcessorGroupNode && items.size() == 1) {
        // An empty group goes without a question; one with members needs a Yes, and any other
        // answer keeps it.
        if (first->childCount() > 0 &&
            CCustomMessageBox::question(this,
                                        tr("确定要删除选择的主控组吗（不会删除该组下的主控）？"),
                                        CMB_YesNo, CMB_Cancel) != CMB_Yes)
            return;
        // The members are released before the group is deleted: with a null id the rebuild lists
        // them under the root, while an id that no group carries would match neither pass of
        // UpdateTreeView.
        for (int c = 0; c < first->childCount(); ++c) {
            const auto* child = Item(first->child(c));
            if (CSender* s = g_pProjectData->GetSender(child->GetNodeIndex()))
                s->m_groupId = QUuid();
        }
        g_pProjectData->DeleteSenderGroup(g_pProjectData->GetSenderGroupID(first->GetNodeIndex()));
    } else {
        return;
    }
    if (g_pRuntimeData) {
        const int kind = g_pRuntimeData->GetCurSelectNode().nodeType;
        g_pRuntimeData->SetDesignSubDlg(kind == EnAllProcessorNode || kind == EnProcessorGroupNode
                                            ? enSenderTypeInfo
                                            : enSingleSenderLayout);
    }
    RefreshWindow();
    Refresh(0x4000, true);
}

// Appends a group numbered one above the present count, so with two groups the new one is named 3.
// If several items are selected, the senders among them move into it; with a single item selected
// it starts empty.
void CCalibrationTreeView::DealAddGroup() {
    const QList<QTreeWidgetItem*> items = m_pTreeWidget->selectedItems();
    if (items.isEmpty() || !g_pProjectData) return;
    const int type = Item(items.first())->GetNodeType();
    if (type != EnAllProcessorNode && type != EnProcessorGroupNode && type != EnProcessorNode)
        return;
    g_pProjectData->AddGroupInfo(tr("主控组%1").arg(g_pProjectData->GetSenderGroupCount() + 1));
    const int last = g_pProjectData->GetSenderGroupCount() - 1;
    const QUuid id = g_pProjectData->GetSenderGroupID(last);
    if (items.size() > 1) {
        for (QTreeWidgetItem* it : items) {
            if (Item(it)->GetNodeType() != EnProcessorNode) continue;
            if (CSender* s = g_pProjectData->GetSender(Item(it)->GetNodeIndex())) s->m_groupId = id;
        }
    }
    // Stored before the rebuild, so that RefreshWindow selects the new group.
    if (g_pRuntimeData) {
        SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
        node.nodeType = EnProcessorGroupNode;
        node.nodeGroupIndex = last;
        g_pRuntimeData->SetCurSelectNode(node);
    }
    RefreshWindow();
}

// Adds n senders, or as many as the dialog says when n is below 1, and does nothing once 255
// exist. The new senders join the selected group, or the group of the selected sender; otherwise
// their id stays null and they appear under the root.
void CCalibrationTreeView::DealAdd(int n) {
    const QList<QTreeWidgetItem*> items = m_pTreeWidget->selectedItems();
    if (items.isEmpty() || !g_pProjectData || g_pProjectData->GetSenderCount() > 254) return;
    const CProcessorTreeWidgetItem* first = Item(items.first());
    QUuid group;
    if (first->GetNodeType() == EnProcessorGroupNode) {
        group = g_pProjectData->GetSenderGroupID(first->GetNodeIndex());
    } else if (first->GetNodeType() == EnProcessorNode && first->parent() &&
               Item(first->parent())->GetNodeType() == EnProcessorGroupNode) {
        group = g_pProjectData->GetSenderGroupID(Item(first->parent())->GetNodeIndex());
    }
    // Stops at the first sender the project refuses, keeping those already added. The new sender
    // is taken to be the last in the array.
    auto append = [&](int count) {
        for (int i = 0; i < count; ++i) {
            if (!g_pProjectData->NewSender()) break;
            g_pProjectData->GetSender(g_pProjectData->GetSenderCount() - 1)->m_groupId = group;
        }
    };
    if (n < 1) {
        CCustomAddProcessorDlg dlg(this);
        if (dlg.exec() != QDialog::Accepted || dlg.m_addCount < 1) return;
        append(dlg.m_addCount);
        CSender* s0 = g_pProjectData->GetSender(0);
        // The chosen port count applies to all senders, old ones included, with sender 0 standing
        // for the present value.
        if (s0 && dlg.m_portCount != s0->GetPortCount()) {
            for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i)
                g_pProjectData->GetSender(i)->SetPortCount(dlg.m_portCount);
            const int cur = g_pProjectData->GetCurPortIndex();
            // A current port beyond the new count goes back to 0: with 4 ports, port 7 is reset
            // while port 3 stays.
            if (cur < 0 || cur >= dlg.m_portCount) {
                if (CSender* c = g_pProjectData->GetCurrentSender()) c->SetRecentPortIndex(0);
            }
        }
    } else {
        // The addresses are settled before anything is added, so cancelling leaves the project
        // unchanged.
        if (SpecifiedStarNet()) {
            CSetIPOfflineDlg dlg(g_pProjectData->GetSenderCount() + 1, n, true, false, this);
            if (dlg.exec() != QDialog::Accepted) return;
        }
        append(n);
    }
    if (g_pRuntimeData) {
        SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
        // Only the kind is changed; the rebuild looks for the sender index the node already holds.
        node.nodeType = EnProcessorNode;
        g_pRuntimeData->SetCurSelectNode(node);
    }
    RefreshWindow();
    if (g_pRuntimeData) g_pRuntimeData->SetDesignSubDlg(enSingleSenderLayout);
    Refresh(0x4001, true);
}

// Moves the dragged senders by rewriting their group id: destination type 0 takes them out of any
// group, type 1 puts them into the group at destIndex, and other types are ignored. Only the
// project data changes; the tree is not rebuilt here.
void CCalibrationTreeView::DragDropSlots(QVariant data) {
    const SDragData drag = data.value<SDragData>();
    if (drag.dragIndex.isEmpty() || !g_pProjectData) return;
    if (drag.destType != 0 && drag.destType != 1) return;
    const QUuid group =
        drag.destType == 0 ? QUuid() : g_pProjectData->GetSenderGroupID(drag.destIndex);
    for (int s : drag.dragIndex) {
        if (CSender* sender = g_pProjectData->GetSender(s)) sender->m_groupId = group;
    }
}

void CCalibrationTreeView::Slot_DetectSender() {
    // Guards against a second request arriving while detection is still running. Being static, it
    // covers all views, and the refused call leaves the toolbar's detecting state for the running
    // one to clear.
    static bool s_busy = false;
    if (s_busy) return;
    s_busy = true;
    // While monitoring runs, the request becomes a monitor refresh and no detection is started.
    if (g_pMonitorLogic && g_pMonitorLogic->IsMonitoring()) {
        g_pMonitorLogic->MonitorRefresh();
    } else {
        if (g_pSenderLogic) DetectAllBesideBar(g_pSenderLogic, false, this);
        Refresh(0xFFFFFFFF);
    }
    s_busy = false;
    // Reached from both branches, so the toolbar leaves its detecting state even when no detection
    // took place.
    m_pToolBar->SetDetecting(false);
}
