#pragma once
// One shaped module placed in a parallel-wired cabinet: its module type,
// place, size, data group, order in the group and PSC.
#include <cstdint>

#include "OstrelDeviceExport.h"
#include "ShapeModuleRectBase.h"

// Fields of a rectangle record in the block, in their order.
enum EShapeParallelOneRectParam : int32_t {
    enShapeRectTypeIndex = 0,
    enShapeRectModuleIndex,
    enShapeRectFlags,
    enShapeRectXOffset,
    enShapeRectYOffset,
    enShapeRectWidth,
    enShapeRectHeight,
    enShapeRectGroupIndex,
    enShapeRectIndexInGroup,
    enShapeRectPsc,
    enShapeRectFieldCount
};

class OSTRELDEVICE_EXPORT CShapeModuleParallelOneRectInfo : public CShapeModuleRectBase {
public:
    static constexpr int kRecordLen = 33;

    int GetPsc() const { return m_psc; }
    void SetPsc(int v) { m_psc = v; }

    void Copy(const CShapeModuleParallelOneRectInfo* src);
    int GetGroupRectInfoBufLen() const { return kRecordLen; }
    static int GetGroupRectParamLen(int field);
    uint32_t SaveGroupRectInfoToBuffer(uint8_t* buffer, int length) const;
    uint32_t LoadGroupRectInfoFromBuffer(const uint8_t* buffer, int length);

private:
    int m_psc = 0;
};
