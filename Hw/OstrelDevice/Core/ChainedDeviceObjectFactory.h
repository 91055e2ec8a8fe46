/*
 * Each create method here passes its arguments unchanged to the next factory and returns that
 * factory's result as it is. A call therefore walks down the chain until it meets a class that
 * overrides the method, so the last factory has to make every object itself. The links keep no
 * record of what was created.
 */
#pragma once
// A factory that makes some of a set's objects and hands every other one on
// to the factory installed before it: the families' factories override only
// what they make.
#include "DeviceObjectFactory.h"

class CChainedDeviceObjectFactory : public IDeviceObjectFactory {
public:
    // The pointer is stored without a null check and every forwarding method dereferences it, so
    // next must be non-null and must outlive this object.
    explicit CChainedDeviceObjectFactory(IDeviceObjectFactory* next) : m_next(next) {}

    CCmdAnalysis* CreateCmdAnalysis(SCreateSetInfo& info) override {
        return m_next->CreateCmdAnalysis(info);
    }
    IProcessorInfo* CreateProcessorInfo(SCreateSetInfo& info) override {
        return m_next->CreateProcessorInfo(info);
    }
    IReceiverInfo* CreateReceiverInfo() override { return m_next->CreateReceiverInfo(); }
    IFuncCardInfo* CreateFuncCardInfo() override { return m_next->CreateFuncCardInfo(); }
    IFiberSRInfo* CreateFiberSRInfo() override { return m_next->CreateFiberSRInfo(); }
    IProcessorOP* CreateProcessorOP(CDeviceInfo* info, CDeviceSetIO* io) override {
        return m_next->CreateProcessorOP(info, io);
    }
    SOpObject<IReceiverOP, IReceiverUpgrade> CreateReceiverOP(IProcessorOP* prc, CDeviceInfo* info,
                                                              CDeviceSetIO* io) override {
        return m_next->CreateReceiverOP(prc, info, io);
    }
    SOpObject<IFuncCardOP, IFuncCardUpgrade> CreateFuncCardOP(IProcessorOP* prc, CDeviceInfo* info,
                                                              CDeviceSetIO* io) override {
        return m_next->CreateFuncCardOP(prc, info, io);
    }
    SOpObject<IFiberSROP, IFiberSRUpgrade> CreateFiberSROP(IProcessorOP* prc, CDeviceInfo* info,
                                                           CDeviceSetIO* io) override {
        return m_next->CreateFiberSROP(prc, info, io);
    }
    IRcvParamManager* CreateRcvParamManager(IDeviceManager* manager) override {
        return m_next->CreateRcvParamManager(manager);
    }
    IRcvLayoutManager* CreateRcvLayoutManager(IDeviceManager* manager) override {
        return m_next->CreateRcvLayoutManager(manager);
    }

protected:
    // Protected, so outside code cannot destroy a factory through this type. The next factory is
    // not deleted here; its lifetime stays with whoever supplied it.
    ~CChainedDeviceObjectFactory() = default;

    // Const, so the chain's order is fixed at construction; overrides in derived classes can still
    // call it directly.
    IDeviceObjectFactory* const m_next;
};
