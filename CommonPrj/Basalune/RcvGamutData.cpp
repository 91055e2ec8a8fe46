#include "RcvGamutData.h"

#include <cmath>

namespace {
void Assign(SLxy& r, float lumi, float x, float y) {
    r.m_lumi = lumi;
    r.m_coord = SChromCoordinate(x, y);
}

// Rounds a ratio to three decimals; a result outside 0 to 1, or a ratio
// that is not a number, gives 0.
float Round3(float ratio) {
    const float scaled = ratio * 1000.0f;
    const double t = std::trunc(double(scaled) + 0.5);
    if (!std::isfinite(t)) return 0.0f;
    const float v = float(t) / 1000.0f;
    return (v > 1.0f || v < 0.0f) ? 0.0f : v;
}
}  // namespace

CRcvGamutData::CRcvGamutData() {
    Assign(m_r, 244.0f, 0.687f, 0.313f);
    Assign(m_g, 584.0f, 0.188f, 0.711f);
    Assign(m_b, 55.0f, 0.137f, 0.051f);
    Assign(m_w, 883.0f, 0.3126553f, 0.329556f);
}

void CRcvGamutData::CalcWhite() {
    // A primary without a positive y has no tristimulus values.
    if (!(m_r.m_coord.m_y > 0.0f) || !(m_g.m_coord.m_y > 0.0f) || !(m_b.m_coord.m_y > 0.0f)) return;
    auto triX = [](const SLxy& r) { return r.m_lumi * r.m_coord.m_x / r.m_coord.m_y; };
    auto triZ = [](const SLxy& r) {
        return r.m_lumi * (1.0f - r.m_coord.m_x - r.m_coord.m_y) / r.m_coord.m_y;
    };
    const float lw = (m_r.m_lumi + m_g.m_lumi) + m_b.m_lumi;
    m_w.m_lumi = lw;
    const float X = triX(m_b) + (triX(m_r) + triX(m_g));
    const float Z = triZ(m_b) + (triZ(m_r) + triZ(m_g));
    const float sum = Z + (lw + X);
    m_w.m_coord = SChromCoordinate(Round3(X / sum), Round3(lw / sum));
}
