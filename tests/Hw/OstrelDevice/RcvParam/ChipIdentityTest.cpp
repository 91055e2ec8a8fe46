// Chip identity: the chip-type table and names, the row-decoder encoding and
// display names, and the chip families of the classifier.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ChipTypeClassify.h"
#include "HWParamRcvGeneral.h"
#include "TestEnv.h"

namespace {

// The fixtures' folder: from the environment, else the source tree this
// program was built from.
std::string FixtureDir() {
    // A set variable wins even when it is empty, because only a null result falls back to the
    // compiled-in folder. The fixture path starts with its own slash, so the folder should be
    // given without a trailing one.
    const char* env = std::getenv("FENX_SOURCE_DIR");
    return std::string(env ? env : FENX_TEST_SOURCE_DIR) +
           "/tests/Hw/OstrelDevice/RcvParam/fixtures/";
}

// The name is appended straight to the folder, which already ends in a slash. The whole file comes
// back as one string, which the loaders below split into lines themselves.
std::string Fixture(const char* name) {
    return fenxtest::ReadFile(FixtureDir() + name);
}

// ---- chip-type table ----------------------------------------------------

TEST(ChipTypeTable, EveryEntryHasItsCodeAndName) {
    // Each fixture row holds the table index, the chip code and the name, separated by tabs. The
    // row is checked in both directions: index to entry, then code and name back to the same
    // index.
    std::istringstream in(Fixture("chip_type_names.txt"));
    std::string line;
    int rows = 0;
    ASSERT_EQ(CHWParamRcvGeneral::GetChipTypeCount(), 245);
    while (std::getline(in, line)) {
        std::istringstream f(line);
        std::string idx, code, name;
        std::getline(f, idx, '\t');
        std::getline(f, code, '\t');
        // The name is read to the end of the line rather than to a tab or space, since names such
        // as "Conventional serial" contain blanks.
        std::getline(f, name);
        // std::stoi throws on a blank or non-numeric field, so a stray empty line in the fixture
        // fails the test instead of being skipped.
        const int i = std::stoi(idx);
        const SChipTypeName* e = CHWParamRcvGeneral::GetChipType(i);
        // This must be an ASSERT, because the entry is dereferenced on the next line. The streamed
        // index tells which row stopped the test.
        ASSERT_NE(e, nullptr) << i;
        EXPECT_EQ(e->code, std::stoi(code)) << i;
        EXPECT_EQ(CHWParamRcvGeneral::ws2s(e->name), name) << i;
        // The reverse search has to land on this very row, so two rows sharing a code would fail
        // here. A new table entry therefore needs a code that no other row uses.
        EXPECT_EQ(CHWParamRcvGeneral::FindClipType(std::stoi(code)), i);
        // Widening character by character is a plain copy of each value, which is right only while
        // the fixture names are ASCII.
        const std::wstring wide(name.begin(), name.end());
        EXPECT_EQ(CHWParamRcvGeneral::FindChipName(wide.c_str()), i) << name;
        ++rows;
    }
    // An empty or shortened fixture would pass the loop with few or no checks made, so the row
    // count is compared too. Adding a chip means changing this number, the count at the top of the
    // test and the fixture together.
    EXPECT_EQ(rows, 245);
    // Code 10 sits in the last row, index 244, so the search must run through the final entry.
    // Code 7 has no row and gives -1.
    EXPECT_EQ(CHWParamRcvGeneral::FindClipType(10), 244);
    EXPECT_EQ(CHWParamRcvGeneral::FindClipType(7), -1);
    EXPECT_EQ(CHWParamRcvGeneral::FindChipName(L"NoSuchChip"), -1);
    // 245 is one past the last index, and -1 is one before the first. Both give a null entry, so
    // callers must check the pointer before they use it.
    EXPECT_EQ(CHWParamRcvGeneral::GetChipType(245), nullptr);
    EXPECT_EQ(CHWParamRcvGeneral::GetChipType(-1), nullptr);
}

// InitChipName writes into a table shared by the whole process, so the test saves two names,
// changes them and puts them back. It uses only EXPECT checks, which don't leave the function, so
// the restoring lines run even after a mismatch.
TEST(ChipTypeTable, InitChipNameRenamesWithinBounds) {
    // The old names are held in std::wstring objects, which own their characters. A bare pointer
    // into the table entry could show the new name after the rename.
    const std::wstring old3 = CHWParamRcvGeneral::GetChipType(3)->name;
    const std::wstring old4 = CHWParamRcvGeneral::GetChipType(4)->name;
    CHWParamRcvGeneral::InitChipName(3, L"Renamed");
    EXPECT_EQ(CHWParamRcvGeneral::FindChipName(L"Renamed"), 3);
    // Indexes just outside the table are ignored without any report, so the only way to see it is
    // that the name can't be found afterwards.
    CHWParamRcvGeneral::InitChipName(245, L"Ignored");
    CHWParamRcvGeneral::InitChipName(-1, L"Ignored");
    EXPECT_EQ(CHWParamRcvGeneral::FindChipName(L"Ignored"), -1);
    // A name of 100 characters is cut to 63, with a terminator after them. A caller with a longer
    // name gets the shortened one and no error.
    const std::wstring longName(100, L'x');
    CHWParamRcvGeneral::InitChipName(4, longName.c_str());
    EXPECT_EQ(std::wcslen(CHWParamRcvGeneral::GetChipType(4)->name), 63u);
    // Later tests in the same process may look these two chips up by name, so the saved names have
    // to go back into the same indexes.
    CHWParamRcvGeneral::InitChipName(3, old3.c_str());
    CHWParamRcvGeneral::InitChipName(4, old4.c_str());
}

TEST(ChipNames, ConfiguredChipNames) {
    CHWParamRcvGeneral p;
    p.m_chipType = 133;
    EXPECT_EQ(p.GetChipTypeName(), L"ICN2053");
    // A non-zero extended type takes the place of the chip type: 193 gives ICN2055 although 133 is
    // still set.
    p.m_chipTypeEx = 193;
    EXPECT_EQ(p.GetChipTypeName(), L"ICN2055");
    // An extended code without a table row gives an empty name. It does not fall back to the name
    // of chip type 133.
    p.m_chipTypeEx = 7;
    EXPECT_EQ(p.GetChipTypeName(), L"");

    char buf[32];
    // A null buffer and a negative size are refused with the same error code, whatever chip is
    // configured.
    EXPECT_EQ(p.GetShowChipTypeName(nullptr, 8), 0xE0830000u);
    EXPECT_EQ(p.GetShowChipTypeName(buf, -1), 0xE0830000u);
    p.m_chipTypeEx = 0;
    // Filling the buffer with a visible character first makes the terminator something the call
    // has to write itself. In a zeroed buffer a missing one would go unnoticed.
    std::memset(buf, 'Z', sizeof buf);
    EXPECT_EQ(p.GetShowChipTypeName(buf, 32), 0u);
    EXPECT_STREQ(buf, "ICN2053");
    // Regression: a short buffer got the name without a terminator.
    std::memset(buf, 'Z', sizeof buf);
    // A size of 4 leaves room for three characters and the terminator, so ICN2053 becomes ICN and
    // the call still reports 0. The shortening can't be told from the return value.
    EXPECT_EQ(p.GetShowChipTypeName(buf, 4), 0u);
    EXPECT_STREQ(buf, "ICN");
    // Index 4 is the first byte past the size that was passed, and it must keep its filler.
    EXPECT_EQ(buf[4], 'Z');
}

TEST(ChipNames, SupportedChipList) {
    CHWParamRcvGeneral p;
    // Codes 1 and 2 both come out as "Conventional serial" and are listed once, so the list can
    // hold fewer names than there were codes.
    const uint8_t codes[] = {1, 2, 9};
    EXPECT_EQ(p.GetSupportChipNames(codes, 3), "Conventional serial,SUM2017");
    // An unknown code adds an empty name but keeps its separator, hence the leading comma. Code
    // that splits the list must expect empty parts.
    const uint8_t unknownFirst[] = {7, 133};
    EXPECT_EQ(p.GetSupportChipNames(unknownFirst, 2), ",ICN2053");
    const uint8_t r16[] = {3};
    EXPECT_EQ(p.GetSupportChipNames(r16, 1), "Conventional serial");
}

// Regression: the conversion switched the process-wide locale while worker
// threads were running.
TEST(ChipNames, ConversionLeavesTheProcessLocaleAlone) {
    // Calling setlocale with a null locale only asks for the current setting. The answer is copied
    // into a string because later calls may overwrite the buffer it points to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([] {
            // ASSERT_EQ returns from the lambda, not from the test, so a mismatch ends this
            // worker's loop while the other threads carry on.
            for (int i = 0; i < 200; ++i)
                ASSERT_EQ(CHWParamRcvGeneral::ws2s(L"MBI5041/5042"), "MBI5041/5042");
        });
    // All workers are joined before the locale is read again, so that no conversion is still
    // running during the comparison. A std::thread destroyed while joinable would also end the
    // program.
    for (std::thread& w : workers) w.join();
    EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), before);
}

TEST(ChipNames, SerialTypeAndChipNumber) {
    CHWParamRcvGeneral p;
    // Types 1 to 3 are stored as type << 4 with bit 0 set, so 2 becomes 0x21. The value 4 is
    // stored as it is, and 0x151 keeps only its low byte, 0x51.
    const std::vector<std::pair<int, int>> serial = {{0, 0},    {1, 0x11}, {2, 0x21},
                                                     {3, 0x31}, {4, 4},    {0x151, 0x51}};
    for (const auto& c : serial) {
        EXPECT_EQ(p.SetSerialType(c.first), c.second) << c.first;  // the byte stored
        EXPECT_EQ(p.m_serialType, c.second) << c.first;
    }
    p.SetSerialType(2);
    EXPECT_EQ(p.GetSerialType(), 2);
    // The type in the upper bits counts only while bit 0 is set. 0x21 reads back as 2, but 0x20
    // reads back as 0.
    p.m_serialType = 0x20;
    EXPECT_EQ(p.GetSerialType(), 0);

    // 64x64 card of 32x32 modules, scan 32: one-scan length 32, 2 modules.
    p.m_serialType = 0;
    // The 64 pixels of the scan line are divided by the channels per chip: 64 / 16 = 4.
    p.m_chipType = 54;  // 16 channels
    EXPECT_EQ(p.GetCardScanLen(), 64);
    EXPECT_EQ(p.GetChipNumber(), 4);
    p.m_chipType = 205;  // 4 channels: 64 / 1 / 4
    EXPECT_EQ(p.GetChipNumber(), 16);
    p.m_maxWidth = 1024;  // 32 modules: 1024 / 4 = 256, capped to 31
    EXPECT_EQ(p.GetChipNumber(), 31);
    // Chip type 500 on its own gives a count of 0. The table in the next test shows the same code
    // giving 4 once extended code 82 supplies the channel count.
    p.m_chipType = 500;
    EXPECT_EQ(p.GetChipNumber(), 0);
}

// Serial chips count three channels per pixel; the segment length is divided
// before it is tripled (64 / 3 * 3 = 63, not 64), and 205 and 273 cap at 31.
TEST(ChipNames, ChipNumberBySerialSplitAndCode) {
    // The split flags set the number of segments in one scan line: 0 leaves it whole, 0x04 gives
    // four and 0x19 gives three. The width is the only size that changes, as the other card
    // settings keep their defaults.
    struct SCase {
        int chip, ex, serialType, splitFlags, width, expect;
    };
    // The third row fixes the order of the steps: 64 / 3 = 21, 21 x 3 = 63 and 63 / 16 = 3.
    // Tripling first would give 192 / 3 = 64 and then 4 chips. The last two rows sit on either
    // side of the cap: 32 is cut to 31, while 30 passes unchanged.
    const SCase cases[] = {
        {54, 0, 0x11, 0, 64, 12},     // 64 x 3 / 16
        {54, 0, 0, 0x04, 64, 1},      // 4 segments: 16 / 16
        {54, 0, 0x11, 0x19, 64, 3},   // 3 segments, serial: 21 x 3 / 16
        {54, 0, 0, 0x19, 64, 1},      // 21 / 16
        {192, 0, 0, 0, 64, 10},       // 6 channels: 64 / 6
        {500, 82, 0, 0, 64, 4},       // code 82 as the alternative: 16 channels
        {273, 0, 0, 0, 128, 31},      // 128 / 4 = 32: capped
        {273, 0, 0x11, 0, 96, 24},    // 96 / 4, serial not tripled
        {205, 0, 0, 0x04, 1024, 31},  // 1024 / 4 / 4 = 64: capped
        {205, 0, 0, 0x04, 512, 31},   // 512 / 4 / 4 = 32: capped
        {205, 0, 0, 0x04, 480, 30},   // 480 / 4 / 4
    };
    for (const SCase& c : cases) {
        // A new object for each row keeps the settings of one case out of the next.
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(c.chip);
        p.m_chipTypeEx = static_cast<uint16_t>(c.ex);
        p.m_serialType = static_cast<uint8_t>(c.serialType);
        p.m_splitFlags = static_cast<uint8_t>(c.splitFlags);
        p.m_maxWidth = static_cast<uint16_t>(c.width);
        EXPECT_EQ(p.GetChipNumber(), c.expect)
            << c.chip << " ex " << c.ex << " split " << c.splitFlags << " width " << c.width;
    }
}

// ---- row decoder ----------------------------------------------------------

TEST(Decoder, EnableOperationsEncodeKindAndOption) {
    // The run member is a plain function pointer, which the lambdas convert to because they
    // capture nothing. The decoder byte holds the kind in bits 3-7, and the option byte holds a
    // layout that depends on that kind.
    struct SCase {
        const char* what;
        void (*run)(CHWParamRcvGeneral&);
        uint8_t chip, option;
    };
    // ICN2018, ICND2019 and VOD5958 share decoder byte 0x18, so that byte alone can't tell them
    // apart. DP32019 with 1 and 3 stores 1 << 3 | 3 = 0x0B. SM5366 stores b in bit 0, a in bit 1
    // and c - 1 from bit 2 up, so 1, true and 2 give 2 + 1 + 4 = 7. TC6960 type 4 with both values
    // 1 stores 1 << 6 | 1 << 3 | 7 = 0x4F.
    const std::vector<SCase> cases = {
        {"ICN2018 type 7, b false",
         [](CHWParamRcvGeneral& p) { p.SetIsICN2018Enabled(true, false, 7); }, 0x18, 0x0F},
        {"ICND2019 type 2, b true",
         [](CHWParamRcvGeneral& p) { p.SetIsICND2019Enabled(true, true, 2); }, 0x18, 0x02},
        {"VOD5958 type 9 becomes 5",
         [](CHWParamRcvGeneral& p) { p.SetIsVOD5958Enabled(true, true, 9); }, 0x18, 0x05},
        {"ICN2013 type 2 mode 1", [](CHWParamRcvGeneral& p) { p.SetIsICN2013Enabled(true, 2, 1); },
         0x10, 0x05},
        {"ICN2013 odd type and mode",
         [](CHWParamRcvGeneral& p) { p.SetIsICN2013Enabled(true, 9, 9); }, 0x10, 0x0F},
        {"LS9739 direct type 5", [](CHWParamRcvGeneral& p) { p.SetIsSL9739Enabled(true, true, 5); },
         0x20, 0x05},
        {"LS9739 not direct type 3",
         [](CHWParamRcvGeneral& p) { p.SetIsSL9739Enabled(true, false, 3); }, 0x20, 0x18},
        {"LS9739 not direct other type",
         [](CHWParamRcvGeneral& p) { p.SetIsSL9739Enabled(true, false, 6); }, 0x20, 0x08},
        {"SM5366 a 1 b true c 2",
         [](CHWParamRcvGeneral& p) { p.SetIsSM5366Enabled(true, true, 1, 2); }, 0x28, 0x07},
        {"HX6158H type 1 b true",
         [](CHWParamRcvGeneral& p) { p.SetIsHX6158HEnabled(true, true, 1); }, 0x48, 15},
        {"HX6158H type 8 b false",
         [](CHWParamRcvGeneral& p) { p.SetIsHX6158HEnabled(true, false, 8); }, 0x48, 16},
        {"HX6158H type 9", [](CHWParamRcvGeneral& p) { p.SetIsHX6158HEnabled(true, false, 9); },
         0x48, 10},
        {"MBI5981 type 2", [](CHWParamRcvGeneral& p) { p.SetIsMBI5981Enabled(true, 2); }, 0x50, 1},
        {"MBI5981 type 7", [](CHWParamRcvGeneral& p) { p.SetIsMBI5981Enabled(true, 7); }, 0x50, 3},
        {"DP32019", [](CHWParamRcvGeneral& p) { p.SetIsDP32019Enabled(true, 1, 3); }, 0x58, 0x0B},
        {"DP32020", [](CHWParamRcvGeneral& p) { p.SetIsDP32020Enabled(true, 1, 2); }, 0x60, 0x0A},
        {"SM5368 a 3", [](CHWParamRcvGeneral& p) { p.SetIsSM5368Enabled(true, 3); }, 0x68, 0x08},
        {"D7266 a", [](CHWParamRcvGeneral& p) { p.SetIsD7266Enabled(true, 0x5C); }, 0x70, 0x5C},
        {"TC7239", [](CHWParamRcvGeneral& p) { p.SetIsTC7239Enabled(true); }, 0x78, 0},
        {"SL9736", [](CHWParamRcvGeneral& p) { p.SetIsSL9736Enabled(true, nullptr); }, 0x80, 0},
        {"SL9735", [](CHWParamRcvGeneral& p) { p.SetIsSL9735Enabled(true); }, 0x90, 0},
        {"TC6960 type 4 a 1 b 1",
         [](CHWParamRcvGeneral& p) { p.SetIsTC6960Enabled(true, 4, 1, 1); }, 0xA0, 0x4F},
        {"TC6960 type 5 adds nothing",
         [](CHWParamRcvGeneral& p) { p.SetIsTC6960Enabled(true, 5, 0, 2); }, 0xA0, 0x80},
    };
    for (const SCase& c : cases) {
        // Both bytes of a new object start at 0, so these rows show which bits an operation sets.
        // Which bits it clears can only be seen from a full byte, as in the next test.
        CHWParamRcvGeneral p;
        c.run(p);
        EXPECT_EQ(p.m_decodingChip, c.chip) << c.what;
        EXPECT_EQ(p.m_decodingChipOption, c.option) << c.what;
    }
}

// Each layout keeps the option bits it does not own; switching off keeps the
// options and bits 0-2 of the decoder byte. Both bytes start at 0xFF here.
TEST(Decoder, EnableOperationsKeepTheOtherOptionBits) {
    struct SCase {
        const char* what;
        void (*run)(CHWParamRcvGeneral&);
        uint8_t chip, option;
    };
    // An expected value is the kept part of 0xFF plus the new fields. For TC6960 that is 0x80 | 1
    // << 3 | 1 = 0x89, and for DP32019 it is 0xF0 | 1 << 3 | 3 = 0xFB. The decoder byte keeps bits
    // 0-2, so kind 0x10 reads 0x17. With c 0, SM5366 stores -1 << 2 as 0xFC, which also fills bits
    // 6-7, and a 1 adds 0x02 to make 0xFE.
    const std::vector<SCase> cases = {
        {"ICN2013 keeps bits 4-7", [](CHWParamRcvGeneral& p) { p.SetIsICN2013Enabled(true, 2, 1); },
         0x17, 0xF5},
        {"ICND2019 keeps bits 4-7",
         [](CHWParamRcvGeneral& p) { p.SetIsICND2019Enabled(true, true, 2); }, 0x1F, 0xF2},
        {"LS9739 direct keeps bits 3-7",
         [](CHWParamRcvGeneral& p) { p.SetIsSL9739Enabled(true, true, 5); }, 0x27, 0xFD},
        {"LS9739 direct type 8 clears bits 0-2",
         [](CHWParamRcvGeneral& p) { p.SetIsSL9739Enabled(true, true, 8); }, 0x27, 0xF8},
        {"LS9739 not direct sets only bits 3-4",
         [](CHWParamRcvGeneral& p) { p.SetIsSL9739Enabled(true, false, 2); }, 0x27, 0xF7},
        {"LS9739 not direct type 0",
         [](CHWParamRcvGeneral& p) { p.SetIsSL9739Enabled(true, false, 0); }, 0x27, 0xE7},
        {"SM5366 keeps bits 6-7",
         [](CHWParamRcvGeneral& p) { p.SetIsSM5366Enabled(true, false, 1, 2); }, 0x2F, 0xC6},
        {"SM5366 c 0 wraps in 8 bits",
         [](CHWParamRcvGeneral& p) { p.SetIsSM5366Enabled(true, false, 1, 0); }, 0x2F, 0xFE},
        {"HX6158H keeps bits 5-7",
         [](CHWParamRcvGeneral& p) { p.SetIsHX6158HEnabled(true, true, 3); }, 0x4F, 0xED},
        {"MBI5981 keeps bits 2-7", [](CHWParamRcvGeneral& p) { p.SetIsMBI5981Enabled(true, 2); },
         0x57, 0xFD},
        {"DP32019 keeps bits 4-7", [](CHWParamRcvGeneral& p) { p.SetIsDP32019Enabled(true, 1, 3); },
         0x5F, 0xFB},
        {"DP32020 keeps bits 4-7", [](CHWParamRcvGeneral& p) { p.SetIsDP32020Enabled(true, 0, 1); },
         0x67, 0xF1},
        {"SM5368 writes the whole byte",
         [](CHWParamRcvGeneral& p) { p.SetIsSM5368Enabled(true, 3); }, 0x6F, 0x08},
        {"TC6960 keeps only bit 7",
         [](CHWParamRcvGeneral& p) { p.SetIsTC6960Enabled(true, 1, 1, 0); }, 0xA7, 0x89},
        {"SM5266 has no layout", [](CHWParamRcvGeneral& p) { p.SetIsSM5266Enabled(true); }, 0x0F,
         0xFF},
        {"DP32019 off keeps the options",
         [](CHWParamRcvGeneral& p) { p.SetIsDP32019Enabled(false, 1, 3); }, 0x07, 0xFF},
        {"ICN2013 off keeps the options",
         [](CHWParamRcvGeneral& p) { p.SetIsICN2013Enabled(false, 1, 0); }, 0x07, 0xFF},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        // The two bytes have to be filled before the operation runs, since the test is about what
        // it leaves behind.
        p.m_decodingChip = 0xFF;
        p.m_decodingChipOption = 0xFF;
        c.run(p);
        EXPECT_EQ(p.m_decodingChip, c.chip) << c.what;
        EXPECT_EQ(p.m_decodingChipOption, c.option) << c.what;
    }
}

TEST(Decoder, PredicatesKeepLowBitsAndFlags) {
    CHWParamRcvGeneral p;
    // ICND2019 and ICN2018 store the same kind, so each predicate has to look beyond it. Setting
    // one must turn the others off.
    p.SetIsICND2019Enabled(true, true, 2);
    EXPECT_TRUE(p.IsHasICND2019());
    EXPECT_FALSE(p.IsHasICN2018());
    EXPECT_FALSE(p.IsHasVOD5958());
    p.SetIsICN2018Enabled(true, false, 7);
    EXPECT_TRUE(p.IsHasICN2018());

    // With bits 0-2 already set, enabling gives 0x98 | 0x07 = 0x9F and disabling gives 0x07 back.
    // This start value can't show that the operation sets bit 2 itself; the last test of the file
    // starts from 0x03 for that.
    p.m_decodingChip = 0x07;
    p.SetIsGM5018Enabled(true);
    EXPECT_EQ(p.m_decodingChip, 0x9F);
    EXPECT_TRUE(p.IsHasGM5018());
    p.SetIsGM5018Enabled(false);
    EXPECT_EQ(p.m_decodingChip, 0x07);

    // Enabling adds kind 0x08 to the low bits, 0x08 | 0x05 = 0x0D, and leaves the option byte
    // alone in both directions.
    p.m_decodingChip = 0x05;
    p.m_decodingChipOption = 0x33;
    p.SetIsSM5266Enabled(true);
    EXPECT_EQ(p.m_decodingChip, 0x0D);
    EXPECT_TRUE(p.IsHasSM5266());
    p.SetIsSM5266Enabled(false);
    EXPECT_EQ(p.m_decodingChip, 0x05);
    EXPECT_EQ(p.m_decodingChipOption, 0x33) << "switching off keeps the options";

    // This variant stores its value in the second option byte, with bit 7 as the enabled mark:
    // 0x80 | 0x0A = 0x8A. Bit 4 of the argument 0x1A does not reach the byte.
    p.SetIsSL9739EnabledEx(true, 0x1A);
    EXPECT_EQ(p.m_decodingChipOption2, 0x8A);
    EXPECT_TRUE(p.IsHasSL9739());
    EXPECT_TRUE(p.IsLS973xSerialDecodingChip());

    // MBI5988 is marked by bit 7 of byte 2 in the decoder parameter block, not by a kind in the
    // decoder byte. It can therefore be on together with any decoder kind set below.
    p.SetIsMBI5988Enabled(true, 1);
    EXPECT_EQ((*p.m_pDecodeParam)[2] & 0x80, 0x80);
    EXPECT_TRUE(p.IsHasMBI5988());

    // Byte ranges of TC7239 and SL9736.
    for (int v : {0x78, 0x7F}) {
        p.m_decodingChip = static_cast<uint8_t>(v);
        EXPECT_TRUE(p.IsHasTC7239()) << v;
    }
    // 0x87 is the top of the range 0x80-0x87, where bits 0-2 don't change the kind. SL9736 also
    // counts among the LS973x serial decoders.
    p.m_decodingChip = 0x87;
    EXPECT_TRUE(p.IsHasSL9736());
    EXPECT_TRUE(p.IsLS973xSerialDecodingChip());

    // The question is put as a negative, so true means that no such decoder was found. The MBI5988
    // mark set above is still on, yet 0x00 answers true, so that mark is not one of the things
    // looked at.
    const std::vector<std::pair<int, bool>> other = {{0x00, true},  {0x40, true},  {0x88, true},
                                                     {0xB0, true},  {0xF8, true},  {0x18, false},
                                                     {0x98, false}, {0x08, false}, {0xA8, false}};
    for (const auto& c : other) {
        p.m_decodingChip = static_cast<uint8_t>(c.first);
        EXPECT_EQ(p.IsNotHasOtherDecodingChip(), c.second) << c.first;
    }

    p.SetIsHX6158HEnabled(true, true, 1);  // option 15
    // The time is option x 40 + 40, here 640. Once the decoder byte no longer names HX6158H the
    // answer is 0, whatever the option byte still holds.
    EXPECT_EQ(p.GetHX6158BKTime(), 15u * 40 + 40);
    p.m_decodingChip = 0;
    EXPECT_EQ(p.GetHX6158BKTime(), 0u);
}

TEST(Decoder, DisplayNames) {
    struct SCase {
        const char* what;
        void (*set)(CHWParamRcvGeneral&);
        const char* name;
    };
    // In a new object the scan group flag makes the name come from the selector flags, with "138"
    // when none is set. With the flag at 0, the name comes from the decoder and option bytes. Two
    // decoders that can be enabled, SL9736 and GM5018, still show "no decoding", so the text must
    // not be used to decide whether a decoder is configured.
    const std::vector<SCase> cases = {
        {"selectors, none set", [](CHWParamRcvGeneral&) {}, "138"},
        {"selector 7258", [](CHWParamRcvGeneral& p) { p.m_bDecoder7258 = true; }, "7258"},
        {"selector 2", [](CHWParamRcvGeneral& p) { p.m_decoderSel[1] = true; }, "LS9739 yin"},
        {"selector 11 is not tested",
         [](CHWParamRcvGeneral& p) {
             // The selector numbers in the names count from 1, so index 10 is selector 11. Setting
             // it as well as index 15 shows that the search passes over it and goes on to the
             // later one.
             p.m_decoderSel[10] = true;
             p.m_decoderSel[15] = true;
         },
         "HX6158H"},
        {"kind 0", [](CHWParamRcvGeneral& p) { p.m_scanGroupFlag = 0; }, "no decoding"},
        {"595",
         [](CHWParamRcvGeneral& p) {
             // The byte for the decoder kind is still 0 here. The option byte alone changes "no
             // decoding" into "595".
             p.m_scanGroupFlag = 0;
             p.m_decodingChipOption = 1;
         },
         "595"},
        {"DM5953",
         [](CHWParamRcvGeneral& p) {
             p.m_scanGroupFlag = 0;
             p.m_decodingChip = 0x0C;
         },
         "DM5953/5958"},
        {"ICN2018 plain",
         [](CHWParamRcvGeneral& p) {
             p.m_scanGroupFlag = 0;
             p.SetIsICN2018Enabled(true, true, 1);
         },
         "ICN2018"},
        {"VOD5958",
         [](CHWParamRcvGeneral& p) {
             p.m_scanGroupFlag = 0;
             p.SetIsVOD5958Enabled(true, true, 1);
         },
         "VOD5958"},
        {"LS9739",
         [](CHWParamRcvGeneral& p) {
             p.m_scanGroupFlag = 0;
             p.SetIsSL9739Enabled(true, true, 0);
         },
         "LS9739"},
        {"TC6960",
         [](CHWParamRcvGeneral& p) {
             p.m_scanGroupFlag = 0;
             p.SetIsTC6960Enabled(true, 1, 0, 0);
         },
         "TC6960"},
        {"SL9736 has no name",
         [](CHWParamRcvGeneral& p) {
             p.m_scanGroupFlag = 0;
             p.m_decodingChip = 0x80;
         },
         "no decoding"},
        {"GM5018 with bit 2",
         [](CHWParamRcvGeneral& p) {
             p.m_scanGroupFlag = 0;
             p.SetIsGM5018Enabled(true);
         },
         "no decoding"},
    };
    for (const SCase& c : cases) {
        CHWParamRcvGeneral p;
        c.set(p);
        char buf[32];
        std::memset(buf, 0, sizeof buf);
        EXPECT_EQ(p.GetShowDecodingTypeName(buf, sizeof buf), 0u);
        EXPECT_STREQ(buf, c.name) << c.what;
    }
    CHWParamRcvGeneral p;
    EXPECT_EQ(p.GetShowDecodingTypeName(nullptr, 4), 0xE0830000u);
}

// ---- chip families ----------------------------------------------------------

// The fixture names, per query, the chip codes of each answer.
struct SFamilyFixture {
    // The first map holds predicates checked against the chip type, the second those checked
    // against the extended chip type. Both use the method's name as the key.
    std::map<std::string, std::set<int>> chipSets, exSets;
    std::map<std::string, std::map<int, std::set<int>>> valued;  // query -> value -> codes
};

// A row reads: kind, name, then the codes, all separated by blanks. The kinds "chip" and "ex" are
// predicate sets. Any other kind is taken as a query name, and its second word must then be a
// number, or std::stoi throws.
SFamilyFixture LoadFamilies() {
    SFamilyFixture f;
    std::istringstream in(Fixture("chip_families.txt"));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        std::string kind, name;
        l >> kind >> name;
        // The set is stored even if no codes follow, so a predicate that is false for every code
        // still has an entry to look up. A second row with the same kind and name replaces the
        // first; the two are not merged.
        std::set<int> codes;
        int c;
        while (l >> c) codes.insert(c);
        if (kind == "chip")
            f.chipSets[name] = codes;
        else if (kind == "ex")
            f.exSets[name] = codes;
        else
            f.valued[kind][std::stoi(name)] = codes;
    }
    return f;
}

// The label is made from the method's own name and is also the fixture key. Renaming a classifier
// method therefore means renaming its fixture row as well.
#define FAMILY(name) \
    { #name, &CChipTypeClassify::name }

TEST(ChipFamilies, SetPredicatesOverAllCodes) {
    const SFamilyFixture f = LoadFamilies();
    using Pred = bool (CChipTypeClassify::*)();
    const std::vector<std::pair<std::string, Pred>> chipPreds = {
        FAMILY(Is1812_1804Type),
        FAMILY(IsICN2055Series),
        FAMILY(IsICN2053Series),
        FAMILY(IsICN2076Series),
        FAMILY(IsICN2200Series),
        FAMILY(IsICND2112Type),
        FAMILY(IsICND2163Type),
        FAMILY(IsCNS7153Type),
        FAMILY(IsMBI5264Series),
        FAMILY(IsMBI5850Series),
        FAMILY(IsMBI5125Series),
        FAMILY(IsMBI5253Series),
        FAMILY(IsMBI5254Series),
        FAMILY(IsMBI5353BSeries),
        FAMILY(IsDP5525Series),
        FAMILY(IsDP3263Series),
        FAMILY(IsSM16389Series),
        FAMILY(IsSM16259Series),
        FAMILY(IsSM16159Series),
        FAMILY(IsSM16188PSeries),
        FAMILY(IsSM16803Series),
        FAMILY(IsSM16813PSeries),
        FAMILY(IsTLC6983Series),
        FAMILY(IsTLC5971Series),
        FAMILY(IsHX8864Series),
        FAMILY(IsUCSChipSerail),
        FAMILY(IsSC6660SeriesChip),
        FAMILY(IsSC6618SeriesChip),
        FAMILY(IsSC6618MultiChip),
        FAMILY(IsShixinReducedChip),
        FAMILY(IsLS9929Series),
        FAMILY(IsLS9929Type),
        FAMILY(IsLS9935Type),
        FAMILY(IsLS9917Series),
        FAMILY(IsLS9960Type),
        FAMILY(IsLS9961Type),
        FAMILY(IsSCL8060Chip),
        FAMILY(IsSCL8080Series),
        FAMILY(IsSUM2028Series),
        FAMILY(IsSUM2033Series),
        FAMILY(IsSUM2131Series),
        FAMILY(IsMY9748Series),
        FAMILY(IsMY9758Series),
        FAMILY(IsFM6128Series),
        FAMILY(IsHBS1910Series),
        FAMILY(IsDM413Series),
        FAMILY(IsCFD555ASeries),
        FAMILY(IsD8027Series),
        FAMILY(IsGW6808Series),
        FAMILY(IsXM11202GSeries),
        FAMILY(IsTM2908Series),
        FAMILY(IsAXS6018Series),
        FAMILY(IsNormalChipSerail),
        FAMILY(IsNormalChipInclueSerail),
        FAMILY(IsNeedDestroyWndWhenUpdate),
        FAMILY(IsNeedDropGrayWhenCalGammaTable),
        FAMILY(IsSoftSyncPWMChip),
        FAMILY(IsSpecialNotPWMType),
        FAMILY(IsSupportNormalScanMethod),
        FAMILY(IsNeedExChangeReg3),
        FAMILY(IsNeedExChangeReg2),
        FAMILY(IsLampDclkSeries),
        FAMILY(IsNormalChip),
        FAMILY(IsPWMChip),
        FAMILY(IsHasGCLKRatioSetting),
        FAMILY(IsSupportColorChange),
        FAMILY(IsSupportNewColorExchange),
        FAMILY(IsLampChip),
        FAMILY(IsFixationSerialFrequency),
        FAMILY(IsMultiRegisterChip)};
    // This comparison catches a fixture row that has no predicate in the list. The opposite case,
    // a predicate without a row, makes at() throw further down.
    ASSERT_EQ(f.chipSets.size(), chipPreds.size());
    CHWParamRcvGeneral p;
    // The classifier is built once from a pointer to the model and reads it at each call, so
    // changing the model's fields is enough to ask about another chip. The model must outlive it.
    CChipTypeClassify classify(&p);
    for (const auto& pred : chipPreds) {
        const std::set<int>& yes = f.chipSets.at(pred.first);
        for (int code = 0; code < 300; ++code) {
            p.m_chipType = static_cast<uint16_t>(code);
            EXPECT_EQ((classify.*pred.second)(), yes.count(code) == 1)
                << pred.first << " code " << code;
        }
    }
    const std::vector<std::pair<std::string, Pred>> exPreds = {
        FAMILY(IsFM6356Series), FAMILY(IsFM6363Series), FAMILY(IsFM6565Series),
        FAMILY(IsSM16388Series)};
    // The loop above leaves the chip type at 299. It goes back to 0 so that only the extended code
    // varies from here on.
    p.m_chipType = 0;
    for (const auto& pred : exPreds) {
        const std::set<int>& yes = f.exSets.at(pred.first);
        for (int code = 0; code < 300; ++code) {
            p.m_chipTypeEx = static_cast<uint16_t>(code);
            EXPECT_EQ((classify.*pred.second)(), yes.count(code) == 1)
                << pred.first << " extended code " << code;
        }
    }
}

TEST(ChipFamilies, CodeQueriesOverAllCodes) {
    const SFamilyFixture f = LoadFamilies();
    using Query = int (CChipTypeClassify::*)();
    // The third member is the answer for codes that the fixture doesn't list. The fixture then
    // needs only the exceptions, such as chips whose channel count is not 16.
    const std::vector<std::tuple<std::string, Query, int>> queries = {
        {"reg", &CChipTypeClassify::GetChipRegisterType, 0},
        {"maxscan", &CChipTypeClassify::GetChipMaxScanMode, 64},
        {"channels", &CChipTypeClassify::GetChipChannals, 16},
        {"special", &CChipTypeClassify::GetISSpecialParamSetType, -1},
        {"send", &CChipTypeClassify::GetChipDataSendType, 0},
        {"graycal", &CChipTypeClassify::GetGrayLevelCalType, 19}};
    CHWParamRcvGeneral p;
    CChipTypeClassify classify(&p);
    for (const auto& q : queries) {
        const auto& byValue = f.valued.at(std::get<0>(q));
        for (int code = 0; code < 300; ++code) {
            p.m_chipType = static_cast<uint16_t>(code);
            int expected = std::get<2>(q);
            // The values are visited in ascending order and the search doesn't stop at a hit. A
            // code listed under two values would be expected to give the larger one.
            for (const auto& v : byValue)
                if (v.second.count(code)) expected = v.first;
            EXPECT_EQ((classify.*std::get<1>(q))(), expected) << std::get<0>(q) << " code " << code;
        }
    }
    // Predicates given by the codes that answer false.
    const std::set<int>& notFull = f.valued.at("notfull").at(0);
    const std::set<int>& noButton = f.valued.at("button").at(0);
    for (int code = 0; code < 300; ++code) {
        // This query takes the code as an argument, whereas the button query next to it reads the
        // configured chip type. That is why the model is changed only between the two.
        EXPECT_EQ(classify.IsSuppotNotFullColor(code), notFull.count(code) == 0) << code;
        p.m_chipType = static_cast<uint16_t>(code);
        EXPECT_EQ(classify.IsShowChipParamButton(), noButton.count(code) == 0) << code;
    }
    const std::vector<std::pair<int, int>> serial = {{1, 1},   {2, 2},   {3, 3}, {131, 3},
                                                     {197, 3}, {199, 3}, {0, 0}, {4, 0}};
    for (const auto& c : serial) {
        p.m_chipType = static_cast<uint16_t>(c.first);
        EXPECT_EQ(classify.GetChipSerialType(), c.second) << c.first;
    }
    const std::vector<std::pair<int, int>> dbuf = {{162, 2}, {238, 2}, {184, 3}, {0, 0}, {10, 0}};
    for (const auto& c : dbuf) {
        p.m_chipType = static_cast<uint16_t>(c.first);
        EXPECT_EQ(classify.GetDoubleBufRegCount(), c.second) << c.first;
    }
    const auto& base = f.valued.at("base");
    // The range starts below 0 because this query takes any int. A result of -1 means that the
    // code has no base type, which is what unlisted codes must give.
    for (int code = -2; code < 300; ++code) {
        int expected = -1;
        for (const auto& v : base)
            if (v.second.count(code)) expected = v.first;
        EXPECT_EQ(classify.GetChipBaseType(code), expected) << "base " << code;
    }
}

// One model is carried through all the blocks, so each setting stays in force until a later line
// changes it. When adding or moving a block, check the fields left by the ones before it.
TEST(ChipFamilies, QueriesThatReadOtherSettings) {
    CHWParamRcvGeneral p;
    CChipTypeClassify c(&p);

    // Serial chip: false for 0, true for 1-3 whatever the byte holds.
    p.m_serialType = 0xFF;
    p.m_chipType = 0;
    EXPECT_FALSE(c.IsSerialChipEx());
    p.m_serialType = 0;
    p.m_chipType = 2;
    EXPECT_TRUE(c.IsSerialChipEx());
    p.m_chipType = 9;
    // For code 9 the byte 0x01 has nothing in bits 4-6 and gives false, while 0x40 gives true. The
    // same 0x40 then gives false for code 133, which reads bit 0.
    p.m_serialType = 0x01;
    EXPECT_FALSE(c.IsSerialChipEx()) << "codes 4-15 read bits 4-6";
    p.m_serialType = 0x40;
    EXPECT_TRUE(c.IsSerialChipEx());
    p.m_chipType = 133;
    EXPECT_FALSE(c.IsSerialChipEx()) << "others read bit 0";
    p.m_serialType = 0x01;
    EXPECT_TRUE(c.IsSerialChipEx());

    // Double-buffer scan.
    p.m_chipType = 10;
    p.m_scanMethod = 2;
    EXPECT_TRUE(c.IsDoubleBufScan());
    // An extended code of 271 cancels the answer that code 10 with scan method 2 gives. It is set
    // back before the normal-scan flag is tried, so that each cause is seen alone.
    p.m_chipTypeEx = 271;
    EXPECT_FALSE(c.IsDoubleBufScan());
    p.m_chipTypeEx = 0;
    p.m_bNormalScanMethod = true;
    EXPECT_FALSE(c.IsDoubleBufScan());
    p.m_bNormalScanMethod = false;
    // Code 276 answers true even with scan method 0. For this chip, bit 2 of custom byte 2
    // switches it off.
    p.m_chipType = 276;
    p.m_scanMethod = 0;
    EXPECT_TRUE(c.IsDoubleBufScan());
    p.m_chipCustom[2] = 0x04;
    EXPECT_FALSE(c.IsDoubleBufScan());

    // MBI5124 scan only without gray extension.
    p.m_chipType = 6;
    EXPECT_TRUE(c.IsMBI5124Scan());
    p.m_bNormalScanMethod = true;
    EXPECT_FALSE(c.IsMBI5124Scan());
    // The flag would change later answers if it stayed on, because the blocks below share this
    // model.
    p.m_bNormalScanMethod = false;

    // High refresh: always for the listed chips, by scan method for 0-15.
    p.m_chipType = 5;
    p.m_scanMethod = 0;
    EXPECT_FALSE(c.IsHighRefreshValid());
    p.m_scanMethod = 1;
    EXPECT_TRUE(c.IsHighRefreshValid());
    // The scan method is still 1 in both loops. Code 16, the first past the range 0-15, is false
    // all the same, which shows that the method no longer decides there.
    for (int code : {87, 160, 190, 276}) {
        p.m_chipType = static_cast<uint16_t>(code);
        EXPECT_TRUE(c.IsHighRefreshValid()) << code;
    }
    for (int code : {187, 191, 272, 16}) {
        p.m_chipType = static_cast<uint16_t>(code);
        EXPECT_FALSE(c.IsHighRefreshValid()) << code;
    }

    // Largest scan mode: extended-chip overrides, then the decoder cap.
    p.m_chipType = 16;
    p.m_chipTypeEx = 121;
    EXPECT_EQ(c.GetChipMaxScanMode(), 128);
    p.SetIsSM5266Enabled(true);
    EXPECT_EQ(c.GetChipMaxScanMode(), 32);
    // Clearing the decoder byte removes the SM5266 cap, so the 80 below is the value of code 269
    // itself. Decoder mode 1 then brings it down to 32 by a second route.
    p.m_decodingChip = 0;
    p.m_chipTypeEx = 0;
    p.m_chipType = 269;
    EXPECT_EQ(c.GetChipMaxScanMode(), 80);
    p.m_wDecoderMode = 1;
    EXPECT_EQ(c.GetChipMaxScanMode(), 32);
    p.m_wDecoderMode = 0;
    p.m_chipTypeEx = 63;
    EXPECT_EQ(c.GetChipMaxScanMode(), 1);
    p.m_chipTypeEx = 0;

    // Register layout overrides by the extended chip.
    p.m_chipType = 6;
    p.m_chipTypeEx = 63;
    EXPECT_EQ(c.GetChipRegisterType(), 3);
    // Code 47 gives layout 4 by itself and 3 with extended code 258, so the override belongs to
    // the pair and not to the base chip.
    p.m_chipType = 47;
    p.m_chipTypeEx = 258;
    EXPECT_EQ(c.GetChipRegisterType(), 3);
    p.m_chipTypeEx = 0;
    EXPECT_EQ(c.GetChipRegisterType(), 4);

    // Data-send type 1 chips give 2 with extended CS2033 or DP3246.
    p.m_chipType = 133;
    p.m_chipTypeEx = 230;
    EXPECT_EQ(c.GetChipDataSendType(), 2);
    p.m_chipTypeEx = 0;
    EXPECT_EQ(c.GetChipDataSendType(), 1);

    // Gray-level calculation type: the SC6660 without its binding is 19.
    const std::vector<std::pair<int, int>> grayTypes = {
        {144, 19}, {53, 8},  {71, 14},  {114, 18}, {269, 18}, {122, 17}, {129, 13},
        {133, 3},  {206, 3}, {187, 12}, {191, 15}, {193, 5},  {201, 6},  {203, 10},
        {215, 10}, {207, 4}, {214, 7},  {229, 11}, {0, 19}};
    for (const auto& g : grayTypes) {
        p.m_chipType = static_cast<uint16_t>(g.first);
        EXPECT_EQ(c.GetGrayLevelCalType(), g.second) << g.first;
    }
    // Code 0 has just given the default 19, so the 16 here comes from extended code 118 alone.
    p.m_chipType = 0;
    p.m_chipTypeEx = 118;
    EXPECT_EQ(c.GetGrayLevelCalType(), 16);
    p.m_chipTypeEx = 0;

    // MBI5754 library mode.
    p.m_chipType = 224;
    // Bit 1 turns the mode on, but only while bit 0 is clear: 0x02 answers true and 0x03 false.
    p.m_chipCustomPlus[0] = 0x02;
    EXPECT_TRUE(c.IsMBI5754SeriesDLLMode());
    p.m_chipCustomPlus[0] = 0x03;
    EXPECT_FALSE(c.IsMBI5754SeriesDLLMode());

    // Multi-register through the decoder or the extended chip.
    p.m_chipType = 0;
    // This false answer is the baseline for the block. Each true answer after it then comes from
    // the one thing just set, and the decoder byte is cleared before the extended code is tried.
    EXPECT_FALSE(c.IsMultiRegisterChip());
    p.SetIsSL9737Enabled(true, nullptr);
    EXPECT_TRUE(c.IsMultiRegisterChip());
    p.m_decodingChip = 0;
    p.m_chipTypeEx = 247;
    EXPECT_TRUE(c.IsMultiRegisterChip());
    p.m_chipTypeEx = 0;
    p.m_decodingChip = 0x80;
    EXPECT_TRUE(c.IsMultiRegisterDecodingChip());
    p.m_decodingChip = 0;

    // 16-bit gray sending.
    for (int code : {133, 94, 272}) {
        p.m_chipType = static_cast<uint16_t>(code);
        EXPECT_TRUE(c.IsNeed16BitGrayWhenSend()) << code;
    }
    p.m_chipType = 0;
    EXPECT_FALSE(c.IsNeed16BitGrayWhenSend());
    p.m_chipTypeEx = 265;
    EXPECT_TRUE(c.IsNeed16BitGrayWhenSend());
    p.m_chipTypeEx = 0;
}

TEST(ChipFamilies, DialogAndPositionQueries) {
    CHWParamRcvGeneral p;
    CChipTypeClassify c(&p);
    // With chip type 0 the position 44 answers true, as checked below. The false answers here are
    // therefore caused by code 226 and by extended code 266, not by the position.
    p.m_chipType = 226;
    EXPECT_FALSE(c.IsNeedMovePopupDlg(44));
    p.m_chipType = 0;
    p.m_chipTypeEx = 266;
    EXPECT_FALSE(c.IsNeedMovePopupDlg(44));
    p.m_chipTypeEx = 0;
    EXPECT_TRUE(c.IsNeedMovePopupDlg(44));
    EXPECT_TRUE(c.IsNeedMovePopupDlg(22));
    // An unlisted position answers false.
    EXPECT_FALSE(c.IsNeedMovePopupDlg(999));
    p.m_chipType = 273;
    EXPECT_FALSE(c.IsNeedMovePopupDlg(114));
    p.m_chipType = 196;
    EXPECT_FALSE(c.IsNeedMovePopupDlg(12));

    // Parameter button.
    const std::vector<std::tuple<int, int, bool>> button = {
        {3, 0, false},   {277, 0, false},  {4, 0, true},   {276, 0, true}, {6, 160, false},
        {6, 0, true},    {11, 161, false}, {11, 0, true},  {29, 0, false}, {102, 0, false},
        {113, 0, false}, {114, 0, true},   {271, 0, false}};
    for (const auto& b : button) {
        p.m_chipType = static_cast<uint16_t>(std::get<0>(b));
        p.m_chipTypeEx = static_cast<uint16_t>(std::get<1>(b));
        EXPECT_EQ(c.IsShowChipParamButton(), std::get<2>(b))
            << std::get<0>(b) << "/" << std::get<1>(b);
    }
    p.m_chipTypeEx = 0;

    // The two lists meet at the borders of the ranges: 13 and 14, 164 and 165, 172 and 173, 184
    // and 185. A comparison that is off by one shows up here by its code.
    for (int code : {4, 13, 78, 160, 164, 173, 179, 184, 259})
        EXPECT_FALSE(c.IsSuppotNotFullColor(code)) << code;
    for (int code : {0, 14, 165, 172, 185}) EXPECT_TRUE(c.IsSuppotNotFullColor(code)) << code;

    // Extended chip to its driving chip's table index.
    int pos = 12345;
    EXPECT_EQ(c.GetChipTypeExPosition(160, pos), CHWParamRcvGeneral::FindClipType(6));
    EXPECT_EQ(pos, CHWParamRcvGeneral::FindClipType(6));
    // Code 6 is not an extended chip, so the position passed in is left alone and returned
    // unchanged. A caller must set it to something sensible beforehand.
    pos = 77;
    EXPECT_EQ(c.GetChipTypeExPosition(6, pos), 77);
    const std::vector<std::pair<int, int>> drives = {
        {61, 53},   {95, 10},   {173, 11},  {113, 67},  {70, 211},  {262, 194}, {82, 46},
        {85, 9},    {115, 229}, {118, 86},  {121, 228}, {265, 129}, {136, 132}, {258, 47},
        {170, 13},  {185, 162}, {175, 168}, {186, 184}, {189, 91},  {208, 200}, {247, 133},
        {225, 193}, {234, 218}, {252, 207}, {260, 215}, {266, 226}, {271, 87}};
    for (const auto& d : drives) {
        // -5 is neither a table index nor the -1 of a failed search. A code without a mapping
        // would leave it in place and fail the comparison.
        pos = -5;
        c.GetChipTypeExPosition(d.first, pos);
        EXPECT_EQ(pos, CHWParamRcvGeneral::FindClipType(d.second)) << d.first;
    }
}

TEST(ChipFamilies, ModelForwardersAnswerLikeTheClassifier) {
    CHWParamRcvGeneral p;
    // These calls go through the model's own methods with no classifier built by the test. They
    // check that the forwarding reaches the answers tested above, such as register layout 8 for an
    // ICN2053.
    p.m_chipType = 133;
    EXPECT_TRUE(p.IsICN2053Series());
    EXPECT_TRUE(p.IsPWMChip());
    EXPECT_TRUE(p.IsUseSelfGCK());
    EXPECT_EQ(p.GetChipRegisterType(), 8);
    EXPECT_EQ(p.GetScanMethod_Low(), 0) << "PWM chips report scan method 0";
    p.m_chipType = 16;
    EXPECT_EQ(p.GetElseLuminanceLevelDec(), 10);
    p.m_chipType = 0;
    EXPECT_EQ(p.GetElseLuminanceLevelDec(), 0);
    EXPECT_EQ(p.GetScanMethod_Low(), 2);
    // The configuration's gamma method: 1 for an ICN2053, 2 for the default.
    p.ResetGammaCalcMethod();
    EXPECT_EQ(p.m_gammaCalcMethod, 2);
    // The method is set to 0, which neither chip gives, so the 1 that follows must have been
    // written by the reset. The reset picks the method from the chip type, so it has to be called
    // after that is set.
    p.m_gammaCalcMethod = 0;
    p.m_chipType = 133;
    p.ResetGammaCalcMethod();
    EXPECT_EQ(p.m_gammaCalcMethod, 1);
    p.m_chipType = 0;
    p.ResetGammaCalcMethod();
    EXPECT_EQ(p.m_gammaCalcMethod, 2);
}

}  // namespace

// Regression: a count of 0 shifted −1 left, which is undefined (the
// sanitizer build stops on it); it wraps as the option byte does.
TEST(Decoder, ZeroCountsWrapInTheOptionByte) {
    CHWParamRcvGeneral g;
    // With 0 the stored count is 0 - 1 = -1, and -1 << 2 cut to 8 bits is 0xFC. The two zero
    // arguments add nothing to it.
    g.SetIsSM5366Enabled(true, false, 0, 0);
    EXPECT_EQ(g.m_decodingChipOption, 0xFC);
    // The order matters: this call keeps bits 6-7, which only the wrapped count before it has set.
    // On a new object the result would be 0x07 instead of 0xC7.
    g.SetIsSM5366Enabled(true, true, 1, 2);
    EXPECT_EQ(g.m_decodingChipOption, 0xC0 | 0x02 | 0x01 | 0x04);  // bits 6-7 kept from before
    g.SetIsSM5368Enabled(true, 0);
    EXPECT_EQ(g.m_decodingChipOption, 0xFC);
    // SM5368 writes the whole byte, so nothing remains of the 0xFC before it and the result is
    // just (3 - 1) << 2 = 8.
    g.SetIsSM5368Enabled(true, 3);
    EXPECT_EQ(g.m_decodingChipOption, 0x08);
}

// Rows of the decoder table and of the chip count the cases above leave out.
TEST(Decoder, RemainingRowsOfTheTables) {
    {
        CHWParamRcvGeneral p;
        // With the flag at 0 the name is taken from the decoder byte, which the loop writes
        // directly without going through an enable operation.
        p.m_scanGroupFlag = 0;
        const struct {
            uint8_t byte;
            const char* name;
        } names[] = {{0x38, "FM7261"}, {0x28, "SM5366"}};
        for (const auto& c : names) {
            p.m_decodingChip = c.byte;
            char buf[32] = {};
            ASSERT_EQ(p.GetShowDecodingTypeName(buf, sizeof buf), 0u);
            EXPECT_STREQ(buf, c.name);
        }
    }
    // These rows complete the type mappings. ICN2018 type 8 falls back to 5, while 6 is kept.
    // HX6158H with b true stores 16 minus the type, so 6 gives 10 and 5 gives 11. TC6960 type 3
    // stores 4 in its low bits.
    const struct {
        const char* what;
        std::function<void(CHWParamRcvGeneral&)> enable;
        uint8_t option;  // from 0
    } options[] = {
        {"ICN2018 type 6", [](CHWParamRcvGeneral& p) { p.SetIsICN2018Enabled(true, true, 6); }, 6},
        {"ICN2018 type 8", [](CHWParamRcvGeneral& p) { p.SetIsICN2018Enabled(true, true, 8); }, 5},
        {"LS9739 direct 7", [](CHWParamRcvGeneral& p) { p.SetIsSL9739Enabled(true, true, 7); }, 7},
        {"HX6158H b type 6", [](CHWParamRcvGeneral& p) { p.SetIsHX6158HEnabled(true, true, 6); },
         10},
        {"HX6158H b type 5", [](CHWParamRcvGeneral& p) { p.SetIsHX6158HEnabled(true, true, 5); },
         11},
        {"TC6960 type 3", [](CHWParamRcvGeneral& p) { p.SetIsTC6960Enabled(true, 3, 1, 1); },
         (1 << 6) + (1 << 3) + 4},
        {"D7266 off", [](CHWParamRcvGeneral& p) { p.SetIsD7266Enabled(false, 0x55); }, 0},
    };
    for (const auto& c : options) {
        CHWParamRcvGeneral p;
        p.m_decodingChipOption = 0;
        c.enable(p);
        // The unary plus turns the bytes into int, so a failure prints numbers instead of
        // characters.
        EXPECT_EQ(+p.m_decodingChipOption, +c.option) << c.what;
    }
    {
        // GM5018 drops bit 2 of the old byte and sets it itself; off keeps 0-2.
        CHWParamRcvGeneral p;
        // Bit 2 is clear at the start, yet 0x07 remains after switching off. Enabling and then
        // disabling therefore does not bring the old byte back.
        p.m_decodingChip = 0x03;
        p.SetIsGM5018Enabled(true);
        EXPECT_EQ(+p.m_decodingChip, 0x9F);
        p.SetIsGM5018Enabled(false);
        EXPECT_EQ(+p.m_decodingChip, 0x07);
        // SL9735 bytes 0x90-0x97 are LS973x serial decoders.
        for (int b : {0x90, 0x97}) {
            p.m_decodingChip = static_cast<uint8_t>(b);
            EXPECT_TRUE(p.IsLS973xSerialDecodingChip()) << b;
        }
        // 0x98 is the first byte past the range, and it belongs to GM5018.
        p.m_decodingChip = 0x98;
        EXPECT_FALSE(p.IsLS973xSerialDecodingChip());
    }
    {
        // The R8G8B8 serial name loses its suffix in the supported list.
        CHWParamRcvGeneral p;
        const uint8_t r8[] = {2};
        EXPECT_EQ(p.GetSupportChipNames(r8, 1), "Conventional serial");
    }
    // Chip counts of a 64-pixel card line: 16 channels for AXS6018, 3 for
    // 274, and a conventional serial chip under code 82 counts as serial
    // (64 x 3 / 16) whatever its serial byte.
    const struct { int chip, ex, expect; } counts[] = {{263, 0, 4}, {274, 0, 21}, {2, 82, 12}};
    for (const auto& c : counts) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(c.chip);
        p.m_chipTypeEx = static_cast<uint16_t>(c.ex);
        // The serial byte is cleared so that only the chip type can make a row count as serial. No
        // split flags means that the full 64 pixels are divided.
        p.m_serialType = 0;
        p.m_splitFlags = 0;
        p.m_maxWidth = 64;
        EXPECT_EQ(p.GetChipNumber(), c.expect) << c.chip << " ex " << c.ex;
    }
}
