// Unit and IC counts of the 9961: refusals, the refresh recomputation that
// can refuse a count, and the default pad counts of a new IC count.
#include "ChipSettingsFixture.h"
#include "RefreshRate.h"
#include "Settings9961.h"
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

// One scan mode of 40 slots that fits 200 MHz, divider 1, scan 16 at
// 60 Hz for short chains.
constexpr ntmodext kOneMode[] = {
    {10, nullptr, 5,       5,       40, 40,      nullptr, nullptr, 1, 64,      1, 4,       4,
     2,  4,       nullptr, nullptr, 0,  nullptr, nullptr, nullptr, 0, nullptr, 0, nullptr, nullptr},
    {134,     nullptr, 0,       0, 0,       0, nullptr, nullptr, 1,
     64,      0,       4,       4, 2,       0, nullptr, nullptr, 0,
     nullptr, nullptr, nullptr, 0, nullptr, 0, nullptr, nullptr}};

const ntmodext* OneMode(const ntmodext* builtIn) {
    return builtIn == ntMode9961_ori ? kOneMode : nullptr;
}

class UnitsWithAModeTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        SetScanModeTableHook(OneMode);
        Layout(3);
        m_nUnitNum = 2;
        m_nICNum = 8;
        m_nScan = 16;
        Tsclk = 200;
        dFrequence = 1.0;
        g_dT1 = 12.0;
        g_dT2 = 0.0;
        m_nFieldFrequence = 60;
        nSclk_mode = 1;
        usMain[1012] = 2 << 8 | 8;
    }
    // The region starts a decoded 9961 image has (the IC block above the
    // fixed-OE block).
    static void Layout(int version) {
        Chip(5, version);
        const bool v6 = version == 6;
        LS9929ADDR = v6 ? 155 : 130;
        FIXOEADDR = v6 ? 239 : 214;
        LS9737ADDR = v6 ? 272 : 247;
        FLEXOEADDR = LS9737ADDR + (v6 ? 3 : 4) * 9;
    }
    void TearDown() override {
        SetScanModeTableHook(nullptr);
        UnitsTest::TearDown();
    }
};

// Four ICs of 4 lines at scan 16: the slots take start lines 3, 7, 11, 15
// over 0x7005, the terminator slot follows, and the counts, the chain length
// and the shift length follow the new count.
TEST_F(UnitsWithAModeTest, ANewICCountRewritesTheBlockPadsAndCounts) {
    const int base = LS9737ADDR;
    ASSERT_EQ(SetICNum9961(4), 0);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    EXPECT_EQ(m_nICNum, 4);
    EXPECT_EQ(m_nShiftLen, 96);
    EXPECT_EQ(usMain[1012], 2 << 8 | 4);
    EXPECT_EQ(usMain[IP_ADDR + 6] & 0x7F, 7);
    EXPECT_EQ(FLEXOEADDR, base + 20);
    const int lines[4] = {3, 7, 11, 15};
    for (int k = 0; k < 4; ++k) {
        for (int w = 0; w < 3; ++w)
            EXPECT_EQ(usMain[base + 4 * k + w], 0x7005 | lines[k] << 4) << k << " " << w;
        EXPECT_EQ(usMain[base + 4 * k + 3], 0) << k;
    }
    for (int w = 0; w < 3; ++w) EXPECT_EQ(usMain[base + 16 + w], 0xFFFF) << w;
    EXPECT_EQ(usMain[base + 19], 0);
    int pads[4] = {};
    ASSERT_EQ(GetPadInfor9961(pads, 4), 0);
    EXPECT_EQ(pads[0], 4);
    EXPECT_EQ(pads[3], 4);

    ASSERT_EQ(SetUnitNum9961(3), 0);
    EXPECT_EQ(m_nUnitNum, 3);
    EXPECT_EQ(m_nShiftLen, 144);
    EXPECT_EQ(usMain[1012], 3 << 8 | 4);
    EXPECT_EQ(usMain[IP_ADDR + 6] & 0x7F, 11);
    // The unit count leaves the IC block alone.
    EXPECT_EQ(usMain[base + 4], 0x7005 | 7 << 4);
}

// Version 6 keeps three words a chip and the three terminator words.
TEST_F(UnitsWithAModeTest, Version6PlacesTheTerminatorAfterThreeGroups) {
    Layout(6);
    nSclk_mode = 0;
    const int base = LS9737ADDR;
    for (int w = 0; w < 3; ++w) usMain[base + 12 + w] = 0x1234;
    ASSERT_EQ(SetICNum9961(4), 0);
    EXPECT_EQ(FLEXOEADDR, base + 15);
    for (int w = 0; w < 3; ++w) EXPECT_EQ(usMain[base + 12 + w], 0) << w;
    // Scan 16 over 4 ICs: 4 lines each, start lines 15, 11, 7, 3.
    EXPECT_EQ((usMain[base + 3] >> 4) & 0x3F, 3);
    EXPECT_EQ((usMain[base + 4 + 3] >> 4) & 0x3F, 27);
}

}  // namespace
