// Column banking time and column blanking status of every chip class.
#include "ColumnBankingTime.h"
#include "ColumnBlanking.h"
#include "ColourFields.h"
#include "RegisterWordsFixture.h"

namespace {

class ColumnBankingTest : public RegisterWordsTest {
protected:
    void SetUp() override {
        RegisterWordsTest::SetUp();
        std::memset(uData, 0, sizeof(uData));
        m_nColBankingSwitch = 1;
        m_nColBankingTime = 0;
        gMaxLineOffset = 6;
        m_n16to16DirectMode = 1;
    }
    // Entry n of the fixed-OE block, `moved` words further on where the
    // chip's layout moves it.
    static int EntryAt(int n, int moved) {
        return usMain[FIXOEADDR + n + (n >= 4 ? moved : 0)] >> 3;
    }
    static int Flag(int k) { return (usMain[978 - gMaxLineOffset + k / 16] >> (k % 16)) & 1; }
};

struct SEntryCase {
    const char* name;
    int chip, version, mode, sw;
    int ls9929, fixoe, ls9737, flexoe;
    int moved;  // word move of the entries from 4 on
    std::vector<int> entries;
    std::vector<int> companions;
    int value;  // the bounded time 3 becomes
    std::vector<int> untouched = {};
};

TEST_F(ColumnBankingTest, EntriesPerChipWithTheBound) {
    // Pulses 5 and 5: B 10, twice that for the 9930 and 9929 routines.
    const SEntryCase cases[] = {
        {"9961 switch other", 5, 0, 0, 1, 130, 214, 247, 283, 0, {9}, {}, 10},
        {"9961 switch 4", 5, 0, 0, 4, 130, 214, 247, 283, 0, {4}, {}, 10},
        {"9930", 6, 0, 0, 1, 127, 267, 215, 307, 7, {9}, {8}, 20},
        {"9930 mode 2", 6, 0, 2, 1, 139, 275, 211, 342, 7, {9, 30, 51}, {8, 29, 50}, 20},
        {"9931", 20, 0, 0, 4, 264, 496, 580, 1024, 9, {9}, {}, 10},
        {"9919", 7, 0, 0, 0, 166, 310, 418, 450, 10, {11}, {}, 10},
        {"9935B switch other", 12, 0, 0, 1, 264, 408, 596, 0, 7, {9, 18, 27}, {}, 10},
        {"9935 mode 7 switch 4", 8, 0, 7, 4, 195, 311, 792, 850, 7, {4, 367}, {}, 10},
        {"9929 switch other", 4, 0, 0, 1, 126, 262, 198, 308, 0, {9, 25}, {8, 24}, 20},
        {"9929 mode 10 switch 4", 4, 0, 10, 4, 152, 384, 475, 515, 0, {4, 33, 62}, {}, 20},
        {"9929 v3 as the 9930", 4, 3, 0, 1, 127, 267, 215, 307, 7, {9}, {8}, 20},
        {"9935B switch 4", 12, 0, 0, 4, 264, 408, 596, 0, 7, {4, 13, 22}, {}, 10},
        {"9935 v9 switch other", 8, 9, 0, 1, 264, 408, 596, 0, 7, {9, 18, 27}, {}, 10},
        {"9935 mode 7 switch other", 8, 0, 7, 1, 195, 311, 792, 850, 7, {9, 372}, {}, 10},
        {"9930 mode 2 switch 4", 6, 0, 2, 4, 139, 275, 211, 342, 7, {4, 25, 46}, {}, 20},
        {"9926 v8 as the 9930", 10, 8, 0, 1, 165, 345, 285, 418, 8, {9}, {8}, 20, {24, 25}},
        {"9929 mode 2 switch 4", 4, 0, 2, 4, 139, 275, 211, 342, 0, {4, 25, 46}, {}, 20},
        {"9929 mode 11 switch other",
         4,
         0,
         11,
         1,
         152,
         384,
         475,
         515,
         0,
         {9, 38, 67},
         {8, 37, 66},
         20},
        {"9929 switch 4", 4, 0, 0, 4, 126, 262, 198, 308, 0, {4, 20}, {}, 20},
        {"9929 v4 switch 4", 4, 4, 0, 4, 126, 262, 198, 308, 0, {4}, {}, 20, {20}},
        {"9929 v4 switch other", 4, 4, 0, 1, 126, 262, 198, 308, 0, {9}, {8}, 20, {24, 25}},
        {"9926 v3 as the 9930", 10, 3, 0, 1, 127, 267, 215, 307, 0, {9}, {8}, 20, {24, 25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(usMain, 0, sizeof(usMain));
        Chip(c.chip, c.version, c.mode, c.ls9929, c.fixoe, c.ls9737, c.flexoe);
        m_nColBankingSwitch = c.sw;
        m_n16to16DirectMode = 1;
        ASSERT_EQ(SetColBankingTime(3), 0);
        EXPECT_EQ(m_nColBankingTime, c.value);
        EXPECT_EQ(m_n16to16DirectMode, 0);
        for (int e : c.entries) EXPECT_EQ(EntryAt(e, c.moved), c.value) << "entry " << e;
        for (int e : c.companions) EXPECT_EQ(EntryAt(e, c.moved), c.value) << "companion " << e;
        for (int e : c.untouched) EXPECT_EQ(EntryAt(e, c.moved), 0) << "untouched " << e;
        int t = -1;
        ASSERT_EQ(GetColBankingTime(&t), 0);
        EXPECT_EQ(t, c.value);
        // Above the bound the time entries take the time; the companions
        // keep 2 x B.
        ASSERT_EQ(SetColBankingTime(50), 0);
        for (int e : c.entries) EXPECT_EQ(EntryAt(e, c.moved), 50) << "entry " << e;
        for (int e : c.companions) EXPECT_EQ(EntryAt(e, c.moved), c.value) << "companion " << e;
        for (int e : c.untouched) EXPECT_EQ(EntryAt(e, c.moved), 0) << "untouched " << e;
    }
}

TEST_F(ColumnBankingTest, CompanionEntriesHoldTwiceTheBoundNotTheTime) {
    // The 9930 in mode 2, time 50 above the bound 20: 50 in entries 9, 30
    // and 51, 2 x (5 + 5) = 20 in entries 8, 29 and 50 (moved by 7).
    Chip(6, 0, 2, 139, 275, 211, 342);
    ASSERT_EQ(SetColBankingTime(50), 0);
    for (int e : {9, 30, 51}) EXPECT_EQ(EntryAt(e, 7), 50) << e;
    for (int e : {8, 29, 50}) EXPECT_EQ(EntryAt(e, 7), 20) << e;
}

TEST_F(ColumnBankingTest, LargeTimesAndTheCurrentValue) {
    Chip(5, 0, 0, 130, 214, 247, 283);
    usMain[FIXOEADDR + 9] = 5;  // bits 0-2 belong to other fields
    ASSERT_EQ(SetColBankingTime(9000), 0);
    EXPECT_EQ(m_nColBankingTime, 9000);
    EXPECT_EQ(usMain[FIXOEADDR + 9], (808 << 3) | 5);

    ASSERT_EQ(SetColBankingTime(30), 0);
    m_n16to16DirectMode = 1;
    const std::vector<uint16_t> before = Snapshot();
    EXPECT_EQ(SetColBankingTime(30), 0);
    EXPECT_EQ(m_n16to16DirectMode, 1);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(ColumnBankingTest, RaiseFlagsFollowTheVersion) {
    const struct {
        const char* name;
        int chip, version;
        int ls9929, fixoe, ls9737, flexoe;
        int flag, cleared;
    } cases[] = {
        {"9961 version 2", 5, 2, 130, 214, 247, 283, 9, 1},
        {"9961 version 1", 5, 1, 130, 214, 247, 283, 9, 0},
        {"9931 version 2", 20, 2, 264, 496, 580, 1024, 9, 0},
        {"9935B version 2, group flag", 12, 2, 264, 408, 596, 0, 5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Chip(c.chip, c.version, 0, c.ls9929, c.fixoe, c.ls9737, c.flexoe);
        for (int w = 970; w < 980; ++w) usMain[w] = 0xFFFF;
        ASSERT_EQ(SetColBankingTime(50), 0);
        EXPECT_EQ(Flag(c.flag), 1 - c.cleared);
        ASSERT_EQ(SetColBankingTime(3), 0);
    }
}

TEST_F(ColumnBankingTest, ShutModeHoldsTheTimeToAShutValue) {
    Chip(4, 0, 0, 126, 262, 198, 308);
    m_nColBankingSwitch = 0;
    const std::vector<uint16_t> entries(usMain + FIXOEADDR, usMain + FIXOEADDR + 40);
    const struct { int time, stored; } cases[] = {{40, 31}, {-5, 0}, {12, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        ASSERT_EQ(SetColBankingTime(c.time), 0);
        EXPECT_EQ(m_nColBankingTime, c.stored);
        int r = -1, g = -1, b = -1;
        GetShut(&r, &g, &b);
        EXPECT_EQ(r, c.stored);
        EXPECT_EQ(g, c.stored);
        EXPECT_EQ(b, c.stored);
    }
    EXPECT_EQ(std::vector<uint16_t>(usMain + FIXOEADDR, usMain + FIXOEADDR + 40), entries);
}

TEST_F(ColumnBankingTest, ThirtyTwoBitChipsAndTheDu9832) {
    Chip(1, 0, 0, 126, 262, 198, 308);
    EXPECT_EQ(SetColBankingTime(29), 6);
    ASSERT_EQ(SetColBankingTime(28), 0);
    EXPECT_EQ((uData[70] >> 6) & 31, 31u);
    int t = -1;
    GetColBankingTime(&t);
    EXPECT_EQ(t, 28);

    Chip(3, 0, 0, 126, 262, 198, 308);
    m_nColBankingSwitch = 0;
    ASSERT_EQ(SetColBankingTime(0), 0);
    EXPECT_EQ(m_nColBankingTime, 99);
    EXPECT_EQ(uData[69] >> 22, 99u);
    GetColBankingTime(&t);
    EXPECT_EQ(t, 0);

    Chip(22, 0, 0, 39, 539, 139, 0);
    const std::vector<uint16_t> before = Snapshot();
    m_nColBankingTime = 77;
    EXPECT_EQ(SetColBankingTime(50), 0);
    t = -1;
    EXPECT_EQ(GetColBankingTime(&t), 0);
    EXPECT_EQ(t, -1);
    EXPECT_EQ(m_nColBankingTime, 77);
    EXPECT_EQ(Snapshot(), before);

    bLoad = 0;
    EXPECT_EQ(SetColBankingTime(10), 5);
    EXPECT_EQ(GetColBankingTime(&t), 5);
}

TEST_F(ColumnBankingTest, BlankingStatusOfThe16BitChips) {
    // 9929 with status 5.
    Chip(4, 0, 0, 126, 262, 198, 308);
    usMain[1014] = 0xAB00;
    ASSERT_EQ(SetColBlankingStatus6619(5), 0);
    EXPECT_EQ(m_nColBankingSwitch, 5);
    EXPECT_EQ(usMain[1014], 0xAB05);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    int s = -1;
    ASSERT_EQ(GetColBlankingStatus6619(&s), 0);
    EXPECT_EQ(s, 5);

    // 9919 with status 2: the low bits of entries 13 and 21, in place.
    Chip(7, 0, 0, 166, 310, 418, 450);
    usMain[FIXOEADDR + 13] = 0xFFF8;
    usMain[FIXOEADDR + 21] = 0x0008;
    ASSERT_EQ(SetColBlankingStatus6619(2), 0);
    EXPECT_EQ(usMain[FIXOEADDR + 13], 0xFFF9);
    EXPECT_EQ(usMain[FIXOEADDR + 21], 0x000F);
    // Status 6 has no scheme on the 9919: only the switch and word 1014.
    const std::vector<uint16_t> before = Snapshot();
    ASSERT_EQ(SetColBlankingStatus6619(6), 0);
    std::vector<uint16_t> after = Snapshot();
    EXPECT_EQ(after[1014] & 0xFF, 6);
    after[1014] = before[1014];
    EXPECT_EQ(after, before);

    // 9931: the open-detection mirrors of word 959.
    Chip(20, 0, 0, 264, 496, 580, 1024);
    ASSERT_EQ(SetColBlankingStatus6619(1), 0);
    EXPECT_EQ((usMain[959] >> 9) & 7, 7);
    EXPECT_EQ(m_nEpSelVR + m_nEpSelVG + m_nEpSelVB, 3);
    ASSERT_EQ(SetColBlankingStatus6619(2), 0);
    EXPECT_EQ((usMain[959] >> 9) & 7, 0);
    EXPECT_EQ(m_nEpSelVR + m_nEpSelVG + m_nEpSelVB, 0);

    // 9935 with status 0: the switch is 0 before the banking time is set.
    Chip(8, 0, 7, 195, 311, 792, 850);
    ASSERT_EQ(SetColBlankingStatus6619(0), 0);
    EXPECT_EQ(m_nColBankingSwitch, 0);
    EXPECT_EQ(m_nColBankingTime, 10);

    // DU9832: nothing but the unchanged-image flag.
    Chip(22, 0, 0, 39, 539, 139, 0);
    m_n16to16DirectMode = 1;
    const std::vector<uint16_t> du = Snapshot();
    ASSERT_EQ(SetColBlankingStatus6619(3), 0);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    EXPECT_EQ(Snapshot(), du);
    ASSERT_EQ(GetColBlankingStatus6619(&s), 0);
    EXPECT_EQ(s, 0);
}

TEST_F(ColumnBankingTest, BlankingStatusSetsTheColourSettingsOfItsScheme) {
    Chip(4, 0, 0, 126, 262, 198, 308);
    ASSERT_EQ(SetColBlankingStatus6619(5), 0);
    int r = -1, g = -1, b = -1;
    GetMCup(&r, &g, &b);
    EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({7, 3, 1}));
    GetBlSel(&r, &g, &b);
    EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({8, 3, 12}));
    GetShut(&r, &g, &b);
    EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({0, 0, 0}));

    Chip(7, 0, 0, 166, 310, 418, 450);
    ASSERT_EQ(SetColBlankingStatus6619(2), 0);
    GetMCup(&r, &g, &b);
    EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({1, 1, 1}));

    // The 9929 family's MCup of each status (status 3 is 3, 3, 3 here, not
    // the 9935's 3, 1, 1).
    const std::vector<int> mcup[9] = {{7, 7, 7}, {0, 0, 0}, {7, 7, 7}, {3, 3, 3}, {1, 1, 1},
                                      {7, 3, 1}, {4, 4, 4}, {5, 5, 5}, {6, 6, 6}};
    for (int status = 8; status >= 0; --status) {
        Chip(4, 0, 0, 126, 262, 198, 308);
        SetMCup(2, 2, 2);
        SetShut(5, 5, 5);
        ASSERT_EQ(SetColBlankingStatus6619(status), 0) << status;
        GetMCup(&r, &g, &b);
        EXPECT_EQ(std::vector<int>({r, g, b}), mcup[status]) << status;
        // Every status but 0 clears the shut values.
        GetShut(&r, &g, &b);
        const int shut = status == 0 ? 5 : 0;
        EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({shut, shut, shut})) << status;
    }
}

TEST_F(ColumnBankingTest, BlankingSchemesOfThe9935And9919Families) {
    typedef std::vector<int> V;
    const V keep;  // setting not called: the preset stays (MCup: not checked)
    const struct {
        int chip, status;
        V mcup, blsel, shut;
        int low13, low21;  // 9919 family: bits 0-2 of entries 13 and 21
    } cases[] = {
        // Status 0 is the shut mode: the banking time 10 lands in the shut values.
        {8, 0, {7, 7, 7}, {8, 3, 3}, {10, 10, 10}, 0, 0},
        {8, 1, {0, 0, 0}, keep, {0, 0, 0}, 0, 0},
        {8, 2, {7, 7, 7}, {8, 3, 3}, {0, 0, 0}, 0, 0},
        {12, 3, {3, 1, 1}, {8, 8, 4}, {0, 0, 0}, 0, 0},
        {17, 4, {3, 1, 1}, {8, 4, 4}, {0, 0, 0}, 0, 0},
        {8, 5, {7, 3, 1}, {8, 3, 4}, {0, 0, 0}, 0, 0},
        {8, 6, {4, 4, 4}, keep, {0, 0, 0}, 0, 0},
        {8, 7, {5, 5, 5}, keep, {0, 0, 0}, 0, 0},
        {8, 8, {6, 6, 6}, keep, {0, 0, 0}, 0, 0},
        {7, 0, {2, 2, 2}, keep, keep, 7, 1},
        {11, 1, {0, 0, 0}, keep, keep, 7, 1},
        {9, 2, keep, keep, keep, 1, 7},  // the 9917 keeps no MCup
        {7, 3, {3, 3, 3}, keep, keep, 7, 1},
        {7, 4, {1, 1, 1}, keep, keep, 7, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chip * 100 + c.status);
        if (c.chip == 8 || c.chip == 12 || c.chip == 17)
            Chip(c.chip, 0, 7, 195, 311, 792, 850);
        else
            Chip(c.chip, 0, 0, 166, 310, 418, 450);
        // A preset MCup other than the scheme's (two bits on the 9919).
        const int other = c.mcup.empty() ? 0 : (c.mcup[0] + 1) % 4;
        SetMCup(other, other, other);
        SetBlSel(9, 9, 9);
        SetShut(5, 5, 5);
        int r = -1, g = -1, b = -1;
        GetMCup(&r, &g, &b);
        if (!c.mcup.empty()) {
            ASSERT_EQ(V({r, g, b}), V({other, other, other}));
        }
        usMain[FIXOEADDR + 13] = 0xFFF8;
        usMain[FIXOEADDR + 21] = 0xFFF8;
        ASSERT_EQ(SetColBlankingStatus6619(c.status), 0);
        GetMCup(&r, &g, &b);
        if (!c.mcup.empty()) {
            EXPECT_EQ(V({r, g, b}), c.mcup);
        }
        if (c.low13 == 0) {
            // The 9935 family: BlSel and shut values (not checked on the 9919).
            GetBlSel(&r, &g, &b);
            EXPECT_EQ(V({r, g, b}), c.blsel.empty() ? V({9, 9, 9}) : c.blsel);
            GetShut(&r, &g, &b);
            EXPECT_EQ(V({r, g, b}), c.shut.empty() ? V({5, 5, 5}) : c.shut);
        } else {
            EXPECT_EQ(usMain[FIXOEADDR + 13], 0xFFF8 | c.low13);
            EXPECT_EQ(usMain[FIXOEADDR + 21], 0xFFF8 | c.low21);
        }
    }
}

TEST_F(ColumnBankingTest, BlankingStatusSwitchesThe32BitChip) {
    Chip(1, 0, 0, 126, 262, 198, 308);
    Tsclk = 150;
    m_nFieldFrequence = 60;
    m_nScan = 16;
    m_nShiftLen = 128;
    dFrequence = 5.0;
    frequence = 5;
    m_nColBankingSwitch = 1;
    uData[64] = 1 | (1u << 10);
    const uint32_t word64 = uData[64];
    ASSERT_EQ(SetColBlankingStatus6619(0), 0);
    EXPECT_EQ(nchipID, 1);
    EXPECT_EQ(uData[64], word64);
    EXPECT_EQ(SetColBlankingStatus6619(4), 7);

    ASSERT_EQ(SetColBlankingStatus6619(2), 0);
    EXPECT_EQ(nchipID, 3);
    EXPECT_EQ(m_nColBankingSwitch, 0);
    EXPECT_EQ(frequence, 10);
    EXPECT_EQ(uData[64] & 7, 3u);
    EXPECT_EQ((uData[64] >> 10) & 1, 0u);
    int s = -1;
    ASSERT_EQ(GetColBlankingStatus6619(&s), 0);
    EXPECT_EQ(s, 2);

    // Back to chip 1: a divider of 6 or less becomes 7.
    ASSERT_EQ(SetColBlankingStatus6619(1), 0);
    EXPECT_EQ(nchipID, 1);
    EXPECT_EQ(frequence, 7);
    EXPECT_EQ(dFrequence, 7.0);
    EXPECT_EQ((uData[64] >> 11) & 31, 6u);
    EXPECT_EQ((uData[64] >> 10) & 1, 0u);
    EXPECT_EQ(uData[64] & 7, 1u);
    ASSERT_EQ(GetColBlankingStatus6619(&s), 0);
    EXPECT_EQ(s, 1);
}

// Leaving chip 3 for chip 1: the integer divider is raised to 7 up to 6
// and kept from 7 on; the divider field is the divider less one.
TEST_F(ColumnBankingTest, LeavingChip3RaisesADividerOfSixOrLessToSeven) {
    struct {
        double divider;
        int frequence;
        double kept;
        uint32_t field;
    } const cases[] = {
        {6.0, 7, 7.0, 6}, {6.9, 7, 7.0, 6}, {7.0, 7, 7.0, 6}, {7.5, 7, 7.5, 6}, {8.5, 8, 8.5, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.divider);
        Chip(3, 0, 0, 126, 262, 198, 308);
        Tsclk = 150;
        m_nFieldFrequence = 60;
        m_nScan = 16;
        m_nShiftLen = 128;
        dFrequence = c.divider;
        frequence = 0;
        m_nColBankingSwitch = 0;
        uData[64] = 3;
        ASSERT_EQ(SetColBlankingStatus6619(1), 0);
        EXPECT_EQ(nchipID, 1);
        EXPECT_EQ(frequence, c.frequence);
        EXPECT_EQ(dFrequence, c.kept);
        EXPECT_EQ((uData[64] >> 11) & 31, c.field);
        EXPECT_EQ(m_nColBankingSwitch, 0);
    }
}

TEST_F(ColumnBankingTest, RaiseFlagsOfEachRoutine) {
    // Version 2: the flags of the written entries are cleared, through the
    // shift placement where the routine asks for it; flag k is bit k mod 16
    // of word 972 + k / 16.
    struct SFlagCase {
        const char* name;
        int chip, version, mode, sw;
        int ls9929, fixoe, ls9737, flexoe;
        std::vector<int> flags;
        bool shift;
    };
    const SFlagCase cases[] = {
        {"9930 switch other", 6, 2, 0, 1, 127, 267, 215, 307, {9, 8}, true},
        {"9930 mode 2 switch other, shifted", 6, 2, 2, 1, 139, 275, 211, 342, {9, 30, 51}, true},
        {"9930 mode 2 switch other, plain",
         6,
         2,
         2,
         1,
         139,
         275,
         211,
         342,
         {9, 30, 51, 8, 29, 50},
         false},
        {"9919", 7, 2, 0, 1, 166, 310, 418, 450, {11}, true},
        {"9935 mode 6 switch other", 8, 2, 6, 1, 195, 311, 792, 850, {5}, false},
        {"9935 v9 switch 4", 8, 9, 0, 4, 264, 408, 596, 0, {0}, false},
        {"9929 mode 10 switch other",
         4,
         2,
         10,
         1,
         152,
         384,
         475,
         515,
         {9, 38, 67, 8, 37, 66},
         false},
        {"9929 mode 2 switch 4", 4, 2, 2, 4, 139, 275, 211, 342, {4, 25, 46}, false},
        {"9929 switch other", 4, 2, 0, 1, 126, 262, 198, 308, {9, 25, 8, 24}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(usMain, 0, sizeof(usMain));
        Chip(c.chip, c.version, c.mode, c.ls9929, c.fixoe, c.ls9737, c.flexoe);
        m_nColBankingSwitch = c.sw;
        for (int w = 970; w < 980; ++w) usMain[w] = 0xFFFF;
        ASSERT_EQ(SetColBankingTime(50), 0);
        for (int k : c.flags) {
            uint16_t v = 9;
            GetBit16(972 + k / 16, k % 16, k % 16, &v, c.shift, false);
            EXPECT_EQ(v, 0) << "flag " << k;
        }
    }
}

}  // namespace
