// The decoders of the 32-bit image and of the DU9832, and a decode that finds
// no operating point.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "DecoderFixture.h"

namespace {

// Points the library's folder at a fresh one, with or without the marker.
class MarkerFolder {
public:
    // mkdtemp rewrites the X characters in place, so the pattern is a writable array and not a
    // string literal. If it fails, the constructor returns early with m_dir empty and the module
    // path untouched, so a test must assert Ready() before it decodes. The object has to outlive
    // the decode that looks for the marker, because its destructor deletes the folder.
    explicit MarkerFolder(bool marker) {
        char pattern[] = "/tmp/chipsmith-XXXXXX";
        const char* dir = mkdtemp(pattern);
        if (dir == nullptr) return;
        m_dir = dir;
        // The library's path ends in a slash while m_dir does not, which is why the marker paths
        // built from m_dir add their own.
        std::snprintf(m_strModulePath, kModulePathSize, "%s/", dir);
        if (marker) {
            std::FILE* f = std::fopen((m_dir + "/lxy9918.txt").c_str(), "w");
            // The marker stays empty: its presence alone is what the marker cases rely on.
            if (f != nullptr) std::fclose(f);
        }
    }
    ~MarkerFolder() {
        // The file goes first because rmdir removes nothing but an empty directory. Without a
        // marker this remove fails, and its result is ignored.
        std::remove((m_dir + "/lxy9918.txt").c_str());
        rmdir(m_dir.c_str());
    }
    bool Ready() const { return !m_dir.empty(); }

private:
    std::string m_dir;
};

// Writes bits low to high, both inclusive, of one 32-bit image word and keeps the others; value
// bits that do not fit the field are dropped. Set32(107, 2, 9, 5) has width 8 and mask 0x3FC, and
// stores 5 << 2 = 20.
void Set32(int word, int low, int high, uint32_t value) {
    const uint32_t width = static_cast<uint32_t>(high - low + 1);
    // A full-word field needs its own case, since shifting a 32-bit value by 32 is undefined in
    // C++.
    const uint32_t mask = (width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1u)) << low;
    uData[word] = (uData[word] & ~mask) | ((value << low) & mask);
}

TEST_F(DecoderTest, AZero32BitImage) {
    for (bool marker : {false, true}) {
        // The framework runs SetUp once per test, not once per loop pass, so each pass calls it
        // again to start from the fixture's state.
        SetUp();
        iniDLL6619(0);
        MarkerFolder folder(marker);
        ASSERT_TRUE(folder.Ready());
        EXPECT_EQ(ExplainData(), 0) << marker;
        const DefaultPara& p = m_DefaultPara;
        EXPECT_EQ(p.nRefreshRate, 1440);
        EXPECT_EQ(p.nStartRefreshRate, 60);
        EXPECT_EQ(p.nHighBitsNum, 13);
        EXPECT_EQ(p.nSubFrameNum, 8);
        EXPECT_EQ(p.nGrayMax, 65535);
        EXPECT_EQ(p.nRepeatNum, 1);
        EXPECT_EQ(m_nMinPulse, 4);
        EXPECT_EQ(Tsclk, 125);
        EXPECT_EQ(m_nGammaStart, 1);
        EXPECT_EQ(m_nDeltaN, 0);
        EXPECT_EQ(m_nScan, 1);
        EXPECT_EQ(m_nInterFaceBufferSize, 1);
        EXPECT_DOUBLE_EQ(m_dDeltaK, 0.6);
        EXPECT_EQ(nchipID, 0);
        EXPECT_EQ(LXY9918, marker ? 1 : 0);
        // The shift length is (field + 1) x 16, so the 5 found in the top three bits of word 67
        // with the marker goes with 96, and 0 goes with 16.
        EXPECT_EQ(m_nShiftLen, marker ? 96 : 16);
        EXPECT_EQ(uData[67] >> 29, marker ? 5u : 0u);
        // The default row is the 13 T mode with 8 sub-frames.
        EXPECT_EQ(m_ResultTable[m_nDefaultIndex].nTCount, 13);
        EXPECT_EQ(m_ResultTable[m_nDefaultIndex].nSubframes, 8);
    }
}

TEST_F(DecoderTest, Fields32BitImage) {
    // With the marker, word 68 bits 0-3 are both the upper shift bits and
    // the interface buffer size: (16 + 1) x 16 and 2 + 1.
    {
        // The inner braces delete this marker folder before the second half of the test creates
        // one without a marker.
        iniDLL6619(0);
        MarkerFolder folder(true);
        ASSERT_TRUE(folder.Ready());
        // As upper shift bits the 2 counts as 2 << 3 = 16, which gives 272 clocks as long as the
        // lower three bits are 0.
        uData[68] = 2;
        ExplainData9918();
        EXPECT_EQ(m_nShiftLen, 272);
        EXPECT_EQ(m_nInterFaceBufferSize, 3);
    }
    SetUp();
    iniDLL6619(2);
    MarkerFolder folder(false);
    Set32(107, 2, 9, 5);
    uData[104] = 100;
    Set32(64, 3, 9, 2);
    ExplainData9918();
    // The 5 stored in word 107 comes out negated.
    EXPECT_EQ(m_nDeltaN, -5);
    // 106 is 100 + 1 + 5, so words 104 and 107 both enter the repeat number.
    EXPECT_EQ(m_DefaultPara.nRepeatNum, 106);
    // Without the marker the length is (2 + 1) x 16.
    EXPECT_EQ(m_nShiftLen, 48);
    EXPECT_EQ(nchipID, 2);

    // Chip 3 with switch 0 takes its banking time from word 69 and doubles
    // the divider.
    struct SCase {
        int chip, bankSwitch, time, frequence;
    };
    // The middle row shows that chip 3 doubles the divider with switch 1 too, and that its time
    // then comes from word 70. The last row shows chip 2 taking word 70 even with switch 0.
    const SCase cases[] = {{3, 0, 700, 10}, {3, 1, 17, 10}, {2, 0, 17, 5}};
    for (const auto& c : cases) {
        SetUp();
        iniDLL6619(c.chip);
        Set32(64, 0, 2, static_cast<uint32_t>(c.chip));
        Set32(64, 10, 10, static_cast<uint32_t>(c.bankSwitch));
        Set32(64, 11, 15, 4);
        // Both candidate times are present in every case, 700 in word 69 and 17 in word 70, so a
        // read from the wrong word gives the other number.
        Set32(69, 22, 31, 700);
        Set32(70, 6, 10, 17);
        ExplainData9918();
        EXPECT_EQ(m_nColBankingTime, c.time) << c.chip << c.bankSwitch;
        EXPECT_EQ(frequence, c.frequence) << c.chip << c.bankSwitch;
        // The stored 4 means 5. The doubling shows in frequence alone, and dFrequence keeps the
        // undoubled value.
        EXPECT_DOUBLE_EQ(dFrequence, 5.0);
    }
}

TEST_F(DecoderTest, The9832Image) {
    Image(22, 0);
    // Planted before the decode: finding 1234 again below shows that this decoder does not write
    // the line clocks.
    m_DefaultPara.nLineClocks = 1234;
    EXPECT_EQ(ExplainData(), 0);
    EXPECT_EQ(m_DefaultPara.nSubFrameNum, 64);
    EXPECT_EQ(m_nFieldFrequence, 60);
    // 64 sub-frames x 60 fields.
    EXPECT_EQ(m_DefaultPara.nRefreshRate, 3840);
    EXPECT_EQ(m_nResultNum, 1);
    EXPECT_EQ(m_nScan, 1);
    EXPECT_EQ(frequence, 0);
    EXPECT_EQ(m_nShiftLen, 0);
    EXPECT_EQ(m_nStartScan0 + m_nStartScan1 + m_nStartScan2 + m_nStartScan3, 0);
    EXPECT_EQ(m_DefaultPara.nLineClocks, 1234);
    EXPECT_EQ(IP_ADDR, 0);
    EXPECT_EQ(LS9737ADDR, 139);

    struct SCode {
        int code, high, variant;
    };
    // The planted variant 9 survives for code 0 alone, so there the decoder sets the high bits to
    // 4 but does not touch the variant. Code 57 is taken as the high-bits number itself and clears
    // the variant.
    for (const SCode c : {SCode{100, 4, 1}, SCode{0, 4, 9}, SCode{57, 57, 0}}) {
        SetUp();
        Image(22, 0);
        usMain[1005] = static_cast<uint16_t>(c.code);
        m_DefaultPara.nBitsVariant = 9;
        ExplainData();
        EXPECT_EQ(m_DefaultPara.nHighBitsNum, c.high) << c.code;
        EXPECT_EQ(m_DefaultPara.nBitsVariant, c.variant) << c.code;
    }

    // Green register words 8 to 10 are image words 64, 67 and 70.
    SetUp();
    Image(22, 0);
    usMain[64] = 1 << 8;
    usMain[67] = 31 | (0xF << 5);
    usMain[70] = 3;
    ExplainData();
    // Both values are split over two words. VC4_G has its lowest bit in bit 8 of word 64 and the
    // rest in bits 0-4 of word 67: 1 + 31 x 2 = 63. VC5_G takes bits 5-8 of word 67 and bits 0-1
    // of word 70: 15 + 3 x 16 = 63.
    EXPECT_EQ(VC4_G, 63);
    EXPECT_EQ(VC5_G, 63);
    // Red and blue sit in the words on either side of the green ones, so a wrong stride or offset
    // would make one of these non-zero.
    EXPECT_EQ(VC4_R, 0);
    EXPECT_EQ(VC4_B, 0);
}

TEST_F(DecoderTest, NoFittingModeLeavesTheDecodedSettings) {
    Image(4, 0);
    NoModeFits();
    // These three planted values must survive. With no result row the decode returns 7 and leaves
    // the default index, refresh rate and real high bits alone, while scan, shift length and
    // divider are already decoded.
    m_nDefaultIndex = 5;
    m_DefaultPara.nRefreshRate = 777;
    m_DefaultPara.nRealHighBitsNum = 3;
    EXPECT_EQ(ExplainData(), 7);
    EXPECT_EQ(m_nResultNum, 0);
    EXPECT_EQ(m_nScan, 64);
    EXPECT_EQ(m_nShiftLen, 2048);
    EXPECT_EQ(frequence, 64);
    EXPECT_EQ(Tsclk, 125);
    EXPECT_EQ(m_nDefaultIndex, 5);
    EXPECT_EQ(m_DefaultPara.nRefreshRate, 777);
    EXPECT_EQ(m_DefaultPara.nRealHighBitsNum, 3);
    EXPECT_EQ(usMain[44] >> 15, 1);
}

// Every register of the DU9832 block, from words of 9 random bits: the
// expected values were worked from the register table by a separate script.
struct SReg {
    // Holds the address of a register variable, not its value, so the table can be built before
    // the decode and read after it. The name labels a failure.
    const char* name;
    const int32_t* value;
    int expected;
};

TEST_F(DecoderTest, The9832RegisterBlock) {
    // Register words 0 to 23 of red, green and blue, interleaved from word 39.
    const uint16_t words[72] = {
        308, 358, 429, 216, 449, 197, 11,  270, 130, 36,  85,  380, 304, 148, 125, 11,  198, 503,
        245, 36,  370, 460, 213, 260, 466, 280, 292, 78,  236, 446, 351, 464, 406, 406, 397, 301,
        337, 311, 249, 14,  156, 415, 70,  209, 397, 324, 56,  89,  371, 96,  186, 384, 110, 14,
        393, 328, 82,  220, 166, 175, 239, 253, 296, 185, 288, 366, 137, 121, 468, 454, 108, 469,
    };
    const SReg expected[] = {
        {"EP_OE_L", &EP_OE_L, 52},
        {"EP_OE_H", &EP_OE_H, 177},
        {"DISMODE", &DISMODE, 1},
        {"N0_INI0", &N0_INI0, 3},
        {"N1_INI0_END", &N1_INI0_END, 257},
        {"N20_INI0", &N20_INI0, 2},
        {"N3_INI0", &N3_INI0, 0},
        {"N4_INI0", &N4_INI0, 12},
        {"N6_INI0", &N6_INI0, 92},
        {"N7_INI0", &N7_INI0, 0},
        {"NFLOOR", &NFLOOR, 42},
        {"P_OPEN", &P_OPEN, 1},
        {"N2_TOPEN_0", &N2_TOPEN_0, 0},
        {"VSEL_OT", &VSEL_OT, 3},
        {"N1_INI0_0", &N1_INI0_0, 9},
        {"N1_INI0_2", &N1_INI0_2, 11},
        {"N1_INI0_3", &N1_INI0_3, 13},
        {"N1_INI0_4", &N1_INI0_4, 11},
        {"N1_INI0_5", &N1_INI0_5, 11},
        {"N_NOEDIS_0", &N_NOEDIS_0, 28},
        {"EN_PWOFF", &EN_PWOFF, 0},
        {"VER", &VER, 1},
        {"EP_SCANINSIDE", &EP_SCANINSIDE, 0},
        {"NON_1", &NON_1, 227},
        {"CURRW1_R", &CURRW1_R, 199},
        {"CURRW2_R", &CURRW2_R, 302},
        {"SEL_VDS_R", &SEL_VDS_R, 2},
        {"M_CUP_R", &M_CUP_R, 1},
        {"VC4_R", &VC4_R, 29},
        {"VC5_R", &VC5_R, 50},
        {"VC6_R", &VC6_R, 23},
        {"VC8_R", &VC8_R, 45},
        {"VC9_R", &VC9_R, 28},
        {"VR1_R", &VR1_R, 20},
        {"VR2_R", &VR2_R, 29},
        {"VR3_R", &VR3_R, 32},
        {"VR7_R", &VR7_R, 17},
        {"VR10_R", &VR10_R, 8},
        {"VR11_R", &VR11_R, 58},
        {"VR12_R", &VR12_R, 28},
        {"V_DET_OPEN_R", &V_DET_OPEN_R, 0},
        {"V_DET_SHOT_R", &V_DET_SHOT_R, 0},
        {"M_CDN_R", &M_CDN_R, 1},
        {"P_BLSHUT_C_R", &P_BLSHUT_C_R, 68},
        {"P_BLSHUT_R_R", &P_BLSHUT_R_R, 37},
        {"CURRW1_G", &CURRW1_G, 337},
        {"CURRW2_G", &CURRW2_G, 390},
        {"SEL_VDS_G", &SEL_VDS_G, 0},
        {"M_CUP_G", &M_CUP_G, 0},
        {"VC4_G", &VC4_G, 25},
        {"VC5_G", &VC5_G, 7},
        {"VC6_G", &VC6_G, 52},
        {"VC8_G", &VC8_G, 27},
        {"VC9_G", &VC9_G, 60},
        {"VR1_G", &VR1_G, 13},
        {"VR2_G", &VR2_G, 57},
        {"VR3_G", &VR3_G, 20},
        {"VR7_G", &VR7_G, 52},
        {"VR10_G", &VR10_G, 48},
        {"VR11_G", &VR11_G, 1},
        {"VR12_G", &VR12_G, 24},
        {"V_DET_OPEN_G", &V_DET_OPEN_G, 7},
        {"V_DET_SHOT_G", &V_DET_SHOT_G, 6},
        {"M_CDN_G", &M_CDN_G, 0},
        {"P_BLSHUT_C_G", &P_BLSHUT_C_G, 36},
        {"P_BLSHUT_R_G", &P_BLSHUT_R_G, 102},
        {"CURRW1_B", &CURRW1_B, 75},
        {"CURRW2_B", &CURRW2_B, 72},
        {"SEL_VDS_B", &SEL_VDS_B, 1},
        {"M_CUP_B", &M_CUP_B, 0},
        {"VC4_B", &VC4_B, 61},
        {"VC5_B", &VC5_B, 45},
        {"VC6_B", &VC6_B, 37},
        {"VC8_B", &VC8_B, 27},
        {"VC9_B", &VC9_B, 25},
        {"VR1_B", &VR1_B, 62},
        {"VR2_B", &VR2_B, 62},
        {"VR3_B", &VR3_B, 28},
        {"VR7_B", &VR7_B, 35},
        {"VR10_B", &VR10_B, 51},
        {"VR11_B", &VR11_B, 34},
        {"VR12_B", &VR12_B, 46},
        {"V_DET_OPEN_B", &V_DET_OPEN_B, 7},
        {"V_DET_SHOT_B", &V_DET_SHOT_B, 0},
        {"M_CDN_B", &M_CDN_B, 0},
        {"P_BLSHUT_C_B", &P_BLSHUT_C_B, 41},
        {"P_BLSHUT_R_B", &P_BLSHUT_R_B, 82},
    };
    Image(22, 0);
    // Register word w of colour c (red 0, green 1, blue 2) lands in image word 39 + 3w + c; green
    // word 8 is 39 + 24 + 1 = 64.
    for (int i = 0; i < 72; ++i) usMain[39 + i] = words[i];
    ExplainData();
    for (const auto& r : expected) EXPECT_EQ(*r.value, r.expected) << r.name;
}

// CURRW1, CURRW2 and P_OPEN take the whole word above their first bit, so
// bits 9 to 15 of the image word enter the value.
TEST_F(DecoderTest, The9832WholeWordFieldsTakeTheHighBits) {
    Image(22, 0);
    usMain[39 + 3 * 6] = 0xA5A0;   // red register word 6
    usMain[39 + 3 * 7] = 0x8013;   // red register word 7
    // The low five bits of word 8 form the upper part of CURRW2_R, so 0 here leaves just what word
    // 7 gives, 0x8013 >> 5 = 0x400.
    usMain[39 + 3 * 8] = 0;        // red register word 8
    usMain[39 + 3 * 16] = 0xC300;  // red register word 16
    ExplainData();
    // 0xA5A0 >> 5 is 0x52D, and the low five bits of word 7 are 19. The high bits make the two
    // parts overlap, so they must be joined with OR: adding them would give 1629.
    EXPECT_EQ(CURRW1_R, 1341);  // 0x52D | 19 << 4
    EXPECT_EQ(CURRW2_R, 1024);  // 0x400
    EXPECT_EQ(P_OPEN, 195);     // 0xC3
    EXPECT_EQ(CURRW1_G, 0);
}

TEST_F(DecoderTest, The9832FieldsOutsideItsBlock) {
    // Order 9 in word 7 bits 12-15, shift length 0xFFF, control card 13,
    // 48 sub-frames at 50 Hz.
    Image(22, 0);
    usMain[7] = 9 << 12;
    // This decoder takes the shift length as stored, without the (n + 1) x 16 step of the 32-bit
    // image.
    usMain[4] = 0xFFF;
    // Bit 4 is set as well, so a card number read wider than four bits would be 29 and not 13.
    usMain[981] = 0x1D;
    usMain[1005] = 48 << 8;
    usMain[1008] = 50 << 8;
    ExplainData();
    EXPECT_EQ(m_rgbSeq, 9);
    EXPECT_EQ(m_nShiftLen, 0xFFF);
    EXPECT_EQ(m_nControlCardId, 13);
    EXPECT_EQ(m_DefaultPara.nRefreshRate, 48 * 50);
}

TEST_F(DecoderTest, The9918OeBeginLineClocksDeltaKAndHighEnable) {
    iniDLL6619(2);
    bLoad = 1;
    Set32(66, 26, 28, 7);  // green OE begin 7, blue 0
    Set32(67, 16, 16, 1);
    // Word 96 counts in ten-thousandths: 5000 reads as 0.5.
    uData[96] = 5000;
    m_strModulePath[0] = '\0';
    ExplainData();
    EXPECT_EQ(m_nOEBeginTimeG, 7);
    EXPECT_EQ(m_nOEBeginTimeB, 0);
    EXPECT_EQ(m_nHighEnable, 1);
    EXPECT_EQ(m_dDeltaK, 0.5);
    // Line clocks 0: (13 + T2) x (T1 + 16) x 1, with the library's T1 and T2.
    EXPECT_EQ(m_DefaultPara.nLineClocks, static_cast<int>((13 + g_dT2) * (g_dT1 + 16) * 1.0));
}

}  // namespace
