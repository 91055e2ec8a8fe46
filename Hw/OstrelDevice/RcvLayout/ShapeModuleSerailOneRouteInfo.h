#pragma once
// One shaped module type of a serially wired cabinet: its pixels with their
// place in each scan's chain, and its driver pins with the pixel each drives.
#include <cstdint>
#include <vector>

#include "OstrelDeviceExport.h"
#include "ShapeModuleRouteBase.h"

// Fields of a basic route record in the block, in their order.
enum EShapeSerailOneRouteParam : int32_t {
    enSerailRouteTypeIndex = 0,
    enSerailRouteFlags,
    enSerailRouteWidth,
    enSerailRouteHeight,
    enSerailRouteName,
    enSerailRouteScan,
    enSerailRoutePscFull,
    enSerailRoutePscMax,
    enSerailRouteReserved1,
    enSerailRouteReserved2,
    enSerailRouteFieldCount
};

class OSTRELDEVICE_EXPORT CShapeModuleSerailOneRouteInfo : public CShapeModuleRouteBase {
public:
    static constexpr int kBasicLen = 65;
    static constexpr int kPixelLen = 7;
    static constexpr int kPinLen = 11;

    int GetPscFull() const { return m_pscFull; }
    void SetPscFull(int v) { m_pscFull = v; }
    int GetPscMax() const { return m_pscMax; }
    void SetPscMax(int v) { m_pscMax = v; }

    // The lists; null while they are not created.
    SPixelSequenceEx* GetPixelSequence() { return m_pixels.empty() ? nullptr : m_pixels.data(); }
    const SPixelSequenceEx* GetPixelSequence() const {
        return m_pixels.empty() ? nullptr : m_pixels.data();
    }
    SPinPositionInfo* GetPinPositionInfo() { return m_pins.empty() ? nullptr : m_pins.data(); }
    const SPinPositionInfo* GetPinPositionInfo() const {
        return m_pins.empty() ? nullptr : m_pins.data();
    }
    int GetPixelSequenceCount() const { return static_cast<int>(m_pixels.size()); }
    int GetPinPositionCount() const { return static_cast<int>(m_pins.size()); }
    // One entry copied out; nothing outside the list.
    void GetPixelSequence(int index, SPixelSequenceEx* out) const;
    void GetPinPositionInfo(int index, SPinPositionInfo* out) const;
    // Both lists (the pins alone) with fresh entries for the current width,
    // height, scan and PscFull.
    void CreateRouteInfo();
    void CreatePinPositionInfo(int unused1 = 0, int unused2 = 0);

    void Copy(const CShapeModuleSerailOneRouteInfo* src);
    // The pixels of the list before scan s's pixel of rank n.
    int CalPointIndex(int scan, int rank) const;

    int GetBasicRouteInfoBufLen() const { return kBasicLen; }
    int GetDetailRouteInfoBufLen() const;
    static int GetRouteParamLen(int field);
    uint32_t SaveBasicRouteInfoToBuffer(uint8_t* buffer, int length) const;
    uint32_t LoadBaiscRouteInfoFromBuffer(const uint8_t* buffer, int length);
    uint32_t SaveDetailRouteInfoToBuffer(uint8_t* buffer, int length) const;
    // Recreates both lists and reads them. Refused (0xE0830010, lists
    // unchanged) when a size is negative or the record is longer than the
    // bytes given.
    uint32_t LoadDetailRouteInfoFromBuffer(const uint8_t* buffer, int length);

    // Codes 1 and 3 swap width and height; pixels and pins are turned in
    // place inside the old size, the lists keep their order.
    void RotationModuleRouteInfo(ERotationAngle code);
    void SetPinSequenceRotation(ERotationAngle code, int unused1, int unused2,
                                SPinPositionInfo* entry) const;

private:
    int64_t PixelCount() const;
    int64_t PinCount() const;
    int64_t DetailBytes() const;
    void TurnPin(ERotationAngle code, int W, int H, SPinPositionInfo* entry) const;

    int m_pscFull = 0;
    int m_pscMax = 0;
    std::vector<SPixelSequenceEx> m_pixels;
    std::vector<SPinPositionInfo> m_pins;
};
