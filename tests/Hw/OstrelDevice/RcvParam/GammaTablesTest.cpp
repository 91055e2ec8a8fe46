// Gamma tables of the configuration: which table each read hands out, the
// chip-specific 8-bit conversions, the flags and the calculation method.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "HWParamRcvGeneral.h"

namespace {

void Put(uint8_t* table, int entry, uint32_t v) {
    table[3 * entry] = static_cast<uint8_t>(v >> 16);
    table[3 * entry + 1] = static_cast<uint8_t>(v >> 8);
    table[3 * entry + 2] = static_cast<uint8_t>(v);
}

uint32_t Get(const uint8_t* table, int entry) {
    return (uint32_t(table[3 * entry]) << 16) | (uint32_t(table[3 * entry + 1]) << 8) |
           table[3 * entry + 2];
}

bool AllBytes(const uint8_t* p, int size, uint8_t v) {
    for (int i = 0; i < size; ++i)
        if (p[i] != v) return false;
    return true;
}

// ICN2053 family: every entry shifted right by 16 minus the gray level, from
// the calculated table (not recomputed) or the edited one. The family runs at
// 16 bits unless its alternative code 118 derives the level from the
// registers, which gives the lower levels here.
TEST(GammaEightBitRead, Icn2053ShiftsByTheGrayLevel) {
    struct SCase {
        int ex, reg2, plus6;  // alternative code, register bits that set the level
        int gray;
        bool edited;
        uint32_t expect;
    };
    // 0x00FFFF >> 0, >> 3 = 0x1FFF, >> 7 = 0x1FF (python3).
    const SCase cases[] = {{0, 0, 0, 16, false, 0x00FFFF},
                           {0, 0, 0, 16, true, 0x00FFFF},
                           {118, 0x20, 0x80, 13, false, 0x001FFF},
                           {118, 0x20, 0x80, 13, true, 0x001FFF},
                           {118, 0x00, 0x00, 9, false, 0x0001FF}};
    std::vector<uint8_t> out(CHWParamRcvGeneral::kGamma8Size);
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_chipType = 133;
        p.m_chipTypeEx = static_cast<uint16_t>(c.ex);
        p.m_chipCustom[2] = static_cast<uint8_t>(c.reg2);
        p.m_chipCustomPlus.data[6] = static_cast<uint8_t>(c.plus6);
        ASSERT_TRUE(p.IsICN2053Series());
        ASSERT_EQ(p.GetGrayLevel(), c.gray);
        std::memset(p.m_pGamma8, 0, CHWParamRcvGeneral::kGamma8Size);
        std::memset(p.m_pGamma8Edit, 0, CHWParamRcvGeneral::kGamma8Size);
        Put(c.edited ? p.m_pGamma8Edit : p.m_pGamma8, 300, 0x00FFFF);
        Put(c.edited ? p.m_pGamma8 : p.m_pGamma8Edit, 300, 0x00F0F0);  // the table not read
        Put(p.m_pGamma8, 767, 0xFFFFFF);  // last blue entry, not recomputed away
        p.SetUseModifiedGamma8bit(c.edited);
        std::fill(out.begin(), out.end(), 0xAA);
        p.Get8bitGammaTalbe(out.data());
        EXPECT_EQ(Get(out.data(), 300), c.expect) << c.gray << " edited " << c.edited;
        EXPECT_EQ(Get(out.data(), 0), 0u) << c.gray;
        if (!c.edited) {
            EXPECT_EQ(Get(out.data(), 767), 0xFFFFFFu >> (16 - c.gray)) << c.gray;
        }
    }
}

// Any other chip: the calculated table as it stands, not recomputed.
TEST(GammaEightBitRead, PlainChipCopiesTheCalculatedTable) {
    CHWParamRcvGeneral p;
    ASSERT_FALSE(p.IsICN2053Series());
    ASSERT_FALSE(p.IsSC6660SeriesChip());
    std::memset(p.m_pGamma8, 0x5A, CHWParamRcvGeneral::kGamma8Size);
    p.m_gammaWeight = 3;  // only the SC6660 family is weighted
    std::vector<uint8_t> out(CHWParamRcvGeneral::kGamma8Size);
    p.Get8bitGammaTalbe(out.data());
    EXPECT_TRUE(AllBytes(out.data(), CHWParamRcvGeneral::kGamma8Size, 0x5A));
    EXPECT_EQ(p.GetGamaTable(), p.m_pGamma8.get());
}

// The 10- and 12-bit, HDR and HLG reads: the edited table when its flag is
// set, else the calculated one after recomputing it.
TEST(GammaWideReads, EditedFlagChoosesTheTable) {
    struct SCase {
        const char* what;
        int size;
        uint8_t* (*calc)(CHWParamRcvGeneral&);
        uint8_t* (*edit)(CHWParamRcvGeneral&);
        bool* (*flag)(CHWParamRcvGeneral&);
        void (*read)(CHWParamRcvGeneral&, uint8_t*);
    };
    using P = CHWParamRcvGeneral;
    const SCase cases[] = {
        {"10 bit", P::kGamma10Size, [](P& p) -> uint8_t* { return p.m_pGamma10; },
         [](P& p) -> uint8_t* { return p.m_pGamma10Edit; },
         [](P& p) -> bool* { return &p.m_bUseEdited10; },
         [](P& p, uint8_t* d) { p.Get10bitGammaTable(d); }},
        {"12 bit", P::kGamma12Size, [](P& p) -> uint8_t* { return p.m_pGamma12; },
         [](P& p) -> uint8_t* { return p.m_pGamma12Edit; },
         [](P& p) -> bool* { return &p.m_bUseEdited12; },
         [](P& p, uint8_t* d) { p.Get12bitGammaTable(d); }},
        {"HDR 8", P::kGamma8Size, [](P& p) -> uint8_t* { return p.m_pHdr8; },
         [](P& p) -> uint8_t* { return p.m_pHdr8Edit; },
         [](P& p) -> bool* { return &p.m_bHdrEdited8; },
         [](P& p, uint8_t* d) { p.GetHDR8bitGammaTable(d); }},
        {"HDR 10", P::kGamma10Size, [](P& p) -> uint8_t* { return p.m_pHdr10; },
         [](P& p) -> uint8_t* { return p.m_pHdr10Edit; },
         [](P& p) -> bool* { return &p.m_bHdrEdited10; },
         [](P& p, uint8_t* d) { p.GetHDR10bitGammaTable(d); }},
        {"HDR 12", P::kGamma12Size, [](P& p) -> uint8_t* { return p.m_pHdr12; },
         [](P& p) -> uint8_t* { return p.m_pHdr12Edit; },
         [](P& p) -> bool* { return &p.m_bHdrEdited12; },
         [](P& p, uint8_t* d) { p.GetHDR12bitGammaTable(d); }},
        {"HLG 8", P::kGamma8Size, [](P& p) -> uint8_t* { return p.m_pHlg8; },
         [](P& p) -> uint8_t* { return p.m_pHlg8Edit; },
         [](P& p) -> bool* { return &p.m_bHlgEdited8; },
         [](P& p, uint8_t* d) { p.GetHLG8bitGammaTable(d); }},
        {"HLG 10", P::kGamma10Size, [](P& p) -> uint8_t* { return p.m_pHlg10; },
         [](P& p) -> uint8_t* { return p.m_pHlg10Edit; },
         [](P& p) -> bool* { return &p.m_bHlgEdited10; },
         [](P& p, uint8_t* d) { p.GetHLG10bitGammaTable(d); }},
        {"HLG 12", P::kGamma12Size, [](P& p) -> uint8_t* { return p.m_pHlg12; },
         [](P& p) -> uint8_t* { return p.m_pHlg12Edit; },
         [](P& p) -> bool* { return &p.m_bHlgEdited12; },
         [](P& p, uint8_t* d) { p.GetHLG12bitGammaTable(d); }},
    };
    for (const SCase& c : cases) {
        P p;
        std::vector<uint8_t> out(static_cast<std::size_t>(c.size));
        std::memset(c.edit(p), 0x3C, static_cast<std::size_t>(c.size));
        std::memset(c.calc(p), 0xAA, static_cast<std::size_t>(c.size));
        *c.flag(p) = true;
        c.read(p, out.data());
        EXPECT_TRUE(AllBytes(out.data(), c.size, 0x3C)) << c.what << ": the edited table";
        EXPECT_TRUE(AllBytes(c.calc(p), c.size, 0xAA)) << c.what << ": not recomputed";

        *c.flag(p) = false;
        c.read(p, out.data());
        EXPECT_FALSE(AllBytes(c.calc(p), c.size, 0xAA)) << c.what << ": recomputed";
        EXPECT_EQ(std::memcmp(out.data(), c.calc(p), static_cast<std::size_t>(c.size)), 0)
            << c.what << ": the calculated table";
    }
}

// The chip library's recompute fills the table of the active video depth only.
TEST(GammaWideReads, ChipRecomputeFollowsTheVideoDepth) {
    using P = CHWParamRcvGeneral;
    struct SCase {
        uint8_t depthCode;
        int table;  // 0: 8 bit, 1: 10 bit, 2: 12 bit
    };
    const SCase cases[] = {{0, 0}, {2, 1}, {4, 2}, {1, 0}, {3, 0}};
    for (const SCase& c : cases) {
        P p;
        p.m_videoDepthCode = c.depthCode;
        std::memset(p.m_pGamma8, 0xAA, P::kGamma8Size);
        std::memset(p.m_pGamma10, 0xAA, P::kGamma10Size);
        std::memset(p.m_pGamma12, 0xAA, P::kGamma12Size);
        p.FromChipCalGamaTable();
        EXPECT_EQ(!AllBytes(p.m_pGamma8, P::kGamma8Size, 0xAA), c.table == 0) << +c.depthCode;
        EXPECT_EQ(!AllBytes(p.m_pGamma10, P::kGamma10Size, 0xAA), c.table == 1) << +c.depthCode;
        EXPECT_EQ(!AllBytes(p.m_pGamma12, P::kGamma12Size, 0xAA), c.table == 2) << +c.depthCode;
    }
}

TEST(GammaFlags, ResetClearsAllEighteenFlags) {
    CHWParamRcvGeneral p;
    bool* flags[] = {&p.m_bUseEdited8,  &p.m_bSeparate8,     &p.m_bUseEdited10, &p.m_bSeparate10,
                     &p.m_bUseEdited12, &p.m_bSeparate12,    &p.m_bHdrEdited8,  &p.m_bHdrSeparate8,
                     &p.m_bHdrEdited10, &p.m_bHdrSeparate10, &p.m_bHdrEdited12, &p.m_bHdrSeparate12,
                     &p.m_bHlgEdited8,  &p.m_bHlgSeparate8,  &p.m_bHlgEdited10, &p.m_bHlgSeparate10,
                     &p.m_bHlgEdited12, &p.m_bHlgSeparate12};
    for (bool* f : flags) *f = true;
    p.ResetGammaTableModifiedFlag();
    for (std::size_t i = 0; i < sizeof flags / sizeof flags[0]; ++i) EXPECT_FALSE(*flags[i]) << i;

    p.SetUseModifiedGamma10bit(true);
    p.SetUseSeparateGamma12bit(true);
    EXPECT_TRUE(p.IsUseModifiedGamma10bit());
    EXPECT_FALSE(p.IsUseModifiedGamma12bit());
    EXPECT_TRUE(p.m_bSeparate12);
}

// Method 0 becomes 1 for the chips with their own curve and 2 for the rest;
// 1 falls to 2 for a chip without one; 2 and other values stay.
TEST(GammaFlags, CalculationMethodByChip) {
    struct SCase {
        int chip;
        uint8_t before, after;
    };
    const SCase cases[] = {
        {144, 0, 1},  // SC6660
        {147, 0, 1},  // SC6618
        {133, 0, 1},  // ICN2053
        {193, 0, 1},  // ICN2055
        {204, 0, 1},  // ICND2112
        {206, 0, 1},  // CNS7153
        {71, 0, 1},   // HX8864
        {201, 0, 1},  // ICN2200
        {263, 0, 1},  // AXS6018
        {0, 0, 2},   {0, 1, 2}, {133, 1, 1}, {133, 2, 2}, {0, 2, 2}, {133, 7, 7},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(c.chip);
        p.m_gammaCalcMethod = c.before;
        p.ResetGammaCalcMethod();
        EXPECT_EQ(p.m_gammaCalcMethod, c.after) << c.chip << " from " << +c.before;
    }
}

TEST(GammaFlags, ToneMappingCalibrationAndShake) {
    CHWParamRcvGeneral p;
    p.m_toneMapping = 0;
    p.SetEnableToneMapping(4, 1);
    EXPECT_EQ(p.m_toneMapping, 0x10);
    p.SetEnableToneMapping(0, 2);
    EXPECT_EQ(p.m_toneMapping, 0x12);
    p.SetEnableToneMapping(4, 3);  // any other mode is 00
    EXPECT_EQ(p.m_toneMapping, 0x02);
    p.SetEnableToneMapping(1, 1);  // any other depth changes nothing
    EXPECT_EQ(p.m_toneMapping, 0x02);

    uint8_t mode = 0;
    EXPECT_TRUE(p.GetIsEnableToneMapping(0, mode));
    EXPECT_EQ(mode, 2);
    EXPECT_FALSE(p.GetIsEnableToneMapping(4, mode));
    EXPECT_EQ(mode, 0);
    mode = 1;  // other depths keep the caller's mode and judge it
    EXPECT_TRUE(p.GetIsEnableToneMapping(3, mode));
    EXPECT_EQ(mode, 1);
    mode = 3;
    EXPECT_FALSE(p.GetIsEnableToneMapping(5, mode));
    EXPECT_EQ(mode, 3);

    p.m_bGammaCalibration = 0xFC;
    p.SetGammaCalibrationEnable(true);
    EXPECT_EQ(p.m_bGammaCalibration, 0xFE);
    EXPECT_TRUE(p.IsEnableGammaCalibration());
    p.SetGammaCalibrationEnable(false);
    EXPECT_EQ(p.m_bGammaCalibration, 0xFC);
    p.m_bGammaCalibration = 1;
    EXPECT_FALSE(p.IsEnableGammaCalibration());

    const int bits = p.GetEditGammaBits();
    p.m_screenShake = 0x03;
    EXPECT_EQ(p.GetEditGammaBitsExtend(), bits) << "bit 7 clear: no extension";
    p.m_screenShake = 0x83;
    EXPECT_EQ(p.GetEditGammaBitsExtend(), bits + 4);
    p.m_screenShake = 0xFF;  // only bits 0-2 count
    EXPECT_EQ(p.GetEditGammaBitsExtend(), bits + 8);
}

// The normal-scan-method bit adds one to the edited bits only on chips that
// offer the method.
TEST(GammaFlags, EditBitsCountTheNormalScanMethod) {
    CHWParamRcvGeneral p;
    p.m_chipType = 4;  // MBI5166 offers the normal scan method
    ASSERT_TRUE(p.IsSupportNormalScanMethod());
    p.m_bNormalScanMethod = false;
    EXPECT_EQ(p.GetEditGammaBits(), p.GetShowGrayLevel(p.GetGrayLevel()));
    p.m_bNormalScanMethod = true;  // the card level is one less; the edited bits add it back
    const int g = p.GetGrayLevel();
    EXPECT_EQ(p.GetEditGammaBits(), p.GetShowGrayLevel(g + 1));
    p.m_chipType = 0;
    ASSERT_FALSE(p.IsSupportNormalScanMethod());
    const int g0 = p.GetGrayLevel();
    EXPECT_EQ(p.GetEditGammaBits(), p.GetShowGrayLevel(g0));
}

// The shown maximum reads the calculated table as it stands when not edited.
TEST(GammaFlags, ShownMaximumOfTheCalculatedTable) {
    CHWParamRcvGeneral p;
    std::memset(p.m_pGamma8, 0, CHWParamRcvGeneral::kGamma8Size);
    Put(p.m_pGamma8, 255, 0xFFFFFF);
    Put(p.m_pGamma8Edit, 255, 0x000001);
    p.SetUseModifiedGamma8bit(false);
    const int bits = p.GetEditGammaBits();
    ASSERT_LT(bits, 24);
    EXPECT_EQ(p.GetMaxGammaTableValue(), (1u << bits) - 1);
    EXPECT_EQ(Get(p.m_pGamma8, 255), 0xFFFFFFu) << "not recomputed";
}

TEST(GammaFlags, TenBitControlPointsAreTheirOwnSet) {
    CHWParamRcvGeneral p;
    float xs[16], ys[16];
    for (int i = 0; i < 16; ++i) {
        xs[i] = static_cast<float>(i);
        ys[i] = static_cast<float>(100 + i);
    }
    EXPECT_TRUE(p.SetGammaCtrlPt10Bit(0, 1, xs, ys));
    EXPECT_FALSE(p.SetGammaCtrlPt10Bit(4, 1, xs, ys));
    EXPECT_FALSE(p.SetGammaCtrlPt10Bit(-1, 1, xs, ys));
    uint8_t n = 9;
    float gx[16], gy[16];
    EXPECT_TRUE(p.GetGammaCtrlPt10Bit(0, &n, gx, gy));
    EXPECT_EQ(n, 1);
    EXPECT_FLOAT_EQ(gx[15], 15.0f) << "all 16 values whatever the count";
    EXPECT_FLOAT_EQ(gy[15], 115.0f);
    EXPECT_FALSE(p.GetGammaCtrlPt10Bit(4, &n, gx, gy));
    EXPECT_TRUE(p.GetGammaCtrlPt(0, &n, gx, gy));
    EXPECT_NE(gy[15], 115.0f) << "the 8-bit set is apart";
}

}  // namespace
