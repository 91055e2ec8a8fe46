// The program's whole-file saves (project, coefficient, layout, receiver
// parameters, settings) beside files a person keeps next to the target:
// what the save removes, what it keeps, and its flushes to the disk.
#include <gtest/gtest.h>
#include <sys/file.h>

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

}  // namespace
