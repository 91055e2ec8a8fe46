// Bit counts, pulse widths, the minimum pulse and the bit weights of the 9918
// family's weighted OE table; expected values worked from the base weights
// 1, 2, 4 ... 128, 192, 384, 768, 1536, 3072, 5759, 11518, 23036 (sum 46520).
#include <vector>

#include "ScanModes.h"
#include "WeightedOe9918Fixture.h"

namespace {

using CountTest = WeightedOeTest;

TEST_F(CountTest, Mode0CountsTheSlotsOfEachBit) {
    Mode(0, 64);
    countNum(&m_par);
    // Bit 15 in all 12 sub-frames; position 1 holds 14 six, 13 four and 12
    // two times; position 2 every bit 0..11 once.
    const int expected[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 4, 6, 12};
    for (int b = 0; b < 16; ++b) EXPECT_EQ(m_par.nBitCount[b], expected[b]) << b;
}

TEST_F(CountTest, Mode39ShowsBit0NowhereSoItsCountBecomes65535) {
    Mode(39, 100, 2.0);
    countNum(&m_par);
    EXPECT_EQ(m_par.nBitCount[0], 0);
    ASSERT_EQ(GetOETable(&m_par), 0);
    EXPECT_EQ(m_par.nBitCount[0], 65535);
    EXPECT_EQ(m_par.nBitCount[15], 16);  // two of every three sub-frames
    for (int i = 0; i < 48; ++i) {
        EXPECT_NE(m_par.slots[i].nBitA, 0) << i;
        EXPECT_NE(m_par.slots[i].nBitB, 0) << i;
    }
    // Its weight is the compensation of 65535 slots, never below 0; formed
    // in 64 bits, so 40000 does not wrap.
    for (int corr : {2, -1, 40000}) {
        m_par.nOeCorr = corr;
        ComputeWeight(&m_par, 0);
        EXPECT_EQ(m_par.dWeight[15], corr < 0 ? 0.0 : 65535.0 * corr) << corr;
    }
}

// Every mode's table as the mode list describes it.
TEST_F(CountTest, BitTablesHoldEveryBitOncePerSubframe) {
    const int tg[41][2] = {{3, 12}, {3, 16}, {3, 24}, {3, 32}, {4, 12}, {4, 16}, {4, 24},
                           {4, 32}, {5, 12}, {5, 16}, {5, 24}, {5, 32}, {6, 8},  {6, 12},
                           {6, 24}, {6, 32}, {7, 8},  {7, 12}, {7, 24}, {7, 32}, {8, 8},
                           {8, 12}, {8, 16}, {8, 18}, {9, 6},  {9, 8},  {10, 6}, {10, 8},
                           {11, 4}, {11, 6}, {12, 4}, {12, 6}, {13, 8}, {14, 3}, {14, 4},
                           {15, 2}, {15, 3}, {16, 1}, {2, 30}, {2, 24}, {2, 18}};
    for (int id = 0; id < 41; ++id) {
        const ntmode9918rec& m = ntMode9918[id];
        ASSERT_EQ(m.nModeId, id);
        const int t = m.nTCount, g = m.nSubframes;
        ASSERT_EQ(t, tg[id][0]) << id;
        ASSERT_EQ(g, tg[id][1]) << id;
        ASSERT_NE(m.pCodeTable, nullptr) << id;
        const int32_t* tbl = m.pCodeTable;
        bool shown[16] = {};
        for (int s = 0; s < g; ++s) {
            bool inSub[16] = {};
            for (int k = 0; k < t; ++k) {
                const int b = tbl[s * t + k];
                ASSERT_TRUE(b >= 0 && b < 16) << id;
                EXPECT_FALSE(inSub[b]) << "mode " << id << " sub-frame " << s;
                inSub[b] = shown[b] = true;
                // Leading positions hold 15, 14, ... in every sub-frame;
                // with T of 5 or more (but mode 34) the first sub-frame
                // holds the highest bit of each varying position.
                if (t >= 5 && id != 34) {
                    EXPECT_LE(b, tbl[k]) << id;
                }
                if (t >= 3 && k < t - 2) {
                    EXPECT_EQ(b, 15 - k) << id;
                }
            }
        }
        for (int b = 0; b < 16; ++b) EXPECT_EQ(shown[b], !(id == 39 && b == 0)) << id << " " << b;
        for (int i = t * g; i < 512; ++i) ASSERT_EQ(tbl[i], 0) << id;
    }
    EXPECT_EQ(ntMode9918[41].nModeId, 41);
    EXPECT_EQ(ntMode9918[41].pCodeTable, nullptr);
}

TEST_F(CountTest, TheEndRecordHasNoBitTable) {
    Mode(41, 64);
    m_par.nBitCount[3] = 7;
    m_par.slots[0].nWidthA = 9;
    countNum(&m_par);
    EXPECT_EQ(GetOETable(&m_par), -1);
    EXPECT_EQ(m_par.slots[0].nWidthA, 9);
    // A row outside the table, or a missing record, likewise.
    m_par.nModeRow = 100;
    EXPECT_EQ(GetOETable(&m_par), -1);
    EXPECT_EQ(GetOETable(nullptr), -1);
}

// Mode 37 (T 16, one sub-frame): every count is 1, so S is the sum of the
// base weights. A slot of 5835 clocks makes the budget 16 x 5815 = 2 x 46520
// and every total twice its base weight; F = 5819, D = E = 5811.
class Mode37Test : public WeightedOeTest {
protected:
    void SetUp() override {
        WeightedOeTest::SetUp();
        Mode(37, 5835);
    }
    // The width w of bits 0..11, read where the layout shows it.
    static int W(int bit) {
        if (bit <= 6) return m_par.slots[bit + 1].nWidthA;
        if (bit == 11) return m_par.slots[15].nWidthB;
        const int slot[] = {9, 10, 11, 13};
        return m_par.slots[slot[bit - 7]].nWidthA;
    }
};

TEST_F(Mode37Test, EveryCountIsOneAndSIsTheSumOfTheBaseWeights) {
    ASSERT_EQ(Build(), 0);
    for (int b = 0; b < 16; ++b) EXPECT_EQ(m_par.nBitCount[b], 1) << b;
    const int expectedW[12] = {2, 4, 8, 16, 32, 64, 128, 256, 384, 768, 1536, 3072};
    for (int b = 0; b < 12; ++b) EXPECT_EQ(W(b), expectedW[b]) << b;
    // The whole sub-frame: kind, bit A, position A, width A, bit B,
    // position B, width B, load bit. Bit 15 has no rest slot: F and the
    // seven fills, whatever its w of 46072.
    const int expected[16][8] = {
        {0, 15, 0, 5819, 16, 16, 0, 0},    {2, 0, 15, 2, 15, 0, 5809, 1},
        {2, 1, 14, 4, 15, 0, 5807, 2},     {2, 2, 13, 8, 15, 0, 5803, 3},
        {2, 3, 12, 16, 15, 0, 5795, 4},    {2, 4, 11, 32, 15, 0, 5779, 5},
        {2, 5, 10, 64, 15, 0, 5747, 6},    {2, 6, 9, 128, 15, 0, 5683, 14},
        {0, 14, 1, 5819, 16, 16, 0, 7},    {2, 7, 8, 256, 14, 1, 5555, 8},
        {2, 8, 7, 384, 14, 1, 5427, 9},    {2, 9, 6, 768, 14, 1, 5043, 13},
        {3, 14, 1, 1192, 13, 2, 4619, 10}, {2, 10, 5, 1536, 13, 2, 4275, 12},
        {3, 13, 2, 2624, 12, 3, 3187, 11}, {3, 12, 3, 2957, 11, 4, 3072, 15},
    };
    for (int k = 0; k < 16; ++k) {
        const OeSlot& s = m_par.slots[k];
        const int got[8] = {s.nKind, s.nBitA, s.nPosA,   s.nWidthA,
                            s.nBitB, s.nPosB, s.nWidthB, s.nLoadBit};
        for (int m = 0; m < 8; ++m)
            EXPECT_EQ(got[m], expected[k][m]) << "slot " << k << " member " << m;
    }
    // Weights, most significant bit first: bit 15 gets F and the fills,
    // the others their w.
    m_par.nOeCorr = 0;
    ComputeWeight(&m_par, 1);
    const double weights[16] = {46242, 23036, 11518, 6144, 3072, 1536, 768, 384,
                                256,   128,   64,    32,   16,   8,    4,   2};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m_par.dWeight[i], weights[i]) << i;
    // A negative compensation takes count x correction off, down to 0.
    m_par.nOeCorr = -100;
    ComputeWeight(&m_par, 2);
    const double lowered[16] = {46142, 22936, 11418, 6044, 2972, 1436, 668, 284,
                                156,   28,    0,     0,    0,    0,    0,   0};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m_par.dWeight[i], lowered[i]) << i;
}

// The minimum-pulse step on totals 2, 4, 8, 16, ... (bits 0, 1, 2, 3, ...).
TEST_F(Mode37Test, MinimumPulseRaisesTheLowestTotals) {
    struct Case {
        int pulse;
        int w0, w1, w2, w3;
    };
    const std::vector<Case> cases = {
        {1, 2, 4, 8, 16},          // below total[0]: nothing changes
        {2, 2, 4, 8, 16},          // at total[0]: nothing changes
        {3, 3, 6, 8, 16},          // m = 2 (8 >= 6): total[1] = 5 / 2 + 3 = 5.5
        {5, 5, 9, 13, 16},         // m = 3 (16 >= 10): steps of 11 / 3 from 5
        {23037, 23037, 4, 8, 16},  // above half of every total: m = 0
    };
    for (const Case& c : cases) {
        m_nMinPulse = c.pulse;
        std::memset(m_par.slots, 0, sizeof(m_par.slots));
        ASSERT_EQ(Build(), 0);
        EXPECT_EQ(W(0), c.w0) << c.pulse;
        EXPECT_EQ(W(1), c.w1) << c.pulse;
        EXPECT_EQ(W(2), c.w2) << c.pulse;
        EXPECT_EQ(W(3), c.w3) << c.pulse;
        EXPECT_EQ(W(11), 3072) << c.pulse;
    }
}

// Only base weights with bit 1 above twice bit 0 can put total[1] at twice
// a pulse above total[0]: here 1, 10, 4, ... (sum 46528), a slot of 5836
// clocks, totals twice the weights: 2, 20, 8.
TEST_F(Mode37Test, TotalOneAtTwiceThePulseMovesOnlyTotalZero) {
    double base[16];
    for (int i = 0; i < 16; ++i) base[i] = m_dBaseWeight_16_16[i];
    base[1] = 10;
    m_par.pBaseWeight = base;
    Mode(37, 5836);
    for (int pulse : {3, 10}) {
        m_nMinPulse = pulse;
        ASSERT_EQ(Build(), 0);
        EXPECT_EQ(W(0), pulse);
        EXPECT_EQ(W(1), 20);
        EXPECT_EQ(W(2), 8);
    }
}

// The row's ratio scales every total and the one-pulse time: at 0.5 the
// totals are the base weights and F = trunc(5819 x 0.5) = 2909.
TEST_F(Mode37Test, TheRatioScalesTotalsAndTheOnePulseTime) {
    Mode(37, 5835, 1.0, 0.5);
    ASSERT_EQ(Build(), 0);
    const int expectedW[12] = {1, 2, 4, 8, 16, 32, 64, 128, 192, 384, 768, 1536};
    for (int b = 0; b < 12; ++b) EXPECT_EQ(W(b), expectedW[b]) << b;
    EXPECT_EQ(m_par.slots[0].nWidthA, 2909);
}

// A pulse equal to total[0] changes nothing even where a ramp would: base
// weights 1, 1.5, 4, ... (sum 46519.5) and a slot of 5834.9375 clocks make
// the totals 2, 3, 8; a ramp to total[2] would put total[1] at 5.
TEST_F(Mode37Test, APulseAtTotalZeroLeavesTheTotals) {
    double base[16];
    for (int i = 0; i < 16; ++i) base[i] = m_dBaseWeight_16_16[i];
    base[1] = 1.5;
    m_par.pBaseWeight = base;
    Mode(37, 1, 5834.9375);
    m_nMinPulse = 2;
    ASSERT_EQ(Build(), 0);
    EXPECT_EQ(W(0), 2);
    EXPECT_EQ(W(1), 3);
    EXPECT_EQ(W(2), 8);
}

// Mode 32 (T 13, 8 sub-frames) holds w[0] at the pulse and w[1] at 3/2 of it
// even where the totals are far larger: with a slot of 100000 clocks
// total[0] is 13 x 99980 / 5815.125 = 223.5. Position 12 shows bit 0 in
// sub-frame 7 and bit 1 in sub-frame 3, as pulse A of slot 8.
TEST_F(WeightedOeTest, Mode32FollowsTheMinimumPulseForItsTwoLowestBits) {
    Mode(32, 100000);
    for (int pulse : {5, 7}) {
        m_nMinPulse = pulse;
        ASSERT_EQ(Build(), 0);
        ASSERT_EQ(Slot(7, 13, 8).nBitA, 0);
        EXPECT_EQ(Slot(7, 13, 8).nWidthA, pulse);
        ASSERT_EQ(Slot(3, 13, 8).nBitA, 1);
        EXPECT_EQ(Slot(3, 13, 8).nWidthA, 3 * pulse / 2);
    }
}

// A slot of 40 clocks: totals 0.045 up to 137.35 for bit 12; a pulse of 25
// ramps bits 0 to 10 towards total[11] = 68.68, so w = 25, 29, 17, 10, 6, ...
// 9 for bits 0 to 11, 18 for bit 12 and 33 for bit 13; then bits 2 to 12 rise
// to 25 and bit 13 stays. F = 40 - 16 = 24.
TEST_F(WeightedOeTest, Mode32RaisesBitsTwoToTwelveToTheMinimumPulse) {
    Mode(32, 40);
    m_nMinPulse = 25;
    ASSERT_EQ(Build(), 0);
    struct SPulse {
        int slot, bit;
    };
    for (const SPulse p : {SPulse{1, 5}, SPulse{8, 3}, SPulse{10, 12}, SPulse{12, 11}}) {
        ASSERT_EQ(Slot(0, 13, p.slot).nBitA, p.bit) << p.slot;
        EXPECT_EQ(Slot(0, 13, p.slot).nWidthA, 25) << p.bit;
    }
    EXPECT_EQ(Slot(0, 13, 0).nWidthA, 24);
}

TEST_F(WeightedOeTest, DealOERaisesLastPositionWidthsOfZeroOrLessToOne) {
    Mode(0, 64);  // T 3: position 2 is the last
    auto set = [](int i, int posA, int wA, int posB, int wB) {
        m_par.slots[i].nPosA = posA;
        m_par.slots[i].nWidthA = wA;
        m_par.slots[i].nPosB = posB;
        m_par.slots[i].nWidthB = wB;
    };
    struct Case {
        int trim;
        int a[4], b[4];  // widths after DealOE of slots 2, 5, 8, 40
    };
    for (const Case& c :
         {Case{0, {0, 1, 1, 0}, {1, 0, 30, 0}}, Case{10, {0, 1, 1, 0}, {1, 0, 20, 0}},
          Case{30, {0, 1, 1, 0}, {1, 0, 1, 0}}}) {
        set(2, 1, 0, 2, 0);    // only the last-position pulse is raised
        set(5, 2, -7, 16, 0);  // one-pulse slot, last position
        set(8, 2, 1, 2, 30);
        set(40, 2, 0, 2, 0);  // past the mode's 36 slots: untouched
        m_par.nLastTrim = c.trim;
        EXPECT_EQ(DealOE(&m_par), 0);
        const int slots[4] = {2, 5, 8, 40};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(m_par.slots[slots[i]].nWidthA, c.a[i]) << c.trim << " slot " << slots[i];
            EXPECT_EQ(m_par.slots[slots[i]].nWidthB, c.b[i]) << c.trim << " slot " << slots[i];
        }
    }
}

TEST_F(WeightedOeTest, ComputeWeightSumsEachBitsPulsesAndStartsFromZero) {
    Mode(37, 64);
    countNum(&m_par);
    // Slot k shows bit 15 - k with width 100 + k, and bit 0 once more as B.
    for (int k = 0; k < 16; ++k) {
        m_par.slots[k] = OeSlot{0, 15 - k, 16, k, 16, 100 + k, 0, 0};
    }
    m_par.slots[3].nBitB = 0;
    m_par.slots[3].nWidthB = 50;
    m_par.slots[16] = OeSlot{0, 5, 16, 0, 16, 999, 0, 0};  // outside the mode
    m_par.nOeCorr = 5;
    ComputeWeight(&m_par, 0);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(m_par.dWeight[i], 105.0 + i) << i;
    EXPECT_EQ(m_par.dWeight[15], 115.0 + 50.0 + 5.0);
    m_par.nOeCorr = -103;
    ComputeWeight(&m_par, 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m_par.dWeight[i], 0.0) << i;
    EXPECT_EQ(m_par.dWeight[4], 1.0);
    EXPECT_EQ(m_par.dWeight[15], 62.0);
}

}  // namespace
