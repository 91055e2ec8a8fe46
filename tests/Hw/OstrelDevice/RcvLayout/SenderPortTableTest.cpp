// The layout's sender port table: port and sender backups set, refused and
// cancelled, port records, port counts, trimming and the one-receiver-per-
// sender reset.
#include <gtest/gtest.h>

#include "LayoutFixture.h"

using namespace layouttest;

namespace {

SSenderPortInfo Port(CRcvLayout& l, int s, int p) {
    SSenderPortInfo out;
    EXPECT_TRUE(l.GetSenderInfo(s, p, out));
    return out;
}

void ExpectBackup(CRcvLayout& l, int s, int p, int srcSender, int srcPort, const char* name) {
    const SSenderPortInfo r = Port(l, s, p);
    EXPECT_EQ(int(r.backupSrcSender), srcSender) << name << " " << s << "," << p;
    EXPECT_EQ(int(r.backupSrcPort), srcPort) << name << " " << s << "," << p;
}

TEST(SenderPortTable, PortBackups) {
    CRcvLayout l;
    SSenderPortInfo* src = l.GetSenderInfo(0, 2);
    src->x = 10;
    src->y = 20;
    src->width = 300;
    src->height = 40;
    l.GetSenderInfo(0, 3)->multiCntShow = 4;
    ASSERT_TRUE(l.SetBackupPort(0, 2, 3));
    ExpectBackup(l, 0, 3, 0, 2, "set");
    const SSenderPortInfo b = Port(l, 0, 3);
    EXPECT_EQ(b.x, 10);
    EXPECT_EQ(b.y, 20);
    EXPECT_EQ(b.width, 300);
    EXPECT_EQ(b.height, 40);
    EXPECT_EQ(int(b.multiCntShow), 4);  // the show count stays

    EXPECT_FALSE(l.SetBackupPort(0, 3, 4));  // a backup port backs up nothing
    ExpectBackup(l, 0, 4, 0xFF, 0xFF, "refused");

    ASSERT_TRUE(l.SetBackupPort(0, 2, 5));  // moves the backup of port 2
    ExpectBackup(l, 0, 3, 0xFF, 0xFF, "moved");
    ExpectBackup(l, 0, 5, 0, 2, "moved");

    // A source port that becomes a backup loses its own backup.
    ASSERT_TRUE(l.SetBackupPort(0, 1, 2));
    ExpectBackup(l, 0, 2, 0, 1, "source becomes backup");
    ExpectBackup(l, 0, 5, 0xFF, 0xFF, "source becomes backup");

    // Out-of-range ports or senders write nothing and are not refusals.
    EXPECT_TRUE(l.SetBackupPort(0, 4, 160));
    EXPECT_TRUE(l.SetBackupPort(4, 2, 3));

    l.CancelBackupBySrc(0, 1);
    ExpectBackup(l, 0, 2, 0xFF, 0xFF, "by source");
    ASSERT_TRUE(l.SetBackupPort(0, 1, 7));
    l.CancelBackupByDest(0, 7);
    ExpectBackup(l, 0, 7, 0xFF, 0xFF, "by destination");
}

TEST(SenderPortTable, SenderBackups) {
    CRcvLayout l;
    ASSERT_TRUE(l.ChangeSenderInfoV2(3));
    l.GetSenderInfo(0, 9)->width = 1000;
    l.GetSenderInfo(0, 9)->multiCntShow = 2;
    ASSERT_TRUE(l.SetBackupPort(1, 0, 1));  // ended by the sender backup
    ASSERT_TRUE(l.SetBackupSender(0, 1));
    for (int p : {0, 1, 9, 159}) ExpectBackup(l, 1, p, 0, 0xFF, "sender 1");
    EXPECT_EQ(int(Port(l, 1, 9).width), 1000);
    EXPECT_EQ(int(Port(l, 1, 9).multiCntShow), 2);
    EXPECT_EQ(l.GetBackupSrcSender(1), 0);

    EXPECT_FALSE(l.SetBackupSender(1, 2));  // sender 1 is itself a backup
    ExpectBackup(l, 2, 0, 0xFF, 0xFF, "refused");

    ASSERT_TRUE(l.SetBackupSender(0, 2));  // the backup moves to sender 2
    ExpectBackup(l, 1, 0, 0xFF, 0xFF, "moved");
    ExpectBackup(l, 2, 159, 0, 0xFF, "moved");
    EXPECT_EQ(l.GetBackupDestSender(0), 2);

    l.CancelBackupByDestSender(2);
    EXPECT_EQ(l.GetBackupDestSender(0), -1);
    ASSERT_TRUE(l.SetBackupSender(0, 2));
    l.CancelBackupBySrcSender(0);
    EXPECT_EQ(l.GetBackupDestSender(0), -1);
    ASSERT_TRUE(l.SetBackupPort(2, 0, 1));
    ASSERT_TRUE(l.SetBackupSender(0, 1));
    l.CancleAllBackupInfo();
    for (int s = 0; s < 3; ++s)
        for (int p : {0, 1, 159}) ExpectBackup(l, s, p, 0xFF, 0xFF, "all cancelled");
}

TEST(SenderPortTable, PortRecordsAndCounts) {
    CRcvLayout l;
    SSenderPortInfo r;
    r.width = 256;
    ASSERT_TRUE(l.SetSenderInfo(3, 7, r));  // grows the table to 4 senders
    EXPECT_EQ(l.GetTotalSenderInfoCount(), 4);
    EXPECT_EQ(int(Port(l, 3, 7).width), 256);

    struct {
        const char* name;
        int sender, port;
    } refused[] = {{"negative sender", -1, 0}, {"sender 256", 256, 0}, {"port 160", 0, 160}};
    for (const auto& c : refused) EXPECT_FALSE(l.SetSenderInfo(c.sender, c.port, r)) << c.name;
    EXPECT_EQ(l.GetTotalSenderInfoCount(), 4);

    // A stored port backup sets up its relation; a source that is itself a
    // backup port is refused.
    SSenderPortInfo backup;
    backup.backupSrcSender = 3;
    backup.backupSrcPort = 7;
    ASSERT_TRUE(l.SetSenderInfo(3, 8, backup));
    ExpectBackup(l, 3, 8, 3, 7, "stored");
    backup.backupSrcPort = 8;
    EXPECT_FALSE(l.SetSenderInfo(3, 9, backup));

    // Regression: records of a backup sender stored port by port cancelled
    // each other, as the 0xFF port byte was taken for a port.
    SSenderPortInfo whole;
    whole.backupSrcSender = 0;
    whole.backupSrcPort = 0xFF;
    for (int p = 0; p < 3; ++p) ASSERT_TRUE(l.SetSenderInfo(2, p, whole));
    for (int p = 0; p < 3; ++p) ExpectBackup(l, 2, p, 0, 0xFF, "whole sender");

    l.ChangeSenderPort(200);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(l.GetPortCount(s), 160);
    l.ChangeSenderPort(4);
    EXPECT_EQ(l.GetPortCount(3), 4);

    l.SetPortMultiCntShow(1, 5, 3);
    l.SetPortMultiCntShow(2, 5, 4);
    EXPECT_EQ(l.GetPortMultiCntShow(1, 5), 3);
    l.ClearPortMultiCntShow(1, 5);
    EXPECT_EQ(l.GetPortMultiCntShow(1, 5), 1);
    l.SetPortMultiCntShow(1, 5, 3);
    l.ClearSendMuliCntShow(1);
    EXPECT_EQ(l.GetPortMultiCntShow(1, 5), 1);
    EXPECT_EQ(l.GetPortMultiCntShow(2, 5), 4);
    l.ClearPortMultiCntShow();
    EXPECT_EQ(l.GetPortMultiCntShow(2, 5), 1);

    l.SetAutoCalPortArea(false);
    EXPECT_FALSE(l.GetAutoCalPortArea());
    l.SetSenderIndexIPList({0xC0A80001u, 0xC0A80002u});
    EXPECT_EQ(l.GetSenderIDByIndex(1), 0xC0A80002u);
    EXPECT_EQ(l.GetSenderIDByIndex(2), 0u);
}

TEST(SenderPortTable, TrimsSendersWithoutReceivers) {
    struct {
        const char* name;
        bool backup;  // sender 3 backs up sender 0
        int curSender;
        int wantSenders, wantCur;
    } cases[] = {{"backup keeps the tail", true, 2, 4, 2}, {"no backup", false, 2, 1, 0}};
    for (const auto& c : cases) {
        CRcvLayout l;
        ASSERT_TRUE(l.ChangeSenderInfoV2(4));
        Fill(l, Chain(0, 0, 2));
        if (c.backup) {
            ASSERT_TRUE(l.SetBackupSender(0, 3));
        }
        l.SetCurSender(c.curSender);
        l.ClearInvalidSenderInfoV2();
        EXPECT_EQ(l.GetTotalSenderInfoCount(), c.wantSenders) << c.name;
        EXPECT_EQ(l.GetCurSender(), c.wantCur) << c.name;
    }
}

TEST(SenderPortTable, OneSenderPerReceiver) {
    CRcvLayout l;
    std::vector<Rcv> rcvs = Chain(0, 0, 3);
    rcvs.push_back({1, 0, 0, 0, 0, 8, 8, kInited});
    Fill(l, rcvs);
    l.SetSenderIndexIPList({7u});
    l.SetCurSender(1);
    l.GetRcvRegion(1)->portIndex = 2;
    l.ResetRealForradinLayout();
    ASSERT_EQ(l.GetTotalSenderInfoCount(), 3);
    EXPECT_EQ(l.GetCurSender(), 0);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(l.GetPortCount(s), 1);
        const Rec r = At(l, s);
        EXPECT_EQ(r.senderIndex, s);
        EXPECT_EQ(r.cardIndex, 0);
    }
    EXPECT_EQ(At(l, 1).portIndex, 2);  // ports stay
    EXPECT_EQ(At(l, 3).senderIndex, 1);
    EXPECT_EQ(l.GetSenderIDByIndex(0), 7u);
}

}  // namespace
