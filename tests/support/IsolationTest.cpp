// Every later test relies on this isolation: a private HOME and, for network
// tests, a namespace in which loopback is the only interface.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "TestEnv.h"

TEST(Isolation, HomeIsAFreshTemporaryFolder) {
    const std::string home = std::getenv("HOME");
    EXPECT_EQ(home, fenxtest::HomeDir());
    EXPECT_EQ(std::filesystem::path(home).filename().string().rfind("fenx-test-", 0), 0u) << home;
    EXPECT_TRUE(std::filesystem::is_directory(home));
    // Qt's documents folder lies inside it too.
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_TRUE(docs.startsWith(QString::fromStdString(home))) << docs.toStdString();
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        EXPECT_EQ(std::string(std::getenv(var)).rfind(home, 0), 0u) << var;
}

// Fails, never skips, when the suite runs where loopback is not alone.
TEST(Isolation, OnlyLoopbackInsideTheSuite) {
    ASSERT_TRUE(fenxtest::NetworkIsolated());
    EXPECT_TRUE(fenxtest::NetworkGuardPrivate());
    std::string out;
    // Asked of the kernel by a tool of its own, not through our check.
    ASSERT_EQ(fenxtest::RunCommand("ip -o link show | cut -d: -f2 | tr -d ' '", &out), 0);
    EXPECT_EQ(out, "lo\n");
}

// Even started inside an isolated network, a test program takes one of its
// own: the programs ctest runs side by side then neither hear each other's
// simulators nor wait for them.
TEST(Isolation, EveryTestProgramHasANetworkOfItsOwn) {
    EXPECT_TRUE(fenxtest::NetworkGuardOwnNamespace());
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/ns/net", ec);
    ASSERT_FALSE(ec) << ec.message();
    const auto parent =
        std::filesystem::read_symlink("/proc/" + std::to_string(getppid()) + "/ns/net", ec);
    ASSERT_FALSE(ec) << ec.message();
    EXPECT_NE(self, parent);
}

// A run where no private network can be had reports each network case as
// skipped in its closing line, never as passed. The network here has a
// second interface, and the program is told to stay in it.
TEST(Isolation, WithoutAPrivateNetworkTheNetworkCasesShowAsSkipped) {
    if (geteuid() != 0) GTEST_SKIP() << "a network with a second interface needs root";
    std::error_code ec;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    ASSERT_FALSE(ec);
    std::string out;
    // The seven simulator cases that need the network skip; the one that
    // needs none passes.
    const int rc = fenxtest::RunCommand(
        "unshare -n sh -c 'ip link add fenxv0 type veth peer name fenxv1 && ip link set lo up && "
        "env -u FENX_TEST_CHILD FENX_TEST_STAY_IN_NETWORK=1 \"" +
            self + "\" \"--gtest_filter=DeviceSimulator.*\"' 2>&1",
        &out);
    EXPECT_EQ(rc, 0) << out;
    EXPECT_NE(out.find("\n1 passed, 0 failed, 7 skipped\n"), std::string::npos) << out;
    for (const char* c : {"AnswersScriptedUdpAndTcp", "ReportsUnexpectedRequests",
                          "EverySimulatorAnswersABroadcastFromItsOwnAddress",
                          "EchoesAndPushesTcpData", "HeartbeatCutInTwoBeforeARequestIsPassedOver",
                          "StopDropsRepliesNotYetSent", "SyncWaitsForEveryDatagramSentBefore"})
        EXPECT_NE(out.find(std::string("SKIPPED: DeviceSimulator.") + c), std::string::npos) << c;
}

// Each case gets a home of its own: nothing one case leaves behind is seen by
// the next, whether the program runs whole or case by case.
TEST(Isolation, EveryCaseHasItsOwnHome) {
    static std::string previous;
    const std::string home = fenxtest::HomeDir();
    EXPECT_NE(home, previous);
    EXPECT_TRUE(std::filesystem::is_empty(home + "/.runtime"));
    if (!previous.empty()) {
        EXPECT_FALSE(std::filesystem::exists(previous));
    }
    previous = home;
    fenxtest::WriteFile(home + "/left-behind", "x");
    const char* tmp = std::getenv("TMPDIR");
    ASSERT_NE(tmp, nullptr);
    EXPECT_EQ(std::string(tmp).rfind(home, 0), 0u) << tmp;
}
TEST(Isolation, EveryCaseHasItsOwnHomeOnceMore) {
    EXPECT_FALSE(std::filesystem::exists(fenxtest::HomeDir() + "/left-behind"));
}

namespace {
sockaddr_in To(const char* ip, int port) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, ip, &to.sin_addr);
    return to;
}
}  // namespace

// Outside the private namespace every send or connection beyond loopback is
// refused, whoever makes it; loopback stays open.
TEST(Isolation, GuardRefusesEverythingButLoopbackOutsideTheNamespace) {
    fenxtest::CNetworkAsIfOpen outside;
    const int before = fenxtest::NetworkGuardRefusals();
    const int udp = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(udp, 0);
    const int on = 1;
    setsockopt(udp, SOL_SOCKET, SO_BROADCAST, &on, sizeof(on));
    struct Row {
        const char* ip;
        bool allowed;
    } rows[] = {{"127.0.0.1", true},       {"127.1.2.3", true}, {"255.255.255.255", false},
                {"192.0.2.1", false},      {"10.0.0.1", false}, {"128.0.0.1", false},
                {"126.255.255.255", false}};
    int refused = 0;
    for (const Row& r : rows) {
        const sockaddr_in to = To(r.ip, 9);
        errno = 0;
        const ssize_t n =
            sendto(udp, "x", 1, 0, reinterpret_cast<const sockaddr*>(&to), sizeof(to));
        if (r.allowed) {
            EXPECT_EQ(n, 1) << r.ip;
        } else {
            ++refused;
            EXPECT_EQ(n, -1) << r.ip;
            EXPECT_EQ(errno, EACCES) << r.ip;
        }
    }
    // The same through a message and through a connection.
    sockaddr_in far = To("192.0.2.1", 9);
    iovec part{const_cast<char*>("x"), 1};
    msghdr msg{};
    msg.msg_name = &far;
    msg.msg_namelen = sizeof(far);
    msg.msg_iov = &part;
    msg.msg_iovlen = 1;
    EXPECT_EQ(sendmsg(udp, &msg, 0), -1);
    const int tcp = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(tcp, 0);
    EXPECT_EQ(connect(tcp, reinterpret_cast<const sockaddr*>(&far), sizeof(far)), -1);
    EXPECT_EQ(errno, EACCES);
    close(tcp);
    close(udp);
    EXPECT_EQ(fenxtest::NetworkGuardRefusals() - before, refused + 2);
}

#ifdef FENX_LEAK_PROBE
// The leak suppressions hide what Qt keeps until exit, not a leak of ours
// made in a callback from Qt.
TEST(LeakSuppressions, OurLeakInAQtCallbackIsStillReported) {
    std::string out;
    const int rc = fenxtest::RunCommand(
        std::string("ASAN_OPTIONS=detect_leaks=1:exitcode=23 LSAN_OPTIONS=suppressions=") +
            FENX_LEAK_SUPPRESSIONS + " '" + FENX_LEAK_PROBE + "' 2>&1",
        &out);
    EXPECT_EQ(rc, 23) << out;
    EXPECT_NE(out.find("4321 byte(s)"), std::string::npos) << out;
    EXPECT_NE(out.find("probe done"), std::string::npos) << out;
}
#endif
