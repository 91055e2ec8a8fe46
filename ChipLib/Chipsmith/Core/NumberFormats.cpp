/*
 * Converts integers and doubles to and from small floating codes, reverses the bits of line
 * numbers, and reads and writes bit fields in 16-bit words. The 19-bit values have three linked
 * forms: the plain integer, a code with nine mantissa bits below a four-bit exponent, and a dense
 * index that leaves out the mantissa's leading bit. For example 600, code 812 and index 556 name
 * the same value. Conversions to a code or index drop low bits, so a round trip may return a
 * smaller number. The functions keep no state between calls.
 */
#include "NumberFormats.h"

#include <cmath>

namespace {

constexpr int kLargest94Index = 4351;  // exponent 15

int Reverse6(int v) {
    int r = 0;
    for (int i = 0; i < 6; ++i) r = r * 2 + ((v >> i) & 1);
    return r;
}

// Ten mantissa bits with the exponent's size above them; 0x4000 marks a negative p.
int Code15(int p, int mantissa) {
    return p >= 0 ? mantissa + (p << 10) : mantissa + 0x4000 + ((-p) << 10);
}

}  // namespace

int getsysgammamax() {
    return 65535;
}

unsigned char reorder6bit(signed char value) {
    return static_cast<unsigned char>(Reverse6(static_cast<unsigned char>(value)));
}

// pos counts the listed slots before j, so an unlisted slot gets the place of the next listed one.
void creat6to6table(char* order, char* pos, int count, bool fillTail) {
    if (order == nullptr || pos == nullptr) return;
    int c = 0;
    for (int j = 0; j < 64; ++j) {
        pos[j] = static_cast<char>(c);
        if (Reverse6(j) < count) order[c++] = static_cast<char>(j);
    }
    if (!fillTail) return;
    const char last = c > 0 ? order[c - 1] : 0;
    for (int i = c; i < 64; ++i) order[i] = last;
}

void creatreordertbl(char* reversal, char* rank, int count) {
    if (reversal == nullptr) return;
    for (int i = 0; i < 64; ++i) reversal[i] = static_cast<char>(Reverse6(i));
    if (rank == nullptr) return;
    const int lines = count > 64 ? 64 : count;
    for (int i = 0; i < lines; ++i) {
        int below = 0;
        for (int k = 63; k >= lines; --k)
            if (reversal[k] < reversal[i]) ++below;
        rank[i] = static_cast<char>(reversal[i] - below);
    }
}

int BitsReorder(int value, int size) {
    int n = 6;
    for (int p = 0; p <= 29; ++p)
        if (std::ldexp(1.0, p) == static_cast<double>(size)) {
            n = p;
            break;
        }
    int r = 0;
    for (int i = 0; i < n; ++i) r = r * 2 + ((value >> i) & 1);
    return r;
}

// Picks the smallest exponent that leaves nine bits: 600 gives exponent 1 and mantissa 300, so
// 812. From 65536 on no exponent fits and the result is 0.
int int_2_floate12(int value) {
    for (int e = 0; e < 8; ++e)
        if (value < (1 << (e + 9))) return e * 512 + (value >> e);
    return 0;
}

// At most one p scales the value into 512..1023: 1.0 takes p 9 and gives 512 + 9 * 1024 = 9728.
// Zero, negatives, NaN and values outside 2^-6 up to 2^25 keep the result 1.
int double_2_floate15(double value) {
    int result = 1;
    for (int p = 15; p >= -15; --p) {
        const double y = std::ldexp(value, p);
        if (y >= 512.0 && y < 1024.0) result = Code15(p, static_cast<int>(y));
    }
    return result;
}

int double_2_floate15_limit(double value, int maxDivide, int maxMultiply) {
    // Limits outside the exponent field would not give a code.
    maxDivide = maxDivide < 0 ? 0 : (maxDivide > 15 ? 15 : maxDivide);
    maxMultiply = maxMultiply < 0 ? 0 : (maxMultiply > 15 ? 15 : maxMultiply);
    for (int p = 15; p >= -15; --p) {
        const double y = std::ldexp(value, p);
        if (!(y >= 512.0 && y < 1024.0)) continue;
        int q = p;
        if (q > 0 && q > maxDivide) q = maxDivide;
        if (q < 0 && -q > maxMultiply) q = -maxMultiply;
        // The mantissa is recomputed for the limited exponent: 1.0 with maxDivide 8 gives 256 + 8
        // * 1024 = 8448.
        return Code15(q, static_cast<int>(std::ldexp(value, q)));
    }
    return 1;
}

int int19_to_float9_4(int value) {
    for (int n = 10; n >= 1; --n)
        if ((value >> (n + 8)) & 1) return (n << 9) + (value >> n);
    return value;
}

int float9_4_to_int19(int code) {
    return (code & 0x1FF) << ((code >> 9) & 0xF);
}

int float9_4_to_idx(int code) {
    const int m = code & 0x1FF;
    const int e = (code >> 9) & 0xF;
    return e == 0 ? m : ((e + 1) << 8) + (m & 0xFF);
}

int idx_to_float9_4(int index) {
    if (index <= 511) return index;
    if (index > kLargest94Index) index = kLargest94Index;
    return (((index >> 8) - 1) << 9) + (index % 256) + 256;
}

int idx_to_int19(int index) {
    if (index <= 511) return index;
    if (index > kLargest94Index) index = kLargest94Index;
    return ((index % 256) + 256) << ((index >> 8) - 1);
}

int int19_to_idx(int value) {
    if (value <= 511) return value;
    // 3071 is the last index of exponent 10, which holds the largest 19-bit values.
    if (value > 0x7FFFF) return 3071;
    for (int k = 10; k >= 1; --k)
        if (value >= (1 << (8 + k))) return 256 * (k + 1) + (value - (1 << (8 + k))) / (1 << k);
    return value;
}

// Steps grow from 1 to 2, 4 and 8, and the segments join without a gap: 767 gives 511 and 768
// gives 512. The result stays at 1023 from time 3832 on.
int comp1248(int time) {
    int r;
    if (time <= 255)
        r = time;
    else if (time <= 767)
        r = 256 + (time - 256) / 2;
    else if (time <= 1791)
        r = 512 + (time - 768) / 4;
    else
        r = 768 + (time - 1792) / 8;
    return r > 1023 ? 1023 : r;
}

void writebits16(uint16_t* words, int index, int low, int high, int value) {
    if (words == nullptr || high < low || low < 0 || low > 15) return;
    const int width = high - low + 1;
    const uint32_t fieldMask = width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1u;
    uint32_t wordMask = 0;
    for (int b = low; b <= high && b < 16; ++b) wordMask |= 1u << b;
    const uint32_t v = ((static_cast<uint32_t>(value) & fieldMask) << low) & wordMask;
    words[index] = static_cast<uint16_t>((words[index] & ~wordMask) | v);
}

int readbits16(const uint16_t* words, int index, int low, int high) {
    if (words == nullptr || high < low || low < 0 || low > 15) return 0;
    uint32_t wordMask = 0;
    for (int b = low; b <= high && b < 16; ++b) wordMask |= 1u << b;
    return static_cast<int>((words[index] & wordMask) >> low);
}
