// Refresh-rate calculation: the scan modes of the configured chip that the
// current timing allows, one result row each.
#include <cmath>
#include <limits>

#include "RefreshRate.h"

#include <cstdint>

#include "ScanModes.h"
#include "SettingAccessors.h"
#include "configDLL6619.h"

// Callers pass these two as dT1 and dT2; the 9918 walk is the one branch that uses them.
double g_dT1 = 12.0;
double g_dT2 = 0.0;

namespace {

ScanModeTableFn g_tableHook = nullptr;

// Lets the hook replace a built-in mode table; a missing hook or a null answer keeps the built-in
// one. The walks stop at end values of nMode, so a replacement table must end in the same way.
const ntmodext* Table(const ntmodext* builtIn) {
    const ntmodext* t = g_tableHook != nullptr ? g_tableHook(builtIn) : nullptr;
    return t != nullptr ? t : builtIn;
}

// Truncation toward zero that stays defined for values outside int.
int Trunc(double x) {
    // Converting a double outside the int range is undefined in C++, hence the clamping. NaN and
    // both infinities give 0 rather than a limit.
    if (!std::isfinite(x)) return 0;
    if (x >= 2147483647.0) return std::numeric_limits<int>::max();
    if (x <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}

bool InModes(std::initializer_list<int> modes) {
    for (int m : modes)
        if (m_n9739Mode == m) return true;
    return false;
}

bool TripledScan() {
    return InModes({2, 10, 11});
}

// System clocks of one time slot.
double SlotClocks(double sysClock, int mult, int scanX, int fieldFreq, int slots) {
    // The product is formed in double, so it cannot overflow int. At 100 MHz, multiple 1, 32
    // lines, 60 Hz and 64 slots, a slot lasts about 813.8 clocks.
    const double d = static_cast<double>(mult) * scanX * fieldFreq * slots;
    return d > 0.0 ? 1000000.0 * sysClock / d : 0.0;
}

// Writes rows straight into the global m_ResultTable. Fill prepares the next row without counting
// it and Keep counts it, so a row that is filled but not kept is overwritten by the next one. Fill
// has no range test; callers check Full first.
class CRows {
public:
    bool Full() const { return m_n >= kResultRows; }
    int Count() const { return m_n; }
    // The next row, filled with the fields every branch shares.
    ScanModeResult& Fill(int mult, int fieldFreq, int refreshSub, double s, double margin,
                         int utilisation) {
        // The row is not cleared: fields that neither Fill nor the calling walk sets keep what an
        // earlier calculation left there.
        ScanModeResult& r = m_ResultTable[m_n];
        r.nRefreshRate = mult * fieldFreq * refreshSub;
        r.nFrameRate = mult * fieldFreq;
        r.nFrameMultiple = mult;
        r.nUtilization = utilisation;
        r.dSlotClocks = s * margin;
        r.nSlotClocks = Trunc(s * margin);
        return r;
    }
    void Keep() { ++m_n; }

private:
    int m_n = 0;
};

// Keeps the modes in which the shift length fits into the time of one step, with 5 percent of the
// slot held back. Dividing by div turns system clocks into shift clocks.
void Walk9931(CRows& rows, int shiftLen, int scan, double sys, double div, int ff) {
    for (const ntmode9931rec* p = m_n9928 ? ntMode9928_new : ntMode9931;
         p->nModeId < 18 && !rows.Full(); ++p) {
        const int mult = p->refreshMultiple9931;
        const int sub = p->subframeCount9931;
        const double s = SlotClocks(sys, mult, scan, ff, sub);
        const double b = s * 0.95 / div;
        // The permitted scan range depends on m_nPOpen.
        const int maxScan = m_nPOpen != 0 ? p->nMaxScanOpen : p->nMaxScan;
        const int per = p->tSteps9931 + p->nHalfSubframes;
        // Testing per here also protects the division in the next line.
        if (scan < p->nMinScan || scan > maxScan || per <= 0) continue;
        // With b = 154.6, 64 subframes and 64 steps the limit is 154, so a length of 128 fits and
        // 160 does not.
        if (shiftLen >= Trunc(b * sub / per)) continue;
        rows.Fill(mult, ff, sub, s, 0.95, 95).mode9931 = *p;
        rows.Keep();
    }
}

// Every kept row also records the levels at which the shift length fits. A level lets one row take
// more than one slot, so longer lengths can pass at level 2 or 3 when level 0 fails.
void Walk9930(CRows& rows, int shiftLen, int scan, double sys, double div, int ff) {
    const bool tripled = TripledScan();
    const int scanX = tripled ? 3 * scan : scan;
    const int weight = tripled ? 6 : 4;
    const bool v8 = m_nVersionID == 8;
    for (const ntmodext* p = Table(GetntMode(nchipID));
         p->nMode > 140 && p->nMode <= 217 && !rows.Full(); ++p) {
        const int mult = p->nRepeat;
        const int slots = p->nSub;
        const int n = p->nHighBits + p->nMidBits;
        const double s = SlotClocks(sys, mult, scanX, ff, slots);
        const double b = s * 0.95 / div;
        // The tripled modes need 6 entries a slot instead of 4, and FLEXOEADDR reduces the room
        // for them. The length bound here is the widest of all; the levels below narrow it.
        const bool fits = slots * weight < 963 - FLEXOEADDR && scanX >= p->nScanMin &&
                          scanX <= p->nScanMax && shiftLen < Trunc(b * (3.0 - 1.0 / (n + 2)));
        if (!fits) {
            // On chip 6 mode 216 is listed even when it does not fit, with level 2 as its single
            // flag.
            if (p->nMode == 216 && nchipID == 6) {
                ScanModeResult& r = rows.Fill(mult, ff, p->nRefreshSub, s, 0.95, 95);
                r.mode = *p;
                r.nLevelFlag[0] = 0;
                r.nLevelFlag[2] = 1;
                r.nLevelFlag[3] = 0;
                rows.Keep();
            }
            continue;
        }
        int level[4] = {0, 0, 0, 0};
        const int examined[3] = {0, 2, 3};
        // Version 8 knows level 0 alone.
        for (int i = 0; i < (v8 ? 1 : 3); ++i) {
            const int k = examined[i];
            int limit = 792;
            if (!v8) {
                // Higher levels take room from the limit: with 32 lines it is 1024 for levels 0
                // and 2, and 960 for level 3.
                limit = 1152 - 2 * k * scanX;
                if (limit > 1024) limit = 1024;
            }
            if (2 * n * scanX > limit || p->nGroups < k) continue;
            // With b = 100 and n = 8, level 0 takes lengths below 100, level 2 those from about
            // 107 to 189, and level 3 those from about 226 up to the general bound near 290.
            // Lengths between these ranges fit no level. Levels 2 and 3 also need a multiple of 1.
            if (k == 0)
                level[0] = shiftLen < Trunc(b);
            else if (k == 2)
                level[2] = Trunc(b * 1.06) < shiftLen &&
                           shiftLen < Trunc(b * (2.0 - 1.0 / (n + 2))) && mult == 1;
            else if (n != 0)
                level[3] = shiftLen > Trunc(b * (2.0 + 2.0 / n)) && mult == 1;
        }
        if (!level[0] && !level[2] && !level[3]) continue;
        if ((nchipID == 4 || nchipID == 10) && p->nY2 == 1 && !tripled) continue;
        ScanModeResult& r = rows.Fill(mult, ff, p->nRefreshSub, s, 0.95, 95);
        r.mode = *p;
        for (int k = 0; k < 4; ++k) r.nLevelFlag[k] = level[k];
        // A row the filter refuses is not counted, and its place is used again.
        if (if9930_new16t16_filter(p->nMode)) rows.Keep();
    }
}

void Walk9935(CRows& rows, int shiftLen, int scan, double sys, double div, int ff) {
    const int scanX = TripledScan() ? 3 * scan : scan;
    // Shift time of one line in system clocks, compared with a twelfth of the line's time in a
    // frame pass.
    const int need = Trunc(shiftLen * div);
    for (const ntmode9935rec* p = ntMode9935; p->nModeId < 19 && !rows.Full(); ++p) {
        const int mult = p->refreshMultiple9935;
        const int sub = p->subframeCount9935;
        const double s = SlotClocks(sys, mult, scanX, ff, sub);
        // At 100 MHz, 32 lines, 60 Hz and multiple 1, a line has 52083 clocks and a twelfth is
        // 4340; with divider 5, a length of 800 needs 4000 and fits. Versions above 8 accept
        // higher multiples but need slots of at least 256 clocks.
        bool keep;
        if (m_nVersionID > 8)
            keep = need < sub * s / 12.0 && s >= 256.0;
        else
            keep = mult == 1 && sub * s / 12.0 > need;
        if (!keep) continue;
        rows.Fill(mult, ff, sub, s, 0.95, 95).mode9935 = *p;
        rows.Keep();
    }
}

void Walk9919(CRows& rows, int shiftLen, int scan, double sys, double div, int ff) {
    m_nSpecial = 0;
    const int limit = m_nVersionID == 12 ? 924 : 930;
    for (const ntmode9919rec* p = ntMode9919; p->nModeId != 95 && !rows.Full(); ++p) {
        const int sub = p->subframeCount9919;
        // A mode with 7 subframes is timed as if it had one, while its listed refresh rate still
        // counts all 7.
        const int timingSub = sub == 7 ? 1 : sub;
        const int mult = p->refreshMultiple9919;
        const int t = p->tNumber9919;
        const double s = SlotClocks(sys, mult, scan, ff, timingSub);
        const double b = s * 0.92 / div;
        // All t shifts have to fit into one slot, here with 8 percent held back.
        if (sub >= limit - FLEXOEADDR || t * shiftLen >= Trunc(b)) continue;
        // Chip 9 takes every mode that fits. Chip 11 takes those with t above 6 and chip 7 those
        // up to 6, both also the modes timed as one subframe.
        const bool offered = nchipID == 11
                                 ? (t > 6 || timingSub == 1)
                                 : ((t <= 6 && nchipID == 7) || timingSub == 1 || nchipID == 9);
        if (!offered) continue;
        rows.Fill(mult, ff, sub, s, 0.92, 92).mode9919 = *p;
        rows.Keep();
    }
}

void Walk9961(CRows& rows, int shiftLen, int scan, double sys, double div, int ff) {
    m_nSpecial = 0;
    for (const ntmodext* p = Table(GetntMode(5)); p->nMode != 134 && !rows.Full(); ++p) {
        const int mult = p->nRepeat;
        const int slots = p->nSub;
        const int n = p->nHighBits + p->nMidBits;
        const double s = SlotClocks(sys, mult, scan, ff, slots);
        const double b = s * 0.95 / div;
        // Besides slot room, scan range and shift time, the bit planes times the scan lines may
        // not exceed 396.
        if (slots >= 968 - FLEXOEADDR || scan < p->nScanMin || scan > p->nScanMax ||
            shiftLen >= Trunc(b) || n * scan > 396 ||
            !FilterRefreshRate(frequence, mult * ff * slots))
            continue;
        rows.Fill(mult, ff, p->nRefreshSub, s, 0.95, 95).mode = *p;
        rows.Keep();
    }
}

void Walk9929(CRows& rows, int shiftLen, int scan, double sys, double div, int ff) {
    const bool special = div == 5.0 && nSclk_mode == 1;
    // These two panel sizes, at divider 5 and nSclk_mode 1, admit one extra kind of row each
    // further down.
    if (special && scan == 32 && shiftLen == 256)
        m_nSpecial = 2;
    else if (special && scan == 40 && shiftLen == 160)
        m_nSpecial = 1;
    else
        m_nSpecial = 0;
    const bool tripled = TripledScan();
    const int scanX = tripled ? 3 * scan : scan;
    const int ver = m_nVersionID;
    const bool wideModes = InModes({6, 7, 8, 10, 11});
    const bool skipHighAlways = InModes({2, 6, 7, 8});
    const bool skipHighOld = InModes({0, 1, 3, 4, 5, 9, 12, 13, 14, 15, 18, 19}) && ver <= 2;
    for (const ntmodext* p = Table(ntMode9929); p->nMode != 134 && !rows.Full(); ++p) {
        // Rows with nT2 from 9 up are left out for some modes in every version, and for others up
        // to version 2.
        if (p->nT2 >= 9 && (skipHighAlways || skipHighOld)) continue;
        const int mult = p->nRepeat;
        const int slots = p->nSub;
        const int n = p->nHighBits + p->nMidBits;
        // Versions other than 3 and 4 take the factor of versions 0 and 2.
        const int factor = (ver == 3 || ver == 4 || wideModes) ? 1 : 2 * mult;
        const double s = SlotClocks(sys, mult, scanX, ff, slots);
        const double b = s * 0.95 / div;
        // The quotient scanX / scan is exactly 3 or 1. Chip 10 is limited to rows with nT2 below
        // 9, while chip 4 takes both kinds.
        const bool keep = factor * (scanX / scan) * slots <= 968 - FLEXOEADDR &&
                          scanX >= p->nScanMin && scanX <= p->nScanMax && shiftLen < Trunc(b) &&
                          n * scanX <= 396 && FilterRefreshRate(frequence, mult * ff * slots) &&
                          (nchipID == 4 || (nchipID == 10 && p->nT2 < 9));
        // Lets the special sizes in although the timing test failed; the 396 limit still holds.
        const bool listed = keep || (mult == 1 && p->nY2 != 1 && n * scanX <= 396 &&
                                     ((m_nSpecial == 2 && p->nT == 5 && slots == 50) ||
                                      (m_nSpecial == 1 && p->nT == 6 && slots == 66)));
        if (!listed) continue;
        rows.Fill(mult, ff, p->nRefreshSub, s, 0.95, 95).mode = *p;
        rows.Keep();
    }
}

// Works the other way round from the other walks: it derives the frame rate a mode can reach and
// rounds it down to a multiple of the field frequency.
void Walk9918(CRows& rows, int shiftLen, int scan, double sys, double div, double t1, double t2,
              int ff) {
    for (const ntmode9918rec* p = ntMode9918; p->nModeId != 41 && !rows.Full(); ++p) {
        const int t = p->nTCount;
        const int sub = p->nSubframes;
        // System clocks for one pass over all lines. With 32 lines, t = 8, length 256, t1 = 12, t2
        // = 0 and divider 5 it is 343040, so 100 MHz and 4 subframes reach about 72.9 Hz, which is
        // stored as 60.
        const double d = scan * (t * (shiftLen + t1) + t2) * div;
        if (d <= 0.0 || sub <= 0) continue;
        const double rate = 1000000.0 * sys / d / sub;
        if (!(rate >= ff) || !TFilter(t)) continue;
        const int frameRate = Trunc(rate) / ff * ff;
        if (frameRate <= 0) continue;
        ScanModeResult& r = m_ResultTable[rows.Count()];
        r.nFrameRate = frameRate;
        // The rate lost by rounding down is made up by scaling m_dDeltaK, by about 1.21 in that
        // example.
        r.dDeltaKRatio = rate / frameRate * m_dDeltaK;
        r.nRefreshRate = frameRate * sub;
        r.nFrameMultiple = frameRate / ff;
        r.nSlotClocks = Trunc((t + t2) * (shiftLen + t1) * div);
        r.nModeId = p->nModeId;
        r.nTCount = t;
        r.nSubframes = sub;
        // The product is widened to 64 bits before it is multiplied out, then capped to 16 bits.
        const int gray = Trunc(static_cast<double>(static_cast<int64_t>(sub) * t * shiftLen) * div);
        r.nGrayMax = gray > 65535 ? 65535 : gray;
        r.nUtilization = 70;
        rows.Keep();
    }
}

}  // namespace

// Passing null brings the built-in tables back.
void SetScanModeTableHook(ScanModeTableFn fn) {
    g_tableHook = fn;
}

const ntmodext* GetntMode(int nChipId) {
    const bool v8 = m_nVersionID == 8;
    // The condition matches the one that sends a chip to the 9930 walk in calcRefreshRate; the two
    // have to change together.
    if (nChipId == 6 || ((nChipId == 4 || nChipId == 10) && v8))
        return m_n9933 ? ntMode9933 : ntMode9929_BC;
    if (nChipId == 5) return ntMode9961_ori;
    if (nChipId == 4 || nChipId == 10) return ntMode9929;
    return ntMode9929_BC;
}

bool TFilter(int nT) {
    return (nT >= 2 && nT <= 8) || nT == 13;
}

// Accepts every pair, so its calls in the 9961 and 9929 walks drop no row.
bool FilterRefreshRate(int, int) {
    return true;
}

bool if9930_new16t16_filter(int nModeId) {
    if (nchipID != 6 || m_nJianModeNuvalo != 1) return true;
    int value = 0;
    double scale = 1.0;
    // The restriction to the modes below applies from a scale of 4 up; if the fix value cannot be
    // read, every mode passes.
    if (GetFixValue(&value, &scale) != 0 || scale < 4.0) return true;
    for (int id : {154, 169, 170, 175, 192, 198, 216, 217})
        if (nModeId == id) return true;
    return false;
}

// Picks the walk for the chip, which fills m_ResultTable from row 0. Chips 4 and 10 in version 8
// are tested before their plain case, as they use the 9930 rules. Unknown chips take the 9918
// walk.
int calcRefreshRate(int nShiftLen, int nScan, double dSysClock, double dDivider, double dT1,
                    double dT2, int nFieldFreq) {
    CRows rows;
    // Without a scan count, field rate or divider no slot has a length.
    if (nScan > 0 && nFieldFreq > 0 && dDivider > 0.0) {
        const int id = nchipID;
        if (id == 20)
            Walk9931(rows, nShiftLen, nScan, dSysClock, dDivider, nFieldFreq);
        else if (id == 6 || ((id == 4 || id == 10) && m_nVersionID == 8))
            Walk9930(rows, nShiftLen, nScan, dSysClock, dDivider, nFieldFreq);
        else if (id == 8 || id == 12 || id == 17)
            Walk9935(rows, nShiftLen, nScan, dSysClock, dDivider, nFieldFreq);
        else if (id == 11 || id == 7 || id == 9)
            Walk9919(rows, nShiftLen, nScan, dSysClock, dDivider, nFieldFreq);
        else if (id == 5)
            Walk9961(rows, nShiftLen, nScan, dSysClock, dDivider, nFieldFreq);
        else if (id == 4 || id == 10)
            Walk9929(rows, nShiftLen, nScan, dSysClock, dDivider, nFieldFreq);
        else
            Walk9918(rows, nShiftLen, nScan, dSysClock, dDivider, dT1, dT2, nFieldFreq);
    }
    // Rows beyond this count may still hold earlier results, so readers have to stop at it.
    m_nResultNum = rows.Count();
    return m_nResultNum;
}
