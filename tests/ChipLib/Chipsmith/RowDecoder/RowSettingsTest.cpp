// Row banking, row pull voltages, start colours and the line-decoder
// parameters behind them.
#include <array>
#include <tuple>
#include <utility>
#include <vector>

#include "DecoderFixture.h"

namespace {

// Sets the region starts that the tests measure their word offsets from. The order is LS9929,
// FIXOE, LS9737, unlike RowWordsTest::Chip, where LS9737 comes second, and FLEXOEADDR keeps the
// value it had.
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
    // Starts at 1 so that the 0 expected below has to come from the banking call, which drops
    // direct mode.
    m_n16to16DirectMode = 1;
    EXPECT_EQ(SetRowBankingMode(1, 2, 3), 0);
    // Word 999 packs two bits a colour with red lowest: 1 + (2 << 2) + (3 << 4) = 57 = 0x39.
    EXPECT_EQ(usMain[999] & 0x3F, 0x39);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    // The words are 4p + 3 for p from 5 to 10 and from 29 to 32, such as 4 * 5 + 3 = 23. In this
    // mode they take the red value, 1.
    for (int w : {23, 27, 31, 35, 39, 43, 119, 123, 127, 131})
        EXPECT_EQ(usMain[264 + w] & 3, 1) << w;
    EXPECT_EQ(usMain[264 + 47], 0);
    EXPECT_EQ(usMain[264 + 21], 0);

    // 9919 in mode 8: doubled at the second place with the doubled clock.
    struct SCase {
        int sclk, word;
        uint16_t value;
    };
    // Red 1 in a plain field is 1 at offset 15. With nSclk_mode 1 the field is doubled, so bit 0
    // fills bits 0 and 1 and gives 3, and the word moves to 2 * 15 + 1 = 31.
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
        // The bad value moves through red, green and blue while the other colours are mostly
        // valid, so checking red alone would not pass. The range is 0 to 3; 4 and -1 lie just
        // outside it.
        for (const auto& rgb :
             {std::array<int, 3>{4, 0, 0}, {3, 4, 0}, {3, 0, 4}, {3, 9, 9}, {-1, 0, 0}, {0, 0, -1}})
            EXPECT_EQ(SetRowBankingMode(rgb[0], rgb[1], rgb[2]), 6) << mode << " " << rgb[1];
        EXPECT_EQ(usMain[999], w999) << mode;
        // The last refused triple, {0, 0, -1}, has a valid red, so red would read 0 here if the
        // setter stored it before checking blue.
        EXPECT_EQ(m_nRowBankingModeR, 3);
        EXPECT_EQ(m_nRowBankingModeB, 1);
    }
}

TEST_F(DecoderTest, RowPullVoltageRangesAndFields) {
    struct SRange {
        int mode, red, rc;
    };
    // Each pair holds the highest red value a mode takes and the next one up, such as 63 and 64 in
    // mode 13 or 3 and 4 in mode 12. Result 0 means accepted and 6 refused.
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
    // Sets bits 4 to 6 beforehand, because the call is expected to clear them and bits that were
    // already zero would prove nothing.
    usMain[984] = 0x70;
    EXPECT_EQ(SetRowPullVoltage(5, 6, 7), 0);
    // Only the low two bits of each voltage go here: 5, 6 and 7 give 1, 2 and 3, packed to 0x39
    // from bit 6 up. Bit 2 of each goes inverted to word 984, and since all three have it set,
    // bits 4 to 6 there become 0.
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
        // In {8, 0, 0} green and blue are valid but differ from the stored 3 and 2, so word 998
        // would change if they were written before red was refused.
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
    // What is read back is what the chip field can hold, not always what was passed. In mode 17
    // banking 2 becomes one set bit, so the field is 8 + 6 = 14 and banking reads back as 1.
    // Voltage 20 is capped to 15 in mode 18, and 9 to 7 in mode 16. Mode 19 keeps banking in the
    // lowest bit and stores voltage 3 as 12 above it. Modes 9 and 12 both store 20 here but read
    // back 1 and 5 or 2 and 3, so decoding depends on the mode.
    const SCase cases[] = {
        {17, 2, 6, 0, 13, 9, 12, 8 + 6, 1, 6, 0},
        // Modes 18, 3 and 13 report the stored banking mode (2 here).
        {18, 1, 20, 1, 44, 2, 5, 15, 2, 15, 0},
        {3, 1, 33, 1, 44, 0, 5, 33, 2, 33, 0},
        {13, 0, 5, 0, 44, 0, 5, 5, 2, 5, 0},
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
        // Differs from the banking passed in the rows for modes 18, 3 and 13 (1, 1 and 0), so a
        // getter that echoed the argument would be caught.
        m_nRowBankingModeR = 2;
        EXPECT_EQ(SetLineDecoderPara(c.banking, c.voltage, c.flag, 0), 0);
        EXPECT_EQ((usMain[c.word] >> c.low) & ((1 << (c.high - c.low + 1)) - 1), c.field) << c.mode;
        // No row expects these start values, so an output that was not written shows up. The
        // fourth output has to keep its 77.
        int b = -1, v = -1, f = -1, unused = 77;
        EXPECT_EQ(GetLineDecoderPara(&b, &v, &f, &unused), 0);
        EXPECT_EQ(b, c.backBanking) << c.mode;
        EXPECT_EQ(v, c.backVoltage) << c.mode;
        EXPECT_EQ(f, c.backFlag) << c.mode;
        EXPECT_EQ(unused, 77);
    }
    // In mode 15 the banking getter reads the word and leaves green and blue.
    int r = -1, g = -1, b = -1;
    // The chip still holds the last row of the table, mode 16, where banking 3 was written as one
    // set bit. Red therefore reads as 1, not as the 2 put into m_nRowBankingModeR before the call.
    EXPECT_EQ(GetRowBankingMode(&r, &g, &b), 0);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(g, -1);
    EXPECT_EQ(b, -1);
    // A mode without line-decoder fields writes and reports nothing.
    SetUp();
    Image(4, 0);
    m_n9739Mode = 0;
    const uint16_t w13 = usMain[13], w44mode0 = usMain[44];
    EXPECT_EQ(SetLineDecoderPara(1, 5, 1, 0), 0);
    EXPECT_EQ(usMain[13], w13);
    EXPECT_EQ(usMain[44], w44mode0);
    int lb = -1, lv = -1, lf = -1;
    // The getter returns 0 here without touching its outputs, so a zero result alone does not mean
    // they hold values; a caller has to initialise them.
    EXPECT_EQ(GetLineDecoderPara(&lb, &lv, &lf, nullptr), 0);
    EXPECT_EQ(lb, -1);
    EXPECT_EQ(lv, -1);
    // Negative values are refused before anything is written.
    SetUp();
    Image(4, 0);
    m_n9739Mode = 15;
    const uint16_t w44 = usMain[44];
    // Each parameter is negative once while the other two are valid. Word 44 is the one mode 15
    // writes, as the table above shows, so it would reveal an early write.
    for (const auto& v : {std::array<int, 3>{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}})
        EXPECT_EQ(SetLineDecoderPara(v[0], v[1], v[2], 0), 6);
    EXPECT_EQ(usMain[44], w44);
    Start(5);
    bLoad = 1;
    EXPECT_EQ(SetLineDecoderPara(1, 1, 1, 0), 1);
}

TEST_F(DecoderTest, StartColours) {
    Image(4, 0);
    // A fourth argument of -1 means keep the stored value, so this 2 has to survive the call and
    // also appear as the top pair of the packed field in word 998.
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
    // The refused call with red 4 carried a valid 0 for the fourth colour, so the 3 shows that
    // this colour is not stored before the others have passed.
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
    // With bLoad at 0 the calls below return 5, except SetRowBankVoltage, which still returns 0.
    bLoad = 0;
    EXPECT_EQ(SetRowBankVoltage(1, 1, 1), 0);
    int a = 0, b = 0, c = 0;
    EXPECT_EQ(GetRowBankVoltage(&a, &b, &c), 5);
    EXPECT_EQ(SetStartColor(0, 0, 0, 0), 5);
    EXPECT_EQ(SetRowBankingMode(0, 0, 0), 5);
    EXPECT_EQ(GetRowPullVoltage(&a, &b, &c), 5);
}

// The chip words of the row banking, pull voltage, pull-voltage cut and start
// colour setters, row by row of their tables: every word from LS9929ADDR
// that the setter changes from zero, with its value (colour order 0, so the
// exchanged triple is blue, green, red). A doubled field's bit j fills
// physical bits 2(first + j) and 2(first + j) + 1: bits 4-5 doubled are 8-11.
TEST_F(DecoderTest, RowSettingWordsByChipRow) {
    // One setter call and the full list of words it changes. Only setting S uses v[3]. The words
    // must be listed by rising offset, because the test collects the changed words in that order
    // and compares the two lists as they stand.
    struct Case {
        const char* name;
        int chip, version, mode, sclk, flag36;
        char setting;  // K banking, P pull voltage, C cut, S start colours
        int v[4];
        std::vector<std::pair<int, int>> words;
    };
    using W = std::vector<std::pair<int, int>>;
    auto each = [](std::initializer_list<int> offsets, int value) {
        W w;
        for (int o : offsets) w.push_back({o, value});
        return w;
    };
    // With banking 1, 2, 3 for red, green and blue, p = 5 gives 3 at word 21, 2 at 22 and 1 at 23.
    W newBlocks;  // 9935B banking in modes 10 and 11: x0, x1, x2 at 4p + 1..3
    for (int p : {5, 6, 7, 8, 9, 10, 29, 30, 31, 32})
        for (int i = 0; i < 3; ++i) newBlocks.push_back({4 * p + 1 + i, 3 - i});
    // Red comes first here, unlike in newBlocks. Doubling turns 1, 2 and 3 into 3, 12 and 15, so p
    // = 5 fills words 45, 46 and 47.
    W altBlocks;  // R, G, B doubled at 8p + 5..7
    for (int p = 5; p <= 10; ++p) {
        altBlocks.push_back({8 * p + 5, 3});
        altBlocks.push_back({8 * p + 6, 12});
        altBlocks.push_back({8 * p + 7, 15});
    }
    // Pull voltage 5 is split: its low bits, 1, go to bits 4 and 5 of one word (16) and its bit 2
    // to bit 2 of another (4). Doubled, these are 768 and 48. Blue 3 has bit 2 clear, so it adds
    // no second word. Cut 5 sits in bits 3 to 5 as 40, or doubled as 3264. The 9961 places fields
    // four bits higher, hence 256 for its pull voltage and 640 for its cut. An empty list means
    // that the call succeeds and changes no scanned word.
    const Case cases[] = {
        {"9961 banking", 5, 0, 0, 0, 0, 'K', {1, 2, 3}, each({20, 21, 22}, 16)},
        {"9919 banking", 7, 0, 7, 0, 0, 'K', {1, 2, 3}, {{15, 1}}},
        {"9919 banking doubled", 11, 0, 8, 1, 0, 'K', {1, 2, 3}, {{31, 3}}},
        {"9917 banking mode 10", 9, 0, 10, 0, 0, 'K', {1, 2, 3}, {}},
        {"9935B banking",
         12,
         0,
         7,
         0,
         0,
         'K',
         {1, 2, 3},
         each({23, 27, 31, 35, 39, 43, 119, 123, 127, 131}, 1)},
        {"9935B banking mode 10", 17, 0, 10, 0, 0, 'K', {1, 2, 3}, newBlocks},
        {"9935 v10 9736C banking", 8, 10, 11, 0, 1, 'K', {1, 2, 3}, newBlocks},
        {"9935 v10 banking", 8, 10, 6, 0, 0, 'K', {1, 2, 3}, each({3, 7, 107, 111}, 1)},
        {"9935 v10 banking mode 11",
         8,
         10,
         11,
         0,
         0,
         'K',
         {1, 2, 3},
         {{1, 3},
          {2, 2},
          {3, 1},
          {5, 3},
          {6, 2},
          {7, 1},
          {105, 3},
          {106, 2},
          {107, 1},
          {109, 3},
          {110, 2},
          {111, 1}}},
        {"9935 v9 banking", 8, 9, 8, 0, 0, 'K', {1, 2, 3}, each({3, 7, 139, 143}, 1)},
        {"9935 v5 banking", 8, 5, 7, 0, 0, 'K', {1, 2, 3}, {{15, 1}}},
        {"9928 banking", 13, 0, 7, 0, 0, 'K', {1, 2, 3}, each({47, 55, 63, 71, 79, 87}, 3)},
        {"9931 9736C banking mode 10", 20, 0, 10, 0, 1, 'K', {1, 2, 3}, altBlocks},
        {"9930 banking", 6, 0, 7, 0, 0, 'K', {1, 2, 3}, {{31, 3}}},
        {"9929 v8 banking mode 10", 4, 8, 10, 0, 0, 'K', {1, 2, 3}, {{29, 3}, {30, 12}, {31, 15}}},
        {"9929 banking", 4, 0, 7, 0, 0, 'K', {1, 2, 3}, each({40, 41, 42, 44, 45, 46}, 1)},
        {"9929 banking mode 11",
         10,
         0,
         11,
         0,
         0,
         'K',
         {1, 2, 3},
         {{40, 1}, {44, 1}, {45, 3}, {46, 12}, {47, 15}}},
        {"9929 banking mode 0", 4, 0, 0, 0, 0, 'K', {1, 2, 3}, {}},

        {"9961 pull", 5, 0, 0, 0, 0, 'P', {1, 2, 3}, each({8, 9, 10}, 256)},
        {"9917 pull", 9, 0, 6, 0, 0, 'P', {5, 6, 3}, {{11, 16}, {59, 4}}},
        {"9919 pull doubled", 7, 0, 7, 1, 0, 'P', {5, 6, 3}, {{23, 768}, {119, 48}}},
        {"9935B pull", 12, 0, 7, 0, 0, 'P', {5, 6, 3}, {{55, 16}, {95, 4}}},
        {"9935B pull mode 10",
         12,
         0,
         10,
         0,
         0,
         'P',
         {5, 6, 3},
         {{53, 48}, {54, 32}, {55, 16}, {94, 4}, {95, 4}}},
        {"9935 v9 pull", 8, 9, 7, 0, 0, 'P', {5, 6, 3}, {{15, 16}, {63, 4}}},
        {"9935 v10 pull mode 11",
         8,
         10,
         11,
         0,
         0,
         'P',
         {5, 6, 3},
         {{13, 48}, {14, 32}, {15, 16}, {62, 4}, {63, 4}}},
        {"9935 v5 pull", 8, 5, 8, 0, 0, 'P', {5, 6, 3}, {{11, 16}, {59, 4}}},
        {"9928 pull", 13, 0, 7, 0, 0, 'P', {5, 6, 3}, {{111, 768}, {191, 48}}},
        {"9928 pull mode 11",
         13,
         0,
         11,
         0,
         0,
         'P',
         {5, 6, 3},
         {{109, 768}, {110, 3072}, {111, 3840}, {189, 48}, {190, 48}}},
        {"9930 pull", 6, 0, 6, 0, 0, 'P', {5, 6, 3}, {{23, 768}, {119, 48}}},
        {"9930 pull mode 10",
         6,
         0,
         10,
         0,
         0,
         'P',
         {5, 6, 3},
         {{21, 768}, {22, 3072}, {23, 3840}, {117, 48}, {118, 48}}},
        {"9929 pull",
         4,
         0,
         7,
         0,
         0,
         'P',
         {5, 6, 3},
         {{16, 16},
          {17, 16},
          {18, 16},
          {20, 16},
          {21, 16},
          {22, 16},
          {200, 4},
          {201, 4},
          {202, 4},
          {204, 4},
          {205, 4},
          {206, 4}}},
        {"9929 pull mode 10",
         4,
         0,
         10,
         0,
         0,
         'P',
         {5, 6, 3},
         {{16, 16},
          {20, 16},
          {21, 768},
          {22, 3072},
          {23, 3840},
          {200, 4},
          {204, 4},
          {205, 48},
          {206, 48}}},

        {"9961 cut", 5, 0, 0, 0, 0, 'C', {5, 6, 7}, each({32, 33, 34}, 640)},
        {"9919 cut", 7, 0, 7, 0, 0, 'C', {5, 6, 7}, {{27, 40}}},
        {"9919 cut doubled", 11, 0, 6, 1, 0, 'C', {5, 6, 7}, {{55, 3264}}},
        {"9935B cut", 12, 0, 7, 0, 0, 'C', {5, 6, 7}, {{63, 40}}},
        {"9935B cut mode 11", 12, 0, 11, 0, 0, 'C', {5, 6, 7}, {{61, 56}, {62, 48}, {63, 40}}},
        {"9935 v9 cut", 8, 9, 8, 0, 0, 'C', {5, 6, 7}, {{31, 40}}},
        {"9935 v10 cut mode 10", 8, 10, 10, 0, 0, 'C', {5, 6, 7}, {{29, 56}, {30, 48}, {31, 40}}},
        {"9935 v5 cut", 8, 5, 6, 0, 0, 'C', {5, 6, 7}, {{27, 40}}},
        {"9928 cut", 13, 0, 8, 0, 0, 'C', {5, 6, 7}, {{127, 3264}}},
        {"9928 cut mode 10",
         13,
         0,
         10,
         0,
         0,
         'C',
         {5, 6, 7},
         {{125, 3264}, {126, 3840}, {127, 4032}}},
        {"9930 cut", 6, 0, 7, 0, 0, 'C', {5, 6, 7}, {{55, 3264}}},
        {"9929 v8 cut mode 11",
         4,
         8,
         11,
         0,
         0,
         'C',
         {5, 6, 7},
         {{53, 3264}, {54, 3840}, {55, 4032}}},
        {"9929 cut", 4, 0, 7, 0, 0, 'C', {5, 6, 7}, each({64, 65, 66, 68, 69, 70}, 40)},
        {"9929 cut mode 11",
         4,
         0,
         11,
         0,
         0,
         'C',
         {5, 6, 7},
         {{64, 40}, {68, 40}, {69, 3264}, {70, 3840}, {71, 4032}}},
        {"9929 id 10 cut", 10, 0, 7, 0, 0, 'C', {5, 6, 7}, {}},

        {"9935B start colours", 12, 0, 10, 0, 0, 'S', {1, 2, 3, 0}, {{97, 1}, {98, 2}, {99, 3}}},
        {"9935 v9 start colours", 8, 9, 11, 0, 0, 'S', {1, 2, 3, 0}, {{65, 1}, {66, 2}, {67, 3}}},
        {"9928 start colours",
         13,
         0,
         10,
         0,
         0,
         'S',
         {1, 2, 3, 0},
         {{197, 3}, {198, 12}, {199, 15}}},
        {"9929 v8 9736C start colours",
         4,
         8,
         10,
         0,
         1,
         'S',
         {1, 2, 3, 0},
         {{197, 3}, {198, 12}, {199, 15}}},
        {"9930 v5 start colours",
         6,
         5,
         11,
         0,
         0,
         'S',
         {1, 2, 3, 0},
         {{125, 3}, {126, 12}, {127, 15}}},
        {"9929 v3 start colours",
         4,
         3,
         10,
         0,
         0,
         'S',
         {1, 2, 3, 0},
         {{213, 3}, {214, 12}, {215, 15}}},
        {"9930 v0 start colours", 6, 0, 10, 0, 0, 'S', {1, 2, 3, 0}, {}},
        {"9935B start colours mode 7", 12, 0, 7, 0, 0, 'S', {1, 2, 3, 0}, {}},
    };
    const int l = 130;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Image(c.chip, c.version, c.mode);
        // Set again after Image, because the start folds a few variants into other identifiers and
        // the row is meant for this exact one.
        nchipID = c.chip;
        m_nVersionID = c.version;
        m_n9739Mode = c.mode;
        nSclk_mode = c.sclk;
        m_n9736CFlag = c.flag36;
        m_rgbSeq = 0;
        LS9929ADDR = l;
        // Keeps the other regions away from the words under test: the highest offset in the table,
        // 215, is word 345.
        FIXOEADDR = 590;
        LS9737ADDR = 600;
        FLEXOEADDR = 700;
        m_nRowPullVoltageR = m_nRowPullVoltageG = m_nRowPullVoltageB = 0;
        // Clearing after Image leaves only the setter's own writes nonzero in this range. The
        // packed words 984, 998 and 999 lie outside it and so do not appear in the lists.
        for (int i = 100; i < 800; ++i) usMain[i] = 0;
        int rc = -1;
        switch (c.setting) {
            case 'K':
                rc = SetRowBankingMode(c.v[0], c.v[1], c.v[2]);
                break;
            case 'P':
                rc = SetRowPullVoltage(c.v[0], c.v[1], c.v[2]);
                break;
            case 'C':
                rc = SetRowPullVoltageCut(c.v[0], c.v[1], c.v[2]);
                break;
            default:
                rc = SetStartColor(c.v[0], c.v[1], c.v[2], c.v[3]);
                break;
        }
        ASSERT_EQ(rc, 0);
        W words;
        // The scan begins below l, so a write in front of the region would show up as a negative
        // offset.
        for (int i = 100; i < 800; ++i)
            if (usMain[i] != 0) words.push_back({i - l, usMain[i]});
        EXPECT_EQ(words, c.words);
    }
    // Word 984 bits 4-6: set for each colour whose pull voltage has bit 2 clear.
    SetUp();
    Image(4, 0, 7);
    m_n9739Mode = 7;
    usMain[984] = 0;
    ASSERT_EQ(SetRowPullVoltage(5, 6, 3), 0);
    // 5 and 6 have bit 2 set and 3 does not, so only blue's bit 6 is set, which reads as 4 after
    // the shift.
    EXPECT_EQ((usMain[984] >> 4) & 7, 4);
    // The 9961's pad words follow the parity of the fourth start colour
    // (four bits higher in its region): odd 27 and 0, even 36 and 3.
    for (const auto& [before, after, code, pad] :
         {std::tuple{1, 0, 36, 3}, std::tuple{0, 1, 27, 0}}) {
        SetUp();
        Image(5, 0, 0);
        nchipID = 5;
        m_n9739Mode = 0;
        LS9929ADDR = l;
        FIXOEADDR = 590;
        m_nICNum = 0;
        m_nStartColor3 = before;
        // Puts 1 in the pad field, which is neither 0 nor 3, so both parities have to write the
        // field to pass.
        for (int i = 0; i < 3; ++i) usMain[l + 72 + i] = 0x10;
        ASSERT_EQ(SetStartColor(0, 0, 0, after), 0);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ((usMain[l + 68 + i] >> 4) & 63, code) << after;
            EXPECT_EQ((usMain[l + 72 + i] >> 4) & 3, pad) << after;
        }
    }
}

}  // namespace
