// Unit and IC counts of the 9961: refusals, the refresh recomputation that
// can refuse a count, and the default pad counts of a new IC count.
#include "ChipSettingsFixture.h"
#include "UnitsAndICs9961.h"

namespace {

class UnitsTest : public ChipSettingsTest {
protected:
    void SetUp() override {
        ChipSettingsTest::SetUp();
        m_n9812 = m_n9806 = 0;
        m_nUnitNum = 2;
        m_nICNum = 8;
        m_nScan = 32;
    }
};

TEST_F(UnitsTest, RefusalsComeBeforeAnyChange) {
    Chip(4);
    EXPECT_EQ(SetUnitNum9961(2), 1);
    int n = -1;
    EXPECT_EQ(GetICNum9961(&n), 1);
    Chip(5);
    m_nICNum = 8;
    m_nUnitNum = 2;
    const auto before = Snapshot();
    EXPECT_EQ(SetUnitNum9961(0), 6);
    EXPECT_EQ(SetUnitNum9961(129), 6);
    EXPECT_EQ(SetICNum9961(33), 6);
    // 17 units of 8 ICs do not fit the 7-bit chain length.
    EXPECT_EQ(SetUnitNum9961(17), 6);
    EXPECT_EQ(SetICNum9961(0), 6);
    m_n16to16DirectMode = 1;
    EXPECT_EQ(SetUnitNum9961(2), 0);
    EXPECT_EQ(m_n16to16DirectMode, 1);
    EXPECT_TRUE(Changed(before).empty());
    ASSERT_EQ(GetUnitNum9961(&n), 0);
    EXPECT_EQ(n, 2);
    ASSERT_EQ(GetICNum9961(&n), 0);
    EXPECT_EQ(n, 8);
    bLoad = 0;
    EXPECT_EQ(SetICNum9961(4), 5);
}

TEST_F(UnitsTest, CountWithoutAModeIsRefused) {
    // No scan mode of the 9961 fits this timing: the count stays.
    Chip(5);
    m_nICNum = 8;
    usMain[1012] = 2 << 8 | 8;
    EXPECT_EQ(SetICNum9961(4), 7);
    EXPECT_EQ(m_nICNum, 8);
    EXPECT_EQ(usMain[1012], 2 << 8 | 8);
    EXPECT_EQ(SetUnitNum9961(3), 7);
    EXPECT_EQ(m_nUnitNum, 2);
}

TEST_F(UnitsTest, DefaultPadsShareTheScanLines) {
    Chip(5);
    EXPECT_EQ(DefaultPads9961(8), std::vector<int>(8, 4));
    EXPECT_EQ(DefaultPads9961(10), (std::vector<int>{3, 3, 3, 3, 3, 3, 3, 3, 4, 4}));
    m_nScan = 16;
    m_n9812 = 1;
    EXPECT_EQ(DefaultPads9961(8), std::vector<int>(8, 2));
    EXPECT_TRUE(DefaultPads9961(0).empty());
}

}  // namespace
