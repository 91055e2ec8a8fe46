/*
 * Writes and reads one placed module as a packed record: the common fields first, then PscFull,
 * PscMax and scan. Save and load must keep the same field order, because the record carries no
 * field tags.
 */
#include "ShapeModuleSerailOneRectInfo.h"

#include "ModuleBlockIO.h"

void CShapeModuleSerailOneRectInfo::Copy(const CShapeModuleSerailOneRectInfo* src) {
    if (src) *this = *src;
}

int CShapeModuleSerailOneRectInfo::GetGroupRectParamLen(int field) {
    // Byte lengths in enum order; they add up to kRecordLen, 41, so a changed field needs both
    // updated.
    static const int kLen[] = {4, 4, 1, 4, 4, 4, 4, 2, 2, 4, 4, 4};
    return field >= 0 && field < enSerailRectFieldCount ? kLen[field] : 0;
}

uint32_t CShapeModuleSerailOneRectInfo::SaveGroupRectInfoToBuffer(uint8_t* buffer,
                                                                  int length) const {
    if (!buffer) return 0;
    moduleblock::CWriter w(buffer, length);
    SaveCommonFields(w);
    w.I32(m_pscFull);
    w.I32(m_pscMax);
    w.I32(m_scan);
    return 0;
}

uint32_t CShapeModuleSerailOneRectInfo::LoadGroupRectInfoFromBuffer(const uint8_t* buffer,
                                                                    int length) {
    if (!buffer) return 0;
    moduleblock::CReader r(buffer, length);
    LoadCommonFields(r);
    r.I32(m_pscFull);
    r.I32(m_pscMax);
    r.I32(m_scan);
    return 0;
}
