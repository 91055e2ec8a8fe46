#pragma once
// A simulated sending device on its own loopback address. It answers from a
// script of expected requests and replies written as bytes by the test, so
// nothing of the engine's own framing is used on this side.
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fenxtest {

// Bytes from a hex text such as "EB 00 01"; blanks are ignored.
std::string Hex(const std::string& text);
std::string ToHex(const std::string& bytes);

// Held for the whole of a test that broadcasts or listens on the any
// address (0.0.0.0): where test programs share a network namespace they see
// each other's datagrams, so they take turns across them.
class CBroadcastLock {
public:
    CBroadcastLock();
    ~CBroadcastLock();
    CBroadcastLock(const CBroadcastLock&) = delete;
    CBroadcastLock& operator=(const CBroadcastLock&) = delete;
};

// Whether this process holds its turn (a CBroadcastLock is alive). The
// network guard keeps a broadcast sent outside any turn (code that searches
// the network as a side effect) off the wire: no test listens for it, and
// it must not reach another test's listener. Keeping the turn for such a
// sender instead would make every other broadcasting test wait for it.
bool HoldsBroadcastTurn();

class CDeviceSimulator {
public:
    struct SReceived {
        bool tcp;
        std::string bytes;
        std::chrono::steady_clock::time_point when;
        uint16_t fromPort = 0;   // sender's port (UDP; 0 for TCP)
        bool broadcast = false;  // caught on the broadcast socket
        uint32_t toAddr = 0;     // the datagram's destination (UDP, host order)
    };

    // ip is 127.0.0.N; ports 0 leave that side closed.
    explicit CDeviceSimulator(std::string ip, uint16_t udpPort = 9099, uint16_t tcpPort = 9999);
    ~CDeviceSimulator();
    CDeviceSimulator(const CDeviceSimulator&) = delete;
    CDeviceSimulator& operator=(const CDeviceSimulator&) = delete;

    // Binds the sockets and starts the answering thread; false with a reason.
    // Where test programs share a network namespace, a simulator on an
    // address another one is using waits for it to stop first (the sockets
    // share their ports, and datagrams would go to either).
    bool Start(std::string* error = nullptr);
    void Stop();

    // The next request must equal request (or start with it when prefix is
    // true); each reply is sent back as one datagram or one TCP write.
    void ExpectUdp(const std::string& request, std::vector<std::string> replies = {},
                   bool prefix = false);
    void ExpectTcp(const std::string& request, std::vector<std::string> replies = {},
                   bool prefix = false);
    // A late device: the replies to this request go out after the delay,
    // and the replies to the requests that follow queue behind them.
    void ExpectUdpLate(const std::string& request, std::vector<std::string> replies,
                       std::chrono::milliseconds delay, bool prefix = false);
    // TCP data starting with this prefix and of this length is recorded and
    // passed over (heartbeats and the like).
    void IgnoreTcp(const std::string& prefix, size_t length);
    // The same, but the data is also written back (a device that echoes).
    void EchoTcp(const std::string& prefix, size_t length);
    // Writes bytes to every accepted TCP connection, unasked.
    void SendTcp(const std::string& bytes);
    // Pause before each reply, so that replies arrive as separate pieces.
    void SetReplyDelay(std::chrono::milliseconds delay);

    // Before Start: also listen on 0.0.0.0 at the UDP port, where broadcasts
    // to 255.255.255.255 arrive. Several simulators may listen at once; each
    // gets every broadcast and answers from its own address.
    void ListenBroadcast();
    // The next broadcast must equal request (or start with it); the replies
    // go back to the sender from this simulator's own UDP socket.
    void ExpectBroadcast(const std::string& request, std::vector<std::string> replies = {},
                         bool prefix = false);
    // Before Start: TCP data is handed to the responder instead of the
    // script. It returns how many bytes of the buffer make its first whole
    // frame (0 while the frame is incomplete) and fills the replies to send.
    using TcpResponder =
        std::function<size_t(const std::string& buffer, std::vector<std::string>& replies)>;
    void SetTcpResponder(TcpResponder responder);
    // A UDP request the script does not expect next goes to the responder
    // (a device that keeps state, such as cards holding what they were
    // sent); true when it took the request, with the replies to send.
    using UdpResponder =
        std::function<bool(const std::string& request, std::vector<std::string>& replies)>;
    void SetUdpResponder(UdpResponder responder);
    // A faulty path for the responder's replies: each is held for what
    // delay() returns (0: at once), independently of the others, as a
    // network that delays and reorders datagrams.
    void SetUdpResponderDelay(std::function<std::chrono::milliseconds()> delay);
    // Closes the accepted TCP connections (a device that drops the link).
    void DropTcpConnections();
    // From inside the TCP responder: the connection whose data it is being
    // handed is reset (RST) once it returns, and whatever else that
    // connection brought is lost, as across a broken network path.
    void ResetThisTcpConnection();

    // Waits until every expected exchange has been served.
    bool WaitDone(std::chrono::milliseconds timeout);
    // Waits until the simulator has handled every datagram that reached its
    // UDP port before the call (such as frames sent without an answer): a
    // marker datagram goes in behind them, and the port is read in order.
    // The time-out only guards against a simulator that stopped.
    bool Sync(std::chrono::milliseconds timeout = std::chrono::seconds(30));
    // Requests that matched no expectation, as hex texts.
    std::vector<std::string> Unexpected() const;
    std::vector<SReceived> Received() const;
    size_t TcpConnectionsAccepted() const;

private:
    struct SExchange {
        std::string request;
        std::vector<std::string> replies;
        bool prefix;
        std::chrono::milliseconds late{0};
    };
    struct SLateReply {
        std::chrono::steady_clock::time_point due;
        std::string bytes;
        sockaddr_storage to;
        socklen_t toLen;
        int fd;
    };
    void SendDueLateReplies();
    int MsUntilNextLateReply() const;
    void Run();
    void HandleUdp(int fd, bool broadcast);
    // True when the connection is to be reset.
    bool HandleTcpData(int fd, std::string& buffer);

    std::string m_ip;
    uint16_t m_udpPort;
    uint16_t m_tcpPort;
    int m_addressLock = -1;
    int m_udp = -1;
    int m_broadcast = -1;
    bool m_bListenBroadcast = false;
    std::chrono::milliseconds m_replyDelay{0};
    std::deque<SExchange> m_broadcastScript;
    TcpResponder m_tcpResponder;
    UdpResponder m_udpResponder;
    std::function<std::chrono::milliseconds()> m_udpResponderDelay;
    std::vector<std::pair<std::string, size_t>> m_tcpEcho;
    std::vector<std::string> m_tcpOutgoing;
    int m_tcpListen = -1;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<SExchange> m_udpScript;
    std::vector<SLateReply> m_late;
    std::deque<SExchange> m_tcpScript;
    std::vector<std::pair<std::string, size_t>> m_tcpIgnore;
    std::vector<std::string> m_unexpected;
    std::vector<SReceived> m_received;
    std::vector<int> m_tcpClients;
    size_t m_accepted = 0;
    unsigned long m_syncsSent = 0;
    unsigned long m_syncsSeen = 0;
    bool m_dropRequested = false;
    bool m_resetThis = false;  // only the answering thread touches it
    // Set by Stop: replies still to be sent are dropped.
    std::atomic<bool> m_bStopping{false};
};

}  // namespace fenxtest
