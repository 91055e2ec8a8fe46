// Largest shift length, duty ratio, Jian mode, default delta K, alternate
// port phase, back mode and the test-data path.
#include <string>

#include "ChipSettingsFixture.h"
#include "DisplaySettings.h"
#include "GammaTables.h"
#include "Oe9929Family.h"
#include "Sc9935Records.h"
#include "TimingSettings.h"

namespace {

class TimingTest : public ChipSettingsTest {
protected:
    void SetUp() override {
        ChipSettingsTest::SetUp();
        Tsclk = 125;
        m_nFieldFrequence = 60;
        m_nScan = 16;
        dFrequence = 2.0;
        m_nSpecial = 0;
        frequence = 8;
        m_nJianMode = 0;
    }
    // Repeat 4 and 80 sub-frames in the records of every family.
    static void Mode480() {
        ScanModeResult& r = m_ResultTable[0];
        r.mode.nRepeat = 4;
        r.mode.nSub = 80;
        r.mode9931.refreshMultiple9931 = 4;
        r.mode9931.subframeCount9931 = 80;
        r.mode9919.refreshMultiple9919 = 4;
        r.mode9919.subframeCount9919 = 80;
        r.mode9935.refreshMultiple9935 = 4;
    }
};

TEST_F(TimingTest, LargestShiftLength) {
    struct SCase {
        const char* name;
        int chip, version, mode, factor;
        int length;
    };
    const SCase cases[] = {
        // 0.95 x 125e6 / (4 x 16 x 60 x 80) / 2 = 193.3
        {"9929", 4, 0, 0, 0, 192},
        {"9931 doubles it", 20, 0, 0, 0, 384},
        {"9930 mode 10 counts the scan three times", 6, 0, 10, 0, 64},
        {"9930 factor 2", 6, 0, 0, 2, 384},
        {"9919", 7, 0, 0, 0, 192},
        {"9919 counts the scan once in mode 10", 7, 0, 10, 0, 192},
        // The 9935 family counts 12 sub-frames: 0.95 x 125e6 / (4 x 16 x 60 x
        // 12) / 2 = 1288.2; in mode 10 the scan counts three times: 429.4.
        {"9935", 8, 9, 0, 0, 1280},
        {"9935 mode 10", 8, 9, 10, 0, 416},
        {"9936", 17, 0, 0, 0, 1280},
        // The 9929 of version 8 takes the 9930's factor: 3 x 193 = 579.
        {"9929 v8 factor 3", 4, 8, 0, 3, 576},
        {"9929 v0 ignores the factor", 4, 0, 0, 3, 192},
    };
    for (const SCase& c : cases) {
        SetUp();
        Chip(c.chip, c.version, c.mode);
        Mode480();
        m_n9930cFactor = c.factor;
        int length = -1;
        ASSERT_EQ(GetMaxShiftLen(&length), 0) << c.name;
        EXPECT_EQ(length, c.length) << c.name;
    }
    Chip(4);
    m_nSpecial = 1;
    m_DefaultPara.nRefreshRate = 3960;
    int length = -1;
    GetMaxShiftLen(&length);
    EXPECT_EQ(length, 160);
    m_DefaultPara.nRefreshRate = 3000;
    GetMaxShiftLen(&length);
    EXPECT_EQ(length, 256);
    // The 9961 has no formula; a mode without sub-frames gives 0.
    SetUp();
    Chip(5);
    length = -1;
    ASSERT_EQ(GetMaxShiftLen(&length), 0);
    EXPECT_EQ(length, -1);
    Chip(4);
    m_nSpecial = 0;
    ASSERT_EQ(GetMaxShiftLen(&length), 0);
    EXPECT_EQ(length, 0);
    bLoad = 0;
    length = -1;
    EXPECT_EQ(GetMaxShiftLen(&length), 5);
    EXPECT_EQ(length, -1);
}

TEST_F(TimingTest, DutyRatioSteps) {
    Chip(4);
    double percent[7] = {};
    int index = -1;
    ASSERT_EQ(GetDutyRation(percent, &index), 0);
    const double eighths[7] = {12.5, 25, 37.5, 50, 62.5, 75, 87.5};
    for (int k = 0; k < 7; ++k) EXPECT_DOUBLE_EQ(percent[k], eighths[k]) << k;
    EXPECT_EQ(index, 3);
    ASSERT_EQ(SetDutyRation(0), 0);
    EXPECT_EQ(Field(6, 15, 15), 1);
    EXPECT_EQ(Field(6, 13, 14), 3);
    GetDutyRation(percent, &index);
    EXPECT_EQ(index, 0);
    // Divider 2: steps at or beyond 0 and 100 % move to the next inside one.
    frequence = 2;
    ASSERT_EQ(SetDutyRation(0), 0);
    GetDutyRation(percent, &index);
    EXPECT_EQ(index, 3);
    for (double p : percent) EXPECT_DOUBLE_EQ(p, 50);
    frequence = 3;
    SetDutyRation(0);
    GetDutyRation(percent, &index);
    EXPECT_EQ(index, 2);
    // From the top step down while the ratio is 1 or more: divider 4 stops at
    // step 1 (0.75), divider 3 at step 0 (2 / 3).
    frequence = 4;
    ASSERT_EQ(SetDutyRation(6), 0);
    EXPECT_EQ(Field(6, 15, 15), 0);
    EXPECT_EQ(Field(6, 13, 14), 1);
    frequence = 3;
    ASSERT_EQ(SetDutyRation(6), 0);
    GetDutyRation(percent, &index);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(SetDutyRation(7), 6);
    EXPECT_EQ(SetDutyRation(-1), 6);
}

TEST_F(TimingTest, JianModeByFirmwareVersion) {
    Chip(4);
    m_nJianMode = 1;
    usMain[998] = 1 << 14;
    m_nIPVersion = 210;
    ASSERT_EQ(SetJianMode(0), 0);
    EXPECT_EQ(m_nJianMode, 1);
    m_nIPVersion = 150;
    ASSERT_EQ(SetJianMode(0), 0);
    EXPECT_EQ(Field(998, 14, 14), 0);
    EXPECT_EQ(SetJianMode(2), 6);
    // Firmware 144 to 207 lets the Jian mode go off.
    for (int version : {143, 144, 207, 208}) {
        m_nJianMode = 1;
        usMain[998] = 1 << 14;
        m_nIPVersion = version;
        ASSERT_EQ(SetJianMode(0), 0);
        const int off = version >= 144 && version <= 207;
        EXPECT_EQ(m_nJianMode, off ? 0 : 1) << version;
        EXPECT_EQ(Field(998, 14, 14), off ? 0 : 1) << version;
    }
    usMain[998] = 1 << 14;
    int mode = -1;
    ASSERT_EQ(GetJianMode(&mode), 0);
    EXPECT_EQ(mode, 1);
    // The same mode again leaves the direct mode; a change clears it.
    m_nIPVersion = 0;
    m_nJianMode = 1;
    m_n16to16DirectMode = 1;
    ASSERT_EQ(SetJianMode(1), 0);
    EXPECT_EQ(m_n16to16DirectMode, 1);
    ASSERT_EQ(SetJianMode(0), 0);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    // The 9935 and the 9919 family ignore the request, out of range or not.
    for (int chip : {8, 7, 11, 9}) {
        Chip(chip, 9);
        m_nJianMode = 0;
        m_n16to16DirectMode = 1;
        const auto before = Snapshot();
        EXPECT_EQ(SetJianMode(2), 0) << chip;
        EXPECT_EQ(SetJianMode(1), 0) << chip;
        EXPECT_TRUE(Changed(before).empty()) << chip;
        EXPECT_EQ(m_nJianMode, 0) << chip;
        EXPECT_EQ(m_n16to16DirectMode, 1) << chip;
    }
    Chip(22);
    GetJianMode(&mode);
    EXPECT_EQ(mode, 0);
    // A chip outside the lists keeps both the output and the global.
    Chip(2);
    usMain[998] = 0;
    m_nJianMode = 1;
    mode = -1;
    EXPECT_EQ(GetJianMode(&mode), 0);
    EXPECT_EQ(mode, -1);
    EXPECT_EQ(m_nJianMode, 1);
}

TEST_F(TimingTest, DeltaKPortPhaseBackModeAndTestFile) {
    Chip(4);
    m_dDeltaK = 0.6;
    m_n16to16DirectMode = 1;
    double k = 0;
    // The black level searches delta K afresh; the answer is what it found.
    ASSERT_EQ(GetDefaultDeltaK9929(&k), 0);
    EXPECT_EQ(k, static_cast<int>(10000 * m_dDeltaK));
    EXPECT_EQ(usMain[1013], k);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    Chip(22);
    k = -1;
    EXPECT_EQ(GetDefaultDeltaK9929(&k), 0);
    EXPECT_EQ(k, -1);
    // A chip without delta K still has its direct mode cleared.
    Chip(2);
    m_n16to16DirectMode = 1;
    EXPECT_EQ(GetDefaultDeltaK9929(&k), 0);
    EXPECT_EQ(k, -1);
    EXPECT_EQ(m_n16to16DirectMode, 0);

    struct SCase {
        int chip, mode, phase, code;
    };
    const SCase cases[] = {{4, 11, 20, 3},
                           {4, 0, 20, 3},
                           {4, 11, 10, 2},
                           {4, 11, 70, 4},
                           {5, 0, 40, 4},
                           {5, 0, 20, 3},
                           // The first and last phase of each band.
                           {4, 11, 0, 4},
                           {4, 11, 1, 2},
                           {4, 11, 16, 2},
                           {4, 11, 17, 3},
                           {4, 11, 32, 3},
                           {4, 11, 33, 4},
                           {4, 11, 64, 4},
                           {4, 11, 65, 4},
                           {6, 2, 1, 2},
                           {5, 0, 32, 3},
                           {5, 0, 33, 4},
                           {5, 0, 64, 4},
                           {5, 0, 65, 3}};
    for (const SCase& c : cases) {
        Chip(c.chip, 0, c.mode);
        usMain[13] = 0;
        ASSERT_EQ(SetAltPortPhase(c.phase), 0);
        EXPECT_EQ(Field(13, 2, 4), c.code) << c.chip << " " << c.mode << " " << c.phase;
    }
    Chip(22);
    usMain[13] = 0;
    EXPECT_EQ(SetAltPortPhase(40), 0);
    EXPECT_EQ(usMain[13], 0);
    Chip(2);  // no port phase of its own
    EXPECT_EQ(SetAltPortPhase(40), 0);
    EXPECT_EQ(usMain[13], 0);

    Chip(4);
    EXPECT_EQ(SetBackMode(2), 6);
    ASSERT_EQ(SetBackMode(1), 0);
    int mode = 0;
    GetBackMode(&mode);
    EXPECT_EQ(mode, 1);

    ASSERT_EQ(SetTestData("/some/test.txt"), 0);
    EXPECT_STREQ(m_strTestFile, "/some/test.txt");
    EXPECT_EQ(SetTestData(std::string(1025, 'p').c_str()), 7);
    EXPECT_STREQ(m_strTestFile, "/some/test.txt");
    bIni = 0;
    EXPECT_EQ(SetTestData(""), 3);
    int start = 0, step = 0;
    getsc9935startstepnew(16, &start, &step);
    EXPECT_EQ(start, 8);
    EXPECT_EQ(step, 8);
}

}  // namespace

namespace {

class DefaultGammaTest : public ChipSettingsTest {};

// The 9935 in the Nuvalo mode reports start 8 and step 8 and makes them the
// current ones; a custom gamma reports the current ones and stores nothing;
// the DU9832 leaves the outputs; a chip without a default answers 7.
TEST_F(DefaultGammaTest, DefaultsByChip) {
    Chip(8, 9);
    SetBits(9, 8, 13, 15);  // scan 16
    SetBits(10, 0, 6, 1);
    ASSERT_EQ(ExplainData(), 0);
    ASSERT_GT(m_nResultNum, 0);
    m_nJianModeNuvalo = 1;
    m_n16to16Version = 2;
    m_nCustomGammaFlag = 0;
    int start = -1, step = -1;
    ASSERT_EQ(GetDefaultGammaPara(&start, &step), 0);
    EXPECT_EQ(start, 8);
    EXPECT_EQ(step, 8);
    int current = -1;
    ASSERT_EQ(GetGammaStart6619(&current), 0);
    EXPECT_EQ(current, 8);
    ASSERT_EQ(GetGammaStep6619(&current), 0);
    EXPECT_EQ(current, 8);

    m_nCustomGammaFlag = 1;
    m_nGammaStart = 3;
    m_nGammaStep = 2;
    ASSERT_EQ(GetDefaultGammaPara(&start, &step), 0);
    EXPECT_EQ(GetGammaStart6619(&current), 0);
    EXPECT_EQ(current, 3);
    EXPECT_EQ(start, 3);
    m_nCustomGammaFlag = 0;

    // Without the Nuvalo flag the 9935 reports the second and third fields
    // of its 16-to-16 record, the 9935B the fourth and fifth.
    for (int chip : {8, 12}) {
        Chip(chip, 9);
        SetBits(9, 8, 13, 15);
        SetBits(10, 0, 6, 1);
        ASSERT_EQ(ExplainData(), 0);
        m_nJianModeNuvalo = 0;
        m_n16to16Version = 2;
        ASSERT_EQ(GetDefaultGammaPara(&start, &step), 0);
        const bool later = chip == 12;
        EXPECT_EQ(start, later ? data_9935_16t16.low_limit : data_9935_16t16.start) << chip;
        EXPECT_EQ(step, later ? data_9935_16t16.low_step : data_9935_16t16.step) << chip;
        ASSERT_EQ(GetGammaStep6619(&current), 0);
        EXPECT_EQ(current, step) << chip;
    }

    // The family default: a step above 255 is cut to 255, in the global too.
    // (The 9961's and the 9930's regeneration here leaves the globals as set.)
    for (int chip : {5, 6}) {
        Chip(chip);
        SetBits(9, 8, 13, 15);
        SetBits(10, 0, 6, 1);
        ExplainData();
        gGammaStart = 5;
        gGammaStep = 300;
        ASSERT_EQ(GetDefaultGammaPara(&start, &step), 0) << chip;
        EXPECT_EQ(start, 5) << chip;
        EXPECT_EQ(step, 255) << chip;
        EXPECT_EQ(gGammaStep, 255) << chip;
        ASSERT_EQ(GetGammaStep6619(&current), 0);
        EXPECT_EQ(current, 255) << chip;
    }

    // Chip ID 13 has the family's default too.
    Chip(13);
    SetBits(9, 8, 13, 15);
    SetBits(10, 0, 6, 1);
    ExplainData();
    EXPECT_EQ(GetDefaultGammaPara(&start, &step), 0);

    Chip(22);
    start = step = -1;
    EXPECT_EQ(GetDefaultGammaPara(&start, &step), 0);
    EXPECT_EQ(start, -1);
    Chip(2);
    EXPECT_EQ(GetDefaultGammaPara(&start, &step), 7);
    bLoad = 0;
    EXPECT_EQ(GetDefaultGammaPara(&start, &step), 5);
}

}  // namespace
