#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "DeviceSimulator.h"
#include "TestEnv.h"

using fenxtest::CDeviceSimulator;
using fenxtest::Hex;

namespace {
sockaddr_in Address(const char* ip, uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    inet_pton(AF_INET, ip, &a.sin_addr);
    return a;
}

void SetTimeout(int fd) {
    timeval tv{2, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
}
}  // namespace

TEST(DeviceSimulator, RefusesAddressOutsideLoopback) {
    CDeviceSimulator sim("192.168.1.10");
    std::string why;
    EXPECT_FALSE(sim.Start(&why));
    EXPECT_NE(why.find("127.0.0.0/8"), std::string::npos);
}

TEST(DeviceSimulator, AnswersScriptedUdpAndTcp) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.0.7");
    std::string why;
    ASSERT_TRUE(sim.Start(&why)) << why;
    sim.ExpectUdp(Hex("EB 01 02"), {Hex("EA 01"), Hex("EA 02")});
    sim.ExpectTcp(Hex("55 AA 00 04"), {Hex("AA 55 10 20 30")});

    const int u = socket(AF_INET, SOCK_DGRAM, 0);
    SetTimeout(u);
    auto to = Address("127.0.0.7", 9099);
    const std::string probe = Hex("EB 01 02");
    ASSERT_EQ(
        sendto(u, probe.data(), probe.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof(to)), 3);
    char buf[64];
    ASSERT_EQ(recv(u, buf, sizeof(buf), 0), 2);
    EXPECT_EQ(std::string(buf, 2), Hex("EA 01"));
    ASSERT_EQ(recv(u, buf, sizeof(buf), 0), 2);
    EXPECT_EQ(std::string(buf, 2), Hex("EA 02"));
    close(u);

    const int t = socket(AF_INET, SOCK_STREAM, 0);
    SetTimeout(t);
    auto tcp = Address("127.0.0.7", 9999);
    ASSERT_EQ(connect(t, reinterpret_cast<sockaddr*>(&tcp), sizeof(tcp)), 0);
    // The request arrives in two pieces and is still matched as one.
    const std::string req = Hex("55 AA 00 04");
    ASSERT_EQ(send(t, req.data(), 2, 0), 2);
    usleep(20000);
    ASSERT_EQ(send(t, req.data() + 2, 2, 0), 2);
    std::string got;
    while (got.size() < 5) {
        const ssize_t n = recv(t, buf, sizeof(buf), 0);
        ASSERT_GT(n, 0);
        got.append(buf, size_t(n));
    }
    EXPECT_EQ(got, Hex("AA 55 10 20 30"));
    close(t);

    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(1000)));
    EXPECT_TRUE(sim.Unexpected().empty());
}

TEST(DeviceSimulator, ReportsUnexpectedRequests) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.0.8", 9099, 0);
    ASSERT_TRUE(sim.Start());
    sim.ExpectUdp(Hex("01"));
    const int u = socket(AF_INET, SOCK_DGRAM, 0);
    auto to = Address("127.0.0.8", 9099);
    const std::string wrong = Hex("02 03");
    sendto(u, wrong.data(), wrong.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof(to));
    close(u);
    for (int i = 0; i < 100 && sim.Unexpected().empty(); ++i) usleep(10000);
    ASSERT_EQ(sim.Unexpected().size(), 1u);
    EXPECT_EQ(sim.Unexpected()[0], "udp: 02 03");
    EXPECT_FALSE(sim.WaitDone(std::chrono::milliseconds(10)));
}
