// Socket, stopwatch and USB wrappers over the real system calls and libusb.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "FakeUSBBackend.h"
#include "DeviceChainIOUSB.h"
#include "MicrosecondTimer.h"
#include "ResultCode.h"
#include "SendCmdReceiveData.h"
#include "SocketPlatform.h"
#include "TestEnv.h"
#include "USBPlatform.h"

namespace {

using clock_t_ = std::chrono::steady_clock;

unsigned long Addr(const char* text) {
    return inet_addr(text);
}

// A TCP listener on 127.0.0.1 with a system-chosen port.
struct SListener {
    int fd = -1;
    unsigned short port = 0;  // network order
    SListener() {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = inet_addr("127.0.0.1");
        bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a));
        listen(fd, 4);
        socklen_t len = sizeof(a);
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = a.sin_port;
    }
    ~SListener() { close(fd); }
};
using SocketPlatform = fenxtest::CEngineFixture;
using USBPlatform = fenxtest::CEngineFixture;

TEST_F(SocketPlatform, CallsOnASocketThatIsNotValid) {
    CSocketPlatform s;
    EXPECT_TRUE(s.IsInit());
    EXPECT_FALSE(s.IsValid());
    EXPECT_TRUE(s.IsBlock());
    char buf[4] = {};
    EXPECT_EQ(s.SendTo(buf, 4), -1);
    EXPECT_EQ(s.RecvFrom(buf, 4), -1);
    EXPECT_EQ(s.Send(buf, 4), -1);
    EXPECT_EQ(s.Recv(buf, 4), -1);
    EXPECT_FALSE(s.SetRecvTimeout(10));
    EXPECT_FALSE(s.SetBroadcast(true));
    EXPECT_FALSE(s.CreateTCPClient(0, htons(9999)));
    EXPECT_EQ(s.GetFd(), -1) << "address 0 creates no descriptor";
    EXPECT_EQ(s.GetRemoteIP(), 0u);
}

TEST_F(SocketPlatform, AddressTexts) {
    const unsigned long a = CSocketPlatform::Inet_aton("1.2.3.4");
    unsigned char bytes[4];
    const uint32_t a32 = uint32_t(a);
    std::memcpy(bytes, &a32, 4);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[3], 4);
    EXPECT_EQ(CSocketPlatform::Inet_aton("not an address"), 0xFFFFFFFFul);
    EXPECT_STREQ(CSocketPlatform::Inet_ntoa(a), "1.2.3.4");
    EXPECT_EQ(CSocketPlatform::Htons(0x1234), htons(0x1234));
    EXPECT_EQ(CSocketPlatform::Ntohl(CSocketPlatform::Htonl(0x01020304ul)), 0x01020304ul);
}

TEST_F(SocketPlatform, ConnectToAClosedPortFailsWithinAboutFiftyMs) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    unsigned short closedPort;
    {
        SListener l;  // take a free port, then close it
        closedPort = l.port;
    }
    CSocketPlatform s;
    const auto t0 = clock_t_::now();
    EXPECT_FALSE(s.CreateTCPClient(Addr("127.0.0.1"), closedPort));
    EXPECT_LT(clock_t_::now() - t0, std::chrono::milliseconds(300));
    EXPECT_FALSE(s.IsValid());
    EXPECT_TRUE(s.IsBlock());
    // A silent address: nothing answers the connect, the wait is bounded.
    const auto t1 = clock_t_::now();
    EXPECT_FALSE(s.CreateTCPClient(Addr("127.0.0.9"), htons(1)));
    EXPECT_LT(clock_t_::now() - t1, std::chrono::milliseconds(300));
}

TEST_F(SocketPlatform, TcpClientOptionsAndNonBlockingReceive) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    SListener l;
    CSocketPlatform s;
    ASSERT_TRUE(s.CreateTCPClient(Addr("127.0.0.1"), l.port));
    EXPECT_TRUE(s.IsValid());
    EXPECT_TRUE(s.IsBlock()) << "back in blocking mode after the connect";
    int v = 0;
    socklen_t len = sizeof(v);
    getsockopt(s.GetFd(), IPPROTO_TCP, TCP_NODELAY, &v, &len);
    EXPECT_NE(v, 0);

    ASSERT_TRUE(s.SetSendTimeout(100));
    ASSERT_TRUE(s.SetRecvTimeout(200));  // multiples of the kernel tick read back whole
    timeval tv{};
    len = sizeof(tv);
    getsockopt(s.GetFd(), SOL_SOCKET, SO_SNDTIMEO, &tv, &len);
    EXPECT_EQ(tv.tv_sec, 0);
    EXPECT_EQ(tv.tv_usec, 100000);
    getsockopt(s.GetFd(), SOL_SOCKET, SO_RCVTIMEO, &tv, &len);
    EXPECT_EQ(tv.tv_usec, 200000);
    ASSERT_TRUE(s.SetRecvBufSize(131072));
    len = sizeof(v);
    getsockopt(s.GetFd(), SOL_SOCKET, SO_RCVBUF, &v, &len);
    EXPECT_GE(v, 131072);  // the kernel doubles it

    ASSERT_TRUE(s.SetBlock(false));
    EXPECT_FALSE(s.IsBlock());
    char buf[8];
    const auto t0 = clock_t_::now();
    EXPECT_EQ(s.Recv(buf, 8), -1);
    EXPECT_TRUE(errno == EAGAIN || errno == EWOULDBLOCK);
    // Blocking, it would wait out the 200 ms receive time-out.
    EXPECT_LT(clock_t_::now() - t0, std::chrono::milliseconds(200));
}

// Regression: a send into a connection the peer had reset failed with
// EPIPE or ECONNRESET but left the socket marked connected, so the links
// never reconnected it; an end of stream on receive is the same.
TEST_F(SocketPlatform, ConnectionThePeerClosedIsNoLongerValid) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    for (const bool reset : {true, false}) {
        SListener l;
        CSocketPlatform s;
        ASSERT_TRUE(s.CreateTCPClient(Addr("127.0.0.1"), l.port));
        const int peer = accept(l.fd, nullptr, nullptr);
        ASSERT_GE(peer, 0);
        if (reset) {
            const linger hard{1, 0};  // close with a reset
            setsockopt(peer, SOL_SOCKET, SO_LINGER, &hard, sizeof(hard));
        }
        close(peer);
        ASSERT_TRUE(s.SetRecvTimeout(2000));
        char buf[4] = {1, 2, 3, 4};
        if (reset) {
            // The reset is seen by the next call, whichever it is.
            for (int i = 0; i < 100 && s.IsValid(); ++i) s.Send(buf, 4);
        } else {
            EXPECT_EQ(s.Recv(buf, 4), 0) << "end of stream";
        }
        EXPECT_FALSE(s.IsValid()) << (reset ? "reset" : "closed");
        EXPECT_EQ(s.Send(buf, 4), -1);
        // The remote end is kept, so the link can connect again.
        EXPECT_NE(s.GetRemoteIP(), 0u);
    }
}

// A busy process hands out descriptors past FD_SETSIZE; the bounded connect
// wait must not write outside an fd_set for them (the sanitizer build
// reports the out-of-bounds write of the select form).
TEST_F(SocketPlatform, ConnectWaitWorksForDescriptorsPastFdSetSize) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    rlimit lim{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &lim), 0);
    if (lim.rlim_max != RLIM_INFINITY && lim.rlim_max < FD_SETSIZE + 64)
        GTEST_SKIP() << "descriptor limit too low";
    rlimit raised = lim;
    raised.rlim_cur = FD_SETSIZE + 64;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &raised), 0);
    std::vector<int> fillers;
    for (int fd = dup(0); fd >= 0 && fd < FD_SETSIZE + 8; fd = dup(0)) fillers.push_back(fd);
    SListener l;
    {
        CSocketPlatform s;
        EXPECT_TRUE(s.CreateTCPClient(Addr("127.0.0.1"), l.port));
        EXPECT_GE(s.GetFd(), FD_SETSIZE);
        unsigned short closedPort;
        {
            SListener gone;
            closedPort = gone.port;
        }
        EXPECT_FALSE(s.CreateTCPClient(Addr("127.0.0.1"), closedPort));
        // A listener whose queue is full drops the handshake: the connect
        // stays pending and the bounded wait is what ends it.
        SListener full;
        listen(full.fd, 0);
        std::vector<int> queued;
        for (int i = 0; i < 4; ++i) {
            const int c = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = inet_addr("127.0.0.1");
            a.sin_port = full.port;
            connect(c, reinterpret_cast<sockaddr*>(&a), sizeof(a));
            queued.push_back(c);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto t0 = clock_t_::now();
        EXPECT_FALSE(s.CreateTCPClient(Addr("127.0.0.1"), full.port));
        const auto took = clock_t_::now() - t0;
        EXPECT_GE(took, std::chrono::milliseconds(45));
        EXPECT_LT(took, std::chrono::milliseconds(300));
        EXPECT_GE(s.GetFd(), FD_SETSIZE);
        for (int c : queued) close(c);
    }
    for (int fd : fillers) close(fd);
    setrlimit(RLIMIT_NOFILE, &lim);
}

TEST_F(SocketPlatform, UdpClientBindsSendsAndReceives) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const int peer = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in pa{};
    pa.sin_family = AF_INET;
    pa.sin_addr.s_addr = inet_addr("127.0.0.1");
    bind(peer, reinterpret_cast<sockaddr*>(&pa), sizeof(pa));
    socklen_t plen = sizeof(pa);
    getsockname(peer, reinterpret_cast<sockaddr*>(&pa), &plen);

    CSocketPlatform s;
    ASSERT_TRUE(s.CreateUDPClient(pa.sin_addr.s_addr, pa.sin_port, 0, 0));
    ASSERT_TRUE(s.SetBroadcast(true));
    int v = 0;
    socklen_t len = sizeof(v);
    getsockopt(s.GetFd(), SOL_SOCKET, SO_BROADCAST, &v, &len);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(s.SendTo("\xEB\x00\x01", 3), 3);
    char got[8];
    sockaddr_in from{};
    socklen_t flen = sizeof(from);
    ASSERT_EQ(recvfrom(peer, got, sizeof(got), 0, reinterpret_cast<sockaddr*>(&from), &flen), 3);
    EXPECT_EQ(static_cast<unsigned char>(got[0]), 0xEB);
    sendto(peer, "\xEA\x01", 2, 0, reinterpret_cast<sockaddr*>(&from), flen);
    ASSERT_TRUE(s.SetRecvTimeout(200));
    sockaddr_in sender{};
    EXPECT_EQ(s.RecvFrom(got, sizeof(got), sender), 2);
    EXPECT_EQ(sender.sin_port, pa.sin_port);
    close(peer);
}

TEST(MicrosecondTimer, ReadsGrowWhileRunningAndFreezeAfterEnd) {
    MicrosecondTimer t;
    t.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    const uint32_t a = t.GetCurTime();
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    const uint32_t b = t.GetCurTime();
    EXPECT_GE(a, 3000u);
    EXPECT_GT(b, a);
    EXPECT_TRUE(t.IsRunning());
    t.end();
    const uint32_t c = t.getTime();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(t.getTime(), c);
    EXPECT_FALSE(t.IsRunning());
    t.reset();
    EXPECT_EQ(t.getTime(), 0u);
}

// libusb itself, with no device on the bus.
TEST_F(USBPlatform, NoDeviceAttachedFailsCleanly) {
    EXPECT_FALSE(CUSBPlatform::GetbOpen());
    EXPECT_FALSE(CUSBPlatform::IsSenderUSBConnected());
    EXPECT_FALSE(CUSBPlatform::IsProcessorUSBConnected());
    CUSBPlatform usb;
    EXPECT_FALSE(usb.open(USB_VENDOR_ID, USB_PRODUCT_SENDER));
    unsigned char b[64] = {};
    EXPECT_EQ(usb.send(b, 64, 10), -1);
    EXPECT_EQ(usb.recv(b, 64, 10), -1);

    CDeviceChainIOUSB link(3);
    EXPECT_FALSE(link.IsOpen());
    CSendCmdReceiveData r;
    const unsigned char cmd[4] = {0xAA, 0x44, 0, 0};
    r.SetSendData(cmd, 4);
    r.SetHasRetData(true);
    const auto t0 = clock_t_::now();
    EXPECT_FALSE(link.WriteRead(&r));
    EXPECT_EQ(r.GetRetHRESULT(), RC_SEND_FAILED);
    EXPECT_LT(clock_t_::now() - t0, std::chrono::milliseconds(500));
}

// The presence tests by product: 0x5710 a sending card, 0x4810 a video
// processor; either one makes the bus report a device.
TEST_F(USBPlatform, PresenceByProduct) {
    const struct {
        bool sender, processor;
        bool any, isSender, isProcessor;
    } rows[] = {{false, true, true, false, true},
                {true, false, true, true, false},
                {false, false, false, false, false}};
    for (const auto& r : rows) {
        CFakeUSBBackend usb;
        usb.sender = r.sender;
        usb.processor = r.processor;
        EXPECT_EQ(CUSBPlatform::GetbOpen(), r.any) << r.sender << r.processor;
        EXPECT_EQ(CUSBPlatform::IsSenderUSBConnected(), r.isSender) << r.sender << r.processor;
        EXPECT_EQ(CUSBPlatform::IsProcessorUSBConnected(), r.isProcessor)
            << r.sender << r.processor;
    }
}

}  // namespace
