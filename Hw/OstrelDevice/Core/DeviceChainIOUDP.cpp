#include "DeviceChainIOUDP.h"

#include <cassert>
#include <chrono>
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "MicrosecondTimer.h"
#include "SendCmdReceiveData.h"
#include "ThreadNotifyCallback.h"

const unsigned char CDeviceChainIOUDP::kDetectSignature[8] = {0x5A, 0x46, 0x4E, 0x58,
                                                              0x53, 0x45, 0x4E, 0x44};

namespace {
constexpr unsigned kPaceUs = 6000;
// A star network's sender answers a quick detection with a datagram a
// card, all at once: a port past its 1,024 cards sends a few thousand, which
// a smaller buffer drops while the link is busy (each takes some 800 bytes
// of it), so that the port's answer arrives broken: records misplaced, or
// its end lost.
constexpr int kRecvBufBytes = 2097152;

uint16_t Le16(const uint8_t* p) {
    return uint16_t(p[0] | (p[1] << 8));
}
uint16_t Be16(const uint8_t* p) {
    return uint16_t((p[0] << 8) | p[1]);
}
}  // namespace

CDeviceChainIOUDP::CDeviceChainIOUDP(unsigned int ip, unsigned short port)
    : m_nRcvLen(0), m_pPending(nullptr), m_bStop(false), m_pNotify(nullptr) {
    m_socket.CreateUDPClient(ip, CSocketPlatform::Htons(port), 0, 0);
    m_socket.SetRecvBufSize(kRecvBufBytes);
    ConfirmInsteadOfAwaitingOwed();
    ClearRcvBuf();
    m_pPaceTimer->start();
    m_thread = std::thread([this] { Run(); });
}

CDeviceChainIOUDP::~CDeviceChainIOUDP() {
    // Set before the lock too: a grace drain in progress holds it.
    m_bStop = true;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    m_cond.notify_all();
    m_idleCond.notify_all();
    if (m_thread.joinable()) m_thread.join();
    m_socket.Close();
}

unsigned int CDeviceChainIOUDP::GetIPAddr() {
    return static_cast<unsigned int>(m_socket.GetRemoteIP());
}

unsigned short CDeviceChainIOUDP::GetTargetPort() {
    return CSocketPlatform::Ntohs(m_socket.GetRemotePort());
}

bool CDeviceChainIOUDP::IsOpen() {
    return m_socket.IsValid();
}

void CDeviceChainIOUDP::ClearRcvBuf() {
    std::memset(m_rcvBuf, 0, sizeof(m_rcvBuf));
    m_nRcvLen = 0;
}

bool CDeviceChainIOUDP::SetNotifyCallback(CThreadNotifyCallback* pCallback) {
    assert(pCallback != nullptr);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pNotify || !pCallback) return false;
        m_pNotify = pCallback;
    }
    // A record handed over before the callback was set is served now.
    m_cond.notify_all();
    return true;
}

void CDeviceChainIOUDP::CancelNotifyCallback() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pNotify = nullptr;
    // A record still waiting here was never served (serving holds the
    // mutex to its end); it goes back to its owner untouched.
    if (m_pPending) {
        m_pPending = nullptr;
        m_idleCond.notify_all();
    }
}

void CDeviceChainIOUDP::NotifySendRcvFinish() {
    if (m_pNotify) m_pNotify->ThreadNotifyCallback();
}

bool CDeviceChainIOUDP::WriteRead(CSendCmdReceiveData* pCmd) {
    if (!pCmd || m_socket.GetRemoteIP() == 0) return false;
    std::unique_lock<std::mutex> lock(m_mutex);
    // A command still being served is never replaced: the second one waits
    // for it, and gives up as busy after the limit.
    if (m_pPending) {
        const auto limit = std::chrono::milliseconds(pCmd->GetTimeOut() + kBusyWaitMarginMs);
        if (!m_idleCond.wait_for(lock, limit, [this] { return !m_pPending || m_bStop; }) ||
            m_pPending) {
            pCmd->SetRetHRESULT(0xE083123B);
            return false;
        }
    }
    if (m_bStop) return false;
    m_pPending = pCmd;
    if (pCmd->GetSendDataLen() == 0) {
        pCmd->SetRetHRESULT(0xE0830021);
        m_pPending = nullptr;
        return false;
    }
    lock.unlock();
    m_cond.notify_all();
    return true;
}

void CDeviceChainIOUDP::Run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_bStop) {
        m_cond.wait(lock, [this] { return m_bStop || (m_pPending && m_pNotify); });
        if (m_bStop) break;
        Serve(m_pPending);
    }
}

void CDeviceChainIOUDP::Finish(uint64_t result, bool setResult) {
    if (setResult) m_pPending->SetRetHRESULT(result);
    m_pPending = nullptr;
    NotifySendRcvFinish();
    m_idleCond.notify_all();
}

uint32_t CDeviceChainIOUDP::ExpectedLength(CSendCmdReceiveData* pCmd, uint32_t gathered,
                                           uint32_t datagram) {
    const EnPrcClass cls = pCmd->GetPrcClass();
    const EnOperator op = pCmd->GetOpType();
    // A length field is only read when the frame holds it.
    if (cls == enSenderS && op == enOpDetect && gathered >= 12 &&
        std::memcmp(m_rcvBuf + 4, kDetectSignature, 8) == 0)
        return Le16(m_rcvBuf + 2);
    if (cls == enSenderS && op == enOpQuickDetectRcv && gathered >= 4) return Be16(m_rcvBuf + 2);
    if (cls == enSenderZ && gathered >= 4) return Le16(m_rcvBuf + 2);
    if (cls == enProcessorV && gathered >= 5) return Le16(m_rcvBuf + 3);
    return datagram;
}

void CDeviceChainIOUDP::DrainSocket(CSendCmdReceiveData* pCmd, bool between) {
    // A reply that came after its command timed out must not be taken as
    // this command's reply. Bounded, so a flooding device cannot hold us.
    m_socket.SetBlock(false);
    const unsigned long peerIP = m_socket.GetRemoteIP();
    const unsigned short peerPort = m_socket.GetRemotePort();
    for (int i = 0; i < kMaxDrainDatagrams; ++i) {
        sockaddr_in from;
        const int n =
            m_socket.RecvFrom(reinterpret_cast<char*>(m_rcvBuf), int(sizeof(m_rcvBuf)), from);
        if (n < 0) break;
        if (from.sin_addr.s_addr != static_cast<in_addr_t>(peerIP) || from.sin_port != peerPort)
            continue;
        if (between) {
            // Between two sends of one command: a whole frame fit to be its
            // reply is most likely the first send's own.
            const EnOperator op = pCmd->GetOpType();
            const bool plain =
                op != enOpQuickDetectRcv && op != enOpQuickRead && op != enOpFpgaRead;
            const bool whole = ExpectedLength(pCmd, uint32_t(n), uint32_t(n)) == uint32_t(n);
            NoteBetweenExchanges(
                m_rcvBuf, uint32_t(n),
                plain && whole && m_rcvBuf[0] != 0xEF && PassesChecks(pCmd, uint32_t(n)));
        } else {
            // No command of ours waits: the device's datagram is a reply
            // given up on, unless it is a copy of one that came before.
            NoteUnsettledReply(m_rcvBuf, uint32_t(n));
        }
    }
    ClearRcvBuf();
}

void CDeviceChainIOUDP::DrainLateReplies() {
    m_socket.SetBlock(false);
    const unsigned long peerIP = m_socket.GetRemoteIP();
    const unsigned short peerPort = m_socket.GetRemotePort();
    while (!m_bStop && MustAwaitLateReplies()) {
        sockaddr_in from;
        const int n =
            m_socket.RecvFrom(reinterpret_cast<char*>(m_rcvBuf), int(sizeof(m_rcvBuf)), from);
        if (n < 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        if (from.sin_addr.s_addr != static_cast<in_addr_t>(peerIP) || from.sin_port != peerPort)
            continue;
        NoteLateReply(true, NoteArrival(m_rcvBuf, uint32_t(n)));
    }
    ClearRcvBuf();
}

bool CDeviceChainIOUDP::PassesChecks(CSendCmdReceiveData* pCmd, uint32_t len) {
    std::vector<SCheckData*> checks;
    pCmd->GetCheckDatas(checks);
    for (const SCheckData* c : checks)
        if (c->nOffset >= len || m_rcvBuf[c->nOffset] != c->nValue) return false;
    return true;
}

void CDeviceChainIOUDP::AwaitOwedReplies(CSendCmdReceiveData* pCmd) {
    if (!OwesReplies()) return;
    if (MayPassOwedReplies(pCmd))
        ExpireOwedReplies();
    else
        DrainLateReplies();
}

void CDeviceChainIOUDP::Serve(CSendCmdReceiveData* pCmd) {
    AwaitOwedReplies(pCmd);
    m_pPaceTimer->SleepUntilElapsed(kPaceUs + 1);
    DrainSocket(pCmd, false);

    const int len = static_cast<int>(pCmd->GetSendDataLen());
    m_socket.SetSendTimeout(10);
    const int sent = m_socket.SendTo(reinterpret_cast<const char*>(pCmd->GetSendData()), len);
    if (sent > 0) m_pPaceTimer->start();
    const bool whole = sent == len;

    if (!pCmd->HasRetData()) {
        Finish(0, IsOpen() && whole);
        return;
    }
    if (pCmd->GetOpType() == enOpLayoutWriteS) {
        // Answered without waiting, but only when it really went out.
        Finish(whole ? 0 : 0xE0830022, true);
        return;
    }
    const bool confirm = BeginConfirm(pCmd);
    uint64_t result = AwaitReply(pCmd);
    // No reply came: the command fails as it would anyway.
    if (!confirm || result != 0) {
        if (confirm) AbandonConfirm();
        Finish(result, true);
        return;
    }
    bool waited = false;
    for (;;) {
        EnConfirmStep step = ConfirmReply(pCmd, result == 0);
        // No reply came three times while one owed could be it (a value that
        // changes from read to read): the owed replies are waited for, as
        // before a command taken as it comes, and the confirmation starts over.
        if (step == kUnconfirmed && result == 0 && !waited && OwesReplies()) {
            waited = true;
            DrainLateReplies();
            BeginConfirm(pCmd);
            step = kSendAgain;
        }
        if (step != kSendAgain) {
            Finish(step == kConfirmed ? 0 : 0xE0830034, true);
            return;
        }
        if (m_bStop) break;
        AwaitOwedReplies(pCmd);
        m_pPaceTimer->SleepUntilElapsed(kPaceUs + 1);
        DrainSocket(pCmd, true);
        if (m_socket.SendTo(reinterpret_cast<const char*>(pCmd->GetSendData()), len) != len) break;
        m_pPaceTimer->start();
        result = AwaitReply(pCmd);
    }
    const bool putBack = AbandonConfirm(pCmd);
    Finish(putBack ? 0 : 0xE0830034, true);
}

uint64_t CDeviceChainIOUDP::AwaitReply(CSendCmdReceiveData* pCmd) {
    const unsigned timeoutMs = pCmd->GetTimeOut();
    int64_t startMs = MonotonicMs();
    // Each datagram restarts the time-out, but a device that never stops
    // sending must not hold the link (and its waiting caller) for ever.
    int needFrames = 0, frameLen = 0;
    pCmd->GetFrameCountLength(needFrames, frameLen);
    const int64_t deadlineMs =
        startMs + int64_t(timeoutMs) * (needFrames > 1 ? needFrames : 1) + kOverallMarginMs;
    ClearRcvBuf();
    m_socket.SetBlock(false);
    m_nFrameCount = 0;
    m_fLastProgress = 0.0f;
    const unsigned long peerIP = m_socket.GetRemoteIP();
    const unsigned short peerPort = m_socket.GetRemotePort();

    uint32_t gathered = 0;
    bool answered = false, mismatched = false;
    const EnOperator op = pCmd->GetOpType();
    const bool plain = op != enOpQuickDetectRcv && op != enOpQuickRead && op != enOpFpgaRead;
    DropHeldReply();
    for (;;) {
        const int64_t now = MonotonicMs();
        if (HoldingReply() && (now >= SettleDueMs() || now - startMs >= int64_t(timeoutMs))) {
            TakeHeldReply(pCmd);
            answered = true;
            break;
        }
        if (now - startMs >= int64_t(timeoutMs) || now >= deadlineMs) break;
        sockaddr_in from;
        const int n = m_socket.RecvFrom(reinterpret_cast<char*>(m_rcvBuf + gathered),
                                        int(sizeof(m_rcvBuf) - gathered), from);
        if (n <= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        // Only the device itself may answer; anything else is dropped and
        // does not keep the command alive.
        if (from.sin_addr.s_addr != static_cast<in_addr_t>(peerIP) || from.sin_port != peerPort) {
            std::memset(m_rcvBuf + gathered, 0, size_t(n));
            continue;
        }
        startMs = MonotonicMs();
        if (m_rcvBuf[0] == 0xEF) {
            if (pCmd->GetOpType() == enOpSendToRcv) {
                answered = true;
                break;
            }
            std::memset(m_rcvBuf, 0, size_t(n));
            continue;
        }
        gathered += uint32_t(n);
        const uint32_t expected = ExpectedLength(pCmd, gathered, uint32_t(n));
        m_nRcvLen = uint16_t(expected < gathered ? expected : gathered);
        if (gathered < expected) continue;

        // A frame that fails the request's checks answers some other
        // command (a late or duplicated reply): drop it and keep waiting.
        bool done = false;
        if (!PassesChecks(pCmd, m_nRcvLen)) {
            mismatched = true;
            if (NoteArrival(m_rcvBuf, m_nRcvLen)) NoteLatePath();
        } else {
            switch (pCmd->GetPrcClass()) {
                case enSenderS:
                    done = AnalysisReadDataProcessorS(pCmd);
                    break;
                case enSenderZ:
                    done = AnalysisReadDataProcessorZ(pCmd);
                    break;
                case enProcessorV:
                    done = AnalysisReadDataProcessorV(pCmd);
                    break;
                default:
                    break;
            }
        }
        if (done && plain) done = HoldOrTake(pCmd);
        if (done) {
            answered = true;
            break;
        }
        std::memset(m_rcvBuf, 0, gathered);
        gathered = 0;
        m_nRcvLen = 0;
    }

    uint64_t result;
    if (pCmd->GetOpType() == enOpSendToRcv)
        result = 0;
    else if (!answered)
        result = mismatched ? 0xE0830034 : 0xE0830030;
    else
        result = pCmd->GetAllReceiveDataLen() ? 0 : 0xE0830030;
    if (!answered && pCmd->GetOpType() != enOpSendToRcv) OweReply(pCmd);
    return result;
}

bool CDeviceChainIOUDP::AnalyseSZ(CSendCmdReceiveData* pCmd) {
    const uint32_t len = m_nRcvLen;
    int need = 0, frameLen = 0;
    pCmd->GetFrameCountLength(need, frameLen);
    switch (pCmd->GetOpType()) {
        case enOpQuickDetectRcv: {
            if (len < 8 || m_rcvBuf[0] != 0xEE || m_rcvBuf[4] != 0x38) return false;
            pCmd->AddReceiveData(m_rcvBuf, len);
            if (m_rcvBuf[7] & 0x01) {
                std::this_thread::yield();
                return false;
            }
            return true;
        }
        case enOpQuickRead:
        case enOpFpgaRead: {
            const uint32_t head = pCmd->GetOpType() == enOpQuickRead ? 19 : 14;
            return TakeReadFrame(pCmd, m_rcvBuf, len, head, need, frameLen, true);
        }
        default:
            pCmd->AddReceiveData(m_rcvBuf, len);
            return true;
    }
}

bool CDeviceChainIOUDP::AnalysisReadDataProcessorS(CSendCmdReceiveData* pCmd) {
    return pCmd && AnalyseSZ(pCmd);
}

bool CDeviceChainIOUDP::AnalysisReadDataProcessorZ(CSendCmdReceiveData* pCmd) {
    return pCmd && AnalyseSZ(pCmd);
}

bool CDeviceChainIOUDP::AnalysisReadDataProcessorV(CSendCmdReceiveData* pCmd) {
    if (!pCmd) return false;
    const uint32_t len = m_nRcvLen;
    int need = 0, frameLen = 0;
    pCmd->GetFrameCountLength(need, frameLen);
    switch (pCmd->GetOpType()) {
        case enOpQuickDetectRcv: {
            if (len < 8 || m_rcvBuf[0] != 0xEE) return false;
            const int more = m_rcvBuf[7] & 0x03;
            if (more == 2) return true;  // the last answer carries nothing to keep
            if (more == 3) {
                pCmd->AddReceiveData(m_rcvBuf, len);
                std::this_thread::yield();
            }
            return false;
        }
        case enOpQuickRead:
        case enOpFpgaRead: {
            const uint32_t head = pCmd->GetOpType() == enOpQuickRead ? 24 : 14;
            return TakeReadFrame(pCmd, m_rcvBuf, len, head, need, frameLen, true);
        }
        default:
            pCmd->AddReceiveData(m_rcvBuf, len);
            return true;
    }
}
