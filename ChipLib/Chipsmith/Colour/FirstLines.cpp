// First lines: three 7-bit fields on the 9931, three 4-bit fields packed into
// the interface words (in the written colour order, less a common offset from
// IP version 197 on) on the other 16-bit-image chips, one value for the three
// fields of the 32-bit image. The 9931's add-bright mode and its slot tables.
#include "FirstLines.h"

#include <algorithm>

#include "NeighbourServices.h"
#include "configDLL6619.h"

int32_t m_nCurrentFirstLineR = 0, m_nCurrentFirstLineG = 0, m_nCurrentFirstLineB = 0;
int32_t m_nFirstLine = 0;

namespace {

bool Loaded() {
    return bLoad == 1;
}

bool InModes(std::initializer_list<int> modes) {
    return std::find(modes.begin(), modes.end(), m_n9739Mode) != modes.end();
}

int Logical(int addr, int low, int high) {
    uint16_t v = 0;
    GetBit16(addr, low, high, &v, false, false);
    return v;
}

void Write(int addr, int low, int high, int value) {
    SetBit16(addr, low, high, static_cast<uint16_t>(value), false, false);
}

int Bits(int word, int low, int high) {
    return (usMain[word] >> low) & ((1 << (high - low + 1)) - 1);
}

// The word-10 field holds the third value and the word-11 field the first.
bool SwappedPlacement() {
    const int id = nchipID;
    if (id == 7 || id == 11 || id == 9) return true;
    return (id == 4 || id == 6 || id == 13 || id == 10) && InModes({2, 10, 11});
}

bool UsesOffset() {
    const int id = nchipID;
    return (m_nIPVersion > 196 || m_nIPVersion == 0) && id != 8 && id != 12 && id != 17;
}

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

void Put(int* out, int value) {
    if (out != nullptr) *out = value;
}

// Slot values of the add-bright modes: words 509 to 520 by D, and the first
// six words of each of the 64 blocks from word 1024.
const int kWordsMode0[12] = {2, 2, 2, 3, 0, 3, 3, 2, 0, 0, 1, 0};
const int kBlocksMode0[6] = {1, 2, 3, 1, 1, 1};
const int kBlocksMode12[6] = {1, 3, 3, 1, 1, 1};
const int kWordsMode1[4][12] = {
    {3, 3, 3, 2, 2, 2, 2, 0, 0, 0, 0, 0},
    {3, 3, 3, 2, 2, 2, 3, 0, 0, 0, 0, 0},
    {3, 3, 3, 2, 2, 2, 3, 1, 0, 0, 0, 0},
    {3, 3, 3, 2, 2, 2, 3, 1, 1, 0, 0, 0},
};
const int kWordsMode2[4][12] = {
    {2, 2, 2, 3, 3, 3, 2, 0, 0, 0, 0, 0},
    {2, 2, 2, 3, 3, 3, 3, 0, 0, 0, 0, 0},
    {2, 2, 2, 3, 3, 3, 3, 1, 0, 0, 0, 0},
    {2, 2, 2, 3, 3, 3, 3, 1, 1, 0, 0, 0},
};

void WriteSlotWords(const int (&values)[12]) {
    for (int i = 0; i < 12; ++i) SetBit16Direct(509 + i, 1, 2, static_cast<uint16_t>(values[i]));
}

void WriteSlotBlocks(const int (&values)[6]) {
    for (int j = 0; j < 64; ++j)
        for (int k = 0; k < 6; ++k)
            SetBit16Direct(1024 + 8 * j + k, 1, 2, static_cast<uint16_t>(values[k]));
}

// D of the current mode row: the 9931 record's T count minus 1.
int CurrentD() {
    const int row = (m_nDefaultIndex >= 0 && m_nDefaultIndex < kResultRows) ? m_nDefaultIndex : 0;
    return m_ResultTable[row].mode9931.tSteps9931;
}

}  // namespace

int GetFirstLine9929(int* red, int* green, int* blue) {
    if (!Loaded()) return 5;
    if (nchipID == 20) {
        m_nCurrentFirstLineR = Logical(960, 0, 6);
        m_nCurrentFirstLineG = Logical(960, 8, 14);
        m_nCurrentFirstLineB = Logical(959, 0, 6);
        Put(red, m_nCurrentFirstLineR);
        Put(green, m_nCurrentFirstLineG);
        Put(blue, m_nCurrentFirstLineB);
        return 0;
    }
    const int w10 = IP_ADDR + 6, w11 = IP_ADDR + 7;
    const int upper = Bits(w10, 10, 13);
    const int second = Bits(w11, 0, 1) * 4 + Bits(w10, 14, 15);
    const int lower = Bits(w11, 2, 5);
    const bool swapped = SwappedPlacement();
    const uint16_t first = static_cast<uint16_t>(swapped ? lower : upper);
    const uint16_t third = static_cast<uint16_t>(swapped ? upper : lower);
    // Orders 6 and 7 permute nothing: the values stay in the written order.
    uint16_t r = first, g = static_cast<uint16_t>(second), b = third;
    GetExchangeSeqGet(first, static_cast<uint16_t>(second), third, &r, &g, &b);
    if (UsesOffset()) {
        // No word 44 on the 32-bit-image chips: no offset there.
        uint16_t offset = 0;
        GetBit16(44, 6, 9, &offset, false, false);
        r = static_cast<uint16_t>(r + offset);
        g = static_cast<uint16_t>(g + offset);
        b = static_cast<uint16_t>(b + offset);
    }
    m_nFirstLineR = r;
    m_nFirstLineG = g;
    m_nFirstLineB = b;
    Put(red, r);
    Put(green, g);
    Put(blue, b);
    return 0;
}

int SetFirstLine9929(int red, int green, int blue) {
    if (!Loaded()) return 5;
    if (nchipID == 20) {
        if (!InRange(red, 0, 127) || !InRange(green, 0, 127) || !InRange(blue, 0, 127)) return 6;
        m_nCurrentFirstLineR = red;
        m_nCurrentFirstLineG = green;
        m_nCurrentFirstLineB = blue;
        Write(960, 0, 6, red);
        Write(960, 8, 14, green);
        Write(959, 0, 6, blue);
        return 0;
    }
    if (!InRange(red, 0, 15) || !InRange(green, 0, 15) || !InRange(blue, 0, 15)) return 6;
    if (red != m_nFirstLineR || green != m_nFirstLineG || blue != m_nFirstLineB) {
        m_nFirstLineR = red;
        m_nFirstLineG = green;
        m_nFirstLineB = blue;
        calcBlack();
        m_n16to16DirectMode = 0;
    }
    uint16_t x = static_cast<uint16_t>(red), y = static_cast<uint16_t>(green),
             z = static_cast<uint16_t>(blue);
    GetExchangeSeq(static_cast<uint16_t>(red), static_cast<uint16_t>(green),
                   static_cast<uint16_t>(blue), &x, &y, &z);
    if (UsesOffset()) {
        const uint16_t m = std::min({x, y, z});
        x = static_cast<uint16_t>(x - m);
        y = static_cast<uint16_t>(y - m);
        z = static_cast<uint16_t>(z - m);
        Write(44, 6, 9, m);
    }
    const bool swapped = SwappedPlacement();
    const int w10 = IP_ADDR + 6, w11 = IP_ADDR + 7;
    Write(w10, 10, 13, swapped ? z : x);
    Write(w11, 2, 5, swapped ? x : z);
    Write(w10, 14, 15, y & 3);
    Write(w11, 0, 1, y >> 2);
    return 0;
}

int SetFirstLine(int line) {
    if (!Loaded()) return 5;
    const int id = nchipID;
    if (id != 0 && id != 1 && id != 3) return 7;
    if (!InRange(line, 0, 15)) return 7;
    m_nFirstLine = line;
    for (int low : {17, 21, 25}) {
        SetBit(uData[67], low, low + 3, 0);
        uData[67] |= static_cast<uint32_t>(line) << low;
    }
    return 0;
}

int GetFirstLine(int* line) {
    if (!Loaded()) return 5;
    Put(line, m_nFirstLine);
    return 0;
}

int Set9931AddBrightMode(int mode) {
    if (!Loaded()) return 5;
    if (nchipID != 20 || !InModes({6, 7, 8})) return 1;
    if (!InRange(mode, 0, 15)) return 6;
    int current = 0;
    Get9931AddBrightMode(&current);
    if (current == mode) return 0;
    m_n16to16DirectMode = 0;
    m_n9931ModeSel = mode;
    Write(1003, 7, 10, mode);
    if (mode != 1 && mode != 2) {
        WriteSlotWords(kWordsMode0);
        WriteSlotBlocks(kBlocksMode0);
        return 0;
    }
    WriteSlotBlocks(kBlocksMode12);
    const int d = CurrentD();
    if (d >= 2 && d <= 5) WriteSlotWords(mode == 1 ? kWordsMode1[d - 2] : kWordsMode2[d - 2]);
    return 0;
}

int Get9931AddBrightMode(int* mode) {
    if (!Loaded()) return 5;
    m_n9931ModeSel = Logical(1003, 7, 10);
    Put(mode, m_n9931ModeSel);
    return 0;
}

int Get9931OENum(int* count, int* index) {
    int i = 4;
    if (m_n9931ModeSel == 1 || m_n9931ModeSel == 2) {
        const int d = CurrentD();
        i = (d == 2 || d == 3) ? 0 : (d == 4 ? 1 : 2);
    }
    Put(index, i);
    Put(count, i + 7);
    return 0;
}
