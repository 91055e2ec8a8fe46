// Editing the receiver layout by sender and port: batches in their
// serpentine orders, inserting into a chain, adding, removing, selecting,
// sorting, aligning and rounding receivers.
#include <gtest/gtest.h>

#include "LayoutFixture.h"

using namespace layouttest;

namespace {

// An empty complex layout with `free` free records.
void Empty(CRcvLayout& l, int free) {
    Fill(l, std::vector<Rcv>(static_cast<size_t>(free), Rcv{0, 0, 0, 0, 0, 128, 128, 0}));
}

// Card indexes of the batch items, items in row-major order (top row first).
TEST(RcvLayoutEdit, BatchOrders) {
    struct {
        int rows, cols, order;
        std::vector<int> cards;
    } cases[] =
        {
            {2, 3, 0, {0, 1, 2, 5, 4, 3}},  // top row left to right, bottom back
            {2, 3, 1, {2, 1, 0, 3, 4, 5}},
            {2, 3, 2, {5, 4, 3, 0, 1, 2}},  // bottom row first, from the left
            {2, 3, 3, {3, 4, 5, 2, 1, 0}},
            {2, 3, 4, {0, 3, 4, 1, 2, 5}},  // by columns from the top left
            {2, 3, 5, {1, 2, 5, 0, 3, 4}},
            {2, 3, 6, {4, 3, 0, 5, 2, 1}},
            {2, 3, 7, {5, 2, 1, 4, 3, 0}},
            {2, 3, 8, {0, 0, 0, 0, 0, 0}},  // no order: one card index for all
            {3, 1, 2, {2, 1, 0}},
        };
    for (const auto& c : cases) {
        CRcvLayout l;
        Empty(l, 0);
        ASSERT_TRUE(l.AddBatchRcvToCurPort(c.rows, c.cols, 0, 0, 64, 32, c.order)) << c.order;
        EXPECT_EQ(Cards(l), c.cards) << "order " << c.order;
    }
}

TEST(RcvLayoutEdit, BatchPlacesAndSelects) {
    CRcvLayout l;
    Fill(l, Chain(0, 1, 2, kSelected));
    l.SetCurPort(1);
    ASSERT_TRUE(l.AddBatchRcvToCurPort(1, 2, 30036, 10, 64, 32, 0));
    ASSERT_EQ(l.GetTotalCount(), 4);
    const Rec a = At(l, 2), b = At(l, 3);
    EXPECT_EQ(a.cardIndex, 2);  // after the port's highest card index
    EXPECT_EQ(b.cardIndex, 3);
    EXPECT_EQ(a.x, 36);  // 30036 wraps to 36
    EXPECT_EQ(b.x, 100);
    EXPECT_EQ(a.y, 10);
    EXPECT_EQ(b.width, 64);
    EXPECT_EQ(b.portIndex, 1);
    EXPECT_EQ(l.GetSelectedCount(), 2);  // only the batch
    EXPECT_TRUE(l.IsRcvRegionSelected(uint16_t(3)));

    // A batch on a backup port joins the chain of the port it backs up.
    l.GetSenderInfo(0, 5)->backupSrcSender = 0;
    l.GetSenderInfo(0, 5)->backupSrcPort = 1;
    l.SetCurPort(5);
    ASSERT_TRUE(l.AddBatchRcvToCurPort(1, 1, 0, 0, 8, 8, 0));
    EXPECT_EQ(At(l, 4).portIndex, 1);
    EXPECT_EQ(At(l, 4).cardIndex, 4);

    EXPECT_FALSE(l.AddBatchRcvToCurPort(0, 3, 0, 0, 8, 8, 0));
    CRcvLayout grid;
    EXPECT_FALSE(grid.AddBatchRcvToCurPort(1, 1, 0, 0, 8, 8, 0));
}

// Regression: without room for the whole batch the receivers that fitted
// were placed and success reported; an insert renumbered the chain for
// receivers it never placed, leaving a gap in the card indexes.
TEST(RcvLayoutEdit, FullLayoutRefusesAdding) {
    CRcvLayout l;
    Fill(l, Chain(0, 0, CRcvLayout::MAX_RECEIVERS - 1));
    ASSERT_TRUE(l.AddRcvToCurPort(1));  // the last free record
    EXPECT_EQ(l.GetTotalCount(), CRcvLayout::MAX_RECEIVERS);
    EXPECT_FALSE(l.AddRcvToCurPort(1));
    EXPECT_FALSE(l.AddBatchRcvToCurPort(1, 2, 0, 0, 8, 8, 0));
    l.SelectRcvRegion(uint16_t(4), true);
    EXPECT_FALSE(l.InsertBatchRcvToCurPort(1, 1, 1, 0, 0, 8, 8, 0));
    EXPECT_EQ(l.GetTotalCount(), CRcvLayout::MAX_RECEIVERS);
    EXPECT_EQ(At(l, 5).cardIndex, 5);  // the chain was not renumbered
}

TEST(RcvLayoutEdit, InsertBatchIntoAChain) {
    struct {
        const char* name;
        int before;
        std::vector<int> cards;  // the old 0..4, then the batch of 4
    } cases[] = {{"before card 2", 1, {0, 1, 6, 7, 8, 2, 3, 5, 4}},  // batch row 1 snakes back
                 {"after card 2", 0, {0, 1, 2, 7, 8, 3, 4, 6, 5}}};
    for (const auto& c : cases) {
        CRcvLayout l;
        Fill(l, Chain(0, 3, 5));
        l.SelectRcvRegion(uint16_t(2), true);
        l.SetCurPort(7);  // the batch goes where the selected receiver is
        ASSERT_TRUE(l.InsertBatchRcvToCurPort(c.before, 2, 2, 0, 0, 64, 64, 0)) << c.name;
        EXPECT_EQ(Cards(l), c.cards) << c.name;
        EXPECT_EQ(l.GetInitedCount(0, 3), 9) << c.name;
        EXPECT_EQ(l.GetSelectedCount(), 1) << c.name;
        EXPECT_EQ(At(l, 8).x, 64) << c.name;
        EXPECT_EQ(At(l, 8).y, 64) << c.name;
    }
    // The insert's own rows: with 3 rows order 2 the bottom row runs right to left.
    CRcvLayout l;
    Fill(l, Chain(0, 0, 1, kSelected));
    ASSERT_TRUE(l.InsertBatchRcvToCurPort(0, 3, 2, 0, 0, 8, 8, 2));
    EXPECT_EQ(Cards(l), (std::vector<int>{0, 6, 5, 3, 4, 2, 1}));
    ASSERT_TRUE(l.InsertBatchRcvToCurPort(0, 3, 1, 0, 0, 8, 8, 2));
    EXPECT_EQ(At(l, 7).cardIndex, 3);  // top cell last
    EXPECT_EQ(At(l, 9).cardIndex, 1);  // bottom cell first

    // Order 3 of an insert: rows from the bottom, a row from the right when
    // r is odd and from the left when r is even; with 2 rows the same as a
    // batch's order 3. Card indexes after the selected card 0, row-major.
    struct {
        int rows, cols;
        std::vector<int> cards;
    } order3[] = {{2, 3, {0, 4, 5, 6, 3, 2, 1}}, {3, 2, {0, 5, 6, 4, 3, 1, 2}}};
    for (const auto& c : order3) {
        CRcvLayout o;
        Fill(o, Chain(0, 0, 1, kSelected));
        ASSERT_TRUE(o.InsertBatchRcvToCurPort(0, c.rows, c.cols, 0, 0, 8, 8, 3));
        EXPECT_EQ(Cards(o), c.cards) << c.rows << " rows";
    }

    struct {
        const char* name;
        std::vector<Rcv> rcvs;
        int rows;
    } refused[] = {{"nothing selected", Chain(0, 0, 2), 1},
                   {"two selected", Chain(0, 0, 2, kSelected), 1},
                   {"selected not inited", {{0, 0, 0, 0, 0, 8, 8, kSelected}}, 1},
                   {"empty batch", Chain(0, 0, 1, kSelected), 0}};
    for (const auto& c : refused) {
        CRcvLayout r;
        Fill(r, c.rcvs);
        EXPECT_FALSE(r.InsertBatchRcvToCurPort(1, c.rows, 1, 0, 0, 8, 8, 0)) << c.name;
    }
}

TEST(RcvLayoutEdit, AddInitAndRemove) {
    CRcvLayout l;
    l.SetSimpleStyle(false);  // one free record
    ASSERT_TRUE(l.AddRcvToCurPort(1));
    ASSERT_TRUE(l.AddRcvToCurPort(1));
    ASSERT_EQ(l.GetTotalCount(), 2);
    EXPECT_EQ(At(l, 0).x, 0);
    EXPECT_EQ(At(l, 1).x, 128);
    EXPECT_EQ(At(l, 1).cardIndex, 1);
    // A new port starts right of everything placed.
    l.SetCurPort(1);
    ASSERT_TRUE(l.AddRcvToCurPort(2));
    EXPECT_EQ(At(l, 2).x, 256);
    EXPECT_EQ(At(l, 2).cardIndex, 0);
    EXPECT_EQ(At(l, 3).x, 384);
    EXPECT_FALSE(l.AddRcvToCurPort(0));

    l.RemoveRcvFromCurPort(5);  // more than the port holds: empties it
    EXPECT_EQ(l.GetInitedCount(0, 1), 0);
    EXPECT_EQ(l.GetInitedCount(0, 0), 2);
    l.SetCurPort(0);
    l.RemoveRcvFromCurPort(1);
    EXPECT_FALSE(l.IsInited(uint16_t(1)));
    EXPECT_TRUE(l.IsInited(uint16_t(0)));

    // InitRcv with backups followed: port 4 backs up port 0.
    l.GetSenderInfo(0, 4)->backupSrcSender = 0;
    l.GetSenderInfo(0, 4)->backupSrcPort = 0;
    l.SetCurPort(4);
    ASSERT_TRUE(l.InitRcv(uint16_t(2), 40, -1, true));
    EXPECT_EQ(At(l, 2).portIndex, 0);
    EXPECT_EQ(At(l, 2).cardIndex, 1);
    EXPECT_EQ(At(l, 2).width, 40);
    EXPECT_FALSE(l.InitRcv(uint16_t(2), -1, -1, true));  // already inited
    ASSERT_TRUE(l.InitRcv(uint16_t(3), -1, -1, false));
    EXPECT_EQ(At(l, 3).portIndex, 4);
    EXPECT_EQ(At(l, 3).cardIndex, 0);

    EXPECT_TRUE(l.DeletePort(0, 0));
    EXPECT_EQ(l.GetInitedCount(0, 0), 0);
    EXPECT_FALSE(l.DeletePort(0, 0));
    ASSERT_TRUE(l.DeleteAllPort());
    EXPECT_EQ(l.GetTotalCount(), 1);
}

TEST(RcvLayoutEdit, InitRcvInAGridRecomputesCorners) {
    CRcvLayout l;
    ASSERT_EQ(l.ChangeColRowCount(2, 2), 0);
    ASSERT_TRUE(l.InitRcv(uint16_t(0), uint16_t(0), 100, 50, false));
    EXPECT_EQ(At(l, 1).x, 100);
    EXPECT_EQ(At(l, 2).y, 50);
    EXPECT_EQ(At(l, 0).cardIndex, 0);
    ASSERT_TRUE(l.InitRcv(uint16_t(1), uint16_t(0), -1, -1, false));
    EXPECT_EQ(At(l, 1).cardIndex, 1);
    EXPECT_FALSE(l.InitRcv(uint16_t(2), uint16_t(0), -1, -1, false));
}

TEST(RcvLayoutEdit, SelectByRectAndPort) {
    CRcvLayout l;
    Fill(l, {{0, 0, 0, 100, 0, 50, 50, kInited},      // right edge on the rect's left
             {0, 1, 0, 300, 0, 50, 50, kInited},      // outside
             {0, 1, 1, 300, 0, 50, 50, kSelected}});  // not in use: untouched
    ASSERT_TRUE(l.SelectRcvByRect(SRect{150, 0, 250, 100}));
    EXPECT_TRUE(l.IsRcvRegionSelected(uint16_t(0)));
    EXPECT_FALSE(l.IsRcvRegionSelected(uint16_t(1)));
    EXPECT_TRUE(l.IsRcvRegionSelected(uint16_t(2)));
    EXPECT_FALSE(l.SelectRcvByRect(SRect{150, 0, 250, 100}));
    ASSERT_TRUE(l.SelectPort(0, 1));
    EXPECT_FALSE(l.IsRcvRegionSelected(uint16_t(0)));
    EXPECT_TRUE(l.IsRcvRegionSelected(uint16_t(1)));
}

TEST(RcvLayoutEdit, SortAndAlignSelected) {
    CRcvLayout l;
    Fill(l, {{0, 0, 2, 500, 90, 30, 10, kInited | kSelected},
             {0, 0, 0, 100, 40, 20, 10, kInited | kSelected},
             {0, 0, 1, 900, 70, 40, 10, kInited | kSelected}});
    ASSERT_TRUE(l.SelectedRcvHorizontalSort());
    EXPECT_EQ(Cards(l), (std::vector<int>{0, 1, 2}));
    // The first keeps its place; the others follow it in one line.
    EXPECT_EQ(At(l, 0).x, 100);
    EXPECT_EQ(At(l, 1).x, 120);
    EXPECT_EQ(At(l, 2).x, 160);
    EXPECT_EQ(At(l, 2).y, 40);
    EXPECT_FALSE(l.SelectedRcvTopAlign());  // all at y 40 already

    l.GetRcvRegion(1)->y = 60;
    l.GetRcvRegion(2)->height = 30;
    ASSERT_TRUE(l.SelectedRcvBottomAlign());  // bottoms 50, 70, 70 -> 70
    EXPECT_EQ(At(l, 0).y, 60);
    EXPECT_EQ(At(l, 2).y, 40);
    ASSERT_TRUE(l.SelectedRcvLeftAlign());
    EXPECT_EQ(At(l, 2).x, 100);
    ASSERT_TRUE(l.SelectedRcvRightAlign());  // rights 120, 140, 130 -> 140
    EXPECT_EQ(At(l, 0).x, 120);
    ASSERT_TRUE(l.SetSelectedRcvRegionStartX(-130));  // wraps modulo 65536
    EXPECT_EQ(At(l, 0).x, 65526);
}

TEST(RcvLayoutEdit, RoundToModules) {
    CRcvLayout l;
    Fill(l,
         {{0, 0, 0, 0, 0, 47, 10, 0}, {0, 0, 0, 0, 0, 48, 16, 0}, {0, 0, 0, 0, 0, 10, 24, kNoUse}});
    l.RoundAreaByModuleSize(32, 16);
    EXPECT_EQ(At(l, 0).width, 32);
    EXPECT_EQ(At(l, 1).width, 64);  // a half rounds up
    EXPECT_EQ(At(l, 2).width, 32);  // never below one module
    EXPECT_EQ(At(l, 0).height, 16);
    EXPECT_EQ(At(l, 2).height, 32);
    l.RoundAreaByModuleSize(0, 16);  // no module size: nothing to round to
    EXPECT_EQ(At(l, 0).width, 32);
}

}  // namespace

namespace {

TEST(RcvLayoutEdit, GridSelectionAndVoidCells) {
    CRcvLayout l;
    ASSERT_EQ(l.ChangeColRowCount(3, 2), 0);
    l.SelectCol(1);
    l.SelectRow(1);
    l.SelectCol(3);  // past the grid: nothing
    std::vector<int> selected;
    for (int i = 0; i < 6; ++i)
        if (l.IsRcvRegionSelected(uint16_t(i))) selected.push_back(i);
    EXPECT_EQ(selected, (std::vector<int>{1, 3, 4, 5}));

    int col = 0, row = 0;
    l.SetLastSelColRow(3, 1);  // the column count itself is taken
    l.GetLastSelColRow(col, row);
    EXPECT_EQ(col, 3);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(l.GetLastSelIndex(), 6);
    l.SetLastSelColRow(-1, 5);
    l.GetLastSelColRow(col, row);
    EXPECT_EQ(col, 65535);
    EXPECT_EQ(row, 65535);
    l.SetLastSelIndex(4);
    l.GetLastSelColRow(col, row);
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 1);
    l.SetLastSelIndex(6);
    EXPECT_EQ(l.GetLastSelIndex(), 0xFFFF);

    // Voiding a cell of a chain closes the chain; ResetNoUse frees it.
    for (unsigned short c = 0; c < 3; ++c) ASSERT_TRUE(l.InitRcv(c, uint16_t(0), -1, -1, false));
    l.SetNoUse(uint16_t(1), true);
    EXPECT_EQ(Cards(l), (std::vector<int>{0, 0, 1, 0, 0, 0}));
    EXPECT_TRUE(l.IsNoUse(uint16_t(1), uint16_t(0)));
    EXPECT_FALSE(l.IsInited(uint16_t(1)));
    EXPECT_EQ(l.GetValidRcvCount(), 5);
    l.ResetNoUse();
    EXPECT_EQ(l.GetNoUseCount(), 0);
    l.ResetIndex();
    EXPECT_TRUE(l.IsAllUninit());
}

TEST(RcvLayoutEdit, RearrangeByCardIndex) {
    CRcvLayout l;
    Fill(l, {{0, 0, 2, 30, 0, 8, 8, kInited},
             {0, 0, 0, 10, 0, 8, 8, kInited},
             {0, 0, 1, 20, 0, 8, 8, kInited}});
    l.ReArraneByIndex();
    EXPECT_EQ(Cards(l), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(At(l, 2).x, 30);
    // Card indexes that are no permutation of the positions change nothing.
    Fill(l, {{0, 0, 1, 30, 0, 8, 8, kInited}, {0, 0, 1, 10, 0, 8, 8, kInited}});
    l.ReArraneByIndex();
    EXPECT_EQ(At(l, 0).x, 30);
    EXPECT_EQ(At(l, 1).x, 10);

    // One record: only un-inited.
    CRcvLayout one;
    Fill(one, Chain(0, 3, 1, kSelected));
    ASSERT_TRUE(one.DeleteAllPort());
    EXPECT_EQ(At(one, 0).flags, 0);
    EXPECT_EQ(At(one, 0).portIndex, 0);
    EXPECT_FALSE(one.DeleteAllPort());
}

}  // namespace

namespace {

// Removing from a sender counts its receivers over all its ports and takes
// every one of its card indexes from k - n on, other senders untouched.
TEST(RcvLayoutEdit, RemoveFromCurSender) {
    CRcvLayout l;
    Fill(l, {{0, 0, 0, 0, 0, 8, 8, kInited},
             {0, 0, 1, 8, 0, 8, 8, kInited},
             {0, 1, 0, 0, 8, 8, 8, kInited},
             {0, 1, 1, 8, 8, 8, 8, kInited},
             {0, 1, 2, 16, 8, 8, 8, kInited},
             {1, 0, 2, 0, 16, 8, 8, kInited}});
    l.RemoveRcvFromCurSender(4);  // k = 5: card indexes 1 and above go
    std::vector<bool> inited;
    for (int i = 0; i < 6; ++i) inited.push_back(l.IsInited(uint16_t(i)));
    EXPECT_EQ(inited, (std::vector<bool>{true, false, true, false, false, true}));
    EXPECT_EQ(Cards(l), (std::vector<int>{0, 0, 0, 0, 0, 2}));
    EXPECT_EQ(At(l, 3).portIndex, 1);  // sender and port stay
    l.RemoveRcvFromCurSender(9);
    EXPECT_EQ(l.GetSenderRcvCount(0), 0);
    EXPECT_EQ(l.GetSenderRcvCount(1), 1);
}

TEST(RcvLayoutEdit, VerticalSortAndMoves) {
    CRcvLayout l;
    Fill(l, {{0, 0, 1, 10, 500, 8, 20, kInited | kSelected},
             {0, 0, 0, 50, 100, 8, 30, kInited | kSelected},
             {0, 0, 0, 7, 7, 8, 8, kInited | kSelected | kNoUse},  // not arranged
             {0, 0, 5, 3, 3, 8, 8, kInited}});
    ASSERT_TRUE(l.SelectedRcvVerticalSort());
    EXPECT_EQ(Cards(l), (std::vector<int>{0, 1, 0, 5}));
    EXPECT_EQ(At(l, 0).y, 100);
    EXPECT_EQ(At(l, 1).x, 50);
    EXPECT_EQ(At(l, 1).y, 130);  // below the first: 100 + 30
    EXPECT_EQ(At(l, 2).y, 7);

    ASSERT_TRUE(l.SetSelectedRcvRegionStartY(-110));  // every selected one, modulo 65536
    EXPECT_EQ(At(l, 0).y, 65526);
    EXPECT_EQ(At(l, 1).y, 20);
    EXPECT_EQ(At(l, 2).y, 65433);
    EXPECT_EQ(At(l, 3).y, 3);
    ASSERT_TRUE(l.SetRcvRegionStartX(uint16_t(3), 77));
    EXPECT_EQ(At(l, 3).x, 77);
    ASSERT_TRUE(l.SetRcvRegionStartY(uint16_t(3), 66));
    EXPECT_EQ(At(l, 3).y, 66);
    EXPECT_FALSE(l.SetRcvRegionStartX(uint16_t(4), 1));
    EXPECT_FALSE(l.SetRcvRegionWidth(uint16_t(0), uint16_t(0), 40, true));  // grid only

    CRcvLayout none;
    Fill(none, Chain(0, 0, 2));
    EXPECT_FALSE(none.SetSelectedRcvRegionStartY(5));
    EXPECT_FALSE(none.SelectedRcvVerticalSort());
}

// Sizing grid cells: one cell, a whole column or a whole row; corners stay.
TEST(RcvLayoutEdit, GridCellSizes) {
    CRcvLayout l;
    ASSERT_EQ(l.ChangeColRowCount(2, 2), 0);
    const int x1 = At(l, 1).x;
    ASSERT_TRUE(l.SetRcvRegionWidth(uint16_t(0), uint16_t(1), 70, false));
    ASSERT_TRUE(l.SetRcvRegionWidth(uint16_t(1), uint16_t(0), 40, true));
    ASSERT_TRUE(l.SetRcvRegionHeight(uint16_t(0), uint16_t(1), 20, true));
    std::vector<int> w, h;
    for (int i = 0; i < 4; ++i) {
        w.push_back(At(l, i).width);
        h.push_back(At(l, i).height);
    }
    EXPECT_EQ(w, (std::vector<int>{128, 40, 70, 40}));
    EXPECT_EQ(h, (std::vector<int>{128, 128, 20, 20}));
    EXPECT_EQ(At(l, 1).x, x1);
    EXPECT_FALSE(l.SetRcvRegionWidth(uint16_t(2), uint16_t(0), 40, false));
    EXPECT_FALSE(l.SetRcvRegionHeight(uint16_t(0), uint16_t(2), 40, false));
    EXPECT_FALSE(l.SetRcvRegionStartX(uint16_t(0), 5));  // free placement only
    EXPECT_FALSE(l.SetRcvRegionStartY(uint16_t(0), 5));
}

TEST(RcvLayoutEdit, PlacingAfterOthersAndBackupSenders) {
    // A new port starts right of the inited bound, its bottom 128 up.
    CRcvLayout l;
    Fill(l, {{0, 0, 0, 0, 200, 100, 100, kInited}, {0, 0, 0, 0, 0, 8, 8, kSelected}});
    l.SetCurPort(2);
    ASSERT_TRUE(l.AddRcvToCurPort(1));
    EXPECT_EQ(At(l, 1).x, 100);
    EXPECT_EQ(At(l, 1).y, 172);
    EXPECT_EQ(At(l, 1).width, 128);

    // A batch stops at its last item: later inited records keep their selection.
    Fill(l, {{0, 0, 0, 0, 0, 8, 8, kInited | kSelected},
             {0, 0, 0, 0, 0, 8, 8, 0},
             {0, 1, 0, 0, 0, 8, 8, kInited | kSelected}});
    ASSERT_TRUE(l.AddBatchRcvToCurPort(1, 1, 0, 0, 8, 8, 0));
    EXPECT_FALSE(l.IsRcvRegionSelected(uint16_t(0)));
    EXPECT_TRUE(l.IsRcvRegionSelected(uint16_t(1)));
    EXPECT_TRUE(l.IsRcvRegionSelected(uint16_t(2)));

    // Sender 1 backs up sender 0 as a whole: a receiver inited on it with
    // backups followed joins sender 0's chain of the same port.
    CRcvLayout b;
    ASSERT_TRUE(b.ChangeSenderInfoV2(2));
    Fill(
        b,
        {{0, 2, 0, 0, 0, 8, 8, kInited}, {0, 2, 1, 8, 0, 8, 8, kInited}, {0, 0, 0, 0, 0, 8, 8, 0}});
    ASSERT_TRUE(b.SetBackupSender(0, 1));
    b.SetCurSender(1);
    b.SetCurPort(2);
    ASSERT_TRUE(b.InitRcv(uint16_t(2), -1, -1, true));
    EXPECT_EQ(At(b, 2).senderIndex, 0);
    EXPECT_EQ(At(b, 2).portIndex, 2);
    EXPECT_EQ(At(b, 2).cardIndex, 2);

    // Deleting a port takes its voided receivers too; the void mark stays.
    Fill(b, {{0, 2, 3, 0, 0, 8, 8, kInited | kNoUse}, {0, 1, 0, 0, 0, 8, 8, kInited}});
    b.SetCurSender(0);
    b.SetCurPort(2);
    ASSERT_TRUE(b.DeleteCurPort());
    EXPECT_EQ(At(b, 0).flags, kNoUse);
    EXPECT_EQ(At(b, 0).portIndex, 0);
    EXPECT_EQ(At(b, 0).cardIndex, 0);
    EXPECT_TRUE(b.IsInited(uint16_t(1)));
}

}  // namespace

namespace {

// ResetNoUse frees voided receivers, keeping their card index;
// DeleteAllPort leaves one record in a 1 x 1 grid.
TEST(RcvLayoutEdit, ResetVoidsAndDeleteAll) {
    CRcvLayout l;
    Fill(l, {{1, 2, 3, 0, 0, 8, 8, kInited | kNoUse | kSelected}, {1, 2, 0, 0, 0, 8, 8, kInited}});
    l.ResetNoUse();
    EXPECT_EQ(At(l, 0).flags, kSelected);
    EXPECT_EQ(At(l, 0).senderIndex, 0);
    EXPECT_EQ(At(l, 0).portIndex, 0);
    EXPECT_EQ(At(l, 0).cardIndex, 3);
    EXPECT_EQ(At(l, 1).flags, kInited);
    EXPECT_EQ(At(l, 1).senderIndex, 1);

    CRcvLayout g;
    ASSERT_EQ(g.ChangeColRowCount(3, 2), 0);
    ASSERT_TRUE(g.DeleteAllPort());
    EXPECT_EQ(g.GetTotalCount(), 1);
    EXPECT_EQ(g.GetColCount(), 1);
    EXPECT_EQ(g.GetRowCount(), 1);
}

}  // namespace

// The masked fields go to every selected record and to no other one.
TEST(RcvLayoutEdit, SelectedRecordsTakeTheMaskedFields) {
    CRcvLayout l;
    Fill(l, {{0, 0, 0, 10, 20, 30, 40, kInited | kSelected},
             {0, 0, 1, 50, 60, 30, 40, kInited},
             {0, 0, 2, 90, 70, 30, 40, kSelected}});
    SRcvRegionEx info;
    info.x = 7;
    info.width = 99;
    info.mask = 0x01;  // x alone
    ASSERT_TRUE(l.SetSelectedRcvRegionInfo(info, false));
    EXPECT_EQ(At(l, 0).x, 7);
    EXPECT_EQ(At(l, 1).x, 50);
    EXPECT_EQ(At(l, 2).x, 7);
    EXPECT_EQ(At(l, 0).width, 30);
    EXPECT_EQ(At(l, 0).y, 20);
    l.SelectRcvRegion(uint16_t(0), false);
    l.SelectRcvRegion(uint16_t(2), false);
    EXPECT_FALSE(l.SetSelectedRcvRegionInfo(info, false));
}

// A voided receiver still holds its record: adding makes room for every
// new receiver, so none is dropped while success is reported.
TEST(RcvLayoutEdit, AddingPastVoidedRecordsPlacesEveryReceiver) {
    CRcvLayout l;
    Fill(l, {{0, 0, 0, 0, 0, 128, 128, kInited},
             {0, 0, 1, 128, 0, 128, 128, kInited | kNoUse},
             {0, 0, 0, 0, 0, 128, 128, 0}});
    ASSERT_TRUE(l.AddRcvToCurPort(2));
    EXPECT_EQ(l.GetTotalCount(), 4);
    EXPECT_EQ(l.GetInitedCount(0, 0), 3);
    EXPECT_EQ(At(l, 2).cardIndex, 1);
    EXPECT_EQ(At(l, 3).cardIndex, 2);
    EXPECT_EQ(At(l, 3).x, 256);
}
