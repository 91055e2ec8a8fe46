// The processor group tree: building it from the project, the views its
// selection picks, drag and drop, and the context menu with its operations.
#include <QDir>
#include <QFile>

#include "BlendlineFixture.h"
#include "BlendlineTreeDlg.h"
#include "ConstantData.h"
#include "ProcessorTreeToolBar.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"

namespace blendlinetest {
namespace {

class BlendlineTreeTest : public CBlendlineFixture {
protected:
    void SetUp() override {
        CBlendlineFixture::SetUp();
        parent = std::make_unique<QWidget>();
        ShowPages(true, false);
    }
    void TearDown() override {
        tree = nullptr;
        parent.reset();
        CBlendlineFixture::TearDown();
    }
    CBlendlineTreeDlg* MakeTree() {
        tree = new CBlendlineTreeDlg(parent.get());
        tree->RefreshWindow();
        return tree;
    }
    CProcessorTreeWidget* Widget() { return tree->GetTreeWidget(); }
    CProcessorTreeWidgetItem* Node(int kind, int index) {
        for (CProcessorTreeWidgetItem* item : Widget()->AllNodes())
            if (item->GetNodeType() == kind && item->GetNodeIndex() == index) return item;
        return nullptr;
    }
    void SelectOnly(QList<CProcessorTreeWidgetItem*> items) {
        Widget()->clearSelection();
        for (CProcessorTreeWidgetItem* i : items) i->setSelected(true);
    }
    QUuid AddGroup(const QString& name) {
        Project().AddGroupInfo(name);
        return Project().GetSenderGroupID(Project().GetSenderGroupCount() - 1);
    }
    // Opens the context menu on the selection and answers the entries shown.
    QStringList MenuOf(QList<CProcessorTreeWidgetItem*> items) {
        SelectOnly(items);
        menus.clear();
        tree->ContextMenuEvent();
        return menus.isEmpty() ? QStringList() : menus.first();
    }
    static QString Tr(const char* text) {
        return QCoreApplication::translate("CBlendlineTreeDlg", text);
    }
    QString Picture(int index) {
        return CConstantData::GetBKImagePath() + CConstantData::GetSenderBKImgName(index, false);
    }

    std::unique_ptr<QWidget> parent;
    CBlendlineTreeDlg* tree = nullptr;
};

TEST_F(BlendlineTreeTest, ListsGroupsThenUngroupedProcessors) {
    AddSenders(4);
    const QUuid g = AddGroup("G");
    Project().GetSender(1)->m_groupId = g;
    Project().GetSender(3)->m_groupId = g;
    // A group that is gone leaves its processors at the top level.
    Project().GetSender(2)->m_groupId = QUuid::createUuid();
    RememberNode(EnAllProcessorNode);
    MakeTree();
    CProcessorTreeWidgetItem* root = Widget()->GetRootNode();
    ASSERT_EQ(root->childCount(), 3);
    auto* group = static_cast<CProcessorTreeWidgetItem*>(root->child(0));
    EXPECT_EQ(group->GetNodeType(), EnProcessorGroupNode);
    ASSERT_EQ(group->childCount(), 2);
    EXPECT_EQ(static_cast<CProcessorTreeWidgetItem*>(group->child(0))->GetNodeIndex(), 1);
    EXPECT_EQ(static_cast<CProcessorTreeWidgetItem*>(group->child(1))->GetNodeIndex(), 3);
    EXPECT_EQ(static_cast<CProcessorTreeWidgetItem*>(root->child(1))->GetNodeIndex(), 0);
    EXPECT_EQ(static_cast<CProcessorTreeWidgetItem*>(root->child(2))->GetNodeIndex(), 2);
    EXPECT_EQ(group->text(0), "G(2)");
    // The root stands for all processors.
    QList<int> all;
    EXPECT_TRUE(tree->GetSelSenderArray(all));
    EXPECT_EQ(all, (QList<int>{0, 1, 2, 3}));
    SelectOnly({group});
    QList<int> members;
    EXPECT_TRUE(Data().GetSelSenderArray(members));
    EXPECT_EQ(members, (QList<int>{1, 3}));
}

TEST_F(BlendlineTreeTest, SelectionPicksTheView) {
    AddSenders(3);
    MakeTree();
    host.refreshes.clear();
    SelectOnly({Node(EnProcessorNode, 1)});
    EXPECT_EQ(Runtime().GetBlendlineSubDlg(), enSingleProcessorView);
    EXPECT_EQ(Project().GetCurSenderIndex(), 1);
    EXPECT_TRUE(Runtime().IsSenderSelected(enBlendlineDlg, 1));
    EXPECT_FALSE(Runtime().IsSenderSelected(enBlendlineDlg, 0));

    // A second processor with Ctrl: the multi view, the current sender and
    // the remembered node as they were.
    host.refreshes.clear();
    Node(EnProcessorNode, 2)->setSelected(true);
    EXPECT_EQ(Runtime().GetBlendlineSubDlg(), enMultiProcessorsView);
    EXPECT_EQ(Project().GetCurSenderIndex(), 1);
    EXPECT_EQ(Runtime().GetCurSelectNode().nodeSenderIndex, 1);
    ASSERT_FALSE(host.refreshes.isEmpty());
    EXPECT_EQ(host.refreshes.last().mask, 0x5801u);
    EXPECT_TRUE(host.refreshes.last().layout);

    // Deselecting everything makes processor 0 current with no refresh.
    host.refreshes.clear();
    Widget()->clearSelection();
    EXPECT_EQ(Project().GetCurSenderIndex(), 0);
    EXPECT_TRUE(host.refreshes.isEmpty());

    // With the normal page hidden a group or the root keeps the single view.
    ShowPages(false, false);
    Runtime().SetBlendlineSubDlg(enSingleProcessorView);
    SelectOnly({Widget()->GetRootNode()});
    EXPECT_EQ(Runtime().GetBlendlineSubDlg(), enSingleProcessorView);
}

// Without the normal page a group or the root turns the multi view back to
// the single one; every single selection stores the node without an input.
TEST_F(BlendlineTreeTest, WithoutTheNormalPageAGroupGivesTheSingleView) {
    AddSenders(2);
    const QUuid g = AddGroup("G");
    Project().GetSender(1)->m_groupId = g;
    ShowPages(false, true);
    MakeTree();
    for (int kind : {int(EnProcessorGroupNode), int(EnAllProcessorNode)}) {
        SCOPED_TRACE(kind);
        Runtime().SetBlendlineSubDlg(enMultiProcessorsView);
        SNodeSelect stored = Runtime().GetCurSelectNode();
        stored.nodeSignalIndex = 5;
        Runtime().SetCurSelectNode(stored);
        SelectOnly(
            {kind == EnAllProcessorNode ? Widget()->GetRootNode() : Node(EnProcessorGroupNode, 0)});
        EXPECT_EQ(Runtime().GetBlendlineSubDlg(), enSingleProcessorView);
        EXPECT_EQ(Runtime().GetCurSelectNode().nodeType, kind);
        EXPECT_EQ(Runtime().GetCurSelectNode().nodeSignalIndex, -1);
    }
}

TEST_F(BlendlineTreeTest, DropOnTheRootOrAGroupSetsTheGroup) {
    AddSenders(5);
    const QUuid g = AddGroup("G");
    Project().GetSender(3)->m_groupId = g;
    Project().GetSender(4)->m_groupId = g;
    MakeTree();
    SDragData drop;
    drop.dragIndex = {3, 4};
    drop.destType = EnProcessorNode;
    drop.destIndex = 0;
    tree->DragDropSlots(QVariant::fromValue(drop));
    EXPECT_EQ(Project().GetSender(3)->m_groupId, g);
    drop.destType = EnAllProcessorNode;
    drop.destIndex = -1;
    tree->DragDropSlots(QVariant::fromValue(drop));
    EXPECT_TRUE(Project().GetSender(3)->m_groupId.isNull());
    EXPECT_TRUE(Project().GetSender(4)->m_groupId.isNull());
    drop.dragIndex = {0, 9};  // 9 does not exist
    drop.destType = EnProcessorGroupNode;
    drop.destIndex = 0;
    tree->DragDropSlots(QVariant::fromValue(drop));
    EXPECT_EQ(Project().GetSender(0)->m_groupId, g);
    tree->DragDropSlots(QVariant(42));  // not a drop payload
}

TEST_F(BlendlineTreeTest, DetectWhileMonitoringOnlyAsksForAPass) {
    AddSenders(1);
    MakeTree();
    host.refreshes.clear();
    monitor.monitoring = true;
    tree->DetectProcessor();
    EXPECT_EQ(monitor.refreshes, 1);
    EXPECT_TRUE(sender.calls.isEmpty());
    EXPECT_TRUE(host.refreshes.isEmpty());
    monitor.monitoring = false;
    tree->DetectProcessor();
    EXPECT_EQ(sender.calls, QStringList{"DetectAllSender(0)"});
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xFFFFFFFF});
}

TEST_F(BlendlineTreeTest, MenusFollowTheNodeDemoModeAndRoom) {
    AddSenders(3);
    const QUuid g = AddGroup("G");
    Project().GetSender(2)->m_groupId = g;
    MakeTree();
    const QString info = Tr("获取屏幕信息");
    EXPECT_EQ(MenuOf({Widget()->GetRootNode()}),
              (QStringList{Tr("添加主控组"), Tr("添加1台主控"), Tr("添加2台主控"),
                           Tr("自定义添加..."), info}));
    EXPECT_EQ(MenuOf({Node(EnProcessorGroupNode, 0)}),
              (QStringList{Tr("添加主控组"), Tr("添加1台主控"), Tr("添加2台主控"),
                           Tr("自定义添加..."), Tr("重命名"), Tr("删除"), info}));
    // A fibre processor in the group drops the screen information there.
    sender.fibre << 2;
    EXPECT_FALSE(MenuOf({Node(EnProcessorGroupNode, 0)}).contains(info));
    sender.fibre.clear();

    Project().SetDemoModeEnable(true);
    EXPECT_EQ(MenuOf({Widget()->GetRootNode()}), QStringList{info});
    EXPECT_EQ(MenuOf({Node(EnProcessorGroupNode, 0)}), QStringList{info});
    Project().SetDemoModeEnable(false);

    // Room for one more processor (L = 1): no "add 2".
    AddSenders(254);
    ASSERT_EQ(Runtime().GetSenderCountLimit(false), 1);
    const QStringList root = MenuOf({Widget()->GetRootNode()});
    EXPECT_TRUE(root.contains(Tr("添加1台主控")));
    EXPECT_TRUE(root.contains(Tr("自定义添加...")));
    EXPECT_FALSE(root.contains(Tr("添加2台主控")));
}

TEST_F(BlendlineTreeTest, AddingAtTheLimitDoesNothingAndSaysNothing) {
    AddSenders(255);
    MakeTree();
    tree->RightMenuSlots(1, 1);
    EXPECT_EQ(Project().GetSenderCount(), 255);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(BlendlineTreeTest, AddingIntoAGroupGivesTheNewProcessorsItsId) {
    AddSenders(2);
    const QUuid g = AddGroup("G");
    MakeTree();
    SelectOnly({Node(EnProcessorGroupNode, 0)});
    tree->RightMenuSlots(1, 2);
    ASSERT_EQ(Project().GetSenderCount(), 4);
    EXPECT_EQ(Project().GetSender(2)->m_groupId, g);
    EXPECT_EQ(Project().GetSender(3)->m_groupId, g);
    EXPECT_TRUE(Project().GetSender(0)->m_groupId.isNull());
    QUuid pending;
    EXPECT_FALSE(Runtime().GetAddGroupId(pending));
    EXPECT_EQ(host.refreshes.last().mask, 0x5801u);

    // The custom dialog: three processors with 8 ports each.
    blendline::SetAddProcessorRunner([](QWidget*, int& count, int& ports) {
        count = 3;
        ports = 8;
        return true;
    });
    SelectOnly({Widget()->GetRootNode()});
    tree->RightMenuSlots(1, -1);
    ASSERT_EQ(Project().GetSenderCount(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Project().GetSender(i)->GetPortCount(), 8);
    EXPECT_TRUE(Project().GetSender(6)->m_groupId.isNull());
}

// Specified addresses on a star network: the address dialog first (number
// of the first new processor, how many, adding), then a detection, and the
// new processors' group stays pending for it; a cancelled dialog adds none.
TEST_F(BlendlineTreeTest, AddingOnAStarNetworkWithSpecifiedAddressesAsksAndDetects) {
    AddSenders(2);
    const QUuid g = AddGroup("G");
    MakeTree();
    const EnHwDetectStrategy before = EnHwDetectStrategy(GetConfigData()->GetDetectStrategy());
    GetConfigData()->SetDetectStrategy(enDsSpecifyIPAddr);
    sender.star = true;
    QStringList asked;
    bool accept = false;
    blendline::SetIPOfflineRunner([&](int number, int count, bool add, bool stored, QWidget*) {
        asked << QString("%1,%2,%3,%4").arg(number).arg(count).arg(add).arg(stored);
        return accept;
    });
    SelectOnly({Node(EnProcessorGroupNode, 0)});
    sender.calls.clear();
    tree->RightMenuSlots(1, 2);
    EXPECT_EQ(asked, QStringList{"3,2,1,0"});
    EXPECT_EQ(Project().GetSenderCount(), 2);
    EXPECT_TRUE(sender.calls.isEmpty());
    accept = true;
    tree->RightMenuSlots(1, 2);
    ASSERT_EQ(Project().GetSenderCount(), 4);
    EXPECT_EQ(Project().GetSender(3)->m_groupId, g);
    EXPECT_TRUE(sender.calls.contains("DetectAllSender(1)"))
        << sender.calls.join(" ").toStdString();
    QUuid pending;
    EXPECT_TRUE(Runtime().GetAddGroupId(pending));
    EXPECT_EQ(pending, g);
    blendline::SetIPOfflineRunner(nullptr);
    GetConfigData()->SetDetectStrategy(before);
}

TEST_F(BlendlineTreeTest, AddingAGroupMovesTheSelectedProcessorsIntoIt) {
    AddSenders(3);
    MakeTree();
    SelectOnly({Node(EnProcessorNode, 1), Node(EnProcessorNode, 2)});
    tree->RightMenuSlots(0);
    ASSERT_EQ(Project().GetSenderGroupCount(), 1);
    SenderGroupArray groups;
    Project().GetAllSenderGroup(groups);
    EXPECT_EQ(groups.first().groupName, Tr("主控组%1").arg(1));
    EXPECT_EQ(Project().GetSender(1)->m_groupId, groups.first().groupID);
    EXPECT_EQ(Project().GetSender(2)->m_groupId, groups.first().groupID);
    EXPECT_TRUE(Project().GetSender(0)->m_groupId.isNull());
    // The new group is selected after the rebuild.
    ASSERT_EQ(Widget()->selectedItems().size(), 1);
    EXPECT_EQ(
        static_cast<CProcessorTreeWidgetItem*>(Widget()->selectedItems().first())->GetNodeType(),
        EnProcessorGroupNode);
}

TEST_F(BlendlineTreeTest, ABackupProcessorBlocksTheDeletion) {
    AddSenders(7);
    CPort* port = Project().GetSender(5)->GetPort(0);
    port->m_bBackupDest = true;
    port->m_backupSrcSenderId = Project().GetSender(1)->GetId();
    MakeTree();
    SelectOnly({Node(EnProcessorNode, 2), Node(EnProcessorNode, 5)});
    tree->RightMenuSlots(3);
    EXPECT_EQ(messages, QStringList{Tr("主控%1存在备份关系，请取消备份后再删除。").arg("6")});
    EXPECT_EQ(Project().GetSenderCount(), 7);
}

TEST_F(BlendlineTreeTest, DeletingEveryProcessorIsRefused) {
    AddSenders(2);
    MakeTree();
    SelectOnly({Node(EnProcessorNode, 0), Node(EnProcessorNode, 1)});
    tree->RightMenuSlots(3);
    EXPECT_EQ(messages, QStringList{Tr("不能将主控全部删除。")});
    EXPECT_EQ(Project().GetSenderCount(), 2);
}

TEST_F(BlendlineTreeTest, PicturesFollowWhatWasReallyDeleted) {
    AddSenders(5);
    // Processor 1 has a backup at processor 4: its own deletion is refused.
    AddTile(Project().GetSender(1), 0, 0, 0, 64, 64);
    CPort* port = Project().GetSender(4)->GetPort(0);
    port->m_bBackupDest = true;
    port->m_backupSrcSenderId = Project().GetSender(1)->GetId();
    for (int i = 0; i < 5; ++i) {
        QFile f(Picture(i));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("p") + QByteArray::number(i));
    }
    MakeTree();
    SelectOnly({Node(EnProcessorNode, 1), Node(EnProcessorNode, 3)});
    tree->RightMenuSlots(3);
    ASSERT_EQ(Project().GetSenderCount(), 4);
    // 3 went, 1 stayed: 0, 1, 2 keep their pictures, 4 moves to number 4.
    const QByteArray expected[] = {"p0", "p1", "p2", "p4"};
    for (int i = 0; i < 4; ++i) {
        QFile f(Picture(i));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << i;
        EXPECT_EQ(f.readAll(), expected[i]) << i;
    }
    EXPECT_FALSE(QFile::exists(Picture(4)));
    EXPECT_TRUE(sender.calls.contains("UpDateDataSenderToProject"));
    EXPECT_EQ(host.refreshes.last().mask, 0x5800u);
}

TEST_F(BlendlineTreeTest, DeletingAGroupAsksAndKeepsItsProcessors) {
    AddSenders(3);
    const QUuid g = AddGroup("G");
    Project().GetSender(1)->m_groupId = g;
    MakeTree();
    SelectOnly({Node(EnProcessorGroupNode, 0)});
    questionAnswer = CMB_No;
    tree->RightMenuSlots(3);
    EXPECT_EQ(Project().GetSenderGroupCount(), 1);
    EXPECT_EQ(Project().GetSender(1)->m_groupId, g);
    questionAnswer = CMB_Yes;
    SelectOnly({Node(EnProcessorGroupNode, 0)});
    tree->RightMenuSlots(3);
    EXPECT_EQ(Project().GetSenderGroupCount(), 0);
    EXPECT_EQ(Project().GetSenderCount(), 3);
    EXPECT_TRUE(Project().GetSender(1)->m_groupId.isNull());
}

TEST_F(BlendlineTreeTest, ScreenInformationNeedsAnOnlineSelectedProcessor) {
    AddSenders(2);
    MakeTree();
    int got = 0;
    QObject::connect(tree, &CBlendlineTreeDlg::GotInfoSignal, [&got] { ++got; });
    sender.offline = {0, 1};
    Runtime().SetSenderSelected(enBlendlineDlg, 1);
    tree->RightMenuSlots(4);
    EXPECT_EQ(messages, QStringList{Tr("没有探测到主控")});
    sender.offline = {0};
    ShowPages(false, true);
    sender.advancedSupported = false;
    tree->RightMenuSlots(4);
    EXPECT_EQ(messages.last(), Tr("该功能不支持当前类型的主控。"));
    sender.advancedSupported = true;
    tree->RightMenuSlots(4);
    EXPECT_EQ(got, 1);
}

TEST_F(BlendlineTreeTest, ToolBarAddValuesBelowMinusTwoDoNothing) {
    AddSenders(2);
    MakeTree();
    emit tree->GetToolBar()->AddNodes(-3);
    EXPECT_EQ(Project().GetSenderCount(), 2);
    EXPECT_EQ(Project().GetSenderGroupCount(), 0);
    emit tree->GetToolBar()->AddNodes(-2);
    EXPECT_EQ(Project().GetSenderGroupCount(), 1);
}

TEST_F(BlendlineTreeTest, ARenamedNodeNamesItsProcessorOrGroup) {
    AddSenders(2);
    AddGroup("G");
    MakeTree();
    CProcessorTreeWidgetItem* item = Node(EnProcessorNode, 1);
    Widget()->setCurrentItem(item);
    tree->RightMenuSlots(2);
    item->setNodeName("Wall");
    emit Widget()->closeEditSignal();
    EXPECT_EQ(sender.calls, QStringList{"SetSenderName(1,Wall)"});
    EXPECT_EQ(Project().GetSender(1)->GetSenderName(), "Wall");
    EXPECT_EQ(host.refreshes.last().mask, 0x10000u);

    // A second rename replaces the handler: the processor is not renamed again.
    CProcessorTreeWidgetItem* group = Node(EnProcessorGroupNode, 0);
    Widget()->setCurrentItem(group);
    tree->RightMenuSlots(2);
    group->setNodeName("Left");
    sender.calls.clear();
    emit Widget()->closeEditSignal();
    EXPECT_TRUE(sender.calls.isEmpty());
    SenderGroupArray groups;
    Project().GetAllSenderGroup(groups);
    EXPECT_EQ(groups.first().groupName, "Left");
}

TEST_F(BlendlineTreeTest, LeavingTheProcessorNodesDropsTheScreenInformation) {
    AddSenders(2);
    MakeTree();
    SelectOnly({Node(EnProcessorNode, 0)});
    Runtime().SetGotScreenInfo(true);
    cali.calls.clear();
    SelectOnly({Widget()->GetRootNode()});
    EXPECT_FALSE(Runtime().IsGotScreenInfo());
    EXPECT_TRUE(cali.calls.contains("SetCalibrationDataValid(0)"));
    EXPECT_EQ(Runtime().GetBlendlineSubDlg(), enMultiProcessorsView);
    // Back on a processor: the kind changes again, the data stays valid.
    Runtime().SetGotScreenInfo(true);
    cali.calls.clear();
    SelectOnly({Node(EnProcessorNode, 1)});
    EXPECT_FALSE(Runtime().IsGotScreenInfo());
    EXPECT_FALSE(cali.calls.contains("SetCalibrationDataValid(0)"));
}

TEST_F(BlendlineTreeTest, ProcessorMenuOffersRenameDeleteAndInformation) {
    AddSenders(2);
    MakeTree();
    const QStringList one = MenuOf({Node(EnProcessorNode, 0)});
    EXPECT_EQ(one,
              (QStringList{Tr("添加主控组"), Tr("添加1台主控"), Tr("添加2台主控"),
                           Tr("自定义添加..."), Tr("重命名"), Tr("删除"), Tr("获取屏幕信息")}));
    sender.renameSupported = false;
    const QStringList two = MenuOf({Node(EnProcessorNode, 0), Node(EnProcessorNode, 1)});
    EXPECT_EQ(two, (QStringList{Tr("添加主控组"), Tr("删除"), Tr("获取屏幕信息")}));
    // A locked page has no menu.
    GetConfigData()->SetInterfaceReadOnly(enBlendlineDlg, true);
    EXPECT_TRUE(MenuOf({Node(EnProcessorNode, 0)}).isEmpty());
}

// A rebuild keeps what the user made of the tree: the remembered group
// selected, each group open or closed as stored, the star network's
// addresses, no dragging while monitoring runs; column 1 stays hidden.
TEST_F(BlendlineTreeTest, RebuildKeepsTheUsersViewOfTheTree) {
    AddSenders(2);
    AddGroup("Open");
    AddGroup("Shut");
    Project().SetGroupExpand(Project().GetSenderGroupID(1), false);
    Project().GetSender(1)->m_groupId = Project().GetSenderGroupID(1);
    RememberNode(EnProcessorGroupNode, 1);
    sender.star = true;
    monitor.monitoring = true;
    MakeTree();
    EXPECT_TRUE(Widget()->isColumnHidden(1));
    EXPECT_TRUE(Node(EnProcessorGroupNode, 1)->isSelected());
    EXPECT_FALSE(Widget()->GetRootNode()->isSelected());
    EXPECT_TRUE(Node(EnProcessorGroupNode, 0)->isExpanded());
    EXPECT_FALSE(Node(EnProcessorGroupNode, 1)->isExpanded());
    EXPECT_TRUE(Widget()->IsShowIP());
    EXPECT_FALSE(Widget()->IsDragEnabledForSenders());
    monitor.monitoring = false;
    sender.star = false;
    tree->RefreshWindow();
    EXPECT_TRUE(Widget()->IsDragEnabledForSenders());
    EXPECT_FALSE(Widget()->IsShowIP());

    // Opening and closing are stored: a group's in the project, a
    // processor's in the run-time data.
    CProcessorTreeWidgetItem* shut = Node(EnProcessorGroupNode, 1);
    shut->setExpanded(true);
    tree->UpdateExpandState(shut);
    SenderGroupArray groups;
    Project().GetAllSenderGroup(groups);
    EXPECT_TRUE(groups[1].bExpand);
    CProcessorTreeWidgetItem* processor = Node(EnProcessorNode, 0);
    processor->setExpanded(false);
    tree->UpdateExpandState(processor);
    EXPECT_FALSE(Runtime().GetProcessorExpand(0));
    processor->setExpanded(true);
    tree->UpdateExpandState(processor);
    EXPECT_TRUE(Runtime().GetProcessorExpand(0));
}

// On the normal page a processor node shows its processor alone, so the
// page draws it at the origin; the project keeps the offset the user set
// (the layout page shows it and the save writes it).
TEST_F(BlendlineTreeTest, AProcessorNodeOnTheNormalPageDrawsAtTheOriginAndKeepsTheOffset) {
    AddSenders(2);
    CSender* s = Project().GetSender(1);
    s->SetOffset(QSize(300, 200));
    MakeTree();
    Runtime().SetBlendlineSubDlg(enMultiProcessorsView);
    SelectOnly({Node(EnProcessorNode, 1)});
    EXPECT_EQ(CRuntimeData::PageOffset(&Runtime(), enBlendlineDlg, s), QSize(0, 0));
    EXPECT_EQ(CRuntimeData::PageOffset(&Runtime(), enLayoutDesignDlg, s), QSize(300, 200));
    EXPECT_EQ(s->GetOffset(), QSize(300, 200));
    // The root gives the multi view its offsets back.
    SelectOnly({Widget()->GetRootNode()});
    EXPECT_EQ(CRuntimeData::PageOffset(&Runtime(), enBlendlineDlg, s), QSize(300, 200));
}

// The all-processors refusal is for a multiple selection: the one processor
// of a project goes on to the data library, which has checks of its own.
TEST_F(BlendlineTreeTest, DeletingTheOnlyProcessorIsLeftToTheProject) {
    AddSenders(1);
    MakeTree();
    SelectOnly({Node(EnProcessorNode, 0)});
    messages.clear();
    tree->RightMenuSlots(3);
    EXPECT_FALSE(messages.contains(Tr("不能将主控全部删除。")));
}

// An add of more than 254 processors at once is refused whole.
TEST_F(BlendlineTreeTest, AddingMoreThan254AtOnceIsRefused) {
    AddSenders(1);
    MakeTree();
    SelectOnly({Widget()->GetRootNode()});
    tree->RightMenuSlots(1, 255);
    EXPECT_EQ(Project().GetSenderCount(), 1);
    tree->RightMenuSlots(1, 2);
    EXPECT_EQ(Project().GetSenderCount(), 3);
}

// The custom add with fewer ports than the current port number sends the
// current processor back to port 0; the new group is the one remembered.
TEST_F(BlendlineTreeTest, CustomAddPortsAndTheNewGroupsSelection) {
    AddSender(16);
    Project().SetCurrentSender(0);
    ASSERT_EQ(Project().GetSender(0)->GetPortCount(), 16);
    ASSERT_TRUE(Project().GetSender(0)->SetRecentPortIndex(8));
    AddGroup("G");
    MakeTree();
    blendline::SetAddProcessorRunner([](QWidget*, int& count, int& ports) {
        count = 1;
        ports = 8;
        return true;
    });
    SelectOnly({Widget()->GetRootNode()});
    tree->RightMenuSlots(1, -1);
    EXPECT_EQ(Project().GetSender(0)->GetPortCount(), 8);
    EXPECT_EQ(Project().GetSender(0)->GetRecentPortIndex(), 0);

    SelectOnly({Widget()->GetRootNode()});
    tree->RightMenuSlots(0);
    ASSERT_EQ(Widget()->selectedItems().size(), 1);
    auto* chosen = static_cast<CProcessorTreeWidgetItem*>(Widget()->selectedItems().first());
    EXPECT_EQ(chosen->GetNodeType(), EnProcessorGroupNode);
    EXPECT_EQ(chosen->GetNodeIndex(), 1);
}

// A fibre processor anywhere drops the root's screen information; the
// current one drops a processor node's.
TEST_F(BlendlineTreeTest, FibreOutputDropsTheScreenInformationEntry) {
    AddSenders(2);
    MakeTree();
    const QString info = Tr("获取屏幕信息");
    Project().SetCurrentSender(0);
    sender.fibre << 1;
    EXPECT_FALSE(MenuOf({Widget()->GetRootNode()}).contains(info));
    EXPECT_TRUE(MenuOf({Node(EnProcessorNode, 0)}).contains(info));
    Project().SetCurrentSender(1);
    EXPECT_FALSE(MenuOf({Node(EnProcessorNode, 1)}).contains(info));
}

}  // namespace
}  // namespace blendlinetest
