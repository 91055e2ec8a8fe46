#pragma once
// One group route of a module type: the rectangle it covers, its full pixel
// count per scan, and its scan-offset and pixel-offset tables (32-bit route
// entries: bits 0-10 y, 11-21 x, 22-23 flags, 24-31 kept).
#include <cstdint>
#include <vector>

#include "OstrelDeviceExport.h"

struct SCustomRect {
    int x;
    int y;
    int width;
    int height;
};

class OSTRELDEVICE_EXPORT CMultiOneGroupRouteInfo {
public:
    void SetPscFull(int n) { m_pscFull = n; }
    int GetPscFull() const { return m_pscFull; }
    void SetGroupRect(SCustomRect r) { m_rect = r; }
    SCustomRect GetGroupRect() const { return m_rect; }
    // Recreates a table of n entries, each starting as 0xFFFFFFFF.
    void CreateScanOffset(int n) {
        m_scan.assign(n > 0 ? static_cast<std::size_t>(n) : 0, 0xFFFFFFFFu);
    }
    void CreatePixelOffset(int n) {
        m_pixel.assign(n > 0 ? static_cast<std::size_t>(n) : 0, 0xFFFFFFFFu);
    }
    uint32_t* GetScanOffset() { return m_scan.empty() ? nullptr : m_scan.data(); }
    uint32_t* GetPixelOffset() { return m_pixel.empty() ? nullptr : m_pixel.data(); }
    int GetScanOffsetCount() const { return static_cast<int>(m_scan.size()); }
    int GetPixelOffsetCount() const { return static_cast<int>(m_pixel.size()); }

private:
    int m_pscFull = 0;
    SCustomRect m_rect{0, 0, 0, 0};
    std::vector<uint32_t> m_scan;
    std::vector<uint32_t> m_pixel;
};
