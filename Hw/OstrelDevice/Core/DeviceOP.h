#pragma once
// Operation holder of a device set.
#include "DeviceObjectFactory.h"
#include "IDeviceSet.h"

class CDeviceInfo;
class CDeviceSetIO;

class CDeviceOP : public IDeviceOP {
public:
    CDeviceOP(CDeviceInfo* info, CDeviceSetIO* io);
    ~CDeviceOP() override;
    CDeviceOP(const CDeviceOP&) = delete;
    CDeviceOP& operator=(const CDeviceOP&) = delete;

    IProcessorOP* GetProcessorOP() override { return m_pProcessorOP; }
    IReceiverOP* GetReceiverOP() override { return m_receiverOP.op; }
    IReceiverUpgrade* GetReceiverUpgrade() override {
        return m_receiverOP.op ? m_receiverOP.upgrade : nullptr;
    }
    IFuncCardOP* GetFuncCardOP() override { return m_funcCardOP.op; }
    IFuncCardUpgrade* GetFuncCardUpgrade() override {
        return m_funcCardOP.op ? m_funcCardOP.upgrade : nullptr;
    }
    IFiberSROP* GetFiberSROP() override { return m_fiberSROP.op; }
    IFiberSRUpgrade* GetFiberSRUpgrade() override {
        return m_fiberSROP.op ? m_fiberSROP.upgrade : nullptr;
    }

private:
    IProcessorOP* m_pProcessorOP;
    SOpObject<IReceiverOP, IReceiverUpgrade> m_receiverOP;
    SOpObject<IFuncCardOP, IFuncCardUpgrade> m_funcCardOP;
    SOpObject<IFiberSROP, IFiberSRUpgrade> m_fiberSROP;
};
