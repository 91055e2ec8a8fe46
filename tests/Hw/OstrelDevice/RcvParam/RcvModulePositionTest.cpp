// Receiving-card configuration: the default module positions of every line
// direction and split, the line-direction changes of custom positions and
// the largest card width, worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "ChipParamCalculator.h"
#include "HWParamRcvGeneral.h"

namespace {

int Be(const uint8_t* p) {
    return (p[0] << 8) | p[1];
}

void PutBe(uint8_t* p, int v) {
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}

// "group:place:x:y" for each record, in order.
std::string Records(const SModulePos* pos, int count) {
    std::string s;
    char one[40];
    for (int i = 0; i < count; ++i) {
        std::snprintf(one, sizeof one, "%s%d:%d:%d:%d", i ? " " : "", pos[i].group, pos[i].place,
                      Be(pos[i].x), Be(pos[i].y));
        s += one;
    }
    return s;
}

TEST(DefaultModulePositions, EveryDirectionAndSplit) {
    struct SCase {
        const char* what;
        uint32_t lineDir;
        uint16_t width, height;
        uint8_t splitFlags;
        const char* records;
    };
    // 16x16 blocks. Split flags: 0x01 two halves, 0x03 two halves with the
    // second mirrored, 0x19 three segments, 0x04 four.
    const std::vector<SCase> cases = {
        {"R2L halves in order", 0, 128, 32, 0x01,
         "0:3:0:0 0:2:16:0 0:1:32:0 0:0:48:0 1:3:64:0 1:2:80:0 1:1:96:0 1:0:112:0 2:3:0:16 "
         "2:2:16:16 2:1:32:16 2:0:48:16 3:3:64:16 3:2:80:16 3:1:96:16 3:0:112:16"},
        {"R2L halves mirrored", 0, 128, 32, 0x03,
         "0:3:0:0 0:2:16:0 0:1:32:0 0:0:48:0 1:0:64:0 1:1:80:0 1:2:96:0 1:3:112:0 2:3:0:16 "
         "2:2:16:16 2:1:32:16 2:0:48:16 3:0:64:16 3:1:80:16 3:2:96:16 3:3:112:16"},
        {"L2R halves mirrored", 1, 128, 32, 0x03,
         "1:3:0:0 1:2:16:0 1:1:32:0 1:0:48:0 0:0:64:0 0:1:80:0 0:2:96:0 0:3:112:0 3:3:0:16 "
         "3:2:16:16 3:1:32:16 3:0:48:16 2:0:64:16 2:1:80:16 2:2:96:16 2:3:112:16"},
        {"L2R three segments", 1, 96, 32, 0x19,
         "2:0:0:0 2:1:16:0 1:0:32:0 1:1:48:0 0:0:64:0 0:1:80:0 5:0:0:16 5:1:16:16 4:0:32:16 "
         "4:1:48:16 3:0:64:16 3:1:80:16"},
        {"R2L four segments, rows 0-7 only", 0, 64, 256, 0x04,
         "0:0:0:0 1:0:16:0 2:0:32:0 3:0:48:0 4:0:0:16 5:0:16:16 6:0:32:16 7:0:48:16 8:0:0:32 "
         "9:0:16:32 10:0:32:32 11:0:48:32 12:0:0:48 13:0:16:48 14:0:32:48 15:0:48:48 16:0:0:64 "
         "17:0:16:64 18:0:32:64 19:0:48:64 20:0:0:80 21:0:16:80 22:0:32:80 23:0:48:80 24:0:0:96 "
         "25:0:16:96 26:0:32:96 27:0:48:96 28:0:0:112 29:0:16:112 30:0:32:112 31:0:48:112"},
        {"T2B halves mirrored", 2, 32, 128, 0x03,
         "0:3:0:112 0:2:0:96 0:1:0:80 0:0:0:64 1:0:0:48 1:1:0:32 1:2:0:16 1:3:0:0 2:3:16:112 "
         "2:2:16:96 2:1:16:80 2:0:16:64 3:0:16:48 3:1:16:32 3:2:16:16 3:3:16:0"},
        {"T2B halves", 2, 32, 128, 0x01,
         "0:3:0:112 0:2:0:96 0:1:0:80 0:0:0:64 1:3:0:48 1:2:0:32 1:1:0:16 1:0:0:0 2:3:16:112 "
         "2:2:16:96 2:1:16:80 2:0:16:64 3:3:16:48 3:2:16:32 3:1:16:16 3:0:16:0"},
        {"B2T halves mirrored", 3, 32, 128, 0x03,
         "1:3:16:112 1:2:16:96 1:1:16:80 1:0:16:64 0:0:16:48 0:1:16:32 0:2:16:16 0:3:16:0 "
         "3:3:0:112 3:2:0:96 3:1:0:80 3:0:0:64 2:0:0:48 2:1:0:32 2:2:0:16 2:3:0:0"},
        {"B2T three segments", 3, 32, 96, 0x19,
         "2:0:16:80 2:1:16:64 1:0:16:48 1:1:16:32 0:0:16:16 0:1:16:0 5:0:0:80 5:1:0:64 4:0:0:48 "
         "4:1:0:32 3:0:0:16 3:1:0:0"},
        {"B2T one segment, last eight rows", 3, 32, 160, 0x00,
         "1:7:0:32 0:7:16:32 1:6:0:48 0:6:16:48 1:5:0:64 0:5:16:64 1:4:0:80 0:4:16:80 1:3:0:96 "
         "0:3:16:96 1:2:0:112 0:2:16:112 1:1:0:128 0:1:16:128 1:0:0:144 0:0:16:144"},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_groupWidth = 16;
        p.m_groupHeight = 16;
        p.m_maxWidth = c.width;
        p.m_maxHeight = c.height;
        p.m_lineDir = c.lineDir;
        p.m_splitFlags = c.splitFlags;
        SModulePos pos[64];
        int count = -1;
        ASSERT_EQ(p.GetDefaultModulePos(&count, pos), 0u) << c.what;
        EXPECT_EQ(Records(pos, count), c.records) << c.what;
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(Be(pos[i].width), 16) << c.what;
            EXPECT_EQ(Be(pos[i].height), 16) << c.what;
        }
    }
}

// Each split count takes only its first rows (columns for the vertical
// directions): 32 for one segment, 16 for two, then 10, 8, 6, 5, 4, 4 for
// three to eight. One block per segment across the line (f = 1) and one row
// more than the limit: the last row is left out, the record before it ends
// at group d * limit - 1, place 0.
TEST(DefaultModulePositions, RowsTakenByEachSplitCount) {
    const struct {
        int d, limit;
        uint8_t flags;
    } splits[] = {{1, 32, 0x00}, {2, 16, 0x01}, {3, 10, 0x19}, {4, 8, 0x04},
                  {5, 6, 0x29},  {6, 5, 0x31},  {7, 4, 0x39},  {8, 4, 0x41}};
    for (const auto& s : splits) {
        for (uint32_t dir : {0u, 2u}) {
            const bool horizontal = dir == 0;
            // d = 1 runs down the columns of a vertical card only for 8 rows.
            if (!horizontal && s.d == 1) continue;
            CHWParamRcvGeneral p;
            p.m_groupWidth = 16;
            p.m_groupHeight = 16;
            p.m_lineDir = dir;
            p.m_splitFlags = s.flags;
            ASSERT_EQ(p.GetSplitSegment(), s.d);
            p.m_maxWidth = uint16_t(16 * (horizontal ? s.d : s.limit + 1));
            p.m_maxHeight = uint16_t(16 * (horizontal ? s.limit + 1 : s.d));
            SModulePos pos[64];
            int count = -1;
            ASSERT_EQ(p.GetDefaultModulePos(&count, pos), 0u) << s.d << " " << dir;
            ASSERT_EQ(count, s.d * s.limit) << s.d << " " << dir;
            const SModulePos& last = pos[count - 1];
            EXPECT_EQ(last.group, s.d * s.limit - 1) << s.d << " " << dir;
            EXPECT_EQ(last.place, 0) << s.d << " " << dir;
            // R2L: x = 16 k, y = 16 i; T2B: x = 16 j, y = 16 (Nr - 1 - k).
            EXPECT_EQ(Be(last.x), horizontal ? 16 * (s.d - 1) : 16 * (s.limit - 1));
            EXPECT_EQ(Be(last.y), horizontal ? 16 * (s.limit - 1) : 0);
        }
    }
    // One segment down the columns: columns j <= 31 and rows i <= 7 (B2T:
    // Nr - 1 - i <= 7), group j (B2T: Nc - 1 - j), place i (B2T: Nr - 1 - i).
    const struct {
        uint32_t dir;
        int width, height, count;
        int group, place, x, y;  // of the last record
    } vertical[] = {
        {2, 33, 1, 32, 31, 0, 496, 0},
        {3, 33, 1, 32, 1, 0, 496, 0},
        {2, 1, 9, 8, 0, 7, 0, 112},
        {3, 1, 9, 8, 0, 0, 0, 128},
    };
    for (const auto& v : vertical) {
        CHWParamRcvGeneral p;
        p.m_groupWidth = 16;
        p.m_groupHeight = 16;
        p.m_lineDir = v.dir;
        p.m_maxWidth = uint16_t(16 * v.width);
        p.m_maxHeight = uint16_t(16 * v.height);
        SModulePos pos[64];
        int count = -1;
        ASSERT_EQ(p.GetDefaultModulePos(&count, pos), 0u);
        ASSERT_EQ(count, v.count) << v.dir << " " << v.width << "x" << v.height;
        EXPECT_EQ(Records(pos + count - 1, 1), std::to_string(v.group) + ":" +
                                                   std::to_string(v.place) + ":" +
                                                   std::to_string(v.x) + ":" + std::to_string(v.y))
            << v.dir << " " << v.width << "x" << v.height;
    }
}

TEST(DefaultModulePositions, RefusedSplits) {
    struct SCase {
        const char* what;
        uint32_t lineDir;
        uint16_t width, height;
        uint8_t splitFlags;
    };
    const std::vector<SCase> cases = {
        {"two halves of 3 block columns", 0, 48, 32, 0x01},
        {"two halves of 3 block rows", 2, 32, 48, 0x01},
        {"three segments of 4 block rows", 3, 32, 64, 0x19},
        {"nine segments", 1, 144, 16, 0x49},
        {"line direction 4", 4, 32, 32, 0x00},
        {"height not a multiple of the block", 0, 32, 40, 0x00},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_groupWidth = 16;
        p.m_groupHeight = 16;
        p.m_maxWidth = c.width;
        p.m_maxHeight = c.height;
        p.m_lineDir = c.lineDir;
        p.m_splitFlags = c.splitFlags;
        SModulePos pos[64];
        int count = 9;
        EXPECT_EQ(p.GetDefaultModulePos(&count, pos), 0x80000008u) << c.what;
        EXPECT_EQ(count, 0) << c.what;
    }
    CHWParamRcvGeneral p;  // 64 blocks pass, the 65th fails
    p.m_groupWidth = 16;
    p.m_groupHeight = 16;
    p.m_maxWidth = 128;
    p.m_maxHeight = 128;
    SModulePos pos[64];
    int count = 0;
    EXPECT_EQ(p.GetDefaultModulePos(&count, pos), 0u);
    p.m_maxHeight = 144;  // 8 x 9 = 72 blocks
    EXPECT_EQ(p.GetDefaultModulePos(&count, pos), 0x80000008u);
}

TEST(CustomModulePositions, EveryLineDirectionChange) {
    struct SCase {
        int from, to;
        std::vector<int> xywh;
    };
    // (10, 20, 32, 16) on a 100x60 card.
    const std::vector<SCase> cases = {
        {0, 0, {10, 20, 32, 16}}, {0, 1, {58, 20, 32, 16}}, {0, 2, {20, 58, 16, 32}},
        {0, 3, {24, 10, 16, 32}}, {1, 0, {58, 20, 32, 16}}, {1, 1, {10, 20, 32, 16}},
        {1, 2, {60, 10, 16, 32}}, {1, 3, {20, 58, 16, 32}}, {2, 0, {24, 10, 16, 32}},
        {2, 1, {20, 10, 16, 32}}, {2, 2, {10, 20, 32, 16}}, {2, 3, {58, 24, 32, 16}},
        {3, 0, {20, 58, 16, 32}}, {3, 1, {24, 10, 16, 32}}, {3, 2, {58, 24, 32, 16}},
        {3, 3, {10, 20, 32, 16}}, {4, 1, {10, 20, 32, 16}}, {1, 4, {10, 20, 32, 16}},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_maxWidth = 100;
        p.m_maxHeight = 60;
        p.m_customModulePosCount = 2;
        for (int i = 0; i < 2; ++i) {
            SModulePos& m = p.m_customModulePos[i];
            m.group = 5;
            m.place = 6;
            PutBe(m.x, 10);
            PutBe(m.y, 20);
            PutBe(m.width, 32);
            PutBe(m.height, 16);
        }
        PutBe(p.m_customModulePos[2].x, 10);  // past the count: untouched
        p.UpdateModulePos(c.from, c.to);
        for (int i = 0; i < 2; ++i) {
            const SModulePos& m = p.m_customModulePos[i];
            EXPECT_EQ((std::vector<int>{Be(m.x), Be(m.y), Be(m.width), Be(m.height)}), c.xywh)
                << c.from << " to " << c.to << " record " << i;
            EXPECT_EQ(m.group, 5);
            EXPECT_EQ(m.place, 6);
        }
        EXPECT_EQ(Be(p.m_customModulePos[2].x), 10);
        EXPECT_EQ(p.m_maxWidth, 100);
        EXPECT_EQ(p.m_maxHeight, 60);
    }
    // 16-bit arithmetic: a block reaching past the card wraps.
    CHWParamRcvGeneral p;
    p.m_maxWidth = 100;
    p.m_maxHeight = 60;
    p.m_customModulePosCount = 1;
    PutBe(p.m_customModulePos[0].x, 10);
    PutBe(p.m_customModulePos[0].y, 50);
    PutBe(p.m_customModulePos[0].width, 32);
    PutBe(p.m_customModulePos[0].height, 16);
    p.SetModulePos_R90();
    EXPECT_EQ(Be(p.m_customModulePos[0].x), 65530);
}

// Along a horizontal line: c = floor(floor(len*dots/(dots+void)) / (dots/side)),
// times the split (or times width*split/height on the other module side),
// at most 2048.
TEST(LargestCardSize, AlongTheLine) {
    CHWParamRcvGeneral p;
    p.m_moduleWidth = 64;
    p.m_moduleHeight = 32;
    p.m_scanMode = 8;  // 256 dots a scan line
    p.m_voidPointCount = 32;
    p.m_lineDir = 0;
    p.m_splitFlags = 0x01;  // two segments
    ASSERT_FALSE(p.IsPWMChip());
    ASSERT_FALSE(p.IsSerialChipEx());
    // Code 0 has no length rule of its own (-1): the scan-table length.
    ASSERT_EQ(CChipParamCalculator(&p).GetMaxCardScanLen(), -1);
    const int len = p.GetMaxCardScanLenEx();
    ASSERT_GT(len, 0);
    const int m = len * 256 / 288;
    EXPECT_EQ(p.GetMaxWidthByCal(), std::min(m / 4 * 2, 2048));
    p.m_moduleSideFlags = 1;  // side 32: dots/side = 8, r = 64*2/32 = 4
    EXPECT_EQ(p.GetMaxWidthByCal(), std::min(m / 8 * 4, 2048));
    // Across the line the outputs decide: height*(outputs/split), at most 2048.
    const int outputs = p.GetOutputCountEx();
    EXPECT_EQ(p.GetMaxHeightByCal(), std::min(32 * (outputs / 2), 2048));
    // Vertical: the width across it is at most 1024.
    p.m_lineDir = 2;
    EXPECT_EQ(p.GetMaxWidthByCal(), std::min(64 * (outputs / 2), 1024));
    p.m_moduleWidth = 1024;
    EXPECT_EQ(p.GetMaxWidthByCal(), 1024);
}

// A serial chip that is neither PWM nor a lamp chip loads a third of the
// scan length; a serial PWM chip outside the SC6618 and SC6660 families a
// third of the count (those families need their libraries for a length). 64 x 32 modules at scan 8:
// 256 dots, l = 256 / 64 = 4, no void points, one segment, so c = len / 4.
TEST(LargestCardSize, SerialChipsTakeAThird) {
    const struct {
        const char* what;
        uint16_t chip;
        uint8_t serial;
        bool thirdOfLength, thirdOfCount;
    } rows[] = {
        {"serial, not PWM", 1, 0x00, true, false},
        {"serial lamp chip", 33, 0x01, false, false},
        {"PWM, not serial", 16, 0x00, false, false},
        {"serial PWM", 16, 0x01, false, true},

    };
    for (const auto& r : rows) {
        CHWParamRcvGeneral p;
        p.m_moduleWidth = 64;
        p.m_moduleHeight = 32;
        p.m_scanMode = 8;
        p.m_voidPointCount = 0;
        p.m_lineDir = 0;
        p.m_splitFlags = 0x00;
        p.m_chipType = r.chip;
        p.m_serialType = r.serial;
        ASSERT_EQ(p.IsSerialChipEx(), r.serial != 0 || r.chip == 1) << r.what;
        int len = CChipParamCalculator(&p).GetMaxCardScanLen();
        if (len == -1) len = p.IsPWMChip() ? p.GetPWMMaxLen(60) : p.GetMaxCardScanLenEx();
        ASSERT_GE(len, 48) << r.what << ": a length the thirds can be seen on";
        if (r.thirdOfLength) len /= 3;
        int c = len / 4;
        if (r.thirdOfCount) c /= 3;
        EXPECT_EQ(p.GetMaxWidthByCal(), std::min(c, 2048)) << r.what;
    }
}

TEST(LargestCardSize, WidthChecksWithSplits) {
    CHWParamRcvGeneral p;
    p.m_moduleWidth = 32;
    p.m_moduleHeight = 32;
    p.m_lineDir = 0;
    p.m_splitFlags = 0x01;  // two segments along the line
    const int top = p.GetMaxWidthByCal();
    ASSERT_GE(top, 128);
    EXPECT_TRUE(p.IsRcvWidthValid(128)) << "64 a segment, two modules";
    EXPECT_FALSE(p.IsRcvWidthValid(96)) << "48 a segment";
    EXPECT_FALSE(p.IsRcvWidthValid(127)) << "odd: not split in two";
    EXPECT_FALSE(p.IsRcvWidthValid(65)) << "odd, though 65/2 is a module";
    EXPECT_FALSE(p.IsRcvWidthValid(-64));
    EXPECT_FALSE(p.IsRcvWidthValid(top + 64 - top % 64));
    p.m_lineDir = 2;  // across a vertical line no split division
    EXPECT_TRUE(p.IsRcvWidthValid(96));
    EXPECT_TRUE(p.IsRcvHeightValid(64));
    EXPECT_FALSE(p.IsRcvHeightValid(96)) << "48 a segment";
    EXPECT_FALSE(p.IsMaxSizeValid(1, p.m_maxHeight + 1));
    EXPECT_TRUE(p.IsMaxSizeValid(100000, p.m_maxHeight));
}

}  // namespace
