#pragma once
// The display-timing exports start from a loaded chip with a timing every
// family has scan modes for (150 MHz, divider 12, shift 64, scan 8, 60 Hz).
#include <cstring>

#include "DecoderFixture.h"
#include "RowTimings.h"

class DisplayTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        Tsclk = 150;
        frequence = 12;
        dFrequence = 12.0;
        nSclk_mode = 0;
        m_nShiftLen = 64;
        m_nScan = 8;
        m_nFieldFrequence = 60;
        m_nGammaStart = 0;
        m_nGammaMax = 0;
        m_nCustomGammaFlag = 0;
        m_nGammaBits = 0;
        m_nIfNot65535Align = 0;
        m_n16to16Offset = 0;
        m_nICNum = 0;
        m_nLowPulse = 5;
        m_nPulse = 5;
        LXY9918 = 0;
        g_dT1 = 12.0;
        g_dT2 = 0.0;
        nHighBitsMode = 0;
        nStartRefreshMode = 0;
        m_nCustomSet16to16 = 1;
        m_nJianMode = 0;
        m_nJianModeNuvalo = 0;
        m_dR0Scale = 1.9;
        m_nFixValue = 0;
        m_n16to16DirectMode = 1;
    }
    void TearDown() override {
        g_dT1 = 12.0;
        g_dT2 = 0.0;
        DecoderTest::TearDown();
    }
    // A loaded configuration of the chip with the rows of the timing in force.
    static void Loaded(int chip, int version = 0, int mode = 0) {
        Image(chip, version, mode);
        m_n9739Mode = mode;
        m_nResultNum = calcRefreshRate(m_nShiftLen, m_nScan, Tsclk, dFrequence, g_dT1, g_dT2,
                                       m_nFieldFrequence);
        m_n16to16DirectMode = 1;
    }
    static int Field(int word, int low, int high) {
        return (usMain[word] >> low) & ((1 << (high - low + 1)) - 1);
    }
    static uint32_t Field32(int word, int low, int high) {
        return (uData[word] >> low) & ((1u << (high - low + 1)) - 1u);
    }
};
