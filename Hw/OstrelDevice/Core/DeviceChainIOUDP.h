#pragma once
// Link to one device over UDP port 9099. One thread sends each command and
// gathers its reply datagrams; the caller waits on its notify callback.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <thread>

#include "DeviceChainIO.h"
#include "SocketPlatform.h"

class CDeviceChainIOUDP : public CDeviceChainIO {
public:
    // Address in network byte order, port in host byte order.
    CDeviceChainIOUDP(unsigned int ip, unsigned short port);
    ~CDeviceChainIOUDP() override;

    unsigned int GetIPAddr() override;
    unsigned short GetTargetPort() override;
    bool IsOpen() override;
    bool WriteRead(CSendCmdReceiveData* pCmd) override;
    bool SetNotifyCallback(CThreadNotifyCallback* pCallback) override;
    void CancelNotifyCallback() override;
    bool HasNotifyThread() const override { return true; }
    bool AnalysisReadDataProcessorS(CSendCmdReceiveData* pCmd) override;
    bool AnalysisReadDataProcessorZ(CSendCmdReceiveData* pCmd) override;
    bool AnalysisReadDataProcessorV(CSendCmdReceiveData* pCmd) override;

    void NotifySendRcvFinish();
    // How long after a time-out its reply is waited for (kLateReplyLimitMs
    // unless set; a run at a scaled clock sets it).
    void SetLateReplyLimitMs(int64_t ms) { m_nLateReplyLimitMs = ms; }

    // Bytes 4 to 11 of a detect reply that carries its length at bytes 2
    // and 3 (a Z-family sender answering the S detect).
    static const unsigned char kDetectSignature[8];
    // A command that timed out still owes its reply, and many replies
    // carry nothing that names their request: before the next send the
    // link drops what arrives until every owed reply came, at most this
    // long after the latest time-out.
    static constexpr int64_t kLateReplyLimitMs = 4000;
    // After the owed replies, datagrams are dropped until the device has
    // been silent this long (a reply of several datagrams).
    static constexpr int64_t kLateReplyQuietMs = 20;
    // How long a second command waits for the one being served, beyond
    // its own time-out (serving may first wait for owed replies).
    static constexpr unsigned kBusyWaitMarginMs = 3000 + unsigned(kLateReplyLimitMs);
    // A reply of N frames with time-out T ends at the latest T * N plus
    // this after the send.
    static constexpr int64_t kOverallMarginMs = 2000;
    // Datagrams dropped at most before a send.
    static constexpr int kMaxDrainDatagrams = 4096;

protected:
    // Frame analysis on the bytes at the start of the receive buffer; also
    // the face the tests use to feed frames without a socket.
    bool AnalyseSZ(CSendCmdReceiveData* pCmd);
    void ClearRcvBuf();

    uint8_t m_rcvBuf[65536];
    uint16_t m_nRcvLen;

private:
    void Run();
    void Serve(CSendCmdReceiveData* pCmd);
    void DrainSocket();
    void DrainLateReplies();
    bool PassesChecks(CSendCmdReceiveData* pCmd, uint32_t len);
    void Finish(uint64_t result, bool setResult);
    uint32_t ExpectedLength(CSendCmdReceiveData* pCmd, uint32_t gathered, uint32_t datagram);

    CSocketPlatform m_socket;
    CSendCmdReceiveData* m_pPending;
    std::atomic<bool> m_bStop;
    std::condition_variable m_cond;
    std::condition_variable m_idleCond;
    CThreadNotifyCallback* m_pNotify;
    // Replies owed by commands that timed out, and the monotonic ms until
    // which they are waited for.
    int m_nOwedReplies = 0;
    int64_t m_nOwedUntilMs = 0;
    int64_t m_nLateReplyLimitMs = kLateReplyLimitMs;
    std::thread m_thread;
};
