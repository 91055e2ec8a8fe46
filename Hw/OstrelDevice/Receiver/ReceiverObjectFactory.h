#pragma once
// Makes the receiving-card, function-card and fibre-converter information
// and operations of every new set and leaves the other objects to the
// factory installed before it.
#include "ChainedDeviceObjectFactory.h"

class CReceiverObjectFactory final : public CChainedDeviceObjectFactory {
public:
    using CChainedDeviceObjectFactory::CChainedDeviceObjectFactory;

    IReceiverInfo* CreateReceiverInfo() override;
    IFuncCardInfo* CreateFuncCardInfo() override;
    IFiberSRInfo* CreateFiberSRInfo() override;
    SOpObject<IReceiverOP, IReceiverUpgrade> CreateReceiverOP(IProcessorOP* prc, CDeviceInfo* info,
                                                              CDeviceSetIO* io) override;
    SOpObject<IFuncCardOP, IFuncCardUpgrade> CreateFuncCardOP(IProcessorOP* prc, CDeviceInfo* info,
                                                              CDeviceSetIO* io) override;
    SOpObject<IFiberSROP, IFiberSRUpgrade> CreateFiberSROP(IProcessorOP* prc, CDeviceInfo* info,
                                                           CDeviceSetIO* io) override;
    IRcvParamManager* CreateRcvParamManager(IDeviceManager* manager) override;
    IRcvLayoutManager* CreateRcvLayoutManager(IDeviceManager* manager) override;
};

// The factory that gives every set its receiving-card objects. It sits
// below the sender families' factory, which hands these objects on to it.
IDeviceObjectFactory* ReceiverObjectFactory();
