// Card-area packs and output-offset records of one sender port: chain
// order, reverse order for the backup port, several screens, origins,
// capacity, gaps and the 16-bit wrap of the edges.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "LayoutFixture.h"
#include "SendAndSaveRcvLayout.h"

using namespace layouttest;

namespace {

// The 10 bytes of an area slot, big-endian.
std::vector<uint8_t> Area(int left, int top, int right, int bottom) {
    std::vector<uint8_t> s;
    for (int v : {left, top, right, bottom}) {
        s.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
        s.push_back(static_cast<uint8_t>(v & 0xFF));
    }
    s.push_back(0);
    s.push_back(0);
    return s;
}

std::vector<uint8_t> SlotOf(const SCardAreaPack& p, int j) {
    return std::vector<uint8_t>(p.data + 4 + 10 * j, p.data + 14 + 10 * j);
}

std::vector<SCardAreaPack> Packs(unsigned n) {
    std::vector<SCardAreaPack> v(n);
    for (SCardAreaPack& p : v) {
        std::memset(p.data, 0, sizeof(p.data));
        p.data[0] = 0x02;
    }
    return v;
}

// A chain of n receivers 16 wide on sender 0, port 1, receiver k at x = 16k.
void Line(CRcvLayout& l, int n) {
    std::vector<Rcv> v;
    for (int k = 0; k < n; ++k) v.push_back({0, 1, k, 16 * k, 8, 16, 4, kInited});
    Fill(l, v);
}

TEST(CardAreaPacks, EmptyPort) {
    CRcvLayout l;
    Line(l, 0);
    CSendAndSaveRcvLayout b(&l);
    std::vector<SCardAreaPack> packs = Packs(2);
    unsigned count = 2;
    ASSERT_EQ(b.GetCardAreaPacksEx(packs.data(), &count, 0, 0, 1, false), 0u);
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(packs[0].data[3], 0);
    for (int j = 0; j < 128; ++j) EXPECT_EQ(SlotOf(packs[0], j), Area(0, 0, 128, 128)) << j;
    struct {
        const char* name;
        bool reverse, relative;
    } none[] = {{"relative", false, true}, {"reverse", true, false}};
    for (const auto& c : none) {
        count = 2;
        if (c.reverse)
            b.GetCardAreaPacksExForBackup(packs.data(), &count, 0, 0, 1, c.relative);
        else
            b.GetCardAreaPacksEx(packs.data(), &count, 0, 0, 1, c.relative);
        EXPECT_EQ(count, 0u) << c.name;
    }
}

TEST(CardAreaPacks, ChainOrderFillAndCapacity) {
    CRcvLayout l;
    Line(l, 130);
    CSendAndSaveRcvLayout b(&l);
    std::vector<SCardAreaPack> packs = Packs(8);
    unsigned count = 8;
    ASSERT_EQ(b.GetCardAreaPacksEx(packs.data(), &count, 100, 0, 1, false), 0u);
    ASSERT_EQ(count, 2u);
    EXPECT_EQ(packs[0].data[0], 0x02);  // the caller's kind stays
    EXPECT_EQ(packs[1].data[3], 1);
    // Receiver 127 at x 2032, y 8 + the offset 100.
    EXPECT_EQ(SlotOf(packs[0], 127), Area(2032, 108, 2048, 112));
    const std::vector<uint8_t> e128 = Area(2048, 108, 2064, 112), e129 = Area(2064, 108, 2080, 112);
    for (int j = 0; j < 128; ++j) EXPECT_EQ(SlotOf(packs[1], j), j % 2 ? e129 : e128) << j;

    // Eight packs take 1024 of 1100 receivers; the rest are dropped.
    CRcvLayout many;
    Line(many, 1100);
    CSendAndSaveRcvLayout bm(&many);
    count = 8;
    bm.GetCardAreaPacksEx(packs.data(), &count, 0, 0, 1, false);
    EXPECT_EQ(count, 8u);
    EXPECT_EQ(packs[7].data[3], 7);
    EXPECT_EQ(SlotOf(packs[7], 127), Area(16 * 1023 % 65536, 8, (16 * 1023 + 16) % 65536, 12));
}

TEST(CardAreaPacks, SeveralScreens) {
    CRcvLayout l;
    Line(l, 50);
    l.GetSenderInfo(0, 1)->multiCntShow = 3;
    CSendAndSaveRcvLayout b(&l);
    std::vector<SCardAreaPack> packs = Packs(4);
    unsigned count = 4;
    b.GetCardAreaPacksEx(packs.data(), &count, 0, 0, 1, false);  // delegates
    ASSERT_EQ(count, 2u);                                        // 150 areas
    auto area = [](int k) { return Area(16 * k, 8, 16 * k + 16, 12); };
    EXPECT_EQ(SlotOf(packs[0], 0), area(0));
    EXPECT_EQ(SlotOf(packs[0], 50), area(0));    // second copy
    EXPECT_EQ(SlotOf(packs[0], 127), area(27));  // 28th of the third copy
    EXPECT_EQ(SlotOf(packs[1], 0), area(28));
    EXPECT_EQ(SlotOf(packs[1], 21), area(49));
    EXPECT_EQ(SlotOf(packs[1], 22), area(28));  // the 22 repeat
    EXPECT_EQ(SlotOf(packs[1], 127), area(28 + 105 % 22));
}

TEST(CardAreaPacks, ReverseOrderAndBackupOffsets) {
    CRcvLayout l;
    Line(l, 3);  // P, Q, R at x 0, 16, 32
    for (int i = 0; i < 3; ++i) {
        l.GetRcvRegion(i)->flags |= CRcvLayout::FLAG_OUT_OFFSET;
        l.GetRcvRegion(i)->outOffset[0] = static_cast<uint8_t>(0xA0 + i);
    }
    CSendAndSaveRcvLayout b(&l);
    std::vector<SCardAreaPack> packs = Packs(1);
    unsigned count = 1;
    b.GetCardAreaPacksExForBackup(packs.data(), &count, 0, 0, 1, true);
    ASSERT_EQ(count, 1u);
    // Relative to the port's bound at (0, 8).
    const std::vector<uint8_t> P = Area(0, 0, 16, 4), Q = Area(16, 0, 32, 4),
                               R = Area(32, 0, 48, 4);
    const std::vector<uint8_t> order[] = {R, Q, P};
    for (int j = 0; j < 128; ++j) EXPECT_EQ(SlotOf(packs[0], j), order[j % 3]) << j;

    std::vector<SOutputOffset> rec(4);
    for (SOutputOffset& r : rec) std::memset(r.data, 0x11, sizeof(r.data));
    unsigned short n = 4;
    ASSERT_EQ(b.GetOutputOffsetPackForBackup(rec.data(), &n, false, 0, 1), 0u);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(rec[0].data[0], 0x11);  // the caller's bytes stay
    EXPECT_EQ(rec[0].data[3], 0);
    EXPECT_EQ(rec[0].data[4], 2);  // P counted from the end
    EXPECT_EQ(rec[0].data[5], 0xA0);
    EXPECT_EQ(rec[2].data[4], 0);
    EXPECT_EQ(rec[3].data[4], 0x11);  // not written
}

TEST(CardAreaPacks, OriginsAndWrap) {
    struct {
        const char* name;
        bool autoArea, reverse;
        int areaX, areaY;
        std::vector<uint8_t> slot;
    } cases[] = {
        {"bound of the port", true, false, -10, -20, Area(0, 0, 128, 64)},
        {"port area at or left of 0", false, false, -10, -20, Area(110, 60, 238, 124)},
        {"port area right of 0: the bound", false, false, 5, 5, Area(0, 0, 128, 64)},
        {"port area below 0 only: the bound", false, false, -10, 5, Area(0, 0, 128, 64)},
        // Reverse order: card 0 is the second slot, and the bound is the
        // origin whatever the port area says.
        {"reverse: the bound", false, true, -10, -20, Area(0, 0, 128, 64)},
    };
    for (const auto& c : cases) {
        CRcvLayout l;
        Fill(l, {{0, 1, 0, 100, 40, 128, 64, kInited}, {0, 1, 1, 65500, 40, 100, 64, kInited}});
        l.SetAutoCalPortArea(c.autoArea);
        l.GetSenderInfo(0, 1)->x = c.areaX;
        l.GetSenderInfo(0, 1)->y = c.areaY;
        CSendAndSaveRcvLayout b(&l);
        std::vector<SCardAreaPack> packs = Packs(1);
        unsigned count = 1;
        if (c.reverse)
            b.GetCardAreaPacksExForBackup(packs.data(), &count, 0, 0, 1, true);
        else
            b.GetCardAreaPacksEx(packs.data(), &count, 0, 0, 1, true);
        EXPECT_EQ(SlotOf(packs[0], c.reverse ? 1 : 0), c.slot) << c.name;
    }
    // Absolute: the right edge of 65500 + 100 wraps to 64.
    CRcvLayout l;
    Fill(l, {{0, 1, 0, 65500, 40, 100, 64, kInited}});
    CSendAndSaveRcvLayout b(&l);
    std::vector<SCardAreaPack> packs = Packs(1);
    unsigned count = 1;
    b.GetCardAreaPacksEx(packs.data(), &count, 0, 0, 1, false);
    EXPECT_EQ(SlotOf(packs[0], 0), Area(65500, 40, 64, 104));
}

// Regression: a place in the chain that no card holds was given record 0's
// area, so a card showed another card's picture; it is now left as the
// caller prepared it (zero in the repeated form).
TEST(CardAreaPacks, ChainGapKeepsTheSlot) {
    CRcvLayout l;
    Fill(l, {{0, 1, 0, 0, 0, 16, 4, kInited},
             {0, 1, 2, 32, 0, 16, 4, kInited},
             {0, 1, 0, 0, 0, 8, 8, 0}});
    CSendAndSaveRcvLayout b(&l);
    std::vector<SCardAreaPack> packs = Packs(1);
    std::memset(packs[0].data + 14, 0xEE, 10);
    unsigned count = 1;
    b.GetCardAreaPacksEx(packs.data(), &count, 0, 0, 1, false);
    const std::vector<uint8_t> prepared(10, 0xEE);
    EXPECT_EQ(SlotOf(packs[0], 1), prepared);
    EXPECT_EQ(SlotOf(packs[0], 4), prepared);  // repeated cyclically
    EXPECT_EQ(SlotOf(packs[0], 2), Area(32, 0, 48, 4));
    count = 1;
    b.GetCardAreaPacksForMultScreen(packs.data(), &count, 0, 0, 1, false);
    EXPECT_EQ(SlotOf(packs[0], 1), std::vector<uint8_t>(10, 0));
}

TEST(OutputOffsetPacks, QualifyingReceivers) {
    CRcvLayout l;
    Fill(l, {{0, 1, 4, 0, 0, 8, 8, kInited | CRcvLayout::FLAG_OUT_OFFSET},
             {0, 1, 5, 0, 0, 8, 8, 0},  // not inited: still taken
             {0, 1, 6, 0, 0, 8, 8, kNoUse | CRcvLayout::FLAG_OUT_OFFSET},
             {0, 2, 7, 0, 0, 8, 8, CRcvLayout::FLAG_OUT_OFFSET},
             {1, 1, 8, 0, 0, 8, 8, CRcvLayout::FLAG_OUT_OFFSET}});
    l.GetRcvRegion(0)->outOffset[63] = 0x77;
    CSendAndSaveRcvLayout b(&l);
    struct {
        const char* name;
        bool all;
        unsigned short room, made;
        std::vector<int> cards;
    } cases[] = {{"flagged", false, 8, 1, {4}},
                 {"all", true, 8, 2, {4, 5}},
                 {"room for one", true, 1, 1, {4}}};
    for (const auto& c : cases) {
        std::vector<SOutputOffset> rec(8);
        unsigned short n = c.room;
        ASSERT_EQ(b.GetOutputOffsetPack(rec.data(), &n, c.all, 0, 1), 0u) << c.name;
        ASSERT_EQ(n, c.made) << c.name;
        for (size_t i = 0; i < c.cards.size(); ++i)
            EXPECT_EQ(rec[i].data[3] * 256 + rec[i].data[4], c.cards[i]) << c.name;
        EXPECT_EQ(rec[0].data[68], 0x77) << c.name;
    }
}

}  // namespace
