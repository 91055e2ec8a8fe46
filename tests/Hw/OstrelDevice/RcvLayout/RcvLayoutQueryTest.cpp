// Queries of the receiver layout by sender and port: counts, chains,
// per-port counts with backup senders, bounds, finds and backup lookups.
#include <gtest/gtest.h>

#include "LayoutFixture.h"

using namespace layouttest;

namespace {

void ExpectRect(const SRect& r, int left, int top, int right, int bottom, const char* name) {
    EXPECT_EQ(r.left, left) << name;
    EXPECT_EQ(r.top, top) << name;
    EXPECT_EQ(r.right, right) << name;
    EXPECT_EQ(r.bottom, bottom) << name;
}

TEST(RcvLayoutQuery, EmptyLayout) {
    CRcvLayout l;
    Fill(l, {});
    EXPECT_EQ(l.GetTotalCount(), 0);
    EXPECT_EQ(l.GetValidRcvCount(), 0);
    EXPECT_EQ(l.GetInitedCount(), 0);
    EXPECT_EQ(l.GetInitedSenderCount(), 0);
    ExpectRect(l.GetBound(), 0, 0, 0, 0, "bound");
    ExpectRect(l.GetInitedPortBound(0, 0), 0, 0, 0, 0, "port bound");
    EXPECT_EQ(l.GetCurPortMaxInitedIndex(), -1);
    EXPECT_EQ(l.GetMaxscIndex(), -1);
    EXPECT_TRUE(l.IsAllUninit());
    EXPECT_FALSE(l.IsAllSelected());
}

TEST(RcvLayoutQuery, CountsAndFinds) {
    CRcvLayout l;
    Fill(l, {{0, 1, 0, 0, 0, 8, 8, kInited},
             {0, 1, 1, 0, 0, 8, 8, kInited | kNoUse},  // void: counts nowhere
             {0, 1, 2, 0, 0, 8, 8, 0},                 // valid, not placed
             {2, 1, 0, 0, 0, 8, 8, kInited},
             {2, 3, 0, 0, 0, 8, 8, kInited}});
    l.SetCurSender(2);
    l.SetCurPort(1);
    EXPECT_EQ(l.GetValidRcvCount(), 4);
    EXPECT_EQ(l.GetInitedCount(), 3);
    EXPECT_EQ(l.GetValidRcvCount(0, 1), 1);
    EXPECT_EQ(l.GetSenderRcvCount(2), 2);
    EXPECT_EQ(l.GetCurPortRcvCount(), 1);
    EXPECT_EQ(l.GetCurSenderRcvCount(), 2);
    EXPECT_EQ(l.GetInitedPortCount(2), 2);
    EXPECT_EQ(l.GetValidRcvCount(-1, 1), 0);  // negative never matches

    std::vector<int> senders;
    l.GetInitedSenderList(senders);
    EXPECT_EQ(senders, (std::vector<int>{0, 2}));

    EXPECT_EQ(l.FindByCardIndex(0, 1, 2), 2);   // found though not inited
    EXPECT_EQ(l.FindByCardIndex(0, 1, 1), -1);  // void
    EXPECT_EQ(l.GetRcvRgnData(0, 1, 2), nullptr);
    ASSERT_NE(l.GetRcvRgnData(2, 3, 0), nullptr);
    EXPECT_EQ(l.GetCurPortLastOne(), 3);
    EXPECT_EQ(l.GetMaxscIndex(), 2);
    SRcvRegionData r;
    ASSERT_TRUE(l.GetValidRcvRegion(2, r));  // third valid record: position 3
    EXPECT_EQ(int(r.senderIndex), 2);
    EXPECT_FALSE(l.GetValidRcvRegion(4, r));

    EXPECT_TRUE(l.IsAllInited({0, 1, 3}));
    EXPECT_FALSE(l.IsAllInited({0, 2}));
    EXPECT_TRUE(l.IsAllNoUse({1}));
    EXPECT_FALSE(l.IsAllInUse({0, 1}));
    EXPECT_FALSE(l.IsAllInUse({}));
}

TEST(RcvLayoutQuery, BoundsWrapRightEdges) {
    CRcvLayout l;
    Fill(l, {{0, 0, 0, 65000, 10, 1000, 20, kInited},  // right edge 66000 mod 65536
             {0, 1, 0, 100, 50, 28, 30, kInited},
             {1, 0, 0, 5, 5, 10, 10, 0}});
    ExpectRect(l.GetInitedPortBound(0, 0), 65000, 10, 464, 30, "wrapping");
    ExpectRect(l.GetInitedBound(), 100, 10, 464, 80, "in use");
    ExpectRect(l.GetBound(), 5, 5, 464, 80, "all");
    ExpectRect(l.GetInitedSenderBound(1), 0, 0, 0, 0, "none in use");
}

// Regression: a place in a chain that no receiver holds was filled with 0,
// the position of a real record, so that card got sent another card's area.
TEST(RcvLayoutQuery, ChainGapsAreMarkedEmpty) {
    CRcvLayout l;
    Fill(l, {{0, 0, 9, 0, 0, 8, 8, kInited},  // card index past the records: skipped
             {0, 0, 3, 0, 0, 8, 8, kInited},
             {0, 0, 0, 0, 0, 8, 8, kInited},
             {0, 0, 1, 0, 0, 8, 8, kInited},
             {0, 1, 2, 0, 0, 8, 8, kInited}});
    std::vector<int> chain;
    l.GetInitedSenderPortRcvList(0, 0, chain);
    EXPECT_EQ(chain, (std::vector<int>{2, 3, CRcvLayout::NO_RECEIVER, 1}));
}

TEST(RcvLayoutQuery, ChainsAndCountsWithABackupSender) {
    CRcvLayout l;
    ASSERT_TRUE(l.ChangeSenderInfoV2(4));
    std::vector<Rcv> rcvs = Chain(0, 1, 3);
    rcvs.push_back({0, 4, 0, 0, 0, 8, 8, kInited});
    Fill(l, rcvs);
    ASSERT_TRUE(l.SetBackupSender(0, 2));  // sender 2 shows sender 0's picture

    std::vector<SenderPortRcvCount> ex;
    l.GetInitedSenderPortRcvCountEx(ex);
    ASSERT_EQ(ex.size(), 3u);  // sender 3 is trailing and empty
    EXPECT_EQ(int(ex[2].senderIndex), 2u);
    EXPECT_EQ(ex[2].rcvCount[1], 3u);
    EXPECT_EQ(ex[2].rcvCount[4], 1u);
    EXPECT_EQ(ex[1].rcvCount[1], 0u);
    std::vector<SenderPortRcvCount> plain;
    l.GetInitedSenderPortRcvCount(plain);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(int(plain[0].senderIndex), 0u);
    EXPECT_EQ(plain[0].rcvCount[1], 3u);

    std::vector<SenderPortRcvList*> lists{new SenderPortRcvList};  // deleted by the call
    l.GetInitedSenderPortRcvList(lists);
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[0]->rcvList[1], (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(lists[1]->rcvList[1].empty());
    // The backup sender's chain is as long as its source's, with no receiver.
    EXPECT_EQ(lists[2]->rcvList[1], std::vector<int>(3, CRcvLayout::NO_RECEIVER));
    for (SenderPortRcvList* p : lists) delete p;
}

TEST(RcvLayoutQuery, BackupLookups) {
    CRcvLayout l;
    ASSERT_TRUE(l.ChangeSenderInfoV2(3));
    auto set = [&l](int s, int p, int srcSender, int srcPort) {
        l.GetSenderInfo(s, p)->backupSrcSender = static_cast<uint8_t>(srcSender);
        l.GetSenderInfo(s, p)->backupSrcPort = static_cast<uint8_t>(srcPort);
    };
    set(0, 6, 0, 2);     // port 6 backs up port 2
    set(0, 8, 0, 160);   // 160 is no port
    set(2, 0, 1, 0xFF);  // sender 2 backs up sender 1
    struct {
        const char* name;
        int sender, port;
        bool found;
        int srcSender, srcPort;
        int backupSrcPort;
    } cases[] = {{"port backup", 0, 6, true, 0, 2, 2},
                 {"port byte 160", 0, 8, false, -7, -7, -1},
                 {"sender backup", 2, 0, true, 1, 0, -1},
                 {"no backup", 1, 0, false, -7, -7, -1},
                 {"port past 159", 0, 160, false, -7, -7, -1},
                 {"sender past the table", 3, 0, false, -7, -7, -1}};
    for (const auto& c : cases) {
        int s = -7, p = -7;
        EXPECT_EQ(l.GetBackupSrcSendAndPort(c.sender, c.port, &s, &p), c.found) << c.name;
        EXPECT_EQ(s, c.srcSender) << c.name;
        EXPECT_EQ(p, c.srcPort) << c.name;
        EXPECT_EQ(l.GetBackupSrcPort(c.sender, c.port), int(c.backupSrcPort)) << c.name;
    }
    EXPECT_EQ(l.GetBackupSrcSender(2), 1);
    EXPECT_EQ(l.GetBackupSrcSender(0), -1);
    EXPECT_EQ(l.GetBackupDestSender(1), 2);
    EXPECT_EQ(l.GetBackupDestSender(0), -1);
    EXPECT_EQ(l.GetBackupDestPort(0, 2), 6);
    EXPECT_EQ(l.GetBackupDestPort(0, 3), -1);
}

TEST(RcvLayoutQuery, GridCellsAndSelectedRectangle) {
    CRcvLayout l;
    ASSERT_EQ(l.ChangeColRowCount(4, 3), 0);
    std::vector<int> cells;
    EXPECT_EQ(l.GetSameColOrRowRcvList(7, 5, cells), 3);  // row 1, columns 1 to 3
    EXPECT_EQ(cells, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(l.GetSameColOrRowRcvList(5, 7, cells), 3);
    EXPECT_EQ(cells, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(l.GetSameColOrRowRcvList(10, 2, cells), 3);  // column 2
    EXPECT_EQ(cells, (std::vector<int>{2, 6, 10}));
    EXPECT_EQ(l.GetSameColOrRowRcvList(0, 5, cells), 0);
    EXPECT_TRUE(l.IsInSameColOrRow(1, 9));
    EXPECT_FALSE(l.IsInSameColOrRow(1, 6));

    // Rows 1 and 2, columns 0 to 2 of a 3-column grid.
    CRcvLayout g;
    ASSERT_EQ(g.ChangeColRowCount(3, 3), 0);
    for (int i = 3; i < 9; ++i) g.SelectRcvRegion(static_cast<unsigned short>(i), true);
    int top, left, bottom, right;
    g.GetSelectedRectRegion(top, left, bottom, right);
    EXPECT_EQ(top, 1);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(bottom, 2);
    EXPECT_EQ(right, 2);
    g.SelectNone();
    g.GetSelectedRectRegion(top, left, bottom, right);
    EXPECT_EQ(top, -1);
    EXPECT_EQ(right, -1);
}

}  // namespace

namespace {

// Which receivers each find and show rectangle counts: valid ones inited or
// not, in use ones, the highest position of the current port.
TEST(RcvLayoutQuery, ShowRectsAndFindsOverValidReceivers) {
    CRcvLayout l;
    Fill(l, {{0, 0, 0, 10, 20, 30, 40, kInited},
             {0, 0, 1, 50, 60, 70, 80, 0},  // valid, not inited
             {3, 0, 0, 1, 1, 1, 1, kInited | kNoUse},
             {0, 0, 2, 90, 5, 8, 9, kInited},
             {0, 1, 0, 0, 0, 8, 8, kNoUse}});
    SRcvShowRect r{};
    ASSERT_TRUE(l.GetValidRcvShowRect(0, 0, uint16_t(1), r));
    EXPECT_EQ(r.x, 50);
    EXPECT_EQ(r.height, 80);
    ASSERT_TRUE(l.GetValidRcvShowRect(uint16_t(2), r));
    EXPECT_EQ(r.x, 90);
    EXPECT_FALSE(l.GetValidRcvShowRect(uint16_t(3), r));
    EXPECT_EQ(l.GetMaxscIndex(), 0);  // sender 3's receiver is voided
    EXPECT_EQ(l.GetCurPortLastOne(), 3);
    EXPECT_TRUE(l.IsAllInited({0, 4}));  // voided counts as placed
    EXPECT_FALSE(l.IsAllInited({0, 1}));
    EXPECT_TRUE(l.IsAllNoUse({2, 4}));
    EXPECT_FALSE(l.IsAllInUse({0, 2}));
}

// Several destinations: the one in the highest sender wins.
TEST(RcvLayoutQuery, BackupDestinationsTakeTheHighestSender) {
    CRcvLayout l;
    ASSERT_TRUE(l.ChangeSenderInfoV2(4));
    auto set = [&l](int s, int p, int srcSender, int srcPort) {
        l.GetSenderInfo(s, p)->backupSrcSender = static_cast<uint8_t>(srcSender);
        l.GetSenderInfo(s, p)->backupSrcPort = static_cast<uint8_t>(srcPort);
    };
    set(1, 3, 0, 0xFF);
    set(2, 7, 0, 0xFF);
    set(1, 9, 0, 5);
    set(3, 4, 0, 5);
    EXPECT_EQ(l.GetBackupDestSender(0), 2);
    EXPECT_EQ(l.GetBackupDestPort(0, 5), 4);
    int s = -7, p = -7;
    ASSERT_TRUE(l.GetBackupSrcSendAndPort(2, 7, &s, &p));  // a port of a backup sender
    EXPECT_EQ(s, 0);
    EXPECT_EQ(p, 7);
}

}  // namespace

namespace {

// The selected rectangle follows the selection walk: a cell left of the
// current left column moves the right column to the old left one, and a
// cell in the left column only lowers the bottom row.
TEST(RcvLayoutQuery, SelectedRectangleFollowsTheWalk) {
    struct {
        const char* name;
        std::vector<int> selected;
        int top, left, bottom, right;
    } const cases[] = {
        // (0,2), then (1,0): right 2, left 0, bottom 1; then (2,1): right 1.
        {"left of the left column", {2, 4, 9}, 0, 0, 2, 1},
        // (0,1), (0,3): right 3; then (1,0): the right column becomes the old left.
        {"right column from the old left", {1, 3, 4}, 0, 0, 1, 1},
        {"down the left column", {1, 5, 13}, 0, 1, 3, 1},
        {"one cell", {6}, 1, 2, 1, 2},
    };
    for (const auto& c : cases) {
        CRcvLayout g;
        ASSERT_EQ(g.ChangeColRowCount(4, 4), 0);
        for (int i : c.selected) g.SelectRcvRegion(static_cast<unsigned short>(i), true);
        int top = 9, left = 9, bottom = 9, right = 9;
        g.GetSelectedRectRegion(top, left, bottom, right);
        EXPECT_EQ(top, c.top) << c.name;
        EXPECT_EQ(left, c.left) << c.name;
        EXPECT_EQ(bottom, c.bottom) << c.name;
        EXPECT_EQ(right, c.right) << c.name;
    }
}

// Lists append to what the caller passes; the sender table accessors answer
// within the table only and leave the output alone outside it.
TEST(RcvLayoutQuery, ListsAppendAndTableAccessorsStayInside) {
    CRcvLayout l;
    ASSERT_TRUE(l.ChangeSenderInfoV2(2));
    Fill(l, {{0, 3, 0, 0, 0, 8, 8, kInited},
             {1, 5, 0, 0, 0, 8, 8, kInited},
             {0, 4, 0, 0, 0, 8, 8, kInited},
             {0, 3, 1, 16, 0, 8, 8, kInited}});
    std::vector<int> senders{1};
    l.GetInitedSenderList(senders);
    EXPECT_EQ(senders, (std::vector<int>{1, 0}));
    std::vector<int> ports{4};
    l.GetInitedPortList(0, ports);
    EXPECT_EQ(ports, (std::vector<int>{4, 3}));

    l.SetCurSender(0);
    l.SetCurPort(3);
    EXPECT_EQ(l.FindByCardIndexInCurPort(1), 3);
    EXPECT_EQ(l.FindByCardIndexInCurPort(2), -1);
    SRcvRegionData r;
    ASSERT_TRUE(l.GetValidRcvRegion(0, 3, uint16_t(1), r));
    EXPECT_EQ(int(r.x), 16);
    EXPECT_FALSE(l.GetValidRcvRegion(0, 3, uint16_t(2), r));
    const SRect a = l.GetBound(), b = l.GetBoundEx();
    EXPECT_EQ(a.right, b.right);
    EXPECT_EQ(a.bottom, b.bottom);

    l.GetSenderInfo(1, 159)->x = 77;
    SSenderPortInfo out{};
    out.x = -5;
    EXPECT_TRUE(l.GetSenderInfo(1, 159, out));
    EXPECT_EQ(out.x, 77);
    out.x = -5;
    EXPECT_FALSE(l.GetSenderInfo(1, 160, out));
    EXPECT_FALSE(l.GetSenderInfo(2, 0, out));
    EXPECT_FALSE(l.GetSenderInfo(-1, 0, out));
    EXPECT_EQ(out.x, -5);
    EXPECT_EQ(l.GetSenderInfo(0, -1), nullptr);
    EXPECT_NE(l.GetSenderInfoV2(1), nullptr);
    EXPECT_EQ(l.GetSenderInfoV2(2), nullptr);
    EXPECT_EQ(l.GetPortMultiCntShow(1, 0), 1);  // shown once unless set
    l.GetSenderInfo(1, 0)->multiCntShow = 3;
    EXPECT_EQ(l.GetPortMultiCntShow(1, 0), 3);
}

}  // namespace

namespace {

// Backup senders take their source's counts from the highest sender down,
// so a backup of a backup gets what its source held of its own.
TEST(RcvLayoutQuery, ChainedBackupSendersCountFromTheTop) {
    CRcvLayout l;
    ASSERT_TRUE(l.ChangeSenderInfoV2(3));
    Fill(l, {{0, 0, 0, 0, 0, 8, 8, kInited},
             {0, 0, 1, 8, 0, 8, 8, kInited},
             {1, 3, 0, 0, 8, 8, 8, kInited},
             {0, 5, 9, 0, 16, 8, 8, kInited}});  // card past the records
    l.GetSenderInfo(1, 0)->backupSrcSender = 0;
    l.GetSenderInfo(1, 0)->backupSrcPort = 0xFF;
    l.GetSenderInfo(2, 0)->backupSrcSender = 1;
    l.GetSenderInfo(2, 0)->backupSrcPort = 0xFF;
    std::vector<SenderPortRcvCount> ex;
    l.GetInitedSenderPortRcvCountEx(ex);
    ASSERT_EQ(ex.size(), 3u);
    EXPECT_EQ(ex[1].rcvCount[0], 2u);
    EXPECT_EQ(ex[1].rcvCount[3], 0u);
    EXPECT_EQ(ex[2].rcvCount[0], 0u);
    EXPECT_EQ(ex[2].rcvCount[3], 1u);

    std::vector<SenderPortRcvList*> lists;
    l.GetInitedSenderPortRcvList(lists);
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[0]->rcvList[0], (std::vector<int>{0, 1}));
    EXPECT_TRUE(lists[0]->rcvList[5].empty());  // card 9 of 4 records
    for (SenderPortRcvList* p : lists) delete p;

    // A whole-sender record naming a sender past the table is no backup.
    l.GetSenderInfo(2, 0)->backupSrcSender = 7;
    EXPECT_EQ(l.GetBackupSrcSender(2), -1);
    EXPECT_EQ(l.GetBackupSrcSender(1), 0);
}

// Positions outside the grid are held to its first column and last row.
TEST(RcvLayoutQuery, GridCellsHeldInsideTheGrid) {
    CRcvLayout l;
    ASSERT_EQ(l.ChangeColRowCount(4, 3), 0);
    std::vector<int> cells;
    EXPECT_EQ(l.GetSameColOrRowRcvList(-1, 2, cells), 3);  // row 0 from column -1
    EXPECT_EQ(cells, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(l.GetSameColOrRowRcvList(-4, 8, cells), 3);  // column 0 from row -1
    EXPECT_EQ(cells, (std::vector<int>{0, 4, 8}));
    EXPECT_EQ(l.GetSameColOrRowRcvList(0, 16, cells), 3);  // row 4 of 3
    EXPECT_EQ(cells, (std::vector<int>{0, 4, 8}));
}

}  // namespace
