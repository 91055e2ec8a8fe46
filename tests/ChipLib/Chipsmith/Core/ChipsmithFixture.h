#pragma once
// The library's state is process-global: every case starts from a known one.
#include <gtest/gtest.h>

#include <cstring>

#include "configDLL6619.h"

class ChipsmithTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(usMain, 0, sizeof(usMain));
        std::memset(m_ResultTable, 0, sizeof(m_ResultTable));
        std::memset(&m_DefaultPara, 0, sizeof(m_DefaultPara));
        m_nResultNum = 0;
        m_nDefaultIndex = 0;
        m_nVersionID = 0;
        m_n9739Mode = 0;
        m_nControlCardId = 1;
        m_rgbSeq = 0;
        m_nSpecial = 0;
        m_n3DPara = 0;
        Tsclk = 0;
        m_nFieldFrequence = 0;
        m_n9930cFactor = 0;
        m_n9736CFlag = 0;
        m_nStartColor3 = 0;
        IP_ADDR = 4;
        LS9929ADDR = 126;
        LS9737ADDR = 198;
        FIXOEADDR = 262;
        FLEXOEADDR = 308;
    }
    // Starts the library for a chip and a layout version.
    static void Start(int chip, int version = 0) {
        iniDLL6619(chip);
        m_nVersionID = version;
    }
};
