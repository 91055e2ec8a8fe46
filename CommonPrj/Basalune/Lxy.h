#pragma once
// Luminance and chromaticity of the red, green, blue and white of a screen,
// with its ".lxy" file.
#include <cstdint>
#include <string>

#include "BasaluneExport.h"
#include "ColorDef.h"

class BASALUNE_EXPORT CLxy {
public:
    CLxy();

    void SetDefault();
    uint32_t SetLxy(int index, float lumi, float x, float y);
    uint32_t SetLxy(int index, const SLxy& lxy);
    uint32_t SetL(int index, float lumi);
    uint32_t Setxy(int index, float x, float y, bool check);
    uint32_t Setxy(int index, const SChromCoordinate& coord);
    uint32_t SetXYZ(int index, float X, float Y, float Z);
    // 0 red, 1 green, 2 blue, any other index the white.
    const SLxy& GetLxy(int index) const;

    uint32_t IsValid() const;
    // The white becomes the sum of red, green and blue.
    uint32_t CalWhiteLxy();
    // Rescales the luminances of red, green and blue so that they add up to
    // the white.
    uint32_t ErrorCompensation();

    uint32_t SaveToFile(const std::wstring& path) const;
    uint32_t SaveToFileNoWhite(const std::wstring& path) const;
    uint32_t LoadFromFile(const std::wstring& path);

    SLxy m_r;
    SLxy m_g;
    SLxy m_b;
    SLxy m_w;

private:
    SLxy* Record(int index);
};
