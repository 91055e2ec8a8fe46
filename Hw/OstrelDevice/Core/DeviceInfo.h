/*
 * Declares the holder through which a device set reaches its information. The getters lend out
 * pointers to objects that the holder owns and deletes with itself, and the delete calls shrink
 * the lists inside those objects.
 */
#pragma once
// Information holder of a device set: the processor, receiving-card,
// function-card and fibre-converter information and the play-box summary.
#include "IDeviceSet.h"

struct SCreateSetInfo;

class CDeviceInfo : public IDeviceInfo {
public:
    explicit CDeviceInfo(SCreateSetInfo& info);
    ~CDeviceInfo() override;
    // The destructor deletes raw pointers, so a copy would delete the same objects a second time.
    CDeviceInfo(const CDeviceInfo&) = delete;
    CDeviceInfo& operator=(const CDeviceInfo&) = delete;

    // Can differ from the type in the creation info: the constructor turns star types into cascade
    // ones when star networking is off.
    EnPrcSetCnntType GetPrcSetCnntType() override { return EnPrcSetCnntType(m_cnntType); }
    EnPrcClass GetPrcClass() override { return EnPrcClass(m_prcClass); }
    EnPrcSubClass GetPrcSubClass() override { return EnPrcSubClass(m_prcSubClass); }
    uint32_t GetPrcType() override { return uint32_t(m_prcType); }
    bool IsPrcSimulate() override { return m_cnntType == enCnntSimulate; }
    IProcessorInfo* GetProcessorInfo() override { return m_pProcessorInfo; }
    IReceiverInfo* GetReceiverInfo() override { return m_pReceiverInfo; }
    IFuncCardInfo* GetFuncCardInfo() override { return m_pFuncCardInfo; }
    IFiberSRInfo* GetFiberSRInfo() override { return m_pFiberSRInfo; }
    // Lent, not given: the record lives as long as the holder.
    virtual SPlayBoxDiscoveryInfo* GetPlayBoxDiscoveryInfo() { return m_pPlayBoxInfo; }

    // A holder without its processor object cannot serve a set.
    bool IsComplete() const { return m_pProcessorInfo != nullptr; }

    bool DeleteAllSenderInfo();
    bool DeleteAllRcvInfo();
    bool DeleteAllFunCardInfo();
    bool DeleteAllModuleInfo();
    bool DeleteAllModuleMonitorInfo();
    bool DeleteInvalidRcvInfo();
    bool DeleteInvalidFunCardInfo();
    bool DeleteInvalidModuleInfo();
    bool DeleteInvalidModuleMonitorInfo();

private:
    bool HasFamilyView();

    int32_t m_cnntType;
    int32_t m_prcClass;
    int32_t m_prcSubClass;
    int32_t m_prcType;
    SPlayBoxDiscoveryInfo* m_pPlayBoxInfo;
    // Null for a processor class that is not served.
    IProcessorInfo* m_pProcessorInfo;
    IReceiverInfo* m_pReceiverInfo;
    IFuncCardInfo* m_pFuncCardInfo;
    IFiberSRInfo* m_pFiberSRInfo;
};
