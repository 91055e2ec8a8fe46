#pragma once
// Gray-to-output gamma tables and the gamma settings: brightness factor,
// gamma mode and gamma step.
#include <cstdint>

#include "ChipsmithExport.h"

extern "C" {
CHIPSMITH_EXPORT extern int32_t m_nGammaMode;
// The test table: 0, then the powers of two from 1 to 32768.
CHIPSMITH_EXPORT extern const int32_t testGammaTable[17];

// 256 entries, or 1024 / 4096 for the offsets -10 / -12. 0; 7 for a null
// table, an offset the form uses outside 0 to 254 (and not -10 or -12), or,
// on the 9935, a 16-to-16 record that cannot turn the levels into codes.
CHIPSMITH_EXPORT int CreateGammaTable6619(double gamma, int start, int step, int max, int offset,
                                          int* table);
// The DU9832 form: the normalised curve. 0, or 7 as above.
CHIPSMITH_EXPORT int GetGammaTable9832(double gamma, int start, int step, int max, int offset,
                                       int* table);

// 6 outside 0 to 100.
CHIPSMITH_EXPORT int SetBrightBF(int percent);
CHIPSMITH_EXPORT int GetBrightBF(int* percent);
// 6 unless 0 or 1.
CHIPSMITH_EXPORT int SetGammaMode6619(int mode);
CHIPSMITH_EXPORT int GetGammaMode6619(int* mode);
// 6 outside 1 to 255.
CHIPSMITH_EXPORT int SetGammaStep6619(int step);
// 5 when no configuration is loaded.
CHIPSMITH_EXPORT int GetGammaStep6619(int* step);
}
