#pragma once
// The engine's connection to one sending device. It serves one command
// record at a time.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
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
    // Connections the link has made so far. Bytes written into a connection
    // that was lost never arrive, so a write of several commands that saw
    // this change cannot tell what reached the device.
    virtual uint64_t GetConnectionGeneration() const { return 0; }
    virtual void SetProcessWatcher(SProgressWatcherEx2* watcher);
    // True: the record was accepted and ends on the link's thread with one
    // notify callback; false: the record already holds its outcome.
    virtual bool WriteRead(CSendCmdReceiveData*) { return false; }
    virtual bool SetNotifyCallback(CThreadNotifyCallback*) { return false; }
    virtual void CancelNotifyCallback() {}
    // Threaded links end each command with a callback to one waiter at a time.
    virtual bool HasNotifyThread() const { return false; }
    // Registers cb as the waiter. A threaded link already serving another
    // waiter is waited for up to limitMs, so that the end of this command is
    // never signalled to someone else's waiter; false: the link stayed busy.
    // *pRegistered tells whether a CancelNotifyCallback is owed.
    bool AcquireNotifyCallback(CThreadNotifyCallback* cb, uint32_t limitMs, bool* pRegistered);
    virtual bool AnalysisReadDataProcessorS(CSendCmdReceiveData*) { return false; }
    virtual bool AnalysisReadDataProcessorZ(CSendCmdReceiveData*) { return false; }
    virtual bool AnalysisReadDataProcessorV(CSendCmdReceiveData*) { return false; }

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
    // limit later, as the answer to whatever was sent then (unsettled).
    static constexpr int64_t kUnsettledFactor = 3;
    // While n replies are unsettled a command is sent again until one reply
    // came n + 1 times (at least once its own), at most n + this times...
    static constexpr int kConfirmSpare = 3;
    // ... and never more than this.
    static constexpr int kMaxConfirmExchanges = 16;
    // The late-reply rule's clock in milliseconds, the monotonic clock
    // unless set (a test); set before the link serves commands.
    void SetLateReplyClock(std::function<int64_t()> clock) { m_clock = std::move(clock); }

protected:
    // The owed replies; the link's mutex guards them.
    void OweReply();
    // Bytes from the device arrived while replies were owed; `whole` when
    // they ended a reply.
    void NoteLateReply(bool whole);
    bool OwesReplies() const { return m_nOwedUntilMs != 0; }
    // True while the next send must still wait for owed replies; once false
    // the record is cleared (a reply still owed at the limit is lost).
    bool MustAwaitLateReplies();
    // The connection the replies were owed on is gone: none of them comes.
    void ForgetOwedReplies();
    // Replies given up on that may still come (0 once the last one can
    // no longer); one came when the link knows it answered none of its
    // commands.
    int UnsettledReplies();
    void NoteUnsettledReply();
    // A command went out while replies were unsettled: a stale reply it
    // took leaves its own in flight, as late as any.
    void KeepUnsettled();

    // Confirming a reply while others are unsettled. BeginConfirm right
    // after the first send: false when the first reply counts as it is.
    // Then ConfirmReply after each exchange (got: it ended with a reply);
    // on anything but kConfirmed the replies taken are dropped, and after
    // kSendAgain the command goes out once more (then KeepUnsettled).
    enum EnConfirmStep { kConfirmed, kSendAgain, kUnconfirmed };
    bool BeginConfirm(CSendCmdReceiveData* pCmd);
    EnConfirmStep ConfirmReply(CSendCmdReceiveData* pCmd, bool got);
    bool Confirming() const { return m_nConfirmNeed > 0; }
    // The exchange ended otherwise (no reply, a failed send, the link
    // stops); the command fails.
    void AbandonConfirm();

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
    int m_nOwedReplies = 0;
    int64_t m_nOwedUntilMs = 0;
    int64_t m_nLastLateMs = 0;
    int64_t m_nLateReplyLimitMs = kLateReplyLimitMs;
    int m_nUnsettled = 0;
    int64_t m_nUnsettledUntilMs = 0;
    std::function<int64_t()> m_clock;
    int m_nConfirmNeed = 0;
    int m_nConfirmExchanges = 0;
    int m_nConfirmDone = 0;
    std::map<std::vector<std::string>, int> m_confirmSeen;
    int64_t Now() const;
    void GiveUpOwedReplies(int64_t now);
};
