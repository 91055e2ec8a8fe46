#include "ShapeModuleSerailAllRectInfo.h"

#include <algorithm>
#include <climits>

bool CmpSerailRectType(const CSerailRect* a, const CSerailRect* b) {
    return a->GetTypeIndex() < b->GetTypeIndex();
}
bool CmpSerailRectIndex(const CSerailRect* a, const CSerailRect* b) {
    if (a->GetTypeIndex() != b->GetTypeIndex()) return a->GetTypeIndex() < b->GetTypeIndex();
    return a->GetModuleIndex() < b->GetModuleIndex();
}
bool CmpSerailGroup(const CSerailRect* a, const CSerailRect* b) {
    return a->GetGroupIndex() < b->GetGroupIndex();
}
bool CmpSerailIndexInGroup(const CSerailRect* a, const CSerailRect* b) {
    if (a->GetGroupIndex() != b->GetGroupIndex()) return a->GetGroupIndex() < b->GetGroupIndex();
    return a->GetIndexInGroup() < b->GetIndexInGroup();
}

namespace {

int Clamp(int64_t v) {
    return static_cast<int>(std::max<int64_t>(INT_MIN, std::min<int64_t>(v, INT_MAX)));
}

}  // namespace

CSerailRect* CShapeModuleSerailAllRectInfo::QueryRectInfo(int i) const {
    if (i < 0 || i >= static_cast<int>(m_rects.size())) return nullptr;
    return m_rects[static_cast<size_t>(i)].get();
}

CSerailRect* CShapeModuleSerailAllRectInfo::QueryRectInfo(int type, int module) const {
    for (const auto& r : m_rects)
        if (r->GetTypeIndex() == type && r->GetModuleIndex() == module) return r.get();
    return nullptr;
}

CSerailRect* CShapeModuleSerailAllRectInfo::QueryRectInfoByIndexInGroupNoType(
    int group, int indexInGroup) const {
    for (const auto& r : m_rects)
        if (r->GetGroupIndex() == group && r->GetIndexInGroup() == indexInGroup) return r.get();
    return nullptr;
}

CSerailRect* CShapeModuleSerailAllRectInfo::QueryRectInfoByIndexInGroup(int type, int group,
                                                                        int indexInGroup) const {
    for (const auto& r : m_rects)
        if (r->GetTypeIndex() == type && r->GetGroupIndex() == group &&
            r->GetIndexInGroup() == indexInGroup)
            return r.get();
    return nullptr;
}

void CShapeModuleSerailAllRectInfo::AddRectInfo(const CSerailRect* rect) {
    if (!rect) return;
    auto copy = std::make_unique<CSerailRect>(*rect);
    copy->SetIsInited(true);
    m_rects.push_back(std::move(copy));
}

void CShapeModuleSerailAllRectInfo::DeleteShapedRectInfo(int type) {
    m_rects.erase(std::remove_if(m_rects.begin(), m_rects.end(),
                                 [type](const auto& r) { return r->GetTypeIndex() == type; }),
                  m_rects.end());
}

void CShapeModuleSerailAllRectInfo::DeleteShapedRectInfo(int type, int module) {
    for (auto it = m_rects.begin(); it != m_rects.end(); ++it)
        if ((*it)->GetTypeIndex() == type && (*it)->GetModuleIndex() == module) {
            m_rects.erase(it);
            return;
        }
}

void CShapeModuleSerailAllRectInfo::DeleteRectInfoAboveGroup(int group) {
    m_rects.erase(std::remove_if(m_rects.begin(), m_rects.end(),
                                 [group](const auto& r) { return r->GetGroupIndex() > group; }),
                  m_rects.end());
}

int CShapeModuleSerailAllRectInfo::GetObjectMaxGroupIndex() const {
    int n = 0;
    for (const auto& r : m_rects) n = std::max<int>(n, r->GetGroupIndex());
    return n;
}

int CShapeModuleSerailAllRectInfo::GetObjectMaxModuleIndex(int type) const {
    int n = 0;
    for (const auto& r : m_rects)
        if (r->GetTypeIndex() == type) n = std::max(n, r->GetModuleIndex());
    return n;
}

int CShapeModuleSerailAllRectInfo::GetObjectMaxIndexInGroup(int group) const {
    int n = 0;
    for (const auto& r : m_rects)
        if (r->GetGroupIndex() == group) n = std::max<int>(n, r->GetIndexInGroup());
    return n;
}

void CShapeModuleSerailAllRectInfo::SetShapedModuleStartX(int i, int x) {
    if (CSerailRect* r = QueryRectInfo(i)) r->SetXOffset(x);
}
void CShapeModuleSerailAllRectInfo::SetShapedModuleStartY(int i, int y) {
    if (CSerailRect* r = QueryRectInfo(i)) r->SetYOffset(y);
}
void CShapeModuleSerailAllRectInfo::SetShapeModuleStartX(int type, int module, int x) {
    if (CSerailRect* r = QueryRectInfo(type, module)) r->SetXOffset(x);
}
void CShapeModuleSerailAllRectInfo::SetShapeModuleStartY(int type, int module, int y) {
    if (CSerailRect* r = QueryRectInfo(type, module)) r->SetYOffset(y);
}

uint16_t CShapeModuleSerailAllRectInfo::GetSelectedCount() const {
    return static_cast<uint16_t>(std::count_if(m_rects.begin(), m_rects.end(),
                                               [](const auto& r) { return r->IsSelected(); }));
}
void CShapeModuleSerailAllRectInfo::SetSelecteNone() {
    for (auto& r : m_rects) r->SetIsSelected(false);
}
void CShapeModuleSerailAllRectInfo::SetSelecteAll() {
    for (auto& r : m_rects) r->SetIsSelected(true);
}
bool CShapeModuleSerailAllRectInfo::IsSelecteAll() const {
    return std::all_of(m_rects.begin(), m_rects.end(),
                       [](const auto& r) { return r->IsSelected(); });
}
int CShapeModuleSerailAllRectInfo::GetValidRectInfoCount() const {
    return static_cast<int>(
        std::count_if(m_rects.begin(), m_rects.end(), [](const auto& r) { return r->IsInited(); }));
}

void CShapeModuleSerailAllRectInfo::GroupSums(int64_t full[129], int64_t max[129]) const {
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
    // Only groups with pins have a card table; one whose modules have none
    // must not move the groups after it.
    int64_t full[129], max[129];
    GroupSums(full, max);
    const int end = group <= 0 ? 129 : group;
    int n = 0;
    for (int g = 1; g < end; ++g)
        if (full[g] != 0) ++n;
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

void CShapeModuleSerailAllRectInfo::GetCabinetSize(int& width, int& height) const {
    for (const auto& r : m_rects) {
        if (!r->IsInited()) continue;
        width = std::max<int>(width, Clamp(int64_t(r->GetXOffset()) + r->GetWidth()));
        height = std::max<int>(height, Clamp(int64_t(r->GetYOffset()) + r->GetHeight()));
    }
}

void CShapeModuleSerailAllRectInfo::SortRectInfo() {
    std::stable_sort(m_rects.begin(), m_rects.end(), [](const auto& a, const auto& b) {
        return CmpSerailRectIndex(a.get(), b.get());
    });
}

void CShapeModuleSerailAllRectInfo::SortGroupInfo() {
    std::stable_sort(m_rects.begin(), m_rects.end(), [](const auto& a, const auto& b) {
        return CmpSerailIndexInGroup(a.get(), b.get());
    });
}

void CShapeModuleSerailAllRectInfo::ResetRectIndex(int type) {
    int n = 1;
    for (auto& r : m_rects)
        if (r->IsInited() && r->GetTypeIndex() == type) r->SetModuleIndex(n++);
}

void CShapeModuleSerailAllRectInfo::ChangeModuleIndex(int type) {
    int n = 0;
    for (auto& r : m_rects)
        if (r->GetTypeIndex() == type) r->SetModuleIndex(n++);
}

void CShapeModuleSerailAllRectInfo::ChangeModuleType(int type) {
    int threshold = type;
    for (auto& r : m_rects) {
        if (r->GetTypeIndex() < threshold) continue;
        threshold = r->GetTypeIndex();
        if (r->GetTypeIndex() >= 2) r->SetTypeIndex(r->GetTypeIndex() - 1);
    }
}

void CShapeModuleSerailAllRectInfo::ChangeIndexInGroup(int group) {
    uint16_t n = 1;
    for (auto& r : m_rects)
        if (r->GetGroupIndex() == group) r->SetIndexInGroup(n++);
}

void CShapeModuleSerailAllRectInfo::RotationModuleRectInfo(ERotationAngle code) {
    if (!rotation::Turns(code)) return;
    int W = 0, H = 0;
    GetCabinetSize(W, H);
    for (auto& r : m_rects) r->RotationModuleRectInfo(code, W, H);
}

int CShapeModuleSerailAllRectInfo::GetRectInfoBufLen() const {
    return CSerailRect::kRecordLen * GetValidRectInfoCount();
}

uint32_t CShapeModuleSerailAllRectInfo::SaveRectInfoToBuffer(uint8_t* buffer, int length) const {
    if (!buffer) return 0;
    int64_t at = 0;
    for (const auto& r : m_rects) {
        if (!r->IsInited()) continue;
        if (at >= length) break;
        r->SaveGroupRectInfoToBuffer(buffer + at, static_cast<int>(length - at));
        at += CSerailRect::kRecordLen;
    }
    return 0;
}

uint32_t CShapeModuleSerailAllRectInfo::LoadRectInfoFromBuffer(const uint8_t* buffer, int count,
                                                               int length) {
    if (!buffer) return 0;
    // The count comes from a block: records it promises must be there
    // before any is allocated.
    if (count < 0 || int64_t(count) * CSerailRect::kRecordLen > std::max(length, 0))
        return 0xE0830010u;
    std::vector<std::unique_ptr<CSerailRect>> rects;
    for (int i = 0; i < count; ++i) {
        auto r = std::make_unique<CSerailRect>();
        r->LoadGroupRectInfoFromBuffer(buffer + int64_t(i) * CSerailRect::kRecordLen,
                                       CSerailRect::kRecordLen);
        rects.push_back(std::move(r));
    }
    m_rects = std::move(rects);
    return 0;
}

void CShapeModuleSerailAllRectInfo::Copy(const CShapeModuleSerailAllRectInfo* src) {
    if (!src || src == this) return;
    std::vector<std::unique_ptr<CSerailRect>> rects;
    for (const auto& r : src->m_rects) rects.push_back(std::make_unique<CSerailRect>(*r));
    m_rects = std::move(rects);
}
