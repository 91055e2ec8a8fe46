#pragma once
// The data groups of one scan of a serially wired shaped cabinet.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "OstrelDeviceExport.h"
#include "ProtocolShapeSerialOneGroupInfo.h"

class OSTRELDEVICE_EXPORT CProtocolShapeSerialOneScanInfo {
public:
    CProtocolShapeSerialOneScanInfo() = default;
    CProtocolShapeSerialOneScanInfo(const CProtocolShapeSerialOneScanInfo& other) { Copy(&other); }
    CProtocolShapeSerialOneScanInfo& operator=(const CProtocolShapeSerialOneScanInfo&) = delete;

    int GetScanIndex() const { return m_scanIndex; }
    void SetScanIndex(int v) { m_scanIndex = v; }
    // Group tables 0 to groupCount - 1 of this scan, every slot fresh.
    void CreateAllGroupPtrVec(int groupCount, int pinSlots, int positionSlots);
    void DeleteAllGroupPtrVec() { m_groups.clear(); }
    int GetGroupInfoVecCount() const { return static_cast<int>(m_groups.size()); }
    CProtocolShapeSerialOneGroupInfo* QureyGroupInfoByIndex(int i) const;
    CProtocolShapeSerialOneGroupInfo* QureyGroupInfoByGroup(int group) const;
    void DealPinDataBySendType(uint8_t sendType);
    void SetProtocolPixelData(int group, int pscFullTotal, int pscMaxTotal, int slot,
                              const SPixelSequenceEx& entry);
    void SetProtocolPinData(int group, int shift, const SPinPositionInfo& entry);
    // The scan's part of each table, groups in blocks of four and positions
    // in runs of 64; written counts the table's entries across scans.
    void GetProtocolPixelData(uint8_t* buffer, int64_t length, int64_t& written) const;
    void GetProtocolPinData(uint8_t* buffer, int64_t length, int64_t& written);
    void Copy(const CProtocolShapeSerialOneScanInfo* src);

private:
    int BlockSlots(std::size_t first, std::size_t last) const;

    int m_scanIndex = 0;
    std::vector<std::unique_ptr<CProtocolShapeSerialOneGroupInfo>> m_groups;
};
