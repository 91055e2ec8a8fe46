#pragma once
// Root interface of the device engine, handed out by GetHwDeviceManager.
#include <cstdint>

#include "HwDeviceDefine.h"
#include "IDeviceSet.h"
#include "OstrelDeviceExport.h"
#include "ProgressWatcher.h"
#include "ScopedLock.h"

class ICustomProgressbar;

class IDeviceManager : public IT9Lock {
public:
    virtual uint32_t DiscoveryProcessors(SProgressWatcherEx2* watcher) = 0;
    virtual uint32_t SpecialDiscoveryProcessors(unsigned int* addrs, int* ports, int count,
                                                ICustomProgressbar* bar) = 0;
    virtual uint32_t DisconnectWithProcessors() = 0;
    virtual void SetDetectStrategy(EnDetectStrategy strategy) = 0;
    virtual void SetTargetDevice(int kindMask) = 0;
    virtual void SetManualIPList(unsigned int* addrs, int count) = 0;
    virtual void SetEnableStarNet(bool enable) = 0;
    virtual uint32_t SetCurDeviceSet(GUID id) = 0;
    virtual void SetCustomID(int id) = 0;
    virtual uint32_t ChangeCurDeviceSet(unsigned int addr) = 0;
    virtual int GetAllNetProcessorIPs(unsigned int* addrs) = 0;
    virtual int GetAllDeviceSetsInfo(SDeviceSetInfo* infos) = 0;
    virtual uint32_t GetCurDeviceIP(unsigned int* addr) = 0;
    virtual int GetDeviceSetIPList(GUID id, unsigned int* addrs) = 0;
    virtual IDeviceSet* GetCurDeviceSet() = 0;
    virtual IDeviceSet* GetDeviceSet(GUID id) = 0;
    virtual void GetSameIPAddr(unsigned int* addrs, int* count) = 0;
    virtual void ManuallyAddDevice(SMAPrcInfo* info) = 0;
    virtual void ManuallyDeleteDevice(unsigned int addr) = 0;
    virtual bool IsSameIPAddrExist() = 0;
    virtual uint32_t SaveRcvInfoToVHDL(void* param, bool flag) = 0;

    virtual IDeviceInfo* GetDeviceInfo() = 0;
    virtual IProcessorInfo* GetProcessorInfo() = 0;
    virtual IProcessorSInfo* GetProcessorSInfo() = 0;
    virtual IProcessorZInfo* GetProcessorZInfo() = 0;
    virtual IProcessorVInfo* GetProcessorVInfo() = 0;
    virtual IReceiverInfo* GetReceiverInfo() = 0;
    virtual IFuncCardInfo* GetFuncCardInfo() = 0;
    virtual IFiberSRInfo* GetFiberSRInfo() = 0;
    virtual IProcessorOP* GetProcessorOP() = 0;
    virtual IProcessorSOP* GetProcessorSOP() = 0;
    virtual IProcessorSUpgrade* GetProcessorSUpgrade() = 0;
    virtual IProcessorZOP* GetProcessorZOP() = 0;
    virtual IProcessorZUpgrade* GetProcessorZUpgrade() = 0;
    virtual IProcessorVOP* GetProcessorVOP() = 0;
    virtual IProcessorVUpgrade* GetProcessorVUpgrade() = 0;
    virtual IReceiverOP* GetReceiverOP() = 0;
    virtual IReceiverUpgrade* GetReceiverUpgrade() = 0;
    virtual IFuncCardOP* GetFuncCardOP() = 0;
    virtual IFuncCardUpgrade* GetFuncCardUpgrade() = 0;
    virtual IFiberSROP* GetFiberSROP() = 0;
    virtual IFiberSRUpgrade* GetFiberSRUpgrade() = 0;
    virtual IRcvParamManager* GetRcvParamManager() = 0;
    virtual IRcvLayoutManager* GetRcvLayoutManager() = 0;

    virtual float GetCurrentProgressValue(EnThreadFuncType type) = 0;
    virtual bool GetCurrentProgressbFinish(EnThreadFuncType type) = 0;
    virtual uint64_t GetCurrentProgressOpRet(EnThreadFuncType type) = 0;
    virtual bool CancelCurrentProgressOp(EnThreadFuncType type) = 0;
    virtual bool GetCurrentProgressOpbCancel(EnThreadFuncType type) = 0;

    // Marks the sets as in use by an operation that waits on the network
    // without the lock: a discovery's swap of the records waits until no
    // other thread's use is left, and no set is freed while a use or the lock
    // is held anywhere. Taken before the set is read. A first use of a thread
    // that holds neither waits while a swap is waiting; a nested one never.
    virtual void BeginSetUse() {}
    virtual void EndSetUse() {}

    virtual ~IDeviceManager() = default;
};

extern "C" OSTRELDEVICE_EXPORT IDeviceManager* GetHwDeviceManager();
// The access password that new play-box records start with, taken from the
// client's settings; null or empty text restores the engine's default.
extern "C" OSTRELDEVICE_EXPORT void SetHwPlayBoxPassword(const char* password);
