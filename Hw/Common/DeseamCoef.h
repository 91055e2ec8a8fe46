#pragma once
// Seam coefficients of a screen area: one seam byte per pixel standing for a
// gain from a table of 256. Owned by the calibration logic; the coefficient
// sets read its byte map and gain table.
#include <cstdint>
#include <cstring>

class CDeseamCoef {
public:
    CDeseamCoef() : m_pFloatData(new float[256]) { InitFloatData(); }
    CDeseamCoef(const CDeseamCoef&) = delete;
    CDeseamCoef& operator=(const CDeseamCoef&) = delete;
    ~CDeseamCoef() {
        delete[] m_pData;
        delete[] m_pFloatData;
    }

    void InitFloatData() {
        m_pFloatData[0] = 0.0f;
        for (int b = 1; b < 255; ++b) m_pFloatData[b] = float(b) / 256.0f + 0.5f;
        m_pFloatData[255] = 1.0f;
    }

    // Every byte 128 after sizing; a size that is not positive leaves no map.
    void ChangeWidthHeight(int width, int height) {
        delete[] m_pData;
        m_pData = nullptr;
        if (width <= 0 || height <= 0) return;
        m_width = width;
        m_height = height;
        m_pData = new uint8_t[size_t(width) * size_t(height)];
        std::memset(m_pData, 128, size_t(width) * size_t(height));
    }

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    uint8_t* GetBuf(int x, int y) {
        if (m_pData == nullptr || x < 0 || y < 0 || x >= m_width || y >= m_height) return nullptr;
        return m_pData + size_t(y) * size_t(m_width) + size_t(x);
    }
    float Get(int x, int y) const {
        if (m_pData == nullptr || x < 0 || y < 0 || x >= m_width || y >= m_height) return 1.0f;
        return m_pFloatData[m_pData[size_t(y) * size_t(m_width) + size_t(x)]];
    }

    int m_width = 0;
    int m_height = 0;
    uint8_t* m_pData = nullptr;  // width x height seam bytes, row by row
    float* m_pFloatData;         // gain of each seam byte
};
