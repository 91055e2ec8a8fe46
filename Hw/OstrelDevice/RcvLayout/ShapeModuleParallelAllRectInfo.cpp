#include "ShapeModuleParallelAllRectInfo.h"

#include <algorithm>

bool CmpParallelRectType(const CParallelRect* a, const CParallelRect* b) {
    return a->GetTypeIndex() < b->GetTypeIndex();
}
bool CmpParallelRectIndex(const CParallelRect* a, const CParallelRect* b) {
    if (a->GetTypeIndex() != b->GetTypeIndex()) return a->GetTypeIndex() < b->GetTypeIndex();
    return a->GetModuleIndex() < b->GetModuleIndex();
}
bool CmpParallelGroup(const CParallelRect* a, const CParallelRect* b) {
    return a->GetGroupIndex() < b->GetGroupIndex();
}
bool CmpParallelIndexInGroup(const CParallelRect* a, const CParallelRect* b) {
    if (a->GetGroupIndex() != b->GetGroupIndex()) return a->GetGroupIndex() < b->GetGroupIndex();
    return a->GetIndexInGroup() < b->GetIndexInGroup();
}

CParallelRect* CShapeModuleParallelAllRectInfo::QueryRectInfo(int i) const {
    if (i < 0 || i >= static_cast<int>(m_rects.size())) return nullptr;
    return m_rects[static_cast<size_t>(i)].get();
}

CParallelRect* CShapeModuleParallelAllRectInfo::QueryRectInfo(int type, int module) const {
    for (const auto& r : m_rects)
        if (r->GetTypeIndex() == type && r->GetModuleIndex() == module) return r.get();
    return nullptr;
}

CParallelRect* CShapeModuleParallelAllRectInfo::QueryRectInfoByIndexInGroupNoType(
    int group, int indexInGroup) const {
    for (const auto& r : m_rects)
        if (r->GetGroupIndex() == group && r->GetIndexInGroup() == indexInGroup) return r.get();
    return nullptr;
}

CParallelRect* CShapeModuleParallelAllRectInfo::QueryRectInfoByIndexInGroup(
    int type, int group, int indexInGroup) const {
    for (const auto& r : m_rects)
        if (r->GetTypeIndex() == type && r->GetGroupIndex() == group &&
            r->GetIndexInGroup() == indexInGroup)
            return r.get();
    return nullptr;
}

void CShapeModuleParallelAllRectInfo::AddRectInfo(const CParallelRect* rect) {
    if (!rect) return;
    auto copy = std::make_unique<CParallelRect>(*rect);
    copy->SetIsInited(true);
    m_rects.push_back(std::move(copy));
}

void CShapeModuleParallelAllRectInfo::DeleteShapedRectInfo(int type) {
    m_rects.erase(std::remove_if(m_rects.begin(), m_rects.end(),
                                 [type](const auto& r) { return r->GetTypeIndex() == type; }),
                  m_rects.end());
}

void CShapeModuleParallelAllRectInfo::DeleteShapedRectInfo(int type, int module) {
    for (auto it = m_rects.begin(); it != m_rects.end(); ++it)
        if ((*it)->GetTypeIndex() == type && (*it)->GetModuleIndex() == module) {
            m_rects.erase(it);
            return;
        }
}

void CShapeModuleParallelAllRectInfo::DeleteRectInfoAboveGroup(int group) {
    m_rects.erase(std::remove_if(m_rects.begin(), m_rects.end(),
                                 [group](const auto& r) { return r->GetGroupIndex() > group; }),
                  m_rects.end());
}

int CShapeModuleParallelAllRectInfo::GetObjectMaxGroupIndex() const {
    int n = 0;
    for (const auto& r : m_rects) n = std::max<int>(n, r->GetGroupIndex());
    return n;
}

int CShapeModuleParallelAllRectInfo::GetObjectMaxModuleIndex(int type) const {
    int n = 0;
    for (const auto& r : m_rects)
        if (r->GetTypeIndex() == type) n = std::max(n, r->GetModuleIndex());
    return n;
}

int CShapeModuleParallelAllRectInfo::GetObjectMaxIndexInGroup(int group) const {
    int n = 0;
    for (const auto& r : m_rects)
        if (r->GetGroupIndex() == group) n = std::max<int>(n, r->GetIndexInGroup());
    return n;
}

void CShapeModuleParallelAllRectInfo::SetShapedModuleStartX(int i, int x) {
    if (CParallelRect* r = QueryRectInfo(i)) r->SetXOffset(x);
}
void CShapeModuleParallelAllRectInfo::SetShapedModuleStartY(int i, int y) {
    if (CParallelRect* r = QueryRectInfo(i)) r->SetYOffset(y);
}
void CShapeModuleParallelAllRectInfo::SetShapeModuleStartX(int type, int module, int x) {
    if (CParallelRect* r = QueryRectInfo(type, module)) r->SetXOffset(x);
}
void CShapeModuleParallelAllRectInfo::SetShapeModuleStartY(int type, int module, int y) {
    if (CParallelRect* r = QueryRectInfo(type, module)) r->SetYOffset(y);
}

uint16_t CShapeModuleParallelAllRectInfo::GetSelectedCount() const {
    return static_cast<uint16_t>(std::count_if(m_rects.begin(), m_rects.end(),
                                               [](const auto& r) { return r->IsSelected(); }));
}
void CShapeModuleParallelAllRectInfo::SetSelecteNone() {
    for (auto& r : m_rects) r->SetIsSelected(false);
}
void CShapeModuleParallelAllRectInfo::SetSelecteAll() {
    for (auto& r : m_rects) r->SetIsSelected(true);
}
bool CShapeModuleParallelAllRectInfo::IsSelecteAll() const {
    return std::all_of(m_rects.begin(), m_rects.end(),
                       [](const auto& r) { return r->IsSelected(); });
}
int CShapeModuleParallelAllRectInfo::GetValidRectInfoCount() const {
    return static_cast<int>(
        std::count_if(m_rects.begin(), m_rects.end(), [](const auto& r) { return r->IsInited(); }));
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
    // Only groups with chain positions have a card table; one whose modules
    // take none must not move the groups after it.
    int64_t sums[129] = {};
    for (const auto& r : m_rects)
        if (r->IsInited() && r->GetGroupIndex() >= 1 && r->GetGroupIndex() <= 128)
            sums[r->GetGroupIndex()] += r->GetPsc();
    int n = 0;
    for (int g = 1; g < group; ++g)
        if (sums[g] != 0) ++n;
    return n;
}

void CShapeModuleParallelAllRectInfo::GetCabinetSize(int& width, int& height) const {
    for (const auto& r : m_rects) {
        if (!r->IsInited()) continue;
        // Block values: summed wide, so that no edge wraps.
        width = static_cast<int>(std::max<int64_t>(
            width, std::min<int64_t>(int64_t(r->GetXOffset()) + r->GetWidth(), INT32_MAX)));
        height = static_cast<int>(std::max<int64_t>(
            height, std::min<int64_t>(int64_t(r->GetYOffset()) + r->GetHeight(), INT32_MAX)));
    }
}

void CShapeModuleParallelAllRectInfo::SortRectInfo() {
    std::stable_sort(m_rects.begin(), m_rects.end(), [](const auto& a, const auto& b) {
        return CmpParallelRectIndex(a.get(), b.get());
    });
}

void CShapeModuleParallelAllRectInfo::SortGroupInfo() {
    std::stable_sort(m_rects.begin(), m_rects.end(), [](const auto& a, const auto& b) {
        return CmpParallelIndexInGroup(a.get(), b.get());
    });
}

void CShapeModuleParallelAllRectInfo::ResetRectIndex(int type) {
    int n = 1;
    for (auto& r : m_rects)
        if (r->IsInited() && r->GetTypeIndex() == type) r->SetModuleIndex(n++);
}

void CShapeModuleParallelAllRectInfo::ChangeModuleIndex(int) {
    int n = 0;
    for (auto& r : m_rects) r->SetModuleIndex(n++);
}

void CShapeModuleParallelAllRectInfo::ChangeModuleType(int type) {
    int threshold = type;
    for (auto& r : m_rects) {
        if (r->GetTypeIndex() < threshold) continue;
        threshold = r->GetTypeIndex();
        if (r->GetTypeIndex() >= 2) r->SetTypeIndex(r->GetTypeIndex() - 1);
    }
}

void CShapeModuleParallelAllRectInfo::ChangeIndexInGroup(int group) {
    uint16_t n = 1;
    for (auto& r : m_rects)
        if (r->GetGroupIndex() == group) r->SetIndexInGroup(n++);
}

void CShapeModuleParallelAllRectInfo::RotationModuleRectInfo(ERotationAngle code) {
    if (!rotation::Turns(code)) return;
    int W = 0, H = 0;
    GetCabinetSize(W, H);
    for (auto& r : m_rects) r->RotationModuleRectInfo(code, W, H);
}

int CShapeModuleParallelAllRectInfo::GetRectInfoBufLen() const {
    return CParallelRect::kRecordLen * GetValidRectInfoCount();
}

uint32_t CShapeModuleParallelAllRectInfo::SaveRectInfoToBuffer(uint8_t* buffer, int length) const {
    if (!buffer) return 0;
    int64_t at = 0;
    for (const auto& r : m_rects) {
        if (!r->IsInited()) continue;
        if (at >= length) break;
        r->SaveGroupRectInfoToBuffer(buffer + at, static_cast<int>(length - at));
        at += CParallelRect::kRecordLen;
    }
    return 0;
}

uint32_t CShapeModuleParallelAllRectInfo::LoadRectInfoFromBuffer(const uint8_t* buffer, int count,
                                                                 int length) {
    if (!buffer) return 0;
    if (count < 0 || int64_t(count) * CParallelRect::kRecordLen > std::max(length, 0))
        return 0xE0830010u;
    std::vector<std::unique_ptr<CParallelRect>> rects;
    for (int i = 0; i < count; ++i) {
        auto r = std::make_unique<CParallelRect>();
        r->LoadGroupRectInfoFromBuffer(buffer + int64_t(i) * CParallelRect::kRecordLen,
                                       CParallelRect::kRecordLen);
        rects.push_back(std::move(r));
    }
    m_rects = std::move(rects);
    return 0;
}

void CShapeModuleParallelAllRectInfo::Copy(const CShapeModuleParallelAllRectInfo* src) {
    if (!src || src == this) return;
    m_maxPscFull = 0;
    m_validGroups = 0;
    std::vector<std::unique_ptr<CParallelRect>> rects;
    for (const auto& r : src->m_rects) rects.push_back(std::make_unique<CParallelRect>(*r));
    m_rects = std::move(rects);
}
