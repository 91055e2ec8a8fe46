// Where chip libraries are looked for, path conversion and the chip
// configuration folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <clocale>
#include <cstdlib>
#include <string>
#include <thread>

#include "ChipLibFrame.h"
#include "LEDSysConfigDir.h"
#include "TestEnv.h"

namespace {

bool IsDir(const std::string& p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

TEST(ChipLibFrame, AppPathEndsWithOneSeparator) {
    const std::string home = fenxtest::HomeDir();
    ASSERT_EQ(chdir(home.c_str()), 0);
    std::string expect = home.back() == '/' ? home : home + "/";
    EXPECT_EQ(GetAppPath(), expect);
    ASSERT_EQ(chdir("/"), 0);
    EXPECT_EQ(GetAppPath(), "/");
}

TEST(ChipLibFrame, WideConversion) {
    EXPECT_EQ(s2ws(""), L"");
    EXPECT_EQ(s2ws("ChipData\\cks\\Toneplate.dll"), L"ChipData\\cks\\Toneplate.dll");
    // The user's UTF-8 names convert while the process stays in "C".
    ASSERT_EQ(setenv("LC_ALL", "C.UTF-8", 1), 0);
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    EXPECT_EQ(s2ws("caf\xC3\xA9/x"), L"caf\u00E9/x");
}

// Regression: each conversion switched the whole process's locale for its
// duration, under the feet of threads running beside it.
TEST(ChipLibFrame, ConversionLeavesTheProcessLocaleAlone) {
    ASSERT_EQ(setenv("LC_ALL", "C.UTF-8", 1), 0);
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    std::atomic<bool> done{false};
    std::atomic<int> switched{0};
    std::thread watcher([&] {
        while (!done) {
            const char* now = std::setlocale(LC_ALL, nullptr);
            if (now && std::string(now) != "C") ++switched;
        }
    });
    for (int i = 0; i < 20000; ++i) s2ws("ChipData/cks/libToneplate.so");
    done = true;
    watcher.join();
    EXPECT_EQ(switched.load(), 0);
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
}

// Regression: libraries were looked up below the working directory, so a
// library planted there by anyone who controls it would be run.
TEST(ChipLibFrame, LibrariesComeFromTheProgramFolder) {
    char exe[4096];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    ASSERT_GT(n, 0);
    std::string dir(exe, static_cast<size_t>(n));
    dir = dir.substr(0, dir.rfind('/') + 1);
    ASSERT_EQ(chdir(fenxtest::HomeDir().c_str()), 0);
    EXPECT_EQ(GetProgramDir(), dir);
    struct {
        const char* rel;
        std::string expect;
    } cases[] = {
        {"ChipData\\cks\\Toneplate.dll", dir + "ChipData/cks/libToneplate.so"},
        {"ChipData\\LS\\Win\\x86\\configDLL6618.dll",
         dir + "ChipData/LS/Win/x86/libconfigDLL6618.so"},
        {"ChipData\\AXS\\AxsChipConf.dll", dir + "ChipData/AXS/libAxsChipConf.so"},
        {"plain.bin", dir + "plain.bin"},
    };
    for (const auto& c : cases) EXPECT_EQ(ChipLibraryPath(c.rel), c.expect) << c.rel;
    EXPECT_EQ(OpenChipLibrary(s2ws(dir + "ChipData/none/libNothing.so")), nullptr);
    // Regression: with the program folder unreadable the composed path was
    // relative, and the loader took the library from the working directory.
    void* h = OpenChipLibrary(s2ws(dir + "ChipData/cks/libToneplate.so"));
    EXPECT_NE(h, nullptr);
    CloseChipLibrary(h);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    EXPECT_EQ(OpenChipLibrary(s2ws("ChipData/cks/libToneplate.so")), nullptr);
    EXPECT_EQ(OpenChipLibrary(s2ws("./ChipData/cks/libToneplate.so")), nullptr);
    EXPECT_EQ(FindChipEntry(nullptr, "GeneratedGammaCurve"), nullptr);
}

TEST(ChipConfigFolder, HomeFolderIsCreated) {
    const std::string home = fenxtest::HomeDir();
    ASSERT_EQ(setenv("HOME", home.c_str(), 1), 0);
    const std::string base = home.back() == '/' ? home.substr(0, home.size() - 1) : home;
    EXPECT_EQ(GetLEDSysConfigDir(), base + "/Pelluvanta/Fenx/SysConfig/");
    EXPECT_TRUE(IsDir(base + "/Pelluvanta"));
    EXPECT_TRUE(IsDir(base + "/Pelluvanta/Fenx"));
    EXPECT_TRUE(IsDir(base + "/Pelluvanta/Fenx/SysConfig"));
}

TEST(ChipConfigFolder, MakeSureDirectoryExistCases) {
    const std::string home = fenxtest::HomeDir();
    ASSERT_EQ(chdir(home.c_str()), 0);
    EXPECT_TRUE(MakeSureDirectoryExist(home));
    EXPECT_TRUE(MakeSureDirectoryExist("a/b"));
    EXPECT_TRUE(IsDir(home + "/a/b"));
    EXPECT_TRUE(MakeSureDirectoryExist(home + "/x/y/z/"));
    EXPECT_TRUE(IsDir(home + "/x/y/z"));
    ASSERT_TRUE(fenxtest::WriteFile(home + "/plain", "f"));
    EXPECT_FALSE(MakeSureDirectoryExist(home + "/plain/sub"));
}
