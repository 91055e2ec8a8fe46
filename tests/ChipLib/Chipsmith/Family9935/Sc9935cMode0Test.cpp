// 9935C mode 0: fine codes in whole first widths of line 0.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <numeric>
#include <vector>

#include "sc9935c.h"

namespace {

TEST(Sc9935cMode0, TableCountsAndStartingWidths) {
    const struct {
        int nmax, total, k, unit, n;
        std::vector<int> fixed;  // subfields 1..
    } cases[] = {
        {64, 100000, 2, 2, 62, {9}},        // at most 62; K 2 grows from subfield 2
        {64, 40, 3, 2, 19, {9, 2}},         // q = 38 / 2
        {16, 100000, 4, 3, 14, {9, 3, 3}},  // 16 - 4 + 2
    };
    for (const auto& c : cases) {
        std::vector<int> table(64 * 64, -7), first(64, 9);
        first[1] = 4;
        int n = 0, div = 0, sum = 0;
        ASSERT_EQ(Calc9935COeTble_mode_0(table.data(), first.data(), c.nmax, 2, c.total, 9, c.k,
                                         c.unit, &n, &div, &sum),
                  kSc9935Ok);
        EXPECT_EQ(n, c.n);
        EXPECT_EQ(div, 1);
        EXPECT_EQ(std::vector<int>(table.begin() + 1, table.begin() + 1 + c.fixed.size()), c.fixed);
        EXPECT_EQ(table[n], 4);  // line 1's own first width
        EXPECT_EQ(sum, std::accumulate(table.begin(), table.begin() + 2 * n, 0));
        EXPECT_EQ(table[2 * n], -7);
    }
    std::vector<int> table(64 * 64, -7), first(64, 9);
    int n = -1, div = -1;
    for (int k : {0, 1}) {
        EXPECT_EQ(Calc9935COeTble_mode_0(table.data(), first.data(), 64, 2, 1000, 9, k, 2, &n, &div,
                                         nullptr),
                  kSc9935Refused);
    }
    EXPECT_EQ(
        Calc9935COeTble_mode_0(table.data(), first.data(), 64, 2, 1000, 9, 2, 0, &n, &div, nullptr),
        kSc9935Refused);
    EXPECT_EQ(n, -1);
    EXPECT_EQ(table[0], -7);

    // The whole row: the running sums start at U (K - 1) = 4, the budget 198.
    int sum = 0;
    ASSERT_EQ(
        Calc9935COeTble_mode_0(table.data(), first.data(), 16, 1, 200, 9, 3, 2, &n, &div, &sum),
        kSc9935Ok);
    ASSERT_EQ(n, 15);
    EXPECT_EQ(std::vector<int>(table.begin(), table.begin() + 15),
              (std::vector<int>{9, 9, 2, 2, 3, 5, 6, 7, 10, 12, 17, 21, 28, 36, 47}));
}

TEST(Sc9935cMode0, OeR0SpreadsTheSharesOverEverySubfield) {
    auto b = std::make_unique<sc9935_oecalc_blk>();
    auto r = std::make_unique<sc9935_16t16>();
    b->line_num = 4;
    b->oe_total = 500;
    b->oe_max_num = 32;
    b->first_oe = 6;
    b->min_oe = 5;
    b->oe_unit = 2.0;
    b->gamma = 2.2;
    b->share_num = -3;
    ASSERT_EQ(Calc9935C_OeR0_mode_0(b.get(), r.get(), 0, 0, 3), kSc9935Ok);
    EXPECT_EQ(b->gray_shift, 0);
    EXPECT_EQ(b->gray_cnt_step[1], 7);  // B + 1, B = 5 rounded up to 6
    for (int i = 0; i < 4; ++i) EXPECT_EQ(b->line_first_oe[i], 6);
    EXPECT_EQ(b->share_num, -3);
    EXPECT_EQ(b->sub_num, 31);  // 32 - 3 + 2
    int shares = 0;
    long long z = 0;
    for (int k = 0; k < b->sub_num; ++k) shares += b->sub_share_int[k];
    for (int x = 0; x < 4 * b->sub_num; ++x) z += b->oe_tbl[x];
    EXPECT_EQ(shares, 512);
    EXPECT_EQ(r->low_limit, 5 * 65536 / z + 1);  // by the table's sum, not the frame
    EXPECT_EQ(r->low_step, 2 * 65536 / z + 1);
    EXPECT_EQ(r->gray_value[255], 65535);

    auto before = std::make_unique<sc9935_oecalc_blk>(*b);
    EXPECT_EQ(Calc9935C_OeR0_mode_0(b.get(), r.get(), 0, 0, 1), kSc9935Refused);
    EXPECT_EQ(std::memcmp(before.get(), b.get(), sizeof(*b)), 0);
}

// Two lines of 10, 10, 20, 40 with K = 2 and shares 100, 100, 112, 200: the low
// time is 2 x 2 x 10 = 40 clocks on 4 levels.
TEST(Sc9935cMode0, CodeTablesAndTheSegmentNumbering) {
    auto b = std::make_unique<sc9935_oecalc_blk>();
    auto r = std::make_unique<sc9935_16t16>();
    b->line_num = 2;
    b->sub_num = 4;
    b->r0_scale = 2;
    const int row[4] = {10, 10, 20, 40};
    const int share[4] = {100, 100, 112, 200};
    for (int i = 0; i < 2; ++i)
        for (int c = 0; c < 4; ++c) b->oe_tbl[i * 4 + c] = row[c];
    for (int c = 0; c < 4; ++c) b->sub_share_int[c] = share[c];
    r->line_num = 2;
    const int gray[6] = {6400, 12800, 19200, 25600, 33280, 40960};
    for (int j = 0; j < 6; ++j) r->gray_value[2 + j] = gray[j];
    ASSERT_EQ(sc9935C_16t16_calc_mode_0(b.get(), r.get()), kSc9935Ok);
    EXPECT_DOUBLE_EQ(b->sub_time_scale, 0.1);
    // Codes 0 and 1 of line 0 at levels 0 and 1, of line 1 at 2 and 3.
    EXPECT_EQ(std::vector<int>(r->time_code, r->time_code + 5),
              (std::vector<int>{0, 64, 32, 96, 96}));
    // Share 2 is segment code 2 (= k + K - 2), right after the fine codes 0
    // and 1; share 3 is 3.
    EXPECT_EQ(r->seg_code[200] >> 12, 2);
    EXPECT_EQ(r->seg_code[400] >> 12, 3);
    EXPECT_EQ(r->seg_scale[0], 20256);  // 200 / (4 / 128) = 6400
    EXPECT_EQ(r->seg_scale[1], 20256);
    EXPECT_EQ(r->seg_scale[2], 20352);  // 112 x 64
    EXPECT_EQ(r->seg_scale[3], 21056);  // 200 x 64, held to a multiply by 8
    EXPECT_EQ(std::vector<int>(r->gray_code + 2, r->gray_code + 8),
              (std::vector<int>{64, 32, 96, 128, 160, 192}));
    EXPECT_EQ(b->gray_code[7], 192);

    // Half of level 1 lifts every level: 6000 + 1000 is fine position
    // (7000 >> 3) / 800 = 1, where 6000 alone is 0.
    r->gray_value[1] = 2000;
    r->gray_value[2] = 6000;
    ASSERT_EQ(sc9935C_16t16_calc_mode_0(b.get(), r.get()), kSc9935Ok);
    EXPECT_EQ(r->gray_code[1], 0);
    EXPECT_EQ(r->gray_code[2], 64);
    // Low shares of 400: 400 x 32 = 12800 needs a multiply by 16, held to 8.
    b->sub_share_int[0] = 300;
    b->sub_share_int[2] = 12;
    ASSERT_EQ(sc9935C_16t16_calc_mode_0(b.get(), r.get()), kSc9935Ok);
    EXPECT_EQ(r->seg_scale[0], 1600 + 0x4000 + (3 << 10));

    // K below 2 has no fine codes.
    b->r0_scale = 1;
    EXPECT_EQ(sc9935C_16t16_calc_mode_0(b.get(), r.get()), kSc9935Refused);
    b->r0_scale = 2;
    b->oe_tbl[0] = 0;
    EXPECT_EQ(sc9935C_16t16_calc_mode_0(b.get(), r.get()), kSc9935Refused);
    EXPECT_EQ(sc9935C_16t16_calc_mode_0(nullptr, r.get()), kSc9935NullRecord);
}

// 64 lines of 18 fine codes (K = 10) count 1152 levels, held to 1022: a
// sub-step of 10 x 1022 / 11520 = 0.887 clocks, so codes share positions and
// the first writer keeps each (position 4: line 0 code 4, not code 5).
TEST(Sc9935cMode0, LevelCountIsHeldTo1022) {
    auto b = std::make_unique<sc9935_oecalc_blk>();
    auto r = std::make_unique<sc9935_16t16>();
    b->line_num = r->line_num = 64;
    b->sub_num = 12;
    b->r0_scale = 10;
    for (int x = 0; x < 64 * 12; ++x) b->oe_tbl[x] = 10;
    for (int c = 0; c < 12; ++c) b->sub_share_int[c] = c < 11 ? 43 : 39;
    ASSERT_EQ(sc9935C_16t16_calc_mode_0(b.get(), r.get()), kSc9935Ok);
    EXPECT_DOUBLE_EQ(b->sub_time_scale, 1022.0 / 11520);
    EXPECT_EQ(r->time_code[4], 4 * 64);
    EXPECT_EQ(r->time_code[12], 13 * 64);
}

}  // namespace
