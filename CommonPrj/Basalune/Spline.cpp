/*
 * Represents the curve by its second derivative at each known point and evaluates a cubic between
 * neighbours. The constructor checks its input and solves a tridiagonal system for these
 * derivatives, with end rows that depend on the boundary condition. The interpolation methods then
 * only read the result through Value, together with the caller's x and y arrays.
 */
#include "Spline.h"

#include <vector>

namespace SplineSpace {

namespace {
const char* const kTooFewPoints = "构造失败,已知点数过少";
const char* const kBadCondition = "边界条件参数错误";
const char* const kNoExtrapolation = "不支持外插值";
const char* const kTooFewOutputs = "至少要输出两个点";
// Equal or falling neighbours would divide by a zero or negative step.
const char* const kNotIncreasing = "已知点的x值必须严格递增";

// Solves the tridiagonal system lower[i] M[i-1] + 2 M[i] + upper[i] M[i+1] =
// r[i] for i in [first, last] by the chasing method, without pivoting; the
// lower coefficient of the first row and the upper one of the last are not
// used.
void Chase(const std::vector<double>& lower, const std::vector<double>& upper,
           const std::vector<double>& r, int first, int last, double* m) {
    // The forward pass removes the lower coefficients, the backward pass fills m from last to
    // first. In the systems built below, lower and upper lie in 0 to 1 and add up to 1 in inner
    // rows, which keeps beta at or below 0.5 and den at or above 1.5, so no pivoting is needed.
    // Entries of m outside first to last are not touched.
    std::vector<double> beta(r.size()), z(r.size());
    beta[first] = upper[first] / 2.0;
    z[first] = r[first] / 2.0;
    for (int i = first + 1; i <= last; ++i) {
        const double den = 2.0 - lower[i] * beta[i - 1];
        beta[i] = upper[i] / den;
        z[i] = (r[i] - lower[i] * z[i - 1]) / den;
    }
    m[last] = z[last];
    for (int i = last - 1; i >= first; --i) m[i] = z[i] - beta[i] * m[i + 1];
}
}  // namespace

Spline::Spline(const double* x, const double* y, int count, BoundaryCondition condition,
               double leftValue, double rightValue)
    : m_pX(x),
      m_pY(y),
      m_count(count),
      m_condition(condition),
      m_leftValue(leftValue),
      m_rightValue(rightValue),
      m_pM(nullptr),
      m_maxX(0.0),
      m_minX(0.0) {
    // The checks precede the allocation because a constructor that throws does not run its
    // destructor, and the array would leak.
    if (x == nullptr || y == nullptr || count < 3) throw SplineFailure(kTooFewPoints);
    if (condition != GivenFirstOrder && condition != GivenSecondOrder)
        throw SplineFailure(kBadCondition);
    for (int i = 0; i + 1 < count; ++i)
        if (!(x[i + 1] > x[i])) throw SplineFailure(kNotIncreasing);

    m_pM = new double[count];
    m_minX = m_maxX = x[0];
    for (int i = 1; i < count; ++i) {
        if (x[i] > m_maxX) m_maxX = x[i];
        if (x[i] < m_minX) m_minX = x[i];
    }
    if (condition == GivenFirstOrder)
        SolveFirstOrder();
    else
        SolveSecondOrder();
}

Spline::~Spline() {
    delete[] m_pM;
}

// The given end slopes add one equation at each end, so all derivatives are unknowns. Points
// (0,0), (1,1), (2,0) with end slopes 0 give the right sides 6, -6, 6 and the second derivatives
// 6, -6, 6.
void Spline::SolveFirstOrder() {
    const int n = m_count;
    std::vector<double> h(n - 1), s(n - 1), lower(n), upper(n), r(n);
    for (int i = 0; i < n - 1; ++i) {
        h[i] = m_pX[i + 1] - m_pX[i];
        s[i] = (m_pY[i + 1] - m_pY[i]) / h[i];
    }
    for (int i = 1; i < n - 1; ++i) {
        const double sum = h[i - 1] + h[i];
        lower[i] = h[i - 1] / sum;
        upper[i] = h[i] / sum;
        r[i] = 6.0 * (s[i] - s[i - 1]) / sum;
    }
    upper[0] = 1.0;
    r[0] = 6.0 * (s[0] - m_leftValue) / h[0];
    lower[n - 1] = 1.0;
    r[n - 1] = 6.0 * (m_rightValue - s[n - 2]) / h[n - 2];
    Chase(lower, upper, r, 0, n - 1, m_pM);
}

void Spline::SolveSecondOrder() {
    const int n = m_count;
    std::vector<double> h(n - 1), s(n - 1), lower(n), upper(n), r(n);
    for (int i = 0; i < n - 1; ++i) {
        h[i] = m_pX[i + 1] - m_pX[i];
        s[i] = (m_pY[i + 1] - m_pY[i]) / h[i];
    }
    for (int i = 1; i < n - 1; ++i) {
        const double sum = h[i - 1] + h[i];
        lower[i] = h[i - 1] / sum;
        upper[i] = h[i] / sum;
        r[i] = 6.0 * (s[i] - s[i - 1]) / sum;
    }
    m_pM[0] = m_leftValue;
    m_pM[n - 1] = m_rightValue;
    // The end derivatives are known, so their terms move to the right side and only inner rows are
    // solved. With three points both lines change r[1]. The points (0,0), (1,1), (2,0) with zero
    // ends give r[1] = -6 and M[1] = -3.
    r[1] -= lower[1] * m_pM[0];
    r[n - 2] -= upper[n - 2] * m_pM[n - 1];
    Chase(lower, upper, r, 1, n - 2, m_pM);
}

// Halves the range until lo and hi are neighbours; an x on an inner point takes the interval to
// its right. The range is not checked here: an x beyond the ends continues the outermost cubic.
double Spline::Value(double x) const {
    int lo = 0;
    int hi = m_count - 1;
    while (hi - lo >= 2) {
        const int mid = (lo + hi) / 2;
        if (x < m_pX[mid])
            hi = mid;
        else
            lo = mid;
    }
    const double h = m_pX[hi] - m_pX[lo];
    const double a = (x - m_pX[lo]) / h;
    const double b = (m_pX[hi] - x) / h;
    // At a known point a and b are 0 and 1, the cubic terms vanish and the curve meets y exactly.
    // In the zero-ended example, x 0.5 gives 0.1875 + 0.5 = 0.6875.
    return ((a * a * a - a) * m_pM[hi] + (b * b * b - b) * m_pM[lo]) * h * h / 6.0 +
           (m_pY[hi] * a + m_pY[lo] * b);
}

bool Spline::SinglePointInterp(double x, double& y) {
    // Written negated so that a NaN is refused as well.
    if (!(x >= m_minX && x <= m_maxX)) throw SplineFailure(kNoExtrapolation);
    y = Value(x);
    return true;
}

bool Spline::MultiPointInterp(const double* x, int count, double* y) {
    if (count > 0 && (x == nullptr || y == nullptr)) return false;
    // The first point out of range throws, with the results before it already written.
    for (int i = 0; i < count; ++i) SinglePointInterp(x[i], y[i]);
    return true;
}

bool Spline::AutoInterp(int count, double* x, double* y) {
    if (count < 2) throw SplineFailure(kTooFewOutputs);
    if (x == nullptr || y == nullptr) return false;
    const double step = (m_maxX - m_minX) / (count - 1);
    for (int k = 0; k < count; ++k) {
        x[k] = step * k + m_minX;
        // Value is called directly because rounding can put the last x slightly above m_maxX,
        // which SinglePointInterp would refuse.
        y[k] = Value(x[k]);
    }
    return true;
}

}  // namespace SplineSpace
