// The guard every test program links: it takes the program into a private
// network namespace where it can, and refuses any destination but loopback
// while the network is not private. Calls from the engine, from Qt and from
// the tests themselves all pass through these definitions, which take the
// place of the C library's for the whole program.
#include <arpa/inet.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "DeviceSimulator.h"
#include "TestEnv.h"

namespace fenxtest {
namespace {

std::atomic<bool> g_private{false};
std::atomic<bool> g_own{false};
std::atomic<int> g_asIfOpen{0};
std::atomic<int> g_refusals{0};

// One datagram count at a time; the port 0 means none.
std::atomic<unsigned> g_countPort{0};
std::atomic<size_t> g_countSize{0};
std::atomic<int> g_countFirst{0};
std::atomic<int> g_countBroadcasts{0};
std::atomic<int> g_countOthers{0};

void CountDatagram(const void* buf, size_t n, const sockaddr* addr, socklen_t len) {
    const unsigned port = g_countPort;
    if (port == 0 || !addr || !buf || len < static_cast<socklen_t>(sizeof(sockaddr_in)) ||
        addr->sa_family != AF_INET)
        return;
    const auto* in = reinterpret_cast<const sockaddr_in*>(addr);
    if (ntohs(in->sin_port) != port || n != g_countSize ||
        *static_cast<const unsigned char*>(buf) != g_countFirst)
        return;
    const uint32_t to = ntohl(in->sin_addr.s_addr);
    if (to == 0xFFFFFFFFu || to == 0x7FFFFFFFu)
        ++g_countBroadcasts;
    else
        ++g_countOthers;
}

bool IsBroadcast(const sockaddr* addr, socklen_t len) {
    if (!addr || len < static_cast<socklen_t>(sizeof(sockaddr_in)) || addr->sa_family != AF_INET)
        return false;
    const uint32_t to = ntohl(reinterpret_cast<const sockaddr_in*>(addr)->sin_addr.s_addr);
    return to == 0xFFFFFFFFu || to == 0x7FFFFFFFu;
}

bool WriteText(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0) return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

bool LoopbackUp() {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) return false;
    ifreq req;
    std::memset(&req, 0, sizeof(req));
    std::strncpy(req.ifr_name, "lo", IFNAMSIZ - 1);
    bool ok = ::ioctl(fd, SIOCGIFFLAGS, &req) == 0;
    req.ifr_flags |= IFF_UP;
    ok = ok && ::ioctl(fd, SIOCSIFFLAGS, &req) == 0;
    ::close(fd);
    return ok;
}

// Root enters a new network namespace at once; anyone else through a user
// namespace that maps the own ids onto themselves.
bool EnterPrivateNetwork() {
    if (::unshare(CLONE_NEWNET) == 0) return LoopbackUp();
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return false;
    WriteText("/proc/self/setgroups", "deny");
    WriteText("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1");
    WriteText("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
    return LoopbackUp();
}

bool Allowed(const sockaddr* addr, socklen_t len) {
    if (!addr || len < static_cast<socklen_t>(sizeof(sa_family_t))) return true;
    if (g_private && g_asIfOpen == 0) return true;
    switch (addr->sa_family) {
        case AF_INET: {
            if (len < static_cast<socklen_t>(sizeof(sockaddr_in))) return false;
            const auto* in = reinterpret_cast<const sockaddr_in*>(addr);
            return (ntohl(in->sin_addr.s_addr) >> 24) == 127;
        }
        case AF_INET6: {
            if (len < static_cast<socklen_t>(sizeof(sockaddr_in6))) return false;
            const in6_addr& a = reinterpret_cast<const sockaddr_in6*>(addr)->sin6_addr;
            if (IN6_IS_ADDR_LOOPBACK(&a)) return true;
            return IN6_IS_ADDR_V4MAPPED(&a) && a.s6_addr[12] == 127;
        }
        case AF_UNSPEC:
            return true;  // dissolves the association of a datagram socket
        case AF_PACKET:
            return false;  // raw frames go onto the wire
        default:
            return true;  // local families: Unix sockets, netlink
    }
}

std::string Describe(const sockaddr* addr) {
    char text[INET6_ADDRSTRLEN] = "?";
    if (addr->sa_family == AF_INET)
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(addr)->sin_addr, text,
                    sizeof(text));
    else if (addr->sa_family == AF_INET6)
        ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(addr)->sin6_addr, text,
                    sizeof(text));
    return text;
}

bool Refuse(const char* call, const sockaddr* addr) {
    ++g_refusals;
    if (g_asIfOpen == 0)
        ADD_FAILURE() << call << " to " << Describe(addr)
                      << " refused: the network is not a private loopback-only namespace";
    errno = EACCES;
    return false;
}

template <typename F>
F Next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

void StartNetworkGuard() {
    // FENX_TEST_STAY_IN_NETWORK keeps the program where it was started: the
    // support tests use it to see how a run without a private network ends.
    // Otherwise even an isolated run takes a namespace of its own, so that
    // the programs ctest runs side by side do not share their loopback
    // addresses and ports, nor wait for each other's simulators.
    if (!std::getenv("FENX_TEST_STAY_IN_NETWORK")) g_own = EnterPrivateNetwork();
    g_private = NetworkIsolated();
    g_own = g_own && g_private;
}

bool NetworkGuardOwnNamespace() {
    return g_own;
}

bool NetworkGuardPrivate() {
    return g_private;
}

int NetworkGuardRefusals() {
    return g_refusals;
}

CSentDatagramCount::CSentDatagramCount(unsigned short port, size_t size, unsigned char first) {
    g_countBroadcasts = 0;
    g_countOthers = 0;
    g_countSize = size;
    g_countFirst = first;
    g_countPort = port;
}

CSentDatagramCount::~CSentDatagramCount() {
    g_countPort = 0;
}

int CSentDatagramCount::Broadcasts() const {
    return g_countBroadcasts;
}

int CSentDatagramCount::Others() const {
    return g_countOthers;
}

CNetworkAsIfOpen::CNetworkAsIfOpen() {
    ++g_asIfOpen;
}

CNetworkAsIfOpen::~CNetworkAsIfOpen() {
    --g_asIfOpen;
}

}  // namespace fenxtest

extern "C" {

int connect(int fd, const sockaddr* addr, socklen_t len) {
    using Fn = int (*)(int, const sockaddr*, socklen_t);
    static const Fn next = fenxtest::Next<Fn>("connect");
    if (!fenxtest::Allowed(addr, len) && !fenxtest::Refuse("connect", addr)) return -1;
    return next(fd, addr, len);
}

ssize_t sendto(int fd, const void* buf, size_t n, int flags, const sockaddr* addr, socklen_t len) {
    using Fn = ssize_t (*)(int, const void*, size_t, int, const sockaddr*, socklen_t);
    static const Fn next = fenxtest::Next<Fn>("sendto");
    if (!fenxtest::Allowed(addr, len) && !fenxtest::Refuse("sendto", addr)) return -1;
    fenxtest::CountDatagram(buf, n, addr, len);
    if (fenxtest::IsBroadcast(addr, len) && !fenxtest::HoldsBroadcastTurn())
        return static_cast<ssize_t>(n);  // off the wire, as if sent
    return next(fd, buf, n, flags, addr, len);
}

ssize_t sendmsg(int fd, const msghdr* msg, int flags) {
    using Fn = ssize_t (*)(int, const msghdr*, int);
    static const Fn next = fenxtest::Next<Fn>("sendmsg");
    if (msg) {
        const auto* addr = static_cast<const sockaddr*>(msg->msg_name);
        if (!fenxtest::Allowed(addr, msg->msg_namelen) && !fenxtest::Refuse("sendmsg", addr))
            return -1;
        if (fenxtest::IsBroadcast(addr, msg->msg_namelen) && !fenxtest::HoldsBroadcastTurn()) {
            size_t n = 0;
            for (size_t i = 0; i < msg->msg_iovlen; ++i) n += msg->msg_iov[i].iov_len;
            return static_cast<ssize_t>(n);  // off the wire, as if sent
        }
    }
    return next(fd, msg, flags);
}

}  // extern "C"
