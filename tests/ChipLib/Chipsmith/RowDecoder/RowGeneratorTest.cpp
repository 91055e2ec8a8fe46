// Group words, configuration streams and the 9832 tables of the row decoder.
#include "RowWordsFixture.h"

namespace {

using W = std::vector<uint16_t>;

struct GroupCase {
    const char* name;
    int chip, version, mode, scan, total;
    int flag;  // bit 0 of the fourth start colour
    int yang;  // fourth start scan 1
    int pcb;   // PCB version flag
    int from;  // first word checked, from the row-decoder start
    W words;
};

TEST_F(RowWordsTest, GroupWords) {
    const GroupCase cases[] = {
        // One group of sixteen ascending lines 0..15.
        {"9935 v9 one group", 12, 0, 7, 16, 16, 1, 0, 1, 0, {0x1883, 0x1987, 0x1A8B, 0x1B8F, 0}},
        {"9936 as 9935 v9", 17, 0, 7, 16, 16, 1, 0, 1, 0, {0x1883, 0x1987, 0x1A8B, 0x1B8F}},
        {"9935 version 10", 8, 10, 7, 16, 16, 1, 0, 1, 0, {0x1883, 0x1987, 0x1A8B, 0x1B8F}},
        // Three groups of 13, 13 and 14 lines: kind 0, then kind 3.
        {"spread shortfall", 12, 0, 7, 64, 40, 1, 0, 1, 0, {0x1880, 0x188D, 0x189B}},
        {"spread shortfall kind 3", 12, 0, 7, 64, 40, 1, 0, 1, 9, {0x1B8C, 0x1B99, 0x1BA7, 0}},
        // Yang: 8, 16 and 16 lines, first two entries exchanged.
        {"yang first group short", 12, 0, 7, 64, 40, 0, 1, 1, 0, {0x18BF, 0x188F, 0x189F}},
        {"yang kinds 1 and 3", 12, 0, 7, 64, 40, 0, 1, 1, 3, {0x19BB, 0x198B, 0x199B}},
        {"yang kind 3", 12, 0, 7, 64, 40, 0, 1, 1, 9, {0x1B87, 0x1B97, 0x1BA7}},
        {"PCB 0 reverses groups", 12, 0, 7, 64, 40, 1, 0, 0, 9, {0x1BA7, 0x1B99, 0x1B8C}},
        // Mode 8: entries from the scan only.
        {"mode 8 scan 4", 12, 0, 8, 4, 16, 0, 0, 1, 0, {0x1881, 0x1881, 0x1983, 0x1983, 0x1A81}},
        {"mode 8 scan 16", 12, 0, 8, 16, 8, 0, 0, 1, 0, {0x1887, 0x1985, 0x1A83, 0x1B81, 0}},
        // Quarter map, codes 3, 2, 0, 1 by quarter.
        {"quarter ascending", 12, 0, 6, 16, 8, 1, 0, 1, 0, {0x1885, 0x1987, 0x1A83, 0x1B81}},
        {"quarter descending", 12, 0, 6, 16, 8, 0, 0, 1, 0, {0x188B, 0x1989, 0x1A8D, 0x1B8F}},
        {"no lines", 12, 0, 7, 16, 0, 1, 0, 1, 0, {0, 0, 0, 0}},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartGroups(c.chip, c.version, c.mode, c.pcb, c.scan, c.total, c.flag);
        m_nStartScan3 = c.yang;
        EXPECT_EQ(Gen9739(), 0);
        EXPECT_EQ(Words(LS9737ADDR + c.from, static_cast<int>(c.words.size())), c.words);
    }
}

// The member rules of the group modes, one case per rule, with the words
// worked by hand and placed as the member places them: plain (p), doubled
// low half first (d) or in the 9929's blocks of four (b).
TEST_F(RowWordsTest, GroupModeRulesOfEachMember) {
    struct Case {
        const char* name;
        int chip, version, mode, scan, total;
        int flag, scan2, scan3, yang9737, colour2, pcb;
        char layout;
        W words;  // in sequence order, before placement
    };
    const Case cases[] = {
        {"9919 quarter map ascends with the flag",
         7,
         0,
         6,
         16,
         8,
         1,
         0,
         0,
         0,
         0,
         1,
         'p',
         {0x1885, 0x1987, 0x1A83, 0x1B81, 0x1B81}},
        // Spread shortfall 13, 13, 14 and no exchange: the 9929 ascends in
        // mode 7 with yang from the 9737C flag alone.
        {"9929 keeps the spread shortfall under yang",
         4,
         0,
         7,
         64,
         40,
         0,
         0,
         0,
         1,
         0,
         1,
         'b',
         {0x1880, 0x188D, 0x189B, 0x1984, 0x1991, 0x199F, 0x1A88, 0x1A95, 0x1AA3, 0x1B8C, 0x1B99,
          0x1BA7, 0x1B8C, 0x1B99, 0x1BA7}},
        // Lines 0..7 moved back by three: 13, 14, 15, 0, 1, 2, 3, 4.
        {"9935 v9 last three in mode 11",
         12,
         0,
         11,
         16,
         8,
         1,
         0,
         0,
         0,
         1,
         1,
         'p',
         {0x1882, 0x1984, 0x1A80, 0x1B8E}},
        {"9930 v5 last three only in mode 6",
         6,
         5,
         11,
         16,
         8,
         1,
         0,
         0,
         0,
         1,
         1,
         'd',
         {0x188B, 0x1989, 0x1A8D, 0x1B8F, 0x1B8F}},
        // 8, 16 and 16 lines, the first two entries exchanged.
        {"the 9737C flag is yang",
         12,
         0,
         7,
         64,
         40,
         0,
         0,
         0,
         1,
         0,
         1,
         'p',
         {0x18BF, 0x188F, 0x189F, 0x19BB, 0x198B, 0x199B, 0x1A83, 0x1A93, 0x1AA3, 0x1B87, 0x1B97,
          0x1BA7}},
        {"straight map needs both start scans 23",
         12,
         0,
         6,
         16,
         8,
         1,
         23,
         0,
         0,
         0,
         1,
         'p',
         {0x1885, 0x1987, 0x1A83, 0x1B81}},
        {"PCB 0 leaves the eight-line groups in order",
         12,
         0,
         6,
         16,
         16,
         1,
         0,
         0,
         0,
         0,
         0,
         'p',
         {0x1885, 0x188D, 0x1987, 0x198F, 0x1A83, 0x1A8B, 0x1B81, 0x1B89}},
        {"9929 version 3 is a 9930",
         4,
         3,
         8,
         1,
         8,
         0,
         0,
         0,
         0,
         0,
         1,
         'd',
         {0x1880, 0x1980, 0x1A80, 0x1B80, 0x1B80}},
        {"9929 mode 10 fills its blocks three times",
         4,
         0,
         10,
         16,
         16,
         0,
         0,
         0,
         0,
         0,
         1,
         'b',
         {0x1883, 0x1987, 0x1A8B, 0x1B8F, 0x1B8F}},
    };
    auto double32 = [](uint16_t w) {
        uint32_t d = 0;
        for (int j = 0; j < 16; ++j)
            if ((w >> j) & 1) d |= 3u << (2 * j);
        return d;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartGroups(c.chip, c.version, c.mode, c.pcb, c.scan, c.total, c.flag);
        m_nStartScan2 = c.scan2;
        m_nStartScan3 = c.scan3;
        m_n9737cyang = c.yang9737;
        m_nStartColor2 = c.colour2;
        for (int i = LS9737ADDR; i < 1000; ++i) usMain[i] = 0;
        W expected = Snapshot();
        const int l = LS9737ADDR;
        for (size_t i = 0; i < c.words.size(); ++i) {
            const uint32_t d = double32(c.words[i]);
            const int n = static_cast<int>(i);
            if (c.layout == 'p') {
                expected[l + n] = c.words[i];
            } else if (c.layout == 'd') {
                expected[l + 2 * n] = static_cast<uint16_t>(d & 0xFFFF);
                expected[l + 2 * n + 1] = static_cast<uint16_t>(d >> 16);
            } else {
                const uint16_t halves[2] = {static_cast<uint16_t>(d >> 16),
                                            static_cast<uint16_t>(d & 0xFFFF)};
                for (int h = 0; h < 2; ++h) {
                    const int base = l + 4 * (2 * n + h);
                    const bool triple = c.mode == 10 || c.mode == 11;
                    expected[base] = 0xFFFF;
                    expected[base + 1] = expected[base + 2] = triple ? halves[h] : 0xFFFF;
                    expected[base + 3] = halves[h];
                }
            }
        }
        Gen9739();
        EXPECT_EQ(Snapshot(), expected);
    }
}

TEST_F(RowWordsTest, QuarterMapStraightAndLastThree) {
    Chip(12, 0, 6);
    m_nTotalLine = 8;
    m_nStartColor3 = 1;
    m_nStartScan2 = m_nStartScan3 = 23;
    Gen9739();
    EXPECT_EQ(Words(LS9737ADDR, 4), (W{0x1881, 0x1983, 0x1A85, 0x1B87}));
    // The only group is the last: its lines move back by three.
    m_nStartColor2 = 1;
    Gen9739();
    EXPECT_EQ(Words(LS9737ADDR, 4), (W{0x188E, 0x1980, 0x1A82, 0x1B84}));
}

TEST_F(RowWordsTest, FiveWordGroupsAndDoubledPlacement) {
    // Descending lines 15..0: line 12 holds 3, the fourth from the end.
    Chip(6, 0, 7);
    SetPCBVersion(1);
    m_nTotalLine = 16;
    m_nStartColor3 = 1;
    Gen9739();
    // 0x188F, 0x198B, 0x1A87, 0x1B83, 0x1B83, each low half first.
    EXPECT_EQ(Words(LS9737ADDR, 10),
              (W{0xC0FF, 0x03C0, 0xC0CF, 0x03C3, 0xC03F, 0x03CC, 0xC00F, 0x03CF, 0xC00F, 0x03CF}));
    // 0x1880 doubled: low 0xC000, high 0x03C0; the 9929 puts high first in blocks.
    SetUp();
    Chip(6, 0, 8);
    m_nScan = 1;
    m_nTotalLine = 8;
    Gen9739();
    EXPECT_EQ(Words(LS9737ADDR, 2), (W{0xC000, 0x03C0}));
    SetUp();
    Chip(4, 0, 8);
    m_nScan = 1;
    m_nTotalLine = 8;
    Gen9739();
    EXPECT_EQ(Words(LS9737ADDR, 8),
              (W{0xFFFF, 0xFFFF, 0xFFFF, 0x03C0, 0xFFFF, 0xFFFF, 0xFFFF, 0xC000}));
    // The 9919 doubles only with the doubled clock.
    SetUp();
    Chip(7, 0, 8);
    m_nScan = 1;
    m_nTotalLine = 8;
    Gen9739();
    EXPECT_EQ(Words(LS9737ADDR, 5), (W{0x1880, 0x1980, 0x1A80, 0x1B80, 0x1B80}));
}

TEST_F(RowWordsTest, ChipsWithoutGeneratorAndRegionBound) {
    for (int chip : {5, 14}) {
        SetUp();
        Chip(chip, 0, 7);
        m_nTotalLine = 16;
        const W before = Snapshot();
        Gen9739();
        EXPECT_EQ(Changed(before), 0) << chip;
    }
    SetUp();
    Chip(10, 3, 7);
    m_nTotalLine = 16;
    const W before = Snapshot();
    Gen9739();
    EXPECT_EQ(Changed(before), 0);

    // 101 groups of four kinds end at word 999; one more group would reach
    // the settings words, and then nothing is written.
    SetUp();
    Chip(12, 0, 7, 264, 596, 408, 0);
    SetPCBVersion(1);
    m_nStartColor3 = 1;
    m_nTotalLine = 1616;
    Gen9739();
    EXPECT_NE(usMain[999], 0);
    EXPECT_EQ(usMain[1000], 0);
    SetUp();
    Chip(12, 0, 7, 264, 596, 408, 0);
    SetPCBVersion(1);
    m_nTotalLine = 1617;
    const W unchanged = Snapshot();
    Gen9739();
    EXPECT_EQ(Changed(unchanged), 0);
}

// Red banking 1, pull 2, cut 5, start colours 0, 1, 2, start scans 1..4,
// scan 16, charge mode 1, output pin 1.
void CommonSettings() {
    m_nRowBankingModeR = 1;
    m_nRowPullVoltageR = 2;
    m_nRowPullVoltageCutR = 5;
    m_nStartColor0 = 0;
    m_nStartColor1 = 1;
    m_nStartColor2 = 2;
    m_nStartScan0 = 1;
    m_nStartScan1 = 2;
    m_nStartScan2 = 3;
    m_nStartScan3 = 4;
    m_nScan = 16;
    m_nRowChargeMode = 1;
    m_nOutputPinSet = 1;
}

TEST_F(RowWordsTest, CommonStreams) {
    // 144 bits, nine chunks, chunk k in the last word of the block at +4(8 - k).
    Chip(12, 0, 0);
    CommonSettings();
    for (int i = 0; i < 40; ++i) usMain[LS9737ADDR + i] = 0xAAAA;
    Gen9739();
    const uint16_t chunks[9] = {0x0000, 0x66A0, 0x020A, 0x0806, 0, 0, 0x001C, 0x7C24, 0};
    for (int k = 0; k < 9; ++k) {
        const int block = LS9737ADDR + 4 * (8 - k);
        EXPECT_EQ(Words(block, 4), (W{0, 0, 0, chunks[k]})) << k;
    }
    EXPECT_EQ(usMain[LS9737ADDR + 36], 0xAAAA);

    // The 9935 sets its separators and writes the chunks word by word, also in
    // mode 10, which it has no groups for.
    SetUp();
    Chip(8, 7, 10);
    CommonSettings();
    m_nTotalLine = 16;
    usMain[LS9737ADDR + 9] = 0x5555;
    Gen9739();
    EXPECT_EQ(Words(LS9737ADDR, 10),
              (W{0, 0x7C24, 0x001C, 0, 0, 0x0A06, 0x0A0E, 0x66B0, 0x0000, 0x5555}));
    // An output pin of 2 fills its one bit.
    m_nOutputPinSet = 2;
    Gen9739();
    EXPECT_EQ(usMain[LS9737ADDR + 1], 0x7C24);
}

TEST_F(RowWordsTest, ColourStreams) {
    // Doubled clock: eighteen blocks, index 17 at +0, fill 0xFFFF.
    Chip(12, 1, 2);
    CommonSettings();
    m_nRowBankingModeG = 3;
    nSclk_mode = 1;
    usMain[LS9737ADDR + 72] = 0x5555;
    Gen9739();
    for (int b = 0; b < 18; ++b) EXPECT_EQ(usMain[LS9737ADDR + 4 * b], 0xFFFF) << b;
    // Doubled chunk 2 is stream bits 16..23 doubled: mark 0 1, header 1 0,
    // red banking 0 1 and pull 1 0; green banking 1 1 and pull 0 0.
    EXPECT_EQ(Words(LS9737ADDR + 4 * 15 + 1, 3), (W{0x3C3C, 0x3CF0, 0x3C00}));
    EXPECT_EQ(usMain[LS9737ADDR + 72], 0x5555);

    // The 9930 in mode 0 without the doubled clock writes nothing.
    SetUp();
    Chip(6, 0, 0);
    CommonSettings();
    const W before = Snapshot();
    Gen9739();
    EXPECT_EQ(Changed(before), 0);
}

TEST_F(RowWordsTest, ColourStreamSlotScans) {
    // Version 0: the green stream carries its own start scan in every slot.
    // Chunk 2 holds the end of slot 0's scan, slot 1 and slot 2's colour.
    for (int version : {0, 1}) {
        SCOPED_TRACE(version);
        SetUp();
        Chip(12, version, 2);
        CommonSettings();
        Gen9739();
        // Chunk 2 of green at block +4(8 - 2) + 2.
        const uint16_t green2 = usMain[LS9737ADDR + 24 + 2];
        EXPECT_EQ(green2, version == 0 ? 0x1209 : 0x0209);
    }
}

TEST_F(RowWordsTest, CommonStreamPlacementsOfOtherMembers) {
    struct Case {
        const char* name;
        int chip, version, sclk;
        bool in9929;  // offset from the 9929 region instead of the row-decoder start
        int offset;
        uint16_t value;
    };
    const Case cases[] = {
        // Always doubled, chunks 0..14 folded to +14..+0, +17..+19 cleared.
        {"9931 chunk 13", 20, 0, 0, false, 1, 0xC300},
        {"9931 chunk 12", 20, 0, 0, false, 2, 0xFF00},
        {"9931 chunk 11", 20, 0, 0, false, 3, 0x3F03},
        {"9931 chunk 2", 20, 0, 0, false, 12, 0x3C3C},
        {"9931 chunk 15", 20, 0, 0, false, 15, 0},
        {"9931 cleared", 20, 0, 0, false, 19, 0},
        {"9931 untouched", 20, 0, 0, false, 20, 0x5555},
        // Separators 1, chunks 0..6 folded to +6..+0.
        {"9917 chunk 6", 9, 0, 0, false, 0, 0x2000},
        {"9917 chunk 5", 9, 0, 0, false, 1, 0xE3E1},
        {"9917 chunk 1", 9, 0, 0, false, 5, 0x66B0},
        {"9917 chunk 31", 9, 0, 0, false, 31, 0},
        {"9917 untouched", 9, 0, 0, false, 32, 0x5555},
        // Doubled only; word 4n + 3 of the 9929 region, n = 12 - k.
        {"9930 chunk 1", 6, 0, 1, true, 47, 0xF0F3},
        {"9930 chunk 0", 6, 0, 1, true, 51, 0},
        {"9930 chunk 13", 6, 0, 1, true, 55, 0},
        {"9930 between", 6, 0, 1, true, 52, 0x5555},
        // Version 4: nine chunks to +8..+0.
        {"9929 v4 chunk 1", 4, 4, 0, false, 7, 0x66A0},
        {"9929 v4 chunk 7", 4, 4, 0, false, 1, 0x7C24},
        {"9929 v4 untouched", 4, 4, 0, false, 9, 0x5555},
        // Other versions: blocks [0, 0, 0, chunk] from +0.
        {"9929 chunk 1", 4, 0, 0, false, 7, 0x0033},
        {"9929 fill", 4, 0, 0, false, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Chip(c.chip, c.version, 0);
        CommonSettings();
        nSclk_mode = c.sclk;
        for (int i = LS9929ADDR; i < LS9737ADDR + 80; ++i) usMain[i] = 0x5555;
        Gen9739();
        EXPECT_EQ(usMain[(c.in9929 ? LS9929ADDR : LS9737ADDR) + c.offset], c.value);
    }
}

// Colour streams of the 256-bit members and the doubled common streams,
// every word of the region worked from the stream layout (green banking 3,
// pull 1, cut 7; blue banking 2, pull 3, cut 0).
TEST_F(RowWordsTest, StreamsOfTheOtherMembersWordByWord) {
    struct Case {
        const char* name;
        int chip, version, mode, sclk;
        W words;  // from the row-decoder start
    };
    const Case cases[] = {
        // Blocks [0, blue, green, red]; version 0: each colour's own start scan.
        {"9930 colour streams", 6, 0, 2, 0,
         W{0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0035, 0x0036, 0x0033, 0x0000, 0x8412, 0xF209,
           0x5000, 0x0000, 0x0904, 0x0482, 0x0000, 0x0000, 0x8200, 0x4100, 0x0000, 0x0000, 0x0000,
           0x0000, 0x0000, 0x0000, 0x38F8, 0x38F8, 0x38F8, 0x0000, 0x4800, 0x4800, 0x4800, 0x0000,
           0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
           0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
           0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000}},
        // Doubled: [0xFFFF, blue, green, red]; start scans 1 to 4 in the slots.
        {"9919 doubled colour streams", 7, 1, 2, 1,
         W{0xFFFF, 0x0000, 0x0000, 0x0000, 0xFFFF, 0x0000, 0x0000, 0x0000, 0xFFFF, 0x0000, 0x0000,
           0x0000, 0xFFFF, 0x0F33, 0x0F3C, 0x0F0F, 0xFFFF, 0xC030, 0xFF0C, 0x3300, 0xFFFF, 0x000C,
           0x0003, 0x0000, 0xFFFF, 0x0033, 0x0030, 0x0030, 0xFFFF, 0x0030, 0xC030, 0x0030, 0xFFFF,
           0xC00F, 0x300F, 0x000F, 0xFFFF, 0x0000, 0x0000, 0x0000, 0xFFFF, 0x0000, 0x0000, 0x0000,
           0xFFFF, 0x0000, 0x0000, 0x0000, 0xFFFF, 0x0FC0, 0x0FC0, 0x0FC0, 0xFFFF, 0xFFC0, 0xFFC0,
           0xFFC0, 0xFFFF, 0x30C0, 0x30C0, 0x30C0, 0xFFFF, 0x0000, 0x0000, 0x0000}},
        // Red +n, green +20 + n, blue +40 + n; +17 to +19 of each lane cleared.
        {"9930 v5 colour lanes", 6, 5, 2, 1,
         W{0x0000, 0xC300, 0xFF00, 0x3F03, 0x0000, 0x0000, 0x0000, 0x003C, 0x00C0, 0x00C0,
           0x0000, 0xCC00, 0x3C3C, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
           0x0000, 0xC300, 0xFF00, 0x3F03, 0x0000, 0x0000, 0x0000, 0xC03C, 0x00C0, 0x00C3,
           0x000C, 0xFC30, 0x3CF3, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
           0x0000, 0xC300, 0xFF00, 0x3F03, 0x0000, 0x0000, 0x0000, 0x003C, 0x00C3, 0x00CC,
           0x0030, 0x00C0, 0x3CCF, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000}},
        // Chunks 0 to 13 folded to +13 to +0.
        {"9917 doubled common stream", 9, 0, 0, 1,
         W{0x0000, 0x0C00, 0xFC03, 0xFC0F, 0x0000, 0x0000, 0x003C, 0x00CC, 0x00FC, 0x00CC, 0xCF00,
           0x3C3C, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
           0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000}},
        // Blocks [0xFFFF, 0xFFFF, 0xFFFF, chunk].
        {"9929 doubled common stream", 4, 0, 0, 1,
         W{0xFFFF, 0xFFFF, 0xFFFF, 0x0000, 0xFFFF, 0xFFFF, 0xFFFF, 0x0000, 0xFFFF, 0xFFFF, 0xFFFF,
           0x0000, 0xFFFF, 0xFFFF, 0xFFFF, 0x0F0F, 0xFFFF, 0xFFFF, 0xFFFF, 0x3300, 0xFFFF, 0xFFFF,
           0xFFFF, 0x0003, 0xFFFF, 0xFFFF, 0xFFFF, 0x0033, 0xFFFF, 0xFFFF, 0xFFFF, 0x0030, 0xFFFF,
           0xFFFF, 0xFFFF, 0x000F, 0xFFFF, 0xFFFF, 0xFFFF, 0x0000, 0xFFFF, 0xFFFF, 0xFFFF, 0x0000,
           0xFFFF, 0xFFFF, 0xFFFF, 0x0000, 0xFFFF, 0xFFFF, 0xFFFF, 0x0FC0, 0xFFFF, 0xFFFF, 0xFFFF,
           0xFFC0, 0xFFFF, 0xFFFF, 0xFFFF, 0x30C0, 0xFFFF, 0xFFFF, 0xFFFF, 0x0000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Chip(c.chip, c.version, c.mode);
        CommonSettings();
        m_nRowBankingModeG = 3;
        m_nRowPullVoltageG = 1;
        m_nRowPullVoltageCutG = 7;
        m_nRowBankingModeB = 2;
        m_nRowPullVoltageB = 3;
        m_nRowPullVoltageCutB = 0;
        nSclk_mode = c.sclk;
        const int n = static_cast<int>(c.words.size());
        for (int i = 0; i <= n; ++i) usMain[LS9737ADDR + i] = 0x5555;
        Gen9739();
        EXPECT_EQ(Words(LS9737ADDR, n), c.words);
        EXPECT_EQ(usMain[LS9737ADDR + n], 0x5555);
    }
}

struct LaneCase {
    const char* name;
    int scan, start, yang;
    W lane;
};

TEST_F(RowWordsTest, Rows9832) {
    const LaneCase cases[] = {
        {"scan 8", 8, 0, 0, {0x70, 0x12, 0x34, 0x56}},
        {"scan 8 yang", 8, 3, 1, {0x32, 0x10, 0x76, 0x54}},
        {"odd scan", 5, 0, 0, {0x40, 0x12, 0x30}},
        {"start above scan", 8, 20, 0, {0x01, 0x23, 0x45, 0x67}},
        {"negative start", 8, -4, 0, {0x70, 0x12, 0x34, 0x56}},
        {"yang from row 0 wraps", 8, 0, 1, {0x07, 0x65, 0x43, 0x21}},
        {"yang start above scan", 8, 20, 1, {0x76, 0x54, 0x32, 0x10}},
        {"start scan 3 of 2 is no yang", 8, 0, 2, {0x70, 0x12, 0x34, 0x56}},
    };
    for (const LaneCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Chip(22, 0, 0);
        m_nScan = c.scan;
        m_nStartScan0 = m_nStartScan1 = m_nStartScan2 = c.start;
        m_nStartScan3 = c.yang;
        m_nShiftLen = 2;
        Gen9739();
        for (size_t j = 0; j < c.lane.size(); ++j)
            EXPECT_EQ(Words(FIXOEADDR + 3 * static_cast<int>(j), 3),
                      (W{c.lane[j], c.lane[j], c.lane[j]}))
                << j;
    }
    // Shift length 16: the count-down runs 23..8, the lane table four times.
    SetUp();
    Chip(22, 0, 0);
    m_nScan = 8;
    m_nShiftLen = 16;
    m_nStartScan1 = 2;
    Gen9739();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(Words(LS9737ADDR + 3 * i, 3), W(3, static_cast<uint16_t>(23 - i))) << i;
    const uint16_t lane1[4] = {0x56, 0x70, 0x12, 0x34};
    for (int r = 0; r < 4; ++r)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(usMain[FIXOEADDR + 3 * (4 * r + j) + 1], lane1[j]) << r << j;
    EXPECT_EQ(usMain[FIXOEADDR + 48], 0);
}

// Each lane starts from its own start scan: 0, 2 and 5 of 8 lines start the
// lanes at 7, 5 and 2.
TEST_F(RowWordsTest, Rows9832LanesTakeTheirOwnStarts) {
    Chip(22, 0, 0);
    m_nScan = 8;
    m_nStartScan0 = 0;
    m_nStartScan1 = 2;
    m_nStartScan2 = 5;
    m_nStartScan3 = 0;
    m_nShiftLen = 2;
    Gen9739();
    const uint16_t lanes[4][3] = {
        {0x70, 0x56, 0x23}, {0x12, 0x70, 0x45}, {0x34, 0x12, 0x67}, {0x56, 0x34, 0x01}};
    for (int j = 0; j < 4; ++j)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(usMain[FIXOEADDR + 3 * j + c], lanes[j][c]) << j << c;
}

TEST_F(RowWordsTest, Rows9832WithoutPairsWriteNothing) {
    // Scans 1 and 0 have no pairs.
    for (int scan : {1, 0}) {
        SetUp();
        Chip(22, 0, 0);
        m_nScan = scan;
        m_nShiftLen = 4;
        const W before = Snapshot();
        Gen9739();
        EXPECT_EQ(Changed(before), 0) << scan;
    }
}

struct LongShiftCase {
    int scan, shift;
    uint16_t word1000;  // lane entry ((1000 - 539) / 3) mod P
};

TEST_F(RowWordsTest, Rows9832LongShiftFillUpToTheSettings) {
    // The 9832's layout: count-down from 139, lane table from 539. The lane
    // table repeated shift / (scan / 2) times would reach past word 1000; it
    // is written up to there and the settings words from 1001 stay.
    const LongShiftCase cases[] = {
        {8, 156, 0x12}, {7, 117, 0x12}, {16, 160, 0x12}, {32, 160, 0x112}, {8, 300, 0x12}};
    for (const LongShiftCase& c : cases) {
        SCOPED_TRACE(c.scan);
        SetUp();
        Chip(22, 0, 0, 39, 139, 539);
        m_nScan = c.scan;
        m_nShiftLen = c.shift;
        for (int i = 139; i < 1100; ++i) usMain[i] = 0x5555;
        Gen9739();
        const auto first = static_cast<uint16_t>(c.shift + 7);
        const auto second = static_cast<uint16_t>(c.shift + 6);
        EXPECT_EQ(Words(139, 6), (W{first, first, first, second, second, second}));
        EXPECT_EQ(Words(539, 3), W(3, static_cast<uint16_t>((c.scan - 1) << 4)));
        EXPECT_EQ(usMain[1000], c.word1000);
        EXPECT_EQ(Words(1001, 99), W(99, 0x5555));
    }
}

}  // namespace
