// Mode information, 32-port, data phase and high-frequency status.
#include "ModeInformation.h"
#include "ChipFamilies.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "FixOEBigValue.h"
#include "NeighbourServices.h"
#include "RowDecoder.h"
#include "ScanModes.h"
#include "Sc9919.h"
#include "WeightedOe9918.h"
#include "configDLL6619.h"

namespace {

// Bound on the entries read through a shift-table pointer. The pointers carry no length, so
// ShiftWords refuses a larger count instead of reading on.
constexpr int kShiftEntries = 256;

bool InModes(std::initializer_list<int> modes) {
    return std::find(modes.begin(), modes.end(), m_n9739Mode) != modes.end();
}

// The cast keeps the low 16 bits, so a negative or oversized value is cut here without notice;
// callers check their ranges first.
void Write(int addr, int low, int high, int value) {
    SetBit16(addr, low, high, static_cast<uint16_t>(value), false, false);
}

// Chips 4 and 10 belong to the group at version 8 alone. At other versions they take their row
// count from ShiftRows, so this test has to come before the plain id tests.
bool Is9930Group(int id) {
    return id == 6 || id == 13 || ((id == 4 || id == 10) && m_nVersionID == 8);
}

// An index outside the table falls back to row 0, so callers may use the reference without a check
// of their own.
const ScanModeResult& Row() {
    return m_ResultTable[(m_nDefaultIndex >= 0 && m_nDefaultIndex < kResultRows) ? m_nDefaultIndex
                                                                                 : 0];
}

bool SpecialRows() {
    return m_nSpecial != 0 && (Row().nRefreshRate == 3000 || Row().nRefreshRate == 3960);
}

// Shift-table entries of the 9930 group: head, then the repeated part.
int GroupShiftCount() {
    // The high and mid parts count once and the low part once per group and repeat: 4 high, 3 mid,
    // 2 low slots, 3 groups and 2 repeats give 4 + 3 + 12 = 19.
    const ntmodext& m = Row().mode;
    return m.nHighBits + m.nMidBits + m.nLowSlots * m.nGroups * m.nRepeat;
}

// Rows of the 9929 (other versions) and 9961 table.
int ShiftRows() {
    // In special mode these two refresh rates have fixed row counts, which take precedence over
    // the sub-frame number of the default parameters.
    if (m_nSpecial != 0 && Row().nRefreshRate == 3000) return 18;
    if (m_nSpecial != 0 && Row().nRefreshRate == 3960) return 21;
    return m_DefaultPara.nSubFrameNum;
}

// Words of a shift table times 16; false when it is not there or does not
// fit.
bool ShiftWords(const int32_t* source, int n, int limit, uint16_t* table, int capacity) {
    // Capacity is in bytes and an entry takes two, so 20 entries need 40. Every check comes before
    // the first write, which is why a false result leaves the table untouched. The limit is tested
    // before doubling, so the product stays small.
    if (source == nullptr || n < 0 || n > limit || 2 * n > capacity) return false;
    for (int i = 0; i < n; ++i) table[i] = static_cast<uint16_t>(source[i] * 16);
    return true;
}

// n rows of t slot values, the last row first and in each row its last
// slot first, each value shifted left by four; false when the rows lie past
// the source or do not fit.
template <typename Source>
bool SlotRows(Source value, int entries, int t, int n, uint16_t* table, int capacity) {
    // The products are formed in 64 bits so that large counts cannot overflow past the check. Zero
    // rows are accepted and write nothing; zero slots are refused, as the row's last slot would
    // then lie before its start.
    if (t < 1 || n < 0 || static_cast<long long>(t) * n > entries || 2LL * t * n > capacity)
        return false;
    int out = 0;
    // With 3 slots and 2 rows the source indices come out as 5, 3, 4, 2, 0, 1.
    for (int g = n - 1; g >= 0; --g) {
        table[out++] = static_cast<uint16_t>(value(g * t + t - 1) << 4);
        for (int k = 0; k < t - 1; ++k) table[out++] = static_cast<uint16_t>(value(g * t + k) << 4);
    }
    return true;
}

}  // namespace

// The result is built in a local array from the record that belongs to the chip family, then
// copied to the pointers that are not null. Without a loaded image the outputs keep their old
// contents.
int GetControlInfor(int* a, int* b, int* c, int* d) {
    if (bLoad != 1) return 5;
    const int id = nchipID;
    const ScanModeResult& row = Row();
    int v[4] = {0, 0, 0, 1};
    if (id == 22) {
        v[0] = 1;
    } else if (Is9930Group(id)) {
        // Groups and repeats are folded into the third value and the fourth stays 1, so the first
        // three add up to GroupShiftCount.
        const ntmodext& m = row.mode;
        v[0] = m.nHighBits;
        v[1] = m.nMidBits;
        v[2] = m.nLowSlots * m.nGroups * m.nRepeat;
    } else if (id == 20) {
        v[0] = row.mode9931.nHalfSubframes + row.mode9931.tSteps9931;
    } else if (Is9935Family(id)) {
        v[0] = row.mode9935.bitCount9935;
    } else if (id == 7 || id == 11 || id == 9) {
        v[0] = row.mode9919.lineUnitsA9919;
        v[1] = row.mode9919.lineUnitsB9919;
        v[3] = row.mode9919.groupCount9919;
    } else {
        // The 32-bit-image chips' rows carry no record: their copy reads 0.
        const ntmodext& m = row.mode;
        v[0] = m.nHighBits;
        v[1] = m.nMidBits;
        // Special rows fold the groups into the third value; ordinary rows report low slots and
        // groups separately.
        if (SpecialRows()) {
            v[2] = m.nLowSlots * m.nGroups;
        } else {
            v[2] = m.nLowSlots;
            v[3] = m.nGroups;
        }
    }
    int* out[4] = {a, b, c, d};
    for (int k = 0; k < 4; ++k)
        if (out[k] != nullptr) *out[k] = v[k];
    return 0;
}

// For chips other than 16 and 22, slots times rows is the number of 16-bit words GetParaTable
// writes in the same state, so a caller can size its buffer as twice that product in bytes.
int GetBitsSubFrameNum(int* slots, int* rows, int* groups) {
    const int id = nchipID;
    if (id == 16) return GetBitsSubFrameNum990X(slots, rows, groups);
    if (bLoad != 1) return 5;
    const DefaultPara& p = m_DefaultPara;
    int v[3] = {1, 0, 1};
    if (id == 22) {
        v[0] = m_nScan > 8 ? 10 : 20;
        v[1] = p.nSubFrameNum;
    } else if (Is9930Group(id)) {
        v[1] = GroupShiftCount();
    } else if (id == 20) {
        v[1] = Row().mode9931.nHalfSubframes + Row().mode9931.tSteps9931;
    } else if (Is9935Family(id)) {
        v[1] = Row().mode9935.bitCount9935;
    } else if (id == 7 || id == 11 || id == 9) {
        v[0] = p.nHighBitsNum;
        v[1] = p.nSubFrameNum;
        v[2] = p.nRepeatNum;
    } else if (id == 4 || id == 10 || id == 5) {
        v[1] = ShiftRows();
        v[2] = p.nRepeatNum;
    } else {
        v[0] = p.nHighBitsNum;
        v[1] = ShiftRows();
        while (p.nRepeatNum + m_nDeltaN < 1) ++m_nDeltaN;
        // The loop before this line raises the global m_nDeltaN until the sum reaches 1, so this
        // getter can change state. A repeat number of 2 with a delta of -4 ends with delta -1 and
        // one group.
        v[2] = p.nRepeatNum + m_nDeltaN;
    }
    if (slots != nullptr) *slots = v[0];
    if (rows != nullptr) *rows = v[1];
    if (groups != nullptr) *groups = v[2];
    return 0;
}

int GetParaTable(uint16_t* table, int capacity) {
    const int id = nchipID;
    if (id == 16) {
        // The twin writes one byte per slot of its own count.
        int slots = 0, rows = 0, groups = 0;
        const int rc = GetBitsSubFrameNum990X(&slots, &rows, &groups);
        if (rc != 0) return rc;
        // This table has one byte per slot, so the count is compared with the byte capacity
        // without doubling.
        if (table == nullptr || slots < 0 || slots > capacity) return 7;
        return GetParaTable990X(reinterpret_cast<unsigned char*>(table));
    }
    if (bLoad != 1) return 5;
    if (table == nullptr || capacity < 0) return 7;
    if (id == 22) {
        const int n = m_nScan > 8 ? 10 : 20;
        if (n > capacity) return 7;
        unsigned char* bytes = reinterpret_cast<unsigned char*>(table);
        // The bytes count down to 0: from 19 for a scan of up to 8, from 9 for a larger one.
        for (int i = 0; i < n; ++i) bytes[i] = static_cast<unsigned char>(n - 1 - i);
        return 0;
    }
    // The group test runs first because chips 4 and 10 at version 8 also match the later id test,
    // which would use another row count.
    bool written = false;
    if (Is9930Group(id))
        written = ShiftWords(new_shift_tbl, GroupShiftCount(), kShiftEntries, table, capacity);
    else if (id == 20)
        written = ShiftWords(Row().mode9931.pShiftTable,
                             Row().mode9931.nHalfSubframes + Row().mode9931.tSteps9931,
                             kShiftEntries, table, capacity);
    else if (Is9935Family(id))
        written = ShiftWords(Row().mode9935.pShiftTable, Row().mode9935.bitCount9935, kShiftEntries,
                             table, capacity);
    else if (id == 4 || id == 10 || id == 5)
        written = ShiftWords(new_shift_tbl, ShiftRows(), kShiftEntries, table, capacity);
    else if (id == 7 || id == 11 || id == 9)
        written = SlotRows([](int i) { return Toe9919[i].nNextBit; }, kToe9919Records,
                           m_DefaultPara.nHighBitsNum, m_DefaultPara.nSubFrameNum, table, capacity);
    else
        written = SlotRows([](int i) { return m_par.slots[i].nWidthB; }, 512,
                           m_DefaultPara.nHighBitsNum, ShiftRows(), table, capacity);
    return written ? 0 : 7;
}

// The global is stored before the chip is looked at, so Get32Port returns the new value even where
// no register is written: on chip 22, and on image chips in mode 2.
int Set32Port(int value) {
    if (bLoad != 1) return 5;
    if (value != 0 && value != 1) return 6;
    m_n32Port = value;
    const int id = nchipID;
    if (id == 22) return 0;
    if (IsImageChip(id)) {
        if (m_n9739Mode != 2) Write(IP_ADDR + 10, 6, 6, value);
        return 0;
    }
    uData[68] = (uData[68] & ~(1u << 12)) | (static_cast<uint32_t>(value) << 12);
    return 0;
}

int Get32Port(int* value) {
    if (bLoad != 1) return 5;
    if (value != nullptr) *value = m_n32Port;
    return 0;
}

int SetDataPhase(int red, int green, int blue) {
    if (bLoad != 1) return 5;
    const int id = nchipID;
    if (id == 22) return 0;
    if (IsImageChip(id)) {
        // Image chips have two bits for red and one for green. Blue is neither checked nor stored
        // for them.
        if (red < 0 || red > 3 || green < 0 || green > 1) return 6;
        if (red == m_nRDataPhase && green == m_nGDataPhase) return 0;
        // Reached on a real change only; setting the same phases again leaves the direct mode in
        // force.
        m_n16to16DirectMode = 0;
        m_nRDataPhase = red;
        m_nGDataPhase = green;
        Write(16, 14, 15, red);
        Write(17, 0, 0, green);
        return 0;
    }
    auto in = [](int v) { return v >= 0 && v <= 7; };
    if (!in(red) || !in(green) || !in(blue)) return 6;
    m_nRDataPhase = red;
    m_nGDataPhase = green;
    m_nBDataPhase = blue;
    // Clears bits 10 to 18, three fields of three bits, before the new values are merged in. Red
    // 1, green 2 and blue 3 give 1 + 16 + 192 = 209 in that field.
    uint32_t w = uData[69] & ~(0x1FFu << 10);
    w |= static_cast<uint32_t>(red) << 10 | static_cast<uint32_t>(green) << 13 |
         static_cast<uint32_t>(blue) << 16;
    uData[69] = w;
    return 0;
}

// Chip 22 writes no output and image chips leave blue alone, so callers should preset their
// variables.
int GetDataPhase(int* red, int* green, int* blue) {
    if (bLoad != 1) return 5;
    const int id = nchipID;
    if (id == 22) return 0;
    if (red != nullptr) *red = m_nRDataPhase;
    if (green != nullptr) *green = m_nGDataPhase;
    if (!IsImageChip(id) && blue != nullptr) *blue = m_nBDataPhase;
    return 0;
}

namespace {

// Chips and modes without a switchable high-frequency status.
bool FixedFrequency() {
    // For these combinations SetHighFrequenceStatus returns 0 without changing anything, so
    // success alone does not prove that the status was taken.
    const int id = nchipID;
    const int ver = m_nVersionID;
    if (id == 22 || id == 6 || id == 8 || id == 12 || id == 17 || id == 20 || id == 9 || id == 13)
        return true;
    if ((id == 4 || id == 7 || id == 11) && InModes({6, 7, 8, 10, 11})) return true;
    if (id == 4 && (ver == 3 || ver == 8)) return true;
    return id == 10 && ver == 8;
}

// Addresses are formed by subtracting from region bases that can move, hence the bounds check
// before the direct write.
void Mark(int addr, uint16_t value) {
    if (addr >= 0 && addr < kImageWords) usMain[addr] = value;
}

}  // namespace

int SetHighFrequenceStatus(int status) {
    if (bLoad != 1) return 5;
    if (FixedFrequency()) return 0;
    if (status != 0 && status != 1) return 6;
    if (status == nSclk_mode) return 0;
    m_n16to16DirectMode = 0;
    // Stored before the calls and register writes below, so that code reading the mode from here
    // on sees the new one.
    nSclk_mode = status;
    Write(IP_ADDR + 2, 6, 6, status);
    Gen9739();
    const int id = nchipID;
    const uint16_t w = status == 1 ? 0xFFFF : 0;
    if (id == 5)
        for (int k = 2; k <= 4; ++k) {
            Mark(FLEXOEADDR - k, w);
            Mark(FIXOEADDR - k, w);
        }
    if (id == 7 || id == 11)
        for (int word : {931, 933, 935}) Write(word, 6, 6, status);
    // In mode 2 with the status on, just the first of the three marker words is set and the other
    // two are cleared; otherwise all three get the same value.
    if (status == 1 && m_n9739Mode == 2) {
        Mark(LS9737ADDR - 8, 0xFFFF);
        Mark(LS9737ADDR - 7, 0);
        Mark(LS9737ADDR - 6, 0);
    } else {
        // Card 3 has its markers 4 to 2 words before the region, other cards 8 to 6 words before
        // it.
        const int first = m_nControlCardId == 3 ? 4 : 8;
        for (int k = first; k > first - 3; --k) Mark(LS9737ADDR - k, w);
    }
    // The clamp precedes the cast because converting a double outside the int range is undefined.
    const int whole = static_cast<int>(std::max(0.0, std::min(dFrequence, 1e6)));
    if (status == 1) {
        // A dFrequence of 12.5 gives 24 with the status on and 12 with it off. With it off, 6 or
        // less is raised to 7 in both variables.
        frequence = 2 * whole;
    } else {
        frequence = whole;
        if (frequence <= 6) {
            frequence = 7;
            dFrequence = 7.0;
        }
    }
    calcFIXOEBigValue();
    calcRefreshRate(m_nShiftLen, m_nScan, Tsclk, dFrequence, g_dT1, g_dT2, m_nFieldFrequence);
    SetDefaultValue();
    // Taken again because dFrequence may have been raised to 7 above.
    const int f = static_cast<int>(std::max(0.0, std::min(dFrequence, 1e6)));
    if (IsImageChip(id)) {
        // The divider less one is split over two words: 40 gives 39, stored as 7 in the five low
        // bits and 1 in the sixth. Word 1011 takes the divider itself.
        Write(IP_ADDR, 4, 8, (f - 1) & 31);
        Write(IP_ADDR + 13, 1, 1, ((f - 1) >> 5) & 1);
        Write(1011, 0, 7, f);
    } else {
        // The bit-field writer leaves the 16-bit words of these chips alone.
        SetBit16Direct(IP_ADDR, 4, 8, static_cast<uint16_t>((f - 1) & 31));
        SetBit16Direct(IP_ADDR + 13, 1, 1, static_cast<uint16_t>(((f - 1) >> 5) & 1));
        SetBit16Direct(1011, 0, 7, static_cast<uint16_t>(f & 0xFF));
    }
    return 0;
}

int GetHighFrequenceStatus(int* status) {
    if (bLoad != 1) return 5;
    if (status != nullptr) *status = nSclk_mode;
    return 0;
}
