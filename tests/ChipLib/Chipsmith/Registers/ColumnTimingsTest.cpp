// Column banking waiting time and column release time: the fixed-OE entries
// and raise flags per chip, the bounds and the 32-bit image fields.
#include <vector>

#include "ColumnTimings.h"
#include "DecoderFixture.h"

namespace {

constexpr int kFixOe = 262;
constexpr int kRaise = 978 - 6;  // gMaxLineOffset 6

class ColumnTimingTest : public DecoderTest {
protected:
    void Chip(int chip, int version, int mode) {
        Image(chip, version, mode);
        m_n9739Mode = mode;
        m_nPulse = 5;
        m_nLowPulse = 5;
        gMaxLineOffset = 6;
        m_nColBankingWaitingTime = -1;
        m_nColReleaseTime = -1;
        // Displaced regions end below the entries, so entries stay in place.
        LS9737ADDR = 198;
        FLEXOEADDR = kFixOe + 4;
        // Bits 0-2 of the entries belong to someone else; all raise flags on.
        for (int e = 0; e < 400; ++e) usMain[kFixOe + e] = 7;
        for (int w = kRaise; w < kRaise + 5; ++w) usMain[w] = 0xFFFF;
    }
    static int EntryField(int e) { return usMain[kFixOe + e] >> 3; }
    static bool Raise(int k) { return ((usMain[kRaise + k / 16] >> (k % 16)) & 1) != 0; }
};

struct STimingCase {
    int chip, version, mode, time, stored;
    std::vector<int> entries, cleared;
};

void CheckCase(const STimingCase& c, const std::vector<int>& untouched) {
    for (int e : c.entries) EXPECT_EQ(usMain[kFixOe + e], (c.stored << 3) | 7) << "entry " << e;
    for (int e : untouched) EXPECT_EQ(usMain[kFixOe + e], 7) << "entry " << e;
    for (int k = 0; k < 80; ++k) {
        bool cleared = false;
        for (int f : c.cleared) cleared = cleared || f == k;
        EXPECT_EQ(((usMain[kRaise + k / 16] >> (k % 16)) & 1) == 0, cleared) << "flag " << k;
    }
}

TEST_F(ColumnTimingTest, WaitingTimeEntriesPerChip) {
    const STimingCase cases[] = {
        {12, 2, 0, 3, 10, {5, 14, 23}, {1}},
        {17, 2, 0, 40, 40, {5, 14, 23}, {1}},
        {20, 2, 9, 11, 11, {5}, {5}},
        {7, 2, 9, 3, 10, {5}, {5}},
        // Bound 2 x (5 + 5) for the 9929 and 9930 families.
        {6, 2, 9, 15, 20, {5}, {5}},
        {4, 2, 9, 25, 25, {5, 21}, {5, 21}},
        {10, 2, 10, 3, 20, {5, 34, 63}, {5, 34, 63}},
        {4, 2, 2, 3, 20, {5, 26, 47}, {5, 26, 47}},
        {4, 4, 0, 30, 30, {5}, {5}},
        {4, 0, 0, 30, 30, {5, 21}, {}},  // flags stay up to version 1
        {8, 2, 6, 3, 10, {5, 368}, {1}},
        // Shift on: flag 5 (word 972 bit 5) moves by 9 to bit 14 of the next
        // word, flag 30; by 7 for the 9929 at version 3 to bit 12, flag 28.
        {20, 2, 0, 3, 10, {5}, {30}},
        {4, 3, 0, 3, 20, {5}, {28}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "chip " << c.chip << " v" << c.version << " mode "
                                          << c.mode << " time " << c.time);
        Chip(c.chip, c.version, c.mode);
        m_n16to16DirectMode = 1;
        EXPECT_EQ(SetColBankingWaitingTime(c.time), 0);
        EXPECT_EQ(m_nColBankingWaitingTime, c.stored);
        EXPECT_EQ(m_n16to16DirectMode, 0);
        CheckCase(c, {4, 6});
        int back = 0;
        EXPECT_EQ(GetColBankingWaitingTime(&back), 0);
        EXPECT_EQ(back, c.stored);
    }
}

TEST_F(ColumnTimingTest, ReleaseTimeEntriesPerChip) {
    const STimingCase cases[] = {
        {12, 2, 9, 3, 10, {11, 20, 29}, {7}},
        {17, 2, 0, 14, 14, {10, 19, 28}, {6}},
        {5, 2, 0, 12, 12, {10}, {10}},
        {20, 2, 9, 12, 12, {11, 27}, {11, 27}},
        {7, 2, 9, 3, 10, {11, 27}, {11, 27}},
        {4, 0, 9, 16, 16, {11, 27}, {}},
        {4, 2, 10, 16, 16, {10, 39, 68}, {10, 39, 68}},
        {10, 2, 2, 16, 16, {10, 31, 52}, {10, 31, 52}},
        {4, 2, 0, 16, 16, {10, 26}, {10, 26}},
        {4, 4, 0, 16, 16, {10}, {10}},
        {8, 2, 6, 16, 16, {10, 373}, {6}},
        // Version 7 is one of the other versions; in mode 2 it takes three groups.
        {8, 7, 2, 16, 16, {10, 19, 28}, {6}},
        // Shift on, by 9: flag 10 goes to bit 3 of its word.
        {20, 2, 0, 16, 16, {10}, {3}},
        // Shift on, by 7: flags 10, 31 and 52 go to bit 1 of word 972, bit 6
        // of word 973 and bit 11 of word 976 (flags 1, 22 and 75).
        {6, 2, 2, 16, 16, {10, 31, 52}, {1, 22, 75}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "chip " << c.chip << " v" << c.version << " mode "
                                          << c.mode << " time " << c.time);
        Chip(c.chip, c.version, c.mode);
        m_n16to16DirectMode = 1;
        EXPECT_EQ(SetColReleaseTime(c.time), 0);
        EXPECT_EQ(m_nColReleaseTime, c.stored);
        EXPECT_EQ(m_n16to16DirectMode, 0);
        CheckCase(c, {9, 12});
        int back = 0;
        EXPECT_EQ(GetColReleaseTime(&back), 0);
        EXPECT_EQ(back, c.stored);
    }
}

TEST_F(ColumnTimingTest, ChipsWithoutEntries) {
    // The 9961's waiting time is its bound alone, reported doubled.
    Chip(5, 2, 0);
    EXPECT_EQ(SetColBankingWaitingTime(7), 0);
    EXPECT_EQ(m_nColBankingWaitingTime, 10);
    EXPECT_EQ(EntryField(5), 0);
    EXPECT_TRUE(Raise(5));
    int t = 0;
    EXPECT_EQ(GetColBankingWaitingTime(&t), 0);
    EXPECT_EQ(t, 20);
    m_n16to16DirectMode = 1;
    EXPECT_EQ(SetColBankingWaitingTime(10), 0);
    EXPECT_EQ(m_n16to16DirectMode, 1);

    // The DU9832 keeps neither time.
    Chip(22, 0, 0);
    EXPECT_EQ(SetColBankingWaitingTime(9), 0);
    EXPECT_EQ(SetColReleaseTime(9), 0);
    EXPECT_EQ(m_nColBankingWaitingTime, 0);
    EXPECT_EQ(m_nColReleaseTime, 0);
    t = -1;
    EXPECT_EQ(GetColBankingWaitingTime(&t), 0);
    EXPECT_EQ(t, 0);
    t = -1;
    EXPECT_EQ(GetColReleaseTime(&t), 0);
    EXPECT_EQ(t, 0);

    // 32-bit image chip: fields of words 66 and 72, the others' bits kept.
    Chip(1, 0, 0);
    uData[66] = 0xFFFFFFFFu;
    uData[72] = 0xFFFFFFE0u;
    m_n16to16DirectMode = 1;
    EXPECT_EQ(SetColBankingWaitingTime(32), 6);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    EXPECT_EQ(SetColBankingWaitingTime(0), 0);
    EXPECT_EQ(uData[66], 0xFFFFFC1Fu);
    EXPECT_EQ(SetColBankingWaitingTime(31), 0);
    EXPECT_EQ(uData[66], 0xFFFFFFFFu);
    EXPECT_EQ(GetColBankingWaitingTime(&t), 0);
    EXPECT_EQ(t, 31);
    EXPECT_EQ(SetColReleaseTime(30), 6);
    EXPECT_EQ(uData[72], 0xFFFFFFE0u);
    EXPECT_EQ(SetColReleaseTime(29), 0);
    EXPECT_EQ(uData[72], 0xFFFFFFFFu);
    EXPECT_EQ(GetColReleaseTime(&t), 0);
    EXPECT_EQ(t, 29);

    bLoad = 0;
    EXPECT_EQ(SetColBankingWaitingTime(1), 5);
    EXPECT_EQ(GetColBankingWaitingTime(&t), 5);
    EXPECT_EQ(SetColReleaseTime(1), 5);
    EXPECT_EQ(GetColReleaseTime(&t), 5);
}

TEST_F(ColumnTimingTest, ReadersAndTheStoredRelease) {
    // The 9929's waiting time reads at least 2 x (5 + 5).
    Chip(4, 2, 0);
    usMain[kFixOe + 5] = 12 << 3;
    int t = 0;
    EXPECT_EQ(GetColBankingWaitingTime(&t), 0);
    EXPECT_EQ(t, 20);
    // The 9961 reads its release time from entry 10 in mode 9 too.
    Chip(5, 2, 9);
    EXPECT_EQ(SetColReleaseTime(12), 0);
    EXPECT_EQ(GetColReleaseTime(&t), 0);
    EXPECT_EQ(t, 12);
    // Setting the stored release time again changes nothing.
    m_n16to16DirectMode = 1;
    EXPECT_EQ(SetColReleaseTime(12), 0);
    EXPECT_EQ(m_n16to16DirectMode, 1);
}

TEST_F(ColumnTimingTest, RowDecoderModeSetsTheWaitingTime) {
    // The 9935 family waits 24 in mode 9 and 12 in the other modes.
    Chip(12, 2, 0);
    EXPECT_EQ(Set9739Mode(9), 0);
    EXPECT_EQ(m_nColBankingWaitingTime, 24);
    EXPECT_EQ(EntryField(5), 24);
    EXPECT_EQ(Set9739Mode(3), 0);
    EXPECT_EQ(m_nColBankingWaitingTime, 12);
    EXPECT_EQ(EntryField(5), 12);
    // Other chips keep theirs.
    Chip(4, 2, 0);
    EXPECT_EQ(Set9739Mode(9), 0);
    EXPECT_EQ(m_nColBankingWaitingTime, -1);
}

}  // namespace
