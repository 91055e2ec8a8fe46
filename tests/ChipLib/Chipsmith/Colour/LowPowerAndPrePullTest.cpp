// Low-power switch and pre-pull values with the pre-pull mode.
#include "ChipSettingsFixture.h"
#include "LowPowerAndPrePull.h"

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

}  // namespace
