#pragma once
// Row-decoder words start from a loaded chip with every setting they read at
// a known value and the region starts given by the case.
#include <vector>

#include "DecoderFixture.h"
#include "RowDecoder.h"

class RowWordsTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        m_nScan = 16;
        m_nTotalLine = 0;
        m_nRowChargeMode = 0;
        m_nShiftLen = 0;
        m_nStartScan0 = m_nStartScan1 = m_nStartScan2 = m_nStartScan3 = 0;
        m_nStartColor0 = m_nStartColor1 = m_nStartColor2 = m_nStartColor3 = 0;
        m_n9737cyang = 0;
        m_n9736CFlag = 0;
        nSclk_mode = 0;
        m_nOutputPinSet = 0;
        m_nRowBankingModeR = m_nRowBankingModeG = m_nRowBankingModeB = 0;
        m_nRowPullVoltageR = m_nRowPullVoltageG = m_nRowPullVoltageB = 0;
        m_nRowPullVoltageCutR = m_nRowPullVoltageCutG = m_nRowPullVoltageCutB = 0;
    }

    // Chip, version and mode, then the four region starts.
    static void Chip(int chip, int version, int mode, int ls9929 = 126, int ls9737 = 198,
                     int fixoe = 262, int flexoe = 308) {
        Image(chip, version, mode);
        nchipID = chip;  // the start folds a few variants into other identifiers
        m_n9739Mode = mode;
        m_nControlCardId = 1;
        LS9929ADDR = ls9929;
        LS9737ADDR = ls9737;
        FIXOEADDR = fixoe;
        FLEXOEADDR = flexoe;
    }

    // The settings the group words read, from a fresh start of the chip.
    void StartGroups(int chip, int version, int mode, int pcb, int scan, int total, int flag) {
        SetUp();
        Chip(chip, version, mode);
        SetPCBVersion(pcb);
        m_nScan = scan;
        m_nTotalLine = total;
        m_nStartColor3 = flag;
    }

    static std::vector<uint16_t> Snapshot() { return std::vector<uint16_t>(usMain, usMain + 1100); }

    // Words that differ from a snapshot.
    static int Changed(const std::vector<uint16_t>& before) {
        int n = 0;
        for (size_t i = 0; i < before.size(); ++i)
            if (usMain[i] != before[i]) ++n;
        return n;
    }

    static std::vector<uint16_t> Words(int from, int count) {
        return std::vector<uint16_t>(usMain + from, usMain + from + count);
    }
};
