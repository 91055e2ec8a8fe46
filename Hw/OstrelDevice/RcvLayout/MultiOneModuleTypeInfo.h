#pragma once
// One module type of a multi-module cabinet with its group routes. The
// cabinet layout work builds on it; the configuration creates, fills,
// copies and frees it.
#include <vector>

#include "MultiOneGroupRouteInfo.h"
#include "OstrelDeviceExport.h"

class OSTRELDEVICE_EXPORT CMultiOneModuleTypeInfo {
public:
    CMultiOneModuleTypeInfo() = default;
    void Copy(CMultiOneModuleTypeInfo* source);

    void SetModuleWidth(int w) { m_width = w; }
    int GetModuleWidth() const { return m_width; }
    void SetModuleHeight(int h) { m_height = h; }
    int GetModuleHeight() const { return m_height; }
    void SetModuleGroupCount(int n) { m_groupCount = n; }
    int GetModuleGroupCount() const { return m_groupCount; }
    void SetModuleMaxPsc(int n) { m_maxPsc = n; }
    int GetModuleMaxPsc() const { return m_maxPsc; }
    void SetModuleType(int t) { m_type = t; }
    int GetModuleType() const { return m_type; }
    void SetModuleMaxScan(int n) { m_maxScan = n; }
    int GetModuleMaxScan() const { return m_maxScan; }

    void DeleteAllGroupRouteInfo() { m_routes.clear(); }
    void CreateGroupRouteInfoPtrVec(int n, int scans);
    CMultiOneGroupRouteInfo* QueryGroupRouteInfo(int i);
    int GetGroupRouteInfoCount() const { return static_cast<int>(m_routes.size()); }

private:
    int m_width = 0;
    int m_height = 0;
    int m_groupCount = 0;
    int m_maxPsc = 0;
    int m_type = 0;
    int m_maxScan = 0;
    std::vector<CMultiOneGroupRouteInfo> m_routes;
};
