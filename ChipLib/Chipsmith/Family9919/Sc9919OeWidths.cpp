// OE widths per gray bit of a 9919 scan mode, with the ramp that keeps the low
// bits at or above the minimum OE, and the gamma start and step they give.
#include <cstring>

#include "Sc9919.h"

namespace {

// How often each bit occurs in the nSub x nT entries of the table.
void CountBits(const int32_t* bitTbl, int nT, int nSub, int32_t* count) {
    std::memset(count, 0, 16 * sizeof(int32_t));
    if (bitTbl == nullptr || nT <= 0 || nSub <= 0) return;
    const int n = nT * nSub > 512 ? 512 : nT * nSub;
    for (int i = 0; i < n; ++i)
        if (bitTbl[i] >= 0 && bitTbl[i] <= 15) ++count[bitTbl[i]];
}

// Widths divided out of the weights and the ramp of the low bits; roundUp
// rounds a width with a remainder up.
void Widths(int32_t* oe, const int32_t* count, const int32_t* weights, int segLen, int nSub, int m,
            bool roundUp) {
    // A million clocks per sub-frame is far beyond any timing; held there so
    // that widths and their sums over the sub-frames stay within int.
    constexpr int kMaxSegLen = 1 << 20;
    if (segLen < 0) segLen = 0;
    if (segLen > kMaxSegLen) segLen = kMaxSegLen;
    if (nSub > 512) nSub = 512;
    long long w = 0;
    for (int b = 0; b < 16; ++b) w += weights[b];
    const double scale = w != 0 ? static_cast<double>(segLen) * nSub / static_cast<double>(w) : 0.0;
    for (int b = 0; b < 16; ++b) {
        const int raw = static_cast<int>(weights[b] * scale);
        if (count[b] == 0) {
            oe[b] = 0;
            continue;
        }
        oe[b] = raw / count[b];
        if (roundUp && raw % count[b] > 0) ++oe[b];
    }
    int k = 15;
    while (k >= 0 && oe[k] > 2 * m) --k;
    if (k <= 0 || count[k - 1] == 0 || count[k] == 0) return;
    oe[k] = 2 * m;
    const double d = (static_cast<double>(count[k]) * oe[k] - m) / k;
    oe[0] = m;
    for (int i = 1; i < k; ++i) {
        if (count[i - 1] == 0 || count[i] == 0) {
            oe[i] = m;
            continue;
        }
        const int v =
            static_cast<int>((static_cast<double>(count[i - 1]) * oe[i - 1] + d) / count[i]);
        oe[i] = v < m ? m : v;
    }
}

}  // namespace

int32_t* calcBaseWeight9919(double ratio) {
    std::memcpy(BaseWeight9919, ratio >= 2.0 ? BaseWeight9919_ : BaseWeight9919_Nuvalo,
                sizeof(BaseWeight9919));
    return BaseWeight9919;
}

void OeCalc9919(int32_t* oe, const int32_t* weights, int segLen, int nT, int nSub,
                const int32_t* bitTbl, int, int minOe) {
    if (oe == nullptr || weights == nullptr) return;
    int32_t count[16];
    CountBits(bitTbl, nT, nSub, count);
    Widths(oe, count, weights, segLen, nSub, minOe, true);
}

void OeStartStepCalc9919(int32_t* oe, int segLen, int nT, int nSub, const int32_t* bitTbl, int,
                         double ratio, int minOe, int offset, int* start, int* step) {
    if (oe == nullptr) return;
    const int32_t* weights = calcBaseWeight9919(ratio);
    int32_t count[16];
    CountBits(bitTbl, nT, nSub, count);
    Widths(oe, count, weights, segLen, nSub, minOe, false);
    long long light[18] = {};
    long long total = 0;
    for (int b = 0; b < 16; ++b) {
        light[b] = static_cast<long long>(oe[b]) * count[b] + offset;
        total += light[b];
    }
    int k = 15;
    while (k >= 0 && light[k] > 0) --k;
    if (start == nullptr || step == nullptr) return;
    // Entries past bit 15 read as 0.
    long long s = light[k + 1] + 2;
    long long t = light[k + 2] - light[k + 1] + 2;
    if (total == 0) {
        *start = 0;
        *step = 0;
        return;
    }
    *start = static_cast<int>(s * 65535 / total);
    *step = static_cast<int>(t * 65535 / total);
}

void Sc9919GammaStartStep(int* start, int* step) {
    if (*start <= 2) *start = 2;
    *step = *start / 3;
    if (*step < 1) *step = 1;
}
