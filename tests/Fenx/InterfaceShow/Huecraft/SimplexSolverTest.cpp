// The integer simplex: optimum, objective in whole-number steps, the
// statuses for refused, unbounded and non-unique problems, and the pivot
// limit that ends cycling. Expected values worked by hand.
#include <gtest/gtest.h>

#include <vector>

#include "SimplexSolver.h"

namespace {

using Rows = std::vector<std::vector<double> >;

TEST(Simplex, UniqueOptimaWithTheirObjectiveSteps) {
    struct Case {
        const char* what;
        Rows A;
        std::vector<double> c;
        std::vector<double> solution;
        double objective;
    } cases[] = {
        // Steps 2.5 and 1.5 round away from zero to 3 and 2.
        {"two bounds", {{1, 0, 1, 0, 2.5}, {0, 1, 0, 1, 1.5}}, {0, 0, 1, 1}, {2.5, 1.5}, 5},
        // Steps 2 and 0.8 (rounded to 1).
        {"coupled rows", {{1, 0, 1, 2, 4}, {0, 1, 3, 1, 6}}, {0, 0, 1, 1}, {1.6, 1.2}, 3},
        // Three LEDs each taking half of one primary and a quarter of the
        // next: steps 2, 1 and 1.
        {"three by six",
         {{1, 0, 0, 0.5, 0.25, 0, 1}, {0, 1, 0, 0, 0.5, 0.25, 1}, {0, 0, 1, 0.25, 0, 0.5, 1}},
         {0, 0, 0, 1, 1, 1},
         {4.0 / 3, 4.0 / 3, 4.0 / 3},
         4},
        {"nothing to raise", {{1, 2, 3}}, {0, -1}, {0}, 0},
        // Equal objective entries: the lower column enters first, so the
        // steps are 0.5 and 0.5 (each rounded to 1), not the single step 1.
        {"tie to the lower column", {{1, 0, 2, 1, 1}, {0, 1, 0.25, 0, 2}}, {0, 0, 1, 1}, {0, 1}, 2},
        // Equal ratios later on: the lower row leaves; the upper one would
        // end with y at objective 0 (status 2).
        {"tie to the lower row", {{1, 0, 2, 0.5, 1.5}, {0, 1, 1, 1, 3}}, {0, 0, 1, 1}, {0, 3}, 3},
        // A row with a negative bound is never the pivot row, although its
        // ratio -1 is the smallest.
        {"negative bound passed over", {{1, 0, 1, -1}, {0, 1, 1, 2}}, {0, 0, 1}, {2}, 2},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SSimplexResult r = linearProgrammingSimplexMethodInteger(c.A, c.c);
        ASSERT_EQ(r.m_nStatus, 3);
        ASSERT_EQ(r.m_vecSolution.size(), c.solution.size());
        for (size_t i = 0; i < c.solution.size(); ++i)
            EXPECT_NEAR(r.m_vecSolution[i], c.solution[i], 1e-12) << i;
        EXPECT_EQ(r.m_dObjective, c.objective);
    }
}

TEST(Simplex, RefusedUnboundedAndNotUnique) {
    struct Case {
        const char* what;
        Rows A;
        std::vector<double> c;
        int status;
    } cases[] = {
        {"x + y <= 1 leaves y free at the optimum", {{1, 1, 1, 1}}, {0, 1, 1}, 2},
        {"-x <= 1", {{1, -1, 1}}, {0, 1}, 1},
        // y has no row with a positive entry and a bound not below 0 while
        // x enters: unbounded at once, though pivoting x first would bound y.
        {"a column not chosen still checked",
         {{1, 0, 1, 0, 1}, {0, 1, -2, 1, -1}},
         {0, 0, 2, 1},
         1},
        {"a first row without its bound", {{1, 1}}, {0, 1}, 0},
        {"a later row without its bound", {{1, 0, 1, 1}, {0, 1, 1}}, {0, 0, 1}, 0},
        {"no rows", {}, {0, 1}, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SSimplexResult r = linearProgrammingSimplexMethodInteger(c.A, c.c);
        EXPECT_EQ(r.m_nStatus, c.status);
        EXPECT_EQ(r.m_vecSolution.size(), c.c.size() > c.A.size() ? c.c.size() - c.A.size() : 0u);
        if (r.m_nStatus != 3) {
            for (double v : r.m_vecSolution) EXPECT_EQ(v, 0.0);
        }
    }
}

// Beale's degenerate problem cycles under Dantzig's rule with ties to the
// lowest index; the pivot limit ends it.
TEST(Simplex, CyclingEndsAtThePivotLimit) {
    Rows A = {
        {1, 0, 0, 0.25, -8, -1, 9, 0}, {0, 1, 0, 0.5, -12, -0.5, 3, 0}, {0, 0, 1, 0, 0, 1, 0, 1}};
    std::vector<double> c = {0, 0, 0, 0.75, -20, 0.5, -6};
    const SSimplexResult r = linearProgrammingSimplexMethodInteger(A, c);
    EXPECT_EQ(r.m_nStatus, 1);
}

}  // namespace
