// Start and end of a configuration: folding of the variant chips, the mark in
// the 32-bit image, the 990X hand-over and the executable's folder.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ChipsmithFixture.h"
#include "GammaFlags.h"
#include "GammaTables.h"
#include "FirstLines.h"
#include "FixOE.h"
#include "OeArray.h"
#include "OeLevels.h"
#include "RowTimings.h"
#include "ScanModes.h"
#include "configDLL990X.h"

namespace {

struct SFold {
    int given;
    int chip;
    int f9812, f9806, f9928, f9929c, f9933;
};

TEST_F(ChipsmithTest, VariantIdentifiersFoldOntoTheirChip) {
    const SFold cases[] = {
        {13, 20, 0, 0, 1, 0, 0}, {20, 20, 0, 0, 0, 0, 0}, {18, 5, 1, 0, 0, 0, 0},
        {19, 5, 0, 1, 0, 0, 0},  {21, 6, 0, 0, 0, 1, 0},  {23, 6, 0, 0, 0, 0, 1},
        {4, 4, 0, 0, 0, 0, 0},   {22, 22, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(iniDLL6619(c.given), 0) << c.given;
        EXPECT_EQ(bIni, 1) << c.given;
        EXPECT_EQ(nchipID, c.chip) << c.given;
        EXPECT_EQ(m_n9812, c.f9812) << c.given;
        EXPECT_EQ(m_n9806, c.f9806) << c.given;
        EXPECT_EQ(m_n9928, c.f9928) << c.given;
        EXPECT_EQ(m_n9929c, c.f9929c) << c.given;
        EXPECT_EQ(m_n9933, c.f9933) << c.given;
    }
    // Each start sets every flag afresh.
    iniDLL6619(13);
    iniDLL6619(20);
    EXPECT_EQ(m_n9928, 0);
    iniDLL6619(18);
    iniDLL6619(19);
    EXPECT_EQ(m_n9812, 0);
    EXPECT_EQ(m_n9806, 1);
}

TEST_F(ChipsmithTest, OtherChipsMarkTheirIdentifierInThe32BitImage) {
    uData[64] = 0xFFFFFFFFu;
    iniDLL6619(2);
    EXPECT_EQ(uData[64], 0xFFFFFFFAu);
    uData[64] = 0;
    iniDLL6619(24);
    EXPECT_EQ(uData[64], 24u);
    // Chips of the 16-bit image leave it alone and clear the OE corrections.
    uData[64] = 0x1234;
    oefixarrayOld[5] = 9;
    oefixarrayCur[2047] = 9;
    m_nCurrentBrightness = 40;
    iniDLL6619(4);
    EXPECT_EQ(uData[64], 0x1234u);
    EXPECT_EQ(oefixarrayOld[5], 0);
    EXPECT_EQ(oefixarrayCur[2047], 0);
    EXPECT_EQ(m_nCurrentBrightness, 100);
}

TEST_F(ChipsmithTest, EndingKeepsImageAndLoadAnd990XKeepsStarted) {
    iniDLL6619(4);
    bLoad = 1;
    usMain[10] = 0xABCD;
    EXPECT_EQ(uniniDLL6619(7), 0);
    EXPECT_EQ(bIni, 0);
    EXPECT_EQ(bLoad, 1);
    EXPECT_EQ(usMain[10], 0xABCD);

    usMain0x[100] = 5;
    m_nCurrentBrightness = 40;
    EXPECT_EQ(iniDLL6619(15), 0);
    EXPECT_EQ(bIni, 1);
    EXPECT_EQ(nchipID, 15);
    EXPECT_EQ(bIni0x, 1);
    EXPECT_EQ(nchipID0x, 15);
    EXPECT_EQ(usMain0x[100], 0);
    EXPECT_EQ(m_nCurrentBrightness, 40);
    EXPECT_EQ(uniniDLL6619(0), 0);
    EXPECT_EQ(bIni, 1);
    EXPECT_EQ(bIni0x, 0);
}

TEST_F(ChipsmithTest, SideFilesComeFromTheExecutablesFolderOnly) {
    m_strModulePath[0] = '\0';
    iniDLL6619(4);
    const std::string dir =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
    EXPECT_EQ(std::string(m_strModulePath), dir);
    std::string path;
    EXPECT_TRUE(ModuleFilePath("black.txt", path));
    EXPECT_EQ(path, dir + "black.txt");
    // An unknown folder opens nothing rather than a file of the working directory.
    m_strModulePath[0] = '\0';
    path = "stale";
    EXPECT_FALSE(ModuleFilePath("preset.ini", path));
    EXPECT_TRUE(path.empty());
}

}  // namespace

namespace {

// The brightness factor, gamma step and gamma exponent before any
// configuration is loaded. The child is a fresh run of this binary, so no
// earlier case has set them.
TEST(ChipsmithStart, GammaValuesBeforeAnyLoad) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            int bright = -1;
            GetBrightBF(&bright);
            double exponent = 0.0;
            GetGammaPara(&exponent);
            std::exit(bright == 100 && m_nGammaStep == 1 && exponent == 2.8 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The OE timing a configuration starts from: pulse and low pulse 5 (so the
// narrowest OE word is 10), R0 scale 1.9 with no R0 modification, OE
// divider 1, the 9935B variant 0, and clear OE correction arrays.
TEST(ChipsmithStart, OeTimingBeforeAnyLoad) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            bool ok = m_nPulse == 5 && m_nLowPulse == 5 && OELIMIT(3) == 10 && m_dR0Scale == 1.9 &&
                      r0modify == 0.0 && m_n9935OEDiv == 1 && usepuredelta_ == 0;
            for (int i = 0; i < 2048; ++i)
                ok = ok && oefixarrayOld[i] == 0 && oefixarrayCur[i] == 0;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The timing choices a configuration starts from: minimum pulse 5, open
// detection 2, the 9918 family's overheads 12.0 and 0, the 16-to-16 mode as
// set by hand and no high-bit or start-rate choice applied yet.
TEST(ChipsmithStart, TimingChoicesBeforeAnyLoad) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            const bool ok = m_nMinPulse == 5 && m_nPOpen == 2 && g_dT1 == 12.0 && g_dT2 == 0.0 &&
                            m_nCustomSet16to16 == 1 && nHighBitsMode == 0 && nStartRefreshMode == 0;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The new 9919 layout is assumed until a 9919 image says otherwise: its
// second fixed-OE words and the six-word last block are in use.
TEST(ChipsmithStart, New9919LayoutBeforeAnyLoad) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(std::exit(m_nNew9919 == 1 ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// The state of the library as loaded, before any configuration: images zero,
// neither started nor loaded, the region starts and fixed-OE lengths of an
// undecoded image, line offset 6, control card 1 and no module folder.
bool StateIsAsLoaded() {
    bool ok = bIni == 0 && bLoad == 0 && m_strModulePath[0] == '\0';
    ok = ok && IP_ADDR == 4 && PROGRAMADDR == 68 && TXADDR == 103 && LS9929ADDR == 126 &&
         LS9737ADDR == 198 && FIXOEADDR == 262 && FLEXOEADDR == 308;
    const int32_t lens[10] = {OE_FIX0LEN, OE_FIX1LEN, OE_FIX2LEN, OE_FIX3LEN, OE_FIX4LEN,
                              OE_FIX5LEN, OE_FIX6LEN, OE_FIX7LEN, OE_FIX8LEN, OE_FIX9LEN};
    const int32_t want[10] = {4, 16, 16, 5, 5, 16, 16, 5, 5, 64};
    for (int i = 0; i < 10; ++i) ok = ok && lens[i] == want[i];
    ok = ok && gMaxLineOffset == 6 && m_nControlCardId == 1;
    for (int i = 0; i < kImageWords; ++i)
        ok = ok && usMain[i] == 0 && usMainOri[i] == 0 && uData[i] == 0;
    return ok;
}

TEST(ChipsmithStart, StateAsLoaded) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(std::exit(StateIsAsLoaded() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// The DU9832 register settings a configuration starts from, before an image
// is decoded: both OE bytes 170, the end count 3, the count 17 and the floor 2.
TEST(ChipsmithStart, Du9832SettingsBeforeAnyLoad) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            const bool ok = EP_OE_L == 170 && EP_OE_H == 170 && N1_INI0_END == 3 &&
                            N20_INI0 == 17 && NFLOOR == 2 && DISMODE == 0 && N0_INI0 == 0;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The DU9832 keeps its SelVds outside the image; before a load each colour
// holds 3.
TEST(ChipsmithStart, Du9832SelVdsBeforeAnyLoad) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(std::exit(SEL_VDS_R == 3 && SEL_VDS_G == 3 && SEL_VDS_B == 3 ? 0 : 1),
                ::testing::ExitedWithCode(0), "");
}

// The row settings a configuration starts from: start scans 16, 14, 16, 14,
// total line 40, column banking switch 1 and first line 0 of the 32-bit-image
// chips.
TEST(ChipsmithStart, RowSettingsBeforeAnyLoad) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            const bool ok = m_nStartScan0 == 16 && m_nStartScan1 == 14 && m_nStartScan2 == 16 &&
                            m_nStartScan3 == 14 && m_nTotalLine == 40 && m_nColBankingSwitch == 1 &&
                            m_nFirstLine == 0;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The 990X interface before any load: its own image zero, not started, the
// register block at word 16, brightness 100, minimum pulse 5, R0 scale 1.9,
// gamma step 1 and exponent 2.8, red error sets 3.0, 40 ICs per line, 64
// frames and control card 1; everything else 0.
bool State990XAsLoaded() {
    bool ok = bIni0x == 0 && bLoad0x == 0 && nchipID0x == 0 && START_LINE == 0 &&
              IP_ADDR_0X == 16 && m_nVersionID0x == 0 && if9904nf == 0 && m_n16to16Version0x == 0 &&
              m_rgbSeq0x == 0 && m_nCustomGammaFlag0x == 0 && Tsclk0x == 0 &&
              m_nFieldFrequence0x == 0 && m_nBrightBF0x == 100 && m_nMinPulse0x == 5 &&
              m_dDeltaK0x == 0.0 && m_dR0Scale0x == 1.9 && m_nFixValue0x == 0 &&
              m_nGammaStep0x == 1 && m_dGammaPara0x == 2.8 && m_nGammaMax0x == 0 &&
              m_nGammaStart0x == 0;
    for (double v : {m_dErrorSet0R0x, m_dErrorSet1R0x, m_dErrorSet2R0x}) ok = ok && v == 3.0;
    for (double v : {m_dErrorSet0G0x, m_dErrorSet1G0x, m_dErrorSet2G0x, m_dErrorSet0B0x,
                     m_dErrorSet1B0x, m_dErrorSet2B0x})
        ok = ok && v == 0.0;
    ok = ok && m_n3DPara0x == 0 && m_nICNumPer0x == 40 && m_nFrameNum == 64 && frequence0x == 0 &&
         dFrequence0x == 0.0 && m_nShiftLen0x == 0 && m_nClockPhase0x == 0;
    for (int32_t v : {m_nCurrentR0x, m_nCurrentG0x, m_nCurrentB0x, m_nPreCurrentR0x,
                      m_nPreCurrentG0x, m_nPreCurrentB0x})
        ok = ok && v == 0;
    ok = ok && m_n16to16Mode0x == 0 && m_nGearCurrent == 0 && m_nIPVersion0x == 0 &&
         m_nControlCardId0x == 1;
    for (int i = 0; i < kImageWords; ++i) ok = ok && usMain0x[i] == 0;
    return ok;
}

TEST(ChipsmithStart, State990XBeforeAnyLoad) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(std::exit(State990XAsLoaded() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// The settings of the accessors before any configuration: IP version 213,
// the 9832's column blanking 1 and its VC and VR values by their names, the
// rest 0 and no scan text path.
bool AccessorSettingsAsLoaded() {
    bool ok = m_nLittleErrorMode == 0 && m_nIPVersion == 213 && m_nSelfPlatForm == 0 &&
              m_nSetIPFlag == 0 && m_nJianMode == 0 && m_nJianModeNuvalo == 0 &&
              m_n16to16Version == 0 && m_nGammaBits == 0 && m_nEpSelVR == 0 && m_nEpSelVG == 0 &&
              m_nEpSelVB == 0 && m_strScanTxtPath[0] == '\0' && m_n9928 == 0 && m_n9806 == 0 &&
              m_n9812 == 0 && m_n9929c == 0 && m_n9933 == 0 && m_nTestMode == 0 &&
              m_n16to16Mode == 0 && m_n16to16Offset == 0 && m_n16to16DirectMode == 0;
    for (int32_t v : {M_CUP_R, M_CUP_G, M_CUP_B}) ok = ok && v == 1;
    const int32_t vc[5][3] = {{VC4_R, VC4_G, VC4_B},
                              {VC5_R, VC5_G, VC5_B},
                              {VC6_R, VC6_G, VC6_B},
                              {VC8_R, VC8_G, VC8_B},
                              {VC9_R, VC9_G, VC9_B}};
    const int vcWant[5] = {4, 5, 6, 8, 9};
    for (int t = 0; t < 5; ++t)
        for (int c = 0; c < 3; ++c) ok = ok && vc[t][c] == vcWant[t];
    const int32_t vr[7][3] = {{VR1_R, VR1_G, VR1_B},    {VR2_R, VR2_G, VR2_B},
                              {VR3_R, VR3_G, VR3_B},    {VR7_R, VR7_G, VR7_B},
                              {VR10_R, VR10_G, VR10_B}, {VR11_R, VR11_G, VR11_B},
                              {VR12_R, VR12_G, VR12_B}};
    const int vrWant[7] = {1, 2, 3, 7, 10, 11, 12};
    for (int t = 0; t < 7; ++t)
        for (int c = 0; c < 3; ++c) ok = ok && vr[t][c] == vrWant[t];
    return ok;
}

TEST(ChipsmithStart, AccessorSettingsBeforeAnyLoad) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(std::exit(AccessorSettingsAsLoaded() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

}  // namespace
