// The decoders of the 9929, 9926, 9930, 9917, 9919 and 9920 layouts.
#include "DecoderFixture.h"
#include "RegionLayoutCheck.h"

namespace {

// Scan and shift are stored as one less than their value: 0 + 1 rows and (0 + 1) x 16 clocks.
// Unlike the cases that call NoModeFits, this image must also yield at least one result row.
TEST_F(DecoderTest, ZeroScanAndShiftFieldsGiveOneRowOf16Clocks) {
    Image(4, 0);
    EXPECT_EQ(ExplainData(), 0);
    EXPECT_EQ(m_nScan, 1);
    EXPECT_EQ(m_nShiftLen, 16);
    EXPECT_GT(m_nResultNum, 0);
}

// One decode: the first two lines of fields are what goes into the image, the last line is what
// must come out.
struct SCode {
    const char* name;
    int chip, version, mode, factor, code;
    int high, variant, sub;
};

TEST_F(DecoderTest, HighBitsCodesAndTheirDefaults) {
    // The variant starts at 9, so a 9 shows where a decoder leaves it alone.
    const SCode cases[] = {
        {"9929 code 14", 4, 0, 0, 0, 14, 4, 1, 7},
        {"9929 code 13", 4, 0, 0, 0, 13, 13, 0, 7},
        {"9929 code 0", 4, 0, 0, 0, 0, 4, 9, 7},
        {"9929 code 0 mode 2", 4, 0, 2, 0, 0, 8, 9, 39},
        {"9929 code 0 mode 11", 4, 0, 11, 0, 0, 6, 9, 44},
        {"9929 v3 code 24", 4, 3, 0, 0, 24, 4, 2, 8},
        {"9929 v3 code 0 mode 6", 4, 3, 6, 0, 0, 7, 9, 48},
        {"9929 v4 code 0", 4, 4, 0, 0, 0, 4, 9, 64},
        {"9929 v8 code 0", 4, 8, 0, 0, 0, 4, 0, 64},
        {"9929 v8 code 24", 4, 8, 0, 0, 24, 4, 2, 64},
        {"9930 code 36 factor 1", 6, 0, 0, 1, 36, 4, 1, 8},
        {"9930 code 36 factor 3", 6, 0, 0, 3, 36, 4, 0, 8},
        {"9930 code 0 mode 7", 6, 0, 7, 0, 0, 4, 9, 64},
        {"9930 v5 code 36 factor 2", 6, 5, 0, 2, 36, 4, 1, 64},
        {"9930 v5 code 0", 6, 5, 0, 0, 0, 4, 0, 64},
        {"9917 code 0", 9, 0, 0, 0, 0, 2, 9, 36},
        {"9917 code 5", 9, 0, 0, 0, 5, 5, 9, 36},
        {"9919 code 0 mode 6", 7, 0, 6, 0, 0, 3, 9, 18},
        {"9919 code 0", 7, 0, 0, 0, 0, 2, 9, 36},
    };
    for (const auto& c : cases) {
        SetUp();
        Image(c.chip, c.version, c.mode);
        // With no mode fitting, each decode ends with 7, and the checks see what the decoder read
        // from the image without a chosen row.
        NoModeFits();
        SetBits(981, 4, 5, c.factor);
        // The code fills the low byte and leaves the high byte, the sub-frame number, at 0. The
        // sub column is therefore the default for that chip, version and mode.
        usMain[1005] = static_cast<uint16_t>(c.code);
        m_DefaultPara.nBitsVariant = 9;
        EXPECT_EQ(ExplainData(), 7) << c.name;
        EXPECT_EQ(m_DefaultPara.nHighBitsNum, c.high) << c.name;
        EXPECT_EQ(m_DefaultPara.nBitsVariant, c.variant) << c.name;
        EXPECT_EQ(m_DefaultPara.nSubFrameNum, c.sub) << c.name;
    }
}

// The decoder writes the scaled currents back into the image, so decoding the same image again
// scales again until the codes exceed 15. The three calls below depend on each other and must keep
// their order; each checks the global of a different colour.
TEST_F(DecoderTest, The9919ScalesFourBitCurrents) {
    Image(7, 0);
    usMain[1016] = 0x0101;
    usMain[1017] = 1;
    ExplainData();
    // 1 x 127 / 15 + 0.5 = 8.97.
    EXPECT_EQ(m_nCurrentR, 8);
    // Red and green share this word, one byte each, and both are replaced by 8.
    EXPECT_EQ(usMain[1016], 0x0808);
    EXPECT_EQ(usMain[1017] & 0x7F, 8);
    // Still 15 or less: 8 x 127 / 15 + 0.5 = 68.23.
    ExplainData();
    EXPECT_EQ(m_nCurrentG, 68);
    // 68 x 257 is 0x4444, the value 68 in both bytes.
    EXPECT_EQ(usMain[1016], 68 * 257);
    EXPECT_EQ(usMain[1017] & 0x7F, 68);
    // Above 15 nothing changes.
    ExplainData();
    EXPECT_EQ(m_nCurrentB, 68);
    EXPECT_EQ(usMain[1016], 68 * 257);
}

TEST_F(DecoderTest, The9930v5CorrectsTheR0ScaleForSomeIpVersions) {
    struct SCase {
        int setIP, ipVersion, w1015, after;
    };
    // A row turns into 190 when the flag is 1, the IP version is accepted and word 1015 holds 400
    // or 420. Versions 143 and 208 are refused next to the accepted 144, 207 and 209, and 410 lies
    // between the two accepted scales. The last row also leaves the flag at 0 when the loop ends.
    const SCase cases[] = {
        {1, 150, 420, 190}, {1, 209, 400, 190}, {1, 144, 420, 190}, {1, 207, 400, 190},
        {1, 208, 420, 420}, {1, 143, 420, 420}, {1, 150, 410, 410}, {0, 150, 420, 420},
    };
    for (const auto& c : cases) {
        SetUp();
        Image(6, 5);
        usMain[1015] = static_cast<uint16_t>(c.w1015);
        m_nSetIPFlag = c.setIP;
        m_nIPVersion = c.ipVersion;
        ExplainData();
        EXPECT_EQ(usMain[1015], c.after) << c.setIP << " " << c.ipVersion << " " << c.w1015;
    }
}

TEST_F(DecoderTest, AnR0ScaleOf190TakesTheLastMatchingRow) {
    // Scan 8, shift 16: modes 71 and 72 (8 T, 78 sub-frames, once per field)
    // both fit and both match the image.
    for (int w1015 : {189, 190, 191}) {
        SetUp();
        Image(4, 0);
        // Scan is stored less one, so 7 means 8 rows.
        SetBits(9, 8, 13, 7);
        // The high byte asks for 78 sub-frames and the low byte for 8 high bits, which is what
        // modes 71 and 72 share.
        usMain[1005] = (78 << 8) | 8;
        usMain[1015] = static_cast<uint16_t>(w1015);
        // A failed decode would leave m_nDefaultIndex without a matching row, so the test stops
        // here before indexing the table.
        ASSERT_EQ(ExplainData(), 0);
        EXPECT_EQ(m_ResultTable[m_nDefaultIndex].mode.nMode, w1015 == 190 ? 72 : 71) << w1015;
        EXPECT_EQ(m_DefaultPara.nRefreshRate, 60 * 78);
        EXPECT_EQ(m_DefaultPara.nRealHighBitsNum, 8);
    }
    // The v3 decoder stops at the first match whatever the R0 scale.
    SetUp();
    Image(4, 3);
    SetBits(9, 8, 13, 7);
    usMain[1005] = (78 << 8) | 8;
    usMain[1015] = 190;
    ASSERT_EQ(ExplainData(), 0);
    EXPECT_EQ(m_ResultTable[m_nDefaultIndex].mode.nMode, 71);
}

TEST_F(DecoderTest, ColumnBankingTimesOfThe9929Layouts) {
    struct SCase {
        const char* name;
        int version, card, mode, bankSwitch;
        int word;
        uint16_t value;
        int time;
    };
    // The first number of each sum is where a region starts in that layout. In mode 11 the v4
    // layout counts 17 x 8 = 136 words, while v3 stays at 17 x 4 = 68. The time is the position of
    // the code in pt5, so 13 gives 9. Switch 2 reads the time directly from above three low bits,
    // 100 << 3 giving 100, and switch 3 gives 0 from the same word.
    const SCase cases[] = {
        // Code pt5[9] = 13 at the region start + 17 x 4, or + 16 x 4 on card 3.
        {"code", 0, 1, 0, 0, 126 + 68, 13, 9},
        {"code on card 3", 0, 3, 0, 0, 135 + 64, 13, 9},
        {"code in mode 11", 4, 1, 11, 0, 152 + 136, 13, 9},
        {"v3 code in mode 11", 3, 1, 11, 0, 127 + 68, 13, 9},
        {"switch 2", 0, 1, 0, 2, 262 + 9, 100 << 3, 100},
        {"switch 3", 0, 1, 0, 3, 262 + 9, 100 << 3, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        Image(4, c.version, c.mode);
        SetBits(981, 0, 3, c.card);
        usMain[1014] = static_cast<uint16_t>(c.bankSwitch);
        usMain[c.word] = c.value;
        // -1 is planted because 0 is a valid expected time and must be seen to be written.
        m_nColBankingTime = -1;
        ExplainData();
        EXPECT_EQ(m_nColBankingTime, c.time) << c.name;
    }
}

TEST_F(DecoderTest, RegionLayoutsOfThe9929FamilyDecoders) {
    // The fields up to new9919 choose the layout; the rest are the expected region addresses and
    // the five fixed OE lengths.
    struct SLayoutCase {
        const char* name;
        int chip, version, mode, card, new9919;
        int tx, ls9929, fixoe, ls9737, flexoe;
        int fix[5];
    };
    // The first row has mode 0 like the fifth, yet card 3 moves every region and raises the first
    // length from 4 to 10. The 9926 v4 row shares its addresses with 9929 mode 0 and differs in
    // the lengths alone.
    const SLayoutCase cases[] = {
        {"9929 card 3", 4, 0, 0, 3, 0, 111, 135, 271, 207, 323, {10, 16, 16, 5, 5}},
        {"9929 mode 7", 4, 0, 7, 0, 0, 107, 130, 362, 408, 608, {4, 16, 16, 5, 5}},
        {"9929 mode 10", 4, 0, 10, 0, 0, 119, 152, 384, 475, 515, {4, 24, 29, 29, 5}},
        {"9929 mode 2", 4, 0, 2, 0, 0, 104, 139, 275, 211, 342, {4, 16, 21, 21, 5}},
        {"9929 mode 0", 4, 0, 0, 0, 0, 103, 126, 262, 198, 308, {4, 16, 16, 5, 5}},
        {"9926 v4 mode 0", 10, 4, 0, 0, 0, 103, 126, 262, 198, 308, {4, 24, 5, 0, 0}},
        {"9929 v3 mode 6", 4, 3, 6, 0, 0, 119, 152, 320, 361, 531, {12, 24, 5, 0, 0}},
        {"9929 v3 mode 0", 4, 3, 0, 0, 0, 104, 127, 267, 215, 307, {11, 24, 5, 0, 0}},
        {"9926 v8 mode 11", 10, 8, 11, 0, 0, 148, 165, 397, 470, 530, {12, 56, 5, 0, 0}},
        {"9929 v8 mode 0", 4, 8, 0, 0, 0, 148, 165, 345, 285, 418, {12, 56, 5, 0, 0}},
        {"9930 card 3", 6, 0, 0, 3, 0, 111, 135, 271, 207, 323, {10, 16, 16, 5, 5}},
        {"9930 mode 8", 6, 0, 8, 0, 0, 119, 152, 320, 361, 431, {12, 24, 5, 0, 0}},
        {"9930 mode 0", 6, 0, 0, 0, 0, 104, 127, 267, 215, 307, {11, 24, 5, 0, 0}},
        {"9930 v5 mode 2", 6, 5, 2, 0, 0, 148, 165, 397, 470, 530, {12, 56, 5, 0, 0}},
        {"9917 mode 6", 9, 0, 6, 0, 0, 133, 166, 238, 346, 356, {13, 16, 3, 69, 6}},
        {"9917 mode 0", 9, 0, 0, 0, 0, 133, 166, 310, 418, 450, {13, 16, 3, 69, 6}},
        {"9917 mode 2", 9, 0, 2, 0, 0, 104, 139, 275, 211, 342, {4, 16, 21, 21, 5}},
        {"9919 new, mode 6", 7, 0, 6, 0, 1, 133, 166, 310, 418, 438, {13, 16, 3, 69, 6}},
        {"9920 old, mode 0", 11, 0, 0, 0, 0, 133, 166, 310, 418, 450, {13, 16, 3, 69, 3}},
    };
    // The order must match fix[5] in the cases, since lengths are paired by position.
    int32_t* const lens[5] = {&OE_FIX0LEN, &OE_FIX1LEN, &OE_FIX2LEN, &OE_FIX3LEN, &OE_FIX4LEN};
    for (const auto& c : cases) {
        SetUp();
        Image(c.chip, c.version, c.mode);
        NoModeFits();
        usMain[982] = 10;  // below the scan count: the total line leaves the region alone
        SetBits(981, 0, 3, c.card);
        SetBits(11, 12, 12, c.new9919);
        // Some expected lengths are 0, so -1 tells a length that was written as 0 from one that
        // was never written.
        for (int32_t* l : lens) *l = -1;
        ExplainData();
        ExpectRegionLayout(c, lens);
    }
}

TEST_F(DecoderTest, SettingsThe9929FamilyDecodersReadOrLeave) {
    // The 9917 and 9919 keep a line offset of 12 and leave the 3D time alone.
    for (const int chip : {9, 7, 4}) {
        SetUp();
        Image(chip, 0);
        NoModeFits();
        usMain[968] = 77;
        m_n3DPara = 5;
        ExplainData();
        EXPECT_EQ(gMaxLineOffset, chip == 4 ? 6 : 12) << chip;
        EXPECT_EQ(m_n3DPara, chip == 4 ? 77 : 5) << chip;
    }
    // Total line 0: 135 in the v3 layout, 40 in the others.
    for (const int version : {3, 0}) {
        SetUp();
        Image(4, version);
        NoModeFits();
        // The 7 is planted to show that an image value of 0 is replaced by a default and does not
        // keep the earlier setting.
        m_nTotalLine = 7;
        ExplainData();
        EXPECT_EQ(m_nTotalLine, version == 3 ? 135 : 40) << version;
    }
    // The 9929 reads the jian flag on its own platform even with an IP
    // version pending: flag 1 and no version bit give 16-to-16 version 2.
    for (const int self : {0, 1}) {
        SetUp();
        Image(4, 0);
        NoModeFits();
        SetBits(998, 15, 15, 1);
        m_nSetIPFlag = 1;
        m_nSelfPlatForm = self;
        // With self at 0 the planted 0 and 5 must both survive; with self at 1 both are
        // overwritten.
        m_nJianModeNuvalo = 0;
        m_n16to16Version = 5;
        ExplainData();
        EXPECT_EQ(m_nJianModeNuvalo, self) << self;
        EXPECT_EQ(m_n16to16Version, self ? 2 : 5) << self;
    }
    // The loop ends with both flags at 1. They are library globals, so they are cleared before the
    // next decode.
    m_nSetIPFlag = 0;
    m_nSelfPlatForm = 0;
    // The 9919 scales its currents only when all three are four-bit codes.
    SetUp();
    Image(7, 0);
    NoModeFits();
    usMain[1016] = (1 << 8) | 1;
    // 16 is the smallest value that no longer counts as a four-bit code, so blue alone keeps red
    // and green from being scaled.
    usMain[1017] = 16;
    ExplainData();
    EXPECT_EQ(m_nCurrentR, 1);
    EXPECT_EQ(m_nCurrentB, 16);
    EXPECT_EQ(usMain[1016], (1 << 8) | 1);
}

TEST_F(DecoderTest, BankingCodeRowAndWaitingTimeOfThe9930AndThe9929v4) {
    // The 9930 counts 17 x 4 words in mode 10 (8 only in modes 6-8): the
    // code at 127 + 68 = 195 is pt5[9].
    SetUp();
    Image(6, 0, 10);
    NoModeFits();
    usMain[195] = static_cast<uint16_t>(pt5[9]);
    // A decoy: counting 17 x 8 words would reach this code and give a time of 20 in place of 9.
    usMain[127 + 136] = static_cast<uint16_t>(pt5[20]);
    ExplainData();
    EXPECT_EQ(m_nColBankingTime, 9);
    // Waiting time: 0 in the v4 layout; the v3 reads FIXOEADDR + 5 = 272,
    // which lies in its region displaced by 7 (271 to 306), so word 279.
    for (const int version : {4, 3}) {
        SetUp();
        Image(4, version);
        NoModeFits();
        // The waiting time lies above three low bits, so 5 << 3 reads as 5.
        for (int w : {267, 273, 279}) usMain[w] = 5 << 3;
        m_nColBankingWaitingTime = -1;
        ExplainData();
        EXPECT_EQ(m_nColBankingWaitingTime, version == 4 ? 0 : 5) << version;
    }
}

}  // namespace
