#pragma once
// Makes the objects of video-processor sets (processor class 4) and leaves
// every other class to the factory installed before it.
#include "DeviceObjectFactory.h"

class CProcessorVObjectFactory final : public IDeviceObjectFactory {
public:
    explicit CProcessorVObjectFactory(IDeviceObjectFactory* next) : m_next(next) {}

    CCmdAnalysis* CreateCmdAnalysis(SCreateSetInfo& info) override;
    IProcessorInfo* CreateProcessorInfo(SCreateSetInfo& info) override;
    IReceiverInfo* CreateReceiverInfo() override { return m_next->CreateReceiverInfo(); }
    IFuncCardInfo* CreateFuncCardInfo() override { return m_next->CreateFuncCardInfo(); }
    IFiberSRInfo* CreateFiberSRInfo() override { return m_next->CreateFiberSRInfo(); }
    IProcessorOP* CreateProcessorOP(CDeviceInfo* info, CDeviceSetIO* io) override;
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

private:
    IDeviceObjectFactory* m_next;
};

// The video-processor factory, made on the first call with the factory then
// in place as the one it hands on to.
IDeviceObjectFactory* ProcessorVObjectFactory();
