// The big value of the fixed-OE block follows from the shift length, the
// shift clock, the line or scan count and the JiangPing bit of word 18. The
// entries are physical words: no chip mapping applies to them.
#include "FixOEBigValue.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "configDLL6619.h"

namespace {

// Largest value that fits the 13 bits above the three flag bits.
constexpr int64_t kCap = 8191;

// Replaces bits 3 to 15 and keeps the low three. Values above the cap are stored as 8191, and
// entries outside the image are skipped.
void Put(int entry, int64_t value) {
    const int addr = FIXOEADDR + entry;
    if (addr < 0 || addr >= kImageWords) return;
    if (value > kCap) value = kCap;
    usMain[addr] = static_cast<uint16_t>((static_cast<uint16_t>(value) << 3) | (usMain[addr] & 7));
}

void PutFirstEight(int64_t value) {
    for (int e = 0; e < 8; ++e) Put(e, value);
}

// The fraction is dropped before any product is formed: 12.9 counts as 12. The 64-bit type keeps
// the products below from overflowing an int.
int64_t F() {
    return static_cast<int64_t>(dFrequence);
}

// Doubles the width when bit 8 of word 18 is set. The bit is read from the image at the time of
// the call, so word 18 must already hold its final value.
int64_t H() {
    return ((usMain[18] >> 8) & 1) + 1;
}

int Ceil(double x) {
    return static_cast<int>(std::ceil(x));
}

int64_t Max(int64_t a, int64_t b) {
    return a > b ? a : b;
}

bool InModes(std::initializer_list<int> modes) {
    for (int m : modes)
        if (m_n9739Mode == m) return true;
    return false;
}

// Lines per row group: the row charge mode divides 16 in the given modes.
int LineGroups(std::initializer_list<int> chargedModes) {
    const double p = std::pow(2.0, m_nRowChargeMode);
    for (int m : chargedModes)
        if (m_n9739Mode == m) return Ceil(m_nTotalLine / (16.0 / p));
    return Ceil(m_nTotalLine / 8.0);
}

// Least count for mode 15. 60 lines make 8 groups, and (8 * 6 + 8) / 16 = 3.5 rounds up to 4.
int M15() {
    return Ceil((Ceil(m_nTotalLine / 8.0) * 6.0 + 8.0) / 16.0);
}

// Row-decoder value of the 9935, 9930 and 9919 families.
int64_t RowValue(int64_t d) {
    return F() * (32 * (d + 1) + 24) * H() / 8 + 1;
}

// The floor is in units of 16 shift clocks. A shift length of 128 gives 8, so a floor of 9 wins,
// and F() = 10 with H() = 1 gives 10 * 168 / 8 = 210.
int64_t ShiftValue(int64_t floor, bool m15) {
    int64_t m = Max(m_nShiftLen / 16, floor);
    if (m15 && m_n9739Mode == 15) m = Max(m, M15());
    return F() * (16 * m + 24) * H() / 8;
}

void Put9929(int64_t value) {
    Put(0, value);
    if (m_nControlCardId == 3) Put(5, value);
}

// Modes 10 and 11, common to both 9929 routines; false in the other modes.
bool Rows9929() {
    int64_t d = 0;
    if (m_n9739Mode == 11)
        d = Max(Ceil(m_nTotalLine / 8.0), m_nShiftLen / 32);
    else if (m_n9739Mode == 10)
        d = Max(LineGroups({10}), m_nShiftLen / 32);
    else
        return false;
    Put(0, F() * (32 * (d + 1) + 10) * H());
    return true;
}

void RowDecoder9929() {
    const int64_t b = Max(m_nShiftLen / 32 + 1, LineGroups({7}) + 1);
    Put9929(F() * (32 * b + 10) * H());
}

}  // namespace

void calcFIXOEBigValue9961() {
    Put(0, (m_nShiftLen + 20) * F() * H());
}

// The row modes use frequence instead of dFrequence and leave out H(). Shift length 128 at
// frequence 10 gives 180 in entries 0 to 6 and 200 in entry 7.
void calcFIXOEBigValue9936_New() {
    if (InModes({6, 7, 8, 10, 11})) {
        const int64_t a = static_cast<int64_t>(frequence) * (m_nShiftLen / 16 + 1) * 2;
        for (int e = 0; e < 7; ++e) Put(e, a);
        Put(7, a + 2 * static_cast<int64_t>(frequence));
        return;
    }
    PutFirstEight(ShiftValue(9, true));
}

void calcFIXOEBigValue9935() {
    if (InModes({6, 7, 8, 10, 11})) {
        PutFirstEight(RowValue(Max(LineGroups({7, 10}), m_nShiftLen / 32)));
        return;
    }
    PutFirstEight(ShiftValue(9, true));
}

void calcFIXOEBigValue9930_v5() {
    if (InModes({6, 7, 8, 10, 11}))
        calcFIXOEBigValue9935();
    else if (m_n9739Mode == 2)
        PutFirstEight(ShiftValue(18, false) + 1);
    else
        PutFirstEight(ShiftValue(17, true) + 1);
}

void calcFIXOEBigValue9930() {
    if (InModes({6, 7, 8}))
        PutFirstEight(RowValue(Max(LineGroups({7}), m_nShiftLen / 32)));
    else
        PutFirstEight(ShiftValue(13, false));
}

void calcFIXOEBigValue9919() {
    if (InModes({6, 7, 8})) {
        PutFirstEight(RowValue(Max(LineGroups({7}), m_nShiftLen / 16)));
        return;
    }
    // The extra one is added before the floor of 14 is applied. Scan 32 and shift length 256 give
    // Max(2, 16) + 1 = 17.
    int64_t m = Max(Max(Ceil(m_nScan / 16.0), m_nShiftLen / 16) + 1, 14);
    if (m_n9739Mode == 15) m = Max(m, M15());
    PutFirstEight(F() * (16 * m + 24) * H() / 8 + 1);
}

void calcFIXOEBigValue9929_v4() {
    if (Rows9929()) return;
    // Modes 6 to 8 have no value of their own here: they take the 9929's.
    if (InModes({6, 7, 8})) {
        RowDecoder9929();
        return;
    }
    const int64_t b = Max(m_nShiftLen / 32 + 1, Ceil(m_nTotalLine / 16.0) + 1);
    const int64_t k = nSclk_mode + 1;
    // The second term is a floor that grows with the shift clock mode: k = 1 gives 9 and k = 2
    // gives 17. For k = 2 and b = 5 the product is 10, so 17 is used.
    const int64_t m = Max(k * b, Ceil(k * 135 / 16.0));
    Put9929(F() * (16 * m + 24) * H() + 1);
}

void calcFIXOEBigValue9929() {
    if (Rows9929()) return;
    if (InModes({6, 7, 8}))
        RowDecoder9929();
    else
        Put9929(F() * (m_nShiftLen + 20) * H());
}

// The first match wins, so tests with a version or the start colour bit stand before the plain
// ones for the same chip. A chip that matches nothing keeps its block unchanged.
void calcFIXOEBigValue() {
    const int id = nchipID;
    const int ver = m_nVersionID;
    if (id == 22) return;
    if ((id == 12 || id == 17) && (m_nStartColor2 & 2) != 0)
        calcFIXOEBigValue9936_New();
    else if (id == 12 || id == 17 || id == 8)
        calcFIXOEBigValue9935();
    else if (id == 5)
        calcFIXOEBigValue9961();
    else if ((id == 6 && ver == 5) || ((id == 4 || id == 10) && ver == 8) || id == 20)
        calcFIXOEBigValue9930_v5();
    else if (id == 6)
        calcFIXOEBigValue9930();
    else if (id == 7 || id == 11 || id == 9)
        calcFIXOEBigValue9919();
    else if ((id == 4 || id == 10) && ver == 3)
        calcFIXOEBigValue9930();
    else if ((id == 4 || id == 10) && ver == 4)
        calcFIXOEBigValue9929_v4();
    else if (id == 4 || id == 10)
        calcFIXOEBigValue9929();
}
