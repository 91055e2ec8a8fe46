#pragma once
// Slot layouts of the 9918 family, one per slot count T (2 to 16).
#include <cstdint>

#include "ChipsmithTypes.h"

namespace oe9918 {

// What a layout reads of the pulse widths and slot times.
struct SlotTimes {
    const int32_t* w;  // pulse width of each bit 0..15
    int32_t f;         // one-pulse time
    double d;          // fill time
    double e;          // split time
};

// Fills the T slot records of sub-frame g; false (nothing written) for a T
// without a layout.
bool FillSubframe(OeSlot* slots, const int32_t* bitTable, int t, int g, const SlotTimes& times);

}  // namespace oe9918
