// Shared main of every test program. Each test case gets a fresh HOME, XDG
// folders and temporary folder, removed again after it, so that cases never
// see each other's files whether the program runs whole or one case at a
// time. The program moves into a private network namespace with only loopback
// when it is not in one already, and the network guard refuses, in any case,
// to send anywhere but loopback while the network is not private.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "TestEnv.h"

namespace fenxtest {
void SetHomeDir(const std::string& dir);
void StartNetworkGuard();
}  // namespace fenxtest

namespace {

std::string MakeHome() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "fenx-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return std::string();
    return tmpl;
}

void UseHome(const std::string& home) {
    fenxtest::SetHomeDir(home);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home + "/.runtime").c_str(), 1);
    std::error_code ec;
    std::filesystem::create_directories(home + "/.runtime", ec);
    std::filesystem::permissions(home + "/.runtime", std::filesystem::perms::owner_all, ec);
}

// A fresh home for every case; the working folder is put back afterwards, as
// a case may move into its home.
class CFreshHomePerTest : public ::testing::EmptyTestEventListener {
public:
    CFreshHomePerTest(std::string tmpDir, std::string cwd)
        : m_tmpDir(std::move(tmpDir)), m_cwd(std::move(cwd)) {}

    void OnTestStart(const ::testing::TestInfo&) override {
        setenv("TMPDIR", m_tmpDir.c_str(), 1);
        m_home = MakeHome();
        if (m_home.empty()) return;
        UseHome(m_home);
        std::error_code ec;
        std::filesystem::create_directories(m_home + "/tmp", ec);
        setenv("TMPDIR", (m_home + "/tmp").c_str(), 1);
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        if (!m_cwd.empty() && chdir(m_cwd.c_str()) != 0) {
            // The folder the program started in is gone; stay where we are.
        }
        setenv("TMPDIR", m_tmpDir.c_str(), 1);
        std::error_code ec;
        if (!m_home.empty()) std::filesystem::remove_all(m_home, ec);
        m_home.clear();
    }

private:
    std::string m_tmpDir;
    std::string m_cwd;
    std::string m_home;
};

}  // namespace

int main(int argc, char** argv) {
    // Before any thread exists: a namespace can only be entered by a process
    // that is still single-threaded.
    fenxtest::StartNetworkGuard();

    const std::string tmpDir = std::filesystem::temp_directory_path().string();
    const std::string home = MakeHome();
    if (home.empty()) return 2;
    UseHome(home);  // for whatever runs before the first case
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::string cwd;
    {
        std::error_code ec;
        cwd = std::filesystem::current_path(ec).string();
    }

    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new CFreshHomePerTest(tmpDir, cwd));
    int rc;
    {
        QApplication app(argc, argv);
        rc = RUN_ALL_TESTS();
    }
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return rc;
}
