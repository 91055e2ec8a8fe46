// The layout tree: nodes built from the project, what a selection makes
// current, the port click targets, keys, drops and a grab of its rows.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QCursor>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>

#include "ConfigData.h"
#include "LayoutGlobal.h"
#include "PageFixture.h"

using namespace layouttest;

namespace {

// Each case fills the project through the inherited helpers, calls Build to show it, then acts on
// the tree and compares the project, the runtime data and the requests recorded in host.refreshes.
// A change made to the project after Build reaches the nodes through another Build, an UpdateNode
// call or the tree's own handlers.
class LayoutTree : public CPageFixture {
protected:
    // Can be called again within a test: an existing page is kept and its tree is filled anew.
    // MakePage has to set the page member too, since the next line goes through that member and
    // not through the returned pointer. The return type stays void because ASSERT_NE needs it.
    void Build() {
        ASSERT_NE(page ? page : MakePage(), nullptr);
        page->GetLayoutTreeDlg()->RefreshWindow();
        // Rows under a collapsed node have no rectangle, so the ports must be unfolded before a
        // case clicks them or asks for a cell.
        Tree()->expandAll();
        // Comes last, so that requests made while the page was created and filled are dropped and
        // a later count of 1 means one request from the step under test.
        host.refreshes.clear();
    }
    // Takes the number shown to the user, which starts at 1: port index 0 is PortText(1). The text
    // goes through the translator with the widget's own context, so the comparison holds in
    // whatever language is loaded.
    static QString PortText(int n) {
        return QCoreApplication::translate("CLayoutTreeWidget", "输出口 %1").arg(n);
    }
    CProcessorTreeWidgetItem* Root() { return Tree()->GetRootNode(); }
};

TEST_F(LayoutTree, AnEmptyProjectShowsTheRootSelected) {
    Build();
    EXPECT_EQ(Root()->childCount(), 0);
    EXPECT_TRUE(Root()->isSelected());
    EXPECT_EQ(Root()->text(0),
              QCoreApplication::translate("CProcessorTreeWidget", "所有主控") + "(0)");
}

TEST_F(LayoutTree, GroupsSendersAndPorts) {
    Project().AddGroupInfo("Left");
    AddSender(4);
    // Sender index 1 goes into the group while 0 and 2 stay outside. The root therefore gets three
    // children: the group first, then sender 0, then sender 2.
    AddSender(2)->m_groupId = Project().GetSenderGroupID(0);
    AddSender(2);
    CSender* s = SenderAt(0);
    s->GetPort(1)->SetFlagLock(true);
    // Port 3 becomes the backup of port 2 of the same sender, which is why its node is later
    // compared with port 2's colour.
    s->GetPort(3)->SetBeBackupDest(s->GetId(), 2);
    // With an empty backupSign the device reports no backed-up port, so this first build is not
    // mixed up with the warning case further down.
    sender.At(0).backupSign = {};
    Build();
    ASSERT_EQ(Root()->childCount(), 3);
    EXPECT_EQ(Root()->text(0),
              QCoreApplication::translate("CProcessorTreeWidget", "所有主控") + "(3)");
    auto* group = static_cast<CProcessorTreeWidgetItem*>(Root()->child(0));
    EXPECT_EQ(group->GetNodeType(), EnProcessorGroupNode);
    EXPECT_EQ(group->text(0), "Left(1)");
    ASSERT_EQ(group->childCount(), 1);
    // The number in the name is the sender index plus one and does not restart inside a group:
    // index 1 is "Sender 2" there too.
    EXPECT_EQ(group->child(0)->text(0), "Sender 2");
    auto* first = static_cast<CProcessorTreeWidgetItem*>(Root()->child(1));
    EXPECT_EQ(first->text(0), "Sender 1");
    ASSERT_EQ(first->childCount(), 4);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(first->child(p)->text(0), PortText(p + 1));
    // Captures first by reference, so after first is pointed at the rebuilt sender node below, the
    // same lambda reads the new port nodes.
    auto port = [&](int p) { return static_cast<CProcessorTreeWidgetItem*>(first->child(p)); };
    EXPECT_TRUE(port(1)->getNodeLock());
    EXPECT_FALSE(port(0)->getNodeLock());
    EXPECT_TRUE(port(3)->getNodeBackup());
    EXPECT_EQ(port(3)->GetNodeInfo().portColor, s->GetPort(2)->m_portColor)
        << "a backup port shows its source's colour";
    EXPECT_EQ(port(0)->GetNodeInfo().portColor, s->GetPort(0)->m_portColor);
    // Online and selected the same sender stays current.
    EXPECT_EQ(Root()->child(2)->text(0), "Sender 3");
    // A port the device still marks as backed up, though the project has no
    // backup for it, warns and says why.
    sender.At(0).backupSign = {1};
    Build();
    first = static_cast<CProcessorTreeWidgetItem*>(Root()->child(1));
    EXPECT_TRUE(port(1)->GetNodeInfo().bWarning);
    EXPECT_EQ(port(1)->GetNodeInfo().tipText,
              QCoreApplication::translate("CModuleDataLayout", "请重新发送连接关系。"));
    EXPECT_FALSE(port(0)->GetNodeInfo().bWarning);
}

// A sender node carries the sender's online state; its port nodes and the
// group nodes always show online.
TEST_F(LayoutTree, ASenderNodeShowsWhetherItsSenderIsOnline) {
    Project().AddGroupInfo("Left");
    AddSender(2);
    AddSender(2)->m_groupId = Project().GetSenderGroupID(0);
    sender.At(0).online = false;
    sender.At(1).online = true;
    Build();
    auto* group = static_cast<CProcessorTreeWidgetItem*>(Root()->child(0));
    EXPECT_TRUE(group->GetNodeInfo().bOnline);
    auto* inGroup = static_cast<CProcessorTreeWidgetItem*>(group->child(0));
    EXPECT_TRUE(inGroup->GetNodeInfo().bOnline);
    // Child 1 of the root is sender index 0: the group takes place 0, and sender index 1 sits
    // under the group.
    auto* offline = static_cast<CProcessorTreeWidgetItem*>(Root()->child(1));
    EXPECT_EQ(offline->text(0), "Sender 1");
    EXPECT_FALSE(offline->GetNodeInfo().bOnline);
    ASSERT_EQ(offline->childCount(), 2);
    EXPECT_TRUE(static_cast<CProcessorTreeWidgetItem*>(offline->child(0))->GetNodeInfo().bOnline);
}

TEST_F(LayoutTree, ProcessorsInFibreOrMixedModeShowNoPorts) {
    AddSender(4);
    AddSender(4);
    sender.At(0).type = 0x20017;
    sender.At(1).type = 0x20002;
    struct {
        bool fibre, mixed;
        int ports0, ports1;
    } cases[] = {{false, false, 4, 4}, {true, false, 0, 4}, {false, true, 4, 0}};
    // Both senders get the same flags, so the difference comes from their type. With fibre set the
    // first drops from 4 ports to 0 and the second keeps 4; with mixed set it is the other way
    // round. The rebuild in each round must also bring back ports hidden by the round before.
    for (const auto& c : cases) {
        sender.At(0).fibre = sender.At(1).fibre = c.fibre;
        sender.At(0).outboardMixed = sender.At(1).outboardMixed = c.mixed;
        Build();
        EXPECT_EQ(Tree()->SenderItem(0)->childCount(), c.ports0);
        EXPECT_EQ(Tree()->SenderItem(1)->childCount(), c.ports1);
    }
}

// The steps build on one another: each starts from the selection, sub-view and current sender the
// previous one left, so moving a step changes what the later ones prove.
TEST_F(LayoutTree, WhatASelectionMakesCurrent) {
    Project().AddGroupInfo("G");
    AddSender(4);
    AddSender(8);
    // Selected on port 2 of sender 0, so that the first click, on port 5 of sender 1, has a
    // cabinet selection to cancel.
    CTile* chosen = AddTile(SenderAt(0), 2, 0, 0, 64, 64, true);
    Build();
    // A port of the second sender: sender 1, port 5, single-sender layout.
    GetRuntimeData()->SetDesignSubDlg(enBackupSenders);
    Click(Tree()->PortItem(1, 5));
    EXPECT_EQ(Project().GetCurSenderIndex(), 1);
    EXPECT_EQ(Project().GetCurPortIndex(), 5);
    EXPECT_EQ(GetRuntimeData()->GetDesignSubDlg(), enSingleSenderLayout);
    ASSERT_EQ(host.refreshes.size(), 1);
    EXPECT_EQ(host.refreshes[0].mask, 0x25C01u);
    EXPECT_TRUE(host.refreshes[0].layout) << "the sub-view switched";
    EXPECT_FALSE(chosen->IsSelected(kPage)) << "another port: the cabinet selection goes";
    SNodeSelect stored = GetRuntimeData()->GetCurSelectNode();
    EXPECT_EQ(stored.nodeType, EnPortNode);
    EXPECT_EQ(stored.nodeSenderIndex, 1);
    EXPECT_EQ(stored.nodePortIndex, 5);

    // The first sender: current, its port kept, no sub-view switch.
    host.refreshes.clear();
    Click(Tree()->SenderItem(0));
    EXPECT_EQ(Project().GetCurSenderIndex(), 0);
    ASSERT_EQ(host.refreshes.size(), 1);
    // The port click already left the single-sender layout showing, so there is no sub-view to
    // switch and the request carries no layout flag.
    EXPECT_FALSE(host.refreshes[0].layout);

    // Two senders: the remembered multi-sender view, the current sender kept.
    host.refreshes.clear();
    // setSelected adds to the selection where Click replaces it, so this leaves both senders
    // selected.
    Tree()->SenderItem(1)->setSelected(true);
    EXPECT_EQ(GetRuntimeData()->GetDesignSubDlg(), enSenderTypeInfo);
    EXPECT_EQ(Project().GetCurSenderIndex(), 0);
    ASSERT_EQ(host.refreshes.size(), 1);
    EXPECT_EQ(host.refreshes[0].mask, 0x25C01u);
    EXPECT_TRUE(host.refreshes[0].layout);
    // The sub-view for several senders is read from this state when the second sender joins.
    // Repeating the same two steps with another stored value gives enMultiSendersLayout where it
    // gave enSenderTypeInfo before.
    Data().GetSenderViewState()->m_eSubView = enMultiSendersLayout;
    Click(Tree()->SenderItem(0));
    Tree()->SenderItem(1)->setSelected(true);
    EXPECT_EQ(GetRuntimeData()->GetDesignSubDlg(), enMultiSendersLayout);
    QList<int> senders;
    ASSERT_TRUE(Data().GetSelSenderArray(senders));
    EXPECT_EQ(senders, QList<int>({0, 1}));

    // The group: all-senders mode and the sender-type overview.
    GetRuntimeData()->SetDesignSubDlg(enSingleSenderLayout);
    GetRuntimeData()->SetSpecialOpType(eSot_Demarcate);
    receiver.calls.clear();
    Click(Root()->child(0));
    EXPECT_TRUE(receiver.calls.contains("EepromDemarcateRelease(0,0,0)"))
        << "leaving the single-sender layout ends demarcation";
    // The value -1 stands for the all-senders mode, in place of a sender index.
    EXPECT_EQ(Project().GetCurSenderIndexForRtCnnt(), -1);
    EXPECT_EQ(GetRuntimeData()->GetDesignSubDlg(), enSenderTypeInfo);
    EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodeType, EnProcessorGroupNode);

    // A pinned multi-sender view stays when a sender is chosen.
    Data().GetSenderViewState()->m_bPinned = true;
    Click(Tree()->SenderItem(1));
    // The group click above left enSenderTypeInfo showing. The pin keeps that sub-view, while the
    // current sender still follows the click and becomes 1.
    EXPECT_EQ(GetRuntimeData()->GetDesignSubDlg(), enSenderTypeInfo);
    EXPECT_EQ(Project().GetCurSenderIndex(), 1);
}

// Choosing a port of another index cancels the page's cabinet selections,
// unless the current sender's selection spans several ports; the same index,
// also of another sender, keeps them.
TEST_F(LayoutTree, APortOfAnotherIndexCancelsASinglePortSelection) {
    AddSender(4);
    AddSender(4);
    Build();
    // Makes index 0 current before the cabinets exist, so the later click on port 2 is a real
    // change of index and not a first choice.
    Click(Tree()->PortItem(0, 0));
    CTile* a = AddTile(SenderAt(0), 0, 0, 0, 64, 64, true);
    CTile* b = AddTile(SenderAt(0), 1, 64, 0, 64, 64, true);
    Click(Tree()->PortItem(0, 2));
    EXPECT_TRUE(a->IsSelected(kPage) && b->IsSelected(kPage)) << "a selection over two ports";
    // Leaves a as the one selected cabinet, on port 0. From here the selection no longer spans two
    // ports and a change of index would cancel it.
    b->SetSelected(false, kPage, -1);
    Click(Tree()->PortItem(1, 2));
    EXPECT_TRUE(a->IsSelected(kPage)) << "the same port index of another sender";
    // Returns to sender 0 with the index still 2, so a stays selected. The next click goes from 2
    // to 3 on the sender that holds the selection, and that is the step that cancels it.
    Click(Tree()->PortItem(0, 2));
    EXPECT_TRUE(a->IsSelected(kPage));
    Click(Tree()->PortItem(0, 3));
    EXPECT_FALSE(a->IsSelected(kPage));
}

// A group stands for its own senders only, in index order.
TEST_F(LayoutTree, AGroupListsItsOwnSenders) {
    Project().AddGroupInfo("G");
    for (int i = 0; i < 3; ++i) AddSender(2);
    // Sender 1 is left out on purpose: the gap in {0, 2} shows that the list follows membership
    // and is not simply the first two senders.
    SenderAt(0)->m_groupId = SenderAt(2)->m_groupId = Project().GetSenderGroupID(0);
    Build();
    Click(Root()->child(0));
    QList<int> senders;
    ASSERT_TRUE(Data().GetSelSenderArray(senders));
    EXPECT_EQ(senders, QList<int>({0, 2}));
}

// A colour change repaints the chosen port and the first port backing it up,
// unless that is port 0; with -1 every port of the sender shows its own.
TEST_F(LayoutTree, AColourChangeRepaintsThePortAndItsBackup) {
    AddSender(4);
    CSender* s = SenderAt(0);
    // Two backup pairs in one sender: port 3 backs up port 1, and port 0 backs up port 2. The
    // first pair shows the repaint of the backup, the second the exception for port 0.
    s->GetPort(3)->SetBeBackupDest(s->GetId(), 1);
    s->GetPort(0)->SetBeBackupDest(s->GetId(), 2);
    Build();
    auto colour = [&](int p) { return Tree()->PortItem(0, p)->GetNodeInfo().portColor; };
    Click(Tree()->PortItem(0, 1));
    s->GetPort(1)->SetPortColor(QColor(10, 20, 30));
    // The first argument picks the kind of update: 2 repaints colours, while 1, used in a later
    // case, moves the selection. The second is a port index.
    page->GetLayoutTreeDlg()->UpdateNode(2, 1);
    EXPECT_EQ(colour(1), s->GetPort(1)->m_portColor);
    EXPECT_EQ(colour(3), s->GetPort(1)->m_portColor);
    Click(Tree()->PortItem(0, 2));
    const QColor before = colour(0);
    s->GetPort(2)->SetPortColor(QColor(40, 50, 60));
    // Guards the check on port 0 below: were both colours equal, an unchanged mark could not be
    // told from a repainted one.
    ASSERT_NE(before, s->GetPort(2)->m_portColor);
    page->GetLayoutTreeDlg()->UpdateNode(2, 2);
    EXPECT_EQ(colour(2), s->GetPort(2)->m_portColor);
    EXPECT_EQ(colour(0), before) << "a backup at port 0 keeps its mark";
    s->GetPort(3)->SetPortColor(QColor(70, 80, 90));
    // With -1 the backup link no longer counts. Port 3 showed port 1's colour after the first
    // update and now shows its own (70, 80, 90), and port 0 is brought up to date as well.
    page->GetLayoutTreeDlg()->UpdateNode(2, -1);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(colour(p), s->GetPort(p)->m_portColor) << p;
}

// Adding from the tree leaves every canvas mode but rotation; the lock of a
// backup port cannot be changed, even asked for directly.
TEST_F(LayoutTree, AddingKeepsOnlyARotationAndABackupPortStaysOpen) {
    AddSender(4);
    CSender* s = SenderAt(0);
    s->GetPort(3)->SetBeBackupDest(s->GetId(), 0);
    Build();
    // Answers the menu as if it was closed without a choice, so AddTile does not wait for input.
    // The mode checked in the loop thus results from starting to add and not from a chosen size.
    layout::SetMenuRunner([](QMenu*, const QPoint&) -> QAction* { return nullptr; });
    const struct {
        EnSpecialOpType before, after;
    } modes[] = {{eSot_Rotate, eSot_Rotate},
                 {eSot_Demarcate, eSot_Normal},
                 {eSot_ManualNumber, eSot_Normal}};
    for (const auto& m : modes) {
        GetRuntimeData()->SetSpecialOpType(m.before);
        Tree()->AddTile();
        EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), m.after) << m.before;
    }
    // The runner is not tied to this page, so it is taken out again before other cases run.
    layout::SetMenuRunner(nullptr);
    Click(Tree()->PortItem(0, 3));
    // LockPort takes no argument and works on the current port, so the refusal below means
    // something only once port 3 is current.
    ASSERT_EQ(Project().GetCurPortIndex(), 3);
    EXPECT_FALSE(Tree()->LockPort());
    EXPECT_FALSE(s->GetPort(3)->IsFlagLock());
}

TEST_F(LayoutTree, ARebuildKeepsTheSelectionAndAsksForNoRefresh) {
    AddSender(4);
    AddSender(4);
    Build();
    Click(Tree()->PortItem(1, 2));
    host.refreshes.clear();
    page->GetLayoutTreeDlg()->RefreshWindow();
    // The nodes are looked up again after the rebuild instead of keeping a pointer from before it,
    // and the assertion stops the test before a null node is used.
    ASSERT_NE(Tree()->PortItem(1, 2), nullptr);
    EXPECT_TRUE(Tree()->PortItem(1, 2)->isSelected());
    EXPECT_TRUE(host.refreshes.isEmpty());
    EXPECT_EQ(Project().GetCurPortIndex(), 2);
}

TEST_F(LayoutTree, SelectingAPortByProgram) {
    AddSender(4);
    Build();
    Click(Tree()->PortItem(0, 1));
    host.refreshes.clear();
    // Moves the selection and the stored node to port 3 but leaves the project's current port at 1
    // and asks for no refresh. A click does the reverse on both counts.
    page->GetLayoutTreeDlg()->UpdateNode(1, 3);
    EXPECT_TRUE(Tree()->PortItem(0, 3)->isSelected());
    EXPECT_FALSE(Tree()->PortItem(0, 1)->isSelected());
    EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodePortIndex, 3);
    EXPECT_EQ(Project().GetCurPortIndex(), 1) << "the project is not touched";
    // A port index of -1 selects the sender's own node.
    page->GetLayoutTreeDlg()->UpdateNode(1, -1);
    EXPECT_TRUE(Tree()->SenderItem(0)->isSelected());
    EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodeType, EnProcessorNode);
    EXPECT_TRUE(host.refreshes.isEmpty());
    // The page's own signal reaches the tree at once.
    emit page->UpdateTreeSelNode(2);
    EXPECT_TRUE(Tree()->PortItem(0, 2)->isSelected());
    EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodePortIndex, 2);
    emit page->UpdateTreeSelNode(-1);
    EXPECT_TRUE(Tree()->SenderItem(0)->isSelected());
}

TEST_F(LayoutTree, LockAndAddBoxesOfAPort) {
    AddSender(4);
    CSender* s = SenderAt(0);
    s->GetPort(3)->SetBeBackupDest(s->GetId(), 0);
    Build();
    // The clicks below go to real cell positions, so the widgets need a size and must be shown
    // first; otherwise the rows may not be laid out.
    parent->resize(600, 800);
    page->resize(600, 800);
    parent->show();
    CLayoutTreeWidget* tree = Tree();
    auto clickBox = [&](int port, int column) {
        QTreeWidgetItem* item = tree->PortItem(0, port);
        const QRect cell = tree->CellRect(item, column);
        // The point (14, 14) from the cell's corner lies inside the box of either column: 1 holds
        // the lock and 2 the add box.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          cell.topLeft() + QPoint(14, 14));
    };
    clickBox(1, 1);
    EXPECT_TRUE(s->GetPort(1)->IsFlagLock());
    EXPECT_TRUE(tree->PortItem(0, 1)->getNodeLock());
    EXPECT_EQ(host.Masks().last(), 0x5800u);
    clickBox(1, 1);
    EXPECT_FALSE(s->GetPort(1)->IsFlagLock());
    // The lock box runs from (6, 6) to (23, 23) of the cell, both ends in.
    auto clickAt = [&](int port, int column, QPoint at) {
        QTreeWidgetItem* item = tree->PortItem(0, port);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree->CellRect(item, column).topLeft() + at);
    };
    // Each miss puts one coordinate a pixel beyond a border and keeps the other at 14, well
    // inside, so a failure names the border at fault: (5, 14) is left of the box and (14, 24)
    // below it.
    const struct {
        QPoint at;
        bool toggles;
    } edges[] = {{{6, 6}, true},    {{23, 23}, true},  {{5, 14}, false},
                 {{14, 24}, false}, {{24, 14}, false}, {{14, 5}, false}};
    for (const auto& e : edges) {
        // The lock state carries over from one click to the next: (6, 6) locks and (23, 23)
        // unlocks. A change is therefore measured against the state just before the click.
        const bool before = s->GetPort(1)->IsFlagLock();
        clickAt(1, 1, e.at);
        EXPECT_EQ(s->GetPort(1)->IsFlagLock() != before, e.toggles) << e.at.x() << "," << e.at.y();
    }
    if (s->GetPort(1)->IsFlagLock()) clickBox(1, 1);
    ASSERT_FALSE(s->GetPort(1)->IsFlagLock());

    // Drops the 0x5800 requests of the lock clicks above, since their absence is what shows that
    // the backup port was left alone.
    host.refreshes.clear();
    clickBox(3, 1);
    EXPECT_FALSE(s->GetPort(3)->IsFlagLock()) << "a backup port has no lock box";
    EXPECT_FALSE(host.Masks().contains(0x5800u));

    // The add box of a locked port does nothing; of an open port it starts
    // adding: demarcation left, selections cancelled, tool bar refreshed,
    // and the add-cabinet menu at the pointer (a click on "+" once did
    // nothing more).
    QList<QStringList> offered;
    QList<QPoint> at;
    const QString custom = QCoreApplication::translate("CShortCutkeyOPLayout", "自定义");
    // Plays the user: notes the entries and the position of each menu opened, then returns the
    // entry for the custom size, or null if the menu has none. The length of offered is thus the
    // number of menus.
    layout::SetMenuRunner([&](QMenu* menu, const QPoint& pos) -> QAction* {
        QStringList texts;
        QAction* last = nullptr;
        for (QAction* a : menu->actions()) {
            texts << a->text();
            if (a->text() == QString("%1 (64 x 32)").arg(custom)) last = a;
        }
        offered << texts;
        at << pos;
        return last;
    });
    // Must be set before the menu opens, because the runner looks for an entry that shows 64 x 32.
    GetConfigData()->SetCustomerTileSize(QSize(64, 32));
    s->GetPort(2)->SetFlagLock(true);
    Build();
    receiver.calls.clear();
    clickBox(2, 2);
    EXPECT_FALSE(receiver.calls.contains("EepromDemarcateRelease(0,0,0)"));
    EXPECT_TRUE(offered.isEmpty());
    QCursor::setPos(tree->viewport()->mapToGlobal(QPoint(30, 40)));
    // Read back from the system, so the menu position is compared with where the pointer is
    // reported to be and not with the clicked box.
    const QPoint pointer = QCursor::pos();
    clickBox(0, 2);
    EXPECT_TRUE(receiver.calls.contains("EepromDemarcateRelease(0,0,0)"));
    EXPECT_EQ(host.Masks().last(), 0x1000u);
    EXPECT_EQ(Project().GetCurPortIndex(), 0);
    ASSERT_EQ(offered.size(), 1) << "the add-cabinet menu opened once";
    EXPECT_TRUE(offered[0].contains(custom + "...")) << offered[0].join('|').toStdString();
    EXPECT_EQ(at[0], pointer);
    // The chosen size starts adding cabinets by dragging.
    EXPECT_TRUE(GetRuntimeData()->GetAddTileDrageValid());
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_DragAddCabinet);
    // The runner refers to locals of this test, so it has to go before they do.
    layout::SetMenuRunner(nullptr);
}

TEST_F(LayoutTree, EscapeCancelsACabinetDragOnly) {
    AddSender(4);
    Build();
    ASSERT_TRUE(GetRuntimeData()->SetAddTileDrageValid(true, SMD5(), QSize(64, 64)));
    QTest::keyClick(Tree(), Qt::Key_Escape);
    EXPECT_FALSE(GetRuntimeData()->GetAddTileDrageValid());
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x4000});
    QTest::keyClick(Tree(), Qt::Key_Escape);
    // The count stays at the one request from the first Escape.
    EXPECT_EQ(host.refreshes.size(), 1) << "nothing to cancel: the key goes on";
}

TEST_F(LayoutTree, DroppedSendersJoinAGroupOrTheRootOnly) {
    Project().AddGroupInfo("G");
    AddSender(4);
    AddSender(4);
    Build();
    const QUuid g = Project().GetSenderGroupID(0);
    // Hands the slot what a finished drag would: the indices of both senders and the type and
    // index of the node they were dropped on.
    auto drop = [&](int type, int index) {
        SDragData d;
        d.dragIndex = {0, 1};
        d.destType = type;
        d.destIndex = index;
        Tree()->DragDropSlots(QVariant::fromValue(d));
    };
    drop(EnProcessorGroupNode, 0);
    EXPECT_EQ(Project().GetGroupIDBySenderIndex(0), g);
    EXPECT_EQ(Project().GetGroupIDBySenderIndex(1), g);
    // One request for each moved sender: two senders give two entries.
    EXPECT_EQ(host.Masks(), QList<uint32_t>({0x4000, 0x4000}));
    drop(EnPortNode, 0);
    drop(EnProcessorNode, 1);
    EXPECT_EQ(Project().GetGroupIDBySenderIndex(0), g);
    // The root has no index, hence -1. Dropping there takes the senders out of the group, which
    // shows as a null group id.
    drop(EnAllProcessorNode, -1);
    EXPECT_TRUE(Project().GetGroupIDBySenderIndex(1).isNull());
}

// The tree's drop handler, reached as the windowing system reaches it.
struct DropAccess : CLayoutTreeWidget {
    using CLayoutTreeWidget::dropEvent;
};

// A sender dragged with the mouse onto a group. The offscreen platform ends
// a drag at once (and Qt delivers drops only within a live drag), so the
// drag's own "Item Data" is then handed to the tree's drop handler at the
// group's place.
TEST_F(LayoutTree, ASenderDraggedWithTheMouseJoinsAGroup) {
    Project().AddGroupInfo("G");
    AddSender(4);
    AddSender(4);
    Build();
    parent->resize(600, 800);
    page->resize(600, 800);
    parent->show();
    CLayoutTreeWidget* tree = Tree();
    // Leaves four rows in view: the root, the group and the two senders. The positions taken below
    // then belong to rows that are really showing.
    tree->collapseAll();
    Root()->setExpanded(true);
    auto* group = static_cast<CProcessorTreeWidgetItem*>(Root()->child(0));
    auto* senderItem = static_cast<CProcessorTreeWidgetItem*>(Root()->child(2));
    ASSERT_EQ(group->GetNodeType(), EnProcessorGroupNode);
    ASSERT_EQ(senderItem->GetNodeType(), EnProcessorNode);
    ASSERT_EQ(senderItem->GetNodeIndex(), 1);
    QWidget* vp = tree->viewport();
    const QPoint from = tree->visualItemRect(senderItem).center();
    const QPoint to = tree->visualItemRect(group).center();
    Click(senderItem);
    host.refreshes.clear();
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, from);
    // Qt starts a drag once the pointer has moved a minimum distance, 10 pixels by default. The
    // move of 3 stays below it and the move of 30 passes it.
    for (QPoint p : {from + QPoint(0, 3), from + QPoint(0, 30)}) {
        // Built by hand so that the left button is reported as held: a move has no button of its
        // own, but the view needs the held one to see a drag.
        QMouseEvent move(QEvent::MouseMove, p, vp->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
    }
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, from + QPoint(0, 30));
    const QList<QDrag*> drags = tree->findChildren<QDrag*>();
    ASSERT_EQ(drags.size(), 1) << "the gesture started one drag";
    // The data belongs to the QDrag, so the drop events below borrow it and must not outlive the
    // drag.
    const QMimeData* mime = drags.first()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_EQ(mime->formats(), QStringList{"Item Data"});
    EXPECT_EQ(mime->data("Item Data").size(), 8) << "one sender's handle";
    EXPECT_TRUE(host.Masks().isEmpty()) << "nothing moves before the drop";

    // The using-declaration makes the protected handler nameable here. The pointer still has the
    // type of a CLayoutTreeWidget member, so it can be called on the real tree without a cast.
    auto drop = &DropAccess::dropEvent;
    QDropEvent onSender(from, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    (tree->*drop)(&onSender);
    EXPECT_TRUE(Project().GetGroupIDBySenderIndex(1).isNull()) << "a sender is no target";
    host.refreshes.clear();
    QDropEvent onGroup(to, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    (tree->*drop)(&onGroup);
    EXPECT_EQ(Project().GetGroupIDBySenderIndex(1), Project().GetSenderGroupID(0));
    EXPECT_TRUE(Project().GetGroupIDBySenderIndex(0).isNull()) << "the other stays";
    // The node itself is moved, so the pointer taken before the drop is still good and now has the
    // group as its parent.
    EXPECT_EQ(senderItem->parent(), group);
    ASSERT_FALSE(host.Masks().isEmpty());
    EXPECT_EQ(host.Masks().last(), 0x4000u) << "the moved sender's refresh";
    EXPECT_EQ(host.Masks().count(0x4000u), 1) << "one view refresh for the one moved sender";
}

TEST_F(LayoutTree, DetectionRunsOnceAndDefersToMonitoring) {
    AddSender(4);
    Build();
    Tree()->DetectProcessor();
    EXPECT_EQ(sender.calls.filter("DetectAllSender").size(), 1);
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xFFFFFFFF});
    // While monitoring runs, the request goes to the monitor. The count of DetectAllSender calls
    // below stays at 1, from the first round.
    monitor.monitoring = true;
    Tree()->DetectProcessor();
    EXPECT_EQ(monitor.refreshes, 1);
    EXPECT_EQ(sender.calls.filter("DetectAllSender").size(), 1);
}

// The grab of the tree against the model: each node's text, and each port's
// colour mark filled with its port colour.
TEST_F(LayoutTree, GrabShowsEachPortMarkInItsColour) {
    AddSender(4);
    AddSender(2);
    SenderAt(1)->GetPort(1)->SetPortColor(QColor(10, 200, 90));
    Build();
    // The grab covers just the viewport, so it must be tall enough for the nine rows: the root,
    // two senders and six ports.
    parent->resize(400, 800);
    page->resize(400, 800);
    parent->show();
    CLayoutTreeWidget* tree = Tree();
    tree->expandAll();
    const QImage shot = tree->viewport()->grab().toImage();
    int marks = 0;
    for (int si = 0; si < 2; ++si) {
        CSender* s = SenderAt(si);
        for (int p = 0; p < s->GetPortCount(); ++p) {
            QTreeWidgetItem* item = tree->PortItem(si, p);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->text(0), PortText(p + 1));
            const QRect cell = tree->CellRect(item, 0);
            QColor expected = s->GetPort(p)->m_portColor;
            // A QColor made from a pixel value is opaque, so the expected colour must be opaque
            // too or equal colours would compare as different.
            expected.setAlpha(255);
            // The mark's rectangle is relative to the cell, and the image is in device pixels. At
            // a ratio of 2 a centre at (20, 30) is read at (40, 60).
            const QPoint centre = cell.topLeft() + LAYOUT_TREE_COLOUR_MARK.center();
            const qreal dpr = shot.devicePixelRatio();
            EXPECT_EQ(QColor(shot.pixel(int(centre.x() * dpr), int(centre.y() * dpr))), expected)
                << si << "/" << p;
            // Just outside the mark the port colour is gone.
            const QPoint outside = cell.topLeft() + QPoint(LAYOUT_TREE_COLOUR_MARK.center().x(),
                                                           LAYOUT_TREE_COLOUR_MARK.top() - 3);
            EXPECT_NE(QColor(shot.pixel(int(outside.x() * dpr), int(outside.y() * dpr))), expected);
            ++marks;
        }
    }
    // Four ports and two ports. The count keeps the test from passing with loops that checked
    // nothing.
    EXPECT_EQ(marks, 6);
    EXPECT_EQ(tree->SenderItem(1)->text(0), "Sender 2");
}

}  // namespace
