// The start script's first-start settings file lands in the folder the
// program reads its feature switches from, whatever the desktop calls its
// documents folder.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "ConfigData.h"
#include "ConstantData.h"
#include "ProductDirectorySet.h"
#include "TestEnv.h"

namespace {

// HOME and the XDG configuration folder of another user for one case.
class CAnotherHome {
public:
    explicit CAnotherHome(const QString& home)
        : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + "/.config"));
    }
    ~CAnotherHome() {
        qputenv("HOME", m_home);
        qputenv("XDG_CONFIG_HOME", m_config);
    }
    CAnotherHome(const CAnotherHome&) = delete;
    CAnotherHome& operator=(const CAnotherHome&) = delete;

private:
    QByteArray m_home, m_config;
};

int RunScript(const QString& home) {
    const std::string script = fenxtest::SourceDir() + "/scripts/first-start-settings.sh";
    // The cabinet types come from this test's own build tree.
    return fenxtest::RunCommand(
        "HOME='" + home.toStdString() + "' XDG_CONFIG_HOME='" + home.toStdString() +
        "/.config' FENX_BUILD_DIR='" FENX_BUILD_DIR "' bash '" + script + "' 2>&1");
}

bool QtPathsPresent() {
    return fenxtest::RunCommand(
               "test -x /usr/lib/qt5/bin/qtpaths || "
               "test -x /usr/lib/x86_64-linux-gnu/qt5/bin/qtpaths") == 0;
}

// Regression: the script put the file under $HOME/Documents (or an
// XDG_DOCUMENTS_DIR variable no desktop sets) while the program asks Qt,
// which reads the user-dirs file: on a German desktop ("Dokumente") the
// pages the suite switches on did not show. Row by row, a renamed documents
// folder and none named at all; a second run keeps the user's file.
TEST(FirstStartSettings, TheScriptInstallsWhereTheProgramLooks) {
    if (!QtPathsPresent()) GTEST_SKIP() << "qtpaths of Qt 5 (qttools5-dev-tools) is missing";
    struct SCase {
        const char* name;
        const char* userDirs;  // nullptr: no user-dirs file
        const char* folder;
    };
    const SCase cases[] = {
        {"German desktop", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", "Dokumente"},
        {"no user-dirs file", nullptr, "Documents"},
    };
    const std::string suite =
        fenxtest::ReadFile(fenxtest::SourceDir() + "/scripts/SystemConfigUI.ini");
    ASSERT_FALSE(suite.empty());
    for (const SCase& c : cases) {
        QTemporaryDir dir;
        const QString home = dir.path();
        if (c.userDirs) {
            ASSERT_TRUE(QDir().mkpath(home + "/.config"));
            ASSERT_TRUE(
                fenxtest::WriteFile((home + "/.config/user-dirs.dirs").toStdString(), c.userDirs));
        }
        ASSERT_EQ(RunScript(home), 0) << c.name;
        const QString expected = home + "/" + c.folder + "/Fenx/LedConfig/SystemConfigUI.ini";
        EXPECT_EQ(fenxtest::ReadFile(expected.toStdString()), suite) << c.name;
        if (c.userDirs) {
            EXPECT_FALSE(QFileInfo::exists(home + "/Documents")) << c.name;
        }
        {
            const CAnotherHome as(home);
            const QString ini = CProductDirectorySet::GetRootDir() + "SystemConfigUI.ini";
            EXPECT_EQ(QFileInfo(ini).absoluteFilePath(), QFileInfo(expected).absoluteFilePath())
                << c.name;
            CConfigData config;
            ASSERT_TRUE(config.Load_UI(ini)) << c.name;
            EXPECT_TRUE(config.IsSupportMonitor()) << c.name;
            // The card-type names, in the settings folder the program reads.
            EXPECT_EQ(fenxtest::ReadFile(
                          (CConstantData::GetSysConfigDir() + "ProductName.dat").toStdString()),
                      fenxtest::ReadFile(fenxtest::SourceDir() + "/scripts/ProductName.dat"))
                << c.name;
        }
        ASSERT_TRUE(fenxtest::WriteFile(expected.toStdString(), "[Config]\nSupportMonitor=0\n"));
        ASSERT_EQ(RunScript(home), 0) << c.name;
        EXPECT_EQ(fenxtest::ReadFile(expected.toStdString()), "[Config]\nSupportMonitor=0\n")
            << c.name;
    }
}

}  // namespace

namespace {

// The script runs at every start: the second run must neither bring back a
// shipped cabinet type the user deleted nor overwrite the user's card-type
// names.
TEST(FirstStartSettings, ASecondRunKeepsTheUsersTypesAndNames) {
    if (!QtPathsPresent()) GTEST_SKIP() << "qtpaths of Qt 5 (qttools5-dev-tools) is missing";
    const QStringList shipped =
        QDir(FENX_BUILD_DIR "/bin/CabinetTypes").entryList({"*.rcvp"}, QDir::Files, QDir::Name);
    ASSERT_GE(shipped.size(), 2) << "the build writes the shipped cabinet types";
    QTemporaryDir dir;
    const QString home = dir.path();
    ASSERT_EQ(RunScript(home), 0);
    QString root, names;
    {
        const CAnotherHome as(home);
        root = CProductDirectorySet::GetRootDir();
        names = CConstantData::GetSysConfigDir() + "ProductName.dat";
    }
    for (const QString& f : shipped) EXPECT_TRUE(QFileInfo::exists(root + f)) << f.toStdString();
    ASSERT_TRUE(QFile::remove(root + shipped[0]));
    const std::string mine = "0x1234=My card\n";
    ASSERT_TRUE(fenxtest::WriteFile(names.toStdString(), mine));
    ASSERT_EQ(RunScript(home), 0);
    EXPECT_FALSE(QFileInfo::exists(root + shipped[0])) << "a deleted type stays deleted";
    EXPECT_TRUE(QFileInfo::exists(root + shipped[1]));
    EXPECT_EQ(fenxtest::ReadFile(names.toStdString()), mine) << "the user's names are kept";
}

}  // namespace
