// The video-source tree's context menu and the actions behind it: adding,
// deleting, the parameter import, the limited-to-full switch and the dialogs
// the menu opens.
#include <QAction>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include "BalancedSetDlg.h"
#include "ConstantData.h"
#include "CustomMessageBox.h"
#include "FeedstageTreeDlg.h"
#include "NullMonitorLogic.h"
#include "Port.h"
#include "ProcessorTreeToolBar.h"
#include "Tile.h"
#include "TileSet.h"
#include "ToolButton.h"
#include "TreeTestEnv.h"

namespace {
const QStringList kAdds = {"添加主控组", "添加1台主控", "添加2台主控", "自定义添加..."};
}

class FeedstageTreeMenuTest : public FeedstageTreeTest {
protected:
    void SetUp() override {
        FeedstageTreeTest::SetUp();
        feedstage::SetMenuRunner([this](QMenu* menu, const QPoint&) -> QAction* {
            ++menus;
            entries.clear();
            QAction* chosen = nullptr;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator()) continue;
                entries << a->text();
                icons[a->text()] = a->data().toString();
                if (a->text() == choose) chosen = a;
            }
            return chosen;
        });
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            boxes << box->Text();
            box->Answer(box->IsQuestion() ? answer : CMB_Ok);
        });
    }
    void TearDown() override {
        CCustomMessageBox::SetShowHook(nullptr);
        FeedstageTreeTest::TearDown();
    }
    void SelectOnly(QList<QTreeWidgetItem*> items) {
        tree->clearSelection();
        for (QTreeWidgetItem* i : items) i->setSelected(true);
        tree->setCurrentItem(items.first(), 0, QItemSelectionModel::NoUpdate);
        tree->OnItemPressed(items.first());
    }
    // Opens the menu on an item; the entries' texts, empty when none opened.
    QStringList Menu(QTreeWidgetItem* item, bool select = true) {
        if (select) SelectOnly({item});
        entries.clear();
        const int before = menus;
        tree->scrollToItem(item);
        const QPoint at = tree->visualItemRect(item).center();
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree->viewport(), &e);
        return menus > before ? entries : QStringList();
    }
    void Build2() {
        Build();
        Show();
    }

    int menus = 0;
    QStringList entries;
    QMap<QString, QString> icons;
    QString choose;
    QStringList boxes;
    StandardButton answer = CMB_Yes;
};

TEST_F(FeedstageTreeMenuTest, EntriesByNodeKind) {
    AddSenders(2);
    GetProjectData()->AddGroupInfo("G");
    GetProjectData()->GetSender(1)->m_groupId = GetProjectData()->GetSenderGroupID(0);
    tsender.v = true;
    tsender.z = false;
    tsender.typeCode[0] = 0x20013;
    tsender.typeCode[1] = 0x20009;
    tsender.hdmi = true;
    tsender.hotBackup = true;
    tlogic.inputs = {In(20, 3, 1, 45), In(37, 2, 0), In(1)};
    tlogic.support = {20, 37};
    tlogic.fullRange = {20};
    Build2();

    EXPECT_EQ(Menu(tree->GetRootNode()),
              (kAdds + QStringList{"所有主控参数导入...", "所有主控参数导出..."}));
    EXPECT_EQ(icons["所有主控参数导入..."], ":/ToolBar/Import/Normal.svg");
    EXPECT_EQ(Menu(Find(EnProcessorGroupNode, 0)), (kAdds + QStringList{"重命名", "删除"}));
    const QStringList senderEntries = kAdds + QStringList{"重命名",          "删除",
                                                          "信号同步...",     "主控参数导入...",
                                                          "主控参数导出...", "HDMI输出模式...",
                                                          "热备份设置..."};
    EXPECT_EQ(Menu(Find(EnProcessorNode, 0, 0)), senderEntries);
    QStringList ulvestra = senderEntries;
    ulvestra.last() = "视频源备份...";
    EXPECT_EQ(Menu(Find(EnProcessorNode, 0, 1)), ulvestra);

    EXPECT_EQ(Menu(Find(EnSignalNode, 20)),
              (QStringList{"重命名", "裁剪...", "均衡设置...", "有限转完全", "显示网络讯息...",
                           "EDID..."}));
    EXPECT_EQ(icons["有限转完全"], ":/Feedstage/Splitline/Show.svg");
    // Input 37 offers no conversion but the mosaic mode.
    EXPECT_EQ(Menu(Find(EnSignalNode, 37)),
              (QStringList{"重命名", "裁剪...", "均衡设置...", "EDID...", "拼接方式..."}));
    EXPECT_EQ(Menu(Find(EnSignalNode, 1)), (QStringList{"重命名", "有限转完全"}));
    EXPECT_EQ(icons["有限转完全"], "") << "off: no check";

    // A Z-class set: no synchronisation and no renaming of inputs.
    tsender.v = false;
    tsender.z = true;
    Build2();
    EXPECT_FALSE(Menu(Find(EnProcessorNode, 0, 0)).contains("信号同步..."));
    EXPECT_EQ(Menu(Find(EnSignalNode, 1)), QStringList{"有限转完全"});

    // Demo mode: no menu on the root and the groups, no adding on senders.
    GetProjectData()->SetDemoModeEnable(true);
    EXPECT_EQ(Menu(tree->GetRootNode()), QStringList());
    EXPECT_EQ(Menu(Find(EnProcessorGroupNode, 0)), QStringList());
    EXPECT_FALSE(Menu(Find(EnProcessorNode, 0, 0)).contains("添加主控组"));
    GetProjectData()->SetDemoModeEnable(false);

    // A locked page opens no menu.
    GetConfigData()->SetInterfaceReadOnly(enFeedstageDlg, true);
    EXPECT_EQ(Menu(Find(EnProcessorNode, 0, 0)), QStringList());
}

TEST_F(FeedstageTreeMenuTest, NoMenuOnSubInputsOrTwoSelectedRoots) {
    tsender.typeCode[0] = 17;
    Inputs({1, 2});
    Build2();
    EXPECT_EQ(Menu(Find(EnSignalSubNode, 2)), QStringList());
    SelectOnly({tree->GetRootNode(), Find(EnProcessorNode, 0, 0)});
    EXPECT_EQ(Menu(tree->GetRootNode(), false), QStringList());
    // One sender only: nothing to delete.
    EXPECT_FALSE(Menu(Find(EnProcessorNode, 0, 0)).contains("删除"));
}

// 254 senders leave room for one more: one, or a custom count, not two.
TEST_F(FeedstageTreeMenuTest, HeadroomLimitsTheAddEntries) {
    tsender.offline = QList<int>();
    for (int i = 0; i < 255; ++i) tsender.offline << i;
    AddSenders(254);
    Build2();
    const QStringList entries254 = Menu(tree->GetRootNode());
    EXPECT_TRUE(entries254.contains("添加1台主控"));
    EXPECT_TRUE(entries254.contains("自定义添加..."));
    EXPECT_FALSE(entries254.contains("添加2台主控"));
    AddSenders(255);
    Build2();
    EXPECT_EQ(Menu(tree->GetRootNode()),
              (QStringList{"添加主控组", "所有主控参数导入...", "所有主控参数导出..."}));
    tree->RightMenuSlots(1, 1);
    EXPECT_EQ(GetProjectData()->GetSenderCount(), 255);
}

TEST_F(FeedstageTreeMenuTest, AddingSendersAndGroups) {
    AddSenders(3);
    Build2();
    choose = "添加2台主控";
    host.refreshes.clear();
    Menu(tree->GetRootNode());
    EXPECT_EQ(GetProjectData()->GetSenderCount(), 5);
    EXPECT_TRUE(host.Masks().contains(0x5801));

    // A group from three selected senders takes them.
    SelectOnly(
        {Find(EnProcessorNode, 0, 0), Find(EnProcessorNode, 0, 2), Find(EnProcessorNode, 0, 4)});
    tree->RightMenuSlots(0, -1);
    SenderGroupArray groups;
    GetProjectData()->GetAllSenderGroup(groups);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].groupName, "主控组1");
    for (int i : {0, 2, 4}) EXPECT_EQ(GetProjectData()->GetSender(i)->m_groupId, groups[0].groupID);
    EXPECT_TRUE(GetProjectData()->GetSender(1)->m_groupId.isNull());
    EXPECT_EQ(tree->CurItem()->GetNodeType(), EnProcessorGroupNode);

    // A second group is numbered after the first.
    SelectOnly({tree->GetRootNode()});
    tree->RightMenuSlots(0, -1);
    groups.clear();
    GetProjectData()->GetAllSenderGroup(groups);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[1].groupName, "主控组2");
    EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodeGroupIndex, 1);
    EXPECT_EQ(tree->CurItem()->GetNodeIndex(), 1);

    // Senders added on a group's sender join that group.
    SelectOnly({Find(EnProcessorNode, 0, 2)});
    tree->RightMenuSlots(1, 1);
    EXPECT_EQ(GetProjectData()->GetSender(5)->m_groupId, groups[0].groupID);
}

// A sender whose first port backs up another sender blocks the deletion.
TEST_F(FeedstageTreeMenuTest, BackupSendersBlockTheDeletion) {
    AddSenders(5);
    const QUuid source = GetProjectData()->GetSender(0)->GetId();
    for (int i : {1, 4}) {
        CPort* p = GetProjectData()->GetSender(i)->GetPort(0);
        p->m_bBackupDest = true;
        p->m_backupSrcSenderId = source;
    }
    // A port that backs up its own sender does not block.
    CPort* self = GetProjectData()->GetSender(2)->GetPort(0);
    self->m_bBackupDest = true;
    self->m_backupSrcSenderId = GetProjectData()->GetSender(2)->GetId();
    Build2();
    SelectOnly(
        {Find(EnProcessorNode, 0, 4), Find(EnProcessorNode, 0, 2), Find(EnProcessorNode, 0, 1)});
    host.refreshes.clear();
    tree->Delete();
    EXPECT_EQ(boxes, QStringList{"主控2,5存在备份关系，请取消备份后再删除。"});
    EXPECT_EQ(GetProjectData()->GetSenderCount(), 5);
    EXPECT_TRUE(host.refreshes.isEmpty());

    boxes.clear();
    SelectOnly({Find(EnProcessorNode, 0, 0), Find(EnProcessorNode, 0, 1),
                Find(EnProcessorNode, 0, 2), Find(EnProcessorNode, 0, 3),
                Find(EnProcessorNode, 0, 4)});
    tree->Delete();
    EXPECT_EQ(boxes, QStringList{"不能将主控全部删除。"});
    EXPECT_EQ(GetProjectData()->GetSenderCount(), 5);
}

// Deleting senders 2 and 4 of five: the pictures of 3 and 5 become those of 2
// and 3, in ascending order so that none is overwritten.
TEST_F(FeedstageTreeMenuTest, DeletingRenumbersThePictures) {
    AddSenders(5);
    QList<QUuid> ids;
    for (int i = 0; i < 5; ++i) ids << GetProjectData()->GetSender(i)->GetId();
    const QString folder = CConstantData::GetBKImagePath();
    ASSERT_TRUE(folder.startsWith(QDir::homePath())) << "a case's own folder";
    auto file = [&](int n) { return folder + QString("/Sender_%1.png").arg(n); };
    auto content = [&](int n) {
        QFile f(file(n));
        return f.open(QIODevice::ReadOnly) ? QString(f.readAll()) : QString("none");
    };
    for (int n = 1; n <= 5; ++n) {
        QFile f(file(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::number(n));
    }
    Build2();
    // Declined: nothing deleted, nothing refreshed.
    answer = CMB_No;
    SelectOnly({Find(EnProcessorNode, 0, 1), Find(EnProcessorNode, 0, 3)});
    host.refreshes.clear();
    tree->Delete();
    EXPECT_EQ(GetProjectData()->GetSenderCount(), 5);
    EXPECT_TRUE(host.refreshes.isEmpty());
    EXPECT_EQ(content(2), "2");

    answer = CMB_Yes;
    boxes.clear();
    SelectOnly({Find(EnProcessorNode, 0, 3), Find(EnProcessorNode, 0, 1)});
    tree->Delete();
    EXPECT_EQ(boxes.size(), 1) << "only the first deletion asks";
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 3);
    EXPECT_EQ(GetProjectData()->GetSender(1)->GetId(), ids[2]);
    EXPECT_EQ(GetProjectData()->GetSender(2)->GetId(), ids[4]);
    EXPECT_EQ(content(1), "1");
    EXPECT_EQ(content(2), "3");
    EXPECT_EQ(content(3), "5");
    EXPECT_EQ(content(4), "none");
    EXPECT_EQ(content(5), "none");
    EXPECT_EQ(GetRuntimeData()->GetFeedstageSubDlg(), enSingleSenderView);
    EXPECT_TRUE(tsender.ops.contains("to project"));
    EXPECT_TRUE(host.Masks().contains(0xFFFFFFFF));
}

// Senders 2 and 4 of six (indexes 1 and 3) chosen; the data library deletes
// index 3 and refuses index 1, the source of sender 6's backup. The senders
// that stay keep their own pictures: old 4 and 5 move to 3 and 4, picture 1
// stays where it was.
TEST_F(FeedstageTreeMenuTest, ARefusedLaterDeletionMovesOnlyThePicturesOfSendersGone) {
    AddSenders(6);
    QList<QUuid> ids;
    for (int i = 0; i < 6; ++i) ids << GetProjectData()->GetSender(i)->GetId();
    auto* tile = new CTile;
    tile->SetWidth(64);
    tile->SetHeight(64);
    GetProjectData()->GetSender(1)->GetPort(0)->m_portProject.GetTileSet()->AddTile(tile);
    CPort* port = GetProjectData()->GetSender(5)->GetPort(0);
    port->m_bBackupDest = true;
    port->m_backupSrcSenderId = ids[1];
    const QString folder = CConstantData::GetBKImagePath();
    ASSERT_TRUE(folder.startsWith(QDir::homePath())) << "a case's own folder";
    auto picture = [&](int i) { return folder + CConstantData::GetSenderBKImgName(i, false); };
    for (int i = 0; i < 6; ++i) {
        QFile f(picture(i));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::number(i));
    }
    Build2();
    answer = CMB_Yes;
    SelectOnly({Find(EnProcessorNode, 0, 1), Find(EnProcessorNode, 0, 3)});
    tree->Delete();

    ASSERT_EQ(GetProjectData()->GetSenderCount(), 5);
    EXPECT_EQ(GetProjectData()->GetSender(1)->GetId(), ids[1]) << "sender 2 stays";
    EXPECT_EQ(GetProjectData()->GetSender(3)->GetId(), ids[4]);
    const QByteArray want[] = {"0", "1", "2", "4", "5", "none"};
    for (int i = 0; i < 6; ++i) {
        QFile f(picture(i));
        EXPECT_EQ(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("none"), want[i]) << i;
    }
}

TEST_F(FeedstageTreeMenuTest, DeletingAGroupKeepsItsSenders) {
    AddSenders(2);
    GetProjectData()->AddGroupInfo("G");
    GetProjectData()->GetSender(1)->m_groupId = GetProjectData()->GetSenderGroupID(0);
    Build2();
    answer = CMB_No;
    SelectOnly({Find(EnProcessorGroupNode, 0)});
    tree->Delete();
    SenderGroupArray groups;
    GetProjectData()->GetAllSenderGroup(groups);
    EXPECT_EQ(groups.size(), 1);
    EXPECT_EQ(boxes, QStringList{"确定要删除选择的主控组吗（不会删除该组下的主控）？"});
    answer = CMB_Yes;
    host.refreshes.clear();
    tree->Delete();
    groups.clear();
    GetProjectData()->GetAllSenderGroup(groups);
    EXPECT_TRUE(groups.isEmpty());
    EXPECT_EQ(GetProjectData()->GetSenderCount(), 2);
    EXPECT_TRUE(GetProjectData()->GetSender(1)->m_groupId.isNull());
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x5800});
}

// While the host imports parameters the main program's detection pauses.
TEST_F(FeedstageTreeMenuTest, ImportPausesTheDetection) {
    GetProjectData()->GetSender(0)->SetDeviceClass(4);
    host.duringParam = [] {
        return GetRuntimeData()->GetStopAutoDetect() ? " paused" : " running";
    };
    Build2();
    choose = "所有主控参数导入...";
    Menu(tree->GetRootNode());
    choose = "主控参数导出...";
    Menu(Find(EnProcessorNode, 0, 0));
    const QString id = GetProjectData()->GetSender(0)->GetId().toString();
    EXPECT_EQ(host.paramCalls,
              (QStringList{"import(null,4) paused", QString("export(%1,4)").arg(id)}));
    EXPECT_FALSE(GetRuntimeData()->GetStopAutoDetect());
    EXPECT_EQ(boxes, QStringList{"导出成功。"});
    // A sender of another class has no parameter files.
    GetProjectData()->GetSender(0)->SetDeviceClass(1);
    tree->SlotImportParam(true);
    EXPECT_EQ(host.paramCalls.size(), 2);
}

// The entry shows the conversion's state and switches it the other way.
TEST_F(FeedstageTreeMenuTest, LimitedToFullSwitchesTheOtherWay) {
    tsender.v = true;
    tsender.z = false;
    tsender.typeCode[0] = 0x20013;
    tlogic.inputs = {In(20, 3, 1), In(21, 3, 2)};
    tlogic.fullRange = {20};
    Build2();
    choose = "有限转完全";
    Menu(Find(EnSignalNode, 20));
    Menu(Find(EnSignalNode, 21));
    EXPECT_TRUE(icons.contains("有限转完全"));
    EXPECT_EQ(tlogic.ops, (QList<QString>{"range 0 3 1 20 0", "range 0 3 2 21 1"}));
    tsender.v = false;
    tsender.z = true;
    tsender.typeCode[0] = 5;
    Build2();
    Menu(Find(EnSignalNode, 20));
    EXPECT_EQ(tlogic.ops.last(), "zrange 0 20 0");
}

// The later dialogs open through one signal, with the menu's input, and run.
TEST_F(FeedstageTreeMenuTest, DialogEntriesOpenThroughOneSignal) {
    tsender.v = true;
    tsender.z = false;
    tsender.typeCode[0] = 0x20013;
    tsender.hdmi = true;
    tsender.hotBackup = true;
    tlogic.inputs = {In(37, 3, 1, 45)};
    tlogic.support = {37};
    Build2();
    QList<int> opened;
    QObject::connect(tree.get(), &CFeedstageTreeWidget::OpenDialog, [&](int d) { opened << d; });
    QStringList shown;  // the dialogs run, by class
    feedstage::SetDialogRunner([&](QDialog* d) {
        shown << d->metaObject()->className();
        return int(QDialog::Rejected);
    });
    struct SCase {
        int kind;
        QString text;
        int dialog;
    };
    for (SCase c :
         {SCase{EnSignalNode, "裁剪...", CFeedstageTreeWidget::enDlgSignalCut},
          SCase{EnSignalNode, "显示网络讯息...", CFeedstageTreeWidget::enDlgST2110Info},
          SCase{EnSignalNode, "EDID...", CFeedstageTreeWidget::enDlgEdid},
          SCase{EnSignalNode, "拼接方式...", CFeedstageTreeWidget::enDlgMosaic},
          SCase{EnProcessorNode, "信号同步...", CFeedstageTreeWidget::enDlgSyncSignal},
          SCase{EnProcessorNode, "HDMI输出模式...", CFeedstageTreeWidget::enDlgOutputSet},
          SCase{EnProcessorNode, "热备份设置...", CFeedstageTreeWidget::enDlgHotBackup}}) {
        opened.clear();
        choose = c.text;
        Menu(c.kind == EnSignalNode ? Find(EnSignalNode, 37) : Find(EnProcessorNode, 0, 0));
        EXPECT_EQ(opened, QList<int>{c.dialog}) << c.text.toStdString();
    }
    feedstage::SetDialogRunner(nullptr);
    EXPECT_EQ(shown, QStringList({"CSettingCutDlg", "CEdidSetListDlg", "CVSyncSettingDlg",
                                  "COutputSetDlg", "CHotBackupDlg"}));
    EXPECT_EQ(tree->DragSignal().slotNum, 3);
    EXPECT_EQ(tree->DragSignal().sourceIndex, 1);
    EXPECT_EQ(tree->DragSignal().sourceType, 37);
}

// Whatever the crop dialog answers, the crop it ends with reaches the device
// at once in place of the queued crops; the first layer showing that input
// loses its aspect-ratio lock; the page refreshes (a relayed refresh), and a
// sender of model type 35 asks for one more detection.
TEST_F(FeedstageTreeMenuTest, TheCropDialogsRecordIsSentWhenItCloses) {
    for (const bool v : {false, true}) {
        SCOPED_TRACE(v ? "V class" : "Z class");
        tsender.v = v;
        tsender.z = !v;
        tsender.typeCode[0] = v ? 0x20013 : 5;
        tlogic.inputs = {In(37, 3, 1)};
        tlogic.support = {37};
        tlogic.cutInfo = SSenderVideoAndClipInfo{};
        tlogic.cutInfo.slotNum = 3;
        tlogic.cutInfo.sourceIndex = 1;
        tlogic.cutInfo.bCutOn = 1;
        tlogic.cutInfo.cutWidth = 640;
        tlogic.cutInfo.cutHeight = 360;
        tlogic.cutInfo.refWidth = 1920;
        tlogic.cutInfo.refHeight = 1080;
        GetProjectData()->GetSender(0)->SetProcessorType(v ? 35 : 0);
        Build2();
        // Layers 2 and 3 show the cropped input, layer 0 another one, layer 1
        // the same board's other input.
        data->DeleteAllLocalLayer(0);
        for (int k = 0; k < 4; ++k) {
            SLocalLayerInfo l{};
            l.slotNum = k == 0 ? 2 : 3;
            l.sourceIndex = k == 1 ? 0 : 1;
            l.sourceType = k == 0 ? 16 : 37;
            l.x = 100 * k;
            l.width = l.height = 100;
            l.bKeepWH = true;
            data->SetLocalLayerInfo(0, k, l);
        }
        while (data->IsHasDataToSend()) {
            SDataToSend gone;
            data->GetDataToSend(gone);
        }
        SSenderVideoAndClipInfo queued = tlogic.cutInfo;
        data->CutInputSignal(0, queued, false);
        data->SaveParameterToSender(0);
        while (GetRuntimeData()->IsNeedOneDetect()) GetRuntimeData()->GetNeedOneDetectIdx();
        feedstage::SetDialogRunner([](QDialog*) { return int(QDialog::Rejected); });
        tlogic.calls.clear();
        host.refreshes.clear();
        choose = "裁剪...";
        Menu(Find(EnSignalNode, 37));
        feedstage::SetDialogRunner(nullptr);

        EXPECT_TRUE(tlogic.calls.contains(v ? "vcut 0 3 1 640" : "cut 0 640"))
            << tlogic.calls.join("|").toStdString();
        QList<int> kinds;
        while (data->IsHasDataToSend()) {
            SDataToSend item;
            data->GetDataToSend(item);
            kinds << item.type;
        }
        EXPECT_FALSE(kinds.contains(SDataToSend::kCut));
        EXPECT_TRUE(kinds.contains(SDataToSend::kSaveParam));
        EXPECT_TRUE(data->GetLocalLayerInfo(0, 0).bKeepWH);
        EXPECT_TRUE(data->GetLocalLayerInfo(0, 1).bKeepWH);
        EXPECT_FALSE(data->GetLocalLayerInfo(0, 2).bKeepWH);
        EXPECT_TRUE(data->GetLocalLayerInfo(0, 3).bKeepWH);
        bool relayed = false;
        for (const auto& r : host.refreshes) relayed = relayed || (r.mask == 0x14800 && r.relayed);
        EXPECT_TRUE(relayed);
        EXPECT_EQ(GetRuntimeData()->IsNeedOneDetect(), v);
        if (v) {
            EXPECT_EQ(GetRuntimeData()->GetNeedOneDetectIdx(), 0);
        }
    }
}

// A processor's input without a signal whose format is not known: its crop
// is opened and closed as the processor keeps it (the dialog switched it off
// at 0 x 0, and closing sent that over the processor's crop).
TEST_F(FeedstageTreeMenuTest, OpeningAndClosingTheCropDialogKeepsACropOfAnInputOfUnknownSize) {
    tsender.v = true;
    tsender.z = false;
    tsender.typeCode[0] = 0x20013;
    tlogic.inputs = {In(37, 3, 1)};
    tlogic.support = {37};
    tlogic.cutInfo = SSenderVideoAndClipInfo{};
    tlogic.cutInfo.slotNum = 3;
    tlogic.cutInfo.sourceIndex = 1;
    tlogic.cutInfo.bCutOn = 1;
    tlogic.cutInfo.cutX = 100;
    tlogic.cutInfo.cutWidth = 640;
    tlogic.cutInfo.cutHeight = 360;
    Build2();
    feedstage::SetDialogRunner([](QDialog*) { return int(QDialog::Rejected); });
    tlogic.calls.clear();
    choose = "裁剪...";
    Menu(Find(EnSignalNode, 37));
    feedstage::SetDialogRunner(nullptr);
    EXPECT_TRUE(tlogic.calls.contains("vcut 0 3 1 640")) << tlogic.calls.join("|").toStdString();
    EXPECT_FALSE(tlogic.calls.contains("vcut 0 3 1 0")) << tlogic.calls.join("|").toStdString();
    while (data->IsHasDataToSend()) {
        SDataToSend item;
        data->GetDataToSend(item);
        const SSendCut* c = item.Get<SSendCut>();
        if (!c) continue;
        EXPECT_TRUE(c->crop.bCutOn);
        EXPECT_EQ(c->crop.cutWidth, 640);
    }
}

// The crop belongs to the input's own sender, not to the current one.
TEST_F(FeedstageTreeMenuTest, TheCropGoesToTheInputsSender) {
    AddSenders(2);
    tsender.v = false;
    tsender.z = true;
    tsender.typeCode[0] = tsender.typeCode[1] = 5;
    tlogic.inputs = {In(37, 3, 1)};
    tlogic.support = {37};
    tlogic.cutInfo = SSenderVideoAndClipInfo{};
    tlogic.cutInfo.slotNum = 3;
    tlogic.cutInfo.sourceIndex = 1;
    tlogic.cutInfo.cutWidth = 640;
    Build2();
    GetProjectData()->SetCurrentSender(0);
    CProcessorTreeWidgetItem* second = nullptr;
    for (CProcessorTreeWidgetItem* i : tree->AllNodes())
        if (i->GetNodeType() == EnSignalNode &&
            static_cast<CProcessorTreeWidgetItem*>(i->parent())->GetNodeIndex() == 1)
            second = i;
    ASSERT_NE(second, nullptr);
    feedstage::SetDialogRunner([](QDialog*) { return int(QDialog::Rejected); });
    // The input is selected while another sender is the current one (the
    // pane's tool bar runs the same action).
    SelectOnly({second});
    GetProjectData()->SetCurrentSender(0);
    tlogic.calls.clear();
    tree->SlotSignalCut();
    feedstage::SetDialogRunner(nullptr);
    const QString calls = tlogic.calls.join("|");
    EXPECT_TRUE(calls.contains("cut 1 ")) << calls.toStdString();
    EXPECT_FALSE(calls.contains("cut 0 ")) << calls.toStdString();
}

// EDID: a processor set runs the list dialog; another set the EDID dialog for
// the input's code, going on only when it is accepted. Afterwards every
// sender's picture is unfrozen and the tree and status bar refresh.
TEST_F(FeedstageTreeMenuTest, EdidDialogByDeviceClassThenUnfreezes) {
    const struct {
        bool v;
        int answer;
        QString dialog;
        bool after;
    } cases[] = {
        {true, QDialog::Rejected, "CEdidSetListDlg", true},
        {false, QDialog::Accepted, "CEdidSetDlg", true},
        {false, QDialog::Rejected, "CEdidSetDlg", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog.toStdString() + (c.after ? " on" : " off"));
        tsender.v = c.v;
        tsender.z = !c.v;
        tsender.typeCode[0] = c.v ? 0x20013 : 5;
        tlogic.inputs = {In(37, 3, 1)};
        tlogic.support = {37};
        Build2();
        QStringList shown;
        const int answer = c.answer;
        feedstage::SetDialogRunner([&](QDialog* d) {
            shown << d->metaObject()->className();
            return answer;
        });
        tsender.ops.clear();
        host.refreshes.clear();
        choose = "EDID...";
        Menu(Find(EnSignalNode, 37));
        feedstage::SetDialogRunner(nullptr);
        EXPECT_EQ(shown, QStringList{c.dialog});
        EXPECT_EQ(tsender.ops.contains("freeze all -1 0"), c.after);
        EXPECT_EQ(host.Masks().contains(0x10400), c.after);
    }
}

// Signal synchronisation: after the processors' own dialog the tree's active
// detection starts again; after the dialog of other models it does not.
TEST_F(FeedstageTreeMenuTest, SignalSyncRestartsTheDetectionAfterTheProcessorsDialog) {
    for (const uint32_t model : {0x20013u, 0x20003u}) {
        SCOPED_TRACE(model);
        tsender.v = true;
        tsender.z = false;
        tsender.lowDelay = true;
        tsender.typeCode[0] = model;
        Build2();
        now += 100000;  // clear of the detection's 50 ms window
        QStringList shown;
        feedstage::SetDialogRunner([&](QDialog* d) {
            shown << d->metaObject()->className();
            return int(QDialog::Rejected);
        });
        later.clear();
        choose = "信号同步...";
        Menu(Find(EnProcessorNode, 0, 0));
        feedstage::SetDialogRunner(nullptr);
        const bool own = model == 0x20013u;
        EXPECT_EQ(shown, QStringList{own ? "CVSyncSettingDlg" : "COtherVSyncSettingDlg"});
        // On a low-delay model the restart schedules the re-detection.
        EXPECT_EQ(later.size(), own ? 1u : 0u);
    }
}

// The network information of an ST 2110 board is that of the processor the
// selected input sits under (not the project's current sender), and needs
// exactly one selected node.
TEST_F(FeedstageTreeMenuTest, NetworkInfoOfTheSelectedInputsProcessor) {
    AddSenders(2);
    tsender.v = true;
    tsender.z = false;
    tsender.typeCode[0] = tsender.typeCode[1] = 0x20013;
    tlogic.inputs = {In(37, 3, 1, 45)};
    tlogic.support = {37};
    Build2();
    GetProjectData()->SetCurrentSender(0);
    QList<CProcessorTreeWidgetItem*> inputs;
    for (CProcessorTreeWidgetItem* i : tree->AllNodes())
        if (i->GetNodeType() == EnSignalNode) inputs << i;
    ASSERT_EQ(inputs.size(), 2);
    CProcessorTreeWidgetItem* second = nullptr;
    for (CProcessorTreeWidgetItem* i : inputs)
        if (static_cast<CProcessorTreeWidgetItem*>(i->parent())->GetNodeIndex() == 1) second = i;
    ASSERT_NE(second, nullptr);
    feedstage::SetDialogRunner([](QDialog*) { return int(QDialog::Rejected); });
    choose = "显示网络讯息...";
    tsender.detectSenders.clear();
    Menu(second);
    EXPECT_EQ(tsender.detectSenders, QList<int>{1});
    // Two inputs selected: nothing opens.
    tsender.detectSenders.clear();
    SelectOnly({inputs[0], inputs[1]});
    Menu(second, false);
    EXPECT_TRUE(tsender.detectSenders.isEmpty());
    feedstage::SetDialogRunner(nullptr);
}

// The pane's tool bar offers crop and EDID for the selected input when the
// logic does, not on a locked page, and opens their dialogs for an online
// sender only.
TEST_F(FeedstageTreeMenuTest, ToolBarCropAndEdidOfTheSelectedInput) {
    tsender.v = true;
    tsender.z = false;
    tsender.typeCode[0] = 0x20013;
    tlogic.inputs = {In(37, 3, 1), In(16, 2, 0)};
    tlogic.support = {37};
    CFeedstageTreeDlg pane;
    pane.resize(300, 600);
    pane.show();
    QApplication::processEvents();
    CFeedstageTreeWidget* t = pane.Tree();
    CProcessorTreeToolBar* bar = pane.ToolBar();
    EXPECT_TRUE(bar->CutButton()->isVisible());
    EXPECT_TRUE(bar->EdidButton()->isVisible());
    EXPECT_FALSE(bar->CutButton()->isEnabled());  // the root is selected
    auto select = [&](int code) {
        for (CProcessorTreeWidgetItem* i : t->AllNodes()) {
            if (i->GetNodeType() != EnSignalNode || i->GetNodeInfo().signalType != code) continue;
            t->clearSelection();
            i->setSelected(true);
            t->setCurrentItem(i, 0, QItemSelectionModel::NoUpdate);
        }
    };
    select(16);
    EXPECT_FALSE(bar->CutButton()->isEnabled());
    EXPECT_FALSE(bar->EdidButton()->isEnabled());
    select(37);
    EXPECT_TRUE(bar->CutButton()->isEnabled());
    EXPECT_TRUE(bar->EdidButton()->isEnabled());

    QStringList shown;
    feedstage::SetDialogRunner([&](QDialog* d) {
        shown << d->metaObject()->className();
        return int(QDialog::Rejected);
    });
    bar->CutButton()->click();
    bar->EdidButton()->click();
    EXPECT_EQ(shown, QStringList({"CSettingCutDlg", "CEdidSetListDlg"}));
    shown.clear();
    tsender.offline = {0};
    bar->CutButton()->click();
    bar->EdidButton()->click();
    feedstage::SetDialogRunner(nullptr);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(boxes, QStringList({"当前主控不在线。", "当前主控不在线。"}));
    tsender.offline.clear();

    GetConfigData()->SetInterfaceReadOnly(enFeedstageDlg, true);
    pane.RefreshWindow();
    select(37);
    EXPECT_FALSE(bar->CutButton()->isEnabled());
    EXPECT_FALSE(bar->EdidButton()->isEnabled());
    GetConfigData()->SetInterfaceReadOnly(enFeedstageDlg, false);
}

class FeedstageTreeRenameTest : public FeedstageTreeMenuTest {
protected:
    QLineEdit* Editor() const {
        QApplication::processEvents();
        for (QLineEdit* e : tree->findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    }
    void Commit(QLineEdit* edit) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QApplication::processEvents();
    }
};

// The editor starts without the signal format, and the new names reach the
// project and the device.
TEST_F(FeedstageTreeRenameTest, GroupsSendersAndInputsAreRenamed) {
    tsender.v = true;
    tsender.z = false;
    tsender.typeCode[0] = 0x20013;
    tlogic.inputs = {In(20, 3, 1)};
    tlogic.connected = {20};
    GetProjectData()->AddGroupInfo("G");
    GetProjectData()->GetSender(0)->m_groupId = GetProjectData()->GetSenderGroupID(0);
    Build2();

    SelectOnly({Find(EnSignalNode, 20)});
    tree->Rename();
    QLineEdit* edit = Editor();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "IN20");
    edit->setText("Camera");
    Commit(edit);
    EXPECT_EQ(tlogic.ops, QList<QString>{"name 0 3 1 20 Camera"});
    EXPECT_EQ(host.Masks().last(), 0x10000u);

    SelectOnly({Find(EnProcessorGroupNode, 0)});
    tree->RightMenuSlots(2, -1);
    edit = Editor();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "G");
    edit->setText("North");
    Commit(edit);
    SenderGroupArray groups;
    GetProjectData()->GetAllSenderGroup(groups);
    EXPECT_EQ(groups[0].groupName, "North");
    EXPECT_EQ(host.Masks().last(), 0x15000u);

    SelectOnly({Find(EnProcessorNode, 0, 0)});
    tree->Rename();
    edit = Editor();
    ASSERT_NE(edit, nullptr);
    edit->setText("Main");
    Commit(edit);
    EXPECT_EQ(GetProjectData()->GetSender(0)->GetSenderName(), "Main");
    EXPECT_EQ(host.Masks().last(), 0x10000u);
}

// Typing past 96 bytes restores the previous text and leaves the cursor
// where it was.
TEST_F(FeedstageTreeRenameTest, NamesStopAtNinetySixBytes) {
    Build2();
    SelectOnly({Find(EnProcessorNode, 0, 0)});
    tree->Rename();
    QLineEdit* edit = Editor();
    ASSERT_NE(edit, nullptr);
    edit->setText(QString(95, 'a'));
    edit->setCursorPosition(40);
    edit->insert("中");  // at least two bytes in any local encoding
    EXPECT_EQ(edit->text(), QString(95, 'a'));
    EXPECT_EQ(edit->cursorPosition(), 40);
    edit->insert("b");
    EXPECT_EQ(edit->text().size(), 96);
    edit->insert("c");
    EXPECT_EQ(edit->text().size(), 96);
}

// The editor of a connected input starts before its format: the first "("
// for the mosaic input 37, whose format has brackets of its own, the last
// one for others. A group emptied in the editor keeps its name.
TEST_F(FeedstageTreeRenameTest, StartTextsAndAnEmptiedGroup) {
    tsender.v = true;
    tsender.z = false;
    tlogic.inputs = {In(37, 3, 0), In(20, 3, 1)};
    tlogic.connected = {37, 20};
    tlogic.formats[37] = "3840x2160 (2x2)";
    tlogic.names[20] = "SDI(A)";
    GetProjectData()->AddGroupInfo("G");
    Build2();
    struct SCase {
        int code;
        QString start;
    };
    for (const SCase& c : {SCase{37, "IN37"}, SCase{20, "SDI(A)"}}) {
        SelectOnly({Find(EnSignalNode, c.code)});
        tree->Rename();
        QLineEdit* edit = Editor();
        ASSERT_NE(edit, nullptr) << c.code;
        EXPECT_EQ(edit->text(), c.start) << c.code;
        Commit(edit);
    }
    SelectOnly({Find(EnProcessorGroupNode, 0)});
    tree->Rename();
    QLineEdit* edit = Editor();
    ASSERT_NE(edit, nullptr);
    edit->clear();
    Commit(edit);
    SenderGroupArray groups;
    GetProjectData()->GetAllSenderGroup(groups);
    EXPECT_EQ(groups[0].groupName, "G");
}

// Asking for more than 254 senders, or adding to 255, does nothing at all.
TEST_F(FeedstageTreeMenuTest, AddingStopsAtTheSenderLimit) {
    for (int i = 0; i < 255; ++i) tsender.offline << i;
    Build2();
    SelectOnly({tree->GetRootNode()});
    host.refreshes.clear();
    tree->RightMenuSlots(1, 255);
    EXPECT_EQ(GetProjectData()->GetSenderCount(), 1);
    EXPECT_TRUE(host.Masks().isEmpty());
    tree->RightMenuSlots(1, 254);
    EXPECT_EQ(GetProjectData()->GetSenderCount(), 255);
    SelectOnly({tree->GetRootNode()});
    host.refreshes.clear();
    tree->RightMenuSlots(1, 1);
    EXPECT_EQ(GetProjectData()->GetSenderCount(), 255);
    EXPECT_TRUE(host.Masks().isEmpty());
}

// Two selected groups are not deleted, and nothing is asked.
TEST_F(FeedstageTreeMenuTest, TwoSelectedGroupsStay) {
    GetProjectData()->AddGroupInfo("G");
    GetProjectData()->AddGroupInfo("H");
    Build2();
    SelectOnly({Find(EnProcessorGroupNode, 0), Find(EnProcessorGroupNode, 1)});
    tree->Delete();
    SenderGroupArray groups;
    GetProjectData()->GetAllSenderGroup(groups);
    EXPECT_EQ(groups.size(), 2);
    EXPECT_TRUE(boxes.isEmpty());
}

// The tree tool bar's detect button: while monitoring runs it only asks the
// monitor for a round now; otherwise it detects every sender itself (cards
// kept) and refreshes everything.
TEST_F(FeedstageTreeMenuTest, DetectAsksTheMonitorWhileItRuns) {
    struct SMonitor : CNullMonitorLogic {
        bool on = true;
        int rounds = 0;
        bool IsMonitoring() override { return on; }
        bool MonitorRefresh() override {
            ++rounds;
            return true;
        }
    } monitor;
    feedstage::g_pMonitorLogic = &monitor;
    struct SRestore {
        ~SRestore() { feedstage::g_pMonitorLogic = nullptr; }
    } restore;
    Build2();
    tsender.ops.clear();
    host.refreshes.clear();
    tree->DetectProcessor();
    EXPECT_EQ(monitor.rounds, 1);
    EXPECT_TRUE(tsender.ops.isEmpty());
    EXPECT_TRUE(host.refreshes.isEmpty());
    monitor.on = false;
    tree->DetectProcessor();
    EXPECT_EQ(monitor.rounds, 1);
    EXPECT_EQ(tsender.ops, QStringList{"detect all 0"});
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xFFFFFFFF});
    // The busy flag is cleared at the end: a second press detects again.
    tree->DetectProcessor();
    EXPECT_EQ(tsender.ops, (QStringList{"detect all 0", "detect all 0"}));
}

// A 0x20017 in bypass offers neither the synchronisation nor the HDMI mode;
// a sender that outputs to fibre ends its menu after the delete entry and
// takes the import and export of all senders off the root.
TEST_F(FeedstageTreeMenuTest, BypassAndFibreTakeEntriesOff) {
    AddSenders(2);
    tsender.v = true;
    tsender.z = false;
    tsender.typeCode[0] = 0x20017;
    tsender.typeCode[1] = 0x20013;
    tsender.hdmi = true;
    tsender.hotBackup = true;
    tsender.bypass = true;
    Build2();
    EXPECT_EQ(Menu(Find(EnProcessorNode, 0, 0)),
              (kAdds + QStringList{"重命名", "删除", "主控参数导入...", "主控参数导出...",
                                   "热备份设置..."}));
    // Bypass keeps the synchronisation of other models.
    EXPECT_EQ(Menu(Find(EnProcessorNode, 0, 1)),
              (kAdds + QStringList{"重命名", "删除", "信号同步...", "主控参数导入...",
                                   "主控参数导出...", "热备份设置..."}));
    tsender.bypass = false;
    tsender.fibre = {1};
    EXPECT_EQ(Menu(Find(EnProcessorNode, 0, 1)), (kAdds + QStringList{"重命名", "删除"}));
    EXPECT_EQ(Menu(tree->GetRootNode()), kAdds);
}
