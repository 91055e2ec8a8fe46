// What the decoders of the 9929 image family write back into the image, the
// defaults they take by row-decoder mode and the fields only some layouts read.
#include <vector>

#include "DecoderFixture.h"
#include "OpenDetection.h"
#include "RefreshRate.h"
#include "StandInRows.h"

namespace {

// Scan 16, shift length 32: the refresh table has rows.
void Fitting() {
    usMain[9] = static_cast<uint16_t>((usMain[9] & ~0x3F00) | 15 << 8);
    usMain[10] = static_cast<uint16_t>((usMain[10] & ~0x7F) | 1);
}

TEST_F(DecoderTest, The9919ConvertsOnlyWhenAllThreeCurrentsAreFourBitCodes) {
    struct SCase {
        int r, g, b;
        bool converted;
    };
    const SCase cases[] = {
        {16, 1, 1, false}, {1, 16, 1, false}, {1, 1, 16, false}, {15, 0, 2, true}};
    for (const auto& c : cases) {
        SetUp();
        Image(7, 0);
        NoModeFits();
        usMain[1016] = static_cast<uint16_t>(c.g << 8 | c.r);
        // Bit 7 of word 1017 lies beside the blue current and is kept.
        usMain[1017] = static_cast<uint16_t>(0x80 | c.b);
        ExplainData();
        // 15 x 127 / 15 + 0.5 = 127.5; 2 x 127 / 15 + 0.5 = 17.43.
        const int r = c.converted ? 127 : c.r;
        const int g = c.converted ? 0 : c.g;
        const int b = c.converted ? 17 : c.b;
        EXPECT_EQ(m_nCurrentR, r) << c.r << " " << c.g << " " << c.b;
        EXPECT_EQ(m_nCurrentG, g) << c.r << " " << c.g << " " << c.b;
        EXPECT_EQ(m_nCurrentB, b) << c.r << " " << c.g << " " << c.b;
        EXPECT_EQ(usMain[1016], g << 8 | r) << c.r << " " << c.g << " " << c.b;
        EXPECT_EQ(usMain[1017], 0x80 | b) << c.r << " " << c.g << " " << c.b;
    }
}

TEST_F(DecoderTest, The9930v5SetsItsFactorBitsByMode) {
    // Bits 4-5 of the words LS9929ADDR (165) + the offsets get the value 1.
    struct SCase {
        int mode, tag;
        std::vector<int> offsets;
    };
    const SCase cases[] = {
        {0, 0, {12, 13, 14}},
        {2, 0, {24, 28}},
        {10, 0, {24, 28}},
        {11, 0, {24, 28}},
        {7, 0, {24, 25, 26, 28, 29, 30}},
        {0, 1, {}},
    };
    SetScanModeTableHook(StandIn);
    for (const auto& c : cases) {
        SetUp();
        Image(6, 5, c.mode);
        Fitting();
        SetBits(10, 0, 6, 63);
        SetBits(1016, 7, 7, c.tag);
        ASSERT_EQ(ExplainData(), 0) << c.mode;
        for (int off = 10; off <= 32; ++off) {
            bool set = false;
            for (int o : c.offsets) set = set || o == off;
            EXPECT_EQ(usMain[165 + off], set ? 0x10 : 0) << "mode " << c.mode << " offset " << off;
        }
    }
    // No operating point: the decoder stops before the correction.
    SetUp();
    Image(6, 5);
    NoModeFits();
    EXPECT_EQ(ExplainData(), 7);
    EXPECT_EQ(usMain[165 + 12], 0);
    SetScanModeTableHook(nullptr);
}

TEST_F(DecoderTest, ResistancesAfterTheOperatingPointOfThe9919And9930v5) {
    // The 9919 layout 12 keeps them at words 924 to 926; the 9930 with its
    // tag at words 965 to 963.
    struct SCase {
        const char* name;
        int chip, version, tag, word;
    };
    const SCase cases[] = {
        {"9919 v12", 7, 12, 0, 924}, {"9920 v12", 11, 12, 0, 924}, {"9930 v5", 6, 5, 1, 965}};
    SetScanModeTableHook(StandIn);
    for (const auto& c : cases) {
        SetUp();
        Image(c.chip, c.version);
        Fitting();
        if (c.chip == 6) SetBits(10, 0, 6, 63);
        SetBits(1016, 7, 7, c.tag);
        const int step = c.word == 924 ? 1 : -1;
        usMain[c.word] = 1111;
        usMain[c.word + step] = 2222;
        usMain[c.word + 2 * step] = 3333;
        m_nRR = m_nRG = m_nRB = -1;
        ASSERT_EQ(ExplainData(), 0) << c.name;
        EXPECT_EQ(m_nRR, 1111) << c.name;
        EXPECT_EQ(m_nRG, 2222) << c.name;
        EXPECT_EQ(m_nRB, 3333) << c.name;
    }
    SetScanModeTableHook(nullptr);
}

TEST_F(DecoderTest, TheWideModeLayoutsRecomputeTheFlexibleRegion) {
    // A total line of 64 fits: the layouts marked so call the total-line
    // setter, which moves the flexible OE start off the table's value; the
    // control card 3 layout never calls it.
    struct SCase {
        const char* name;
        int chip, version, mode, card, tableFlex;
        bool recomputed;
    };
    const SCase cases[] = {
        {"9929 mode 7", 4, 0, 7, 0, 608, true},
        {"9929 mode 10", 4, 0, 10, 0, 515, true},
        {"9929 card 3 mode 7", 4, 0, 7, 3, 323, false},
        {"9929 v4 card 3 mode 7", 4, 4, 7, 3, 323, false},
        {"9929 v3 mode 6", 4, 3, 6, 0, 531, true},
        {"9929 v8 mode 11", 4, 8, 11, 0, 530, true},
        {"9930 mode 8", 6, 0, 8, 0, 431, true},
        {"9930 card 3 mode 8", 6, 0, 8, 3, 323, false},
        {"9930 v5 mode 7", 6, 5, 7, 0, 530, true},
        {"9917 mode 6", 9, 0, 6, 0, 356, true},
        {"9919 mode 6", 7, 0, 6, 0, 438, true},
        {"9935 mode 7", 8, 0, 7, 0, 850, true},
    };
    for (const auto& c : cases) {
        SetUp();
        Image(c.chip, c.version, c.mode);
        NoModeFits();
        SetBits(9, 8, 13, 15);
        SetBits(981, 0, 3, c.card);
        usMain[982] = 64;
        ExplainData();
        if (c.recomputed)
            EXPECT_NE(FLEXOEADDR, c.tableFlex) << c.name;
        else
            EXPECT_EQ(FLEXOEADDR, c.tableFlex) << c.name;
    }
}

TEST_F(DecoderTest, ZeroCodeDefaultsOfEveryLayoutByMode) {
    struct SCase {
        const char* name;
        int chip, version, mode;
        int high, sub;
    };
    const SCase cases[] = {
        {"9929 mode 7", 4, 0, 7, 6, 44},    {"9929 v4 mode 2", 4, 4, 2, 8, 39},
        {"9929 v3 mode 2", 4, 3, 2, 8, 39}, {"9929 v3 mode 0", 4, 3, 0, 4, 8},
        {"9929 v8 mode 2", 4, 8, 2, 8, 39}, {"9930 mode 2", 6, 0, 2, 8, 39},
        {"9930 mode 0", 6, 0, 0, 4, 8},     {"9930 v5 mode 2", 6, 5, 2, 8, 39},
        {"9917 mode 2", 9, 0, 2, 8, 39},    {"9919 mode 2", 7, 0, 2, 8, 39},
        {"9935 v7", 8, 7, 0, 13, 64},       {"9935 v9 mode 2", 8, 9, 2, 13, 64},
        {"9935B", 12, 0, 0, 13, 64},        {"9936", 17, 0, 0, 13, 64},
        {"9931", 20, 0, 0, 4, 64},
    };
    for (const auto& c : cases) {
        SetUp();
        Image(c.chip, c.version, c.mode);
        NoModeFits();
        m_DefaultPara.nHighBitsNum = m_DefaultPara.nSubFrameNum = -1;
        EXPECT_EQ(ExplainData(), 7) << c.name;
        EXPECT_EQ(m_DefaultPara.nHighBitsNum, c.high) << c.name;
        EXPECT_EQ(m_DefaultPara.nSubFrameNum, c.sub) << c.name;
    }
}

TEST_F(DecoderTest, BankingCodesOnControlCard3AndTheWaitingTimeOfThe9929) {
    // Card 3 layout: LS9929ADDR 135, the code 16 x n words on: n 8 in modes
    // 6-8 and 4 otherwise, for the 9929 and the 9929 v4.
    struct SCase {
        int version, mode, word;
    };
    for (const SCase c : {SCase{0, 7, 135 + 128}, SCase{4, 0, 135 + 64}, SCase{4, 11, 135 + 64}}) {
        SetUp();
        Image(4, c.version, c.mode);
        NoModeFits();
        SetBits(981, 0, 3, 3);
        usMain[c.word] = static_cast<uint16_t>(pt5[9]);
        m_nColBankingTime = -1;
        ExplainData();
        EXPECT_EQ(m_nColBankingTime, 9) << c.version << " mode " << c.mode;
    }
    // The 9929 has no waiting time, whatever FIXOEADDR + 5 (267) holds.
    SetUp();
    Image(4, 0);
    NoModeFits();
    usMain[267] = 5 << 3;
    m_nColBankingWaitingTime = -1;
    ExplainData();
    EXPECT_EQ(m_nColBankingWaitingTime, 0);
}

TEST_F(DecoderTest, SettingsTheLoadRefreshesFromTheImage) {
    // The 9929 v8 and the 9930 take their factor from word 981 bits 4-5.
    for (const int version : {8, 0}) {
        SetUp();
        Image(version == 8 ? 4 : 6, version);
        NoModeFits();
        SetBits(981, 4, 5, 2);
        m_n9930cFactor = 0;
        ExplainData();
        EXPECT_EQ(m_n9930cFactor, 2) << version;
    }
    // Word 1003 bit 6 is the 65535 alignment switch of every 16-bit layout.
    for (const int chip : {4, 5, 6, 7, 8, 9, 12, 17, 20}) {
        SetUp();
        Image(chip, 0);
        NoModeFits();
        SetBits(1003, 6, 6, 1);
        m_nIfNot65535Align = 0;
        ExplainData();
        EXPECT_EQ(m_nIfNot65535Align, 1) << chip;
    }
    // The first lines, the same value in every place so that neither the
    // colour order nor the placement moves them; the 9935 family's low first
    // lines at word 46.
    for (const int chip : {4, 5, 6, 7, 8, 9, 12, 17}) {
        SetUp();
        Image(chip, 0);
        NoModeFits();
        SetBits(10, 10, 13, 5);
        SetBits(10, 14, 15, 1);
        SetBits(11, 0, 1, 1);
        SetBits(11, 2, 5, 5);
        usMain[46] = 0x555;
        m_nFirstLineR = m_nFirstLineG = m_nFirstLineB = -1;
        m_nLowFirstLineR = m_nLowFirstLineG = m_nLowFirstLineB = -1;
        ExplainData();
        EXPECT_EQ(m_nFirstLineR, 5) << chip;
        EXPECT_EQ(m_nFirstLineG, 5) << chip;
        EXPECT_EQ(m_nFirstLineB, 5) << chip;
        const bool low = chip == 8 || chip == 12 || chip == 17;
        EXPECT_EQ(m_nLowFirstLineR, low ? 5 : -1) << chip;
        EXPECT_EQ(m_nLowFirstLineB, low ? 5 : -1) << chip;
    }
    // The start mode flags are the image's own.
    for (const int chip : {4, 5, 6, 7, 8, 9, 12, 17, 20}) {
        SetUp();
        Image(chip, 0);
        NoModeFits();
        nStartRefreshMode = nHighBitsMode = 0;
        ExplainData();
        EXPECT_EQ(nStartRefreshMode, 1) << chip;
        EXPECT_EQ(nHighBitsMode, 1) << chip;
    }
}

TEST_F(DecoderTest, AnIpVersionPendingKeepsTheJianFlagAndVersion) {
    // With the IP-version setter's flag set (and not on the library's own
    // platform) no decoder reads the jian flag or the 16-to-16 version.
    for (const int chip : {5, 20, 8, 12, 17, 4, 6, 9, 7}) {
        for (const int version : {0, 4, 5, 8, 9}) {
            SetUp();
            Image(chip, version);
            NoModeFits();
            SetBits(998, 15, 15, 1);
            SetBits(984, 15, 15, 1);
            SetBits(981, 6, 10, 9);
            m_nSetIPFlag = 1;
            m_nJianModeNuvalo = 0;
            m_n16to16Version = 5;
            ExplainData();
            EXPECT_EQ(m_nJianModeNuvalo, 0) << chip << " v" << version;
            EXPECT_EQ(m_n16to16Version, 5) << chip << " v" << version;
        }
    }
    m_nSetIPFlag = 0;
}

TEST_F(DecoderTest, SixteenToSixteenModeFromWord12AloneByLayout) {
    // Word 12 bit 0 alone: 1 where the mode takes words 12 and 14, 0 where it
    // is word 14 bit 5 (the 9931 and the 9935 layouts from v7 on).
    struct SCase {
        int chip, version, mode;
    };
    const SCase cases[] = {{5, 0, 1},  {8, 0, 1},  {8, 7, 0}, {8, 9, 0}, {12, 0, 0},
                           {17, 0, 0}, {20, 0, 0}, {4, 0, 1}, {4, 3, 1}, {4, 4, 1},
                           {4, 8, 1},  {6, 0, 1},  {6, 5, 1}, {9, 0, 1}, {7, 0, 1}};
    for (const auto& c : cases) {
        SetUp();
        Image(c.chip, c.version);
        NoModeFits();
        SetBits(12, 0, 0, 1);
        m_n16to16Mode = 5;
        ExplainData();
        EXPECT_EQ(m_n16to16Mode, c.mode) << c.chip << " v" << c.version;
    }
}

TEST_F(DecoderTest, BankingSwitch4AndThe9931Resistances) {
    // Switch 4: bits 3-15 of FIXOEADDR + 4 (9929: 262 + 4).
    Image(4, 0);
    NoModeFits();
    usMain[1014] = 4;
    usMain[266] = static_cast<uint16_t>(0x1FFF << 3);
    m_nColBankingTime = -1;
    ExplainData();
    EXPECT_EQ(m_nColBankingTime, 0x1FFF);
    // The 9931 with its tag reads its resistances at words 965 to 963.
    SetUp();
    Image(20, 0);
    NoModeFits();
    SetBits(1016, 7, 7, 1);
    usMain[965] = 1111;
    usMain[964] = 2222;
    usMain[963] = 3333;
    m_nRR = m_nRG = m_nRB = -1;
    EXPECT_EQ(ExplainData(), 7);
    EXPECT_EQ(m_nRR, 1111);
    EXPECT_EQ(m_nRG, 2222);
    EXPECT_EQ(m_nRB, 3333);
}

}  // namespace
