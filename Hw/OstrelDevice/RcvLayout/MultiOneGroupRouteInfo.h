#pragma once
// One data group of a module type: its rectangle inside the module and its
// two route tables (pixel offsets of the first scan line, one per shift
// position, and the start of every scan line).
#include <cstdint>
#include <vector>

#include "ModuleGeometry.h"
#include "OstrelDeviceExport.h"

// Fields of a group-route record in the block, in their order.
enum EOneGroupRouteFileParam : int32_t {
    enGroupRouteIndex = 0,
    enGroupRoutePscFull,
    enGroupRouteRouteType,
    enGroupRouteGroupIndex,
    enGroupRouteIndexInGroup,
    enGroupRouteRect,
    enGroupRouteScanCount,
    enGroupRouteReserved,
    enGroupRouteFirstPixelWord,
    enGroupRouteFirstScanWord,
    enGroupRoutePixelTable,
    enGroupRouteScanTable,
    enGroupRouteFieldCount
};

class OSTRELDEVICE_EXPORT CMultiOneGroupRouteInfo {
public:
    static constexpr int kHeadLen = 92;
    static constexpr int kReservedLen = 44;

    CMultiOneGroupRouteInfo() = default;

    int GetIndex() const { return m_index; }
    void SetIndex(int v) { m_index = v; }
    int GetPscFull() const { return m_pscFull; }
    void SetPscFull(int n) { m_pscFull = n; }
    int GetRouteType() const { return m_routeType; }
    void SetRouteType(int v) { m_routeType = v; }
    int GetGroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(int v) { m_groupIndex = v; }
    int GetIndexInGroup() const { return m_indexInGroup; }
    void SetIndexInGroup(int v) { m_indexInGroup = v; }
    SCustomRect GetGroupRect() const { return m_rect; }
    void SetGroupRect(SCustomRect r) { m_rect = r; }
    int GetScanCount() const { return m_scanCount; }
    void SetScanCount(int n) { m_scanCount = n; }
    const uint8_t* GetReserved() const { return m_reserved; }

    // Free the old table and allocate n entries of 0x00FFFFFF (none for
    // n <= 0); PSC full and scan count are not changed.
    SPixelOffset* CreatePixelOffset(int n);
    SPixelOffset* CreateScanOffset(int n);
    SPixelOffset* GetPixelOffset() { return m_pixel.empty() ? nullptr : m_pixel.data(); }
    SPixelOffset* GetScanOffset() { return m_scan.empty() ? nullptr : m_scan.data(); }
    const std::vector<SPixelOffset>& PixelTable() const { return m_pixel; }
    const std::vector<SPixelOffset>& ScanTable() const { return m_scan; }
    // Entries the tables hold as allocated.
    int GetPixelOffsetCount() const { return static_cast<int>(m_pixel.size()); }
    int GetScanOffsetCount() const { return static_cast<int>(m_scan.size()); }
    void DeleteRouteInfo();

    // Deep copy; reserved bytes cleared, tables sized by the copied counts.
    void Copy(const CMultiOneGroupRouteInfo* src);

    void SetGroupRectRotation(ERotationAngle code, int W, int H);
    // Turns one word inside W by H whatever its void bits.
    void SetPixelOffsetRotation(ERotationAngle code, int W, int H, SPixelOffset* word);
    // The rectangle inside W by H, then every word that has no void bit
    // inside the group's own size before the turn.
    void RotationGroupRouteInfo(ERotationAngle code, int W, int H);

    int GetGroupRouteInfoBufLen() const;
    int GetGroupRouteParamLen(int field) const;
    uint32_t SaveGroupRouteInfoToBuffer(uint8_t* buffer, int length) const;
    // A scan count of 0 or less becomes defaultScan. Refused (0xE0830013)
    // for a null buffer, a negative count, or tables longer than the bytes
    // that remain; the record is then unchanged.
    uint32_t LoadGroupRouteInfoFromBuffer(const uint8_t* buffer, int length, int defaultScan);

private:
    int m_index = 0;
    int m_pscFull = 0;
    int m_routeType = 0;
    int m_groupIndex = -1;
    int m_indexInGroup = 0;
    SCustomRect m_rect{0, 0, 0, 0};
    int m_scanCount = 1;
    uint8_t m_reserved[kReservedLen] = {};
    std::vector<SPixelOffset> m_pixel;
    std::vector<SPixelOffset> m_scan;
};
