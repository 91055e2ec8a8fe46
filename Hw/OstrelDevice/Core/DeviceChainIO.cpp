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

namespace {
uint64_t Hash(const uint8_t* p, uint32_t len) {
    uint64_t h = 1469598103934665603ull;
    for (uint32_t i = 0; i < len; ++i) h = (h ^ p[i]) * 1099511628211ull;
    // 0 stands for "no request".
    return h ? h : 1;
}
uint64_t Hash(const std::vector<std::string>& blocks) {
    if (blocks.size() == 1)
        return Hash(reinterpret_cast<const uint8_t*>(blocks[0].data()), uint32_t(blocks[0].size()));
    std::string all;
    for (const std::string& b : blocks) {
        const uint32_t n = uint32_t(b.size());
        all.append(reinterpret_cast<const char*>(&n), sizeof(n));
        all += b;
    }
    return Hash(reinterpret_cast<const uint8_t*>(all.data()), uint32_t(all.size()));
}
uint64_t RequestKey(CSendCmdReceiveData* pCmd) {
    if (!pCmd || !pCmd->GetSendData()) return 0;
    return Hash(pCmd->GetSendData(), pCmd->GetSendDataLen());
}
std::vector<std::pair<uint8_t, uint8_t>> Checks(CSendCmdReceiveData* pCmd) {
    std::vector<std::pair<uint8_t, uint8_t>> out;
    if (!pCmd) return out;
    std::vector<SCheckData*> checks;
    pCmd->GetCheckDatas(checks);
    for (const SCheckData* c : checks) out.emplace_back(c->nOffset, c->nValue);
    return out;
}
bool Passes(const std::vector<std::pair<uint8_t, uint8_t>>& checks, const uint8_t* p,
            uint32_t len) {
    for (const auto& c : checks)
        if (c.first >= len || p[c.first] != c.second) return false;
    return true;
}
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

void CDeviceChainIO::OweReply(CSendCmdReceiveData* pCmd) {
    m_nOwedUntilMs = Now() + m_nLateReplyLimitMs;
    m_owed.push_back({RequestKey(pCmd), Checks(pCmd), m_nOwedUntilMs});
}

bool CDeviceChainIO::MayPassOwedReplies(CSendCmdReceiveData* pCmd) const {
    if (!m_bConfirmOwed || !pCmd) return false;
    if (m_nLatePathUntilMs && Now() < m_nLatePathUntilMs) return false;
    const EnOperator op = pCmd->GetOpType();
    if (!pCmd->HasRetData() || op == enOpLayoutWriteS) return true;
    // Quick reads, FPGA reads, quick detection and sends to cards take what
    // comes: a late frame of an earlier command would be their answer.
    return op != enOpSendToRcv && op != enOpQuickDetectRcv && op != enOpQuickRead &&
           op != enOpFpgaRead;
}

void CDeviceChainIO::ExpireOwedReplies() {
    if (!m_nOwedUntilMs) return;
    const int64_t now = Now();
    // Owed in order, so the earliest limit comes first.
    while (!m_owed.empty() && now >= m_owed.front().untilMs) {
        SOwed o = std::move(m_owed.front());
        m_owed.pop_front();
        o.untilMs += kUnsettledFactor * m_nLateReplyLimitMs;
        m_unsettled.push_back(std::move(o));
    }
    if (m_owed.empty() && (now >= m_nOwedUntilMs || now - m_nLastLateMs >= kLateReplyQuietMs)) {
        m_nOwedUntilMs = 0;
        m_nLastLateMs = 0;
    }
}

void CDeviceChainIO::NoteLateReply(bool whole, bool fresh) {
    if (!m_nOwedUntilMs) return;
    // A copy of a frame that came before is not the reply still owed. A
    // new one names no request either: it settles the oldest reply still
    // out, so that the ones kept are those that may come latest.
    if (whole && fresh) {
        NoteLatePath();
        UnsettledReplies();
        if (!m_unsettled.empty())
            m_unsettled.pop_front();
        else if (!m_owed.empty())
            m_owed.pop_front();
    }
    m_nLastLateMs = Now();
}

bool CDeviceChainIO::MustAwaitLateReplies() {
    if (!m_nOwedUntilMs) return false;
    const int64_t now = Now();
    if (now < m_nOwedUntilMs && (!m_owed.empty() || now - m_nLastLateMs < kLateReplyQuietMs))
        return true;
    GiveUpOwedReplies(now);
    return false;
}

void CDeviceChainIO::GiveUpOwedReplies(int64_t now) {
    // Not waited for any longer, but not known lost: the next replies may
    // be theirs, until each one's own time is up.
    for (SOwed& o : m_owed) {
        o.untilMs = now + kUnsettledFactor * m_nLateReplyLimitMs;
        m_unsettled.push_back(std::move(o));
    }
    m_owed.clear();
    m_nOwedUntilMs = 0;
    m_nLastLateMs = 0;
}

void CDeviceChainIO::ForgetOwedReplies() {
    // Nor any stale answer of that connection.
    m_nStaleLike = 0;
    m_owed.clear();
    m_nOwedUntilMs = 0;
    m_nLastLateMs = 0;
    m_unsettled.clear();
}

int CDeviceChainIO::UnsettledReplies() {
    const int64_t now = Now();
    // Given up on in order, so the oldest goes first.
    while (!m_unsettled.empty() && now >= m_unsettled.front().untilMs) m_unsettled.pop_front();
    return int(m_unsettled.size());
}

void CDeviceChainIO::NoteLatePath() {
    m_nLatePathUntilMs = Now() + kRememberFactor * m_nLateReplyLimitMs;
}

void CDeviceChainIO::NoteUnsettledReply(const uint8_t* frame, uint32_t len) {
    if (frame && !NoteArrival(frame, len)) return;
    NoteLatePath();
    UnsettledReplies();
    for (auto it = m_unsettled.begin(); it != m_unsettled.end(); ++it)
        if (!frame || Passes(it->checks, frame, len)) {
            m_unsettled.erase(it);
            return;
        }
    // Still owed (a command that confirms its reply went out without
    // waiting for it).
    for (auto it = m_owed.begin(); it != m_owed.end(); ++it)
        if (!frame || Passes(it->checks, frame, len)) {
            m_owed.erase(it);
            return;
        }
}

void CDeviceChainIO::ForgetSeen(int64_t now) {
    const int64_t keep = kRememberFactor * m_nLateReplyLimitMs;
    while (!m_seenOrder.empty() &&
           (now - m_seenOrder.front().first >= keep || m_seenOrder.size() > kMaxRemembered)) {
        const auto it = m_seen.find(m_seenOrder.front().second);
        // Seen again later: that later sighting keeps it.
        if (it != m_seen.end() && it->second.lastMs == m_seenOrder.front().first) m_seen.erase(it);
        m_seenOrder.pop_front();
    }
}

bool CDeviceChainIO::NoteArrival(const uint8_t* frame, uint32_t len) {
    const int64_t now = Now();
    ForgetSeen(now);
    const uint64_t h = Hash(frame, len);
    auto it = m_seen.find(h);
    const bool fresh = it == m_seen.end();
    if (fresh) {
        it = m_seen.emplace(h, SSeen{now, 0, 0}).first;
    } else {
        it->second.lastMs = now;
        // A frame that came again with no command to take it: the path
        // copies frames, and a copy may come as any later command's reply.
        m_nCopiesUntilMs = now + kRememberFactor * m_nLateReplyLimitMs;
        m_bEverCopied = true;
    }
    m_seenOrder.emplace_back(now, h);
    return fresh;
}

int CDeviceChainIO::StaleCount(const std::vector<std::string>& blocks, uint64_t key) {
    UnsettledReplies();
    if ((m_unsettled.empty() && (!m_bConfirmOwed || m_owed.empty())) || blocks.empty()) return 0;
    const std::string& first = blocks[0];
    // Replies of one request sent several times may come as that many
    // equal frames: counted per request, the most of any one.
    std::map<uint64_t, int> perRequest;
    int most = 0;
    auto count = [&](const SOwed& u) {
        if (Passes(u.checks, reinterpret_cast<const uint8_t*>(first.data()),
                   uint32_t(first.size())))
            most = std::max(most, ++perRequest[u.key]);
    };
    // A reply given up on to this same request answers it as well as its
    // own. One still owed, that a command confirming its reply did not wait
    // for, is the earlier state of what is read (the read before it failed).
    for (const SOwed& u : m_unsettled)
        if (!(u.key && u.key == key)) count(u);
    if (m_bConfirmOwed)
        for (const SOwed& u : m_owed) count(u);
    return most;
}

bool CDeviceChainIO::CouldBeUnsettled(const std::vector<std::string>& blocks, uint64_t key) {
    return StaleCount(blocks, key) > 0;
}

int CDeviceChainIO::CandidateRank(CSendCmdReceiveData* pCmd) {
    if (!m_bConfirming || pCmd->GetReceiveFrameCount() == 0) return kRankOwn;
    ForgetSeen(Now());
    const auto it = m_seen.find(Hash(Received(pCmd)));
    if (it == m_seen.end()) return kRankNew;
    if (it->second.owner && it->second.owner == m_nConfirmKey) return kRankOwn;
    return it->second.serviceId == m_nServiceId ? kRankThisCommand : kRankAnothers;
}

void CDeviceChainIO::NoteHeldAsCopy(const std::vector<std::string>& blocks) {
    if (m_bLikeLastRule && m_bConfirming && Hash(blocks) == m_nLastTakenHash) ++m_nLikeSeen;
    for (const std::string& b : blocks)
        NoteArrival(reinterpret_cast<const uint8_t*>(b.data()), uint32_t(b.size()));
}

bool CDeviceChainIO::HoldOrTake(CSendCmdReceiveData* pCmd) {
    const int rank = CandidateRank(pCmd);
    if (!m_nSettleUntilMs) {
        if (rank >= kRankNew) return true;
        m_held = Received(pCmd);
        DropReceived(pCmd);
        m_nHeldRank = rank;
        m_nSettleUntilMs = MonotonicMs() + kCopySettleMs;
        return false;
    }
    if (rank >= kRankNew) {
        // The one held was a copy: remembered as one.
        NoteHeldAsCopy(m_held);
        DropHeldReply();
        return true;
    }
    // Two replies seen before came for one send: one of them is a copy.
    std::vector<std::string> got = Received(pCmd);
    DropReceived(pCmd);
    if (rank >= m_nHeldRank) {
        NoteHeldAsCopy(m_held);
        m_held.swap(got);
        m_nHeldRank = rank;
    } else {
        NoteHeldAsCopy(got);
    }
    return false;
}

void CDeviceChainIO::TakeHeldReply(CSendCmdReceiveData* pCmd) {
    DropReceived(pCmd);
    for (const std::string& b : m_held)
        pCmd->AddReceiveData(reinterpret_cast<const uint8_t*>(b.data()), uint32_t(b.size()));
    DropHeldReply();
}

void CDeviceChainIO::DropHeldReply() {
    m_held.clear();
    m_nHeldRank = kRankAnothers;
    m_nSettleUntilMs = 0;
}

bool CDeviceChainIO::BeginConfirm(CSendCmdReceiveData* pCmd) {
    DropHeldReply();
    m_bConfirming = pCmd->GetOpType() != enOpSendToRcv;
    m_betweenOwn.clear();
    m_nConfirmDone = 0;
    m_nConfirmKey = RequestKey(pCmd);
    ++m_nServiceId;
    m_confirmSeen.clear();
    // A path that has copied nothing for the remembered time owes no copies:
    // the counts of a faulty spell do not outlive it.
    if (!CopiesNow()) {
        m_nStaleLike = 0;
        m_nCopiesPerAnswer = 0;
    }
    m_nStaleBefore = m_nStaleLike;
    // Only a card's or a sender's memory read has an answer that names no
    // page: only there may another page's answer pass for this one's. Any
    // other reply (detections, queries, settings, erases) may well equal
    // the last and is confirmed as on the other links.
    const EnOperator op = pCmd->GetOpType();
    m_bLikeLastRule = m_bOrdered && (op == enOpReadCardMemory ||
                                     (op == enOpFlashRead && pCmd->GetPrcClass() == enSenderZ));
    m_nSends = 1;
    m_nLikeSeen = 0;
    return m_bConfirming;
}

bool CDeviceChainIO::CopiesNow() const {
    return m_nCopiesUntilMs && Now() < m_nCopiesUntilMs;
}

void CDeviceChainIO::NoteCopySeen() {
    m_nCopiesUntilMs = Now() + kRememberFactor * m_nLateReplyLimitMs;
    m_bEverCopied = true;
}

void CDeviceChainIO::CountStaleAfter(uint64_t acceptedHash, int sightings) {
    if (!m_bOrdered) return;
    const bool same = acceptedHash == m_nLastTakenHash;
    if (!same) {
        // Replies equal to the last one came for this command and then
        // others: nothing owed could bring those, so the path copied them.
        if (m_nLikeSeen > 0 && m_nStaleBefore == 0) NoteCopySeen();
        // The last one's run ended: every answer it had came, and the
        // frames beyond them were copies.
        if (m_nRunSends > 0) {
            const int copies = m_nRunFrames + m_nLikeSeen - m_nRunSends;
            if (copies > 0)
                m_nCopiesPerAnswer = std::max(
                    m_nCopiesPerAnswer,
                    std::min(kMaxStaleExchanges, (copies + m_nRunSends - 1) / m_nRunSends));
        }
        m_nRunSends = m_nSends;
        m_nRunFrames = std::max(1, sightings);
    } else {
        m_nRunSends += m_nSends;
        m_nRunFrames += m_nLikeSeen;
    }
    // On a path that copies, an answer is taken to come up to three times
    // (a copy of a whole write, and a copy of it later), or as often as one
    // was seen to.
    const int perSend = std::max(CopiesNow() ? kMaxTimesAnAnswer : 1, 1 + m_nCopiesPerAnswer);
    int stale;
    if (!same)
        // The device's answers come in order: the stale ones of earlier
        // commands all came before this one's first answer, which this is.
        stale = perSend * m_nSends - sightings;
    else
        stale = m_nStaleBefore + perSend * m_nSends - m_nLikeSeen;
    m_nStaleLike = std::max(0, std::min(stale, kMaxStaleExchanges));
}

void CDeviceChainIO::NoteStrayOnOrderedLink(const uint8_t* frame, uint32_t len) {
    if (!m_bOrdered || Hash(frame, len) != m_nLastTakenHash) return;
    ++m_nRunFrames;
    if (m_nStaleLike > 0) --m_nStaleLike;
}

bool CDeviceChainIO::ForgetOwedCopies() {
    if (!ConfirmingLikeLast() || m_nStaleBefore == 0 || m_nLikeSeen == 0 ||
        m_nLikeSeen > m_nStaleBefore)
        return false;
    m_nStaleLike = 0;
    m_nStaleBefore = 0;
    m_nCopiesPerAnswer = 0;
    m_nCopiesUntilMs = 0;
    m_nLikeSeen = 0;
    ++m_nSends;
    return true;
}

CDeviceChainIO::EnConfirmStep CDeviceChainIO::ConfirmLikeLast(
    CSendCmdReceiveData* pCmd, const std::vector<std::string>& blocks, const SSighting& sighting) {
    ++m_nLikeSeen;
    // At least one of them is the command's own: more came than the stale
    // ones that may, and the request went out again (an unnoticed copy).
    const bool enough = m_nSends > 1 && m_nLikeSeen > m_nStaleBefore;
    if (enough &&
        (!CouldBeUnsettled(blocks, m_nConfirmKey) || sighting.count >= sighting.stale + 2)) {
        Accept(blocks);
        return kConfirmed;
    }
    DropReceived(pCmd);
    // Another reply, never seen, came between the exchanges: the own one.
    if (TakeBetweenOwn(pCmd)) return kConfirmed;
    if (m_nLikeSeen >= kMaxStaleExchanges) {
        m_nStaleLike = std::min(kMaxStaleExchanges, m_nStaleBefore + 2 * m_nSends);
        AbandonConfirm();
        return kUnconfirmed;
    }
    // The page is read once more; then the stale answers already on their
    // way are waited for (a link whose copies stopped fails at the time-out).
    if (m_nSends < 2 || (m_nLikeSeen > m_nStaleBefore && m_nConfirmDone < kMaxStaleExchanges)) {
        ++m_nSends;
        return kSendAgain;
    }
    if (m_nLikeSeen <= m_nStaleBefore) return kListen;
    AbandonConfirm();
    return kUnconfirmed;
}

void CDeviceChainIO::Accept(const std::vector<std::string>& blocks) {
    const uint64_t h = Hash(blocks);
    const auto seen = m_confirmSeen.find(blocks);
    CountStaleAfter(h, seen == m_confirmSeen.end() ? 1 : std::max(1, seen->second.count));
    auto it = m_seen.find(h);
    if (it == m_seen.end()) {
        const int64_t now = Now();
        it = m_seen.emplace(h, SSeen{now, 0, 0}).first;
        m_seenOrder.emplace_back(now, h);
    }
    it->second.owner = m_nConfirmKey;
    m_nLastTakenHash = h;
    m_nLastTakenKey = m_nConfirmKey;
    m_bConfirming = false;
    m_confirmSeen.clear();
    m_betweenOwn.clear();
}

void CDeviceChainIO::NoteBetweenExchanges(const uint8_t* frame, uint32_t len, bool passes) {
    const bool fresh = NoteArrival(frame, len);
    if (!m_bConfirming || !passes) return;
    if (m_bLikeLastRule && !fresh && Hash(frame, len) == m_nLastTakenHash) ++m_nLikeSeen;
    std::vector<std::string> blocks{std::string(reinterpret_cast<const char*>(frame), len)};
    auto seen = m_confirmSeen.find(blocks);
    // A copy of what came before this command says nothing of its reply;
    // a device that floods frames gets no more than a few remembered.
    if (seen == m_confirmSeen.end() && (!fresh || m_confirmSeen.size() >= kMaxSightings)) return;
    SSighting& s = m_confirmSeen[blocks];
    if (s.count++ == 0) {
        s.freshFirst = true;
        s.stale = StaleCount(blocks, m_nConfirmKey);
        NoteIfTwoNew();
    }
    if (!fresh) return;
    // Never seen and fit to be the command's reply: most likely the own
    // reply of an exchange that took another.
    const uint64_t h = Hash(blocks);
    m_seen[h].serviceId = m_nServiceId;
    // No stale reply can be it: it is the command's own.
    if (m_betweenOwn.empty() && !CouldBeUnsettled(blocks, m_nConfirmKey)) m_betweenOwn = blocks;
}

void CDeviceChainIO::NoteIfTwoNew() {
    // Two replies never seen came for one request: one of them is late.
    int fresh = 0;
    for (const auto& e : m_confirmSeen)
        if (e.second.freshFirst) ++fresh;
    if (fresh > 1) NoteLatePath();
}

bool CDeviceChainIO::TakeBetweenOwn(CSendCmdReceiveData* pCmd) {
    if (m_betweenOwn.empty()) return false;
    DropReceived(pCmd);
    for (const std::string& b : m_betweenOwn)
        pCmd->AddReceiveData(reinterpret_cast<const uint8_t*>(b.data()), uint32_t(b.size()));
    const std::vector<std::string> blocks = m_betweenOwn;
    Accept(blocks);
    return true;
}

CDeviceChainIO::EnConfirmStep CDeviceChainIO::ConfirmReply(CSendCmdReceiveData* pCmd, bool got) {
    if (!m_bConfirming) return kConfirmed;
    if (!got) return AbandonConfirm(pCmd) ? kConfirmed : kUnconfirmed;
    ++m_nConfirmDone;
    const std::vector<std::string> blocks = Received(pCmd);
    const uint64_t h = Hash(blocks);
    const int64_t now = Now();
    ForgetSeen(now);
    auto it = m_seen.find(h);
    const bool fresh = it == m_seen.end();
    const bool own = !fresh && it->second.owner && it->second.owner == m_nConfirmKey;
    SSighting& sighting = m_confirmSeen[blocks];
    if (sighting.count++ == 0) {
        sighting.freshFirst = fresh;
        sighting.stale = StaleCount(blocks, m_nConfirmKey);
        NoteIfTwoNew();
    }
    if (fresh) {
        it = m_seen.emplace(h, SSeen{now, 0, m_nServiceId}).first;
    } else {
        it->second.lastMs = now;
        it->second.serviceId = m_nServiceId;
    }
    m_seenOrder.emplace_back(now, h);

    // Its own reply came again, or a reply no stale one can be: new, or
    // the same as another command's (a status many commands answer with)
    // while the path has shown no copies of frames. Where it has, the own
    // reply may be a late copy of the earlier answer, come before the
    // device's answer of now: it is confirmed as the others.
    if (m_bLikeLastRule) {
        // For the request that took it too while the path copies: the
        // state read may have changed since.
        if (!fresh && h == m_nLastTakenHash &&
            (m_nLastTakenKey != m_nConfirmKey || (m_nCopiesUntilMs && now < m_nCopiesUntilMs)))
            return ConfirmLikeLast(pCmd, blocks, sighting);
        // In a stream's order the stale frames (copies, the answers of a
        // command sent more than once) all hold the last reply taken: any
        // other came for this command, whatever came before.
        if (!CouldBeUnsettled(blocks, m_nConfirmKey)) {
            Accept(blocks);
            return kConfirmed;
        }
    }
    const bool copies = m_nCopiesUntilMs && now < m_nCopiesUntilMs;
    // The reply just taken for another request, come again on a path that
    // once copied frames: most likely that answer's copy, come after this
    // request went out (a memory read's answer names no page). Equal data
    // for another request still reads, its answer seen twice; a path that
    // never copied takes it at once, as before.
    const bool likeLast = m_bEverCopied && !fresh && !own && h == m_nLastTakenHash &&
                          m_nLastTakenKey != m_nConfirmKey;
    if ((own && !copies) || ((fresh || (!copies && !likeLast && sighting.count == 1)) &&
                             !CouldBeUnsettled(blocks, m_nConfirmKey))) {
        Accept(blocks);
        return kConfirmed;
    }
    // Two exchanges brought it. A frame that came before, as another
    // command's, counts so only when nothing new came meanwhile: a link
    // that repeats a stale frame would otherwise hide the own reply.
    // Sightings of one reply after this command's sends. One that came
    // before, as another command's, counts so only when nothing new came
    // meanwhile: a link that repeats a stale frame would otherwise hide
    // the own reply.
    auto agreed = [this](const std::vector<std::string>& b, const SSighting& s) {
        // A reply an unsettled one could be, and a copy of it, make two:
        // such a reply needs a third sighting.
        // So do the equal replies of a request sent several times: one more
        // than those.
        if (s.count < (s.stale ? s.stale + 2 : 2)) return false;
        if (s.freshFirst) return true;
        for (const auto& e : m_confirmSeen)
            if (e.first != b && e.second.freshFirst) return false;
        return true;
    };
    if (agreed(blocks, sighting)) {
        Accept(blocks);
        return kConfirmed;
    }
    for (const auto& e : m_confirmSeen)
        if (e.first != blocks && agreed(e.first, e.second) &&
            !(m_bLikeLastRule && Hash(e.first) == m_nLastTakenHash)) {
            m_betweenOwn = e.first;
            break;
        }
    if (TakeBetweenOwn(pCmd)) return kConfirmed;
    // Room for the sightings a reply needs, and one exchange that brought
    // a stale one.
    int exchanges = kMaxConfirmExchanges;
    for (const auto& e : m_confirmSeen)
        exchanges = std::max(exchanges, std::min(kMaxStaleExchanges, e.second.stale + 3));
    if (m_nConfirmDone >= exchanges) {
        AbandonConfirm();
        DropReceived(pCmd);
        return kUnconfirmed;
    }
    DropReceived(pCmd);
    ++m_nSends;
    return kSendAgain;
}

bool CDeviceChainIO::AbandonConfirm(CSendCmdReceiveData* pCmd) {
    // Only a reply no stale one can be stands in for the exchanges that
    // did not end: a reply an unsettled one could be is never taken alone.
    DropHeldReply();
    if (pCmd && m_bConfirming && TakeBetweenOwn(pCmd)) return true;
    m_bConfirming = false;
    m_confirmSeen.clear();
    m_betweenOwn.clear();
    return false;
}
