#pragma once
// One device set and its information and operation holders.
#include "HwDeviceDefine.h"
#include "IDeviceObjects.h"

class IDeviceInfo {
public:
    virtual EnPrcSetCnntType GetPrcSetCnntType() = 0;
    virtual EnPrcClass GetPrcClass() = 0;
    virtual EnPrcSubClass GetPrcSubClass() = 0;
    virtual uint32_t GetPrcType() = 0;
    virtual bool IsPrcSimulate() = 0;
    virtual IProcessorInfo* GetProcessorInfo() = 0;
    virtual IReceiverInfo* GetReceiverInfo() = 0;
    virtual IFuncCardInfo* GetFuncCardInfo() = 0;
    virtual IFiberSRInfo* GetFiberSRInfo() = 0;
    virtual ~IDeviceInfo() = default;
};

class IDeviceOP {
public:
    virtual IProcessorOP* GetProcessorOP() = 0;
    virtual IReceiverOP* GetReceiverOP() = 0;
    virtual IReceiverUpgrade* GetReceiverUpgrade() = 0;
    virtual IFuncCardOP* GetFuncCardOP() = 0;
    virtual IFuncCardUpgrade* GetFuncCardUpgrade() = 0;
    virtual IFiberSROP* GetFiberSROP() = 0;
    virtual IFiberSRUpgrade* GetFiberSRUpgrade() = 0;
    virtual ~IDeviceOP() = default;
};

class IDeviceSet {
public:
    virtual GUID GetID() = 0;
    virtual EnPrcSetCnntType GetPrcSetCnntType() = 0;
    virtual EnPrcClass GetPrcClass() = 0;
    virtual EnPrcSubClass GetPrcSubClass() = 0;
    virtual uint32_t GetPrcType() = 0;
    // Number of links; with an array, their addresses in link order.
    virtual int GetIPAddrs(unsigned int* addrs) = 0;
    virtual bool IsChainIOValid() = 0;
    virtual IDeviceInfo* GetDeviceInfo() = 0;
    virtual IDeviceOP* GetDeviceOP() = 0;
    virtual ~IDeviceSet() = default;
};
