// Presets of the 9929: the INI reader (CR LF lines, sections, comments, long
// lines), the preset list and the application of a preset through the setters.
#include <cstring>
#include <string>
#include <vector>

#include "BlackLevelStandIn.h"
#include "ChipSettingsFixture.h"
#include "Presets9929.h"
#include "TestEnv.h"

namespace {

class PresetsTest : public ChipSettingsTest {
protected:
    void SetUp() override {
        ChipSettingsTest::SetUp();
        std::memcpy(savedPath_, m_strModulePath, sizeof(savedPath_));
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fenxtest::HomeDir() + "/" + info->name() + "/";
        fenxtest::RunCommand("mkdir -p '" + folder_ + "'");
    }
    void TearDown() override {
        std::memcpy(m_strModulePath, savedPath_, sizeof(savedPath_));
        ChipSettingsTest::TearDown();
    }

    // Starts the chip with the case's folder as the program's folder (the
    // start notes the real one).
    void Start(int chip, int version = 0, int mode = 0) {
        Chip(chip, version, mode);
        std::snprintf(m_strModulePath, kModulePathSize, "%s", folder_.c_str());
    }

    // Writes preset.ini with the lines joined by CR LF, the last one too.
    std::string WritePresets(std::initializer_list<std::string> lines) {
        std::string text;
        for (const std::string& l : lines) text += l + "\r\n";
        const std::string path = folder_ + "preset.ini";
        EXPECT_TRUE(fenxtest::WriteFile(path, text));
        return path;
    }

    static int Count(const std::string& text, const std::string& part) {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }

    std::string folder_;

private:
    char savedPath_[kModulePathSize];
};

TEST_F(PresetsTest, ListIsFixed) {
    char buffer[64];
    std::memset(buffer, 'x', sizeof(buffer));
    bLoad = 0;
    ASSERT_EQ(GetPreSetList9929(buffer, 0, nullptr), 0);
    EXPECT_STREQ(buffer, "preset0$prest1$preset2$preset3$preset4$custom$");
    EXPECT_EQ(std::strlen(buffer), 46u);
    EXPECT_EQ(buffer[47], 'x');
}

TEST_F(PresetsTest, ReaderFindsKeysInTheirOwnSectionOnly) {
    const std::string path = WritePresets({
        "[preset0]",
        "LieXiaoYingMoShi=1",
        "#ShutR=5",
        "//ShutG=6",
        "XShutR=5",
        "ShutG= 12abc",
        "ShutB=abc",
        "[preset1]",
        "ShutR=9",
        "KaiHang=33",
    });
    const char* p = path.c_str();
    struct SCase {
        const char* section;
        const char* key;
        int value;
    };
    const SCase cases[] = {
        {"preset0", "ShutR", 5},  // found anywhere in the line, comments skipped
        {"preset0", "ShutG", 12},
        {"preset0", "ShutB", 0},
        {"preset1", "ShutR", 9},
        {"preset1", "LieXiaoYingMoShi", 0},  // only before the section
        // A preset without the key gets the default, not a later preset's key.
        {"preset0", "KaiHang", 0},
        {"preset7", "ShutR", 0},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(GetIniKeyInt(c.section, c.key, p), c.value) << c.section << " " << c.key;
    EXPECT_STREQ(GetIniKeyString("preset0", "ShutG", p), " 12abc");
}

TEST_F(PresetsTest, LineEndsAndLongLines) {
    const std::string filler(1100, 'x');
    const std::string path = WritePresets({"[long]", filler + "ShutR=3", "ShutR=9", "[edge]",
                                           "ShutG=" + std::string(1015, '0') + "4", "[over]",
                                           "ShutG=" + std::string(1016, '0') + "4", "[bare]"});
    const char* p = path.c_str();
    // The tail of a long line is no line of its own.
    EXPECT_EQ(GetIniKeyInt("long", "ShutR", p), 9);
    // 1022 characters fit the line buffer; 1023 do not.
    EXPECT_EQ(GetIniKeyInt("edge", "ShutG", p), 4);
    EXPECT_EQ(GetIniKeyInt("over", "ShutG", p), 0);

    // Bare LF ends a line as well; a last line without an end is not read.
    ASSERT_TRUE(fenxtest::WriteFile(path, "[bare]\nKaiHang=44\nShutR=3"));
    EXPECT_EQ(GetIniKeyInt("bare", "KaiHang", p), 44);
    EXPECT_EQ(GetIniKeyInt("bare", "ShutR", p), 0);
}

TEST_F(PresetsTest, PresetIsAppliedThroughTheSetters) {
    Start(4, 0, 10);
    WritePresets({"[preset2]", "KaiLieShangLa0=9", "KaiLieShangLa1=700", "KaiHang=9000", "ShutR=19",
                  "ShutG=13", "ShutB=30", "LieXiaoYingShangLaDianR=5", "[preset3]", "ShutR=1"});
    const int fixoe = FIXOEADDR;
    char name[] = "preset2";
    // The words below are the preset's own; the black search would rewrite
    // some of them.
    g_realBlack = false;
    g_blackRuns = 0;
    ASSERT_EQ(SetPreSet9929(name, 3), 0);
    EXPECT_GT(g_blackRuns, 0);
    // Each value raised to the pulse floor of 10 and held to 8191, into the
    // three copies of modes 10 and 11.
    const int expected[8] = {10, 700, 10, 10, 10, 10, 10, 8191};
    for (int i = 0; i < 8; ++i)
        for (int copy : {4, 33, 62})
            EXPECT_EQ(Field(fixoe + copy + i, 3, 15), expected[i]) << copy << " " << i;
    EXPECT_EQ(usMain[985], 3);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    // Mode 10 keeps one Shut value, red, in register 17 of eight-word blocks.
    EXPECT_EQ(Field(LS9929ADDR + 136, 0, 4), 5);
    EXPECT_EQ(Field(LS9929ADDR + 32, 0, 2), 5);
    int n = 0;
    ASSERT_EQ(GetPreSet9929(&n), 0);
    EXPECT_EQ(n, 3);
}

TEST_F(PresetsTest, MissingFileReadsZerosAndSaysSoPerKey) {
    Start(4);
    char name[] = "preset0";
    testing::internal::CaptureStdout();
    ASSERT_EQ(SetPreSet9929(name, 2), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Count(out, "have   no   such   file \n"), 36);
    EXPECT_EQ(out.size(), 36u * std::strlen("have   no   such   file \n"));
    EXPECT_EQ(usMain[985], 2);

    // Number 0 reads no file and only records the number.
    m_n16to16DirectMode = 1;
    testing::internal::CaptureStdout();
    ASSERT_EQ(SetPreSet9929(name, 0), 0);
    EXPECT_TRUE(testing::internal::GetCapturedStdout().empty());
    EXPECT_EQ(usMain[985], 0);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    m_n16to16DirectMode = 1;
    ASSERT_EQ(SetPreSet9929(name, 0), 0);
    EXPECT_EQ(m_n16to16DirectMode, 1);

    bLoad = 0;
    EXPECT_EQ(SetPreSet9929(name, 1), 5);
    int n = 0;
    EXPECT_EQ(GetPreSet9929(&n), 5);
}

// The fixed-OE words of each chip row, and the SelVds triple read red, green,
// blue.
TEST_F(PresetsTest, FixedOEWordsByChipRow) {
    struct Case {
        int chip, version, mode;
        std::vector<int> copies;  // offsets from FIXOEADDR of value 0
    };
    // The 9928 (13) is started as the 9931 and never holds identifier 13.
    const Case cases[] = {
        {4, 0, 2, {4, 25, 46}}, {4, 3, 0, {4, 20}}, {6, 0, 0, {4}}, {5, 0, 0, {4}}, {8, 9, 7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.chip << "/" << c.version << " mode " << c.mode);
        SetUp();
        Start(c.chip, c.version, c.mode);
        nchipID = c.chip;
        WritePresets({"[p]", "KaiLieShangLa0=777", "KaiLieShangLa1=778"});
        const int fixoe = FIXOEADDR;
        // No region between the fixed-OE words and the row decoder: the
        // bit-field writer moves none of the words.
        LS9737ADDR = FLEXOEADDR = fixoe + 4;
        for (int k = 0; k < 80; ++k) usMain[fixoe + k] = 0;
        g_realBlack = false;
        char name[] = "p";
        ASSERT_EQ(SetPreSet9929(name, 1), 0);
        std::vector<int> got;
        for (int k = 0; k < 80; ++k)
            if (((usMain[fixoe + k] >> 3) & 8191) == 777) got.push_back(k);
        EXPECT_EQ(got, c.copies);
        for (int k : c.copies) EXPECT_EQ((usMain[fixoe + k + 1] >> 3) & 8191, 778) << k;
    }
    SetUp();
    Start(20, 0, 0);
    WritePresets(
        {"[p]", "HengLiuYuZhiDianYaR=1", "HengLiuYuZhiDianYaG=2", "HengLiuYuZhiDianYaB=3"});
    g_realBlack = false;
    char name[] = "p";
    ASSERT_EQ(SetPreSet9929(name, 1), 0);
    int r = 0, g = 0, b = 0;
    ASSERT_EQ(GetSelVds(&r, &g, &b), 0);
    EXPECT_EQ(r * 100 + g * 10 + b, 123);
}

}  // namespace
