// Per-colour register fields: the block scheme of the generic, 9930 and 9935
// groups by row-decoder mode and colour order, and the layouts of the 9961,
// the 9919 family and the 9931.
#include <utility>
#include <vector>

#include "ChipSettingsFixture.h"

namespace {

using ColourFieldsTest = ChipSettingsTest;

// The listing holds each code from 0 to 31 exactly once, which is what lets GetShut turn a stored
// code back into its value. Two values with the same code could not both be read back.
TEST_F(ColourFieldsTest, ShutCodeTable) {
    const int listed[32] = {0,  16, 24, 12, 6, 19, 9, 20, 26, 13, 22, 27, 29, 30, 15, 23,
                            11, 21, 10, 5,  2, 17, 8, 4,  18, 25, 28, 14, 7,  3,  1,  31};
    for (int i = 0; i < 32; ++i) EXPECT_EQ(pt5[i], listed[i]) << i;
}

// Register n starts n * 4 words past LS9929ADDR in the ordinary modes, so register 17 is at 17 * 4
// = 68, one word per colour. SetShut stores pt5[value], not the value: 19, 13 and 30 become 5, 30
// and 1.
TEST_F(ColourFieldsTest, ShutWritesCodesIntoRegisterSeventeen) {
    Chip(4);
    const int l = LS9929ADDR;
    ASSERT_EQ(SetShut(19, 13, 30), 0);
    EXPECT_EQ(Field(l + 68, 0, 4), 5);
    EXPECT_EQ(Field(l + 69, 0, 4), 30);
    EXPECT_EQ(Field(l + 70, 0, 4), 1);
    int r = 0, g = 0, b = 0;
    ASSERT_EQ(GetShut(&r, &g, &b), 0);
    EXPECT_EQ(r, 19);
    EXPECT_EQ(g, 13);
    EXPECT_EQ(b, 30);
    // Control card 3 keeps Shut one register lower in the ordinary modes.
    m_nControlCardId = 3;
    // The values 1, 2 and 3 have the codes 16, 24 and 12, and now go to 16 * 4 = 64 onwards. Word
    // l + 68 must still hold the 5 of the first call, so the setter may not write both places.
    ASSERT_EQ(SetShut(1, 2, 3), 0);
    EXPECT_EQ(Field(l + 64, 0, 4), 16);
    EXPECT_EQ(Field(l + 66, 0, 4), 12);
    EXPECT_EQ(Field(l + 68, 0, 4), 5);
    // Green reads back as 2 only if the getter moves down to register 16 as well; word l + 69
    // still holds the code of 13.
    GetShut(&r, &g, &b);
    EXPECT_EQ(g, 2);
}

// BlSel sits in register 12: word 12 * 4 = 48 in the ordinary modes, and 12 * 8 = 96 in the double
// modes, where a second copy follows four words on. Order 1 swaps red and blue in the registers,
// but the getter undoes this, so callers still see 4, 5, 6.
TEST_F(ColourFieldsTest, GenericBlockSchemeByMode) {
    struct SCase {
        const char* name;
        int mode, order;
        std::vector<std::pair<int, int>> words;  // offset from LS9929ADDR, field bits 2-5
        int r, g, b;                             // read back
    };
    const SCase cases[] = {
        {"ordinary, order 1", 0, 1, {{48, 6}, {49, 5}, {50, 4}, {52, 0}}, 4, 5, 6},
        {"double",
         7,
         0,
         {{96, 4}, {97, 5}, {98, 6}, {99, 0}, {100, 4}, {101, 5}, {102, 6}},
         4,
         5,
         6},
        {"mode 2: red and two zeros", 2, 1, {{48, 4}, {49, 0}, {50, 0}}, 4, 4, 4},
        {"mode 10: red twice", 10, 0, {{96, 4}, {97, 15}, {100, 4}, {101, 15}}, 4, 4, 4},
    };
    for (const SCase& c : cases) {
        // The framework runs SetUp once per test, so the loop calls it again before each row.
        SetUp();
        Chip(4, 0, c.mode);
        m_rgbSeq = c.order;
        const int l = LS9929ADDR;
        // Every field starts at 15, so the table can tell a written zero from an untouched word:
        // mode 2 must bring words 49 and 50 to 0, while mode 10 must leave 97 and 101 at 15.
        for (int i = 48; i <= 102; ++i) usMain[l + i] = 15 << 2;
        // These two words are the fourth slot, next to the three colours. They start at 0 and must
        // stay 0, which shows that the ordinary mode makes no second copy at 52 and the double
        // mode skips 99.
        usMain[l + 52] = usMain[l + 99] = 0;
        ASSERT_EQ(SetBlSel(4, 5, 6), 0) << c.name;
        for (const auto& w : c.words) EXPECT_EQ(Field(l + w.first, 2, 5), w.second) << c.name;
        int r = 0, g = 0, b = 0;
        ASSERT_EQ(GetBlSel(&r, &g, &b), 0);
        EXPECT_EQ(r, c.r) << c.name;
        EXPECT_EQ(g, c.g) << c.name;
        EXPECT_EQ(b, c.b) << c.name;
    }
}

TEST_F(ColourFieldsTest, McupSingleValueModes) {
    Chip(4, 0, 2);
    const int l = LS9929ADDR;
    // The three-bit fields start full, so the zeros expected in the green and blue slots must come
    // from the setter.
    for (int i = 16; i <= 38; ++i) usMain[l + i] = 7;
    ASSERT_EQ(SetMCup(1, 2, 3), 0);
    EXPECT_EQ(Field(l + 16, 0, 2), 1);
    EXPECT_EQ(Field(l + 17, 0, 2), 0);
    EXPECT_EQ(Field(l + 18, 0, 2), 0);
    Chip(4, 0, 10);
    for (int i = 16; i <= 38; ++i) usMain[l + i] = 7;
    const auto before = Snapshot();
    ASSERT_EQ(SetMCup(1, 2, 3), 0);
    // In mode 10 only the red slot of each copy may change. Words 33, 34, 37 and 38 keep their 7,
    // unlike mode 2, where the green and blue slots are cleared.
    EXPECT_EQ(Changed(before), (std::vector<int>{l + 32, l + 36}));
    EXPECT_EQ(Field(l + 32, 0, 2), 1);
    int r = 0, g = 0, b = 0;
    GetMCup(&r, &g, &b);
    // The getter hands the single stored value to all three colours, so blue is 1 although 3 was
    // passed.
    EXPECT_EQ(b, 1);
}

TEST_F(ColourFieldsTest, NineThirtyOnePacksItsFields) {
    Chip(20);
    ASSERT_EQ(SetMCup(0, 5, 32), 0);
    // One bit per colour, red lowest, is set when the value is above zero: 0, 5 and 32 give 0 + 2
    // + 4 = 6. The bit is needed because 0 and 1 both leave 0 in the Shut field.
    EXPECT_EQ(Field(961, 12, 14), 6);
    // Shut follows with each value less one.
    EXPECT_EQ(Field(958, 0, 14), 0 | 4 << 5 | 31 << 10);
    int r = -1, g = -1, b = -1;
    ASSERT_EQ(GetMCup(&r, &g, &b), 0);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g, 5);
    EXPECT_EQ(b, 32);
    // The largest value is 32, since 32 - 1 = 31 just fills the five-bit Shut field. The other
    // chips stop at 7.
    EXPECT_EQ(SetMCup(0, 33, 0), 6);
    ASSERT_EQ(SetIges(15, 1, 2), 0);
    // Four bits per colour in one word, red lowest: 15 + 16 + 512 = 543.
    EXPECT_EQ(Field(955, 0, 11), 15 | 1 << 4 | 2 << 8);
    ASSERT_EQ(SetSelVds(3, 1, 2), 0);
    // Two bits per colour, starting at bit 6 of the word: 3 + 4 + 32 = 39.
    EXPECT_EQ(Field(962, 6, 11), 3 | 1 << 2 | 2 << 4);
    GetSelVds(&r, &g, &b);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(m_nSelVdsR, 3);
}

TEST_F(ColourFieldsTest, NineteenFixedWords) {
    Chip(7);
    // Two bits hold MCup there: 4 to 7 are refused rather than spilling.
    usMain[931] = 0;
    EXPECT_EQ(SetMCup(4, 0, 0), 6);
    EXPECT_EQ(SetMCup(0, 0, 7), 6);
    EXPECT_EQ(usMain[931], 0);
    ASSERT_EQ(SetMCup(3, 1, 2), 0);
    // Each colour has its own word, two apart, with the field at bits 4 and 5. The comparison
    // takes the whole word, so a stray bit beside the field fails too.
    EXPECT_EQ(usMain[931], 3 << 4);
    EXPECT_EQ(usMain[933], 1 << 4);
    EXPECT_EQ(usMain[935], 2 << 4);

    // A SelVds of 0 is accepted here but stored as 1, so the getter returns 1 for red and blue and
    // not what was passed.
    ASSERT_EQ(SetSelVds(0, 2, 0), 0);
    EXPECT_EQ(Field(930, 8, 9), 1);
    EXPECT_EQ(Field(932, 8, 9), 2);
    EXPECT_EQ(Field(934, 8, 9), 1);
    int r = 0, g = 0, b = 0;
    GetSelVds(&r, &g, &b);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(g, 2);
    EXPECT_EQ(b, 1);

    Chip(7, 12);
    // With version 12 the value is split: the lowest bit goes into bit 0 of both words of the
    // colour, the upper three bits into bits 11 to 13 of the second word. So 5 = 2 * 2 + 1 gives
    // flag 1 and high 2, and 15 = 7 * 2 + 1 gives flag 1 and high 7.
    ASSERT_EQ(SetBlSel(0, 5, 15), 0);
    const int words[3] = {0, 2, 4};
    const int flag[3] = {0, 1, 1}, high[3] = {0, 2, 7};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(Field(930 + words[c], 0, 0), flag[c]);
        EXPECT_EQ(Field(931 + words[c], 0, 0), flag[c]);
        EXPECT_EQ(Field(931 + words[c], 11, 13), high[c]);
    }
    GetBlSel(&r, &g, &b);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g, 5);
    EXPECT_EQ(b, 15);

    // The 9917 has no MCup, Iges or Shut in its words.
    Chip(9);
    const auto before = Snapshot();
    // On this chip the call succeeds and changes nothing, even with a 7 that chip 7 refuses with
    // 6.
    EXPECT_EQ(SetMCup(7, 0, 0), 0);
    EXPECT_EQ(SetIges(1, 2, 3), 0);
    EXPECT_EQ(SetShut(1, 2, 3), 0);
    EXPECT_TRUE(Changed(before).empty());
    // The -1 shows that the getters return 0 without touching their outputs, so a caller must set
    // its variables beforehand.
    r = g = b = -1;
    EXPECT_EQ(GetIges(&r, &g, &b), 0);
    EXPECT_EQ(GetShut(&r, &g, &b), 0);
    EXPECT_EQ(r, -1);
}

TEST_F(ColourFieldsTest, OtherGroupsLayouts) {
    // 9961: fields four bits higher; the third value split over two registers.
    Chip(5);
    const int l = LS9929ADDR;
    ASSERT_EQ(SetBlSel(5, 9, 14), 0);
    // Red and green are repeated in all three slots of their registers, not spread one colour per
    // slot. Blue is split into its low two bits and its high two bits: 14 = 3 * 4 + 2, hence 2 in
    // register 16 and 3 in register 18.
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(Field(l + 48 + c, 6, 9), 5);
        EXPECT_EQ(Field(l + 64 + c, 4, 7), 9);
        EXPECT_EQ(Field(l + 64 + c, 8, 9), 2);
        EXPECT_EQ(Field(l + 72 + c, 8, 9), 3);
    }
    int r = 0, g = 0, b = 0;
    GetBlSel(&r, &g, &b);
    EXPECT_EQ(r, 5);
    EXPECT_EQ(g, 9);
    EXPECT_EQ(b, 14);

    // Newer 9935 in a single-value mode: one value per register.
    Chip(12, 0, 10);
    // Here the three values survive a single-value mode, because each has a register of its own
    // and uses only its first slot. MCup below has one register and keeps just the first value.
    ASSERT_EQ(SetBlSel(3, 7, 11), 0);
    EXPECT_EQ(Field(l + 16, 0, 3), 3);
    EXPECT_EQ(Field(l + 20, 0, 3), 7);
    EXPECT_EQ(Field(l + 48, 2, 5), 11);
    EXPECT_EQ(usMain[l + 17], 0);
    GetBlSel(&r, &g, &b);
    EXPECT_EQ(g, 7);
    EXPECT_EQ(b, 11);
    ASSERT_EQ(SetMCup(1, 2, 3), 0);
    EXPECT_EQ(Field(l + 24, 0, 2), 1);
    EXPECT_EQ(usMain[l + 25], 0);

    // 9930 group: BlSel in four fields.
    Chip(6);
    // The value is stored whole in registers 12 and 18 and once more in two parts: 13 & 3 = 1 in
    // bits 4 and 5 of register 18, and 13 >> 2 = 3 in register 15.
    ASSERT_EQ(SetBlSel(13, 0, 0), 0);
    EXPECT_EQ(Field(l + 48, 2, 5), 13);
    EXPECT_EQ(Field(l + 72, 0, 3), 13);
    EXPECT_EQ(Field(l + 72, 4, 5), 1);
    EXPECT_EQ(Field(l + 60, 0, 1), 3);
}

TEST_F(ColourFieldsTest, CodesAndTheDirectImageFlag) {
    Chip(4);
    // This first call only puts the values in place, so that the same call after the flag is
    // raised changes nothing and must leave the flag at 1.
    ASSERT_EQ(SetShut(3, 4, 5), 0);
    m_n16to16DirectMode = 1;
    ASSERT_EQ(SetShut(3, 4, 5), 0);
    EXPECT_EQ(m_n16to16DirectMode, 1);
    const auto before = Snapshot();
    // Each call has one value just outside its range, in varying colour positions, with the other
    // two valid. The refusal must come before the first write and before the flag is touched.
    EXPECT_EQ(SetShut(32, 0, 0), 6);
    EXPECT_EQ(SetIges(0, 4, 0), 6);
    EXPECT_EQ(SetSelVds(0, 0, -1), 6);
    EXPECT_EQ(SetBlSel(16, 0, 0), 6);
    EXPECT_EQ(SetMCup(8, 0, 0), 6);
    EXPECT_TRUE(Changed(before).empty());
    EXPECT_EQ(m_n16to16DirectMode, 1);
    // One changed colour, blue from 5 to 6, is enough to clear the flag.
    ASSERT_EQ(SetShut(3, 4, 6), 0);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    bLoad = 0;
    EXPECT_EQ(SetShut(1, 1, 1), 5);
    // SelVds of the 990X chips goes to their own interface before any check.
    Chip(14);
    // A 9 is beyond the SelVds range and would give 6 if the range were checked first; the 5 shows
    // that the other interface answers before that.
    EXPECT_EQ(SetSelVds(9, 9, 9), 5);
    Chip(4);
    EXPECT_EQ(SetSelVds(1, 1, 1), 0);
}

// The register table of every group, case by case: the words from
// LS9929ADDR that a setter changes (from zero) and what its getter reads
// back. Values: MCup, SelVds and Iges 1, 2, 3; BlSel 5, 9, 14; Shut 19, 13,
// 30 (codes 5, 30, 1).
TEST_F(ColourFieldsTest, RegisterTableByGroupAndMode) {
    struct Case {
        const char* name;
        // The version helps to pick the layout, not only the chip: chip 8 has the older 9935
        // layout at version 7, one of its own at 9 and the newer one at 10, and chip 4 at version
        // 8 follows the 9930 group.
        int chip, version, mode, card, order;
        char setting;  // M SelVds(S) BlSel(B) Iges(I) Shut(U)
        // Pairs of offset and raw word, in rising order of offset, as the sweep below collects
        // them.
        std::vector<std::pair<int, int>> words;
        // What the getter must return, which differs from the values set where a mode stores one
        // value only.
        int got[3];
    };
    // The words are raw, with fields already shifted. Iges 1, 2, 3 at bit 2 gives 4, 8, 12, and
    // BlSel 5 at bit 2 gives 20. In register 18 of the 9930 group, 14 gives 14 + (14 & 3) * 16 =
    // 46. On the 9961, 656 is 9 << 4 plus 2 << 8, and 320 is 5 << 6.
    const Case cases[] = {
        {"generic MCup", 4, 0, 0, 1, 0, 'M', {{16, 1}, {17, 2}, {18, 3}}, {1, 2, 3}},
        {"generic MCup order 1", 4, 0, 0, 1, 1, 'M', {{16, 3}, {17, 2}, {18, 1}}, {1, 2, 3}},
        {"generic SelVds", 4, 0, 0, 1, 0, 'S', {{48, 1}, {49, 2}, {50, 3}}, {1, 2, 3}},
        {"generic Iges", 4, 0, 0, 1, 0, 'I', {{60, 4}, {61, 8}, {62, 12}}, {1, 2, 3}},
        {"generic Shut", 4, 0, 0, 1, 0, 'U', {{68, 5}, {69, 30}, {70, 1}}, {19, 13, 30}},
        {"generic Shut order 1", 4, 0, 0, 1, 1, 'U', {{68, 1}, {69, 30}, {70, 5}}, {19, 13, 30}},
        {"generic Shut card 3", 10, 0, 0, 3, 0, 'U', {{64, 5}, {65, 30}, {66, 1}}, {19, 13, 30}},
        {"generic Shut card 3 double",
         4,
         0,
         7,
         3,
         0,
         'U',
         {{136, 5}, {137, 30}, {138, 1}, {140, 5}, {141, 30}, {142, 1}},
         {19, 13, 30}},
        {"generic Shut card 3 mode 2", 4, 0, 2, 3, 0, 'U', {{68, 5}}, {19, 19, 19}},
        {"generic MCup double",
         4,
         0,
         8,
         1,
         0,
         'M',
         {{32, 1}, {33, 2}, {34, 3}, {36, 1}, {37, 2}, {38, 3}},
         {1, 2, 3}},
        {"generic SelVds mode 11", 4, 0, 11, 1, 0, 'S', {{96, 1}, {100, 1}}, {1, 1, 1}},
        {"generic Iges mode 2", 4, 0, 2, 1, 0, 'I', {{60, 4}}, {1, 1, 1}},
        {"9832 Shut is generic", 22, 0, 0, 1, 0, 'U', {{68, 5}, {69, 30}, {70, 1}}, {19, 13, 30}},
        {"9930 BlSel",
         6,
         0,
         0,
         1,
         0,
         'B',
         {{48, 20}, {49, 36}, {50, 56}, {60, 1}, {61, 2}, {62, 3}, {72, 21}, {73, 25}, {74, 46}},
         {5, 9, 14}},
        {"9930 BlSel mode 11",
         13,
         0,
         11,
         1,
         0,
         'B',
         {{96, 20}, {100, 20}, {120, 1}, {124, 1}, {144, 21}, {148, 21}},
         {5, 5, 5}},
        {"9930 Shut card 3", 4, 8, 0, 3, 0, 'U', {{68, 5}, {69, 30}, {70, 1}}, {19, 13, 30}},
        {"9930 Iges double",
         10,
         8,
         6,
         1,
         0,
         'I',
         {{120, 4}, {121, 8}, {122, 12}, {124, 4}, {125, 8}, {126, 12}},
         {1, 2, 3}},
        {"older 9935 BlSel",
         8,
         7,
         0,
         1,
         0,
         'B',
         {{8, 5}, {9, 9}, {10, 14}, {12, 5}, {13, 9}, {14, 14}, {48, 20}, {49, 36}, {50, 56}},
         {5, 9, 14}},
        {"older 9935 BlSel mode 2", 8, 7, 2, 1, 0, 'B', {{8, 5}, {12, 5}, {48, 20}}, {5, 0, 0}},
        {"older 9935 MCup mode 10", 8, 7, 10, 1, 0, 'M', {{16, 1}}, {1, 0, 0}},
        {"older 9935 SelVds mode 10", 8, 7, 10, 1, 0, 'S', {{48, 1}, {49, 2}, {50, 3}}, {1, 2, 3}},
        {"older 9935 Iges", 8, 7, 7, 1, 0, 'I', {{100, 4}, {101, 8}, {102, 12}}, {1, 2, 3}},
        {"older 9935 Shut", 8, 7, 0, 1, 0, 'U', {{104, 5}, {105, 30}, {106, 1}}, {19, 13, 30}},
        {"older 9935 v5 outside the double modes", 8, 5, 0, 1, 0, 'M', {}, {0, 0, 0}},
        {"older 9935 v5 double", 8, 5, 7, 1, 0, 'M', {{16, 1}, {17, 2}, {18, 3}}, {1, 2, 3}},
        {"newer 9935 MCup", 12, 0, 0, 1, 0, 'M', {{24, 1}, {25, 2}, {26, 3}}, {1, 2, 3}},
        {"newer 9935 MCup mode 10 order 1", 17, 0, 10, 1, 1, 'M', {{24, 3}}, {0, 0, 0}},
        {"newer 9935 SelVds mode 11", 12, 0, 11, 1, 0, 'S', {{48, 1}}, {1, 1, 1}},
        {"newer 9935 BlSel",
         12,
         0,
         0,
         1,
         0,
         'B',
         {{16, 5}, {17, 9}, {18, 14}, {20, 5}, {21, 9}, {22, 14}, {48, 20}, {49, 36}, {50, 56}},
         {5, 9, 14}},
        {"newer 9935 BlSel mode 2", 12, 0, 2, 1, 0, 'B', {{16, 5}, {20, 9}, {48, 56}}, {5, 9, 14}},
        {"newer 9935 Iges", 8, 10, 0, 1, 0, 'I', {{96, 4}, {97, 8}, {98, 12}}, {1, 2, 3}},
        {"newer 9935 Shut", 17, 0, 7, 1, 0, 'U', {{100, 5}, {101, 30}, {102, 1}}, {19, 13, 30}},
        {"9935 v9 SelVds", 8, 9, 0, 1, 0, 'S', {{56, 1}, {57, 2}, {58, 3}}, {1, 2, 3}},
        {"9935 v9 BlSel",
         8,
         9,
         0,
         1,
         0,
         'B',
         {{16, 5}, {17, 9}, {18, 14}, {20, 5}, {21, 9}, {22, 14}, {56, 20}, {57, 36}, {58, 56}},
         {5, 9, 14}},
        {"9935 v9 BlSel mode 10", 8, 9, 10, 1, 0, 'B', {{16, 5}, {20, 9}, {56, 56}}, {5, 9, 14}},
        {"9935 v9 Iges", 8, 9, 0, 1, 0, 'I', {{104, 4}, {105, 8}, {106, 12}}, {1, 2, 3}},
        {"9935 v9 Shut", 8, 9, 0, 1, 0, 'U', {{108, 5}, {109, 30}, {110, 1}}, {19, 13, 30}},
        {"9961 MCup", 5, 0, 0, 1, 0, 'M', {{16, 16}, {17, 16}, {18, 16}}, {1, 1, 1}},
        {"9961 SelVds", 5, 0, 7, 1, 0, 'S', {{48, 16}, {49, 16}, {50, 16}}, {1, 1, 1}},
        {"9961 BlSel",
         5,
         0,
         0,
         1,
         0,
         'B',
         {{48, 320},
          {49, 320},
          {50, 320},
          {64, 656},
          {65, 656},
          {66, 656},
          {72, 768},
          {73, 768},
          {74, 768}},
         {5, 9, 14}},
        {"9961 Iges", 5, 0, 0, 1, 0, 'I', {{72, 64}, {73, 64}, {74, 64}}, {1, 1, 1}},
        {"9961 Shut", 5, 0, 0, 1, 0, 'U', {{76, 80}, {77, 480}, {78, 16}}, {19, 13, 30}},
    };
    const int l = 130;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Chip(c.chip, c.version, c.mode);
        // The addresses are set after Chip so that they are in force when the setter runs. The
        // other regions start well above the last word a row expects, 130 + 148 = 278.
        LS9929ADDR = l;
        FIXOEADDR = 590;
        LS9737ADDR = 600;
        FLEXOEADDR = 700;
        m_nControlCardId = c.card;
        m_rgbSeq = c.order;
        // With everything at zero, a nonzero word after the call was written by the setter.
        for (int i = 100; i < 800; ++i) usMain[i] = 0;
        int rc = -1;
        int (*get)(int*, int*, int*) = nullptr;
        switch (c.setting) {
            case 'M':
                rc = SetMCup(1, 2, 3), get = GetMCup;
                break;
            case 'S':
                rc = SetSelVds(1, 2, 3), get = GetSelVds;
                break;
            case 'B':
                rc = SetBlSel(5, 9, 14), get = GetBlSel;
                break;
            case 'I':
                rc = SetIges(1, 2, 3), get = GetIges;
                break;
            default:
                rc = SetShut(19, 13, 30), get = GetShut;
                break;
        }
        ASSERT_EQ(rc, 0);
        std::vector<std::pair<int, int>> words;
        // The sweep covers far more than the expected registers, so a write to a wrong register
        // appears as an extra pair and fails the row.
        for (int i = 100; i < 800; ++i)
            if (usMain[i] != 0) words.push_back({i - l, usMain[i]});
        EXPECT_EQ(words, c.words);
        int got[3] = {-1, -1, -1};
        ASSERT_EQ(get(&got[0], &got[1], &got[2]), 0);
        // The arrays are copied into vectors because comparing the arrays themselves would compare
        // addresses.
        EXPECT_EQ(std::vector<int>(got, got + 3), std::vector<int>(c.got, c.got + 3));
    }
    // A single BlSel value of 6 on the 9930 group: 6 & 3 = 2 in register 18
    // bits 4-5, 6 >> 2 = 1 in register 15.
    SetUp();
    Chip(6, 0, 10);
    LS9929ADDR = l;
    FIXOEADDR = 590;
    LS9737ADDR = 600;
    FLEXOEADDR = 700;
    ASSERT_EQ(SetBlSel(6, 0, 0), 0);
    EXPECT_EQ(usMain[l + 144], 6 | 2 << 4);
    EXPECT_EQ(usMain[l + 120], 1);
    // The 9961 takes the third value's low bits from slot 2 of register 16.
    SetUp();
    Chip(5);
    LS9929ADDR = l;
    FIXOEADDR = 590;
    for (int i = 100; i < 800; ++i) usMain[i] = 0;
    // Slots 0 and 2 hold different low bits, so the result tells which one is read: slot 2 gives 3
    // * 4 + 2 = 14, slot 0 would give 13.
    usMain[l + 64] = 1 << 8;
    usMain[l + 66] = 2 << 8;
    usMain[l + 72] = 3 << 8;
    int r = 0, g = 0, b = 0;
    ASSERT_EQ(GetBlSel(&r, &g, &b), 0);
    EXPECT_EQ(b, 14);
    // The 9931's MCup reads back as its bit plus the Shut value, per colour.
    SetUp();
    Chip(20);
    // The 5 is stored as bit 1 and Shut 4, and the 1 as bit 1 and Shut 0, so they read back as 1 +
    // 4 and 1 + 0.
    ASSERT_EQ(SetMCup(5, 0, 1), 0);
    ASSERT_EQ(GetMCup(&r, &g, &b), 0);
    EXPECT_EQ(r, 5);
    EXPECT_EQ(b, 1);
}

}  // namespace
