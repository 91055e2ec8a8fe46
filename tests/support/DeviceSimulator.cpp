/*
 * Plays a network device on a loopback address: it takes UDP datagrams and TCP streams, compares
 * them with scripted exchanges or hands them to responder callbacks, and sends the replies. Start
 * opens the sockets and one worker thread, whose poll loop does the receiving and matching; Stop
 * ends the thread and closes everything. Test threads add to the scripts and read the records
 * under m_mutex, and reach the sleeping loop through a pipe. The late UDP replies and the stream
 * buffers belong to the worker alone. Also here are the hex helpers and the lock by which test
 * processes take turns at broadcasting.
 */
#include "DeviceSimulator.h"
#include "TestEnv.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace fenxtest {

namespace {
// The datagram that Sync puts behind the others; no device frame starts so.
const char kSyncMark[] = "fenx-simulator-sync:";
}  // namespace

// Every character that is no hex digit is skipped, so spaces and line breaks may stand anywhere,
// even between the two digits of a byte. A digit left without a partner is dropped: "1A 2" gives
// the one byte 1A. A "0x" is no prefix here, as its 0 counts as a digit.
std::string Hex(const std::string& text) {
    std::string out;
    int nibble = -1;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) continue;
        const int v = std::isdigit(static_cast<unsigned char>(c))
                          ? c - '0'
                          : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
        if (nibble < 0) {
            nibble = v;
        } else {
            out.push_back(static_cast<char>(nibble * 16 + v));
            nibble = -1;
        }
    }
    return out;
}

std::string ToHex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i) out.push_back(' ');
        // Unsigned before the shift: a negative char would give a negative index into digits.
        const auto b = static_cast<unsigned char>(bytes[i]);
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

namespace {
// The process's turn: one descriptor holding the lock, shared by the
// scopes of the process (a second lock of the same file would wait for the
// first for ever).
std::mutex g_turnMutex;
// -1 while no lock file is open. Guarded by g_turnMutex, as is the count below.
int g_turnFd = -1;
// Live CBroadcastLock objects in this process. The lock goes when the count returns to 0, so
// nested scopes keep the turn.
int g_turnScopes = 0;

// The caller holds g_turnMutex. A second scope finds the descriptor open and returns at once.
void TakeTurnLocked() {
    // In a namespace of its own no other program hears this one's datagrams.
    if (g_turnFd >= 0 || NetworkGuardOwnNamespace()) return;
    g_turnFd = open("/tmp/fenx-test-broadcast.lock", O_CREAT | O_RDWR, 0666);
    // Waits, with g_turnMutex held, until the other process closes its descriptor, so other scopes
    // of this process wait as well.
    if (g_turnFd >= 0) (void)!flock(g_turnFd, LOCK_EX);
}
}  // namespace

CBroadcastLock::CBroadcastLock() {
    std::lock_guard<std::mutex> lock(g_turnMutex);
    TakeTurnLocked();
    ++g_turnScopes;
}

CBroadcastLock::~CBroadcastLock() {
    std::lock_guard<std::mutex> lock(g_turnMutex);
    if (--g_turnScopes == 0 && g_turnFd >= 0) {
        close(g_turnFd);  // closing releases the lock
        g_turnFd = -1;
    }
}

// Asks for the scopes and not for the descriptor, so it is also true in a namespace of its own,
// where no file is locked.
bool HoldsBroadcastTurn() {
    std::lock_guard<std::mutex> lock(g_turnMutex);
    return g_turnScopes > 0;
}

CDeviceSimulator::CDeviceSimulator(std::string ip, uint16_t udpPort, uint16_t tcpPort)
    : m_ip(std::move(ip)), m_udpPort(udpPort), m_tcpPort(tcpPort) {}

// The thread uses the members, so it has to be joined before they go.
CDeviceSimulator::~CDeviceSimulator() {
    Stop();
}

// False when ip is no dotted IPv4 address. Port 0 is accepted, for callers that only want the
// address checked.
static bool MakeAddress(const std::string& ip, uint16_t port, sockaddr_in* addr) {
    std::memset(addr, 0, sizeof(*addr));
    addr->sin_family = AF_INET;
    addr->sin_port = htons(port);
    return inet_pton(AF_INET, ip.c_str(), &addr->sin_addr) == 1;
}

// A transport with port 0 is left out. On a failure everything opened so far is closed again,
// error (which may be null) gets the reason, and false is returned.
bool CDeviceSimulator::Start(std::string* error) {
    auto fail = [&](const std::string& why) {
        // The errno text is taken before Stop, whose close calls may change errno.
        if (error) *error = why + ": " + std::strerror(errno);
        Stop();
        return false;
    };
    sockaddr_in addr;
    if (!MakeAddress(m_ip, 0, &addr) || (ntohl(addr.sin_addr.s_addr) >> 24) != 127) {
        errno = EINVAL;
        return fail("simulator address must be in 127.0.0.0/8");
    }
    // One simulator per address on the machine: another one with the same address waits here until
    // the first stops. In a namespace of its own no other program can hold the address.
    if (!NetworkGuardOwnNamespace()) {
        m_addressLock =
            open(("/tmp/fenx-test-sim-" + m_ip + ".lock").c_str(), O_CREAT | O_RDWR, 0666);
        if (m_addressLock >= 0) (void)!flock(m_addressLock, LOCK_EX);
    }
    const int one = 1;
    if (m_udpPort) {
        m_udp = socket(AF_INET, SOCK_DGRAM, 0);
        if (m_udp < 0) return fail("udp socket");
        setsockopt(m_udp, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
        // Makes the kernel hand over each datagram's destination address, which HandleUdp reads
        // from the control data.
        setsockopt(m_udp, IPPROTO_IP, IP_PKTINFO, &one, sizeof(one));
        MakeAddress(m_ip, m_udpPort, &addr);
        if (bind(m_udp, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0)
            return fail("udp bind");
    }
    if (m_tcpPort) {
        m_tcpListen = socket(AF_INET, SOCK_STREAM, 0);
        if (m_tcpListen < 0) return fail("tcp socket");
        setsockopt(m_tcpListen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
        MakeAddress(m_ip, m_tcpPort, &addr);
        if (bind(m_tcpListen, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0)
            return fail("tcp bind");
        if (listen(m_tcpListen, 8) != 0) return fail("tcp listen");
    }
    // Read only here, so ListenBroadcast must be called before Start.
    if (m_bListenBroadcast && m_udpPort) {
        m_broadcast = socket(AF_INET, SOCK_DGRAM, 0);
        if (m_broadcast < 0) return fail("broadcast socket");
        setsockopt(m_broadcast, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
        setsockopt(m_broadcast, IPPROTO_IP, IP_PKTINFO, &one, sizeof(one));
        // A socket bound to one unicast address gets no broadcasts, hence the second one on the
        // wildcard address. Both sockets set SO_REUSEADDR, since they share the port.
        MakeAddress("0.0.0.0", m_udpPort, &addr);
        if (bind(m_broadcast, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0)
            return fail("broadcast bind");
    }
    int fds[2];
    if (pipe(fds) != 0) return fail("pipe");
    // An earlier Stop leaves the flag set. It is cleared before the thread exists, or the new
    // thread would hold back its replies.
    m_bStopping = false;
    m_wakeRead = fds[0];
    m_wakeWrite = fds[1];
    m_thread = std::thread([this] { Run(); });
    return true;
}

// The order matters: the flag breaks off reply loops, the byte 'q' wakes poll and ends Run, and
// only after the join are the descriptors closed that the thread was using. A second call finds no
// thread and only descriptors of -1, and does nothing.
void CDeviceSimulator::Stop() {
    m_bStopping = true;
    if (m_thread.joinable()) {
        const char c = 'q';
        (void)!write(m_wakeWrite, &c, 1);
        m_thread.join();
    }
    // The address lock comes last in the list, so the next simulator gets the address only when
    // the bound sockets are closed.
    for (int* fd :
         {&m_udp, &m_broadcast, &m_tcpListen, &m_wakeRead, &m_wakeWrite, &m_addressLock}) {
        if (*fd >= 0) close(*fd);
        *fd = -1;
    }
    for (int fd : m_tcpClients) close(fd);
    m_tcpClients.clear();
}

// Exchanges are matched strictly in the order they were added: only the front one is compared, and
// it is used up by its match. With prefix the datagram may go on after request, without it both
// must be equal.
void CDeviceSimulator::ExpectUdp(const std::string& request, std::vector<std::string> replies,
                                 bool prefix) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_udpScript.push_back({request, std::move(replies), prefix});
}

// The delay counts from the arrival of the request. The worker stays free meanwhile, unlike with
// SetReplyDelay, which makes it sleep.
void CDeviceSimulator::ExpectUdpLate(const std::string& request, std::vector<std::string> replies,
                                     std::chrono::milliseconds delay, bool prefix) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_udpScript.push_back({request, std::move(replies), prefix, delay});
}

// Runs on the worker after each poll. Going from the front keeps replies with the same due time in
// their order. While stopping, due replies are dropped unsent.
void CDeviceSimulator::SendDueLateReplies() {
    const auto now = std::chrono::steady_clock::now();
    for (size_t i = 0; i < m_late.size();) {
        if (m_late[i].due > now) {
            ++i;
            continue;
        }
        const SLateReply& r = m_late[i];
        if (!m_bStopping)
            sendto(r.fd, r.bytes.data(), r.bytes.size(), 0,
                   reinterpret_cast<const sockaddr*>(&r.to), r.toLen);
        m_late.erase(m_late.begin() + long(i));
    }
}

// The poll timeout, at most 1000 ms. The cast cuts off fractions, so 1 is added to keep poll from
// waking just before the due time: 4.7 ms left gives 5. A reply 3 ms overdue gives 0.
int CDeviceSimulator::MsUntilNextLateReply() const {
    int ms = 1000;
    const auto now = std::chrono::steady_clock::now();
    for (const SLateReply& r : m_late) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(r.due - now);
        ms = std::min<int>(ms, std::max<int>(0, int(left.count()) + 1));
    }
    return ms;
}

void CDeviceSimulator::ExpectTcp(const std::string& request, std::vector<std::string> replies,
                                 bool prefix) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tcpScript.push_back({request, std::move(replies), prefix});
}

// length is that of the whole frame, prefix only its first bytes. Such frames are taken before the
// script is looked at, any number of times, and still show up in Received.
void CDeviceSimulator::IgnoreTcp(const std::string& prefix, size_t length) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tcpIgnore.emplace_back(prefix, length);
}

void CDeviceSimulator::EchoTcp(const std::string& prefix, size_t length) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tcpEcho.emplace_back(prefix, length);
}

// The bytes are queued before the wake-up, so the worker finds them when it reads the pipe. They
// go to every client connected at that moment; with none connected they are discarded.
void CDeviceSimulator::SendTcp(const std::string& bytes) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_tcpOutgoing.push_back(bytes);
    }
    const char c = 's';
    if (m_wakeWrite >= 0) (void)!write(m_wakeWrite, &c, 1);
}

// Slept before each single reply, so three replies take three delays. Late UDP replies and those
// of a TCP responder are sent without it.
void CDeviceSimulator::SetReplyDelay(std::chrono::milliseconds delay) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replyDelay = delay;
}

void CDeviceSimulator::ListenBroadcast() {
    m_bListenBroadcast = true;
}

void CDeviceSimulator::ExpectBroadcast(const std::string& request, std::vector<std::string> replies,
                                       bool prefix) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_broadcastScript.push_back({request, std::move(replies), prefix});
}

// A responder replaces the TCP script as well as the ignore and echo lists. It returns how many
// bytes of the buffer it used, or 0 to wait for more.
void CDeviceSimulator::SetTcpResponder(TcpResponder responder) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tcpResponder = std::move(responder);
}

// Asked only when the front of the script does not match, and never for broadcasts. It runs with
// m_mutex held, so it must not call a method of the simulator that locks it.
void CDeviceSimulator::SetUdpResponder(UdpResponder responder) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_udpResponder = std::move(responder);
}

void CDeviceSimulator::SetUdpResponderDelay(std::function<std::chrono::milliseconds()> delay) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_udpResponderDelay = std::move(delay);
}

// Returns before the connections are closed; the worker closes them when it wakes, after sending
// what SendTcp has queued.
void CDeviceSimulator::DropTcpConnections() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_dropRequested = true;
    }
    const char c = 'd';
    if (m_wakeWrite >= 0) (void)!write(m_wakeWrite, &c, 1);
}

// For use inside the TCP responder: HandleTcpData looks at the flag as soon as the responder
// returns, and then ignores its replies and its count.
void CDeviceSimulator::ResetThisTcpConnection() {
    m_resetThis = true;
}

// Waits until the worker has handled the datagrams sent to the device's UDP port before this call,
// since the mark queues behind them on the same socket. Replies on the late list may still be
// pending. False without a UDP socket, on a failed send or at the timeout.
bool CDeviceSimulator::Sync(std::chrono::milliseconds timeout) {
    unsigned long n;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        n = ++m_syncsSent;
    }
    sockaddr_in to;
    if (m_udp < 0 || !MakeAddress(m_ip, m_udpPort, &to)) return false;
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) return false;
    const std::string mark = kSyncMark + std::to_string(n);
    const bool sent = sendto(fd, mark.data(), mark.size(), 0, reinterpret_cast<sockaddr*>(&to),
                             sizeof(to)) == static_cast<ssize_t>(mark.size());
    close(fd);
    if (!sent) return false;
    std::unique_lock<std::mutex> lock(m_mutex);
    // At least n, not equal: with two callers at once the worker may already have seen the higher
    // mark.
    return m_cv.wait_for(lock, timeout, [this, n] { return m_syncsSeen >= n; });
}

// True once all three scripts are used up. An exchange leaves its script before its replies are
// sent, so the last replies may still be on their way.
bool CDeviceSimulator::WaitDone(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cv.wait_for(lock, timeout, [this] {
        return m_udpScript.empty() && m_tcpScript.empty() && m_broadcastScript.empty();
    });
}

std::vector<std::string> CDeviceSimulator::Unexpected() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_unexpected;
}

std::vector<CDeviceSimulator::SReceived> CDeviceSimulator::Received() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

size_t CDeviceSimulator::TcpConnectionsAccepted() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_accepted;
}

// Takes one datagram, records it, finds its replies and sends them now or puts them on the late
// list. Something unexpected gets no answer.
void CDeviceSimulator::HandleUdp(int fd, bool broadcast) {
    char buf[65536];
    sockaddr_in from;
    socklen_t len = sizeof(from);
    // The destination tells a broadcast from a datagram for an address no
    // simulator holds, which the wildcard socket also catches.
    char control[CMSG_SPACE(sizeof(in_pktinfo))];
    iovec iov{buf, sizeof(buf)};
    msghdr msg{};
    msg.msg_name = &from;
    msg.msg_namelen = len;
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof(control);
    const ssize_t n = recvmsg(fd, &msg, 0);
    if (n < 0) return;
    len = msg.msg_namelen;
    uint32_t toAddr = 0;
    for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
        if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_PKTINFO) {
            in_pktinfo info;
            std::memcpy(&info, CMSG_DATA(c), sizeof(info));
            toAddr = ntohl(info.ipi_addr.s_addr);
        }
    }
    const std::string data(buf, size_t(n));
    // The -1 leaves out the closing zero of the literal. A mark is neither recorded nor matched,
    // so Sync does not disturb a script.
    if (!broadcast && data.compare(0, sizeof kSyncMark - 1, kSyncMark) == 0) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_syncsSeen =
            std::max(m_syncsSeen, std::strtoul(data.c_str() + sizeof kSyncMark - 1, nullptr, 10));
        m_cv.notify_all();
        return;
    }
    std::vector<std::string> replies;
    std::chrono::milliseconds delay, late{0};
    bool independent = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Recorded before the matching, so Received also holds the datagrams that end up in
        // Unexpected.
        m_received.push_back({false, data, std::chrono::steady_clock::now(), ntohs(from.sin_port),
                              broadcast, toAddr});
        std::deque<SExchange>& script = broadcast ? m_broadcastScript : m_udpScript;
        const bool match = !script.empty() &&
                           (script.front().prefix ? data.compare(0, script.front().request.size(),
                                                                 script.front().request) == 0
                                                  : data == script.front().request);
        if (match) {
            replies = script.front().replies;
            late = script.front().late;
            script.pop_front();
        } else if (broadcast || !m_udpResponder || !m_udpResponder(data, replies)) {
            m_unexpected.push_back((broadcast ? "broadcast: " : "udp: ") + ToHex(data));
            return;
        } else if (m_udpResponderDelay) {
            late = m_udpResponderDelay();
            // Such a reply keeps its own time and may overtake others; with a delay of 0 it goes
            // out at once even while the late list is filled.
            independent = true;
        }
        delay = m_replyDelay;
    }
    // Answers come from the device's own address, also for broadcasts.
    const int out = m_udp >= 0 ? m_udp : fd;
    // The device answers in order: once a reply is late, the replies to the
    // requests after it queue behind it. Only this thread touches the list.
    if (late.count() || (!m_late.empty() && !independent)) {
        auto due = std::chrono::steady_clock::now() + late;
        // If one reply is due in 40 ms and the next request has no delay, its reply gets the same
        // due time and follows directly behind.
        if (!m_late.empty() && !independent) due = std::max(due, m_late.back().due);
        for (const auto& r : replies) {
            SLateReply l{due, r, {}, len, out};
            std::memcpy(&l.to, &from, len);
            m_late.push_back(l);
        }
        m_cv.notify_all();
        return;
    }
    for (const auto& r : replies) {
        if (m_bStopping) break;
        if (delay.count()) std::this_thread::sleep_for(delay);
        sendto(out, r.data(), r.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
    }
    m_cv.notify_all();
}

// Works off all complete frames in buffer and leaves an unfinished one for the next call. True
// tells Run to reset the connection, false to keep it.
bool CDeviceSimulator::HandleTcpData(int fd, std::string& buffer) {
    if (m_tcpResponder) {
        for (;;) {
            std::vector<std::string> replies;
            // Called again after each frame it used, so at the end also with an empty buffer, for
            // which it has to return 0 to end the loop.
            const size_t used = m_tcpResponder(buffer, replies);
            if (m_resetThis) {
                m_resetThis = false;
                return true;
            }
            if (used == 0) return false;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_received.push_back(
                    {true, buffer.substr(0, used), std::chrono::steady_clock::now(), 0, false});
            }
            buffer.erase(0, used);
            for (const auto& r : replies) {
                if (m_bStopping) break;
                (void)!send(fd, r.data(), r.size(), MSG_NOSIGNAL);
            }
            m_cv.notify_all();
        }
    }
    for (;;) {
        std::vector<std::string> replies;
        std::chrono::milliseconds delay{0};
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            bool consumed = false;
            std::string echo;
            for (const auto* list : {&m_tcpIgnore, &m_tcpEcho}) {
                for (const auto& ig : *list) {
                    if (consumed) break;
                    // A frame counts only when it is there in full: with length 20 and 12 bytes
                    // received, the check further down waits for the other 8.
                    if (buffer.size() >= ig.second &&
                        buffer.compare(0, ig.first.size(), ig.first) == 0) {
                        m_received.push_back({true, buffer.substr(0, ig.second),
                                              std::chrono::steady_clock::now(), 0, false});
                        if (list == &m_tcpEcho) echo = buffer.substr(0, ig.second);
                        buffer.erase(0, ig.second);
                        consumed = true;
                    }
                }
            }
            if (!echo.empty()) (void)!send(fd, echo.data(), echo.size(), MSG_NOSIGNAL);
            // Starts over, as the next frame may again be one to ignore or echo.
            if (consumed) continue;
            if (buffer.empty()) return false;
            // The beginning of an ignored frame (a heartbeat cut by the
            // stream) waits for the rest before anything else is matched.
            for (const auto* list : {&m_tcpIgnore, &m_tcpEcho})
                for (const auto& ig : *list)
                    if (buffer.size() < ig.second &&
                        ig.first.compare(0, std::min(buffer.size(), ig.first.size()), buffer, 0,
                                         std::min(buffer.size(), ig.first.size())) == 0)
                        return false;
            if (m_tcpScript.empty()) {
                m_unexpected.push_back("tcp: " + ToHex(buffer));
                buffer.clear();
                return false;
            }
            const SExchange& ex = m_tcpScript.front();
            // TCP may cut a request anywhere, so nothing is compared until as many bytes are there
            // as the request has.
            if (buffer.size() < ex.request.size()) return false;
            const std::string got = buffer.substr(0, ex.request.size());
            if (got != ex.request) {
                // The whole buffer is dropped, but the exchange stays at the front, so the right
                // request can still match later.
                m_unexpected.push_back("tcp: " + ToHex(buffer));
                buffer.clear();
                return false;
            }
            m_received.push_back({true, got, std::chrono::steady_clock::now(), 0, false});
            // A prefix match takes everything that arrived with it.
            buffer.erase(0, ex.prefix ? buffer.size() : ex.request.size());
            // Copied before pop_front, which destroys the exchange that ex refers to. The sending
            // below then needs no lock, and a reply delay does not hold up the test threads.
            replies = ex.replies;
            m_tcpScript.pop_front();
            delay = m_replyDelay;
        }
        for (const auto& r : replies) {
            if (m_bStopping) break;
            if (delay.count()) std::this_thread::sleep_for(delay);
            (void)!send(fd, r.data(), r.size(), MSG_NOSIGNAL);
        }
        m_cv.notify_all();
    }
}

// buffers runs parallel to m_tcpClients: entry k holds the unread bytes of client k, so both are
// always extended and shortened together.
void CDeviceSimulator::Run() {
    std::vector<std::string> buffers;
    for (;;) {
        std::vector<pollfd> fds;
        fds.push_back({m_wakeRead, POLLIN, 0});
        if (m_udp >= 0) fds.push_back({m_udp, POLLIN, 0});
        if (m_broadcast >= 0) fds.push_back({m_broadcast, POLLIN, 0});
        if (m_tcpListen >= 0) fds.push_back({m_tcpListen, POLLIN, 0});
        // The wake pipe is entry 0, the sockets follow, and from here on entry firstClient + k is
        // client k.
        const size_t firstClient = fds.size();
        for (int c : m_tcpClients) fds.push_back({c, POLLIN, 0});
        const int pollMs = MsUntilNextLateReply();
        const int ready = poll(fds.data(), fds.size(), pollMs);
        SendDueLateReplies();
        if (ready < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (ready == 0) continue;
        if (fds[0].revents & POLLIN) {
            char c = 0;
            (void)!read(m_wakeRead, &c, 1);
            if (c == 'q') return;
            std::lock_guard<std::mutex> lock(m_mutex);
            for (const auto& bytes : m_tcpOutgoing)
                for (int fd : m_tcpClients)
                    if (fd >= 0) (void)!send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            m_tcpOutgoing.clear();
            if (m_dropRequested) {
                for (int fd : m_tcpClients) close(fd);
                m_tcpClients.clear();
                buffers.clear();
                m_dropRequested = false;
            }
            // Back to poll at once, because fds may now name closed clients. Sockets that were
            // ready are reported again.
            continue;
        }
        for (size_t i = 1; i < firstClient; ++i) {
            if (!(fds[i].revents & POLLIN)) continue;
            if (fds[i].fd == m_udp) HandleUdp(m_udp, false);
            if (fds[i].fd == m_broadcast) HandleUdp(m_broadcast, true);
            if (fds[i].fd == m_tcpListen) {
                const int c = accept(m_tcpListen, nullptr, nullptr);
                if (c >= 0) {
                    // Appended at the end, so the clients already in fds keep their index; the new
                    // one is polled from the next round on.
                    m_tcpClients.push_back(c);
                    buffers.emplace_back();
                    std::lock_guard<std::mutex> lock(m_mutex);
                    ++m_accepted;
                }
            }
        }
        for (size_t i = firstClient; i < fds.size(); ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const size_t k = i - firstClient;
            char buf[65536];
            const ssize_t n = recv(fds[i].fd, buf, sizeof(buf), 0);
            if (n <= 0) {
                close(fds[i].fd);
                // Only marked here, since erasing would shift the clients after it away from their
                // entries in fds.
                m_tcpClients[k] = -1;
                continue;
            }
            buffers[k].append(buf, size_t(n));
            if (HandleTcpData(fds[i].fd, buffers[k])) {
                // A reset, not an orderly close: no linger.
                linger hard{1, 0};
                setsockopt(fds[i].fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
                close(fds[i].fd);
                m_tcpClients[k] = -1;
            }
        }
        // From the back, so an erase does not move entries still to be checked: {5, -1, 7, -1}
        // loses index 3, then 1, and leaves {5, 7}.
        for (size_t k = m_tcpClients.size(); k-- > 0;) {
            if (m_tcpClients[k] < 0) {
                m_tcpClients.erase(m_tcpClients.begin() + long(k));
                buffers.erase(buffers.begin() + long(k));
            }
        }
    }
}

}  // namespace fenxtest
