#pragma once
// The card-side pixel table of a parallel-wired shaped cabinet: for every
// scan and data group, the cabinet pixel at each position of the chain.
#include <cstdint>
#include <memory>
#include <vector>

#include "OstrelDeviceExport.h"
#include "ProtocolShapeParallelOneScanInfo.h"

class OSTRELDEVICE_EXPORT CProtocalShapeModuleParallelInfo {
public:
    int GetPscMax() const { return m_pscMax; }
    void SetPscMax(int v) { m_pscMax = v; }
    int GetScanCount() const { return m_scanCount; }
    void SetScanCount(int v) { m_scanCount = v; }
    int GetGroupCount() const { return m_groupCount; }
    void SetGroupCount(int v) { m_groupCount = v; }
    int GetChannals() const { return m_channels; }
    void SetChannals(int v) { m_channels = v; }
    uint8_t GetSendType() const { return m_sendType; }
    void SetSendType(uint8_t v) { m_sendType = v; }

    // Scan tables 0 to scan count - 1 from the four numbers, every slot void.
    void CreateAllScanPtrVec();
    void DeleteAllScanPtrVec() { m_scans.clear(); }
    int GetScanInfoVecCount() const { return static_cast<int>(m_scans.size()); }
    CProtocolShapeParallelOneScanInfo* QureyScanInfoByIndex(int i) const;
    CProtocolShapeParallelOneScanInfo* QureyScanInfoByScan(int scan) const;
    // Stored in the scan the entry names and its group g; dropped when
    // either table is missing.
    void SetProtocolData(int group, int groupPsc, const SPixelSequenceEx& entry);
    void SetOneGroupOffset(int group, int step);
    // Nothing for send types 0 and 3.
    void SetVoidPosition();
    // Nothing is written at or beyond length.
    void GetProtocolPixelData_MBI(uint8_t* buffer, int length) const;
    void GetProtocolPixelData_MY(uint8_t* buffer, int length) const;
    void Copy(const CProtocalShapeModuleParallelInfo* src);

private:
    int m_pscMax = 0;
    int m_scanCount = 0;
    int m_groupCount = 0;
    int m_channels = 0;
    uint8_t m_sendType = 0;
    std::vector<std::unique_ptr<CProtocolShapeParallelOneScanInfo>> m_scans;
};
