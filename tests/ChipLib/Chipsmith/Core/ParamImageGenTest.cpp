// The parameter-image builder: its checks, the copy of the image as loaded or
// as regenerated, the DU9832 divider code and the fixed bits of word 44.
#include <string>
#include <vector>

#include "ColumnBankingTime.h"
#include "DecoderFixture.h"
#include "FirstLines.h"
#include "FixOEBigValue.h"
#include "MainPart.h"
#include "NeighbourServices.h"
#include "Oe990xRecords.h"
#include "ParaArray.h"
#include "ParamImageGen.h"
#include "RegisterWords.h"
#include "RowDecoder.h"
#include "Sc9935Records.h"
#include "TestEnv.h"

namespace {

class ParamImageGenTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        m_nIPVersion = 213;
    }
    // A 9929 image with its head, control card 1 and a marked word 900.
    static std::vector<unsigned char> Image9929(int length) {
        std::vector<unsigned char> v(static_cast<size_t>(length), 0);
        v[0] = 0x44;
        v[1] = 0x80;
        v[1962] = 0x01;
        v[2035] = 4;
        v[1800] = 0xCD;
        v[1801] = 0xAB;
        return v;
    }
    // A loaded DU9832 at shift clock 125, scan 16 and 60 Hz over the given
    // frames, dividers and delta K.
    static void Du9832(int frames, int divider, double deltaK) {
        iniDLL6619(22);
        bLoad = 1;
        m_nResultNum = 1;
        Tsclk = 125;
        m_nScan = 16;
        m_nFieldFrequence = 60;
        m_DefaultPara.nSubFrameNum = frames;
        frequence = divider;
        m_dDeltaK = deltaK;
    }
    static void Load(int chip, std::vector<unsigned char> image) {
        iniDLL6619(chip);
        ASSERT_EQ(loadConfigBuffer6619(image.data(), static_cast<int>(image.size())), 0);
        ASSERT_GT(m_nResultNum, 0);
    }
};

TEST_F(ParamImageGenTest, ChecksAndLengths) {
    Load(4, Image9929(4096));
    std::vector<unsigned short> out(32769, 0x5A5A);
    // A null buffer regenerates whatever the length.
    usMain[12] = 0x0200;
    EXPECT_EQ(GetGenParamToBuf6619(nullptr, 0), 0);
    EXPECT_EQ(usMain[12] & 0x0200, 0);
    EXPECT_EQ(GetGenParamToBuf6619(out.data(), 0), 7);
    EXPECT_EQ(GetGenParamToBuf6619(out.data(), 65537), 7);
    EXPECT_EQ(out[0], 0x5A5A);
    EXPECT_EQ(GetGenParamToBuf6619(out.data(), 65536), 0);
    EXPECT_EQ(out[0], 0x8044);
    EXPECT_EQ(out[32767], usMain[32767]);
    EXPECT_EQ(out[32768], 0x5A5A);
    // An odd length copies one byte less.
    out.assign(out.size(), 0x5A5A);
    EXPECT_EQ(GetGenParamToBuf6619(out.data(), 7), 0);
    EXPECT_EQ(out[2], usMain[2]);
    EXPECT_EQ(out[3], 0x5A5A);
    // A timing that no scan mode fits leaves the main block, the register and
    // row-decoder words as they were; the image is still copied, with 0.
    const int shift = m_nShiftLen, scan = m_nScan;
    const double divider = dFrequence;
    m_nShiftLen = 2048;
    m_nScan = 64;
    dFrequence = 64.0;
    usMain[12] = 0x0200;
    usMain[44] = 0;
    out.assign(out.size(), 0x5A5A);
    EXPECT_EQ(GetGenParamToBuf6619(out.data(), 128), 0);
    EXPECT_EQ(out[0], 0x8044);
    EXPECT_EQ(out[12], 0x0200) << "word 12 bit 9 is not cleared";
    EXPECT_EQ(out[44], 0) << "word 44 bit 10 is not set";
    EXPECT_EQ(out[64], 0x5A5A);
    m_nShiftLen = shift;
    m_nScan = scan;
    dFrequence = divider;
    // No image, or no scan mode.
    m_nResultNum = 0;
    EXPECT_EQ(GetGenParamToBuf6619(nullptr, 0), 7);
    m_nResultNum = 1;
    bLoad = 0;
    EXPECT_EQ(GetGenParamToBuf6619(out.data(), 8), 5);
}

TEST_F(ParamImageGenTest, The32BitImageCopiesWholeWords) {
    iniDLL6619(2);
    bLoad = 1;
    m_nResultNum = 1;
    m_nScan = 16;
    m_nShiftLen = 128;
    Tsclk = 125;
    dFrequence = 4.0;
    m_nFieldFrequence = 60;
    for (int i = 0; i < 4096; ++i) uData[i] = 0x11110000u + static_cast<uint32_t>(i);
    {
        std::vector<unsigned short> out(4096, 0x5A5A);
        EXPECT_EQ(GetGenParamToBuf6619(out.data(), 8190), 0);
        // 2047 words of 32 bits: 4094 halves, the last one left. The 9918
        // OE calculation rewrites its own words first.
        for (int k = 0; k < 2047; ++k) {
            EXPECT_EQ(out[2 * k], uData[k] & 0xFFFF) << k;
            EXPECT_EQ(out[2 * k + 1], uData[k] >> 16) << k;
        }
        EXPECT_EQ(out[4093], 0x1111);
        EXPECT_EQ(out[4092], 2046);
        EXPECT_EQ(out[4094], 0x5A5A);
    }
    // No row for the timing: 7.
    m_nShiftLen = 2048;
    m_nScan = 64;
    dFrequence = 64.0;
    EXPECT_EQ(GetGenParamToBuf6619(nullptr, 0), 7);
}

TEST_F(ParamImageGenTest, UnchangedLargeImageComesBackAsLoaded) {
    FENX_REQUIRE_TOOL("cmp", "diffutils");
    struct SCase {
        const char* what;
        int length, ip;
        bool change, asLoaded;
    };
    const SCase cases[] = {
        {"8192 bytes at 200", 8192, 200, false, true},
        {"after a setter", 8192, 200, true, false},
        {"at 215", 8192, 215, false, false},
        {"at 159", 8192, 159, false, false},
        {"at 160", 8192, 160, false, true},
        {"at 214", 8192, 214, false, true},
        {"4096 bytes", 4096, 200, false, false},
    };
    const std::string dir = fenxtest::HomeDir();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const std::vector<unsigned char> image = Image9929(c.length);
        Load(4, image);
        m_nIPVersion = c.ip;
        if (c.change) {
            EXPECT_EQ(SetColBankingTime(m_nColBankingTime + 7), 0);
        }
        std::vector<unsigned short> out(static_cast<size_t>(c.length / 2));
        ASSERT_EQ(GetGenParamToBuf6619(out.data(), c.length), 0);
        // Generation rewrote its words either way.
        EXPECT_NE(std::memcmp(usMain, image.data(), image.size()), 0);
        const std::string a = dir + "/loaded.bin", b = dir + "/out.bin";
        ASSERT_TRUE(fenxtest::WriteFile(a, std::string(image.begin(), image.end())));
        ASSERT_TRUE(fenxtest::WriteFile(
            b, std::string(reinterpret_cast<const char*>(out.data()), out.size() * 2)));
        EXPECT_EQ(fenxtest::RunCommand("cmp -s " + a + " " + b) == 0, c.asLoaded);
        EXPECT_EQ(std::memcmp(out.data(), usMain, out.size() * 2) == 0, !c.asLoaded);
    }
}

TEST_F(ParamImageGenTest, Du9832DividerCode) {
    // q = ceil(125 x 4000000 / 16 / 60 / 8 / f / 350): 65104 / f / 350.
    struct SCase {
        int f, q, code;
    };
    const SCase cases[] = {{372, 1, 0}, {100, 2, 1}, {70, 3, 2}, {20, 10, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.q);
        Du9832(8, c.f, 0.6);
        N0_INI0 = -1;
        GetGenParamToBuf6619(nullptr, 0);  // the code is set before the OE tables
        EXPECT_EQ(N0_INI0, c.code);
    }
}

TEST_F(ParamImageGenTest, Du9832OeTablesThatCannotBeComputedGiveNoBuffer) {
    // 125 x 4000000 / 16 / 60 / 64 / 24 = 339.08 clocks: divider 1, OE total
    // 339.08 x 6 = 2034 over 64 frames.
    Du9832(64, 24, 6.0);
    m_dGammaPara = 2.8;
    m_nBrightBF = 100;
    std::vector<unsigned short> out(64, 0x5A5A);
    EXPECT_EQ(GetGenParamToBuf6619(out.data(), 128), 0);
    EXPECT_EQ(out[1], usMain[1]);
    // A gamma of 0 leaves the OE tables uncomputed: a failure, nothing copied.
    out.assign(out.size(), 0x5A5A);
    m_dGammaPara = 0.0;
    EXPECT_EQ(GetGenParamToBuf6619(out.data(), 128), 7);
    EXPECT_EQ(out[1], 0x5A5A);
}

// 125 x 4000000 / 16 / 60 / 64 / 12 = 678.17 clocks: q = 2, divider 2 and an
// OE total of trunc(339.08 x 5) = 1695; then the DU9832 register and
// row-decoder words. Its buffer is usMain even when an unchanged large image
// would be handed back for another chip.
TEST_F(ParamImageGenTest, Du9832ImageIsItsStepsInTheirOrder) {
    Du9832(64, 12, 5.0);
    m_dGammaPara = 2.8;
    m_nBrightBF = 100;
    m_nGammaStart = 0;
    m_nGammaStep = 1;
    m_nDMLoadMode = 1;
    m_n16to16DirectMode = 1;
    m_nIPVersion = 200;
    for (int i = 0; i < 8192; ++i) usMainOri[i] = 0x5A5A;
    const std::vector<uint16_t> start(usMain, usMain + 32768);
    std::vector<unsigned short> out(8192, 0);
    ASSERT_EQ(GetGenParamToBuf6619(out.data(), 16384), 0);
    EXPECT_EQ(N0_INI0, 1);
    const std::vector<uint16_t> built(usMain, usMain + 32768);
    for (int i = 0; i < 8192; ++i) ASSERT_EQ(out[i], usMain[i]) << "word " << i;

    std::copy(start.begin(), start.end(), usMain);
    ASSERT_EQ(CalcOeDu9832(usMain, 1695, 64, 2.8, 100.0, 0, 1), 0);
    Gen9929Para();
    Gen9739();
    for (size_t i = 0; i < built.size(); ++i) ASSERT_EQ(built[i], usMain[i]) << "word " << i;
}

TEST_F(ParamImageGenTest, Word44) {
    struct SCase {
        int chip, mode, scan, bits, bit10;
    };
    const SCase cases[] = {
        {4, 8, 16, 3, 1},
        {4, 8, 7, 0, 1},
        {4, 7, 16, 0, 1},
        {4, 0, 16, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chip << " mode " << c.mode << " scan " << c.scan);
        SetUp();
        std::vector<unsigned char> image = Image9929(4096);
        image[2035] = static_cast<unsigned char>(c.chip);
        image[2040] = static_cast<unsigned char>(c.mode << 3);
        image[19] = static_cast<unsigned char>(c.scan - 1);
        Load(c.chip, image);
        usMain[44] = 0x3000;
        ASSERT_EQ(GetGenParamToBuf6619(nullptr, 0), 0);
        EXPECT_EQ((usMain[44] >> 12) & 3, c.bits);
        EXPECT_EQ((usMain[44] >> 10) & 1, c.bit10);
    }
    // The 9961 on the 9929's timing leaves bit 10 as it was, with rows of its
    // table or without them.
    for (int bit10 : {0, 1}) {
        SetUp();
        std::vector<unsigned char> image = Image9929(4096);
        image[19] = 15;
        Load(4, image);
        iniDLL6619(5);
        usMain[44] = static_cast<uint16_t>(bit10 << 10);
        GetGenParamToBuf6619(nullptr, 0);
        EXPECT_EQ((usMain[44] >> 10) & 1, bit10);
    }
}

// The 9935 in jian mode carries the 16-to-16 shift its calculation left in
// word 986 bits 0 to 11 on every generation; the bits above are the row
// charge mode and the OE level bits and stay. The other chips and the 9935
// out of jian mode leave the word alone.
TEST_F(ParamImageGenTest, The9935InJianModeWritesTheShiftToWord986) {
    struct SCase {
        int chip, jian;
        bool written;
    };
    const SCase cases[] = {{8, 1, true}, {8, 0, false}, {12, 1, false}, {17, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chip << " jian " << c.jian);
        SetUp();
        // Version 9, scan 16 and shift length 32: every 9935 mode fits.
        Image(c.chip, 9);
        SetBits(9, 8, 13, 15);
        SetBits(10, 0, 6, 1);
        ASSERT_EQ(ExplainData(), 0);
        ASSERT_GT(m_nResultNum, 0);
        m_nJianModeNuvalo = c.jian;
        // The OE dispatch re-applies the 16-to-16 version: 2 keeps jian on.
        m_n16to16Version = c.jian != 0 ? 2 : 0;
        data_9935_16t16.rshift = 0xA005;
        usMain[986] = 0x5FFF;
        ASSERT_EQ(GetGenParamToBuf6619(nullptr, 0), 0);
        if (c.written) {
            ASSERT_NE(data_9935_16t16.rshift, 0xA005);
            EXPECT_EQ(usMain[986], 0x5000 | (data_9935_16t16.rshift & 0x0FFF));
        } else {
            EXPECT_EQ(usMain[986], 0x5FFF);
        }
    }
    m_nJianModeNuvalo = 0;
    data_9935_16t16.rshift = 0;
}

}  // namespace

namespace {

// One 16-bit code word: q6, q7, q14 and q15 are the even parities of their
// seven data bits.
bool CheckBitsHold(uint16_t w) {
    const auto q = [w](int k) { return (w >> k) & 1; };
    return q(6) == (q(0) ^ q(1) ^ q(2) ^ q(3) ^ q(4) ^ q(5) ^ q(8)) &&
           q(7) == (q(0) ^ q(1) ^ q(2) ^ q(3) ^ q(9) ^ q(10) ^ q(11)) &&
           q(14) == (q(0) ^ q(1) ^ q(4) ^ q(5) ^ q(9) ^ q(10) ^ q(12)) &&
           q(15) == (q(0) ^ q(2) ^ q(4) ^ q(8) ^ q(9) ^ q(11) ^ q(12));
}

// The code word of a doubled pair: logical bit k of a word is set when
// either of its physical bits 2k and 2k + 1 is.
uint16_t Undoubled(uint16_t a, uint16_t b) {
    uint16_t w = 0;
    for (int k = 0; k < 8; ++k) {
        if ((a >> (2 * k)) & 3) w |= static_cast<uint16_t>(1u << k);
        if ((b >> (2 * k)) & 3) w |= static_cast<uint16_t>(1u << (8 + k));
    }
    return w;
}

class ParamImageEndToEnd : public DecoderTest {};

// A refused OE dispatch is the request's answer: no buffer is handed out.
TEST_F(ParamImageEndToEnd, RefusedOeDispatchIsReported) {
    Image(4, 0, 6);
    SetBits(9, 8, 13, 15);
    SetBits(10, 0, 6, 1);
    ASSERT_EQ(ExplainData(), 0);
    ASSERT_GT(m_nResultNum, 0);
    m_nVersionID = -1;
    std::vector<unsigned short> out(4096, 0x5A5A);
    EXPECT_EQ(GetGenParamToBuf6619(out.data(), 8192), 1);
    EXPECT_EQ(out, std::vector<unsigned short>(4096, 0x5A5A));
}

// A default image of the 9929, the 9935B and the 9919 in row-decoder mode 6:
// two requests give the same buffer, and the row-decoder words the check-bit
// step covers for the chip hold their check bits.
TEST_F(ParamImageEndToEnd, DefaultImagesAreStableAndCarryCheckBits) {
    struct Case {
        int chip, version;
        bool doubled;  // D8 and R8 for the 9929, P4 and P1 for the 9935B
    } const cases[] = {{4, 0, true}, {12, 9, false}, {7, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chip " << c.chip);
        SetUp();
        Image(c.chip, c.version, 6);
        SetBits(9, 8, 13, 15);
        SetBits(10, 0, 6, 1);
        if (c.chip == 7) SetBits(6, 6, 6, 1);  // the doubled clock: check bits on
        ASSERT_EQ(ExplainData(), 0);
        ASSERT_GT(m_nResultNum, 0);
        ASSERT_EQ(m_n9739Mode, 6);
        std::vector<unsigned short> a(4096, 0), b(4096, 0xFFFF);
        // The first request of the 9935B moves the R0 scale to the one its
        // mode routine chose (and the fixed-OE words with it); from then on
        // the requests agree.
        if (c.chip == 12) {
            ASSERT_EQ(GetGenParamToBuf6619(a.data(), 8192), 0);
        }
        ASSERT_EQ(GetGenParamToBuf6619(a.data(), 8192), 0);
        ASSERT_EQ(GetGenParamToBuf6619(b.data(), 8192), 0);
        for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "word " << i;
        int checked = 0;
        if (c.doubled) {
            for (int i = 0; i < (FIXOEADDR - LS9929ADDR) / 8; ++i, ++checked)
                EXPECT_TRUE(
                    CheckBitsHold(Undoubled(a[LS9929ADDR + 8 * i + 7], a[LS9929ADDR + 8 * i + 3])))
                    << i;
            const int step = c.chip == 7 ? 2 : 8;
            for (int i = 0; i < (FLEXOEADDR - LS9737ADDR) / step; ++i, ++checked) {
                const int base = LS9737ADDR + step * i;
                const uint16_t w = step == 2 ? Undoubled(a[base], a[base + 1])
                                             : Undoubled(a[base + 7], a[base + 3]);
                EXPECT_TRUE(CheckBitsHold(w)) << "row " << i;
            }
        } else {
            for (int i = 0; i < (FIXOEADDR - LS9929ADDR) / 4; ++i, ++checked)
                EXPECT_TRUE(CheckBitsHold(a[LS9929ADDR + 4 * i + 3])) << i;
            for (int i = LS9737ADDR; i < FLEXOEADDR; ++i, ++checked)
                EXPECT_TRUE(CheckBitsHold(a[i])) << "row " << i;
        }
        EXPECT_GT(checked, 0);
    }
}

// The image a request builds is the one its steps give when run one by one
// in their order, from the same image and settings: the OE inputs with the
// error values of 32-bit words 97 to 99 in whole units, the total line, the
// OE tables of the row in force, the main block over all the sub-frames of
// the row, the register and row-decoder words, the fixed bits, the add-bright mode, the fixed-OE
// big value and the check bits.
TEST_F(ParamImageEndToEnd, TheImageIsItsStepsInTheirOrder) {
    struct Case {
        const char* what;
        int chip, version, mode;
    } const cases[] = {{"9929 mode 6", 4, 0, 6},
                       {"9919 mode 6", 7, 0, 6},
                       {"9931 mode 7", 20, 0, 7},
                       {"9935B mode 8", 12, 9, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Image(c.chip, c.version, c.mode);
        SetBits(9, 8, 13, 15);
        SetBits(10, 0, 6, 1);
        ASSERT_EQ(ExplainData(), 0);
        ASSERT_GT(m_nResultNum, 0);
        uData[97] = 250;
        uData[98] = static_cast<uint32_t>(-340);
        uData[99] = 1999;
        m_nTotalLine = 64;
        m_n9931ModeSel = 1;
        // The row with the most repeats of its sub-frames.
        for (int i = 0; i < m_nResultNum; ++i)
            if (m_ResultTable[i].nFrameMultiple > m_ResultTable[m_nDefaultIndex].nFrameMultiple)
                m_nDefaultIndex = i;
        std::vector<unsigned short> a(8192, 0), b(8192, 0);
        ASSERT_EQ(GetGenParamToBuf6619(a.data(), 16384), 0);
        std::vector<uint16_t> start(usMain, usMain + 32768);
        const int flex = FLEXOEADDR;
        ASSERT_EQ(GetGenParamToBuf6619(a.data(), 16384), 0);

        std::copy(start.begin(), start.end(), usMain);
        FLEXOEADDR = flex;
        paraInput in{};
        in.nFieldFrequence = m_nFieldFrequence;
        in.nSysClock = Tsclk;
        in.nShiftLen = m_nShiftLen;
        in.nScan = m_nScan;
        in.dDivider = dFrequence;
        in.dT1 = g_dT1;
        in.dT2 = g_dT2;
        in.nErrorR = 2;
        in.nErrorG = -3;
        in.nErrorB = 19;
        static ParaArray rows[kResultRows];
        int count = 0;
        GetParaArray(&in, nullptr, rows, &count);
        ASSERT_GT(count, 0);
        SetTotalLine(m_nTotalLine);
        static uint32_t t32[4096];
        static uint16_t t16[4096];
        static unsigned char t8[4096];
        int n = 0;
        ASSERT_EQ(GetOEArray(m_nDefaultIndex, nullptr, &n, t32, t16, t8), 0);
        const DefaultPara d = m_DefaultPara;
        const int p = d.nSubFrameNum * d.nRepeatNum;
        GenMainPart(d.nHighBitsNum, p, 1, m_nScan, OE_FIX0LEN, OE_FIX1LEN, OE_FIX2LEN, OE_FIX3LEN,
                    OE_FIX4LEN, OE_FIX0LEN + OE_FIX1LEN + OE_FIX2LEN + OE_FIX3LEN + OE_FIX4LEN, p);
        Gen9929Para();
        Gen9739();
        usMain[12] &= static_cast<uint16_t>(~0x0200);
        usMain[44] = static_cast<uint16_t>((usMain[44] & ~0x3000) | 0x0400 |
                                           ((c.mode == 8 && m_nScan > 7) ? 0x3000 : 0));
        Set9931AddBrightMode(m_n9931ModeSel);
        calcFIXOEBigValue();
        deal973x9929double();
        deal9736c();
        dealCRC973x();
        std::copy(usMain, usMain + 8192, b.begin());
        for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "word " << i;
    }
}

// The 32-bit image is the OE inputs with the error values in whole units and
// the OE tables of the row in force; with no buffer, of no row.
TEST_F(ParamImageEndToEnd, The32BitImageIsItsStepsInTheirOrder) {
    for (const bool buffer : {true, false}) {
        SCOPED_TRACE(buffer);
        SetUp();
        iniDLL6619(2);
        bLoad = 1;
        m_nResultNum = 1;
        m_nScan = 16;
        m_nShiftLen = 128;
        Tsclk = 125;
        dFrequence = 4.0;
        m_nFieldFrequence = 60;
        m_n16to16Mode = 1;
        g_dT1 = 1.5;
        g_dT2 = 2.5;
        uData[97] = 1250;
        uData[98] = static_cast<uint32_t>(-340);
        uData[99] = 1999;
        std::vector<unsigned short> out(4096, 0);
        ASSERT_EQ(GetGenParamToBuf6619(buffer ? out.data() : nullptr, 8192), 0);
        const std::vector<uint32_t> start(uData, uData + 32768);
        const int row = m_nDefaultIndex;
        ASSERT_EQ(GetGenParamToBuf6619(buffer ? out.data() : nullptr, 8192), 0);
        const std::vector<uint32_t> built(uData, uData + 32768);

        std::copy(start.begin(), start.end(), uData);
        m_nDefaultIndex = row;
        paraInput in{};
        in.nFieldFrequence = m_nFieldFrequence;
        in.nSysClock = Tsclk;
        in.nShiftLen = m_nShiftLen;
        in.nScan = m_nScan;
        in.dDivider = dFrequence;
        in.dT1 = g_dT1;
        in.dT2 = g_dT2;
        in.nErrorR = 12;
        in.nErrorG = -3;
        in.nErrorB = 19;
        static ParaArray rows[kResultRows];
        int count = 0;
        GetParaArray(&in, nullptr, rows, &count);
        ASSERT_GT(count, 0);
        static uint32_t t32[4096];
        static uint16_t t16[4096];
        static unsigned char t8[4096];
        int n = 0;
        ASSERT_EQ(GetOEArray(buffer ? m_nDefaultIndex : -1, nullptr, &n, t32, t16, t8), 0);
        for (size_t i = 0; i < built.size(); ++i) ASSERT_EQ(built[i], uData[i]) << "word " << i;
    }
}

}  // namespace
