// Ports as the layout page shows them, the editing predicates and the
// selection summaries of the module data.
#include "LayoutFixture.h"
#include "ProjectUndoRedo.h"

using namespace layouttest;

namespace {

// Queries go through Data() by sender and port index, while the state behind them is set directly
// on the CSender, CPort and CTile objects. Most tests are one running scenario: flags and cabinets
// set early stay in force for the later expectations, so moving or inserting a step changes what
// the lines after it prove.
class ModuleDataPorts : public CLayoutFixture {};

TEST_F(ModuleDataPorts, WithoutSendersEveryQueryIsEmpty) {
    // With no sender the count falls back to 4 while GetPort(0, 0) gives null, so a positive count
    // does not prove that a port exists.
    EXPECT_EQ(Data().GetPortCount(0), 4);
    EXPECT_EQ(Data().GetCurSenderPortCount(), 4);
    EXPECT_EQ(Data().GetCurPort(), nullptr);
    EXPECT_EQ(Data().GetPort(0, 0), nullptr);
    EXPECT_FALSE(Data().IsPortVisible(0, 0));
    EXPECT_FALSE(Data().IsPortLocked(0, 0));
    EXPECT_FALSE(Data().IsCurPortVisible());
    EXPECT_FALSE(Data().IsCurPortLocked());
    EXPECT_FALSE(Data().IsCurPortBackupDest());
    EXPECT_FALSE(Data().IsConnectionModifyEnable());
    EXPECT_FALSE(Data().IsAutoConnectionEnable());
    // Starts at 7 so that the 0 expected below must have been written by the call. An empty
    // selection still returns true.
    unsigned count = 7;
    QPoint pos(5, 5);
    QRect rect;
    EXPECT_TRUE(Data().GetSelTilesetInfo(count, pos, rect));
    EXPECT_EQ(count, 0u);
}

TEST_F(ModuleDataPorts, AnOfflineBackupSenderShowsTheMainSendersPorts) {
    CSender* main = AddSender(16);
    CSender* backup = AddSender(4);
    backup->GetPort(0)->SetBeBackupDest(main->GetId(), 0);
    EXPECT_EQ(Data().GetPortCount(1), 4) << "online: its own count";
    // Going offline alone switches the count from 4 to 16. GetPort(1, i) follows the same count:
    // index 15 answers and index 16 gives null.
    sender.At(1).online = false;
    EXPECT_EQ(Data().GetPortCount(1), 16);
    EXPECT_NE(Data().GetPort(1, 15), nullptr);
    EXPECT_EQ(Data().GetPort(1, 16), nullptr);
    EXPECT_EQ(Data().GetPortCount(0), 16);
}

TEST_F(ModuleDataPorts, ABackupPortShowsAndLocksLikeItsSource) {
    CSender* main = AddSender(4);
    CSender* other = AddSender(4);
    // Port 1 of the main sender backs up its port 0.
    main->GetPort(1)->SetBeBackupDest(main->GetId(), 0);
    // Both flags are set on the source port 0 only. Port 1's own flags stay untouched, so the
    // hidden and locked answers below must come through the link.
    main->GetPort(0)->SetVisible(false);
    main->GetPort(0)->SetFlagLock(true);
    EXPECT_FALSE(Data().IsPortVisible(0, 1));
    EXPECT_TRUE(Data().IsPortLocked(0, 1));
    EXPECT_TRUE(Data().IsPortBackupDest(0, 1));
    // Port 2 of the other sender mirrors port 2 of the main sender.
    other->GetPort(2)->SetBeBackupDest(main->GetId(), 2);
    main->GetPort(2)->SetFlagLock(true);
    EXPECT_TRUE(Data().IsPortLocked(1, 2));
    EXPECT_TRUE(Data().IsPortVisible(1, 2)) << "another sender's source: its own flag";
    // A sender backup mirrors port by port: the lock is the same-index port's
    // of the main sender, whatever source port the link names.
    other->GetPort(3)->SetBeBackupDest(main->GetId(), 1);
    main->GetPort(3)->SetFlagLock(true);
    EXPECT_TRUE(Data().IsPortLocked(1, 3));
    // The reverse case: the lock now sits only on port 1, the port the link names, and the
    // mirror's port 3 reads unlocked.
    main->GetPort(3)->SetFlagLock(false);
    main->GetPort(1)->SetFlagLock(true);
    EXPECT_FALSE(Data().IsPortLocked(1, 3));
}

// Queries leave a stale link alone and answer from the port's own flags;
// the repair drops it once, as a change of the project.
TEST_F(ModuleDataPorts, AStaleBackupLinkIsAnsweredFromTheOwnFlagsAndRepairedOnce) {
    CSender* s = AddSender(4);
    CPort* port = s->GetPort(1);
    port->SetBeBackupDest(s->GetId(), 0);
    // Written straight to the field, so the backup flag stays true while the source index is
    // invalid. The source is then locked and visible, the port itself unlocked and hidden:
    // following the link would give the opposite of both answers expected below.
    port->m_backupSrcPortIndex = -1;
    s->GetPort(0)->SetFlagLock(true);
    port->SetVisible(false);
    CProjectUndoRedo* undo = GetRuntimeData()->GetUndoRedoInfo();
    ASSERT_NE(undo, nullptr);
    // The project must start unmodified, or the later checks of this flag could not tell a query
    // from the repair.
    ASSERT_FALSE(undo->IsModidfied());

    EXPECT_FALSE(Data().IsPortVisible(0, 1));
    EXPECT_FALSE(Data().IsPortLocked(0, 1));
    EXPECT_FALSE(Data().IsPortBackupDest(0, 1));
    EXPECT_TRUE(port->m_bBackupDest) << "a query changed the project";
    EXPECT_FALSE(undo->IsModidfied());

    // The result is the number of links dropped: 1 here, then 0 because nothing stale is left.
    EXPECT_EQ(Data().RepairStaleBackupLinks(), 1);
    EXPECT_FALSE(port->m_bBackupDest);
    EXPECT_TRUE(undo->IsModidfied());
    EXPECT_EQ(Data().RepairStaleBackupLinks(), 0);

    // A source port beyond the shown count is as stale as a negative one.
    s->GetPort(2)->SetBeBackupDest(s->GetId(), 4);
    // The sender shows ports 0 to 3, so source 4 is the first index out of range.
    EXPECT_FALSE(Data().IsPortBackupDest(0, 2));
    EXPECT_EQ(Data().RepairStaleBackupLinks(), 1);
}

TEST_F(ModuleDataPorts, EnablingPredicates) {
    CSender* s = AddSender(4);
    CTile* t = AddTile(s, 0, 0, 0, 64, 64);
    struct {
        const char* what;
        bool selected;
        EnSpecialOpType op;
        bool lock;
        bool backup;
        // The expected answers. A locked port keeps connection editing but loses the other three,
        // a backup port loses all four, and manual numbering turns off just automatic connection
        // and the size.
        bool connection, tileInfo, autoConnection, size;
    } cases[] = {
        {"nothing selected", false, eSot_Normal, false, false, true, true, false, false},
        {"selected, normal", true, eSot_Normal, false, false, true, true, true, true},
        {"selected, single cabinet", true, eSot_SingleCabinet, false, false, true, true, true,
         true},
        {"selected, rotate", true, eSot_Rotate, false, false, true, true, true, true},
        {"selected, manual numbering", true, eSot_ManualNumber, false, false, true, true, false,
         false},
        {"selected on a locked port", true, eSot_Normal, true, false, true, false, false, false},
        {"backup port", true, eSot_Normal, false, true, false, false, false, false},
    };
    // One cabinet and one port serve all rows, so each row writes every flag, the false ones too;
    // otherwise a lock or backup would leak into the next row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t->SetSelected(c.selected, kPage, -1);
        GetRuntimeData()->SetSpecialOpType(c.op);
        s->GetPort(0)->SetFlagLock(c.lock);
        // The source named below stays the same in every row, so this flag alone decides whether
        // port 0 counts as a backup.
        s->GetPort(0)->m_bBackupDest = c.backup;
        s->GetPort(0)->m_backupSrcSenderId = s->GetId();
        s->GetPort(0)->m_backupSrcPortIndex = 1;
        EXPECT_EQ(Data().IsConnectionModifyEnable(), c.connection);
        EXPECT_EQ(Data().IsTileInfoModifyEnable(), c.tileInfo);
        EXPECT_EQ(Data().IsAutoConnectionEnable(), c.autoConnection);
        EXPECT_EQ(Data().IsSelTileSizeModifyEnable(), c.size);
    }
}

TEST_F(ModuleDataPorts, SelectedPortsInTheOrderMet) {
    CSender* s = AddSender(4);
    AddTile(s, 3, 0, 0, 8, 8, true);
    AddTile(s, 1, 8, 0, 8, 8, true);
    AddTile(s, 3, 16, 0, 8, 8, true);
    QList<int> ports;
    // True means that more than one port is involved. The list runs by port index, not by the
    // order the cabinets were added, and port 3 appears once despite its two cabinets.
    EXPECT_TRUE(Data().GetSelectTilePortIndex(ports));
    EXPECT_EQ(ports, QList<int>({1, 3}));

    Tiles(s, 1).UnSelectAll(kPage);
    Tiles(s, 3).UnSelectAll(kPage);
    AddTile(s, 2, 0, 8, 8, 8, true);
    // False is no failure here: it reports a single port, and the list is still filled, replacing
    // the 1 and 3 from before.
    EXPECT_FALSE(Data().GetSelectTilePortIndex(ports));
    EXPECT_EQ(ports, QList<int>({2}));

    s->SetRecentPortIndex(1);
    // With a backup port as the current one the answer is that port alone, although the selected
    // cabinet lies on port 2.
    s->GetPort(1)->SetBeBackupDest(s->GetId(), 0);
    EXPECT_FALSE(Data().GetSelectTilePortIndex(ports));
    EXPECT_EQ(ports, QList<int>({1}));
}

TEST_F(ModuleDataPorts, SelectionSummary) {
    CSender* s = AddSender(4);
    AddTile(s, 0, 100, 50, 64, 32, true);
    AddTile(s, 0, 164, 82, 64, 32, true);
    AddTile(s, 0, 500, 500, 64, 32, false);
    unsigned count = 0;
    QPoint pos;
    QRect rect;
    ASSERT_TRUE(Data().GetSelTilesetInfo(count, pos, rect));
    EXPECT_EQ(count, 2u);
    // The corners are inclusive: right is 164 + 64 - 1 = 227, bottom is 82 + 32 - 1 = 113. The
    // unselected cabinet at (500, 500) does not count.
    EXPECT_EQ(rect, QRect(QPoint(100, 50), QPoint(227, 113)));
    EXPECT_EQ(pos, QPoint(100, 50));

    GetRuntimeData()->SetSelTileMoved(true, QSize(10, -5));
    ASSERT_TRUE(Data().GetSelTilesetInfo(count, pos, rect));
    EXPECT_EQ(pos, QPoint(110, 45)) << "a move under way shifts the position";
    s->GetPort(0)->SetFlagLock(true);
    ASSERT_TRUE(Data().GetSelTilesetInfo(count, pos, rect));
    EXPECT_EQ(pos, QPoint(100, 50)) << "a locked port does not move";

    QSize size;
    bool uniform = false;
    ASSERT_TRUE(Data().GetSelTileInfo(size, uniform));
    EXPECT_FALSE(uniform) << "a selection on a locked port";
    s->GetPort(0)->SetFlagLock(false);
    ASSERT_TRUE(Data().GetSelTileInfo(size, uniform));
    EXPECT_TRUE(uniform);
    EXPECT_EQ(size, QSize(64, 32));
    // Sizes 64 x 32 and 32 x 32 now differ. The call still succeeds, but reports a size of (0, 0),
    // so callers must look at the flag before using the size.
    AddTile(s, 1, 0, 0, 32, 32, true);
    ASSERT_TRUE(Data().GetSelTileInfo(size, uniform));
    EXPECT_FALSE(uniform);
    EXPECT_EQ(size, QSize(0, 0));
}

// With the rotation feature on the side panel shows the rotated size: one
// cabinet from its own rotation, a whole group from the group's rotation,
// part of a group from the canvas's current rotation.
TEST_F(ModuleDataPorts, SelectionSummaryWithRotation) {
    GetConfigData()->SetEnableRotate(true);
    CSender* s = AddSender(4);
    SRotateParam turned;
    turned.m_bValid = true;
    turned.m_LeftTop = CPointD(300, 200);
    turned.m_Width = 100;
    turned.m_Height = 50;
    CTile* one = AddTile(s, 0, 300, 200, 64, 32, true);
    one->SetTileRotateParam(&turned);
    unsigned count = 0;
    QPoint pos;
    QRect rect;
    // Show points 0 and 3 give the rotated size moved to the origin, 4 and -1 give it at its real
    // place. The far edge is inclusive: 300 + 100 - 1 = 399.
    struct {
        int showPoint;
        QRect expected;
    } points[] = {{0, QRect(QPoint(0, 0), QPoint(99, 49))},
                  {3, QRect(QPoint(0, 0), QPoint(99, 49))},
                  {4, QRect(QPoint(300, 200), QPoint(399, 249))},
                  {-1, QRect(QPoint(300, 200), QPoint(399, 249))}};
    for (const auto& p : points) {
        SCOPED_TRACE(p.showPoint);
        GetRuntimeData()->SetRotateShowPoint(p.showPoint);
        ASSERT_TRUE(Data().GetSelTilesetInfo(count, pos, rect));
        EXPECT_EQ(count, 1u);
        EXPECT_EQ(rect, p.expected);
        EXPECT_EQ(pos, p.expected.topLeft());
    }

    // Group G of three cabinets, its rotation 200.9 x 100.5 at (10.7, 20.2).
    one->SetSelected(false, kPage, -1);
    CTile* a = AddTile(s, 0, 0, 0, 64, 32, true);
    CTile* b = AddTile(s, 0, 64, 0, 64, 32, true);
    CTile* c = AddTile(s, 0, 128, 0, 64, 32, true);
    // Groups what is selected at this moment: a, b and c, since the first cabinet was deselected
    // above.
    ASSERT_TRUE(Data().CreateGroupSelected());
    CTileGroup* g = Groups(s, 0).GetDirectGroupByDirIndex(0);
    ASSERT_NE(g, nullptr);
    SRotateParam whole;
    whole.m_bValid = true;
    whole.m_LeftTop = CPointD(10.7, 20.2);
    whole.m_Width = 200.9;
    whole.m_Height = 100.5;
    g->SetRotateParam(&whole);
    ASSERT_TRUE(Data().GetSelTilesetInfo(count, pos, rect));
    EXPECT_EQ(count, 3u);
    // Left and width are added before the fraction is cut: 10.7 + 200.9 = 211.6 gives 211, less 1
    // is 210. Cutting each first would give 10 + 200 - 1 = 209.
    EXPECT_EQ(rect, QRect(QPoint(10, 20), QPoint(210, 119)));

    // Two of the three: the canvas's current rotation, 30 x 40 at (5, 6).
    c->SetSelected(false, kPage, -1);
    SRotateParam current;
    current.m_bValid = true;
    current.m_LeftTop = CPointD(5, 6);
    current.m_Width = 30;
    current.m_Height = 40;
    CTileSet pair;
    pair.AddTile(a);
    pair.AddTile(b);
    GetRuntimeData()->SetCurRotateParam(&current, pair, 0);
    SRotateParam check;
    GetRuntimeData()->GetCurRotateParam(&check, nullptr);
    // Reads the parameter back first, so that a failure below points at the summary and not at
    // this setup.
    ASSERT_EQ(check.m_Width, 30);
    ASSERT_TRUE(Data().GetSelTilesetInfo(count, pos, rect));
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(rect, QRect(QPoint(5, 6), QPoint(34, 45)));

    // A loose cabinet after the group's ends the run: the plain bound.
    AddTile(s, 0, 500, 500, 10, 10, true);
    ASSERT_TRUE(Data().GetSelTilesetInfo(count, pos, rect));
    EXPECT_EQ(count, 3u);
    // The plain bound uses the unrotated cabinets: from the corner of the first at (0, 0) to 500 +
    // 10 - 1 = 509.
    EXPECT_EQ(rect, QRect(QPoint(0, 0), QPoint(509, 509)));
}

TEST_F(ModuleDataPorts, MultiReceiverCabinets) {
    CSender* s = AddSender(4);
    AddTile(s, 2, 0, 0, 64, 64);
    EXPECT_FALSE(Data().SenderHasMultiRcv(0));
    // One such cabinet on any port is enough for the whole sender, here on port 3 while port 2
    // holds an ordinary one.
    AddTile(s, 3, 64, 0, 64, 64)->SetBeMultiRcvsTile(true);
    EXPECT_TRUE(Data().SenderHasMultiRcv(0));
    // There is no sender 1, and the query answers false for it.
    EXPECT_FALSE(Data().SenderHasMultiRcv(1));
}

}  // namespace
