#include "ProtocalShapeModuleParallelInfo.h"

#include <algorithm>
#include <climits>

void CProtocalShapeModuleParallelInfo::CreateAllScanPtrVec() {
    m_scans.clear();
    for (int s = 0; s < m_scanCount; ++s) {
        auto scan = std::make_unique<CProtocolShapeParallelOneScanInfo>();
        scan->SetScanIndex(s);
        scan->CreateAllGroupPtrVec(m_groupCount, m_pscMax, m_channels);
        m_scans.push_back(std::move(scan));
    }
}

CProtocolShapeParallelOneScanInfo* CProtocalShapeModuleParallelInfo::QureyScanInfoByIndex(
    int i) const {
    if (i < 0 || i >= static_cast<int>(m_scans.size())) return nullptr;
    return m_scans[static_cast<size_t>(i)].get();
}

CProtocolShapeParallelOneScanInfo* CProtocalShapeModuleParallelInfo::QureyScanInfoByScan(
    int scan) const {
    for (const auto& s : m_scans)
        if (s->GetScanIndex() == scan) return s.get();
    return nullptr;
}

void CProtocalShapeModuleParallelInfo::SetProtocolData(int group, int groupPsc,
                                                       const SPixelSequenceEx& entry) {
    if (CProtocolShapeParallelOneScanInfo* s = QureyScanInfoByScan(entry.scan))
        s->SetProtocolData(group, groupPsc, entry);
}

void CProtocalShapeModuleParallelInfo::SetOneGroupOffset(int group, int step) {
    for (auto& s : m_scans)
        for (int i = 0; i < s->GetGroupInfoVecCount(); ++i) {
            CProtocolShapeParallelOneGroupInfo* g = s->QureyGroupInfoByIndex(i);
            if (g->GetGroupIndex() == group)
                g->SetOffset(static_cast<int>(std::max<int64_t>(
                    INT_MIN, std::min<int64_t>(int64_t(g->GetOffset()) + step, INT_MAX))));
        }
}

void CProtocalShapeModuleParallelInfo::SetVoidPosition() {
    if (m_sendType == 0 || m_sendType == 3) return;
    for (auto& s : m_scans) s->SetVoidPosition();
}

void CProtocalShapeModuleParallelInfo::GetProtocolPixelData_MBI(uint8_t* buffer, int length) const {
    if (!buffer) return;
    for (const auto& s : m_scans) s->GetProtocolData_MBI(buffer, length);
}

void CProtocalShapeModuleParallelInfo::GetProtocolPixelData_MY(uint8_t* buffer, int length) const {
    if (!buffer) return;
    for (const auto& s : m_scans) s->GetProtocolData_MY(buffer, length);
}

void CProtocalShapeModuleParallelInfo::Copy(const CProtocalShapeModuleParallelInfo* src) {
    if (!src || src == this) return;
    m_pscMax = src->m_pscMax;
    m_scanCount = src->m_scanCount;
    m_groupCount = src->m_groupCount;
    m_channels = src->m_channels;
    m_sendType = src->m_sendType;
    std::vector<std::unique_ptr<CProtocolShapeParallelOneScanInfo>> scans;
    for (const auto& s : src->m_scans)
        scans.push_back(std::make_unique<CProtocolShapeParallelOneScanInfo>(*s));
    m_scans = std::move(scans);
}
