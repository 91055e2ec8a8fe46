#include "ThreadNotifyCallback.h"

#include <chrono>

void CThreadNotifyCallback::ThreadNotifyCallback() {
    std::lock_guard<std::mutex> lock(m_notifyMutex);
    --m_nPending;
    m_notifyCond.notify_one();
}

bool CThreadNotifyCallback::ThreadWaitNotify(uint32_t limitMs) {
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + std::chrono::milliseconds(limitMs);
    for (;;) {
        std::unique_lock<std::mutex> lock(m_notifyMutex);
        // Wake every 100 ms to look again: a notification may come between
        // the check and the wait.
        const auto slice = clock::now() + std::chrono::milliseconds(100);
        while (m_nPending != 0 && clock::now() < slice) m_notifyCond.wait_until(lock, slice);
        if (m_nPending <= 0) return true;
        if (clock::now() >= deadline) return false;
    }
}

uint32_t NotifyWaitLimitMs(uint32_t timeoutMs, int frames) {
    const uint64_t n = frames > 1 ? uint64_t(frames) : 1u;
    const uint64_t limit = uint64_t(timeoutMs) * n + 3000u;
    return limit > 0xFFFFFFFFu ? 0xFFFFFFFFu : uint32_t(limit);
}
