/*
 * Stores the fields shared by both wirings as the first 29 bytes of a rectangle record, with save
 * and load in the same order, and turns a rectangle within its cabinet.
 */
#include "ShapeModuleRectBase.h"

#include "ModuleBlockIO.h"

void CShapeModuleRectBase::SaveCommonFields(moduleblock::CWriter& w) const {
    w.I32(m_typeIndex);
    w.I32(m_moduleIndex);
    w.U8(m_flags);
    w.I32(m_x);
    w.I32(m_y);
    w.I32(m_width);
    w.I32(m_height);
    w.U16(m_groupIndex);
    w.U16(m_indexInGroup);
}

void CShapeModuleRectBase::LoadCommonFields(moduleblock::CReader& r) {
    r.I32(m_typeIndex);
    r.I32(m_moduleIndex);
    r.U8(m_flags);
    r.I32(m_x);
    r.I32(m_y);
    r.I32(m_width);
    r.I32(m_height);
    r.U16(m_groupIndex);
    r.U16(m_indexInGroup);
}

// W and H are the cabinet size before the turn.
void CShapeModuleRectBase::RotationModuleRectInfo(ERotationAngle code, int W, int H) {
    const SCustomRect r = rotation::Rect(code, {m_x, m_y, m_width, m_height}, W, H);
    m_x = r.x;
    m_y = r.y;
    m_width = r.width;
    m_height = r.height;
}
