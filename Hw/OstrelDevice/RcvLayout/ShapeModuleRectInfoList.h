/*
 * Keeps rectangles by value in a vector, looked up by an index from 0; a pointer from
 * QueryRectInfo may dangle after the next Add or Clear.
 */
#pragma once
// The rectangles of one shaped-cabinet manager.
#include <vector>

#include "ShapeModuleRectInfo.h"

class CShapeModuleRectInfoList {
public:
    int GetRectInfoCount() const { return static_cast<int>(m_rects.size()); }
    const CShapeModuleRectInfo* QueryRectInfo(int i) const {
        return (i >= 0 && i < GetRectInfoCount()) ? &m_rects[static_cast<std::size_t>(i)] : nullptr;
    }
    void Add(const CShapeModuleRectInfo& r) { m_rects.push_back(r); }
    void Clear() { m_rects.clear(); }

private:
    std::vector<CShapeModuleRectInfo> m_rects;
};
