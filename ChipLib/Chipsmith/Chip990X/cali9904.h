#pragma once
// Calibration files of the 9904 family: per-pixel coefficient texts
// ("[T9COEF20]", "[VU30]"), the "[CALI9904]" table, per-port word files cut
// by a port layout, the stream files of a set of ports, and the trim words
// and bit stream of the IC chain.
//
// The conversions answer 0 on success and, where they can fail, -1 when a
// file cannot be opened, -2 when a file is not of its kind (tag or size
// lines), -3 when a size or count lies outside what the records hold.
#include <cstdint>

#include "ChipsmithExport.h"

struct pixelcali {
    int32_t x;
    int32_t y;
    double coef[9];
};

struct blkpos {
    int32_t x;
    int32_t y;
};

constexpr int kCaliRecords = 65536;
// 4096 x 2160 points: the most lines a streaming conversion takes.
constexpr int kCaliStreamLines = 8847360;
constexpr int kCaliPorts = 64;
constexpr int kPwspWords = 16383;

CHIPSMITH_EXPORT extern pixelcali uv3array[kCaliRecords];
CHIPSMITH_EXPORT extern blkpos blkposarray[kCaliPorts];
CHIPSMITH_EXPORT extern int32_t pwsporiarray[16384];
CHIPSMITH_EXPORT extern const uint16_t cmddata[25];

// -1 for a file that cannot be opened or is of neither kind or lacks a size
// line; a "[T9COEF20]" file gives at most width x height points.
CHIPSMITH_EXPORT int readccCoeffile(const char* path, pixelcali* records, int* width, int* height);
CHIPSMITH_EXPORT int uv3tocccoefV2(const char* source, const char* target, int limit);
CHIPSMITH_EXPORT int multiccCoef(const char* first, const char* second, const char* target);
CHIPSMITH_EXPORT int scaler_rgb(const char* source, const char* target, int unused, double red,
                                double green, double blue, double limit, double replacement);
CHIPSMITH_EXPORT int trans_ccCoef_2_cali(const char* source, const char* target, int red, int green,
                                         int blue);
// The byte of a 5-bit field in the "[CALI9904]" table: field + 32, 31 as 0x1F.
CHIPSMITH_EXPORT int CaliByte(int field);

// -1 for every failure.
CHIPSMITH_EXPORT int readpwsporifile(const char* path, int32_t* words, int count);
CHIPSMITH_EXPORT int readportlayout(const char* path, int* blockWidth, int* blockHeight, int* ports,
                                    blkpos* positions);
CHIPSMITH_EXPORT void output9904ncurarray_from_caliarray(int32_t* levels, int gain, int width,
                                                         int height, double limit,
                                                         const double* values);
CHIPSMITH_EXPORT int catcali9904nbyram(const int32_t* red, const int32_t* green,
                                       const int32_t* blue, const int32_t* base, int32_t* out,
                                       int count, int perPhase);
CHIPSMITH_EXPORT int getportcalibyblk(const char* coefPath, const char* pwspPath,
                                      const char* layoutPath, int red, int green, int blue,
                                      int count, int perPhase, int ports, const char* prefix,
                                      double limit);
CHIPSMITH_EXPORT int calidatatrans(int ports, int rows, const char* inputPrefix, int perPhase,
                                   const char* outputPrefix);

extern "C" {
CHIPSMITH_EXPORT int Ls9904uv3tocccoefV2(const char* source, const char* target, int limit);
CHIPSMITH_EXPORT int Ls9904scaler_rgb(const char* source, const char* target, int unused,
                                      double red, double green, double blue, double limit,
                                      double replacement);
CHIPSMITH_EXPORT int Ls9904multiccCoef(const char* first, const char* second, const char* target);
CHIPSMITH_EXPORT int Ls9904getportcalibyblk(const char* coefPath, const char* pwspPath,
                                            const char* layoutPath, int red, int green, int blue,
                                            double limit, int count, int perPhase, int ports,
                                            const char* prefix);
CHIPSMITH_EXPORT int Ls9904calidatatrans(int ports, int rows, const char* inputPrefix, int perPhase,
                                         const char* outputPrefix);
// -1 without either array.
CHIPSMITH_EXPORT int Ls9904Vu3toCali(const uint16_t* coefficients, int width, int height, int red,
                                     int green, int blue, uint16_t* trims);
// -1 without the trim words or the stream, -3 for a block record with a
// negative place or a width or height below 2.
CHIPSMITH_EXPORT int Ls9904CalitoData(const uint16_t* trims, int width, int unused,
                                      const int16_t* blocks, int ics, int lines, uint8_t* stream);

CHIPSMITH_EXPORT int LS9904Uv3toCccoefV2(const char* source, const char* target, int limit);
CHIPSMITH_EXPORT int LS9904ScalerRgb(const char* source, const char* target, int unused, double red,
                                     double green, double blue, double limit, double replacement);
CHIPSMITH_EXPORT int LS9904MultiCccoef(const char* first, const char* second, const char* target);
CHIPSMITH_EXPORT int LS9904Vu3toCali(const uint16_t* coefficients, int width, int height, int red,
                                     int green, int blue, uint16_t* trims);
CHIPSMITH_EXPORT int LS9904CalitoData(const uint16_t* trims, int width, int unused,
                                      const int16_t* blocks, int ics, int lines, uint8_t* stream);
}
