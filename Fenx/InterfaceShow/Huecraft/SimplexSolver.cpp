/*
 * Solves a maximisation problem by pivoting a tableau in place until no cost is positive or a
 * limit is reached. Each round picks a column by its cost and a row by its bound ratio, clears the
 * column from the other rows and the costs, and swaps the column into the basis. The basis
 * therefore stays in the first m columns, while a separate index list remembers which variable
 * each column holds. The callers' A and c end up as the final tableau.
 */
#include "SimplexSolver.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace {

constexpr double kEps = 2.220446049250313e-16;

// Half away from zero, kept within 32 bits.
int32_t RoundStep(double v) {
    // 2.5 becomes 3 and -2.5 becomes -3. The range tests are negated so that a NaN fails the first
    // one and gives INT32_MIN instead of reaching the cast, which would be undefined.
    const double r = v < 0 ? v - 0.5 : v + 0.5;
    if (!(r > -2147483648.0)) return INT32_MIN;
    if (!(r < 2147483647.0)) return INT32_MAX;
    return int32_t(r);
}

// The row with the smallest bound ratio among those with a positive entry in
// column j and a bound not below 0 (ties to the lower row); -1 when none.
int RatioRow(const std::vector<std::vector<double> >& A, int m, int n, int j) {
    int row = -1;
    double best = 0.0;
    for (int r = 0; r < m; ++r) {
        // Negated tests also drop NaN entries. Bounds 4 and 6 over column entries 2 and 2 give
        // ratios 2 and 3, so the first row is taken.
        if (!(A[r][j] > 0) || !(A[r][n] >= 0)) continue;
        const double ratio = A[r][n] / A[r][j];
        if (row < 0 || ratio < best) {
            row = r;
            best = ratio;
        }
    }
    return row;
}

}  // namespace

SSimplexResult linearProgrammingSimplexMethodInteger(std::vector<std::vector<double> >& A,
                                                     std::vector<double>& c) {
    SSimplexResult res;
    const int m = int(A.size());
    const int n = int(c.size());
    // Sized before the input is checked, so a refused problem still returns n - m zeros when n
    // exceeds m.
    if (n > m) res.m_vecSolution.assign(size_t(n - m), 0.0);
    if (m < 1 || n < 1 || A[0].size() != size_t(n) + 1) return res;
    // Every row is read to its bound: a shorter one is refused too.
    for (const auto& row : A)
        if (row.size() != size_t(n) + 1) return res;

    std::vector<int> idx(static_cast<size_t>(n));
    // idx[p] is the variable now held in column p; it must be swapped together with the columns,
    // or the solution would be assigned to the wrong variables.
    for (int p = 0; p < n; ++p) idx[size_t(p)] = p;
    int32_t objective = 0;

    for (int pivots = 0;; ++pivots) {
        int chosen = -1, row = -1;
        bool any = false;
        // Takes the largest positive cost, the leftmost on a tie. Every column with a positive
        // cost is checked for a usable row, not just the chosen one, and a single column without
        // one ends the solve as unbounded.
        for (int j = m; j < n; ++j) {
            if (!(c[size_t(j)] > 0)) continue;
            any = true;
            if (chosen < 0 || c[size_t(j)] > c[size_t(chosen)]) {
                const int r = RatioRow(A, m, n, j);
                if (r < 0) {
                    res.m_nStatus = 1;
                    return res;
                }
                chosen = j;
                row = r;
            } else if (RatioRow(A, m, n, j) < 0) {
                res.m_nStatus = 1;
                return res;
            }
        }
        if (!any) {
            // No cost is positive, so the optimum is reached. A cost of about zero outside the
            // basis means another optimum exists; that return leaves the objective and the
            // solution at zero.
            for (int j = m; j < n; ++j)
                if (std::fabs(c[size_t(j)]) < kEps) {
                    res.m_nStatus = 2;
                    return res;
                }
            res.m_nStatus = 3;
            res.m_dObjective = objective;
            for (int p = 0; p < n; ++p) {
                const int v = idx[size_t(p)];
                if (v >= m)
                    res.m_vecSolution[size_t(v - m)] = p < m ? A[size_t(p)][size_t(n)] : 0.0;
            }
            return res;
        }
        // Tested after the optimum check, so a problem solved by exactly the last permitted pivot
        // still gets its answer.
        if (pivots == kSimplexPivotLimit) {
            res.m_nStatus = 1;
            return res;
        }

        const int j = chosen, q = row;
        std::vector<double>& prow = A[size_t(q)];
        const double piv = prow[size_t(j)];
        if (std::fabs(piv) > kEps) {
            // The other rows are cleared while the pivot row is still unscaled, which is why the
            // factor is divided by piv; scaling follows.
            for (int u = 0; u < m; ++u) {
                if (u == q || std::fabs(A[size_t(u)][size_t(j)]) < kEps) continue;
                const double f = A[size_t(u)][size_t(j)] / piv;
                for (int k = 0; k <= n; ++k) A[size_t(u)][size_t(k)] -= prow[size_t(k)] * f;
            }
            if (std::fabs(piv - 1) > kEps) {
                for (int k = 0; k <= n; ++k)
                    if (k != j) prow[size_t(k)] /= piv;
                prow[size_t(j)] = 1;
            }
        }
        // Saved before the cost is zeroed. With row {1, 2 | 8} and costs {0, 3}, the row becomes
        // {0.5, 1 | 4}, the step is 4 * 3 = 12 and the first cost falls to -1.5; after the swap no
        // cost is positive and the solution is 4.
        const double cj = c[size_t(j)];
        const double step = prow[size_t(n)] * cj;
        if (std::fabs(cj) > kEps) {
            for (int k = 0; k < n; ++k)
                if (k != j) c[size_t(k)] -= prow[size_t(k)] * cj;
            c[size_t(j)] = 0;
        }
        for (auto& r : A) std::swap(r[size_t(j)], r[size_t(q)]);
        std::swap(c[size_t(j)], c[size_t(q)]);
        std::swap(idx[size_t(j)], idx[size_t(q)]);
        // 32-bit sums, held at the ends rather than wrapped.
        const int64_t sum = int64_t(objective) + RoundStep(step);
        // Each step is rounded before it is added, so two steps of 2.4 give 4, not 5.
        objective = sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : int32_t(sum);
    }
}
