#include "MeasureThread.h"

void CMeasureThread::Start(std::function<void()> work) {
    if (m_thread.joinable()) {
        // Started again from the ending measurement's own callback: it cannot
        // wait for itself, and it has nothing left to do.
        if (m_thread.get_id() == std::this_thread::get_id()) {
            m_thread.detach();
        } else {
            m_thread.join();
        }
    }
    m_thread = std::thread(std::move(work));
}

void CMeasureThread::Join() {
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) m_thread.join();
}
