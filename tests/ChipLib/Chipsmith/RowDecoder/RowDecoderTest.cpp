// Row-decoder mode, row phase, duty ratio, OE delay, JiangPing flag, error
// begin and PCB version.
#include "DecoderFixture.h"

#include <algorithm>
#include <vector>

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

// Every row of the mode table: decoder type code (word 11 bits 13-15),
// extension bit (word 18 bit 9), option field (word 47 bits 4-5), row timing
// (word 13 bits 8-13, 5 when not written), word 44 and the 9737 polarity
// bit (word 981 bit 15), each written from a known other value.
TEST_F(DecoderTest, RowDecoderModeTable) {
    struct SRow {
        int mode, startColor3, type, ext, option, timing;
        uint16_t w44, polarity;
    };
    // Word 44 starts at 0xC001 and word 981 at 0x8000 (0 before mode 20).
    // Modes 9, 12, 16 and 17 write 22 and then the banking mode and pull
    // voltage rewrite bits 9-13 of it as line-decoder parameters: mode 9
    // (0 x 8 | 3) + 7 = 10, mode 12 (3 x 4 | 3) + 9 = 24, modes 16 and 17
    // bits 9-12 = 2 and 6 (bit 13 of 22 is clear).
    const SRow rows[] = {
        {0, 1, 3, 1, 0, 22, 0xC001, 0x8000},
        {0, 0, 0, 0, 0, 22, 0xC001, 0x8000},
        {1, 0, 2, 0, 0, 22, 0xC001, 0x8000},
        {2, 0, 1, 0, 0, 5, 0xC001, 0x8000},
        {3, 0, 3, 0, 0, 22, 0xC005, 0x8000},
        {4, 0, 4, 0, 0, 22, 0xC001, 0x8000},
        {5, 0, 5, 0, 0, 22, 0xC001, 0x8000},
        {6, 0, 6, 0, 0, 5, 0xC001, 0},
        {7, 0, 7, 0, 0, 5, 0xC001, 0},
        {8, 0, 0, 1, 0, 5, 0xC001, 0},
        {9, 0, 1, 1, 0, 20, 0xC001, 0x8000},
        {10, 0, 1, 0, 0, 5, 0xC001, 0x8000},
        {11, 0, 1, 0, 0, 5, 0xC001, 0x8000},
        {12, 0, 4, 1, 0, 48, 0xC001, 0x8000},
        {13, 0, 5, 1, 0, 22, 0xC005, 0x8000},
        {14, 0, 6, 1, 0, 22, 0xC001, 0x8000},
        // Scan 20: the total line rewrites the timing with ceil(20 / 8) - 1.
        {15, 0, 7, 1, 0, 2, 0xC032, 0x8000},
        {16, 0, 0, 0, 1, 4, 0xC001, 0x8000},
        {17, 0, 1, 0, 1, 12, 0xC001, 0x8000},
        {18, 0, 2, 0, 1, 22, 0xC029, 0x8000},
        // Pulse sum 4 + 5.
        {19, 0, 3, 0, 1, 9, 0xC033, 0x8000},
        {20, 0, 6, 0, 0, 5, 0xC001, 0x8000},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message()
                     << "mode " << r.mode << " start colour " << r.startColor3);
        SetUp();
        Image(4, 0);
        m_n9739Mode = 31;
        m_nScan = 20;
        m_nPulse = 4;
        m_nLowPulse = 5;
        m_nStartColor3 = r.startColor3;
        usMain[11] = 0x1FFF & 0x0123;
        usMain[18] = 0;
        usMain[47] = 0;
        usMain[13] = 5 << 8;
        usMain[44] = 0xC001;
        usMain[981] = r.mode == 20 ? 0 : 0x8000;
        ASSERT_EQ(Set9739Mode(r.mode), 0);
        EXPECT_EQ(usMain[11] >> 13, r.type);
        EXPECT_EQ(usMain[11] & 0x1FFF, 0x0123);
        EXPECT_EQ((usMain[18] >> 9) & 1, r.ext);
        EXPECT_EQ((usMain[47] >> 4) & 3, r.option);
        EXPECT_EQ((usMain[13] >> 8) & 63, r.timing);
        EXPECT_EQ(usMain[44], r.w44);
        EXPECT_EQ(usMain[981], r.polarity);
        EXPECT_EQ((usMain[1020] >> 3) & 31, r.mode == 20 ? 7 : r.mode);
    }
    // The 9935 waits 24 column-banking clocks in mode 9 and 12 in the others.
    for (int mode : {9, 1}) {
        SetUp();
        Image(8, 7);
        m_n9739Mode = 31;
        m_nPulse = 1;
        m_nLowPulse = 1;
        m_nColBankingWaitingTime = 0;
        ASSERT_EQ(Set9739Mode(mode), 0);
        EXPECT_EQ(m_nColBankingWaitingTime, mode == 9 ? 24 : 12) << mode;
    }
}

// Row mode 3 needs 32 flexible-OE groups of two lines for 64 lines, one more
// than the region holds: refused with 7, the total line that was set first
// kept; the 9936 keeps its row mode apart, without the equality test.
TEST_F(DecoderTest, RowModeAndItsFlexibleRegion) {
    Image(4, 0);
    m_n9739Mode = 7;
    m_nScan = 64;
    m_nRowChargeMode = 0;
    LS9737ADDR = 198;
    usMain[986] = 0;
    m_n16to16DirectMode = 1;
    EXPECT_EQ(SetRowMode(3), 7);
    EXPECT_EQ(m_nRowChargeMode, 0);
    EXPECT_EQ(usMain[986], 0);
    EXPECT_EQ(m_nTotalLine, 64);
    EXPECT_EQ(usMain[982], 64);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    // Row mode 2: 16 groups of four lines, region at 198 + 40 x 16.
    EXPECT_EQ(SetRowMode(2), 0);
    EXPECT_EQ(FLEXOEADDR, 838);
    EXPECT_EQ((usMain[986] >> 12) & 3, 2);
    int rowMode = 0;
    GetRowMode(&rowMode);
    EXPECT_EQ(rowMode, 2);
    EXPECT_EQ(SetRowMode(4), 6);
    m_n16to16DirectMode = 1;
    EXPECT_EQ(SetRowMode(2), 0);
    EXPECT_EQ(m_n16to16DirectMode, 1);

    SetUp();
    Image(17, 0);
    m_nRowChargeMode = 1;
    m_n16to16DirectMode = 1;
    EXPECT_EQ(SetRowMode(2), 0);
    EXPECT_EQ(m_n481Mode, 2);
    EXPECT_EQ(m_nRowChargeMode, 1);
    EXPECT_EQ(m_n16to16DirectMode, 1);
    GetRowMode(&rowMode);
    EXPECT_EQ(rowMode, 2);
    bLoad = 0;
    EXPECT_EQ(SetRowMode(1), 5);
    EXPECT_EQ(GetRowMode(&rowMode), 5);
}

// In modes 9 and 19 the 9935 of versions 9 and 10, the 9935B and the 9936
// keep the phase in three fixed-OE entries 9 apart and clear line-enable bit
// k - 4; the other chips keep one entry and clear bit k.
TEST_F(DecoderTest, RowPhaseEntriesPerChip) {
    struct SCase {
        int chip, version, mode, copies, enableBit;
    };
    const SCase cases[] = {{8, 9, 9, 3, 0},  {8, 10, 19, 3, 4}, {12, 0, 19, 3, 4},
                           {17, 0, 9, 3, 0}, {8, 7, 19, 1, 8},  {4, 0, 9, 1, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "chip " << c.chip << " v" << c.version << " mode " << c.mode);
        SetUp();
        Image(c.chip, c.version, c.mode);
        m_n9739Mode = c.mode;
        m_nPulse = 1;
        m_nLowPulse = 1;
        gMaxLineOffset = 6;
        usMain[972] = 0xFFFF;
        const int k = c.mode == 9 ? 4 : 8;
        ASSERT_EQ(SetRowPhase(30), 0);
        for (int copy = 0; copy < 3; ++copy) {
            uint16_t v = 0;
            GetBit16(FIXOEADDR + k + 9 * copy, 3, 15, &v, false, false);
            EXPECT_EQ(v, copy < c.copies ? 30 : 0) << copy;
        }
        uint16_t enable = 0;
        GetBit16(972, 0, 15, &enable, false, false);
        EXPECT_EQ(enable, 0xFFFF & ~(1u << c.enableBit));
        int phase = 0;
        GetRowPhase(&phase);
        EXPECT_EQ(phase, 30);
    }
}

// After the mode's own fields: the default total line of modes that have one
// (twice the scan in mode 6), and the start scans, forced in mode 6 and read
// from words 997 and 996 in the others.
TEST_F(DecoderTest, RowDecoderModeSetsTotalLineAndStartScans) {
    Image(4, 0);
    m_nScan = 16;
    ASSERT_EQ(Set9739Mode(6), 0);
    EXPECT_EQ(m_nTotalLine, 32);
    EXPECT_EQ(usMain[982], 32);
    EXPECT_EQ(m_nStartScan0, 23);
    EXPECT_EQ(m_nStartScan2, 32);
    usMain[997] = 0x0305;
    usMain[996] = 0x0700;
    ASSERT_EQ(Set9739Mode(25), 0);
    EXPECT_EQ(m_nTotalLine, 32);  // mode 25 has no total line
    EXPECT_EQ(m_nStartScan0, 5);
    EXPECT_EQ(m_nStartScan1, 3);
    EXPECT_EQ(m_nStartScan2, 16);
    EXPECT_EQ(m_nStartScan3, 7);
}

// The row phase outside modes 9 and 19 clears the direct mode only when it
// changes.
TEST_F(DecoderTest, RowPhaseOfTheIpWordsClearsTheDirectModeOnChange) {
    Image(4, 0);
    m_n16to16DirectMode = 1;
    ASSERT_EQ(SetRowPhase(45), 0);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    m_n16to16DirectMode = 1;
    ASSERT_EQ(SetRowPhase(45), 0);
    EXPECT_EQ(m_n16to16DirectMode, 1);
}

// The DU9832 accepts the row duty ratio and JiangPing and ignores them, ahead
// of every range test, and leaves the duty outputs as they were.
TEST_F(DecoderTest, DU9832IgnoresTheRowDutyAndJiangPing) {
    Image(22, 0);
    frequence = 8;
    for (auto& w : usMain) w = 0;
    EXPECT_EQ(SetRowDutyRation(0), 0);
    EXPECT_EQ(SetRowJiangPing(2), 0);
    EXPECT_EQ(SetRowJiangPing(1), 0);
    EXPECT_EQ(usMain[18], 0);
    double percent[7] = {-1, -1, -1, -1, -1, -1, -1};
    int index = -1;
    EXPECT_EQ(GetRowDutyRation(percent, &index), 0);
    EXPECT_EQ(index, -1);
    for (double p : percent) EXPECT_EQ(p, -1);
}

// The default row phase's limit of 31 holds for the 9929 family, the 9930
// and the 9931 outside control card 2; the other chips go to 63, the 9935
// family from 1.5 x the divider.
TEST_F(DecoderTest, DefaultRowPhaseLimitByChip) {
    const struct {
        int chip, version, phase;
    } cases[] = {
        {4, 0, 31}, {10, 0, 31}, {6, 0, 31},  {20, 0, 31}, {5, 0, 63},
        {7, 0, 63}, {9, 0, 63},  {12, 0, 60}, {17, 0, 60},
    };
    for (const auto& c : cases) {
        SetUp();
        Image(c.chip, c.version);
        m_nControlCardId = 1;
        dFrequence = 40.0;
        int phase = -5;
        ASSERT_EQ(GetDefaultRowPhase9929(&phase), 0) << c.chip;
        EXPECT_EQ(phase, c.phase) << c.chip;
    }
}

// The default row phase: control card 2 lifts the 9929's limit to 63, the
// request always clears the direct mode, and a negative default (divider
// below 1.5) is reported but not stored. The OE delay clears the direct mode
// only when it changes, and never in mode 19.
TEST_F(DecoderTest, DefaultRowPhaseAndDelayDirectMode) {
    Image(4, 0);
    m_nControlCardId = 2;
    dFrequence = 40.0;
    m_n16to16DirectMode = 1;
    int phase = 0;
    EXPECT_EQ(GetDefaultRowPhase9929(&phase), 0);
    EXPECT_EQ(phase, 63);  // min(63, 2 x 40 - 3 = 77)
    EXPECT_EQ(m_n16to16DirectMode, 0);
    m_n16to16DirectMode = 1;
    GetDefaultRowPhase9929(&phase);
    EXPECT_EQ(m_n16to16DirectMode, 0);  // also when the phase is unchanged
    dFrequence = 1.0;
    GetDefaultRowPhase9929(&phase);
    EXPECT_EQ(phase, -1);
    GetRowPhase(&phase);
    EXPECT_EQ(phase, 63);

    m_n16to16DirectMode = 1;
    EXPECT_EQ(SetRowOEDelay(0), 0);
    EXPECT_EQ(m_n16to16DirectMode, 1);
    EXPECT_EQ(SetRowOEDelay(2), 0);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    m_n9739Mode = 19;
    m_n16to16DirectMode = 1;
    EXPECT_EQ(SetRowOEDelay(40), 0);
    EXPECT_EQ(m_n16to16DirectMode, 1);
    EXPECT_EQ((usMain[13] >> 8) & 63, 40);
}

// Every row of the error-begin table, read back through the chip's word
// mapping; the getter lifts a stored value below the floor to it.
TEST_F(DecoderTest, ErrorBeginEntriesOfEveryRow) {
    struct SCase {
        const char* name;
        int chip, version, mode;
        std::vector<int> entries;
        int floor;
    };
    const SCase cases[] = {
        {"9930 v5", 6, 5, 0, {60}, 10},
        {"9929 v8", 10, 8, 0, {60}, 10},
        {"chip 13", 13, 0, 0, {60}, 10},
        {"9929 v4", 4, 4, 10, {28}, 10},
        {"9929 mode 10", 4, 0, 10, {28, 57, 86}, 10},
        {"9929 mode 11", 10, 0, 11, {28, 57, 86}, 10},
        {"9929 mode 2", 10, 0, 2, {20, 41, 62}, 10},
        {"9929 mode 0", 10, 0, 0, {36, 41}, 10},
        {"9929 mode 1", 4, 0, 1, {36, 41}, 10},
        {"9930 v0", 6, 0, 0, {28}, 10},
        {"9961", 5, 0, 0, {28}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Image(c.chip, c.version);
        nchipID = c.chip;  // 13 is folded into another chip when started
        m_n9739Mode = c.mode;
        m_nPulse = 2;
        m_nLowPulse = 3;
        ASSERT_EQ(SetErrorBegin9929(40), 0);
        for (int k = 20; k <= 90; ++k) {
            uint16_t v = 0;
            GetBit16(FIXOEADDR + k, 3, 15, &v, false, false);
            const bool listed = std::find(c.entries.begin(), c.entries.end(), k) != c.entries.end();
            EXPECT_EQ(v, listed ? 40 : 0) << k;
        }
        int width = 0;
        GetErrorBegin9929(&width);
        EXPECT_EQ(width, 40);
        SetBit16(FIXOEADDR + c.entries[0], 3, 15, 1, false, false);
        GetErrorBegin9929(&width);
        EXPECT_EQ(width, c.floor);
    }
    SetUp();
    Image(20, 0);
    int width = -1;
    EXPECT_EQ(GetErrorBegin9929(&width), 1);
    EXPECT_EQ(width, -1);
}

// The PCB version bit of modes 7 and 10; a value wider than the bit keeps
// to it instead of spilling into bit 8 of word 1017.
TEST_F(DecoderTest, PcbVersionOfModesSevenAndTen) {
    for (int mode : {7, 10}) {
        SetUp();
        Image(4, 0);
        m_n9739Mode = mode;
        usMain[1017] = 0;
        usMain[18] = 0;
        m_n16to16DirectMode = 1;
        EXPECT_EQ(SetPCBVersion(1), 0);
        EXPECT_EQ(usMain[1017], 1 << 7) << mode;
        EXPECT_EQ(usMain[18], 0) << mode;
        EXPECT_EQ(m_n16to16DirectMode, 0);
        int version = -1;
        GetPCBVersion(&version);
        EXPECT_EQ(version, 1) << mode;
        m_n16to16DirectMode = 1;
        EXPECT_EQ(SetPCBVersion(1), 0);
        EXPECT_EQ(m_n16to16DirectMode, 1);
        EXPECT_EQ(SetPCBVersion(2), 0);
        EXPECT_EQ(usMain[1017], 1 << 7) << mode;
    }
    SetUp();
    Image(4, 0);
    m_n9739Mode = 1;
    usMain[1017] = 0;
    EXPECT_EQ(SetPCBVersion(3), 0);
    EXPECT_EQ(usMain[1017], 1 << 7);
    EXPECT_EQ((usMain[18] >> 9) & 1, 1);
}

}  // namespace
