#pragma once
// A receiving-card configuration for the chip-calculator tests: the real
// model with its register blocks cleared, and the few settings that the model
// derives from other parts of itself (close time, decoder blanking, the
// MBI5264/MBI5754 frame pairs) answered from plain fields.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "HWParamRcvGeneral.h"

class CCalcTestConfig : public CHWParamRcvGeneral {
public:
    CCalcTestConfig(uint16_t chip, uint8_t scan, uint16_t divider) {
        m_chipType = chip;
        m_chipTypeEx = 0;
        m_scanMode = scan;
        m_serialClock = divider;
        m_chipCustom.Clear();
        m_chipCustomEx.Clear();
        m_chipCustomPlus.Clear();
        m_chipControl.Clear();
        m_chipGlobalConfig.Clear();
        m_decodingChip = 0;
        m_inputFrameRateIndex = 0;
        m_lockRefresh = 0;
        m_sumChipCurrent = 0;
        m_bIncreaseRefresh = false;
        m_highRefreshStyle = 0;
        m_splitFlags = 0;
    }

    uint16_t closeTime = 0;
    uint32_t bkTime = 0;
    int scramble = 0;
    int gclk = 0;

    uint16_t GetRcvtCloseTime() override { return closeTime; }
    uint32_t GetHX6158BKTime() override { return bkTime; }
    void GetMBI5264ScrambleAndGclk(int& s, int& g) override {
        s = scramble;
        g = gclk;
    }
    void GetMBI5754ScrambleAndGclk(int& s, int& g) override {
        s = scramble;
        g = gclk;
    }

    // A module whose single data line is `len` pixels: one module of
    // len x scan pixels on the card's loaded width.
    void SetCardLine(uint16_t len) {
        m_moduleWidth = len;
        m_moduleHeight = m_scanMode;
        m_maxWidth = len;
        m_maxWidthWithVoid = len;
        m_lineDir = 0;
        m_cabinetKind = 0;
    }
};

// Bytes of a register block from "AA BB ..." starting at byte `first`.
template <class Block>
inline void PutHex(Block& blk, unsigned first, const std::string& hex) {
    unsigned i = first;
    for (size_t k = 0; k < hex.size(); k += 3)
        blk[i++] = static_cast<uint8_t>(std::stoul(hex.substr(k, 2), nullptr, 16));
}

// A case's change to the configuration before the calculation.
using Setup = std::function<void(CCalcTestConfig&)>;

// The custom serial-clock divider 5 (custom byte 1).
inline void CustomDivider5(CCalcTestConfig& m) {
    m.m_chipCustom[1] = 5;
}
