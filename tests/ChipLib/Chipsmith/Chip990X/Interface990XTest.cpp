// The 990X interface: load and copy-out, decoding, colour orders, line
// access, the setting accessors, the parameter generation and the main
// interface's hand-over.
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Accessors990X.h"
#include "Fixture990X.h"
#include "HandedTo990X.h"
#include "Oe990xRecords.h"
#include "OutputCurrents.h"
#include "RowTimings.h"
#include "ParamGen990X.h"
#include "SettingAccessors.h"
#include "sc9904.h"
#include "sc9904n.h"

using fixture990x::CImage;

namespace {

// length is the byte count passed to the load, and may be zero or negative. chipByte goes to byte
// 18, the low byte of word 9, but just when the buffer reaches that far. rc is the code the load
// must return.
struct SLoad {
    const char* name;
    int chip, length, chipByte, rc;
};

// Three codes are told apart: 6 for a negative length or a null buffer, 7 for a length of zero,
// above 32768 or too short to hold byte 18, and 1 for an image made for another chip. The shortest
// accepted image is 19 bytes, since byte 18 is the nineteenth.
TEST_F(Interface990X, LoadChecksLengthAndChip) {
    const SLoad cases[] = {
        {"full image", 14, 32768, 14, 0},
        {"one byte over", 14, 32769, 14, 7},
        {"empty", 14, 0, 14, 7},
        {"negative", 14, -2, 14, 6},
        {"ends before the chip byte", 14, 18, 14, 7},
        {"just the chip byte", 14, 19, 14, 0},
        {"other chip", 14, 4096, 15, 1},
        {"chip 15", 15, 4096, 15, 0},
        {"chip 16 takes any byte 18", 16, 4096, 99, 0},
    };
    for (const auto& c : cases) {
        // Clears bLoad0x before every case; without it a refused load would still show the 1 left
        // by an accepted case before it.
        SetUp();
        iniDLL990X(c.chip);
        // At least one byte is allocated, so the empty and negative cases pass a real pointer and
        // their codes come from the length, not from a null buffer.
        std::vector<unsigned char> bytes(static_cast<size_t>(c.length > 0 ? c.length : 1), 0);
        if (bytes.size() > 18) bytes[18] = static_cast<unsigned char>(c.chipByte);
        EXPECT_EQ(loadConfigBuffe990X(bytes.data(), c.length), c.rc) << c.name;
        EXPECT_EQ(bLoad0x, c.rc == 0 ? 1 : 0) << c.name;
    }
    SetUp();
    iniDLL990X(14);
    EXPECT_EQ(loadConfigBuffe990X(nullptr, 100), 6);
    EXPECT_EQ(bLoad0x, 0);
}

TEST_F(Interface990X, LoadKeepsItsExportedSpelling) {
    // dlsym searches by the exact symbol string, so this fails if the function is renamed, loses
    // its C linkage or is no longer exported. The compiler would not notice, because calls inside
    // the program go through the header.
    EXPECT_NE(dlsym(RTLD_DEFAULT, "loadConfigBuffe990X"), nullptr);
    EXPECT_NE(dlsym(RTLD_DEFAULT, "getConfigBuffer990X"), nullptr);
}

// A refused load must be all or nothing: neither the words of the earlier image nor the start
// position decoded from it may change, or later accessors would combine one image's offsets with
// another's words.
TEST_F(Interface990X, RefusedLoadKeepsThePreviousImage) {
    CImage image(14);
    image.Word(100) = 0x1234;
    ASSERT_EQ(Load(14, image), 0);
    // Chip mismatch, and a settings block that would lie outside the image.
    CImage other(15);
    auto bytes = other.Bytes();
    EXPECT_EQ(loadConfigBuffe990X(bytes.data(), static_cast<int>(bytes.size())), 1);
    CImage far(14);
    // Word 12 is the index of the settings block. The largest accepted image, 32768 bytes, has
    // 16384 words, so index 32767 cannot lie inside it. The register index 32760, stored in the
    // first settings word below, fails in the same way.
    far.Word(12) = 32767;
    bytes = far.Bytes();
    EXPECT_EQ(loadConfigBuffe990X(bytes.data(), static_cast<int>(bytes.size())), 7);
    CImage farRegs(14);
    farRegs.Word(fixture990x::kStart) = 32760;
    bytes = farRegs.Bytes();
    EXPECT_EQ(loadConfigBuffe990X(bytes.data(), static_cast<int>(bytes.size())), 7);
    EXPECT_EQ(usMain0x[100], 0x1234);
    EXPECT_EQ(START_LINE, fixture990x::kStart);
}

TEST_F(Interface990X, CopyOutGivesTheLoadedBytes) {
    CImage image(14, 200);
    image.Word(3) = 0xBEEF;
    auto bytes = image.Bytes();
    bytes.push_back(0x77);  // odd last byte is dropped
    iniDLL990X(14);
    ASSERT_EQ(loadConfigBuffe990X(bytes.data(), static_cast<int>(bytes.size())), 0);
    std::vector<unsigned short> out(9, 0xFFFF);
    // Copying goes by whole words: a size of 17 gives 8 words, or 16 bytes, and the seventeenth
    // byte keeps its 0xFF fill.
    EXPECT_EQ(getConfigBuffer990X(out.data(), 17), 0);
    auto* raw = reinterpret_cast<unsigned char*>(out.data());
    EXPECT_EQ(std::vector<unsigned char>(raw, raw + 16),
              std::vector<unsigned char>(bytes.begin(), bytes.begin() + 16));
    EXPECT_EQ(raw[16], 0xFF);
    EXPECT_EQ(getConfigBuffer990X(out.data(), 0), 7);
    EXPECT_EQ(getConfigBuffer990X(out.data(), 32769), 7);
    // After the interface is closed the copy-out returns 3, whereas the setting accessors report
    // an image that is not loaded with 5.
    uniniDLL990X(0);
    EXPECT_EQ(getConfigBuffer990X(out.data(), 16), 3);
}

TEST_F(Interface990X, DecodesTheSettingsAndRegisters) {
    CImage image(14);
    image.Word(11) = 3;
    image.Timing(100, 60, 90, 9950, 28, 1, 7);
    image.Settings(8) = 0x0500;
    // The word becomes 0xC0. Bits 4 to 6 hold the colour order, here 4, and bit 7 holds the custom
    // gamma flag, so the two must be masked separately.
    image.Settings(9) = (4 << 4) | 0x80;
    image.Settings(13) = 2;
    image.Settings(18) = 300;
    // Errors are stored times 100, three words to a set, starting at word 18. Set 2 starts at 18 +
    // 2 x 3 = 24, so its third value is word 26, and 125 decodes to 1.25.
    image.Settings(26) = 125;
    image.Settings(27) = 9;
    image.Reg(7) = (3 << 8) | 10;  // CLK_PH 3, CLK_DIV 10
    // N3_INI is split over two registers: 1 from bit 11 here plus 3 x 2 from the next line gives
    // 7, which is decoded as 64 frames. Changing one register alone gives another frame count.
    image.Reg(0) = 1 << 11;        // N3_INI 7: bit 0 here,
    image.Reg(6) = 3 << 3;         // bits 1..3 here
    image.Reg(13) = 5;
    // Channels in order 4 (G, B, R).
    image.Reg(14) = 20;
    image.Reg(15) = 30;
    image.Reg(16) = 10;
    image.Reg(20) = 1;
    ASSERT_EQ(Load(14, image), 0);
    EXPECT_EQ(m_nVersionID0x, 3);
    EXPECT_EQ(m_n16to16Version0x, 5);
    EXPECT_EQ(m_rgbSeq0x, 4);
    EXPECT_EQ(m_nCustomGammaFlag0x, 1);
    EXPECT_EQ(Tsclk0x, 100);
    EXPECT_EQ(m_nFieldFrequence0x, 60);
    EXPECT_EQ(m_nBrightBF0x, 90);
    EXPECT_DOUBLE_EQ(m_dDeltaK0x, 0.995);
    EXPECT_EQ(m_nGammaStep0x, 1);
    EXPECT_DOUBLE_EQ(m_dGammaPara0x, 2.8);
    EXPECT_EQ(m_nGammaStart0x, 7);
    EXPECT_DOUBLE_EQ(m_dR0Scale0x, 2.0);
    EXPECT_DOUBLE_EQ(m_dErrorSet0R0x, 3.0);
    EXPECT_DOUBLE_EQ(m_dErrorSet2B0x, 1.25);
    EXPECT_EQ(m_n3DPara0x, 9);
    EXPECT_EQ(frequence0x, 10);
    EXPECT_EQ(m_nClockPhase0x, 3);
    EXPECT_EQ(m_nFrameNum, 64);
    EXPECT_EQ(m_nGearCurrent, 5);
    // This variable holds the register bit as it stands; the public 16-to-16 getter and setter use
    // the opposite sense.
    EXPECT_EQ(m_n16to16Mode0x, 1);
    EXPECT_EQ(m_nCurrentR0x, 10);
    EXPECT_EQ(m_nCurrentG0x, 20);
    EXPECT_EQ(m_nCurrentB0x, 30);
}

// Chip 16 has its registers at word 0 and its settings at word 1024, with no index words to
// follow. The load also has to replace values the fixture preset, such as 40 ICs per line and
// IP_ADDR_0X 16.
TEST_F(Interface990X, Chip16DecodesItsFixedLayout) {
    CImage image(16);
    image.Settings(7) = 32;
    image.Settings(9) = 1;
    image.Reg(3) = 12;     // CLK_DIV
    image.Reg(4) = 0x250;  // IC_NUM
    image.Word(8) = 1 << 12;
    // Current 512 red (high 16, low 0 as 32), 256 green, 37 blue.
    image.Word(160) = (32 << 6) | 32;
    // Words 160 to 162 hold the low parts of red, green and blue and 163 to 165 the high parts,
    // each number written twice, six bits apart. The current is 32 x high + low, with a stored low
    // of 32 read as 0: red 16 x 32 + 0 = 512, blue 1 x 32 + 5 = 37.
    image.Word(161) = (32 << 6) | 32;
    image.Word(162) = (5 << 6) | 5;
    image.Word(163) = (16 << 6) | 16;
    image.Word(164) = (8 << 6) | 8;
    image.Word(165) = (1 << 6) | 1;
    image.Reg(0) = 1 << 11;  // a 9904 N3_INI: not read on chip 16
    ASSERT_EQ(Load(16, image), 0);
    EXPECT_EQ(START_LINE, 1024);
    EXPECT_EQ(IP_ADDR_0X, 0);
    EXPECT_EQ(if9904nf, 1);
    EXPECT_EQ(m_nICNumPer0x, 32);
    EXPECT_EQ(m_nFrameNum, 64);
    EXPECT_EQ(frequence0x, 12);
    EXPECT_EQ(m_nShiftLen0x, 0x250);
    EXPECT_EQ(m_n16to16Mode0x, 1);
    EXPECT_EQ(m_nCurrentR0x, 512);
    EXPECT_EQ(m_nCurrentG0x, 256);
    EXPECT_EQ(m_nCurrentB0x, 37);
}

// The first function arranges red, green and blue into channel order and the second turns the
// channels back into colours, both reading the order from m_rgbSeq0x. Orders 6 and 7 leave the
// outputs untouched, which the preset 9s make visible, so callers must give the outputs a value
// beforehand.
TEST_F(Interface990X, ColourOrdersAndTheirInverses) {
    // (first, second, third) of (R, G, B) = (1, 2, 3), and the inverse.
    const int seq[6][3] = {{1, 2, 3}, {3, 2, 1}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}};
    for (int order = 0; order < 8; ++order) {
        m_rgbSeq0x = order;
        unsigned short a = 9, b = 9, c = 9;
        GetExchangeSeq0x(1, 2, 3, &a, &b, &c);
        unsigned short r = 9, g = 9, bl = 9;
        GetExchangeSeqGet0x(a, b, c, &r, &g, &bl);
        if (order < 6) {
            EXPECT_EQ(a, seq[order][0]) << order;
            EXPECT_EQ(b, seq[order][1]) << order;
            EXPECT_EQ(c, seq[order][2]) << order;
            EXPECT_EQ(r, 1) << order;
            EXPECT_EQ(g, 2) << order;
            EXPECT_EQ(bl, 3) << order;
        } else {
            EXPECT_EQ(a, 9) << order;
            EXPECT_EQ(r, 9) << order;
        }
    }
    unsigned short a = 0, b = 0, c = 0;
    // This form takes the order as an argument. m_rgbSeq0x is still 7 from the loop, an order
    // without a permutation, so the result can only come from GBR.
    GetExchangeSeq10x(GBR, 10, 20, 30, &a, &b, &c);
    EXPECT_EQ(a, 20);
    EXPECT_EQ(b, 30);
    EXPECT_EQ(c, 10);
}

// A percentage becomes a code on a scale of 127, rounded to nearest: 8 x 127 / 100 = 10.16 gives
// 10, and 16 and 24 give 20 and 30. The codes then go to registers 14 to 16 in the current colour
// order.
TEST_F(Interface990X, CurrentsFollowTheColourOrder) {
    CImage image(14);
    image.Settings(9) = 4 << 4;
    ASSERT_EQ(Load(14, image), 0);
    // Codes 10, 20, 30 are these percentages.
    ASSERT_EQ(SetCurrent990X(8, 16, 24), 0);
    EXPECT_EQ(m_nCurrentR0x, 10);
    EXPECT_EQ(usMain0x[fixture990x::kRegs + 14], 20);
    EXPECT_EQ(usMain0x[fixture990x::kRegs + 15], 30);
    EXPECT_EQ(usMain0x[fixture990x::kRegs + 16], 10);
    // Decoding the written words again shows that the setter and the decoder apply opposite
    // permutations; if just one of them changed, the colours would come back swapped.
    ASSERT_EQ(ExplainData0x(), 0);
    EXPECT_EQ(m_nCurrentR0x, 10);
    EXPECT_EQ(m_nCurrentG0x, 20);
    EXPECT_EQ(m_nCurrentB0x, 30);
    // A new order rewrites the channels; each colour keeps its value.
    ASSERT_EQ(SetRGBSeq990X(1), 0);
    EXPECT_EQ(usMain0x[fixture990x::kRegs + 14], 30);
    EXPECT_EQ(usMain0x[fixture990x::kRegs + 16], 10);
    EXPECT_EQ((usMain0x[fixture990x::kStart + 9] >> 4) & 7, 1);
    // Orders 6 and 7 have no permutation: the channels take red, green, blue.
    ASSERT_EQ(SetRGBSeq990X(6), 0);
    EXPECT_EQ(usMain0x[fixture990x::kRegs + 14], 10);
    EXPECT_EQ(usMain0x[fixture990x::kRegs + 16], 30);

    // 50 x 127 / 100 = 63.5 rounds up to 64, and back again 64 x 100 / 127 = 50.4 gives 50, so the
    // percentage survives the round trip.
    ASSERT_EQ(SetCurrent990X(100, 50, 0), 0);
    EXPECT_EQ(m_nCurrentR0x, 127);
    EXPECT_EQ(m_nCurrentG0x, 64);
    int r = -1, g = -1, b = -1;
    EXPECT_EQ(GetCurrent990X(&r, &g, &b), 0);
    EXPECT_EQ(r, 100);
    EXPECT_EQ(g, 50);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(SetCurrent990X(101, 0, 0), 7);
    EXPECT_EQ(SetPreCurrent990X(0, -1, 0), 7);
}

// On chip 16 the percentages run to 200, where red reaches 512 and green 256, so one percentage
// means a different current for each colour.
TEST_F(Interface990X, Chip16CurrentWords) {
    ASSERT_EQ(Load(16, CImage(16)), 0);
    ASSERT_EQ(SetCurrent990X(200, 200, 200), 0);
    // The six current words are repeated in four groups, at 160, 166, 172 and 178, and a change of
    // current must reach all four.
    for (int g = 0; g < 4; ++g) {
        const int base = 160 + 6 * g;
        EXPECT_EQ(usMain0x[base], (32 << 6) | 32) << g;      // red low 0 as 32
        EXPECT_EQ(usMain0x[base + 3], (16 << 6) | 16) << g;  // red high 16
        EXPECT_EQ(usMain0x[base + 4], (8 << 6) | 8) << g;    // green high 8
    }
    int r = 0, gr = 0, b = 0;
    EXPECT_EQ(GetCurrent990X(&r, &gr, &b), 0);
    EXPECT_EQ(r, 200);
    EXPECT_EQ(gr, 200);
    EXPECT_EQ(b, 200);
    EXPECT_EQ(SetCurrent990X(201, 0, 0), 7);
    // Pre-currents are the 9904's only.
    EXPECT_EQ(SetPreCurrent990X(50, 50, 50), 0);
    EXPECT_EQ(m_nPreCurrentR0x, 0);
}

TEST_F(Interface990X, ShiftClockAndChainLength) {
    CImage image(14);
    image.Timing(100, 60, 100, 10000, 28, 1, 1);
    ASSERT_EQ(Load(14, image), 0);
    // The divider is the system clock over the shift clock, 100 / 12.5 = 8, and the high byte of
    // register 9 takes half of it, 4. A zero or negative clock is refused because it cannot give a
    // divider.
    ASSERT_EQ(SetShiftClock990X(12.5), 0);
    EXPECT_EQ(frequence0x, 8);
    EXPECT_EQ(Get_sc9904_reg_by_name("CLK_DIV"), 8);
    EXPECT_EQ(usMain0x[fixture990x::kRegs + 9] >> 8, 4);
    double mhz = 0;
    EXPECT_EQ(GetShiftClock990X(&mhz), 0);
    EXPECT_DOUBLE_EQ(mhz, 12.5);
    EXPECT_EQ(SetShiftClock990X(0.0), 6);
    EXPECT_EQ(SetShiftClock990X(-1.0), 6);

    // One chain length feeds three registers: 4096 - 1 = 4095, 3 x 4096 = 12288, and 4096 itself.
    // It is also the longest length accepted, and a refused one leaves m_nShiftLen0x as it was.
    EXPECT_EQ(SetShiftLen990X(4096), 0);
    EXPECT_EQ(Get_sc9904_reg_by_name("SERIES_MAX"), 4095);
    EXPECT_EQ(Get_sc9904_reg_by_name("RAM_NUM"), 12288);
    EXPECT_EQ(Get_sc9904_reg_by_name("IC_NUM"), 4096);
    EXPECT_EQ(SetShiftLen990X(4097), 6);
    EXPECT_EQ(SetShiftLen990X(0), 6);
    EXPECT_EQ(m_nShiftLen0x, 4096);
    EXPECT_EQ(SetShiftLen990X(30), 0);
    // The ICs per line may equal the chain length but not exceed it, so the chain length has to be
    // set first.
    EXPECT_EQ(SetICNumPerLine990X(31), 6);
    EXPECT_EQ(SetICNumPerLine990X(30), 0);
    EXPECT_EQ(usMain0x[fixture990x::kStart + 7], 30);

    ASSERT_EQ(Load(16, CImage(16)), 0);
    // The blank image carries no system clock, so it is set by hand, and after the load, because
    // loading decodes the settings again.
    Tsclk0x = 100;
    ASSERT_EQ(SetShiftClock990X(12.5), 0);
    EXPECT_EQ(usMain0x[5], 0x0101);
    EXPECT_EQ(Get_sc9904n_reg_by_name("CLK_DIV"), 8);
}

// The image has a field frequency, clock divider and gamma start of 0, each a divisor somewhere.
// The calls that divide by them must return 6 and leave their outputs alone.
TEST_F(Interface990X, ZeroDivisorsGiveCodes) {
    CImage image(14);
    image.Timing(100, 0, 100, 10000, 28, 1, 0);
    image.Settings(16) = 400;
    ASSERT_EQ(Load(14, image), 0);
    int v = -1;
    EXPECT_EQ(GetContrastness990X(&v), 6);
    EXPECT_EQ(v, -1);
    EXPECT_EQ(SetRefreshRate990X(3840), 6);
    double mhz = -1;
    EXPECT_EQ(GetShiftClock990X(&mhz), 6);
    EXPECT_EQ(GetGenParamToBuf990X(nullptr, 0), 6);
    // With a start of 8 the contrast is 400 / 8 = 50, where 400 is settings word 16.
    SetGammaStart990X(8);
    EXPECT_EQ(GetContrastness990X(&v), 0);
    EXPECT_EQ(v, 50);
    SetFieldFrequence990X(60);
    // The frame count is the refresh rate over the field frequency: 3840 / 60 = 64 is accepted,
    // while 7800 / 60 = 130 is refused below.
    EXPECT_EQ(SetRefreshRate990X(3840), 0);
    EXPECT_EQ(m_nFrameNum, 64);
    EXPECT_EQ(Get_sc9904_reg_by_name("N3_INI"), 7);
    EXPECT_EQ(SetRefreshRate990X(3900 * 2), 6);  // 130 frames
}

// rc is filled by making the call inside the table, so the calls run from top to bottom while the
// table is built, and the loop after it merely compares. Rows can therefore depend on the state
// left by earlier rows.
struct SCode {
    const char* name;
    int rc;
    int expected;
};

TEST_F(Interface990X, AccessorCodes) {
    int v = 0;
    double d = 0;
    iniDLL990X(14);
    // Not loaded: 5 before anything else.
    const SCode notLoaded[] = {
        {"SetGearCurrent990X", SetGearCurrent990X(9), 5},
        {"SetDoubleClk990X", SetDoubleClk990X(99), 5},
        {"GetDeltaK990X", GetDeltaK990X(&d), 5},
        {"SetMPad990X", SetMPad990X(0, 0, 0), 5},
        {"WriteLine990X", WriteLine990X(5000, 1), 5},
        {"GetGenParamBufLen990X", GetGenParamBufLen990X(4, &v, &v), 5},
    };
    for (const auto& c : notLoaded) EXPECT_EQ(c.rc, c.expected) << c.name;

    ASSERT_EQ(Load(14, CImage(14)), 0);
    int lengths[4] = {0};
    int count = 0;
    // Accepted and refused values sit on both sides of each limit, and the accepted ones stay in
    // the image for the checks below. Phase 1 is refused because the blank image has divider 0.
    // Register names are case-sensitive, and line access covers words 0 to 2047.
    const SCode loaded[] = {
        {"gear 8", SetGearCurrent990X(8), 6},
        {"gear 7", SetGearCurrent990X(7), 0},
        {"16to16 2", Set16to16Mode990X(2), 6},
        {"double clock 16", SetDoubleClk990X(16), 6},
        {"double clock 15", SetDoubleClk990X(15), 0},
        {"sel vds 0", SetSelVds990X(0, 0, 0), 6},
        {"sel vds 3", SetSelVds990X(3, 0, 0), 0},
        {"low power 2", SetLowPower990X(2), 6},
        {"low power delay 4", SetLowPowerDealy990X(4), 6},
        {"low power delay 3", SetLowPowerDealy990X(3), 0},
        {"clock phase above the divider", SetClockPhase990X(1), 6},
        {"unknown register", SetRegByName990X("n0_ini", 1), 7},
        {"register", SetRegByName990X("N0_INI", 3), 0},
        {"line 2048", WriteLine990X(2048, 1), 7},
        {"line -1", ReadLine990X(-1, &v), 7},
        {"buffer lengths, capacity 3", GetGenParamBufLen990X(3, lengths, &count), 7},
        {"buffer lengths", GetGenParamBufLen990X(4, lengths, &count), 0},
    };
    for (const auto& c : loaded) EXPECT_EQ(c.rc, c.expected) << c.name;
    EXPECT_EQ(Get_sc9904_reg_by_name("EN_PWOFF"), 1);
    EXPECT_EQ(Get_sc9904_reg_by_name("SEL_VDS"), 3);
    EXPECT_EQ(usMain0x[fixture990x::kRegs + 13] & 7, 7);
    EXPECT_EQ(usMain0x[fixture990x::kRegs + 24] & 1, 1);
    // The double clock fills the low four bits of settings word 9, just below the colour order,
    // which is why 16 is refused: it would spill into the order. On chip 16 bit 0 of the same word
    // is if9904nf instead.
    EXPECT_EQ(usMain0x[fixture990x::kStart + 9] & 15, 15);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(lengths[0], 4096);
    EXPECT_EQ(lengths[3], 2048);

    // Chip 16 lacks the phase, duty, double clock and low-power settings.
    ASSERT_EQ(Load(16, CImage(16)), 0);
    double list[4];
    // Code 1 means the chip lacks the setting. The colour order differs: the call returns 0, yet
    // the order stays 0.
    const SCode chip16[] = {
        {"clock phase", SetClockPhase990X(0), 1}, {"get clock phase", GetClockPhase990X(&v), 1},
        {"duty", GetDutyRation990X(list, &v), 1}, {"double clock", SetDoubleClk990X(1), 1},
        {"low power", SetLowPower990X(1), 1},     {"low power delay", GetLowPowerDealy990X(&v), 1},
        {"rgb order", SetRGBSeq990X(3), 0},
    };
    for (const auto& c : chip16) EXPECT_EQ(c.rc, c.expected) << c.name;
    EXPECT_EQ(m_rgbSeq0x, 0);
}

TEST_F(Interface990X, SettingsWords) {
    ASSERT_EQ(Load(16, CImage(16)), 0);
    double d = 0;
    int v = 0;
    // Despite its name this call also writes: the default goes into settings word 12 of the image.
    // The default depends on the chip, 9950 here and 10000 on chip 14.
    EXPECT_EQ(GetDefaultDeltaK990X(&d), 0);
    EXPECT_DOUBLE_EQ(d, 9950.0);
    EXPECT_EQ(usMain0x[1024 + 12], 9950);
    EXPECT_EQ(GetBrightUtilization990X(&v), 0);
    EXPECT_EQ(v, 98);
    EXPECT_EQ(Set16to16Mode990X(1), 0);
    EXPECT_EQ((usMain0x[8] >> 12) & 1, 0);
    EXPECT_EQ(GetMaxShiftLen990X(&v), 0);

    ASSERT_EQ(Load(14, CImage(14)), 0);
    EXPECT_EQ(GetDefaultDeltaK990X(&d), 0);
    EXPECT_DOUBLE_EQ(d, 10000.0);
    GetBrightUtilization990X(&v);
    EXPECT_EQ(v, 99);
    // Set 1 occupies settings words 21 to 23, each value times 100. The fourth value has no word
    // on this chip, so reading back leaves the caller's -1 in place.
    EXPECT_EQ(SetError990X(1, 0.5, 1.25, 3.0, 7.0), 0);
    EXPECT_EQ(usMain0x[fixture990x::kStart + 21], 50);
    EXPECT_EQ(usMain0x[fixture990x::kStart + 22], 125);
    EXPECT_EQ(usMain0x[fixture990x::kStart + 23], 300);
    double e[4] = {-1, -1, -1, -1};
    EXPECT_EQ(GetError990X(1, &e[0], &e[1], &e[2], &e[3]), 0);
    EXPECT_DOUBLE_EQ(e[1], 1.25);
    EXPECT_DOUBLE_EQ(e[3], -1);
    // The 16-to-16 mode is stored inverted and survives a reload.
    usMain0x[fixture990x::kRegs + 8] = 0x1234;
    EXPECT_EQ(Set16to16Mode990X(1), 0);
    EXPECT_EQ(usMain0x[fixture990x::kRegs + 20] & 1, 0);
    EXPECT_EQ(usMain0x[fixture990x::kRegs + 8], 0x1234);
    std::vector<unsigned short> image(2048);
    // The 4096 bytes cover words 0 to 2047, which include the register block, so after the reload
    // the mode can come only from the stored bit: a stored 0 reads back as 1.
    ASSERT_EQ(getConfigBuffer990X(image.data(), 4096), 0);
    ASSERT_EQ(loadConfigBuffe990X(reinterpret_cast<unsigned char*>(image.data()), 4096), 0);
    EXPECT_EQ(Get16to16Mode990X(&v), 0);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(SetGammaPara990X(2.2), 0);
    EXPECT_EQ(usMain0x[fixture990x::kStart + 15] >> 8, 22);
    // Item 4 is kept as a whole number and the fraction is dropped, not rounded: 3.7 is stored as
    // 3.
    EXPECT_EQ(SetFixValue990X(4, 3.7), 0);
    EXPECT_EQ(usMain0x[fixture990x::kStart + 13], 3);
    unsigned char table[16] = {0};
    m_dR0Scale0x = 3.7;
    EXPECT_EQ(GetParaTable990X(table), 0);
    EXPECT_EQ(table[0], 0x20);
    EXPECT_EQ(table[2], 0x00);
    int list[2] = {0};
    int current = 0;
    int n = 0;
    EXPECT_EQ(GetRefreshRateList990X(list, &current, &n), 0);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(list[1], 2 * list[0]);
}

// A raw line write decodes the image again, so variables such as Tsclk0x follow the new word at
// once, with no reload.
TEST_F(Interface990X, LineAccessDecodesAgain) {
    ASSERT_EQ(Load(14, CImage(14)), 0);
    EXPECT_EQ(WriteLine990X(fixture990x::kStart + 10, (120 << 8) | 50), 0);
    EXPECT_EQ(Tsclk0x, 120);
    EXPECT_EQ(m_nFieldFrequence0x, 50);
    int v = 0;
    EXPECT_EQ(ReadLine990X(fixture990x::kStart + 10, &v), 0);
    EXPECT_EQ(v, (120 << 8) | 50);
    // A settings block moved out of the image is refused and undone.
    EXPECT_EQ(WriteLine990X(12, 65535), 7);
    EXPECT_EQ(usMain0x[12], fixture990x::kStart);
    EXPECT_EQ(START_LINE, fixture990x::kStart);
}

TEST_F(Interface990X, GenerationOfThe9904) {
    CImage image(14);
    image.Timing(100, 60, 100, 10000, 28, 1, 1);
    image.Reg(7) = 10;
    image.Reg(0) = 1 << 11;
    image.Reg(6) = 3 << 3;
    ASSERT_EQ(Load(14, image), 0);
    ASSERT_EQ(m_nFrameNum, 64);
    std::vector<unsigned short> out(4, 0);
    ASSERT_EQ(GetGenParamToBuf990X(out.data(), 8), 0);
    // U = 100e6 / 60 / 64 / 10 = 2604.17, prescaler 2, total 1302.
    EXPECT_EQ(Get_sc9904_reg_by_name("N0_INI"), 1);
    EXPECT_EQ(m_sc990xoeclacblk.oeTotal, 1302);
    // Generation writes its results into usMain0x first and then copies the start of the image
    // out, so the caller's words match the updated image.
    EXPECT_EQ(out[2], usMain0x[2]);
    EXPECT_EQ(GetGenParamToBuf990X(out.data(), 65537), 7);
    // A null buffer with size 0 computes without copying. The same call returns 6 when a divisor
    // is zero, so the inputs are checked even when nothing is copied.
    EXPECT_EQ(GetGenParamToBuf990X(nullptr, 0), 0);

    int table[768];
    EXPECT_EQ(CreateGammaTable990X(1, 1, 0, 0, table, 2.8), 0);
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(CreateGammaTable990X(1, 1, 0, 0, nullptr, 2.8), 7);
}

// A configuration of another chip has no computed parts: the image is copied
// out as it stands, and the gamma table is still filled.
TEST_F(Interface990X, GenerationOfAnotherChipComputesNothing) {
    CImage image(14);
    image.Timing(100, 60, 100, 10000, 28, 1, 1);
    image.Reg(7) = 10;
    ASSERT_EQ(Load(14, image), 0);
    // The chip number is changed after the load, so the image passes as one for chip 14 and just
    // the generation sees another chip.
    nchipID0x = 13;
    const std::vector<unsigned short> before(usMain0x, usMain0x + kImageWords);
    std::vector<unsigned short> out(8, 0);
    ASSERT_EQ(GetGenParamToBuf990X(out.data(), 16), 0);
    EXPECT_EQ(std::vector<unsigned short>(usMain0x, usMain0x + kImageWords), before);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(out[i], before[i]) << i;
    int table[768];
    // The fill of -1 makes an entry that was never written visible; the last one is checked at the
    // end.
    std::fill(table, table + 768, -1);
    ASSERT_EQ(CreateGammaTable990X(1, 1, 0, 0, table, 2.8), 0);
    EXPECT_EQ(std::vector<unsigned short>(usMain0x, usMain0x + kImageWords), before);
    EXPECT_NE(table[767], -1);
}

TEST_F(Interface990X, GenerationOfChip16) {
    CImage image(16);
    image.Timing(100, 60, 100, 10000, 28, 1, 1);
    image.Settings(7) = 40;
    image.Reg(3) = 10;
    image.Reg(4) = 80;
    ASSERT_EQ(Load(16, image), 0);
    ASSERT_EQ(GetGenParamToBuf990X(nullptr, 0), 0);
    // U = 4e8 / 60 / 64 / 10 = 10416.7: above the 9904N limit, divisor 4.
    EXPECT_EQ(Get_sc9904n_reg_by_name("CLK_SEL_DIS"), 0);
    EXPECT_EQ(m_sc990xoeclacblk.oeTotal, 2604);
    // Serial words: two groups of 20 pairs.
    const int first[4] = {66, 2434, 2369, 65};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(usMain0x[237 + i], first[i]) << i;
    for (int i = 3; i < 40; ++i) EXPECT_EQ(usMain0x[237 + i], 65) << i;
    EXPECT_EQ(usMain0x[277], 0);

    // Gear 1 turns the divisor off: CLK_SEL_DIS becomes 1 and the total is the undivided 10416
    // instead of 10416.7 / 4 = 2604. Gear 4 with the Set9904New flag on has the divisor again.
    SetGearCurrent990X(1);
    ASSERT_EQ(GetGenParamToBuf990X(nullptr, 0), 0);
    EXPECT_EQ(Get_sc9904n_reg_by_name("CLK_SEL_DIS"), 1);
    EXPECT_EQ(m_sc990xoeclacblk.oeTotal, 10416);
    SetGearCurrent990X(4);
    EXPECT_EQ(Set9904New(1), 0);
    EXPECT_EQ(usMain0x[1024 + 9] & 1, 1);
    ASSERT_EQ(GetGenParamToBuf990X(nullptr, 0), 0);
    EXPECT_EQ(Get_sc9904n_reg_by_name("CLK_SEL_DIS"), 0);
    EXPECT_EQ(m_sc990xoeclacblk.oeTotal, 2604);
    EXPECT_EQ(Set9904New(2), 6);

    // Without ICs per line no serial word is written.
    usMain0x[237] = 0;
    // The ICs per line divide the chain into groups, so zero must end GenSerial early. Word 237,
    // cleared just before, shows that nothing was written.
    m_nICNumPer0x = 0;
    GenSerial();
    EXPECT_EQ(usMain0x[237], 0);
    // A long chain stops before the settings block.
    m_nICNumPer0x = 2;
    // One word covers two ICs, so 4000 ICs would need 2000 words from 237 on, but only 787 fit
    // below word 1024. Going further would overwrite the settings block, which the marker in its
    // first word would reveal.
    m_nShiftLen0x = 4000;
    usMain0x[1024] = 0xABCD;
    GenSerial();
    EXPECT_EQ(usMain0x[1023], 66);
    EXPECT_EQ(usMain0x[1024], 0xABCD);
}

TEST_F(Interface990X, MainInterfaceHandsOver) {
    // The six hand-overs answer from the 990X image for every chip.
    iniDLL6619(4);
    bLoad0x = 0;
    EXPECT_EQ(SetDoubleClk(3), 5);
    ASSERT_EQ(Load(14, CImage(14)), 0);
    // The main interface is put back on chip 4, which is not a 990X chip, while the 990X image
    // stays loaded; the calls below must still work on that image.
    iniDLL6619(4);
    int v = -1;
    EXPECT_EQ(SetDoubleClk(3), 0);
    EXPECT_EQ(GetDoubleClk(&v), 0);
    EXPECT_EQ(v, 3);
    EXPECT_EQ(SetCorrection(1), 0);
    EXPECT_EQ(GetCorrection(&v), 0);
    EXPECT_EQ(v, 1);
    EXPECT_EQ((usMain0x[8] >> 13) & 1, 1);
    m_nShiftLen0x = 10;
    EXPECT_EQ(SetICNumPerLine(11), 6);
    EXPECT_EQ(SetICNumPerLine(10), 0);
    EXPECT_EQ(GetICNumPerLine(&v), 0);
    EXPECT_EQ(v, 10);

    // The buffer and clock-phase entries go to the twins on the 990X chips.
    CImage image(15);
    // The divider of 10 is needed by the clock-phase check below: with divider 0 a phase of 4
    // would be refused.
    image.Reg(7) = 10;
    auto bytes = image.Bytes();
    iniDLL6619(15);
    EXPECT_EQ(loadConfigBuffer6619(bytes.data(), 32769), 7);
    ASSERT_EQ(loadConfigBuffer6619(bytes.data(), static_cast<int>(bytes.size())), 0);
    EXPECT_EQ(bLoad0x, 1);
    std::vector<unsigned char> out(bytes.size());
    EXPECT_EQ(getConfigBuffer6619(out.data(), static_cast<int>(out.size())), 0);
    EXPECT_EQ(out, bytes);
    EXPECT_EQ(SetClockPhase6619(4), 0);
    EXPECT_EQ(GetClockPhase6619(&v), 0);
    EXPECT_EQ(v, 4);
    EXPECT_EQ(SetIPVersion(200, nullptr), 0);
    EXPECT_EQ(GetIPVersion(&v), 0);
    EXPECT_EQ(v, 200);
    // So do the 16-to-16 form and the currents, in the 990X's own terms.
    EXPECT_EQ(Set16to16Mode(1), 0);
    // Form 1 is stored as 0 and read back as 1, so the main interface passes the value through the
    // 990X setter's inversion exactly once.
    EXPECT_EQ(m_n16to16Mode0x, 0);
    EXPECT_EQ(Get16to16Mode(&v), 0);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(Set16to16Mode(2), 6);
    ASSERT_EQ(SetCurrent6619(100, 50, 0), 0);
    EXPECT_EQ(m_nCurrentR0x, 127);
    EXPECT_EQ(m_nCurrentG0x, 64);
    int r = -1, g = -1, b = -1;
    EXPECT_EQ(GetCurrent6619(&r, &g, &b), 0);
    EXPECT_EQ(r, 100);
    EXPECT_EQ(g, 50);
    EXPECT_EQ(b, 0);
    int lengths[4];
    int count = 0;
    EXPECT_EQ(GetGenParamBufLen6619(4, lengths, &count), 0);
    EXPECT_EQ(lengths[0], 4096);
    iniDLL6619(16);
    // On chip 16 this sets the same flag that a load decodes from bit 0 of settings word 9.
    EXPECT_EQ(SetJianMode(1), 0);
    EXPECT_EQ(if9904nf, 1);
}

}  // namespace
