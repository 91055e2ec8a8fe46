// Output currents: percentages and codes, the per-chip gain fields and the
// common current words.
#include <utility>

#include "OutputCurrents.h"
#include "RegisterWordsFixture.h"

namespace {

// Adds a known starting state for the current setters to the register fixture: no stored codes, no
// resistances, and a direct-mode flag that a setter can visibly clear.
class CurrentsTest : public RegisterWordsTest {
protected:
    void SetUp() override {
        RegisterWordsTest::SetUp();
        // The stored codes take part in deciding whether a call changes something, so each test
        // starts them from 0.
        m_nCurrentR = m_nCurrentG = m_nCurrentB = 0;
        m_n9930cTag = 0;
        m_nRR = m_nRG = m_nRB = 0;
        // Starts at 1 because a setter that changes the currents drops it to 0. A test that finds
        // it still 1 knows that nothing was changed.
        m_n16to16DirectMode = 1;
    }
    // Copies the first 1100 words, which include common words 1016 and 1017, so two snapshots can
    // be compared to catch a write to any of them.
    static std::vector<uint16_t> Image() { return std::vector<uint16_t>(usMain, usMain + 1100); }
};

TEST_F(CurrentsTest, PercentagesBecomeCodesAndBack) {
    // Codes run from 0 to 127 and both directions round to the nearest: 50 percent is 63.5, stored
    // as 64, and 64 reads back as 50.4, so 50. Likewise 1 percent is 1.27, stored as 1, which
    // reads back as 0.79, so 1.
    const struct { int percent, code; } cases[] = {{0, 0}, {1, 1}, {50, 64}, {100, 127}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        Chip(4, 0, 0, 126, 262, 198, 308);
        ASSERT_EQ(SetCurrent6619(c.percent, c.percent, c.percent), 0);
        EXPECT_EQ(m_nCurrentR, c.code);
        EXPECT_EQ(m_nCurrentG, c.code);
        EXPECT_EQ(m_nCurrentB, c.code);
        // Red takes the low seven bits of word 1016, green bits 8 to 14 of the same word, and blue
        // the low seven bits of word 1017.
        EXPECT_EQ(Field(1016, 0, 6), c.code);
        EXPECT_EQ(Field(1016, 8, 14), c.code);
        EXPECT_EQ(Field(1017, 0, 6), c.code);
        int r = -1, g = -1, b = -1;
        ASSERT_EQ(GetCurrent6619(&r, &g, &b), 0);
        EXPECT_EQ(r, c.percent);
        EXPECT_EQ(g, c.percent);
        EXPECT_EQ(b, c.percent);
    }
}

TEST_F(CurrentsTest, RefusalsAndTheUnchangedImageFlag) {
    Chip(4, 0, 0, 126, 262, 198, 308);
    usMain[1016] = 0x8080;  // the resistance tag and the spare bit stay
    ASSERT_EQ(SetCurrent6619(50, 50, 50), 0);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    EXPECT_EQ(usMain[1016], 0x8080 | 64 | (64 << 8));

    m_n16to16DirectMode = 1;
    const std::vector<uint16_t> before = Image();
    // Each row has one percentage out of range, in a different colour each time. One bad value
    // refuses the whole call with 7, leaving the image, the stored code and the flag as they were.
    for (const auto& p : {std::vector<int>{101, 50, 50}, {50, -1, 50}, {50, 50, 101}})
        EXPECT_EQ(SetCurrent6619(p[0], p[1], p[2]), 7);
    EXPECT_EQ(Image(), before);
    EXPECT_EQ(m_nCurrentR, 64);
    EXPECT_EQ(m_n16to16DirectMode, 1);

    EXPECT_EQ(SetCurrent6619(50, 50, 50), 0);  // same codes
    EXPECT_EQ(m_n16to16DirectMode, 1);
    // One changed colour is enough to clear the flag: 51 percent is 64.8, so green moves from code
    // 64 to 65.
    EXPECT_EQ(SetCurrent6619(50, 51, 50), 0);
    EXPECT_EQ(m_n16to16DirectMode, 0);

    // With no image loaded both calls return 5. The getter is given the same variable three times,
    // so a write through any of the pointers would show in r.
    bLoad = 0;
    int r = -1;
    EXPECT_EQ(SetCurrent6619(10, 10, 10), 5);
    EXPECT_EQ(GetCurrent6619(&r, &r, &r), 5);
    EXPECT_EQ(r, -1);
}

TEST_F(CurrentsTest, Du9832KeepsTwoRawValueSets) {
    Chip(22, 0, 0, 39, 539, 139, 0);
    // These values are not percentages: 600 is cut to 511, while 20 and -5 go unchanged into both
    // sets. The getter returns them without conversion.
    ASSERT_EQ(SetCurrent6619(600, 20, -5), 0);
    EXPECT_EQ(CURRW1_R, 511);
    EXPECT_EQ(CURRW2_R, 511);
    EXPECT_EQ(CURRW1_G, 20);
    EXPECT_EQ(CURRW2_G, 20);
    EXPECT_EQ(CURRW1_B, -5);
    EXPECT_EQ(CURRW2_B, -5);
    int r = 0, g = 0, b = 0;
    ASSERT_EQ(GetCurrent6619(&r, &g, &b), 0);
    EXPECT_EQ(r, 511);
    EXPECT_EQ(g, 20);
    EXPECT_EQ(b, -5);
}

// Each gain is the code without its lowest bit, and the three lowest bits are packed into one
// value, x0 in bit 0. In order 1, x0 is blue: 31 gives gain 15 and low bit 1, while 20 and 10 give
// 10 and 5 with low bits 0, so the packed value is 1.
TEST_F(CurrentsTest, The9961GainFieldsFollowTheColourOrder) {
    // Codes R 10, G 20, B 31. The 9961 keeps these fields four bits higher.
    const struct {
        int order;
        int low, gains[3];
    } cases[] = {
        {1, 1, {15, 10, 5}},  // x0 = 31, x1 = 20, x2 = 10
        {0, 4, {5, 10, 15}},
        {7, 4, {5, 10, 15}},  // not an order: taken as order 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        Chip(5, 0, 0, 130, 214, 247, 283);
        m_rgbSeq = c.order;
        // Called directly with codes, so no percentage conversion takes part in the expected
        // numbers.
        SetCurrent6619_9961(10, 20, 31);
        const int b = LS9929ADDR;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(usMain[b + 32 + i], c.low << 4) << i;
            for (int k = 0; k < 3; ++k) EXPECT_EQ(usMain[b + 36 + 4 * k + i], c.gains[k] << 4);
        }
    }
}

TEST_F(CurrentsTest, The9919ScalesTheCodeIntoFourBits) {
    Chip(7, 0, 0, 166, 310, 418, 450);
    ASSERT_EQ(SetCurrent6619(100, 50, 0), 0);  // codes 127, 64, 0
    EXPECT_EQ(Field(930, 4, 7), 15);
    EXPECT_EQ(Field(932, 4, 7), 8);
    EXPECT_EQ(Field(934, 4, 7), 0);
}

TEST_F(CurrentsTest, The9919Version12UsesTheRangeCodes) {
    Chip(7, 12, 0, 166, 310, 418, 450);
    // Bits 10 and 11 select how code 100 is split. Range 3 uses it whole: 12 x 8 + 4 gives gain 12
    // and low part 4. Range 1 halves it first: 50 is 6 x 8 + 2. Range 2 leaves blue's gain at 9
    // and its low word at 0.
    SetField(930, 10, 11, 3);
    SetField(932, 10, 11, 1);
    SetField(934, 10, 11, 2);
    SetField(934, 4, 7, 9);
    SetCurrent6619_9919(100, 100, 100);
    EXPECT_EQ(Field(930, 4, 7), 12);
    EXPECT_EQ(Field(927, 2, 4), 4);
    EXPECT_EQ(Field(932, 4, 7), 6);
    EXPECT_EQ(Field(928, 2, 4), 2);
    EXPECT_EQ(Field(934, 4, 7), 9);
    EXPECT_EQ(usMain[929], 0);
}

TEST_F(CurrentsTest, The9930ResistanceScalesOnlyTheWrittenCode) {
    Chip(6, 5, 0, 165, 345, 285, 418);
    // With the tag set, a resistance of 2000 halves red's code from 127 to 63 on its way to the
    // registers, giving gain 31 and low bit 1. The stored code must stay 127, since percentages
    // are read back from it.
    m_n9930cTag = 1;
    m_nRR = 2000;
    m_nRG = m_nRB = 1000;
    ASSERT_EQ(SetCurrent6619(100, 0, 0), 0);
    EXPECT_EQ(m_nCurrentR, 127);
    const int b = LS9929ADDR;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Field(b + 36 + 4 * k, 0, 5), 31) << k;
    EXPECT_EQ(Field(b + 32, 0, 2), 7);  // low bit of 63
}

// Every gain and low-bit field of the writers, the rest of the register
// region left at 0. Percentages 9, 16, 26 give the codes 11 (gain 5, low 1),
// 20 (gain 10, low 0) and 33 (gain 16, low 1); colour order 0.
TEST_F(CurrentsTest, GainAndLowBitFieldsOfEachWriter) {
    // Some chips write the same words as another: one list serves both rows.
    const std::vector<std::pair<int, int>> words9930v5Mode10 = {
        {64, 0x3}, {68, 0x3}, {72, 0x5}, {76, 0x5}, {80, 0x10}, {84, 0x10}, {88, 0xA}, {92, 0xA}};
    // Here each colour has its own low-bit word, with the bit repeated three times: 7 for red and
    // blue, 0 for green, which is why offsets 65 and 69 are not listed. The gain groups run red,
    // green, blue.
    const std::vector<std::pair<int, int>> words9929Mode6 = {
        {64, 0x7}, {66, 0x7},  {68, 0x7},  {70, 0x7}, {72, 0x5},  {73, 0xA}, {74, 0x10}, {76, 0x5},
        {77, 0xA}, {78, 0x10}, {80, 0x5},  {81, 0xA}, {82, 0x10}, {84, 0x5}, {85, 0xA},  {86, 0x10},
        {88, 0x5}, {89, 0xA},  {90, 0x10}, {92, 0x5}, {93, 0xA},  {94, 0x10}};
    // The first 0x5 is not a gain but the packed low bits, red 1, green 0, blue 1. The gains 5, 10
    // and 16 follow from offset 36 and again from offset 60.
    const std::vector<std::pair<int, int>> words9935v10Mode10 = {
        {32, 0x5}, {36, 0x5}, {40, 0xA}, {44, 0x10}, {60, 0x5}, {64, 0xA}, {68, 0x10}};
    const std::vector<std::pair<int, int>> words9926Mode0 = {
        {32, 0x7}, {34, 0x7},  {36, 0x5}, {37, 0xA}, {38, 0x10}, {40, 0x5},
        {41, 0xA}, {42, 0x10}, {44, 0x5}, {45, 0xA}, {46, 0x10}};
    // In the first row the words at offsets 69 to 71, 77 to 79 and so on hold the neighbouring
    // value with every bit doubled: gain 5, binary 101, becomes 110011, which is 0x33, and low
    // bits 0x3 become 0xF.
    const struct {
        const char* what;
        int chip, version, mode;
        std::vector<std::pair<int, int>> words;  // offset from the region base
    } cases[] = {
        {"9930 mode 10", 6, 0, 10, {{64, 0x3},  {68, 0x3},  {69, 0xF},   {70, 0xF},   {71, 0xF},
                                    {72, 0x5},  {76, 0x5},  {77, 0x33},  {78, 0x33},  {79, 0x33},
                                    {80, 0x10}, {84, 0x10}, {85, 0x300}, {86, 0x300}, {87, 0x300},
                                    {88, 0xA},  {92, 0xA},  {93, 0xCC},  {94, 0xCC},  {95, 0xCC}}},
        {"9930 v5 mode 10", 6, 5, 10, words9930v5Mode10},
        {"9929 v8 mode 11", 4, 8, 11, words9930v5Mode10},
        {"9930 mode 2", 6, 0, 2, {{32, 0x3}, {36, 0x5}, {40, 0x10}, {44, 0xA}}},
        {"9930 v5 mode 2", 6, 5, 2, {{64, 0x3}, {72, 0x5}, {80, 0x10}, {88, 0xA}}},
        {"9929 mode 6", 4, 0, 6, words9929Mode6},
        {"9930 v5 mode 7", 6, 5, 7, words9929Mode6},
        {"9926 mode 0", 10, 0, 0, words9926Mode0},
        {"9936 mode 2", 17, 0, 2, {{32, 0x5}, {36, 0x5}, {40, 0xA}, {44, 0x10}}},
        {"9935B mode 0", 12, 0, 0, words9926Mode0},
        {"9935 v10 mode 0", 8, 10, 0, {{32, 0x7},  {34, 0x7},  {36, 0x5},  {37, 0xA},  {38, 0x10},
                                       {40, 0x5},  {41, 0xA},  {42, 0x10}, {44, 0x5},  {45, 0xA},
                                       {46, 0x10}, {60, 0x5},  {61, 0xA},  {62, 0x10}, {64, 0x5},
                                       {65, 0xA},  {66, 0x10}, {68, 0x5},  {69, 0xA},  {70, 0x10}}},
        {"9935 v10 mode 10", 8, 10, 10, words9935v10Mode10},
        {"9935 v9 mode 0", 8, 9, 0, {{40, 0x7},  {42, 0x7},  {44, 0x5},  {45, 0xA},  {46, 0x10},
                                     {48, 0x5},  {49, 0xA},  {50, 0x10}, {52, 0x5},  {53, 0xA},
                                     {54, 0x10}, {68, 0x5},  {69, 0xA},  {70, 0x10}, {72, 0x5},
                                     {73, 0xA},  {74, 0x10}, {76, 0x5},  {77, 0xA},  {78, 0x10}}},
        {"9935 v9 mode 11",
         8,
         9,
         11,
         {{40, 0x5}, {44, 0x5}, {48, 0xA}, {52, 0x10}, {68, 0x5}, {72, 0xA}, {76, 0x10}}},
        {"9935 v7 mode 2", 8, 7, 2, words9935v10Mode10},
        {"9935 v7 mode 10", 8, 7, 10, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Fields left by the previous row would otherwise fail the check that unlisted offsets are
        // 0.
        std::memset(usMain, 0, sizeof(usMain));
        Chip(c.chip, c.version, c.mode, 200, 900, 950, 1000);
        m_rgbSeq = 0;
        ASSERT_EQ(SetCurrent6619(9, 16, 26), 0);
        ASSERT_EQ(m_nCurrentB, 33);
        // Offsets without an entry are expected to be 0, so a stray write within the 100 words
        // fails too. An empty list means the chip writes no gain field there at all.
        std::vector<int> expected(100, 0);
        for (const auto& w : c.words) expected[w.first] = w.second;
        for (int k = 0; k < 100; ++k) EXPECT_EQ(usMain[200 + k], expected[k]) << "offset " << k;
        // The common words carry the codes whatever the chip writes.
        EXPECT_EQ(usMain[1016], 11 | (20 << 8));
        EXPECT_EQ(usMain[1017], 33);
    }
}

// The 9930's resistance divisors at each boundary: 1500 keeps the code, 1501
// halves it, 3000 quarters it, 6000 divides it by 8.
TEST_F(CurrentsTest, The9930ResistanceBoundaries) {
    // The gain is the divided code without its lowest bit: 127 gives 63, 63 gives 31, 31 gives 15
    // and 15 gives 7.
    const struct {
        int resistance, gain;
    } cases[] = {{1500, 63}, {1501, 31}, {2999, 31}, {3000, 15}, {5999, 15}, {6000, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resistance);
        Chip(6, 5, 0, 165, 345, 285, 418);
        m_n9930cTag = 1;
        m_nRR = c.resistance;
        m_nRG = m_nRB = 1000;
        // Every row asks for the same percentage, so the stored code goes back to 0 to make 127 a
        // new value each time.
        m_nCurrentR = 0;
        ASSERT_EQ(SetCurrent6619(100, 0, 0), 0);
        EXPECT_EQ(Field(LS9929ADDR + 36, 0, 5), c.gain);
        EXPECT_EQ(m_nCurrentR, 127);
    }
}

TEST_F(CurrentsTest, ChipsWithoutGainFieldsKeepOnlyTheCodes) {
    const struct {
        const char* name;
        int chip, version, mode, ls9929;
    } cases[] = {{"9935 mode 10", 8, 8, 10, 127}, {"9931", 20, 0, 0, 264}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(usMain, 0, sizeof(usMain));
        Chip(c.chip, c.version, c.mode, c.ls9929, 496, 580, 1024);
        const std::vector<uint16_t> before = Image();
        ASSERT_EQ(SetCurrent6619(100, 50, 1), 0);
        EXPECT_EQ(m_nCurrentR, 127);
        EXPECT_EQ(usMain[1016], 127 | (64 << 8));
        EXPECT_EQ(usMain[1017], 1);
        std::vector<uint16_t> after = Image();
        // The two common words are expected to change and were checked above, so they are put back
        // before the rest of the image is compared.
        after[1016] = before[1016];
        after[1017] = before[1017];
        EXPECT_EQ(after, before);
    }
}

}  // namespace
