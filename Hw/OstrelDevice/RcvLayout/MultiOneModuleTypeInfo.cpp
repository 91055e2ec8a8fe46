#include "MultiOneModuleTypeInfo.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "ModuleBlockIO.h"

CMultiOneModuleTypeInfo::CMultiOneModuleTypeInfo(const CMultiOneModuleTypeInfo& other) {
    *this = other;
}

CMultiOneModuleTypeInfo& CMultiOneModuleTypeInfo::operator=(const CMultiOneModuleTypeInfo& other) {
    if (&other == this) return *this;
    Copy(&other);
    std::memcpy(m_reserved, other.m_reserved, sizeof m_reserved);
    // Keep the list order and the routes' own reserved bytes.
    m_routes.clear();
    for (const auto& r : other.m_routes)
        m_routes.push_back(std::make_unique<CMultiOneGroupRouteInfo>(*r));
    return *this;
}

void CMultiOneModuleTypeInfo::Copy(const CMultiOneModuleTypeInfo* src) {
    if (!src || src == this) return;
    m_type = src->m_type;
    m_groupCount = src->m_groupCount;
    m_maxScan = src->m_maxScan;
    m_width = src->m_width;
    m_height = src->m_height;
    m_maxPsc = src->m_maxPsc;
    std::memcpy(m_name, src->m_name, sizeof m_name);
    std::memset(m_reserved, 0, sizeof m_reserved);
    // Every route, in ascending order of index: a gap or a repeated index
    // loses nothing.
    std::vector<const CMultiOneGroupRouteInfo*> order;
    for (const auto& r : src->m_routes) order.push_back(r.get());
    std::stable_sort(order.begin(), order.end(),
                     [](const auto* a, const auto* b) { return a->GetIndex() < b->GetIndex(); });
    m_routes.clear();
    for (const CMultiOneGroupRouteInfo* r : order) {
        auto copy = std::make_unique<CMultiOneGroupRouteInfo>();
        copy->Copy(r);
        m_routes.push_back(std::move(copy));
    }
}

void CMultiOneModuleTypeInfo::GetModuleName(char* out, int length) const {
    if (!out || length <= 0) return;
    std::memcpy(out, m_name, static_cast<size_t>(std::min(length, kNameLen)));
}

void CMultiOneModuleTypeInfo::SetModuleName(const char* name, int length) {
    if (!name || length <= 0) return;
    std::memcpy(m_name, name, static_cast<size_t>(std::min(length, kNameLen)));
}

CMultiOneGroupRouteInfo* CMultiOneModuleTypeInfo::QueryGroupRouteInfo(int index) const {
    for (const auto& r : m_routes)
        if (r->GetIndex() == index) return r.get();
    return nullptr;
}

CMultiOneGroupRouteInfo* CMultiOneModuleTypeInfo::GroupRouteAt(int i) const {
    if (i < 0 || i >= static_cast<int>(m_routes.size())) return nullptr;
    return m_routes[static_cast<size_t>(i)].get();
}

void CMultiOneModuleTypeInfo::CreateGroupRouteInfoPtrVec(int count, int scanCount) {
    m_groupCount = count;
    m_routes.clear();
    for (int i = 0; i < count; ++i) {
        auto r = std::make_unique<CMultiOneGroupRouteInfo>();
        r->SetIndex(i);
        r->SetScanCount(scanCount);
        m_routes.push_back(std::move(r));
    }
}

void CMultiOneModuleTypeInfo::RotationModuleRouteInfo(ERotationAngle code) {
    if (!rotation::Turns(code)) return;
    const int w = m_width, h = m_height;
    if (code == enRotation90 || code == enRotation270) std::swap(m_width, m_height);
    for (auto& r : m_routes) r->RotationGroupRouteInfo(code, w, h);
}

int CMultiOneModuleTypeInfo::GetModuleRouteParamLen(int field) {
    static const int kLen[] = {4, 4, 4, 4, 4, 4, kNameLen, kReservedLen, 4};
    return field >= 0 && field < enModuleRouteFieldCount ? kLen[field] : 0;
}

int CMultiOneModuleTypeInfo::GetModuleRouteInfoBufLen() const {
    int64_t n = kHeadLen;
    for (const auto& r : m_routes) n += r->GetGroupRouteInfoBufLen();
    return static_cast<int>(std::min<int64_t>(n, INT32_MAX));
}

uint32_t CMultiOneModuleTypeInfo::SaveModuleRouteInfoToBuffer(uint8_t* buffer, int length) const {
    if (!buffer) return 0xE0830014u;
    moduleblock::CWriter w(buffer, length);
    w.I32(m_type);
    // The count of the records that follow, so that the block reads back
    // even when the group count and the list disagree.
    w.I32(static_cast<int32_t>(m_routes.size()));
    w.I32(m_maxScan);
    w.I32(m_width);
    w.I32(m_height);
    w.I32(m_maxPsc);
    w.Bytes(m_name, kNameLen);
    w.Bytes(m_reserved, kReservedLen);
    w.I32(m_routes.empty() ? 0 : m_routes[0]->GetIndex());
    for (const auto& r : m_routes) {
        if (w.Left() <= 0) break;
        r->SaveGroupRouteInfoToBuffer(w.At(), static_cast<int>(w.Left()));
        w.Skip(r->GetGroupRouteInfoBufLen());
    }
    return 0;
}

uint32_t CMultiOneModuleTypeInfo::LoadModuleRouteInfoFromBuffer(const uint8_t* buffer, int length) {
    if (!buffer) return 0xE0830013u;
    // A record cut before its group routes is not a module type.
    if (length < kHeadLen) return 0xE0830013u;
    CMultiOneModuleTypeInfo t;
    t.Copy(this);
    std::memcpy(t.m_reserved, m_reserved, sizeof m_reserved);
    t.m_routes.clear();
    moduleblock::CReader r(buffer, length);
    r.I32(t.m_type);
    r.I32(t.m_groupCount);
    r.I32(t.m_maxScan);
    r.I32(t.m_width);
    r.I32(t.m_height);
    r.I32(t.m_maxPsc);
    r.Bytes(t.m_name, kNameLen);
    r.Bytes(t.m_reserved, kReservedLen);
    r.Skip(4);  // copy of the first route's index
    // A module type of negative size is none; one of no pixels is read.
    if (t.m_width < 0 || t.m_height < 0) return 0xE0830013u;
    const int64_t groups = t.m_groupCount;
    if (groups < 0 || groups * CMultiOneGroupRouteInfo::kHeadLen > r.Left()) return 0xE0830013u;
    for (int64_t g = 0; g < groups; ++g) {
        auto route = std::make_unique<CMultiOneGroupRouteInfo>();
        const uint32_t rc =
            route->LoadGroupRouteInfoFromBuffer(r.At(), static_cast<int>(r.Left()), t.m_maxScan);
        if (rc != 0) return rc;
        r.Skip(route->GetGroupRouteInfoBufLen());
        t.m_routes.push_back(std::move(route));
    }
    *this = t;
    return 0;
}
