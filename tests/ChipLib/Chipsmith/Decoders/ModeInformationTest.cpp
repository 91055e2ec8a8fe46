// Views of the scan mode in force, the 32-port setting, the data phase and
// the high-frequency status.
#include <utility>

#include "ChipSettingsFixture.h"
#include "ModeInformation.h"
#include "Sc9919.h"
#include "WeightedOe9918.h"

namespace {

class ModeInfoTest : public ChipSettingsTest {
protected:
    void SetUp() override {
        ChipSettingsTest::SetUp();
        std::memset(new_shift_tbl, 0, sizeof(new_shift_tbl));
        m_nDeltaN = 0;
        m_n32Port = 0;
        m_nRDataPhase = m_nGDataPhase = m_nBDataPhase = 0;
        frequence = 3;
        Tsclk = 0;
        m_nFieldFrequence = 0;
        m_nShiftLen = 0;
        // A record of 4 high, 4 middle and 2 low entries in 8 groups.
        ntmodext& m = m_ResultTable[0].mode;
        m.nHighBits = 4;
        m.nMidBits = 4;
        m.nLowSlots = 2;
        m.nGroups = 8;
        m.nRepeat = 1;
    }
};

TEST_F(ModeInfoTest, ControlInformationByChip) {
    struct SCase {
        const char* name;
        int chip, version, special;
        int a, b, c, d;
    };
    const SCase cases[] = {
        {"9832", 22, 0, 0, 1, 0, 0, 1},
        {"9930 group", 6, 0, 0, 4, 4, 16, 1},
        {"9931", 20, 0, 0, 8, 0, 0, 1},
        {"9935B", 12, 0, 0, 11, 0, 0, 1},
        {"9919", 7, 0, 0, 5, 6, 0, 3},
        {"9929", 4, 0, 0, 4, 4, 2, 8},
        {"9929 special", 4, 0, 3000, 4, 4, 16, 1},
    };
    for (const SCase& c : cases) {
        SetUp();
        Chip(c.chip, c.version);
        ScanModeResult& r = m_ResultTable[0];
        r.mode9931.nHalfSubframes = 6;
        r.mode9931.tSteps9931 = 2;
        r.mode9935.bitCount9935 = 11;
        r.mode9919.lineUnitsA9919 = 5;
        r.mode9919.lineUnitsB9919 = 6;
        r.mode9919.groupCount9919 = 3;
        m_nSpecial = c.special != 0;
        r.nRefreshRate = c.special;
        int v[4] = {-1, -1, -1, -1};
        ASSERT_EQ(GetControlInfor(&v[0], &v[1], &v[2], &v[3]), 0) << c.name;
        EXPECT_EQ(v[0], c.a) << c.name;
        EXPECT_EQ(v[1], c.b) << c.name;
        EXPECT_EQ(v[2], c.c) << c.name;
        EXPECT_EQ(v[3], c.d) << c.name;
    }
}

TEST_F(ModeInfoTest, EntryTableFitsTheCallersBuffer) {
    Chip(6);
    for (int i = 0; i < 256; ++i) new_shift_tbl[i] = i % 16;
    int slots = 0, rows = 0, groups = 0;
    ASSERT_EQ(GetBitsSubFrameNum(&slots, &rows, &groups), 0);
    EXPECT_EQ(slots, 1);
    EXPECT_EQ(rows, 24);
    EXPECT_EQ(groups, 1);
    uint16_t table[32];
    std::fill(table, table + 32, 0xAAAA);
    EXPECT_EQ(GetParaTable(table, 47), 7);
    EXPECT_EQ(table[0], 0xAAAA);
    ASSERT_EQ(GetParaTable(table, 48), 0);
    EXPECT_EQ(table[3], 3 * 16);
    EXPECT_EQ(table[23], 7 * 16);
    EXPECT_EQ(table[24], 0xAAAA);

    // The 9832 hands out bytes counting down.
    Chip(22);
    m_nScan = 16;
    ASSERT_EQ(GetBitsSubFrameNum(&slots, &rows, &groups), 0);
    EXPECT_EQ(slots, 10);
    EXPECT_EQ(GetParaTable(table, 9), 7);
    ASSERT_EQ(GetParaTable(table, 10), 0);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(table);
    EXPECT_EQ(bytes[0], 9);
    EXPECT_EQ(bytes[9], 0);

    // The 9935 family's own shift table; a mode without one gives none.
    Chip(12);
    const int32_t shift[3] = {9, 8, 7};
    m_ResultTable[0].mode9935.bitCount9935 = 3;
    m_ResultTable[0].mode9935.pShiftTable = const_cast<int32_t*>(shift);
    ASSERT_EQ(GetParaTable(table, 64), 0);
    EXPECT_EQ(table[2], 7 * 16);
    m_ResultTable[0].mode9935.pShiftTable = nullptr;
    EXPECT_EQ(GetParaTable(table, 64), 7);
    // A 990X chip other than 16 has no table of its own here.
    Chip(15);
    EXPECT_EQ(GetParaTable(table, 64), 7);
}

// The 9919 family's OE values and the 32-bit-image chips' second pulse
// widths, T = 3 slots in n = 2 rows of values v(i): the last row first, in
// each row its last slot first: v5, v3, v4, v2, v0, v1, each times 16.
TEST_F(ModeInfoTest, SlotRowsOfThe9919AndThe32BitChips) {
    for (int chip : {7, 0}) {
        SCOPED_TRACE(chip);
        SetUp();
        Chip(chip);
        m_DefaultPara.nHighBitsNum = 3;
        m_DefaultPara.nSubFrameNum = 2;
        for (int i = 0; i < 6; ++i) {
            Toe9919[i].nNextBit = i + 1;
            m_par.slots[i].nWidthB = 10 * (i + 1);
        }
        const int k = chip == 7 ? 1 : 10;
        uint16_t table[8];
        std::fill(table, table + 8, 0xAAAA);
        EXPECT_EQ(GetParaTable(table, 11), 7);
        EXPECT_EQ(table[0], 0xAAAA);
        ASSERT_EQ(GetParaTable(table, 12), 0);
        const int order[6] = {6, 4, 5, 3, 1, 2};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(table[i], k * order[i] * 16) << i;
        EXPECT_EQ(table[6], 0xAAAA);
        // Rows past the source are refused.
        m_DefaultPara.nSubFrameNum = 1000;
        EXPECT_EQ(GetParaTable(table, 1 << 20), 7);
    }
}

TEST_F(ModeInfoTest, NineteenEighteenRepeatGroupsAreRaised) {
    Chip(0);
    m_DefaultPara.nRepeatNum = -2;
    int slots = 0, rows = 0, groups = 0;
    ASSERT_EQ(GetBitsSubFrameNum(&slots, &rows, &groups), 0);
    EXPECT_EQ(groups, 1);
    EXPECT_EQ(m_nDeltaN, 3);
}

TEST_F(ModeInfoTest, PortAndDataPhase) {
    Chip(4, 0, 2);
    auto before = Snapshot();
    ASSERT_EQ(Set32Port(1), 0);
    EXPECT_EQ(m_n32Port, 1);
    EXPECT_TRUE(Changed(before).empty());
    EXPECT_EQ(m_n16to16DirectMode, 1);
    Chip(4);
    ASSERT_EQ(Set32Port(1), 0);
    EXPECT_EQ(Field(IP_ADDR + 10, 6, 6), 1);
    EXPECT_EQ(Set32Port(2), 6);
    Chip(0);
    ASSERT_EQ(Set32Port(1), 0);
    EXPECT_EQ(uData[68], 1u << 12);

    Chip(4);
    m_nRDataPhase = 2;
    m_nGDataPhase = 1;
    before = Snapshot();
    ASSERT_EQ(SetDataPhase(2, 1, 5), 0);
    EXPECT_TRUE(Changed(before).empty());
    EXPECT_EQ(m_n16to16DirectMode, 1);
    ASSERT_EQ(SetDataPhase(3, 0, 0), 0);
    EXPECT_EQ(Field(16, 14, 15), 3);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    EXPECT_EQ(SetDataPhase(4, 0, 0), 6);
    int r = -1, g = -1, b = -1;
    GetDataPhase(&r, &g, &b);
    EXPECT_EQ(r, 3);
    EXPECT_EQ(b, -1);
    Chip(0);
    uData[69] = 0xFFFFFFFFu;
    ASSERT_EQ(SetDataPhase(1, 2, 3), 0);
    EXPECT_EQ(uData[69], (0xFFFFFFFFu & ~(0x1FFu << 10)) | 1u << 10 | 2u << 13 | 3u << 16);
    EXPECT_EQ(SetDataPhase(8, 0, 0), 6);
}

TEST_F(ModeInfoTest, HighFrequencyStatus) {
    // The 32-bit-image chips keep the divider words of the 16-bit image too.
    Chip(0);
    dFrequence = 5.0;
    ASSERT_EQ(SetHighFrequenceStatus(1), 0);
    EXPECT_EQ(frequence, 10);
    EXPECT_EQ(Field(IP_ADDR, 4, 8), 4);
    EXPECT_EQ(Field(1011, 0, 7), 5);
    EXPECT_EQ(usMain[LS9737ADDR - 8], 0xFFFF);
    ASSERT_EQ(SetHighFrequenceStatus(0), 0);
    EXPECT_EQ(frequence, 7);
    EXPECT_EQ(dFrequence, 7.0);
    EXPECT_EQ(Field(IP_ADDR, 4, 8), 6);
    EXPECT_EQ(Field(1011, 0, 7), 7);
    EXPECT_EQ(usMain[LS9737ADDR - 8], 0);
    EXPECT_EQ(SetHighFrequenceStatus(2), 6);

    Chip(7);
    m_nControlCardId = 3;
    dFrequence = 10.0;
    ASSERT_EQ(SetHighFrequenceStatus(1), 0);
    EXPECT_EQ(nSclk_mode, 1);
    EXPECT_EQ(Field(IP_ADDR + 2, 6, 6), 1);
    EXPECT_EQ(Field(933, 6, 6), 1);
    EXPECT_EQ(usMain[LS9737ADDR - 4], 0xFFFF);
    EXPECT_EQ(usMain[LS9737ADDR - 2], 0xFFFF);
    EXPECT_EQ(Field(IP_ADDR, 4, 8), 9);
    int s = 0;
    GetHighFrequenceStatus(&s);
    EXPECT_EQ(s, 1);

    // Chips without the switch answer 0 and change nothing.
    Chip(20);
    nSclk_mode = 0;
    const auto before = Snapshot();
    EXPECT_EQ(SetHighFrequenceStatus(1), 0);
    EXPECT_EQ(nSclk_mode, 0);
    EXPECT_TRUE(Changed(before).empty());
}

// The fixed row counts of the special refresh rates, the 9832's slot count at
// scan 8, every chip and mode without the high-frequency switch, and the
// divider words past 32.
TEST_F(ModeInfoTest, SpecialRowsFixedChipsAndWideDividers) {
    for (const auto& [rate, rows] :
         {std::pair{3000, 18}, std::pair{3960, 21}, std::pair{2000, 0}}) {
        Chip(4);
        m_nSpecial = 1;
        m_ResultTable[0].nRefreshRate = rate;
        m_DefaultPara.nSubFrameNum = 0;
        int slots = 0, n = -1, groups = 0;
        ASSERT_EQ(GetBitsSubFrameNum(&slots, &n, &groups), 0);
        EXPECT_EQ(n, rows) << rate;
    }
    Chip(22);
    m_nScan = 8;
    int slots = 0, n = 0, groups = 0;
    ASSERT_EQ(GetBitsSubFrameNum(&slots, &n, &groups), 0);
    EXPECT_EQ(slots, 20);

    struct Fixed {
        int chip, version, mode;
    };
    for (const Fixed& f :
         {Fixed{11, 0, 7}, Fixed{7, 0, 11}, Fixed{4, 0, 10}, Fixed{4, 3, 0}, Fixed{4, 8, 0},
          Fixed{10, 8, 0}, Fixed{9, 0, 0}, Fixed{13, 0, 0}, Fixed{6, 0, 0}, Fixed{8, 7, 0},
          Fixed{12, 0, 0}, Fixed{17, 0, 0}, Fixed{22, 0, 0}}) {
        SCOPED_TRACE(::testing::Message() << f.chip << "/" << f.version << " mode " << f.mode);
        Chip(f.chip, f.version, f.mode);
        nSclk_mode = 0;
        const auto before = Snapshot();
        EXPECT_EQ(SetHighFrequenceStatus(1), 0);
        EXPECT_EQ(nSclk_mode, 0);
        EXPECT_TRUE(Changed(before).empty());
    }
    // Switched on the 9919 in mode 0 and on the 9929 outside the fixed modes.
    for (const Fixed& f : {Fixed{11, 0, 0}, Fixed{10, 0, 0}}) {
        Chip(f.chip, f.version, f.mode);
        nSclk_mode = 0;
        EXPECT_EQ(SetHighFrequenceStatus(1), 0);
        EXPECT_EQ(nSclk_mode, 1) << f.chip;
    }
    Chip(11);
    nSclk_mode = 0;
    for (int word : {931, 933, 935}) usMain[word] = 0;
    ASSERT_EQ(SetHighFrequenceStatus(1), 0);
    for (int word : {931, 933, 935}) EXPECT_EQ(Field(word, 6, 6), 1) << word;

    // A divider of 40: 39 is 7 in bits 4-8 and the sixth bit in word 13's bit 1,
    // on a 32-bit-image chip and on the 9961.
    for (int chip : {0, 5}) {
        SCOPED_TRACE(chip);
        Chip(chip);
        nSclk_mode = 0;
        usMain[IP_ADDR + 13] = 0;
        dFrequence = 40.0;
        ASSERT_EQ(SetHighFrequenceStatus(1), 0);
        EXPECT_EQ(frequence, 80);
        EXPECT_EQ(Field(IP_ADDR, 4, 8), 7);
        EXPECT_EQ(Field(IP_ADDR + 13, 1, 1), 1);
        EXPECT_EQ(Field(1011, 0, 7), 40);
    }
}

}  // namespace
