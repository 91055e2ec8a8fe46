// Named register fields of the 9904 and 9904N in the 990X image, and the raw
// word copies and dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestEnv.h"
#include "sc9904.h"
#include "sc9904n.h"

namespace {

// Checks the 9904 and 9904N register access by name against a blank image of 32768 words, then the
// raw copy and the text dump of that image. The fixture lends its vector to the library through
// Init_SC9904_PM_REG, so the setters write straight into m_image and the tests look at the words
// there. The field tests run tables: clear the image, set one field, compare the listed words,
// count the changed ones, read the value back. The by-name calls address words relative to the
// register block, while the raw copy and the dump start at image word 0.
constexpr int kBlock = 16;

class Sc9904Registers : public ::testing::Test {
protected:
    void SetUp() override { Init_SC9904_PM_REG(m_image.data(), kBlock); }
    // The library holds a pointer into m_image, which dies with the fixture, so it has to be taken
    // back before the next test.
    void TearDown() override { Init_SC9904_PM_REG(nullptr, 0); }
    // r counts from the start of the block: word 7 is image word 23. With a block that does not
    // start at 0, a write that ignored the offset would land in the wrong word and show.
    uint16_t Reg(int r) const { return m_image[kBlock + r]; }
    // Number of image words that are not zero.
    int Touched() const {
        int n = 0;
        for (uint16_t w : m_image) n += w != 0;
        return n;
    }
    std::vector<uint16_t> m_image = std::vector<uint16_t>(32768, 0);
};

// bits is the whole expected word, not a mask, because each case starts from a zeroed image.
struct SWordBits {
    int reg;
    uint16_t bits;
};

// value may be wider than the field; readBack is then what is left of it. CLK_DIV holds 8 bits, so
// 300 is stored and read back as 300 - 256 = 44.
struct SFieldCase {
    const char* name;
    int value;
    std::vector<SWordBits> words;  // every word that changes
    int readBack;
};

// A field can be split over words: SERIES_MAX has 10 bits in word 4 (0x0FFC) and 3 in word 3
// (0x001C), 13 in all, so 0x2000 leaves nothing behind. Excess bits are dropped and the setter
// still returns 0.
TEST_F(Sc9904Registers, FieldsOfThe9904) {
    const SFieldCase cases[] = {
        {"SERIES_MAX", 0x1FFF, {{4, 0x0FFC}, {3, 0x001C}}, 0x1FFF},
        {"SERIES_MAX", 0x2000, {}, 0},
        {"N3_INI", 7, {{0, 0x0800}, {6, 0x0018}}, 7},
        {"EP_OE", 0xFFFF, {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 0x3F}}, 0xFFFF},
        {"CLK_DIV", 300, {{7, 44}}, 44},
        {"CLK_PH", 0x1AB, {{7, 0xAB00}}, 0xAB},
        {"N2_INI", 0x3F, {{0, 0x07E0}}, 0x3F},
        {"N1_INI_MAX", 0x41, {{6, 0x0040}}, 1},
        {"IC_NUM", 0x12345, {{8, 0x2345}}, 0x2345},
        {"PS8", 5, {{13, 5}}, 5},
        // The other fields, each given one bit more than it holds.
        {"N0_INI", 0xF, {{0, 0x001C}}, 7},
        {"N2_INI_0", 0xF, {{3, 0x00E0}}, 7},
        {"EN_FILTER", 3, {{3, 0x0100}}, 1},
        {"SEL_VDS", 7, {{3, 0x0600}}, 3},
        {"CHECK_MODE", 3, {{5, 0x0040}}, 1},
        {"SYN_EN", 3, {{5, 0x0080}}, 1},
        {"SEL_EFUSE", 3, {{5, 0x0100}}, 1},
        {"EN_PWOFF", 3, {{6, 0x0001}}, 1},
        {"DLY_PWOFF0", 7, {{6, 0x0006}}, 3},
        {"IC_ID", 0x1FF, {{9, 0x00FF}}, 0xFF},
        {"RAM_NUM", 0x1ABCD, {{10, 0xABCD}}, 0xABCD},
        {"PS6", 0x1234, {{11, 0x1234}}, 0x1234},
        {"PS7", 0x5678, {{12, 0x5678}}, 0x5678},
    };
    for (const auto& c : cases) {
        std::fill(m_image.begin(), m_image.end(), 0);
        EXPECT_EQ(Set_sc9904_reg_by_name(c.name, c.value), 0) << c.name;
        for (const auto& w : c.words) EXPECT_EQ(Reg(w.reg), w.bits) << c.name << " word " << w.reg;
        // Together with the word list this proves that no other word of the image changed, inside
        // the block or outside it.
        EXPECT_EQ(Touched(), static_cast<int>(c.words.size())) << c.name;
        EXPECT_EQ(Get_sc9904_reg_by_name(c.name), c.readBack) << c.name;
    }
    // A field keeps the bits of its neighbours.
    std::fill(m_image.begin(), m_image.end(), 0xFFFF);
    // Clearing the field in an image of ones must clear its own bits only: 0xFFFF less 0x0FFC is
    // 0xF003, and less 0x001C is 0xFFE3.
    Set_sc9904_reg_by_name("SERIES_MAX", 0);
    EXPECT_EQ(Reg(4), 0xF003);
    EXPECT_EQ(Reg(3), 0xFFE3);
}

// Fields here are repeated over several words: N2_LAST puts 6 bits into each of words 44 to 47 and
// 7 bits into each of 48 to 51. CLK_PH is a known name without storage: setting it returns 0,
// changes no word and reads back 0.
TEST_F(Sc9904Registers, FieldsOfThe9904N) {
    const SFieldCase cases[] = {
        {"N2_LAST",
         0x1FFF,
         {{44, 0x03F0},
          {45, 0x03F0},
          {46, 0x03F0},
          {47, 0x03F0},
          {48, 0x07F0},
          {49, 0x07F0},
          {50, 0x07F0},
          {51, 0x07F0}},
         0x1FFF},
        {"N2_LAST", 0x2000, {}, 0},
        {"EP_OE",
         0xFFFF,
         {{40, 0xF},
          {41, 0xF},
          {42, 0xF},
          {44, 0xF},
          {45, 0xF},
          {46, 0xF},
          {48, 0xF},
          {49, 0xF},
          {50, 0xF},
          {52, 0xF},
          {53, 0xF},
          {54, 0xF}},
         0xFFFF},
        {"TEST_DOUT_SEL",
         6,
         {{40, 0x800},
          {41, 0x800},
          {42, 0x800},
          {43, 0x800},
          {44, 0x400},
          {45, 0x400},
          {46, 0x400},
          {47, 0x400}},
         6},
        {"CLK_PH", 5, {}, 0},
        {"IC_NUM", 0x1234, {{4, 0x234}}, 0x234},
        {"CLK_DIV", 300, {{3, 44}}, 44},
        {"SHUT_EN", 3, {{52, 0x10}, {53, 0x10}, {54, 0x10}, {55, 0x10}}, 1},
        {"RAM_NUM", 0x1FF, {{7, 0xFF}}, 0xFF},
        {"IC_ID", 0x1FF, {{2, 0xFF}}, 0xFF},
        {"N2_MAX", 0x7F, {{40, 0x3F0}, {41, 0x3F0}, {42, 0x3F0}, {43, 0x3F0}}, 0x3F},
        {"CLK_SEL_DIS", 3, {{48, 0x800}, {49, 0x800}, {50, 0x800}, {51, 0x800}}, 1},
    };
    for (const auto& c : cases) {
        // Both setters must give the same words, and what either one writes must read back alike
        // through both getters.
        for (auto set : {Set_sc9904n_reg_by_name, Set_sc9904nf_reg_by_name}) {
            std::fill(m_image.begin(), m_image.end(), 0);
            EXPECT_EQ(set(c.name, c.value), 0) << c.name;
            for (const auto& w : c.words)
                EXPECT_EQ(Reg(w.reg), w.bits) << c.name << " word " << w.reg;
            EXPECT_EQ(Touched(), static_cast<int>(c.words.size())) << c.name;
            EXPECT_EQ(Get_sc9904n_reg_by_name(c.name), c.readBack) << c.name;
            EXPECT_EQ(Get_sc9904nf_reg_by_name(c.name), c.readBack) << c.name;
        }
    }
}

// Names must match exactly, in case and length, and belong to the chip asked: N2_LAST is refused
// by the 9904, SERIES_MAX by the 9904N. A setter returns 7 for a bad name and 3 for an unusable
// image; a getter returns 0 in both cases.
TEST_F(Sc9904Registers, UnknownNamesAndMissingImagesAreRefused) {
    for (const char* name : {"clk_div", "CLK_DIVX", "", "N2_LAST"}) {
        EXPECT_EQ(Set_sc9904_reg_by_name(name, 1), 7) << name;
        EXPECT_EQ(Get_sc9904_reg_by_name(name), 0) << name;
    }
    for (const char* name : {"n2_last", "SERIES_MAX", "CLK_PH "}) {
        EXPECT_EQ(Set_sc9904n_reg_by_name(name, 1), 7) << name;
        EXPECT_EQ(Get_sc9904n_reg_by_name(name), 0) << name;
    }
    EXPECT_EQ(Set_sc9904_reg_by_name(nullptr, 1), 7);
    EXPECT_EQ(Touched(), 0);
    // No image named, or a register block that runs off the image.
    Init_SC9904_PM_REG(nullptr, 0);
    EXPECT_EQ(Set_sc9904_reg_by_name("CLK_DIV", 1), 3);
    EXPECT_EQ(Get_sc9904_reg_by_name("CLK_DIV"), 0);
    // The block starts at word 32748. PS8 in word 13 lands at 32761 and fits, while SHUT_EN needs
    // words 52 to 55, from 32800 on, and is refused.
    Init_SC9904_PM_REG(m_image.data(), 32768 - 20);
    EXPECT_EQ(Set_sc9904_reg_by_name("PS8", 1), 0);
    EXPECT_EQ(Set_sc9904n_reg_by_name("SHUT_EN", 1), 3);
    Init_SC9904_PM_REG(m_image.data(), -1);
    EXPECT_EQ(Set_sc9904_reg_by_name("PS8", 1), 3);
    // The one word is the accepted PS8; the refused calls wrote nothing, not even in part.
    EXPECT_EQ(Touched(), 1);
}

TEST_F(Sc9904Registers, RawWordsStayWithinTheImage) {
    m_image[0] = 18;
    m_image[1] = 171;
    m_image[32767] = 0xFFFF;
    std::vector<int> out(65536, -1);
    EXPECT_EQ(Get_sc9904_pm(out.data(), 65536), 32768);
    EXPECT_EQ(out[0], 18);
    EXPECT_EQ(out[32767], 0xFFFF);
    EXPECT_EQ(out[32768], -1);
    // The count asked for is larger than out itself, so this relies on the copy stopping at the
    // 32768 words of the image.
    EXPECT_EQ(Get_sc9904_pm(out.data(), 70000), 32768);
    EXPECT_EQ(Get_sc9904_pm(out.data(), -3), 0);
    EXPECT_EQ(Get_sc9904_pm(nullptr, 2), 0);

    auto read = [](const std::string& path) {
        std::ifstream f(path);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    };
    const std::string path = fenxtest::HomeDir() + "/pm.txt";
    output_sc9904_pm_file(path.c_str(), 2);
    // Each word is lower-case hex padded with blanks to four columns, then a comma and a line end:
    // 18 is 12, 171 is ab.
    EXPECT_EQ(read(path), "  12,\n  ab,\n");
    output_sc9904_pm_file(path.c_str(), 0);
    EXPECT_EQ(read(path), "");
    output_sc9904_pm_file(path.c_str(), 65536);
    const std::string all = read(path);
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 32768);
    EXPECT_EQ(all.substr(all.size() - 6), "ffff,\n");
    // A path that cannot be opened writes nothing.
    output_sc9904_pm_file((fenxtest::HomeDir() + "/no/such/dir/pm.txt").c_str(), 2);
    // path still holds the full dump of 32768 lines, as the failed write went to another name.
    EXPECT_EQ(Load_sc9904_pm_file(path.c_str()), 0);
}

// Regression: the register file was written in place, so a killed write
// left half a file. It goes through a temporary of its own now, and what
// killed writes left beside the file goes with the next write.
TEST_F(Sc9904Registers, TheRegisterFileIsWrittenWholeAndStaleTemporariesGo) {
    m_image[0] = 18;
    m_image[1] = 171;
    const std::string path = fenxtest::HomeDir() + "/pm.txt";
    const std::string stale = path + ".fenx-save-0a1b2c3d4e5f";
    // The leftover must exist beforehand, or its absence at the end would prove nothing.
    ASSERT_TRUE(fenxtest::WriteFile(stale, "half"));
    output_sc9904_pm_file(path.c_str(), 2);
    EXPECT_EQ(fenxtest::ReadFile(path), "  12,\n  ab,\n");
    EXPECT_FALSE(std::ifstream(stale).good());
}

}  // namespace
