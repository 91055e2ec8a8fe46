/*
 * Writes and reads one placed module as a 33-byte record: 29 bytes of shared fields from the base
 * class, then the four-byte PSC, in the same order both ways.
 */
#include "ShapeModuleParallelOneRectInfo.h"

#include "ModuleBlockIO.h"

void CShapeModuleParallelOneRectInfo::Copy(const CShapeModuleParallelOneRectInfo* src) {
    if (src) *this = *src;
}

// The lengths follow the order of EShapeParallelOneRectParam and add up to kRecordLen; a field
// outside the enum gives 0.
int CShapeModuleParallelOneRectInfo::GetGroupRectParamLen(int field) {
    static const int kLen[] = {4, 4, 1, 4, 4, 4, 4, 2, 2, 4};
    return field >= 0 && field < enShapeRectFieldCount ? kLen[field] : 0;
}

uint32_t CShapeModuleParallelOneRectInfo::SaveGroupRectInfoToBuffer(uint8_t* buffer,
                                                                    int length) const {
    if (!buffer) return 0;
    moduleblock::CWriter w(buffer, length);
    SaveCommonFields(w);
    w.I32(m_psc);
    return 0;
}

uint32_t CShapeModuleParallelOneRectInfo::LoadGroupRectInfoFromBuffer(const uint8_t* buffer,
                                                                      int length) {
    if (!buffer) return 0;
    moduleblock::CReader r(buffer, length);
    LoadCommonFields(r);
    r.I32(m_psc);
    return 0;
}
