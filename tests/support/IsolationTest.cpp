// Every later test relies on this isolation: a private HOME and, for network
// tests, a namespace in which loopback is the only interface.
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>

#include "TestEnv.h"

TEST(Isolation, HomeIsAFreshTemporaryFolder) {
    const std::string home = std::getenv("HOME");
    EXPECT_EQ(home, fenxtest::HomeDir());
    const auto tmp = std::filesystem::temp_directory_path().string();
    EXPECT_EQ(home.rfind(tmp, 0), 0u) << home;
    EXPECT_TRUE(std::filesystem::is_directory(home));
    // Qt's documents folder lies inside it too.
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_TRUE(docs.startsWith(QString::fromStdString(home))) << docs.toStdString();
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        EXPECT_EQ(std::string(std::getenv(var)).rfind(home, 0), 0u) << var;
}

TEST(Isolation, OnlyLoopbackInsideTheSuite) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    std::string out;
    // Asked of the kernel by a tool of its own, not through our check.
    ASSERT_EQ(fenxtest::RunCommand("ip -o link show | cut -d: -f2 | tr -d ' '", &out), 0);
    EXPECT_EQ(out, "lo\n");
}
