// Register words of the 9929 chips, the dispatcher and the code tables.
#include "RegisterWordsFixture.h"

namespace {

// Table of a counter that shifts left within `bits` and enters
// NOT(top bit XOR tap bit) at bit 0: entry i is the state i steps from 0.
std::vector<int> CounterTable(int bits, int tap) {
    const int full = (1 << bits) - 1;
    auto step = [&](int x) {
        const int in = 1 ^ (((x >> (bits - 1)) & 1) ^ ((x >> tap) & 1));
        return ((x << 1) & full) | in;
    };
    std::vector<int> table(full + 1, -1);
    table[full] = full;
    for (int x = 0; x < full; ++x) {
        int steps = 0;
        for (int y = x; y != 0 && steps <= full; y = step(y)) ++steps;
        if (steps < full) table[steps] = x;
    }
    return table;
}

TEST(RegisterCodeTables, MatchTheirShiftRegisterRule) {
    const std::vector<int> four = CounterTable(4, 2);
    const std::vector<int> five = CounterTable(5, 2);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(pt4[i], four[i]) << "pt4 entry " << i;
    for (int i = 0; i < 32; ++i) EXPECT_EQ(pt5[i], five[i]) << "pt5 entry " << i;
}

struct SCodeCase {
    const char* name;
    int t, unitsA, unitsB, step;
    int code, u, p, f;
};

TEST_F(RegisterWordsTest, CodesOfTheModeInTheDefaultLayout) {
    const SCodeCase cases[] = {
        // pt5[8] = 26 with the line-step bit; pt4[7] = 12.
        {"T5_80", 5, 4, 4, 2, 58, 7, 12, 0},
        // pt5[7] = 20 with the line-step bit; pt4[5] = 2; lineUnitsB 3.
        {"T4_64", 4, 3, 3, 2, 52, 5, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(usMain, 0, sizeof(usMain));
        Chip(4, 0, 0, 126, 262, 198, 308);
        Mode(c.t, c.unitsA, c.unitsB, c.step);
        const int b = LS9929ADDR;
        for (int i = 0; i < 3; ++i) usMain[b + 16 + i] = static_cast<uint16_t>(c.f ? 0 : 0x10);
        EXPECT_EQ(Gen9929Para(), 0);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Field(b + i, 0, 5), c.code) << i;
            EXPECT_EQ(Field(b + 8 + i, 0, 3), c.u) << i;
            EXPECT_EQ(Field(b + 12 + i, 0, 3), c.p) << i;
            EXPECT_EQ(Field(b + 16 + i, 4, 4), c.f) << i;
        }
    }
}

TEST_F(RegisterWordsTest, TripledLayoutDoublesTheCodesOfSlotsFiveToSeven) {
    Chip(4, 0, 10, 152, 384, 475, 515);
    Mode(5, 4, 4, 2);
    Gen9929Para();
    const int b = LS9929ADDR;
    EXPECT_EQ(Field(b, 0, 5), 58);
    EXPECT_EQ(Field(b + 4, 0, 5), 58);
    for (int j = 5; j <= 7; ++j) {
        EXPECT_EQ(Field(b + j, 0, 11), 0xFCC) << j;
        EXPECT_EQ(Field(b + 16 + j, 0, 7), 0x3F) << j;  // U 7 doubled
        EXPECT_EQ(Field(b + 24 + j, 0, 7), 0xF0) << j;  // P 12 doubled
    }
    // T4_64 (units 3 and 3): F = 1 in both plain slots and doubled in 5 to 7.
    std::memset(usMain, 0, sizeof(usMain));
    Mode(4, 3, 3, 2);
    Gen9929Para();
    EXPECT_EQ(Field(b + 32, 4, 4), 1);
    EXPECT_EQ(Field(b + 36, 4, 4), 1);
    for (int j = 5; j <= 7; ++j) EXPECT_EQ(Field(b + 32 + j, 8, 9), 3) << j;
}

TEST_F(RegisterWordsTest, SlotSevenOfModesSixToEightOnlyInVersion3) {
    // T5_80: line step 2 gives L 1, doubled in bits 10-11 of slot 7; U 7
    // doubled is 0x3F in bits 0-7 of word 23. The other versions leave slots
    // 3 and 7 alone.
    for (const int version : {3, 0}) {
        SCOPED_TRACE(version);
        std::memset(usMain, 0, sizeof(usMain));
        if (version == 3)
            Chip(4, 3, 6, 152, 320, 361, 531);
        else
            Chip(4, 0, 6, 130, 362, 408, 608);
        Mode(5, 4, 4, 2);
        Gen9929Para();
        const int b = LS9929ADDR;
        EXPECT_EQ(Field(b + 7, 10, 11), version == 3 ? 3 : 0);
        EXPECT_EQ(Field(b + 23, 0, 7), version == 3 ? 0x3F : 0);
        EXPECT_EQ(usMain[b + 3], 0);
        EXPECT_EQ(usMain[b + 19], 0);
        EXPECT_EQ(Field(b + 6, 0, 5), 58);
    }
}

TEST_F(RegisterWordsTest, ModeTwoColourWordsOfThe9929Only) {
    // A red pulse below 63: 4 in bits 3-5 of word 52 and 36 in bits 0-5 of
    // word 56; version 3 leaves both as they were.
    for (const int version : {0, 3}) {
        SCOPED_TRACE(version);
        std::memset(usMain, 0, sizeof(usMain));
        Chip(4, version, 2, 139, 275, 211, 342);
        Mode(5, 4, 4, 2);
        const int b = LS9929ADDR;
        SetField(b + 52, 3, 5, 7);
        SetField(b + 56, 0, 5, 63);
        Gen9929Para();
        EXPECT_EQ(Field(b + 52, 3, 5), version == 3 ? 7 : 4);
        EXPECT_EQ(Field(b + 56, 0, 5), version == 3 ? 63 : 36);
    }
}

struct SHeldLayout {
    const char* name;
    int mode, ls9929, g;
    bool secondCopy;
    int chip = 4, version = 0;
};

// The red value waits in its hold field while its pulse is 63 and returns
// once the pulse drops.
TEST_F(RegisterWordsTest, HeldColourValueFollowsTheRedPulse) {
    const SHeldLayout layouts[] = {
        {"default layout", 0, 126, 4, false},
        {"mode 6, second copy", 6, 130, 8, true},
        {"9930 version 5, mode 8", 8, 165, 8, true, 6, 5},
        {"9930, mode 7", 7, 165, 8, true, 6, 0},
        {"9930, default layout", 0, 127, 4, false, 6, 0},
        {"9930 version 5, default layout", 0, 127, 4, false, 6, 5},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.name);
        std::memset(usMain, 0, sizeof(usMain));
        Chip(l.chip, l.version, l.mode, l.ls9929, 362, 408, 608);
        Mode(5, 4, 4, 2);
        const int b = LS9929ADDR;
        std::vector<int> red13 = {b + 13 * l.g};
        std::vector<int> red14 = {b + 14 * l.g};
        if (l.secondCopy) {
            red13.push_back(b + 13 * l.g + 4);
            red14.push_back(b + 14 * l.g + 4);
        }
        auto setRed = [&](int v) {
            for (int w : red13) SetField(w, 3, 5, v);
            for (int w : red14) SetField(w, 0, 5, v | (v << 3));
        };
        auto expectRed = [&](int v) {
            for (int w : red13) EXPECT_EQ(Field(w, 3, 5), v) << w;
            for (int w : red14) EXPECT_EQ(Field(w, 0, 5), v | (v << 3)) << w;
        };
        setRed(5);
        auto pulse = [&](int p) { SetField(IP_ADDR + 1, 4, 9, p); };  // red on channel 1
        pulse(40);
        Gen9929Para();
        expectRed(5);
        EXPECT_EQ(Field(979, 0, 8), 0);

        pulse(63);
        Gen9929Para();
        expectRed(0);
        EXPECT_EQ(Field(979, 0, 2), 5);

        pulse(40);
        Gen9929Para();
        expectRed(5);
        EXPECT_EQ(Field(979, 0, 2), 5);
        // Green and blue had no hold value and no pulse of 63.
        EXPECT_EQ(Field(979, 3, 8), 0);
        EXPECT_EQ(Field(b + 13 * l.g + 1, 3, 5), 0);
        // The default layout has no second copy (word 14g + 4).
        if (!l.secondCopy) {
            EXPECT_EQ(usMain[b + 14 * l.g + 4], 0);
        }

        // 62 is below the limit: the fields keep their value.
        pulse(62);
        Gen9929Para();
        expectRed(5);
    }
}

TEST_F(RegisterWordsTest, FixedColourValueOfTheTripledLayout) {
    const struct {
        int version, pulse;
        int field3, field6;
    } cases[] = {{0, 60, 4, 36}, {0, 63, 0, 0}, {3, 60, 7, 63}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << " pulse " << c.pulse);
        std::memset(usMain, 0, sizeof(usMain));
        Chip(4, c.version, 10, 152, 384, 475, 515);
        Mode(5, 4, 4, 2);
        const int b = LS9929ADDR;
        // Version 3 leaves these words as they were.
        for (int w : {104, 108}) SetField(b + w, 3, 5, 7);
        for (int w : {112, 116}) SetField(b + w, 0, 5, 63);
        // In the tripled layout red of order 0 has channel 1 in bits 10-15.
        SetField(IP_ADDR + 1, 10, 15, c.pulse);
        Gen9929Para();
        for (int w : {104, 108}) EXPECT_EQ(Field(b + w, 3, 5), c.field3) << w;
        for (int w : {112, 116}) EXPECT_EQ(Field(b + w, 0, 5), c.field6) << w;
    }
}

TEST_F(RegisterWordsTest, ModeTwoClearsTheUnusedSlots) {
    const struct { int chip, ls9929; } chips[] = {{4, 139}, {6, 139}};
    for (const auto& c : chips) {
        SCOPED_TRACE(c.chip);
        Chip(c.chip, 0, 2, c.ls9929, 275, 211, 342);
        Mode(5, 4, 4, 2);
        for (int w = 0; w < 20; ++w) usMain[c.ls9929 + w] = 0xFFFF;
        Gen9929Para();
        for (int w : {1, 2, 9, 10, 13, 14, 17, 18}) EXPECT_EQ(usMain[c.ls9929 + w], 0) << w;
        EXPECT_EQ(Field(c.ls9929, 0, 5), 58);
    }
}

TEST_F(RegisterWordsTest, DispatchPicksTheChipAndVersion) {
    // The 9929 and the 9926 at version 8 run the 9930 version-5 routine: the
    // chain length in the SL and SH words and bits 4-5 of the pt4 words.
    const int b = 165;
    for (const int chip : {4, 10}) {
        SCOPED_TRACE(chip);
        std::memset(usMain, 0, sizeof(usMain));
        Chip(chip, 8, 0, 165, 345, 285, 418);
        Mode(5, 4, 4, 2);
        Gen9929Para();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Field(b + 32 + i, 3, 5), 7) << i;
            EXPECT_EQ(Field(b + 52 + i, 0, 2), 1) << i;
            EXPECT_EQ(Field(b + 12 + i, 0, 5), 12 | 0x10) << i;
        }
    }

    // The 9929 at another version writes no chain length.
    std::memset(usMain, 0, sizeof(usMain));
    Chip(4, 0, 0, 165, 345, 285, 418);
    Gen9929Para();
    EXPECT_EQ(Field(b + 32, 3, 5), 0);
    EXPECT_EQ(Field(b + 12, 0, 5), 12);

    // A 32-bit chip has no register words in this image.
    std::memset(usMain, 0, sizeof(usMain));
    Chip(3, 0, 0, 126, 262, 198, 308);
    const std::vector<uint16_t> before = Snapshot();
    EXPECT_EQ(Gen9929Para(), 0);
    EXPECT_EQ(Snapshot(), before);
}

// Values of a mode record outside the tables stay inside their fields.
TEST_F(RegisterWordsTest, OddModeRecordStaysInItsFields) {
    Chip(4, 0, 0, 126, 262, 198, 308);
    Mode(40, 12, 9, 0);  // T beyond pt5, U 20, line step 0
    m_nDefaultIndex = 500;
    for (int w = 0; w < 20; ++w) usMain[126 + w] = 0xFF00;
    Gen9929Para();
    EXPECT_EQ(usMain[126], 0xFF00 | 31);       // pt5[31], no line-step bit
    EXPECT_EQ(usMain[126 + 8], 0xFF00 | 15);   // U held at 15
    EXPECT_EQ(usMain[126 + 12], 0xFF00 | 15);  // pt4[15]
}

}  // namespace
