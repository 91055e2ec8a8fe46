/*
 * Fits wanted colours into what a card's own primaries can show and works out the nine
 * coefficients for them. ClampIntoTriangle pulls targets into the original triangle; MappingCoef
 * refuses targets outside it, so clamping belongs before it. The coefficients come from the
 * primary luminances that mix to the wanted white, scaled so that no primary is overdriven.
 * FineAdjustWhite then scales such a matrix by a luminance ratio. The functions share no changing
 * state; results travel through the arguments.
 */
#include "GamutMapping.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "GamutCoef.h"
#include "MatrixOperate.h"

namespace {

constexpr float kEpsF = FLT_EPSILON;  // 1.1920929e-7

// Callers' indices are positions in this table, so its order must stay. The first two rows differ
// only in green x, 0.29 against 0.30, well above the 0.0001 tolerance of MatchesStandard.
const gamutmap::SStandardGamut kStandards[gamutmap::kStandardGamuts] = {
    {"Rec.601", 0.64f, 0.33f, 0.29f, 0.60f, 0.15f, 0.06f, 0.3127f, 0.329f},
    {"sRGB/Rec.709", 0.64f, 0.33f, 0.30f, 0.60f, 0.15f, 0.06f, 0.3127f, 0.329f},
    {"Rec.2020", 0.708f, 0.292f, 0.170f, 0.797f, 0.131f, 0.046f, 0.3127f, 0.329f},
    {"DCI-P3", 0.68f, 0.32f, 0.265f, 0.69f, 0.15f, 0.06f, 0.3127f, 0.329f},
    {"adobeRGB", 0.64f, 0.33f, 0.21f, 0.71f, 0.15f, 0.06f, 0.3127f, 0.329f},
    {"PAL", 0.60f, 0.33f, 0.148f, 0.60f, 0.15f, 0.16f, 0.3127f, 0.329f},
    {"NTSC", 0.67f, 0.33f, 0.21f, 0.71f, 0.14f, 0.08f, 0.31f, 0.316f},
};

CPointEx<float> Xy(const CLxy& set, int c) {
    return set.GetLxy(c).m_coord;
}

// A value clamped between lo and hi with the 0.0001 tolerances of the clip.
float ClampTolerant(float p, float lo, float hi) {
    if (double(lo) - double(p) > 0.0001) return lo;
    if (double(hi) - double(p) > 0.0001) return p;
    return hi;
}

// Foot of the perpendicular from p on the line y = k x + c.
CPointEx<float> Foot(float k, float c, const CPointEx<float>& p) {
    // Intersects the line with its perpendicular of slope -1/k. k must be neither 0 nor infinite,
    // so callers handle horizontal and vertical lines first.
    const float x = (p.y() - (-1.0f / k) * p.x() - c) / (k - (-1.0f / k));
    return CPointEx<float>(x, k * x + c);
}

}  // namespace

// Nearest point to p on the segment a-b. Axis-parallel segments clamp one coordinate; others take
// the foot of the perpendicular, or an end when the foot lies beyond it.
CPointEx<float> PointInLine(CPointEx<float>& a, CPointEx<float>& b, CPointEx<float>& p) {
    if (std::fabs(a.y() - b.y()) < kEpsF) {
        const bool aHigher = double(a.x()) - double(b.x()) > 0.0001;
        const float hi = aHigher ? a.x() : b.x(), lo = aHigher ? b.x() : a.x();
        float x = p.x();
        if (double(p.x()) - double(hi) > 0.0001)
            x = hi;
        else if (double(lo) - double(p.x()) > 0.0001)
            x = lo;
        return CPointEx<float>(x, a.y());
    }
    if (std::fabs(a.x() - b.x()) < kEpsF) {
        const bool aHigher = double(a.y()) - double(b.y()) > 0.0001;
        const float hi = aHigher ? a.y() : b.y(), lo = aHigher ? b.y() : a.y();
        float y = p.y();
        if (double(p.y()) - double(hi) > 0.0001)
            y = hi;
        else if (double(lo) - double(p.y()) > 0.0001)
            y = lo;
        return CPointEx<float>(a.x(), y);
    }
    const float k = (b.y() - a.y()) / (b.x() - a.x());
    const float c = a.y() - a.x() * k;
    const CPointEx<float> f = Foot(k, c, p);
    // Tells where the foot lies. With a.y 0 and b.y 1, a foot at 0.25 gives -0.33, between the
    // ends; -1 gives 0.5, beyond a; 2 gives 2, beyond b. A foot level with b divides by zero, and
    // either infinity still yields b's position.
    const float r = (f.y() - a.y()) / (f.y() - b.y());
    if (double(r) < -0.0001) return f;
    return double(r) < 0.9999 ? a : b;
}

namespace gamutmap {

void CalRGBWorCMY(CLxy* rgbw, CLxy* cmyw, bool toCMY) {
    if (rgbw == nullptr || cmyw == nullptr) return;
    if (toCMY) {
        const SLxy r = rgbw->m_r, g = rgbw->m_g, b = rgbw->m_b;
        const auto mix = [&](const SLxy& p, const SLxy& q, int into) {
            cmyw->SetLxy(into, p.m_lumi + q.m_lumi, (p.m_coord.x() + q.m_coord.x()) * 0.5f,
                         (p.m_coord.y() + q.m_coord.y()) * 0.5f);
        };
        mix(g, b, 0);
        mix(b, r, 1);
        mix(g, r, 2);
        cmyw->SetLxy(3, rgbw->m_w);
        return;
    }
    // Undoes the midpoints: for red, green and blue x of 0.64, 0.30 and 0.15 the mixtures are
    // 0.225, 0.395 and 0.47, and 0.395 + 0.47 - 0.225 gives 0.64 again.
    const CPointEx<float> c = Xy(*cmyw, 0), m = Xy(*cmyw, 1), y = Xy(*cmyw, 2);
    rgbw->Setxy(0, m.x() + y.x() - c.x(), m.y() + y.y() - c.y(), false);
    rgbw->Setxy(1, y.x() + c.x() - m.x(), y.y() + c.y() - m.y(), false);
    rgbw->Setxy(2, m.x() + c.x() - y.x(), m.y() + c.y() - y.y(), false);
    rgbw->SetLxy(3, cmyw->m_w);
}

bool IsOutOfTriangle(const CLxy& ori, const CLxy& set) {
    const CPointEx<float> R = Xy(ori, 0), G = Xy(ori, 1), B = Xy(ori, 2);
    const float ux = G.x() - R.x(), uy = G.y() - R.y(), vx = B.x() - R.x(), vy = B.y() - R.y();
    const float uu = ux * ux + uy * uy, vv = vx * vx + vy * vy, uv = ux * vx + uy * vy;
    // Square of twice the triangle's area, about 0.05 for Rec.709. Near 0 the corners lie almost
    // on one line and the side tests below have nothing to tell apart.
    const float D = uu * vv - uv * uv;
    for (int i = 0; i < 3; ++i) {
        const CPointEx<float> p = Xy(set, i);
        bool outside;
        if (std::fabs(double(D)) < 1e-5) {
            float dist;
            if (std::fabs(R.x() - G.x()) < kEpsF)
                dist = R.x() - p.x();
            else if (std::fabs(R.y() - G.y()) < kEpsF)
                dist = R.y() - p.y();
            else {
                const float k = (G.y() - R.y()) / (G.x() - R.x());
                dist = k * p.x() + (R.y() - R.x() * k) - p.y();
            }
            outside = !(std::fabs(dist) < kEpsF);
        } else {
            const CPointEx<float> start[3] = {R, G, B};
            const CPointEx<float> e[3] = {{G.x() - R.x(), G.y() - R.y()},
                                          {B.x() - G.x(), B.y() - G.y()},
                                          {R.x() - B.x(), R.y() - B.y()}};
            // Each cross product tells on which side of an edge p lies. Signs are compared with
            // each other, so the triangle may run either way round.
            float c[3];
            for (int j = 0; j < 3; ++j)
                c[j] = e[j].x() * (p.y() - start[j].y()) - e[j].y() * (p.x() - start[j].x());
            const auto opposite = [](float a, float b) {
                return (a > 0 && b < 0) || (a <= 0 && b > 0);
            };
            if (std::fabs(c[0]) < kEpsF || std::fabs(c[1]) < kEpsF)
                outside = false;
            else if (opposite(c[0], c[1]))
                outside = true;
            else
                outside = std::fabs(c[2]) >= kEpsF && opposite(c[0], c[2]);
        }
        if (outside) return true;
    }
    return false;
}

void ClampIntoTriangle(const CLxy& ori, const CLxy& target, CLxy& real, bool redCornerIsRed) {
    CPointEx<float> R = Xy(ori, 0), G = Xy(ori, 1), B = Xy(ori, 2);
    const float ux = G.x() - R.x(), uy = G.y() - R.y(), vx = B.x() - R.x(), vy = B.y() - R.y();
    const float A = vx * vx + vy * vy, Bu = ux * vx + uy * vy, C = ux * ux + uy * uy;
    const float D = C * A - Bu * Bu;
    for (int i = 0; i < 3; ++i) {
        CPointEx<float> p = Xy(target, i);
        CPointEx<float> res = p;
        if (std::fabs(double(D)) <= 1e-5) {
            // Range of one coordinate over R, G and B.
            const auto range = [](float r, float g, float b, float& lo, float& hi) {
                lo = r;
                hi = g;
                if (double(r) - double(g) > 0.0001) std::swap(lo, hi);
                if (double(lo) - double(b) > 0.0001) lo = b;
                if (!(double(hi) - double(b) > 0.0001)) hi = b;
            };
            if (std::fabs(R.y() - G.y()) < kEpsF) {
                float lo, hi;
                range(R.x(), G.x(), B.x(), lo, hi);
                res = CPointEx<float>(ClampTolerant(p.x(), lo, hi), R.y());
            } else if (std::fabs(R.x() - G.x()) < kEpsF) {
                float lo, hi;
                range(R.y(), G.y(), B.y(), lo, hi);
                res = CPointEx<float>(R.x(), ClampTolerant(p.y(), lo, hi));
            } else {
                // Finds the outer two of three points on a line. With R.y 0.3, G.y 0.2 and B.y 0.4
                // the ratio is -1: R lies between, so the segment is G-B. Above 1, G lies beyond B
                // and the segment is R-G.
                const float r = (G.y() - R.y()) / (B.y() - R.y());
                CPointEx<float> e1 = R, e2 = B;
                if (double(r) < -0.0001) {
                    e1 = G;
                    e2 = B;
                } else if (double(r) > 1.0001) {
                    e1 = R;
                    e2 = G;
                }
                const float k = (e1.y() - e2.y()) * (1.0f / (e1.x() - e2.x()));
                const float c = e2.y() - e2.x() * k;
                const CPointEx<float> f = Foot(k, c, p);
                if (std::fabs(f.y() - e2.y()) < kEpsF) {
                    res = e2;
                } else {
                    const float q = (f.y() - e1.y()) / (f.y() - e2.y());
                    res = double(q) < -0.0001 ? f : double(q) < 0.9999 ? e1 : e2;
                }
            }
        } else {
            // Writes p as R + s(G - R) + t(B - R). Negative s puts p beyond edge R-B, negative t
            // beyond R-G, a sum above 1 beyond G-B; the first match decides. For Rec.709 and p
            // (0.7, 0.3), s is about -0.14 and the foot on R-B falls past red, so the result is R.
            const float dx = p.x() - R.x(), dy = p.y() - R.y();
            const float ud = ux * dx + uy * dy, vd = vx * dx + vy * dy;
            const float s = (A * ud - Bu * vd) / D;
            const float t = (C * vd - Bu * ud) / D;
            if (double(s) < -0.0001) {
                res = PointInLine(R, B, p);
            } else if (double(t) < -0.0001) {
                res = PointInLine(R, G, p);
            } else {
                const float sigma = s + t;
                const bool stays = std::fabs(sigma) < kEpsF || std::fabs(sigma - 1.0f) < kEpsF ||
                                   (double(sigma) > 0.0001 && double(sigma) < 0.9999);
                if (stays)
                    res = p;
                else if (redCornerIsRed && double(sigma) <= 0.0001)
                    res = R;
                else
                    res = PointInLine(G, B, p);
            }
        }
        real.Setxy(i, SChromCoordinate(res.x(), res.y()));
    }
}

// Column k holds the card's primary k as used by all three corrected primaries. White lights them
// together, so 0.9, 0.1 and 0.05 fail with 1.05. Returns the first failing column, -1 for none,
// and 0 for a null pointer.
int FailingColumn(const float* coef) {
    if (coef == nullptr) return 0;
    for (int k = 0; k < 3; ++k) {
        const float a = coef[k], b = coef[3 + k], c = coef[6 + k];
        // No number is no acceptable coefficient either.
        const bool bad = !std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) ||
                         double((a + b + c) - 1.0f) > 0.0001 || double(a - 1.0f) > 0.0001 ||
                         double(b - 1.0f) > 0.0001 || double(c - 1.0f) > 0.0001;
        if (bad) return k;
    }
    return -1;
}

// Solves K times the original XYZ rows = wanted XYZ rows by multiplying with the inverse. out is
// written only when kCoefOk is returned.
int MappingCoef(const CLxy& ori, const CLxy& real, float* out) {
    // The negated comparisons make NaN count as different, so it cannot pass as an unchanged set.
    bool same = true;
    for (int c = 0; c < 4; ++c)
        if (!(std::fabs(Xy(real, c).x() - Xy(ori, c).x()) < 1e-5f) ||
            !(std::fabs(Xy(real, c).y() - Xy(ori, c).y()) < 1e-5f))
            same = false;
    float e[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    if (same) {
        std::copy(e, e + 9, out);
        return kCoefOk;
    }
    if (IsOutOfTriangle(ori, real)) return kCoefOutside;
    // A colour without chromaticity (y of 0, or no number) gives no matrix.
    for (int c = 0; c < 4; ++c)
        if (!(Xy(real, c).y() > 1e-5f) || (c < 3 && !(Xy(ori, c).y() > 1e-5f))) return kCoefNone;
    // Columns are the wanted primaries' XYZ at luminance 1; solving M s = w gives the luminances
    // that mix to white. White's own luminance is taken as 1 too, since the division by m removes
    // any common factor.
    CMatrix<float> M(3, 3);
    for (int c = 0; c < 3; ++c) {
        const float x = Xy(real, c).x(), y = Xy(real, c).y();
        M[0][c] = x / y;
        M[1][c] = 1;
        M[2][c] = ((1.0f - x) - y) / y;
    }
    const float wx = real.m_w.m_coord.x(), wy = real.m_w.m_coord.y();
    float w[3] = {wx / wy, 1, ((1.0f - wx) - wy) / wy};
    float s[3] = {0, 0, 0};
    CMatrix<double> O = gamutcoef::PrimaryMatrix(ori);
    CMatrix<double> inv(3, 3);
    // Primaries without an inverse give no coefficients.
    if (!CMatrixOperate<float>::SolveEqu(M, w, s) || !CMatrixOperate<double>::PseudoInv(O, inv))
        return kCoefNone;
    CMatrix<double> T(3, 3);
    for (int c = 0; c < 3; ++c) {
        const float x = Xy(real, c).x(), y = Xy(real, c).y();
        T[c][0] = (x * s[c]) / y;
        T[c][1] = s[c];
        T[c][2] = ((1.0f - x) - y) * s[c] / y;
    }
    CMatrix<double> K(3, 3);
    CMatrixOperate<double>::MatrixMul(T, inv, K);
    // A card cannot subtract light, so a negative share is raised to 0.
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) e[3 * i + k] = std::max(float(K[i][k]), 0.0f);
    // The largest column sum becomes 1, full drive of the busiest primary: sums of 0.8, 1.6 and
    // 1.2 end as 0.5, 1 and 0.75.
    float m = 0;
    for (int k = 0; k < 3; ++k) m = std::max(m, e[k] + e[3 + k] + e[6 + k]);
    // Every share raised to 0: nothing to scale.
    if (!(m > 0) || !std::isfinite(m)) return kCoefNone;
    for (float& v : e) {
        v = std::max(v / m, 0.0f);
        v = float(std::floor(double(v * 100000.0f) + 0.5) / 100000.0);
    }
    for (int k = 0; k < 3; ++k) {
        const float sum = e[k] + e[3 + k] + e[6 + k];
        if (double(sum - 1.0f) > 0.0001) {
            const int d = 4 * k;  // 0, 4, 8
            float others = 0;
            for (int i = 0; i < 3; ++i)
                if (3 * i + k != d) others += e[3 * i + k];
            e[d] = 1.0f - others;
        }
    }
    std::copy(e, e + 9, out);
    return kCoefOk;
}

// Scales all nine coefficients by one factor, which keeps the chromaticities. True means coef was
// changed; on false it is as before.
bool FineAdjustWhite(float* coef, CLxy& real, int reference) {
    const float t = std::max(float(reference), 1.0f);
    const float ratio = real.m_w.m_lumi / t;
    const float c = ratio - 1.0f;
    if (std::fabs(c) < 0.0001f) return false;
    // From 2^24 on a step of 1 may no longer change a float (the search
    // would never end), and a luminance without a number scales nothing:
    // both are rises no matrix can make.
    if (!std::isfinite(ratio) || c >= 16777216.0f) {
        real.SetL(3, t);
        return false;
    }
    if (ratio <= 1) {
        for (int i = 0; i < 9; ++i) coef[i] *= ratio;
        return true;
    }
    // Lowers the factor from the full ratio until no column sum exceeds 1, and takes the first
    // that fits. With ratio 3 and a largest sum of 0.5, factor 3 gives 1.5 and fails; factor 2
    // gives 1 and is used.
    float d = c;
    for (;;) {
        const float factor = d + 1.0f;
        bool fits = true;
        for (int k = 0; k < 3; ++k)
            if (factor * (coef[k] + coef[3 + k] + coef[6 + k]) > 1.0f) fits = false;
        if (fits) {
            for (int i = 0; i < 9; ++i) coef[i] *= factor;
            return true;
        }
        if (double(d) <= 0.0001) {
            // No rise fits: real's white takes the reference instead of the luminance asked for.
            real.SetL(3, t);
            return false;
        }
        d -= d > 1 ? 1.0f : 0.0001f;
    }
}

// locks needs seven entries: 0 to 3 for the primaries and white, 4 to 6 for the mixtures. They are
// only cleared here, never set. A shift within 0.00001 is no move, matching the tolerance of
// MappingCoef.
void ClearMovedLocks(bool* locks, const CLxy& ori, const CLxy& real, const CLxy& oriCMY,
                     const CLxy& realCMY) {
    const auto moved = [](const CLxy& a, const CLxy& b, int c) {
        return std::fabs(a.GetLxy(c).m_coord.x() - b.GetLxy(c).m_coord.x()) > 1e-5f ||
               std::fabs(a.GetLxy(c).m_coord.y() - b.GetLxy(c).m_coord.y()) > 1e-5f;
    };
    for (int c = 0; c < 4; ++c)
        if (locks[c] && moved(real, ori, c)) locks[c] = false;
    for (int c = 0; c < 3; ++c)
        if (locks[4 + c] && moved(realCMY, oriCMY, c)) locks[4 + c] = false;
}

const SStandardGamut* StandardGamut(int index) {
    return index >= 0 && index < kStandardGamuts ? &kStandards[index] : nullptr;
}

bool MatchesStandard(const CLxy& set, int index) {
    const SStandardGamut* s = StandardGamut(index);
    if (s == nullptr) return false;
    // White has to match as well as the primaries, and a NaN coordinate is a mismatch.
    const float want[8] = {s->rx, s->ry, s->gx, s->gy, s->bx, s->by, s->wx, s->wy};
    for (int c = 0; c < 4; ++c)
        if (!(std::fabs(double(Xy(set, c).x()) - double(want[2 * c])) < 0.0001) ||
            !(std::fabs(double(Xy(set, c).y()) - double(want[2 * c + 1])) < 0.0001))
            return false;
    return true;
}

}  // namespace gamutmap
