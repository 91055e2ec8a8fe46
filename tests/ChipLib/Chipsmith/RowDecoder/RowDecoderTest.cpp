// Row-decoder mode, row phase, duty ratio, OE delay, JiangPing flag, error
// begin and PCB version.
#include "DecoderFixture.h"

namespace {

TEST_F(DecoderTest, RowDecoderMode) {
    Image(4, 0);
    m_nScan = 16;
    EXPECT_EQ(Set9739Mode(20), 0);
    EXPECT_EQ(m_n9739Mode, 7);
    EXPECT_EQ(m_n9737cyang, 1);
    EXPECT_EQ(usMain[981] >> 15, 1);
    EXPECT_EQ((usMain[1020] >> 3) & 31, 7);
    EXPECT_EQ(usMain[11] >> 13, 6);
    int mode = 0;
    Get9739Mode(&mode);
    EXPECT_EQ(mode, 20);
    m_n16to16DirectMode = 1;
    EXPECT_EQ(Set9739Mode(20), 0);
    EXPECT_EQ(m_n16to16DirectMode, 1);
    EXPECT_EQ(Set9739Mode(7), 0);
    EXPECT_EQ(m_n9737cyang, 0);
    EXPECT_EQ(usMain[981] >> 15, 0);
    Get9739Mode(&mode);
    EXPECT_EQ(mode, 7);
    EXPECT_EQ(m_n16to16DirectMode, 0);

    // Mode 19: line-decoder bits and the pulse sum as row timing.
    m_nPulse = 4;
    m_nLowPulse = 5;
    EXPECT_EQ(Set9739Mode(19), 0);
    EXPECT_EQ((usMain[44] >> 1) & 31, 1 | (12 << 1));
    EXPECT_EQ((usMain[13] >> 8) & 63, 9);
    EXPECT_EQ((usMain[47] >> 4) & 3, 1);
    // Mode 25 writes only the mode field.
    usMain[11] = 0;
    EXPECT_EQ(Set9739Mode(25), 0);
    EXPECT_EQ((usMain[1020] >> 3) & 31, 25);
    EXPECT_EQ(usMain[11], 0);

    struct SRefused {
        int chip, mode, rc;
    };
    const SRefused refused[] = {{5, 6, 1},  {10, 2, 1}, {7, 11, 1}, {9, 10, 1},
                                {4, 32, 6}, {4, -1, 6}, {4, 2, 0}};
    for (const auto& r : refused) {
        SetUp();
        Image(r.chip, 0);
        EXPECT_EQ(Set9739Mode(r.mode), r.rc) << r.chip << " " << r.mode;
    }
    bLoad = 0;
    EXPECT_EQ(Set9739Mode(1), 5);
    EXPECT_EQ(Get9739Mode(&mode), 5);
}

TEST_F(DecoderTest, RowDutyRatio) {
    struct SCase {
        int frequence;
        double percent[7];
    };
    const SCase cases[] = {
        {8, {12.5, 25, 37.5, 50, 62.5, 75, 87.5}},
        {3, {100.0 / 3, 100.0 / 3, 100.0 / 3, 200.0 / 3, 200.0 / 3, 200.0 / 3, 200.0 / 3}},
    };
    for (const auto& c : cases) {
        SetUp();
        Image(4, 0);
        frequence = c.frequence;
        double p[7] = {0, 0, 0, 0, 0, 0, 0};
        int index = -1;
        EXPECT_EQ(GetRowDutyRation(p, &index), 0);
        for (int i = 0; i < 7; ++i) EXPECT_NEAR(p[i], c.percent[i], 1e-9) << c.frequence << i;
        EXPECT_EQ(index, 3);
    }
    // Index 0 at divider 4: -3/4 + 0.5 is below 0, so the step rises to -1.
    frequence = 4;
    EXPECT_EQ(SetRowDutyRation(0), 0);
    EXPECT_EQ((usMain[18] >> 2) & 7, 1 | 4);
    int index = 0;
    GetRowDutyRation(nullptr, &index);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(SetRowDutyRation(6), 0);
    GetRowDutyRation(nullptr, &index);
    EXPECT_EQ(index, 4);
}

TEST_F(DecoderTest, RowPhaseDelayAndJiangPing) {
    // Mode 9 keeps the phase in fixed-OE entry 4, at least the pulse sum.
    Image(4, 0);
    m_n9739Mode = 9;
    m_nPulse = 7;
    m_nLowPulse = 7;
    gMaxLineOffset = 6;
    usMain[972] = 0xFFFF;
    EXPECT_EQ(SetRowPhase(10), 0);
    int phase = 0;
    GetRowPhase(&phase);
    EXPECT_EQ(phase, 14);
    EXPECT_EQ(usMain[262 + 4] >> 3, 14);
    EXPECT_EQ(usMain[972], 0xFFEF);
    EXPECT_EQ(SetRowPhase(64), 6);

    // Other modes split the phase over two IP words.
    m_n9739Mode = 0;
    EXPECT_EQ(SetRowPhase(45), 0);
    EXPECT_EQ(usMain[17] >> 12, 13);
    EXPECT_EQ(usMain[18] & 3, 2);
    GetRowPhase(&phase);
    EXPECT_EQ(phase, 45);

    // Default row phase: min(31, 2 x 40 - 3) and min(63, 1.5 x 40).
    dFrequence = 40.0;
    GetDefaultRowPhase9929(&phase);
    EXPECT_EQ(phase, 31);
    SetUp();
    Image(8, 9);
    dFrequence = 40.0;
    GetDefaultRowPhase9929(&phase);
    EXPECT_EQ(phase, 60);

    SetUp();
    Image(4, 0);
    EXPECT_EQ(SetRowOEDelay(3), 0);
    EXPECT_EQ((usMain[18] >> 5) & 3, 3);
    EXPECT_EQ(SetRowOEDelay(4), 6);
    m_n9739Mode = 19;
    EXPECT_EQ(SetRowOEDelay(63), 0);
    int delay = 0;
    GetRowOEDelay(&delay);
    EXPECT_EQ(delay, 63);
    EXPECT_EQ(SetRowOEDelay(64), 6);

    EXPECT_EQ(SetRowJiangPing(1), 0);
    EXPECT_EQ((usMain[18] >> 8) & 1, 1);
    EXPECT_EQ(SetRowJiangPing(2), 6);
    Start(2);
    bLoad = 1;
    EXPECT_EQ(SetRowJiangPing(1), 7);
    EXPECT_EQ(GetRowJiangPing(&delay), 7);
}

// The row phase of modes 9 and 19, the JiangPing flag, the 9936's row mode
// and the error begin feed the black time: each change recomputes it (word
// 1013 is rewritten from the black-level factor), an unchanged value does not.
TEST_F(DecoderTest, RowSettingsRecomputeTheBlackTime) {
    struct SCase {
        const char* what;
        int chip, version, mode;
        int (*set)(int);
        int value;
        bool unchangedWritesNone;
    };
    const SCase cases[] = {
        {"row phase, mode 9", 8, 7, 9, SetRowPhase, 30, true},
        {"row phase, mode 19", 8, 7, 19, SetRowPhase, 30, true},
        {"JiangPing flag", 8, 7, 2, SetRowJiangPing, 1, true},
        // The 9936 path has no equality test.
        {"9936 row mode", 17, 0, 2, SetRowMode, 2, false},
        {"error begin, 9929", 4, 0, 0, SetErrorBegin9929, 100, true},
        // The 9919 keeps no error begin: only the black time follows.
        {"error begin, 9919", 7, 0, 0, SetErrorBegin9929, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Image(c.chip, c.version);
        m_n9739Mode = c.mode;
        Tsclk = 100;
        m_nFieldFrequence = 60;
        m_dDeltaK = 0.123456;
        usMain[1013] = 77;
        ASSERT_EQ(c.set(c.value), 0);
        EXPECT_NE(usMain[1013], 77);
        EXPECT_EQ(usMain[1013], static_cast<uint16_t>(10000 * m_dDeltaK));
        if (!c.unchangedWritesNone) continue;
        usMain[1013] = 77;
        ASSERT_EQ(c.set(c.value), 0);
        EXPECT_EQ(usMain[1013], 77);
    }
}

TEST_F(DecoderTest, ErrorBeginAndPcbVersion) {
    struct SCase {
        const char* name;
        int chip, version, mode, fixoe;
        int entries[3];
        int value;
    };
    const SCase cases[] = {
        {"9929 mode 0", 4, 0, 0, 262, {36, 41, -1}, 10},
        {"9929 mode 2", 4, 0, 2, 275, {20, 41, 62}, 10},
        {"9929 v8", 4, 8, 0, 345, {60, -1, -1}, 10},
        {"9961", 5, 0, 0, 214, {28, -1, -1}, 5},
    };
    for (const auto& c : cases) {
        SetUp();
        Image(c.chip, c.version);
        m_n9739Mode = c.mode;
        FIXOEADDR = c.fixoe;
        m_nPulse = 2;
        m_nLowPulse = 3;
        EXPECT_EQ(SetErrorBegin9929(3), 0) << c.name;
        for (int e : c.entries) {
            if (e >= 0) {
                EXPECT_EQ(usMain[c.fixoe + e] >> 3, c.value) << c.name << " " << e;
            }
        }
        int width = 0;
        GetErrorBegin9929(&width);
        EXPECT_EQ(width, c.value) << c.name;
    }
    // The 9919 keeps no entry: the pulse sum is reported.
    SetUp();
    Image(7, 0);
    m_nPulse = 2;
    m_nLowPulse = 3;
    m_n16to16DirectMode = 1;
    EXPECT_EQ(SetErrorBegin9929(20), 0);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    int width = 0;
    GetErrorBegin9929(&width);
    EXPECT_EQ(width, 5);
    Start(8);
    bLoad = 1;
    EXPECT_EQ(SetErrorBegin9929(20), 1);

    SetUp();
    Image(4, 0);
    m_n9739Mode = 1;
    EXPECT_EQ(SetPCBVersion(1), 0);
    EXPECT_EQ((usMain[18] >> 9) & 1, 1);
    EXPECT_EQ((usMain[1017] >> 7) & 1, 1);
    m_n9739Mode = 0;
    usMain[18] = usMain[1017] = 0;
    EXPECT_EQ(SetPCBVersion(1), 0);
    EXPECT_EQ(usMain[18] | usMain[1017], 0);
    int version = 5;
    GetPCBVersion(&version);
    EXPECT_EQ(version, 0);
}

}  // namespace
