#pragma once
// Makes the packers and processor objects of the sender families for every
// new set, and leaves the other objects to the factory installed before it.
#include "DetectBackDecoder.h"
#include "DeviceObjectFactory.h"

class CProcessorObjectFactory final : public IDeviceObjectFactory {
public:
    explicit CProcessorObjectFactory(IDeviceObjectFactory* next) : m_next(next) {}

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
