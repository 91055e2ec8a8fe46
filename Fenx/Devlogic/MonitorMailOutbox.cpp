/*
 * Runs posted tasks one at a time on a thread that the first Post starts. m_mutex guards the
 * queue, m_running and m_quit, while m_changed wakes both the worker and WaitIdle.
 */
#include "MonitorMailOutbox.h"

CMonitorMailOutbox::~CMonitorMailOutbox() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
        m_stop = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void CMonitorMailOutbox::Post(Task task) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_tasks.push_back(std::move(task));
        // The thread starts with the first mail: most runs send none.
        if (!m_thread.joinable()) m_thread = std::thread(&CMonitorMailOutbox::Run, this);
    }
    m_changed.notify_all();
}

void CMonitorMailOutbox::WaitIdle() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_tasks.empty() && m_running == 0; });
}

int CMonitorMailOutbox::Pending() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The running task has already left the queue, so it is added here.
    return int(m_tasks.size()) + m_running;
}

void CMonitorMailOutbox::Run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_quit || !m_tasks.empty(); });
        // Tests the queue and not m_quit, so tasks left at the end still run, with the stop flag
        // set.
        if (m_tasks.empty()) return;
        Task task = std::move(m_tasks.front());
        m_tasks.pop_front();
        ++m_running;
        // No lock across the task: it waits on the network.
        lock.unlock();
        task(m_stop);
        lock.lock();
        --m_running;
        m_changed.notify_all();
    }
}
