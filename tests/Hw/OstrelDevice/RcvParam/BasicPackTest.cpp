// The 260-byte basic parameter pack: fixed fields, scan-field patches,
// command numbers, the chip control reset and the CRC-32 (checked against
// python3's zlib.crc32).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ChipTypeClassify.h"
#include "HWParamRcvGeneral.h"
#include "RCVMultiModuleDataManager.h"
#include "ShapeModuleManager.h"
#include "ResultCode.h"
#include "SendAndSaveRcvParam.h"
#include "TestEnv.h"

namespace {

SBasicParamPack Build(CHWParamRcvGeneral& g) {
    SBasicParamPack p;
    std::memset(p.data, 0, sizeof p.data);
    p.data[0] = 5;
    p.data[10] = 1;
    p.data[30] = 128;
    CSendAndSaveRcvParam packs(&g);
    EXPECT_EQ(packs.GetBasicParam(&p), RC_OK);
    return p;
}

uint32_t LE32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint16_t BE16(const uint8_t* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

uint32_t PythonCrc32(const uint8_t* data, size_t n) {
    FENX_EXPECT_TOOL("python3", "python3");
    const std::string path = fenxtest::HomeDir() + "/pack.bin";
    EXPECT_TRUE(fenxtest::WriteFile(path, std::string(reinterpret_cast<const char*>(data), n)));
    std::string out;
    EXPECT_EQ(fenxtest::RunCommand("python3 -c \"import zlib,sys; "
                                   "print(zlib.crc32(open(sys.argv[1],'rb').read()))\" " +
                                       path,
                                   &out),
              0);
    return static_cast<uint32_t>(std::stoul(out));
}

TEST(BasicPack, DefaultConfigurationFieldsAndChecksum) {
    CHWParamRcvGeneral g;
    const SBasicParamPack p = Build(g);
    const uint8_t* d = p.data;
    EXPECT_EQ(d[0], 5);
    EXPECT_EQ(d[4], 0xA8);  // gamma 2.8: 2 x 16 + 8, flag 0x80
    EXPECT_EQ(d[5], 255);
    EXPECT_EQ(d[6], 255);
    EXPECT_EQ(d[7], 255);
    EXPECT_EQ(d[8], 32);  // module height for line direction 0
    EXPECT_EQ(d[9], 32);
    EXPECT_EQ(d[11], g.m_scanMode);
    EXPECT_EQ(d[19] & 0x0F, 0);  // version 2 maps to 0
    EXPECT_EQ(d[29], 1);
    EXPECT_EQ(d[30], 128);
    EXPECT_EQ(d[34], 0);  // bit 1 is set only when switch 19 is 0 (default 1)
    EXPECT_EQ(d[52], g.GetRedCurrent());
    EXPECT_EQ(d[70], 16);
    EXPECT_EQ(d[71], 16);
    EXPECT_EQ(d[144], 1);
    EXPECT_EQ(BE16(d + 140), g.GetMaxWidth());
    // Data groups 0-15 at 100, 16-31 at 84, 32-63 at 180 (identity swap).
    EXPECT_EQ(d[100], 0);
    EXPECT_EQ(d[115], 15);
    EXPECT_EQ(d[84], 16);
    EXPECT_EQ(d[180], 32);
    EXPECT_EQ(d[211], 63);
    EXPECT_EQ(LE32(d + 256), PythonCrc32(d + 4, 252));
}

// The gamma code: integer part x 16 + first decimal digit in 8 bits, the
// digit rounded in the pack and the 0x4D command, truncated in the EEPROM
// record and the gamma head. Regression: a gamma that is not a finite
// number (read from a damaged file) went through an overflowing conversion;
// it now codes as 0.
TEST(BasicPack, GammaCodeInPackRecordCommandAndHead) {
    struct {
        float gamma;
        uint8_t pack, record;
    } cases[] = {
        {2.8f, 0xA8, 0x28},       {2.25f, 0xA3, 0x22},  // 22.5 rounds to 23, truncates to 22
        {1.96f, 0x9A, 0x19},                            // 19.6: digit 10 when rounded, 16 + 10
        {20.0f, 0xC0, 0x40},                            // 320 in 8 bits
        {std::nanf(""), 0x80, 0}, {INFINITY, 0x80, 0}, {-1e30f, 0x80, 0},
    };
    for (const auto& c : cases) {
        CHWParamRcvGeneral g;
        g.m_gamma = c.gamma;
        EXPECT_EQ(Build(g).data[4], c.pack) << c.gamma;
        CSendAndSaveRcvParam packs(&g);
        SRcvParamBufForEeprom r{};
        ASSERT_EQ(packs.GetRcvParamBufForEeprom(&r), RC_OK);
        EXPECT_EQ(r.data[27], c.record) << c.gamma;
        std::vector<SEepromCmdPack> cmds(16);
        for (auto& x : cmds) std::memset(x.data, 0, sizeof x.data);
        unsigned count = 0;
        ASSERT_EQ(packs.GetEepromPacks(cmds.data(), &count), RC_OK);
        EXPECT_EQ(cmds[2].data[9], 0x4D);
        EXPECT_EQ(cmds[2].data[14], c.pack & 0x7F) << c.gamma;
        GammaTableHeadInfo head{};
        ASSERT_EQ(packs.GetGammaTableHeadInfo(&head), RC_OK);
        EXPECT_EQ(head.data[0], c.record) << c.gamma;
    }
}

TEST(BasicPack, WideModuleSetsTheHighBits) {
    struct {
        uint32_t dir;
        uint16_t w, h;
        uint8_t b8, b9, high;
    } cases[] = {
        {0, 256, 32, 32, 0, 0x10},  // width in byte 9: bit 4
        {2, 256, 32, 0, 32, 0x40},  // width in byte 8: bit 6
        {0, 32, 512, 0, 32, 0x80},  // height 512 in byte 8: bits 6-7 = 2
    };
    for (const auto& c : cases) {
        CHWParamRcvGeneral g;
        g.SetLineDir(c.dir);
        g.m_moduleWidth = c.w;
        g.m_moduleHeight = c.h;
        const SBasicParamPack p = Build(g);
        EXPECT_EQ(p.data[8], c.b8) << c.w << "x" << c.h;
        EXPECT_EQ(p.data[9], c.b9) << c.w << "x" << c.h;
        EXPECT_EQ(p.data[19] & 0xF0, c.high) << c.w << "x" << c.h;
    }
}

TEST(BasicPack, ChipCodeAndTemporaryValuesFollowTheChecksum) {
    CHWParamRcvGeneral g;
    g.SetChipType(300);  // above 255: 254, then the code in 235-236
    const SBasicParamPack plain = Build(g);
    EXPECT_EQ(plain.data[31], 254);
    EXPECT_EQ(plain.data[235], 1);
    EXPECT_EQ(plain.data[236], 44);
    // The checksum covers bytes 31, 235 and 236 as they were before the chip
    // code was written (0).
    SBasicParamPack before = plain;
    before.data[31] = before.data[235] = before.data[236] = 0;
    EXPECT_EQ(LE32(plain.data + 256), PythonCrc32(before.data + 4, 252));

    g.m_bTempData = true;
    g.m_tempScanMode = 7;
    g.m_tempCardScanLen = 0x1234;
    g.m_tempModuleCount = 9;
    g.m_tempSerialClockHalf = 0x0102;
    g.m_tempVoidPointCount = 0x0304;
    g.m_tempSegmentScanLen = 0x0506;
    g.m_tempModulesPerSegment = 3;
    g.m_tempOneScanLen = 0x0708;
    const SBasicParamPack temp = Build(g);
    EXPECT_EQ(temp.data[11], 7);
    EXPECT_EQ(BE16(temp.data + 17), 0x1234);
    EXPECT_EQ(temp.data[10], 9);
    EXPECT_EQ(BE16(temp.data + 48), 0x0102);
    EXPECT_EQ(BE16(temp.data + 35), 0x0304);
    EXPECT_EQ(BE16(temp.data + 61), 0x0506);
    EXPECT_EQ(temp.data[41], 3);
    EXPECT_EQ(BE16(temp.data + 15), 0x0708);
    // The checksum still covers the values before the temporary ones.
    EXPECT_EQ(LE32(temp.data + 256), LE32(plain.data + 256));
}

// Bytes 31, 235 and 236 by extended and plain chip type.
TEST(BasicPack, ChipCodeByExtendedType) {
    struct {
        uint16_t chip, ex;
        uint8_t b31, b235, b236;
    } cases[] = {
        {20, 63, 63, 0, 0},
        {20, 189, 189, 0, 0},
        {88, 115, 88, 0, 0},
        {20, 118, 253, 0, 0},
        {20, 235, 247, 0, 0},
        {20, 247, 247, 0, 0},
        {207, 252, 250, 0, 0},
        {20, 260, 254, 1, 4},
        {20, 262, 254, 1, 6},
        {226, 266, 254, 1, 10},
        {20, 271, 254, 1, 15},
        {242, 0, 43, 0, 0},
        {45, 0, 43, 0, 0},
        {199, 0, 199, 0, 0},
        {0x0203, 0, 254, 2, 3},
        // The other codes of the rows above.
        {20, 66, 66, 0, 0},
        {20, 70, 70, 0, 0},
        {20, 113, 113, 0, 0},
        {20, 121, 121, 0, 0},
        {20, 181, 181, 0, 0},
        {20, 185, 185, 0, 0},
        {20, 186, 186, 0, 0},
        {20, 88, 88, 0, 0},
        {20, 250, 250, 0, 0},
    };
    for (const auto& c : cases) {
        CHWParamRcvGeneral g;
        g.SetChipType(c.chip);
        g.SetChipTypeEx(c.ex);
        SBasicParamPack p{};
        CSendAndSaveRcvParam(&g).ResetChipType(&p);
        EXPECT_EQ(p.data[31], c.b31) << c.chip << "/" << c.ex;
        EXPECT_EQ(p.data[235], c.b235) << c.chip << "/" << c.ex;
        EXPECT_EQ(p.data[236], c.b236) << c.chip << "/" << c.ex;
    }
}

TEST(BasicPack, CommandNumbersByChip) {
    struct {
        int chip;
        std::vector<std::pair<int, int>> bytes;
    } cases[] = {
        {199, {{217, 0x09}, {218, 0x0A}, {174, 0x0B}, {175, 0x0C}}},
        {224, {{217, 0x0F}, {218, 0x06}, {174, 0x17}, {179, 0x1C}, {228, 0x1D}, {230, 0x1F}}},
        {223, {{217, 0x09}, {218, 0x0A}, {174, 0x0B}, {175, 0x2B}, {226, 0x2A}}},
        {119, {{217, 0x0C}, {218, 0x16}}},
        {218, {{217, 0x0F}, {218, 0x06}, {174, 0x21}, {179, 0x2E}, {228, 0x2F}, {229, 0}}},
        {86, {{217, 0x0F}, {218, 0x0B}, {174, 0}}},
        {116, {{217, 0x05}, {218, 0x05}, {174, 0x05}, {179, 0x05}}},
        // The other chips of the rows above.
        {210, {{217, 0x09}, {218, 0x0A}, {174, 0x0B}, {175, 0x0C}}},
        {200, {{217, 0x0F}, {218, 0}}},
        {228, {{217, 0x0F}, {218, 0x06}, {174, 0x17}, {179, 0x1C}, {228, 0x1D}, {230, 0x1F}}},
        {229, {{217, 0x05}, {218, 0x05}, {174, 0x05}, {179, 0x05}}},
        {253, {{217, 0x0F}, {218, 0x0B}, {174, 0}}},
    };
    for (const auto& c : cases) {
        CHWParamRcvGeneral g;
        g.SetChipType(static_cast<uint16_t>(c.chip));
        g.SetAutoDataResetTime(0x55);
        const SBasicParamPack p = Build(g);
        for (const auto& b : c.bytes)
            EXPECT_EQ(p.data[b.first], b.second) << c.chip << "@" << b.first;
    }
    {
        CHWParamRcvGeneral g;  // MBI5253 run as MBI5251
        g.SetChipType(200);
        g.SetChipTypeEx(208);
        const SBasicParamPack p = Build(g);
        EXPECT_EQ(p.data[217], 0x21);
        EXPECT_EQ(p.data[218], 0x20);
    }
    // Without command numbers byte 217 is the auto data-reset time; bit 3
    // of byte 216 is cleared for most chips and kept for SUM2033.
    for (int chip : {0, 129}) {
        CHWParamRcvGeneral g;
        g.SetChipType(static_cast<uint16_t>(chip));
        g.SetAutoDataResetTime(0x55);
        g.SetSumChipCurrent(0x0F);
        const SBasicParamPack p = Build(g);
        EXPECT_EQ(p.data[217], 0x55) << chip;
        EXPECT_EQ(p.data[216], chip == 129 ? 0x0F : 0x07) << chip;
    }
}

TEST(BasicPack, ScanFieldOfZeroScans) {
    // S = 0: MBI5051 gives field 0; SUM2032 takes v = 255, so bits 6-7 of
    // 119 are 11 and bits 0-2 of 118 are 111.
    {
        CHWParamRcvGeneral g;
        g.SetChipType(18);
        g.m_scanMode = 0;
        const SBasicParamPack p = Build(g);
        for (int b : {118, 120, 122}) EXPECT_EQ(p.data[b] & 0x1F, 0) << b;
    }
    {
        CHWParamRcvGeneral g;
        g.SetChipType(43);
        g.m_scanMode = 0;
        const SBasicParamPack p = Build(g);
        for (int b : {119, 121, 123}) EXPECT_EQ(p.data[b] & 0xC0, 0xC0) << b;
        for (int b : {118, 120, 122}) EXPECT_EQ(p.data[b] & 0x07, 0x07) << b;
    }
    {
        // S = 32 for MBI5153: field 31.
        CHWParamRcvGeneral g;
        g.SetChipType(47);
        g.m_scanMode = 32;
        const SBasicParamPack p = Build(g);
        for (int b : {118, 120, 122}) EXPECT_EQ(p.data[b] & 0x1F, 31) << b;
    }
}

TEST(BasicPack, ModulesAlongTheLineAndPerSegment) {
    struct {
        uint32_t dir;
        uint16_t w, h, maxW, maxH;
        uint8_t splitFlags;
        uint8_t b10, b41;
    } cases[] = {
        {0, 32, 32, 64, 64, 0, 2, 2},  // 64 / 32
        {0, 48, 32, 64, 64, 0, 2, 2},  // rounded up
        {0, 64, 32, 64, 64, 0, 1, 1},
        {2, 32, 16, 64, 80, 0, 5, 5},      // vertical: height over module height
        {0, 16, 16, 128, 64, 0x05, 8, 2},  // four segments: 8 / 4
    };
    for (const auto& c : cases) {
        CHWParamRcvGeneral g;
        g.SetLineDir(c.dir);
        g.m_moduleWidth = c.w;
        g.m_moduleHeight = c.h;
        g.SetMaxWidth(c.maxW);
        g.SetMaxHeight(c.maxH);
        g.m_splitFlags = c.splitFlags;
        const SBasicParamPack p = Build(g);
        EXPECT_EQ(p.data[10], c.b10) << c.w << "x" << c.h << " dir " << c.dir;
        EXPECT_EQ(p.data[41], c.b41) << c.w << "x" << c.h << " dir " << c.dir;
    }
}

TEST(BasicPack, HlgScaleFactors) {
    struct {
        uint8_t depth;
        uint32_t m8, m10;
        uint16_t b240, b242;
    } cases[] = {
        {0, 1024, 0, 0x3FFF, 0x3FFF},    // 256 / 1024 x 65535 = 16383.75
        {2, 1024, 512, 0x3FFF, 0x7FFF},  // 10-bit video takes the 10-bit maximum
        {0, 0, 0, 0, 0},                 // a maximum of 0 gives 0
    };
    for (const auto& c : cases) {
        CHWParamRcvGeneral g;
        g.m_hdrSwitch = 1;
        g.m_videoDepthCode = c.depth;
        const int shift = 24 - g.GetEditGammaBitsExtend();
        ASSERT_GE(shift, 0);
        auto put = [](uint8_t* p, uint32_t v) {
            p[0] = uint8_t(v >> 16);
            p[1] = uint8_t(v >> 8);
            p[2] = uint8_t(v);
        };
        put(g.m_pHlg8 + 3 * 255, c.m8 << shift);
        put(g.m_pHlg10 + 3 * 1023, c.m10 << shift);
        const SBasicParamPack p = Build(g);
        EXPECT_EQ(BE16(p.data + 240), c.b240) << int(c.depth) << " " << c.m8;
        EXPECT_EQ(BE16(p.data + 242), c.b242) << int(c.depth) << " " << c.m8;
    }
}

// Scan count 20 on zeroed registers; bytes worked from the patch table.
TEST(BasicPack, ScanFieldPatchesByChip) {
    struct {
        int chip, chipEx;
        std::vector<std::pair<int, int>> bytes;  // pack byte, value
    } cases[] = {
        {65, 0, {{118, 19}, {120, 19}, {122, 19}}},         // s(32)
        {198, 0, {{118, 19}, {122, 19}}},                   // (S - 1) AND 31
        {222, 0, {{118, 3}, {120, 3}}},                     // (S - 1) AND 15
        {139, 0, {{124, 0x4C}, {126, 0x4C}, {128, 0x4C}}},  // [2-6] = 19
        {86, 0, {{118, 9}, {119, 0x80}, {123, 0x80}}},      // v >> 1, v AND 1
        {253, 0, {{120, 9}, {121, 0x80}}},
        {226, 266, {{118, 19}}},
        {207, 0, {{118, 0x20}, {122, 0x20}, {119, 0x30}}},  // 32 up to 32 scans
        {207, 250, {{118, 19}, {119, 0x30}}},
        {184, 0, {{130, 20}, {212, 20}, {214, 20}}},
        {20, 0, {{118, 0x0C}, {120, 0x0C}, {122, 0x0C}}},   // s(8) = 7 maps to 11
        {24, 0, {{118, 0x1C}, {122, 0x1C}}},                // [2-5] = s(8)
        {57, 0, {{118, 0x3C}}},                             // [2-5] = s(16)
        {171, 0, {{124, 0x28}, {126, 0x28}, {128, 0x28}}},  // [1-6] = 20
    };
    for (const auto& c : cases) {
        CHWParamRcvGeneral g;
        g.SetChipType(static_cast<uint16_t>(c.chip));
        g.SetChipTypeEx(static_cast<uint16_t>(c.chipEx));
        g.m_scanMode = 20;
        const SBasicParamPack p = Build(g);
        for (const auto& b : c.bytes)
            EXPECT_EQ(p.data[b.first], b.second) << c.chip << "/" << c.chipEx << "@" << b.first;
    }
    // Chips whose scan field lives in the configuration's own records.
    {
        CHWParamRcvGeneral g;
        g.SetChipType(232);
        g.m_scanMode = 20;
        Build(g);
        EXPECT_EQ(g.GetChipCustom()[5] & 0x1F, 19);
    }
    {
        CHWParamRcvGeneral g;
        g.SetChipType(171);
        g.m_scanMode = 20;
        Build(g);
        EXPECT_EQ(g.GetChipCustom()[8], 0x28);  // pack byte 124 is register byte 8
    }
    {
        CHWParamRcvGeneral g;
        g.SetChipType(205);
        g.m_scanMode = 20;
        Build(g);
        EXPECT_EQ(g.GetChipCustomPlus()[0] & 0x1F, 19);
    }
}

TEST(BasicPack, ChipControlKeepsTheUsersBytesOfMbi5152) {
    CHWParamRcvGeneral g;
    g.SetChipType(42);
    SChipControl user = g.GetChipControl();
    for (int i = 0; i < 20; ++i) user[i] = static_cast<uint8_t>(0xA0 + i);
    g.SetChipControl(user);
    Build(g);
    const SBasicParamPack p = Build(g);  // twice: the reset runs on every build
    // What the chip's own reset makes of the user's record.
    CHWParamRcvGeneral fresh;
    fresh.SetChipType(42);
    fresh.SetChipControl(user);
    fresh.ResetChipControl();
    const SChipControl defaults = fresh.GetChipControl();
    const SChipControl now = g.GetChipControl();
    for (int i = 0; i < 20; ++i) {
        const bool kept = i == 7 || i >= 16;
        EXPECT_EQ(now[i], kept ? 0xA0 + i : defaults[i]) << i;
    }
    EXPECT_EQ(p.data[149 + 7], 0xA7);
}

// Plain rows of the pack, one setting each on the default configuration
// (code 0 with scan method 2: high refresh valid).
TEST(BasicPack, PlainRowsOneSettingEach) {
    struct SCase {
        const char* what;
        void (*set)(CHWParamRcvGeneral&);
        int at;
        std::vector<uint8_t> bytes;
        uint8_t mask;
    };
    const std::vector<SCase> cases = {
        {"both calibrations: 0x99",
         [](CHWParamRcvGeneral& g) {
             g.m_bCalibrationEnabled[0] = g.m_bCalibrationEnabled[1] = true;
         },
         21,
         {0x99},
         0xFF},
        {"first calibration: 0x77",
         [](CHWParamRcvGeneral& g) { g.m_bCalibrationEnabled[0] = true; },
         21,
         {0x77},
         0xFF},
        {"minimum OE 3 ns: round(0.375) = 0 becomes 1",
         [](CHWParamRcvGeneral& g) { g.m_minOE = 3.0f; },
         24,
         {0, 1},
         0xFF},
        {"minimum OE 12 ns: round(1.5) = 2",
         [](CHWParamRcvGeneral& g) { g.m_minOE = 12.0f; },
         24,
         {0, 2},
         0xFF},
        {"not high refresh: the light increment",
         [](CHWParamRcvGeneral& g) {
             g.m_scanMethod = 0;
             g.m_lightInc = 0x0123;
         },
         24,
         {0x01, 0x23},
         0xFF},
        {"scan group flag 1, image byte 3",
         [](CHWParamRcvGeneral& g) {
             g.m_scanGroupFlag = 1;
             g.m_imageByte5 = 3;
         },
         28,
         {6},
         0xFF},
        {"scan group flag 0, image byte 3",
         [](CHWParamRcvGeneral& g) {
             g.m_scanGroupFlag = 0;
             g.m_imageByte5 = 3;
         },
         28,
         {7},
         0xFF},
        {"SM16188 sends line direction 2 as 3",
         [](CHWParamRcvGeneral& g) {
             g.m_chipType = 180;
             g.m_lineDir = 2;
         },
         33,
         {3},
         0xFF},
        {"switch 14, switch 19 set, H 5, G 3: 1 + 20 + 96",
         [](CHWParamRcvGeneral& g) {
             g.m_basicSwitch14 = true;
             g.m_basicSwitch19 = 1;
             g.m_basicByteH = 5;
             g.m_basicByteG = 3;
         },
         34,
         {117},
         0xFF},
        {"output mode 2 with flag bit 0",
         [](CHWParamRcvGeneral& g) {
             g.m_outputMode = 2;
             g.m_outputFlags = 1;
         },
         43,
         {3},
         0xFF},
        {"output model 2 forces bit 0",
         [](CHWParamRcvGeneral& g) { g.m_outputFlags = 4; },
         57,
         {5},
         0xFF},
        {"output model 1 does not",
         [](CHWParamRcvGeneral& g) { g.m_outputFlags = 2; },
         57,
         {2},
         0xFF},
        {"version 3 maps to 1", [](CHWParamRcvGeneral& g) { g.m_paramVersion = 3; }, 19, {1}, 0x0F},
        {"version 1 maps to 3", [](CHWParamRcvGeneral& g) { g.m_paramVersion = 1; }, 19, {3}, 0x0F},
        {"version 5 maps to 0", [](CHWParamRcvGeneral& g) { g.m_paramVersion = 5; }, 19, {0}, 0x0F},
        {"byte F set: 4", [](CHWParamRcvGeneral& g) { g.m_basicByteF = 1; }, 60, {4}, 0xFF},
        {"switch 22 outside customer 13: 0",
         [](CHWParamRcvGeneral& g) { g.m_basicSwitch22 = true; },
         60,
         {0},
         0xFF},
        {"vertical: the height with void rows, 48",
         [](CHWParamRcvGeneral& g) {
             g.m_lineDir = 2;
             g.m_maxHeight = 48;
         },
         63,
         {0, 48},
         0xFF},
        // SCL8080: ceil((32 + 0) * 2 / 40) = 2.
        {"SCL8080 byte 65", [](CHWParamRcvGeneral& g) { g.m_chipType = 26; }, 65, {2}, 0xFF},
        // Output mode 3 gives byte 43 = 3: width 64, 32 x 64 = 2048.
        {"output mode 3: 64 wide",
         [](CHWParamRcvGeneral& g) { g.m_outputMode = 3; },
         146,
         {0x08, 0x00},
         0xFF},
        {"groups 64 high on 32-high modules: 2 inputs",
         [](CHWParamRcvGeneral& g) { g.m_groupHeight = 64; },
         74,
         {2},
         0xFF},
        {"special module of type 1",
         [](CHWParamRcvGeneral& g) {
             g.m_bSpecialModule = true;
             g.m_specialModuleType = 1;
         },
         148,
         {0x81},
         0xFF},
        {"data group 16 at byte 84",
         [](CHWParamRcvGeneral& g) { g.m_dataSwap[16] = 0x5A; },
         84,
         {0x5A},
         0xFF},
        {"void columns come off the width",
         [](CHWParamRcvGeneral& g) {
             g.m_moduleVoidCount = 2;
             g.m_moduleSideFlags = 1;
         },
         8,
         {32, 30},
         0xFF},
        {"void rows come off the height",
         [](CHWParamRcvGeneral& g) { g.m_moduleVoidCount = 2; },
         8,
         {30, 32},
         0xFF},
        {"voids as wide as the module leave 1",
         [](CHWParamRcvGeneral& g) {
             g.m_moduleVoidCount = 32;
             g.m_moduleSideFlags = 1;
         },
         8,
         {32, 1},
         0xFF},
        {"ICN2053 sends 16 bits",
         [](CHWParamRcvGeneral& g) {
             g.m_chipType = 133;
             g.m_grayLevel = 12;
         },
         12,
         {16},
         0xFF},
        {"virtual red current",
         [](CHWParamRcvGeneral& g) { g.m_virtualRedCurrent = 40; },
         55,
         {40},
         0xFF},
        {"words 1 and 2 in stored order",
         [](CHWParamRcvGeneral& g) {
             g.m_basicWord1 = 0x1234;
             g.m_basicWord2 = 0x5678;
         },
         132,
         {0x34, 0x12, 0x78, 0x56},
         0xFF},
        {"hardware-test record in stored order",
         [](CHWParamRcvGeneral& g) {
             for (int i = 0; i < 4; ++i) g.m_forHwTest.data[i] = static_cast<uint8_t>(0xB1 + i);
         },
         136,
         {0xB1, 0xB2, 0xB3, 0xB4},
         0xFF},
        {"extended register word in stored order",
         [](CHWParamRcvGeneral& g) {
             for (int i = 0; i < 4; ++i) g.m_chipCustomEx.data[i] = static_cast<uint8_t>(0xC1 + i);
         },
         212,
         {0xC1, 0xC2, 0xC3, 0xC4},
         0xFF},
        {"horizontal direction 1: the width with void columns, 96",
         [](CHWParamRcvGeneral& g) {
             g.m_lineDir = 1;
             g.m_maxWidth = 96;
         },
         63,
         {0, 96},
         0xFF},
        // Output mode 5: width 128, 32 x 128 = 4096.
        {"output mode 5: 128 wide",
         [](CHWParamRcvGeneral& g) { g.m_outputMode = 5; },
         146,
         {0x10, 0x00},
         0xFF},
        {"increased refresh: bit 1 of byte 254",
         [](CHWParamRcvGeneral& g) { g.m_bIncreaseRefresh = true; },
         254,
         {2},
         0xFF},
        {"high byte of the version",
         [](CHWParamRcvGeneral& g) { g.m_paramVersion = 0x0302; },
         169,
         {3},
         0xFF},
        {"hub type", [](CHWParamRcvGeneral& g) { g.m_hubType = 7; }, 75, {7}, 0xFF},
        // 1 + 2 + (5 << 2) + (3 << 5) = 119, then the low bytes, then the phase.
        {"GCLK ratios and the independent phase",
         [](CHWParamRcvGeneral& g) {
             g.m_gclkRatioMode = 1;
             g.m_bGclkRatio = true;
             g.m_gclkRatioA = 0x5AB;
             g.m_gclkRatioB = 0x3CD;
             g.m_independentPhase = 9;
         },
         248,
         {119, 0xAB, 0xCD, 9},
         0xFF},
        {"C12020 sends 8 bits",
         [](CHWParamRcvGeneral& g) {
             g.m_chipType = 92;
             g.m_grayLevel = 12;
         },
         12,
         {8},
         0xFF},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral g;
        c.set(g);
        const SBasicParamPack p = Build(g);
        std::vector<uint8_t> got(p.data + c.at, p.data + c.at + c.bytes.size());
        for (uint8_t& b : got) b &= c.mask;
        EXPECT_EQ(got, c.bytes) << c.what;
    }
}

// Customer 13 with switch 22 adds 2 to byte 60.
TEST(BasicPack, CustomerThirteenSwitch) {
    const int saved = g_GetCustomID();
    g_SetCustomID(13);
    CHWParamRcvGeneral g;
    g.m_basicSwitch22 = true;
    g.m_basicByteF = 1;
    const SBasicParamPack p = Build(g);
    g_SetCustomID(saved);
    EXPECT_EQ(p.data[60], 6);
}

// TX1816ZC: the two clock copies are D/3 and 2D/3, each truncated (D = 41:
// 13 and 27, not 2 x 13).
TEST(BasicPack, ClockThirdsOfTx1816zc) {
    CHWParamRcvGeneral g;
    g.m_chipType = 125;
    g.m_serialClock = 41;
    const SBasicParamPack p = Build(g);
    ASSERT_EQ(BE16(p.data + 13), 41);
    EXPECT_EQ(BE16(p.data + 48), 13);
    EXPECT_EQ(BE16(p.data + 50), 27);
}

}  // namespace

// The chip control record after a build: the chip's defaults, with the
// user's bytes kept for the chips of the table and a few set bytes.
TEST(BasicPack, ChipControlBytesKeptByChip) {
    struct SCase {
        int chip;
        uint8_t decoder;
        std::vector<int> kept;
        std::vector<std::pair<int, int>> set;  // byte, value
    };
    const std::vector<SCase> cases = {
        {253, 0, {7}, {}},
        {178, 0, {7}, {}},
        {191, 0, {6}, {}},
        {47, 0, {7, 9}, {}},
        {200, 0, {7, 8, 9}, {}},
        {224, 0, {7, 8, 9, 14}, {}},
        {43, 0, {7, 8}, {}},
        {165, 0, {9}, {}},
        {182, 0, {16, 17, 18}, {}},
        {200, 0x38, {7, 8, 9, 19}, {}},  // FM7261 decoder
        {20, 0, {}, {{16, 0}}},
        {64, 0, {7, 8}, {{16, 0}, {6, 5}, {17, 0x20}}},
        // Special not-PWM: byte 7 the low nibble of the gray, 8 = round(44 / 8) = 6.
        {162, 0, {9}, {{8, 6}}},
        // The other codes of each row.
        {65, 0, {7}, {}},
        {203, 0, {7}, {}},
        {196, 0, {7, 9}, {}},
        {202, 0, {7, 9}, {}},
        {227, 0, {7, 9}, {}},
        {131, 0, {8, 9}, {}},  // byte 7 is not reset for these two
        {197, 0, {8, 9}, {}},
        {210, 0, {7, 8, 9}, {}},
        {223, 0, {7, 8, 9, 14}, {}},
        {218, 0, {7, 8, 9, 14}, {}},
        {25, 0, {}, {{16, 0}}},
        {57, 0, {}, {{16, 0}}},
        {24, 0, {}, {{16, 0}}},
        {137, 0, {}, {{16, 0}}},
        {54, 0, {}, {{16, 0}, {6, 5}, {17, 0x20}}},
        {139, 0, {7, 8}, {{16, 0}}},
        {45, 0, {7, 8}, {}},
        {242, 0, {7, 8}, {}},
        {168, 0, {9}, {}},
        {192, 0, {9}, {{8, 6}}},  // special not-PWM as 162
        {163, 0, {9}, {}},
        {177, 0, {9}, {}},
        {164, 0, {9}, {}},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral g;
        g.SetChipType(static_cast<uint16_t>(c.chip));
        g.m_decodingChip = c.decoder;
        g.m_minOE = 44.0f;
        SChipControl user = g.GetChipControl();
        for (int i = 0; i < 20; ++i) user[i] = static_cast<uint8_t>(0xE0 + i);
        g.SetChipControl(user);
        CHWParamRcvGeneral fresh;
        fresh.SetChipType(static_cast<uint16_t>(c.chip));
        fresh.m_decodingChip = c.decoder;
        fresh.SetChipControl(user);
        fresh.ResetChipControl();
        const SChipControl defaults = fresh.GetChipControl();
        Build(g);
        const SChipControl now = g.GetChipControl();
        std::vector<int> want(20);
        for (int i = 0; i < 20; ++i) want[i] = defaults[i];
        for (int b : c.kept) {
            ASSERT_NE(defaults[b], 0xE0 + b) << c.chip << " byte " << b << " must differ";
            want[b] = 0xE0 + b;
        }
        for (const auto& b : c.set) want[b.first] = b.second;
        for (int i = 0; i < 20; ++i) EXPECT_EQ(now[i], want[i]) << c.chip << " byte " << i;
    }
    // The gray nibble of a special not-PWM chip.
    CHWParamRcvGeneral g;
    g.SetChipType(162);
    Build(g);
    EXPECT_EQ(g.GetChipControl()[7], g.GetCurGray() & 0x0F);
}

// Bit 3 of byte 216 (the summed current) stays only for the listed chips.
TEST(BasicPack, SummedCurrentBitThreeKeptByChip) {
    for (int chip :
         {129, 132, 178, 47, 180, 202, 184, 187, 272, 229, 88, 227, 122, 116, 0, 16, 200}) {
        CHWParamRcvGeneral g;
        g.SetChipType(static_cast<uint16_t>(chip));
        g.SetSumChipCurrent(0x0F);
        const SBasicParamPack p = Build(g);
        const bool kept = chip != 0 && chip != 16 && chip != 200;
        EXPECT_EQ(p.data[216], kept ? 0x0F : 0x07) << chip;
    }
}

// Bytes 172-173 carry the chip count for the listed chips only; 202 and 227
// have a count of their own but are not on the list.
TEST(BasicPack, ChipCountOnlyForTheListedChips) {
    struct SCase {
        int chip, alt;
        bool listed;
    };
    std::vector<SCase> cases = {{82, 82, true}, {202, 0, false}, {227, 0, false}};
    for (int chip :
         {209, 142, 213, 192, 211, 67, 54, 92, 91, 237, 93, 94, 231, 89, 120, 263, 123, 274})
        cases.push_back({chip, 0, true});
    for (const SCase& c : cases) {
        CHWParamRcvGeneral g;
        g.SetChipType(static_cast<uint16_t>(c.chip));
        g.m_chipTypeEx = static_cast<uint16_t>(c.alt);
        const int count = g.GetChipNumber();
        ASSERT_GT(count, 0) << c.chip;
        const SBasicParamPack p = Build(g);
        const int stored = p.data[172] | (p.data[173] << 8);
        EXPECT_EQ(stored, c.listed ? count : 0) << c.chip;
    }
}

// Close time T and its parts A, B, D, E at bytes 26, 76, 78, 80, 82: with
// the split 0.1, 0.3, 0.6 and T = 1001, A = 100, E = 300, B = trunc(601 x
// 0.6) = 360, D = 241. An MBI5264 sends its special close time (23918 for
// the registers worked by hand), an SL9735 decoder the four parts as set.
TEST(BasicPack, CloseTimeAndItsParts) {
    {
        CHWParamRcvGeneral g;
        g.SetChipType(16);
        g.m_extraBlank = 1001;
        g.m_closeTimeSplit[0] = 0.1f;
        g.m_closeTimeSplit[1] = 0.3f;
        g.m_closeTimeSplit[2] = 0.6f;
        const SBasicParamPack p = Build(g);
        const uint8_t* d = p.data;
        EXPECT_EQ(BE16(d + 26), 1001);
        EXPECT_EQ(BE16(d + 76), 100);
        EXPECT_EQ(BE16(d + 78), 360);
        EXPECT_EQ(BE16(d + 80), 241);
        EXPECT_EQ(BE16(d + 82), 300);
    }
    {
        CHWParamRcvGeneral g;
        g.SetChipType(228);
        g.m_extraBlank = 100;
        g.m_serialClock = 5;
        g.m_shiftTime = 6;
        g.m_chipCustom[8] = 0x04;
        g.m_chipCustom[3] = 0x00;
        const uint8_t plus[][2] = {{19, 0x03}, {36, 0x01}, {37, 10},  {42, 0x02},
                                   {43, 20},   {48, 0x05}, {49, 0x95}};
        for (const auto& b : plus) g.m_chipCustomPlus[b[0]] = b[1];
        ASSERT_EQ(g.GetRcvtCloseTime(), 100);
        const SBasicParamPack p = Build(g);
        EXPECT_EQ(BE16(p.data + 26), 23918);
        EXPECT_EQ(BE16(p.data + 76), 25);  // the parts stay those of T
    }
    {
        CHWParamRcvGeneral g;
        g.SetChipType(16);
        g.m_decodingChip = 0x90;
        g.SetCloseTimeEnable4051(10);
        g.SetCloseTimeSwitch(20);
        g.SetCloseTimeDisable4051(30);
        g.SetCloseTimeEnd(40);
        const SBasicParamPack p = Build(g);
        const uint8_t* d = p.data;
        EXPECT_EQ(BE16(d + 26), 100);
        EXPECT_EQ(BE16(d + 76), 10);
        EXPECT_EQ(BE16(d + 78), 20);
        EXPECT_EQ(BE16(d + 80), 30);
        EXPECT_EQ(BE16(d + 82), 40);
    }
}

// Fields of single chip families: ICN2055 scan cycles and clock bits in the
// register copy, chip numbers little-endian, the FM6353 colour bits from
// 0xC0 on, and the SCL8080 byte 65 that counts the void points.
TEST(BasicPack, ChipFamilyFields) {
    {
        // DP3264 (code 94): 16 gray bits, chip number 21 at 172 little-endian.
        CHWParamRcvGeneral g;
        g.SetChipType(94);
        ASSERT_EQ(g.GetGrayLevel(), 12);
        const SBasicParamPack p = Build(g);
        EXPECT_EQ(p.data[12], 16);
        EXPECT_EQ(p.data[172], 21);
        EXPECT_EQ(p.data[173], 0);
    }
    for (int chip : {193, 214}) {
        CHWParamRcvGeneral g;
        g.SetChipType(static_cast<uint16_t>(chip));
        g.m_scanMode = 32;
        g.m_serialClock = 0x0123;
        ASSERT_EQ(g.GetSerialClockFrequency(), 0x0123);
        g.m_chipCustom[0] = 0x95;
        g.m_chipCustomPlus[5] = 0x83;
        g.m_chipCustomPlus[7] = 3;
        const SBasicParamPack p = Build(g);
        const uint8_t* d = p.data;
        // ICN2055: (3 + 1) x 32 - 1 = 127; ICN2076: 3 x 32 = 96.
        EXPECT_EQ(BE16(d + 172), chip == 193 ? 127 : 96) << chip;
        EXPECT_EQ(BE16(d + 159), BE16(d + 174)) << chip;
        EXPECT_EQ(BE16(d + 161), BE16(d + 174)) << chip;
        EXPECT_EQ(d[116], 0x81) << chip;  // bit 7 kept, bits 8-14 of the clock
        EXPECT_EQ(d[117], 0x23) << chip;
    }
    {
        // FM6353: 0xC0 and above take bits 6-7 = 10 in 119, 121 and 123.
        CHWParamRcvGeneral g;
        g.SetChipType(16);
        g.SetChipTypeEx(244);
        g.m_chipCustom[3] = 0xC0;
        g.m_chipCustom[5] = 0xC5;
        g.m_chipCustom[7] = 0xFF;
        const SBasicParamPack p = Build(g);
        EXPECT_EQ(p.data[119], 0x80);
        EXPECT_EQ(p.data[121], 0x85);
        EXPECT_EQ(p.data[123], 0xBF);
        g.m_chipCustom[3] = 0xBF;
        EXPECT_EQ(Build(g).data[119], 0xBF) << "below 0xC0 unchanged";
    }
    {
        // SCL8080 with 28 void points: ceil((one scan length + 28) x modules per
        // segment / 40), sum and product in 8 bits.
        CHWParamRcvGeneral g;
        g.m_chipType = 26;
        g.m_voidPointCount = 28;
        const SBasicParamPack p = Build(g);
        const uint8_t* d = p.data;
        ASSERT_EQ(d[36], 28);
        const unsigned sum = (BE16(d + 15) + 28u) & 0xFF;
        const unsigned product = (sum * d[41]) & 0xFF;
        EXPECT_EQ(d[65], (product + 39) / 40) << BE16(d + 15) << " " << +d[41];
    }
}

// More rows of the scan-field patch, only the bits each patch sets (mask),
// worked from the table for the scan count S and the gray depth G given.
TEST(BasicPack, ScanFieldPatchBitsByChip) {
    struct SBits {
        int at, mask, value;
    };
    struct {
        int chip, chipEx, S, G;
        std::vector<SBits> bits;
    } cases[] = {
        {17, 0, 20, 14, {{118, 0x17, 0x17}, {122, 0x17, 0x17}}},  // s(8) = 7, G = 14
        {27, 0, 20, 14, {{118, 0x1F, 0x0F}, {121, 0x80, 0x80}}},  // s(16)
        {28, 0, 20, 14, {{120, 0x1F, 0x13}}},                     // s(32)
        {21, 0, 20, 14, {{118, 0x17, 0x17}}},
        {25, 0, 20, 14, {{118, 0x3C, 0x3C}, {123, 0x80, 0x80}}},
        {26, 0, 23, 14, {{128, 0xC0, 0xC0}, {127, 0x03, 0x01}}},  // S AND 3, S >> 2 AND 3
        // Word 118-119: [7-10] = 15, [13-15] = 16 - 14 = 2: 0x4780.
        {30, 0, 20, 14, {{118, 0xE7, 0x47}, {119, 0x80, 0x80}}},
        {30, 0, 20, 11, {{118, 0xE7, 0xA7}}},  // 16 - 11 = 5 from G = 11 on
        {42, 0, 20, 14, {{118, 0x0F, 0x0F}, {119, 0x80, 0x80}}},
        {52, 0, 20, 14, {{120, 0x07, 0x07}, {121, 0x80, 0x80}}},
        // v = 19: 118 [0-2] = 4, [5-7] = -14 AND 7 = 2; 119 [6-7] = 3.
        {43, 0, 20, 14, {{118, 0xE7, 0x44}, {119, 0xC0, 0xC0}}},
        {55, 0, 20, 14, {{118, 0xE3, 0x40}, {123, 0xC0, 0xC0}}},
        {47, 258, 20, 14, {{118, 0x1F, 0x13}, {119, 0x80, 0x80}}},
        {47, 0, 20, 14, {{119, 0x80, 0x00}}},
        {48, 0, 20, 14, {{118, 0x03, 0x02}, {122, 0x03, 0x02}}},
        {49, 0, 20, 14, {{119, 0x18, 0x08}, {123, 0x18, 0x08}}},
        {54, 0, 20, 14, {{124, 0x3C, 0x3C}, {128, 0x3C, 0x3C}}},
        {59, 0, 20, 14, {{118, 0x10, 0x10}}},
        {133, 0, 20, 16, {{118, 0x1F, 0x13}, {119, 0x30, 0x30}}},
        {196, 0, 20, 14, {{118, 0x1F, 0x13}, {119, 0x80, 0x00}}},  // G is 14 for this chip
        {200, 0, 20, 14, {{118, 0x1F, 0x13}, {119, 0x80, 0x00}}},
        // MBI5251: [0-2] = 7 over the 19, 119 [6-7] = -14 AND 3 = 2.
        {200, 208, 20, 14, {{118, 0x1F, 0x17}, {119, 0xC0, 0x80}}},
        {218, 233, 20, 14, {{118, 0x1F, 0x0F}}},
        {218, 234, 40, 14, {{118, 0x1F, 0x1F}}},
        // 119 [7] = (16 - 14) AND 1 = 0; 124 [6] = bit 1 of -14 = 1.
        {224, 0, 20, 14, {{118, 0x1F, 0x13}, {119, 0x80, 0x00}, {124, 0x40, 0x40}}},
        // v = 39: 118 [0-2] = 9 AND 7 = 1; CS2033 takes v = 31: 7.
        {129, 0, 40, 14, {{118, 0x07, 0x01}, {119, 0xC0, 0xC0}}},
        {129, 230, 40, 16, {{118, 0x07, 0x07}, {121, 0xC0, 0xC0}}},
        // v = 19: 221 [5-7] = 3; 220 [0-1] = 2, [4-5] = -13 AND 3 = 3.
        {131, 0, 20, 13, {{221, 0xE0, 0x60}, {220, 0x33, 0x32}}},
    };
    for (const auto& c : cases) {
        CHWParamRcvGeneral g;
        g.SetChipType(static_cast<uint16_t>(c.chip));
        g.SetChipTypeEx(static_cast<uint16_t>(c.chipEx));
        g.m_scanMode = static_cast<uint8_t>(c.S);
        g.m_grayLevel = static_cast<uint8_t>(c.G);
        const SBasicParamPack p = Build(g);
        ASSERT_EQ(p.data[12], c.G) << c.chip;
        for (const SBits& b : c.bits)
            EXPECT_EQ(p.data[b.at] & b.mask, b.value) << c.chip << "/" << c.chipEx << "@" << b.at;
    }
    // Scan fields kept in the configuration's own records (v = 19).
    {
        CHWParamRcvGeneral g;
        g.SetChipType(71);
        g.m_scanMode = 20;
        Build(g);
        for (int b : {1, 2, 3}) EXPECT_EQ(g.GetChipCustomPlus()[b] & 0x3F, 19) << b;
    }
    {
        CHWParamRcvGeneral g;
        g.SetChipType(119);
        g.m_scanMode = 20;
        Build(g);
        for (int b : {3, 5, 7}) EXPECT_EQ(g.GetChipCustom()[b] & 0xC0, 0xC0) << b;
        for (int b : {2, 4, 6}) EXPECT_EQ(g.GetChipCustom()[b] & 0x0F, 4) << b;
    }
}

// SM16188P modules with a vertical line direction send the first n data
// groups (n outputs) in reverse order, in all three places; other
// directions and chips keep them. The colour swap goes to byte 20.
TEST(BasicPack, ReversedDataGroupsAndColourSwap) {
    for (int dir : {1, 2, 3}) {
        CHWParamRcvGeneral g;
        g.SetChipType(180);
        g.m_lineDir = static_cast<uint8_t>(dir);
        g.m_outputMode = 1;  // more than 16 outputs: the reversal crosses two places
        const int n = g.GetOutputCountEx();
        ASSERT_GT(n, 16);
        ASSERT_LE(n, 64);
        const SBasicParamPack p = Build(g);
        std::vector<int> groups(64);
        for (int i = 0; i < 64; ++i)
            groups[i] = i < 16   ? p.data[100 + i]
                        : i < 32 ? p.data[84 + i - 16]
                                 : p.data[180 + i - 32];
        for (int i = 0; i < 64; ++i) {
            const int want = dir != 1 && i < n ? n - 1 - i : i;
            EXPECT_EQ(groups[i], want) << "direction " << dir << " group " << i;
        }
        SBasicParamPack again = p;
        EXPECT_EQ(CSendAndSaveRcvParam(&g).ExchangeDataGroup(&again) == RC_OK, dir != 1) << dir;
    }
    CHWParamRcvGeneral g;
    g.m_colorSource[0] = 1;
    g.m_colorSource[1] = 3;
    g.m_colorSource[2] = 2;
    ASSERT_NE(g.GetColorSwap(), CHWParamRcvGeneral().GetColorSwap());
    EXPECT_EQ(Build(g).data[20], g.GetColorSwap());
}

// A chip run in its normal scan method sends no chip code; a chip without
// that method keeps its code whatever the flag says.
TEST(BasicPack, NormalScanMethodClearsTheChipCode) {
    const struct {
        int chip;
        bool normal;
        int code;
    } cases[] = {{4, true, 0}, {4, false, 4}, {16, true, 16}};
    for (const auto& c : cases) {
        CHWParamRcvGeneral g;
        g.SetChipType(static_cast<uint16_t>(c.chip));
        g.m_bNormalScanMethod = c.normal;
        EXPECT_EQ(Build(g).data[31], c.code) << c.chip << " " << c.normal;
    }
}

namespace {

// A multi-module cabinet whose largest full PSC is set by the test.
class CPscMultiModule : public CRCVMultiModuleDataManager {
public:
    int GetMaxPsc_Full() const override { return 300; }
};

}  // namespace

// Bytes 231-232 carry the multi-module cabinet's largest full PSC; in a
// shaped cabinet (kind 2) the shape's values win.
TEST(BasicPack, MultiModuleAndShapedCabinetPsc) {
    for (int kind : {0, 2}) {
        CHWParamRcvGeneral g;
        delete g.m_pMultiModule;
        g.m_pMultiModule = new CPscMultiModule;
        g.m_cabinetKind = static_cast<uint32_t>(kind);
        ASSERT_NE(g.m_pShapeModule, nullptr);
        ASSERT_NE(g.m_pShapeModule->GetPscFullMax(), 300);
        const SBasicParamPack p = Build(g);
        EXPECT_EQ(BE16(p.data + 231), kind == 2 ? g.m_pShapeModule->GetPscFullMax() : 300) << kind;
        EXPECT_EQ(BE16(p.data + 233),
                  kind == 2 ? g.m_pShapeModule->GetPscMaxMax() : g.m_pMultiModule->GetMaxPsc_Max())
            << kind;
        EXPECT_EQ(p.data[46], kind == 2 ? g.m_pShapeModule->GetValidGroupNumber()
                                        : g.m_pMultiModule->GetEffectiveGroupCount())
            << kind;
    }
}
