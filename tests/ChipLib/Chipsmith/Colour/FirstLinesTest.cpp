// First lines of the 16-bit-image chips (packed fields, colour order, common
// offset), of the 9931 and of the 32-bit image; the 9931 add-bright mode.
#include "ChipSettingsFixture.h"

namespace {

using FirstLinesTest = ChipSettingsTest;

TEST_F(FirstLinesTest, NineteenPacksTheLinesLessTheirCommonOffset) {
    Chip(7);
    m_nIPVersion = 213;
    usMain[11] = 0x003F;  // both fields of word 11 must be cleared
    // The smallest line, 3, goes into word 44 as the common offset, and the rest is stored blue
    // first: blue 4 - 3 = 1, green 5 - 3 = 2, red 3 - 3 = 0. Green's four bits cross from the top
    // of word 10 into the bottom of word 11.
    ASSERT_EQ(SetFirstLine9929(3, 5, 4), 0);
    EXPECT_EQ(Field(44, 6, 9), 3);
    EXPECT_EQ(Field(10, 10, 13), 1);
    EXPECT_EQ(Field(10, 14, 15), 2);
    EXPECT_EQ(Field(11, 0, 1), 0);
    EXPECT_EQ(Field(11, 2, 5), 0);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    // The members are spoiled first, so the getter has to refill them from the image by adding the
    // offset back to each field.
    m_nFirstLineR = m_nFirstLineG = m_nFirstLineB = -1;
    int r = 0, g = 0, b = 0;
    ASSERT_EQ(GetFirstLine9929(&r, &g, &b), 0);
    EXPECT_EQ(r, 3);
    EXPECT_EQ(g, 5);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(m_nFirstLineB, 4);
}

TEST_F(FirstLinesTest, PlacementOffsetAndOrderByChip) {
    struct SCase {
        const char* name;
        int chip, version, mode, ip, order;
        int r, g, b;
        // The three stored fields in register order: word 10 bits 10 to 13, the field that crosses
        // into word 11, and word 11 bits 2 to 5.
        int word10, second, word11;
        bool offsetWritten;
    };
    // In the last row the smallest of 9, 7 and 12 is 7, which leaves 2, 0 and 5. Blue's 5 comes
    // first and red's 2 last.
    const SCase cases[] = {
        // Without the offset the 9919 writes the values as they are, blue first.
        {"9919 at IP 150", 7, 0, 0, 150, 0, 3, 5, 4, 4, 5, 3, false},
        // The 9935 never uses the offset.
        {"9935 at IP 213", 8, 9, 0, 213, 0, 3, 5, 4, 3, 5, 4, false},
        // Order 4 writes green, blue, red.
        {"9929 order 4", 4, 0, 0, 150, 4, 1, 2, 3, 2, 3, 1, false},
        // Mode 10 swaps the placement on the 9929; the offset is the smallest.
        {"9929 mode 10 at IP 0", 4, 0, 10, 0, 0, 9, 7, 12, 5, 0, 2, true},
    };
    for (const SCase& c : cases) {
        SetUp();
        Chip(c.chip, c.version, c.mode);
        m_nIPVersion = c.ip;
        m_rgbSeq = c.order;
        // The offset field starts at 15, so a row without an offset must leave 15 there. The
        // getter must then ignore it, or red would read as 3 + 15 = 18 in the first row.
        usMain[44] = 0x03C0;
        ASSERT_EQ(SetFirstLine9929(c.r, c.g, c.b), 0) << c.name;
        EXPECT_EQ(Field(10, 10, 13), c.word10) << c.name;
        // The upper two bits lie in word 11 and the lower two in word 10, so a 5 is 1 * 4 + 1.
        EXPECT_EQ(Field(11, 0, 1) * 4 + Field(10, 14, 15), c.second) << c.name;
        EXPECT_EQ(Field(11, 2, 5), c.word11) << c.name;
        EXPECT_EQ(Field(44, 6, 9), c.offsetWritten ? 7 : 15) << c.name;
        int r = 0, g = 0, b = 0;
        ASSERT_EQ(GetFirstLine9929(&r, &g, &b), 0) << c.name;
        EXPECT_EQ(r, c.r) << c.name;
        EXPECT_EQ(g, c.g) << c.name;
        EXPECT_EQ(b, c.b) << c.name;
    }
}

TEST_F(FirstLinesTest, UnchangedLinesAreRewrittenWithoutClearingTheFlag) {
    Chip(4);
    m_nIPVersion = 150;
    // The members already equal the lines about to be set, so the call counts as no change and the
    // flag stays at 1. The fields are written all the same.
    m_nFirstLineR = 1;
    m_nFirstLineG = 2;
    m_nFirstLineB = 3;
    ASSERT_EQ(SetFirstLine9929(1, 2, 3), 0);
    EXPECT_EQ(m_n16to16DirectMode, 1);
    EXPECT_EQ(Field(10, 10, 13), 1);
    EXPECT_EQ(Field(11, 2, 5), 3);
}

TEST_F(FirstLinesTest, RangesAndTheNineThirtyOne) {
    Chip(4);
    const auto before = Snapshot();
    // A line has four bits on this chip, so 15 is the highest; a refused call changes no word.
    EXPECT_EQ(SetFirstLine9929(16, 0, 0), 6);
    EXPECT_EQ(SetFirstLine9929(0, -1, 0), 6);
    EXPECT_TRUE(Changed(before).empty());
    bLoad = 0;
    EXPECT_EQ(SetFirstLine9929(1, 1, 1), 5);
    int r = 0;
    EXPECT_EQ(GetFirstLine9929(&r, &r, &r), 5);

    SetUp();
    Chip(20);
    // The 9931 has seven bits per line and takes values up to 127. A change of lines leaves the
    // flag at 1 here, unlike on the 9919.
    ASSERT_EQ(SetFirstLine9929(16, 127, 100), 0);
    EXPECT_EQ(m_n16to16DirectMode, 1);
    EXPECT_EQ(Field(960, 0, 6), 16);
    EXPECT_EQ(Field(960, 8, 14), 127);
    EXPECT_EQ(Field(959, 0, 6), 100);
    EXPECT_EQ(SetFirstLine9929(128, 0, 0), 6);
    int g = 0, b = 0;
    ASSERT_EQ(GetFirstLine9929(&r, &g, &b), 0);
    EXPECT_EQ(r, 16);
    EXPECT_EQ(g, 127);
    EXPECT_EQ(b, 100);
    EXPECT_EQ(m_nCurrentFirstLineG, 127);
}

TEST_F(FirstLinesTest, ThirtyTwoBitImageHoldsOneLineInThreeFields) {
    Chip(0);
    // Bits 17 to 28, the three four-bit fields, start clear and all others set. Comparing the
    // whole word then shows that the neighbouring bits survive.
    uData[67] = 0xE001FFFFu;
    // This setter reports a value out of range as 7, the same code it gives below for a chip with
    // a 16-bit image.
    EXPECT_EQ(SetFirstLine(16), 7);
    EXPECT_EQ(SetFirstLine(-1), 7);
    ASSERT_EQ(SetFirstLine(5), 0);
    EXPECT_EQ(uData[67], 0xE001FFFFu | (5u << 17) | (5u << 21) | (5u << 25));
    int v = 0;
    ASSERT_EQ(GetFirstLine(&v), 0);
    EXPECT_EQ(v, 5);
    Chip(4);
    EXPECT_EQ(SetFirstLine(3), 7);
}

TEST_F(FirstLinesTest, AddBrightModeWritesItsSlotTablesDirectly) {
    Chip(20, 0, 7);
    // The real 9931 region starts: words 509-520 lie in the moved region, so
    // a mapped write would land nine words further on.
    FIXOEADDR = 496;
    LS9737ADDR = 580;
    m_ResultTable[0].mode9931.tSteps9931 = 4;
    SetLittleErrorMode(1);
    // Bit 1 of this word is still clear after SetLittleErrorMode. The mode set next puts 3 into
    // bits 1 and 2 of the third word in each block, and so sets it.
    ASSERT_EQ(Field(1026, 1, 1), 0);
    ASSERT_EQ(Set9931AddBrightMode(2), 0);
    EXPECT_EQ(Field(1003, 7, 10), 2);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    const int words[12] = {2, 2, 2, 3, 3, 3, 3, 1, 0, 0, 0, 0};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Field(509 + i, 1, 2), words[i]) << 509 + i;
    // The same six values fill the first six words of each of the 64 eight-word blocks that start
    // at word 1024.
    const int blocks[6] = {1, 3, 3, 1, 1, 1};
    for (int j = 0; j < 64; ++j)
        for (int k = 0; k < 6; ++k) ASSERT_EQ(Field(1024 + 8 * j + k, 1, 2), blocks[k]);
    int count = 0, index = 0;
    Get9931OENum(&count, &index);
    // The count is the place of the last nonzero word in the slot table, here the eighth, and the
    // index is the count less 7.
    EXPECT_EQ(count, 8);
    EXPECT_EQ(index, 1);

    // D 6 has no word table: only word 1003 and the blocks change.
    m_ResultTable[0].mode9931.tSteps9931 = 6;
    for (int i = 509; i <= 520; ++i) usMain[i] = 0;
    ASSERT_EQ(Set9931AddBrightMode(1), 0);
    for (int i = 509; i <= 520; ++i) EXPECT_EQ(usMain[i], 0) << i;
    EXPECT_EQ(Field(1025, 1, 2), 3);

    // The mode already in force writes nothing.
    const auto before = Snapshot();
    // The flag is raised by hand to show that setting the same mode again returns before the flag
    // is cleared.
    m_n16to16DirectMode = 1;
    EXPECT_EQ(Set9931AddBrightMode(1), 0);
    EXPECT_TRUE(Changed(before).empty());
    EXPECT_EQ(m_n16to16DirectMode, 1);

    ASSERT_EQ(Set9931AddBrightMode(0), 0);
    EXPECT_EQ(Field(513, 1, 2), 0);
    // Mode 0 writes its word table even with D at 6, where mode 1 has none.
    EXPECT_EQ(Field(512, 1, 2), 3);
    Get9931OENum(&count, &index);
    EXPECT_EQ(count, 11);
    EXPECT_EQ(index, 4);

    // The mode has a four-bit field, so 16 is refused with 6. A wrong decoder mode or another chip
    // gives 1 instead.
    EXPECT_EQ(Set9931AddBrightMode(16), 6);
    m_n9739Mode = 9;
    EXPECT_EQ(Set9931AddBrightMode(1), 1);
    Chip(4, 0, 7);
    EXPECT_EQ(Set9931AddBrightMode(1), 1);
}

// Every row of the add-bright slot table, with the OE count each mode and D
// give; a D without a word table leaves words 509 to 520 as they were.
TEST_F(FirstLinesTest, AddBrightSlotTableByModeAndD) {
    struct Case {
        int mode, d;
        int words[12];  // -1: not written
        int blocks[6];
        // Where a row has a word table, the count is the place of its last nonzero word: 11 for
        // mode 0, and 7 to 9 for modes 1 and 2 as D goes from 3 to 5. Without a table it is 9,
        // with index 2.
        int count, index;
    };
    const Case cases[] = {
        {0, 4, {2, 2, 2, 3, 0, 3, 3, 2, 0, 0, 1, 0}, {1, 2, 3, 1, 1, 1}, 11, 4},
        {3, 2, {2, 2, 2, 3, 0, 3, 3, 2, 0, 0, 1, 0}, {1, 2, 3, 1, 1, 1}, 11, 4},
        {15, 5, {2, 2, 2, 3, 0, 3, 3, 2, 0, 0, 1, 0}, {1, 2, 3, 1, 1, 1}, 11, 4},
        {1, 2, {3, 3, 3, 2, 2, 2, 2, 0, 0, 0, 0, 0}, {1, 3, 3, 1, 1, 1}, 7, 0},
        {1, 3, {3, 3, 3, 2, 2, 2, 3, 0, 0, 0, 0, 0}, {1, 3, 3, 1, 1, 1}, 7, 0},
        {1, 4, {3, 3, 3, 2, 2, 2, 3, 1, 0, 0, 0, 0}, {1, 3, 3, 1, 1, 1}, 8, 1},
        {1, 5, {3, 3, 3, 2, 2, 2, 3, 1, 1, 0, 0, 0}, {1, 3, 3, 1, 1, 1}, 9, 2},
        {1, 6, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, {1, 3, 3, 1, 1, 1}, 9, 2},
        {2, 2, {2, 2, 2, 3, 3, 3, 2, 0, 0, 0, 0, 0}, {1, 3, 3, 1, 1, 1}, 7, 0},
        {2, 3, {2, 2, 2, 3, 3, 3, 3, 0, 0, 0, 0, 0}, {1, 3, 3, 1, 1, 1}, 7, 0},
        {2, 4, {2, 2, 2, 3, 3, 3, 3, 1, 0, 0, 0, 0}, {1, 3, 3, 1, 1, 1}, 8, 1},
        {2, 5, {2, 2, 2, 3, 3, 3, 3, 1, 1, 0, 0, 0}, {1, 3, 3, 1, 1, 1}, 9, 2},
        {2, 1, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, {1, 3, 3, 1, 1, 1}, 9, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " D " << c.d);
        SetUp();
        Chip(20, 0, 7);
        FIXOEADDR = 496;
        LS9737ADDR = 580;
        m_ResultTable[0].mode9931.tSteps9931 = c.d;
        // Setting the mode already in force writes nothing, so a mode that no row uses is put
        // there first. Otherwise the rows for mode 0 could pass through that early return.
        usMain[1003] = static_cast<uint16_t>(9 << 7);  // another mode in force
        // Bits 0 and 3 up belong to other fields and stay.
        for (int i = 509; i <= 520; ++i) usMain[i] = 0xFFF9;
        for (int j = 0; j < 64; ++j)
            for (int k = 0; k < 6; ++k) usMain[1024 + 8 * j + k] = 0x0001;
        ASSERT_EQ(Set9931AddBrightMode(c.mode), 0);
        // The value is added at bits 1 and 2 of the filled word: a 2 turns 0xFFF9 into 0xFFFD and
        // a 3 turns it into 0xFFFF.
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(usMain[509 + i], c.words[i] < 0 ? 0xFFF9 : (0xFFF9 | (c.words[i] << 1)))
                << "word " << 509 + i;
        for (int j = 0; j < 64; ++j)
            for (int k = 0; k < 6; ++k)
                ASSERT_EQ(usMain[1024 + 8 * j + k], 0x0001 | (c.blocks[k] << 1))
                    << "block " << j << " word " << k;
        int count = 0, index = 0;
        EXPECT_EQ(Get9931OENum(&count, &index), 0);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(index, c.index);
    }
}

}  // namespace
