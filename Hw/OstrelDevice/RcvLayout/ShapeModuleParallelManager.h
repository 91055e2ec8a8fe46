#pragma once
// Shaped-cabinet rectangles wired in parallel.
#include "ShapeModuleRectInfoList.h"

class CShapeModuleParallelManager {
public:
    CShapeModuleRectInfoList* GetShapeModuleParallelAllRectInfo() { return &m_rects; }

private:
    CShapeModuleRectInfoList m_rects;
};
