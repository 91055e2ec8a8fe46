/*
 * Owns the group tables of one scan, passes settings to the group they name and interleaves the
 * groups' entries in the output tables. CreateAllGroupPtrVec comes first, then pin numbering and
 * the setters, then the two writers. Both writers walk blocks, runs and groups in the same order,
 * and the groups advance one shared entry counter.
 */
#include "ProtocolShapeSerialOneScanInfo.h"

#include <algorithm>

namespace {

constexpr int kBlock = 4;  // groups listed together
constexpr int kRun = 64;   // positions of one group before the next group's

}  // namespace

// The scan index is copied into each group here, so SetScanIndex has to be called before. Pointers
// to earlier groups become invalid, and a count of zero or less leaves no groups.
void CProtocolShapeSerialOneScanInfo::CreateAllGroupPtrVec(int groupCount, int pinSlots,
                                                           int positionSlots) {
    m_groups.clear();
    for (int g = 0; g < groupCount; ++g) {
        auto group = std::make_unique<CProtocolShapeSerialOneGroupInfo>();
        group->SetGroupIndex(g);
        group->SetScanIndex(m_scanIndex);
        group->SetGroupCount(groupCount);
        group->CreatePositionData(positionSlots);
        group->CreatePinData(pinSlots);
        m_groups.push_back(std::move(group));
    }
}

CProtocolShapeSerialOneGroupInfo* CProtocolShapeSerialOneScanInfo::QureyGroupInfoByIndex(
    int i) const {
    if (i < 0 || i >= static_cast<int>(m_groups.size())) return nullptr;
    return m_groups[static_cast<size_t>(i)].get();
}

// Searches by the group's own index rather than its place in the vector, and the first match wins.
// The setters below go through it, so an entry for an unknown group is dropped.
CProtocolShapeSerialOneGroupInfo* CProtocolShapeSerialOneScanInfo::QureyGroupInfoByGroup(
    int group) const {
    for (const auto& g : m_groups)
        if (g->GetGroupIndex() == group) return g.get();
    return nullptr;
}

void CProtocolShapeSerialOneScanInfo::DealPinDataBySendType(uint8_t sendType) {
    for (auto& g : m_groups) {
        // 1 selects the chip by chip numbering; all other send types number the pins in slot
        // order.
        if (sendType == 1)
            g->DealPinData_MBI();
        else
            g->DealPinData_MY();
    }
}

void CProtocolShapeSerialOneScanInfo::SetProtocolPixelData(int group, int pscFullTotal,
                                                           int pscMaxTotal, int slot,
                                                           const SPixelSequenceEx& entry) {
    if (CProtocolShapeSerialOneGroupInfo* g = QureyGroupInfoByGroup(group))
        g->SetProtocolPixelData(pscFullTotal, pscMaxTotal, slot, entry);
}

void CProtocolShapeSerialOneScanInfo::SetProtocolPinData(int group, int shift,
                                                         const SPinPositionInfo& entry) {
    if (CProtocolShapeSerialOneGroupInfo* g = QureyGroupInfoByGroup(group))
        g->SetProtocolPinData(shift, entry);
}

void CProtocolShapeSerialOneScanInfo::GetProtocolPixelData(uint8_t* buffer, int64_t length,
                                                           int64_t& written) const {
    const size_t n = m_groups.size();
    for (size_t first = 0; first < n; first += kBlock) {
        const size_t last = std::min(first + kBlock, n);
        // With six groups of 130 positions, groups 0 to 3 each give positions 0-63, then 64-127,
        // then 128-129; only then do groups 4 and 5 start.
        for (int start = 0; start < BlockSlots(first, last); start += kRun)
            for (size_t g = first; g < last; ++g)
                m_groups[g]->GetProtocolPixelData(buffer, length, written, start, kRun);
    }
}

void CProtocolShapeSerialOneScanInfo::GetProtocolPinData(uint8_t* buffer, int64_t length,
                                                         int64_t& written) {
    const size_t n = m_groups.size();
    for (size_t first = 0; first < n; first += kBlock) {
        const size_t last = std::min(first + kBlock, n);
        std::vector<CProtocolShapeSerialOneGroupInfo::SPinIndex> index(last - first);
        // Indexed once per block, before its first run: the index carries the spare cursor and the
        // pixels already listed from one run to the next.
        for (size_t g = first; g < last; ++g) m_groups[g]->BuildPinIndex(index[g - first]);
        for (int start = 0; start < BlockSlots(first, last); start += kRun)
            for (size_t g = first; g < last; ++g)
                m_groups[g]->GetProtocolPinData(buffer, length, written, start, kRun,
                                                index[g - first]);
        // The block done: its groups' spare pins no position listed.
        for (size_t g = first; g < last; ++g)
            m_groups[g]->GetProtocolPinDataEx(buffer, length, written);
    }
}

// The longest group decides how many runs the block gets; shorter ones add nothing to the later
// runs.
int CProtocolShapeSerialOneScanInfo::BlockSlots(size_t first, size_t last) const {
    int slots = 0;
    for (size_t g = first; g < last; ++g) slots = std::max(slots, m_groups[g]->GetPscMaxMax());
    return slots;
}

void CProtocolShapeSerialOneScanInfo::Copy(const CProtocolShapeSerialOneScanInfo* src) {
    if (!src || src == this) return;
    m_scanIndex = src->m_scanIndex;
    // Each group is cloned, marks included, and the present groups are replaced only once all
    // clones exist.
    std::vector<std::unique_ptr<CProtocolShapeSerialOneGroupInfo>> groups;
    for (const auto& g : src->m_groups)
        groups.push_back(std::make_unique<CProtocolShapeSerialOneGroupInfo>(*g));
    m_groups = std::move(groups);
}
