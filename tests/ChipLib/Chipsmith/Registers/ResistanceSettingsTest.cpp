// Resistance range codes and their registers, the change counter, the
// forwarded 990X accessors and the library version.
#include "ChipSettingsFixture.h"
#include "ResistanceSettings.h"

#include <algorithm>
#include <vector>

namespace {

using ResistanceTest = ChipSettingsTest;

TEST_F(ResistanceTest, RangeCodesByChip) {
    struct SCase {
        int chip, version, tag, value, code;
    };
    const SCase cases[] = {
        {17, 0, 1, 1500, 3},
        {17, 0, 1, 1501, 2},
        {17, 0, 1, 2999, 2},
        {17, 0, 1, 3000, 1},
        {17, 0, 1, 5999, 1},
        {17, 0, 1, 6000, 0},
        {6, 0, 1, 1000, 1},
        {6, 0, 1, 2000, 0},
        {6, 0, 1, 4000, 3},
        {6, 0, 1, 7000, 2},
        {7, 12, 0, 1000, 3},
        {7, 12, 0, 2000, 1},
        {7, 12, 0, 5000, 0},
        {7, 12, 0, 7000, 0},
        // No codes: the outputs stay.
        {17, 0, 0, 1000, 9},
        {7, 0, 0, 1000, 9},
        {4, 0, 1, 1000, 9},
    };
    for (const SCase& c : cases) {
        SetUp();
        Chip(c.chip, c.version);
        m_n9930cTag = c.tag;
        uint16_t r = 9, g = 9, b = 9;
        GetByResistance(c.value, c.value, 0, &r, &g, &b);
        EXPECT_EQ(r, c.code) << c.chip << " " << c.value;
        EXPECT_EQ(g, c.code) << c.chip << " " << c.value;
    }
}

TEST_F(ResistanceTest, NineteenVersionTwelveCountsChanges) {
    Chip(7, 12);
    ASSERT_EQ(SetResistance(2000, 2000, 2000), 0);
    ASSERT_EQ(SetResistance(2000, 2000, 2000), 0);
    EXPECT_EQ(Field(19, 15, 15), 1);
    EXPECT_EQ(Field(51, 15, 15), 0);
    EXPECT_EQ(usMain[924], 2000);
    EXPECT_EQ(Field(930, 10, 11), 1);
    ASSERT_EQ(SetResistance(2001, 7000, 1000), 0);
    EXPECT_EQ(Field(19, 15, 15), 0);
    EXPECT_EQ(Field(51, 15, 15), 1);
    EXPECT_EQ(Field(932, 10, 11), 0);
    EXPECT_EQ(Field(934, 10, 11), 3);
    SetResistance(1, 1, 1);
    SetResistance(2, 1, 1);
    EXPECT_EQ(Field(19, 15, 15), 0);
    EXPECT_EQ(Field(51, 15, 15), 0);
    int r = 0, g = 0, b = 0;
    ASSERT_EQ(GetResistance(&r, &g, &b), 0);
    EXPECT_EQ(r, 2);
}

TEST_F(ResistanceTest, RegistersOfTheNineThirtySixAndNineThirty) {
    Chip(17);
    m_n9930cTag = 1;
    m_rgbSeq = 1;
    const int l = LS9929ADDR;
    ASSERT_EQ(SetResistance(1000, 2000, 7000), 0);
    // Codes 3, 2, 0 written blue first.
    EXPECT_EQ(Field(l + 108, 1, 2), 0);
    EXPECT_EQ(Field(l + 109, 1, 2), 2);
    EXPECT_EQ(Field(l + 110, 1, 2), 3);
    EXPECT_EQ(usMain[965], 1000);
    EXPECT_EQ(usMain[963], 7000);

    Chip(6, 0, 10);
    m_n9930cTag = 1;
    ASSERT_EQ(SetResistance(7000, 1000, 1000), 0);
    EXPECT_EQ(Field(l + 24, 4, 5), 2);
    EXPECT_EQ(Field(l + 28, 4, 5), 2);
    EXPECT_EQ(Field(l + 25, 4, 5), 0);

    // Without the tag the values are not kept, but each change counts.
    Chip(17);
    m_n9930cTag = 0;
    m_nRR = m_nRG = m_nRB = 0;
    usMain[19] = usMain[51] = 0;
    SetResistance(5, 5, 5);
    SetResistance(5, 5, 5);
    EXPECT_EQ(Field(51, 15, 15) * 2 + Field(19, 15, 15), 2);
    EXPECT_EQ(m_nRR, 0);

    // The 9931 keeps the words; they read back only with the tag.
    Chip(20);
    m_n9930cTag = 0;
    ASSERT_EQ(SetResistance(10, 20, 30), 0);
    EXPECT_EQ(usMain[964], 20);
    int r = -1, g = -1, b = -1;
    GetResistance(&r, &g, &b);
    EXPECT_EQ(r, 0);
    m_n9930cTag = 1;
    GetResistance(&r, &g, &b);
    EXPECT_EQ(b, 30);
    bLoad = 0;
    EXPECT_EQ(SetResistance(1, 1, 1), 5);
}

// Codes 1000 -> red, 2000 -> green, 7000 -> blue by the chip's bands; the
// blue-first order reverses them where the mode reorders.
TEST_F(ResistanceTest, CodesGoToTheRegistersOfTheRowDecoderMode) {
    struct SCase {
        int chip, mode;
        std::vector<int> regs;  // registers written
        int count;              // colour words written in each
        int low;
        uint16_t codes[3];  // in written order
    };
    const SCase cases[] = {
        {17, 2, {27}, 1, 1, {3, 9, 9}},    // red only, not reordered
        {17, 0, {27}, 3, 1, {0, 2, 3}},    // 3, 2, 0 reversed
        {6, 6, {6, 7}, 3, 4, {2, 0, 1}},   // 1, 0, 2 reversed into both
        {6, 11, {6, 7}, 1, 4, {1, 9, 9}},  // red only
        {6, 0, {3}, 3, 4, {2, 0, 1}},      // register 3
    };
    const int l = LS9929ADDR;
    for (const SCase& c : cases) {
        SetUp();
        Chip(c.chip, 0, c.mode);
        m_n9930cTag = 1;
        m_rgbSeq = 1;
        // Registers 3, 6, 7 and 27 start with every range field at 1.
        for (int r : {3, 6, 7, 27})
            for (int w = 0; w < 3; ++w) usMain[l + 4 * r + w] = static_cast<uint16_t>(1 << c.low);
        ASSERT_EQ(SetResistance(1000, 2000, 7000), 0);
        EXPECT_EQ(m_n16to16DirectMode, 0);
        for (int r : {3, 6, 7, 27}) {
            const bool written = std::find(c.regs.begin(), c.regs.end(), r) != c.regs.end();
            for (int w = 0; w < 3; ++w) {
                const int expected = written && w < c.count ? c.codes[w] : 1;
                EXPECT_EQ(Field(l + 4 * r + w, c.low, c.low + 1), expected)
                    << c.chip << " mode " << c.mode << " register " << r << " word " << w;
            }
        }
        EXPECT_EQ(usMain[965], 1000);
        EXPECT_EQ(usMain[964], 2000);
        EXPECT_EQ(usMain[963], 7000);
    }
    // The 9919 before version 12 keeps the values but writes no word.
    SetUp();
    Chip(7, 11);
    const std::vector<uint16_t> before = Snapshot();
    ASSERT_EQ(SetResistance(2000, 2000, 2000), 0);
    EXPECT_EQ(m_nRR, 2000);
    for (int w : Changed(before)) EXPECT_TRUE(w == 19 || w == 51) << w;
}

TEST_F(ResistanceTest, LibraryVersionAndForwardedAccessors) {
    bIni = 0;
    bLoad = 0;
    int a = 0, b = 0, c = 0;
    ASSERT_EQ(GetLibVerion(&a, &b, &c), 0);
    EXPECT_EQ(a, 10);
    EXPECT_EQ(b, 44);
    EXPECT_EQ(c, 1);
    // Without a 990X configuration the 990X interface answers 5 for any chip.
    Chip(4);
    char name[] = "SEL_VDS";
    int v = -1;
    EXPECT_EQ(SetGearCurrent(3), 5);
    EXPECT_EQ(GetRegByName(name, &v), 5);
    EXPECT_EQ(v, -1);
}

}  // namespace
