#pragma once
// Register words start from a loaded chip with the mode in force and the
// settings they read at known values.
#include <vector>

#include "DecoderFixture.h"
#include "RegisterWords.h"

class RegisterWordsTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        m_nScan = 16;
        m_nShiftLen = 256;
        m_nLowPulse = 5;
        m_nPulse = 5;
        m_n9736CFlag = 0;
        m_n9930cFactor = 0;
        nSclk_mode = 0;
        m_nNew9919 = 0;
        m_nStartScan0 = m_nStartScan1 = m_nStartScan2 = m_nStartScan3 = 0;
    }

    // Chip, version, row-decoder mode and the region starts.
    static void Chip(int chip, int version, int mode, int ls9929, int fixoe = 900,
                     int ls9737 = 1000, int flexoe = 1000) {
        nchipID = chip;
        m_nVersionID = version;
        m_n9739Mode = mode;
        m_nControlCardId = 1;
        LS9929ADDR = ls9929;
        FIXOEADDR = fixoe;
        LS9737ADDR = ls9737;
        FLEXOEADDR = flexoe;
    }

    // The mode in force of the 9929, 9930 and 9961 tables.
    static void Mode(int t, int unitsA, int unitsB, int step, int y2 = 0) {
        ntmodext& m = m_ResultTable[0].mode;
        m.nT = t;
        m.nHighBits = unitsA;
        m.nMidBits = unitsB;
        m.nLowSlots = step;
        m.nY2 = y2;
        m_nDefaultIndex = 0;
    }

    static int Field(int word, int low, int high) {
        return (usMain[word] >> low) & ((1 << (high - low + 1)) - 1);
    }
    static void SetField(int word, int low, int high, int value) {
        SetBits(word, low, high, value);
    }

    static std::vector<uint16_t> Snapshot() { return std::vector<uint16_t>(usMain, usMain + 1100); }
};
