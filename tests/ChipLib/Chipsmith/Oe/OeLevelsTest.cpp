// OE levels and the fixed-OE words at their floor, the minimum pulse, delta
// K, decode mode, level enable and the 13-slot OE helper.
#include <vector>

#include "ChipsmithFixture.h"
#include "OeLevels.h"

namespace {

class OeLevelsTest : public ChipsmithTest {
protected:
    void SetUp() override {
        ChipsmithTest::SetUp();
        std::memset(uData, 0, sizeof(uData));
        bLoad = 1;
        gMaxLineOffset = 6;
        m_nPulse = 5;
        m_nLowPulse = 5;
        m_nMinPulse = 5;
        m_n16to16DirectMode = 1;
    }
    void TearDown() override {
        bLoad = 0;
        m_nPulse = m_nLowPulse = m_nMinPulse = 5;
    }
    static int Pulse(int n) { return usMain[FIXOEADDR + n] >> 3; }
    static void SetPulse(int n, int v, int low = 5) {
        usMain[FIXOEADDR + n] = static_cast<uint16_t>(v << 3 | low);
    }
    // Raise flag of fixed-OE word n (word 972 on, with offset 6).
    static int RaiseFlag(int n) { return (usMain[972 + n / 16] >> (n % 16)) & 1; }
};

TEST_F(OeLevelsTest, HighLevelRangeAndFields) {
    Start(5, 2);
    for (int h : {2, 32}) EXPECT_EQ(SetOEHiLevel(h), 6) << h;
    EXPECT_EQ(m_nPulse, 5);
    EXPECT_EQ(m_n16to16DirectMode, 1);
    EXPECT_EQ(SetOEHiLevel(5), 0);  // already in force: nothing changes
    EXPECT_EQ(m_n16to16DirectMode, 1);
    EXPECT_EQ(SetOEHiLevel(31), 0);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    // 31: low four bits in word 984, bit 4 in word 986 bit 15, low three
    // bits in IP_ADDR bits 11-13, bit 3 in IP_ADDR + 13 bit 6, bit 4 in
    // word 47 bit 3.
    EXPECT_EQ(usMain[984] & 15, 15);
    EXPECT_EQ(usMain[986] >> 15, 1);
    EXPECT_EQ((usMain[IP_ADDR] >> 11) & 7, 7);
    EXPECT_EQ((usMain[IP_ADDR + 13] >> 6) & 1, 1);
    EXPECT_EQ((usMain[47] >> 3) & 1, 1);
    EXPECT_EQ(SetOEHiLevel(3), 0);
    int h = 0;
    EXPECT_EQ(GetOEHiLevel(&h), 0);
    EXPECT_EQ(h, 3);
    bLoad = 0;
    EXPECT_EQ(SetOEHiLevel(10), 5);
    // The DU9832 takes the value without keeping it.
    bLoad = 1;
    Start(22);
    EXPECT_EQ(SetOEHiLevel(10), 0);
    EXPECT_EQ(m_nPulse, 3);
}

// A 9961 of version 2 with the low level at 5: the level sum goes 10 -> 13
// and back.
TEST_F(OeLevelsTest, RaiseLiftsWordsBelowTheFloorAndLoweringTakesOnlyThoseBack) {
    Start(5, 2);
    LS9737ADDR = FIXOEADDR + 40;
    SetPulse(0, 10, 5);
    SetPulse(1, 12, 2);
    SetPulse(2, 20, 7);
    for (int n = 3; n < 40; ++n) SetPulse(n, 30);
    ASSERT_EQ(SetOEHiLevel(8), 0);
    EXPECT_EQ(Pulse(0), 13);
    EXPECT_EQ(Pulse(1), 13);
    EXPECT_EQ(Pulse(2), 20);
    EXPECT_EQ(RaiseFlag(0), 1);
    EXPECT_EQ(RaiseFlag(1), 1);
    EXPECT_EQ(RaiseFlag(2), 0);
    EXPECT_EQ(usMain[FIXOEADDR + 1] & 7, 2);  // the flag bits travel along
    ASSERT_EQ(SetOEHiLevel(5), 0);
    EXPECT_EQ(Pulse(0), 10);
    EXPECT_EQ(Pulse(1), 10);
    EXPECT_EQ(Pulse(2), 20);
    EXPECT_EQ(Pulse(39), 30);
    EXPECT_EQ(Pulse(40), 0);  // past the level words
    // Version 1 has no level words.
    Start(5, 1);
    SetPulse(0, 10);
    ASSERT_EQ(SetOEHiLevel(8), 0);
    EXPECT_EQ(Pulse(0), 10);
}

// Version 4 of the 9929: word 28 counts the levels twice.
TEST_F(OeLevelsTest, DoubleWordsMoveByTwiceTheStep) {
    Start(4, 4);
    EXPECT_EQ(IsDoubleSet(28), 1);
    EXPECT_EQ(IsDoubleSet(27), 0);
    SetPulse(28, 20);
    SetPulse(27, 10);
    ASSERT_EQ(SetOEHiLevel(7), 0);
    EXPECT_EQ(Pulse(28), 24);
    EXPECT_EQ(Pulse(27), 12);
}

TEST_F(OeLevelsTest, DoubleWordTablePerLayout) {
    struct Case {
        int chip, version, mode, card;
        std::vector<int> doubles;
    };
    const std::vector<Case> cases = {
        {4, 4, 0, 1, {5, 7, 9, 28, 32}},
        {10, 8, 0, 1, {13, 15, 17, 68, 72}},
        {6, 5, 0, 1, {13, 15, 17, 68, 72}},
        {4, 0, 7, 1, {5, 7, 9, 21, 23, 25, 36, 40, 41, 45}},
        {10, 2, 2, 1, {5, 7, 9, 20, 24, 26, 28, 30, 41, 45, 47, 49, 51, 62, 66}},
        {4, 0, 11, 1, {5, 7, 9, 28, 32, 34, 36, 38, 57, 61, 63, 65, 68, 86, 90}},
        {4, 0, 0, 3, {11, 13, 15, 27, 29, 31, 42, 46, 47, 51}},
        {4, 0, 0, 1, {5, 7, 9, 21, 23, 25, 36, 40, 41, 45}},
        {6, 0, 0, 1, {}},
        {8, 0, 0, 1, {}},
    };
    for (const Case& c : cases) {
        Start(c.chip, c.version);
        m_n9739Mode = c.mode;
        m_nControlCardId = c.card;
        std::vector<int> got;
        for (int n = 0; n < 128; ++n)
            if (IsDoubleSet(n) == 1) got.push_back(n);
        EXPECT_EQ(got, c.doubles) << c.chip << " v" << c.version << " mode " << c.mode;
    }
}

// The 9935 in row-decoder mode 10 copies word 11 into words 20 and 29
// (version 9, whose image words take the flags in place).
TEST_F(OeLevelsTest, The9935MirrorsItsLevelWordsInTheTripledModes) {
    Start(8, 9);
    m_n9739Mode = 10;
    SetPulse(11, 9);
    usMain[446] = 4 << 3;
    ASSERT_EQ(SetOEHiLevel(6), 0);
    EXPECT_EQ(Pulse(11), 10);
    EXPECT_EQ(usMain[FIXOEADDR + 20], usMain[FIXOEADDR + 11]);
    EXPECT_EQ(usMain[FIXOEADDR + 29], usMain[FIXOEADDR + 11]);
    EXPECT_EQ(usMain[446] >> 3, 5);  // 4 + 1: the high level's own words
    EXPECT_EQ(RaiseFlag(0), 1);
    EXPECT_EQ(RaiseFlag(9), 1);
}

// The mirror words follow word 11 + i in each of the modes 2, 10 and 11 and
// in no other.
TEST_F(OeLevelsTest, The9935MirrorsOnlyInTheTripledModes) {
    for (int mode : {0, 2, 10, 11}) {
        SetUp();
        Start(8, 9);
        m_n9739Mode = mode;
        SetPulse(13, 9);
        SetPulse(22, 1);
        SetPulse(31, 1);
        ASSERT_EQ(SetOEHiLevel(6), 0);
        ASSERT_EQ(Pulse(13), 10) << mode;
        const bool mirrored = mode != 0;
        EXPECT_EQ(Pulse(22), mirrored ? 10 : 1) << mode;
        EXPECT_EQ(Pulse(31), mirrored ? 10 : 1) << mode;
    }
}

// The 9931's level words run from 507 to 515: the ninth moves, 516 does not.
TEST_F(OeLevelsTest, The9931LevelWordsEndAt515) {
    Start(20, 0);
    usMain[515] = 5 << 3;
    usMain[516] = 5 << 3;
    ASSERT_EQ(SetOEHiLevel(8), 0);
    EXPECT_EQ(usMain[515] >> 3, 8);
    EXPECT_EQ(usMain[516] >> 3, 5);
}

// A raise that leaves a word where it is clears its flag, so a word written
// above the floor after an earlier raise is not taken back by the next
// lowering.
TEST_F(OeLevelsTest, ARaiseClearsTheFlagOfAWordItLeaves) {
    Start(5, 2);
    LS9737ADDR = FIXOEADDR + 1;
    SetPulse(0, 10);
    ASSERT_EQ(SetOEHiLevel(8), 0);
    ASSERT_EQ(RaiseFlag(0), 1);
    SetPulse(0, 30);
    ASSERT_EQ(SetOEHiLevel(9), 0);
    EXPECT_EQ(Pulse(0), 30);
    EXPECT_EQ(RaiseFlag(0), 0);
    ASSERT_EQ(SetOEHiLevel(5), 0);
    EXPECT_EQ(Pulse(0), 30);
}

// How far the fixed-OE level words reach: to the row-decoder region in the
// modes that have one (6 to 8; 10 and 11 too on the 9929 and 9930
// families), else to the flexible-OE region. Word 30 lies between the two.
TEST_F(OeLevelsTest, LevelWordsReachByChipAndMode) {
    struct Case {
        int chip, mode;
        bool farWord;
    } const cases[] = {{9, 0, true},   {9, 8, false},  {9, 10, true}, {4, 0, true},
                       {4, 10, false}, {4, 11, false}, {6, 7, false}, {6, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chip " << c.chip << " mode " << c.mode);
        SetUp();
        Start(c.chip, 2);
        m_n9739Mode = c.mode;
        LS9737ADDR = FIXOEADDR + 20;
        FLEXOEADDR = FIXOEADDR + 40;
        for (int n = 0; n < 40; ++n) SetPulse(n, 40);
        SetPulse(10, 5);
        SetPulse(30, 5);
        ASSERT_EQ(SetOEHiLevel(8), 0);
        EXPECT_EQ(Pulse(10), 8);
        EXPECT_EQ(Pulse(30), c.farWord ? 8 : 5);
    }
}

// The 9935 high level moves its words at any version, with the four words
// of its own; the low level only from version 2 on.
TEST_F(OeLevelsTest, The9935HighLevelAtAnyVersion) {
    Start(8, 0);
    SetPulse(11, 5);
    for (int w : {446, 471, 472, 479}) usMain[w] = 5 << 3;
    ASSERT_EQ(SetOEHiLevel(7), 0);
    EXPECT_EQ(Pulse(11), 7);
    for (int w : {446, 471, 472, 479}) EXPECT_EQ(usMain[w] >> 3, 7) << w;
    ASSERT_EQ(SetOELoLevel(7), 0);
    EXPECT_EQ(Pulse(11), 7);
    EXPECT_EQ(m_nMinPulse, 5);
}

// The 9931 level words: words 507 to 515 and the first three words of the
// 64 groups from 1024, which share the flags 14, 13 and 12 of word 977. The
// last group leaves its outcome in them, and a lowering moves every group
// by it: here every first word goes back by 3, every second word stays.
TEST_F(OeLevelsTest, The9931GroupsShareTheLastGroupsFlags) {
    Start(20, 0);
    usMain[977] = 0;
    for (int g = 0; g < 64; ++g)
        for (int k = 0; k < 3; ++k) usMain[1024 + 8 * g + k] = 20 << 3;
    usMain[1528] = 5 << 3;
    usMain[507] = 5 << 3;
    ASSERT_EQ(SetOEHiLevel(8), 0);
    EXPECT_EQ(usMain[1528] >> 3, 8);
    EXPECT_EQ(usMain[507] >> 3, 8);
    EXPECT_EQ((usMain[977] >> 14) & 1, 1);
    EXPECT_EQ((usMain[977] >> 13) & 1, 0);
    EXPECT_EQ((usMain[977] >> 12) & 1, 0);
    ASSERT_EQ(SetOEHiLevel(5), 0);
    EXPECT_EQ(usMain[1528] >> 3, 10);
    EXPECT_EQ(usMain[1024] >> 3, 17);
    EXPECT_EQ(usMain[1024 + 8 * 30] >> 3, 17);
    EXPECT_EQ(usMain[1025] >> 3, 20);
    EXPECT_EQ(usMain[1026] >> 3, 20);
}

TEST_F(OeLevelsTest, LowLevelCarriesTheMinimumPulse) {
    Start(5, 2);
    LS9737ADDR = FIXOEADDR + 4;
    ASSERT_EQ(SetOELoLevel(8), 0);
    EXPECT_EQ(m_nMinPulse, 8);
    EXPECT_EQ(usMain[1000] & 0xFF, 8);
    EXPECT_EQ(usMain[977] >> 15, 1);
    EXPECT_EQ(usMain[983] & 15, 8);
    ASSERT_EQ(SetOELoLevel(6), 0);
    EXPECT_EQ(m_nMinPulse, 6);
    EXPECT_EQ(usMain[1000] & 0xFF, 6);
    // Without the flag a lowering leaves the minimum pulse.
    usMain[977] = 0;
    ASSERT_EQ(SetOELoLevel(4), 0);
    EXPECT_EQ(m_nMinPulse, 6);
    int l = 0;
    EXPECT_EQ(GetOELoLevel(&l), 0);
    EXPECT_EQ(l, 4);
    EXPECT_EQ(SetOELoLevel(2), 6);
    EXPECT_EQ(SetOELoLevel(32), 6);
}

// The 9935B and 9935C keep their minimum pulse when the low level rises;
// the 9935 lifts it. Bit 4 of the low level goes to word 986 bit 14.
TEST_F(OeLevelsTest, LowLevelMinimumPulseByChip) {
    for (int chip : {8, 12, 17}) {
        SetUp();
        // Version 9: the 9935 of other versions writes no image fields
        // outside modes 6 to 8.
        Start(chip, 9);
        ASSERT_EQ(SetOELoLevel(16), 0) << chip;
        EXPECT_EQ(m_nMinPulse, chip == 8 ? 16 : 5) << chip;
        uint16_t v = 0;
        GetBit16(986, 14, 14, &v, false, false);
        EXPECT_EQ(v, 1) << chip;
        GetBit16(983, 0, 3, &v, false, false);
        EXPECT_EQ(v, 0) << chip;
    }
}

// The minimum-pulse flag of the 9929-like chips is set from version 2 on.
TEST_F(OeLevelsTest, MinimumPulseFlagFromVersionTwo) {
    for (int version : {1, 2}) {
        SetUp();
        Start(4, version);
        usMain[977] = 0;
        ASSERT_EQ(SetMinPulse(9), 0);
        EXPECT_EQ(m_nMinPulse, 9);
        EXPECT_EQ(usMain[977] >> 15, version > 1 ? 1 : 0) << version;
    }
}

TEST_F(OeLevelsTest, MinimumPulseRangesPerChip) {
    struct Case {
        int chip;
        int pulse;
        int result;
    };
    m_nLowPulse = 5;
    usMain[1000] = 0x7D00;  // system clock 125 above the pulse
    for (const Case& c : std::vector<Case>{{12, 3, 6},
                                           {12, 4, 0},
                                           {17, 64, 6},
                                           {8, 4, 6},
                                           {8, 63, 0},
                                           {5, 4, 6},
                                           {5, 255, 0},
                                           {5, 256, 6},  // would overwrite the clock
                                           {5, 8191, 6},
                                           {0, 33, 6},
                                           {0, 32, 0}}) {
        Start(c.chip, 2);
        m_nMinPulse = 5;
        EXPECT_EQ(SetMinPulse(c.pulse), c.result) << c.chip << " " << c.pulse;
        EXPECT_EQ(m_nMinPulse, c.result == 0 ? c.pulse : 5) << c.chip << " " << c.pulse;
        EXPECT_EQ(usMain[1000] >> 8, 0x7D) << c.chip << " " << c.pulse;
    }
    Start(12, 0);
    m_nMinPulse = 5;
    ASSERT_EQ(SetMinPulse(6), 0);
    EXPECT_EQ(usMain[1000] & 0xFF, 6);
    EXPECT_EQ(usMain[972] >> 15, 1);  // the 9935 keeps its flag at 978 - offset
    Start(0);
    ASSERT_EQ(SetMinPulse(20), 0);
    EXPECT_EQ(uData[100], 20u);
    int p = 0;
    EXPECT_EQ(GetMinPulse(&p), 0);
    EXPECT_EQ(p, 20);
    bLoad = 0;
    EXPECT_EQ(SetMinPulse(10), 5);
}

TEST_F(OeLevelsTest, DeltaKInTenThousandths) {
    Start(4, 0);
    ASSERT_EQ(SetDeltaK(6000.4), 0);
    EXPECT_EQ(usMain[1013], 6000);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    double k = 0;
    EXPECT_EQ(GetDeltaK(&k), 0);
    EXPECT_EQ(k, 6000.0);
    m_n16to16DirectMode = 1;
    ASSERT_EQ(SetDeltaK(6000.9), 0);  // same word: the direct mode stays
    EXPECT_EQ(m_n16to16DirectMode, 1);
    // Beyond the 16-bit word the value is refused instead of wrapping.
    EXPECT_EQ(SetDeltaK(65536.0), 6);
    EXPECT_EQ(SetDeltaK(-1.0), 6);
    // A negative value cut to 0 is still negative: refused, the factor kept.
    EXPECT_EQ(SetDeltaK(-0.9), 6);
    EXPECT_EQ(usMain[1013], 6000);
    EXPECT_EQ(GetDeltaK(&k), 0);
    EXPECT_EQ(k, 6001.0) << "the factor of 6000.9 stays";
    EXPECT_EQ(SetDeltaK(65535.0), 0);
    Start(0);
    ASSERT_EQ(SetDeltaK(70000.0), 0);
    EXPECT_EQ(uData[96], 70000u);
    EXPECT_EQ(SetDeltaK(-0.9), 6);
    EXPECT_EQ(uData[96], 70000u);
    EXPECT_EQ(GetDeltaK(&k), 0);
    EXPECT_EQ(k, 70000.0);
}

TEST_F(OeLevelsTest, DecodeModeAndLevelEnable) {
    EXPECT_EQ(SetDecodeMode(3), 6);
    EXPECT_EQ(SetDecodeMode(-1), 6);
    uData[66] = 0x1;
    ASSERT_EQ(SetDecodeMode(2), 0);
    EXPECT_EQ(uData[66], 0x1u | (2u << 15));
    int v = 0;
    EXPECT_EQ(GetDecodeMode(&v), 0);
    EXPECT_EQ(v, 2);
    EXPECT_EQ(SetLevelEnable(2), 6);
    ASSERT_EQ(SetLevelEnable(1), 0);
    EXPECT_EQ(uData[67], 1u << 16);
    EXPECT_EQ(GetLevelEnable(&v), 0);
    EXPECT_EQ(v, 1);
}

TEST(FixOeFor13_8, LowWidthsClimbFromX) {
    double t[16] = {4096, 2000, 1000, 500, 250, 120, 60, 30, 15, 8, 4, 2, 1, 1, 1, 1};
    double out[16];
    const double at10[16] = {4096, 2000, 1000,  500, 250, 120, 60, 30,
                             15,   14.5, 12.25, 10,  10,  10,  15, 10};
    ASSERT_EQ(FixOeFor13_8(t, out, 10), 0);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(out[i], at10[i]) << i;
    // 100 is lowered to 4096 / 64 = 64.
    const double at100[16] = {4096, 2000, 1000, 500, 250, 120, 109, 100,
                              91,   82,   73,   64,  64,  64,  96,  64};
    ASSERT_EQ(FixOeFor13_8(t, out, 100), 0);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(out[i], at100[i]) << i;
    // 1 is raised to 4096 / 2048 = 2.
    ASSERT_EQ(FixOeFor13_8(t, out, 1), 0);
    EXPECT_EQ(out[15], 2.0);
}

}  // namespace
