// Pad information of the 9961's driver ICs in both IC-block layouts.
#include "DecoderFixture.h"
#include "Settings9961.h"
#include <vector>

namespace {

constexpr int kBlock = 247;  // LS9737ADDR, above the fixed-OE block

class PadTest : public DecoderTest {
protected:
    void Chip(int version, int chips, int scan, int parity) {
        Image(5, version);
        LS9929ADDR = 130;
        FIXOEADDR = 214;
        LS9737ADDR = kBlock;
        m_nICNum = chips;
        m_nScan = scan;
        m_nStartColor3 = parity;
        m_n9812 = 0;
        m_n9806 = 0;
    }
    static int Field(int word, int low, int high) {
        return (usMain[word] >> low) & ((1 << (high - low + 1)) - 1);
    }
};

TEST_F(PadTest, Version6WordsAndReadBack) {
    struct SCase {
        int parity;
        std::vector<int> pads, lines, codes, fields;
    };
    const SCase cases[] = {
        {0,
         {4, 4, 4, 4, 4, 4, 4, 4},
         {31, 27, 23, 19, 15, 11, 7, 3},
         {27, 27, 27, 27, 27, 27, 27, 27},
         {0, 0, 0, 0, 0, 0, 0, 0}},
        {1, {3, 4}, {2, 6}, {37, 36}, {3, 3}},
        {0, {3, 2, 1}, {31, 28, 26}, {44, 48, 0}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        const int n = static_cast<int>(c.pads.size());
        Chip(6, n, 32, c.parity);
        ASSERT_EQ(SetPadInfor9961(c.pads.data(), n), 0);
        for (int i = 0; i < n; ++i) {
            const uint16_t start = usMain[kBlock + i];
            EXPECT_EQ(start, (1 << 14) | (12 << 10) | (c.lines[i] << 4) | 5) << i;
            EXPECT_EQ(usMain[kBlock + n + i], (1 << 14) | (13 << 10) | (c.codes[i] << 4) | 5) << i;
            EXPECT_EQ(usMain[kBlock + 2 * n + i],
                      (1 << 14) | (14 << 10) | (15 << 6) | (c.fields[i] << 4) | 5)
                << i;
        }
        std::vector<int> back(static_cast<size_t>(n), -1);
        EXPECT_EQ(GetPadInfor9961(back.data(), n), 0);
        EXPECT_EQ(back, c.pads);
    }

    // The 9812 and 9806 code the short pads differently.
    Chip(6, 2, 3, 0);
    m_n9812 = 1;
    const int pads[2] = {2, 1};
    EXPECT_EQ(SetPadInfor9961(pads, 2), 0);
    EXPECT_EQ(Field(kBlock + 2, 4, 9), 59);
    EXPECT_EQ(Field(kBlock + 3, 4, 9), 63);
    // With bit 0 of the start colour set the 9806 codes them 46 and 63.
    Chip(6, 2, 3, 1);
    m_n9806 = 1;
    EXPECT_EQ(SetPadInfor9961(pads, 2), 0);
    EXPECT_EQ(Field(kBlock + 2, 4, 9), 46);
    EXPECT_EQ(Field(kBlock + 3, 4, 9), 63);
    EXPECT_EQ(Field(kBlock + 4, 4, 5), 3);
    EXPECT_EQ(Field(kBlock + 5, 4, 5), 3);
}

TEST_F(PadTest, SlotLayoutAndReadBack) {
    struct SCase {
        int parity, scan;
        std::vector<int> pads, slotLines, read;
    };
    const SCase cases[] = {
        // Chip 0 gets what the others leave of the scan count.
        {0, 32, {4, 4, 4, 4}, {3, 7, 11, 15}, {20, 4, 4, 4}},
        // Odd parity lays the chips out from the last slot.
        {1, 16, {1, 2, 3, 4}, {12, 8, 5, 3}, {7, 2, 3, 4}},
        // Lines wrap at the scan count; a negative step gets it back.
        {0, 8, {2, 4, 4}, {3, 7, 3}, {0, 4, 4}},
        // The others take 12 of 8 lines: chip 0 is left 0, not -4.
        {0, 8, {0, 4, 4, 4}, {3, 7, 3, 7}, {0, 4, 4, 4}},
    };
    for (const auto& c : cases) {
        const int n = static_cast<int>(c.pads.size());
        Chip(0, n, c.scan, c.parity);
        ASSERT_EQ(SetPadInfor9961(c.pads.data(), n), 0);
        for (int k = 0; k < n; ++k)
            for (int w = 0; w < 3; ++w)
                EXPECT_EQ(usMain[kBlock + 4 * k + w], c.slotLines[k] << 4) << k << " " << w;
        std::vector<int> back(static_cast<size_t>(n), -1);
        EXPECT_EQ(GetPadInfor9961(back.data(), n), 0);
        EXPECT_EQ(back, c.read);
    }
}

TEST_F(PadTest, Refusals) {
    int pads[8] = {4, 4, 4, 4, 4, 4, 4, 4};
    Chip(6, 8, 32, 0);
    EXPECT_EQ(SetPadInfor9961(pads, 7), 7);
    EXPECT_EQ(GetPadInfor9961(pads, 9), 7);
    EXPECT_EQ(SetPadInfor9961(nullptr, 8), 7);
    for (int w = kBlock; w < kBlock + 24; ++w) EXPECT_EQ(usMain[w], 0) << w;
    Image(4, 0);
    m_nICNum = 8;
    EXPECT_EQ(SetPadInfor9961(pads, 8), 1);
    EXPECT_EQ(GetPadInfor9961(pads, 8), 1);
    bLoad = 0;
    EXPECT_EQ(SetPadInfor9961(pads, 8), 5);
    EXPECT_EQ(GetPadInfor9961(pads, 8), 5);
}

TEST_F(PadTest, StartColourParityKeepsThePads) {
    // Pads 3 and 4 written under even parity come back in the odd layout.
    Chip(6, 2, 7, 0);
    const int pads[2] = {3, 4};
    ASSERT_EQ(SetPadInfor9961(pads, 2), 0);
    EXPECT_EQ(Field(kBlock + 2, 4, 9), 44);
    EXPECT_EQ(SetStartColor(0, 0, 0, 1), 0);
    EXPECT_EQ(Field(kBlock + 0, 4, 9), 2);
    EXPECT_EQ(Field(kBlock + 1, 4, 9), 6);
    EXPECT_EQ(Field(kBlock + 2, 4, 9), 37);
    EXPECT_EQ(Field(kBlock + 3, 4, 9), 36);
    int back[2] = {0, 0};
    EXPECT_EQ(GetPadInfor9961(back, 2), 0);
    EXPECT_EQ(back[0], 3);
    EXPECT_EQ(back[1], 4);
    // The same parity again leaves the block alone.
    const uint16_t before = usMain[kBlock];
    EXPECT_EQ(SetStartColor(0, 0, 0, 3), 0);
    EXPECT_EQ(usMain[kBlock], before);
}

}  // namespace
