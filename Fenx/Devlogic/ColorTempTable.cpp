#include "ColorTempTable.h"

#include <algorithm>

namespace {

constexpr int kRows = 15;

struct SWhitePoint {
    int kelvin;
    float x, y, unused;
};

const SWhitePoint g_tempTalbleXYZ[kRows] = {
    {2000, 0.5172f, 0.4229f, 0.0f}, {2275, 0.4972f, 0.4182f, 0.0f}, {2500, 0.4771f, 0.4134f, 0.0f},
    {2700, 0.4600f, 0.4104f, 0.0f}, {3000, 0.4370f, 0.4039f, 0.0f}, {3300, 0.4171f, 0.3961f, 0.0f},
    {3700, 0.3947f, 0.3849f, 0.0f}, {4000, 0.3805f, 0.3776f, 0.0f}, {4500, 0.3609f, 0.3634f, 0.0f},
    {5000, 0.3452f, 0.3515f, 0.0f}, {6000, 0.3222f, 0.3316f, 0.0f}, {6500, 0.3136f, 0.3235f, 0.0f},
    {7500, 0.3004f, 0.3102f, 0.0f}, {9200, 0.2862f, 0.2940f, 0.0f}, {10000, 0.2807f, 0.2882f, 0.0f},
};

struct SGainRow {
    int kelvin;
    float gain[3];
};

SGainRow g_colorTempRGB[kRows] = {};
bool g_filled = false;

void Fill() {
    if (!g_filled) InitColorTempTalbe();
}

}  // namespace

void Calculation3cj(double& X, double& Y, double& Z, double x, double y, int luminance) {
    X = luminance * x / y;
    Y = luminance;
    Z = (1.0 - x - y) * luminance / y;
}

void InitColorTempTalbe() {
    double Xr, Yr, Zr, Xg, Yg, Zg, Xb, Yb, Zb;
    Calculation3cj(Xr, Yr, Zr, 0.678, 0.317, 1100);
    Calculation3cj(Xg, Yg, Zg, 0.169, 0.694, 2230);
    Calculation3cj(Xb, Yb, Zb, 0.138, 0.066, 300);
    for (int i = 0; i < kRows; ++i) {
        const SWhitePoint& w = g_tempTalbleXYZ[i];
        // X / Y and Z / Y of the white point; r is worked in single precision.
        const double r = double(w.x / w.y);
        const double z = r / double(w.x) - r - 1.0;
        // Red at 1: the green and blue amounts that meet both ratios.
        const double P = (r * Yr - Xr) / (Xg - r * Yg);
        const double Q = (r * Yb - Xb) / (Xg - r * Yg);
        const double U0 = (z * Yr - Zr) / (Zg - z * Yg);
        const double U1 = (z * Yb - Zb) / (Zg - z * Yg);
        const double b = (P - U0) / (U1 - Q);
        const double g = U1 * b + U0;
        const double a = std::max({1.0, g, b});
        g_colorTempRGB[i].kelvin = w.kelvin;
        g_colorTempRGB[i].gain[0] = float(1.0 / a);
        g_colorTempRGB[i].gain[1] = float(g / a);
        g_colorTempRGB[i].gain[2] = float(b / a);
    }
    g_filled = true;
}

void GetColorTemp(int kelvin, float& red, float& green, float& blue) {
    Fill();
    if (kelvin == 0 || kelvin == 6500) {
        red = green = blue = 1.0f;
        return;
    }
    int c = 1;
    while (c < kRows && g_colorTempRGB[c].kelvin <= kelvin) ++c;
    const SGainRow* row = c < kRows ? &g_colorTempRGB[c - 1] : &g_colorTempRGB[kRows - 1];
    float out[3] = {row->gain[0], row->gain[1], row->gain[2]};
    if (c < kRows && kelvin > g_colorTempRGB[0].kelvin) {
        float d[3];
        CalculationDeltaValue(kelvin, c, d[0], d[1], d[2]);
        for (int k = 0; k < 3; ++k) out[k] += d[k];
    }
    red = out[0];
    green = out[1];
    blue = out[2];
}

int GetColorTempValue(int row) {
    Fill();
    return row >= 0 && row < kRows ? g_colorTempRGB[row].kelvin : 0;
}

void CalculationDeltaValue(int kelvin, int row, float& red, float& green, float& blue) {
    Fill();
    float d[3] = {0.0f, 0.0f, 0.0f};
    if (row >= 1 && row < kRows && kelvin >= 2000 && kelvin <= 10000 &&
        kelvin != g_colorTempRGB[row].kelvin) {
        const SGainRow& lo = g_colorTempRGB[row - 1];
        const SGainRow& hi = g_colorTempRGB[row];
        const float span = float(hi.kelvin - lo.kelvin);
        for (int k = 0; k < 3; ++k)
            d[k] = (hi.gain[k] - lo.gain[k]) / span * float(kelvin - lo.kelvin);
    }
    red = d[0];
    green = d[1];
    blue = d[2];
}
