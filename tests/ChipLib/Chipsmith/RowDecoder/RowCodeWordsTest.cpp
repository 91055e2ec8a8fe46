// Check bits of the row-decoder code words, the 973x values of the double
// mode and the 9736C copies.
#include "RowWordsFixture.h"

namespace {

using W = std::vector<uint16_t>;

// Each case puts one input word into four places: two must gain check bits and two must stay as
// they are, so the arithmetic and the bounds are tested together. Check bits sit at 6, 7, 14 and
// 15 and are rebuilt from the data bits, not added to the old ones: 0x00C0 has no data bit set and
// comes back as 0x0000.
TEST_F(RowWordsTest, PlainCheckBits) {
    struct Case {
        uint16_t in, out;
    };
    const Case cases[] = {
        {0x0001, 0xC0C1},  // q0: all four check bits
        {0x1000, 0xD000},  // q12: q14 and q15
        {0x0100, 0x8140},  // q8: q6 and q15
        {0x0002, 0x40C2},  // q1: q6, q7 and q14
        {0x2000, 0x2000},  // q13 is outside the code
        {0x00C0, 0x0000},  // stale check bits are cleared
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        // Googletest calls SetUp() once per test, not once per case. Without this call the words
        // and chip settings of one case would leak into the next.
        SetUp();
        Chip(9, 0, 7);
        usMain[LS9929ADDR + 3] = c.in;  // code word of block 0
        usMain[LS9737ADDR + 1] = c.in;  // every word of the row-decoder region
        usMain[LS9929ADDR + 2] = c.in;  // not a code word in mode 7
        usMain[FLEXOEADDR] = c.in;      // behind the region
        dealCRC973x();
        EXPECT_EQ(usMain[LS9929ADDR + 3], c.out);
        EXPECT_EQ(usMain[LS9737ADDR + 1], c.out);
        EXPECT_EQ(usMain[LS9929ADDR + 2], c.in);
        EXPECT_EQ(usMain[FLEXOEADDR], c.in);
        // The output goes in again as input. Since the check bits depend on the data bits alone,
        // 0xC0C1 must stay 0xC0C1 and no word may change.
        const W once = Snapshot();
        dealCRC973x();
        EXPECT_EQ(Changed(once), 0);
    }
    // Modes 10 and 11 protect words + 1 to + 3 of every block.
    SetUp();
    Chip(12, 0, 10);
    usMain[LS9929ADDR + 1] = 0x0001;
    dealCRC973x();
    EXPECT_EQ(usMain[LS9929ADDR + 1], 0xC0C1);
}

TEST_F(RowWordsTest, DoubledCheckBits) {
    struct Case {
        uint16_t a, b, outA, outB;
    };
    // A doubled code word spans two words: a holds q0 to q7 and b holds q8 to q15, each bit twice.
    // For q0 the logical result 0xC0C1 splits into 0xC1 and 0xC0, which double to 0xF003 and
    // 0xF000. One set bit of a pair counts as set, so 0x0001 gives the same output with the pair
    // completed. Bits 8 and 9 of b are its logical bit 4, which is q12.
    const Case cases[] = {
        {0x0003, 0x0000, 0xF003, 0xF000},  // q0
        {0x0001, 0x0000, 0xF003, 0xF000},  // q0 with one physical bit set
        {0x0000, 0x0300, 0x0000, 0xF300},  // q12
        {0x0000, 0x0C00, 0x0000, 0x0C00},  // q13
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a * 65536 + c.b);
        SetUp();
        Chip(6, 5, 7, 130, 408, 362, 608);
        usMain[LS9929ADDR + 7] = c.a;
        usMain[LS9929ADDR + 3] = c.b;
        usMain[LS9737ADDR + 2] = c.a;  // pair 1 of the row-decoder region
        usMain[LS9737ADDR + 3] = c.b;
        dealCRC973x();
        // The halves lie in opposite order in the two regions: here the high half at + 3 comes
        // before the low half at + 7, while a row-decoder pair starts with the low half. The three
        // zeros show that + 4 to + 6 are left alone in mode 7.
        EXPECT_EQ(Words(LS9929ADDR + 3, 5), (W{c.outB, 0, 0, 0, c.outA}));
        EXPECT_EQ(Words(LS9737ADDR + 2, 2), (W{c.outA, c.outB}));
        // Fixed-OE words 8 to 11 forced, low three bits kept.
        EXPECT_EQ(usMain[FIXOEADDR + 8], 0x00F8);
        // The forced value is 31 from bit 3 upwards: 31 x 8 = 0x00F8.
        EXPECT_EQ(usMain[FIXOEADDR + 11], 0x00F8);
        EXPECT_EQ(usMain[FIXOEADDR + 12], 0);
    }
}

TEST_F(RowWordsTest, CheckBitRegionsByChip) {
    // The 9931 covers 5 x ceil(T / 8) pairs from the row-decoder start.
    for (int total : {40, 0}) {
        SCOPED_TRACE(total);
        SetUp();
        Chip(20, 0, 6, 264, 580, 496, 1024);
        m_nTotalLine = total;
        // For 40 lines there are 5 x 5 = 25 pairs, numbered 0 to 24, which end at word + 49: + 48
        // is the last pair inside and + 50 the first outside. For 0 lines not even pair 0 is
        // treated.
        usMain[LS9737ADDR + 48] = 0x0003;  // pair 24
        usMain[LS9737ADDR + 50] = 0x0003;  // pair 25
        usMain[LS9737ADDR] = 0x0003;       // pair 0
        dealCRC973x();
        EXPECT_EQ(usMain[LS9737ADDR + 48], total == 40 ? 0xF003 : 0x0003);
        EXPECT_EQ(usMain[LS9737ADDR], total == 40 ? 0xF003 : 0x0003);
        EXPECT_EQ(usMain[LS9737ADDR + 50], 0x0003);
    }
    // The 9935 layouts end the flexible region before the row-decoder start.
    SetUp();
    // With an end of 0 and a start of 596 the row-decoder pass has no word to visit, so word 596
    // keeps its 1. The low blocks have their own bounds and still get check bits.
    Chip(12, 0, 7, 264, 596, 408, 0);
    usMain[LS9929ADDR + 3] = 1;
    usMain[LS9737ADDR] = 1;
    dealCRC973x();
    EXPECT_EQ(usMain[LS9929ADDR + 3], 0xC0C1);
    EXPECT_EQ(usMain[LS9737ADDR], 1);

    // Chips without check bits, and mode 2 with only the forced words.
    struct Case {
        int chip, version, mode, changed;
    };
    const Case cases[] = {{22, 0, 7, 0}, {4, 3, 7, 0}, {7, 0, 7, 0}, {5, 0, 7, 0}, {9, 0, 2, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chip);
        SetUp();
        Chip(c.chip, c.version, c.mode);
        // Ones make a stray treatment visible, because a plain code word of 0x0001 would turn into
        // 0xC0C1 and raise the count. The 5 expected for chip 9 in mode 2 are fixed-OE words 8 to
        // 12, zeroed below and then forced.
        for (int i = LS9929ADDR; i < FLEXOEADDR; ++i) usMain[i] = 1;
        for (int k = 8; k <= 12; ++k) usMain[FIXOEADDR + k] = 0;
        const W before = Snapshot();
        dealCRC973x();
        EXPECT_EQ(Changed(before), c.changed);
    }
}

TEST_F(RowWordsTest, DoubleModeValues) {
    struct Case {
        const char* name;
        int chip, version, mode, flag, sclk, scan;
        int first, step;  // first word after LS9929ADDR, distance to the next
        W values;         // R0..R5, bits 0-5 (R5 bits 0-1)
    };
    // The first word follows from the block number: block 18 of four words, word 3, is 4 x 18 + 3
    // = 75, and block 10 from word 1 is 4 x 10 + 1 = 41. R0 to R5 then lie in consecutive blocks,
    // hence the step of 4.
    const Case cases[] = {
        {"plain code", 12, 0, 6, 1, 0, 16, 75, 4, {58, 43, 63, 43, 47, 2}},
        {"complemented code", 12, 0, 6, 0, 0, 16, 75, 4, {47, 62, 42, 62, 58, 3}},
        {"mode 8 scan 16", 12, 0, 8, 0, 0, 16, 75, 4, {47, 62, 58, 43, 47, 2}},
        {"mode 8 scan 4", 12, 0, 8, 0, 0, 4, 75, 4, {58, 43, 47, 62, 58, 3}},
        {"9935 v9 triple, block 10", 8, 9, 11, 0, 0, 16, 41, 4, {47, 62, 42, 62, 58, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Chip(c.chip, c.version, c.mode);
        m_nStartScan0 = m_nStartScan1 = 23;
        m_nStartScan2 = m_nStartScan3 = 32;
        m_nStartColor3 = c.flag;
        nSclk_mode = c.sclk;
        m_nScan = c.scan;
        deal973x9929double();
        W got;
        for (size_t k = 0; k < c.values.size(); ++k)
            got.push_back(usMain[LS9929ADDR + c.first + c.step * static_cast<int>(k)] & 0x3F);
        EXPECT_EQ(got, c.values);
    }
    // Triple placement fills words + 1 to + 3; with the 9736C, block 18.
    for (int flag : {0, 1}) {
        SetUp();
        Chip(8, 9, 11);
        m_nStartScan0 = m_nStartScan1 = 23;
        m_nStartScan2 = m_nStartScan3 = 32;
        m_n9736CFlag = flag;
        deal973x9929double();
        // The flag moves the first block from 10 to 18: 4 x 10 + 1 = 41 and 4 x 18 + 1 = 73. All
        // three words hold the same R0.
        const int at = flag == 0 ? 41 : 73;
        EXPECT_EQ(Words(LS9929ADDR + at, 3), (W{47, 47, 47})) << flag;
    }
}

TEST_F(RowWordsTest, DoubleModePlacementsAndRefusal) {
    // Doubled clock: R0 58 doubled at L + 151, R5 2 doubled at L + 191.
    Chip(12, 0, 6);
    m_nStartScan0 = m_nStartScan1 = 23;
    m_nStartScan2 = m_nStartScan3 = 32;
    m_nStartColor3 = 1;
    nSclk_mode = 1;
    deal973x9929double();
    // 58 is 111010 in binary; its bits 1, 3, 4 and 5 become the pairs 2-3, 6-7, 8-9 and 10-11,
    // which make 0x0FCC. R5 lies five blocks of eight further on, at 151 + 40 = 191.
    EXPECT_EQ(usMain[LS9929ADDR + 151], 0x0FCC);
    EXPECT_EQ(usMain[LS9929ADDR + 191], 0x000C);
    // This is where R0 goes with the single clock. It must stay 0, as the doubled placement
    // replaces the single one.
    EXPECT_EQ(usMain[LS9929ADDR + 75], 0);

    // Inverted sense: charge mode 0, clear selector gives the first set,
    // 36 doubled at L + 8 * 18 + 7.
    SetUp();
    Chip(13, 0, 7);
    deal973x9929double();
    EXPECT_EQ(usMain[LS9929ADDR + 151], 0x0C30);

    // The 9930 without version 5 writes fixed values for a clear bit 0,
    // whatever the start scans: 58 doubled at L + 8 * 9 + 7.
    SetUp();
    Chip(6, 0, 6);
    deal973x9929double();
    EXPECT_EQ(usMain[LS9929ADDR + 79], 0x0FCC);

    // A start-scan digit of 4 does not fit its field: nothing is written.
    SetUp();
    Chip(12, 0, 6);
    // Only this one of the four start scans is out of range, yet the blocks fed by the others must
    // stay unwritten too, so the digits have to be tested before the first write.
    m_nStartScan0 = 14;
    m_nStartScan1 = 23;
    m_nStartScan2 = m_nStartScan3 = 32;
    m_nStartColor3 = 1;
    const W before = Snapshot();
    deal973x9929double();
    EXPECT_EQ(Changed(before), 0);

    struct Case {
        int chip, version, mode;
    };
    // Some of these differ from a written row in one setting only: chip 12 writes in mode 8 with
    // version 0 but not with version 3, and chip 6 version 0 writes in mode 6 but not in mode 11.
    for (const Case& c : {Case{22, 0, 8}, Case{12, 3, 8}, Case{5, 0, 8}, Case{12, 0, 2},
                          Case{7, 0, 10}, Case{6, 0, 11}}) {
        SCOPED_TRACE(c.chip * 100 + c.mode);
        SetUp();
        Chip(c.chip, c.version, c.mode);
        const W unchanged = Snapshot();
        deal973x9929double();
        EXPECT_EQ(Changed(unchanged), 0);
    }
}

// Every chip row of the double mode: its first block, sense, placement and
// values, worked from the row-decoder table with start scans 23, 23, 32, 32
// (plain code 58 43 63 43 47 2, complemented 47 62 42 62 58 3).
TEST_F(RowWordsTest, DoubleModeByChipRow) {
    // One row holds the settings that select the values and the placement. In b is the block of
    // R0, and value k goes to block b + k. Rows marked n have an empty value list, so their
    // expected image is the untouched one.
    struct Case {
        int chip, version, mode, bit0, scan3, yang, charge, sclk, flag36, scan;
        int b;
        char place;  // s t: plain single, triple; d D: doubled; w: switchable; 6: six-word; n: none
        W values;
    };
    const W plain{58, 43, 63, 43, 47, 2}, compl_{47, 62, 42, 62, 58, 3};
    const W scanHigh{47, 62, 58, 43, 47, 2}, scanLow{58, 43, 47, 62, 58, 3};
    // The two yang sets are bitwise complements, R0 to R4 in six bits and R5 in two: 27 + 36 = 63
    // and 3 + 0 = 3. The same holds for first0 and second0, but not for first1 and second1, so
    // those can't be derived from each other.
    const W yangFirst{27, 44, 1, 57, 36, 3}, yangSecond{36, 19, 62, 6, 27, 0};
    const W first0{36, 19, 14, 57, 36, 3}, second0{27, 44, 49, 6, 27, 0};
    const W first1{58, 43, 47, 62, 58, 3}, second1{47, 62, 58, 43, 47, 0};
    const W full{63, 63, 63, 63, 63, 3};
    // The sense of bit0 depends on the chip. With bit0 clear in mode 6, chip 11 expects the
    // complemented code and chip 20 the plain one. In mode 7 a scan3 of 1 has the effect of yang
    // 1: chip 12 with the former and chip 8 version 5 with the latter both expect yangFirst.
    const Case cases[] = {
        {12, 0, 8, 0, 32, 0, 0, 0, 0, 16, 18, 's', scanHigh},
        {17, 0, 6, 1, 32, 0, 0, 1, 0, 16, 18, 'w', plain},
        {12, 0, 7, 0, 32, 0, 0, 0, 0, 16, 18, 's', second0},
        {12, 0, 7, 0, 1, 0, 0, 0, 0, 16, 18, 's', yangFirst},
        {12, 0, 10, 1, 32, 0, 1, 0, 0, 16, 18, 't', first1},
        {17, 0, 10, 0, 32, 0, 1, 0, 0, 16, 18, 't', second1},
        {12, 0, 11, 0, 32, 0, 0, 0, 0, 16, 18, 't', compl_},
        {12, 0, 10, 0, 32, 1, 0, 0, 0, 16, 18, 't', yangSecond},  // yang selects only in mode 7
        {8, 9, 11, 1, 32, 0, 0, 0, 0, 16, 10, 't', plain},
        {8, 10, 10, 0, 32, 0, 2, 0, 1, 16, 18, 't', full},
        {8, 5, 7, 0, 32, 1, 0, 0, 0, 16, 9, 's', yangFirst},
        {8, 5, 10, 1, 32, 0, 0, 0, 0, 16, 0, 'n', {}},
        {9, 0, 7, 0, 32, 0, 3, 1, 0, 16, 9, 'w', full},
        {9, 0, 7, 1, 32, 0, 1, 0, 0, 16, 9, 'w', first1},
        {7, 0, 8, 0, 32, 0, 0, 0, 0, 4, 9, 'd', scanLow},
        {11, 0, 6, 0, 32, 0, 0, 0, 0, 16, 9, 'w', compl_},
        {11, 0, 11, 1, 32, 0, 0, 0, 0, 16, 0, 'n', {}},
        {13, 0, 7, 0, 32, 0, 1, 0, 0, 16, 18, 'd', first1},
        {13, 0, 11, 1, 32, 0, 0, 0, 0, 16, 18, 'D', compl_},
        {6, 5, 10, 1, 32, 0, 0, 0, 0, 16, 9, 'D', second0},
        {20, 0, 6, 0, 32, 0, 0, 0, 1, 16, 18, 'd', plain},
        {4, 8, 8, 0, 32, 0, 0, 0, 0, 16, 9, 'd', scanHigh},
        {10, 8, 7, 1, 32, 0, 0, 0, 1, 16, 18, 'd', second0},
        {6, 0, 6, 1, 32, 0, 0, 0, 0, 16, 9, 'd', compl_},
        {6, 0, 6, 0, 32, 0, 0, 0, 0, 16, 9, 'd', plain},  // fixed, whatever the scans
        {6, 0, 11, 0, 32, 0, 0, 0, 0, 16, 0, 'n', {}},
        {4, 0, 6, 1, 32, 0, 0, 0, 0, 16, 20, '6', compl_},
        {10, 0, 7, 0, 1, 0, 0, 0, 0, 16, 20, '6', yangSecond},
        {4, 0, 8, 0, 32, 0, 0, 0, 0, 16, 20, '6', scanHigh},
        {4, 0, 8, 0, 32, 0, 0, 0, 0, 5, 20, '6', scanLow},
        {10, 0, 10, 0, 32, 0, 0, 0, 0, 16, 20, 'D', first0},
        {4, 3, 8, 0, 32, 0, 0, 0, 0, 16, 0, 'n', {}},
        {5, 0, 8, 0, 32, 0, 0, 0, 0, 16, 0, 'n', {}},
        {13, 0, 2, 0, 32, 0, 0, 0, 0, 16, 0, 'n', {}},
    };
    // Bit j of a value fills physical bits 2j and 2j + 1.
    auto doubled = [](int v) {
        uint16_t d = 0;
        // Sixteen physical bits have room for eight value bits, so the loop stops at 8 and a full
        // 16-bit word needs two calls, one per byte. Example: 47 has bits 0 to 3 and 5 set and
        // gives 0x0CFF.
        for (int j = 0; j < 8; ++j)
            if ((v >> j) & 1) d = static_cast<uint16_t>(d | (3u << (2 * j)));
        return d;
    };
    const int l = 130, fixoe = 590;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "chip " << c.chip << "/" << c.version << " mode " << c.mode << " bit0 "
                     << c.bit0 << " charge " << c.charge << " sclk " << c.sclk);
        SetUp();
        Chip(c.chip, c.version, c.mode, l, 600, fixoe, 700);
        // On a zero background the expected image needs only the value writes, and blocks without
        // a value double to zero as well.
        for (int i = 100; i < 1100; ++i) usMain[i] = 0;
        m_nStartScan0 = m_nStartScan1 = 23;
        m_nStartScan2 = 32;
        m_nStartScan3 = c.scan3;
        // The expected plain set was worked from start scans of 23. Getting it with 10 shows that
        // this row doesn't read them.
        if (c.chip == 6 && c.version == 0 && c.bit0 == 0)
            m_nStartScan0 = m_nStartScan1 = 10;  // ignored
        m_nStartColor3 = c.bit0;
        m_n9737cyang = c.yang;
        m_nRowChargeMode = c.charge;
        nSclk_mode = c.sclk;
        m_n9736CFlag = c.flag36;
        m_nScan = c.scan;
        // The snapshot covers the whole array after all settings are made, so a stray write
        // anywhere fails the comparison below.
        W expected = Snapshot();
        for (size_t k = 0; k < c.values.size(); ++k) {
            const int blk = c.b + static_cast<int>(k);
            const uint16_t v = static_cast<uint16_t>(c.values[k]);
            // A switchable row takes its placement from the clock mode. For chip 17 in mode 6 with
            // sclk 1, R0 goes to 130 + 8 x 18 + 7 = 281; with sclk 0 it would go to 130 + 4 x 18 +
            // 3 = 205.
            switch (c.place == 'w' ? (c.sclk ? 'd' : 's') : c.place) {
                case 's':
                    expected[l + 4 * blk + 3] = v;
                    break;
                case 't':
                    for (int j = 1; j <= 3; ++j) expected[l + 4 * blk + j] = v;
                    break;
                case 'd':
                    expected[l + 8 * blk + 7] = doubled(v);
                    break;
                case 'D':
                    for (int j = 5; j <= 7; ++j) expected[l + 8 * blk + j] = doubled(v);
                    break;
                case '6':
                    // Words 3 and 7 of the block are left out because the doubling pass below
                    // fills them.
                    for (int j : {0, 1, 2, 4, 5, 6}) expected[l + 8 * blk + j] = v;
                    break;
            }
        }
        // This has to follow the value writes, since it reads word 0 of each block, including the
        // blocks just filled. The high byte goes doubled to + 3 and the low byte to + 7; 0xFFFF
        // marks a block to skip. In mode 8 block 1 is read with scan - 1, at most 7, in its low
        // six bits: scan 5 gives 4, doubled 0x0030. The change is made in the copy w, so the
        // source word keeps its value.
        if (c.place == '6' && c.mode <= 8) {
            for (int i = 0; i < (fixoe - l) / 8; ++i) {
                uint16_t w = expected[l + 8 * i];
                if (w == 0xFFFF) continue;
                if (c.mode == 8 && i == 1)
                    w = static_cast<uint16_t>((w & ~0x3F) | (c.scan < 8 ? c.scan - 1 : 7));
                expected[l + 8 * i + 3] = doubled(w >> 8);
                expected[l + 8 * i + 7] = doubled(w & 0xFF);
            }
        }
        deal973x9929double();
        const W got = Snapshot();
        // Each differing word is reported by its offset from L, which can be checked against the
        // block formulas above. The index is cast before the subtraction, as an unsigned one would
        // wrap for words below L.
        for (size_t i = 0; i < got.size(); ++i)
            if (got[i] != expected[i])
                ADD_FAILURE() << "word L + " << int(i) - l << ": " << got[i] << " where "
                              << expected[i];
    }
}

TEST_F(RowWordsTest, DoublingPassOfThe9929) {
    Chip(4, 0, 6, 130, 408, 362, 608);
    usMain[LS9929ADDR] = 0x1234;
    usMain[LS9929ADDR + 8] = 0x00FF;
    usMain[LS9929ADDR + 16] = 0xFFFF;
    // Doubling yields pairs of equal bits, so 0x5555 can't be its result. If it survives at + 19
    // and + 23, the block headed by 0xFFFF was really skipped.
    usMain[LS9929ADDR + 19] = usMain[LS9929ADDR + 23] = 0x5555;
    usMain[LS9929ADDR + 24] = 0x0001;  // blocks after a skipped one go on
    deal973x9929double();
    // The high byte 0x12 has bits 1 and 4 set and gives 0x030C; the low byte 0x34 has bits 2, 4
    // and 5 set and gives 0x0F30.
    EXPECT_EQ(Words(LS9929ADDR + 3, 5), (W{0x030C, 0, 0, 0, 0x0F30}));
    EXPECT_EQ(Words(LS9929ADDR + 11, 5), (W{0x0000, 0, 0, 0, 0xFFFF}));
    EXPECT_EQ(Words(LS9929ADDR + 19, 5), (W{0x5555, 0, 0, 0, 0x5555}));
    EXPECT_EQ(Words(LS9929ADDR + 27, 5), (W{0x0000, 0, 0, 0, 0x0003}));

    // Mode 8: the six-word values of block 20, and block 1 read with the
    // scan in its low six bits.
    for (int scan : {16, 4}) {
        SCOPED_TRACE(scan);
        SetUp();
        Chip(4, 0, 8, 130, 408, 362, 608);
        m_nScan = scan;
        usMain[LS9929ADDR + 8] = 0x1234;
        deal973x9929double();
        EXPECT_EQ(usMain[LS9929ADDR + 8], 0x1234);
        // The low six bits of 0x1234 give way to 7 for scan 16 and to 3 for scan 4, which double
        // to 0x3F and 0x0F. The high byte is unaffected and still gives 0x030C.
        EXPECT_EQ(Words(LS9929ADDR + 11, 5),
                  (W{0x030C, 0, 0, 0, uint16_t(scan == 16 ? 0x3F : 0x0F)}));
        if (scan == 16) {
            // R0 47 in words 0, 1, 2, 4, 5, 6 of block 20; 47 doubled in + 7.
            EXPECT_EQ(Words(LS9929ADDR + 160, 8), (W{47, 47, 47, 0, 47, 47, 47, 0x0CFF}));
        }
    }
}

TEST_F(RowWordsTest, Copies9736C) {
    struct Case {
        int chip, version, mode, copies;
    };
    // The counts are sources x targets x words per copy: chip 4 version 0 in mode 10 has 2 x 5 x 3
    // = 30 and chip 12 in mode 7 has 1 x 5 x 1 = 5. Every word holds its own index, so each copy
    // shows up as a change.
    const Case cases[] = {
        {4, 0, 10, 30},  {6, 0, 7, 10}, {6, 0, 11, 30}, {4, 8, 7, 10},   {10, 8, 11, 30},
        {7, 0, 6, 2},    {9, 0, 8, 1},  {12, 0, 7, 5},  {12, 0, 10, 15}, {8, 9, 6, 5},
        {8, 10, 11, 15}, {8, 7, 6, 0},  {13, 0, 7, 0},  {17, 0, 7, 0},   {20, 0, 7, 0},
        {5, 0, 7, 0},    {12, 0, 2, 0}, {22, 0, 7, 0},  {7, 0, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chip * 10000 + c.version * 100 + c.mode);
        SetUp();
        Chip(c.chip, c.version, c.mode, 130);
        for (int i = 0; i < 1100; ++i) usMain[i] = static_cast<uint16_t>(i);
        const W before = Snapshot();
        deal9736c();
        EXPECT_EQ(Changed(before), c.copies);
    }
    // The 9929 in mode 8 follows its region start.
    SetUp();
    Chip(4, 0, 8, 130);
    for (int i = 0; i < 1100; ++i) usMain[i] = static_cast<uint16_t>(i);
    deal9736c();
    // Since a word holds its index, the result names its source: 173 = 130 + 43 and 177 = 130 +
    // 47. The words between the two targets keep their own index.
    EXPECT_EQ(Words(261, 5), (W{173, 262, 263, 264, 177}));
    EXPECT_EQ(Words(357, 5), (W{173, 358, 359, 360, 177}));
    // With the 9736C nothing is copied.
    m_n9736CFlag = 1;
    for (int i = 0; i < 1100; ++i) usMain[i] = static_cast<uint16_t>(i);
    const W before = Snapshot();
    deal9736c();
    EXPECT_EQ(Changed(before), 0);
}

// Each data bit alone sets exactly the check bits whose sums name it.
TEST_F(RowWordsTest, CheckBitsOfEachDataBit) {
    // The eleven patterns all differ and each has at least two check bits. A single wrong data bit
    // can therefore be told from the others and from a single wrong check bit. Keep this property
    // when changing a sum. Example: q9 gives 0xC280, that is bit 9 with check bits 7, 14 and 15.
    const std::pair<int, uint16_t> cases[] = {
        {0, 0xC0C1}, {1, 0x40C2}, {2, 0x80C4},  {3, 0x00C8},  {4, 0xC050},  {5, 0x4060},
        {8, 0x8140}, {9, 0xC280}, {10, 0x4480}, {11, 0x8880}, {12, 0xD000},
    };
    for (const auto& [bit, out] : cases) {
        SCOPED_TRACE(bit);
        SetUp();
        Chip(9, 0, 7);
        usMain[LS9929ADDR + 3] = static_cast<uint16_t>(1u << bit);
        dealCRC973x();
        EXPECT_EQ(usMain[LS9929ADDR + 3], out);
    }
}

// Which words each chip and mode treats, in which form, and which fixed-OE
// words it forces. A probe word holding 0x0001 alone in its region reads
// back as treated plainly (p), as the first (A) or second (B) word of a
// doubled code word, or untouched (-).
TEST_F(RowWordsTest, CheckBitTraversalAndForcedWordsByChip) {
    struct Case {
        int chip, version, mode, sclk, total, charge;
        const char* low;     // LS9929ADDR + 1 .. + 7
        const char* high;    // LS9737ADDR + 0, 1, 2, 3, 5, 6, 7, 12, 15
        const char* forced;  // FIXOEADDR + 0 .. + 13
    };
    // Check bits and forced words are independent: chip 9 in mode 10 gets no check bits but still
    // has words 8 to 12 forced. For chip 20 with 16 lines, mode 7 with charge mode 0 stops before
    // + 12, as mode 6 does with 8 lines. Chip 4 version 0 keeps its eight-word blocks in the high
    // region too, while other doubled rows alternate A and B there.
    const Case cases[] = {
        {12, 0, 7, 0, 0, 0, "--p---p", "ppppppppp", "--------fff---"},
        {17, 0, 10, 0, 0, 0, "ppp-ppp", "ppppppppp", "--------fff---"},
        {8, 7, 8, 0, 0, 0, "--p---p", "ppppppppp", "--------fff---"},
        {8, 9, 11, 0, 0, 0, "ppp-ppp", "ppppppppp", "--------fff---"},
        {8, 5, 7, 0, 0, 0, "-------", "---------", "--------------"},
        {8, 9, 2, 0, 0, 0, "-------", "---------", "--------fff---"},
        {20, 0, 6, 0, 16, 0, "--B---A", "ABABBABAB", "--------------"},
        {20, 0, 7, 0, 16, 0, "--B---A", "ABABBAB--", "--------------"},
        {20, 0, 7, 0, 16, 1, "--B---A", "ABABBABAB", "--------------"},
        {20, 0, 6, 0, 8, 0, "--B---A", "ABABBAB--", "--------------"},
        {20, 0, 6, 0, 0, 0, "--B---A", "---------", "--------------"},
        {20, 0, 10, 0, 16, 0, "-------", "---------", "--------------"},
        {6, 0, 7, 0, 0, 0, "--B---A", "ABABBABAB", "--------ffff--"},
        {6, 5, 11, 0, 0, 0, "BBB-AAA", "ABABBABAB", "--------ffff--"},
        {4, 8, 6, 0, 0, 0, "--B---A", "ABABBABAB", "--------ffff--"},
        {13, 0, 10, 0, 0, 0, "BBB-AAA", "ABABBABAB", "--------ffff--"},
        {10, 8, 8, 0, 0, 0, "--B---A", "ABABBABAB", "--------ffff--"},
        {9, 0, 7, 0, 0, 0, "--p---p", "ppppppppp", "--------fffff-"},
        {9, 0, 10, 0, 0, 0, "-------", "---------", "--------fffff-"},
        {7, 0, 6, 1, 0, 0, "--B---A", "ABABBABAB", "--------fffff-"},
        {11, 0, 11, 1, 0, 0, "-------", "---------", "--------fffff-"},
        {11, 0, 6, 0, 0, 0, "-------", "---------", "--------------"},
        {4, 0, 8, 0, 0, 0, "--B---A", "---B--A-A", "-fff----------"},
        {4, 0, 10, 0, 0, 0, "BBB-AAA", "-BBBAAA-A", "-fff----------"},
        {10, 5, 11, 0, 0, 0, "BBB-AAA", "-BBBAAA-A", "-fff----------"},
        {4, 3, 7, 0, 0, 0, "-------", "---------", "--------------"},
        {22, 0, 7, 0, 0, 0, "-------", "---------", "--------------"},
        {5, 0, 7, 0, 0, 0, "-------", "---------", "--------------"},
    };
    // Offsets 12 and 15 lie beyond the first five pairs and in the second eight-word block, so
    // they show where treatment ends and whether the block pattern repeats.
    const int high[] = {0, 1, 2, 3, 5, 6, 7, 12, 15};
    // As a first word, 0x0001 is q0, whose check bits 6 and 7 land in the same word: 0xF003. As a
    // second word it is q8, with check bits 6 and 15; only 15 lands here, giving 0xC003, and 6
    // goes to the partner word.
    auto expected = [](char role) -> uint16_t {
        switch (role) {
            case 'p':
                return 0xC0C1;
            case 'A':
                return 0xF003;
            case 'B':
                return 0xC003;
            default:
                return 0x0001;
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.chip << "/" << c.version << " mode " << c.mode << " sclk " << c.sclk
                     << " total " << c.total << " charge " << c.charge);
        // Everything is rebuilt for each probe because two set words of one doubled code word
        // would mix their check bits. A negative probe leaves the regions zero, for the test of
        // the forced words.
        auto prepare = [&](int probe) {
            SetUp();
            Chip(c.chip, c.version, c.mode, 130, 200, 162, 216);
            nSclk_mode = c.sclk;
            m_nTotalLine = c.total;
            m_nRowChargeMode = c.charge;
            for (int i = 120; i < 240; ++i) usMain[i] = 0;
            // 0xFF07 makes both effects of forcing visible: the ones in bits 8 to 15 must vanish
            // and the low three must stay, giving 31 x 8 + 7 = 0x00FF.
            for (int k = 0; k < 14; ++k) usMain[162 + k] = 0xFF07;
            if (probe >= 0) usMain[probe] = 0x0001;
        };
        for (int k = 0; k < 7; ++k) {
            SCOPED_TRACE(::testing::Message() << "LS9929ADDR + " << k + 1);
            prepare(130 + k + 1);
            dealCRC973x();
            EXPECT_EQ(usMain[130 + k + 1], expected(c.low[k]));
        }
        for (int k = 0; k < 9; ++k) {
            SCOPED_TRACE(::testing::Message() << "LS9737ADDR + " << high[k]);
            prepare(200 + high[k]);
            dealCRC973x();
            EXPECT_EQ(usMain[200 + high[k]], expected(c.high[k]));
        }
        prepare(-1);
        dealCRC973x();
        for (int k = 0; k < 14; ++k) {
            SCOPED_TRACE(::testing::Message() << "FIXOEADDR + " << k);
            // Bits 3 to 15 take 31; bits 0 to 2 keep their value.
            EXPECT_EQ(usMain[162 + k], c.forced[k] == 'f' ? 0x00FF : 0xFF07);
        }
    }
}

// Every copy lands where the board table puts it, from the block it names.
TEST_F(RowWordsTest, Copies9736CSourcesAndTargets) {
    struct Group {
        int source;
        std::vector<int> targets;
    };
    struct Case {
        int chip, version, mode;
        std::vector<Group> groups;  // spread over i = 0..2 in modes 10 and 11
    };
    // These are the two halves of block 3 in eight-word blocks: 27 = 8 x 3 + 3 and 31 = 8 x 3 + 7.
    // Their targets are the same positions in blocks 18, 19, 21, 22 and 24. The second table
    // starts two words earlier, at + 1 and + 5, because three words are copied from there.
    const std::vector<Group> v9930a{{27, {147, 155, 171, 179, 195}},
                                    {31, {151, 159, 175, 183, 199}}};
    const std::vector<Group> v9930b{{25, {145, 153, 169, 177, 193}},
                                    {29, {149, 157, 173, 181, 197}}};
    const Case cases[] = {
        {7, 0, 6, {{27, {139}}, {31, {143}}}},
        {11, 0, 8, {{27, {139}}, {31, {143}}}},
        {9, 0, 7, {{15, {71}}}},
        {12, 0, 8, {{23, {107, 111, 119, 139, 143}}}},
        {12, 0, 11, {{21, {105, 109, 117, 137, 141}}}},
        {8, 9, 7, {{3, {75, 83, 87, 95, 99}}}},
        {8, 10, 10, {{1, {73, 81, 85, 93, 97}}}},
        {6, 0, 6, v9930a},
        {4, 3, 10, v9930b},
        {4, 8, 8, v9930a},
        {10, 8, 11, v9930b},
        {4, 0, 7, {{43, {131, 227}}, {47, {135, 231}}}},
        {10, 5, 10, {{41, {73, 81, 89, 129, 225}}, {45, {77, 85, 93, 133, 229}}}},
    };
    const int l = 130;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chip * 10000 + c.version * 100 + c.mode);
        SetUp();
        Chip(c.chip, c.version, c.mode, l);
        for (int i = 0; i < 1100; ++i) usMain[i] = static_cast<uint16_t>(0x4000 + i);
        W expected = Snapshot();
        const int spread = c.mode >= 10 ? 3 : 1;
        // No target is also a source in any row, so the order of these copies doesn't matter and
        // reading from the partly updated image is correct. A new row that chains copies would
        // break this.
        for (const Group& g : c.groups)
            for (int t : g.targets)
                for (int i = 0; i < spread; ++i) expected[l + t + i] = expected[l + g.source + i];
        deal9736c();
        EXPECT_EQ(Snapshot(), expected);
    }
}

}  // namespace
