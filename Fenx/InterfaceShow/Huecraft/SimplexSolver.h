#pragma once
// A small tableau simplex for maximisation in canonical form: the first m
// columns of the m rows are the slack basis, the last column the bounds.
#include <vector>

#include "HuecraftExport.h"

struct SSimplexResult {
    double m_dObjective = 0.0;          // whole-number steps; only with status 3
    std::vector<double> m_vecSolution;  // decision variables m .. n - 1
    // 0 input refused, 1 unbounded (or no end within the pivot limit),
    // 2 optimum not unique, 3 unique optimum.
    int m_nStatus = 0;
};

// Pivots at most this many times: Dantzig's rule can cycle on a degenerate
// problem, which then ends as status 1.
constexpr int kSimplexPivotLimit = 1000;

// A and c are worked on in place.
HUECRAFT_EXPORT SSimplexResult
linearProgrammingSimplexMethodInteger(std::vector<std::vector<double> >& A, std::vector<double>& c);
