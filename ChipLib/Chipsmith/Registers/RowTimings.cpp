// The 16-to-16 mode with its register fields per chip, and the row timings:
// the row down time in the fixed-OE entries, the OE end and scan shift times
// of the 32-bit image.
#include "RowTimings.h"
#include "ChipFamilies.h"

#include <initializer_list>
#include <vector>

#include "Accessors990X.h"
#include "NeighbourServices.h"
#include "configDLL6619.h"

int32_t m_nCustomSet16to16 = 1;

namespace {

bool IsOneOf(int id, std::initializer_list<int> ids) {
    for (int i : ids)
        if (id == i) return true;
    return false;
}

const ScanModeResult& Chosen() {
    const int i = m_nDefaultIndex;
    return m_ResultTable[(i < 0 || i >= kResultRows) ? 0 : i];
}

void Field(int addr, int low, int high, int value) {
    SetBit16(addr, low, high, static_cast<uint16_t>(value), false, false);
}

// The T count in its two 2-bit fields.
void WriteTCount(int t) {
    Field(IP_ADDR + 8, 0, 1, t & 3);
    Field(IP_ADDR + 10, 4, 5, (t >> 2) & 3);
}

// Mode 2 is stored as -1; a one-bit field takes its low bit only.
void WriteNuvalo(int stored) {
    Field(IP_ADDR + 10, 5, 5, stored & 1);
    Field(IP_ADDR + 10, 4, 4, 0);
}

int PulseSum() {
    return m_nPulse + m_nLowPulse;
}

void ClearRaiseFlag(int k, bool shifted) {
    SetBit16(978 - gMaxLineOffset + k / 16, k % 16, k % 16, 0, shifted, false);
}

struct SRowDown {
    int bound;
    std::vector<int> entries;
    std::vector<int> flags;
    bool shifted;  // flags cleared with the shift flag
};

// Where the chip keeps its row down time; false for the 32-bit image chips.
bool RowDownPlaces(SRowDown& p) {
    const int id = nchipID, ver = m_nVersionID, mode = m_n9739Mode;
    const int P = PulseSum();
    if (id == 5) {
        p = {P, {7}, {7}, false};
    } else if ((id == 8 && (ver == 9 || ver == 10)) || id == 12 || id == 17) {
        p = {P, {7, 16, 25}, {3}, false};
    } else if (id == 8) {
        p = mode == 2 ? SRowDown{P, {7, 16, 25}, {3}, false} : SRowDown{P, {7, 370}, {3}, false};
    } else if (id == 20) {
        p = {P, {7}, {7}, true};
    } else if (IsOneOf(id, {6, 7, 11, 9}) || (id == 4 && (ver == 3 || ver == 8)) ||
               (id == 10 && ver == 8)) {
        const int bound = IsOneOf(id, {7, 11, 9}) ? P : 2 * P;
        p = mode == 2 ? SRowDown{bound, {7, 28, 49}, {7, 28, 49}, false}
                      : SRowDown{bound, {7}, {7}, true};
    } else if (id == 4 || id == 10) {
        const bool card3 = m_nControlCardId == 3;
        if (mode == 10 || mode == 11)
            p = {2 * P, {7, 36, 65}, {7, 36, 65}, false};
        else if (mode == 2)
            p = {2 * P, {7, 28, 49}, {7, 28, 49}, false};
        else if (ver == 4)
            p = {2 * P, {7}, {7}, card3};
        else
            p = {2 * P, {7, 23}, {7, 23}, card3};
    } else {
        return false;
    }
    return true;
}

}  // namespace

int Set16to16Mode(int mode) {
    if (Is990X(nchipID)) return Set16to16Mode990X(mode);
    if (bLoad != 1) return 5;
    if (mode == 1 && m_n16to16Mode != 0) m_nCustomSet16to16 = 1;
    if (nchipID == 22) {
        m_n16to16Mode = 1 - mode;
        Field(8, 12, 12, m_n16to16Mode & 1);
        return 0;
    }
    return Set16to16ModeInternal(mode);
}

int Set16to16ModeInternal(int mode) {
    if (bLoad != 1) return 5;
    const int id = nchipID;
    const ScanModeResult& row = Chosen();
    const bool narrow = IsOneOf(id, {12, 17, 8});
    if (mode < 0 || mode > (narrow ? 1 : 2)) return 6;
    if (!IsOneOf(id, {7, 11, 9, 12, 17, 8, 20, 4, 10, 5, 6})) {
        m_n16to16Mode = mode;
        uData[67] = (uData[67] & ~3u) | static_cast<uint32_t>(mode);
        return 0;
    }
    const int stored = 1 - mode;
    m_n16to16Mode = stored;
    if (IsOneOf(id, {7, 11, 9})) {
        if (m_nJianModeNuvalo == 1)
            WriteNuvalo(stored);
        else
            WriteTCount(stored == 1 ? row.mode9919.t16Count9919 : 0);
    } else if (narrow) {
        Field(IP_ADDR + 10, 5, 5, stored & 1);
    } else if (id == 20) {
        Field(IP_ADDR + 8, 0, 1, stored == 1 ? (row.mode9931.tSteps9931 - 2) & 3 : 0);
    } else {
        const bool nuvaloChip = IsOneOf(id, {4, 5, 6}) || (id == 10 && m_nVersionID == 8);
        if (m_nJianMode == 1 && m_nJianModeNuvalo == 1 && nuvaloChip)
            WriteNuvalo(stored);
        else
            WriteTCount(stored == 1 ? row.mode.nT2 : 0);
    }
    return 0;
}

int Get16to16Mode(int* mode) {
    if (Is990X(nchipID)) return Get16to16Mode990X(mode);
    if (bLoad != 1) return 5;
    if (mode != nullptr) *mode = 1 - m_n16to16Mode;
    return 0;
}

int GetOEEndTime(int* time) {
    if (bLoad != 1) return 5;
    if (IsOneOf(nchipID, {4, 10, 5, 6, 7, 11, 9, 8, 12, 17, 20})) return 0;
    if (time != nullptr) *time = m_nOEEndTime;
    return 0;
}

int SetRowDownTime(int time) {
    if (bLoad != 1) return 5;
    if (nchipID == 22) return 0;
    SRowDown p;
    if (!RowDownPlaces(p)) {
        if (time < 0 || time > 31) return 6;
        m_nRowDownTime = time;
        uData[66] = (uData[66] & ~(31u << 10)) | (static_cast<uint32_t>(time) << 10);
        return 0;
    }
    int current = 0;
    GetRowDownTime(&current);
    if (current == time) return 0;
    m_n16to16DirectMode = 0;
    const int v = time > p.bound ? time : p.bound;
    m_nRowDownTime = v;
    // As the other column and row timings: no upper bound, the entry keeps
    // the low 13 bits.
    for (int e : p.entries) Field(FIXOEADDR + e, 3, 15, v & 0x1FFF);
    if (m_nVersionID > 1)
        for (int k : p.flags) ClearRaiseFlag(k, p.shifted);
    // The black-time compensation depends on the row timings.
    calcBlack();
    return 0;
}

int GetRowDownTime(int* time) {
    if (bLoad != 1) return 5;
    const int id = nchipID;
    int v = m_nRowDownTime;
    if (id == 22) {
        v = 0;
    } else if (IsOneOf(id, {12, 17, 8, 20, 7, 11, 9, 4, 10, 6})) {
        uint16_t entry = 0;
        GetBit16(FIXOEADDR + 7, 3, 15, &entry, false, false);
        const int bound = IsOneOf(id, {4, 10, 6}) ? 2 * PulseSum() : PulseSum();
        v = entry > bound ? entry : bound;
        m_nRowDownTime = v;
    }
    if (time != nullptr) *time = v;
    return 0;
}

int SetScanShiftTime(int time) {
    if (bLoad != 1) return 5;
    if (IsOneOf(nchipID, {4, 10, 5, 6, 7, 11, 9, 8, 12, 17, 20})) return 0;
    if (time < 0 || time > 31) return 6;
    m_nScanShiftTime = time;
    uData[66] = (uData[66] & ~(31u << 5)) | (static_cast<uint32_t>(time) << 5);
    return 0;
}

int GetScanShiftTime(int* time) {
    if (bLoad != 1) return 5;
    if (IsOneOf(nchipID, {4, 10, 5, 6, 7, 11, 9, 8, 12, 17, 20})) return 0;
    if (time != nullptr) *time = m_nScanShiftTime;
    return 0;
}
