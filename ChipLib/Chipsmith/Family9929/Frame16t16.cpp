// Shared frame of the 16-to-16 calculations: the test-code layouts, the work
// records, the light model, the scalers and the gamma table.
#include "Frame16t16.h"

#include <cmath>

#include "configDLL6619.h"

extern "C" {

// In the five filled rows nSteps << nLowBits is 65536, so the steps divide the 16-bit range
// evenly: 128 steps of 512, or 8 steps of 8192. The zero row has fewer than 2 steps and is turned
// down by LayoutFits.
const testdataoff testdatainfo[6] = {
    {8, 128, 9, 41, 4, 27, 170}, {7, 64, 10, 41, 4, 26, 106}, {6, 32, 11, 41, 4, 25, 74},
    {5, 16, 12, 41, 4, 24, 58},  {4, 8, 13, 41, 4, 23, 50},   {0, 0, 0, 0, 0, 0, 0},
};

new16t16tmp new16t16tmpmem;
new16t16tmp new16t16tmpmem_2;

double m_dInputR[256], m_dInputG[256], m_dInputB[256];
// Rewritten by each successful LoadOe, so its content belongs to the last calculation. The size
// matches the limit in Slots, and grayoetbl below holds the lit part of it for one code at a time.
int32_t oetbl[2048];
int32_t grayoetbl[2048];
double graydata[65536];
int32_t t_16t16[100000];
double t_tbl_16t16_delta[100000];
int32_t gammatbl[256];

}  // extern "C"

namespace frame16t16 {

// Converting NaN or an out-of-range double to int is undefined, so these cases are settled before
// the cast. Values cut towards zero: 2.9 gives 2 and -2.9 gives -2.
int Trunc(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

// The code -1 marks an empty level; Offer and Fill both rely on it, so this has to run before the
// first candidate.
void Nearest::Reset() const {
    for (int v = 0; v < size; ++v) {
        code[v] = -1;
        kept[v] = -1.0;
    }
}

// False also comes back when the level already holds an equal or smaller fraction. If level 7
// holds 7.6, a light of 7.3 replaces it, while a later 7.3 does not.
bool Nearest::Offer(int32_t c, double light) const {
    // Negative light is refused before the cast, since -0.5 would otherwise be cut to level 0.
    if (!std::isfinite(light) || light < 0.0 || light >= size) return false;
    const int v = static_cast<int>(light);
    const double f = light - v;
    if (code[v] != -1) {
        const double keptFraction = keepLight ? kept[v] - v : kept[v];
        if (!(keptFraction > f)) return false;
    }
    code[v] = c;
    kept[v] = keepLight ? light : f;
    return true;
}

}  // namespace frame16t16

namespace frame16t16 {

bool LayoutFits(const testdataoff* layout, int bits) {
    if (layout == nullptr || bits < 1 || bits > 16) return false;
    if (layout->nSteps < 2 || layout->nSteps > 128) return false;
    auto inside = [](int start, int n) { return start >= 0 && start + n <= 256; };
    return inside(layout->nStepStart, layout->nSteps) && inside(layout->nBitStart, bits) &&
           inside(layout->nOnTopStart, bits + 1);
}

// The last step plus step 1 stands for the full range: 8 steps rising by 100 from 0 end at 700,
// and 700 + 100 is 800.
bool ScaleSum(const double* Y, int nSteps, double& sum) {
    if (Y == nullptr || nSteps < 2) return false;
    sum = Y[nSteps - 1] + Y[1];
    return std::isfinite(sum) && sum != 0.0;
}

// Slots the light model reads: the record's plane, bounded by the work tables.
int Slots(const ntmodext* mode) {
    if (mode == nullptr || mode->nT < 1 || mode->nSub < 1) return 0;
    // Multiplied in 64 bits so that large counts cannot wrap round to a small, acceptable number.
    const long long n = static_cast<long long>(mode->nT) * mode->nSub;
    return n > 2048 ? 0 : static_cast<int>(n);
}

// Bit of every slot. A bit table built from a shift table has nHighBits + 1
// columns; a record with more slots shows no bit in the others.
void SlotBits(const ntmodext* mode, int32_t* bits) {
    // The narrower table also has shorter rows. With nT 16 and nHighBits 8 a row has 9 columns, so
    // sub-frame 1 starts at table entry 9 and slots 9 to 15 get -1. The caller checks pBitTbl for
    // null.
    int cols = mode->nT;
    if (mode->nHighBits >= 1 && mode->nHighBits + 1 < mode->nT) cols = mode->nHighBits + 1;
    for (int r = 0; r < mode->nSub; ++r)
        for (int s = 0; s < mode->nT; ++s)
            bits[r * mode->nT + s] = s < cols ? mode->pBitTbl[r * cols + s] : -1;
}

// Fills oetbl from the table given, or from the record's routine.
bool LoadOe(ntmodext* mode, OeCalcFn routine, int segLen, int minPulse, int fix, double r0Scale,
            const int32_t* oeTable) {
    // A false result leaves oetbl as it was, so callers must stop instead of reading it.
    const int n = Slots(mode);
    if (n == 0) return false;
    if (oeTable != nullptr) {
        for (int i = 0; i < n; ++i) oetbl[i] = oeTable[i];
        return true;
    }
    if (routine == nullptr) return false;
    // The routine fills three planes; only the first is read here.
    static int32_t planes[8192];
    routine(segLen, minPulse, fix, r0Scale, planes, mode, nullptr);
    for (int i = 0; i < n; ++i) oetbl[i] = planes[i];
    return true;
}

}  // namespace frame16t16

namespace {

using namespace frame16t16;

// Light is not simply additive here: it depends on how many sub-frames are lit and how the lit
// slots group. The result is 0 on every path, and a refused call leaves the light array unchanged.
int LightByModel(ntmodext* mode, OeCalcFn routine, int segLen, int minPulse, int fix,
                 double r0Scale, double e0, double e1, double e2, const int32_t* codes, int count,
                 double* light, const int32_t* oeTable, int width) {
    if (codes == nullptr || light == nullptr || count < 0) return 0;
    if (!LoadOe(mode, routine, segLen, minPulse, fix, r0Scale, oeTable)) return 0;
    const int n = Slots(mode);
    if (mode->pBitTbl == nullptr) return 0;
    static int32_t bits[2048];
    SlotBits(mode, bits);
    // Slots whose bit is -1 or beyond the width are skipped in the loop below, so they must start
    // dark.
    for (int i = 0; i < n; ++i) grayoetbl[i] = 0;
    const int shift = width + 1 - mode->nT;
    for (int k = 0; k < count; ++k) {
        const uint32_t code = static_cast<uint32_t>(codes[k]);
        for (int i = 0; i < n; ++i) {
            const int32_t t = bits[i];
            if (t >= 0 && t < width) grayoetbl[i] = ((code >> t) & 1u) != 0 ? oetbl[i] : 0;
        }
        // lit counts sub-frames with any light, further counts lit runs that follow a dark slot
        // after earlier light. Slots 5, 0, 3 add one further run; slots 0, 5, 3 add none.
        int lit = 0;
        int further = 0;
        double sum = 0.0;
        for (int r = 0; r < mode->nSub; ++r) {
            const int32_t* s = grayoetbl + r * mode->nT;
            long long sub = 0;
            bool seenLit = false;
            for (int i = 0; i < mode->nT; ++i) {
                sub += s[i];
                if (s[i] > 0) {
                    if (i > 0 && s[i - 1] == 0 && seenLit) ++further;
                    seenLit = true;
                }
            }
            if (sub > 0) ++lit;
            sum += static_cast<double>(sub);
        }
        // High means the code has a bit at or above shift. With width 16 and nT 8 the shift is 9,
        // so codes from 512 up count. The range test keeps the shift defined.
        const bool high = shift >= 0 && shift < 32 ? (code >> shift) > 0 : false;
        const int flag = high ? mode->nSub : 0;
        // Two lit sub-frames with sum 100, one further run and a high code, with e0 2, e1 1, e2
        // 0.5 and nSub 2, give 4 + 100 + 1 + 1 = 106.
        light[k] = ((lit * e0 + sum) + further * e1) + flag * e2;
    }
    return 0;
}

// First and last step with light above 0, and their sum.
double StepTotal(const testdataoff* layout, const double* light) {
    int first = -1;
    int last = -1;
    for (int j = 0; j < layout->nSteps; ++j) {
        const int at = layout->nStepStart + j;
        if (at < 0 || at > 255) break;
        if (light[at] > 0) {
            if (first < 0) first = j;
            last = j;
        }
    }
    // Without any lit step the sum falls back to step 1 and the last one; it is then not above 0
    // and the scalers leave the light unscaled.
    if (first < 0) first = 1;
    if (last < 0) last = layout->nSteps - 1;
    const int a = layout->nStepStart + last;
    const int b = layout->nStepStart + first;
    if (a < 0 || a > 255 || b < 0 || b > 255) return 0.0;
    return light[a] + light[b];
}

}  // namespace

extern "C" {

// The gamma value is stored for later users even when no table is given.
void create_gamma_tbl(int firstStep, int minStep, int cap, uint16_t* table, double gamma) {
    m_dGammPara = gamma;
    if (table == nullptr) return;
    long long s = 0;
    int e = 0;
    double p = 0.0;
    for (int i = 0; i < 256; ++i) {
        const double v = std::pow(i / 255.0, gamma) * cap;
        const double d = v - p;
        p = v;
        // Entry 0 stays 0 and entry 1 takes the first step as given. From then on the curve's own
        // rise counts: with a minimum of 1, a rise of 2.9 adds 2 and a rise of 0.3 adds 1.
        if (i == 1)
            e = firstStep;
        else if (i >= 2)
            e = d < minStep ? minStep : Trunc(d);
        s += e;
        const int cut = static_cast<int>(static_cast<uint64_t>(s) & 0xFFFFu);
        table[i] = static_cast<uint16_t>(cut > cap ? cap : cut);
    }
}

int calc_light_by_model_v1(ntmodext* mode, int segLen, int minPulse, int fix, double r0Scale,
                           double e0, double e1, double e2, const int32_t* codes, int count,
                           double* light, const int32_t* oeTable) {
    if (mode == nullptr) return 0;
    return LightByModel(mode, mode->pOeCalc, segLen, minPulse, fix, r0Scale, e0, e1, e2, codes,
                        count, light, oeTable, 16);
}

int calc_light_by_model_v1_jian(ntmodext* mode, int segLen, int minPulse, int fix, double r0Scale,
                                double e0, double e1, double e2, const int32_t* codes, int count,
                                double* light, const int32_t* oeTable) {
    if (mode == nullptr) return 0;
    return LightByModel(mode, mode->pOeCalc3lv, segLen, minPulse, fix, r0Scale, e0, e1, e2, codes,
                        count, light, oeTable, 16);
}

int calc_light_by_model_v3_jian(ntmodext* mode, int segLen, int minPulse, int fix, double r0Scale,
                                double e0, double e1, double e2, const int32_t* codes, int count,
                                double* light, const int32_t* oeTable, int codeWidth) {
    if (mode == nullptr) return 0;
    // Only two widths exist: anything above 16 is treated as 24, the rest as 16.
    return LightByModel(mode, mode->pOeCalc3lv, segLen, minPulse, fix, r0Scale, e0, e1, e2, codes,
                        count, light, oeTable, codeWidth > 16 ? 24 : 16);
}

void scaler_2_65535_simple(const testdataoff* layout, double* light) {
    if (layout == nullptr || light == nullptr) return;
    // A last entry of 65535 or more means the light is already scaled, so a second call changes
    // nothing.
    if (light[255] >= 65535 || std::isnan(light[255])) return;
    const double total = StepTotal(layout, light);
    if (!(total > 0)) return;
    for (int j = 0; j < 256; ++j) light[j] = 65535 * light[j] / total;
}

// Scales the light, then for kinds 1 to 4 replaces the step window: 1 and 3 with the test codes
// themselves, 2 and 4 with a replacement table. Other kinds only scale.
void scaler_2_65535(const ntmodext* mode, const testdataoff* layout, double* light, int count,
                    int kind) {
    if (mode == nullptr || layout == nullptr || light == nullptr) return;
    if (count > 256) count = 256;
    // Taken before the loop, because the entries it is built from are themselves scaled there.
    const double total = StepTotal(layout, light);
    if (total > 0 && light[255] != 65535)
        for (int j = 0; j < count; ++j) light[j] = 65535 * light[j] / total;
    const int start = layout->nStepStart;
    const int steps = layout->nSteps;
    auto inWindow = [&](int j) { return start + j >= 0 && start + j < 256; };
    const int32_t(*codes)[256] = kind == 1 ? mode->pTestGamma : mode->pTestGamma16t16;
    const int32_t* rep = kind == 2 ? mode->pRepHi : mode->pRepHiJian;
    if ((kind == 1 || kind == 3) && codes != nullptr) {
        for (int j = 0; j < steps; ++j)
            if (inWindow(j)) light[start + j] = (*codes)[start + j];
    } else if ((kind == 2 || kind == 4) && rep != nullptr) {
        // The replacement tables hold 128 entries, the longest window.
        for (int j = 0; j < steps && j < 128; ++j)
            if (inWindow(j)) light[start + j] = rep[j];
    }
    // Also serves as the mark that both scalers check before scaling again.
    light[255] = 65535;
}

// Points into the shared work record, so the 65536 entries change with later calculations and must
// not be freed.
int32_t* get16t16checktbl() {
    return new16t16tmpmem.nCheck;
}

}  // extern "C"
