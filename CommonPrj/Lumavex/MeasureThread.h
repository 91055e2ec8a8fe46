#pragma once
// The thread of a driver's measurement: a new one starts once the last one
// ended, and the driver waits for the last one before it goes.
#include <functional>
#include <thread>

class CMeasureThread {
public:
    CMeasureThread() = default;
    ~CMeasureThread() { Join(); }
    CMeasureThread(const CMeasureThread&) = delete;
    CMeasureThread& operator=(const CMeasureThread&) = delete;

    void Start(std::function<void()> work);
    void Join();

private:
    std::thread m_thread;
};
