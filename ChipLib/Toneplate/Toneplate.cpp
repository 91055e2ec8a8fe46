#include "Toneplate.h"

#include <algorithm>
#include <cmath>

namespace {

// Join point of the power curve and the line of slope 1, by bisection.
double FindJoinPoint(double gamma, double K) {
    const double A = std::pow(256.0, gamma);
    auto f = [&](double x) {
        return std::pow(x, 1 - gamma) * A / gamma - (1 - gamma) * x / gamma - K - 0.5;
    };
    double lo = 0, hi = 256, mid = 128;
    double fm = f(mid);
    for (int n = 0; n < 200 && !(std::fabs(fm) <= 0.0001); ++n) {
        if (mid - lo <= 0.00001) break;
        if (fm < 0) {
            hi = mid;
        } else if (fm > 0) {
            lo = mid;
        } else {
            return 0;  // not a number
        }
        mid = (lo + hi) / 2;
        fm = f(mid);
    }
    return std::isnan(fm) ? 0 : mid;
}

bool Fits(double v) {
    return std::isfinite(v) && v > -2147483648.0 && v < 2147483647.0;
}

}  // namespace

int GeneratedGammaCurve(int* table, double gamma, int refreshRate, int brightnessLevel) {
    if (table == nullptr || !(gamma >= 0 && gamma <= 5)) return -1;
    // The remainder of a truncating division: 0 and negative multiples of 60
    // pass; only the joined curve cannot be built from them (below).
    if (refreshRate % 60 != 0) return -1;
    const double s = brightnessLevel / 256.0;
    const int F = (refreshRate / 60) * 256 - 1;
    int out[256];
    if (gamma <= 1.9) {
        const double q = F * s;
        for (int i = 0; i < 256; ++i) {
            double v = std::pow(i / 255.0, gamma) * q + 0.5;
            if (!Fits(v)) return -1;
            out[i] = std::max({static_cast<int>(v), i, 2 * i - 36});
        }
    } else {
        const double K = F * s;
        // The joined curve divides by the top value and, below zero, falls
        // under the axis.
        if (!(K > 0)) return -1;
        const double X = FindJoinPoint(gamma, K);
        const double P = std::pow(X / 256, gamma - 1);
        const double H = 256 / (P * gamma * F * s) - 1;
        const int nJoin = static_cast<int>(X);
        const float g = static_cast<float>(gamma);
        for (int j = 0; j < 256; ++j) {
            double v = j;
            if (j >= nJoin) {
                float p = std::pow(static_cast<float>(j / 256.0), g);
                v = (p * (H + 1) - H) * F * s + 0.5;
            }
            double r = std::floor(v + 0.5);
            if (!Fits(r)) return -1;
            // A top below 255 puts the power part under the line of slope 1,
            // and the table would fall at its end; no entry lies below its
            // index, as on the minimum-slope curve.
            out[j] = std::max(static_cast<int>(r), j);
        }
    }
    std::copy(out, out + 256, table);
    return 0;
}
