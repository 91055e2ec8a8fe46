// Scan count per chip.
#include <array>
#include <vector>

#include "DisplayFixture.h"
#include "ScanCount.h"
#include "Settings9961.h"

namespace {

std::array<int, 4> Starts(int s) {
    std::array<int, 4> a{};
    ScanPartition(s, a.data());
    return a;
}

std::array<int, 4> StartWords() {
    return {usMain[997] & 0xFF, usMain[997] >> 8, usMain[996] & 0xFF, usMain[996] >> 8};
}

// Read back through the chip's word and bit map, as the fields are written.
int LineField(int k, bool doubled = false) {
    uint16_t v = 0;
    GetBit16(LS9929ADDR + k, 0, 5, &v, false, doubled);
    return v;
}

// Region starts the image decoder sets for the chip and mode, so that the
// main block and the driver-chip words do not overlap.
void Bases(int tx, int ls9929, int ls9737, int fixoe, int flexoe) {
    TXADDR = tx;
    LS9929ADDR = ls9929;
    LS9737ADDR = ls9737;
    FIXOEADDR = fixoe;
    FLEXOEADDR = flexoe;
}

TEST(ScanPartition, GroupsOfAtMostSixteen) {
    using A = std::array<int, 4>;
    EXPECT_EQ(Starts(17), (A{8, 17, 17, 17}));
    EXPECT_EQ(Starts(40), (A{13, 26, 40, 40}));
    EXPECT_EQ(Starts(64), (A{16, 32, 48, 64}));
    EXPECT_EQ(Starts(16), (A{16, 16, 16, 16}));
    EXPECT_EQ(Starts(1), (A{1, 1, 1, 1}));
}

TEST(ScanPads9961, AtMostFourLinesPerIc) {
    std::vector<int> pads(8);
    ScanPads9961(30, 8, pads.data());
    EXPECT_EQ(pads, (std::vector<int>{3, 3, 4, 4, 4, 4, 4, 4}));
    ScanPads9961(16, 8, pads.data());
    EXPECT_EQ(pads, std::vector<int>(8, 2));
    ScanPads9961(40, 8, pads.data());
    EXPECT_EQ(pads, std::vector<int>(8, 4));
}

TEST_F(DisplayTest, CurrentCountChangesNothing) {
    for (int chip : {22, 5, 12, 8, 6, 4, 9, 1}) {
        Loaded(chip);
        const std::vector<uint16_t> image(usMain, usMain + 2048);
        m_nResultNum = 77;
        EXPECT_EQ(SetScanNum6619(8), 0) << chip;
        EXPECT_EQ(std::vector<uint16_t>(usMain, usMain + 2048), image) << chip;
        EXPECT_EQ(m_nResultNum, 77);
        EXPECT_EQ(m_n16to16DirectMode, 1);
        int scan = 0;
        EXPECT_EQ(GetScanNum6619(&scan), 0);
        EXPECT_EQ(scan, 8);
    }
}

TEST_F(DisplayTest, The9935BInTheTripledMode) {
    Loaded(12, 0, 10);
    Bases(248, 264, 596, 408, 0);
    ASSERT_EQ(SetScanNum6619(21), 0);
    EXPECT_EQ(LineField(12), 62);
    EXPECT_EQ(m_nScan, 21);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    EXPECT_EQ(SetScanNum6619(22), 6);
    EXPECT_EQ(m_nScan, 21);
}

TEST_F(DisplayTest, The9935BInModeZero) {
    Loaded(12);
    Bases(248, 264, 596, 408, 0);
    ASSERT_EQ(SetScanNum6619(64), 0);
    EXPECT_EQ(StartWords(), (std::array<int, 4>{16, 32, 48, 64}));
    for (int k : {12, 13, 14}) EXPECT_EQ(LineField(k), 63);
    EXPECT_EQ(usMain[907] >> 11, 31);
    EXPECT_EQ(usMain[911] & 1, 1);
    EXPECT_EQ(usMain[1011] >> 8, 64);
    EXPECT_EQ(Field(IP_ADDR + 5, 8, 13), 63);
    EXPECT_EQ(Field(11, 6, 6), 1);
    EXPECT_EQ(SetScanNum6619(65), 6);
}

TEST_F(DisplayTest, The9920Limits) {
    Loaded(11, 0, 2);
    EXPECT_EQ(SetScanNum6619(5), 0);
    EXPECT_EQ(SetScanNum6619(6), 6);
    Loaded(11);
    EXPECT_EQ(SetScanNum6619(16), 0);
    EXPECT_EQ(SetScanNum6619(17), 6);
}

TEST_F(DisplayTest, The9928TakesSixteenLines) {
    for (int mode : {0, 2, 8}) {
        Loaded(13, 0, mode);
        ASSERT_EQ(nchipID, 20);
        EXPECT_EQ(SetScanNum6619(17), 6) << mode;
        EXPECT_EQ(SetScanNum6619(16), 0) << mode;
    }
    Loaded(20);
    EXPECT_EQ(SetScanNum6619(64), 0);
}

TEST_F(DisplayTest, The9930InModeEight) {
    Loaded(6, 0, 8);
    Bases(119, 152, 361, 320, 431);
    ASSERT_EQ(SetScanNum6619(16), 0);
    for (int k : {8, 9, 10, 12, 13, 14}) EXPECT_EQ(LineField(k), 15) << k;
    EXPECT_EQ(LineField(15, true), 7);
}

TEST_F(DisplayTest, The9935InModeTwo) {
    // Version 0: the image map drops driver-chip writes outside modes 6 to 8,
    // and the start scan is written from version 1 on only.
    Loaded(8, 0, 2);
    Bases(104, 139, 211, 275, 342);
    const std::vector<uint16_t> before(usMain + LS9929ADDR, usMain + LS9929ADDR + 16);
    const uint16_t s0 = usMain[997], s1 = usMain[996];
    ASSERT_EQ(SetScanNum6619(10), 0);
    EXPECT_EQ(std::vector<uint16_t>(usMain + LS9929ADDR, usMain + LS9929ADDR + 16), before);
    EXPECT_EQ(usMain[997], s0);
    EXPECT_EQ(usMain[996], s1);

    m_nScan = 8;
    Loaded(8, 7, 2);
    Bases(223, 239, 862, 355, 0);
    ASSERT_EQ(SetScanNum6619(10), 0);
    EXPECT_EQ(LineField(4), 29);
    EXPECT_EQ(LineField(5), 0);
    EXPECT_EQ(StartWords(), (std::array<int, 4>{10, 10, 10, 10}));
    ASSERT_EQ(SetScanNum6619(20), 0);
    EXPECT_EQ(StartWords(), (std::array<int, 4>{16, 20, 20, 20}));
    EXPECT_EQ(SetScanNum6619(22), 6);
}

// The 9935B in mode 2: 20 lines put 19 into bits 11-15 of all three words
// 905 to 907 (and 19 >> 5 = 0 into bit 0 of 909 to 911), 3 x 20 - 1 = 59
// into L+12; the start scan by the mode-2 rule only from version 1 on.
TEST_F(DisplayTest, The9935BInModeTwo) {
    for (int version : {0, 1}) {
        SCOPED_TRACE(version);
        m_nScan = 8;
        Loaded(12, version, 2);
        Bases(248, 264, 596, 408, 0);
        for (int w : {909, 910, 911}) usMain[w] = 1;
        const std::array<int, 4> before = StartWords();
        ASSERT_EQ(SetScanNum6619(20), 0);
        for (int w : {905, 906, 907}) EXPECT_EQ(usMain[w] >> 11, 19) << w;
        for (int w : {909, 910, 911}) EXPECT_EQ(usMain[w] & 1, 0) << w;
        EXPECT_EQ(LineField(12), 59);
        EXPECT_EQ(StartWords(), version == 0 ? before : (std::array<int, 4>{16, 20, 20, 20}));
    }
}

TEST_F(DisplayTest, The9961HandsOutItsPads) {
    Loaded(5, 6);
    m_nICNum = 8;
    Bases(138, 155, 272, 239, 3 * 9 + 272);
    ASSERT_EQ(SetScanNum6619(30), 0);
    std::vector<int> pads(8, -1);
    ASSERT_EQ(GetPadInfor9961(pads.data(), 8), 0);
    EXPECT_EQ(pads, (std::vector<int>{3, 3, 4, 4, 4, 4, 4, 4}));
    for (int k : {4, 5, 6}) EXPECT_EQ(LineField(k), 29);
    EXPECT_EQ(SetScanNum6619(65), 6);
}

TEST_F(DisplayTest, The9918ChangesOnlyItsField) {
    Loaded(1);
    uData[67] = 0xFFFFFFFFu;
    const std::vector<uint32_t> before(uData, uData + 256);
    const std::vector<uint16_t> image(usMain, usMain + 2048);
    ASSERT_EQ(SetScanNum6619(32), 0);
    EXPECT_EQ(uData[67], (0xFFFFFFFFu & ~(63u << 10)) | (31u << 10));
    for (int w = 0; w < 256; ++w) {
        if (w != 67) {
            EXPECT_EQ(uData[w], before[w]) << w;
        }
    }
    EXPECT_EQ(std::vector<uint16_t>(usMain, usMain + 2048), image);
    EXPECT_EQ(m_n16to16DirectMode, 1);
    EXPECT_EQ(SetScanNum6619(33), 6);
    EXPECT_EQ(m_nScan, 32);
}

TEST_F(DisplayTest, Du9832StoresTheCount) {
    Loaded(22);
    usMain[3] = 0x00AB;
    ASSERT_EQ(SetScanNum6619(32), 0);
    EXPECT_EQ(usMain[3], (31 << 8) | 0xAB);
    EXPECT_EQ(N4_INI0, 31);
    EXPECT_EQ(m_n16to16DirectMode, 1);
    ASSERT_EQ(SetScanNum6619(256), 0);
    EXPECT_EQ(usMain[3] >> 8, 255);
    EXPECT_EQ(SetScanNum6619(257), 6);
    EXPECT_EQ(SetScanNum6619(0), 6);
    EXPECT_EQ(m_nScan, 256);
}

TEST_F(DisplayTest, ScanCountIsNotForwarded) {
    iniDLL6619(14);
    bLoad = 0;
    int scan = 0;
    EXPECT_EQ(SetScanNum6619(16), 5);
    EXPECT_EQ(GetScanNum6619(&scan), 5);
}

// The line-count fields of the members by row-decoder mode, worked from the
// member tables: s - 1, 3s - 1 in the tripled words, 7 for the clamped word
// in mode 8 beyond 7 lines; doubled where the table says so. Each case has
// the region starts the decoder gives the chip.
TEST_F(DisplayTest, LineCountFieldsByMemberAndMode) {
    struct Word {
        int k, value;
        bool doubled = false;
    };
    struct Case {
        const char* name;
        int chip, version, mode, flag, sclk, scan;
        std::vector<Word> words;
        std::array<int, 5> bases;
    };
    const std::array<int, 5> v7 = {223, 239, 862, 355, 0}, b = {248, 264, 596, 408, 0},
                             c9930 = {104, 127, 215, 267, 307}, v3 = {119, 152, 361, 320, 531},
                             c9929 = {107, 130, 408, 362, 608}, c9917 = {133, 166, 346, 238, 356},
                             c9931 = {248, 264, 580, 496, 1024}, wide = {148, 165, 470, 397, 530},
                             wide0 = {148, 165, 285, 345, 418};
    const std::vector<Case> cases = {
        {"9935 mode 8", 8, 7, 8, 0, 0, 10, {{4, 9}, {5, 9}, {6, 9}, {7, 7}}, v7},
        {"9935 mode 10",
         8,
         7,
         10,
         0,
         0,
         10,
         {{8, 29}, {12, 29}, {13, 9, true}, {14, 9, true}, {15, 9, true}},
         v7},
        {"9935 mode 0", 8, 7, 0, 0, 0, 10, {{4, 9}, {5, 9}, {6, 9}}, v7},
        {"9935B mode 8", 12, 0, 8, 0, 0, 10, {{12, 9}, {13, 9}, {14, 9}, {51, 7}}, b},
        {"9935B mode 11", 12, 0, 11, 0, 0, 10, {{12, 29}, {49, 9}, {50, 9}, {51, 9}}, b},
        {"9935 v10 mode 10 9736C", 8, 10, 10, 1, 0, 10, {{12, 29}, {49, 9}, {50, 9}, {51, 9}}, b},
        {"9935 v10 mode 10", 8, 10, 10, 0, 0, 10, {{12, 29}, {9, 9}, {10, 9}, {11, 9}}, b},
        {"9935 v10 mode 8 9736C", 8, 10, 8, 1, 0, 10, {{12, 9}, {13, 9}, {14, 9}, {51, 7}}, b},
        {"9935 v9 mode 8", 8, 9, 8, 1, 0, 10, {{12, 9}, {13, 9}, {14, 9}, {11, 7}}, b},
        {"9930 mode 10",
         6,
         0,
         10,
         0,
         0,
         10,
         {{8, 29}, {12, 29}, {13, 9, true}, {14, 9, true}, {15, 9, true}},
         c9930},
        {"9929 version 3 is a 9930", 4, 3, 8, 0, 0, 16, {{8, 15}, {14, 15}, {15, 7, true}}, v3},
        {"9929 mode 8", 4, 0, 8, 0, 0, 16, {{8, 15}, {10, 15}, {12, 15}, {14, 15}, {15, 0}}, c9929},
        {"9917 mode 8", 9, 0, 8, 0, 0, 16, {{7, 7}, {15, 0, true}}, c9917},
        {"9917 mode 8 half divider", 9, 0, 8, 0, 1, 16, {{7, 0}, {15, 7, true}}, c9917},
        {"9931 mode 8",
         20,
         0,
         8,
         0,
         0,
         10,
         {{15, 7, true}, {143, 7, true}, {167, 7, true}, {191, 7, true}, {215, 7, true}},
         c9931},
        {"9931 mode 8 9736C", 20, 0, 8, 1, 0, 10, {{103, 7, true}, {15, 0, true}}, c9931},
        {"9926 v8 mode 8",
         10,
         8,
         8,
         0,
         0,
         10,
         {{8, 9}, {14, 9}, {184, 9}, {210, 9}, {214, 9}, {11, 0}, {103, 7, true}},
         wide},
        {"9926 v8 mode 0",
         10,
         8,
         0,
         0,
         0,
         10,
         {{4, 9}, {6, 9}, {96, 9}, {98, 9}, {108, 9}, {110, 9}},
         wide0},
        {"9930 v5 mode 10",
         6,
         5,
         10,
         0,
         0,
         10,
         {{8, 29}, {212, 29}, {13, 9, true}, {143, 9, true}, {213, 9, true}, {101, 0, true}},
         wide},
        {"9929 v8 mode 10 9736C",
         4,
         8,
         10,
         1,
         0,
         10,
         {{184, 29}, {188, 29}, {101, 9, true}, {103, 9, true}, {13, 0, true}},
         wide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_nScan = 8;
        Loaded(c.chip, c.version, c.mode);
        Bases(c.bases[0], c.bases[1], c.bases[2], c.bases[3], c.bases[4]);
        m_n9736CFlag = c.flag;
        nSclk_mode = c.sclk;
        for (int k = 0; k < 220; ++k) usMain[LS9929ADDR + k] = 0;
        ASSERT_EQ(SetScanNum6619(c.scan), 0);
        for (const Word& w : c.words) EXPECT_EQ(LineField(w.k, w.doubled), w.value) << "L+" << w.k;
    }
}

// The 9935 of versions 9 and 10 raise the minimum pulse to the low pulse,
// at least 10, or 7 at 64 lines.
TEST_F(DisplayTest, The9935MinimumPulseFollowsTheScan) {
    struct Case {
        int version, lowPulse, scan, minPulse;
    } const cases[] = {{10, 5, 64, 7},   {10, 5, 32, 10}, {10, 12, 64, 12},
                       {10, 12, 32, 12}, {9, 5, 64, 7},   {9, 5, 16, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << " " << c.lowPulse << " " << c.scan);
        m_nScan = 8;
        Loaded(8, c.version);
        m_nLowPulse = c.lowPulse;
        m_nMinPulse = 5;
        ASSERT_EQ(SetScanNum6619(c.scan), 0);
        EXPECT_EQ(m_nMinPulse, c.minPulse);
    }
}

}  // namespace
