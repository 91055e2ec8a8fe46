/*
 * Works out PSC sums per data group over the modules in use and keeps the largest of them as the
 * list's results. CalMaxPscAndValidGroup takes its sums from GroupSums and stores them, while the
 * per-group getters walk the rectangles anew on each call. After a rectangle changes, the stored
 * results hold the old state until the calculation runs again.
 */
#include "ShapeModuleSerailAllRectInfo.h"

#include <algorithm>
#include <climits>

bool CmpSerailRectType(const CSerailRect* a, const CSerailRect* b) {
    return CShapeModuleSerailAllRectInfo::CmpRectType(a, b);
}
bool CmpSerailRectIndex(const CSerailRect* a, const CSerailRect* b) {
    return CShapeModuleSerailAllRectInfo::CmpRectIndex(a, b);
}
bool CmpSerailGroup(const CSerailRect* a, const CSerailRect* b) {
    return CShapeModuleSerailAllRectInfo::CmpGroup(a, b);
}
bool CmpSerailIndexInGroup(const CSerailRect* a, const CSerailRect* b) {
    return CShapeModuleSerailAllRectInfo::CmpIndexInGroup(a, b);
}

namespace {

// Saturates, since a sum of many int values can leave the int range and would not keep its value
// when narrowed.
int Clamp(int64_t v) {
    return static_cast<int>(std::max<int64_t>(INT_MIN, std::min<int64_t>(v, INT_MAX)));
}

}  // namespace

void CShapeModuleSerailAllRectInfo::GroupSums(int64_t full[129], int64_t max[129]) const {
    // The group number is the index, so 129 places are needed and place 0 stays zero.
    std::fill(full, full + 129, 0);
    std::fill(max, max + 129, 0);
    for (const auto& r : m_rects) {
        const int g = r->GetGroupIndex();
        if (!r->IsInited() || g < 1 || g > 128) continue;
        full[g] += r->GetPscFull();
        max[g] += r->GetPscMax();
    }
}

void CShapeModuleSerailAllRectInfo::CalMaxPscAndValidGroup(int channels) {
    int64_t full[129], max[129];
    GroupSums(full, max);
    int64_t F = 0, M = 0;
    int groups = 0;
    for (int g = 1; g <= 128; ++g) {
        F = std::max(F, full[g]);
        M = std::max(M, max[g]);
        if (full[g] != 0) ++groups;
    }
    // A full sum of 50 becomes 60 with 12 channels and 64 without the flag; exact multiples stay,
    // and 0 becomes one whole chip. Channels below 1 count as 1, which keeps the division valid.
    if (m_bRealPin) {
        const int64_t c = std::max(channels, 1);
        if (F == 0 || F % c != 0) F = (F / c + 1) * c;
    } else if (F == 0 || F % 16 != 0) {
        F = (F / 16) * 16 + 16;
    }
    m_maxPscFull = Clamp(F);
    m_maxPscMax = Clamp(M);
    m_validGroups = groups;
}

int CShapeModuleSerailAllRectInfo::GetRealGroupIndexInData(int group) const {
    if (group > 128) return 0;
    // The place among the groups that modules in use carry, whatever their
    // pins; 0 and below give the number of such groups.
    bool carried[129] = {};
    for (const auto& r : m_rects)
        if (r->IsInited() && r->GetGroupIndex() >= 1 && r->GetGroupIndex() <= 128)
            carried[r->GetGroupIndex()] = true;
    // With groups 2, 5 and 9 carried, group 5 gives 1, group 9 gives 2 and group 0 gives 3. A
    // group nobody carries, such as 6, also gives 2.
    const int end = group <= 0 ? 129 : group;
    int n = 0;
    for (int g = 1; g < end; ++g)
        if (carried[g]) ++n;
    return n;
}

int CShapeModuleSerailAllRectInfo::GetPscMaxInGroup(int group) const {
    if (group > 128) return 0;
    int64_t sum = 0;
    for (const auto& r : m_rects)
        if (r->IsInited() && r->GetGroupIndex() == group) sum += r->GetPscFull();
    return Clamp(sum);
}

int CShapeModuleSerailAllRectInfo::GetPscFullInGroup(int group) const {
    if (group > 128) return 0;
    int64_t sum = 0;
    for (const auto& r : m_rects)
        if (r->IsInited() && r->GetGroupIndex() == group) sum += r->GetPscMax();
    return Clamp(sum);
}

void CShapeModuleSerailAllRectInfo::ChangeModuleIndex(int type) {
    // Numbers follow the current list order from 0, so sort first if the order matters.
    int n = 0;
    for (auto& r : m_rects)
        if (r->GetTypeIndex() == type) r->SetModuleIndex(n++);
}

void CShapeModuleSerailAllRectInfo::Copy(const CShapeModuleSerailAllRectInfo* src) {
    if (!src || src == this) return;
    CopyRects(*src);
}
