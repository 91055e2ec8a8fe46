#include "ProtocolMultiAllGroupManager.h"

#include <algorithm>

bool CmpGroupXOffset(const CProtocolMultiOneGroupInfo* a, const CProtocolMultiOneGroupInfo* b) {
    return groupoffset::Column(a->GetMultiGroupOffset()) <
           groupoffset::Column(b->GetMultiGroupOffset());
}

bool CmpGroupYOffset(const CProtocolMultiOneGroupInfo* a, const CProtocolMultiOneGroupInfo* b) {
    return groupoffset::Row(a->GetMultiGroupOffset()) < groupoffset::Row(b->GetMultiGroupOffset());
}

void CProtocolMultiAllGroupManager::CreateAllGroupPtrVec(int count) {
    m_groups.clear();
    for (int i = 0; i < count; ++i)
        m_groups.push_back(std::make_unique<CProtocolMultiOneGroupInfo>());
}

CProtocolMultiOneGroupInfo* CProtocolMultiAllGroupManager::QureyOneGroupOffsetInfo(int i) const {
    if (i < 0 || i >= static_cast<int>(m_groups.size())) return nullptr;
    return m_groups[static_cast<size_t>(i)].get();
}

void CProtocolMultiAllGroupManager::ReSortDataGroupInfo() {
    std::stable_sort(m_groups.begin(), m_groups.end(), [](const auto& a, const auto& b) {
        return CmpGroupXOffset(a.get(), b.get());
    });
    std::stable_sort(m_groups.begin(), m_groups.end(), [](const auto& a, const auto& b) {
        return CmpGroupYOffset(a.get(), b.get());
    });
}

uint32_t CProtocolMultiAllGroupManager::GetGroupOffsetData(uint8_t* out, int length) const {
    if (!out) return 0xE0830001u;
    int64_t at = 0;
    for (const auto& g : m_groups) {
        if (at + CProtocolMultiOneGroupInfo::kRecordLen > length) break;
        g->GetGroupOffsetData(out + at, CProtocolMultiOneGroupInfo::kRecordLen);
        at += CProtocolMultiOneGroupInfo::kRecordLen;
    }
    return 0;
}

void CProtocolMultiAllGroupManager::Copy(const CProtocolMultiAllGroupManager* src) {
    if (!src || src == this) return;
    std::vector<std::unique_ptr<CProtocolMultiOneGroupInfo>> groups;
    for (const auto& g : src->m_groups) {
        auto copy = std::make_unique<CProtocolMultiOneGroupInfo>();
        copy->Copy(g.get());
        groups.push_back(std::move(copy));
    }
    m_groups = std::move(groups);
}
