/*
 * Holds four chromaticity points, gives checked access to them by index and stores them as eight
 * numbers in an XML file. Setters and getters share one index lookup, so they agree on which point
 * an index means. Loading works on local values and assigns the members last, so a refused file
 * leaves the object as it was. The white point test counts the triangle edges a ray crosses.
 */
#include "ColorSpace.h"

#include <cmath>

#include "ColorXmlFile.h"

namespace {
// The order is shared by saving and loading. The first name also decides whether a file is read by
// these names or by the older set.
const char* const kNames[8] = {"RedX",  "RedY",  "GreenX", "GreenY",
                               "BlueX", "BlueY", "WhiteX", "WhiteY"};
// Names of an older form of the file.
const char* const kFallbackNames[8] = {"RedXA",  "RedYA",  "GreenXA", "GreenYA",
                                       "BlueXA", "BlueYA", "WhiteXA", "WhiteYA"};

bool Near(const SChromCoordinate& a, const SChromCoordinate& b) {
    return std::fabs(a.m_x - b.m_x) < 0.0001f && std::fabs(a.m_y - b.m_y) < 0.0001f;
}

// Whether a ray from w towards smaller x crosses the edge p-q.
bool Crosses(const SChromCoordinate& w, const SChromCoordinate& p, const SChromCoordinate& q) {
    const float x = w.m_x;
    const float y = w.m_y;
    // Half-open in y, so a corner between a lower and an upper edge counts once. A horizontal edge
    // never passes, which keeps the division below away from zero.
    if (!((p.m_y < y && y <= q.m_y) || (q.m_y < y && y <= p.m_y))) return false;
    if (!(x >= p.m_x || x >= q.m_x)) return false;
    const float edgeX = p.m_x + (y - p.m_y) / (q.m_y - p.m_y) * (q.m_x - p.m_x);
    return x > edgeX;
}
}  // namespace

CColorSpace::CColorSpace() {
    SetDefault();
}

void CColorSpace::SetDefault() {
    m_r = SChromCoordinate(0.687f, 0.3125f);
    m_g = SChromCoordinate(0.188f, 0.711f);
    m_b = SChromCoordinate(0.137f, 0.051f);
    m_w = SChromCoordinate(0.3127f, 0.329f);
}

SChromCoordinate* CColorSpace::Point(int index) {
    switch (index) {
        case COLOR_RED:
            return &m_r;
        case COLOR_GREEN:
            return &m_g;
        case COLOR_BLUE:
            return &m_b;
        case COLOR_WHITE:
            return &m_w;
        default:
            return nullptr;
    }
}

const SChromCoordinate* CColorSpace::Point(int index) const {
    return const_cast<CColorSpace*>(this)->Point(index);
}

uint32_t CColorSpace::SetCoordinate(int index, float x, float y) {
    SChromCoordinate* p = Point(index);
    if (p == nullptr || !IsValidChromaticity(x, y)) return BASALUNE_BAD_VALUE;
    *p = SChromCoordinate(x, y);
    return RC_OK;
}

uint32_t CColorSpace::SetCoordinate(int index, const SChromCoordinate& coord) {
    return SetCoordinate(index, coord.m_x, coord.m_y);
}

uint32_t CColorSpace::GetCoordinate(int index, SChromCoordinate& coord) const {
    // An unknown index leaves the output untouched and still gives RC_OK.
    if (const SChromCoordinate* p = Point(index)) coord = *p;
    return RC_OK;
}

uint32_t CColorSpace::GetCoordinate(int index, float& x, float& y) const {
    if (const SChromCoordinate* p = Point(index)) {
        x = p->m_x;
        y = p->m_y;
    }
    return RC_OK;
}

bool CColorSpace::IsWhiteInRGB() const {
    // On a corner the strict comparison in Crosses can find no crossing at all, so corners are
    // accepted first.
    if (Near(m_w, m_r) || Near(m_w, m_g) || Near(m_w, m_b)) return true;
    int crossings = 0;
    // With the default points only the blue-green edge counts: at y 0.329 it lies at x 0.158, left
    // of the white's 0.3127, while the green-red edge lies at 0.666. One crossing is odd, so white
    // is inside.
    if (Crosses(m_w, m_r, m_b)) ++crossings;
    if (Crosses(m_w, m_g, m_r)) ++crossings;
    if (Crosses(m_w, m_b, m_g)) ++crossings;
    return (crossings % 2) == 1;
}

uint32_t CColorSpace::SaveToFile(const std::wstring& path) const {
    const float values[8] = {m_r.m_x, m_r.m_y, m_g.m_x, m_g.m_y,
                             m_b.m_x, m_b.m_y, m_w.m_x, m_w.m_y};
    return ColorXmlFile::Write(path, ".xy", "ColorSpace", kNames, values, 8);
}

uint32_t CColorSpace::LoadFromFile(const std::wstring& path) {
    float v[8];
    bool present[8];
    const uint32_t rc = ColorXmlFile::Read(path, ".xy", kNames, kFallbackNames, 8, v, present);
    if (rc != RC_OK) return rc;
    // Every y divides somewhere downstream: a file without one is refused
    // whole, as is a value that is not finite.
    for (int i = 0; i < 8; ++i) {
        if (!std::isfinite(v[i])) return BASALUNE_BAD_VALUE;
        if (i % 2 == 1 && !(v[i] > 0.0f)) return BASALUNE_BAD_VALUE;
    }
    m_r = SChromCoordinate(v[0], v[1]);
    m_g = SChromCoordinate(v[2], v[3]);
    m_b = SChromCoordinate(v[4], v[5]);
    m_w = SChromCoordinate(v[6], v[7]);
    return RC_OK;
}
