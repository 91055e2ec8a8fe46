#include "ProtocolMultiAllRouteManager.h"

#include <algorithm>

void CProtocolMultiAllRouteManager::AddRouteTypeInfo(const CProtocolMultiOneRouteInfo* route) {
    if (!route) return;
    auto copy = std::make_unique<CProtocolMultiOneRouteInfo>();
    copy->Copy(route);
    m_routes.push_back(std::move(copy));
}

CProtocolMultiOneRouteInfo* CProtocolMultiAllRouteManager::QueryRouteDataInfoByIndex(int i) const {
    if (i < 0 || i >= static_cast<int>(m_routes.size())) return nullptr;
    return m_routes[static_cast<size_t>(i)].get();
}

CProtocolMultiOneRouteInfo* CProtocolMultiAllRouteManager::QueryRouteDataInfoByType(
    int type) const {
    for (const auto& r : m_routes)
        if (r->GetRouteType() == type) return r.get();
    return nullptr;
}

int CProtocolMultiAllRouteManager::GetValidRouteTypeCount() const {
    return static_cast<int>(std::count_if(m_routes.begin(), m_routes.end(),
                                          [](const auto& r) { return r->IsInited(); }));
}

int CProtocolMultiAllRouteManager::GetMaxPscFull() const {
    int n = 0;
    for (const auto& r : m_routes) n = std::max(n, r->GetPscFull());
    return n;
}

int CProtocolMultiAllRouteManager::GetMaxScan() const {
    int n = 0;
    for (const auto& r : m_routes) n = std::max(n, r->GetScanCount());
    return n;
}

int CProtocolMultiAllRouteManager::GetMaxGroupWidth() const {
    int n = 0;
    for (const auto& r : m_routes) n = std::max(n, r->GetGroupWidth());
    return n;
}

int CProtocolMultiAllRouteManager::GetMaxGroupHeight() const {
    int n = 0;
    for (const auto& r : m_routes) n = std::max(n, r->GetGroupHeight());
    return n;
}

int CProtocolMultiAllRouteManager::GetMaxPscMax() const {
    int n = 0;
    for (const auto& r : m_routes) {
        const auto& t = r->PixelTable();
        n = std::max(n, static_cast<int>(std::count_if(t.begin(), t.end(), [](SPixelOffset w) {
                         return !routeword::IsVoid(w);
                     })));
    }
    return n;
}

uint32_t CProtocolMultiAllRouteManager::GetRouteScanOffsetData(int type, uint8_t* out,
                                                               int length) const {
    const CProtocolMultiOneRouteInfo* r = QueryRouteDataInfoByType(type);
    if (!out || !r) return 0xE0830001u;
    r->GetScanOffsetData(out, length);
    return 0;
}

uint32_t CProtocolMultiAllRouteManager::GetRoutePixelOffsetData(int sendType, int type, int K,
                                                                uint8_t* out, int length) const {
    const CProtocolMultiOneRouteInfo* r = QueryRouteDataInfoByType(type);
    if (!out || !r) return 0xE0830001u;
    r->GetPixelOffsetData(sendType, GetMaxPscFull(), K, out, length);
    return 0;
}

void CProtocolMultiAllRouteManager::Copy(const CProtocolMultiAllRouteManager* src) {
    if (!src || src == this) return;
    std::vector<std::unique_ptr<CProtocolMultiOneRouteInfo>> routes;
    for (const auto& r : src->m_routes) {
        auto copy = std::make_unique<CProtocolMultiOneRouteInfo>();
        copy->Copy(r.get());
        routes.push_back(std::move(copy));
    }
    m_routes = std::move(routes);
}
