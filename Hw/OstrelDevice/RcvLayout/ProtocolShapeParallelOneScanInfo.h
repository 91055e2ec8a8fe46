#pragma once
// The data groups of one scan of a parallel-wired shaped cabinet.
#include <cstdint>
#include <memory>
#include <vector>

#include "OstrelDeviceExport.h"
#include "ProtocolShapeParallelOneGroupInfo.h"

class OSTRELDEVICE_EXPORT CProtocolShapeParallelOneScanInfo {
public:
    CProtocolShapeParallelOneScanInfo() = default;
    CProtocolShapeParallelOneScanInfo(const CProtocolShapeParallelOneScanInfo& other) {
        Copy(&other);
    }
    CProtocolShapeParallelOneScanInfo& operator=(const CProtocolShapeParallelOneScanInfo&) = delete;

    int GetScanIndex() const { return m_scanIndex; }
    void SetScanIndex(int v) { m_scanIndex = v; }
    // Group tables with group indexes 0 to groupCount - 1, every slot void.
    void CreateAllGroupPtrVec(int groupCount, int pscMax, int channels);
    void DeleteAllGroupPtrVec() { m_groups.clear(); }
    int GetGroupInfoVecCount() const { return static_cast<int>(m_groups.size()); }
    CProtocolShapeParallelOneGroupInfo* QureyGroupInfoByIndex(int i) const;
    CProtocolShapeParallelOneGroupInfo* QureyGroupInfoByGroup(int group) const;
    void SetProtocolData(int group, int groupPsc, const SPixelSequenceEx& entry);
    void SetVoidPosition();
    void GetProtocolData_MBI(uint8_t* buffer, int length) const;
    void GetProtocolData_MY(uint8_t* buffer, int length) const;
    void Copy(const CProtocolShapeParallelOneScanInfo* src);

private:
    int m_scanIndex = 0;
    std::vector<std::unique_ptr<CProtocolShapeParallelOneGroupInfo>> m_groups;
};
