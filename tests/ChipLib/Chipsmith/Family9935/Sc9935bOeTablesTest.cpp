// OE tables of the 9935B: subfield counts, starting widths and the grown
// widths that fill a line's budget.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "sc9935b.h"

namespace {

using TableFn = int (*)(int*, const int*, int, int, int, int, int, int, int*, int*, int*);

// Holds the buffers and outputs of one table routine call. The cells start at -7 and the three
// outputs at -1, values that the refusal and overrun checks take as proof that nothing was written
// there. Use a fresh Table for each call whose untouched cells matter.
struct Table {
    std::vector<int> cells = std::vector<int>(64 * 64, -7);
    std::vector<int> first = std::vector<int>(64, 8);
    int n = -1, divider = -1, sum = -1;

    // Supplies the buffers and passes the routine's status back. The argument f is separate from
    // the array first: first[m] fills entry 0 of line m, while f is a width the variants may place
    // in entry 1.
    int Run(TableFn fn, int nmax, int lines, int total, int f, int r, int base) {
        return fn(cells.data(), first.data(), nmax, lines, total, f, r, base, &n, &divider, &sum);
    }
    std::vector<int> Row(int m) const {
        return std::vector<int>(cells.begin() + m * n, cells.begin() + (m + 1) * n);
    }
};

// R is 3 here, so entry 1 is F (8), entry 2 is the base (16) and growth begins at entry 3.
TEST(Sc9935bOeTables, FactorTwoVersionTwoFillsTheBudgetFromTheRunningSum) {
    Table t;
    t.first[1] = 11;  // entry 0 is each line's own first width
    ASSERT_EQ(t.Run(Calc9935bOeTble_mode_a_x2_v2, 64, 2, 2000, 8, 3, 16), kSc9935Ok);
    // The quotient is 2000 / 16 - 1 = 124, far above the cap of 62 - 3 = 59, so the cap decides.
    EXPECT_EQ(t.n, 59);  // q = 124, capped at 62 - R
    EXPECT_EQ(t.divider, 1);
    const std::vector<int> row = t.Row(0);
    const std::vector<int> head = {8, 8, 16, 16, 17, 17, 18, 18, 18, 19};
    const std::vector<int> tail = {59, 60, 62, 63};
    EXPECT_EQ(std::vector<int>(row.begin(), row.begin() + 10), head);
    EXPECT_EQ(std::vector<int>(row.end() - 4, row.end()), tail);
    EXPECT_EQ(std::accumulate(row.begin() + 1, row.end(), 0), 1975);
    std::vector<int> second = t.Row(1);
    EXPECT_EQ(second[0], 11);
    // With entry 0 put back to 8 the two lines must match, which shows that a line's own first
    // width does not change the widths after it.
    second[0] = 8;
    EXPECT_EQ(second, row);
    // Each line adds its own entry 0 to the shared 1975: 8 + 1975 = 1983 and 11 + 1975 = 1986.
    EXPECT_EQ(t.sum, 1983 + 1986);
    EXPECT_EQ(t.cells[2 * 59], -7) << "nothing past the last line";
}

TEST(Sc9935bOeTables, FactorTwoVersionOneRoundsEachWidth) {
    Table t;
    ASSERT_EQ(t.Run(Calc9935bOeTble_mode_a_x2, 64, 1, 2000, 8, 3, 16), kSc9935Ok);
    EXPECT_EQ(t.n, 57);  // 60 - R
    const std::vector<int> row = t.Row(0);
    const std::vector<int> head = {8, 16, 16, 16, 17, 17, 18};
    const std::vector<int> tail = {64, 66, 68};
    EXPECT_EQ(std::vector<int>(row.begin(), row.begin() + 7), head);
    EXPECT_EQ(std::vector<int>(row.end() - 3, row.end()), tail);
    // The search's check sum leaves out iw[2..R-1], so the row runs over the
    // budget by them: 2007 with a first width of 8.
    EXPECT_EQ(std::accumulate(row.begin(), row.end(), 0), 2007);
    // The reported sum does include entry 2. Without its 16 the row comes to 1991, which is within
    // the 2000 budget.
    EXPECT_EQ(t.sum, 2007);
}

// An empty R0 group is a table of its own: growth from subfield 2, the sums
// starting at -B, 62 subfields.
TEST(Sc9935bOeTables, FactorTwoVersionTwoTakesAnEmptyGroup) {
    Table t;
    ASSERT_EQ(t.Run(Calc9935bOeTble_mode_a_x2_v2, 64, 1, 2000, 8, 0, 16), kSc9935Ok);
    EXPECT_EQ(t.n, 62);
    // With R 0, entry 1 is the base 16 instead of F, unlike the R 3 table, whose second entry is
    // 8.
    const std::vector<int> row = t.Row(0);
    const std::vector<int> head = {8, 16, 16, 17, 17, 17, 18, 18, 19, 19};
    const std::vector<int> tail = {55, 57, 57, 60};
    EXPECT_EQ(std::vector<int>(row.begin(), row.begin() + 10), head);
    EXPECT_EQ(std::vector<int>(row.end() - 4, row.end()), tail);
    EXPECT_EQ(t.sum, 2024);
}

// A budget the 12-subfield floor cannot fill: the search stops at its upper
// ratio 1.6 and the widths are 16 x 1.6^k rounded, not a larger growth.
TEST(Sc9935bOeTables, FactorTwoVersionOneGrowthStopsAtItsUpperRatio) {
    Table t;
    ASSERT_EQ(t.Run(Calc9935bOeTble_mode_a_x2, 16, 1, 100000, 8, 3, 16), kSc9935Ok);
    ASSERT_EQ(t.n, 12);
    // Each width is rounded from the exact power, not from the rounded width before it: 16 x 1.6^4
    // = 104.86 gives 105, whereas 66 x 1.6 = 105.6 would give 106.
    const std::vector<int> row = {8, 16, 16, 26, 41, 66, 105, 168, 268, 429, 687, 1100};
    EXPECT_EQ(t.Row(0), row);
    EXPECT_EQ(t.sum, std::accumulate(row.begin(), row.end(), 0));
}

// A total of 100000 keeps the budget from limiting the count, so those rows show the caps and
// floors. At 64, factor 4 loses three subfields per R: 62 - 3 x 4 = 50 for version 2 and 60 - 3 x
// 3 = 51 for version 1. Mode b stays at 62 whatever R is. With a total of 400 the budget decides:
// 400 / 16 - 1 = 24.
TEST(Sc9935bOeTables, SubfieldCounts) {
    const struct {
        const char* name;
        TableFn fn;
        int nmax, total, r, n;
    } cases[] = {
        {"x2 v2", Calc9935bOeTble_mode_a_x2_v2, 64, 100000, 3, 59},
        {"x2 v2 R5", Calc9935bOeTble_mode_a_x2_v2, 64, 100000, 5, 57},
        {"x2 v2 nmax 32", Calc9935bOeTble_mode_a_x2_v2, 32, 100000, 3, 29},
        {"x2 v2 budget", Calc9935bOeTble_mode_a_x2_v2, 64, 400, 3, 24},
        {"x2 v1", Calc9935bOeTble_mode_a_x2, 64, 100000, 3, 57},
        {"x2 v1 floor", Calc9935bOeTble_mode_a_x2, 64, 100, 3, 12},
        {"mode b R1", Calc9935bOeTble_mode_b, 64, 100000, 1, 62},
        {"mode b R3", Calc9935bOeTble_mode_b, 64, 100000, 3, 62},
        {"mode b R8", Calc9935bOeTble_mode_b, 64, 100000, 8, 62},
        {"mode b nmax 16", Calc9935bOeTble_mode_b, 16, 100000, 3, 15},
        {"x4 v1", Calc9935bOeTble_mode_a_x4, 64, 100000, 3, 51},
        {"x4 v1 floor", Calc9935bOeTble_mode_a_x4, 32, 100000, 7, 12},
        {"x4 v2 R4", Calc9935bOeTble_mode_a_x4_v2, 64, 100000, 4, 50},
        {"x4 v2 R3", Calc9935bOeTble_mode_a_x4_v2, 64, 100000, 3, 53},
    };
    for (const auto& c : cases) {
        Table t;
        ASSERT_EQ(t.Run(c.fn, c.nmax, 1, c.total, 8, c.r, 16), kSc9935Ok) << c.name;
        EXPECT_EQ(t.n, c.n) << c.name;
    }
}

// F is 5 while entry 0 stays 8, so a 5 in entry 1 can only come from the F argument. Factor 4
// version 2 puts F there for R 3 but the base for R 2 and R 4.
TEST(Sc9935bOeTables, StartingWidthsOfTheVariants) {
    // F = 5, B = 16: the entries 1..max(R, 2) - 1 before the growth.
    const struct {
        const char* name;
        TableFn fn;
        int r;
        std::vector<int> fixed;
    } cases[] = {
        {"x2 v2 R1", Calc9935bOeTble_mode_a_x2_v2, 1, {16}},
        {"x2 v2 R2", Calc9935bOeTble_mode_a_x2_v2, 2, {5}},
        {"x2 v2 R3", Calc9935bOeTble_mode_a_x2_v2, 3, {5, 16}},
        {"x2 v2 R5", Calc9935bOeTble_mode_a_x2_v2, 5, {5, 16, 16, 16}},
        {"x2 v1 R3", Calc9935bOeTble_mode_a_x2, 3, {16, 16}},
        {"mode b R1", Calc9935bOeTble_mode_b, 1, {5}},
        {"mode b R4", Calc9935bOeTble_mode_b, 4, {5, 16, 16}},
        {"x4 v2 R2", Calc9935bOeTble_mode_a_x4_v2, 2, {16}},
        {"x4 v2 R3", Calc9935bOeTble_mode_a_x4_v2, 3, {5, 16}},
        {"x4 v2 R4", Calc9935bOeTble_mode_a_x4_v2, 4, {16, 16, 16}},
    };
    for (const auto& c : cases) {
        Table t;
        ASSERT_EQ(t.Run(c.fn, 64, 1, 3000, 5, c.r, 16), kSc9935Ok) << c.name;
        const std::vector<int> row = t.Row(0);
        // The comparison starts at entry 1 and covers only the fixed widths, as the grown ones
        // depend on the budget.
        EXPECT_EQ(std::vector<int>(row.begin() + 1, row.begin() + 1 + c.fixed.size()), c.fixed)
            << c.name;
    }
    // Mode b grows from F when R is 1: the first grown width is about F, not B.
    Table b;
    ASSERT_EQ(b.Run(Calc9935bOeTble_mode_b, 64, 1, 3000, 5, 1, 16), kSc9935Ok);
    EXPECT_LT(b.cells[2], 16);
}

TEST(Sc9935bOeTables, LatchTablesTakeEachLinesSecondWidth) {
    using LatchFn =
        int (*)(int*, const int*, const int*, int, int, int, int, int, int, int*, int*, int*);
    // These routines take a second width array, so they do not fit Table::Run. F is 8 but must not
    // appear in entry 1, which comes from second[m]; entry 2 is still the base because R is 3.
    for (LatchFn fn : {Calc9935bOeTble_mode_a_x2_v2_latch, Calc9935bOeTble_mode_a_x4_v2_latch}) {
        std::vector<int> cells(64 * 64, 0), first = {4, 5, 6}, second = {30, 31, 32};
        int n = 0, div = 0, sum = 0;
        ASSERT_EQ(
            fn(cells.data(), first.data(), second.data(), 64, 3, 3000, 8, 3, 16, &n, &div, &sum),
            kSc9935Ok);
        for (int m = 0; m < 3; ++m) {
            EXPECT_EQ(cells[m * n], first[m]);
            EXPECT_EQ(cells[m * n + 1], second[m]);
            EXPECT_EQ(cells[m * n + 2], 16);
        }
        EXPECT_EQ(sum, std::accumulate(cells.begin(), cells.begin() + 3 * n, 0));
    }
}

// Inputs the tables are not built for are refused before anything is written.
TEST(Sc9935bOeTables, RefusesCountsGroupsAndBasesOutsideTheTable) {
    const struct {
        const char* name;
        TableFn fn;
        int lines, total, r, base;
    } cases[] = {
        {"no lines", Calc9935bOeTble_mode_a_x2_v2, 0, 2000, 3, 16},
        {"65 lines", Calc9935bOeTble_mode_a_x2_v2, 65, 2000, 3, 16},
        {"R below 0", Calc9935bOeTble_mode_a_x2_v2, 4, 2000, -1, 16},
        {"base 0", Calc9935bOeTble_mode_a_x2_v2, 4, 2000, 3, 0},
        {"base 0 mode b", Calc9935bOeTble_mode_b, 4, 2000, 3, 0},
        {"base 0 v1", Calc9935bOeTble_mode_a_x2, 4, 2000, 3, 0},
        {"budget below base", Calc9935bOeTble_mode_a_x2_v2, 4, 10, 1, 16},
        {"R beyond the subfields", Calc9935bOeTble_mode_b, 4, 64, 3, 16},
        {"x4 v1 R 17 past the floor", Calc9935bOeTble_mode_a_x4, 4, 100000, 17, 16},
        {"x4 v2 R 21", Calc9935bOeTble_mode_a_x4_v2, 4, 100000, 21, 16},
    };
    // In the R 17 case the count falls back to the floor of 12, which is too small to hold the
    // group. For R 21, 62 - 3 x 21 is already negative.
    for (const auto& c : cases) {
        Table t;
        EXPECT_EQ(t.Run(c.fn, 64, c.lines, c.total, 8, c.r, c.base), kSc9935Refused) << c.name;
        EXPECT_EQ(t.n, -1) << c.name;
        EXPECT_EQ(t.sum, -1) << c.name;
        EXPECT_EQ(t.cells[0], -7) << c.name;
    }
    Table t;
    int n = 0, div = 0;
    // The sum pointer is null here too, but the next call succeeds without it, so the missing cell
    // array is what causes this status.
    EXPECT_EQ(Calc9935bOeTble_mode_a_x2_v2(nullptr, t.first.data(), 64, 1, 2000, 8, 3, 16, &n, &div,
                                           nullptr),
              kSc9935NullRecord);
    // The sum output may be absent.
    EXPECT_EQ(Calc9935bOeTble_mode_a_x2_v2(t.cells.data(), t.first.data(), 64, 1, 2000, 8, 3, 16,
                                           &n, &div, nullptr),
              kSc9935Ok);
}

}  // namespace
