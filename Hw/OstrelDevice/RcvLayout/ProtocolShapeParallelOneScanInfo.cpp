#include "ProtocolShapeParallelOneScanInfo.h"

void CProtocolShapeParallelOneScanInfo::CreateAllGroupPtrVec(int groupCount, int pscMax,
                                                             int channels) {
    m_groups.clear();
    for (int g = 0; g < groupCount; ++g) {
        auto group = std::make_unique<CProtocolShapeParallelOneGroupInfo>();
        group->SetGroupIndex(g);
        group->CreatePositionData(pscMax, groupCount, channels);
        m_groups.push_back(std::move(group));
    }
}

CProtocolShapeParallelOneGroupInfo* CProtocolShapeParallelOneScanInfo::QureyGroupInfoByIndex(
    int i) const {
    if (i < 0 || i >= static_cast<int>(m_groups.size())) return nullptr;
    return m_groups[static_cast<size_t>(i)].get();
}

CProtocolShapeParallelOneGroupInfo* CProtocolShapeParallelOneScanInfo::QureyGroupInfoByGroup(
    int group) const {
    for (const auto& g : m_groups)
        if (g->GetGroupIndex() == group) return g.get();
    return nullptr;
}

void CProtocolShapeParallelOneScanInfo::SetProtocolData(int group, int groupPsc,
                                                        const SPixelSequenceEx& entry) {
    if (CProtocolShapeParallelOneGroupInfo* g = QureyGroupInfoByGroup(group))
        g->SetProtocolData(groupPsc, entry);
}

void CProtocolShapeParallelOneScanInfo::SetVoidPosition() {
    for (auto& g : m_groups) g->SetVoidPosition();
}

void CProtocolShapeParallelOneScanInfo::GetProtocolData_MBI(uint8_t* buffer, int length) const {
    for (const auto& g : m_groups) g->GetProtocolData_MBI(m_scanIndex, buffer, length);
}

void CProtocolShapeParallelOneScanInfo::GetProtocolData_MY(uint8_t* buffer, int length) const {
    for (const auto& g : m_groups) g->GetProtocolData_MY(m_scanIndex, buffer, length);
}

void CProtocolShapeParallelOneScanInfo::Copy(const CProtocolShapeParallelOneScanInfo* src) {
    if (!src || src == this) return;
    m_scanIndex = src->m_scanIndex;
    std::vector<std::unique_ptr<CProtocolShapeParallelOneGroupInfo>> groups;
    for (const auto& g : src->m_groups)
        groups.push_back(std::make_unique<CProtocolShapeParallelOneGroupInfo>(*g));
    m_groups = std::move(groups);
}
