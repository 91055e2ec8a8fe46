// Shared main of every test program. Each test case gets a fresh HOME, XDG
// folders and temporary folder, removed again after it, so that cases never
// see each other's files whether the program runs whole or one case at a
// time. The program moves into a private network namespace with only loopback
// when it is not in one already, and the network guard refuses, in any case,
// to send anywhere but loopback while the network is not private. Run whole,
// the program runs every case in a process of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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

// Run whole, the program runs each selected case in a process of its own,
// as CTest does: cases then never share the engine's process-wide objects,
// whatever order they run in. A child, a listing and a filter naming one
// case run in this process.
bool RunsOneCaseHere(int argc, char** argv) {
    if (std::getenv("FENX_TEST_CHILD")) return true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--gtest_list_tests", 0) == 0) return true;
        const std::string filter = "--gtest_filter=";
        if (a.rfind(filter, 0) == 0) {
            const std::string f = a.substr(filter.size());
            if (f.find_first_of("*?:-") == std::string::npos && !f.empty()) return true;
        }
    }
    return false;
}

std::string Quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

int RunEachCaseAlone(int argc, char** argv) {
    std::string self = "/proc/self/exe";
    {
        std::error_code ec;
        const auto resolved = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (!ec) self = resolved.string();
    }
    std::string passOn;
    for (int i = 1; i < argc; ++i) passOn += " " + Quoted(argv[i]);
    std::string listing;
    if (fenxtest::RunCommand(
            "FENX_TEST_CHILD=1 " + Quoted(self) + passOn + " --gtest_list_tests 2>/dev/null",
            &listing) != 0)
        return 2;
    std::vector<std::string> cases;
    std::string suite;
    size_t start = 0;
    while (start < listing.size()) {
        size_t end = listing.find('\n', start);
        if (end == std::string::npos) end = listing.size();
        std::string line = listing.substr(start, end - start);
        start = end + 1;
        const size_t hash = line.find("  #");
        if (hash != std::string::npos) line.resize(hash);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        if (line.empty()) continue;
        if (line[0] != ' ') {
            suite = line;  // "Suite."
        } else {
            cases.push_back(suite + line.substr(line.find_first_not_of(' ')));
        }
    }
    std::vector<std::string> failed, skipped;
    for (const std::string& c : cases) {
        std::string out;
        const int rc = fenxtest::RunCommand("FENX_TEST_CHILD=1 " + Quoted(self) + passOn + " " +
                                                Quoted("--gtest_filter=" + c) + " 2>&1",
                                            &out);
        std::fputs(out.c_str(), stdout);
        std::fflush(stdout);
        if (rc != 0) {
            failed.push_back(c);
        } else if (out.find("[  SKIPPED ] " + c) != std::string::npos) {
            // A case that skipped itself did not pass.
            skipped.push_back(c);
        }
    }
    std::printf("%zu passed, %zu failed, %zu skipped\n",
                cases.size() - failed.size() - skipped.size(), failed.size(), skipped.size());
    for (const std::string& f : failed) std::printf("FAILED: %s\n", f.c_str());
    for (const std::string& f : skipped) std::printf("SKIPPED: %s\n", f.c_str());
    return failed.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (!RunsOneCaseHere(argc, argv)) return RunEachCaseAlone(argc, argv);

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
