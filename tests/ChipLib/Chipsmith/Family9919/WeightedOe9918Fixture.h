#pragma once
// The work record as the OE dispatcher prepares it, on row 0 of the result
// table with a chosen mode and delta-K ratio.
#include <cstring>

#include "ChipsmithFixture.h"
#include "WeightedOe9918.h"

class WeightedOeTest : public ChipsmithTest {
protected:
    void SetUp() override {
        ChipsmithTest::SetUp();
        std::memset(&m_par, 0, sizeof(m_par));
        m_par.pBaseWeight = m_dBaseWeight_16_16;
        m_par.dGapAvg = 20.0;
        m_par.nGapOne = 16;
        m_par.nGapFill = 24;
        m_par.nGapSplit = 24;
        m_par.nLastTrim = 0;
        m_par.nModeRow = 0;
        m_nMinPulse = 0;
    }
    void TearDown() override { m_nMinPulse = 5; }
    // Mode, slot length (shift length x divider) and ratio of row 0.
    static void Mode(int id, int shiftLen, double div = 1.0, double ratio = 1.0) {
        m_ResultTable[0].nModeId = id;
        m_ResultTable[0].dDeltaKRatio = ratio;
        m_par.nShiftLen = shiftLen;
        m_par.dFreqDiv = div;
    }
    static int Build() {
        countNum(&m_par);
        const int r = GetOETable(&m_par);
        DealOE(&m_par);
        return r;
    }
    static const OeSlot& Slot(int sub, int t, int k) { return m_par.slots[sub * t + k]; }
};
