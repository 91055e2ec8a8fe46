/*
 * Holds nine shares in a 3 by 3 matrix, m_fCoef row by row, under the rule that a column sums to
 * at most 1. Single edits are held to m_range, the room the column's other two shares leave. The
 * setters do not refresh it, so UpdateControlRange must run between one change and the next.
 * Brightness edits scale a row or the whole matrix by one factor, and are capped or refused where
 * a column would overfill.
 */
#include "SimpleAdjustmentCoef.h"

#include "AmtFile.h"

#include <algorithm>
#include <cmath>

namespace {

// The entry of coefficient k.
int EntryOf(int k) {
    // Each row of three shares is followed by one brightness entry, so k / 3 of these are skipped:
    // k = 5 gives 5 + 1 = 6.
    return k + k / 3;
}

float ColumnSum(const float* c, int col) {
    return c[col] + c[3 + col] + c[6 + col];
}

float OthersInColumn(const float* c, int k) {
    const int col = k % 3;
    float s = 0;
    for (int r = 0; r < 3; ++r)
        if (3 * r + col != k) s += c[3 * r + col];
    return s;
}

float Clamp(float v, float lo, float hi) {
    return std::min(std::max(v, lo), hi);
}

}  // namespace

// Starts from the unit matrix and derives the ranges from it. A diagonal at 1 leaves the rest of
// its column a range of 0 to 0.
CSimpleAdjustmentCoef::CSimpleAdjustmentCoef() {
    const float neutral[10] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1};
    std::copy(neutral, neutral + 10, m_fCoef);
    UpdateControlRange();
}

void CSimpleAdjustmentCoef::CheckCoefValue(float* c) {
    if (c == nullptr) return;
    for (int col = 0; col < 3; ++col)
        if (ColumnSum(c, col) > 1.0f)
            for (int r = 0; r < 3; ++r) c[3 * r + col] = r == col ? 1.0f : 0.0f;
}

void CSimpleAdjustmentCoef::UpdateControlRange() {
    for (int k = 0; k < 9; ++k) {
        const float hi = 1.0f - OthersInColumn(m_fCoef, k);
        // An overfull column would give a negative upper bound, and Clamp needs a low that is not
        // above high.
        m_range[EntryOf(k)] = {0.0f, std::max(hi, 0.0f)};
    }
    for (int e : {3, 7, 11, 12}) m_range[e] = {0.0f, 1.0f};
}

// Settles one share after a brightness change. False means that some share is negative and nothing
// was touched; AddSubBrightValue then rolls back.
bool CSimpleAdjustmentCoef::OptimizateCoef(int k) {
    if (k < 0 || k > 8) return false;
    for (int i = 0; i < 9; ++i)
        if (m_fCoef[i] < 0) return false;
    const float m = 1.0f - OthersInColumn(m_fCoef, k);
    const int row = k / 3;
    float s = 0;
    for (int i = 3 * row; i < 3 * row + 3; ++i)
        if (i != k) s += m_fCoef[i];
    if (s == 0 && m_fCoef[k] <= 0) {
        m_fCoef[k] = 0.00004f;  // a primary never ends with all shares at 0
        return true;
    }
    // When the other two shares already fill the column, the cap is a trace above 0 instead of 0
    // or less.
    const float limit = m > 0 ? m : 0.00004f;
    if (m_fCoef[k] > limit) m_fCoef[k] = limit;
    return true;
}

void CSimpleAdjustmentCoef::BrightCoefValueAdd(float& c, float d) {
    if (c <= 0.9999f) {
        c = c * (1.0f + d);
        if (c > 0.9999f) c = 1.0f;
    }
}

void CSimpleAdjustmentCoef::BrightCoefValueSub(float& c, float d) {
    if (c >= 0.0001f) c = std::max(0.0f, c * (1.0f + d));
}

// Scales a row so that its largest share becomes v. For 0.5, 0.1, 0.05 and v = 0.6, d is 0.2 and
// the others go to 0.12 and 0.06 before the column caps. A share at 0 stays 0.
void CSimpleAdjustmentCoef::AddSubBrightValue(int g, float v) {
    if (g != 0 && g != 4 && g != 8) return;
    const int first = g / 4 * 3;  // the row's first index
    float* c = m_fCoef;
    const float M = std::max({c[first], c[first + 1], c[first + 2]});
    const float Mc = Clamp(M, 0.000001f, 1.0f);
    int main;
    if (std::fabs(Mc - c[g]) < 0.000001f) {
        main = g;
    } else {
        int others[2], n = 0;
        for (int i = first; i < first + 3; ++i)
            if (i != g) others[n++] = i;
        main = std::fabs(c[others[0]] - Mc) < 0.000001f ? others[0] : others[1];
    }
    int o[2], n = 0;
    for (int i = first; i < first + 3; ++i)
        if (i != main) o[n++] = i;
    const bool atLimit = Mc >= 1.0f - OthersInColumn(c, main);
    // The floor keeps v / base finite for a row that is all 0.
    const float base = std::max(c[main], 0.00001f);
    if (std::fabs(v - base) < 0.00001f) return;
    const float d = v / base - 1.0f;
    const float keep1 = c[o[0]], keep2 = c[o[1]];
    if (d > 0) {
        if (atLimit) return;
        BrightCoefValueAdd(c[o[0]], d);
        BrightCoefValueAdd(c[o[1]], d);
    } else {
        BrightCoefValueSub(c[o[0]], d);
        BrightCoefValueSub(c[o[1]], d);
    }
    c[main] = v;
    if (!(OptimizateCoef(main) && OptimizateCoef(o[0]) && OptimizateCoef(o[1]))) {
        c[main] = base;
        c[o[0]] = keep1;
        c[o[1]] = keep2;
    }
}

// The factor is taken against the largest share. With 0.5 and position 8000 it is 0.8 / 0.5 = 1.6:
// a column sum of 0.6 goes to 0.96 and fits, while 0.7 would reach 1.12 and stops the scaling.
CSimpleAdjustmentCoef::SScreenResult CSimpleAdjustmentCoef::ScreenBrightFromSlider(int position) {
    SScreenResult r;
    const float v = std::max(float(position) / 10000.0f, 0.00001f);
    const float Mc = Clamp(ScreenBrightness(), 0.000001f, 1.0f);
    if (std::fabs(v - Mc) < 0.0000001f) return r;
    const float f = v / Mc;
    bool over = false;
    for (int col = 0; col < 3 && !over; ++col) over = ColumnSum(m_fCoef, col) * f > 1.0f;
    if (over) {
        int i = 0;
        for (int k = 1; k < 9; ++k)
            if (m_fCoef[k] > m_fCoef[i]) i = k;
        const float cmax = m_fCoef[i];
        if (cmax > f * v) {
            m_fCoef[i] = v;
            r.changed = true;
        } else {
            r.putBack = true;
            r.putBackValue = float(SliderPosition(cmax));
        }
        return r;
    }
    for (int k = 0; k < 9; ++k) m_fCoef[k] *= f;
    r.changed = true;
    return r;
}

// Scales against the largest diagonal, where the slider takes the largest of all nine. If one
// column would overfill, nothing changes and the present screen brightness is handed back.
CSimpleAdjustmentCoef::SScreenResult CSimpleAdjustmentCoef::ScreenBrightFromEntry(float v) {
    SScreenResult r;
    v = std::max(v, 0.00001f);
    const float R = std::max({m_fCoef[0], m_fCoef[4], m_fCoef[8], 0.000001f});
    const float f = v / R;
    for (int col = 0; col < 3; ++col)
        if (ColumnSum(m_fCoef, col) * f > 1.0f) {
            r.putBack = true;
            r.putBackValue = ScreenBrightness();
            return r;
        }
    for (int k = 0; k < 9; ++k) m_fCoef[k] *= f;
    r.changed = true;
    return r;
}

void CSimpleAdjustmentCoef::SetCoefFromEntry(int k, float v) {
    if (k < 0 || k > 8) return;
    const SRange& range = m_range[EntryOf(k)];
    m_fCoef[k] = Clamp(v, range.low, range.high);
}

// Only the upper bound is applied, so the position must not be negative.
void CSimpleAdjustmentCoef::SetCoefFromSlider(int k, int position) {
    if (k < 0 || k > 8) return;
    m_fCoef[k] = std::min(float(position) / 10000.0f, m_range[EntryOf(k)].high);
}

float CSimpleAdjustmentCoef::RowBrightness(int row) const {
    if (row < 0 || row > 2) return 0;
    return std::max({m_fCoef[3 * row], m_fCoef[3 * row + 1], m_fCoef[3 * row + 2]});
}

float CSimpleAdjustmentCoef::ScreenBrightness() const {
    return *std::max_element(m_fCoef, m_fCoef + 9);
}

int CSimpleAdjustmentCoef::SliderPosition(float v) {
    // Held to the slider's range before the cut: a value read from a file
    // may lie anywhere, and int() of a product beyond it is undefined.
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 10000;
    // The cut drops what is below one slider step: 0.00004 gives 0.
    return int(v * 10000.0f);
}

bool AmtReadSimple(const QString& path, float* coef, QString* reason) {
    if (reason) reason->clear();
    if (coef == nullptr) return false;
    float v[9];
    if (!AmtReadRaw(path, v, reason)) return false;
    // Values that are no number read as 0 before the column rule.
    for (float& x : v)
        if (!std::isfinite(x)) x = 0;
    CSimpleAdjustmentCoef::CheckCoefValue(v);
    // The caller's array is written only here, nine values, so a refused file leaves it as it was.
    std::copy(v, v + 9, coef);
    return true;
}
