// Resistance range codes and their registers, the change counter, the
// forwarded 990X accessors and the library version.
#include "ChipSettingsFixture.h"
#include "ResistanceSettings.h"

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
