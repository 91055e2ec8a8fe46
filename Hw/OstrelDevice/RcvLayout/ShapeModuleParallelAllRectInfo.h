#pragma once
// The placed modules of a parallel-wired shaped cabinet, with the PSC
// results of their data groups.
#include <cstdint>

#include "OstrelDeviceExport.h"
#include "ShapeModuleParallelOneRectInfo.h"
#include "ShapeModuleRectList.h"

using CParallelRect = CShapeModuleParallelOneRectInfo;
bool CmpParallelRectType(const CParallelRect* a, const CParallelRect* b);
bool CmpParallelRectIndex(const CParallelRect* a, const CParallelRect* b);
bool CmpParallelGroup(const CParallelRect* a, const CParallelRect* b);
bool CmpParallelIndexInGroup(const CParallelRect* a, const CParallelRect* b);

class OSTRELDEVICE_EXPORT CShapeModuleParallelAllRectInfo
    : public CShapeModuleRectList<CParallelRect> {
public:
    // Sums the PSC of the modules in use per data group 1 to 128: the
    // largest sum raised to a multiple of 16 (16 at least), and the groups
    // with a sum.
    void CalMaxPscAndValidGroup();
    int GetPscInGroup(int group) const;
    // The 0-based place of group among the data groups with a PSC sum.
    int GetRealGroupIndexInData(int group) const;
    void ChangeModuleIndex(int unused = 0);
    void Copy(const CShapeModuleParallelAllRectInfo* src);
};
