#pragma once
// One pixel's nine colour coefficients, the row-major 3 x 3 matrix shared by
// the engine's coefficient sets and the colour maths: element 3 * i + k is
// the share of the card's own primary k in corrected primary i. A new record
// is neutral; arrays of them are laid out as in the coefficient files.
#include <cmath>

struct S9FloatCoef {
    float coef[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float& operator[](int i) { return coef[i]; }
    float operator[](int i) const { return coef[i]; }
    void SetNeutral() { *this = S9FloatCoef(); }
    bool AllFinite() const {
        for (float v : coef)
            if (!std::isfinite(v)) return false;
        return true;
    }
};
