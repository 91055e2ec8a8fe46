// The image dispatcher and the 9961, 9931 and 9935 family decoders.
#include "DecoderFixture.h"
#include "RegionLayoutCheck.h"

namespace {

// What a decoder leaves behind for an image with high-bits code 36, row
// charge mode 1, no fitting scan mode and every other field 0: its region layout, the split of the
// code, the 16-to-16 version rule and the row charge mode.
struct SRoute {
    const char* name;
    int chip, version;
    int ls9929, fixoe, fix4, high, version16, rowCharge;
};

TEST_F(DecoderTest, DispatcherSendsEachChipAndVersionToItsDecoder) {
    const SRoute cases[] = {
        {"9832", 22, 0, 39, 539, -1, 36, -1, 1},
        {"9936", 17, 0, 264, 408, 26, 36, 2, 0},
        {"9931", 20, 0, 264, 496, 0, 36, 3, 1},
        {"9935B", 12, 0, 264, 408, 26, 36, 2, 1},
        {"9935 v9", 8, 9, 264, 408, 26, 36, 1, 1},
        {"9935 v10", 8, 10, 264, 408, 26, 36, 1, 1},
        {"9935 v7", 8, 7, 239, 355, 64, 36, -1, 1},
        {"9935 v0", 8, 0, 127, 267, 64, 36, 1, 1},
        {"9935 v8", 8, 8, 127, 267, 64, 36, 1, 1},
        {"9961 v6", 5, 6, 155, 239, 0, 6, 0, 1},
        {"9961 v0", 5, 0, 130, 214, 0, 6, 0, 1},
        {"9961 v8", 5, 8, 130, 214, 0, 6, 0, 1},
        {"9929 v8", 4, 8, 165, 345, 0, 6, 0, 1},
        {"9926 v8", 10, 8, 165, 345, 0, 6, 0, 1},
        {"9930 v5", 6, 5, 165, 345, 0, 4, 0, 1},
        {"9930 v0", 6, 0, 127, 267, 0, 4, 1, 1},
        {"9930 v8", 6, 8, 127, 267, 0, 4, 1, 1},
        {"9917", 9, 0, 166, 310, 6, 36, 1, 1},
        {"9919", 7, 0, 166, 310, 3, 36, 1, 1},
        {"9920", 11, 3, 166, 310, 3, 36, 1, 1},
        {"9929 v3", 4, 3, 127, 267, 0, 6, -1, 1},
        {"9926 v3", 10, 3, 127, 267, 0, 6, -1, 1},
        {"9929 v4", 4, 4, 126, 262, 0, 6, 0, 1},
        {"9929 v0", 4, 0, 126, 262, 5, 6, 0, 1},
        {"9926 v5", 10, 5, 126, 262, 5, 6, 0, 1},
        // The 32-bit image leaves the 16-bit layout alone.
        {"32-bit chip 2", 2, 0, 126, 262, -1, 13, -1, -1},
        {"32-bit chip 25", 25, 0, 126, 262, -1, 13, -1, -1},
    };
    for (const auto& c : cases) {
        SetUp();
        Image(c.chip, c.version);
        NoModeFits();
        usMain[1005] = 36;
        SetBits(986, 12, 13, 1);
        ExplainData();
        EXPECT_EQ(LS9929ADDR, c.ls9929) << c.name;
        EXPECT_EQ(FIXOEADDR, c.fixoe) << c.name;
        EXPECT_EQ(OE_FIX4LEN, c.fix4) << c.name;
        EXPECT_EQ(m_DefaultPara.nHighBitsNum, c.high) << c.name;
        EXPECT_EQ(m_n16to16Version, c.version16) << c.name;
        EXPECT_EQ(m_nRowChargeMode, c.rowCharge) << c.name;
    }
    // Identifier 13 never comes out of the start, but the dispatcher still
    // gives it the 9929 version-8 decoder.
    SetUp();
    Image(4, 0);
    nchipID = 13;
    NoModeFits();
    usMain[1005] = 36;
    ExplainData();
    EXPECT_EQ(LS9929ADDR, 165);
    EXPECT_EQ(m_DefaultPara.nHighBitsNum, 6);
}

TEST_F(DecoderTest, CommonFieldsAndTheFinalBit) {
    // Gamma exponent: 22 tenths when enabled, else the table exponent only.
    Image(4, 0);
    usMain[1017] = 0x8000;
    usMain[1006] = 22 << 8;
    m_dGammPara = 1.0;
    ExplainData();
    EXPECT_DOUBLE_EQ(m_dGammaPara, 2.2);
    EXPECT_DOUBLE_EQ(m_dGammPara, 1.0);
    usMain[1017] = 0;
    m_dGammaPara = 1.7;
    ExplainData();
    EXPECT_DOUBLE_EQ(m_dGammaPara, 1.7);
    EXPECT_DOUBLE_EQ(m_dGammPara, 2.8);

    struct SBit {
        const char* name;
        int chip, version, mode;
        bool written;
    };
    const SBit bits[] = {
        {"9961 never", 5, 0, 0, false},
        {"9935 v7 in mode 7", 8, 7, 7, false},
        {"9931 in mode 0", 20, 0, 0, true},
        {"9929 in mode 1", 4, 0, 1, false},
        // The 9935 of the old layout has no such field outside modes 6 to 8.
        {"9935 v0 in mode 0", 8, 0, 0, false},
        {"9929 in mode 0", 4, 0, 0, true},
    };
    for (const auto& b : bits) {
        SetUp();
        Image(b.chip, b.version, b.mode);
        ExplainData();
        EXPECT_EQ((usMain[44] >> 15) & 1, b.written ? 1 : 0) << b.name;
    }
}

TEST_F(DecoderTest, The9961Decoders) {
    struct SCase {
        const char* name;
        int version;
        uint16_t w1005;
        int high, variant, sub;
    };
    const SCase codes[] = {
        {"code 15", 0, 0x300F, 5, 1, 48},
        {"code 13", 0, 0x000D, 13, 0, 48},
        {"code 0 keeps the variant", 0, 0x0000, 7, 9, 48},
        {"v6 code 0", 6, 0x0000, 8, 9, 72},
    };
    for (const auto& c : codes) {
        SetUp();
        Image(5, c.version);
        usMain[1005] = c.w1005;
        m_DefaultPara.nBitsVariant = 9;
        ExplainData();
        EXPECT_EQ(m_DefaultPara.nHighBitsNum, c.high) << c.name;
        EXPECT_EQ(m_DefaultPara.nBitsVariant, c.variant) << c.name;
        EXPECT_EQ(m_DefaultPara.nSubFrameNum, c.sub) << c.name;
    }

    // Word 1012 = 0: the v6 defaults set the shift length and the region.
    SetUp();
    Image(5, 6);
    ExplainData();
    EXPECT_EQ(m_nICNum, 10);
    EXPECT_EQ(m_nUnitNum, 1);
    EXPECT_EQ(m_nShiftLen, 120);
    EXPECT_EQ(FLEXOEADDR, 305);

    // Line clocks: 125 MHz / (48 x 16 x 60) x 0.95 = 2577.04.
    SetUp();
    Image(5, 0);
    SetBits(9, 8, 13, 15);
    ExplainData();
    EXPECT_EQ(m_nScan, 16);
    EXPECT_EQ(m_DefaultPara.nLineClocks, 2577);

    // Pulse widths below 3 are raised; word 986 bit 15 is the fifth bit.
    for (int high : {0, 1}) {
        SetUp();
        Image(5, 0);
        SetBits(984, 0, 3, 1);
        SetBits(986, 15, 15, high);
        ExplainData();
        EXPECT_EQ(m_nPulse, high ? 17 : 3);
    }

    // Column-banking switch 0: the time is the index of the code in pt5.
    SetUp();
    Image(5, 0);
    usMain[130 + 76] = 21 << 4;  // pt5[17], four bits up on this chip
    ExplainData();
    EXPECT_EQ(m_nColBankingTime, 17);
}

TEST_F(DecoderTest, The9931HighBitsCode) {
    struct SCase {
        int code, high, variant;
    };
    const SCase cases[] = {{105, 5, 1}, {100, 4, 1}, {0, 4, 9}, {57, 57, 0}};
    for (const auto& c : cases) {
        SetUp();
        Image(20, 0);
        NoModeFits();
        usMain[1005] = static_cast<uint16_t>(c.code);
        m_DefaultPara.nBitsVariant = 9;
        EXPECT_EQ(ExplainData(), 7);
        EXPECT_EQ(m_DefaultPara.nHighBitsNum, c.high) << c.code;
        EXPECT_EQ(m_DefaultPara.nBitsVariant, c.variant) << c.code;
    }
}

TEST_F(DecoderTest, The9931TakesItsColourSettingsFromTheImage) {
    // The configuration stream is built from these settings: a load must
    // replace what an earlier image or setter left.
    SetUp();
    Image(20, 0);
    NoModeFits();
    SetBits(961, 12, 14, 5);  // MCup red and blue
    SetBits(961, 15, 15, 1);  // low power
    SetBits(961, 0, 11, 0x321);
    SetBits(958, 0, 14, 3 | 5 << 5 | 7 << 10);
    SetBits(955, 0, 11, 0x654);
    SetBits(962, 6, 11, 1 | 2 << 2 | 3 << 4);
    SetBits(957, 0, 6, 11);
    SetBits(957, 8, 14, 22);
    SetBits(956, 0, 6, 33);
    m_nMCupR = m_nMCupG = m_nMCupB = 9;
    m_nLowPower = 9;
    m_nBlSelR = m_nShutR = m_nShutB = m_nBLSel1G = m_nSelVdsB = 99;
    m_nCurrentNotFirstLineR = m_nCurrentNotFirstLineG = m_nCurrentNotFirstLineB = 99;
    EXPECT_EQ(ExplainData(), 7);
    EXPECT_EQ(m_nMCupR, 1);
    EXPECT_EQ(m_nMCupG, 0);
    EXPECT_EQ(m_nMCupB, 1);
    EXPECT_EQ(m_nLowPower, 1);
    EXPECT_EQ(m_nBlSelR, 1);
    EXPECT_EQ(m_nShutR, 3);
    EXPECT_EQ(m_nShutB, 7);
    EXPECT_EQ(m_nBLSel1G, 5);
    EXPECT_EQ(m_nSelVdsB, 3);
    EXPECT_EQ(m_nCurrentNotFirstLineR, 11);
    EXPECT_EQ(m_nCurrentNotFirstLineG, 22);
    EXPECT_EQ(m_nCurrentNotFirstLineB, 33);
}

TEST_F(DecoderTest, The9935FamilyFields) {
    // The set value 31 stands for 0.
    for (int v : {31, 30}) {
        SetUp();
        Image(8, 7);
        SetBits(126, 11, 15, v);
        ExplainData();
        EXPECT_EQ(m_nSet9935Value, v == 31 ? 0 : 30);
    }

    struct STable {
        int chip, scan, bits;
    };
    const STable tables[] = {{12, 58, 10}, {12, 57, 11}, {12, 53, 11}, {12, 52, 12},
                             {17, 52, 12}, {8, 52, 11},  {8, 57, 11},  {8, 58, 10}};
    for (const auto& t : tables) {
        SetUp();
        iniDLL6619(t.chip);
        m_nScan = t.scan;
        EXPECT_EQ(Set9935Table(), t.bits) << t.chip << " " << t.scan;
        EXPECT_EQ(ntMode9935[0].bitCount9935, t.bits);
        EXPECT_EQ(ntMode9935[14].bitCount9935, t.bits);
        EXPECT_EQ(ntMode9935[0].pShiftTable[0], t.bits - 1);
    }

    // Column-banking switch 0: the time is the red shut value, the index of
    // its code in pt5 (red's register 26 of the old layout is word 127 + 104).
    SetUp();
    Image(8, 0);
    usMain[231] = pt5[17];
    usMain[232] = pt5[3];
    m_nColBankingTime = -1;
    ExplainData();
    EXPECT_EQ(m_nColBankingTime, 17);

    // The old layout reads the 16-to-16 version before it knows the mode:
    // where the field has no place the read is 0, never an earlier value.
    struct SEarly {
        int previousMode, version16;
    };
    for (const SEarly e : {SEarly{0, 1}, SEarly{6, 9}}) {
        SetUp();
        Image(8, 0);
        SetBits(984, 15, 15, 1);
        SetBits(981, 6, 10, 9);
        m_n9739Mode = e.previousMode;
        m_n16to16Version = 5;
        ExplainData();
        EXPECT_EQ(m_n16to16Version, e.version16) << e.previousMode;
    }
}

TEST_F(DecoderTest, The9935FindsTheImagesOperatingPoint) {
    // 9935B, scan 16, shift 32: every mode fits; 12 low bits, 40 sub-frames,
    // 60 Hz is mode 6, row 6.
    Image(12, 9);
    SetBits(9, 8, 13, 15);
    SetBits(10, 0, 6, 1);
    usMain[1005] = (40 << 8) | 12;
    EXPECT_EQ(ExplainData(), 0);
    EXPECT_EQ(m_ResultTable[m_nDefaultIndex].mode9935.nModeId, 6);
    EXPECT_EQ(m_DefaultPara.nRefreshRate, 2400);
    EXPECT_EQ(m_DefaultPara.nRealHighBitsNum, 16);
}

TEST_F(DecoderTest, DecodedValuesAtTheirLimits) {
    // 9961: a pulse of 2 is raised to 3, the shift clock mode doubles the
    // divider 32 + 31 + 1 = 64 but not its double, 5000 / 10000 = 0.5, and
    // word 12 alone sets the 16-to-16 mode.
    SetUp();
    Image(5, 0);
    NoModeFits();
    SetBits(984, 0, 3, 2);
    SetBits(983, 0, 3, 2);
    SetBits(986, 14, 14, 1);
    SetBits(6, 6, 6, 1);
    SetBits(12, 0, 1, 1);
    usMain[1013] = 5000;
    ExplainData();
    EXPECT_EQ(m_nPulse, 3);
    EXPECT_EQ(m_nLowPulse, 18);
    EXPECT_EQ(frequence, 128);
    EXPECT_EQ(dFrequence, 64.0);
    EXPECT_EQ(m_dDeltaK, 0.5);
    EXPECT_EQ(m_n16to16Mode, 1);

    // 9931: total line 0 means 64; its 16-to-16 mode is word 14 bit 5 alone.
    SetUp();
    Image(20, 0);
    NoModeFits();
    SetBits(12, 0, 1, 1);
    m_nTotalLine = 7;
    m_n16to16Mode = 5;
    EXPECT_EQ(ExplainData(), 7);
    EXPECT_EQ(m_nTotalLine, 64);
    EXPECT_EQ(m_n16to16Mode, 0);

    // The old 9935 layout: zero counts by mode, total line 0 means 40.
    struct SMode {
        int mode, high, sub;
    };
    for (const SMode m : {SMode{0, 4, 8}, SMode{2, 8, 39}, SMode{6, 13, 64}, SMode{9, 4, 8}}) {
        SetUp();
        Image(8, 0, m.mode);
        NoModeFits();
        m_nTotalLine = 7;
        EXPECT_EQ(ExplainData(), 7) << m.mode;
        EXPECT_EQ(m_DefaultPara.nHighBitsNum, m.high) << m.mode;
        EXPECT_EQ(m_DefaultPara.nSubFrameNum, m.sub) << m.mode;
        EXPECT_EQ(m_nTotalLine, 40) << m.mode;
    }

    // Row bank voltages are read from the v9 layout on, not by the v7.
    for (const int version : {7, 9}) {
        SetUp();
        Image(8, version);
        NoModeFits();
        SetBits(986, 0, 3, 5);
        m_nRowBankVoltageR = -1;
        m_nTotalLine = 7;
        EXPECT_EQ(ExplainData(), 7) << version;
        EXPECT_EQ(m_nRowBankVoltageR, version == 9 ? 5 : -1) << version;
        EXPECT_EQ(m_nTotalLine, 64) << version;
    }
}

TEST_F(DecoderTest, The9936KeepsItsChargeModeApartAndReadsItsResistances) {
    Image(17, 0);
    SetBits(9, 8, 13, 15);
    SetBits(10, 0, 6, 1);
    usMain[1005] = (40 << 8) | 12;
    SetBits(986, 12, 13, 2);
    SetBits(1016, 7, 7, 1);
    usMain[965] = 1234;
    usMain[964] = 567;
    m_nRR = m_nRG = -1;
    ASSERT_EQ(ExplainData(), 0);
    EXPECT_EQ(m_n481Mode, 2);
    EXPECT_EQ(m_nRowChargeMode, 0);
    EXPECT_EQ(m_nRR, 1234);
    EXPECT_EQ(m_nRG, 567);
}

TEST_F(DecoderTest, RegionLayoutsOfThe9961And9935Decoders) {
    struct SLayoutCase {
        const char* name;
        int chip, version, mode;
        int tx, ls9929, fixoe, ls9737, flexoe;
        int fix[10];  // -1: left as it was
    };
    const SLayoutCase cases[] = {
        {"9961", 5, 0, 0, 107, 130, 214, 247, 283, {4, 24, 5, 0, 0, -1, -1, -1, -1, -1}},
        {"9961_v6", 5, 6, 0, 138, 155, 239, 272, 305, {4, 24, 5, 0, 0, -1, -1, -1, -1, -1}},
        {"9935 mode 0", 8, 0, 0, 104, 127, 267, 215, 307, {11, 9, 26, 8, 64, 9, 26, 8, 64, -1}},
        {"9935 mode 2", 8, 0, 2, 104, 139, 275, 211, 342, {11, 9, 26, 8, 64, 9, 26, 8, 64, -1}},
        {"9935 mode 7", 8, 0, 7, 162, 195, 311, 792, 850, {11, 9, 26, 8, 64, 256, 9, 26, 8, 64}},
        {"9935_v7", 8, 7, 0, 223, 239, 355, 862, 0, {11, 9, 26, 8, 64, 256, 9, 26, 8, 64}},
        {"9935_v9", 8, 9, 0, 248, 264, 408, 596, 0, {11, 9, 9, 9, 26, 26, 26, 8, 116, 0}},
        {"9935B", 12, 0, 0, 248, 264, 408, 596, 0, {11, 9, 9, 9, 26, 26, 26, 8, 116, 0}},
        {"9935_v10 mode 7", 8, 10, 7, 248, 264, 408, 596, 0, {11, 9, 9, 9, 26, 26, 26, 8, 116, 0}},
        {"9936 mode 2", 17, 0, 2, 248, 264, 408, 596, 0, {11, 9, 9, 9, 26, 26, 26, 8, 116, 0}},
        {"9931", 20, 0, 0, 248, 264, 496, 580, 1024, {13, 8, 62, 0, 0, 0, 0, 0, 0, 0}},
    };
    int32_t* const lens[10] = {&OE_FIX0LEN, &OE_FIX1LEN, &OE_FIX2LEN, &OE_FIX3LEN, &OE_FIX4LEN,
                               &OE_FIX5LEN, &OE_FIX6LEN, &OE_FIX7LEN, &OE_FIX8LEN, &OE_FIX9LEN};
    for (const auto& c : cases) {
        SetUp();
        Image(c.chip, c.version, c.mode);
        NoModeFits();
        usMain[982] = 10;  // below the scan count: the total line leaves the region alone
        for (int32_t* l : lens) *l = -1;
        ExplainData();
        ExpectRegionLayout(c, lens);
    }
    // The DU9832 moves its IP words to 0 and three regions; the program,
    // transmit and flexible OE bases and the table lengths stay.
    SetUp();
    Image(22, 0);
    PROGRAMADDR = 61;
    TXADDR = 62;
    FLEXOEADDR = 63;
    for (int32_t* l : lens) *l = -1;
    ExplainData();
    EXPECT_EQ(IP_ADDR, 0);
    EXPECT_EQ(LS9929ADDR, 39);
    EXPECT_EQ(LS9737ADDR, 139);
    EXPECT_EQ(FIXOEADDR, 539);
    EXPECT_EQ(PROGRAMADDR, 61);
    EXPECT_EQ(TXADDR, 62);
    EXPECT_EQ(FLEXOEADDR, 63);
    for (int32_t* l : lens) EXPECT_EQ(*l, -1);

    // In mode 15 the total line stores ceil(20 / 8) - 1 = 2 in word 13 bits
    // 8-13: only the layouts that set it do.
    struct STotal {
        int chip, version, bits;
    };
    for (const STotal t : {STotal{8, 7, 2}, STotal{8, 9, 2}, STotal{20, 0, 2}, STotal{5, 0, 0}}) {
        SetUp();
        Image(t.chip, t.version, 15);
        NoModeFits();
        usMain[982] = 20;
        ExplainData();
        EXPECT_EQ((usMain[13] >> 8) & 0x3F, t.bits) << t.chip << " v" << t.version;
    }
}

TEST_F(DecoderTest, BankingTimesBugModeAndJianWriteOfTheDecoders) {
    // 9935_v9 at FIXOEADDR 408: the logical words 413, 415 and 418 lie in the
    // region displaced by 7 (412 to 595).
    SetUp();
    Image(8, 9);
    NoModeFits();
    usMain[420] = 5 << 3;
    usMain[422] = 6 << 3;
    usMain[425] = 7 << 3;
    SetBits(11, 6, 6, 1);
    m_nBugMode = 9;
    ExplainData();
    EXPECT_EQ(m_nColBankingWaitingTime, 5);
    EXPECT_EQ(m_nRowDownTime, 6);
    EXPECT_EQ(m_nColReleaseTime, 7);
    EXPECT_EQ(m_nBugMode, 0);
    SetUp();
    Image(8, 9);
    NoModeFits();
    ExplainData();
    EXPECT_EQ(m_nBugMode, 1);

    // The 9961 on its own platform writes the library's jian mode into the image.
    for (const int self : {0, 1}) {
        SetUp();
        Image(5, 0);
        NoModeFits();
        m_nSelfPlatForm = self;
        m_nJianMode = 1;
        ExplainData();
        EXPECT_EQ((usMain[998] >> 14) & 1, self) << self;
    }
    m_nSelfPlatForm = 0;
    m_nJianMode = 0;
}

TEST_F(DecoderTest, AnImageOperatingPointNoRowHasFallsBackToTheDefault) {
    // The 9935B of the matching case, with 41 sub-frames no row has: row 0,
    // and the mode flags the decoder set are cleared again.
    Image(12, 9);
    SetBits(9, 8, 13, 15);
    SetBits(10, 0, 6, 1);
    usMain[1005] = (41 << 8) | 12;
    m_nDefaultIndex = 5;
    EXPECT_EQ(ExplainData(), 0);
    EXPECT_EQ(m_nDefaultIndex, 0);
    EXPECT_EQ(nHighBitsMode, 0);
    EXPECT_EQ(m_DefaultPara.nRefreshRate, m_ResultTable[0].nRefreshRate);
}

// The decoded operating point is the first row whose keys all equal the
// image's; the rows come from the chip's own scan-mode table.
struct SKeys9931 {
    int key[4];  // high-bits count, sub-frames, start refresh rate, variant
};

SKeys9931 Keys9931(const ScanModeResult& r) {
    return {{r.mode9931.tWeight9931, r.mode9931.subframeCount9931, r.nFrameRate,
             r.mode9931.nVariant9931}};
}

TEST_F(DecoderTest, The9931MatchesItsOperatingPointOnEveryKey) {
    // Word 1005: sub-frames high, variant x 100 + count low; word 1004 the
    // start refresh rate.
    auto encode = [](const SKeys9931& k, int rate) {
        usMain[1005] = static_cast<uint16_t>((k.key[1] << 8) | (k.key[3] * 100 + k.key[0]));
        usMain[1004] = static_cast<uint16_t>(rate);
    };
    // For the count, the sub-frames and the variant a row that is the first
    // of its keys while an earlier row differs from it in that key only:
    // leaving the key out picks the earlier row. The rates of the table differ
    // in more than one key, so the rate is checked by a rate no row has.
    for (const int q : {0, 1, 3, 2}) {
        SetUp();
        Image(20, 0);
        SetBits(9, 8, 13, 15);
        SetBits(10, 0, 6, 1);
        ASSERT_EQ(ExplainData(), 0);
        int b = -1;
        for (int r = 1; r < m_nResultNum && b < 0; ++r) {
            const SKeys9931 kr = Keys9931(m_ResultTable[r]);
            bool first = true, twin = false;
            for (int a = 0; a < r; ++a) {
                const SKeys9931 ka = Keys9931(m_ResultTable[a]);
                int same = 0;
                for (int x = 0; x < 4; ++x) same += ka.key[x] == kr.key[x];
                first = first && same < 4;
                twin = twin || (same == 3 && ka.key[q == 2 ? 0 : q] != kr.key[q == 2 ? 0 : q]);
            }
            if (first && twin) b = r;
        }
        ASSERT_GE(b, 0) << "key " << q;
        const SKeys9931 k = Keys9931(m_ResultTable[b]);
        const int middle = m_nResultNum / 2;
        ASSERT_NE(b, middle);
        encode(k, q == 2 ? k.key[2] + 1 : k.key[2]);
        ASSERT_EQ(ExplainData(), 0);
        // No row at that rate: the middle row of the 9931's own choice.
        const int expected = q == 2 ? middle : b;
        EXPECT_EQ(m_nDefaultIndex, expected) << "key " << q;
        EXPECT_EQ(m_DefaultPara.nRefreshRate, m_ResultTable[expected].nRefreshRate) << "key " << q;
    }
}

}  // namespace
