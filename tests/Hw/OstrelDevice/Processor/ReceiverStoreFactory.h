#pragma once
// The installed device objects with one change: the receiver store is the
// test's own, kept as `last` so the test can fill it and see what it got.
#include "DeviceObjectFactory.h"

template <class Store>
class CReceiverStoreFactory : public IDeviceObjectFactory {
public:
    CReceiverStoreFactory() : m_prev(SetDeviceObjectFactory(this)) {}
    ~CReceiverStoreFactory() { SetDeviceObjectFactory(m_prev); }
    CCmdAnalysis* CreateCmdAnalysis(SCreateSetInfo& i) override {
        return m_prev->CreateCmdAnalysis(i);
    }
    IProcessorInfo* CreateProcessorInfo(SCreateSetInfo& i) override {
        return m_prev->CreateProcessorInfo(i);
    }
    IReceiverInfo* CreateReceiverInfo() override { return last = new Store; }
    IFuncCardInfo* CreateFuncCardInfo() override { return m_prev->CreateFuncCardInfo(); }
    IFiberSRInfo* CreateFiberSRInfo() override { return m_prev->CreateFiberSRInfo(); }
    IProcessorOP* CreateProcessorOP(CDeviceInfo* i, CDeviceSetIO* io) override {
        return m_prev->CreateProcessorOP(i, io);
    }
    SOpObject<IReceiverOP, IReceiverUpgrade> CreateReceiverOP(IProcessorOP* p, CDeviceInfo* i,
                                                              CDeviceSetIO* io) override {
        return m_prev->CreateReceiverOP(p, i, io);
    }
    SOpObject<IFuncCardOP, IFuncCardUpgrade> CreateFuncCardOP(IProcessorOP* p, CDeviceInfo* i,
                                                              CDeviceSetIO* io) override {
        return m_prev->CreateFuncCardOP(p, i, io);
    }
    SOpObject<IFiberSROP, IFiberSRUpgrade> CreateFiberSROP(IProcessorOP* p, CDeviceInfo* i,
                                                           CDeviceSetIO* io) override {
        return m_prev->CreateFiberSROP(p, i, io);
    }
    IRcvParamManager* CreateRcvParamManager(IDeviceManager* m) override {
        return m_prev->CreateRcvParamManager(m);
    }
    IRcvLayoutManager* CreateRcvLayoutManager(IDeviceManager* m) override {
        return m_prev->CreateRcvLayoutManager(m);
    }
    Store* last = nullptr;

private:
    IDeviceObjectFactory* m_prev;
};
