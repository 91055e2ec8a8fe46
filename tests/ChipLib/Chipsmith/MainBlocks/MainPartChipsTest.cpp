// Program words of the main blocks of the 9935 family, the 9931 and the 9919
// family, run at the region bases their decoded images set.
#include <utility>
#include <vector>

#include "DecoderFixture.h"
#include "MainPartBlocks.h"

namespace {

// The main block generators share this parameter list, so one table can mix chips and versions.
// The two callers here pass eleven arguments: the T number, the sub-frame total, a 1, the scan
// count, the five fixed-OE lengths, a length sum and the total once more.
typedef int (*BlockFn)(MAIN_PART_ARGS);
// A pair is a word number and its expected value. The number counts from PROGRAMADDR, except in
// the image list of S9935Case, where it is an index into usMain itself.
typedef std::vector<std::pair<int, int>> Words;

class MainPartChipsTest : public DecoderTest {
public:
    // Decodes an empty image of the chip, version and 9739 mode for its
    // region bases, then sets the inputs of the block routines.
    static void Decoded(int chip, int version, int mode, uint16_t word11 = 0, uint16_t lines = 0) {
        Image(chip, version, mode);
        usMain[11] = word11;
        usMain[982] = lines;
        ExplainData();
        // With the image gone, a word the generator leaves out reads 0. That makes a skipped word
        // visible wherever the table expects something else, 0xFFFF included, and it lets a case
        // state that image words 1 and 2 stay 0.
        std::memset(usMain, 0, sizeof(usMain));
        std::memset(m_ResultTable, 0, sizeof(m_ResultTable));
        // These globals outlive a test, so they are put back to plain values here: result row 0,
        // one repeat, SCLK mode 0 and row charge 0. The 9928 flag and the 9931 mode select are not
        // among them, so the 9931 tests reset those themselves.
        m_nDefaultIndex = 0;
        m_n9739Mode = mode;
        m_DefaultPara.nRepeatNum = 1;
        nSclk_mode = 0;
        m_nRowChargeMode = 0;
        bLoad = 1;
    }
    // The routine with the arguments every caller passes.
    static void Run(BlockFn fn, int tNum, int total, int scan) {
        fn(tNum, total, 1, scan, OE_FIX0LEN, OE_FIX1LEN, OE_FIX2LEN, OE_FIX3LEN, OE_FIX4LEN,
           OE_FIX0LEN + OE_FIX1LEN + OE_FIX2LEN + OE_FIX3LEN + OE_FIX4LEN, total);
    }
    static int Word(int k) { return usMain[PROGRAMADDR + k]; }
    // Mismatches are reported without stopping, so one run shows all the words that differ. The
    // word number is printed before the switch to hex and so stays decimal, while both values
    // after it appear in hex.
    static void Expect(const Words& words) {
        for (const auto& w : words)
            EXPECT_EQ(Word(w.first), w.second) << "word " << w.first << " is 0x" << std::hex
                                               << Word(w.first) << ", not 0x" << w.second;
    }
    // Unlike the overload that runs a generator, this one builds a table: the same value for each
    // word from first to last, both ends included, as for the repeated words 181 to 195.
    static Words Run(int first, int last, int v) {
        Words out;
        for (int k = first; k <= last; ++k) out.emplace_back(k, v);
        return out;
    }
    // The second list is added behind the first, and nothing is replaced. If a word stands in both
    // lists with different values, one of the two checks has to fail.
    static Words With(Words a, const Words& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

// ---- 9935 versions 9 and 10, 9935B and 9936 -----------------------------------

struct S9935Case {
    const char* what;
    BlockFn fn;
    int chip, version, mode;
    // t and bits go into the 9935 result row, and the others into the global settings. Their order
    // matters to the brace lists below, where a row of bare numbers gives chip, version, mode, T,
    // bits, scan, shift length, lines, SCLK mode and MPad.
    int t, bits, scan, shift, lines, sclk, mpad;
    Words words;
    // The first program test does not look at this list, so entries here count only in the 9935B
    // and 9936 test.
    Words image;  // absolute image words
};

void Run9935(const S9935Case& c) {
    // This has to come first, because it clears both the result table and the image that the lines
    // below fill.
    MainPartChipsTest::Decoded(c.chip, c.version, c.mode);
    // r refers to the row itself, so the assignments reach the table the generator reads. The row
    // starts as the built-in ntMode9935[0], and the case then changes just its T number and its
    // bit count.
    ntmode9935rec& r = m_ResultTable[0].mode9935;
    r = ntMode9935[0];
    r.tNumber9935 = c.t;
    r.bitCount9935 = c.bits;
    m_nScan = c.scan;
    m_nShiftLen = c.shift;
    m_nTotalLine = c.lines;
    nSclk_mode = c.sclk;
    // The setting sits from bit 4 of word 1003 upwards. The cases for 0 to 3 show that its second
    // bit decides: 2 and 3 turn word 19 into 0x43A0, while 0 and 1 both leave 0xD37C.
    usMain[1003] = static_cast<uint16_t>(c.mpad << 4);
    // 64 sub-frames once per field.
    c.fn(13, 64, 1, c.scan, OE_FIX0LEN, OE_FIX1LEN, OE_FIX2LEN, OE_FIX3LEN, OE_FIX4LEN, 0, 64);
}

// Each case lists just the words its setting should change, and the next test checks programs in
// full. Most computed words pack a number into their upper bits above a fixed lower part, so an
// expected value can be worked backwards: take off the lower part, then shift.
TEST_F(MainPartChipsTest, The9935Version10And9Programs) {
    // Words 1 to 4 carry the spans in bits 11-15. T 13 gives 13 + 16 = 29, cut into 25 and 4, so
    // 25 x 2048 + 0x037C = 0xCB7C and 4 x 2048 + 0x037C = 0x237C, and the empty spans leave
    // 0x037C. Word 5 holds the scan count less 1 in bits 5-15: 31 x 32 + 5 = 0x03E5.
    const Words head = {{0, 0x5B30}, {1, 0xCB7C}, {2, 0x237C}, {3, 0x037C}, {4, 0x037C},
                        {5, 0x03E5}, {6, 0x021F}, {7, 0x0001}, {8, 0x0FC5}, {9, 0x001F}};
    // The transmit product is bits times scan, 11 x 32 = 352 = 23 x 15 + 7. Word 171 holds the
    // quotient less 1, 22 x 32 + 0x1D = 0x02DD, and word 174 the rest, 7 x 2048 + 0x01F2 = 0x39F2.
    // Words 181 to 195 hold the shift units less 1 in bits 3-15: 64 / 16 = 4 gives 3 x 8 + 2 =
    // 0x1A.
    const Words tail = With({{170, 0x09F0},
                             {171, 0x02DD},
                             {172, 0x79F2},
                             {173, 0x047B},
                             {174, 0x39F2},
                             {177, 0xF808},
                             {178, 0x8846},
                             {180, 0x0045}},
                            Run(181, 195, 0x001A));
    // Word 180 holds the loop length less 1 in bits 3-15 above a fixed 5. A length of 9 gives 8 x
    // 8 + 5 = 0x45, and the 21 of mode 15 gives 20 x 8 + 5 = 0xA5. In modes 7 and 8 word 115 does
    // the same from bit 5 on: 100 lines make 7 groups of 16, doubled by SCLK 1 and one added is
    // 15, so 14 x 32 + 0x15 = 0x01D5.
    const S9935Case cases[] = {
        // T 13: spans 25, 4; split 8 and 0. txProduct 352 = 23 x 15 + 7.
        {"v10 mode 0",
         GenMainPart9935_v10,
         8,
         10,
         0,
         13,
         11,
         32,
         64,
         64,
         0,
         0,
         With(With(head, tail), {{19, 0xD37C}, {11, 0xF001}, {13, 0x43C0}, {14, 0x03FE}}),
         {}},
        {"v9 mode 0",
         GenMainPart9935_v9_new,
         8,
         9,
         0,
         13,
         11,
         32,
         64,
         64,
         0,
         0,
         With(head, tail),
         {}},
        // txProduct 3 x 352 = 1056 = 70 x 15 + 6; 64 lines / 16 or / 8.
        {"v10 mode 10",
         GenMainPart9935_v10,
         8,
         10,
         10,
         13,
         11,
         32,
         64,
         64,
         0,
         0,
         {{171, 0x08BD}, {174, 0x31F2}, {180, 0x0025}, {18, 0x4B58}, {57, 0x2BB6}},
         {}},
        {"v10 mode 11",
         GenMainPart9935_v10,
         8,
         10,
         11,
         13,
         11,
         32,
         64,
         64,
         0,
         0,
         {{171, 0x08BD}, {174, 0x31F2}, {180, 0x0045}},
         {}},
        // ceil((50 x 6 + 8) / 16) = 20 lines: loop length 21.
        {"v10 mode 15",
         GenMainPart9935_v10,
         8,
         10,
         15,
         13,
         11,
         32,
         64,
         400,
         0,
         0,
         {{180, 0x00A5}},
         {}},
        {"v9 mode 15",
         GenMainPart9935_v9_new,
         8,
         9,
         15,
         13,
         11,
         32,
         64,
         400,
         0,
         0,
         {{180, 0x00A5}},
         {}},
        {"v9 kl mode 15",
         GenMainPart9935_v9_kl,
         8,
         9,
         15,
         13,
         11,
         32,
         64,
         400,
         0,
         0,
         {{180, 0x0045}},
         {}},
        {"v9 old mode 15",
         GenMainPart9935_v9,
         8,
         9,
         15,
         13,
         11,
         32,
         64,
         400,
         0,
         0,
         {{180, 0x0045}, {14, 0x1087}},
         {}},
        // Mode 2, SCLK 1, 10 shift units: every version-9 program keeps 18 where
        // rounding to SCLK steps would give 22.
        {"v9 kl mode 2",
         GenMainPart9935_v9_kl,
         8,
         9,
         2,
         13,
         11,
         32,
         160,
         100,
         1,
         0,
         {{180, 0x008D}},
         {}},
        {"v9 old mode 2",
         GenMainPart9935_v9,
         8,
         9,
         2,
         13,
         11,
         32,
         160,
         100,
         1,
         0,
         {{180, 0x008D}},
         {}},
        {"MPad 2", GenMainPart9935_v10, 8, 10, 0, 13, 11, 32, 64, 64, 0, 2, {{19, 0x43A0}}, {}},
        {"MPad 3", GenMainPart9935_v10, 8, 10, 0, 13, 11, 32, 64, 64, 0, 3, {{19, 0x43A0}}, {}},
        {"MPad 1", GenMainPart9935_v10, 8, 10, 0, 13, 11, 32, 64, 64, 0, 1, {{19, 0xD37C}}, {}},
        // A count below 15: -1 in bits 5-15.
        {"scan 1", GenMainPart9935_v10, 8, 10, 0, 13, 11, 1, 64, 64, 0, 0, {{171, 0xFFFD}}, {}},
        {"scan 8",
         GenMainPart9935_v10,
         8,
         10,
         0,
         13,
         11,
         8,
         64,
         64,
         0,
         0,
         {{171, 0x009D}, {174, 0x69F2}},
         {}},
        // 100 lines, SCLK 1: 7 x 2 + 1 in mode 7, 13 x 2 + 1 in mode 8.
        {"v10 mode 7",
         GenMainPart9935_v10,
         8,
         10,
         7,
         13,
         11,
         32,
         64,
         100,
         1,
         0,
         {{115, 0x01D5}},
         {}},
        {"v10 mode 8",
         GenMainPart9935_v10,
         8,
         10,
         8,
         13,
         11,
         32,
         64,
         100,
         1,
         0,
         {{115, 0x0355}},
         {}},
        {"v10 mode 1",
         GenMainPart9935_v10,
         8,
         10,
         1,
         13,
         11,
         32,
         64,
         64,
         0,
         0,
         {{109, 0x3346}, {110, 0x0B7C}},
         {}},
        {"v10 mode 0 pair",
         GenMainPart9935_v10,
         8,
         10,
         0,
         13,
         11,
         32,
         64,
         64,
         0,
         0,
         {{109, 0x0346}, {110, 0x3B7C}},
         {}},
        // T 40: spans 25, 25, 6, 0; split 31 and 4. T 90: 25, 25, 25, 31.
        {"T 40",
         GenMainPart9935_v10,
         8,
         10,
         0,
         40,
         11,
         32,
         64,
         64,
         0,
         0,
         {{1, 0xCB7C}, {2, 0xCB7C}, {3, 0x337C}, {4, 0x037C}, {13, 0xFBC0}, {14, 0x23FE}},
         {}},
        {"T 90",
         GenMainPart9935_v10,
         8,
         10,
         0,
         90,
         11,
         32,
         64,
         64,
         0,
         0,
         {{3, 0xCB7C}, {4, 0xFB7C}},
         {}},
    };
    for (const auto& c : cases) {
        // The trace adds the case name to the failures inside the loop body, which would otherwise
        // give just a word number.
        SCOPED_TRACE(c.what);
        Run9935(c);
        Expect(c.words);
    }
}

// Whole programs worked from the word tables, one per layout, with SCLK 1 and
// the MPad bit where the computed line words take them.
TEST_F(MainPartChipsTest, The9935Version10And9WholePrograms) {
    struct SWhole {
        const char* what;
        BlockFn fn;
        int version, mode, t, bits, scan, shift, lines, sclk, mpad;
        // The array has a fixed size, so a list that is too short still compiles and its tail is
        // filled with zeros. When a program table is edited, count its entries: a lost value
        // shifts all the words after it by one.
        int words[196];
    };
    // The 0xFFFF entries are checked like the others. The image is cleared before the run, so a
    // generator must write 0xFFFF into its gaps itself; a slot it skips reads 0 and fails. The
    // cases pair a shift form such as mode 0 or 2 with a row form such as mode 8, because the two
    // fill the stretch from word 113 to 169 quite differently.
    static const SWhole cases[] = {
        {"v10 mode 2",
         GenMainPart9935_v10,
         10,
         2,
         13,
         11,
         32,
         160,
         100,
         1,
         2,
         {0x5B30, 0xCB7C, 0x237C, 0x037C, 0x037C, 0x03E5, 0x021F, 0x0001, 0x0FC5, 0x001F, 0x4B46,
          0x43C0, 0x03FE, 0xB001, 0x1017, 0xC001, 0x1017, 0x43A0, 0x4B58, 0x43C0, 0x03FE, 0xB001,
          0x1017, 0x028F, 0x05CF, 0xD001, 0x1017, 0xD440, 0x4B6A, 0x43C0, 0x03FE, 0xB001, 0x1017,
          0xE001, 0x1017, 0xD474, 0x070B, 0x03E5, 0x028F, 0x05CF, 0x021F, 0x080B, 0x001F, 0x2E8D,
          0x4B46, 0x43C0, 0x03FE, 0xB001, 0x1017, 0xC001, 0x1017, 0x0BB0, 0x8001, 0x02CF, 0x05CF,
          0x04CF, 0x1037, 0x8001, 0x8001, 0x8001, 0x2BB6, 0x4B58, 0x43C0, 0x03FE, 0xB001, 0x1017,
          0xD001, 0x1017, 0x02CF, 0x05CF, 0x05CF, 0x0BB0, 0x8041, 0x1037, 0x8041, 0x8041, 0x8041,
          0x2BB6, 0x4B6A, 0x43C0, 0x03FE, 0xB001, 0x1017, 0x02CF, 0x05CF, 0x05CF, 0xE001, 0x1017,
          0x0BB0, 0x8081, 0x1037, 0x8081, 0x8081, 0x8081, 0x2BB6, 0x068B, 0x03E5, 0x021F, 0x02CF,
          0x05CF, 0x05CF, 0x080B, 0x001F, 0x18DB, 0x03E5, 0x021F, 0x0FC5, 0x0603, 0x001F, 0x3346,
          0x0B7C, 0x037C, 0xFFFF, 0x060F, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0x07CF, 0x2111, 0x4AA9, 0x0095, 0x2320, 0x046B, 0x0815, 0x0B20, 0x1957, 0x10AB, 0x0C99,
          0x0095, 0x2267, 0x046B, 0x02CF, 0x07CF, 0x018F, 0x0815, 0x0A67, 0x1957, 0x10AB, 0x12B3,
          0x0095, 0x2328, 0x046B, 0x0815, 0x0B28, 0x1957, 0x10AB, 0x054F, 0x0319, 0x6F91, 0x0215,
          0x0A67, 0x0029, 0x1947, 0x04EB, 0x0215, 0x0A67, 0x70A9, 0x1957, 0x10EB, 0x12B3, 0x0319,
          0x2033, 0x054F, 0xFFFF, 0xFFFF, 0xFFFF, 0x09F0, 0x08BD, 0x79F2, 0x047B, 0x31F2, 0xFFFF,
          0xFFFF, 0xF808, 0x8846, 0xFFFF, 0x00AD, 0x004A, 0x004A, 0x004A, 0x004A, 0x004A, 0x004A,
          0x004A, 0x004A, 0x004A, 0x004A, 0x004A, 0x004A, 0x004A, 0x004A, 0x004A}},
        {"v10 mode 8",
         GenMainPart9935_v10,
         10,
         8,
         13,
         11,
         8,
         64,
         100,
         1,
         0,
         {0x5B30, 0xCB7C, 0x237C, 0x037C, 0x037C, 0x00E5, 0x021F, 0x0001, 0x0FC5, 0x001F, 0x4346,
          0xF001, 0x0817, 0x43C0, 0x03FE, 0xB001, 0x1017, 0xC001, 0x1017, 0xD37C, 0x060F, 0xB001,
          0x1017, 0x028F, 0x05CF, 0xD001, 0x1017, 0xD440, 0x060F, 0x43C0, 0x03FE, 0xB001, 0x1017,
          0xE001, 0x1017, 0xD474, 0x070B, 0x00E5, 0x028F, 0x05CF, 0x021F, 0x080B, 0x001F, 0x2E8D,
          0x4346, 0xF001, 0x0817, 0x43C0, 0x03FE, 0xB001, 0x1017, 0xC001, 0x1017, 0x02CF, 0x05CF,
          0x04CF, 0x0BB0, 0x8001, 0x3037, 0x0BBE, 0x02CF, 0x001F, 0x001F, 0x074F, 0xB001, 0x1017,
          0xD001, 0x1017, 0x02CF, 0x05CF, 0x05CF, 0x0BB0, 0x8041, 0x1037, 0x8041, 0x8041, 0x07CF,
          0x2BB6, 0x4B6A, 0x43C0, 0x03FE, 0xB001, 0x1017, 0x02CF, 0x05CF, 0x05CF, 0xE001, 0x1017,
          0x0BB0, 0x8081, 0x1037, 0x030F, 0x8081, 0x8081, 0x2BB6, 0x068B, 0x00E5, 0x021F, 0x02CF,
          0x05CF, 0x05CF, 0x080B, 0x001F, 0x18DB, 0x00E5, 0x021F, 0x0FC5, 0x0603, 0x001F, 0x3346,
          0x0B7C, 0x037C, 0xFFFF, 0x6F91, 0x0319, 0x0355, 0x2267, 0x046B, 0x10F3, 0x2708, 0x004F,
          0xFFFF, 0x0355, 0x2320, 0x046B, 0x2111, 0x0C89, 0x0355, 0x2147, 0x046B, 0x10D3, 0x0069,
          0x5459, 0x0015, 0x22F8, 0x046B, 0x0335, 0x1AF8, 0x0AE7, 0x028F, 0x05CF, 0x02E7, 0x02E7,
          0x05AB, 0xD033, 0x0B13, 0x0355, 0x2328, 0x046B, 0x044F, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x09F0, 0x009D, 0x79F2, 0x047B, 0x69F2, 0xFFFF,
          0xFFFF, 0xF808, 0x8846, 0xFFFF, 0x00D5, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A,
          0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A}},
        {"v10 mode 10",
         GenMainPart9935_v10,
         10,
         10,
         40,
         11,
         32,
         64,
         300,
         0,
         0,
         {0x5B30, 0xCB7C, 0xCB7C, 0x337C, 0x037C, 0x03E5, 0x021F, 0x0001, 0x0FC5, 0x001F, 0x4B46,
          0xFBC0, 0x23FE, 0xB001, 0x1017, 0xC001, 0x1017, 0xD37C, 0x4B58, 0xFBC0, 0x23FE, 0xB001,
          0x1017, 0x028F, 0x05CF, 0xD001, 0x1017, 0xD440, 0x4B6A, 0xFBC0, 0x23FE, 0xB001, 0x1017,
          0xE001, 0x1017, 0xD474, 0x070B, 0x03E5, 0x028F, 0x05CF, 0x021F, 0x080B, 0x001F, 0x2E8D,
          0x4B46, 0xFBC0, 0x23FE, 0xB001, 0x1017, 0xC001, 0x1017, 0x0BB0, 0x8001, 0x02CF, 0x05CF,
          0x04CF, 0x1037, 0x2BB6, 0x001F, 0x001F, 0x001F, 0x4B58, 0xFBC0, 0x23FE, 0xB001, 0x1017,
          0xD001, 0x1017, 0x02CF, 0x05CF, 0x05CF, 0x0BB0, 0x8041, 0x1037, 0x001F, 0x001F, 0x001F,
          0x2BB6, 0x4B6A, 0xFBC0, 0x23FE, 0xB001, 0x1017, 0x02CF, 0x05CF, 0x05CF, 0xE001, 0x1017,
          0x0BB0, 0x8081, 0x1037, 0x001F, 0x001F, 0x001F, 0x2BB6, 0x068B, 0x03E5, 0x021F, 0x02CF,
          0x05CF, 0x05CF, 0x080B, 0x001F, 0x18DB, 0x03E5, 0x021F, 0x0FC5, 0x0603, 0x001F, 0x3346,
          0x0B7C, 0x037C, 0xFFFF, 0x6F91, 0x0319, 0x0275, 0x2267, 0x046B, 0x10F3, 0x2708, 0x004F,
          0xFFFF, 0x0275, 0x2320, 0x046B, 0x2111, 0x0C89, 0x0275, 0x2147, 0x046B, 0x10D3, 0x0069,
          0x51B9, 0x0015, 0x22F8, 0x046B, 0x0255, 0x0AF8, 0x0AE7, 0x028F, 0x05CF, 0x0AE7, 0x0AE7,
          0x05AB, 0x4C33, 0x0713, 0x0275, 0x2328, 0x046B, 0x044F, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x09F0, 0x08BD, 0x79F2, 0x047B, 0x31F2, 0xFFFF,
          0xFFFF, 0xF808, 0x8846, 0xFFFF, 0x009D, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A,
          0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A}},
        {"v9 mode 2",
         GenMainPart9935_v9_new,
         9,
         2,
         13,
         11,
         32,
         160,
         100,
         1,
         2,
         {0x5B30, 0xCB7C, 0x237C, 0x037C, 0x037C, 0x03E5, 0x021F, 0x0001, 0x0FC5, 0x001F, 0x4B46,
          0x43C0, 0x03FE, 0xB001, 0x1017, 0xC001, 0x1017, 0x43A0, 0x4B58, 0x43C0, 0x03FE, 0xB001,
          0x1017, 0x028F, 0x05CF, 0xD001, 0x1017, 0xD440, 0x4B6A, 0x43C0, 0x03FE, 0xB001, 0x1017,
          0xE001, 0x1017, 0xD474, 0x070B, 0x03E5, 0x028F, 0x05CF, 0x021F, 0x080B, 0x001F, 0x2E8D,
          0x4B46, 0x43C0, 0x03FE, 0xB001, 0x1017, 0xC001, 0x1017, 0x0BB0, 0x8001, 0x02CF, 0x05CF,
          0x04CF, 0x1037, 0x8001, 0x8001, 0x8001, 0x2BB6, 0x4B58, 0x43C0, 0x03FE, 0xB001, 0x1017,
          0xD001, 0x1017, 0x02CF, 0x05CF, 0x05CF, 0x0BB0, 0x8041, 0x1037, 0x8041, 0x8041, 0x8041,
          0x2BB6, 0x4B6A, 0x43C0, 0x03FE, 0xB001, 0x1017, 0x02CF, 0x05CF, 0x05CF, 0xE001, 0x1017,
          0x0BB0, 0x8081, 0x1037, 0x8081, 0x8081, 0x8081, 0x2BB6, 0x068B, 0x03E5, 0x021F, 0x02CF,
          0x05CF, 0x05CF, 0x080B, 0x001F, 0x18DB, 0x03E5, 0x021F, 0x0FC5, 0x0603, 0x001F, 0x3346,
          0x0B7C, 0x037C, 0xFFFF, 0x03CF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x07CF,
          0xFFFF, 0x1099, 0x2111, 0x0015, 0x2267, 0x046B, 0x0395, 0x0A67, 0x4AA9, 0x1957, 0x2111,
          0x112B, 0x1273, 0x050F, 0x068F, 0x1099, 0x1099, 0x1099, 0x1099, 0x1099, 0x1099, 0x1099,
          0x1099, 0x1099, 0x0319, 0x6F91, 0x0195, 0x0A67, 0x0029, 0x1947, 0x04EB, 0x0215, 0x0A67,
          0x70A9, 0x1957, 0x10EB, 0x12B3, 0x0319, 0x2033, 0x054F, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x09F0, 0x08BD, 0x79F2, 0x047B, 0x31F2, 0xFFFF,
          0xFFFF, 0xF808, 0x8846, 0xFFFF, 0x008D, 0x004A, 0x004A, 0x004A, 0x004A, 0x004A, 0x004A,
          0x004A, 0x004A, 0x004A, 0x004A, 0x004A, 0x004A, 0x004A, 0x004A, 0x004A}},
        {"v9 mode 8",
         GenMainPart9935_v9_new,
         9,
         8,
         13,
         11,
         8,
         64,
         100,
         1,
         0,
         {0x5B30, 0xCB7C, 0x237C, 0x037C, 0x037C, 0x00E5, 0x021F, 0x0001, 0x0FC5, 0x001F, 0x4346,
          0xF001, 0x0817, 0x43C0, 0x03FE, 0xB001, 0x1017, 0xC001, 0x1017, 0xD37C, 0x060F, 0xB001,
          0x1017, 0x028F, 0x05CF, 0xD001, 0x1017, 0xD440, 0x060F, 0x43C0, 0x03FE, 0xB001, 0x1017,
          0xE001, 0x1017, 0xD474, 0x070B, 0x00E5, 0x028F, 0x05CF, 0x021F, 0x080B, 0x001F, 0x2E8D,
          0x4346, 0xF001, 0x0817, 0x43C0, 0x03FE, 0xB001, 0x1017, 0xC001, 0x1017, 0x02CF, 0x05CF,
          0x04CF, 0x0BB0, 0x8001, 0x3037, 0x0BBE, 0x02CF, 0x001F, 0x001F, 0x074F, 0xB001, 0x1017,
          0xD001, 0x1017, 0x02CF, 0x05CF, 0x05CF, 0x0BB0, 0x8041, 0x1037, 0x8041, 0x8041, 0x07CF,
          0x2BB6, 0x4B6A, 0x43C0, 0x03FE, 0xB001, 0x1017, 0x02CF, 0x05CF, 0x05CF, 0xE001, 0x1017,
          0x0BB0, 0x8081, 0x1037, 0x030F, 0x8081, 0x8081, 0x2BB6, 0x068B, 0x00E5, 0x021F, 0x02CF,
          0x05CF, 0x05CF, 0x080B, 0x001F, 0x18DB, 0x00E5, 0x021F, 0x0FC5, 0x0603, 0x001F, 0x3346,
          0x0B7C, 0x037C, 0xFFFF, 0x6F91, 0x0299, 0x0355, 0x2267, 0x046B, 0x10F3, 0x2708, 0x004F,
          0xFFFF, 0x0071, 0x19E9, 0x0015, 0x2310, 0x046B, 0x0335, 0x1B10, 0x4A99, 0x0967, 0x0167,
          0x0167, 0x0433, 0x1B10, 0x0967, 0x0167, 0x0167, 0x028F, 0x05CF, 0x0433, 0x0413, 0x0BAB,
          0x0523, 0x1099, 0x1099, 0x1089, 0x0355, 0x2111, 0x1A67, 0x2171, 0x0947, 0x0147, 0x0147,
          0x2111, 0x1A67, 0x21F1, 0x0947, 0x0147, 0x0147, 0x072B, 0x02CF, 0x05CF, 0x02CF, 0x1053,
          0x1089, 0x2133, 0x1099, 0x018F, 0xFFFF, 0x09F0, 0x009D, 0x79F2, 0x047B, 0x69F2, 0xFFFF,
          0xFFFF, 0xF808, 0x8846, 0xFFFF, 0x00D5, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A,
          0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A}},
        {"v9 kl mode 0",
         GenMainPart9935_v9_kl,
         9,
         0,
         13,
         11,
         32,
         64,
         64,
         0,
         2,
         {0x5B30, 0xCB7C, 0x237C, 0x037C, 0x037C, 0x03E5, 0x021F, 0x0001, 0x0FC5, 0x001F, 0x4B58,
          0x43C0, 0x03FE, 0xB001, 0x1017, 0xC001, 0x1017, 0x43A0, 0x068F, 0x43C0, 0x03FE, 0xB001,
          0x1017, 0x028F, 0x05CF, 0xD001, 0x1017, 0xD440, 0x060F, 0x43C0, 0x03FE, 0xB001, 0x1017,
          0xE001, 0x1017, 0xD474, 0x070B, 0x03E5, 0x028F, 0x05CF, 0x021F, 0x080B, 0x001F, 0x2E8D,
          0x4B46, 0x43C0, 0x03FE, 0xB001, 0x1017, 0xC001, 0x1017, 0x0BB0, 0x8001, 0x02CF, 0x05CF,
          0x04CF, 0x3037, 0x0BBE, 0x02CF, 0x001F, 0x001F, 0x07CF, 0x43C0, 0x03FE, 0xB001, 0x1017,
          0xD001, 0x1017, 0x02CF, 0x05CF, 0x05CF, 0x0BB0, 0x8041, 0x1037, 0x8041, 0x8041, 0x07CF,
          0x2BB6, 0x4B6A, 0x43C0, 0x03FE, 0xB001, 0x1017, 0x02CF, 0x05CF, 0x05CF, 0xE001, 0x1017,
          0x0BB0, 0x8081, 0x1037, 0x030F, 0x8081, 0x8081, 0x2BB6, 0x068B, 0x03E5, 0x021F, 0x02CF,
          0x05CF, 0x05CF, 0x080B, 0x001F, 0x18DB, 0x03E5, 0x021F, 0x0FC5, 0x0603, 0x001F, 0x0346,
          0x3B7C, 0x037C, 0xFFFF, 0x03CF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x07CF,
          0xFFFF, 0x1099, 0x2111, 0x0015, 0x2267, 0x046B, 0x0395, 0x1A67, 0x4AE9, 0x0957, 0x2111,
          0x112B, 0x1273, 0x050F, 0x068F, 0x1099, 0x1099, 0x1099, 0x1099, 0x1099, 0x1099, 0x1099,
          0x1099, 0x1099, 0x0319, 0x6F91, 0x0075, 0x1A67, 0x0069, 0x0947, 0x04EB, 0x0215, 0x1A67,
          0x70E9, 0x0957, 0x10EB, 0x12B3, 0x0319, 0x2033, 0x054F, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x09F0, 0x02DD, 0x79F2, 0x047B, 0x39F2, 0xFFFF,
          0xFFFF, 0xF808, 0x8846, 0xFFFF, 0x0045, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A,
          0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A}},
        {"v9 kl mode 8",
         GenMainPart9935_v9_kl,
         9,
         8,
         13,
         11,
         8,
         64,
         100,
         1,
         0,
         {0x5B30, 0xCB7C, 0x237C, 0x037C, 0x037C, 0x00E5, 0x021F, 0x0001, 0x0FC5, 0x001F, 0x4B58,
          0x43C0, 0x03FE, 0xB001, 0x1017, 0xC001, 0x1017, 0xD37C, 0x068F, 0x43C0, 0x03FE, 0xB001,
          0x1017, 0x028F, 0x05CF, 0xD001, 0x1017, 0xD440, 0x060F, 0x43C0, 0x03FE, 0xB001, 0x1017,
          0xE001, 0x1017, 0xD474, 0x070B, 0x00E5, 0x028F, 0x05CF, 0x021F, 0x080B, 0x001F, 0x2E8D,
          0x4B46, 0x43C0, 0x03FE, 0xB001, 0x1017, 0xC001, 0x1017, 0x0BB0, 0x8001, 0x02CF, 0x05CF,
          0x04CF, 0x3037, 0x0BBE, 0x02CF, 0x001F, 0x001F, 0x07CF, 0x43C0, 0x03FE, 0xB001, 0x1017,
          0xD001, 0x1017, 0x02CF, 0x05CF, 0x05CF, 0x0BB0, 0x8041, 0x1037, 0x8041, 0x8041, 0x07CF,
          0x2BB6, 0x4B6A, 0x43C0, 0x03FE, 0xB001, 0x1017, 0x02CF, 0x05CF, 0x05CF, 0xE001, 0x1017,
          0x0BB0, 0x8081, 0x1037, 0x030F, 0x8081, 0x8081, 0x2BB6, 0x068B, 0x00E5, 0x021F, 0x02CF,
          0x05CF, 0x05CF, 0x080B, 0x001F, 0x18DB, 0x00E5, 0x021F, 0x0FC5, 0x0603, 0x001F, 0x3346,
          0x0B7C, 0x037C, 0xFFFF, 0x6F91, 0x0299, 0x0355, 0x2267, 0x046B, 0x10F3, 0x2708, 0x004F,
          0xFFFF, 0x0071, 0x19E9, 0x0015, 0x2310, 0x046B, 0x0335, 0x1B10, 0x4A99, 0x0967, 0x0167,
          0x0167, 0x0433, 0x1B10, 0x0967, 0x0167, 0x0167, 0x028F, 0x05CF, 0x0433, 0x0413, 0x0BAB,
          0x0523, 0x1099, 0x1099, 0x1089, 0x0355, 0x2111, 0x1A67, 0x2171, 0x0947, 0x0147, 0x0147,
          0x2111, 0x1A67, 0x21F1, 0x0947, 0x0147, 0x0147, 0x072B, 0x02CF, 0x05CF, 0x02CF, 0x1053,
          0x1089, 0x2133, 0x1099, 0x018F, 0xFFFF, 0x09F0, 0x009D, 0x79F2, 0x047B, 0x69F2, 0xFFFF,
          0xFFFF, 0xF808, 0x8846, 0xFFFF, 0x00D5, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A,
          0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A}},
        {"v9 old mode 0",
         GenMainPart9935_v9,
         9,
         0,
         13,
         11,
         32,
         64,
         64,
         0,
         2,
         {0x5B30, 0xCB7C, 0x237C, 0x037C, 0x037C, 0x03E5, 0x021F, 0x0001, 0x0FC5, 0x001F, 0x4B46,
          0x43C0, 0x03FE, 0xB001, 0x1087, 0xC001, 0x1087, 0x43A0, 0x068F, 0x43C0, 0x03FE, 0xB001,
          0x1087, 0x028F, 0x05CF, 0xD001, 0x1087, 0xD440, 0x060F, 0x43C0, 0x03FE, 0xB001, 0x1087,
          0xE001, 0x1087, 0xD474, 0x070B, 0x03E5, 0x028F, 0x05CF, 0x021F, 0x080B, 0x001F, 0x2E8D,
          0x4B46, 0x43C0, 0x03FE, 0xB001, 0x1087, 0xC001, 0x1087, 0x0BB0, 0x8001, 0x02CF, 0x05CF,
          0x04CF, 0x3187, 0x0BBE, 0x02CF, 0x001F, 0x001F, 0x07CF, 0x43C0, 0x03FE, 0xB001, 0x1087,
          0xD001, 0x1087, 0x02CF, 0x05CF, 0x05CF, 0x0BB0, 0x8041, 0x1187, 0x8041, 0x8041, 0x07CF,
          0x2BB6, 0x4B6A, 0x43C0, 0x03FE, 0xB001, 0x1087, 0x02CF, 0x05CF, 0x05CF, 0xE001, 0x1087,
          0x0BB0, 0x8081, 0x1187, 0x030F, 0x8081, 0x8081, 0x2BB6, 0x068B, 0x03E5, 0x021F, 0x02CF,
          0x05CF, 0x05CF, 0x080B, 0x001F, 0x18DB, 0x03E5, 0x021F, 0x0FC5, 0x0603, 0x001F, 0x0346,
          0x3B7C, 0x037C, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0x1099, 0x2111, 0x0015, 0x2347, 0x046B, 0x0395, 0x1B47, 0x4AF1, 0x0AC7, 0x2111,
          0x112B, 0x1273, 0x050F, 0x1099, 0x1099, 0x1099, 0x1099, 0x1099, 0x1099, 0x1099, 0x1099,
          0x1099, 0x1099, 0x0299, 0x76D1, 0x0075, 0x1B47, 0x0069, 0x0947, 0x04EB, 0x0215, 0x1B47,
          0x7729, 0x0AA7, 0x10EB, 0x12B3, 0x0299, 0x1033, 0x054F, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x09F0, 0x02DD, 0x79F2, 0x047B, 0x39F2, 0xFFFF,
          0xFFFF, 0xF808, 0x8846, 0xFFFF, 0x0045, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A,
          0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A}},
        {"v9 old mode 8",
         GenMainPart9935_v9,
         9,
         8,
         13,
         11,
         8,
         64,
         100,
         1,
         0,
         {0x5B30, 0xCB7C, 0x237C, 0x037C, 0x037C, 0x00E5, 0x021F, 0x0001, 0x0FC5, 0x001F, 0x4B46,
          0x43C0, 0x03FE, 0xB001, 0x1087, 0xC001, 0x1087, 0xD37C, 0x068F, 0x43C0, 0x03FE, 0xB001,
          0x1087, 0x028F, 0x05CF, 0xD001, 0x1087, 0xD440, 0x060F, 0x43C0, 0x03FE, 0xB001, 0x1087,
          0xE001, 0x1087, 0xD474, 0x070B, 0x00E5, 0x028F, 0x05CF, 0x021F, 0x080B, 0x001F, 0x2E8D,
          0x4B46, 0x43C0, 0x03FE, 0xB001, 0x1087, 0xC001, 0x1087, 0x0BB0, 0x8001, 0x02CF, 0x05CF,
          0x04CF, 0x3187, 0x0BBE, 0x02CF, 0x001F, 0x001F, 0x07CF, 0x43C0, 0x03FE, 0xB001, 0x1087,
          0xD001, 0x1087, 0x02CF, 0x05CF, 0x05CF, 0x0BB0, 0x8041, 0x1187, 0x8041, 0x8041, 0x07CF,
          0x2BB6, 0x4B6A, 0x43C0, 0x03FE, 0xB001, 0x1087, 0x02CF, 0x05CF, 0x05CF, 0xE001, 0x1087,
          0x0BB0, 0x8081, 0x1187, 0x030F, 0x8081, 0x8081, 0x2BB6, 0x068B, 0x00E5, 0x021F, 0x02CF,
          0x05CF, 0x05CF, 0x080B, 0x001F, 0x18DB, 0x00E5, 0x021F, 0x0FC5, 0x0603, 0x001F, 0x3346,
          0x0B7C, 0x037C, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0x0079, 0x19E9, 0x0035, 0x2310, 0x046B, 0x0335, 0x1B10, 0x4A91, 0x0947, 0x0147,
          0x0147, 0x0423, 0x0310, 0x0147, 0x0147, 0x0147, 0x028F, 0x05CF, 0x0423, 0x0413, 0x0BAB,
          0x0533, 0x1099, 0x1099, 0x1089, 0x0375, 0x2111, 0x1B47, 0x2171, 0x0947, 0x0147, 0x0147,
          0x2111, 0x1B47, 0x21F1, 0x0947, 0x0147, 0x0147, 0x072B, 0x02CF, 0x05CF, 0x02CF, 0x1053,
          0x1089, 0x2133, 0x1099, 0x018F, 0xFFFF, 0x09F0, 0x009D, 0x79F2, 0x047B, 0x69F2, 0xFFFF,
          0xFFFF, 0xF808, 0x8846, 0xFFFF, 0x00DD, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A,
          0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A, 0x001A}},
        {"v9 old mode 2",
         GenMainPart9935_v9,
         9,
         2,
         13,
         11,
         32,
         160,
         100,
         1,
         0,
         {0x5B30, 0xCB7C, 0x237C, 0x037C, 0x037C, 0x03E5, 0x021F, 0x0001, 0x0FC5, 0x001F, 0x4B46,
          0x43C0, 0x03FE, 0xB001, 0x1087, 0xC001, 0x1087, 0xD37C, 0x4B58, 0x43C0, 0x03FE, 0xB001,
          0x1087, 0x028F, 0x05CF, 0xD001, 0x1087, 0xD440, 0x4B6A, 0x43C0, 0x03FE, 0xB001, 0x1087,
          0xE001, 0x1087, 0xD474, 0x070B, 0x03E5, 0x028F, 0x05CF, 0x021F, 0x080B, 0x001F, 0x2E8D,
          0x4B46, 0x43C0, 0x03FE, 0xB001, 0x1087, 0xC001, 0x1087, 0x0BB0, 0x8001, 0x02CF, 0x05CF,
          0x04CF, 0x1187, 0x8001, 0x8001, 0x8001, 0x2BB6, 0x4B58, 0x43C0, 0x03FE, 0xB001, 0x1087,
          0xD001, 0x1087, 0x02CF, 0x05CF, 0x05CF, 0x0BB0, 0x8041, 0x1187, 0x8041, 0x8041, 0x8041,
          0x2BB6, 0x4B6A, 0x43C0, 0x03FE, 0xB001, 0x1087, 0x02CF, 0x05CF, 0x05CF, 0xE001, 0x1087,
          0x0BB0, 0x8081, 0x1187, 0x8081, 0x8081, 0x8081, 0x2BB6, 0x068B, 0x03E5, 0x021F, 0x02CF,
          0x05CF, 0x05CF, 0x080B, 0x001F, 0x18DB, 0x03E5, 0x021F, 0x0FC5, 0x0603, 0x001F, 0x3346,
          0x0B7C, 0x037C, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0x1099, 0x2111, 0x0015, 0x2347, 0x046B, 0x0395, 0x0B47, 0x4AB1, 0x1AC7, 0x2111,
          0x112B, 0x1273, 0x050F, 0x1099, 0x1099, 0x1099, 0x1099, 0x1099, 0x1099, 0x1099, 0x1099,
          0x1099, 0x1099, 0x0299, 0x76D1, 0x0195, 0x0B47, 0x0029, 0x1947, 0x04EB, 0x0215, 0x0B47,
          0x76E9, 0x1AA7, 0x10EB, 0x12B3, 0x0299, 0x1033, 0x054F, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x09F0, 0x08BD, 0x79F2, 0x047B, 0x31F2, 0xFFFF,
          0xFFFF, 0xF808, 0x8846, 0xFFFF, 0x008D, 0x004A, 0x004A, 0x004A, 0x004A, 0x004A, 0x004A,
          0x004A, 0x004A, 0x004A, 0x004A, 0x004A, 0x004A, 0x004A, 0x004A, 0x004A}},

    };
    // Equal inputs make the programs comparable. In mode 2 with shift 160, 100 lines and SCLK 1,
    // version 10 ends with word 180 = 0xAD, a length of 22, while version 9 gives 0x8D, a length
    // of 18. In mode 8 the old version-9 program has 0xDD, a length of 28, where the other
    // programs have 0xD5, which is 27.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All these programs belong to chip 8, so the table leaves the chip out and it is filled
        // in here. The two empty lists stand for words and image, since the comparison is made
        // below from the full array.
        Run9935({c.what,
                 c.fn,
                 8,
                 c.version,
                 c.mode,
                 c.t,
                 c.bits,
                 c.scan,
                 c.shift,
                 c.lines,
                 c.sclk,
                 c.mpad,
                 {},
                 {}});
        Words words;
        // The index into the array is the word number, so the list covers the program from word 0
        // to word 195 without a gap.
        for (int k = 0; k < 196; ++k) words.emplace_back(k, c.words[k]);
        Expect(words);
    }
}

// The same packing as on the 9935 holds here with 12 bits and mostly 16 shift units. Chip 12
// stands for the 9935B and chip 17 for the 9936, which has an old and a new generator. The cases
// also check two words at the start of the image that depend on the generator.
TEST_F(MainPartChipsTest, The9935BAnd9936Programs) {
    // Mode 2 sends three times as much: 3 x 384 = 1152 = 76 x 15 + 12, so word 171 is 75 x 32 +
    // 0x1D = 0x097D and word 174 is 12 x 2048 + 0x01F2 = 0x61F2. In word 134 the address sits from
    // bit 5 on: 597 x 32 + 9 = 0x4AA9 and 599 x 32 + 9 = 0x4AE9. With no shift units, 0 - 1 fills
    // the upper bits and words 181 to 195 become 0xFFFA.
    const S9935Case cases[] = {
        // 12 bits: txProduct 384 = 25 x 15 + 9; loop length 17 from shift 256.
        {"New mode 0",
         GenMainPart9936_New,
         17,
         0,
         0,
         13,
         12,
         32,
         256,
         64,
         0,
         0,
         With({{0, 0x5B30},
               {1, 0xCB7C},
               {2, 0x237C},
               {5, 0x03E5},
               {7, 0x0001},
               {8, 0x0FC5},
               {13, 0x43C0},
               {14, 0x03FE},
               {19, 0xD37C},
               {115, 0x0489},
               {171, 0x031D},
               {174, 0x49F2},
               {180, 0x0085}},
              Run(181, 195, 0x007A)),
         {}},
        {"B mode 0",
         GenMainPart9935B,
         12,
         0,
         0,
         13,
         12,
         32,
         256,
         64,
         0,
         0,
         {{13, 0x43C0}, {14, 0x03FE}, {115, 0x0489}, {171, 0x031D}, {174, 0x49F2}, {180, 0x0085}},
         {}},
        // T 37: G 53 splits 25, 25, 3, 0; T - 1 above 35 splits 31 and 1.
        {"New T 37",
         GenMainPart9936_New,
         17,
         0,
         0,
         37,
         12,
         32,
         256,
         64,
         0,
         0,
         {{1, 0xCB7C}, {2, 0xCB7C}, {3, 0x1B7C}, {4, 0x037C}, {13, 0xFBC0}, {14, 0x0BFE}},
         {}},
        // Shift form, word 134: LS9737ADDR 596 + 1 in mode 2, + 3 otherwise.
        {"New mode 2 word 134",
         GenMainPart9936_New,
         17,
         0,
         2,
         13,
         12,
         16,
         256,
         64,
         0,
         0,
         {{134, 0x4AA9}},
         {}},
        {"New mode 0 word 134",
         GenMainPart9936_New,
         17,
         0,
         0,
         13,
         12,
         32,
         256,
         64,
         0,
         0,
         {{134, 0x4AE9}},
         {}},
        // Row form: modes 10 and 11 have their own words 137, 141 and 142.
        {"New mode 10 row words",
         GenMainPart9936_New,
         17,
         0,
         10,
         13,
         12,
         16,
         256,
         64,
         0,
         0,
         {{137, 0x0B28}, {141, 0x0AE7}, {142, 0x0AE7}},
         {}},
        {"New mode 8 row words",
         GenMainPart9936_New,
         17,
         0,
         8,
         13,
         12,
         32,
         256,
         64,
         0,
         0,
         {{137, 0x1B28}, {141, 0x02E7}, {142, 0x02E7}},
         {}},
        // Word 106: 128 lines / 8 = 16 groups, not above 16 shift units; 136
        // lines give 17.
        {"New mode 8, 128 lines",
         GenMainPart9936_New,
         17,
         0,
         8,
         13,
         12,
         32,
         256,
         128,
         0,
         0,
         {{106, 0x0150}},
         {}},
        {"New mode 8, 136 lines",
         GenMainPart9936_New,
         17,
         0,
         8,
         13,
         12,
         32,
         256,
         136,
         0,
         0,
         {{106, 0x0950}},
         {}},
        // T 36: T - 1 is 35, so T - 5 = 31 and 0.
        {"New T 36",
         GenMainPart9936_New,
         17,
         0,
         0,
         36,
         12,
         32,
         256,
         64,
         0,
         0,
         {{13, 0xFBC0}, {14, 0x03FE}},
         {}},
        // 64 lines / 8 in mode 8: row span 8, loop length 17.
        {"New mode 8",
         GenMainPart9936_New,
         17,
         0,
         8,
         13,
         12,
         32,
         256,
         64,
         0,
         0,
         {{100, 0x0001},
          {106, 0x0150},
          {115, 0x0215},
          {132, 0x4D99},
          {133, 0x0115},
          {144, 0x2033},
          {145, 0x0713}},
         {{1, 0x40B0}, {2, 0x40A9}}},
        {"B mode 8",
         GenMainPart9935B,
         12,
         0,
         8,
         13,
         12,
         32,
         256,
         64,
         0,
         0,
         {{100, 0x05CF}, {132, 0x4D99}, {109, 0x3346}, {110, 0x0B7C}},
         {{1, 0x40BE}, {2, 0x40EE}}},
        {"old mode 8",
         GenMainPart9936,
         17,
         0,
         8,
         13,
         12,
         32,
         256,
         64,
         0,
         0,
         With({{132, 0x4D99}}, Run(56, 111, 0xFFFF)),
         {{1, 0}, {2, 0}}},
        {"New mode 2",
         GenMainPart9936_New,
         17,
         0,
         2,
         13,
         12,
         32,
         256,
         64,
         0,
         0,
         {{171, 0x097D}, {174, 0x61F2}},
         {}},
        // ceil((64 x 6 + 8) / 16) = 25 lines: loop length 26.
        {"New mode 15",
         GenMainPart9936_New,
         17,
         0,
         15,
         13,
         12,
         32,
         256,
         512,
         0,
         0,
         {{115, 0x0909}, {136, 0x0899}, {180, 0x00CD}},
         {}},
        // Shift length below 16: no shift units.
        {"New shift 0",
         GenMainPart9936_New,
         17,
         0,
         0,
         13,
         12,
         32,
         0,
         64,
         0,
         0,
         With({{180, 0x0045}}, Run(181, 195, 0xFFFA)),
         {}},
        {"New mode 8 shift 0",
         GenMainPart9936_New,
         17,
         0,
         8,
         13,
         12,
         32,
         0,
         64,
         0,
         0,
         {{99, 0x0005}, {100, 0x0039}},
         {}},
        {"MPad 2", GenMainPart9936_New, 17, 0, 0, 13, 12, 32, 256, 64, 0, 2, {{19, 0x43A0}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Run9935(c);
        Expect(c.words);
        // These numbers are not relative to the program: words 1 and 2 of usMain are meant. In
        // mode 8 the new 9936 and the 9935B generators put different values there, and the old
        // 9936 one leaves them at 0.
        for (const auto& w : c.image) EXPECT_EQ(usMain[w.first], w.second) << w.first;
    }
}

// Whatever follows a program in the image belongs to another block, so a generator that writes one
// word too many would damage it without a sign. This test looks just at the two borders and not at
// what the words hold.
TEST_F(MainPartChipsTest, ProgramsStopAtTheirLastWord) {
    const struct {
        BlockFn fn;
        // The last number is the length of the program in words. It depends on the layout as well
        // as on the chip: the older 9935 generator makes 127 words in mode 6 but 59 in mode 0.
        int chip, version, mode, words;
    } cases[] = {
        {GenMainPart9935_v10, 8, 10, 0, 196}, {GenMainPart9936_New, 17, 0, 8, 196},
        {GenMainPart9935_v7, 8, 7, 0, 171},   {GenMainPart9935, 8, 0, 6, 127},
        {GenMainPart9935, 8, 0, 0, 59},       {GenMainPart9931, 20, 0, 0, 197},
        {GenMainPart9919, 7, 0, 6, 98},       {GenMainPart9917, 9, 0, 0, 98},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        Decoded(c.chip, c.version, c.mode);
        m_ResultTable[0].mode9935 = ntMode9935[0];
        m_nScan = 16;
        m_nShiftLen = 256;
        // The whole image gets a marker, settings words such as 1003 included. It has to be
        // written after Decoded, which clears the image, and before the run. With such settings
        // the contents mean nothing, but the length must not depend on them.
        for (uint16_t& w : usMain) w = 0x5A5A;
        Run(c.fn, 5, 64, 16);
        // The last word must have been replaced, so a program that is too short fails as well.
        // This works as long as no program ends in 0x5A5A itself. The next two lines check the
        // word behind the program and the one in front of it.
        EXPECT_NE(Word(c.words - 1), 0x5A5A);
        EXPECT_EQ(Word(c.words), 0x5A5A);
        EXPECT_EQ(usMain[PROGRAMADDR - 1], 0x5A5A);
    }
}

// ---- 9935 version 7 and the older layout --------------------------------------

TEST_F(MainPartChipsTest, The9935Version7AndOlderPrograms) {
    struct SCase {
        const char* what;
        BlockFn fn;
        // charge is the row charge mode. It is used together with mode 7, where it sets how many
        // lines make up one group: 16 for charge 0, 8 for charge 1 and 4 for charge 2.
        int version, mode, shift, charge;
        Words words;
    };
    // Word 126 holds the row groups less 1 from bit 5 on: charge 2 makes 64 / 4 = 16 groups, 15 x
    // 32 + 0x15 = 0x01F5. Word 123 holds what 16 shift units leave beside the groups: 16 - 8 = 8
    // gives 0x00F5, 16 - 4 = 12 gives 0x0175, and with 16 groups nothing is left, which gives
    // 0x0015. In the older layout word 36 holds the shift units and word 17 four times as many: 12
    // and 48 for shift 192.
    const SCase cases[] = {
        // Version-7 bases: fixed-OE tables from 355 of 11, 9, 26, 8, 64, 256, 9,
        // 26 and 8 words; 64 lines / 8.
        {"v7 mode 8",
         GenMainPart9935_v7,
         7,
         8,
         256,
         0,
         {{0, 0x5AC6},
          {1, 0x000D},
          {2, 0x07E9},
          {3, 0x4DB2},
          {4, 0x6608},
          {9, 0x4332},
          {10, 0x3B21},
          {121, 0x6ED1},
          {123, 0x00F5},
          {155, 0x007D}}},
        {"v7 mode 0", GenMainPart9935_v7, 7, 0, 256, 0, {{122, 0x01F5}, {155, 0x007D}}},
        {"v7 mode 0, shift 64", GenMainPart9935_v7, 7, 0, 64, 0, {{122, 0x0115}, {155, 0x0045}}},
        // Mode 7 divides by 16 / 2^charge.
        {"v7 mode 7, charge 2",
         GenMainPart9935_v7,
         7,
         7,
         256,
         2,
         {{121, 0x71D1}, {123, 0x0015}, {126, 0x01F5}, {130, 0x4023}, {155, 0x0085}}},
        {"v7 mode 7, charge 0", GenMainPart9935_v7, 7, 7, 256, 0, {{121, 0x6D51}, {123, 0x0175}}},
        // Ten bits a line in the row modes: 320 = 21 x 15 + 5, 5 + 15 in word 81
        // with the transmit words at 162.
        {"old mode 6", GenMainPart9935, 0, 6, 256, 0, {{78, 0x029D}, {81, 0xA146}}},
        {"old mode 0, shift 192", GenMainPart9935, 0, 0, 192, 0, {{17, 0x0615}, {36, 0x0065}}},
        {"old mode 0, shift 208", GenMainPart9935, 0, 0, 208, 0, {{17, 0x0695}, {36, 0x006D}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Decoded(8, c.version, c.mode);
        ntmode9935rec& r = m_ResultTable[0].mode9935;
        r = ntMode9935[0];
        // The row modes of the older layout do not use this 11: their expected count comes from
        // ten bits a line, 10 x 32 = 320.
        r.bitCount9935 = 11;
        m_nScan = 32;
        m_nShiftLen = c.shift;
        m_nTotalLine = 64;
        m_nRowChargeMode = c.charge;
        // The three values are globals that Decoded does not touch, so they are zeroed here lest
        // another test's settings end up in the words they feed.
        m_nSet9935Value = m_nSet9935Value_57 = m_nSet9935Value_59 = 0;
        // The generator is handed the scan count as an argument as well as through m_nScan, so
        // both must be given the same 32.
        Run(c.fn, 13, 64, 32);
        Expect(c.words);
    }
}

// Whole programs of the 9935 at version 7 and the older versions, worked word
// by word from their tables at the region bases each decoded image sets.
// Versions 7 and the older row modes count 11 + 9 + 26 + 8 + 64 + 256 + 9 + 26
// fixed-OE words before table 9, the other modes 64 + 9 + 26 + 8 in the place
// of 256 + 9 + 26 + 8. The older layout's line fields are 0.
TEST_F(MainPartChipsTest, The9935Version7AndOlderWholePrograms) {
    struct SCase {
        const char* what;
        BlockFn fn;
        int version, mode, t, bits, repeats, total, scan, shift, lines, charge;
        // The three go into bits 11-15 of words 57, 58 and 59. With 3, 5 and 7 the words are 3 x
        // 2048 + 734 = 6878, 5 x 2048 + 1544 = 11784 and 7 x 2048 + 1544 = 15880. The 31 in a
        // later case is the largest number that five bits can hold. The older layout has no such
        // words, so its cases pass 0.
        int value57, value58, value59;
        // A vector, because the length differs between layouts: 171 words for version 7, 127 for
        // the older row modes and 59 for the other older modes. The loop takes its end from this
        // size, and the word after it must be untouched.
        std::vector<int> words;
    };
    // The values are decimal, and the settings can be found again in the first words. Word 1 holds
    // the repeats less 1 from bit 5 on, 45 = 1 x 32 + 13 for two repeats. Word 2 holds the
    // sub-frames per repeat: 64 / 2 = 32 gives 31 x 32 + 9 = 1001, and a single repeat gives 63 x
    // 32 + 9 = 2025. The scan count is in word 7 of version 7: 39 x 32 + 5 = 1253 for 40 lines of
    // scan.
    const SCase cases[] = {
        {"v7 mode 8, T 13",
         GenMainPart9935_v7,
         7,
         8,
         13,
         11,
         2,
         64,
         32,
         256,
         64,
         0,
         3,
         5,
         7,
         {23238, 45,    1001,  19890, 26120, 17912, 3506,  997,   17118, 17202, 15137, 2311,  17185,
          2311,  19233, 2311,  21281, 2311,  53998, 2780,  1803,  1043,  997,   17118, 17202, 15137,
          2311,  17185, 2311,  19233, 2311,  21281, 2311,  2850,  32769, 2852,  719,   1487,  1487,
          34817, 2854,  36865, 2856,  38913, 2858,  40961, 2860,  43009, 2862,  2864,  2780,  655,
          1487,  1995,  1171,  1001,  1307,  6878,  11784, 15880, 65535, 65535, 65535, 65535, 65535,
          65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535,
          65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535,
          65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535,
          65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535,
          65535, 65535, 65535, 65535, 28369, 153,   245,   8894,  1131,  245,   6846,  2647,  1195,
          8227,  1587,  17,    17,    7665,  3609,  501,   9031,  1131,  4339,  8894,  79,    65535,
          65535, 65535, 2494,  733,   31168, 1147,  14784, 65535, 65535, 63496, 34886, 65535, 125,
          122,   122,   122,   122,   122,   122,   122,   122,   122,   122,   122,   122,   122,
          122,   122}},
        {"v7 mode 7, charge 1, T 3",
         GenMainPart9935_v7,
         7,
         7,
         3,
         11,
         1,
         64,
         40,
         128,
         64,
         1,
         3,
         5,
         7,
         {23238, 13,    2025,  19890, 5640,  17912, 3506,  1253,  17118, 818,   15137, 263,   17185,
          2311,  19233, 2311,  21281, 2311,  53998, 2780,  1803,  1043,  1253,  17118, 818,   15137,
          263,   17185, 2311,  19233, 2311,  21281, 2311,  2850,  32769, 2852,  719,   1487,  1487,
          34817, 2854,  36865, 2856,  38913, 2858,  40961, 2860,  43009, 2862,  2864,  2780,  655,
          1487,  1995,  1171,  2025,  1307,  6878,  11784, 15880, 65535, 65535, 65535, 65535, 65535,
          65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535,
          65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535,
          65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535,
          65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535,
          65535, 65535, 65535, 65535, 28369, 153,   21,    8894,  1131,  245,   6846,  2647,  1195,
          8227,  1587,  17,    17,    7665,  3609,  277,   9031,  1131,  4339,  8894,  79,    65535,
          65535, 65535, 2494,  925,   31168, 1147,  10688, 65535, 65535, 63496, 34886, 65535, 69,
          58,    58,    58,    58,    58,    58,    58,    58,    58,    58,    58,    58,    58,
          58,    58}},
        {"v7 mode 0, scan 200, T 6",
         GenMainPart9935_v7,
         7,
         0,
         6,
         10,
         2,
         64,
         200,
         128,
         64,
         0,
         0,
         31,
         1,
         {23238, 45,    1001,  19890, 11784, 17912, 3506,  6373,  17118, 2866,  15137, 2311,  17185,
          2311,  19233, 2311,  21281, 2311,  53998, 2780,  1803,  1043,  6373,  17118, 2866,  15137,
          2311,  17185, 2311,  19233, 2311,  21281, 2311,  2850,  32769, 2852,  719,   1487,  1487,
          34817, 2854,  36865, 2856,  38913, 2858,  40961, 2860,  43009, 2862,  2864,  2780,  655,
          1487,  1995,  1171,  1001,  1307,  734,   65032, 3592,  65535, 65535, 65535, 65535, 65535,
          65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535,
          65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535,
          65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535,
          65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535,
          65535, 65535, 65535, 65535, 3609,  437,   7665,  6983,  27601, 2759,  1323,  4531,  8894,
          79,    65535, 65535, 65535, 3609,  437,   7665,  9031,  1131,  4147,  8894,  79,    65535,
          65535, 65535, 2494,  4253,  31168, 1147,  10688, 65535, 65535, 63496, 34886, 65535, 109,
          58,    58,    58,    58,    58,    58,    58,    58,    58,    58,    58,    58,    58,
          58,    58}},
        {"older mode 6, T 13",
         GenMainPart9935,
         0,
         6,
         13,
         11,
         2,
         64,
         32,
         256,
         64,
         0,
         0,
         0,
         0,
         {23150, 45,    1001,  19802, 26032, 17824, 3418,  997,   17030, 17114, 13729, 2311,  15777,
          2311,  17825, 2311,  655,   1167,  19873, 2311,  53910, 2692,  1931,  1043,  997,   17030,
          17114, 13729, 2311,  15777, 2311,  655,   1487,  655,   1167,  655,   1231,  17825, 2311,
          19873, 2311,  17098, 2692,  1483,  1683,  1001,  1947,  2692,  65535, 65535, 65535, 65535,
          65535, 26385, 153,   245,   8806,  1131,  245,   6758,  2647,  1195,  8227,  1587,  6257,
          3609,  501,   9031,  1131,  4339,  8806,  79,    65535, 65535, 65535, 65535, 65535, 2372,
          669,   31046, 1147,  41286, 65535, 65535, 65535, 65535, 65535, 63496, 34886, 65535, 65535,
          65535, 65535, 65535, 125,   122,   122,   122,   122,   122,   122,   122,   122,   122,
          122,   122,   122,   122,   122,   122,   122,   122,   122,   122,   122,   122,   122,
          122,   122,   122,   122,   122,   122,   122,   122,   122,   122}},
        {"older mode 7, charge 2, T 4",
         GenMainPart9935,
         0,
         7,
         4,
         11,
         1,
         64,
         20,
         128,
         100,
         2,
         0,
         0,
         0,
         {23150, 13,    2025,  19802, 7600,  17824, 3418,  613,   17030, 730,   13729, 2311,  15777,
          2311,  17825, 2311,  655,   1167,  19873, 2311,  53910, 2692,  1931,  1043,  613,   17030,
          730,   13729, 2311,  15777, 2311,  655,   1487,  655,   1167,  655,   1231,  17825, 2311,
          19873, 2311,  17098, 2692,  1483,  1683,  2025,  1947,  2692,  65535, 65535, 65535, 65535,
          65535, 28561, 153,   21,    8806,  1131,  789,   6758,  2647,  1195,  25635, 1587,  6257,
          3609,  821,   9031,  1131,  4339,  8806,  79,    65535, 65535, 65535, 65535, 65535, 2372,
          413,   31046, 1147,  41286, 65535, 65535, 65535, 65535, 65535, 63496, 34886, 65535, 65535,
          65535, 65535, 65535, 205,   58,    58,    58,    58,    58,    58,    58,    58,    58,
          58,    58,    58,    58,    58,    58,    58,    58,    58,    58,    58,    58,    58,
          58,    58,    58,    58,    58,    58,    58,    58,    58,    58}},
        {"older mode 0, shift 256",
         GenMainPart9935,
         0,
         0,
         13,
         11,
         2,
         64,
         32,
         256,
         64,
         0,
         0,
         0,
         0,
         {9825,  45,    23062, 1001,  997,   16940, 2311, 53822, 1227,  1363,  1499,  2604,
          65535, 65535, 65535, 65535, 2713,  2069,  4081, 6983,  4177,  2759,  4395,  4531,
          2574,  79,    65535, 2256,  65501, 30930, 1147, 30930, 65535, 63496, 34886, 65535,
          133,   126,   126,   126,   126,   126,   126,  126,   126,   126,   126,   126,
          126,   126,   126,   126,   126,   126,   126,  126,   126,   5,     113}},
        {"older mode 2, shift 192",
         GenMainPart9935,
         0,
         2,
         3,
         11,
         1,
         64,
         32,
         192,
         64,
         0,
         0,
         0,
         0,
         {10945, 13,    23078, 2025,  997,   16956, 2311, 53838, 1227,  1363,  1499,  2620,
          65535, 65535, 65535, 65535, 2713,  1557,  4465, 6983,  4561,  2759,  4395,  4531,
          2590,  79,    65535, 2256,  65501, 30930, 1147, 30930, 65535, 63496, 34886, 65535,
          101,   94,    94,    94,    94,    94,    94,   94,    94,    94,    94,    94,
          94,    94,    94,    94,    94,    94,    94,   94,    94,    5,     113}},
    };
    // TXADDR, LS9929ADDR, LS9737ADDR, FIXOEADDR and OE_FIX5LEN; FLEXOEADDR,
    // which only the other modes read, follows the line count in the row modes.
    auto bases = [](int version, int mode) -> std::vector<int> {
        if (version == 7) return {223, 239, 862, 355, 256};
        if (mode == 6 || mode == 7 || mode == 8) return {162, 195, 792, 311, 256};
        if (mode == 2) return {104, 139, 211, 275, 9, 342};
        return {104, 127, 215, 267, 9, 307};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Decoded(8, c.version, c.mode);
        std::vector<int> decoded = {TXADDR, LS9929ADDR, LS9737ADDR, FIXOEADDR, OE_FIX5LEN};
        if (bases(c.version, c.mode).size() == 6) decoded.push_back(FLEXOEADDR);
        // The bases are checked before the program because many words hold addresses built from
        // them. If a base were wrong, nearly all the word checks would fail, and this line then
        // names the cause.
        EXPECT_EQ(decoded, bases(c.version, c.mode));
        EXPECT_EQ(IP_ADDR, 4);
        EXPECT_EQ(PROGRAMADDR, 68);
        ntmode9935rec& r = m_ResultTable[0].mode9935;
        r = ntMode9935[0];
        r.tNumber9935 = c.t;
        r.bitCount9935 = c.bits;
        m_DefaultPara.nRepeatNum = c.repeats;
        m_nScan = c.scan;
        m_nShiftLen = c.shift;
        m_nTotalLine = c.lines;
        m_nRowChargeMode = c.charge;
        // The field names do not follow the order of the globals: value58 goes into
        // m_nSet9935Value, the one without a number in its name.
        m_nSet9935Value_57 = c.value57;
        m_nSet9935Value = c.value58;
        m_nSet9935Value_59 = c.value59;
        // The marker goes in last, after the bases and the settings have been taken, since those
        // are kept outside usMain. A word the generator forgets then shows up as 0x5A5A in the
        // comparison.
        for (uint16_t& w : usMain) w = 0x5A5A;
        Run(c.fn, 13, c.total, c.scan);
        const int n = static_cast<int>(c.words.size());
        for (int k = 0; k < n; ++k)
            EXPECT_EQ(Word(k), c.words[k]) << "word " << k << " is 0x" << std::hex << Word(k);
        EXPECT_EQ(Word(n), 0x5A5A) << "nothing past the last word";
        // This word lies at 4 + 13 = 17, well ahead of the program at 68, and these generators
        // have to leave it alone.
        EXPECT_EQ(usMain[IP_ADDR + 13], 0x5A5A);
    }
}

TEST_F(MainPartChipsTest, OlderLayoutDoesNotTakeLineFieldsOfAnEarlierChip) {
    // A 9929 row left in the result row's ntmodext part changes nothing: the
    // 9935 rows' line fields are 0, so words 5, 28 and 31 are those of a
    // fresh table: count 8, transmit count 0 (0 - 2 in bits 5-15) and 15.
    Decoded(8, 0, 0);
    m_ResultTable[0].mode9935 = ntMode9935[0];
    m_nShiftLen = 256;
    // Decoded is not called again before the second run, so settings and bases are the same in
    // both and just the two lines in between can make a difference.
    Run(GenMainPart9935, 13, 64, 32);
    // A copy is taken because the second run writes to the same place. 59 words is the length of
    // the older program outside the row modes.
    std::vector<uint16_t> fresh(usMain + PROGRAMADDR, usMain + PROGRAMADDR + 59);
    // The value is written as its parts: a count of 8 in bits 11-15 and twice the address in the
    // lower bits. The address is the fixed-OE base 267 plus the 11 words of the first table, so
    // the word is 16384 + 556 = 16940, as in the full program for shift 256.
    EXPECT_EQ(Word(5), (8 << 11) | (2 * (267 + 11)));
    // A count of 0 less 2 is stored in bits 5-15 and wraps there: 0xFFC0 with the fixed 0x1D below
    // it gives 0xFFDD.
    EXPECT_EQ(Word(28), 0xFFDD);
    EXPECT_EQ(Word(31), (15 << 11) | (2 * 104 + 2));
    // The 9929 data goes into another member of the same result row, after the first run and
    // without clearing the row. A generator that took its line fields from there would now give
    // different words 5, 28 and 31.
    m_ResultTable[0].mode = ntMode9929[0];
    usMain[IP_ADDR + 13] = 0x1234;
    Run(GenMainPart9935, 13, 64, 32);
    EXPECT_EQ(std::vector<uint16_t>(usMain + PROGRAMADDR, usMain + PROGRAMADDR + 59), fresh);
    // Its two fields stay unwritten outside the row modes.
    EXPECT_EQ(usMain[IP_ADDR + 13], 0x1234);
}

// ---- 9931 ---------------------------------------------------------------------

TEST_F(MainPartChipsTest, The9931Program) {
    struct SCase {
        const char* what;
        int mode, is9928, modeSel, weight, steps;
        int lines, shift, scan;
        Words words;
        // The generator sets just the lowest four bits of image word 41. The value stands for
        // those four bits, and -1 says that the word must keep all of its old contents.
        int word41;  // -1: not written
    };
    // Word 7 holds the weight less 3 in bits 11-15 and twice an address below: 13 x 2048 + 2 x 521
    // = 0x6C12, and with E2 it is 0x6C0A. Word 4 has the OE count in the same bits above twice E1,
    // 509: count 7 gives 0x3BFA and count 8 gives 0x43FA. In layout 2 word 124 counts how far X
    // lies above 18: for G 20 it is 21 - 18 = 3, so 3 x 32 + 0x15 = 0x0075.
    const SCase cases[] = {
        // E1 509, E2 517; the chip's own word 7 points at 521.
        {"weight 16", 6, 0, 0, 16, 3, 64, 256, 16, {{7, 0x6C12}}, 4},
        {"9928 weight 16", 6, 1, 0, 16, 3, 64, 256, 16, {{7, 0x6C0A}, {4, 0x3BFA}}, -1},
        // Mode select 1 with 4 steps: 8 OE, OE mode 1.
        {"OE count 8", 6, 0, 1, 16, 4, 64, 256, 16, {{4, 0x43FA}}, 1},
        {"OE count 7", 6, 0, 2, 16, 3, 64, 256, 16, {{4, 0x3BFA}}, 0},
        // H 8, L 9.
        {"mode 6 lines",
         6,
         0,
         0,
         16,
         3,
         64,
         256,
         16,
         {{124, 0x0115}, {128, 0x5099}, {130, 0x0091}, {137, 0x4033}, {180, 0x008D}},
         4},
        // Layout 2: X = max(G + 1, 18).
        {"G 16", 0, 0, 0, 16, 3, 64, 256, 16, {{124, 0x0015}, {180, 0x008D}}, -1},
        {"G 20", 0, 0, 0, 16, 3, 64, 320, 16, {{124, 0x0075}, {180, 0x00A5}}, -1},
        {"mode 15, 400 lines", 15, 0, 0, 16, 3, 400, 256, 16, {{124, 0x0075}, {180, 0x00A5}}, -1},
        {"mode 15, 200 lines", 15, 0, 0, 16, 3, 200, 256, 16, {{124, 0x0015}}, -1},
        {"layout 2 T table", 0, 0, 0, 16, 3, 64, 256, 16, {{12, 0x0BFA}, {13, 0x1C7C}}, -1},
        {"mode 1", 1, 0, 0, 16, 3, 64, 256, 16, {{12, 0x3BFA}, {13, 0xFFFF}, {7, 0x6C0A}}, -1},
        // B = (32 + 3) x 32 = 1120 = 74 x 15 + 10.
        {"counts", 0, 0, 0, 16, 3, 64, 256, 32, {{171, 0x093D}, {174, 0x51F2}}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Decoded(20, 0, c.mode);
        m_n9928 = c.is9928;
        m_n9931ModeSel = c.modeSel;
        ntmode9931rec& r = m_ResultTable[0].mode9931;
        // The built-in row is copied first and then changed, so the fields a case does not name
        // keep the values of a real 9931 row.
        r = ntMode9931[0];
        r.tWeight9931 = c.weight;
        r.tSteps9931 = c.steps;
        m_nTotalLine = c.lines;
        m_nShiftLen = c.shift;
        // The preset has all four digits different, so the check below can tell a replaced last
        // digit from a rewritten word. It must follow Decoded, which clears the image.
        usMain[41] = 0xABCD;
        Run(GenMainPart9931, 5, 64, c.scan);
        Expect(c.words);
        // Where the word is written, the three upper digits ABC have to survive and the last one
        // becomes the expected number, so 4 gives 0xABC4. Where it is not written, the last digit
        // stays D.
        EXPECT_EQ(usMain[41], c.word41 < 0 ? 0xABCD : (0xABC0 | c.word41));
    }
    // Decoded does not reset these two globals, and other tests would go on with the values of the
    // last case.
    m_n9928 = 0;
    m_n9931ModeSel = 0;
}

// Every word of the 9931 program against values worked from its word tables,
// at fixed bases: fixed-OE 496 (lengths 13 and 8), register regions 166 and
// 580, TX 150, IP 100.
TEST_F(MainPartChipsTest, The9931WholePrograms) {
    struct SCase {
        const char* what;
        // The program does not hold most of these as they stand. The sub-frames per repeat are M =
        // total / repeats, and the transmit product is B = (M / 2 + steps) x scan, so 64
        // sub-frames in 2 repeats with 3 steps and scan 16 give (16 + 3) x 16 = 304.
        int mode, is9928, modeSel, weight, steps, rowCharge, lines, shift, repeats, total, scan;
        std::vector<int> words;
    };
    // 304 = 20 x 15 + 4, so word 171 is 19 x 32 + 0x1D = 0x027D and word 174 is 4 x 2048 + 2 x 150
    // + 2 = 0x212E, the last part being the TX base. Row charge 3 makes groups of 16 / 8 = 2
    // lines, hence 20 groups from 40 lines. Word 124 holds L - 1 = 20 as 0x0295, and word 180
    // holds 2 x 21 - 1 = 41 as 41 x 8 + 5 = 0x014D.
    const SCase cases[] = {
        // D 2: H 20, G 16, L 21; M 32, B (16 + 3) x 16 = 304, q 20.
        {"layout 1, row charge 3, 9928",
         7,
         1,
         0,
         16,
         3,
         3,
         40,
         256,
         2,
         64,
         16,
         {0x63E0, 0x002D, 0x1F09, 0x01E5, 0x3BFA, 0x8001, 0x3107, 0x6C0A, 0x0BF8, 0x054B, 0x21D3,
          0x065B, 0x3BFA, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0x14D1, 0x1C19, 0x0295, 0x4347, 0x046B, 0x20F3, 0x5C99, 0x0095, 0x0091, 0x23D8,
          0x1063, 0x04F1, 0x1BD8, 0x0B47, 0x04A3, 0xA033, 0x062B, 0x23D8, 0x004F, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x092C, 0x027D, 0x792E, 0x047B, 0x212E, 0xFFFF,
          0xFFFF, 0xF8C8, 0x8906, 0xFFFF, 0x014D, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E,
          0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E}},
        // OE count 8; H 8, G 8, L 9; M 16, B (8 + 4) x 32 = 384, q 25.
        {"layout 1, mode 8, OE count 8",
         8,
         0,
         1,
         16,
         4,
         0,
         64,
         128,
         1,
         16,
         32,
         {0x63E0, 0x000D, 0x0F09, 0x03E5, 0x43FA, 0x8001, 0x3107, 0x6C12, 0x0BF8, 0x054B, 0x21D3,
          0x065B, 0x3BFA, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0x14D1, 0x1C19, 0x0115, 0x4347, 0x046B, 0x20F3, 0x5099, 0x0095, 0x0091, 0x23D8,
          0x1063, 0x01F1, 0x1BD8, 0x0B47, 0x04A3, 0x4033, 0x062B, 0x23D8, 0x004F, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x092C, 0x031D, 0x792E, 0x047B, 0x492E, 0xFFFF,
          0xFFFF, 0xF8C8, 0x8906, 0xFFFF, 0x008D, 0x003E, 0x003E, 0x003E, 0x003E, 0x003E, 0x003E,
          0x003E, 0x003E, 0x003E, 0x003E, 0x003E, 0x003E, 0x003E, 0x003E, 0x003E, 0x003E}},
        // V 20: X 21; M 16, B (8 + 5) x 16 = 208, q 13.
        {"mode 15, 400 lines",
         15,
         0,
         0,
         12,
         5,
         0,
         400,
         256,
         4,
         64,
         16,
         {0x63E0, 0x006D, 0x0F09, 0x01E5, 0x3BFA, 0x8001, 0x3107, 0x4C0A, 0x0BF8, 0x054B, 0x21D3,
          0x065B, 0x0BFA, 0x2C7C, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0x1C11, 0x14D9, 0x0075, 0x2347, 0x046B, 0x0215, 0x1B47, 0x4899, 0x0B57, 0x14D9,
          0x052B, 0x2263, 0x050F, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x092C, 0x019D, 0x792E, 0x047B, 0x692E, 0xFFFF,
          0xFFFF, 0xF8C8, 0x8906, 0xFFFF, 0x00A5, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E,
          0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Decoded(20, 0, c.mode);
        m_n9928 = c.is9928;
        m_n9931ModeSel = c.modeSel;
        ntmode9931rec& r = m_ResultTable[0].mode9931;
        r = ntMode9931[0];
        r.tWeight9931 = c.weight;
        r.tSteps9931 = c.steps;
        // The decoded bases are replaced by fixed ones, which ties the expected addresses to this
        // test and not to the decoder. Both table starts follow from them: 496 + 13 = 509 and 509
        // + 8 = 517. Word 0 shows the same numbers, 12 x 2048 + 2 x 496 = 0x63E0, with the length
        // less 1 on top.
        FIXOEADDR = 496;
        OE_FIX0LEN = 13;
        OE_FIX1LEN = 8;
        LS9929ADDR = 166;
        LS9737ADDR = 580;
        TXADDR = 150;
        IP_ADDR = 100;
        m_nRowChargeMode = c.rowCharge;
        m_nTotalLine = c.lines;
        m_nShiftLen = c.shift;
        m_DefaultPara.nRepeatNum = c.repeats;
        // The marker covers the 197 words of the program and two more, so a word left out and a
        // word too many can both be seen.
        for (int k = 0; k < 199; ++k) usMain[PROGRAMADDR + k] = 0x5A5A;
        Run(GenMainPart9931, 5, c.total, c.scan);
        // This stops the test before the loop can index past the end of a table that has lost an
        // entry.
        ASSERT_EQ(c.words.size(), 197u);
        for (int k = 0; k < 197; ++k) EXPECT_EQ(Word(k), c.words[k]) << "word " << k;
        EXPECT_EQ(Word(197), 0x5A5A);
    }
    m_n9928 = 0;
    m_n9931ModeSel = 0;
}

// ---- 9919 and 9917 ------------------------------------------------------------

TEST_F(MainPartChipsTest, The9919And9917Programs) {
    struct SCase {
        const char* what;
        BlockFn fn;
        // tNum is passed as an argument, while t16 goes into the result row. fix4 replaces the
        // length of the last fixed-OE table, which the two generators treat differently.
        int mode, tNum, t16, fix4, sclk, lines, shift, scan, total;
        Words words;
    };
    // The table starts add up from 310: 323, 339, 342 and 411. Word 13 points behind the last
    // table with twice the address: the 9917 goes by the given length, 411 + 3 = 414 or 0x0B3C,
    // while the 9919 stays at 411 + 6 = 417 or 0x0B42 for both lengths. In the counts, 10240 is
    // stored as 681 x 15 + 25, one 15 being moved into the rest, so word 51 is 680 x 32 + 0x1D =
    // 0x551D.
    const SCase cases[] = {
        // E1 323, F2 339, F3 342, F4 411; T = 9 + 15 - 14 = 10.
        {"9919 T5",
         GenMainPart9919,
         6,
         5,
         9,
         6,
         0,
         40,
         256,
         16,
         64,
         {{10, 0x2AAC}, {11, 0x2AB6}, {13, 0x0B42}}},
        {"9917 T5",
         GenMainPart9917,
         6,
         5,
         9,
         6,
         0,
         40,
         256,
         16,
         64,
         {{10, 0x2AAC}, {11, 0x22B6}, {13, 0x0B42}}},
        {"9919 T2",
         GenMainPart9919,
         6,
         2,
         4,
         6,
         0,
         40,
         256,
         16,
         64,
         {{10, 0x0AAC}, {11, 0x02AE}, {6, 0x0907}}},
        {"9917 T2",
         GenMainPart9917,
         6,
         2,
         4,
         6,
         0,
         40,
         256,
         16,
         64,
         {{10, 0x02A6}, {11, 0x02A6}, {12, 822}}},
        {"9917 fix4 3", GenMainPart9917, 6, 5, 9, 3, 0, 40, 256, 16, 64, {{13, 0x0B3C}}},
        {"9919 fix4 3", GenMainPart9919, 6, 5, 9, 3, 0, 40, 256, 16, 64, {{13, 0x0B42}}},
        // H 5, G 16, J 16.
        {"layout 1",
         GenMainPart9919,
         6,
         5,
         9,
         6,
         0,
         40,
         256,
         16,
         64,
         {{25, 0x0215}, {29, 0x3639}, {31, 0x0591}, {34, 0x0091}, {41, 0x1433}, {65, 0x0085}}},
        {"layout 1, SCLK 1",
         GenMainPart9919,
         6,
         5,
         9,
         6,
         1,
         40,
         256,
         16,
         64,
         {{29, 0x3599}, {31, 0x0B11}, {34, 0x0131}, {41, 0x2833}, {65, 0x010D}}},
        // B = 5 x 32 x 64 = 10240 = 15 x 682 + 10; 7 sub-frames count as 1.
        {"counts",
         GenMainPart9919,
         6,
         5,
         9,
         6,
         0,
         40,
         256,
         32,
         64,
         {{51, 0x551D}, {54, (25 << 11) | 268}}},
        {"counts of 7",
         GenMainPart9919,
         6,
         5,
         9,
         6,
         0,
         40,
         256,
         32,
         7,
         {{51, 0x011D}, {54, (25 << 11) | 268}}},
        // Layout 2, scan 32: Z = max(7, max(2, G) + 1) per SCLK step.
        {"layout 2, G 16",
         GenMainPart9919,
         0,
         5,
         9,
         6,
         0,
         40,
         256,
         32,
         64,
         {{24, 0x0215}, {65, 0x0085}}},
        {"layout 2, G 16, SCLK 1",
         GenMainPart9919,
         0,
         5,
         9,
         6,
         1,
         40,
         256,
         32,
         64,
         {{24, 0x0435}, {65, 0x010D}}},
        {"layout 2, G 4",
         GenMainPart9917,
         0,
         5,
         9,
         6,
         0,
         40,
         64,
         32,
         64,
         {{24, 0x00D5}, {65, 0x0035}}},
        {"layout 2, G 4, SCLK 1",
         GenMainPart9917,
         0,
         5,
         9,
         6,
         1,
         40,
         64,
         32,
         64,
         {{24, 0x01B5}, {65, 0x006D}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The 9919's bases of the row modes, with its newer six-word table; 32
        // lines put the flexible-OE region at 418 + 5 x 4.
        Decoded(7, 0, 6, 1 << 12, 32);
        // The flexible-OE base depends on the two image words just given to Decoded. If it were
        // not 438 the addresses in the program would be off, so the test stops here.
        ASSERT_EQ(FLEXOEADDR, 438);
        // The image was decoded in mode 6 and the mode is changed only now. A case in mode 0
        // therefore runs layout 2 on the bases of the row modes, and one set of addresses serves
        // the whole table.
        m_n9739Mode = c.mode;
        ntmode9919rec& r = m_ResultTable[0].mode9919;
        r = ntMode9919[0];
        r.t16Count9919 = c.t16;
        nSclk_mode = c.sclk;
        m_nTotalLine = c.lines;
        m_nShiftLen = c.shift;
        // This has to stand before Run, which reads the length from the global and passes it on,
        // alone and as part of the sum.
        OE_FIX4LEN = c.fix4;
        Run(c.fn, c.tNum, c.total, c.scan);
        Expect(c.words);
    }
}

// Every word of the program, against values worked from the word tables, at
// fixed bases: fixed-OE 310 (lengths 13, 16, 3, 69, 6), flexible-OE 438,
// register regions 166 and 418, TX 150, IP 100.
TEST_F(MainPartChipsTest, The9919And9917WholePrograms) {
    struct SSettings {
        // The cases fill this with ten bare numbers, so the order of the fields is part of the
        // table. A new field belongs at the end, or all the rows need changing.
        int mode, tNum, t16, sclk, rowCharge, lines, shift, repeats, total, scan;
    };
    struct SCase {
        const char* what;
        BlockFn fn;
        SSettings s;  // mode, T, t16, SCLK, row charge, lines, shift, repeats, total, scan
        std::vector<int> words;
    };
    // The transmit product is T x scan x total: 4 x 32 x 64 = 8192 = 545 x 15 + 17, so word 51 is
    // 544 x 32 + 0x1D = 0x441D and word 54 is 17 x 2048 + 0x012E = 0x892E. Word 2 holds the
    // sub-frames per repeat less 1 from bit 7 on: 32 gives 0x0F89, 7 gives 0x0309 and 16 / 4 = 4
    // gives 0x0189. SCLK 1 doubles the loop length, 2 x (10 + 1) = 22, so word 65 is 21 x 8 + 5 =
    // 0xAD.
    const SCase cases[] = {
        // D 4: H 10, G 8, J 10; T 7 splits 4 and 3; M 32.
        {"9919 mode 7, row charge 2, SCLK 1",
         GenMainPart9919,
         {7, 4, 9, 1, 2, 40, 128, 2, 64, 32},
         {0x6A6C, 0x002D, 0x0F89, 0x03E5, 0x8286, 0x36C1, 0x1107, 0x1AA6, 0x3701, 0x1107, 0x22AC,
          0x1AB4, 0x3336, 0x0B42, 0x068B, 0x1313, 0x079B, 0x0125, 0x3A86, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0x14D1, 0x1119, 0x0155, 0x4347, 0x046B, 0x20F3, 0x3459, 0x0155, 0x0011, 0x414C,
          0x2063, 0x0271, 0x194C, 0x0B47, 0x1954, 0x0423, 0x0B47, 0x0563, 0x5033, 0x06EB, 0x414C,
          0x004F, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x092C, 0x441D, 0x792E, 0x047B, 0x892E,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xF8C8, 0x8906, 0xFFFF, 0xFFFF, 0xFFFF, 0x00AD,
          0x003E, 0x003E, 0x003E, 0x003E, 0x003E, 0x003E, 0x003E, 0x003E, 0x003E, 0x003E, 0x003E,
          0x003E, 0x003E, 0x003E, 0x003E, 0x003E, 0x003E, 0x003E, 0x003E, 0x003E, 0x003E, 0x003E,
          0x003E, 0x003E, 0x003E, 0x003E, 0x003E, 0x003E, 0x003E, 0x003E, 0x003E, 0x003E}},
        // Mode 15: V 10 above Z 7; 7 sub-frames count once, B 160, q 10.
        {"9917 mode 15, 200 lines, 7 sub-frames",
         GenMainPart9917,
         {15, 5, 9, 0, 0, 200, 64, 1, 7, 32},
         {0x6A6C, 0x000D, 0x0309, 0x03E5, 0x8286, 0x36C1, 0x1107, 0x1AA6, 0x3701, 0x1107, 0x2AAC,
          0x2AB6, 0x0336, 0x0B42, 0x068B, 0x1313, 0x079B, 0x0125, 0x3A86, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0x0199, 0x0135, 0x14D1, 0x1B47, 0x3451, 0x0AC7, 0x002B, 0x1551, 0x0347, 0x3451,
          0x02C7, 0x066B, 0x12F3, 0x214C, 0x004F, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x092C, 0x011D, 0x792E, 0x047B, 0xC92E,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xF8C8, 0x8906, 0xFFFF, 0xFFFF, 0xFFFF, 0x004D,
          0x001E, 0x001E, 0x001E, 0x001E, 0x001E, 0x001E, 0x001E, 0x001E, 0x001E, 0x001E, 0x001E,
          0x001E, 0x001E, 0x001E, 0x001E, 0x001E, 0x001E, 0x001E, 0x001E, 0x001E, 0x001E, 0x001E,
          0x001E, 0x001E, 0x001E, 0x001E, 0x001E, 0x001E, 0x001E, 0x001E, 0x001E, 0x001E}},
        // Layout 1, T3: the 9917 words 10 and 11 of its own.
        {"9917 mode 8, T3, 4 repeats",
         GenMainPart9917,
         {8, 3, 9, 0, 0, 40, 256, 4, 16, 16},
         {0x6A6C, 0x006D, 0x0189, 0x01E5, 0x8286, 0x36C1, 0x1107, 0x1AA6, 0x3701, 0x1107, 0x0AAC,
          0x02AE, 0x3336, 0x0B42, 0x068B, 0x1313, 0x079B, 0x0125, 0x3A86, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0x14D1, 0x0899, 0x0215, 0x2347, 0x046B, 0x10F3, 0x3639, 0x0215, 0x0591, 0x214C,
          0x1063, 0x0091, 0x194C, 0x0B47, 0x0154, 0x0023, 0x0347, 0x0563, 0x1433, 0x06EB, 0x214C,
          0x004F, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x092C, 0x063D, 0x792E, 0x047B, 0x912E,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xF8C8, 0x8906, 0xFFFF, 0xFFFF, 0xFFFF, 0x0085,
          0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E,
          0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E,
          0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E, 0x007E}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Decoded(7, 0, 6, 1 << 12, 32);
        m_n9739Mode = c.s.mode;
        // From here to the IP base the decoded values are overwritten, so the expected words rest
        // on the numbers in this test alone. The lengths matter as much as the bases, because the
        // start of each fixed-OE table is the sum of the lengths before it: 310 + 13 + 16 + 3 + 69
        // = 411 for the fifth.
        FIXOEADDR = 310;
        OE_FIX0LEN = 13;
        OE_FIX1LEN = 16;
        OE_FIX2LEN = 3;
        OE_FIX3LEN = 69;
        OE_FIX4LEN = 6;
        FLEXOEADDR = 438;
        LS9929ADDR = 166;
        LS9737ADDR = 418;
        TXADDR = 150;
        IP_ADDR = 100;
        ntmode9919rec& r = m_ResultTable[0].mode9919;
        r = ntMode9919[0];
        // The second split comes from this count and the T argument together: 9 + 3 x 4 - 14 = 7
        // in the first case, cut into 4 for word 10 and 3 for word 11. That gives 4 x 2048 + 2 x
        // 342 = 0x22AC and 3 x 2048 + 2 x 346 = 0x1AB4, the second address lying 4 words further
        // on.
        r.t16Count9919 = c.s.t16;
        nSclk_mode = c.s.sclk;
        m_nRowChargeMode = c.s.rowCharge;
        m_nTotalLine = c.s.lines;
        m_nShiftLen = c.s.shift;
        m_DefaultPara.nRepeatNum = c.s.repeats;
        // 100 words cover the 98 of the program and the one checked after it. The marker is needed
        // here because Decoded leaves zeros, and a word written as 0 one place too far would not
        // be noticed.
        for (int k = 0; k < 100; ++k) usMain[PROGRAMADDR + k] = 0x5A5A;
        Run(c.fn, c.s.tNum, c.s.total, c.s.scan);
        ASSERT_EQ(c.words.size(), 98u);
        for (int k = 0; k < 98; ++k) EXPECT_EQ(Word(k), c.words[k]) << "word " << k;
        EXPECT_EQ(Word(98), 0x5A5A);
    }
}

}  // namespace
