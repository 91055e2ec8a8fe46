#pragma once
// Holds the device manager's recursive lock for a scope. The manager is
// unlocked only when the lock was taken, and on every way out of the scope.
#include "IDeviceManager.h"

class CDeviceManagerLock {
public:
    explicit CDeviceManagerLock(IDeviceManager* manager)
        : m_pManager(manager), m_bLocked(manager != nullptr && manager->Lock()) {}
    ~CDeviceManagerLock() { Release(); }
    // Lets go before the scope ends, e.g. before a send.
    void Release() {
        if (m_bLocked) m_pManager->Unlock();
        m_bLocked = false;
    }
    CDeviceManagerLock(const CDeviceManagerLock&) = delete;
    CDeviceManagerLock& operator=(const CDeviceManagerLock&) = delete;

private:
    IDeviceManager* m_pManager;
    bool m_bLocked;
};
