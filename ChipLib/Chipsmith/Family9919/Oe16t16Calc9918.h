#pragma once
// OE and gray-code tables of the 9918, kept in the 32-bit image uData.
#include <cstdint>

#include "ChipsmithExport.h"
#include "NeighbourServices.h"

extern "C" {
// Segments, slot words, gray-code words and default parameters of the row in
// force (the index is not read); work may be null, count must not be, and
// the gray-code words are built only when all three tables are given.
CHIPSMITH_EXPORT void oe_16t16_calc_for_9918(int index, OeSlot* work, int* count, uint32_t* high,
                                             uint16_t* middle, uint8_t* low);
}

// Measured bit weights of a test file: 17 numbers, the base level and then the
// levels of bits 0 to 15; weights[15 - p] becomes level p + 1 minus the base.
// False, and the weights untouched, when the file does not open, holds fewer
// than 17 numbers or gives a value that is not finite.
CHIPSMITH_EXPORT bool ReadTestWeights9918(const char* path, double* weights);
// The slot-width and slot-code words of uData from the segments of a mode
// with t slots and s sub-frames.
CHIPSMITH_EXPORT void Sc9918SlotWords(const Para& par, int t, int s);
