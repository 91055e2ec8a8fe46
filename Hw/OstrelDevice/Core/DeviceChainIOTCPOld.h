#pragma once
// Synchronous TCP link of S-family play boxes: no threads, the command is
// sent and its reply read on the caller's thread.
#include <cstdint>

#include "DeviceChainIO.h"
#include "MicrosecondTimer.h"
#include "SocketPlatform.h"

class CDeviceChainIOTCPOld : public CDeviceChainIO {
public:
    // Address in network byte order, port in host byte order.
    CDeviceChainIOTCPOld(unsigned int ip, unsigned short port);
    ~CDeviceChainIOTCPOld() override;

    unsigned int GetIPAddr() override;
    unsigned short GetTargetPort() override;
    bool IsOpen() override;
    bool WriteRead(CSendCmdReceiveData* pCmd) override;
    bool AnalysisReadDataProcessorS(CSendCmdReceiveData* pCmd) override;

    bool AnalysisReadAckFrame(CSendCmdReceiveData* pCmd);

    // Length of the reply frame of an operation, from its 4-byte header.
    static uint32_t FrameLength(uint32_t op, const uint8_t* header);

private:
    bool Send(CSendCmdReceiveData* pCmd);
    void ReadReply(CSendCmdReceiveData* pCmd);
    // Receives until `want` bytes are in, the stream is silent for more than
    // 300 ms or the command's time-out has passed.
    uint32_t Gather(uint32_t want);
    bool TimeIsUp();
    // False for the operations whose reply length is fixed, not declared.
    static bool LengthFromHeader(uint32_t op);
    void ClearRcvBuf();

    CSocketPlatform m_socket;
    int64_t m_nLastTrafficMs;
    uint32_t m_nReplyTimeoutMs;
    MicrosecondTimer m_replyTimer;

protected:
    // The frame being analysed; also what the fuzz target fills.
    uint8_t m_rcvBuf[65536];
    uint32_t m_nRcvLen;
};
