// Display timing settings. The largest shift length is the clock count of one
// row period of the scan mode in force, 95 % of it, over the shift clock.
#include "TimingSettings.h"
#include "ChipFamilies.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "GammaTables.h"
#include "NeighbourServices.h"
#include "Oe9929Family.h"
#include "Sc9935Records.h"
#include "SettingAccessors.h"

// Reads and sets display timing values: shift length, duty ratio, back mode, delta K, port phase
// and gamma defaults. Several calls first pass 990X chips on to their own functions, then require
// loaded data and choose by nchipID. The shift length comes from CurrentRow by way of RowClocks,
// and the duty calls share DutyUnits so that setting and reading agree. Some getters also store
// what they compute in globals or register words, so calling them is not free of side effects.
int32_t m_nBackMode = 0;
char m_strTestFile[kModulePathSize];

namespace {

bool InModes(std::initializer_list<int> modes) {
    return std::find(modes.begin(), modes.end(), m_n9739Mode) != modes.end();
}

void Write(int addr, int low, int high, int value) {
    SetBit16(addr, low, high, static_cast<uint16_t>(value), false, false);
}

// An index outside the table falls back to row 0, so callers can use the reference without a
// check.
const ScanModeResult& CurrentRow() {
    return m_ResultTable[(m_nDefaultIndex >= 0 && m_nDefaultIndex < kResultRows) ? m_nDefaultIndex
                                                                                 : 0];
}

// Truncation towards zero that stays defined for any double.
int Truncate(double y) {
    // Converting a NaN or an out-of-range double to int is undefined in C++, so those cases are
    // settled before the cast.
    if (!std::isfinite(y)) return 0;
    if (y >= 2147483647.0) return 2147483647;
    if (y <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(y);
}

// Clocks of a row period per shift clock, 95 % used; real division
// throughout (the integer quotient would be the same for the built modes).
// 0 when the timing has a zero in it.
int RowClocks(int repeat, int scan, int subframes) {
    // The leading cast makes the whole product a double, so large factors cannot overflow int.
    const double d = static_cast<double>(repeat) * scan * m_nFieldFrequence * subframes;
    if (d <= 0 || dFrequence <= 0) return 0;
    // Example: repeat 8, scan 32, field frequency 60 and 16 sub-frames make d = 245760. With Tsclk
    // 125 and dFrequence 2, 95 % of 508.6 clocks over 2 truncates to 241, which GetMaxShiftLen
    // rounds down to 240.
    return Truncate(0.95 * (Tsclk * 1000000.0 / d) / dFrequence);
}

// Stands in 1 for a zero or negative divider, since GetDutyRation divides by the result.
int Divider() {
    return frequence > 0 ? frequence : 1;
}

// Duty ratio of step i around one half of the divider, in units of
// 1 / (2 x divider) so that the bounds 0 and 1 compare exactly.
int DutyUnits(int i) {
    // An odd divider has its middle step just above one half: divider 5 gives 6 of 10, divider 4
    // gives 4 of 8.
    const int f = Divider();
    return 2 * i + f + (f % 2);
}

}  // namespace

// A null path stores an empty name, which clears an earlier one.
int SetTestData(const char* path) {
    if (bIni != 1) return 3;
    const char* p = path != nullptr ? path : "";
    // A path that does not fit is refused rather than cut into another name.
    const size_t n = std::strlen(p);
    // A length equal to the buffer size is refused too, because the copy includes the terminating
    // zero.
    if (n >= sizeof(m_strTestFile)) return 7;
    std::memcpy(m_strTestFile, p, n + 1);
    return 0;
}

// Modes 2, 10 and 11 count three times the lines for the chips that use tripled. A chip id outside
// the branches returns 0 and leaves length untouched.
int GetMaxShiftLen(int* length) {
    const int id = nchipID;
    if (Is990X(id)) return GetMaxShiftLen990X(length);
    if (bLoad != 1) return 5;
    const ScanModeResult& row = CurrentRow();
    const int tripled = InModes({2, 10, 11}) ? 3 : 1;
    int v = 0;
    if (id == 6 || id == 13 || ((id == 4 || id == 10) && m_nVersionID == 8)) {
        v = RowClocks(row.mode.nRepeat, m_nScan * tripled, row.mode.nSub);
        // Applied after truncation, so the result is a whole multiple of the factor; a factor of 0
        // counts as 1.
        v *= m_n9930cFactor != 0 ? m_n9930cFactor : 1;
    } else if (id == 20) {
        v = 2 *
            RowClocks(row.mode9931.refreshMultiple9931, m_nScan, row.mode9931.subframeCount9931);
    } else if (id == 8 || id == 12 || id == 17) {
        v = RowClocks(row.mode9935.refreshMultiple9935, m_nScan * tripled, 12);
    } else if (id == 7 || id == 11 || id == 9) {
        v = RowClocks(row.mode9919.refreshMultiple9919, m_nScan, row.mode9919.subframeCount9919);
    } else if (id == 4 || id == 10) {
        // With m_nSpecial set, these two refresh rates have fixed lengths; both are multiples of
        // 16, so the final rounding keeps them.
        if (m_nSpecial != 0 && m_DefaultPara.nRefreshRate == 3960) {
            v = 160;
        } else if (m_nSpecial != 0 && m_DefaultPara.nRefreshRate == 3000) {
            v = 256;
        } else {
            v = RowClocks(row.mode.nRepeat, m_nScan * tripled, row.mode.nSub);
        }
    } else {
        return 0;
    }
    if (length != nullptr) *length = v / 16 * 16;
    return 0;
}

int SetDutyRation(int index) {
    if (Is990X(nchipID)) return SetDutyRation990X(index);
    if (bLoad != 1) return 5;
    // Seven steps, 0 to 6: a magnitude above 3 has no room in its field.
    if (index < 0 || index > 6) return 6;
    int i = index - 3;
    // Steps at or beyond 0 or 100 % are moved inwards. With divider 4, index 0 starts at -2 of 8
    // units and ends at step -1 (25 %), while index 6 ends at step 1 (75 %).
    const int whole = 2 * Divider();
    while (DutyUnits(i) <= 0 && i < 3) ++i;
    while (DutyUnits(i) >= whole && i > -3) --i;
    // Stored as sign and magnitude, not two's complement: bit 15 is set for negative steps, bits
    // 13-14 hold 0 to 3.
    Write(6, 15, 15, i < 0 ? 1 : 0);
    Write(6, 13, 14, i < 0 ? -i : i);
    return 0;
}

// percent must have room for seven values. The index is the stored step, so with divider 4 a
// request for index 0 reads back as 2.
int GetDutyRation(double* percent, int* index) {
    if (Is990X(nchipID)) return GetDutyRation990X(percent, index);
    if (bLoad != 1) return 5;
    if (percent != nullptr) {
        for (int i = -3; i <= 3; ++i) percent[i + 3] = 100.0 * DutyUnits(i) / (2 * Divider());
        // Both loops run outwards from the middle, so a usable value spreads to the ends. Divider
        // 4 turns -25, 0, 25, 50, 75, 100, 125 into 25, 25, 25, 50, 75, 75, 75.
        for (int k = 4; k <= 6; ++k)
            if (percent[k] >= 100) percent[k] = percent[k - 1];
        for (int k = 2; k >= 0; --k)
            if (percent[k] <= 0) percent[k] = percent[k + 1];
    }
    const int magnitude = (usMain[6] >> 13) & 3;
    if (index != nullptr) *index = 3 + ((usMain[6] >> 15) != 0 ? -magnitude : magnitude);
    return 0;
}

// Just keeps the value in m_nBackMode; no register word is written here.
int SetBackMode(int mode) {
    if (bLoad != 1) return 5;
    if (mode != 0 && mode != 1) return 6;
    m_nBackMode = mode;
    return 0;
}

int GetBackMode(int* mode) {
    if (bLoad != 1) return 5;
    if (mode != nullptr) *mode = m_nBackMode;
    return 0;
}

// Gives 8 and 8 for any positive count. A count of 0 or less leaves both outputs as the caller had
// them.
void getsc9935startstepnew(int scan, int* start, int* step) {
    if (scan <= 0 || start == nullptr || step == nullptr) return;
    *start = 8;
    *step = 8;
}

int GetJianMode(int* mode) {
    const int id = nchipID;
    if (id == 16) return Get9904New(mode);
    if (id == 22) {
        if (mode != nullptr) *mode = 0;
        return 0;
    }
    if (IsImageChip(id)) {
        // Refreshes the global from bit 14 even when the caller passes null.
        m_nJianMode = (usMain[998] >> 14) & 1;
        if (mode != nullptr) *mode = m_nJianMode;
    }
    return 0;
}

int GetDefaultDeltaK9929(double* deltaK) {
    const int id = nchipID;
    if (Is990X(id)) return GetDefaultDeltaK990X(deltaK);
    if (id == 22) return 0;
    if (bLoad != 1) return 5;
    m_n16to16DirectMode = 0;
    if (IsImageChip(id)) {
        calcBlack();
        const int v = Truncate(10000 * m_dDeltaK);
        // The caller gets the value scaled by 10000 without a limit, while word 1013 gets it
        // clamped so the 16-bit cast cannot wrap: 7.0 returns 70000 but stores 65535.
        if (deltaK != nullptr) *deltaK = v;
        usMain[1013] = static_cast<uint16_t>(std::min(std::max(v, 0), 65535));
    }
    return 0;
}

// Chip 5 uses code 4 for phases 33-64 and 3 for everything else. Image chips ignore the phase
// outside modes 2, 10 and 11. Phases are not refused: in those modes 0 or 40 simply gets code 4.
int SetAltPortPhase(int phase) {
    if (bLoad != 1) return 5;
    const int id = nchipID;
    if (id == 22) return 0;
    int code = 0;
    if (id == 5) {
        code = (phase >= 33 && phase <= 64) ? 4 : 3;
    } else if (IsImageChip(id)) {
        if (!InModes({2, 10, 11}))
            code = 3;
        else if (phase >= 17 && phase <= 32)
            code = 3;
        else if (phase >= 1 && phase <= 16)
            code = 2;
        else
            code = 4;
    } else {
        return 0;
    }
    Write(13, 2, 4, code);
    return 0;
}

int GetDefaultGammaPara(int* start, int* step) {
    const int id = nchipID;
    if (Is990X(id)) return GetDefaultGammaPara990X(start, step);
    if (id == 22) return 0;
    if (bLoad != 1) return 5;
    if (start == nullptr || step == nullptr) return 7;
    // Custom values are returned as stored, with no defaults computed or written.
    if (m_nCustomGammaFlag != 0) {
        GetGammaStart6619(start);
        GetGammaStep6619(step);
        return 0;
    }
    const bool gammaFamily = id == 4 || id == 10 || id == 5 || id == 6 || id == 7 || id == 11 ||
                             id == 9 || id == 13 || id == 20;
    if (id != 8 && id != 12 && id != 17 && !gammaFamily) return 7;
    // Must stay ahead of the reads below, which take their values from the shared records and
    // globals.
    GetGenParamToBuf6619(nullptr, 0);
    if (id == 12 || id == 17) {
        *start = data_9935_16t16.low_limit;
        *step = data_9935_16t16.low_step;
    } else if (id == 8) {
        if (m_nJianModeNuvalo != 0) {
            getsc9935startstepnew(m_nScan, start, step);
        } else {
            *start = data_9935_16t16.start;
            *step = data_9935_16t16.step;
        }
    } else {
        *start = gGammaStart;
        // Limits the global itself, so later readers of gGammaStep see 255 as well.
        if (gGammaStep > 255) gGammaStep = 255;
        *step = gGammaStep;
    }
    // Reading the default also puts it in force through the two setters.
    SetGammaStart6619(*start);
    SetGammaStep6619(*step);
    return 0;
}
