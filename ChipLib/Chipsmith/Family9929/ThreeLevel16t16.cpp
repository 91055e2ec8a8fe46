// Three-level 16-to-16 data: the chip code split into a high level from the
// step lights, a middle level of four bits and a low level of five, chosen
// one after the other for every 16-bit input level; and the file entries that
// pack the tables into the parameter image.
#include <initializer_list>

#include "Frame16t16.h"

namespace {

using namespace frame16t16;

// The kinds differ mainly in the high level. V1 takes the high codes from the step codes and
// applies no scale factor; Bypass uses the step number as code with an even spacing of 512;
// Chip9919 uses the step number with its own light.
enum class Kind { V1, Bypass, Chip9919 };

// A chip code is laid out as high code from bit 9 up, middle code in bits 5 to 8 and low code in
// bits 0 to 4.
constexpr int kMidBits = 4;
constexpr int kLowBits = 5;
constexpr int kBelowHigh = kMidBits + kLowBits;

// Borrowed pointers to the caller's tables; nothing here is allocated or freed. It is filled by
// position in RecordWork and in the three calc_16T16 entries, so a changed field order must be
// repeated there: two swapped fields of the same type would still compile.
struct Work {
    int32_t* nLevelCode;
    double* dLevelLight;
    int32_t* nHiCode;
    int32_t* nHiRest;
    int32_t* nMidCodeAlone;
    double* dMidLightAlone;
    int32_t* nMidTblAlone;
    int32_t* nMidRestAlone;
    int32_t* nMidCodeOnTop;
    double* dMidLightOnTop;
    int32_t* nMidTblOnTop;
    int32_t* nMidRestOnTop;
    int32_t* nLowCodeAlone;
    double* dLowLightAlone;
    int32_t* nLowCodeOnTop;
    double* dLowLightOnTop;
    int32_t* nCheck;
    bool complete() const {
        return nLevelCode && dLevelLight && nHiCode && nHiRest && nMidCodeAlone && dMidLightAlone &&
               nMidTblAlone && nMidRestAlone && nMidCodeOnTop && dMidLightOnTop && nMidTblOnTop &&
               nMidRestOnTop && nLowCodeAlone && dLowLightAlone && nLowCodeOnTop &&
               dLowLightOnTop && nCheck;
    }
};

Work RecordWork(new16t16tmp& w) {
    return {w.nLevelCode,     w.dLevelLight,   w.nHiCode,       w.nHiRest,        w.nMidCodeAlone,
            w.dMidLightAlone, w.nMidTblAlone,  w.nMidRestAlone, w.nMidCodeOnTop,  w.dMidLightOnTop,
            w.nMidTblOnTop,   w.nMidRestOnTop, w.nLowCodeAlone, w.dLowLightAlone, w.nLowCodeOnTop,
            w.dLowLightOnTop, w.nCheck};
}

// Sum of the weights over the bits of a code; false when one of them has
// no light of its own.
bool BitSum(int code, const double* w, int bits, double& sum) {
    // Code 0 passes with sum 0, so it can be offered whatever the weights are.
    sum = 0.0;
    for (int j = 0; j < bits; ++j)
        if ((code >> j) & 1) {
            // The negated test turns away NaN as well as zero and negative weights.
            if (!(w[j] > 0)) return false;
            sum += w[j];
        }
    return true;
}

int Cap(int v, int hi) {
    return v < 0 ? 0 : (v > hi ? hi : v);
}

// Works in place: Y and A may be rescaled, and B is rebased, so a second call on the same arrays
// would start from changed data. B needs ten entries, the base light first and then nine on-top
// lights. The refusals come before the tables are reset, and 0 means done.
int ThreeLevel(Kind kind, int nSteps, double* Y, const int32_t* T, int M, int N, double* A,
               double* B, const Work& w, const int32_t* list, int listCount) {
    if (M != kMidBits || N != kLowBits || nSteps < 2 || nSteps > 128) return k16t16Refused;
    if (Y == nullptr || A == nullptr || B == nullptr || !w.complete()) return k16t16Refused;
    if (kind == Kind::V1 && T == nullptr) return k16t16Refused;
    if (list == nullptr) listCount = 0;
    constexpr int S = kBelowHigh;
    // The factor stays 1 for V1, whose lights must therefore arrive already scaled, as
    // ThreeLevelFile arranges.
    double s = 1.0;
    if (kind != Kind::V1) {
        double sum = 0;
        if (!ScaleSum(Y, nSteps, sum)) return k16t16Refused;
        s = 65535 / sum;
    }
    // The lengths match the values looked up later: 65536 for an input level, 2048 for the rest
    // below the high level and 256 for the rest below the middle one. The caps of 2047 and 255
    // further down keep the indexes inside.
    const Nearest high{w.nLevelCode, w.dLevelLight, 65536, true};
    const Nearest midAlone{w.nMidCodeAlone, w.dMidLightAlone, 2048, true};
    const Nearest midOnTop{w.nMidCodeOnTop, w.dMidLightOnTop, 2048, true};
    const Nearest lowAlone{w.nLowCodeAlone, w.dLowLightAlone, 256, true};
    const Nearest lowOnTop{w.nLowCodeOnTop, w.dLowLightOnTop, 256, true};
    for (const Nearest* r : {&high, &midAlone, &midOnTop, &lowAlone, &lowOnTop}) r->Reset();

    if (kind != Kind::V1)
        for (int i = 0; i < nSteps; ++i) Y[i] *= s;
    // Turns on-top lights into the gain of each bit over the base, with losses set to 0, and then
    // moves the gains down one place. Lights 100, 130, 90 become gains 30 and 0. B[0] must stay
    // intact until the first loop ends, since each difference uses it. BitSum later drops codes
    // that contain a zero gain.
    for (int j = 1; j <= S; ++j) B[j] = B[j] - B[0] > 0 ? B[j] - B[0] : 0.0;
    for (int j = 0; j < S; ++j) B[j] = B[j + 1];
    if (kind != Kind::V1)
        for (int j = 0; j < S; ++j) {
            A[j] *= s;
            B[j] *= s;
        }
    // Smallest weight of each set over all nine bits; only V1 uses them, as the pull-back of the
    // middle lookup.
    double vA = 65535;
    double vB = 65535;
    for (int j = 0; j < S; ++j) {
        if (A[j] < vA) vA = A[j];
        if (B[j] < vB) vB = B[j];
    }

    for (int i = 0; i < nSteps; ++i) {
        // The shift drops the nine bits that belong to the middle and low levels, so step code
        // 5120 becomes high code 10.
        if (kind == Kind::V1)
            high.Offer(T[i] >> S, Y[i]);
        else if (kind == Kind::Bypass)
            high.Offer(i, 512.0 * i);
        else
            high.Offer(i, Y[i]);
    }
    high.Fill();

    // For Chip9919 the high level is looked up K below the input, with K at least 5, while the
    // rest is still taken from the full g. That leaves K more light for the lower levels. With K =
    // 5 and i = 1, g = 256 reads entry 251; g = 0 stays at entry 0 because it is below K.
    const int K = kind == Kind::Chip9919 ? (Trunc(A[0]) < 5 ? 5 : Trunc(A[0])) : 0;
    for (int i = 0; i < 256; ++i) {
        const int g = 256 * i;
        const int level = g >= K ? g - K : g;
        w.nHiCode[i] = w.nLevelCode[level];
        w.nHiRest[i] = Trunc(g - w.dLevelLight[level]);
    }

    // Bypass leaves out middle code 15, the one with all four bits set.
    const int midCodes = kind == Kind::Bypass ? 15 : 16;
    for (int m = 0; m < midCodes; ++m) {
        double sum = 0;
        // The weights are ordered from the low bits up, so entries 5 to 8 belong to the middle
        // level. Code 5 sums A[5] + A[7].
        if (BitSum(m, A + N, M, sum)) midAlone.Offer(m, sum);
        if (BitSum(m, B + N, M, sum)) midOnTop.Offer(m, sum);
    }
    midAlone.Fill();
    midOnTop.Fill();

    // The same pull-back as K above, here for V1 and on the middle level: with dropA = 20, g = 48
    // reads entry 28, while the rest is 48 minus the light found there. Cap sends any g below the
    // drop to entry 0.
    const int dropA = kind == Kind::V1 ? Trunc(vA) : 0;
    const int dropB = kind == Kind::V1 ? Trunc(vB) : 0;
    // 128 entries in steps of 16 cover a rest of 0 to 2047; the four bits below a step are added
    // back at the low level.
    for (int i = 0; i < 128; ++i) {
        const int g = 16 * i;
        const int ka = Cap(g - dropA, 2047);
        const int kb = Cap(g - dropB, 2047);
        w.nMidTblAlone[i] = w.nMidCodeAlone[ka];
        w.nMidRestAlone[i] = Trunc(g - w.dMidLightAlone[ka]);
        w.nMidTblOnTop[i] = w.nMidCodeOnTop[kb];
        w.nMidRestOnTop[i] = Trunc(g - w.dMidLightOnTop[kb]);
    }

    // With a list, only its codes compete for the low level. Chip9919 ignores a list, and an empty
    // one counts as none.
    const bool useList = kind != Kind::Chip9919 && listCount > 0;
    auto offerLow = [&](const Nearest& rule, const double* weights, int code) {
        double sum = 0;
        if (BitSum(code, weights, N, sum)) rule.Offer(code, sum);
    };
    if (useList) {
        for (int k = 0; k < listCount; ++k) {
            offerLow(lowAlone, A, list[k]);
            offerLow(lowOnTop, B, list[k]);
        }
    } else {
        // Without a list, code 31 with all five bits set is offered only to the V1 table for the
        // case without a high level.
        const int alone = kind == Kind::V1 ? 32 : 31;
        for (int c = 0; c < alone; ++c) offerLow(lowAlone, A, c);
        for (int c = 0; c < 31; ++c) offerLow(lowOnTop, B, c);
    }
    lowAlone.Fill();
    lowOnTop.Fill();

    // Number of bits needed to count the steps, at least 3: 33 to 64 steps give 6.
    const int P = nSteps <= 8 ? 3 : nSteps <= 16 ? 4 : nSteps <= 32 ? 5 : nSteps <= 64 ? 6 : 7;
    // Replays the table lookups for each 16-bit input. For x = 4660 the high entry is 18 and 52 is
    // left over; with a high rest of 100, r = 152, which selects middle entry 9 and carries 8 on
    // to the low level.
    for (int x = 0; x < 65536; ++x) {
        const int h = w.nHiCode[x >> 8];
        const int r = Cap(w.nHiRest[x >> 8] + (x & 255), 2047);
        const int q = r >> 4;
        // V1 asks only whether one of the top P bits of the seven-bit high code is set. With 64
        // steps P is 6, so h = 1 still uses the alone table and h = 2 the on-top one. The low
        // level below tests h > 0 for all kinds.
        const bool midTop = kind == Kind::V1 ? (h >> (7 - P)) > 0 : h > 0;
        const int m = midTop ? w.nMidTblOnTop[q] : w.nMidTblAlone[q];
        const int rest = midTop ? w.nMidRestOnTop[q] : w.nMidRestAlone[q];
        const int r2 = Cap(rest + (r & 15), 255);
        const int l = h > 0 ? w.nLowCodeOnTop[r2] : w.nLowCodeAlone[r2];
        // Joins the three codes: h = 3, m = 5 and l = 7 give 1536 + 160 + 7 = 1703.
        w.nCheck[x] =
            static_cast<int32_t>(static_cast<uint32_t>(h) * 512u + static_cast<uint32_t>(m) * 32u +
                                 static_cast<uint32_t>(l));
    }
    return 0;
}

uint16_t Word(long long v) {
    // Going through an unsigned type keeps the low 16 bits well defined for negative values too.
    return static_cast<uint16_t>(static_cast<uint64_t>(v) & 0xFFFFu);
}

// Block b of the three tables from the work record.
void PackBlock(const new16t16tmp& w, int b, uint16_t* low, uint16_t* mid, uint16_t* high) {
    for (int i = 0; i < 256; ++i) {
        // The rest has 11 bits in the packed entry; a larger one would spill into the high code.
        const int rest = w.nHiRest[i] > 2047 ? 2047 : w.nHiRest[i];
        const uint32_t v =
            static_cast<uint32_t>(w.nHiCode[i]) * 2048u + static_cast<uint32_t>(rest);
        // Each high entry takes two words, lower half first. Code 37 with rest 100 is 75876,
        // stored as 10340 and then 1.
        high[2 * (256 * b + i)] = Word(v);
        high[2 * (256 * b + i) + 1] = Word(v >> 16);
    }
    for (int i = 0; i < 128; ++i) {
        const int ra = w.nMidRestAlone[i] > 255 ? 255 : w.nMidRestAlone[i];
        const int rb = w.nMidRestOnTop[i] > 255 ? 255 : w.nMidRestOnTop[i];
        // Code in the upper byte, rest in the lower: code 9 with rest 20 gives 2324. The first 128
        // words of a block serve the alone case and the next 128 the on-top case.
        mid[256 * b + i] = Word(static_cast<long long>(w.nMidTblAlone[i]) * 256 + ra);
        mid[256 * b + 128 + i] = Word(static_cast<long long>(w.nMidTblOnTop[i]) * 256 + rb);
        // Two neighbouring low codes share a word, the even entry in the lower byte, so 256 codes
        // fit into 128 words.
        low[256 * b + i] = Word(w.nLowCodeAlone[2 * i] + 256LL * w.nLowCodeAlone[2 * i + 1]);
        low[256 * b + 128 + i] = Word(w.nLowCodeOnTop[2 * i] + 256LL * w.nLowCodeOnTop[2 * i + 1]);
    }
}

int ThreeLevelFile(Kind kind, const testdataoff* L, double* red, double* green, double* blue,
                   const int32_t* codes, uint16_t* low, uint16_t* mid, uint16_t* high,
                   const int32_t* list, int listCount) {
    if (!LayoutFits(L, kBelowHigh) || red == nullptr || green == nullptr || blue == nullptr ||
        low == nullptr || mid == nullptr || high == nullptr)
        return k16t16Refused;
    if (kind == Kind::V1 && codes == nullptr) return k16t16Refused;
    double* colours[3] = {red, green, blue};
    // V1 curves are scaled here because ThreeLevel applies no factor for that kind; the other
    // kinds are only checked here and get scaled inside ThreeLevel.
    if (kind == Kind::V1) {
        for (double* c : colours) scaler_2_65535_simple(L, c);
    } else {
        // Refuse before the first colour is written, not half way.
        double sum = 0;
        for (double* c : colours)
            if (!ScaleSum(c + L->nStepStart, L->nSteps, sum)) return k16t16Refused;
    }
    // The one global work record serves all three colours in turn, so each must be packed before
    // the next overwrites it, and two calls must not run at the same time.
    new16t16tmp& w = new16t16tmpmem;
    const Work work = RecordWork(w);
    // The codes are indexed like the curves, so the same step start applies to both.
    const int32_t* steps = codes != nullptr ? codes + L->nStepStart : nullptr;
    for (int b = 0; b < 3; ++b) {
        double* c = colours[b];
        const int rc = ThreeLevel(kind, L->nSteps, c + L->nStepStart, steps, kMidBits, kLowBits,
                                  c + L->nBitStart, c + L->nOnTopStart, work, list, listCount);
        if (rc != 0) return rc;
        PackBlock(w, b, low, mid, high);
    }
    // The record still holds the last colour, so the fourth block repeats the blue one.
    PackBlock(w, 3, low, mid, high);
    // -1 reports completion here, whereas ThreeLevel reports it with 0.
    return -1;
}

}  // namespace

extern "C" {

// The unnamed pointer parameters are never read or written. The caller provides the work tables at
// the lengths ThreeLevel uses, and Y, A and B are changed in place as described there.
int calc_16T16_9929_3lv_v1(int nSteps, double* Y, const int32_t* T, int M, int N, double* A,
                           double* B, int32_t*, int32_t* nLevelCode, double* dLevelLight,
                           int32_t* nHiCode, int32_t* nHiRest, int32_t* nMidCodeAlone,
                           double* dMidLightAlone, int32_t* nMidTblAlone, int32_t* nMidRestAlone,
                           int32_t* nMidCodeOnTop, double* dMidLightOnTop, int32_t* nMidTblOnTop,
                           int32_t* nMidRestOnTop, int32_t* nLowCodeAlone, double* dLowLightAlone,
                           int32_t* nLowCodeOnTop, double* dLowLightOnTop, int32_t*, int32_t*,
                           int32_t* nCheck, const int32_t* list, int listCount) {
    const Work w{nLevelCode,     dLevelLight,   nHiCode,       nHiRest,        nMidCodeAlone,
                 dMidLightAlone, nMidTblAlone,  nMidRestAlone, nMidCodeOnTop,  dMidLightOnTop,
                 nMidTblOnTop,   nMidRestOnTop, nLowCodeAlone, dLowLightAlone, nLowCodeOnTop,
                 dLowLightOnTop, nCheck};
    return ThreeLevel(Kind::V1, nSteps, Y, T, M, N, A, B, w, list, listCount);
}

// Takes no step codes, since the high code is the step number itself.
int calc_16T16_9929_3lv_v1_hibits_bypass(
    int nSteps, double* Y, int M, int N, double* A, double* B, int32_t*, int32_t* nLevelCode,
    double* dLevelLight, int32_t* nHiCode, int32_t* nHiRest, int32_t* nMidCodeAlone,
    double* dMidLightAlone, int32_t* nMidTblAlone, int32_t* nMidRestAlone, int32_t* nMidCodeOnTop,
    double* dMidLightOnTop, int32_t* nMidTblOnTop, int32_t* nMidRestOnTop, int32_t* nLowCodeAlone,
    double* dLowLightAlone, int32_t* nLowCodeOnTop, double* dLowLightOnTop, int32_t*, int32_t*,
    int32_t* nCheck, const int32_t* list, int listCount) {
    const Work w{nLevelCode,     dLevelLight,   nHiCode,       nHiRest,        nMidCodeAlone,
                 dMidLightAlone, nMidTblAlone,  nMidRestAlone, nMidCodeOnTop,  dMidLightOnTop,
                 nMidTblOnTop,   nMidRestOnTop, nLowCodeAlone, dLowLightAlone, nLowCodeOnTop,
                 dLowLightOnTop, nCheck};
    return ThreeLevel(Kind::Bypass, nSteps, Y, nullptr, M, N, A, B, w, list, listCount);
}

// Has no list parameters, as the low level of this kind always tries the codes 0 to 30.
int calc_16T16_9919_3lv_v1(int nSteps, double* Y, int M, int N, double* A, double* B, int32_t*,
                           int32_t* nLevelCode, double* dLevelLight, int32_t* nHiCode,
                           int32_t* nHiRest, int32_t* nMidCodeAlone, double* dMidLightAlone,
                           int32_t* nMidTblAlone, int32_t* nMidRestAlone, int32_t* nMidCodeOnTop,
                           double* dMidLightOnTop, int32_t* nMidTblOnTop, int32_t* nMidRestOnTop,
                           int32_t* nLowCodeAlone, double* dLowLightAlone, int32_t* nLowCodeOnTop,
                           double* dLowLightOnTop, int32_t*, int32_t*, int32_t* nCheck) {
    const Work w{nLevelCode,     dLevelLight,   nHiCode,       nHiRest,        nMidCodeAlone,
                 dMidLightAlone, nMidTblAlone,  nMidRestAlone, nMidCodeOnTop,  dMidLightOnTop,
                 nMidTblOnTop,   nMidRestOnTop, nLowCodeAlone, dLowLightAlone, nLowCodeOnTop,
                 dLowLightOnTop, nCheck};
    return ThreeLevel(Kind::Chip9919, nSteps, Y, nullptr, M, N, A, B, w, nullptr, 0);
}

// The unnamed int is ignored. On success each of `low` and `mid` receives 1024 words and `high`
// 2048, four blocks each.
int calc_16t16_3lv_file_v1(const testdataoff* layout, int, double* red, double* green, double* blue,
                           const int32_t* codes, uint16_t* low, uint16_t* mid, uint16_t* high,
                           const int32_t* list, int listCount) {
    return ThreeLevelFile(Kind::V1, layout, red, green, blue, codes, low, mid, high, list,
                          listCount);
}

int calc_16t16_3lv_file_v1_hibits_bypass(const testdataoff* layout, int, double* red, double* green,
                                         double* blue, uint16_t* low, uint16_t* mid, uint16_t* high,
                                         const int32_t* list, int listCount) {
    return ThreeLevelFile(Kind::Bypass, layout, red, green, blue, nullptr, low, mid, high, list,
                          listCount);
}

int calc_sc9919_16t16_3lv_file_v1(const testdataoff* layout, int, double* red, double* green,
                                  double* blue, uint16_t* low, uint16_t* mid, uint16_t* high) {
    return ThreeLevelFile(Kind::Chip9919, layout, red, green, blue, nullptr, low, mid, high,
                          nullptr, 0);
}

}  // extern "C"
