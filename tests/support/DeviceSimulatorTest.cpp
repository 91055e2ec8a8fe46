/*
 * Most of these tests act as the client of a simulated device: they start it on a loopback
 * address, script what it is to receive, send bytes through plain sockets and compare what comes
 * back and what it recorded. The script is filled before the matching request is sent, since a
 * request that finds no expectation is reported as unexpected. Where a reply comes, receiving it
 * paces the test; where none comes, Sync must return before the records are read. The last test
 * uses sockets alone, to check which broadcasts go out.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <set>

#include "DeviceSimulator.h"
#include "TestEnv.h"

using fenxtest::CDeviceSimulator;
using fenxtest::Hex;

namespace {
// The port is given in host order and stored in network order: 9099 is 0x238B and goes in as the
// bytes 23 8B. Port 0 is for bind, where the system then picks a free one.
sockaddr_in Address(const char* ip, uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    inet_pton(AF_INET, ip, &a.sin_addr);
    return a;
}

// Bounds receiving only. A recv that gets nothing for two seconds returns -1, so a missing reply
// fails the length check instead of hanging the test program.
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
    // One request with two replies: they must arrive as two datagrams, in the order given here.
    sim.ExpectUdp(Hex("EB 01 02"), {Hex("EA 01"), Hex("EA 02")});
    sim.ExpectTcp(Hex("55 AA 00 04"), {Hex("AA 55 10 20 30")});

    const int u = socket(AF_INET, SOCK_DGRAM, 0);
    SetTimeout(u);
    auto to = Address("127.0.0.7", 9099);
    const std::string probe = Hex("EB 01 02");
    ASSERT_EQ(
        sendto(u, probe.data(), probe.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof(to)), 3);
    char buf[64];
    // A UDP recv takes one datagram however large the buffer is, so 2 rather than 4 shows that the
    // replies were not joined.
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
    // TCP keeps no message borders. Without the pause both halves could reach the simulator in one
    // read, and the joining would go untested.
    usleep(20000);
    ASSERT_EQ(send(t, req.data() + 2, 2, 0), 2);
    std::string got;
    // The reply may also come in pieces, so it is gathered up to its 5 bytes. A closed connection
    // (0) or a time-out (-1) ends the test here.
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
    // No reply tells the client when its datagram was handled, so the list of unexpected requests
    // may be read only after this.
    ASSERT_TRUE(sim.Sync());
    ASSERT_EQ(sim.Unexpected().size(), 1u);
    EXPECT_EQ(sim.Unexpected()[0], "udp: 02 03");
    // The wrong request does not use up the expectation: 01 is still due, so the wait runs out.
    EXPECT_FALSE(sim.WaitDone(std::chrono::milliseconds(10)));
}

TEST(DeviceSimulator, EverySimulatorAnswersABroadcastFromItsOwnAddress) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // Declared before the simulators, so it is destroyed after them: the turn lasts until both
    // have stopped listening.
    fenxtest::CBroadcastLock turn;
    CDeviceSimulator a("127.0.0.2", 9099, 0), b("127.0.0.3", 9099, 0);
    a.ListenBroadcast();
    b.ListenBroadcast();
    std::string why;
    ASSERT_TRUE(a.Start(&why)) << why;
    ASSERT_TRUE(b.Start(&why)) << why;
    // Matched by prefix: the probe EB 00 00 is accepted because it starts with EB.
    a.ExpectBroadcast(Hex("EB"), {Hex("EA 02")}, true);
    b.ExpectBroadcast(Hex("EB"), {Hex("EA 03")}, true);

    const int u = socket(AF_INET, SOCK_DGRAM, 0);
    SetTimeout(u);
    const int one = 1;
    // Without this option the system refuses a send to 255.255.255.255.
    setsockopt(u, SOL_SOCKET, SO_BROADCAST, &one, sizeof(one));
    auto local = Address("127.0.0.1", 0);
    // Fixes the source address of the probe, which is where the replies go.
    ASSERT_EQ(bind(u, reinterpret_cast<sockaddr*>(&local), sizeof(local)), 0);
    auto to = Address("255.255.255.255", 9099);
    const std::string probe = Hex("EB 00 00");
    ASSERT_EQ(
        sendto(u, probe.data(), probe.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof(to)), 3);
    // The two simulators may answer in either order, so the answers are compared as a set. Two
    // answers from the same one would fold into one entry and fail the comparison.
    std::set<std::string> answers;
    for (int i = 0; i < 2; ++i) {
        char buf[16];
        sockaddr_in from{};
        // recvfrom overwrites the length, so it is set afresh on each pass.
        socklen_t len = sizeof(from);
        ASSERT_EQ(recvfrom(u, buf, sizeof(buf), 0, reinterpret_cast<sockaddr*>(&from), &len), 2);
        char ip[32];
        inet_ntop(AF_INET, &from.sin_addr, ip, sizeof(ip));
        EXPECT_EQ(ntohs(from.sin_port), 9099);
        answers.insert(std::string(ip) + " " + fenxtest::ToHex(std::string(buf, 2)));
    }
    close(u);
    EXPECT_EQ(answers, (std::set<std::string>{"127.0.0.2 EA 02", "127.0.0.3 EA 03"}));
    EXPECT_TRUE(a.Unexpected().empty());
    ASSERT_EQ(a.Received().size(), 1u);
    EXPECT_TRUE(a.Received()[0].broadcast);
}

TEST(DeviceSimulator, EchoesAndPushesTcpData) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.0.17", 0, 9999);
    ASSERT_TRUE(sim.Start());
    sim.EchoTcp(Hex("99 99"), 4);
    const int t = socket(AF_INET, SOCK_STREAM, 0);
    SetTimeout(t);
    auto tcp = Address("127.0.0.17", 9999);
    ASSERT_EQ(connect(t, reinterpret_cast<sockaddr*>(&tcp), sizeof(tcp)), 0);
    const std::string beat = Hex("99 99 04 00");
    ASSERT_EQ(send(t, beat.data(), beat.size(), 0), 4);
    std::string got;
    char buf[16];
    while (got.size() < 4) {
        const ssize_t n = recv(t, buf, sizeof(buf), 0);
        ASSERT_GT(n, 0);
        got.append(buf, size_t(n));
    }
    EXPECT_EQ(got, beat);
    while (sim.TcpConnectionsAccepted() == 0) usleep(1000);
    // Only accepted connections are written to, hence the wait for the count just above; connect
    // can return on the client's side before the simulator has accepted.
    sim.SendTcp(Hex("01 02 03"));
    got.clear();
    while (got.size() < 3) {
        const ssize_t n = recv(t, buf, sizeof(buf), 0);
        ASSERT_GT(n, 0);
        got.append(buf, size_t(n));
    }
    EXPECT_EQ(got, Hex("01 02 03"));
    close(t);
    EXPECT_TRUE(sim.Unexpected().empty());
}

// Regression: the first half of a heartbeat, arriving while a request was
// scripted, was reported as an unexpected request.
TEST(DeviceSimulator, HeartbeatCutInTwoBeforeARequestIsPassedOver) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.0.18", 0, 9999);
    ASSERT_TRUE(sim.Start());
    // The prefix is the whole heartbeat, so its first half, 99 99, is shorter than the prefix and
    // can be judged only once more data has come.
    sim.IgnoreTcp(Hex("99 99 04 00"), 4);
    sim.ExpectTcp(Hex("01 02"), {Hex("F1 00")});
    const int t = socket(AF_INET, SOCK_STREAM, 0);
    SetTimeout(t);
    auto tcp = Address("127.0.0.18", 9999);
    ASSERT_EQ(connect(t, reinterpret_cast<sockaddr*>(&tcp), sizeof(tcp)), 0);
    // Sent as 99 99 and then 04 00 01 02: the second piece both completes the heartbeat and
    // carries the whole request.
    const std::string stream = Hex("99 99 04 00 01 02");
    ASSERT_EQ(send(t, stream.data(), 2, 0), 2);
    usleep(30000);
    ASSERT_EQ(send(t, stream.data() + 2, 4, 0), 4);
    char buf[16];
    std::string got;
    while (got.size() < 2) {
        const ssize_t n = recv(t, buf, sizeof(buf), 0);
        ASSERT_GT(n, 0);
        got.append(buf, size_t(n));
    }
    close(t);
    EXPECT_EQ(got, Hex("F1 00"));
    // The message is evaluated only when the check fails, so the first entry is not read from an
    // empty list.
    EXPECT_TRUE(sim.Unexpected().empty()) << sim.Unexpected()[0];
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(100)));
}

// Regression: Stop waited until every scripted reply had gone out, so a
// long run of paced replies held the test after it was done.
TEST(DeviceSimulator, StopDropsRepliesNotYetSent) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.0.19", 9099, 0);
    ASSERT_TRUE(sim.Start());
    sim.SetReplyDelay(std::chrono::milliseconds(50));
    sim.ExpectUdp(Hex("01"), std::vector<std::string>(100, Hex("EA")));  // 5 s of replies
    const int u = socket(AF_INET, SOCK_DGRAM, 0);
    SetTimeout(u);
    auto to = Address("127.0.0.19", 9099);
    const std::string req = Hex("01");
    ASSERT_EQ(sendto(u, req.data(), 1, 0, reinterpret_cast<sockaddr*>(&to), sizeof(to)), 1);
    char buf[4];
    // The first reply shows that the simulator is in the middle of its run, with about 99 replies,
    // or 4.95 s, still to go when Stop is called.
    ASSERT_EQ(recv(u, buf, sizeof(buf), 0), 1);
    const auto t0 = std::chrono::steady_clock::now();
    sim.Stop();
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0)
            .count();
    close(u);
    // Leaves room for a 50 ms pause under way and a slow machine, yet is far below the time the
    // remaining replies would take.
    EXPECT_LT(ms, 500);
}

// Frames sent without an answer are all handled once Sync returns, however
// late the simulator's thread runs; the marker itself is neither recorded
// nor unexpected, and a stopped simulator is no success.
TEST(DeviceSimulator, SyncWaitsForEveryDatagramSentBefore) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.0.7");
    std::string why;
    ASSERT_TRUE(sim.Start(&why)) << why;
    // The last byte is added raw and counts from 00 to 31 hex, so each frame is distinct and a
    // lost or swapped one would not match the script.
    for (int i = 0; i < 50; ++i) sim.ExpectUdp(Hex("CD 00") + std::string(1, char(i)));
    // Stays unsent at first, so that Sync can be seen to succeed while the script is not yet
    // served.
    sim.ExpectUdp(Hex("CD 00 FF"));
    const int u = socket(AF_INET, SOCK_DGRAM, 0);
    auto to = Address("127.0.0.7", 9099);
    for (int i = 0; i < 50; ++i) {
        const std::string frame = Hex("CD 00") + std::string(1, char(i));
        ASSERT_EQ(
            sendto(u, frame.data(), frame.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof(to)),
            3);
    }
    ASSERT_TRUE(sim.Sync());
    // A count of 51 here would mean that the marker had been recorded too.
    EXPECT_EQ(sim.Received().size(), 50u);
    EXPECT_TRUE(sim.Unexpected().empty());
    // A zero time-out asks for the state as it is now, which is enough after Sync.
    EXPECT_FALSE(sim.WaitDone(std::chrono::milliseconds(0))) << "one frame still expected";
    const std::string last = Hex("CD 00 FF");
    ASSERT_EQ(sendto(u, last.data(), last.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof(to)),
              3);
    close(u);
    ASSERT_TRUE(sim.Sync());
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(0)));
    EXPECT_EQ(sim.Received().size(), 51u);
    sim.Stop();
    EXPECT_FALSE(sim.Sync(std::chrono::milliseconds(100)));
}

// A broadcast sent outside any broadcast turn (code that searches the
// network as a side effect) stays off the wire and takes no turn, so no
// other test's listener hears it and none waits for it; inside a turn the
// same send goes out. Loopback keeps a socket pair's datagrams in order, so
// the one heard first tells whether the first went out.
TEST(BroadcastTurn, ABroadcastOutsideATurnStaysOffTheWire) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const int heard = socket(AF_INET, SOCK_DGRAM, 0);
    auto any = Address("0.0.0.0", 0);
    ASSERT_EQ(bind(heard, reinterpret_cast<sockaddr*>(&any), sizeof(any)), 0);
    socklen_t anyLen = sizeof(any);
    // Port 0 was bound, so the chosen port is read back. It comes in network order and is
    // converted below, because Address converts it again.
    ASSERT_EQ(getsockname(heard, reinterpret_cast<sockaddr*>(&any), &anyLen), 0);
    SetTimeout(heard);
    const int u = socket(AF_INET, SOCK_DGRAM, 0);
    const int on = 1;
    setsockopt(u, SOL_SOCKET, SO_BROADCAST, &on, sizeof(on));
    auto from = Address("127.0.0.1", 0);  // loopback is the only way out
    ASSERT_EQ(bind(u, reinterpret_cast<sockaddr*>(&from), sizeof(from)), 0);
    auto to = Address("255.255.255.255", ntohs(any.sin_port));
    const char outside = 'o', inside = 'i';
    // The sender is told that its byte went out even though it is kept off the wire, so code that
    // broadcasts as a side effect sees no error.
    EXPECT_EQ(sendto(u, &outside, 1, 0, reinterpret_cast<sockaddr*>(&to), sizeof(to)), 1);
    EXPECT_FALSE(fenxtest::HoldsBroadcastTurn()) << "the turn was taken";
    {
        fenxtest::CBroadcastLock turn;
        ASSERT_EQ(sendto(u, &inside, 1, 0, reinterpret_cast<sockaddr*>(&to), sizeof(to)), 1);
        char first = 0;
        // Had the first byte gone out, it would be queued ahead of this one. Reading one byte
        // therefore settles it, without waiting for a time-out to prove silence.
        ASSERT_EQ(recv(heard, &first, 1, 0), 1);
        EXPECT_EQ(first, inside) << "the broadcast outside the turn went out";
    }
    close(u);
    close(heard);
}
