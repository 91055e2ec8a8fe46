// OE tables, gamma tables and 16-to-16 data of the 9904, 9904N and 9904NF,
// with the values worked by hand from their weight tables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Oe990xRecords.h"
#include "TestEnv.h"
#include "configDLL6619.h"
#include "sc9904.h"
#include "sc9904n.h"

namespace {

class Oe990x : public ::testing::Test {
protected:
    void SetUp() override { Init_SC9904_PM_REG(m_regs.data(), 0); }
    void TearDown() override { Init_SC9904_PM_REG(nullptr, 0); }
    int Calc9904(int total, int frames = 64) {
        return CalcOeSc9904(m_image.data(), total, frames, 2.8, 100.0, 1, 1);
    }
    static int ShareSum(const int32_t* shares, int n) {
        int s = 0;
        for (int i = 0; i < n; ++i) s += shares[i];
        return s;
    }
    std::vector<uint16_t> m_regs = std::vector<uint16_t>(32768, 0);
    std::vector<uint16_t> m_image = std::vector<uint16_t>(32768, 0);
};

TEST_F(Oe990x, WorkedExampleOfThe9904) {
    ASSERT_EQ(Calc9904(100), 0);
    const auto& w = m_sc990xoeclacblk;
    const auto& r = data_990x_16t16;
    EXPECT_EQ(w.grayShift, 2);
    // c0 = 4: level 1 is 65535 x (5 / 259)^2.8 (python3).
    EXPECT_NEAR(w.gammaTarget[1], 1.0383648457112895, 1e-9);
    EXPECT_EQ(r.startCode, 11);
    EXPECT_EQ(r.stepCode, 11);
    EXPECT_EQ(w.slotCount, 21);
    EXPECT_EQ(Get_sc9904_reg_by_name("N2_INI"), 13);
    EXPECT_EQ(Get_sc9904_reg_by_name("N1_INI_MAX"), 1);
    const int row[21] = {1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 2};
    for (int s = 0; s < 21; ++s) EXPECT_EQ(w.oeTable[63 * 21 + s], row[s]) << s;
    const int shares[12] = {67, 20, 26, 31, 36, 41, 46, 51, 56, 61, 67, 10};
    for (int s = 0; s <= 8; ++s) EXPECT_EQ(w.slotShare[s], 0) << s;
    for (int s = 9; s <= 20; ++s) EXPECT_EQ(w.slotShare[s], shares[s - 9]) << s;
    const int gammaStart[4] = {0, 11, 22, 33};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(r.gammaTable[k], gammaStart[k]) << k;
        EXPECT_EQ(r.levelCode[k], k) << k;
        EXPECT_EQ(m_image[5120 + k], gammaStart[k]) << k;
        EXPECT_EQ(m_image[5376 + k], k) << k;
    }
    EXPECT_EQ(r.gammaTable[254], 64829);
    EXPECT_EQ(r.gammaTable[255], 65535);
    EXPECT_EQ(r.gammamax, 65535);
    int start = 0, step = 0;
    GetGammaStartandStep(&start, &step);
    EXPECT_EQ(start, 11);
    EXPECT_EQ(step, 11);
    // Slot weights as 15-bit floats, three times over: the ten low slots
    // 67 / (832 / 128), slot 10 20 x 128 / 64, slot 20 10 x 128 / 64.
    const std::pair<int, uint16_t> weights[] = {
        {0, 0x1A93}, {9, 0x1A93}, {10, 0x1280}, {20, 0x1680}};
    for (const auto& [slot, word] : weights)
        for (int copy = 0; copy < 3; ++copy)
            EXPECT_EQ(m_image[3072 + 64 * copy + slot], word) << slot << " copy " << copy;
}

// Words of the image blocks worked in python3 from the weight list, the
// shares of 512, the frame order and the two number formats. 64 frames keep
// the frame order in place; 24 frames list only 24 of the 64 reversed values.
struct SBlocks {
    int total, frames;
    double gamma, percent;
    int start, step;
    int levels[16];    // level codes of levels 16, 32, ..., 240 and 255
    int map[8];        // image words 2048 + 1, 3, 100, 101, 257, 420, 1022, 1023
    int grayCodes[8];  // image words 4096 + 2, 132, 134, 200, 510, 600, 1022, 1023
};

TEST_F(Oe990x, ImageBlocksOfThe9904) {
    const SBlocks cases[] = {
        {100,
         64,
         2.8,
         100.0,
         1,
         1,
         {17, 38, 82, 161, 282, 452, 589, 675, 754, 829, 904, 979, 1056, 1134, 1214, 1343},
         {0x20, 0x120, 0x9032, 0x3221, 0x3f24, 0xb0d2, 0xf1ff, 0x3f27},
         {0x80, 0xb08, 0xa000, 0xb5a0, 0xf910, 0x908, 0x4520, 0x1}},
        {700,
         24,
         2.2,
         80.0,
         3,
         2,
         {112, 408, 664, 824, 968, 1112, 1248, 1392, 1532, 1676, 1820, 1962, 2108, 2256, 2402,
          2540},
         {0x27, 0x227, 0xc084, 0x27, 0x27, 0xc218, 0xc27c, 0x27},
         {0x80, 0x3180, 0x3300, 0x6380, 0x560, 0x2710, 0xb720, 0x2}},
    };
    const int mapAt[8] = {1, 3, 100, 101, 257, 420, 1022, 1023};
    const int grayAt[8] = {2, 132, 134, 200, 510, 600, 1022, 1023};
    for (const auto& c : cases) {
        // Frame order entries past the frame count keep what the last
        // calculation left: start from a first calculation.
        std::memset(&data_990x_16t16, 0, sizeof(data_990x_16t16));
        ASSERT_EQ(
            CalcOeSc9904(m_image.data(), c.total, c.frames, c.gamma, c.percent, c.start, c.step), 0)
            << c.total;
        for (int i = 0; i < 16; ++i) {
            const int k = i < 15 ? 16 * (i + 1) : 255;
            EXPECT_EQ(m_image[5376 + k], c.levels[i]) << c.total << " level " << k;
        }
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(m_image[2048 + mapAt[i]], c.map[i]) << c.total << " map " << mapAt[i];
            EXPECT_EQ(m_image[4096 + grayAt[i]], c.grayCodes[i])
                << c.total << " gray " << grayAt[i];
        }
    }
}

struct SRow {
    int total;
    int slots;
    int lastSlotRegister;  // N1_INI_MAX
    int grayShift;         // 16 - bits of 64 x total, at most 16 bits
};

TEST_F(Oe990x, RowsOfThe9904) {
    // A row used up by whole weights ends on a whole slot: N1_INI_MAX is its
    // width - 1, computed afresh after a total with a partial slot.
    const SRow rows[] = {
        {100, 21, 1, 2},   {13, 10, 2, 5},   {100, 21, 1, 2},
        {1547, 62, 54, 0}, {1548, 63, 0, 0}, {1700, 63, 55, 0},
    };
    for (const auto& c : rows) {
        ASSERT_EQ(Calc9904(c.total), 0) << c.total;
        EXPECT_EQ(m_sc990xoeclacblk.slotCount, c.slots) << c.total;
        EXPECT_EQ(m_sc990xoeclacblk.grayShift, c.grayShift) << c.total;
        EXPECT_EQ(Get_sc9904_reg_by_name("N1_INI_MAX"), c.lastSlotRegister) << c.total;
        EXPECT_EQ(Get_sc9904_reg_by_name("N2_INI"), c.slots - 8) << c.total;
        EXPECT_EQ(ShareSum(m_sc990xoeclacblk.slotShare, c.slots), 512) << c.total;
        for (int s = 0; s <= 8; ++s) EXPECT_EQ(m_sc990xoeclacblk.slotShare[s], 0);
        for (int k = 0; k < 256; ++k) EXPECT_LE(data_990x_16t16.gammaTable[k], 65535);
        EXPECT_EQ(data_990x_16t16.levelCode[0], 0);
    }
}

// One row of the weight list repeated over the frames: 13 ends on the whole
// weight 3 and sets no remainder, 100 ends on a partial slot of 2.
TEST_F(Oe990x, RowWalkOfThe9904) {
    std::vector<int> table(3 * 64, -1);
    int n = 0, one = 0, sum = 0, remainder = -5;
    Calc9935OeTble_new_v1_test_for_9904(table.data(), nullptr, 0, 3, 13, 0, 0, &n, &one, &sum,
                                        &remainder);
    EXPECT_EQ(n, 10);
    EXPECT_EQ(one, 1);
    EXPECT_EQ(sum, 39);
    EXPECT_EQ(remainder, -5);
    const int row13[10] = {1, 1, 1, 1, 1, 1, 1, 1, 2, 3};
    for (int f = 0; f < 3; ++f)
        for (int s = 0; s < 10; ++s) EXPECT_EQ(table[f * 10 + s], row13[s]) << f << " " << s;
    EXPECT_EQ(table[30], -1);

    Calc9935OeTble_new_v1_test_for_9904(table.data(), nullptr, 0, 2, 100, 0, 0, &n, &one, nullptr,
                                        &remainder);
    EXPECT_EQ(n, 21);
    EXPECT_EQ(remainder, 2);
    EXPECT_EQ(table[20], 2);
    EXPECT_EQ(table[21 + 20], 2);
    EXPECT_EQ(table[21 + 19], 13);
}

// With the keep flag the stored curve stays: targets 100 k give steps of 100
// after the first step 11 (64 x 100 clocks), sums 11 + 100 (k - 1) and gray
// levels sum x 65535 / 25411 rounded (python3).
TEST_F(Oe990x, KeptGammaCurve) {
    auto& w = m_sc990xoeclacblk;
    auto& r = data_990x_16t16;
    w.oeTotal = 100;
    w.frameCount = 64;
    w.gamma = 2.8;
    w.brightness = 1.0;
    w.gammaStart = 1;
    w.gammaStep = 1;
    for (int k = 0; k < 256; ++k) w.gammaTarget[k] = 100.0 * k;
    Calc9935OeR0_all_new_v1_test_for_9904(&w, &r, 1, 0);
    EXPECT_DOUBLE_EQ(w.gammaTarget[200], 20000.0);
    EXPECT_DOUBLE_EQ(w.gammaCurve[200], 20000.0);
    EXPECT_DOUBLE_EQ(w.gammaDelta[200], 100.0);
    EXPECT_EQ(w.levelStep[1], 11);
    EXPECT_EQ(w.levelStep[2], 100);
    EXPECT_EQ(w.levelSum[255], 25411);
    const std::pair<int, int> gray[] = {
        {1, 28}, {2, 286}, {128, 32782}, {254, 65277}, {255, 65535}};
    for (const auto& [k, g] : gray) EXPECT_EQ(r.gammaTable[k], g) << k;

    // An absent record leaves the other untouched.
    w.levelSum[255] = -3;
    Calc9935OeR0_all_new_v1_test_for_9904(&w, nullptr, 0, 0);
    sc9935_16t16_calc_new_v2_test_for_9904(nullptr, &r);
    format_dm_data_new_uni_v2_0x(nullptr);
    EXPECT_EQ(w.levelSum[255], -3);
}

// Past the weight list the row holds 1603 of 1700 clocks: the first steps
// take 64 x 1700 (1000 and 500 give 603 and 302), the codes kept afterwards
// take the table sum 64 x 1603 (639 and 320).
TEST_F(Oe990x, StepCodesFromTheTableSum) {
    auto& r = data_990x_16t16;
    r.rshift = 7;
    ASSERT_EQ(CalcOeSc9904(m_image.data(), 1700, 64, 2.2, 80.0, 1000, 500), 0);
    EXPECT_EQ(m_sc990xoeclacblk.levelStep[1], 603);
    int start = 0, step = 0;
    GetGammaStartandStep(&start, &step);
    EXPECT_EQ(start, 639);
    EXPECT_EQ(step, 320);
    EXPECT_EQ(r.gammamax, 52428);
    EXPECT_EQ(r.start, 1000);
    EXPECT_EQ(r.step, 500);
    EXPECT_EQ(r.rshift, 0);
}

TEST_F(Oe990x, RefusedArguments) {
    m_image[5121] = 0x5555;
    EXPECT_EQ(Calc9904(12), 6);  // fewer than ten slots
    EXPECT_EQ(Calc9904(100, 0), 6);
    EXPECT_EQ(Calc9904(100, 65), 6);
    EXPECT_EQ(CalcOeSc9904(m_image.data(), 100, 64, 0.0, 100.0, 1, 1), 6);
    EXPECT_EQ(CalcOeSc9904(m_image.data(), 100, 64, NAN, 100.0, 1, 1), 6);
    EXPECT_EQ(CalcOeSc9904(m_image.data(), 100, 64, 2.8, -1.0, 1, 1), 6);
    EXPECT_EQ(CalcOeSc9904n(m_image.data(), 31, 64, 2.8, 100.0, 1, 1), 6);
    EXPECT_EQ(m_image[5121], 0x5555);
    // Large gamma starts and steps stay within the integer steps.
    EXPECT_EQ(CalcOeSc9904(m_image.data(), 1547, 64, 2.8, 100.0, 65535, 65535), 0);
    EXPECT_GE(data_990x_16t16.startCode, 1);
}

TEST_F(Oe990x, LevelCodesStayWithinTheFrameOrder) {
    // Frame counts that are no power of two truncate the slot weights; no
    // level may take a frame past the listed ones.
    for (int frames : {24, 40, 48, 60, 63, 64}) {
        std::memset(data_990x_16t16.frameOrder, 0x7F, sizeof(data_990x_16t16.frameOrder));
        ASSERT_EQ(Calc9904(700, frames), 0) << frames;
        const auto& r = data_990x_16t16;
        std::vector<bool> listed(64, false);
        for (int f = 0; f < frames; ++f) listed[static_cast<size_t>(r.frameOrder[f])] = true;
        for (int k = 1; k < 256; ++k) {
            const int code = r.levelCode[k];
            EXPECT_LT(code >> 6, m_sc990xoeclacblk.slotCount) << frames << " " << k;
            EXPECT_TRUE(listed[static_cast<size_t>(code & 63)]) << frames << " " << k;
        }
    }
}

struct SRowN {
    const char* name;
    bool nf;
    int total;
    int slots;
    int last;     // width of the last slot
    int lastReg;  // N2_LAST
};

TEST_F(Oe990x, RowsOfThe9904nAnd9904nf) {
    const SRowN rows[] = {
        {"9904N 4653 + 1280", false, 4653 + 1280, 64, 1280, 1279},
        {"9904N used up exactly", false, 4653, 63, 765, 764},
        {"9904N 4653 + 1281", false, 4653 + 1281, 63, 765, 1280},
        {"9904N partial", false, 100, 42, 13, 12},
        {"9904NF 528 + 100", true, 528 + 100, 64, 100, 99},
    };
    for (const auto& c : rows) {
        const int rc = c.nf ? CalcOeSc9904nf(m_image.data(), c.total, 64, 2.8, 100.0, 1, 1)
                            : CalcOeSc9904n(m_image.data(), c.total, 64, 2.8, 100.0, 1, 1);
        ASSERT_EQ(rc, 0) << c.name;
        const auto& w = m_sc990xoeclacblk;
        EXPECT_EQ(w.slotCount, c.slots) << c.name;
        EXPECT_EQ(w.oeTable[c.slots - 1], c.last) << c.name;
        EXPECT_EQ(Get_sc9904n_reg_by_name("N2_LAST"), c.lastReg) << c.name;
        EXPECT_EQ(Get_sc9904n_reg_by_name("N2_MAX"), c.slots - 1) << c.name;
        EXPECT_EQ(ShareSum(w.slotShare, c.slots), 512) << c.name;
        EXPECT_EQ(data_990x_16t16.levelCode[0], 0) << c.name;
        // Index codes lie in the image as pairs, then two blocks.
        EXPECT_EQ(m_image[2049], static_cast<uint16_t>(data_990x_16t16.indexCode[512])) << c.name;
        EXPECT_EQ(m_image[4096 + 5], static_cast<uint16_t>(data_990x_16t16.indexCode[2053]))
            << c.name;
    }
    // Below 2048 the level code is (v mod 32) x 64 + v / 32 for v = level x A / 65535.
    ASSERT_EQ(CalcOeSc9904n(m_image.data(), 4653, 64, 2.8, 100.0, 1, 1), 0);
    const int64_t a = 64 * 4653;
    const int v = static_cast<int>(data_990x_16t16.gammaTable[1] * a / 65535);
    ASSERT_LT(v, 2048);
    EXPECT_EQ(data_990x_16t16.levelCode[1], (v % 32) * 64 + v / 32);
}

// Levels past the 63 walked slots lie in the 64-slot row's tail slot:
// 63 x 64 + v / w(63), not all at the top code (gamma 2.8, 64 frames; python3).
TEST_F(Oe990x, BrightestLevelsInTheTailSlot) {
    const int n[21] = {4033, 4036, 4038, 4041, 4044, 4047, 4050, 4053, 4056, 4059, 4062,
                       4064, 4067, 4071, 4074, 4077, 4080, 4083, 4086, 4089, 4092};
    ASSERT_EQ(CalcOeSc9904n(m_image.data(), 5933, 64, 2.8, 100.0, 1, 1), 0);
    ASSERT_EQ(m_sc990xoeclacblk.slotCount, 64);
    const auto& r = data_990x_16t16;
    EXPECT_EQ(r.levelCode[233], 4029);
    for (int k = 234; k <= 254; ++k) EXPECT_EQ(r.levelCode[k], n[k - 234]) << k;
    EXPECT_EQ(m_image[5376 + 254], 4092);
    EXPECT_EQ(r.levelCode[255], 4095);  // the whole row stays on the top code
    // Index 2194 (51456) is the first index in the tail slot.
    EXPECT_EQ(r.indexCode[2194], 4032 + 1);

    const int nf[91] = {4032, 4032, 4033, 4033, 4034, 4034, 4035, 4035, 4036, 4036, 4037, 4037,
                        4038, 4038, 4039, 4039, 4040, 4040, 4041, 4041, 4042, 4042, 4043, 4044,
                        4044, 4045, 4045, 4046, 4046, 4047, 4048, 4048, 4049, 4050, 4050, 4051,
                        4051, 4052, 4053, 4053, 4054, 4055, 4055, 4056, 4057, 4057, 4058, 4059,
                        4059, 4060, 4061, 4062, 4062, 4063, 4064, 4065, 4065, 4066, 4067, 4068,
                        4068, 4069, 4070, 4071, 4071, 4072, 4073, 4074, 4075, 4076, 4076, 4077,
                        4078, 4079, 4080, 4081, 4082, 4082, 4083, 4084, 4085, 4086, 4087, 4088,
                        4089, 4090, 4091, 4092, 4093, 4094, 4095};
    ASSERT_EQ(CalcOeSc9904nf(m_image.data(), 1808, 64, 2.8, 100.0, 1, 1), 0);
    ASSERT_EQ(m_sc990xoeclacblk.slotCount, 64);
    EXPECT_EQ(r.levelCode[163], 4031);
    for (int k = 164; k <= 254; ++k) EXPECT_EQ(r.levelCode[k], nf[k - 164]) << k;
}

TEST_F(Oe990x, GammaErrorFix) {
    static oe990x::sc9935_16t16 r;
    for (int k = 0; k < 256; ++k) {
        r.levelCode[k] = k == 0 ? 0 : ((k % 40) << 6) | (k & 63);
        r.gammaTable[k] = k * 300;
    }
    r.levelCode[5] = (31 << 6) | 7;
    EXPECT_EQ(Fix9904nGammaByErr(&r, 0.0, -3.0, 0.9), 0);
    for (int k = 0; k < 256; ++k) {
        EXPECT_EQ(r.errCodeR[k], r.levelCode[k]) << k;
        EXPECT_EQ(r.errCodeG[k], r.levelCode[k]) << k;
        EXPECT_EQ(r.errCodeB[k], r.levelCode[k]) << k;
    }
    EXPECT_EQ(Fix9904nGammaByErr(&r, 20.0, 25.0, 20.9), 0);
    EXPECT_EQ(r.errCodeR[5], (31 << 6) | 7);  // 20 + (12 x 31) / 32 = 31
    EXPECT_EQ(r.errCodeG[5], r.errCodeR[5]);  // 25 counts as 20
    EXPECT_EQ(r.errCodeB[5], r.errCodeR[5]);
    // Slot 1 with error 20: 20 + 12 / 32 = 20; slots above 31 stay.
    EXPECT_EQ(r.errCodeR[41], (20 << 6) | 41);
    EXPECT_EQ(r.errCodeR[39], (39 << 6) | 39);
    EXPECT_EQ(Fix9904nGammaByErr(nullptr, 1, 1, 1), -1);

    // Raised levels: below 512 a level climbs while its index code shows the
    // fixed code's frame below it.
    for (int i = 0; i < 3072; ++i) r.indexCode[i] = i + 1;
    r.levelCode[1] = (2 << 6) | 3;
    r.gammaTable[1] = 100;
    r.gammaTable[2] = 600;
    EXPECT_EQ(Fix9904nGammaByErr(&r, 0.0, 0.0, 0.0), 0);
    // u = level: 100 (frame 36) differs from frame 3 at once.
    EXPECT_EQ(r.errGrayR[1], 100);
    r.gammaTable[1] = 3;
    r.levelCode[1] = (2 << 6) | 3;
    EXPECT_EQ(Fix9904nGammaByErr(&r, 0.0, 0.0, 0.0), 0);
    // u = 3 has the fixed code's frame 3 and lies below 131: raised to 4,
    // whose frame 4 stops the climb.
    EXPECT_EQ(r.errGrayR[1], 4);
}

TEST_F(Oe990x, ErrFixTableByMode) {
    ASSERT_EQ(CalcOeSc9904n(m_image.data(), 4653, 64, 2.8, 100.0, 1, 1), 0);
    std::vector<int> codes(768, -1), grays(768, -1);
    EXPECT_EQ(GetErrFixGamma9904n(codes.data(), 0, 0.0, 0.0, 0.0), 0);
    EXPECT_EQ(GetErrFixGamma9904n(grays.data(), 1, 0.0, 0.0, 0.0), 0);
    for (int k = 0; k < 256; ++k) {
        EXPECT_EQ(codes[static_cast<size_t>(k)], data_990x_16t16.levelCode[k]);
        EXPECT_EQ(codes[static_cast<size_t>(512 + k)], data_990x_16t16.levelCode[k]);
        if (data_990x_16t16.gammaTable[k] >= 512)
            EXPECT_EQ(grays[static_cast<size_t>(256 + k)], data_990x_16t16.gammaTable[k]);
        else
            EXPECT_GE(grays[static_cast<size_t>(256 + k)], data_990x_16t16.gammaTable[k]);
    }
}

TEST_F(Oe990x, DividerLimits) {
    m_regs[9] = 1;                              // IC_ID 1
    EXPECT_EQ(CalcFrqDiv(10, 100, 60.0), 907);  // 1666666 / 1836
    for (uint16_t id : {2, 3}) {
        m_regs[9] = id;
        EXPECT_EQ(CalcFrqDiv(10, 100, 60.0), 2834) << id;  // 1666666 / 588
    }
    EXPECT_EQ(CalcFrqDiv9904(10, 100, 60.0), 907);
    EXPECT_EQ(CalcFrqDiv(10, 100, 0.0), 0);
}

TEST_F(Oe990x, DumpOnlyWithTheDebugOption) {
    ASSERT_EQ(Calc9904(100), 0);
    const std::string path = fenxtest::HomeDir() + "/oe.txt";
    unsetenv("CHIPSMITH_DEBUG");
    EXPECT_EQ(output_oetbl(path.c_str(), &m_sc990xoeclacblk, &data_990x_16t16), 0);
    EXPECT_FALSE(std::ifstream(path).good());
    setenv("CHIPSMITH_DEBUG", "1", 1);
    const std::string cache = fenxtest::HomeDir() + "/dumpcache";
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    EXPECT_EQ(output_oetbl(path.c_str(), &m_sc990xoeclacblk, &data_990x_16t16), 0);
    unsetenv("CHIPSMITH_DEBUG");
    std::ifstream f(path);
    ASSERT_TRUE(f.good());
    std::stringstream text;
    text << f.rdbuf();
    EXPECT_EQ(text.str().rfind("frmlen=100\nnt=21\n=================total oe table", 0), 0u);
    // Every frame row: the widths, then the row's sum.
    std::string row;
    for (int s = 0; s < 8; ++s) row += "   1\t";
    for (int v = 2; v <= 13; ++v) row += (v < 10 ? "   " : "  ") + std::to_string(v) + "\t";
    row += "   2\t\tsum = 100\n";
    EXPECT_NE(text.str().find("================\n" + row + row), std::string::npos);
    EXPECT_NE(text.str().find(row + "\n\n=================dm2================\n"),
              std::string::npos);
    EXPECT_NE(text.str().find("=================others=================\ngammamax=65535\nstart=1\n"
                              "step=1\nrshift=0\nlshiftR0=0\nminpuls=0\n"),
              std::string::npos);
    EXPECT_NE(text.str().find("\n001\t   11\t"), std::string::npos);
    // Each level line ends with the level's display code (1, 2, 3 for 1 to 3).
    for (int k = 1; k <= 3; ++k) {
        const size_t at = text.str().find("\n00" + std::to_string(k) + "\t");
        ASSERT_NE(at, std::string::npos) << k;
        const std::string line = text.str().substr(at + 1, text.str().find('\n', at + 1) - at - 1);
        EXPECT_EQ(line.substr(line.size() - 7), "\t0x000" + std::to_string(k)) << line;
    }
    std::ifstream note(cache + "/chipsmith/sc9904/dbg.txt");
    ASSERT_TRUE(note.good());
    std::string line;
    std::getline(note, line);
    EXPECT_EQ(line, path);
}

// One frame of ten slots, the first 20 wide and the others 1: the low slots
// scale by 13 / 29, so slots 2 and 3 both start at position 9 (9.41 and
// 9.86), 4 and 5 at 10, 6 and 7 at 11, 8 and 9 at 12. The first slot to reach
// a position keeps it; the positions between take the value before them.
TEST_F(Oe990x, LowSlotMapKeepsTheFirstSlotAtAPosition) {
    auto& w = m_sc990xoeclacblk;
    auto& r = data_990x_16t16;
    std::memset(&w, 0, sizeof(w));
    std::memset(&r, 0, sizeof(r));
    w.frameCount = 1;
    w.slotCount = 10;
    w.oeTable[0] = 20;
    for (int s = 1; s < 10; ++s) w.oeTable[s] = 1;
    sc9935_16t16_calc_new_v2_test_for_9904(&w, &r);
    const int expected[14] = {0, 0, 0, 0, 0, 0, 0, 0, 64, 128, 256, 384, 512, 512};
    for (int i = 0; i < 14; ++i) EXPECT_EQ(r.subframeMap[i], expected[i]) << i;
    EXPECT_EQ(r.subframeMap[1023], 512);
}

}  // namespace

// 9904N with an OE total of 100: the row is 32 unit slots, then 1, 2, 3, 4,
// 5, 7, 9, 11, 13 and a partial 13 (42 slots), so A = 64 x 100. A level's v = gray x A /
// 65535 takes (v mod 32) x 64 + v / 32 below 2048 (the last unit-slot
// frames included) and the walk over 64 x w(j) from 2048 on. Start and step
// codes are start (step) x 65536 / A + 1: 2 and 3 give 21 and 31. A value
// that uses up the whole row stops at the top code 41 x 64 + 63.
TEST_F(Oe990x, LevelCodesOnBothSidesOfTheUnitSlots) {
    ASSERT_EQ(CalcOeSc9904n(m_image.data(), 100, 64, 2.8, 100.0, 2, 3), 0);
    const auto& r = data_990x_16t16;
    EXPECT_EQ(r.startCode, 21);
    EXPECT_EQ(r.stepCode, 31);
    std::vector<int> widths(33, 1);
    for (int w : {2, 3, 4, 5, 7, 9, 11, 13, 13}) widths.push_back(w);
    const int n = static_cast<int>(widths.size());
    const int64_t a = 64 * 100;
    int below = 0, above = 0;
    for (int k = 1; k < 256; ++k) {
        int64_t v = r.gammaTable[k] < 1 ? 1 : r.gammaTable[k];
        v = v * a / 65535;
        int code = 0;
        if (v < 2048) {
            code = static_cast<int>((v % 32) * 64 + v / 32);
            if (v >= 31 * 64) ++below;
        } else {
            int j = 0;
            while (j < n && 64 * widths[static_cast<size_t>(j)] <= v)
                v -= 64 * widths[static_cast<size_t>(j++)];
            code = j == n ? (n - 1) * 64 + 63
                          : static_cast<int>(j * 64 + v / widths[static_cast<size_t>(j)]);
            ++above;
        }
        EXPECT_EQ(r.levelCode[k], code) << k;
    }
    // The table reaches both sides of the 31st unit slot.
    EXPECT_GT(below, 0);
    EXPECT_GT(above, 0);
}

// The gamma-error fix on a record laid out by hand, errors red 10, green 0
// and blue 25 (taken as 20). Level 1: code 67 (slot 1, frame 3), gray 511;
// the index codes of grays 511 and 512 give 67 back, that of 513 a code of
// another frame. Level 2: code 64, gray 1, every index code up to 300 gives
// 0 back, so the raise stops after its 256 steps. Level 3: gray 512 is not
// raised.
TEST_F(Oe990x, GammaErrorFixOnAHandMadeRecord) {
    auto& r = data_990x_16t16;
    std::memset(&r, 0, sizeof(r));
    r.levelCode[1] = 67;
    r.gammaTable[1] = 511;
    r.levelCode[2] = 64;
    r.gammaTable[2] = 1;
    r.levelCode[3] = 67;
    r.gammaTable[3] = 512;
    for (int g = 1; g <= 300; ++g) r.indexCode[g] = 1;
    r.indexCode[511] = 68;
    r.indexCode[512] = 68;
    r.indexCode[513] = 700;
    std::vector<int> codes(768, -1), grays(768, -1);
    ASSERT_EQ(GetErrFixGamma9904n(codes.data(), 0, 10.0, 0.0, 25.0), 0);
    ASSERT_EQ(GetErrFixGamma9904n(grays.data(), 1, 10.0, 0.0, 25.0), 0);
    // Slot part e + (32 - e) x slot / 32: red 10, green 1, blue 20.
    const int code1[3] = {10 * 64 + 3, 67, 20 * 64 + 3};
    const int code2[3] = {10 * 64, 64, 20 * 64};
    // Green's fixed code equals the level's: its gray stays.
    const int gray1[3] = {513, 511, 513};
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(codes[static_cast<size_t>(256 * x)], 0) << x;
        EXPECT_EQ(codes[static_cast<size_t>(256 * x + 1)], code1[x]) << x;
        EXPECT_EQ(codes[static_cast<size_t>(256 * x + 2)], code2[x]) << x;
        EXPECT_EQ(grays[static_cast<size_t>(256 * x + 1)], gray1[x]) << x;
        EXPECT_EQ(grays[static_cast<size_t>(256 * x + 2)], 1 + 256) << x;
        EXPECT_EQ(grays[static_cast<size_t>(256 * x + 3)], 512) << x;
    }
}

// 9904, OE total 100 over 64 frames: x = 6400, so start 2 gives the first
// step trunc(2 x 65536 / 6400 + 1) = 21 and step 3 gives 31 for every level
// that rises less. At 150 % brightness the top of the gamma table is held at
// 65535.
TEST_F(Oe990x, FirstStepsAndTheTopOfTheGammaTable) {
    ASSERT_EQ(CalcOeSc9904(m_image.data(), 100, 64, 2.8, 150.0, 2, 3), 0);
    const auto& w = m_sc990xoeclacblk;
    EXPECT_EQ(w.levelStep[1], 21);
    EXPECT_EQ(w.levelStep[2], 31);
    EXPECT_EQ(data_990x_16t16.gammaTable[255], 65535);
    EXPECT_EQ(m_image[5120 + 255], 65535);
}
