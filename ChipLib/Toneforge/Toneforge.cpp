/*
 * Builds gamma tables of 2^nInputBitWidth entries that turn an input level into a count,
 * optionally placed in a chip's group order. A curve comes from the exponent segments of the
 * configuration table or from a single power function; GammaCurveRefinement then fits it to its
 * target, and MapToGroups may scramble the result. That order matters, because the refinement
 * compares neighbouring counts and needs a rising curve, which mapped values no longer form. The
 * Raw functions skip both later steps. Results are 0 for success, -1 for refused arguments, -2 for
 * a failed table check and -3 for a failed allocation.
 */
#include "Toneforge.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace {

const int PwmOptArray[4] = {1, 4, 8, 16};

const char* PwmText(bool bNormalPwm) {
    return bNormalPwm ? "Normal PWM" : "Reverse PWM";
}
const char* BitText(bool bIs18Bit) {
    return bIs18Bit ? "18bit gamma" : "16bit gamma";
}

// A multiple of 60 makes nRefreshRate / 60 a whole group number of at least 1. The callers' limits
// bound it as well: 30720 gives 512 and 3840 gives 64, the sizes of their S arrays.
bool RefreshOk(int nRefreshRate, int nMax) {
    return nRefreshRate > 0 && nRefreshRate % 60 == 0 && nRefreshRate <= nMax;
}

// Cumulative power curve whose every step is at least 1.
void ExponentCurve(int* out, int N, double dbTarget, double e) {
    out[0] = 0;
    for (int i = 1; i < N; ++i) {
        double d = std::pow(static_cast<double>(i) / (N - 1), e) -
                   std::pow(static_cast<double>(i - 1) / (N - 1), e);
        // Adding 1.5 rounds the step and adds one: 2.6 becomes 4 and 0.3 becomes 1. The sum
        // therefore ends above dbTarget, and callers follow with GammaCurveRefinement to bring it
        // back.
        int nStep = static_cast<int>(dbTarget * d + 1.5);
        if (nStep < 1) nStep = 1;
        out[i] = out[i - 1] + nStep;
    }
}

// Maps a cumulative count onto the chip's scrambled group and PWM order.
int MapToGroups(int nValue, const int* S, int P, int G, int nGroupSpan) {
    // Counts are taken from zero here, and 0 is treated like 1. The first P * G counts fill the
    // groups in S order with P neighbours each; later ones go round the groups singly, one
    // nGroupSpan further per round. With P 4, G 64, span 512 and S 0, 8, 16 and so on, 6 gives 4 *
    // 8 + 1 + 1 = 34, and 300 gives 4 * 512 + 344 + 1 = 2393.
    int c = nValue - 1;
    if (c < 0) c = 0;
    if (c < P * G) return P * S[c / P] + c % P + 1;
    return (c / G) * nGroupSpan + S[c % G] + 1;
}

// Takes the first nCount bit-reversed numbers, which lie spread over the range, and sorts them.
// For 9 bits and 64 groups that leaves 0, 8, 16 up to 504, or 7, 15 up to 511 when inverted.
// nCount must not exceed 2^nBitCount, because Sort copies that many entries from order.
void BuildGroupOrder(int* S, int nBitCount, bool bInvert, int nCount) {
    std::vector<int> order(static_cast<size_t>(1) << nBitCount);
    GenerateGroupData(order.data(), nBitCount, bInvert);
    Sort(S, order.data(), nCount);
}

// Adds up steps instead of evaluating the power directly, so a new exponent at a segment bound
// changes the slope without a jump in the curve. The bounds are 8-bit indices, hence the shift by
// s: with 10-bit input, entry 72 is index 18.
void GenerateGammaCurve(int* W, int nInputBitWidth, int G, int nGroupMax, int nDataMax,
                        const GAMMA_CURVE_PARAM* seg, int nSegCount, bool u18, int nMode) {
    const int N = 1 << nInputBitWidth;
    const int s = nInputBitWidth - 8;
    std::memset(W, 0, sizeof(int) * N);
    // The half turns the truncation below into rounding. In a half-step segment the sum runs 1.0,
    // 1.5, 2.0, so entries 1, 2 and 3 become 1, 1 and 2.
    double a = 0.5;
    int k = 0;
    for (int i = 1; i < N; ++i) {
        // 18-bit curves have no linear start: leading segments with exponents below 1 are skipped,
        // and the first power segment reaches down to entry 1. In the reverse-PWM records that is
        // the one with exponent 2.6 ending at 23.
        if (u18) {
            while (k < nSegCount && seg[k].fExponent < 1.0f) ++k;
        }
        if (k < nSegCount && (i >> s) < seg[k].nSegEnd) {
            double e = seg[k].fExponent;
            if (e < 0) {
                a += 0.5;
            } else if (e < 0.001) {
                a += 1;
            } else {
                // Below index 40 the scale is 65536 whatever nDataMax is, so the dark end does not
                // shrink with a smaller data maximum.
                double M = (i >> s) >= 40 ? nDataMax : 65536;
                if (u18) M *= 4;
                if (nMode != 3) M = M * G / nGroupMax;
                double dbStep = M * (std::pow(static_cast<double>(i) / N, e) -
                                     std::pow(static_cast<double>(i - 1) / N, e));
                if (dbStep <= 1) dbStep = 1;
                a += dbStep;
            }
            W[i] = static_cast<int>(a);
        }
        if (k < nSegCount && ((i + 1) >> s) == seg[k].nSegEnd) ++k;
    }
}

}  // namespace

int BitReverse(int nData, int nBitCount) {
    assert(nBitCount > 0 && nBitCount < 31 && (nData >> nBitCount) == 0);
    int r = 0;
    for (int i = 0; i < nBitCount; ++i) {
        if (nData & (1 << i)) r |= 1 << (nBitCount - 1 - i);
    }
    return r;
}

void GenerateGroupData(int* pData, int nBitCount, bool bInvert) {
    assert(pData != nullptr && nBitCount > 0);
    const int n = 1 << nBitCount;
    for (int i = 0; i < n; ++i) {
        int r = BitReverse(i, nBitCount);
        pData[i] = bInvert ? n - 1 - r : r;
    }
}

void Sort(int* pDest, int* pSrc, int nNum) {
    assert(pDest != nullptr && pSrc != nullptr && nNum > 0);
    std::memcpy(pDest, pSrc, sizeof(int) * nNum);
    // Insertion sort: at most 512 distinct entries.
    for (int i = 1; i < nNum; ++i) {
        int v = pDest[i];
        int j = i - 1;
        while (j >= 0 && pDest[j] > v) {
            pDest[j + 1] = pDest[j];
            --j;
        }
        pDest[j + 1] = v;
    }
}

// Fits a rising curve to target in one of two ways, chosen by the entry at p, about five sixths
// along: 210 of 256. If that entry is below target, the entries after p are scaled and the rest
// stay; otherwise the curve is rebuilt from the dark end. v is changed in place, and a target
// below 1 leaves it untouched and returns false.
bool GammaCurveRefinement(int* v, int nInputBitWidth, int target) {
    if (target < 1) return false;
    const int N = 1 << nInputBitWidth;
    const int p = (N / 25) * 21;
    if (v[p] < target) {
        const int nLast = v[N - 1];
        if (nLast != v[p]) {
            double f = static_cast<double>(target - v[p]) / (nLast - v[p]);
            for (int i = p + 1; i < N; ++i) v[i] = v[p] + static_cast<int>(f * (v[i] - v[p]));
        }
        // The scaled value is truncated and may fall one short, so the last entry is set outright.
        v[N - 1] = target;
        return true;
    }
    const int e = v[N - 1] - target;
    // Levels are held for r entries when the target is smaller than the table. For 256 entries and
    // a target of 100, r is 256 / 100 + 1 = 3, so the dark end climbs one count per three entries.
    const int r = target < N ? N / target + 1 : 1;
    int nStop = N;
    int nCounter = 0;
    for (int i = 1; i < N; ++i) {
        if (++nCounter < r) {
            v[i] = v[i - 1];
            continue;
        }
        nCounter = 0;
        // v[i - 1] is already lowered here. Once the gap exceeds the excess e, subtracting e from
        // the rest still leaves v[i] above v[i - 1], and the last entry lands on target.
        if (v[i] - v[i - 1] > e) {
            nStop = i;
            break;
        }
        v[i] = v[i - 1] + 1;
    }
    for (int i = nStop; i < N; ++i) v[i] -= e;
    return true;
}

int RawNbitGamma(int* GammaOutput, int nInputBitWidth, int nOutputBitWidth, int nDataMax,
                 double dbExponent) {
    if (GammaOutput == nullptr || nInputBitWidth < 8 || nInputBitWidth > 16 ||
        nOutputBitWidth < 16 || nOutputBitWidth > 31 || nDataMax < 1 || nDataMax > 65535)
        return -1;
    // An exponent of 0 selects the default 2.8; a caller that gives 0 another meaning must handle
    // it before calling.
    if (dbExponent == 0) dbExponent = 2.8;
    // Written as a range test so that a NaN exponent is refused too.
    if (!(dbExponent >= 0 && dbExponent <= 5)) return -1;
    const int N = 1 << nInputBitWidth;
    // The largest case, 65535 << 15 = 2147450880, still fits int, so an output width of 31 is the
    // limit.
    const int M = nDataMax << (nOutputBitWidth - 16);
    GammaOutput[0] = 0;
    for (int i = 1; i < N; ++i) {
        int v = static_cast<int>(M * std::pow(static_cast<double>(i) / (N - 1), dbExponent));
        // Forces a strict rise, so dark entries that truncate to 0 become 1, 2, 3 and so on. This
        // can pass a small target: 1024 entries with nDataMax 100 and 16 output bits end at 1023
        // or more, which NbitGamma corrects afterwards.
        if (v <= GammaOutput[i - 1]) v = GammaOutput[i - 1] + 1;
        GammaOutput[i] = v;
    }
    return 0;
}

int Raw18bitGamma(int* GammaOutput, int nInputBitWidth, int nDataMax, double dbExponent) {
    return RawNbitGamma(GammaOutput, nInputBitWidth, 18, nDataMax, dbExponent);
}

int NbitGamma(int* GammaOutput, int nInputBitWidth, int nOutputBitWidth, int nDataMax,
              double dbExponent) {
    if (nOutputBitWidth < 16 || nOutputBitWidth > 31) return -1;
    int rc = RawNbitGamma(GammaOutput, nInputBitWidth, nOutputBitWidth, nDataMax, dbExponent);
    if (rc != 0) return rc;
    GammaCurveRefinement(GammaOutput, nInputBitWidth, nDataMax << (nOutputBitWidth - 16));
    return 0;
}

int Gamma(int* GammaOutput, int nDataMax, int nRefreshRate, int nPwmOpt, bool bNormalPwm) {
    return ExtendedGamma(GammaOutput, nDataMax, nRefreshRate, nPwmOpt, bNormalPwm, false);
}

int ExtendedGamma(int* GammaOutput, int nDataMax, int nRefreshRate, int nPwmOpt, bool bNormalPwm,
                  bool bIs18Bit) {
    return ExtendedGamma_Variable_BitWidth(GammaOutput, 8, nDataMax, nRefreshRate, nPwmOpt,
                                           bNormalPwm, bIs18Bit);
}

int ExtendedGamma_Variable_BitWidth(int* GammaOutput, int nInputBitWidth, int nDataMax,
                                    int nRefreshRate, int nPwmOpt, bool bNormalPwm, bool bIs18Bit) {
    return ExtendedGamma_Variable_BitWidth_Mode(GammaOutput, nInputBitWidth, nDataMax, nRefreshRate,
                                                nPwmOpt, bNormalPwm, bIs18Bit, 2);
}

// nMode chooses scale and form. Modes 0 to 2 scale the curve by G / 512, mode 3 keeps the full
// nDataMax. Mode 0 maps the result to groups, modes 1 and 3 return unmapped counts, and mode 2
// maps when G is above 128, that is, above 7680 Hz.
int ExtendedGamma_Variable_BitWidth_Mode(int* GammaOutput, int nInputBitWidth, int nDataMax,
                                         int nRefreshRate, int nPwmOpt, bool bNormalPwm,
                                         bool bIs18Bit, int nMode) {
    std::printf(
        "nInputBitWidth = %d, nDataMax = %d, nRefreshRate = %d, nPwmOpt = %d, %s, %s, nMode = "
        "%d\n",
        nInputBitWidth, nDataMax, nRefreshRate, nPwmOpt, PwmText(bNormalPwm), BitText(bIs18Bit),
        nMode);
    if (GammaOutput == nullptr || nInputBitWidth < 8 || nInputBitWidth > 16 || nDataMax < 1 ||
        nDataMax > 65535 || !RefreshOk(nRefreshRate, 30720) || nPwmOpt < 0 || nPwmOpt > 3 ||
        nMode < 0 || nMode > 3)
        return -1;
    const int N = 1 << nInputBitWidth;
    const int G = nRefreshRate / 60;
    const int P = PwmOptArray[nPwmOpt];
    // Above 128 groups the 18-bit request is dropped outside mode 3, and the curve is made as for
    // 16 bits.
    const bool u18 = bIs18Bit && (G <= 128 || nMode == 3);
    // Modes 0 to 2 refine to the data maximum scaled to the groups; below 1
    // there is no curve to reach.
    const int nGroupTarget = nDataMax * G / GROUP_COUNT_MAX;
    // For example, nDataMax 10 at 60 Hz gives 10 * 1 / 512 = 0 and is refused, while 65535 at 1920
    // Hz gives 4095.
    if (nMode != 3 && nGroupTarget < 1) return -1;

    ICN_CONFIG* pConfig = nullptr;
    ReadConfig(&pConfig);
    // Needed before the lookup: a passed check means types 0 and 1 have records, so the index used
    // below cannot be -1.
    if (!VerifyConfig(pConfig)) {
        ClearConfig(pConfig);
        return -2;
    }
    int S[GROUP_COUNT_MAX];
    BuildGroupOrder(S, 9, bNormalPwm, G);
    const ICN_CONFIG& rec = pConfig[GetGammaCurveIndex(pConfig, nDataMax, bNormalPwm ? 1 : 0)];

    int* W = new (std::nothrow) int[N];
    if (W == nullptr) {
        ClearConfig(pConfig);
        return -3;
    }
    GenerateGammaCurve(W, nInputBitWidth, G, GROUP_COUNT_MAX, nDataMax, rec.Curve,
                       rec.nCurveSegCount, u18, nMode);

    if (!bNormalPwm && nMode != 3) {
        // Each lift also raises everything after it; the whole table is raised
        // so that wider inputs stay rising past entry 255.
        int nLift = 0;
        for (int k = 1; k < N; ++k) {
            W[k] += nLift;
            // Counts are split into groups of P as MapToGroups will do it. With P 4, a previous 8
            // and a current 9 lie in groups 1 and 2, so 9 is lifted to 10, past the first count of
            // its group. From G * P on the mapping goes round the groups singly, and lifting
            // stops.
            int t = W[k] - 1;
            int d = t / P - (W[k - 1] - 1) / P;
            if (t < G * P && k > 12 && d > 0) {
                ++W[k];
                ++nLift;
            }
        }
    }

    const bool bFinal = nMode == 0 || (nMode == 2 && G > 128);
    if (nMode == 3) {
        std::memcpy(GammaOutput, W, sizeof(int) * N);
        GammaCurveRefinement(GammaOutput, nInputBitWidth, bIs18Bit ? nDataMax * 4 : nDataMax);
    } else if (bFinal) {
        GammaCurveRefinement(W, nInputBitWidth, nGroupTarget);
        std::memset(GammaOutput, 0, sizeof(int) * N);
        for (int i = 1; i < N; ++i) GammaOutput[i] = MapToGroups(W[i], S, P, G, GROUP_COUNT_MAX);
    } else {
        std::memcpy(GammaOutput, W, sizeof(int) * N);
        GammaCurveRefinement(GammaOutput, nInputBitWidth, u18 ? nGroupTarget * 4 : nGroupTarget);
    }
    delete[] W;
    ClearConfig(pConfig);
    return 0;
}

int ExtendedGamma_Variable_BitWidth_Exponent(int* GammaOutput, int nInputBitWidth, int nDataMax,
                                             int nRefreshRate, int nPwmOpt, bool bNormalPwm,
                                             bool bIs18Bit, double dbExponent) {
    return ExtendedGamma_Variable_BitWidth_Exponent_Mode(GammaOutput, nInputBitWidth, nDataMax,
                                                         nRefreshRate, nPwmOpt, bNormalPwm,
                                                         bIs18Bit, dbExponent, 2);
}

int ExtendedGamma_Variable_BitWidth_Exponent_Mode(int* GammaOutput, int nInputBitWidth,
                                                  int nDataMax, int nRefreshRate, int nPwmOpt,
                                                  bool bNormalPwm, bool bIs18Bit, double dbExponent,
                                                  int nMode) {
    // This test comes before the one for 0, so in 18-bit mode 3 an exponent of 0 means 2.8 rather
    // than the segment table. nRefreshRate and nPwmOpt play no part on this path.
    if (bIs18Bit && nMode == 3)
        return Raw18bitGamma(GammaOutput, nInputBitWidth, nDataMax, dbExponent);
    if (dbExponent == 0)
        return ExtendedGamma_Variable_BitWidth_Mode(GammaOutput, nInputBitWidth, nDataMax,
                                                    nRefreshRate, nPwmOpt, bNormalPwm, bIs18Bit,
                                                    nMode);
    std::printf(
        "nInputBitWidth = %d, nDataMax = %d, nRefreshRate = %d, nPwmOpt = %d, %s, %s, dbExponent "
        "= %4.2f, nMode = %d\n",
        nInputBitWidth, nDataMax, nRefreshRate, nPwmOpt, PwmText(bNormalPwm), BitText(bIs18Bit),
        dbExponent, nMode);
    if (GammaOutput == nullptr || nInputBitWidth < 8 || nInputBitWidth > 16 || nDataMax < 1 ||
        nDataMax > 65535 || !RefreshOk(nRefreshRate, 30720) || nPwmOpt < 0 || nPwmOpt > 3 ||
        !(dbExponent >= 0 && dbExponent <= 5) || nMode < 0 || nMode > 3)
        return -1;
    const int N = 1 << nInputBitWidth;
    const int G = nRefreshRate / 60;
    const int P = PwmOptArray[nPwmOpt];
    int T = nDataMax;
    if (nMode != 3) T = T * G / GROUP_COUNT_MAX;
    if (bIs18Bit && (G <= 128 || nMode == 3)) T *= 4;
    if (T < 1) return -1;

    int S[GROUP_COUNT_MAX];
    BuildGroupOrder(S, 9, bNormalPwm, G);
    ExponentCurve(GammaOutput, N, T, dbExponent);
    GammaCurveRefinement(GammaOutput, nInputBitWidth, T);
    if (nMode == 0 || (nMode == 2 && G > 128)) {
        for (int i = 1; i < N; ++i)
            GammaOutput[i] = MapToGroups(GammaOutput[i], S, P, G, GROUP_COUNT_MAX);
    }
    return 0;
}

int CalibrationGamma(int* GammaOutput, int nRefreshRate) {
    std::printf("Generate calibration data: nRefreshRate = %d\n", nRefreshRate);
    if (GammaOutput == nullptr || !RefreshOk(nRefreshRate, 30720)) return -1;
    // A straight ramp of i * G / 2: at 1920 Hz entry 255 is 4080. The largest product, 255 * 256 *
    // 30720 = 2005401600, still fits int, so raising the refresh limit would overflow here.
    for (int i = 0; i < 256; ++i) GammaOutput[i] = (i * 256 * nRefreshRate / 60) >> 9;
    return 0;
}

namespace {

// Data maximum of the V2 gamma, from the group number and width total.
int V2DataMax(int nGroupNumber, int nWidthTotal) {
    // Width 128 with group number 127 gives 128 * 4 * 128 = 65536 and is cut to 65535; width 64
    // gives 32768.
    long long d =
        static_cast<long long>(nWidthTotal) * 4 * (static_cast<long long>(nGroupNumber) + 1);
    if (d > 65534) return 65535;
    if (d < 0) return 0;  // refused downstream as out of range
    return static_cast<int>(d);
}

}  // namespace

int GammaV2(int* GammaOutput, int nGroupNumber, int nWidthTotal) {
    return GammaV2_Variable_BitWidth(GammaOutput, 8, nGroupNumber, nWidthTotal, false);
}

int GammaV2_Variable_BitWidth(int* GammaOutput, int nInputBitWidth, int nGroupNumber,
                              int nWidthTotal, bool bIs18Bit) {
    std::printf("nInputBitWidth = %d, nGroupNumber = %d, nWidthTotal = %d, %s\n", nInputBitWidth,
                nGroupNumber, nWidthTotal, BitText(bIs18Bit));
    if (GammaOutput == nullptr || nInputBitWidth < 8 || nInputBitWidth > 16 || nGroupNumber < 0 ||
        nGroupNumber > 127 || nWidthTotal < 1 || nWidthTotal > 255)
        return -1;
    ICN_CONFIG* pConfig = nullptr;
    ReadConfig(&pConfig);
    if (!VerifyConfig(pConfig)) {
        ClearConfig(pConfig);
        return -2;
    }
    const int T = V2DataMax(nGroupNumber, nWidthTotal) * (bIs18Bit ? 4 : 1);
    // The table has a single type 2 record, with threshold 65536. A smaller T finds it through the
    // fallback to the lowest threshold, a larger one directly.
    const ICN_CONFIG& rec = pConfig[GetGammaCurveIndex(pConfig, T, 2)];
    const int N = 1 << nInputBitWidth;
    const int s = nInputBitWidth - 8;
    GammaOutput[0] = 0;
    double a = 0.5;
    int k = 0;
    for (int i = 1; i < N; ++i) {
        if (k < rec.nCurveSegCount && (i >> s) < rec.Curve[k].nSegEnd) {
            double e = rec.Curve[k].fExponent;
            double dbStep = T * (std::pow(static_cast<double>(i) / N, e) -
                                 std::pow(static_cast<double>(i - 1) / N, e));
            if (dbStep <= 1) dbStep = 1;
            a += dbStep;
            GammaOutput[i] = static_cast<int>(a);
        } else {
            GammaOutput[i] = GammaOutput[i - 1];
        }
        if (k < rec.nCurveSegCount && ((i + 1) >> s) == rec.Curve[k].nSegEnd) ++k;
    }
    // The powers stop at (N - 1) / N and small steps are raised to 1, so the sum can miss T; the
    // refinement closes the gap.
    GammaCurveRefinement(GammaOutput, nInputBitWidth, T);
    ClearConfig(pConfig);
    return 0;
}

int GammaV2_Variable_BitWidth_Exponent(int* GammaOutput, int nInputBitWidth, int nGroupNumber,
                                       int nWidthTotal, bool bIs18Bit, double dbExponent) {
    const int D = V2DataMax(nGroupNumber, nWidthTotal);
    // Because this return comes first, an exponent of 0 means 2.8 for 18 bits but the segment
    // table for 16 bits.
    if (bIs18Bit) return Raw18bitGamma(GammaOutput, nInputBitWidth, D, dbExponent);
    if (dbExponent == 0)
        return GammaV2_Variable_BitWidth(GammaOutput, nInputBitWidth, nGroupNumber, nWidthTotal,
                                         false);
    std::printf(
        "nInputBitWidth = %d, nGroupNumber = %d, nWidthTotal = %d, %s, dbExponent = %4.2lf\n",
        nInputBitWidth, nGroupNumber, nWidthTotal, BitText(bIs18Bit), dbExponent);
    if (GammaOutput == nullptr || nInputBitWidth < 8 || nInputBitWidth > 16 || nGroupNumber < 0 ||
        nGroupNumber > 127 || nWidthTotal < 1 || nWidthTotal > 255 ||
        !(dbExponent >= 0 && dbExponent <= 5))
        return -1;
    ExponentCurve(GammaOutput, 1 << nInputBitWidth, D, dbExponent);
    GammaCurveRefinement(GammaOutput, nInputBitWidth, D);
    return 0;
}

int Gamma_Icn2112_Compatible_Series(int* GammaOutput, int nInputBitWidth, int nDataMax,
                                    int nGroupNumber, int nWidthTotal, bool bIs18Bit,
                                    double dbExponent) {
    std::printf(
        "nInputBitWidth = %d, nDataMax = %d, nGroupNumber = %d, nWidthTotal = %d, %s, dbExponent "
        "= %4.2lf\n",
        nInputBitWidth, nDataMax, nGroupNumber, nWidthTotal, BitText(bIs18Bit), dbExponent);
    if (bIs18Bit) return Raw18bitGamma(GammaOutput, nInputBitWidth, nDataMax, dbExponent);
    if (GammaOutput == nullptr || nInputBitWidth < 8 || nInputBitWidth > 16 || nDataMax < 1 ||
        nDataMax > 65535 || nGroupNumber < 1 || nGroupNumber > 256 ||
        (nWidthTotal != 32 && nWidthTotal != 64 && nWidthTotal != 128 && nWidthTotal != 256) ||
        !(dbExponent >= 0 && dbExponent <= 5))
        return -1;
    if (nDataMax == 65535) nDataMax = 65534;
    if (dbExponent == 0) dbExponent = 2.8;
    const double T = static_cast<double>(nDataMax) * nGroupNumber / 256;
    if (static_cast<int>(T) < 1) return -1;
    const int N = 1 << nInputBitWidth;
    int* W = new (std::nothrow) int[N];
    if (W == nullptr) return -3;
    ExponentCurve(W, N, T, dbExponent);
    GammaCurveRefinement(W, nInputBitWidth, static_cast<int>(T));
    // Eight bits give 256 numbers, enough for the largest nGroupNumber. With 64 groups S is 0, 4,
    // 8 up to 252, and a count of 300 maps to 4 * 256 + 172 + 1 = 1197.
    int S[256];
    BuildGroupOrder(S, 8, false, nGroupNumber);
    std::memset(GammaOutput, 0, sizeof(int) * N);
    for (int i = 1; i < N; ++i) GammaOutput[i] = MapToGroups(W[i], S, 4, nGroupNumber, 256);
    delete[] W;
    return 0;
}

int Gamma_Icn2163_Compatible_Series(int* GammaOutput, int nInputBitWidth, int nDataMax,
                                    int nRefreshRate, int nPwmOpt, bool bNormalPwm, bool bIs18Bit,
                                    double dbExponent) {
    return Gamma_Icn2163_Compatible_Series_Variable_Mode(GammaOutput, nInputBitWidth, nDataMax,
                                                         nRefreshRate, nPwmOpt, bNormalPwm,
                                                         bIs18Bit, dbExponent, 0);
}

int Gamma_Icn2163_Compatible_Series_Variable_Mode(int* GammaOutput, int nInputBitWidth,
                                                  int nDataMax, int nRefreshRate, int nPwmOpt,
                                                  bool bNormalPwm, bool bIs18Bit, double dbExponent,
                                                  int nMode) {
    std::printf(
        "nInputBitWidth = %d, nDataMax = %d, nRefreshRate = %d, nPwmOpt = %d, %s, %s, %s, "
        "dbExponent = %4.2f, nMode = %d\n",
        nInputBitWidth, nDataMax, nRefreshRate, nPwmOpt, PwmText(bNormalPwm), "", BitText(bIs18Bit),
        dbExponent, nMode);
    if (bIs18Bit && nMode == 3)
        return Raw18bitGamma(GammaOutput, nInputBitWidth, nDataMax, dbExponent);
    if (GammaOutput == nullptr || nInputBitWidth < 8 || nInputBitWidth > 16 || nDataMax < 1 ||
        nDataMax > 65535 || !RefreshOk(nRefreshRate, 3840) || nPwmOpt < 0 || nPwmOpt > 3 ||
        !(dbExponent >= 0 && dbExponent <= 5))
        return -1;
    if (dbExponent == 0) dbExponent = 2.8;
    // Modes 1 and 2 are the same here, unlike in the ExtendedGamma functions, where mode 2 may
    // map.
    if (nMode == 2) nMode = 1;
    if (nMode != 0 && nMode != 1 && nMode != 3) return -1;
    const int G = nRefreshRate / 60;
    int T = nDataMax * (bIs18Bit ? 4 : 1);
    // Dropping four bits and scaling to 64 groups turns 65535 at 3840 Hz into 4095. Mode 3 keeps
    // the full nDataMax.
    if (nMode != 3) T = (T >> 4) * G / ICN2163_GROUP_COUNT_MAX;
    if (T < 1) return -1;
    int S[ICN2163_GROUP_COUNT_MAX];
    BuildGroupOrder(S, 6, bNormalPwm, G);
    const int N = 1 << nInputBitWidth;
    ExponentCurve(GammaOutput, N, T, dbExponent);
    // With 16-bit input the table is far longer than a target of 4095, so the refinement holds a
    // level for 65536 / 4095 + 1 = 17 entries at the dark end.
    GammaCurveRefinement(GammaOutput, nInputBitWidth, T);
    if (nMode == 0) {
        const int P = PwmOptArray[nPwmOpt];
        for (int i = 1; i < N; ++i)
            GammaOutput[i] = MapToGroups(GammaOutput[i], S, P, G, ICN2163_GROUP_COUNT_MAX);
    }
    return 0;
}
