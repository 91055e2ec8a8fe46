// The tree's context menu and the actions behind it and its tool bar.
#include <QContextMenuEvent>
#include <QDir>
#include <QAbstractItemDelegate>
#include <QFile>
#include <QLineEdit>
#include <QMenu>

#include "EdidSetDlg.h"
#include "EdidSetListDlg.h"
#include "HotBackupDlg.h"
#include "OutputSetDlg.h"
#include "PageDetect.h"
#include "ST2110Dlg.h"
#include "SettingCutDlg.h"
#include "VSyncSettingDlg.h"
#include "VideoMosaicDlg.h"
#include "BalancedSetDlg.h"
#include "ConfigData.h"
#include "ConstantData.h"
#include "CustomAddProcessorDlg.h"
#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "FeedstageGlobal.h"
#include "FeedstageTreeWidget.h"
#include "HwCommonDef.h"
#include "IFeedstageLogic.h"
#include "IMonitorLogic.h"
#include "IQuarvelindLabel.h"
#include "ISenderLogic.h"
#include "ModuleDataFeedstage.h"
#include "Port.h"
#include "ProcessorTreeWidgetItem.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SetIPOfflineDlg.h"
#include "StyleSheetDefine.h"
#include "XmlDocumentWriter.h"

using namespace feedstage;

namespace {
constexpr int kMaxSenders = 255;

void Inform(QWidget* parent, const QString& text) {
    CCustomMessageBox::information(parent, text, CMB_Ok, CMB_Ok, 0x7FFFFFFF);
}

// Senders are added with fixed addresses only on a star network whose
// strategy lists the addresses.
bool SpecifiedAddresses() {
    return g_pConfigData && g_pSenderLogic &&
           g_pConfigData->GetDetectStrategy() == enDsSpecifyIPAddr &&
           g_pSenderLogic->CurDeviceSetIsStarNetLnk();
}

}  // namespace

void CFeedstageTreeWidget::contextMenuEvent(QContextMenuEvent* event) {
    if (PageLocked() || !g_pProjectData || !g_pRuntimeData || !g_pSenderLogic) return;
    CProcessorTreeWidgetItem* item = TreeItem(itemAt(event->pos()));
    if (!item) return;
    QMenu menu;
    menu.setMinimumWidth(200);
    menu.setMouseTracking(true);
    menu.setWindowFlags(menu.windowFlags() | Qt::FramelessWindowHint);
    menu.setAttribute(Qt::WA_TranslucentBackground);
    const int selCount = selectedItems().size();
    const bool demo = g_pProjectData->GetDemoModeEnable();
    const int headroom =
        g_pRuntimeData->GetSenderCountLimit(g_pSenderLogic->CurDeviceSetIsStarNetLnk());
    auto add = [&](const QString& text, std::function<void()> call,
                   const QString& icon = QString()) {
        QAction* a = menu.addAction(QFile::exists(icon) ? QIcon(icon) : QIcon(), text);
        a->setShortcut(QKeySequence());
        if (!icon.isEmpty()) a->setData(icon);
        connect(a, &QAction::triggered, this, std::move(call));
    };
    auto addSenders = [&] {
        add(tr("添加1台主控"), [this] { RightMenuSlots(1, 1); });
        if (headroom > 1) add(tr("添加2台主控"), [this] { RightMenuSlots(1, 2); });
        add(tr("自定义添加..."), [this] { RightMenuSlots(1, -1); });
        menu.addSeparator();
    };
    auto addGroupAndSenders = [&] {
        add(tr("添加主控组"), [this] { RightMenuSlots(0, -1); });
        if (headroom > 0) {
            menu.addSeparator();
            addSenders();
        }
    };
    const int cur = CurSender();
    const QString importIcon = ":/ToolBar/Import/Normal.svg";
    const QString exportIcon = ":/ToolBar/Export/Normal.svg";
    switch (item->GetNodeType()) {
        case EnAllProcessorNode: {
            if (selCount != 1 || demo) return;
            addGroupAndSenders();
            bool fibre = false;
            for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i)
                fibre = fibre || g_pSenderLogic->IsSenderToFiber(i);
            if (!fibre && g_pSenderLogic->GetSenderCount() >= 1) {
                add(
                    tr("所有主控参数导入..."), [this] { SlotImportParam(true); }, importIcon);
                add(
                    tr("所有主控参数导出..."), [this] { SlotExportParam(true); }, exportIcon);
            }
            break;
        }
        case EnProcessorGroupNode:
            if (selCount != 1 || demo) return;
            addGroupAndSenders();
            add(tr("重命名"), [this] { RightMenuSlots(2, -1); });
            menu.addSeparator();
            add(tr("删除"), [this] { RightMenuSlots(3, -1); });
            break;
        case EnProcessorNode: {
            if (!demo) {
                add(tr("添加主控组"), [this] { RightMenuSlots(0, -1); });
                if (headroom > 0) {
                    menu.addSeparator();
                    if (selCount == 1) addSenders();
                }
            }
            if (selCount == 1 &&
                g_pSenderLogic->IsSupportSenderRename(g_pSenderLogic->GetFirstONScIndex()))
                add(tr("重命名"), [this] { RightMenuSlots(2, -1); });
            if (g_pProjectData->GetSenderCount() > 1) {
                menu.addSeparator();
                add(tr("删除"), [this] { RightMenuSlots(3, -1); });
            }
            if (g_pSenderLogic->IsSenderToFiber(cur)) break;
            const bool online = SenderOnline(cur);
            const bool bypass = g_pSenderLogic->IsSenderByPass(cur);
            const uint32_t model = g_pSenderLogic->GetSenderTypeValue(cur);
            if (g_pSenderLogic->IsProcessorV() && online && selCount == 1 &&
                !(model == kModelYallorin && bypass)) {
                menu.addSeparator();
                add(tr("信号同步..."), [this] { SyncSignal(); });
            }
            if (online && selCount == 1) {
                menu.addSeparator();
                add(
                    tr("主控参数导入..."), [this] { SlotImportParam(false); }, importIcon);
                add(
                    tr("主控参数导出..."), [this] { SlotExportParam(false); }, exportIcon);
            }
            if (g_pSenderLogic->IsSupportHDMIOutput(cur) && !bypass) {
                menu.addSeparator();
                add(tr("HDMI输出模式..."), [this] { SlotOutputSet(); });
            }
            if (g_pSenderLogic->IsSupportHotBackup(cur)) {
                menu.addSeparator();
                add(model == kModelUlvestra ? tr("视频源备份...") : tr("热备份设置..."),
                    [this] { SlotHotBackup(); });
            }
            break;
        }
        case EnSignalNode: {
            if (NodeKind(item->parent()) != EnProcessorNode || !g_pFeedstageLogic) return;
            const int s = TreeItem(item->parent())->GetNodeIndex();
            const SNodeInfo node = item->GetNodeInfo();
            m_dragSignal = SSignalPosInfo{node.slotNum, node.boardType, node.boardIndex,
                                          node.signalType, node.sourceIndex};
            if (g_pSenderLogic->IsProcessorV()) {
                add(tr("重命名"), [this] { Rename(); });
                menu.addSeparator();
            }
            if (g_pFeedstageLogic->IsSupportInputSignalCut(s, m_dragSignal))
                add(tr("裁剪..."), [this] { SlotOpenDialog(enDlgSignalCut); });
            if (g_pFeedstageLogic->IsSupportInputSignalBalanceSet(s, m_dragSignal))
                add(tr("均衡设置..."), [this] { SlotBalanceSet(); });
            if (node.bSupportReduceToFull) {
                const bool on = node.bReduceToFull;
                add(
                    tr("有限转完全"), [this, on] { SetReduceToFull(!on); },
                    on ? QString(":/Feedstage/Splitline/Show.svg") : QString());
            }
            if (node.boardType == 45) add(tr("显示网络讯息..."), [this] { SlotShowST2110Info(); });
            if (g_pFeedstageLogic->IsSupportInputSignalSetEdid(s, m_dragSignal))
                add("EDID...", [this] { SlotOpenDialog(enDlgEdid); });
            if ((node.signalType & 0xFF) == 37) add(tr("拼接方式..."), [this] { SlotMosaic(); });
            break;
        }
        default:
            return;
    }
    bool entries = false;
    for (QAction* a : menu.actions()) entries = entries || !a->isSeparator();
    if (!entries) return;
    menu.setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    RunMenu(&menu, event->globalPos());
}

void CFeedstageTreeWidget::SlotSignalCut() {
    OpenDialogOfSelectedInput(enDlgSignalCut);
}

void CFeedstageTreeWidget::SlotEDID() {
    OpenDialogOfSelectedInput(enDlgEdid);
}

void CFeedstageTreeWidget::SlotHotBackup() {
    SlotOpenDialog(enDlgHotBackup);
}

void CFeedstageTreeWidget::SlotShowST2110Info() {
    SlotOpenDialog(enDlgST2110Info);
}

void CFeedstageTreeWidget::SlotOutputSet() {
    SlotOpenDialog(enDlgOutputSet);
}

void CFeedstageTreeWidget::SlotMosaic() {
    SlotOpenDialog(enDlgMosaic);
}

void CFeedstageTreeWidget::SyncSignal() {
    SlotOpenDialog(enDlgSyncSignal);
}

void CFeedstageTreeWidget::OpenDialogOfSelectedInput(int dialog) {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.size() != 1 || NodeKind(selected.first()) != EnSignalNode ||
        NodeKind(selected.first()->parent()) != EnProcessorNode || !g_pSenderLogic)
        return;
    if (!g_pSenderLogic->IsSenderOnline(TreeItem(selected.first()->parent())->GetNodeIndex())) {
        Inform(this, tr("当前主控不在线。"));
        return;
    }
    SlotOpenDialog(dialog);
}

void CFeedstageTreeWidget::SlotOpenDialog(int dialog) {
    emit OpenDialog(dialog);
    // The input dialogs act on the selected input and on its own sender (the
    // sender node above it), which need not be the current one.
    int sender = CurrentSenderIndex();
    SSignalPosInfo input{};
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.size() == 1 && NodeKind(selected.first()) == EnSignalNode &&
        NodeKind(selected.first()->parent()) == EnProcessorNode)
        sender = TreeItem(selected.first()->parent())->GetNodeIndex();
    if (!selected.isEmpty())
        if (CProcessorTreeWidgetItem* item = TreeItem(selected.first())) {
            const SNodeInfo info = item->GetNodeInfo();
            input.slotNum = info.slotNum;
            input.boardType = info.boardType;
            input.boardIndex = info.boardIndex;
            input.sourceType = info.signalType;
            input.sourceIndex = info.sourceIndex;
        }
    switch (dialog) {
        case enDlgSyncSignal:
            CVSyncSettingDlg::Open(this);
            // After the processors' own dialog the input detection starts again.
            if (g_pSenderLogic && CVSyncSettingDlg::Serves(g_pSenderLogic->GetSenderTypeValue(
                                      g_pSenderLogic->GetFirstONScIndex())))
                ActiveDetectTimer();
            break;
        case enDlgOutputSet:
            COutputSetDlg::Open(this);
            break;
        case enDlgHotBackup:
            CHotBackupDlg::Open(this);
            break;
        case enDlgMosaic:
            CVideoMosaicDlg::Open(this, sender);
            break;
        case enDlgST2110Info: {
            // One input node: its processor is the sender asked.
            if (selected.size() != 1 || NodeKind(selected.first()) != EnSignalNode) break;
            QTreeWidgetItem* parent = selected.first()->parent();
            if (NodeKind(parent) != EnProcessorNode) break;
            CST2110Dlg::Open(TreeItem(parent)->GetNodeIndex(), input.slotNum);
            break;
        }
        case enDlgSignalCut: {
            if (sender < 0) break;
            CSettingCutDlg cut(sender, input, this);
            RunDialog(&cut);
            FinishCrop(sender, input, *cut.GetVideoAndClipInfo());
            break;
        }
        case enDlgEdid: {
            if (g_pSenderLogic && g_pSenderLogic->IsProcessorV()) {
                CEdidSetListDlg edid(input.slotNum, input.sourceIndex, false, this);
                RunDialog(&edid);
            } else {
                CEdidSetDlg edid(this, input.sourceType,
                                 g_pSenderLogic && g_pSenderLogic->IsTModeEnable(sender));
                if (RunDialog(&edid) != QDialog::Accepted) break;
            }
            // A new format unfreezes every sender's picture.
            if (g_pSenderLogic) g_pSenderLogic->SetScreenFreeze(nullptr, -1, false);
            HostRefresh(0x10400);
            break;
        }
        default:
            break;
    }
}

// Whatever the crop dialog's answer, the device takes the crop it ends with:
// the queued crops are dropped and the record is sent at once.
void CFeedstageTreeWidget::FinishCrop(int sender, const SSignalPosInfo& input,
                                      const SSenderVideoAndClipInfo& record) {
    if (CModuleDataFeedstage* md = g_pModuleDataFeedstage) {
        md->RemoveAllCutData();
        for (int k = 0; k < md->GetLocalLayerCount(sender); ++k) {
            const SLocalLayerInfo l = md->GetLocalLayerInfo(sender, k);
            if (l.slotNum == input.slotNum && l.boardIndex == input.boardIndex &&
                l.sourceIndex == input.sourceIndex && l.sourceType == input.sourceType) {
                md->SetLayerAspectRatio(sender, k, false);
                break;
            }
        }
    }
    SSenderVideoAndClipInfo crop = record;
    if (g_pFeedstageLogic && g_pSenderLogic) {
        if (g_pSenderLogic->IsProcessorV())
            g_pFeedstageLogic->SetInputVideoClip(sender, crop.slotNum, crop.sourceIndex, crop);
        else
            g_pFeedstageLogic->SetSenderCut(sender, crop);
    }
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x14800, false, true, false);
    const CSender* cur = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    if (cur && cur->GetProcessorType() == 35 && g_pRuntimeData)
        g_pRuntimeData->AddNeedOneDetectIdx(g_pProjectData->GetCurSenderIndex(), false);
}

void CFeedstageTreeWidget::RightMenuSlots(int type, int count) {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty() || !g_pProjectData || !g_pRuntimeData) return;
    CProcessorTreeWidgetItem* first = TreeItem(selected.first());
    switch (type) {
        case 0:
            if (first->GetNodeType() <= EnProcessorNode) AddGroup(selected);
            break;
        case 1:
            AddSenders(count, first);
            break;
        case 2:
            Rename();
            break;
        case 3:
            Delete();
            break;
        default:
            break;
    }
}

void CFeedstageTreeWidget::AddGroup(const QList<QTreeWidgetItem*>& selected) {
    SenderGroupArray before;
    g_pProjectData->GetAllSenderGroup(before);
    g_pProjectData->AddGroupInfo(tr("主控组%1").arg(before.size() + 1));
    const int last = before.size();
    if (selected.size() > 1) {
        const QUuid id = g_pProjectData->GetSenderGroupID(last);
        for (QTreeWidgetItem* i : selected) {
            if (NodeKind(i) != EnProcessorNode) continue;
            if (CSender* s = g_pProjectData->GetSender(TreeItem(i)->GetNodeIndex()))
                s->m_groupId = id;
        }
    }
    SNodeSelect sel = g_pRuntimeData->GetCurSelectNode();
    sel.nodeType = EnProcessorGroupNode;
    sel.nodeGroupIndex = last;
    g_pRuntimeData->SetCurSelectNode(sel);
    UpdateTree();
    Rename();
}

void CFeedstageTreeWidget::AddSenders(int count, CProcessorTreeWidgetItem* first) {
    const int have = g_pProjectData->GetSenderCount();
    if (have >= kMaxSenders) return;
    QUuid group;
    if (first->GetNodeType() == EnProcessorGroupNode)
        group = g_pProjectData->GetSenderGroupID(first->GetNodeIndex());
    else if (first->GetNodeType() == EnProcessorNode &&
             NodeKind(first->parent()) == EnProcessorGroupNode)
        group = g_pProjectData->GetSenderGroupID(TreeItem(first->parent())->GetNodeIndex());
    auto newSenders = [&](int n) {
        for (int k = 0; k < n && g_pProjectData->GetSenderCount() < kMaxSenders; ++k) {
            if (!g_pProjectData->NewSender()) continue;
            g_pProjectData->GetSender(g_pProjectData->GetSenderCount() - 1)->m_groupId = group;
        }
    };
    const bool specified = SpecifiedAddresses();
    if (count < 1) {
        CCustomAddProcessorDlg dlg(this);
        if (RunDialog(&dlg) != QDialog::Accepted) return;
        const int ports = dlg.m_portCount;
        const int keep = g_pProjectData->GetCurPortIndex();
        newSenders(dlg.m_addCount);
        CSender* s0 = g_pProjectData->GetSender(0);
        if (s0 && ports > 0 && ports != s0->GetPortCount()) {
            for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i)
                g_pProjectData->GetSender(i)->SetPortCount(ports);
            if (keep < 0 || keep > ports - 1)
                if (CSender* c = g_pProjectData->GetCurrentSender()) c->SetRecentPortIndex(0);
        }
    } else {
        if (count > kMaxSenders - 1) return;
        if (specified) {
            CSetIPOfflineDlg dlg(have + 1, count, true, false, this);
            if (RunDialog(&dlg) != QDialog::Accepted) return;
        }
        newSenders(count);
    }
    g_pRuntimeData->SetAddGroupId(true, group);
    SNodeSelect sel = g_pRuntimeData->GetCurSelectNode();
    sel.nodeType = EnProcessorNode;
    g_pRuntimeData->SetCurSelectNode(sel);
    if (specified && g_pSenderLogic)
        DetectAllBesideBar(g_pSenderLogic, true, this);
    else
        g_pRuntimeData->SetAddGroupId(false, QUuid());
    RefreshWindow();
    if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->UpdateAllSendersLayerInfos();
    OnItemPressed(m_pCurItem, 0);
    HostRefresh(0x5801);
}

namespace {
bool IsRenamable(int kind) {
    return kind == EnProcessorGroupNode || kind == EnProcessorNode || kind == EnSignalNode;
}

// The editor starts without the count, the address or the signal format.
QString StartText(const CProcessorTreeWidgetItem* item, bool showIP) {
    const SNodeInfo& n = item->GetNodeInfo();
    const QString name = n.nodeName;
    if (n.nodeType == EnProcessorGroupNode || (n.nodeType == EnProcessorNode && showIP)) {
        const int at = name.lastIndexOf('(');
        return at < 0 ? name : name.left(at);
    }
    if (n.nodeType == EnSignalNode && n.bOnline) {
        const int at = (n.signalType & 0xFF) == 37 ? name.indexOf('(') : name.lastIndexOf('(');
        return at < 0 ? name : name.left(qMax(0, at - 1));
    }
    return name;
}
}  // namespace

void CFeedstageTreeWidget::Rename() {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.size() > 1 || selected.isEmpty() || !IsRenamable(NodeKind(selected.first())))
        return;
    slotRename();
}

void CFeedstageTreeWidget::slotRename() {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.size() != 1 || !IsRenamable(NodeKind(selected.first()))) return;
    CProcessorTreeWidgetItem* item = TreeItem(selected.first());
    if (m_pRenameItem) closePersistentEditor(m_pRenameItem, 0);
    m_pRenameItem = item;
    m_renameStart = StartText(item, IsShowIP());
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setData(0, Qt::DisplayRole, m_renameStart);
    if (!property("renameHooked").toBool()) {
        setProperty("renameHooked", true);
        connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
                &CFeedstageTreeWidget::OnEditorClosed);
    }
    editItem(item, 0);
    HookEditors(m_renameStart);
}

// Every editor of the tree refuses a name longer than the limit, keeping the
// cursor where the typing left it.
void CFeedstageTreeWidget::HookEditors(const QString& start) {
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        edit->setStyleSheet(GetFontStyleSheet(g_lineEditStyleLeft, "QLineEdit", 12));
        edit->setProperty("lastAccepted", start);
        if (edit->property("limitHooked").toBool()) continue;
        edit->setProperty("limitHooked", true);
        connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
            const QString last = edit->property("lastAccepted").toString();
            if (text.toLocal8Bit().size() <= kMaxNameBytes) {
                edit->setProperty("lastAccepted", text);
                return;
            }
            const int cursor = edit->cursorPosition() - (text.length() - last.length());
            edit->setText(last);
            edit->setCursorPosition(qMax(0, cursor));
        });
    }
}

void CFeedstageTreeWidget::OnEditorClosed() {
    CProcessorTreeWidgetItem* item = m_pRenameItem;
    m_pRenameItem = nullptr;
    if (!item) return;
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    QString text = item->data(0, Qt::DisplayRole).toString();
    if (text.isEmpty() && item->GetNodeType() == EnProcessorGroupNode) text = m_renameStart;
    setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    item->setNodeName(text);
    emit closeEditSignal();
}

void CFeedstageTreeWidget::OnRenameFinished() {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.size() != 1 || selected.first() != currentItem() || !g_pProjectData) return;
    CProcessorTreeWidgetItem* item = TreeItem(selected.first());
    // What the project file cannot hold never reaches the device either.
    const QString name = CXmlDocumentWriter::CleanName(item->GetNodeName());
    const int index = item->GetNodeIndex();
    switch (item->GetNodeType()) {
        case EnProcessorGroupNode:
            g_pProjectData->SetGroupName(g_pProjectData->GetSenderGroupID(index), name);
            HostRefresh(0x15000);
            break;
        case EnSignalNode:
            if (g_pFeedstageLogic && g_pRuntimeData) {
                const SSelInputVideoInfo in = g_pRuntimeData->GetSelInputInfo();
                g_pFeedstageLogic->SetInputSignalName(g_pRuntimeData->GetSelNodeScIndex(),
                                                      in.slotNum, in.sourceIndex, in.sourceType,
                                                      name);
            }
            HostRefresh(0x10000);
            break;
        case EnProcessorNode:
            if (g_pSenderLogic) g_pSenderLogic->SetSenderName(index, name);
            if (CSender* s = g_pProjectData->GetSender(index)) {
                s->SetSenderName(name);
                s->ResetMonitorRenderParam(false);
                HostRefresh(0x10000);
            }
            break;
        default:
            break;
    }
}

void CFeedstageTreeWidget::Delete() {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty() || !g_pProjectData || !g_pRuntimeData) return;
    const int kind = NodeKind(selected.first());
    if (kind == EnProcessorNode)
        DeleteSenders(selected);
    else if (kind == EnProcessorGroupNode && selected.size() == 1)
        DeleteGroup(TreeItem(selected.first()));
}

void CFeedstageTreeWidget::DeleteSenders(const QList<QTreeWidgetItem*>& selected) {
    const int total = g_pProjectData->GetSenderCount();
    if (selected.size() >= 2 && selected.size() >= total) {
        Inform(this, tr("不能将主控全部删除。"));
        return;
    }
    const bool offline = SpecifiedAddresses();
    QList<int> deletable, blocked;
    for (QTreeWidgetItem* i : selected) {
        if (NodeKind(i) != EnProcessorNode) continue;
        const int index = TreeItem(i)->GetNodeIndex();
        CSender* s = g_pProjectData->GetSender(index);
        if (!s) continue;
        const CPort* port = s->GetPort(0);
        if (!port || !port->m_bBackupDest || port->m_backupSrcSenderId == s->GetId())
            deletable << index;
        else
            blocked << index;
    }
    std::sort(deletable.begin(), deletable.end());
    std::sort(blocked.begin(), blocked.end());
    if (!blocked.isEmpty()) {
        QStringList numbers;
        for (int b : blocked) numbers << QString::number(b + 1);
        Inform(this, tr("主控%1存在备份关系，请取消备份后再删除。").arg(numbers.join(",")));
        return;
    }
    if (deletable.isEmpty()) return;
    g_pRuntimeData->SetFeedstageSubDlg(enSingleSenderView);
    // A later sender the data library still refuses (a locked port declined,
    // a sender another backs up) stays, and so do its picture and address.
    QList<int> gone;
    for (int k = deletable.size() - 1; k >= 0; --k) {
        const bool first = k == deletable.size() - 1;
        const bool done = g_pProjectData->DeleteSender(deletable[k], first, true, offline, this);
        if (first && !done) return;
        if (done) gone.prepend(deletable[k]);
    }
    deletable = gone;
    // The remaining senders' pictures follow their new numbers; a target that
    // exists is never overwritten.
    const QString folder = CConstantData::GetBKImagePath();
    int below = 0;
    for (int old = 0; old < total; ++old) {
        if (deletable.contains(old)) {
            ++below;
            continue;
        }
        if (below == 0) continue;
        const QString from = folder + CConstantData::GetSenderBKImgName(old, false);
        const QString to = folder + CConstantData::GetSenderBKImgName(old - below, false);
        if (QFile::exists(from) && !QFile::exists(to)) QFile::rename(from, to);
    }
    if (offline && g_pSenderLogic && g_pRuntimeData && g_pConfigData) {
        QList<DWORD> addresses;
        g_pRuntimeData->GetSetIPArray(g_pSenderLogic->GetCurDeviceSetID(), addresses);
        for (int d : deletable)
            if (d < addresses.size()) g_pConfigData->DeleteSpecifiedIPByIP(addresses[d]);
        g_pConfigData->SpecifiedIPsSave();
        int duplicates = 0;
        DiscoverBesideBar(g_pSenderLogic, nullptr, duplicates, this);
        DetectAllBesideBar(g_pSenderLogic, true, this);
    } else if (g_pSenderLogic) {
        g_pSenderLogic->UpDateDataSenderToProject();
    }
    if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->UpdateAllSendersLayerInfos();
    HostRefresh(0xFFFFFFFF);
}

void CFeedstageTreeWidget::DeleteGroup(CProcessorTreeWidgetItem* group) {
    if (group->childCount() > 0) {
        if (CCustomMessageBox::question(this,
                                        tr("确定要删除选择的主控组吗（不会删除该组下的主控）？"),
                                        CMB_YesNo, CMB_Cancel) != CMB_Yes)
            return;
        for (int k = 0; k < group->childCount(); ++k) {
            if (NodeKind(group->child(k)) != EnProcessorNode) continue;
            if (CSender* s = g_pProjectData->GetSender(TreeItem(group->child(k))->GetNodeIndex()))
                s->m_groupId = QUuid();
        }
    }
    g_pProjectData->DeleteSenderGroup(g_pProjectData->GetSenderGroupID(group->GetNodeIndex()));
    UpdateTree();
    HostRefresh(0x5800);
}

void CFeedstageTreeWidget::DetectProcessor() {
    static bool bDoing = false;
    if (bDoing) return;
    bDoing = true;
    if (g_pMonitorLogic && g_pMonitorLogic->IsMonitoring()) {
        g_pMonitorLogic->MonitorRefresh();
    } else if (g_pSenderLogic) {
        DetectAllBesideBar(g_pSenderLogic, false, this);
        if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->UpdateAllSendersLayerInfos();
        HostRefresh(0xFFFFFFFF);
    }
    bDoing = false;
}

void CFeedstageTreeWidget::SlotBalanceSet() {
    if (!g_pSenderLogic || !SenderOnline(CurSender()) || NodeKind(m_pCurItem) != EnSignalNode)
        return;
    if (g_pSenderLogic->IsProcessorV()) {
        CBalancedSetDlg dlg(m_dragSignal.slotNum, m_dragSignal.sourceIndex, this);
        RunDialog(&dlg);
    } else if (g_pSenderLogic->IsSenderZ()) {
        const QList<QTreeWidgetItem*> selected = selectedItems();
        if (selected.isEmpty()) return;
        CBalancedSetDlg dlg(-2, TreeItem(selected.first())->GetNodeInfo().signalType, this);
        RunDialog(&dlg);
    }
}

void CFeedstageTreeWidget::SetReduceToFull(bool bFull) {
    const int s = CurSender();
    if (!g_pSenderLogic || !g_pFeedstageLogic || !SenderOnline(s) ||
        NodeKind(m_pCurItem) != EnSignalNode)
        return;
    const SSignalPosInfo& p = m_dragSignal;
    if (g_pSenderLogic->IsProcessorV())
        g_pFeedstageLogic->SetInputRange(s, p.slotNum, p.sourceIndex, p.sourceType, bFull);
    else
        g_pFeedstageLogic->SetNewSenderInputRange(s, p.sourceType, bFull);
    RefreshWindow();
}

namespace {
// The sender whose parameters are imported or exported, or null.
CSender* ParamSender(bool all) {
    if (!g_pProjectData || !g_pSenderLogic) return nullptr;
    CSender* s = all ? g_pProjectData->GetSender(g_pSenderLogic->GetFirstONScIndex())
                     : g_pProjectData->GetCurrentSender();
    if (!s || (s->GetDeviceClass() != enHwSenderZ && s->GetDeviceClass() != enHwProcessorV))
        return nullptr;
    return s;
}
}  // namespace

void CFeedstageTreeWidget::SlotImportParam(bool bAll) {
    CSender* s = ParamSender(bAll);
    if (!s || !g_pIQuarvelindLabel || !g_pRuntimeData) return;
    // The main program's detection thread skips its rounds meanwhile.
    g_pRuntimeData->SetStopAutoDetect(true);
    g_pIQuarvelindLabel->ImportProcessorParam(bAll ? QUuid() : s->GetId(), s->GetDeviceClass());
    g_pRuntimeData->SetStopAutoDetect(false);
    if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->UpdateAllSendersLayerInfos();
    HostRefresh(0xFFFFFFFF);
}

void CFeedstageTreeWidget::SlotExportParam(bool bAll) {
    CSender* s = ParamSender(bAll);
    if (!s || !g_pIQuarvelindLabel) return;
    if (g_pIQuarvelindLabel->ExportProcessorParam(bAll ? QUuid() : s->GetId(), s->GetDeviceClass()))
        Inform(this, tr("导出成功。"));
}
