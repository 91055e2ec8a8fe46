// Preset tables "def.dat", "del.dat" and "gray.dat": counting, selection in
// the index words, application of a preset and refusal of bad files.
#include <cstdio>
#include <string>

#include "ChipSettingsFixture.h"
#include "ColourErrors.h"
#include "ColumnBankingTime.h"
#include "ColumnBlanking.h"
#include "OeLevels.h"
#include "OutputCurrents.h"
#include "PresetIndexFiles.h"
#include "RowTimings.h"
#include "TestEnv.h"

namespace {

class PresetIndexTest : public ChipSettingsTest {
protected:
    void SetUp() override {
        ChipSettingsTest::SetUp();
        m_nTotalFlashNum = m_nCurrentFlashSel = 0;
        m_nTotalLeakageNum = m_nCurrentLeakageSel = 0;
        m_nTotalGrayNum = m_nCurrentGraySel = 0;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fenxtest::HomeDir() + "/" + info->name() + "/";
        fenxtest::RunCommand("mkdir -p '" + folder_ + "'");
    }

    // Starts the chip with the case's folder as the program's folder.
    void Start(int chip, int version = 0, int mode = 0) {
        Chip(chip, version, mode);
        std::snprintf(m_strModulePath, kModulePathSize, "%s", folder_.c_str());
    }

    void Write(const std::string& name, const std::string& text) {
        ASSERT_TRUE(fenxtest::WriteFile(folder_ + name, text));
    }

    // A header line and count presets of the given line.
    static std::string Table(int count, const std::string& preset) {
        std::string text = "header of the table\r\n";
        for (int i = 0; i < count; ++i) text += preset + "\r\n";
        return text;
    }

    std::string folder_;
};

TEST_F(PresetIndexTest, FlashPresetAppliesClockAndRowPhase) {
    Start(4);
    dFrequence = 10.0;  // default clock phase 14, default row phase 17
    Write("def.dat",
          "flash presets\n"
          "0 1 0 0 0 0 1 0 0 0\n"
          "0 2 0 0 0 0 2 0 0 0\n"
          "0  5 0 0 1 50 \t 3 0 0 0\n");
    int sel = -1, count = -1;
    usMain[971] = 0x0005;
    ASSERT_EQ(GetFlashIndex(&sel, &count), 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(sel, 0);  // 5 is no preset of the file
    EXPECT_EQ(usMain[971], 3 << 8);
    ASSERT_EQ(SetFlashIndex(1), 0);
    EXPECT_EQ(m_nClockPhase, 16);
    int phase = 0;
    GetRowPhase(&phase);
    EXPECT_EQ(phase, 19);
    EXPECT_EQ(usMain[971], 3 << 8 | 1);
    // Beyond the last preset: the last is applied, the index recorded.
    ASSERT_EQ(SetFlashIndex(7), 0);
    EXPECT_EQ(m_nClockPhase, 19);
    GetRowPhase(&phase);
    EXPECT_EQ(phase, 20);
    EXPECT_EQ(usMain[971], 3 << 8 | 7);
    ASSERT_EQ(GetFlashIndex(&sel, &count), 0);
    EXPECT_EQ(sel, 0);
    EXPECT_EQ(usMain[971], 3 << 8);
}

TEST_F(PresetIndexTest, NineteenKeepsItsIndexWordsElsewhere) {
    Start(7);
    Write("def.dat", Table(2, "0 0 0 0 0 0 0 0 0 0"));
    Write("del.dat", Table(4, "0 0 0 0 0 0 0 0 0"));
    int sel = 0, count = 0;
    ASSERT_EQ(GetFlashIndex(&sel, &count), 0);
    ASSERT_EQ(GetLeakageIndex(&sel, &count), 0);
    ASSERT_EQ(SetLeakageIndex(3), 0);
    EXPECT_EQ(usMain[937], 2 << 8);
    EXPECT_EQ(usMain[936], 4 << 8 | 3);
    EXPECT_EQ(usMain[971], 0);
    EXPECT_EQ(usMain[970], 0);
}

TEST_F(PresetIndexTest, LeakageLayouts) {
    Start(4);
    // Fields: unused, BL offset, banking time, three MCup values, pull cut,
    // pull voltage, banking mode.
    Write("del.dat", Table(24, "0 9 0 1 2 3 0 0 0"));
    int sel = 0, count = 0;
    ASSERT_EQ(GetLeakageIndex(&sel, &count), 0);
    EXPECT_EQ(count, 24);
    ASSERT_EQ(SetLeakageIndex(22), 0);
    int r = 0, g = 0, b = 0;
    GetBlSel(&r, &g, &b);
    EXPECT_EQ(r, 15);  // 17 lowered to 15
    GetMCup(&r, &g, &b);
    EXPECT_EQ(g, 2);
    EXPECT_EQ(b, 3);
    // Preset 23 takes the other layout: the BL select is not limited (17 is
    // refused by the setter) and banking mode 0 stands for 1.
    SetBlSel(0, 0, 0);
    ASSERT_EQ(SetLeakageIndex(23), 0);
    GetBlSel(&r, &g, &b);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(m_nRowBankingModeR, 1);

    Write("del.dat", Table(2, "0 -10 0 0 0 0 0 0 2"));
    ASSERT_EQ(SetLeakageIndex(0), 0);
    GetBlSel(&r, &g, &b);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(m_nRowBankingModeR, 2);

    // Exactly 23 presets and an index beyond: preset 22 in the other layout.
    Write("del.dat", Table(22, "0 9 0 0 0 0 0 0 0") + "0 1 0 0 0 0 3 0 0\r\n");
    ASSERT_EQ(SetLeakageIndex(40), 0);
    GetBlSel(&r, &g, &b);
    EXPECT_EQ(r, 9);
    EXPECT_EQ(m_nRowBankingModeR, 3);
}

TEST_F(PresetIndexTest, GrayCountAndMissingFiles) {
    Start(4);
    Write("gray.dat", "gray\n0 1 2 3\n4 5 6 7\n");
    int sel = -1, count = -1;
    ASSERT_EQ(GetGrayIndex(&sel, &count), 0);
    EXPECT_EQ(count, 2);
    ASSERT_EQ(SetGrayIndex(1), 0);
    EXPECT_EQ(usMain[969], 2 << 8 | 1);
    GetGrayIndex(&sel, &count);
    EXPECT_EQ(sel, 1);

    // No file: count 0; a Set still records its selection.
    ASSERT_EQ(GetFlashIndex(&sel, &count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(sel, 0);
    EXPECT_EQ(usMain[971], 0);
    m_n16to16DirectMode = 1;
    ASSERT_EQ(SetFlashIndex(4), 0);
    EXPECT_EQ(usMain[971], 4);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    // A header alone holds no preset.
    Write("def.dat", "only a header\r\n");
    ASSERT_EQ(GetFlashIndex(&sel, &count), 0);
    EXPECT_EQ(count, 0);

    bLoad = 0;
    sel = count = -1;
    EXPECT_EQ(GetGrayIndex(&sel, &count), 5);
    EXPECT_EQ(SetGrayIndex(0), 5);
    EXPECT_EQ(count, -1);
}

TEST_F(PresetIndexTest, ShortOrMalformedFilesChangeNothing) {
    Start(4);
    Write("del.dat", Table(2, "0 1 0 0 0 0 0 0 0"));
    int sel = 0, count = 0;
    ASSERT_EQ(GetLeakageIndex(&sel, &count), 0);
    ASSERT_EQ(SetLeakageIndex(1), 0);
    const char* const bad[] = {
        "h\n0 1 0 0 0 0 0 0 0\n0 1 0 0\n",   // ends inside a preset
        "h\n0 1 0 0 0 0 0 0 x\n",            // not an integer
        "h\n0 1 0 0 0 0 0 0 12abc\n",        // trailing text
        "h\n0 1 0 0 0 0 0 0 99999999999\n",  // beyond the int range
        nullptr,                             // header of 1000 characters
    };
    for (const char* text : bad) {
        Write("del.dat", text != nullptr ? text : std::string(1000, 'h') + "\n");
        const auto before = Snapshot();
        m_n16to16DirectMode = 1;
        EXPECT_EQ(SetLeakageIndex(0), 7) << (text ? text : "long header");
        EXPECT_EQ(GetLeakageIndex(&sel, &count), 7);
        EXPECT_TRUE(Changed(before).empty());
        EXPECT_EQ(m_n16to16DirectMode, 1);
        EXPECT_EQ(m_nCurrentLeakageSel, 1);
        EXPECT_EQ(m_nTotalLeakageNum, 2);
    }
    // Counts and selections of 256 or more do not fit the index word.
    Write("gray.dat", Table(256, "1 2 3 4"));
    EXPECT_EQ(GetGrayIndex(&sel, &count), 6);
    Write("gray.dat", Table(255, "1 2 3 4"));
    ASSERT_EQ(GetGrayIndex(&sel, &count), 0);
    EXPECT_EQ(usMain[969], 255 << 8);
    EXPECT_EQ(SetGrayIndex(256), 6);
    EXPECT_EQ(SetGrayIndex(-1), 6);
    EXPECT_EQ(usMain[969], 255 << 8);
}

// A flash preset's OE levels (+5, +4), the error pulse of all three colours
// (the new low level when field 5 is 1), colour 0's error values copied, the
// currents scaled by field 6 (doubled first between selections 15 and 21),
// and the row down time (+20, field 8 of 0 leaves it; at least twice the
// new pulse sum, 28).
TEST_F(PresetIndexTest, FlashPresetLevelsErrorsCurrentsAndDownTime) {
    Start(4);
    dFrequence = 10.0;
    std::string text = "flash\n";
    for (int i = 0; i < 22; ++i)
        text += i == 3   ? "0 0 2 3 1 0 0 0 0 0\n"
                : i == 4 ? "0 0 2 3 2 50 0 0 0 0\n"
                         : "0 0 2 3 1 50 0 17 0 0\n";
    Write("def.dat", text);
    int sel = 0, count = 0;
    ASSERT_EQ(GetFlashIndex(&sel, &count), 0);
    ASSERT_EQ(SetCurrent6619(80, 80, 80), 0);
    ASSERT_EQ(SetRowDownTime(10), 0);
    ASSERT_EQ(SetError(3, 0, 1, 2, 3, 30), 0);
    ASSERT_EQ(SetError(3, 1, 4, 5, 6, 40), 0);
    double before[4] = {0, 0, 0, 0};
    GetError(0, &before[0], &before[1], &before[2], &before[3]);
    ASSERT_EQ(SetFlashIndex(2), 0);
    int level = 0;
    GetOELoLevel(&level);
    EXPECT_EQ(level, 7);
    GetOEHiLevel(&level);
    EXPECT_EQ(level, 7);
    for (int c = 0; c < 3; ++c) {
        double e[4] = {-1, -1, -1, -1};
        GetError(c, &e[0], &e[1], &e[2], &e[3]);
        // The first and third values (the second is kept per colour group
        // by the 9929's error sets).
        EXPECT_EQ(e[0], before[0]) << c;
        EXPECT_EQ(e[2], before[2]) << c;
        EXPECT_EQ(e[3], 7) << c;
    }
    // 80 % read back, halved: 40 % (chip value 51, read as 40).
    int r = 0, g = 0, b = 0;
    GetCurrent6619(&r, &g, &b);
    EXPECT_EQ(r, 40);
    EXPECT_EQ(b, 40);
    int down = 0;
    GetRowDownTime(&down);
    EXPECT_EQ(down, 37);
    // From 2 to 15 the currents are halved; from 15 to 21 doubled first.
    ASSERT_EQ(SetFlashIndex(15), 0);
    GetCurrent6619(&r, &g, &b);
    EXPECT_EQ(g, 20);
    ASSERT_EQ(SetFlashIndex(21), 0);
    GetCurrent6619(&r, &g, &b);
    EXPECT_EQ(g, 20);
    // From 21 to 2 they are halved only; field 5 of 2 gives the pulse 63.
    ASSERT_EQ(SetFlashIndex(4), 0);
    GetCurrent6619(&r, &g, &b);
    EXPECT_EQ(g, 10);
    double e[4] = {0, 0, 0, 0};
    GetError(2, &e[0], &e[1], &e[2], &e[3]);
    EXPECT_EQ(e[3], 63);
    // Field 6 of 0: 50 % whatever they were; field 8 of 0 keeps the down time.
    ASSERT_EQ(SetRowDownTime(40), 0);
    ASSERT_EQ(SetFlashIndex(3), 0);
    GetCurrent6619(&r, &g, &b);
    EXPECT_EQ(r, 50);
    EXPECT_EQ(g, 50);
    EXPECT_EQ(b, 50);
    GetRowDownTime(&down);
    EXPECT_EQ(down, 40);
}

// The other fields of both leakage layouts: banking time (standard: as it
// stands, 0 leaves it; alternative: +20), blanking status, bank voltage (+2)
// and down time (+20) of the alternative layout. The banking time and the
// down time keep above twice the pulse sum (20), as their setters do.
TEST_F(PresetIndexTest, LeakageBankingTimesAndVoltages) {
    Start(4);
    std::string text = "leakage\n";
    for (int i = 0; i < 24; ++i)
        text += i == 23 ? "0 0 4 1 1 5 2 0 0\n"
                        : (i == 1 ? "0 0 0 0 0 0 0 0 0\n" : "0 0 25 0 0 0 0 0 0\n");
    Write("del.dat", text);
    int sel = 0, count = 0;
    ASSERT_EQ(GetLeakageIndex(&sel, &count), 0);
    ASSERT_EQ(SetLeakageIndex(0), 0);
    int time = 0;
    GetColBankingTime(&time);
    EXPECT_EQ(time, 25);
    ASSERT_EQ(SetLeakageIndex(1), 0);
    GetColBankingTime(&time);
    EXPECT_EQ(time, 25);
    ASSERT_EQ(SetLeakageIndex(23), 0);
    GetColBankingTime(&time);
    EXPECT_EQ(time, 24);
    int status = 0;
    GetColBlankingStatus6619(&status);
    EXPECT_EQ(status, 1);
    int down = 0;
    GetRowDownTime(&down);
    EXPECT_EQ(down, 25);
    EXPECT_EQ(m_nRowBankingModeR, 2);
}

}  // namespace

// What a gray preset and the standard leakage layout write into each colour:
// the gray preset's first error value and per-colour pulse offsets, the
// leakage preset's M-cup, pull-voltage cut and pull voltage.
TEST_F(PresetIndexTest, GrayAndLeakageValuesReachEveryColour) {
    Start(4);
    m_nMinPulse = 4;
    ASSERT_EQ(SetError(3, 0, 1, 2, 3, 30), 0);
    ASSERT_EQ(SetError(3, 1, 1, 2, 3, 30), 0);
    ASSERT_EQ(SetError(3, 2, 1, 2, 3, 30), 0);
    double before[3][4] = {};
    for (int c = 0; c < 3; ++c)
        GetError(c, &before[c][0], &before[c][1], &before[c][2], &before[c][3]);
    Write("gray.dat", "gray\n9 9 9 9\n0 1 2 3\n");
    int sel = 0, count = 0;
    ASSERT_EQ(GetGrayIndex(&sel, &count), 0);
    ASSERT_EQ(SetGrayIndex(1), 0);
    const double pulses[3] = {5, 6, 7};
    for (int c = 0; c < 3; ++c) {
        double e[4] = {-1, -1, -1, -1};
        GetError(c, &e[0], &e[1], &e[2], &e[3]);
        EXPECT_EQ(e[0], 0) << c;
        EXPECT_EQ(e[1], before[c][1]) << c;
        EXPECT_EQ(e[2], before[c][2]) << c;
        EXPECT_EQ(e[3], pulses[c]) << c;
    }

    Write("del.dat", Table(6, "0 0 0 4 5 6 3 2 0"));
    ASSERT_EQ(GetLeakageIndex(&sel, &count), 0);
    ASSERT_EQ(SetLeakageIndex(5), 0);
    int r = -1, g = -1, b = -1;
    GetMCup(&r, &g, &b);
    EXPECT_EQ(r, 4);
    EXPECT_EQ(g, 5);
    EXPECT_EQ(b, 6);
    r = g = b = -1;
    GetRowPullVoltageCut(&r, &g, &b);
    EXPECT_EQ(r, 3);
    EXPECT_EQ(g, 3);
    EXPECT_EQ(b, 3);
    r = g = b = -1;
    GetRowPullVoltage(&r, &g, &b);
    EXPECT_EQ(r, 2);
    EXPECT_EQ(g, 2);
    EXPECT_EQ(b, 2);
}

// A Set before any Get of its table writes a count of 0; a Get of one table
// leaves the others' selections.
TEST_F(PresetIndexTest, SetBeforeGetAndTablesApart) {
    Start(4);
    Write("def.dat", Table(3, "0 0 0 0 0 0 0 0 0 0"));
    Write("del.dat", Table(2, "0 0 0 0 0 0 0 0 0"));
    ASSERT_EQ(SetFlashIndex(2), 0);
    EXPECT_EQ(usMain[971], 2);
    EXPECT_EQ(m_nCurrentFlashSel, 2);
    int sel = -1, count = -1;
    usMain[970] = 5 << 8 | 4;
    ASSERT_EQ(GetLeakageIndex(&sel, &count), 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(sel, 0);
    EXPECT_EQ(usMain[970], 2 << 8);
    EXPECT_EQ(m_nCurrentFlashSel, 2);
    EXPECT_EQ(usMain[971], 2);
}
