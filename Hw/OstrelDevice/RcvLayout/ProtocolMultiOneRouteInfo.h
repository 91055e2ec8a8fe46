#pragma once
// One distinct route as the card gets it: its card route number and its
// pixel-offset and scan-offset tables.
#include <cstdint>
#include <vector>

#include "ModuleGeometry.h"
#include "MultiOneRouteTempData.h"
#include "OstrelDeviceExport.h"

class OSTRELDEVICE_EXPORT CProtocolMultiOneRouteInfo {
public:
    int GetRouteType() const { return m_routeType; }
    void SetRouteType(int v) { m_routeType = v; }
    int GetPscFull() const { return m_pscFull; }
    void SetPscFull(int v) { m_pscFull = v; }
    int GetScanCount() const { return m_scanCount; }
    void SetScanCount(int v) { m_scanCount = v; }
    int GetGroupWidth() const { return m_groupWidth; }
    void SetGroupWidth(int v) { m_groupWidth = v; }
    int GetGroupHeight() const { return m_groupHeight; }
    void SetGroupHeight(int v) { m_groupHeight = v; }
    uint32_t GetFlags() const { return m_flags; }
    bool IsInited() const { return m_flags & 1u; }
    void SetIsInited(bool on) { m_flags = on ? (m_flags | 1u) : (m_flags & ~1u); }
    SPixelOffset* GetMultiPixelOffset() { return m_pixel.empty() ? nullptr : m_pixel.data(); }
    SPixelOffset* GetMultiScanOffset() { return m_scan.empty() ? nullptr : m_scan.data(); }
    const std::vector<SPixelOffset>& PixelTable() const { return m_pixel; }
    // Sets a table of n entries (0x00FFFFFF beyond the words given).
    void SetPixelTable(const std::vector<SPixelOffset>& words, int n);
    void SetScanTable(const std::vector<SPixelOffset>& words, int n);
    void DeleteRouteInfo();

    int GetScanOffsetDataLen() const { return 4 * m_scanCount; }
    int GetPixelOffsetDataLen() const { return 4 * m_pscFull; }
    void Copy(const CProtocolMultiOneRouteInfo* src);
    // Counts, group size, card route number and tables of a template; the
    // flags stay.
    void CopyRouteTempData(const CMultiOneRouteTempData* temp);

    // The output is filled with 0xFF first; words go out least significant
    // byte first and stop at the end of the output.
    uint32_t GetScanOffsetData(uint8_t* out, int length) const;
    // M entries ordered by the chip data send type: 2 right-aligned, 1
    // right-aligned and channel by channel (K channels, 16 for 0), others
    // from the start.
    uint32_t GetPixelOffsetData(int sendType, int M, int K, uint8_t* out, int length) const;

private:
    int m_routeType = 0;
    int m_pscFull = 0;
    int m_scanCount = 0;
    uint32_t m_flags = 0;
    int m_groupWidth = 0;
    int m_groupHeight = 0;
    std::vector<SPixelOffset> m_pixel;
    std::vector<SPixelOffset> m_scan;
};
