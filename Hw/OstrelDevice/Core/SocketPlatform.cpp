#include "SocketPlatform.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

CSocketPlatform::CSocketPlatform()
    : m_bInit(true), m_bValid(false), m_bBlock(true), m_nRemoteIP(0), m_nRemotePort(0), m_fd(-1) {}

CSocketPlatform::~CSocketPlatform() {
    Close();
    m_bInit = false;
}

bool CSocketPlatform::Init() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bInit = true;
    m_bValid = false;
    m_bBlock = true;
    m_nRemoteIP = 0;
    m_nRemotePort = 0;
    return true;
}

void CSocketPlatform::UnInit() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bInit = false;
    m_bValid = false;
    m_nRemoteIP = 0;
    m_nRemotePort = 0;
}

void CSocketPlatform::Close() {
    std::lock_guard<std::mutex> lock(m_mutex);
    CloseLocked();
}

void CSocketPlatform::CloseLocked() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_bValid = false;
    m_bStream = false;
}

bool CSocketPlatform::CreateUDPClient(unsigned long remoteIP, unsigned short remotePort,
                                      unsigned long localIP, unsigned short localPort) {
    std::lock_guard<std::mutex> lock(m_mutex);
    CloseLocked();
    m_nRemoteIP = remoteIP & 0xFFFFFFFFul;
    m_nRemotePort = remotePort;
    m_bBlock = true;
    m_fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (m_fd < 0) return false;
    sockaddr_in local;
    std::memset(&local, 0, sizeof(local));
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = static_cast<in_addr_t>(localIP);
    local.sin_port = localPort;
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&local), sizeof(local)) != 0) {
        CloseLocked();
        return false;
    }
    m_bValid = true;
    return true;
}

int CSocketPlatform::SendTo(char const* buf, int len) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bValid || !buf || len < 0) return -1;
    sockaddr_in to;
    std::memset(&to, 0, sizeof(to));
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = static_cast<in_addr_t>(m_nRemoteIP);
    to.sin_port = m_nRemotePort;
    return static_cast<int>(::sendto(m_fd, buf, size_t(len), m_bBlock ? 0 : MSG_DONTWAIT,
                                     reinterpret_cast<sockaddr*>(&to), sizeof(to)));
}

int CSocketPlatform::RecvFrom(char* buf, int len) {
    sockaddr_in from;
    return RecvFrom(buf, len, from);
}

int CSocketPlatform::RecvFrom(char* buf, int len, sockaddr_in& from) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bValid || !buf || len < 0) return -1;
    socklen_t fromLen = sizeof(from);
    std::memset(&from, 0, sizeof(from));
    // One datagram per call; MSG_WAITALL has no meaning for datagrams.
    return static_cast<int>(::recvfrom(m_fd, buf, size_t(len), m_bBlock ? 0 : MSG_DONTWAIT,
                                       reinterpret_cast<sockaddr*>(&from), &fromLen));
}

bool CSocketPlatform::CreateTCPClient(unsigned long remoteIP, unsigned short remotePort) {
    std::lock_guard<std::mutex> lock(m_mutex);
    CloseLocked();
    if ((remoteIP & 0xFFFFFFFFul) == 0) return false;
    m_nRemoteIP = remoteIP & 0xFFFFFFFFul;
    m_nRemotePort = remotePort;
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_fd < 0) return false;
    m_bStream = true;
    const int one = 1;
    ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    ::setsockopt(m_fd, IPPROTO_TCP, TCP_QUICKACK, &one, sizeof(one));
    SetBlockLocked(false);
    sockaddr_in to;
    std::memset(&to, 0, sizeof(to));
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = static_cast<in_addr_t>(m_nRemoteIP);
    to.sin_port = m_nRemotePort;
    const int rc = ::connect(m_fd, reinterpret_cast<sockaddr*>(&to), sizeof(to));
    bool connected = rc == 0;
    if (!connected && errno == EINPROGRESS) {
        // poll rather than select: a descriptor past FD_SETSIZE (a busy
        // process) would be written outside an fd_set.
        pollfd wr{m_fd, POLLOUT, 0};
        if (::poll(&wr, 1, 50) == 1 && (wr.revents & (POLLOUT | POLLERR | POLLHUP))) {
            // Writable also means a refused connection; the pending error tells.
            int err = 0;
            socklen_t errLen = sizeof(err);
            connected = ::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &err, &errLen) == 0 && err == 0;
        }
    }
    m_bValid = connected;
    SetBlockLocked(true);
    return m_bValid;
}

bool CSocketPlatform::ReConnect() {
    unsigned long ip;
    unsigned short port;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ip = m_nRemoteIP;
        port = m_nRemotePort;
    }
    return CreateTCPClient(ip, port);
}

int CSocketPlatform::Send(char const* buf, int len) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bValid || !buf || len < 0) return -1;
    const int flags = MSG_NOSIGNAL | (m_bBlock ? 0 : MSG_DONTWAIT);
    const ssize_t n = ::send(m_fd, buf, size_t(len), flags);
    // A peer that closed or reset the connection leaves it unusable: mark
    // it so, or the link would keep sending into it instead of reconnecting.
    if (n < 0 &&
        (errno == EPIPE || errno == ECONNRESET || errno == ENOTCONN || errno == ECONNABORTED))
        CloseLocked();
    return static_cast<int>(n);
}

int CSocketPlatform::Recv(char* buf, int len) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bValid || !buf || len < 0) return -1;
    const ssize_t n = ::recv(m_fd, buf, size_t(len), m_bBlock ? MSG_WAITALL : MSG_DONTWAIT);
    // Acknowledged at once, not with the next request: a device that holds
    // a small write until its last one is acknowledged (the rest of a
    // repeated answer, the answer behind it) then sends it at once, not
    // after the next request went out or up to 40 ms later. The mode does
    // not last, so it is asked for again after every read.
    if (n > 0 && m_bStream) {
        const int one = 1;
        ::setsockopt(m_fd, IPPROTO_TCP, TCP_QUICKACK, &one, sizeof(one));
    }
    // End of stream or a reset: the peer is gone, the next send reconnects.
    if ((n == 0 && len > 0) || (n < 0 && (errno == ECONNRESET || errno == ENOTCONN))) CloseLocked();
    return static_cast<int>(n);
}

bool CSocketPlatform::HasWaitingBytes() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bValid || m_fd < 0) return false;
    pollfd p{m_fd, POLLIN, 0};
    return ::poll(&p, 1, 0) == 1 && (p.revents & (POLLIN | POLLHUP | POLLERR));
}

bool CSocketPlatform::SetBlock(bool block) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return SetBlockLocked(block);
}

bool CSocketPlatform::SetBlockLocked(bool block) {
    if (m_fd < 0) return false;
    const int flags = ::fcntl(m_fd, F_GETFL, 0);
    if (flags < 0) return false;
    const int want = block ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK);
    if (::fcntl(m_fd, F_SETFL, want) != 0) return false;
    m_bBlock = block;
    return true;
}

bool CSocketPlatform::SetBroadcast(bool enable) {
    if (m_fd < 0) return false;
    const int v = enable ? 1 : 0;
    return ::setsockopt(m_fd, SOL_SOCKET, SO_BROADCAST, &v, sizeof(v)) == 0;
}

bool CSocketPlatform::SetTimeoutOption(int option, int ms) {
    if (m_fd < 0) return false;
    if (ms < 0) ms = 0;
    timeval tv;
    tv.tv_sec = ms / 1000;
    tv.tv_usec = (ms % 1000) * 1000;
    return ::setsockopt(m_fd, SOL_SOCKET, option, &tv, sizeof(tv)) == 0;
}

bool CSocketPlatform::SetSendTimeout(int ms) {
    return SetTimeoutOption(SO_SNDTIMEO, ms);
}

bool CSocketPlatform::SetRecvTimeout(int ms) {
    return SetTimeoutOption(SO_RCVTIMEO, ms);
}

bool CSocketPlatform::SetSendBufSize(int bytes) {
    if (m_fd < 0) return false;
    return ::setsockopt(m_fd, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof(bytes)) == 0;
}

bool CSocketPlatform::SetRecvBufSize(int bytes) {
    if (m_fd < 0) return false;
    return ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof(bytes)) == 0;
}

unsigned long CSocketPlatform::Inet_aton(char const* text) {
    in_addr a;
    if (!text || ::inet_aton(text, &a) == 0) return 0xFFFFFFFFul;
    return a.s_addr;
}

const char* CSocketPlatform::Inet_ntoa(unsigned long addr) {
    in_addr a;
    a.s_addr = static_cast<in_addr_t>(addr);
    return ::inet_ntoa(a);
}

unsigned long CSocketPlatform::Htonl(unsigned long v) {
    return htonl(static_cast<uint32_t>(v));
}
unsigned short CSocketPlatform::Htons(unsigned short v) {
    return htons(v);
}
unsigned long CSocketPlatform::Ntohl(unsigned long v) {
    return ntohl(static_cast<uint32_t>(v));
}
unsigned short CSocketPlatform::Ntohs(unsigned short v) {
    return ntohs(v);
}
