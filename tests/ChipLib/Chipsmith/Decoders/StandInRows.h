#pragma once
// The scan-mode tables of the 9961 and the 9930 family are chip data not
// carried: the decoder tests that need an operating point of these chips put
// these rows in their place.
#include "ScanModes.h"

// Stand-in rows for the 9961, 9930 and 9929 v8 (timing slots = refresh
// sub-frames, scan 1 to 64, 4 + 4 bit segments): 151 shares the keys of 150
// with another effective count; 152 to 155 each differ from 150 in one key
// (variant, count, sub-frames, multiple); 149 shares them too but has 200
// timing slots, too few clocks per slot for the 9930's factor 0 at a shift
// length of 1024.
inline constexpr ntmodext Row(int id, int t, int t2, int sub, int slots, int mult, int y2) {
    return ntmodext{id,      nullptr, t,       t2, sub,     slots,      nullptr, nullptr, 1,
                    64,      mult,    4,       4,  2,       slots / 10, nullptr, nullptr, y2,
                    nullptr, nullptr, nullptr, 0,  nullptr, 0,          nullptr, nullptr};
}
inline constexpr ntmodext kStandIn[] = {
    Row(149, 5, 7, 40, 200, 1, 0), Row(150, 5, 5, 40, 40, 1, 0), Row(151, 5, 6, 40, 40, 1, 0),
    Row(152, 5, 5, 40, 40, 1, 1),  Row(153, 6, 6, 40, 40, 1, 0), Row(154, 5, 5, 50, 50, 1, 0),
    Row(155, 5, 5, 40, 40, 2, 0),  Row(134, 0, 0, 0, 0, 0, 0),
};
inline const ntmodext* StandIn(const ntmodext*) {
    return kStandIn;
}
