#pragma once
// The installed device objects with one change: the receiver store is the
// test's own, kept as `last` so the test can fill it and see what it got.
#include "ChainedDeviceObjectFactory.h"

template <class Store>
class CReceiverStoreFactory : public CChainedDeviceObjectFactory {
public:
    CReceiverStoreFactory() : CChainedDeviceObjectFactory(GetDeviceObjectFactory()) {
        SetDeviceObjectFactory(this);
    }
    ~CReceiverStoreFactory() { SetDeviceObjectFactory(m_next); }
    IReceiverInfo* CreateReceiverInfo() override { return last = new Store; }
    Store* last = nullptr;
};
