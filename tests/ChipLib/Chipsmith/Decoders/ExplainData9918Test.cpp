// The decoders of the 32-bit image and of the DU9832, and a decode that finds
// no operating point.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "DecoderFixture.h"

namespace {

// Points the library's folder at a fresh one, with or without the marker.
class MarkerFolder {
public:
    explicit MarkerFolder(bool marker) {
        char pattern[] = "/tmp/chipsmith-XXXXXX";
        const char* dir = mkdtemp(pattern);
        if (dir == nullptr) return;
        m_dir = dir;
        std::snprintf(m_strModulePath, kModulePathSize, "%s/", dir);
        if (marker) {
            std::FILE* f = std::fopen((m_dir + "/lxy9918.txt").c_str(), "w");
            if (f != nullptr) std::fclose(f);
        }
    }
    ~MarkerFolder() {
        std::remove((m_dir + "/lxy9918.txt").c_str());
        rmdir(m_dir.c_str());
    }
    bool Ready() const { return !m_dir.empty(); }

private:
    std::string m_dir;
};

void Set32(int word, int low, int high, uint32_t value) {
    const uint32_t width = static_cast<uint32_t>(high - low + 1);
    const uint32_t mask = (width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1u)) << low;
    uData[word] = (uData[word] & ~mask) | ((value << low) & mask);
}

TEST_F(DecoderTest, AZero32BitImage) {
    for (bool marker : {false, true}) {
        SetUp();
        iniDLL6619(0);
        MarkerFolder folder(marker);
        ASSERT_TRUE(folder.Ready());
        EXPECT_EQ(ExplainData(), 0) << marker;
        const DefaultPara& p = m_DefaultPara;
        EXPECT_EQ(p.nRefreshRate, 1440);
        EXPECT_EQ(p.nStartRefreshRate, 60);
        EXPECT_EQ(p.nHighBitsNum, 13);
        EXPECT_EQ(p.nSubFrameNum, 8);
        EXPECT_EQ(p.nGrayMax, 65535);
        EXPECT_EQ(p.nRepeatNum, 1);
        EXPECT_EQ(m_nMinPulse, 4);
        EXPECT_EQ(Tsclk, 125);
        EXPECT_EQ(m_nGammaStart, 1);
        EXPECT_EQ(m_nDeltaN, 0);
        EXPECT_EQ(m_nScan, 1);
        EXPECT_EQ(m_nInterFaceBufferSize, 1);
        EXPECT_DOUBLE_EQ(m_dDeltaK, 0.6);
        EXPECT_EQ(nchipID, 0);
        EXPECT_EQ(LXY9918, marker ? 1 : 0);
        EXPECT_EQ(m_nShiftLen, marker ? 96 : 16);
        EXPECT_EQ(uData[67] >> 29, marker ? 5u : 0u);
        // The default row is the 13 T mode with 8 sub-frames.
        EXPECT_EQ(m_ResultTable[m_nDefaultIndex].nTCount, 13);
        EXPECT_EQ(m_ResultTable[m_nDefaultIndex].nSubframes, 8);
    }
}

TEST_F(DecoderTest, Fields32BitImage) {
    // With the marker, word 68 bits 0-3 are both the upper shift bits and
    // the interface buffer size: (16 + 1) x 16 and 2 + 1.
    {
        iniDLL6619(0);
        MarkerFolder folder(true);
        ASSERT_TRUE(folder.Ready());
        uData[68] = 2;
        ExplainData9918();
        EXPECT_EQ(m_nShiftLen, 272);
        EXPECT_EQ(m_nInterFaceBufferSize, 3);
    }
    SetUp();
    iniDLL6619(2);
    MarkerFolder folder(false);
    Set32(107, 2, 9, 5);
    uData[104] = 100;
    Set32(64, 3, 9, 2);
    ExplainData9918();
    EXPECT_EQ(m_nDeltaN, -5);
    EXPECT_EQ(m_DefaultPara.nRepeatNum, 106);
    EXPECT_EQ(m_nShiftLen, 48);
    EXPECT_EQ(nchipID, 2);

    // Chip 3 with switch 0 takes its banking time from word 69 and doubles
    // the divider.
    struct SCase {
        int chip, bankSwitch, time, frequence;
    };
    const SCase cases[] = {{3, 0, 700, 10}, {3, 1, 17, 10}, {2, 0, 17, 5}};
    for (const auto& c : cases) {
        SetUp();
        iniDLL6619(c.chip);
        Set32(64, 0, 2, static_cast<uint32_t>(c.chip));
        Set32(64, 10, 10, static_cast<uint32_t>(c.bankSwitch));
        Set32(64, 11, 15, 4);
        Set32(69, 22, 31, 700);
        Set32(70, 6, 10, 17);
        ExplainData9918();
        EXPECT_EQ(m_nColBankingTime, c.time) << c.chip << c.bankSwitch;
        EXPECT_EQ(frequence, c.frequence) << c.chip << c.bankSwitch;
        EXPECT_DOUBLE_EQ(dFrequence, 5.0);
    }
}

TEST_F(DecoderTest, The9832Image) {
    Image(22, 0);
    m_DefaultPara.nLineClocks = 1234;
    EXPECT_EQ(ExplainData(), 0);
    EXPECT_EQ(m_DefaultPara.nSubFrameNum, 64);
    EXPECT_EQ(m_nFieldFrequence, 60);
    EXPECT_EQ(m_DefaultPara.nRefreshRate, 3840);
    EXPECT_EQ(m_nResultNum, 1);
    EXPECT_EQ(m_nScan, 1);
    EXPECT_EQ(frequence, 0);
    EXPECT_EQ(m_nShiftLen, 0);
    EXPECT_EQ(m_nStartScan0 + m_nStartScan1 + m_nStartScan2 + m_nStartScan3, 0);
    EXPECT_EQ(m_DefaultPara.nLineClocks, 1234);
    EXPECT_EQ(IP_ADDR, 0);
    EXPECT_EQ(LS9737ADDR, 139);

    struct SCode {
        int code, high, variant;
    };
    for (const SCode c : {SCode{100, 4, 1}, SCode{0, 4, 9}, SCode{57, 57, 0}}) {
        SetUp();
        Image(22, 0);
        usMain[1005] = static_cast<uint16_t>(c.code);
        m_DefaultPara.nBitsVariant = 9;
        ExplainData();
        EXPECT_EQ(m_DefaultPara.nHighBitsNum, c.high) << c.code;
        EXPECT_EQ(m_DefaultPara.nBitsVariant, c.variant) << c.code;
    }

    // Green register words 8 to 10 are image words 64, 67 and 70.
    SetUp();
    Image(22, 0);
    usMain[64] = 1 << 8;
    usMain[67] = 31 | (0xF << 5);
    usMain[70] = 3;
    ExplainData();
    EXPECT_EQ(VC4_G, 63);
    EXPECT_EQ(VC5_G, 63);
    EXPECT_EQ(VC4_R, 0);
    EXPECT_EQ(VC4_B, 0);
}

TEST_F(DecoderTest, NoFittingModeLeavesTheDecodedSettings) {
    Image(4, 0);
    NoModeFits();
    m_nDefaultIndex = 5;
    m_DefaultPara.nRefreshRate = 777;
    m_DefaultPara.nRealHighBitsNum = 3;
    EXPECT_EQ(ExplainData(), 7);
    EXPECT_EQ(m_nResultNum, 0);
    EXPECT_EQ(m_nScan, 64);
    EXPECT_EQ(m_nShiftLen, 2048);
    EXPECT_EQ(frequence, 64);
    EXPECT_EQ(Tsclk, 125);
    EXPECT_EQ(m_nDefaultIndex, 5);
    EXPECT_EQ(m_DefaultPara.nRefreshRate, 777);
    EXPECT_EQ(m_DefaultPara.nRealHighBitsNum, 3);
    EXPECT_EQ(usMain[44] >> 15, 1);
}

}  // namespace
