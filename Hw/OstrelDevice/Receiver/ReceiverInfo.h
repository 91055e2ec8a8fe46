#pragma once
// What the engine knows about the receiving cards behind a set's senders:
// one record per detected card, kept in (sender, port, receiver) order, and
// the module-state and module-monitor records of those cards.
#include <cstdint>
#include <vector>

#include "IDeviceObjects.h"
#include "OstrelDeviceExport.h"

class OSTRELDEVICE_EXPORT CReceiverInfo : public IReceiverInfo {
public:
    static constexpr int kBlockLen = 276;

    CReceiverInfo() = default;
    CReceiverInfo(const CReceiverInfo&) = delete;
    CReceiverInfo& operator=(const CReceiverInfo&) = delete;

    bool IsAllQuorvaneRcv(uint32_t sender, int port) override;
    bool IsAllSupportChromaCalibration(uint32_t sender, int port) override;
    bool IsAllSupport14BitCali(uint32_t sender, int port) override;
    bool IsAllSupport14BitLowBrightCali(uint32_t sender, int port) override;
    bool IsAllSupport14BitMultiCali(uint32_t sender, int port) override;
    bool IsAllSupport16BitFccl(uint32_t sender, int port) override;
    bool IsSupportPreSavePicture() override;
    bool IsAllSupportPreSavePicture(uint32_t sender, int port) override;
    bool IsSupportFactoryCalibrationCoef() override;
    bool IsAllSupportFactoryCalibrationCoef(uint32_t sender, int port) override;
    bool IsSupportFactoryRcvParam(uint32_t sender, int port, int receiver) override;
    bool IsAllSupportFactoryRcvParam(uint32_t sender, int port) override;
    bool IsAllSupportMultiBlendline(uint32_t sender, int port, int& segments,
                                    int& subCount) override;
    int GetSupportCalibrationLen(uint32_t sender, int port, int receiver, bool small) override;
    bool DeleteAllRcvInfo() override;
    int GetRcvCount() override { return int(m_vecRcvInfo.size()); }
    int GetRcvCountByIndex(uint32_t sender, int port) override;
    int GetRcvCountByIndex(uint32_t sender, int port, int receiver) override;
    int GetRcvModuleCount() override { return int(m_vecModuleState.size()); }
    int GetRcvModuleMonitorCount() override { return int(m_vecModuleMonitor.size()); }
    int GetRcvModuleCountByIndex(uint32_t sender, int port, int receiver) override;
    int GetRcvModuleCountByID(uint32_t sender, int port, int receiver) override;
    SRect GetRcvsBound(uint32_t sender, int port, int receiver) override;
    SRcvCardInfo* GetRcvInfo(int position) override;
    SRcvCardInfo* GetRcvInfoByIndex(uint32_t sender, int port, int receiver) override;
    SRcvCardInfo* GetRcvInfoByID(uint32_t sender, int port, int receiver) override;
    SRcvModuleStateInfo* GetRcvModuleStateInfo(int position) override;
    SRcvModuleStateInfo* GetRcvModuleStateInfoByIndex(uint32_t sender, int port,
                                                      int receiver) override;
    SRcvModuleStateInfo* GetRcvModuleInfoByID(uint32_t sender, int port, int receiver) override;
    SRcvModuleMonitorInfo* GetRcvModuleMonitorInfo(int position) override;
    SRcvModuleMonitorInfo* GetRcvModuleMonitorInfoByIndex(uint32_t sender, int port,
                                                          int receiver) override;
    SRcvModuleMonitorInfo* GetRcvModuleMonitorInfoByID(uint32_t sender, int port,
                                                       int receiver) override;
    ~CReceiverInfo() override;

    bool AddRcvInfo(SRcvCardInfo* info) override;
    bool AddRcvModuleStateInfo(SRcvModuleStateInfo* info) override;
    bool AddRcvModuleMonitorInfo(SRcvModuleMonitorInfo* info) override;
    bool DeleteRcvInfoByID(uint32_t sender, int port, int receiver) override;
    bool DeleteRcvInfoByIndex(uint32_t sender, int port, int receiver) override;
    bool DeleteAllRcvModuleStateInfo() override;
    bool DeleleRcvModuleStateInfoByIndex(uint32_t sender, int port, int receiver) override;
    bool DeleleRcvModuleStateInfoByID(uint32_t sender, int port, int receiver) override;
    bool DeleteAllRcvModuleMonitorInfo() override;
    bool DeleleRcvModuleMonitorInfoByIndex(uint32_t sender, int port, int receiver) override;
    bool DeleteRcvModuleMonitorInfoByID(uint32_t sender, int port, int receiver) override;
    int GetRcvCountByID(uint32_t sender, int port) override;
    int GetRcvCountByID(uint32_t sender, int port, int receiver) override;
    void GetRcvInfosByIndex(uint32_t sender, int port, int receiver,
                            std::vector<SRcvCardInfo*>& out) override;
    void GetRcvInfosByID(uint32_t sender, int port, int receiver,
                         std::vector<SRcvCardInfo*>& out) override;
    bool IsAllAmbrovelRcv(uint32_t sender, int port, int receiver) override;
    bool IsAllCendrovanRcv(uint32_t sender, int port, int receiver) override;
    bool IsAllHalmerinRcv(uint32_t sender, int port, int receiver) override;
    bool IsAllRostivaRcv(uint32_t sender, int port, int receiver) override;
    bool IsAllPemmarelRcv(uint32_t sender, int port, int receiver) override;
    void GetRcvModuleInfosByID(uint32_t sender, int port, int receiver,
                               std::vector<SRcvModuleStateInfo*>& out) override;
    bool GetModuleSizeFromRcvParam(uint32_t sender, int port, uint16_t module, int& width,
                                   int& height) override;

    // Decodes a card information block into the record, which is zeroed
    // first; the caller sets sender, port and receiver index afterwards.
    static void InitRcvBuf08Ex(const unsigned char block[kBlockLen], SRcvCardInfo* info);
    void SortRcvInfoByIndex();
    void SortModuleStateInfoByIndex() {}
    void SortModuleMonitorInfoByIndex() {}

private:
    template <class Test>
    bool AllMatching(uint32_t sender, int port, int receiver, bool whenEmpty, Test test) const;

    std::vector<SRcvCardInfo*> m_vecRcvInfo;
    std::vector<SRcvModuleStateInfo*> m_vecModuleState;
    std::vector<SRcvModuleMonitorInfo*> m_vecModuleMonitor;
};
