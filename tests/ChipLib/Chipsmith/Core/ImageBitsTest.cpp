// Bit fields of the 16-bit image: chip-dependent placement, the doubled
// form, plain writes, the colour orders and the operating point's shift table.
#include <vector>

#include "ChipsmithFixture.h"

namespace {

// Checks the bit-field access of the 16-bit image by writing through the library and comparing
// whole words of usMain, then reading back. The tests start a chip with Start and set the globals
// that steer the library, such as m_n9739Mode, m_rgbSeq or m_n9930cFactor. That state is shared
// and outlives a call, so the table loops set it again for each case and clear the arrays they
// inspect. The last test follows the same pattern for new_shift_tbl, the one table that
// get_shift_table fills.
constexpr int X = 40;  // a word outside every displaced region

// One write and the place it must land. addr, start and end are the field as the caller names it,
// value is right-aligned, and realBits is the complete expected word rather than a mask, because
// the image is cleared before the write.
struct SPlaceCase {
    const char* name;
    int chip, version, mode;
    int addr, start, end;
    uint16_t value;
    bool shift, doubled;
    int realWord;  // -1: the chip has no such field
    uint16_t realBits;
};

TEST_F(ChipsmithTest, FieldsLieWhereTheChipPlacesThem) {
    // Two rows worked through: on the 9931 bit 14 of word 265 moves on to word 266, which is
    // itself displaced by 9, so bit 7 of word 275 is set. In the doubled 9929 v0 row the value 3
    // becomes 1111 and bits 4-5 become bits 8-11, giving 0x0F00.
    const SPlaceCase cases[] = {
        {"9919 bit 4 moves to bit 14 of the next word", 7, 0, 0, X, 4, 4, 1, true, false, X + 1,
         0x4000},
        {"9919 bit 6 moves to bit 0 of its word", 7, 0, 0, X, 6, 6, 1, true, false, X, 0x0001},
        {"9919 bit 12 moves to bit 6 of the next word", 7, 0, 0, X, 12, 12, 1, true, false, X + 1,
         0x0040},
        {"9919 low bits stay", 7, 0, 0, X, 0, 3, 0xF, true, false, X, 0x000F},
        {"9919 without the shift option", 7, 0, 0, X, 4, 4, 1, false, false, X, 0x0010},
        {"9931 bit 10 moves to bit 3", 20, 0, 0, X, 10, 10, 1, true, false, X, 0x0008},
        {"9931 bit 14 moves to bit 7 of the next word", 20, 0, 0, X, 14, 14, 1, true, false, X + 1,
         0x0080},
        {"9931 advance into the displaced region", 20, 0, 0, 262 + 3, 14, 14, 1, true, false,
         262 + 4 + 9, 0x0080},
        {"9931 displaced word", 20, 0, 0, 262 + 4, 0, 1, 3, false, false, 262 + 13, 0x0003},
        {"9931 end of the displaced region", 20, 0, 0, 400, 0, 1, 3, false, false, 400, 0x0003},
        {"9961 region bits move up by 4", 5, 0, 0, 126, 0, 5, 0x3F, false, false, 126, 0x03F0},
        {"9961 outside the region", 5, 0, 0, 262, 0, 5, 0x3F, false, false, 262, 0x003F},
        {"9961 ignores the doubled option", 5, 0, 0, X, 0, 1, 3, false, true, X, 0x0003},
        {"9832 ignores both options", 22, 0, 0, X, 4, 5, 3, true, true, X, 0x0030},
        {"end bit 20 stops at bit 15", 22, 0, 0, X, 12, 20, 0xF, false, false, X, 0xF000},
        {"start bit -3 starts at bit 0", 22, 0, 0, X, -3, 3, 0xF, false, false, X, 0x000F},
        {"9935 v3 mode 0 has no field", 8, 3, 0, X, 0, 3, 0xF, false, false, -1, 0},
        {"9935 v3 mode 7 moves by 7", 8, 3, 7, 262 + 4, 0, 3, 0xF, false, false, 262 + 11, 0x000F},
        {"9935 v9 in any mode", 8, 9, 0, X, 4, 4, 1, true, false, X + 1, 0x0800},
        {"9936 moves by 7", 17, 0, 0, X, 9, 9, 1, true, false, X, 0x0001},
        {"9930 v5 mode 0 displaced up to the flexible OE", 6, 5, 0, 300, 0, 0, 1, false, false, 308,
         0x0001},
        {"9930 v5 mode 0 beyond the flexible OE", 6, 5, 0, 310, 0, 0, 1, false, false, 310, 0x0001},
        {"9930 v5 mode 2 displaced up to the 9737 region", 6, 5, 2, 399, 0, 0, 1, false, false, 407,
         0x0001},
        {"9930 v0 mode 0 moves by 7", 6, 0, 0, X, 9, 9, 1, true, false, X, 0x0001},
        {"9930 v0 mode 6 moves by 8", 6, 0, 6, X, 9, 9, 1, true, false, X, 0x0002},
        {"9929 v0 moves by 6", 4, 0, 0, X, 10, 10, 1, true, false, X, 0x0001},
        {"9929 v0 doubled write stays", 4, 0, 0, X, 4, 5, 3, true, true, X, 0x0F00},
        {"9929 v0 mode 10 write stays", 4, 0, 10, X, 10, 10, 1, true, false, X, 0x0400},
        {"9929 v0 card 1 not displaced", 4, 0, 0, 270, 0, 0, 1, false, false, 270, 0x0001},
        {"9919 bit 3 is not shifted", 7, 0, 0, X, 3, 3, 1, true, false, X, 0x0008},
        {"9935 v10 in any mode", 8, 10, 0, X, 4, 4, 1, true, false, X + 1, 0x0800},
        {"9935B in any mode", 12, 0, 0, X, 4, 4, 1, true, false, X + 1, 0x0800},
        {"9929 v8 mode 0 displaced up to the flexible OE", 4, 8, 0, 300, 0, 0, 1, false, false, 308,
         0x0001},
        {"9926 v8 mode 11 displaced up to the 9737 region", 10, 8, 11, 399, 0, 0, 1, false, false,
         407, 0x0001},
        {"9929 v3 mode 0 moves by 7", 4, 3, 0, X, 9, 9, 1, true, false, X, 0x0001},
        {"9929 v0 mode 11 write stays", 4, 0, 11, X, 10, 10, 1, true, false, X, 0x0400},
        {"9926 v0 moves by 6", 10, 0, 0, X, 10, 10, 1, true, false, X, 0x0001},
        {"the 9918 family has no 16-bit field", 2, 0, 0, X, 0, 0, 1, false, false, -1, 0},
        // A field moved off the image is neither written nor read.
        {"9919 advance past the image", 7, 0, 0, 32767, 4, 4, 1, true, false, -1, 0},
    };
    for (const auto& c : cases) {
        Start(c.chip, c.version);
        m_n9739Mode = c.mode;
        LS9737ADDR = 400;  // above the fixed-OE words, as every decoder sets it
        // The count below takes every nonzero word as changed by the write, so nothing may be left
        // over from the start or from the case before.
        std::memset(usMain, 0, sizeof(usMain));
        SetBit16(c.addr, c.start, c.end, c.value, c.shift, c.doubled);
        int changed = 0;
        // The whole image is scanned, since a count of one together with the check of realWord
        // also rules out a second, stray write elsewhere.
        for (int w = 0; w < kImageWords; ++w)
            if (usMain[w] != 0) ++changed;
        if (c.realWord < 0) {
            EXPECT_EQ(changed, 0) << c.name;
            // The marker must survive: for a field the chip does not have, the read leaves the
            // caller's variable alone. The addressed word is filled with ones so that a read from
            // it would show in out.
            uint16_t out = 0x5A5A;
            usMain[c.addr] = 0xFFFF;
            GetBit16(c.addr, c.start, c.end, &out, c.shift, c.doubled);
            EXPECT_EQ(out, 0x5A5A) << c.name;
            continue;
        }
        EXPECT_EQ(changed, 1) << c.name;
        EXPECT_EQ(usMain[c.realWord], c.realBits) << c.name;
        // Except where the chip writes differently, the read finds the field again.
        if (!(c.chip == 4 && c.version == 0 && (c.doubled || c.mode == 10 || c.mode == 11))) {
            // The values in the table are all nonzero, so starting from 0 a read that stores
            // nothing fails the comparison.
            uint16_t out = 0;
            GetBit16(c.addr, c.start, c.end, &out, c.shift, c.doubled);
            EXPECT_EQ(out, c.value) << c.name;
        }
    }
}

// In mode 10 the write leaves bit 10 in place while the read looks 6 bits further on, (10 + 6) mod
// 16 = bit 0. A value just written therefore reads back as 0, and a 1 put into bit 0 by hand is
// what the read finds.
TEST_F(ChipsmithTest, The9929ReadsFromTheShiftedPlaceWhereItsWriteStays) {
    Start(4, 0);
    m_n9739Mode = 10;
    SetBit16(X, 10, 10, 1, true, false);
    EXPECT_EQ(usMain[X], 0x0400);
    // Starts at 7 so that the 0 expected below must have been stored by the read.
    uint16_t out = 7;
    GetBit16(X, 10, 10, &out, true, false);
    EXPECT_EQ(out, 0);
    usMain[X] = 0x0001;
    GetBit16(X, 10, 10, &out, true, false);
    EXPECT_EQ(out, 1);
    // Control card 3 displaces reads and plain writes by 6 up to the flexible OE.
    m_n9739Mode = 0;
    m_nControlCardId = 3;
    // Word 266 moves by 6 to word 272. Both words are checked, and the read has to apply the same
    // displacement to get 0xA back.
    SetBit16(266, 0, 3, 0xA, false, false);
    EXPECT_EQ(usMain[272], 0x000A);
    EXPECT_EQ(usMain[266], 0);
    GetBit16(266, 0, 3, &out, false, false);
    EXPECT_EQ(out, 0xA);
}

// The steps build on one word. Bits 12-20 are cut to 12-15, turning 0x5555 into 0xF555, and bits
// -3 to 3 are cut to 0-3, giving 0xF55A.
TEST_F(ChipsmithTest, PlainWritesClampTheirBitsAndKeepTheRest) {
    Start(22);
    usMain[X] = 0x5555;
    SetBit16(X, 12, 20, 0xF, false, false);
    EXPECT_EQ(usMain[X], 0xF555);
    SetBit16(X, -3, 3, 0xA, false, false);
    EXPECT_EQ(usMain[X], 0xF55A);
    // The value is not cut to the field: the spare bit lands next to it.
    SetBit16(X, 4, 4, 3, false, false);
    // Only bit 4 is cleared before 3 << 4 is merged in: the nibble 0101 becomes 0100 and then
    // 0111, so bit 5 changes although it lies outside the field.
    EXPECT_EQ(usMain[X], 0xF57A);
    SetBit16Direct(X + 1, -1, 40, 0xBEEF);
    EXPECT_EQ(usMain[X + 1], 0xBEEF);
    // An address just past the image or below it is ignored; the first and last word are checked
    // because an access that wrapped or was clamped would land there.
    SetBit16Direct(kImageWords, 0, 15, 0xFFFF);
    SetBit16Direct(-1, 0, 15, 0xFFFF);
    EXPECT_EQ(usMain[0], 0);
    EXPECT_EQ(usMain[kImageWords - 1], 0);
}

TEST_F(ChipsmithTest, DoubledBitsAndTheirInverse) {
    // Each bit n goes to bits 2n and 2n + 1, so the low byte 1010 0101 fills all 16 bits as 0xCC33
    // and bit 8 of the input drops out.
    EXPECT_EQ(GetDoubleValue(0x1A5), 0xCC33);
    const uint16_t small[] = {0, 3, 12, 15, 48, 51, 60, 63};
    for (uint16_t v = 0; v < 8; ++v) EXPECT_EQ(GetDoubleValue(v), small[v]) << v;
    // Pairs 01, 10, 11, 00 from bit 0 up.
    EXPECT_EQ(GetDivideValue(0x0039), 0x7);
    Start(4, 0);
    usMain[X] = 0x0039;
    uint16_t out = 0;
    GetBit16(X, 0, 3, &out, false, true);
    EXPECT_EQ(out, 0x7);
    // Doubled, bits 2-3 cover bits 4-7 and the value 10 becomes 1100. The low nibble 9 stays,
    // hence 0xC9.
    SetBit16(X, 2, 3, 0x2, false, true);
    EXPECT_EQ(usMain[X], 0x00C9);
}

TEST_F(ChipsmithTest, SetBitSetsOnlyForOne) {
    uint32_t w = 0x0000FF0F;
    // The value acts as a switch for the whole field: 1 sets all its bits, and 2 clears them
    // instead of being stored as a number.
    SetBit(w, 4, 7, 1);
    EXPECT_EQ(w, 0x0000FFFFu);
    SetBit(w, 4, 7, 2);
    EXPECT_EQ(w, 0x0000FF0Fu);
    SetBit(w, 28, 31, 1);
    EXPECT_EQ(w, 0xF000FF0Fu);
}

TEST_F(ChipsmithTest, ColourOrders) {
    // Row n holds the outputs for inputs 1, 2, 3 under order n. Orders 4 and 5 are not their own
    // inverse, they undo each other, so only they show that GetExchangeSeqGet really reverses the
    // exchange.
    const uint16_t image[6][3] = {{1, 2, 3}, {3, 2, 1}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}};
    for (int order = 0; order < 6; ++order) {
        m_rgbSeq = order;
        uint16_t a = 0, b = 0, c = 0;
        GetExchangeSeq(1, 2, 3, &a, &b, &c);
        EXPECT_EQ(a, image[order][0]) << order;
        EXPECT_EQ(b, image[order][1]) << order;
        EXPECT_EQ(c, image[order][2]) << order;
        uint16_t r = 0, g = 0, bl = 0;
        GetExchangeSeqGet(a, b, c, &r, &g, &bl);
        EXPECT_EQ(r, 1) << order;
        EXPECT_EQ(g, 2) << order;
        EXPECT_EQ(bl, 3) << order;
        double x = 0, y = 0, z = 0;
        GetExchangeSeqDouble(1.5, 2.5, 3.5, &x, &y, &z);
        EXPECT_EQ(x, image[order][0] + 0.5) << order;
        EXPECT_EQ(z, image[order][2] + 0.5) << order;
        // With the global back at 0, the overload can give the expected row only by using the
        // order passed to it.
        m_rgbSeq = 0;
        GetExchangeSeq(static_cast<tagRGBSeq>(order), 1, 2, 3, &a, &b, &c);
        EXPECT_EQ(a, image[order][0]) << order;
        EXPECT_EQ(c, image[order][2]) << order;
    }
    for (int order : {6, 7, -1}) {
        m_rgbSeq = order;
        uint16_t a = 9, b = 9, c = 9;
        // Orders outside 0 to 5 store nothing in either direction, so the three nines stay and add
        // up to 27; an exchange would leave 6.
        GetExchangeSeq(1, 2, 3, &a, &b, &c);
        GetExchangeSeqGet(1, 2, 3, &a, &b, &c);
        EXPECT_EQ(a + b + c, 27) << order;
    }
}

struct SShiftCase {
    const char* name;
    int chip, version, factor, special, refreshRate;
    bool pick;
    std::vector<int> expected;  // in tens of the source index
};

TEST_F(ChipsmithTest, ShiftTableOfTheOperatingPoint) {
    int32_t source[256];
    // Each entry is ten times its index, so a result tells which source entry it came from and
    // cannot be mistaken for a bare index.
    for (int i = 0; i < 256; ++i) source[i] = 10 * i;
    const int32_t pick[] = {1, 0};
    // In the factor rows the first 3 entries appear once and the 2 x 2 low entries twice, 3 + 2 x
    // 4 = 11 in all. Factor 2 starts the repeated part two entries later, at 5, 6, 3, 4.
    const SShiftCase cases[] = {
        // Segments 2 + 1 + 2 in 2 groups, repeated twice: A = 3, N = 7.
        {"9930 factor 0", 6, 0, 0, 0, 0, false, {0, 1, 2, 3, 4, 5, 6, 3, 4, 5, 6}},
        {"9930 factor 2", 6, 0, 2, 0, 0, false, {0, 1, 2, 5, 6, 3, 4, 5, 6, 3, 4}},
        {"9929 v8 factor 3", 4, 8, 3, 0, 0, false, {0, 1, 2, 3, 4, 5, 6, 3, 4, 5, 6}},
        {"9926 v8 factor 2", 10, 8, 2, 0, 0, false, {0, 1, 2, 5, 6, 3, 4, 5, 6, 3, 4}},
        // A special mode at another refresh rate copies the record's own table.
        {"special 2 at 3960 Hz", 4, 0, 0, 2, 3960, false, {0, 1, 2, 3, 4, 5}},
        {"special 1 at 3000 Hz", 4, 0, 0, 1, 3000, false, {0, 1, 2, 3, 4, 5}},
        // Six slots in groups of three: pick swaps the first two of each group.
        {"9961 with a pick list", 5, 0, 0, 0, 0, true, {1, 0, 2, 4, 3, 5}},
        {"9929 without a pick list", 4, 0, 0, 0, 0, false, {0, 1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        Start(c.chip, c.version);
        m_n9930cFactor = c.factor;
        m_nSpecial = c.special;
        std::memset(new_shift_tbl, 0, sizeof(new_shift_tbl));
        m_ResultTable[0].nRefreshRate = c.refreshRate;
        // The factor rows take their segment counts from this record in the result table but their
        // values from given.pShiftTbl; the other rows use the six slots of given. The different
        // counts in the two records show which one was used.
        ntmodext& def = m_ResultTable[0].mode;
        def = ntmodext{};
        def.nHighBits = 2;
        def.nMidBits = 1;
        def.nLowSlots = 2;
        def.nGroups = 2;
        def.nRepeat = 2;
        ntmodext given{};
        given.pShiftTbl = source;
        given.nSub = 6;
        given.nHighBits = 2;
        given.nMidBits = 0;
        given.nLowSlots = 1;
        given.nGroups = 2;
        const int32_t* t = get_shift_table(&given, c.pick ? pick : nullptr);
        ASSERT_EQ(t, new_shift_tbl);
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(t[i], 10 * c.expected[i]) << c.name << " entry " << i;
        // The table was cleared before the call, so a zero here shows that the output ends after
        // the expected entries.
        EXPECT_EQ(t[c.expected.size()], 0) << c.name;
    }
    // The two special modes copy their own tables.
    Start(4, 0);
    // The refresh rate picks the special table together with m_nSpecial: 2 needs 3000 and 1 needs
    // 3960. The swapped pairs in the cases above fall back to copying the record's table.
    m_ResultTable[0].nRefreshRate = 3000;
    m_nSpecial = 2;
    ntmodext given{};
    given.pShiftTbl = source;
    given.nSub = 6;
    const int32_t* t = get_shift_table(&given, nullptr);
    const int32_t t5[18] = {15, 12, 13, 14, 11, 10, 9, 8, 7, 4, 6, 3, 5, 7, 4, 6, 2, 5};
    for (int i = 0; i < 18; ++i) EXPECT_EQ(t[i], t5[i]) << i;
    m_ResultTable[0].nRefreshRate = 3960;
    m_nSpecial = 1;
    t = get_shift_table(&given, nullptr);
    const int32_t t6[21] = {15, 11, 12, 13, 14, 10, 9, 8, 7, 6, 3, 5, 2, 4, 1, 6, 3, 5, 2, 4, 0};
    for (int i = 0; i < 21; ++i) EXPECT_EQ(t[i], t6[i]) << i;
}

}  // namespace
