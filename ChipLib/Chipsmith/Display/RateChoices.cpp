// Refresh-rate, high-bit and start-refresh-rate choices.
#include "RateChoices.h"

#include "Accessors990X.h"
#include "ChipWideSettings.h"
#include "DisplayFamilies.h"
#include "MainPart.h"
#include "NeighbourServices.h"
#include "RegisterWords.h"
#include "RowTimings.h"
#include "SettingAccessors.h"
#include "ThreeDTime.h"
#include "configDLL6619.h"

using display::Is990X;
using display::Is9919Family;
using display::Is9929Rule;
using display::Is9935Family;

namespace {

constexpr int kListSize = 100;

// Number of valid result rows, kept within the table so that the loops below cannot run past its
// end.
int Rows() {
    if (m_nResultNum < 0) return 0;
    return m_nResultNum > kResultRows ? kResultRows : m_nResultNum;
}

bool Tripled() {
    return m_n9739Mode == 2 || m_n9739Mode == 10 || m_n9739Mode == 11;
}

// The bit field of a row, by family.
int Bits(const ScanModeResult& r, int id) {
    // Each family's walk fills its own record of the row, so the bit count must be read from the
    // matching one. GetStartRefreshRateList compares this value with nHighBitsNum.
    if (id == 20) return r.mode9931.tWeight9931;
    if (Is9935Family(id)) return r.mode9935.bitCount9935;
    if (Is9919Family(id)) return r.mode9919.tNumber9919;
    if (Is9929Rule(id) || id == 6) return r.mode.nT;
    return r.nTCount;
}

// Bit count of a 9929-rule row as its high-bit value names it.
int RuleBits(const ntmodext& m) {
    // From nT2 = 9 on, the value is one higher than nT2, so 9 is shown as 10.
    // SetHighBitsNumInternal takes the 1 off again and switches 16-to-16 mode on.
    return m.nT2 < 9 ? m.nT : m.nT2 + 1;
}

int LevelCode(int level) {
    // Levels occupy steps of 32, which leaves 16 for the variant and the low four bits for the bit
    // count.
    return level == 2 ? 32 : (level == 3 ? 64 : 0);
}

// Collects list values in a fixed buffer. Entries past kListSize are dropped silently, so an
// output array of that size is enough, and CopyTo leaves the caller's entries beyond Count
// untouched.
class CList {
public:
    CList() = default;
    bool Has(int v) const { return IsValueExsist(m_v, m_n, v) == 1; }
    void Add(int v) {
        if (m_n < kListSize) m_v[m_n++] = v;
    }
    void AddOnce(int v) {
        if (!Has(v)) Add(v);
    }
    int Count() const { return m_n; }
    int At(int i) const { return m_v[i]; }
    int* Data() { return m_v; }
    void CopyTo(int* out) const {
        for (int i = 0; i < m_n; ++i) out[i] = m_v[i];
    }

private:
    int m_v[kListSize] = {};
    int m_n = 0;
};

// Leaves the mode alone when it was set by custom choice, but puts the saved fix value back in
// either case.
void SixteenOff() {
    if (m_nCustomSet16to16 == 0) Set16to16ModeInternal(0);
    SetFixValue(m_nFixValue, m_dR0Scale);
}

void SixteenOn() {
    int value = 0;
    double scale = 1.0;
    GetFixValue(&value, &scale);
    // Saves the fix value before it is neutralised, for SixteenOff to restore. The neutral pair 0
    // and 1.0 is not saved, as a second call in a row would otherwise wipe out the remembered
    // setting.
    if (value != 0 || scale != 1.0) {
        m_nFixValue = value;
        m_dR0Scale = scale;
    }
    Set16to16ModeInternal(1);
    m_nCustomSet16to16 = 0;
    SetFixValue(0, 1.0);
}

// Level, variant and bits of a 9930 value; false outside the six ranges.
bool Decode9930(int v, int& level, int& variant, int& bits) {
    // Multiples of 16 carry no bit count and are refused. For example 89 is block 5, hence level
    // 3, variant 1 and 9 bits, the reverse of 64 + 16 + 9.
    if (v < 1 || v > 95 || v % 16 == 0) return false;
    const int block = v / 16;  // 0..5
    level = block < 2 ? 0 : (block < 4 ? 2 : 3);
    variant = block % 2;
    bits = v % 16;
    return true;
}

void Apply9930(int level, int variant, int bits) {
    m_DefaultPara.nHighBitsNum = bits;
    m_DefaultPara.nBitsVariant = variant;
    // From 9 bits on, the chip needs 16-to-16 mode; fewer bits bring back the saved fix value.
    if (bits < 9)
        SixteenOff();
    else
        SixteenOn();
    Set9930Mode(level);
}

void GenBlocks() {
    const DefaultPara& d = m_DefaultPara;
    const int p = d.nSubFrameNum * d.nRepeatNum;
    GenMainPart(d.nHighBitsNum, p, 1, m_nScan, OE_FIX0LEN, OE_FIX1LEN, OE_FIX2LEN, OE_FIX3LEN,
                OE_FIX4LEN, OE_FIX0LEN + OE_FIX1LEN + OE_FIX2LEN + OE_FIX3LEN + OE_FIX4LEN, p);
    Gen9929Para();
}

}  // namespace

int IsValueExsist(const int* array, int count, int value) {
    if (array == nullptr) return 0;
    for (int i = 0; i < count; ++i)
        if (array[i] == value) return 1;
    return 0;
}

void bubbleSort(int* array, int count) {
    if (array == nullptr) return;
    for (int i = 0; i + 1 < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (array[i] > array[j]) {
                const int t = array[i];
                array[i] = array[j];
                array[j] = t;
            }
}

// Tends to put larger low four bits first, but a value above 15 at position i is exchanged with
// whatever follows, so the result depends on the input order and is not a full sort: 3, 20, 5
// becomes 5, 20, 3.
void bubbleSortUp(int* array, int count) {
    if (array == nullptr) return;
    for (int i = 0; i + 1 < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if ((array[i] & 15) < (array[j] & 15) || array[i] > 15) {
                const int t = array[i];
                array[i] = array[j];
                array[j] = t;
            }
}

int GetRefreshRateList6619(int* list, int* current, int* count) {
    const int id = nchipID;
    if (Is990X(id)) return GetRefreshRateList990X(list, current, count);
    if (bLoad != 1) return 5;
    if (list == nullptr || current == nullptr || count == nullptr) return 7;
    if (id == 22) {
        list[0] = m_DefaultPara.nSubFrameNum * m_nFieldFrequence;
        *current = list[0];
        *count = 1;
        return 0;
    }
    CList l;
    // Several scan modes can share a refresh rate; each rate is listed once.
    for (int r = 0; r < Rows(); ++r) l.AddOnce(m_ResultTable[r].nRefreshRate);
    bubbleSort(l.Data(), l.Count());
    l.CopyTo(list);
    *current = m_DefaultPara.nRefreshRate;
    *count = l.Count();
    return 0;
}

int SetRefreshRate6619(int rate) {
    const int id = nchipID;
    if (Is990X(id)) return SetRefreshRate990X(rate);
    if (bLoad != 1) return 5;
    if (id == 22) return 0;
    // The rate is not checked against the list. A change clears both lower choices, so the next
    // high-bit and start-rate lists pick their defaults for the new rate.
    if (rate != m_DefaultPara.nRefreshRate) {
        m_n16to16DirectMode = 0;
        m_DefaultPara.nRefreshRate = rate;
        nHighBitsMode = 0;
        nStartRefreshMode = 0;
    }
    return 0;
}

// Lists the high-bit values available at the chosen refresh rate and also puts the reported
// current value in force. It therefore has to follow SetRefreshRate6619 and come before
// GetStartRefreshRateList, which filters by the bits and variant stored here.
int GetHighBitsNumList(int* list, int* current, int* count) {
    const int id = nchipID;
    if (Is990X(id)) return GetHighBitsNumList990X(list, current, count);
    if (bLoad != 1) return 5;
    if (list == nullptr || current == nullptr || count == nullptr) return 7;
    if (id == 22) {
        list[0] = 1;
        *current = 1;
        *count = 1;
        return 0;
    }
    const DefaultPara& p = m_DefaultPara;
    CList l;
    for (int r = 0; r < Rows(); ++r) {
        const ScanModeResult& row = m_ResultTable[r];
        if (row.nRefreshRate != p.nRefreshRate) continue;
        if (Is9929Rule(id)) {
            const ntmodext& m = row.mode;
            bool duplicate = false;
            for (int i = 0; i < l.Count() && !duplicate; ++i) {
                const int e = l.At(i);
                // Entries above 13 stand for the second variant with 10 added, so 17 is compared
                // as 7 bits with nY2 = 1.
                duplicate = (e < 14 ? e : e - 10) == RuleBits(m) && m.nY2 == (e > 13 ? 1 : 0);
            }
            if (duplicate) continue;
            // Second-variant rows are listed in the tripled modes alone; elsewhere they match
            // neither branch and are left out.
            if (Tripled() && m.nY2 == 1)
                l.Add(m.nT + 10);
            else if (m.nY2 == 0)
                l.Add(RuleBits(m));
        } else if (id == 6) {
            // One row can give up to three values, one for each level flagged by the 9930 walk: 7
            // bits with nY2 = 1 gives 23, 55 and 87.
            for (int k : {0, 2, 3})
                if (row.nLevelFlag[k]) l.AddOnce(row.mode.nT + 16 * row.mode.nY2 + LevelCode(k));
        } else if (id == 20) {
            // The variant goes into the hundreds: 112 is variant 1 with 12 bits.
            l.AddOnce(row.mode9931.nVariant9931 * 100 + row.mode9931.tWeight9931);
        } else {
            l.AddOnce(Bits(row, id));
        }
    }
    if (m_n9933 != 0)
        bubbleSortUp(l.Data(), l.Count());
    else
        bubbleSort(l.Data(), l.Count());
    l.CopyTo(list);

    int value = l.Count() > 0 ? l.At(0) : 0;
    if (nHighBitsMode == 0) {
        if (Is9929Rule(id) && l.Count() > 0) {
            // Without an earlier choice, takes the first listed value of at most 9, and the last
            // entry when all are larger.
            value = l.At(l.Count() - 1);
            for (int i = 0; i < l.Count(); ++i)
                if (l.At(i) <= 9) {
                    value = l.At(i);
                    break;
                }
        }
    } else {
        // After an earlier choice, the value is derived from the row in force, so it follows what
        // the start-rate step selected.
        const int at = m_nDefaultIndex >= 0 && m_nDefaultIndex < kResultRows ? m_nDefaultIndex : 0;
        const ScanModeResult& row = m_ResultTable[at];
        if (Is9929Rule(id)) {
            value = Tripled() && row.mode.nY2 == 1 ? row.mode.nT + 10 : RuleBits(row.mode);
        } else if (id == 6) {
            // For any other factor the value the caller passed in through current is used, so it
            // must be initialised.
            const int f = m_n9930cFactor;
            if (f == 0 || f == 2 || f == 3)
                value = row.mode.nT + 16 * row.mode.nY2 + LevelCode(f);
            else
                value = *current;
        } else if (id == 20) {
            value = row.mode9931.nVariant9931 * 100 + row.mode9931.tWeight9931;
        } else {
            value = Bits(row, id);
        }
    }
    *current = value;
    // Also sets nHighBitsMode in most cases, so the next call reads the row in force instead of
    // picking a default.
    SetHighBitsNumInternal(value);
    *count = l.Count();
    return 0;
}

int SetHighBitsNumInternal(int value) {
    const int id = nchipID;
    if (id == 22) return 0;
    DefaultPara& p = m_DefaultPara;
    if (Is9929Rule(id)) {
        // Reverses the list coding: 17 is 7 bits in variant 1, 10 is 9 bits with 16-to-16 mode on,
        // and 9 or less is the bit count itself with the mode off.
        if (value >= 14) {
            p.nHighBitsNum = value - 10;
            p.nBitsVariant = 1;
        } else if (value >= 10) {
            p.nHighBitsNum = value - 1;
            p.nBitsVariant = 0;
            SixteenOn();
        } else {
            p.nHighBitsNum = value;
            p.nBitsVariant = 0;
            SixteenOff();
        }
    } else if (id == 6) {
        int level = 0, variant = 0, bits = 0;
        // A value that does not decode is ignored with result 0, and nHighBitsMode stays as it
        // was.
        if (!Decode9930(value, level, variant, bits)) return 0;
        Apply9930(level, variant, bits);
    } else if (id == 20) {
        p.nHighBitsNum = value % 100;
        p.nBitsVariant = value / 100;
    } else {
        p.nHighBitsNum = value;
    }
    nHighBitsMode = 1;
    return 0;
}

int SetHighBitsNum(int value) {
    const int id = nchipID;
    if (Is990X(id)) return SetHighBitsNum990X(value);
    if (bLoad != 1) return 5;
    DefaultPara& p = m_DefaultPara;
    if (id == 22) {
        p.nHighBitsNum = value;
    } else if (id == 6) {
        int level = 0, variant = 0, bits = 0;
        if (!Decode9930(value, level, variant, bits)) return 0;
        // Compared before Apply9930 overwrites the stored choice; direct mode is given up when
        // level, bits or variant differ.
        if (level != m_n9930cFactor || bits != p.nHighBitsNum || variant != p.nBitsVariant)
            m_n16to16DirectMode = 0;
        Apply9930(level, variant, bits);
    } else if (Is9929Rule(id)) {
        if (p.nHighBitsNum != (value >= 14 ? value - 10 : value)) m_n16to16DirectMode = 0;
        if (value >= 14) {
            p.nHighBitsNum = value - 10;
            p.nBitsVariant = 1;
            if (m_nCustomSet16to16 == 0) Set16to16ModeInternal(0);
        } else {
            SetHighBitsNumInternal(value);
        }
    } else {
        SetHighBitsNumInternal(value);
    }
    nHighBitsMode = 1;
    // The old start rate may not exist for the new bits, so the next start-rate list chooses
    // afresh.
    nStartRefreshMode = 0;
    return 0;
}

int GetStartRefreshRateList(int* list, int* current, int* count) {
    const int id = nchipID;
    if (Is990X(id)) return GetStartRefreshRateList990X(list, current, count);
    if (bLoad != 1) return 5;
    if (list == nullptr || current == nullptr || count == nullptr) return 7;
    if (id == 22) {
        list[0] = m_nFieldFrequence;
        *current = m_nFieldFrequence;
        *count = 1;
        return 0;
    }
    const DefaultPara& p = m_DefaultPara;
    CList l;
    for (int r = 0; r < Rows(); ++r) {
        const ScanModeResult& row = m_ResultTable[r];
        // Keeps the rows that match both earlier choices; the checks below add the variant and,
        // for chip 6, the level.
        if (row.nRefreshRate != p.nRefreshRate || Bits(row, id) != p.nHighBitsNum) continue;
        // The mask keeps the factor inside the four level flags.
        if (id == 6 && (row.mode.nY2 != p.nBitsVariant || row.nLevelFlag[m_n9930cFactor & 3] == 0))
            continue;
        if (id == 20 && row.mode9931.nVariant9931 != p.nBitsVariant) continue;
        if (Is9929Rule(id) && Tripled() && row.mode.nY2 != p.nBitsVariant) continue;
        l.AddOnce(row.nFrameRate);
    }
    bubbleSort(l.Data(), l.Count());
    l.CopyTo(list);
    // The list is ascending, so the default is the lowest start rate; an empty list gives 0.
    const int value = nStartRefreshMode != 0 ? p.nStartRefreshRate : (l.Count() > 0 ? l.At(0) : 0);
    *current = value;
    // As in the high-bit list, reading the list also puts the reported value in force.
    SetStartRefreshRateInternal(value);
    *count = l.Count();
    return 0;
}

int SetStartRefreshRate(int rate) {
    const int id = nchipID;
    if (Is990X(id)) return SetStartRefreshRate990X(rate);
    if (bLoad != 1) return 5;
    if (id == 22) return 0;
    const bool regen = id == 6 || id == 20 || Is9929Rule(id);
    if (regen && rate != m_DefaultPara.nStartRefreshRate) m_n16to16DirectMode = 0;
    // The walk and, for these families, the main block of the row found.
    SetStartRefreshRateInternal(rate);
    if (Is9929Rule(id)) {
        // Read after the call above, so that the mode switch follows the row selected for the new
        // rate.
        const int at = m_nDefaultIndex >= 0 && m_nDefaultIndex < kResultRows ? m_nDefaultIndex : 0;
        if (m_ResultTable[at].mode.nT2 < 9)
            SixteenOff();
        else
            SixteenOn();
        // The blocks are generated after 16-to-16 mode and fix value are settled.
        GenBlocks();
    }
    if (regen) {
        if (m_n3DPara != 0) GetDefault3DPara();
        calcBlack();
    } else if (Is9935Family(id) || Is9919Family(id)) {
        GenBlocks();
        calcBlack();
    }
    nStartRefreshMode = 1;
    return 0;
}
