// Weighted OE table of the 9918 family. A frame is G sub-frames of T slots;
// each bit gets a share of the slot budget in proportion to its base weight,
// spread over the slots that show it, and its weight is the OE time it
// receives over the frame.
#include "WeightedOe9918.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "OeSlotLayouts9918.h"
#include "ScanModes.h"
#include "configDLL6619.h"

Para m_par;

const double m_dBaseWeight_16_16[16] = {1,   2,   4,   8,    16,   32,   64,    128,
                                        192, 384, 768, 1536, 3072, 5759, 11518, 23036};

namespace {

constexpr int kBits = 16;
constexpr int kSlots = 512;
constexpr int32_t kNoCount = 65535;  // stands for a bit no slot shows

// The mode of the work record's row; null for a row outside the table or an
// id the mode list does not hold.
const ntmode9918rec* ModeOf(const Para* par) {
    if (par == nullptr || par->nModeRow < 0 || par->nModeRow >= kResultRows) return nullptr;
    const int id = m_ResultTable[par->nModeRow].nModeId;
    for (const ntmode9918rec* p = ntMode9918;; ++p) {
        if (p->nModeId == id) return p;
        if (p->nModeId == 41) return nullptr;
    }
}

// T x G of a mode, or 0 when its records would not fit the slot table.
int SlotCount(const ntmode9918rec* mode) {
    if (mode == nullptr || mode->nTCount <= 0 || mode->nSubframes <= 0) return 0;
    const int n = mode->nTCount * mode->nSubframes;
    return n <= kSlots ? n : 0;
}

int32_t Ceil32(double x) {
    x = std::ceil(x);
    if (!std::isfinite(x)) return 0;
    if (x >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (x <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(x);
}

int32_t Trunc32(double x) {
    if (!std::isfinite(x)) return 0;
    if (x >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (x <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(x);
}

// Raises the lowest totals to the minimum pulse, bits below the first total
// that reaches twice of it rising in equal steps towards it.
void ApplyMinPulse(double* total) {
    if (!(m_nMinPulse > total[0])) return;
    const int64_t twice = 2 * static_cast<int64_t>(m_nMinPulse);
    int m = 0;
    for (int j = 0; j < kBits; ++j)
        if (total[j] >= static_cast<double>(twice)) {
            m = j;
            break;
        }
    total[0] = m_nMinPulse;
    for (int j = 1; j < m; ++j) total[j] = (total[m] - total[0]) / m + total[j - 1];
}

}  // namespace

void countNum(Para* par) {
    if (par == nullptr) return;
    std::memset(par->nBitCount, 0, sizeof(par->nBitCount));
    const ntmode9918rec* mode = ModeOf(par);
    if (mode == nullptr || mode->pCodeTable == nullptr) return;
    const int n = SlotCount(mode);
    for (int i = 0; i < n; ++i) {
        const int32_t b = mode->pCodeTable[i];
        if (b >= 0 && b < kBits) ++par->nBitCount[b];
    }
}

int GetOETable(Para* par) {
    const ntmode9918rec* mode = ModeOf(par);
    if (mode == nullptr || mode->pCodeTable == nullptr || par->pBaseWeight == nullptr) return -1;
    const int t = mode->nTCount;
    const int g = mode->nSubframes;
    const int32_t* tbl = mode->pCodeTable;
    const double* base = par->pBaseWeight;
    int32_t* count = par->nBitCount;
    const double ratio = m_ResultTable[par->nModeRow].dDeltaKRatio;
    const double slot = par->nShiftLen * par->dFreqDiv;

    const double budget = t * (slot - par->dGapAvg);
    double s = 0.0;
    for (int k = 0; k < t; ++k) s += base[tbl[k]] / count[tbl[k]];
    const double x = base[15] * budget / s;
    double total[kBits];
    for (int j = 0; j < kBits; ++j) total[j] = ratio * x * base[j] / base[15];
    ApplyMinPulse(total);

    int32_t w[kBits];
    for (int j = 0; j < kBits; ++j) {
        if (count[j] == 0) count[j] = kNoCount;
        w[j] = Ceil32(total[j] / count[j]);
    }
    // The 13-slot mode of 8 sub-frames holds its lowest bits at the pulse.
    if (t == 13 && g == 8) {
        w[0] = m_nMinPulse;
        w[1] = static_cast<int32_t>(3 * static_cast<int64_t>(m_nMinPulse) / 2);
        for (int j = 2; j <= 12; ++j)
            if (w[j] < m_nMinPulse) w[j] = m_nMinPulse;
    }

    const oe9918::SlotTimes times{w, Trunc32((slot - par->nGapOne) * ratio),
                                  (slot - par->nGapFill) * ratio, (slot - par->nGapSplit) * ratio};
    if (SlotCount(mode) == 0) return 0;
    for (int sub = 0; sub < g; ++sub)
        oe9918::FillSubframe(par->slots + sub * t, tbl, t, sub, times);
    return 0;
}

int DealOE(Para* par) {
    const ntmode9918rec* mode = ModeOf(par);
    const int n = SlotCount(mode);
    if (n == 0) return 0;
    const int last = mode->nTCount - 1;
    auto trim = [par](int32_t& width) {
        const int64_t v = static_cast<int64_t>(width) - par->nLastTrim;
        if (v <= 0)
            width = 1;
        else if (v > std::numeric_limits<int32_t>::max())
            width = std::numeric_limits<int32_t>::max();
        else
            width = static_cast<int32_t>(v);
    };
    for (int i = 0; i < n; ++i) {
        OeSlot& s = par->slots[i];
        if (s.nPosA == last) trim(s.nWidthA);
        if (s.nPosB == last) trim(s.nWidthB);
    }
    return 0;
}

int ComputeWeight(Para* par, int /*colour*/) {
    if (par == nullptr) return 0;
    double* weight = par->dWeight;
    for (int i = 0; i < kBits; ++i) weight[i] = 0.0;
    const int n = SlotCount(ModeOf(par));
    for (int i = 0; i < n; ++i) {
        const OeSlot& s = par->slots[i];
        if (s.nBitA >= 0 && s.nBitA < kBits) weight[15 - s.nBitA] += s.nWidthA;
        if (s.nBitB >= 0 && s.nBitB < kBits) weight[15 - s.nBitB] += s.nWidthB;
    }
    // The compensation once for every slot that shows the bit; 64-bit, so a
    // large compensation on an unshown bit (count 65535) cannot wrap.
    for (int i = 0; i < kBits; ++i) {
        weight[i] +=
            static_cast<double>(static_cast<int64_t>(par->nOeCorr) * par->nBitCount[15 - i]);
        if (weight[i] < 0.0) weight[i] = 0.0;
    }
    return 0;
}
