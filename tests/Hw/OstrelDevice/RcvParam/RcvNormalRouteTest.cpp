// Receiving-card configuration: the swap-table check, the colour-order byte,
// the vertical route builders and the data groups of the normal route,
// worked by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "HWParamRcvGeneral.h"
#include "MultiOneGroupRouteInfo.h"
#include "MultiOneModuleRectInfo.h"
#include "MultiOneModuleTypeInfo.h"
#include "RCVMultiModuleDataManager.h"

namespace {

uint32_t At(int x, int y) {
    return (static_cast<uint32_t>(x) << 11) | static_cast<uint32_t>(y);
}

TEST(SwapTable, OneToOneByTheGroupsInUse) {
    struct SCase {
        const char* what;
        uint8_t mode, split;
        uint32_t lineDir;
        uint16_t maxWidth, maxHeight;
        int swapAt, swapValue;
        bool valid;
    };
    // Modules are 32x32; a swap entry of -1 leaves the identity table.
    const std::vector<SCase> cases = {
        {"64 outputs, 40 modules across: identity", 2, 0x00, 0, 64, 1280, -1, 0, true},
        {"group 39 twice", 2, 0x00, 0, 64, 1280, 39, 38, false},
        {"group 40 is not used", 2, 0x00, 0, 64, 1280, 40, 38, false},
        {"entry 41 holds 0 again", 2, 0x00, 0, 64, 1280, 41, 0, false},
        {"entry 64 lies past the outputs", 2, 0x00, 0, 64, 1280, 64, 0, true},
        {"vertical: modules across the width", 2, 0x00, 2, 96, 32, 3, 40, true},
        {"vertical: group 2 twice", 2, 0x00, 2, 96, 32, 1, 2, false},
        {"two halves: groups 0-1 and 32-33", 2, 0x01, 0, 64, 64, 2, 0, false},
        {"two halves: group 2 unused", 2, 0x01, 0, 64, 64, 2, 40, true},
        {"two halves: group 33 missing", 2, 0x01, 0, 64, 64, 33, 40, false},
        {"three segments: always", 2, 0x19, 0, 64, 64, 0, 1, true},
        {"four segments: every output", 2, 0x04, 0, 64, 32, 63, 100, false},
        {"four segments: identity", 2, 0x04, 0, 64, 32, -1, 0, true},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_outputMode = c.mode;
        p.m_outputFlags = 0;
        p.m_splitFlags = c.split;
        p.m_lineDir = c.lineDir;
        p.m_moduleWidth = 32;
        p.m_moduleHeight = 32;
        p.m_maxWidth = c.maxWidth;
        p.m_maxHeight = c.maxHeight;
        p.ResetSwapData();
        if (c.swapAt >= 0) p.m_dataSwap[c.swapAt] = static_cast<uint8_t>(c.swapValue);
        EXPECT_EQ(p.IsValidSwapOneOneCorresponding(), c.valid) << c.what;
        EXPECT_EQ(p.IsSwapOneOneCorresponding(), c.valid) << c.what;
        if (!c.valid) {
            EXPECT_EQ(p.FindOutputAddress(0), 255) << c.what;
        }
    }
}

TEST(SwapTable, PartialResetKeepsTheRest) {
    CHWParamRcvGeneral p;
    for (int i = 0; i < 224; ++i) p.m_dataSwap[i] = 200;
    p.ChangeSwapData(20, 24);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(p.m_dataSwap[i], 200) << i;
    for (int i = 20; i < 24; ++i) EXPECT_EQ(p.m_dataSwap[i], i - 16) << i;
    for (int i = 24; i < 32; ++i) EXPECT_EQ(p.m_dataSwap[i], 200) << i;
    for (int i = 32; i < 64; ++i) EXPECT_EQ(p.m_dataSwap[i], i) << i;
    for (int i = 64; i < 128; ++i) EXPECT_EQ(p.m_dataSwap[i], 200) << i;
    // 33..64: entry i holds i - 32, 64..127 identity, below kept.
    for (int i = 0; i < 224; ++i) p.m_dataSwap[i] = 200;
    p.ChangeSwapData(40, 64);
    EXPECT_EQ(p.m_dataSwap[39], 200);
    EXPECT_EQ(p.m_dataSwap[40], 8);
    EXPECT_EQ(p.m_dataSwap[63], 31);
    EXPECT_EQ(p.m_dataSwap[64], 64);
    EXPECT_EQ(p.m_dataSwap[127], 127);
    EXPECT_EQ(p.m_dataSwap[128], 200);
    // An end past the segment sets only the identity part.
    for (int i = 0; i < 224; ++i) p.m_dataSwap[i] = 200;
    p.ChangeSwapData(20, 33);
    EXPECT_EQ(p.m_dataSwap[20], 200);
    EXPECT_EQ(p.m_dataSwap[32], 32);
    // first 65, or first not below end: nothing.
    for (int i = 0; i < 224; ++i) p.m_dataSwap[i] = 200;
    p.ChangeSwapData(65, 70);
    p.ChangeSwapData(10, 10);
    for (int i = 0; i < 224; ++i) ASSERT_EQ(p.m_dataSwap[i], 200) << i;
    p.ChangeSwapData(16, 17);  // first up to 16: 16..127 identity
    EXPECT_EQ(p.m_dataSwap[15], 200);
    EXPECT_EQ(p.m_dataSwap[16], 16);
    EXPECT_EQ(p.m_dataSwap[127], 127);
}

TEST(ColourOrder, TwoBitsAChannel) {
    struct SCase {
        int a, b, c, d;
        uint8_t byte;
    };
    // bits 0-1 source 0, 2-3 source 1, 4-5 source 2, 6-7 source 3; only 1-3 count.
    const std::vector<SCase> cases = {
        {3, 2, 1, 0, 3 | 8 | 16}, {4, -1, 2, 1, 32 | 64}, {1, 1, 1, 3, 1 | 4 | 16 | 192},
        {0, 0, 0, 0, 0},          {0, 0, 0, 5, 0},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_paramVersion = 2;
        p.m_colorSource[0] = c.a;
        p.m_colorSource[1] = c.b;
        p.m_colorSource[2] = c.c;
        p.m_colorSource[3] = c.d;
        EXPECT_EQ(p.GetColorSwap(), c.byte) << c.a << c.b << c.c << c.d;
        p.m_paramVersion = 0;
        EXPECT_EQ(p.GetColorSwap(), 198);
    }
}

// A 64 x 64 card of 32 x 32 modules at scan 32, 16-channel chips, one
// segment, vertical line: one group 64 high, two chips a scan line, four
// along. Pixel (u, v) takes order entry u*32 + v: scan u, position v.
void VerticalCard(CHWParamRcvGeneral& p, uint32_t dir) {
    p.m_lineDir = dir;
    p.m_splitFlags = 0;
    for (int i = 0; i < 32 * 32; ++i) {
        p.m_pixelSequence[i].scanLine = static_cast<uint8_t>(i / 32);
        p.m_pixelSequence[i].pos = static_cast<uint16_t>(i % 32);
    }
}

TEST(NormalRoute, VerticalBuilders) {
    struct SCase {
        uint32_t dir;
        uint32_t scan5, pos7, pos39;
    };
    const std::vector<SCase> cases = {
        // TB: (u, 63 - v), the next module 32 higher.
        {2, At(5, 63), At(0, 56), At(0, 24)},
        // BT: (31 - u, v), the next module 32 lower.
        {3, At(26, 0), At(31, 7), At(31, 39)},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        VerticalCard(p, c.dir);
        int chips = 0, along = 0, w = 0, h = 0;
        ASSERT_EQ(p.InitNormalRouteType(chips, along, w, h), 0u);
        ASSERT_EQ(chips, 2);
        ASSERT_EQ(along, 4);
        ASSERT_EQ(w, 32) << "two columns of the grid";
        ASSERT_EQ(h, 64);
        if (c.dir == 2)
            p.SetNormalRoute_TB();
        else
            p.SetNormalRoute_BT();
        CMultiOneGroupRouteInfo* route = p.m_pMultiModuleType->QueryGroupRouteInfo(0);
        ASSERT_NE(route, nullptr);
        EXPECT_EQ(route->GetScanOffset()[5] & 0xFFFFFF, c.scan5) << c.dir;
        EXPECT_EQ(route->GetPixelOffset()[7] & 0xFFFFFF, c.pos7) << c.dir;
        EXPECT_EQ(route->GetPixelOffset()[39] & 0xFFFFFF, c.pos39) << c.dir;
    }
}

TEST(NormalRoute, BuilderStopsAtTheFirstEntryOutOfRange) {
    CHWParamRcvGeneral p;
    VerticalCard(p, 2);
    p.m_pixelSequence[3].pos = 64;  // the type's largest PSC
    int chips = 0, along = 0, w = 0, h = 0;
    ASSERT_EQ(p.InitNormalRouteType(chips, along, w, h), 0u);
    CMultiOneGroupRouteInfo* route = p.m_pMultiModuleType->QueryGroupRouteInfo(0);
    for (int i = 0; i < route->GetPixelOffsetCount(); ++i) route->GetPixelOffset()[i] = 0x12345;
    p.SetNormalRoute_TB();
    EXPECT_EQ(route->GetPixelOffset()[2] & 0xFFFFFF, At(0, 61));
    EXPECT_EQ(route->GetPixelOffset()[4] & 0xFFFFFF, 0x12345u) << "not reached";
    // The stop ends the build: the chips after the first two are not copied
    // on from the partly filled chain (entry 32 would be chip 0's entry 0
    // moved 32 down).
    EXPECT_EQ(route->GetPixelOffset()[32] & 0xFFFFFF, 0x12345u) << "nothing copied on";
    EXPECT_EQ(route->GetPixelOffset()[63] & 0xFFFFFF, 0x12345u);
}

// Bottom to top, two halves with the second mirrored, 16 outputs: a 2 x 2
// grid; cell (i, k) takes module index (1 - i) + 8k; entries 0 and 9 of the
// swap table exchanged.
TEST(NormalRoute, DataGroupsOfTheCells) {
    CHWParamRcvGeneral p;
    p.m_lineDir = 3;
    p.m_splitFlags = 0x03;
    p.m_moduleWidth = 32;
    p.m_moduleHeight = 32;
    p.m_maxWidth = 64;
    p.m_maxHeight = 64;
    p.ResetSwapData();
    p.m_dataSwap[0] = 9;
    p.m_dataSwap[9] = 0;
    int rows = 0, cols = 0;
    p.GetNormalModuleRowCol(rows, cols);
    ASSERT_EQ(rows, 2);
    ASSERT_EQ(cols, 2);
    ASSERT_EQ(p.Normal_Module2Multi(), 0u);
    CRCVMultiModuleDataManager& m = *p.m_pMultiModule;
    EXPECT_EQ(m.GetModuleTypeInfoCount(), 2) << "the mirrored copy is type 1";
    ASSERT_NE(m.QueryModuleTypeInfoByType(1), nullptr);
    ASSERT_EQ(m.GetModuleRectInfoCount(), 4);
    struct SCell {
        int group, type;
    };
    // r0: m 1 -> entry 1; r1: m 9 -> entry 0; r2: m 0 -> entry 9; r3: m 8 -> 8.
    const SCell cells[4] = {{1, 0}, {0, 1}, {9, 0}, {8, 1}};
    for (int r = 0; r < 4; ++r) {
        ASSERT_NE(m.QueryDataGroupRectInfo(r, 0), nullptr) << r;
        EXPECT_EQ(m.QueryDataGroupRectInfo(r, 0)->GetGroupIndex(), cells[r].group) << r;
        EXPECT_EQ(m.QueryModuleRectInfo(r)->GetModuleType(), cells[r].type) << r;
    }
}

}  // namespace
