// Scan cycle levels, line gray level and check nibbles of the extended
// register block overlays.
#include <gtest/gtest.h>

#include "ICN2055Custom.h"
#include "ICN2076CustomPlus.h"
#include "SM16389ChipCustomPlus.h"
#include "SM16509ChipCustomPlus.h"

namespace {

SChipCustomPlus ZeroBlock() {
    SChipCustomPlus p;
    p.Clear();
    return p;
}

TEST(ChipOverlay, ZeroBlocks) {
    const SChipCustomPlus zero = ZeroBlock();
    EXPECT_EQ(SICN2076CustomPlus(zero).GetScanCycleLevel(), 2);
    EXPECT_EQ(SSM16389ChipCustomPlus(zero).GetScanCycleLevel(), 3);
    EXPECT_EQ(SSM16509ChipCustomPlus(zero).GetScanCycleLevel(), 3);
    SICN2055Custom icn2055(zero);
    EXPECT_EQ(icn2055.CalcScanCycleLevel(49, 21, 53, 45), 1);
}

TEST(ChipOverlay, ICN2076Level) {
    SChipCustomPlus p = ZeroBlock();
    p[5] = 2;  // a = 2, b = 1, m = 1: ratio 2
    p[4] = 1;
    p[11] = 10;
    p[25] = 0x01;  // C = 4 * 1 + 0
    p[26] = 0x0A;  // A = 5
    p[31] = 0x03;  // B = 3
    // channel 0: 5 + (20 + 1) + 3 + 4 = 33; channels 1, 2: 21
    EXPECT_EQ(SICN2076CustomPlus(p).GetScanCycleLevel(), 66);
    // x = 1 behaves like x = 0; a field of 0 counts as 1.
    p[3] = 1;
    EXPECT_EQ(SICN2076CustomPlus(p).GetScanCycleLevel(), 66);
    p[5] = 0;  // ratio 1
    // channel 0: 10 + 41 + 6 + 8 = 65
    EXPECT_EQ(SICN2076CustomPlus(p).GetScanCycleLevel(), 130);
}

TEST(ChipOverlay, ICN2076LineGrayLevel) {
    SChipCustomPlus p = ZeroBlock();
    p[5] = 2;
    p[4] = 1;
    p[25] = 0x01;
    p[26] = 0x0A;
    p[31] = 0x03;
    struct {
        int n;
        uint8_t level;
    } const cases[] = {
        {100, 18},  // Y = 5 + 3 + 4 = 12; v = 2 * (50 - 12 - 1) * 0.25 = 18.5
        {100000, 255},
        // Too short for the fixed part: the shortest level, not a wrapped byte.
        {10, 0},
    };
    for (const auto& c : cases) {
        SICN2076CustomPlus o(p);
        o.SetLineGraylevelByNDclk(c.n);
        EXPECT_EQ(o.data[11], c.level) << "n " << c.n;
        EXPECT_EQ(o.data[8], c.level) << "n " << c.n;
    }
}

TEST(ChipOverlay, ICN2076CheckNibbles) {
    SICN2076CustomPlus o;
    for (int i = 0; i < 80; ++i) o.data[i] = static_cast<uint8_t>(i * 37 + 11);
    o.ResetAddress();
    for (int w = 0; w < 11; ++w) {
        unsigned x = 0;
        for (int i = 0; i < 6; ++i) x ^= (o.data[6 * w + i] >> 4) ^ (o.data[6 * w + i] & 0x0F);
        EXPECT_EQ(x, 0u) << "word " << w;
        EXPECT_EQ(o.data[6 * w] & 0x0F, ((6 * w) * 37 + 11) & 0x0F) << "word " << w;
    }
    for (int i = 66; i < 80; ++i) EXPECT_EQ(o.data[i], static_cast<uint8_t>(i * 37 + 11));
    // Word 0 of bytes 0x00 0x03 0 0 0 0 gets the check nibble 3.
    SICN2076CustomPlus small;
    small.data[1] = 0x03;
    small.ResetAddress();
    EXPECT_EQ(small.data[0], 0x30);
}

TEST(ChipOverlay, ICN2055ChannelLevel) {
    SChipCustomPlus p = ZeroBlock();
    p[13] = 3;  // a = 3, b = 1, x = 2 (m = 2): ratio 1.5
    p[9] = 1;
    p[17] = 2;
    p[45] = 3;
    p[21] = 6;
    p[49] = 0x21;  // low five bits 1
    p[53] = 0x13;  // low four bits 3
    // 2*3/1.5 + (4*6/1.5 + 1 + 2/1.5 + 6/1.5) = 4 + 22.33 = 26.33
    SICN2055Custom o(p);
    EXPECT_EQ(o.CalcScanCycleLevel(49, 21, 53, 45), 26);
    EXPECT_EQ(o.CalcScanCycleLevel(50, 22, 54, 46), 1);
}

TEST(ChipOverlay, SM16389Level) {
    SChipCustomPlus p = ZeroBlock();
    p[45] = 2;
    p[53] = 1;
    p[25] = 5;
    p[29] = 2;
    p[49] = 4;
    p[26] = 1;
    // channel 0: 2*(2+1) + (20+2+3) + 8 = 39; channel 1: 7
    EXPECT_EQ(SSM16389ChipCustomPlus(p).GetScanCycleLevel(), 39);
    EXPECT_EQ(SSM16509ChipCustomPlus(p).GetScanCycleLevel(), 39);
    p[13] = 2;  // ratio 2: 3 + 12.5 + 4 = 19.5 -> 20
    EXPECT_EQ(SSM16389ChipCustomPlus(p).GetScanCycleLevel(), 20);
}

}  // namespace
