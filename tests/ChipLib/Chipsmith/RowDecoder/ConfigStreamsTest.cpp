// Configuration streams of the 9931 and the DU9832, read back from the
// stored registers.
#include "RegisterWordsFixture.h"

namespace {

class Stream9931Test : public RegisterWordsTest {
protected:
    void SetUp() override {
        RegisterWordsTest::SetUp();
        Chip(20, 0, 0, 264, 496, 580, 1024);
        for (int32_t* v : {&m_nOpenDetectParaR,
                           &m_nOpenDetectParaG,
                           &m_nOpenDetectParaB,
                           &m_nBlSelR,
                           &m_nBlSelG,
                           &m_nBlSelB,
                           &m_nMCupR,
                           &m_nMCupG,
                           &m_nMCupB,
                           &m_nSelVdsR,
                           &m_nSelVdsG,
                           &m_nSelVdsB,
                           &m_nCurrentR,
                           &m_nCurrentG,
                           &m_nCurrentB,
                           &m_nShutR,
                           &m_nShutG,
                           &m_nShutB,
                           &m_nCurrentFirstLineR,
                           &m_nCurrentFirstLineG,
                           &m_nCurrentFirstLineB,
                           &m_nCurrentNotFirstLineR,
                           &m_nCurrentNotFirstLineG,
                           &m_nCurrentNotFirstLineB,
                           &m_nEpSelVR,
                           &m_nEpSelVG,
                           &m_nEpSelVB,
                           &m_nPreCurrentR,
                           &m_nPreCurrentG,
                           &m_nPreCurrentB,
                           &m_nBLSel1R,
                           &m_nBLSel1G,
                           &m_nBLSel1B,
                           &m_nLowPower,
                           &m_nNoTopEn,
                           &m_nRstCurr,
                           &m_nEnSet1Off,
                           &m_nChipVersion,
                           &m_nPOpen})
            *v = 0;
        m_nRR = m_nRG = m_nRB = 10000;
        // The worked example: 3 T steps, scan 16, 64 sub-frames, T count 4.
        m_ResultTable[0].mode9931.tSteps9931 = 2;
        m_nScan = 16;
        m_DefaultPara.nSubFrameNum = 64;
        m_DefaultPara.nRepeatNum = 1;
        m_DefaultPara.nHighBitsNum = 4;
        m_DefaultPara.nBitsVariant = 0;
        m_nShiftLen = 256;
    }

    // Stream bits of a lane, from its fifteen registers and their copies.
    static std::vector<int> Lane(int lane) {
        std::vector<int> bits;
        for (int r = 1; r <= 15; ++r) {
            const int word = usMain[LS9929ADDR + 8 * (r - 1) + lane];
            EXPECT_EQ(word >> 11, r) << "register " << r;
            EXPECT_EQ(usMain[LS9929ADDR + 8 * (r - 1) + 4 + lane], word) << "copy " << r;
            for (int i = 0; i < 11; ++i) bits.push_back((word >> i) & 1);
        }
        return bits;
    }
    static int Bits(const std::vector<int>& bits, int first, int width) {
        int v = 0;
        for (int i = 0; i < width; ++i) v |= bits[first + i] << i;
        return v;
    }
};

TEST_F(Stream9931Test, WorkedExample) {
    Gen9929Para();
    for (int lane = 0; lane < 3; ++lane) {
        SCOPED_TRACE(lane);
        EXPECT_EQ(usMain[LS9929ADDR + lane], 0x0AAA);
        EXPECT_EQ(usMain[LS9929ADDR + 8 + lane], 0x1435);
        EXPECT_EQ(usMain[LS9929ADDR + 16 + lane], 0x19CF);
        const std::vector<int> s = Lane(lane);
        // A 40, B 48, H 32, W 496, M 16.
        EXPECT_EQ(Bits(s, 33, 9), 24);
        EXPECT_EQ(Bits(s, 44, 9), 39);
        EXPECT_EQ(Bits(s, 55, 9), 63);
        EXPECT_EQ(Bits(s, 66, 9), 48);
        EXPECT_EQ(Bits(s, 77, 9), 87);
        EXPECT_EQ(Bits(s, 122, 6), 29);
        EXPECT_EQ(Bits(s, 154, 11), 0);
    }
    EXPECT_EQ(m_nRxMode, 0);
}

// The one- and two-bit fields of the red stream, each set apart from its
// neighbours: shut 5 gives code 19 (0b10011), T count 21, open detect 4,
// blanking select 14, and the receive mode 5 (variant 3, l = 1) or 2
// (variant 2, l = 2).
TEST_F(Stream9931Test, FlagFieldsOfTheStream) {
    m_rgbSeq = 0;
    m_nShutR = 5;
    m_nPOpen = 2;
    m_nLowPower = 1;
    m_nRstCurr = 1;
    m_nChipVersion = 1;
    m_nOpenDetectParaR = 4;
    m_nBlSelR = 14;
    m_nMCupR = 1;
    m_nSelVdsR = 2;
    m_nEpSelVR = 1;
    m_nBLSel1R = 3;
    m_nRR = 3000;
    m_DefaultPara.nHighBitsNum = 21;
    const struct {
        int steps, variant, rx;
        std::vector<std::pair<int, int>> bits;  // stream bit, value
    } cases[] = {
        {3, 3, 5, {{65, 1}, {106, 0}, {119, 1}, {131, 1}}},
        {4, 2, 2, {{65, 0}, {106, 1}, {119, 0}, {131, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rx);
        m_ResultTable[0].mode9931.tSteps9931 = c.steps;
        m_DefaultPara.nBitsVariant = c.variant;
        Gen9929Para();
        EXPECT_EQ(m_nRxMode, c.rx);
        EXPECT_EQ(Field(41, 6, 6), c.variant & 1);
        const std::vector<int> s = Lane(0);
        for (const auto& [bit, value] : c.bits) EXPECT_EQ(s[bit], value) << bit;
        const struct {
            int first, width, value;
        } fields[] = {
            {19, 3, 5},  {31, 2, 2},  {42, 1, 0},  {43, 1, 1},      {53, 1, 0},     {54, 1, 1},
            {64, 1, 0},  {75, 2, 3},  {86, 2, 2},  {95, 1, 1},      {96, 2, 2},     {98, 1, 1},
            {107, 1, 1}, {108, 1, 0}, {109, 1, 1}, {117, 2, 2},     {120, 1, 0},    {121, 1, 0},
            {128, 1, 1}, {129, 1, 1}, {130, 1, 0}, {132, 11, 1097}, {143, 11, 392},
        };
        for (const auto& f : fields) EXPECT_EQ(Bits(s, f.first, f.width), f.value) << f.first;
    }
}

TEST_F(Stream9931Test, RemainderZeroCountsAsTheFullLineCount) {
    // Scan 8 and H 11: A 20 and W 80, so M is A.
    m_nScan = 8;
    m_DefaultPara.nSubFrameNum = 22;
    Gen9929Para();
    const std::vector<int> s = Lane(0);
    EXPECT_EQ(Bits(s, 33, 9), 0);   // A + P - M
    EXPECT_EQ(Bits(s, 55, 9), 43);  // B + P + M - 1
}

TEST_F(Stream9931Test, CurrentFieldsInvertBitThreeAndSaturate) {
    const struct {
        int current, blSel1;
        int field7, field11;
    } cases[] = {
        {100, 0, 108, 108}, {200, 0, 127, 192}, {200, 15, 127, 1984}, {200, 16, 127, 2047}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " " << c.blSel1);
        m_nCurrentR = c.current;
        m_nBLSel1R = c.blSel1;
        Gen9929Para();
        const std::vector<int> s = Lane(0);
        EXPECT_EQ(Bits(s, 88, 7), c.field7);
        EXPECT_EQ(Bits(s, 143, 11), c.field11);
    }
}

TEST_F(Stream9931Test, LanesFollowTheColourOrder) {
    m_nCurrentR = 100;
    m_nCurrentG = 20;
    m_nCurrentB = 50;
    // Register 9 holds the current field in its bits 0-6.
    const struct {
        int order;
        int lane[3];
    } cases[] = {{1, {58, 28, 108}}, {0, {108, 28, 58}}, {7, {108, 28, 58}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        m_rgbSeq = c.order;
        Gen9929Para();
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(usMain[LS9929ADDR + 64 + k], c.lane[k] | (9 << 11)) << k;
            EXPECT_EQ(usMain[LS9929ADDR + 68 + k], c.lane[k] | (9 << 11)) << k;
        }
    }
}

TEST_F(Stream9931Test, ScanWordsOfTheRowDecoderModes) {
    const struct { int mode, doubled; } cases[] = {{8, 0x3F}, {6, 0x3FF}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        m_n9739Mode = c.mode;
        m_nScan = 32;
        Gen9929Para();
        for (int w : {15, 143, 167, 191, 215})
            EXPECT_EQ(usMain[LS9929ADDR + w] & 0x0FFF, c.doubled) << w;
    }
}

// Every field of the three streams apart from its neighbours (l = 2, scan 16,
// P 16, H 32: A 72, B 80, W 496, M 64; shut 10 gives code 22); the colours
// differ in their currents only. The fifteen registers are worked from the
// field table (python3); orders 4 and 5 place green, blue, red and blue, red,
// green.
TEST_F(Stream9931Test, EveryFieldOfTheStreams) {
    m_ResultTable[0].mode9931.tSteps9931 = 4;
    m_DefaultPara.nBitsVariant = 1;
    m_DefaultPara.nHighBitsNum = 13;
    m_nShiftLen = 512;
    m_nPOpen = 1;
    m_nLowPower = 1;
    m_nNoTopEn = 1;
    m_nRstCurr = 1;
    m_nEnSet1Off = 1;
    m_nChipVersion = 3;
    m_nOpenDetectParaR = m_nOpenDetectParaG = m_nOpenDetectParaB = 5;
    m_nBlSelR = m_nBlSelG = m_nBlSelB = 10;
    m_nMCupR = m_nMCupG = m_nMCupB = 1;
    m_nSelVdsR = m_nSelVdsG = m_nSelVdsB = 3;
    m_nShutR = m_nShutG = m_nShutB = 10;
    m_nCurrentFirstLineR = m_nCurrentFirstLineG = m_nCurrentFirstLineB = 50;
    m_nCurrentNotFirstLineR = m_nCurrentNotFirstLineG = m_nCurrentNotFirstLineB = 70;
    m_nRR = m_nRG = m_nRB = 5000;
    m_nEpSelVR = m_nEpSelVG = m_nEpSelVB = 1;
    m_nPreCurrentR = m_nPreCurrentG = m_nPreCurrentB = 20;
    m_nBLSel1R = m_nBLSel1G = m_nBLSel1B = 2;
    m_nCurrentR = 100;
    m_nCurrentG = 60;
    m_nCurrentB = 30;
    const int same[15] = {0x0AAA, 0x1575, 0x1BCF, 0x2418, 0x2E57, 0x349F, 0x3C60, 0x46A7,
                          0,      0x52BA, 0x5CCE, 0x63B7, 0x6CEB, 0,      0x7800};
    // Registers 9 and 14 carry the current.
    const int r9[3] = {0x4EEC, 0x4EB4, 0x4E96};
    const int r14[3] = {0x716C, 0x7134, 0x7116};
    const struct {
        int order;
        int colour[3];
    } cases[] = {{0, {0, 1, 2}}, {4, {1, 2, 0}}, {5, {2, 0, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        m_rgbSeq = c.order;
        Gen9929Para();
        EXPECT_EQ(m_nRxMode, 6);
        for (int k = 0; k < 3; ++k) {
            const int colour = c.colour[k];
            for (int r = 1; r <= 15; ++r) {
                const int want = r == 9 ? r9[colour] : (r == 14 ? r14[colour] : same[r - 1]);
                EXPECT_EQ(usMain[LS9929ADDR + 8 * (r - 1) + k], want) << "lane " << k << " r " << r;
                EXPECT_EQ(usMain[LS9929ADDR + 8 * (r - 1) + 4 + k], want) << "copy " << r;
            }
        }
    }
}

// With the 9736C flag the scan word goes to word + 103 alone, doubled: 7 in
// 9739 mode 8 with 16 lines gives 0x3F in bits 0-11.
TEST_F(Stream9931Test, ScanWordOfThe9736CFlag) {
    m_n9739Mode = 8;
    m_n9736CFlag = 1;
    Gen9929Para();
    EXPECT_EQ(usMain[LS9929ADDR + 103] & 0x0FFF, 0x3F);
    EXPECT_EQ(usMain[LS9929ADDR + 15], 0);
    EXPECT_EQ(usMain[LS9929ADDR + 215], 0);
}

class Stream9832Test : public RegisterWordsTest {
protected:
    void SetUp() override {
        RegisterWordsTest::SetUp();
        Chip(22, 0, 0, 39, 539, 139, 0);
        for (int32_t* v :
             {&EP_OE_L,      &EP_OE_H,      &DISMODE,      &N0_INI0,       &N1_INI0_END,
              &N20_INI0,     &N3_INI0,      &N4_INI0,      &N6_INI0,       &N7_INI0,
              &NFLOOR,       &P_OPEN,       &N2_TOPEN_0,   &VSEL_OT,       &N1_INI0_0,
              &N1_INI0_2,    &N1_INI0_3,    &N1_INI0_4,    &N1_INI0_5,     &N_NOEDIS_0,
              &N2_TOPEN_1,   &EN_PWOFF,     &VER,          &EP_SCANINSIDE, &NON_1,
              &CURRW1_R,     &CURRW1_G,     &CURRW1_B,     &CURRW2_R,      &CURRW2_G,
              &CURRW2_B,     &SEL_VDS_R,    &SEL_VDS_G,    &SEL_VDS_B,     &M_CUP_R,
              &M_CUP_G,      &M_CUP_B,      &VC4_R,        &VC4_G,         &VC4_B,
              &VC5_R,        &VC5_G,        &VC5_B,        &VC6_R,         &VC6_G,
              &VC6_B,        &VC8_R,        &VC8_G,        &VC8_B,         &VC9_R,
              &VC9_G,        &VC9_B,        &VR1_R,        &VR1_G,         &VR1_B,
              &VR2_R,        &VR2_G,        &VR2_B,        &VR3_R,         &VR3_G,
              &VR3_B,        &VR7_R,        &VR7_G,        &VR7_B,         &VR10_R,
              &VR10_G,       &VR10_B,       &VR11_R,       &VR11_G,        &VR11_B,
              &VR12_R,       &VR12_G,       &VR12_B,       &V_DET_OPEN_R,  &V_DET_OPEN_G,
              &V_DET_OPEN_B, &V_DET_SHOT_R, &V_DET_SHOT_G, &V_DET_SHOT_B,  &M_CDN_R,
              &M_CDN_G,      &M_CDN_B,      &P_BLSHUT_C_R, &P_BLSHUT_C_G,  &P_BLSHUT_C_B,
              &P_BLSHUT_R_R, &P_BLSHUT_R_G, &P_BLSHUT_R_B})
            *v = 0;
    }
};

TEST_F(Stream9832Test, ZeroRegistersAreStoredAs512) {
    Gen9929Para();
    for (int w = 0; w < 72; ++w) EXPECT_EQ(usMain[LS9929ADDR + w], 512) << w;
}

TEST_F(Stream9832Test, RegistersOfFixedLanes) {
    EP_OE_L = 170;
    EP_OE_H = 170;
    // 600 saturates to 511 in its nine bits, not spilling into CURRW2.
    CURRW1_R = 600;
    m_rgbSeq = 1;  // the lanes do not follow the colour order
    Gen9929Para();
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(usMain[LS9929ADDR + k], 170) << k;
        EXPECT_EQ(usMain[LS9929ADDR + 3 + k], 85) << k;  // EP_OE_H bits 1-7
    }
    // Register 6 is stream bits 54-62, register 7 bits 63-71.
    EXPECT_EQ(usMain[LS9929ADDR + 18], 15 << 5);
    EXPECT_EQ(usMain[LS9929ADDR + 21], 31);
    EXPECT_EQ(usMain[LS9929ADDR + 19], 512);
    EXPECT_EQ(usMain[LS9929ADDR + 22], 512);
}

// Every field of the red stream set apart from its neighbours; the 24
// registers worked from the field table (python3).
TEST_F(Stream9832Test, EveryFieldInItsPlace) {
    const std::pair<int32_t*, int> fields[] = {
        {&EP_OE_L, 12},      {&EP_OE_H, 49},      {&DISMODE, 2},      {&N0_INI0, 4},
        {&N1_INI0_END, 160}, {&N20_INI0, 8},      {&N3_INI0, 0},      {&N4_INI0, 1},
        {&N6_INI0, 308},     {&N7_INI0, 1},       {&NFLOOR, 4},       {&CURRW1_R, 419},
        {&CURRW2_R, 456},    {&SEL_VDS_R, 1},     {&M_CUP_R, 0},      {&VC4_R, 63},
        {&VC5_R, 37},        {&VC6_R, 11},        {&VC8_R, 48},       {&VC9_R, 22},
        {&VR1_R, 59},        {&VR2_R, 33},        {&VR3_R, 7},        {&VR7_R, 44},
        {&VR10_R, 18},       {&VR11_R, 55},       {&VR12_R, 29},      {&P_OPEN, 1},
        {&N2_TOPEN_0, 0},    {&V_DET_OPEN_R, 7},  {&V_DET_SHOT_R, 2}, {&VSEL_OT, 1},
        {&M_CDN_R, 0},       {&P_BLSHUT_C_R, 90}, {&N1_INI0_0, 10},   {&N1_INI0_2, 2},
        {&N1_INI0_3, 9},     {&N1_INI0_4, 1},     {&N1_INI0_5, 8},    {&N_NOEDIS_0, 6},
        {&P_BLSHUT_R_R, 95}, {&N2_TOPEN_1, 1},    {&EN_PWOFF, 0},     {&VER, 1},
        {&EP_SCANINSIDE, 0}, {&NON_1, 147}};
    for (const auto& [v, value] : fields) *v = value;
    Gen9929Para();
    const int want[24] = {268, 280, 260, 130, 260, 166, 98,  282, 316, 191, 46,  216,
                          493, 240, 176, 233, 375, 174, 180, 149, 6,   397, 183, 294};
    for (int i = 0; i < 24; ++i) EXPECT_EQ(usMain[LS9929ADDR + 3 * i], want[i]) << i;
}

// The one-bit fields the other way round: N3_INI0, M_CUP, N2_TOPEN_0, M_CDN,
// EN_PWOFF and EP_SCANINSIDE set, N7_INI0, P_OPEN and N2_TOPEN_1 clear, and
// NON_1 even; registers worked from the field table (python3).
TEST_F(Stream9832Test, OneBitFieldsTheOtherWay) {
    const std::pair<int32_t*, int> fields[] = {
        {&EP_OE_L, 12},      {&EP_OE_H, 49},      {&DISMODE, 2},      {&N0_INI0, 4},
        {&N1_INI0_END, 160}, {&N20_INI0, 8},      {&N3_INI0, 1},      {&N4_INI0, 1},
        {&N6_INI0, 308},     {&N7_INI0, 0},       {&NFLOOR, 4},       {&CURRW1_R, 419},
        {&CURRW2_R, 456},    {&SEL_VDS_R, 1},     {&M_CUP_R, 1},      {&VC4_R, 63},
        {&VC5_R, 37},        {&VC6_R, 11},        {&VC8_R, 48},       {&VC9_R, 22},
        {&VR1_R, 59},        {&VR2_R, 33},        {&VR3_R, 7},        {&VR7_R, 44},
        {&VR10_R, 18},       {&VR11_R, 55},       {&VR12_R, 29},      {&P_OPEN, 0},
        {&N2_TOPEN_0, 1},    {&V_DET_OPEN_R, 7},  {&V_DET_SHOT_R, 2}, {&VSEL_OT, 1},
        {&M_CDN_R, 1},       {&P_BLSHUT_C_R, 90}, {&N1_INI0_0, 10},   {&N1_INI0_2, 2},
        {&N1_INI0_3, 9},     {&N1_INI0_4, 1},     {&N1_INI0_5, 8},    {&N_NOEDIS_0, 6},
        {&P_BLSHUT_R_R, 95}, {&N2_TOPEN_1, 0},    {&EN_PWOFF, 1},     {&VER, 1},
        {&EP_SCANINSIDE, 1}, {&NON_1, 146}};
    for (const auto& [v, value] : fields) *v = value;
    Gen9929Para();
    const int want[24] = {268, 280, 260, 130, 262, 38,  98,  282, 444, 191, 46,  216,
                          493, 240, 176, 233, 119, 175, 181, 149, 6,   397, 215, 293};
    for (int i = 0; i < 24; ++i) EXPECT_EQ(usMain[LS9929ADDR + 3 * i], want[i]) << i;
}

TEST(StreamHelpers, ResistanceCodesAndBitInversion) {
    const struct {
        int r, code;
    } codes[] = {{8000, 0}, {7999, 1}, {4000, 1}, {3999, 2}, {2000, 2}, {1999, 3}, {-1, 3}};
    for (const auto& c : codes) EXPECT_EQ(getRisistance(c.r), c.code) << c.r;
    EXPECT_EQ(bit_convert(100, 3, 1), 108);
    EXPECT_EQ(bit_convert(0, 30, 4), static_cast<int>(0xC0000003u));
}

}  // namespace
