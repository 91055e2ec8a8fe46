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

    // Bytes 4 to 11 of a detect reply that carries its length at bytes 2
    // and 3 (a Z-family sender answering the S detect).
    static const unsigned char kDetectSignature[8];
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
    // Gathers the reply of the command just sent; its result code.
    uint64_t AwaitReply(CSendCmdReceiveData* pCmd);
    // Drops what waits in the socket; `between`: between two sends of
    // pCmd during a confirmation.
    void DrainSocket(CSendCmdReceiveData* pCmd, bool between);
    void DrainLateReplies();
    // Before a send: waits for owed replies unless the command may pass them.
    void AwaitOwedReplies(CSendCmdReceiveData* pCmd);
    bool PassesChecks(CSendCmdReceiveData* pCmd, uint32_t len);
    void Finish(uint64_t result, bool setResult);
    uint32_t ExpectedLength(CSendCmdReceiveData* pCmd, uint32_t gathered, uint32_t datagram);

    CSocketPlatform m_socket;
    CSendCmdReceiveData* m_pPending;
    std::atomic<bool> m_bStop;
    std::condition_variable m_cond;
    std::condition_variable m_idleCond;
    CThreadNotifyCallback* m_pNotify;
    std::thread m_thread;
};
