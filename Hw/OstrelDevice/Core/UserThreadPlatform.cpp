#include "UserThreadPlatform.h"

CUserThreadPlatform::~CUserThreadPlatform() {
    // A derived class must call End first; a still attached thread would
    // run on a half-destroyed object.
    if (m_thread.joinable()) m_thread.detach();
}

bool CUserThreadPlatform::Begin() {
    if (m_thread.joinable()) return false;
    m_bStop = false;
    m_thread = std::thread([this] { ThreadBody(); });
    return true;
}

void CUserThreadPlatform::End() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    m_cond.notify_all();
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) m_thread.join();
}

bool CUserThreadPlatform::SetPriority(int) {
    return true;
}
