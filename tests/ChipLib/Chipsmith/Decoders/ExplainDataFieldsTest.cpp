// Every field the decoders read, set to a value no default has and with the
// top bit of each field set, for every chip and layout version.
#include "DecoderFixture.h"

namespace {

struct SDecoder {
    const char* name;
    int chip, version;
    bool bankVoltages;  // reads the row bank voltages
    bool pullRule;      // adds 4 to the row pull voltages in modes 6-8, 10, 11
    bool setsVariant;   // a non-zero high-bits code sets the variant
    int bankingTime;    // -1: the column-banking times are not read
    bool threeWay;      // the 16-to-16 version falls back to word 998 bit 14
};

const SDecoder kDecoders[] = {
    {"9961", 5, 0, true, false, true, 0, true},      {"9961 v6", 5, 6, true, false, true, 0, true},
    {"9931", 20, 0, true, true, true, -1, false},    {"9935", 8, 0, false, true, false, 0, false},
    {"9935 v7", 8, 7, false, true, false, 0, false}, {"9935 v9", 8, 9, true, true, false, 0, false},
    {"9935B", 12, 0, true, true, false, 0, false},   {"9936", 17, 0, true, true, false, 0, false},
    {"9929", 4, 0, false, true, true, 0, true},      {"9929 v3", 4, 3, false, true, true, 0, false},
    {"9929 v4", 4, 4, false, true, true, 0, true},   {"9929 v8", 4, 8, false, true, true, 0, true},
    {"9930", 6, 0, false, true, true, 0, false},     {"9930 v5", 6, 5, false, true, true, 0, true},
    {"9917", 9, 0, false, true, false, -1, false},   {"9919", 7, 0, false, true, false, -1, false},
};

void Put(int word, int low, int high, int value) {
    const uint16_t mask = static_cast<uint16_t>(((1u << (high - low + 1)) - 1) << low);
    usMain[word] = static_cast<uint16_t>((usMain[word] & ~mask) | ((value << low) & mask));
}

// Row-decoder mode 17 takes the plain layout of every decoder.
void FillImage(const SDecoder& d, int mode) {
    Put(1020, 8, 15, d.version);
    Put(1020, 3, 7, mode);
    Put(1020, 0, 2, 5);
    Put(981, 15, 15, 1);
    Put(4, 14, 15, 3);
    Put(5, 0, 2, 5);
    Put(17, 2, 2, 1);
    Put(6, 6, 6, 1);
    Put(16, 14, 15, 3);
    Put(11, 6, 6, 1);
    Put(14, 5, 6, 3);
    usMain[998] = 0x6AA4;  // jian 0, bit 14 set, start colours 2, cut levels 4
    usMain[999] = 0x8AAA;  // banking modes and pull voltages 2, red cut 4
    usMain[986] = 0xE888;  // pulse tops, charge mode 2, bank voltages 8
    usMain[984] = 9 | 1 << 5 | 17 << 7;
    usMain[983] = 10;
    for (int i = 0; i < 9; ++i) usMain[995 - i] = static_cast<uint16_t>(-(101 + i));
    usMain[1014] = 0x80;
    usMain[1000] = 0x9085;
    usMain[1001] = 0x1234;
    usMain[1002] = 0x4321;
    usMain[1004] = 0x150;
    usMain[1005] = 0x8505;
    usMain[1006] = 0x0081;
    usMain[1007] = 0x1357;
    usMain[1008] = 0x9183;
    usMain[1009] = 33 << 10 | 0x82;
    usMain[1010] = 0x1234;
    usMain[1013] = 7000;
    usMain[1016] = 0xC241;
    usMain[1017] = 0x6043;
    usMain[1012] = 0x8183;
    usMain[997] = 0x8281;
    usMain[996] = 0x0083;
    usMain[982] = 0x123;
    usMain[968] = 0x2468;
}

TEST_F(DecoderTest, EveryDecoderTakesEachSharedFieldFromItsBits) {
    for (const auto& d : kDecoders) {
        SetUp();
        Image(d.chip, d.version, 17);
        NoModeFits();
        FillImage(d, 17);
        m_n16to16Mode = 5;
        m_nGDataPhase = 7;
        m_nRowBankVoltageR = m_nRowBankVoltageG = m_nRowBankVoltageB = -1;
        m_nColBankingTime = m_nColBankingWaitingTime = m_nRowDownTime = m_nColReleaseTime = -1;
        m_DefaultPara.nBitsVariant = 9;
        m_DefaultPara.nBrightUtilization = 1;
        m_n9736CFlag = m_nCustomGammaFlag = nCustom = m_n9737cyang = 0;
        m_n3DPara = -1;
        // Nothing left from the decoder before may stand in for a read.
        for (double* e : {&m_dErrorSet0R, &m_dErrorSet1R, &m_dErrorSet2R, &m_dErrorSet0G,
                          &m_dErrorSet1G, &m_dErrorSet2G, &m_dErrorSet0B, &m_dErrorSet1B,
                          &m_dErrorSet2B, &m_dDeltaK, &dFrequence})
            *e = -1.0;
        for (int32_t* v : {&m_nGammaBits,
                           &m_nRDataPhase,
                           &m_n9739Mode,
                           &m_nPulse,
                           &m_nLowPulse,
                           &m_nScan,
                           &nSclk_mode,
                           &m_n32Port,
                           &m_rgbSeq,
                           &m_nRowBankingModeR,
                           &m_nRowBankingModeG,
                           &m_nRowBankingModeB,
                           &m_nRowPullVoltageR,
                           &m_nRowPullVoltageG,
                           &m_nRowPullVoltageB,
                           &m_nRowPullVoltageCutR,
                           &m_nRowPullVoltageCutG,
                           &m_nRowPullVoltageCutB,
                           &m_nStartColor0,
                           &m_nStartColor1,
                           &m_nStartColor2,
                           &m_nStartColor3,
                           &m_nBugMode,
                           &m_nColBankingSwitch,
                           &m_nClockPhase,
                           &m_nMinPulse,
                           &Tsclk,
                           &m_nGammaStart,
                           &m_nGammaMax,
                           &m_nGammaStep,
                           &m_nFieldFrequence,
                           &m_nBrightBF,
                           &m_nDeltaN,
                           &frequence,
                           &m_nCurrentR,
                           &m_nCurrentG,
                           &m_nCurrentB,
                           &m_nShiftLen,
                           &m_nStartScan0,
                           &m_nStartScan1,
                           &m_nStartScan2,
                           &m_nStartScan3,
                           &m_DefaultPara.nStartRefreshRate,
                           &m_DefaultPara.nHighBitsNum,
                           &m_DefaultPara.nSubFrameNum,
                           &m_DefaultPara.nRepeatNum,
                           &m_DefaultPara.nGrayMax,
                           &m_DefaultPara.nLineClocks,
                           &m_nJianModeNuvalo,
                           &m_n16to16Version})
            *v = -1;
        EXPECT_EQ(ExplainData(), 7) << d.name;
        // The dispatcher's own fields.
        EXPECT_EQ(m_n9737cyang, 1) << d.name;
        EXPECT_EQ(m_nGammaBits, 17) << d.name;
        EXPECT_EQ(m_n9736CFlag, 1) << d.name;
        EXPECT_EQ(m_n9930cTag, 0) << d.name;
        // The gamma getter reads the flag again at its logical address, which
        // the old 9935 layout cannot reach before its mode is known.
        const int customFlag = d.chip == 8 && d.version == 0 ? 0 : 1;
        EXPECT_EQ(m_nCustomGammaFlag, customFlag) << d.name;
        EXPECT_EQ(nCustom, 1) << d.name;
        EXPECT_EQ(m_nVersionID, d.version) << d.name;
        // Jian flag 0 and no version bit at logical 984; the 9929 v3 and
        // 9935 v7 layouts read neither.
        const bool jian = !(d.chip == 4 && d.version == 3) && !(d.chip == 8 && d.version == 7);
        EXPECT_EQ(m_nJianModeNuvalo, jian ? 0 : -1) << d.name;
        int version16 = 1;
        if (d.chip == 20) version16 = 3;
        if (d.chip == 12 || d.chip == 17) version16 = 2;
        // The 9929 v3 and 9935 v7 layouts do not read it.
        if ((d.chip == 4 && d.version == 3) || (d.chip == 8 && d.version == 7)) version16 = -1;
        EXPECT_EQ(m_n16to16Version, version16) << d.name;
        EXPECT_EQ(m_nRDataPhase, 3) << d.name;
        EXPECT_EQ(m_nGDataPhase, 0) << d.name;
        EXPECT_EQ(m_n9739Mode, 17) << d.name;
        EXPECT_EQ(m_nRowChargeMode, d.chip == 17 ? 0 : 2) << d.name;
        EXPECT_EQ(m_nPulse, 25) << d.name;
        EXPECT_EQ(m_nLowPulse, 26) << d.name;
        EXPECT_EQ(m_nScan, 64) << d.name;
        EXPECT_EQ(nSclk_mode, 1) << d.name;
        const double errors[9] = {m_dErrorSet0R, m_dErrorSet1R, m_dErrorSet2R,
                                  m_dErrorSet0G, m_dErrorSet1G, m_dErrorSet2G,
                                  m_dErrorSet0B, m_dErrorSet1B, m_dErrorSet2B};
        for (int i = 0; i < 9; ++i)
            EXPECT_DOUBLE_EQ(errors[i], -(101 + i) / 100.0) << d.name << " error " << i;
        EXPECT_EQ(m_n16to16Mode, 1) << d.name;
        EXPECT_EQ(m_n32Port, 1) << d.name;
        EXPECT_EQ(m_rgbSeq, 5) << d.name;
        const int rows[] = {m_nRowBankingModeR, m_nRowBankingModeG, m_nRowBankingModeB,
                            m_nRowPullVoltageR, m_nRowPullVoltageG, m_nRowPullVoltageB,
                            m_nStartColor0,     m_nStartColor1,     m_nStartColor2,
                            m_nStartColor3};
        for (int i = 0; i < 10; ++i) EXPECT_EQ(rows[i], 2) << d.name << " row setting " << i;
        EXPECT_EQ(m_nRowPullVoltageCutR, 4) << d.name;
        EXPECT_EQ(m_nRowPullVoltageCutG, 4) << d.name;
        EXPECT_EQ(m_nRowPullVoltageCutB, 4) << d.name;
        const int bank = d.bankVoltages ? 8 : -1;
        EXPECT_EQ(m_nRowBankVoltageR, bank) << d.name;
        EXPECT_EQ(m_nRowBankVoltageG, bank) << d.name;
        EXPECT_EQ(m_nRowBankVoltageB, bank) << d.name;
        EXPECT_EQ(m_nBugMode, 0) << d.name;
        EXPECT_EQ(m_nColBankingSwitch, 128) << d.name;
        EXPECT_EQ(m_nClockPhase, 32 + 4 * 5 + 3) << d.name;
        // Switch 128 is no time of its own: 0, where the times are read.
        EXPECT_EQ(m_nColBankingTime, d.bankingTime) << d.name;
        EXPECT_EQ(m_nRowDownTime, d.bankingTime) << d.name;
        EXPECT_EQ(m_nColReleaseTime, d.bankingTime) << d.name;
        EXPECT_EQ(m_nColBankingWaitingTime, d.bankingTime) << d.name;
        EXPECT_EQ(m_nMinPulse, 0x85) << d.name;
        EXPECT_EQ(Tsclk, 0x90) << d.name;
        EXPECT_EQ(m_nGammaStart, 0x1234) << d.name;
        EXPECT_EQ(m_nGammaMax, 0x4321) << d.name;
        EXPECT_EQ(m_DefaultPara.nStartRefreshRate, 0x150) << d.name;
        EXPECT_EQ(m_DefaultPara.nHighBitsNum, 5) << d.name;
        EXPECT_EQ(m_DefaultPara.nBitsVariant, d.setsVariant ? 0 : 9) << d.name;
        EXPECT_EQ(m_DefaultPara.nSubFrameNum, 0x85) << d.name;
        EXPECT_EQ(m_DefaultPara.nRepeatNum, 0x82) << d.name;
        EXPECT_EQ(m_DefaultPara.nBrightUtilization, 95) << d.name;
        EXPECT_EQ(m_DefaultPara.nGrayMax, 0x1357) << d.name;
        EXPECT_EQ(m_nGammaStep, 0x83) << d.name;
        EXPECT_EQ(m_nFieldFrequence, 0x91) << d.name;
        EXPECT_EQ(m_nBrightBF, 0x82) << d.name;
        EXPECT_EQ(m_nDeltaN, 33) << d.name;
        EXPECT_DOUBLE_EQ(m_dDeltaK, 0.7) << d.name;
        // 32 + 31 + 1, doubled by the shift clock mode.
        EXPECT_EQ(frequence, 128) << d.name;
        EXPECT_DOUBLE_EQ(dFrequence, 64.0) << d.name;
        EXPECT_EQ(m_nCurrentR, 0x41) << d.name;
        EXPECT_EQ(m_nCurrentG, 0x42) << d.name;
        EXPECT_EQ(m_nCurrentB, 0x43) << d.name;
        EXPECT_EQ(m_DefaultPara.nLineClocks, 0x1234) << d.name;
        if (d.chip == 5) {
            // 0x81 units of 0x83 chips, 12 clocks each.
            EXPECT_EQ(m_nICNum, 0x83) << d.name;
            EXPECT_EQ(m_nUnitNum, 0x81) << d.name;
            EXPECT_EQ(m_nShiftLen, 0x81 * 0x83 * 12) << d.name;
            EXPECT_EQ(FLEXOEADDR, d.version == 6 ? 3 * 0x84 + 272 : 4 * 0x84 + 247) << d.name;
        } else {
            EXPECT_EQ(m_nShiftLen, 128 * 16) << d.name;
        }
        // Outside the modes 6 and 11 every decoder's start scans are words
        // 997 and 996, a first three of 0 giving 16.
        EXPECT_EQ(m_nStartScan0, 0x81) << d.name;
        EXPECT_EQ(m_nStartScan1, 0x82) << d.name;
        EXPECT_EQ(m_nStartScan2, 0x83) << d.name;
        EXPECT_EQ(m_nStartScan3, 0) << d.name;
        const bool threeD =
            d.chip != 5 && d.chip != 9 && d.chip != 7 && !(d.chip == 8 && d.version == 0);
        EXPECT_EQ(m_n3DPara, threeD ? 0x2468 : -1) << d.name;
        EXPECT_EQ(m_nTotalLine, d.chip == 5 ? 40 : 0x123) << d.name;
    }
}

TEST_F(DecoderTest, TheVersionFieldsOfTheJianRead) {
    // Logical 984 bit 15 set: the version is logical 981 bits 6-10.
    for (const auto& d : kDecoders) {
        if ((d.chip == 4 && d.version == 3) || (d.chip == 8 && d.version == 7)) continue;
        SetUp();
        Image(d.chip, d.version);
        NoModeFits();
        SetBits(984, 15, 15, 1);
        SetBits(981, 6, 10, 16);
        m_n9739Mode = 0;
        m_n16to16Version = -1;
        ExplainData();
        // The old 9935 layout cannot reach the field in mode 0.
        EXPECT_EQ(m_n16to16Version, d.chip == 8 && d.version == 0 ? 1 : 16) << d.name;
    }
    // Logical 984 bit 15 clear, jian 0, word 998 bit 14 set: the three-way
    // form gives 1 from that bit, the others 1 (or 2, or 3) whatever it is.
    for (const auto& d : kDecoders) {
        if ((d.chip == 4 && d.version == 3) || (d.chip == 8 && d.version == 7)) continue;
        for (const int bit14 : {0, 1}) {
            SetUp();
            Image(d.chip, d.version);
            NoModeFits();
            SetBits(998, 14, 14, bit14);
            m_n16to16Version = -1;
            ExplainData();
            int expected = d.threeWay ? bit14 : 1;
            if (d.chip == 20) expected = 3;
            if (d.chip == 12 || d.chip == 17) expected = 2;
            EXPECT_EQ(m_n16to16Version, expected) << d.name << " bit 14 " << bit14;
        }
    }
}

TEST_F(DecoderTest, RowPullVoltagesRiseInTheWideModes) {
    // A colour gains 4 in the modes 6-8, 10 and 11 where the decoder has the
    // rule and its bit of word 984 (4 red, 5 green, 6 blue) is clear.
    for (const auto& d : kDecoders) {
        for (const int bits : {1 << 5, 1 << 4 | 1 << 6}) {
            for (const int mode : {7, 10, 11, 9}) {
                SetUp();
                Image(d.chip, d.version, mode);
                NoModeFits();
                usMain[999] = 0x0A80;  // pull voltages 2, banking modes 0
                usMain[984] = static_cast<uint16_t>(bits);
                ExplainData();
                const bool rule = d.pullRule && mode != 9;
                const int r = rule && !(bits & 1 << 4) ? 6 : 2;
                const int g = rule && !(bits & 1 << 5) ? 6 : 2;
                const int b = rule && !(bits & 1 << 6) ? 6 : 2;
                EXPECT_EQ(m_nRowPullVoltageR, r) << d.name << " mode " << mode << " " << bits;
                EXPECT_EQ(m_nRowPullVoltageG, g) << d.name << " mode " << mode << " " << bits;
                EXPECT_EQ(m_nRowPullVoltageB, b) << d.name << " mode " << mode << " " << bits;
            }
        }
    }
}

TEST_F(DecoderTest, FieldsThatReadZeroTakeTheirDefaults) {
    for (const auto& d : kDecoders) {
        SetUp();
        Image(d.chip, d.version);
        NoModeFits();
        m_nMinPulse = m_nGammaStart = m_nGammaMax = m_nGammaStep = m_nBrightBF = -1;
        m_nFieldFrequence = -1;
        m_DefaultPara.nStartRefreshRate = m_DefaultPara.nGrayMax = m_DefaultPara.nRepeatNum = -1;
        m_dDeltaK = -1.0;
        m_nStartScan0 = m_nStartScan1 = m_nStartScan2 = m_nStartScan3 = -1;
        // Each flag's neighbour bit set, the flag itself clear, and the reverse.
        usMain[1016] = 0x4000;
        usMain[1017] = 0x4000;
        SetBits(981, 14, 14, 1);
        m_n9736CFlag = nCustom = m_n9737cyang = 1;
        m_nCustomGammaFlag = 0;
        ExplainData();
        EXPECT_EQ(m_n9736CFlag, 0) << d.name;
        EXPECT_EQ(m_nCustomGammaFlag, d.chip == 8 && d.version == 0 ? 0 : 1) << d.name;
        EXPECT_EQ(nCustom, 0) << d.name;
        EXPECT_EQ(m_n9737cyang, 0) << d.name;
        EXPECT_EQ(m_nMinPulse, 5) << d.name;
        EXPECT_EQ(Tsclk, 125) << d.name;
        EXPECT_EQ(m_nGammaStart, 2) << d.name;
        EXPECT_EQ(m_nGammaMax, 65535) << d.name;
        EXPECT_EQ(m_DefaultPara.nStartRefreshRate, 60) << d.name;
        EXPECT_EQ(m_DefaultPara.nRepeatNum, 1) << d.name;
        EXPECT_EQ(m_DefaultPara.nGrayMax, 65535) << d.name;
        EXPECT_EQ(m_nGammaStep, 1) << d.name;
        EXPECT_EQ(m_nFieldFrequence, 60) << d.name;
        EXPECT_EQ(m_nBrightBF, 100) << d.name;
        EXPECT_DOUBLE_EQ(m_dDeltaK, 0.6) << d.name;
        EXPECT_EQ(gMaxLineOffset,
                  d.chip == 9 || d.chip == 7
                      ? 12
                      : (d.chip == 8 && d.version == 0
                             ? 24
                             : (d.chip == 8 || d.chip == 12 || d.chip == 17 ? -1 : 6)))
            << d.name;
        EXPECT_EQ(m_nStartScan0, 16) << d.name;
        EXPECT_EQ(m_nStartScan1, 16) << d.name;
        EXPECT_EQ(m_nStartScan2, 16) << d.name;
        EXPECT_EQ(m_nStartScan3, 0) << d.name;
        if (d.chip == 5) {
            EXPECT_EQ(m_nICNum, d.version == 6 ? 10 : 8) << d.name;
            EXPECT_EQ(m_nUnitNum, d.version == 6 ? 1 : 2) << d.name;
            EXPECT_EQ(m_nShiftLen, d.version == 6 ? 120 : 192) << d.name;
        }
    }
}

TEST_F(DecoderTest, JianBitWriteAndTheReappliedJianModeOfThe9929And9930Layouts) {
    // The library's jian mode is 1 and the image's word 998 bit 14 is 0; a
    // re-applied jian mode sets that bit. The jian bit write stores 1 minus
    // the jian flag into word 11 bit 12, which the image starts at `bit12`.
    struct SCase {
        const char* name;
        int chip, version, setIP, self, flag, bit12;
        int expected12, expected14;
    };
    const SCase cases[] = {
        {"9929 on its own platform", 4, 0, 0, 1, 0, 0, 0, 0},
        {"9929 v4", 4, 4, 0, 0, 0, 0, 0, 0},
        {"9929 v4 on its own platform", 4, 4, 0, 1, 0, 0, 0, 1},
        {"9929 v4 with an IP version", 4, 4, 1, 1, 0, 0, 0, 1},
        {"9929 v8", 4, 8, 0, 0, 0, 0, 1, 0},
        {"9929 v8, jian", 4, 8, 0, 0, 1, 1, 0, 0},
        {"9929 v8 on its own platform", 4, 8, 0, 1, 0, 0, 1, 1},
        {"9929 v8 with an IP version", 4, 8, 1, 1, 1, 1, 0, 1},
        {"9929 v8 with an IP version elsewhere", 4, 8, 1, 0, 1, 1, 1, 0},
        {"9930", 6, 0, 0, 1, 0, 0, 0, 1},
        {"9930 v5", 6, 5, 0, 0, 0, 0, 1, 0},
        {"9930 v5 on its own platform", 6, 5, 0, 1, 0, 0, 1, 0},
        {"9930 v5 with an IP version", 6, 5, 1, 1, 1, 1, 0, 1},
        {"9930 v5 with an IP version elsewhere", 6, 5, 1, 0, 1, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        Image(c.chip, c.version);
        NoModeFits();
        SetBits(11, 12, 12, c.bit12);
        // With an IP version pending the flag is the setter's, not the image's.
        if (c.setIP)
            m_nJianModeNuvalo = c.flag;
        else
            SetBits(998, 15, 15, c.flag);
        m_nSetIPFlag = c.setIP;
        m_nSelfPlatForm = c.self;
        m_nJianMode = 1;
        ExplainData();
        EXPECT_EQ((usMain[11] >> 12) & 1, c.expected12) << c.name;
        EXPECT_EQ((usMain[998] >> 14) & 1, c.expected14) << c.name;
    }
    m_nSetIPFlag = 0;
    m_nSelfPlatForm = 0;
    m_nJianMode = 0;
}

TEST_F(DecoderTest, FieldsOfThe9931AndThe9935SetValues) {
    // Each field's top bit set and the bit beside it clear.
    Image(20, 0);
    NoModeFits();
    SetBits(1003, 7, 10, 8);
    SetBits(956, 7, 10, 0b0110);  // reset current bit 8, set-1-off bit 9
    SetBits(962, 14, 15, 0b10);
    SetBits(959, 8, 11, 0b1010);  // red bit 9, blue bit 11
    usMain[1026] = 0x8008;
    usMain[1015] = 250;
    m_nLs9935BMode = -1;
    m_dR0Scale = -1.0;
    EXPECT_EQ(ExplainData(), 7);
    EXPECT_EQ(m_n9931ModeSel, 8);
    EXPECT_EQ(m_nRstCurr, 1);
    EXPECT_EQ(m_nEnSet1Off, 1);
    EXPECT_EQ(m_nNoTopEn, 1);
    EXPECT_EQ(m_nEpSelVR, 1);
    EXPECT_EQ(m_nEpSelVG, 0);
    EXPECT_EQ(m_nEpSelVB, 1);
    // Word 1026 bits 3-15 and word 1015 in hundredths.
    EXPECT_EQ(m_nLs9935BMode, 0x1001);
    EXPECT_DOUBLE_EQ(m_dR0Scale, 2.5);

    // The 9935 layouts from v7 on: words 126, 127 and 125, bits 11-15.
    for (const int chip : {8, 12, 17}) {
        SetUp();
        Image(chip, chip == 8 ? 7 : 0);
        NoModeFits();
        SetBits(126, 10, 15, 0b100000);
        SetBits(127, 10, 15, 0b100010);
        SetBits(125, 10, 15, 0b100100);
        m_nSet9935Value = m_nSet9935Value_59 = m_nSet9935Value_57 = -1;
        ExplainData();
        EXPECT_EQ(m_nSet9935Value, 16) << chip;
        EXPECT_EQ(m_nSet9935Value_59, 17) << chip;
        EXPECT_EQ(m_nSet9935Value_57, 18) << chip;
    }
    // The old 9935 layout has no set values.
    SetUp();
    Image(8, 0);
    NoModeFits();
    SetBits(126, 11, 15, 5);
    m_nSet9935Value = -1;
    ExplainData();
    EXPECT_EQ(m_nSet9935Value, -1);

    // The 9935B and 9936 take word 1019 as their mode and word 1015 whole.
    for (const int chip : {12, 17}) {
        SetUp();
        Image(chip, 0);
        NoModeFits();
        usMain[1019] = 0x8003;
        usMain[1015] = 250;
        m_nLs9935BMode = -1;
        m_dR0Scale = -1.0;
        ExplainData();
        EXPECT_EQ(m_nLs9935BMode, 0x8003) << chip;
        EXPECT_DOUBLE_EQ(m_dR0Scale, 250.0) << chip;
    }
}

}  // namespace
