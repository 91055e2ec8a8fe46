#include "MultiOneModuleTypeInfo.h"

void CMultiOneModuleTypeInfo::Copy(CMultiOneModuleTypeInfo* source) {
    if (source && source != this) *this = *source;
}

void CMultiOneModuleTypeInfo::CreateGroupRouteInfoPtrVec(int n, int scans) {
    m_routes.assign(n > 0 ? static_cast<std::size_t>(n) : 0, CMultiOneGroupRouteInfo());
    for (CMultiOneGroupRouteInfo& r : m_routes) r.CreateScanOffset(scans);
}

CMultiOneGroupRouteInfo* CMultiOneModuleTypeInfo::QueryGroupRouteInfo(int i) {
    if (i < 0 || i >= static_cast<int>(m_routes.size())) return nullptr;
    return &m_routes[static_cast<std::size_t>(i)];
}
