#pragma once
// Cursors over the little-endian module-geometry blocks. A writer writes
// each field only as far as its length reaches; a reader takes the bytes
// of a field that are present and leaves the rest of the field as it was.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ModuleGeometry.h"

namespace moduleblock {

class CWriter {
public:
    CWriter(uint8_t* p, int64_t length) : m_p(p), m_left(std::max<int64_t>(length, 0)) {}
    void Bytes(const void* src, int64_t n) {
        const int64_t k = std::min(n, m_left);
        if (k > 0) std::memcpy(m_p, src, static_cast<size_t>(k));
        Skip(n);
    }
    void U8(uint8_t v) { Bytes(&v, 1); }
    void U16(uint16_t v) {
        const uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
        Bytes(b, 2);
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void U32(uint32_t v) {
        const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        Bytes(b, 4);
    }
    void Rect(const SCustomRect& r) {
        I32(r.x);
        I32(r.y);
        I32(r.width);
        I32(r.height);
    }
    // n words of a table, 0x00FFFFFF where the table is shorter.
    void Table(const std::vector<uint32_t>& t, int64_t n) {
        for (int64_t i = 0; i < n && m_left > 0; ++i)
            U32(i < static_cast<int64_t>(t.size()) ? t[static_cast<size_t>(i)] : routeword::kFresh);
    }
    void Skip(int64_t n) {
        const int64_t k = std::min(std::max<int64_t>(n, 0), m_left);
        m_p += k;
        m_left -= k;
    }
    uint8_t* At() const { return m_p; }
    int64_t Left() const { return m_left; }

private:
    uint8_t* m_p;
    int64_t m_left;
};

class CReader {
public:
    CReader(const uint8_t* p, int64_t length) : m_p(p), m_left(std::max<int64_t>(length, 0)) {}
    void Bytes(void* dst, int64_t n) {
        const int64_t k = std::min(n, m_left);
        if (k > 0) std::memcpy(dst, m_p, static_cast<size_t>(k));
        Skip(n);
    }
    void U8(uint8_t& v) { Bytes(&v, 1); }
    void U16(uint16_t& v) {
        uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
        Bytes(b, 2);
        v = static_cast<uint16_t>(b[0] | (b[1] << 8));
    }
    void U32(uint32_t& v) {
        uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        Bytes(b, 4);
        v = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    }
    void I32(int32_t& v) {
        uint32_t u = static_cast<uint32_t>(v);
        U32(u);
        v = static_cast<int32_t>(u);
    }
    void Rect(SCustomRect& r) {
        I32(r.x);
        I32(r.y);
        I32(r.width);
        I32(r.height);
    }
    // Fills the words present; the others keep their value.
    void Table(std::vector<uint32_t>& t) {
        for (uint32_t& w : t) {
            if (m_left <= 0) break;
            U32(w);
        }
    }
    void Skip(int64_t n) {
        const int64_t k = std::min(std::max<int64_t>(n, 0), m_left);
        m_p += k;
        m_left -= k;
    }
    const uint8_t* At() const { return m_p; }
    int64_t Left() const { return m_left; }

private:
    const uint8_t* m_p;
    int64_t m_left;
};

// A table of n entries (none for n <= 0) holding the words of src that fit,
// 0x00FFFFFF after them.
inline std::vector<uint32_t> SizedCopy(const std::vector<uint32_t>& src, int n) {
    std::vector<uint32_t> t(n > 0 ? static_cast<size_t>(n) : 0, routeword::kFresh);
    std::copy_n(src.begin(), std::min(src.size(), t.size()), t.begin());
    return t;
}

}  // namespace moduleblock
