// Gamma exponent, custom gamma, the 9935 public flag, the new 16-to-16 mode,
// the alignment flag and the row reverse flag.
#include <algorithm>
#include <cmath>
#include <vector>

#include "ChipSettingsFixture.h"
#include "GammaFlags.h"

namespace {

using GammaFlagsTest = ChipSettingsTest;

TEST_F(GammaFlagsTest, GammaExponentIsKeptInTenths) {
    Chip(4);
    // 2.25 is 22.5 tenths, so bits 8 to 15 of word 1006 hold it rounded to 23, while m_dGammaPara
    // keeps the exact value.
    ASSERT_EQ(SetGammaPara(2.25), 0);
    EXPECT_EQ(Field(1006, 8, 15), 23);
    EXPECT_EQ(Field(1017, 15, 15), 1);
    EXPECT_EQ(m_dGammaPara, 2.25);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    // An exponent outside the range is replaced by 2.8 and still reports success. NaN is in the
    // list because it compares false with every bound, so a check of the form "below 1 or above 4"
    // would let it through.
    for (double outside : {0.5, 4.5, std::nan("")}) {
        ASSERT_EQ(SetGammaPara(outside), 0);
        EXPECT_EQ(Field(1006, 8, 15), 28);
        EXPECT_EQ(m_dGammaPara, 2.8);
    }
    double e = 0;
    ASSERT_EQ(GetGammaPara(&e), 0);
    EXPECT_EQ(e, 2.8);
    // Comes last because with bLoad at 0 the setter answers 5 even for a valid exponent.
    bLoad = 0;
    EXPECT_EQ(SetGammaPara(2.0), 5);
}

TEST_F(GammaFlagsTest, CustomGammaAndAlignmentFlags) {
    Chip(4);
    EXPECT_EQ(SetCustomGammaFlag(2), 6);
    ASSERT_EQ(SetCustomGammaFlag(1), 0);
    EXPECT_EQ(Field(1017, 14, 14), 1);
    int flag = -1;
    ASSERT_EQ(GetCustomGammaFlag(&flag), 0);
    EXPECT_EQ(flag, 1);
    Chip(3);
    // Chip 3 answers 0 but does not write the result, which only shows because the flag is put
    // back to -1 first.
    flag = -1;
    EXPECT_EQ(GetCustomGammaFlag(&flag), 0);
    EXPECT_EQ(flag, -1);

    Chip(4);
    m_nIfNot65535Align = 0;
    // With version 2 the call succeeds yet leaves bit 6 of word 1003 clear; from the same start,
    // version 3 sets it.
    m_n16to16Version = 2;
    ASSERT_EQ(Set65535Align(1), 0);
    EXPECT_EQ(Field(1003, 6, 6), 0);
    m_n16to16Version = 3;
    EXPECT_EQ(Set65535Align(2), 6);
    ASSERT_EQ(Set65535Align(1), 0);
    EXPECT_EQ(Field(1003, 6, 6), 1);
    ASSERT_EQ(Get65535Align(&flag), 0);
    EXPECT_EQ(flag, 1);
}

TEST_F(GammaFlagsTest, PublicFlagOfTheNineThirtyFive) {
    Chip(8, 9, 8);
    ifgonggong = 0;
    ASSERT_EQ(SetSunPara(1, 1.234), 0);
    EXPECT_EQ(Field(967, 0, 0), 1);
    // The value is kept in hundredths, so 1.234 becomes 123 and reads back as 1.23. The 2.0 that
    // follows is accepted without an error but leaves the stored 123 alone.
    EXPECT_EQ(usMain[966], 123);
    ASSERT_EQ(SetSunPara(1, 2.0), 0);
    EXPECT_EQ(usMain[966], 123);
    int flag = 0;
    double r0 = 0;
    ASSERT_EQ(GetSunPara(&flag, &r0), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_DOUBLE_EQ(r0, 1.23);
    // The same chip and version in mode 10 instead of 8: the call still returns 0, but no word of
    // the image may change.
    Chip(8, 9, 10);
    ifgonggong = 0;
    const auto before = Snapshot();
    ASSERT_EQ(SetSunPara(1, 1.0), 0);
    EXPECT_TRUE(Changed(before).empty());
}

TEST_F(GammaFlagsTest, NewSixteenToSixteenMode) {
    Chip(20);
    // Asks for mode 0 and expects 1 back, since chip 20 keeps the mode on whatever is requested.
    ASSERT_EQ(SetNew16to16(0), 0);
    int mode = 0;
    ASSERT_EQ(GetNew16to16(&mode), 0);
    EXPECT_EQ(mode, 1);
    Chip(4, 3);
    // Bit 12 is set beforehand so that clearing it is visible: version 3 clears it when the mode
    // goes on, version 4 leaves it.
    usMain[11] = 1 << 12;
    ASSERT_EQ(SetNew16to16(1), 0);
    EXPECT_EQ(Field(998, 15, 15), 1);
    EXPECT_EQ(Field(11, 12, 12), 0);
    Chip(4, 4);
    usMain[11] = 1 << 12;
    ASSERT_EQ(SetNew16to16(1), 0);
    EXPECT_EQ(usMain[11], 1 << 12);
}

TEST_F(GammaFlagsTest, RowReverseFlagByChipModeAndScan) {
    struct SCase {
        int chip, mode, scan, flag;
    };
    // In mode 8 the scan decides, and in opposite directions: chip 4 gives 1 at scan 8 and 0 at
    // scan 7, chips 20 and 8 the reverse.
    const SCase cases[] = {
        {4, 8, 8, 1},  {20, 8, 8, 0},  {8, 8, 8, 0},  {4, 8, 7, 0},  {20, 8, 7, 1}, {8, 8, 7, 1},
        {4, 9, 16, 1}, {20, 6, 16, 1}, {7, 2, 16, 1}, {7, 3, 16, 0}, {5, 9, 16, 0}, {6, 19, 16, 1},
    };
    for (const SCase& c : cases) {
        SetUp();
        Chip(c.chip, c.chip == 8 ? 9 : 0, c.mode);
        m_nScan = c.scan;
        int flag = -1;
        ASSERT_EQ(GetRowReverseFlag(&flag), 0);
        EXPECT_EQ(flag, c.flag) << c.chip << " mode " << c.mode << " scan " << c.scan;
    }
    bLoad = 0;
    int flag = 0;
    EXPECT_EQ(GetRowReverseFlag(&flag), 5);
}

// The exponent's bounds are kept; every mode of the row reverse table by
// chip group (scan 16; mode 8 takes the scan rule of its column).
TEST_F(GammaFlagsTest, ExponentBoundsAndEveryRowReverseMode) {
    Chip(4);
    ASSERT_EQ(SetGammaPara(1.0), 0);
    EXPECT_EQ(Field(1006, 8, 15), 10);
    ASSERT_EQ(SetGammaPara(4.0), 0);
    EXPECT_EQ(Field(1006, 8, 15), 40);

    struct SGroup {
        int chip, version;
        std::vector<int> modes;
    };
    const SGroup groups[] = {
        {4, 0, {3, 4, 9, 13, 14, 15, 16, 17, 18, 19, 8}},
        {13, 0, {3, 4, 9, 13, 14, 15, 16, 17, 18, 19, 8}},
        {20, 0, {0, 1, 5, 6, 7, 12}},
        {9, 0, {0, 1, 2, 5, 12}},
        {12, 0, {0, 1, 2, 5, 12}},
        {17, 0, {0, 1, 2, 5, 12}},
        {11, 0, {0, 1, 2, 5, 12}},
        {22, 0, {}},
    };
    for (const auto& g : groups) {
        // Runs through unlisted modes as well, so a mode wrongly added to a group fails too. Chip
        // 22 has an empty list and must give 0 throughout.
        for (int mode = 0; mode <= 20; ++mode) {
            SetUp();
            Chip(g.chip, g.version, mode);
            nchipID = g.chip;
            m_nScan = 16;
            int flag = -1;
            ASSERT_EQ(GetRowReverseFlag(&flag), 0);
            const bool listed = std::find(g.modes.begin(), g.modes.end(), mode) != g.modes.end();
            EXPECT_EQ(flag, listed ? 1 : 0) << "chip " << g.chip << " mode " << mode;
        }
    }
}

// Chip 13 keeps the new 16-to-16 mode on as the 9935B, 9936 and 9931 do.
TEST_F(GammaFlagsTest, NewSixteenToSixteenStaysOnForChip13) {
    Chip(4, 0);
    nchipID = 13;
    m_nJianModeNuvalo = 0;
    ASSERT_EQ(SetNew16to16(0), 0);
    // Starting from -1 makes a getter that writes nothing fail, as its return value is not checked
    // here.
    int mode = -1;
    GetNew16to16(&mode);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(Field(998, 15, 15), 1);
}

}  // namespace
