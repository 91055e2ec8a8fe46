// The shared 16-to-16 frame: gamma table, light model, scalers, and the
// float and light-model methods that read an OE table.
#include <array>
#include <cmath>
#include <memory>

#include "Fixture16t16.h"
#include "OeRoutines.h"
#include "TestData9929.h"

namespace {

class Frame16t16Test : public Data16t16Test {
protected:
    // One slot per sub-frame: row b shows bit b.
    void OneBitRows(const std::vector<int32_t>& widths) {
        bits.clear();
        for (size_t b = 0; b < widths.size(); ++b) bits.push_back(static_cast<int32_t>(b));
        oe = widths;
        mode = ntmodext{};
        mode.nT = mode.nT2 = 1;
        mode.nSub = static_cast<int>(widths.size());
        mode.pBitTbl = bits.data();
    }
    // Bits 0, 1, 2 at 3, 5, 9 and 3..6 doubling from 18; bit 15 takes the
    // rest of 65535.
    static std::vector<int32_t> GammaSpacingWidths() {
        std::vector<int32_t> w(16, 0);
        w[0] = 3;
        w[1] = 5;
        w[2] = 9;
        for (int b = 3; b <= 6; ++b) w[b] = 18 << (b - 3);
        w[15] = 65535 - (3 + 5 + 9 + 18 + 36 + 72 + 144);
        return w;
    }
    // Two slots a sub-frame over the rows already in bits and oe, by the float
    // method with the given low-bit error.
    std::unique_ptr<new16t16tmp> FloatTwoSlots(int sub, double error) {
        mode = ntmodext{};
        mode.nT = 2;
        mode.nSub = sub;
        mode.pBitTbl = bits.data();
        auto work = std::make_unique<new16t16tmp>();
        calc_16T16_9929_float(&mode, work.get(), 0, 0, 0, 1.0, error, 0, 0, t_16t16,
                              t_tbl_16t16_delta, 0, oe.data());
        return work;
    }
    ntmodext mode{};
    std::vector<int32_t> bits;
    std::vector<int32_t> oe;
};

TEST_F(Frame16t16Test, GammaTableRisesByTheMinimumStepAndStopsAtTheCap) {
    struct Case {
        int a, b, cap;
        double g;
        std::vector<std::pair<int, int>> entries;  // index, value
    };
    const std::vector<Case> cases = {
        {3, 2, 100, 2.2, {{0, 0}, {1, 3}, {2, 5}, {3, 7}, {4, 9}, {49, 99}, {50, 100}, {255, 100}}},
        // The truncated steps stop short of the cap.
        {3, 2, 1000, 2.2, {{1, 3}, {255, 998}}},
        // The running sum is cut to 16 bits before it meets the cap.
        {70000, 1, 100000, 1.0, {{1, 70000 & 0xFFFF}}},
    };
    for (const Case& c : cases) {
        uint16_t t[256];
        create_gamma_tbl(c.a, c.b, c.cap, t, c.g);
        EXPECT_DOUBLE_EQ(m_dGammPara, c.g);
        for (const auto& [i, v] : c.entries) EXPECT_EQ(t[i], v) << c.cap << " entry " << i;
        if (c.cap == 100) {
            for (int i = 1; i < 50; ++i) EXPECT_EQ(t[i], 2 * i + 1) << i;
        }
    }
}

// The six test-code layouts, and the built-in test codes that follow them.
TEST_F(Frame16t16Test, TestCodeLayoutsAndTheTablesThatFollowThem) {
    const int rows[6][7] = {
        {8, 128, 9, 41, 4, 27, 170}, {7, 64, 10, 41, 4, 26, 106}, {6, 32, 11, 41, 4, 25, 74},
        {5, 16, 12, 41, 4, 24, 58},  {4, 8, 13, 41, 4, 23, 50},   {0, 0, 0, 0, 0, 0, 0},
    };
    for (int r = 0; r < 6; ++r) {
        const testdataoff& L = testdatainfo[r];
        const int got[7] = {L.nStepBits, L.nSteps,      L.nLowBits, L.nStepStart,
                            L.nBitStart, L.nOnTopStart, L.nEnd};
        for (int f = 0; f < 7; ++f) EXPECT_EQ(got[f], rows[r][f]) << "row " << r << " field " << f;
    }
    // Row 0: 0..3 dark, single bits from 4, base 16384 at 27 with bits 0..11
    // on top, 40 dark, 128 steps of 512 from 41, the rest dark.
    std::array<int32_t, 256> want{};
    for (int b = 0; b < 16; ++b) want[4 + b] = 1 << b;
    want[27] = 16384;
    for (int b = 0; b < 12; ++b) want[28 + b] = 16384 + (1 << b);
    for (int k = 0; k < 128; ++k) want[41 + k] = 512 * k;
    for (int i = 0; i < 256; ++i) EXPECT_EQ(test_gamma_NEW_16T16[i], want[i]) << i;
    // test_gamma_8T: row 0 with base 512 and on-top bits 0..8.
    EXPECT_EQ(test_gamma_8T[27], 512);
    EXPECT_EQ(test_gamma_8T[28], 513);
    EXPECT_EQ(test_gamma_8T[36], 512 + 256);
    EXPECT_EQ(test_gamma_8T[37], 0);
    EXPECT_EQ(test_gamma_8T[168], 127 * 512);
    // test_gamma_4T: row 4, base 8192 at 23, steps 0, 8192 .. 57344 from 41.
    EXPECT_EQ(test_gamma_4T[23], 8192);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(test_gamma_4T[41 + k], 8192 * k) << k;
    EXPECT_EQ(test_gamma_4T[49], 0);
}

TEST_F(Frame16t16Test, LightModelCountsLitSubFramesFurtherPulsesAndHighBits) {
    // Two sub-frames of two slots: bit 15 then bit 0, bit 15 then bit 1.
    bits = {15, 0, 15, 1};
    const int32_t table[4] = {10, 3, 10, 4};
    mode = ntmodext{};
    mode.nT = 2;
    mode.nSub = 2;
    mode.pBitTbl = bits.data();
    const int32_t codes[4] = {0, 0x8000, 1, 3};
    double light[4];
    const double e0 = 100, e1 = 10, e2 = 1000;
    EXPECT_EQ(calc_light_by_model_v1(&mode, 0, 0, 0, 1.0, e0, e1, e2, codes, 4, light, table), 0);
    EXPECT_DOUBLE_EQ(light[0], 0.0);
    EXPECT_DOUBLE_EQ(light[1], 20 + 2 * (e0 + e2));
    EXPECT_DOUBLE_EQ(light[2], 3 + e0);
    EXPECT_DOUBLE_EQ(light[3], 7 + 2 * e0);

    // On, off, on and off, on, off, on each give one further pulse start.
    for (const auto& row : {std::vector<int32_t>{0, 1, 0, 2}, std::vector<int32_t>{1, 0, 1, 0}}) {
        bits = row;
        mode.nT = 4;
        mode.nSub = 1;
        mode.pBitTbl = bits.data();
        const int32_t widths[4] = {5, 6, 7, 8};
        const int32_t one = 1;
        double y = 0;
        calc_light_by_model_v1(&mode, 0, 0, 0, 1.0, e0, e1, e2, &one, 1, &y, widths);
        const double sum = row[0] == 0 ? 5 + 7 : 6 + 8;
        EXPECT_DOUBLE_EQ(y, sum + e0 + e1);
    }
}

// OE routines with their own widths, so a test sees which one was run and
// with which arguments.
int32_t g_seenArgs[3];
int PlainWidths(int segLen, int minPulse, int fix, double, int32_t* table, ntmodext* m, int32_t*) {
    g_seenArgs[0] = segLen;
    g_seenArgs[1] = minPulse;
    g_seenArgs[2] = fix;
    for (int i = 0; i < 3 * m->nT * m->nSub; ++i) table[i] = 5;
    return 0;
}
int ThreeLevelWidths(int, int, int, double, int32_t* table, ntmodext* m, int32_t*) {
    for (int i = 0; i < 3 * m->nT * m->nSub; ++i) table[i] = 7;
    return 0;
}

TEST_F(Frame16t16Test, LightModelHighFlagCodeWidthAndRoutine) {
    // One sub-frame of two slots; the high flag looks at bits 17 - nT .. 15.
    mode = ntmodext{};
    mode.nT = 2;
    mode.nSub = 1;
    mode.pOeCalc = PlainWidths;
    mode.pOeCalc3lv = ThreeLevelWidths;
    const double e0 = 100, e1 = 10, e2 = 1000;
    struct Case {
        std::vector<int32_t> row;
        int32_t code;
        int width;  // 0: v1, 1: v1 jian, else the v3 code width
        double light;
    };
    const std::vector<Case> cases = {
        {{14, 15}, 0x4000, 0, 5 + e0},
        {{14, 15}, 0x8000, 0, 5 + e0 + e2},
        {{14, 15}, 0x4000, 1, 7 + e0},
        // 24-bit codes: bits up to 23 show, the flag looks at 25 - nT .. 23.
        {{20, 23}, 1 << 20, 24, 7 + e0},
        {{20, 23}, 1 << 23, 24, 7 + e0 + e2},
        {{20, 23}, 1 << 20, 17, 7 + e0},
        // Width 16: bit 20 shows nothing but sets the high flag.
        {{20, 23}, 1 << 20, 16, e2},
    };
    for (const Case& c : cases) {
        bits = c.row;
        mode.pBitTbl = bits.data();
        double y = -1;
        if (c.width == 0)
            calc_light_by_model_v1(&mode, 0, 0, 0, 1.0, e0, e1, e2, &c.code, 1, &y, nullptr);
        else if (c.width == 1)
            calc_light_by_model_v1_jian(&mode, 0, 0, 0, 1.0, e0, e1, e2, &c.code, 1, &y, nullptr);
        else
            calc_light_by_model_v3_jian(&mode, 0, 0, 0, 1.0, e0, e1, e2, &c.code, 1, &y, nullptr,
                                        c.width);
        EXPECT_DOUBLE_EQ(y, c.light) << std::hex << c.code << std::dec << " width " << c.width;
    }
}

TEST_F(Frame16t16Test, MethodsRunTheirOwnOeRoutineWithTheInnerArgumentOrder) {
    mode = ntmodext{};
    bits = {15, 0};
    mode.nT = 2;
    mode.nSub = 1;
    mode.pBitTbl = bits.data();
    mode.pOeCalc = PlainWidths;
    mode.pOeCalc3lv = ThreeLevelWidths;
    auto work = std::make_unique<new16t16tmp>();
    calc_16T16_9929_float(&mode, work.get(), 0, 0, 0, 1.0, 0, 0, 0, t_16t16, t_tbl_16t16_delta, 0,
                          nullptr);
    EXPECT_DOUBLE_EQ(work->dBitWeight[15], 7.0);
    // Light model: code 1 gives its width, code 0x8001 both; scaled to
    // 65535 level 32767 is the code of bit 0 alone.
    calc_16T16_9929_new_v2_2(&mode, 0, 0, 0, 1.0, 0, 0, 0, t_16t16, t_tbl_16t16_delta, 0);
    EXPECT_DOUBLE_EQ(graydata[1], 65535.0 / 2);
    calc_16T16_9929_new_v2_2_jian(&mode, 0, 0, 0, 1.0, 0, 0, 3, t_16t16, t_tbl_16t16_delta, 0);
    EXPECT_DOUBLE_EQ(graydata[1], 65535.0 * 7 / (14 + 3));

    // The gamma-code-by-delta routines take the fix value before the
    // minimum pulse and hand them on in the inner order.
    std::array<int32_t, 256> gamma{};
    std::array<double, 256> light{};
    calc_9929_gamma_code_by_delta(&mode, 11, 22, 33, 0, 0, 0, 2.2, 0, 0, 1.0, 65535, 0,
                                  test_gamma_NEW_16T16, gamma.data(), nullptr, nullptr);
    EXPECT_EQ(std::vector<int32_t>(g_seenArgs, g_seenArgs + 3), (std::vector<int32_t>{11, 33, 22}));
    g_seenArgs[0] = g_seenArgs[1] = g_seenArgs[2] = 0;
    calc_9929_gamma_code_by_delta(&mode, 11, 22, 33, 0, 0, 0, 2.2, 0, 0, 1.0, 65535, 0,
                                  test_gamma_NEW_16T16, nullptr, light.data(), nullptr);
    EXPECT_EQ(std::vector<int32_t>(g_seenArgs, g_seenArgs + 3), (std::vector<int32_t>{11, 33, 22}));

    // The Nuvalo one reads 24-bit test codes.
    bits = {20, 0};
    mode.pBitTbl = bits.data();
    const int32_t codes[256] = {1 << 20};
    EXPECT_EQ(
        calc_9961_gamma_code_by_delta_jian_Nuvalo(&mode, 0, 0, 0, 1, 0, 0, 2.2, 0, 0, 1.0, 65535, 0,
                                                  codes, nullptr, light.data(), nullptr),
        -1);
    EXPECT_DOUBLE_EQ(light[0], 7 + 1.0);
}

TEST_F(Frame16t16Test, ScalersReplaceTheStepsByKindAndScaleOnlyTheCount) {
    const testdataoff& L = testdatainfo[4];  // 8 steps from entry 41
    std::array<double, 256> y{};
    for (int k = 0; k < 8; ++k) y[L.nStepStart + k] = 2.0 * k;
    y[7] = 3.0;
    y[200] = 8.0;
    int32_t gammaCodes[256] = {};
    int32_t gamma16[256] = {};
    for (int j = 0; j < 256; ++j) {
        gammaCodes[j] = 1000 + j;
        gamma16[j] = 2000 + j;
    }
    int32_t repHi[128] = {}, repJian[128] = {};
    for (int j = 0; j < 128; ++j) {
        repHi[j] = 300 + j;
        repJian[j] = 400 + j;
    }
    ntmodext m{};
    m.pTestGamma = &gammaCodes;
    m.pTestGamma16t16 = &gamma16;
    m.pRepHi = repHi;
    m.pRepHiJian = repJian;
    // Total 2 + 14 = 16; entries past the count keep their light.
    struct Case {
        int kind;
        double step2;  // entry nStepStart + 2 afterwards
    };
    for (const Case& c : std::vector<Case>{{0, 65535.0 * 4 / 16},
                                           {1, 1000 + 41 + 2},
                                           {2, 300 + 2},
                                           {3, 2000 + 41 + 2},
                                           {4, 400 + 2},
                                           {5, 65535.0 * 4 / 16}}) {
        auto z = y;
        scaler_2_65535(&m, &L, z.data(), 100, c.kind);
        EXPECT_DOUBLE_EQ(z[7], 65535.0 * 3 / 16) << c.kind;
        EXPECT_DOUBLE_EQ(z[L.nStepStart + 2], c.step2) << c.kind;
        EXPECT_DOUBLE_EQ(z[200], 8.0) << c.kind;
        EXPECT_DOUBLE_EQ(z[255], 65535.0) << c.kind;
    }
    // Step 0 lit: it is the first step of the total (0.5 + 14).
    y[L.nStepStart] = 0.5;
    auto z = y;
    scaler_2_65535_simple(&L, z.data());
    EXPECT_DOUBLE_EQ(z[7], 65535.0 * 3 / 14.5);
    // A marker that is not a number: the simple scaler leaves the light.
    z = y;
    z[255] = std::nan("");
    scaler_2_65535_simple(&L, z.data());
    EXPECT_DOUBLE_EQ(z[7], 3.0);
}

TEST_F(Frame16t16Test, ScalersPutTheStepsOnTheFullScale) {
    const testdataoff& L = testdatainfo[4];
    std::array<double, 256> y{};
    // Step 0 dark, step k at 2 k: first 1, last 7, total 16.
    for (int k = 0; k < 8; ++k) y[L.nStepStart + k] = 2.0 * k;
    y[7] = 3.0;
    auto simple = y;
    scaler_2_65535_simple(&L, simple.data());
    EXPECT_DOUBLE_EQ(simple[L.nStepStart + 7], 65535.0 * 7 / 8);
    EXPECT_DOUBLE_EQ(simple[7], 65535.0 * 3 / 16);
    EXPECT_DOUBLE_EQ(simple[255], 0.0);

    // Already scaled: the simple scaler leaves it; the other one only
    // replaces the steps by kind and keeps the marker.
    y[255] = 65535;
    simple = y;
    scaler_2_65535_simple(&L, simple.data());
    EXPECT_EQ(simple, y);
    ntmodext m{};
    m.pRepHi = rep_4t_3840_hi;
    auto kinded = y;
    scaler_2_65535(&m, &L, kinded.data(), 256, 2);
    EXPECT_DOUBLE_EQ(kinded[7], 3.0);
    EXPECT_DOUBLE_EQ(kinded[L.nStepStart + 2], 16384.0);
    EXPECT_DOUBLE_EQ(kinded[255], 65535.0);

    // All steps dark: a total of 0 leaves the light unscaled.
    std::array<double, 256> dark{};
    dark[7] = 5.0;
    scaler_2_65535(&m, &L, dark.data(), 256, 0);
    EXPECT_DOUBLE_EQ(dark[7], 5.0);
    EXPECT_DOUBLE_EQ(dark[255], 65535.0);
}

TEST_F(Frame16t16Test, FloatMethodBitWeightsTakeTheErrorOnlyBelowTheHighBits) {
    // Sixty sub-frames of bit 15 (width 100) and bit 0 (width 1).
    bits.clear();
    oe.clear();
    for (int r = 0; r < 60; ++r) {
        bits.insert(bits.end(), {15, 0});
        oe.insert(oe.end(), {100, 1});
    }
    auto work = FloatTwoSlots(60, 7.0);
    EXPECT_DOUBLE_EQ(work->dBitWeight[15], 6000.0);
    EXPECT_DOUBLE_EQ(work->dBitWeight[0], 60 * (1 + 7.0));
    EXPECT_DOUBLE_EQ(work->dBitWeight[3], 0.0);
}

TEST_F(Frame16t16Test, FloatMethodFindsTheGammaSpacingAndSamplesTheDmWords) {
    // Bits 0, 1, 2 at 3, 5, 9 and 3..6 doubling from 18; bit 15 takes the
    // rest of 65535, so the scale is 1. With the low-bit limit 2 code 3 is
    // skipped: the free levels run 0, 3, 5, 9, 12, 14, 18, ...
    OneBitRows(GammaSpacingWidths());
    auto work = std::make_unique<new16t16tmp>();
    work->bNotAligned = 0;
    calc_16T16_9929_float(&mode, work.get(), 0, 0, 0, 1.0, 0, 0, 0, t_16t16, t_tbl_16t16_delta, 2,
                          oe.data());
    EXPECT_EQ(work->nFreeLevel[0], 0);
    EXPECT_EQ(work->nFreeLevel[3], 9);
    EXPECT_EQ(work->nFreeGap[1], 3);
    EXPECT_EQ(work->nGammaStart, 3);
    EXPECT_EQ(work->nGammaStep, 4);
    EXPECT_EQ(work->nGammaMax, 65535);
    EXPECT_EQ(work->nGammaStartNA, 1);
    EXPECT_EQ(work->nGammaStepNA, 1);
    EXPECT_EQ(work->nGammaMaxNA, 16383);
    EXPECT_EQ(t_16t16[3], 1);
    EXPECT_EQ(t_16t16[8], 2);  // code 3 skipped: level 8 keeps level 5's code
    // Samples 0..511 are the codes of levels 0..511; sample 767 that of level 1022.
    EXPECT_EQ(work->nDmSample[9], 4);
    EXPECT_EQ(work->nDmSample[767], t_16t16[1022]);
    EXPECT_EQ(work->nDmWordsA[2 * 9], 4);
    EXPECT_EQ(work->nDmWordsA[2 * 255 + 1], t_16t16[1022]);
    EXPECT_EQ(work->nDmWordsC[1023], t_16t16[65535]);
}

TEST_F(Frame16t16Test, FloatMethodGammaSpacingBoundsAndUnalignedSamples) {
    // Two slots a sub-frame: bit 14 is the last one that takes the error.
    bits = {14, 15};
    oe = {10, 20};
    auto work = FloatTwoSlots(1, 3.0);
    EXPECT_DOUBLE_EQ(work->dBitWeight[14], 13.0);
    EXPECT_DOUBLE_EQ(work->dBitWeight[15], 20.0);

    struct Case {
        std::vector<int32_t> low;  // widths of bits 0.. (bit 15 takes the rest)
        int start, step;
    };
    const std::vector<Case> cases = {
        // Levels 0, 1, 2, ...: a first gap of 1 is the start.
        {{1, 2, 4, 8, 16, 32, 64}, 1, 1},
        // Levels 0, 5, 6, 7, ...: the start gap is not one of the later gaps.
        {{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 5, 1},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> w(16, 0);
        int sum = 0;
        for (size_t b = 0; b < c.low.size(); ++b) sum += w[b] = c.low[b];
        w[15] = 65535 - sum;
        OneBitRows(w);
        calc_16T16_9929_float(&mode, work.get(), 0, 0, 0, 1.0, 0, 0, 0, t_16t16, t_tbl_16t16_delta,
                              0, oe.data());
        EXPECT_EQ(work->nGammaStart, c.start) << c.low[0];
        EXPECT_EQ(work->nGammaStep, c.step) << c.low[0];
        EXPECT_EQ(work->nGammaStartNA, c.start) << c.low[0];
    }

    // Not aligned: the samples read level 9.4 value x step. Bits 0..6 at
    // 3, 5, 9, 18, 36, 72, 144 with limit 2 give step 4; level 36 is code 16,
    // level 400 code 126, and every level past 65535 that of 65535.
    OneBitRows(GammaSpacingWidths());
    work->bNotAligned = 1;
    calc_16T16_9929_float(&mode, work.get(), 0, 0, 0, 1.0, 0, 0, 0, t_16t16, t_tbl_16t16_delta, 2,
                          oe.data());
    EXPECT_EQ(work->nGammaStep, 4);
    EXPECT_EQ(work->nDmSample[9], 16);
    EXPECT_EQ(work->nDmSample[100], 126);
    EXPECT_EQ(work->nDmSample[3071], 32894);
}

TEST_F(Frame16t16Test, FloatMethodWithoutTopLightPlacesNoCode) {
    OneBitRows(std::vector<int32_t>(16, 0));
    auto work = std::make_unique<new16t16tmp>();
    calc_16T16_9929_float(&mode, work.get(), 0, 0, 0, 1.0, 0, 0, 0, t_16t16, t_tbl_16t16_delta, 0,
                          oe.data());
    EXPECT_EQ(work->nFreeCount, 0);
    EXPECT_EQ(work->nGammaStart, 0);
    EXPECT_EQ(work->nGammaStep, 1);
    EXPECT_EQ(t_16t16[40000], 0);
    EXPECT_DOUBLE_EQ(t_tbl_16t16_delta[40000], 0.0);
}

// OE routine of a record whose slot b shows bit b with width 2^b.
int BinaryWidths(int, int, int, double, int32_t* table, ntmodext* m, int32_t*) {
    for (int c = 0; c < 3; ++c)
        for (int b = 0; b < m->nSub; ++b) table[c * m->nSub + b] = 1 << b;
    return 0;
}

TEST_F(Frame16t16Test, LightModelMethodAndGammaCodesByDelta) {
    OneBitRows(std::vector<int32_t>(16, 0));
    mode.pOeCalc = BinaryWidths;
    std::array<int32_t, 256> gamma{};
    std::array<double, 256> light{};
    for (int i = 0; i < 256; ++i) gammatbl[i] = i * 257;
    const int rc =
        calc_9929_gamma_code_by_delta(&mode, 0, 0, 0, 0, 0, 0, 2.2, 0, 0, 1.0, 65535, 0,
                                      test_gamma_NEW_16T16, gamma.data(), light.data(), nullptr);
    EXPECT_EQ(rc, 0);
    // Every code gives its own value as light: each level gets its own code.
    EXPECT_EQ(t_16t16[12345], 12345);
    EXPECT_EQ(gamma[255], 65535);
    EXPECT_EQ(gamma[1], 257);
    EXPECT_DOUBLE_EQ(light[41 + 3], 1536.0);
    // Without gamma-code output the light is still made, and the result is -1.
    light.fill(0);
    EXPECT_EQ(calc_9929_gamma_code_by_delta(&mode, 0, 0, 0, 0, 0, 0, 2.2, 0, 0, 1.0, 65535, 0,
                                            test_gamma_NEW_16T16, nullptr, light.data(), nullptr),
              -1);
    EXPECT_DOUBLE_EQ(light[4 + 10], 1024.0);
    for (int i = 0; i < 256; ++i) gammatbl[i] = 0;
}

TEST_F(Frame16t16Test, ThroughPassLowTable) {
    std::array<double, 256> y{};
    for (int b = 0; b < 16; ++b) y[4 + b] = 4.0 * (1 << b);
    ntmodext m{};
    std::array<int32_t, 256> t{};
    EXPECT_EQ(calc_9929_new_through_pass_8bits_low_tbl(&m, y.data(), t.data()), 0);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(t[i], i);
    // A list: a level takes the last listed code that lands on it.
    const int32_t list[3] = {0, 5, 12};
    m.pLowCode = list;
    m.nLowCode = 3;
    EXPECT_EQ(calc_9929_new_through_pass_8bits_low_tbl(&m, y.data(), t.data()), 0);
    EXPECT_EQ(t[4], 0);
    EXPECT_EQ(t[5], 5);
    EXPECT_EQ(t[11], 5);
    EXPECT_EQ(t[200], 12);
    // A later code overwrites an earlier one; a negative light counts as 0.
    const int32_t twice[2] = {0, 8};
    y[4 + 3] = -40;
    m.pLowCode = twice;
    m.nLowCode = 2;
    EXPECT_EQ(calc_9929_new_through_pass_8bits_low_tbl(&m, y.data(), t.data()), 0);
    EXPECT_EQ(t[0], 8);
    EXPECT_EQ(t[255], 8);
    y[4 + 8] = 0;
    EXPECT_EQ(calc_9929_new_through_pass_8bits_low_tbl(&m, y.data(), t.data()), -1);
    EXPECT_EQ(t[7], 7);
}

}  // namespace
