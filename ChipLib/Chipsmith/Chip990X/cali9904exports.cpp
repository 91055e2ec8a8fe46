// Exported entries of the 9904 calibration: the forwarders of the 990X
// interface and of the main interface, the trim words of the coefficients
// and the bit stream of the IC chain.
#include <cstdint>

#include "cali9904.h"

// Gives the calibration functions C entry points and computes trim words and the chain's bit
// stream in memory. The LS9904 entries call their Ls9904 counterparts, which either forward to the
// file conversions or do the work here. The two computing entries form a pair: Ls9904Vu3toCali
// turns coefficients into three trim words per pixel, and Ls9904CalitoData picks each IC's block
// from such words and serialises it. Both need the same image width, because the words are
// addressed row by row.
int Ls9904uv3tocccoefV2(const char* source, const char* target, int limit) {
    return uv3tocccoefV2(source, target, limit);
}

int Ls9904scaler_rgb(const char* source, const char* target, int unused, double red, double green,
                     double blue, double limit, double replacement) {
    return scaler_rgb(source, target, unused, red, green, blue, limit, replacement);
}

int Ls9904multiccCoef(const char* first, const char* second, const char* target) {
    return multiccCoef(first, second, target);
}

int Ls9904getportcalibyblk(const char* coefPath, const char* pwspPath, const char* layoutPath,
                           int red, int green, int blue, double limit, int count, int perPhase,
                           int ports, const char* prefix) {
    // The limit follows blue in this entry but comes last in getportcalibyblk. Numbers convert
    // silently between int and double, so a wrong order would still compile.
    return getportcalibyblk(coefPath, pwspPath, layoutPath, red, green, blue, count, perPhase,
                            ports, prefix, limit);
}

int Ls9904calidatatrans(int ports, int rows, const char* inputPrefix, int perPhase,
                        const char* outputPrefix) {
    return calidatatrans(ports, rows, inputPrefix, perPhase, outputPrefix);
}

namespace {

// A 10-bit code as (high << 6) + low, a part of 0 stored as 32.
uint16_t TrimWord(long long code) {
    // Code 700 has parts 21 and 28 and gives 21 * 64 + 28 = 1372; code 0 gives 32 * 64 + 32 =
    // 2080. The value 32 needs a sixth bit, hence the shift by 6.
    int high = static_cast<int>((code >> 5) & 31);
    int low = static_cast<int>(code & 31);
    if (high == 0) high = 32;
    if (low == 0) low = 32;
    return static_cast<uint16_t>((high << 6) + low);
}

}  // namespace

int Ls9904Vu3toCali(const uint16_t* coefficients, int width, int height, int red, int green,
                    int blue, uint16_t* trims) {
    if (coefficients == nullptr || trims == nullptr) return -1;
    const long long factors[3] = {red, green, blue};
    for (long long y = 0; y < height; ++y)
        for (long long x = 0; x < width; ++x) {
            const long long p = y * width + x;
            for (int c = 0; c < 3; ++c) {
                // The shift makes 16384 stand for a coefficient of 1.0: 8192 with factor 1000
                // gives 500. Only the diagonal coefficients 0, 4 and 8 of the nine are used, and
                // the 64-bit product cannot overflow.
                long long v = (coefficients[9 * p + 4 * c] * factors[c]) >> 14;
                if (v > 1023) v = 1023;
                trims[3 * p + c] = TrimWord(v);
            }
        }
    return 0;
}

int Ls9904CalitoData(const uint16_t* trims, int width, int /*unused*/, const int16_t* blocks,
                     int ics, int lines, uint8_t* stream) {
    if (trims == nullptr || stream == nullptr || (blocks == nullptr && ics > 0)) return -1;
    if (ics < 0 || lines < 0) return -3;
    // Halved places and sizes: a block must be at least one 2 x 2 cell.
    for (int b = 0; b < ics; ++b) {
        // Four values per IC: x, y, width and height. All records are checked before the first bit
        // is written, and the size test also keeps l % w below from dividing by zero.
        const int16_t* r = blocks + 4 * b;
        if (r[0] < 0 || r[1] < 0 || r[2] / 2 < 1 || r[3] / 2 < 1) return -3;
    }
    long long i = 0;
    // Fills each byte from its lowest bit and keeps the bits not yet reached. The whole stream
    // takes 24 * (12 + 6 * lines) * ics bits, so one IC with one line needs 54 bytes.
    auto put = [stream, &i](int bit) {
        const long long byte = i / 8;
        const int at = static_cast<int>(i % 8);
        stream[byte] = static_cast<uint8_t>((stream[byte] & ~(1u << at)) | ((bit & 1u) << at));
        ++i;
    };
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 6; ++k) {
            const int address = 3072 + 6 * j + k;
            // The address goes out highest bit first, and each bit is repeated for every IC before
            // the next one follows.
            for (int bit = 11; bit >= 0; --bit)
                for (int b = 0; b < ics; ++b) put((address >> bit) & 1);
            for (int l = 0; l < lines; ++l)
                for (int m = 0; m < 6; ++m)
                    for (int b = 0; b < ics; ++b) {
                        const int16_t* r = blocks + 4 * b;
                        const int x0 = r[0] / 2, y0 = r[1] / 2, w = r[2] / 2, h = r[3] / 2;
                        const int column = l % w;
                        int row = l / w;
                        if (row > h - 1) row = h - 1;
                        // j selects the pixel within the 2 x 2 cell, j % 2 its column and j / 2
                        // its row. Blocks are not compared with the image size, so trims must
                        // cover every block.
                        const long long px = (column + x0) * 2LL + (j % 2);
                        const long long py = (row + y0) * 2LL + j / 2;
                        const uint16_t word = trims[(py * width + px) * 3 + k % 3];
                        // k % 3 chose the colour; k / 3 chooses the low or high six bits, sent
                        // highest bit first. For k = 4 and m = 0 this is bit 11.
                        put((word >> ((k / 3) * 6 + 5 - m)) & 1);
                    }
        }
    return 0;
}

int LS9904Uv3toCccoefV2(const char* source, const char* target, int limit) {
    return Ls9904uv3tocccoefV2(source, target, limit);
}

int LS9904ScalerRgb(const char* source, const char* target, int unused, double red, double green,
                    double blue, double limit, double replacement) {
    return Ls9904scaler_rgb(source, target, unused, red, green, blue, limit, replacement);
}

int LS9904MultiCccoef(const char* first, const char* second, const char* target) {
    return Ls9904multiccCoef(first, second, target);
}

int LS9904Vu3toCali(const uint16_t* coefficients, int width, int height, int red, int green,
                    int blue, uint16_t* trims) {
    return Ls9904Vu3toCali(coefficients, width, height, red, green, blue, trims);
}

// Takes the words of LS9904Vu3toCali; width must be the one used there.
int LS9904CalitoData(const uint16_t* trims, int width, int unused, const int16_t* blocks, int ics,
                     int lines, uint8_t* stream) {
    return Ls9904CalitoData(trims, width, unused, blocks, ics, lines, stream);
}
