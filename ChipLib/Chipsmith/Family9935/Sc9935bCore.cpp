// Safe conversions and the level decode shared by the 9935B calculators.
#include <algorithm>
#include <climits>
#include <cmath>

#include "Sc9935bCore.h"

// Converts doubles to int with saturation and decodes a 16-bit level in two steps: seg_code yields
// a field and an offset, seg_scale turns the offset into a time point or line index.
int Sc9935ToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT_MAX;
    if (v <= -2147483648.0) return INT_MIN;
    return static_cast<int>(v);
}

bool Sc9935bDecode(const sc9935_16t16* result, int v, int lowFields, Sc9935bHighBound bound,
                   int* code) {
    if (result == nullptr || code == nullptr) return false;
    v = std::max(0, std::min(v, 65535));
    const int w = result->seg_code[v >> 7];
    if (w < 0) return false;
    // The segment offset is a 9-bit mantissa with a 3-bit shift; mantissa 5 with shift 3 gives 40,
    // plus the level's low 7 bits.
    const long long a = (v & 0x7F) + (static_cast<long long>(w & 0x1FF) << ((w >> 9) & 7));
    const int f = w >> 12;
    if (f >= 1024) return false;
    const int z = result->seg_scale[f];
    int m = z & 0x3FF;
    // A zero mantissa would divide by zero.
    if (m == 0) m = 1;
    const int e = (z >> 10) & 15;
    long long t = (z & 0x4000) != 0 ? (a >> e) / m : (a << e) / m;
    if (f < lowFields) {
        *code = result->time_code[std::min<long long>(t, 1023)];
        return true;
    }
    if (bound == Sc9935bHighBound::Clamp63 && t > result->line_num - 1) t = 63;
    // line_order holds 64 slots: a line index past them names no slot.
    if (t < 0 || t > 63) return false;
    *code = f * 64 + result->line_order[t];
    return true;
}
