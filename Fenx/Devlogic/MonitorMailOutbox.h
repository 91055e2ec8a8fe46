#pragma once
// The monitoring's mail work beside everything else: tasks handed over in
// order and run one after the other on a thread of the outbox's own, so that
// a cycle, a settings change or a stop never waits on a mail server. Each
// task carries its own copies; it is told to stop through the flag it is
// given, which the outbox sets when it goes (the tasks still queued then
// run at once with the flag set, so that each can say it was not done).
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "DevlogicExport.h"

class DEVLOGIC_EXPORT CMonitorMailOutbox {
public:
    using Task = std::function<void(const std::atomic<bool>& stop)>;

    CMonitorMailOutbox() = default;
    // Sets the stop flag and waits for the tasks, which end at once then.
    ~CMonitorMailOutbox();
    CMonitorMailOutbox(const CMonitorMailOutbox&) = delete;
    CMonitorMailOutbox& operator=(const CMonitorMailOutbox&) = delete;

    void Post(Task task);
    // Until every task posted so far has run.
    void WaitIdle();
    // Tasks posted and not yet run to their end.
    int Pending();

private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Task> m_tasks;
    int m_running = 0;
    bool m_quit = false;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
