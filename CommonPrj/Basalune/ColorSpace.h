#pragma once
// Chromaticities of the three primaries and the white point of a target
// colour space, with its ".xy" file.
#include <cstdint>
#include <string>

#include "BasaluneExport.h"
#include "ColorDef.h"

class BASALUNE_EXPORT CColorSpace {
public:
    CColorSpace();

    void SetDefault();
    uint32_t SetCoordinate(int index, float x, float y);
    uint32_t SetCoordinate(int index, const SChromCoordinate& coord);
    uint32_t GetCoordinate(int index, SChromCoordinate& coord) const;
    uint32_t GetCoordinate(int index, float& x, float& y) const;

    // Whether the white point lies inside the triangle of the primaries.
    bool IsWhiteInRGB() const;

    uint32_t SaveToFile(const std::wstring& path) const;
    uint32_t LoadFromFile(const std::wstring& path);

    SChromCoordinate m_r;
    SChromCoordinate m_g;
    SChromCoordinate m_b;
    SChromCoordinate m_w;

private:
    SChromCoordinate* Point(int index);
    const SChromCoordinate* Point(int index) const;
};
