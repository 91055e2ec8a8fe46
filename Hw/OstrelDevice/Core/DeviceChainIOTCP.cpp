#include "DeviceChainIOTCP.h"

#include <cassert>
#include <chrono>
#include <cstring>

#include "SendCmdReceiveData.h"
#include "ThreadNotifyCallback.h"

namespace {
constexpr unsigned kPaceUs = 6000;
constexpr unsigned kPlayBoxPaceUs = 20000;
constexpr int64_t kSilenceMs = 300;
constexpr uint32_t kMaxFrame = 65535;
constexpr uint8_t kSlowDetectPrcType = 0x68;

uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
}  // namespace

CDeviceChainIOTCP::CDeviceChainIOTCP(unsigned int deviceClass, unsigned int ip, unsigned short port)
    : m_nDeviceClass(deviceClass),
      m_nLastTrafficMs(0),
      m_pPending(nullptr),
      m_nPendingTimeoutMs(500),
      m_nRcvLen(0),
      m_bStop(false),
      m_pNotify(nullptr),
      m_nNextReconnectMs(0),
      m_nBackoffMs(kFirstBackoffMs) {
    RepliesComeInOrder();
    if (m_socket.CreateTCPClient(ip, CSocketPlatform::Htons(port))) ++m_nGeneration;
    ClearRcvBuf();
    m_sendThread = std::thread([this] { SendLoop(); });
    m_rcvThread = std::thread([this] { RecvLoop(); });
    m_pPaceTimer->start();
}

CDeviceChainIOTCP::~CDeviceChainIOTCP() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    // Waking the threads only shortens the teardown; they also notice the
    // flag at the end of their timed waits.
    m_sendCond.notify_all();
    m_rcvCond.notify_all();
    m_idleCond.notify_all();
    std::this_thread::yield();
    if (m_sendThread.joinable()) m_sendThread.join();
    if (m_rcvThread.joinable()) m_rcvThread.join();
    m_socket.Close();
}

unsigned int CDeviceChainIOTCP::GetIPAddr() {
    return static_cast<unsigned int>(m_socket.GetRemoteIP());
}

unsigned short CDeviceChainIOTCP::GetTargetPort() {
    return CSocketPlatform::Ntohs(m_socket.GetRemotePort());
}

bool CDeviceChainIOTCP::IsOpen() {
    return m_socket.IsInit() && m_socket.IsValid();
}

void CDeviceChainIOTCP::ClearRcvBuf() {
    std::memset(m_rcvBuf, 0, sizeof(m_rcvBuf));
    m_nRcvLen = 0;
}

bool CDeviceChainIOTCP::SetNotifyCallback(CThreadNotifyCallback* pCallback) {
    assert(pCallback != nullptr);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pNotify || !pCallback) return false;
    m_pNotify = pCallback;
    return true;
}

void CDeviceChainIOTCP::CancelNotifyCallback() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pNotify = nullptr;
    // A caller that stopped waiting takes its record back: the receive
    // thread must not write into it any more.
    if (m_pPending) {
        m_pPending->SetRetHRESULT(0xE0830033);
        AbandonConfirm();
        OweReply(m_pPending);
        m_pPending = nullptr;
        m_idleCond.notify_all();
    }
}

void CDeviceChainIOTCP::NotifyRcvFinish() {
    if (m_pNotify) m_pNotify->ThreadNotifyCallback();
}

void CDeviceChainIOTCP::NoteTraffic() {
    m_nLastTrafficMs = MonotonicMs();
    m_nBackoffMs = kFirstBackoffMs;
    m_nNextReconnectMs = 0;
}

void CDeviceChainIOTCP::EndPending(uint64_t result, bool owe) {
    DropHeldReply();
    // Its reply (or the rest of it) may still come on this connection.
    if (owe && result != 0 && result != 0xE0831506) OweReply(m_pPending);
    // A later send of a command being confirmed failed: an earlier reply
    // may still stand as its own.
    if (result != 0 && AbandonConfirm(m_pPending)) result = 0;
    m_pPending->SetRetHRESULT(result);
    m_pPending = nullptr;
    NotifyRcvFinish();
    m_idleCond.notify_all();
}

bool CDeviceChainIOTCP::WriteRead(CSendCmdReceiveData* pCmd) {
    if (!pCmd || m_socket.GetRemoteIP() == 0) return false;
    std::unique_lock<std::mutex> lock(m_mutex);
    // The command waiting for its reply is never replaced by a second one.
    if (m_pPending || m_bAwaitingLate) {
        const auto limit = std::chrono::milliseconds(pCmd->GetTimeOut() + kBusyWaitMarginMs);
        const auto idle = [this] { return (!m_pPending && !m_bAwaitingLate) || m_bStop; };
        if (!m_idleCond.wait_for(lock, limit, idle) || m_pPending || m_bAwaitingLate) {
            pCmd->SetRetHRESULT(0xE083123B);
            return false;
        }
    }
    if (m_bStop) return false;
    if (pCmd->GetSendDataLen() == 0) {
        pCmd->SetRetHRESULT(0xE0830021);
        return false;
    }
    // A reply owed by a command that ended without it would be read as this
    // command's: the receive thread drops frames while we wait.
    if (OwesReplies()) {
        m_bAwaitingLate = true;
        while (!m_bStop && MustAwaitLateReplies())
            m_idleCond.wait_for(lock, std::chrono::milliseconds(2));
        m_bAwaitingLate = false;
        m_idleCond.notify_all();
        if (m_bStop) return false;
    }
    return SendCommand(pCmd);
}

bool CDeviceChainIOTCP::Reconnect() {
    // No reply of the old connection comes on the new one.
    ForgetOwedReplies();
    if (!m_socket.ReConnect()) return false;
    ++m_nGeneration;
    return true;
}

int CDeviceChainIOTCP::WriteCommand(CSendCmdReceiveData* pCmd) {
    const unsigned gap = pCmd->GetPrcSubClass() == enPrcSubPlayBox ? kPlayBoxPaceUs : kPaceUs;
    m_pPaceTimer->SleepUntilElapsed(gap + 1);
    // Bytes that came before a new command went out answer none of its:
    // the rest of a repeated answer, a reply given up on. Read now, they
    // cannot stand as its reply.
    if (!m_pPending) {
        DropWaitingFrames();
        // The peer may have closed behind them.
        if (!m_socket.IsValid() && !Reconnect()) return 0;
    }

    m_socket.SetSendTimeout(100);
    const char* data = reinterpret_cast<const char*>(pCmd->GetSendData());
    const int len = static_cast<int>(pCmd->GetSendDataLen());
    int sent = 0;
    while (sent < len) {
        const int n = m_socket.Send(data + sent, len - sent);
        if (n <= 0) break;
        sent += n;
    }
    if (sent > 0) {
        m_pPaceTimer->start();
        NoteTraffic();
    }
    return sent;
}

bool CDeviceChainIOTCP::SendCommand(CSendCmdReceiveData* pCmd) {
    if (!m_socket.IsValid() && !Reconnect()) return false;
    const int len = static_cast<int>(pCmd->GetSendDataLen());
    const int sent = WriteCommand(pCmd);
    if (sent == len) {
        if (!pCmd->HasRetData()) {
            pCmd->SetRetHRESULT(0);
            return false;
        }
        m_pPending = pCmd;
        m_replyTimer.start();
        m_nPendingTimeoutMs = pCmd->GetTimeOut();
        m_nFrameCount = 0;
        m_fLastProgress = 0.0f;
        BeginConfirm(pCmd);
        return true;
    }
    if (sent > 0) {
        pCmd->SetRetHRESULT(0xE0830023);
        return false;
    }
    pCmd->SetRetHRESULT(IsOpen() ? 0xE0830022 : 0xE0831513);
    return false;
}

void CDeviceChainIOTCP::EndReply() {
    if (!Confirming()) {
        EndPending(0);
        return;
    }
    const EnConfirmStep step = ConfirmReply(m_pPending, true);
    if (step == kConfirmed) {
        EndPending(0);
        return;
    }
    // The answers already asked for are on their way; each restarts the
    // reply's time-out.
    if (step == kListen) return;
    if (step == kSendAgain && !m_bStop) {
        CSendCmdReceiveData* pCmd = m_pPending;
        // What is left of the last exchange's answer (the rest of a repeated
        // one) must not end the next.
        DropWaitingFrames(pCmd);
        if (WriteCommand(pCmd) == int(pCmd->GetSendDataLen())) {
            m_replyTimer.start();
            m_nFrameCount = 0;
            m_fLastProgress = 0.0f;
            return;
        }
    }
    // The last exchange was answered: nothing is owed.
    EndPending(0xE0830034, false);
}

void CDeviceChainIOTCP::NoteStrayFrame(bool whole, uint32_t len) {
    if (m_pBetween) {
        if (!whole) return;
        const EnOperator op = m_pBetween->GetOpType();
        bool passes = op != enOpQuickDetectRcv && op != enOpQuickRead && op != enOpFpgaRead &&
                      op != enOpWebInfo && m_pBetween->HasRetData();
        std::vector<SCheckData*> checks;
        m_pBetween->GetCheckDatas(checks);
        for (const SCheckData* c : checks)
            if (c->nOffset >= len || m_rcvBuf[c->nOffset] != c->nValue) passes = false;
        NoteBetweenExchanges(m_rcvBuf, len, passes);
        return;
    }
    if (whole) NoteStrayOnOrderedLink(m_rcvBuf, len);
    const bool fresh = whole ? NoteArrival(m_rcvBuf, len) : true;
    if (OwesReplies())
        NoteLateReply(whole, fresh);
    else if (whole && fresh)
        NoteUnsettledReply(m_rcvBuf, len);
}

uint32_t CDeviceChainIOTCP::SendHeartbeatPack() {
    if (!m_socket.IsValid()) return 0x80000008;
    uint8_t beat[8] = {0x99, 0x99, 0, 0, 0, 0, 0, 0};
    const unsigned h = HeaderSize();
    if (h == 4)
        beat[2] = 0x04;
    else
        beat[3] = 0x08;
    m_socket.SetSendTimeout(20);
    const int n = m_socket.Send(reinterpret_cast<const char*>(beat), int(h));
    return n == int(h) ? 0 : 0x80000008;
}

void CDeviceChainIOTCP::SendLoop() {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_bStop) {
        m_sendCond.wait_for(lock, std::chrono::seconds(1), [this] { return m_bStop.load(); });
        if (m_bStop) break;
        if (m_socket.IsValid()) SendHeartbeatPack();
    }
}

void CDeviceChainIOTCP::RecvLoop() {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_bStop) {
        m_rcvCond.wait_for(lock, std::chrono::milliseconds(3), [this] { return m_bStop.load(); });
        if (m_bStop) break;
        ReadOnce();
    }
}

bool CDeviceChainIOTCP::IsHeartbeatEcho() const {
    if (m_rcvBuf[0] != 0x99 || m_rcvBuf[1] != 0x99) return false;
    if (HeaderSize() == 4) return m_rcvBuf[2] == 0x04 && m_rcvBuf[3] == 0x00;
    return m_rcvBuf[3] == 0x08;
}

uint32_t CDeviceChainIOTCP::Gather(uint32_t gathered, uint32_t want, uint32_t ask,
                                   int64_t deadlineMs) {
    if (want > kMaxFrame) want = kMaxFrame;
    int64_t lastByteMs = MonotonicMs();
    while (gathered < want && !m_bStop) {
        // With ask set, each receive may take up to ask bytes, also past
        // want (a device whose length field is not to be trusted).
        uint32_t n = ask ? ask : want - gathered;
        if (n > kMaxFrame - gathered) n = kMaxFrame - gathered;
        if (n == 0) break;
        const int got = m_socket.Recv(reinterpret_cast<char*>(m_rcvBuf + gathered), int(n));
        if (got > 0) {
            gathered += uint32_t(got);
            NoteTraffic();
            lastByteMs = m_nLastTrafficMs;
        } else {
            if (MonotonicMs() - lastByteMs > kSilenceMs) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // A device that drips bytes never falls silent for long; the frame
        // still ends when the waiting command's time is up.
        if (MonotonicMs() >= deadlineMs) break;
    }
    return gathered;
}

int64_t CDeviceChainIOTCP::FrameDeadlineMs() {
    const int64_t now = MonotonicMs();
    if (!m_pPending) return now + kIdleFrameLimitMs;
    const int64_t spent = int64_t(m_replyTimer.GetCurTime() / 1000);
    const int64_t left = int64_t(m_nPendingTimeoutMs) - spent;
    return now + (left > 0 ? left : 0);
}

void CDeviceChainIOTCP::ReadOnce() {
    const int64_t now = MonotonicMs();
    // A silent device gets a fresh connection, then again after a growing
    // pause while it stays silent (the traffic time only moves with bytes).
    if (m_nLastTrafficMs && now - m_nLastTrafficMs > kIdleReconnectMs && m_socket.IsValid() &&
        now >= m_nNextReconnectMs) {
        Reconnect();
        m_nNextReconnectMs = now + m_nBackoffMs;
        m_nBackoffMs = m_nBackoffMs * 2 > kMaxBackoffMs ? kMaxBackoffMs : m_nBackoffMs * 2;
    }
    if (!m_socket.IsValid()) {
        ForgetOwedReplies();
        if (m_pPending) EndPending(0xE0831506);
        return;
    }
    if (m_pPending && HoldingReply()) {
        // A reply seen before is held while the device may still send the
        // command's own behind it; what already waits is read first. For a
        // memory read no more is waited for: the stream's order, not a
        // time, tells a copy (see RepliesComeInOrder).
        const bool timeUp = m_replyTimer.GetCurTime() / 1000 >= m_nPendingTimeoutMs;
        const bool settled = ConfirmingLikeLast() || now >= SettleDueMs();
        if (timeUp || (settled && (!m_socket.HasWaitingBytes() ||
                                   now >= SettleDueMs() + m_nPendingTimeoutMs))) {
            TakeHeldReply(m_pPending);
            EndReply();
            return;
        }
    } else if (m_pPending && m_replyTimer.GetCurTime() / 1000 >= m_nPendingTimeoutMs) {
        if (!m_bStop && ForgetOwedCopies()) {
            CSendCmdReceiveData* pCmd = m_pPending;
            DropWaitingFrames(pCmd);
            if (WriteCommand(pCmd) == int(pCmd->GetSendDataLen())) {
                m_replyTimer.start();
                m_nFrameCount = 0;
                m_fLastProgress = 0.0f;
                return;
            }
        }
        EndPending(0xE0830033);
        return;
    }

    ClearRcvBuf();
    m_socket.SetRecvTimeout(2);
    const unsigned h = HeaderSize();
    const int first = m_socket.Recv(reinterpret_cast<char*>(m_rcvBuf), int(h));
    if (first <= 0) return;
    NoteTraffic();
    const int64_t deadlineMs = FrameDeadlineMs();
    // A header that came in pieces is completed rather than dropped, so
    // the stream stays in step.
    const uint32_t head = Gather(uint32_t(first), h, 0, deadlineMs);
    if (head < h) {
        EndShortFrame();
        return;
    }
    if (IsHeartbeatEcho()) return;
    // With no command waiting, a frame is dropped; it may be a reply owed.
    if (!m_pPending) NoteStrayFrame(false, 0);

    const uint32_t total = h == 4 ? uint32_t(m_rcvBuf[2] | (m_rcvBuf[3] << 8))
                                  : uint32_t(m_rcvBuf[3] | (m_rcvBuf[4] << 8));
    if (total == 0) return;
    // A length below the header size is no frame; reading total - h would
    // run far past it.
    if (total < h) return;

    const bool slowDetect = m_pPending && m_pPending->GetOpType() == enOpDetect &&
                            m_pPending->GetPrcSubClass() == enPrcSubPlayBox &&
                            m_pPending->GetPrcType() == kSlowDetectPrcType;
    const uint32_t rest = slowDetect ? total : total - h;
    if (rest == 0) {
        // A bare header answers a waiting command; without one it may be a
        // reply owed.
        if (m_pPending)
            EndReply();
        else
            NoteStrayFrame(true, h);
        return;
    }
    const uint32_t gathered = Gather(h, total, slowDetect ? rest : 0, deadlineMs);
    m_nRcvLen = uint16_t(gathered);
    // Only the untrusted detect reads until silence; any other frame that
    // stops before its declared length is no reply.
    if (!slowDetect && gathered < total) {
        EndShortFrame();
        return;
    }

    if (!m_pPending) {
        NoteStrayFrame(gathered > h, gathered);
        return;
    }
    if (gathered <= h || !m_pPending->HasRetData()) return;
    m_replyTimer.start();

    std::vector<SCheckData*> checks;
    m_pPending->GetCheckDatas(checks);
    for (const SCheckData* c : checks) {
        if (c->nOffset >= gathered || m_rcvBuf[c->nOffset] != c->nValue) {
            // Beside a reply held, it answers some other command.
            if (HoldingReply())
                NoteArrival(m_rcvBuf, gathered);
            else
                EndPending(0xE0830034);
            return;
        }
    }
    bool done = false;
    switch (m_pPending->GetPrcClass()) {
        case enSenderZ:
            done = AnalysisReadDataProcessorZ(m_pPending);
            break;
        case enProcessorV:
            done = AnalysisReadDataProcessorV(m_pPending);
            break;
        default:
            break;  // S-family frames are not served here; the command times out
    }
    if (!done) return;
    // Frames of a reply of several parts are taken as they come.
    const EnOperator op = m_pPending->GetOpType();
    const bool plain =
        op != enOpQuickDetectRcv && op != enOpQuickRead && op != enOpFpgaRead && op != enOpWebInfo;
    if (plain && !HoldOrTake(m_pPending)) {
        if (!ConfirmingLikeLast() || m_socket.HasWaitingBytes()) return;
        TakeHeldReply(m_pPending);
    }
    EndReply();
}

void CDeviceChainIOTCP::DropWaitingFrames(CSendCmdReceiveData* between) {
    CSendCmdReceiveData* pending = m_pPending;
    m_pPending = nullptr;
    m_pBetween = between;
    for (int i = 0; i < kMaxWaitingFrames && !m_bStop && m_socket.HasWaitingBytes(); ++i)
        ReadOnce();
    m_pBetween = nullptr;
    m_pPending = pending;
}

void CDeviceChainIOTCP::EndShortFrame() {
    if (!m_pPending) NoteStrayFrame(false, 0);
    if (!m_pPending || !m_pPending->HasRetData()) return;
    EndPending(m_replyTimer.GetCurTime() / 1000 >= m_nPendingTimeoutMs ? 0xE0830033 : 0xE0830030);
}

bool CDeviceChainIOTCP::AnalysisReadDataProcessorZ(CSendCmdReceiveData* pCmd) {
    if (!pCmd) return false;
    const uint32_t len = m_nRcvLen;
    int need = 0, frameLen = 0;
    pCmd->GetFrameCountLength(need, frameLen);
    switch (pCmd->GetOpType()) {
        case enOpQuickDetectRcv:
            if (len < 8 || m_rcvBuf[0] != 0xEE || m_rcvBuf[4] != 0x38) return false;
            if (!(m_rcvBuf[7] & 0x01)) return true;
            pCmd->AddReceiveData(m_rcvBuf, len);
            return false;
        case enOpQuickRead:
        case enOpFpgaRead: {
            const uint32_t head = pCmd->GetOpType() == enOpQuickRead ? 19 : 14;
            return TakeReadFrame(pCmd, m_rcvBuf, len, head, need, frameLen, false);
        }
        default:
            pCmd->AddReceiveData(m_rcvBuf, len);
            return true;
    }
}

bool CDeviceChainIOTCP::AnalysisReadDataProcessorV(CSendCmdReceiveData* pCmd) {
    if (!pCmd) return false;
    const uint32_t len = m_nRcvLen;
    int need = 0, frameLen = 0;
    pCmd->GetFrameCountLength(need, frameLen);
    switch (pCmd->GetOpType()) {
        case enOpQuickDetectRcv:
            if (len < 8 || m_rcvBuf[0] != 0xEE) return false;
            if (!(m_rcvBuf[7] & 0x01)) return true;
            pCmd->AddReceiveData(m_rcvBuf, len);
            return false;
        case enOpQuickRead:
        case enOpFpgaRead: {
            const uint32_t head = pCmd->GetOpType() == enOpQuickRead ? 24 : 14;
            return TakeReadFrame(pCmd, m_rcvBuf, len, head, need, frameLen, false);
        }
        case enOpWebInfo: {
            if (len < 32) return false;
            const uint64_t total = Le32(m_rcvBuf + 20);
            const uint64_t offset = Le32(m_rcvBuf + 24);
            const uint64_t piece = Le32(m_rcvBuf + 28);
            if (offset + piece > total) return false;
            uint32_t keep = piece < 1024 ? uint32_t(piece) : 1024u;
            if (offset + piece == total) keep += 4;  // the whole text's CRC-32 follows
            // Never past the bytes this frame brought.
            if (keep > len - 32) keep = len - 32;
            pCmd->AddReceiveData(m_rcvBuf + 32, keep);
            return offset + piece == total;
        }
        default:
            pCmd->AddReceiveData(m_rcvBuf, len);
            return true;
    }
}
