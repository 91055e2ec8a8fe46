#pragma once
// The device manager's recursive lock as the video-source logic takes it:
// over its reads and writes of the cached records, the fetched views and
// the layer flags, never over an engine call, which may wait on the
// network. Such a call runs inside a CFree, which lets go of every hold of
// the thread and takes them again after; the set the views came from stays
// marked in use meanwhile, so that a discovery does not swap it under the
// call.
class IDeviceManager;

class CFeedstageLock {
public:
    CFeedstageLock();
    ~CFeedstageLock();
    CFeedstageLock(const CFeedstageLock&) = delete;
    CFeedstageLock& operator=(const CFeedstageLock&) = delete;

    // Marks the manager's current set in use until the thread's outermost
    // lock ends; the thread must hold the lock.
    static void UseSet(IDeviceManager* manager);

    class CFree {
    public:
        CFree();
        ~CFree();
        CFree(const CFree&) = delete;
        CFree& operator=(const CFree&) = delete;

    private:
        IDeviceManager* m_pManager;
        int m_depth;
    };

private:
    IDeviceManager* m_pManager;
    bool m_bLocked;
};
