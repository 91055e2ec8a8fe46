// The monitor tree: nodes built from the project and the warnings, what a
// selection makes current, drops, the context menu, adding, deleting and
// the main and backup output switch.
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>

#include "ConfigData.h"
#include "ConstantData.h"
#include "MonitorTreeDlg.h"
#include "MonitoringFixture.h"
#include "Port.h"
#include "ProcessorTreeToolBar.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "ToolButton.h"

using namespace monitoringtest;

namespace {

// The tree's texts live in a context of their own, "CMonitorTreeDlg". The unnamed namespace lets
// this helper share its name with one in another test file.
QString Tr(const char* text) {
    return QCoreApplication::translate("CMonitorTreeDlg", text);
}

// The page is not made in SetUp but by the first Build(), so a test can first put groups, senders,
// backups and warnings in place. Tree(), Widget() and Root() go through the page and need it to
// exist.
class MonitorTree : public CMonitoringFixture {
protected:
    // The first call makes the page, later ones only rebuild the tree. The refreshes asked for up
    // to then are dropped, so a test sees just those its own action causes.
    void Build() {
        if (!page) {
            ASSERT_NE(MakePage(), nullptr);
        }
        Tree()->RefreshWindow();
        host.refreshes.clear();
    }
    CMonitorTreeDlg* Tree() { return page->GetTreeDlg(); }
    CProcessorTreeWidget* Widget() { return Tree()->GetTreeWidget(); }
    CProcessorTreeWidgetItem* Root() { return Widget()->GetRootNode(); }
    // The index counts within the kind, so group 0 and sender 0 are different nodes. Null means
    // the tree has no such node, which some tests expect.
    CProcessorTreeWidgetItem* Node(int kind, int index) {
        for (CProcessorTreeWidgetItem* item : Widget()->AllNodes())
            if (item->GetNodeType() == kind && item->GetNodeIndex() == index) return item;
        return nullptr;
    }
    // Selects the items as clicks would, then forgets the refreshes asked.
    void SelectOnly(const QList<CProcessorTreeWidgetItem*>& items) {
        // Clearing and each setSelected() are selection changes of their own, and the tree reacts
        // to them one by one: for two items it sees none, one, then two selected. The refreshes of
        // these steps are dropped at the end.
        Widget()->clearSelection();
        for (CProcessorTreeWidgetItem* item : items) item->setSelected(true);
        host.refreshes.clear();
    }
    // The entries of the menu the tree would show for the node, separators
    // as "-" and a sub-menu's entries after its title.
    QStringList MenuFor(CProcessorTreeWidgetItem* node, const QString& choose = QString()) {
        QStringList entries;
        // The runner takes the place of showing the menu: it lists the entries and returns the
        // chosen action as if the user had clicked it. Null stands for a menu closed without a
        // choice.
        monitoring::SetMenuRunner([&](QMenu* menu, const QPoint&) -> QAction* {
            QAction* chosen = nullptr;
            // Held in a std::function because the lambda calls itself for sub-menus, which a plain
            // auto lambda cannot do by its own name.
            std::function<void(QMenu*)> walk = [&](QMenu* m) {
                for (QAction* a : m->actions()) {
                    entries << (a->isSeparator() ? QString("-") : a->text());
                    if (a->menu()) walk(a->menu());
                    if (!a->isSeparator() && a->text() == choose) chosen = a;
                }
            };
            walk(menu);
            return chosen;
        });
        // visualItemRect() gives viewport coordinates, which is why the global position is mapped
        // from the viewport and not from the widget.
        const QPoint pos = Widget()->visualItemRect(node).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos,
                                Widget()->viewport()->mapToGlobal(pos));
        // The signal is emitted directly instead of sending a mouse event. If the tree shows no
        // menu, the runner is not called and the list stays empty.
        emit Widget()->OpenMenu(&event);
        // The runner refers to locals of this call, so it must not outlive it.
        monitoring::SetMenuRunner(nullptr);
        return entries;
    }
    // Makes dest's port the backup of source's port. The source is named by its id, not by its
    // index in the project.
    static void LinkBackup(CSender* dest, int destPort, CSender* source, int sourcePort) {
        dest->GetPort(destPort)->SetBeBackupDest(source->GetId(), sourcePort);
    }
};

TEST_F(MonitorTree, NodesGroupsAndWarnings) {
    Project().AddGroupInfo("Left");
    Project().AddGroupInfo("Right");
    // Senders 1 and 2 go into "Left", 0 and 3 stay without a group, and 4 gets a group id the
    // project does not know.
    for (int i = 0; i < 5; ++i) AddSender();
    const QUuid left = Project().GetSenderGroupID(0);
    SenderAt(1)->m_groupId = left;
    SenderAt(2)->m_groupId = left;
    SenderAt(4)->m_groupId = QUuid::createUuid();  // names no group: no node
    // Sender 2 (grouped) and sender 3 (ungrouped) back up sender 0, whose
    // cards are in alarm; sender 1 has a warning of its own.
    LinkBackup(SenderAt(2), 0, SenderAt(0), 0);
    LinkBackup(SenderAt(3), 0, SenderAt(0), 0);
    CMonitorWarningData w;
    // The alarm is on a card of sender 0 and the next warning on sender 1 itself, so the two kinds
    // can be told apart in the rows below.
    w.SetSenderPortRcvWarning(0, 0, 0, 0x2);
    w.SetSenderWarning(1, 0x2);
    SetWarnings(w);
    sender.At(0).online = false;
    sender.At(1).name = "Alpha";
    Build();

    // Sender 4 has no node but still counts in the root's "(5)" further down. An empty group does
    // get a node, with "(0)".
    ASSERT_EQ(Root()->childCount(), 4) << "two groups, senders 0 and 3";
    auto* group = static_cast<CProcessorTreeWidgetItem*>(Root()->child(0));
    EXPECT_EQ(group->text(0), "Left(2)");
    EXPECT_EQ(static_cast<CProcessorTreeWidgetItem*>(Root()->child(1))->text(0), "Right(0)");
    ASSERT_EQ(group->childCount(), 2);
    EXPECT_EQ(group->child(0)->text(0), "Alpha");
    EXPECT_EQ(Node(EnProcessorNode, 4), nullptr);
    EXPECT_EQ(Root()->text(0).right(3), "(5)") << "the root counts every sender";
    struct {
        int index;
        bool online, backup, warning;
    } rows[] = {
        {0, false, false, true},  // its own card alarm
        {1, true, false, true},   // its own sender warning
        {2, true, true, false},   // grouped backup: only its own warnings
        {3, true, true, true},    // ungrouped backup: the source's alarms
    };
    // Rows 2 and 3 back up the same source port and differ only in the group, so the group alone
    // decides whether the source's alarm shows.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.index);
        CProcessorTreeWidgetItem* n = Node(EnProcessorNode, r.index);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->GetNodeInfo().bOnline, r.online);
        EXPECT_EQ(n->GetNodeInfo().bBackup, r.backup);
        EXPECT_EQ(n->GetNodeInfo().bWarning, r.warning);
        EXPECT_EQ(n->icon(1).isNull(), !r.warning) << "the warning mark";
    }
    EXPECT_TRUE(Node(EnProcessorNode, 0)->isSelected()) << "the current sender";
    // A stored selection that no longer exists: the root.
    SelectNode(EnProcessorGroupNode, 5);
    Build();
    EXPECT_TRUE(Root()->isSelected());
    EXPECT_EQ(Widget()->selectedItems().size(), 1);
    EXPECT_EQ(Widget()->currentItem(), Root());
    EXPECT_TRUE(Widget()->isColumnHidden(1));
    EXPECT_TRUE(Widget()->IsDragEnabledForSenders());
    // Dragging is settled when the tree is rebuilt, so the change of monitoring needs another
    // Build() to show.
    monitor.monitoring = true;
    Build();
    EXPECT_FALSE(Widget()->IsDragEnabledForSenders()) << "no drag while monitoring";
}

// An ungrouped backup sender is red when its source has only a loop-backup
// warning; demo mode takes the tool bar's add button away.
TEST_F(MonitorTree, SourceLoopBackupWarningAndDemoMode) {
    AddSender();
    AddSender();
    LinkBackup(SenderAt(1), 0, SenderAt(0), 0);
    CMonitorWarningData w;
    // The warning belongs to sender 0 alone; whatever sender 1 shows is taken over from its
    // source.
    w.SetSenderPortWarning(0, 0, 0x1);
    SetWarnings(w);
    Build();
    ASSERT_NE(Node(EnProcessorNode, 1), nullptr);
    EXPECT_TRUE(Node(EnProcessorNode, 1)->GetNodeInfo().bWarning);
    // Sender 0 is made current before both checks of the button, so demo mode is the only
    // difference between them.
    Widget()->setCurrentItem(Node(EnProcessorNode, 0));
    EXPECT_TRUE(Tree()->GetToolBar()->AddButton()->isEnabled());
    Project().SetDemoModeEnable(true);
    Build();
    Widget()->setCurrentItem(Node(EnProcessorNode, 0));
    EXPECT_FALSE(Tree()->GetToolBar()->AddButton()->isEnabled()) << "demo mode";
}

// A group opens as the project says on every rebuild, and opening or
// closing it by hand goes back into the project.
TEST_F(MonitorTree, GroupExpansionFollowsTheProject) {
    Project().AddGroupInfo("Open");
    Project().AddGroupInfo("Shut");
    AddSender()->m_groupId = Project().GetSenderGroupID(0);
    AddSender()->m_groupId = Project().GetSenderGroupID(1);
    // One group is set open and one shut, so neither result can come from a common default.
    Project().SetGroupExpand(Project().GetSenderGroupID(0), true);
    Project().SetGroupExpand(Project().GetSenderGroupID(1), false);
    SelectNode(EnAllProcessorNode);  // a selected sender would open its group to show it
    Build();
    EXPECT_TRUE(Node(EnProcessorGroupNode, 0)->isExpanded());
    EXPECT_FALSE(Node(EnProcessorGroupNode, 1)->isExpanded());
    // Both states are turned round. If the tree did not write them back, the next Build() would
    // restore the first ones.
    Node(EnProcessorGroupNode, 0)->setExpanded(false);
    Node(EnProcessorGroupNode, 1)->setExpanded(true);
    Build();
    EXPECT_FALSE(Node(EnProcessorGroupNode, 0)->isExpanded());
    EXPECT_TRUE(Node(EnProcessorGroupNode, 1)->isExpanded());
}

TEST_F(MonitorTree, WhatASelectionMakesCurrent) {
    Project().AddGroupInfo("G");
    for (int i = 0; i < 3; ++i) AddSender();
    SenderAt(2)->m_groupId = Project().GetSenderGroupID(0);
    // Sender 2 sits inside the group, so bringing the selection back must also work below a group
    // node.
    SelectNode(EnProcessorNode, 0, 2);
    Build();
    EXPECT_TRUE(Node(EnProcessorNode, 2)->isSelected()) << "the stored selection comes back";

    Widget()->setCurrentItem(Node(EnProcessorNode, 1));
    SNodeSelect stored = GetRuntimeData()->GetCurSelectNode();
    EXPECT_EQ(stored.nodeType, EnProcessorNode);
    EXPECT_EQ(stored.nodeSenderIndex, 1);
    // A sender node names no signal, so the signal index is stored as -1.
    EXPECT_EQ(stored.nodeSignalIndex, -1);
    EXPECT_EQ(Project().GetCurSenderIndex(), 1);
    EXPECT_EQ(CModuleDataMonitoring::m_instance->GetCurrentMonitorShow().prcInfo, erp_SingleSender);
    // One selection asks for one refresh, with bits 0, 11, 12 and 14 in its mask.
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x5801});

    host.refreshes.clear();
    Widget()->setCurrentItem(Node(EnProcessorGroupNode, 0));
    EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodeType, EnProcessorGroupNode);
    EXPECT_EQ(CModuleDataMonitoring::m_instance->GetCurrentMonitorShow().prcInfo, erp_GroupInfo);
    Widget()->setCurrentItem(Root());
    EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodeType, EnAllProcessorNode);
    EXPECT_EQ(CModuleDataMonitoring::m_instance->GetCurrentMonitorShow().prcInfo, erp_AllSender);
    EXPECT_EQ(CModuleDataMonitoring::m_instance->GetCurrentMonitorShow().rendType, ert_Receiver)
        << "the layer is kept";

    // Two nodes: nothing stored, yet a refresh.
    host.refreshes.clear();
    // The root is still selected, so this makes two nodes. The root stays the stored selection.
    Node(EnProcessorNode, 0)->setSelected(true);
    EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodeType, EnAllProcessorNode);
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x5801});
    // No selection: sender 0 current, no refresh.
    host.refreshes.clear();
    // Another sender is made current first; otherwise the fall back to sender 0 could not be told
    // from no change.
    Project().SetCurrentSender(2);
    Widget()->clearSelection();
    EXPECT_EQ(Project().GetCurSenderIndex(), 0);
    EXPECT_TRUE(host.refreshes.isEmpty());
}

// A locked page makes the tool bar read-only; renaming follows the first
// online sender's support; the tree shows addresses on a star network.
TEST_F(MonitorTree, LockRenameSupportAndAddresses) {
    AddSender();
    const struct {
        bool locked, rename, star;
        bool addOn, renameOn, detectOn;
    } cases[] = {
        {false, true, false, true, true, true},
        {false, false, true, true, false, true},
        {true, true, false, false, false, true},
    };
    // Adding needs an unlocked page, renaming also the sender's support, and detection stays
    // available in all three rows. The last row has rename support and still no rename button,
    // because the lock wins.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.locked << c.rename << c.star);
        GetConfigData()->SetInterfaceReadOnly(enMonitorDlg, c.locked);
        sender.renameSupported = c.rename;
        sender.star = c.star;
        SelectNode(EnProcessorNode, 0, 0);  // a node that can be renamed
        Build();
        ASSERT_EQ(Widget()->currentItem(), Node(EnProcessorNode, 0));
        CProcessorTreeToolBar* bar = Tree()->GetToolBar();
        EXPECT_EQ(bar->AddButton()->isEnabled(), c.addOn);
        EXPECT_EQ(bar->RenameButton()->isEnabled(), c.renameOn);
        EXPECT_EQ(bar->DetectButton()->isEnabled(), c.detectOn);
        EXPECT_EQ(Widget()->IsShowIP(), c.star);
    }
    // The lock is taken off again so that it cannot carry over into later tests.
    GetConfigData()->SetInterfaceReadOnly(enMonitorDlg, false);
}

// A sender node's expansion goes to the run-time state (a group's goes to
// the project, above).
TEST_F(MonitorTree, ExpansionOfASenderNodeGoesToTheRunTimeState) {
    AddSender();
    SelectNode(EnAllProcessorNode);
    Build();
    CProcessorTreeWidgetItem* node = Node(EnProcessorNode, 0);
    ASSERT_NE(node, nullptr);
    // Gives the sender node something to open.
    node->addChild(new QTreeWidgetItem);
    // The starting state is read, not assumed. Going to the opposite and back checks both
    // directions whatever the default is.
    const bool before = GetRuntimeData()->GetProcessorExpand(0);
    node->setExpanded(!before);
    EXPECT_EQ(GetRuntimeData()->GetProcessorExpand(0), !before);
    node->setExpanded(before);
    EXPECT_EQ(GetRuntimeData()->GetProcessorExpand(0), before);
}

TEST_F(MonitorTree, DropsSetTheGroupWithoutRefresh) {
    Project().AddGroupInfo("G");
    for (int i = 0; i < 3; ++i) AddSender();
    Build();
    SDragData onGroup;
    // Index 9 names no sender among the three; it has to be passed over without stopping the
    // others.
    onGroup.dragIndex = {0, 2, 9};
    // Type 1 drops on the group given by destIndex. Type 0, used below, drops on the root and
    // takes the sender out of its group.
    onGroup.destType = 1;
    onGroup.destIndex = 0;
    Tree()->DragDropSlots(QVariant::fromValue(onGroup));
    EXPECT_EQ(SenderAt(0)->m_groupId, Project().GetSenderGroupID(0));
    EXPECT_EQ(SenderAt(2)->m_groupId, Project().GetSenderGroupID(0));
    EXPECT_TRUE(SenderAt(1)->m_groupId.isNull());
    // The copy keeps destIndex 0, which must not matter for a drop on the root: sender 2 ends up
    // with a null group id, not in group 0.
    SDragData onRoot = onGroup;
    onRoot.dragIndex = {2};
    onRoot.destType = 0;
    Tree()->DragDropSlots(QVariant::fromValue(onRoot));
    EXPECT_TRUE(SenderAt(2)->m_groupId.isNull());
    EXPECT_EQ(SenderAt(0)->m_groupId, Project().GetSenderGroupID(0));
    EXPECT_TRUE(host.refreshes.isEmpty());
}

TEST_F(MonitorTree, ContextMenus) {
    Project().AddGroupInfo("G");
    AddSender();
    AddSender();
    Build();
    const QString sub = Tr("主备输出选项");
    // The three output modes follow the sub-menu's title because MenuFor walks into a sub-menu
    // right after listing it.
    EXPECT_EQ(MenuFor(Root()), QStringList({Tr("添加主控组"), "-", Tr("添加1台主控"),
                                            Tr("添加2台主控"), Tr("自定义添加..."), "-", sub,
                                            Tr("自动"), Tr("仅主输出"), Tr("仅备输出"), "-"}));
    EXPECT_EQ(MenuFor(Node(EnProcessorGroupNode, 0)),
              QStringList({Tr("添加主控组"), "-", Tr("添加1台主控"), Tr("添加2台主控"),
                           Tr("自定义添加..."), "-", Tr("重命名"), "-", Tr("删除"), "-"}));
    Widget()->setCurrentItem(Node(EnProcessorNode, 0));
    EXPECT_EQ(MenuFor(Node(EnProcessorNode, 0)),
              QStringList({Tr("添加主控组"), "-", Tr("添加1台主控"), Tr("添加2台主控"),
                           Tr("自定义添加..."), "-", Tr("重命名"), "-", Tr("删除"), "-"}));
    // Two senders selected: no adding of senders and no rename.
    SelectOnly({Node(EnProcessorNode, 0), Node(EnProcessorNode, 1)});
    EXPECT_EQ(MenuFor(Node(EnProcessorNode, 0)),
              QStringList({Tr("添加主控组"), "-", Tr("删除"), "-"}));
    // The number of selected nodes decides, even though the clicked root is not one of them.
    EXPECT_TRUE(MenuFor(Root()).isEmpty()) << "no root menu for two selected";

    // Room for one sender more: no "add 2"; no output switch without support.
    for (int i = 0; i < 252; ++i) AddSender();
    sender.banSupported = false;
    SelectOnly({Root()});
    EXPECT_EQ(MenuFor(Root()),
              QStringList({Tr("添加主控组"), "-", Tr("添加1台主控"), Tr("自定义添加..."), "-"}));
    Project().SetDemoModeEnable(true);
    EXPECT_TRUE(MenuFor(Root()).isEmpty()) << "demo mode";
    Project().SetDemoModeEnable(false);
    GetConfigData()->SetInterfaceReadOnly(enMonitorDlg, true);
    EXPECT_TRUE(MenuFor(Root()).isEmpty()) << "a locked page";
}

// Groups get no menu with two nodes selected or in demo mode.
TEST_F(MonitorTree, NoGroupMenuForTwoSelectedOrInDemoMode) {
    Project().AddGroupInfo("G");
    Project().AddGroupInfo("H");
    AddSender();
    Build();
    SelectOnly({Node(EnProcessorGroupNode, 0), Node(EnProcessorGroupNode, 1)});
    EXPECT_TRUE(MenuFor(Node(EnProcessorGroupNode, 0)).isEmpty()) << "two selected";
    SelectOnly({Node(EnProcessorGroupNode, 0)});
    // Shows that a single selected group does get a menu, so the empty one below is due to demo
    // mode.
    ASSERT_FALSE(MenuFor(Node(EnProcessorGroupNode, 0)).isEmpty());
    Project().SetDemoModeEnable(true);
    EXPECT_TRUE(MenuFor(Node(EnProcessorGroupNode, 0)).isEmpty()) << "demo mode";
}

// Adding stops only past 254: at 254 senders one more is added, at 255
// none; a request for 255 adds nothing, one for 254 adds them all.
TEST_F(MonitorTree, AddingStopsPast254) {
    AddSender();
    Build();
    SelectOnly({Root()});
    // Action 1 adds senders, with the number as the second argument. Too large a request is
    // refused whole, not cut down to what fits.
    Tree()->RightMenuSlots(1, 255);
    EXPECT_EQ(Project().GetSenderCount(), 1) << "255 asked for";
    // 1 + 253 = 254, the highest count from which adding still goes on.
    Tree()->RightMenuSlots(1, 253);
    ASSERT_EQ(Project().GetSenderCount(), 254);
    SelectOnly({Root()});
    Tree()->RightMenuSlots(1, 1);
    ASSERT_EQ(Project().GetSenderCount(), 255) << "254 senders may take one more";
    SelectOnly({Root()});
    // Selecting the root has no part in the check, so the list is emptied right before the refused
    // request.
    host.refreshes.clear();
    Tree()->RightMenuSlots(1, 1);
    EXPECT_EQ(Project().GetSenderCount(), 255);
    EXPECT_TRUE(host.refreshes.isEmpty()) << "past the limit nothing happens";

    Project().DeleteAllSender();
    AddSender();
    Build();
    SelectOnly({Root()});
    // The largest request taken: 1 + 254 = 255.
    Tree()->RightMenuSlots(1, 254);
    EXPECT_EQ(Project().GetSenderCount(), 255) << "254 asked for";
}

TEST_F(MonitorTree, AddingAGroupTakesTheSelectedSendersAndOpensItsName) {
    Project().AddGroupInfo("A");
    Project().AddGroupInfo("B");
    for (int i = 0; i < 4; ++i) AddSender();
    Build();
    // Sender 2 is left out to show that the new group takes the selected senders only, not the
    // whole range from 0 to 3.
    SelectOnly({Node(EnProcessorNode, 0), Node(EnProcessorNode, 1), Node(EnProcessorNode, 3)});
    // Choosing the entry triggers the menu's own action, so this also covers the way from the menu
    // to the slot.
    MenuFor(Node(EnProcessorNode, 0), Tr("添加主控组"));
    ASSERT_EQ(Project().GetSenderGroupCount(), 3);
    SenderGroupArray groups;
    Project().GetAllSenderGroup(groups);
    // The number in the default name is the new count of groups: two exist, so the third is named
    // with 3 while its index is 2.
    EXPECT_EQ(groups[2].groupName, Tr("主控组%1").arg(3));
    for (int i : {0, 1, 3}) EXPECT_EQ(SenderAt(i)->m_groupId, groups[2].groupID);
    EXPECT_TRUE(SenderAt(2)->m_groupId.isNull());
    SNodeSelect node = GetRuntimeData()->GetCurSelectNode();
    EXPECT_EQ(node.nodeType, EnProcessorGroupNode);
    EXPECT_EQ(node.nodeGroupIndex, 2);
    CProcessorTreeWidgetItem* group = Node(EnProcessorGroupNode, 2);
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->isSelected());
    // Either sign is accepted: an open editor, or an item that has been made editable.
    EXPECT_TRUE(Widget()->isPersistentEditorOpen(group) || (group->flags() & Qt::ItemIsEditable))
        << "its name is open for editing";
    EXPECT_TRUE(host.refreshes.isEmpty());
}

TEST_F(MonitorTree, AddingSenders) {
    Project().AddGroupInfo("G");
    AddSender(4)->m_groupId = Project().GetSenderGroupID(0);
    Build();
    Widget()->setCurrentItem(Node(EnProcessorNode, 0));
    host.refreshes.clear();
    MenuFor(Node(EnProcessorNode, 0), Tr("添加2台主控"));
    ASSERT_EQ(Project().GetSenderCount(), 3);
    EXPECT_EQ(SenderAt(2)->m_groupId, Project().GetSenderGroupID(0)) << "into the sender's group";
    // Two senders are added with one request, and the host is asked for one refresh, not one per
    // sender.
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x5801});
    EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodeType, EnProcessorNode);

    // The custom count: cancelled adds nothing; accepted with another port
    // count sets it on every sender.
    int asked = 0;
    // The runner fills in both values every time but returns true only from the second call on.
    // The first call therefore shows that a cancelled dialog's values are not used.
    monitoring::SetAddProcessorRunner([&](QWidget*, int& count, int& ports) {
        count = 2;
        ports = 8;
        return ++asked > 1;
    });
    SelectOnly({Root()});
    // A count of 0 opens the dialog for a custom count, and so does -1 below.
    Tree()->RightMenuSlots(1, 0);
    EXPECT_EQ(Project().GetSenderCount(), 3);
    Tree()->RightMenuSlots(1, -1);
    ASSERT_EQ(Project().GetSenderCount(), 5);
    // All five are checked, since the new port count also goes to the senders that were there
    // before, such as the first with its 4 ports.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(SenderAt(i)->GetPortCount(), 8);
    EXPECT_TRUE(SenderAt(4)->m_groupId.isNull()) << "added from the root";
    EXPECT_EQ(asked, 2);
    // Adding senders must not set off a detection.
    EXPECT_FALSE(sender.calls.contains("DetectAllSender"));
}

// Deleting a sender has to move the background pictures of those behind it. Each picture holds its
// sender's first number as text, so after a deletion the content tells where a file came from and
// the name where it went.
class MonitorTreeDelete : public MonitorTree {
protected:
    // Six senders, each with a background picture holding its own number.
    void SetUpSix() {
        for (int i = 0; i < 6; ++i) AddSender();
        folder = CConstantData::GetBKImagePath();
        for (int i = 0; i < 6; ++i) Picture(i, QByteArray::number(i + 1));
        Build();
        // Indices 1 and 4, which are numbers 2 and 5 in picture names and messages.
        SelectOnly({Node(EnProcessorNode, 1), Node(EnProcessorNode, 4)});
    }
    // The picture's name comes from the program's own function, so index 0 gives "Sender_1.png".
    // The file is closed when f goes out of scope, so the text is on disk once the helper returns.
    void Picture(int index, const QByteArray& text) {
        QFile f(folder + CConstantData::GetSenderBKImgName(index, false));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // The picture names left, each with its content.
    QStringList Pictures() const {
        // The names are sorted, so the list can be compared as a whole; with six pictures the
        // numbers have one digit and sort in order.
        QStringList out;
        for (const QString& name :
             QDir(folder).entryList({"Sender_*.png"}, QDir::Files, QDir::Name)) {
            QFile f(folder + "/" + name);
            f.open(QIODevice::ReadOnly);
            out << name + "=" + QString::fromUtf8(f.readAll());
        }
        return out;
    }
    QString folder;
};

TEST_F(MonitorTreeDelete, TwoOfSixAskOnceAndRenumberThePictures) {
    SetUpSix();
    // The id stays with the sender when its index changes, so it shows below that the former index
    // 2 has moved up to 1.
    const QUuid third = SenderAt(2)->GetId();
    QStringList asked;
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        asked << box->Text();
        box->Answer(CMB_Yes);
    });
    // Action 3 deletes what is selected; its second argument is not needed.
    Tree()->RightMenuSlots(3, -1);
    EXPECT_EQ(asked.size(), 1) << "only the first deletion asks";
    ASSERT_EQ(Project().GetSenderCount(), 4);
    EXPECT_EQ(SenderAt(1)->GetId(), third);
    // Pictures 2 and 5 are gone, and the rest close the gaps: 3 becomes 2, 4 becomes 3 and 6
    // becomes 4.
    EXPECT_EQ(Pictures(), QStringList({"Sender_1.png=1", "Sender_2.png=3", "Sender_3.png=4",
                                       "Sender_4.png=6"}));
    EXPECT_TRUE(sender.calls.contains("UpDateDataSenderToProject"));
    EXPECT_EQ(host.Masks(), (QList<uint32_t>{0xFFFFFFFF, 0x5800}));
}

TEST_F(MonitorTreeDelete, DecliningTheFirstDeletesNothing) {
    SetUpSix();
    CCustomMessageBox::SetShowHook([](CCustomMessageBox* box) { box->Answer(CMB_No); });
    // A No to the one question ends the whole request, so the second selected sender stays as
    // well.
    Tree()->RightMenuSlots(3, -1);
    EXPECT_EQ(Project().GetSenderCount(), 6);
    EXPECT_EQ(Pictures().size(), 6);
    EXPECT_TRUE(host.refreshes.isEmpty());
}

// A later deletion that fails (here sender 2's second port backs up another
// sender, which the project refuses) keeps its sender and its picture, and
// only the sender really deleted shifts the pictures above it.
TEST_F(MonitorTreeDelete, APictureMovesOnlyForSendersReallyDeleted) {
    SetUpSix();
    // The link is on the second port. One on the first port would be refused before any question,
    // as the test after this one shows.
    LinkBackup(SenderAt(1), 1, SenderAt(0), 0);
    QStringList shown;
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        shown << box->Text();
        // The hook meets two kinds of box: the question gets Yes, the plain message gets OK.
        box->Answer(box->IsQuestion() ? CMB_Yes : CMB_Ok);
    });
    Tree()->RightMenuSlots(3, -1);
    ASSERT_EQ(Project().GetSenderCount(), 5);
    EXPECT_EQ(shown.size(), 2) << "the question, then the project's refusal";
    // Only picture 5 is gone, and 6 has taken its place. Picture 2 stays because its sender was
    // not deleted.
    EXPECT_EQ(Pictures(), QStringList({"Sender_1.png=1", "Sender_2.png=2", "Sender_3.png=3",
                                       "Sender_4.png=4", "Sender_5.png=6"}));
}

TEST_F(MonitorTreeDelete, BackupSendersAreRefusedWithTheirNumbers) {
    SetUpSix();
    LinkBackup(SenderAt(1), 0, SenderAt(0), 0);
    LinkBackup(SenderAt(4), 0, SenderAt(3), 0);
    QStringList shown;
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        shown << box->Text();
        box->Answer(CMB_Ok);
    });
    Tree()->RightMenuSlots(3, -1);
    // One message names both senders, counted from 1: indices 1 and 4 appear as "2,5". Nothing is
    // deleted, and no question is asked.
    EXPECT_EQ(shown, QStringList{Tr("主控%1存在备份关系，请取消备份后再删除。").arg("2,5")});
    EXPECT_EQ(Project().GetSenderCount(), 6);
    EXPECT_TRUE(host.refreshes.isEmpty());

    // A sender backing up a port of its own is deletable; all of them are not.
    shown.clear();
    // Linking again replaces the source of port 0, so the backup of another sender is gone and
    // only one within the sender remains.
    LinkBackup(SenderAt(1), 0, SenderAt(1), 2);
    LinkBackup(SenderAt(4), 0, SenderAt(4), 2);
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        shown << box->Text();
        box->Answer(CMB_Yes);
    });
    Tree()->RightMenuSlots(3, -1);
    EXPECT_EQ(Project().GetSenderCount(), 4);
    Build();
    QList<CProcessorTreeWidgetItem*> all;
    // After the rebuild the nodes are looked up again, and all four remaining senders are
    // selected.
    for (int i = 0; i < 4; ++i) all << Node(EnProcessorNode, i);
    SelectOnly(all);
    shown.clear();
    Tree()->RightMenuSlots(3, -1);
    // The refusal is the only box shown, so it comes before any question although the hook would
    // answer Yes.
    EXPECT_EQ(shown, QStringList{Tr("不能将主控全部删除。")});
    EXPECT_EQ(Project().GetSenderCount(), 4);
}

// The only sender, selected alone, is not refused here: the request goes on
// to the project's deletion, which keeps the last sender.
TEST_F(MonitorTree, TheOnlySenderAloneIsNotRefusedHere) {
    AddSender();
    Build();
    SelectOnly({Node(EnProcessorNode, 0)});
    QStringList shown;
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        shown << box->Text();
        // Whatever is asked gets a Yes, so the last sender is not kept merely because someone
        // declined.
        box->Answer(CMB_Yes);
    });
    Tree()->RightMenuSlots(3, -1);
    EXPECT_FALSE(shown.contains(Tr("不能将主控全部删除。")));
    EXPECT_EQ(Project().GetSenderCount(), 1);
}

TEST_F(MonitorTree, DeletingAGroupKeepsItsSenders) {
    Project().AddGroupInfo("G");
    Project().AddGroupInfo("Empty");
    AddSender()->m_groupId = Project().GetSenderGroupID(0);
    AddSender();
    Build();
    SelectOnly({Node(EnProcessorGroupNode, 0)});
    // The hook reads the answer when a box is shown, so one hook serves both the declined and the
    // accepted deletion.
    StandardButton answer = CMB_No;
    QStringList asked;
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        asked << box->Text();
        box->Answer(answer);
    });
    Tree()->RightMenuSlots(3, -1);
    EXPECT_EQ(Project().GetSenderGroupCount(), 2) << "declined";
    answer = CMB_Yes;
    Tree()->RightMenuSlots(3, -1);
    ASSERT_EQ(Project().GetSenderGroupCount(), 1);
    // The sender is not deleted with its group; its group id is set to null, which puts it under
    // the root.
    EXPECT_TRUE(SenderAt(0)->m_groupId.isNull());
    EXPECT_EQ(Project().GetSenderCount(), 2);
    EXPECT_EQ(asked.size(), 2);
    // The declined deletion asked for no refresh, so the accepted one accounts for the whole list.
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x5800});
    // An empty group goes without a question.
    SelectOnly({Node(EnProcessorGroupNode, 0)});
    // With "G" gone, "Empty" has moved up to index 0. SelectOnly has emptied the refresh list, so
    // the mask checked below is this deletion's own.
    Tree()->RightMenuSlots(3, -1);
    EXPECT_EQ(Project().GetSenderGroupCount(), 0);
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x5800});
}

TEST_F(MonitorTree, RenamingASenderOrAGroup) {
    Project().AddGroupInfo("G");
    AddSender();
    AddSender();
    Build();
    SelectOnly({Node(EnProcessorNode, 1)});
    // NoUpdate makes the sender current without touching the selection made above.
    Widget()->setCurrentItem(Node(EnProcessorNode, 1), 0, QItemSelectionModel::NoUpdate);
    host.refreshes.clear();
    // Action 2 opens the node's name for editing.
    Tree()->RightMenuSlots(2, -1);
    CProcessorTreeWidgetItem* item = Node(EnProcessorNode, 1);
    // Setting the text stands in for typing into the editor.
    item->setText(0, "Stage left");
    Widget()->closePersistentEditor(item, 0);
    // The tree takes over the new name when the delegate reports its editor closed, so that signal
    // is sent by hand.
    emit Widget()->itemDelegate()->closeEditor(nullptr);
    // The new name has to reach both the sender logic and the project's sender; either alone would
    // leave the two with different names.
    EXPECT_TRUE(sender.calls.contains("SetSenderName(1,Stage left)"));
    EXPECT_EQ(SenderAt(1)->GetSenderName(), "Stage left");
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x14000});
}

TEST_F(MonitorTree, PortOutputMasks) {
    AddSender(4);
    AddSender(4);
    AddSender(4);
    sender.At(0).type = 7;
    sender.At(0).fixedBackup = true;
    sender.At(1).online = false;
    sender.At(2).type = 9;
    LinkBackup(SenderAt(2), 1, SenderAt(0), 0);
    Build();
    // Fills a mask up to its full length with zero bytes. The expected arrays also give their
    // lengths, because a QByteArray made from a bare C string would end at the first zero byte.
    auto zero = [](int n) { return QByteArray(n, '\0'); };
    // Z: the 8-byte mask. Mode 1 marks the backup ports: 4 to 7 of the
    // fixed-backup sender, port 1 (a backup destination) of the third.
    Tree()->SetPortOutputEnable(1);
    ASSERT_EQ(sender.bans.size(), 2) << "offline senders get nothing";
    EXPECT_EQ(sender.bans[0].first, 0);
    // Bit n stands for port n: ports 4 to 7 give 0xF0, and port 1 of the third sender gives 0x02.
    EXPECT_EQ(sender.bans[0].second, QByteArray("\xF0", 1) + zero(7));
    EXPECT_EQ(sender.bans[1].first, 2);
    EXPECT_EQ(sender.bans[1].second, QByteArray("\x02", 1) + zero(7));
    sender.bans.clear();
    // Mode 2 marks the ports that are not backups: 0 to 3 of the first sender give 0x0F. The third
    // has four ports without port 1, so 0x0F less 0x02 is 0x0D.
    Tree()->SetPortOutputEnable(2);
    EXPECT_EQ(sender.bans[0].second, QByteArray("\x0F", 1) + zero(7));
    EXPECT_EQ(sender.bans[1].second, QByteArray("\x0D", 1) + zero(7));
    sender.bans.clear();
    // Mode 0 marks no port at all, for either sender.
    Tree()->SetPortOutputEnable(0);
    EXPECT_EQ(sender.bans[0].second, zero(8));
    EXPECT_EQ(sender.bans[1].second, zero(8));
    EXPECT_TRUE(feedstage.enables.isEmpty());

    // V: the port count, then a 20-byte mask, through the processor logic.
    sender.familyZ = false;
    sender.processorV = true;
    sender.bans.clear();
    SelectOnly({Root()});
    // Actions 4, 5 and 6 of the menu stand for modes 0, 1 and 2, so this is mode 1 again.
    Tree()->RightMenuSlots(5, 1);
    ASSERT_EQ(feedstage.enables.size(), 2);
    // The count takes two bytes, low byte first: 4 ports are 04 00. The mask begins with 0xF0 and
    // 19 zeros fill it to 20 bytes, 22 in all.
    EXPECT_EQ(feedstage.enables[0].second, QByteArray("\x04\x00\xF0", 3) + zero(19));
    Tree()->RightMenuSlots(4, 0);
    // Each call sends to the two online senders, so entry 2 is the first sender's array from the
    // second call. All 20 mask bytes are zero.
    EXPECT_EQ(feedstage.enables[2].second, QByteArray("\x04\x00", 2) + zero(20));
    EXPECT_TRUE(sender.bans.isEmpty());
    EXPECT_TRUE(host.refreshes.isEmpty());
    // Any other class gets nothing.
    sender.processorV = false;
    Tree()->RightMenuSlots(6, 2);
    // Still the four from the two calls before.
    EXPECT_EQ(feedstage.enables.size(), 4);
    EXPECT_TRUE(sender.bans.isEmpty());
}

TEST_F(MonitorTree, DetectionAndTheToolBar) {
    AddSender();
    Build();
    // Without monitoring, the request detects all senders and asks for one refresh with every bit
    // set.
    Tree()->DetectProcessor();
    EXPECT_TRUE(sender.calls.contains("DetectAllSender"));
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xFFFFFFFF});
    monitor.monitoring = true;
    host.refreshes.clear();
    // While monitoring runs, the same request goes to the monitor instead, and the host is not
    // asked for a refresh.
    Tree()->DetectProcessor();
    EXPECT_EQ(monitor.refreshes, 1) << "a monitoring cycle at once";
    EXPECT_TRUE(host.refreshes.isEmpty());
    // The tool bar's add button with a count below -2 does nothing.
    emit Tree()->GetToolBar()->AddNodes(-3);
    EXPECT_EQ(Project().GetSenderCount(), 1);
    // The same signal with a valid count does add a sender, so the -3 above was ignored for its
    // value and not for want of a connection.
    emit Tree()->GetToolBar()->AddNodes(1);
    EXPECT_EQ(Project().GetSenderCount(), 2);
}

}  // namespace
