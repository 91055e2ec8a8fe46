// Row banking, row pull voltages, start colours and the line-decoder
// parameters behind them.
#include <array>

#include "DecoderFixture.h"

namespace {

void Layout(int ls9929, int fixoe, int ls9737) {
    LS9929ADDR = ls9929;
    FIXOEADDR = fixoe;
    LS9737ADDR = ls9737;
}

TEST_F(DecoderTest, RowBankingWordsPerChip) {
    // 9935B in mode 7: one value for all colours in ten register words.
    Image(12, 0, 7);
    m_n9739Mode = 7;
    Layout(264, 408, 596);
    m_n16to16DirectMode = 1;
    EXPECT_EQ(SetRowBankingMode(1, 2, 3), 0);
    EXPECT_EQ(usMain[999] & 0x3F, 0x39);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    for (int w : {23, 27, 31, 35, 39, 43, 119, 123, 127, 131})
        EXPECT_EQ(usMain[264 + w] & 3, 1) << w;
    EXPECT_EQ(usMain[264 + 47], 0);
    EXPECT_EQ(usMain[264 + 21], 0);

    // 9919 in mode 8: doubled at the second place with the doubled clock.
    struct SCase {
        int sclk, word;
        uint16_t value;
    };
    for (const SCase c : {SCase{1, 166 + 31, 0x3}, SCase{0, 166 + 15, 0x1}}) {
        SetUp();
        Image(7, 0, 8);
        m_n9739Mode = 8;
        Layout(166, 310, 418);
        nSclk_mode = c.sclk;
        EXPECT_EQ(SetRowBankingMode(1, 0, 0), 0);
        EXPECT_EQ(usMain[c.word], c.value) << c.sclk;
    }

    // Every colour is checked in every mode; a refused value leaves word 999
    // (and its neighbours' fields) as it was.
    for (int mode : {0, 7, 10}) {
        SetUp();
        Image(4, 0);
        m_n9739Mode = mode;
        ASSERT_EQ(SetRowBankingMode(3, 2, 1), 0) << mode;
        const uint16_t w999 = usMain[999];
        for (const auto& rgb :
             {std::array<int, 3>{4, 0, 0}, {3, 4, 0}, {3, 0, 4}, {3, 9, 9}, {-1, 0, 0}, {0, 0, -1}})
            EXPECT_EQ(SetRowBankingMode(rgb[0], rgb[1], rgb[2]), 6) << mode << " " << rgb[1];
        EXPECT_EQ(usMain[999], w999) << mode;
        EXPECT_EQ(m_nRowBankingModeR, 3);
        EXPECT_EQ(m_nRowBankingModeB, 1);
    }
}

TEST_F(DecoderTest, RowPullVoltageRangesAndFields) {
    struct SRange {
        int mode, red, rc;
    };
    const SRange ranges[] = {{13, 63, 0}, {13, 64, 6}, {12, 3, 0}, {12, 4, 6}, {15, 15, 0},
                             {15, 16, 6}, {7, 7, 0},   {7, 8, 6},  {0, 3, 0},  {0, 4, 6}};
    for (const auto& r : ranges) {
        SetUp();
        Image(4, 0);
        m_n9739Mode = r.mode;
        EXPECT_EQ(SetRowPullVoltage(r.red, 0, 0), r.rc) << r.mode << " " << r.red;
    }
    SetUp();
    Image(4, 0);
    m_n9739Mode = 10;
    usMain[984] = 0x70;
    EXPECT_EQ(SetRowPullVoltage(5, 6, 7), 0);
    EXPECT_EQ((usMain[999] >> 6) & 0x3F, 0x39);
    EXPECT_EQ((usMain[984] >> 4) & 7, 0);
    EXPECT_EQ(SetRowPullVoltage(5, 8, 7), 6);

    // Cut levels: red in word 999, green and blue in word 998; every colour
    // is checked in every mode, and a refused one changes neither word.
    for (int mode : {10, 0, 7}) {
        m_n9739Mode = mode;
        EXPECT_EQ(SetRowPullVoltageCut(5, 3, 2), 0) << mode;
        EXPECT_EQ(usMain[999] >> 13, 5);
        EXPECT_EQ(usMain[998] & 0x3F, 2 * 8 + 3);
        const uint16_t w998 = usMain[998], w999 = usMain[999];
        for (const auto& rgb : {std::array<int, 3>{8, 0, 0}, {5, 8, 2}, {5, 3, 8}, {5, -1, 2}})
            EXPECT_EQ(SetRowPullVoltageCut(rgb[0], rgb[1], rgb[2]), 6) << mode;
        EXPECT_EQ(usMain[998], w998) << mode;
        EXPECT_EQ(usMain[999], w999) << mode;
    }
}

TEST_F(DecoderTest, LineDecoderParameters) {
    struct SCase {
        int mode, banking, voltage, flag;
        int word, low, high, field;
        int backBanking, backVoltage, backFlag;
    };
    const SCase cases[] = {
        {9, 1, 5, 0, 13, 9, 13, 20, 1, 5, 0},
        {15, 1, 9, 1, 44, 0, 5, 39, 1, 9, 1},
        {19, 1, 3, 0, 44, 1, 5, 1 | (12 << 1), 1, 3, 0},
        {12, 2, 3, 0, 13, 9, 13, 8 + 3 + 9, 2, 3, 0},
        {16, 3, 9, 0, 13, 9, 12, 8 + 7, 1, 7, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        Image(4, 0);
        m_n9739Mode = c.mode;
        EXPECT_EQ(SetLineDecoderPara(c.banking, c.voltage, c.flag, 0), 0);
        EXPECT_EQ((usMain[c.word] >> c.low) & ((1 << (c.high - c.low + 1)) - 1), c.field) << c.mode;
        int b = -1, v = -1, f = -1, unused = 77;
        EXPECT_EQ(GetLineDecoderPara(&b, &v, &f, &unused), 0);
        EXPECT_EQ(b, c.backBanking) << c.mode;
        EXPECT_EQ(v, c.backVoltage) << c.mode;
        EXPECT_EQ(f, c.backFlag) << c.mode;
        EXPECT_EQ(unused, 77);
    }
    // In mode 15 the banking getter reads the word and leaves green and blue.
    int r = -1, g = -1, b = -1;
    EXPECT_EQ(GetRowBankingMode(&r, &g, &b), 0);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(g, -1);
    EXPECT_EQ(b, -1);
    // Negative values are refused before anything is written.
    SetUp();
    Image(4, 0);
    m_n9739Mode = 15;
    const uint16_t w44 = usMain[44];
    for (const auto& v : {std::array<int, 3>{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}})
        EXPECT_EQ(SetLineDecoderPara(v[0], v[1], v[2], 0), 6);
    EXPECT_EQ(usMain[44], w44);
    Start(5);
    bLoad = 1;
    EXPECT_EQ(SetLineDecoderPara(1, 1, 1, 0), 1);
}

TEST_F(DecoderTest, StartColours) {
    Image(4, 0);
    m_nStartColor3 = 2;
    m_n16to16DirectMode = 1;
    EXPECT_EQ(SetStartColor(1, 2, 3, -1), 0);
    EXPECT_EQ(m_nStartColor3, 2);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    EXPECT_EQ((usMain[998] >> 6) & 0xFF, 2 * 64 + 3 * 16 + 2 * 4 + 1);
    // Mode 0: word IP_ADDR + 7 bits 13-15 and IP_ADDR + 14 bit 9 follow V3.
    EXPECT_EQ(usMain[11] >> 13, 0);
    EXPECT_EQ(SetStartColor(0, 0, 0, 3), 0);
    EXPECT_EQ(usMain[11] >> 13, 3);
    EXPECT_EQ((usMain[18] >> 9) & 1, 1);
    EXPECT_EQ(SetStartColor(4, 0, 0, 0), 6);
    EXPECT_EQ(SetStartColor(0, 0, 0, -2), 6);
    int v[4] = {0, 0, 0, 0};
    GetStartColor(&v[0], &v[1], &v[2], &v[3]);
    EXPECT_EQ(v[3], 3);

    // The 9961 rewrites its pad words when V3 changes parity.
    SetUp();
    Image(5, 0);
    Layout(130, 214, 247);
    m_nStartColor3 = 0;
    EXPECT_EQ(SetStartColor(0, 0, 0, 1), 0);
    // The 9961 places this region's fields four bits higher.
    EXPECT_EQ((usMain[130 + 68] >> 4) & 0x3F, 27);
    EXPECT_EQ((usMain[130 + 72] >> 4) & 3, 0);

    SetUp();
    bLoad = 0;
    EXPECT_EQ(SetRowBankVoltage(1, 1, 1), 0);
    int a = 0, b = 0, c = 0;
    EXPECT_EQ(GetRowBankVoltage(&a, &b, &c), 5);
    EXPECT_EQ(SetStartColor(0, 0, 0, 0), 5);
    EXPECT_EQ(SetRowBankingMode(0, 0, 0), 5);
    EXPECT_EQ(GetRowPullVoltage(&a, &b, &c), 5);
}

}  // namespace
