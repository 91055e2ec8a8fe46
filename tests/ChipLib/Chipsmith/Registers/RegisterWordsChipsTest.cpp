// Register words of the 9961, the 9935 family, the 9930 family and the 9917
// and 9919 chips.
#include "RegisterWordsFixture.h"

namespace {

TEST_F(RegisterWordsTest, The9961PlacesTheCodesFourBitsHigher) {
    Chip(5, 0, 0, 130, 214, 247, 283);
    Mode(5, 4, 4, 2);
    const int b = LS9929ADDR;
    for (int i = 0; i < 3; ++i) usMain[b + 16 + i] = 0x0100;
    Gen9929Para();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(usMain[b + i], 58 << 4) << i;
        EXPECT_EQ(usMain[b + 8 + i], 7 << 4) << i;
        EXPECT_EQ(usMain[b + 12 + i], 12 << 4) << i;
        EXPECT_EQ(usMain[b + 16 + i], 0) << i;
    }
}

class Family9935Test : public RegisterWordsTest {
protected:
    static void Family(int chip, int version, int mode, int bitCount) {
        Chip(chip, version, mode, 264, 408, 596, 0);
        ntmode9935rec& m = m_ResultTable[0].mode9935;
        m.tNumber9935 = 13;
        m.bitCount9935 = bitCount;
        m_nDefaultIndex = 0;
    }
};

TEST_F(Family9935Test, LowBitCountSetsItsTwoBits) {
    const struct { int bits, bit5, bit0; } cases[] = {{12, 0, 1}, {11, 1, 0}, {10, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        Family(12, 0, 0, c.bits);
        const int b = LS9929ADDR;
        for (int i = 0; i < 3; ++i) {
            const int six[] = {b + 120 + i, b + 124 + i, b + i, b + 4 + i, 900 + i, 920 + i};
            for (int w : six) SetField(w, 5, 5, 1 - c.bit5);
            SetField(b + 96 + i, 0, 0, 1 - c.bit0);
        }
        Gen9929Para();
        for (int i = 0; i < 3; ++i) {
            const int six[] = {b + 120 + i, b + 124 + i, b + i, b + 4 + i, 900 + i, 920 + i};
            for (int w : six) EXPECT_EQ(Field(w, 5, 5), c.bit5) << w;
            EXPECT_EQ(Field(b + 96 + i, 0, 0), c.bit0) << i;
            EXPECT_EQ(Field(b + 28 + i, 0, 5), 12) << i;
        }
    }
}

// S = shift length / 16 - 1 keeps to its field: six bits; the 9936 writes
// S & 63 and bit 6 of S as computed.
TEST_F(Family9935Test, ShiftChainLengthStaysInItsField) {
    const struct {
        const char* name;
        int chip, shift;
        int low6, bit7;
    } cases[] = {
        {"9936, 2048", 17, 2048, 63, 1},
        {"9936, 3072: S 191, bit 6 clear", 17, 3072, 63, 0},
        {"9936, 0: S -1 as computed", 17, 0, 63, 1},
        {"9936, 1024", 17, 1024, 63, 0},
        {"9935B, 2048 held at 63", 12, 2048, 63, 0},
        {"9935B, 0 held at 0", 12, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(usMain, 0, sizeof(usMain));
        Family(c.chip, 0, 0, 11);
        m_nShiftLen = c.shift;
        const int b = LS9929ADDR;
        for (int i = 0; i < 3; ++i) usMain[b + 72 + i] = 0xA800;
        Gen9929Para();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(usMain[b + 72 + i], 0xA800 | c.low6) << i;
            EXPECT_EQ(Field(b + 24 + i, 7, 7), c.bit7) << i;
        }
    }
}

TEST_F(Family9935Test, TripledModeTwoWritesTheScanAndStartLines) {
    for (int version : {1, 0}) {
        SCOPED_TRACE(version);
        std::memset(usMain, 0, sizeof(usMain));
        m_nStartScan0 = m_nStartScan1 = m_nStartScan2 = m_nStartScan3 = 3;
        Family(12, version, 2, 11);
        m_nScan = 20;
        for (int w = 909; w <= 911; ++w) usMain[w] = 1;
        Gen9929Para();
        for (int w = 905; w <= 907; ++w) EXPECT_EQ(Field(w, 11, 15), 19) << w;
        for (int w = 909; w <= 911; ++w) EXPECT_EQ(Field(w, 0, 0), 0) << w;
        EXPECT_EQ(Field(LS9929ADDR + 12, 0, 5), 59);
        // One register set in this mode.
        EXPECT_EQ(Field(LS9929ADDR + 28, 0, 5), 12);
        EXPECT_EQ(Field(LS9929ADDR + 29, 0, 5), 0);
        if (version == 1) {
            EXPECT_EQ(m_nStartScan0, 16);
            EXPECT_EQ(m_nStartScan1, 20);
            EXPECT_EQ(m_nStartScan2, 20);
            EXPECT_EQ(m_nStartScan3, 20);
            EXPECT_EQ(usMain[997], 16 | (20 << 8));
            EXPECT_EQ(usMain[996], 20 | (20 << 8));
        } else {
            EXPECT_EQ(m_nStartScan0, 3);
            EXPECT_EQ(usMain[997], 0);
        }
    }
}

TEST_F(Family9935Test, ScanWordOfTheRowDecoderModes) {
    const struct { int mode, w; } cases[] = {{8, 7}, {6, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Family(12, 0, c.mode, 11);
        m_nScan = 16;
        Gen9929Para();
        for (int k = 12; k <= 14; ++k) EXPECT_EQ(Field(LS9929ADDR + k, 0, 5), 15) << k;
        EXPECT_EQ(Field(LS9929ADDR + 51, 0, 5), c.w);
    }
}

TEST_F(Family9935Test, VersionsPickTheirScanWords) {
    const struct {
        const char* name;
        int version, flag9736c, w;
    } cases[] = {{"v10 with 9736C", 10, 1, 51}, {"v10", 10, 0, 11}, {"v9", 9, 0, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(usMain, 0, sizeof(usMain));
        Family(8, c.version, 8, 11);
        m_n9736CFlag = c.flag9736c;
        m_nScan = 16;
        Gen9929Para();
        EXPECT_EQ(Field(LS9929ADDR + c.w, 0, 5), 7);
    }
    // Other 9935 versions have no such words outside modes 6, 7 and 8.
    std::memset(usMain, 0, sizeof(usMain));
    Family(8, 8, 11, 11);
    const std::vector<uint16_t> before = Snapshot();
    Gen9929Para();
    EXPECT_EQ(Snapshot(), before);
}

// Set and scan fields of each 9935 routine by mode, worked from the layouts:
// shift length 320 (S = 19), T number 13, low-bit count 11 (bit 5 set) and
// 12 (bit 0 set); words not named stay 0.
TEST_F(Family9935Test, SetAndScanFieldsOfEachRoutineByMode) {
    const int b = 264;  // LS9929ADDR of the fixture
    struct Field {
        int word, low, high, value;
    };
    struct Case {
        const char* name;
        int version, mode, scan, bits;
        std::vector<Field> fields;
    };
    const std::vector<Case> cases = {
        {"v9, three sets, bit 5",
         9,
         0,
         40,
         11,
         {{b + 80, 0, 5, 19},
          {b + 82, 0, 5, 19},
          {b + 28, 0, 5, 12},
          {b + 30, 0, 5, 12},
          {b + 136, 5, 5, 1},
          {b + 142, 5, 5, 1},
          {b + 2, 5, 5, 1},
          {b + 6, 5, 5, 1},
          {902, 5, 5, 1},
          {922, 5, 5, 1},
          {911, 0, 0, 1},
          {907, 11, 15, 7},
          {b + 12, 0, 5, 39},
          {b + 14, 0, 5, 39},
          {b + 72, 0, 5, 0}}},
        {"v9, bit 0", 9, 0, 40, 12, {{b + 104, 0, 0, 1}, {b + 106, 0, 0, 1}, {b + 96, 0, 0, 0}}},
        {"v10, mode 10, one set",
         10,
         10,
         20,
         11,
         {{b + 72, 0, 5, 19},
          {b + 73, 0, 5, 0},
          {b + 104, 5, 5, 1},
          {b + 108, 5, 5, 1},
          {b + 120, 5, 5, 0},
          {900, 5, 5, 1},
          {920, 5, 5, 1},
          {901, 5, 5, 0},
          {b + 12, 0, 5, 59},
          {b + 9, 0, 5, 19},
          {b + 11, 0, 5, 19},
          {b + 8, 0, 5, 0}}},
        {"v7, mode 2, one set",
         7,
         2,
         20,
         12,
         {{b + 80, 0, 5, 19},
          {b + 28, 0, 5, 12},
          {b + 104, 0, 0, 1},
          {b + 4, 0, 5, 59},
          {b + 72, 0, 5, 0}}},
        {"v7, mode 2, bit 5", 7, 2, 20, 11, {{b + 136, 5, 5, 1}, {b + 140, 5, 5, 1}, {b, 5, 5, 1}}},
        {"v7, three sets",
         7,
         0,
         20,
         11,
         {{b + 72, 0, 5, 19},
          {b + 74, 0, 5, 19},
          {b + 20, 0, 5, 12},
          {b + 22, 0, 5, 12},
          {b + 28, 0, 5, 0},
          {b + 98, 5, 5, 1},
          {b + 4, 0, 5, 19},
          {b + 6, 0, 5, 19},
          {b + 7, 0, 5, 0},
          {b + 12, 0, 5, 0}}},
        {"v7, three sets, bit 0", 7, 0, 20, 12, {{b + 100, 0, 0, 1}, {b + 102, 0, 0, 1}}},
        // No set fields; 19 doubled is 0x30F.
        {"v7, mode 11",
         7,
         11,
         20,
         11,
         {{b + 72, 0, 5, 0},
          {b + 20, 0, 5, 0},
          {b + 8, 0, 5, 59},
          {b + 12, 0, 5, 59},
          {b + 13, 0, 15, 0x30F},
          {b + 15, 0, 15, 0x30F}}},
        {"v8, mode 8", 8, 8, 20, 11, {{b + 4, 0, 5, 19}, {b + 6, 0, 5, 19}, {b + 7, 0, 5, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(usMain, 0, sizeof(usMain));
        Family(8, c.version, c.mode, c.bits);
        m_nShiftLen = 320;
        m_nScan = c.scan;
        Gen9929Para();
        for (const Field& f : c.fields)
            EXPECT_EQ(RegisterWordsTest::Field(f.word, f.low, f.high), f.value) << f.word;
    }
}

class Family9930Test : public RegisterWordsTest {};

TEST_F(Family9930Test, TripledModeScanFieldsReplaceTheCodes) {
    Chip(6, 0, 10, 127, 267, 215, 307);
    Mode(5, 4, 4, 2);
    m_nScan = 12;
    Gen9929Para();
    const int b = LS9929ADDR;
    EXPECT_EQ(Field(b + 8, 0, 5), 35);
    EXPECT_EQ(Field(b + 12, 0, 5), 35);
    for (int k = 13; k <= 15; ++k) EXPECT_EQ(Field(b + k, 0, 11), 0xCF) << k;  // 11 doubled
}

TEST_F(Family9930Test, ChainLengthSplitsIntoLowAndHighThreeBits) {
    // S = shift / 16 - 1, cut to six bits: 64 (1040) reads 0 and -1 (0) all ones.
    const struct {
        int shift, sl, sh;
    } cases[] = {{256, 7, 1}, {1024, 7, 7}, {1040, 0, 0}, {1168, 0, 1}, {2048, 7, 7}, {0, 7, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shift);
        Chip(6, 0, 0, 127, 267, 215, 307);
        Mode(5, 4, 4, 2);
        m_nShiftLen = c.shift;
        Gen9929Para();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Field(LS9929ADDR + 32 + i, 3, 5), c.sl) << i;
            EXPECT_EQ(Field(LS9929ADDR + 52 + i, 0, 2), c.sh) << i;
        }
    }
}

TEST_F(Family9930Test, VersionFivePCodeFollowsTheChipAndFactor) {
    const struct {
        const char* name;
        int chip, version, factor;
        int word;
    } cases[] = {
        {"9930 v5 factor 1", 6, 5, 1, 0x25},
        {"9930 v5 factor 0", 6, 5, 0, 0x2C},
        {"9929 v8", 4, 8, 1, 0x1C},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Chip(c.chip, c.version, 0, 165, 345, 285, 418);
        Mode(5, 4, 4, 2);
        m_n9930cFactor = c.factor;
        for (int i = 0; i < 3; ++i) usMain[LS9929ADDR + 12 + i] = 0x25;
        Gen9929Para();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(usMain[LS9929ADDR + 12 + i], c.word) << i;
    }
}

TEST_F(Family9930Test, VersionFiveSlotSevenAndScanWords) {
    const struct {
        const char* name;
        int mode, flag9736c;
        int codeWord, scanWords[5];
    } cases[] = {
        {"mode 8", 8, 0, 7, {15, 143, 167, 191, 215}},
        {"mode 8 with 9736C", 8, 1, 119, {103, 103, 103, 103, 103}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(usMain, 0, sizeof(usMain));
        Chip(6, 5, c.mode, 165, 397, 470, 530);
        Mode(5, 4, 4, 2, 1);  // a Y2 mode
        m_n9736CFlag = c.flag9736c;
        m_nScan = 32;
        Gen9929Para();
        const int b = LS9929ADDR;
        EXPECT_EQ(usMain[b + c.codeWord], 0x300);                       // 16 doubled
        for (int w : c.scanWords) EXPECT_EQ(usMain[b + w], 0x3F) << w;  // 7 doubled
        for (int k : {0, 1, 2, 4, 5, 6})
            for (int w : {8, 184, 208}) EXPECT_EQ(usMain[b + w + k], 31) << w + k;
    }
    // Modes 10 and 11 take pt5[T + 1] in a Y2 mode, and no scan field.
    std::memset(usMain, 0, sizeof(usMain));
    Chip(6, 5, 10, 165, 397, 470, 530);
    Mode(5, 4, 4, 2, 1);
    m_n9736CFlag = 0;
    Gen9929Para();
    for (int j = 5; j <= 7; ++j) EXPECT_EQ(usMain[LS9929ADDR + j], 0xC3) << j;  // 9 doubled
    EXPECT_EQ(usMain[LS9929ADDR + 8], 0);
}

TEST_F(Family9930Test, SlotSevenScanFieldsAndStartLinesByMode) {
    // Mode 6: slot 7 takes L (1) doubled in bits 10-11 and U (7) doubled in
    // bits 0-7 of the word 16 on.
    Chip(6, 0, 6, 165, 397, 470, 530);
    Mode(5, 4, 4, 2);
    std::memset(usMain, 0, sizeof(usMain));
    Gen9929Para();
    EXPECT_EQ(usMain[LS9929ADDR + 7], 0xC00);
    EXPECT_EQ(usMain[LS9929ADDR + 23], 0x3F);

    // Other modes: the three scan fields 4 to 6 hold the scan count less one.
    Chip(6, 0, 0, 127, 267, 215, 307);
    for (int k = 4; k <= 6; ++k) usMain[LS9929ADDR + k] = 0xFFC0;
    Gen9929Para();
    for (int k = 4; k <= 6; ++k) EXPECT_EQ(usMain[LS9929ADDR + k], 0xFFC0 | 15) << k;

    // Mode 2 sets the start lines from version 1 on: 16 first above 16 lines.
    const struct {
        int version, scan, start[4];
    } cases[] = {{1, 20, {16, 20, 20, 20}}, {1, 12, {12, 12, 12, 12}}, {0, 20, {3, 3, 3, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version * 100 + c.scan);
        m_nStartScan0 = m_nStartScan1 = m_nStartScan2 = m_nStartScan3 = 3;
        Chip(6, c.version, 2, 139, 275, 211, 342);
        Mode(5, 4, 4, 2);
        m_nScan = c.scan;
        Gen9929Para();
        EXPECT_EQ(Field(LS9929ADDR + 4, 0, 5), 3 * c.scan - 1);
        EXPECT_EQ(m_nStartScan0, c.start[0]);
        EXPECT_EQ(m_nStartScan1, c.start[1]);
        EXPECT_EQ(m_nStartScan2, c.start[2]);
        EXPECT_EQ(m_nStartScan3, c.start[3]);
    }

    // Version 5 in mode 2 leaves the slot 5 to 7 codes of modes 10 and 11.
    Chip(6, 5, 2, 165, 397, 470, 530);
    Mode(5, 4, 4, 2);
    for (int j = 5; j <= 7; ++j) usMain[LS9929ADDR + j] = 0xAAAA;
    Gen9929Para();
    for (int j = 5; j <= 7; ++j) EXPECT_EQ(usMain[LS9929ADDR + j], 0xAAAA) << j;
}

class Family9919Test : public RegisterWordsTest {
protected:
    void SetUp() override {
        RegisterWordsTest::SetUp();
        Chip(7, 0, 0, 166, 310, 418, 450);
        const uint16_t words[] = {0x1111, 0x0041, 0x2222, 0x0042, 0x3333, 0x0043};
        for (int i = 0; i < 6; ++i) usMain[930 + i] = words[i];
    }
};

TEST_F(Family9919Test, SingleRateCopiesTheColourWordsInOrder) {
    const struct {
        int order;
        int first[3], second[3];
    } cases[] = {
        {0, {930, 932, 934}, {931, 933, 935}},
        {1, {934, 932, 930}, {935, 933, 931}},
        {7, {930, 932, 934}, {931, 933, 935}},  // not an order: taken as order 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        m_rgbSeq = c.order;
        Gen9929Para();
        for (int k = 0; k < 9; ++k)
            for (int i = 0; i < 3; ++i) {
                const int set = LS9929ADDR + 8 * k;
                EXPECT_EQ(usMain[set + i], usMain[c.first[i]]) << k << " " << i;
                EXPECT_EQ(usMain[set + 4 + i], usMain[c.second[i]]) << k << " " << i;
            }
    }
}

TEST_F(Family9919Test, DoubleRateSplitsARegisterIntoDoubledBytes) {
    nSclk_mode = 1;
    usMain[930] = 0x0501;
    Gen9929Para();
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(usMain[LS9929ADDR + 16 * k], 51) << k;
        EXPECT_EQ(usMain[LS9929ADDR + 16 * k + 4], 3) << k;
    }
}

// Double rate in colour orders 1 (c, b, a) and 4 (b, c, a): D(0x11), D(0x22),
// D(0x33) = 0x0303, 0x0C0C, 0x0F0F; D(0x41), D(0x42), D(0x43) = 0x3003,
// 0x300C, 0x300F. Offsets 3, 7, 11 and 15 are no register places.
TEST_F(Family9919Test, DoubleRateKeepsTheColourOrder) {
    const struct {
        int order;
        int first[3], second[3];
    } cases[] = {
        {1, {0x0F0F, 0x0C0C, 0x0303}, {0x300F, 0x300C, 0x3003}},
        {4, {0x0C0C, 0x0F0F, 0x0303}, {0x300C, 0x300F, 0x3003}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        m_rgbSeq = c.order;
        nSclk_mode = 1;
        for (int k = 0; k < 9; ++k)
            for (int off : {3, 7, 11, 15}) usMain[LS9929ADDR + 16 * k + off] = 0x5A5A;
        Gen9929Para();
        for (int k = 0; k < 9; ++k) {
            const int set = LS9929ADDR + 16 * k;
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(usMain[set + i], c.first[i]) << k << " " << i;
                EXPECT_EQ(usMain[set + 4 + i], c.first[i]) << k << " " << i;
                EXPECT_EQ(usMain[set + 8 + i], 0) << k << " " << i;
                EXPECT_EQ(usMain[set + 12 + i], c.second[i]) << k << " " << i;
            }
            for (int off : {3, 7, 11, 15}) EXPECT_EQ(usMain[set + off], 0x5A5A) << k << " " << off;
        }
    }
}

TEST_F(Family9919Test, NewFlagAndTheThirdRegistersOfVersion12) {
    m_nNew9919 = 1;
    Chip(7, 12, 0, 166, 310, 418, 450);
    for (int i = 0; i < 3; ++i) usMain[927 + i] = static_cast<uint16_t>(0x0700 + i);
    Gen9929Para();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(usMain[931 + 2 * i], 0x0141 + i) << i;
        EXPECT_EQ(usMain[LS9929ADDR + 4 + i], 0x0141 + i) << i;
        EXPECT_EQ(usMain[LS9929ADDR + 16 + i], 0x0700 + i) << i;
        EXPECT_EQ(usMain[LS9929ADDR + 8 + i], usMain[930 + 2 * i]) << i;
    }
    // The 9917 leaves the source words alone.
    m_nNew9919 = 0;
    Chip(9, 0, 0, 166, 310, 418, 450);
    m_nNew9919 = 1;
    usMain[931] = 0x0041;
    Gen9929Para();
    EXPECT_EQ(usMain[931], 0x0041);
}

TEST_F(Family9919Test, ScanWordOnlyInModes6To8) {
    // Scan 32: mode 8 caps the field at 7, mode 6 writes 31, mode 0 leaves it.
    const struct {
        int chip, mode, sclk, word, expect;
    } cases[] = {
        {7, 8, 0, 7, 0x580 | 7}, {7, 6, 0, 7, 0x580 | 31}, {7, 7, 0, 7, 0x580 | 31},
        {7, 0, 0, 7, 0x5A5},     {7, 6, 1, 15, 0x3FF},  // doubled 31 in bits 0-11
        {9, 6, 1, 15, 0x3FF},                           // the 9917 copies single rate
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chip * 100 + c.mode * 10 + c.sclk);
        Chip(c.chip, 0, c.mode, 166, 310, 418, 450);
        nSclk_mode = c.sclk;
        m_nScan = 32;
        usMain[LS9929ADDR + c.word] = 0x05A5;
        Gen9929Para();
        EXPECT_EQ(usMain[LS9929ADDR + c.word], c.expect);
    }
    // The 9917 at serial-clock mode 1 still lays the sets out at single rate.
    EXPECT_EQ(usMain[LS9929ADDR + 8], usMain[930]);
    EXPECT_EQ(usMain[LS9929ADDR + 12], usMain[931]);
}

TEST_F(Family9919Test, Version12AtDoubleRateSourcesSetOneFromTheThirdRegisters) {
    Chip(7, 12, 0, 166, 310, 418, 450);
    nSclk_mode = 1;
    for (int i = 0; i < 3; ++i) usMain[927 + i] = static_cast<uint16_t>(0x0700 + i);
    Gen9929Para();
    const int set1 = LS9929ADDR + 16;
    // D(7) = 63; D(0), D(1), D(2) = 0, 3, 12.
    const int lows[] = {0, 3, 12};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(usMain[set1 + i], 63) << i;
        EXPECT_EQ(usMain[set1 + 4 + i], lows[i]) << i;
        // Second registers 0x0041.. still from B: D(0) high, D(0x41) low.
        EXPECT_EQ(usMain[set1 + 8 + i], 0) << i;
    }
    // D(0x41) = 0x3003, D(0x42) = 0x300C, D(0x43) = 0x300F.
    EXPECT_EQ(usMain[set1 + 12], 0x3003);
    EXPECT_EQ(usMain[set1 + 13], 0x300C);
    EXPECT_EQ(usMain[set1 + 14], 0x300F);
    // Set 0 and set 2 keep the first registers: D(0x11) high byte of 0x1111.
    EXPECT_EQ(usMain[LS9929ADDR], 0x0303);
    EXPECT_EQ(usMain[LS9929ADDR + 32], 0x0303);
}

}  // namespace
