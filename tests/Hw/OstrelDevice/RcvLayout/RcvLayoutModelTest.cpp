// The receiver layout model: defaults, copies, the grid and its resizing,
// the receiver list, chain edits through the masked setter, and selection.
#include <gtest/gtest.h>

#include "LayoutFixture.h"

using namespace layouttest;

namespace {

struct FlagObserver : IModify {
    bool modified = false;
    bool IsModified() override { return modified; }
    void SetModified(bool m) override { modified = m; }
};

TEST(RcvLayoutModel, NewLayoutAndCopies) {
    FlagObserver owner;
    CRcvLayout l(&owner);
    EXPECT_TRUE(l.IsSimpleStyle());
    EXPECT_EQ(l.GetColCount(), 1);
    EXPECT_EQ(l.GetRowCount(), 1);
    ASSERT_EQ(l.GetTotalCount(), 1);
    const Rec r = At(l, 0);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.width, 128);
    EXPECT_EQ(r.height, 128);
    EXPECT_EQ(r.flags, 0);
    EXPECT_EQ(l.GetTotalSenderInfoCount(), 1);
    EXPECT_EQ(l.GetPortCount(0), 0);
    for (int port : {0, 159}) {
        SSenderPortInfo p;
        ASSERT_TRUE(l.GetSenderInfo(0, port, p));
        EXPECT_EQ(int(p.width), 512);
        EXPECT_EQ(int(p.height), 512);
        EXPECT_EQ(int(p.backupSrcSender), 0xFF);
        EXPECT_EQ(int(p.backupSrcPort), 0xFF);
        EXPECT_EQ(int(p.multiCntShow), 1);
    }
    EXPECT_TRUE(l.GetAutoCalPortArea());
    EXPECT_EQ(l.GetLastSelIndex(), 0xFFFF);

    // The observer answers for the layout while it is bound.
    l.SetModified(true);
    EXPECT_TRUE(owner.modified);
    EXPECT_TRUE(l.IsModified());

    l.SetSenderIndexIPList({0x0A000001u});
    ASSERT_EQ(l.ChangeColRowCount(2, 1), 0);
    l.GetRcvRegion(1)->width = 77;
    l.GetSenderInfo(0, 3)->width = 99;
    CRcvLayout copy(l);
    EXPECT_EQ(copy.GetColCount(), 2);
    EXPECT_EQ(At(copy, 1).width, 77);
    EXPECT_EQ(int(copy.GetSenderInfo(0, 3)->width), 99);
    EXPECT_FALSE(copy.IsModified());  // no observer, own flag clear
    EXPECT_EQ(copy.GetSenderIDByIndex(0), 0u);
    EXPECT_EQ(l.GetSenderIDByIndex(0), 0x0A000001u);
    EXPECT_EQ(l.GetSenderIDByIndex(-1), 0u);
}

TEST(RcvLayoutModel, ChangeColRowCountResults) {
    struct {
        const char* name;
        int fromCols, fromRows;
        uint16_t width;  // of every cell before
        int cols, rows, rc;
        int wantCols, wantRows, wantCount;
    } cases[] = {
        {"2049 columns refused", 2, 2, 128, 2049, 1, 1, 2, 2, 4},
        {"10000 cells refused", 2, 2, 128, 100, 100, 1, 2, 2, 4},
        {"no rows empties", 2, 2, 128, 3, 0, 0, 3, 0, 0},
        {"grows", 2, 2, 128, 3, 2, 0, 3, 2, 6},
        // 3 cells of 30000 in the first row pass 0xFFFF.
        {"row too wide", 2, 2, 30000, 3, 2, 2, 2, 2, 4},
        {"column too high", 2, 2, 128, 2, 600, 3, 2, 2, 4},
    };
    for (const auto& c : cases) {
        CRcvLayout l;
        ASSERT_EQ(l.ChangeColRowCount(c.fromCols, c.fromRows), 0) << c.name;
        for (int i = 0; i < l.GetTotalCount(); ++i) l.GetRcvRegion(i)->width = c.width;
        EXPECT_EQ(l.ChangeColRowCount(c.cols, c.rows), c.rc) << c.name;
        EXPECT_EQ(l.GetColCount(), c.wantCols) << c.name;
        EXPECT_EQ(l.GetRowCount(), c.wantRows) << c.name;
        EXPECT_EQ(l.GetTotalCount(), c.wantCount) << c.name;
    }
    CRcvLayout complex;
    complex.SetSimpleStyle(false);
    EXPECT_EQ(complex.ChangeColRowCount(2, 2), 4);
}

TEST(RcvLayoutModel, GridGrowthCopiesTheLastCellsAndUnplugs) {
    CRcvLayout l;
    ASSERT_EQ(l.ChangeColRowCount(2, 2), 0);
    // Column 1 is 40 wide in row 0 and 50 in row 1; row 1 is 70 high.
    l.GetRcvRegion(1, 0)->width = 40;
    l.GetRcvRegion(1, 1)->width = 50;
    l.GetRcvRegion(1, 1)->height = 70;
    l.GetRcvRegion(0, 0)->flags = kInited | kSelected;
    l.GetRcvRegion(0, 0)->cardIndex = 3;
    ASSERT_EQ(l.ChangeColRowCount(3, 3), 0);
    EXPECT_EQ(int(l.GetRcvRegion(2, 0)->width), 40);
    EXPECT_EQ(int(l.GetRcvRegion(2, 1)->width), 50);
    EXPECT_EQ(int(l.GetRcvRegion(2, 1)->height), 70);
    EXPECT_EQ(int(l.GetRcvRegion(2, 1)->flags), 0);
    // The new row copies the cells of the last kept row, new column included.
    EXPECT_EQ(int(l.GetRcvRegion(1, 2)->width), 50);
    EXPECT_EQ(int(l.GetRcvRegion(2, 2)->height), 70);
    const SRcvRegionData kept = *l.GetRcvRegion(0, 0);
    EXPECT_EQ(int(kept.flags), kSelected);  // inited cleared, selection kept
    EXPECT_EQ(int(kept.cardIndex), 0);

    // Inserting column 0 of a 2 x 1 grid: cells 1 and 2 hold the old 0 and 1.
    CRcvLayout row;
    ASSERT_EQ(row.ChangeColRowCount(2, 1), 0);
    row.GetRcvRegion(0)->x = 11;
    row.GetRcvRegion(1)->x = 22;
    ASSERT_TRUE(row.InsertCol(0));
    ASSERT_EQ(row.GetTotalCount(), 3);
    EXPECT_EQ(At(row, 0).x, 11);
    EXPECT_EQ(At(row, 1).x, 11);
    EXPECT_EQ(At(row, 2).x, 22);
    EXPECT_FALSE(row.InsertCol(4));
    ASSERT_TRUE(row.RemoveCol(0));
    EXPECT_EQ(At(row, 0).x, 11);
    EXPECT_EQ(At(row, 1).x, 22);
    row.GetRcvRegion(1)->width = 64;
    ASSERT_TRUE(row.InsertRow(1));
    EXPECT_EQ(row.GetRowCount(), 2);
    EXPECT_EQ(int(row.GetRcvRegion(1, 1)->width), 64);  // the new row takes row 0's sizes
    EXPECT_FALSE(row.RemoveRow(2));
}

TEST(RcvLayoutModel, GridPositionsFromSizes) {
    CRcvLayout l;
    ASSERT_EQ(l.ChangeColRowCount(2, 2), 0);
    // Setting a cell spreads its height over its row and width over its column.
    SRcvRegionData cell;
    ASSERT_TRUE(l.GetRcvRegion(uint16_t(3), cell));
    cell.width = 60;
    cell.height = 30;
    ASSERT_TRUE(l.SetRcvRegion(1, 1, cell));
    EXPECT_EQ(At(l, 1).width, 60);
    EXPECT_EQ(At(l, 2).height, 30);
    SRcvShowRect rect;
    ASSERT_TRUE(l.GetRcvShowRect(1, 1, rect));
    EXPECT_EQ(int(rect.x), 128);
    EXPECT_EQ(int(rect.y), 128);
    EXPECT_EQ(int(rect.width), 60);
    EXPECT_EQ(int(rect.height), 30);
    EXPECT_EQ(l.ReCalSimpleTopLeft(), 0);
    EXPECT_EQ(At(l, 3).x, 128);
    EXPECT_EQ(At(l, 3).y, 128);
    EXPECT_FALSE(l.GetRcvShowRect(2, 0, rect));

    l.SetXOffset(10);
    EXPECT_EQ(l.GetXOffset(), 0);
    EXPECT_EQ(l.GetValidRcvMinX(0, 0), 0);
    EXPECT_EQ(l.GetValidRcvMinY(0, 0), 0);
}

// The limits hold at their boundary: 9999 cells, a first row or column
// summing to exactly 0xFFFF.
TEST(RcvLayoutModel, GridLimitsAtTheirBoundary) {
    CRcvLayout big;
    EXPECT_EQ(big.ChangeColRowCount(99, 101), 0);
    EXPECT_EQ(big.GetTotalCount(), 9999);

    // 3 x 21845 = 65535.
    CRcvLayout wide;
    ASSERT_EQ(wide.ChangeColRowCount(2, 1), 0);
    for (int i = 0; i < 2; ++i) wide.GetRcvRegion(i)->width = 21845;
    EXPECT_EQ(wide.ChangeColRowCount(3, 1), 0);
    EXPECT_EQ(wide.GetColCount(), 3);
    CRcvLayout high;
    ASSERT_EQ(high.ChangeColRowCount(1, 2), 0);
    for (int i = 0; i < 2; ++i) high.GetRcvRegion(i)->height = 21845;
    EXPECT_EQ(high.ChangeColRowCount(1, 3), 0);
    EXPECT_EQ(high.GetRowCount(), 3);
}

// Corners past 0xFFFF: the cells before the overflow keep their new corner,
// the rest keep the old one.
TEST(RcvLayoutModel, GridCornersPastTheLimit) {
    struct {
        const char* name;
        int cols, rows, rc;
    } cases[] = {{"column too high", 1, 3, 3}, {"row too wide", 3, 1, 2}};
    for (const auto& c : cases) {
        CRcvLayout l;
        ASSERT_EQ(l.ChangeColRowCount(c.cols, c.rows), 0) << c.name;
        for (int i = 0; i < 3; ++i) {
            SRcvRegionData* r = l.GetRcvRegion(i);
            if (c.rows == 3)
                r->height = 40000;
            else
                r->width = 40000;
            r->x = r->y = 7;
        }
        EXPECT_EQ(l.ReCalSimpleTopLeft(), c.rc) << c.name;
        const bool down = c.rows == 3;
        EXPECT_EQ(down ? At(l, 1).y : At(l, 1).x, 40000) << c.name;
        EXPECT_EQ(down ? At(l, 2).y : At(l, 2).x, 7) << c.name;
    }
}

TEST(RcvLayoutModel, StyleChanges) {
    CRcvLayout l;
    ASSERT_EQ(l.ChangeColRowCount(3, 1), 0);
    l.GetRcvRegion(1)->flags = kNoUse;
    l.GetRcvRegion(2)->flags = kInited;
    l.GetRcvRegion(2)->x = 7;
    l.SetSimpleStyle(false);
    ASSERT_EQ(l.GetTotalCount(), 2);
    EXPECT_EQ(At(l, 0).x, 7);  // the in-use receiver first
    EXPECT_EQ(At(l, 1).flags, 0);

    // 7 records do not fill 2 x 3: back to one default cell.
    CRcvLayout seven;
    ASSERT_EQ(seven.ChangeColRowCount(2, 3), 0);
    seven.SetSimpleStyle(false);
    ASSERT_TRUE(seven.ChangeTotalCount(7));
    seven.GetRcvRegion(0)->width = 5;
    seven.SetSimpleStyle(true);
    EXPECT_EQ(seven.GetColCount(), 1);
    EXPECT_EQ(seven.GetRowCount(), 1);
    ASSERT_EQ(seven.GetTotalCount(), 1);
    EXPECT_EQ(At(seven, 0).width, 128);
}

TEST(RcvLayoutModel, ReceiverList) {
    CRcvLayout l;
    l.SetSimpleStyle(false);
    EXPECT_FALSE(l.ChangeTotalCount(10000));
    ASSERT_TRUE(l.ChangeTotalCount(0));
    EXPECT_EQ(l.GetTotalCount(), 0);
    EXPECT_EQ(l.GetColCount(), 0);
    EXPECT_EQ(l.GetRowCount(), 0);
    ASSERT_TRUE(l.AddRegion2Right(3));
    EXPECT_EQ(Cards(l), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(At(l, 2).x, 256);
    EXPECT_EQ(At(l, 2).width, 128);

    // Regression: removing a record moved the in-use records forward before
    // shrinking, which dropped a free record and kept a duplicate.
    Fill(l, {{0, 0, 0, 10, 0, 8, 8, kInited},
             {0, 0, 0, 20, 0, 8, 8, 0},
             {0, 0, 1, 30, 0, 8, 8, kInited}});
    ASSERT_TRUE(l.Remove(0));
    ASSERT_EQ(l.GetTotalCount(), 2);
    EXPECT_EQ(At(l, 0).x, 20);
    EXPECT_EQ(At(l, 1).x, 30);
    EXPECT_FALSE(l.Remove(2));

    CRcvLayout grid;
    EXPECT_FALSE(grid.ChangeTotalCount(3));  // simple style
    EXPECT_FALSE(grid.Remove());
}

// Taking a receiver out of its chain (mask 0x20) or voiding it (0x40)
// closes the chain over it.
TEST(RcvLayoutModel, MaskedSetterClosesTheChain) {
    for (uint32_t mask : {0x20u, 0x40u}) {
        CRcvLayout l;
        std::vector<Rcv> rcvs = Chain(0, 1, 5);
        rcvs.push_back({0, 2, 3, 0, 0, 8, 8, kInited});  // another port
        Fill(l, rcvs);
        SRcvRegionEx info;
        info.mask = mask;
        info.flags = mask == 0x40 ? kNoUse : 0;
        ASSERT_TRUE(l.SetRcvRegionInfo(2, info, false));
        EXPECT_EQ(Cards(l), (std::vector<int>{0, 1, 0, 2, 3, 3})) << mask;
        const Rec gone = At(l, 2);
        EXPECT_EQ(gone.flags & kInited, 0) << mask;
        EXPECT_EQ(gone.portIndex, 0) << mask;
        EXPECT_EQ(l.GetValidRcvCount(), mask == 0x40 ? 5 : 6) << mask;
    }
}

TEST(RcvLayoutModel, MaskedSetterFields) {
    CRcvLayout l;
    ASSERT_EQ(l.ChangeColRowCount(2, 2), 0);
    SRcvRegionEx info;
    info.mask = 0x01 | 0x04 | 0x10 | 0x80;
    info.x = 5;
    info.width = 90;
    info.cardIndex = 7;
    info.flags = CRcvLayout::FLAG_MARKED;
    ASSERT_TRUE(l.SetRcvRegionInfo(0, info, true));
    EXPECT_EQ(At(l, 0).x, 5);
    EXPECT_EQ(At(l, 2).width, 90);  // the whole column
    EXPECT_EQ(At(l, 1).width, 128);
    EXPECT_EQ(At(l, 0).cardIndex, 7);
    EXPECT_EQ(l.GetValidMarkedCount(), 1);
    EXPECT_FALSE(l.SetRcvRegionInfo(4, info, true));

    // Inited on a port that backs up port 3 joins port 3's chain; a port
    // byte of 160 names no port: taken for one, the receiver would join a
    // 161st chain that no port count holds and drop out of every count.
    for (int srcPort : {3, 160}) {
        CRcvLayout c;
        c.SetCurSender(0);
        c.SetCurPort(5);
        c.GetSenderInfo(0, 5)->backupSrcSender = 0;
        c.GetSenderInfo(0, 5)->backupSrcPort = static_cast<uint8_t>(srcPort);
        SRcvRegionEx init;
        init.mask = 0x20;
        init.flags = kInited;
        ASSERT_TRUE(c.SetRcvRegionInfo(0, init, false));
        EXPECT_EQ(At(c, 0).portIndex, srcPort == 3 ? 3 : 5) << srcPort;
        EXPECT_TRUE(c.IsInited(uint16_t(0)));
        std::vector<SenderPortRcvCount> counts;
        c.GetInitedSenderPortRcvCount(counts);
        ASSERT_EQ(counts.size(), 1u) << srcPort;
        EXPECT_EQ(counts[0].rcvCount[srcPort == 3 ? 3 : 5], 1u) << srcPort;
    }
}

TEST(RcvLayoutModel, Selection) {
    CRcvLayout l;
    Fill(l, {{0, 0, 0, 50, 20, 8, 8, kInited},
             {0, 0, 1, 40, 10, 8, 8, kInited | kSelected},
             {0, 1, 2, 30, 10, 8, 8, kInited | kSelected},
             {1, 0, 3, 0, 0, 8, 8, kNoUse},
             {0, 0, 4, 0, 0, 8, 8, kNoUse}});
    EXPECT_EQ(l.GetSelectedCount(), 2);
    EXPECT_EQ(l.GetNoUseCount(), 2);
    EXPECT_EQ(l.GetFirstSelect(), 1);
    EXPECT_EQ(l.GetTopLeftSelect(), 2);  // same y, smaller x

    // Either the sender or the port matching is enough.
    struct {
        int sender, port, card;
    } firsts[] = {{0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {0, 2, 1}, {1, 1, 2}, {2, 2, -1}};
    for (const auto& c : firsts)
        EXPECT_EQ(l.GetFirstSelect(c.sender, c.port), c.card) << c.sender << "," << c.port;

    SRcvRegionEx common;
    ASSERT_TRUE(l.GetSelectedRcvRegionInfo(common));
    // Both selected: y 10, width and height 8, inited; x, card index differ.
    EXPECT_EQ(common.mask & 0xFF, 0x02u | 0x04u | 0x08u | 0x20u | 0x40u | 0x80u);
    EXPECT_EQ(int(common.y), 10);

    EXPECT_TRUE(l.SelectNone());
    EXPECT_FALSE(l.SelectNone());
    EXPECT_EQ(l.GetFirstSelect(), 0xFFFF);
    EXPECT_FALSE(l.GetSelectedRcvRegionInfo(common));
    EXPECT_EQ(int(common.flags), 0);
    l.SelectAll();
    EXPECT_EQ(l.GetSelectedCount(), 5);
}

TEST(RcvLayoutModel, RemoveSelSelectsTheNeighbour) {
    struct {
        const char* name;
        int removed;       // card index of the selected receiver
        int wantSelected;  // record position, -1 none
    } cases[] = {{"first card: the new last", 0, 4}, {"middle card: the one before", 3, 2}};
    for (const auto& c : cases) {
        CRcvLayout l;
        Fill(l, Chain(0, 2, 5));
        l.SelectRcvRegion(static_cast<unsigned short>(c.removed), true);
        ASSERT_TRUE(l.RemoveSel()) << c.name;
        EXPECT_EQ(l.GetInitedCount(0, 2), 4) << c.name;
        EXPECT_EQ(l.GetSelectedCount(), 1) << c.name;
        EXPECT_EQ(l.GetFirstSelect(), c.wantSelected) << c.name;
        EXPECT_EQ(l.GetLastSelIndex(), c.wantSelected) << c.name;
    }
    CRcvLayout lone;
    Fill(lone, Chain(0, 0, 1, kSelected));
    ASSERT_TRUE(lone.RemoveSel());
    EXPECT_EQ(lone.GetSelectedCount(), 0);  // nothing left to select
    CRcvLayout grid;
    EXPECT_FALSE(grid.RemoveSel());
}

TEST(RcvLayoutModel, SenderTableSizeAndHighestIndexes) {
    CRcvLayout l;
    EXPECT_FALSE(l.ChangeSenderInfoV2(256));
    l.GetSenderInfo(0, 1)->width = 33;
    ASSERT_TRUE(l.ChangeSenderInfoV2(255));
    EXPECT_EQ(l.GetTotalSenderInfoCount(), 255);
    EXPECT_EQ(int(l.GetSenderInfo(0, 1)->width), 33);
    EXPECT_EQ(int(l.GetSenderInfo(254, 1)->width), 512);
    ASSERT_TRUE(l.ChangeSenderInfoV2(4));

    EXPECT_EQ(l.GetMaxPortIndex(), -1);
    EXPECT_EQ(l.GetMaxShowScIndex(), -1);
    Fill(l, {{1, 2, 0, 0, 0, 8, 8, kInited}, {3, 9, 0, 0, 0, 8, 8, kNoUse | kInited}});
    EXPECT_EQ(l.GetMaxPortIndex(), 2);
    EXPECT_EQ(l.GetMaxShowScIndex(), 1);
    // Port 7 of sender 1 backs up port 2; sender 3 backs up sender 1.
    ASSERT_TRUE(l.SetBackupPort(1, 2, 7));
    EXPECT_EQ(l.GetMaxPortIndex(), 7);
    // Backing up the whole sender ends its port backups.
    ASSERT_TRUE(l.SetBackupSender(1, 3));
    EXPECT_EQ(l.GetMaxShowScIndex(), 3);
    EXPECT_EQ(l.GetMaxPortIndex(), 2);
}

// Voiding a receiver clears its whole place, its sender included.
TEST(RcvLayoutModel, VoidingClearsTheWholePlace) {
    CRcvLayout l;
    Fill(l, Chain(1, 2, 3));
    SRcvRegionEx info;
    info.mask = 0x40;
    info.flags = kNoUse;
    ASSERT_TRUE(l.SetRcvRegionInfo(1, info, false));
    const Rec r = At(l, 1);
    EXPECT_EQ(r.senderIndex, 0);
    EXPECT_EQ(r.portIndex, 0);
    EXPECT_EQ(r.flags, kNoUse);
    EXPECT_EQ(Cards(l), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(At(l, 2).senderIndex, 1);
}

TEST(RcvLayoutModel, SelectionTiesAndTheLastCell) {
    CRcvLayout l;
    Fill(l, {{0, 0, 0, 10, 10, 8, 8, kSelected}, {0, 0, 1, 10, 10, 8, 8, kSelected | kNoUse}});
    EXPECT_EQ(l.GetTopLeftSelect(), 0);  // a full tie: the earlier record
    SRcvRegionEx common;
    ASSERT_TRUE(l.GetSelectedRcvRegionInfo(common));
    // The card index and the no-use flag differ.
    EXPECT_EQ(common.mask & 0xFF, 0x01u | 0x02u | 0x04u | 0x08u | 0x20u | 0x80u);

    CRcvLayout grid;
    ASSERT_EQ(grid.ChangeColRowCount(3, 2), 0);
    grid.SetLastSelIndex(5);
    int col = -1, row = -1;
    grid.GetLastSelColRow(col, row);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(grid.GetLastSelIndex(), 5);
    grid.SetLastSelIndex(6);  // past the last record
    grid.GetLastSelColRow(col, row);
    EXPECT_EQ(col, 0xFFFF);
    EXPECT_EQ(row, 0xFFFF);
    EXPECT_EQ(grid.GetLastSelIndex(), 0xFFFF);
}

TEST(RcvLayoutModel, RowEditsMoveWholeRows) {
    // One column of rows marked 11 and 22 by their x.
    CRcvLayout l;
    ASSERT_EQ(l.ChangeColRowCount(1, 2), 0);
    l.GetRcvRegion(0)->x = 11;
    l.GetRcvRegion(1)->x = 22;
    ASSERT_TRUE(l.InsertRow(0));
    ASSERT_EQ(l.GetTotalCount(), 3);
    EXPECT_EQ(At(l, 0).x, 11);
    EXPECT_EQ(At(l, 1).x, 11);
    EXPECT_EQ(At(l, 2).x, 22);
    l.GetRcvRegion(0)->x = 5;
    l.GetRcvRegion(2)->x = 33;
    ASSERT_TRUE(l.RemoveRow(0));
    ASSERT_EQ(l.GetTotalCount(), 2);
    EXPECT_EQ(At(l, 0).x, 11);
    EXPECT_EQ(At(l, 1).x, 33);
}

TEST(RcvLayoutModel, ListShrinkKeepsInUseReceivers) {
    CRcvLayout l;
    Fill(l, {{0, 0, 0, 10, 0, 8, 8, 0}, {0, 0, 0, 20, 0, 8, 8, kInited}});
    ASSERT_TRUE(l.ChangeTotalCount(1));
    EXPECT_EQ(At(l, 0).x, 20);
    // Voiding single cells belongs to the grid.
    l.SetNoUse(0, true);
    EXPECT_FALSE(l.IsNoUse(uint16_t(0)));
}

TEST(RcvLayoutModel, SameSizeUnplugsAndMarkedCountSkipsVoids) {
    CRcvLayout l;
    ASSERT_EQ(l.ChangeColRowCount(2, 2), 0);
    SRcvRegionData* r = l.GetRcvRegion(3);
    r->flags = kInited | kSelected | CRcvLayout::FLAG_MARKED;
    r->cardIndex = 3;
    r->width = 50;
    l.GetRcvRegion(1)->flags = kNoUse | CRcvLayout::FLAG_MARKED;
    EXPECT_EQ(l.GetValidMarkedCount(), 1);
    ASSERT_EQ(l.ChangeColRowCount(2, 2), 0);
    EXPECT_EQ(At(l, 3).cardIndex, 0);
    EXPECT_EQ(At(l, 3).flags, kSelected | CRcvLayout::FLAG_MARKED);
    EXPECT_EQ(At(l, 3).width, 50);
    EXPECT_EQ(At(l, 1).flags, CRcvLayout::FLAG_MARKED);
}

// Void records count for neither the largest card index nor the largest size.
TEST(RcvLayoutModel, VoidRecordsDoNotCountForMaxima) {
    CRcvLayout l;
    Fill(l, {{0, 2, 1, 0, 0, 40, 30, kInited}, {0, 2, 7, 0, 0, 90, 80, kInited | kNoUse}});
    EXPECT_EQ(l.GetMaxRcvIndex(2), 1);
    EXPECT_EQ(l.GetMaxRcvIndex(3), -1);
    EXPECT_EQ(l.GetValidRcvMaxWidth(), 40);
    EXPECT_EQ(l.GetValidRcvMaxHeight(), 30);
    EXPECT_EQ(l.GetRcvMaxWidth(), 40);
}

TEST(RcvLayoutModel, RemoveSelStaysOnThePort) {
    // Port 3's chain comes first in the list; the neighbour is on port 2.
    CRcvLayout l;
    std::vector<Rcv> rcvs = Chain(0, 3, 4);
    for (const Rcv& r : Chain(0, 2, 4)) rcvs.push_back(r);
    Fill(l, rcvs);
    l.SelectRcvRegion(uint16_t(7), true);  // port 2, card 3
    ASSERT_TRUE(l.RemoveSel());
    EXPECT_EQ(l.GetSelectedCount(), 1);
    EXPECT_EQ(l.GetFirstSelect(), 6);
}

}  // namespace
