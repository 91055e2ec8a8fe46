/*
 * Offers the list's static type comparison as a free function.
 */
#include "ShapeModuleSerailAllRouteInfo.h"

bool CmpSerailRouteType(const CShapeModuleSerailOneRouteInfo* a,
                        const CShapeModuleSerailOneRouteInfo* b) {
    return CShapeModuleSerailAllRouteInfo::CmpRouteType(a, b);
}
