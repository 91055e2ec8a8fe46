// Low-power switch and pre-pull values with the pre-pull mode.
#include "ChipSettingsFixture.h"
#include "LowPowerAndPrePull.h"

#include <algorithm>
#include <vector>

namespace {

using PrePullTest = ChipSettingsTest;

TEST_F(PrePullTest, LowPowerWordsByChipAndMode) {
    Chip(6, 0, 7);
    const int l = LS9929ADDR;
    ASSERT_EQ(SetLowPower(1), 0);
    for (int k : {32, 33, 34, 36, 37, 38}) EXPECT_EQ(Field(l + k, 5, 5), 1) << k;
    EXPECT_EQ(Field(l + 35, 5, 5), 0);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    int on = -1;
    ASSERT_EQ(GetLowPower(&on), 0);
    EXPECT_EQ(on, 1);
    Chip(4);
    EXPECT_EQ(SetLowPower(1), 1);
    Chip(6, 8);
    EXPECT_EQ(SetLowPower(1), 1);
    Chip(20);
    ASSERT_EQ(SetLowPower(1), 0);
    EXPECT_EQ(Field(961, 15, 15), 1);
    Chip(22);
    ASSERT_EQ(SetLowPower(1), 0);
    GetLowPower(&on);
    EXPECT_EQ(on, 1);
    EN_PWOFF = 0;
}

TEST_F(PrePullTest, NineThirtyFiveFamilyCodes) {
    Chip(12);
    const int l = LS9929ADDR;
    ASSERT_EQ(Set9930SetValue(1, 2, 3), 0);
    // Codes 2, 3, 3 in six places each.
    const int codes[3] = {2, 3, 3};
    for (int c = 0; c < 3; ++c)
        for (int addr : {l + 120 + c, l + 124 + c, l + c, l + 4 + c, 900 + c, 920 + c})
            EXPECT_EQ(Field(addr, 0, 1), codes[c]) << addr;
    EXPECT_EQ(usMain[1010], 2);
    m_n16to16DirectMode = 1;
    const auto before = Snapshot();
    EXPECT_EQ(Set9930SetValue(1, 2, 4), 6);
    EXPECT_TRUE(Changed(before).empty());
    // The same values again change nothing.
    m_n16to16DirectMode = 1;
    ASSERT_EQ(Set9930SetValue(1, 2, 3), 0);
    EXPECT_EQ(m_n16to16DirectMode, 1);
}

// In the single row-decoder modes the 9935 family writes the red code alone;
// the 9935 of version 10 recomputes the black level as the 9935B does, the
// one of version 9 does not.
TEST_F(PrePullTest, NineThirtyFiveRedCodeAloneAndBlackLevel) {
    for (int mode : {2, 10, 11}) {
        SetUp();
        Chip(12, 0, mode);
        const auto before = Snapshot();
        ASSERT_EQ(Set9930SetValue(1, 2, 3), 0);
        const int l = LS9929ADDR;
        std::vector<int> want = {l, l + 4, l + 120, l + 124, 900, 920, 1007, 1010, 1018};
        std::sort(want.begin(), want.end());
        EXPECT_EQ(Changed(before), want) << mode;
        EXPECT_EQ(Field(l + 120, 0, 1), 2) << mode;
    }
    for (const auto& [version, recomputed] : {std::pair{10, true}, std::pair{9, false}}) {
        SetUp();
        Chip(8, version, 0);
        Tsclk = 100;
        m_nFieldFrequence = 60;
        m_dDeltaK = 0.123456;
        usMain[1013] = 77;
        ASSERT_EQ(Set9930SetValue(1, 1, 1), 0) << version;
        EXPECT_EQ(usMain[1013] != 77, recomputed) << version;
    }
}

// The DU9832 keeps its pre-pull values in its registers, each at most 1.
TEST_F(PrePullTest, Du9832PrePullValuesAtMostOne) {
    Chip(22);
    ASSERT_EQ(Set9930SetValue(2, 0, -3), 0);
    int r = 0, g = 0, b = 0;
    ASSERT_EQ(Get9930SetValue(&r, &g, &b), 0);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, -3);
    M_CDN_R = M_CDN_G = M_CDN_B = 0;
}

TEST_F(PrePullTest, NineteenPrePullEntry) {
    Chip(7);
    m_nPulse = 2;
    m_nLowPulse = 3;
    const int fix = FIXOEADDR;
    ASSERT_EQ(Set9930SetValue(2, 0, 0), 0);
    EXPECT_EQ(m_n9930SetValue0, 5);
    EXPECT_EQ(usMain[1007], 5);
    EXPECT_EQ(Field(fix + 14, 3, 15), 5);
    EXPECT_EQ(Field(fix + 12, 0, 2), 7);
    EXPECT_EQ(Field(933, 7, 7), 1);
    ASSERT_EQ(Set9930SetValue(0, 0, 0), 0);
    EXPECT_EQ(Field(fix + 14, 3, 15), 5);
    EXPECT_EQ(Field(fix + 14, 0, 2), 7);
    EXPECT_EQ(Field(fix + 15, 0, 2), 2);
    EXPECT_EQ(Field(933, 7, 7), 0);
    // The 9961 reads its values but has no setter.
    Chip(5);
    EXPECT_EQ(Set9930SetValue(1, 1, 1), 1);
    int r = -1, g = -1, b = -1;
    EXPECT_EQ(Get9930SetValue(&r, &g, &b), 0);
    EXPECT_EQ(r, 0);
}

TEST_F(PrePullTest, NineTwentyNineSwitchesFollowTheY2Timing) {
    Chip(4);
    m_DefaultPara.nBitsVariant = 1;
    ASSERT_EQ(Set9930SetValue(3, 0, 20), 0);
    EXPECT_EQ(Field(12, 8, 8), 1);
    EXPECT_EQ(Field(12, 5, 7), 5);
    EXPECT_EQ(usMain[1007], 10);  // raised to the pulse sum
    EXPECT_EQ(usMain[1018], 20);
    m_DefaultPara.nBitsVariant = 0;
    ASSERT_EQ(Set9930SetValue(1, 1, 1), 0);
    EXPECT_EQ(Field(12, 8, 8), 0);
    EXPECT_EQ(usMain[1010], 1);

    // The switch in the chip words outside the double modes.
    SetPrePullMode(1);
    for (int k = 20; k <= 22; ++k) EXPECT_EQ(Field(LS9929ADDR + k, 1, 1), 1);
    Chip(4, 0, 7);
    SetPrePullMode(1);
    EXPECT_EQ(Field(LS9929ADDR + 43, 1, 1), 0);
    EXPECT_EQ(Field(LS9929ADDR + 46, 1, 1), 1);
    EXPECT_EQ(Field(FIXOEADDR + 11, 2, 2), 0);
    EXPECT_EQ(Field(FIXOEADDR + 13, 2, 2), 1);
    bLoad = 0;
    EXPECT_EQ(Set9930SetValue(1, 1, 1), 5);
}

// The 9930 mode factor: mode field, factor entry, and the code (3 written as
// 1) in the chip words of the row-decoder mode and word 19.
TEST_F(PrePullTest, NineThirtyModeFactor) {
    struct SCase {
        int mode, factor;
        std::vector<int> words;
    };
    const SCase cases[] = {{0, 3, {8, 9, 10}},
                           {10, 2, {16, 20}},
                           {2, 3, {16, 20}},
                           {11, 2, {16, 20}},
                           {7, 3, {16, 17, 18, 20, 21, 22}},
                           {0, 0, {8, 9, 10}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " factor " << c.factor);
        SetUp();
        Chip(6, 0, c.mode);
        const int l = LS9929ADDR;
        for (int k = 8; k <= 22; ++k) usMain[l + k] = 0x30;  // code 3 everywhere
        SetBit16(FIXOEADDR + 4, 0, 0, c.factor == 0 ? 0 : 1, false, false);
        m_n16to16DirectMode = 1;
        ASSERT_EQ(Set9930Mode(c.factor), 0);
        EXPECT_EQ(Field(981, 4, 5), c.factor);
        uint16_t entry = 9;
        GetBit16(FIXOEADDR + 4, 0, 0, &entry, false, false);
        EXPECT_EQ(entry, c.factor == 0 ? 1 : 0);
        const int code = c.factor == 3 ? 1 : c.factor;
        for (int k = 8; k <= 22; ++k) {
            const bool listed = std::find(c.words.begin(), c.words.end(), k) != c.words.end();
            EXPECT_EQ(Field(l + k, 4, 5), listed ? code : 3) << k;
        }
        EXPECT_EQ(Field(19, 3, 4), code);
        EXPECT_EQ(m_n16to16DirectMode, 1);
        int factor = -1;
        ASSERT_EQ(Get9930Mode(&factor), 0);
        EXPECT_EQ(factor, c.factor);
    }
    // Other chips keep their image; the 9929 still reads the field.
    Chip(4);
    const auto before = Snapshot();
    ASSERT_EQ(Set9930Mode(2), 0);
    EXPECT_TRUE(Changed(before).empty());
    usMain[981] = 2 << 4;
    int factor = -1;
    Get9930Mode(&factor);
    EXPECT_EQ(factor, 2);
    Chip(20);
    factor = -1;
    Get9930Mode(&factor);
    EXPECT_EQ(factor, -1);
}

// Each row of the low-power table: bit 5 of the listed words (offsets from
// LS9929ADDR) goes on, the first one reads back. The 9961 keeps the bit 4 up
// (bit 9): read directly at bit 5 the switch never showed, and every request
// to switch it on cleared the direct mode again.
TEST_F(PrePullTest, LowPowerWordsOfEveryRow) {
    struct SCase {
        int chip, version, mode;
        std::vector<int> words;
    };
    const SCase cases[] = {
        {8, 10, 2, {100}},       {8, 10, 0, {100, 101, 102}},
        {12, 0, 11, {100}},      {17, 0, 0, {100, 101, 102}},
        {8, 9, 10, {108}},       {8, 9, 0, {108, 109, 110}},
        {8, 7, 2, {104}},        {8, 7, 10, {104, 105, 106}},
        {5, 0, 0, {76, 77, 78}}, {6, 0, 2, {32, 36}},
        {6, 0, 0, {16, 17, 18}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "chip " << c.chip << " v" << c.version << " mode " << c.mode);
        SetUp();
        Chip(c.chip, c.version, c.mode);
        const int l = LS9929ADDR;
        ASSERT_EQ(SetLowPower(1), 0);
        for (int k = 14; k <= 112; ++k) {
            uint16_t v = 0;
            GetBit16(l + k, 5, 5, &v, false, false);
            const bool listed = std::find(c.words.begin(), c.words.end(), k) != c.words.end();
            EXPECT_EQ(v, listed ? 1 : 0) << k;
        }
        int on = -1;
        ASSERT_EQ(GetLowPower(&on), 0);
        EXPECT_EQ(on, 1);
        m_n16to16DirectMode = 1;
        ASSERT_EQ(SetLowPower(1), 0);
        EXPECT_EQ(m_n16to16DirectMode, 1);
    }
}

// The 9930 of version 5 (as the 9929 of version 8 and chip 13) sets the
// pre-pull in words 40 and 44 and four fixed-OE entries in modes 10 and 11,
// and in modes 6 to 8 clears or sets bit 2 of entries 11 to 27 and 61 to 63.
// The pre-pull mode leaves the 9935 family and the 9931 alone; on the other
// chips switching it on first switches low power off. The 9919 family marks
// it in bit 7 of words 931, 933 and 935.
TEST_F(PrePullTest, PrePullModeByChip) {
    for (int chip : {8, 12, 17, 20}) {
        Chip(chip);
        usMain[961] = 0x8000;
        const auto before = Snapshot();
        SetPrePullMode(1);
        EXPECT_TRUE(Changed(before).empty()) << chip;
    }
    Chip(6, 0, 7);
    const int l = LS9929ADDR;
    for (int k : {32, 33, 34, 36, 37, 38}) SetBit16(l + k, 5, 5, 1, false, false);
    SetPrePullMode(1);
    for (int k : {32, 33, 34, 36, 37, 38}) EXPECT_EQ(Field(l + k, 5, 5), 0) << k;
    int on = -1;
    GetLowPower(&on);
    EXPECT_EQ(on, 0);
    Chip(7);
    SetPrePullMode(3);
    for (int word : {931, 933, 935}) EXPECT_EQ(Field(word, 7, 7), 1) << word;
    SetPrePullMode(0);
    for (int word : {931, 933, 935}) EXPECT_EQ(Field(word, 7, 7), 0) << word;
}

TEST_F(PrePullTest, PrePullModeOfTheNewerNineThirty) {
    Chip(6, 5, 10);
    const int l = LS9929ADDR;
    const int fix = FIXOEADDR;
    SetPrePullMode(1);
    EXPECT_EQ(Field(l + 40, 1, 1), 1);
    EXPECT_EQ(Field(l + 44, 1, 1), 1);
    for (int k : {11, 12, 28, 44}) EXPECT_EQ(Field(fix + k, 2, 2), 0) << k;
    SetPrePullMode(0);
    EXPECT_EQ(Field(l + 44, 1, 1), 0);
    for (int k : {11, 12, 28, 44}) EXPECT_EQ(Field(fix + k, 2, 2), 1) << k;

    Chip(6, 5, 7);
    SetPrePullMode(0);
    for (int k = 11; k <= 27; ++k) EXPECT_EQ(Field(fix + k, 2, 2), 1) << k;
    for (int k = 61; k <= 63; ++k) EXPECT_EQ(Field(fix + k, 2, 2), 1) << k;
    SetPrePullMode(1);
    for (int k = 11; k <= 27; ++k) EXPECT_EQ(Field(fix + k, 2, 2), k == 13 || k == 14) << k;
    for (int k = 61; k <= 63; ++k) EXPECT_EQ(Field(fix + k, 2, 2), 0) << k;
    for (int i = 0; i <= 6; ++i) EXPECT_EQ(Field(l + 40 + i, 1, 1), i != 3) << i;
}

}  // namespace
