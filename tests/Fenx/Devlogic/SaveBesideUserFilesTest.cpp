// The program's whole-file saves (project, coefficient, layout, receiver
// parameters, settings) beside files a person keeps next to the target:
// what the save removes, what it keeps, and its flushes to the disk.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

#include "ChromaCorrectCoef.h"
#include "ConfigData.h"
#include "FenxData.h"
#include "HWParamReceiver.h"
#include "ProjectData.h"
#include "RcvLayout.h"
#include "ResultCode.h"
#include "SaveFiles.h"
#include "TestEnv.h"

namespace {

struct SWriter {
    const char* name;
    const char* file;
    std::function<bool(const std::string&)> save;
};

const SWriter kWriters[] = {
    {"project", "show.prj",
     [](const std::string& p) {
         return GetProjectData()->SaveProjectToFile(QString::fromStdString(p), nullptr);
     }},
    {"coefficient", "show.coef",
     [](const std::string& p) {
         CChromaCorrectCoef c;
         c.ChangeWidthHeight(2, 1);
         return c.SaveToFile(p.c_str()) == RC_OK;
     }},
    {"layout", "show.rcvlayout",
     [](const std::string& p) {
         CRcvLayout l;
         return l.SaveToFile(p.c_str()) == RC_OK;
     }},
    {"receiver parameters", "show.rcvp",
     [](const std::string& p) {
         CHWParamReceiver r;
         r.m_general.SetMaxWidth(256);
         r.m_general.SetMaxHeight(128);
         return r.m_general.SaveToFile(p.c_str()) == RC_OK;
     }},
    {"settings", "show.xml",
     [](const std::string& p) {
         CConfigData c;
         return c.XmlSave(QString::fromStdString(p));
     }},
};

class WholeFileSave : public ::testing::Test {
protected:
    void SetUp() override { QuarvelindData_Init(); }
    void TearDown() override { QuarvelindData_Release(); }

    static QStringList Names(const QString& dir) {
        QStringList n = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
        n.sort();
        return n;
    }
};

// Regression: a name of the former temporary forms (".part", ".saving", six
// characters) was taken for a stale temporary, so the next save of show.prj
// deleted show.prj.backup, show.prj.before and show.prj.2024v1. Now only the
// program's own form goes, and only when no running save holds it; each save
// is flushed to the disk before its rename and its folder after.
TEST_F(WholeFileSave, KeepsTheFilesAPersonKeepsBesideTheTarget) {
    for (const SWriter& w : kWriters) {
        QTemporaryDir dir;
        const std::string target = dir.path().toStdString() + "/" + w.file;
        QStringList want{w.file};
        for (const char* s : fenxtest::kUserSuffixes) {
            ASSERT_TRUE(fenxtest::WriteFile(target + s, "mine"));
            want << QString(w.file) + s;
        }
        ASSERT_TRUE(fenxtest::WriteFile(target + fenxtest::kStaleSuffix, "left by a killed save"));
        // A temporary of the program's form that a running save holds stays.
        const std::string running = target + ".fenx-save-00000000beef";
        ASSERT_TRUE(fenxtest::WriteFile(running, "running"));
        const int held = open(running.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(held, 0);
        ASSERT_EQ(flock(held, LOCK_EX), 0);
        want << QString::fromStdString(running.substr(running.find_last_of('/') + 1));
        want.sort();

        fenxtest::CSyncRecorder syncs(target);
        EXPECT_TRUE(w.save(target)) << w.name;
        EXPECT_TRUE(syncs.SavedDurably()) << w.name;
        close(held);
        EXPECT_EQ(Names(dir.path()).join(' ').toStdString(), want.join(' ').toStdString())
            << w.name;
        for (const char* s : fenxtest::kUserSuffixes)
            EXPECT_EQ(fenxtest::ReadFile(target + s), "mine") << w.name << " " << s;
        EXPECT_NE(fenxtest::ReadFile(target), "") << w.name;
    }
}

// A flush the disk refuses fails the save: the previous file stays as it
// was and no temporary is left.
TEST_F(WholeFileSave, AFailedFlushKeepsThePreviousFile) {
    for (const SWriter& w : kWriters) {
        QTemporaryDir dir;
        const std::string target = dir.path().toStdString() + "/" + w.file;
        ASSERT_TRUE(fenxtest::WriteFile(target, "previous"));
        {
            fenxtest::CSyncRecorder failing(target, EIO);
            EXPECT_FALSE(w.save(target)) << w.name;
            EXPECT_FALSE(failing.Syncs().empty()) << w.name;
        }
        EXPECT_EQ(fenxtest::ReadFile(target), "previous") << w.name;
        EXPECT_EQ(Names(dir.path()).join(' ').toStdString(), w.file) << w.name;
    }
}

std::string LinkOf(const std::string& link) {
    struct stat st;
    if (lstat(link.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return "(no link)";
    char to[4096];
    const ssize_t n = readlink(link.c_str(), to, sizeof to);
    return n < 0 ? "(unreadable)" : std::string(to, size_t(n));
}

// Regression: a save through a symbolic link made its temporary beside the
// link and renamed it over the link: the save said success, the linked file
// (in a shared folder) kept its old contents and the link was gone. Now the
// file the link points to is saved, in its own folder, flushed there, and
// the link stays; also when that file does not exist yet.
TEST_F(WholeFileSave, ThroughALinkTheLinkedFileIsSavedAndTheLinkKept) {
    for (const SWriter& w : kWriters) {
        for (const bool exists : {true, false}) {
            QTemporaryDir dir;
            ASSERT_TRUE(QDir(dir.path()).mkpath("mine") && QDir(dir.path()).mkpath("shared"));
            const std::string linkName = std::string("mine/") + w.file;
            const std::string link = dir.path().toStdString() + "/" + linkName;
            const std::string real = dir.path().toStdString() + "/shared/" + w.file;
            const std::string to = std::string("../shared/") + w.file;
            if (exists) {
                ASSERT_TRUE(fenxtest::WriteFile(real, "previous"));
            }
            ASSERT_EQ(symlink(to.c_str(), link.c_str()), 0);
            fenxtest::CSyncRecorder syncs(real);
            EXPECT_TRUE(w.save(link)) << w.name << exists;
            EXPECT_TRUE(syncs.SavedDurably()) << w.name << exists;
            EXPECT_EQ(LinkOf(link), to) << w.name << exists;
            const std::string saved = fenxtest::ReadFile(real);
            EXPECT_NE(saved, "") << w.name << exists;
            EXPECT_NE(saved, "previous") << w.name << exists;
            EXPECT_EQ(Names(dir.filePath("mine")).join(' ').toStdString(), w.file) << w.name;
            EXPECT_EQ(Names(dir.filePath("shared")).join(' ').toStdString(), w.file) << w.name;
        }
    }
}

// Regression: layout and receiver-parameter saves replaced a file the user
// had made read-only, while the others refused it. Every writer refuses it
// now and leaves it as it was, its mode too; as root as well.
TEST_F(WholeFileSave, EveryWriterRefusesAReadOnlyFile) {
    for (const SWriter& w : kWriters) {
        QTemporaryDir dir;
        const std::string target = dir.path().toStdString() + "/" + w.file;
        ASSERT_TRUE(fenxtest::WriteFile(target, "previous"));
        ASSERT_EQ(chmod(target.c_str(), 0444), 0);
        EXPECT_FALSE(w.save(target)) << w.name;
        EXPECT_EQ(fenxtest::ReadFile(target), "previous") << w.name;
        struct stat st;
        ASSERT_EQ(stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0444u) << w.name;
        EXPECT_EQ(Names(dir.path()).join(' ').toStdString(), w.file) << w.name;
        chmod(target.c_str(), 0644);
    }
}

// Regression: a name of 233 bytes or more failed, its temporary's name
// passing the 255 bytes a folder entry may have. A name of 255 bytes (UTF-8
// Chinese characters, so the cut falls inside one) saves, twice, and what a
// killed save of it left goes while a person's file beside it stays.
TEST_F(WholeFileSave, ANameOf255BytesSaves) {
    for (const SWriter& w : kWriters) {
        QTemporaryDir dir;
        std::string name = "x";
        for (int i = 0; i < 75; ++i) name += "\u5c55";
        name += w.file;
        name.insert(0, 255 - name.size(), 'y');
        ASSERT_EQ(name.size(), 255u);
        const std::string target = dir.path().toStdString() + "/" + name;
        std::string stale;
        const int left = safetemp::CreateTemporary(target, stale);
        ASSERT_GE(left, 0) << w.name;
        close(left);
        const std::string mine = std::string(200, 'y') + ".fenx-save-00112233445566778899aabbccdd";
        ASSERT_TRUE(fenxtest::WriteFile(dir.path().toStdString() + "/" + mine, "mine"));
        EXPECT_TRUE(w.save(target)) << w.name;
        EXPECT_TRUE(w.save(target)) << w.name;
        EXPECT_NE(fenxtest::ReadFile(target), "") << w.name;
        QStringList want{QString::fromStdString(name), QString::fromStdString(mine)};
        want.sort();
        EXPECT_EQ(Names(dir.path()), want) << w.name;
    }
}

}  // namespace
