#pragma once
// Mapping the gamut a screen shows by itself (the original set) onto a real
// gamut inside it: the cyan/magenta/yellow companions, the test and the
// clamp against the original triangle, the 3 x 3 coefficient matrix with its
// check, the scaling to a new white luminance, the same-as-original locks and
// the standard gamuts. The adjustment dialogs of the colour-adjustment and
// the calibration page share these; the texts and the controls stay theirs.
#include "BasaluneExport.h"
#include "Lxy.h"
#include "PointEx.h"

// The point of segment a-b nearest to p.
BASALUNE_EXPORT CPointEx<float> PointInLine(CPointEx<float>& a, CPointEx<float>& b,
                                            CPointEx<float>& p);

namespace gamutmap {

// Companion from the set (toCMY) or the set's primaries and white back from
// the companion.
BASALUNE_EXPORT void CalRGBWorCMY(CLxy* rgbw, CLxy* cmyw, bool toCMY);

// A primary of test lies outside the triangle of ori's primaries.
BASALUNE_EXPORT bool IsOutOfTriangle(const CLxy& ori, const CLxy& test);

// Real red, green and blue x, y: the target's moved into ori's triangle. A
// target within 0.0001 of the red corner (as a share of the two edges) goes
// onto the green-blue edge, or becomes the original red with redCornerIsRed.
BASALUNE_EXPORT void ClampIntoTriangle(const CLxy& ori, const CLxy& target, CLxy& real,
                                       bool redCornerIsRed = false);

// The column (0 r, 1 g, 2 b) whose sum or one element exceeds 1 by more
// than 0.0001, or holds no number; -1 when the nine values pass.
BASALUNE_EXPORT int FailingColumn(const float* coef);

enum ECoefResult {
    kCoefOk = 0,
    kCoefOutside = 1,  // a real primary leaves the original triangle
    kCoefNone = 2,     // the primaries give no matrix (degenerate or no share)
};
// The matrix that moves the original primaries onto the real ones with the
// real white, greatest column sum 1, rounded to five decimals; the unit
// matrix when real and original agree. out is written only on kCoefOk.
BASALUNE_EXPORT int MappingCoef(const CLxy& ori, const CLxy& real, float* out);

// Scales the nine values so that the real white goes from the reference
// luminance to its present one, as far as the column sums allow. True when
// scaled; on an impossible rise the real white takes the reference and the
// values stay. A ratio of 2^24 + 1 or more, or one that is not a number,
// counts as such a rise.
BASALUNE_EXPORT bool FineAdjustWhite(float* coef, CLxy& real, int reference);

// Clears each of the seven locks (red, green, blue, white, cyan, magenta,
// yellow) whose real colour moved more than 1e-5 from its original.
BASALUNE_EXPORT void ClearMovedLocks(bool* locks, const CLxy& ori, const CLxy& real,
                                     const CLxy& oriCMY, const CLxy& realCMY);

struct SStandardGamut {
    const char* label;
    float rx, ry, gx, gy, bx, by, wx, wy;
};
constexpr int kStandardGamuts = 7;
// Rec.601, sRGB/Rec.709, Rec.2020, DCI-P3, adobeRGB, PAL, NTSC; null outside.
BASALUNE_EXPORT const SStandardGamut* StandardGamut(int index);
// Every x and y of red, green, blue and white within 0.0001 of the standard.
BASALUNE_EXPORT bool MatchesStandard(const CLxy& set, int index);

// Cut toward zero to 1 / scale, in single precision.
inline float Cut(float v, float scale) {
    return float(int(v * scale)) / scale;
}

}  // namespace gamutmap
