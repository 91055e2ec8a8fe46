#pragma once
// One shaped module placed in a serially wired cabinet: its module type,
// place, size, data group, order along the group's chain and the pin slots
// and pixel positions it takes there per scan.
#include <cstdint>

#include "OstrelDeviceExport.h"
#include "ShapeModuleRectBase.h"

// Fields of a rectangle record in the block, in their order.
enum EShapeSerailOneRectParam : int32_t {
    enSerailRectTypeIndex = 0,
    enSerailRectModuleIndex,
    enSerailRectFlags,
    enSerailRectXOffset,
    enSerailRectYOffset,
    enSerailRectWidth,
    enSerailRectHeight,
    enSerailRectGroupIndex,
    enSerailRectIndexInGroup,
    enSerailRectPscFull,
    enSerailRectPscMax,
    enSerailRectScan,
    enSerailRectFieldCount
};

class OSTRELDEVICE_EXPORT CShapeModuleSerailOneRectInfo : public CShapeModuleRectBase {
public:
    static constexpr int kRecordLen = 41;

    int GetPscFull() const { return m_pscFull; }
    void SetPscFull(int v) { m_pscFull = v; }
    int GetPscMax() const { return m_pscMax; }
    void SetPscMax(int v) { m_pscMax = v; }
    int GetScan() const { return m_scan; }
    void SetScan(int v) { m_scan = v; }

    void Copy(const CShapeModuleSerailOneRectInfo* src);
    int GetGroupRectInfoBufLen() const { return kRecordLen; }
    static int GetGroupRectParamLen(int field);
    // A field that does not fit is written (read) as far as bytes remain.
    uint32_t SaveGroupRectInfoToBuffer(uint8_t* buffer, int length) const;
    uint32_t LoadGroupRectInfoFromBuffer(const uint8_t* buffer, int length);

private:
    int m_pscFull = 0;
    int m_pscMax = 0;
    int m_scan = 0;
};
