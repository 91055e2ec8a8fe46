// The big value of the fixed-OE block per chip routine and row-decoder mode.
#include <vector>

#include "DecoderFixture.h"
#include "FixOEBigValue.h"

namespace {

constexpr int kFixOe = 262;

struct SBigCase {
    const char* what;
    int chip, version, mode;
    int shift, lines, scan, charge;
    double clock;
    int intClock, jiangPing, card, sclk, colour2;
    std::vector<int> entries;
    std::vector<int> values;  // one per entry, or one for all
};

class FixOeTest : public DecoderTest {
protected:
    void Apply(const SBigCase& c) {
        Image(c.chip, c.version, c.mode);
        m_n9739Mode = c.mode;
        FIXOEADDR = kFixOe;
        m_nShiftLen = c.shift;
        m_nTotalLine = c.lines;
        m_nScan = c.scan;
        m_nRowChargeMode = c.charge;
        dFrequence = c.clock;
        frequence = c.intClock;
        usMain[18] = static_cast<uint16_t>(c.jiangPing << 8);
        m_nControlCardId = c.card;
        nSclk_mode = c.sclk;
        m_nStartColor2 = c.colour2;
        // Bits 0-2 are not the big value's.
        for (int e = 0; e < 8; ++e) usMain[kFixOe + e] = 5;
    }
};

TEST_F(FixOeTest, ValuePerRoutineAndMode) {
    const SBigCase cases[] = {
        {"9961", 5, 0, 0, 100, 40, 32, 0, 3.7, 3, 1, 1, 0, 0, {0}, {720}},
        {"9961 without JiangPing", 5, 0, 0, 100, 40, 32, 0, 3.7, 3, 0, 1, 0, 0, {0}, {360}},
        {"9961 capped", 5, 0, 0, 2000, 40, 32, 0, 8.0, 8, 0, 1, 0, 0, {0}, {8191}},
        {"9936 new, rows", 12, 0, 6, 160, 40, 32, 0, 4.0, 4, 1, 1, 0, 2, {0, 6, 7}, {88, 88, 96}},
        {"9935 mode 7", 8, 0, 7, 256, 40, 32, 1, 2.0, 2, 1, 1, 0, 0, {0, 7}, {157}},
        {"9930 other", 6, 0, 0, 100, 40, 32, 0, 2.0, 2, 0, 1, 0, 0, {0, 3, 7}, {58}},
        {"9930 v5 mode 2", 20, 0, 2, 100, 40, 32, 0, 2.0, 2, 0, 1, 0, 0, {0, 7}, {79}},
        {"9919 other", 7, 0, 0, 100, 40, 40, 0, 3.0, 3, 0, 1, 0, 0, {0, 7}, {94}},
        {"9919 mode 15 long", 7, 0, 15, 100, 400, 40, 0, 3.0, 3, 0, 1, 0, 0, {0, 7}, {130}},
        {"9929 card 3", 4, 0, 0, 100, 40, 32, 0, 2.0, 2, 0, 3, 0, 0, {0, 5}, {240}},
        {"9929 mode 11", 4, 0, 11, 100, 40, 32, 0, 2.0, 2, 0, 3, 0, 0, {0, 5}, {404, 0}},
        {"9929 v4", 4, 4, 0, 100, 40, 32, 0, 2.0, 2, 0, 1, 1, 0, {0}, {593}},
        // m = max(100 / 16, 9) = 9: 2 x 168 / 8 = 42, no 1 added.
        {"9935 other", 8, 0, 0, 100, 40, 32, 0, 2.0, 2, 0, 1, 0, 0, {0, 7}, {42}},
        {"9936 new, other", 17, 0, 0, 100, 40, 32, 0, 2.0, 2, 0, 1, 0, 2, {0, 7}, {42}},
        // Charge 2 in mode 10: ceil(40 / (16 / 4)) = 10; 2 x 376 / 8 + 1 = 95.
        {"9935 mode 10 charged", 8, 0, 10, 100, 40, 32, 2, 2.0, 2, 0, 1, 0, 0, {0, 7}, {95}},
        // m = max(6, 17) = 17: 2 x 296 / 8 + 1 = 75; the 9926 at version 8 too.
        {"9930 v5 other", 6, 5, 0, 100, 40, 32, 0, 2.0, 2, 0, 1, 0, 0, {0, 7}, {75}},
        {"9926 v8 other", 10, 8, 0, 100, 40, 32, 0, 2.0, 2, 0, 1, 0, 0, {0, 7}, {75}},
        // The 9929 at version 3 takes the 9930's other-mode value, 58.
        {"9929 v3", 4, 3, 0, 100, 40, 32, 0, 2.0, 2, 0, 1, 0, 0, {0, 7}, {58}},
        // The 9917 in mode 6: d = max(ceil(40 / 8), 160 / 16) = 10: 95.
        {"9917 mode 6", 9, 0, 6, 160, 40, 32, 0, 2.0, 2, 0, 1, 0, 0, {0, 7}, {95}},
        // Scan 225: ceil(225 / 16) = 15, m = 16: 280 / 8 + 1 = 36.
        {"9920 many scans", 11, 0, 0, 16, 40, 225, 0, 1.0, 1, 0, 1, 0, 0, {0, 7}, {36}},
        // Charge 2 in mode 10: d = max(10, 3): 2 x 362 = 724 in entry 0 only.
        {"9929 mode 10 charged", 4, 0, 10, 100, 40, 32, 2, 2.0, 2, 0, 3, 0, 0, {0, 5}, {724, 0}},
        // Mode 6: b = max(320 / 32 + 1, 5 + 1) = 11: 2 x 362 = 724.
        {"9926 mode 6", 10, 0, 6, 320, 40, 32, 0, 2.0, 2, 0, 1, 0, 0, {0}, {724}},
        // b = max(4, ceil(200 / 16) + 1 = 14), m = max(14, 9): 248 + 1 = 249.
        {"9929 v4 many lines", 4, 4, 0, 100, 200, 32, 0, 1.0, 1, 0, 1, 0, 0, {0}, {249}},
        // Mode 15, 400 lines: M15 = ceil((50 x 6 + 8) / 16) = 20 raises m; the
        // 9930 of the other versions has no such raise and keeps m = 13.
        {"9930 v5 mode 15", 20, 0, 15, 100, 400, 32, 0, 2.0, 2, 0, 1, 0, 0, {0, 7}, {87}},
        {"9936 new mode 15", 12, 0, 15, 100, 400, 32, 0, 2.0, 2, 0, 1, 0, 2, {0, 7}, {86}},
        {"9930 mode 15", 6, 0, 15, 100, 400, 32, 0, 2.0, 2, 0, 1, 0, 0, {0, 7}, {58}},
        // Mode 7 divides by 16 / 4 at charge 2: d = 13 gives 119; mode 8 keeps
        // ceil(50 / 8) = 7 and gives 71.
        {"9930 mode 7 charged", 6, 0, 7, 100, 50, 32, 2, 2.0, 2, 0, 1, 0, 0, {0, 7}, {119}},
        {"9930 mode 8 charged", 6, 0, 8, 100, 50, 32, 2, 2.0, 2, 0, 1, 0, 0, {0, 7}, {71}},
        // Chip 12 without bit 1 of the colour word is a 9935: mode 6 gives
        // 4 x 216 x 2 / 8 + 1 = 217 in all eight entries.
        {"9936 as 9935", 12, 0, 6, 160, 40, 32, 0, 4.0, 4, 1, 1, 0, 0, {0, 6, 7}, {217}},
        // Version 4 shares mode 11 with the other 9929s: entry 0 only.
        {"9929 v4 mode 11", 4, 4, 11, 100, 40, 32, 0, 2.0, 2, 0, 3, 0, 0, {0, 5}, {404, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Apply(c);
        calcFIXOEBigValue();
        for (size_t i = 0; i < c.entries.size(); ++i) {
            const int v = c.values.size() == 1 ? c.values[0] : c.values[i];
            EXPECT_EQ(usMain[kFixOe + c.entries[i]], v * 8 + 5) << "entry " << c.entries[i];
        }
    }
}

TEST_F(FixOeTest, ChipsWithoutRoutineAndJiangPingSetter) {
    for (int chip : {22, 1}) {
        Apply({"", chip, 0, 0, 100, 40, 32, 0, 3.0, 3, 1, 1, 0, 0, {}, {}});
        calcFIXOEBigValue();
        for (int e = 0; e < 8; ++e) EXPECT_EQ(usMain[kFixOe + e], 5) << chip << " " << e;
    }
    // Turning JiangPing on doubles the 9929's value at once.
    Apply({"", 4, 0, 0, 100, 40, 32, 0, 2.0, 2, 0, 1, 0, 0, {}, {}});
    EXPECT_EQ(SetRowJiangPing(1), 0);
    EXPECT_EQ(usMain[kFixOe], 480 * 8 + 5);
}

}  // namespace
