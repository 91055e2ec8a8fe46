#pragma once
// The shaped module types of a parallel-wired cabinet.
#include <cstdint>

#include "OstrelDeviceExport.h"
#include "ShapeModuleParallelOneRouteInfo.h"
#include "ShapeModuleRouteList.h"

bool CmpParallelRouteType(const CShapeModuleParallelOneRouteInfo* a,
                          const CShapeModuleParallelOneRouteInfo* b);

class OSTRELDEVICE_EXPORT CShapeModuleParallelAllRouteInfo
    : public CShapeModuleRouteList<
          CShapeModuleParallelOneRouteInfo,
          &CShapeModuleParallelOneRouteInfo::LoadBasicRouteInfoFromBuffer> {
public:
    // Refused (0xE0830010, list unchanged) for a negative count, more basic
    // records than the bytes hold, or a detail record the bytes do not hold.
    uint32_t LoadRouteInfoFromBuffer(const uint8_t* buffer, int count, int length) {
        return LoadRoutes(buffer, count, length, nullptr);
    }
    void Copy(const CShapeModuleParallelAllRouteInfo* src) {
        if (src) CopyRoutes(*src);
    }
};
