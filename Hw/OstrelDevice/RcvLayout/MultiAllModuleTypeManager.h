#pragma once
// The module types of a multi-module cabinet, held in ascending order of
// type number.
#include <cstdint>
#include <memory>
#include <vector>

#include "MultiOneModuleTypeInfo.h"
#include "OstrelDeviceExport.h"

bool CmpModuleType(const CMultiOneModuleTypeInfo* a, const CMultiOneModuleTypeInfo* b);

class OSTRELDEVICE_EXPORT CMultiAllModuleTypeManager {
public:
    int GetModuleTypeInfoCount() const { return static_cast<int>(m_types.size()); }
    CMultiOneModuleTypeInfo* QueryModuleTypeInfoByIndex(int i) const;
    CMultiOneModuleTypeInfo* QueryModuleTypeInfoByType(int type) const;
    // The smallest number no type carries: 0 to 3 while four are free, and
    // a number of its own for every further type.
    int GetNextAddModuleType() const;
    // Appends a deep copy numbered GetNextAddModuleType, then sorts.
    void AddModuleTypeInfo(const CMultiOneModuleTypeInfo* type);
    void SortModuleInfoByType();
    void DeleteModuleTypeInfo(int type);
    void DeleteAllModuleTypeInfo() { m_types.clear(); }
    void ModifyModuleTypeName(int type, const char* name, int length);
    void Copy(const CMultiAllModuleTypeManager* src);

    void RotationModuleTypeInfo(ERotationAngle code);

    int GetModuleTypeInfoBufLen() const;
    uint32_t SaveModuleTypeInfoToBuffer(uint8_t* buffer, int length) const;
    // Replaces all types by count records read in stored order; refused
    // (0xE0830013, types unchanged) for a null buffer, a negative count, a
    // count the bytes cannot hold, or a refused record.
    uint32_t LoadModuleTypeInfoFromBuffer(const uint8_t* buffer, int count, int length);

private:
    std::vector<std::unique_ptr<CMultiOneModuleTypeInfo>> m_types;
};
