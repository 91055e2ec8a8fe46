#pragma once
// Number formats the driver chips take their gray and gamma values in, the
// 6-bit line-reversal tables, and bit fields of 16-bit word arrays. Shared by
// every calculator of the library; only the two reorder entries are exported.
#include <cstdint>

#include "ChipsmithExport.h"

#define CHIPSMITH_LOCAL __attribute__((visibility("hidden")))

CHIPSMITH_LOCAL int getsysgammamax();
CHIPSMITH_LOCAL unsigned char reorder6bit(signed char value);
// Slots whose reversal is below count, ascending, and the place of each slot;
// with fillTail the entries of order past the list repeat its last entry.
CHIPSMITH_LOCAL void creat6to6table(char* order, char* pos, int count, bool fillTail = false);
CHIPSMITH_LOCAL int int_2_floate12(int value);
CHIPSMITH_LOCAL int double_2_floate15(double value);
CHIPSMITH_LOCAL int double_2_floate15_limit(double value, int maxDivide, int maxMultiply);
CHIPSMITH_LOCAL int int19_to_float9_4(int value);
CHIPSMITH_LOCAL int float9_4_to_int19(int code);
CHIPSMITH_LOCAL int float9_4_to_idx(int code);
CHIPSMITH_LOCAL int idx_to_float9_4(int index);
CHIPSMITH_LOCAL int idx_to_int19(int index);
CHIPSMITH_LOCAL int int19_to_idx(int value);
CHIPSMITH_LOCAL int comp1248(int time);
// The value is cut to the field; nothing happens for an absent array or a
// start bit outside the word.
CHIPSMITH_LOCAL void writebits16(uint16_t* words, int index, int low, int high, int value);
CHIPSMITH_LOCAL int readbits16(const uint16_t* words, int index, int low, int high);

extern "C" {
// rank[i] is the place of the reversal of i among those of 0..count-1.
CHIPSMITH_EXPORT void creatreordertbl(char* reversal, char* rank, int count);
// The low log2(size) bits of value reversed (6 bits when size is no power of two).
CHIPSMITH_EXPORT int BitsReorder(int value, int size);
}
