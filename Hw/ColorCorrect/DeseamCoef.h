#pragma once
// Seam coefficients of a screen: one 8-bit code per pixel standing for a
// brightness factor from a table of 256 (code 128 is 1.0). Owned by the
// calibration data of the logic library; the coefficient sets read the code
// map and the factor table directly.
#include <cstdint>

class CDeseamCoef {
public:
    static constexpr uint8_t kNeutral = 128;
    static constexpr float kMaxFactor = 1.4921875f;   // code 254
    static constexpr float kMinFactor = 0.50390625f;  // code 1

    CDeseamCoef();
    CDeseamCoef(const CDeseamCoef&) = delete;
    CDeseamCoef& operator=(const CDeseamCoef&) = delete;
    ~CDeseamCoef();

    // The code of a factor. Factors above the largest one take code 254:
    // unclamped they would wrap to 255 (read as 1.0) or to 0 (pixel off).
    static uint8_t Encode(float value);

    // Frees the codes; a positive size allocates them at 128. False when the
    // size is not positive or the codes cannot be allocated (no codes then).
    bool ChangeWidthHeight(int width, int height);
    bool AllocateBuf();
    void Release();
    void InitFloatData();
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    bool SaveToFile(const char* path);
    bool LoadFromFile(const char* first, const char* second);

    void Set(int x, int y, float value);
    float Get(int x, int y) const;
    uint8_t* GetBuf(int x, int y);
    bool IsDeseamCoefChange() const;

    void Reset();
    void Reset(int left, int top, int width, int height);
    void Set(int left, int top, int width, int height, float value);
    void Set(int left, int top, int width, int height, const float* values);
    void Set(int left, int top, int width, int height, const uint8_t* codes);
    void GetAreaParam(int left, int top, int width, int height, float* out) const;
    void GetAreaParam(int left, int top, int width, int height, uint8_t* out) const;
    void ImportFrom(const CDeseamCoef* source, int dx, int dy);
    void ImportFrom(const CDeseamCoef* source, int dstX, int dstY, int srcX, int srcY, int width,
                    int height);

    void Add(float value, int left, int top, int width, int height);
    void Sub(float value, int left, int top, int width, int height);
    void Multi(float value, int left, int top, int width, int height);
    void Divide(float value, int left, int top, int width, int height);
    void Set(float value, int left, int top, int width, int height);

    // Read directly by the coefficient sets.
    int m_width = 0;
    int m_height = 0;
    uint8_t* m_pData = nullptr;  // width x height codes, row by row
    float* m_pFloatData;         // factor of each code

private:
    bool Inside(int x, int y) const;
    // Clips an area that starts inside the grid; false when it does not.
    bool ClipArea(int left, int top, int& width, int& height) const;
    template <typename F>
    void ForArea(int left, int top, int width, int height, F&& change);
};
