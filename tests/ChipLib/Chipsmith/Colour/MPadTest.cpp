// MPad: word 1003, word 44 bit 15, the pattern words by chip and mode and the
// 16-to-16 variant switched by bit 0 of the second value.
#include <utility>
#include <vector>

#include "ChipSettingsFixture.h"

namespace {

using MPadTest = ChipSettingsTest;

TEST_F(MPadTest, NineteenDoubleModePairPattern) {
    Chip(7, 0, 7);
    const int l = LS9929ADDR;
    usMain[44] = 0x8000;
    ASSERT_EQ(SetMPad(2, 0, 1), 0);
    EXPECT_EQ(usMain[l + 131], 0xC3F3);
    EXPECT_EQ(usMain[l + 135], 0x30FF);
    EXPECT_EQ(Field(44, 15, 15), 0);
    EXPECT_EQ(Field(1003, 0, 5), 0x12);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    int a = 0, b = 0, c = 0;
    ASSERT_EQ(GetMPad(&a, &b, &c), 0);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 1);
}

TEST_F(MPadTest, NineThirtyFiveBSinglePatternAndFlags) {
    Chip(12, 0, 10);
    const int l = LS9929ADDR;
    usMain[41] = 1 << 8;
    usMain[316] = usMain[317] = usMain[318] = 1 << 3;
    const auto before = Snapshot();
    ASSERT_EQ(SetMPad(1, 0, 0), 0);
    for (int k = 69; k <= 71; ++k) EXPECT_EQ(usMain[l + k], 0x5D1F) << k;
    EXPECT_EQ(Field(41, 8, 8), 0);
    EXPECT_EQ(Field(316, 3, 3), 0);
    EXPECT_EQ(Field(47, 6, 6), 1);
    // Modes 2, 10 and 11 leave words 317 and 318 alone.
    EXPECT_EQ(Changed(before), (std::vector<int>{41, 44, 47, l + 69, l + 70, l + 71, 316, 1003}));
    // Bit 1 of the third value sets the three bits; the 9736C moves the words.
    Chip(12, 0, 7);
    m_n9736CFlag = 1;
    ASSERT_EQ(SetMPad(3, 0, 2), 0);
    EXPECT_EQ(usMain[l + 103], 0x5DD7);
    EXPECT_EQ(Field(317, 3, 3), 1);
    EXPECT_EQ(Field(41, 8, 8), 1);
}

TEST_F(MPadTest, SecondValueSwitchesTheVariantExceptOnTheNineTwentyNine) {
    Chip(6);
    m_nIPVersion = 150;
    usMain[11] = 1 << 12;
    ASSERT_EQ(SetMPad(0, 1, 0), 0);
    EXPECT_EQ(m_nJianModeNuvalo, 1);
    EXPECT_EQ(Field(998, 15, 15), 1);
    EXPECT_EQ(m_nJianMode, 1);
    EXPECT_EQ(Field(11, 12, 12), 0);
    // Bit 1 of the value is not the switch.
    ASSERT_EQ(SetMPad(0, 3, 0), 0);
    EXPECT_EQ(m_nJianModeNuvalo, 1);

    Chip(4);
    m_nJianModeNuvalo = 0;
    usMain[998] = 0;
    usMain[1003] = 0;
    ASSERT_EQ(SetMPad(0, 1, 0), 0);
    EXPECT_EQ(m_nJianModeNuvalo, 0);
    EXPECT_EQ(usMain[998], 0);
}

TEST_F(MPadTest, NoPatternsOnTheNineThirtyVersionZeroAndRangeRefusals) {
    Chip(6, 0, 7);
    auto before = Snapshot();
    ASSERT_EQ(SetMPad(3, 2, 0), 0);
    EXPECT_EQ(Changed(before), (std::vector<int>{44, 1003}));
    before = Snapshot();
    m_n16to16DirectMode = 1;
    EXPECT_EQ(SetMPad(4, 0, 0), 6);
    EXPECT_EQ(SetMPad(0, -1, 0), 6);
    EXPECT_EQ(SetMPad(0, 0, 4), 6);
    EXPECT_TRUE(Changed(before).empty());
    EXPECT_EQ(m_n16to16DirectMode, 1);
    bLoad = 0;
    EXPECT_EQ(SetMPad(0, 0, 0), 5);
    // The 990X chips go to their own interface even when nothing is loaded.
    Chip(15);
    bLoad = 0;
    int a = -1;
    EXPECT_EQ(GetMPad(&a, &a, &a), 5);
    EXPECT_EQ(a, -1);
}

// The pattern words of every chip row and mode class, with the 9736C base
// where it applies: the words from LS9929ADDR that change and their values.
TEST_F(MPadTest, PatternWordsByChipRowAndMode) {
    struct Case {
        int chip, version, mode, flag36, a;
        std::vector<std::pair<int, uint16_t>> words;  // offset from LS9929ADDR, value
    };
    const Case cases[] = {
        {7, 0, 8, 0, 3, {{131, 0xC3F3}, {135, 0xF33F}}},
        {11, 0, 10, 0, 1, {}},
        {9, 0, 6, 0, 0, {{67, 0x9D87}}},
        {9, 0, 0, 0, 0, {}},
        {4, 8, 7, 0, 1, {{131, 0x33F3}, {135, 0x03FF}}},
        {10,
         8,
         11,
         1,
         2,
         {{201, 0xC3F3},
          {202, 0xC3F3},
          {203, 0xC3F3},
          {205, 0x30FF},
          {206, 0x30FF},
          {207, 0x30FF}}},
        {6,
         5,
         10,
         0,
         3,
         {{129, 0xC3F3},
          {130, 0xC3F3},
          {131, 0xC3F3},
          {133, 0xF33F},
          {134, 0xF33F},
          {135, 0xF33F}}},
        {13, 0, 2, 0, 0, {}},
        {13, 0, 6, 1, 0, {{203, 0xC3F3}, {207, 0xC03F}}},
        {6, 0, 7, 0, 1, {}},
        {4, 2, 7, 0, 1, {}},
        {8, 9, 7, 1, 2, {{103, 0x9D4F}}},
        {17, 0, 11, 0, 3, {{69, 0x5DD7}, {70, 0x5DD7}, {71, 0x5DD7}}},
        {12, 0, 2, 0, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.chip << "/" << c.version << " mode " << c.mode << " 9736C " << c.flag36);
        Chip(c.chip, c.version, c.mode);
        m_n9736CFlag = c.flag36;
        const int l = LS9929ADDR;
        for (int i = l; i < l + 240; ++i) usMain[i] = 0;
        ASSERT_EQ(SetMPad(c.a, 0, 0), 0);
        std::vector<std::pair<int, uint16_t>> got;
        for (int i = l; i < l + 240; ++i)
            if (usMain[i] != 0) got.push_back({i - l, usMain[i]});
        EXPECT_EQ(got, c.words);
    }
    // Outside modes 2, 10 and 11 the 9935 family also sets bit 3 of words 317
    // and 318; mode 2 leaves them.
    for (int mode : {0, 2}) {
        Chip(12, 0, mode);
        usMain[316] = usMain[317] = usMain[318] = 0;
        ASSERT_EQ(SetMPad(0, 0, 2), 0);
        EXPECT_EQ(Field(316, 3, 3), 1) << mode;
        EXPECT_EQ(Field(317, 3, 3), mode == 0 ? 1 : 0) << mode;
        EXPECT_EQ(Field(318, 3, 3), mode == 0 ? 1 : 0) << mode;
    }
    // A change of the third value alone clears the direct-image flag.
    Chip(12, 0, 0);
    ASSERT_EQ(SetMPad(0, 0, 0), 0);
    m_n16to16DirectMode = 1;
    ASSERT_EQ(SetMPad(0, 0, 1), 0);
    EXPECT_EQ(m_n16to16DirectMode, 0);
}

}  // namespace
