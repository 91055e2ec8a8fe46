#pragma once
// Records for the OE routines: a bit table with chosen counts per bit, the
// OE table and weights a routine fills, and the OE value each bit got.
#include <array>
#include <vector>

#include "ChipsmithFixture.h"
#include "OeRoutines.h"

class OeTest : public ChipsmithTest {
protected:
    void SetUp() override {
        ChipsmithTest::SetUp();
        m_nPulse = 5;
        m_nLowPulse = 5;
        m_nMinPulse = 5;
        m_nJianMode = 0;
        m_nJianModeNuvalo = 0;
        m_dDeltaK = 1.0;
        preoeR = preoeG = preoeB = 0;
        m_n16to16Mode = 1;
        m_nGammaStart = 0;
        table.assign(8192, -7);
        weights.fill(-1);
    }

    // A record of nT slots whose first `high` slots show bits 15 down and
    // whose last slot runs through `lower` (bit, count) pairs, one row each.
    void Rows(int nT, int high, const std::vector<std::pair<int, int>>& lower) {
        bits.clear();
        for (const auto& [bit, count] : lower)
            for (int c = 0; c < count; ++c) {
                for (int s = 0; s < high; ++s) bits.push_back(15 - s);
                for (int s = high; s < nT; ++s) bits.push_back(s == nT - 1 ? bit : -1);
            }
        mode = ntmodext{};
        mode.nMode = 500;
        mode.nT = mode.nT2 = nT;
        mode.nSub = static_cast<int>(bits.size()) / nT;
        mode.nHighBits = nT - 1;
        mode.pBitTbl = bits.data();
        mode.pWeights = weights.data();
    }

    // The worked counts: bits 15..12 in all 60 sub-frames, bit 11 in 24,
    // 10 in 12, 9 and 8 in 6, 7..4 in 2 and 3..0 in one.
    void WorkedCase() {
        Rows(5, 4,
             {{11, 24},
              {10, 12},
              {9, 6},
              {8, 6},
              {7, 2},
              {6, 2},
              {5, 2},
              {4, 2},
              {3, 1},
              {2, 1},
              {1, 1},
              {0, 1}});
    }

    // OE value of every bit as the table shows it; -1 for a bit no slot
    // shows. Checks that every slot showing a bit has that bit's value in all
    // three planes, and returns the value of the slots that show none.
    std::array<int, 16> Values(int cols = 0, int* noBit = nullptr) {
        if (cols == 0) cols = mode.nT;
        const int bitCols = cols;
        std::array<int, 16> v;
        v.fill(-1);
        const int plane = mode.nSub * cols;
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < plane; ++i) {
                const int b = bits[(i / cols) * bitCols + i % cols];
                const int got = table[c * plane + i];
                if (b < 0 || b > 15) {
                    if (noBit != nullptr) *noBit = got;
                    continue;
                }
                if (v[b] == -1) v[b] = got;
                EXPECT_EQ(got, v[b]) << "plane " << c << " slot " << i << " bit " << b;
            }
        return v;
    }

    std::vector<int32_t> bits;
    std::vector<int32_t> table;
    std::array<double, 16> weights;
    ntmodext mode{};
};
