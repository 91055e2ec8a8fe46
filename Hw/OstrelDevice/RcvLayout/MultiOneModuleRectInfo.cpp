#include "MultiOneModuleRectInfo.h"

#include <algorithm>
#include <cstring>

#include "ModuleBlockIO.h"

bool IsRectOutside(const SCustomRect& r, const SRect& rect) {
    return int64_t(r.x) + r.width < rect.left || int64_t(r.y) + r.height < rect.top ||
           rect.right < r.x || rect.bottom < r.y;
}

CMultiOneModuleRectInfo::CMultiOneModuleRectInfo(const CMultiOneModuleRectInfo& other) {
    *this = other;
}

CMultiOneModuleRectInfo& CMultiOneModuleRectInfo::operator=(const CMultiOneModuleRectInfo& other) {
    if (&other == this) return *this;
    m_moduleIndex = other.m_moduleIndex;
    m_moduleType = other.m_moduleType;
    m_groupCount = other.m_groupCount;
    m_flags = other.m_flags;
    m_rect = other.m_rect;
    std::memcpy(m_reserved, other.m_reserved, sizeof m_reserved);
    m_groups.clear();
    for (const auto& g : other.m_groups)
        m_groups.push_back(std::make_unique<CMultiOneGroupRectInfo>(*g));
    return *this;
}

void CMultiOneModuleRectInfo::Copy(const CMultiOneModuleRectInfo* src) {
    if (!src || src == this) return;
    m_moduleIndex = src->m_moduleIndex;
    m_moduleType = src->m_moduleType;
    m_groupCount = src->m_groupCount;
    m_flags = src->m_flags;
    m_rect = src->m_rect;
    std::memset(m_reserved, 0, sizeof m_reserved);
    // Every group rectangle, in ascending order of index: a gap or a
    // repeated index loses nothing.
    std::vector<const CMultiOneGroupRectInfo*> order;
    for (const auto& g : src->m_groups) order.push_back(g.get());
    std::stable_sort(order.begin(), order.end(),
                     [](const auto* a, const auto* b) { return a->GetIndex() < b->GetIndex(); });
    m_groups.clear();
    for (const CMultiOneGroupRectInfo* g : order) {
        auto copy = std::make_unique<CMultiOneGroupRectInfo>();
        copy->Copy(g);
        copy->SetIsInited(true);
        m_groups.push_back(std::move(copy));
    }
}

CMultiOneGroupRectInfo* CMultiOneModuleRectInfo::QueryGroupRectInfo(int index) const {
    for (const auto& g : m_groups)
        if (g->GetIndex() == index) return g.get();
    return nullptr;
}

CMultiOneGroupRectInfo* CMultiOneModuleRectInfo::GroupRectAt(int i) const {
    if (i < 0 || i >= static_cast<int>(m_groups.size())) return nullptr;
    return m_groups[static_cast<size_t>(i)].get();
}

void CMultiOneModuleRectInfo::CreateGroupRectInfoPtrVec(int count) {
    m_groups.clear();
    for (int i = 0; i < count; ++i) {
        auto g = std::make_unique<CMultiOneGroupRectInfo>();
        g->SetIndex(i);
        m_groups.push_back(std::move(g));
    }
}

int CMultiOneModuleRectInfo::GetEffectiveGroupCount() const {
    return static_cast<int>(std::count_if(m_groups.begin(), m_groups.end(),
                                          [](const auto& g) { return g->IsEanbleGrouped(); }));
}

int CMultiOneModuleRectInfo::GetSelectedGroupCount() const {
    return static_cast<int>(std::count_if(m_groups.begin(), m_groups.end(),
                                          [](const auto& g) { return g->IsSelected(); }));
}

bool CMultiOneModuleRectInfo::IsGroupSelecteAll() const {
    return std::all_of(m_groups.begin(), m_groups.end(),
                       [](const auto& g) { return g->IsSelected(); });
}

void CMultiOneModuleRectInfo::SetGroupSelecteNone() {
    for (auto& g : m_groups) g->SetIsSelected(false);
}

void CMultiOneModuleRectInfo::SetSelecteAllGroup() {
    for (auto& g : m_groups) g->SetIsSelected(true);
}

void CMultiOneModuleRectInfo::SetUnGroupedAllRect() {
    for (auto& g : m_groups) {
        g->SetGroupIndex(-1);
        g->SetIsEanbleGrouped(false);
    }
}

void CMultiOneModuleRectInfo::DeleteAllInvaildGroupIndex(int limit) {
    for (auto& g : m_groups)
        if (g->IsEanbleGrouped() && g->GetGroupIndex() > limit) {
            g->SetGroupIndex(-1);
            g->SetIsEanbleGrouped(false);
        }
}

bool CMultiOneModuleRectInfo::IsAllDataGroupGrouped() const {
    return std::all_of(m_groups.begin(), m_groups.end(),
                       [](const auto& g) { return g->IsEanbleGrouped(); });
}

bool CMultiOneModuleRectInfo::IsCurGroupIndexExisted(int group) const {
    return std::any_of(m_groups.begin(), m_groups.end(), [group](const auto& g) {
        return g->IsEanbleGrouped() && g->GetGroupIndex() == group;
    });
}

bool CMultiOneModuleRectInfo::IsExistInvalidGroupInSeleted() const {
    return std::any_of(m_groups.begin(), m_groups.end(),
                       [](const auto& g) { return g->IsSelected() && !g->IsEanbleGrouped(); });
}

bool CMultiOneModuleRectInfo::IsExistInvalidGroup() const {
    return std::any_of(m_groups.begin(), m_groups.end(),
                       [](const auto& g) { return !g->IsEanbleGrouped(); });
}

bool CMultiOneModuleRectInfo::IsExistGroupedInAllDataGroup() const {
    return std::any_of(m_groups.begin(), m_groups.end(),
                       [](const auto& g) { return g->IsEanbleGrouped(); });
}

bool CMultiOneModuleRectInfo::SelectGroupByRect(const SRect& rect) {
    bool changed = false;
    for (auto& g : m_groups) {
        const SCustomRect gr = g->GetGroupRect();
        const SCustomRect abs{m_rect.x + gr.x, m_rect.y + gr.y, gr.width, gr.height};
        const bool inside = !IsRectOutside(abs, rect);
        if (g->IsSelected() != inside) changed = true;
        g->SetIsSelected(inside);
    }
    return changed;
}

void CMultiOneModuleRectInfo::SetRectRotation(ERotationAngle code, int W, int H) {
    m_rect = rotation::Rect(code, m_rect, W, H);
}

void CMultiOneModuleRectInfo::RotationModuleRectInfo(ERotationAngle code, int W, int H) {
    if (!rotation::Turns(code)) return;
    const int w = m_rect.width, h = m_rect.height;
    m_rect = rotation::Rect(code, m_rect, W, H);
    for (auto& g : m_groups) g->RotationGroupRectInfo(code, w, h);
}

int CMultiOneModuleRectInfo::GetModuleRectParamLen(int field) {
    static const int kLen[] = {4, 4, 4, 1, 16, kReservedLen, 4};
    return field >= 0 && field < enModuleRectFieldCount ? kLen[field] : 0;
}

int CMultiOneModuleRectInfo::GetModuleRectInfoBufLen() const {
    return kHeadLen + CMultiOneGroupRectInfo::kRecordLen * static_cast<int>(m_groups.size());
}

uint32_t CMultiOneModuleRectInfo::SaveModuleRectInfoToBuffer(uint8_t* buffer, int length) const {
    if (!buffer) return 0xE0830014u;
    moduleblock::CWriter w(buffer, length);
    w.I32(m_moduleIndex);
    w.I32(m_moduleType);
    // The count of the records that follow (see the module type's writer).
    w.I32(static_cast<int32_t>(m_groups.size()));
    w.U8(m_flags);
    w.Rect(m_rect);
    w.Bytes(m_reserved, kReservedLen);
    w.I32(m_groups.empty() ? 0 : m_groups[0]->GetIndex());
    for (const auto& g : m_groups) {
        if (w.Left() <= 0) break;
        g->SaveGroupRectInfoToBuffer(w.At(), static_cast<int>(w.Left()));
        w.Skip(CMultiOneGroupRectInfo::kRecordLen);
    }
    return 0;
}

uint32_t CMultiOneModuleRectInfo::LoadModuleRectInfoFromBuffer(const uint8_t* buffer, int length) {
    if (!buffer) return 0xE0830013u;
    // A record cut before its group rectangles is not a module.
    if (length < kHeadLen) return 0xE0830013u;
    CMultiOneModuleRectInfo t(*this);
    t.m_groups.clear();
    moduleblock::CReader r(buffer, length);
    r.I32(t.m_moduleIndex);
    r.I32(t.m_moduleType);
    r.I32(t.m_groupCount);
    r.U8(t.m_flags);
    r.Rect(t.m_rect);
    r.Bytes(t.m_reserved, kReservedLen);
    r.Skip(4);  // copy of the first group rectangle's index
    // The card cannot address a module outside its area, and the cabinet
    // size summed from such a module would overflow.
    if (!IsInCardArea(t.m_rect)) return 0xE0830013u;
    const int64_t groups = t.m_groupCount;
    if (groups < 0 || groups * CMultiOneGroupRectInfo::kRecordLen > r.Left()) return 0xE0830013u;
    for (int64_t g = 0; g < groups; ++g) {
        auto rect = std::make_unique<CMultiOneGroupRectInfo>();
        rect->LoadGroupRectInfoFromBuffer(r.At(), static_cast<int>(r.Left()));
        r.Skip(CMultiOneGroupRectInfo::kRecordLen);
        t.m_groups.push_back(std::move(rect));
    }
    *this = t;
    return 0;
}
