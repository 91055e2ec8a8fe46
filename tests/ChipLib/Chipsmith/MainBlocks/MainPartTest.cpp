// The main control-register block: the dispatcher's choice and post-writes,
// and the program words of the 9929, 9930 and 9961 blocks.
#include <string>
#include <utility>
#include <vector>

#include "DecoderFixture.h"
#include "MainPart.h"
#include "MainPartBlocks.h"

namespace {

// Runs GenMainPart, the dispatcher, and the block routines it chooses from, and checks the 16-bit
// words they leave in the global array usMain. Inputs travel through globals too: Image takes the
// chip, version and mode, row 0 of m_ResultTable holds the chosen mode, and variables such as
// m_nScan and m_nShiftLen hold the rest. A test sets these, gives usMain known contents, runs the
// code, then reads back whole words or bit fields. Calling a routine directly shows its own words
// without the fields the dispatcher writes after it. Since the state is global, set-up must come
// before the run in each case.
constexpr int kIp = 4;
// Index in usMain of program word 0. SetUp and Addresses both copy it to PROGRAMADDR, so the
// routines write where Word reads. In the same way kIp has to equal the IP_ADDR of 4 in Addresses,
// or the Bits calls on kIp + n would look at the wrong words.
constexpr int kProgram = 68;

// Gives the cases one fixed starting point and a few ways to run the code and read the image. The
// helpers are static because they work on globals alone, which also lets lambdas and loops use
// them without an object.
class MainPartTest : public DecoderTest {
protected:
    // The base SetUp runs first so that the values below stand over whatever it puts in the same
    // globals. Globals outlive a test, so switches that other tests change, such as m_n16to16Mode
    // or m_nRowChargeMode, go back to 0 here.
    void SetUp() override {
        DecoderTest::SetUp();
        PROGRAMADDR = kProgram;
        TXADDR = 103;
        // The five fixed lengths add up to 4 + 16 + 16 + 5 + 5 = 46, which is the literal 46 that
        // direct calls pass as their tenth argument. Change a length here and those calls need the
        // new sum as well.
        OE_FIX0LEN = 4;
        OE_FIX1LEN = 16;
        OE_FIX2LEN = 16;
        OE_FIX3LEN = 5;
        OE_FIX4LEN = 5;
        m_nStartColor2 = 0;
        m_nStartColor3 = 0;
        m_n16to16Mode = 0;
        m_nJianMode = 0;
        m_nJianModeNuvalo = 0;
        nSclk_mode = 0;
        m_nRowChargeMode = 0;
        m_nICNum = 0;
        m_nUnitNum = 0;
        m_n9928 = 0;
    }
    // The image addresses the program-word cases write to.
    static void Addresses() {
        // Pins the region bases for tests that compare whole programs, where many words are built
        // from a base. FLEXOEADDR is FIXOEADDR plus the 46 fixed words, 262 + 46 = 308. Call it
        // after Image, as the tests here do, so that these values are the ones in force when the
        // routine runs.
        PROGRAMADDR = kProgram;
        FIXOEADDR = 262;
        FLEXOEADDR = 308;
        LS9929ADDR = 126;
        LS9737ADDR = 700;
        TXADDR = 103;
        IP_ADDR = 4;
    }
    // The chosen mode: row 0 of the result table.
    static ntmodext& Mode() { return m_ResultTable[0].mode; }
    // Fills the fields of row 0 that the blocks fed from Mode() work with; other fields of the row
    // keep what they had. The first two arguments can differ, which lets a test show whether a
    // routine took T or T2. The 9919, 9935 and 9931 blocks have records of their own in the row,
    // and this helper does not touch them.
    static void SetMode(int t, int t2, int a, int b, int step, int groups, int mult) {
        ntmodext& m = Mode();
        m.nT = t;
        m.nT2 = t2;
        m.nHighBits = a;
        m.nMidBits = b;
        m.nLowSlots = step;
        m.nGroups = groups;
        m.nRepeat = mult;
        // The sub-frames of one repeat: 4 groups of 4 + 4 + 2 give 40, the nSubFrameNum that goes
        // with that mode. This is not the N of the later tests, which counts the line units once
        // and the step once per group: for 4, 4, 1 and 2 groups nSub is 18 but N is 10.
        m.nSub = groups * (a + b + step);
    }
    // The dispatcher, or one block routine, with the arguments every caller
    // passes.
    static void Call(int (*fn)(MAIN_PART_ARGS)) {
        // The total, sub-frames times repeats, goes in as both the second and the last argument. A
        // test that needs the two to differ, or needs a sub-frame count independent of
        // m_DefaultPara, has to call the routine itself. The return value is dropped here, so a
        // test of it also needs a direct call.
        const int total = m_DefaultPara.nSubFrameNum * m_DefaultPara.nRepeatNum;
        fn(m_DefaultPara.nHighBitsNum, total, 1, m_nScan, OE_FIX0LEN, OE_FIX1LEN, OE_FIX2LEN,
           OE_FIX3LEN, OE_FIX4LEN, OE_FIX0LEN + OE_FIX1LEN + OE_FIX2LEN + OE_FIX3LEN + OE_FIX4LEN,
           total);
    }
    // Runs the dispatcher with arguments taken from the globals, so m_DefaultPara, m_nScan and the
    // OE lengths must hold the case's values by now.
    static void Gen() { Call(GenMainPart); }
    // Returns index and new value of each word that differs from the copy, in rising index order,
    // so the result can be compared with a literal list. A word rewritten with the value it
    // already had does not show up, so the fill pattern must differ from what the code is expected
    // to write. The copy needs kImageWords entries.
    static std::vector<std::pair<int, int>> Changes(const std::vector<uint16_t>& before) {
        std::vector<std::pair<int, int>> out;
        for (int w = 0; w < kImageWords; ++w)
            if (usMain[w] != before[w]) out.emplace_back(w, usMain[w]);
        return out;
    }
    // Both ends belong to the field: for bits 14 to 15 the mask is (1 << 2) - 1 = 3. The field
    // must lie within one word. A value split over two words takes two calls, one for its low bits
    // and one for the rest.
    static int Bits(int word, int low, int high) {
        return (usMain[word] >> low) & ((1 << (high - low + 1)) - 1);
    }
    // Takes an index relative to the program's start, not to the image. The 16-bit word comes back
    // as an int from 0 to 65535, so expected values are written unsigned and already cut to 16
    // bits.
    static int Word(int k) { return usMain[kProgram + k]; }
};

// Covers chips for which the dispatcher runs no block routine. The whole image is compared, so a
// stray write anywhere in it fails the test, not just one in the program area.
TEST_F(MainPartTest, ChipsWithoutABlockChangeOnlyWord19Bit8) {
    for (int chip : {22, 2}) {
        SCOPED_TRACE(chip);
        Image(chip, 0);
        // 0x1234 has bit 8 clear. Setting that bit gives 0x1334, so the one expected write is
        // visible as a change. A pattern with the bit already set would hide it.
        for (uint16_t& w : usMain) w = 0x1234;
        std::vector<uint16_t> before(usMain, usMain + kImageWords);
        // With 2 here bit 8 of word 19 ends up set. The 9935 test below runs with 0 and expects
        // the same bit to be cleared, so the two tests together cover both directions.
        m_nStartColor3 = 2;
        EXPECT_EQ(GenMainPart(5, 80, 1, 16, 4, 16, 16, 5, 5, 46, 80), 0);
        // The 32-bit image chips have no 16-bit fields at all.
        const std::vector<std::pair<int, int>> expected =
            chip == 22 ? std::vector<std::pair<int, int>>{{19, 0x1334}}
                       : std::vector<std::pair<int, int>>{};
        EXPECT_EQ(Changes(before), expected);
    }
}

// The dispatcher and the block routines share this parameter list, which is what lets one table
// hold the routines and Call take either kind.
typedef int (*BlockFn)(MAIN_PART_ARGS);

// Finds out which routine ran without any hook in the code. The dispatcher's output is kept as a
// fingerprint, then the listed routines run one by one on a cleared image with the same arguments,
// and only the expected one may reproduce it.
TEST_F(MainPartTest, RoutineChosenPerChipAndVersion) {
    // In 9739 mode 6 every block writes a program of its own: the
    // dispatcher's program (and image words 1 and 2) is that of the routine
    // of the row and of no other.
    struct SRoutine {
        // Used in the failure message, to tell which routine matched or failed to match.
        const char* name;
        BlockFn fn;
    };
    // A routine has to be in this table to be compared. If the dispatcher picked one that is not
    // listed, no entry would match, and the expected routine's row would report the failure.
    const SRoutine routines[] = {
        {"9936 New", GenMainPart9936_New}, {"9935B", GenMainPart9935B},
        {"9935 v10", GenMainPart9935_v10}, {"9935 v9", GenMainPart9935_v9_new},
        {"9935 v7", GenMainPart9935_v7},   {"9935", GenMainPart9935},
        {"9917", GenMainPart9917},         {"9919", GenMainPart9919},
        {"9931", GenMainPart9931},
    };
    // One dispatcher input and the routine it must lead to. The chip alone settles some rows;
    // others also depend on the version or on m_nStartColor2.
    struct SCase {
        int chip, version, startColor2;
        BlockFn routine;
    };
    // Chips 12 and 17 turn on m_nStartColor2: 2 leads to 9936_New, while 0 and 1 lead to 9935B,
    // and the versions 0 and 9 appear on both sides to show they do not matter. Chip 8 turns on
    // the version: 7, 9 and 10 have routines of their own and 8 takes the plain 9935. Chips 7 and
    // 11 share the 9919 routine.
    const SCase cases[] = {
        {12, 0, 2, GenMainPart9936_New}, {17, 9, 2, GenMainPart9936_New},
        {12, 9, 0, GenMainPart9935B},    {17, 0, 1, GenMainPart9935B},
        {8, 10, 2, GenMainPart9935_v10}, {8, 9, 0, GenMainPart9935_v9_new},
        {8, 7, 0, GenMainPart9935_v7},   {8, 8, 2, GenMainPart9935},
        {9, 0, 0, GenMainPart9917},      {7, 0, 0, GenMainPart9919},
        {11, 12, 0, GenMainPart9919},    {20, 0, 0, GenMainPart9931},
    };
    // The fingerprint is 197 program words followed by image words 1 and 2. Words such as 17 and
    // 19 stay out because the dispatcher writes fields there after the routine, and a routine run
    // alone could then differ although it was the right one.
    auto program = [] {
        std::vector<uint16_t> p(usMain + kProgram, usMain + kProgram + 197);
        p.push_back(usMain[1]);
        p.push_back(usMain[2]);
        return p;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chip << " v" << c.version);
        Image(c.chip, c.version, 6);
        m_n9739Mode = 6;
        m_nStartColor2 = c.startColor2;
        // Each case runs all the listed routines, not just the expected one, so the 9935, 9919 and
        // 9931 records all need contents whatever the chip is.
        m_ResultTable[0].mode9935 = ntMode9935[0];
        m_ResultTable[0].mode9919.t16Count9919 = 9;
        m_ResultTable[0].mode9931 = ntMode9931[0];
        m_DefaultPara.nHighBitsNum = 5;
        m_DefaultPara.nSubFrameNum = 64;
        m_DefaultPara.nRepeatNum = 1;
        m_nScan = 16;
        m_nShiftLen = 256;
        // Starts from zeros so that the fingerprint depends on this run alone. The same clearing
        // precedes each routine below; without it, words left by a longer program would pass into
        // the next comparison.
        std::memset(usMain, 0, sizeof(usMain));
        Gen();
        // A copy, taken now because the loop clears and rewrites usMain for each routine.
        const std::vector<uint16_t> chosen = program();
        for (const auto& r : routines) {
            std::memset(usMain, 0, sizeof(usMain));
            Call(r.fn);
            // Compares two truth values, so it fails in both directions: when the expected routine
            // gives another program, and when a different routine gives the same one. The second
            // would mean the fingerprint no longer tells the two apart.
            EXPECT_EQ(program() == chosen, r.fn == c.routine) << r.name;
        }
    }
}

// Version 8 must reach the version-5 routine and version 0 the 9929 default, on both chips. Word
// 31 and bit 7 of word 17 tell the two apart, while the count fields must come out the same either
// way.
TEST_F(MainPartTest, The9930Version5FamilyOfChips4And10) {
    // Layout 4 of the version-5 routine holds 3737 in word 31, where the
    // 9929 default holds 65535; both set the T count fields.
    SetMode(5, 5, 4, 4, 2, 4, 1);
    m_DefaultPara.nRepeatNum = 1;
    m_DefaultPara.nSubFrameNum = 40;
    for (int chip : {4, 10}) {
        for (int version : {8, 0}) {
            SCOPED_TRACE(testing::Message() << chip << " v" << version);
            std::memset(usMain, 0, sizeof(usMain));
            Image(chip, version);
            Gen();
            EXPECT_EQ(Word(31), version == 8 ? 3737 : 0xFFFF);
            EXPECT_EQ(Bits(kIp + 13, 7, 7), version == 8 ? 1 : 0);
            // T 5 + 3 = 8: 0 in the low pair, 2 above.
            EXPECT_EQ(Bits(kIp + 4, 14, 15), 0);
            // The count crosses a word boundary: its two lowest bits are the top of word 8 and the
            // rest starts at bit 0 of word 9. Read back it is 4 x 2 + 0 = 8. The other T and
            // timing checks in these tests use the same split.
            EXPECT_EQ(Bits(kIp + 5, 0, 2), 2);
            // 4 + 4 - 1 and step 2 - 1.
            EXPECT_EQ(Bits(kIp + 12, 3, 6), 7);
            EXPECT_EQ(Bits(kIp + 12, 7, 7), 1);
        }
    }
}

// With m_n16to16Mode on, the field is again a count in two parts: two bits at the bottom of word
// 12 and two at bits 4 and 5 of word 14. The same flags are given to both chips, so the difference
// in the result comes from the chip.
TEST_F(MainPartTest, SixteenToSixteenFieldOfThe9929Blocks) {
    // The Nuvalo form is the 9929's own only on chip 4; chip 10 takes T2 10
    // (not T 6): 2 in the low bits, 2 in the high.
    for (int chip : {4, 10}) {
        SCOPED_TRACE(chip);
        Image(chip, 0);
        // T 6 and T2 10 both leave 2 in the low two bits, so the high part has to tell them apart:
        // 6 / 4 gives 1 and 10 / 4 gives 2.
        SetMode(6, 10, 5, 4, 2, 4, 1);
        m_DefaultPara.nRepeatNum = 1;
        m_DefaultPara.nSubFrameNum = 44;
        m_n16to16Mode = 1;
        m_nJianMode = 1;
        m_nJianModeNuvalo = 1;
        // Start values chosen to show what is written. Chip 4 is expected to end with this same 1,
        // while chip 10 must replace it by 2. In word 14 bit 4 starts set and bit 5 clear, so the
        // final 2 needs one bit cleared and the other set.
        usMain[kIp + 8] = 1;
        usMain[kIp + 10] = 0x0010;
        Gen();
        EXPECT_EQ(Bits(kIp + 8, 0, 1), chip == 4 ? 1 : 2);
        EXPECT_EQ(Bits(kIp + 10, 4, 5), 2);
    }
    // Mode 1 leaves the field alone.
    Image(4, 0);
    // With m_n16to16Mode at 0 neither part may be written. Both start with all their bits set, so
    // any new count below 15 would show as a lower value in one of them.
    m_n16to16Mode = 0;
    usMain[kIp + 8] = 3;
    usMain[kIp + 10] = 0x0030;
    Gen();
    EXPECT_EQ(Bits(kIp + 8, 0, 1), 3);
    EXPECT_EQ(Bits(kIp + 10, 4, 5), 3);
}

// Covers chip 8 in three versions: 8, where nearly everything comes from the routine, 7, where the
// count fields are written but word 17 stays empty, and 9, where words 17 and 19 get their repeat
// fields as well.
TEST_F(MainPartTest, The9935WithoutPostWrites) {
    // Version 8: the routine alone; only word 19 bit 8 of the dispatcher. In
    // 9739 mode 6 the fields of this version are written at all.
    Image(8, 8, 6);
    m_n9739Mode = 6;
    m_ResultTable[0].mode9935 = ntMode9935[0];
    // 0x5555 has bit 8 set, so clearing it in word 19 gives 0x5455. A zero fill would not reveal
    // that write, because the bit would already be clear.
    for (uint16_t& w : usMain) w = 0x5555;
    std::vector<uint16_t> before(usMain, usMain + kImageWords);
    Gen();
    // Collects changes outside program words 0 to 126, that is outside image words 68 to 194. What
    // is left must be the dispatcher's own doing or a stray write by the routine.
    std::vector<std::pair<int, int>> outside;
    for (const auto& c : Changes(before))
        if (c.first < kProgram || c.first >= kProgram + 127) outside.push_back(c);
    EXPECT_EQ(outside, (std::vector<std::pair<int, int>>{{19, 0x5455}}));
    // The 127 words of its row-mode program are the routine's own.
    const std::vector<uint16_t> program(usMain + kProgram, usMain + kProgram + 127);
    std::copy(before.begin(), before.end(), usMain);
    Call(GenMainPart9935);
    // Equality here means the dispatcher changed nothing inside the program after the routine had
    // written it. Together with the list above, that accounts for the whole image.
    EXPECT_EQ(std::vector<uint16_t>(usMain + kProgram, usMain + kProgram + 127), program);

    // Version 7: the fields of T 13 and 64 sub-frames, but words 17 and 19 alone.
    Image(8, 7);
    for (uint16_t& w : usMain) w = 0;
    Gen();
    // 11 is 3 in the low pair plus 4 x 2 above it. This version takes 2 off T, where the 9930
    // fields tested earlier add 3.
    EXPECT_EQ(Bits(kIp + 4, 14, 15), 3);  // 13 - 2 = 11
    EXPECT_EQ(Bits(kIp + 5, 0, 4), 2);
    EXPECT_EQ(Bits(45, 10, 15), 15);  // 64 / 4 - 1
    // The whole word is compared with 0, so neither the repeat field in bits 8 to 11 nor bit 7 may
    // have been written for version 7.
    EXPECT_EQ(usMain[17], 0);
    // Version 9 also sets 5 and 3 there.
    Image(8, 9);
    Gen();
    EXPECT_EQ(Bits(17, 8, 11), 5);
    EXPECT_EQ(Bits(19, 9, 12), 3);
}

// These chips take their settings from the mode9919 record, not from Mode(). The timing value t is
// built from T, the count and fixed lengths, and the sum differs between chips, so each row gives
// its own t.
TEST_F(MainPartTest, The9919AndThe9917TimingWord) {
    struct SCase {
        // The columns count and fix4 feed t16Count9919 and OE_FIX4LEN. The last two are the
        // expected halves of t: low is t mod 4 and high is t / 4, so t = 78 gives 2 and 19. The
        // high part is read as five bits.
        int chip, t, count, fix4, low, high;
    };
    const SCase cases[] = {
        {9, 2, 4, 5, 1, 4},      // t = 17
        {7, 2, 4, 5, 0, 6},      // t = 5 + 19 = 24
        {9, 5, 9, 5, 1, 8},      // t = 12 + 9 + 12 = 33
        {11, 13, 24, 6, 2, 19},  // t = 6 + 36 + 24 + 12 = 78
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chip << " T" << c.t);
        Image(c.chip, 0);
        ntmode9919rec& m = m_ResultTable[0].mode9919;
        // Zeroes the record first, so that fields the test does not name hold no values from the
        // table or from an earlier case.
        m = ntmode9919rec{};
        m.tNumber9919 = c.t;
        m.t16Count9919 = c.count;
        m.refreshMultiple9919 = 2;
        m.groupCount9919 = 3;
        m.lineUnitsA9919 = 3;
        m.lineUnitsB9919 = 4;
        m.lineStep9919 = 2;
        // Changes the sum that Call passes on as well: with 6 in the last row the fixed lengths
        // add up to 47 instead of 46.
        OE_FIX4LEN = c.fix4;
        std::memset(usMain, 0, sizeof(usMain));
        Gen();
        EXPECT_EQ(Bits(kIp + 4, 14, 15), c.low);
        EXPECT_EQ(Bits(kIp + 5, 0, 4), c.high);
        // Line units 3 + 4 - 1 = 6. Using two different units means that taking either one twice
        // would give 5 or 7 instead.
        EXPECT_EQ(Bits(kIp + 12, 3, 6), 6);
        EXPECT_EQ(Bits(kIp + 12, 7, 7), 1);  // line step 2 - 1
        // Refresh multiple 2 times 3 groups is 6. Word 17 holds the product plus one, 7, and word
        // 19 the product less one, 5. The 9929 and 9930 modes follow the same pair of rules with
        // nRepeat and nGroups.
        EXPECT_EQ(Bits(17, 8, 11), 7);
        EXPECT_EQ(Bits(19, 9, 12), 5);
    }
    // 16-to-16 with the Nuvalo flag: the 9919 form sets bit 5 and clears bit
    // 4; the 9917 keeps the count form, T count 9 = 1 low and 2 high.
    for (const int chip : {7, 9}) {
        SCOPED_TRACE(chip);
        Image(chip, 0);
        ntmode9919rec& m = m_ResultTable[0].mode9919;
        m = ntmode9919rec{};
        // T 5 splits into 1 and 1, the count 9 into 1 and 2. The high part therefore shows that
        // the 9917 form took the count and not T.
        m.tNumber9919 = 5;
        m.t16Count9919 = 9;
        m.lineStep9919 = 1;
        m_n16to16Mode = 1;
        m_nJianModeNuvalo = 1;
        std::memset(usMain, 0, sizeof(usMain));
        usMain[kIp + 10] = 0x0010;
        Gen();
        // This is the check that separates the two forms. Chip 7 leaves the cleared field at 0
        // while chip 9 writes 9 mod 4 = 1; bits 4 and 5 of word 14 come out as 2 for both.
        EXPECT_EQ(Bits(kIp + 8, 0, 1), chip == 7 ? 0 : 1);
        EXPECT_EQ(Bits(kIp + 10, 4, 5), 2);
        EXPECT_EQ(Bits(kIp + 10, 4, 4), 0);
    }
}

// Uses counts that do not divide evenly, so each rounding shows. Rounding 71.5, 6.5 or 48 / 7 the
// other way would give a different field value.
TEST_F(MainPartTest, The9931GroupAtOddCounts) {
    // Count 16: (16 - 1) mod 8 = 7 gives 3 in word 8 and 1 in word 9 bit 0,
    // 15 / 8.0 = 1.875 gives 1; 5 steps give 3; scan 13: ceil(6.5) = 7 is 3 low
    // and 1 high, ceil(5.5 x 13) = ceil(71.5) = 72; 1 x 48 / 2 - 5 - 2 = 17;
    // 5 + 1 - 1 = 5; ceil(48 / 7.0) - 1 = 6.
    struct SCase {
        // The last column is the image word at which the three-word set is expected to start. Only
        // mode 6 with m_n9928 at 0 moves it to 516; changing either of the two brings it back to
        // 512.
        int n9928, mode, word;
    };
    for (const SCase c : {SCase{0, 6, 516}, SCase{1, 6, 512}, SCase{0, 0, 512}}) {
        SCOPED_TRACE(testing::Message() << c.n9928 << " mode " << c.mode);
        Image(20, 0, c.mode);
        m_n9739Mode = c.mode;
        m_n9928 = c.n9928;
        std::memset(usMain, 0, sizeof(usMain));
        ntmode9931rec& m = m_ResultTable[0].mode9931;
        // Starts from a full table row and then replaces the fields the expected numbers depend
        // on, so the record stays complete for anything else the routine reads.
        m = ntMode9931[0];
        m.tWeight9931 = 16;
        m.tSteps9931 = 5;
        m.subframeCount9931 = 48;
        m.refreshMultiple9931 = 1;
        m.lineUnitsB9931 = 1;
        // The scan is needed twice, here and as the fourth argument of the call; both have to be
        // 13 for the worked numbers to hold.
        m_nScan = 13;
        // Called directly because this block is given other fixed lengths: 13 + 8 + 62 + 0 + 0 =
        // 83. Call would pass the lengths from SetUp.
        GenMainPart(6, 48, 1, 13, 13, 8, 62, 0, 0, 83, 48);
        EXPECT_EQ(Bits(8, 14, 15), 3);
        EXPECT_EQ(Bits(9, 0, 0), 1);
        EXPECT_EQ(Bits(9, 1, 2), 1);
        EXPECT_EQ(Bits(9, 5, 6), 3);
        EXPECT_EQ(Bits(42, 14, 15), 3);
        EXPECT_EQ(Bits(43, 0, 6), 1);
        EXPECT_EQ(Bits(43, 7, 15), 72);
        EXPECT_EQ(Bits(45, 10, 15), 17);
        EXPECT_EQ(Bits(kIp + 12, 3, 6), 5);
        // The divisor is the step count plus two: 5 + 2 = 7, and 48 / 7 = 6.86 rounds up to 7,
        // less one is 6. The group test further down shows the same rule with steps of 2 and 3.
        EXPECT_EQ(Bits(19, 9, 12), 6);
        // Steps 5 are above 2, 3 and 4: bit 1 of the three words of the set.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(usMain[c.word + k] & 2, 2) << k;
        // The set that was not chosen must stay clear. Its third word is checked, which would
        // carry the bit if both sets were written with 5 steps.
        const int other = c.word == 512 ? 516 : 512;
        EXPECT_EQ(usMain[other + 2] & 2, 0);
    }
}

// A T of 13 is large enough to need the top bit of the three-bit upper part: 16 / 4 = 4 is binary
// 100. A field cut to two bits would read 0 here, which the smaller T of the version-5 test could
// not show.
TEST_F(MainPartTest, ModeTableFieldsOfThe9961And9930) {
    // T 13 + 3 = 16: 0 in the low pair and 4 above, in all three bits.
    for (const int chip : {5, 6}) {
        SCOPED_TRACE(chip);
        Image(chip, 0);
        SetMode(13, 13, 4, 4, 2, 4, 1);
        m_DefaultPara.nRepeatNum = 1;
        m_DefaultPara.nSubFrameNum = 40;
        std::memset(usMain, 0, sizeof(usMain));
        Gen();
        EXPECT_EQ(Bits(kIp + 4, 14, 15), 0);
        EXPECT_EQ(Bits(kIp + 5, 0, 2), 4);
        // Only the 9930 rows set word IP + 13 bit 7.
        EXPECT_EQ(Bits(kIp + 13, 7, 7), chip == 6 ? 1 : 0);
    }
}

// Follows the 9931 block through the dispatcher with even counts, and adds the limit on the field
// of word 19 and the 16-to-16 field.
TEST_F(MainPartTest, The9931Group) {
    struct SCase {
        // The expected v is total / (steps + 2), rounded up, less one, with 15 as its ceiling. The
        // third row gives 40 / 5 - 1 = 7, which shows that the divisor follows the steps and is
        // not a fixed 4.
        int steps, total, v;
    };
    // ceil(64 / 4) - 1 = 15; ceil(128 / 4) - 1 = 31, limited to 15.
    const SCase cases[] = {{2, 64, 15}, {2, 128, 15}, {3, 40, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        Image(20, 0);
        std::memset(usMain, 0, sizeof(usMain));
        ntmode9931rec& m = m_ResultTable[0].mode9931;
        m = ntMode9931[0];
        m.tSteps9931 = c.steps;
        m_nScan = 16;
        m_n16to16Mode = 1;
        GenMainPart(3, c.total, 1, 16, 13, 8, 62, 0, 0, 83, c.total);
        EXPECT_EQ(Bits(19, 9, 12), c.v);
        // The three bits above the field must stay clear. A value of 31 written without the limit
        // would fill bits 9 to 12 with 15 just the same and spill into bit 13, so the previous
        // check alone would not catch it.
        EXPECT_EQ(Bits(19, 13, 15), 0);
        // Count 4 - 1 = 3: 3 in word 8 bits 14-15, 0 above.
        EXPECT_EQ(Bits(8, 14, 15), 3);
        EXPECT_EQ(Bits(9, 0, 2), 0);
        EXPECT_EQ(Bits(9, 5, 6), c.steps - 2);
        // ceil(16 / 2) = 8: 0 in word 42, 2 in word 43; ceil((steps + 0.5) x 16).
        EXPECT_EQ(Bits(42, 14, 15), 0);
        EXPECT_EQ(Bits(43, 0, 6), 2);
        EXPECT_EQ(Bits(43, 7, 15), c.steps == 2 ? 40 : 56);
        EXPECT_EQ(Bits(kIp + 10, 5, 5), 1);
        EXPECT_EQ(Bits(kIp + 8, 0, 1), c.steps - 2);  // the 16-to-16 field again
        // The first word of the set carries bit 1 when there are more than 2 steps, the second
        // when there are more than 3. With 2 and 3 steps the second stays clear in each case.
        EXPECT_EQ(usMain[512] & 2, c.steps > 2 ? 2 : 0);
        EXPECT_EQ(usMain[513] & 2, 0);
        // The 9931 program ran: scan 16 in word 3, 4 - 1 OE words at 262.
        EXPECT_EQ(Word(3), 15 * 32 + 5);
        EXPECT_EQ(Word(0), (3 << 11) | 524);
    }
}

// The two repeat fields have four bits each. The product 32 would need 33 in word 17 and 31 in
// word 19, and both are held at 15. Whole words are compared, so an overflow into neighbouring
// bits would also fail.
TEST_F(MainPartTest, RepeatFieldsStayWithinTheirBits) {
    // Row 0 of the 9929 table: 4 repeats x 8 groups = 32 does not fit.
    Image(4, 0);
    Mode() = ntMode9929[0];
    m_DefaultPara.nRepeatNum = 4;
    m_DefaultPara.nSubFrameNum = 80;
    m_DefaultPara.nHighBitsNum = 5;
    usMain[17] = 0;
    usMain[19] = 0;
    Gen();
    EXPECT_EQ(usMain[17], 15 << 8);
    EXPECT_EQ(usMain[19], 15 << 9);
    // 1 x 4 groups: 5 and 3.
    SetMode(5, 5, 4, 4, 2, 4, 1);
    Gen();
    EXPECT_EQ(usMain[17], 5 << 8);
    EXPECT_EQ(usMain[19], 3 << 9);
}

// One direct call and a choice of program words to check. Words that are not listed are not
// compared, so a case names the ones its inputs are meant to move.
struct SBlockCase {
    const char* what;
    BlockFn fn;
    int chip, version, mode;
    // Here lines comes before shift, while the tables of the whole-program tests put shift first.
    // All are plain ints, so values in the wrong order compile and merely produce other words.
    int lines, shift, sclk, charge, ic, unit, scan;
    std::vector<std::pair<int, int>> words;  // program word k and its value
};

// Every case runs the chosen mode with N = 4 + 4 + 1 x 2 = 10, 20 sub-frames
// once per field, at the fixture's region bases.
// Whole programs of the 9930 and 9961 blocks, worked word by word from their
// tables: region bases FIXOEADDR 262, FLEXOEADDR 308, LS9929ADDR 126,
// LS9737ADDR 700, TXADDR 103, IP_ADDR 4; fix lengths 4, 16 and 16, 20
// sub-frames, scan 16, 3 ICs of 2 units; lines A 4, B 4, step 1, 2 groups,
// 1 repeat (N = 10).
TEST_F(MainPartTest, The9930And9961WholePrograms) {
    // Most expected words have one of two forms. A value times 32 plus a low five-bit part: 485 is
    // 15 x 32 + 5, with 15 = scan 16 - 1. Or a length shifted by 11 plus twice an address: 25108
    // is (12 << 11) | 532, so length 12 at 262 + 4 = 266. Later comments write these as K(value,
    // low part) and A(length, address). Reading a failing word this way shows which input it came
    // from.
    const struct {
        const char* what;
        int (*fn)(MAIN_PART_ARGS);
        int chip, version, mode, shift, lines, sclk;
        // The full program from word 0 on, so its size is also the expected length. The long equal
        // runs near the end follow the shift length: for 256 there are 256 / 16 = 16 columns and
        // 15 x 8 + 6 = 126, for 640 it is 39 x 8 + 6 = 318. That 126 equals LS9929ADDR by
        // coincidence. The 9961 runs use 3 x 2 = 6 instead, which gives 46.
        std::vector<int> words;
    } cases[] = {
        {"layout 1",
         GenMainPart9930_v5,
         4,
         8,
         10,
         256,
         40,
         0,
         {6668,  13,    3657,  485,   25108, 9857,  2311,  2612,  9953,  2311,  6712,  16916, 8692,
          9889,  2311,  2612,  783,   1487,  1487,  1487,  9985,  2311,  6712,  16916, 8660,  9921,
          2311,  2612,  10017, 2311,  6712,  719,   1487,  1487,  1995,  6291,  1307,  2584,  12822,
          65535, 4049,  7193,  277,   17223, 1131,  8435,  9689,  149,   1425,  8708,  4195,  177,
          2564,  2887,  2887,  2887,  1315,  6195,  1707,  8708,  79,    65535, 65535, 2254,  1021,
          30928, 1147,  208,   65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 63496, 34886,
          65535, 65535, 141,   126,   126,   126,   126,   126,   126,   126,   126,   126,   126,
          126,   126,   126,   126,   126,   126}},
        {"layout 2",
         GenMainPart9930_v5,
         4,
         8,
         2,
         256,
         40,
         0,
         {6668,  13,    3657,  485,   25108, 9857,  2311,  2612,  9953,  2311,  6712,  16916, 8692,
          9889,  2311,  2612,  783,   1487,  1487,  1487,  9985,  2311,  6712,  16916, 8660,  9921,
          2311,  2612,  10017, 2311,  6712,  719,   1487,  1487,  1995,  6291,  1307,  2584,  12822,
          65535, 7193,  21,    4049,  8807,  1131,  533,   2663,  22417, 2647,  23057, 2647,  23697,
          2647,  4049,  1579,  9139,  7193,  143,   65535, 65535, 65535, 65535, 65535, 2254,  1021,
          30928, 1147,  208,   65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 63496, 34886,
          65535, 65535, 141,   126,   126,   126,   126,   126,   126,   126,   126,   126,   126,
          126,   126,   126,   126,   126,   126}},
        {"layout 2, shift 640",
         GenMainPart9930_v5,
         4,
         8,
         2,
         640,
         40,
         0,
         {6668,  13,    3657,  485,   25108, 9857,  2311,  2612,  9953,  2311,  6712,  16916, 8692,
          9889,  2311,  2612,  783,   1487,  1487,  1487,  9985,  2311,  6712,  16916, 8660,  9921,
          2311,  2612,  10017, 2311,  6712,  719,   1487,  1487,  1995,  6291,  1307,  2584,  12822,
          65535, 7193,  757,   4049,  8807,  1131,  533,   2663,  22417, 2647,  23057, 2647,  23697,
          2647,  4049,  1579,  9139,  7193,  143,   65535, 65535, 65535, 65535, 65535, 2254,  1021,
          30928, 1147,  208,   65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 63496, 34886,
          65535, 65535, 165,   318,   318,   318,   318,   318,   318,   318,   318,   318,   318,
          318,   318,   318,   318,   318,   318}},
        {"layout 3",
         GenMainPart9930_v5,
         4,
         8,
         6,
         256,
         40,
         0,
         {6668,  13,    2441,  485,   25108, 9857,  2311,  2612,  9889,  6407,  2620,  1483,  4691,
          1755,  2584,  12822, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535,
          65535, 65535, 65535, 65535, 65535, 4049,  7193,  277,   17223, 1131,  8435,  9561,  149,
          913,   8708,  4195,  305,   6660,  2887,  1187,  10291, 1579,  8708,  79,    65535, 65535,
          65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 2254,  317,
          30928, 1147,  20688, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 63496, 34886,
          65535, 65535, 141,   126,   126,   126,   126,   126,   126,   126,   126,   126,   126,
          126,   126,   126,   126,   126,   126}},
        {"layout 4",
         GenMainPart9930_v5,
         4,
         8,
         0,
         256,
         40,
         0,
         {6668,  13,    2441,  485,   25108, 9857,  2311,  2612,  9889,  6407,  2620,  1483,  4691,
          1755,  9018,  6970,  65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535,
          65535, 65535, 65535, 65535, 65535, 3737,  4049,  277,   9031,  1131,  245,   6983,  22417,
          2759,  4049,  1323,  4723,  1295,  65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535,
          65535, 65535, 65535, 65535, 2254,  317,   30928, 1147,  20688, 65535, 65535, 65535, 65535,
          65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 63496, 34886,
          65535, 65535, 133,   126,   126,   126,   126,   126,   126,   126,   126,   126,   126,
          126,   126,   126,   126,   126,   126}},
        {"layout 4, mode 1, doubled clock",
         GenMainPart9930_v5,
         4,
         8,
         1,
         320,
         40,
         1,
         {6668,  13,    2441,  485,   25108, 9857,  2311,  2612,  9889,  6407,  2620,  1483,  4691,
          1755,  2584,  12822, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535,
          65535, 65535, 65535, 65535, 65535, 3737,  4049,  117,   9031,  1131,  533,   6983,  22417,
          2759,  4049,  1323,  4723,  1295,  65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535,
          65535, 65535, 65535, 65535, 2254,  317,   30928, 1147,  20688, 65535, 65535, 65535, 65535,
          65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 63496, 34886,
          65535, 65535, 165,   158,   158,   158,   158,   158,   158,   158,   158,   158,   158,
          158,   158,   158,   158,   158,   158}},
        {"layout 4, mode 15",
         GenMainPart9930_v5,
         4,
         8,
         15,
         64,
         200,
         0,
         {6668,  13,    2441,  485,   25108, 9857,  2311,  2612,  9889,  6407,  2620,  1483,  4691,
          1755,  9018,  6970,  65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535,
          65535, 65535, 65535, 65535, 65535, 3737,  4049,  85,    9031,  1131,  245,   6983,  22417,
          2759,  4049,  1323,  4723,  1295,  65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535,
          65535, 65535, 65535, 65535, 2254,  317,   30928, 1147,  20688, 65535, 65535, 65535, 65535,
          65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 63496, 34886,
          65535, 65535, 85,    30,    30,    30,    30,    30,    30,    30,    30,    30,    30,
          30,    30,    30,    30,    30,    30}},
        {"9930 mode 8",
         GenMainPart9930,
         6,
         0,
         8,
         256,
         40,
         0,
         {9857,  23052, 13,    617,   485,   25108, 2311,  33332, 1227,  1363,  1499,  2620,
          6678,  65535, 65535, 65535, 4049,  5145,  277,   17223, 1131,  8435,  9561,  149,
          913,   8700,  4195,  305,   6652,  2887,  1187,  10291, 1579,  2556,  79,    65535,
          65535, 65535, 2254,  317,   30928, 1147,  20688, 65535, 65535, 65535, 63496, 34886,
          65535, 65535, 65535, 141,   126,   126,   126,   126,   126,   126,   126,   126,
          126,   126,   126,   126,   126,   126,   126,   126,   126,   126,   126,   126,
          126,   126,   126,   126,   126,   126,   126,   126,   126,   126,   126,   126}},
        {"9930", GenMainPart9930, 6, 0, 0, 256, 40, 0, {9857,  13,    8716,  617,   485,   25108,
                                                        2311,  33332, 1227,  1363,  1499,  2580,
                                                        65535, 65535, 65535, 65535, 2713,  2069,
                                                        4049,  6983,  4145,  2759,  4395,  4531,
                                                        2564,  79,    65535, 2254,  317,   30928,
                                                        1147,  20688, 65535, 63496, 34886, 65535,
                                                        133,   126,   126,   126,   126,   126,
                                                        126,   126,   126,   126,   126,   126,
                                                        126,   126,   126,   126,   126,   126,
                                                        126,   126,   126,   5,     113}},
        {"9930, shift 160",
         GenMainPart9930,
         6,
         0,
         0,
         160,
         40,
         0,
         {9857,  13,    8716,  617,   485,  25108, 2311, 33332, 1227,  1363,  1499,  2580,
          65535, 65535, 65535, 65535, 2713, 1557,  4049, 6983,  4145,  2759,  4395,  4531,
          2564,  79,    65535, 2254,  317,  30928, 1147, 20688, 65535, 63496, 34886, 65535,
          101,   78,    78,    78,    78,   78,    78,   78,    78,    78,    78,    78,
          78,    78,    78,    78,    78,   78,    78,   78,    78,    5,     113}},
        {"9961", GenMainPart9961, 5, 0, 0, 256, 40, 0, {8716,  9857,  13,    617,   485,   25108,
                                                        2311,  33332, 1227,  1363,  1499,  2584,
                                                        12822, 65535, 4049,  2581,  217,   8903,
                                                        1139,  4331,  3472,  22417, 53,    281,
                                                        9031,  4211,  1259,  463,   65535, 2254,
                                                        5117,  4304,  1147,  65535, 65535, 65535,
                                                        63496, 34886, 65535, 53,    46,    46,
                                                        46,    46,    46,    46,    46,    46,
                                                        46,    46,    46,    46,    46,    46,
                                                        46,    46,    46,    46,    46,    46,
                                                        46,    46}},
        {"9961 v6",
         GenMainPart9961_v6,
         5,
         6,
         0,
         256,
         40,
         0,
         {8716,  13,    2441,  485,   25108, 9857,  2311,  2612,  9889, 6407, 2620,  1483, 4691,
          1755,  2584,  12822, 65535, 65535, 65535, 4049,  2585,  213,  9031, 1131,  4339, 8708,
          22417, 53,    89,    2887,  2887,  2887,  2570,  1331,  1451, 8708, 22513, 53,   89,
          2887,  2887,  2887,  2570,  1331,  1451,  8708,  22609, 53,   89,   2887,  2887, 2887,
          2570,  1331,  1451,  8708,  79,    65535, 65535, 65535, 2254, 669,  30928, 1147, 10448,
          65535, 65535, 63496, 34886, 65535, 53,    46,    46,    46,   46,   46,    46,   46,
          46,    46,    46,    46,    46,    46,    46,    46,    46}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Image(c.chip, c.version, c.mode);
        m_n9739Mode = c.mode;
        m_nTotalLine = c.lines;
        m_nShiftLen = c.shift;
        nSclk_mode = c.sclk;
        m_nRowChargeMode = 0;
        m_nICNum = 3;
        m_nUnitNum = 2;
        // Comes after Image and before the run, so that the listed numbers rest on these bases and
        // not on ones belonging to the chip.
        Addresses();
        SetMode(5, 5, 4, 4, 1, 2, 1);
        m_DefaultPara.nRepeatNum = 1;
        std::memset(usMain, 0, sizeof(usMain));
        // The routine is called directly, so neither the dispatcher's choice nor its later writes
        // play a part. The 20 sub-frames are 10 x 2 groups, and the scan is the fourth argument;
        // m_nScan is not set here.
        c.fn(5, 20, 1, 16, 4, 16, 16, 5, 5, 46, 20);
        const int n = static_cast<int>(c.words.size());
        for (int k = 0; k < n; ++k) EXPECT_EQ(Word(k), c.words[k]) << "word " << k;
        // Depends on the clearing above: a 0 means the routine stopped where the table ends. Just
        // the first word after the program is looked at.
        EXPECT_EQ(Word(n), 0) << "nothing past the last word";
    }
}

// Varies one input at a time and checks the few words that react to it, where the previous test
// compares whole programs for a handful of settings.
TEST_F(MainPartTest, The9930And9961Programs) {
    // Lists the same value for each word from first to last, both included, for the long equal
    // runs at the end of a program.
    auto run = [](int first, int last, int v) {
        std::vector<std::pair<int, int>> out;
        for (int k = first; k <= last; ++k) out.emplace_back(k, v);
        return out;
    };
    // Takes the first list by value, so the appended result is a new vector and the arguments stay
    // as they were.
    auto with = [](std::vector<std::pair<int, int>> a, const std::vector<std::pair<int, int>>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The charge rows round up: 40 / 16 = 2.5 becomes 3. In the count rows B is split as 15 x q +
    // rest: 320 = 15 x 21 + 5 gives 20 x 32 + 29 = 0x029D and a rest word with length 5, while 960
    // = 15 x 64 leaves length 0, the bare 208. In the 9961 v6 rows the three bases lie one IC
    // count apart: 198, 201, 204 with 3 ICs and 202, 206 for the last two with 4.
    const SBlockCase cases[] = {
        // H = 5, G = 16, L = 9.
        {"v5 mode 6, shift 256", GenMainPart9930_v5, 6, 5, 6, 40, 256, 0, 0, 0, 0, 16,
         with({{33, 0x0115}, {39, 0x0391}, {80, 0x008D}}, run(81, 96, 0x007E))},
        // G = 4: L = H + 1 = 6.
        {"v5 mode 6, shift 64",
         GenMainPart9930_v5,
         6,
         5,
         6,
         40,
         64,
         0,
         0,
         0,
         0,
         16,
         {{33, 0x00B5}, {39, 0x0091}, {80, 0x005D}}},
        // Mode 10 divides the 40 lines by 16, 8, 4, 2: H in word 57.
        {"v5 mode 10, charge 0",
         GenMainPart9930_v5,
         4,
         8,
         10,
         40,
         256,
         0,
         0,
         0,
         0,
         16,
         {{57, (3 << 11) | 51}}},
        {"v5 mode 10, charge 1",
         GenMainPart9930_v5,
         4,
         8,
         10,
         40,
         256,
         0,
         1,
         0,
         0,
         16,
         {{57, (5 << 11) | 51}}},
        {"v5 mode 10, charge 2",
         GenMainPart9930_v5,
         4,
         8,
         10,
         40,
         256,
         0,
         2,
         0,
         0,
         16,
         {{57, (10 << 11) | 51}}},
        {"v5 mode 10, charge 3",
         GenMainPart9930_v5,
         4,
         8,
         10,
         40,
         256,
         0,
         3,
         0,
         0,
         16,
         {{57, (20 << 11) | 51}}},
        {"v5 mode 11, charge 2",
         GenMainPart9930_v5,
         4,
         8,
         11,
         40,
         256,
         0,
         2,
         0,
         0,
         16,
         {{57, (5 << 11) | 51}}},
        {"v5 mode 2, shift 256",
         GenMainPart9930_v5,
         6,
         5,
         2,
         40,
         256,
         0,
         0,
         0,
         0,
         16,
         {{41, 0x0015}, {80, 0x008D}, {57, 143}, {58, 0xFFFF}}},
        {"v5 mode 2, shift 640",
         GenMainPart9930_v5,
         6,
         5,
         2,
         40,
         640,
         0,
         0,
         0,
         0,
         16,
         {{41, 0x02F5}, {80, 0x00A5}}},
        // Layout 4: W = max(G, Y) with Y 8 or 17.
        {"v5 layout 4, G 6",
         GenMainPart9930_v5,
         6,
         5,
         0,
         40,
         96,
         0,
         0,
         0,
         0,
         16,
         {{33, 21}, {36, 0x00F5}, {80, 0x0045}, {14, 9018}, {15, 6970}, {31, 3737}}},
        {"v5 layout 4, G 20",
         GenMainPart9930_v5,
         6,
         5,
         0,
         40,
         320,
         1,
         0,
         0,
         0,
         16,
         {{33, 0x0075}, {36, 0x0215}, {80, 0x00A5}}},
        {"v5 layout 4, mode 15",
         GenMainPart9930_v5,
         6,
         5,
         15,
         100,
         320,
         1,
         0,
         0,
         0,
         16,
         {{33, 0x0075}, {36, 0x0215}, {80, 0x00A5}}},
        // Scan 32: B = 320, q = 21, 5 left; tripled in layout 1: 960, 64, 0.
        {"v5 layout 3 counts",
         GenMainPart9930_v5,
         6,
         5,
         7,
         40,
         256,
         0,
         0,
         0,
         0,
         32,
         {{64, 0x029D}, {65, (15 << 11) | 208}, {67, (5 << 11) | 208}}},
        {"v5 layout 1 counts",
         GenMainPart9930_v5,
         6,
         5,
         11,
         40,
         256,
         0,
         0,
         0,
         0,
         32,
         {{64, 0x07FD}, {67, 208}}},
        {"v5 layout 4 counts",
         GenMainPart9930_v5,
         6,
         5,
         0,
         40,
         256,
         0,
         0,
         0,
         0,
         32,
         {{57, 0x029D}, {60, (5 << 11) | 208}, {63, 0xFFFF}, {64, 0xFFFF}}},
        // Shift 160: the words G = 12 would give; the run follows G.
        {"9930, shift 160", GenMainPart9930, 6, 0, 0, 40, 160, 0, 0, 0, 0, 16,
         with({{17, 1557}, {36, 101}}, run(37, 56, 0x004E))},
        {"9930, shift 256",
         GenMainPart9930,
         6,
         0,
         0,
         40,
         256,
         0,
         0,
         0,
         0,
         16,
         {{17, 0x0815}, {36, 0x0085}, {57, 5}, {58, 113}}},
        {"9930 mode 8", GenMainPart9930, 6, 0, 8, 40, 256, 0, 0, 0, 0, 16,
         with({{1, (11 << 11) | 524}, {18, 0x0115}, {51, 0x008D}}, run(52, 83, 0x007E))},
        // U = 3 x 2 = 6.
        {"9961", GenMainPart9961, 5, 0, 0, 40, 256, 0, 0, 3, 2, 16,
         with({{16, 0x00D9}, {39, 0x0035}, {30, 159 * 32 + 29}, {31, (2 << 11) | 208}},
              run(40, 61, 0x002E))},
        {"9961 v6", GenMainPart9961_v6, 5, 6, 0, 40, 256, 0, 0, 3, 2, 16,
         with({{21, 0x00D5},
               {70, 0x0035},
               {26, 198 * 32 + 17},
               {36, 201 * 32 + 17},
               {46, 204 * 32 + 17}},
              run(71, 86, 0x002E))},
        {"9961 v6, 4 ICs",
         GenMainPart9961_v6,
         5,
         6,
         0,
         40,
         256,
         0,
         0,
         4,
         2,
         16,
         {{36, 202 * 32 + 17}, {46, 206 * 32 + 17}, {28, 3 * 32 + 25}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Image(c.chip, c.version, c.mode);
        m_n9739Mode = c.mode;
        m_nTotalLine = c.lines;
        m_nShiftLen = c.shift;
        nSclk_mode = c.sclk;
        m_nRowChargeMode = c.charge;
        m_nICNum = c.ic;
        m_nUnitNum = c.unit;
        // The same mode for all rows, with N = 4 + 4 + 1 x 2 = 10, so differences between rows
        // come from the columns of the table alone.
        SetMode(5, 5, 4, 4, 1, 2, 1);
        m_DefaultPara.nRepeatNum = 1;
        std::memset(usMain, 0, sizeof(usMain));
        // The scan goes in as an argument from the table, which is how the rows with 32 double B
        // from 160 to 320. m_nScan is left alone in this test.
        c.fn(5, 20, 1, c.scan, 4, 16, 16, 5, 5, 46, 20);
        for (const auto& w : c.words) EXPECT_EQ(Word(w.first), w.second) << "word " << w.first;
    }
}

// Goes through the dispatcher, so it checks both that a plain chip 4 ends up in this layout and
// what the dispatcher adds afterwards. The counts are large enough for the repeat fields to reach
// their limit.
TEST_F(MainPartTest, The9929DefaultLayout) {
    // Row 0 of the 9929 table: 5 T, 80 sub-frames x 4, 8 groups; scan 16.
    Image(4, 0);
    Mode() = ntMode9929[0];
    m_ResultTable[0].nRefreshRate = 19200;
    m_DefaultPara.nHighBitsNum = 5;
    // 80 x 4 = 320 is the total that Call passes on. It appears in word 1 as 308 + 320 = 628 and
    // in word 3 as 320 - 1 = 319.
    m_DefaultPara.nSubFrameNum = 80;
    m_DefaultPara.nRepeatNum = 4;
    m_nScan = 16;
    m_nShiftLen = 256;
    std::memset(usMain, 0, sizeof(usMain));
    Gen();
    EXPECT_EQ(Word(0), 308 * 32 + 1);
    EXPECT_EQ(Word(1), 628 * 32 + 13);  // 308 + 320 sub-frames
    EXPECT_EQ(Word(2), (4 << 11) | 524);
    EXPECT_EQ(Word(3), 319 * 32 + 9);
    EXPECT_EQ(Word(5), (12 << 11) | 532);
    EXPECT_EQ(Word(8), 14 * 32 + 5);
    // P = 320 / 8 / 4 = 10: 320 x 16 / 10 - 1 = 511.
    EXPECT_EQ(Word(26), 511 * 32 + 29);
    EXPECT_EQ(Word(27), (10 << 11) | 208);
    // For 16 columns this word is 16 x 8 + 5 = 0x85, and each of the twenty words after it is 15 x
    // 8 + 6 = 0x7E. Both come from the shift length of 256.
    EXPECT_EQ(Word(35), 0x0085);
    for (int k = 36; k <= 55; ++k) EXPECT_EQ(Word(k), 0x007E) << k;
    EXPECT_EQ(Word(56), 45);
    EXPECT_EQ(Word(57), 9);
    EXPECT_EQ(Word(58), 0);  // past the layout
    // Image word 1 belongs to the version-4 default layout, which puts 16466 there. A 0 shows that
    // this layout left it alone.
    EXPECT_EQ(usMain[1], 0);
    // Word IP_ADDR + 13 is word 17 here: the repeat field of the dispatcher
    // (4 x 8 + 1, kept at 15) stands over the rate words' 0.
    EXPECT_EQ(Bits(kIp + 13, 7, 7), 0);
    EXPECT_EQ(Bits(kIp + 13, 8, 11), 15);
}

// Sub-frame counts decoded from a damaged image: the product of two counts
// passes what an int holds and is worked in 64 bits (word 3 keeps the low
// bits of 700235 x 700236 / 700236 = 700235).
TEST_F(MainPartTest, The9929DefaultLayoutWithHugeCounts) {
    Image(4, 0);
    Mode() = ntMode9929[0];
    m_nScan = 16;
    std::memset(usMain, 0, sizeof(usMain));
    // The direct call lets the test pass the count as both factors without going through
    // m_DefaultPara. Word 3 works out (n - 1) x total / n, and since both are 700236 the division
    // gives back 700235 exactly, provided the product of about 4.9 x 10^11 did not overflow.
    EXPECT_EQ(GenMainPart9929(5, 700236, 1, 16, 4, 16, 16, 5, 5, 46, 700236), 0);
    // A word has room for 11 bits above its low five-bit part, so what remains is 700235 mod 2048
    // = 1867, and 1867 x 32 + 9 = 59753 = 0xE969.
    EXPECT_EQ(Word(3), 0xE969);  // (700235 << 5 | 9) & 0xFFFF
}

// Runs version 3 of the same table row with two shift lengths. The words that depend on the shift
// must move, while the split of the N x scan count must stay the same.
TEST_F(MainPartTest, The9929Version3Default) {
    Image(4, 3);
    Mode() = ntMode9929[0];
    m_DefaultPara.nSubFrameNum = 80;
    m_DefaultPara.nRepeatNum = 4;
    m_nScan = 16;
    for (int shift : {128, 256}) {
        SCOPED_TRACE(shift);
        m_nShiftLen = shift;
        std::memset(usMain, 0, sizeof(usMain));
        Gen();
        EXPECT_EQ(Word(17), shift == 128 ? 1557 : 0x0815);
        EXPECT_EQ(Word(36), shift == 128 ? 101 : 0x0085);
        // The block is 24 x 16 = 384. The quotient used is 24, not the 25 that 384 / 15 would
        // allow, so the rest is 384 - 360 = 24 instead of 9. Word 28 holds 24 - 1 and word 31 the
        // rest, so both change if the split does.
        EXPECT_EQ(Word(37), shift == 128 ? 0x003E : 0x007E);
        // N = 4 + 4 + 2 x 8 = 24: 384 = 15 x 24 + 24.
        EXPECT_EQ(Word(28), 23 * 32 + 29);
        EXPECT_EQ(Word(31), (24 << 11) | 208);
        EXPECT_EQ(Word(57), 5);
        EXPECT_EQ(Word(58), 113);
        // The routine alone: bit 7 and the group count + 1.
        usMain[kIp + 13] = 0;
        GenMainPart9929_v3(5, 320, 1, 16, 4, 16, 16, 5, 5, 46, 320);
        EXPECT_EQ(Bits(kIp + 13, 7, 7), 1);
        EXPECT_EQ(Bits(kIp + 13, 8, 11), 9);
    }
}

// A special rate needs both m_nSpecial set and a rate on the list. The rows with one of the two
// missing must fall back to the ordinary words. The second half looks at other modes and at layout
// 2, which does not react at all.
TEST_F(MainPartTest, The9929SpecialRateWords) {
    // Layout 1, N = 10, scan 16, 20 sub-frames in 2 groups.
    struct SCase {
        const char* what;
        // word33 is the expected program word after the count. Its length is 1 for a special rate
        // and the group count 2 otherwise. The last two columns are the fields the routine leaves
        // in word 17: bit 7 with groups + 1, or zero for both.
        int special, rate, word33, bit7, groups;
    };
    const SCase cases[] = {
        {"special", 1, 3000, (1 << 11) | 208, 1, 3},
        {"special 2400", 2, 2400, (1 << 11) | 208, 1, 3},
        {"no special", 0, 3000, (2 << 11) | 208, 0, 0},
        {"other rate", 1, 2500, (2 << 11) | 208, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Image(4, 0);
        m_n9739Mode = 6;
        SetMode(5, 5, 4, 4, 1, 2, 1);
        m_ResultTable[0].nRefreshRate = c.rate;
        m_DefaultPara.nSubFrameNum = 20;
        m_DefaultPara.nRepeatNum = 1;
        m_nScan = 16;
        m_nSpecial = c.special;
        // Starts with bit 7 and bits 8 to 11 all set. The ordinary rows expect 0 in both, so the
        // routine has to clear the fields and cannot merely leave them.
        usMain[kIp + 13] = 0x0F80;
        // The routine alone: the dispatcher's repeat field shares the word.
        GenMainPart9929(5, 20, 1, 16, 4, 16, 16, 5, 5, 46, 20);
        // 10 x 16 - 1, or 20 x 16 / 2 - 1: both 159.
        EXPECT_EQ(Word(32), 159 * 32 + 29);
        EXPECT_EQ(Word(33), c.word33);
        EXPECT_EQ(Bits(kIp + 13, 7, 7), c.bit7);
        EXPECT_EQ(Bits(kIp + 13, 8, 11), c.groups);
    }
    // The special rate in 9739 mode 2 counts three times N x scan (rate
    // 3960), and with control card 3 points at TXADDR + 2 (rate 2400).
    const struct {
        const char* what;
        // The word column is where the count sits in that layout, and the word after it must hold
        // length 1 and the address at. 104 is TXADDR + 1 and 105 is TXADDR + 2. The count 479 is 3
        // x 160 - 1 and 159 is 160 - 1.
        int mode, card, rate, word, count, at;
    } others[] = {
        {"mode 2, 3960", 2, 1, 3960, 27, 479, 104},
        {"card 3, 2400", 0, 3, 2400, 32, 159, 105},
    };
    for (const auto& c : others) {
        SCOPED_TRACE(c.what);
        Image(4, 0);
        m_n9739Mode = c.mode;
        m_nControlCardId = c.card;
        SetMode(5, 5, 4, 4, 1, 2, 1);
        m_ResultTable[0].nRefreshRate = c.rate;
        m_nSpecial = 1;
        // Zero this time, since both rows are special and the fields are expected to be set. A
        // leftover value from the loop above could make them look written.
        usMain[kIp + 13] = 0;
        GenMainPart9929(5, 20, 1, 16, 4, 16, 16, 5, 5, 46, 20);
        EXPECT_EQ(Word(c.word), c.count * 32 + 29);
        EXPECT_EQ(Word(c.word + 1), (1 << 11) | (2 * c.at));
        EXPECT_EQ(Bits(kIp + 13, 7, 7), 1);
        EXPECT_EQ(Bits(kIp + 13, 8, 11), 3);
    }
    // Undoes the card 3 of the last row, which would otherwise stay in the global and could change
    // the layout chosen in the runs below.
    m_nControlCardId = 1;
    // Layout 2 counts the same way whatever the rate and leaves the word.
    for (int special : {0, 1}) {
        Image(4, 0);
        m_n9739Mode = 10;
        m_nSpecial = special;
        m_ResultTable[0].nRefreshRate = 3000;
        // A recognisable value, compared whole afterwards: layout 2 may not change a single bit of
        // this word, with or without m_nSpecial, even at rate 3000, which counts as special in
        // layout 1.
        usMain[kIp + 13] = 0xABCD;
        GenMainPart9929(5, 20, 1, 16, 4, 16, 16, 5, 5, 46, 20);
        EXPECT_EQ(usMain[kIp + 13], 0xABCD);
        EXPECT_EQ(Word(40), 479 * 32 + 29);  // 3 x 16 x 20 / 2 - 1
        EXPECT_EQ(Word(41), (2 << 11) | 208);
    }
}

// Checks which layout comes out of version, 9739 mode and control card together. A few telltale
// words identify each layout, so the full programs need not be repeated here.
TEST_F(MainPartTest, The9929LayoutChoice) {
    struct SCase {
        const char* what;
        int version, mode, card;
        std::vector<std::pair<int, int>> words;
        // Expected image word 1, outside the program. The two rows of the version-4 default expect
        // 16466; the other version-4 rows, which take a different layout, expect 0.
        int imageWord1;
    };
    const SCase cases[] = {
        // Card 3 in a port mode keeps the port layout.
        {"mode 2, card 3", 0, 2, 3, {{0, (4 << 11) | 524}, {69, 45}, {70, 9}}, 0},
        {"mode 7, card 3", 0, 7, 3, {{12, 15070}, {0, 308 * 32 + 1}}, 0},
        // H = 10 runs past bit 15: (10 << 13) | 435 keeps its low 16 bits.
        {"mode 11, card 3", 4, 11, 3, {{0, (4 << 11) | 524}, {35, 16819}}, 0},
        {"card 3", 0, 0, 3, {{0, 308 * 32 + 1}, {17, 281}, {44, 5}}, 0},
        {"v4 card 3", 4, 0, 3, {{17, 281}}, 0},
        // H = 5, G = 16: L = 9, V = max(18, 17).
        {"v4 default", 4, 0, 1, {{15, 17 * 32 + 21}, {35, 0x008D}, {11, 8772}, {56, 5}}, 16466},
        {"v4 default mode 1", 4, 1, 1, {{11, 2636}, {12, (6 << 11) | 534}}, 16466},
        {"v3 mode 6", 3, 6, 1, {{17, 5145}, {23, 149}, {84, 0}}, 0},
        {"v3 mode 7", 3, 7, 1, {{16, 2713}, {57, 5}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Image(4, c.version);
        m_n9739Mode = c.mode;
        m_nControlCardId = c.card;
        SetMode(5, 5, 4, 4, 1, 2, 1);
        m_DefaultPara.nSubFrameNum = 20;
        m_DefaultPara.nRepeatNum = 1;
        m_nScan = 16;
        m_nShiftLen = 256;
        m_nTotalLine = 80;
        // The clock mode goes with the version: version 4 rows run with 1 and the others with 0. A
        // new row has to be worked out for the setting its version gets here.
        nSclk_mode = c.version == 4 ? 1 : 0;
        std::memset(usMain, 0, sizeof(usMain));
        // Goes through the dispatcher on purpose, because the version has to lead to the right
        // routine before that routine can pick its layout.
        Gen();
        for (const auto& w : c.words) EXPECT_EQ(Word(w.first), w.second) << "word " << w.first;
        EXPECT_EQ(usMain[1], c.imageWord1);
    }
}

// Whole programs of the 9929 blocks, worked word by word from their tables:
// region bases FIXOEADDR 262, FLEXOEADDR 308, LS9929ADDR 126, LS9737ADDR 700,
// TXADDR 103, IP_ADDR 4; fix lengths 4, 16, 16, 5 and 5; 40 sub-frames, scan
// 16; lines A 4, B 4, step 1, 2 groups, refresh multiple 1 (N = 10, P = 20);
// the configuration's T 5 and refresh multiple 2 (M = 20); no special rate.
// Word IP_ADDR + 13 starts at 0xABCD; words past the layout keep 0x5A5A.
TEST_F(MainPartTest, The9929WholePrograms) {
    const struct {
        const char* what;
        int (*fn)(MAIN_PART_ARGS);
        // Note the order: shift, lines, charge, sclk, card. ip13 is word 17 after the run, from
        // 0xABCD. 43981 is that value untouched. 41037 is 0xA04D, with bit 7 and bits 8 to 11
        // cleared. 41933 is 0xA3CD, where bit 7 is set and the field holds 2 groups + 1 = 3.
        int mode, shift, lines, charge, sclk, card, ip13;
        std::vector<int> words;
    } cases[] = {
        {"layout 1, 9739 mode 7, charge 0",
         GenMainPart9929,
         7,
         256,
         40,
         0,
         0,
         0,
         41037,
         {9857,  8716,  45,    617,   485,   25108, 2311,  10836, 1227, 1363,  1499,  2652,  15070,
          65535, 65535, 65535, 4049,  7193,  277,   17223, 1131,  8435, 9113,  1425,  2556,  4195,
          529,   17223, 8291,  12339, 12787, 2254,  10237, 4304,  1147, 65535, 63496, 34886, 65535,
          141,   126,   126,   126,   126,   126,   126,   126,   126,  126,   126,   126,   126,
          126,   126,   126,   126,   126,   126,   126,   126,   126,  126}},
        {"layout 1, 9739 mode 6",
         GenMainPart9929_v4,
         6,
         128,
         40,
         0,
         1,
         0,
         41037,
         {9857,  8716,  45,    617,   485,   25108, 2311,  10836, 1227, 1363,  1499,  2652,  15070,
          65535, 65535, 65535, 4049,  7193,  181,   17223, 1131,  8435, 8601,  145,   2556,  4195,
          1041,  17223, 8291,  20531, 20979, 2254,  10237, 4304,  1147, 65535, 63496, 34886, 65535,
          93,    62,    62,    62,    62,    62,    62,    62,    62,   62,    62,    62,    62,
          62,    62,    62,    62,    62,    62,    62,    62,    62,   62}},
        {"layout 2, 9739 mode 10, charge 0",
         GenMainPart9929,
         10,
         256,
         40,
         0,
         0,
         0,
         43981,
         {8716,  45,    1257,  485,  11137, 25108, 2311,  10497, 35380, 2311,  9857,  35412,
          2311,  10846, 1675,  1811, 1947,  2662,  14934, 65535, 65535, 65535, 4049,  4121,
          277,   17223, 1131,  8435, 25497, 1425,  2556,  4195,  529,   17223, 8291,  25011,
          65535, 65535, 65535, 2254, 30717, 4304,  1147,  65535, 65535, 65535, 63496, 34886,
          65535, 65535, 65535, 141,  126,   126,   126,   126,   126,   126,   126,   126,
          126,   126,   126,   126,  126,   126,   126,   126,   126,   126,   126,   126,
          126,   126,   126,   126,  126,   126,   126,   126,   126,   126,   126,   126}},
        {"layout 2, 9739 mode 11",
         GenMainPart9929,
         11,
         256,
         40,
         0,
         0,
         0,
         43981,
         {8716,  45,    1257,  485,  11137, 25108, 2311,  10497, 35380, 2311,  9857,  35412,
          2311,  10846, 1675,  1811, 1947,  2662,  14934, 65535, 65535, 65535, 4049,  4121,
          277,   17223, 1131,  8435, 27545, 913,   2556,  4195,  1041,  17223, 8291,  41395,
          65535, 65535, 65535, 2254, 30717, 4304,  1147,  65535, 65535, 65535, 63496, 34886,
          65535, 65535, 65535, 141,  126,   126,   126,   126,   126,   126,   126,   126,
          126,   126,   126,   126,  126,   126,   126,   126,   126,   126,   126,   126,
          126,   126,   126,   126,  126,   126,   126,   126,   126,   126,   126,   126}},
        {"layout 3, sclk 1",
         GenMainPart9929,
         2,
         256,
         40,
         0,
         1,
         0,
         41037,
         {8716,  1257,  485,  12417, 25108, 2311, 25140, 11137, 2311,  2644,  9857,  2311,
          10846, 1675,  1811, 2580,  65535, 4049, 18265, 533,   9031,  1131,  34168, 4403,
          399,   65535, 2254, 3069,  41168, 1147, 2320,  2322,  65535, 63496, 34886, 65535,
          133,   126,   126,  126,   126,   126,  126,   126,   126,   126,   126,   126,
          126,   126,   126,  126,   126,   126,  126,   126,   126,   126,   126,   126,
          126,   126,   126,  126,   126,   126,  126,   126,   126,   77,    41}},
        {"layout 3, sclk 0",
         GenMainPart9929_v4,
         2,
         128,
         40,
         0,
         0,
         0,
         41037,
         {8716,  1257,  485,  12417, 25108, 2311, 25140, 11137, 2311,  2644,  9857,  2311,
          10846, 1675,  1811, 2580,  65535, 4049, 18265, 277,   9031,  1131,  17784, 4403,
          399,   65535, 2254, 3069,  41168, 1147, 2320,  2322,  65535, 63496, 34886, 65535,
          69,    62,    62,   62,    62,    62,   62,    62,    62,    62,    62,    62,
          62,    62,    62,   62,    62,    62,   62,    62,    62,    62,    62,    62,
          62,    62,    62,   62,    62,    62,   62,    62,    62,    45,    9}},
        {"layout 4, sclk 1",
         GenMainPart9929,
         0,
         256,
         40,
         0,
         1,
         3,
         41037,
         {9857,  45,    8716,  8724,  14866, 1257,  485,   25140, 2311, 10846, 1227, 1363,
          2580,  65535, 65535, 65535, 22033, 281,   533,   9031,  1131, 9031,  4403, 34168,
          12771, 3440,  79,    65535, 65535, 4302,  4302,  4302,  1021, 41170, 1147, 2298,
          2300,  65535, 65535, 65535, 63496, 34886, 65535, 133,   5,    126,   126,  126,
          126,   126,   126,   126,   126,   126,   126,   126,   126,  126,   126,  126,
          126,   126,   126,   126,   126,   5,     113}},
        {"layout 4, sclk 0",
         GenMainPart9929_v4,
         0,
         256,
         40,
         0,
         0,
         3,
         41037,
         {9857,  45,    8716,  8724,  14866, 1257,  485,   25140, 2311, 10846, 1227, 1363,
          2580,  65535, 65535, 65535, 22033, 281,   533,   9031,  1131, 9031,  4403, 17784,
          12771, 3440,  79,    65535, 65535, 4302,  4302,  4302,  1021, 41170, 1147, 2298,
          2300,  65535, 65535, 65535, 63496, 34886, 65535, 133,   5,    126,   126,  126,
          126,   126,   126,   126,   126,   126,   126,   126,   126,  126,   126,  126,
          126,   126,   126,   126,   126,   45,    9}},
        {"layout 5, sclk 1",
         GenMainPart9929,
         0,
         256,
         40,
         0,
         1,
         0,
         41037,
         {9857,  11149, 8716, 1257,  485,  25108, 2359, 10836, 453,   25140, 2311,  10846,
          1227,  1619,  2580, 65535, 4049, 2201,  533,  9031,  1131,  34168, 4403,  399,
          65535, 2254,  1021, 41168, 1147, 2296,  2298, 65535, 63496, 34886, 65535, 133,
          126,   126,   126,  126,   126,  126,   126,  126,   126,   126,   126,   126,
          126,   126,   126,  126,   126,  126,   126,  126,   77,    41}},
        {"layout 5, sclk 0",
         GenMainPart9929,
         1,
         128,
         40,
         0,
         0,
         0,
         41037,
         {9857,  11149, 8716, 1257,  485,  25108, 2359, 10836, 453,   25140, 2311,  10846,
          1227,  1619,  2580, 65535, 4049, 2201,  277,  9031,  1131,  17784, 4403,  399,
          65535, 2254,  1021, 41168, 1147, 2296,  2298, 65535, 63496, 34886, 65535, 69,
          62,    62,    62,   62,    62,   62,    62,   62,    62,    62,    62,    62,
          62,    62,    62,   62,    62,   62,    62,   62,    45,    9}},
        {"version 4 default, sclk 0",
         GenMainPart9929_v4,
         0,
         256,
         160,
         0,
         0,
         0,
         41037,
         {9857,  45,    8716, 617,   485,  25108, 2311,  33332, 1227,  1363,  1499,  8772,
          6724,  65535, 2201, 341,   4049, 6983,  22417, 2759,  1323,  4531,  17768, 399,
          65535, 2254,  1021, 41168, 1147, 65535, 65535, 65535, 63496, 34886, 65535, 85,
          126,   126,   126,  126,   126,  126,   126,   126,   126,   126,   126,   126,
          126,   126,   126,  126,   126,  126,   126,   126,   5,     113}},
        {"version 4 default, 9739 mode 1, sclk 1",
         GenMainPart9929_v4,
         1,
         128,
         40,
         0,
         1,
         0,
         41037,
         {9857,  45,    8716, 617,   485,  25108, 2311,  33332, 1227,  1363,  1499,  2636,
          12822, 65535, 2201, 533,   4049, 6983,  22417, 2759,  1323,  4531,  17768, 399,
          65535, 2254,  1021, 41168, 1147, 65535, 65535, 65535, 63496, 34886, 65535, 133,
          62,    62,    62,   62,    62,   62,    62,    62,    62,    62,    62,    62,
          62,    62,    62,   62,    62,   62,    62,    62,    5,     113}},
        {"version 3, 9739 mode 6",
         GenMainPart9929_v3,
         6,
         256,
         100,
         0,
         0,
         0,
         43981,
         {9857,  8716,  45,    617,   485,   25108, 2311,  33332, 1227,  1363,  1499,  2620,
          6678,  65535, 65535, 65535, 4049,  5145,  437,   17223, 1131,  8435,  9049,  149,
          145,   8700,  4195,  817,   6652,  2887,  1187,  26675, 1579,  2556,  79,    65535,
          65535, 65535, 2254,  1309,  30928, 1147,  51408, 65535, 65535, 65535, 63496, 34886,
          65535, 65535, 65535, 221,   126,   126,   126,   126,   126,   126,   126,   126,
          126,   126,   126,   126,   126,   126,   126,   126,   126,   126,   126,   126,
          126,   126,   126,   126,   126,   126,   126,   126,   126,   126,   126,   126}},
        {"version 3 default, shift 256",
         GenMainPart9929_v3,
         7,
         256,
         40,
         0,
         0,
         0,
         41933,
         {9857,  45,    8716,  617,   485,  25108, 2311, 33332, 1227,  1363,  1499,  2580,
          65535, 65535, 65535, 65535, 2713, 2069,  4049, 6983,  4145,  2759,  4395,  4531,
          2564,  79,    65535, 2254,  285,  30928, 1147, 51408, 65535, 63496, 34886, 65535,
          133,   126,   126,   126,   126,  126,   126,  126,   126,   126,   126,   126,
          126,   126,   126,   126,   126,  126,   126,  126,   126,   5,     113}},
        {"version 3 default, shift 128",
         GenMainPart9929_v3,
         0,
         128,
         40,
         0,
         0,
         0,
         41933,
         {9857,  45,    8716,  617,   485,  25108, 2311, 33332, 1227,  1363,  1499,  2580,
          65535, 65535, 65535, 65535, 2713, 1557,  4049, 6983,  4145,  2759,  4395,  4531,
          2564,  79,    65535, 2254,  285,  30928, 1147, 51408, 65535, 63496, 34886, 65535,
          101,   62,    62,    62,    62,   62,    62,   62,    62,    62,    62,    62,
          62,    62,    62,    62,    62,   62,    62,   62,    62,    5,     113}},
        {"version 3 default, shift 208",
         GenMainPart9929_v3,
         0,
         208,
         40,
         0,
         0,
         0,
         41933,
         {9857,  45,    8716,  617,   485,  25108, 2311, 33332, 1227,  1363,  1499,  2580,
          65535, 65535, 65535, 65535, 2713, 1685,  4049, 6983,  4145,  2759,  4395,  4531,
          2564,  79,    65535, 2254,  285,  30928, 1147, 51408, 65535, 63496, 34886, 65535,
          109,   102,   102,   102,   102,  102,   102,  102,   102,   102,   102,   102,
          102,   102,   102,   102,   102,  102,   102,  102,   102,   5,     113}},

    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The version stays 0 for every row, also for the version 3 and 4 routines. The routine is
        // called directly, so the version is not what selects it.
        Image(4, 0, c.mode);
        m_n9739Mode = c.mode;
        m_nControlCardId = c.card;
        m_nTotalLine = c.lines;
        m_nShiftLen = c.shift;
        m_nRowChargeMode = c.charge;
        nSclk_mode = c.sclk;
        m_nSpecial = 0;
        Addresses();
        SetMode(5, 5, 4, 4, 1, 2, 1);
        m_ResultTable[0].nRefreshRate = 3000;
        m_DefaultPara.nHighBitsNum = 5;
        // Kept different from the row's own multiple of 1, so that a word built from the
        // configuration's repeat count can be told from one built from the mode's.
        m_DefaultPara.nRepeatNum = 2;
        // A fill other than 0 also shows words that the routine skips. A gap inside the layout
        // would keep 0x5A5A and fail against the table, which a zero fill could hide where 0 is
        // plausible.
        for (auto& w : usMain) w = 0x5A5A;
        usMain[IP_ADDR + 13] = 0xABCD;
        c.fn(5, 40, 1, 16, 4, 16, 16, 5, 5, 46, 40);
        const int n = static_cast<int>(c.words.size());
        for (int k = 0; k < n; ++k) EXPECT_EQ(Word(k), c.words[k]) << "word " << k;
        EXPECT_EQ(Word(n), 0x5A5A) << "nothing past the last word";
        EXPECT_EQ(usMain[IP_ADDR + 13], c.ip13);
        // Recognises the version-4 default by its 58 words, since the rows carry no flag for it.
        // Layout 5 has 58 words too, so the routine has to be checked as well. A new version-4 row
        // of the same length but another layout would need a different test here.
        const bool v4Default = c.fn == GenMainPart9929_v4 && c.words.size() == 58;
        EXPECT_EQ(usMain[1], v4Default ? 16466 : 0x5A5A);
    }
}

// Fixed-OE lengths 4, 16, 12, 5 and 7 (F1 266, F2 282, F3 294, F4 299),
// line units 3 and 5 and a second sub-frame count of 40 against 20: every
// word that names one of them shows which it took. N = 3 + 5 + 1 x 2 = 10.
TEST_F(MainPartTest, The9929WordsOfEachFixedLengthAndLineCount) {
    // A(n, a) stands for (n << 11) | 2a and K(v, c) for v x 32 + c. So A(3 + 16 - 8, F1) is (11 <<
    // 11) | 532 = 23060, and K(19 x 40 / 20, 9) is 38 x 32 + 9 = 1225. The whole-program rows use
    // equal line units and equal lengths in places, where a mix-up would give the same word.
    const struct {
        const char* what;
        int mode;
        std::vector<std::pair<int, int>> words;
    } cases[] = {
        // A(3 + 16 - 8, F1), A(3 + 12 - 8, F2), A(3 + 5 - 8, F3), A(7, F4).
        {"layout 3", 2, {{4, 23060}, {6, 14900}, {9, 588}, {12, 14934}}},
        // A(11, F1), A(16, F2), A(16, F3), A(5, F4), A(1, F4 + 4), A(7, F3 + 1).
        {"layout 2",
         10,
         {{5, 23060}, {8, 33332}, {11, 33356}, {13, 10838}, {17, 2654}, {18, 14926}}},
        // A(5 + 7, F1), A(5, F3), A(1, F3 + 4); special rate: K(10 x 16 - 1, 29).
        {"layout 1", 6, {{5, 25108}, {7, 10828}, {11, 2644}, {32, 5117}}},
        // K(19 x 40 / 20, 9), A(5, F3), A(12, F2), A(7, F4).
        {"layout 5", 0, {{3, 1225}, {7, 10828}, {9, 25140}, {11, 14934}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Image(4, 0, c.mode);
        m_n9739Mode = c.mode;
        m_nControlCardId = 1;
        // Needed for the layout 1 row: with rate 3000 it takes the special-rate count of 10 x 16 -
        // 1 = 159.
        m_nSpecial = 1;
        m_nTotalLine = 40;
        m_nShiftLen = 256;
        Addresses();
        // Line units 3 and 5 keep the sum of 8 and so N = 10, while a word that uses one of them
        // alone changes if the other is taken.
        SetMode(5, 5, 3, 5, 1, 2, 1);
        m_ResultTable[0].nRefreshRate = 3000;
        m_DefaultPara.nRepeatNum = 1;
        m_DefaultPara.nHighBitsNum = 5;
        std::memset(usMain, 0, sizeof(usMain));
        // The second argument is 20 and the last one 40, which Call could not do. The fixed
        // lengths here add up to 44, and the tenth argument follows them.
        GenMainPart9929(5, 20, 1, 16, 4, 16, 12, 5, 7, 44, 40);
        for (const auto& [k, v] : c.words) EXPECT_EQ(Word(k), v) << "word " << k;
    }
}

// The same for the 9930 and 9961 blocks: fixed-OE lengths 4, 16, 12 (F1 266,
// F2 282), line units 3 and 5, a line step of 1 in 2 groups and the mode's
// refresh multiple 2. N = 3 + 5 + 2 = 10, and 12 in the version-5 routine,
// which counts the multiple: B = 16 N.
TEST_F(MainPartTest, The9930And9961WordsOfEachFixedLengthAndLineCount) {
    // For the 9930 rows the count is split as 15 x q + rest: 160 = 15 x 10 + 10 and 192 = 15 x 12
    // + 12. The words hold q - 1 and the rest: 9 x 32 + 29 = 317 with (10 << 11) | 208 = 20688,
    // and 11 x 32 + 29 = 381 with 24784.
    const struct {
        const char* what;
        int (*fn)(MAIN_PART_ARGS);
        int chip, version;
        std::vector<std::pair<int, int>> words;
    } cases[] = {
        // A(12, F2), A(11, F1), A(1, F2 + 4), A(3, F1 + 1); q 10, rest 10.
        {"9930",
         GenMainPart9930,
         6,
         0,
         {{7, 25140}, {5, 23060}, {11, 2620}, {12, 6678}, {39, 317}, {42, 20688}}},
        // A(11, F1), A(1, F2); B 192: q 12, rest 12.
        {"9930 version 5",
         GenMainPart9930_v5,
         6,
         5,
         {{4, 23060}, {7, 2612}, {64, 381}, {67, 24784}}},
        // A(11, F1), A(12, F2); B = 16 x 20 over 2 groups: K(159, 29).
        {"9961", GenMainPart9961, 5, 0, {{5, 23060}, {7, 25140}, {30, 5117}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Image(c.chip, c.version, 6);
        m_n9739Mode = 6;
        m_nTotalLine = 40;
        m_nShiftLen = 256;
        m_nICNum = 3;
        m_nUnitNum = 2;
        Addresses();
        // The row's multiple is 2 while nRepeatNum below is 1. The version-5 routine counts the
        // mode's multiple, 3 + 5 + 1 x 2 x 2 = 12; with the configuration's 1 it would give 10 and
        // the words of the plain 9930.
        SetMode(5, 5, 3, 5, 1, 2, 2);
        m_DefaultPara.nRepeatNum = 1;
        std::memset(usMain, 0, sizeof(usMain));
        // Third fixed length 12 instead of 16, so a word that takes the length of region 2 differs
        // from one that takes region 1. The sum 4 + 16 + 12 + 5 + 7 = 44 is passed to match.
        c.fn(5, 20, 1, 16, 4, 16, 12, 5, 7, 44, 20);
        for (const auto& [k, v] : c.words) EXPECT_EQ(Word(k), v) << "word " << k;
    }
}

}  // namespace
