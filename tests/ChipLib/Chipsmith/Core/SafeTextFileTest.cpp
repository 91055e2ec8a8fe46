// The chip library's side files: each save through a temporary of its own,
// and what killed saves left beside a file goes with its next save.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <fstream>
#include <set>
#include <string>

#include "SafeTextFile.h"
#include "SaveFiles.h"
#include "TestEnv.h"

namespace {

std::set<std::string> Names(const std::string& dir) {
    std::set<std::string> out;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') out.insert(e->d_name);
        closedir(d);
    }
    return out;
}

// Regression: temporaries of killed saves stayed beside the table for ever.
// A second save of the same table while the first writes keeps its own
// temporary; the last one committed is the file, whole.
TEST(SafeTextFile, StaleTemporariesGoAndOverlappingSavesLeaveOneWholeFile) {
    const std::string dir = fenxtest::HomeDir() + "/tables";
    mkdir(dir.c_str(), 0700);
    const std::string path = dir + "/oe.txt";
    ASSERT_TRUE(fenxtest::WriteFile(dir + "/oe.txt.fenx-save-0a1b2c3d4e5f", "half"));
    CSafeTextFile outer(path.c_str());
    ASSERT_NE(outer.File(), nullptr);
    EXPECT_EQ(Names(dir).size(), 1u) << "only the running save's temporary";
    std::fputs("first, part one;", outer.File());
    std::fflush(outer.File());
    {
        CSafeTextFile inner(path.c_str());
        ASSERT_NE(inner.File(), nullptr);
        EXPECT_EQ(Names(dir).size(), 2u) << "the running save's temporary stays";
        std::fputs("second", inner.File());
        EXPECT_TRUE(inner.Commit());
    }
    EXPECT_EQ(fenxtest::ReadFile(path), "second");
    std::fputs(" part two", outer.File());
    {
        fenxtest::CSyncRecorder syncs(path);
        EXPECT_TRUE(outer.Commit());
        EXPECT_TRUE(syncs.SavedDurably());
    }
    EXPECT_EQ(fenxtest::ReadFile(path), "first, part one; part two");
    EXPECT_EQ(Names(dir), std::set<std::string>{"oe.txt"});
    {
        CSafeTextFile dropped(path.c_str());
        std::fputs("never committed", dropped.File());
    }
    EXPECT_EQ(fenxtest::ReadFile(path), "first, part one; part two");
    EXPECT_EQ(Names(dir), std::set<std::string>{"oe.txt"});
    {
        // A flush the disk refuses fails the save and keeps the table.
        CSafeTextFile refused(path.c_str());
        std::fputs("not on the disk", refused.File());
        fenxtest::CSyncRecorder failing(path, EIO);
        EXPECT_FALSE(refused.Commit());
    }
    EXPECT_EQ(fenxtest::ReadFile(path), "first, part one; part two");
    EXPECT_EQ(Names(dir), std::set<std::string>{"oe.txt"});
}

}  // namespace
