#pragma once
// Makes the receiving-card, function-card and fibre-converter information
// and operations of every new set and leaves the other objects to the
// factory installed before it.
#include "DeviceObjectFactory.h"

class CReceiverObjectFactory final : public IDeviceObjectFactory {
public:
    explicit CReceiverObjectFactory(IDeviceObjectFactory* next) : m_next(next) {}

    CCmdAnalysis* CreateCmdAnalysis(SCreateSetInfo& info) override {
        return m_next->CreateCmdAnalysis(info);
    }
    IProcessorInfo* CreateProcessorInfo(SCreateSetInfo& info) override {
        return m_next->CreateProcessorInfo(info);
    }
    IReceiverInfo* CreateReceiverInfo() override;
    IFuncCardInfo* CreateFuncCardInfo() override;
    IFiberSRInfo* CreateFiberSRInfo() override;
    IProcessorOP* CreateProcessorOP(CDeviceInfo* info, CDeviceSetIO* io) override {
        return m_next->CreateProcessorOP(info, io);
    }
    SOpObject<IReceiverOP, IReceiverUpgrade> CreateReceiverOP(IProcessorOP* prc, CDeviceInfo* info,
                                                              CDeviceSetIO* io) override;
    SOpObject<IFuncCardOP, IFuncCardUpgrade> CreateFuncCardOP(IProcessorOP* prc, CDeviceInfo* info,
                                                              CDeviceSetIO* io) override;
    SOpObject<IFiberSROP, IFiberSRUpgrade> CreateFiberSROP(IProcessorOP* prc, CDeviceInfo* info,
                                                           CDeviceSetIO* io) override;
    IRcvParamManager* CreateRcvParamManager(IDeviceManager* manager) override;
    IRcvLayoutManager* CreateRcvLayoutManager(IDeviceManager* manager) override;

private:
    IDeviceObjectFactory* m_next;
};

// The factory that gives every set its receiving-card objects. It sits
// below the sender families' factory, which hands these objects on to it.
IDeviceObjectFactory* ReceiverObjectFactory();
