#pragma once
// The group offsets of a card, one record per data group.
#include <cstdint>
#include <memory>
#include <vector>

#include "OstrelDeviceExport.h"
#include "ProtocolMultiOneGroupInfo.h"

bool CmpGroupXOffset(const CProtocolMultiOneGroupInfo* a, const CProtocolMultiOneGroupInfo* b);
bool CmpGroupYOffset(const CProtocolMultiOneGroupInfo* a, const CProtocolMultiOneGroupInfo* b);

class OSTRELDEVICE_EXPORT CProtocolMultiAllGroupManager {
public:
    void CreateAllGroupPtrVec(int count);
    void DeleteAllGroupPtrVec() { m_groups.clear(); }
    int GetGroupInfoVecCount() const { return static_cast<int>(m_groups.size()); }
    CProtocolMultiOneGroupInfo* QureyOneGroupOffsetInfo(int i) const;
    // By row, and by column within a row; unassigned groups end up last.
    void ReSortDataGroupInfo();
    // Record k at byte 6k for every record that still fits whole.
    uint32_t GetGroupOffsetData(uint8_t* out, int length) const;
    void Copy(const CProtocolMultiAllGroupManager* src);

private:
    std::vector<std::unique_ptr<CProtocolMultiOneGroupInfo>> m_groups;
};
