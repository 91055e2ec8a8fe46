#pragma once
// IPv4 UDP and TCP client socket. Each create, send and receive call holds
// the socket's own mutex, so a link's threads can share one socket.
#include <netinet/in.h>

#include <mutex>

class CSocketPlatform {
public:
    CSocketPlatform();
    virtual ~CSocketPlatform();
    CSocketPlatform(const CSocketPlatform&) = delete;
    CSocketPlatform& operator=(const CSocketPlatform&) = delete;

    bool Init();
    void UnInit();
    void Close();

    // Addresses and ports in network byte order; local 0/0 binds to any.
    bool CreateUDPClient(unsigned long remoteIP, unsigned short remotePort, unsigned long localIP,
                         unsigned short localPort);
    int SendTo(char const* buf, int len);
    int RecvFrom(char* buf, int len);
    int RecvFrom(char* buf, int len, sockaddr_in& from);

    bool CreateTCPClient(unsigned long remoteIP, unsigned short remotePort);
    bool ReConnect();
    int Send(char const* buf, int len);
    int Recv(char* buf, int len);
    // True when bytes, or the end of the stream, wait to be read now.
    bool HasWaitingBytes();

    bool SetBlock(bool block);
    bool SetBroadcast(bool enable);
    bool SetSendTimeout(int ms);
    bool SetRecvTimeout(int ms);
    bool SetSendBufSize(int bytes);
    bool SetRecvBufSize(int bytes);

    bool IsInit() const { return m_bInit; }
    bool IsValid() const { return m_bValid; }
    bool IsBlock() const { return m_bBlock; }
    int GetFd() const { return m_fd; }
    unsigned long GetRemoteIP() const { return m_nRemoteIP; }
    unsigned short GetRemotePort() const { return m_nRemotePort; }

    static unsigned long Inet_aton(char const* text);
    static const char* Inet_ntoa(unsigned long addr);
    static unsigned long Htonl(unsigned long v);
    static unsigned short Htons(unsigned short v);
    static unsigned long Ntohl(unsigned long v);
    static unsigned short Ntohs(unsigned short v);

private:
    bool SetTimeoutOption(int option, int ms);
    bool SetBlockLocked(bool block);
    void CloseLocked();

    bool m_bInit;
    bool m_bValid;
    bool m_bBlock;
    unsigned long m_nRemoteIP;
    unsigned short m_nRemotePort;
    int m_fd;
    bool m_bStream = false;  // a TCP connection
    std::mutex m_mutex;
};
