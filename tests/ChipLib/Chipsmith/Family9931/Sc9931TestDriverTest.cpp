// The 9931 test driver, built in here with its debug option: five files in
// the user's cache folder with the lines the chain gives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "Sc9931Chain.h"
#include "TestEnv.h"

namespace {

int Lines(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    int n = 0;
    std::string line;
    while (std::getline(f, line)) {
        EXPECT_FALSE(line.empty()) << path;
        if (!line.empty()) {
            EXPECT_EQ(line.back(), '\r') << path;
        }
        ++n;
    }
    return n;
}

TEST(Sc9931TestDriver, WritesFiveFilesIntoTheCacheFolder) {
    const std::string folder = std::string(std::getenv("XDG_CACHE_HOME")) + "/chipsmith/sc9931/";
    sc9931_test();
    // Title lines plus 12 rows, 32 weights, 256 test data, 4096 + 1024 low
    // table lines and 512 high table lines.
    EXPECT_EQ(Lines(folder + "dbg.txt"), 6 + 12 + 32 + 256 + 4096 + 1024 + 512);
    EXPECT_EQ(Lines(folder + "dm0.txt"), 1024);
    EXPECT_EQ(Lines(folder + "dm1.txt"), 512);
    EXPECT_EQ(Lines(folder + "dm2.txt"), 1024);
    EXPECT_EQ(Lines(folder + "chk.txt"), 65536);
    std::ifstream chk(folder + "chk.txt", std::ios::binary);
    std::string line;
    for (int i = 0; i <= 1000; ++i) std::getline(chk, line);
    EXPECT_EQ(line, "01000\t03e8\t0300\r");
    std::ifstream dm1(folder + "dm1.txt", std::ios::binary);
    std::getline(dm1, line);
    EXPECT_EQ(line, "1e71,\r");
    // dm2: each word as its low half, then its high half; dm_hi[1] is 0x80.
    std::ifstream dm2(folder + "dm2.txt", std::ios::binary);
    for (int i = 0; i < 4; ++i) std::getline(dm2, line);
    EXPECT_EQ(line, "0000,\r");
    std::ifstream dbg(folder + "dbg.txt", std::ios::binary);
    while (std::getline(dbg, line) && line != "====hitable about...======\r") {
    }
    std::getline(dbg, line);
    std::getline(dbg, line);
    // Offset 128, then the step 2432 x 65535 / 8588 / 3800 of the low table.
    EXPECT_EQ(line, "0001\t00\t128.000000\t4.883838\r");
}

}  // namespace

namespace {

// Regression: each file went through a fixed "<file>.tmp", so two runs
// wrote into one temporary. Each run has its own now, and what killed runs
// left beside a file goes with the next run.
TEST(Sc9931TestDriver, TheNextRunRemovesWhatKilledRunsLeft) {
    const std::string folder = std::string(std::getenv("XDG_CACHE_HOME")) + "/chipsmith/sc9931/";
    sc9931_test();
    const char* const stale[] = {"dm1.txt.fenx-save-0a1b2c3d4e5f",
                                 "chk.txt.fenx-save-0a1b2c3d4e5f"};
    for (const char* name : stale) ASSERT_TRUE(fenxtest::WriteFile(folder + name, "half"));
    sc9931_test();
    for (const char* name : stale) EXPECT_FALSE(std::ifstream(folder + name).good()) << name;
    EXPECT_EQ(Lines(folder + "dm1.txt"), 512);
}

}  // namespace
