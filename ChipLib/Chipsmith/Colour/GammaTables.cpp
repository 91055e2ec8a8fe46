// Gamma tables: the curve max x (i / last)^gamma climbs by at least the
// step between neighbours, so the darkest levels stay apart; most chips then
// scale it back to end at the maximum.
#include "GammaTables.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>

#include "Accessors990X.h"
#include "Frame16t16.h"
#include "ParamGen990X.h"
#include "Sc9935Records.h"
#include "configDLL6619.h"
#include "sc9935.h"

int32_t m_nGammaMode = 0;
const int32_t testGammaTable[17] = {0,   1,   2,    4,    8,    16,   32,    64,   128,
                                    256, 512, 1024, 2048, 4096, 8192, 16384, 32768};

// Work arrays of the high-bit tables.
double hibitsgamma[4096];
double hibitsdelta[4096];
double deltadelta[4096];
double fixgamma[4096];

namespace {

constexpr int kEntries = 256;

bool Is990X() {
    return nchipID >= 14 && nchipID <= 16;
}

bool InList(int v, std::initializer_list<int> list) {
    for (int x : list)
        if (v == x) return true;
    return false;
}

// The chips whose settings live in the 16-bit image.
bool Image16() {
    return InList(nchipID, {4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 20, 22});
}

int ToInt(double x) {
    if (!std::isfinite(x)) return 0;
    if (x >= 2147483647.0) return std::numeric_limits<int>::max();
    if (x <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}

int Lowered(int64_t v, int max) {
    if (v > max) return max;
    return v < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min()
                                               : static_cast<int>(v);
}

bool OffsetFits(int offset) {
    return offset >= 0 && offset <= 254;
}

// The curve over 256 - offset entries behind offset zeros. Normalised, it is
// scaled to end at max; otherwise each entry is the running sum held at max
// and the last entry is max.
void Curve(double gamma, int start, int step, int max, int offset, int* table, bool normalise) {
    const int n = kEntries - offset;
    int work[kEntries];
    int64_t sum = 0;
    double previous = 0.0;
    for (int i = 0; i < n; ++i) {
        const double v = max * std::pow(static_cast<double>(i) / (255 - offset), gamma);
        const double d = v - previous;
        previous = v;
        const int64_t inc = i == 0 ? 0 : (i == 1 ? start : (d < step ? step : ToInt(d)));
        sum += inc;
        work[i] = normalise ? Lowered(sum, std::numeric_limits<int>::max()) : Lowered(sum, max);
    }
    if (normalise) {
        const double last = work[n - 1];
        if (last != 0.0)
            for (int i = 0; i < n; ++i) {
                const int v = ToInt(max * static_cast<double>(work[i]) / last + 0.5);
                work[i] = v > max ? max : v;
            }
    } else {
        work[n - 1] = max;
    }
    for (int i = 0; i < offset; ++i) table[i] = 0;
    for (int i = offset; i < kEntries; ++i) table[i] = work[i - offset];
}

// 1024 or 4096 entries; the low steps raised to the minimum step are paid
// back by smaller steps at the top.
void HighBits(double gamma, int start, int step, int max, int offset, int* table) {
    const int n = offset == -10 ? 1024 : 4096;
    const double q = offset == -10 ? step / 4.0 : step / 16.0;
    for (double* a : {hibitsgamma, hibitsdelta, deltadelta, fixgamma})
        std::memset(a, 0, sizeof(double) * 4096);
    fixgamma[0] = 0;
    table[0] = 0;
    if (start == 0 || max <= 0) {
        for (int m = 0; m < n; ++m) {
            const int v =
                max <= 0 ? 0 : ToInt(max * std::pow(static_cast<double>(m) / (n - 1), gamma) + 0.5);
            table[m] = v > max ? max : v;
        }
        return;
    }
    const int c = ToInt(std::pow(static_cast<double>(start) / max, 1.0 / gamma) * (n - 1));
    for (int m = 0; m < n; ++m)
        hibitsgamma[m] =
            max * std::pow((static_cast<double>(c) + m) / (static_cast<double>(c) + n - 1), gamma);
    hibitsdelta[0] = 0;
    for (int m = 1; m < n; ++m) {
        double d = m == 1 ? start : hibitsgamma[m] - hibitsgamma[m - 1];
        if (d < q) {
            deltadelta[n - m] = d - q;
            d = q;
        }
        hibitsdelta[m] = d;
        fixgamma[m] = d + fixgamma[m - 1] + deltadelta[m];
        const int v = ToInt(fixgamma[m] + 0.5);
        table[m] = v > max ? max : v;
    }
}

// Chips 8, 12 and 17. In 16-to-16 mode the curve of the caller's values
// (the 9935 in jian mode never below the record's low start and step);
// otherwise the record's range, as codes for the 9935. 7 when the record
// cannot translate the levels (nothing written).
int Gamma9935(double gamma, int start, int step, int max, int offset, int* table) {
    const sc9935_16t16& r = data_9935_16t16;
    m_dGammPara = gamma;
    if (m_n16to16Mode != 0) {
        if (nchipID == 8 && m_nJianModeNuvalo == 1) {
            if (start < r.low_limit) start = r.low_limit;
            if (step < r.low_step) step = r.low_step;
        }
        if (m_nJianModeNuvalo != 0 && nchipID == 8 && max >= 65535) {
            std::copy(r.gray_value, r.gray_value + kEntries, table);
            return 0;
        }
        if (!OffsetFits(offset)) return 7;
        Curve(gamma, start, step, max, offset, table, false);
        return 0;
    }
    uint16_t levels[kEntries];
    // The 16-bit levels of the family's own gamma range.
    create_gamma_tbl(r.start, r.step, r.gammamax, levels, gamma);
    if (m_nJianModeNuvalo == 1) {
        std::copy(r.gray_code, r.gray_code + kEntries, table);
        return 0;
    }
    if (nchipID == 8 && FindGammaFrom16t16Code(levels, &r) != kSc9935Ok) return 7;
    for (int i = 0; i < kEntries; ++i) table[i] = levels[i];
    return 0;
}

}  // namespace

int GetGammaTable9832(double gamma, int start, int step, int max, int offset, int* table) {
    if (table == nullptr || !OffsetFits(offset)) return 7;
    m_dGammPara = gamma;
    Curve(gamma, start, step, max, offset, table, true);
    return 0;
}

int CreateGammaTable6619(double gamma, int start, int step, int max, int offset, int* table) {
    if (gamma < 1.0 || gamma > 4.0) gamma = 2.8;
    if (Is990X()) return CreateGammaTable990X(start, step, max, offset, table, gamma);
    if (nchipID == 22) return GetGammaTable9832(gamma, start, step, max, offset, table);
    if (table == nullptr) return 7;
    if (offset == -10 || offset == -12) {
        HighBits(gamma, start, step, max, offset, table);
        return 0;
    }
    if (InList(nchipID, {8, 12, 17})) return Gamma9935(gamma, start, step, max, offset, table);
    if (!OffsetFits(offset)) return 7;
    m_dGammPara = gamma;
    if (m_nTestMode == 1) {
        for (int i = 0; i < kEntries; ++i) table[i] = i < 34 ? testGammaTable[i % 17] : 0;
        return 0;
    }
    Curve(gamma, start, step, max, offset, table, true);
    return 0;
}

int SetBrightBF(int percent) {
    if (Is990X()) return SetBrightBF990X(percent);
    if (percent < 0 || percent > 100) return 6;
    m_nBrightBF = percent;
    if (Image16())
        SetBit16(1009, 0, 7, static_cast<uint16_t>(percent), false, false);
    else
        uData[106] = (uData[106] & 0xFFFFu) | (static_cast<uint32_t>(percent) << 16);
    return 0;
}

int GetBrightBF(int* percent) {
    if (Is990X()) return GetBrightBF990X(percent);
    if (percent != nullptr) *percent = m_nBrightBF;
    return 0;
}

int SetGammaMode6619(int mode) {
    if (Is990X()) return SetGammaMode990X(mode);
    if (mode != 0 && mode != 1) return 6;
    m_nGammaMode = mode;
    return 0;
}

int GetGammaMode6619(int* mode) {
    if (Is990X()) return GetGammaMode990X(mode);
    if (mode != nullptr) *mode = m_nGammaMode;
    return 0;
}

int SetGammaStep6619(int step) {
    if (Is990X()) return SetGammaStep990X(step);
    if (step < 1 || step > 255) return 6;
    m_nGammaStep = step;
    if (Image16())
        SetBit16(1008, 0, 7, static_cast<uint16_t>(step), false, false);
    else
        uData[105] = (uData[105] & 0xFFFFu) | (static_cast<uint32_t>(step) << 16);
    return 0;
}

int GetGammaStep6619(int* step) {
    if (Is990X()) return GetGammaStep990X(step);
    if (bLoad != 1) return 5;
    if (step != nullptr) *step = m_nGammaStep;
    return 0;
}
