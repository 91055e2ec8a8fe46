// Slot layouts of the 9918 family: the structure every layout shares, and the
// widths of the two-slot, three-slot and 13-slot layouts worked by hand.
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

}  // namespace
