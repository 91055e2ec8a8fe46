// OE calculation of the 9929 family: frame length, cap, OE-word layouts,
// default-mode words, test-data correction, dumps and the scan text file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "NeighbourServices.h"
#include "Oe9929Family.h"
#include "OeRoutines.h"
#include "ScanModes.h"
#include "TestData9929.h"
#include "TestEnv.h"
#include "TimingSettings.h"
#include "configDLL6619.h"

// The colour errors come from the parameter API, which this program stands
// in for: the four values of each colour as the case sets them.
double g_error[3][4];
extern "C" int GetError(int colour, double* e0, double* e1, double* e2, double* e3) {
    if (colour < 0 || colour > 2) return 6;
    *e0 = g_error[colour][0];
    *e1 = g_error[colour][1];
    *e2 = g_error[colour][2];
    *e3 = g_error[colour][3];
    return 0;
}

namespace {

int g_seg = 0;
int g_red = 0;
int g_green = 0;

// Slot values 1000 c + 20 g + k + 10; the segment length is kept.
int Known(int seg, int, int, double, int32_t* oe, ntmodext* m, int32_t*) {
    g_seg = seg;
    for (int c = 0; c < 3; ++c)
        for (int g = 0; g < m->nSub; ++g)
            for (int k = 0; k < m->nT; ++k)
                oe[(c * m->nSub + g) * m->nT + k] = 1000 * c + 20 * g + k + 10;
    if (g_red != 0) oe[0] = g_red;
    if (g_green != 0) oe[m->nSub * m->nT] = g_green;
    return 0;
}

const ntmodext* Find(int id) {
    for (const ntmodext* p = ntMode9929; p->nT != 0; ++p)
        if (p->nMode == id) return p;
    return nullptr;
}

class Oe9929Test : public ::testing::Test {
protected:
    // A row of its own codes 3 and 5, error 5 at code 3 in every colour,
    // current words 5, 2, 7 and weights 4 and 100, dumped; returns the
    // table file.
    std::string DumpOfTwoCodes() {
        static const int32_t codes[2] = {3, 5};
        Mode().nT = 2;
        Mode().nSub = 1;
        Mode().pBitTbl = codes;
        for (int c = 0; c < 3; ++c) g_error[c][3] = 5.0;
        std::memset(oefixarrayCur2, 0, sizeof(oefixarrayCur2));
        oefixarrayCur2[0] = 5;
        oefixarrayCur2[2] = 2;
        oefixarrayCur2[4] = 7;
        m_par.uOeTable[0] = 4;
        m_par.uOeTable[1] = 100;
        output_9929_oetable_file(1000);
        return fenxtest::ReadFile(Folder() + "oeTable.txt");
    }
    void SetUp() override {
        std::memset(usMain, 0, sizeof(usMain));
        std::memset(m_ResultTable, 0, sizeof(m_ResultTable));
        std::memset(&m_DefaultPara, 0, sizeof(m_DefaultPara));
        std::memset(&m_par, 0, sizeof(m_par));
        std::memset(g_error, 0, sizeof(g_error));
        std::memset(oefixarrayOld, 0, sizeof(oefixarrayOld));
        std::memset(oefixarrayCur, 0, sizeof(oefixarrayCur));
        std::memset(OuterOe, 0, sizeof(OuterOe));
        std::memset(OuterShift, 0, sizeof(OuterShift));
        ifUseOuterMode = 0;
        m_strTestFile[0] = '\0';
        m_strScanTxtPath[0] = '\0';
        // The dumps go beside the program.
        std::snprintf(m_strModulePath, kModulePathSize, "%s", Folder().c_str());
        nchipID = 4;
        m_nVersionID = 0;
        m_n9739Mode = 0;
        m_nDefaultIndex = 0;
        m_nSpecial = 0;
        m_rgbSeq = 0;
        m_nJianMode = 0;
        m_nJianModeNuvalo = 0;
        m_n16to16Mode = 0;
        m_n16to16Version = 0;
        std::memset(&new16t16tmpmem_2, 0, sizeof(new16t16tmpmem_2));
        m_nPulse = 5;
        m_nLowPulse = 5;
        m_nMinPulse = 5;
        m_dDeltaK = 1.0;
        m_n9930cFactor = 0;
        m_n9930SetValue0 = m_n9930SetValue1 = m_n9930SetValue2 = 0;
        m_nControlCardId = 1;
        IP_ADDR = 4;
        LS9929ADDR = 126;
        FIXOEADDR = 262;
        FLEXOEADDR = 308;
        g_red = g_green = 0;
        // Mode 6: T 5, R 60, four groups.
        ScanModeResult& r = m_ResultTable[0];
        r.mode = *Find(6);
        r.mode.pOeCalc = Known;
        r.dSlotClocks = 1000.0;
        r.nRefreshRate = 1440;
        r.nFrameRate = 240;
        r.nFrameMultiple = 4;
        r.nSlotClocks = 1000;
    }
    static ntmodext& Mode() { return m_ResultTable[0].mode; }
    static void Run(int index = 0) {
        oe_16t16_calc_for_9929_9926_9961_9930(index, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    static int Bits(int w) {
        uint16_t v = 0;
        GetBit16(w, 3, 15, &v, false, false);
        return v;
    }
    static int Low3(int w) {
        uint16_t v = 0;
        GetBit16(w, 0, 2, &v, false, false);
        return v;
    }
    static std::string Folder() { return fenxtest::HomeDir() + "/"; }
    static std::string TestFile(const std::string& text) {
        const std::string path = fenxtest::HomeDir() + "/testdata.txt";
        EXPECT_TRUE(fenxtest::WriteFile(path, text));
        std::snprintf(m_strTestFile, kModulePathSize, "%s", path.c_str());
        return path;
    }
};

TEST_F(Oe9929Test, FrameLengthLimitsAndDeltaKCut) {
    struct {
        double subOe, deltaK;
        int t2Less, frame;
    } cases[] = {
        {20000.0, 1.0, 0, 16382}, {20000.0, 1.0, 1, 20000}, {40000.0, 1.0, 1, 32764},
        {16000.0, 1.0, 0, 16000}, {16000.0, 1.0, 1, 16000}, {100000.0, 0.99999, 2, 99990},
        {32765.0, 1.0, 1, 32764}, {70000.0, 1.0, 4, 65528}, {65528.0, 1.0, 4, 65528},
    };
    for (const auto& c : cases) {
        SetUp();
        m_ResultTable[0].dSlotClocks = c.subOe;
        m_dDeltaK = c.deltaK;
        Mode().nT2 = Mode().nT - c.t2Less;
        Run();
        EXPECT_EQ(g_seg, c.frame) << c.subOe << " " << c.t2Less;
        // The dump shows the same limited length.
        const std::string text = fenxtest::ReadFile(Folder() + "oeTable.txt");
        EXPECT_NE(text.find("nFrameLen=" + std::to_string(c.frame) + " "), std::string::npos)
            << c.subOe << " " << c.t2Less;
    }
}

TEST_F(Oe9929Test, RedBlockCappedGreenNot) {
    g_red = 9000;
    g_green = 9000;
    Run();
    EXPECT_EQ(m_par.uOeTable[0], 8191u);
    EXPECT_EQ(m_par.uOeTable[300], 9000u);
    EXPECT_EQ(sc9929_bak_oetbl[0], 8191);
}

// One case per layout: chip, version, row-decoder mode, Y2, and words with
// the value the layout gives them from the slot values 1000 c + 20 g + k + 10
// (last slot P + OE - 1 = 18 + 1000 c + 20 g), low pulses 10, 11, 12 and the
// set value 10.
enum Kind { kWord, kHigh, kLow };
struct SCheck {
    int word;
    Kind kind;
    int value;
};
struct SLayoutCase {
    const char* name;
    int chip, version, mode, y2;
    std::vector<SCheck> checks;
};

TEST_F(Oe9929Test, TenOeWordLayouts) {
    const std::vector<SLayoutCase> cases = {
        {"1: v5 group, three colours",
         4,
         8,
         10,
         0,
         // The last slot gives no fix-OE word: 274 to 277 for red, not 278.
         {{315, kWord, 1038 * 8 + 6},
          {313, kWord, 17 * 8 + 6},
          {292, kHigh, 1011},
          {278, kWord, 0}}},
        {"2: v5 group",
         4,
         8,
         0,
         0,
         {{316, kHigh, 58},
          {316, kLow, 2},
          {309, kHigh, 15},
          {310, kHigh, 16},
          {311, kHigh, 17},
          {277, kHigh, 12}}},
        {"2: v5 group, Y2", 4, 8, 0, 1, {{274, kHigh, 10}, {308, kLow, 2}}},
        {"2: v5 group, mode 6", 4, 8, 6, 0, {{308, kLow, 6}, {274, kHigh, 9}}},
        {"2: v5 group, mode 6, Y2", 4, 8, 6, 1, {{308, kLow, 2}, {311, kLow, 2}}},
        {"1: v5 group, mode 11", 4, 8, 11, 0, {{315, kWord, 1038 * 8 + 6}}},
        {"3: 9930, mode 8 keeps the fix-OE low bits", 6, 0, 8, 0, {{273, kLow, 0}, {275, kLow, 5}}},
        {"3: 9930",
         6,
         0,
         0,
         0,
         {{367, kHigh, 1198}, {367, kLow, 2}, {274, kHigh, 9}, {273, kLow, 6}, {275, kLow, 2}}},
        {"3: 9930, Y2", 6, 0, 0, 1, {{274, kHigh, 10}, {273, kLow, 2}, {275, kLow, 6}}},
        {"1: v5 group, Y2", 4, 8, 2, 1, {{274 + 16, kHigh, 10}, {314, kWord, 38 * 8 + 2}}},
        {"4: 9961 v6",
         5,
         6,
         0,
         0,
         {{308, kWord, 146},
          {309, kWord, 138},
          {310, kWord, 130},
          {311, kWord, 122},
          {275, kWord, 85}}},
        {"5: 9961", 5, 0, 0, 0, {{309, kWord, 306}, {274, kWord, 72}}},
        {"6: mode 8", 4, 0, 8, 0, {{308, kWord, 150}, {290, kWord, 72}, {274, kWord, 72}}},
        {"7: mode 10",
         4,
         0,
         10,
         0,
         {{308, kWord, 150}, {428, kWord, 2018 * 8 + 6}, {332, kWord, 78}, {275, kWord, 16086}}},
        {"8: mode 2",
         4,
         0,
         2,
         0,
         {{608, kWord, 8146},
          {1328, kWord, 8146},
          {295, kWord, 8072},
          {178, kWord, 0x2FA5},
          {182, kWord, 0x10A4},
          {273, kLow, 6},
          {296, kLow, 2}}},
        {"9: version 4", 4, 4, 0, 0, {{308, kWord, 146}, {276, kHigh, 11}}},
        {"10: otherwise", 4, 0, 0, 0, {{488, kWord, 146}, {728, kWord, 146}, {291, kHigh, 10}}},
    };
    for (const auto& c : cases) {
        SetUp();
        nchipID = c.chip;
        m_nVersionID = c.version;
        m_n9739Mode = c.mode;
        Mode().nY2 = c.y2;
        for (int i = 0; i < 3; ++i) g_error[i][3] = 10 + i;
        usMain[275] = 5;  // own bits 0-2 that layout 4 keeps
        Run();
        for (const auto& k : c.checks) {
            const int got =
                k.kind == kWord ? usMain[k.word] : (k.kind == kHigh ? Bits(k.word) : Low3(k.word));
            EXPECT_EQ(got, k.value) << c.name << ", word " << k.word;
        }
    }
}

TEST_F(Oe9929Test, ColourOrderWithoutSlotPositionsWritesNoOeWords) {
    m_n9739Mode = 10;
    m_rgbSeq = 6;
    Run();
    for (int w = FLEXOEADDR; w < FLEXOEADDR + 180; ++w) EXPECT_EQ(usMain[w], 0) << w;
}

TEST_F(Oe9929Test, LowPulse63CountsAsTheLowPulse) {
    nchipID = 5;
    m_nVersionID = 6;
    g_error[0][3] = 63.0;
    m_nLowPulse = 7;
    Run();
    EXPECT_EQ(usMain[FLEXOEADDR + 3], (5 + 7) * 8 + 2);
}

TEST_F(Oe9929Test, DefaultModeWords) {
    nchipID = 6;
    m_n9930cFactor = 3;
    Mode().nY2 = 1;
    Mode().nRefreshSub = 66;
    Run();
    EXPECT_EQ(usMain[1005], 0x4235);
    EXPECT_EQ(usMain[1023], 2 * 6 * 4);
    EXPECT_EQ(usMain[1004], 240);
    EXPECT_EQ(m_DefaultPara.nRepeatNum, 4);
    EXPECT_EQ(m_DefaultPara.nHighBitsNum, 5);

    // Index -1 leaves them as they were.
    SetUp();
    usMain[1005] = 0x1234;
    m_DefaultPara.nRefreshRate = 77;
    Run(-1);
    EXPECT_EQ(usMain[1005], 0x1234);
    EXPECT_EQ(m_DefaultPara.nRefreshRate, 77);
    EXPECT_EQ(usMain[FLEXOEADDR + 60 * 4], 146) << "the OE words are still written";
}

// Words 1023 and 1005 by chip, with P1 = 2, P2 = 5, G = 6, T = 5, M = 66 and
// Y = 1: 1023 is P1 (9961, 9929 at ordinary rates), P1 P2 = 10 (9929 at the
// special rates) or P1 P2 G = 60 (the version-5 group); 1005 is
// (66 << 8) | (5 + 10) = 0x420F off the 9930.
TEST_F(Oe9929Test, DefaultModeWordsByChip) {
    const struct {
        int chip, version, special, rate, w1023;
    } cases[] = {
        {5, 0, 0, 1440, 2},  {5, 0, 1, 3000, 2},   {4, 0, 0, 3000, 2},
        {4, 0, 1, 3000, 10}, {10, 0, 1, 3960, 10}, {4, 0, 1, 1440, 2},
        {4, 8, 0, 1440, 60}, {13, 0, 0, 1440, 60}, {10, 8, 1, 3000, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chip << " v" << c.version << " rate " << c.rate);
        SetUp();
        nchipID = c.chip;
        m_nVersionID = c.version;
        m_nSpecial = c.special;
        ScanModeResult& row = m_ResultTable[0];
        row.nRefreshRate = c.rate;
        row.nGrayMax = 4093;
        row.nUtilization = 87;
        Mode().nLowSlots = 2;
        Mode().nGroups = 5;
        Mode().nRepeat = 6;
        Mode().nY2 = 1;
        Mode().nRefreshSub = 66;
        Mode().nT2 = 4;
        Mode().nHighBits = 3;
        Mode().nMidBits = 4;
        m_nGammaStart = 3;
        m_nGammaMax = 4000;
        Run();
        EXPECT_EQ(usMain[1023], c.w1023);
        EXPECT_EQ(usMain[1005], 0x420F);
        EXPECT_EQ(usMain[1001], 3);
        EXPECT_EQ(usMain[1002], 4000);
        EXPECT_EQ(usMain[1004], 240);
        EXPECT_EQ(usMain[1006] & 0xFF, 3);  // four groups
        EXPECT_EQ(usMain[1021], 3);
        EXPECT_EQ(usMain[1022], 4);
        // Every field the row hands to the default-mode record.
        EXPECT_EQ(m_DefaultPara.nRefreshRate, c.rate);
        EXPECT_EQ(m_DefaultPara.nStartRefreshRate, 240);
        EXPECT_EQ(m_DefaultPara.nGrayMax, 4093);
        EXPECT_EQ(m_DefaultPara.nBrightUtilization, 87);
        EXPECT_EQ(m_DefaultPara.nRepeatNum, 4);
        EXPECT_EQ(m_DefaultPara.nLineClocks, 1000);
        EXPECT_EQ(m_DefaultPara.nHighBitsNum, 5);
        EXPECT_EQ(m_DefaultPara.nSubFrameNum, 60);
        EXPECT_EQ(m_DefaultPara.nRealHighBitsNum, 4);
        EXPECT_EQ(m_DefaultPara.nBitsVariant, 1);
    }
}

// In the Y2 modes the first fix-OE word takes the colour's set value, or
// pulse + low pulse = 10 where it is 0: layout 2 takes blue's, layout 7 each
// colour's at 12 + 29 alpha (alpha 2, 1, 0 in order 0).
TEST_F(Oe9929Test, SetValuesTakeTheFirstFixWordInY2) {
    nchipID = 4;
    m_nVersionID = 8;
    Mode().nY2 = 1;
    m_n9930SetValue2 = 21;
    Run();
    EXPECT_EQ(Bits(FIXOEADDR + 12), 21);

    SetUp();
    m_n9739Mode = 10;
    Mode().nY2 = 1;
    m_n9930SetValue0 = 17;
    Run();
    EXPECT_EQ(usMain[FIXOEADDR + 12 + 58], 17 * 8 + 6);
    EXPECT_EQ(usMain[FIXOEADDR + 12 + 29], 10 * 8 + 6);
}

// The fix values of this run become the old ones, for the dump of the next:
// a Y2 run without a test file gives slots 1 to 4 of every green row the
// truncated second error, 3 of 3.7, and slot 0 nothing.
TEST_F(Oe9929Test, FixHistoryTakesThisRunsValues) {
    nchipID = 6;
    Mode().nY2 = 1;
    g_error[1][1] = 3.7;
    Run();
    for (int g = 0; g < 60; ++g) {
        EXPECT_EQ(oefixarrayOld[(60 + g) * 5], 0) << g;
        for (int k = 1; k < 5; ++k) EXPECT_EQ(oefixarrayOld[(60 + g) * 5 + k], 3) << g;
    }
    EXPECT_EQ(oefixarrayOld[1], 0) << "red has no error";
}
TEST_F(Oe9929Test, Y2WithoutTestFileAddsSecondError) {
    std::fill(m_par.uOeTable, m_par.uOeTable + 900, 100u);
    g_error[1][1] = 3.7;
    test_data_deal_for_9929yin();
    for (int g = 0; g < 60; ++g) {
        EXPECT_EQ(oefixarrayCur[(60 + g) * 5], 0);
        EXPECT_EQ(m_par.uOeTable[(60 + g) * 5], 100u);
        for (int k = 1; k < 5; ++k) {
            EXPECT_EQ(oefixarrayCur[(60 + g) * 5 + k], 3);
            EXPECT_EQ(m_par.uOeTable[(60 + g) * 5 + k], 103u);
            EXPECT_EQ(oefixarrayCur[g * 5 + k], 0) << "red has no error";
        }
    }
}

// A 2-slot, 1-row mode whose slots carry codes 13 and 14.
class TestFileTest : public Oe9929Test {
protected:
    void SetUp() override {
        Oe9929Test::SetUp();
        Mode().nT = 2;
        Mode().nSub = 1;
        Mode().pBitTbl = kCodes;
        for (int c = 0; c < 3; ++c) {
            m_par.uOeTable[2 * c] = 100;
            m_par.uOeTable[2 * c + 1] = 200;
        }
    }
    static constexpr int32_t kCodes[2] = {13, 14};
    // 20 weights per colour: code 13 weighs 10, code 14 weighs 30.
    static std::string Weights() {
        std::string s;
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < 20; ++i) s += i == 17 ? "10 " : (i == 18 ? "30 " : "0 ");
        return s;
    }
};
constexpr int32_t TestFileTest::kCodes[2];

TEST_F(TestFileTest, OefixIsAppliedOnceAndMarkedInTheFile) {
    const std::string text = "oefix\n" + Weights();
    const std::string path = TestFile(text);
    test_data_deal_for_9929yin();
    // ratio (30 - 10) / (200 - 100); slot 1: 200 - 30 / 0.2 = 50; slot 0: 0.
    EXPECT_EQ(oefixarrayCur[0], 0);
    EXPECT_EQ(oefixarrayCur[1], 50);
    EXPECT_EQ(oefixarrayCur[5], 50);
    EXPECT_EQ(m_par.uOeTable[1], 250u);
    // The command is marked done: its first five bytes, the rest as it was.
    EXPECT_EQ(fenxtest::ReadFile(path), "=====" + text.substr(5));

    m_par.uOeTable[1] = 200;
    oefixarrayOld[1] = 40;  // a second run would use it
    test_data_deal_for_9929yin();
    EXPECT_EQ(oefixarrayCur[1], 50);
    EXPECT_EQ(m_par.uOeTable[1], 250u);
}

TEST_F(TestFileTest, CommandsOfBothVariants) {
    // Y2 "clean": fix values and path gone.
    oefixarrayCur[1] = 9;
    TestFile("clean\n");
    test_data_deal_for_9929yin();
    EXPECT_EQ(oefixarrayCur[1], 0);
    EXPECT_EQ(m_strTestFile[0], '\0');

    // Y2 "=====": the fix values stay and are added.
    oefixarrayCur[1] = 7;
    TestFile("=====\n");
    test_data_deal_for_9929yin();
    EXPECT_EQ(oefixarrayCur[1], 7);
    EXPECT_EQ(m_par.uOeTable[1], 207u);

    // Y2 "setfix": both arrays take the list; the missing rest reads as 0.
    TestFile("setfix 1 2 3 4 5 6\n");
    test_data_deal_for_9929yin();
    EXPECT_EQ(oefixarrayOld[5], 6);
    EXPECT_EQ(oefixarrayCur[5], 6);
    EXPECT_EQ(oefixarrayCur[6], 0);

    // Ordinary "setfix": only both pairs cleared.
    oefixarrayCur2[1] = 4;
    TestFile("setfix 9 9 9\n");
    test_data_deal_for_9929();
    EXPECT_EQ(oefixarrayCur[5], 0);
    EXPECT_EQ(oefixarrayCur2[1], 0);

    // Ordinary "oefix": the fix values go to the second pair only.
    for (int c = 0; c < 3; ++c) {
        m_par.uOeTable[2 * c] = 100;
        m_par.uOeTable[2 * c + 1] = 200;
    }
    TestFile("oefix\n" + Weights());
    test_data_deal_for_9929();
    EXPECT_EQ(oefixarrayCur2[1], 50);
    EXPECT_EQ(m_par.uOeTable[1], 200u);

    // Ordinary "clean" turns the outer mode off.
    ifUseOuterMode = 1;
    TestFile("clean\n");
    test_data_deal_for_9929();
    EXPECT_EQ(ifUseOuterMode, 0);
    EXPECT_EQ(m_strTestFile[0], '\0');

    // Any other word: 256 weights per colour from the start of the file.
    TestFile("5 6 7");
    test_data_deal_for_9929yin();
    EXPECT_EQ(Rweighttest[0], 5.0);
    EXPECT_EQ(Rweighttest[2], 7.0);
}

TEST_F(TestFileTest, SetmodeBlock) {
    const std::string block =
        "setmode\nmode=3\nsubfrm=1\nshiftbits=2\ncodeline=2\noe:\n1\t2\t3\n4\t5\t6\n7\t8\t9\n"
        "ptable:\n15\t14\t13\nshift:\n11\n12\nusecodes:\n21 22\n";
    TestFile(block);
    test_data_deal_for_9929();
    EXPECT_EQ(ifUseOuterMode, 1);
    EXPECT_EQ(OuterOe[0], 1);
    EXPECT_EQ(OuterOe[8], 9);
    EXPECT_EQ(OuterpTable[2], 13);
    EXPECT_EQ(OuterShift[1], 12);
    EXPECT_EQ(UsableCode[1], 22);
    EXPECT_EQ(Mode().pBitTbl, OuterpTable);
    EXPECT_EQ(Mode().pShiftTbl, OuterShift);

    // Without "usecodes:" the tables are taken, the outer mode not.
    SetUp();
    TestFile(
        "setmode\nmode=3\nsubfrm=1\nshiftbits=1\ncodeline=0\noe:\n5 5 5\nptable:\n1 1 1\n"
        "shift:\n3\n");
    test_data_deal_for_9929();
    EXPECT_EQ(ifUseOuterMode, 0);
    EXPECT_EQ(OuterOe[0], 5);
    EXPECT_EQ(Mode().pShiftTbl, OuterShift);

    // Out of range or a shift count above 1024: nothing is read.
    for (const char* bad :
         {"setmode\nmode=10\nsubfrm=1\nshiftbits=1\ncodeline=0\noe:\n9 9 9\n",
          "setmode\nmode=3\nsubfrm=1\nshiftbits=1025\ncodeline=0\noe:\n9 9 9\nptable:\n1 1 1\n"}) {
        SetUp();
        OuterOe[0] = -4;
        TestFile(bad);
        test_data_deal_for_9929();
        EXPECT_EQ(OuterOe[0], -4) << bad;
        EXPECT_NE(Mode().pBitTbl, OuterpTable) << bad;
    }

    // A wrong section word ends the block there; what was read before stays.
    const struct {
        const char* tail;
        int oe, code;
        bool codeTable, shiftTable;
    } wrong[] = {
        {"bits:\n1 1 1\n", 9, -5, false, false},
        {"ptable:\n1 2 3\nshifts:\n4\n", 9, 1, true, false},
    };
    for (const auto& c : wrong) {
        SetUp();
        OuterOe[0] = -4;
        OuterpTable[0] = -5;
        OuterShift[0] = -6;
        TestFile(std::string("setmode\nmode=3\nsubfrm=1\nshiftbits=1\ncodeline=0\noe:\n9 9 9\n") +
                 c.tail);
        test_data_deal_for_9929();
        EXPECT_EQ(OuterOe[0], c.oe) << c.tail;
        EXPECT_EQ(OuterpTable[0], c.code) << c.tail;
        EXPECT_EQ(OuterShift[0], -6) << c.tail;
        EXPECT_EQ(Mode().pBitTbl == OuterpTable, c.codeTable) << c.tail;
        EXPECT_EQ(Mode().pShiftTbl == OuterShift, c.shiftTable) << c.tail;
        EXPECT_EQ(ifUseOuterMode, 0) << c.tail;
    }
}

// The header bounds of an outer-mode block: 3 to 9 slots, 1 to 128 rows and
// up to 1024 usable codes; codes past the block's count are cleared.
TEST_F(TestFileTest, SetmodeHeaderBounds) {
    const struct {
        int t, r, c;
        bool taken;
    } cases[] = {
        {9, 128, 1024, true}, {3, 1, 0, true},  {10, 1, 0, false},   {2, 1, 0, false},
        {3, 129, 0, false},   {3, 0, 0, false}, {3, 1, 1025, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t << " " << c.r << " " << c.c);
        SetUp();
        UsableCode[1] = 77;
        TestFile("setmode\nmode=" + std::to_string(c.t) + "\nsubfrm=" + std::to_string(c.r) +
                 "\nshiftbits=1\ncodeline=" + std::to_string(c.c) +
                 "\noe:\n4\nptable:\n5\nshift:\n6\nusecodes:\n8\n");
        test_data_deal_for_9929();
        EXPECT_EQ(ifUseOuterMode, c.taken ? 1 : 0);
        EXPECT_EQ(OuterShift[0], c.taken ? 6 : 0);
        EXPECT_EQ(UsableCode[1], c.taken ? 0 : 77);
    }
}

// The ordinary correction drops the Y2 fix values, with or without a file.
TEST_F(TestFileTest, OrdinaryCorrectionClearsTheY2FixValues) {
    oefixarrayCur[3] = 9;
    oefixarrayOld[4] = 8;
    test_data_deal_for_9929();
    EXPECT_EQ(oefixarrayCur[3], 0);
    EXPECT_EQ(oefixarrayOld[4], 0);
}

// Every calculation writes both files into the program's folder.
TEST_F(Oe9929Test, EveryCalculationDumpsBesideTheProgram) {
    for (const char* name : {"oeTable.txt", "setmode_.dat.txt"}) {
        std::remove((Folder() + name).c_str());
        Run();
        EXPECT_TRUE(std::ifstream(Folder() + name).good()) << name;
    }
}

TEST_F(Oe9929Test, SetmodeTemplateReadsBackUnchanged) {
    Run();
    const std::vector<int32_t> oe(m_par.uOeTable, m_par.uOeTable + 300);
    const std::vector<int32_t> codes(Mode().pBitTbl, Mode().pBitTbl + 300);
    const std::vector<int32_t> shift(new_shift_tbl, new_shift_tbl + 60);
    const std::string text = fenxtest::ReadFile(Folder() + "setmode_.dat.txt");
    ASSERT_EQ(text.substr(0, 8), "setmode\n");
    TestFile(text);
    test_data_deal_for_9929();
    EXPECT_EQ(ifUseOuterMode, 1);
    EXPECT_EQ(std::vector<int32_t>(OuterOe, OuterOe + 300), oe);
    EXPECT_EQ(std::vector<int32_t>(OuterpTable, OuterpTable + 300), codes);
    EXPECT_EQ(std::vector<int32_t>(OuterShift, OuterShift + 60), shift);
}

TEST_F(Oe9929Test, ErrorFiguresAndGamma) {
    // Weights: code 3 has 4 (0 < 4 < R * 5), code 4 none; W = 4 + 100.
    const std::string text = DumpOfTwoCodes();
    EXPECT_NE(text.find("Rerr=8,  Rcomp0=-2\nGerr=5,  Gcomp0=-2\nBerr=10,  Bcomp0=-2\n"),
              std::string::npos);
    EXPECT_NE(text.find("weight03:  4\n"), std::string::npos);
    // start (4 * 65536) / 104 + 1 = 2521; step (0 - 4) * 65536 / 104 + 1 < start / 2.
    EXPECT_EQ(gGammaStart, 2521);
    EXPECT_EQ(gGammaStep, 1260);
    EXPECT_NE(text.find("gammastart=2521   gammastep=1260\n"), std::string::npos);
}

// One row of three slots: u is the first code 0..15 weighing between 0 and
// R x low pulse (16 when none), W the weight of codes 0..23 (1024 when 0).
TEST_F(Oe9929Test, GammaStartAndStepFromTheCodeWeights) {
    const struct {
        const char* name;
        int32_t codes[3], oe[3];
        double green;
        int start, step;
    } cases[] = {
        // u = 16: W = 400, start 100 x 65536 / 400 + 1, step 200 x 65536 / 400 + 1.
        {"no light code", {16, 17, 30}, {100, 300, 7}, 0.0, 16385, 32769},
        // Weight 5 is not below R x 5: code 2 is u; W = 16.
        {"at the low pulse", {1, 2, 3}, {5, 4, 7}, 0.0, 16385, 12289},
        // W = 1024: start (0 + 2) x 64 + 1, step 1 lifted to start / 2.
        {"no weights", {30, 31, 40}, {100, 300, 7}, 2.7, 129, 64},
        {"start held at 2", {30, 31, 40}, {100, 300, 7}, 0.0, 2, 1},
        // Code 23 still counts in W: start 4 x 65536 / 32768 + 1 = 9; step 3 lifted to 4.
        {"step lifted", {0, 1, 23}, {4, 5, 32759}, 0.0, 9, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mode().nT = 3;
        Mode().nSub = 1;
        Mode().pBitTbl = c.codes;
        g_error[1][0] = c.green;
        for (int k = 0; k < 3; ++k) m_par.uOeTable[k] = static_cast<uint32_t>(c.oe[k]);
        output_9929_oetable_file(1000);
        EXPECT_EQ(gGammaStart, c.start);
        EXPECT_EQ(gGammaStep, c.step);
    }
}

// With the outer mode on, the weights and the code columns follow the outer
// code table; the error figures keep to the row's own table.
TEST_F(Oe9929Test, OuterModeCodesInTheDumpButNotInTheErrorFigures) {
    ifUseOuterMode = 1;
    OuterpTable[0] = 5;
    OuterpTable[1] = 3;
    const std::string text = DumpOfTwoCodes();
    EXPECT_NE(text.find("weight03:  100\nweight04:  0\nweight05:  4\n"), std::string::npos);
    EXPECT_NE(text.find("  0:      4( 5)   100( 3) \n"), std::string::npos);
    EXPECT_NE(text.find("Rerr=8,  Rcomp0=-2\nGerr=5,  Gcomp0=-2\nBerr=10,  Bcomp0=-2\n"),
              std::string::npos);
    const std::string tpl = fenxtest::ReadFile(Folder() + "setmode_.dat.txt");
    EXPECT_NE(tpl.find("ptable:\n5\t3\t\nshift:"), std::string::npos);
}

// A Y2 calculation shows the old, current and delta fix values and lists the
// current ones under "setfix"; any other shows the ordinary fix values, an
// empty list and the error figures (a low pulse of 63 standing for the
// configured one).
TEST_F(Oe9929Test, DumpSectionsOfY2AndOrdinaryCalculations) {
    static const int32_t codes[2] = {3, 5};
    for (int y2 : {1, 0}) {
        SCOPED_TRACE(y2);
        nchipID = 6;
        Mode().nT = 2;
        Mode().nSub = 1;
        Mode().nY2 = y2;
        Mode().pBitTbl = codes;
        m_nLowPulse = 9;
        for (int c = 0; c < 3; ++c) g_error[c][3] = 5.0;
        g_error[0][3] = 63.0;
        for (int i = 0; i < 6; ++i) {
            oefixarrayOld[i] = 10 * (i + 1);
            oefixarrayCur[i] = i + 1;
            oefixarrayCur2[i] = 0;
        }
        oefixarrayCur2[0] = 5;
        oefixarrayCur2[2] = 2;
        oefixarrayCur2[4] = 7;
        output_9929_oetable_file(1000);
        const std::string text = fenxtest::ReadFile(Folder() + "oeTable.txt");
        const bool has = text.find(
                             "====================delta fix======================\n"
                             "  0:      9( 3)    18( 5) \n  0:     27( 3)    36( 5) \n"
                             "  0:     45( 3)    54( 5) \n") != std::string::npos;
        EXPECT_EQ(has, y2 == 1);
        EXPECT_EQ(text.find("old oe fix") != std::string::npos, y2 == 1);
        const bool list =
            text.find("setfix\n1\n2\n3\n4\n5\n6\n==============gamma") != std::string::npos;
        EXPECT_EQ(list, y2 == 1);
        EXPECT_EQ(text.find("setfix\n==============gamma") != std::string::npos, y2 == 0);
        const bool ordinary = text.find(
                                  "cur oe fix======================\n"
                                  "  0:      5( 3)     0( 5) \n") != std::string::npos;
        EXPECT_EQ(ordinary, y2 == 0);
        // Red's low pulse 63 counts as 9: 5 - 2 + 9.
        const bool errors =
            text.find("Rerr=12,  Rcomp0=-2\nGerr=5,  Gcomp0=-2\n") != std::string::npos;
        EXPECT_EQ(errors, y2 == 0);
    }
}

// The shift count of the dumps: heads and repeats for the version-5 shift
// group, 18 and 21 for the special rates, else the row count.
TEST_F(Oe9929Test, TemplateShiftCountByChipAndRate) {
    const struct {
        int chip, version, special, rate, s;
    } cases[] = {
        {4, 0, 0, 3000, 60},  {4, 0, 1, 3000, 18},  {10, 0, 1, 3960, 21},
        {4, 0, 1, 1440, 60},  {6, 0, 1, 3000, 67},  {4, 8, 0, 1440, 67},
        {10, 8, 0, 1440, 67}, {13, 0, 0, 1440, 67}, {10, 3, 0, 1440, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chip << " v" << c.version << " rate " << c.rate);
        nchipID = c.chip;
        m_nVersionID = c.version;
        m_nSpecial = c.special;
        m_ResultTable[0].nRefreshRate = c.rate;
        Mode().nY2 = 0;
        Mode().nHighBits = 3;
        Mode().nMidBits = 4;
        Mode().nLowSlots = 2;
        Mode().nGroups = 5;
        Mode().nRepeat = 6;
        output_9929_oetable_file(1000);
        const std::string text = fenxtest::ReadFile(Folder() + "setmode_.dat.txt");
        EXPECT_NE(text.find("shiftbits=" + std::to_string(c.s) + "\n"), std::string::npos);
    }
}

TEST_F(Oe9929Test, ScanTextFileForms) {
    const std::string path = fenxtest::HomeDir() + "/scan.txt";
    std::snprintf(m_strScanTxtPath, kModulePathSize, "%s", path.c_str());
    std::remove(path.c_str());
    // Without the debug option: the file is the card's scan table.
    m_nScan = 16;
    Run();
    std::vector<std::string> lines;
    {
        std::istringstream in(fenxtest::ReadFile(path));
        for (std::string l; std::getline(in, l);) lines.push_back(l);
    }
    ASSERT_EQ(lines.size(), 1024u);
    char first[16];
    std::snprintf(first, sizeof first, "%04X,", static_cast<unsigned>(new_shift_tbl[0]));
    EXPECT_EQ(lines[0], first);
    EXPECT_EQ(lines[512 + 2], "0010,") << "the scan count";

    m_nControlCardId = 2;
    Run();
    std::istringstream in(fenxtest::ReadFile(path));
    std::string l;
    std::getline(in, l);
    EXPECT_EQ(l, "Field");
    std::getline(in, l);
    EXPECT_EQ(l, std::to_string(new_shift_tbl[0]) + ",1224");
}

// Pre-offsets come from the first error value only in a Y2 calculation;
// the flag bits follow the three-colour modes.
TEST_F(Oe9929Test, Y2PreOffsetsAndFlagBits) {
    for (int c = 0; c < 3; ++c) g_error[c][0] = 2.9 + c * 0.6;
    preoeR = preoeG = preoeB = -1;
    usMain[IP_ADDR + 6] = 0xFFFF;
    usMain[IP_ADDR + 10] = 0xFFFF;
    Run();  // chip 4, mode 0: no Y2
    EXPECT_EQ(preoeG, -1);
    uint16_t v = 9;
    GetBit16(IP_ADDR + 6, 9, 9, &v, false, false);
    EXPECT_EQ(v, 0);
    GetBit16(IP_ADDR + 10, 7, 7, &v, false, false);
    EXPECT_EQ(v, 0);

    SetUp();
    nchipID = 6;
    Mode().nY2 = 1;
    for (int c = 0; c < 3; ++c) g_error[c][0] = 2.9 + c * 0.6;
    Run();
    EXPECT_EQ(preoeR, 2);
    EXPECT_EQ(preoeG, 3);
    EXPECT_EQ(preoeB, 4);

    SetUp();
    m_n9739Mode = 11;
    Run();
    GetBit16(IP_ADDR + 6, 9, 9, &v, false, false);
    EXPECT_EQ(v, 1);
}

// The shift count of the hex scan file (line 515) and the repeat line (520).
TEST_F(Oe9929Test, ScanTextShiftCountByChipAndRate) {
    const std::string path = fenxtest::HomeDir() + "/scan.txt";
    const struct {
        int chip, special, rate;
        const char *s, *last;
    } cases[] = {
        {4, 0, 3000, "003C,", "0002,"},
        {4, 1, 3000, "0012,", "0002,"},
        {4, 1, 3960, "0015,", "0002,"},
        {6, 1, 3000, "0037,", "0030,"},  // 3 + 4 + 2 x 6 x 4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chip << " " << c.special << " " << c.rate);
        SetUp();
        std::snprintf(m_strScanTxtPath, kModulePathSize, "%s", path.c_str());
        nchipID = c.chip;
        m_nSpecial = c.special;
        m_ResultTable[0].nRefreshRate = c.rate;
        Mode().nHighBits = 3;
        Mode().nMidBits = 4;
        Run();
        std::vector<std::string> lines;
        std::istringstream in(fenxtest::ReadFile(path));
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        ASSERT_EQ(lines.size(), 1024u);
        EXPECT_EQ(lines[515], c.s);
        EXPECT_EQ(lines[520], c.last);
    }
}

// In the jian mode the gamma start and step are the float method's, the
// unaligned pair when the 65535 alignment is off.
TEST_F(Oe9929Test, JianGammaStartFollowsTheAlignment) {
    for (int na : {1, 0}) {
        SCOPED_TRACE(na);
        SetUp();
        m_n16to16Mode = 1;
        m_nJianMode = 1;
        m_nIfNot65535Align = na;
        gGammaStart = gGammaStep = -5;
        Run();
        const auto& r = new16t16tmpmem_2;
        EXPECT_EQ(r.bNotAligned, na);
        ASSERT_NE(r.nGammaStartNA, r.nGammaStart);
        EXPECT_EQ(gGammaStart, na ? r.nGammaStartNA : r.nGammaStart);
        EXPECT_EQ(gGammaStep, na ? r.nGammaStepNA : r.nGammaStep);
    }
    m_nIfNot65535Align = 0;
    m_n16to16Mode = 0;
    m_nJianMode = 0;
}

// After the three-level tables the jian path takes the gamma codes of its
// check table: gamma start 300, step 9, the brightness 50 % of 65535 = 32767
// as the top level and the gamma parameter 2.0 (not the table builders' 2.8).
// c = trunc((300 / 32767)^(1 / 2) x 255) = 24; (25 / 279)^2 x 32767 = 263.09.
TEST_F(Oe9929Test, JianGammaCodesTakeTheBrightnessAndTheGammaParameter) {
    const int start = m_nGammaStart, step = m_nGammaStep, bright = m_nBrightBF;
    const double para = m_dGammaPara, gammPara = m_dGammPara;
    m_n16to16Mode = 1;
    m_nJianMode = 1;
    m_nGammaStart = 300;
    m_nGammaStep = 9;
    m_nBrightBF = 50;
    m_dGammaPara = 2.0;
    m_dGammPara = 2.8;
    std::memset(&new16t16tmpmem, 0, sizeof(new16t16tmpmem));
    new16t16tmpmem.gamma_code[0] = 5;
    Run();
    const new16t16tmp& w = new16t16tmpmem;
    EXPECT_EQ(w.gamma_start, 300);
    EXPECT_EQ(w.gamma_step, 9);
    EXPECT_DOUBLE_EQ(w.gamma_value, 2.0);
    EXPECT_EQ(w.gamma_level[255], 32767);
    EXPECT_EQ(w.gamma_level[1], 263);
    EXPECT_EQ(w.gamma_code[0], 0);
    EXPECT_EQ(w.gamma_code[255], w.nCheck[32767]);
    m_nGammaStart = start;
    m_nGammaStep = step;
    m_nBrightBF = bright;
    m_dGammaPara = para;
    m_dGammPara = gammPara;
    m_n16to16Mode = 0;
    m_nJianMode = 0;
}

TEST_F(Oe9929Test, JianNuvaloPicksTheThreeLevelRoutine) {
    m_nJianMode = 1;
    m_nJianModeNuvalo = 1;
    usMain[1015] = 400;  // R0 scale 4
    Run();
    EXPECT_EQ(Mode().pOeCalc3lv, &oecalc_nt_m_lv3_Nuvalo);
}

TEST_F(Oe9929Test, Data16t16SwitchAndVersion3Copy) {
    // Switched off: nothing changes.
    m_n16to16Version = 3;
    new16t16tmpmem_2.nDmWordsC[0] = 65539;
    Run();
    EXPECT_EQ(usMain[3072], 0);

    // Version 3 copies the float method's words; the third as two halves.
    m_n16to16Mode = 1;
    new16t16tmpmem_2.nDmWordsA[5] = 0x12345;
    Run();
    EXPECT_EQ(usMain[1029], 0x2345);
    EXPECT_EQ(usMain[3072], 3);
    EXPECT_EQ(usMain[3073], 1);

    // More than 8 slots in the second count: no 16t16 area is written.
    std::memset(usMain, 0, sizeof(usMain));
    Mode().nT2 = 9;
    calc_16t16_for_9929_9926_9961_9930();
    EXPECT_EQ(usMain[3073], 0);
    m_n16to16Mode = 0;
    m_n16to16Version = 0;
}

// Off the Jian mode the built-in five-slot row carries its test gamma, so the
// 16-to-16 step writes its tables (high table from word 3072, bit lights
// from IP_ADDR + 16) instead of refusing for want of test codes.
TEST_F(Oe9929Test, NormalPathWritesTheTablesOfABuiltInRow) {
    ASSERT_EQ(Mode().pTestGamma, &test_gamma_5T);
    m_n16to16Mode = 1;
    Run();
    bool high = false;
    for (int i = 0; i < 1024; ++i) high = high || usMain[3072 + i] != 0;
    EXPECT_TRUE(high);
    bool lights = false;
    for (int i = 0; i < 24; ++i) lights = lights || usMain[IP_ADDR + 16 + i] != 0;
    EXPECT_TRUE(lights);
    m_n16to16Mode = 0;
}

// The rows of the fixed dn routines (8, 7 and 6 slots) carry test gamma of
// their own, so their 16-to-16 tables are written as well.
TEST_F(Oe9929Test, NormalPathWritesTheTablesOfTheDnRows) {
    for (int id : {72, 75, 78}) {
        SetUp();
        m_ResultTable[0].mode = *Find(id);
        Mode().pOeCalc = Known;
        ASSERT_NE(Mode().pTestGamma, nullptr) << id;
        m_n16to16Mode = 1;
        Run();
        bool high = false;
        for (int i = 0; i < 1024; ++i) high = high || usMain[3072 + i] != 0;
        EXPECT_TRUE(high) << id;
        bool lights = false;
        for (int i = 0; i < 24; ++i) lights = lights || usMain[IP_ADDR + 16 + i] != 0;
        EXPECT_TRUE(lights) << id;
    }
    m_n16to16Mode = 0;
}

TEST_F(Oe9929Test, NuvaloOuterModeHandsTheOuterCodes) {
    m_n16to16Mode = 1;
    m_nJianMode = 1;
    m_nJianModeNuvalo = 1;
    TestFile(
        "setmode\nmode=5\nsubfrm=1\nshiftbits=1\ncodeline=2\noe:\n1 2 3 4 5\n"
        "ptable:\n15 14 13 12 11\nshift:\n4\nusecodes:\n7 9\n");
    Run();
    EXPECT_EQ(ifUseOuterMode, 1);
    EXPECT_EQ(Mode().pLowTbl, UsableCode);
    EXPECT_EQ(Mode().pLowCode, UsableCode);
    EXPECT_EQ(Mode().nLowTbl, 2);
    EXPECT_EQ(new_shift_tbl[0], 4) << "the outer shift table";
    // The outer table's first rows serve all three colours.
    EXPECT_EQ(m_par.uOeTable[0], 1u);
    EXPECT_EQ(m_par.uOeTable[300 + 4], 5u);
    m_n16to16Mode = 0;
}

}  // namespace
