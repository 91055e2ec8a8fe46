/*
 * Keeps the pixel and pin lists of one module type, stores them as a basic record and a detail
 * record, and turns them with the module. Width, height, scan and PscFull decide how many entries
 * a detail record has, so the basic record must be loaded before the detail record. Changing
 * PscFull does not resize the pin list; CreateRouteInfo or CreatePinPositionInfo does, and
 * discards the old entries.
 */
#include "ShapeModuleSerailOneRouteInfo.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "ModuleBlockIO.h"

namespace {

// 0xFFFF in x or y marks an entry without a position; loops that walk the lists test for it, so
// fresh entries must carry it.
constexpr SPixelSequenceEx kFreshPixel{0, 0, 0xFFFF, 0xFFFF};
constexpr SPinPositionInfo kFreshPin{0, 0, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};

bool IsSet(const SPixelSequenceEx& e) {
    return e.x != 0xFFFF && e.y != 0xFFFF;
}

void WritePixel(moduleblock::CWriter& w, const SPixelSequenceEx& e) {
    w.U8(e.scan);
    w.U16(e.chainIndex);
    w.U16(e.x);
    w.U16(e.y);
}

void WritePin(moduleblock::CWriter& w, const SPinPositionInfo& p) {
    w.U8(p.scan);
    w.U16(p.link);
    w.U16(p.pinSlot);
    w.U16(p.component);
    w.U16(p.subColumn);
    w.U16(p.y);
}

}  // namespace

// A negative side counts as 0, so the product is never negative, and 64 bits hold the product of
// any two int values.
int64_t CShapeModuleSerailOneRouteInfo::PixelCount() const {
    return int64_t(std::max(m_width, 0)) * std::max(m_height, 0);
}

int64_t CShapeModuleSerailOneRouteInfo::PinCount() const {
    return int64_t(std::max(m_scan, 0)) * std::max(m_pscFull, 0);
}

int64_t CShapeModuleSerailOneRouteInfo::DetailBytes() const {
    // Counts are below 2^62; capped so that the byte sum cannot overflow.
    constexpr int64_t kCap = int64_t(1) << 40;
    // For 32 by 16 pixels, scan 8 and PscFull 48 this gives 512 * 7 + 384 * 11 = 7808 bytes.
    return std::min(PixelCount(), kCap) * kPixelLen + std::min(PinCount(), kCap) * kPinLen;
}

void CShapeModuleSerailOneRouteInfo::GetPixelSequence(int index, SPixelSequenceEx* out) const {
    if (out && index >= 0 && index < GetPixelSequenceCount())
        *out = m_pixels[static_cast<size_t>(index)];
}

void CShapeModuleSerailOneRouteInfo::GetPinPositionInfo(int index, SPinPositionInfo* out) const {
    if (out && index >= 0 && index < GetPinPositionCount())
        *out = m_pins[static_cast<size_t>(index)];
}

void CShapeModuleSerailOneRouteInfo::CreateRouteInfo() {
    m_pixels.assign(static_cast<size_t>(PixelCount()), kFreshPixel);
    CreatePinPositionInfo();
}

void CShapeModuleSerailOneRouteInfo::CreatePinPositionInfo(int, int) {
    m_pins.assign(static_cast<size_t>(PinCount()), kFreshPin);
}

void CShapeModuleSerailOneRouteInfo::Copy(const CShapeModuleSerailOneRouteInfo* src) {
    if (src && src != this) *this = *src;
}

int CShapeModuleSerailOneRouteInfo::CalPointIndex(int scan, int rank) const {
    // Only the pixels of the list count: the unset places after its end
    // (scan 0, rank 0) would otherwise push every later pixel of scan 0 on.
    int n = 0;
    for (const SPixelSequenceEx& e : m_pixels) {
        if (!IsSet(e)) break;
        // Ranks need not be consecutive: if scan 2 holds ranks 0, 1 and 4, rank 4 gives 2. CRanks
        // in the serial manager computes the same count by search, so both must change together.
        if (e.scan == scan && e.chainIndex < rank) ++n;
    }
    return n;
}

int CShapeModuleSerailOneRouteInfo::GetDetailRouteInfoBufLen() const {
    return static_cast<int>(std::min<int64_t>(DetailBytes(), INT_MAX));
}

int CShapeModuleSerailOneRouteInfo::GetRouteParamLen(int field) {
    static const int kLen[] = {4, 1, 4, 4, kNameLen, 4, 4, 4, 4, 4};
    return field >= 0 && field < enSerailRouteFieldCount ? kLen[field] : 0;
}

uint32_t CShapeModuleSerailOneRouteInfo::SaveBasicRouteInfoToBuffer(uint8_t* buffer,
                                                                    int length) const {
    if (!buffer) return 0;
    moduleblock::CWriter w(buffer, length);
    SaveCommonBasicFields(w);
    w.I32(m_pscFull);
    w.I32(m_pscMax);
    // Fills the two reserved fields, so the record reaches its full length with defined bytes;
    // loading leaves them unread.
    const uint8_t zero[8] = {};
    w.Bytes(zero, 8);
    return 0;
}

uint32_t CShapeModuleSerailOneRouteInfo::LoadBaiscRouteInfoFromBuffer(const uint8_t* buffer,
                                                                      int length) {
    if (!buffer) return 0;
    moduleblock::CReader r(buffer, length);
    LoadCommonBasicFields(r);
    r.I32(m_pscFull);
    r.I32(m_pscMax);
    return 0;
}

uint32_t CShapeModuleSerailOneRouteInfo::SaveDetailRouteInfoToBuffer(uint8_t* buffer,
                                                                     int length) const {
    if (!buffer) return 0;
    moduleblock::CWriter w(buffer, length);
    // Lists shorter than the sizes say are completed with fresh entries.
    for (int64_t i = 0; i < PixelCount() && w.Left() > 0; ++i)
        WritePixel(w, i < int64_t(m_pixels.size()) ? m_pixels[size_t(i)] : kFreshPixel);
    for (int64_t i = 0; i < PinCount() && w.Left() > 0; ++i)
        WritePin(w, i < int64_t(m_pins.size()) ? m_pins[size_t(i)] : kFreshPin);
    return 0;
}

uint32_t CShapeModuleSerailOneRouteInfo::LoadDetailRouteInfoFromBuffer(const uint8_t* buffer,
                                                                       int length) {
    if (!buffer) return 0;
    // Sizes come from a block: the bytes present must cover them before
    // anything is allocated.
    if (m_width < 0 || m_height < 0 || m_scan < 0 || m_pscFull < 0) return 0xE0830010u;
    if (DetailBytes() > length) return 0xE0830010u;
    // Allocation is now bounded by length, and each list has exactly the entries the record holds,
    // so the loops below need no count of their own.
    CreateRouteInfo();
    moduleblock::CReader r(buffer, length);
    for (SPixelSequenceEx& e : m_pixels) {
        // Packed fields: read through locals, never bound by reference.
        uint8_t scan = e.scan;
        uint16_t rank = e.chainIndex, x = e.x, y = e.y;
        r.U8(scan);
        r.U16(rank);
        r.U16(x);
        r.U16(y);
        e = SPixelSequenceEx{scan, rank, x, y};
    }
    // Pins follow all pixels, in the order SaveDetailRouteInfoToBuffer writes them.
    for (SPinPositionInfo& p : m_pins) {
        uint8_t scan = p.scan;
        uint16_t link = p.link, slot = p.pinSlot, component = p.component, column = p.subColumn,
                 y = p.y;
        r.U8(scan);
        r.U16(link);
        r.U16(slot);
        r.U16(component);
        r.U16(column);
        r.U16(y);
        p = SPinPositionInfo{scan, link, slot, component, column, y};
    }
    return 0;
}

void CShapeModuleSerailOneRouteInfo::TurnPin(ERotationAngle code, int W, int H,
                                             SPinPositionInfo* entry) const {
    if (!entry || !rotation::Turns(code)) return;
    // subColumn is the pixel column times 3 plus the sub-pixel. 16 splits into column 5 and
    // sub-pixel 1; if the turn moves the pixel to column 2, the result is 7. Only the pixel moves,
    // the sub-pixel keeps its number.
    int64_t c = entry->subColumn / 3, r = entry->y;
    const int sub = entry->subColumn % 3;
    rotation::Pixel(code, c, r, W, H);
    entry->subColumn = static_cast<uint16_t>(c * 3 + sub);
    entry->y = static_cast<uint16_t>(r);
}

void CShapeModuleSerailOneRouteInfo::SetPinSequenceRotation(ERotationAngle code, int, int,
                                                            SPinPositionInfo* entry) const {
    // The two int arguments are ignored and the current size is used, so the entry must still be
    // in the orientation that m_width and m_height describe.
    TurnPin(code, m_width, m_height, entry);
}

void CShapeModuleSerailOneRouteInfo::RotationModuleRouteInfo(ERotationAngle code) {
    if (!rotation::Turns(code)) return;
    // The old size is saved before the swap because the entries still lie within it. That is also
    // why the pins go through TurnPin with W and H and not through SetPinSequenceRotation, which
    // would take the swapped size.
    const int W = m_width, H = m_height;
    if (code == enRotation90 || code == enRotation270) std::swap(m_width, m_height);
    // Unset entries are skipped, since turning 0xFFFF could yield a value that no longer reads as
    // unset. The walk goes on past them, while CalPointIndex stops at the first one.
    for (SPixelSequenceEx& e : m_pixels)
        if (IsSet(e)) SetPixelSequenceRotation(code, W, H, &e);
    // Pins without a position keep it unset, as pixels do.
    for (SPinPositionInfo& p : m_pins)
        if (p.subColumn != 0xFFFF && p.y != 0xFFFF) TurnPin(code, W, H, &p);
}
