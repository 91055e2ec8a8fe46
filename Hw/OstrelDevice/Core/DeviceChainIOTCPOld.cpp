/*
 * Runs one command at a time through send, receive and analysis, holding the mutex throughout.
 * WriteRead calls Send, which renews an idle connection, keeps the pace gap and arms the reply
 * timer; if it returns true, ReadReply gathers bytes into the shared receive buffer, cuts them
 * into frames and passes each to AnalysisReadDataProcessorS until that reports the reply complete.
 * The outcome is left in the command's result code, while the receive buffer, its length and the
 * timers are state shared by these steps.
 */
#include "DeviceChainIOTCPOld.h"

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "SendCmdReceiveData.h"

namespace {
constexpr unsigned kPaceUs = 6000;
constexpr int64_t kSendIdleMs = 2000;
constexpr int64_t kReadIdleMs = 2500;
constexpr int64_t kSilenceMs = 300;
constexpr uint32_t kHeader = 4;
constexpr int64_t kOverallMarginMs = 2000;

uint32_t Be16(const uint8_t* p) {
    return uint32_t((p[0] << 8) | p[1]);
}
}  // namespace

// The zero traffic stamp means no traffic yet, so the first Send reconnects even if this
// connection is still good.
CDeviceChainIOTCPOld::CDeviceChainIOTCPOld(unsigned int ip, unsigned short port)
    : m_nLastTrafficMs(0), m_nReplyTimeoutMs(500), m_nRcvLen(0) {
    m_socket.CreateTCPClient(ip, CSocketPlatform::Htons(port));
    ClearRcvBuf();
    m_pPaceTimer->start();
}

CDeviceChainIOTCPOld::~CDeviceChainIOTCPOld() {
    m_socket.Close();
}

unsigned int CDeviceChainIOTCPOld::GetIPAddr() {
    return static_cast<unsigned int>(m_socket.GetRemoteIP());
}

unsigned short CDeviceChainIOTCPOld::GetTargetPort() {
    return CSocketPlatform::Ntohs(m_socket.GetRemotePort());
}

bool CDeviceChainIOTCPOld::IsOpen() {
    return m_socket.IsInit() && m_socket.IsValid();
}

void CDeviceChainIOTCPOld::ClearRcvBuf() {
    std::memset(m_rcvBuf, 0, sizeof(m_rcvBuf));
    m_nRcvLen = 0;
}

// Takes the big-endian length in header bytes 2 and 3, unless the operation has a fixed size. With
// 0x01 0x00 there, the default case gives 256 and the 0xFF operations give 256 + 5 = 261.
uint32_t CDeviceChainIOTCPOld::FrameLength(uint32_t op, const uint8_t* header) {
    switch (op) {
        case 0x8000:
        case 0x8002:
            return 1024;
        case 0x8090:
        case 0x8091:
            return 5;
        case 0xFF08:
        case 0xFF09:
        case 0xFF59:
            return Be16(header + 2) + 5;
        default:
            return Be16(header + 2);
    }
}

// Returns false on every path, also after a successful exchange, so callers must read the outcome
// from the command's result code.
bool CDeviceChainIOTCPOld::WriteRead(CSendCmdReceiveData* pCmd) {
    if (!pCmd) return false;
    if (m_socket.GetRemoteIP() == 0) {
        pCmd->SetRetHRESULT(0xE0831506);
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (pCmd->GetSendDataLen() == 0) {
        pCmd->SetRetHRESULT(0xE0830021);
        return false;
    }
    if (Send(pCmd)) ReadReply(pCmd);
    return false;
}

// True means that a reply must now be read. False covers both a failure and a command that was
// fully sent and expects neither data nor an answer frame.
bool CDeviceChainIOTCPOld::Send(CSendCmdReceiveData* pCmd) {
    const int64_t now = MonotonicMs();
    if (!m_socket.IsValid() || m_nLastTrafficMs == 0 || now - m_nLastTrafficMs > kSendIdleMs) {
        if (m_socket.ReConnect()) m_nLastTrafficMs = MonotonicMs();
    }
    if (!m_socket.IsValid()) {
        pCmd->SetRetHRESULT(0xE0831506);
        return false;
    }
    // The pace timer restarts after each write that got bytes out, so commands start at least 6 ms
    // after the previous write.
    m_pPaceTimer->SleepUntilElapsed(kPaceUs + 1);
    m_socket.SetSendTimeout(100);
    const char* data = reinterpret_cast<const char*>(pCmd->GetSendData());
    const int len = static_cast<int>(pCmd->GetSendDataLen());
    int sent = 0;
    // TCP may accept only part of the data per call, so the rest is offered again until all is out
    // or a call takes nothing.
    while (sent < len) {
        const int n = m_socket.Send(data + sent, len - sent);
        if (n <= 0) break;
        sent += n;
    }
    if (sent == len) {
        m_pPaceTimer->start();
        m_nLastTrafficMs = MonotonicMs();
        if (!pCmd->HasRetData()) pCmd->SetRetHRESULT(0);
        if (!pCmd->HasRetData() && !pCmd->GetHasAnsFrame()) return false;
        m_replyTimer.start();
        m_nReplyTimeoutMs = pCmd->GetTimeOut();
        m_nFrameCount = 0;
        m_fLastProgress = 0.0f;
        return true;
    }
    // The device already holds the start of this command, so the pace gap and traffic stamp count
    // as for a whole send, but the code differs from the one for nothing sent.
    if (sent > 0) {
        m_pPaceTimer->start();
        m_nLastTrafficMs = MonotonicMs();
        pCmd->SetRetHRESULT(0xE0830023);
        return false;
    }
    pCmd->SetRetHRESULT(IsOpen() ? 0xE0830022 : 0xE0831513);
    return false;
}

bool CDeviceChainIOTCPOld::TimeIsUp() {
    return m_replyTimer.GetCurTime() / 1000 >= m_nReplyTimeoutMs;
}

uint32_t CDeviceChainIOTCPOld::Gather(uint32_t want) {
    // A declared length of 65535 plus 5 exceeds the 65536-byte buffer; the cap keeps the receive
    // inside it.
    if (want > sizeof(m_rcvBuf)) want = sizeof(m_rcvBuf);
    int64_t lastByteMs = MonotonicMs();
    while (m_nRcvLen < want) {
        // Appends to what the buffer already holds and asks only for the missing bytes, so a later
        // frame is not drawn in with this one.
        const int got =
            m_socket.Recv(reinterpret_cast<char*>(m_rcvBuf + m_nRcvLen), int(want - m_nRcvLen));
        if (got > 0) {
            m_nRcvLen += uint32_t(got);
            lastByteMs = m_nLastTrafficMs = MonotonicMs();
        } else {
            if (MonotonicMs() - lastByteMs > kSilenceMs) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // A device that drips bytes never falls silent for long; the
        // command's time-out still ends the read.
        if (TimeIsUp()) break;
    }
    return m_nRcvLen;
}

bool CDeviceChainIOTCPOld::LengthFromHeader(uint32_t op) {
    // Must name the same operations as the fixed-length cases of FrameLength, or a short fixed
    // frame would be failed as cut off.
    return op != 0x8000 && op != 0x8002 && op != 0x8090 && op != 0x8091;
}

bool CDeviceChainIOTCPOld::AnalysisReadAckFrame(CSendCmdReceiveData* pCmd) {
    if (!pCmd || pCmd->GetOpType() != enOpQuickDetectRcv) return false;
    const int want = pCmd->GetAnsFrameLen();
    if (want <= 0 || m_nRcvLen != uint32_t(want) || m_rcvBuf[0] != 0xEF) return false;
    ClearRcvBuf();
    return true;
}

void CDeviceChainIOTCPOld::ReadReply(CSendCmdReceiveData* pCmd) {
    if (m_nLastTrafficMs && MonotonicMs() - m_nLastTrafficMs > kReadIdleMs && m_socket.IsValid() &&
        m_socket.ReConnect())
        m_nLastTrafficMs = MonotonicMs();
    if (!m_socket.IsValid()) {
        pCmd->SetRetHRESULT(0xE0831506);
        return;
    }
    m_socket.SetRecvTimeout(2);
    ClearRcvBuf();

    const int ans = pCmd->GetAnsFrameLen();
    if (pCmd->GetHasAnsFrame() && ans > 0) {
        if (Gather(uint32_t(ans)) < uint32_t(ans)) return;
        m_replyTimer.start();
        // An acknowledgement is dropped; any other answer begins the reply.
        AnalysisReadAckFrame(pCmd);
    }
    if (!pCmd->HasRetData()) return;

    std::vector<SCheckData*> checks;
    pCmd->GetCheckDatas(checks);
    // Each frame restarts the time-out, but a device that keeps sending
    // frames this command does not take must not hold the caller's thread
    // for ever.
    int need = 0, frameLen = 0;
    pCmd->GetFrameCountLength(need, frameLen);
    // For a 500 ms time-out and 4 frames this allows 4 * 500 + 2000 = 4000 ms in all.
    const int64_t deadlineMs =
        MonotonicMs() + int64_t(m_nReplyTimeoutMs) * (need > 1 ? need : 1) + kOverallMarginMs;
    while (m_replyTimer.GetCurTime() / 1000 < m_nReplyTimeoutMs && MonotonicMs() < deadlineMs) {
        // A partial header stays in the buffer, and the next pass continues from it until the
        // time-out.
        if (Gather(kHeader) < kHeader) continue;
        uint32_t frame = FrameLength(pCmd->GetOpType(), m_rcvBuf);
        // A frame never ends inside its own header.
        if (frame < kHeader) frame = kHeader;
        Gather(frame);
        if (m_nRcvLen == 0) continue;
        // A frame that stops before the length its header declares is no
        // reply (the fixed lengths of some operations are left as read).
        if (m_nRcvLen < frame && LengthFromHeader(pCmd->GetOpType())) {
            pCmd->SetRetHRESULT(TimeIsUp() ? 0xE0830033 : 0xE0830030);
            return;
        }
        m_replyTimer.start();
        // Bytes beyond this frame begin the next one.
        uint32_t extra = 0;
        // Only an answer frame longer than the first reply frame can leave extra bytes, as Gather
        // never reads past its target. Cutting the length here keeps the checks and the analysis
        // off the next frame's bytes.
        if (m_nRcvLen > frame) {
            extra = m_nRcvLen - frame;
            m_nRcvLen = frame;
        }
        for (const SCheckData* c : checks) {
            // A check offset beyond the frame counts as a mismatch, and one mismatch ends the
            // command.
            if (c->nOffset >= m_nRcvLen || m_rcvBuf[c->nOffset] != c->nValue) {
                pCmd->SetRetHRESULT(0xE0830034);
                return;
            }
        }
        if (AnalysisReadDataProcessorS(pCmd)) return;
        if (extra) {
            // With 10 bytes held and a 6-byte frame, 4 bytes move to the front and the 6 after
            // them are zeroed.
            std::memmove(m_rcvBuf, m_rcvBuf + frame, extra);
            std::memset(m_rcvBuf + extra, 0, frame);
            m_nRcvLen = extra;
        } else {
            ClearRcvBuf();
        }
    }
    // Replaces any interim code that the analysis set while frames were still due.
    pCmd->SetRetHRESULT(0xE0830033);
}

// True ends the command with its result set; false makes ReadReply go on to the next frame.
bool CDeviceChainIOTCPOld::AnalysisReadDataProcessorS(CSendCmdReceiveData* pCmd) {
    if (!pCmd) return false;
    const uint32_t len = m_nRcvLen;
    int need = 0, frameLen = 0;
    pCmd->GetFrameCountLength(need, frameLen);
    const EnOperator op = pCmd->GetOpType();
    switch (op) {
        case enOpQuickDetectRcv:
            if (len < 8 || m_rcvBuf[0] != 0xEE || m_rcvBuf[4] != 0x38) return false;
            pCmd->AddReceiveData(m_rcvBuf, len);
            // Bit 0 of byte 7 announces a further frame; this one is already stored.
            if (m_rcvBuf[7] & 0x01) return false;
            pCmd->SetRetHRESULT(0);
            return true;
        case enOpQuickRead:
        case enOpFpgaRead: {
            const uint32_t head = op == enOpQuickRead ? 19 : 14;
            // The sign is tested before the cast, which would turn a negative length into a huge
            // one. For an FPGA read of 256 bytes the frame needs 270, and bytes 14 to 269 are
            // kept.
            if (frameLen < 0 || len < head + uint32_t(frameLen)) return false;
            pCmd->AddReceiveData(m_rcvBuf + head, uint32_t(frameLen));
            m_nFrameCount = pCmd->GetReceiveFrameCount();
            if (op == enOpQuickRead) {
                SProgressWatcherEx2* w = m_pProgressWatcher;
                if (w && w->pNotify && need > 0) {
                    // Maps the frames onto the watcher's range: from 20 to 80, frame 3 of 4 gives
                    // 60 * 3 / 4 = 45, reported as 0.65.
                    const int span = (w->rangeEnd - w->rangeBegin) * m_nFrameCount / need;
                    w->pNotify->OnProgress(w->opKind, w->opParam, 0,
                                           float(w->rangeBegin + span) / 100.0f);
                }
            } else {
                ReportTransferProgress(m_nFrameCount, need);
            }
            if (m_nFrameCount < need) {
                pCmd->SetRetHRESULT(0xE0830030);
                return false;
            }
            if (m_nFrameCount > need) return false;
            pCmd->SetRetHRESULT(0);
            return true;
        }
        default:
            pCmd->AddReceiveData(m_rcvBuf, len);
            pCmd->SetRetHRESULT(0);
            return true;
    }
}
