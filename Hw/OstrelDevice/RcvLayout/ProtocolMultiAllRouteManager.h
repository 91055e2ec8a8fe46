#pragma once
// The distinct routes of a card, in insertion order.
#include <cstdint>
#include <memory>
#include <vector>

#include "OstrelDeviceExport.h"
#include "ProtocolMultiOneRouteInfo.h"

class OSTRELDEVICE_EXPORT CProtocolMultiAllRouteManager {
public:
    void AddRouteTypeInfo(const CProtocolMultiOneRouteInfo* route);
    void DeleteAllRoutePtrInfo() { m_routes.clear(); }
    int GetAllRouteInfoCount() const { return static_cast<int>(m_routes.size()); }
    CProtocolMultiOneRouteInfo* QueryRouteDataInfoByIndex(int i) const;
    CProtocolMultiOneRouteInfo* QueryRouteDataInfoByType(int type) const;
    int GetValidRouteTypeCount() const;
    int GetMaxPscFull() const;
    int GetMaxScan() const;
    int GetMaxGroupWidth() const;
    int GetMaxGroupHeight() const;
    // Largest number of pixel entries that carry a pixel.
    int GetMaxPscMax() const;
    uint32_t GetRouteScanOffsetData(int type, uint8_t* out, int length) const;
    uint32_t GetRoutePixelOffsetData(int sendType, int type, int K, uint8_t* out, int length) const;
    void Copy(const CProtocolMultiAllRouteManager* src);

private:
    std::vector<std::unique_ptr<CProtocolMultiOneRouteInfo>> m_routes;
};
