// MPad: word 1003, word 44 bit 15, the pattern words by chip and mode and the
// 16-to-16 variant switched by bit 0 of the second value.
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

}  // namespace
