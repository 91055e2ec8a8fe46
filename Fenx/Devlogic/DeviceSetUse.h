#pragma once
// Holds a use of the device sets for a scope: the set and the objects of it
// looked up inside the scope are not freed by a search on another thread
// until the scope ends, though the manager's lock is let go meanwhile.
// Taken before the set is looked up, and before any mutex of this library
// a thread inside a use may wait for.
#include "IDeviceManager.h"

class CDeviceSetUse {
public:
    explicit CDeviceSetUse(IDeviceManager* manager) : m_pManager(manager) {
        if (m_pManager) m_pManager->BeginSetUse();
    }
    ~CDeviceSetUse() {
        if (m_pManager) m_pManager->EndSetUse();
    }
    CDeviceSetUse(const CDeviceSetUse&) = delete;
    CDeviceSetUse& operator=(const CDeviceSetUse&) = delete;

private:
    IDeviceManager* m_pManager;
};
