// Hot backup, signal backup, mosaic groups and fibre video loops of video
// processors, against a fake of the cached record and a recording view.
#include <gtest/gtest.h>

#include <cstring>

#include "FakeEngine.h"
#include "FeedstageFakes.h"
#include "FeedstageLogic.h"
#include "FeedstageVop.h"
#include "Sender.h"

namespace {

using devlogictest::CFakeDeviceManager;
using devlogictest::CFakeDeviceSet;

// Fixture for calls that go down to a device view and back into a cached record. Tests seed the
// record through src, call the logic through face, then compare three places: the returned code,
// what vop recorded, and the cached fields. Members are built in declaration order and destroyed
// in reverse, so src exists before logic and outlives it.
class FeedstageBackupTest : public ::testing::Test {
protected:
    CFakeFeedstageSource src;
    CFeedstageLogic logic;
    IFeedstageLogic& face = logic;
    CFakeDeviceManager manager;
    CRecordingVOP vop;
    void SetUp() override {
        // The class is held twice, by the source and by the device set. A test that switches to
        // another class must change both, as SignalBackupOfAController does.
        src.prcClass = 4;
        src.manager = &manager;
        CFakeDeviceSet& set = manager.AddSet();
        set.prc.prcClass = 4;
        // The set keeps a pointer to the fixture's own view, so a test can make a step fail
        // through vop.failStep and read afterwards what was sent.
        set.op.prc.vopOverride = &vop;
    }
    // A pair as the processor reports it: number, on flag, main at 4, backup at 32.
    static SHwInputVideoBackupPair Pair(int number, bool on, int mainSlot, int backupSlot) {
        SHwInputVideoBackupPair p;
        p.bytes[0] = uint8_t(number);
        p.bytes[1] = on;
        // Five 32-bit values take 20 bytes, so main fills bytes 4 to 23 and backup bytes 32 to 51.
        // The first value is read back as the slot, the fourth as the source type and the fifth as
        // the source index.
        const int32_t main[5] = {mainSlot, 0, 0, 17, 1};
        const int32_t backup[5] = {backupSlot, 0, 0, 32, 2};
        std::memcpy(p.bytes + 4, main, sizeof main);
        std::memcpy(p.bytes + 32, backup, sizeof backup);
        return p;
    }
    // Sender 0 of the project, holding count copies of pair 3.
    void ProjectPairs(CSender& sender, int count) {
        SInputVideoHotBackup h;
        SInputVideoBackupPair p;
        p.id = 3;
        // Copies share the id 3, which lets a test see whether a change stops at the first match.
        for (int i = 0; i < count; ++i) h.pairs.push_back(p);
        sender.SetHotBackupInfo(h);
        // The source keeps the sender's address, so the sender must stay alive while the logic is
        // being called.
        src.project[0] = &sender;
    }
    static void Input(SProcessorVInfo& v, int b, int slot, int sourceIndex, int sourceType) {
        // Board position and slot number are separate arguments: the mosaic test puts slot 1 on
        // board 0. Repeated calls for one board append further inputs.
        v.boards[b].present = 1;
        v.boards[b].boardClass = 4;
        SVInputEntry e;
        e.inUse = 1;
        e.slotNum = slot;
        e.sourceIndex = sourceIndex;
        e.signalType = uint8_t(sourceType);
        v.boards[b].inputs.push_back(e);
    }
};

// Reads the pairs back from their raw bytes, then rewrites one. The lists hold pairs whether they
// are on or off, while IsVideoHasBackup also looks at the pair's own flag.
TEST_F(FeedstageBackupTest, PairsOfTheCachedRecord) {
    SProcessorVInfo& v = src.V(0, 0x20017);
    v.hotBackup.value1 = 1;
    v.hotBackup.pairs = {Pair(1, false, 3, 4), Pair(2, true, 5, 6)};
    EXPECT_TRUE(face.IsHotBackupEnable(0));
    std::vector<std::pair<int, SSignalPosInfo>> list;
    ASSERT_TRUE(face.GetHotBackupBackVideo(0, list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].first, 2);
    EXPECT_EQ(list[1].second.slotNum, 6);
    EXPECT_EQ(list[1].second.sourceType, 32);
    ASSERT_TRUE(face.GetHotBackupMainVideo(0, list));
    // The list still held the backup inputs from the call before. Had the second call appended,
    // the first entry would show slot 4 instead of 3.
    EXPECT_EQ(list[0].second.slotNum, 3);
    SSignalPosInfo backup;
    EXPECT_FALSE(face.IsVideoHasBackup(0, 1, backup));  // stored but switched off
    ASSERT_TRUE(face.IsVideoHasBackup(0, 2, backup));
    EXPECT_EQ(backup.slotNum, 6);
    EXPECT_EQ(backup.sourceIndex, 2);
    // The record is untouched here; being offline is enough to turn the answer to false.
    src.offline = {0};
    EXPECT_FALSE(face.IsHotBackupEnable(0));

    src.offline.clear();
    SSignalPosInfo m, b;
    m.slotNum = 7;
    b.slotNum = 8;
    EXPECT_EQ(face.SetHotBackupPair(0, 1, m, b), 0u);
    // Pair 1 started switched off. Setting its inputs also turns it on in the cache, which is why
    // IsVideoHasBackup now succeeds for it.
    EXPECT_EQ(v.hotBackup.pairs[0].bytes[1], 1);
    ASSERT_TRUE(face.IsVideoHasBackup(0, 1, backup));
    EXPECT_EQ(backup.slotNum, 8);
}

// An offline change takes two paths with separate outcomes: the project's pairs are rewritten,
// while the view's refusal becomes the return value and keeps the cache as it was.
TEST_F(FeedstageBackupTest, OfflinePairChangesTheProjectAndReportsTheRefusal) {
    SProcessorVInfo& v = src.V(0, 0x20017);
    v.hotBackup.pairs = {Pair(3, false, 1, 2)};
    CSender sender;
    ProjectPairs(sender, 2);
    src.offline = {0};
    // The recording view answers the named step with 0xE0830999, so that code in a result shows
    // that the call got as far as the view.
    vop.failStep = "pair";
    SSignalPosInfo m, b;
    m.slotNum = 9;
    b.slotNum = 10;
    EXPECT_EQ(face.SetHotBackupPair(0, 3, m, b), 0xE0830999u);
    SInputVideoHotBackup out;
    sender.GetHotBackupInfo(out);
    // Still two entries: matching pairs are edited in place and none is added. Both copies of id 3
    // must carry the new slots, so the search may not end at the first.
    ASSERT_EQ(out.pairs.size(), 2);
    for (const SInputVideoBackupPair& e : out.pairs) {
        EXPECT_EQ(e.main.slotNum, 9);
        EXPECT_EQ(e.backup.slotNum, 10);
        // The project copy takes the new inputs but not the switch, unlike the cached pair of an
        // accepted online change.
        EXPECT_FALSE(e.bEnable);
    }
    int32_t cachedMain = 0;
    std::memcpy(&cachedMain, v.hotBackup.pairs[0].bytes + 4, 4);
    EXPECT_EQ(cachedMain, 1);  // the refused device's cache stays
}

// The group is found by its groupIndex, not by its position: index 4 sits at position 1. The view
// is given 4 with value 2, and the cached value lands on that same entry.
TEST_F(FeedstageBackupTest, SignalBackupOfTheCurrentGroup) {
    SProcessorVInfo& v = src.V(0, 0x20017);
    v.groups.resize(2);
    v.groups[1].groupIndex = 4;
    v.curGroupIndex = 4;
    EXPECT_EQ(face.SetSignalBackup(0, 2), 0u);
    EXPECT_EQ(vop.groups, (std::vector<int>{4}));
    EXPECT_EQ(vop.values, (std::vector<int>{2}));
    EXPECT_EQ(v.groups[1].signalBackup, 2);
    EXPECT_EQ(v.groups[0].signalBackup, 0);
    // A negative index has its own code, different from the 0xE0830001 given when a controller has
    // no record.
    EXPECT_EQ(face.SetSignalBackup(-1, 2), 0xE0830000u);
}

TEST_F(FeedstageBackupTest, MosaicPartnersAndGroups) {
    SProcessorVInfo& v = src.V(0, 0x20017);
    Input(v, 0, 1, 0, 17);
    Input(v, 0, 1, 1, 18);
    Input(v, 0, 1, 2, 16);
    Input(v, 1, 2, 0, 32);
    Input(v, 1, 2, 1, 16);
    Input(v, 1, 2, 2, 37);
    // Starts with one blank entry to show that the call appends: 1 + 4 = 5. Of the six inputs,
    // types 32 and 37 are skipped.
    std::vector<SSignalPosInfo> list(1);
    ASSERT_TRUE(face.GetMosaicSupportSignals(0, list));
    EXPECT_EQ(list.size(), 5u);  // one kept, four added, the SDI and mosaic inputs left out
    SSignalPosInfo hdmi, partner;
    hdmi.slotNum = 1;
    hdmi.sourceType = 17;
    // Type 17 is matched with type 32, a different type, on the other board. The type 18 input
    // beside it is passed over.
    ASSERT_TRUE(face.GetMosaicMatchingSignal(0, hdmi, partner));
    EXPECT_EQ(partner.sourceType, 32);
    EXPECT_EQ(partner.slotNum, 2);
    SSignalPosInfo dvi;
    dvi.slotNum = 1;
    dvi.sourceIndex = 2;
    dvi.sourceType = 16;
    // Type 16 pairs with its own type, so the search has to step over the asking input itself
    // (slot 1, index 2) to reach slot 2, index 1.
    ASSERT_TRUE(face.GetMosaicMatchingSignal(0, dvi, partner));
    EXPECT_EQ(partner.slotNum, 2);
    EXPECT_EQ(partner.sourceIndex, 1);
    // The SDI side of a pair finds its HDMI input.
    SSignalPosInfo sdi, hdmiPartner;
    sdi.slotNum = 2;
    sdi.sourceType = 32;
    ASSERT_TRUE(face.GetMosaicMatchingSignal(0, sdi, hdmiPartner));
    EXPECT_EQ(hdmiPartner.sourceType, 17);
    EXPECT_EQ(hdmiPartner.slotNum, 1);
    EXPECT_EQ(hdmiPartner.sourceIndex, 0);
    // An input alone of its type: no partner, the record takes only the type.
    SSignalPosInfo mosaic, none;
    mosaic.slotNum = 2;
    mosaic.sourceIndex = 2;
    mosaic.sourceType = 37;
    none.slotNum = 7;
    // The type is written even on failure, so a caller must go by the return value and not by
    // whether the record changed.
    EXPECT_FALSE(face.GetMosaicMatchingSignal(0, mosaic, none));
    EXPECT_EQ(none.sourceType, 37);
    EXPECT_EQ(none.slotNum, 7);

    SInputVideoGrouping g;
    g.count = 9;
    // With no groups cached the answer is 1 and the caller's record keeps its count of 9, which
    // the later SetMosaicInfo then stores.
    EXPECT_EQ(face.GetMosaicInfo(0, g), 1u);
    EXPECT_EQ(g.count, 9);
    SInputVideoGrouping a;
    a.number = 1;
    // The group has to be in the cache before it can be set, because SetMosaicInfo replaces a
    // matching number and does not add one.
    v.groupings.push_back(a);
    g.number = 1;
    g.interfaces.resize(2);
    EXPECT_EQ(face.SetMosaicInfo(0, g), 0u);
    SInputVideoGrouping back;
    EXPECT_EQ(face.GetMosaicInfo(0, back), 0u);
    EXPECT_EQ(back.count, 9);
    EXPECT_EQ(back.interfaces.size(), 2u);

    src.types[0] = 0x2001D;  // another model offers no mosaic
    list.clear();
    EXPECT_FALSE(face.GetMosaicSupportSignals(0, list));
    EXPECT_TRUE(list.empty());
}

// Fibre settings reach the cache after the device has accepted them. Unlike the hot backup switch,
// the loop switch is refused in demo mode, with the same code as an unknown fibre.
TEST_F(FeedstageBackupTest, FibreLoopSwitch) {
    SProcessorVInfo& v = src.V(0, 0x20017);
    v.boardCount = 2;
    v.boards[1].present = 1;
    v.boards[1].boardClass = 5;
    // The fibre is addressed by the 4 given here, not by its position 0 on the board, so calls
    // with 5 or 6 find nothing.
    v.boards[1].fibers.push_back(SVFiberEntry(4));
    src.demo = true;
    EXPECT_EQ(face.SetFiberVideoLoopEnable(0, 4, true), 0x80000008u);
    EXPECT_EQ(v.boards[1].fibers[0].videoLoop, 0);
    src.demo = false;
    EXPECT_EQ(face.SetFiberVideoLoopEnable(0, 4, true), 0u);
    EXPECT_EQ(v.boards[1].fibers[0].videoLoop, 1);
    EXPECT_EQ(face.SetFiberVideoLoopEnable(0, 5, true), 0x80000008u);
    std::vector<SSignalPosInfo> members;
    SSignalPosInfo p;
    p.slotNum = 3;
    members.push_back(p);
    vop.failStep = "members";
    EXPECT_EQ(face.SetFiberVideoLoopSelectSignals(0, 4, members), 0xE0830999u);
    // The refused list must leave no trace; the same call succeeds once the failing step is
    // cleared.
    EXPECT_TRUE(v.boards[1].fibers[0].loopMembers.empty());
    vop.failStep.clear();
    EXPECT_EQ(face.SetFiberVideoLoopSelectSignals(0, 4, members), 0u);
    ASSERT_EQ(v.boards[1].fibers[0].loopMembers.size(), 1u);
    EXPECT_EQ(v.boards[1].fibers[0].loopMembers[0].slotNum, 3);
    EXPECT_EQ(face.SetFiberVideoLoopSelectSignals(0, 6, members), 0x80000008u);
    // Two stale entries go in and one comes out, so a successful read replaces the list.
    std::vector<SSignalPosInfo> read(2);
    ASSERT_EQ(face.GetFiberVideoLoopSelectSignals(0, 4, read), 0u);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].slotNum, 3);

    // Offline and "no record" are told apart by their codes.
    read.resize(2);
    // Sender 1 is offline and also has no record. The offline check comes first, and it returns
    // before the list is touched; the missing record empties it.
    src.offline.insert(1);
    EXPECT_EQ(face.GetFiberVideoLoopSelectSignals(1, 4, read), 0xE0830001u) << "offline";
    EXPECT_EQ(read.size(), 2u) << "left as it was";
    src.offline.clear();
    EXPECT_EQ(face.GetFiberVideoLoopSelectSignals(1, 4, read), 0x80000008u) << "no record";
    EXPECT_TRUE(read.empty());
}

// While the sender is online the project copy is left to the sender-data refresh.
TEST_F(FeedstageBackupTest, OnlineChangeLeavesTheProjectCopy) {
    SProcessorVInfo& v = src.V(0, 0x20017);
    v.hotBackup.pairs = {Pair(3, false, 1, 2)};
    CSender sender;
    ProjectPairs(sender, 1);
    src.demo = true;
    EXPECT_EQ(face.SetSignalHotBackUpEnable(0, 3, true), 0u);
    // The switch is cached at once in demo mode, while the project's pair keeps bEnable false.
    EXPECT_EQ(v.hotBackup.pairs[0].bytes[1], 1);
    SInputVideoHotBackup out;
    sender.GetHotBackupInfo(out);
    ASSERT_EQ(out.pairs.size(), 1);
    EXPECT_FALSE(out.pairs[0].bEnable);
}

TEST_F(FeedstageBackupTest, SignalBackupOfAController) {
    src.prcClass = 2;
    manager.Cur()->prc.prcClass = 2;
    src.demo = true;
    // For class 2 the setting lives in this record's signalBackupMode instead of in a signal
    // group.
    SNewSenderCardInfo& z = src.Z(0, 27);
    EXPECT_EQ(face.SetSignalBackup(0, 1), 0u);
    EXPECT_EQ(z.signalBackupMode, 1);
    EXPECT_EQ(face.SetSignalBackup(1, 1), 0xE0830001u);  // no record
}

// A mosaic record replaces the group of its own number only.
TEST_F(FeedstageBackupTest, MosaicRecordReplacesItsOwnGroup) {
    SProcessorVInfo& v = src.V(0, 0x20017);
    SInputVideoGrouping other, mine;
    other.number = 2;
    other.count = 3;
    mine.number = 1;
    // Group 1 is stored behind group 2, so a write that simply took the first entry would turn the
    // count of 3 into 9.
    v.groupings = {other, mine};
    SInputVideoGrouping g;
    g.number = 1;
    g.count = 9;
    EXPECT_EQ(face.SetMosaicInfo(0, g), 0u);
    EXPECT_EQ(v.groupings[0].count, 3);
    EXPECT_EQ(v.groupings[1].count, 9);
    g.number = 5;  // no such group: nothing changes
    g.count = 4;
    // An unmatched number still returns 0, so success does not prove that a group was stored.
    EXPECT_EQ(face.SetMosaicInfo(0, g), 0u);
    EXPECT_EQ(v.groupings[0].count, 3);
    EXPECT_EQ(v.groupings[1].count, 9);
}

}  // namespace
