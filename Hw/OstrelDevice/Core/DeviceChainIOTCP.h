#pragma once
// Link to one Z-family sender or video processor over TCP port 9999. A send
// thread writes a heartbeat every second; a receive thread cuts reply frames
// out of the stream and ends the waiting command.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <thread>

#include "DeviceChainIO.h"
#include "MicrosecondTimer.h"
#include "SocketPlatform.h"

class CDeviceChainIOTCP : public CDeviceChainIO {
public:
    // deviceClass: 2 Z family, 3 a sending card of either family, 4 video
    // processor. Address in network byte order, port in host byte order.
    CDeviceChainIOTCP(unsigned int deviceClass, unsigned int ip, unsigned short port);
    ~CDeviceChainIOTCP() override;

    unsigned int GetIPAddr() override;
    unsigned short GetTargetPort() override;
    bool IsOpen() override;
    uint64_t GetConnectionGeneration() const override { return m_nGeneration; }
    bool WriteRead(CSendCmdReceiveData* pCmd) override;
    bool SetNotifyCallback(CThreadNotifyCallback* pCallback) override;
    void CancelNotifyCallback() override;
    bool HasNotifyThread() const override { return true; }
    bool AnalysisReadDataProcessorZ(CSendCmdReceiveData* pCmd) override;
    bool AnalysisReadDataProcessorV(CSendCmdReceiveData* pCmd) override;

    uint32_t SendHeartbeatPack();
    void NotifyRcvFinish();

    // Header size of this link's frames: 8 for video processors, else 4.
    unsigned HeaderSize() const { return (m_nDeviceClass & 4) ? 8u : 4u; }

    // Silence after which the receive thread reconnects, and the back-off
    // between further reconnects while the device stays silent.
    static constexpr int64_t kIdleReconnectMs = 3000;
    static constexpr int64_t kFirstBackoffMs = 1000;
    static constexpr int64_t kMaxBackoffMs = 16000;
    // Longest read of a frame that no command waits for.
    static constexpr int64_t kIdleFrameLimitMs = 500;
    static constexpr int kMaxWaitingFrames = 256;

private:
    bool SendCommand(CSendCmdReceiveData* pCmd);
    // Writes the command's bytes after the pace gap; the bytes written.
    int WriteCommand(CSendCmdReceiveData* pCmd);
    // The waiting command got its reply: it ends, or while replies are
    // unsettled goes out again until the reply is confirmed.
    void EndReply();
    // A frame no command waits for (the first len bytes of the buffer).
    void NoteStrayFrame(bool whole, uint32_t len);
    // A fresh connection, counted when it is made.
    bool Reconnect();
    void SendLoop();
    void RecvLoop();
    void ReadOnce();
    // Reads the frames already waiting (at most kMaxWaitingFrames) as ones
    // no command waits for; with `between`, as ones that came between two
    // exchanges of that command.
    void DropWaitingFrames(CSendCmdReceiveData* between = nullptr);
    // Receives until `want` bytes are gathered, the stream is silent for
    // more than 300 ms or the deadline has come; each receive asks for the
    // missing bytes, or for `ask` bytes when that is not 0.
    uint32_t Gather(uint32_t gathered, uint32_t want, uint32_t ask, int64_t deadlineMs);
    // When the frame being read must be complete: the waiting command's
    // time-out, or kIdleFrameLimitMs from now when none waits.
    int64_t FrameDeadlineMs();
    // A frame cut short ends the waiting command: 0xE0830033 when its time
    // was up, else 0xE0830030.
    void EndShortFrame();
    bool IsHeartbeatEcho() const;
    void NoteTraffic();
    void EndPending(uint64_t result, bool owe = true);
    void ClearRcvBuf();

    uint32_t m_nDeviceClass;
    CSocketPlatform m_socket;
    int64_t m_nLastTrafficMs;
    CSendCmdReceiveData* m_pPending;
    // The command between two of its exchanges while waiting frames are read.
    CSendCmdReceiveData* m_pBetween = nullptr;
    uint32_t m_nPendingTimeoutMs;
    MicrosecondTimer m_replyTimer;

protected:
    // The frame being analysed; also what the fuzz target fills.
    uint8_t m_rcvBuf[65536];
    uint16_t m_nRcvLen;

private:
    std::atomic<bool> m_bStop;
    std::thread m_sendThread;
    std::condition_variable m_sendCond;
    std::thread m_rcvThread;
    std::condition_variable m_rcvCond;
    CThreadNotifyCallback* m_pNotify;
    std::condition_variable m_idleCond;
    int64_t m_nNextReconnectMs;
    int64_t m_nBackoffMs;
    std::atomic<uint64_t> m_nGeneration{0};
    // A caller waits for owed replies before its send; the link is busy.
    bool m_bAwaitingLate = false;
};
