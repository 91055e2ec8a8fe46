// Shared main of every test program: points HOME and the XDG folders at a
// fresh temporary folder, removed again at exit, and runs the tests under a
// QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fenxtest {
void SetHomeDir(const std::string& dir);
}

int main(int argc, char** argv) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "fenx-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return 2;
    const std::string home = tmpl;
    fenxtest::SetHomeDir(home);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home + "/.runtime").c_str(), 1);
    std::filesystem::create_directories(home + "/.runtime");
    std::filesystem::permissions(home + "/.runtime", std::filesystem::perms::owner_all);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    ::testing::InitGoogleTest(&argc, argv);
    int rc;
    {
        QApplication app(argc, argv);
        rc = RUN_ALL_TESTS();
    }
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return rc;
}
