#pragma once
// Halving searches shared by the scan calculators: the longest line length and
// the OE width that still fit a frame.
#include <cmath>

// The line length (0 to 4096, from 1096) where fits(length) turns false.
template <class Fits>
inline int HalveToLongestLength(Fits fits) {
    int lo = 0, hi = 4096, x = 1096;
    for (int n = 0; n < 64; ++n) {
        if (fits(x))
            lo = x;
        else
            hi = x;
        x = (lo + hi) / 2;
        if (x == lo || x == hi) break;
    }
    return x;
}

// The OE width between 0.0001 and top whose frameTime(width) meets target
// within 1, or the lower bound where the halving stops moving.
template <class FrameTime>
inline float HalveToOEWidth(float top, float target, FrameTime frameTime) {
    float lo = 0.0001f, hi = top;
    float lastWidth = 1;
    for (int n = 0; n < 200; ++n) {
        const float mid = (lo + hi) * 0.5f;
        const float T = frameTime(mid);
        if (std::fabs(T - target) < 1) return mid;
        if (T > target)
            hi = mid;
        else
            lo = mid;
        const float width = hi - lo;
        if (width < 0.1f || std::fabs(width - lastWidth) < 0.1f) return lo;
        lastWidth = width;
    }
    return lo;
}
