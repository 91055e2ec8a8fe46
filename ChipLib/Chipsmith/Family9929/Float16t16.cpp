// 16-to-16 data computed from the OE table alone: the float method (fixed
// light per gray bit), the light-model method over all 65536 codes, the gamma
// codes by delta and the through-pass low table.
#include <cmath>
#include <limits>

#include "Frame16t16.h"
#include "NumberFormats.h"

namespace {

using namespace frame16t16;

// More than one of the bits below the limit set.
bool Filtered(int code, int limit) {
    // A limit of 0 or less switches the filter off, so every code stays a candidate.
    if (limit <= 0) return false;
    // The limit is held at 16 to keep the shift defined; codes have no more bits than that here.
    const unsigned low = static_cast<unsigned>(code) & ((1u << (limit > 16 ? 16 : limit)) - 1u);
    // Taking away the lowest set bit leaves something only if a second one is set. With limit 4,
    // code 0x16 has low part 6 and 6 & 5 is 4, so it is filtered; code 0x14 has low part 4 and 4 &
    // 3 is 0, so it stays.
    return (low & (low - 1u)) != 0;
}

// Normalises graydata so that code 65535 gives 65535 and picks the nearest
// code of every level.
void NearestCodes(int32_t* codes, double* fractions, int lowLimit, new16t16tmp* work) {
    // No light at the top: no code can be placed.
    const double scale =
        graydata[65535] != 0 ? 65535 / graydata[65535] : std::numeric_limits<double>::quiet_NaN();
    // A NaN scale turns every light into NaN, Offer then refuses all of them, and Fill hands every
    // level code 0 with fraction 0.
    for (int c = 0; c < 65536; ++c) graydata[c] *= scale;
    // Both output arrays need 65536 entries. The rule keeps fractions rather than lights, so
    // fractions[v] tells how far the chosen code lies above level v.
    const Nearest rule{codes, fractions, 65536, false};
    rule.Reset();
    for (int c = 0; c < 65536; ++c)
        if (!Filtered(c, lowLimit)) rule.Offer(c, graydata[c]);
    if (work == nullptr) {
        rule.Fill();
        return;
    }
    // Fill walks the levels upwards, so the list of levels with a code of their own comes out
    // sorted. Own levels 0, 3, 5 give the gaps 0, 3, 2; the first gap is 0 by definition.
    int count = 0;
    int previous = 0;
    rule.Fill([&](int v) {
        work->nFreeLevel[count] = v;
        work->nFreeGap[count] = count == 0 ? 0 : v - previous;
        previous = v;
        ++count;
    });
    work->nFreeCount = count;
}

// Finds the nearest code of every level with the full light model instead of fixed bit weights.
// Every path returns -1, so the result does not tell a caller whether the tables were written.
int NewV2_2(ntmodext* mode, OeCalcFn routine, int segLen, int minPulse, int fix, double r0Scale,
            double e0, double e1, double e2, int32_t* codes, double* fractions, int lowLimit) {
    if (mode == nullptr || codes == nullptr || fractions == nullptr) return -1;
    if (!LoadOe(mode, routine, segLen, minPulse, fix, r0Scale, nullptr)) return -1;
    // Static because 65536 ints are a lot for a stack. Together with the shared graydata and oetbl
    // this means two calls must not overlap.
    static int32_t all[65536];
    for (int c = 0; c < 65536; ++c) all[c] = c;
    // The OE table is in oetbl now: the model reads it from there.
    static int32_t planes[2048];
    // The copy passed as the OE table stops the model from running mode->pOeCalc itself. That
    // matters for the jian caller, whose values come from pOeCalc3lv and would otherwise be
    // replaced.
    const int n = Slots(mode);
    for (int i = 0; i < n; ++i) planes[i] = oetbl[i];
    calc_light_by_model_v1(mode, segLen, minPulse, fix, r0Scale, e0, e1, e2, all, 65536, graydata,
                           planes);
    NearestCodes(codes, fractions, lowLimit, nullptr);
    return -1;
}

using NewFn = int (*)(ntmodext*, int, int, int, double, double, double, double, int32_t*, double*,
                      int);
using LightFn = int (*)(ntmodext*, int, int, int, double, double, double, double, const int32_t*,
                        int, double*, const int32_t*);

// Two independent halves: gamma codes when gammaCodes is given, light when both testCodes and
// light are given. Only the first half changes the result to 0. The order here is fix, minPulse,
// while codesBy and lightBy take minPulse, fix; all are ints, so a mix-up would compile silently.
int GammaByDelta(NewFn codesBy, LightFn lightBy, ntmodext* mode, int segLen, int fix, int minPulse,
                 double e0, double e1, double e2, double r0Scale, int lowLimit,
                 const int32_t* testCodes, int32_t* gammaCodes, double* light,
                 const int32_t* oeTable) {
    int result = -1;
    if (gammaCodes != nullptr) {
        // Overwrites the shared t_16t16 and t_tbl_16t16_delta. oeTable is not passed on, so this
        // half uses the record's routine even when the light below comes from a given table.
        codesBy(mode, segLen, minPulse, fix, r0Scale, e0, e1, e2, t_16t16, t_tbl_16t16_delta,
                lowLimit);
        for (int i = 0; i < 256; ++i) {
            int level = gammatbl[i];
            // Held within the 65536 levels that codesBy fills, so the lookup never reads past
            // them.
            level = level < 0 ? 0 : (level > 65535 ? 65535 : level);
            gammaCodes[i] = t_16t16[level];
        }
        result = 0;
    }
    if (testCodes != nullptr && light != nullptr)
        lightBy(mode, segLen, minPulse, fix, r0Scale, e0, e1, e2, testCodes, 256, light, oeTable);
    return result;
}

// Adapter that fixes the code width at 24 bits, giving the v3 model the same signature as the v1
// models so that GammaByDelta can take either.
int LightV3Wide(ntmodext* mode, int segLen, int minPulse, int fix, double r0Scale, double e0,
                double e1, double e2, const int32_t* codes, int count, double* light,
                const int32_t* oeTable) {
    return calc_light_by_model_v3_jian(mode, segLen, minPulse, fix, r0Scale, e0, e1, e2, codes,
                                       count, light, oeTable, 24);
}

}  // namespace

extern "C" {

// Treats the light of a code as the plain sum of fixed bit weights, ignoring how lit slots group
// within a sub-frame. It fills the code table, the gamma start and step, and the DM words of the
// work record. The second and third error values are unused, and every path returns -1.
int calc_16T16_9929_float(ntmodext* mode, new16t16tmp* work, int segLen, int minPulse, int fix,
                          double r0Scale, double e0, double, double, int32_t* codes,
                          double* fractions, int lowLimit, const int32_t* oeTable) {
    if (mode == nullptr || work == nullptr || codes == nullptr || fractions == nullptr) return -1;
    if (mode->pBitTbl == nullptr) return -1;
    if (!LoadOe(mode, mode->pOeCalc3lv, segLen, minPulse, fix, r0Scale, oeTable)) return -1;
    const int n = Slots(mode);
    static int32_t bits[2048];
    SlotBits(mode, bits);
    for (int b = 0; b < 16; ++b) {
        // A bit weighs the OE lengths of all slots showing it, plus e0 per slot for bits up to 16
        // - nT. With nT 8, e0 0.5 and two slots of length 10, bit 3 weighs 21 but bit 12 weighs
        // 20. Slots marked -1 match no bit.
        double w = 0.0;
        for (int i = 0; i < n; ++i)
            if (bits[i] == b) w += oetbl[i] + (b <= 16 - mode->nT ? e0 : 0.0);
        work->dBitWeight[b] = w;
    }
    for (int c = 0; c < 65536; ++c) {
        double s = 0.0;
        for (int b = 0; b < 16; ++b)
            if ((c >> b) & 1) s += work->dBitWeight[b];
        graydata[c] = s;
    }
    NearestCodes(codes, fractions, lowLimit, work);

    // Start and step are judged from the first 64 levels that own a code, so wider gaps further up
    // have no influence.
    const int gaps = work->nFreeCount < 64 ? work->nFreeCount : 64;
    int start = 0;
    // If no gap is found, this value keeps the step search below from running, leaving start 0 and
    // step 1.
    int at = gaps;
    for (int i = 0; i < gaps; ++i)
        if (work->nFreeGap[i] >= 1) {
            start = work->nFreeGap[i];
            at = i;
            break;
        }
    // The largest gap after the start one, never below 1, so the divisions below cannot be by 0.
    int step = 1;
    for (int i = at + 1; i < gaps; ++i)
        if (work->nFreeGap[i] > step) step = work->nFreeGap[i];
    work->nGammaStart = start;
    work->nGammaStep = step;
    work->nGammaMax = 65535;
    // The NA values count in units of step, with the start rounded up. Own levels 0, 3, 5, 9 give
    // start 3 and step 4, hence an NA start of (3 + 3) / 4 = 1 and an NA maximum of 16383.
    work->nGammaStartNA = (start + step - 1) / step;
    work->nGammaStepNA = 1;
    work->nGammaMaxNA = 65535 / step;

    for (int i = 0; i < 3072; ++i) {
        // Kept in 64 bits so that multiplying by step cannot overflow before the cap at the last
        // level.
        long long g = idx_to_int19(i);
        if (work->bNotAligned != 0) g *= step;
        if (g > 65535) g = 65535;
        work->nDmSample[i] = codes[g];
    }
    // The first 1024 samples are interleaved by halves: A[0] is sample 0, A[1] is sample 512, A[2]
    // is sample 1. The B and C words keep the sample order.
    for (int j = 0; j < 512; ++j) {
        work->nDmWordsA[2 * j] = work->nDmSample[j];
        work->nDmWordsA[2 * j + 1] = work->nDmSample[512 + j];
    }
    for (int j = 0; j < 1024; ++j) {
        work->nDmWordsB[j] = work->nDmSample[1024 + j];
        work->nDmWordsC[j] = work->nDmSample[2048 + j];
    }
    return -1;
}

int calc_16T16_9929_new_v2_2(ntmodext* mode, int segLen, int minPulse, int fix, double r0Scale,
                             double e0, double e1, double e2, int32_t* codes, double* fractions,
                             int lowLimit) {
    return NewV2_2(mode, mode != nullptr ? mode->pOeCalc : nullptr, segLen, minPulse, fix, r0Scale,
                   e0, e1, e2, codes, fractions, lowLimit);
}

int calc_16T16_9929_new_v2_2_jian(ntmodext* mode, int segLen, int minPulse, int fix, double r0Scale,
                                  double e0, double e1, double e2, int32_t* codes,
                                  double* fractions, int lowLimit) {
    return NewV2_2(mode, mode != nullptr ? mode->pOeCalc3lv : nullptr, segLen, minPulse, fix,
                   r0Scale, e0, e1, e2, codes, fractions, lowLimit);
}

int calc_9929_gamma_code_by_delta(ntmodext* mode, int segLen, int fix, int minPulse, double e0,
                                  double e1, double e2, double, int, int, double r0Scale, int,
                                  int lowLimit, const int32_t* testCodes, int32_t* gammaCodes,
                                  double* light, const int32_t* oeTable) {
    return GammaByDelta(calc_16T16_9929_new_v2_2, calc_light_by_model_v1, mode, segLen, fix,
                        minPulse, e0, e1, e2, r0Scale, lowLimit, testCodes, gammaCodes, light,
                        oeTable);
}

int calc_9929_gamma_code_by_delta_jian(ntmodext* mode, int segLen, int fix, int minPulse, double e0,
                                       double e1, double e2, double, int, int, double r0Scale, int,
                                       int lowLimit, const int32_t* testCodes, int32_t* gammaCodes,
                                       double* light, const int32_t* oeTable) {
    return GammaByDelta(calc_16T16_9929_new_v2_2_jian, calc_light_by_model_v1_jian, mode, segLen,
                        fix, minPulse, e0, e1, e2, r0Scale, lowLimit, testCodes, gammaCodes, light,
                        oeTable);
}

// The gamma codes come from the same 16-bit search as in the jian routine; only the light of the
// test codes is taken with 24-bit codes.
int calc_9961_gamma_code_by_delta_jian_Nuvalo(ntmodext* mode, int segLen, int fix, int minPulse,
                                              double e0, double e1, double e2, double, int, int,
                                              double r0Scale, int, int lowLimit,
                                              const int32_t* testCodes, int32_t* gammaCodes,
                                              double* light, const int32_t* oeTable) {
    return GammaByDelta(calc_16T16_9929_new_v2_2_jian, LightV3Wide, mode, segLen, fix, minPulse, e0,
                        e1, e2, r0Scale, lowLimit, testCodes, gammaCodes, light, oeTable);
}

// Maps each low-byte value to the listed code whose measured light comes out at that value, in
// units where bit 8 counts 256.
int calc_9929_new_through_pass_8bits_low_tbl(const ntmodext* mode, const double* light,
                                             int32_t* table) {
    if (mode == nullptr || light == nullptr || table == nullptr) return -1;
    // The identity goes in first, so a unit that is not positive, or a record without a code list,
    // still leaves a usable table.
    for (int i = 0; i < 256; ++i) table[i] = i;
    double w[16];
    // The single-bit lights start at entry 4, as nBitStart says in the filled layouts.
    for (int b = 0; b < 16; ++b) w[b] = light[4 + b] < 0 ? 0.0 : light[4 + b];
    const double unit = w[8] / 256;
    // Written as a negation so that NaN is turned away too.
    if (!(unit > 0)) return -1;
    for (int b = 0; b < 8; ++b) w[b] /= unit;
    if (mode->pLowCode != nullptr && mode->nLowCode > 0) {
        for (int i = 0; i < 256; ++i) table[i] = -1;
        for (int k = 0; k < mode->nLowCode; ++k) {
            const int32_t code = mode->pLowCode[k];
            double s = 0.0;
            for (int b = 0; b < 8; ++b)
                if ((code >> b) & 1) s += w[b];
            // With bit 0 at 1.0 and bit 3 at 8.5 units, code 9 adds up to 9.5 and lands in entry
            // 9. When two codes reach the same entry, the later one in the list stays.
            const int v = Trunc(s);
            if (v >= 0 && v <= 255) table[v] = code;
        }
        // Entries no code reached repeat the one below them; those before the first hit get 0.
        int32_t last = 0;
        for (int i = 0; i < 256; ++i) {
            if (table[i] == -1)
                table[i] = last;
            else
                last = table[i];
        }
    }
    return 0;
}

}  // extern "C"
