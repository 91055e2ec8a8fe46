#include "ProtocolMultiOneRouteInfo.h"

#include <algorithm>
#include <cstring>

#include "ModuleBlockIO.h"

namespace {

// Appends words least significant byte first while they fit.
class CWordOut {
public:
    CWordOut(uint8_t* out, int length) : m_out(out), m_left(std::max(length, 0)) {}
    bool Put(uint32_t w) {
        for (int b = 0; b < 4; ++b) {
            if (m_left <= 0) return false;
            *m_out++ = static_cast<uint8_t>(w >> (8 * b));
            --m_left;
        }
        return true;
    }

private:
    uint8_t* m_out;
    int m_left;
};

}  // namespace

void CProtocolMultiOneRouteInfo::SetPixelTable(const std::vector<SPixelOffset>& words, int n) {
    m_pixel = moduleblock::SizedCopy(words, n);
}

void CProtocolMultiOneRouteInfo::SetScanTable(const std::vector<SPixelOffset>& words, int n) {
    m_scan = moduleblock::SizedCopy(words, n);
}

void CProtocolMultiOneRouteInfo::DeleteRouteInfo() {
    m_pixel.clear();
    m_scan.clear();
}

void CProtocolMultiOneRouteInfo::Copy(const CProtocolMultiOneRouteInfo* src) {
    if (!src || src == this) return;
    *this = *src;
    SetPixelTable(src->m_pixel, m_pscFull);
    SetScanTable(src->m_scan, m_scanCount);
}

void CProtocolMultiOneRouteInfo::CopyRouteTempData(const CMultiOneRouteTempData* temp) {
    if (!temp) return;
    m_scanCount = temp->GetScanCount();
    m_pscFull = temp->GetPscFull();
    m_groupWidth = temp->GetGroupWidth();
    m_groupHeight = temp->GetGroupHeight();
    m_routeType = temp->GetProRouteType();
    SetPixelTable(temp->PixelTable(), m_pscFull);
    SetScanTable(temp->ScanTable(), m_scanCount);
}

uint32_t CProtocolMultiOneRouteInfo::GetScanOffsetData(uint8_t* out, int length) const {
    if (!out) return 0xE0830001u;
    if (length > 0) std::memset(out, 0xFF, static_cast<size_t>(length));
    CWordOut o(out, length);
    for (SPixelOffset w : m_scan)
        if (!o.Put(w)) break;
    return 0;
}

uint32_t CProtocolMultiOneRouteInfo::GetPixelOffsetData(int sendType, int M, int K, uint8_t* out,
                                                        int length) const {
    if (!out) return 0xE0830001u;
    if (length > 0) std::memset(out, 0xFF, static_cast<size_t>(length));
    CWordOut o(out, length);
    const int psc = static_cast<int>(m_pixel.size());
    if (sendType != 1 && sendType != 2) {
        for (SPixelOffset w : m_pixel)
            if (!o.Put(w)) break;
        return 0;
    }
    // The route's words take the last entries of an M-entry table.
    const int m = std::max(M, 0), n = std::min(psc, m);
    std::vector<SPixelOffset> table(static_cast<size_t>(m),
                                    sendType == 2 ? 0xFFFFFFFFu : routeword::kFresh);
    std::copy_n(m_pixel.begin(), n, table.begin() + (m - n));
    if (sendType == 2) {
        for (SPixelOffset w : table)
            if (!o.Put(w)) break;
        return 0;
    }
    const int k = K == 0 ? 16 : K;
    if (k < 0) return 0;
    const int per = m / k;
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < per; ++j)
            if (!o.Put(table[static_cast<size_t>(i + j * k)])) return 0;
    return 0;
}
