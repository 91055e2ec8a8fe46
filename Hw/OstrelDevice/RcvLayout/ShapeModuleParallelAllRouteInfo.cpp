/*
 * Offers the route list's comparison by type as a free function.
 */
#include "ShapeModuleParallelAllRouteInfo.h"

bool CmpParallelRouteType(const CShapeModuleParallelOneRouteInfo* a,
                          const CShapeModuleParallelOneRouteInfo* b) {
    return CShapeModuleParallelAllRouteInfo::CmpRouteType(a, b);
}
