#pragma once
// The engine's connection to one sending device. It serves one command
// record at a time.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ProgressWatcher.h"

class CSendCmdReceiveData;
class CThreadNotifyCallback;
class MicrosecondTimer;

class CDeviceChainIO {
public:
    CDeviceChainIO();
    virtual ~CDeviceChainIO();
    CDeviceChainIO(const CDeviceChainIO&) = delete;
    CDeviceChainIO& operator=(const CDeviceChainIO&) = delete;

    virtual unsigned int GetIPAddr() { return 0; }
    virtual unsigned short GetTargetPort() { return 0; }
    virtual bool IsOpen() { return false; }
    virtual void SetProcessWatcher(SProgressWatcherEx2* watcher);
    // True: the record was accepted and ends on the link's thread with one
    // notify callback; false: the record already holds its outcome.
    virtual bool WriteRead(CSendCmdReceiveData*) { return false; }
    virtual bool SetNotifyCallback(CThreadNotifyCallback*) { return false; }
    virtual void CancelNotifyCallback() {}
    // Registers cb as the waiter. A threaded link already serving another
    // waiter is waited for up to limitMs, so that the end of this command is
    // never signalled to someone else's waiter; false: the link stayed busy.
    // *pRegistered tells whether a CancelNotifyCallback is owed.
    bool AcquireNotifyCallback(CThreadNotifyCallback* cb, uint32_t limitMs, bool* pRegistered);
    virtual bool AnalysisReadDataProcessorS(CSendCmdReceiveData*) { return false; }
    virtual bool AnalysisReadDataProcessorZ(CSendCmdReceiveData*) { return false; }
    virtual bool AnalysisReadDataProcessorV(CSendCmdReceiveData*) { return false; }

    // Operations added later come after the ones above, which keep their
    // slots in the table of virtual functions.

    // Connections the link has made so far. Bytes written into a connection
    // that was lost never arrive, so a write of several commands that saw
    // this change cannot tell what reached the device.
    virtual uint64_t GetConnectionGeneration() const { return 0; }
    // Threaded links end each command with a callback to one waiter at a time.
    virtual bool HasNotifyThread() const { return false; }

    // A command that ended before its reply came still owes that reply, and
    // many replies carry nothing that names their request: before the next
    // send the link drops what arrives until every owed reply came, at most
    // this long after the latest such command ended.
    static constexpr int64_t kLateReplyLimitMs = 4000;
    // After the owed replies, what arrives is dropped until the device has
    // been silent this long (a reply of several frames or datagrams).
    static constexpr int64_t kLateReplyQuietMs = 20;
    // How long a second command waits for the one being served, beyond its
    // own time-out (serving may first wait for owed replies).
    static constexpr unsigned kBusyWaitMarginMs = 3000 + unsigned(kLateReplyLimitMs);
    // kLateReplyLimitMs unless set (a run at a scaled clock, a test).
    void SetLateReplyLimitMs(int64_t ms) { m_nLateReplyLimitMs = ms; }
    // A reply given up on at the limit may still come this many times the
    // limit later (unsettled); each is forgotten at its own time, which
    // later sends never move.
    static constexpr int64_t kUnsettledFactor = 3;
    // A reply that might be a stale one (it came before, as some other
    // command's, or an unsettled reply could have brought it) is sent for
    // again, at most this many exchanges in all; or, when more stale
    // replies of one request could be it than that leaves room to count,
    // three more than those, kMaxStaleExchanges at most.
    static constexpr int kMaxConfirmExchanges = 4;
    static constexpr int kMaxStaleExchanges = 16;
    // What came from the device is remembered this many limits, at most
    // kMaxRemembered frames: a copy of a remembered frame is no new reply.
    static constexpr int64_t kRememberFactor = kUnsettledFactor + 2;
    static constexpr size_t kMaxRemembered = 4096;
    // The late-reply rule's clock in milliseconds, the monotonic clock
    // unless set (a test); set before the link serves commands.
    void SetLateReplyClock(std::function<int64_t()> clock) { m_clock = std::move(clock); }

protected:
    // The owed replies; the link's mutex guards them. A reply is owed by
    // the command given (its request and checks tell whose a frame may be).
    void OweReply(CSendCmdReceiveData* pCmd = nullptr);
    // Bytes from the device arrived while replies were owed; `whole` when
    // they ended a reply, `fresh` when they were never seen before (a copy
    // of what came already settles nothing).
    void NoteLateReply(bool whole, bool fresh = true);
    bool OwesReplies() const { return !m_owed.empty() || m_nOwedUntilMs != 0; }
    // True while the next send must still wait for owed replies; once false
    // the record is cleared (a reply still owed at the limit is unsettled).
    bool MustAwaitLateReplies();
    // A link whose replies may come in any order (UDP) does not wait for
    // owed replies before a command whose reply it confirms: that reply is
    // confirmed while an owed one may come, so a lost reply costs its own
    // command its time-out. A command whose reply is taken as it comes still
    // waits. Set before the link serves commands.
    void ConfirmInsteadOfAwaitingOwed() { m_bConfirmOwed = true; }
    // A link whose replies come in the order of the sends, one answer of
    // the device a send (a stream): a reply equal byte for byte to the last
    // one taken for another request is a copy of that answer, or the rest
    // of its command's answers, as likely as this command's own (a memory
    // read's answer names no page). Such a reply is taken only once the
    // request went out again and more of them came than the stale ones that
    // may still come; a reply of other bytes is one the device sent for
    // this command. Set before the link serves commands.
    void RepliesComeInOrder() { m_bOrdered = true; }
    // The times an answer is taken to come on such a path that copies,
    // unless it was seen to come more often.
    static constexpr int kMaxTimesAnAnswer = 3;
    // A frame no command waited for on such a link: one equal to the last
    // reply taken is one of the stale ones counted.
    void NoteStrayOnOrderedLink(const uint8_t* frame, uint32_t len);
    // A path that has shown a late reply (one came with no command waiting,
    // failing the checks, or beside another new one) is waited on as on the
    // other links for the remembered time: the sends of a confirmation that
    // took a late frame leave their own replies for the next command.
    void NoteLatePath();
    // True when the command may go out while replies are owed: it takes no
    // reply, or its reply is confirmed, on a path that showed no late reply.
    bool MayPassOwedReplies(CSendCmdReceiveData* pCmd) const;
    // Owed replies past their own limit are given up on (unsettled, each
    // forgotten as if it had been waited for), without waiting.
    void ExpireOwedReplies();
    // The connection the replies were owed on is gone: none of them comes.
    void ForgetOwedReplies();
    // Replies given up on that may still come (0 once the last one can
    // no longer).
    int UnsettledReplies();
    // A frame no command waited for: when it is new, it settles the oldest
    // unsettled reply whose checks it passes (null: any).
    void NoteUnsettledReply(const uint8_t* frame = nullptr, uint32_t len = 0);
    // Remembers a frame from the device that no command takes; true when it
    // was never seen within the remembered time (not a copy of an earlier
    // one). A copy shows that the path copies frames.
    bool NoteArrival(const uint8_t* frame, uint32_t len);
    // What the reply taken for the command being confirmed is, from the
    // least to the most likely its own: a frame that came before this
    // command (a copy, or a status many commands answer with), one that
    // came for this command before (or a copy of it), one never seen, the
    // reply this same request got before.
    enum { kRankAnothers, kRankThisCommand, kRankNew, kRankOwn };
    int CandidateRank(CSendCmdReceiveData* pCmd);
    // How long the UDP link listens on after a reply seen before for one
    // never seen (the command's own, behind a copy); the TCP link reads
    // only what already waits (see RepliesComeInOrder).
    static constexpr int64_t kCopySettleMs = 5;
    // The command's reply came whole while it is confirmed: true when it
    // stands now. A reply that came before (ranked below kRankNew) is held
    // instead while the link listens kCopySettleMs more: a late copy of an
    // earlier answer comes just before the command's own. Of the replies
    // that come meanwhile, one never seen stands and the one held is
    // remembered as a copy; another seen before is held in its place when
    // it is as likely the command's own or likelier (a stream's order puts
    // the own one last), else dropped; false while holding.
    bool HoldOrTake(CSendCmdReceiveData* pCmd);
    bool HoldingReply() const { return m_nSettleUntilMs != 0; }
    // When the link stops listening for one never seen (the monotonic clock).
    int64_t SettleDueMs() const { return m_nSettleUntilMs; }
    // The reply held is put back as the command's.
    void TakeHeldReply(CSendCmdReceiveData* pCmd);
    // The exchange ended otherwise: nothing stays held.
    void DropHeldReply();
    // A frame that came between the exchanges of one command (dropped
    // before its next send); `passes`: it passes the command's checks.
    void NoteBetweenExchanges(const uint8_t* frame, uint32_t len, bool passes);

    // Confirming a reply. BeginConfirm right after the first send (false:
    // replies are taken as they come); then ConfirmReply after each
    // exchange that ended with a reply. On anything but kConfirmed the
    // reply taken is dropped, and after kSendAgain the command goes out
    // once more. A reply is taken at once when it is new and no unsettled
    // reply could be it, or when it answered this same request before, or
    // when it came as another command's (a status many commands share)
    // while the path shows no copies, unless it is the reply just taken for
    // another request and the path ever copied a frame; otherwise when two
    // exchanges brought it, three when an unsettled reply could be it (one
    // that came before as another command's only when nothing else new came
    // meanwhile).
    // kListen (a link whose replies come in order): the reply taken is
    // dropped, and the link waits for more of them without sending again.
    enum EnConfirmStep { kConfirmed, kSendAgain, kUnconfirmed, kListen };
    bool BeginConfirm(CSendCmdReceiveData* pCmd);
    EnConfirmStep ConfirmReply(CSendCmdReceiveData* pCmd, bool got);
    bool Confirming() const { return m_bConfirming; }
    // The command being confirmed is a memory read on such a link (see
    // RepliesComeInOrder).
    bool ConfirmingLikeLast() const { return m_bConfirming && m_bLikeLastRule; }
    // A memory read that waited a whole time-out for copies owed from a
    // faulty spell that never came: the path stopped copying, so the counts
    // are forgotten and the page is read once more. False when nothing was
    // owed (the time-out is the read's own).
    bool ForgetOwedCopies();
    // The exchange ended otherwise (no reply, a failed send, the link
    // stops); true when a reply that came between the exchanges, which no
    // stale one can be, was put in as the command's, else it fails.
    bool AbandonConfirm(CSendCmdReceiveData* pCmd = nullptr);

    // Progress of the long reads (quick read on record 11, the rest on 16).
    void ReportQuickReadProgress(int count, int need);
    void ReportTransferProgress(int count, int need);
    // Keeps the payload of one frame of a quick or FPGA read (frameLen bytes
    // after a head-byte header) and reports the progress; true once all `need`
    // frames are in. A frame too short for its payload is not one of this read.
    bool TakeReadFrame(CSendCmdReceiveData* pCmd, const uint8_t* buf, uint32_t len, uint32_t head,
                       int need, int frameLen, bool bYieldOnQuickRead);

    std::mutex m_mutex;
    SProgressWatcherEx2* m_pProgressWatcher;
    MicrosecondTimer* m_pPaceTimer;
    int32_t m_nFrameCount;
    float m_fLastProgress;

private:
    struct SOwed {
        uint64_t key;  // the request's bytes, hashed
        std::vector<std::pair<uint8_t, uint8_t>> checks;
        int64_t untilMs;  // owed: given up on then; unsettled: forgotten then
    };
    struct SSeen {
        int64_t lastMs;
        uint64_t owner;      // the request it answered, 0 when not known
        uint64_t serviceId;  // the confirmation it came in, 0 when none
    };
    std::deque<SOwed> m_owed;
    int64_t m_nOwedUntilMs = 0;
    int64_t m_nLastLateMs = 0;
    int64_t m_nLateReplyLimitMs = kLateReplyLimitMs;
    bool m_bConfirmOwed = false;
    int64_t m_nLatePathUntilMs = 0;
    std::deque<SOwed> m_unsettled;
    // Until then a frame seen before may be a copy (one came with no
    // command to take it).
    int64_t m_nCopiesUntilMs = 0;
    std::unordered_map<uint64_t, SSeen> m_seen;
    std::deque<std::pair<int64_t, uint64_t>> m_seenOrder;
    std::function<int64_t()> m_clock;
    bool m_bConfirming = false;
    std::vector<std::string> m_betweenOwn;
    int m_nConfirmDone = 0;
    uint64_t m_nConfirmKey = 0;
    // The reply taken last, and the request it answered.
    uint64_t m_nLastTakenHash = 0;
    uint64_t m_nLastTakenKey = 0;
    // The path has copied a frame at some time (not only within the
    // remembered time): a copy may come again.
    bool m_bEverCopied = false;
    // RepliesComeInOrder: frames equal to the last reply taken that may
    // still come and are no later command's (the answers of the sends after
    // the first of the command that took it, and a copy of each while the
    // path shows copies); at the start of the command being confirmed; its
    // sends, and the replies equal to the last one taken that came for it.
    bool m_bOrdered = false;
    bool m_bLikeLastRule = false;  // the command being confirmed follows it
    int m_nStaleLike = 0;
    int m_nStaleBefore = 0;
    int m_nSends = 0;
    int m_nLikeSeen = 0;
    // The frames that held the last reply taken and the sends they answer
    // (its run); from each run that ended, the most copies an answer got.
    int m_nRunFrames = 0;
    int m_nRunSends = 0;
    int m_nCopiesPerAnswer = 0;
    uint64_t m_nServiceId = 0;
    struct SSighting {
        int count = 0;
        bool freshFirst = false;  // never seen before this command
        int stale = 0;            // equal stale replies it could be (StaleCount)
    };
    std::map<std::vector<std::string>, SSighting> m_confirmSeen;
    // The reply held while listening for one never seen, and its rank.
    std::vector<std::string> m_held;
    int m_nHeldRank = kRankAnothers;
    int64_t m_nSettleUntilMs = 0;
    static constexpr size_t kMaxSightings = 16;
    int64_t Now() const;
    void GiveUpOwedReplies(int64_t now);
    void ForgetSeen(int64_t now);
    // How many equal stale frames the reply could be: owed or unsettled
    // replies whose checks it passes, the most of one request.
    int StaleCount(const std::vector<std::string>& blocks, uint64_t key);
    bool CouldBeUnsettled(const std::vector<std::string>& blocks, uint64_t key);
    void Accept(const std::vector<std::string>& blocks);
    bool CopiesNow() const;
    void NoteCopySeen();
    // The stale replies equal to the one accepted that may come after it.
    void CountStaleAfter(uint64_t acceptedHash, int sightings);
    // RepliesComeInOrder: the reply is equal to the last one taken.
    EnConfirmStep ConfirmLikeLast(CSendCmdReceiveData* pCmd, const std::vector<std::string>& blocks,
                                  const SSighting& sighting);
    // A reply held was passed over for another: remembered as a frame no
    // command took.
    void NoteHeldAsCopy(const std::vector<std::string>& blocks);
    bool TakeBetweenOwn(CSendCmdReceiveData* pCmd);
    void NoteIfTwoNew();
};
