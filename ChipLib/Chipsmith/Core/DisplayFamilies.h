#pragma once
// Chip families of the display-timing exports, by configured chip ID.
#include "ChipFamilies.h"

namespace display {

using ::Is990X;
using ::Is9919Family;
using ::Is9935Family;

inline bool Is16Bit(int id) {
    return Is16BitImage(id);
}

inline bool Is32Bit(int id) {
    return id != 22 && !Is990X(id) && !Is16Bit(id);
}

// The 9929 family and the 9961, whose high-bit values fold in the Y2 flag.
inline bool Is9929Rule(int id) {
    return id == 4 || id == 5 || id == 10;
}

}  // namespace display
