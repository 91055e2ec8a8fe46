// The OE dispatch: which calculation each chip and version reaches, the
// 9935B latch table, the four OE words and the refusal of unknown chips.
#include <algorithm>
#include <cstring>
#include <vector>

#include "ChipWideSettings.h"
#include "DecoderFixture.h"
#include "DisplayFixture.h"
#include "OeArray.h"
#include "OeLevels.h"
#include "ParamImageGen.h"
#include "RateChoices.h"
#include "ParaArray.h"
#include "Sc9935Records.h"
#include "WeightedOe9918.h"

namespace {

class OeArrayTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        std::memset(&m_sc9935oeclacblk, 0, sizeof(m_sc9935oeclacblk));
        std::memset(&sc9935bmodep, 0, sizeof(sc9935bmodep));
        usepuredelta_ = 0;
    }
    static int Run() { return GetOEArray(-1, nullptr, nullptr, nullptr, nullptr, nullptr); }
};

TEST_F(OeArrayTest, EachChipAndVersionReachesItsCalculation) {
    struct Case {
        int id, version;
        OeCalc calc;
        bool set4Oe, checkFixOE;
    } const cases[] = {
        {20, 0, OeCalc::k9931, false, true},  {17, 0, OeCalc::k9936, true, true},
        {12, 3, OeCalc::k9935B, true, true},  {8, 9, OeCalc::k9935v9, true, true},
        {8, 10, OeCalc::k9935v9, true, true}, {8, 7, OeCalc::k9935, false, false},
        {7, 0, OeCalc::k9919, false, false},  {11, 2, OeCalc::k9919, false, false},
        {9, 0, OeCalc::k9919, false, false},  {4, 3, OeCalc::k9929, false, true},
        {10, 8, OeCalc::k9929, false, true},  {5, 0, OeCalc::k9929, false, true},
        {6, 0, OeCalc::k9929, false, true},   {13, 0, OeCalc::k9929, false, true},
        {22, 0, OeCalc::k9918, false, false}, {0, 0, OeCalc::k9918, false, false},
        {1, 0, OeCalc::k9918, false, false},  {3, 0, OeCalc::k9918, false, false},
        {2, 0, OeCalc::k9918, false, false},
    };
    for (const Case& c : cases) {
        const OeDispatchRow* row = OeDispatchFor(c.id, c.version);
        ASSERT_NE(row, nullptr) << c.id << " v" << c.version;
        EXPECT_EQ(row->calc, c.calc) << c.id << " v" << c.version;
        EXPECT_EQ(row->set4Oe, c.set4Oe) << c.id << " v" << c.version;
        EXPECT_EQ(row->checkFixOE, c.checkFixOE) << c.id << " v" << c.version;
    }
}

// The version-9 9935 writes the four OE words after its calculation; the
// older versions do not.
TEST_F(OeArrayTest, Version9Of9935WritesTheOeWordsAndVersion7DoesNot) {
    for (int version : {9, 7}) {
        Image(8, version);
        m_nPulse = 5;
        m_nLowPulse = 5;
        usMain[446] = 0;
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(usMain[446], version == 9 ? 0x50 : 0) << version;
    }
}

// An identifier or version no calculation serves answers 1 and touches
// neither image.
TEST_F(OeArrayTest, UnknownChipOrVersionLeavesTheImageAlone) {
    struct Case {
        int id, version;
    } const cases[] = {{14, 0}, {15, 0}, {16, 0}, {23, 0}, {-1, 0}, {4, -1}};
    for (const Case& c : cases) {
        nchipID = c.id;
        m_nVersionID = c.version;
        for (int i = 0; i < 4096; ++i) usMain[i] = static_cast<uint16_t>(i * 7 + 1);
        const std::vector<uint16_t> before(usMain, usMain + kImageWords);
        const std::vector<uint32_t> before32(uData, uData + sizeof(uData) / sizeof(uData[0]));
        EXPECT_EQ(OeDispatchFor(c.id, c.version), nullptr);
        EXPECT_EQ(Run(), 1) << c.id;
        EXPECT_EQ(std::vector<uint16_t>(usMain, usMain + kImageWords), before) << c.id;
        EXPECT_EQ(std::vector<uint32_t>(uData, uData + sizeof(uData) / sizeof(uData[0])), before32);
    }
}

TEST_F(OeArrayTest, Set4OeKeepsTheCodeBits) {
    m_nPulse = 5;
    m_nLowPulse = 5;
    for (int w : {446, 471, 472, 479}) usMain[w] = 0xFFFD;
    usMain[447] = 0x1234;
    Set4Oe();
    for (int w : {446, 471, 472, 479}) EXPECT_EQ(usMain[w], 0x55) << w;
    EXPECT_EQ(usMain[447], 0x1234);
}

// Steps 0, 3, 3, ... with R0 scale 5 in mode 1 and pulse 4: word 47 holds
// 5 - 1, words 48 to 50 four 3s each, word 51 two 3s, extra 0 and pulse 4.
TEST_F(OeArrayTest, LatchTableFromStepsIntoTheImage) {
    Image(12, 0);
    int steps[16] = {0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    usMain[47] = 0x0FFF;
    get_latch_tbl_from_ram(&m_sc9935oeclacblk, steps, 5, 4);
    EXPECT_EQ(m_sc9935oeclacblk.latch_line_num, 64);
    EXPECT_EQ(m_sc9935oeclacblk.latch_line[63], 3);
    set_latch_tbl_to_pm(&m_sc9935oeclacblk, 1, 5);
    EXPECT_EQ(usMain[47], 0x4FFF);
    for (int w : {48, 49, 50}) EXPECT_EQ(usMain[w], 0x3333) << w;
    EXPECT_EQ(usMain[51], 0x4033);
    // A value above the R0 scale minus 1 is cut to it; mode 0 writes the scale.
    steps[1] = 9;
    get_latch_tbl_from_ram(&m_sc9935oeclacblk, steps, 3, 0);
    set_latch_tbl_to_pm(&m_sc9935oeclacblk, 0, 3);
    EXPECT_EQ(usMain[48], 0x2222);
    EXPECT_EQ(usMain[47] >> 12, 3);
    // Never filled: only cleared.
    m_sc9935oeclacblk.latch_line_num = 0;
    set_latch_tbl_to_pm(&m_sc9935oeclacblk, 1, 5);
    EXPECT_EQ(usMain[47], 0x0FFF);
    for (int w : {48, 49, 50, 51}) EXPECT_EQ(usMain[w], 0) << w;
    // A null block does nothing.
    usMain[48] = 0xABCD;
    set_latch_tbl_to_pm(nullptr, 1, 5);
    EXPECT_EQ(usMain[48], 0xABCD);
}

// The 9935B with pure delta: whichever minimum width makes the mode routine
// choose mode 1 (2), the latch words come from steps R0 - 2 (1) of the R0
// scale that stood before the call.
TEST_F(OeArrayTest, PureDelta9935BFillsTheLatchTableInModes1And2) {
    struct Case {
        int mode, r0;
        uint16_t word, word51;
    } const cases[] = {{1, 5, 0x3333, 0x4033}, {2, 3, 0x1111, 0x4011}};
    for (const Case& c : cases) {
        bool found = false;
        for (int minPulse = 1; minPulse < 2000 && !found; ++minPulse) {
            Image(12, 0);
            std::memset(&m_sc9935oeclacblk, 0, sizeof(m_sc9935oeclacblk));
            m_nPulse = 5;
            m_nLowPulse = 5;
            m_nMinPulse = minPulse;
            usMain[1003] = 0x0008;
            usMain[1015] = static_cast<uint16_t>(c.r0);
            usMain[1019] = 1;
            EXPECT_EQ(Run(), 0);
            if (sc9935bmodep.mode != c.mode) continue;
            found = true;
            EXPECT_EQ(usepuredelta_, 2);
            EXPECT_EQ(m_nLs9935BMode, c.mode);
            for (int w : {48, 49, 50}) EXPECT_EQ(usMain[w], c.word) << c.mode << " " << w;
            EXPECT_EQ(usMain[51], c.word51) << c.mode;
            EXPECT_EQ(usMain[47] >> 12, c.r0 - 1) << c.mode;
            for (int w : {446, 471, 472, 479}) EXPECT_EQ(usMain[w] >> 3, 10) << w;
        }
        EXPECT_TRUE(found) << "no minimum width chose mode " << c.mode;
    }
}

// Without pure delta and without an earlier fill the latch words stay clear.
TEST_F(OeArrayTest, NoPureDeltaLeavesTheLatchWordsClear) {
    Image(12, 0);
    m_nPulse = 5;
    m_nLowPulse = 5;
    m_nMinPulse = 40;
    usMain[47] = 0xF000;
    usMain[48] = 0xFFFF;
    usMain[1015] = 5;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(usepuredelta_, 0);
    EXPECT_EQ(usMain[47] >> 12, 0);
    for (int w : {48, 49, 50, 51}) EXPECT_EQ(usMain[w], 0) << w;
}

// Every call starts the calculators from the same record: slots cleared, the
// fixed margins, the current mode row and no reduction, whatever a previous
// call left behind.
TEST_F(OeArrayTest, EachCallPreparesTheParameterRecord) {
    Image(8, 7);
    std::memset(&m_par, 0x5A, sizeof(m_par));
    g_parin.nShiftLen = 321;
    g_parin.dDivider = 6.5;
    m_nDefaultIndex = 0;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(m_par.nShiftLen, 321);
    EXPECT_EQ(m_par.dFreqDiv, 6.5);
    EXPECT_EQ(m_par.pBaseWeight, m_dBaseWeight_16_16);
    EXPECT_EQ(m_par.nGapOne, 16);
    EXPECT_EQ(m_par.nGapFill, 24);
    EXPECT_EQ(m_par.nGapSplit, 24);
    EXPECT_EQ(m_par.dGapAvg, 20.0);
    EXPECT_EQ(m_par.nModeRow, 0);
    EXPECT_EQ(m_par.nLastTrim, 0);
    const std::vector<unsigned char> zero(sizeof(m_par.slots), 0);
    const auto* b = reinterpret_cast<const unsigned char*>(m_par.slots);
    EXPECT_EQ(std::vector<unsigned char>(b, b + sizeof(m_par.slots)), zero);
}

// The 16t16 version is applied again before the calculation: the image marks
// it and the loaded buffer no longer goes out as it stood.
TEST_F(OeArrayTest, The16to16VersionIsAppliedAgain) {
    Image(8, 7);
    m_nControlCardId = 1;
    m_n16to16Version = 2;
    m_n16to16DirectMode = 1;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    EXPECT_EQ(usMain[984] & 0x8000, 0x8000);
    EXPECT_EQ((usMain[981] >> 6) & 0x1F, 2);
}

// Entries 15 to 63 repeat step value 14, not an earlier one.
TEST_F(OeArrayTest, LatchStepsPastFourteenRepeatTheLast) {
    int steps[16];
    for (int i = 0; i < 16; ++i) steps[i] = 100 + i;
    get_latch_tbl_from_ram(&m_sc9935oeclacblk, steps, 5, 2);
    for (int i = 0; i <= 14; ++i) EXPECT_EQ(m_sc9935oeclacblk.latch_line[i], 100 + i) << i;
    for (int i = 15; i < 64; ++i) EXPECT_EQ(m_sc9935oeclacblk.latch_line[i], 114) << i;
}

// The 9936 never runs with pure delta, whatever the 9935B left.
TEST_F(OeArrayTest, The9936ClearsPureDelta) {
    Image(17, 0);
    m_nPulse = 5;
    m_nLowPulse = 5;
    m_nMinPulse = 40;
    usepuredelta_ = 2;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(usepuredelta_, 0);
}

// The first-line settings reach all 64 steps of each colour, and both latch
// getters drop the corrections an earlier calculation left.
TEST_F(OeArrayTest, FirstLinesSpreadAndLatchCorrectionsCleared) {
    m_nFirstLineR = 7;
    m_nFirstLineG = 8;
    m_nFirstLineB = 9;
    get_input_firstline(&m_sc9935oeclacblk);
    for (int i : {0, 31, 63}) {
        EXPECT_EQ(m_sc9935oeclacblk.first_line_r[i], 7) << i;
        EXPECT_EQ(m_sc9935oeclacblk.first_line_g[i], 8) << i;
        EXPECT_EQ(m_sc9935oeclacblk.first_line_b[i], 9) << i;
    }
    for (double& d : m_sc9935oeclacblk.line_extra) d = 1.5;
    get_latch_tbl_from_file(&m_sc9935oeclacblk, 1, 5);
    for (double d : m_sc9935oeclacblk.line_extra) EXPECT_EQ(d, 0.0);
    EXPECT_EQ(m_sc9935oeclacblk.latch_line_num, 0);
    for (double& d : m_sc9935oeclacblk.line_extra) d = 2.5;
    m_sc9935oeclacblk.latch_cfg_a = 6;
    const int steps[16] = {};
    get_latch_tbl_from_ram(&m_sc9935oeclacblk, steps, 5, 3);
    for (double d : m_sc9935oeclacblk.line_extra) EXPECT_EQ(d, 0.0);
    EXPECT_EQ(m_sc9935oeclacblk.latch_cfg_a, 0);
    EXPECT_EQ(m_sc9935oeclacblk.latch_cfg_b, 3);
    // A null block is left alone by every one of them.
    get_input_firstline(nullptr);
    get_latch_tbl_from_file(nullptr, 1, 5);
    get_latch_tbl_from_ram(nullptr, steps, 5, 3);
}

// A table filled once is written again by every later 9935B calculation,
// pure delta or not, cut to the R0 scale the mode routine chose.
TEST_F(OeArrayTest, AnEarlierLatchFillIsWrittenByLaterCalculations) {
    Image(12, 0);
    int steps[16] = {0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    get_latch_tbl_from_ram(&m_sc9935oeclacblk, steps, 5, 4);
    m_nPulse = 5;
    m_nLowPulse = 5;
    m_nMinPulse = 40;
    usMain[1003] = 0;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(usepuredelta_, 0);
    const int s = sc9935bmodep.r0_scale;
    ASSERT_GE(s, 1);
    const int v = 3 < s - 1 ? 3 : s - 1;
    EXPECT_EQ(usMain[48], v * 0x1111);
    EXPECT_EQ(usMain[51], 0x4000 | v * 0x11);
    EXPECT_EQ(usMain[47] >> 12, sc9935bmodep.mode == 0 ? s : s - 1);
}

// The 9936 keeps the OE mode the mode routine chose and spreads the first
// lines before its calculation.
TEST_F(OeArrayTest, The9936KeepsItsModeAndFirstLines) {
    Image(17, 0);
    m_nPulse = 5;
    m_nLowPulse = 5;
    m_nMinPulse = 40;
    m_nLs9935CMode = -7;
    m_nFirstLineG = 11;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(m_nLs9935CMode, sc9935bmodep.mode);
    EXPECT_EQ(m_sc9935oeclacblk.first_line_g[63], 11);
    for (int w : {446, 471, 472, 479}) EXPECT_EQ(usMain[w] >> 3, 10) << w;
}

// A calculator that computes no tables for the row in force writes none of
// them, and the dispatch answers 7 instead of leaving an earlier mode's
// words to be sent as these. Each chip first computes its row (0) at a
// timing every family has scan modes for; then the row is spoilt.
class OeRefusalTest : public DisplayTest {};

TEST_F(OeRefusalTest, EveryRefusalReachesTheAnswer) {
    using Spoil = void (*)(ScanModeResult&);
    const Spoil lines65 = [](ScanModeResult& r) { r.mode9935.subframeCount9935 = 65; };
    const struct Case {
        const char* what;
        int chip, version;
        Spoil spoil;
    } cases[] = {
        {"9935, 65 lines", 8, 0, lines65},
        {"9935 version 9, 65 lines", 8, 9, lines65},
        {"9935B, 65 lines", 12, 0, lines65},
        {"9935C, 65 lines", 17, 0, lines65},
        {"9931, no levels", 20, 0, [](ScanModeResult& r) { r.mode9931.tWeight9931 = 0; }},
        {"9919, no slot pattern", 7, 0, [](ScanModeResult& r) { r.mode9919.tNumber9919 = 1; }},
        {"9929, no slots", 4, 0, [](ScanModeResult& r) { r.mode.nT = 0; }},
        {"9929, no OE routine", 4, 0, [](ScanModeResult& r) { r.mode.pOeCalc = nullptr; }},
        {"9918, unknown mode", 0, 0, [](ScanModeResult& r) { r.nModeId = 41; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Loaded(c.chip, c.version);
        ASSERT_GT(m_nResultNum, 0);
        m_nDefaultIndex = 0;
        int count = 0;
        static uint32_t t32[4096];
        static uint16_t t16[4096];
        static unsigned char bytes[4096];
        ASSERT_EQ(GetOEArray(0, nullptr, &count, t32, t16, bytes), 0);
        EXPECT_EQ(m_nOeTablesRefused, 0);
        c.spoil(m_ResultTable[0]);
        for (int w = 1024; w < 8192; ++w) usMain[w] = static_cast<uint16_t>(w * 7 + 1);
        for (int w = 80; w < 2048; ++w) uData[w] = static_cast<uint32_t>(w * 5 + 3);
        const std::vector<uint16_t> words(usMain + 1024, usMain + 8192);
        const std::vector<uint32_t> words32(uData + 80, uData + 2048);
        EXPECT_EQ(GetOEArray(0, nullptr, &count, t32, t16, bytes), 7);
        EXPECT_EQ(std::vector<uint16_t>(usMain + 1024, usMain + 8192), words);
        EXPECT_EQ(std::vector<uint32_t>(uData + 80, uData + 2048), words32);
        // Without any scan mode there is nothing to compute: the image goes
        // out as it stands.
        m_nResultNum = 0;
        EXPECT_EQ(GetOEArray(0, nullptr, &count, t32, t16, bytes), 0);
    }
}

// A 9935 of version 9, scan 16, shift length 32, R0 scale 1.9 at 1920 Hz
// with minimum pulse 6: 32 lines, R0 counts 2 then 31 times 4, so the first
// column holds gray indexes 0 to 125 and index g past it reads line slot
// (pulse unit x (g - 126)) / (OE entry 1). Indexes 254 and 255 reach slot
// 64, past the 64 slots, and the 16-to-16 step refuses: the generation
// answers 7 and hands out nothing; the image keeps its codes.
TEST_F(OeRefusalTest, A9935CodePastTheLineSlotsRefusesTheImage) {
    m_nShiftLen = 32;
    m_nScan = 16;
    Loaded(8, 9);
    ASSERT_EQ(SetRefreshRate6619(1920), 0);
    int row = -1;
    for (int r = 0; r < m_nResultNum; ++r)
        if (m_ResultTable[r].nRefreshRate == 1920) row = r;
    ASSERT_GE(row, 0);
    m_nDefaultIndex = row;
    ASSERT_EQ(m_ResultTable[row].mode9935.subframeCount9935, 32);
    ASSERT_EQ(SetMinPulse(6), 0);
    for (int g = 0; g < 256; ++g) usMain[2048 + g] = 0x1234;
    std::vector<unsigned short> out(8192, 0x5A5A);
    EXPECT_EQ(GetGenParamToBuf6619(out.data(), 16384), 7);
    // The slot of index 254 from the table the calculation built.
    const sc9935_16t16& rec = data_9935_16t16;
    ASSERT_GT(rec.oe_tbl[1], 0);
    EXPECT_EQ(std::max(1, rec.oe_div) * (254 - 126) / rec.oe_tbl[1], 64);
    EXPECT_EQ(out, std::vector<unsigned short>(8192, 0x5A5A));
    for (int g = 0; g < 256; ++g) EXPECT_EQ(usMain[2048 + g], 0x1234) << g;
}

}  // namespace
