#pragma once
// One shaped module type of a parallel-wired cabinet: its pixel map and, for
// every scan, the chain of pixel and void positions its drivers run through.
#include <cstdint>
#include <vector>

#include "OstrelDeviceExport.h"
#include "ShapeModuleRouteBase.h"

// Fields of a basic route record in the block, in their order.
enum EShapeParallelOneRouteParam : int32_t {
    enShapeRouteTypeIndex = 0,
    enShapeRouteFlags,
    enShapeRouteWidth,
    enShapeRouteHeight,
    enShapeRouteName,
    enShapeRouteScan,
    enShapeRoutePsc,
    enShapeRouteReserved1,
    enShapeRouteReserved2,
    enShapeRouteReserved3,
    enShapeRouteReserved4,
    enShapeRouteFieldCount
};

class OSTRELDEVICE_EXPORT CShapeModuleParallelOneRouteInfo : public CShapeModuleRouteBase {
public:
    static constexpr int kBasicLen = 69;
    static constexpr int kFlagRow = 16384;  // void flags per scan
    static constexpr uint8_t kPixelPosition = 0, kVoidPosition = 1, kNoPosition = 0xFF;

    int GetPsc() const { return m_psc; }
    void SetPsc(int v) { m_psc = v; }
    bool IsPointScan() const { return m_flags & 0x04; }
    void SetIsPointScan(int on) { m_flags = on ? (m_flags | 0x04) : (m_flags & ~0x04); }

    // The arrays; null while they are not created.
    uint8_t* GetVoidFlag() { return m_voidFlags.empty() ? nullptr : m_voidFlags.data(); }
    const uint8_t* GetVoidFlag() const {
        return m_voidFlags.empty() ? nullptr : m_voidFlags.data();
    }
    int32_t* GetOneScanValidPoint() {
        return m_validPoints.empty() ? nullptr : m_validPoints.data();
    }
    int32_t* GetOneScanVoidPoint() { return m_voidPoints.empty() ? nullptr : m_voidPoints.data(); }
    SPixelSequenceEx* GetPixelSequence() { return m_map.empty() ? nullptr : m_map.data(); }
    const SPixelSequenceEx* GetPixelSequence() const {
        return m_map.empty() ? nullptr : m_map.data();
    }
    int GetPixelSequenceCount() const { return static_cast<int>(m_map.size()); }
    int GetVoidFlagCount() const { return static_cast<int>(m_voidFlags.size()); }
    // Arrays for the current scan, width and height: every flag 0xFF, every
    // place without a pixel, the per-scan values 0.
    void CreateRouteInfo();

    void Copy(const CShapeModuleParallelOneRouteInfo* src);
    // False for a void position or no position; otherwise counts it.
    bool GetValidDataFlags(int k, int& counter) const;
    bool IsCurPixelSequenceValid(int i) const;
    // Entry i with its chain index counted along its scan's flag row.
    void GetCurPixelSequenceInfo(int i, SPixelSequenceEx* out) const;

    int GetBasicRouteInfoBufLen() const { return kBasicLen; }
    int GetDetailRouteInfoBufLen() const;
    static int GetRouteParamLen(int field);
    uint32_t SaveBasicRouteInfoToBuffer(uint8_t* buffer, int length) const;
    uint32_t LoadBasicRouteInfoFromBuffer(const uint8_t* buffer, int length);
    uint32_t SaveDetailRouteInfoToBuffer(uint8_t* buffer, int length) const;
    // Replaces the arrays, sized by the current scan, width and height.
    // Refused (0xE0830010, arrays unchanged) when a size is negative or the
    // record is longer than the bytes given.
    uint32_t LoadDetailRouteInfoFromBuffer(const uint8_t* buffer, int length);

    // Codes 1 and 3 swap width and height; the pixel map is rebuilt with
    // every pixel turned inside the old size.
    void RotationModuleRouteInfo(ERotationAngle code);

private:
    int64_t MapSize() const;
    int64_t DetailBytes() const;

    int m_psc = 0;
    std::vector<uint8_t> m_voidFlags;
    std::vector<int32_t> m_validPoints;
    std::vector<int32_t> m_voidPoints;
    std::vector<SPixelSequenceEx> m_map;
};
