// Gamma range and the older 16-to-16 layout of the 9935.
#include <gtest/gtest.h>

#include <vector>

#include "sc9935.h"

namespace {

TEST(Sc9935GammaRange, ShiftFitsTheSumIn16Bits) {
    const struct {
        std::vector<int> table;
        int start, step;
        int max, gStart, gStep, shift;
    } cases[] = {
        {{100000, 100000, 100000}, 80, 40, 37463, 10, 5, 3},  // 299,707 >> 3
        {{65600}, 80, 40, 65535, 80, 40, 0},
        {{100000, 100000}, 3, 0, 49951, 1, 1, 2},  // start 3 >> 2 is 0: 1
    };
    for (const auto& c : cases) {
        int max = -1, start = -1, step = -1, shift = -1;
        ASSERT_EQ(CalcGammaMaxStartStep_v3(c.table.data(), nullptr, nullptr,
                                           static_cast<int>(c.table.size()), 1, 0, 0, c.start,
                                           c.step, &max, &start, &step, &shift),
                  kSc9935Ok);
        EXPECT_EQ(max, c.max);
        EXPECT_EQ(start, c.gStart);
        EXPECT_EQ(step, c.gStep);
        EXPECT_EQ(shift, c.shift);
        ASSERT_EQ(CalcGammaMaxStartStep_v2(c.table.data(), nullptr, nullptr,
                                           static_cast<int>(c.table.size()), 1, 0, 0, c.start, &max,
                                           &start, &step, nullptr),
                  kSc9935Ok);
        EXPECT_EQ(step, start);  // both from the start base
    }
    // Outputs may be absent.
    const int t[1] = {10};
    EXPECT_EQ(CalcGammaMaxStartStep_v3(t, nullptr, nullptr, 1, 1, 0, 0, 1, 1, nullptr, nullptr,
                                       nullptr, nullptr),
              kSc9935Ok);
}

// Two lines of 4, 10, 20, 30 (column sums 8, 20, 40, 60), R0 counts 1 and 4.
struct Fixture {
    std::vector<int> table = {4, 10, 20, 30, 4, 10, 20, 30};
    std::vector<int> r0 = {1, 4};
    std::vector<int> seg = std::vector<int>(1024, -7), width = std::vector<int>(1024, -7),
                     code = std::vector<int>(256, -7);
    std::vector<uint8_t> order = std::vector<uint8_t>(64, 0xEE), pos = std::vector<uint8_t>(64, 0);
    int max = 0, start = 0, step = 0, shift = -1;
    int RunV3(int pulse) {
        return Calc16t16For9935_v3(table.data(), r0.data(), nullptr, 4, 2, 0, 0, 6, pulse,
                                   seg.data(), width.data(), code.data(), order.data(), pos.data(),
                                   &max, &start, &step, &shift);
    }
};

TEST(Sc9935GammaRange, SegmentWidthAndCodeTables) {
    Fixture f;
    ASSERT_EQ(f.RunV3(2), kSc9935Ok);
    EXPECT_EQ(f.max, 127);  // 128 x 1023 / 1024
    EXPECT_EQ(f.shift, 0);
    EXPECT_EQ(f.start, 6);
    EXPECT_EQ(f.step, 2);
    EXPECT_EQ(f.order[0], 0);
    EXPECT_EQ(f.order[1], 32);
    EXPECT_EQ(f.order[2], 0xEE);  // the short table leaves the rest
    // Level 0 in column 0; level 64 is 36 into column 2; level 128 passes
    // every column.
    EXPECT_EQ(f.seg[0], 0);
    EXPECT_EQ(f.width[0], 2 * 257);
    EXPECT_EQ(f.seg[1], (5 << 12) + 36);
    EXPECT_EQ(f.width[1], 20 + 30 * 256);
    EXPECT_EQ(f.seg[2], 7 << 12);
    EXPECT_EQ(f.width[2], 30 * 257);
    // Gray 0 on line 0, 1..4 on line 1 (R0 units 0..3), then 256 + line (2t / 10).
    EXPECT_EQ(f.code[0], 0);
    EXPECT_EQ(f.code[1], 32);
    EXPECT_EQ(f.code[4], 3 * 64 + 32);
    EXPECT_EQ(f.code[5], 256);
    EXPECT_EQ(f.code[9], 256);
    EXPECT_EQ(f.code[10], 256 + 32);    // line (2 x 5) / 10 = 1
    EXPECT_EQ(f.code[15], 256 + 0xEE);  // line 2: the caller's entry
}

// Column sums 8, 20, 20, 120: level 64 lies 16 into the last column, whose
// width fills both bytes; in the oldest layout a line past 31 keeps its number.
TEST(Sc9935GammaRange, LastColumnAndHighLineNumbers) {
    Fixture f;
    f.table = {4, 10, 10, 60, 4, 10, 10, 60};
    ASSERT_EQ(f.RunV3(2), kSc9935Ok);
    EXPECT_EQ(f.seg[1], (6 << 12) + 16);
    EXPECT_EQ(f.width[1], 60 * 257);

    std::vector<int> table(40 * 2, 10), r0(40, 1), code(256, -7);
    ASSERT_EQ(Calc16t16For9935(table.data(), r0.data(), nullptr, 2, 40, 0, 0, 5, nullptr, nullptr,
                               code.data(), nullptr, nullptr, nullptr, nullptr),
              kSc9935Ok);
    EXPECT_EQ(code[33], 33);
}

// The oldest range builds its table: factor (2 x 32 - 30) / (30 - 21) + 1 over
// all 6 source values, each line taking 2 of them; line 1 goes to row 16 (5
// bits reversed). The range sums the first 2 x 3 entries, without 1023/1024.
TEST(Sc9935GammaRange, OldestRangeStretchesItsOwnTable) {
    const std::vector<int> src = {4, 10, 6, 8, 1, 1}, r0 = {1, 2};
    std::vector<int> dst(64 * 3, 0);
    int max = -1, start = -1, step = -1, shift = -1;
    ASSERT_EQ(CalcGammaMaxStartStep(dst.data(), r0.data(), src.data(), 3, 2, 32, 5, 3, &max, &start,
                                    &step, &shift),
              kSc9935Ok);
    EXPECT_EQ(std::vector<int>(dst.begin(), dst.begin() + 3), (std::vector<int>{3, 4, 28}));
    EXPECT_EQ(std::vector<int>(dst.begin() + 48, dst.begin() + 51), (std::vector<int>{6, 9, 19}));
    EXPECT_EQ(max, 35);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(step, 3);
    EXPECT_EQ(shift, 0);
}

TEST(Sc9935GammaRange, VariantsOfTheLayout) {
    Fixture f;
    ASSERT_EQ(Calc16t16For9935_new_v1(f.table.data(), f.r0.data(), nullptr, 4, 2, 0, 0, 6, 2,
                                      f.seg.data(), f.width.data(), f.code.data(), f.order.data(),
                                      f.pos.data(), &f.max, &f.start, &f.step, &f.shift),
              kSc9935Ok);
    EXPECT_EQ(f.seg[1], 7 << 12);  // steps of 128 levels
    EXPECT_EQ(f.seg[512], -7);
    Fixture g;
    ASSERT_EQ(Calc16t16For9935_v2(g.table.data(), g.r0.data(), nullptr, 4, 2, 0, 0, 2, g.seg.data(),
                                  g.width.data(), g.code.data(), g.order.data(), g.pos.data(),
                                  &g.max, &g.start, &g.step, &g.shift),
              kSc9935Ok);
    EXPECT_EQ(g.width[0], 2 * 257);  // the start base serves as the pulse unit
    EXPECT_EQ(g.step, 2);
    Fixture h;
    ASSERT_EQ(Calc16t16For9935(h.table.data(), h.r0.data(), nullptr, 4, 2, 0, 0, 5, h.seg.data(),
                               h.width.data(), h.code.data(), &h.max, &h.start, &h.step, &h.shift),
              kSc9935Ok);
    EXPECT_EQ(h.code[1], 1);                 // the line number itself
    EXPECT_EQ(h.code[7], 256 + 5 * 2 / 10);  // (start x t) / OE entry 1
}

// The codes past the first column read line_order[(pulse x t) / entry 1]:
// past the 64 slots (or with an entry 1 of 0) there is no code.
TEST(Sc9935GammaRange, RefusesLineIndexesPastTheSlots) {
    Fixture f;
    ASSERT_EQ(f.RunV3(4), kSc9935Refused);  // gray 255: 4 x 250 / 10 = 100
    EXPECT_EQ(f.code[0], -7);
    EXPECT_EQ(f.seg[0], -7);
    EXPECT_EQ(f.shift, -1);
    Fixture g;
    g.table[1] = 0;
    EXPECT_EQ(g.RunV3(2), kSc9935Refused);
    EXPECT_EQ(Calc16t16For9935_v3(nullptr, g.r0.data(), nullptr, 4, 2, 0, 0, 6, 2, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
              kSc9935NullRecord);
}

TEST(Sc9935GammaRange, ThirtyTwoLinesTake125IndexesInTheFirstColumn) {
    std::vector<int> table(32 * 4, 40), r0(32, 4), code(256, -7);
    r0[0] = 1;
    std::vector<uint8_t> order(64, 0), pos(64, 0);
    ASSERT_EQ(Calc16t16For9935_v3(table.data(), r0.data(), nullptr, 4, 32, 0, 0, 6, 2, nullptr,
                                  nullptr, code.data(), order.data(), pos.data(), nullptr, nullptr,
                                  nullptr, nullptr),
              kSc9935Ok);
    EXPECT_LT(code[124], 256);
    EXPECT_EQ(code[124], 3 * 64 + order[31]);
    EXPECT_EQ(code[125], 256);
}

// A missing width table skips the segment table with it; a missing line
// order table skips the codes (it names their lines); the rest is filled.
TEST(Sc9935GammaRange, MissingTablesSkipTheirSteps) {
    Fixture f;
    ASSERT_EQ(Calc16t16For9935_v3(f.table.data(), f.r0.data(), nullptr, 4, 2, 0, 0, 6, 2,
                                  f.seg.data(), nullptr, f.code.data(), f.order.data(),
                                  f.pos.data(), &f.max, &f.start, &f.step, &f.shift),
              kSc9935Ok);
    EXPECT_EQ(f.seg[1], -7);
    EXPECT_EQ(f.code[1], 32);
    EXPECT_EQ(f.max, 127);
    Fixture g;
    ASSERT_EQ(Calc16t16For9935_v3(g.table.data(), g.r0.data(), nullptr, 4, 2, 0, 0, 6, 2,
                                  g.seg.data(), g.width.data(), g.code.data(), nullptr, nullptr,
                                  nullptr, &g.start, nullptr, &g.shift),
              kSc9935Ok);
    EXPECT_EQ(g.code[1], -7);
    EXPECT_EQ(g.seg[1], (5 << 12) + 36);
    EXPECT_EQ(g.width[1], 20 + 30 * 256);
    EXPECT_EQ(g.start, 6);
    EXPECT_EQ(g.max, 0);  // not asked for
}

TEST(Sc9935GammaRange, CodePairs) {
    std::vector<int32_t> pairs(2 * 1024, 0);
    pairs[0] = 3, pairs[1] = 5, pairs[2 * 255] = 4, pairs[2 * 255 + 1] = 63;
    pairs[2 * 1023] = 7;
    std::vector<uint16_t> out(1024, 1);
    TransGammaSdr(out.data(), pairs.data());
    EXPECT_EQ(out[0], 197);
    EXPECT_EQ(out[255], 319);
    EXPECT_EQ(out[256], 1);
    TransGammaHdr(out.data(), pairs.data());
    EXPECT_EQ(out[1023], 448);
}

}  // namespace
