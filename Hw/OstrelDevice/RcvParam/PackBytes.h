#pragma once
// Byte helpers shared by the pack builders of CSendAndSaveRcvParam and the
// parameter-set and layout images.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace rcvpack {

inline void PutBE16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>((v >> 8) & 0xFF);
    p[1] = static_cast<uint8_t>(v & 0xFF);
}

inline void PutBE32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>((v >> (24 - 8 * i)) & 0xFF);
}

inline void PutLE16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v & 0xFF);
    p[1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

inline void PutLE32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
}

inline uint16_t GetLE16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

inline uint32_t GetLE32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

inline uint32_t Get24(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[2];
}

// Sets bits lo..hi of a byte to v, keeping the others.

inline void SetBits(uint8_t& b, int lo, int hi, unsigned v) {
    const unsigned mask = ((1u << (hi - lo + 1)) - 1u) << lo;
    b = static_cast<uint8_t>((b & ~mask) | ((v << lo) & mask));
}

// Half away from zero.

inline long RoundHalfAway(double v) {
    return static_cast<long>(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5));
}

// Gamma code of packs and images: integer part x 16 + first decimal digit
// (rounded half away from zero or truncated), in 8 bits. A gamma that is not
// a finite number of sane size (a damaged file) codes as 0.
inline uint8_t GammaCode(float gamma, bool roundDigit) {
    if (!(std::fabs(gamma) < 1048576.0f)) return 0;
    const long whole = static_cast<long>(gamma);
    const long tenths =
        roundDigit ? RoundHalfAway(gamma * 10.0f) : static_cast<long>(gamma * 10.0f);
    return static_cast<uint8_t>((whole * 16 + tenths - 10 * whole) & 0xFF);
}

inline bool OneOf(int v, std::initializer_list<int> list) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Directory value of a flash image, little-endian at a byte offset.

template <class T>

inline void SetDir(T* image, unsigned offset, uint32_t v) {
    PutLE16(reinterpret_cast<uint8_t*>(image) + offset, v);
}

// Packs as their getters expect them: zeroed, the pack kind in the first byte.

template <class P>
inline std::vector<P> BlankPacks(size_t count, uint8_t kind) {
    std::vector<P> packs(count);
    for (auto& p : packs) {
        std::memset(p.data, 0, sizeof p.data);
        p.data[0] = kind;
    }
    return packs;
}

// A count handed back by a pack getter, limited to the packs it was given.

inline size_t FilledPacks(long long count, size_t room) {
    return count <= 0 ? 0 : std::min(size_t(count), room);
}

// The card's 8- and 10-bit gamma tables of n bytes are followed by their copy
// in two pieces, each twice: the first quarter, then the rest.

inline void RepeatGammaTable(uint8_t* t, unsigned n) {
    const unsigned a = n / 4;
    std::memcpy(t + n, t, a);
    std::memcpy(t + n + a, t, a);
    std::memcpy(t + n + 2 * a, t + a, 3 * a);
    std::memcpy(t + n + 5 * a, t + a, 3 * a);
}

inline unsigned CeilDiv(unsigned a, unsigned b) {
    return (a + b - 1) / b;
}

// Colour index 0 red, 1 green, 2 blue; colour codes 2 red, 1 green, 0 blue.

inline int ColourOfCode(int code) {
    return 2 - code;
}

// Moves one field per colour: by pull a colour whose source names another

// colour takes that colour's old field; by push the named colour takes the

// colour's old field. All fields are read first; red, green, blue in turn.

template <class Read, class Write>

inline void MoveFields(const int32_t* sources, bool push, Read read, Write write) {
    uint32_t old[3];
    for (int i = 0; i < 3; ++i) old[i] = read(i);
    for (int i = 0; i < 3; ++i) {
        const int s = sources[i];
        if (s < 0 || s > 2 || s == 2 - i) continue;
        const int other = ColourOfCode(s);
        if (push)
            write(other, old[i]);
        else
            write(i, old[other]);
    }
}

// A run of up to four bytes per colour at the given offsets.

inline void MoveRuns(uint8_t* base, const int32_t* sources, bool push, const int off[3], int len) {
    MoveFields(
        sources, push,
        [&](int c) {
            uint32_t v = 0;
            for (int k = 0; k < len; ++k) v = (v << 8) | base[off[c] + k];
            return v;
        },
        [&](int c, uint32_t v) {
            for (int k = len - 1; k >= 0; --k) {
                base[off[c] + k] = static_cast<uint8_t>(v & 0xFF);
                v >>= 8;
            }
        });
}

// Longer blocks (MBI5359: 12 bytes, MBI5850B: 10 bytes) moved whole.

inline void MoveBlocks(uint8_t* base, const int32_t* sources, bool push, const int off[3],
                       int len) {
    uint8_t old[3][16];
    for (int i = 0; i < 3; ++i) std::memcpy(old[i], base + off[i], len);
    for (int i = 0; i < 3; ++i) {
        const int s = sources[i];
        if (s < 0 || s > 2 || s == 2 - i) continue;
        const int other = ColourOfCode(s);
        if (push)
            std::memcpy(base + off[other], old[i], len);
        else
            std::memcpy(base + off[i], old[other], len);
    }
}

// Records of 4 bytes whose bytes 1, 2, 3 are red, green and blue.

inline void MoveRecords(uint8_t* base, const int32_t* sources, int first, int count) {
    for (int r = 0; r < count; ++r) {
        const int at = first + 4 * r;
        const int off[3] = {at + 1, at + 2, at + 3};
        MoveRuns(base, sources, false, off, 1);
    }
}

// Registers of 6 bytes: red, green and blue two bytes each.

inline void MoveRegisters(uint8_t* base, const int32_t* sources, int first, int count) {
    for (int r = 0; r < count; ++r) {
        const int at = first + 6 * r;
        const int off[3] = {at, at + 2, at + 4};
        MoveRuns(base, sources, false, off, 2);
    }
}

// Peak luminances of the HLG interpolation curves.

inline int HlgPeak(int i) {
    if (i < 18) return 300 + 100 * i;
    if (i < 30) return 2500 + 500 * (i - 18);
    return i == 30 ? 9000 : 10000;
}

}  // namespace rcvpack
