// Preparation of a scan-mode record before its OE routine runs: the bit
// table built from the shift table, the routine picked for the Nuvalo modes,
// the OE step of the 9929-frame dispatcher and the OE back-up.
#include <cmath>

#include "OeRoutines.h"
#include "configDLL6619.h"

extern "C" {

// One table serves all the selectors: SelectBits rebuilds it and points pBitTbl at it, so
// preparing a second record also replaces the bits a first one points to.
int32_t calcbittable[4096];
calc_bits_tbl calc_bits_tbl_data;
int32_t sc9929_bak_oetbl[8192];

// Compact layout: high and middle bits once, then the low pairs of the groups.
const int32_t T5_60_BC_O_SHIFT_Nuvalo[20] = {14, 12, 13, 15, 11, 10, 9, 8, 0, 1,
                                             4,  7,  6,  7,  2,  3,  5, 7, 6, 7};

// The 22-bit 5 T mode of the 9961, six blocks of 22 20 21 23 19 18 17 16 and
// the group's low pair.
const int32_t T5_60_22B_SHIFTTBL[60] = {22, 20, 21, 23, 19, 18, 17, 16, 4,  12, 22, 20, 21, 23, 19,
                                        18, 17, 16, 5,  14, 22, 20, 21, 23, 19, 18, 17, 16, 6,  8,
                                        22, 20, 21, 23, 19, 18, 17, 16, 10, 13, 22, 20, 21, 23, 19,
                                        18, 17, 16, 11, 15, 22, 20, 21, 23, 19, 18, 17, 16, 9,  7};
}

namespace {

// The middle bits of a group show the highest of them every second
// sub-frame, the next every fourth, and so on.
constexpr int32_t kRuler[15] = {3, 2, 3, 1, 3, 2, 3, 0, 3, 2, 3, 1, 3, 2, 3};

// Limit on block * groups, the number of entries BuildBitTable fills in last_period_bits.
constexpr int kLastPeriods = 1024;
// Must not exceed the length of calcbittable, the target SelectBits passes.
constexpr int kBitEntries = 4096;

// The layouts the work record and the bit table can hold.
bool LayoutFits(int high, int mid, int low, int groups) {
    // The middle bits need at least one entry because mid_bits[mid - 1] is read, and high + mid
    // may not pass 15 or the index into kRuler would turn negative.
    if (high < 0 || high > 16 || mid < 1 || mid > 16 || high + mid > 15 || low < 0 || groups < 1)
        return false;
    // One row per slot of a group, each high + 1 entries wide: 4 high, 4 middle and 2 low bits in
    // 6 groups give n = 60 and 300 entries.
    const long long n = static_cast<long long>(high + mid + low) * groups;
    return n <= kLastPeriods && n * (high + 1) <= kBitEntries;
}

// Refuses before it writes, so a false result leaves both bits and work as they were. With compact
// set, the low bits of group k start at high + mid + low * k; otherwise each group repeats its
// whole block and they start at block * k + high + mid.
bool BuildBitTable(const int32_t* shift, int32_t* bits, int high, int mid, int low, int groups,
                   int compact, calc_bits_tbl* work) {
    if (shift == nullptr || bits == nullptr || work == nullptr) return false;
    if (!LayoutFits(high, mid, low, groups)) return false;
    const int block = high + mid + low;
    const int n = block * groups;
    work->high_count = high;
    work->mid_count = mid;
    work->low_count = low;
    work->group_count = groups;
    work->sequence_length = n;
    for (int i = 0; i < high; ++i) work->high_bits[i] = shift[i];
    for (int i = 0; i < mid; ++i) work->mid_bits[i] = shift[high + i];
    for (int k = 0; k < groups; ++k)
        for (int c = 0; c < low; ++c)
            work->last_period_bits[block * k + high + mid + c] =
                compact != 0 ? shift[high + mid + low * k + c] : shift[block * k + high + mid + c];
    // The ruler counts from 0 to 3 and the base shifts it onto the middle bits. With 4 high bits
    // and middle bits 19 18 17 16 the base is 16, and the slots before the low ones show 16 19 18
    // 19 17 19 18 19. Three middle bits use the ruler's 1 to 3, hence a base one lower.
    const int base = work->mid_bits[mid - 1] - (mid == 3 ? 1 : 0);
    for (int k = 0; k < groups; ++k)
        for (int i = 0; i < high + mid; ++i)
            work->last_period_bits[block * k + i] = kRuler[15 - (high + mid) + i] + base;
    // Each row repeats the high bits and ends with one changing bit, taken from the back of
    // last_period_bits: row 0 shows the last low bit of the last group.
    for (int r = 0; r < n; ++r) {
        for (int i = 0; i < high; ++i) bits[r * (high + 1) + i] = work->high_bits[i];
        bits[r * (high + 1) + high] = work->last_period_bits[n - 1 - r];
    }
    return true;
}

// Common tail of the selectors; a record the bit table cannot take is left
// without one, so that its OE routine refuses it.
void SelectBits(ntmodext* mode) {
    const int compact = calc9929modebyshift(mode);
    const bool built = BuildBitTable(mode->pShiftTbl, calcbittable, mode->nHighBits, mode->nMidBits,
                                     mode->nLowSlots, mode->nGroups, compact, &calc_bits_tbl_data);
    // The null pointer is the refusal signal that sc9929calcoe tests, and it also drops a table
    // left from an earlier selection.
    mode->pBitTbl = built ? calcbittable : nullptr;
}

}  // namespace

// Tells the layouts apart by whether the second block starts with the same bit as the first. With
// blocks of 10, T5_60_22B_SHIFTTBL has 22 at entries 0 and 10 and gives 0; T5_60_BC_O_SHIFT_Nuvalo
// has 14 and 4 and gives 1. A single group reads the same either way, so it gives 0.
int calc9929modebyshift(ntmodext* mode) {
    if (mode == nullptr || mode->pShiftTbl == nullptr || mode->nGroups <= 1) return 0;
    const int block = mode->nHighBits + mode->nMidBits + mode->nLowSlots;
    if (block < 1) return 0;
    return mode->pShiftTbl[0] != mode->pShiftTbl[block] ? 1 : 0;
}

// Drops the result of BuildBitTable: after a refusal the caller just finds its table unchanged.
void calc_Bit_tbl_by_shift_tbl(const int32_t* shift, int32_t* bits, int high, int mid, int low,
                               int groups, int compact, calc_bits_tbl* work) {
    BuildBitTable(shift, bits, high, mid, low, groups, compact, work);
}

void sc9929setoecalc(ntmodext* mode, double) {
    if (mode != nullptr) SelectBits(mode);
}

void sc9929setoecalcjian(ntmodext* mode, double) {
    if (mode != nullptr) SelectBits(mode);
}

void sc9929setoecalcjianNuvalo(ntmodext* mode, double r0Scale) {
    if (mode == nullptr) return;
    const int id = mode->nMode;
    // A large R0 scale outranks the mode number, and pShiftTbl then stays as the record has it.
    if (r0Scale >= 4.0) {
        mode->pOeCalc3lv = oecalc_nt_m_lv3_Nuvalo;
    } else if (id == 175 || id == 169) {
        mode->pOeCalc3lv = oecalc_5t_60_Nuvalo;
        mode->pShiftTbl = T5_60_BC_O_SHIFT_Nuvalo;
    } else if (id == 179) {
        mode->pOeCalc3lv = oecalc_3t_56_Nuvalo;
    } else if (id == 178) {
        mode->pOeCalc3lv = oecalc_4t_56_Nuvalo;
    } else if (id != 170 && id != 84) {
        mode->pOeCalc3lv = oecalc_nt_m_lv3_Nuvalo;
    }
    // Has to come last, since the bit table is built from the shift table chosen above.
    SelectBits(mode);
}

void sc9961setoecalcjianNuvalo(ntmodext* mode, double) {
    if (mode == nullptr) return;
    // Other modes keep their own routine and shift table.
    if (mode->nMode == 93) {
        mode->pOeCalc3lv = oecalc_5t_60_22B_;
        mode->pShiftTbl = T5_60_22B_SHIFTTBL;
    }
    SelectBits(mode);
}

int bak_oetbl(int32_t* values, int periods, int subframes, int colours) {
    if (values == nullptr || periods < 2 || periods > 16 || subframes < 1 || colours < 1 ||
        colours > 3)
        return -1;
    // Counted in 64 bits, so that large sub-frame counts cannot wrap past the size check.
    const long long n = static_cast<long long>(periods) * subframes * colours;
    if (n > static_cast<long long>(sizeof(sc9929_bak_oetbl) / sizeof(sc9929_bak_oetbl[0])))
        return -1;
    for (long long i = 0; i < n; ++i) sc9929_bak_oetbl[i] = values[i];
    return 0;
}

int32_t* get_bakoetbl() {
    return sc9929_bak_oetbl;
}

int sc9929calcoe(ntmodext* mode, double usableClocks, int32_t* oeTable, int tableLen) {
    if (mode == nullptr || oeTable == nullptr) return kOeRefused;
    // Cuts the factor to four decimals: 0.98765 becomes 0.9876.
    const double factor = std::trunc(10000 * m_dDeltaK) / 10000;
    const double product = usableClocks * factor;
    // A product that is negative, NaN or too large for int becomes 0, because converting it would
    // be undefined.
    int seg = (product > 0 && product < 2147483647.0) ? static_cast<int>(product) : 0;
    // The cap depends on nT - nT2: 40000 becomes 16382 for a difference of 0 and 32764 for 1, but
    // stays 40000 for 4. Other differences are not capped.
    if (seg > 16382) {
        const int k = mode->nT - mode->nT2;
        if (k == 1 && seg > 32764) seg = 32764;
        if (k == 4 && seg > 65528) seg = 65528;
        if (k == 0) seg = 16382;
    }
    int fix = usMain[1019];
    if (fix > 19) fix = 0;
    // The setting is in hundredths: 250 gives 2.5, and values below 100 count as 1.0.
    double r0 = usMain[1015] / 100.0;
    if (r0 < 1.0) r0 = 1.0;

    OeCalcFn routine = nullptr;
    if (m_nJianMode == 1) {
        if (m_nJianModeNuvalo == 1)
            sc9929setoecalcjianNuvalo(mode, r0);
        else
            sc9929setoecalcjian(mode, r0);
        // Read after the selector, which may have replaced the routine.
        routine = mode->pOeCalc3lv;
    } else {
        sc9929setoecalc(mode, r0);
        routine = mode->pOeCalc;
    }
    if (routine == nullptr || mode->pBitTbl == nullptr) return kOeRefused;
    // Dividing avoids overflow in 3 * nT * nSub: a length of 8192 with 5 slots allows 546
    // sub-frames.
    if (mode->nT < 1 || mode->nSub < 1 || tableLen / 3 / mode->nT < mode->nSub) return kOeRefused;
    const int rc = routine(seg, m_nMinPulse + m_nPulse, fix, r0, oeTable, mode, nullptr);
    if (rc != 0) return rc;
    for (int i = 0; i < mode->nSub * mode->nT; ++i)
        if (oeTable[i] > 8191) oeTable[i] = 8191;
    return 0;
}
