#pragma once
// Makes the objects of video-processor sets (processor class 4) and leaves
// every other class to the factory installed before it.
#include "ChainedDeviceObjectFactory.h"

class CProcessorVObjectFactory final : public CChainedDeviceObjectFactory {
public:
    using CChainedDeviceObjectFactory::CChainedDeviceObjectFactory;

    CCmdAnalysis* CreateCmdAnalysis(SCreateSetInfo& info) override;
    IProcessorInfo* CreateProcessorInfo(SCreateSetInfo& info) override;
    IProcessorOP* CreateProcessorOP(CDeviceInfo* info, CDeviceSetIO* io) override;
};

// The video-processor factory, made on the first call with the factory then
// in place as the one it hands on to.
IDeviceObjectFactory* ProcessorVObjectFactory();
