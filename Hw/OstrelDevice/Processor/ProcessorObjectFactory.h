#pragma once
// Makes the packers and processor objects of the sender families for every
// new set, and leaves the other objects to the factory installed before it.
#include "DetectBackDecoder.h"
#include "ChainedDeviceObjectFactory.h"

class CProcessorObjectFactory final : public CChainedDeviceObjectFactory {
public:
    using CChainedDeviceObjectFactory::CChainedDeviceObjectFactory;

    CCmdAnalysis* CreateCmdAnalysis(SCreateSetInfo& info) override;
    IProcessorInfo* CreateProcessorInfo(SCreateSetInfo& info) override;
    IProcessorOP* CreateProcessorOP(CDeviceInfo* info, CDeviceSetIO* io) override;
};

// Reads what discovery needs from the senders' detection answers.
class CProcessorDetectBackDecoder final : public IDetectBackDecoder {
public:
    uint32_t GetSenderTypeS(const unsigned char* reply) override;
    void DecodeSenderZ(const unsigned char* payload, unsigned int len, uint32_t* senderType,
                       bool* starNetCapable) override;
};

// Installs the factory and the detect-back decoder again (tests reset the
// engine's state); the engine library calls it when loaded.
void InstallProcessorFamilies();
