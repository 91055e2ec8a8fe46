#pragma once
// Lock interface of the engine's root objects and a scope guard over it.

class IT9Lock {
public:
    virtual bool Lock() = 0;
    virtual void Unlock() = 0;

protected:
    ~IT9Lock() = default;
};

template <typename TLockable>
class CScopedLockT {
public:
    explicit CScopedLockT(TLockable* p) : m_p(p) {
        if (m_p) m_p->Lock();
    }
    ~CScopedLockT() {
        if (m_p) m_p->Unlock();
    }
    CScopedLockT(const CScopedLockT&) = delete;
    CScopedLockT& operator=(const CScopedLockT&) = delete;

private:
    TLockable* m_p;
};

using CScopedLock = CScopedLockT<IT9Lock>;
