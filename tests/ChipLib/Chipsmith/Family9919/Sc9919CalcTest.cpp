// The 9919's OE widths per bit, segmentation, flattened tables, light model
// and float 16-to-16 method, against values worked by hand from small tables.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "ScanModes.h"
#include "Sc9919.h"

namespace {

// BaseWeight9919_ adds up to 66108: a segment length of 66108 per sub-frame
// turns every weight into itself times the sub-frame count.
constexpr int kWeightSum = 66108;

TEST(Sc9919Widths, RatioSelectsTheWeights) {
    EXPECT_EQ(calcBaseWeight9919(2.0)[0], 4);
    EXPECT_EQ(calcBaseWeight9919(2.0)[5], 64);
    EXPECT_EQ(calcBaseWeight9919(1.999)[0], 2);
    EXPECT_EQ(calcBaseWeight9919(1.999)[5], 39);
}

TEST(Sc9919Widths, AbsentBitsGetNoWidthAndNoRamp) {
    int32_t bits[512] = {15, 14};
    int32_t oe[16];
    OeCalc9919(oe, BaseWeight9919_, kWeightSum, 2, 1, bits, 1, 5);
    EXPECT_EQ(oe[15], 32768);
    EXPECT_EQ(oe[14], 16384);
    for (int b = 0; b < 14; ++b) EXPECT_EQ(oe[b], 0) << b;
}

// All 16 bits once over 4 x 4 slots, four sub-frames: raw = 4 x weight. With
// minimum 40 the highest width at or below 80 is bit 2 (64): it becomes 80,
// D = (80 - 40) / 2 = 20, bit 0 = 40, bit 1 = 40 + 20 = 60.
TEST(Sc9919Widths, LowBitsRampFromTheMinimum) {
    int32_t bits[512];
    for (int i = 0; i < 16; ++i) bits[i] = i;
    int32_t oe[16];
    OeCalc9919(oe, BaseWeight9919_, kWeightSum, 4, 4, bits, 1, 40);
    EXPECT_EQ(oe[0], 40);
    EXPECT_EQ(oe[1], 60);
    EXPECT_EQ(oe[2], 80);
    EXPECT_EQ(oe[3], 128);
    EXPECT_EQ(oe[15], 131072);
}

// Same table: light = widths; sum 40 + 60 + 80 + 4 x (66108 - 28) = 264500;
// start = 42 x 65535 / 264500 = 10, step = 22 x 65535 / 264500 = 5.
TEST(Sc9919Widths, GammaStartAndStep) {
    int32_t bits[512];
    for (int i = 0; i < 16; ++i) bits[i] = i;
    int32_t oe[16];
    int start = -1, step = -1;
    OeStartStepCalc9919(oe, kWeightSum, 4, 4, bits, 1, 2.0, 40, 0, &start, &step);
    EXPECT_EQ(start, 10);
    EXPECT_EQ(step, 5);
}

// Bits 15 and 14 without light: the start and step entries past bit 15 read 0.
TEST(Sc9919Widths, GammaStartWithoutHighLightStaysInTheTable) {
    int32_t bits[512] = {3, 4};
    int32_t oe[16];
    int start = -1, step = -1;
    OeStartStepCalc9919(oe, kWeightSum, 2, 1, bits, 1, 2.0, 5, 0, &start, &step);
    EXPECT_EQ(start, 2 * 65535 / (32 + 64));
    EXPECT_EQ(step, 2 * 65535 / (32 + 64));
}

TEST(Sc9919Widths, GammaStartIsRaisedAndTheStepIsAThird) {
    const struct {
        int start, wantStart, wantStep;
    } cases[] = {{0, 2, 1}, {2, 2, 1}, {5, 5, 1}, {9, 9, 3}, {30, 30, 10}};
    for (const auto& c : cases) {
        int start = c.start, step = 0;
        Sc9919GammaStartStep(&start, &step);
        EXPECT_EQ(start, c.wantStart) << c.start;
        EXPECT_EQ(step, c.wantStep) << c.start;
    }
}

// Widths of real rows, where bits repeat (so the divided widths round up in
// OeCalc9919 and not in the gamma twin), some bits are absent and the ramp
// meets its floor, worked by hand (python3). With all 16 bits once and
// minimum 128, bit 5 (256) equals twice the minimum and starts the ramp.
TEST(Sc9919Widths, RowsOfTheScanTable) {
    struct SCase {
        int key;  // -1: all 16 bits once over 4 x 4
        int segLen, minOe;
        double ratio;
        int offset;
        std::vector<int> up, down;
        int start, step;
    };
    const SCase cases[] = {
        {0,
         1000,
         10,
         2.0,
         0,
         {10, 16, 11, 14, 17, 20, 35, 70, 139, 139, 279, 279, 558, 558, 744, 744},
         {10, 16, 11, 14, 17, 20, 34, 69, 139, 139, 278, 278, 557, 557, 743, 743},
         21,
         14},
        {17,
         5000,
         40,
         2.0,
         7,
         {0, 0, 0, 0, 0, 0, 0, 135, 271, 271, 542, 542, 2168, 4337, 4337, 4337},
         {0, 0, 0, 0, 0, 0, 0, 135, 271, 271, 542, 542, 2168, 4337, 4337, 4337},
         16,
         3},
        {16,
         37,
         3,
         1.2,
         -5,
         {3, 6, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 6, 10, 19},
         {3, 6, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 6, 9, 18},
         458,
         611},
        {11,
         100,
         10,
         1.999,
         0,
         {10, 36, 31, 44, 57, 70, 83, 64, 72, 40, 22, 16, 17, 20, 25, 50},
         {10, 36, 31, 44, 57, 70, 83, 64, 72, 40, 22, 16, 17, 20, 24, 49},
         207,
         483},
        {12,
         300,
         8,
         2.0,
         -3,
         {8, 8, 10, 12, 14, 16, 18, 20, 22, 16, 33, 65, 130, 130, 130, 149},
         {8, 8, 10, 12, 14, 16, 18, 20, 22, 16, 32, 65, 130, 130, 130, 148},
         109,
         62},
        {14,
         60,
         5,
         2.0,
         2,
         {5, 13, 10, 14, 18, 11, 13, 7, 5, 5, 5, 5, 5, 10, 15, 30},
         {5, 13, 10, 14, 18, 11, 13, 7, 5, 5, 5, 5, 5, 10, 14, 29},
         482,
         536},
        // Bit 7 is the highest at or below 140, but bit 6 is absent: no ramp;
        // without offset the absent bits have no light, so the start is bit 7's.
        {17,
         5000,
         70,
         2.0,
         0,
         {0, 0, 0, 0, 0, 0, 0, 135, 271, 271, 542, 542, 2168, 4337, 4337, 4337},
         {0, 0, 0, 0, 0, 0, 0, 135, 271, 271, 542, 542, 2168, 4337, 4337, 4337},
         257,
         259},
        {-1,
         kWeightSum,
         128,
         2.0,
         0,
         {128, 153, 178, 203, 228, 256, 512, 1024, 2048, 2048, 4096, 8192, 16384, 32768, 65536,
          131072},
         {128, 153, 178, 203, 228, 256, 512, 1024, 2048, 2048, 4096, 8192, 16384, 32768, 65536,
          131072},
         32,
         6},
    };
    int32_t identity[512] = {};
    for (int i = 0; i < 16; ++i) identity[i] = i;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        int nT = 4, nSub = 4;
        const int32_t* bits = identity;
        if (c.key >= 0) {
            const ntmode9919rec* p = ntMode9919;
            while (p->nModeId != c.key && p->nModeId != 95) ++p;
            ASSERT_EQ(p->nModeId, c.key);
            const ntmode9919ext e = Sc9919ExtRow(*p);
            nT = e.nT;
            nSub = e.nSub;
            bits = e.pBitTbl;
        }
        int32_t oe[16];
        OeCalc9919(oe, calcBaseWeight9919(c.ratio), c.segLen, nT, nSub, bits, 0, c.minOe);
        EXPECT_EQ(std::vector<int>(oe, oe + 16), c.up);
        int start = -1, step = -1;
        OeStartStepCalc9919(oe, c.segLen, nT, nSub, bits, 0, c.ratio, c.minOe, c.offset, &start,
                            &step);
        EXPECT_EQ(std::vector<int>(oe, oe + 16), c.down);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(step, c.step);
    }
}

// Every routine over the bit table of each pattern, worked by hand from the
// written-out steps and the descriptor tables (python3): the records are
// compared by the sum of (place + 1) x field over their 11 fields, after a
// fill of 777 that the fields a routine leaves alone keep. The 9-slot engine
// runs on the 10-slot table without its column 8; the bit-15-only twin of
// the 2-slot routine on the table of key 0.
int64_t SegmentedSum(int nT, int nSub) {
    const int32_t* f = reinterpret_cast<const int32_t*>(Toe9919);
    int64_t sum = 0;
    for (int i = 0; i < nT * nSub * 11; ++i) sum += static_cast<int64_t>(i + 1) * f[i];
    return sum;
}

void FillRecords() {
    int32_t* f = reinterpret_cast<int32_t*>(Toe9919);
    for (int i = 0; i < 11 * kToe9919Records; ++i) f[i] = 777;
}

TEST(Sc9919Segmentation, EveryRoutineOnItsRows) {
    struct SCase {
        int key, segLen, minPulse;
        double ratio;
        int64_t sum;
    };
    const SCase cases[] = {
        {0, 5000, 5, 2.0, 106311378},  {0, 1000, 20, 1.2, 49066738},
        {1, 5000, 5, 2.0, 89246814},   {1, 1000, 20, 1.2, 41174352},
        {2, 5000, 5, 2.0, 73960101},   {2, 1000, 20, 1.2, 34070573},
        {3, 5000, 5, 2.0, 127168724},  {3, 1000, 20, 1.2, 75024048},
        {4, 5000, 5, 2.0, 64147138},   {4, 1000, 20, 1.2, 29630172},
        {5, 5000, 5, 2.0, 230468417},  {5, 1000, 20, 1.2, 167075192},
        {6, 5000, 5, 2.0, 321615271},  {6, 1000, 20, 1.2, 245791185},
        {7, 5000, 5, 2.0, 71606559},   {7, 1000, 20, 1.2, 42159712},
        {8, 5000, 5, 2.0, 36085129},   {8, 1000, 20, 1.2, 16643186},
        {9, 5000, 5, 2.0, 86711801},   {9, 1000, 20, 1.2, 58092446},
        {10, 5000, 5, 2.0, 52556929},  {10, 1000, 20, 1.2, 30925411},
        {11, 5000, 5, 2.0, 240482591}, {11, 1000, 20, 1.2, 192558663},
        {12, 5000, 5, 2.0, 31824017},  {12, 1000, 20, 1.2, 18651748},
        {14, 5000, 5, 2.0, 208737299}, {14, 1000, 20, 1.2, 178360361},
        {15, 5000, 5, 2.0, 60787753},  {15, 1000, 20, 1.2, 49952187},
        {16, 5000, 5, 2.0, 152929204}, {16, 1000, 20, 1.2, 135439037},
        {17, 5000, 5, 2.0, 4006117},   {17, 1000, 20, 1.2, 1809703},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.segLen);
        const ntmode9919rec* p = ntMode9919;
        while (p->nModeId != c.key && p->nModeId != 95) ++p;
        ASSERT_EQ(p->nModeId, c.key);
        const ntmode9919ext e = Sc9919ExtRow(*p);
        FillRecords();
        int32_t oe[16];
        e.pOeSeg(Toe9919, oe, c.segLen, e.nT, e.nSub, e.pBitTbl, 1, c.minPulse, c.ratio);
        EXPECT_EQ(SegmentedSum(e.nT, e.nSub), c.sum);
    }
    int32_t nine[512] = {};
    for (int s = 0; s < 12; ++s)
        for (int c = 0, k = 0; c < 10; ++c)
            if (c != 8) nine[s * 9 + k++] = T10_12_TABLE_9919[s * 10 + c];
    FillRecords();
    int32_t oe[16];
    OeSegmentation9T9919(Toe9919, oe, 5000, 9, 12, nine, 1, 5, 2.0);
    EXPECT_EQ(SegmentedSum(9, 12), 170804432);
    FillRecords();
    OeSegmentation2T9919_oneFrm(Toe9919, oe, 5000, 2, 36, T2_36_TABLE_9919, 1, 5, 2.0);
    EXPECT_EQ(SegmentedSum(2, 36), 99529770);
}

// Two sub-frames (15, 3) and (15, 4), p = 5, L = 66108: oe[15] = 32768,
// oe[3] = 64, oe[4] = 128 (the ramp stops at bit 14, which is absent).
// Slot 1 of sub-frame 0: 59 | 74 | 5 (f ends at 128: 128 + 5 - 59 = 74);
// sub-frame 1: 123 | 10 | 5. Slot 0: (2 x 32768 - 84) / 2 = 32726.
TEST(Sc9919Segmentation, TwoSlotsBalanceBit15) {
    int32_t bits[512] = {15, 3, 15, 4};
    std::vector<Deconstrct9919> out(4);
    int32_t oe[16];
    OeSegmentation2T9919(out.data(), oe, kWeightSum, 2, 2, bits, 0, 5, 2.0);
    const Deconstrct9919& a = out[1];
    EXPECT_EQ(a.nPieces, 3);
    EXPECT_EQ(a.nBit1, 3);
    EXPECT_EQ(a.nBit2, 15);
    EXPECT_EQ(a.nBit3, 3);
    EXPECT_EQ(a.nCol1, 1);
    EXPECT_EQ(a.nCol2, 0);
    EXPECT_EQ(a.nWidth1, 59);
    EXPECT_EQ(a.nWidth2, 74);
    EXPECT_EQ(a.nWidth3, 5);
    EXPECT_EQ(a.nNextBit, 15);
    EXPECT_EQ(out[3].nWidth1, 123);
    EXPECT_EQ(out[3].nWidth2, 10);
    for (int s = 0; s < 2; ++s) {
        const Deconstrct9919& r = out[2 * s];
        EXPECT_EQ(r.nPieces, 1);
        EXPECT_EQ(r.nBit1, 15);
        EXPECT_EQ(r.nBit2, 16);
        EXPECT_EQ(r.nCol2, 16);
        EXPECT_EQ(r.nWidth2, 0);
        EXPECT_EQ(r.nWidth1, 32726);
        EXPECT_EQ(r.nNextBit, s == 0 ? 3 : 4);
    }
    // Bit 15 over all pieces: 2 x 32726 + 74 + 10 = 2 x oe[15].
    EXPECT_EQ(oe[15], 32768);

    int32_t widths[16], flat[16];
    GetOeTblBitTbl(out.data(), 2, 2, widths, flat);
    const int32_t wantW[8] = {32726, 59, 74, 5, 32726, 123, 10, 5};
    const int32_t wantB[8] = {15, 3, 15, 3, 15, 4, 15, 4};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(widths[i], wantW[i]) << i;
        EXPECT_EQ(flat[i], wantB[i]) << i;
    }
}

// Every bit-15 piece of a three-slot mode adds up to oe[15] x sub-frames,
// up to one clock of truncation per sub-frame.
TEST(Sc9919Segmentation, ThreeSlotsKeepTheLightOfBit15) {
    std::vector<Deconstrct9919> out(28 * 3);
    int32_t oe[16];
    OeSegmentation3T9919(out.data(), oe, 20000, 3, 28, T3_28_TABLE_9919, 0, 5, 2.0);
    long long sum = 0;
    for (const Deconstrct9919& r : out) {
        const int32_t bit[3] = {r.nBit1, r.nBit2, r.nBit3};
        const int32_t w[3] = {r.nWidth1, r.nWidth2, r.nWidth3};
        for (int i = 0; i < r.nPieces; ++i)
            if (bit[i] == 15) sum += w[i];
    }
    EXPECT_LE(sum, 28LL * oe[15]);
    EXPECT_GE(sum, 28LL * oe[15] - 28);
}

TEST(Sc9919Segmentation, EngineSlotZeroFillsWithColumnZero) {
    std::vector<Deconstrct9919> out(24 * 6);
    int32_t oe[16];
    OeSegmentation6T9919(out.data(), oe, 6000, 6, 24, T6_24_TABLE_9919, 0, 5, 2.0);
    for (int s = 0; s < 24; ++s) {
        const Deconstrct9919& r = out[s * 6];
        EXPECT_EQ(r.nPieces, 1);
        EXPECT_EQ(r.nBit1, T6_24_TABLE_9919[s * 6]);
        EXPECT_EQ(r.nWidth1, 1000);
        EXPECT_EQ(r.nNextBit, T6_24_TABLE_9919[s * 6 + 5]);
        EXPECT_EQ(out[s * 6 + 1].nBit1, T6_24_TABLE_9919[s * 6 + 5]);
    }
}

TEST(Sc9919Segmentation, RoutinesRefuseAnotherSlotCount) {
    std::vector<Deconstrct9919> out(8);
    std::memset(out.data(), 0x5A, out.size() * sizeof(Deconstrct9919));
    int32_t oe[16] = {};
    OeSegmentation6T9919(out.data(), oe, 6000, 4, 2, T6_24_TABLE_9919, 0, 5, 2.0);
    OeSegmentation3T9919(out.data(), oe, 6000, 2, 4, T3_28_TABLE_9919, 0, 5, 2.0);
    for (const Deconstrct9919& r : out) EXPECT_EQ(r.nPieces, 0x5A5A5A5A);
}

// The two-slot row above, as a row of its own.
ntmode9919ext TwoSubframeRow(int32_t* bits) {
    ntmode9919ext row{};
    row.nT = 2;
    row.nPieces = 4;
    row.nSub = 2;
    row.pBitTbl = bits;
    row.pOeSeg = OeSegmentation2T9919;
    return row;
}

// Real rows, worked by hand from the segmentation steps, the flattening
// and the light rule (python3). Key 0 has 4 pieces per sub-frame (high from
// bit 13 on, not 12), key 11 has 13 (high from bit 4 on, not 3); a code with the slot-1 bit
// but not the column-0 bit lights off, on, off, on: one further pulse start.
TEST(Sc9919LightModel, LightOfRealRows) {
    const int32_t codes[] = {0,      1,       2,      3,     0x2000, 0x8000, 0x8001,
                             0x4001, 0x1FFFF, 0x2AAA, 12345, 65535,  0x1000, 8};
    struct SCase {
        int key, segLen, minPulse;
        double e0, e1, e2;
        std::vector<double> light;
    };
    const SCase cases[] = {
        {0,
         5000,
         5,
         10.0,
         100.0,
         1000.0,
         {0, 120, 131, 251, 59192, 127855, 127765, 82052, 216360, 68573, 72000, 216360, 11592,
          308}},
        {11,
         4000,
         10,
         5.0,
         50.0,
         500.0,
         {0, 15, 25, 40, 18918, 47473, 47433, 28806, 81144, 23717, 24822, 81144, 13554, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const ntmode9919rec* p = ntMode9919;
        while (p->nModeId != c.key) ++p;
        ntmode9919ext row = Sc9919ExtRow(*p);
        std::vector<double> light(std::size(codes), -1.0);
        EXPECT_EQ(
            calc_light_by_model_v1_9919(&row, c.segLen, c.minPulse, 0, 2.0, c.e0, c.e1, c.e2, codes,
                                        static_cast<int>(std::size(codes)), light.data()),
            0);
        for (size_t k = 0; k < light.size(); ++k) EXPECT_DOUBLE_EQ(light[k], c.light[k]) << k;
    }
}

TEST(Sc9919LightModel, LightOfTestCodes) {
    int32_t bits[512] = {15, 3, 15, 4};
    ntmode9919ext row = TwoSubframeRow(bits);
    // 0: nothing; 8 (bit 3): 59 + 5 in sub-frame 0, lit once, one further
    // pulse start; 0x8000: 32800 + 32736, both lit, one start each, and
    // 0x8000 >> 13 > 0 adds 2 x e2.
    const int32_t codes[3] = {0, 8, 0x8000};
    double light[3] = {-1, -1, -1};
    EXPECT_EQ(calc_light_by_model_v1_9919(&row, kWeightSum, 5, 0, 2.0, 10.0, 100.0, 1000.0, codes,
                                          3, light),
              0);
    EXPECT_DOUBLE_EQ(light[0], 0.0);
    EXPECT_DOUBLE_EQ(light[1], 10.0 + 64.0 + 100.0);
    EXPECT_DOUBLE_EQ(light[2], 20.0 + 65536.0 + 200.0 + 2000.0);
}

// One sub-frame of two slots: slot 0 has pieces (10, bit 0) and (20, no
// bit), slot 1 the piece (40, bit 1).
void NoBitSegments(Deconstrct9919* out, int32_t*, int, int, int, const int32_t*, int, int, double) {
    out[0] = Deconstrct9919{2, 0, 16, 16, 0, 16, 16, 10, 20, 0, 1};
    out[1] = Deconstrct9919{1, 1, 16, 16, 1, 16, 16, 40, 0, 0, 16};
}

// A piece without a gray bit keeps what the table held before: 7 here, so
// code 1 lights 10 + 7, code 2 7 + 40 (the 40 follows a lit piece: no
// further start) and code 0 the 7 alone; e0 100 per lit sub-frame.
TEST(Sc9919LightModel, PiecesWithoutABitKeepTheirEarlierLight) {
    static const int32_t bits[512] = {};
    ntmode9919ext row{};
    row.nT = 2;
    row.nPieces = 3;
    row.nSub = 1;
    row.pBitTbl = bits;
    row.pOeSeg = NoBitSegments;
    GrayOeTbl[1] = 7;
    const int32_t codes[3] = {1, 2, 0};
    double light[3] = {-1, -1, -1};
    calc_light_by_model_v1_9919(&row, 0, 0, 0, 1.0, 100.0, 1000.0, 10000.0, codes, 3, light);
    EXPECT_EQ(OeTtbl[1], 20);
    EXPECT_EQ(BitTtbl[1], 16);
    EXPECT_DOUBLE_EQ(light[0], 117.0);
    EXPECT_DOUBLE_EQ(light[1], 147.0);
    EXPECT_DOUBLE_EQ(light[2], 107.0);
    GrayOeTbl[1] = 0;
}

// Records of no, one, two and three pieces and one of four: only 1..3 add
// entries; absent records or outputs change nothing.
TEST(Sc9919Segmentation, FlatteningTakesOneToThreePieces) {
    Deconstrct9919 r[5] = {};
    for (int i = 0; i < 5; ++i) {
        r[i].nPieces = i;
        r[i].nWidth1 = 10 * i + 1;
        r[i].nWidth2 = 10 * i + 2;
        r[i].nWidth3 = 10 * i + 3;
        r[i].nBit1 = i;
        r[i].nBit2 = i + 5;
        r[i].nBit3 = i + 10;
    }
    int32_t widths[8], bits[8];
    for (int i = 0; i < 8; ++i) widths[i] = bits[i] = -1;
    GetOeTblBitTbl(r, 5, 1, widths, bits);
    const int32_t wantW[8] = {11, 21, 22, 31, 32, 33, -1, -1};
    const int32_t wantB[8] = {1, 2, 7, 3, 8, 13, -1, -1};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(widths[i], wantW[i]) << i;
        EXPECT_EQ(bits[i], wantB[i]) << i;
    }
    GetOeTblBitTbl(nullptr, 5, 1, widths, bits);
    GetOeTblBitTbl(r, 5, 1, nullptr, bits);
    EXPECT_EQ(widths[0], 11);
    EXPECT_EQ(bits[6], -1);
}

// A segmentation that gives bit b the width 2^b in one sub-frame of 16
// one-piece slots: the light of every code is the code itself.
int32_t g_unit = 1;
void IdentitySegments(Deconstrct9919* out, int32_t*, int, int, int, const int32_t*, int, int,
                      double) {
    for (int b = 0; b < 16; ++b) {
        out[b] = Deconstrct9919{};
        out[b].nPieces = 1;
        out[b].nBit1 = b;
        out[b].nWidth1 = g_unit << b;
        out[b].nBit2 = 16;
    }
}

ntmode9919ext IdentityRow() {
    static const int32_t bits[512] = {};
    ntmode9919ext row{};
    row.nT = 16;
    row.nPieces = 16;
    row.nSub = 1;
    row.pBitTbl = bits;
    row.pOeSeg = IdentitySegments;
    return row;
}

// Value of 9.4 index i: itself below 512, else (i mod 256 + 256) << (i / 256 - 1).
int IndexValue(int i) {
    return i < 512 ? i : (i % 256 + 256) << (i / 256 - 1);
}

class Sc9919Float : public ::testing::Test {
protected:
    void SetUp() override {
        g_unit = 1;
        rec = std::make_unique<new16t16tmp>();
        code.assign(65536, 0);
        frac.assign(65536, 0.0);
    }
    std::unique_ptr<new16t16tmp> rec;
    std::vector<int32_t> code;
    std::vector<double> frac;
};

// Real rows, worked by hand (python3): key 0 with every code, key 17 (bits 0
// to 6 without light) with limit 2, where level 65535 goes to the first code
// of full light, 0xFF80.
TEST_F(Sc9919Float, RealRows) {
    struct SLevel {
        int level, code;
        double frac;
    };
    struct SCase {
        int key, segLen, minPulse;
        double ratio;
        int limit;
        std::vector<double> weights;
        std::vector<SLevel> levels;
        std::vector<std::pair<int, int>> samples;
    };
    const SCase cases[] = {
        {0,
         5000,
         5,
         2.0,
         0,
         {10, 21, 44, 88, 174, 174, 348, 698, 1394, 1394, 2788, 5576, 11152, 22312, 44612, 89215},
         {{1, 0, 0.0},
          {2, 0, 0.0},
          {3, 1, 0.640833333},
          {100, 25, 0.030666667},
          {1000, 476, 0.772833333},
          {30000, 29693, 0.466666667},
          {65534, 65534, 0.359166667},
          {65535, 65535, 0.0}},
         {{0, 0},
          {5, 1},
          {511, 241},
          {512, 241},
          {700, 432},
          {1024, 1524},
          {1500, 7153},
          {2048, 32631},
          {2500, 65535},
          {3071, 65535}}},
        {17,
         3000,
         3,
         1.2,
         2,
         {0, 0, 0, 0, 0, 0, 0, 49, 98, 196, 327, 654, 1308, 2616, 5234, 10467},
         {{1, 0, 0.0},
          {3, 0, 0.0},
          {100, 0, 0.0},
          {1000, 768, 0.723614492},
          {30000, 29952, 0.610196191},
          {65534, 65280, 0.712730918},
          {65535, 65408, 0.0}},
         {{0, 0},
          {5, 0},
          {511, 384},
          {512, 384},
          {700, 640},
          {1024, 2048},
          {1500, 7424},
          {2048, 32768},
          {2500, 65408},
          {3071, 65408}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const ntmode9919rec* p = ntMode9919;
        while (p->nModeId != c.key) ++p;
        ntmode9919ext row = Sc9919ExtRow(*p);
        EXPECT_EQ(calc_16T16_9919_float(&row, rec.get(), c.segLen, c.minPulse, 0, c.ratio, 0, 0, 0,
                                        code.data(), frac.data(), c.limit),
                  -1);
        for (int b = 0; b < 16; ++b) EXPECT_DOUBLE_EQ(rec->dBitWeight[b], c.weights[b]) << b;
        for (const auto& l : c.levels) {
            EXPECT_EQ(code[l.level], l.code) << l.level;
            EXPECT_NEAR(frac[l.level], l.frac, 1e-8) << l.level;
        }
        for (const auto& sm : c.samples) EXPECT_EQ(rec->nDmSample[sm.first], sm.second) << sm.first;
        for (int j = 0; j < 512; ++j) {
            ASSERT_EQ(rec->nDmWordsA[2 * j], rec->nDmSample[j]) << j;
            ASSERT_EQ(rec->nDmWordsA[2 * j + 1], rec->nDmSample[512 + j]) << j;
        }
        for (int i = 0; i < 1024; ++i) {
            ASSERT_EQ(rec->nDmWordsB[i], rec->nDmSample[1024 + i]) << i;
            ASSERT_EQ(rec->nDmWordsC[i], rec->nDmSample[2048 + i]) << i;
        }
    }
}

TEST_F(Sc9919Float, IdentityLightMapsEveryLevelToItself) {
    ntmode9919ext row = IdentityRow();
    EXPECT_EQ(
        calc_16T16_9919_float(&row, rec.get(), 0, 0, 0, 2.0, 0, 0, 0, code.data(), frac.data(), 0),
        -1);
    for (int b = 0; b < 16; ++b) EXPECT_DOUBLE_EQ(rec->dBitWeight[b], double(1 << b)) << b;
    for (int v : {0, 1, 2, 3, 1000, 65534, 65535}) {
        EXPECT_EQ(code[v], v) << v;
        EXPECT_DOUBLE_EQ(frac[v], 0.0) << v;
    }
    for (int i : {0, 511, 512, 767, 768, 2047, 2048, 3071}) {
        const int v = IndexValue(i) > 65535 ? 65535 : IndexValue(i);
        EXPECT_EQ(rec->nDmSample[i], v) << i;
    }
    EXPECT_EQ(rec->nDmWordsA[0], 0);
    EXPECT_EQ(rec->nDmWordsA[1], 512);
    EXPECT_EQ(rec->nDmWordsA[2 * 100], 100);
    EXPECT_EQ(rec->nDmWordsA[2 * 100 + 1], 512 + 200);
    EXPECT_EQ(rec->nDmWordsB[0], IndexValue(1024));
    EXPECT_EQ(rec->nDmWordsC[0], IndexValue(2048));
    EXPECT_EQ(rec->nDmWordsC[1023], 65535);
}

// Level 0 is not reset: with the caller's code 77 and fraction -1.0 there,
// code 0 (light 0, fraction 0.0) is no nearer, so 77 stays and fills no
// level above it (level 1 has code 1 of its own).
TEST_F(Sc9919Float, LevelZeroKeepsTheCallersEntry) {
    ntmode9919ext row = IdentityRow();
    code[0] = 77;
    frac[0] = -1.0;
    calc_16T16_9919_float(&row, rec.get(), 0, 0, 0, 2.0, 0, 0, 0, code.data(), frac.data(), 0);
    EXPECT_EQ(code[0], 77);
    EXPECT_DOUBLE_EQ(frac[0], -1.0);
    EXPECT_EQ(code[1], 1);
    EXPECT_EQ(rec->nDmSample[0], 77);
    // A fraction above 0.0 there gives way to code 0.
    code[0] = 77;
    frac[0] = 0.5;
    calc_16T16_9919_float(&row, rec.get(), 0, 0, 0, 2.0, 0, 0, 0, code.data(), frac.data(), 0);
    EXPECT_EQ(code[0], 0);
    EXPECT_DOUBLE_EQ(frac[0], 0.0);
}

// With limit 2 a code holding bits 0 and 1 together is skipped: level 3
// takes the code of level 2 below it.
TEST_F(Sc9919Float, LimitSkipsCodesWithTwoLowBits) {
    ntmode9919ext row = IdentityRow();
    calc_16T16_9919_float(&row, rec.get(), 0, 0, 0, 2.0, 0, 0, 0, code.data(), frac.data(), 2);
    EXPECT_EQ(code[3], 2);
    EXPECT_EQ(code[4], 4);
    EXPECT_EQ(code[7], 6);
}

// Regression: no light at all used to divide by zero; it is refused now and
// the level tables keep their contents.
TEST_F(Sc9919Float, NoLightIsRefused) {
    g_unit = 0;
    ntmode9919ext row = IdentityRow();
    code.assign(65536, 77);
    EXPECT_EQ(
        calc_16T16_9919_float(&row, rec.get(), 0, 0, 0, 2.0, 0, 0, 0, code.data(), frac.data(), 0),
        k9919NoLight);
    EXPECT_EQ(code[1], 77);
    EXPECT_EQ(code[65535], 77);
}

// Every row against its pattern: the fields, the group (the key's place in
// the pattern's list), the table and routine, and the bit table by the sum of
// (place + 1) x bit over its entries, worked from the listed tables.
TEST(Sc9919Rows, RowsFollowTheirPatterns) {
    struct SPatternRow {
        int nT, nPieces, nSub;
        int ctl[4];
        const int32_t* bits;
        OeSeg9919Fn seg;
        std::vector<int> keys;  // for nMul 1, 2, ...
        long long placeSum;
    };
    const SPatternRow patterns[] = {
        {2, 4, 36, {6, 4, 2, 3}, T2_36_TABLE_9919, OeSegmentation2T9919, {0, 19, 34, 49}, 29822},
        {2, 4, 33, {5, 4, 2, 3}, T2_33_TABLE_9919, OeSegmentation2T9919, {1, 20, 35, 50}, 24786},
        {2, 4, 30, {9, 4, 2, 2}, T2_30_TABLE_9919, OeSegmentation2T9919, {2, 21, 36, 51}, 20196},
        {3, 6, 28, {8, 4, 2, 2}, T3_28_TABLE_9919, OeSegmentation3T9919, {3, 22, 37, 52}, 41660},
        {2, 4, 28, {8, 4, 2, 2}, T2_28_TABLE_9919, OeSegmentation2T9919, {4, 23, 38, 53}, 17074},
        {5,
         9,
         24,
         {6, 4, 2, 2},
         T5_24_TABLE_9919,
         OeSegmentation5T9919,
         {5, 24, 39, 54, 64},
         85893},
        {6,
         11,
         24,
         {6, 4, 2, 2},
         T6_24_TABLE_9919,
         OeSegmentation6T9919,
         {6, 25, 40, 55, 65},
         121700},
        {3,
         6,
         21,
         {3, 3, 1, 3},
         T3_21_TABLE_9919,
         OeSegmentation3T9919,
         {7, 26, 41, 56, 66},
         23031},
        {2, 4, 21, {3, 3, 1, 3}, T2_21_TABLE_9919, OeSegmentation2T9919, {8}, 9775},
        {4,
         8,
         18,
         {3, 4, 2, 2},
         T4_18_TABLE_9919,
         OeSegmentation4T9919,
         {9, 27, 42, 57, 67, 74, 81, 88},
         29782},
        {3,
         6,
         18,
         {3, 4, 2, 2},
         T3_18_TABLE_9919,
         OeSegmentation3T9919,
         {10, 28, 43, 58, 68, 75, 82, 89},
         17916},
        {7,
         13,
         18,
         {3, 4, 2, 2},
         T7_18_TABLE_9919,
         OeSegmentation7T9919,
         {11, 29, 44, 59, 69, 76, 83, 90},
         89613},
        {3, 6, 14, {3, 3, 1, 2}, T3_14_TABLE_9919, OeSegmentation3T9919, {12}, 10339},
        {10,
         18,
         12,
         {6, 4, 2, 1},
         T10_12_TABLE_9919,
         OeSegmentation10T9919,
         {14, 31, 46, 61, 71, 78, 85, 92},
         72584},
        {8,
         14,
         8,
         {3, 3, 2, 1},
         T8_8_TABLE_9919,
         OeSegmentation8T9919,
         {15, 32, 47, 62, 72, 79, 86, 93},
         21822},
        {13,
         24,
         8,
         {3, 3, 2, 1},
         T13_8_TABLE_9919,
         OeSegmentation13T9919,
         {16, 33, 48, 63, 73, 80, 87, 94},
         47164},
        {2, 4, 7, {3, 3, 1, 1}, T2_7_TABLE_9919, OeSegmentation2T9919, {17}, 1253},
    };
    int rows = 0;
    int lastKey = -1;
    for (const ntmode9919rec* p = ntMode9919; p->nModeId != 95; ++p, ++rows) {
        const ntmode9919ext e = Sc9919ExtRow(*p);
        SCOPED_TRACE(e.nMode);
        EXPECT_GT(e.nMode, lastKey);
        lastKey = e.nMode;
        const SPatternRow* found = nullptr;
        int group = 0;
        for (const auto& pat : patterns)
            for (size_t g = 0; g < pat.keys.size(); ++g)
                if (pat.keys[g] == e.nMode) {
                    found = &pat;
                    group = static_cast<int>(g) + 1;
                }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(e.nT, found->nT);
        EXPECT_EQ(e.nPieces, found->nPieces);
        EXPECT_EQ(e.nSub, found->nSub);
        EXPECT_EQ(e.nMul, group);
        EXPECT_EQ(std::vector<int>({e.nCtl1, e.nCtl2, e.nCtl3, e.nCtl4}),
                  std::vector<int>(found->ctl, found->ctl + 4));
        EXPECT_EQ(e.nZero, 0);
        EXPECT_EQ(e.pBitTbl, found->bits);
        EXPECT_EQ(e.pOeSeg, found->seg);
        long long sum = 0;
        for (int i = 0; i < 512; ++i) sum += static_cast<long long>(i + 1) * found->bits[i];
        EXPECT_EQ(sum, found->placeSum);
    }
    EXPECT_EQ(rows, 86);
    // The spare one-row table: 15 14, the rest 0.
    EXPECT_EQ(T2_1_TABLE_9919[0], 15);
    EXPECT_EQ(T2_1_TABLE_9919[1], 14);
    for (int i = 2; i < 512; ++i) ASSERT_EQ(T2_1_TABLE_9919[i], 0) << i;
}

// The test codes of the two layouts, from the layout rows: row 0 single
// bits 1 << b from entry 4, the on-top base 16384 at 27 and 16384 + (1 << b)
// for b = 0..8 from 28, k x 512 for k = 0..127 from 41; row 1 the base 32768
// at 26, 32768 + (1 << b) for b = 0..9 from 27, k x 1024 for k = 0..63 from 41.
TEST(Sc9919Rows, TestCodesOfTheTwoLayouts) {
    std::vector<int32_t> row0(256, 0), row1(256, 0);
    for (int b = 0; b < 16; ++b) row0[4 + b] = 1 << b;
    row0[27] = 16384;
    for (int b = 0; b <= 8; ++b) row0[28 + b] = 16384 + (1 << b);
    for (int k = 0; k < 128; ++k) row0[41 + k] = k * 512;
    row1[26] = 32768;
    for (int b = 0; b <= 9; ++b) row1[27 + b] = 32768 + (1 << b);
    for (int k = 0; k < 64; ++k) row1[41 + k] = k * 1024;
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(test_gamma_9919[i], row0[i]) << i;
        EXPECT_EQ(test_gamma_7T_9919[i], row1[i]) << i;
    }
}

TEST(Sc9919Rows, EveryRowFindsItsTableAndRoutine) {
    int rows = 0;
    for (const ntmode9919rec* p = ntMode9919; p->nModeId != 95; ++p, ++rows) {
        const ntmode9919ext e = Sc9919ExtRow(*p);
        EXPECT_NE(e.pBitTbl, nullptr) << p->nModeId;
        EXPECT_NE(e.pOeSeg, nullptr) << p->nModeId;
        // The table's last row is filled, the entries after it are 0.
        EXPECT_EQ(e.pBitTbl[0], 15) << p->nModeId;
        for (int i = e.nT * e.nSub; i < 512; ++i) ASSERT_EQ(e.pBitTbl[i], 0) << p->nModeId;
    }
    EXPECT_EQ(rows, 86);
    Test9919OeCalc();
    // The last row run is key 94 (13 T, 8 sub-frames, 24 pieces each).
    EXPECT_EQ(BitTtbl[0], 15);
    // Its 192 pieces at length 8192, pulse 8 and ratio 1.0, worked by hand:
    // the sums of (place + 1) x width and x bit.
    int64_t widths = 0, bits = 0;
    for (int i = 0; i < 192; ++i) {
        widths += static_cast<int64_t>(i + 1) * OeTtbl[i];
        bits += static_cast<int64_t>(i + 1) * BitTtbl[i];
    }
    EXPECT_EQ(widths, 6341480);
    EXPECT_EQ(bits, 211402);
    EXPECT_EQ(OeTtbl[0], 630);
    EXPECT_EQ(OeTtbl[1], 17);
}

}  // namespace
