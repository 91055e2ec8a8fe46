#include "MultiAllModuleTypeManager.h"

#include <algorithm>

bool CmpModuleType(const CMultiOneModuleTypeInfo* a, const CMultiOneModuleTypeInfo* b) {
    return a->GetModuleType() < b->GetModuleType();
}

CMultiOneModuleTypeInfo* CMultiAllModuleTypeManager::QueryModuleTypeInfoByIndex(int i) const {
    if (i < 0 || i >= static_cast<int>(m_types.size())) return nullptr;
    return m_types[static_cast<size_t>(i)].get();
}

CMultiOneModuleTypeInfo* CMultiAllModuleTypeManager::QueryModuleTypeInfoByType(int type) const {
    for (const auto& t : m_types)
        if (t->GetModuleType() == type) return t.get();
    return nullptr;
}

int CMultiAllModuleTypeManager::GetNextAddModuleType() const {
    int n = 0;
    while (QueryModuleTypeInfoByType(n)) ++n;
    return n;
}

void CMultiAllModuleTypeManager::AddModuleTypeInfo(const CMultiOneModuleTypeInfo* type) {
    if (!type) return;
    auto copy = std::make_unique<CMultiOneModuleTypeInfo>(*type);
    copy->SetModuleType(GetNextAddModuleType());
    m_types.push_back(std::move(copy));
    SortModuleInfoByType();
}

void CMultiAllModuleTypeManager::SortModuleInfoByType() {
    std::stable_sort(m_types.begin(), m_types.end(),
                     [](const auto& a, const auto& b) { return CmpModuleType(a.get(), b.get()); });
}

void CMultiAllModuleTypeManager::DeleteModuleTypeInfo(int type) {
    for (auto it = m_types.begin(); it != m_types.end(); ++it)
        if ((*it)->GetModuleType() == type) {
            m_types.erase(it);
            return;
        }
}

void CMultiAllModuleTypeManager::ModifyModuleTypeName(int type, const char* name, int length) {
    if (CMultiOneModuleTypeInfo* t = QueryModuleTypeInfoByType(type))
        t->SetModuleName(name, length);
}

void CMultiAllModuleTypeManager::Copy(const CMultiAllModuleTypeManager* src) {
    if (!src || src == this) return;
    m_types.clear();
    for (const auto& t : src->m_types) {
        auto copy = std::make_unique<CMultiOneModuleTypeInfo>();
        copy->Copy(t.get());
        m_types.push_back(std::move(copy));
    }
}

void CMultiAllModuleTypeManager::RotationModuleTypeInfo(ERotationAngle code) {
    for (auto& t : m_types) t->RotationModuleRouteInfo(code);
}

int CMultiAllModuleTypeManager::GetModuleTypeInfoBufLen() const {
    int64_t n = 0;
    for (const auto& t : m_types) n += t->GetModuleRouteInfoBufLen();
    return static_cast<int>(std::min<int64_t>(n, INT32_MAX));
}

uint32_t CMultiAllModuleTypeManager::SaveModuleTypeInfoToBuffer(uint8_t* buffer, int length) const {
    if (!buffer) return 0xE0830014u;
    int64_t at = 0;
    for (const auto& t : m_types) {
        if (at >= length) break;
        t->SaveModuleRouteInfoToBuffer(buffer + at, static_cast<int>(length - at));
        at += t->GetModuleRouteInfoBufLen();
    }
    return 0;
}

uint32_t CMultiAllModuleTypeManager::LoadModuleTypeInfoFromBuffer(const uint8_t* buffer, int count,
                                                                  int length) {
    if (!buffer || count < 0 || length < 0) return 0xE0830013u;
    if (int64_t(count) * CMultiOneModuleTypeInfo::kHeadLen > length) return 0xE0830013u;
    std::vector<std::unique_ptr<CMultiOneModuleTypeInfo>> types;
    int64_t at = 0;
    for (int i = 0; i < count; ++i) {
        auto t = std::make_unique<CMultiOneModuleTypeInfo>();
        const uint32_t rc =
            t->LoadModuleRouteInfoFromBuffer(buffer + at, static_cast<int>(length - at));
        if (rc != 0) return rc;
        at = std::min<int64_t>(at + t->GetModuleRouteInfoBufLen(), length);
        types.push_back(std::move(t));
    }
    m_types = std::move(types);
    return 0;
}
