#include "RCVMultiModuleDataManager.h"

#include <algorithm>

#include "MultiOneModuleTypeInfo.h"

void CRCVMultiModuleDataManager::Copy(const CRCVMultiModuleDataManager& other) {
    if (&other != this) *this = other;
}

void CRCVMultiModuleDataManager::CopyMultiModuleTypeInfo(CMultiOneModuleTypeInfo* destination,
                                                         CMultiOneModuleTypeInfo* source) {
    if (destination && source) destination->Copy(source);
}

void CRCVMultiModuleDataManager::DeleteAllModuleInfo() {
    m_types.clear();
    m_rects.clear();
}

void CRCVMultiModuleDataManager::DeleteAllModuleTypeInfo() {
    m_types.clear();
}

void CRCVMultiModuleDataManager::DeleteAllModuleRectInfo() {
    m_rects.clear();
}

uint32_t CRCVMultiModuleDataManager::SaveMulti_ModuleInfoToBlock(uint8_t* buffer) {
    if (!buffer || GetMulti_ModuleInfoBufLen() <= 0) return 0xE0830014u;
    return 0;
}

uint32_t CRCVMultiModuleDataManager::LoadMulti_ModuleInfoFromBlock(uint8_t* data, int typeCount,
                                                                   int rectCount, int length) {
    if (!data || typeCount < 0 || rectCount < 0 || length <= 0) return 0xE0830013u;
    // No serialised module data is understood yet: nothing is taken over.
    return 0xE0830013u;
}

void CRCVMultiModuleDataManager::AddModuleTypeInfo(CMultiOneModuleTypeInfo* type) {
    if (type) m_types.push_back(*type);
}

CMultiOneModuleTypeInfo* CRCVMultiModuleDataManager::QueryModuleTypeInfoByIndex(int i) {
    if (i < 0 || i >= static_cast<int>(m_types.size())) return nullptr;
    return &m_types[static_cast<std::size_t>(i)];
}

void CRCVMultiModuleDataManager::BatchAddModuleRectInfo(int type, int x, int y, int rows,
                                                        int columns) {
    CMultiOneModuleTypeInfo* t = QueryModuleTypeInfoByIndex(type);
    if (!t) return;
    // Rectangle number column * rows + row.
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
            m_rects.push_back(SModuleRectInfo{type, x + c * t->GetModuleWidth(),
                                              y + r * t->GetModuleHeight(), 0, 0});
}

const SModuleRectInfo* CRCVMultiModuleDataManager::QueryModuleRectInfo(int i) const {
    if (i < 0 || i >= static_cast<int>(m_rects.size())) return nullptr;
    return &m_rects[static_cast<std::size_t>(i)];
}

void CRCVMultiModuleDataManager::ModifyModuleRectGroupNumber(int rect, int route, int group) {
    if (rect >= 0 && rect < static_cast<int>(m_rects.size())) {
        m_rects[static_cast<std::size_t>(rect)].route = route;
        m_rects[static_cast<std::size_t>(rect)].group = group;
    }
}

void CRCVMultiModuleDataManager::ModifyModuleRectType(int rect, int type) {
    if (rect >= 0 && rect < static_cast<int>(m_rects.size()))
        m_rects[static_cast<std::size_t>(rect)].type = type;
}

void CRCVMultiModuleDataManager::GetCabinetSize(int& width, int& height) const {
    // Raises the caller's size to cover every module; without modules the
    // size stays as it came in.
    for (const SModuleRectInfo& r : m_rects) {
        if (r.type < 0 || r.type >= static_cast<int>(m_types.size())) continue;
        const CMultiOneModuleTypeInfo& t = m_types[static_cast<std::size_t>(r.type)];
        width = std::max(width, r.x + t.GetModuleWidth());
        height = std::max(height, r.y + t.GetModuleHeight());
    }
}

// The route tables come from the conversion of module rectangles, which
// this manager does not hold yet: there is no route of any type.
uint32_t CRCVMultiModuleDataManager::GetRoutePixelOffsetData(int /*sendType*/, int /*routeType*/,
                                                             uint8_t* /*buffer*/, int /*length*/) {
    return 0xE0830001u;
}

uint32_t CRCVMultiModuleDataManager::GetRouteScanOffsetData(int /*routeType*/, uint8_t* /*buffer*/,
                                                            int /*length*/) {
    return 0xE0830001u;
}

uint32_t CRCVMultiModuleDataManager::GetRouteGroupOffsetData(uint8_t* /*buffer*/, int /*length*/) {
    return 0xE0830001u;
}

int CRCVMultiModuleDataManager::GetAngleByRotaion(int rotation) {
    return rotation == 1 ? 90 : rotation == 2 ? 180 : rotation == 3 ? 270 : 0;
}
