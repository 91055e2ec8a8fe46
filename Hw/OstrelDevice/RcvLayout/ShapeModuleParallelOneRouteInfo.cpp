/*
 * Keeps, stores and turns the pixel map and per-scan flag rows of one module type. The arrays are
 * sized by scan, width and height, so those are set first, by the setters or the basic record, and
 * CreateRouteInfo or the detail load then builds the arrays. Changing a size alone leaves the
 * arrays as they were, so lookups check the vector lengths. A map entry gives its place in the
 * chain in pixels; the flag rows supply the voids between them.
 */
#include "ShapeModuleParallelOneRouteInfo.h"

#include <algorithm>
#include <cstring>

#include "ModuleBlockIO.h"

namespace {

constexpr SPixelSequenceEx kNoPixel{0, 0, 0xFFFF, 0xFFFF};

bool HasPixel(const SPixelSequenceEx& e) {
    return !(e.x == 0xFFFF && e.y == 0xFFFF);
}

}  // namespace

int64_t CShapeModuleParallelOneRouteInfo::MapSize() const {
    return int64_t(std::max(m_width, 0)) * std::max(m_height, 0);
}

int64_t CShapeModuleParallelOneRouteInfo::DetailBytes() const {
    // The map size is below 2^62; capped so that the byte sum cannot overflow.
    constexpr int64_t kCap = int64_t(1) << 40;
    // Each scan takes 16384 flags and two four-byte values, each map place 7 bytes: 8 scans with a
    // 16 by 16 map give 131136 + 1792 = 132928.
    return int64_t(std::max(m_scan, 0)) * (kFlagRow + 8) + std::min(MapSize(), kCap) * 7;
}

void CShapeModuleParallelOneRouteInfo::CreateRouteInfo() {
    const size_t scans = static_cast<size_t>(std::max(m_scan, 0));
    m_voidFlags.assign(scans * kFlagRow, kNoPosition);
    m_validPoints.assign(scans, 0);
    m_voidPoints.assign(scans, 0);
    m_map.assign(static_cast<size_t>(MapSize()), kNoPixel);
}

void CShapeModuleParallelOneRouteInfo::Copy(const CShapeModuleParallelOneRouteInfo* src) {
    if (src && src != this) *this = *src;
}

// k runs over the rows of all scans, so position 5 of scan 2 is 2 * 16384 + 5 = 32773. The counter
// is raised, not reset, so it adds up over a run of calls.
bool CShapeModuleParallelOneRouteInfo::GetValidDataFlags(int k, int& counter) const {
    if (k < 0 || k >= static_cast<int>(m_voidFlags.size())) return false;
    const uint8_t f = m_voidFlags[static_cast<size_t>(k)];
    if (f == kNoPosition || f == kVoidPosition) return false;
    ++counter;
    return true;
}

bool CShapeModuleParallelOneRouteInfo::IsCurPixelSequenceValid(int i) const {
    return i >= 0 && i < static_cast<int>(m_map.size()) && HasPixel(m_map[static_cast<size_t>(i)]);
}

void CShapeModuleParallelOneRouteInfo::GetCurPixelSequenceInfo(int i, SPixelSequenceEx* out) const {
    if (!out || i < 0 || i >= static_cast<int>(m_map.size())) return;
    const SPixelSequenceEx e = m_map[static_cast<size_t>(i)];
    int voids = 0, pixels = 0;
    const size_t row = size_t(e.scan) * kFlagRow;
    // Walks the scan's row to the pixel numbered chainIndex, counting the voids passed; positions
    // marked 0xFF count as neither. With flags 0, 1, 0, 0 and chain index 1 the walk stops at the
    // third flag with one void behind it, so the result is 1 + 1 = 2.
    for (size_t k = 0; k < size_t(kFlagRow) && row + k < m_voidFlags.size(); ++k) {
        const uint8_t f = m_voidFlags[row + k];
        if (f == kVoidPosition) {
            ++voids;
        } else if (f == kPixelPosition) {
            if (pixels++ == e.chainIndex) break;
        }
    }
    *out = e;
    out->chainIndex = static_cast<uint16_t>(e.chainIndex + voids);
}

int CShapeModuleParallelOneRouteInfo::GetDetailRouteInfoBufLen() const {
    return static_cast<int>(std::min<int64_t>(DetailBytes(), INT32_MAX));
}

int CShapeModuleParallelOneRouteInfo::GetRouteParamLen(int field) {
    static const int kLen[] = {4, 1, 4, 4, kNameLen, 4, 4, 4, 4, 4, 4};
    return field >= 0 && field < enShapeRouteFieldCount ? kLen[field] : 0;
}

uint32_t CShapeModuleParallelOneRouteInfo::SaveBasicRouteInfoToBuffer(uint8_t* buffer,
                                                                      int length) const {
    if (!buffer) return 0;
    moduleblock::CWriter w(buffer, length);
    SaveCommonBasicFields(w);
    w.I32(m_psc);
    const uint8_t zero[16] = {};
    // These 16 bytes fill the four reserved fields and bring the record to kBasicLen, 53 + 16 =
    // 69; the load leaves them unread.
    w.Bytes(zero, 16);
    return 0;
}

uint32_t CShapeModuleParallelOneRouteInfo::LoadBasicRouteInfoFromBuffer(const uint8_t* buffer,
                                                                        int length) {
    if (!buffer) return 0;
    moduleblock::CReader r(buffer, length);
    LoadCommonBasicFields(r);
    r.I32(m_psc);
    return 0;
}

uint32_t CShapeModuleParallelOneRouteInfo::SaveDetailRouteInfoToBuffer(uint8_t* buffer,
                                                                       int length) const {
    if (!buffer) return 0;
    moduleblock::CWriter w(buffer, length);
    const int64_t places = MapSize(), scans = std::max(m_scan, 0);
    for (int64_t i = 0; i < places && w.Left() > 0; ++i) {
        // Sizes set after the arrays were made can ask for more places than the map holds; the
        // rest is written as empty, so the record still matches the sizes in the basic record.
        const SPixelSequenceEx e = i < int64_t(m_map.size()) ? m_map[size_t(i)] : kNoPixel;
        w.U8(e.scan);
        w.U16(e.chainIndex);
        w.U16(e.x);
        w.U16(e.y);
    }
    for (int64_t k = 0; k < scans * kFlagRow && w.Left() > 0; ++k)
        w.U8(k < int64_t(m_voidFlags.size()) ? m_voidFlags[size_t(k)] : kNoPosition);
    for (const std::vector<int32_t>* v : {&m_validPoints, &m_voidPoints})
        for (int64_t s = 0; s < scans && w.Left() > 0; ++s)
            w.I32(s < int64_t(v->size()) ? (*v)[size_t(s)] : 0);
    return 0;
}

uint32_t CShapeModuleParallelOneRouteInfo::LoadDetailRouteInfoFromBuffer(const uint8_t* buffer,
                                                                         int length) {
    if (!buffer) return 0;
    // Sizes come from a block: they must be covered by the bytes present
    // before anything is allocated for them.
    if (m_scan < 0 || m_width < 0 || m_height < 0) return 0xE0830010u;
    // DetailBytes caps the map at 2^40 places, far above what an int length can cover, so the cap
    // cannot let an oversized map through.
    if (DetailBytes() > length) return 0xE0830010u;
    CreateRouteInfo();
    moduleblock::CReader r(buffer, length);
    for (SPixelSequenceEx& e : m_map) {
        // Packed fields: read through locals, never bound by reference.
        uint8_t scan = e.scan;
        uint16_t chain = e.chainIndex, x = e.x, y = e.y;
        r.U8(scan);
        r.U16(chain);
        r.U16(x);
        r.U16(y);
        e = SPixelSequenceEx{scan, chain, x, y};
    }
    r.Bytes(m_voidFlags.data(), int64_t(m_voidFlags.size()));
    for (std::vector<int32_t>* v : {&m_validPoints, &m_voidPoints})
        for (int32_t& x : *v) r.I32(x);
    return 0;
}

void CShapeModuleParallelOneRouteInfo::RotationModuleRouteInfo(ERotationAngle code) {
    const int W = m_width, H = m_height;
    // The members now hold the turned size, used for the bounds and the index below, while W and H
    // keep the old size that the turn needs.
    if (code == enRotation90 || code == enRotation270) std::swap(m_width, m_height);
    const std::vector<SPixelSequenceEx> old = m_map;
    // Every place empty first (all bytes 0xFF); an empty map has no data
    // pointer to fill.
    std::fill(m_map.begin(), m_map.end(), SPixelSequenceEx{0xFF, 0xFFFF, 0xFFFF, 0xFFFF});
    for (SPixelSequenceEx e : old) {
        if (e.x == 0xFFFF || e.y == 0xFFFF) continue;
        int64_t c = e.x, r = e.y;
        rotation::Pixel(code, c, r, W, H);
        // A turned position outside the map is dropped.
        if (c < 0 || r < 0 || c >= m_width || r >= m_height) continue;
        const int64_t at = r * m_width + c;
        // A map not sized by the route's own size keeps only what fits.
        if (at >= int64_t(m_map.size())) continue;
        e.x = static_cast<uint16_t>(c);
        e.y = static_cast<uint16_t>(r);
        // Scan and chain index move with the pixel, so the flag rows and per-scan values still
        // describe the same chains.
        m_map[static_cast<size_t>(at)] = e;
    }
}
