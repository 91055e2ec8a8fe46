// Colour error compensation per chip: the error words, the colour pulse in
// the channel field and the channel's fixed-OE words, and when the black
// level is recomputed.
#include <cmath>
#include <vector>

#include "BlackLevelStandIn.h"
#include "ChipsmithFixture.h"
#include "ColourErrors.h"

namespace {

// Drives SetError and GetError for one chip and version at a time and checks the image words, the
// held error values and the return code. A test starts a chip, sets the globals that steer the
// call, calls SetError, then reads fields back through the helpers or through GetError. Two
// globals show whether a call rewrote anything: g_blackRuns counts the black level runs, and
// m_n16to16DirectMode falls from 1 to 0 on a rewrite. State is global, so tests that loop over
// chips call SetUp again for each case before Start.
class ColourErrorsTest : public ChipsmithTest {
protected:
    void SetUp() override {
        ChipsmithTest::SetUp();
        std::memset(uData, 0, sizeof(uData));
        bLoad = 1;
        // The raise flags are addressed relative to this offset; with 6 the first flag word is 978
        // - 6 = 972.
        gMaxLineOffset = 6;
        // Both pulse settings are 5, so the expected fixed-OE values below are the colour pulse
        // plus 5, and 5 is also the lowest pulse the range check accepts.
        m_nPulse = 5;
        m_nLowPulse = 5;
        m_nNew9919 = 0;
        m_n16to16DirectMode = 1;
        // The held errors are globals that outlast a case. Zeroing them keeps a first call from
        // matching values left behind by an earlier case and being taken for a repeat.
        for (double* e :
             {&m_dErrorSet0R, &m_dErrorSet1R, &m_dErrorSet2R, &m_dErrorSet0G, &m_dErrorSet1G,
              &m_dErrorSet2G, &m_dErrorSet0B, &m_dErrorSet1B, &m_dErrorSet2B})
            *e = 0.0;
        // The exact run counts in the tests, such as 1 after a first call, hold only if counting
        // restarts here.
        g_blackRuns = 0;
        g_realBlack = true;
    }
    void TearDown() override {
        // With bLoad at 0 SetError and GetError return 5, so a later test has to load its own
        // chip.
        bLoad = 0;
        m_nNew9919 = 0;
    }
    // Reads through GetBit16 so that a caller can choose shifted addressing to match the way the
    // bits were written.
    static int Field(int addr, int start, int end, bool shifted = false) {
        uint16_t v = 0;
        GetBit16(addr, start, end, &v, shifted, false);
        return v;
    }
    // Pulse field of fixed-OE word n, through the chip's mapping.
    static int OePulse(int n) { return Field(FIXOEADDR + n, 3, 15); }
    // One flag bit per fixed-OE word, sixteen to an image word. For n = 93 and offset 6 that is
    // word 978 - 6 + 5 = 977, bit 13; n = 96 starts the next word at bit 0.
    static int RaiseFlag(int n, bool shifted) {
        return Field(978 - gMaxLineOffset + n / 16, n % 16, n % 16, shifted);
    }
};

TEST_F(ColourErrorsTest, PulseRangeIsTheLowLevelTo63) {
    Start(5, 2);
    struct Case {
        double p;
        int result;
    };
    // Both ends are inclusive: 5 and 63 pass, while 4.5 and 63.5 fail, so the limits are applied
    // to the fractional value before any truncation.
    for (const Case& c : {Case{5, 0}, Case{63, 0}, Case{63.5, 6}, Case{4.5, 6}}) {
        // Set again for each case because an accepted call leaves it at 0; a refused call must
        // leave the 1 in place.
        m_n16to16DirectMode = 1;
        EXPECT_EQ(SetError(3, 0, 1.0, 0.0, 0.0, c.p), c.result) << c.p;
        EXPECT_EQ(m_n16to16DirectMode, c.result == 0 ? 0 : 1) << c.p;
    }
    bLoad = 0;
    EXPECT_EQ(SetError(3, 0, 1.0, 0.0, 0.0, 10), 5);
}

TEST_F(ColourErrorsTest, The9935StoresAllThreeErrorsAsSignedHundredths) {
    Start(8);
    ASSERT_EQ(SetError(3, 0, 1.5, -2.25, 0.994, 0), 0);
    // 1.5 becomes 150, or 0x0096. The next word holds -225 in two's complement, 65536 - 225 =
    // 0xFF1F, and 0.994 is cut from 99.4 to 99, or 0x0063.
    EXPECT_EQ(usMain[995], 0x0096);
    EXPECT_EQ(usMain[994], 0xFF1F);
    EXPECT_EQ(usMain[993], 0x0063);
    // Starting from -1 makes an output that GetError leaves alone visible.
    double e[4] = {-1, -1, -1, -1};
    ASSERT_EQ(GetError(0, &e[0], &e[1], &e[2], &e[3]), 0);
    EXPECT_EQ(e[0], 1.5);
    EXPECT_EQ(e[1], -2.25);
    // The word holds 99, which would give 0.99, so the full 0.994 shows that the read does not
    // rest on the word alone.
    EXPECT_EQ(e[2], 0.994);
    EXPECT_EQ(e[3], -1);  // the 9935 has no colour pulse
    EXPECT_EQ(g_blackRuns, 1);
    // Hundredths are cut toward zero, never rounded: 99.6 gives 99, -99.6
    // gives -99.
    ASSERT_EQ(SetError(3, 0, 0.996, -0.996, 0.5, 0), 0);
    EXPECT_EQ(usMain[995], 0x0063);
    EXPECT_EQ(usMain[994], 0xFF9D);
    EXPECT_EQ(usMain[993], 0x0032);
}

// Values past the signed word are accepted and keep the nearest count the
// word holds; the low 16 bits alone would store 327.68 as -327.68.
TEST_F(ColourErrorsTest, ErrorsPastTheWordKeepTheNearestCount) {
    struct Case {
        int chip;
        double x;
        uint16_t word;
        double readBack;
    };
    for (const Case& c : std::vector<Case>{{8, 327.67, 0x7FFF, 327.67},
                                           {8, -327.68, 0x8000, -327.68},
                                           {8, 327.68, 0x7FFF, 327.67},
                                           {8, -327.69, 0x8000, -327.68},
                                           {8, 1000.0, 0x7FFF, 327.67},
                                           {5, 655.36, 0x7FFF, 327.67},
                                           {5, -400.0, 0x8000, -327.68}}) {
        // Needed for each case: the check for exactly one black run fails from the second case on
        // if the counter keeps its value.
        SetUp();
        Start(c.chip, 2);
        // E1 is given the large value on the 9935 alone; the other chip gets 0, so its word 994 is
        // expected to stay 0.
        const double e1 = c.chip == 8 ? c.x : 0.0;
        ASSERT_EQ(SetError(3, 0, c.x, e1, c.x, 10), 0) << c.chip << " " << c.x;
        EXPECT_EQ(usMain[995], c.word) << c.x;
        EXPECT_EQ(usMain[993], c.word) << c.x;
        EXPECT_EQ(usMain[994], c.chip == 8 ? c.word : 0) << c.x;
        // An input beyond the range reads back as the clamped count, not as the number passed in:
        // 1000.0 is held as 32767 hundredths and returns 327.67.
        double e[4] = {};
        GetError(0, &e[0], &e[1], &e[2], &e[3]);
        EXPECT_EQ(e[0], c.readBack) << c.x;
        EXPECT_EQ(e[2], c.readBack) << c.x;
        EXPECT_EQ(g_blackRuns, 1) << c.x;
    }
    // No number at all is refused and changes nothing.
    SetUp();
    Start(8);
    // NaN gives the same result code, 6, as a pulse out of range; on the second chip it is the
    // pulse that is NaN while the errors are valid.
    EXPECT_EQ(SetError(3, 0, NAN, 0, 0, 0), 6);
    EXPECT_EQ(usMain[995], 0);
    Start(5, 2);
    EXPECT_EQ(SetError(3, 0, 1, 0, 1, NAN), 6);
    EXPECT_EQ(usMain[995], 0);
}

TEST_F(ColourErrorsTest, GreenE0IsCommonOnThe9929And9930And9961Families) {
    struct Case {
        int chip, version;
        bool common;
    };
    for (const Case& c : std::vector<Case>{{4, 0, true},
                                           {10, 2, true},
                                           {4, 8, true},
                                           {6, 5, true},
                                           {6, 0, true},
                                           {5, 2, true},
                                           {7, 2, false},
                                           {9, 2, false},
                                           {20, 0, false},
                                           {8, 0, false}}) {
        SetUp();
        Start(c.chip, c.version);
        // Colour 1 is green, whose E0 goes to word 992 as 2.5 * 100 = 250. Where E0 is common the
        // same count also lands in 995 and 989 and red's held value follows, so setting green
        // overwrites an earlier red E0.
        ASSERT_EQ(SetError(3, 1, 2.5, 0.0, 1.25, 10), 0) << c.chip;
        EXPECT_EQ(usMain[992], 250) << c.chip;
        EXPECT_EQ(usMain[995], c.common ? 250 : 0) << c.chip << " v" << c.version;
        EXPECT_EQ(usMain[989], c.common ? 250 : 0) << c.chip << " v" << c.version;
        EXPECT_EQ(m_dErrorSet0R, c.common ? 2.5 : 0.0) << c.chip;
        EXPECT_EQ(m_dErrorSet0G, 2.5) << c.chip;
    }
}

TEST_F(ColourErrorsTest, EqualValuesTwiceSkipTheBlackSearch) {
    Start(5, 2);
    ASSERT_EQ(SetError(3, 0, 1.0, 0.0, 2.0, 10), 0);
    EXPECT_EQ(g_blackRuns, 1);
    // Put back to 1 so that the next call shows whether it rewrote: a skipped call leaves it at 1.
    m_n16to16DirectMode = 1;
    const uint16_t before = usMain[995];
    ASSERT_EQ(SetError(3, 0, 1.0, 7.0, 2.0, 10), 0);  // E1 takes no part
    EXPECT_EQ(g_blackRuns, 1);
    EXPECT_EQ(m_n16to16DirectMode, 1);
    EXPECT_EQ(usMain[995], before);
    // A fractional pulse reads back truncated: every call rewrites.
    ASSERT_EQ(SetError(3, 0, 1.0, 0.0, 2.0, 10.5), 0);
    ASSERT_EQ(SetError(3, 0, 1.0, 0.0, 2.0, 10.5), 0);
    EXPECT_EQ(g_blackRuns, 3);
}

// Which values a repeated call compares before it rewrites: E0, E2 and P on
// the members with channel fields, E0, E1 and P on the 9931, the three
// errors on the 9935 (which has no pulse).
TEST_F(ColourErrorsTest, WhichValuesARepeatedCallCompares) {
    // Each case changes one value against the first call of 1.0, 0.0, 2.0 and pulse 10, so a
    // rewrite can be put down to that value alone.
    struct Case {
        const char* name;
        int chip;
        double e0, e1, e2, p;
        bool rewrites;
    } const cases[] = {
        {"9961 E0", 5, 2.0, 0, 2.0, 10, true},    {"9961 E1", 5, 1.0, 7.0, 2.0, 10, false},
        {"9961 E2", 5, 1.0, 0, 3.0, 10, true},    {"9961 P", 5, 1.0, 0, 2.0, 11, true},
        {"9931 E1", 20, 1.0, 7.0, 2.0, 10, true}, {"9931 E2", 20, 1.0, 0, 3.0, 10, false},
        {"9931 P", 20, 1.0, 0, 2.0, 11, true},    {"9935 E1", 8, 1.0, 7.0, 2.0, 10, true},
        {"9935 E2", 8, 1.0, 0, 3.0, 10, true},    {"9935 P", 8, 1.0, 0, 2.0, 11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Start(c.chip, 2);
        ASSERT_EQ(SetError(3, 0, 1.0, 0.0, 2.0, 10), 0);
        ASSERT_EQ(g_blackRuns, 1);
        m_n16to16DirectMode = 1;
        ASSERT_EQ(SetError(3, 0, c.e0, c.e1, c.e2, c.p), 0);
        EXPECT_EQ(g_blackRuns, c.rewrites ? 2 : 1);
        EXPECT_EQ(m_n16to16DirectMode, c.rewrites ? 0 : 1);
    }
}

TEST_F(ColourErrorsTest, The9961ColourPulseAndNoPulse) {
    Start(5, 2);
    ASSERT_EQ(SetError(3, 0, 0, 0, 0, 12), 0);  // red on channel 1
    EXPECT_EQ(Field(IP_ADDR + 1, 4, 9), 12);
    // The fixed-OE word holds the colour pulse plus m_nPulse, here 12 + 5 = 17.
    EXPECT_EQ(OePulse(31), 12 + 5);
    for (int w = 56; w <= 58; ++w) EXPECT_EQ(Field(LS9929ADDR + w, 3, 3), 1) << w;
    // 63 stands for no colour pulse: the channel field keeps 63, but the fixed-OE word falls back
    // to 5 + 5 = 10 and the channel's bit in the three words is cleared.
    ASSERT_EQ(SetError(3, 0, 0, 0, 0, 63), 0);
    EXPECT_EQ(Field(IP_ADDR + 1, 4, 9), 63);
    EXPECT_EQ(OePulse(31), 5 + 5);  // the low level itself
    for (int w = 56; w <= 58; ++w) EXPECT_EQ(Field(LS9929ADDR + w, 3, 3), 0) << w;
    double e0, e1, e2, p = 0;
    ASSERT_EQ(GetError(0, &e0, &e1, &e2, &p), 0);
    EXPECT_EQ(p, 63);
    // Blue goes to channel 3: field IP_ADDR + 1 bits 10-15, word 29, bit 5.
    ASSERT_EQ(SetError(3, 2, 0, 0, 0, 20), 0);
    EXPECT_EQ(Field(IP_ADDR + 1, 10, 15), 20);
    EXPECT_EQ(OePulse(29), 25);
    EXPECT_EQ(Field(LS9929ADDR + 57, 5, 5), 1);
    // A field below the low level reads as the low level.
    usMain[IP_ADDR + 2] = 0;
    ASSERT_EQ(GetError(1, &e0, &e1, &e2, &p), 0);
    EXPECT_EQ(p, 5);
}

// New 9919, blue on channel 1: the first word adds blue's first line.
TEST_F(ColourErrorsTest, The9919NewWritesBothWordsAndClearsTheirFlags) {
    Start(7, 2);
    m_nNew9919 = 1;
    m_nFirstLineB = 2;
    m_rgbSeq = 1;
    // The flags are raised first, since a flag that was 0 from the start could not show that
    // SetError clears it.
    for (int n : {93, 96}) SetBit16(978 - gMaxLineOffset + n / 16, n % 16, n % 16, 1, true, false);
    ASSERT_EQ(RaiseFlag(93, true), 1);
    ASSERT_EQ(SetError(3, 2, 0, 0, 0, 10), 0);
    // Word 93 gets 10 + 5 + 2 with blue's first line, word 96 just 10 + 5.
    EXPECT_EQ(OePulse(93), 17);
    EXPECT_EQ(OePulse(96), 15);
    EXPECT_EQ(RaiseFlag(93, true), 0);
    EXPECT_EQ(RaiseFlag(96, true), 0);
    EXPECT_EQ(Field(IP_ADDR + 1, 4, 9), 10);
    EXPECT_EQ(Field(934, 2, 3), 1);  // blue's mode bits
    m_nFirstLineB = 0;
}

// The fixed-OE word of the colour's channel gets P + m_nPulse and its raise
// flag is cleared (shifted addressing where the member table says so; only
// from version 2 on, but always on the 9929 of version 4).
TEST_F(ColourErrorsTest, FixedOeWordOfEachMember) {
    struct Case {
        const char* name;
        int chip, version, mode, card, order, colour, word;
        bool shifted, cleared;
    } const cases[] = {
        {"9930 green", 6, 2, 0, 0, 0, 1, 30, true, true},
        {"9930 of the 9929 version 3", 4, 3, 0, 0, 0, 0, 29, true, true},
        {"9930 version 5 blue", 6, 5, 0, 0, 0, 2, 63, true, true},
        {"9926 version 8 red", 10, 8, 0, 0, 0, 0, 61, true, true},
        {"9917 red", 9, 2, 0, 0, 0, 0, 91, true, true},
        {"9917 blue", 9, 2, 0, 0, 0, 2, 93, true, true},
        {"9919 red without the new mode", 7, 2, 0, 0, 0, 0, 93, true, true},
        {"9919 version 1 keeps the flag", 7, 1, 0, 0, 0, 0, 93, true, false},
        {"9961 version 1 keeps the flag", 5, 1, 0, 0, 0, 0, 31, false, false},
        {"9961 blue", 5, 2, 0, 0, 0, 2, 29, false, true},
        {"9929 version 4 green", 4, 4, 0, 0, 0, 1, 30, false, true},
        {"9929 version 4 card 3", 4, 4, 0, 3, 0, 1, 30, true, true},
        {"9929 green in order 3", 4, 2, 0, 0, 3, 1, 42, false, true},
        {"9929 red on card 3", 4, 2, 0, 3, 0, 0, 37, true, true},
        {"9929 blue in mode 2", 4, 2, 2, 0, 0, 2, 21, false, true},
        {"9929 green in mode 10", 4, 2, 10, 0, 0, 1, 58, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Start(c.chip, c.version);
        m_n9739Mode = c.mode;
        m_nControlCardId = c.card;
        m_rgbSeq = c.order;
        // A first line other than zero is set on purpose: the expected 14 is 9 + 5, so these cases
        // show that it is not added to the word.
        m_nFirstLineR = 4;
        const int n = c.word;
        // The flag has to be raised with the same addressing that is read back, or the check would
        // look at a different bit.
        SetBit16(978 - gMaxLineOffset + n / 16, n % 16, n % 16, 1, c.shifted, false);
        ASSERT_EQ(RaiseFlag(n, c.shifted), 1);
        ASSERT_EQ(SetError(3, c.colour, 0, 0, 0, 9), 0);
        EXPECT_EQ(OePulse(n), 14);
        // The two version 1 cases still get the new pulse in the word; just the flag is left
        // raised.
        EXPECT_EQ(RaiseFlag(n, c.shifted), c.cleared ? 0 : 1);
        m_nFirstLineR = 0;
        m_nControlCardId = 0;
        m_rgbSeq = 0;
    }
    // The 9919 mode bits: 2 for no colour pulse.
    SetUp();
    Start(7, 2);
    ASSERT_EQ(SetError(3, 0, 0, 0, 0, 63), 0);
    EXPECT_EQ(Field(930, 2, 3), 2);
    ASSERT_EQ(SetError(3, 0, 0, 0, 0, 9), 0);
    EXPECT_EQ(Field(930, 2, 3), 3);
}

TEST_F(ColourErrorsTest, The9929TripledModesSwapTheOuterChannels) {
    struct Case {
        int mode;
        int word;
    };
    for (const Case& c : {Case{10, 87}, Case{11, 87}, Case{2, 63}}) {
        SetUp();
        Start(4, 2);
        m_n9739Mode = c.mode;
        // Red's pulse goes to bits 10 to 15 in these modes, and GetError must apply the same swap
        // to find the 9 again.
        ASSERT_EQ(SetError(3, 0, 0, 0, 0, 9), 0);
        EXPECT_EQ(usMain[IP_ADDR + 1] >> 10, 9) << c.mode;
        EXPECT_EQ(usMain[FIXOEADDR + c.word] >> 3, 14) << c.mode;
        double e0, e1, e2, p = 0;
        ASSERT_EQ(GetError(0, &e0, &e1, &e2, &p), 0);
        EXPECT_EQ(p, 9) << c.mode;
    }
    // Other modes and versions: both words of the channel, and red's E1.
    SetUp();
    Start(4, 2);
    ASSERT_EQ(SetError(3, 0, 0, 1.5, 0, 9), 0);
    EXPECT_EQ(usMain[FIXOEADDR + 42] >> 3, 14);
    EXPECT_EQ(usMain[FIXOEADDR + 37] >> 3, 14);
    EXPECT_EQ(usMain[994], 150);
    // The E1 passed in reaches word 994 as 150 hundredths, while the held red E1 stays at 0.
    EXPECT_EQ(m_dErrorSet1R, 0.0);
}

TEST_F(ColourErrorsTest, AnOrderBeyondFiveChangesOnlyTheErrorValues) {
    Start(7, 2);
    // No channel belongs to this order, so the channel fields and fixed-OE words stay 0, yet the
    // mode bits and error words are still written.
    m_rgbSeq = 6;
    ASSERT_EQ(SetError(3, 0, 1.0, 0, 2.0, 10), 0);
    EXPECT_EQ(usMain[IP_ADDR + 1], 0);
    EXPECT_EQ(usMain[IP_ADDR + 2], 0);
    for (int n = 0; n < 100; ++n) EXPECT_EQ(usMain[FIXOEADDR + n], 0) << n;
    EXPECT_EQ(Field(930, 2, 3), 3);
    EXPECT_EQ(usMain[995], 100);
    EXPECT_EQ(usMain[993], 200);
}

TEST_F(ColourErrorsTest, The9931KeepsItsPulseAsTheLaterLinesCurrent) {
    Start(20);
    // The pulse is seven bits wide here, so 128 is refused while 100, which is past the limit of
    // 63 on other chips, is accepted.
    EXPECT_EQ(SetError(3, 0, 0, 0, 0, 128), 6);
    ASSERT_EQ(SetError(3, 0, 1.0, 2.0, 3.0, 100), 0);
    EXPECT_EQ(usMain[957] & 0x7F, 100);
    EXPECT_EQ(m_nCurrentNotFirstLineR, 100);
    EXPECT_EQ(usMain[995], 100);
    EXPECT_EQ(usMain[994], 200);
    EXPECT_EQ(usMain[993], 0);  // E2 is not stored
    // Blue has its own word, 956, next to red's 957.
    ASSERT_EQ(SetError(3, 2, 0, 0, 0, 7), 0);
    EXPECT_EQ(usMain[956] & 0x7F, 7);
    double e0, e1, e2, p = 0;
    ASSERT_EQ(GetError(2, &e0, &e1, &e2, &p), 0);
    EXPECT_EQ(p, 7);
}

TEST_F(ColourErrorsTest, The9918KeepsOnlyThePulseInItsWords) {
    Start(0);
    ASSERT_EQ(SetError(3, 2, 9, 9, 9, 12.345), 0);
    // The pulse is kept in hundredths cut toward zero: 12.345 becomes 1234 and reads back as
    // 12.34. The three errors of 9 are dropped, and GetError hands the pulse out in all four
    // outputs.
    EXPECT_EQ(uData[99], 1234u);
    EXPECT_EQ(g_blackRuns, 0);
    double e[4] = {};
    ASSERT_EQ(GetError(2, &e[0], &e[1], &e[2], &e[3]), 0);
    for (double v : e) EXPECT_EQ(v, 12.34);
    // A negative pulse is accepted on this chip and keeps its sign through the stored word.
    ASSERT_EQ(SetError(3, 0, 0, 0, 0, -1.5), 0);
    ASSERT_EQ(GetError(0, &e[0], &e[1], &e[2], &e[3]), 0);
    EXPECT_EQ(e[3], -1.5);
}

TEST_F(ColourErrorsTest, TheDu9832ReportsZeros) {
    Start(22);
    double e[4] = {1, 1, 1, 1};
    // The call succeeds, but none of its values can be read back.
    EXPECT_EQ(SetError(3, 0, 1, 1, 1, 10), 0);
    ASSERT_EQ(GetError(0, &e[0], &e[1], &e[2], &e[3]), 0);
    for (double v : e) EXPECT_EQ(v, 0.0);
    bLoad = 0;
    // A marker value: when no configuration is loaded, GetError must return 5 and leave the
    // caller's variable as it was.
    e[0] = 7;
    EXPECT_EQ(GetError(0, &e[0], &e[1], &e[2], &e[3]), 5);
    EXPECT_EQ(e[0], 7);
}

}  // namespace
