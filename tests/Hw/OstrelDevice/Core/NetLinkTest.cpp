// The UDP, TCP and old TCP links against the loopback simulator, and the
// network-card stub. Replies are written here as bytes of the frame layouts.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "DeviceChainIOPcap.h"
#include "DeviceChainIOTCP.h"
#include "DeviceChainIOTCPOld.h"
#include "DeviceChainIOUDP.h"
#include "DeviceSimulator.h"
#include "ResultCode.h"
#include "SendCmdReceiveData.h"
#include "SocketPlatform.h"
#include "NetTestUtil.h"
#include "TestEnv.h"
#include "ThreadNotifyCallback.h"

using fenxtest::CDeviceSimulator;
using fenxtest::Hex;
using nettest::Ip;
using Clock = std::chrono::steady_clock;

namespace {

void Prepare(CSendCmdReceiveData& c, const std::string& bytes, EnPrcClass cls, EnOperator op,
             bool reply = true, unsigned timeoutMs = 500) {
    c.SetToDefault();
    c.SetSendData(reinterpret_cast<const unsigned char*>(bytes.data()),
                  static_cast<unsigned>(bytes.size()));
    c.SetPrcClass(cls);
    c.SetOpType(op);
    c.SetHasRetData(reply);
    c.SetTimeOut(timeoutMs);
}

// One exchange as the network set's input and output makes it.
struct SOutcome {
    bool accepted;
    uint64_t result;
    double ms;
};
SOutcome Exchange(CDeviceChainIO& link, CSendCmdReceiveData& cmd) {
    CThreadNotifyCallback wait;
    wait.ResetPending();
    link.SetNotifyCallback(&wait);
    const auto t0 = Clock::now();
    const bool accepted = link.WriteRead(&cmd);
    if (accepted) {
        wait.AddPending(1);
        EXPECT_TRUE(wait.ThreadWaitNotify(10000)) << "the link never ended the command";
    }
    link.CancelNotifyCallback();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    return {accepted, cmd.GetRetHRESULT(), ms};
}

std::string Block(CSendCmdReceiveData& c, int i) {
    return std::string(reinterpret_cast<const char*>(c.GetReceiveData(i)), c.GetReceiveDataLen(i));
}

// A Z-family frame: F1, 0, the total length little-endian, then filler.
std::string ZFrame(size_t total) {
    std::string f = Hex("F1 00");
    f.push_back(char(total & 0xFF));
    f.push_back(char(total >> 8));
    for (size_t i = 4; i < total; ++i) f.push_back(char(i * 7));
    return f;
}

void StartSim(CDeviceSimulator& sim) {
    std::string why;
    ASSERT_TRUE(sim.Start(&why)) << why;
}

// Analyses a Z frame only once the simulator has sent all it answers to
// the requests so far: replies sent together are in the socket together
// when the link decides, however the threads run.
class CInStepUdpLink : public CDeviceChainIOUDP {
public:
    CInStepUdpLink(unsigned int ip, unsigned short port, CDeviceSimulator& sim)
        : CDeviceChainIOUDP(ip, port), m_sim(sim) {}
    bool AnalysisReadDataProcessorZ(CSendCmdReceiveData* pCmd) override {
        EXPECT_TRUE(m_sim.Sync());
        return CDeviceChainIOUDP::AnalysisReadDataProcessorZ(pCmd);
    }

private:
    CDeviceSimulator& m_sim;
};

}  // namespace

// ------------------------------------------------------------------- UDP
using UdpLink = fenxtest::CEngineFixture;
using TcpLink = fenxtest::CEngineFixture;
using OldTcpLink = fenxtest::CEngineFixture;
using NetCardLink = fenxtest::CEngineFixture;

TEST_F(UdpLink, ZFrameSplitOverDatagramsIsJoinedAndStoredOnce) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.20.2", 9099, 0);
    StartSim(sim);
    const std::string frame = ZFrame(2000);
    const std::string request = Hex("01 00 3E 00");
    sim.ExpectUdp(request, {frame.substr(0, 700), frame.substr(700, 700), frame.substr(1400)});

    CDeviceChainIOUDP link(Ip("127.0.20.2"), 9099);
    ASSERT_TRUE(link.IsOpen());
    EXPECT_EQ(link.GetIPAddr(), Ip("127.0.20.2"));
    EXPECT_EQ(link.GetTargetPort(), 9099);
    CSendCmdReceiveData cmd;
    Prepare(cmd, request, enSenderZ, 0x8000);
    const SOutcome o = Exchange(link, cmd);
    EXPECT_TRUE(o.accepted);
    EXPECT_EQ(o.result, RC_OK);
    ASSERT_EQ(cmd.GetReceiveFrameCount(), 1) << "one frame, analysed once";
    EXPECT_EQ(Block(cmd, 0), frame);
    EXPECT_TRUE(sim.Unexpected().empty());
}

TEST_F(UdpLink, AcknowledgementEndsOnlySendsToReceivingCards) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    struct SCase {
        EnOperator op;
        std::vector<std::string> replies;
        uint64_t result;
        int blocks;
    } cases[] = {
        // 0x807F: the acknowledgement answers at once.
        {0x807F, {Hex("EF 01 02 03")}, RC_OK, 0},
        // It ends the command there: a reply after it is not taken.
        {0x807F, {Hex("EF 01 02 03"), Hex("AA 10 20")}, RC_OK, 0},
        // 0x807F without any answer still counts as done.
        {0x807F, {}, RC_OK, 0},
        // Another operation passes over the acknowledgement and takes the reply.
        {0x8010, {Hex("EF 01 02 03"), Hex("AA 10 20")}, RC_OK, 1},
        // Only an acknowledgement: the command times out.
        {0x8010, {Hex("EF 01")}, RC_NO_REPLY, 0},
    };
    for (const SCase& c : cases) {
        CDeviceSimulator sim("127.0.20.4", 9099, 0);
        StartSim(sim);
        sim.ExpectUdp(Hex("55 01"), c.replies);
        CDeviceChainIOUDP link(Ip("127.0.20.4"), 9099);
        CSendCmdReceiveData cmd;
        Prepare(cmd, Hex("55 01"), enSenderS, c.op, true, 200);
        const SOutcome o = Exchange(link, cmd);
        EXPECT_EQ(o.result, c.result) << std::hex << c.op;
        EXPECT_EQ(cmd.GetReceiveFrameCount(), c.blocks) << std::hex << c.op;
        if (c.blocks) {
            EXPECT_EQ(Block(cmd, 0), Hex("AA 10 20"));
        }
    }
}

TEST_F(UdpLink, CommandsWithoutReplyAndEmptyCommands) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.20.6", 9099, 0);
    StartSim(sim);
    sim.ExpectUdp(Hex("11 22"));
    sim.ExpectUdp(Hex("33 44"));
    CDeviceChainIOUDP link(Ip("127.0.20.6"), 9099);

    CSendCmdReceiveData cmd;
    Prepare(cmd, Hex("11 22"), enSenderS, 0x8010, false);
    SOutcome o = Exchange(link, cmd);
    EXPECT_TRUE(o.accepted);
    EXPECT_EQ(o.result, RC_OK);

    // The receiver-layout write is answered without waiting for the device.
    Prepare(cmd, Hex("33 44"), enSenderS, 0x8064, true, 2000);
    o = Exchange(link, cmd);
    EXPECT_EQ(o.result, RC_OK);
    EXPECT_LT(o.ms, 500);

    cmd.SetToDefault();
    cmd.SetHasRetData(true);
    o = Exchange(link, cmd);
    EXPECT_FALSE(o.accepted);
    EXPECT_EQ(o.result, RC_NOTHING_TO_SEND);
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
}

TEST_F(UdpLink, SilentDeviceTimesOutAfterTheRecordsTimeOut) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.20.8", 9099, 0);
    StartSim(sim);
    sim.ExpectUdp(Hex("AA 44"));
    CDeviceChainIOUDP link(Ip("127.0.20.8"), 9099);
    CSendCmdReceiveData cmd;
    Prepare(cmd, Hex("AA 44"), enSenderS, 0x8000, true, 300);
    const SOutcome o = Exchange(link, cmd);
    EXPECT_EQ(o.result, RC_NO_REPLY);
    EXPECT_GE(o.ms, 290);
    EXPECT_LT(o.ms, 1000);
}

// Regression: datagrams from any other address or port were taken as the
// device's reply.
// A reply that comes after its command timed out waits in the socket; the
// next command must get its own reply, not that one.
TEST_F(UdpLink, LateReplyIsNeverTakenAsTheNextCommandsReply) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.20.9", 9099, 0);
    StartSim(sim);
    sim.SetReplyDelay(std::chrono::milliseconds(250));
    const std::string first = Hex("01 00 3E 00 01"), second = Hex("01 00 3E 00 02");
    const std::string late = ZFrame(8), own = ZFrame(12);
    sim.ExpectUdp(first, {late});
    sim.ExpectUdp(second, {own});

    CDeviceChainIOUDP link(Ip("127.0.20.9"), 9099);
    CSendCmdReceiveData cmd;
    Prepare(cmd, first, enSenderZ, 0x8001, true, 100);
    EXPECT_EQ(Exchange(link, cmd).result, RC_NO_REPLY);
    // The late reply is in the socket by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Prepare(cmd, second, enSenderZ, 0x8001, true, 1000);
    EXPECT_EQ(Exchange(link, cmd).result, RC_OK);
    ASSERT_EQ(cmd.GetReceiveFrameCount(), 1);
    EXPECT_EQ(Block(cmd, 0), own);
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(2000)));
}

// Regression: a reply that came after its command timed out, while the
// next command of the same kind waited, was taken as that command's reply:
// nothing in such a frame names its request. Regression: that drain lasted
// a fixed 2 s after the time-out, so a reply later than that answered the
// next command. Regression: the next send then waited up to 4 s for the
// owed reply, so a lost reply cost every later command on the link that
// wait. The next command goes out at once; while the owed reply may still
// come its reply is confirmed (three sends: the stale reply and a copy of
// it make two), and the late reply answers nothing after it. The device
// answers in order and holds its replies until the command named in the
// case reaches it: the late reply comes while the second command waits, or
// only after the second timed out too, with the third; the link decides
// on a frame only with all of them in. The link's clock moves 1 ms each
// time it is read: only a wait for owed replies reaches the limit before
// the second's first send reaches the device. (Later sends of a
// confirmation that took the late frame do wait.)
TEST_F(UdpLink, OwedLateReplyNeverAnswersTheNextCommandsAndIsNotWaitedFor) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const struct {
        int releasedBy;
        unsigned secondTimeOutMs;  // where a reply comes it only ends a hang
        int secondSends;
        uint64_t secondResult;
    } cases[] = {{2, 5000, 3, RC_OK}, {3, 1000, 1, RC_NO_REPLY}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.releasedBy);
        CDeviceSimulator sim("127.0.20.11", 9099, 0);
        StartSim(sim);
        const std::string requests[] = {Hex("01 00 3E 00 01"), Hex("01 00 3E 00 02"),
                                        Hex("01 00 3E 00 03")};
        const std::string answers[] = {ZFrame(8), ZFrame(12), ZFrame(16)};
        std::vector<std::string> held;  // the simulator's thread only
        std::atomic<int> sends[3] = {{0}, {0}, {0}};
        std::atomic<int64_t> ticks{0}, secondOutAt{-1};
        sim.SetUdpResponder([&](const std::string& request, std::vector<std::string>& replies) {
            int k = 0;
            while (k < 3 && request != requests[k]) ++k;
            if (k == 3) return false;
            if (++sends[k] == 1 && k == 1) secondOutAt = ticks.load();
            if (k + 1 < c.releasedBy) {
                held.push_back(answers[k]);
                return true;
            }
            replies.swap(held);
            held.clear();
            replies.push_back(answers[k]);
            return true;
        });

        CInStepUdpLink link(Ip("127.0.20.11"), 9099, sim);
        const int64_t limit = 200;  // each tick of a wait sleeps 2 ms
        link.SetLateReplyLimitMs(limit);
        link.SetLateReplyClock([&ticks] { return ticks++; });
        CSendCmdReceiveData cmd;
        Prepare(cmd, requests[0], enSenderZ, 0x8001, true, 100);
        EXPECT_EQ(Exchange(link, cmd).result, RC_NO_REPLY);
        Prepare(cmd, requests[1], enSenderZ, 0x8001, true, c.secondTimeOutMs);
        const int64_t before = ticks.load();
        EXPECT_EQ(Exchange(link, cmd).result, c.secondResult);
        ASSERT_GE(secondOutAt.load(), before);
        EXPECT_LT(secondOutAt.load() - before, limit) << "the owed reply was waited for";
        if (c.secondResult == RC_OK) {
            ASSERT_EQ(cmd.GetReceiveFrameCount(), 1);
            EXPECT_EQ(Block(cmd, 0), answers[1]);
        }
        // However often it is sent, the third gets its own reply, also when
        // it comes behind the two late ones.
        Prepare(cmd, requests[2], enSenderZ, 0x8001, true, 5000);
        EXPECT_EQ(Exchange(link, cmd).result, RC_OK);
        ASSERT_EQ(cmd.GetReceiveFrameCount(), 1);
        EXPECT_EQ(Block(cmd, 0), answers[2]);
        // The simulator has read everything up to the third's last send.
        EXPECT_EQ(sends[0].load(), 1);
        EXPECT_EQ(sends[1].load(), c.secondSends);
    }
}

// Regression: a lost reply cost its own time-out, then the next command's
// wait of up to 4 s for the reply that never came. On the link's own clock,
// which moves 1 ms each time it is read, the commands after a lost reply
// never reach that wait and get their own replies; a command whose reply is
// taken as it comes (a send to the cards) still waits.
TEST_F(UdpLink, ALostReplyCostsOnlyItsOwnTimeOut) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.20.14", 9099, 0);
    StartSim(sim);
    const std::string lost = Hex("01 00 3E 00 01");
    std::atomic<int> sends{0};
    sim.SetUdpResponder([&](const std::string& request, std::vector<std::string>& replies) {
        ++sends;
        if (request != lost) replies.push_back(ZFrame(8 + uint8_t(request.back())));
        return true;
    });
    CDeviceChainIOUDP link(Ip("127.0.20.14"), 9099);
    const int64_t limit = 1000;  // each tick of a wait sleeps 2 ms
    link.SetLateReplyLimitMs(limit);
    std::atomic<int64_t> ticks{0};
    link.SetLateReplyClock([&ticks] { return ticks++; });
    CSendCmdReceiveData cmd;
    Prepare(cmd, lost, enSenderZ, 0x8001, true, 100);
    EXPECT_EQ(Exchange(link, cmd).result, RC_NO_REPLY);
    for (int k = 2; k <= 5; ++k) {
        SCOPED_TRACE(k);
        sends = 0;
        Prepare(cmd, Hex("01 00 3E 00") + char(k), enSenderZ, 0x8001, true, 1000);
        EXPECT_EQ(Exchange(link, cmd).result, RC_OK);
        ASSERT_EQ(cmd.GetReceiveFrameCount(), 1);
        EXPECT_EQ(Block(cmd, 0), ZFrame(8 + k));
        EXPECT_LE(sends.load(), 3) << "confirmed in three sends";
    }
    EXPECT_LT(ticks.load(), limit) << ticks.load();
    Prepare(cmd, lost, enSenderZ, 0x8001, true, 100);
    EXPECT_EQ(Exchange(link, cmd).result, RC_NO_REPLY);
    const int64_t before = ticks.load();
    Prepare(cmd, Hex("01 00 3E 00 07"), enSenderZ, enOpSendToRcv, true, 100);
    Exchange(link, cmd);
    EXPECT_GE(ticks.load() - before, limit);
}

// A read sent again after its reply was lost, of a value that changes from
// read to read, never brings one reply three times: the link then waits for
// the owed reply, as before a command taken as it comes, and takes the next
// reply. It failed with 0xE0830034 when the confirmation was all.
TEST_F(UdpLink, AChangingValueReadAgainAfterItsReplyWasLost) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.20.15", 9099, 0);
    StartSim(sim);
    const std::string read = Hex("01 00 3E 00 01");
    auto Valued = [](int n) {
        std::string f = ZFrame(9);
        f[8] = char(n);
        return f;
    };
    std::atomic<int> sends{0};
    sim.SetUdpResponder([&](const std::string& request, std::vector<std::string>& replies) {
        if (request != read) return false;
        // The first reply is lost; each later one carries a new value.
        const int n = sends++;
        if (n > 0) replies.push_back(Valued(n));
        return true;
    });
    CDeviceChainIOUDP link(Ip("127.0.20.15"), 9099);
    const int64_t limit = 1000;  // each tick of a wait sleeps 2 ms
    link.SetLateReplyLimitMs(limit);
    std::atomic<int64_t> ticks{0};
    link.SetLateReplyClock([&ticks] { return ticks++; });
    CSendCmdReceiveData cmd;
    Prepare(cmd, read, enSenderZ, 0x8001, true, 100);
    EXPECT_EQ(Exchange(link, cmd).result, RC_NO_REPLY);
    Prepare(cmd, read, enSenderZ, 0x8001, true, 1000);
    EXPECT_EQ(Exchange(link, cmd).result, RC_OK);
    ASSERT_EQ(cmd.GetReceiveFrameCount(), 1);
    EXPECT_EQ(Block(cmd, 0), Valued(sends.load() - 1)) << "the reply of the last send";
    EXPECT_GE(ticks.load(), limit) << "the owed reply was waited for";
}

namespace {

// The late-reply rule of every link, on its own clock.
struct SLateRule : CDeviceChainIO {
    SLateRule() {
        SetLateReplyClock([this] { return now; });
    }
    using CDeviceChainIO::ConfirmInsteadOfAwaitingOwed;
    using CDeviceChainIO::ExpireOwedReplies;
    using CDeviceChainIO::ForgetOwedReplies;
    using CDeviceChainIO::MayPassOwedReplies;
    using CDeviceChainIO::MustAwaitLateReplies;
    using CDeviceChainIO::NoteArrival;
    using CDeviceChainIO::NoteLateReply;
    using CDeviceChainIO::NoteUnsettledReply;
    using CDeviceChainIO::OweReply;
    using CDeviceChainIO::UnsettledReplies;
    int64_t now = 1000;
};

}  // namespace

// After the owed replies the device must have been silent 20 ms: the rest
// of a reply of several datagrams or frames is not the next command's.
TEST(LateReplyRule, QuietTimeAfterTheOwedReplies) {
    SLateRule r;
    r.OweReply();
    EXPECT_TRUE(r.MustAwaitLateReplies());
    r.now += 100;
    r.NoteLateReply(true);
    r.now += CDeviceChainIO::kLateReplyQuietMs - 1;
    EXPECT_TRUE(r.MustAwaitLateReplies());
    r.NoteLateReply(true);  // more of it: the quiet time starts again
    r.now += CDeviceChainIO::kLateReplyQuietMs - 1;
    EXPECT_TRUE(r.MustAwaitLateReplies());
    r.now += 1;
    EXPECT_FALSE(r.MustAwaitLateReplies());
    EXPECT_EQ(r.UnsettledReplies(), 0) << "every owed reply came";
}

// Only the end of a reply settles what it owed: its first frames do not.
TEST(LateReplyRule, AReplyOfSeveralPartsCountsOnceWhole) {
    SLateRule r;
    r.OweReply();
    r.OweReply();
    r.NoteLateReply(false);
    r.now += 50;
    EXPECT_TRUE(r.MustAwaitLateReplies()) << "a part is no reply";
    r.NoteLateReply(true);
    r.now += 50;
    EXPECT_TRUE(r.MustAwaitLateReplies()) << "one of two came";
    r.NoteLateReply(true);
    r.now += CDeviceChainIO::kLateReplyQuietMs;
    EXPECT_FALSE(r.MustAwaitLateReplies());
}

// A UDP link sends a command whose reply it confirms without waiting for
// an owed reply (a lost one would cost every later command the wait), unless
// the path has shown a late reply; one whose reply is taken as it comes
// always waits for it. An owed reply not
// waited for is given up on at its own limit and forgotten three limits
// later, whatever is sent meanwhile; a late frame that passes its checks
// settles it.
TEST(LateReplyRule, OnlyCommandsTakenAsTheyComeWaitForOwedReplies) {
    const int64_t limit = CDeviceChainIO::kLateReplyLimitMs;
    const uint8_t late[] = {0xEE, 7};
    SLateRule r;
    r.ConfirmInsteadOfAwaitingOwed();
    const struct {
        int op;
        bool reply;
        bool passes;
    } rows[] = {{0x8001, true, true},        {enOpLayoutWriteS, true, true},
                {0x8001, false, true},       {enOpQuickRead, true, false},
                {enOpFpgaRead, true, false}, {enOpQuickDetectRcv, true, false},
                {enOpSendToRcv, true, false}};
    for (const auto& row : rows) {
        CSendCmdReceiveData c;
        c.SetOpType(EnOperator(row.op));
        c.SetHasRetData(row.reply);
        EXPECT_EQ(r.MayPassOwedReplies(&c), row.passes) << row.op;
    }
    SLateRule other;  // TCP and USB: replies in order, every command waits
    CSendCmdReceiveData read;
    read.SetOpType(EnOperator(0x8001));
    read.SetHasRetData(true);
    EXPECT_FALSE(other.MayPassOwedReplies(&read));

    r.OweReply(&read);
    r.ExpireOwedReplies();
    EXPECT_EQ(r.UnsettledReplies(), 0) << "still owed";
    EXPECT_TRUE(r.MustAwaitLateReplies()) << "for a command taken as it comes";
    r.now += limit - 1;
    r.OweReply(&read);  // a second lost reply does not move the first one's limit
    r.now += 1;
    r.ExpireOwedReplies();
    EXPECT_EQ(r.UnsettledReplies(), 1);
    r.now += 3 * limit - 1;
    r.ExpireOwedReplies();
    EXPECT_EQ(r.UnsettledReplies(), 2) << "the first forgotten at its own time, not yet";
    r.now += 1;
    EXPECT_EQ(r.UnsettledReplies(), 1);
    r.now += limit - 2;
    EXPECT_EQ(r.UnsettledReplies(), 1);
    r.now += 1;
    EXPECT_EQ(r.UnsettledReplies(), 0);
    EXPECT_FALSE(r.MustAwaitLateReplies());

    // A late frame that came with no command waiting settles an owed one,
    // and the path that showed it is waited on for the remembered time: the
    // sends of a confirmation that took a late frame leave their own replies.
    r.OweReply(&read);
    EXPECT_TRUE(r.MayPassOwedReplies(&read));
    r.NoteUnsettledReply(late, 2);
    EXPECT_FALSE(r.MustAwaitLateReplies());
    EXPECT_EQ(r.UnsettledReplies(), 0);
    EXPECT_FALSE(r.MayPassOwedReplies(&read));
    r.now += CDeviceChainIO::kRememberFactor * limit - 1;
    EXPECT_FALSE(r.MayPassOwedReplies(&read));
    r.now += 1;
    EXPECT_TRUE(r.MayPassOwedReplies(&read));
}

// Regression: a reply owed past the limit was forgotten, and when it came
// (a reply late by 5 s or more) it answered whatever was sent then. It
// stays unsettled until it comes or three limits passed.
TEST(LateReplyRule, RepliesGivenUpOnStayUnsettled) {
    const int64_t limit = CDeviceChainIO::kLateReplyLimitMs;
    SLateRule r;
    r.OweReply();
    r.OweReply();
    r.now += limit - 1;
    EXPECT_TRUE(r.MustAwaitLateReplies());
    EXPECT_EQ(r.UnsettledReplies(), 0);
    r.now += 1;
    EXPECT_FALSE(r.MustAwaitLateReplies());
    EXPECT_EQ(r.UnsettledReplies(), 2);
    r.NoteUnsettledReply();
    EXPECT_EQ(r.UnsettledReplies(), 1);
    r.now += 3 * limit - 1;
    EXPECT_EQ(r.UnsettledReplies(), 1);
    r.now += 1;
    EXPECT_EQ(r.UnsettledReplies(), 0);
    // The last one came: nothing is left to wait for.
    r.OweReply();
    r.now += limit;
    EXPECT_FALSE(r.MustAwaitLateReplies());
    r.NoteUnsettledReply();
    r.NoteUnsettledReply();
    EXPECT_EQ(r.UnsettledReplies(), 0);
    // A new connection: nothing of the old one comes.
    r.OweReply();
    r.now += limit;
    EXPECT_FALSE(r.MustAwaitLateReplies());
    EXPECT_EQ(r.UnsettledReplies(), 1);
    r.ForgetOwedReplies();
    EXPECT_EQ(r.UnsettledReplies(), 0);
}

// Regression: every send while replies were unsettled moved their forget
// time 12 s on, so a link in use never forgot a lost reply. Each one is
// forgotten at its own time, whatever is sent meanwhile.
TEST(LateReplyRule, EachUnsettledReplyIsForgottenAtItsOwnTime) {
    const int64_t limit = CDeviceChainIO::kLateReplyLimitMs;
    SLateRule r;
    r.OweReply();
    r.now += limit;
    EXPECT_FALSE(r.MustAwaitLateReplies());  // the first is given up on at `limit`
    r.OweReply();
    r.now += limit;
    EXPECT_FALSE(r.MustAwaitLateReplies());  // the second at 2 limits
    EXPECT_EQ(r.UnsettledReplies(), 2);
    r.now = 1000 + limit + 3 * limit - 1;
    EXPECT_EQ(r.UnsettledReplies(), 2);
    r.now += 1;
    EXPECT_EQ(r.UnsettledReplies(), 1);
    r.now = 1000 + 2 * limit + 3 * limit;
    EXPECT_EQ(r.UnsettledReplies(), 0);
}

// Regression: any datagram that came settled an owed or unsettled reply,
// so copies of one stale reply settled the others, which then answered
// later commands. Only a frame never seen before can be a reply owed.
TEST(LateReplyRule, ACopyOfAFrameThatCameSettlesNothing) {
    const int64_t limit = CDeviceChainIO::kLateReplyLimitMs;
    const uint8_t a[] = {0xEE, 1, 2}, b[] = {0xEE, 1, 3};
    SLateRule r;
    r.OweReply();
    r.OweReply();
    r.NoteLateReply(true, r.NoteArrival(a, 3));
    r.NoteLateReply(true, r.NoteArrival(a, 3));  // the same datagram again
    r.now += limit;
    EXPECT_FALSE(r.MustAwaitLateReplies());
    ASSERT_EQ(r.UnsettledReplies(), 1);
    r.NoteUnsettledReply(a, 3);
    EXPECT_EQ(r.UnsettledReplies(), 1);
    r.NoteUnsettledReply(b, 3);
    EXPECT_EQ(r.UnsettledReplies(), 0);
    // Remembered for a bounded time only.
    r.now += CDeviceChainIO::kRememberFactor * limit;
    EXPECT_TRUE(r.NoteArrival(a, 3));
}

// While a reply given up on may still come, a command's reply counts only
// when the command sent again got it three times (the stale reply and a
// copy of it make two); the stale reply and the command's own differ.
TEST_F(UdpLink, WhileAReplyIsUnsettledEachReplyIsConfirmed) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string first = Hex("01 00 3E 00 01"), second = Hex("01 00 3E 00 02");
    const std::string stale = ZFrame(8), own = ZFrame(12), other = ZFrame(16);
    const struct {
        const char* what;
        std::vector<std::string> replies;  // to each send of the second command
        uint64_t result;
    } cases[] = {
        {"the stale reply first", {stale, own, own, own}, RC_OK},
        {"its own reply three times", {own, own, own}, RC_OK},
        {"the stale reply between", {own, stale, own, own}, RC_OK},
        {"never one three times", {stale, own, ZFrame(20), own}, RC_REPLY_CHECK1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDeviceSimulator sim("127.0.20.14", 9099, 0);
        StartSim(sim);
        sim.ExpectUdp(first);  // its reply never comes in time
        for (const std::string& r : c.replies) sim.ExpectUdp(second, {r});
        std::atomic<int64_t> now{0};
        CDeviceChainIOUDP link(Ip("127.0.20.14"), 9099);
        link.SetLateReplyClock([&now] { return now.load(); });
        CSendCmdReceiveData cmd;
        Prepare(cmd, first, enSenderZ, 0x8001, true, 100);
        EXPECT_EQ(Exchange(link, cmd).result, RC_NO_REPLY);
        // Given up on. The clock stands still from here: every reply below
        // comes in time.
        now = CDeviceChainIO::kLateReplyLimitMs;
        Prepare(cmd, second, enSenderZ, 0x8001, true, 1000);
        EXPECT_EQ(Exchange(link, cmd).result, c.result);
        if (c.result == RC_OK) {
            ASSERT_EQ(cmd.GetReceiveFrameCount(), 1);
            EXPECT_EQ(Block(cmd, 0), own);
        } else {
            EXPECT_EQ(cmd.GetReceiveFrameCount(), 0);
        }
        EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(2000)));
        EXPECT_TRUE(sim.Unexpected().empty());
        // Settled: one send again.
        now = 4 * CDeviceChainIO::kLateReplyLimitMs + 1000;
        sim.ExpectUdp(second, {other});
        Prepare(cmd, second, enSenderZ, 0x8001, true, 1000);
        EXPECT_EQ(Exchange(link, cmd).result, RC_OK);
        ASSERT_EQ(cmd.GetReceiveFrameCount(), 1);
        EXPECT_EQ(Block(cmd, 0), other);
        EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(2000)));
    }
}

// Regression: from 16 unsettled replies on every read failed at once on a
// clean link, and each send kept them unsettled 12 s more, so a link that
// had lost 16 replies failed for as long as it was used. A lost reply costs
// its own command the time-out; later reads are answered (confirmed while
// the lost replies may still come, each forgotten at its own time), and
// once they are forgotten each read goes out once.
TEST_F(UdpLink, AfterManyLostRepliesCleanReadsAreAnsweredAndSentOnceAgain) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const int64_t limit = CDeviceChainIO::kLateReplyLimitMs;
    CDeviceSimulator sim("127.0.20.15", 9099, 0);
    StartSim(sim);
    std::atomic<int64_t> now{0};
    CDeviceChainIOUDP link(Ip("127.0.20.15"), 9099);
    link.SetLateReplyClock([&now] { return now.load(); });
    CSendCmdReceiveData cmd;
    // A card read as the S family sends it, checked as the engine checks it.
    auto read = [&](int page) {
        Prepare(cmd, Hex("CD 00 01 00 0E 44") + std::string(1, char(page)), enSenderS, 0xFF09, true,
                60);
        cmd.AddCheckData(SCheckData{0, 0xEE});
        cmd.AddCheckData(SCheckData{16, 0x09});
    };
    auto reply = [](int page) {
        return Hex("EE 00 00 00") + std::string(12, '\0') + Hex("09") + std::string(20, char(page));
    };
    for (int i = 0; i < 20; ++i) {
        sim.ExpectUdp(Hex("CD 00 01 00 0E 44") + std::string(1, char(100 + i)));  // lost
        read(100 + i);
        EXPECT_EQ(Exchange(link, cmd).result, RC_NO_REPLY);
        now += limit;  // the owed reply is given up on before the next send
    }
    ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(2000)));
    const int64_t lastGivenUp = now;
    // While they may still come: answered, each read confirmed by three
    // sends (a stale reply and a copy of it make two).
    for (int page = 0; page < 6; ++page) {
        for (int k = 0; k < 3; ++k)
            sim.ExpectUdp(Hex("CD 00 01 00 0E 44") + std::string(1, char(page)), {reply(page)});
        read(page);
        EXPECT_EQ(Exchange(link, cmd).result, RC_OK) << page;
        ASSERT_EQ(cmd.GetReceiveFrameCount(), 1);
        EXPECT_EQ(Block(cmd, 0), reply(page));
        EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(2000)));
        now += 100;
    }
    // The last lost reply is forgotten three limits after it was given up
    // on, however much was sent meanwhile.
    now = lastGivenUp + CDeviceChainIO::kUnsettledFactor * limit;
    for (int page = 6; page < 12; ++page) {
        sim.ExpectUdp(Hex("CD 00 01 00 0E 44") + std::string(1, char(page)), {reply(page)});
        read(page);
        EXPECT_EQ(Exchange(link, cmd).result, RC_OK) << page;
        ASSERT_EQ(cmd.GetReceiveFrameCount(), 1);
        EXPECT_EQ(Block(cmd, 0), reply(page));
        EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(2000)));
    }
    EXPECT_TRUE(sim.Unexpected().empty()) << "sent once each once forgotten";
}

// Regression: a stale reply that the path repeats reached the count that
// confirmed a reply (n + 1 arrivals), and a copy of an earlier read's reply
// was taken at once when no reply was unsettled: the read returned the
// other page's bytes with code 0. Once the path has shown a copy, a frame
// that came before as another command's answer is no new reply; the
// command's own, which comes beside it, is taken.
TEST_F(UdpLink, ARepeatedStaleReplyNeverAnswersAnotherRead) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string page1 = Hex("CD 00 01 00 0E 44 01"), page2 = Hex("CD 00 01 00 0E 44 02");
    const std::string lost = Hex("CD 00 01 00 0E 44 03");
    auto reply = [](char page) {
        return Hex("EE 00 00 00") + std::string(12, '\0') + Hex("09") + std::string(20, page);
    };
    const std::string one = reply(1), two = reply(2);
    for (bool unsettled : {false, true}) {
        SCOPED_TRACE(unsettled ? "a reply unsettled" : "none unsettled");
        CDeviceSimulator sim("127.0.20.16", 9099, 0);
        StartSim(sim);
        std::atomic<int64_t> now{0};
        CDeviceChainIOUDP link(Ip("127.0.20.16"), 9099);
        link.SetLateReplyClock([&now] { return now.load(); });
        CSendCmdReceiveData cmd;
        auto read = [&](const std::string& bytes) {
            Prepare(cmd, bytes, enSenderS, 0xFF09, true, 200);
            cmd.AddCheckData(SCheckData{0, 0xEE});
            cmd.AddCheckData(SCheckData{16, 0x09});
        };
        // The path copies page 1's reply; the copy comes with no command
        // waiting.
        sim.ExpectUdp(page1, {one, one});
        read(page1);
        ASSERT_EQ(Exchange(link, cmd).result, RC_OK);
        ASSERT_TRUE(sim.Sync());
        if (unsettled) {
            sim.ExpectUdp(lost);
            read(lost);
            EXPECT_EQ(Exchange(link, cmd).result, RC_NO_REPLY);
            now += CDeviceChainIO::kLateReplyLimitMs;
        }
        // The path repeats page 1's reply ahead of every answer.
        for (int k = 0; k < 3; ++k) sim.ExpectUdp(page2, {one, two});
        read(page2);
        const uint64_t rc = Exchange(link, cmd).result;
        if (rc == RC_OK) {
            ASSERT_EQ(cmd.GetReceiveFrameCount(), 1);
            EXPECT_EQ(Block(cmd, 0), two) << "page 1's bytes returned for page 2";
        }
        EXPECT_EQ(rc, RC_OK);
    }
}

// Regression: after three lost replies of one read, every read of another
// page failed at once with 0xE0830034 for 16 s: its reply had to come two
// times more than those three, in at most four exchanges. Such a read is
// sent as often as that takes; a late reply of the lost read that comes
// first is still not taken.
TEST_F(UdpLink, AfterThreeLostRepliesOfOneReadAnotherPageIsRead) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string lost = Hex("CD 00 01 00 0E 44 03"), page5 = Hex("CD 00 01 00 0E 44 05");
    auto reply = [](char page) {
        return Hex("EE 00 00 00") + std::string(12, '\0') + Hex("09") + std::string(20, page);
    };
    const std::string three = reply(3), five = reply(5);
    const struct {
        const char* what;
        int lost;
        bool givenUp;
        std::vector<std::string> replies;  // one to each send of the page 5 read
    } cases[] = {
        {"three given up on", 3, true, {five, five, five, five, five}},
        {"three still owed", 3, false, {five, five, five, five, five}},
        {"a late one first", 3, true, {three, five, five, five, five, five}},
        {"five given up on", 5, true, {five, five, five, five, five, five, five}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDeviceSimulator sim("127.0.20.17", 9099, 0);
        StartSim(sim);
        std::atomic<int64_t> now{0};
        CDeviceChainIOUDP link(Ip("127.0.20.17"), 9099);
        link.SetLateReplyClock([&now] { return now.load(); });
        CSendCmdReceiveData cmd;
        auto read = [&](const std::string& bytes, unsigned timeoutMs) {
            Prepare(cmd, bytes, enSenderS, 0xFF09, true, timeoutMs);
            cmd.AddCheckData(SCheckData{0, 0xEE});
            cmd.AddCheckData(SCheckData{16, 0x09});
        };
        for (int i = 0; i < c.lost; ++i) {
            sim.ExpectUdp(lost);
            read(lost, 60);
            EXPECT_EQ(Exchange(link, cmd).result, RC_NO_REPLY);
        }
        ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(2000)));
        if (c.givenUp) now += CDeviceChainIO::kLateReplyLimitMs;
        for (const std::string& r : c.replies) sim.ExpectUdp(page5, {r});
        read(page5, 1000);
        EXPECT_EQ(Exchange(link, cmd).result, RC_OK);
        ASSERT_EQ(cmd.GetReceiveFrameCount(), 1);
        EXPECT_EQ(Block(cmd, 0), five) << "page 3's bytes returned for page 5";
        EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(2000)));
        EXPECT_TRUE(sim.Unexpected().empty()) << "sent more often than the rule needs";
    }
}

// Regression: the UDP link took any frame as the reply and never looked at
// the request's check bytes, so a late answer to another card read (another
// command number at byte 16) completed this one.
TEST_F(UdpLink, FramesFailingTheRequestsChecksAreDropped) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.20.12", 9099, 0);
    StartSim(sim);
    auto reply = [](uint8_t command, uint8_t fill) {
        return Hex("EE 00 00 00") + std::string(12, '\0') + std::string(1, char(command)) +
               std::string(20, char(fill));
    };
    const std::string other = reply(0x08, 0x11), own = reply(0x09, 0x22);
    sim.ExpectUdp(Hex("CD 00 01 00 0E 01"), {other, own});
    sim.ExpectUdp(Hex("CD 00 01 00 0E 02"), {other});

    CDeviceChainIOUDP link(Ip("127.0.20.12"), 9099);
    CSendCmdReceiveData cmd;
    auto prepare = [&](const std::string& bytes, unsigned timeoutMs) {
        Prepare(cmd, bytes, enSenderS, 0xFF09, true, timeoutMs);
        cmd.AddCheckData(SCheckData{0, 0xEE});
        cmd.AddCheckData(SCheckData{16, 0x09});
    };
    prepare(Hex("CD 00 01 00 0E 01"), 500);
    EXPECT_EQ(Exchange(link, cmd).result, RC_OK);
    ASSERT_EQ(cmd.GetReceiveFrameCount(), 1);
    EXPECT_EQ(Block(cmd, 0), own) << "the answer to another command is not this one's";
    // Only a mismatching frame: the command fails its check, not as success.
    prepare(Hex("CD 00 01 00 0E 02"), 200);
    EXPECT_EQ(Exchange(link, cmd).result, RC_REPLY_CHECK1);
    EXPECT_EQ(cmd.GetReceiveFrameCount(), 0);
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(2000)));
}

// Regression: the link thread spun through each 6 ms pace gap.
TEST_F(UdpLink, PacingSleepsInsteadOfSpinning) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.20.7", 9099, 0);
    StartSim(sim);
    CDeviceChainIOUDP link(Ip("127.0.20.7"), 9099);
    CSendCmdReceiveData cmd;
    const double cpu0 = fenxtest::ProcessCpuSeconds();
    const auto t0 = Clock::now();
    for (int i = 0; i < 40; ++i) {
        Prepare(cmd, Hex("01 00 3E 00"), enSenderZ, 0x8001, false);
        ASSERT_EQ(Exchange(link, cmd).result, RC_OK);
    }
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    const double cpu = fenxtest::ProcessCpuSeconds() - cpu0;
    EXPECT_GE(wall, 0.234) << "the 6 ms gaps are kept";
    EXPECT_LT(cpu, 0.25 * wall) << "cpu " << cpu << " s in " << wall << " s";
}

TEST_F(UdpLink, DatagramsFromStrangersAreIgnored) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.20.10", 9099, 0);
    StartSim(sim);
    sim.SetReplyDelay(std::chrono::milliseconds(150));
    sim.ExpectUdp(Hex("AA 44"), {Hex("AA 01 02 03")});
    CDeviceChainIOUDP link(Ip("127.0.20.10"), 9099);

    std::thread intruder([&] {
        for (int i = 0; i < 30000 && sim.Received().empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_FALSE(sim.Received().empty());
        const uint16_t linkPort = sim.Received()[0].fromPort;
        // Same address as the device but another port, then another address.
        for (const char* from : {"127.0.20.10", "127.0.0.9"}) {
            CSocketPlatform s;
            ASSERT_TRUE(
                s.CreateUDPClient(Ip("127.0.0.1"), CSocketPlatform::Htons(linkPort), Ip(from), 0));
            const std::string fake = Hex("AA FF FF FF");
            s.SendTo(fake.data(), int(fake.size()));
        }
    });
    CSendCmdReceiveData cmd;
    Prepare(cmd, Hex("AA 44"), enSenderS, 0x8010, true, 1000);
    const SOutcome o = Exchange(link, cmd);
    intruder.join();
    EXPECT_EQ(o.result, RC_OK);
    ASSERT_EQ(cmd.GetReceiveFrameCount(), 1);
    EXPECT_EQ(Block(cmd, 0), Hex("AA 01 02 03"));
}

TEST_F(UdpLink, QuickDetectionAnswersOfEachFamily) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // Answers: byte 0 0xEE; S/Z byte 4 0x38 with bit 0 of byte 7 "more";
    // video processor bits 0-1 of byte 7: 3 more, 2 last. The frame length
    // is big-endian at bytes 2-3 for S, little-endian there for Z, and
    // little-endian at bytes 3-4 for the video processor.
    const std::string s1 = Hex("EE 00 00 09 38 00 00 01 A1");
    const std::string s2 = Hex("EE 00 00 09 38 00 00 00 A2");
    const std::string z1 = Hex("EE 00 09 00 38 00 00 01 A1");
    const std::string z2 = Hex("EE 00 09 00 38 00 00 00 A2");
    const std::string v00 = Hex("EE 00 00 0A 00 00 00 00 00 B0");
    const std::string v01 = Hex("EE 00 00 0A 00 00 00 01 00 B1");
    const std::string v11 = Hex("EE 00 00 0A 00 00 00 03 00 B3");
    const std::string v10 = Hex("EE 00 00 0A 00 00 00 02 00 B2");
    struct SCase {
        EnPrcClass cls;
        std::vector<std::string> replies;
        std::vector<std::string> stored;
    } cases[] = {
        // Over UDP the S and Z families keep their last answer too.
        {enSenderS, {s1, s2}, {s1, s2}},
        {enSenderZ, {z1, Hex("EE 00 09 00 37 00 00 00 A0"), z2}, {z1, z2}},
        {enProcessorV, {v00, v11, v01, v11, v10}, {v11, v11}},
    };
    for (const SCase& c : cases) {
        CDeviceSimulator sim("127.0.20.12", 9099, 0);
        StartSim(sim);
        sim.ExpectUdp(Hex("7E"), c.replies);
        CDeviceChainIOUDP link(Ip("127.0.20.12"), 9099);
        CSendCmdReceiveData cmd;
        Prepare(cmd, Hex("7E"), c.cls, 0x807E, true, 300);
        const SOutcome o = Exchange(link, cmd);
        EXPECT_EQ(o.result, RC_OK) << c.cls;
        ASSERT_EQ(cmd.GetReceiveFrameCount(), int(c.stored.size())) << c.cls;
        for (size_t i = 0; i < c.stored.size(); ++i) EXPECT_EQ(Block(cmd, int(i)), c.stored[i]);
        EXPECT_LT(o.ms, 300) << "the last answer ends the command";
    }
}

TEST_F(UdpLink, QuickReadStoresPayloadsAndCountsFrames) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.20.14", 9099, 0);
    StartSim(sim);
    // Three S-family data frames: 19-byte header, 4 payload bytes each.
    std::vector<std::string> frames;
    for (int i = 0; i < 3; ++i)
        frames.push_back(std::string(19, char(0x55)) + std::string(4, char(0x10 + i)));
    sim.ExpectUdp(Hex("80"), frames);
    CDeviceChainIOUDP link(Ip("127.0.20.14"), 9099);
    CSendCmdReceiveData cmd;
    Prepare(cmd, Hex("80"), enSenderS, 0x8080, true, 300);
    cmd.AddNeedFrameCountLength(3, 4);
    const SOutcome o = Exchange(link, cmd);
    EXPECT_EQ(o.result, RC_OK);
    ASSERT_EQ(cmd.GetReceiveFrameCount(), 3);
    EXPECT_EQ(Block(cmd, 2), std::string(4, char(0x12)));
    EXPECT_LT(o.ms, 300);
}

TEST_F(UdpLink, SecondCallbackIsRefusedAndTheFirstKept) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceChainIOUDP link(Ip("127.0.20.16"), 9099);
    CThreadNotifyCallback a, b;
    EXPECT_TRUE(link.SetNotifyCallback(&a));
    EXPECT_FALSE(link.SetNotifyCallback(&b));
    link.CancelNotifyCallback();
    EXPECT_TRUE(link.SetNotifyCallback(&b));
    link.CancelNotifyCallback();
}

// Regression: a second command handed to a busy link replaced the first,
// whose caller then waited for ever.
TEST_F(UdpLink, SecondCommandWaitsForTheFirst) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.20.18", 9099, 0);
    StartSim(sim);
    sim.ExpectUdp(Hex("01"), {Hex("AA 01")});
    sim.ExpectUdp(Hex("02"), {Hex("AA 02")});
    CDeviceChainIOUDP link(Ip("127.0.20.18"), 9099);
    CSendCmdReceiveData first, second;
    Prepare(first, Hex("01"), enSenderS, 0x8010, true, 500);
    Prepare(second, Hex("02"), enSenderS, 0x8010, true, 500);
    // The first is handed over before any callback exists, so it waits.
    ASSERT_TRUE(link.WriteRead(&first));
    bool secondAccepted = false;
    std::thread other([&] { secondAccepted = link.WriteRead(&second); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    CThreadNotifyCallback wait;
    wait.ResetPending();
    wait.AddPending(1);
    ASSERT_TRUE(link.SetNotifyCallback(&wait));
    EXPECT_TRUE(wait.ThreadWaitNotify(5000));
    other.join();
    ASSERT_TRUE(secondAccepted);
    wait.AddPending(1);
    EXPECT_TRUE(wait.ThreadWaitNotify(5000));
    link.CancelNotifyCallback();
    EXPECT_EQ(first.GetRetHRESULT(), RC_OK);
    EXPECT_EQ(second.GetRetHRESULT(), RC_OK);
    EXPECT_EQ(Block(first, 0), Hex("AA 01"));
    EXPECT_EQ(Block(second, 0), Hex("AA 02"));
}

// Regression: acknowledgements arriving without end restarted the time-out
// for ever, holding the link and its waiting caller.
TEST_F(UdpLink, EndlessDatagramsEndAtTheOverallLimit) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.20.50", 9099, 0);
    StartSim(sim);
    // A foreign datagram every 20 ms for 4 s: each arrives well within the
    // 300 ms time-out, even when a busy machine delays the simulator.
    sim.SetReplyDelay(std::chrono::milliseconds(20));
    sim.ExpectUdp(Hex("AA 44"), std::vector<std::string>(200, Hex("EF 00")));
    CDeviceChainIOUDP link(Ip("127.0.20.50"), 9099);
    CSendCmdReceiveData cmd;
    Prepare(cmd, Hex("AA 44"), enSenderS, 0x8010, true, 300);
    const SOutcome o = Exchange(link, cmd);
    EXPECT_EQ(o.result, RC_NO_REPLY);
    // 300 ms time-out plus the 2 s margin.
    EXPECT_GE(o.ms, 2300);
    EXPECT_LT(o.ms, 2800);
}

TEST_F(UdpLink, CancellingTakesBackARecordNotYetServed) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.20.52", 9099, 0);
    StartSim(sim);
    CDeviceChainIOUDP link(Ip("127.0.20.52"), 9099);
    CSendCmdReceiveData cmd;
    Prepare(cmd, Hex("AA 44"), enSenderS, 0x8010, true, 100);
    ASSERT_TRUE(link.WriteRead(&cmd));  // no callback yet: it waits
    link.CancelNotifyCallback();
    CThreadNotifyCallback wait;
    ASSERT_TRUE(link.SetNotifyCallback(&wait));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(sim.Received().empty()) << "the taken-back record was sent";
    EXPECT_EQ(cmd.GetRetHRESULT(), RC_GENERAL_FAILURE);
    link.CancelNotifyCallback();
}

// ------------------------------------------------------------------- TCP

TEST_F(TcpLink, HeartbeatsArriveAboutOneSecondApart) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // Both header sizes side by side: 4 bytes (Z family), 8 (video processor).
    CDeviceSimulator z("127.0.21.20", 0, 9999), v("127.0.21.21", 0, 9999);
    StartSim(z);
    StartSim(v);
    const std::string beat4 = Hex("99 99 04 00"), beat8 = Hex("99 99 00 08 00 00 00 00");
    z.IgnoreTcp(beat4, beat4.size());
    v.IgnoreTcp(beat8, beat8.size());
    {
        CDeviceChainIOTCP zl(2, Ip("127.0.21.20"), 9999), vl(4, Ip("127.0.21.21"), 9999);
        EXPECT_TRUE(zl.IsOpen());
        EXPECT_TRUE(vl.IsOpen());
        EXPECT_EQ(zl.GetTargetPort(), 9999);
        std::this_thread::sleep_for(std::chrono::milliseconds(2300));
    }
    for (CDeviceSimulator* sim : {&z, &v}) {
        const auto got = sim->Received();
        ASSERT_EQ(got.size(), 2u);
        const double gap = std::chrono::duration<double>(got[1].when - got[0].when).count();
        EXPECT_NEAR(gap, 1.0, 0.2);
        EXPECT_TRUE(sim->Unexpected().empty()) << sim->Unexpected()[0];
    }
}

TEST_F(TcpLink, FrameCompletedFromPieces) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.21.22", 0, 9999);
    StartSim(sim);
    sim.IgnoreTcp(Hex("99 99 04 00"), 4);
    sim.SetReplyDelay(std::chrono::milliseconds(40));
    const std::string frame = ZFrame(600);
    // A header cut in two and a body in two more pieces.
    sim.ExpectTcp(Hex("01 00 3E 00"),
                  {frame.substr(0, 2), frame.substr(2, 200), frame.substr(202)});
    CDeviceChainIOTCP link(2, Ip("127.0.21.22"), 9999);
    CSendCmdReceiveData cmd;
    Prepare(cmd, Hex("01 00 3E 00"), enSenderZ, 0x8000, true, 1000);
    cmd.AddCheckData(SCheckData{0, 0xF1});
    const SOutcome o = Exchange(link, cmd);
    EXPECT_TRUE(o.accepted);
    EXPECT_EQ(o.result, RC_OK);
    ASSERT_EQ(cmd.GetReceiveFrameCount(), 1);
    EXPECT_EQ(Block(cmd, 0), frame);
}

TEST_F(TcpLink, HowAWaitingCommandEnds) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    struct SCase {
        const char* what;
        EnPrcClass cls;
        std::vector<std::string> replies;
        uint64_t result;
        int blocks;
    } cases[] = {
        {"header-only frame", enSenderZ, {Hex("F1 00 04 00")}, RC_OK, 0},
        {"echo first, then the reply",
         enSenderZ,
         {Hex("99 99 04 00"), Hex("F1 00 06 00 AB CD")},
         RC_OK,
         1},
        {"failed check", enSenderZ, {Hex("F2 00 06 00 AB CD")}, RC_REPLY_CHECK1, 0},
        // Regression: a length below the header size made the link read
        // 65534 bytes; now the frame is dropped and the command times out.
        {"length below header", enSenderZ, {Hex("F1 00 02 00")}, RC_TCP_TIMEOUT, 0},
        // S-family frames are not served by this link.
        {"S family", enSenderS, {Hex("F1 00 06 00 AB CD")}, RC_TCP_TIMEOUT, 0},
        {"silence", enSenderZ, {}, RC_TCP_TIMEOUT, 0},
    };
    for (const SCase& c : cases) {
        CDeviceSimulator sim("127.0.21.24", 0, 9999);
        StartSim(sim);
        sim.IgnoreTcp(Hex("99 99 04 00"), 4);
        sim.ExpectTcp(Hex("01 00 3E 00"), c.replies);
        CDeviceChainIOTCP link(2, Ip("127.0.21.24"), 9999);
        CSendCmdReceiveData cmd;
        Prepare(cmd, Hex("01 00 3E 00"), c.cls, 0x8000, true, 300);
        cmd.AddCheckData(SCheckData{0, 0xF1});
        const SOutcome o = Exchange(link, cmd);
        EXPECT_TRUE(o.accepted) << c.what;
        EXPECT_EQ(o.result, c.result) << c.what;
        EXPECT_EQ(cmd.GetReceiveFrameCount(), c.blocks) << c.what;
        if (c.result == RC_TCP_TIMEOUT) {
            EXPECT_GE(o.ms, 290) << c.what;
            EXPECT_LT(o.ms, 5000) << c.what;  // room for a busy machine
        }
    }
}

// Regression: a frame cut short was handed on as a successful short reply,
// and a device dripping bytes just inside the 300 ms silence rule held the
// command (and its caller) for as long as it kept dripping.
TEST_F(TcpLink, ShortOrDrippingFrameFailsWithinTheCommandsTimeOut) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // Z-family header: F1 00, then the total 0x28 (40) little-endian.
    const std::string head = Hex("F1 00 28 00");
    // The bounds leave room for a busy machine; before the mend the dripping
    // frame held its caller about 9 s.
    struct SCase {
        const char* what;
        std::vector<std::string> replies;
        int delayMs;
        uint64_t result;
        double maxMs;
    } cases[] = {
        // 10 of 40 bytes, then silence: over after 300 ms of it.
        {"cut short", {head + Hex("01 02 03 04 05 06")}, 0, RC_NO_REPLY, 2000},
        // One byte every 150 ms (well inside the 300 ms silence rule, also
        // on a busy machine) would take 1.35 s; the 500 ms time-out ends it.
        {"dripping",
         {head, Hex("01"), Hex("02"), Hex("03"), Hex("04"), Hex("05"), Hex("06"), Hex("07"),
          Hex("08")},
         150,
         RC_TCP_TIMEOUT,
         3000},
    };
    for (const SCase& c : cases) {
        CDeviceSimulator sim("127.0.21.25", 0, 9999);
        StartSim(sim);
        sim.IgnoreTcp(Hex("99 99 04 00"), 4);
        sim.SetReplyDelay(std::chrono::milliseconds(c.delayMs));
        sim.ExpectTcp(Hex("01 00 3E 00"), c.replies);
        CDeviceChainIOTCP link(2, Ip("127.0.21.25"), 9999);
        CSendCmdReceiveData cmd;
        Prepare(cmd, Hex("01 00 3E 00"), enSenderZ, 0x8001, true, 500);
        const SOutcome o = Exchange(link, cmd);
        EXPECT_TRUE(o.accepted) << c.what;
        // Which rule ends it first, the silence or the time-out, is the
        // scheduler's: either is a failure within the bound.
        EXPECT_TRUE(o.result == c.result || o.result == RC_NO_REPLY || o.result == RC_TCP_TIMEOUT)
            << c.what << ": " << std::hex << o.result;
        EXPECT_EQ(cmd.GetReceiveFrameCount(), 0) << c.what;
        EXPECT_LT(o.ms, c.maxMs) << c.what;
    }
}

TEST_F(TcpLink, DetectOfTheUntrustedPlayBoxReadsPastItsLength) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // The header declares 8 bytes; 16 follow it in one write. A play box of
    // type 0x68 answering a detect is read asking for up to 8 more bytes
    // at a time until 8 are gathered: 4 + 8 = 12. Anything else reads its
    // declared 8.
    const std::string reply = Hex("F1 00 08 00") + std::string(16, char(0x5C));
    struct SCase {
        EnPrcSubClass sub;
        uint8_t type;
        EnOperator op;
        size_t stored;
    } cases[] = {
        {enPrcSubPlayBox, 0x68, 0x8000, 12},
        {enPrcSubPlayBox, 0x67, 0x8000, 8},
        {enPrcSubNormal, 0x68, 0x8000, 8},
        {enPrcSubPlayBox, 0x68, 0x8010, 8},
    };
    for (const SCase& c : cases) {
        CDeviceSimulator sim("127.0.21.64", 0, 9999);
        StartSim(sim);
        sim.IgnoreTcp(Hex("99 99 04 00"), 4);
        sim.ExpectTcp(Hex("01 00 3E 00"), {reply});
        CDeviceChainIOTCP link(2, Ip("127.0.21.64"), 9999);
        CSendCmdReceiveData cmd;
        Prepare(cmd, Hex("01 00 3E 00"), enSenderZ, c.op, true, 500);
        cmd.SetPrcSubClass(c.sub);
        cmd.SetPrcType(c.type);
        const SOutcome o = Exchange(link, cmd);
        EXPECT_EQ(o.result, RC_OK) << int(c.type);
        ASSERT_EQ(cmd.GetReceiveFrameCount(), 1) << int(c.type);
        EXPECT_EQ(Block(cmd, 0), reply.substr(0, c.stored)) << int(c.type) << " " << c.sub;
    }
}

TEST_F(TcpLink, QuickDetectionKeepsAllButTheLastAnswer) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // Z-family answers: 0xEE, the total 9 at bytes 2-3, 0x38 at 4, more in
    // bit 0 of byte 7. Over TCP the last answer is not stored.
    const std::string more = Hex("EE 00 09 00 38 00 00 01 A1");
    const std::string last = Hex("EE 00 09 00 38 00 00 00 A2");
    CDeviceSimulator sim("127.0.21.62", 0, 9999);
    StartSim(sim);
    sim.IgnoreTcp(Hex("99 99 04 00"), 4);
    sim.SetReplyDelay(std::chrono::milliseconds(10));
    sim.ExpectTcp(Hex("7E"), {more, Hex("EE 00 09 00 37 00 00 01 A0"), more, last});
    CDeviceChainIOTCP link(2, Ip("127.0.21.62"), 9999);
    CSendCmdReceiveData cmd;
    Prepare(cmd, Hex("7E"), enSenderZ, 0x807E, true, 300);
    const SOutcome o = Exchange(link, cmd);
    EXPECT_EQ(o.result, RC_OK);
    ASSERT_EQ(cmd.GetReceiveFrameCount(), 2);
    EXPECT_EQ(Block(cmd, 0), more);
    EXPECT_EQ(Block(cmd, 1), more);
    EXPECT_LT(o.ms, 300);
}

// A device that answered one request twice: the second copy's last answer
// is in the stream when the next request goes out, and is not its reply.
TEST_F(TcpLink, RestOfARepeatedAnswerIsNotTheNextCommandsReply) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string card = Hex("EE 00 09 00 38 00 00 01 A1");
    const std::string last = Hex("EE 00 09 00 38 00 00 00 A2");
    const std::string next = Hex("EE 00 09 00 38 00 00 01 B1");
    CDeviceSimulator sim("127.0.21.91", 0, 9999);
    StartSim(sim);
    sim.IgnoreTcp(Hex("99 99 04 00"), 4);
    // One write: the repeated last answer is there as soon as the first is.
    sim.ExpectTcp(Hex("7E 01"), {card + last + last});
    sim.ExpectTcp(Hex("7E 02"), {next + next + last});
    CDeviceChainIOTCP link(2, Ip("127.0.21.91"), 9999);
    CSendCmdReceiveData cmd;
    Prepare(cmd, Hex("7E 01"), enSenderZ, 0x807E, true, 300);
    EXPECT_EQ(Exchange(link, cmd).result, RC_OK);
    ASSERT_EQ(cmd.GetReceiveFrameCount(), 1);
    Prepare(cmd, Hex("7E 02"), enSenderZ, 0x807E, true, 300);
    EXPECT_EQ(Exchange(link, cmd).result, RC_OK);
    ASSERT_EQ(cmd.GetReceiveFrameCount(), 2) << "the stale last answer ended it";
    EXPECT_EQ(Block(cmd, 0), next);
    EXPECT_EQ(Block(cmd, 1), next);
    EXPECT_TRUE(sim.Unexpected().empty());
}

// The same between two sends of one command being confirmed: what is left
// of the first send's repeated answer does not end the next send.
TEST_F(TcpLink, RestOfARepeatedAnswerDoesNotEndTheNextSendOfTheCommand) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string card = Hex("EE 00 09 00 38 00 00 01 A1");
    const std::string last = Hex("EE 00 09 00 38 00 00 00 A2");
    const std::string first = Hex("7E 01"), second = Hex("7E 02");
    CDeviceSimulator sim("127.0.21.90", 0, 9999);
    StartSim(sim);
    sim.IgnoreTcp(Hex("99 99 04 00"), 4);
    sim.ExpectTcp(first);  // its answer never comes in time
    sim.ExpectTcp(second, {card + last + last});
    sim.ExpectTcp(second, {card + last});
    sim.ExpectTcp(second, {card + last});
    std::atomic<int64_t> now{0};
    CDeviceChainIOTCP link(2, Ip("127.0.21.90"), 9999);
    link.SetLateReplyClock([&now] { return now.load(); });
    CSendCmdReceiveData cmd;
    Prepare(cmd, first, enSenderZ, 0x807E, true, 100);
    cmd.AddCheckData(SCheckData{0, 0xEE});
    EXPECT_EQ(Exchange(link, cmd).result, RC_TCP_TIMEOUT);
    // Given up on: the next answers are confirmed over several sends.
    now = CDeviceChainIO::kLateReplyLimitMs;
    Prepare(cmd, second, enSenderZ, 0x807E, true, 1000);
    cmd.AddCheckData(SCheckData{0, 0xEE});
    EXPECT_EQ(Exchange(link, cmd).result, RC_OK);
    ASSERT_EQ(cmd.GetReceiveFrameCount(), 1) << "the stale last answer ended a send";
    EXPECT_EQ(Block(cmd, 0), card);
}

// On a path that copies frames, a late copy of the answer a request got
// before may come first after the request is sent again: the device's state
// may have changed since, so it is confirmed, and the fresh answer wins.
TEST_F(TcpLink, ALateCopyOfTheRequestsEarlierAnswerIsNotTakenOverTheFreshOne) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string request = Hex("7E 3A");
    const std::string before = Hex("EE 00 09 00 38 00 00 01 A1");
    const std::string now = Hex("EE 00 09 00 38 00 00 01 B1");
    CDeviceSimulator sim("127.0.21.92", 0, 9999);
    StartSim(sim);
    sim.IgnoreTcp(Hex("99 99 04 00"), 4);
    sim.SetReplyDelay(std::chrono::milliseconds(20));
    // Answered twice in one write: the copy waits in the stream, read
    // before the next request goes out; the path has shown a copy.
    sim.ExpectTcp(request, {before + before});
    // The state changed; the late copy of the earlier answer comes first.
    sim.ExpectTcp(request, {before, now});
    sim.ExpectTcp(request, {now});
    sim.ExpectTcp(request, {now});
    CDeviceChainIOTCP link(2, Ip("127.0.21.92"), 9999);
    CSendCmdReceiveData cmd;
    Prepare(cmd, request, enSenderZ, 0x8001, true, 300);
    cmd.AddCheckData(SCheckData{0, 0xEE});
    EXPECT_EQ(Exchange(link, cmd).result, RC_OK);
    ASSERT_EQ(cmd.GetReceiveFrameCount(), 1);
    EXPECT_EQ(Block(cmd, 0), before);
    Prepare(cmd, request, enSenderZ, 0x8001, true, 1000);
    cmd.AddCheckData(SCheckData{0, 0xEE});
    EXPECT_EQ(Exchange(link, cmd).result, RC_OK);
    ASSERT_EQ(cmd.GetReceiveFrameCount(), 1);
    EXPECT_EQ(Block(cmd, 0), now) << "the earlier answer's late copy was taken";
}

// Regression: a late copy of one page's answer, come after the next page's
// request went out, was taken as that page's reply (a memory read's answer
// names no page) when the path had copied a frame only longer ago than it
// remembers frames, so a read of several pages came out a page behind while
// it reported success. The answer just taken is sent for again. A page
// equal to the one before, read just after the path copied, fails rather
// than being taken: the answers that may still come are more than came
// (the second page's second answer, a copy of each).
TEST_F(TcpLink, ALateCopyOfTheLastPagesAnswerIsNotTheNextPagesReply) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    auto page = [](char fill) {
        std::string f = ZFrame(1043);
        std::fill(f.begin() + 4, f.end(), fill);
        return f;
    };
    const std::string early = Hex("7E 01"), later = Hex("7E 02"), first = Hex("7E 10"),
                      second = Hex("7E 14"), third = Hex("7E 18");
    CDeviceSimulator sim("127.0.21.93", 0, 9999);
    StartSim(sim);
    sim.IgnoreTcp(Hex("99 99 04 00"), 4);
    // Answered twice in one write: the copy waits in the stream and is read
    // before the next request goes out.
    sim.ExpectTcp(early, {page('\x01') + page('\x01')});
    sim.ExpectTcp(later, {page('\x02')});
    sim.ExpectTcp(first, {page('\x11')});
    // The first page's answer again, late, alone (a copy with the page's
    // own right behind it is the next case's).
    sim.ExpectTcp(second, {page('\x11')});
    sim.ExpectTcp(second, {page('\x22')});
    // A third page that holds what the second holds.
    sim.ExpectTcp(third, {page('\x22')});
    sim.ExpectTcp(third, {page('\x22')});
    std::atomic<int64_t> now{0};
    CDeviceChainIOTCP link(2, Ip("127.0.21.93"), 9999);
    link.SetLateReplyClock([&now] { return now.load(); });
    CSendCmdReceiveData cmd;
    for (const std::string& r : {early, later}) {
        Prepare(cmd, r, enSenderZ, 0x8001, true, 1000);
        cmd.AddCheckData(SCheckData{0, 0xF1});
        EXPECT_EQ(Exchange(link, cmd).result, RC_OK);
    }
    // Long after the copy: the frames that came then are forgotten.
    now = CDeviceChainIO::kRememberFactor * CDeviceChainIO::kLateReplyLimitMs + 1;
    for (const auto& c : {std::make_pair(first, '\x11'), std::make_pair(second, '\x22'),
                          std::make_pair(third, '\x22')}) {
        Prepare(cmd, c.first, enSenderZ, 0x8001, true, 300);
        cmd.AddCheckData(SCheckData{0, 0xF1});
        const uint64_t rc = Exchange(link, cmd).result;
        if (c.first == third && rc != RC_OK) continue;
        EXPECT_EQ(rc, RC_OK);
        ASSERT_EQ(cmd.GetReceiveFrameCount(), 1);
        const std::string got = Block(cmd, 0);
        EXPECT_TRUE(got == page(c.second))
            << "the page filled with " << int(uint8_t(got.size() > 4 ? got[4] : 0))
            << " was taken for the one filled with " << int(uint8_t(c.second));
    }
    EXPECT_TRUE(sim.Unexpected().empty());
}

// Regression: on a path that had never copied a frame, a copy of one
// page's answer that came after the next page's request, with that page's
// own answer later in a write of its own (any delay), was taken as the next
// page's: the answer just taken is sent for again whatever the path showed,
// and a page of other bytes stands.
TEST_F(TcpLink, AFirstCopyOfTheLastPagesAnswerIsNotTheNextPagesReply) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    auto page = [](char fill) {
        std::string f = ZFrame(1043);
        std::fill(f.begin() + 4, f.end(), fill);
        return f;
    };
    const std::string first = Hex("7E 10"), second = Hex("7E 14");
    CDeviceSimulator sim("127.0.21.95", 0, 9999);
    StartSim(sim);
    sim.IgnoreTcp(Hex("99 99 04 00"), 4);
    sim.ExpectTcp(first, {page('\x11')});
    sim.ExpectTcp(second, {page('\x11')});
    sim.ExpectTcp(second, {page('\x22')});
    CDeviceChainIOTCP link(2, Ip("127.0.21.95"), 9999);
    CSendCmdReceiveData cmd;
    for (const auto& c : {std::make_pair(first, '\x11'), std::make_pair(second, '\x22')}) {
        Prepare(cmd, c.first, enSenderZ, enOpReadCardMemory, true, 1000);
        cmd.AddCheckData(SCheckData{0, 0xF1});
        EXPECT_EQ(Exchange(link, cmd).result, RC_OK);
        ASSERT_EQ(cmd.GetReceiveFrameCount(), 1);
        const std::string got = Block(cmd, 0);
        EXPECT_TRUE(got == page(c.second))
            << "the page filled with " << int(uint8_t(got.size() > 4 ? got[4] : 0))
            << " was taken for the one filled with " << int(uint8_t(c.second));
    }
    EXPECT_TRUE(sim.WaitDone(std::chrono::seconds(5)));
    EXPECT_TRUE(sim.Unexpected().empty());
}

// Regression: after a spell in which the path copied frames, a page equal
// to the one before waited a whole time-out for the copies the spell left
// owed; once the path stopped copying they never came, and every such read
// of a mended network failed. The copies are forgotten at the time-out and
// the page is read once more. The clock stands still: the path still shows
// copies, so only the time-out may forget them.
TEST_F(TcpLink, CopiesOwedFromAFaultySpellThatNeverComeAreForgottenAtTheTimeOut) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    auto page = [](char fill) {
        std::string f = ZFrame(1043);
        std::fill(f.begin() + 4, f.end(), fill);
        return f;
    };
    const std::string early = Hex("7E 01"), later = Hex("7E 02"), equal = Hex("7E 03");
    CDeviceSimulator sim("127.0.21.97", 0, 9999);
    StartSim(sim);
    sim.IgnoreTcp(Hex("99 99 04 00"), 4);
    // The faulty spell: an answer and its copy in one write.
    sim.ExpectTcp(early, {page('\x01') + page('\x01')});
    sim.ExpectTcp(later, {page('\x02')});
    // The network is mended: each send of the equal page gets one answer,
    // the third only after the copies owed were forgotten.
    for (int i = 0; i < 3; ++i) sim.ExpectTcp(equal, {page('\x02')});
    CDeviceChainIOTCP link(2, Ip("127.0.21.97"), 9999);
    link.SetLateReplyClock([] { return int64_t(0); });
    CSendCmdReceiveData cmd;
    for (const std::string& r : {early, later}) {
        Prepare(cmd, r, enSenderZ, enOpReadCardMemory, true, 1000);
        cmd.AddCheckData(SCheckData{0, 0xF1});
        ASSERT_EQ(Exchange(link, cmd).result, RC_OK);
    }
    Prepare(cmd, equal, enSenderZ, enOpReadCardMemory, true, 300);
    cmd.AddCheckData(SCheckData{0, 0xF1});
    EXPECT_EQ(Exchange(link, cmd).result, RC_OK) << "the read waited for copies that never came";
    ASSERT_EQ(cmd.GetReceiveFrameCount(), 1);
    EXPECT_TRUE(Block(cmd, 0) == page('\x02'));
    EXPECT_TRUE(sim.WaitDone(std::chrono::seconds(5))) << "the page was not read once more";
    EXPECT_TRUE(sim.Unexpected().empty());
}

// Regression: every command whose answer equals the one taken before (a
// detection of the next sender alike, a query answered alike) went out
// twice over TCP. Only a memory read's answer names no page; any other
// reply equal to the last stands at once.
TEST_F(TcpLink, AnAnswerEqualToTheLastStandsForAnythingButAMemoryRead) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string answer = ZFrame(40);
    const std::string first = Hex("7E 10"), second = Hex("7E 14");
    CDeviceSimulator sim("127.0.21.96", 0, 9999);
    StartSim(sim);
    sim.IgnoreTcp(Hex("99 99 04 00"), 4);
    sim.ExpectTcp(first, {answer});
    sim.ExpectTcp(second, {answer});
    CDeviceChainIOTCP link(2, Ip("127.0.21.96"), 9999);
    CSendCmdReceiveData cmd;
    for (const std::string& r : {first, second}) {
        Prepare(cmd, r, enSenderZ, 0x8001, true, 1000);
        cmd.AddCheckData(SCheckData{0, 0xF1});
        EXPECT_EQ(Exchange(link, cmd).result, RC_OK);
        ASSERT_EQ(cmd.GetReceiveFrameCount(), 1);
        EXPECT_EQ(Block(cmd, 0), answer);
    }
    EXPECT_TRUE(sim.WaitDone(std::chrono::seconds(5)));
    EXPECT_TRUE(sim.Unexpected().empty());
}

// Regression: a copy of one page's answer met by the next page's request,
// with that page's own answer right behind it (one write), was taken at
// once on a path that had never copied a frame (as a status many commands
// answer with): the read came out a page behind with code 0. A reply that
// came before is held while the link listens a moment more: the own answer
// behind it stands, and a page equal to the last one (the copy and the own
// answer alike) is sent for again and read.
TEST_F(TcpLink, ACopyWithTheNextPagesOwnAnswerBehindItIsNotTaken) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    auto page = [](char fill) {
        std::string f = ZFrame(1043);
        std::fill(f.begin() + 4, f.end(), fill);
        return f;
    };
    const std::string first = Hex("7E 10"), second = Hex("7E 14"), third = Hex("7E 18");
    CDeviceSimulator sim("127.0.21.94", 0, 9999);
    StartSim(sim);
    sim.IgnoreTcp(Hex("99 99 04 00"), 4);
    sim.ExpectTcp(first, {page('\x11')});
    sim.ExpectTcp(second, {page('\x11') + page('\x22')});
    sim.ExpectTcp(third, {page('\x22') + page('\x22')});
    sim.ExpectTcp(third, {page('\x22')});
    CDeviceChainIOTCP link(2, Ip("127.0.21.94"), 9999);
    CSendCmdReceiveData cmd;
    for (const auto& c : {std::make_pair(first, '\x11'), std::make_pair(second, '\x22'),
                          std::make_pair(third, '\x22')}) {
        Prepare(cmd, c.first, enSenderZ, 0x8001, true, 1000);
        cmd.AddCheckData(SCheckData{0, 0xF1});
        EXPECT_EQ(Exchange(link, cmd).result, RC_OK);
        ASSERT_EQ(cmd.GetReceiveFrameCount(), 1);
        const std::string got = Block(cmd, 0);
        EXPECT_TRUE(got == page(c.second))
            << "the page filled with " << int(uint8_t(got.size() > 4 ? got[4] : 0))
            << " was taken for the one filled with " << int(uint8_t(c.second));
    }
    EXPECT_TRUE(sim.WaitDone(std::chrono::seconds(5))) << "the equal page was not sent again";
    EXPECT_TRUE(sim.Unexpected().empty());
}

TEST_F(TcpLink, CommandsWithoutReplyOrBytes) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.21.26", 0, 9999);
    StartSim(sim);
    sim.IgnoreTcp(Hex("99 99 04 00"), 4);
    sim.ExpectTcp(Hex("01 02 03"));
    CDeviceChainIOTCP link(2, Ip("127.0.21.26"), 9999);
    CSendCmdReceiveData cmd;
    Prepare(cmd, Hex("01 02 03"), enSenderZ, 0x8010, false);
    SOutcome o = Exchange(link, cmd);
    EXPECT_FALSE(o.accepted);
    EXPECT_EQ(o.result, RC_OK);
    cmd.SetToDefault();
    o = Exchange(link, cmd);
    EXPECT_FALSE(o.accepted);
    EXPECT_EQ(o.result, RC_NOTHING_TO_SEND);
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));

    // Nobody listens: the link stays closed and the record keeps its default.
    CDeviceChainIOTCP none(2, Ip("127.0.21.27"), 9999);
    EXPECT_FALSE(none.IsOpen());
    Prepare(cmd, Hex("01"), enSenderZ, 0x8010, true);
    o = Exchange(none, cmd);
    EXPECT_FALSE(o.accepted);
    EXPECT_EQ(o.result, RC_GENERAL_FAILURE);
}

// Regression: a header-only frame with no command waiting signalled the
// callback, ending the next exchange's wait early.
TEST_F(TcpLink, HeaderOnlyFrameWithoutCommandSignalsNothing) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.21.28", 0, 9999);
    StartSim(sim);
    sim.IgnoreTcp(Hex("99 99 04 00"), 4);
    CDeviceChainIOTCP link(2, Ip("127.0.21.28"), 9999);
    for (int i = 0; i < 30000 && sim.TcpConnectionsAccepted() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(sim.TcpConnectionsAccepted(), 1u);
    CThreadNotifyCallback wait;
    wait.ResetPending();
    ASSERT_TRUE(link.SetNotifyCallback(&wait));
    sim.SendTcp(Hex("F1 00 04 00"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(wait.GetPending(), 0);
    link.CancelNotifyCallback();
}

TEST_F(TcpLink, WebInformationPiecesKeepTheClosingChecksum) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // Video-processor frames: 8-byte header, total length at bytes 3-4;
    // total T at 20, offset O at 24, piece length K at 28, the piece at 32.
    auto piece = [](uint32_t offset, uint32_t k, bool last) {
        std::string body(32, '\0');
        const uint32_t total = 2500;
        for (int i = 0; i < 4; ++i) {
            body[20 + i] = char((total >> (8 * i)) & 0xFF);
            body[24 + i] = char((offset >> (8 * i)) & 0xFF);
            body[28 + i] = char((k >> (8 * i)) & 0xFF);
        }
        body += std::string(k, char('a' + offset / 1024));
        if (last) body += Hex("DE AD BE EF");
        const size_t len = body.size();
        body[0] = char(0xEE);
        body[3] = char(len & 0xFF);
        body[4] = char(len >> 8);
        return body;
    };
    CDeviceSimulator sim("127.0.21.30", 0, 9999);
    StartSim(sim);
    sim.IgnoreTcp(Hex("99 99 00 08"), 8);
    sim.SetReplyDelay(std::chrono::milliseconds(20));
    sim.ExpectTcp(Hex("C1"),
                  {piece(0, 1024, false), piece(1024, 1024, false), piece(2048, 452, true)});
    CDeviceChainIOTCP link(4, Ip("127.0.21.30"), 9999);
    CSendCmdReceiveData cmd;
    Prepare(cmd, Hex("C1"), enProcessorV, 0x80C1, true, 500);
    const SOutcome o = Exchange(link, cmd);
    EXPECT_EQ(o.result, RC_OK);
    ASSERT_EQ(cmd.GetReceiveFrameCount(), 3);
    EXPECT_EQ(cmd.GetReceiveDataLen(0), 1024u);
    EXPECT_EQ(cmd.GetReceiveDataLen(1), 1024u);
    EXPECT_EQ(Block(cmd, 2), std::string(452, 'c') + Hex("DE AD BE EF"));
}

// Regression: a second command replaced the one waiting for its reply, and
// the first caller then waited for ever.
TEST_F(TcpLink, SecondCommandWaitsForTheFirst) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.21.60", 0, 9999);
    StartSim(sim);
    sim.IgnoreTcp(Hex("99 99 04 00"), 4);
    sim.ExpectTcp(Hex("01"));  // never answered
    // The first one's reply is then given up on but may still come: the
    // second is confirmed by its reply coming three times.
    for (int k = 0; k < 3; ++k) sim.ExpectTcp(Hex("02"), {Hex("F1 00 05 00 22")});
    CDeviceChainIOTCP link(2, Ip("127.0.21.60"), 9999);
    // The first one's reply never comes; the second does not wait long for it.
    link.SetLateReplyLimitMs(300);
    CSendCmdReceiveData first, second;
    Prepare(first, Hex("01"), enSenderZ, 0x8010, true, 300);
    Prepare(second, Hex("02"), enSenderZ, 0x8010, true, 300);
    CThreadNotifyCallback wait;
    wait.ResetPending();
    ASSERT_TRUE(link.SetNotifyCallback(&wait));
    const auto t0 = Clock::now();
    ASSERT_TRUE(link.WriteRead(&first));
    wait.AddPending(1);
    // Accepted only once the first has timed out and been signalled.
    ASSERT_TRUE(link.WriteRead(&second));
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    EXPECT_GE(ms, 290);
    wait.AddPending(1);
    EXPECT_TRUE(wait.ThreadWaitNotify(5000));
    link.CancelNotifyCallback();
    EXPECT_EQ(first.GetRetHRESULT(), RC_TCP_TIMEOUT);
    EXPECT_EQ(second.GetRetHRESULT(), RC_OK);
    ASSERT_EQ(second.GetReceiveFrameCount(), 1);
    EXPECT_EQ(Block(second, 0), Hex("F1 00 05 00 22"));
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(2000)));
}

// Regression: a reply that came after its command timed out stayed in the
// stream, and the next command, answered at once, took it as its own (a
// Z-family frame names nothing of its request); its own reply then answered
// the command after it. The peer here is a bare socket: it answers the
// first command after that command's time-out, every later one at once.
TEST_F(TcpLink, LateReplyInTheStreamIsNotTheNextCommandsReply) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string late = ZFrame(8), own = ZFrame(12), next = ZFrame(16);
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    const int on = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(9999);
    at.sin_addr.s_addr = Ip("127.0.21.66");
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof(at)), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    std::thread peer([&] {
        const int s = ::accept(listener, nullptr, nullptr);
        if (s < 0) return;
        const std::string replies[] = {late, own, next};
        int answered = 0;
        std::string in;
        char buf[256];
        // Commands are 5 bytes; heartbeats (99 99 04 00) are skipped.
        while (answered < 3) {
            const ssize_t n = ::recv(s, buf, sizeof(buf), 0);
            if (n <= 0) break;
            in.append(buf, size_t(n));
            for (;;) {
                if (in.compare(0, 4, Hex("99 99 04 00")) == 0) {
                    in.erase(0, 4);
                } else if (in.size() >= 5) {
                    in.erase(0, 5);
                    if (answered == 0) std::this_thread::sleep_for(std::chrono::milliseconds(300));
                    ::send(s, replies[answered].data(), replies[answered].size(), 0);
                    ++answered;
                } else {
                    break;
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::close(s);
    });

    {
        CDeviceChainIOTCP link(2, Ip("127.0.21.66"), 9999);
        CSendCmdReceiveData cmd;
        Prepare(cmd, Hex("01 00 3E 00 01"), enSenderZ, 0x8001, true, 100);
        cmd.AddCheckData(SCheckData{0, 0xF1});
        EXPECT_EQ(Exchange(link, cmd).result, RC_TCP_TIMEOUT);
        for (const std::string* want : {&own, &next}) {
            Prepare(cmd, Hex("01 00 3E 00 02"), enSenderZ, 0x8001, true, 1000);
            cmd.AddCheckData(SCheckData{0, 0xF1});
            const SOutcome o = Exchange(link, cmd);
            EXPECT_EQ(o.result, RC_OK);
            EXPECT_EQ(cmd.GetReceiveFrameCount(), 1);
            if (cmd.GetReceiveFrameCount() == 1) {
                EXPECT_EQ(Block(cmd, 0), *want) << "another command's answer is not this one's";
            }
            EXPECT_LT(o.ms, 1000) << "sent once the owed reply came, not at the limit";
        }
    }  // the link closes, so the peer ends whatever it was sent
    peer.join();
    ::close(listener);
}

// Regression: a TCP reply given up on at the late-reply limit could still
// come as the only answer to the next command and be taken as its own.
TEST_F(TcpLink, WhileAReplyIsUnsettledEachReplyIsConfirmed) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string first = Hex("01 00 3E 00 01"), second = Hex("01 00 3E 00 02");
    const std::string stale = ZFrame(8), own = ZFrame(12), other = ZFrame(16);
    const struct {
        const char* what;
        std::vector<std::string> replies;  // to each send of the second command
        uint64_t result;
    } cases[] = {
        {"the stale reply first", {stale, own, own, own}, RC_OK},
        {"its own reply three times", {own, own, own}, RC_OK},
        {"the stale reply between", {own, stale, own, own}, RC_OK},
        {"never one three times", {stale, own, ZFrame(20), own}, RC_REPLY_CHECK1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDeviceSimulator sim("127.0.21.70", 0, 9999);
        StartSim(sim);
        sim.IgnoreTcp(Hex("99 99 04 00"), 4);
        sim.ExpectTcp(first);  // its reply never comes in time
        for (const std::string& r : c.replies) sim.ExpectTcp(second, {r});
        std::atomic<int64_t> now{0};
        CDeviceChainIOTCP link(2, Ip("127.0.21.70"), 9999);
        link.SetLateReplyClock([&now] { return now.load(); });
        CSendCmdReceiveData cmd;
        Prepare(cmd, first, enSenderZ, 0x8001, true, 100);
        cmd.AddCheckData(SCheckData{0, 0xF1});
        EXPECT_EQ(Exchange(link, cmd).result, RC_TCP_TIMEOUT);
        // Given up on. The clock stands still from here: every reply below
        // comes in time.
        now = CDeviceChainIO::kLateReplyLimitMs;
        Prepare(cmd, second, enSenderZ, 0x8001, true, 1000);
        cmd.AddCheckData(SCheckData{0, 0xF1});
        EXPECT_EQ(Exchange(link, cmd).result, c.result);
        if (c.result == RC_OK) {
            ASSERT_EQ(cmd.GetReceiveFrameCount(), 1);
            EXPECT_EQ(Block(cmd, 0), own);
        } else {
            EXPECT_EQ(cmd.GetReceiveFrameCount(), 0);
        }
        EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(2000)));
        EXPECT_TRUE(sim.Unexpected().empty());
        // Settled: one send again.
        now = 4 * CDeviceChainIO::kLateReplyLimitMs + 1000;
        sim.ExpectTcp(second, {other});
        Prepare(cmd, second, enSenderZ, 0x8001, true, 1000);
        cmd.AddCheckData(SCheckData{0, 0xF1});
        EXPECT_EQ(Exchange(link, cmd).result, RC_OK);
        ASSERT_EQ(cmd.GetReceiveFrameCount(), 1);
        EXPECT_EQ(Block(cmd, 0), other);
        EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(2000)));
        EXPECT_TRUE(sim.Unexpected().empty());
    }
}

namespace {
struct STcpLinkSeen : CDeviceChainIOTCP {
    using CDeviceChainIOTCP::CDeviceChainIOTCP;
    int Unsettled() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return UnsettledReplies();
    }
};
}  // namespace

// The stale reply arriving with no command waiting settles it: the next
// command is sent once.
TEST_F(TcpLink, AFrameNoCommandWaitsForSettlesAnUnsettledReply) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string first = Hex("01 00 3E 00 01"), second = Hex("01 00 3E 00 02");
    const std::string stale = ZFrame(8), own = ZFrame(12), other = ZFrame(16);
    CDeviceSimulator sim("127.0.21.71", 0, 9999);
    StartSim(sim);
    sim.IgnoreTcp(Hex("99 99 04 00"), 4);
    sim.ExpectTcp(first);
    for (int k = 0; k < 3; ++k) sim.ExpectTcp(second, {own});
    std::atomic<int64_t> now{0};
    STcpLinkSeen link(2, Ip("127.0.21.71"), 9999);
    link.SetLateReplyClock([&now] { return now.load(); });
    CSendCmdReceiveData cmd;
    Prepare(cmd, first, enSenderZ, 0x8001, true, 100);
    EXPECT_EQ(Exchange(link, cmd).result, RC_TCP_TIMEOUT);
    now = CDeviceChainIO::kLateReplyLimitMs;
    Prepare(cmd, second, enSenderZ, 0x8001, true, 1000);
    EXPECT_EQ(Exchange(link, cmd).result, RC_OK);
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(2000)));
    ASSERT_EQ(link.Unsettled(), 1) << "a confirmed reply settles nothing";
    sim.SendTcp(stale);
    for (int i = 0; i < 5000 && link.Unsettled() != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(link.Unsettled(), 0);
    sim.ExpectTcp(second, {other});
    Prepare(cmd, second, enSenderZ, 0x8001, true, 1000);
    EXPECT_EQ(Exchange(link, cmd).result, RC_OK);
    ASSERT_EQ(cmd.GetReceiveFrameCount(), 1);
    EXPECT_EQ(Block(cmd, 0), other);
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(2000)));
    EXPECT_TRUE(sim.Unexpected().empty());
}

// Regression: after 3 s of silence the link reconnected on every 3 ms pass.
// Regression: a device that closed the connection left the link sending
// into it, every command failing at once, until 3 s of silence made the
// receive thread reconnect.
TEST_F(TcpLink, PeerThatClosedIsReconnectedByTheNextCommand) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.21.40", 0, 9999);
    StartSim(sim);
    sim.IgnoreTcp(Hex("99 99 04 00"), 4);
    sim.ExpectTcp(Hex("01 00 3E 00"), {Hex("F1 00 06 00 AB CD")});
    CDeviceChainIOTCP link(2, Ip("127.0.21.40"), 9999);
    ASSERT_TRUE(link.IsOpen());
    auto waitFor = [](const std::function<bool()>& done) {
        const auto until = Clock::now() + std::chrono::seconds(5);
        while (!done() && Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return done();
    };
    ASSERT_TRUE(waitFor([&] { return sim.TcpConnectionsAccepted() == 1; }));
    sim.DropTcpConnections();
    EXPECT_TRUE(waitFor([&] { return !link.IsOpen(); })) << "the closed connection is noticed";
    CSendCmdReceiveData cmd;
    Prepare(cmd, Hex("01 00 3E 00"), enSenderZ, 0x8000, true, 500);
    const SOutcome o = Exchange(link, cmd);
    EXPECT_EQ(o.result, RC_OK);
    EXPECT_EQ(sim.TcpConnectionsAccepted(), 2u);
    EXPECT_LT(o.ms, 1000) << "no wait for the idle reconnect";
}

// The receive side closes a connection the device ended: a command waiting
// for its reply ends as not connected at once, long before the heartbeat's
// failing send (1 s apart) would have found the connection gone, and the
// next command's new connection counts as a new generation.
TEST_F(TcpLink, WaitingCommandEndsWhenTheDeviceClosesTheConnection) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.21.42", 0, 9999);
    StartSim(sim);
    sim.IgnoreTcp(Hex("99 99 04 00"), 4);
    sim.ExpectTcp(Hex("01 00 3E 00"));
    sim.ExpectTcp(Hex("01 00 3E 00"), {Hex("F1 00 06 00 AB CD")});
    CDeviceChainIOTCP link(2, Ip("127.0.21.42"), 9999);
    EXPECT_EQ(link.GetConnectionGeneration(), 1u);
    std::thread dropper([&sim] {
        const auto until = Clock::now() + std::chrono::seconds(2);
        while (sim.Received().empty() && Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        sim.DropTcpConnections();
    });
    CSendCmdReceiveData cmd;
    Prepare(cmd, Hex("01 00 3E 00"), enSenderZ, 0x8000, true, 800);
    const SOutcome o = Exchange(link, cmd);
    dropper.join();
    EXPECT_EQ(o.result, RC_NOT_CONNECTED);
    EXPECT_EQ(link.GetConnectionGeneration(), 1u);
    Prepare(cmd, Hex("01 00 3E 00"), enSenderZ, 0x8000, true, 500);
    EXPECT_EQ(Exchange(link, cmd).result, RC_OK);
    EXPECT_EQ(link.GetConnectionGeneration(), 2u);
}

TEST_F(TcpLink, SilentDeviceIsReconnectedWithBackOff) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.21.32", 0, 9999);
    StartSim(sim);
    sim.IgnoreTcp(Hex("99 99 04 00"), 4);
    sim.ExpectTcp(Hex("05"));
    CDeviceChainIOTCP link(2, Ip("127.0.21.32"), 9999);
    // One command starts the traffic clock; the device never answers.
    CSendCmdReceiveData cmd;
    Prepare(cmd, Hex("05"), enSenderZ, 0x8010, false);
    Exchange(link, cmd);
    std::this_thread::sleep_for(std::chrono::milliseconds(2800));
    EXPECT_EQ(sim.TcpConnectionsAccepted(), 1u) << "no reconnect before 3 s";
    std::this_thread::sleep_for(std::chrono::milliseconds(1600));
    // Reconnects at about 3 s and 4 s since the command, no more.
    EXPECT_GE(sim.TcpConnectionsAccepted(), 2u);
    EXPECT_LE(sim.TcpConnectionsAccepted(), 3u);
    EXPECT_TRUE(link.IsOpen());
}

TEST_F(TcpLink, EchoingDeviceKeepsItsConnection) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.21.34", 0, 9999);
    StartSim(sim);
    sim.EchoTcp(Hex("99 99 04 00"), 4);
    sim.ExpectTcp(Hex("05"));
    CDeviceChainIOTCP link(2, Ip("127.0.21.34"), 9999);
    CSendCmdReceiveData cmd;
    Prepare(cmd, Hex("05"), enSenderZ, 0x8010, false);
    Exchange(link, cmd);
    std::this_thread::sleep_for(std::chrono::milliseconds(4300));
    EXPECT_EQ(sim.TcpConnectionsAccepted(), 1u);
}

// --------------------------------------------------------------- old TCP

TEST_F(OldTcpLink, FirstCommandReconnectsAndFrameLengthsFollowTheOperation) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // Old frames: length big-endian at bytes 2 and 3.
    // A link that read by another rule would either stop short (the rest
    // spoils the next case) or wait for 300 ms of silence.
    const std::string plain = Hex("AA 00 00 06 11 22");
    const std::string detect = Hex("AA 01") + std::string(1022, char(0x33));
    const std::string five = Hex("AA 00 00 00 07");
    const std::string plus5 = Hex("AA 00 00 02 01 02 03");
    struct SCase {
        EnOperator op;
        std::string reply;
        size_t frame;  // bytes of the reply that make the frame; 0: all
    } cases[] = {{0x8010, plain, 0},
                 {0x8000, detect, 0},
                 {0x8090, five, 0},
                 {0xFF08, plus5, 0},
                 {0xFF09, plus5, 0},
                 {0xFF59, plus5, 0},
                 // Last: the byte past the five of the frame stays in the stream.
                 {0x8091, five + Hex("99"), 5}};
    CDeviceSimulator sim("127.0.22.36", 0, 9999);
    StartSim(sim);
    for (const SCase& c : cases) sim.ExpectTcp(Hex("AA 44"), {c.reply});
    CDeviceChainIOTCPOld link(Ip("127.0.22.36"), 9999);
    EXPECT_TRUE(link.IsOpen());
    for (int i = 0; i < 30000 && sim.TcpConnectionsAccepted() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(sim.TcpConnectionsAccepted(), 1u);
    for (const SCase& c : cases) {
        CSendCmdReceiveData cmd;
        Prepare(cmd, Hex("AA 44"), enSenderS, c.op, true, 500);
        cmd.AddCheckData(SCheckData{0, 0xAA});
        const SOutcome o = Exchange(link, cmd);
        EXPECT_FALSE(o.accepted) << "synchronous";
        EXPECT_EQ(o.result, RC_OK) << std::hex << c.op;
        EXPECT_LT(o.ms, 500) << std::hex << c.op;
        ASSERT_EQ(cmd.GetReceiveFrameCount(), 1) << std::hex << c.op;
        EXPECT_EQ(Block(cmd, 0), c.frame ? c.reply.substr(0, c.frame) : c.reply)
            << std::hex << c.op;
    }
    // The first command reconnected; the later ones came within 2 s.
    EXPECT_EQ(sim.TcpConnectionsAccepted(), 2u);
}

TEST_F(OldTcpLink, QuickDetectionAnswerFrame) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // Quick-detection answers (byte 0 0xEE, byte 4 0x38, more in bit 0 of
    // byte 7), length big-endian at bytes 2-3.
    const std::string more = Hex("EE 00 00 08 38 00 00 01");
    const std::string last = Hex("EE 00 00 08 38 00 00 00");
    struct SCase {
        const char* what;
        std::string answer;
        std::vector<std::string> stored;
    } cases[] = {
        {"acknowledgement dropped", Hex("EF 01 02 03 04 05"), {more, last}},
        // Anything else begins the first frame: "EE 00 00 08 38 00" then "00 01".
        {"answer begins the frame", more.substr(0, 6), {more, last}},
    };
    for (const SCase& c : cases) {
        CDeviceSimulator sim("127.0.22.38", 0, 9999);
        StartSim(sim);
        std::string stream = c.answer;
        stream += c.answer == more.substr(0, 6) ? more.substr(6) : more;
        stream += last;
        sim.ExpectTcp(Hex("7E"), {stream});
        CDeviceChainIOTCPOld link(Ip("127.0.22.38"), 9999);
        CSendCmdReceiveData cmd;
        Prepare(cmd, Hex("7E"), enSenderS, 0x807E, true, 500);
        cmd.SetHasAnsFrame(true, 6);
        const SOutcome o = Exchange(link, cmd);
        EXPECT_EQ(o.result, RC_OK) << c.what;
        ASSERT_EQ(cmd.GetReceiveFrameCount(), int(c.stored.size())) << c.what;
        for (size_t i = 0; i < c.stored.size(); ++i)
            EXPECT_EQ(Block(cmd, int(i)), c.stored[i]) << c.what;
    }
}

TEST_F(OldTcpLink, FailuresAndTimeOuts) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.22.40", 0, 9999);
    StartSim(sim);
    sim.ExpectTcp(Hex("01"), {Hex("AB 00 00 04")});
    sim.ExpectTcp(Hex("02"));
    CDeviceChainIOTCPOld link(Ip("127.0.22.40"), 9999);
    CSendCmdReceiveData cmd;
    Prepare(cmd, Hex("01"), enSenderS, 0x8010, true, 300);
    cmd.AddCheckData(SCheckData{0, 0xAA});
    EXPECT_EQ(Exchange(link, cmd).result, RC_REPLY_CHECK1);
    Prepare(cmd, Hex("02"), enSenderS, 0x8010, true, 300);
    const SOutcome o = Exchange(link, cmd);
    EXPECT_EQ(o.result, RC_TCP_TIMEOUT);
    EXPECT_GE(o.ms, 290);
    cmd.SetToDefault();
    EXPECT_EQ(Exchange(link, cmd).result, RC_NOTHING_TO_SEND);

    CDeviceChainIOTCPOld none(Ip("127.0.22.41"), 9999);
    EXPECT_FALSE(none.IsOpen());
    Prepare(cmd, Hex("01"), enSenderS, 0x8010, true);
    EXPECT_EQ(Exchange(none, cmd).result, RC_NOT_CONNECTED);
}

// Regression: as on the threaded link, a frame cut short was a success, and
// a dripping device held the caller's thread far past the time-out.
TEST_F(OldTcpLink, ShortOrDrippingFrameFailsWithinTheCommandsTimeOut) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // Old frame: the total 0x28 (40) big-endian at bytes 2 and 3.
    const std::string head = Hex("AA 00 00 28");
    // The bounds leave room for a busy machine; before the mend the dripping
    // frame held its caller about 9 s.
    struct SCase {
        const char* what;
        std::vector<std::string> replies;
        int delayMs;
        uint64_t result;
        double maxMs;
    } cases[] = {
        {"cut short", {head + Hex("01 02 03 04 05 06")}, 0, RC_NO_REPLY, 2000},
        {"dripping",
         {head, Hex("01"), Hex("02"), Hex("03"), Hex("04"), Hex("05"), Hex("06"), Hex("07"),
          Hex("08")},
         250,
         RC_TCP_TIMEOUT,
         3000},
    };
    for (const SCase& c : cases) {
        CDeviceSimulator sim("127.0.22.44", 0, 9999);
        StartSim(sim);
        sim.SetReplyDelay(std::chrono::milliseconds(c.delayMs));
        sim.ExpectTcp(Hex("AA 44"), c.replies);
        CDeviceChainIOTCPOld link(Ip("127.0.22.44"), 9999);
        CSendCmdReceiveData cmd;
        Prepare(cmd, Hex("AA 44"), enSenderS, 0x8010, true, 500);
        const SOutcome o = Exchange(link, cmd);
        // Which rule ends it first, the silence or the time-out, is the
        // scheduler's: either is a failure within the bound.
        EXPECT_TRUE(o.result == c.result || o.result == RC_NO_REPLY || o.result == RC_TCP_TIMEOUT)
            << c.what << ": " << std::hex << o.result;
        EXPECT_EQ(cmd.GetReceiveFrameCount(), 0) << c.what;
        EXPECT_LT(o.ms, c.maxMs) << c.what;
    }
}

// Regression: frames that the command does not take restarted the reply
// time-out for ever, holding the caller's thread.
TEST_F(OldTcpLink, EndlessFramesEndAtTheOverallLimit) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.22.42", 0, 9999);
    StartSim(sim);
    sim.SetReplyDelay(std::chrono::milliseconds(20));
    // 4-byte frames (length big-endian at bytes 2-3), no quick-detection
    // answer among them: 200 of them, one every 20 ms, each well within the
    // 300 ms time-out even when a busy machine delays the simulator.
    sim.ExpectTcp(Hex("7E"), std::vector<std::string>(200, Hex("AA 00 00 04")));
    CDeviceChainIOTCPOld link(Ip("127.0.22.42"), 9999);
    CSendCmdReceiveData cmd;
    Prepare(cmd, Hex("7E"), enSenderS, 0x807E, true, 300);
    const SOutcome o = Exchange(link, cmd);
    EXPECT_EQ(o.result, RC_TCP_TIMEOUT);
    // 300 ms time-out plus the 2 s margin, well before the 4 s of frames.
    EXPECT_GE(o.ms, 2300);
    EXPECT_LT(o.ms, 3000);
    EXPECT_EQ(cmd.GetReceiveFrameCount(), 0);
}

// ------------------------------------------------------ network card stub

namespace {
class CFedPcap : public CDeviceChainIOPcap {
public:
    void Feed(const std::string& bytes) {
        std::memcpy(m_rawBuf, bytes.data(), bytes.size());
        m_nRawLen = uint32_t(bytes.size());
    }
};
}  // namespace

TEST_F(NetCardLink, AlwaysClosedAndSendsNothing) {
    CDeviceChainIOPcap link;
    EXPECT_FALSE(link.IsOpen());
    EXPECT_EQ(link.GetDeviceClass(), 16);
    CSendCmdReceiveData cmd;
    Prepare(cmd, Hex("01"), enNetCard, 0x8010);
    EXPECT_FALSE(link.WriteRead(&cmd));
    EXPECT_EQ(cmd.GetRetHRESULT(), RC_GENERAL_FAILURE);
    EXPECT_FALSE(link.AnalysisReadDataNetCard(&cmd)) << "empty buffer";
}

TEST_F(NetCardLink, AnalysisOfAFilledBuffer) {
    // 17 bytes: AA 01 02, twelve times 03, then 0F 10 at bytes 15 and 16.
    const std::string raw = Hex("AA 01 02") + std::string(12, char(3)) + Hex("0F 10");
    struct SCase {
        EnOperator op;
        int need, len;
        bool done;
        uint64_t result;
        std::string stored;
    } cases[] = {
        {0x807E, 0, 0, true, RC_GENERAL_FAILURE, ""},
        {0x8080, 1, 2, true, RC_OK, Hex("0F 10")},  // payload from byte 15
        {0x8081, 1, 3, true, RC_OK, Hex("AA 01 02")},
        // Stored at its full length L, the bytes past the received ones 0.
        {0x8082, 1, 24, false, RC_OK, raw + std::string(7, '\0')},
        {0x8010, 0, 0, true, RC_OK, raw},
    };
    for (const SCase& c : cases) {
        CFedPcap link;
        link.Feed(raw);
        CSendCmdReceiveData cmd;
        Prepare(cmd, Hex("01"), enNetCard, c.op);
        cmd.AddCheckData(SCheckData{0, 0xAA});
        if (c.need) cmd.AddNeedFrameCountLength(c.need, c.len);
        EXPECT_EQ(link.AnalysisReadDataNetCard(&cmd), c.done) << std::hex << c.op;
        EXPECT_EQ(cmd.GetRetHRESULT(), c.result) << std::hex << c.op;
        if (c.stored.empty()) {
            EXPECT_EQ(cmd.GetReceiveFrameCount(), 0) << std::hex << c.op;
        } else {
            EXPECT_EQ(Block(cmd, 0), c.stored) << std::hex << c.op;
        }
    }
    // A check that fails resets an ordinary record and ends it.
    CFedPcap link;
    link.Feed(raw);
    CSendCmdReceiveData cmd;
    Prepare(cmd, Hex("01"), enNetCard, 0x8010);
    cmd.AddCheckData(SCheckData{1, 0x77});
    EXPECT_TRUE(link.AnalysisReadDataNetCard(&cmd));
    EXPECT_EQ(cmd.GetSendDataLen(), 0u);
    EXPECT_EQ(cmd.GetRetHRESULT(), RC_GENERAL_FAILURE);
}

// ------------------------------------------ multi-frame reads, frame by frame

namespace {
// Each link's analysis fed with one complete frame at a time, as its serving
// thread hands it over.
template <class Link>
struct CFed : Link {
    using Link::Link;
    bool Analyse(CSendCmdReceiveData& cmd, const std::string& frame) {
        std::lock_guard<std::mutex> lock(this->m_mutex);
        std::memset(this->m_rcvBuf, 0, sizeof(this->m_rcvBuf));
        std::memcpy(this->m_rcvBuf, frame.data(), frame.size());
        this->m_nRcvLen = decltype(this->m_nRcvLen)(frame.size());
        switch (cmd.GetPrcClass()) {
            case enSenderS:
                return this->AnalysisReadDataProcessorS(&cmd);
            case enSenderZ:
                return this->AnalysisReadDataProcessorZ(&cmd);
            default:
                return this->AnalysisReadDataProcessorV(&cmd);
        }
    }
};

struct SSink : IProgressNotify {
    std::vector<std::pair<uint32_t, float>> seen;  // (opKind, value)
    uint32_t param = 0;
    int reserved = -1;
    void OnStart(uint32_t, uint32_t) override {}
    void OnProgress(uint32_t kind, uint32_t p, int r, float v) override {
        seen.push_back({kind, v});
        param = p;
        reserved = r;
    }
    uint32_t OnEvent(uint32_t, uint32_t, int, int, int, int) override { return 0; }
    void OnFinish(uint32_t, uint32_t, uint64_t, int, int) override {}
};

// Frame k of a read: a header of `head` bytes, then 4 payload bytes 0xk0..0xk3.
std::string ReadFrame(unsigned head, int k) {
    std::string f(head, char(0x5A));
    for (int j = 0; j < 4; ++j) f.push_back(char(k * 16 + j));
    return f;
}

// Runs a read of three frames of 4 payload bytes on one link: each frame's
// payload is cut after the family header; the read completes at the third.
template <class Link>
void ThreeFrameRead(Link& link, EnPrcClass cls, EnOperator op, unsigned head, const char* what) {
    CSendCmdReceiveData cmd;
    Prepare(cmd, Hex("01"), cls, op);
    cmd.AddNeedFrameCountLength(3, 4);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(link.Analyse(cmd, ReadFrame(head, k)), k == 3) << what << " frame " << k;
        ASSERT_EQ(cmd.GetReceiveFrameCount(), k) << what;
        EXPECT_EQ(Block(cmd, k - 1), ReadFrame(0, k)) << what << " frame " << k;
        if (op == enOpFpgaRead) {
            EXPECT_FLOAT_EQ(CDeviceManager::getInstance()->GetCurrentProgressValue(enTfUpgrade),
                            float(k) / 3.0f)
                << what;
        }
    }
}
}  // namespace

TEST_F(UdpLink, MultiFrameReadsCutAfterTheFamilyHeader) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // Quick read: 19-byte header for S and Z, 24 for the video processor;
    // FPGA read: 14 for all.
    CFed<CDeviceChainIOUDP> link(Ip("127.0.20.40"), 9099);
    ThreeFrameRead(link, enSenderS, 0x8080, 19, "S quick read");
    ThreeFrameRead(link, enSenderZ, 0x8080, 19, "Z quick read");
    ThreeFrameRead(link, enProcessorV, 0x8080, 24, "V quick read");
    ThreeFrameRead(link, enSenderS, 0x8088, 14, "S FPGA read");
    ThreeFrameRead(link, enSenderZ, 0x8088, 14, "Z FPGA read");
    ThreeFrameRead(link, enProcessorV, 0x8088, 14, "V FPGA read");
}

TEST_F(TcpLink, MultiFrameReadsCutAfterTheFamilyHeader) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CFed<CDeviceChainIOTCP> z(2, Ip("127.0.20.41"), 9999);
    ThreeFrameRead(z, enSenderZ, 0x8080, 19, "Z quick read");
    ThreeFrameRead(z, enSenderZ, 0x8088, 14, "Z FPGA read");
    CFed<CDeviceChainIOTCP> v(4, Ip("127.0.20.41"), 9999);
    ThreeFrameRead(v, enProcessorV, 0x8080, 24, "V quick read");
    ThreeFrameRead(v, enProcessorV, 0x8088, 14, "V FPGA read");
}

TEST_F(OldTcpLink, MultiFrameReadsSetTheirResultFrameByFrame) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CFed<CDeviceChainIOTCPOld> link(Ip("127.0.20.42"), 9999);
    ThreeFrameRead(link, enSenderS, 0x8080, 19, "S quick read");
    ThreeFrameRead(link, enSenderS, 0x8088, 14, "S FPGA read");
    // Short of N frames the result says "no reply yet"; at N it is 0; a
    // frame past N does not complete the read again.
    CSendCmdReceiveData cmd;
    Prepare(cmd, Hex("01"), enSenderS, 0x8080);
    cmd.AddNeedFrameCountLength(2, 4);
    EXPECT_FALSE(link.Analyse(cmd, ReadFrame(19, 1)));
    EXPECT_EQ(cmd.GetRetHRESULT(), RC_NO_REPLY);
    EXPECT_TRUE(link.Analyse(cmd, ReadFrame(19, 2)));
    EXPECT_EQ(cmd.GetRetHRESULT(), RC_OK);
    EXPECT_FALSE(link.Analyse(cmd, ReadFrame(19, 3)));
}

// Quick-read progress: v = (begin + (end - begin) * count / N) / 100 in
// integers, reported on record 11 only when it moved by more than 0.01.
TEST_F(UdpLink, QuickReadProgressMovesInStepsAboveOnePercent) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CFed<CDeviceChainIOUDP> link(Ip("127.0.20.43"), 9099);
    SSink sink;
    SProgressWatcherEx2 w;
    w.rangeBegin = 20;
    w.rangeEnd = 60;
    w.pNotify = &sink;
    link.SetProcessWatcher(&w);
    CDeviceManager* dm = CDeviceManager::getInstance();
    CSendCmdReceiveData cmd;
    Prepare(cmd, Hex("01"), enSenderZ, 0x8080);
    cmd.AddNeedFrameCountLength(4, 4);
    // (20 + 40 * k / 4) / 100: 0.3, 0.4, 0.5, 0.6.
    const float want[] = {0.3f, 0.4f, 0.5f, 0.6f};
    for (int k = 1; k <= 4; ++k) {
        link.Analyse(cmd, ReadFrame(19, k));
        EXPECT_FLOAT_EQ(dm->GetCurrentProgressValue(enTfReadbackCaliCoef), want[k - 1]) << k;
    }
    EXPECT_TRUE(sink.seen.empty()) << "this link reports on the record, not to the sink";

    // 300 frames over 0..100: after 3 frames v = 0.01, no more than 0.01
    // from the last report (0): not reported; after 6, 0.02 is.
    w.rangeBegin = 0;
    w.rangeEnd = 100;
    CFed<CDeviceChainIOUDP> slow(Ip("127.0.20.43"), 9099);
    slow.SetProcessWatcher(&w);
    dm->SetCurrentProgressValue(enTfReadbackCaliCoef, 0.5f);
    CSendCmdReceiveData many;
    Prepare(many, Hex("01"), enSenderZ, 0x8080);
    many.AddNeedFrameCountLength(300, 4);
    for (int k = 1; k <= 3; ++k) slow.Analyse(many, ReadFrame(19, k));
    EXPECT_FLOAT_EQ(dm->GetCurrentProgressValue(enTfReadbackCaliCoef), 0.5f);
    for (int k = 4; k <= 6; ++k) slow.Analyse(many, ReadFrame(19, k));
    EXPECT_FLOAT_EQ(dm->GetCurrentProgressValue(enTfReadbackCaliCoef), 0.02f);
    // Without a sink nothing is reported.
    w.pNotify = nullptr;
    for (int k = 7; k <= 12; ++k) slow.Analyse(many, ReadFrame(19, k));
    EXPECT_FLOAT_EQ(dm->GetCurrentProgressValue(enTfReadbackCaliCoef), 0.02f);
}

// The old TCP link reports every frame's v straight to the watcher's sink.
TEST_F(OldTcpLink, QuickReadProgressGoesToTheWatchersSink) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CFed<CDeviceChainIOTCPOld> link(Ip("127.0.20.44"), 9999);
    SSink sink;
    SProgressWatcherEx2 w;
    w.opKind = 7;
    w.opParam = 9;
    w.rangeBegin = 0;
    w.rangeEnd = 100;
    w.pNotify = &sink;
    link.SetProcessWatcher(&w);
    CDeviceManager::getInstance()->SetCurrentProgressValue(enTfReadbackCaliCoef, 0.5f);
    CSendCmdReceiveData cmd;
    Prepare(cmd, Hex("01"), enSenderS, 0x8080);
    cmd.AddNeedFrameCountLength(300, 4);
    for (int k = 1; k <= 3; ++k) link.Analyse(cmd, ReadFrame(19, k));
    // 100 * k / 300 in integers: 0, 0, 1 percent, every frame reported.
    ASSERT_EQ(sink.seen.size(), 3u);
    EXPECT_EQ(sink.seen[0].first, 7u);
    EXPECT_EQ(sink.param, 9u);
    EXPECT_EQ(sink.reserved, 0);
    EXPECT_FLOAT_EQ(sink.seen[0].second, 0.0f);
    EXPECT_FLOAT_EQ(sink.seen[1].second, 0.0f);
    EXPECT_FLOAT_EQ(sink.seen[2].second, 0.01f);
    EXPECT_FLOAT_EQ(CDeviceManager::getInstance()->GetCurrentProgressValue(enTfReadbackCaliCoef),
                    0.5f);
}

// Video-processor quick detection over TCP: only frames beginning 0xEE are
// answers; bit 0 of byte 7 set keeps the answer, clear ends without it.
TEST_F(TcpLink, VideoQuickDetectionFrameByFrame) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CFed<CDeviceChainIOTCP> link(4, Ip("127.0.20.45"), 9999);
    CSendCmdReceiveData cmd;
    Prepare(cmd, Hex("7E"), enProcessorV, 0x807E);
    const std::string more = Hex("EE 00 00 0A 00 00 00 01 00 B1");
    EXPECT_FALSE(link.Analyse(cmd, more));
    EXPECT_FALSE(link.Analyse(cmd, Hex("ED 00 00 0A 00 00 00 00 00 B0"))) << "not an answer";
    EXPECT_TRUE(link.Analyse(cmd, Hex("EE 00 00 0A 00 00 00 02 00 B2")));
    ASSERT_EQ(cmd.GetReceiveFrameCount(), 1);
    EXPECT_EQ(Block(cmd, 0), more);
}

// A web-information piece keeps at most 1024 bytes; the last one 4 more.
TEST_F(TcpLink, WebInformationPieceCappedAt1024Bytes) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    auto piece = [](uint32_t total, uint32_t offset, uint32_t k) {
        std::string f(32, '\0');
        for (int i = 0; i < 4; ++i) {
            f[size_t(20 + i)] = char((total >> (8 * i)) & 0xFF);
            f[size_t(24 + i)] = char((offset >> (8 * i)) & 0xFF);
            f[size_t(28 + i)] = char((k >> (8 * i)) & 0xFF);
        }
        for (uint32_t i = 0; i < k + 4; ++i) f.push_back(char(i % 251));
        return f;
    };
    CFed<CDeviceChainIOTCP> link(4, Ip("127.0.20.46"), 9999);
    CSendCmdReceiveData cmd;
    Prepare(cmd, Hex("C1"), enProcessorV, 0x80C1);
    // T 3000: a piece of 1100 at 0 keeps 1024; 1100 at 1900 would pass T.
    EXPECT_FALSE(link.Analyse(cmd, piece(3000, 0, 1100)));
    EXPECT_FALSE(link.Analyse(cmd, piece(3000, 1900, 1101)));
    // The last piece, 1100 at 1900, keeps 1024 + 4.
    EXPECT_TRUE(link.Analyse(cmd, piece(3000, 1900, 1100)));
    ASSERT_EQ(cmd.GetReceiveFrameCount(), 2);
    EXPECT_EQ(cmd.GetReceiveDataLen(0), 1024u);
    EXPECT_EQ(cmd.GetReceiveDataLen(1), 1028u);
    EXPECT_EQ(Block(cmd, 1), piece(3000, 1900, 1100).substr(32, 1028));
}

// The 8-byte heartbeat echo of a video processor is dropped, not taken as a
// header-only frame that would end the waiting command without its reply.
TEST_F(TcpLink, VideoProcessorEchoIsNotAReply) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.21.47", 0, 9999);
    StartSim(sim);
    sim.IgnoreTcp(Hex("99 99 00 08 00 00 00 00"), 8);
    const std::string reply = Hex("EE 00 00 0A 00 00 00 00 AB CD");
    sim.ExpectTcp(Hex("01 00 00 08 00"), {Hex("99 99 00 08 00 00 00 00"), reply});
    CDeviceChainIOTCP link(4, Ip("127.0.21.47"), 9999);
    CSendCmdReceiveData cmd;
    Prepare(cmd, Hex("01 00 00 08 00"), enProcessorV, 0x8001, true, 500);
    const SOutcome o = Exchange(link, cmd);
    EXPECT_EQ(o.result, RC_OK);
    ASSERT_EQ(cmd.GetReceiveFrameCount(), 1);
    EXPECT_EQ(Block(cmd, 0), reply);
}
