#include "ShapeModuleSerailAllRouteInfo.h"

#include <algorithm>
#include <climits>

bool CmpSerailRouteType(const CShapeModuleSerailOneRouteInfo* a,
                        const CShapeModuleSerailOneRouteInfo* b) {
    return a->GetTypeIndex() < b->GetTypeIndex();
}

CShapeModuleSerailOneRouteInfo* CShapeModuleSerailAllRouteInfo::QueryRouteInfoByIndex(int i) const {
    if (i < 0 || i >= static_cast<int>(m_routes.size())) return nullptr;
    return m_routes[static_cast<size_t>(i)].get();
}

CShapeModuleSerailOneRouteInfo* CShapeModuleSerailAllRouteInfo::QueryRouteInfoByType(
    int type) const {
    for (const auto& r : m_routes)
        if (r->GetTypeIndex() == type) return r.get();
    return nullptr;
}

void CShapeModuleSerailAllRouteInfo::AddRouteInfo(const CShapeModuleSerailOneRouteInfo* route) {
    if (!route) return;
    auto copy = std::make_unique<CShapeModuleSerailOneRouteInfo>(*route);
    copy->SetIsInited(true);
    m_routes.push_back(std::move(copy));
}

void CShapeModuleSerailAllRouteInfo::DeleteShapedRouteInfo(int type) {
    for (auto it = m_routes.begin(); it != m_routes.end(); ++it)
        if ((*it)->GetTypeIndex() == type) {
            m_routes.erase(it);
            return;
        }
}

int CShapeModuleSerailAllRouteInfo::GetValidRouteInfoCount() const {
    return static_cast<int>(std::count_if(m_routes.begin(), m_routes.end(),
                                          [](const auto& r) { return r->IsInited(); }));
}

void CShapeModuleSerailAllRouteInfo::SortRoutetInfo() {
    std::stable_sort(m_routes.begin(), m_routes.end(), [](const auto& a, const auto& b) {
        return CmpSerailRouteType(a.get(), b.get());
    });
}

void CShapeModuleSerailAllRouteInfo::ChangeGroupRouteType() {
    int n = 1;
    for (auto& r : m_routes) r->SetTypeIndex(n++);
}

void CShapeModuleSerailAllRouteInfo::RotationModuleRouteInfo(ERotationAngle code) {
    for (auto& r : m_routes) r->RotationModuleRouteInfo(code);
}

int CShapeModuleSerailAllRouteInfo::GetRouteInfoBufLen() const {
    int64_t n = 0;
    for (const auto& r : m_routes)
        if (r->IsInited())
            n += r->GetBasicRouteInfoBufLen() + int64_t(r->GetDetailRouteInfoBufLen());
    return static_cast<int>(std::min<int64_t>(n, INT_MAX));
}

uint32_t CShapeModuleSerailAllRouteInfo::SaveRouteInfoToBuffer(uint8_t* buffer, int length) const {
    if (!buffer) return 0;
    int64_t at = 0;
    for (const auto& r : m_routes) {
        if (!r->IsInited() || at >= length) continue;
        r->SaveBasicRouteInfoToBuffer(buffer + at, static_cast<int>(length - at));
        at += r->GetBasicRouteInfoBufLen();
    }
    for (const auto& r : m_routes) {
        if (!r->IsInited() || at >= length) continue;
        r->SaveDetailRouteInfoToBuffer(buffer + at, static_cast<int>(length - at));
        at += r->GetDetailRouteInfoBufLen();
    }
    return 0;
}

uint32_t CShapeModuleSerailAllRouteInfo::LoadRouteInfoFromBuffer(const uint8_t* buffer, int count,
                                                                 int length, int64_t* consumed) {
    if (!buffer) return 0;
    const int64_t basic = CShapeModuleSerailOneRouteInfo::kBasicLen;
    if (count < 0 || int64_t(count) * basic > std::max(length, 0)) return 0xE0830010u;
    std::vector<std::unique_ptr<CShapeModuleSerailOneRouteInfo>> routes;
    int64_t at = 0;
    for (int i = 0; i < count; ++i) {
        auto r = std::make_unique<CShapeModuleSerailOneRouteInfo>();
        r->LoadBaiscRouteInfoFromBuffer(buffer + at, static_cast<int>(basic));
        at += basic;
        routes.push_back(std::move(r));
    }
    for (auto& r : routes) {
        const uint32_t rc =
            r->LoadDetailRouteInfoFromBuffer(buffer + at, static_cast<int>(length - at));
        if (rc != 0) return rc;
        at += r->GetDetailRouteInfoBufLen();
    }
    m_routes = std::move(routes);
    if (consumed) *consumed = at;
    return 0;
}

void CShapeModuleSerailAllRouteInfo::Copy(const CShapeModuleSerailAllRouteInfo* src) {
    if (!src || src == this) return;
    std::vector<std::unique_ptr<CShapeModuleSerailOneRouteInfo>> routes;
    for (const auto& r : src->m_routes)
        routes.push_back(std::make_unique<CShapeModuleSerailOneRouteInfo>(*r));
    m_routes = std::move(routes);
}
