#pragma once
// The card-side tables of a serially wired shaped cabinet: for every scan
// and data group the cabinet pixel at each position of the chain (pixel
// table) and the driver outputs of each position (pin table).
#include <cstdint>
#include <memory>
#include <vector>

#include "OstrelDeviceExport.h"
#include "ProtocolShapeSerialOneScanInfo.h"

class OSTRELDEVICE_EXPORT CProtocolShapeModuleSerialInfo {
public:
    int GetPscMaxMax() const { return m_pscMaxMax; }
    void SetPscMaxMax(int v) { m_pscMaxMax = v; }
    int GetPscFullMax() const { return m_pscFullMax; }
    void SetPscFullMax(int v) { m_pscFullMax = v; }
    int GetScanCount() const { return m_scanCount; }
    void SetScanCount(int v) { m_scanCount = v; }
    int GetGroupCount() const { return m_groupCount; }
    void SetGroupCount(int v) { m_groupCount = v; }
    uint8_t GetSendType() const { return m_sendType; }
    void SetSendType(uint8_t v) { m_sendType = v; }

    // Scan tables 0 to scan count - 1 from the four numbers, every slot fresh.
    void CreateAllScanPtrVec();
    void DeleteAllScanPtrVec() { m_scans.clear(); }
    int GetScanInfoVecCount() const { return static_cast<int>(m_scans.size()); }
    CProtocolShapeSerialOneScanInfo* QureyScanInfoByIndex(int i) const;
    CProtocolShapeSerialOneScanInfo* QureyScanInfoByScan(int scan) const;
    void DealPinDataBySendType();
    // Stored in the scan the entry names and its group; dropped when either
    // table is missing.
    void SetProtocolPixelData(int group, int pscFullTotal, int pscMaxTotal, int slot,
                              const SPixelSequenceEx& entry);
    void SetProtocolPinData(int group, int shift, const SPinPositionInfo& entry);
    // Nothing is written for a null buffer or beyond length.
    void GetProtocolPixelData(uint8_t* buffer, int length) const;
    // Marks the pins it lists: asked for once per conversion.
    void GetProtocolPinData(uint8_t* buffer, int length);
    void Copy(const CProtocolShapeModuleSerialInfo* src);

private:
    int m_pscMaxMax = 0;
    int m_pscFullMax = 0;
    int m_scanCount = 0;
    int m_groupCount = 0;
    uint8_t m_sendType = 0;
    std::vector<std::unique_ptr<CProtocolShapeSerialOneScanInfo>> m_scans;
};
