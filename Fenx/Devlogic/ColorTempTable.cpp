/*
 * Turns a colour temperature into red, green and blue gains by mixing three fixed primaries to
 * match tabulated white points. EnsureTable has the gains computed once, before the first read;
 * GetColorTemp then finds the two rows around the temperature and adds the part that
 * CalculationDeltaValue interpolates. The rows must stay in ascending kelvin order for that search
 * to work.
 */
#include "ColorTempTable.h"

#include <algorithm>

namespace {

struct SWhitePoint {
    int kelvin;
    float x;
    float y;
    float unused;
};

struct SColorTempRGB {
    int kelvin;
    float red;
    float green;
    float blue;
};

constexpr int kRows = 15;

const SWhitePoint g_tempTalbleXYZ[kRows] = {
    {2000, 0.5172f, 0.4229f, 0.0f}, {2275, 0.4972f, 0.4182f, 0.0f}, {2500, 0.4771f, 0.4134f, 0.0f},
    {2700, 0.4600f, 0.4104f, 0.0f}, {3000, 0.4370f, 0.4039f, 0.0f}, {3300, 0.4171f, 0.3961f, 0.0f},
    {3700, 0.3947f, 0.3849f, 0.0f}, {4000, 0.3805f, 0.3776f, 0.0f}, {4500, 0.3609f, 0.3634f, 0.0f},
    {5000, 0.3452f, 0.3515f, 0.0f}, {6000, 0.3222f, 0.3316f, 0.0f}, {6500, 0.3136f, 0.3235f, 0.0f},
    {7500, 0.3004f, 0.3102f, 0.0f}, {9200, 0.2862f, 0.2940f, 0.0f}, {10000, 0.2807f, 0.2882f, 0.0f},
};

SColorTempRGB g_colorTempRGB[kRows] = {};
bool s_bInitRGB = false;

struct STristimulus {
    double X, Y, Z;
};

STristimulus Primary(double x, double y, int luminance) {
    STristimulus t;
    Calculation3cj(t.X, t.Y, t.Z, x, y, luminance);
    return t;
}

// The table is filled on first use by any reader, not only by GetColorTemp.
void EnsureTable() {
    if (s_bInitRGB) return;
    InitColorTempTalbe();
    s_bInitRGB = true;
}

}  // namespace

// Gives the tristimulus values for a chromaticity and luminance; y must not be zero. For x 0.678,
// y 0.317 and luminance 1100, X is about 2352.7 and Z about 17.4.
void Calculation3cj(double& X, double& Y, double& Z, double x, double y, int luminance) {
    X = luminance * x / y;
    Y = luminance;
    Z = (1.0 - x - y) * luminance / y;
}

void InitColorTempTalbe() {
    const STristimulus R = Primary(0.678, 0.317, 1100);
    const STristimulus G = Primary(0.169, 0.694, 2230);
    const STristimulus B = Primary(0.138, 0.066, 300);
    for (int k = 0; k < kRows; ++k) {
        const SWhitePoint& w = g_tempTalbleXYZ[k];
        const double r = double(w.x / w.y);
        // This equals (1 - x - y) / y, the Z to Y ratio of the white point, as r is its X to Y
        // ratio.
        const double z = r / double(w.x) - r - 1.0;
        // With red fixed at 1, matching the X ratio gives g = P + Q * b and matching the Z ratio
        // gives g = U0 + U1 * b. Setting them equal yields b, then g.
        const double P = (r * R.Y - R.X) / (G.X - r * G.Y);
        const double Q = (r * B.Y - B.X) / (G.X - r * G.Y);
        const double U0 = (z * R.Y - R.Z) / (G.Z - z * G.Y);
        const double U1 = (z * B.Y - B.Z) / (G.Z - z * G.Y);
        const double b = (P - U0) / (U1 - Q);
        const double g = U1 * b + U0;
        // Dividing by the largest of the three makes the strongest gain exactly 1.
        const double a = std::max({1.0, g, b});
        g_colorTempRGB[k] = {w.kelvin, float(1.0 / a), float(g / a), float(b / a)};
    }
}

void GetColorTemp(int kelvin, float& red, float& green, float& blue) {
    EnsureTable();
    // Zero and 6500 mean no correction and bypass the table.
    if (kelvin == 0 || kelvin == 6500) {
        red = green = blue = 1.0f;
        return;
    }
    int c = 1;
    while (c < kRows && g_colorTempRGB[c].kelvin <= kelvin) ++c;
    if (c == kRows) {
        red = g_colorTempRGB[kRows - 1].red;
        green = g_colorTempRGB[kRows - 1].green;
        blue = g_colorTempRGB[kRows - 1].blue;
        return;
    }
    const SColorTempRGB& lo = g_colorTempRGB[c - 1];
    red = lo.red;
    green = lo.green;
    blue = lo.blue;
    // Below 2000 the first row is used unchanged.
    if (kelvin < g_colorTempRGB[0].kelvin) return;
    float dr, dg, db;
    // For 5500 the rows are 5000 and 6000, so half of their difference is added.
    CalculationDeltaValue(kelvin, c, dr, dg, db);
    red += dr;
    green += dg;
    blue += db;
}

int GetColorTempValue(int row) {
    if (row < 0 || row >= kRows) return 0;
    EnsureTable();
    return g_colorTempRGB[row].kelvin;
}

// Returns only the offset from the row before, and zeros for a bad row.
void CalculationDeltaValue(int kelvin, int row, float& red, float& green, float& blue) {
    red = green = blue = 0.0f;
    if (row < 1 || row >= kRows) return;
    EnsureTable();
    const SColorTempRGB& hi = g_colorTempRGB[row];
    const SColorTempRGB& lo = g_colorTempRGB[row - 1];
    if (kelvin == hi.kelvin || kelvin < 2000 || kelvin > 10000) return;
    const float span = float(hi.kelvin - lo.kelvin);
    const float along = float(kelvin - lo.kelvin);
    red = (hi.red - lo.red) / span * along;
    green = (hi.green - lo.green) / span * along;
    blue = (hi.blue - lo.blue) / span * along;
}
