// The OE and 16-to-16 entries of the 9919 and the 9918: the words they leave
// in the images, the measured weights of the 9918's test mode and the scan
// text files of the debug option.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "ChipsmithFixture.h"
#include "Oe16t16Calc9918.h"
#include "WeightedOe9918.h"
#include "ParaArray.h"
#include "Sc9919.h"
#include "ScanModes.h"
#include "ScanTextDump.h"
#include "configDLL6619.h"

namespace {

class CTempFolder {
public:
    CTempFolder() {
        char name[] = "/tmp/oe16t16-test-XXXXXX";
        if (mkdtemp(name) != nullptr) m_path = name;
    }
    ~CTempFolder() {
        for (const std::string& f : m_files) unlink((m_path + "/" + f).c_str());
        rmdir(m_path.c_str());
    }
    std::string File(const std::string& name) {
        m_files.push_back(name);
        return m_path + "/" + name;
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(File(name)) << text;
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    std::vector<std::string> m_files;
};

std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

class OeCalcTest : public ChipsmithTest {
protected:
    void SetUp() override {
        ChipsmithTest::SetUp();
        unsetenv("CHIPSMITH_DEBUG");
        m_strScanTxtPath[0] = '\0';
        m_strModulePath[0] = '\0';
    }
    void TearDown() override {
        unsetenv("CHIPSMITH_DEBUG");
        m_strScanTxtPath[0] = '\0';
        m_strModulePath[0] = '\0';
    }
};

// ---- 9919 ------------------------------------------------------------------

constexpr uint16_t kUntouched = 0xBEEF;

class Oe9919Test : public OeCalcTest {
protected:
    void SetUp() override {
        OeCalcTest::SetUp();
        Start(7);
        bLoad = 1;
        m_nPulse = 5;
        m_nLowPulse = 5;
        m_nMinPulse = 5;
        m_dDeltaK = 1.0;
        m_nJianModeNuvalo = 0;
        m_n16to16Version = 0;
        m_nGammaStart = 7;
        m_nGammaMax = 0xFFFF;
        m_nShiftLen = 128;
        m_nScan = 16;
        m_dErrorSet0R = m_dErrorSet1R = m_dErrorSet2R = 0.0;
        // R0 scale 2.0: the float method's run segments like the first one.
        usMain[1015] = 200;
        ScanModeResult& r = m_ResultTable[0];
        r.mode9919 = ntMode9919[0];  // T 2, S 36
        r.dSlotClocks = 3000.0;
        r.nSlotClocks = 3000;
        r.nRefreshRate = 2160;
        r.nFrameRate = 60;
        r.nFrameMultiple = 1;
        r.nGrayMax = 65535;
        r.nUtilization = 92;
        m_nResultNum = 1;
        for (int i = 0; i < 200; ++i) usMain[FLEXOEADDR + i] = kUntouched;
        for (int i = 0; i < 40; ++i) usMain[FIXOEADDR + 15 + i] = kUntouched;
        for (int w = 1001; w <= 1006; ++w) usMain[w] = kUntouched;
    }
};

int Limit(int w) {
    return w < 10 ? 10 : (w > 8191 ? 8191 : w);
}

TEST_F(Oe9919Test, TwoSlotsSkipEveryFourthFlexibleWord) {
    m_n9739Mode = 8;
    oe_16t16_calc_for_9919(0, nullptr, nullptr, nullptr, nullptr, nullptr);
    for (int i = 0; i < 144; ++i) {
        const uint16_t w = usMain[FLEXOEADDR + i];
        if (i % 4 == 0) {
            EXPECT_EQ(w, kUntouched) << i;
            continue;
        }
        const int r = i / 4, e = i % 4 - 1;
        EXPECT_EQ(w & 7, e == 0 ? 6 : 2) << i;
        EXPECT_EQ(w >> 3, Limit(OeTtbl[r * 4 + e] + 5)) << i;
    }
    EXPECT_EQ(usMain[FLEXOEADDR + 144], kUntouched);
    EXPECT_EQ(usMain[FIXOEADDR + 32] & 7, 2);
    EXPECT_EQ(usMain[FIXOEADDR + 32] >> 3, Limit(OeTtbl[3] + 5));
    EXPECT_EQ(usMain[FIXOEADDR + 33], kUntouched);
    EXPECT_GE(gGammaStart, 2);
    EXPECT_EQ(gGammaStep, gGammaStart / 3 < 1 ? 1 : gGammaStart / 3);
}

// Four slots (key 9: T 4, S 18, 8 pieces): pieces 1 to 4 of every sub-frame
// go to the flexible words without a gap; piece 0 of sub-frame 0 goes to
// bits 3-15 of FIXOEADDR + 15, which the 9919 moves up by 10 words; slot 3
// gets three header words and its three pieces from FIXOEADDR + 32.
TEST_F(Oe9919Test, FourSlotsFillTheFixedWords) {
    m_n9739Mode = 9;
    LS9737ADDR = 400;
    usMain[FIXOEADDR + 25] = 0x0005;
    m_ResultTable[0].mode9919 = ntMode9919[9];
    ASSERT_EQ(ntMode9919[9].tNumber9919, 4);
    oe_16t16_calc_for_9919(0, nullptr, nullptr, nullptr, nullptr, nullptr);
    for (int r = 0; r < 18; ++r)
        for (int e = 1; e <= 4; ++e) {
            const uint16_t w = usMain[FLEXOEADDR + 4 * r + e - 1];
            EXPECT_EQ(w & 7, 2) << r << " " << e;
            EXPECT_EQ(w >> 3, Limit(OeTtbl[r * 8 + e] + 5)) << r << " " << e;
        }
    EXPECT_EQ(usMain[FLEXOEADDR + 72], kUntouched);
    EXPECT_EQ(usMain[FIXOEADDR + 25], (Limit(OeTtbl[0] + 5) << 3 | 5) & 0xFFFF);
    EXPECT_EQ(usMain[FIXOEADDR + 15], kUntouched);
    const uint16_t header[3] = {10 * 8 + 2, 10 * 8 + 1, 10 * 8};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(usMain[FIXOEADDR + 32 + i], header[i]) << i;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(usMain[FIXOEADDR + 35 + i], Limit(OeTtbl[5 + i] + 5) * 8 + 2) << i;
    EXPECT_EQ(usMain[FIXOEADDR + 38], kUntouched);
}

// More OE units than T x 8191: the OE words come from the cut budget.
TEST_F(Oe9919Test, BudgetIsCutForTheOeWords) {
    m_ResultTable[0].dSlotClocks = 20000.0;
    oe_16t16_calc_for_9919(0, nullptr, nullptr, nullptr, nullptr, nullptr);
    std::vector<Deconstrct9919> seg(72);
    int32_t oe[16], widths[144], bits[144];
    const ntmode9919ext row = Sc9919ExtRow(ntMode9919[0]);
    OeSegmentation2T9919(seg.data(), oe, 2 * 8191, 2, 36, row.pBitTbl, 1, 5, 2.0);
    GetOeTblBitTbl(seg.data(), 2, 36, widths, bits);
    for (int r = 0; r < 36; ++r)
        ASSERT_EQ(usMain[FLEXOEADDR + 4 * r + 1] >> 3, Limit(widths[4 * r] + 5)) << r;
    // The float method ran on the uncut budget.
    OeSegmentation2T9919(seg.data(), oe, 20000, 2, 36, row.pBitTbl, 0, 5, 2.0);
    GetOeTblBitTbl(seg.data(), 2, 36, widths, bits);
    for (int i = 0; i < 144; ++i) ASSERT_EQ(OeTtbl[i], widths[i]) << i;
}

// The scale is cut to four decimals before it multiplies the budget:
// 1.00009 counts as 1.0, so 16000 clocks give 16000 units, not 16001.
TEST_F(Oe9919Test, OeUnitsUseTheScaleCutToFourDecimals) {
    m_dDeltaK = 1.00009;
    m_ResultTable[0].dSlotClocks = 16000.0;
    oe_16t16_calc_for_9919(0, nullptr, nullptr, nullptr, nullptr, nullptr);
    std::vector<Deconstrct9919> seg(72);
    int32_t oe[16], widths[144], bits[144];
    const ntmode9919ext row = Sc9919ExtRow(ntMode9919[0]);
    OeSegmentation2T9919(seg.data(), oe, 16000, 2, 36, row.pBitTbl, 1, 5, 2.0);
    GetOeTblBitTbl(seg.data(), 2, 36, widths, bits);
    for (int r = 0; r < 36; ++r)
        for (int e = 0; e < 3; ++e)
            ASSERT_EQ(usMain[FLEXOEADDR + 4 * r + 1 + e] >> 3, Limit(widths[4 * r + e] + 5))
                << r << " " << e;
}

// From three slots up the second of the four flexible words of a sub-frame
// carries the special code; with two slots word 931 bit 7 gives the fixed
// word code 6.
TEST_F(Oe9919Test, SpecialAndFixedCodesOfTheSlotWords) {
    m_n9739Mode = 8;
    usMain[931] = 0x0080;
    oe_16t16_calc_for_9919(0, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(usMain[FIXOEADDR + 32] & 7, 6);
    usMain[931] = 0x0040;
    oe_16t16_calc_for_9919(0, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(usMain[FIXOEADDR + 32] & 7, 2);

    LS9737ADDR = 400;
    m_ResultTable[0].mode9919 = ntMode9919[9];
    ASSERT_EQ(ntMode9919[9].tNumber9919, 4);
    oe_16t16_calc_for_9919(0, nullptr, nullptr, nullptr, nullptr, nullptr);
    for (int r = 0; r < 18; ++r)
        for (int e = 1; e <= 4; ++e)
            EXPECT_EQ(usMain[FLEXOEADDR + 4 * r + e - 1] & 7, e == 2 ? 6 : 2) << r << " " << e;
}

// Three slots (key 3: T 3, S 28, 6 pieces): pieces 1 to 4 of every
// sub-frame fill the flexible words without a gap, piece 5 of sub-frame 0
// alone goes to FIXOEADDR + 32, and no slot gets header words.
TEST_F(Oe9919Test, ThreeSlotsPutTheLastPieceInOneFixedWord) {
    m_n9739Mode = 8;
    LS9737ADDR = 400;
    m_ResultTable[0].mode9919 = ntMode9919[3];
    ASSERT_EQ(ntMode9919[3].tNumber9919, 3);
    ASSERT_EQ(ntMode9919[3].subframeCount9919, 28);
    oe_16t16_calc_for_9919(0, nullptr, nullptr, nullptr, nullptr, nullptr);
    for (int r = 0; r < 28; ++r)
        for (int e = 1; e <= 4; ++e) {
            const uint16_t w = usMain[FLEXOEADDR + 4 * r + e - 1];
            EXPECT_EQ(w & 7, e == 2 ? 6 : 2) << r << " " << e;
            EXPECT_EQ(w >> 3, Limit(OeTtbl[r * 6 + e] + 5)) << r << " " << e;
        }
    EXPECT_EQ(usMain[FLEXOEADDR + 112], kUntouched);
    EXPECT_EQ(usMain[FIXOEADDR + 32], Limit(OeTtbl[5] + 5) * 8 + 2);
    EXPECT_EQ(usMain[FIXOEADDR + 33], kUntouched);
}

TEST_F(Oe9919Test, SpecialCodeFollowsTheRowDecoderMode) {
    const struct { int mode, code; } cases[] = {{8, 6}, {9, 2}, {2, 6}, {0, 2}, {12, 2}, {20, 6}};
    for (const auto& c : cases) {
        m_n9739Mode = c.mode;
        oe_16t16_calc_for_9919(0, nullptr, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(usMain[FLEXOEADDR + 1] & 7, c.code) << c.mode;
    }
}

TEST_F(Oe9919Test, DefaultWordsFromTheRow) {
    m_ResultTable[0].nFrameMultiple = 3;
    oe_16t16_calc_for_9919(0, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(usMain[1001], 7);
    EXPECT_EQ(usMain[1002], 0xFFFF);
    EXPECT_EQ(usMain[1004], 60);
    EXPECT_EQ(usMain[1005], 2 | 36 << 8);
    EXPECT_EQ(usMain[1006] & 0xFF, 2);
    EXPECT_EQ(usMain[1006] >> 8, kUntouched >> 8);
    EXPECT_EQ(m_DefaultPara.nHighBitsNum, 2);
    EXPECT_EQ(m_DefaultPara.nSubFrameNum, 36);
    EXPECT_EQ(m_DefaultPara.nRealHighBitsNum, 4);
    EXPECT_EQ(m_DefaultPara.nRepeatNum, 3);
    EXPECT_EQ(m_DefaultPara.nLineClocks, 3000);
}

TEST_F(Oe9919Test, IndexMinusOneKeepsTheDefaultWords) {
    oe_16t16_calc_for_9919(-1, nullptr, nullptr, nullptr, nullptr, nullptr);
    for (int w = 1001; w <= 1006; ++w) EXPECT_EQ(usMain[w], kUntouched) << w;
    EXPECT_EQ(m_DefaultPara.nSubFrameNum, 0);
}

// Version 3 copies the float method's words over 1024..5119, the third
// block as low and high halves.
TEST_F(Oe9919Test, Version3CopiesTheFloatWords) {
    m_n16to16Version = 3;
    for (int i = 1024; i < 5120; ++i) usMain[i] = kUntouched;
    oe_16t16_calc_for_9919(0, nullptr, nullptr, nullptr, nullptr, nullptr);
    const new16t16tmp& d = new16t16tmpmem_2;
    for (int i = 0; i < 1024; ++i) {
        ASSERT_EQ(usMain[1024 + i], static_cast<uint16_t>(d.nDmWordsA[i])) << i;
        ASSERT_EQ(usMain[2048 + i], static_cast<uint16_t>(d.nDmWordsB[i])) << i;
        ASSERT_EQ(usMain[3072 + 2 * i], static_cast<uint32_t>(d.nDmWordsC[i]) & 0xFFFF) << i;
        ASSERT_EQ(usMain[3073 + 2 * i], static_cast<uint32_t>(d.nDmWordsC[i]) >> 16) << i;
    }
    // The top samples reach the full-scale level, whose code is 65535 or
    // one whose light truncates to it.
    EXPECT_GT(d.nDmWordsC[1023], 0);
    EXPECT_EQ(usMain[5120], 0);
}

TEST_F(Oe9919Test, HexScanFileHas1024Lines) {
    CTempFolder dir;
    const std::string path = dir.File("scan.txt");
    std::snprintf(m_strScanTxtPath, kModulePathSize, "%s", path.c_str());
    oe_16t16_calc_for_9919(0, nullptr, nullptr, nullptr, nullptr, nullptr);
    const std::vector<std::string> lines = Lines(path);
    ASSERT_EQ(lines.size(), 1024u);
    // Sub-frame 35 first: place 0 its slot 1, place 1 its slot 0.
    char want[16];
    std::snprintf(
        want, sizeof(want), "%04X,",
        (Toe9919[35 * 2 + 1].nNextBit & 0xFFFF) | ((Toe9919[35 * 2].nNextBit & 0xFFFF) << 4));
    EXPECT_EQ(lines[0], want);
    EXPECT_EQ(lines[1], "0000,");
    for (int i = 144; i < 512; ++i) ASSERT_EQ(lines[i], "0000,") << i;
    // Shift length / 16, T, scan, S, groups, groups x S, sub-OE, A + B, C.
    const char* params[9] = {"0008,", "0002,", "0010,", "0024,", "0001,",
                             "0024,", "0BB8,", "000A,", "0002,"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(lines[512 + i], params[i]) << i;
    for (int i = 521; i < 1024; ++i) ASSERT_EQ(lines[i], "0000,") << i;
}

TEST_F(Oe9919Test, CardTwoScanFile) {
    CTempFolder dir;
    const std::string path = dir.File("scan.txt");
    std::snprintf(m_strScanTxtPath, kModulePathSize, "%s", path.c_str());
    m_nControlCardId = 2;
    oe_16t16_calc_for_9919(0, nullptr, nullptr, nullptr, nullptr, nullptr);
    const std::vector<std::string> lines = Lines(path);
    // Field, 72 slot lines, blank, Switch, 36, "0,35", 35 x "0,0", blank, Scan, 0.
    ASSERT_EQ(lines.size(), 1u + 72 + 1 + 1 + 1 + 1 + 35 + 1 + 1 + 1);
    EXPECT_EQ(lines[0], "Field");
    EXPECT_EQ(lines[1], std::to_string(Toe9919[71].nNextBit) + ",1224");
    EXPECT_EQ(lines[73], "");
    EXPECT_EQ(lines[74], "Switch");
    EXPECT_EQ(lines[75], "36");
    EXPECT_EQ(lines[76], "0,35");
    EXPECT_EQ(lines[77], "0,0");
    EXPECT_EQ(lines[111], "0,0");
    EXPECT_EQ(lines[113], "Scan");
    EXPECT_EQ(lines[114], "0");
}

// The scan file is a debug aid: no option, no file; a path that is not
// absolute or climbs out with ".." is refused.
// The engine reads the file back as the card's scan table: it is written
// whenever a checked path is set, with no debug option (the variable is
// cleared for every case), and never without a path.
TEST_F(Oe9919Test, ScanFileNeedsOnlyACheckedPath) {
    CTempFolder dir;
    const std::string path = dir.File("scan.txt");
    oe_16t16_calc_for_9919(0, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(access(path.c_str(), F_OK), 0);
    std::snprintf(m_strScanTxtPath, kModulePathSize, "%s", path.c_str());
    oe_16t16_calc_for_9919(0, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(Lines(path).size(), 1024u);

    std::string checked;
    EXPECT_TRUE(ScanTextPathChecked(path.c_str(), checked));
    EXPECT_EQ(checked, path);
    const std::string bad[] = {"scan.txt",
                               dir.Path() + "/../scan.txt",
                               dir.Path() + "/./scan.txt",
                               dir.Path() + "/missing/scan.txt",
                               dir.Path() + "/",
                               dir.Path(),
                               ""};
    for (const std::string& b : bad) EXPECT_FALSE(ScanTextPathChecked(b.c_str(), checked)) << b;
}

// ---- 9918 ------------------------------------------------------------------

class Oe9918Test : public OeCalcTest {
protected:
    void SetUp() override {
        OeCalcTest::SetUp();
        Start(0);
        bLoad = 1;
        std::memset(uData, 0, sizeof(uData));
        std::memset(&m_par, 0, sizeof(m_par));
        m_nDeltaN = 0;
        m_nTestMode = 0;
        m_nScan = 16;
        Tsclk = 125;
        m_nFieldFrequence = 60;
        m_nGammaStart = 3;
        m_nGammaMax = 0x7FFF;
        ScanModeResult& r = m_ResultTable[0];
        r.nModeId = 38;  // T 2, S 30
        r.nTCount = 2;
        r.nSubframes = 30;
        r.nRefreshRate = 3600;
        r.nFrameRate = 120;
        r.nFrameMultiple = 2;
        r.nGrayMax = 4000;
        r.nSlotClocks = 500;
        r.dDeltaKRatio = 1.0;
        m_nResultNum = 1;
        // The work record as the OE dispatch prepares it for the row in force.
        m_par.nModeRow = 0;
        m_par.pBaseWeight = m_dBaseWeight_16_16;
        m_par.nShiftLen = 100;
        m_par.dFreqDiv = 1.0;
        for (int i = 0; i < 512; ++i) low[i] = static_cast<uint8_t>(i * 7);
        for (int i = 0; i < 256; ++i) middle[i] = static_cast<uint16_t>(i * 263);
        for (int i = 0; i < 128; ++i) high[i] = 0x01000193u * i;
    }
    uint32_t high[128];
    uint16_t middle[256];
    uint8_t low[512];
};

TEST_F(Oe9918Test, TwoSlotRowCountsAndSlotCodes) {
    for (int i = 82; i < 96; ++i) uData[i] = 0xDEADBEEF;
    int count = -1;
    oe_16t16_calc_for_9918(0, nullptr, &count, high, middle, low);
    EXPECT_EQ(count, 60);
    for (int i = 82; i < 96; ++i) EXPECT_EQ(uData[i], 0u) << i;
    // Codes of slots c = 0 and 1: 0x7000 + c x 256 + (4e + s) x 16 + T - 1.
    for (int c = 0; c < 2; ++c) {
        const uint32_t a = uData[80 + c] >> 16;
        EXPECT_EQ(a & 0xF00F, 0x7001u) << c;
        EXPECT_EQ((a >> 8) & 0xF, static_cast<uint32_t>(c)) << c;
    }
    EXPECT_EQ(uData[80] & 0xFFFF, uData[81] >> 16);
    EXPECT_EQ(uData[81] & 0xFFFF, uData[80] >> 16);
}

// The blue tables are the caller's buffers at the end; their packing:
// bytes as little-endian words, 16-bit pairs, 32-bit entries.
TEST_F(Oe9918Test, GrayCodeWordsGoToTheImage) {
    int count = 0;
    oe_16t16_calc_for_9918(0, nullptr, &count, high, middle, low);
    for (int i = 0; i < 128; ++i) {
        const uint32_t bytes = low[4 * i] | low[4 * i + 1] << 8 | low[4 * i + 2] << 16 |
                               static_cast<uint32_t>(low[4 * i + 3]) << 24;
        ASSERT_EQ(uData[512 + 256 + i], bytes) << i;
        ASSERT_EQ(uData[1024 + 256 + i], middle[2 * i] | static_cast<uint32_t>(middle[2 * i + 1])
                                                             << 16)
            << i;
        ASSERT_EQ(uData[1536 + 256 + i], high[i]) << i;
    }
}

TEST_F(Oe9918Test, WithoutTablesTheGrayCodeWordsStay) {
    for (int i = 512; i < 1920; ++i) uData[i] = 0x5A5A5A5A;
    int count = 0;
    oe_16t16_calc_for_9918(0, nullptr, &count, high, nullptr, low);
    for (int i = 512; i < 1920; ++i) ASSERT_EQ(uData[i], 0x5A5A5A5Au) << i;
    EXPECT_EQ(count, 60);
}

TEST_F(Oe9918Test, DefaultWords) {
    int count = 0;
    oe_16t16_calc_for_9918(5, nullptr, &count, nullptr, nullptr, nullptr);
    EXPECT_EQ(uData[71] & 0x1F, 29u);
    EXPECT_EQ(uData[70] & 0x3F, 1u);
    EXPECT_EQ(uData[101], 3u | 0x7FFFu << 16);
    EXPECT_EQ(uData[102], 3600u | 120u << 16);
    EXPECT_EQ(uData[103], 2u | 30u << 16);
    EXPECT_EQ(uData[104] & 0xFFFF, 2u);
    EXPECT_EQ(uData[104] >> 16, static_cast<uint32_t>(m_ResultTable[0].nUtilization));
    EXPECT_EQ(uData[105] & 0xFFFF, 4000u);
    EXPECT_EQ((uData[107] >> 2) & 0xFF, 0u);
    EXPECT_EQ((uData[107] >> 10) & 0xFFFF, 500u);
    EXPECT_EQ(m_DefaultPara.nSubFrameNum, 30);
    EXPECT_EQ(m_DefaultPara.nRepeatNum, 2);
}

TEST_F(Oe9918Test, DeltaNIsRaisedUntilOneGroupRemains) {
    m_ResultTable[0].nFrameMultiple = 0;
    m_nDeltaN = -2;
    int count = 0;
    oe_16t16_calc_for_9918(0, nullptr, &count, nullptr, nullptr, nullptr);
    EXPECT_EQ(m_nDeltaN, 1);
    EXPECT_EQ((uData[107] >> 2) & 0xFF, 255u);
    EXPECT_EQ(uData[70] & 0x3F, 0u);
}

// Usage: (groups + delta N) x W / D, D = Tsclk x 10000 / field rate / scan
// = 1250000 / 60 / 16 = 1302; the sub-OE goes to bits 10-25 of word 107.
TEST_F(Oe9918Test, UsageAndWideSubOe) {
    m_ResultTable[0].nSlotClocks = 40000;
    int count = 0;
    oe_16t16_calc_for_9918(0, nullptr, &count, nullptr, nullptr, nullptr);
    long long w = 0;
    for (int i = 0; i < 60; ++i) w += m_par.slots[i].nWidthA + m_par.slots[i].nWidthB;
    ASSERT_GT(w, 0);
    EXPECT_EQ(m_ResultTable[0].nUtilization, static_cast<int>(2 * w / 1302));
    EXPECT_EQ((uData[107] >> 10) & 0xFFFF, 40000u);
}

// The card-2 form lists the sub-frames from the last, each its last slot
// first; the hex form packs the same order four values to a line, and its
// group count is raised to at least 1.
TEST_F(Oe9918Test, ScanFilesListTheSubframesFromTheLast) {
    m_ResultTable[0].nModeId = 20;  // T 8, S 8
    m_DefaultPara.nRepeatNum = 0;
    m_nDeltaN = -1;
    CTempFolder dir;
    const std::string path = dir.File("scan.txt");
    std::snprintf(m_strScanTxtPath, kModulePathSize, "%s", path.c_str());
    int count = 0;
    oe_16t16_calc_for_9918(0, nullptr, &count, nullptr, nullptr, nullptr);
    const auto v = [](int r, int k) { return m_par.slots[r * 8 + k].nLoadBit & 0xFFFF; };
    std::vector<std::string> lines = Lines(path);
    ASSERT_EQ(lines.size(), 1024u);
    char want[16];
    std::snprintf(want, sizeof want, "%04X,",
                  (v(7, 7) | v(7, 0) << 4 | v(7, 1) << 8 | v(7, 2) << 12) & 0xFFFF);
    EXPECT_EQ(lines[0], want);
    std::snprintf(want, sizeof want, "%04X,",
                  (v(6, 3) | v(6, 4) << 4 | v(6, 5) << 8 | v(6, 6) << 12) & 0xFFFF);
    EXPECT_EQ(lines[5], want);
    EXPECT_EQ(lines[132], "0001,") << "0 groups + delta N raised to 1";
    EXPECT_EQ(lines[133], "0008,");

    m_nControlCardId = 2;
    oe_16t16_calc_for_9918(0, nullptr, &count, nullptr, nullptr, nullptr);
    lines = Lines(path);
    ASSERT_GE(lines.size(), 1u + 64 + 3 + 8);
    EXPECT_EQ(lines[0], "Field");
    EXPECT_EQ(lines[1], std::to_string(v(7, 7)) + ",1224");
    EXPECT_EQ(lines[2], std::to_string(v(7, 0)) + ",1224");
    EXPECT_EQ(lines[9], std::to_string(v(6, 7)) + ",1224");
    EXPECT_EQ(lines[66], "Switch");
    EXPECT_EQ(lines[67], "8");
    EXPECT_EQ(lines[68], "0,7");
    EXPECT_EQ(lines[75], "56,63");
}

TEST_F(Oe9918Test, WorkRecordReceivesTheSegments) {
    std::vector<OeSlot> work(60);
    int count = 0;
    oe_16t16_calc_for_9918(0, work.data(), &count, nullptr, nullptr, nullptr);
    for (int i = 0; i < 60; ++i) {
        EXPECT_EQ(work[i].nWidthA, m_par.slots[i].nWidthA) << i;
        EXPECT_EQ(work[i].nPosA, m_par.slots[i].nPosA) << i;
    }
}

// Segments laid out by hand for T 2 and three sub-frames: slot 0 one pulse
// of position 0, slot 1 two pulses (positions 1 and 0).
TEST(Sc9918SlotWordsTest, WidthsAndCodesFromTheSegments) {
    static Para par;
    std::memset(&par, 0, sizeof(par));
    for (int r = 0; r < 3; ++r) {
        par.slots[2 * r] = OeSlot{0, 15, 16, 0, 16, 100 + r, 0, 0};
        par.slots[2 * r + 1] = OeSlot{2, 14, 15, 1, 0, 50 + r, 30 + r, 0};
    }
    std::memset(uData, 0, 256 * sizeof(uint32_t));
    Sc9918SlotWords(par, 2, 3);
    // Position T - 2 = 0 first lies in slot 0 (one pulse): both words A - 1.
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(uData[r], 99u + r) << r;
        EXPECT_EQ(uData[128 + r], 99u + r) << r;
        // Position T - 1 = 1 lies in slot 1: B - 1 and A - 1.
        EXPECT_EQ(uData[32 + r], 29u + r) << r;
        EXPECT_EQ(uData[160 + r], 49u + r) << r;
    }
    // First sub-frame, slot 1 then slot 0.
    EXPECT_EQ(uData[112], 29u);
    EXPECT_EQ(uData[240], 49u);
    EXPECT_EQ(uData[113], 99u);
    EXPECT_EQ(uData[241], 99u);
    // c = 0: slot 1 (position 1 = T - 1: e 3; kind 2: s 3) 0x7000 + 0 + 0xF0 + 1;
    // c = 1: slot 0 (position 0 = T - 2: e 1; kind 0: s 1) 0x7000 + 0x100 + 0x50 + 1.
    EXPECT_EQ(uData[80], 0x70F1u << 16 | 0x7151u);
    EXPECT_EQ(uData[81], 0x7151u << 16 | 0x70F1u);
}

// A width of 0 is written as 0, not as a width less one.
TEST(Sc9918SlotWordsTest, ZeroWidthsStayZero) {
    static Para par;
    std::memset(&par, 0, sizeof(par));
    par.slots[0] = OeSlot{2, 15, 14, 0, 1, 0, 0, 0};
    par.slots[1] = OeSlot{2, 14, 15, 1, 0, 5, 0, 0};
    for (int i = 0; i < 256; ++i) uData[i] = 0x11111111;
    Sc9918SlotWords(par, 2, 1);
    EXPECT_EQ(uData[0], 0u);
    EXPECT_EQ(uData[128], 0u);
    EXPECT_EQ(uData[32], 0u);
    EXPECT_EQ(uData[160], 0u);
}

TEST(Sc9918SlotWordsTest, NoSlotAtTheSecondLastPositionKeepsItsWords) {
    static Para par;
    std::memset(&par, 0, sizeof(par));
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 3; ++k) par.slots[3 * r + k] = OeSlot{0, 15, 16, 0, 16, 10, 0, 0};
    for (int i = 0; i < 256; ++i) uData[i] = 0x11111111;
    Sc9918SlotWords(par, 3, 2);
    for (int r = 0; r < 32; ++r) {
        EXPECT_EQ(uData[r], 0x11111111u) << r;
        EXPECT_EQ(uData[128 + r], 0x11111111u) << r;
    }
}

// ---- measured weights of the 9918 -------------------------------------------

std::string Numbers(int n, double base, double step) {
    std::string s;
    for (int i = 0; i < n; ++i) s += std::to_string(base + (i == 0 ? 0.0 : step * i)) + "\n";
    return s;
}

TEST(ReadTestWeights9918Test, SeventeenNumbersGiveSixteenWeights) {
    CTempFolder dir;
    dir.Write("w.txt", Numbers(17, 10.0, 2.0));
    double w[16] = {};
    ASSERT_TRUE(ReadTestWeights9918((dir.Path() + "/w.txt").c_str(), w));
    // Level p + 1 minus the base, bit p at entry 15 - p.
    for (int p = 0; p < 16; ++p) EXPECT_DOUBLE_EQ(w[15 - p], 2.0 * (p + 1)) << p;
}

// Regression: a short or broken file used to leave unread numbers in the
// weights; the weights stay at their defaults now.
TEST(ReadTestWeights9918Test, ShortOrBrokenFilesKeepTheWeights) {
    CTempFolder dir;
    const std::pair<const char*, std::string> cases[] = {
        {"short.txt", Numbers(16, 1.0, 1.0)},
        {"empty.txt", ""},
        {"word.txt", Numbers(8, 1.0, 1.0) + "abc\n" + Numbers(8, 1.0, 1.0)},
        {"nan.txt", Numbers(5, 1.0, 1.0) + "nan\n" + Numbers(11, 1.0, 1.0)},
        {"inf.txt", "inf\n" + Numbers(16, 1.0, 1.0)},
        {"huge.txt", "-1e308\n1e308\n" + Numbers(15, 1.0, 1.0)},
    };
    for (const auto& c : cases) {
        dir.Write(c.first, c.second);
        double w[16];
        for (double& x : w) x = 7.0;
        EXPECT_FALSE(ReadTestWeights9918((dir.Path() + "/" + c.first).c_str(), w)) << c.first;
        for (double x : w) EXPECT_EQ(x, 7.0) << c.first;
    }
    double w[16] = {};
    EXPECT_FALSE(ReadTestWeights9918((dir.Path() + "/missing.txt").c_str(), w));
}

TEST_F(Oe9918Test, TestModeTwoTakesTheMeasuredWeights) {
    CTempFolder dir;
    dir.Write("test_r.txt", Numbers(17, 0.0, 1.0));
    dir.Write("test_g.txt", Numbers(17, 0.0, 2.0));
    dir.Write("test_b.txt", Numbers(17, 5.0, 3.0));
    std::snprintf(m_strModulePath, kModulePathSize, "%s/", dir.Path().c_str());
    m_nTestMode = 2;
    int count = 0;
    oe_16t16_calc_for_9918(0, nullptr, &count, high, middle, low);
    // Blue is weighed last.
    for (int p = 0; p < 16; ++p) EXPECT_DOUBLE_EQ(m_par.dWeight[15 - p], 3.0 * (p + 1)) << p;
}

// Red has its file, green and blue have none: blue ends with the weights
// the computation gives it.
TEST_F(Oe9918Test, MissingTestFileKeepsTheComputedWeights) {
    CTempFolder dir;
    dir.Write("test_r.txt", Numbers(17, 0.0, 1.0));
    std::snprintf(m_strModulePath, kModulePathSize, "%s/", dir.Path().c_str());
    m_nTestMode = 2;
    int count = 0;
    oe_16t16_calc_for_9918(0, nullptr, &count, high, middle, low);
    static Para again;
    again = m_par;
    ComputeWeight(&again, 2);
    for (int i = 0; i < 16; ++i) EXPECT_DOUBLE_EQ(m_par.dWeight[i], again.dWeight[i]) << i;
}

TEST_F(Oe9918Test, HexScanFileOfEightSubframes) {
    m_ResultTable[0].nModeId = 20;  // T 8, S 8
    m_nShiftLen = 64;
    m_DefaultPara.nRepeatNum = 3;
    m_DefaultPara.nLineClocks = 700;
    CTempFolder dir;
    const std::string path = dir.File("scan.txt");
    std::snprintf(m_strScanTxtPath, kModulePathSize, "%s", path.c_str());
    int count = 0;
    oe_16t16_calc_for_9918(0, nullptr, &count, nullptr, nullptr, nullptr);
    const std::vector<std::string> lines = Lines(path);
    ASSERT_EQ(lines.size(), 1024u);
    for (int i = 32; i < 128; ++i) ASSERT_EQ(lines[i], "0000,") << i;
    // Shift length / 16, T, scan, S, groups + delta N, times S, sub-OE of the
    // previous calculation.
    const char* params[7] = {"0004,", "0008,", "0010,", "0008,", "0003,", "0018,", "02BC,"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(lines[128 + i], params[i]) << i;
    for (int i = 135; i < 1024; ++i) ASSERT_EQ(lines[i], "0000,") << i;
}

}  // namespace
