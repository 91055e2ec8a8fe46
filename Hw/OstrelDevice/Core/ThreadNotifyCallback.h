#pragma once
// Wait object of a sender that hands commands to threaded links: the links
// count down, the sender waits until the count is back to 0.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

class CThreadNotifyCallback {
public:
    CThreadNotifyCallback() = default;
    virtual ~CThreadNotifyCallback() = default;
    CThreadNotifyCallback(const CThreadNotifyCallback&) = delete;
    CThreadNotifyCallback& operator=(const CThreadNotifyCallback&) = delete;

    // Called by a link when its command is finished.
    void ThreadNotifyCallback();
    // Waits until every expected callback has arrived or limitMs has passed
    // (a link that never signals must not block its caller forever); true
    // when the count reached 0.
    bool ThreadWaitNotify(uint32_t limitMs = kDefaultWaitLimitMs);

    void ResetPending() { m_nPending = 0; }
    void AddPending(int n = 1) { m_nPending += n; }
    int GetPending() const { return m_nPending; }

    static constexpr uint32_t kDefaultWaitLimitMs = 30000;

protected:
    std::mutex m_notifyMutex;
    std::condition_variable m_notifyCond;
    std::atomic<int32_t> m_nPending{0};
};

// Overall limit of a wait for a command of this time-out and frame count:
// each frame may restart the link's own time-out, plus a margin.
uint32_t NotifyWaitLimitMs(uint32_t timeoutMs, int frames);
