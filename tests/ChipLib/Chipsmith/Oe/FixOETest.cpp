// The pulse limit, the flag bits of the fixed-OE words and the corrections of
// the fixed OE from measured weights.
#include <cstring>
#include <utility>
#include <vector>

#include "DecoderFixture.h"
#include "FixOE.h"

namespace {

constexpr int kFixOe = 262;
constexpr uint16_t kA[9] = {1, 1, 1, 0, 0, 1, 0, 0, 1};
constexpr uint16_t kB[9] = {1, 0, 1, 1, 1, 0, 0, 1, 0};

class FixOeHelpersTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        m_nPulse = 5;
        m_nLowPulse = 5;
        FIXOEADDR = kFixOe;
    }
    void TearDown() override {
        m_nPulse = 5;
        m_nLowPulse = 5;
        DecoderTest::TearDown();
    }
    void Check(int chip, int version, int mode) {
        Start(chip, version);
        m_n9739Mode = mode;
        before.assign(usMain, usMain + kImageWords);
        CheckFixOE();
    }
    // Words that differ from the image before the call: address and value.
    static std::vector<std::pair<int, int>> Changes(const std::vector<uint16_t>& before) {
        std::vector<std::pair<int, int>> out;
        for (int w = 0; w < kImageWords; ++w)
            if (usMain[w] != before[w]) out.emplace_back(w, usMain[w]);
        return out;
    }
    std::vector<uint16_t> before;
};

TEST_F(FixOeHelpersTest, PulseLimit) {
    struct SLimit {
        int pulse, lowPulse, width, limited;
    };
    const SLimit cases[] = {{5, 5, 3, 10},           {5, 5, 10, 10},     {5, 5, 9000, 8191},
                            {5, 5, 8191, 8191},      {5, 5, 8192, 8191}, {5, 5, 9, 10},
                            {5, 5, 11, 11},          {5, 5, -4, 10},     {5000, 5000, 3, 8191},
                            {5000, 5000, 9000, 8191}};
    for (const auto& c : cases) {
        m_nPulse = c.pulse;
        m_nLowPulse = c.lowPulse;
        EXPECT_EQ(OELIMIT(c.width), c.limited) << c.pulse << "+" << c.lowPulse << " " << c.width;
    }
}

TEST_F(FixOeHelpersTest, FlagsPerChipAndMode) {
    // From a clear image: the words each layout flags, bit 2 each.
    struct SFlags {
        const char* what;
        int chip, version, mode;
        std::vector<std::pair<int, int>> changes;
    };
    // Flagged words of a run of nine; the layouts move the fixed-OE words
    // from +4 on by their count (7 on the 9930, 8 on its version-5 family).
    auto run = [](const uint16_t* pattern, int first, std::vector<std::pair<int, int>> out = {}) {
        for (int i = 0; i < 9; ++i)
            if (pattern[i]) out.emplace_back(first + i, 4);
        return out;
    };
    const auto runsB = run(kB, kFixOe + 20, run(kB, kFixOe + 4));
    const auto runsA = run(kA, kFixOe + 20, run(kA, kFixOe + 4));
    const SFlags cases[] = {
        {"9930 mode 7", 6, 0, 7, {}},
        {"9930 mode 0", 6, 0, 0, run(kB, kFixOe + 11)},
        {"9930 mode 9", 6, 0, 9, run(kA, kFixOe + 11)},
        {"9929 v8 mode 0", 4, 8, 0, run(kB, kFixOe + 12)},
        {"9926 v4 mode 9", 10, 4, 9, run(kA, kFixOe + 4)},
        {"9929 v3", 4, 3, 0, {}},
        {"9961", 5, 0, 9, {}},
        {"9919", 7, 0, 0, {}},
        {"9935 v8", 8, 8, 9, {}},
        {"9935 v9 mode 9", 8, 9, 9, {{420, 4}, {429, 4}, {438, 4}}},
        {"9935B mode 0", 12, 0, 0, {{421, 4}, {430, 4}, {439, 4}}},
        {"9936 mode 6", 17, 0, 6, {}},
        {"9931 mode 2", 20, 0, 2, {}},
        // Version 2 takes no pulse raise.
        {"9929 v2 mode 0", 4, 2, 0, runsB},
        {"9929 v2 mode 9", 10, 2, 9, runsA},
        {"9929 v2 mode 10", 4, 2, 10, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::memset(usMain, 0, sizeof(usMain));
        Check(c.chip, c.version, c.mode);
        EXPECT_EQ(Changes(before), c.changes);
    }
}

TEST_F(FixOeHelpersTest, The9931WritesTheTriplesFromWord1024) {
    for (uint16_t fill : {uint16_t{0}, uint16_t{0xFFFF}}) {
        SCOPED_TRACE(fill);
        for (uint16_t& w : usMain) w = fill;
        std::vector<uint16_t> expected(usMain, usMain + kImageWords);
        auto flag = [&](int w, int on) {
            expected[w] = static_cast<uint16_t>(on ? (expected[w] | 4) : (expected[w] & ~4));
        };
        for (int i = 0; i < 7; ++i) flag(kFixOe + 13 + i, kA[i]);
        for (int k = 0; k < 64; ++k) {
            flag(1024 + 8 * k, 0);
            flag(1025 + 8 * k, 0);
            flag(1026 + 8 * k, 1);
        }
        Check(20, 0, 9);
        EXPECT_EQ(std::vector<uint16_t>(usMain, usMain + kImageWords), expected);
        // The last triple starts at word 1528.
        EXPECT_EQ(usMain[1530] & 4, 4);
    }
    // Other modes: pattern B and the triples the other way round.
    std::memset(usMain, 0, sizeof(usMain));
    Check(20, 0, 0);
    std::vector<std::pair<int, int>> expected;
    for (int i = 0; i < 7; ++i)
        if (kB[i]) expected.emplace_back(kFixOe + 13 + i, 4);
    for (int k = 0; k < 64; ++k) expected.emplace_back(1024 + 8 * k, 4);
    EXPECT_EQ(Changes(before), expected);
}

TEST_F(FixOeHelpersTest, PulseRaiseKeepsTheFlags) {
    // 9929 version 0: pattern B on both runs, then every word of the fixed
    // region below the pulse sum 10 gets 10 << 3.
    std::memset(usMain, 0, sizeof(usMain));
    usMain[kFixOe] = 0x0015;      // pulse 2, flags 5
    usMain[kFixOe + 1] = 0x00A1;  // pulse 20: left alone
    usMain[kFixOe + 2] = 0x004E;  // pulse 9, flags 6
    usMain[308] = 0x0001;         // the flexible region is not raised
    Check(4, 0, 0);
    EXPECT_EQ(usMain[kFixOe], 0x0055);
    EXPECT_EQ(usMain[kFixOe + 1], 0x00A1);
    EXPECT_EQ(usMain[kFixOe + 2], 0x0056);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(usMain[kFixOe + 4 + i], 0x50 | (kB[i] << 2)) << i;
        EXPECT_EQ(usMain[kFixOe + 20 + i], 0x50 | (kB[i] << 2)) << i;
    }
    for (int w = kFixOe + 13; w < kFixOe + 20; ++w) EXPECT_EQ(usMain[w], 0x50) << w;
    for (int w = kFixOe + 29; w < 308; ++w) EXPECT_EQ(usMain[w], 0x50) << w;
    EXPECT_EQ(usMain[308], 0x0001);

    // Modes 6 to 8 flag every word up to the row-decoder region, then raise.
    std::memset(usMain, 0, sizeof(usMain));
    LS9737ADDR = kFixOe + 3;
    usMain[kFixOe + 1] = 0x00A1;
    Check(10, 1, 7);
    EXPECT_EQ(Changes(before), (std::vector<std::pair<int, int>>{
                                   {kFixOe, 0x54}, {kFixOe + 1, 0xA5}, {kFixOe + 2, 0x54}}));
}

// The pulse raise by mode and version on the general layout, from a clear
// image with a pulse sum of 10: modes 2, 10 and 11 write no flag but raise
// the fixed region (words 262 to 307) in versions 0 and 1 only; mode 9
// writes pattern A on both runs and never raises; modes 6 to 8 in version 2
// flag every word up to the row-decoder region without raising.
TEST_F(FixOeHelpersTest, PulseRaiseByModeAndVersion) {
    auto raised = [](int from, int to) {
        std::vector<std::pair<int, int>> out;
        for (int w = from; w < to; ++w) out.emplace_back(w, 0x50);
        return out;
    };
    const struct {
        const char* what;
        int chip, version, mode;
        std::vector<std::pair<int, int>> changes;
    } cases[] = {
        {"9929 v0 mode 10", 4, 0, 10, raised(kFixOe, 308)},
        {"9926 v1 mode 2", 10, 1, 2, raised(kFixOe, 308)},
        {"9929 v0 mode 11", 4, 0, 11, raised(kFixOe, 308)},
        {"9929 v2 mode 11", 4, 2, 11, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::memset(usMain, 0, sizeof(usMain));
        Check(c.chip, c.version, c.mode);
        ASSERT_EQ(FLEXOEADDR, 308);
        EXPECT_EQ(Changes(before), c.changes);
    }
    std::memset(usMain, 0, sizeof(usMain));
    Check(4, 0, 9);
    std::vector<std::pair<int, int>> patternA;
    for (int first : {kFixOe + 4, kFixOe + 20})
        for (int i = 0; i < 9; ++i)
            if (kA[i]) patternA.emplace_back(first + i, 4);
    EXPECT_EQ(Changes(before), patternA);

    std::memset(usMain, 0, sizeof(usMain));
    LS9737ADDR = kFixOe + 3;
    Check(10, 2, 8);
    EXPECT_EQ(Changes(before),
              (std::vector<std::pair<int, int>>{{kFixOe, 4}, {kFixOe + 1, 4}, {kFixOe + 2, 4}}));
}

TEST_F(FixOeHelpersTest, CorrectionWithoutCodes13And14UsesScale1) {
    // Two columns, two slots; codes 0 1 / 2 1: code 1 counts twice.
    int codes[4] = {0, 1, 2, 1};
    double red[256] = {}, green[256] = {}, blue[256] = {};
    red[4] = 10;
    red[5] = 31;  // 15.5 per entry, rounded to 16
    red[6] = 7;
    green[5] = 61;  // 30.5 -> 31
    int oe[12], oldFix[12], newFix[12];
    for (int i = 0; i < 12; ++i) {
        oe[i] = 100 + i;
        oldFix[i] = i;
        newFix[i] = -1;
    }
    ASSERT_EQ(fix_oe_by_testdata(2, 2, red, green, blue, oe, codes, oldFix, newFix), 0);
    EXPECT_EQ(std::vector<int>(newFix, newFix + 12),
              (std::vector<int>{0, 86, 0, 90, 0, 79, 0, 83, 0, 118, 0, 122}));
    EXPECT_EQ(std::vector<int>(weightoenum, weightoenum + 4), (std::vector<int>{1, 2, 1, 0}));
    EXPECT_DOUBLE_EQ(testoetbl[0], 10.0);
    EXPECT_DOUBLE_EQ(testoetbl[1], 15.5);
    EXPECT_DOUBLE_EQ(testoetbl[2], 7.0);
}

TEST_F(FixOeHelpersTest, CorrectionScaleFromCodes13And14) {
    // Three columns, one slot: codes 0, 13, 14.
    int codes[3] = {0, 13, 14};
    double rising[256] = {}, falling[256] = {};
    rising[17] = 50;
    rising[18] = 110;
    falling[17] = 110;
    falling[18] = 50;
    // Red: scale (110 - 50) / (40 - 20) = 3. Green: equal OE at 13 and 14,
    // scale 1. Blue: the weight falls, scale 1.
    int oe[9] = {100, 20, 40, 0, 20, 20, 0, 20, 40};
    int oldFix[9] = {};
    int newFix[9];
    ASSERT_EQ(fix_oe_by_testdata(3, 1, rising, rising, falling, oe, codes, oldFix, newFix), 0);
    // 20 - int(50 / 3 + 0.5) = 3; 40 - int(110 / 3 + 0.5) = 3.
    EXPECT_EQ(std::vector<int>(newFix, newFix + 9),
              (std::vector<int>{0, 3, 3, 0, -30, -90, 0, -90, -10}));
}

TEST_F(FixOeHelpersTest, CorrectionRefusals) {
    double w[256] = {};
    int codes[2] = {0, 300};
    int oe[6] = {7, 8, 9, 10, 11, 12}, oldFix[6] = {1, 1, 1, 1, 1, 1}, newFix[6];
    // A code past the weight table weighs nothing and counts as code 0.
    ASSERT_EQ(fix_oe_by_testdata(2, 1, w, w, w, oe, codes, oldFix, newFix), 0);
    EXPECT_EQ(std::vector<int>(newFix, newFix + 6), (std::vector<int>{0, 9, 0, 11, 0, 13}));
    EXPECT_EQ(weightoenum[0], 1);

    for (int& v : newFix) v = -5;
    EXPECT_EQ(fix_oe_by_testdata(2, 1, w, nullptr, w, oe, codes, oldFix, newFix), -1);
    EXPECT_EQ(weightoenum[0], 1);  // counted before the refusal
    EXPECT_EQ(fix_oe_by_testdata(2, 1, w, w, w, oe, codes, nullptr, newFix), -1);
    EXPECT_EQ(fix_oe_by_testdata(2, 1, w, w, w, oe, nullptr, oldFix, newFix), -1);
    // 3 x 32 x 25 = 2400 entries would pass the 2304 of the arrays.
    EXPECT_EQ(fix_oe_by_testdata(32, 25, w, w, w, oe, codes, oldFix, newFix), -1);
    EXPECT_EQ(fix_oe_by_testdata(-2, -3, w, w, w, oe, codes, oldFix, newFix), -1);
    EXPECT_EQ(std::vector<int>(newFix, newFix + 6), std::vector<int>(6, -5));
}

}  // namespace
