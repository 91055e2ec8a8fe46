#include "DeviceChainIO.h"

#include "DeviceManager.h"
#include "MicrosecondTimer.h"
#include "SendCmdReceiveData.h"

#include <algorithm>
#include <chrono>
#include <thread>

CDeviceChainIO::CDeviceChainIO()
    : m_pProgressWatcher(nullptr),
      m_pPaceTimer(new MicrosecondTimer),
      m_nFrameCount(0),
      m_fLastProgress(0.0f) {}

CDeviceChainIO::~CDeviceChainIO() {
    delete m_pPaceTimer;
}

void CDeviceChainIO::SetProcessWatcher(SProgressWatcherEx2* watcher) {
    m_pProgressWatcher = watcher;
}

void CDeviceChainIO::ReportQuickReadProgress(int count, int need) {
    SProgressWatcherEx2* w = m_pProgressWatcher;
    if (!w || !w->pNotify || need <= 0) return;
    const int span = (w->rangeEnd - w->rangeBegin) * count / need;
    const float v = float(w->rangeBegin + span) / 100.0f;
    const float diff = v > m_fLastProgress ? v - m_fLastProgress : m_fLastProgress - v;
    if (diff > 0.01f) {
        CDeviceManager::getInstance()->SetCurrentProgressValue(enTfReadbackCaliCoef, v);
        m_fLastProgress = v;
    }
}

void CDeviceChainIO::ReportTransferProgress(int count, int need) {
    if (need <= 0) return;
    CDeviceManager::getInstance()->SetCurrentProgressValue(enTfUpgrade, float(count) / float(need));
}

bool CDeviceChainIO::TakeReadFrame(CSendCmdReceiveData* pCmd, const uint8_t* buf, uint32_t len,
                                   uint32_t head, int need, int frameLen, bool bYieldOnQuickRead) {
    if (frameLen < 0 || len < head + uint32_t(frameLen)) return false;
    pCmd->AddReceiveData(buf + head, uint32_t(frameLen));
    m_nFrameCount = pCmd->GetReceiveFrameCount();
    if (pCmd->GetOpType() == enOpQuickRead) {
        if (bYieldOnQuickRead) std::this_thread::yield();
        ReportQuickReadProgress(m_nFrameCount, need);
    } else {
        ReportTransferProgress(m_nFrameCount, need);
    }
    return m_nFrameCount == need;
}

bool CDeviceChainIO::AcquireNotifyCallback(CThreadNotifyCallback* cb, uint32_t limitMs,
                                           bool* pRegistered) {
    *pRegistered = SetNotifyCallback(cb);
    if (*pRegistered || !HasNotifyThread()) return true;
    const int64_t until = MonotonicMs() + int64_t(limitMs);
    while (MonotonicMs() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (SetNotifyCallback(cb)) {
            *pRegistered = true;
            return true;
        }
    }
    return false;
}

int64_t CDeviceChainIO::Now() const {
    return m_clock ? m_clock() : MonotonicMs();
}

void CDeviceChainIO::OweReply() {
    ++m_nOwedReplies;
    m_nOwedUntilMs = Now() + m_nLateReplyLimitMs;
}

void CDeviceChainIO::NoteLateReply(bool whole) {
    if (!m_nOwedUntilMs) return;
    if (whole && m_nOwedReplies > 0) --m_nOwedReplies;
    m_nLastLateMs = Now();
}

bool CDeviceChainIO::MustAwaitLateReplies() {
    if (!m_nOwedUntilMs) return false;
    const int64_t now = Now();
    if (now < m_nOwedUntilMs && (m_nOwedReplies > 0 || now - m_nLastLateMs < kLateReplyQuietMs))
        return true;
    GiveUpOwedReplies(now);
    return false;
}

void CDeviceChainIO::GiveUpOwedReplies(int64_t now) {
    // Not waited for any longer, but not known lost: the next replies may
    // be theirs.
    if (m_nOwedReplies > 0) {
        m_nUnsettled += m_nOwedReplies;
        m_nUnsettledUntilMs = now + kUnsettledFactor * m_nLateReplyLimitMs;
    }
    m_nOwedReplies = 0;
    m_nOwedUntilMs = 0;
    m_nLastLateMs = 0;
}

void CDeviceChainIO::ForgetOwedReplies() {
    m_nOwedReplies = 0;
    m_nOwedUntilMs = 0;
    m_nLastLateMs = 0;
    m_nUnsettled = 0;
    m_nUnsettledUntilMs = 0;
}

int CDeviceChainIO::UnsettledReplies() {
    if (m_nUnsettledUntilMs && Now() >= m_nUnsettledUntilMs) {
        m_nUnsettled = 0;
        m_nUnsettledUntilMs = 0;
    }
    return m_nUnsettled;
}

void CDeviceChainIO::NoteUnsettledReply() {
    if (m_nUnsettled > 0 && --m_nUnsettled == 0) m_nUnsettledUntilMs = 0;
}

void CDeviceChainIO::KeepUnsettled() {
    if (m_nUnsettled > 0) m_nUnsettledUntilMs = Now() + kUnsettledFactor * m_nLateReplyLimitMs;
}

namespace {
std::vector<std::string> Received(CSendCmdReceiveData* pCmd) {
    std::vector<std::string> blocks;
    for (int i = 0; i < pCmd->GetReceiveFrameCount(); ++i)
        blocks.emplace_back(reinterpret_cast<const char*>(pCmd->GetReceiveData(i)),
                            pCmd->GetReceiveDataLen(i));
    return blocks;
}
void DropReceived(CSendCmdReceiveData* pCmd) {
    for (int i = pCmd->GetReceiveFrameCount(); i > 0; --i) pCmd->DeleteReceiveData(i - 1);
}
}  // namespace

bool CDeviceChainIO::BeginConfirm(CSendCmdReceiveData* pCmd) {
    // Replies given up on may come any time yet, and most replies name
    // nothing of their request: what came may be one of them. A reply
    // that came once more than they can count at least once as the
    // command's own.
    const int unsettled = pCmd->GetOpType() == enOpSendToRcv ? 0 : UnsettledReplies();
    KeepUnsettled();
    m_confirmSeen.clear();
    m_nConfirmDone = 0;
    m_nConfirmNeed = unsettled;
    // More unsettled than exchanges allowed: no reply can be told apart.
    m_nConfirmExchanges = unsettled < kMaxConfirmExchanges
                              ? std::min(unsettled + kConfirmSpare, kMaxConfirmExchanges)
                              : 1;
    return unsettled > 0;
}

CDeviceChainIO::EnConfirmStep CDeviceChainIO::ConfirmReply(CSendCmdReceiveData* pCmd, bool got) {
    ++m_nConfirmDone;
    if (got && ++m_confirmSeen[Received(pCmd)] > m_nConfirmNeed) {
        m_nConfirmNeed = 0;
        m_confirmSeen.clear();
        return kConfirmed;
    }
    DropReceived(pCmd);
    if (m_nConfirmDone >= m_nConfirmExchanges) {
        AbandonConfirm();
        return kUnconfirmed;
    }
    return kSendAgain;
}

void CDeviceChainIO::AbandonConfirm() {
    m_nConfirmNeed = 0;
    m_confirmSeen.clear();
}
