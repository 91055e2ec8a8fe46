#pragma once
// The builder of the whole parameter image: OE tables, main block, register
// and row-decoder words, then the copy to the caller.
#include <cstdint>

#include "ChipsmithExport.h"

extern "C" {
// Regenerates the image and copies length / 2 words (length / 4 32-bit words
// for the 32-bit image) into buffer; a null buffer only regenerates.
CHIPSMITH_EXPORT int GetGenParamToBuf6619(unsigned short* buffer, int length);
}
