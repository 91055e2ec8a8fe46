#pragma once
// Small multi-module models for the cabinet tests, and a little-endian byte
// builder for blocks written out field by field.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "RCVMultiModuleDataManager.h"

namespace multitest {

// A route word at (column, row).
inline uint32_t Word(int column, int row) {
    return (uint32_t(column) << 11) | uint32_t(row);
}

struct Route {
    SCustomRect rect;
    std::vector<uint32_t> pixels;
    std::vector<uint32_t> scans;
};

// A module type of w by h with one group route per entry of routes.
inline CMultiOneModuleTypeInfo Type(int w, int h, const std::vector<Route>& routes) {
    CMultiOneModuleTypeInfo t;
    t.SetModuleWidth(w);
    t.SetModuleHeight(h);
    t.CreateGroupRouteInfoPtrVec(static_cast<int>(routes.size()), 1);
    for (size_t i = 0; i < routes.size(); ++i) {
        CMultiOneGroupRouteInfo* r = t.QueryGroupRouteInfo(static_cast<int>(i));
        r->SetGroupRect(routes[i].rect);
        r->SetPscFull(static_cast<int>(routes[i].pixels.size()));
        r->SetScanCount(static_cast<int>(routes[i].scans.size()));
        std::memcpy(r->CreatePixelOffset(r->GetPscFull()), routes[i].pixels.data(),
                    4 * routes[i].pixels.size());
        std::memcpy(r->CreateScanOffset(r->GetScanCount()), routes[i].scans.data(),
                    4 * routes[i].scans.size());
    }
    return t;
}

// A module with the given index and rectangle, one group rectangle per
// entry of groups (its data-group number, -1 ungrouped).
inline CMultiOneModuleRectInfo Module(int index, SCustomRect r,
                                      std::initializer_list<int> groups = {}) {
    CMultiOneModuleRectInfo m;
    m.SetModuleIndex(index);
    m.SetModuleRect(r);
    m.CreateGroupRectInfoPtrVec(static_cast<int>(groups.size()));
    m.SetGroupCount(static_cast<int>(groups.size()));
    int g = 0;
    for (int group : groups) {
        CMultiOneGroupRectInfo* gr = m.QueryGroupRectInfo(g++);
        gr->SetGroupIndex(group);
        gr->SetIsEanbleGrouped(group != -1);
    }
    return m;
}

class CBytes {
public:
    CBytes& I32(int32_t v) {
        for (int b = 0; b < 4; ++b) m_b.push_back(uint8_t(uint32_t(v) >> (8 * b)));
        return *this;
    }
    CBytes& U8(uint8_t v) {
        m_b.push_back(v);
        return *this;
    }
    CBytes& Fill(size_t n, uint8_t v) {
        m_b.insert(m_b.end(), n, v);
        return *this;
    }
    CBytes& Rect(int x, int y, int w, int h) { return I32(x).I32(y).I32(w).I32(h); }
    CBytes& Add(const std::vector<uint8_t>& more) {
        m_b.insert(m_b.end(), more.begin(), more.end());
        return *this;
    }
    const std::vector<uint8_t>& Get() const { return m_b; }
    size_t Size() const { return m_b.size(); }

private:
    std::vector<uint8_t> m_b;
};

}  // namespace multitest
