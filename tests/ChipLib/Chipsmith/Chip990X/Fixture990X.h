#pragma once
// A 990X image laid out by hand, and a fixture that starts the 990X
// interface from a known state for every case.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "configDLL990X.h"

namespace fixture990x {

// 9904 layout: settings block at word 64, register block at word 128.
constexpr int kStart = 64;
constexpr int kRegs = 128;

class CImage {
public:
    explicit CImage(int chip, int words = 4096) : m_words(static_cast<size_t>(words), 0) {
        if (chip != 16) {
            m_words[9] = static_cast<uint16_t>(chip);
            m_words[12] = kStart;
            m_words[kStart] = kRegs;
        }
        m_start = chip == 16 ? 1024 : kStart;
        m_regs = chip == 16 ? 0 : kRegs;
    }
    uint16_t& Settings(int n) { return m_words[static_cast<size_t>(m_start + n)]; }
    uint16_t& Reg(int n) { return m_words[static_cast<size_t>(m_regs + n)]; }
    uint16_t& Word(int n) { return m_words[static_cast<size_t>(n)]; }
    // System clock, field frequency, brightness, delta K x 10000, gamma x 10
    // with its step, gamma start.
    void Timing(int mhz, int hz, int percent, int deltaK, int gammaTenth, int step, int start) {
        Settings(10) = static_cast<uint16_t>((mhz << 8) | hz);
        Settings(11) = static_cast<uint16_t>(percent);
        Settings(12) = static_cast<uint16_t>(deltaK);
        Settings(15) = static_cast<uint16_t>((gammaTenth << 8) | step);
        Settings(17) = static_cast<uint16_t>(start);
    }
    std::vector<unsigned char> Bytes() const {
        std::vector<unsigned char> b;
        for (uint16_t w : m_words) {
            b.push_back(static_cast<unsigned char>(w & 0xFF));
            b.push_back(static_cast<unsigned char>(w >> 8));
        }
        return b;
    }

private:
    std::vector<uint16_t> m_words;
    int m_start = 0;
    int m_regs = 0;
};

}  // namespace fixture990x

class Interface990X : public ::testing::Test {
protected:
    void SetUp() override {
        bLoad0x = 0;
        m_nGearCurrent = 0;
        m_nICNumPer0x = 40;
        m_nIPVersion0x = 0;
        if9904nf = 0;
        START_LINE = 0;
        IP_ADDR_0X = 16;
    }
    // Starts the interface for a chip and loads the image.
    static int Load(int chip, const fixture990x::CImage& image) {
        iniDLL990X(chip);
        auto bytes = image.Bytes();
        return loadConfigBuffe990X(bytes.data(), static_cast<int>(bytes.size()));
    }
};
