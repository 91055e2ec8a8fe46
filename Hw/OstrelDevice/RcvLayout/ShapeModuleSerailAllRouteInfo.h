#pragma once
// The shaped module types of a serially wired cabinet.
#include <cstdint>

#include "OstrelDeviceExport.h"
#include "ShapeModuleRouteList.h"
#include "ShapeModuleSerailOneRouteInfo.h"

bool CmpSerailRouteType(const CShapeModuleSerailOneRouteInfo* a,
                        const CShapeModuleSerailOneRouteInfo* b);

class OSTRELDEVICE_EXPORT CShapeModuleSerailAllRouteInfo
    : public CShapeModuleRouteList<CShapeModuleSerailOneRouteInfo,
                                   &CShapeModuleSerailOneRouteInfo::LoadBaiscRouteInfoFromBuffer> {
public:
    // Refused (0xE0830010, list unchanged) for a negative count, more basic
    // records than the bytes hold, or a detail record the bytes do not hold.
    // consumed, when given, receives the bytes the records took.
    uint32_t LoadRouteInfoFromBuffer(const uint8_t* buffer, int count, int length,
                                     int64_t* consumed = nullptr) {
        return LoadRoutes(buffer, count, length, consumed);
    }
    void Copy(const CShapeModuleSerailAllRouteInfo* src) {
        if (src) CopyRoutes(*src);
    }
};
