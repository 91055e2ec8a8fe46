#include "MultiOneGroupRouteInfo.h"

#include <algorithm>
#include <cstring>

#include "ModuleBlockIO.h"

namespace {

void TurnWord(int code, int W, int H, SPixelOffset& w) {
    int64_t c = routeword::Column(w), r = routeword::Row(w);
    rotation::Pixel(code, c, r, W, H);
    w = routeword::WithColumnRow(w, c, r);
}

}  // namespace

SPixelOffset* CMultiOneGroupRouteInfo::CreatePixelOffset(int n) {
    m_pixel.assign(n > 0 ? static_cast<size_t>(n) : 0, routeword::kFresh);
    return GetPixelOffset();
}

SPixelOffset* CMultiOneGroupRouteInfo::CreateScanOffset(int n) {
    m_scan.assign(n > 0 ? static_cast<size_t>(n) : 0, routeword::kFresh);
    return GetScanOffset();
}

void CMultiOneGroupRouteInfo::DeleteRouteInfo() {
    m_pixel.clear();
    m_scan.clear();
}

void CMultiOneGroupRouteInfo::Copy(const CMultiOneGroupRouteInfo* src) {
    if (!src || src == this) return;
    m_index = src->m_index;
    m_pscFull = src->m_pscFull;
    m_routeType = src->m_routeType;
    m_groupIndex = src->m_groupIndex;
    m_indexInGroup = src->m_indexInGroup;
    m_rect = src->m_rect;
    m_scanCount = src->m_scanCount;
    std::memset(m_reserved, 0, sizeof m_reserved);
    m_pixel = moduleblock::SizedCopy(src->m_pixel, m_pscFull);
    m_scan = moduleblock::SizedCopy(src->m_scan, m_scanCount);
}

void CMultiOneGroupRouteInfo::SetGroupRectRotation(ERotationAngle code, int W, int H) {
    m_rect = rotation::Rect(code, m_rect, W, H);
}

void CMultiOneGroupRouteInfo::SetPixelOffsetRotation(ERotationAngle code, int W, int H,
                                                     SPixelOffset* word) {
    if (!word || !rotation::Turns(code)) return;
    TurnWord(code, W, H, *word);
}

void CMultiOneGroupRouteInfo::RotationGroupRouteInfo(ERotationAngle code, int W, int H) {
    if (!rotation::Turns(code)) return;
    const int w = m_rect.width, h = m_rect.height;
    m_rect = rotation::Rect(code, m_rect, W, H);
    for (std::vector<SPixelOffset>* t : {&m_pixel, &m_scan})
        for (SPixelOffset& word : *t)
            if (!routeword::AnyVoidBit(word)) TurnWord(code, w, h, word);
}

int CMultiOneGroupRouteInfo::GetGroupRouteParamLen(int field) const {
    static const int kFixed[] = {4, 4, 4, 4, 4, 16, 4, kReservedLen, 4, 4};
    if (field < 0 || field >= enGroupRouteFieldCount) return 0;
    const auto bytes = [](int n) {
        return static_cast<int>(std::min<int64_t>(4 * int64_t(std::max(n, 0)), INT32_MAX));
    };
    if (field == enGroupRoutePixelTable) return bytes(m_pscFull);
    if (field == enGroupRouteScanTable) return bytes(m_scanCount);
    return kFixed[field];
}

int CMultiOneGroupRouteInfo::GetGroupRouteInfoBufLen() const {
    const int64_t n = int64_t(kHeadLen) + GetGroupRouteParamLen(enGroupRoutePixelTable) +
                      GetGroupRouteParamLen(enGroupRouteScanTable);
    return static_cast<int>(std::min<int64_t>(n, INT32_MAX));
}

uint32_t CMultiOneGroupRouteInfo::SaveGroupRouteInfoToBuffer(uint8_t* buffer, int length) const {
    if (!buffer) return 0xE0830014u;
    moduleblock::CWriter w(buffer, length);
    const int psc = m_pscFull > 0 ? m_pscFull : 0;
    w.I32(m_index);
    w.I32(psc);
    w.I32(m_routeType);
    w.I32(m_groupIndex);
    w.I32(m_indexInGroup);
    w.Rect(m_rect);
    w.I32(m_scanCount);
    w.Bytes(m_reserved, kReservedLen);
    w.U32(m_pixel.empty() ? routeword::kFresh : m_pixel[0]);
    w.U32(m_scan.empty() ? routeword::kFresh : m_scan[0]);
    w.Table(m_pixel, psc);
    w.Table(m_scan, m_scanCount);
    return 0;
}

uint32_t CMultiOneGroupRouteInfo::LoadGroupRouteInfoFromBuffer(const uint8_t* buffer, int length,
                                                               int defaultScan) {
    if (!buffer) return 0xE0830013u;
    if (length < kHeadLen) return 0xE0830013u;  // a route cut before its tables
    CMultiOneGroupRouteInfo t;
    t.Copy(this);
    std::memcpy(t.m_reserved, m_reserved, sizeof m_reserved);
    moduleblock::CReader r(buffer, length);
    r.I32(t.m_index);
    r.I32(t.m_pscFull);
    r.I32(t.m_routeType);
    r.I32(t.m_groupIndex);
    r.I32(t.m_indexInGroup);
    r.Rect(t.m_rect);
    r.I32(t.m_scanCount);
    r.Bytes(t.m_reserved, kReservedLen);
    r.Skip(8);  // copies of the first table words
    if (t.m_scanCount <= 0) t.m_scanCount = defaultScan;
    // A group of negative size is no group; the turns would run past the
    // int range with it.
    if (t.m_rect.width < 0 || t.m_rect.height < 0) return 0xE0830013u;
    // Both tables must lie within the bytes present before anything is
    // allocated for them.
    if (t.m_pscFull < 0 || t.m_scanCount < 0) return 0xE0830013u;
    if (4 * (int64_t(t.m_pscFull) + t.m_scanCount) > r.Left()) return 0xE0830013u;
    t.CreatePixelOffset(t.m_pscFull);
    t.CreateScanOffset(t.m_scanCount);
    r.Table(t.m_pixel);
    r.Table(t.m_scan);
    *this = std::move(t);
    return 0;
}
