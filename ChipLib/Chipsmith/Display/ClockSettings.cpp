// System clock, shift clock and the shift-clock list.
#include "ClockSettings.h"

#include <cmath>
#include <cstdint>

#include "Accessors990X.h"
#include "DisplayFamilies.h"
#include "FixOEBigValue.h"
#include "NeighbourServices.h"
#include "RegisterWords.h"
#include "ScanModes.h"
#include "configDLL6619.h"

using display::Is16Bit;
using display::Is32Bit;
using display::Is990X;

namespace {

// Callers take a result of 0 as a refusal. They try a candidate here before changing Tsclk or the
// divider, so the old settings are still there for RestoreRows.
int Refresh(int shiftLen, int sysClock, double divider) {
    return calcRefreshRate(shiftLen, m_nScan, static_cast<double>(sysClock), divider, g_dT1, g_dT2,
                           m_nFieldFrequence);
}

// The rows of the settings in force, after a refused candidate emptied them.
void RestoreRows() {
    Refresh(m_nShiftLen, Tsclk, dFrequence);
}

void Put32(int word, int low, int high, uint32_t value) {
    const uint32_t width = static_cast<uint32_t>(high - low + 1);
    // A full 32-bit field needs its own case, since shifting a 32-bit value by 32 is undefined.
    const uint32_t mask = (width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1u)) << low;
    // Bits of the value beyond the field are dropped, so neighbouring fields survive an oversized
    // value.
    uData[word] = (uData[word] & ~mask) | ((value << low) & mask);
}

// The variables take the whole divider while word 3 keeps its low eight bits. Both halves of word
// 5 get a quarter of it less one, held at 0 for small dividers: 40 gives 9, and 3 gives 0.
void WriteDu9832Divider(int d) {
    frequence = d;
    dFrequence = d;
    regwords::Put(3, 0, 7, d & 0xFF);
    const int q = d / 4 - 1 < 0 ? 0 : (d / 4 - 1) & 0xFF;
    regwords::Put(5, 0, 7, q);
    regwords::Put(5, 8, 15, q);
}

}  // namespace

int GetSystemClock6619(int* mhz) {
    if (Is990X(nchipID)) return GetSystemClock990X(mhz);
    if (bLoad != 1) return 5;
    if (mhz == nullptr) return 7;
    *mhz = Tsclk;
    return 0;
}

int SetSystemClock6619(int mhz) {
    const int id = nchipID;
    if (Is990X(id)) return SetSystemClock990X(mhz);
    if (bLoad != 1) return 5;
    if (Is32Bit(id)) {
        // 32-bit word 100 keeps the clock in 16 bits.
        if (mhz <= 0 || mhz > 0xFFFF) return 6;
        if (mhz == Tsclk) return 0;
        // The trial empties the rows when it fails, so they are rebuilt from the unchanged Tsclk
        // before returning.
        if (Refresh(m_nShiftLen, mhz, dFrequence) == 0) {
            RestoreRows();
            return 6;
        }
        Put32(100, 16, 31, static_cast<uint32_t>(mhz));
        Tsclk = mhz;
        SetDefaultValue();
        return 0;
    }
    // Word 1000 keeps the clock in 8 bits.
    if (mhz <= 19 || mhz > 255) return 6;
    if (mhz == Tsclk) return 0;
    // This chip takes the clock without a refresh trial and without SetDefaultValue or calcBlack.
    if (id == 22) {
        Tsclk = mhz;
        regwords::Put(1000, 8, 15, mhz);
        return 0;
    }
    if (Refresh(m_nShiftLen, mhz, dFrequence) == 0) {
        RestoreRows();
        return 6;
    }
    m_n16to16DirectMode = 0;
    regwords::Put(1000, 8, 15, mhz);
    Tsclk = mhz;
    SetDefaultValue();
    calcBlack();
    return 0;
}

int GetShiftClock6619(double* mhz) {
    if (Is990X(nchipID)) return GetShiftClock990X(mhz);
    if (bLoad != 1) return 5;
    // A divider of 0 is refused here, ahead of the division.
    if (mhz == nullptr || frequence == 0) return 7;
    *mhz = static_cast<double>(Tsclk) / frequence;
    return 0;
}

// Returns the largest divider that still reaches the field frequency, or 0 if none can be worked
// out. With m_nScan 8, length 100, clock 100 and 60 Hz, 1666666 clocks over 257630 per step give
// 6.
int CalcFrqDiv9832(int shiftLen, int sysClock, double fieldFreq) {
    const int k = m_nScan <= 8 ? 32 : 16;
    // Written before the input checks, so word 7 changes even when the result is 0.
    regwords::Put(7, 0, 7, k - 1);
    if (!(fieldFreq > 0.0)) return 0;
    const double n = static_cast<double>(sysClock) / fieldFreq * 1000000.0;
    // The negated test also catches NaN, and the upper bound keeps the conversion to 64 bits
    // within range.
    if (!(n >= 0.0) || n >= 9.0e18) return 0;
    const int64_t clocks = static_cast<int64_t>(n);
    const int64_t perStep =
        10 * (static_cast<int64_t>(shiftLen) + 39 +
              static_cast<int64_t>(m_nScan) * (static_cast<int64_t>(k) * shiftLen + 3));
    if (perStep <= 0) return 0;
    const int64_t m = clocks / perStep;
    return m > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(m);
}

// The caller's array needs room for up to 248 entries. Dividers run downwards, so the slowest
// clock comes first. On some chips listing also changes the clock in force, when the present
// divider is above the computed limit.
int GetShiftClockList6619(double* list, int* count) {
    const int id = nchipID;
    if (Is990X(id)) return GetShiftClockList990X(list, count);
    if (bLoad != 1) return 5;
    if (list == nullptr || count == nullptr) return 7;
    int n = 0;
    auto put = [&](int first, int last, int step) {
        for (int d = first; d >= last && n < 248; d -= step)
            list[n++] = static_cast<double>(Tsclk) / d;
    };
    if (id == 22) {
        int m = CalcFrqDiv9832(m_nShiftLen, Tsclk, m_nFieldFrequence);
        // Dividers 255 down to 8 make exactly the 248 entries that put allows.
        if (m > 255) m = 255;
        put(m, 8, 1);
        *count = n;
        // An empty list has no entry to put in force.
        if (frequence > m && n > 0) SetShiftClock6619(list[0]);
        return 0;
    }
    switch (id) {
        case 4:
        case 5:
        case 6:
        case 7:
        case 10:
        case 11:
            if (nSclk_mode == 1)
                put(128, 8, 2);
            else
                put(64, 7, 1);
            break;
        case 8:
        case 12:
        case 17:
        case 20: {
            if (nSclk_mode == 1) {
                put(40, 8, 2);
                break;
            }
            // These modes count three times the scans, which cuts the largest usable divider to
            // about a third.
            const bool tripled = m_n9739Mode == 2 || m_n9739Mode == 10 || m_n9739Mode == 11;
            const int64_t scanX = tripled ? 3 * static_cast<int64_t>(m_nScan) : m_nScan;
            // Largest divider that keeps the field frequency. Clock 160, 60 Hz, 48 scans and
            // length 128 give 36, so the list runs from 36 to 4. It stays 0 when a divisor is not
            // positive.
            int64_t m = 0;
            if (m_nFieldFrequence > 0 && scanX > 0 && m_nShiftLen > 0)
                m = ((static_cast<int64_t>(Tsclk) * 1000000 / m_nFieldFrequence) / scanX / 12) /
                    m_nShiftLen;
            put(m < 64 ? static_cast<int>(m) : 64, 4, 1);
            *count = n;
            // A limit below 4 leaves the list empty; returning here also keeps list[0] from being
            // read unset.
            if (n == 0) return 7;
            if (frequence > m) SetShiftClock6619(list[0]);
            return 0;
        }
        case 9:
            put(64, 4, 1);
            break;
        default:
            if (id == 3)
                put(64, 8, 2);
            else
                put(32, 7, 1);
            break;
    }
    *count = n;
    return 0;
}

int SetShiftClock6619(double mhz) {
    const int id = nchipID;
    if (Is990X(id)) return SetShiftClock990X(mhz);
    if (bLoad != 1) return 5;
    // A clock of 0 or below, or one so fast that the divider rounds to 0,
    // has no divider.
    if (!(mhz > 0.0) || !std::isfinite(mhz)) return 6;
    // Adding 0.5 picks the nearest whole divider: clock 160 and a request of 15 give 11.
    const double q = static_cast<double>(Tsclk) / mhz + 0.5;
    if (!(q >= 1.0) || q >= 2147483647.0) return 6;
    const int d = static_cast<int>(q);
    if (id == 22) {
        WriteDu9832Divider(d);
        return 0;
    }
    const bool half = Is16Bit(id) ? nSclk_mode == 1 : id == 3;
    // A request within 0.01 of the clock in force counts as unchanged and skips the recalculation.
    if (Is16Bit(id) && frequence != 0) {
        const double current = static_cast<double>(Tsclk) / frequence;
        if (mhz - current < 0.01 && current - mhz < 0.01) return 0;
    }
    const int candidate = half ? d / 2 : d;
    if (Refresh(m_nShiftLen, Tsclk, candidate) == 0) {
        RestoreRows();
        return 6;
    }
    // Changed only after the trial passes, since RestoreRows relies on the old dFrequence.
    frequence = d;
    dFrequence = half ? d / 2.0 : d;
    SetDefaultValue();
    const int D = static_cast<int>(dFrequence);
    if (Is16Bit(id)) {
        m_n16to16DirectMode = 0;
        regwords::Put(1011, 0, 7, D & 0xFF);
        // The divider less one needs six bits, split over two words: 40 is stored as 7 here and 1
        // in IP_ADDR + 13.
        regwords::Put(IP_ADDR, 4, 8, (D - 1) & 31);
        regwords::Put(IP_ADDR + 13, 1, 1, ((D - 1) >> 5) & 1);
        calcFIXOEBigValue();
    } else {
        // Five bits: a larger divider must not reach the neighbouring fields.
        Put32(64, 11, 15, static_cast<uint32_t>(D - 1) & 31u);
    }
    return 0;
}
