// The shared 16-to-16 frame: gamma table, light model, scalers, and the
// float and light-model methods that read an OE table.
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
    mode = ntmodext{};
    mode.nT = 2;
    mode.nSub = 60;
    mode.pBitTbl = bits.data();
    auto work = std::make_unique<new16t16tmp>();
    calc_16T16_9929_float(&mode, work.get(), 0, 0, 0, 1.0, 7.0, 0, 0, t_16t16, t_tbl_16t16_delta, 0,
                          oe.data());
    EXPECT_DOUBLE_EQ(work->dBitWeight[15], 6000.0);
    EXPECT_DOUBLE_EQ(work->dBitWeight[0], 60 * (1 + 7.0));
    EXPECT_DOUBLE_EQ(work->dBitWeight[3], 0.0);
}

TEST_F(Frame16t16Test, FloatMethodFindsTheGammaSpacingAndSamplesTheDmWords) {
    // Bits 0, 1, 2 at 3, 5, 9 and 3..6 doubling from 18; bit 15 takes the
    // rest of 65535, so the scale is 1. With the low-bit limit 2 code 3 is
    // skipped: the free levels run 0, 3, 5, 9, 12, 14, 18, ...
    std::vector<int32_t> w(16, 0);
    w[0] = 3;
    w[1] = 5;
    w[2] = 9;
    for (int b = 3; b <= 6; ++b) w[b] = 18 << (b - 3);
    w[15] = 65535 - (3 + 5 + 9 + 18 + 36 + 72 + 144);
    OneBitRows(w);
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
    y[4 + 8] = 0;
    EXPECT_EQ(calc_9929_new_through_pass_8bits_low_tbl(&m, y.data(), t.data()), -1);
    EXPECT_EQ(t[7], 7);
}

}  // namespace
