#pragma once
// Image decoding starts from a loaded library with the settings a decoder
// leaves alone at known values.
#include <cstring>

#include "ChipsmithFixture.h"
#include "ExplainData.h"
#include "ScanModes.h"
#include "SettingAccessors.h"

class DecoderTest : public ChipsmithTest {
protected:
    void SetUp() override {
        ChipsmithTest::SetUp();
        std::memset(uData, 0, sizeof(uData));
        bIni = 1;
        bLoad = 1;
        m_nSetIPFlag = 0;
        m_nSelfPlatForm = 0;
        m_nIPVersion = 0;
        m_nJianMode = 0;
        m_n16to16Version = -1;
        m_nRowChargeMode = -1;
        m_nTotalLine = 40;
        m_DefaultPara.nSubFrameNum = 0;
        m_nPOpen = 2;
        TXADDR = 103;
        OE_FIX4LEN = -1;
        Reset9935Table();
    }
    void TearDown() override { Reset9935Table(); }

    // Starts the library for a chip and stores the layout version and the
    // row-decoder mode where the image keeps them.
    static void Image(int chip, int version, int mode = 0) {
        iniDLL6619(chip);
        bLoad = 1;
        m_nVersionID = version;
        usMain[1020] = static_cast<uint16_t>((version << 8) | (mode << 3));
    }
    // Scan 64, shift length 2048 and divider 64: no scan mode of any table
    // has room for it.
    static void NoModeFits() {
        SetBits(9, 8, 13, 63);
        SetBits(10, 0, 6, 127);
        SetBits(4, 4, 8, 31);
        SetBits(17, 1, 1, 1);
    }
    static void SetBits(int word, int low, int high, int value) {
        const uint16_t mask = static_cast<uint16_t>(((1u << (high - low + 1)) - 1) << low);
        usMain[word] = static_cast<uint16_t>((usMain[word] & ~mask) | ((value << low) & mask));
    }

private:
    static void Reset9935Table() {
        for (ntmode9935rec* p = ntMode9935; p->nModeId != 19; ++p) {
            p->bitCount9935 = 10;
            p->pShiftTable = shift10bits;
        }
    }
};
