#pragma once
// Shaped-cabinet rectangles wired in series.
#include "ShapeModuleRectInfoList.h"

class CShapeModuleSerialManager {
public:
    CShapeModuleRectInfoList* GetShapeModuleSerailAllRectInfo() { return &m_rects; }

private:
    CShapeModuleRectInfoList m_rects;
};
