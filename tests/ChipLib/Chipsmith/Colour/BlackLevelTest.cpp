// The black level: the window and its file, the delta K search paths, the
// dispatch, and the field clock counts of the chip families.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "BlackLevel.h"
#include "DecoderFixture.h"
#include "ColourErrors.h"
#include "NeighbourServices.h"
#include "Sc9919.h"
#include "Sc9931Chain.h"
#include "TestEnv.h"

namespace {

class BlackTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        std::memcpy(savedPath_, m_strModulePath, sizeof(savedPath_));
        std::memset(m_par.uOeTable, 0, sizeof(m_par.uOeTable));
        std::memset(OeTtbl, 0, sizeof(OeTtbl));
        std::memset(extdata.oe_copy, 0, sizeof(extdata.oe_copy));
        m_nScan = 1;
        m_nShiftLen = 99;
        dFrequence = 1.0;  // minimum line time (99 + 1) x 1 + 2 = 102
        m_nFirstLineR = m_nFirstLineG = m_nFirstLineB = 0;
        m_nColBankingSwitch = 0;
        m_n9931ModeSel = 0;
        m_n3DPara = 0;
        m_nPulse = 5;
        m_dErrorSet0R = m_dErrorSet0G = 0.0;
    }
    void TearDown() override {
        std::memcpy(m_strModulePath, savedPath_, sizeof(savedPath_));
        DecoderTest::TearDown();
    }
    static void Counts(int m, int s, int t) {
        m_DefaultPara.nRepeatNum = m;
        m_DefaultPara.nSubFrameNum = s;
        m_DefaultPara.nHighBitsNum = t;
    }
    // A folder of its own as the library folder, with "black.txt" holding text.
    void WindowFile(const char* text) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string folder = fenxtest::HomeDir() + "/" + info->name() + "/";
        fenxtest::RunCommand("mkdir -p '" + folder + "'");
        if (text != nullptr) {
            ASSERT_TRUE(fenxtest::WriteFile(folder + "black.txt", text));
        }
        std::strcpy(m_strModulePath, folder.c_str());
    }
    static void Put(int word, int value) {
        usMain[word] = static_cast<uint16_t>((usMain[word] & 7) | (value << 3));
    }

private:
    char savedPath_[kModulePathSize];
};

TEST_F(BlackTest, WindowLine) {
    const struct {
        const char* text;
        bool ok;
        int target, tolerance;
    } cases[] = {
        {"350000,20000", true, 350000, 20000},
        {"350000,20000\r\n", true, 350000, 20000},
        {" 7,\t8 \n9,9", true, 7, 8},
        {"0,2147483647", true, 0, 2147483647},
        {"", false, 1, 2},
        // A target without a tolerance keeps the tolerance.
        {"350000", true, 350000, 2},
        {"350000,", true, 350000, 2},
        {"350000;20000", true, 350000, 2},
        {"5,-1", true, 5, 2},
        {"5,2147483648", true, 5, 2},
        // What follows the two numbers is not read.
        {"5,6x", true, 5, 6},
        {"a,1", false, 1, 2},
        {"-5,1", false, 1, 2},
        {"2147483648,1", false, 1, 2},
    };
    for (const auto& c : cases) {
        BlackWindow w{1, 2};
        EXPECT_EQ(ParseBlackWindow(c.text, std::strlen(c.text), &w), c.ok) << c.text;
        EXPECT_EQ(w.target, c.target) << c.text;
        EXPECT_EQ(w.tolerance, c.tolerance) << c.text;
    }
}

TEST_F(BlackTest, WindowFileOrDefaults) {
    const BlackWindow def{400000, 30000};
    WindowFile(nullptr);
    EXPECT_EQ(ReadBlackWindow(def).target, 400000);
    WindowFile("350000,20000\n");
    EXPECT_EQ(ReadBlackWindow(def).target, 350000);
    EXPECT_EQ(ReadBlackWindow(def).tolerance, 20000);
    for (const char* bad : {"", "-1,5\n", "99999999999,5\n"}) {
        WindowFile(bad);
        EXPECT_EQ(ReadBlackWindow(def).target, 400000) << bad;
        EXPECT_EQ(ReadBlackWindow(def).tolerance, 30000) << bad;
    }
    // A line with the target only moves the target.
    WindowFile("350000\n");
    EXPECT_EQ(ReadBlackWindow(def).target, 350000);
    EXPECT_EQ(ReadBlackWindow(def).tolerance, 30000);
    // A first line longer than any two integers is no window.
    WindowFile((std::string(200, '1') + ",5\n").c_str());
    EXPECT_EQ(ReadBlackWindow(def).target, 400000);

    // With no library folder known (as when the executable's path is too
    // long to read), a "black.txt" in the working folder is not read.
    const std::string cwd = fenxtest::HomeDir() + "/cwd";
    fenxtest::RunCommand("mkdir -p '" + cwd + "'");
    ASSERT_TRUE(fenxtest::WriteFile(cwd + "/black.txt", "350000,20000\n"));
    ASSERT_EQ(chdir(cwd.c_str()), 0);
    m_strModulePath[0] = '\0';
    EXPECT_EQ(ReadBlackWindow(def).target, 400000);
    EXPECT_EQ(ReadBlackWindow(def).tolerance, 30000);
}

// Tsclk 150 counts 1000 / 150 = 6 ns per clock; 60 Hz a field of
// 1000000000 / 60 = 16666666 ns; 3D 2 us takes 2000 ns more.
TEST_F(BlackTest, Units) {
    Tsclk = 150;
    m_nFieldFrequence = 60;
    EXPECT_EQ(BlackTime(0, false), 16666666.0);
    EXPECT_EQ(BlackTime(1000, false), 16660666.0);
    m_n3DPara = 2;
    EXPECT_EQ(BlackTime(1000, true), 16658666.0);
    EXPECT_EQ(BlackTime(1000, false), 16660666.0);
}

// A synthetic field: 10 ns per clock, 10,000,000 ns per field, and
// N = 900000 + 100000 x delta K clocks, so B = 1,000,000 x (1 - delta K).
struct Model {
    std::vector<double> b;
    static double Clocks(void* self) {
        auto* m = static_cast<Model*>(self);
        const double n = 900000 + std::llround(100000 * m_dDeltaK);
        m->b.push_back(BlackTime(n, false));
        return n;
    }
};

// Default window 400000 + 30000: 0.1 ... 0.6 give 900000 ... 400000 (not
// above), 0.55 gives 450000, 0.575 gives 425000: found after 8 steps. With
// the file's 350000 + 20000: 0.7 gives 300000, 0.65 350000 (not above),
// 0.625 375000, 0.6375 362500: found after 10 steps.
TEST_F(BlackTest, SearchEndsInsideTheWindow) {
    Tsclk = 100;
    m_nFieldFrequence = 100;
    const BlackRule rule{{400000, 30000}, true, false, false};
    WindowFile(nullptr);
    Model a;
    EXPECT_EQ(BlackSearch(rule, Model::Clocks, &a), 8);
    EXPECT_NEAR(m_dDeltaK, 0.575, 1e-9);
    EXPECT_EQ(a.b.back(), 425000.0);
    WindowFile("350000,20000\n");
    Model b;
    EXPECT_EQ(BlackSearch(rule, Model::Clocks, &b), 10);
    EXPECT_NEAR(m_dDeltaK, 0.6375, 1e-9);
    EXPECT_EQ(b.b.back(), 362500.0);
    // A member without the file keeps its own window.
    Model c;
    EXPECT_EQ(BlackSearch({{400000, 30000}, false, false, false}, Model::Clocks, &c), 8);
}

// Black times given per step (the step count is the context), repeated
// past their end.
struct Steps {
    std::vector<double> b;
    size_t at = 0;
    static double Clocks(void* self) {
        auto* s = static_cast<Steps*>(self);
        const double v = s->b[std::min(s->at++, s->b.size() - 1)];
        return (10000000 - v) / 10;  // 10 ns a clock, 10,000,000 ns a field
    }
};

TEST_F(BlackTest, SearchPaths) {
    Tsclk = 100;
    m_nFieldFrequence = 100;
    const BlackRule low{{400000, 30000}, false, false, true};
    const BlackRule plain{{400000, 30000}, false, false, false};
    // Low start at 300000: the climb 0.10, 0.11, ... 0.15 meets the first
    // fall at its sixth step and ends one step below it.
    Steps fall{{300000, 300000, 300000, 300000, 300000, 290000}};
    EXPECT_EQ(BlackSearch(low, Steps::Clocks, &fall), 6);
    EXPECT_NEAR(m_dDeltaK, 0.14, 1e-9);
    // No fall: past 2 the climb ends at 0.1.
    Steps flat{{300000}};
    EXPECT_LT(BlackSearch(low, Steps::Clocks, &flat), kBlackMaxSteps);
    EXPECT_EQ(m_dDeltaK, 0.1);
    EXPECT_GT(flat.at, 190u);
    // Exactly the tolerance above the target is not inside the window.
    Steps edge{{430000, 420000}};
    EXPECT_EQ(BlackSearch(plain, Steps::Clocks, &edge), 2);
    EXPECT_NEAR(m_dDeltaK, 0.2, 1e-9);
    // Ten exact repeats end the search though each pair is followed by
    // another value.
    Steps pairs;
    for (int i = 0; i < 12; ++i) pairs.b.insert(pairs.b.end(), 2, 600000.0 + 1000 * i);
    EXPECT_EQ(BlackSearch(plain, Steps::Clocks, &pairs), 20);
    // Never inside and never repeated: 200 steps, then the best one found,
    // the least black time above the target, at the first step's 0.1.
    Steps rising;
    for (int i = 0; i < 300; ++i) rising.b.push_back(450001.0 + i);
    EXPECT_EQ(BlackSearch(plain, Steps::Clocks, &rising), kBlackMaxSteps);
    EXPECT_EQ(m_dDeltaK, 0.1);
}

// The DU9832 and the 990X chips have no black level; the 9935 version 7 in
// row-decoder mode 2 keeps delta K and writes it: 0.123456 -> 1234.
TEST_F(BlackTest, DispatchWithoutSearch) {
    Tsclk = 100;
    m_nFieldFrequence = 60;
    for (int chip : {22, 14}) {
        iniDLL6619(chip);
        m_dDeltaK = 0.5;
        usMain[1013] = 77;
        EXPECT_EQ(calcBlack(), 0);
        EXPECT_EQ(m_dDeltaK, 0.5) << chip;
        EXPECT_EQ(usMain[1013], 77) << chip;
    }
    iniDLL6619(8);
    m_nVersionID = 7;
    m_n9739Mode = 2;
    m_dDeltaK = 0.123456;
    EXPECT_EQ(calcBlack(), 0);
    EXPECT_EQ(m_dDeltaK, 0.123456);
    EXPECT_EQ(usMain[1013], 1234);
}

TEST_F(BlackTest, BlackShiftOffKeepsTheHighBits) {
    iniDLL6619(4);
    usMain[45] = 0xFFFF;
    m_n3DPara = 0;
    EXPECT_EQ(calcBlackShift(), 0.0);
    EXPECT_EQ(usMain[45], 0xFC00);
}

// 9929 single line, one scan line, 44 periods of 2 slots; every word 0, so
// the line is 8 + 1 + 5 words of 1 plus the last slot 0 + 1: 15 clocks,
// below the minimum 102. m_nSpecial 1 raises the periods 0-10, 20, 21, 31,
// 32, 42, 43 (17 of them): 17 x 102 + 27 x 15 + tail (0 + 102 + 25) = 2266;
// any other value raises all 44: 44 x 102 + 127 = 4615.
TEST_F(BlackTest, The9929SpecialOneRaisesChosenPeriods) {
    iniDLL6619(4);
    Counts(1, 44, 2);
    m_nSpecial = 1;
    EXPECT_EQ(BlackClocks9929(), 2266.0);
    m_nSpecial = 0;
    EXPECT_EQ(BlackClocks9929(), 4615.0);
    // m_nSpecial 2 raises the periods 0-9, 18, 19, 28, 29, 38, 39 (16 of
    // them): 16 x 102 + 28 x 15 + 127 = 2179.
    m_nSpecial = 2;
    EXPECT_EQ(BlackClocks9929(), 2179.0);
    // The 9961 follows the same rule.
    m_nSpecial = 1;
    iniDLL6619(5);
    EXPECT_EQ(BlackClocks9961(), 2266.0);
    // Periods of unequal line times show which ones are raised, not only how
    // many: period j's last slot is j + 1, its line 15 + j below 102. Left
    // alone with rule 1 are 11-19, 22-30 and 33-41 (27 periods, j summing
    // to 702): 17 x 102 + 27 x 15 + 702 + 127 = 2968; with rule 2 the 28
    // periods 10-17, 20-27, 30-37 and 40-43 (730): 16 x 102 + 28 x 15 + 730
    // + 127 = 2909.
    for (int j = 0; j < 44; ++j) m_par.uOeTable[2 * j + 1] = uint32_t(j);
    EXPECT_EQ(BlackClocks9961(), 2968.0);
    iniDLL6619(4);
    EXPECT_EQ(BlackClocks9929(), 2968.0);
    m_nSpecial = 2;
    EXPECT_EQ(BlackClocks9929(), 2909.0);
    std::memset(m_par.uOeTable, 0, sizeof(m_par.uOeTable));
    // Mode 2: per colour 8 + 1 + 5 + 1 = 15, raised always, whatever
    // m_nSpecial: 3 x 44 x 102 plus the tail 0 + 102 + 17.
    iniDLL6619(4);
    m_n9739Mode = 2;
    EXPECT_EQ(BlackClocks9929(), 3 * 44 * 102 + 119.0);
}

// Field counts of an image of zero OE words (each G and W is 1), worked by
// hand; minimum line time 102.
//   9930, T 2, 3 periods x 2 lines of 8 + 1 + 5 + last 1 = 15, never
//     raised: 90 + F+0..F+7 (0) + 102 + 25 = 217.
//   9930 v5 per colour: red and green 8 + 1 + 4 + last 0 = 13, blue 8 + 1 +
//     3 + 4 = 16: 42 a line, 252 + 102 + 17 = 371.
//   9961 as the 9929 single line, raised always: 6 x 102 + 102 + 25 = 739.
//   9935, R 13, P 2, one line: W(0..10) 11 + W(374..382) 9 + W(409..416) 8
//     + W(417..428) 12, + 2 x 9, + 2 x 8 (W(54..61)), + 26, + 1 x 8, + 2 x 4:
//     116.
TEST_F(BlackTest, FieldCountsOfZeroWords) {
    Counts(1, 3, 2);
    m_nScan = 2;
    iniDLL6619(6);
    m_nVersionID = 0;
    EXPECT_EQ(BlackClocks9930(), 217.0);
    m_nVersionID = 5;
    m_n9739Mode = 2;
    EXPECT_EQ(BlackClocks9930v5(), 371.0);
    m_n9739Mode = 0;
    iniDLL6619(5);
    EXPECT_EQ(BlackClocks9961(), 739.0);
    iniDLL6619(8);
    m_nVersionID = 0;
    m_nScan = 1;
    m_nResultNum = 1;
    Counts(1, 2, 0);
    m_ResultTable[0].mode9935.tNumber9935 = 13;
    EXPECT_EQ(BlackClocks9935(), 116.0);
}

// 9919, T = 2: the OE entry table is not read. T = 4 reads it, and a red
// fourth error value of 63 leaves D(F+101) to D(F+106) out of the last slot.
TEST_F(BlackTest, The9919FieldModel) {
    iniDLL6619(7);
    bLoad = 1;
    m_nResultNum = 1;
    Counts(1, 2, 2);
    const double plain = BlackClocks9919();
    for (int& e : OeTtbl) e = 1000;
    EXPECT_EQ(BlackClocks9919(), plain);
    Counts(1, 2, 4);
    std::memset(OeTtbl, 0, sizeof(OeTtbl));
    for (int w = 101; w <= 106; ++w) Put(FIXOEADDR + w, 100);
    Put(FIXOEADDR + 107, 7);
    // Every segment is below 102 and raised to it except the last, which
    // holds 600 + 7: two periods, one line.
    ASSERT_EQ(SetError9919(0, 0, 0.0, 0.0, 0.0, 10.0), 0);
    const double with = BlackClocks9919();
    ASSERT_EQ(SetError9919(0, 0, 0.0, 0.0, 0.0, 63.0), 0);
    double e3 = 0;
    GetError(0, nullptr, nullptr, nullptr, &e3);
    ASSERT_EQ(e3, 63.0);
    EXPECT_EQ(with - BlackClocks9919(), 2 * (607.0 - 102.0));
}

// What one word adds to the 9919 field count, from the line model: a
// minimum line time of 2 (shift 0, divider 0) lifts every empty segment to
// 2, so a word of 10 in a raised segment adds 8 a line and one outside the
// segments 10; two periods of three lines, sub-frame s = period j. Words 0
// to 11 count once, whole (10 << 3).
TEST_F(BlackTest, The9919WordsOfTheLineModel) {
    iniDLL6619(9);
    bLoad = 1;
    m_nResultNum = 1;
    m_nDefaultIndex = 0;
    m_nScan = 3;
    m_nShiftLen = 0;
    dFrequence = 0.0;
    m_nLowPulse = 5;
    Counts(1, 2, 3);
    FLEXOEADDR = FIXOEADDR + 200;
    struct Case {
        const char* what;
        int t, banking, word;
        double added;
    } const cases[] = {
        {"start of the line", 3, 0, FIXOEADDR + 21, 60},
        {"banked words in the last segment", 3, 0, FIXOEADDR + 13, 48},
        {"banking 2: start from word 13", 3, 2, FIXOEADDR + 13, 60},
        {"banking 2: word 20 in the start", 3, 2, FIXOEADDR + 20, 60},
        {"banking 2: word 12 nowhere", 3, 2, FIXOEADDR + 12, 0},
        {"gap after the first segment", 3, 0, FIXOEADDR + 27, 60},
        {"gap after the middle segment", 3, 0, FIXOEADDR + 30, 60},
        {"first segment", 3, 0, FIXOEADDR + 24, 48},
        {"middle segment", 3, 0, FIXOEADDR + 28, 48},
        {"last segment", 3, 0, FIXOEADDR + 31, 48},
        {"last segment tail", 3, 0, FIXOEADDR + 101, 48},
        {"word 11 once", 3, 0, FIXOEADDR + 11, 80},
        {"flexible word 0 of sub-frame 0", 3, 0, FIXOEADDR + 200, 24},
        {"flexible word 1 of sub-frame 1", 3, 0, FIXOEADDR + 205, 24},
        {"T 2: word 24 unused", 2, 0, FIXOEADDR + 24, 0},
        {"T 2: word 23", 2, 0, FIXOEADDR + 23, 48},
        {"T 2: no middle gap", 2, 0, FIXOEADDR + 30, 0},
        {"T 2: flexible word 0 unused", 2, 0, FIXOEADDR + 200, 0},
        {"T 2: flexible word 1 of sub-frame 1", 2, 0, FIXOEADDR + 205, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Counts(1, 2, c.t);
        m_nColBankingSwitch = c.banking;
        std::memset(usMain + FIXOEADDR, 0, 220 * sizeof(uint16_t));
        const double a = BlackClocks9919();
        Put(c.word, 10);
        EXPECT_EQ(BlackClocks9919() - a, c.added);
        usMain[c.word] = 0;
    }
    // Empty words: 6 lines of 3 raised segments of 2, and the minimum line
    // time and 3 at the end.
    Counts(1, 2, 3);
    m_nColBankingSwitch = 0;
    EXPECT_EQ(BlackClocks9919(), 6 * 6 + 2 + 3);
}

// The 9935 of version 9 (M 2, S 3, so 6 periods; scan 2; R 13): the count
// of an empty image worked term by term, and the weight of single words.
// Outside the per-colour modes: 11 + 29 + 96 + 12 + 96 + 52 + 20 + 48 + 48
// + 80 = 492; in mode 10: 11 + 29 + 324 + 12 + 288 + 156 + 180 + 48 + 144 =
// 1192.
TEST_F(BlackTest, The9935v9TermsOfTheFieldCount) {
    iniDLL6619(8);
    m_nVersionID = 9;
    m_nResultNum = 1;
    m_nDefaultIndex = 0;
    m_ResultTable[0].mode9935.tNumber9935 = 13;
    m_nScan = 2;
    Counts(2, 3, 0);
    struct Case {
        int mode, word, added;
    } const cases[] = {
        {0, FIXOEADDR + 0, 1},
        {0, FIXOEADDR + 11, 12},
        {0, FIXOEADDR + 18, 12},
        {0, FIXOEADDR + 20, 0},
        {10, FIXOEADDR + 20, 12},
        {10, FIXOEADDR + 37, 12},
        {0, FIXOEADDR + 72, 12},
        {0, FIXOEADDR + 79, 12},
        {0, FIXOEADDR + 80, 0},
        {10, FIXOEADDR + 79, 36},
        {0, FIXOEADDR + 64, 10},
        {0, FIXOEADDR + 67, 0},
        {10, FIXOEADDR + 67, 30},
        {10, FIXOEADDR + 136, 2},
        {0, FIXOEADDR + 136, 0},
        {0, 1921, 4},
        {0, 1925, 4},
        {0, 1922, 0},
        {0, 1927, 0},
        {0, 1035, 4},
        {0, 1036, 0},
        {0, 1413, 4},
        {10, 1413, 12},
        {0, 1414, 0},
        {0, 1541, 4},
        {10, 1669, 4},
        {0, 1669, 0},
    };
    for (int mode : {0, 10}) {
        m_n9739Mode = mode;
        std::memset(usMain, 0, sizeof(uint16_t) * kImageWords);
        EXPECT_EQ(BlackClocks9935v9(), mode == 0 ? 492 : 1192) << mode;
    }
    for (const Case& c : cases) {
        m_n9739Mode = c.mode;
        std::memset(usMain, 0, sizeof(uint16_t) * kImageWords);
        const double a = BlackClocks9935v9();
        Put(c.word, 1);
        EXPECT_EQ(BlackClocks9935v9() - a, c.added) << "mode " << c.mode << " word " << c.word;
    }
}

// The 9931 adds the three group words of period j to its lines only.
TEST_F(BlackTest, The9931GroupWordsOfEachPeriod) {
    iniDLL6619(20);
    m_nResultNum = 1;
    m_nScan = 2;
    Counts(1, 3, 4);
    for (const auto& c : {std::pair<int, double>{1026, 20},
                          {1026 + 16, 20},
                          {1026 + 24, 0},
                          {1024 + 8, 20},
                          {1027, 0}}) {
        usMain[c.first] = 0;
        const double a = BlackClocks9931(false);
        Put(c.first, 10);
        EXPECT_EQ(BlackClocks9931(false) - a, c.second) << c.first;
        usMain[c.first] = 0;
    }
}

// The 9929 single-line model counts F+0 to F+2 once more on control card 3.
TEST_F(BlackTest, The9929TailTwiceOnCardThree) {
    iniDLL6619(4);
    m_nVersionID = 0;
    m_n9739Mode = 0;
    m_nResultNum = 1;
    Counts(1, 1, 2);
    for (int card : {0, 3}) {
        m_nControlCardId = card;
        usMain[FIXOEADDR + 1] = 0;
        const double a = BlackClocks9929();
        Put(FIXOEADDR + 1, 10);
        EXPECT_EQ(BlackClocks9929() - a, card == 3 ? 20 : 10) << card;
        usMain[FIXOEADDR + 1] = 0;
    }
    m_nControlCardId = 1;
}

// 9931 973x: row-decoder group 508 to 508 + K, K 11 with mode selection 0
// and 8 with selection 1 in a 5T mode (T count minus 1 of 4). A word of the
// group adds its width to every line: 3 periods x 2 lines.
TEST_F(BlackTest, The9931GroupLength) {
    iniDLL6619(20);
    m_nResultNum = 1;
    m_nScan = 2;
    Counts(1, 3, 4);
    const auto delta = [](int word, bool x973) {
        usMain[word] = 0;
        const double a = BlackClocks9931(x973);
        Put(word, 10);
        const double b = BlackClocks9931(x973);
        usMain[word] = 0;
        return b - a;
    };
    m_n9931ModeSel = 0;
    EXPECT_EQ(delta(519, true), 60.0);
    EXPECT_EQ(delta(520, true), 0.0);
    m_n9931ModeSel = 1;
    m_ResultTable[0].mode9931.tSteps9931 = 4;
    EXPECT_EQ(delta(516, true), 60.0);
    EXPECT_EQ(delta(517, true), 0.0);
    // The plain member sums 508 to 515; 508 to 514 once more after the lines.
    EXPECT_EQ(delta(515, false), 60.0);
    EXPECT_EQ(delta(514, false), 70.0);
    EXPECT_EQ(delta(516, false), 0.0);
}

// 9935 version 9: the group of 25 words from F+38 is read in chunks of R +
// 16 words, each from F+38 again. R 13: 25, then 4; R 50: 25, 25, 16; R 100:
// four chunks of 25, none past the group. Step 6 adds F+38 to F+63 once per
// scan line on top (3 lines here).
TEST_F(BlackTest, The9935v9GroupChunks) {
    iniDLL6619(8);
    m_nVersionID = 9;
    m_nResultNum = 1;
    m_nScan = 3;
    Counts(1, 4, 0);
    const auto times = [](int k) {
        const double a = BlackClocks9935v9();
        Put(FIXOEADDR + 38 + k, 1);
        const double b = BlackClocks9935v9();
        usMain[FIXOEADDR + 38 + k] = 0;
        return b - a - 3;  // less the per-line step
    };
    const struct {
        int r, k, count;
    } cases[] = {{13, 0, 2},  {13, 3, 2},  {13, 4, 1},  {13, 24, 1},  {50, 15, 3},
                 {50, 16, 2}, {50, 24, 2}, {100, 0, 4}, {100, 24, 4}, {100, 25, 0}};
    for (const auto& c : cases) {
        m_ResultTable[0].mode9935.tNumber9935 = c.r;
        EXPECT_EQ(times(c.k), c.count) << "R " << c.r << " word " << c.k;
    }
}

// The 9931 slots of sub-frame s: entry s x T + t of the work table, plus 1;
// the first slot also takes the mean of the red and green first errors and
// the pulse, truncated toward zero. M 1, S 2, T 3, one line: an empty image
// gives per period 8 (words 508 to 515) + 3 (the group words) + (5 + 1) + 1
// + 1 = 19, so 38.
TEST_F(BlackTest, The9931SlotsOfEachSubFrame) {
    iniDLL6619(20);
    std::memset(usMain, 0, sizeof(uint16_t) * kImageWords);
    m_nResultNum = 1;
    m_nDefaultIndex = 0;
    m_nScan = 1;
    m_nPulse = 5;
    Counts(1, 2, 3);
    EXPECT_EQ(BlackClocks9931(false), 38.0);
    // A width of 10 in entry k: entries 0 to 5 belong to the two sub-frames.
    for (const auto& c : {std::pair<int, double>{0, 10}, {2, 10}, {3, 10}, {5, 10}, {6, 0}}) {
        extdata.oe_copy[c.first] = 10;
        EXPECT_EQ(BlackClocks9931(false) - 38.0, c.second) << "entry " << c.first;
        extdata.oe_copy[c.first] = 0;
    }
    // Mean 1.75: 5 + 1 + 1.75 gives 7 a period; mean -1.75 gives 4; with
    // pulse 3 and mean -5.5 the slot is -1.5, truncated to -1, not -2.
    struct Case {
        double red, green;
        int pulse;
        double clocks;
    } const cases[] = {{1.5, 2.0, 5, 40}, {-3.5, 0.0, 5, 34}, {-5.5, -5.5, 3, 2 * (8 + 3 - 1 + 2)}};
    for (const Case& c : cases) {
        m_dErrorSet0R = c.red;
        m_dErrorSet0G = c.green;
        m_nPulse = c.pulse;
        EXPECT_EQ(BlackClocks9931(false), c.clocks) << c.red << " " << c.green;
    }
    // Only the first slot takes them: with entry 1 at 10 the second slot of
    // sub-frame 0 is 11, not trunc(-5.5 + 3 + 11) = 8 (period 0: 11 + (-1 +
    // 11 + 1), period 1: 11 + (-1 + 1 + 1)).
    extdata.oe_copy[1] = 10;
    EXPECT_EQ(BlackClocks9931(false), 22.0 + 12.0);
}

// The 9919 slots of sub-frame s take OeTtbl entries from s x E, E the slot
// count of the row in force (6 here, T 4): with entries per slot 1, 2, 2, 3
// sub-frame 0 reads 1-2, 3-4 and 5-7, sub-frame 1 reads 7-8, 9-10 and
// 11-13; slot 0 reads none. A minimum line time of 2 and D(F+28) = 10 keep
// the slots that read entries above it: 2 + 10 + 10 + 10 a period, 64 and
// 2 + 3 after the lines. With T 1 the only slot takes no entry: 2 + 10 a
// period, 29.
TEST_F(BlackTest, The9919OeEntriesOfEachSlot) {
    iniDLL6619(7);
    bLoad = 1;
    std::memset(usMain, 0, sizeof(uint16_t) * kImageWords);
    ASSERT_EQ(SetError9919(0, 0, 0.0, 0.0, 0.0, 10.0), 0);
    m_nResultNum = 1;
    m_nDefaultIndex = 0;
    m_ResultTable[0].mode9919.t16Count9919 = 6;
    m_nScan = 1;
    m_nShiftLen = 0;
    dFrequence = 0.0;
    Put(FIXOEADDR + 28, 10);
    Counts(1, 2, 4);
    ASSERT_EQ(BlackClocks9919(), 69.0);
    for (const auto& c : {std::pair<int, double>{0, 0},
                          {1, 100},
                          {6, 100},
                          {7, 200},
                          {12, 100},
                          {13, 100},
                          {14, 0}}) {
        OeTtbl[c.first] = 100;
        EXPECT_EQ(BlackClocks9919() - 69.0, c.second) << "entry " << c.first;
        OeTtbl[c.first] = 0;
    }
    Counts(1, 2, 1);
    OeTtbl[0] = 100;
    EXPECT_EQ(BlackClocks9919(), 29.0);
}

// The members of the 9919, 9931 and 9935 chips on a field whose black time B
// does not move with delta K (no scan mode fits, as for the plain members):
// a "black.txt" window of B - 10000 and 20000 holds B for the members that
// read the file, whose search ends at its first step, 0.1; the 9931 members
// keep 100000 and 30000, and end at their tenth repeat, 1.1. A 3D gap that
// brings B inside 100000 to 130000 ends the 9931 searches at 0.1 and leaves
// the others, which do not subtract it, inside their file's window.
TEST_F(BlackTest, DispatchAndRulesOfTheOtherMembers) {
    struct SCase {
        const char* what;
        int chip, version, mode;
        double (*clocks)();
        bool file;
    };
    const auto clocks9931 = [] { return BlackClocks9931(false); };
    const auto clocks973x = [] { return BlackClocks9931(true); };
    const SCase cases[] = {
        {"9919", 7, 2, 0, BlackClocks9919, true},
        {"9919 high T", 11, 2, 0, BlackClocks9919, true},
        {"9917", 9, 2, 0, BlackClocks9919, true},
        {"9931", 20, 0, 0, clocks9931, false},
        {"9931 973x", 20, 0, 6, clocks973x, false},
        {"9931 973x mode 7", 20, 0, 7, clocks973x, false},
        {"9931 973x mode 8", 20, 0, 8, clocks973x, false},
        {"9931 mode 9", 20, 0, 9, clocks9931, false},
        {"9935 v7", 8, 7, 0, BlackClocks9935, true},
        {"9935 v9", 8, 9, 0, BlackClocks9935v9, true},
        {"9935 v10", 8, 10, 0, BlackClocks9935v9, true},
        {"9935B", 12, 0, 0, BlackClocks9935v9, true},
        {"9936", 17, 0, 0, BlackClocks9935v9, true},
    };
    const auto window = [this](double b, int below) {
        const std::string line = std::to_string(static_cast<long long>(b) - below) + ",20000\n";
        WindowFile(line.c_str());
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        WindowFile(nullptr);
        iniDLL6619(c.chip);
        bLoad = 1;
        m_nVersionID = c.version;
        m_n9739Mode = c.mode;
        Tsclk = 100;
        m_nFieldFrequence = 60;
        m_nScan = 1;
        dFrequence = 1.0;
        m_nShiftLen = 300000;
        // The 9919 fits a line of any length into its 7-sub-frame mode; a
        // flexible region placed past its limit leaves it no mode instead.
        if (c.clocks == BlackClocks9919) {
            m_nShiftLen = 99;
            FLEXOEADDR = 1000;
        }
        m_nResultNum = 1;
        m_nDefaultIndex = 0;
        m_ResultTable[0].mode9935.tNumber9935 = 13;
        m_ResultTable[0].mode9919.t16Count9919 = 4;
        Counts(1, 1, 2);
        // Words that only the 973x member's row-decoder group reads.
        for (int w = 516; w <= 519; ++w) usMain[w] = 8000 << 3;
        calcBlack();
        ASSERT_EQ(m_nResultNum, 0);
        const double b = BlackTime(c.clocks(), false);
        ASSERT_GT(b, 1000000.0);
        window(b, 10000);
        calcBlack();
        EXPECT_NEAR(m_dDeltaK, c.file ? 0.1 : 1.1, 1e-9);
        // 0.1 grown ten times by 0.1 is 1.0999999999999999 in doubles.
        EXPECT_EQ(usMain[1013], c.file ? 1000 : 10999);
        m_n3DPara = static_cast<int>((b - 115000) / 1000);
        calcBlack();
        EXPECT_NEAR(m_dDeltaK, 0.1, 1e-9);
        // The plain 9931 counts without words 516 to 519: a gap that brings
        // the 973x count inside leaves its own far above, at 1.1.
        if (c.mode != 6 && c.mode != 7 && c.mode != 8 && c.chip == 20) {
            m_n3DPara = static_cast<int>((BlackTime(clocks973x(), false) - 115000) / 1000);
            calcBlack();
            EXPECT_NEAR(m_dDeltaK, 1.1, 1e-9);
        }
        m_n3DPara = 0;
    }
}

// Without "black.txt" the 9935 keeps 400000 and 30000, the 9935 of version
// 9 and 10, the 9935B and the 9936 100000 and 30000. Word F+11 counts P x
// scan times in both counts (2500 ns a unit at 100 MHz and scan 250): set so
// that B lies inside the wide window, where the 9935 search ends at once;
// the narrow members find B far above theirs and end at their tenth repeat.
TEST_F(BlackTest, The9935MembersKeepTheirOwnWindows) {
    struct SCase {
        int chip, version;
        double (*clocks)();
        bool wide;
    } const cases[] = {{8, 7, BlackClocks9935, true},
                       {8, 9, BlackClocks9935v9, false},
                       {12, 0, BlackClocks9935v9, false},
                       {17, 0, BlackClocks9935v9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chip << " v" << c.version);
        SetUp();
        WindowFile(nullptr);
        iniDLL6619(c.chip);
        bLoad = 1;
        std::memset(usMain, 0, sizeof(uint16_t) * kImageWords);
        m_nVersionID = c.version;
        m_n9739Mode = 0;
        Tsclk = 100;
        m_nFieldFrequence = 60;
        m_nScan = 250;
        dFrequence = 1.0;
        m_nShiftLen = 300000;
        m_nResultNum = 1;
        m_nDefaultIndex = 0;
        m_ResultTable[0].mode9935.tNumber9935 = 13;
        Counts(1, 1, 2);
        calcBlack();
        ASSERT_EQ(m_nResultNum, 0);
        const double b0 = BlackTime(c.clocks(), false);
        Put(FIXOEADDR + 11, static_cast<int>(std::ceil((b0 - 415000) / 2500)));
        const double b = BlackTime(c.clocks(), false);
        ASSERT_GT(b, 400000.0);
        ASSERT_LT(b, 430000.0);
        calcBlack();
        EXPECT_NEAR(m_dDeltaK, c.wide ? 0.1 : 1.1, 1e-9);
    }
}

// The 9931 keeps its own window: with a "black.txt" of 350000 and 20000 a
// default 9931 image still ends its search above 100000 and below 130000 ns.
TEST_F(BlackTest, The9931IgnoresTheWindowFile) {
    WindowFile("350000,20000\n");
    Image(20, 0, 0);
    SetBits(9, 8, 13, 15);
    SetBits(10, 0, 6, 1);
    ASSERT_EQ(ExplainData(), 0);
    ASSERT_GT(m_nResultNum, 0);
    ASSERT_EQ(calcBlack(), 0);
    // The image holds the OE words of the last step, which found delta K.
    const double b = BlackTime(BlackClocks9931(false), true);
    EXPECT_GT(b, 100000.0);
    EXPECT_LT(b, 130000.0);
    EXPECT_EQ(usMain[1013], static_cast<int>(10000 * m_dDeltaK));
}

// What one word of 10 (a width of 11) adds to the field counts of the plain
// line models: three periods of two lines (M 1, S 3, T 2) and a minimum
// line time of 2, below which no line falls. A word of a line adds 10 to
// each of the six lines that read it (once per colour line); F+0 to F+2
// (bits 3-15) add 10 once after the lines, and a word that the 9930 and the
// 9930 v5 take whole there adds 10 << 3 = 80. The words are read where they
// are stored: no region past the fixed OE words.
TEST_F(BlackTest, WordsOfThePlainLineModels) {
    typedef std::vector<std::pair<int, double>> Words;
    struct SCase {
        const char* what;
        int chip, version, mode;
        double (*clocks)();
        Words words;
    };
    const SCase cases[] = {
        {"9929 single line",
         4,
         0,
         0,
         BlackClocks9929,
         {{4, 60},
          {11, 60},
          {12, 60},
          {13, 0},
          {28, 0},
          {36, 60},
          {40, 60},
          {41, 0},
          {0, 10},
          {2, 10},
          {3, 0}}},
        {"9929 v4 single line", 4, 4, 0, BlackClocks9929, {{28, 60}, {32, 60}, {33, 0}, {36, 0}}},
        // Blue 4, 12, 20; green 25, 33, 41; red 46, 54, 62.
        {"9929 mode 2",
         4,
         0,
         2,
         BlackClocks9929,
         {{4, 60},
          {12, 60},
          {13, 0},
          {20, 60},
          {24, 60},
          {25, 60},
          {32, 60},
          {33, 60},
          {34, 0},
          {41, 60},
          {45, 60},
          {46, 60},
          {53, 60},
          {54, 60},
          {55, 0},
          {62, 60},
          {66, 60},
          {67, 0},
          {1, 10}}},
        // Blue 4, 12, 28; green 33, 41, 57; red 62, 70, 86.
        {"9929 mode 10",
         4,
         0,
         10,
         BlackClocks9929,
         {{20, 0},
          {28, 60},
          {32, 60},
          {33, 60},
          {40, 60},
          {41, 60},
          {42, 0},
          {57, 60},
          {61, 60},
          {62, 60},
          {69, 60},
          {70, 60},
          {71, 0},
          {86, 60},
          {90, 60},
          {91, 0}}},
        {"9929 mode 11", 4, 0, 11, BlackClocks9929, {{20, 0}, {86, 60}}},
        {"9961", 5, 0, 0, BlackClocks9961, {{28, 60}, {32, 60}, {36, 0}, {2, 10}, {3, 0}}},
        {"9930",
         6,
         0,
         0,
         BlackClocks9930,
         {{0, 80},
          {3, 80},
          {4, 140},
          {7, 140},
          {8, 60},
          {12, 60},
          {13, 0},
          {28, 60},
          {32, 60},
          {33, 0},
          {36, 0}}},
        // Each colour reads F+4 to F+11; then red F+12, 60, 62, 63, 64;
        // green F+28 and the same; blue F+44, 61, 62, 63 and 60, 62, 63, 64.
        {"9930 v5 mode 2",
         6,
         5,
         2,
         BlackClocks9930v5,
         {{0, 80},
          {4, 260},
          {10, 260},
          {11, 180},
          {12, 60},
          {13, 0},
          {28, 60},
          {44, 60},
          {45, 0},
          {60, 180},
          {61, 60},
          {62, 240},
          {63, 240},
          {64, 180},
          {65, 0}}},
        {"9930 v5 mode 0",
         6,
         5,
         0,
         BlackClocks9930v5,
         {{4, 140}, {28, 0}, {60, 60}, {64, 60}, {65, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        iniDLL6619(c.chip);
        m_nVersionID = c.version;
        m_n9739Mode = c.mode;
        m_nControlCardId = 0;
        m_nSpecial = 0;
        m_nResultNum = 1;
        m_nScan = 2;
        m_nShiftLen = 0;
        dFrequence = 0.0;
        Counts(1, 3, 2);
        FIXOEADDR = 262;
        LS9737ADDR = FLEXOEADDR = FIXOEADDR;
        for (const auto& w : c.words) {
            const int word = FIXOEADDR + w.first;
            usMain[word] = 0;
            const double a = c.clocks();
            Put(word, 10);
            EXPECT_EQ(c.clocks() - a, w.second) << "F+" << w.first;
            usMain[word] = 0;
        }
    }
}

// First lines and last slots, on the same field: line 0 of each of the three
// periods takes the first-line value, the largest of the three in a single
// line, its own colour's in a colour line (1 + 2 + 4). The last slot of
// sub-frame s is entry (s + 1) x T - 1 of the OE table, per colour (k x S +
// s + 1) x T - 1: entry 3 is sub-frame 1, entry 7 green sub-frame 0, entry
// 17 blue sub-frame 2; a width of 50 there adds 50 to both lines.
TEST_F(BlackTest, FirstLinesAndLastSlotsOfThePlainLineModels) {
    struct SCase {
        const char* what;
        int chip, version, mode;
        double (*clocks)();
        double first;
        std::vector<std::pair<int, double>> slots;
    };
    const SCase cases[] = {
        {"9929 single line", 4, 0, 0, BlackClocks9929, 12, {{3, 100}, {2, 0}, {7, 0}}},
        {"9929 mode 2", 4, 0, 2, BlackClocks9929, 21, {{7, 100}, {17, 100}, {16, 0}, {3, 100}}},
        {"9961", 5, 0, 0, BlackClocks9961, 12, {{5, 100}, {6, 0}}},
        {"9930", 6, 0, 0, BlackClocks9930, 12, {{1, 100}, {0, 0}}},
        {"9930 v5 mode 10", 6, 5, 10, BlackClocks9930v5, 21, {{7, 100}, {17, 100}, {18, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        iniDLL6619(c.chip);
        m_nVersionID = c.version;
        m_n9739Mode = c.mode;
        m_nControlCardId = 0;
        m_nSpecial = 0;
        m_nResultNum = 1;
        m_nScan = 2;
        m_nShiftLen = 0;
        dFrequence = 0.0;
        Counts(1, 3, 2);
        const double a = c.clocks();
        m_nFirstLineR = 1;
        m_nFirstLineG = 2;
        m_nFirstLineB = 4;
        EXPECT_EQ(c.clocks() - a, c.first);
        m_nFirstLineR = m_nFirstLineG = m_nFirstLineB = 0;
        for (const auto& e : c.slots) {
            m_par.uOeTable[e.first] = 50;
            EXPECT_EQ(c.clocks() - a, e.second) << "entry " << e.first;
            m_par.uOeTable[e.first] = 0;
        }
    }
}

// The 3D gap in the field, in units of 1024 clocks: v = Tsclk x ((a + b) / D
// x (1 / field rate - t) + t) x 1000000 / 1024 x f, with t the gap in
// seconds. At 100 MHz, 60 Hz, a 1000 us gap and slots 10 of 3 + 2: 862.63.
// The 9931 takes its second sub-frame count, T count minus 1 and first field
// of 1, and doubles: 40 MHz, 500 us, 16 of 4 + 1: 433.76. The 9930 at 30 MHz
// with factor 3, 2 and any other value: 776.37, 517.58, 258.79.
TEST_F(BlackTest, BlackShiftPlacesTheGap) {
    struct SCase {
        int chip, clock, gap, factor;
        double v;
        int field;
    };
    const SCase cases[] = {
        {4, 100, 1000, 0, 862.6302083333, 862}, {20, 40, 500, 0, 433.7565104167, 433},
        {6, 30, 1000, 3, 776.3671875, 776},     {6, 30, 1000, 2, 517.578125, 517},
        {6, 30, 1000, 1, 258.7890625, 258},     {10, 30, 1000, 3, 258.7890625, 258}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chip << " factor " << c.factor);
        iniDLL6619(c.chip);
        m_nDefaultIndex = 0;
        ScanModeResult& row = m_ResultTable[0];
        row.mode.nSub = 10;
        row.mode.nHighBits = 3;
        row.mode.nMidBits = 2;
        row.mode9931.subframeCount9931 = 99;
        row.mode9931.subframeCount9931b = 16;
        row.mode9931.tSteps9931 = 4;
        row.mode9931.lineUnitsB9931 = 1;
        row.mode9931.nOne9931 = 7;
        Tsclk = c.clock;
        m_nFieldFrequence = 60;
        m_n3DPara = c.gap;
        m_n9930cFactor = c.factor;
        usMain[45] = 0xFC00;
        EXPECT_NEAR(calcBlackShift(), c.v, 1e-6);
        EXPECT_EQ(usMain[45], 0xFC00 | c.field);
    }
    // 1725.26 does not fit the ten bits: the field above is not touched.
    iniDLL6619(4);
    Tsclk = 200;
    m_n3DPara = 1000;
    usMain[45] = 0;
    EXPECT_NEAR(calcBlackShift(), 1725.2604166667, 1e-6);
    EXPECT_EQ(usMain[45] & 0xFC00, 0);
}

// Which member runs, and how it searches, on a field whose black time B does
// not move with delta K: no scan mode fits the timing, so every step writes
// the same OE words. A "black.txt" window just below B (B - 10000, 20000)
// holds it: the search ends at its first step, at 0.1. A window 25000 below
// B does not, and the search ends at its tenth repeat of B, at 1.1, unless
// the member takes the 3D gap of 10 us off B, which brings B inside. Another
// member's count would put B elsewhere: below a window it ends at 0.1.
TEST_F(BlackTest, DispatchAndRulesOfThePlainMembers) {
    struct SCase {
        const char* what;
        int chip, version, mode;
        double (*clocks)();
        bool threeD;
    };
    const SCase cases[] = {
        {"9929", 4, 0, 0, BlackClocks9929, true},
        {"9926 v3 mode 2", 10, 3, 2, BlackClocks9929, true},
        {"9929 v8", 4, 8, 0, BlackClocks9930v5, true},
        {"9926 v8", 10, 8, 0, BlackClocks9930v5, true},
        {"9930 v5 mode 2", 6, 5, 2, BlackClocks9930v5, true},
        {"9930", 6, 0, 0, BlackClocks9930, false},
        {"9930 v8", 6, 8, 0, BlackClocks9930, false},
        {"9961", 5, 0, 0, BlackClocks9961, false},
        {"9961 v6", 5, 6, 0, BlackClocks9961, false},
    };
    const auto window = [this](double b, int below) {
        const std::string line = std::to_string(static_cast<long long>(b) - below) + ",20000\n";
        WindowFile(line.c_str());
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        WindowFile(nullptr);
        iniDLL6619(c.chip);
        m_nVersionID = c.version;
        m_n9739Mode = c.mode;
        Tsclk = 100;
        m_nFieldFrequence = 60;
        m_nScan = 1;
        dFrequence = 1.0;
        m_nShiftLen = 300000;
        m_nResultNum = 1;
        m_nDefaultIndex = 0;
        Counts(1, 1, 2);
        calcBlack();
        ASSERT_EQ(m_nResultNum, 0);
        const double b = BlackTime(c.clocks(), false);
        ASSERT_GT(b, 1000000.0);
        window(b, 10000);
        calcBlack();
        EXPECT_EQ(m_dDeltaK, 0.1);
        EXPECT_EQ(usMain[1013], 1000);
        window(b, 25000);
        m_n3DPara = 10;
        calcBlack();
        EXPECT_NEAR(m_dDeltaK, c.threeD ? 0.1 : 1.1, 1e-9);
        m_n3DPara = 0;
        // Far above a window, not below it: the count is this member's.
        window(b, 1000000);
        calcBlack();
        EXPECT_NEAR(m_dDeltaK, 1.1, 1e-9);
    }
}

}  // namespace
