#pragma once
// The per-colour, first-line and chip-wide accessors start from a loaded chip
// with the settings they compare against at known values.
#include <vector>

#include "ChipWideSettings.h"
#include "ColourFields.h"
#include "DecoderFixture.h"
#include "FirstLines.h"
#include "MPad.h"

class ChipSettingsTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        m_nFirstLineR = m_nFirstLineG = m_nFirstLineB = 0;
        m_nCurrentFirstLineR = m_nCurrentFirstLineG = m_nCurrentFirstLineB = 0;
        m_nFirstLine = 0;
        m_n9931ModeSel = 0;
        m_nLs9935BMode = 0;
        m_nLs9935CMode = 2;
        m_dR0Scale = 1.9;
        m_nFixValue = 0;
        m_nSet9935Value = 0;
        m_nPulse = 5;
        m_nLowPulse = 5;
        m_nJianModeNuvalo = 0;
        m_nStartColor0 = m_nStartColor1 = m_nStartColor2 = 0;
        nSclk_mode = 0;
        dFrequence = 3.0;
        m_n16to16DirectMode = 1;
    }

    // Chip, version and row-decoder mode of a loaded configuration.
    static void Chip(int chip, int version = 0, int mode = 0) {
        Image(chip, version, mode);
        nchipID = chip;
        m_n9739Mode = mode;
    }

    static int Field(int word, int low, int high) {
        return (usMain[word] >> low) & ((1 << (high - low + 1)) - 1);
    }

    static std::vector<uint16_t> Snapshot() { return std::vector<uint16_t>(usMain, usMain + 2048); }

    // Image words that differ from a snapshot.
    static std::vector<int> Changed(const std::vector<uint16_t>& before) {
        std::vector<int> words;
        for (size_t i = 0; i < before.size(); ++i)
            if (usMain[i] != before[i]) words.push_back(static_cast<int>(i));
        return words;
    }
};
