// OE table and 16-to-16 data of the DU9832, with the values worked by hand
// from its weight table.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Oe990xRecords.h"
#include "configDLL6619.h"
#include "sc9904.h"

namespace {

// The DU9832 shares the 9904's register block.
class Du9832 : public ::testing::Test {
protected:
    void SetUp() override { Init_SC9904_PM_REG(m_regs.data(), 0); }
    void TearDown() override { Init_SC9904_PM_REG(nullptr, 0); }
    static int ShareSum(const int32_t* shares, int n) {
        int s = 0;
        for (int i = 0; i < n; ++i) s += shares[i];
        return s;
    }
    std::vector<uint16_t> m_regs = std::vector<uint16_t>(32768, 0);
    std::vector<uint16_t> m_image = std::vector<uint16_t>(32768, 0);
};

struct SScan {
    int scan;
    int unitSlots;
    int lowScan;
};

TEST_F(Du9832, UnitSlotsAndShares) {
    const SScan scans[] = {{8, 32, 1}, {9, 8, 0}, {1, 32, 1}, {64, 8, 0}};
    for (const auto& c : scans) {
        m_nScan = c.scan;
        ASSERT_EQ(CalcOeDu9832(m_image.data(), 2000, 64, 2.8, 100.0, 1, 1), 0) << c.scan;
        const auto& w = m_du9832oeclacblk;
        EXPECT_EQ(w.unitSlots, c.unitSlots) << c.scan;
        EXPECT_EQ(w.lowScan, c.lowScan) << c.scan;
        EXPECT_EQ(ShareSum(w.slotShare, w.slotCount), 512) << c.scan;
        for (int s = 0; s < 31; ++s) EXPECT_EQ(w.slotShare[s], 0) << c.scan;
        EXPECT_EQ(data_du9832_16t16.gammaTable[0], 0);
        EXPECT_EQ(data_du9832_16t16.levelCode[0], 0);
        for (int k = 0; k < 256; ++k) EXPECT_LE(data_du9832_16t16.gammaTable[k], 65535);
    }
    // Scan 9, total 2000: 8 ones and the weights up to 221 give 1322 in the
    // first 32 slots, then 253, 317 and a partial 108: 35 slots, shares
    // 338 (512 x 1322 / 2000), 65, 81, 28.
    m_nScan = 9;
    ASSERT_EQ(CalcOeDu9832(m_image.data(), 2000, 64, 2.8, 100.0, 1, 1), 0);
    const auto& w = m_du9832oeclacblk;
    ASSERT_EQ(w.slotCount, 35);
    EXPECT_EQ(w.slotShare[31], 338);
    EXPECT_EQ(w.slotShare[32], 65);
    EXPECT_EQ(w.slotShare[33], 81);
    EXPECT_EQ(w.slotShare[34], 28);
    // Mode 0 below F x 8: the code is v itself.
    const int64_t a = 64 * 2000 - 108;
    for (int k = 1; k < 256; ++k) {
        const int64_t v = data_du9832_16t16.gammaTable[k] * a / 65535;
        if (v < 64 * 8) {
            EXPECT_EQ(data_du9832_16t16.levelCode[k], v) << k;
        }
    }
    EXPECT_EQ(m_image[5376 + 1], static_cast<uint16_t>(data_du9832_16t16.levelCode[1]));
}

TEST_F(Du9832, RefusesRowsItCannotHold) {
    m_image[5120 + 7] = 0x4444;
    m_nScan = 9;
    EXPECT_EQ(CalcOeDu9832(m_image.data(), 5523, 64, 2.8, 100.0, 1, 1), 6);
    EXPECT_EQ(CalcOeDu9832(m_image.data(), 1101, 64, 2.8, 100.0, 1, 1), 6);  // 31 slots
    EXPECT_EQ(CalcOeDu9832(m_image.data(), 100, 0, 2.8, 100.0, 1, 1), 6);
    EXPECT_EQ(m_image[5120 + 7], 0x4444);
    EXPECT_EQ(CalcOeDu9832(m_image.data(), 1102, 64, 2.8, 100.0, 1, 1), 0);
    EXPECT_EQ(m_du9832oeclacblk.slotCount, 32);
    EXPECT_EQ(CalcOeDu9832(m_image.data(), 5522, 64, 2.8, 100.0, 1, 1), 0);
    EXPECT_EQ(m_du9832oeclacblk.slotCount, 40);
    m_nScan = 8;
    EXPECT_EQ(CalcOeDu9832(m_image.data(), 31, 64, 2.8, 100.0, 1, 1), 6);
    EXPECT_EQ(CalcOeDu9832(m_image.data(), 9000, 64, 2.8, 100.0, 1, 1), 0);
    EXPECT_EQ(m_du9832oeclacblk.slotCount, 63);
    EXPECT_EQ(calc_oes(8, 0), 40);
    EXPECT_EQ(calc_oes(32, 0), 63);
}

// The table builder hands back the remainder: the width of a partial last
// slot, or what is left when the walk ends on the last entry or runs through
// all of them; a row used up by whole weights before them leaves it alone.
TEST_F(Du9832, TableRemainder) {
    struct SCase {
        const char* what;
        int unitSlots, total, slots, rowSum, remainder;
    };
    const SCase cases[] = {
        // 8 ones, 1, 2, 3, 4 leave 2 of 20 before the 5.
        {"partial slot", 8, 20, 13, 20, 2},
        // 32 ones, 1 .. 13 leave 13 of 100 before the 17.
        {"partial slot, 32 ones", 32, 100, 42, 100, 13},
        {"whole weights end early", 32, 33, 33, 33, -7},
        // 32 ones and the first 31 weights: 4653, ending on entry 62.
        {"ends on the last entry", 32, 4653, 63, 4653, 0},
        {"runs through every entry", 32, 5000, 63, 4653, 347},
        // 8 ones and all 32 weights: 5522 ends on the last of the 40 entries.
        {"ends on the last of forty entries", 8, 5522, 40, 5522, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> table(64 * 64, 0);
        int slots = 0, one = 0, sum = 0, remainder = -7;
        CalcOeTble_for_du9832(table.data(), nullptr, 0, 2, c.total, 0, 0, &slots, &one, &sum,
                              &remainder, c.unitSlots, 0);
        EXPECT_EQ(slots, c.slots);
        EXPECT_EQ(one, 1);
        EXPECT_EQ(sum, 2 * c.rowSum);
        EXPECT_EQ(remainder, c.remainder);
    }
}

// Words of the five image blocks and 9.4-index codes, worked from the weight
// table, the share and gamma rules and both code layouts (python3). Frame
// positions past the frame count and weights past the slot count are left
// out: they keep an earlier calculation's contents.
TEST_F(Du9832, ImageBlocksWorkedByHand) {
    struct SWord {
        int word, value;
    };
    struct SCase {
        const char* what;
        int scan, total, frames;
        double gamma, percent;
        int start, step;
        std::vector<SWord> words;
        std::vector<SWord> indexCodes;
    };
    const SCase cases[] = {
        {"mode 0: 8 unit slots, 37 slots",
         9,
         3000,
         10,
         2.2,
         80.0,
         300,
         20,
         {{2048, 0},     {2049, 2},   {2055, 4158},  {2059, 8262},  {2122, 1664},
          {2648, 34760}, {3072, 1},   {3103, 19155}, {3105, 691},   {3234, 832},
          {4096, 61440}, {4097, 1},   {4896, 13696}, {4897, 2},     {5118, 18808},
          {5119, 2},     {5121, 648}, {5122, 691},   {5248, 13870}, {5375, 52428},
          {5377, 676},   {5378, 704}, {5436, 932},   {5504, 1051},  {5631, 1195}},
         {{1, 0}, {511, 672}, {1000, 834}, {2000, 1110}, {3071, 1243}}},
        {"mode 1: 32 unit slots, 63 slots",
         4,
         5000,
         7,
         2.0,
         50.0,
         100,
         5,
         {{2048, 32768}, {2049, 65},    {2055, 6209},  {2059, 10309}, {2122, 33280},
          {2648, 32848}, {3072, 10752}, {3103, 10752}, {3105, 5705},  {3234, 5705},
          {4104, 0},     {4105, 2},     {4896, 55616}, {4897, 3},     {5118, 60232},
          {5119, 3},     {5121, 188},   {5122, 198},   {5248, 8785},  {5375, 32768},
          {5377, 194},   {5378, 3},     {5436, 769},   {5504, 708},   {5631, 646}},
         {{1, 0}, {511, 641}, {1000, 131778}, {2000, 393858}, {3071, 394118}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_nScan = c.scan;
        ASSERT_EQ(
            CalcOeDu9832(m_image.data(), c.total, c.frames, c.gamma, c.percent, c.start, c.step),
            0);
        for (const auto& w : c.words) EXPECT_EQ(m_image[w.word], w.value) << w.word;
        for (const auto& w : c.indexCodes)
            EXPECT_EQ(data_du9832_16t16.indexCode[w.word], w.value) << w.word;
    }
}

}  // namespace
