// Slot layouts of the 9918 family: the structure every layout shares, the
// widths of the two-slot, three-slot and 13-slot layouts worked by hand, and
// every slot of every layout on a synthetic bit table.
#include <algorithm>
#include <cstring>

#include "OeSlotLayouts9918.h"
#include "ScanModes.h"
#include "WeightedOe9918Fixture.h"

namespace {

using LayoutTest = WeightedOeTest;

bool Shows(const OeSlot& s, int bit) {
    return s.nBitA == bit || s.nBitB == bit;
}

// In every mode each slot shows the bits of its positions, and loads the one
// bit the next slot shows and it does not (the last slot: the bit at
// position 0).
TEST_F(LayoutTest, EverySlotLoadsTheBitTheNextSlotAdds) {
    for (int id = 0; id < 41; ++id) {
        std::memset(m_par.slots, 0, sizeof(m_par.slots));
        Mode(id, 200, 2.0);
        ASSERT_EQ(Build(), 0) << id;
        const ntmode9918rec& m = ntMode9918[id];
        const int t = m.nTCount;
        for (int g = 0; g < m.nSubframes; ++g) {
            const int32_t* row = m.pCodeTable + g * t;
            for (int k = 0; k < t; ++k) {
                const OeSlot& s = Slot(g, t, k);
                ASSERT_EQ(s.nBitA, row[s.nPosA]) << id;
                if (s.nKind == 0) {
                    EXPECT_EQ(s.nBitB, 16) << id;
                    EXPECT_EQ(s.nPosB, 16) << id;
                    EXPECT_EQ(s.nWidthB, 0) << id;
                } else {
                    ASSERT_EQ(s.nBitB, row[s.nPosB]) << id;
                    EXPECT_TRUE(s.nKind == 2 || s.nKind == 3) << id;
                }
                if (k + 1 < t) {
                    const OeSlot& next = Slot(g, t, k + 1);
                    EXPECT_TRUE(Shows(next, s.nLoadBit) && !Shows(s, s.nLoadBit))
                        << "mode " << id << " slot " << k;
                } else {
                    EXPECT_EQ(s.nLoadBit, row[0]) << id;
                }
            }
            EXPECT_EQ(Slot(g, t, 0).nKind, 0) << id;
            EXPECT_EQ(Slot(g, t, 0).nBitA, row[0]) << id;
        }
    }
}

// Mode 38 (T 2), sub-frame 0 shows 15 / 12; counts 20 and 5, so S = 23036 /
// 20 + 3072 / 5 = 1766.2; slot 200 clocks, F = 184.
TEST_F(LayoutTest, TwoSlotsGiveBitZeroASecondPulseNeverBelowZero) {
    Mode(38, 100, 2.0);
    struct Case {
        double gapAvg;
        int wA1, wB1;  // widths of slot 1: w(p1), rest of p0
    };
    // Budget 2 x 100: w(15) = ceil(200 x 23036 / 1766.2 / 20) = 131, short of
    // F: rest 0, not -53. Budget 2 x 180: w(15) = 235, rest 51; w(12) 70, 126.
    for (const Case& c : {Case{100.0, 70, 0}, Case{20.0, 126, 51}}) {
        m_par.dGapAvg = c.gapAvg;
        ASSERT_EQ(Build(), 0);
        const OeSlot& s0 = Slot(0, 2, 0);
        const OeSlot& s1 = Slot(0, 2, 1);
        EXPECT_EQ(s0.nBitA, 15);
        EXPECT_EQ(s0.nWidthA, 184);
        EXPECT_EQ(s0.nLoadBit, 12);
        EXPECT_EQ(s1.nKind, 2);
        EXPECT_EQ(s1.nBitA, 12);
        EXPECT_EQ(s1.nWidthA, c.wA1) << c.gapAvg;
        EXPECT_EQ(s1.nBitB, 15);
        EXPECT_EQ(s1.nWidthB, c.wB1) << c.gapAvg;
        EXPECT_EQ(s1.nLoadBit, 15);
    }
}

// Mode 0 (T 3), sub-frame 0 shows 15 / 14 / 11 with counts 12, 6 and 1:
// S = 23036 / 12 + 11518 / 6 + 1536 = 5375.33; slot 200 clocks, F = 184,
// E = 176.
TEST_F(LayoutTest, ThreeSlotsSplitBitOneAndKeepANegativeRest) {
    Mode(0, 100, 2.0);
    struct Case {
        double gapAvg;
        int restP0;  // slot 1, pulse B
        int p1;      // slot 1, pulse A: min(w(p1), E - B)
        int restP1;  // slot 2, pulse A
        int p2;      // slot 2, pulse B: w(p2)
    };
    // Budget 3 x 180: w(15) = w(14) = ceil(192.85) = 193, rest 9, so 14 gets
    // 176 - 9 = 167 and the 26 left in slot 2; w(11) = ceil(154.3).
    // Budget 3 x 100: w(15) = w(14) = 108, rest -76 is stored; 108 fits
    // beside it, nothing is left; w(11) = ceil(85.7).
    for (const Case& c : {Case{20.0, 9, 167, 26, 155}, Case{100.0, -76, 108, 0, 86}}) {
        m_par.dGapAvg = c.gapAvg;
        ASSERT_EQ(Build(), 0);
        const OeSlot& s1 = Slot(0, 3, 1);
        const OeSlot& s2 = Slot(0, 3, 2);
        EXPECT_EQ(s1.nKind, 3);
        EXPECT_EQ(s1.nBitA, 14);
        EXPECT_EQ(s1.nBitB, 15);
        EXPECT_EQ(s1.nWidthB, c.restP0) << c.gapAvg;
        EXPECT_EQ(s1.nWidthA, c.p1) << c.gapAvg;
        EXPECT_EQ(s2.nBitA, 14);
        EXPECT_EQ(s2.nWidthA, c.restP1) << c.gapAvg;
        EXPECT_EQ(s2.nBitB, 11);
        EXPECT_EQ(s2.nWidthB, c.p2) << c.gapAvg;
    }
}

// Mode 32 (T 13): slot 1000 clocks, fill gap 24 and split gap 40, so D = 976
// and E = 960. S = 46505 / 8 + 8 / 4 = 5815.125; the first sub-frame holds
// bit 5 at position 10, 4 at 11 and 3 at 12, w = ceil(8.76) = 9, then 5 and
// 5 (4.38, raised to the pulse of 5 as well).
TEST_F(LayoutTest, ThirteenSlotsFillSlotEightWithTheSplitTime) {
    Mode(32, 1000);
    m_par.nGapSplit = 40;
    m_nMinPulse = 5;
    ASSERT_EQ(Build(), 0);
    EXPECT_EQ(Slot(0, 13, 1).nBitA, 5);
    EXPECT_EQ(Slot(0, 13, 1).nWidthA, 9);
    EXPECT_EQ(Slot(0, 13, 1).nWidthB, 976 - 9);  // D - w0(p10)
    EXPECT_EQ(Slot(0, 13, 8).nBitA, 3);
    EXPECT_EQ(Slot(0, 13, 8).nWidthB, 960 - 5);  // E - w0(p12)
    EXPECT_EQ(Slot(0, 13, 9).nWidthB, 976 - 5);  // D - w0(p11)
    // Later sub-frames keep the fills of the first one's bits.
    EXPECT_EQ(Slot(7, 13, 8).nWidthB, 960 - 5);
    EXPECT_EQ(Slot(7, 13, 7).nKind, 0);
    EXPECT_EQ(Slot(7, 13, 7).nWidthA, 1000 - 16);
}

// Every slot of every layout, in the second sub-frame of a bit table whose
// row 0 holds bit 15 - K at position K and row 1 the same with its last two
// positions swapped (so the fills, taken from row 0, differ from the widths
// of row 1). Widths w(b) = 10 + 7b, F = 50, D = 400, E = 380.5; the rows are
// worked from the layout tables.
TEST(SlotLayouts, EverySlotOfEveryLayout) {
    int32_t w[16];
    for (int b = 0; b < 16; ++b) w[b] = 10 + 7 * b;
    const oe9918::SlotTimes times{w, 50, 400.0, 380.5};
    const struct {
        int t, k;
        OeSlot want;
    } rows[] = {
        {2, 0, {0, 14, 16, 0, 16, 50, 0, 15}},        {2, 1, {2, 15, 14, 1, 0, 115, 58, 14}},
        {3, 0, {0, 15, 16, 0, 16, 50, 0, 13}},        {3, 1, {3, 13, 15, 1, 0, 101, 65, 14}},
        {3, 2, {2, 13, 14, 1, 2, 0, 108, 15}},        {4, 0, {0, 15, 16, 0, 16, 50, 0, 14}},
        {4, 1, {3, 14, 15, 1, 0, 108, 65, 12}},       {4, 2, {2, 14, 12, 1, 2, 0, 94, 13}},
        {4, 3, {2, 13, 12, 3, 2, 101, 0, 15}},        {5, 0, {0, 15, 16, 0, 16, 50, 0, 12}},
        {5, 1, {2, 12, 15, 4, 0, 94, 313, 11}},       {5, 2, {2, 11, 15, 3, 0, 87, 306, 14}},
        {5, 3, {3, 14, 15, 1, 0, 934, -554, 13}},     {5, 4, {2, 14, 13, 1, 2, -826, 101, 15}},
        {6, 0, {0, 15, 16, 0, 16, 50, 0, 11}},        {6, 1, {2, 11, 15, 5, 0, 87, 320, 10}},
        {6, 2, {2, 10, 15, 4, 0, 80, 313, 14}},       {6, 3, {3, 14, 15, 1, 0, 948, -568, 13}},
        {6, 4, {2, 14, 13, 1, 2, -840, 1220, 12}},    {6, 5, {2, 12, 13, 3, 2, 94, -1119, 15}},
        {7, 0, {0, 15, 16, 0, 16, 50, 0, 10}},        {7, 1, {2, 10, 15, 6, 0, 80, 327, 9}},
        {7, 2, {2, 9, 15, 5, 0, 73, 320, 11}},        {7, 3, {2, 11, 15, 4, 0, 87, -582, 14}},
        {7, 4, {0, 14, 16, 1, 16, 50, 0, 13}},        {7, 5, {3, 13, 14, 2, 1, 322, 58, 12}},
        {7, 6, {2, 13, 12, 2, 3, -221, 94, 15}},      {8, 0, {0, 15, 16, 0, 16, 50, 0, 9}},
        {8, 1, {2, 9, 15, 7, 0, 73, 334, 8}},         {8, 2, {2, 8, 15, 6, 0, 66, 327, 10}},
        {8, 3, {2, 10, 15, 5, 0, 80, 320, 14}},       {8, 4, {3, 14, 15, 1, 0, 1296, -916, 11}},
        {8, 5, {3, 14, 11, 1, 4, 313, 87, 13}},       {8, 6, {2, 14, 13, 1, 2, -1501, 1881, 12}},
        {8, 7, {2, 12, 13, 3, 2, 94, -1780, 15}},     {9, 0, {0, 15, 16, 0, 16, 50, 0, 8}},
        {9, 1, {2, 8, 15, 8, 0, 66, 341, 7}},         {9, 2, {2, 7, 15, 7, 0, 59, 334, 9}},
        {9, 3, {2, 9, 15, 6, 0, 73, 327, 14}},        {9, 4, {3, 15, 14, 0, 1, -937, 1317, 10}},
        {9, 5, {2, 10, 14, 5, 1, 80, 320, 11}},       {9, 6, {2, 11, 14, 4, 1, 87, 313, 13}},
        {9, 7, {3, 14, 13, 1, 2, -1842, 2222, 12}},   {9, 8, {3, 13, 12, 2, 3, -2121, 94, 15}},
        {10, 0, {0, 15, 16, 0, 16, 50, 0, 7}},        {10, 1, {2, 7, 15, 9, 0, 59, 348, 6}},
        {10, 2, {2, 6, 15, 8, 0, 52, 341, 8}},        {10, 3, {2, 8, 15, 7, 0, 66, 334, 9}},
        {10, 4, {2, 9, 15, 6, 0, 73, 327, 14}},       {10, 5, {3, 15, 14, 0, 1, -1285, 1665, 10}},
        {10, 6, {2, 10, 14, 5, 1, 80, 320, 13}},      {10, 7, {3, 14, 13, 1, 2, -1877, 2257, 11}},
        {10, 8, {2, 11, 13, 4, 2, 87, 313, 12}},      {10, 9, {3, 13, 12, 2, 3, -2469, 94, 15}},
        {11, 0, {0, 15, 16, 0, 16, 50, 0, 6}},        {11, 1, {2, 6, 15, 10, 0, 52, 355, 5}},
        {11, 2, {2, 5, 15, 9, 0, 45, 348, 7}},        {11, 3, {2, 7, 15, 8, 0, 59, 341, 8}},
        {11, 4, {2, 8, 15, 7, 0, 66, 334, 14}},       {11, 5, {3, 14, 15, 1, 0, 1693, -1313, 9}},
        {11, 6, {2, 14, 9, 1, 6, 327, 73, 10}},       {11, 7, {2, 14, 10, 1, 5, 320, 80, 13}},
        {11, 8, {3, 14, 13, 1, 2, -2232, 2612, 11}},  {11, 9, {2, 11, 13, 4, 2, 87, 313, 12}},
        {11, 10, {3, 12, 13, 3, 2, 94, -2824, 15}},   {12, 0, {0, 15, 16, 0, 16, 50, 0, 5}},
        {12, 1, {2, 5, 15, 11, 0, 45, 362, 4}},       {12, 2, {2, 4, 15, 10, 0, 38, 355, 6}},
        {12, 3, {2, 6, 15, 9, 0, 52, 348, 7}},        {12, 4, {2, 7, 15, 8, 0, 59, 341, 8}},
        {12, 5, {2, 8, 15, 7, 0, 66, 334, 14}},       {12, 6, {3, 15, 14, 0, 1, -1675, 2055, 9}},
        {12, 7, {2, 9, 14, 6, 1, 73, 327, 10}},       {12, 8, {2, 10, 14, 5, 1, 80, 320, 13}},
        {12, 9, {3, 14, 13, 1, 2, -2594, 2974, 11}},  {12, 10, {2, 11, 13, 4, 2, 87, 313, 12}},
        {12, 11, {3, 13, 12, 2, 3, -3186, 94, 15}},   {13, 0, {0, 15, 16, 0, 16, 50, 0, 5}},
        {13, 1, {2, 5, 15, 10, 0, 45, 355, 6}},       {13, 2, {2, 6, 15, 9, 0, 52, 348, 7}},
        {13, 3, {2, 7, 15, 8, 0, 59, 341, 8}},        {13, 4, {2, 8, 15, 7, 0, 66, 334, 9}},
        {13, 5, {2, 9, 15, 6, 0, 73, 327, 10}},       {13, 6, {2, 10, 15, 5, 0, 80, -1640, 14}},
        {13, 7, {0, 14, 16, 1, 16, 50, 0, 4}},        {13, 8, {2, 4, 14, 12, 1, 38, 349, 3}},
        {13, 9, {2, 3, 14, 11, 1, 31, 362, 12}},      {13, 10, {2, 12, 14, 3, 1, 94, -653, 13}},
        {13, 11, {0, 13, 16, 2, 16, 50, 0, 11}},      {13, 12, {2, 11, 13, 4, 2, 87, 51, 15}},
        {14, 0, {0, 15, 16, 0, 16, 50, 0, 3}},        {14, 1, {2, 3, 15, 13, 0, 31, 376, 2}},
        {14, 2, {2, 2, 15, 12, 0, 24, 369, 4}},       {14, 3, {2, 4, 15, 11, 0, 38, 362, 5}},
        {14, 4, {2, 5, 15, 10, 0, 45, 355, 6}},       {14, 5, {2, 6, 15, 9, 0, 52, 348, 7}},
        {14, 6, {2, 7, 15, 8, 0, 59, 341, 14}},       {14, 7, {3, 15, 14, 0, 1, -2086, 2466, 8}},
        {14, 8, {2, 8, 14, 7, 1, 66, 334, 9}},        {14, 9, {2, 9, 14, 6, 1, 73, 327, 13}},
        {14, 10, {3, 14, 13, 1, 2, -3019, 3399, 10}}, {14, 11, {2, 10, 13, 5, 2, 80, 320, 11}},
        {14, 12, {2, 11, 13, 4, 2, 87, 313, 12}},     {14, 13, {3, 13, 12, 2, 3, -3931, 94, 15}},
        {15, 0, {0, 15, 16, 0, 16, 50, 0, 2}},        {15, 1, {2, 2, 15, 14, 0, 24, 383, 1}},
        {15, 2, {2, 1, 15, 13, 0, 17, 376, 3}},       {15, 3, {2, 3, 15, 12, 0, 31, 369, 4}},
        {15, 4, {2, 4, 15, 11, 0, 38, 362, 5}},       {15, 5, {2, 5, 15, 10, 0, 45, 355, 6}},
        {15, 6, {2, 6, 15, 9, 0, 52, 348, 14}},       {15, 7, {3, 15, 14, 0, 1, -2128, 2508, 7}},
        {15, 8, {2, 7, 14, 8, 1, 59, 341, 8}},        {15, 9, {2, 8, 14, 7, 1, 66, 334, 9}},
        {15, 10, {2, 9, 14, 6, 1, 73, 327, 13}},      {15, 11, {3, 14, 13, 1, 2, -3402, 3782, 10}},
        {15, 12, {2, 10, 13, 5, 2, 80, 320, 11}},     {15, 13, {2, 11, 13, 4, 2, 87, 313, 12}},
        {15, 14, {3, 13, 12, 2, 3, -4314, 94, 15}},   {16, 0, {0, 15, 16, 0, 16, 50, 0, 1}},
        {16, 1, {2, 1, 15, 15, 0, 17, 390, 0}},       {16, 2, {2, 0, 15, 14, 0, 10, 383, 2}},
        {16, 3, {2, 2, 15, 13, 0, 24, 376, 3}},       {16, 4, {2, 3, 15, 12, 0, 31, 369, 4}},
        {16, 5, {2, 4, 15, 11, 0, 38, 362, 5}},       {16, 6, {2, 5, 15, 10, 0, 45, 355, 6}},
        {16, 7, {2, 6, 15, 9, 0, 52, 348, 14}},       {16, 8, {0, 14, 16, 1, 16, 50, 0, 7}},
        {16, 9, {2, 7, 14, 8, 1, 59, 341, 8}},        {16, 10, {2, 8, 14, 7, 1, 66, 334, 9}},
        {16, 11, {2, 9, 14, 6, 1, 73, 327, 13}},      {16, 12, {3, 14, 13, 1, 2, -944, 1324, 10}},
        {16, 13, {2, 10, 13, 5, 2, 80, 320, 12}},     {16, 14, {3, 13, 12, 2, 3, -1543, 1923, 11}},
        {16, 15, {3, 12, 11, 3, 4, -1829, 87, 15}},
    };
    int32_t bits[32];
    OeSlot slots[16];
    int lastT = 0;
    for (const auto& r : rows) {
        if (r.t != lastT) {
            lastT = r.t;
            for (int k = 0; k < r.t; ++k) bits[k] = bits[r.t + k] = 15 - k;
            std::swap(bits[2 * r.t - 1], bits[2 * r.t - 2]);
            std::memset(slots, 0, sizeof(slots));
            ASSERT_TRUE(oe9918::FillSubframe(slots, bits, r.t, 1, times)) << r.t;
        }
        const OeSlot& s = slots[r.k];
        const OeSlot& x = r.want;
        SCOPED_TRACE(testing::Message() << "T " << r.t << " slot " << r.k);
        EXPECT_EQ(s.nKind, x.nKind);
        EXPECT_EQ(s.nBitA, x.nBitA);
        EXPECT_EQ(s.nBitB, x.nBitB);
        EXPECT_EQ(s.nPosA, x.nPosA);
        EXPECT_EQ(s.nPosB, x.nPosB);
        EXPECT_EQ(s.nWidthA, x.nWidthA);
        EXPECT_EQ(s.nWidthB, x.nWidthB);
        EXPECT_EQ(s.nLoadBit, x.nLoadBit);
    }
}

}  // namespace
