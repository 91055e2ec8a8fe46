// Refresh-rate, high-bit and start-refresh-rate choices.
#include <vector>

#include "DisplayFixture.h"
#include "RateChoices.h"

namespace {

// The R0 scale as the library holds it when loaded, before any case runs.
const double kScaleAtLoad = m_dR0Scale;

class ChoicesTest : public DisplayTest {
protected:
    // A loaded chip whose result table holds only the rows the case adds.
    static void Chip(int chip, int mode = 0) {
        Image(chip, 0, mode);
        m_n9739Mode = mode;
        m_nResultNum = 0;
    }
    static ScanModeResult& Row(int refresh, int frame) {
        ScanModeResult& r = m_ResultTable[m_nResultNum++];
        r = ScanModeResult{};
        r.nRefreshRate = refresh;
        r.nFrameRate = frame;
        r.nFrameMultiple = 1;
        return r;
    }
    static std::vector<int> HighBits(int* current = nullptr) {
        std::vector<int> list(100, -1);
        int cur = 0, count = 0;
        EXPECT_EQ(GetHighBitsNumList(list.data(), &cur, &count), 0);
        if (current != nullptr) *current = cur;
        list.resize(static_cast<size_t>(count));
        return list;
    }
};

TEST_F(ChoicesTest, RefreshRatesListedOnceAscending) {
    Chip(1);
    for (int rate : {1200, 960, 1200, 1920}) Row(rate, 60);
    m_DefaultPara.nRefreshRate = 1111;
    std::vector<int> list(100, -1);
    int current = 0, count = 0;
    ASSERT_EQ(GetRefreshRateList6619(list.data(), &current, &count), 0);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(list[0], 960);
    EXPECT_EQ(list[1], 1200);
    EXPECT_EQ(list[2], 1920);
    EXPECT_EQ(current, 1111);
}

TEST_F(ChoicesTest, Du9832RefreshRateIsSubframesTimesField) {
    Chip(22);
    m_DefaultPara.nSubFrameNum = 16;
    std::vector<int> list(100, -1);
    int current = 0, count = 0;
    ASSERT_EQ(GetRefreshRateList6619(list.data(), &current, &count), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(list[0], 960);
    EXPECT_EQ(current, 960);
}

TEST_F(ChoicesTest, Orderings) {
    struct Case {
        std::vector<int> in, ascending, up;
    };
    const Case cases[] = {
        {{20, 5, 17, 8, 3}, {3, 5, 8, 17, 20}, {8, 5, 3, 17, 20}},
        {{68, 82, 12, 39, 45, 15, 72, 27},
         {12, 15, 27, 39, 45, 68, 72, 82},
         {15, 27, 72, 45, 12, 39, 82, 68}},
        // Equal low bits: an entry above 15 still moves back.
        {{16, 32}, {16, 32}, {32, 16}},
    };
    for (const Case& c : cases) {
        std::vector<int> a = c.in, u = c.in;
        bubbleSort(a.data(), static_cast<int>(a.size()));
        bubbleSortUp(u.data(), static_cast<int>(u.size()));
        EXPECT_EQ(a, c.ascending);
        EXPECT_EQ(u, c.up);
    }
    const int v[3] = {4, 7, 9};
    EXPECT_EQ(IsValueExsist(v, 3, 9), 1);
    EXPECT_EQ(IsValueExsist(v, 2, 9), 0);
}

TEST_F(ChoicesTest, SettingTheRefreshRateResetsTheLaterChoices) {
    Chip(1);
    m_DefaultPara.nRefreshRate = 960;
    nHighBitsMode = nStartRefreshMode = 1;
    ASSERT_EQ(SetRefreshRate6619(960), 0);
    EXPECT_EQ(nHighBitsMode, 1);
    EXPECT_EQ(m_n16to16DirectMode, 1);
    ASSERT_EQ(SetRefreshRate6619(1920), 0);
    EXPECT_EQ(m_DefaultPara.nRefreshRate, 1920);
    EXPECT_EQ(nHighBitsMode, 0);
    EXPECT_EQ(nStartRefreshMode, 0);
    EXPECT_EQ(m_n16to16DirectMode, 0);
}

TEST_F(ChoicesTest, The9930ValueFoldsLevelAndVariant) {
    Chip(6);
    ScanModeResult& r = Row(960, 60);
    r.mode.nT = 6;
    r.mode.nY2 = 1;
    r.nLevelFlag[0] = 1;
    r.nLevelFlag[2] = 1;
    m_DefaultPara.nRefreshRate = 960;
    EXPECT_EQ(HighBits(), (std::vector<int>{22, 54}));

    ASSERT_EQ(SetHighBitsNum(54), 0);
    EXPECT_EQ(m_n9930cFactor, 2);
    EXPECT_EQ(m_DefaultPara.nBitsVariant, 1);
    EXPECT_EQ(m_DefaultPara.nHighBitsNum, 6);
    nHighBitsMode = 7;
    m_n16to16DirectMode = 1;
    // 48 lies outside the six ranges.
    ASSERT_EQ(SetHighBitsNum(48), 0);
    EXPECT_EQ(nHighBitsMode, 7);
    EXPECT_EQ(m_DefaultPara.nHighBitsNum, 6);
    EXPECT_EQ(m_n16to16DirectMode, 1);
}

// Once a high-bit value has been applied the list re-applies the value of
// the row in force: a 9929 Y2 row gives T + 10 in the tripled modes and its
// T elsewhere, a second T count of 9 gives 10; the 9930 folds the level in
// force (2: + 32) and the Y2 flag (+ 16), and with level 1 leaves the value
// the caller passed in; the 9931 folds its variant (129).
TEST_F(ChoicesTest, TheListReappliesTheValueOfTheRowInForce) {
    struct Case {
        const char* what;
        int chip, rowMode, t, t2, y2, level, variant, passed, current;
    } const cases[] = {
        {"9929 Y2 row, mode 2", 4, 2, 5, 5, 1, 0, 0, 0, 15},
        {"9929 Y2 row, mode 0", 4, 0, 5, 5, 1, 0, 0, 0, 5},
        {"9929 second T 9", 4, 0, 9, 9, 0, 0, 0, 0, 10},
        {"9930 level 2, Y2", 6, 0, 6, 6, 1, 2, 0, 0, 54},
        {"9930 level 1", 6, 0, 6, 6, 1, 1, 0, 48, 48},
        {"9931 variant 1", 20, 0, 29, 29, 0, 0, 1, 0, 129},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Chip(c.chip, c.rowMode);
        ScanModeResult& r = Row(960, 60);
        r.mode.nT = c.t;
        r.mode.nT2 = c.t2;
        r.mode.nY2 = c.y2;
        r.nLevelFlag[0] = r.nLevelFlag[2] = 1;
        r.mode9931.tWeight9931 = c.t;
        r.mode9931.nVariant9931 = c.variant;
        m_DefaultPara.nRefreshRate = 960;
        m_n9930cFactor = c.level;
        m_nDefaultIndex = 0;
        nHighBitsMode = 1;
        std::vector<int> list(100, -1);
        int current = c.passed, count = 0;
        ASSERT_EQ(GetHighBitsNumList(list.data(), &current, &count), 0);
        EXPECT_EQ(current, c.current);
    }
}

// A 9930 value whose bits and variant are those in force but whose level is
// not clears the direct mode; the same level keeps it.
TEST_F(ChoicesTest, The9930LevelChangeClearsTheDirectMode) {
    for (int value : {22, 54}) {
        Chip(6);
        m_n9930cFactor = 0;
        m_DefaultPara.nHighBitsNum = 6;
        m_DefaultPara.nBitsVariant = 1;
        m_nFixValue = 0;
        m_dR0Scale = 1.9;
        usMain[1015] = 190;
        usMain[1019] = 0;
        m_n16to16DirectMode = 1;
        ASSERT_EQ(SetHighBitsNum(value), 0);
        EXPECT_EQ(m_n16to16DirectMode, value == 22 ? 1 : 0) << value;
    }
}

// The start rates of the 9930 need the level in force among the row's level
// flags and the Y2 flag of the choice; those of the 9931 the variant.
TEST_F(ChoicesTest, StartRatesOfThe9930AndThe9931) {
    Chip(6);
    ScanModeResult& a = Row(960, 60);
    a.mode.nT = 5;
    a.nLevelFlag[2] = 1;
    ScanModeResult& b = Row(960, 120);
    b.mode.nT = 5;
    b.nLevelFlag[0] = 1;
    ScanModeResult& y2 = Row(960, 180);
    y2.mode.nT = 5;
    y2.mode.nY2 = 1;
    y2.nLevelFlag[0] = y2.nLevelFlag[2] = 1;
    const auto rates = [] {
        std::vector<int> list(100, -1);
        int current = 0, count = 0;
        EXPECT_EQ(GetStartRefreshRateList(list.data(), &current, &count), 0);
        list.resize(static_cast<size_t>(count));
        return list;
    };
    m_DefaultPara.nRefreshRate = 960;
    m_DefaultPara.nHighBitsNum = 5;
    m_DefaultPara.nBitsVariant = 0;
    m_n9930cFactor = 2;
    EXPECT_EQ(rates(), (std::vector<int>{60}));
    m_n9930cFactor = 0;
    EXPECT_EQ(rates(), (std::vector<int>{120}));
    m_DefaultPara.nBitsVariant = 1;
    EXPECT_EQ(rates(), (std::vector<int>{180}));

    Chip(20);
    for (int v : {0, 1}) {
        ScanModeResult& r = Row(960, 60 * (v + 1));
        r.mode9931.tWeight9931 = 8;
        r.mode9931.nVariant9931 = v;
    }
    m_DefaultPara.nHighBitsNum = 8;
    m_DefaultPara.nBitsVariant = 1;
    EXPECT_EQ(rates(), (std::vector<int>{120}));
}

// The applier's walk also needs the 9930's level in force among the row's
// level flags and the 9931's variant: of two rows that differ only there the
// first matches, though with the R0 scale at 1.9 the last match would win.
TEST_F(ChoicesTest, TheApplierMatchesTheLevelAndTheVariant) {
    Chip(6);
    for (int level : {2, 0}) {
        ScanModeResult& r = Row(960, 120);
        r.mode.nT = 5;
        r.nLevelFlag[level] = 1;
    }
    usMain[1015] = 190;
    usMain[1019] = 0;
    m_DefaultPara.nRefreshRate = 960;
    m_DefaultPara.nHighBitsNum = 5;
    m_DefaultPara.nBitsVariant = 0;
    m_n9930cFactor = 2;
    m_nDefaultIndex = 5;
    ASSERT_EQ(SetStartRefreshRate(120), 0);
    EXPECT_EQ(m_nDefaultIndex, 0);

    Chip(20);
    for (int v : {1, 0}) {
        ScanModeResult& r = Row(960, 120);
        r.mode9931.tWeight9931 = 8;
        r.mode9931.nVariant9931 = v;
    }
    m_DefaultPara.nRefreshRate = 960;
    m_DefaultPara.nHighBitsNum = 8;
    m_DefaultPara.nBitsVariant = 1;
    m_nDefaultIndex = 5;
    ASSERT_EQ(SetStartRefreshRate(120), 0);
    EXPECT_EQ(m_nDefaultIndex, 0);
}

TEST_F(ChoicesTest, The9933ListTakesTheExchangeOrder) {
    Image(23, 0);  // runs as chip 6
    ASSERT_EQ(nchipID, 6);
    // The query applies its choice, and the black level that follows
    // rebuilds the result table: the rows are laid out before each query.
    const auto rows = [] {
        m_nResultNum = 0;
        for (int value : {20, 5, 17, 8, 3}) {
            ScanModeResult& r = Row(960, 60);
            r.mode.nT = value % 16;
            r.mode.nY2 = value / 16;
            r.nLevelFlag[0] = 1;
        }
        m_DefaultPara.nRefreshRate = 960;
    };
    rows();
    EXPECT_EQ(HighBits(), (std::vector<int>{8, 5, 3, 17, 20}));
    m_n9933 = 0;
    rows();
    EXPECT_EQ(HighBits(), (std::vector<int>{3, 5, 8, 17, 20}));
}

TEST_F(ChoicesTest, The9931ValueFoldsTheVariant) {
    Chip(20);
    ScanModeResult& r = Row(960, 60);
    r.mode9931.nVariant9931 = 1;
    r.mode9931.tWeight9931 = 29;
    m_DefaultPara.nRefreshRate = 960;
    int current = 0;
    EXPECT_EQ(HighBits(&current), (std::vector<int>{129}));
    EXPECT_EQ(current, 129);
    m_DefaultPara.nHighBitsNum = 0;
    m_DefaultPara.nBitsVariant = 0;
    ASSERT_EQ(SetHighBitsNum(129), 0);
    EXPECT_EQ(m_DefaultPara.nHighBitsNum, 29);
    EXPECT_EQ(m_DefaultPara.nBitsVariant, 1);
    EXPECT_EQ(nHighBitsMode, 1);
    EXPECT_EQ(nStartRefreshMode, 0);
}

TEST_F(ChoicesTest, The9929ValueFoldsTheY2Flag) {
    for (int mode : {2, 0}) {
        Chip(4, mode);
        for (int y2 : {0, 1}) {
            ScanModeResult& r = Row(960, 60);
            r.mode.nT = 5;
            r.mode.nT2 = 5;
            r.mode.nY2 = y2;
        }
        m_DefaultPara.nRefreshRate = 960;
        if (mode == 2)
            EXPECT_EQ(HighBits(), (std::vector<int>{5, 15}));
        else
            EXPECT_EQ(HighBits(), (std::vector<int>{5}));
    }
}

TEST_F(ChoicesTest, The9929DefaultTakesTheLastEntryAbove9) {
    Chip(4);
    for (int t2 : {9, 10}) {
        ScanModeResult& r = Row(960, 60);
        r.mode.nT = 4;
        r.mode.nT2 = t2;
    }
    m_DefaultPara.nRefreshRate = 960;
    int current = 0;
    EXPECT_EQ(HighBits(&current), (std::vector<int>{10, 11}));
    EXPECT_EQ(current, 11);
    EXPECT_EQ(m_DefaultPara.nHighBitsNum, 10);
    EXPECT_EQ(m_DefaultPara.nBitsVariant, 0);
    EXPECT_EQ(m_nCustomSet16to16, 0);  // the 16-to-16 mode was switched on
}

// Without a choice the 9929 takes the first value of 9 or less.
TEST_F(ChoicesTest, The9929DefaultTakesTheFirstEntryUpTo9) {
    Chip(4);
    for (int t2 : {8, 9}) {
        ScanModeResult& r = Row(960, 60);
        r.mode.nT = 9;
        r.mode.nT2 = t2;
    }
    m_DefaultPara.nRefreshRate = 960;
    int current = 0;
    EXPECT_EQ(HighBits(&current), (std::vector<int>{9, 10}));
    EXPECT_EQ(current, 9);
    EXPECT_EQ(m_DefaultPara.nHighBitsNum, 9);
}

// The 9929 value: 14 and up is T + 10 of a Y2 row, which leaves the fix
// value alone; 10 to 13 is 16-to-16 on (the fix value saved, then 0 at
// scale 1.0); 9 and below is 16-to-16 off (the saved fix value restored).
// The direct mode goes when member 5 differs from v - 10 (v >= 14) or v,
// and whenever the fix words change.
TEST_F(ChoicesTest, The9929HighBitValueDecodes) {
    struct Case {
        int value, custom, before;
        int bits, variant, scaleWord, mode16, direct;
    } const cases[] = {
        {9, 1, 9, 9, 0, 190, 7, 0},    {9, 0, 5, 9, 0, 190, 1, 0},  {10, 1, 9, 9, 0, 100, 0, 0},
        {13, 1, 13, 12, 0, 100, 0, 0}, {14, 1, 4, 4, 1, 150, 7, 1}, {14, 0, 5, 4, 1, 150, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value << " custom " << c.custom);
        Chip(4);
        m_nFixValue = 0;
        m_dR0Scale = 1.9;
        usMain[1015] = 150;
        usMain[1019] = 0;
        m_nCustomSet16to16 = c.custom;
        m_n16to16Mode = 7;
        m_DefaultPara.nHighBitsNum = c.before;
        m_n16to16DirectMode = 1;
        nStartRefreshMode = 1;
        ASSERT_EQ(SetHighBitsNum(c.value), 0);
        EXPECT_EQ(m_DefaultPara.nHighBitsNum, c.bits);
        EXPECT_EQ(m_DefaultPara.nBitsVariant, c.variant);
        EXPECT_EQ(usMain[1015], c.scaleWord);
        EXPECT_EQ(m_n16to16Mode, c.mode16);
        EXPECT_EQ(m_n16to16DirectMode, c.direct);
        EXPECT_EQ(nHighBitsMode, 1);
        EXPECT_EQ(nStartRefreshMode, 0);
        // Switching on keeps the scale in force for the way back.
        if (c.scaleWord == 100) {
            EXPECT_EQ(m_dR0Scale, 1.5);
        }
    }
}

// A fresh library holds the R0 scale 1.9: turning 16-to-16 off on a new
// 9929 image writes it back as 190 (1.9 x 100) into word 1015.
TEST_F(ChoicesTest, TheScaleAtLoadIsOnePointNine) {
    EXPECT_EQ(kScaleAtLoad, 1.9);
    Chip(4);
    m_nFixValue = 0;
    m_dR0Scale = kScaleAtLoad;
    m_nCustomSet16to16 = 1;
    m_DefaultPara.nHighBitsNum = 9;
    ASSERT_EQ(SetHighBitsNum(9), 0);
    EXPECT_EQ(usMain[1015], 190);
}

// In row-decoder modes 2, 10 and 11 the 9929 start rates follow the Y2
// flag; otherwise every frame rate of the bits is offered.
TEST_F(ChoicesTest, The9929StartRatesFollowTheY2FlagInTripledModes) {
    for (int mode : {0, 2, 10, 11}) {
        SCOPED_TRACE(mode);
        Chip(4, mode);
        for (int y2 : {0, 1}) {
            ScanModeResult& r = Row(960, y2 == 0 ? 120 : 60);
            r.mode.nT = 5;
            r.mode.nY2 = y2;
        }
        m_DefaultPara.nRefreshRate = 960;
        m_DefaultPara.nHighBitsNum = 5;
        m_DefaultPara.nBitsVariant = 0;
        nStartRefreshMode = 0;
        std::vector<int> list(100, -1);
        int current = 0, count = 0;
        ASSERT_EQ(GetStartRefreshRateList(list.data(), &current, &count), 0);
        list.resize(static_cast<size_t>(count));
        EXPECT_EQ(list, mode == 0 ? (std::vector<int>{60, 120}) : (std::vector<int>{120}));
        // The applier matches the Y2 flag in every mode: 60 finds no row.
        EXPECT_EQ(current, mode == 0 ? 60 : 120);
        EXPECT_EQ(m_nDefaultIndex, 0);
    }
}

// After the walk the 9929 switches 16-to-16 by the second T count of the
// row in force (off restores the saved fix value and scale, on writes 0 at
// 1.0 and takes the mode from the user); every family but the 32-bit
// image then recomputes the black level, and the 9929 the 3D time.
TEST_F(ChoicesTest, StartRefreshRateFinishesByFamily) {
    struct Case {
        int chip, t2, scaleWord;
        bool black, threeD;
    } const cases[] = {{4, 8, 190, true, true},
                       {4, 9, 100, true, true},
                       {9, 0, 100, true, false},
                       {1, 0, 100, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chip " << c.chip << " t2 " << c.t2);
        Chip(c.chip);
        ScanModeResult& r = Row(960, 120);
        r.mode.nT = 5;
        r.mode.nT2 = c.t2;
        r.mode9919.tNumber9919 = 5;
        r.nTCount = 5;
        m_DefaultPara.nRefreshRate = 960;
        m_DefaultPara.nHighBitsNum = 5;
        m_DefaultPara.nBitsVariant = 0;
        m_nFixValue = 3;
        m_dR0Scale = 1.9;
        m_nCustomSet16to16 = 1;
        usMain[1015] = 100;
        usMain[1019] = 0;
        usMain[1013] = 0xFFFF;
        m_n3DPara = 5;
        usMain[968] = 5;
        ASSERT_EQ(SetStartRefreshRate(120), 0);
        EXPECT_EQ(m_nDefaultIndex, 0);
        EXPECT_EQ(usMain[1015], c.scaleWord);
        EXPECT_EQ(usMain[1019], c.scaleWord == 190 ? 3 : 0);
        EXPECT_EQ(m_nCustomSet16to16, c.chip == 4 && c.t2 >= 9 ? 0 : 1);
        EXPECT_EQ(usMain[1013] != 0xFFFF, c.black);
        EXPECT_EQ(usMain[968] != 5, c.threeD);
        EXPECT_EQ(nStartRefreshMode, 1);
    }
}

TEST_F(ChoicesTest, EmptyHighBitListAppliesZero) {
    Chip(4);
    Row(960, 60).mode.nT = 5;
    m_DefaultPara.nRefreshRate = 1920;
    int current = -1;
    EXPECT_TRUE(HighBits(&current).empty());
    EXPECT_EQ(current, 0);
}

TEST_F(ChoicesTest, StartRefreshRateListAndApplier) {
    Chip(1);
    for (int frame : {240, 120, 240, 180}) {
        ScanModeResult& r = Row(960, frame);
        r.nTCount = 4;
        r.nGrayMax = frame * 10;
    }
    ScanModeResult& other = Row(960, 60);
    other.nTCount = 5;
    m_DefaultPara.nRefreshRate = 960;
    m_DefaultPara.nHighBitsNum = 4;
    std::vector<int> list(100, -1);
    int current = 0, count = 0;
    ASSERT_EQ(GetStartRefreshRateList(list.data(), &current, &count), 0);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(list[0], 120);
    EXPECT_EQ(list[2], 240);
    EXPECT_EQ(current, 120);
    EXPECT_EQ(m_nDefaultIndex, 1);
    EXPECT_EQ(m_DefaultPara.nGrayMax, 1200);
    EXPECT_EQ(nStartRefreshMode, 1);
    // With a choice made it is re-applied, even outside the list; the last
    // matching row wins for the 32-bit image.
    m_DefaultPara.nStartRefreshRate = 240;
    ASSERT_EQ(GetStartRefreshRateList(list.data(), &current, &count), 0);
    EXPECT_EQ(current, 240);
    EXPECT_EQ(m_nDefaultIndex, 2);
    m_DefaultPara.nStartRefreshRate = 333;
    ASSERT_EQ(GetStartRefreshRateList(list.data(), &current, &count), 0);
    EXPECT_EQ(current, 333);
    EXPECT_EQ(m_nDefaultIndex, 2);
}

// What the applier copies from the matching row, by family: members 3, 4,
// 9 and 10 from the row, 6 from the family's sub-frame field (for the 9931
// its second sub-frame count) and 12 from the auxiliary field of the 9935
// (its fourth constant) and 9919 (its slot count) only.
TEST_F(ChoicesTest, TheApplierCopiesTheRowByFamily) {
    struct Case {
        const char* what;
        int chip, subframes, aux;
    } const cases[] = {
        {"9931: second sub-frame count", 20, 24, -7},
        {"9935: fourth constant", 8, 52, 16},
        {"9919: slot count", 9, 18, 14},
        {"9929: timing slots", 4, 80, -7},
        {"32-bit image", 1, 12, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Chip(c.chip);
        Row(960, 60);
        ScanModeResult& r = Row(960, 120);
        r.nGrayMax = 1111;
        r.nUtilization = 77;
        r.nFrameMultiple = 3;
        r.nSlotClocks = 444;
        r.mode9931.tWeight9931 = 8;
        r.mode9931.subframeCount9931 = 12;
        r.mode9931.subframeCount9931b = 24;
        r.mode9935.bitCount9935 = 8;
        r.mode9935.subframeCount9935 = 52;
        r.mode9935.nConst16 = 16;
        r.mode9919.tNumber9919 = 8;
        r.mode9919.subframeCount9919 = 18;
        r.mode9919.t16Count9919 = 14;
        r.mode.nT = 8;
        r.mode.nSub = 80;
        r.nTCount = 8;
        r.nSubframes = 12;
        m_DefaultPara = DefaultPara{};
        m_DefaultPara.nRefreshRate = 960;
        m_DefaultPara.nHighBitsNum = 8;
        m_DefaultPara.nRealHighBitsNum = -7;
        m_nDefaultIndex = 0;
        ASSERT_EQ(SetStartRefreshRateInternal(120), 0);
        EXPECT_EQ(m_nDefaultIndex, 1);
        EXPECT_EQ(m_DefaultPara.nStartRefreshRate, 120);
        EXPECT_EQ(m_DefaultPara.nGrayMax, 1111);
        EXPECT_EQ(m_DefaultPara.nBrightUtilization, 77);
        EXPECT_EQ(m_DefaultPara.nRepeatNum, 3);
        EXPECT_EQ(m_DefaultPara.nLineClocks, 444);
        EXPECT_EQ(m_DefaultPara.nSubFrameNum, c.subframes);
        EXPECT_EQ(m_DefaultPara.nRealHighBitsNum, c.aux);
    }
}

TEST_F(ChoicesTest, The9929StartRateWinnerFollowsTheR0Scale) {
    // The image keeps the R0 scale in hundredths; 1.9 lets the walk go on,
    // 1.89 and 1.91 themselves stop it at the first match.
    for (int scale : {189, 190, 191, 200}) {
        Chip(4);
        for (int i = 0; i < 2; ++i) {
            ScanModeResult& r = Row(960, 120);
            r.mode.nT = 5;
            r.nGrayMax = 100 + i;
        }
        usMain[1015] = static_cast<uint16_t>(scale);
        m_DefaultPara.nRefreshRate = 960;
        m_DefaultPara.nHighBitsNum = 5;
        m_DefaultPara.nBitsVariant = 0;
        ASSERT_EQ(SetStartRefreshRate(120), 0);
        EXPECT_EQ(m_nDefaultIndex, scale == 190 ? 1 : 0) << scale;
    }
}

TEST_F(ChoicesTest, ChoicesNeedALoadedImage) {
    Chip(1);
    bLoad = 0;
    std::vector<int> list(100);
    int current = 0, count = 0;
    EXPECT_EQ(GetRefreshRateList6619(list.data(), &current, &count), 5);
    EXPECT_EQ(SetRefreshRate6619(960), 5);
    EXPECT_EQ(GetHighBitsNumList(list.data(), &current, &count), 5);
    EXPECT_EQ(SetHighBitsNum(4), 5);
    EXPECT_EQ(GetStartRefreshRateList(list.data(), &current, &count), 5);
    EXPECT_EQ(SetStartRefreshRate(60), 5);
}

}  // namespace
