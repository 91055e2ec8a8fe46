// The 16-to-16 calculators of the 9935 family and the 9931: the words they
// write into the image, the defaults, the scan text file and the guards.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ChipsmithFixture.h"
#include "DisplaySettings.h"
#include "Frame9935.h"
#include "OeArray.h"
#include "Oe9929Family.h"
#include "OpenDetection.h"
#include "Sc9931Chain.h"
#include "Sc9935Records.h"
#include "ScanModes.h"
#include "SettingAccessors.h"
#include "TestEnv.h"
#include "sc9935b.h"
#include "sc9935c.h"

// What the 9935C calculators hand their OE/R0 builders: the program takes
// the builders' place to keep a copy of the work block, the record's first
// multiple and the three plain arguments, then runs the library's own.
struct SBuilderCall {
    std::string name;
    sc9935_oecalc_blk blk;
    int firstMult;
    int grayGiven, firstGiven, r0Scale;
};
static std::vector<SBuilderCall> g_builderCalls;

using BuilderFn = int (*)(sc9935_oecalc_blk*, sc9935_16t16*, int, int, int);
static int PassBuilder(const char* name, sc9935_oecalc_blk* blk, sc9935_16t16* t16, int gray,
                       int first, int r0) {
    g_builderCalls.push_back({name, *blk, t16->oe_div, gray, first, r0});
    const auto real = reinterpret_cast<BuilderFn>(dlsym(RTLD_NEXT, name));
    return real != nullptr ? real(blk, t16, gray, first, r0) : -1;
}

extern "C" {
int Calc9935c_OeR0_x4(sc9935_oecalc_blk* b, sc9935_16t16* t, int g, int f, int r) {
    return PassBuilder("Calc9935c_OeR0_x4", b, t, g, f, r);
}
int Calc9935c_OeR0_x2(sc9935_oecalc_blk* b, sc9935_16t16* t, int g, int f, int r) {
    return PassBuilder("Calc9935c_OeR0_x2", b, t, g, f, r);
}
int Calc9935c_OeR0_x1(sc9935_oecalc_blk* b, sc9935_16t16* t, int g, int f, int r) {
    return PassBuilder("Calc9935c_OeR0_x1", b, t, g, f, r);
}
int Calc9935c_OeR0_delta(sc9935_oecalc_blk* b, sc9935_16t16* t, int g, int f, int r) {
    return PassBuilder("Calc9935c_OeR0_delta", b, t, g, f, r);
}
int Calc9935c_OeR0_delta_x2_l3(sc9935_oecalc_blk* b, sc9935_16t16* t, int g, int f, int r) {
    return PassBuilder("Calc9935c_OeR0_delta_x2_l3", b, t, g, f, r);
}
}

namespace {

using namespace frame9935;

class Calc9935Test : public ChipsmithTest {
protected:
    // The mode parameters most cases share: pulse 5, first unit 4, step 1.5.
    static modeparaforsc9935b BaseMode(int r0Rest = 0) {
        modeparaforsc9935b mode{};
        mode.pulse_min = 5;
        mode.oe_first = 4;
        mode.oe_unit = 1.5;
        mode.r0_rest = r0Rest;
        return mode;
    }
    void SetUp() override {
        ChipsmithTest::SetUp();
        std::memset(&m_sc9935oeclacblk, 0, sizeof(m_sc9935oeclacblk));
        std::memset(&data_9935_16t16, 0, sizeof(data_9935_16t16));
        m_strScanTxtPath[0] = '\0';
        unsetenv("CHIPSMITH_DEBUG");
        m_nPulse = 5;
        m_nLowPulse = 5;
        m_nMinPulse = 8;
        m_dDeltaK = 0.6;
        m_dR0Scale = 1.9;
        m_nScan = 16;
        m_nShiftLen = 256;
        m_nJianModeNuvalo = 0;
        m_n16to16Version = 0;
        m_n481Mode = 0;
        m_nIfNot65535Align = 0;
        m_nGammaBits = 0;
        m_nLowFirstLineR = m_nLowFirstLineG = m_nLowFirstLineB = 0;
        m_nFirstLineR = m_nFirstLineG = m_nFirstLineB = 0;
        for (double* e :
             {&m_dErrorSet0R, &m_dErrorSet0G, &m_dErrorSet0B, &m_dErrorSet1R, &m_dErrorSet1G,
              &m_dErrorSet1B, &m_dErrorSet2R, &m_dErrorSet2G, &m_dErrorSet2B})
            *e = 0.0;
        r0modify = 0.0;
        ifgonggong = 0;
        usepuredelta_ = 0;
    }
    void TearDown() override {
        unsetenv("CHIPSMITH_DEBUG");
        m_strScanTxtPath[0] = '\0';
    }
    // The library for a chip, one result row with the 9935 record of the
    // sub-frame count given, 1000 slot clocks.
    static ScanModeResult& Row(int chip, int version, int modeRecord = 0) {
        iniDLL6619(chip);
        bLoad = 1;
        m_nVersionID = version;
        m_nResultNum = 1;
        m_nDefaultIndex = 0;
        ScanModeResult& r = m_ResultTable[0];
        r.nRefreshRate = 3840;
        r.nFrameRate = 120;
        r.nGrayMax = 65535;
        r.nUtilization = 95;
        r.nFrameMultiple = 2;
        r.nSlotClocks = 1000;
        r.dSlotClocks = 1000.0;
        r.mode9935 = ntMode9935[modeRecord];
        return r;
    }
    static int Oe(int word) { return usMain[word] >> 3; }
    static std::string Slurp(const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(Calc9935Test, ScanClassByScanCount) {
    const struct {
        int scan;
        bool threeWay;
        int cls;
    } cases[] = {{57, false, 32}, {58, false, 16}, {20, false, 32}, {52, true, 64},
                 {53, true, 32},  {57, true, 32},  {58, true, 16}};
    for (const auto& c : cases) {
        m_nScan = c.scan;
        EXPECT_EQ(ScanClass(c.threeWay), c.cls) << c.scan << " " << c.threeWay;
    }
}

// Orders 6 and 7 are decoded from three bits but name no order: RGB.
TEST_F(Calc9935Test, ColourOrdersOutsideTheSixCountAsRgb) {
    const int in[3] = {1, 2, 3};
    const struct {
        int seq;
        int out[3];
    } cases[] = {{0, {1, 2, 3}}, {1, {3, 2, 1}}, {3, {2, 1, 3}}, {6, {1, 2, 3}}, {7, {1, 2, 3}}};
    for (const auto& c : cases) {
        m_rgbSeq = c.seq;
        int out[3] = {0, 0, 0};
        InOrder(in, out);
        EXPECT_EQ(std::vector<int>(out, out + 3), std::vector<int>(c.out, c.out + 3)) << c.seq;
    }
}

// The shift goes into a 2-bit field: a larger one is cut, bit 2 stays.
TEST_F(Calc9935Test, ShiftFieldIsCutToItsWidth) {
    Row(8, 9);
    usMain[IP_ADDR + 8] = 0x0004;
    PutShift(7);
    EXPECT_EQ(usMain[IP_ADDR + 8], 0x0007);
    PutShift(0);
    EXPECT_EQ(usMain[IP_ADDR + 8], 0x0004);
}

TEST_F(Calc9935Test, ScanTextPathOver1024CharactersIsRefused) {
    bIni = 1;
    const std::string ok(1024, 'a'), tooLong(1025, 'a');
    EXPECT_EQ(SetScanTxtPathLinux(tooLong.c_str()), 6);
    EXPECT_EQ(m_strScanTxtPath[0], '\0');
    EXPECT_EQ(SetScanTxtPathLinux(ok.c_str()), 0);
    EXPECT_EQ(std::strlen(m_strScanTxtPath), 1024u);
}

// Version 9, table path. minimum pulse 8, pulse sum 10; the OE builder
// keeps divider 1 for a 580-clock width (W = 0.6 x 1000 = 600, less 2 x 10).
// The first-frame words are f[p] x mult + 0 errors, floored (+ pulse 5):
//   R0 scale 1.9 and 1.0 -> r 1: f 5,4,3,2, mult ceil(8/1) >> 1 = 4:
//     20,16,12,8 -> 25,21,17,13; R0 words t[1] x mult = 4 x 4 = 16 -> 21.
//   R0 scale 0.5 -> r 0: f 4,3,2,1, mult 8: 32,24,16,8 -> 37,29,21,13;
//     R0 words 4 x 8 = 32 -> 37.
//   R0 scale 2.0: f 7,6,5,4, mult 8 >> 2 = 2: 14,12,10,8 -> 19,17,15,13;
//     R0 4 x 2 = 8 -> 13.
TEST_F(Calc9935Test, Version9TablePathTakesTheTablesOfTheTruncatedScale) {
    const struct {
        double scale;
        int first[4];
        int r0;
    } cases[] = {{1.9, {25, 21, 17, 13}, 21},
                 {1.0, {25, 21, 17, 13}, 21},
                 {0.5, {37, 29, 21, 13}, 37},
                 {2.0, {19, 17, 15, 13}, 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        SetUp();
        Row(8, 9);
        m_dR0Scale = c.scale;
        oe_16t16_calc_for_9935v9(0, nullptr, nullptr, nullptr, nullptr, nullptr);
        ASSERT_EQ(m_n9935OEDiv, 1);
        for (int p = 0; p < 4; ++p)
            for (int block : {32, 130, 156}) {
                EXPECT_EQ(Oe(FIXOEADDR + block + 6 * p), c.first[p]) << p << " " << block;
                EXPECT_EQ(Oe(FIXOEADDR + block + 6 * p + 1), c.first[p]) << p;
            }
        for (int w = 0; w < 64; ++w) EXPECT_EQ(Oe(1024 + 6 * w), c.r0) << w;
        // The T count is the level count plus 2; the fill words the pulse sum.
        EXPECT_EQ(m_ResultTable[0].mode9935.tNumber9935, data_9935_16t16.sub_num + 2);
        EXPECT_EQ(Oe(1920), 10);
        EXPECT_EQ(Oe(FIXOEADDR + 19), 10);
        EXPECT_EQ(Oe(FIXOEADDR + 65), 10);
    }
}

// The older 9935 layout (version 0) writes through the mapped field writer,
// which has the words only in row-decoder modes 6 to 8. First frame f[p] x
// mult, floored (+ pulse 5): R0 scale 1.9 -> f 5,4,3,2 and mult (8 + 1) / 2
// = 4: 25, 21, 17, 13; R0 words t[1] x 4 = 16 -> 21. R0 scale 2 -> f 7,6,5,4
// and mult 1: 7, 6, 5, 4 -> 12, 11, 10 and (4 below the low pulse 5) 10;
// R0 words 4 x 1 -> 10.
TEST_F(Calc9935Test, OlderLayoutFirstFrameAndR0Words) {
    const auto field = [](int word) {
        uint16_t v = 0;
        GetBit16(word, 3, 15, &v, false, false);
        return static_cast<int>(v);
    };
    const struct {
        double scale;
        int first[4];
        int r0;
    } cases[] = {{1.9, {25, 21, 17, 13}, 21}, {2.0, {12, 11, 10, 10}, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        SetUp();
        Row(8, 0);
        m_n9739Mode = 6;
        m_dR0Scale = c.scale;
        oe_16t16_calc_for_9935(0, nullptr, nullptr, nullptr, nullptr, nullptr);
        ASSERT_EQ(m_n9935OEDiv, 1);
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(field(FIXOEADDR + 14 + 6 * p), c.first[p]) << p;
            EXPECT_EQ(field(FIXOEADDR + 15 + 6 * p), c.first[p]) << p;
        }
        EXPECT_EQ(field(FIXOEADDR + 40), c.r0);
        EXPECT_EQ(field(FIXOEADDR + 47), 10);
    }
    // Outside modes 6 to 8 the mapped words are not there.
    SetUp();
    Row(8, 0);
    m_n9739Mode = 0;
    const uint16_t before = usMain[FIXOEADDR + 14];
    oe_16t16_calc_for_9935(0, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(usMain[FIXOEADDR + 14], before);
}

// Version 9 table path with the common lowering (the flag and all three set
// values 1): R = G = B = t[1] x mult = 4 x 4 = 16, above twice the low pulse,
// so c = 16 - 5 = 11 comes off them (5, floored 10) and the fill value is
// c + pulse = 16. Sub-frame 0 keeps the pulse sum 10; sub-frame k takes 16 +
// trunc(min(reorder[k] x r0modify, 16)); FIXOEADDR + 19 = trunc(64 x
// r0modify / 2) + 16.
TEST_F(Calc9935Test, Version9CommonLowering) {
    Row(8, 9);
    ifgonggong = 1;
    m_n9930SetValue0 = m_n9930SetValue1 = m_n9930SetValue2 = 1;
    r0modify = 0.5;
    oe_16t16_calc_for_9935v9(0, nullptr, nullptr, nullptr, nullptr, nullptr);
    for (int k = 0; k < 64; ++k) {
        const int w = 63 - k;
        EXPECT_EQ(Oe(1024 + 6 * w), 10) << k;
        const int fill = k == 0 ? 10 : 16 + std::min(data_9935_16t16.reorder_dst[k] / 2, 16);
        EXPECT_EQ(Oe(1920 + 2 * w), fill) << k;
        EXPECT_EQ(Oe(1921 + 2 * w), fill) << k;
    }
    EXPECT_EQ(Oe(FIXOEADDR + 19), 16 + 16);
    ifgonggong = 0;
    m_n9930SetValue0 = m_n9930SetValue1 = m_n9930SetValue2 = 0;
}

// New 16-to-16 mode: a sub-frame takes error set 2 in its R0 words where the
// work block flags it, else set 0 (red 7 and 3 here, floored). The flags
// start as 0 for entry 0 and 1 elsewhere; the sup builder may clear more.
TEST_F(Calc9935Test, NewModeErrorSetsOfTheR0Words) {
    Row(8, 9);
    m_nJianModeNuvalo = 1;
    m_nGammaStart = 4;
    m_nGammaStep = 2;
    m_dErrorSet0R = 3.0;
    m_dErrorSet2R = 7.0;
    oe_16t16_calc_for_9935v9(0, nullptr, nullptr, nullptr, nullptr, nullptr);
    const int l = data_9935_16t16.sub_num;
    ASSERT_GT(l, 0);
    for (int k = 0; k < 64; ++k) {
        const int s = data_9935_16t16.reorder_dst[k];
        const int err = m_sc9935oeclacblk.diff_delta[s] != 0 ? 7 : 3;
        if (s == 0) {
            EXPECT_EQ(err, 3);
        }
        const int r0 = data_9935_16t16.oe_tbl[s * l] + err;
        EXPECT_EQ(Oe(1024 + 6 * (63 - k)), std::max(r0, 5) + 5) << k;
    }
    m_dErrorSet0R = m_dErrorSet2R = 0.0;
}
// The slot share is cut to four decimals before it scales the slot clocks:
// 0.50009 -> 0.5, and 0.5 x 100000 = 50000 (not 50009).
TEST_F(Calc9935Test, LineWidthCutsTheShareToFourDecimals) {
    ScanModeResult row{};
    row.dSlotClocks = 100000.0;
    m_dDeltaK = 0.50009;
    EXPECT_EQ(LineWidth(row), 50000);
    row.dSlotClocks = 1001.0;
    m_dDeltaK = 0.6;
    EXPECT_EQ(LineWidth(row), 600);  // 600.6 truncated
}

// First-frame words without the first lines when bit 15 of word 46 is set
// or any low first line is non-zero; bit 14 alone does not count. Common
// mode, values 20, 21, 22, first lines 10, 20, 30; pulse 5, low pulse 5.
TEST_F(Calc9935Test, FirstFrameWordsDropTheFirstLines) {
    const struct {
        const char* what;
        uint16_t word46;
        int lowR, lowG, lowB;
        bool plain;
    } cases[] = {
        {"none", 0x0000, 0, 0, 0, false},  {"bit 14", 0x4000, 0, 0, 0, false},
        {"bit 15", 0x8000, 0, 0, 0, true}, {"low red", 0, 1, 0, 0, true},
        {"low green", 0, 0, 1, 0, true},   {"low blue", 0, 0, 0, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Row(8, 9);
        m_n9739Mode = 0;
        m_rgbSeq = 0;
        m_nFirstLineR = 10;
        m_nFirstLineG = 20;
        m_nFirstLineB = 30;
        m_nLowFirstLineR = c.lowR;
        m_nLowFirstLineG = c.lowG;
        m_nLowFirstLineB = c.lowB;
        usMain[46] = c.word46;
        const int e[3] = {20, 21, 22};
        FirstFrameWords(1, e);
        const int base = FIXOEADDR + 32 + 6;
        uint16_t v = 0;
        for (int k = 0; k < 3; ++k) {
            GetBit16(base + 2 * k, 3, 15, &v, false, false);
            EXPECT_EQ(v, e[k] + 5) << k;
            GetBit16(base + 2 * k + 1, 3, 15, &v, false, false);
            EXPECT_EQ(v, e[k] + (c.plain ? 0 : 10 * (k + 1)) + 5) << k;
        }
    }
    m_nLowFirstLineR = m_nLowFirstLineG = m_nLowFirstLineB = 0;
    m_nFirstLineR = m_nFirstLineG = m_nFirstLineB = 0;
}

// The table copies into the image, from record tables filled with patterns:
// the table layout (low grey, sign-extended sub-frame list, level codes,
// codes split in two words) and the packed layout of version 3 and of the
// others.
TEST_F(Calc9935Test, TableCopiesIntoTheImage) {
    sc9935_16t16& r = data_9935_16t16;
    for (int k = 0; k < 1024; ++k) {
        r.time_code[k] = 0x10000 + k;  // low grey; only 256 go over
        r.seg_scale[k] = 0x20000 + 2 * k;
        r.seg_code[k] = 0x30000 | (k << 2);
        r.dm_idx_code[k] = 0x40000 + k;
        r.dm_idx_code_2[k] = 0x50000 + 3 * k;
        r.dm_idx_code_3[k] = (k << 16) | 0x9000;
        r.dm_time_code[k] = 0x60000 + 5 * k;
        r.dm_seg_scale[k] = 0x70000 + 7 * k;
        r.dm_seg_code[k] = 0x80000 + 9 * k;
    }
    for (int k = 0; k < 64; ++k) r.line_order[k] = static_cast<uint8_t>(k * 4);
    for (auto& w : usMain) w = 0xA5A5;
    CopyTableLayout();
    for (int k = 0; k < 256; ++k) EXPECT_EQ(usMain[2048 + k], k) << k;
    for (int k = 0; k < 64; ++k)
        EXPECT_EQ(usMain[2304 + k], k * 4 < 128 ? k * 4 : 0xFF00 | (k * 4)) << k;
    EXPECT_EQ(usMain[2368], 0xA5A5);
    for (int k = 0; k < 1024; ++k) {
        EXPECT_EQ(usMain[3072 + k], 2 * k) << k;
        EXPECT_EQ(usMain[4096 + 2 * k], (k << 2) & 0xFFFF) << k;
        EXPECT_EQ(usMain[4097 + 2 * k], 3 + (k >> 14)) << k;
    }
    EXPECT_EQ(usMain[6144], 0xA5A5);

    for (int version : {3, 0}) {
        SCOPED_TRACE(version);
        m_n16to16Version = version;
        for (auto& w : usMain) w = 0xA5A5;
        CopyPackedLayout();
        for (int k = 0; k < 1024; ++k) {
            if (version == 3) {
                EXPECT_EQ(usMain[2048 + k], k) << k;
                EXPECT_EQ(usMain[3072 + k], 3 * k) << k;
                EXPECT_EQ(usMain[4096 + 2 * k], 0x9000) << k;
                EXPECT_EQ(usMain[4097 + 2 * k], k) << k;
            } else {
                EXPECT_EQ(usMain[2048 + k], 5 * k) << k;
                EXPECT_EQ(usMain[3072 + k], 7 * k) << k;
                EXPECT_EQ(usMain[4096 + k], 9 * k) << k;
            }
        }
        EXPECT_EQ(usMain[version == 3 ? 6144 : 5120], 0xA5A5);
    }
    m_n16to16Version = 0;
}

// Nine members of the defaults come from the row in force; the others keep
// their values.
TEST_F(Calc9935Test, DefaultsFromTheRowInForce) {
    ScanModeResult& row = Row(8, 9);
    row.nRefreshRate = 1920;
    row.nFrameRate = 60;
    row.nGrayMax = 4095;
    row.nUtilization = 95;
    row.nFrameMultiple = 3;
    row.nSlotClocks = 777;
    row.mode9935.bitCount9935 = 10;
    row.mode9935.subframeCount9935 = 48;
    row.mode9935.nConst16 = 16;
    m_DefaultPara = DefaultPara{};
    m_DefaultPara.nBitsVariant = 42;
    WriteDefaults(row);
    const DefaultPara& d = m_DefaultPara;
    EXPECT_EQ(d.nRefreshRate, 1920);
    EXPECT_EQ(d.nStartRefreshRate, 60);
    EXPECT_EQ(d.nGrayMax, 4095);
    EXPECT_EQ(d.nBrightUtilization, 95);
    EXPECT_EQ(d.nHighBitsNum, 10);
    EXPECT_EQ(d.nSubFrameNum, 48);
    EXPECT_EQ(d.nRepeatNum, 3);
    EXPECT_EQ(d.nLineClocks, 777);
    EXPECT_EQ(d.nRealHighBitsNum, 16);
    EXPECT_EQ(d.nBitsVariant, 42);
    EXPECT_EQ(usMain[1004], 60);
    EXPECT_EQ(usMain[1005], 10 | (48 << 8));
    EXPECT_EQ(usMain[1006] & 0xFF, 2);
}

// Words of the 9935 calculators worked from the OE table the builder left in
// the record: pulse 5 and low pulse 3 (pulse sum 8, a floored word is
// max(x, 3) + 5), minimum pulse 8, W = 0.6 x 1000 = 600, 584 for the
// builder; 64 sub-frames at scan 16 (class 32). Errors: set 0 1, 2, 3; set 1
// 4, 5, 6; set 2 7, 8, 9; first lines 10, 20, 30.
class Calc9935WordsTest : public Calc9935Test {
protected:
    void SetUp() override {
        Calc9935Test::SetUp();
        m_nLowPulse = 3;
        const double errors[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        double* sets[9] = {&m_dErrorSet0R, &m_dErrorSet0G, &m_dErrorSet0B,
                           &m_dErrorSet1R, &m_dErrorSet1G, &m_dErrorSet1B,
                           &m_dErrorSet2R, &m_dErrorSet2G, &m_dErrorSet2B};
        for (int i = 0; i < 9; ++i) *sets[i] = errors[i];
        m_nFirstLineR = 10;
        m_nFirstLineG = 20;
        m_nFirstLineB = 30;
    }
    void TearDown() override {
        Calc9935Test::TearDown();
        m_rgbSeq = 0;
        ifgonggong = 0;
        m_n9930SetValue0 = m_n9930SetValue1 = m_n9930SetValue2 = 0;
    }
    static int Field(int word) {
        uint16_t v = 0;
        GetBit16(word, 3, 15, &v, false, false);
        return static_cast<int>(v);
    }
    static int Floor(int x) { return std::max(x, 3) + 5; }
    static int Limit(long long x) { return static_cast<int>(std::min(std::max(x, 8LL), 8191LL)); }
    static int T(int s, int q) { return data_9935_16t16.oe_tbl[s * data_9935_16t16.sub_num + q]; }
    static int Rev6(int v) {
        int r = 0;
        for (int b = 0; b < 6; ++b)
            if ((v >> b) & 1) r |= 1 << (5 - b);
        return r;
    }
};

// The older layout (version 0, row-decoder mode 6, where the mapped words
// are there). R0 scale 1.9: first-frame weights 5, 4, 3, 2 and R0 weights 2
// then 4, multiplier (8 + 1) / 2 = 4, divider 1. No colour order applies.
TEST_F(Calc9935WordsTest, OlderLayoutWords) {
    Row(8, 0);
    m_n9739Mode = 6;
    m_rgbSeq = 3;
    oe_16t16_calc_for_9935(0, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(m_n9935OEDiv, 1);
    const int n = 64, l = data_9935_16t16.sub_num;
    ASSERT_GE(l, 6);
    // The builder took the multiplier: entry 0 of a row is 4 x its R0 weight.
    EXPECT_EQ(T(0, 0), 8);
    EXPECT_EQ(T(1, 0), 16);
    EXPECT_EQ(data_9935_16t16.minpuls, 8);
    EXPECT_EQ(data_9935_16t16.line_num, n);
    // The 16-to-16 builder took the minimum pulse 8 and the multiplier 4.
    const int sh = data_9935_16t16.rshift;
    EXPECT_EQ(data_9935_16t16.start, std::max(1, 8 >> sh));
    EXPECT_EQ(data_9935_16t16.step, std::max(1, 4 >> sh));
    EXPECT_EQ(m_ResultTable[0].mode9935.tNumber9935, l + 2);
    // Levels 1 to 4 of each sub-frame in reverse order, level 1 with the red
    // error of set 1; the levels from 5 of row 0 from the top down.
    for (int i = 0; i < n; ++i)
        for (int q = 0; q < 4; ++q)
            EXPECT_EQ(Field(FIXOEADDR + 303 + i - 64 * q),
                      Limit(T(n - 1 - i, q + 1) + (q == 0 ? 4 : 0)))
                << i << " " << q;
    for (int q = 4; q < l - 1; ++q)
        EXPECT_EQ(Field(FIXOEADDR + 45 + q), Limit(T(0, l + 3 - q))) << q;
    EXPECT_EQ(Field(FIXOEADDR + 47), 8);
    EXPECT_EQ(Field(FIXOEADDR + 48), 8);
    // First frame: 4 x weight + set 0, with and without the first lines.
    const int weight[4] = {5, 4, 3, 2};
    for (int p = 0; p < 4; ++p) {
        const int r = 4 * weight[p] + 1, g = 4 * weight[p] + 2, b = 4 * weight[p] + 3;
        const int words[6] = {r, 10 + r, g, 20 + g, b, 30 + b};
        for (int w = 0; w < 6; ++w)
            EXPECT_EQ(Field(FIXOEADDR + 14 + 6 * p + w), Floor(words[w])) << p << " " << w;
    }
    // R0 words: 4 x 4 + set 2 = 23, 24, 25.
    const int r0[6] = {28, 38, 29, 49, 30, 60};
    for (int w = 0; w < 6; ++w) EXPECT_EQ(Field(FIXOEADDR + 40 + w), r0[w]) << w;
}

// Version 9, table path, R0 scale 2 (weights 7, 6, 5, 4; R0 weights 4),
// minimum pulse 9: the builder takes (9 + 3) / 4 = 3 (entry 0 of a row 12),
// the first-frame words ceil(9 / 1) >> 2 = 2. Colour order GRB. Common mode
// (row-decoder mode 0) and separate mode (2).
TEST_F(Calc9935WordsTest, Version9TablePathWords) {
    for (int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        SetUp();
        const bool separate = mode == 2;
        Row(8, 9);
        m_n9739Mode = mode;
        m_rgbSeq = 3;
        m_nMinPulse = 9;
        m_dR0Scale = 2.0;
        r0modify = 0.25;
        oe_16t16_calc_for_9935v9(0, nullptr, nullptr, nullptr, nullptr, nullptr);
        ASSERT_EQ(m_n9935OEDiv, 1);
        const int n = 64, l = data_9935_16t16.sub_num;
        ASSERT_GE(l, 6);
        EXPECT_EQ(T(0, 0), 12);
        EXPECT_EQ(T(63, 0), 12);
        EXPECT_EQ(m_ResultTable[0].mode9935.tNumber9935, l + 2);
        // The 16-to-16 builder took the minimum pulse 9 and the multiplier 2.
        const int sh = data_9935_16t16.rshift;
        EXPECT_EQ(data_9935_16t16.start, std::max(1, 9 >> sh));
        EXPECT_EQ(data_9935_16t16.step, std::max(1, 2 >> sh));
        for (int j = 0; j < n; ++j) {
            const int s = n - 1 - j;
            EXPECT_EQ(Oe(1408 + 2 * j), Limit(T(s, 4))) << j;
            EXPECT_EQ(Oe(1409 + 2 * j), Limit(T(s, 3))) << j;
            const int level1[3] = {1537, 1665, 1793};
            for (int c = 0; c < 3; ++c) {
                EXPECT_EQ(Oe(level1[c] - 1 + 2 * j), Limit(T(s, 2))) << j;
                EXPECT_EQ(Oe(level1[c] + 2 * j), Limit(T(s, 1) + (separate ? 4 + c : 4))) << j;
            }
        }
        for (int q = 4; q < l - 1; ++q)
            EXPECT_EQ(Field(FIXOEADDR + 63 + q), Limit(T(0, l + 3 - q))) << q;
        EXPECT_EQ(Field(FIXOEADDR + 65), 8);
        EXPECT_EQ(Field(FIXOEADDR + 66), 8);
        // First frame: 2 x weight + set 0 in the order G, R, B; the first
        // lines in the same order.
        const int weight[4] = {7, 6, 5, 4};
        for (int p = 0; p < 4; ++p) {
            const int e[3] = {2 * weight[p] + 2, 2 * weight[p] + 1, 2 * weight[p] + 3};
            const int f[3] = {20, 10, 30};
            const int blocks[3] = {32, 130, 156};
            for (int b = 0; b < 3; ++b) {
                const int base = FIXOEADDR + blocks[b] + 6 * p;
                for (int c = 0; c < 3; ++c) {
                    if (separate && c != 0) {
                        EXPECT_EQ(Field(base + 2 * c), 8) << p;
                        EXPECT_EQ(Field(base + 2 * c + 1), 8) << p;
                        continue;
                    }
                    const int k = separate ? b : c;
                    EXPECT_EQ(Field(base + 2 * c), Floor(e[k])) << p << " " << b << " " << c;
                    EXPECT_EQ(Field(base + 2 * c + 1), Floor(e[k] + f[k])) << p << " " << b;
                }
            }
        }
        // R0 words: 4 x 2 + set 2 = 15, 16, 17, first lines added, in the
        // order G, R, B; fill 8, then 8 + trunc(min(reorder x 0.25, 8)).
        const int r0[6] = {Floor(16), Floor(36), Floor(15), Floor(25), Floor(17), Floor(47)};
        for (int k = 0; k < n; ++k) {
            const int w = n - 1 - k;
            for (int i = 0; i < 6; ++i) EXPECT_EQ(Oe(1024 + 6 * w + i), r0[i]) << k;
            const int fill = k == 0 ? 8 : 8 + std::min(Rev6(k) / 4, 8);
            EXPECT_EQ(Oe(1920 + 2 * w), fill) << k;
            EXPECT_EQ(Oe(1921 + 2 * w), fill) << k;
        }
        if (separate) {
            for (int off : {19, 28, 37}) EXPECT_EQ(Oe(FIXOEADDR + off), 8) << off;
        } else {
            EXPECT_EQ(Oe(FIXOEADDR + 19), 64 / 4 / 2 + 8);
        }
        for (int off = 58; off <= 63; ++off) EXPECT_EQ(Field(FIXOEADDR + off), 8) << off;
    }
}

// The common lowering at its bound: R0 values 4 x 2 + set 2 with twice the
// low pulse 6 as the bound. The smallest 6 keeps the fill at the pulse sum
// 8; 7 takes c = 7 - 3 = 4 off all six values and fills with c + 5 = 9.
TEST_F(Calc9935WordsTest, Version9CommonLoweringAtItsBound) {
    const struct {
        double red;
        int fill;
        int words[6];  // R, first R, G, first G, B, first B
    } cases[] = {
        {-2.0, 8, {Floor(6), Floor(16), Floor(16), Floor(36), Floor(17), Floor(47)}},
        {-1.0, 9, {Floor(3), Floor(13), Floor(12), Floor(32), Floor(13), Floor(43)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.red);
        SetUp();
        Row(8, 9);
        m_nMinPulse = 9;
        m_dR0Scale = 2.0;
        m_dErrorSet2R = c.red;
        ifgonggong = 1;
        m_n9930SetValue0 = m_n9930SetValue1 = m_n9930SetValue2 = 1;
        oe_16t16_calc_for_9935v9(0, nullptr, nullptr, nullptr, nullptr, nullptr);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(Oe(1024 + 6 * 63 + i), c.words[i]) << i;
        EXPECT_EQ(Oe(1920 + 2 * 63), 8);  // sub-frame 0
        EXPECT_EQ(Oe(1920), c.fill);
        EXPECT_EQ(Oe(FIXOEADDR + 19), c.fill);
    }
}

// New 16-to-16 mode: the work block the builders read, r0modify cleared, and
// the R0 words lowered from sub-frame 1 on while sub-frame 0 keeps the pulse
// sum as its fill. Minimum pulse 5 is raised to twice the low pulse; the
// gamma start 12 is the R0 width of row 0, above the bound of the lowering.
TEST_F(Calc9935WordsTest, NewModeBlockAndLowering) {
    Row(8, 9);
    m_nJianModeNuvalo = 1;
    m_nMinPulse = 5;
    m_nGammaStart = 12;
    m_nGammaStep = 2;
    m_dGammaPara = 2.2;
    r0modify = 0.5;
    for (double* e : {&m_dErrorSet0R, &m_dErrorSet0G, &m_dErrorSet0B, &m_dErrorSet2R,
                      &m_dErrorSet2G, &m_dErrorSet2B})
        *e = 0.0;
    ifgonggong = 1;
    m_n9930SetValue0 = m_n9930SetValue1 = m_n9930SetValue2 = 1;
    get_input_firstline(&m_sc9935oeclacblk);
    oe_16t16_calc_for_9935v9(0, nullptr, nullptr, nullptr, nullptr, nullptr);
    const sc9935_oecalc_blk& b = m_sc9935oeclacblk;
    EXPECT_EQ(b.oe_total, 584);
    EXPECT_EQ(b.line_num, 64);
    EXPECT_EQ(b.oe_max_num, 32);
    EXPECT_EQ(b.first_oe, 8);
    EXPECT_EQ(b.base_oe, 3);
    EXPECT_EQ(b.min_oe, 12);
    EXPECT_EQ(b.oe_unit, 2.0);
    EXPECT_EQ(b.gamma, 2.2);
    EXPECT_EQ(b.sup_limit, 6);
    EXPECT_EQ(r0modify, 0.0);
    const int l = data_9935_16t16.sub_num;
    ASSERT_GT(l, 0);
    EXPECT_EQ(m_ResultTable[0].mode9935.tNumber9935, l + 2);
    ASSERT_EQ(data_9935_16t16.reorder_dst[0], 0);
    ASSERT_GT(T(0, 0), 6);
    int last = 8;
    for (int k = 0; k < 64; ++k) {
        const int s = data_9935_16t16.reorder_dst[k];
        const int r0 = T(s, 0);
        const int w = 63 - k;
        // The first lines of the work block: 10, 20 and 30 on every row.
        const int first[3] = {b.first_line_r[s], b.first_line_g[s], b.first_line_b[s]};
        const int c = (k != 0 && r0 > 6) ? r0 - 3 : 0;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Oe(1024 + 6 * w + 2 * i), Floor(r0 - c)) << k;
            EXPECT_EQ(Oe(1025 + 6 * w + 2 * i), Floor(first[i] + r0 - c)) << k;
        }
        last = k == 0 || c == 0 ? 8 : c + 5;
        EXPECT_EQ(Oe(1920 + 2 * w), last) << k;
    }
    EXPECT_EQ(Oe(FIXOEADDR + 19), last);
}

// Mode index -1 keeps the defaults and words 1001 to 1006; the OE words and
// tables are still written. With the row in force they are set, and the
// sub-frame count goes into the high byte of word 1005.
TEST_F(Calc9935Test, ModeIndexMinusOneLeavesTheDefaultWords) {
    Row(8, 9);
    for (int w = 1001; w <= 1006; ++w) usMain[w] = 0x1111;
    usMain[1536] = 0;
    usMain[2048] = 0xEEEE;
    oe_16t16_calc_for_9935v9(-1, nullptr, nullptr, nullptr, nullptr, nullptr);
    for (int w = 1001; w <= 1006; ++w) EXPECT_EQ(usMain[w], 0x1111) << w;
    EXPECT_EQ(m_DefaultPara.nRepeatNum, 0);
    EXPECT_NE(usMain[1536], 0);
    EXPECT_EQ(usMain[2048], static_cast<uint16_t>(data_9935_16t16.time_code[0]));

    m_nGammaStart = 7;
    m_nGammaMax = 4000;
    oe_16t16_calc_for_9935v9(0, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(usMain[1001], 7);
    EXPECT_EQ(usMain[1002], 4000);
    EXPECT_EQ(usMain[1004], 120);
    EXPECT_EQ(usMain[1005], 10 | (64 << 8));  // 10 high bits, 64 sub-frames
    EXPECT_EQ(usMain[1006] & 0xFF, 1);        // frame multiple 2
    EXPECT_EQ(m_DefaultPara.nRepeatNum, 2);
    EXPECT_EQ(m_DefaultPara.nLineClocks, 1000);
    EXPECT_EQ(m_DefaultPara.nRealHighBitsNum, 16);
}

// A record of 20 sub-frames writes the per-sub-frame words 1024 to 1143 and
// 1920 to 1959 only (new 16-to-16 mode: the older tables give the low grey
// levels of 20 sub-frames no line and are refused; a gamma start of 4 and
// step of 2 give the new tables a first level).
TEST_F(Calc9935Test, TwentySubFramesWriteTheirOwnWordsOnly) {
    Row(8, 9, 11);
    m_nJianModeNuvalo = 1;
    m_nGammaStart = 4;
    m_nGammaStep = 2;
    ASSERT_EQ(m_ResultTable[0].mode9935.subframeCount9935, 20);
    for (int w = 1024; w < 2048; ++w) usMain[w] = 0xFFFF;
    oe_16t16_calc_for_9935v9(0, nullptr, nullptr, nullptr, nullptr, nullptr);
    for (int w = 1024; w < 1144; ++w) EXPECT_NE(usMain[w], 0xFFFF) << w;
    for (int w = 1144; w < 1408; ++w) EXPECT_EQ(usMain[w], 0xFFFF) << w;
    for (int w = 1920; w < 1960; ++w) EXPECT_EQ(usMain[w], 0x0057) << w;  // 10 << 3, bits 0-2 kept
    for (int w = 1960; w < 2048; ++w) EXPECT_EQ(usMain[w], 0xFFFF) << w;
}

// Control card 2 writes the "Field" form of the ten shift values; any other
// card the 1024-line hex form with the defaults in its tail.
TEST_F(Calc9935Test, ScanTextFileForms) {
    const std::string path = fenxtest::HomeDir() + "/scan9935.txt";
    Row(8, 9);
    m_nScan = 4;
    std::strcpy(m_strScanTxtPath, path.c_str());
    m_nControlCardId = 2;
    oe_16t16_calc_for_9935v9(0, nullptr, nullptr, nullptr, nullptr, nullptr);
    const std::string expected =
        "Field\n9,1224\n8,1224\n7,1224\n6,1224\n5,1224\n4,1224\n3,1224\n2,1224\n1,1224\n0,1224\n"
        "\nSwitch\n10\n0,9\n0,0\n0,0\n0,0\n0,0\n0,0\n0,0\n0,0\n0,0\n0,0\n"
        "\nScan\n0\n1\n2\n3\n";
    EXPECT_EQ(Slurp(path), expected);

    // The hex form with mode index -1 takes the defaults already in force.
    m_nControlCardId = 1;
    m_DefaultPara.nRepeatNum = 3;
    m_DefaultPara.nLineClocks = 0x1234;
    oe_16t16_calc_for_9935v9(-1, nullptr, nullptr, nullptr, nullptr, nullptr);
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 1024u);
    EXPECT_EQ(lines[0], "0009,");
    EXPECT_EQ(lines[1], "0000,");
    EXPECT_EQ(lines[36], "0000,");  // shift[9] at 36
    EXPECT_EQ(lines[32], "0001,");
    const char* tail[9] = {"0010,", "0001,", "0004,", "000A,", "0003,",
                           "001E,", "1234,", "000A,", "0000,"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(lines[512 + i], tail[i]) << i;
    EXPECT_EQ(lines[1023], "0000,");
}

// Values past four hex digits and negative ones, in both forms: as printf's
// "%d" and "%04X" of the low 32 bits would write them.
TEST_F(Calc9935Test, ScanTextFileWideAndNegativeShifts) {
    const std::string path = fenxtest::HomeDir() + "/scan9935wide.txt";
    std::strcpy(m_strScanTxtPath, path.c_str());
    const int32_t shift[3] = {-10, 0x12345, 7};
    m_nScan = 2;
    m_nControlCardId = 2;
    frame9935::WriteScanText(3, shift);
    EXPECT_EQ(Slurp(path),
              "Field\n-10,1224\n74565,1224\n7,1224\n\nSwitch\n3\n0,2\n0,0\n0,0\n\nScan\n0\n1\n");
    m_nControlCardId = 1;
    frame9935::WriteScanText(3, shift);
    std::istringstream in(Slurp(path));
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 1024u);
    EXPECT_EQ(lines[0], "FFFFFFF6,");
    EXPECT_EQ(lines[4], "12345,");
    EXPECT_EQ(lines[8], "0007,");
    EXPECT_EQ(lines[515], "0003,");
}

// 9935B mode 2: the first-frame weights a + 3v, a + 2v, a + v, a take the
// step width v = 1.5 and the unit a = 4 only at an R0 scale of exactly 3:
// 8, 7, 5, 4 -> floored with pulse 5 and low pulse 3: 13, 12, 10, 9. At 2.99
// and 3.01 v = a = 3: 12, 9, 6, 3 -> 17, 14, 11, 8, except under variant 2,
// which always takes the step and the unit. FIXOEADDR + 19 ends at low +
// high pulse, 8.
TEST_F(Calc9935Test, The9935bMode2WeightsFollowTheStepOnlyAtScaleThree) {
    const struct {
        double scale;
        int first[4];
        int variant = 0;
    } cases[] = {{3.0, {13, 12, 10, 9}},
                 {2.99, {17, 14, 11, 8}},
                 {3.01, {17, 14, 11, 8}},
                 {2.99, {13, 12, 10, 9}, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        SetUp();
        Row(12, 9);
        m_nLowPulse = 3;
        m_dR0Scale = c.scale;
        usepuredelta_ = c.variant;
        modeparaforsc9935b mode{};
        mode.minoe_req = 6;
        mode.pulse_min = 5;
        mode.oe_first = 4;
        mode.oe_unit = 1.5;
        usMain[FIXOEADDR + 19] = 0xFFF8;
        oe_16t16_calc_for_9935b_ma_x4(0, nullptr, nullptr, nullptr, nullptr, nullptr, &mode);
        ASSERT_GT(data_9935_16t16.sub_num, 0);
        for (int p = 0; p < 4; ++p) EXPECT_EQ(Oe(FIXOEADDR + 32 + 6 * p), c.first[p]) << p;
        EXPECT_EQ(Oe(FIXOEADDR + 19), 8);
        EXPECT_EQ(data_9935_16t16.minpuls, 5);
    }
}

// 9935B modes 0 and 1 with base pulse 5, unit 4, pulse 5 and low pulse 2;
// a word is max(w, 2) + 5. Mode 0: bp at all four positions, 10. Mode 1:
// 2u, 2u, u, u = 8, 8, 4, 4 -> 13, 13, 9, 9; under variant 2 trunc(u + step)
// twice: step 1.5 -> 5, 5, 4, 4 -> 10, 10, 9, 9, and step 0.5, unraised,
// -> 4 -> 9 at all four. The block's R0 width, level width and gamma step:
// mode 0 bp, u, u; mode 1 u, 2u, step, under variant 2 the minimum OE 6,
// the pulse sum 7 and the step raised to 1.
TEST_F(Calc9935Test, The9935bModes0And1FirstFrameWeights) {
    const struct {
        int mode, variant;
        double step;
        int first[4];
        int r0Width, levelWidth;
        double gammaStep;
    } cases[] = {{0, 0, 1.5, {10, 10, 10, 10}, 5, 4, 4.0},
                 {1, 0, 1.5, {13, 13, 9, 9}, 4, 8, 1.5},
                 {1, 2, 1.5, {10, 10, 9, 9}, 6, 7, 1.5},
                 {1, 2, 0.5, {9, 9, 9, 9}, 6, 7, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.variant << " " << c.step);
        SetUp();
        Row(12, 9);
        m_nLowPulse = 2;
        m_dR0Scale = 3.0;
        usepuredelta_ = c.variant;
        modeparaforsc9935b mode{};
        mode.minoe_req = 6;
        mode.pulse_min = 5;
        mode.oe_first = 4;
        mode.oe_unit = c.step;
        auto calc = c.mode == 0 ? oe_16t16_calc_for_9935b : oe_16t16_calc_for_9935b_ma_x2;
        calc(0, nullptr, nullptr, nullptr, nullptr, nullptr, &mode);
        ASSERT_GT(data_9935_16t16.sub_num, 0);
        for (int p = 0; p < 4; ++p)
            for (int w = 0; w < 6; ++w)
                EXPECT_EQ(Oe(FIXOEADDR + 32 + 6 * p + w), c.first[p]) << p << " " << w;
        EXPECT_EQ(data_9935_16t16.minpuls, 5);
        EXPECT_EQ(m_sc9935oeclacblk.first_oe, c.r0Width);
        EXPECT_EQ(m_sc9935oeclacblk.min_oe, 4);
        EXPECT_EQ(m_sc9935oeclacblk.base_oe, c.levelWidth);
        EXPECT_DOUBLE_EQ(m_sc9935oeclacblk.oe_unit, c.gammaStep);
    }
}

// 9935B mode a, factor 2 and 4, by pure-delta choice: what goes into the
// block and which OE/R0 routine runs, seen in the first two lines' first
// and second subfields. Mode record: minimum OE 6, base pulse 5, unit 4,
// step 1.5; pulse 5, low pulse 3 (sum 8), minimum pulse 9, R0 scale 5.
// Choice 0: unit, unit, 2 x unit (factor 4: trunc(4 x 1.5) = 6), the step;
// the plain routines give every line's first subfield first_oe and leave
// the second ones. Choices 1 and 2: minimum OE 6, unit 4, the pulse sum 8,
// the step (at least 1); 3: minimum pulse 9, low pulse 3, 8 and the step
// 9 / (5 - 2) = 3 (factor 4: 9 / 4 = 2.25), div its truncation.
// Factor 2: choice 1 second[1] = 6 - 4 = 2; choice 2 2 x div - 4 = -2;
// choice 3 first[1] = 3 + 3 / 2 = 4, second[1] = 9 - 4 = 5. Factor 4:
// second[0] = 4 x div; choice 1 second[1] = 6 - 4 = 2; choice 2 X = low
// pulse 3 (4 + 3 a multiple of div 1); choice 3 the latch routine of
// choice 1: 9 - 3 = 6, second[0] = 4 x 2 = 8. Choice 4 is choice 0.
TEST_F(Calc9935Test, The9935bModeAEntriesByPureDeltaChoice) {
    const int kUnset = -77;
    const struct {
        int factor, choice;
        int firstOe, minOe, baseOe;
        double unit;
        int first1, second0, second1;
    } cases[] = {
        {2, 0, 4, 4, 8, 1.5, 4, kUnset, kUnset},
        {2, 1, 6, 4, 8, 1.5, 4, 2, 2},
        {2, 2, 6, 4, 8, 1.5, 4, 2, -2},
        {2, 3, 9, 3, 8, 3.0, 4, 6, 5},
        {4, 0, 4, 4, 6, 1.5, 4, kUnset, kUnset},
        {4, 1, 6, 4, 8, 1.5, 4, 4, 2},
        {4, 2, 6, 4, 8, 1.5, 4, 4, 3},
        {4, 3, 9, 3, 8, 2.25, 3, 8, 6},
        // A choice past 3 runs the plain routines, as choice 0 does.
        {2, 4, 4, 4, 8, 1.5, 4, kUnset, kUnset},
        {4, 4, 4, 4, 6, 1.5, 4, kUnset, kUnset},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "factor " << c.factor << " choice " << c.choice);
        SetUp();
        Row(12, 9);
        m_nPulse = 5;
        m_nLowPulse = 3;
        m_nMinPulse = 9;
        m_dR0Scale = 5.0;
        usepuredelta_ = c.choice;
        modeparaforsc9935b mode{};
        mode.minoe_req = 6;
        mode.pulse_min = 5;
        mode.oe_first = 4;
        mode.oe_unit = 1.5;
        for (int i = 0; i < 64; ++i) m_sc9935oeclacblk.line_second_oe[i] = kUnset;
        auto calc = c.factor == 2 ? oe_16t16_calc_for_9935b_ma_x2 : oe_16t16_calc_for_9935b_ma_x4;
        calc(0, nullptr, nullptr, nullptr, nullptr, nullptr, &mode);
        ASSERT_GT(data_9935_16t16.sub_num, 0);
        const sc9935_oecalc_blk& b = m_sc9935oeclacblk;
        EXPECT_EQ(b.first_oe, c.firstOe);
        EXPECT_EQ(b.min_oe, c.minOe);
        EXPECT_EQ(b.base_oe, c.baseOe);
        EXPECT_DOUBLE_EQ(b.oe_unit, c.unit);
        EXPECT_EQ(b.r0_scale, 5);
        EXPECT_EQ(data_9935_16t16.oe_div, int(c.unit));
        EXPECT_EQ(b.line_first_oe[1], c.first1);
        EXPECT_EQ(b.line_second_oe[0], c.second0);
        EXPECT_EQ(b.line_second_oe[1], c.second1);
    }
}

// The per-sub-frame R0 words: mode 0 takes w[0] with error set 0, modes 1
// and 2 w[3] with error set 2. Unit 4, base pulse 5, pulse 5, low pulse 2,
// set 0 = 10, 10, 10 and set 2 = 2.7, 1.2, 0: mode 0 5 + 10 -> 20 in all
// three; mode 1 4 + 2, 4 + 1, 4 -> 11, 10, 9; first lines 0, so both words
// of a colour alike. The fill words hold the pulse sum 7.
TEST_F(Calc9935Test, The9935bR0WordsByMode) {
    const struct {
        int mode;
        int rgb[3];
    } cases[] = {{0, {20, 20, 20}}, {1, {11, 10, 9}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        SetUp();
        ScanModeResult& row = Row(12, 9);
        m_nLowPulse = 2;
        m_dErrorSet0R = m_dErrorSet0G = m_dErrorSet0B = 10.0;
        m_dErrorSet2R = 2.7;
        m_dErrorSet2G = 1.2;
        modeparaforsc9935b mode = BaseMode();
        auto calc = c.mode == 0 ? oe_16t16_calc_for_9935b : oe_16t16_calc_for_9935b_ma_x2;
        calc(0, nullptr, nullptr, nullptr, nullptr, nullptr, &mode);
        ASSERT_GT(data_9935_16t16.sub_num, 0);
        const int n = row.mode9935.subframeCount9935;
        ASSERT_GT(n, 0);
        for (int w = 0; w < n; ++w) {
            for (int ch = 0; ch < 3; ++ch) {
                EXPECT_EQ(Oe(1024 + 6 * w + 2 * ch), c.rgb[ch]) << w << " " << ch;
                EXPECT_EQ(Oe(1025 + 6 * w + 2 * ch), c.rgb[ch]) << w << " " << ch;
            }
            EXPECT_EQ(Oe(1920 + 2 * w), 7) << w;
            EXPECT_EQ(Oe(1921 + 2 * w), 7) << w;
        }
    }
}

// A negative R0 value (unit 4 with a red error of -10 in set 2: -6) is
// floored like any other, max(-6, low pulse 2) + pulse 5 = 7; it does not
// wrap to a near-full pulse width on its way through the colour order.
TEST_F(Calc9935Test, The9935bNegativeR0ValueIsFloored) {
    ScanModeResult& row = Row(12, 9);
    m_nLowPulse = 2;
    m_rgbSeq = 1;
    m_dErrorSet2R = -10.0;
    modeparaforsc9935b mode = BaseMode();
    oe_16t16_calc_for_9935b_ma_x2(0, nullptr, nullptr, nullptr, nullptr, nullptr, &mode);
    ASSERT_GT(data_9935_16t16.sub_num, 0);
    const int n = row.mode9935.subframeCount9935;
    ASSERT_GT(n, 0);
    // BGR: blue (4 + 0) first, red last.
    for (int w = 0; w < n; ++w) {
        EXPECT_EQ(Oe(1024 + 6 * w), 9) << w;
        EXPECT_EQ(Oe(1028 + 6 * w), 7) << w;
        EXPECT_EQ(Oe(1029 + 6 * w), 7) << w;
    }
}

// The level-1 words in common mode carry error set 1: mode 0 of both chips
// the red error on every sub-frame word, the other modes the red one on the
// last (j = N - 1) and the green one on all others. Seen as the change from
// a run without errors.
TEST_F(Calc9935Test, The9935bLevelOneErrorByMode) {
    using Calc =
        void (*)(int, OeSlot*, int*, uint32_t*, uint16_t*, unsigned char*, modeparaforsc9935b*);
    const struct {
        const char* name;
        int chip;
        Calc calc;
        bool allRed;
    } cases[] = {
        {"9935B mode 0", 12, oe_16t16_calc_for_9935b, true},
        {"9935B mode 1", 12, oe_16t16_calc_for_9935b_ma_x2, false},
        {"9935C mode 0", 17, oe_16t16_calc_for_9935C_mode_0, true},
        {"9935C x2", 17, oe_16t16_calc_for_9935c_x2, false},
    };
    for (const auto& m : cases) {
        SCOPED_TRACE(m.name);
        std::vector<int> plain, shifted;
        int n = 0;
        for (int pass = 0; pass < 2; ++pass) {
            SetUp();
            ScanModeResult& row = Row(m.chip, m.chip == 12 ? 9 : 0);
            n = row.mode9935.subframeCount9935;
            m_dErrorSet1R = pass * 100.0;
            m_dErrorSet1G = pass * 200.0;
            m_dErrorSet1B = pass * 300.0;
            modeparaforsc9935b mode = BaseMode(1);
            m.calc(0, nullptr, nullptr, nullptr, nullptr, nullptr, &mode);
            ASSERT_GT(data_9935_16t16.sub_num, 0);
            std::vector<int>& out = pass == 0 ? plain : shifted;
            for (int j = 0; j < n; ++j)
                for (int base : {1537, 1665, 1793}) out.push_back(Oe(base + 2 * j));
        }
        ASSERT_GT(n, 1);
        for (int j = 0; j < n; ++j)
            for (int c = 0; c < 3; ++c) {
                const int err = (m.allRed || j == n - 1) ? 100 : 200;
                EXPECT_EQ(shifted[3 * j + c] - plain[3 * j + c], err) << j << " " << c;
            }
    }
}

// Every 9935B calculation clears r0modify, so the common-mode word
// FIXOEADDR + 19 is the pulse sum 5 + 2 = 7 whatever r0modify held (with
// 0.5 and 64 sub-frames it would be 16 + 7). In separate mode (9739 mode 2)
// the level-1 words carry error set 1 per colour in every mode: 100 on the
// words from 1537, 200 from 1665, 300 from 1793, and words 19, 28 and 37
// hold the pulse sum.
TEST_F(Calc9935Test, The9935bClearsR0ModifyAndSeparateModeErrors) {
    using Calc =
        void (*)(int, OeSlot*, int*, uint32_t*, uint16_t*, unsigned char*, modeparaforsc9935b*);
    const Calc calcs[] = {oe_16t16_calc_for_9935b, oe_16t16_calc_for_9935b_ma_x2,
                          oe_16t16_calc_for_9935b_ma_x4};
    for (int m = 0; m < 3; ++m) {
        SCOPED_TRACE(m);
        SetUp();
        Row(12, 9);
        m_nLowPulse = 2;
        r0modify = 0.5;
        modeparaforsc9935b mode = BaseMode();
        calcs[m](0, nullptr, nullptr, nullptr, nullptr, nullptr, &mode);
        ASSERT_GT(data_9935_16t16.sub_num, 0);
        EXPECT_EQ(r0modify, 0.0);
        EXPECT_EQ(Oe(FIXOEADDR + 19), 7);

        std::vector<int> plain, shifted;
        int n = 0;
        for (int pass = 0; pass < 2; ++pass) {
            SetUp();
            ScanModeResult& row = Row(12, 9);
            n = row.mode9935.subframeCount9935;
            m_n9739Mode = 2;
            m_dErrorSet1R = pass * 100.0;
            m_dErrorSet1G = pass * 200.0;
            m_dErrorSet1B = pass * 300.0;
            for (int off : {19, 28, 37}) usMain[FIXOEADDR + off] = 0xFFF8;
            mode = BaseMode();
            calcs[m](0, nullptr, nullptr, nullptr, nullptr, nullptr, &mode);
            ASSERT_GT(data_9935_16t16.sub_num, 0);
            for (int off : {19, 28, 37}) EXPECT_EQ(Oe(FIXOEADDR + off), 10) << off;
            std::vector<int>& out = pass == 0 ? plain : shifted;
            for (int j = 0; j < n; ++j)
                for (int base : {1537, 1665, 1793}) out.push_back(Oe(base + 2 * j));
        }
        ASSERT_GT(n, 1);
        for (int j = 0; j < n; ++j)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(shifted[3 * j + c] - plain[3 * j + c], 100 * (c + 1)) << j << " " << c;
    }
}

// Word 966 holds the R0 modification in hundredths: 0.04 -> class 0, 0.05
// and 0.14 -> 1, 0.15 and 0.24 -> 2, 0.25 -> 3; the classes 2 and 3 double
// the step of the mode parameters.
TEST_F(Calc9935Test, The9935cSunClassFromWord966) {
    const struct {
        int word;
        int cls;
        double step;
    } cases[] = {{4, 0, 1.5}, {5, 1, 1.5}, {14, 1, 1.5}, {15, 2, 3.0}, {24, 2, 3.0}, {25, 3, 3.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        SetUp();
        Row(17, 0);
        usMain[966] = static_cast<uint16_t>(c.word);
        modeparaforsc9935b mode = BaseMode(1);
        mode.mode = 2;
        oe_16t16_calc_for_9935c_x4(0, nullptr, nullptr, nullptr, nullptr, nullptr, &mode);
        EXPECT_EQ(m_sc9935oeclacblk.r0_mod_class, c.cls);
        EXPECT_DOUBLE_EQ(mode.oe_unit, c.step);
    }
}

// First-frame and R0 words of the 9935C, unit 4, step 1.5, base pulse 5,
// pulse 5, low pulse 2, error set 2 = 2.7, 1.2, 0 (set 0 empty): x4 rises
// 4, 5, 7, 8 in sun classes 1 and 3 and falls in 0 and 2 (word 966 in
// hundredths), x2 has 5, 5, 4, 4, mode 0 the base pulse four times; each
// word max(width, low pulse) + pulse. R0: x4 and x2 f[3] + set 2, mode 0
// f[0] + set 0. x2 takes its pure-delta choice from the mode parameters.
TEST_F(Calc9935Test, The9935cFirstFrameAndR0Words) {
    using Calc =
        void (*)(int, OeSlot*, int*, uint32_t*, uint16_t*, unsigned char*, modeparaforsc9935b*);
    const struct {
        const char* name;
        Calc calc;
        int word966;
        int first[4];
        int r0[3];
    } cases[] = {
        {"x4 class 1", oe_16t16_calc_for_9935c_x4, 5, {9, 10, 12, 13}, {15, 14, 13}},
        {"x4 class 3", oe_16t16_calc_for_9935c_x4, 25, {9, 10, 12, 13}, {15, 14, 13}},
        {"x4 class 0", oe_16t16_calc_for_9935c_x4, 4, {13, 12, 10, 9}, {11, 10, 9}},
        {"x2", oe_16t16_calc_for_9935c_x2, 0, {10, 10, 9, 9}, {11, 10, 9}},
        {"mode 0", oe_16t16_calc_for_9935C_mode_0, 0, {10, 10, 10, 10}, {10, 10, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ScanModeResult& row = Row(17, 0);
        usMain[966] = static_cast<uint16_t>(c.word966);
        m_nLowPulse = 2;
        m_dErrorSet2R = 2.7;
        m_dErrorSet2G = 1.2;
        modeparaforsc9935b mode = BaseMode(1);
        mode.mode = 2;
        c.calc(0, nullptr, nullptr, nullptr, nullptr, nullptr, &mode);
        ASSERT_GT(data_9935_16t16.sub_num, 0);
        for (int p = 0; p < 4; ++p)
            for (int w = 0; w < 6; ++w)
                EXPECT_EQ(Oe(FIXOEADDR + 32 + 6 * p + w), c.first[p]) << p << " " << w;
        const int n = row.mode9935.subframeCount9935;
        ASSERT_GT(n, 0);
        for (int w = 0; w < n; ++w)
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_EQ(Oe(1024 + 6 * w + 2 * ch), c.r0[ch]) << w << " " << ch;
    }
    // Pure delta 1 keeps the choice of the dispatch; 2 is taken.
    for (int sel : {1, 2}) {
        SetUp();
        Row(17, 0);
        modeparaforsc9935b mode = BaseMode(1);
        mode.delta_sel = sel;
        oe_16t16_calc_for_9935c_x2(0, nullptr, nullptr, nullptr, nullptr, nullptr, &mode);
        EXPECT_EQ(usepuredelta_, sel == 1 ? 0 : 2) << sel;
    }
}

// The x4 calculator spreads error set 0 over the four first-frame steps in
// tenths: step p takes p tenths in sun class 1 and 3 - p in class 0. With
// unit 4, step 1.5, set 0 of (20, 10, -5), low pulse 2 and pulse 5, class 1
// gives red trunc(2p + f[p]) for f = 4, 5, 7, 8 and blue trunc(-p / 2 +
// f[p]), truncated as a whole; every word is the value (at least 2) plus 5.
TEST_F(Calc9935Test, The9935cX4SpreadsErrorSetZeroInTenths) {
    const struct {
        int word966;
        int red[4], green[4], blue[4];
    } cases[] = {
        {5, {9, 12, 16, 19}, {9, 11, 14, 16}, {9, 9, 11, 11}},
        {4, {19, 16, 12, 9}, {16, 14, 11, 9}, {11, 11, 9, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word966);
        SetUp();
        Row(17, 0);
        usMain[966] = static_cast<uint16_t>(c.word966);
        m_nLowPulse = 2;
        m_dErrorSet0R = 20;
        m_dErrorSet0G = 10;
        m_dErrorSet0B = -5;
        modeparaforsc9935b mode = BaseMode(1);
        mode.mode = 2;
        oe_16t16_calc_for_9935c_x4(0, nullptr, nullptr, nullptr, nullptr, nullptr, &mode);
        ASSERT_GT(data_9935_16t16.sub_num, 0);
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(Oe(FIXOEADDR + 32 + 6 * p), c.red[p]) << p;
            EXPECT_EQ(Oe(FIXOEADDR + 32 + 6 * p + 2), c.green[p]) << p;
            EXPECT_EQ(Oe(FIXOEADDR + 32 + 6 * p + 4), c.blue[p]) << p;
        }
    }
}

// The first lines of a sub-frame's R0 words come from the first-line arrays
// through the reorder table, in every latch mode: sub-frame k, at words
// 1024 + 6 (N - 1 - k), shows the line of entry reorder[k], plus the R0 value
// (base pulse 5 in mode 0, unit 4 in the others) and the pulse 5.
TEST_F(Calc9935Test, The9935cFirstLinesFollowTheReorderTable) {
    using Calc =
        void (*)(int, OeSlot*, int*, uint32_t*, uint16_t*, unsigned char*, modeparaforsc9935b*);
    const struct {
        const char* name;
        Calc calc;
        int r0;
    } cases[] = {
        {"mode 0", oe_16t16_calc_for_9935C_mode_0, 5},
        {"x2", oe_16t16_calc_for_9935c_x2, 4},
        {"x4", oe_16t16_calc_for_9935c_x4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ScanModeResult& row = Row(17, 0);
        for (int i = 0; i < 64; ++i) {
            m_sc9935oeclacblk.first_line_r[i] = 10 + i;
            m_sc9935oeclacblk.first_line_g[i] = 100 + i;
            m_sc9935oeclacblk.first_line_b[i] = 200 + i;
        }
        modeparaforsc9935b mode = BaseMode(1);
        mode.mode = 2;
        c.calc(0, nullptr, nullptr, nullptr, nullptr, nullptr, &mode);
        const int n = row.mode9935.subframeCount9935;
        ASSERT_GT(n, 1);
        const uint8_t* order = data_9935_16t16.reorder_dst;
        bool moved = false;
        for (int k = 0; k < n; ++k) {
            moved = moved || order[k] != k;
            const int w = 1024 + 6 * (n - 1 - k);
            EXPECT_EQ(usMain[w + 1] >> 3, 10 + order[k] + c.r0 + 5) << k;
            EXPECT_EQ(usMain[w + 3] >> 3, 100 + order[k] + c.r0 + 5) << k;
            EXPECT_EQ(usMain[w + 5] >> 3, 200 + order[k] + c.r0 + 5) << k;
        }
        EXPECT_TRUE(moved) << "a reorder table that moves sub-frames";
    }
}

// Row mode 1 with a pulse sum of 20: words 473 and 474 get 20 and 30; row
// mode 0 the pulse sum in both.
TEST_F(Calc9935Test, RowModeWidths) {
    Row(17, 0);
    m_nPulse = 10;
    m_nLowPulse = 10;
    const struct { int mode, a, b; } cases[] = {{1, 20, 30}, {2, 20, 62}, {3, 30, 62}, {0, 20, 20}};
    // A pulse sum above the row mode's widths is kept in both words.
    for (const auto& c : cases) {
        m_n481Mode = c.mode;
        deal480();
        EXPECT_EQ(Oe(473), c.a) << c.mode;
        EXPECT_EQ(Oe(474), c.b) << c.mode;
    }
    m_nPulse = 30;
    m_nLowPulse = 10;
    m_n481Mode = 1;
    deal480();
    EXPECT_EQ(Oe(473), 40);
    EXPECT_EQ(Oe(474), 40);
}

class Calc9931Test : public Calc9935Test {
protected:
    // A 9931 row of m levels and n sub-frames whose OE table is given in the
    // work area; no OE routine runs, so the chain leaves the work area alone.
    static ntmode9931rec& Row9931(int m, int n, int variant = 0) {
        Row(20, 0);
        ntmode9931rec& rec = m_ResultTable[0].mode9931;
        rec = ntMode9931[0];
        rec.pfnOe = nullptr;
        rec.tWeight9931 = m;
        rec.subframeCount9931 = n;
        rec.nVariant9931 = variant;
        return rec;
    }
};

// dMaxGray: (2^bits) x 65536 - 1 for 1 to 8 bits, else 65535; seen through
// the maximum of the not-aligned form with a work step of 0.
TEST_F(Calc9931Test, MaximumGreyByGammaBits) {
    const struct { int bits, gray; } cases[] = {{0, 65535}, {1, 131071}, {8, 16777215}, {9, 65535}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        Row9931(4, 12);
        m_nGammaBits = c.bits;
        m_nIfNot65535Align = 1;
        extdata.gamma_start = 0.0;
        extdata.gamma_step = 0.0;
        oe_16t16_calc_for_9931(0);
        EXPECT_EQ(extdata.gray_max_i, c.gray);
    }
}

// Start 10 and step 3 (work values 9 and 2): aligned they are taken as
// they are; not aligned the start is trunc(10 / 3 + 0.99) = 4, the step 1
// and the maximum 65535 / 3 = 21845.
TEST_F(Calc9931Test, GammaStartAndStep) {
    Row9931(4, 12);
    extdata.gamma_start = 9.0;
    extdata.gamma_step = 2.0;
    oe_16t16_calc_for_9931(0);
    EXPECT_EQ(gGammaStart, 10);
    EXPECT_EQ(gGammaStep, 3);
    m_nIfNot65535Align = 1;
    oe_16t16_calc_for_9931(0);
    EXPECT_EQ(gGammaStart, 4);
    EXPECT_EQ(gGammaStep, 1);
    EXPECT_EQ(extdata.gray_max_i, 21845);
    EXPECT_EQ(Get9931AlignMaxGray(), 21845);
    EXPECT_EQ(extdata.align, 1);
    EXPECT_EQ(extdata.gamma_start_i, 4);
    EXPECT_EQ(extdata.gamma_step_i, 1);
}

// 12 sub-frames of 4 levels, T[r][q] = 20 + 4r + q. Sub-frame word i shows
// row r = 11 - i: word 1027 + 8i = pulse 5 + T[r][0] + error (green 3 for
// the row whose bit is 15 - 2 = 13, red 1 otherwise); levels 1 and 2 as they
// are; level 3 of row 0 at 514 + 3. The floor lifts every group's words
// 1025 and 1026 to the pulse sum 10, all 64 groups.
TEST_F(Calc9931Test, OeWordsAndTheFloorOfTheGroups) {
    ntmode9931rec& rec = Row9931(4, 12);
    ASSERT_EQ(rec.tSteps9931, 2);
    for (int r = 0; r < 12; ++r) {
        for (int q = 0; q < 4; ++q) extdata.oe_copy[r * 4 + q] = 20 + 4 * r + q;
        extdata.row_bit[r] = r == 5 ? 13 : 0;
    }
    m_dErrorSet0R = 1.0;
    m_dErrorSet0G = 3.0;
    for (int w = 1024; w < 1536; ++w) usMain[w] = 0x0001;
    oe_16t16_calc_for_9931(0);
    for (int i = 0; i < 12; ++i) {
        const int r = 11 - i;
        EXPECT_EQ(Oe(1027 + 8 * i), 5 + 20 + 4 * r + (r == 5 ? 3 : 1)) << i;
        EXPECT_EQ(Oe(1028 + 8 * i), 21 + 4 * r) << i;
        EXPECT_EQ(Oe(1029 + 8 * i), 22 + 4 * r) << i;
    }
    EXPECT_EQ(usMain[1027 + 8 * 12], 0x0001);
    EXPECT_EQ(Oe(517), 23);
    for (int j = 0; j < 64; ++j) {
        EXPECT_EQ(usMain[1025 + 8 * j], (10 << 3) | 1) << j;
        EXPECT_EQ(usMain[1026 + 8 * j], (10 << 3) | 1) << j;
    }
    EXPECT_EQ(usMain[1024], 0x0001);
    // Variant 1 with 4 levels and 12 sub-frames: 4 + 100 | 12 << 8.
    rec.nVariant9931 = 1;
    oe_16t16_calc_for_9931(0);
    EXPECT_EQ(usMain[1005], 104 | (12 << 8));
    EXPECT_EQ(m_DefaultPara.nBitsVariant, 1);
    // In row-decoder modes 6 to 8 the 9931 puts the level words 4 further on;
    // the 9928 never does.
    m_n9739Mode = 7;
    oe_16t16_calc_for_9931(0);
    EXPECT_EQ(Oe(521), 23);
    usMain[521] = 0;
    m_n9928 = 1;
    oe_16t16_calc_for_9931(0);
    EXPECT_EQ(usMain[521], 0);
    m_n9928 = 0;
}

// The parameter record the mode's OE routine gets: W = trunc(0.6 x 1000) =
// 600, minimum pulse 8, pulse 5, R0 scale 1.9, 12 sub-frames, gamma 2.4,
// maximum grey 65535 and the module test table. A variant other than 0 and
// 1 stops the chain after the OE routine: the gamma work values (9 and 2)
// stay, giving start 10 and step 3, the packed blocks go in as they stand,
// and the OE words still come from the table. The level-1 sum is taken in
// doubles before it is cut: 5 + 20 - 0.5 = 24.5 -> 24.
oecalcpara g_seen9931{};
oecalcpara* Probe9931(oecalcpara* p) {
    g_seen9931 = *p;
    return p;
}

TEST_F(Calc9931Test, ParameterRecordAndAChainStoppedByTheVariant) {
    ntmode9931rec& rec = Row9931(4, 12, 2);
    rec.pfnOe = reinterpret_cast<decltype(rec.pfnOe)>(&Probe9931);
    m_dGammaPara = 2.4;
    g_seen9931 = oecalcpara{};
    for (int r = 0; r < 12; ++r) {
        for (int q = 0; q < 4; ++q) extdata.oe_copy[r * 4 + q] = 20 + q;
        extdata.row_bit[r] = 0;
    }
    extdata.gamma_start = 9.0;
    extdata.gamma_step = 2.0;
    extdata.dm_out_a[3] = 0x777;
    m_dErrorSet0R = -0.5;
    oe_16t16_calc_for_9931(0);
    EXPECT_EQ(g_seen9931.row_time, 600);
    EXPECT_EQ(g_seen9931.min_oe, 8);
    EXPECT_EQ(g_seen9931.pulse, 5);
    EXPECT_DOUBLE_EQ(g_seen9931.low_scale, 1.9);
    EXPECT_DOUBLE_EQ(g_seen9931.low_time, 12.0);
    EXPECT_DOUBLE_EQ(g_seen9931.gamma, 2.4);
    EXPECT_DOUBLE_EQ(g_seen9931.gray_max, 65535.0);
    EXPECT_EQ(g_seen9931.oe_table, testoetable);
    EXPECT_EQ(gGammaStart, 10);
    EXPECT_EQ(gGammaStep, 3);
    EXPECT_EQ(usMain[2051], 0x777);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Oe(1027 + 8 * i), 24) << i;
        EXPECT_EQ(Oe(1028 + 8 * i), 21) << i;
    }
}

// Not aligned with a work step of 0: the start is truncated before the
// division, trunc(trunc(10.5) / 1 + 0.99) = 10, not 11.
TEST_F(Calc9931Test, AlignedStartTruncatesBeforeDividing) {
    Row9931(4, 12);
    m_nIfNot65535Align = 1;
    extdata.gamma_start = 9.5;
    extdata.gamma_step = 0.0;
    oe_16t16_calc_for_9931(0);
    EXPECT_EQ(gGammaStart, 10);
}

// The packed blocks go to words 2048, 3072 and 4096 (the third as low and
// high halves); the defaults and words 1001 to 1006 follow the row unless
// the mode index is -1; the scan text file has S = half the sub-frames + T
// count minus 1 = 2 + 2 shift values.
TEST_F(Calc9931Test, TablesDefaultsAndScanText) {
    ntmode9931rec& rec = Row9931(4, 12);
    const int32_t shifts[4] = {7, 6, 5, 4};
    rec.pShiftTable = shifts;
    rec.nHalfSubframes = 2;
    ASSERT_EQ(rec.tSteps9931, 2);
    extdata.dm_out_a[0] = 0x12345;
    extdata.dm_out_b[5] = 7;
    extdata.dm_out_c[1023] = static_cast<int32_t>(0xABCD1234u);
    m_nGammaStart = 3;
    m_nGammaMax = 250;
    usMain[1006] = 0xFF00;
    const std::string path = fenxtest::HomeDir() + "/scan9931.txt";
    std::strcpy(m_strScanTxtPath, path.c_str());
    m_nControlCardId = 2;
    oe_16t16_calc_for_9931(0);
    EXPECT_EQ(usMain[2048], 0x2345);
    EXPECT_EQ(usMain[3077], 7);
    EXPECT_EQ(usMain[4096 + 2046], 0x1234);
    EXPECT_EQ(usMain[4097 + 2046], 0xABCD);
    EXPECT_EQ(usMain[1001], 3);
    EXPECT_EQ(usMain[1002], 250);
    EXPECT_EQ(usMain[1004], 120);
    EXPECT_EQ(usMain[1005], 4 | (12 << 8));
    EXPECT_EQ(usMain[1006], 0xFF01);  // frame multiple 2 - 1, bits 8 to 15 kept
    EXPECT_EQ(m_DefaultPara.nHighBitsNum, 4);
    EXPECT_EQ(m_DefaultPara.nSubFrameNum, 12);
    EXPECT_EQ(m_DefaultPara.nRepeatNum, 2);
    std::string expected =
        "Field\n7,1224\n6,1224\n5,1224\n4,1224\n\nSwitch\n4\n0,3\n0,0\n0,0\n0,0\n\nScan\n";
    for (int i = 0; i < 16; ++i) expected += std::to_string(i) + "\n";
    EXPECT_EQ(Slurp(path), expected);

    m_ResultTable[0].nFrameRate = 60;
    m_ResultTable[0].nFrameMultiple = 9;
    rec.tWeight9931 = 8;
    m_nGammaMax = 100;
    const std::vector<uint16_t> words(usMain + 1001, usMain + 1007);
    oe_16t16_calc_for_9931(-1);
    EXPECT_EQ(std::vector<uint16_t>(usMain + 1001, usMain + 1007), words);
    EXPECT_EQ(m_DefaultPara.nHighBitsNum, 4);
    EXPECT_EQ(m_DefaultPara.nRepeatNum, 2);
}

// From the dispatch, every calculator of the family builds its tables and
// sets the T count of the row to the level count plus 2.
TEST_F(Calc9935Test, EveryCalculatorRunsFromTheDispatch) {
    const struct {
        int chip, version, ls9935b, jian;
    } cases[] = {{8, 0, 0, 0},  {8, 9, 0, 0},  {8, 9, 0, 1}, {12, 9, 0, 1},
                 {12, 9, 1, 1}, {12, 9, 2, 1}, {17, 0, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.chip << " v" << c.version << " mode " << c.ls9935b << " jian " << c.jian);
        SetUp();
        Row(c.chip, c.version);
        m_n9739Mode = 6;
        m_nLs9935BMode = c.ls9935b;
        m_nJianModeNuvalo = c.jian;
        m_n16to16Version = c.jian != 0 ? 2 : 0;
        m_ResultTable[0].mode9935.tNumber9935 = 13;
        ASSERT_EQ(GetOEArray(0, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
        EXPECT_GT(data_9935_16t16.sub_num, 0);
        EXPECT_EQ(m_ResultTable[0].mode9935.tNumber9935, data_9935_16t16.sub_num + 2);
        EXPECT_EQ(usMain[1005] >> 8, 64);
    }
}

// A 9935C whose delta OE/R0 routine refuses its tables (here: no gamma to
// shape the gray levels by) writes no OE word, and the dispatch says so: the image
// is not built from the words of an earlier calculation. The words the
// calculation writes are those a run with a gamma changes.
TEST_F(Calc9935Test, Refused9935cTablesAreReportedByTheDispatch) {
    Row(17, 0);
    m_n9739Mode = 6;
    m_nJianModeNuvalo = 1;
    m_n16to16Version = 2;
    m_ResultTable[0].mode9935.tNumber9935 = 13;
    m_nScan = 64;     // 10-bit shift tables,
    m_nMinPulse = 5;  // where this width runs the delta OE/R0 routine
    m_dGammaPara = 0.0;
    for (int w = 0; w < 4096; ++w) usMain[w] = uint16_t(w * 7);
    const std::vector<uint16_t> before(usMain, usMain + 4096);
    g_builderCalls.clear();
    EXPECT_EQ(GetOEArray(0, nullptr, nullptr, nullptr, nullptr, nullptr), 7);
    ASSERT_EQ(g_builderCalls.size(), 1u);
    EXPECT_EQ(g_builderCalls[0].name, "Calc9935c_OeR0_delta");
    EXPECT_EQ(m_ResultTable[0].mode9935.tNumber9935, 13);
    const std::vector<uint16_t> refused(usMain, usMain + 4096);
    m_dGammaPara = 2.2;
    EXPECT_EQ(GetOEArray(0, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    int written = 0;
    for (size_t w = 0; w < refused.size(); ++w) {
        if (usMain[w] == refused[w]) continue;
        ++written;
        EXPECT_EQ(refused[w], before[w]) << "word " << w;
    }
    EXPECT_GT(written, 0);
}

}  // namespace

namespace {

// The work block and first multiple each 9935C calculator hands its builder,
// with pulse 5 + low pulse 5 = P 10, base pulse 5, unit 4, step 1.5, last
// index 1 and latch count 7; the line width W = trunc(0.6 x 1000) = 600 gives
// W - 2P = 580, and W = trunc(0.6 x 40) = 24 gives 4, below P: then P.
TEST_F(Calc9935Test, The9935cHandsItsBuildersTheBlockOfItsLatchMode) {
    using Calc =
        void (*)(int, OeSlot*, int*, uint32_t*, uint16_t*, unsigned char*, modeparaforsc9935b*);
    const struct {
        const char* name;
        Calc calc;
        int word966, delta;
        double slotClocks;
        const char* builder;
        int lineWidth, r0Width, levelWidth;
        double step;
        int firstMult, sunClass;
    } cases[] = {
        {"mode 0", oe_16t16_calc_for_9935C_mode_0, 0, 0, 1000, "Calc9935c_OeR0_x1", 580, 5, 4, 4.0,
         5, -1},
        {"mode 0, narrow line", oe_16t16_calc_for_9935C_mode_0, 0, 0, 40, "Calc9935c_OeR0_x1", 10,
         5, 4, 4.0, 5, -1},
        {"x2", oe_16t16_calc_for_9935c_x2, 0, 0, 1000, "Calc9935c_OeR0_x2", 580, 4, 10, 1.5, 1, -1},
        {"x2, pure delta 2", oe_16t16_calc_for_9935c_x2, 0, 2, 1000, "Calc9935c_OeR0_delta_x2_l3",
         580, 4, 10, 1.5, 1, -1},
        {"x4, class 0", oe_16t16_calc_for_9935c_x4, 4, 0, 1000, "Calc9935c_OeR0_x4", 580, 4, 10,
         1.5, 1, 0},
        // Classes 2 and 3 double the step: 3.0, first multiple 3.
        {"x4, class 2, pure delta 2", oe_16t16_calc_for_9935c_x4, 15, 2, 1000,
         "Calc9935c_OeR0_delta", 580, 4, 10, 3.0, 3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ScanModeResult& row = Row(17, 0);
        row.dSlotClocks = c.slotClocks;
        usMain[966] = static_cast<uint16_t>(c.word966);
        m_nIfNot65535Align = 1;
        m_dGammaPara = 2.2;
        m_sc9935oeclacblk.r0_mod_class = -1;
        modeparaforsc9935b mode = BaseMode(1);
        mode.r0_scale = 7;
        mode.delta_sel = c.delta;
        g_builderCalls.clear();
        c.calc(0, nullptr, nullptr, nullptr, nullptr, nullptr, &mode);
        ASSERT_EQ(g_builderCalls.size(), 1u);
        const SBuilderCall& call = g_builderCalls.front();
        EXPECT_EQ(call.name, c.builder);
        EXPECT_EQ(call.grayGiven, 0);
        EXPECT_EQ(call.firstGiven, 0);
        EXPECT_EQ(call.r0Scale, 1) << "the last index, not the latch count";
        const sc9935_oecalc_blk& b = call.blk;
        EXPECT_EQ(b.r0_scale, 1);
        EXPECT_EQ(b.not_65535_align, 1);
        EXPECT_EQ(b.oe_total, c.lineWidth);
        EXPECT_EQ(b.line_num, row.mode9935.subframeCount9935);
        EXPECT_EQ(b.oe_max_num, 64);  // scan 16
        EXPECT_EQ(b.gamma, 2.2);
        EXPECT_EQ(b.first_oe, c.r0Width);
        EXPECT_EQ(b.base_oe, c.levelWidth);
        EXPECT_EQ(b.min_oe, 4);
        EXPECT_EQ(b.oe_unit, c.step);
        EXPECT_EQ(b.pulse, 5);
        EXPECT_EQ(b.low_pulse, 5);
        EXPECT_EQ(call.firstMult, c.firstMult);
        EXPECT_EQ(b.r0_mod_class, c.sunClass);
    }
}

}  // namespace
