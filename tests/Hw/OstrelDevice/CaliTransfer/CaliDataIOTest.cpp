/*
 * Checks the parts of the calibration transfer that need no traffic: binding to senders, argument
 * limits, progress and cancel reporting, and what a list of receiving cards supports. A test
 * builds the transfer object over a sender set, puts made-up card records straight into its
 * RcvInfos list and compares the answers; no simulator is started. Progress and cancel go through
 * the CDeviceManager singleton, whose records outlive a test, so a test that starts a record must
 * also finish it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "../Receiver/ReceiverTestUtil.h"
#include "CNewBrightCorrectCoef.h"
#include "CaliDataIO.h"
#include "DeviceManager.h"
#include "ProcessorOP.h"
#include "ProgressWatcher.h"

using namespace fenxtest;
using nettest::Ip;

namespace {

// The link is declared before the set because the set is built with its address and must be
// destroyed first.
struct CaliFrame : ::testing::Test {
    CaliFrame() : link(Ip("127.0.54.1"), 9099), s(enSenderS, enCnntUDPCascade, &link) {}
    std::unique_ptr<CCaliDataIO> Make() {
        auto* op = dynamic_cast<CProcessorOP*>(s.set->GetDeviceOP()->GetProcessorOP());
        auto* info = dynamic_cast<CDeviceInfo*>(s.set->GetDeviceInfo());
        std::unique_ptr<CCaliDataIO> io(new CCaliDataIO(s.Op(), op, info, nullptr));
        // The pacing clock reads the fixture's now, so time moves only when a test adds to it, and
        // the object must not outlive the fixture.
        io->SetClock([this] { return now; });
        return io;
    }
    // The fixture owns the records and RcvInfos holds plain pointers to them, so a replaced list
    // leaves its cards valid until the test ends.
    SRcvCardInfo* Card(int32_t type, uint8_t capA, uint8_t capB = 0, uint8_t mem = 0) {
        cards.emplace_back(new SRcvCardInfo);
        SRcvCardInfo* c = cards.back().get();
        c->cardType = uint32_t(type);
        c->caliCapA = capA;
        c->caliCapB = capB;
        c->caliMemSize = mem;
        return c;
    }
    CDeviceChainIOUDP link;
    SRcvSet s;
    uint64_t now = 1000;
    std::vector<std::unique_ptr<SRcvCardInfo>> cards;
};

// With no sender both Init and ChangeSendCard refuse, and Init leaves no coefficient set behind.
// Once a sender of four ports exists, Init makes an 8 x 4 set that the object owns.
TEST_F(CaliFrame, BindingNeedsOneToTwoHundredFiftyFiveSenders) {
    auto io = Make();
    EXPECT_EQ(io->Init(8, 4, 0, false), 0xE0830000u);
    EXPECT_EQ(io->CoefSet(), nullptr);
    EXPECT_EQ(io->ChangeSendCard(0), 0xE0830000u);

    s.AddS(0, 4);
    EXPECT_EQ(io->Init(8, 4, 0, true), 0u);
    ASSERT_NE(io->CoefSet(), nullptr);
    EXPECT_TRUE(io->OwnsCoef());
    EXPECT_EQ(io->CoefSet()->GetWidth(), 8);
    EXPECT_EQ(io->CoefSet()->GetHeight(), 4);
    EXPECT_EQ(io->PortCount(), 4);

    // The set made by Init goes (ASan would report it); the caller's stays.
    CCNewBrightCorrectCoef mine;
    EXPECT_EQ(io->SetCorrectCoefPtr(0, &mine), 0u);
    EXPECT_EQ(io->CoefSet(), &mine);
    EXPECT_FALSE(io->OwnsCoef());
    // The object goes first while the caller's set lives on; the next line then allocates in that
    // set, which must still be usable.
    io.reset();
    EXPECT_EQ(mine.AllocateCaliBuf(2, 2), mine.AllocateCaliBuf(2, 2));
}

TEST_F(CaliFrame, TwoHundredFiftyFiveSendersAtMost) {
    // Indices 0 to 254 make 255 senders, and the last of them can still be chosen. The sender
    // added below is number 256, and Init then refuses without making a set.
    for (uint32_t i = 0; i < 255; ++i) s.AddS(i, 2);
    auto io = Make();
    EXPECT_EQ(io->ChangeSendCard(254), 0u);
    s.AddS(255, 2);
    EXPECT_EQ(io->Init(8, 4, 0, false), 0xE0830000u);
    EXPECT_EQ(io->CoefSet(), nullptr);
}

// Offsets may be zero but not negative, and a coefficient rectangle needs data, a place from 0 and
// at least one pixel each way. Valid arguments succeed even though no set is bound.
TEST_F(CaliFrame, ArgumentChecks) {
    auto io = Make();
    EXPECT_EQ(io->SetScOffset(-1, 0), 0xE0830000u);
    EXPECT_EQ(io->SetScOffset(0, -1), 0xE0830000u);
    EXPECT_EQ(io->SetScOffset(3, 4), 0u);
    S9FloatCoef f{};
    EXPECT_EQ(io->SetCoef(nullptr, 0, 0, 1, 1), 0xE0830000u);
    EXPECT_EQ(io->SetCoef(&f, -1, 0, 1, 1), 0xE0830000u);
    EXPECT_EQ(io->SetCoef(&f, 0, 0, 0, 1), 0xE0830000u);
    EXPECT_EQ(io->SetCoef(&f, 0, 0, 1, 1), 0u);  // no set: nothing to write
    EXPECT_EQ(io->ChangeScrnSize(4, 4), 0u);
}

TEST_F(CaliFrame, ChipCalibrationByte) {
    // 0x0B: 2 + 3 quarters = 2.75, tenths.
    EXPECT_FLOAT_EQ(CCaliDataIO::GetChipCaliFloatData(0x0B), 0.275f);
    // The upper six bits are the whole part and the lower two the quarters, so 0xFF is the largest
    // value: 63.75 tenths, or 6.375.
    EXPECT_FLOAT_EQ(CCaliDataIO::GetChipCaliFloatData(0xFF), (63 + 0.75f) / 10);
}

TEST_F(CaliFrame, ProgressIsPacedAndMappedToTheWatcherRange) {
    CDeviceManager* m = CDeviceManager::getInstance();
    auto io = Make();
    SProgressWatcherEx2 w;
    w.rangeBegin = 20;
    w.rangeEnd = 60;
    io->SetProgressWatcher(&w);
    // Half of the work lands halfway between 20 and 60, at 40 percent, so 0.4 is published. The
    // true argument publishes at once, and the save and read-back records both get the value.
    io->SetProgress(50, 100);
    io->NotifyProgress(true);
    EXPECT_FLOAT_EQ(m->GetCurrentProgressValue(enTfSaveCaliCoef), 0.4f);
    EXPECT_FLOAT_EQ(m->GetCurrentProgressValue(enTfReadbackCaliCoef), 0.4f);

    // Full progress maps to the range's end, 60 percent. The forced call published at clock 1000,
    // so 1120 is still too early and 1121 is the first time that passes.
    io->SetProgress(100, 100);
    now += 120;  // not more than 120 ms: nothing published
    io->NotifyProgress(false);
    EXPECT_FLOAT_EQ(m->GetCurrentProgressValue(enTfSaveCaliCoef), 0.4f);
    now += 1;
    io->NotifyProgress(false);
    EXPECT_FLOAT_EQ(m->GetCurrentProgressValue(enTfSaveCaliCoef), 0.6f);

    // Without a watcher the ratio itself, clamped to 1.
    io->SetProgressWatcher(nullptr);
    // 300 of 100 would be 3.0, so this shows the upper clamp.
    io->SetProgress(300, 100);
    io->NotifyProgress(true);
    EXPECT_FLOAT_EQ(m->GetCurrentProgressValue(enTfSaveCaliCoef), 1.0f);
}

TEST_F(CaliFrame, CancelFollowsTheRunningRecord) {
    CDeviceManager* m = CDeviceManager::getInstance();
    auto io = Make();
    EXPECT_FALSE(io->IsNeedCancel());
    m->SetCurrentProgressStart(enTfReadbackCaliCoef);
    m->CancelCurrentProgressOp(enTfReadbackCaliCoef);
    EXPECT_TRUE(io->IsNeedCancel());
    // A cancel counts only while its record runs; finishing the record clears the answer although
    // nothing else was reset.
    m->SetCurrentProgressbFinish(enTfReadbackCaliCoef, true);
    EXPECT_FALSE(io->IsNeedCancel());
    // A running save answers for itself, before the read-back record.
    m->SetCurrentProgressStart(enTfSaveCaliCoef);
    m->SetCurrentProgressStart(enTfReadbackCaliCoef);
    m->CancelCurrentProgressOp(enTfReadbackCaliCoef);
    EXPECT_FALSE(io->IsNeedCancel()) << "the save runs and is not cancelled";
    // Both records are finished here because a running one would change what IsNeedCancel answers
    // in a later test.
    m->SetCurrentProgressbFinish(enTfSaveCaliCoef, true);
    m->SetCurrentProgressbFinish(enTfReadbackCaliCoef, true);
}

TEST_F(CaliFrame, SupportQueriesOverTheCards) {
    auto io = Make();
    // This is a reference to the object's own list, so each assignment below changes what the
    // queries see. An empty list, or one of nulls alone, supports nothing.
    auto& list = io->RcvInfos();
    EXPECT_FALSE(io->GetRcvSDRAMSupportFlag());
    EXPECT_FALSE(io->IsSupport14BitCorrect());
    EXPECT_FALSE(io->IsAllCendrovanRcvCard());
    list = {nullptr};
    EXPECT_FALSE(io->IsSupport16BitFCCLData());

    // Byte A 0xC4 holds 0x80 for 16-bit FCCL, 0x40 for 14-bit and 0x04 for SDRAM. Byte B 0x90 and
    // 0x12 share only 0x10, the double calibration bit. The null between the cards is passed over
    // by these queries.
    list = {Card(30, 0xC4, 0x90), nullptr, Card(45, 0xC4, 0x12)};
    EXPECT_TRUE(io->GetRcvSDRAMSupportFlag());
    EXPECT_TRUE(io->IsSupport14BitCorrect());
    EXPECT_TRUE(io->IsSupport16BitFCCLData());
    EXPECT_TRUE(io->IsSupportDoubleCalibration());
    EXPECT_FALSE(io->IsSupport8BitCalibrationEx());  // the first has neither 0x02 nor 0x04
    EXPECT_FALSE(io->IsAllCendrovanRcvCard());
    EXPECT_TRUE(io->IsCendrovanRcvCard(0, 0, 0) == false);
    list[2]->rcvIndex = 2;
    list[0]->rcvIndex = 1;
    EXPECT_TRUE(io->IsCendrovanRcvCard(0, 0, 2));
    EXPECT_FALSE(io->IsCendrovanRcvCard(0, 0, 1));

    // Type 27 is not above 27.
    list = {Card(27, 0x40)};
    EXPECT_FALSE(io->IsSupport14BitCorrect());
    // Both types count as the P kind, but they belong to different length groups, so the mixed
    // list gets the common lengths of 1 MiB and 768 KiB.
    list = {Card(47, 0), Card(53, 0)};
    EXPECT_TRUE(io->IsAllCendrovanPRcvCard());
    int a = 0, b = 0;
    io->GetMaxSupport14BitCoefDataLen(a, b);
    EXPECT_EQ(a, 0x100000);
    EXPECT_EQ(b, 0xC0000);
    // Every card of 47, 48, 51 or 52; every card of 53 or 55.
    list = {Card(48, 0), Card(51, 0), Card(52, 0), Card(47, 0)};
    io->GetMaxSupport14BitCoefDataLen(a, b);
    EXPECT_EQ(a, 0x200000);
    EXPECT_EQ(b, 0x180000);
    list = {Card(55, 0), Card(53, 0)};
    io->GetMaxSupport14BitCoefDataLen(a, b);
    EXPECT_EQ(a, 0x200000);
    EXPECT_EQ(b, 0x200000);
    EXPECT_FALSE(io->IsAllCendrovanPRcvCard()) << "55 is not among them";
    // Byte B bit 0x04 alone is the extended 8-bit calibration too.
    list = {Card(20, 0, 0x04), Card(20, 0, 0x02)};
    // Each card may qualify through a different bit; the list needs no bit common to all.
    EXPECT_TRUE(io->IsSupport8BitCalibrationEx());
    io->GetMaxSupport8BitCoefDataLen(a, b);
    EXPECT_EQ(a, 0xC0000);
    EXPECT_EQ(b, 0xC0000);
}

// One 14-bit card of each type: the model lists of the type queries.
TEST_F(CaliFrame, TypeQueriesForEveryCardType) {
    auto io = Make();
    const std::set<int32_t> cendrovanP = {47, 48, 51, 52, 53};
    const std::set<int32_t> large = {47, 48, 51, 52};
    for (int32_t type = 0; type < 256; ++type) {
        SCOPED_TRACE(type);
        // Byte A 0x40 is set for every type, so the 14-bit answer turns on the type number alone.
        io->RcvInfos() = {Card(type, 0x40)};
        EXPECT_EQ(io->IsAllCendrovanRcvCard(), type == 45);
        EXPECT_EQ(io->IsAllCendrovanPRcvCard(), cendrovanP.count(type) == 1);
        EXPECT_EQ(io->IsSupport14BitCorrect(), type > 27);
        int a = 0, b = 0;
        io->GetMaxSupport14BitCoefDataLen(a, b);
        // Type 55 has the long lengths of 53 yet is missing from the P set above, so the two lists
        // can't be merged.
        const bool sixteenMB = type == 53 || type == 55;
        EXPECT_EQ(a, large.count(type) || sixteenMB ? 0x200000 : 0x100000);
        EXPECT_EQ(b, large.count(type) ? 0x180000 : sixteenMB ? 0x200000 : 0xC0000);
    }
}

// Two conditions must hold together: feature flag 0x20 on every sender and byte A bit 0x04 on the
// cards. One flagged sender of two isn't enough, and the last check keeps both senders flagged but
// takes the card bit away.
TEST_F(CaliFrame, SdramNeedsTheQuickFlagOfEverySender) {
    s.AddS(0, 2);
    s.AddS(1, 2);
    auto io = Make();
    ASSERT_EQ(io->ChangeSendCard(0), 0u);
    io->RcvInfos() = {Card(30, 0x04)};
    EXPECT_FALSE(io->GetSenderQuickSupportFlag());
    EXPECT_FALSE(io->IsSupportSDRAM());
    s.SInfo()->GetSenderSInfoByIndex(0)->featureFlags = 0x20;
    EXPECT_FALSE(io->IsSupportSDRAM());
    s.SInfo()->GetSenderSInfoByIndex(1)->featureFlags = 0x20;
    EXPECT_TRUE(io->IsSupportSDRAM());
    io->RcvInfos() = {Card(30, 0x40)};
    EXPECT_FALSE(io->IsSupportSDRAM());
}

// The second USB kind and a simulated set take the cards' word alone.
TEST(CaliFrameSpecialUsb, SkipsTheSenderQuestion) {
    // No sender is added, so there is no feature flag to find, and the card's 0x04 alone must give
    // the answer.
    for (EnPrcSetCnntType cnnt : {enCnntUSBSpecial, enCnntSimulate}) {
        CDeviceChainIOUDP link(Ip("127.0.54.1"), 9099);
        SRcvSet s(enSenderS, cnnt, &link);
        // A simulated set has no operations.
        IDeviceOP* ops = s.set->GetDeviceOP();
        // For the simulated set both operation pointers are null, so the constructor and the query
        // have to work without them.
        auto* op = ops ? dynamic_cast<CProcessorOP*>(ops->GetProcessorOP()) : nullptr;
        CCaliDataIO io(ops ? s.Op() : nullptr, op,
                       dynamic_cast<CDeviceInfo*>(s.set->GetDeviceInfo()), nullptr);
        SRcvCardInfo card;
        card.caliCapA = 0x04;
        io.RcvInfos() = {&card};
        EXPECT_TRUE(io.IsSupportSDRAM()) << cnnt;
    }
}

// Z-family senders take the quick transfer.
TEST(CaliFrameFamilies, ZAndVideoProcessorsTakeTheQuickTransfer) {
    CDeviceChainIOUDP link(Ip("127.0.54.1"), 9099);
    SRcvSet z(enSenderZ, enCnntUDPCascade, &link);
    z.AddZ(0, 2, 0);
    auto* op = dynamic_cast<CProcessorOP*>(z.set->GetDeviceOP()->GetProcessorOP());
    CCaliDataIO io(z.Op(), op, dynamic_cast<CDeviceInfo*>(z.set->GetDeviceInfo()), nullptr);
    // The test sets no 0x20 flag here, unlike for the S senders.
    ASSERT_EQ(io.ChangeSendCard(0), 0u);
    EXPECT_TRUE(io.GetSenderQuickSupportFlag());
}

// The cases fit a size code s with bits 1-2 of byte B as its low part and bits 1-2 of the memory
// byte as its high part: 0x06 and 0x06 give 3 + 12 = 15. The length is (s + 1) * 0x10000 pixels at
// 4 bytes, or 8 for 14-bit cards. The smallest s decides, and one card with s = 0 sends the whole
// list back to the lengths by type.
TEST_F(CaliFrame, CardMemoryFromTheSizeCode) {
    struct Case {
        std::vector<std::vector<int>> cards;  // type, byte A, byte B, memory byte; {} = null
        int first, second;
    } cases[] = {
        {{}, 0xC0000, 0xC0000},
        // s = 1: (1 + 1) * 0x10000 * 4.
        {{{30, 0, 0x02, 0}}, 0x80000, 0x80000},
        // s = 4 from the memory byte: 5 * 0x10000 * 4.
        {{{30, 0, 0, 0x02}}, 0x140000, 0x140000},
        // smallest of s = 1 and s = 3, 14-bit: 2 * 0x10000 * 8.
        {{{30, 0x40, 0x02, 0}, {30, 0x40, 0x06, 0}}, 0x100000, 0x100000},
        // s = 15: 16 * 0x10000 * 8.
        {{{30, 0x40, 0x06, 0x06}}, 0x800000, 0x800000},
        // a size-0 card among 8-bit cards
        {{{30, 0, 0x02, 0}, {30, 0, 0, 0}}, 0xC0000, 0xC0000},
        {{{30, 0x40, 0, 0}}, 0x100000, 0xC0000},
        {{{47, 0x40, 0, 0}, {52, 0x40, 0x02, 0}}, 0x200000, 0x180000},
        {{{53, 0x40, 0, 0}, {55, 0x40, 0, 0}}, 0x200000, 0x200000},
        // a gap in the list keeps the smaller sizes
        {{{47, 0x40, 0, 0}, {}}, 0x100000, 0xC0000},
    };
    // One object serves all cases, so a length remembered from an earlier list would show up as a
    // failure.
    auto io = Make();
    for (const auto& c : cases) {
        std::vector<SRcvCardInfo*> list;
        for (const auto& v : c.cards)
            list.push_back(v.empty() ? nullptr
                                     : Card(v[0], uint8_t(v[1]), uint8_t(v[2]), uint8_t(v[3])));
        io->RcvInfos() = list;
        int a = 0, b = 0;
        io->GetSupportCalibrationLen(a, b);
        EXPECT_EQ(a, c.first) << c.cards.size();
        EXPECT_EQ(b, c.second) << c.cards.size();
    }
}

}  // namespace
