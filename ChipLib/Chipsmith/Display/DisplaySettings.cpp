// Brightness, shift length, contrast, gamma, version, utilisation and field
// frequency.
#include "DisplaySettings.h"

#include <climits>
#include <cmath>

#include "Accessors990X.h"
#include "DisplayFamilies.h"
#include "FixOEBigValue.h"
#include "MainPart.h"
#include "NeighbourServices.h"
#include "OeArray.h"
#include "ParamImageGen.h"
#include "RegisterWords.h"
#include "ScanModes.h"
#include "Sc9935Records.h"
#include "ThreeDTime.h"
#include "configDLL6619.h"
#include "configDLL990X.h"

using display::Is16Bit;
using display::Is32Bit;
using display::Is990X;
using display::Is9919Family;
using display::Is9935Family;

namespace {

bool Loaded() {
    return bLoad == 1;
}

// Overwrites bits low to high, both included, of one 32-bit image word and leaves the others
// alone; value bits beyond the field are cut off. A full-width field takes its own branch because
// shifting a 32-bit value by 32 is undefined.
void Put32(int word, int low, int high, uint32_t value) {
    const uint32_t width = static_cast<uint32_t>(high - low + 1);
    const uint32_t mask = (width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1u)) << low;
    uData[word] = (uData[word] & ~mask) | ((value << low) & mask);
}

// Rebuilds m_ResultTable and m_nResultNum for the given timing as a side effect. The return value
// is the row count, so 0 means that no scan mode fits.
int Refresh(int shiftLen, int fieldFreq) {
    return calcRefreshRate(shiftLen, m_nScan, static_cast<double>(Tsclk), dFrequence, g_dT1, g_dT2,
                           fieldFreq);
}

// The row the current choices point to. An index outside the table falls back to row 0, so callers
// get a valid reference even before a row was chosen.
const ScanModeResult& InForce() {
    const int r = m_nDefaultIndex >= 0 && m_nDefaultIndex < kResultRows ? m_nDefaultIndex : 0;
    return m_ResultTable[r];
}

// Called for its side effects: callers read the OE widths and grey limits afterwards, so it has to
// run before those reads.
void Regenerate() {
    GetGenParamToBuf6619(nullptr, 0);
}

bool Tripled() {
    return m_n9739Mode == 2 || m_n9739Mode == 10 || m_n9739Mode == 11;
}

// Sum of rows x cols entries of a table, entry i * cols + j from base on;
// entries outside the table count nothing.
template <typename T>
double Sum(const T* table, int entries, int base, int rows, int cols) {
    // The index is formed in long long so that large row and column counts from a mode record
    // cannot overflow before the range test.
    double s = 0.0;
    if (table == nullptr) return s;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            const long long k = base + static_cast<long long>(cols) * i + j;
            if (k >= 0 && k < entries) s += static_cast<double>(table[k]);
        }
    return s;
}

// The negated test also sends NaN to 0. Fractions are dropped, so 76.8 gives 76, and anything from
// 95 up gives 95.
int Percent(double u) {
    if (!(u > 0.0)) return 0;
    return u >= 95.0 ? 95 : static_cast<int>(u);
}

}  // namespace

int GetBrightness6619(int* value) {
    // A 990X chip passes with either load flag set; other chips need bLoad.
    if (!Loaded() && !(Is990X(nchipID) && bLoad0x == 1)) return 5;
    if (value == nullptr) return 7;
    *value = m_nCurrentBrightness;
    return 0;
}

int SetBrightness6619(int value) {
    if (!Loaded() && !(Is990X(nchipID) && bLoad0x == 1)) return 5;
    m_nCurrentBrightness = value;
    return 0;
}

// Chip 5 on control card 0 reports a third of the stored length, so a stored 192 reads as 64.
int GetShiftLen6619(int* length) {
    if (Is990X(nchipID)) return GetShiftLen990X(length);
    if (!Loaded()) return 5;
    if (length == nullptr) return 7;
    *length = (nchipID == 5 && m_nControlCardId == 0) ? m_nShiftLen / 3 : m_nShiftLen;
    return 0;
}

// Tries the new length in the refresh calculation before storing it, so a length without a scan
// mode leaves the setting alone. Once it is accepted, defaults and image words are rebuilt from
// it.
int SetShiftLen6619(int length) {
    const int id = nchipID;
    if (Is990X(id)) return SetShiftLen990X(length);
    if (!Loaded()) return 5;
    int v = length;
    if (id == 22) {
        // Word 4 keeps the length in 12 bits.
        if (v < 0 || v > 4095) return 6;
        m_nShiftLen = v;
        regwords::Put(4, 0, 11, v);
        return 0;
    }
    // Chip 5 reports success for any length and keeps the one it has.
    if (id == 5) return 0;
    // The image keeps length / 16 - 1 in seven bits (2048); the 32-bit image
    // takes at most 512.
    const int most = Is16Bit(id) ? 2048 : 512;
    if (v < 16 || v > most) return 6;
    // Rounds up to the next multiple of 16, since the image code cannot express anything between:
    // 100 becomes 112.
    if (v % 16 != 0) v = (v / 16 + 1) * 16;
    if (v > most) return 6;
    // Compared after rounding, so asking for 250 while 256 is in force changes nothing.
    if (v == m_nShiftLen) return 0;
    if (Refresh(v, m_nFieldFrequence) == 0) {
        // The failed trial has already overwritten the result table, so the rows of the old length
        // are calculated again before returning.
        Refresh(m_nShiftLen, m_nFieldFrequence);
        return 6;
    }
    m_nShiftLen = v;
    // Runs after the length is stored and while the table holds the rows of the successful trial.
    SetDefaultValue();
    if (!Is16Bit(id)) {
        const uint32_t code = static_cast<uint32_t>(v / 16 - 1);
        // With this flag the code is split over two words and its usual field is cleared. A length
        // of 256 has code 15: the low three bits put 7 into word 67, the rest puts 1 into word 68.
        if (LXY9918 == 1) {
            Put32(64, 3, 9, 0);
            Put32(67, 29, 31, code & 7u);
            Put32(68, 0, 3, (code >> 3) & 15u);
        } else {
            Put32(64, 3, 9, code);
        }
        return 0;
    }
    m_n16to16DirectMode = 0;
    regwords::Store(1012, v);
    // The length is stored whole in word 1012 and coded here: 1024 gives 63, and the largest
    // length, 2048, gives 127, which just fills the seven bits.
    regwords::Put(IP_ADDR + 6, 0, 6, v / 16 - 1);
    calcFIXOEBigValue();
    const DefaultPara& d = m_DefaultPara;
    const int p = d.nSubFrameNum * d.nRepeatNum;
    GenMainPart(d.nHighBitsNum, p, 1, m_nScan, OE_FIX0LEN, OE_FIX1LEN, OE_FIX2LEN, OE_FIX3LEN,
                OE_FIX4LEN, OE_FIX0LEN + OE_FIX1LEN + OE_FIX2LEN + OE_FIX3LEN + OE_FIX4LEN, p);
    Gen9929Para();
    if (m_n3DPara != 0 && !Is9935Family(id)) GetDefault3DPara();
    calcBlack();
    return 0;
}

int GetContrastness6619(int* value) {
    if (Is990X(nchipID)) return GetContrastness990X(value);
    if (!Loaded()) return 5;
    // A gamma start of 0 is answered like a null pointer, as the division below would fail. The
    // quotient is whole: 65535 over 1000 reads as 65.
    if (value == nullptr || m_nGammaStart == 0) return 7;
    *value = m_nGammaMax / m_nGammaStart;
    return 0;
}

int GetGammaStartDefault6619(int* start) {
    if (Is990X(nchipID)) return GetGammaStartDefault990X(start);
    if (!Loaded()) return 5;
    if (start == nullptr) return 7;
    *start = m_nGammaStart;
    return 0;
}

int GetGammaStart6619(int* start) {
    if (Is990X(nchipID)) return GetGammaStart990X(start);
    if (!Loaded()) return 5;
    if (start == nullptr) return 7;
    *start = m_nGammaStart;
    return 0;
}

int SetGammaStart6619(int start) {
    const int id = nchipID;
    if (Is990X(id)) return SetGammaStart990X(start);
    if (!Loaded()) return 5;
    // Both image fields hold 16 bits.
    if (start < 1 || start > m_nGammaMax || start > 0xFFFF) return 6;
    m_nGammaStart = start;
    if (Is32Bit(id))
        Put32(101, 0, 15, static_cast<uint32_t>(start));
    else
        regwords::Store(1001, start);
    return 0;
}

// More than a getter: apart from custom gamma and chip 22 it recalculates m_nGammaMax and writes
// it into the image. Word 1002 holds 16 bits and gets a clamped copy, while the caller receives
// the full value.
int GetGammaMax6619(int* max) {
    const int id = nchipID;
    if (Is990X(id)) return GetGammaMax990X(max);
    if (!Loaded()) return 5;
    if (max == nullptr) return 7;
    // A custom gamma table brings its own maximum, which is returned from the image without
    // recalculation.
    if (m_nCustomGammaFlag != 0) {
        *max = usMain[1002];
        return 0;
    }
    if (id == 22) {
        *max = 65535;
        return 0;
    }
    if (Is9935Family(id)) {
        Regenerate();
        m_nGammaMax = data_9935_16t16.gammamax;
        regwords::Store(1002, m_nGammaMax < 0 ? 0 : (m_nGammaMax > 65535 ? 65535 : m_nGammaMax));
        *max = m_nGammaMax;
        return 0;
    }
    if (id == 20) {
        Regenerate();
        if (m_nIfNot65535Align == 0) {
            // Bits beyond 31 would not fit the value.
            const int bits = m_nGammaBits + 16;
            // With m_nGammaBits at 2 there are 18 bits and the maximum is 262143, while word 1002
            // is clamped to 65535.
            m_nGammaMax = bits >= 31 ? INT_MAX : (bits <= 0 ? 0 : (1 << bits) - 1);
        } else {
            m_nGammaMax = Get9931AlignMaxGray();
        }
        regwords::Store(1002, m_nGammaMax < 0 ? 0 : (m_nGammaMax > 65535 ? 65535 : m_nGammaMax));
        *max = m_nGammaMax;
        return 0;
    }
    if (Is16Bit(id)) {
        m_nGammaMax = 65535;
        if (id == 6 && m_nJianModeNuvalo == 1 && m_nJianMode == 1) {
            Regenerate();
            m_nGammaMax = Get9930New16t16MaxGray(m_nIfNot65535Align);
        }
        regwords::Store(1002, m_nGammaMax < 0 ? 0 : (m_nGammaMax > 65535 ? 65535 : m_nGammaMax));
        *max = m_nGammaMax;
        return 0;
    }
    const int g = m_DefaultPara.nGrayMax;
    // Finds the largest all-ones value that nGrayMax reaches, and how many bits it lies below 16.
    // For 20000 the tries 65535 and 32767 fail and 16383 fits, giving offset 2. Below 511 nothing
    // matches and both earlier values stay.
    for (int offset = 0; offset <= 7; ++offset) {
        const int top = (65536 >> offset) - 1;
        if (g >= top) {
            m_nGammaMax = top;
            m_n16to16Offset = offset;
            break;
        }
    }
    Put32(101, 16, 31, static_cast<uint32_t>(m_nGammaMax));
    Put32(67, 2, 4, static_cast<uint32_t>(m_n16to16Offset));
    *max = m_nGammaMax;
    return 0;
}

int GetVersion6619(int* version) {
    if (Is990X(nchipID)) return GetVersion990X(version);
    if (!Loaded()) return 5;
    if (version == nullptr) return 7;
    *version = m_nVersionID;
    return 0;
}

int GetBrightUtilization6619(int* value) {
    const int id = nchipID;
    if (Is990X(id)) return GetBrightUtilization990X(value);
    if (!Loaded()) return 5;
    if (value == nullptr) return 7;
    if (id == 22) {
        *value = 90;
        return 0;
    }
    if (Is9935Family(id)) *value = 95;
    // The OE widths summed below come from the image generation, so it runs first to make them
    // match the current settings.
    Regenerate();
    const ScanModeResult& r = InForce();
    if (Is32Bit(id)) {
        *value = r.nUtilization;
        return 0;
    }
    const int F = m_nFieldFrequence, N = m_nScan, K = Tsclk;
    // Modes that triple the scan pass over the lines three times as often, so their enabled time
    // counts threefold.
    const int g = Tripled() ? 3 : 1;
    // The system clock is the divisor of all the formulas below.
    if (K <= 0) {
        *value = 0;
        return 0;
    }
    int entries = 0;
    const int32_t* table = nullptr;
    double u = 0.0;
    if (id == 20) {
        const ntmode9931rec& m = r.mode9931;
        table = UtilisationOeTable(&entries);
        const double s = Sum(table, entries, 384, m.subframeCount9931b, m.tWeight9931);
        // Enabled clocks per second over the clock rate, in percent; with K in MHz, K * 10000 is
        // one percent of a second. For 32 lines, 60 Hz, multiple 10, a sum of 4000 and 100 MHz
        // this gives 76.8.
        u = static_cast<double>(N * F * m.refreshMultiple9931) * s / (K * 10000.0);
    } else if (Is9935Family(id)) {
        const ntmode9935rec& m = r.mode9935;
        const sc9935_16t16& t = data_9935_16t16;
        const double s = Sum(t.oe_tbl, 64 * 64, 0, m.subframeCount9935, m.tNumber9935);
        // The OE divider of the last calculation, not the first-frame
        // multiplier the record keeps beside it.
        const int div = m_n9935OEDiv > 0 ? m_n9935OEDiv : 1;
        const double x = static_cast<double>(div * F * N * g * m.refreshMultiple9935) * s;
        // This family takes the square root of the enabled share before scaling to percent: a
        // share of 0.64 reads as 80.
        u = std::sqrt(x / (K * 1000000.0)) * 100.0;
    } else if (Is9919Family(id)) {
        const ntmode9919rec& m = r.mode9919;
        table = UtilisationOeTable(&entries);
        const double s = Sum(table, entries, 0, m.subframeCount9919, m.t16Count9919);
        u = static_cast<double>(F * N * g * m.refreshMultiple9919) * s / (K * 10000.0);
    } else {
        const ntmodext& m = r.mode;
        table = UtilisationOeTable(&entries);
        const double s = Sum(table, entries, 0, m.nSub, m.nT);
        u = static_cast<double>(F * N * g * m.nRepeat) * s / (K * 10000.0);
    }
    *value = Percent(u);
    return 0;
}

int SetFieldFrequence6619(int hz) {
    const int id = nchipID;
    if (Is990X(id)) return SetFieldFrequence990X(hz);
    if (!Loaded()) return 5;
    if (hz < 24 || hz > 240) return 6;
    if (hz == m_nFieldFrequence) return 0;
    // Chip 22 just stores the rate and its image field; no scan modes are recalculated.
    if (id == 22) {
        m_n16to16DirectMode = 0;
        m_nFieldFrequence = hz;
        regwords::Put(1008, 8, 15, hz);
        return 0;
    }
    // The calculation and the defaults work from the new rate, so it is stored before both.
    m_nFieldFrequence = hz;
    Refresh(m_nShiftLen, hz);
    SetDefaultValue();
    if (Is32Bit(id)) {
        Put32(106, 0, 15, static_cast<uint32_t>(hz));
        return 0;
    }
    m_n16to16DirectMode = 0;
    // The accepted range ends at 240, so the rate fits the eight-bit field.
    regwords::Put(1008, 8, 15, hz);
    if (m_n3DPara != 0) GetDefault3DPara();
    calcBlack();
    return 0;
}

int GetFieldFrequence6619(int* hz) {
    if (Is990X(nchipID)) return GetFieldFrequence990X(hz);
    if (!Loaded()) return 5;
    if (hz == nullptr) return 7;
    *hz = m_nFieldFrequence;
    return 0;
}
