#pragma once
// The shaped module types of a parallel-wired cabinet.
#include <cstdint>
#include <memory>
#include <vector>

#include "OstrelDeviceExport.h"
#include "ShapeModuleParallelOneRouteInfo.h"

bool CmpParallelRouteType(const CShapeModuleParallelOneRouteInfo* a,
                          const CShapeModuleParallelOneRouteInfo* b);

class OSTRELDEVICE_EXPORT CShapeModuleParallelAllRouteInfo {
public:
    int GetRouteInfoCount() const { return static_cast<int>(m_routes.size()); }
    CShapeModuleParallelOneRouteInfo* QueryRouteInfoByIndex(int i) const;
    CShapeModuleParallelOneRouteInfo* QueryRouteInfoByType(int type) const;
    void AddRouteInfo(const CShapeModuleParallelOneRouteInfo* route);
    void DeleteShapedRouteInfo(int type);
    void DeleteShapedRouteInfoVec() { m_routes.clear(); }
    int GetValidRouteInfoCount() const;
    void SortRoutetInfo();
    void ChangeGroupRouteType();
    void RotationModuleRouteInfo(ERotationAngle code);
    int GetRouteInfoBufLen() const;
    uint32_t SaveRouteInfoToBuffer(uint8_t* buffer, int length) const;
    // Refused (0xE0830010, list unchanged) for a negative count, more basic
    // records than the bytes hold, or a detail record the bytes do not hold.
    uint32_t LoadRouteInfoFromBuffer(const uint8_t* buffer, int count, int length);
    void Copy(const CShapeModuleParallelAllRouteInfo* src);

private:
    std::vector<std::unique_ptr<CShapeModuleParallelOneRouteInfo>> m_routes;
};
