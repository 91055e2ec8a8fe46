/*
 * Stores the leading 49 bytes of a basic route record, shared by both wirings, and turns single
 * pixel positions. The name is a fixed field of 32 raw bytes, copied by length and not as a
 * terminated string.
 */
#include "ShapeModuleRouteBase.h"

#include <algorithm>
#include <cstring>

#include "ModuleBlockIO.h"

// No terminator is added, so a caller wanting a string supplies one after the copied bytes.
void CShapeModuleRouteBase::GetName(char* out, int length) const {
    if (out && length > 0)
        std::memcpy(out, m_name, static_cast<size_t>(std::min(length, kNameLen)));
}

void CShapeModuleRouteBase::SetName(const char* name, int length) {
    if (name && length > 0)
        std::memcpy(m_name, name, static_cast<size_t>(std::min(length, kNameLen)));
}

void CShapeModuleRouteBase::SaveCommonBasicFields(moduleblock::CWriter& w) const {
    w.I32(m_typeIndex);
    w.U8(m_flags);
    w.I32(m_width);
    w.I32(m_height);
    w.Bytes(m_name, kNameLen);
    w.I32(m_scan);
}

void CShapeModuleRouteBase::LoadCommonBasicFields(moduleblock::CReader& r) {
    r.I32(m_typeIndex);
    r.U8(m_flags);
    r.I32(m_width);
    r.I32(m_height);
    r.Bytes(m_name, kNameLen);
    r.I32(m_scan);
}

void CShapeModuleRouteBase::SetPixelSequenceRotation(ERotationAngle code, int W, int H,
                                                     SPixelSequenceEx* entry) const {
    if (!entry || !rotation::Turns(code)) return;
    // Only the position turns; scan and chain index stay.
    int64_t c = entry->x, r = entry->y;
    rotation::Pixel(code, c, r, W, H);
    entry->x = static_cast<uint16_t>(c);
    entry->y = static_cast<uint16_t>(r);
}
