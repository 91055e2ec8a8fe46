// Unit and IC counts of the 9961. Each change recomputes the refresh-rate
// results for the new shift length first, so a count that leaves no mode is
// refused before anything is stored.
#include "UnitsAndICs9961.h"

#include "NeighbourServices.h"
#include "ScanModes.h"
#include "Settings9961.h"
#include "configDLL6619.h"

namespace {

// Finish stores units times ICs less one in bits 0 to 6, so a product of 128 goes in as 127, the
// largest value the field holds.
constexpr int kChainLimit = 128;

void Write(int addr, int low, int high, int value) {
    SetBit16(addr, low, high, static_cast<uint16_t>(value), false, false);
}

void Store(int addr, uint16_t value) {
    if (addr >= 0 && addr < kImageWords) usMain[addr] = value;
}

int Check() {
    if (bLoad != 1) return 5;
    if (nchipID != 5) return 1;
    return 0;
}

// Recomputes the modes for units x chips; false when none is left.
bool Recompute(int units, int chips) {
    // The candidate counts come in as arguments because m_nUnitNum and m_nICNum must keep the old
    // values until the calculation has accepted the new ones.
    m_n16to16DirectMode = 0;
    return calcRefreshRate(12 * units * chips, m_nScan, Tsclk, dFrequence, g_dT1, g_dT2,
                           m_nFieldFrequence) != 0;
}

// Reads both stored counts, so the setters assign the new one first. 2 units of 4 ICs give a shift
// length of 96 and a length field of 7.
void Finish() {
    m_nShiftLen = 12 * m_nUnitNum * m_nICNum;
    Write(IP_ADDR + 6, 0, 6, m_nUnitNum * m_nICNum - 1);
}

void Regenerate() {
    SetDefaultValue();
    const DefaultPara& p = m_DefaultPara;
    const int sub = p.nSubFrameNum * p.nRepeatNum;
    GenMainPart(p.nHighBitsNum, sub, 1, m_nScan, OE_FIX0LEN, OE_FIX1LEN, OE_FIX2LEN, OE_FIX3LEN,
                OE_FIX4LEN, OE_FIX0LEN + OE_FIX1LEN + OE_FIX2LEN + OE_FIX3LEN + OE_FIX4LEN, sub);
}

// The IC block for chips ICs, ending in the terminator words.
void WriteBlock(int chips) {
    const uint16_t end = nSclk_mode != 0 ? 0xFFFF : 0;
    const int base = LS9737ADDR;
    if (m_nVersionID == 6) {
        // Version 6 has three words per IC, the rest four, and FLEXOEADDR lands on the first word
        // after the terminator. For 4 ICs that is base + 15 here and base + 20 below. This branch
        // writes the terminator alone and leaves the IC words as they are.
        FLEXOEADDR = base + 3 * (chips + 1);
        for (int k = 0; k < 3; ++k) Store(base + 3 * chips + k, end);
        return;
    }
    FLEXOEADDR = base + 4 * (chips + 1);
    for (int s = 0; s < chips; ++s) {
        for (int k = 0; k < 3; ++k) Store(base + 4 * s + k, 0x7005);
        Store(base + 4 * s + 3, 0);
    }
    for (int k = 0; k < 3; ++k) Store(base + 4 * chips + k, end);
    Store(base + 4 * chips + 3, 0);
}

}  // namespace

std::vector<int> DefaultPads9961(int chips) {
    std::vector<int> pads;
    if (chips <= 0) return pads;
    const int a = (m_n9812 != 0 || m_n9806 != 0) ? 2 : 4;
    int b = a * chips - m_nScan;
    if (b < 0) b = 0;
    // The shortfall is spread evenly, and its remainder falls on the first ICs. 4 ICs of 4 pads at
    // 6 scan lines are 10 over: all lose 2, the first two one more, giving 1, 1, 2, 2.
    for (int i = 0; i < chips; ++i) pads.push_back(a - b / chips - (i < b % chips ? 1 : 0));
    return pads;
}

int SetUnitNum9961(int units) {
    const int rc = Check();
    if (rc != 0) return rc;
    if (units < 1 || units > 128 || units * m_nICNum > kChainLimit) return 6;
    if (units == m_nUnitNum) return 0;
    if (!Recompute(units, m_nICNum)) return 7;
    m_nUnitNum = units;
    Finish();
    // Word 1012 holds both counts: units in the high byte, ICs in the low byte.
    Write(1012, 8, 15, units);
    Regenerate();
    return 0;
}

int GetUnitNum9961(int* units) {
    const int rc = Check();
    if (rc != 0) return rc;
    if (units != nullptr) *units = m_nUnitNum;
    return 0;
}

int SetICNum9961(int chips) {
    const int rc = Check();
    if (rc != 0) return rc;
    if (chips < 1 || chips > 32 || m_nUnitNum * chips > kChainLimit) return 6;
    if (chips == m_nICNum) return 0;
    if (!Recompute(m_nUnitNum, chips)) return 7;
    m_nICNum = chips;
    Finish();
    WriteBlock(chips);
    // Pads depend on the IC count and the scan count, not on the units, so SetUnitNum9961 has no
    // such step.
    const std::vector<int> pads = DefaultPads9961(chips);
    SetPadInfor9961(pads.data(), chips);
    Write(1012, 0, 7, chips);
    Regenerate();
    return 0;
}

int GetICNum9961(int* chips) {
    const int rc = Check();
    if (rc != 0) return rc;
    if (chips != nullptr) *chips = m_nICNum;
    return 0;
}
