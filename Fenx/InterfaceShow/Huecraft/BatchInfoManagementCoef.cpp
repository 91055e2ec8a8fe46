// Coefficients moving each batch onto the target, their normalisation and
// the averaged result that becomes the target afterwards.
#include <algorithm>
#include <cmath>
#include <vector>

#include "BatchInfoManagement.h"
#include "MatrixOperate.h"
#include "ResultCode.h"
#include "SimplexSolver.h"

namespace {

constexpr int kFailed = int(RC_GENERAL_FAILURE);
// One sixth and one tenth of the single-precision epsilon.
constexpr float kFloorBalanced = 1.9868216e-8f;
constexpr float kFloorUnit = 1.1920929e-8f;

// Primaries on or near one line span no gamut; rounding still lets their
// matrix invert, into coefficients that mean nothing. A screen's primaries
// span about 0.1 in xy; a triangle below 0.005 (twice its area below 0.01)
// is no measurement of one.
constexpr double kMinTwiceArea = 0.01;
bool NoArea(const CLxy& s) {
    const double rx = s.m_r.m_coord.x(), ry = s.m_r.m_coord.y();
    const double cross = (double(s.m_g.m_coord.x()) - rx) * (double(s.m_b.m_coord.y()) - ry) -
                         (double(s.m_g.m_coord.y()) - ry) * (double(s.m_b.m_coord.x()) - rx);
    return !(std::fabs(cross) >= kMinTwiceArea);
}

// K = T * inverse(P_O); false when the original primaries give no inverse.
bool Solve(const CMatrix<double>& t, const CLxy& ori, CMatrix<double>& k) {
    if (NoArea(ori)) return false;
    CMatrix<double> p = gamutcoef::PrimaryMatrix(ori);
    CMatrix<double> inv(3, 3);
    if (!CMatrixOperate<double>::PseudoInv(p, inv)) return false;
    CMatrix<double> tt(t);
    return CMatrixOperate<double>::MatrixMul(tt, inv, k);
}

// Elements from -0.001 to 1.001 pass (those just outside 0..1 are pulled
// onto it); anything else, or a value that is no number, writes nothing.
int RangeRuleAndStore(const CMatrix<double>& k, S9FloatCoef* result) {
    S9FloatCoef out;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double v = k[i][j];
            if (!std::isfinite(v) || v < -0.001 || v > 1.001) return kFailed;
            if (v < 0) v = 0;
            if (v > 1) v = 1;
            out[3 * i + j] = float(v);
        }
    *result = out;
    return 0;
}

int StoreUnchecked(const CMatrix<double>& k, S9FloatCoef* result) {
    S9FloatCoef out;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (!std::isfinite(k[i][j])) return kFailed;
            out[3 * i + j] = float(k[i][j]);
        }
    *result = out;
    return 0;
}

bool BadPoint(const SChromCoordinate* p) {
    return p == nullptr || !std::isfinite(p->x()) || !std::isfinite(p->y()) || p->y() == 0;
}

// The target white on the target triangle's boundary (within the tolerances
// of the averaging rule): the target then keeps its chromaticities.
bool WhiteOnBoundary(const CLxy& t) {
    const double wx = t.m_w.m_coord.x(), wy = t.m_w.m_coord.y();
    for (int c = 0; c < 3; ++c) {
        const SChromCoordinate& v = t.GetLxy(c).m_coord;
        if (std::fabs(wx - double(v.x())) < 1e-4 && std::fabs(wy - double(v.y())) < 1e-4)
            return true;
    }
    const float Wx = t.m_w.m_coord.x(), Wy = t.m_w.m_coord.y();
    const int edges[3][2] = {{0, 2}, {1, 0}, {2, 1}};
    for (const auto& e : edges) {
        const float xi = t.GetLxy(e[0]).m_coord.x(), yi = t.GetLxy(e[0]).m_coord.y();
        const float xj = t.GetLxy(e[1]).m_coord.x(), yj = t.GetLxy(e[1]).m_coord.y();
        if (((Wy > yi && yj >= Wy) || (Wy > yj && yi >= Wy)) && (Wx >= xi || Wx >= xj) &&
            std::fabs(Wx - (xi + (xj - xi) * ((Wy - yi) / (yj - yi)))) < 0.001f)
            return true;
    }
    return false;
}

}  // namespace

int CBatchInfoManagement::CalcCoef2Dst(const CLxy* ori, const CLxy* target, S9FloatCoef* result) {
    if (ori == nullptr || target == nullptr || result == nullptr) return kFailed;
    CMatrix<double> k(3, 3);
    if (!Solve(gamutcoef::PrimaryMatrix(*target), *ori, k)) return kFailed;
    return RangeRuleAndStore(k, result);
}

int CBatchInfoManagement::CalcCoef2Dst(const CLxy* ori, const SChromCoordinate* r,
                                       const SChromCoordinate* g, const SChromCoordinate* b,
                                       const SChromCoordinate* w, S9FloatCoef* result) {
    if (ori == nullptr || result == nullptr || BadPoint(r) || BadPoint(g) || BadPoint(b) ||
        BadPoint(w))
        return kFailed;
    const SChromCoordinate* prim[3] = {r, g, b};
    CMatrix<double> q(3, 3);
    for (int c = 0; c < 3; ++c) {
        const float x = prim[c]->x(), y = prim[c]->y();
        q[0][c] = x / y;
        q[1][c] = 1;
        q[2][c] = (1.0f - x - y) / y;
    }
    const float wx = w->x(), wy = w->y();
    const double wv[3] = {wx / wy, 1, (1.0f - wx - wy) / wy};
    double s[3] = {0, 0, 0};
    // A target whose primaries give no inverse has no balance.
    if (!CMatrixOperate<double>::SolveEqu(q, wv, s)) return kFailed;
    CMatrix<double> t(3, 3);
    for (int c = 0; c < 3; ++c) {
        const double x = prim[c]->x(), y = prim[c]->y();
        const float rest = 1.0f - prim[c]->x() - prim[c]->y();
        t[c][0] = x * s[c] / y;
        t[c][1] = s[c];
        t[c][2] = double(rest) * s[c] / y;
    }
    CMatrix<double> k(3, 3);
    if (!Solve(t, *ori, k)) return kFailed;
    return RangeRuleAndStore(k, result);
}

int CBatchInfoManagement::CalcCoef2Dst(const CLxy* ori, const SChromCoordinate* r,
                                       const SChromCoordinate* g, const SChromCoordinate* b,
                                       S9FloatCoef* result) {
    if (ori == nullptr || result == nullptr || BadPoint(r) || BadPoint(g) || BadPoint(b))
        return kFailed;
    const SChromCoordinate* prim[3] = {r, g, b};
    CMatrix<double> t(3, 3);
    for (int c = 0; c < 3; ++c) {
        const float x = prim[c]->x(), y = prim[c]->y();
        t[c][0] = x / y;
        t[c][1] = 1;
        t[c][2] = (1.0f - x - y) / y;
    }
    CMatrix<double> k(3, 3);
    if (!Solve(t, *ori, k)) return kFailed;
    return StoreUnchecked(k, result);
}

int CBatchInfoManagement::CalcCoef(bool balanced, bool exact) {
    if (m_batchList.empty()) return kFailed;
    // A calculation that stops part-way puts every batch back: the batches
    // before the failure would keep unscaled values of about 0.001 (or ones
    // for a target that is being undone), and a save would write them.
    std::vector<S9FloatCoef> before;
    for (const SBatchInfo* b : m_batchList) before.push_back(b->coef);
    const auto undo = [&](int rc) {
        for (size_t i = 0; i < m_batchList.size(); ++i) m_batchList[i]->coef = before[i];
        return rc;
    };
    if (exact) {
        for (SBatchInfo* b : m_batchList)
            if (const int rc = CalcCoef2Dst(&b->oriLxy, &m_targetInfo, &b->coef)) return undo(rc);
        return 0;
    }
    const SChromCoordinate r = m_targetInfo.m_r.m_coord, g = m_targetInfo.m_g.m_coord,
                           bl = m_targetInfo.m_b.m_coord, w = m_targetInfo.m_w.m_coord;
    for (SBatchInfo* b : m_batchList) {
        const int rc = balanced ? CalcCoef2Dst(&b->oriLxy, &r, &g, &bl, &w, &b->coef)
                                : CalcCoef2Dst(&b->oriLxy, &r, &g, &bl, &b->coef);
        if (rc != 0) return undo(rc);
    }
    if (const int rc = NomalizeCoef(balanced)) return undo(rc);
    if (WhiteOnBoundary(m_targetInfo)) return 0;
    return CalcDstInfo() != 0 ? 1 : 0;
}

int CBatchInfoManagement::NomalizeCoef(bool balanced) {
    if (m_batchList.empty()) return kFailed;
    // Numbers that are no numbers would pass every comparison below unseen.
    for (const SBatchInfo* b : m_batchList)
        if (!b->coef.AllFinite()) return kFailed;
    if (balanced) {
        float most = 0;
        for (const SBatchInfo* b : m_batchList)
            for (int col = 0; col < 3; ++col)
                most = std::max(most, b->coef[col] + b->coef[3 + col] + b->coef[6 + col]);
        // All columns at 0: no scale to take.
        if (!(most > 0)) return kFailed;
        for (SBatchInfo* b : m_batchList)
            for (int i = 0; i < 9; ++i)
                b->coef[i] = std::max(std::min(b->coef[i] / most, 1.0f), kFloorBalanced);
        return 0;
    }
    float D[3] = {0, 0, 0};
    for (const SBatchInfo* b : m_batchList) {
        std::vector<std::vector<double> > A(3, std::vector<double>(7, 0.0));
        for (int k = 0; k < 3; ++k) {
            A[size_t(k)][size_t(k)] = 1;
            A[size_t(k)][3] = b->coef[k];
            A[size_t(k)][4] = b->coef[3 + k];
            A[size_t(k)][5] = b->coef[6 + k];
            A[size_t(k)][6] = 1;
        }
        std::vector<double> c = {0, 0, 0, 1, 1, 1};
        const SSimplexResult res = linearProgrammingSimplexMethodInteger(A, c);
        // Without a unique optimum the scale would be taken from zeros and
        // the cards would go near black.
        if (res.m_nStatus != 3 || res.m_vecSolution.size() < 3) return kFailed;
        for (int i = 0; i < 3; ++i) {
            const double t = res.m_vecSolution[size_t(i)];
            const float d = t != 0 ? float(1 / t) : 100.0f;
            D[i] = std::max(D[i], d);
        }
    }
    for (float d : D)
        if (std::isinf(d) || std::isnan(d)) return kFailed;
    for (SBatchInfo* b : m_batchList)
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 3; ++k)
                b->coef[3 * i + k] =
                    std::max(std::min(b->coef[3 * i + k] / D[i], 1.0f), kFloorUnit);
    return 0;
}

int CBatchInfoManagement::NomalizeCoef(S9FloatCoef* coef) {
    if (coef == nullptr || !coef->AllFinite()) return kFailed;
    float most = 0;
    for (int col = 0; col < 3; ++col)
        most = std::max(most, (*coef)[col] + (*coef)[3 + col] + (*coef)[6 + col]);
    if (!(most > 0)) return kFailed;
    for (int i = 0; i < 9; ++i) (*coef)[i] /= most;
    return 0;
}

int CBatchInfoManagement::CalcDstInfo() {
    if (m_batchList.size() < 2) return 1;
    double sum[3][3] = {};
    for (const SBatchInfo* b : m_batchList) {
        CMatrix<double> k = gamutcoef::CoefMatrix(b->coef);
        CMatrix<double> p = gamutcoef::PrimaryMatrix(b->oriLxy);
        CMatrix<double> r(3, 3);
        CMatrixOperate<double>::MatrixMul(k, p, r);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) sum[i][j] += r[i][j];
    }
    const double n = double(m_batchList.size());
    for (int i = 0; i < 3; ++i)
        m_targetInfo.SetXYZ(i, float(sum[i][0] / n), float(sum[i][1] / n), float(sum[i][2] / n));
    m_targetInfo.CalWhiteLxy();
    return 0;
}
