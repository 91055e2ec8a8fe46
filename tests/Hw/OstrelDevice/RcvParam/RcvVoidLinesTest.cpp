// Receiving-card configuration: regular void-line counts at their limits,
// the regular-to-custom table, the custom table under line-direction
// changes, and void-point numbers with no real point, worked by hand.
#include <gtest/gtest.h>

#include <vector>

#include "HWParamRcvGeneral.h"

namespace {

TEST(VoidLineCounts, GroupRulesAtTheirLimits) {
    struct SCase {
        const char* what;
        int start, spacing, count;
        int length, module;
        int withVoid;
    };
    // Void columns on `module`-wide modules, a loading width of `length`.
    const std::vector<SCase> cases = {
        {"the Part's example", 0, 8, 2, 64, 64, 80},
        {"shorter than the start: none", 10, 8, 2, 8, 64, 8},
        {"at the start: one group", 10, 8, 2, 10, 64, 12},
        {"within the first spacing: one", 10, 8, 2, 17, 64, 19},
        // 18: t = 8/8 = 1 (10 mod 10 = 0), 8 < 8 no: still one group.
        {"at the end of the first spacing", 10, 8, 2, 18, 64, 20},
        {"first length past it", 10, 8, 2, 19, 64, 23},
        {"no spacing: one group", 0, 0, 3, 500, 64, 503},
        // 40 < 64 and 0 + 30 + 40 >= 64: one group (else 2).
        {"below a module with a wide group", 0, 30, 40, 40, 64, 80},
        // 40 < 64 but 0 + 30 + 2 < 64: t = 1, 30 < 40 so 2 groups.
        {"below a module, narrow group", 0, 30, 2, 40, 64, 44},
        // (64 - 3)/8 = 7, 3 mod 10 != 0: t = 8, 64 >= 61: 8 groups.
        {"start not on a group", 3, 8, 2, 64, 64, 80},
        // (64 - 10)/8 = 6, 10 mod 10 = 0: t = 6, 48 < 54: 7 groups.
        {"start on a group", 10, 8, 2, 64, 64, 78},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_moduleWidth = static_cast<uint16_t>(c.module);
        p.m_maxWidth = static_cast<uint16_t>(c.length);
        p.m_startVoidLine = static_cast<uint8_t>(c.start);
        p.m_voidLineSpacing = static_cast<uint8_t>(c.spacing);
        p.m_voidLine = static_cast<uint8_t>(c.count);
        p.m_voidLineFlag = 1;
        EXPECT_EQ(p.GetRcvMaxWidth(), c.withVoid) << c.what;
        EXPECT_EQ(p.GetMaxWidthByVoidCol(c.length), c.withVoid) << c.what;
        p.m_voidLineFlag = 0;  // rows named: the width keeps its length
        EXPECT_EQ(p.GetRcvMaxWidth(), c.length) << c.what;
    }
    // The height form: any length below the module height is one group.
    CHWParamRcvGeneral p;
    p.m_moduleHeight = 64;
    p.m_maxHeight = 40;
    p.m_voidLineSpacing = 30;
    p.m_voidLine = 2;
    p.m_voidLineFlag = 0;
    EXPECT_EQ(p.GetMaxHeightByVoidRow(40), 42);
    EXPECT_EQ(p.GetRcvMaxHeight(), 44) << "the card height counts the ordinary way";
}

TEST(VoidLineCounts, RegularToCustomAtItsLimits) {
    // Columns, s = 2, no spacing (g' = 5), v = 10 cut to the width 4:
    // 1 + (4 - 2)/5 = 1 group of 4 at column 2.
    CHWParamRcvGeneral p;
    p.m_maxWidth = 4;
    p.m_maxHeight = 9;
    p.m_startVoidLine = 2;
    p.m_voidLineSpacing = 0;
    p.m_voidLine = 10;
    p.m_voidLineFlag = 1;
    EXPECT_FALSE(p.ChangeVoidLineDataFromNormalToCustom());
    EXPECT_EQ(p.m_pVoidLineData[2048 + 1], 0);
    EXPECT_EQ(p.m_pVoidLineData[2048 + 2], 4);
    EXPECT_EQ(p.m_pVoidLineData[4095], 4);
    EXPECT_EQ(p.m_pVoidLineData[2047], 0) << "rows untouched";
    EXPECT_EQ(p.m_maxWidthWithVoid, 8);
    EXPECT_EQ(p.m_maxHeightWithVoid, 9);

    // One void column after each of 1025 columns: 1025 added, more than 1024.
    CHWParamRcvGeneral q;
    q.m_maxWidth = 1025;
    q.m_voidLineSpacing = 1;
    q.m_voidLine = 1;
    q.m_voidLineFlag = 1;
    EXPECT_TRUE(q.ChangeVoidLineDataFromNormalToCustom());
    EXPECT_EQ(q.m_maxWidthWithVoid, 2050);
    q.m_maxWidth = 1024;
    EXPECT_FALSE(q.ChangeVoidLineDataFromNormalToCustom()) << "1024 is not more than 1024";
    // Already custom: nothing, not even the clearing.
    q.m_bCustomVoidLine = true;
    q.m_pVoidLineData[7] = 9;
    EXPECT_FALSE(q.ChangeVoidLineDataFromNormalToCustom());
    EXPECT_EQ(q.m_pVoidLineData[7], 9);
}

// Rows: one void row at real row 3; columns: two at real column 5. A 40 x 30
// card. Cols(40) moves the step to 35, Rows(30) to 27; Swap exchanges halves.
TEST(VoidLineCounts, CustomTableUnderEveryLineDirectionChange) {
    struct SState {
        int rowAt, rowSize, colAt, colSize;
    };
    auto read = [](CHWParamRcvGeneral& p) {
        SState s{-1, p.m_pVoidLineData[2047], -1, p.m_pVoidLineData[4095]};
        for (int k = 2047; k >= 0; --k) {
            if (p.m_pVoidLineData[k]) s.rowAt = k;
            if (p.m_pVoidLineData[2048 + k]) s.colAt = k;
        }
        return s;
    };
    struct SCase {
        int from, to;
        SState after;
        bool swapped;
    };
    const SState same{3, 1, 5, 2};
    const std::vector<SCase> cases = {
        {0, 1, {3, 1, 35, 2}, false}, {0, 2, {5, 2, 37, 1}, true},  {0, 3, {25, 2, 3, 1}, true},
        {1, 0, {3, 1, 35, 2}, false}, {1, 2, {5, 2, 3, 1}, true},   {1, 3, {25, 2, 37, 1}, true},
        {2, 0, {25, 2, 3, 1}, true},  {2, 1, {5, 2, 3, 1}, true},   {2, 3, {27, 1, 35, 2}, false},
        {3, 0, {5, 2, 37, 1}, true},  {3, 1, {25, 2, 37, 1}, true}, {3, 2, {27, 1, 35, 2}, false},
        {2, 2, same, false},          {1, 4, same, false},          {4, 1, same, false},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_maxWidth = 40;
        p.m_maxHeight = 30;
        p.m_maxWidthWithVoid = 1;
        p.m_maxHeightWithVoid = 1;
        p.m_lineDir = static_cast<uint32_t>(c.from);
        for (int k = 3; k < 2048; ++k) p.m_pVoidLineData[k] = 1;
        for (int k = 5; k < 2048; ++k) p.m_pVoidLineData[2048 + k] = 2;
        p.ExchangeVoidLineInfo(c.to);
        const SState s = read(p);
        EXPECT_EQ(s.rowAt, c.after.rowAt) << c.from << " to " << c.to;
        EXPECT_EQ(s.rowSize, c.after.rowSize) << c.from << " to " << c.to;
        EXPECT_EQ(s.colAt, c.after.colAt) << c.from << " to " << c.to;
        EXPECT_EQ(s.colSize, c.after.colSize) << c.from << " to " << c.to;
        EXPECT_EQ(p.m_lineDir, static_cast<uint32_t>(c.from)) << "the direction stays";
        EXPECT_EQ(p.m_maxWidthWithVoid, c.swapped ? 30 : 1) << c.from << " to " << c.to;
        EXPECT_EQ(p.m_maxHeightWithVoid, c.swapped ? 40 : 1) << c.from << " to " << c.to;
    }
}

// A multi-module cabinet turned from one rotation to another: rows step 1
// at 3, columns step 2 at 5, loading area 40 x 30. Rotation codes 0-3 are
// 0, 90, 180 and 270 degrees, 4 the mirror (no turn).
TEST(VoidLineCounts, CustomTableUnderACabinetTurn) {
    struct SState {
        int rowAt, rowSize, colAt, colSize;
    };
    auto read = [](CHWParamRcvGeneral& p) {
        SState s{-1, p.m_pVoidLineData[2047], -1, p.m_pVoidLineData[4095]};
        for (int k = 2047; k >= 0; --k) {
            if (p.m_pVoidLineData[k]) s.rowAt = k;
            if (p.m_pVoidLineData[2048 + k]) s.colAt = k;
        }
        return s;
    };
    struct SCase {
        const char* what;
        int kind, from, to;
        SState after;
        bool swapped;
    };
    const SState same{3, 1, 5, 2};
    const std::vector<SCase> cases = {
        // Swap, then the new columns (old rows) mirrored within H: 30 - 3.
        {"90", 1, 0, 1, {5, 2, 27, 1}, true},
        // Rows within H (30 - 3), columns within W (40 - 5).
        {"180", 1, 0, 2, {27, 1, 35, 2}, false},
        {"270 to 90 is a half turn", 1, 3, 1, {27, 1, 35, 2}, false},
        // Swap, then the new rows (old columns) mirrored within W: 40 - 5.
        {"270", 1, 0, 3, {35, 2, 3, 1}, true},
        {"90 back to 0 is 270", 1, 1, 0, {35, 2, 3, 1}, true},
        {"mirror is no turn", 1, 0, 4, same, false},
        {"same rotation", 1, 2, 2, same, false},
        {"not a multi-module cabinet", 0, 0, 2, same, false},
        {"shaped cabinet", 2, 0, 1, same, false},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_cabinetKind = static_cast<uint32_t>(c.kind);
        p.m_maxWidth = 40;
        p.m_maxHeight = 30;
        p.m_maxWidthWithVoid = 1;
        p.m_maxHeightWithVoid = 1;
        for (int k = 3; k < 2048; ++k) p.m_pVoidLineData[k] = 1;
        for (int k = 5; k < 2048; ++k) p.m_pVoidLineData[2048 + k] = 2;
        p.CalMulti_ModuleVoidLineInfo(c.from, c.to);
        const SState s = read(p);
        EXPECT_EQ(s.rowAt, c.after.rowAt) << c.what;
        EXPECT_EQ(s.rowSize, c.after.rowSize) << c.what;
        EXPECT_EQ(s.colAt, c.after.colAt) << c.what;
        EXPECT_EQ(s.colSize, c.after.colSize) << c.what;
        EXPECT_EQ(p.m_maxWidthWithVoid, c.swapped ? 30 : 1) << c.what;
        EXPECT_EQ(p.m_maxHeightWithVoid, c.swapped ? 40 : 1) << c.what;
    }
}

// Two void rows before real row 0, no void columns. Each entry: byte 0 bit 7
// void, bit 5 always, the real line's high bits; byte 1 its low bits.
TEST(VoidLineCounts, InverseTableNamesTheRealLineAtOrBefore) {
    CHWParamRcvGeneral p;
    for (int k = 0; k < 2048; ++k) p.m_pVoidLineData[k] = 2;
    std::vector<uint8_t> t(8192, 0x55);
    p.GetAntiVoidLineParam(t.data());
    struct {
        int at;
        uint8_t b0, b1;
    } cases[] = {
        {0, 0xBF, 0xFF},  // void, before any real row: counter still 0xFFFF
        {1, 0xBF, 0xFF},          {2, 0x20, 0x00},  // real row 0
        {300, 0x21, 0x2A},                          // real row 298
        {2047, 0x27, 0xFD},                         // real row 2045; rows 2046 and 2047 fall off
        {2048 + 0, 0x20, 0x00},                     // columns: every position real
        {2048 + 300, 0x21, 0x2C}, {2048 + 2047, 0x27, 0xFF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(t[2 * c.at], c.b0) << c.at;
        EXPECT_EQ(t[2 * c.at + 1], c.b1) << c.at;
    }
}

TEST(VoidPoints, NoRealPointLeft) {
    // 28 x 16 at scan 32: 14 real points a line, 2 void, P = 16; every point
    // of the map void.
    CHWParamRcvGeneral p;
    p.m_moduleWidth = 28;
    p.m_moduleHeight = 16;
    p.m_voidPointCount = 2;
    p.m_voidPointMode = 2;
    for (int i = 0; i < 4096; ++i) p.m_voidPointMap[i] = 0xAA;
    EXPECT_EQ(p.RealPointToVoidPoint(0), -1);
    EXPECT_EQ(p.RealPointToVoidPoint(14), -1 + 16) << "the next module line";
    EXPECT_EQ(p.VoidPointToRealPoint(3), -1);
    EXPECT_EQ(p.VoidPointToRealPoint(16 + 3), -1 + 14);
    // Only point 16383 real: the first real point is the last of the map.
    p.m_voidPointMap[4095] = 0x2A;
    EXPECT_EQ(p.RealPointToVoidPoint(0), 16383);
    EXPECT_EQ(p.RealPointToVoidPoint(1), -1);
    p.m_voidPointMode = 1;  // only the custom map converts
    EXPECT_EQ(p.RealPointToVoidPoint(1), 1);
    EXPECT_EQ(p.VoidPointToRealPoint(3), 3);
}

}  // namespace
