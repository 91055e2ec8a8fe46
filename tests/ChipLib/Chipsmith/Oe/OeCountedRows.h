#pragma once
// Helpers of the OE routine tests that build records from counts per bit and
// run rows under chosen colour-0 error values.
#include <cstdint>
#include <vector>

#include "OeRoutines.h"
#include "configDLL6619.h"

// Fills a record Rows(nT, 0, {}) left empty: bits 15 down, bit b in cnt[b]
// slots, padded with empty slots to whole sub-frames; clears the OE table.
inline void CountedRows(std::vector<int32_t>& bits, ntmodext& mode, std::vector<int32_t>& table,
                        int nT, const int* cnt) {
    for (int b = 15; b >= 0; --b)
        for (int k = 0; k < cnt[b]; ++k) bits.push_back(b);
    while (bits.size() % nT != 0) bits.push_back(-1);
    mode.nSub = static_cast<int>(bits.size()) / nT;
    mode.pBitTbl = bits.data();
    table.assign(8192, -7);
}

// Chip 20 with loading on, for rows that set the colour-0 error value and
// error field; puts back what it found, also when a row's ASSERT ends the test.
class OeErrorValues {
public:
    OeErrorValues() : m_chip(nchipID), m_load(bLoad), m_e0(m_dErrorSet0R) {
        nchipID = 20;
        bLoad = 1;
    }
    ~OeErrorValues() {
        nchipID = m_chip;
        bLoad = m_load;
        m_dErrorSet0R = m_e0;
        usMain[957] = 0;
    }
    OeErrorValues(const OeErrorValues&) = delete;
    OeErrorValues& operator=(const OeErrorValues&) = delete;

    void Row(double e1, int field) {
        m_dErrorSet0R = e1;
        usMain[957] = static_cast<uint16_t>(field);
    }

private:
    int32_t m_chip;
    unsigned char m_load;
    double m_e0;
};
