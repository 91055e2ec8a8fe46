// The sender tree of the colour-adjustment page: its nodes, the page's
// selection, its menu and its commands.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>

#include "ConstantData.h"
#include "HuecraftFixture.h"
#include "HuecraftTreeDlg.h"
#include "SidePanelHuecraftDlg.h"
#include "ProcessorTreeDefine.h"
#include "ProcessorTreeToolBar.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "RecordingMonitorLogic.h"
#include "Tile.h"
#include "TileSet.h"

namespace huecrafttest {
namespace {

// Each test starts with the page made on a project without senders, adds what it needs and calls
// tree->RefreshWindow() to build the nodes; nodes are looked up after that. RightMenuSlots runs a
// menu command directly: 0 makes a group, 1 adds senders, 2 renames and 3 deletes. Its second
// argument is the number of senders to add, where -1 asks through the custom dialog; the other
// commands get -1.
class HuecraftTree : public CHuecraftFixture {
protected:
    void SetUp() override {
        // The base comes first, because MakePage needs the library and the globals. If the ASSERT
        // after it fails, googletest skips the test body, so no test runs with a null tree.
        CHuecraftFixture::SetUp();
        ASSERT_NE(MakePage(), nullptr);
        tree = page->GetTreeDlg();
    }
    CProcessorTreeWidget* Widget() { return tree->GetTreeWidget(); }
    CProcessorTreeWidgetItem* Root() { return Widget()->GetRootNode(); }
    // The node of a sender or a group, searched through the whole tree.
    CProcessorTreeWidgetItem* Node(int type, int index) {
        // Type and index are both compared, since group 0 and sender 0 share an index. Gives null
        // when nothing matches.
        for (CProcessorTreeWidgetItem* i : Widget()->AllNodes()) {
            if (i->GetNodeType() == type && i->GetNodeIndex() == index) return i;
        }
        return nullptr;
    }
    // Leaves exactly the given items selected. It doesn't move the current item, unlike
    // setCurrentItem, which some tests call as well.
    void Select(QList<CProcessorTreeWidgetItem*> items) {
        Widget()->clearSelection();
        for (CProcessorTreeWidgetItem* i : items) i->setSelected(true);
    }
    static QStringList Texts(QMenu* menu) {
        QStringList out;
        // Separators become "|", so a comparison covers the menu's shape too, including two
        // separators in a row.
        for (QAction* a : menu->actions()) out << (a->isSeparator() ? QString("|") : a->text());
        return out;
    }
    CHuecraftTreeDlg* tree = nullptr;
};

TEST_F(HuecraftTree, NodesFollowTheProjectAndTheSelectionGoesToThePage) {
    for (int i = 0; i < 3; ++i) AddSender();
    Project().AddGroupInfo("G");
    // Sender 1 goes into the group, which leaves the root three children: the group, sender 0 and
    // sender 2.
    Project().GetSender(1)->m_groupId = Project().GetSenderGroupID(0);
    SNodeSelect node = Runtime().GetCurSelectNode();
    node.nodeType = EnAllProcessorNode;
    Runtime().SetCurSelectNode(node);
    tree->RefreshWindow();

    EXPECT_EQ(Root()->text(0), "所有主控(3)");
    CProcessorTreeWidgetItem* group = Node(EnProcessorGroupNode, 0);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->childCount(), 1);
    EXPECT_EQ(static_cast<CProcessorTreeWidgetItem*>(group->child(0))->GetNodeIndex(), 1);
    // The senders without a group under the root after the group.
    EXPECT_EQ(Root()->childCount(), 3);
    EXPECT_TRUE(Root()->isSelected());  // no node of the page matched

    // Forgets the refreshes asked for so far, so the mask checked below comes from the selection
    // alone.
    host.refreshes.clear();
    Runtime().SetAllDisselected(kPage);
    // Making an item current also selects it, as a click does. The tree then writes the page's
    // node, the current sender and the sender selection, and asks for one refresh. Its mask 0x5801
    // reaches the side panel, the view and the tool bar, but not the tree itself.
    Widget()->setCurrentItem(Node(EnProcessorNode, 2));
    EXPECT_EQ(host.Masks(), QList<uint32_t>({0x5801}));
    EXPECT_EQ(Runtime().GetCurSelectNode().nodeType, EnProcessorNode);
    EXPECT_EQ(Project().GetCurSenderIndex(), 2);
    EXPECT_TRUE(Runtime().IsSenderSelected(kPage, 2));
    QList<int> selected;
    EXPECT_TRUE(CModuleDataHuecraft::m_instance->GetSelSenderArray(selected));
    EXPECT_EQ(selected, QList<int>({2}));

    // A rebuild selects the page's node again without writing it.
    host.refreshes.clear();
    tree->RefreshWindow();
    EXPECT_TRUE(Node(EnProcessorNode, 2)->isSelected());
    EXPECT_TRUE(host.refreshes.isEmpty());

    // A group node stands for its members, so the answer is sender 1 and no longer sender 2.
    Widget()->setCurrentItem(Node(EnProcessorGroupNode, 0));
    EXPECT_TRUE(CModuleDataHuecraft::m_instance->GetSelSenderArray(selected));
    EXPECT_EQ(selected, QList<int>({1}));
}

TEST_F(HuecraftTree, DeletingEverySenderIsRefused) {
    for (int i = 0; i < 3; ++i) AddSender();
    tree->RefreshWindow();
    Select({Node(EnProcessorNode, 0), Node(EnProcessorNode, 1), Node(EnProcessorNode, 2)});
    tree->RightMenuSlots(3, -1);
    // The refusal is the only message, so the confirmation question wasn't asked.
    EXPECT_EQ(messages, QStringList({"不能将主控全部删除。"}));
    EXPECT_EQ(Project().GetSenderCount(), 3);
}

TEST_F(HuecraftTree, DeletingSendersRenamesTheRemainingPictures) {
    for (int i = 0; i < 6; ++i) AddSender();
    const QString folder = CConstantData::GetBKImagePath();
    // QFile creates files but not folders, so the path has to exist before the pictures are
    // written.
    QDir().mkpath(folder);
    for (int i = 0; i < 6; ++i) {
        QFile f(folder + CConstantData::GetSenderBKImgName(i, false));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Each picture holds its sender's old index, so after the renaming the content tells where
        // a file came from.
        f.write(QByteArray::number(i));
    }
    tree->RefreshWindow();
    // Without 2 and 4, the old senders 0, 1, 3 and 5 become 0 to 3. So file 2 must hold "3" and
    // file 3 must hold "5".
    Select({Node(EnProcessorNode, 2), Node(EnProcessorNode, 4)});
    host.refreshes.clear();
    tree->RightMenuSlots(3, -1);

    EXPECT_EQ(messages, QStringList({"您确定要删除选择的主控吗？"}));  // asked once
    ASSERT_EQ(Project().GetSenderCount(), 4);
    const QByteArray want[] = {"0", "1", "3", "5"};
    for (int i = 0; i < 4; ++i) {
        QFile f(folder + CConstantData::GetSenderBKImgName(i, false));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << i;
        EXPECT_EQ(f.readAll(), want[i]) << i;
    }
    // With four senders left, the names for indexes 4 and 5 must be free, or a sender added later
    // would pick up a stale picture.
    EXPECT_FALSE(QFile::exists(folder + CConstantData::GetSenderBKImgName(4, false)));
    EXPECT_FALSE(QFile::exists(folder + CConstantData::GetSenderBKImgName(5, false)));
    EXPECT_TRUE(sender.calls.contains("UpDateDataSenderToProject"));
    // Only the last mask is compared, so refreshes before it are allowed.
    EXPECT_EQ(host.Masks().last(), 0x5800u);
}

// Senders 2 and 4 of six (indexes 1 and 3) chosen; the data library deletes
// index 3 and refuses index 1, the source of sender 6's backup. The senders
// that stay keep their own pictures: old 4 and 5 move to 3 and 4, picture 1
// stays where it was.
TEST_F(HuecraftTree, ARefusedLaterDeletionMovesOnlyThePicturesOfSendersGone) {
    for (int i = 0; i < 6; ++i) AddSender();
    // Indexes shift when a sender goes, so the ids are kept to tell afterwards which ones stayed.
    QList<QUuid> ids;
    for (int i = 0; i < 6; ++i) ids << Project().GetSender(i)->GetId();
    auto* tile = new CTile;
    tile->SetWidth(64);
    tile->SetHeight(64);
    Project().GetSender(1)->GetPort(0)->m_portProject.GetTileSet()->AddTile(tile);
    CPort* port = Project().GetSender(5)->GetPort(0);
    // Port 0 of sender index 5 becomes a backup of index 1. The chosen sender is the source here,
    // not the destination, so the tree's own backup check lets the command through and the refusal
    // comes from the data library.
    port->m_bBackupDest = true;
    port->m_backupSrcSenderId = ids[1];
    const QString folder = CConstantData::GetBKImagePath();
    QDir().mkpath(folder);
    auto picture = [&](int i) { return folder + CConstantData::GetSenderBKImgName(i, false); };
    for (int i = 0; i < 6; ++i) {
        QFile f(picture(i));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::number(i));
    }
    tree->RefreshWindow();
    Select({Node(EnProcessorNode, 1), Node(EnProcessorNode, 3)});
    tree->RightMenuSlots(3, -1);

    ASSERT_EQ(Project().GetSenderCount(), 5);
    EXPECT_EQ(Project().GetSender(1)->GetId(), ids[1]) << "sender 2 stays";
    EXPECT_EQ(Project().GetSender(3)->GetId(), ids[4]);
    // Index 3 is gone, so the order is old 0, 1, 2, 4, 5. The text "none" stands for a file that
    // can't be opened, expected at index 5, where no sender is left.
    const QByteArray want[] = {"0", "1", "2", "4", "5", "none"};
    for (int i = 0; i < 6; ++i) {
        QFile f(picture(i));
        EXPECT_EQ(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("none"), want[i]) << i;
    }
    // The pictures lie on disk and outlast the fixture, so they are removed here.
    for (int i = 0; i < 6; ++i) QFile::remove(picture(i));
}

TEST_F(HuecraftTree, DeclinedDeletionLeavesEverything) {
    for (int i = 0; i < 3; ++i) AddSender();
    tree->RefreshWindow();
    // Has to be set before the command, because the box is answered the moment it appears.
    answer = CMB_No;
    Select({Node(EnProcessorNode, 1)});
    host.refreshes.clear();
    tree->RightMenuSlots(3, -1);
    EXPECT_EQ(Project().GetSenderCount(), 3);
    EXPECT_TRUE(host.refreshes.isEmpty());
}

TEST_F(HuecraftTree, GroupsTakeTheSelectedSendersAndGiveThemBack) {
    for (int i = 0; i < 3; ++i) AddSender();
    tree->RefreshWindow();
    // Two selected senders, not next to each other, go into the new group; with only one selected
    // the group would stay empty.
    Select({Node(EnProcessorNode, 0), Node(EnProcessorNode, 2)});
    tree->RightMenuSlots(0, -1);
    ASSERT_EQ(Project().GetSenderGroupCount(), 1);
    const QUuid id = Project().GetSenderGroupID(0);
    EXPECT_EQ(Project().GetGroupIDBySenderIndex(0), id);
    EXPECT_TRUE(Project().GetGroupIDBySenderIndex(1).isNull());
    EXPECT_EQ(Project().GetGroupIDBySenderIndex(2), id);
    EXPECT_EQ(Node(EnProcessorGroupNode, 0)->GetNodeName(), "主控组1");
    EXPECT_TRUE(Node(EnProcessorGroupNode, 0)->isSelected());

    // Dropping on the root takes them out again.
    SDragData drag;
    // A drop carries the indexes of the dragged senders and the type and index of the target. The
    // root needs no index, so destIndex is left alone here.
    drag.dragIndex = {0, 2};
    drag.destType = EnAllProcessorNode;
    tree->DragDropSlots(QVariant::fromValue(drag));
    EXPECT_TRUE(Project().GetGroupIDBySenderIndex(0).isNull());
    EXPECT_TRUE(Project().GetGroupIDBySenderIndex(2).isNull());
    // On a group they join it; on a sender nothing changes.
    Project().AddGroupInfo("H");
    drag.dragIndex = {1};
    drag.destType = EnProcessorGroupNode;
    // Index 1 is "H": the first group has lost its senders but still exists at index 0.
    drag.destIndex = 1;
    tree->DragDropSlots(QVariant::fromValue(drag));
    EXPECT_EQ(Project().GetGroupIDBySenderIndex(1), Project().GetSenderGroupID(1));
    // Sender 2 has been without a group since the drop on the root, and has to stay so.
    drag.dragIndex = {2};
    drag.destType = EnProcessorNode;
    drag.destIndex = 0;
    tree->DragDropSlots(QVariant::fromValue(drag));
    EXPECT_TRUE(Project().GetGroupIDBySenderIndex(2).isNull());
}

TEST_F(HuecraftTree, DeletingAGroupAsksAndFreesItsSenders) {
    for (int i = 0; i < 2; ++i) AddSender();
    Project().AddGroupInfo("G");
    Project().GetSender(1)->m_groupId = Project().GetSenderGroupID(0);
    tree->RefreshWindow();
    Select({Node(EnProcessorGroupNode, 0)});
    tree->RightMenuSlots(3, -1);
    EXPECT_EQ(messages, QStringList({"确定要删除选择的主控组吗（不会删除该组下的主控）？"}));
    // Only the group goes. Its sender loses the group id, and with the selected node gone the
    // selection falls back to the root.
    EXPECT_EQ(Project().GetSenderGroupCount(), 0);
    EXPECT_TRUE(Project().GetGroupIDBySenderIndex(1).isNull());
    EXPECT_TRUE(Root()->isSelected());
}

TEST_F(HuecraftTree, AddingSendersJoinsTheSubjectsGroup) {
    AddSender();
    Project().AddGroupInfo("G");
    tree->RefreshWindow();
    Select({Node(EnProcessorGroupNode, 0)});
    host.refreshes.clear();
    // The selected group is the subject, so the two new senders, indexes 1 and 2 after the
    // existing 0, get its id.
    tree->RightMenuSlots(1, 2);
    ASSERT_EQ(Project().GetSenderCount(), 3);
    EXPECT_EQ(Project().GetGroupIDBySenderIndex(1), Project().GetSenderGroupID(0));
    EXPECT_EQ(Project().GetGroupIDBySenderIndex(2), Project().GetSenderGroupID(0));
    EXPECT_EQ(host.Masks(), QList<uint32_t>({0x5801}));
    QUuid pending;
    // An ordinary addition leaves no group pending for a later detection; the one on a star
    // network does.
    EXPECT_FALSE(Runtime().GetAddGroupId(pending));

    // The custom count through its dialog; a cancel adds nothing.
    huecraft::SetAddSendersRunners([](QWidget*, int&, int&) { return false; }, nullptr);
    // A count of -1 goes to the dialog runner. Its false means cancel, so the count stays at 3.
    tree->RightMenuSlots(1, -1);
    EXPECT_EQ(Project().GetSenderCount(), 3);
    huecraft::SetAddSendersRunners(
        [](QWidget*, int& n, int& ports) {
            // The runner returns its choice through the reference parameters: the number of
            // senders, then the ports.
            n = 2;
            ports = 8;
            return true;
        },
        nullptr);
    tree->RightMenuSlots(1, -1);
    ASSERT_EQ(Project().GetSenderCount(), 5);
    // The loop starts at 0 because the port number chosen in the dialog also reaches the senders
    // that were there before, the first of which was made with four ports.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Project().GetSender(i)->GetPortCount(), 8) << i;
}

TEST_F(HuecraftTree, MenuEntriesFollowTheSubject) {
    AddSender();
    tree->RefreshWindow();
    QStringList chosen;
    // Takes the place of showing the menu: it notes the entries and returns the action to run, and
    // null means that nothing was chosen.
    huecraft::SetMenuRunner([&](QMenu* menu, const QPoint&) -> QAction* {
        chosen = Texts(menu);
        for (QAction* a : menu->actions()) {
            // Choosing the read-back makes ContextMenuEvent run that command, so its message is
            // there when the call returns.
            if (a->text() == "获取屏幕信息") return a;
        }
        return nullptr;
    });
    // One sender: its menu offers no deletion.
    Select({Node(EnProcessorNode, 0)});
    tree->ContextMenuEvent();
    EXPECT_FALSE(chosen.contains("删除"));
    EXPECT_EQ(chosen.first(), "添加主控组");
    EXPECT_TRUE(chosen.contains("重命名"));
    EXPECT_EQ(chosen.last(), "获取屏幕信息");
    // The side panel read back: the sender reports no receiving card.
    EXPECT_EQ(messages, QStringList({"当前选择的主控中没有探测到接收卡。"}));

    // The root in a demo project: only the read-back.
    Project().SetDemoModeEnable(true);
    Select({Root()});
    tree->ContextMenuEvent();
    EXPECT_EQ(chosen, QStringList({"获取屏幕信息"}));
    // Also with a sender selected beside it; outside demo mode that gives no menu.
    Select({Root(), Node(EnProcessorNode, 0)});
    chosen.clear();
    tree->ContextMenuEvent();
    EXPECT_EQ(chosen, QStringList({"获取屏幕信息"}));
    Project().SetDemoModeEnable(false);
    // A marker that the runner would overwrite. Finding it unchanged shows that no menu was
    // offered at all.
    chosen = QStringList({"none"});
    tree->ContextMenuEvent();
    EXPECT_EQ(chosen, QStringList({"none"}));
}

TEST_F(HuecraftTree, SendersWithABackupSourceAreNotDeleted) {
    for (int i = 0; i < 3; ++i) AddSender();
    CPort* port = Project().GetSender(1)->GetPort(0);
    // The chosen sender itself is a backup destination here, so the tree refuses before it asks.
    port->m_bBackupDest = true;
    port->m_backupSrcSenderId = Project().GetSender(0)->GetId();
    tree->RefreshWindow();
    Select({Node(EnProcessorNode, 1), Node(EnProcessorNode, 2)});
    tree->RightMenuSlots(3, -1);
    // The message counts from one, so index 1 is reported as 2. The refusal covers the whole
    // selection: index 2 has no backup and stays too.
    EXPECT_EQ(messages, QStringList({"主控2存在备份关系，请取消备份后再删除。"}));
    EXPECT_EQ(Project().GetSenderCount(), 3);
}

TEST_F(HuecraftTree, RenamingWritesTheSenderAndTheProject) {
    AddSender();
    AddSender();
    // The page is shown and laid out first, because the rename opens an editor inside the tree's
    // viewport.
    parent->resize(800, 600);
    parent->show();
    page->setGeometry(0, 0, 800, 600);
    page->show();
    QApplication::processEvents();
    tree->RefreshWindow();
    Widget()->setCurrentItem(Node(EnProcessorNode, 1));
    // A render area set beforehand, so that its reset by the rename to -1 in all four values can
    // be seen.
    Project().GetSender(1)->SetMonitorRenderArea(QRect(1, 2, 3, 4));
    host.refreshes.clear();
    tree->RightMenuSlots(2, -1);
    auto* editor = Widget()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // Changes only the editor; the name reaches the item, the hardware and the project once the
    // commit below is signalled.
    editor->setText("Hall");
    // What the item delegate does on Return.
    emit Widget()->itemDelegate()->commitData(editor);
    emit Widget()->itemDelegate()->closeEditor(editor);
    EXPECT_TRUE(sender.calls.contains("SetSenderName(1,Hall)"));
    EXPECT_EQ(Project().GetSender(1)->m_senderName, "Hall");
    EXPECT_EQ(Project().GetSender(1)->GetMonitorRenderArea(), QRect(-1, -1, -1, -1));
    // 0x10000 reaches the tree and no other pane, which is enough for a new name.
    EXPECT_EQ(host.Masks(), QList<uint32_t>({0x10000}));
}

TEST_F(HuecraftTree, DetectionAsksTheMonitorWhileItRuns) {
    tree->DetectProcessor();
    // Without monitoring, the detection goes to the sender logic, with the flag off, and ends in a
    // full refresh.
    EXPECT_EQ(sender.calls, QStringList({"DetectAllSender(0)"}));
    EXPECT_EQ(host.Masks(), QList<uint32_t>({0xFFFFFFFF}));
}

// What a rebuild takes from the project and the run-time state: each group's
// expansion, the lock, demo mode, renaming support and monitoring.
TEST_F(HuecraftTree, RebuildTakesExpansionLockDemoAndMonitoring) {
    for (int i = 0; i < 2; ++i) AddSender();
    Project().AddGroupInfo("A");
    Project().AddGroupInfo("B");
    Project().GetSender(0)->m_groupId = Project().GetSenderGroupID(0);
    Project().GetSender(1)->m_groupId = Project().GetSenderGroupID(1);
    // The two groups get opposite states, so a rebuild that ignored the project and used one
    // default couldn't pass both checks.
    Project().SetGroupExpand(Project().GetSenderGroupID(0), false);
    Project().SetGroupExpand(Project().GetSenderGroupID(1), true);
    SNodeSelect node = Runtime().GetCurSelectNode();
    node.nodeType = EnProcessorNode;
    node.nodeSenderIndex = 1;
    Runtime().SetCurSelectNode(node);
    Project().SetCurrentSender(1);  // the page's sender follows the current one
    QSignalSpy status(Widget(), &CProcessorTreeWidget::SetToolBarControl);
    // Unpacks the newest tool bar state. It needs at least one recorded signal, hence the ASSERT
    // before its first use.
    auto last = [&] { return status.last().at(0).value<STreeControlShow>(); };
    tree->RefreshWindow();
    EXPECT_FALSE(Node(EnProcessorGroupNode, 0)->isExpanded());
    EXPECT_TRUE(Node(EnProcessorGroupNode, 1)->isExpanded());
    EXPECT_TRUE(Widget()->IsDragEnabledForSenders());
    ASSERT_FALSE(status.isEmpty());
    EXPECT_TRUE(last().bAddEnable);
    EXPECT_TRUE(last().bRenameEnable);
    EXPECT_TRUE(last().bDeleteEnable);

    // Demo mode takes away adding, and the missing rename support takes away renaming; deletion
    // stays possible. Demo mode alone leaves the rename entry in a sender's menu.
    Project().SetDemoModeEnable(true);
    sender.rename = false;
    tree->RefreshWindow();
    EXPECT_FALSE(last().bAddEnable);
    EXPECT_FALSE(last().bRenameEnable);
    EXPECT_TRUE(last().bDeleteEnable);
    // Both are put back, so that the read-only lock alone accounts for the next three results.
    Project().SetDemoModeEnable(false);
    sender.rename = true;

    // The lock turns off all three commands, deletion included.
    GetConfigData()->SetInterfaceReadOnly(kPage, true);
    tree->RefreshWindow();
    EXPECT_FALSE(last().bAddEnable);
    EXPECT_FALSE(last().bRenameEnable);
    EXPECT_FALSE(last().bDeleteEnable);
    GetConfigData()->SetInterfaceReadOnly(kPage, false);

    CRecordingMonitorLogic monitoring;
    monitoring.monitoring = true;
    // The recorder is local to this test, so the global is pointed back at the fixture's monitor
    // before the test ends.
    huecraft::g_pMonitorLogic = &monitoring;
    tree->RefreshWindow();
    EXPECT_FALSE(Widget()->IsDragEnabledForSenders());
    // A detection asks the monitor for a pass instead.
    host.refreshes.clear();
    sender.calls.clear();
    tree->DetectProcessor();
    // While monitoring runs, the hardware is left to the monitor: one pass is requested, with no
    // sender call and no refresh of the page.
    EXPECT_EQ(monitoring.refreshes, 1);
    EXPECT_TRUE(sender.calls.isEmpty());
    EXPECT_TRUE(host.refreshes.isEmpty());
    // The early way out must not leave the tool bar in its detecting state.
    EXPECT_FALSE(tree->GetToolBar()->IsDetecting());
    huecraft::g_pMonitorLogic = &monitor;
}

// A detection asked for while one from this tree runs does nothing.
TEST_F(HuecraftTree, DetectionDoesNotNest) {
    // A sender logic that runs a given function in the middle of a detection, the moment at which
    // a second request could come in.
    struct CNesting : CFakeSenderLogic {
        std::function<void()> during;
        uint32_t DetectAllSender(ICustomProgressbar* bar, bool flag) override {
            if (during) {
                // Copied and cleared before the call, so a nested detection that did get through
                // would run it only once instead of recursing without end.
                auto f = during;
                during = nullptr;
                f();
            }
            return CFakeSenderLogic::DetectAllSender(bar, flag);
        }
    } nesting;
    huecraft::g_pSenderLogic = &nesting;
    nesting.during = [this] { tree->DetectProcessor(); };
    tree->DetectProcessor();
    // Back to the fixture's fake before nesting goes out of scope.
    huecraft::g_pSenderLogic = &sender;
    // The outer detection records its call after the nested attempt; had that attempt gone
    // through, there would be two entries.
    EXPECT_EQ(nesting.calls, QStringList({"DetectAllSender(0)"}));
}

TEST_F(HuecraftTree, SelectionWritesThePageNodeAndNoneResetsTheSender) {
    for (int i = 0; i < 3; ++i) AddSender();
    Project().AddGroupInfo("G");
    Project().AddGroupInfo("H");
    tree->RefreshWindow();
    Widget()->setCurrentItem(Root());
    QList<int> selected;
    EXPECT_TRUE(tree->GetSelSenderArray(selected));
    // The root stands for all senders, whatever group they are in.
    EXPECT_EQ(selected, QList<int>({0, 1, 2}));
    Widget()->setCurrentItem(Node(EnProcessorGroupNode, 1));
    SNodeSelect node = Runtime().GetCurSelectNode();
    EXPECT_EQ(node.nodeType, EnProcessorGroupNode);
    EXPECT_EQ(node.nodeGroupIndex, 1);
    EXPECT_EQ(node.nodeSignalIndex, -1);
    // An empty group still counts as a selection: the answer is true with an empty list. Only
    // without any selected node does the call return false, as checked at the end.
    EXPECT_TRUE(tree->GetSelSenderArray(selected));
    EXPECT_TRUE(selected.isEmpty());  // an empty group

    Widget()->setCurrentItem(Node(EnProcessorNode, 2));
    ASSERT_EQ(Project().GetCurSenderIndex(), 2);
    // A port other than 0, so that the reset below can be seen.
    Project().GetSender(0)->SetRecentPortIndex(2);
    host.refreshes.clear();
    // With nothing selected, the current sender goes from 2 back to 0 and that sender's recent
    // port to 0, without asking for a refresh.
    Widget()->clearSelection();
    EXPECT_EQ(Project().GetCurSenderIndex(), 0);
    EXPECT_EQ(Project().GetSender(0)->GetRecentPortIndex(), 0);
    EXPECT_TRUE(host.refreshes.isEmpty());
    EXPECT_FALSE(tree->GetSelSenderArray(selected));
}

TEST_F(HuecraftTree, ExpansionIsKeptWhereEachNodeBelongs) {
    for (int i = 0; i < 2; ++i) AddSender();
    Project().AddGroupInfo("G");
    const QUuid id = Project().GetSenderGroupID(0);
    Project().GetSender(0)->m_groupId = id;
    tree->RefreshWindow();
    CProcessorTreeWidgetItem* group = Node(EnProcessorGroupNode, 0);
    // A group's state goes to the project under the group's id, a sender's to the run-time data
    // under its index. Both directions are tried, so a default can't pass for a stored value.
    group->setExpanded(false);
    EXPECT_FALSE(Project().GetGroupExpand(id));
    group->setExpanded(true);
    EXPECT_TRUE(Project().GetGroupExpand(id));
    CProcessorTreeWidgetItem* one = Node(EnProcessorNode, 1);
    one->setExpanded(true);
    EXPECT_TRUE(Runtime().GetProcessorExpand(1));
    one->setExpanded(false);
    EXPECT_FALSE(Runtime().GetProcessorExpand(1));
}

// Menus worked from the entry rules: the add limit is 255 less the senders.
TEST_F(HuecraftTree, MenuEntriesFollowTheLimitFibreAndSelection) {
    for (int i = 0; i < 2; ++i) AddSender();
    Project().AddGroupInfo("G");
    Project().GetSender(0)->m_groupId = Project().GetSenderGroupID(0);
    tree->RefreshWindow();
    QStringList shown;
    huecraft::SetMenuRunner([&](QMenu* menu, const QPoint&) -> QAction* {
        shown = Texts(menu);
        // Null chooses nothing, so these menus are only looked at.
        return nullptr;
    });
    auto menuOf = [&](QList<CProcessorTreeWidgetItem*> items) {
        // The marker is put in before each menu, so a missing menu shows as "none" and not as the
        // entries of the one before.
        shown = QStringList({"none"});
        Select(items);
        tree->ContextMenuEvent();
        return shown;
    };
    // Sender 1 is fibre: the root offers no read-back, the group without it does.
    sender.At(1).fibre = true;
    EXPECT_EQ(menuOf({Root()}),
              QStringList({"添加主控组", "|", "添加1台主控", "添加2台主控", "自定义添加..."}));
    // Select leaves the current item alone, so it is moved to the group as well.
    Widget()->setCurrentItem(Node(EnProcessorGroupNode, 0));
    EXPECT_EQ(menuOf({Node(EnProcessorGroupNode, 0)}),
              QStringList({"添加主控组", "|", "添加1台主控", "添加2台主控", "自定义添加...", "|",
                           "重命名", "|", "删除", "|", "获取屏幕信息"}));
    // Sender 0 is the group's only member; once it is fibre the group loses the read-back, as the
    // root did.
    sender.At(0).fibre = true;
    EXPECT_FALSE(menuOf({Node(EnProcessorGroupNode, 0)}).contains("获取屏幕信息"));
    sender.At(0).fibre = sender.At(1).fibre = false;

    const QList<CProcessorTreeWidgetItem*> both = {Node(EnProcessorNode, 0),
                                                   Node(EnProcessorNode, 1)};
    // Several senders offer neither adding nor renaming. The two separators in a row are where the
    // add entries would stand.
    EXPECT_EQ(menuOf(both), QStringList({"添加主控组", "|", "|", "删除", "|", "获取屏幕信息"}));
    Project().SetDemoModeEnable(true);
    // Demo mode also drops the entry for a new group.
    EXPECT_EQ(menuOf(both), QStringList({"|", "删除", "|", "获取屏幕信息"}));
    EXPECT_EQ(menuOf({Node(EnProcessorNode, 1)}),
              QStringList({"重命名", "|", "删除", "|", "获取屏幕信息"}));
    Project().SetDemoModeEnable(false);

    // 253 senders leave room for two, 254 for one, 255 for none.
    while (Project().GetSenderCount() < 253) ASSERT_TRUE(Project().NewSender());
    tree->RefreshWindow();
    EXPECT_TRUE(menuOf({Node(EnProcessorNode, 1)}).contains("添加2台主控"));
    ASSERT_TRUE(Project().NewSender());
    tree->RefreshWindow();
    // 255 - 254 = 1: the entry for two senders goes, while those for one and for a custom number
    // stay.
    EXPECT_EQ(menuOf({Node(EnProcessorNode, 1)}),
              QStringList({"添加主控组", "|", "添加1台主控", "自定义添加...", "|", "重命名", "|",
                           "删除", "|", "获取屏幕信息"}));
    Select({Node(EnProcessorNode, 1)});
    // Asks for two with room for one; the number is cut to what fits, which ends at 255.
    tree->RightMenuSlots(1, 2);
    EXPECT_EQ(Project().GetSenderCount(), 255);
    // With no room left all add entries are gone, the custom one too; making a group is still
    // offered.
    EXPECT_EQ(menuOf({Node(EnProcessorNode, 1)}),
              QStringList({"添加主控组", "重命名", "|", "删除", "|", "获取屏幕信息"}));
    host.refreshes.clear();
    tree->RightMenuSlots(1, 1);
    EXPECT_EQ(Project().GetSenderCount(), 255);
    // Nothing was added, so nothing is refreshed.
    EXPECT_TRUE(host.refreshes.isEmpty());
}

TEST_F(HuecraftTree, AGroupMadeBesideOneSenderIsEmptyAndGetsItsName) {
    for (int i = 0; i < 2; ++i) AddSender();
    parent->resize(800, 600);
    parent->show();
    page->setGeometry(0, 0, 800, 600);
    page->show();
    QApplication::processEvents();
    tree->RefreshWindow();
    Select({Node(EnProcessorNode, 1)});
    tree->RightMenuSlots(0, -1);
    ASSERT_EQ(Project().GetSenderGroupCount(), 1);
    // A single selected sender is only the place where the command was given, so it isn't moved
    // into the new group.
    EXPECT_TRUE(Project().GetGroupIDBySenderIndex(1).isNull());
    // Renaming starts at once, and its end names the group.
    auto* editor = Widget()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("Hall");
    emit Widget()->itemDelegate()->commitData(editor);
    emit Widget()->itemDelegate()->closeEditor(editor);
    SenderGroupArray groups;
    Project().GetAllSenderGroup(groups);
    EXPECT_EQ(groups[0].groupName, "Hall");
}

// A sender inside a group as the subject: new senders join that group.
TEST_F(HuecraftTree, SendersAddedBesideAGroupedSenderJoinItsGroup) {
    for (int i = 0; i < 2; ++i) AddSender();
    Project().AddGroupInfo("G");
    Project().GetSender(1)->m_groupId = Project().GetSenderGroupID(0);
    tree->RefreshWindow();
    Select({Node(EnProcessorNode, 1)});
    // The subject is a sender, not a group node, so the group is taken from that sender; the new
    // one gets index 2.
    tree->RightMenuSlots(1, 1);
    ASSERT_EQ(Project().GetSenderCount(), 3);
    EXPECT_EQ(Project().GetGroupIDBySenderIndex(2), Project().GetSenderGroupID(0));
}

// Specified addresses on a star network: the address dialog first, then a
// detection that keeps the add-group record for the new senders.
TEST_F(HuecraftTree, AddingOnAStarNetworkAsksForAddressesAndDetects) {
    AddSender();
    Project().AddGroupInfo("G");
    tree->RefreshWindow();
    // The strategy belongs to the config data, so it is kept here and put back at the end.
    const EnHwDetectStrategy before = GetConfigData()->GetDetectStrategy();
    GetConfigData()->SetDetectStrategy(EnHwDetectStrategy(2));
    sender.star = true;
    QList<int> asked;
    bool accept = false;
    huecraft::SetAddSendersRunners(nullptr, [&](int first, int count, QWidget*) {
        // Notes the first address and the count of each call.
        asked << first << count;
        return accept;
    });
    Select({Node(EnProcessorGroupNode, 0)});
    tree->RightMenuSlots(1, 2);
    // One sender exists, so the new addresses start at 2, and two are wanted. The runner refused,
    // so the project keeps its one sender.
    EXPECT_EQ(asked, QList<int>({2, 2}));
    EXPECT_EQ(Project().GetSenderCount(), 1);
    accept = true;
    sender.calls.clear();
    tree->RightMenuSlots(1, 2);
    EXPECT_EQ(Project().GetSenderCount(), 3);
    // The flag is on here, unlike in a detection started by hand.
    EXPECT_TRUE(sender.calls.contains("DetectAllSender(1)"));
    QUuid pending;
    // The record has to outlast the command: it holds the group meant for the new senders.
    EXPECT_TRUE(Runtime().GetAddGroupId(pending));
    EXPECT_EQ(pending, Project().GetSenderGroupID(0));
    GetConfigData()->SetDetectStrategy(before);
}

// One sender: the delete command goes to the project, which refuses.
TEST_F(HuecraftTree, TheOnlySenderIsNotRefusedAsAll) {
    AddSender();
    tree->RefreshWindow();
    Select({Node(EnProcessorNode, 0)});
    host.refreshes.clear();
    tree->RightMenuSlots(3, -1);
    // The refusal to delete all senders is meant for several; a project with one sender doesn't
    // get that message.
    EXPECT_FALSE(messages.contains("不能将主控全部删除。"));
    EXPECT_EQ(Project().GetSenderCount(), 1);
    // The deletion failed, so the page has nothing to refresh.
    EXPECT_TRUE(host.refreshes.isEmpty());
}

// More than 254 senders at once are refused whole.
TEST_F(HuecraftTree, AskingForMoreThan254AddsNone) {
    AddSender();
    tree->RefreshWindow();
    Select({Node(EnProcessorNode, 0)});
    // With one sender there is room for 254. A request above 254 isn't cut down to fit, as a
    // smaller one is, but dropped as a whole.
    tree->RightMenuSlots(1, 255);
    EXPECT_EQ(Project().GetSenderCount(), 1);
}

// Each node carries the name, the online and the backup marks the tree draws.
TEST_F(HuecraftTree, NodesCarryTheNameOnlineAndBackupMarks) {
    for (int i = 0; i < 3; ++i) AddSender();
    Project().AddGroupInfo("G");
    Project().GetSender(2)->m_groupId = Project().GetSenderGroupID(0);
    sender.At(0).name = "Alpha";
    sender.At(1).online = false;
    CPort* port = Project().GetSender(1)->GetPort(0);
    // The backup mark belongs to the destination: sender index 1 gets it, while its source, index
    // 0, doesn't.
    port->m_bBackupDest = true;
    port->m_backupSrcSenderId = Project().GetSender(0)->GetId();
    tree->RefreshWindow();

    const SNodeInfo group = Node(EnProcessorGroupNode, 0)->GetNodeInfo();
    EXPECT_EQ(group.nodeName, "G");
    EXPECT_TRUE(group.bOnline);
    EXPECT_FALSE(group.bBackup);
    const SNodeInfo first = Node(EnProcessorNode, 0)->GetNodeInfo();
    EXPECT_EQ(first.nodeName, "Alpha");
    EXPECT_TRUE(first.bOnline);
    EXPECT_FALSE(first.bBackup);
    const SNodeInfo second = Node(EnProcessorNode, 1)->GetNodeInfo();
    // No name was set for index 1, so the fake's fallback counts from one.
    EXPECT_EQ(second.nodeName, "Sender 2");
    EXPECT_FALSE(second.bOnline);
    EXPECT_TRUE(second.bBackup);
    // A grouped sender hangs under its group's node and not directly under the root.
    EXPECT_EQ(Node(EnProcessorNode, 2)->parent(), Node(EnProcessorGroupNode, 0));
}

}  // namespace
}  // namespace huecrafttest
