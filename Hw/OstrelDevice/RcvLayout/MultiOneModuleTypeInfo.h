#pragma once
// One module type of a multi-module cabinet: its size, scan, PSC, name and
// one group route per data group of the module.
#include <cstdint>
#include <memory>
#include <vector>

#include "ModuleGeometry.h"
#include "MultiOneGroupRouteInfo.h"
#include "OstrelDeviceExport.h"

// Fields of a module-type record in the block, in their order.
enum EOneModuleRouteFileParam : int32_t {
    enModuleRouteType = 0,
    enModuleRouteGroupCount,
    enModuleRouteMaxScan,
    enModuleRouteWidth,
    enModuleRouteHeight,
    enModuleRouteMaxPsc,
    enModuleRouteName,
    enModuleRouteReserved,
    enModuleRouteFirstGroupWord,
    enModuleRouteFieldCount
};

class OSTRELDEVICE_EXPORT CMultiOneModuleTypeInfo {
public:
    static constexpr int kHeadLen = 92;
    static constexpr int kNameLen = 32;
    static constexpr int kReservedLen = 32;

    CMultiOneModuleTypeInfo() = default;
    // Exact deep copies (reserved bytes included).
    CMultiOneModuleTypeInfo(const CMultiOneModuleTypeInfo& other);
    CMultiOneModuleTypeInfo& operator=(const CMultiOneModuleTypeInfo& other);

    // Deep copy, reserved bytes cleared, group routes in index order.
    void Copy(const CMultiOneModuleTypeInfo* src);

    int GetModuleType() const { return m_type; }
    void SetModuleType(int t) { m_type = t; }
    int GetModuleGroupCount() const { return m_groupCount; }
    void SetModuleGroupCount(int n) { m_groupCount = n; }
    int GetModuleMaxScan() const { return m_maxScan; }
    void SetModuleMaxScan(int n) { m_maxScan = n; }
    int GetModuleWidth() const { return m_width; }
    void SetModuleWidth(int w) { m_width = w; }
    int GetModuleHeight() const { return m_height; }
    void SetModuleHeight(int h) { m_height = h; }
    int GetModuleMaxPsc() const { return m_maxPsc; }
    void SetModuleMaxPsc(int n) { m_maxPsc = n; }
    // Copy min(length, 32) bytes out of or into the name field.
    void GetModuleName(char* out, int length) const;
    void SetModuleName(const char* name, int length);
    const uint8_t* GetReserved() const { return m_reserved; }

    int GetGroupRouteInfoVecCount() const { return static_cast<int>(m_routes.size()); }
    // The group route carrying that index, or null.
    CMultiOneGroupRouteInfo* QueryGroupRouteInfo(int index) const;
    // The route at list position i, or null.
    CMultiOneGroupRouteInfo* GroupRouteAt(int i) const;
    // Group count becomes count; count routes with indices 0..count-1 and
    // the given scan count, without tables.
    void CreateGroupRouteInfoPtrVec(int count, int scanCount);
    void DeleteAllGroupRouteInfo() { m_routes.clear(); }

    void RotationModuleRouteInfo(ERotationAngle code);

    int GetModuleRouteInfoBufLen() const;
    static int GetModuleRouteParamLen(int field);
    uint32_t SaveModuleRouteInfoToBuffer(uint8_t* buffer, int length) const;
    // Refused (0xE0830013, record unchanged) for a null buffer, a negative
    // group count or more group routes than the bytes that remain can hold.
    uint32_t LoadModuleRouteInfoFromBuffer(const uint8_t* buffer, int length);

private:
    int m_type = 0;
    int m_groupCount = 1;
    int m_maxScan = 16;
    int m_width = 16;
    int m_height = 16;
    int m_maxPsc = 16;
    uint8_t m_name[kNameLen] = {};
    uint8_t m_reserved[kReservedLen] = {};
    std::vector<std::unique_ptr<CMultiOneGroupRouteInfo>> m_routes;
};
