// Receiving-card configuration: module geometry and positions, outputs and
// data swap, void lines and points, module blocks and chip points, gamma
// table reads, chip-library images and cabinets.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "AXS6018Lib.h"
#include "HWParamRcvGeneral.h"
#include "MultiOneModuleTypeInfo.h"
#include "RCVMultiModuleDataManager.h"
#include "SC6618MultiLib.h"
#include "ShapeModuleManager.h"
#include "SC6660Lib.h"

namespace {

int Be(const uint8_t* p) {
    return (p[0] << 8) | p[1];
}

// ---- module size and positions ---------------------------------------------------

TEST(ModuleGeometry, LineDirectionChangeExchangesTheSides) {
    CHWParamRcvGeneral p;
    p.m_moduleWidth = 64;
    p.m_moduleHeight = 32;
    p.SetLineDirEx(1);
    EXPECT_EQ(p.m_moduleWidth, 64);
    p.SetLineDirEx(2);
    EXPECT_EQ(p.m_moduleWidth, 32);
    EXPECT_EQ(p.m_moduleHeight, 64);
    EXPECT_EQ(p.m_lineDir, 2u);
    p.SetLineDir(0);
    EXPECT_EQ(p.m_moduleWidth, 32) << "SetLineDir does not exchange";
}

TEST(ModuleGeometry, DefaultModulePositions) {
    CHWParamRcvGeneral p;
    p.m_maxWidth = 128;
    p.m_maxHeight = 64;
    p.m_groupWidth = 16;
    p.m_groupHeight = 16;
    SModulePos pos[64];
    int count = -1;
    ASSERT_EQ(p.GetDefaultModulePos(&count, pos), 0u);
    ASSERT_EQ(count, 32);
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(pos[i].group, i / 8);
        EXPECT_EQ(Be(pos[i].width), 16);
    }
    EXPECT_EQ(pos[0].place, 7);
    EXPECT_EQ(Be(pos[0].x), 0);
    EXPECT_EQ(pos[7].place, 0);
    EXPECT_EQ(Be(pos[7].x), 112);
    EXPECT_EQ(Be(pos[8].y), 16);

    // Nine columns: the block at k = 0 would be place 8 and is skipped.
    p.m_maxWidth = 144;
    ASSERT_EQ(p.GetDefaultModulePos(&count, pos), 0u);
    EXPECT_EQ(count, 32);
    EXPECT_EQ(Be(pos[0].x), 16);

    // Left to right.
    p.m_maxWidth = 128;
    p.m_lineDir = 1;
    ASSERT_EQ(p.GetDefaultModulePos(&count, pos), 0u);
    EXPECT_EQ(pos[0].place, 0);
    EXPECT_EQ(pos[7].place, 7);

    // Three split segments with 8 block columns fail; so do 256 blocks.
    p.m_lineDir = 0;
    p.m_splitFlags = 0x19;
    count = 5;
    EXPECT_EQ(p.GetDefaultModulePos(&count, pos), 0x80000008u);
    EXPECT_EQ(count, 0);
    p.m_splitFlags = 0;
    p.m_maxWidth = 256;
    p.m_maxHeight = 256;
    EXPECT_EQ(p.GetDefaultModulePos(&count, pos), 0x80000008u);
    EXPECT_EQ(p.GetDefaultModulePos(&count, nullptr), 0x80000008u);

    // Top to bottom, one segment: group by column, place by row.
    p.m_maxWidth = 32;
    p.m_maxHeight = 32;
    p.m_lineDir = 2;
    ASSERT_EQ(p.GetDefaultModulePos(&count, pos), 0u);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(pos[1].group, 1);
    EXPECT_EQ(pos[2].place, 1);
}

TEST(ModuleGeometry, CustomPositionTransforms) {
    CHWParamRcvGeneral p;
    p.m_maxWidth = 100;
    p.m_maxHeight = 60;
    p.m_customModulePosCount = 1;
    auto set = [&p](int x, int y, int w, int h) {
        SModulePos& m = p.m_customModulePos[0];
        m.group = 3;
        m.place = 2;
        m.x[0] = static_cast<uint8_t>(x >> 8);
        m.x[1] = static_cast<uint8_t>(x);
        m.y[0] = static_cast<uint8_t>(y >> 8);
        m.y[1] = static_cast<uint8_t>(y);
        m.width[0] = static_cast<uint8_t>(w >> 8);
        m.width[1] = static_cast<uint8_t>(w);
        m.height[0] = static_cast<uint8_t>(h >> 8);
        m.height[1] = static_cast<uint8_t>(h);
    };
    auto get = [&p]() {
        const SModulePos& m = p.m_customModulePos[0];
        return std::vector<int>{Be(m.x), Be(m.y), Be(m.width), Be(m.height)};
    };
    struct SCase {
        const char* what;
        void (CHWParamRcvGeneral::*op)();
        std::vector<int> result;
    };
    const std::vector<SCase> cases = {
        {"R90", &CHWParamRcvGeneral::SetModulePos_R90, {60 - 20 - 16, 10, 16, 32}},
        {"R180", &CHWParamRcvGeneral::SetModulePos_R180, {100 - 10 - 32, 60 - 20 - 16, 32, 16}},
        {"R270", &CHWParamRcvGeneral::SetModulePos_R270, {20, 100 - 10 - 32, 16, 32}},
        {"Mirror", &CHWParamRcvGeneral::SetModulePos_Mirror, {100 - 10 - 32, 20, 32, 16}},
    };
    for (const SCase& c : cases) {
        set(10, 20, 32, 16);
        (p.*c.op)();
        EXPECT_EQ(get(), c.result) << c.what;
        EXPECT_EQ(p.m_customModulePos[0].group, 3) << c.what;
        EXPECT_EQ(p.m_customModulePos[0].place, 2) << c.what;
    }
    set(10, 20, 32, 16);
    p.UpdateModulePos(0, 1);
    p.UpdateModulePos(0, 1);
    EXPECT_EQ(get(), (std::vector<int>{10, 20, 32, 16}));
    p.UpdateModulePos(2, 1);  // Mirror, then R270: (y, x, h, w)
    EXPECT_EQ(get(), (std::vector<int>{20, 10, 16, 32}));

    p.m_bCustomModulePos = true;
    set(90, 0, 32, 16);
    EXPECT_FALSE(p.GetIsSetCustomModulePosSusseed());
    set(60, 0, 32, 16);
    EXPECT_TRUE(p.GetIsSetCustomModulePosSusseed());
    // A record that ends on the card's edge fits; one pixel past it does not.
    set(68, 0, 32, 16);
    EXPECT_TRUE(p.GetIsSetCustomModulePosSusseed());
    set(0, 44, 32, 16);
    EXPECT_TRUE(p.GetIsSetCustomModulePosSusseed());
    set(69, 0, 32, 16);
    EXPECT_FALSE(p.GetIsSetCustomModulePosSusseed());
    set(0, 45, 32, 16);
    EXPECT_FALSE(p.GetIsSetCustomModulePosSusseed());
    p.ResetCustomModulePosPosInfo();
    EXPECT_EQ(p.m_customModulePosCount, 0u);
}

TEST(ModuleGeometry, SizeChecks) {
    CHWParamRcvGeneral p;
    p.m_maxWidth = 128;
    EXPECT_TRUE(p.IsMaxSizeValid(128, 5000));
    EXPECT_FALSE(p.IsMaxSizeValid(129, 1));
    EXPECT_TRUE(p.IsRcvWidthValid1(2000));  // split 1, scan 32
    p.m_scanMode = 16;
    EXPECT_FALSE(p.IsRcvWidthValid1(513));
    EXPECT_TRUE(p.IsRcvWidthValid1(512));
    EXPECT_FALSE(p.IsRcvWidthValid(0));
    // Across a horizontal line direction the outputs bound the height.
    EXPECT_EQ(p.GetMaxHeightByCal(), 32 * 16);
}

// ---- outputs and data swap ----------------------------------------------------------

TEST(Outputs, CountsAndSwapChecks) {
    struct SCase {
        uint8_t mode, flags;
        int count, ex, real;
    };
    const std::vector<SCase> cases = {{0, 0, 16, 16, 16},
                                      {1, 0, 32, 32, 32},
                                      {2, 0, 64, 16, 16},
                                      {3, 0, 16, 64, 64},
                                      {5, 0, 16, 128, 128},
                                      {0, 1, 32, 32, 20},
                                      {0, 0x10, 16, 32, 20},
                                      {0, 0x04, 16, 32, 20},
                                      {0, 0x08, 16, 32, 28},
                                      {0, 0x0C, 16, 64, 64},
                                      {0, 0x0E, 16, 128, 128},
                                      // Models 3 and 5: 32 outputs counted, 24 and 32 of them real.
                                      {0, 0x06, 16, 32, 24},
                                      {0, 0x0A, 16, 32, 32}};
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_outputMode = c.mode;
        p.m_outputFlags = c.flags;
        EXPECT_EQ(p.GetOutputCount(), c.count) << +c.mode << "/" << +c.flags;
        EXPECT_EQ(p.GetOutputCountEx(), c.ex) << +c.mode << "/" << +c.flags;
        EXPECT_EQ(p.GetRealOutPutCount(), c.real) << +c.mode << "/" << +c.flags;
    }

    CHWParamRcvGeneral p;  // 64 high card of 32 high modules: groups 0 and 1
    EXPECT_TRUE(p.IsValidSwapOneOneCorresponding());
    p.m_dataSwap[0] = 1;
    EXPECT_FALSE(p.IsValidSwapOneOneCorresponding()) << "group 1 twice, group 0 missing";
    EXPECT_EQ(p.FindOutputAddress(1), 255);
    p.m_dataSwap[1] = 0;
    EXPECT_TRUE(p.IsSwapOneOneCorresponding());
    EXPECT_EQ(p.FindOutputAddress(0), 1);
    EXPECT_EQ(p.FindOutputAddress(9), 9);
    EXPECT_EQ(p.FindOutputAddress(200), 255);

    p.m_dataSwap[20] = 99;
    p.ChangeSwapData(20, 24);
    EXPECT_EQ(p.m_dataSwap[20], 4);
    EXPECT_EQ(p.m_dataSwap[40], 40);
    p.ChangeSwapData(3, 4);
    EXPECT_EQ(p.m_dataSwap[20], 20);
    EXPECT_EQ(p.m_dataSwap[0], 1) << "entries below 16 are kept";
    p.ResetSwapData();
    EXPECT_EQ(p.m_dataSwap[0], 0);
    EXPECT_EQ(p.m_dataSwap[128 + 95], 95);
    EXPECT_EQ(CHWParamRcvGeneral::GetGroupIndexFromDataSwap(5, p.m_dataSwap), 5);
    EXPECT_EQ(CHWParamRcvGeneral::GetGroupIndexFromDataSwap(200, p.m_dataSwap), -1);
}

// ---- void lines and points --------------------------------------------------------

TEST(VoidLines, RegularVoidColumnsAndRows) {
    struct SCase {
        int start, spacing, count;
        uint8_t flag;
        int expectWidth, expectHeight;
    };
    const std::vector<SCase> cases = {
        {0, 8, 2, 1, 80, 64}, {4, 8, 2, 1, 80, 64}, {0, 8, 0, 1, 64, 64}, {0, 16, 1, 0, 64, 68}};
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_moduleWidth = 64;
        p.m_moduleHeight = 32;
        p.m_startVoidLine = static_cast<uint8_t>(c.start);
        p.m_voidLineSpacing = static_cast<uint8_t>(c.spacing);
        p.m_voidLine = static_cast<uint8_t>(c.count);
        p.m_voidLineFlag = c.flag;
        EXPECT_EQ(p.GetRcvMaxWidth(), c.expectWidth) << c.start << "/" << c.spacing;
        EXPECT_EQ(p.GetRcvMaxHeight(), c.expectHeight) << c.start << "/" << c.spacing;
    }
}

TEST(ModuleGeometry, AlongAndAcrossTheLineDirection) {
    CHWParamRcvGeneral p;
    p.m_maxWidth = 100;
    p.m_maxHeight = 70;
    p.m_moduleWidth = 32;
    p.m_moduleHeight = 16;
    p.m_scanMode = 8;
    int rest = -1;
    p.SetLineDir(1);
    EXPECT_EQ(p.GetMaxInLineDir(), 100);
    EXPECT_EQ(p.GetMaxVertLineDir(), 70);
    EXPECT_EQ(p.GetModuleCountVertLineDir(rest), 4) << "70 rows of 16-row modules";
    EXPECT_EQ(rest, 6);
    p.SetLineDir(2);
    EXPECT_EQ(p.GetMaxInLineDir(), 70);
    EXPECT_EQ(p.GetMaxVertLineDir(), 100);
    EXPECT_EQ(p.GetModuleCountVertLineDir(rest), 3) << "100 columns of 32-column modules";
    EXPECT_EQ(rest, 4);
    p.SetLineDir(5);
    EXPECT_EQ(p.GetMaxInLineDir(), 0);
    EXPECT_EQ(p.GetMaxVertLineDir(), 0);
    EXPECT_EQ(p.GetModuleCountVertLineDir(rest), 0);
    // 32 x 16 dots over 8 scans: 64 dots a line, 8 + 64 - 1 steps.
    int dots = 0;
    EXPECT_EQ(p.GetPixelRoutingStepCount(dots), 71);
    EXPECT_EQ(dots, 64);
}

TEST(VoidLines, LengthAlongTheLineWithItsVoidLines) {
    // Regular void columns s = 0, g = 8, v = 2 on 64-wide modules: 8 groups.
    CHWParamRcvGeneral p;
    p.m_moduleWidth = 64;
    p.m_moduleHeight = 32;
    p.m_voidLineSpacing = 8;
    p.m_voidLine = 2;
    p.m_voidLineFlag = 1;
    p.SetLineDir(0);
    EXPECT_EQ(p.GetMaxInLineDirEx(64), 80);
    p.SetLineDir(3);
    EXPECT_EQ(p.GetMaxInLineDirEx(64), 64) << "void columns do not lie along a vertical line";
    p.m_voidLineFlag = 0;
    EXPECT_EQ(p.GetMaxInLineDirEx(64), 80) << "void rows lie along it";
    p.m_voidLine = 0;
    EXPECT_EQ(p.GetMaxInLineDirEx(64), 64);
    // A custom table: its rows total for a vertical line, columns for a
    // horizontal one, whatever the length.
    p.m_bCustomVoidLine = true;
    p.m_pVoidLineData[2047] = 3;
    p.m_pVoidLineData[4095] = 5;
    EXPECT_EQ(p.GetMaxInLineDirEx(10), 13);
    p.SetLineDir(1);
    EXPECT_EQ(p.GetMaxInLineDirEx(10), 15);
}

TEST(VoidLines, RegularToCustomTable) {
    CHWParamRcvGeneral p;
    p.m_startVoidLine = 0;
    p.m_voidLineSpacing = 16;
    p.m_voidLine = 1;
    p.m_voidLineFlag = 0;
    EXPECT_FALSE(p.ChangeVoidLineDataFromNormalToCustom());
    EXPECT_EQ(p.m_pVoidLineData[0], 1);
    EXPECT_EQ(p.m_pVoidLineData[15], 1);
    EXPECT_EQ(p.m_pVoidLineData[16], 2);
    EXPECT_EQ(p.m_pVoidLineData[47], 3);
    EXPECT_EQ(p.m_pVoidLineData[48], 4);
    EXPECT_EQ(p.m_pVoidLineData[2047], 4);
    EXPECT_EQ(p.m_pVoidLineData[2048], 0);
    EXPECT_EQ(p.m_maxHeightWithVoid, 68);
    p.m_bCustomVoidLine = true;
    EXPECT_EQ(p.GetRcvMaxHeight(), 68);

    uint8_t half[2048] = {};
    for (int k = 3; k < 2048; ++k) half[k] = 2;
    CHWParamRcvGeneral::ReserveVoidRowCol(half, 10);
    EXPECT_EQ(half[6], 0);
    EXPECT_EQ(half[7], 2);

    CHWParamRcvGeneral q;
    q.m_pVoidLineData[10] = 5;
    q.m_pVoidLineData[2048 + 10] = 6;
    q.DoExchangeVoidRowCol();
    EXPECT_EQ(q.m_pVoidLineData[10], 6);
    EXPECT_EQ(q.m_pVoidLineData[2058], 5);
}

TEST(VoidLines, PointConversionsAndInverseTable) {
    CHWParamRcvGeneral p;
    EXPECT_EQ(p.RealPointToVoidPoint(5), 5);
    EXPECT_EQ(p.VoidPointToRealPoint(5), 5);
    // 28 x 16 module at scan 32: 14 real points a line; points 1 and 2 void.
    p.m_moduleWidth = 28;
    p.m_moduleHeight = 16;
    p.m_voidPointCount = 2;
    p.m_voidPointMode = 2;
    p.m_voidPointMap[0] = 0x28;  // points 1 and 2 carry code 2
    EXPECT_EQ(p.RealPointToVoidPoint(1), 3);
    EXPECT_EQ(p.VoidPointToRealPoint(3), 1);
    EXPECT_EQ(p.RealPointToVoidPoint(15), p.RealPointToVoidPoint(1) + 16);

    CHWParamRcvGeneral v;
    v.m_pVoidLineData[0] = 0;
    for (int k = 1; k < 2048; ++k) v.m_pVoidLineData[k] = 1;  // one void row after real row 0
    std::vector<uint8_t> table(8192, 0);
    v.GetAntiVoidLineParam(table.data());
    EXPECT_EQ(table[0] & 0x80, 0) << "position 0 holds real row 0";
    EXPECT_EQ(table[2] & 0x80, 0x80) << "position 1 is void";
    EXPECT_EQ(table[3], 0) << "and names real row 0";
    EXPECT_EQ(table[5], 1) << "position 2 holds real row 1";
    EXPECT_EQ(table[2] & 0x40, 0);
    v.GetAntiVoidLineParam(nullptr);
}

// ---- module blocks and chip points -------------------------------------------------

TEST(ModuleBlocks, LogicalListAndInputCount) {
    CHWParamRcvGeneral p;
    p.m_moduleWidth = 32;
    p.m_moduleHeight = 16;
    std::vector<SMoudleBlockInfo> blocks;
    ASSERT_EQ(p.GetLogicalMoudleBlockInfo(blocks, 128, 32), 0u);
    ASSERT_EQ(blocks.size(), 8u);
    EXPECT_EQ(blocks[0].group, p.FindOutputAddress(0));
    EXPECT_EQ(blocks[0].position, 3);
    EXPECT_EQ(blocks[5].x, 32);
    EXPECT_EQ(blocks[5].y, 16);
    EXPECT_EQ(blocks[5].group, 1);

    p.m_lineDir = 3;
    ASSERT_EQ(p.GetPysicalMoudleBlockInfo(blocks, 32, 32), 0u);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].position, 1);
    EXPECT_EQ(blocks[1].position, 0);

    EXPECT_EQ(p.GetLogicalMoudleBlockInfo(blocks, 0, 32), 0x80000008u);
    EXPECT_TRUE(blocks.empty());

    // A line direction past 3: one entry per module, none of them placed.
    p.m_lineDir = 4;
    ASSERT_EQ(p.GetLogicalMoudleBlockInfo(blocks, 128, 32), 0u);
    ASSERT_EQ(blocks.size(), 8u);
    for (const SMoudleBlockInfo& b : blocks) {
        EXPECT_EQ(b.x | b.y | b.width | b.height, 0);
        EXPECT_EQ(b.position, 0);
        EXPECT_EQ(b.group, p.FindOutputAddress(0));
    }

    p.m_lineDir = 2;
    p.m_groupWidth = 64;
    p.m_moduleWidth = 32;
    EXPECT_EQ(p.GetModuleInputCount(), 2);
    p.m_moduleWidth = 128;
    EXPECT_EQ(p.GetModuleInputCount(), 1);
}

TEST(ModuleBlocks, ChipPoints) {
    CHWParamRcvGeneral p;
    p.m_moduleWidth = 32;
    p.m_moduleHeight = 16;
    p.m_scanMode = 8;
    p.ResetSeqAndGama();
    std::vector<SChipPointsInfo> chips;
    ASSERT_EQ(p.GetChipPointInfos(chips), 0u);
    ASSERT_EQ(chips.size(), 4u);
    ASSERT_GE(chips[3].count, 1u);
    EXPECT_EQ(chips[3].points[0].x, 0);
    EXPECT_EQ(chips[3].points[0].y, 0);
    uint32_t total = 0;
    for (const SChipPointsInfo& c : chips) total += c.count;
    EXPECT_EQ(total, 512u);

    SRcvChipPointsInfo card;
    ASSERT_EQ(p.GetCardChipPointInfos(64, 16, card), 0u);
    EXPECT_EQ(card.groups[0].size(), 8u) << "two modules of four chips";
    EXPECT_EQ(card.groups[1].size(), 0u);
}

// Regression: a void count from a damaged file made the scan line far longer
// than the card's 16384 positions and asked for about 540 MB of chip lists.
TEST(ModuleBlocks, OverlongScanLineIsRefused) {
    CHWParamRcvGeneral p;
    p.m_moduleWidth = 32;
    p.m_moduleHeight = 16;
    p.m_scanMode = 8;
    p.ResetSeqAndGama();
    std::vector<SChipPointsInfo> chips;
    p.m_voidPointCount = 65535;
    EXPECT_EQ(p.GetChipPointInfos(chips), 0xE0830001u);
    EXPECT_TRUE(chips.empty());
    // 64 real positions plus 16320 void ones fill the line exactly: 1024 chips.
    p.m_voidPointCount = 16384 - 64;
    EXPECT_EQ(p.GetChipPointInfos(chips), 0u);
    EXPECT_EQ(chips.size(), 1024u);
}

// Regression: void lines wider than the cabinet gave a negative size that
// wrapped to a huge 16-bit loading size.
TEST(ModuleBlocks, VoidLinesWiderThanTheCabinetLeaveNothing) {
    CHWParamRcvGeneral p;
    // Running counts: 20 void rows and 40 void columns before the first line.
    std::memset(p.m_pVoidLineData, 0, 4096);
    for (int i = 1; i < 2048; ++i) {
        p.m_pVoidLineData[i] = 20;
        p.m_pVoidLineData[2048 + i] = 40;
    }
    // A shaped cabinet whose manager holds no module reports a 0 x 0 cabinet.
    p.m_cabinetKind = 2;
    p.SetShapeCabinetSize(0);
    EXPECT_EQ(p.m_maxWidth, 0);
    EXPECT_EQ(p.m_maxHeight, 0);
}

// Regression: a scan line shorter than 16 points gave chip index -1 and
// wrote before the list.
TEST(ModuleBlocks, ShortScanLineHasNoChip) {
    CHWParamRcvGeneral p;
    p.m_moduleWidth = 4;
    p.m_moduleHeight = 2;
    p.m_scanMode = 1;
    p.ResetSeqAndGama();
    std::vector<SChipPointsInfo> chips;
    EXPECT_EQ(p.GetChipPointInfos(chips), 0u);
    EXPECT_TRUE(chips.empty());
}

// ---- gamma reads ----------------------------------------------------------------------

TEST(GammaReads, WeightedTableAndFlags) {
    CHWParamRcvGeneral p;
    p.m_chipType = 144;  // SC6660: the calculated table times the weight
    p.m_gammaWeight = 3;
    std::memset(p.m_pGamma8, 0, CHWParamRcvGeneral::kGamma8Size);
    const uint8_t big[3] = {0x60, 0x00, 0x00};
    const uint8_t small[3] = {0x10, 0x00, 0x00};
    std::memcpy(p.m_pGamma8 + 3, big, 3);
    std::memcpy(p.m_pGamma8 + 6, small, 3);
    std::vector<uint8_t> out(CHWParamRcvGeneral::kGamma8Size);
    p.Get8bitGammaTalbe(out.data());
    EXPECT_EQ(std::vector<uint8_t>(out.begin() + 3, out.begin() + 9),
              (std::vector<uint8_t>{0xFF, 0xFF, 0xFE, 0x30, 0x00, 0x00}));
    p.SetUseModifiedGamma8bit(true);
    p.m_pGamma8Edit[3] = 0x12;
    p.Get8bitGammaTalbe(out.data());
    EXPECT_EQ(out[3], 0x12) << "the edited table is copied as it stands";

    p.SetEnableToneMapping(2, 2);
    EXPECT_EQ(p.m_toneMapping, 0x08);
    uint8_t mode = 0;
    EXPECT_TRUE(p.GetIsEnableToneMapping(2, mode));
    EXPECT_EQ(mode, 2);
    p.SetEnableToneMapping(2, 0);
    EXPECT_EQ(p.m_toneMapping, 0);
    p.SetGammaCalibrationEnable(true);
    EXPECT_TRUE(p.IsEnableGammaCalibration());
    p.m_bGammaCalibration = 3;
    EXPECT_FALSE(p.IsEnableGammaCalibration());

    float xs[16] = {1, 2}, ys[16] = {3, 4};
    EXPECT_TRUE(p.SetGammaCtrlPt(3, 2, xs, ys));
    EXPECT_FALSE(p.SetGammaCtrlPt(4, 2, xs, ys)) << "four channels only";
    uint8_t n = 0;
    float gx[16], gy[16];
    EXPECT_TRUE(p.GetGammaCtrlPt(3, &n, gx, gy));
    EXPECT_EQ(n, 2);
    EXPECT_FLOAT_EQ(gy[1], 4);
}

// Shown maxima and the normalised curve: the red value at the last level,
// shifted right by 24 minus the shown bits; the curve is entry i / entry 255.
TEST(GammaReads, ShownMaximaAndNormalisedCurve) {
    CHWParamRcvGeneral p;
    auto put = [](uint8_t* table, int entry, uint32_t v) {
        table[3 * entry] = static_cast<uint8_t>(v >> 16);
        table[3 * entry + 1] = static_cast<uint8_t>(v >> 8);
        table[3 * entry + 2] = static_cast<uint8_t>(v);
    };
    const int bits = p.GetEditGammaBits();
    const int bitsExt = p.GetEditGammaBitsExtend();
    ASSERT_GE(bits, 8);
    ASSERT_LE(bitsExt, 24);
    std::memset(p.m_pGamma8Edit, 0, CHWParamRcvGeneral::kGamma8Size);
    put(p.m_pGamma8Edit, 255, 0xABCDEF);
    put(p.m_pGamma8Edit, 256, 0x111111);  // green level 0: not read
    p.SetUseModifiedGamma8bit(true);
    EXPECT_EQ(p.GetMaxGammaTableValue(), 0xABCDEFu >> (24 - bits));

    for (int i = 0; i < 256; ++i) put(p.m_pGamma8Edit, i, static_cast<uint32_t>(i) << 16);
    float curve[256];
    p.GetNormalizedGammaTable(curve, 256);
    for (int i : {0, 1, 51, 128, 255}) EXPECT_FLOAT_EQ(curve[i], i / 255.0f) << i;
    std::memset(p.m_pGamma8Edit, 0, CHWParamRcvGeneral::kGamma8Size);
    curve[7] = 9.0f;
    p.GetNormalizedGammaTable(curve, 8);
    EXPECT_FLOAT_EQ(curve[7], 0.0f) << "a zero last entry gives 0";
    p.GetNormalizedGammaTable(nullptr, 8);

    // HLG maxima by depth; a depth other than 10 and 12 reads the 8-bit table.
    p.m_bHlgEdited8 = p.m_bHlgEdited10 = p.m_bHlgEdited12 = true;
    std::memset(p.m_pHlg8Edit, 0, CHWParamRcvGeneral::kGamma8Size);
    std::memset(p.m_pHlg10Edit, 0, CHWParamRcvGeneral::kGamma10Size);
    std::memset(p.m_pHlg12Edit, 0, CHWParamRcvGeneral::kGamma12Size);
    put(p.m_pHlg8Edit, 255, 0xFFFFFF);
    put(p.m_pHlg10Edit, 1023, 0x800000);
    put(p.m_pHlg12Edit, 4095, 0x123456);
    EXPECT_EQ(p.GetGammaMaxValue_HLG(8), 0xFFFFFF >> (24 - bitsExt));
    EXPECT_EQ(p.GetGammaMaxValue_HLG(9), 0xFFFFFF >> (24 - bitsExt));
    EXPECT_EQ(p.GetGammaMaxValue_HLG(10), 0x800000 >> (24 - bitsExt));
    EXPECT_EQ(p.GetGammaMaxValue_HLG(12), 0x123456 >> (24 - bitsExt));

    p.m_showDefaultStartGamma[0] = 3;
    p.m_showDefaultStartGamma[2] = 5;
    p.ResetShowDefaultStartGamma();
    for (int32_t v : p.m_showDefaultStartGamma) EXPECT_EQ(v, 0);
}

// ---- chip-library images ------------------------------------------------------------------

TEST(ChipLibraries, BasicFileNamesAndSizes) {
    CHWParamRcvGeneral p;
    EXPECT_EQ(p.BasicSC6660FileName(2), "pm_6660_v6_4x16.dat");
    EXPECT_EQ(p.BasicSC6660FileName(0), "pm_out.dat");
    p.m_sc6660Param = 5;
    EXPECT_EQ(p.BasicSC6660FileName(0), "pm_6660_v5_4x16.dat");

    struct SCase {
        int chip;
        std::vector<int> selectors;  // 1-based
        bool v2;
        const char* name;
    };
    const std::vector<SCase> cases = {{150, {2, 3}, false, "pm_9929_yin.dat"},
                                      {157, {2, 3}, false, "pm_9935_973x.dat"},
                                      {150, {3}, true, "pm_9929_973x_v2.dat"},
                                      {150, {6, 7}, false, "pm_9929.dat"},
                                      {150, {7}, true, "pm_9929_9737yin_v2.dat"},
                                      {101, {8}, false, "pm_9929c_9737yin.dat"},
                                      {96, {3}, false, "pm_9901.dat"},
                                      {153, {2}, false, "pm_9919.dat"},
                                      {158, {}, false, "pm_9935b.dat"},
                                      {0, {}, false, "pm_6618Multi.dat"}};
    for (const SCase& c : cases) {
        CHWParamRcvGeneral q;
        for (int s : c.selectors) q.m_decoderSel[s - 1] = true;
        EXPECT_EQ(q.BasicSC6618MultiFileName(c.chip, c.v2), c.name) << c.chip;
    }
    p.m_chipType = 157;
    EXPECT_EQ(p.BasicSC6618MultiSize(), 4096);
    p.m_chipType = 101;
    EXPECT_EQ(p.BasicSC6618MultiSize(), 2048);
}

// Every row of the basic-file table: the base file, then the variant of
// each selector group (A: selectors 3, 4, 5; B: 7, 8; Y: 2); an empty
// variant is the base file again.
TEST(ChipLibraries, EveryBasicFileOfTheTable) {
    struct SRow {
        int chip;
        const char *base, *a, *b, *y;
    };
    const SRow rows[] = {
        {96, "pm_9901.dat", "", "", ""},
        {97, "pm_9903.dat", "", "", ""},
        {98, "pm_9904.dat", "", "", ""},
        {99, "pm_9936.dat", "pm_9936_973x.dat", "pm_9936_9737yin.dat", "pm_9936_yin.dat"},
        {100, "pm_9931.dat", "pm_9931_973x.dat", "", ""},
        {101, "pm_9929c.dat", "pm_9929c_973x.dat", "pm_9929c_9737yin.dat", "pm_9929c_yin.dat"},
        {149, "pm_9918.dat", "", "", ""},
        {150, "pm_9929.dat", "pm_9929_973x.dat", "pm_9929_9737yin.dat", "pm_9929_yin.dat"},
        {151, "pm_9961.dat", "", "", ""},
        {152, "pm_9930.dat", "pm_9930_973x.dat", "pm_9930_9737yin.dat", "pm_9930_yin.dat"},
        {153, "pm_9919.dat", "pm_9919_973x.dat", "", ""},
        {154, "pm_9917.dat", "pm_9917_973x.dat", "", ""},
        {155, "pm_9920.dat", "pm_9920_973x.dat", "", ""},
        {156, "pm_9926.dat", "pm_9926_973x.dat", "", ""},
        {157, "pm_9935.dat", "pm_9935_973x.dat", "pm_9935_9737yin.dat", "pm_9935_yin.dat"},
        {158, "pm_9935b.dat", "pm_9935b_973x.dat", "pm_9935b_9737yin.dat", "pm_9935b_yin.dat"},
        {159, "pm_9928.dat", "pm_9928_973x.dat", "", ""},
        {190, "pm_9806.dat", "", "", ""},
        {147, "pm_6618Multi.dat", "", "", ""},
    };
    struct SGroup {
        int selector;  // 1-based; 0 none
        int column;    // 0 base, 1 A, 2 B, 3 Y
    };
    const SGroup groups[] = {{0, 0}, {3, 1}, {4, 1}, {5, 1}, {7, 2}, {8, 2}, {2, 3}, {6, 0}};
    for (const SRow& r : rows) {
        const char* column[4] = {r.base, r.a, r.b, r.y};
        for (const SGroup& g : groups) {
            CHWParamRcvGeneral p;
            if (g.selector) p.m_decoderSel[g.selector - 1] = true;
            const std::string want = *column[g.column] ? column[g.column] : r.base;
            EXPECT_EQ(p.BasicSC6618MultiFileName(r.chip, false), want)
                << r.chip << " selector " << g.selector;
        }
    }
    // The LS9935 types take the 4096-byte basic buffer.
    for (int chip : {96, 97, 98, 99, 100, 157, 158, 159, 101, 150, 190}) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(chip);
        const bool ls9935 = (chip >= 96 && chip <= 100) || (chip >= 157 && chip <= 159);
        EXPECT_EQ(p.BasicSC6618MultiSize(), ls9935 ? 4096 : 2048) << chip;
    }
}

// Regression: basic files were named without a folder and so depended on
// the working directory.
TEST(ChipLibraries, VendorFilesHaveAbsolutePathsFromTheProgramFolder) {
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    ASSERT_GT(n, 0);
    exe[n] = '\0';
    std::string dir(exe);
    dir = dir.substr(0, dir.rfind('/') + 1);
    EXPECT_EQ(CHWParamRcvGeneral::ChipLibFilePath("pm_9929.dat"), dir + "pm_9929.dat");
    EXPECT_EQ(CHWParamRcvGeneral::ChipLibFilePath("x")[0], '/');
}

TEST(ChipLibraries, BindingLifecycleWithoutTheLibraries) {
    CHWParamRcvGeneral p;
    EXPECT_TRUE(p.CreateBasicSC6660Lib(0));
    CSC6660Lib* lib = p.GetSC6660Lib();
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(p.m_sc6660Flag, 1);
    uint8_t data[4] = {};
    EXPECT_TRUE(p.CreateConfigSC6660Lib(data, 4, 0));
    EXPECT_EQ(p.GetSC6660Lib(), lib) << "an existing binding is kept";
    if (!lib->IsLoaded()) {
        EXPECT_FALSE(p.m_bChipLibFresh);
    }

    std::memset(p.m_pChipLibBuf, 0x5A, CHWParamRcvGeneral::kChipLibBufSize);
    if (!lib->IsLoaded()) {
        p.GenSC6660ParamToBuf();
        for (int i = 0; i < CHWParamRcvGeneral::kChipLibBufSize; ++i)
            ASSERT_EQ(p.m_pChipLibBuf[i], 0) << i;
    }
    EXPECT_TRUE(p.CreateBasicSC6618Lib(0, false));
    EXPECT_TRUE(p.CreateConfigSC6618Lib(data, 146, 4));
    EXPECT_NE(p.GetSC6618Lib(), nullptr);
    EXPECT_TRUE(p.CreateBasicSC6618Lib(0, true));
    EXPECT_EQ(p.GetSC6618Lib(), nullptr);
    p.m_chipType = 157;
    EXPECT_TRUE(p.CreateBasicSC6618MultiLib(157, true));
    EXPECT_NE(p.GetSC6618MultiLib(), nullptr);
    EXPECT_TRUE(p.CreateBasicSC6618MultiLib(157, false));
    EXPECT_TRUE(p.CreateAXS6018Lib());
    EXPECT_NE(p.GetAXS6018Lib(), nullptr);

    int regs[14] = {};
    structParamAxs6018 param{};
    param.pRegisters = regs;
    p.m_serialClock = 8;
    p.m_chipCustomPlus[13] = 0x12;
    p.m_chipCustomPlus[14] = 0x34;
    p.m_chipCustomPlus[5] = 0x03;
    p.GetAXS6018Param(&param);
    EXPECT_EQ(param.nClockDivider, 7);
    EXPECT_EQ(param.nBaseClock, 125000000);
    EXPECT_EQ(param.nCustomPlus5Bit0, 1);
    EXPECT_EQ(regs[0], 0x1234);
    p.m_serialClock = 9;
    p.GetAXS6018Param(&param);
    EXPECT_EQ(param.nClockDivider, 9);
}

// Every position of the AXS6018 record from its own register byte.
TEST(ChipLibraries, AXS6018RecordFromTheConfiguration) {
    CHWParamRcvGeneral p;
    for (int i = 0; i < 64; ++i) p.m_chipCustomPlus[i] = static_cast<uint8_t>(0x80 + i);
    p.m_chipCustomPlus[5] = 0x86;  // bit 0 clear
    p.m_serialClock = 12;
    p.m_scanMode = 40;
    p.m_grayLevel = 14;
    int regs[14] = {};
    structParamAxs6018 r{};
    r.pRegisters = regs;
    p.GetAXS6018Param(&r);
    EXPECT_EQ(r.fFrameRate, 60.0f);
    EXPECT_EQ(r.nBaseClock, 125000000);
    EXPECT_EQ(r.nClockDivider, 11);
    EXPECT_EQ(r.nScanCount, 40);
    EXPECT_EQ(r.nGrayLevel, 14);
    const int want[] = {0x89, 0x88, 0x86, 0x81, 0, 0x83};
    const int got[] = {r.nCustomPlus9, r.nCustomPlus8,     r.nCustomPlus6,
                       r.nCustomPlus1, r.nCustomPlus5Bit0, r.nCustomPlus3};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(got[k], want[k]) << "position " << k + 5;
    // Bytes 13-14 ... 39-40, high byte first.
    for (int k = 0; k < 14; ++k)
        EXPECT_EQ(regs[k], ((0x8D + 2 * k) << 8) | (0x8E + 2 * k)) << "register " << k;
}

// ---- cabinets --------------------------------------------------------------------------------

// The cabinet size covers every module: w becomes the larger of w and each
// module's x + width, h likewise; without modules the size is unchanged.
TEST(Cabinets, MultiModuleCabinetSize) {
    CRCVMultiModuleDataManager m;
    int w = 50, h = 100;
    m.GetCabinetSize(w, h);
    EXPECT_EQ(w, 50);
    EXPECT_EQ(h, 100);
    CMultiOneModuleTypeInfo t;
    t.SetModuleWidth(32);
    t.SetModuleHeight(16);
    m.AddModuleTypeInfo(&t);
    m.BatchAddModuleRectInfo(0, 0, 0, 2, 3);  // x 0, 32, 64; y 0, 16
    m.GetCabinetSize(w, h);
    EXPECT_EQ(w, 96);
    EXPECT_EQ(h, 100);
    w = h = 0;
    m.GetCabinetSize(w, h);
    EXPECT_EQ(w, 96);
    EXPECT_EQ(h, 32);
}

// The reset answers the routes' scan count, 0 when there is none; the
// card's scan stays as it was then.
TEST(Cabinets, MultiModuleResetAnswersTheScanCount) {
    CHWParamRcvGeneral p;
    p.m_cabinetKind = 1;
    p.m_scanMode = 16;
    ASSERT_EQ(p.m_pMultiModule->GetMaxScanCount(), 0);
    EXPECT_EQ(p.ResetMulti_CabinetInfo(), 0);
    EXPECT_EQ(p.m_scanMode, 16);
}

TEST(Cabinets, RotationAndConversions) {
    CHWParamRcvGeneral p;
    p.m_cabinetKind = 1;
    p.m_moduleWidth = 64;
    p.m_moduleHeight = 32;
    p.SetCabinetRotationAngleEx(2);
    EXPECT_EQ(p.m_moduleWidth, 64);
    p.SetCabinetRotationAngleEx(3);  // 180 to 270: a quarter turn
    EXPECT_EQ(p.m_moduleWidth, 32);
    EXPECT_EQ(p.m_cabinetRotation, 3);
    // 270 back to 90: -180 + 360, a half turn; 90 to 0: -90 + 360 = 270.
    p.SetCabinetRotationAngleEx(1);
    EXPECT_EQ(p.m_moduleWidth, 32);
    p.SetCabinetRotationAngleEx(0);
    EXPECT_EQ(p.m_moduleWidth, 64);
    EXPECT_EQ(p.m_moduleHeight, 32);

    p.m_cabinetKind = 2;
    EXPECT_EQ(p.Multi_ModuleDataConversion(), 0u);
    EXPECT_EQ(p.DoShapeModuleDataConversion(), 0u);
    p.m_cabinetKind = 0;
    EXPECT_EQ(p.DoShapeModuleDataConversion(), 0u);

    // The shape manager starts from 0 x 0; an unchanged size keeps positions.
    p.m_cabinetKind = 2;
    p.m_maxWidth = 0;
    p.m_maxHeight = 0;
    p.m_customModulePosCount = 3;
    p.SetShapeCabinetSize(1);
    EXPECT_EQ(p.m_customModulePosCount, 3u);
}

TEST(VoidLines, InverseTablesForTheCard) {
    CHWParamRcvGeneral p;  // no void lines: every position is its own line
    std::vector<uint8_t> out(4096, 0xEE);
    p.GetAntiVoidLineInfo(out.data(), 4095);
    EXPECT_EQ(out[0], 0xEE) << "too little room: nothing written";
    p.GetAntiVoidLineInfo(out.data(), 4096);
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 6),
              (std::vector<uint8_t>{0x20, 0, 0x20, 1, 0x20, 2}));
    EXPECT_EQ(out[2 * 300], 0x21) << "line 300 carries its high byte";
    EXPECT_EQ(out[2 * 300 + 1], 300 - 256);
    EXPECT_EQ(out[2048], 0) << "a card without large loads fills only the first half";
    EXPECT_EQ(out[4095], 0);
}

TEST(Outputs, NormalModuleGridAndModuleIndex) {
    CHWParamRcvGeneral p;  // 64 x 64 card of 32 x 32 modules, 16 outputs
    int rows = 0, cols = 0;
    p.GetNormalModuleRowCol(rows, cols);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(cols, 1);
    EXPECT_EQ(p.GetModuleIndexFromActualPos(7, 1, 1), 7) << "one segment: the rectangle";
    p.m_splitFlags = 0x01;  // two segments
    p.GetNormalModuleRowCol(rows, cols);
    EXPECT_EQ(cols, 2);
    EXPECT_EQ(p.GetModuleIndexFromActualPos(7, 1, 1), 1 + 16 / 2);
    p.m_splitFlags = 0x19;  // three segments: 16 rounded down to 15
    EXPECT_EQ(p.GetModuleIndexFromActualPos(7, 1, 2), 1 + 2 * 15 / 3);
}

TEST(Outputs, NormalRoute) {
    // 64 x 64 card of 32 x 32 modules at scan 32, 16-channel chips: two
    // chips a scan line, two module rows of one data group each, and four
    // chips along the 64-pixel row of one group.
    CHWParamRcvGeneral p;
    int chips = 0, along = 0, w = 0, h = 0;
    ASSERT_EQ(p.InitNormalRouteType(chips, along, w, h), 0u);
    EXPECT_EQ(chips, 2);
    EXPECT_EQ(along, 4);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 32);
    CMultiOneModuleTypeInfo& type = *p.m_pMultiModuleType;
    EXPECT_EQ(type.GetModuleMaxPsc(), 64);
    p.SetNormalRoute_RL();
    CMultiOneGroupRouteInfo* route = type.QueryGroupRouteInfo(0);
    ASSERT_NE(route, nullptr);
    // Entries: bits 0-10 y, 11-21 x, 22-23 flags; bits 24-31 are kept.
    EXPECT_EQ(route->GetScanOffset()[5] & 0xFFFFFF, 5u) << "scan line 5 starts at (0, 5)";
    EXPECT_EQ(route->GetPixelOffset()[7] & 0xFFFFFF, 7u << 11) << "position 7 is at (7, 0)";
    EXPECT_EQ(route->GetPixelOffset()[40] & 0xFFFFFF, 40u << 11)
        << "the next module lies 32 further";

    ASSERT_EQ(p.InitNormalRouteType(chips, along, w, h), 0u);
    p.SetNormalRoute_LR();
    route = type.QueryGroupRouteInfo(0);
    EXPECT_EQ(route->GetPixelOffset()[7] & 0xFFFFFF, (63u - 7) << 11);
    EXPECT_EQ(route->GetPixelOffset()[39] & 0xFFFFFF, (63u - 7 - 32) << 11);

    // Void points: point 1 of the line is void, the entries move on.
    CHWParamRcvGeneral q;
    q.m_voidPointMap[0] = 0x08;
    uint32_t offsets[32];
    for (uint32_t i = 0; i < 32; ++i) offsets[i] = i;
    q.CalMultiRouteWithVoid(2, offsets);
    EXPECT_EQ(offsets[0], 0u);
    EXPECT_EQ(offsets[1], 0xFFFFFFFFu);
    EXPECT_EQ(offsets[2], 1u);
    EXPECT_EQ(offsets[31], 30u);

    ASSERT_EQ(p.Normal_Module2Multi(), 0u);
    EXPECT_EQ(p.m_pMultiModule->GetModuleTypeInfoCount(), 1);
    ASSERT_EQ(p.m_pMultiModule->GetModuleRectInfoCount(), 2);
    EXPECT_EQ(p.m_pMultiModule->QueryDataGroupRectInfo(1, 0)->GetGroupIndex(), 1);
    EXPECT_EQ(p.m_pMultiModule->QueryDataGroupRectInfo(0, 0)->GetGroupIndex(), 0);
}

TEST(VoidLines, OneLineOfTheInversePixelOrder) {
    // Natural order on 32 x 32 modules: the slots of a line hold the
    // columns in order, module after module.
    CHWParamRcvGeneral p;
    std::vector<uint16_t> out(64, 0x1234);
    p.GetOneLineAntiPixelSequence(out.data(), 64);
    for (int i = 0; i < 64; ++i) ASSERT_EQ(out[static_cast<std::size_t>(i)], i) << i;
    p.GetOneLineAntiPixelSequence(nullptr, 64);
    p.m_moduleWidth = 0;  // a broken geometry writes nothing and does not divide by 0
    p.m_voidPointCount = 0;
    p.GetOneLineAntiPixelSequence(out.data(), 64);
}

// Vertical lines step a module width plus the void points from entry to
// entry (regression: they stepped by a scan line's length, W·H/S = 8 here,
// which differs from W = 4 where H is not S). 4 x 4 modules of 2 scan lines,
// two modules across; pixel (column x, row y), pixel-order index 4x + y,
// sits at scan place 4y + x, so entry 4y + x carries row y in group x.
// Group 0 from entry 0 in steps of 4: rows 0 to 3 of column 0, module
// after module.
TEST(VoidLines, OneLineOfTheInversePixelOrderDownTheColumns) {
    CHWParamRcvGeneral p;
    p.m_moduleWidth = 4;
    p.m_moduleHeight = 4;
    p.m_scanMode = 2;
    p.m_voidPointCount = 0;
    p.m_lineDir = 2;
    p.m_maxWidth = 8;
    p.m_maxHeight = 4;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            const int place = 4 * y + x;
            p.m_pixelSequence[4 * x + y].scanLine = static_cast<uint8_t>(place / 8);
            p.m_pixelSequence[4 * x + y].pos = static_cast<uint16_t>(place % 8);
        }
    std::vector<uint16_t> out(8, 0x1234);
    p.GetOneLineAntiPixelSequence(out.data(), 8);
    EXPECT_EQ(out, (std::vector<uint16_t>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(Cabinets, ShapedCabinetDataGroups) {
    // Groups 3, 1 and 7 take chain positions, group 5 none but is carried
    // all the same; 0 and 200 lie outside the model's groups. Either wiring
    // numbers its own list.
    for (bool serial : {false, true}) {
        SCOPED_TRACE(serial);
        CHWParamRcvGeneral p;
        p.m_pShapeModule->SetIsSerails(serial);
        for (int g : {3, 1, 7, 0, 200, 5}) {
            const int psc = g == 5 ? 0 : 16;
            if (serial) {
                CShapeModuleSerailOneRectInfo r;
                r.SetGroupIndex(uint16_t(g));
                r.SetPscFull(psc);
                r.SetPscMax(8);
                p.m_pShapeModule->GetShapeModuleSerialManager()
                    ->GetShapeModuleSerailAllRectInfo()
                    ->AddRectInfo(&r);
            } else {
                CShapeModuleParallelOneRectInfo r;
                r.SetGroupIndex(uint16_t(g));
                r.SetPsc(psc);
                p.m_pShapeModule->GetShapeModuleParallelManager()
                    ->GetShapeModuleParallelAllRectInfo()
                    ->AddRectInfo(&r);
            }
        }
        p.ResetShapeModuleDataGroup();
        EXPECT_EQ(p.m_dataSwap[0], 0);
        EXPECT_EQ(p.m_dataSwap[2], 1);
        EXPECT_EQ(p.m_dataSwap[4], 2) << "group 5 without positions has its entry";
        EXPECT_EQ(p.m_dataSwap[6], 3);
        for (int i : {1, 3, 5, 7, 127}) EXPECT_EQ(p.m_dataSwap[i], 0xFF) << i;
        EXPECT_EQ(p.m_dataSwap[128], 0) << "the second table is left alone";
    }
}

// Two split segments with the second type asked for: type 1 is the mirror of
// type 0, so its route runs the other way along the group.
TEST(Cabinets, NormalCabinetMirroredSecondType) {
    CHWParamRcvGeneral p;
    p.m_splitFlags = 0x03;
    ASSERT_EQ(p.Normal_Module2Multi(), 0u);
    ASSERT_EQ(p.m_pMultiModule->GetModuleTypeInfoCount(), 2);
    CMultiOneModuleTypeInfo* a = p.m_pMultiModule->QueryModuleTypeInfoByType(0);
    CMultiOneModuleTypeInfo* b = p.m_pMultiModule->QueryModuleTypeInfoByType(1);
    ASSERT_TRUE(a && b);
    CMultiOneGroupRouteInfo* ra = a->QueryGroupRouteInfo(0);
    CMultiOneGroupRouteInfo* rb = b->QueryGroupRouteInfo(0);
    ASSERT_TRUE(ra && rb && ra->GetPixelOffset() && rb->GetPixelOffset());
    const int w = ra->GetGroupRect().width;
    ASSERT_GT(w, 8);
    for (int k = 0; k < 8; ++k) {
        const uint32_t wa = ra->GetPixelOffset()[k], wb = rb->GetPixelOffset()[k];
        if ((wa & 0x00C00000u) != 0) continue;
        EXPECT_EQ((wb >> 11) & 0x7FF, uint32_t(w - 1) - ((wa >> 11) & 0x7FF)) << k;
        EXPECT_EQ(wb & 0x7FF, wa & 0x7FF) << k;
    }
}

}  // namespace

// Line direction 0 by split setting, worked by hand for 32 x 16 modules in
// an area of 10 x 2 modules (cols / 2 = 5, quarter q = 2, cols rounded down
// to a multiple of 4 = 8); other split values leave group and position 0.
TEST(ModuleBlocks, SplitSettingsOfLineDirectionZero) {
    CHWParamRcvGeneral p;
    p.m_moduleWidth = 32;
    p.m_moduleHeight = 16;
    p.m_lineDir = 0;
    for (uint8_t g = 0; g < 16; ++g) ASSERT_EQ(p.FindOutputAddress(g), g);
    const struct {
        int split;
        int group[10];  // row 0; row 1 adds 1
        int position[10];
    } cases[] = {
        {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {1, {8, 8, 8, 8, 8, 0, 0, 0, 0, 0}, {4, 3, 2, 1, 0, 4, 3, 2, 1, 0}},
        {3, {8, 8, 8, 8, 8, 0, 0, 0, 0, 0}, {4, 3, 2, 1, 0, 0, 1, 2, 3, 4}},
        {5, {12, 12, 8, 8, 4, 4, 0, 0, 0, 0}, {1, 0, 1, 0, 1, 0, 1, 0, -1, -2}},
    };
    std::vector<SMoudleBlockInfo> blocks;
    for (const auto& c : cases) {
        p.m_splitFlags = static_cast<uint8_t>(c.split);
        ASSERT_EQ(p.GetLogicalMoudleBlockInfo(blocks, 320, 32), 0u);
        ASSERT_EQ(blocks.size(), 20u);
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 10; ++col) {
                const SMoudleBlockInfo& b = blocks[static_cast<std::size_t>(row * 10 + col)];
                EXPECT_EQ(b.group, c.group[col] + row) << c.split << " " << row << "," << col;
                EXPECT_EQ(b.position, c.position[col]) << c.split << " " << row << "," << col;
            }
    }
    p.m_splitFlags = 2;
    ASSERT_EQ(p.GetLogicalMoudleBlockInfo(blocks, 320, 32), 0u);
    EXPECT_EQ(blocks[13].group, 0);
    EXPECT_EQ(blocks[13].position, 0);
    EXPECT_EQ(blocks[13].x, 96);
    EXPECT_EQ(blocks[13].y, 16);
}

// A card's chip lists run through each group in chain order, each module's
// points moved to its place: two modules side by side in group 0, the
// right one (position 0) first.
TEST(ModuleBlocks, CardChipPointsAreMovedToTheirModules) {
    CHWParamRcvGeneral p;
    p.m_moduleWidth = 32;
    p.m_moduleHeight = 16;
    p.m_scanMode = 8;
    p.ResetSeqAndGama();
    std::vector<SChipPointsInfo> chips;
    ASSERT_EQ(p.GetChipPointInfos(chips), 0u);
    ASSERT_EQ(chips.size(), 4u);
    SRcvChipPointsInfo card;
    ASSERT_EQ(p.GetCardChipPointInfos(64, 16, card), 0u);
    ASSERT_EQ(card.groups[0].size(), 8u);
    for (int g = 1; g < 16; ++g) EXPECT_TRUE(card.groups[g].empty()) << g;
    for (std::size_t k = 0; k < 8; ++k) {
        const SChipPointsInfo& one = chips[k % 4];
        const SChipPointsInfo& moved = card.groups[0][k];
        ASSERT_EQ(moved.count, one.count) << k;
        for (uint32_t i = 0; i < one.count; ++i) {
            ASSERT_EQ(moved.points[i].x, one.points[i].x + (k < 4 ? 32 : 0)) << k << " " << i;
            ASSERT_EQ(moved.points[i].y, one.points[i].y) << k << " " << i;
        }
    }
}
