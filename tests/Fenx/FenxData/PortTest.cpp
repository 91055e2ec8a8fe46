// Output ports and port projects: adding blocks, deleting, backup links, the
// block checks and the rotation of tiles and groups.
#include <cmath>

#include "Port.h"
#include "ProjectTestSupport.h"
#include "Sender.h"
#include "TileGroup.h"

namespace {

// The base class gives access to the shared project data. Tests on recorded parameter files and on
// deleted senders read it through GetProjectData(), while the others work on a CPortProject or
// CPort local to the test.
class PortTest : public DataLibraryTest {
protected:
    // Describes a block of columns x rows equal tiles whose top-left corner is (x, y); w and h are
    // the size of one tile, not of the block. Each call makes a new sender id, so two blocks never
    // share a sender, while the port index is fixed at 3 for the checks below.
    static SAddTileInfo Block(int x, int y, int columns, int rows, int w, int h) {
        SAddTileInfo info;
        info.senderId = QUuid::createUuid();
        info.portIndex = 3;
        info.x = x;
        info.y = y;
        info.columns = columns;
        info.rows = rows;
        info.tileWidth = w;
        info.tileHeight = h;
        return info;
    }
};

TEST_F(PortTest, AddTileBuildsTheBlockAndItsGroup) {
    CPortProject pp;
    ASSERT_TRUE(pp.AddTile(Block(0, 0, 1, 1, 10, 10)));
    CTile* before = pp.GetTileSet()->GetTile(0);
    EXPECT_TRUE(before->GetGroupId().isNull());  // one tile: no group
    EXPECT_EQ(pp.GetTileGroupSet()->GetDirectCount(), 0);
    EXPECT_TRUE(before->IsSelected(enLayoutDesignDlg));

    // Three columns of 160 and two rows of 90 make the block 480 x 180, so its centre lies at (100
    // + 240, 50 + 90) = (340, 140). The group's rotation record must start from these numbers but
    // stay not valid, because nothing has been turned yet.
    SAddTileInfo info = Block(100, 50, 3, 2, 160, 90);
    info.bMultiRcvTile = true;
    info.multiRcvsSize = QSize(2, 1);
    info.multiRcvsLine[0] = 1;
    ASSERT_TRUE(pp.AddTile(info));
    EXPECT_FALSE(before->IsSelected(enLayoutDesignDlg));  // earlier tiles deselected
    ASSERT_EQ(pp.GetTileGroupSet()->GetDirectCount(), 1);
    CTileGroup* g = pp.GetTileGroupSet()->GetDirectGroupByDirIndex(0);
    EXPECT_TRUE(g->IsSelected(enLayoutDesignDlg));
    const SRotateParam* gr = g->GetRotateParam();
    EXPECT_EQ(gr->m_Center, CPointD(340, 140));
    EXPECT_EQ(gr->m_LeftTop, CPointD(100, 50));
    EXPECT_EQ(gr->m_Width, 480);
    EXPECT_EQ(gr->m_Height, 180);
    EXPECT_FALSE(gr->m_bValid);

    // Tiles are created row by row, left to right. Index 0 still belongs to the single tile added
    // first, so the block's tiles sit at indices 1 to 6, hence the i + 1 below.
    const QPoint expected[] = {{100, 50}, {260, 50}, {420, 50}, {100, 140}, {260, 140}, {420, 140}};
    ASSERT_EQ(pp.GetTileSet()->GetCount(), 7);
    for (int i = 0; i < 6; ++i) {
        const CTile* t = pp.GetTileSet()->GetTile(i + 1);
        EXPECT_EQ(t->GetPosition(), expected[i]) << i;
        EXPECT_EQ(t->GetSize(), QSize(160, 90));
        EXPECT_EQ(t->GetGroupId(), g->GetID());
        EXPECT_EQ(t->GetSenderId(), info.senderId);
        EXPECT_EQ(t->GetPortIndex(), 3);
        // -1 marks a tile that is not wired yet: adding a block sets the sender and port but no
        // place in the connection order.
        EXPECT_EQ(t->GetConnectionIndex(), -1);
        EXPECT_EQ(t->GetBeginRcvCnnt(), -1);
        EXPECT_TRUE(t->IsSelected(enLayoutDesignDlg));
        EXPECT_TRUE(t->IsRcvSelected(1));  // all cards of the grid
        EXPECT_TRUE(t->IsMultiRcvTile());
        EXPECT_EQ(t->GetMultiRcvsLine()[0], 1);
        const SRotateParam* r = t->GetTileRotateParam();
        EXPECT_EQ(r->m_LeftTop, CPointD(expected[i].x(), expected[i].y()));
        EXPECT_EQ(r->m_Center, CPointD(expected[i].x() + 80, expected[i].y() + 45));
        EXPECT_EQ(r->m_Width, 160);
        EXPECT_EQ(r->m_Height, 90);
    }
    // A block with a zero or negative count is refused before anything is touched: the count stays
    // at 7 and the previous block keeps its selection, so the deselecting of earlier tiles must
    // come after this check.
    EXPECT_FALSE(pp.AddTile(Block(0, 0, 3, 0, 10, 10)));
    EXPECT_FALSE(pp.AddTile(Block(0, 0, -1, 2, 10, 10)));
    EXPECT_EQ(pp.GetTileSet()->GetCount(), 7);
    EXPECT_TRUE(pp.GetTileSet()->GetTile(6)->IsSelected(enLayoutDesignDlg));
}

// Tiles past the canvas edge are clamped by their own size (the size must be
// set before the position).
TEST_F(PortTest, AddTileClampsByTheTileSize) {
    // The clamp acts on a tile whose start lies past the edge, not on one that merely sticks out.
    // With width 100, the first tile starts at 32700 and stays there; the second would start at
    // 32800 and moves to 32768 - 100 = 32668. Downwards it is the same: 16380 + 50 = 16430 becomes
    // 16384 - 50 = 16334.
    struct Case {
        SAddTileInfo block;
        QPoint last;
    } cases[] = {
        {Block(32700, 0, 2, 1, 100, 10), QPoint(32668, 0)},
        {Block(0, 16380, 1, 2, 10, 50), QPoint(0, 16334)},
    };
    for (const Case& c : cases) {
        CPortProject pp;
        ASSERT_TRUE(pp.AddTile(c.block));
        EXPECT_EQ(pp.GetTileSet()->GetTile(0)->GetPosition(), QPoint(c.block.x, c.block.y));
        EXPECT_EQ(pp.GetTileSet()->GetTile(1)->GetPosition(), c.last);
    }
}

TEST_F(PortTest, AddTileRecordsAKnownTypeAsParameterFile) {
    // The product is registered under the hash that tileType is matched against. The recorded name
    // is the path without its directory and extension, so "/nowhere/Cab500.rcvbp" gives "Cab500",
    // and the file need not exist for that.
    AddProduct(Md5('p'), false, true, "/nowhere/Cab500.rcvbp");
    CPortProject pp;
    SAddTileInfo info = Block(0, 0, 1, 1, 10, 10);
    info.tileType = Md5('q');  // unknown: nothing recorded
    pp.AddTile(info);
    // The list lives in the project data, not in pp, so adding a tile to a port project has an
    // effect outside it. It must still be empty here, or the count of 1 below would prove nothing.
    EXPECT_TRUE(GetProjectData()->GetParamFileInfo().isEmpty());
    info.tileType = Md5('p');
    pp.AddTile(info);
    ASSERT_EQ(GetProjectData()->GetParamFileInfo().size(), 1);
    EXPECT_EQ(GetProjectData()->GetParamFileInfo()[0]->fileName, QString("Cab500"));
}

TEST_F(PortTest, DeleteSelectedKeepsUnselectedEmptyGroups) {
    CPortProject pp;
    // Two tiles bring a group with them, and both tiles and group come out selected. The next
    // steps pull the two selections apart: the group is deselected, then its tiles are selected
    // again without it.
    pp.AddTile(Block(0, 0, 2, 1, 10, 10));
    pp.GetTileGroupSet()->CancelAllSelect(enLayoutDesignDlg);  // tiles stay selected
    pp.AddTile(Block(0, 20, 1, 1, 10, 10));                    // deselects the first two
    pp.GetTileSet()->SelectAll(enLayoutDesignDlg);
    EXPECT_TRUE(pp.DeleteSelectedTileAndGroup());
    EXPECT_EQ(pp.GetTileSet()->GetCount(), 0);
    // The group has lost both its tiles but survives, since deletion goes by a group's own
    // selection and not by whether it is empty. Once selected, the same call removes it even
    // though no tile is left to delete.
    EXPECT_EQ(pp.GetTileGroupSet()->GetDirectCount(), 1);
    pp.GetTileGroupSet()->SelectAll(enLayoutDesignDlg);
    pp.DeleteSelectedTileAndGroup();
    EXPECT_EQ(pp.GetTileGroupSet()->GetDirectCount(), 0);
}

TEST_F(PortTest, CopyRulesAndFlags) {
    CPort src;
    src.m_portProject.AddTile(Block(0, 0, 2, 2, 10, 10));
    src.SetFlagLock(true);
    src.SetVisible(false);
    src.SetPortArea(QRect(1, 2, 3, 4));
    src.SetPortColor(Qt::red);
    CPort dst;
    dst = src;
    // Lock, visibility and area belong to the port itself and do not travel with an assignment;
    // the colour and the layout do. BeSameAs must therefore ignore those three, or a fresh copy
    // would differ from its source.
    EXPECT_FALSE(dst.IsFlagLock());
    EXPECT_TRUE(dst.m_bVisible);
    EXPECT_TRUE(dst.m_portArea.isNull());
    EXPECT_EQ(dst.m_portColor, QColor(Qt::red));
    EXPECT_TRUE(dst.m_portProject == src.m_portProject);
    // The tiles are equal in content but are separate objects, so editing or deleting in one port
    // cannot reach the other.
    EXPECT_NE(dst.m_portProject.GetTileSet()->GetTile(0),
              src.m_portProject.GetTileSet()->GetTile(0));
    EXPECT_TRUE(dst.BeSameAs(src));

    // The setters return whether the value changed, not whether the call was accepted: dst is
    // already visible and unlocked, so setting those same values gives false.
    EXPECT_FALSE(dst.SetVisible(true));
    EXPECT_TRUE(dst.SetVisible(false));
    EXPECT_FALSE(dst.SetFlagLock(false));
    EXPECT_TRUE(dst.SetFlagLock(true));

    CPort other;
    other.Copy(src, true);  // layout left alone
    EXPECT_EQ(other.m_portProject.GetTileSet()->GetCount(), 0);
    other.LayoutCopy(src);
    EXPECT_EQ(other.m_portProject.GetTileSet()->GetCount(), 4);

    // An undo record with another backup flag clears the layout only.
    CPort record;
    record.SetBeBackupDest(QUuid::createUuid(), 1);
    // Values that src does not have, so the two undo steps can be told apart: the first must leave
    // them alone, the second must overwrite the sender id.
    other.SetSenderIdAndPortIndex(QUuid::createUuid(), 9);
    const QUuid keep = other.m_senderId;
    other.UndoRedoCopy(record);
    EXPECT_EQ(other.m_portProject.GetTileSet()->GetCount(), 0);
    EXPECT_EQ(other.m_portProject.GetTileGroupSet()->GetDirectCount(), 0);
    EXPECT_EQ(other.m_senderId, keep);
    EXPECT_EQ(other.m_portIndex, 9);
    // Here the backup flags of both ports agree, so the record is taken over in full, with its
    // four tiles and its sender id.
    other.UndoRedoCopy(src);
    EXPECT_EQ(other.m_portProject.GetTileSet()->GetCount(), 4);
    EXPECT_EQ(other.m_senderId, src.m_senderId);
}

// The backup fields copy and compare one by one; the undo record brings the
// port index; a sender link clears the address and an address link the
// sender; cancelling clears the groups' selection too.
TEST_F(PortTest, BackupFieldsUndoRecordAndCancelling) {
    CPort src;
    src.SetBeBackupDestIP(0x0201A8C0u, 3);
    CPort dst;
    dst = src;
    EXPECT_EQ(dst.m_backupSrcIP, 0x0201A8C0u);
    EXPECT_EQ(dst.m_backupSrcPortIndex, 3);
    CPort differs = src;
    // Changes the address and nothing else, so a comparison that looked at just the backup flag or
    // the port index would wrongly call the two equal.
    differs.m_backupSrcIP = 0x0301A8C0u;
    EXPECT_FALSE(differs.BeSameAs(src));

    CPort linked;
    linked.SetBeBackupDestIP(0x0201A8C0u, 3);
    linked.SetBeBackupDest(QUuid::createUuid(), 4);
    // A port has one backup source at a time. If the old address stayed beside the new sender id,
    // the link would name two sources.
    EXPECT_EQ(linked.m_backupSrcIP, 0u);
    const QUuid id = QUuid::createUuid();
    linked.SetBeBackupDest(id, 4);
    linked.SetBeBackupDestIP(0x0201A8C0u, 5);
    EXPECT_TRUE(linked.m_backupSrcSenderId.isNull());

    CPort record;
    record.SetSenderIdAndPortIndex(QUuid::createUuid(), 7);
    CPort restored;
    restored.UndoRedoCopy(record);
    EXPECT_EQ(restored.m_portIndex, 7);

    CPortProject pp;
    pp.AddTile(Block(0, 0, 2, 1, 10, 10));
    pp.AddTile(Block(0, 20, 1, 1, 10, 10));
    ASSERT_EQ(pp.GetTileGroupSet()->GetDirectCount(), 1);
    // Adding the single tile deselected the first two tiles but not their group. The check makes
    // sure there is a group selection to clear; without it, the test could pass with
    // CancelAllSelected doing nothing for groups.
    EXPECT_TRUE(pp.GetTileGroupSet()->GetDirectGroupByDirIndex(0)->IsSelected(enLayoutDesignDlg));
    pp.CancelAllSelected();
    EXPECT_FALSE(pp.GetTileGroupSet()->GetDirectGroupByDirIndex(0)->IsSelected(enLayoutDesignDlg));
    EXPECT_FALSE(pp.GetTileSet()->GetTile(2)->IsSelected(enLayoutDesignDlg));
}

TEST_F(PortTest, BackupLinks) {
    CPort p;
    // An address of 0 stands for no source, so it is refused and the port must not become a backup
    // destination.
    EXPECT_FALSE(p.SetBeBackupDestIP(0, 2));
    EXPECT_FALSE(p.m_bBackupDest);
    EXPECT_TRUE(p.SetBeBackupDestIP(0x0101A8C0u, 2));
    EXPECT_TRUE(p.m_bBackupDest);
    EXPECT_TRUE(p.m_backupSrcSenderId.isNull());
    EXPECT_EQ(p.m_backupSrcPortIndex, 2);
    EXPECT_EQ(p.m_backupSrcIP, 0x0101A8C0u);
    CTileSet out;
    out.AddTile(MakeTile(0, 0, 1, 1));  // refilled as a view
    // Clearing an owning set deletes its tiles, so out first owns one tile of its own. When it is
    // later refilled with the source port's tiles it must give up ownership, or the next clearing
    // would delete cabinets that belong to the sender.
    out.SetOwnerShip(true);
    p.GetPortTileSetOrBackupSrc(out);  // linked by address: shows nothing
    EXPECT_EQ(out.GetCount(), 0);
    EXPECT_EQ(p.GetPortTileSetOrBackupSrc(), nullptr);

    CSender* s = OneSender();
    CTile* t1 = PlaceTile(s, 4, 0, 0, 10, 10);
    CTile* t0 = PlaceTile(s, 4, 10, 0, 10, 10);
    // The connection indices have a gap and run against the order of adding. Normalising sorts by
    // index and renumbers from 0: t0 goes from 2 to 0 and comes first, t1 goes from 5 to 1. Merely
    // reading through the backup link thus changes the source port.
    t1->SetConnectionIndex(5, nullptr);
    t0->SetConnectionIndex(2, nullptr);
    CPort dest;
    dest.SetBeBackupDest(s->GetId(), 4);
    EXPECT_EQ(dest.m_backupSrcIP, 0u);
    dest.GetPortTileSetOrBackupSrc(out);
    ASSERT_EQ(out.GetCount(), 2);
    EXPECT_FALSE(out.IsOwnerShip());
    EXPECT_EQ(out.GetTile(0), t0);  // the source was normalised
    EXPECT_EQ(t0->GetConnectionIndex(), 0);
    EXPECT_EQ(t1->GetConnectionIndex(), 1);
    // The overload without an argument hands out the source port's own set, not a copy, so changes
    // made through that pointer change the source.
    EXPECT_EQ(dest.GetPortTileSetOrBackupSrc(), s->GetPort(4)->m_portProject.GetTileSet());

    // Handing in the port's own set or the source set must not empty it: that
    // would delete the cabinets it owns.
    CTileSet* own = s->GetPort(4)->m_portProject.GetTileSet();
    s->GetPort(4)->GetPortTileSetOrBackupSrc(*own);
    dest.GetPortTileSetOrBackupSrc(*own);
    ASSERT_EQ(own->GetCount(), 2);
    EXPECT_TRUE(own->IsOwnerShip());
    EXPECT_EQ(own->GetTile(0), t0);

    GetProjectData()->DeleteSender(s->GetId());  // source gone: nothing shown
    // dest was linked by the sender's id, which now leads nowhere. The set must come back empty,
    // not with the two tiles left in it by the earlier call.
    dest.GetPortTileSetOrBackupSrc(out);
    EXPECT_EQ(out.GetCount(), 0);
    EXPECT_EQ(dest.GetPortTileSetOrBackupSrc(), nullptr);
}

// Lays a w x h grid of equal tiles into one top-level group and selects them.
static CTileGroup* GroupedBlock(CPortProject& pp, const QList<QPoint>& cells, int w, int h) {
    // pp's sets take over the group and the tiles created here. Cells are counted in tiles, so {2,
    // 1} with 100 x 50 tiles lands at (200, 50). The group itself is left unselected and its
    // rotation record is not filled in, so tests that turn it set the centre themselves.
    CTileGroup* g = new CTileGroup;
    pp.GetTileGroupSet()->AddGroup(g, false);
    for (const QPoint& c : cells) {
        CTile* t = new CTile;
        // The size goes in before the position, because a position past the canvas edge is clamped
        // by the tile's size.
        t->SetWidth(w);
        t->SetHeight(h);
        t->SetX(c.x() * w);
        t->SetY(c.y() * h);
        t->SetGroupId(g->GetID());
        t->SetSelected(true, enLayoutDesignDlg, -1);
        pp.GetTileSet()->AddTile(t);
    }
    return g;
}

TEST_F(PortTest, CountModifyNeedsOneWholeFlatGrid) {
    const QList<QPoint> grid3x2{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
    {
        CPortProject pp;
        GroupedBlock(pp, grid3x2, 100, 50);
        EXPECT_TRUE(pp.SelTileCountModifyEnable());
        // Tile 4 is cell {1, 1}, which belongs at x = 100.
        pp.GetTileSet()->GetTile(4)->SetX(101);  // one tile off the grid by a pixel
        EXPECT_FALSE(pp.SelTileCountModifyEnable());
    }
    {
        CPortProject pp;
        CTileGroup* g = GroupedBlock(pp, grid3x2, 100, 50);
        // An empty subgroup is enough to refuse: the tiles still form a perfect grid, but the
        // group is no longer flat.
        g->GetSubGroupSet()->AddGroup(new CTileGroup, false);
        EXPECT_FALSE(pp.SelTileCountModifyEnable());
    }
    {
        CPortProject pp;
        GroupedBlock(pp, grid3x2, 100, 50);
        pp.GetTileSet()->GetTile(5)->SetSelected(false, enLayoutDesignDlg, -1);
        EXPECT_FALSE(pp.SelTileCountModifyEnable());  // not the whole group
    }
    {
        CPortProject pp;
        pp.GetTileSet()->AddTile(MakeTile(0, 0, 10, 10));
        pp.GetTileSet()->AddTile(MakeTile(10, 0, 10, 10));
        EXPECT_FALSE(pp.SelTileCountModifyEnable());  // nothing selected
        // A lone tile without a group counts as a 1 x 1 block that can grow. Two loose tiles do
        // not, even side by side, since no group holds them together.
        pp.GetTileSet()->GetTile(0)->SetSelected(true, enLayoutDesignDlg, -1);
        EXPECT_TRUE(pp.SelTileCountModifyEnable());
        pp.GetTileSet()->GetTile(1)->SetSelected(true, enLayoutDesignDlg, -1);
        EXPECT_FALSE(pp.SelTileCountModifyEnable());  // two ungrouped
    }
    {
        // Tiles of no size must not divide by zero.
        CPortProject pp;
        GroupedBlock(pp, {{0, 0}, {0, 0}}, 0, 0);
        EXPECT_FALSE(pp.SelTileCountModifyEnable());
        EXPECT_FALSE(pp.SelTileShapeModifyEnable());
    }
}

TEST_F(PortTest, ShapeModifyNeedsAnUnbrokenRunOfCells) {
    // Cells are numbered row by row inside the bounding box and must be filled from 0 without a
    // gap; just the end of the last row may be missing. With three columns, the first case fills 0
    // to 4 and passes. The second fills 0, 1, 2, 4, 5 and fails at 3, the fourth fails at 1. A
    // single tile has no other shape to take.
    struct Case {
        const char* what;
        QList<QPoint> cells;
        bool ok;
    } cases[] = {
        {"row of three over two from the left", {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}, true},
        {"lower two shifted right", {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {2, 1}}, false},
        {"full 2x2", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, true},
        {"hole in the first row", {{0, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}, false},
        {"single tile", {{0, 0}}, false},
    };
    for (const Case& c : cases) {
        CPortProject pp;
        GroupedBlock(pp, c.cells, 100, 50);
        EXPECT_EQ(pp.SelTileShapeModifyEnable(), c.ok) << c.what;
    }
    // 1 x 1 cabinets: two far apart span 32768 x 16384 cells, which must not
    // need a flag per cell.
    Case tiny[] = {
        {"far apart", {{0, 0}, {32767, 16383}}, false},
        {"side by side", {{0, 0}, {1, 0}}, true},
        {"one above the other", {{0, 0}, {0, 1}}, true},
    };
    for (const Case& c : tiny) {
        CPortProject pp;
        GroupedBlock(pp, c.cells, 1, 1);
        EXPECT_EQ(pp.SelTileShapeModifyEnable(), c.ok) << c.what;
    }
}

TEST_F(PortTest, RotationTurnsTilesAndTheGroupsTheyFill) {
    // The sum of start and turn is brought into the range from 0 up to but not including 360: 350
    // + 20 = 370 gives 10, 10 - 20 = -10 gives 350, and a full turn gives 0 again.
    struct Case {
        double start, turn, angle;
    } angles[] = {{0, 90, 90}, {350, 20, 10}, {10, -20, 350}, {90, -90, 0}, {0, 360, 0}};
    for (const Case& c : angles) {
        CPortProject pp;
        CTile* t = MakeTile(0, 0, 10, 10);
        pp.GetTileSet()->AddTile(t);
        t->GetTileRotateParam()->m_Angle = c.start;
        SRotateParam centre;
        centre.m_Center = CPointD(0, 0);
        CTileSet view;
        view.AddTile(t);
        pp.SetTileGroupRotateParam(&centre, view, c.turn);
        EXPECT_DOUBLE_EQ(t->GetTileRotateParam()->m_Angle, c.angle) << c.start << "+" << c.turn;
    }

    CPortProject pp;
    CTileGroup* g = GroupedBlock(pp, {{0, 0}, {1, 0}}, 10, 10);
    CTile* t = pp.GetTileSet()->GetTile(0);
    // These centres are set by hand and do not match the tiles' positions. They are chosen so that
    // a quarter turn about the origin gives whole numbers that are easy to check.
    t->GetTileRotateParam()->m_Center = CPointD(10, 0);
    t->GetTileRotateParam()->m_LeftTop = CPointD(10, 0);
    g->GetRotateParam()->m_Center = CPointD(10, 5);
    SRotateParam centre;
    centre.m_Center = CPointD(0, 0);
    CTileSet both;
    pp.GetTileSet()->GetSelTileSet(both, enLayoutDesignDlg);
    // A turn by a maps (x, y) to (x cos a + y sin a, y cos a - x sin a). At 90 degrees (10, 0)
    // becomes (0, -10) and the group's centre (10, 5) becomes (5, -10). The group turns too
    // because both of its tiles are in the set.
    pp.SetTileGroupRotateParam(&centre, both, 90);
    const SRotateParam* r = t->GetTileRotateParam();
    EXPECT_EQ(r->m_Center, CPointD(0, -10));  // snapped to whole numbers
    EXPECT_EQ(r->m_Angle, 90);
    EXPECT_TRUE(r->m_bValid);
    EXPECT_EQ(g->GetRotateParam()->m_Center, CPointD(5, -10));
    EXPECT_EQ(g->GetRotateParam()->m_Angle, 90);
    pp.SetTileGroupRotateParam(&centre, both, -90);
    EXPECT_EQ(r->m_Center, CPointD(10, 0));
    EXPECT_EQ(r->m_Angle, 0);
    EXPECT_TRUE(r->m_bValid);  // stays valid at angle 0
    EXPECT_FALSE(r->m_bShowCenter);
    EXPECT_EQ(t->GetPosition(), QPoint(0, 0));  // positions untouched

    CTileSet one;
    one.AddTile(t);
    // With one tile in the set, the new centre goes to that tile, although it belongs to a group;
    // with both tiles it goes to the group.
    pp.ChangeRotateCenter(QPointF(3, 4), one);
    EXPECT_EQ(r->m_Center, CPointD(3, 4));
    pp.ChangeRotateCenter(QPointF(7, 8), both);  // the port's only group
    EXPECT_EQ(g->GetRotateParam()->m_Center, CPointD(7, 8));
}

// The rest of the rotation record: the corner turns with the centre, the
// centre mark is cleared, an angle just below 0 is brought into range; a
// group turns only with two or more tiles that fill it; the centre moves to
// a group only when the port has exactly one. Two cabinets in one cell are
// no grid.
TEST_F(PortTest, RotationRecordGroupsAndTheCentre) {
    CPortProject pp;
    CTileGroup* g = GroupedBlock(pp, {{0, 0}, {1, 0}, {2, 0}}, 10, 10);
    g->GetRotateParam()->m_Center = CPointD(15, 5);
    CTile* t = pp.GetTileSet()->GetTile(0);
    SRotateParam* r = t->GetTileRotateParam();
    r->m_LeftTop = CPointD(10, 0);
    r->m_bShowCenter = true;
    SRotateParam centre;
    centre.m_Center = CPointD(0, 0);
    CTileSet one;
    one.AddTile(t);
    // A small turn whose result must keep its fraction: the corner's x becomes about 9.9996, so
    // snapping must not round it to 10. The angle 0 - 0.5 wraps to 359.5.
    pp.SetTileGroupRotateParam(&centre, one, -0.5);
    EXPECT_DOUBLE_EQ(r->m_Angle, 359.5);
    EXPECT_FALSE(r->m_bShowCenter);
    EXPECT_NEAR(r->m_LeftTop.x(), 10 * std::cos(0.5 / 180 * 3.1415926536), 1e-9);
    // theta = -0.5 / -180 * pi, so y = 10 sin(theta).
    EXPECT_NEAR(r->m_LeftTop.y(), 10 * std::sin(0.5 / 180 * 3.1415926536), 1e-9);
    // Two of the group's three tiles do not fill it: the group stays.
    CTileSet two;
    two.AddTile(t);
    two.AddTile(pp.GetTileSet()->GetTile(1));
    pp.SetTileGroupRotateParam(&centre, two, 90);
    EXPECT_EQ(g->GetRotateParam()->m_Center, CPointD(15, 5));
    EXPECT_DOUBLE_EQ(g->GetRotateParam()->m_Angle, 0);

    // A group left with one tile: that tile alone does not turn it.
    CPortProject single;
    CTileGroup* lone = GroupedBlock(single, {{0, 0}}, 10, 10);
    lone->GetRotateParam()->m_Center = CPointD(5, 5);
    CTileSet alone;
    alone.AddTile(single.GetTileSet()->GetTile(0));
    // The set does hold everything the group has, so filling the group is not enough by itself; at
    // least two tiles are needed as well.
    single.SetTileGroupRotateParam(&centre, alone, 90);
    EXPECT_EQ(lone->GetRotateParam()->m_Center, CPointD(5, 5));

    // Two top-level groups: the centre goes nowhere.
    CTileGroup* second = GroupedBlock(pp, {{0, 3}}, 10, 10);
    second->GetRotateParam()->m_Center = CPointD(1, 1);
    // The set still holds tiles of the first group alone. What stops the move is the number of
    // top-level groups in the port, not which groups the tiles belong to.
    pp.ChangeRotateCenter(QPointF(7, 8), two);
    EXPECT_EQ(g->GetRotateParam()->m_Center, CPointD(15, 5));
    EXPECT_EQ(second->GetRotateParam()->m_Center, CPointD(1, 1));

    // Four cabinets on a 2 x 2 bound, two of them in the same cell.
    CPortProject stacked;
    // Four tiles match the four cells of the bound, so comparing the counts would accept this.
    // Cell {1, 1} is empty while {0, 0} is taken twice, which shows only when the cells are
    // checked one by one.
    GroupedBlock(stacked, {{0, 0}, {0, 0}, {1, 0}, {0, 1}}, 100, 50);
    EXPECT_FALSE(stacked.SelTileCountModifyEnable());
}

TEST_F(PortTest, GroupQueriesOverNestedGroups) {
    CPortProject pp;
    CTileGroup* top = new CTileGroup;
    CTileGroup* mid = new CTileGroup;
    CTileGroup* leaf = new CTileGroup;
    CTileGroup* side = new CTileGroup;
    // The tree is top with mid and side below it, and leaf below mid. Tile 0 belongs to top
    // directly, tiles 1 and 2 to leaf, tiles 3 to 5 to side; mid has no tile of its own and is
    // reached just through leaf.
    mid->GetSubGroupSet()->AddGroup(leaf, false);
    mid->SetID(mid->GetID());
    top->GetSubGroupSet()->AddGroup(mid, false);
    top->GetSubGroupSet()->AddGroup(side, false);
    top->SetID(top->GetID());
    pp.GetTileGroupSet()->AddGroup(top, false);
    const QList<CTileGroup*> owners{top, leaf, leaf, side, side, side};
    for (int i = 0; i < owners.size(); ++i) {
        CTile* t = MakeTile(i * 10, 0, 10, 10);
        t->SetGroupId(owners[i]->GetID());
        pp.GetTileSet()->AddTile(t);
    }
    CTileSet leafTile;
    leafTile.AddTile(pp.GetTileSet()->GetTile(1));
    QList<QUuid> ids;
    EXPECT_TRUE(pp.GetAllGroupsFromTileSet(ids, leafTile));
    // The list climbs from the tile's own group to the top-level one, so the order is innermost
    // first.
    EXPECT_EQ(ids, (QList<QUuid>{leaf->GetID(), mid->GetID(), top->GetID()}));

    CTileSet three;
    for (int i : {1, 2, 3}) three.AddTile(pp.GetTileSet()->GetTile(i));
    EXPECT_TRUE(pp.GetDirectGroupsInTileSet(ids, three));
    // Tiles from leaf and side share one top-level group, which is listed once. The three ids left
    // from the call before must be gone.
    EXPECT_EQ(ids, (QList<QUuid>{top->GetID()}));

    CTileSet all;
    EXPECT_TRUE(pp.GetAllTileSetInFirstGroup(all, top->GetID()));
    EXPECT_EQ(all.GetCount(), 6);
    // This query accepts top-level ids alone: top yields 1 + 2 + 3 = 6 tiles, while mid is refused
    // and the output is emptied. The recursive query below takes a group at any depth and finds
    // leaf's two tiles through mid.
    EXPECT_FALSE(pp.GetAllTileSetInFirstGroup(all, mid->GetID()));
    EXPECT_EQ(all.GetCount(), 0);
    CTileSet rec;
    EXPECT_TRUE(pp.GetTileSetInGroupRecursive(rec, mid->GetID()));
    EXPECT_EQ(rec.GetCount(), 2);

    CTileSet five;
    for (int i = 0; i < 5; ++i) five.AddTile(pp.GetTileSet()->GetTile(i));
    pp.GetAllGroupsFromTileSet(ids, five);
    // Tile 5 is missing from the set, which breaks side and top. Leaf and mid go from the list as
    // well, though both of their tiles are in the set: one tile outside drops the whole tree. The
    // return value tells whether something was removed, so it is false below, where no tile is
    // missing.
    EXPECT_TRUE(pp.RemoveGroupWhenTileOut(ids, five));
    EXPECT_TRUE(ids.isEmpty());
    CTileSet six;
    pp.GetTileSet()->GetSelTileSet(six, 0);
    six.AddFromOther(*pp.GetTileSet());
    pp.GetAllGroupsFromTileSet(ids, six);
    EXPECT_FALSE(pp.RemoveGroupWhenTileOut(ids, six));

    QList<QUuid> whole;
    CTileSet leafPair;
    leafPair.AddTile(pp.GetTileSet()->GetTile(1));
    leafPair.AddTile(pp.GetTileSet()->GetTile(2));
    pp.GetAllTileGroupIDInTileSet(&leafPair, whole);
    // The order here is outermost first, the reverse of GetAllGroupsFromTileSet. Top is listed
    // although four of its tiles are not in the set, so an id in this list does not mean that the
    // group is complete.
    EXPECT_EQ(whole, (QList<QUuid>{top->GetID(), mid->GetID(), leaf->GetID()}));

    CTileSet orphan;
    CTile loose;
    loose.SetGroupId(QUuid::createUuid());
    // The port's set gets a heap copy, because it deletes the tiles it owns and loose lives on the
    // stack. The copy keeps the group id, which names no group in the port.
    pp.GetTileSet()->AddTile(new CTile(loose));
    // False means that the group was not found, not that the output is empty: the tile carrying
    // that id is still collected, so callers must not take the result for a count.
    EXPECT_FALSE(pp.GetTileSetInGroupRecursive(orphan, loose.GetGroupId()));
    EXPECT_EQ(orphan.GetCount(), 1);
}

}  // namespace
