#pragma once
// The shaped module types of a serially wired cabinet.
#include <cstdint>
#include <memory>
#include <vector>

#include "OstrelDeviceExport.h"
#include "ShapeModuleSerailOneRouteInfo.h"

bool CmpSerailRouteType(const CShapeModuleSerailOneRouteInfo* a,
                        const CShapeModuleSerailOneRouteInfo* b);

class OSTRELDEVICE_EXPORT CShapeModuleSerailAllRouteInfo {
public:
    int GetRouteInfoCount() const { return static_cast<int>(m_routes.size()); }
    CShapeModuleSerailOneRouteInfo* QueryRouteInfoByIndex(int i) const;
    CShapeModuleSerailOneRouteInfo* QueryRouteInfoByType(int type) const;
    void AddRouteInfo(const CShapeModuleSerailOneRouteInfo* route);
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
    // consumed, when given, receives the bytes the records took.
    uint32_t LoadRouteInfoFromBuffer(const uint8_t* buffer, int count, int length,
                                     int64_t* consumed = nullptr);
    void Copy(const CShapeModuleSerailAllRouteInfo* src);

private:
    std::vector<std::unique_ptr<CShapeModuleSerailOneRouteInfo>> m_routes;
};
