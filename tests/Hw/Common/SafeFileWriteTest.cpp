// Whole-file saves of the coefficient files: each save has a temporary of
// its own, and what killed saves left beside a file goes with its next save.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <string>

#include "ChromaCorrectCoef.h"
#include "ResultCode.h"
#include "SafeFileWrite.h"
#include "TestEnv.h"

namespace {

std::string Dir(const std::string& name) {
    const std::string d = fenxtest::HomeDir() + "/" + name;
    mkdir(d.c_str(), 0700);
    return d;
}

std::set<std::string> Names(const std::string& dir) {
    std::set<std::string> out;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') out.insert(e->d_name);
        closedir(d);
    }
    return out;
}

}  // namespace

// Regression: every save wrote through "<target>.part", so a second export
// to the same file while the first ran wrote into the first one's
// temporary: the file ended with both writers' bytes.
TEST(SafeFileWrite, SavesThatOverlapEachKeepTheirOwnTemporary) {
    const std::string dir = Dir("overlap");
    const std::string path = dir + "/coef.dat";
    uint32_t inner = 1;
    const uint32_t outer = WriteFileSafely(path.c_str(), [&](std::ofstream& f) -> uint32_t {
        f << "first writer, part one;";
        f.flush();
        // A second export of the same file runs to its end meanwhile.
        inner = WriteFileSafely(path.c_str(), [](std::ofstream& g) -> uint32_t {
            g << "second writer";
            return RC_OK;
        });
        f << " part two";
        return RC_OK;
    });
    EXPECT_EQ(inner, RC_OK);
    EXPECT_EQ(outer, RC_OK);
    EXPECT_EQ(fenxtest::ReadFile(path), "first writer, part one; part two")
        << "the last rename wins whole, nothing mixed";
    EXPECT_EQ(Names(dir), std::set<std::string>{"coef.dat"}) << "no temporary left";
}

// Regression: temporaries of killed saves stayed beside the file for ever;
// then any "<file>.part", "<file>.saving" or "<file>." + six characters was
// taken for one, and a person's own show.dat.backup went with the next save.
// The next save removes only the program's own form, "<file>.fenx-save-" and
// twelve lowercase hex digits, of its own file, that no running save holds.
TEST(SafeFileWrite, NextSaveRemovesWhatKilledSavesLeft) {
    const std::string dir = Dir("stale");
    const std::string path = dir + "/grid.dat";
    const char* stale[] = {"grid.dat.fenx-save-0a1b2c3d4e5f", "grid.dat.fenx-save-999999999999"};
    const char* others[] = {"grid.dat.part",
                            "grid.dat.saving",
                            "grid.dat.Ab12Cd",
                            "grid.dat.saving.Xy34Zw",
                            "grid.dat.backup",
                            "grid.dat.2024v1",
                            "grid.dat.fenx-save-0a1b2c3d4e5",
                            "grid.dat.fenx-save-0a1b2c3d4e5f7",
                            "grid.dat.fenx-save-0A1B2C3D4E5F",
                            "grid.dat.fenx-save-0a1b2c-d4e5f",
                            "grid.dat.fenx-save0a1b2c3d4e5f",
                            "xgrid.dat.fenx-save-0a1b2c3d4e5f",
                            "grid.da.fenx-save-0a1b2c3d4e5f",
                            "other.dat.fenx-save-0a1b2c3d4e5f"};
    for (const char* n : stale) ASSERT_TRUE(fenxtest::WriteFile(dir + "/" + n, "old"));
    for (const char* n : others) ASSERT_TRUE(fenxtest::WriteFile(dir + "/" + n, "keep"));
    // A save still running holds its temporary locked.
    const std::string running = dir + "/grid.dat.fenx-save-00000000beef";
    ASSERT_TRUE(fenxtest::WriteFile(running, "running"));
    const int held = open(running.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    // A directory of a temporary's name is not a file to remove.
    mkdir((dir + "/grid.dat.fenx-save-0000000000d1").c_str(), 0700);

    CChromaCorrectCoef g;
    g.ChangeWidthHeight(1, 1);
    ASSERT_EQ(g.SaveToFile(path.c_str()), RC_OK);
    close(held);

    std::set<std::string> want = {"grid.dat", "grid.dat.fenx-save-00000000beef",
                                  "grid.dat.fenx-save-0000000000d1"};
    for (const char* n : others) want.insert(n);
    EXPECT_EQ(Names(dir), want);
    for (const char* n : others) EXPECT_EQ(fenxtest::ReadFile(dir + "/" + n), "keep") << n;
    CChromaCorrectCoef back;
    EXPECT_EQ(back.LoadFromFile(path.c_str()), RC_OK) << "the file is the save's own";
    EXPECT_EQ(back.GetWidth(), 1);
}

TEST(SafeFileWrite, FailedSaveKeepsThePreviousFileAndLeavesNoTemporary) {
    const std::string dir = Dir("failed");
    const std::string path = dir + "/coef.dat";
    ASSERT_TRUE(fenxtest::WriteFile(path, "previous"));
    EXPECT_EQ(WriteFileSafely(path.c_str(),
                              [](std::ofstream& f) -> uint32_t {
                                  f << "half";
                                  return RC_GENERAL_FAILURE;
                              }),
              RC_GENERAL_FAILURE);
    EXPECT_EQ(fenxtest::ReadFile(path), "previous");
    EXPECT_EQ(Names(dir), std::set<std::string>{"coef.dat"});
    EXPECT_EQ(WriteFileSafely((dir + "/no/such/coef.dat").c_str(),
                              [](std::ofstream&) -> uint32_t { return RC_OK; }),
              RC_CALI_CANNOT_OPEN);
}
