#include "MultiOneGroupRectInfo.h"

#include <cstring>

#include "ModuleBlockIO.h"

void CMultiOneGroupRectInfo::Copy(const CMultiOneGroupRectInfo* src) {
    if (!src || src == this) return;
    *this = *src;
    std::memset(m_reserved, 0, sizeof m_reserved);
}

void CMultiOneGroupRectInfo::RotationGroupRectInfo(ERotationAngle code, int W, int H) {
    m_rect = rotation::Rect(code, m_rect, W, H);
}

int CMultiOneGroupRectInfo::GetGroupRectParamLen(int field) {
    static const int kLen[] = {4, 4, 4, 4, 1, 16, kReservedLen, 4};
    return field >= 0 && field < enGroupRectFieldCount ? kLen[field] : 0;
}

uint32_t CMultiOneGroupRectInfo::SaveGroupRectInfoToBuffer(uint8_t* buffer, int length) const {
    if (!buffer) return 0xE0830014u;
    moduleblock::CWriter w(buffer, length);
    w.I32(m_index);
    w.I32(m_groupIndex);
    w.I32(m_indexInGroup);
    w.I32(m_routeType);
    w.U8(m_flags);
    w.Rect(m_rect);
    w.Bytes(m_reserved, kReservedLen);
    w.I32(m_proRouteType);
    return 0;
}

uint32_t CMultiOneGroupRectInfo::LoadGroupRectInfoFromBuffer(const uint8_t* buffer, int length) {
    if (!buffer) return 0xE0830013u;
    moduleblock::CReader r(buffer, length);
    r.I32(m_index);
    r.I32(m_groupIndex);
    r.I32(m_indexInGroup);
    r.I32(m_routeType);
    r.U8(m_flags);
    r.Rect(m_rect);
    r.Bytes(m_reserved, kReservedLen);
    r.I32(m_proRouteType);
    return 0;
}
