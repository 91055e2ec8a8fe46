// Setting accessors: IP version, value ranges, default total line, start
// scans, total line and flexible-OE address, and their result codes.
#include <string>
#include <tuple>

#include "DecoderFixture.h"
#include "HandedTo990X.h"

namespace {

struct SIp {
    const char* name;
    int chip, card, jianBefore, packed;
    int nuvalo, jian, version, word980, flag;
};

TEST_F(DecoderTest, IpVersionSetsTheSixteenToSixteenVariant) {
    const SIp cases[] = {
        {"extended 214 on the 9929", 4, 1, 0, 0x80D6, 0, 1, 1, 0x00D6, 0},
        {"extended 214 s 9", 8, 1, 0, 0x89D6, 1, 1, 2, 0x09D6, 0},
        {"extended 214 s 10 on the 9929", 4, 1, 0, 0x8AD6, 1, 1, 2, 0x0AD6, 0},
        {"plain 214 on the 9931", 20, 1, 0, 214, 1, 1, 3, 214, 0},
        {"card 2 is extended", 6, 2, 0, 0x01A0, 0, 1, 1, 0x01A0, 1},
        {"plain 170 keeps jian", 6, 1, 1, 170, 0, 1, 1, 170, 1},
        {"plain 170 keeps no jian", 6, 1, 0, 170, 0, 0, 0, 170, 1},
        {"170 group A", 12, 1, 0, 170, 1, 1, 1, 170, 1},
        {"150 on the 9930", 6, 1, 0, 150, 1, 1, 2, 150, 0},
        {"202 with jian", 5, 1, 1, 202, 0, 1, 1, 202, 1},
        {"202 without jian", 5, 1, 0, 202, 0, 0, 0, 202, 0},
        {"0", 5, 1, 1, 0, 1, 1, 3, 0, 0},
        {"plain 208 on the 9929", 4, 1, 1, 208, 0, 1, 1, 208, 0},
        {"217", 4, 1, 0, 217, 1, 1, 3, 217, 0},
        // The edges of each band, and the rows for the other chips.
        {"143 on the 9930", 6, 1, 0, 143, 1, 1, 3, 143, 0},
        {"144 on the 9930", 6, 1, 0, 144, 1, 1, 2, 144, 0},
        {"159 on the 9930", 6, 1, 0, 159, 1, 1, 2, 159, 0},
        {"160 on the 9930 keeps no jian", 6, 1, 0, 160, 0, 0, 0, 160, 1},
        {"218 on the 9929", 4, 1, 0, 218, 0, 1, 1, 218, 0},
        {"190 gives no flag", 6, 1, 0, 190, 0, 0, 0, 190, 0},
        {"9917 at 180", 9, 1, 0, 180, 0, 1, 1, 180, 1},
        {"extended 170 s 0 clears jian", 6, 1, 1, 0x80AA, 0, 0, 0, 0x00AA, 1},
        {"extended 207 s 1", 6, 1, 0, 0x81CF, 0, 1, 1, 0x01CF, 0},
        {"extended 208 on the 9929", 4, 1, 0, 0x80D0, 0, 1, 1, 0x00D0, 0},
        {"plain 208 on the 9930", 6, 1, 0, 208, 1, 1, 2, 208, 0},
        {"extended 209 s 0", 6, 1, 1, 0x80D1, 0, 0, 0, 0x00D1, 0},
        {"extended 209 s 2", 6, 1, 0, 0x82D1, 0, 1, 1, 0x02D1, 0},
        {"plain 209 keeps jian", 4, 1, 1, 209, 0, 1, 1, 209, 0},
        {"211 on the 9929", 4, 1, 0, 211, 0, 1, 1, 211, 0},
        {"213 on the 9930", 6, 1, 0, 213, 1, 1, 2, 213, 0},
        {"extended 214 s 0 on the 9930", 6, 1, 0, 0x80D6, 1, 1, 2, 0x00D6, 0},
        {"215 on the 9930", 6, 1, 0, 215, 1, 1, 3, 215, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        iniDLL6619(c.chip);
        m_nControlCardId = c.card;
        m_nJianMode = c.jianBefore;
        int flag = -1;
        EXPECT_EQ(SetIPVersion(c.packed, &flag), 0) << c.name;
        EXPECT_EQ(m_nJianModeNuvalo, c.nuvalo) << c.name;
        EXPECT_EQ(m_nJianMode, c.jian) << c.name;
        EXPECT_EQ(m_n16to16Version, c.version) << c.name;
        EXPECT_EQ(usMain[980], c.word980) << c.name;
        EXPECT_EQ(flag, c.flag) << c.name;
        EXPECT_EQ(m_nSetIPFlag, 1);
        EXPECT_EQ(m_nIPVersion, c.packed & 0xFF);
    }
    // Only the extended form sets the platform flag, from bit 15.
    for (const auto& [card, packed, platform] :
         {std::tuple{1, 214, 1}, std::tuple{1, 0x80D6, 1}, std::tuple{2, 214, 0}}) {
        SetUp();
        iniDLL6619(6);
        m_nControlCardId = card;
        m_nSelfPlatForm = 1;
        int flag = 0;
        SetIPVersion(packed, &flag);
        EXPECT_EQ(m_nSelfPlatForm, platform) << card << " " << packed;
    }
    // The word as set reads back whole; on card 2 the number is its low byte.
    int v = 0;
    usMain[980] = 0x0AD6;
    m_nControlCardId = 2;
    EXPECT_EQ(GetIPVersion(&v), 0);
    EXPECT_EQ(v, 0x0AD6);
    EXPECT_EQ(m_nIPVersion, 214);
    m_nControlCardId = 1;
    GetIPVersion(&v);
    EXPECT_EQ(m_nIPVersion, 0x0AD6);
}

TEST_F(DecoderTest, RangesAndDefaultTotalLine) {
    int lo[42], hi[42];
    Start(4);
    m_nPulse = 5;
    m_nLowPulse = 5;
    GetRange(lo, hi);
    EXPECT_EQ(lo[2], 20);
    EXPECT_EQ(hi[2], 8191);
    EXPECT_EQ(lo[3], 20);
    EXPECT_EQ(lo[4], 10);
    EXPECT_EQ(hi[4], 8191);
    Start(8);
    GetRange(lo, hi);
    EXPECT_EQ(lo[2], 10);
    Start(20);
    m_n9739Mode = 7;
    GetRange(lo, hi);
    EXPECT_EQ(lo[41], 0);
    EXPECT_EQ(hi[41], 15);
    EXPECT_EQ(hi[0], 64);
    Start(10);
    m_n9739Mode = 10;
    GetRange(lo, hi);
    EXPECT_EQ(hi[0], 21);
    m_n9739Mode = 0;
    GetRange(lo, hi);
    EXPECT_EQ(hi[0], 32);
    Start(14);
    lo[41] = hi[41] = 77;
    GetRange(lo, hi);
    EXPECT_EQ(lo[16], 1);
    EXPECT_EQ(hi[16], 256);
    EXPECT_EQ(lo[41], 77);
    EXPECT_EQ(hi[41], 77);

    struct SLine {
        int chip, scan, mode, total;
    };
    const SLine lines[] = {{4, 32, 6, 64},   {4, 32, 11, 64},  {20, 32, 11, 32}, {4, 32, 7, 32},
                           {4, 32, 0, 32},   {4, 64, 6, 128},  {4, 200, 6, 200}, {4, 130, 6, 130},
                           {4, 124, 6, 248}, {4, 125, 6, 125}, {4, 300, 15, 300}};
    for (const auto& l : lines) {
        Start(l.chip);
        m_nScan = l.scan;
        m_n9739Mode = l.mode;
        EXPECT_EQ(GetDefaultTotalLine(), l.total) << l.chip << " " << l.scan << " " << l.mode;
    }
}

// Every entry of the range table for chips of each column, worked from the
// table with P = OE high + low level.
TEST_F(DecoderTest, RangeTableByChipAndMode) {
    struct Case {
        const char* name;
        int chip, mode, pulse, lowPulse, banking, gammaMax;
        int lo[42], hi[42];
    };
    const Case cases[] = {
        {"9931 mode 7",
         20,
         7,
         5,
         4,
         1,
         4095,
         {1, 0, 9, 9, 9, 0, 0, 0, 0, 0,  0,   -64, 4,   3, 1, 1, 1,  1, 9, 0, 0,
          0, 0, 0, 0, 0, 0, 1, 0, 0, 24, 100, 9,   500, 0, 0, 0, 16, 0, 9, 0, 0},
         {64,   63,   8191, 8191, 8191, 7,     7, 127, 0, 15,  32,  64,   63, 31,
          4095, 4095, 255,  4,    8191, 15,    3, 3,   3, 128, 3,   63,   3,  8,
          9,    3,    240,  125,  8191, 20000, 7, 0,   0, 32,  127, 8191, 0,  15}},
        {"9929 mode 9",
         4,
         9,
         5,
         5,
         0,
         1023,
         {1, 0, 20, 20, 10, 0, 0, 0, 0, 0,  0,   -64, 5,   3, 1, 1, 1, 1, 0,  0, 0,
          0, 0, 0,  0,  10, 0, 1, 0, 0, 24, 100, 0,   500, 0, 0, 0, 0, 5, 20, 0, 0},
         {64,   63,   8191, 8191, 8191, 7,     7,  15, 0, 15,  7,  64,   63, 31,
          1023, 1023, 255,  4,    31,   3,     3,  3,  3, 128, 3,  8191, 3,  8,
          10,   3,    240,  125,  16,   20000, 31, 0,  0, 0,   63, 8191, 0,  0}},
        {"9935 mode 19",
         8,
         19,
         6,
         3,
         0,
         255,
         {1, 0, 9, 9, 9, 0, 0, 0, 0, 0,  0,   -64, 3,   3, 1, 1,    1, 1, 0, 0, 0,
          0, 0, 0, 0, 0, 0, 0, 0, 0, 24, 100, 0,   500, 0, 0, 1000, 0, 0, 0, 0, 0},
         {64,  63,  8191, 8191, 8191, 7,     7,  15, 15,   15,  7, 64, 63, 31,
          255, 255, 255,  4,    31,   3,     3,  3,  3,    128, 3, 63, 63, 2,
          3,   3,   240,  125,  0,    20000, 31, 0,  8000, 0,   0, 0,  0,  0}},
        {"9935B mode 3",
         12,
         3,
         4,
         4,
         1,
         2047,
         {1, 0, 8, 8, 8, 0, 0, 0, 0, 0,  0,   -64, 4,   3, 1, 1,    1, 1, 8, 0, 0,
          0, 0, 0, 0, 0, 0, 2, 0, 0, 24, 100, 0,   500, 0, 0, 1000, 0, 0, 0, 0, 0},
         {64,   63,   8191, 8191, 8191, 63,    7,  15, 15,   15,  7, 64, 63, 31,
          2047, 2047, 255,  4,    8191, 3,     3,  3,  3,    128, 3, 63, 3,  14,
          3,    3,    240,  125,  2,    20000, 31, 0,  8000, 0,   0, 0,  0,  0}},
        {"9919 mode 15",
         7,
         15,
         5,
         3,
         0,
         511,
         {1, 0, 8, 8, 8, 0, 0, 0, 0, 0,  0,   -64, 3,   3, 1, 1,    1, 1, 8, 0, 1,
          0, 0, 0, 0, 0, 0, 1, 0, 0, 24, 100, 0,   500, 0, 0, 1000, 0, 3, 8, 0, 0},
         {64,  63,  8191, 8191, 8191, 15,    7,  15, 0,    15,  7,  64,   63, 31,
          511, 511, 255,  4,    8191, 3,     3,  3,  3,    128, 3,  63,   3,  8,
          8,   3,   240,  125,  16,   20000, 31, 0,  8000, 0,   63, 8191, 0,  0}},
        {"9832 mode 13",
         22,
         13,
         3,
         3,
         0,
         4095,
         {1, 0, 6, 6, 6, 0, 0, 0, 0, 0,  0,   -64, 3,   3, 1, 1, 1, 1, 0, 0, 0,
          0, 0, 0, 0, 0, 0, 2, 0, 0, 24, 100, 0,   500, 0, 0, 0, 0, 3, 0, 0, 0},
         {64,   63,   8191, 8191, 8191, 63,    7,  15, 0, 15,  7,  64, 63, 31,
          4095, 4095, 255,  4,    31,   3,     3,  3,  3, 128, 3,  63, 3,  14,
          3,    3,    240,  125,  16,   20000, 31, 0,  0, 0,   63, 0,  0,  0}},
        {"9930 mode 11",
         6,
         11,
         5,
         4,
         1,
         4095,
         {1, 0, 18, 18, 9, 0, 0, 0, 0, 0,  0,   -64, 4,   3, 1, 1,    1, 1, 18, 0, 0,
          0, 0, 0,  0,  0, 0, 1, 0, 0, 24, 100, 0,   500, 0, 0, 1000, 0, 4, 18, 0, 0},
         {21,   63,   8191, 8191, 8191, 7,     7,  15, 0,    15,  7,  64,   63, 31,
          4095, 4095, 255,  4,    8191, 3,     3,  3,  3,    128, 3,  63,   3,  8,
          9,    3,    240,  125,  16,   20000, 31, 0,  8000, 0,   63, 8191, 0,  0}},
        {"9961 mode 18",
         5,
         18,
         4,
         5,
         0,
         4095,
         {1, 0, 9, 9, 9, 0, 0, 0, 0, 0,  0,   -64, 5,   3, 1, 1, 1, 1, 0, 0, 0,
          0, 0, 0, 0, 0, 0, 1, 0, 0, 24, 100, 0,   500, 0, 0, 0, 0, 5, 9, 0, 0},
         {64,   63,   8191, 8191, 8191, 15,    7,  15, 0, 15,  7,  64,   63, 31,
          4095, 4095, 255,  4,    31,   3,     3,  3,  3, 128, 3,  63,   3,  8,
          9,    3,    240,  125,  16,   20000, 31, 0,  0, 0,   63, 8191, 0,  0}},
        {"9917 mode 2",
         9,
         2,
         5,
         5,
         0,
         4095,
         {1, 0, 10, 10, 10, 0, 0, 0, 0, 0,  0,   -64, 5,   3, 1, 1, 1, 1, 10, 0, 1,
          0, 0, 0,  0,  0,  0, 1, 0, 0, 24, 100, 0,   500, 0, 0, 0, 0, 5, 10, 0, 0},
         {21,   63,   8191, 8191, 8191, 3,     7,  15, 0, 1,   7,  64,   63, 31,
          4095, 4095, 255,  4,    8191, 3,     3,  3,  3, 128, 3,  63,   3,  8,
          10,   3,    240,  125,  16,   20000, 31, 0,  0, 0,   63, 8191, 0,  0}},
        {"9919 id 11 mode 0",
         11,
         0,
         5,
         5,
         0,
         4095,
         {1, 0, 10, 10, 10, 0, 0, 0, 0, 0,  0,   -64, 5,   3, 1, 1,    1, 1, 10, 0, 1,
          0, 0, 0,  0,  0,  0, 1, 0, 0, 24, 100, 0,   500, 0, 0, 1000, 0, 5, 10, 0, 0},
         {16,   63,   8191, 8191, 8191, 3,     7,  15, 0,    15,  7,  64,   63, 31,
          4095, 4095, 255,  4,    8191, 3,     3,  3,  3,    128, 3,  63,   3,  8,
          10,   3,    240,  125,  16,   20000, 31, 0,  8000, 0,   63, 8191, 0,  0}},
        {"990X",
         14,
         0,
         5,
         5,
         1,
         4095,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0,   -64, 0,   0, 1, 1, 1, 1, 0, 0, 0,
          0, 0, 0, 0, 0, 0, 9, 0, 0, 24, 100, 0,   500, 0, 0, 0, 0, 0, 0, 0, 77},
         {0, 255, 0, 0, 0, 0, 7,  0, 0, 0,   0,   64, 0,     0, 4095, 4095, 256, 4, 0, 0, 3,
          3, 0,   0, 0, 0, 0, 20, 3, 0, 240, 125, 1,  20000, 0, 0,    0,    0,   0, 0, 7, 77}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.chip);
        m_n9739Mode = c.mode;
        m_nPulse = c.pulse;
        m_nLowPulse = c.lowPulse;
        m_nColBankingSwitch = c.banking;
        m_nGammaMax = c.gammaMax;
        int lo[42], hi[42];
        for (int i = 0; i < 42; ++i) lo[i] = hi[i] = 77;
        EXPECT_EQ(GetRange(lo, hi), 0);
        for (int i = 0; i < 42; ++i) {
            EXPECT_EQ(lo[i], c.lo[i]) << "entry " << i;
            EXPECT_EQ(hi[i], c.hi[i]) << "entry " << i;
        }
    }
}

TEST_F(DecoderTest, StartScansTotalLineAndFlexibleRegion) {
    Image(7, 0);
    m_n9739Mode = 7;
    EXPECT_EQ(SetStartScan(16, 14, 16, 14), 0);
    EXPECT_EQ(usMain[997], 0x0E10);
    EXPECT_EQ(usMain[996], 0x0E10);
    EXPECT_EQ(usMain[11] >> 13, 7);
    EXPECT_EQ(SetStartScan(16, 14, 16, 13), 0);
    EXPECT_EQ(usMain[11] >> 13, 6);
    for (int place = 0; place < 4; ++place) {
        int v[4] = {1, 2, 3, 4};
        v[place] = 129;
        EXPECT_EQ(SetStartScan(v[0], v[1], v[2], v[3]), 6);
        EXPECT_EQ(m_nStartScan3, 13);
        EXPECT_EQ(usMain[997], 0x0E10);
        v[place] = -1;
        EXPECT_EQ(SetStartScan(v[0], v[1], v[2], v[3]), 6);
    }
    EXPECT_EQ(SetStartScan(128, 0, 0, 0), 0);
    int s[4] = {0, 0, 0, 0};
    GetStartScan(&s[0], &s[1], &s[2], &s[3]);
    EXPECT_EQ(s[0], 128);

    // Mode 15 keeps its count in eighths.
    m_n9739Mode = 15;
    EXPECT_EQ(SetTotalLine(512), 0);
    EXPECT_EQ((usMain[13] >> 8) & 0x3F, 63);
    EXPECT_EQ(usMain[982], 512);
    EXPECT_EQ(SetTotalLine(513), 6);
    EXPECT_EQ(SetTotalLine(0), 6);
    m_n9739Mode = 3;
    m_n16to16DirectMode = 1;
    EXPECT_EQ(SetTotalLine(40), 7);
    EXPECT_EQ(m_n16to16DirectMode, 0);

    // Groups of 16 lines in mode 7: 496 lines are 31 groups, 497 are 32.
    struct SFlex {
        const char* name;
        int chip, mode, total, rc, flex;
    };
    const SFlex flex[] = {
        {"9935 fits", 8, 7, 496, 0, 400 + 4 * 31},
        // A refused count leaves the region where it was.
        {"9935 too many groups", 8, 7, 497, 7, 308},
        {"9935B in mode 6", 12, 6, 248, 0, 400 + 4 * 31},
        {"9931 mode 10", 20, 10, 200, 0, 308},
        {"mode 2", 4, 2, 100, 0, 308},
    };
    for (const auto& f : flex) {
        Start(f.chip);
        bLoad = 1;
        m_n9739Mode = f.mode;
        LS9737ADDR = 400;
        FLEXOEADDR = 308;
        nSclk_mode = 0;
        EXPECT_EQ(SetFlexAddr(f.total, 0), f.rc) << f.name;
        EXPECT_EQ(FLEXOEADDR, f.flex) << f.name;
    }
    Start(8);
    m_n9739Mode = 7;
    LS9737ADDR = 800;
    FLEXOEADDR = 308;
    EXPECT_EQ(SetFlexAddr(496, 0), 7);
    EXPECT_EQ(FLEXOEADDR, 308);
}

// Each chip row of the flexible-region check at its limit and one word past
// it, with F the row count of the operating point.
TEST_F(DecoderTest, FlexibleRegionLimitsByChipRow) {
    struct Case {
        const char* name;
        int chip, version, mode, charge, sclk, total, ls9737, rows;
        int rc, flex;  // flex: 308 when left where it was
    };
    const Case cases[] = {
        // 963 - A >= 4F: A = 513 + 5 x 10 = 563, 400 >= 400.
        {"9930 at its limit", 6, 0, 7, 0, 0, 160, 513, 100, 0, 563},
        {"9930 one word on", 6, 0, 7, 0, 0, 160, 514, 100, 7, 308},
        // Modes 10 and 11: 963 - A >= 6F.
        {"9930 mode 10 at its limit", 6, 0, 10, 0, 0, 160, 613, 50, 0, 663},
        {"9930 mode 10 one word on", 6, 0, 10, 0, 0, 160, 614, 50, 7, 308},
        // The doubled clock doubles the words: A = 400 + 5 x 10 x 2.
        {"9919 doubled clock", 7, 0, 8, 0, 1, 80, 400, 10, 0, 500},
        // 968 - A >= F with A = L + 40N; groups of 8 at charge mode 1.
        {"9929 at its limit", 4, 0, 7, 1, 0, 80, 500, 68, 0, 900},
        {"9929 one word on", 4, 0, 7, 1, 0, 80, 501, 68, 7, 308},
        // Modes 10 and 11: 968 - A >= 3F.
        {"9929 mode 11 at its limit", 4, 0, 11, 0, 0, 80, 508, 20, 0, 908},
        {"9929 mode 11 one word on", 4, 0, 11, 0, 0, 80, 509, 20, 7, 308},
        // A <= 900, A = L + 4N.
        {"9935B at 900", 12, 0, 7, 0, 0, 160, 860, 10, 0, 900},
        {"9935B at 901", 12, 0, 7, 0, 0, 160, 861, 10, 7, 308},
        // The 9931 checks A <= 900 and never moves the region.
        {"9931 at 900", 20, 0, 7, 0, 0, 160, 850, 10, 0, 308},
        {"9931 at 901", 20, 0, 7, 0, 0, 160, 851, 10, 7, 308},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.chip);
        bLoad = 1;
        m_nVersionID = c.version;
        m_n9739Mode = c.mode;
        nSclk_mode = c.sclk;
        LS9737ADDR = c.ls9737;
        FLEXOEADDR = 308;
        m_DefaultPara.nSubFrameNum = c.rows;
        EXPECT_EQ(SetFlexAddr(c.total, c.charge), c.rc);
        EXPECT_EQ(FLEXOEADDR, c.flex);
    }
    // A total line equal to the scan count is enough.
    Start(4);
    bLoad = 1;
    m_n9739Mode = 7;
    m_nScan = 16;
    m_nRowChargeMode = 0;
    LS9737ADDR = 400;
    m_DefaultPara.nSubFrameNum = 10;
    EXPECT_EQ(SetTotalLine(16), 0);
    EXPECT_EQ(m_nTotalLine, 16);
    EXPECT_EQ(SetTotalLine(15), 6);
    // The yang 9737C keeps its start code; the 9832 keeps the direct image.
    m_n9737cyang = 1;
    usMain[11] = 0;
    EXPECT_EQ(SetStartScan(1, 2, 3, 4), 0);
    EXPECT_EQ(usMain[11], 0);
    Start(22);
    bLoad = 1;
    m_n16to16DirectMode = 1;
    EXPECT_EQ(SetStartScan(5, 6, 7, 8), 0);
    EXPECT_EQ(m_n16to16DirectMode, 1);
    EXPECT_EQ(usMain[996], 7 | 8 << 8);
}

TEST_F(DecoderTest, AccessorResultCodes) {
    Image(20, 0);
    int a = 0, b = 0, c = 0;
    // Ranges.
    EXPECT_EQ(SetGammaBits(33), 6);
    EXPECT_EQ(SetGammaBits(15), 6);
    EXPECT_EQ(SetGammaBits(32), 0);
    EXPECT_EQ(GetGammaBits(&a), 0);
    EXPECT_EQ(a, 32);
    m_n16to16DirectMode = 1;  // the same count again changes nothing
    EXPECT_EQ(SetGammaBits(32), 0);
    EXPECT_EQ(m_n16to16DirectMode, 1);
    EXPECT_EQ(SetLittleErrorMode(2), 6);
    // The sum r + 2g + 4b is written unmasked: a red of 2 lands on green's bit;
    // a sum past three bits is cut to them and the rest of the word stays.
    usMain[959] = 0x8001;
    EXPECT_EQ(SetColBlankingStatusNew(2, 0, 0), 0);
    EXPECT_EQ(usMain[959], 0x8401);
    EXPECT_EQ(m_nEpSelVR * 100 + m_nEpSelVG * 10 + m_nEpSelVB, 10);
    EXPECT_EQ(SetColBlankingStatusNew(1, 1, 3), 0);
    EXPECT_EQ(usMain[959], 0x8E01);
    EXPECT_EQ(SetColBlankingStatusNew(1, 0, 1), 0);
    EXPECT_EQ((usMain[959] >> 9) & 7, 5);
    m_n16to16DirectMode = 1;
    EXPECT_EQ(SetColBlankingStatusNew(1, 0, 1), 0);
    EXPECT_EQ(m_n16to16DirectMode, 1);
    usMain[1026] = usMain[1530] = usMain[1538] = 2;
    EXPECT_EQ(SetLittleErrorMode(1), 0);
    EXPECT_EQ(usMain[1026] & 2, 0);
    EXPECT_EQ(usMain[1530] & 2, 0);  // the 64th block
    EXPECT_EQ(usMain[1538], 2);
    EXPECT_EQ((usMain[41] >> 5) & 1, 1);
    EXPECT_EQ(Set9832VR(6, 12, 13, 14), 0);
    EXPECT_EQ(Get9832VR(6, &a, &b, &c), 0);
    EXPECT_EQ(a * 10000 + b * 100 + c, 121314);
    EXPECT_EQ(VR12_B, 14);
    a = -1;
    EXPECT_EQ(Set9832VC(5, 1, 1, 1), 0);
    EXPECT_EQ(Get9832VC(5, &a, &b, &c), 0);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(SetScanTxtPathLinux(std::string(1024, 'a').c_str()), 0);
    EXPECT_EQ(SetScanTxtPathLinux(std::string(1025, 'a').c_str()), 6);
    EXPECT_EQ(std::string(m_strScanTxtPath).size(), 1024u);
    EXPECT_EQ(SetScanTxtPathLinux(""), 0);

    // Not loaded, not started.
    bLoad = 0;
    EXPECT_EQ(SetGammaBits(20), 5);
    EXPECT_EQ(GetGammaBits(&a), 5);
    EXPECT_EQ(SetLittleErrorMode(0), 5);
    EXPECT_EQ(GetLittleErrorMode(&a), 5);
    EXPECT_EQ(SetColBlankingStatusNew(0, 0, 0), 5);
    EXPECT_EQ(SetStartScan(1, 1, 1, 1), 5);
    EXPECT_EQ(GetTotalLine(&a), 5);
    EXPECT_EQ(SetTestMode6619(1), 5);
    EXPECT_EQ(SetIPVersion(214, &a), 0);
    bIni = 0;
    EXPECT_EQ(SetIPVersion(214, &a), 3);
    EXPECT_EQ(GetIPVersion(&a), 3);
    EXPECT_EQ(SetScanTxtPathLinux("x"), 3);

    // Variants report their own identifiers.
    iniDLL6619(13);
    GetChipMode(&a);
    EXPECT_EQ(a, 13);
    EXPECT_EQ(nchipID, 20);
    iniDLL6619(23);
    GetChipMode(&a);
    EXPECT_EQ(a, 23);
    iniDLL6619(21);
    GetChipMode(&a);
    EXPECT_EQ(a, 21);

    // Test mode of the 32-bit image.
    iniDLL6619(2);
    bLoad = 1;
    uData[67] = 0x1F;
    EXPECT_EQ(SetTestMode6619(1), 0);
    EXPECT_EQ(uData[67] & 0x1F, 0u);
    EXPECT_EQ(uData[107] & 3, 1u);
    m_n16to16Mode = 0;
    EXPECT_EQ(SetTestMode6619(7), 0);
    EXPECT_EQ(m_nTestMode, 7);
    EXPECT_EQ(m_n16to16Mode, 0);
    EXPECT_EQ(uData[107] & 3, 3u);
}

// The little-error mode writes only the 9931's image but clears the direct
// mode for every chip; the getter reads word 41 bit 5 itself.
TEST_F(DecoderTest, LittleErrorModeOnEveryChip) {
    Image(4, 0);
    usMain[41] = 0x0010;
    usMain[1026] = 2;
    m_n16to16DirectMode = 1;
    EXPECT_EQ(SetLittleErrorMode(1), 0);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    EXPECT_EQ(usMain[41], 0x0010);
    EXPECT_EQ(usMain[1026], 2);
    int mode = -1;
    m_nLittleErrorMode = 1;
    EXPECT_EQ(GetLittleErrorMode(&mode), 0);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(m_nLittleErrorMode, 0);
    usMain[41] = 0x0020;
    EXPECT_EQ(GetLittleErrorMode(&mode), 0);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(m_nLittleErrorMode, 1);
}

// The DU9832 keeps its column-blanking values as given, without touching the
// direct mode; a chip with neither store leaves the outputs as they were.
TEST_F(DecoderTest, ColumnBlankingOfTheDu9832AndOtherChips) {
    Image(22, 0);
    m_n16to16DirectMode = 1;
    EXPECT_EQ(SetColBlankingStatusNew(5, -1, 7), 0);
    EXPECT_EQ(m_n16to16DirectMode, 1);
    int r = 0, g = 0, b = 0;
    EXPECT_EQ(GetColBlankingStatusNew(&r, &g, &b), 0);
    EXPECT_EQ(r, 5);
    EXPECT_EQ(g, -1);
    EXPECT_EQ(b, 7);
    M_CUP_R = M_CUP_G = M_CUP_B = 1;
    Image(4, 0);
    const uint16_t before = usMain[959];
    EXPECT_EQ(SetColBlankingStatusNew(1, 1, 1), 0);
    EXPECT_EQ(usMain[959], before);
    r = g = b = -7;
    EXPECT_EQ(GetColBlankingStatusNew(&r, &g, &b), 0);
    EXPECT_EQ(r * 100 + g * 10 + b, -777);
}

// Test modes 0 and 2 switch the 16-to-16 mode on and write it with the test
// mode into the 32-bit image.
TEST_F(DecoderTest, TestModesZeroAndTwoSwitchSixteenToSixteenOn) {
    for (int mode : {0, 2}) {
        SetUp();
        iniDLL6619(2);
        bLoad = 1;
        m_n16to16Mode = 0;
        uData[67] = 0xF0000000u;
        uData[107] = 0x80000003u;
        EXPECT_EQ(SetTestMode6619(mode), 0) << mode;
        EXPECT_EQ(m_n16to16Mode, 1) << mode;
        EXPECT_EQ(uData[67] & 3u, 1u) << mode;
        EXPECT_EQ(uData[67] & 0xF0000000u, 0xF0000000u) << mode;
        EXPECT_EQ(uData[107], 0x80000000u | static_cast<uint32_t>(mode)) << mode;
        int got = -1;
        EXPECT_EQ(GetTestMode6619(&got), 0);
        EXPECT_EQ(got, mode);
    }
}

// The six accessors of the 990X interface hand over for any chip: with only
// a 9931 configuration loaded the twins answer that none is loaded.
TEST_F(DecoderTest, HandedOverAccessorsAnswerFromThe990XConfiguration) {
    Image(20, 0);
    int v = -1;
    EXPECT_EQ(SetDoubleClk(3), 5);
    EXPECT_EQ(GetDoubleClk(&v), 5);
    EXPECT_EQ(SetCorrection(1), 5);
    EXPECT_EQ(GetCorrection(&v), 5);
    EXPECT_EQ(SetICNumPerLine(3), 5);
    EXPECT_EQ(GetICNumPerLine(&v), 5);
    EXPECT_EQ(v, -1);
}

// A decoded image fills the gamma bit count (word 984 bits 7-11) and the
// 9931's column-blanking bits (word 959 bits 9, 10, 11) that the getters give.
TEST_F(DecoderTest, DecodedGammaBitsAndColumnBlanking) {
    Image(20, 0);
    usMain[984] = static_cast<uint16_t>((4 << 7) | 0x8001);
    usMain[959] = static_cast<uint16_t>((6 << 9) | 0x8001);
    m_nGammaBits = 0;
    m_nEpSelVR = m_nEpSelVG = m_nEpSelVB = 5;
    ExplainData();
    int a = 0, r = -1, g = -1, b = -1;
    EXPECT_EQ(GetGammaBits(&a), 0);
    EXPECT_EQ(a, 20);
    EXPECT_EQ(GetColBlankingStatusNew(&r, &g, &b), 0);
    EXPECT_EQ(r * 100 + g * 10 + b, 11);
    // The top bit of the field: 16 gives 32 bits.
    usMain[984] = static_cast<uint16_t>(16 << 7);
    ExplainData();
    EXPECT_EQ(GetGammaBits(&a), 0);
    EXPECT_EQ(a, 32);
}

// The DU9832 keeps no PCB version: the getter leaves its output untouched.
TEST_F(DecoderTest, Du9832HasNoPcbVersion) {
    Image(22, 0, 1);
    m_n9739Mode = 1;
    usMain[18] = 0x0200;
    int version = -1;
    EXPECT_EQ(GetPCBVersion(&version), 0);
    EXPECT_EQ(version, -1);
    EXPECT_EQ(SetPCBVersion(0), 0);
    EXPECT_EQ(usMain[18], 0x0200);
}

}  // namespace
