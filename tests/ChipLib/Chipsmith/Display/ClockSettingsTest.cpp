// System clock, shift clock and the shift-clock list.
#include <vector>

#include "ClockSettings.h"
#include "DisplayFixture.h"

namespace {

// Planted in m_nResultNum before a call: the value survives if the call returns without
// calculating the scan-mode rows again, and a recalculation replaces it with the new row count.
constexpr int kSentinel = 77;

// 150 MHz is the clock the fixture starts from, so the call must return 0 before it recalculates
// rows or clears the direct mode. A caller may therefore repeat the clock in force at no cost.
TEST_F(DisplayTest, SystemClockInForceChangesNothing) {
    for (int chip : {22, 9, 1}) {
        Loaded(chip);
        m_nResultNum = kSentinel;
        m_n16to16DirectMode = 1;
        EXPECT_EQ(SetSystemClock6619(150), 0) << chip;
        EXPECT_EQ(m_nResultNum, kSentinel) << chip;
        EXPECT_EQ(m_n16to16DirectMode, 1) << chip;
        int mhz = 0;
        EXPECT_EQ(GetSystemClock6619(&mhz), 0);
        EXPECT_EQ(mhz, 150);
    }
}

// Codes 0 and 6 mean accepted and refused. Chips 22 and 9 take 20 to 255 MHz, the range of their
// 8-bit clock field less the values under 20; chip 1 has no bound at 20 and takes 19, but not 0.
TEST_F(DisplayTest, SystemClockLowerBoundPerFamily) {
    struct Case {
        int chip;
        int mhz;
        int rc;
    };
    const Case cases[] = {{22, 20, 0}, {22, 19, 6}, {9, 20, 0},   {9, 19, 6}, {1, 20, 0},
                          {1, 19, 0},  {1, 0, 6},   {22, 256, 6}, {9, 256, 6}};
    for (const Case& c : cases) {
        // An accepted case leaves its own clock behind, and Loaded calculates the rows from Tsclk,
        // so the clock goes back to 150 first.
        Tsclk = 150;
        Loaded(c.chip);
        // The rows are calculated again because Loaded may have used another shift length. The
        // short length lets a mode fit at 19 and 20 MHz, so that the bounds alone decide the
        // result.
        m_nShiftLen = 16;
        m_nResultNum = calcRefreshRate(16, 8, 150, 12.0, g_dT1, g_dT2, 60);
        EXPECT_EQ(SetSystemClock6619(c.mhz), c.rc) << c.chip << " " << c.mhz;
        EXPECT_EQ(Tsclk, c.rc == 0 ? c.mhz : 150) << c.chip << " " << c.mhz;
    }
}

// Three ways to store the clock. Chip 22 writes the field and leaves rows and divider alone; chip
// 9 also drops the direct mode; chip 1 keeps the clock in the high half of a 32-bit word, where
// 300 fits although it would overflow the 8-bit field, and the low half must survive.
TEST_F(DisplayTest, SystemClockFieldsByFamily) {
    Loaded(22);
    m_nResultNum = kSentinel;
    ASSERT_EQ(SetSystemClock6619(100), 0);
    EXPECT_EQ(Field(1000, 8, 15), 100);
    EXPECT_EQ(frequence, 12);
    EXPECT_EQ(m_nResultNum, kSentinel);

    Loaded(9);
    ASSERT_EQ(SetSystemClock6619(200), 0);
    EXPECT_EQ(Field(1000, 8, 15), 200);
    EXPECT_EQ(m_n16to16DirectMode, 0);

    Loaded(1);
    uData[100] = 0x1234;
    ASSERT_EQ(SetSystemClock6619(300), 0);
    EXPECT_EQ(uData[100], (300u << 16) | 0x1234u);
}

TEST_F(DisplayTest, SystemClockWithoutFittingModeIsRefused) {
    Loaded(9);
    usMain[1000] = 150 << 8;
    // Shift 2048 at scan 64 fits no mode at 20 MHz: the old clock stays.
    m_nShiftLen = 2048;
    // Set after Loaded, so that the configuration starts with rows that fit and the refusal comes
    // from the new clock. A refused call must leave the clock, its field and the direct mode as
    // they were.
    m_nScan = 64;
    EXPECT_EQ(SetSystemClock6619(20), 6);
    EXPECT_EQ(Tsclk, 150);
    EXPECT_EQ(Field(1000, 8, 15), 150);
    EXPECT_EQ(m_n16to16DirectMode, 1);
}

TEST_F(DisplayTest, SystemClockRecomputesTheBlackLevel) {
    Loaded(9);
    // 0xFFFF lies above the 10000 the black level may reach, so the check below fails unless the
    // clock change rewrites the word.
    usMain[1013] = 0xFFFF;
    ASSERT_EQ(SetSystemClock6619(100), 0);
    EXPECT_LE(usMain[1013], 10000);
}

TEST_F(DisplayTest, ShiftClockDividerRoundsHalfUp) {
    Loaded(9);
    // Starts from divider 10, or 15 MHz; with the fixture's divider 12 the request for 12.5 MHz
    // would equal the clock in force and write nothing.
    frequence = 10;
    dFrequence = 10.0;
    ASSERT_EQ(SetShiftClock6619(12.5), 0);
    EXPECT_EQ(frequence, 12);
    EXPECT_EQ(Field(1011, 0, 7), 12);
    // Word 1011 holds the divider itself, this field the divider less 1.
    EXPECT_EQ(Field(IP_ADDR, 4, 8), 11);
    // 150 / 13.2 + 0.5 = 11.86.
    ASSERT_EQ(SetShiftClock6619(13.2), 0);
    EXPECT_EQ(frequence, 11);
    EXPECT_EQ(dFrequence, 11.0);
    double mhz = 0;
    EXPECT_EQ(GetShiftClock6619(&mhz), 0);
    // The getter answers the clock really produced, 150 / 11 = 13.64, not the 13.2 that was asked
    // for.
    EXPECT_DOUBLE_EQ(mhz, 150.0 / 11);
}

// Divider 33 is the first whose D - 1 needs bit 5, which goes to word
// IP_ADDR + 13; the fixed-OE big value of the 9917 at shift 64, scan 8 is
// dFrequence x (16 x 14 + 24) / 8 + 1.
TEST_F(DisplayTest, ShiftClockDividerFields) {
    struct Case {
        int divider;
        int low5;
        int bit5;
        int bigValue;
    };
    // 32 - 1 = 31 fills the five low bits; 33 - 1 = 32 leaves them 0 and sets bit 5. The big
    // values are 32 x 31 + 1 = 993 and 33 x 31 + 1 = 1024, with 31 = 248 / 8.
    for (const Case& c : {Case{32, 31, 0, 993}, Case{33, 0, 1, 1024}}) {
        Loaded(9);
        usMain[18] = 0;
        ASSERT_EQ(SetShiftClock6619(150.0 / c.divider), 0) << c.divider;
        EXPECT_EQ(frequence, c.divider);
        EXPECT_EQ(Field(1011, 0, 7), c.divider);
        EXPECT_EQ(Field(IP_ADDR, 4, 8), c.low5) << c.divider;
        EXPECT_EQ(Field(IP_ADDR + 13, 1, 1), c.bit5) << c.divider;
        EXPECT_EQ(usMain[FIXOEADDR] >> 3, c.bigValue) << c.divider;
    }
}

TEST_F(DisplayTest, ShiftClockCloseToCurrentChangesNothing) {
    Loaded(9);  // 150 / 12 = 12.5 MHz
    m_nResultNum = kSentinel;
    // Both requests are 0.005 MHz from the 12.5 in force, near enough to count as the same clock.
    EXPECT_EQ(SetShiftClock6619(12.505), 0);
    EXPECT_EQ(SetShiftClock6619(12.495), 0);
    EXPECT_EQ(m_nResultNum, kSentinel);
    EXPECT_EQ(m_n16to16DirectMode, 1);
    // 0.02 away recalculates although the divider stays 12.
    EXPECT_EQ(SetShiftClock6619(12.52), 0);
    EXPECT_NE(m_nResultNum, kSentinel);
    EXPECT_EQ(frequence, 12);
    EXPECT_EQ(m_n16to16DirectMode, 0);
}

TEST_F(DisplayTest, ShiftClockHalfDivider) {
    Loaded(9);
    nSclk_mode = 1;
    ASSERT_EQ(SetShiftClock6619(30.0), 0);  // divider 5
    EXPECT_EQ(frequence, 5);
    EXPECT_EQ(dFrequence, 2.5);
    // The field takes the whole part of the halved divider, 2.5, so the half is lost here and
    // survives in dFrequence.
    EXPECT_EQ(Field(1011, 0, 7), 2);
    // The shift clock is the system clock over the whole divider.
    double mhz = 0.0;
    ASSERT_EQ(GetShiftClock6619(&mhz), 0);
    EXPECT_EQ(mhz, 30.0);
}

// On the 32-bit image chip 3 halves the divider, whatever nSclk_mode says,
// and the other chips do not: 150 / 12.5 gives 12, so 6.0 and 5 in the
// field on chip 3, 12.0 and 11 on chip 1.
TEST_F(DisplayTest, ThirtyTwoBitHalfDividerOfChipThree) {
    struct Case {
        int chip, sclkMode;
        double divider;
        uint32_t field;
    } const cases[] = {{3, 0, 6.0, 5}, {1, 1, 12.0, 11}};
    for (const Case& c : cases) {
        Loaded(c.chip);
        nSclk_mode = c.sclkMode;
        // 12.5 MHz is also the clock the fixture starts from, so these expectations need the
        // 32-bit image to write its divider even when the request equals the clock in force.
        ASSERT_EQ(SetShiftClock6619(12.5), 0) << c.chip;
        EXPECT_EQ(frequence, 12) << c.chip;
        EXPECT_EQ(dFrequence, c.divider) << c.chip;
        EXPECT_EQ(Field32(64, 11, 15), c.field) << c.chip;
    }
}

// The DU9832's largest divider: N = X / F x 1000000 clocks a field over K =
// 10 x (L + 39 + scan x (k x L + 3)), k 32 up to scan 8 and 16 above, whose
// k - 1 goes to word 7. L 0, scan 1: 1666666 / 420 = 3968; L 16, scan 9:
// 1666666 / 23860 = 69.
TEST_F(DisplayTest, Du9832LargestDivider) {
    Loaded(22);
    m_nScan = 1;
    // Besides returning the divider the call writes word 7, so each field check belongs to the
    // call just before it.
    EXPECT_EQ(CalcFrqDiv9832(0, 100, 60.0), 3968);
    EXPECT_EQ(Field(7, 0, 7), 31);
    m_nScan = 9;
    EXPECT_EQ(CalcFrqDiv9832(16, 100, 60.0), 69);
    EXPECT_EQ(Field(7, 0, 7), 15);
}

TEST_F(DisplayTest, ShiftClockWithoutDividerIsRefused) {
    for (int chip : {22, 9, 1}) {
        Loaded(chip);
        // 0.0 has no quotient, -1.0 gives a negative one, and 1e9 rounds to divider 0, since 150 /
        // 1e9 + 0.5 is cut to 0.
        for (double f : {0.0, -1.0, 1e9}) {
            EXPECT_EQ(SetShiftClock6619(f), 6) << chip << " " << f;
            EXPECT_EQ(frequence, 12);
        }
    }
}

TEST_F(DisplayTest, ShiftClockWithoutFittingModeKeepsTheRows) {
    Loaded(9);
    m_nShiftLen = 2048;
    m_nScan = 64;
    m_nResultNum = calcRefreshRate(2048, 64, 150, 1.0, g_dT1, g_dT2, 60);
    // The divider is set to match the rows just calculated with 1.0. The request for divider 64
    // finds no mode, so both the old divider and the old row count must be back in force after the
    // refusal.
    frequence = 1;
    dFrequence = 1.0;
    const int rows = m_nResultNum;
    EXPECT_EQ(SetShiftClock6619(150.0 / 64), 6);
    EXPECT_EQ(frequence, 1);
    EXPECT_EQ(m_nResultNum, rows);
}

TEST_F(DisplayTest, ThirtyTwoBitDividerField) {
    Loaded(1);
    uData[64] = 0xFFFF0000u;
    ASSERT_EQ(SetShiftClock6619(150.0 / 7), 0);
    // 7 - 1 = 6 goes to bits 11 to 15; the high half of the word must stay as it was.
    EXPECT_EQ(uData[64], 0xFFFF0000u | (6u << 11));
}

TEST_F(DisplayTest, ListOfThe9929) {
    Loaded(4);
    std::vector<double> list(256, 0.0);
    int count = 0;
    ASSERT_EQ(GetShiftClockList6619(list.data(), &count), 0);
    // Dividers 64 down to 7 make 58 entries, slowest clock first. With the half divider they run
    // from 128 to 8 in steps of two: 120 / 2 + 1 = 61.
    ASSERT_EQ(count, 58);
    EXPECT_DOUBLE_EQ(list[0], 150.0 / 64);
    EXPECT_DOUBLE_EQ(list[57], 150.0 / 7);
    nSclk_mode = 1;
    ASSERT_EQ(GetShiftClockList6619(list.data(), &count), 0);
    ASSERT_EQ(count, 61);
    EXPECT_DOUBLE_EQ(list[0], 150.0 / 128);
    EXPECT_DOUBLE_EQ(list[1], 150.0 / 126);
    EXPECT_DOUBLE_EQ(list[60], 150.0 / 8);
}

TEST_F(DisplayTest, ListCountsOfTheFixedFamilies) {
    struct Case {
        int chip;
        int half;
        int count;
        int first;
        int last;
    };
    // Chip 3 steps by two even with nSclk_mode 0: (64 - 8) / 2 + 1 = 29. Chips 8 and 20 with the
    // half divider give (40 - 8) / 2 + 1 = 17.
    for (const Case& c : {Case{9, 0, 61, 64, 4}, Case{3, 0, 29, 64, 8}, Case{1, 0, 26, 32, 7},
                          Case{8, 1, 17, 40, 8}, Case{20, 1, 17, 40, 8}}) {
        Loaded(c.chip);
        nSclk_mode = c.half;
        std::vector<double> list(256, 0.0);
        int count = 0;
        ASSERT_EQ(GetShiftClockList6619(list.data(), &count), 0);
        ASSERT_EQ(count, c.count) << c.chip;
        EXPECT_DOUBLE_EQ(list[0], 150.0 / c.first);
        EXPECT_DOUBLE_EQ(list[count - 1], 150.0 / c.last);
    }
}

TEST_F(DisplayTest, TimingLimitedListOfThe9935) {
    Loaded(8);
    // M = ((150e6 / 60) / 8 / 12) / 64 = 406: every divider 64 down to 4.
    std::vector<double> list(256, 0.0);
    int count = 0;
    ASSERT_EQ(GetShiftClockList6619(list.data(), &count), 0);
    EXPECT_EQ(count, 61);
    // Shift 2048, scan 64: M = ((2500000 / 64) / 12) / 2048 = 1; empty.
    m_nShiftLen = 2048;
    m_nScan = 64;
    // An empty list is refused with 7 here, whereas chip 22 returns 0 with a count of 0.
    EXPECT_EQ(GetShiftClockList6619(list.data(), &count), 7);
    EXPECT_EQ(count, 0);
}

// Modes 2, 10 and 11 count three rows per scan line: at shift 512 the
// bound is ((150e6 / 60) / 8 / 12) / 512 = 50, tripled 16.
TEST_F(DisplayTest, TimingLimitedListOfTripledScans) {
    struct Case {
        int mode;
        int count;
        int largest;
    };
    for (const Case& c : {Case{0, 47, 50}, Case{2, 13, 16}, Case{10, 13, 16}, Case{11, 13, 16}}) {
        m_nShiftLen = 512;
        Loaded(8, 0, c.mode);
        // Set after Loaded so that the divider starts above every bound in the table; asking for
        // the list then changes the divider in force, not just the caller's array.
        frequence = 60;
        dFrequence = 60.0;
        std::vector<double> list(256, 0.0);
        int count = 0;
        ASSERT_EQ(GetShiftClockList6619(list.data(), &count), 0) << c.mode;
        EXPECT_EQ(count, c.count) << c.mode;
        EXPECT_DOUBLE_EQ(list[0], 150.0 / c.largest) << c.mode;
        EXPECT_DOUBLE_EQ(list[count - 1], 150.0 / 4) << c.mode;
        // The current divider is past the bound: the largest allowed one
        // is put in force.
        EXPECT_EQ(frequence, c.largest) << c.mode;
    }
}

// Shift 1, scan 1 at 255 MHz: M = 4250000 / 750 = 5666, held to 255, and
// the list stops at its 248 entries.
TEST_F(DisplayTest, Du9832ListIsHeldTo255) {
    Loaded(22);
    Tsclk = 255;
    m_nShiftLen = 1;
    m_nScan = 1;
    // No clock is negative, so an entry still at -1.0 shows that nothing was written past the
    // count.
    std::vector<double> list(256, -1.0);
    int count = 0;
    ASSERT_EQ(GetShiftClockList6619(list.data(), &count), 0);
    ASSERT_EQ(count, 248);
    EXPECT_DOUBLE_EQ(list[0], 1.0);
    EXPECT_DOUBLE_EQ(list[247], 255.0 / 8);
    EXPECT_EQ(list[248], -1.0);
    // Divider 12 is within the bound, so the list call leaves it alone.
    EXPECT_EQ(frequence, 12);
}

TEST_F(DisplayTest, Du9832Divider) {
    Loaded(22);
    Tsclk = 100;
    m_nShiftLen = 16;
    m_nScan = 8;
    // N = 1666666, K = 10 x (16 + 39 + 8 x 515) = 41750.
    EXPECT_EQ(CalcFrqDiv9832(16, 100, 60), 39);
    EXPECT_EQ(Field(7, 0, 7), 31);
    m_nScan = 9;
    EXPECT_EQ(CalcFrqDiv9832(16, 100, 60), 1666666 / (10 * (55 + 9 * 259)));
    EXPECT_EQ(Field(7, 0, 7), 15);
}

TEST_F(DisplayTest, Du9832ListPutsTheLargestDividerInForce) {
    Loaded(22);
    Tsclk = 100;
    m_nShiftLen = 16;
    frequence = 50;
    std::vector<double> list(256, -1.0);
    int count = 0;
    ASSERT_EQ(GetShiftClockList6619(list.data(), &count), 0);
    // The bound is 39 and the smallest divider listed is 8, which makes 39 - 8 + 1 = 32 entries.
    ASSERT_EQ(count, 32);
    EXPECT_DOUBLE_EQ(list[0], 100.0 / 39);
    EXPECT_DOUBLE_EQ(list[31], 100.0 / 8);
    EXPECT_EQ(Field(7, 0, 7), 31);
    EXPECT_EQ(frequence, 39);
    EXPECT_EQ(Field(3, 0, 7), 39);
    // Both bytes of word 5 follow the divider put in force: 39 / 4 - 1 = 8 in whole numbers.
    EXPECT_EQ(Field(5, 0, 7), 8);
    EXPECT_EQ(Field(5, 8, 15), 8);
}

TEST_F(DisplayTest, Du9832EmptyListSetsNothing) {
    Loaded(22);
    Tsclk = 100;
    // The bound of 2 is below the smallest listed divider, 8, so no entry remains, and divider 50
    // stays although it is past the bound.
    m_nShiftLen = 256;  // M = 1666666 / 658550 = 2
    frequence = 50;
    std::vector<double> list(256, -1.0);
    int count = -1;
    ASSERT_EQ(GetShiftClockList6619(list.data(), &count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(frequence, 50);
}

TEST_F(DisplayTest, Du9832ShiftClockSmallDivider) {
    Loaded(22);
    Tsclk = 100;
    ASSERT_EQ(SetShiftClock6619(50.0), 0);  // divider 2: 2 / 4 - 1 < 0
    EXPECT_EQ(Field(3, 0, 7), 2);
    // The negative result is held to 0; stored as it is, -1 would fill the field with ones.
    EXPECT_EQ(Field(5, 0, 15), 0);
}

TEST_F(DisplayTest, ClocksNeedALoadedImage) {
    Loaded(9);
    // The arguments below would do for a loaded chip, so the cleared flag alone accounts for code
    // 5.
    bLoad = 0;
    int mhz = 0;
    double f = 0;
    std::vector<double> list(256);
    int count = 0;
    EXPECT_EQ(GetSystemClock6619(&mhz), 5);
    EXPECT_EQ(SetSystemClock6619(100), 5);
    EXPECT_EQ(GetShiftClock6619(&f), 5);
    EXPECT_EQ(SetShiftClock6619(10.0), 5);
    EXPECT_EQ(GetShiftClockList6619(list.data(), &count), 5);
}

}  // namespace
