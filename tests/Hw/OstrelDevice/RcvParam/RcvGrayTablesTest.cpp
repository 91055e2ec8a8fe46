// Receiving-card configuration: the supported-gray and default-gray tables
// of every chip code, the frame time and the PWM chain limits, worked by hand.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include <algorithm>

#include "ChipParamCalculator.h"
#include "HWParamRcvGeneral.h"

namespace {

struct SRow {
    int value;
    std::vector<int> codes;
};

// Codes whose mask reads more than the code (other members decide it).
const std::set<int> kDependentMask = {
    0,   1,   2,   3,   7,   9,   12,  10,  11,  87,  162, 163, 168, 171, 172, 176, 177,
    178, 179, 182, 183, 184, 188, 192, 238, 239, 259, 276, 33,  60,  67,  68,  69,  72,
    73,  76,  77,  93,  123, 141, 142, 209, 211, 213, 47,  196, 200, 210, 218, 117, 80};

const std::vector<SRow> kMasks = {
    {0x8000, {22,  91,  96,  97,  98,  99,  100, 101, 125, 133, 134, 139, 140, 144,
              145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158,
              159, 190, 191, 203, 206, 207, 226, 232, 237, 245, 264, 270, 274, 275}},
    {0xFF80, {8, 16, 19, 20, 24, 25, 29, 46, 54, 57, 58, 64, 81, 82, 83}},
    {0xF000, {71, 86, 119, 131, 197, 198, 204, 217, 221, 223, 224, 228, 253, 273}},
    {0xF800, {4, 5, 6, 13, 90, 116, 164, 165, 199, 202, 227, 256}},
    {0xA000, {17, 18, 21, 23, 26, 27, 28, 42, 52, 59, 65}},
    {0xFE00, {30, 43, 45, 55, 129, 130, 132, 242}},
    {0xA880, {48, 49, 50, 89, 92, 94, 231}},
    {0x0800, {35, 79, 137, 143}},
    {0x8200, {39, 40, 41}},
    {0xE000, {114, 260, 269}},
    {0x8800, {31, 44}},
    {0x3000, {222, 261}},
    {0xFFF0, {267, 268}},
    {0x3800, {124}},
    {0xC000, {205}},
    {0x3C00, {257}},
    {0x1800, {263}},
    {0x2000, {120}},
    {0x00F0, {51}},
    {0x0010, {34}},
    {0x0001, {180}},
};

const std::vector<SRow> kDefaults = {
    {16, {8,   16,  17,  18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30,
          31,  39,  40,  41,  42,  43,  45,  46,  48,  49,  50,  52,  53,  54,  55,  57,
          58,  64,  71,  81,  82,  83,  89,  91,  114, 119, 122, 129, 130, 132, 133, 134,
          139, 140, 187, 191, 193, 194, 199, 201, 203, 204, 205, 206, 207, 214, 215, 226,
          232, 237, 242, 245, 249, 260, 264, 267, 268, 269, 270, 272, 273, 274, 275}},
    {14, {120, 124, 229, 256, 261}},
    {13, {117, 263}},
    {12, {35, 79, 137, 143, 231}},
    {15, {228}},
    {11, {257}},
    {7, {51}},
    {5, {34}},
    {1, {180}},
};

// Codes of the default rows that read the high-refresh state or the second code.
const std::set<int> kDependentDefault = {
    0,   1,   2,   3,   7,   9,   10,  11,  12,  87,  162, 163, 168, 171, 172, 176,
    177, 178, 179, 182, 183, 184, 188, 192, 238, 239, 259, 276, 33,  60,  67,  68,
    69,  72,  73,  76,  77,  92,  93,  94,  141, 142, 209, 211, 213, 47,  65,  86,
    131, 196, 197, 198, 200, 202, 210, 218, 221, 222, 223, 224, 227, 253};

TEST(GrayTables, SupportedMaskOfEveryCode) {
    std::set<int> listed;
    for (const SRow& row : kMasks) {
        for (int code : row.codes) {
            CHWParamRcvGeneral p;
            p.m_chipType = static_cast<uint16_t>(code);
            EXPECT_EQ(p.GetSupporttedGray(), static_cast<uint32_t>(row.value)) << "code " << code;
            listed.insert(code);
        }
    }
    for (int code = 0; code <= 300; ++code) {
        if (listed.count(code) || kDependentMask.count(code)) continue;
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(code);
        EXPECT_EQ(p.GetSupporttedGray(), 0u) << "unlisted code " << code;
    }
}

TEST(GrayTables, DependentMasks) {
    struct SCase {
        const char* what;
        int code, alt;
        uint8_t scanMethod;
        uint32_t style;
        uint32_t mask;
    };
    const std::vector<SCase> cases = {
        {"0-3 high refresh", 2, 0, 2, 0, 0xFF00},
        {"0-3 not high refresh (version 2)", 3, 0, 0, 0, 0xFFF0},
        {"7, 9, 12 high refresh", 9, 0, 2, 0, 0xFE00},
        {"7, 9, 12 not high refresh", 12, 0, 0, 0, 0xFFF0},
        {"lamp chip on 66", 60, 66, 0, 0, 0x8000},
        {"lamp chip on 70", 213, 70, 0, 0, 0x8000},
        {"lamp chip on its own", 123, 0, 0, 0, 0x0080},
        {"47 on 208", 47, 208, 0, 0, 0xF000},
        {"196 on 258", 196, 258, 0, 0, 0xA000},
        {"218 on its own", 218, 0, 0, 0, 0x3000},
        {"117 OE unrounded", 117, 0, 0, 0x10, 0x1E80},
        {"117", 117, 0, 0, 0, 0x7800},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(c.code);
        p.m_chipTypeEx = static_cast<uint16_t>(c.alt);
        p.m_scanMethod = c.scanMethod;
        p.m_highRefreshStyle = c.style;
        p.m_paramVersion = 2;
        EXPECT_EQ(p.GetSupporttedGray(), c.mask) << c.what;
    }
}

TEST(GrayTables, DefaultGrayOfEveryCode) {
    std::set<int> listed;
    for (const SRow& row : kDefaults) {
        for (int code : row.codes) {
            CHWParamRcvGeneral p;
            p.m_chipType = static_cast<uint16_t>(code);
            EXPECT_EQ(p.GetDefaultGray(), row.value) << "code " << code;
            listed.insert(code);
        }
    }
    // Any other code: the stored level when supported, else the highest
    // supported level, else the stored level (0 counts as 1).
    for (int code = 0; code <= 300; ++code) {
        if (listed.count(code) || kDependentDefault.count(code)) continue;
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(code);
        p.m_grayLevel = 0;
        const uint32_t mask = p.GetSupporttedGray();
        int expected = 1;
        if (!(mask & 1u))
            for (int level = 20; level >= 1; --level)
                if (mask & (1u << (level - 1))) {
                    expected = level;
                    break;
                }
        EXPECT_EQ(p.GetDefaultGray(), expected) << "code " << code;
    }
    CHWParamRcvGeneral p;  // 4: levels 12-16
    p.m_chipType = 4;
    p.m_grayLevel = 13;
    EXPECT_EQ(p.GetDefaultGray(), 13);
    p.m_grayLevel = 11;  // first level below the mask
    EXPECT_EQ(p.GetDefaultGray(), 16);
    p.m_grayLevel = 25;  // capped at 20, unsupported: the highest, 16
    EXPECT_EQ(p.GetDefaultGray(), 16);
    p.m_chipType = 295;  // no mask: the stored level capped
    EXPECT_EQ(p.GetDefaultGray(), 20);
}

TEST(GrayTables, DependentDefaults) {
    struct SCase {
        int code, alt;
        uint8_t scanMethod;
        int gray;
    };
    const std::vector<SCase> cases = {
        {0, 0, 2, 14}, {11, 0, 0, 12},   {276, 0, 2, 14},   {92, 66, 0, 16}, {142, 70, 0, 16},
        {93, 0, 0, 8}, {65, 208, 0, 16}, {253, 258, 0, 16}, {221, 0, 0, 14},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(c.code);
        p.m_chipTypeEx = static_cast<uint16_t>(c.alt);
        p.m_scanMethod = c.scanMethod;
        EXPECT_EQ(p.GetDefaultGray(), c.gray) << c.code << "/" << c.alt;
    }
}

}  // namespace

namespace {

// Code 0 outside high refresh: 64x32 modules, 8 scans, a 256-wide card
// (four modules along the line), 256 dots a module line, m = 1024.
CHWParamRcvGeneral* PlainCard(CHWParamRcvGeneral& p) {
    p.m_chipType = 0;
    p.m_scanMethod = 0;
    p.m_paramVersion = 2;
    p.m_decodingChip = 0;
    p.m_moduleWidth = 64;
    p.m_moduleHeight = 32;
    p.m_scanMode = 8;
    p.m_lineDir = 0;
    p.m_maxWidth = 256;
    p.m_grayLevel = 14;
    p.m_extraBlank = 50;
    return &p;
}

TEST(FrameTime, BitPlanesTakeTheLongerOfShiftAndLight) {
    CHWParamRcvGeneral p;
    PlainCard(p);
    ASSERT_FALSE(p.Is8nsOeEnable());
    ASSERT_EQ(p.GetGrayLevel(), 14);
    const double d = p.GetSerialClockFrequency();
    // a = 10: planes 0-6 (10..640) shift for 1024, planes 7-13 light
    // 10*(2^14 - 2^7) = 162560; 7*1024 + 162560 = 169728.
    EXPECT_DOUBLE_EQ(p.GetOneFrameTime(10, false), d * 8 * (169728 + 50) * 8);
    EXPECT_DOUBLE_EQ(p.GetOneFrameTime(10, true), d * 8 * 169728 * 8);
    // a = 16: plane 6 lights exactly 1024; 7*1024 + 16*(2^14 - 2^7) = 267264.
    EXPECT_DOUBLE_EQ(p.GetOneFrameTime(16, true), d * 8 * 267264 * 8);
    // Vertical lines count modules down the card: ceil(100/32) = 4 again.
    p.m_lineDir = 2;
    p.m_maxHeight = 100;
    EXPECT_DOUBLE_EQ(p.GetOneFrameTime(10, true), d * 8 * 169728 * 8);
    // The module count is 8-bit: 300 modules count as 44, m = 256*44 = 11264.
    p.m_lineDir = 1;
    p.m_maxWidth = 64 * 300;
    // planes 0-10 (10..10240) shift, 11-13 light 10*(2^14 - 2^11) = 143360.
    EXPECT_DOUBLE_EQ(p.GetOneFrameTime(10, true), d * 8 * (11 * 11264.0 + 143360) * 8);
    // 8 ns OE: the shift time is m*D in 8 ns steps, planes max(m*D, a*2^p).
    p.m_maxWidth = 256;
    p.m_decodingChip = 1;
    ASSERT_TRUE(p.Is8nsOeEnable());
    double sum = 0;
    for (int k = 0; k < 14; ++k) sum += std::max(1024.0 * d, 10.0 * (1 << k));
    EXPECT_DOUBLE_EQ(p.GetOneFrameTime(10, false), (sum + 50) * 8 * 8);
}

// The plain card at 8 bits: D = 8, T(a) = 8*8*(sum of max(1024, a*2^p) + 50)*8 ns,
// 100 Hz needs T <= 1e7. a = 64: 5*1024 + 2048 + 4096 + 8192 = 19456, T = 9987072 ns,
// 100 Hz; a = 65 gives 98 Hz.
TEST(LightIncrement, SearchesStopAtOneHundredHertz) {
    CHWParamRcvGeneral p;
    PlainCard(p);
    p.m_grayLevel = 8;
    p.m_lightInc = 64;
    EXPECT_EQ(p.CalRefreshFreq(nullptr), 100);
    p.m_lightInc = 65;
    EXPECT_EQ(p.CalRefreshFreq(nullptr), 98);
    p.m_lightInc = 7;
    EXPECT_EQ(p.CalMaxLightInc(), 64);
    EXPECT_EQ(p.CalSuitableLightInc(2000), 64);
    EXPECT_EQ(p.CalSuitableLightInc(3), 3);
    EXPECT_EQ(p.m_lightInc, 7) << "the searches restore the light increment";
    p.m_grayLevel = 14;  // even a = 1 gives 76 Hz
    EXPECT_EQ(p.CalMaxLightInc(), 1);
    EXPECT_EQ(p.CalSuitableLightInc(500), 1);

    // Brightest: the card is 256 wide. 7 bits reach a = 136 only, 6 bits
    // reach 256 (290 at most): gray 6 with a = 256.
    p.m_grayLevel = 8;
    p.m_lightInc = 1;
    p.ChangeBrightToMax();
    EXPECT_EQ(p.m_grayLevel, 6);
    EXPECT_EQ(p.m_lightInc, 256);
    // Half: the target 128 is reached at 7 bits.
    p.m_grayLevel = 8;
    p.m_lightInc = 1;
    p.ChangeBrightToHalf();
    EXPECT_EQ(p.m_grayLevel, 7);
    EXPECT_EQ(p.m_lightInc, 128);
    // Already at the target: nothing changes.
    p.m_grayLevel = 8;
    p.m_lightInc = 300;
    p.ChangeBrightToMax();
    EXPECT_EQ(p.m_grayLevel, 8);
    EXPECT_EQ(p.m_lightInc, 300);
}

TEST(PwmLimits, ChainLengthAndPrescaler) {
    CHWParamRcvGeneral p;
    p.m_chipType = 16;  // a PWM chip
    ASSERT_TRUE(p.IsPWMChip());
    p.m_moduleWidth = 64;
    p.m_moduleHeight = 32;
    p.m_scanMode = 4;  // 512 dots a scan line
    p.m_voidPointCount = 0;
    const int c = CChipParamCalculator(&p).GetPWMMaxChipCount(60);
    ASSERT_GT(c, 0);
    p.m_lineDir = 0;  // along the width: 512 / 64 = 8 dots a column
    EXPECT_EQ(p.GetPWMMaxLen(60), c * 16 / 8);
    p.m_moduleSideFlags = 1;  // the other side: 512 / 32 = 16
    EXPECT_EQ(p.GetPWMMaxLen(60), c * 16 / 16);
    p.m_lineDir = 3;  // vertical with the side bit: the width again
    EXPECT_EQ(p.GetPWMMaxLen(60), c * 16 / 8);
    p.m_moduleSideFlags = 0;  // vertical: the height
    EXPECT_EQ(p.GetPWMMaxLen(60), c * 16 / 16);
    p.m_voidPointCount = 128;  // (512 + 128) / 32 = 20
    EXPECT_EQ(p.GetPWMMaxLen(60), c * 16 / 20);

    p.m_scanMode = 16;
    EXPECT_EQ(p.GetSmartMaxPsc(), 256) << "PWM chip, not serial";
    p.m_serialType = 0x01;  // serial, type 0
    EXPECT_EQ(p.GetSmartMaxPsc(), 256);
    p.m_serialType = 0x11;  // serial type 1: by scan count
    EXPECT_EQ(p.GetSmartMaxPsc(), 512);
    p.m_serialType = 0;
    p.m_chipType = 0;
    ASSERT_FALSE(p.IsPWMChip());
    EXPECT_EQ(p.GetPWMMaxLen(60), -1);
    p.m_scanMode = 32;
    EXPECT_EQ(p.GetSmartMaxPsc(), 512);
    p.m_scanMode = 33;
    EXPECT_EQ(p.GetSmartMaxPsc(), 256);
    for (int chip : {39, 275, 48}) {
        p.m_chipType = static_cast<uint16_t>(chip);
        p.m_scanMode = 1;
        EXPECT_EQ(p.GetSmartMaxPsc(), 1024) << chip;
        p.m_scanMode = 2;
        EXPECT_NE(p.GetSmartMaxPsc(), 1024) << chip;
    }
}

TEST(ShownGraySteps, FromTheRegisters) {
    CHWParamRcvGeneral p;
    p.m_chipType = 193;  // counted from p[5] and p[21]
    struct SCase {
        uint8_t p5, p21;
        int steps;
    };
    const std::vector<SCase> cases = {
        {0x0F, 100, 8192},   // 6400 -> 2^13
        {0x00, 255, 1020},   // below 4096: the count itself
        {0x0F, 64, 4096},    // the lower limit
        {0x7F, 128, 65536},  // the upper limit
        {0x70, 145, 65540},  // 113*145*4, first count past it
        {0x8F, 100, 8192},   // bit 7 of p[5] ignored
    };
    for (const SCase& c : cases) {
        p.m_chipCustomPlus.data[5] = c.p5;
        p.m_chipCustomPlus.data[21] = c.p21;
        EXPECT_EQ(p.GetShowGrayValue(), c.steps) << int(c.p5) << "/" << int(c.p21);
    }
    // Code 191 from c[2], c[3], c[8], c[9], the gray clock and the lock:
    // X = 1024/8 + 12 + 2*(2 + 16) + 30 = 206, Y = 2*206/2 = 206,
    // Z = 16666667/20000/2/206 = 2, d = min(0 + 0 - 3 + 10, 14) + 2 = 9.
    CHWParamRcvGeneral q;
    q.m_chipType = 191;
    q.m_chipCustom.data[2] = 0x07;
    q.m_chipCustom.data[3] = 0x09;
    q.m_chipCustom.data[8] = 0x03;
    q.m_chipCustom.data[9] = 0x20;
    q.m_gclock = 2;
    q.m_lockRefresh = 1;
    EXPECT_EQ(q.GetShowGrayValue(), 512);
    // Lock 0 divides by 5: Z = 3333333/2/206 = 8090, ln = 8, d = min(15, 14) + 2.
    q.m_lockRefresh = 0;
    EXPECT_EQ(q.GetShowGrayValue(), 65536);
    q.m_chipCustom.data[3] = 0x19;  // bit 4 and ln 8: 8 + 1 - 3 + 10 = 16, capped
    EXPECT_EQ(q.GetShowGrayValue(), 65536);
    // One slot a line, gray clock 50: X = 206, Y = 206, Z = 3333333/50/206 = 323,
    // ln 5, d = 5 - 3 + 10 + 2 = 14; halving Y (bit 0 of c[3]) gives Z = 647, ln 6.
    q.m_chipCustom.data[2] = 0x03;
    q.m_chipCustom.data[3] = 0x08;
    q.m_gclock = 50;
    EXPECT_EQ(q.GetShowGrayValue(), 16384);
    q.m_chipCustom.data[3] = 0x09;
    EXPECT_EQ(q.GetShowGrayValue(), 32768);
}

}  // namespace
