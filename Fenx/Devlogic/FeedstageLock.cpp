#include "FeedstageLock.h"

#include "DevlogicGlobal.h"
#include "IDeviceManager.h"

namespace {

// What this thread holds of the lock, and of the set use.
thread_local IDeviceManager* t_manager = nullptr;
thread_local int t_depth = 0;
thread_local int t_frees = 0;
thread_local IDeviceManager* t_setUser = nullptr;

}  // namespace

CFeedstageLock::CFeedstageLock()
    : m_pManager(DevlogicDeviceManager()), m_bLocked(m_pManager && m_pManager->Lock()) {
    if (!m_bLocked) return;
    if (t_depth++ == 0) t_manager = m_pManager;
}

CFeedstageLock::~CFeedstageLock() {
    if (m_bLocked) {
        --t_depth;
        m_pManager->Unlock();
    }
    // The outermost lock of the thread ends its use of the set.
    if (t_depth == 0 && t_frees == 0 && t_setUser) {
        t_setUser->EndSetUse();
        t_setUser = nullptr;
    }
}

void CFeedstageLock::UseSet(IDeviceManager* manager) {
    if (!manager || t_setUser || t_depth == 0) return;
    manager->BeginSetUse();
    t_setUser = manager;
}

CFeedstageLock::CFree::CFree() : m_pManager(t_manager), m_depth(t_depth) {
    ++t_frees;
    t_depth = 0;
    for (int k = 0; k < m_depth; ++k) m_pManager->Unlock();
}

CFeedstageLock::CFree::~CFree() {
    for (int k = 0; k < m_depth; ++k) m_pManager->Lock();
    t_depth = m_depth;
    --t_frees;
}
