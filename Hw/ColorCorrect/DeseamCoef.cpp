/*
 * Stores one byte code per pixel and converts between codes and brightness factors: Encode turns a
 * factor into a code, and the table from InitFloatData turns it back. Area edits go through
 * ClipArea and ForArea, which cut the area to the grid and change codes in place, while single
 * points are checked by Inside. The code map may be absent, before a size is set or after Release;
 * edits then do nothing and Get answers 1.0.
 */
#include "DeseamCoef.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

CDeseamCoef::CDeseamCoef() : m_pFloatData(new float[256]) {
    InitFloatData();
}

CDeseamCoef::~CDeseamCoef() {
    delete[] m_pData;
    delete[] m_pFloatData;
}

uint8_t CDeseamCoef::Encode(float value) {
    if (!(value > 0.0f)) return 0;  // also NaN
    const double v = std::min(double(value), double(kMaxFactor));
    // The 0.5 added before the cast rounds to the nearest code: 1.0 gives 128.5, so 128, and
    // 1.4921875 gives 254.5, so 254. Positive factors up to 0.5 give code 0, which reads back as
    // 0.
    return uint8_t(unsigned((std::max(0.5, v) - 0.5) * 256.0 + 0.5) & 0xFFu);
}

// Codes 1 to 254 rise in steps of 1/256, so code 64 is 0.75. The two ends break the pattern: 0
// reads as 0 and 255 as 1.0.
void CDeseamCoef::InitFloatData() {
    m_pFloatData[0] = 0.0f;
    for (int k = 1; k < 255; ++k) m_pFloatData[k] = 0.5f + float(k) / 256.0f;
    m_pFloatData[255] = 1.0f;
}

bool CDeseamCoef::ChangeWidthHeight(int width, int height) {
    delete[] m_pData;
    m_pData = nullptr;
    // A refused size leaves the old width and height in place; the null map is what keeps Inside
    // and ClipArea from using them.
    if (width <= 0 || height <= 0) return false;
    m_width = width;
    m_height = height;
    return AllocateBuf();
}

bool CDeseamCoef::AllocateBuf() {
    delete[] m_pData;
    m_pData = nullptr;
    if (m_width <= 0 || m_height <= 0) return false;
    const size_t n = size_t(m_width) * size_t(m_height);
    m_pData = new (std::nothrow) uint8_t[n];
    if (m_pData == nullptr) return false;
    std::memset(m_pData, kNeutral, n);
    return true;
}

// Keeps the width and height, so AllocateBuf can bring back a neutral map of the same size.
void CDeseamCoef::Release() {
    delete[] m_pData;
    m_pData = nullptr;
}

bool CDeseamCoef::SaveToFile(const char*) {
    return false;
}

bool CDeseamCoef::LoadFromFile(const char*, const char*) {
    return false;
}

bool CDeseamCoef::Inside(int x, int y) const {
    return m_pData != nullptr && x >= 0 && y >= 0 && x < m_width && y < m_height;
}

void CDeseamCoef::Set(int x, int y, float value) {
    if (Inside(x, y)) m_pData[size_t(y) * size_t(m_width) + size_t(x)] = Encode(value);
}

float CDeseamCoef::Get(int x, int y) const {
    if (!Inside(x, y)) return 1.0f;
    return m_pFloatData[m_pData[size_t(y) * size_t(m_width) + size_t(x)]];
}

uint8_t* CDeseamCoef::GetBuf(int x, int y) {
    if (!Inside(x, y)) return nullptr;
    return m_pData + size_t(y) * size_t(m_width) + size_t(x);
}

bool CDeseamCoef::IsDeseamCoefChange() const {
    if (m_pData == nullptr || m_width <= 0 || m_height <= 0) return false;
    const size_t n = size_t(m_width) * size_t(m_height);
    for (size_t k = 0; k < n; ++k)
        if (m_pData[k] != kNeutral) return true;
    return false;
}

// Just the right and bottom edges are cut: on a grid 100 wide, left 90 and width 20 leave 10,
// while a negative left is refused.
bool CDeseamCoef::ClipArea(int left, int top, int& width, int& height) const {
    if (m_pData == nullptr || left < 0 || top < 0 || left >= m_width || top >= m_height)
        return false;
    width = int(std::min<int64_t>(width, int64_t(m_width) - left));
    height = int(std::min<int64_t>(height, int64_t(m_height) - top));
    return width > 0 && height > 0;
}

template <typename F>
void CDeseamCoef::ForArea(int left, int top, int width, int height, F&& change) {
    if (!ClipArea(left, top, width, height)) return;
    // Row by row, left to right: the overloads of Set that walk an input pointer rely on one call
    // per point in this order.
    for (int j = 0; j < height; ++j) {
        uint8_t* row = m_pData + size_t(top + j) * size_t(m_width) + size_t(left);
        for (int i = 0; i < width; ++i) row[i] = change(row[i]);
    }
}

void CDeseamCoef::Reset() {
    if (m_pData != nullptr && m_width > 0 && m_height > 0)
        std::memset(m_pData, kNeutral, size_t(m_width) * size_t(m_height));
}

void CDeseamCoef::Reset(int left, int top, int width, int height) {
    ForArea(left, top, width, height, [](uint8_t) { return kNeutral; });
}

void CDeseamCoef::Set(int left, int top, int width, int height, float value) {
    const uint8_t code = Encode(value);
    ForArea(left, top, width, height, [code](uint8_t) { return code; });
}

void CDeseamCoef::Set(int left, int top, int width, int height, const float* values) {
    if (values == nullptr) return;
    ForArea(left, top, width, height, [&values](uint8_t) { return Encode(*values++); });
}

void CDeseamCoef::Set(int left, int top, int width, int height, const uint8_t* codes) {
    if (codes == nullptr) return;
    ForArea(left, top, width, height, [&codes](uint8_t) { return *codes++; });
}

// Not clipped: out receives width x height values, with 1.0 for points outside the grid.
void CDeseamCoef::GetAreaParam(int left, int top, int width, int height, float* out) const {
    if (out == nullptr) return;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) *out++ = Get(left + i, top + j);
}

// Writes the factor on a scale where 1.0 is 127.5, not the stored code: 1.0 rounds to 128 and the
// largest factor, 1.4921875, to 190.
void CDeseamCoef::GetAreaParam(int left, int top, int width, int height, uint8_t* out) const {
    if (out == nullptr) return;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            *out++ = uint8_t(std::lround(double(Get(left + i, top + j)) * 127.5));
}

// Each point takes the source point at its own position plus dx, dy; points that fall outside the
// source become 1.0, code 128.
void CDeseamCoef::ImportFrom(const CDeseamCoef* source, int dx, int dy) {
    if (source == nullptr || m_pData == nullptr) return;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            m_pData[size_t(y) * size_t(m_width) + size_t(x)] =
                Encode(source->Get(int(int64_t(x) + dx), int(int64_t(y) + dy)));
}

void CDeseamCoef::ImportFrom(const CDeseamCoef* source, int dstX, int dstY, int srcX, int srcY,
                             int width, int height) {
    if (source == nullptr) return;
    for (int i = 0; i < width; ++i)
        for (int j = 0; j < height; ++j) Set(dstX + i, dstY + j, source->Get(srcX + i, srcY + j));
}

// The value is a share of 255 code steps, not a factor: 0.1 gives step 25, so code 128 becomes
// 153, a factor of about 1.098.
void CDeseamCoef::Add(float value, int left, int top, int width, int height) {
    const double t = std::isfinite(value) ? std::trunc(double(value) * 255.0) : 0.0;
    int step = int(std::fmod(t, 256.0));
    if (step < 0) step += 256;
    ForArea(left, top, width, height,
            [step](uint8_t c) { return uint8_t(std::min(255, int(c) + step)); });
}

// Here the value counts code steps: 10 takes 128 to 118. The floor is code 1, so subtracting does
// not switch a pixel off.
void CDeseamCoef::Sub(float value, int left, int top, int width, int height) {
    if (!std::isfinite(value)) return;
    ForArea(left, top, width, height, [value](uint8_t c) {
        const double r = std::trunc(double(c) - double(value));
        return uint8_t(r < 2.0 ? 1.0 : std::min(r, 255.0));
    });
}

// The value is a percentage: 10 turns 1.0 into 1.1, code 154.
void CDeseamCoef::Multi(float value, int left, int top, int width, int height) {
    const float* f = m_pFloatData;
    ForArea(left, top, width, height, [f, value](uint8_t c) {
        return Encode(std::min(kMaxFactor, f[c] * (100.0f + value) / 100.0f));
    });
}

// Lowers by a percentage rather than dividing: 10 turns 1.0 into 0.9, code 102.
void CDeseamCoef::Divide(float value, int left, int top, int width, int height) {
    const float* f = m_pFloatData;
    ForArea(left, top, width, height, [f, value](uint8_t c) {
        return Encode(std::max(0.0f, f[c] * (100.0f - value) / 100.0f));
    });
}

void CDeseamCoef::Set(float value, int left, int top, int width, int height) {
    const uint8_t code = Encode(std::min(value, kMaxFactor));
    ForArea(left, top, width, height, [code](uint8_t) { return code; });
}
