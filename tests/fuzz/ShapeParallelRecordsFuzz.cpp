// The route and rectangle records of a parallel-wired shaped cabinet: the
// first four bytes give the numbers of routes and rectangles (16 bits each),
// the routes follow, then the rectangles. Loaded records are turned, their
// PSC summed and saved again.
#include <algorithm>
#include <vector>

#include "FuzzSupport.h"
#include "ShapeModuleParallelAllRectInfo.h"
#include "ShapeModuleParallelAllRouteInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fenxfuzz::CCursor head(data, size);
    const int routes = head.Word();
    const int rects = head.Word();
    const size_t skip = size < 4 ? size : 4;
    std::vector<uint8_t> body(data + skip, data + size);
    body.push_back(0);  // never a null buffer
    const int length = static_cast<int>(body.size() - 1);
    CShapeModuleParallelAllRouteInfo routeList;
    if (routeList.LoadRouteInfoFromBuffer(body.data(), routes, length) != 0) return 0;
    const int at = std::min(routeList.GetRouteInfoBufLen(), length);
    CShapeModuleParallelAllRectInfo rectList;
    if (rectList.LoadRectInfoFromBuffer(body.data() + at, rects, length - at) != 0) return 0;
    rectList.CalMaxPscAndValidGroup();
    for (int i = 0; i < routeList.GetRouteInfoCount(); ++i) {
        CShapeModuleParallelOneRouteInfo* r = routeList.QueryRouteInfoByIndex(i);
        SPixelSequenceEx e{};
        for (int k = 0; k < r->GetPixelSequenceCount() && k < 64; ++k)
            r->GetCurPixelSequenceInfo(k, &e);
    }
    routeList.RotationModuleRouteInfo(enRotation90);
    rectList.RotationModuleRectInfo(enRotation270);
    std::vector<uint8_t> again(static_cast<size_t>(routeList.GetRouteInfoBufLen()) +
                               static_cast<size_t>(rectList.GetRectInfoBufLen()) + 1);
    routeList.SaveRouteInfoToBuffer(again.data(), routeList.GetRouteInfoBufLen());
    rectList.SaveRectInfoToBuffer(again.data() + routeList.GetRouteInfoBufLen(),
                                  rectList.GetRectInfoBufLen());
    return 0;
}
