#include "ShapeModuleSerailOneRectInfo.h"

#include "ModuleBlockIO.h"

void CShapeModuleSerailOneRectInfo::Copy(const CShapeModuleSerailOneRectInfo* src) {
    if (src) *this = *src;
}

int CShapeModuleSerailOneRectInfo::GetGroupRectParamLen(int field) {
    static const int kLen[] = {4, 4, 1, 4, 4, 4, 4, 2, 2, 4, 4, 4};
    return field >= 0 && field < enSerailRectFieldCount ? kLen[field] : 0;
}

uint32_t CShapeModuleSerailOneRectInfo::SaveGroupRectInfoToBuffer(uint8_t* buffer,
                                                                  int length) const {
    if (!buffer) return 0;
    moduleblock::CWriter w(buffer, length);
    w.I32(m_typeIndex);
    w.I32(m_moduleIndex);
    w.U8(m_flags);
    w.I32(m_x);
    w.I32(m_y);
    w.I32(m_width);
    w.I32(m_height);
    w.U16(m_groupIndex);
    w.U16(m_indexInGroup);
    w.I32(m_pscFull);
    w.I32(m_pscMax);
    w.I32(m_scan);
    return 0;
}

uint32_t CShapeModuleSerailOneRectInfo::LoadGroupRectInfoFromBuffer(const uint8_t* buffer,
                                                                    int length) {
    if (!buffer) return 0;
    moduleblock::CReader r(buffer, length);
    r.I32(m_typeIndex);
    r.I32(m_moduleIndex);
    r.U8(m_flags);
    r.I32(m_x);
    r.I32(m_y);
    r.I32(m_width);
    r.I32(m_height);
    r.U16(m_groupIndex);
    r.U16(m_indexInGroup);
    r.I32(m_pscFull);
    r.I32(m_pscMax);
    r.I32(m_scan);
    return 0;
}

void CShapeModuleSerailOneRectInfo::RotationModuleRectInfo(ERotationAngle code, int W, int H) {
    const SCustomRect r = rotation::Rect(code, {m_x, m_y, m_width, m_height}, W, H);
    m_x = r.x;
    m_y = r.y;
    m_width = r.width;
    m_height = r.height;
}
