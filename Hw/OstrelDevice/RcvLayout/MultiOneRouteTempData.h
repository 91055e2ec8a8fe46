#pragma once
// One route template: a group route of a module type on its way to the
// card, with its display and card route numbers.
#include <cstdint>
#include <vector>

#include "ModuleGeometry.h"
#include "MultiOneGroupRouteInfo.h"
#include "OstrelDeviceExport.h"

class OSTRELDEVICE_EXPORT CMultiOneRouteTempData {
public:
    int GetModuleType() const { return m_moduleType; }
    void SetModuleType(int v) { m_moduleType = v; }
    int GetGroupSerialIndex() const { return m_groupSerialIndex; }
    void SetGroupSerialIndex(int v) { m_groupSerialIndex = v; }
    int GetPscFull() const { return m_pscFull; }
    void SetPscFull(int v) { m_pscFull = v; }
    int GetScanCount() const { return m_scanCount; }
    void SetScanCount(int v) { m_scanCount = v; }
    int GetGroupWidth() const { return m_groupWidth; }
    void SetGroupWidth(int v) { m_groupWidth = v; }
    int GetGroupHeight() const { return m_groupHeight; }
    void SetGroupHeight(int v) { m_groupHeight = v; }
    int GetShowRouteType() const { return m_showRouteType; }
    void SetShowRouteType(int v) { m_showRouteType = v; }
    int GetProRouteType() const { return m_proRouteType; }
    void SetProRouteType(int v) { m_proRouteType = v; }
    uint32_t GetFlags() const { return m_flags; }
    bool IsInited() const { return m_flags & 1u; }
    void SetIsInited(bool on) { m_flags = on ? (m_flags | 1u) : (m_flags & ~1u); }

    SPixelOffset* CreatePixelOffset(int n);
    SPixelOffset* CreateScanOffset(int n);
    SPixelOffset* GetPixelOffset() { return m_pixel.empty() ? nullptr : m_pixel.data(); }
    SPixelOffset* GetScanOffset() { return m_scan.empty() ? nullptr : m_scan.data(); }
    const std::vector<SPixelOffset>& PixelTable() const { return m_pixel; }
    const std::vector<SPixelOffset>& ScanTable() const { return m_scan; }
    void DeleteRouteInfo();

    void Copy(const CMultiOneRouteTempData* src);
    // Takes type as module type and the route's index, counts, group size
    // and tables (sized by its counts).
    void CopyRouteTempData(int type, const CMultiOneGroupRouteInfo* route);
    // Equal counts and identical words in both tables.
    bool IsSameRouteType(const CMultiOneRouteTempData* other) const;
    // Moves both tables to a common origin: the first scan line starts at
    // the smallest column and row of the pixel offsets.
    void CalMinRouteOffsetData();

private:
    int m_moduleType = 0;
    int m_groupSerialIndex = 0;
    int m_pscFull = 0;
    int m_scanCount = 1;
    int m_groupWidth = 0;
    int m_groupHeight = 0;
    int m_showRouteType = 0;
    int m_proRouteType = 0;
    uint32_t m_flags = 0;
    std::vector<SPixelOffset> m_pixel;
    std::vector<SPixelOffset> m_scan;
};
