// The 16-to-16 mode per chip family and the row timings.
#include "DecoderFixture.h"
#include "RowTimings.h"
#include "configDLL990X.h"

namespace {

constexpr int kIp = 4;

class RowTimingsTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        m_nPulse = 5;
        m_nLowPulse = 5;
        m_nJianMode = 0;
        m_nJianModeNuvalo = 0;
        m_nCustomSet16to16 = 0;
        m_n16to16Mode = 0;
        m_nRowDownTime = 0;
        gMaxLineOffset = 6;
    }
    void TearDown() override {
        m_nCustomSet16to16 = 1;
        DecoderTest::TearDown();
    }
    static int Bits(int word, int low, int high) {
        return (usMain[word] >> low) & ((1 << (high - low + 1)) - 1);
    }
    static int Entry(int e) { return usMain[FIXOEADDR + e] >> 3; }
    // The entry where the chip's placement puts it (the 9930 moves it).
    static int Placed(int e) {
        uint16_t v = 0;
        GetBit16(FIXOEADDR + e, 3, 15, &v, false, false);
        return v;
    }
};

TEST_F(RowTimingsTest, SixteenToSixteenFieldsPerFamily) {
    struct SCase {
        const char* what;
        int chip, mode;
        int result, low, high, readBack;
    };
    const SCase cases[] = {
        // 9929 with the second T count 5: 5 = 01 01.
        {"9929 mode 0", 4, 0, 0, 1, 1, 0},
        {"9929 mode 1", 4, 1, 0, 0, 0, 1},
        {"9929 mode 2", 4, 2, 0, 0, 0, 2},
        {"9929 mode 3", 4, 3, 6, 3, 3, 1},
        // 9919 family: 24 = 10 00.
        {"9919 mode 0", 7, 0, 0, 0, 2, 0},
        {"9917 mode 1", 9, 1, 0, 0, 0, 1},
        // 9931: T count minus 1 is 5, the field 5 - 2.
        {"9931 mode 0", 20, 0, 0, 3, 0, 0},
        {"9931 mode 1", 20, 1, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Image(c.chip, 0);
        m_ResultTable[0].mode.nT2 = 5;
        m_ResultTable[0].mode9919.t16Count9919 = 24;
        m_ResultTable[0].mode9931.tSteps9931 = 5;
        usMain[kIp + 8] = 3;
        usMain[kIp + 10] = 3 << 4;
        m_n16to16Mode = 0;
        EXPECT_EQ(Set16to16Mode(c.mode), c.result);
        EXPECT_EQ(Bits(kIp + 8, 0, 1), c.low);
        if (c.chip != 20) {
            EXPECT_EQ(Bits(kIp + 10, 4, 5), c.high);
        }
        int back = -1;
        EXPECT_EQ(Get16to16Mode(&back), 0);
        EXPECT_EQ(back, c.readBack);
    }
    // The 9935 family has modes 0 and 1 only.
    for (int chip : {8, 12, 17}) {
        Image(chip, chip == 8 ? 9 : 0);
        m_n16to16Mode = 1;
        usMain[kIp + 10] = 0;
        EXPECT_EQ(Set16to16Mode(2), 6) << chip;
        EXPECT_EQ(m_n16to16Mode, 1) << chip;
        EXPECT_EQ(Set16to16Mode(1), 0) << chip;
        EXPECT_EQ(usMain[kIp + 10], 0) << chip;
        EXPECT_EQ(Set16to16Mode(0), 0) << chip;
        EXPECT_EQ(usMain[kIp + 10], 1 << 5) << chip;
    }
}

TEST_F(RowTimingsTest, NuvaloFormTakesTheLowBitOfMode2) {
    Image(4, 0);
    m_nJianMode = 1;
    m_nJianModeNuvalo = 1;
    usMain[kIp + 10] = 0xFFDF;  // all but bit 5
    usMain[kIp + 8] = 0;
    ASSERT_EQ(Set16to16Mode(2), 0);
    EXPECT_EQ(m_n16to16Mode, -1);
    EXPECT_EQ(usMain[kIp + 10], 0xFFEF);  // bit 5 set, bit 4 cleared, the rest kept
    EXPECT_EQ(usMain[kIp + 8], 0);
    // Which chips take the form: the 9919 family on the Nuvalo flag alone,
    // the 9926 only at version 8; otherwise mode 2 clears the T count bits.
    const struct {
        int chip, version, jian;
        uint16_t word;
    } forms[] = {{10, 8, 1, 0xFFEF},
                 {10, 0, 1, 0xFFCF},
                 {6, 0, 1, 0xFFEF},
                 {4, 0, 0, 0xFFCF},
                 {7, 0, 0, 0xFFEF}};
    for (const auto& f : forms) {
        SCOPED_TRACE(f.chip * 100 + f.version * 10 + f.jian);
        Image(f.chip, f.version);
        m_nJianMode = f.jian;
        usMain[kIp + 10] = 0xFFDF;
        ASSERT_EQ(Set16to16Mode(2), 0);
        EXPECT_EQ(usMain[kIp + 10], f.word);
    }
    // The DU9832 keeps the mode in word 8 bit 12 alone.
    Image(22, 0);
    usMain[8] = 0;
    ASSERT_EQ(Set16to16Mode(2), 0);
    EXPECT_EQ(usMain[8], 1 << 12);
}

TEST_F(RowTimingsTest, CallersSwitchToMode1IsRemembered) {
    Image(4, 0);
    m_n16to16Mode = 1;  // mode 0 in force
    EXPECT_EQ(Set16to16Mode(1), 0);
    EXPECT_EQ(m_nCustomSet16to16, 1);
    m_nCustomSet16to16 = 0;
    EXPECT_EQ(Set16to16Mode(1), 0);  // already mode 1
    EXPECT_EQ(m_nCustomSet16to16, 0);
    bLoad = 0;
    EXPECT_EQ(Set16to16Mode(0), 5);
    EXPECT_EQ(Set16to16ModeInternal(0), 5);
}

TEST_F(RowTimingsTest, The32BitImageKeepsTheModeItself) {
    Image(2, 0);
    uData[67] = 0xFFFFFFFCu;
    ASSERT_EQ(Set16to16Mode(2), 0);
    EXPECT_EQ(m_n16to16Mode, 2);
    EXPECT_EQ(uData[67], 0xFFFFFFFEu);
    EXPECT_EQ(Set16to16Mode(3), 6);
}

TEST_F(RowTimingsTest, RowDownTimeEntriesPerChip) {
    struct SCase {
        const char* what;
        int chip, version, mode, time, stored;
        std::vector<int> entries;
        std::vector<int> untouched = {};
    };
    const SCase cases[] = {
        // 2 x (5 + 5) for the 9929 and the 9930, 5 + 5 for the 9919 family.
        {"9930 mode 0", 6, 0, 0, 3, 20, {7}, {23, 28}},
        {"9929 v3 mode 0", 4, 3, 0, 3, 20, {7}, {23}},
        {"9917 mode 0", 9, 0, 0, 3, 10, {7}, {23, 28}},
        {"9929 v5 mode 0", 4, 5, 0, 15, 20, {7, 23}},
        {"9929 v5 mode 10", 10, 5, 10, 30, 30, {7, 36, 65}},
        {"9929 v4", 4, 4, 0, 25, 25, {7}, {23}},
        {"9926 mode 2", 10, 0, 2, 3, 20, {7, 28, 49}},
        {"9919 mode 2", 7, 0, 2, 3, 10, {7, 28, 49}},
        {"9935 v7", 8, 7, 0, 40, 40, {7, 370}},
        {"9935B", 12, 0, 0, 40, 40, {7, 16, 25}},
        {"9935 v7 mode 2", 8, 7, 2, 40, 40, {7, 16, 25}, {370}},
        {"9961", 5, 0, 0, 3, 10, {7}, {16, 23, 28}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::memset(usMain, 0, sizeof(usMain));
        Image(c.chip, c.version, c.mode);
        m_n9739Mode = c.mode;
        m_n16to16DirectMode = 1;
        ASSERT_EQ(SetRowDownTime(c.time), 0);
        EXPECT_EQ(m_nRowDownTime, c.stored);
        EXPECT_EQ(m_n16to16DirectMode, 0);
        for (int e : c.entries) EXPECT_EQ(Placed(e), c.stored) << e;
        for (int e : c.untouched) EXPECT_EQ(Placed(e), 0) << e;
        int back = -1;
        EXPECT_EQ(GetRowDownTime(&back), 0);
        EXPECT_EQ(back, c.stored);
        // The reader raises an entry of 0 to the bound: 2P for the 9929,
        // 9926 and 9930, P for the others.
        SetBit16(FIXOEADDR + 7, 3, 15, 0, false, false);
        EXPECT_EQ(GetRowDownTime(&back), 0);
        EXPECT_EQ(back, (c.chip == 4 || c.chip == 10 || c.chip == 6) ? 20 : 10) << "bound";
    }
}

TEST_F(RowTimingsTest, RowDownTimeRaiseFlagsAndRepeats) {
    // 9935 version 7: flag 3 is bit 3 of word 972.
    Image(8, 7);
    usMain[972] = 0xFFFF;
    ASSERT_EQ(SetRowDownTime(40), 0);
    EXPECT_EQ(usMain[972], 0xFFF7);
    // Versions 0 and 1 keep their flags.
    Image(12, 1);
    usMain[972] = 0xFFFF;
    ASSERT_EQ(SetRowDownTime(50), 0);
    EXPECT_EQ(usMain[972], 0xFFFF);

    // The 9931 clears flag 7 with the shift flag: bit (7 + 9) mod 16 = 0.
    Image(20, 2);
    usMain[972] = 0xFFFF;
    ASSERT_EQ(SetRowDownTime(40), 0);
    EXPECT_EQ(usMain[972], 0xFFFE);

    // The 9961 compares with its stored time: 3 is raised to 10 each time.
    Image(5, 0);
    m_nRowDownTime = 0;
    ASSERT_EQ(SetRowDownTime(3), 0);
    EXPECT_EQ(m_nRowDownTime, 10);
    EXPECT_EQ(Entry(7), 10);
    usMain[FIXOEADDR + 7] = 0;
    ASSERT_EQ(SetRowDownTime(3), 0);
    EXPECT_EQ(Entry(7), 10);
    usMain[FIXOEADDR + 7] = 0;
    ASSERT_EQ(SetRowDownTime(10), 0);
    EXPECT_EQ(Entry(7), 0);

    // No upper bound: the time is stored whole and each entry keeps its low
    // 13 bits (9000 mod 8192 = 808), the rest of the entry word untouched.
    Image(4, 5);
    usMain[FIXOEADDR + 7] = 5;
    usMain[FIXOEADDR + 23] = 5;
    ASSERT_EQ(SetRowDownTime(9000), 0);
    EXPECT_EQ(m_nRowDownTime, 9000);
    EXPECT_EQ(usMain[FIXOEADDR + 7], 808 * 8 + 5);
    EXPECT_EQ(usMain[FIXOEADDR + 23], 808 * 8 + 5);
    // 8191 still fits whole.
    ASSERT_EQ(SetRowDownTime(8191), 0);
    EXPECT_EQ(Entry(7), 8191);
}

// A new row down time recomputes the black-time compensation (image word
// 1013); the 9935 version 7 in row-decoder mode 2 writes delta K as it stands.
// The 32-bit image chips have none.
TEST_F(RowTimingsTest, RowDownTimeRecomputesTheBlackTime) {
    Image(8, 7, 2);
    m_n9739Mode = 2;
    Tsclk = 100;
    m_nFieldFrequence = 60;
    m_dDeltaK = 0.123456;
    usMain[1013] = 77;
    ASSERT_EQ(SetRowDownTime(40), 0);
    EXPECT_EQ(usMain[1013], 1234);
    // An unchanged time writes nothing.
    usMain[1013] = 77;
    ASSERT_EQ(SetRowDownTime(40), 0);
    EXPECT_EQ(usMain[1013], 77);

    Image(2, 0);
    usMain[1013] = 77;
    ASSERT_EQ(SetRowDownTime(31), 0);
    EXPECT_EQ(usMain[1013], 77);
}

// The 990X chips answer the two 16-to-16 exports themselves, before the
// main image is asked about: with their own image not loaded that is 5, and
// the main image's mode word stays as it was.
TEST_F(RowTimingsTest, The990XAnswerTheModeThemselves) {
    for (int chip : {14, 15, 16}) {
        SCOPED_TRACE(chip);
        Image(2, 0);
        nchipID = chip;
        bLoad0x = 0;
        uData[67] = 0;
        m_n16to16Mode = 3;
        EXPECT_EQ(Set16to16Mode(2), 5);
        EXPECT_EQ(Set16to16Mode(0), 5);
        EXPECT_EQ(uData[67], 0u);
        EXPECT_EQ(m_n16to16Mode, 3);
        int mode = -7;
        EXPECT_EQ(Get16to16Mode(&mode), 5);
        EXPECT_EQ(mode, -7);
        bLoad = 0;  // the forwarding comes before the main image's check
        EXPECT_EQ(Set16to16Mode(0), 5);
    }
}

TEST_F(RowTimingsTest, The32BitImageTimes) {
    Image(2, 0);
    uData[66] = 0;
    EXPECT_EQ(SetRowDownTime(32), 6);
    EXPECT_EQ(SetRowDownTime(-1), 6);
    ASSERT_EQ(SetRowDownTime(31), 0);
    EXPECT_EQ(uData[66], 31u << 10);
    EXPECT_EQ(SetScanShiftTime(32), 6);
    ASSERT_EQ(SetScanShiftTime(17), 0);
    EXPECT_EQ(uData[66], (31u << 10) | (17u << 5));
    int t = -1;
    EXPECT_EQ(GetScanShiftTime(&t), 0);
    EXPECT_EQ(t, 17);
    m_nOEEndTime = 9;
    EXPECT_EQ(GetOEEndTime(&t), 0);
    EXPECT_EQ(t, 9);

    // The 16-bit chips have neither time.
    Image(4, 0);
    t = -1;
    EXPECT_EQ(GetOEEndTime(&t), 0);
    EXPECT_EQ(SetScanShiftTime(7), 0);
    EXPECT_EQ(GetScanShiftTime(&t), 0);
    EXPECT_EQ(t, -1);
    // The DU9832 has no row down time.
    Image(22, 0);
    EXPECT_EQ(SetRowDownTime(12), 0);
    EXPECT_EQ(GetRowDownTime(&t), 0);
    EXPECT_EQ(t, 0);
    bLoad = 0;
    EXPECT_EQ(SetRowDownTime(12), 5);
    EXPECT_EQ(GetRowDownTime(&t), 5);
}

}  // namespace
