/*
 * Derives the per-group PSC figures that size a parallel cabinet's tables, and gives each data
 * group its place in them. Only initialised modules in groups 1 to 128 count towards the stored
 * totals. Those totals are a snapshot: CalMaxPscAndValidGroup must run again after the modules
 * change, while the group queries scan the list on each call.
 */
#include "ShapeModuleParallelAllRectInfo.h"

#include <algorithm>

bool CmpParallelRectType(const CParallelRect* a, const CParallelRect* b) {
    return CShapeModuleParallelAllRectInfo::CmpRectType(a, b);
}
bool CmpParallelRectIndex(const CParallelRect* a, const CParallelRect* b) {
    return CShapeModuleParallelAllRectInfo::CmpRectIndex(a, b);
}
bool CmpParallelGroup(const CParallelRect* a, const CParallelRect* b) {
    return CShapeModuleParallelAllRectInfo::CmpGroup(a, b);
}
bool CmpParallelIndexInGroup(const CParallelRect* a, const CParallelRect* b) {
    return CShapeModuleParallelAllRectInfo::CmpIndexInGroup(a, b);
}

void CShapeModuleParallelAllRectInfo::CalMaxPscAndValidGroup() {
    int64_t sums[129] = {};
    for (const auto& r : m_rects)
        if (r->IsInited() && r->GetGroupIndex() >= 1 && r->GetGroupIndex() <= 128)
            sums[r->GetGroupIndex()] += r->GetPsc();
    int64_t max = sums[1];
    int groups = 0;
    for (int g = 1; g <= 128; ++g) {
        max = std::max(max, sums[g]);
        if (sums[g] != 0) ++groups;
    }
    // A largest sum of 40 becomes 48, 32 stays 32 and 0 becomes 16.
    if (max == 0 || max % 16 != 0) max = (max / 16) * 16 + 16;
    m_maxPscFull = static_cast<int>(std::min<int64_t>(max, INT32_MAX));
    m_validGroups = groups;
}

int CShapeModuleParallelAllRectInfo::GetPscInGroup(int group) const {
    if (group > 128) return 0;
    int64_t sum = 0;
    for (const auto& r : m_rects)
        if (r->IsInited() && r->GetGroupIndex() == group) sum += r->GetPsc();
    return static_cast<int>(sum);
}

int CShapeModuleParallelAllRectInfo::GetRealGroupIndexInData(int group) const {
    if (group > 128) return 0;
    // The place among the groups that modules in use carry, whatever their PSC.
    bool carried[129] = {};
    for (const auto& r : m_rects)
        if (r->IsInited() && r->GetGroupIndex() >= 1 && r->GetGroupIndex() <= 128)
            carried[r->GetGroupIndex()] = true;
    int n = 0;
    // With groups 1, 3 and 7 carried, group 7 gets place 2. A group with zero PSC counts here but
    // not in m_validGroups, so a place can reach that count; the conversion then raises it.
    for (int g = 1; g < group; ++g)
        if (carried[g]) ++n;
    return n;
}

void CShapeModuleParallelAllRectInfo::ChangeModuleIndex(int) {
    int n = 0;
    for (auto& r : m_rects) r->SetModuleIndex(n++);
}

void CShapeModuleParallelAllRectInfo::Copy(const CShapeModuleParallelAllRectInfo* src) {
    if (!src || src == this) return;
    m_maxPscFull = 0;
    m_validGroups = 0;
    CopyRects(*src);
}
