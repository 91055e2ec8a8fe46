#pragma once
// Base of a worker object with one thread of its own.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

class CUserThreadPlatform {
public:
    CUserThreadPlatform() = default;
    CUserThreadPlatform(const CUserThreadPlatform&) = delete;
    CUserThreadPlatform& operator=(const CUserThreadPlatform&) = delete;

    virtual bool Begin();
    virtual void End();
    virtual bool SetPriority(int priority);

protected:
    // Runs until it sees the stop flag, waiting on m_cond when idle.
    virtual void ThreadBody() = 0;
    ~CUserThreadPlatform();

    std::atomic<bool> m_bStop{false};
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::thread m_thread;
};
