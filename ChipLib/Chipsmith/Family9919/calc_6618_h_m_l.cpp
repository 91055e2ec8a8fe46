// Gray-code tables from the sixteen OE pulse widths. The high table decides
// the top three code bits, the middle table the next ones and the low table
// the rest; each high and middle entry carries the value its bits leave over,
// in whole input steps, for the next stage to add to its index.
#include "calc_6618_h_m_l.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

constexpr int kWeights = 16;
constexpr double kNoResidual = 9999999.9;

void Clip(int& first, int& end) {
    if (first < 0) first = 0;
    if (end > kWeights) end = kWeights;
}

int32_t Trunc32(double x) {
    if (!std::isfinite(x)) return 0;
    if (x >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (x <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(x);
}

// Weights at the end of the array that are not positive.
int TrailingZeros(const double* w) {
    int z = 0;
    for (int i = kWeights - 1; i >= 0 && !(w[i] > 0.0); --i) ++z;
    return z;
}

// Sum of the weights first .. end - 1 whose bit end - 1 - j the code sets,
// added in index order.
double SumOf(const double* w, int first, int end, int code) {
    double sum = 0.0;
    for (int j = first; j < end; ++j)
        if (((code >> (end - 1 - j)) & 1) != 0 && w[j] > 0.0) sum += w[j];
    return sum;
}

// The nearest-sum search; sums, when given, holds SumOf of every code, so a
// table of entries over the same weights sums them once.
int Nearest(const double* w, double value, int first, int end, double* residual,
            const double* sums) {
    if (residual != nullptr) *residual = 0.0;
    if (w == nullptr) return 0;
    Clip(first, end);
    if (end <= first) return 0;
    const int z = TrailingZeros(w);
    const int n = end - first;
    double best = kNoResidual;
    int code = 0;
    if (n > z) {
        const int step = 1 << z;
        // |r| < |best|, the first of equals kept; the magnitude is kept
        // beside, so that the pass compiles to selects without branches.
        double bestAbs = std::fabs(best);
        auto consider = [&](int c, double r) {
            const double a = std::fabs(r);
            const bool closer = a < bestAbs;
            bestAbs = closer ? a : bestAbs;
            best = closer ? r : best;
            code = closer ? c : code;
        };
        if (sums != nullptr)
            for (int c = 0; c < (1 << n); c += step) consider(c, value - sums[c]);
        else
            for (int c = 0; c < (1 << n); c += step) consider(c, value - SumOf(w, first, end, c));
    }
    if (residual != nullptr) *residual = best;
    return code;
}

// Units of one input step and the value of p steps.
struct Scale {
    double top;
    double unit;
};

bool ScaleOf(const double* w, int range, Scale& scale) {
    if (w == nullptr || range < 1) return false;
    for (int i = 0; i < kWeights; ++i)
        if (w[i] > 0.0) {
            scale.top = 2.0 * w[i];
            scale.unit = scale.top / range;
            return true;
        }
    return false;
}

int32_t Units(double remainder, const Scale& scale) {
    return Trunc32(remainder / scale.unit + 0.5);
}

// The smallest weight counts in the low stage only from 1.5 steps on.
double LowestWeight(const double* w, const Scale& scale) {
    for (int i = kWeights - 1; i >= 0; --i)
        if (w[i] > 0.0) return w[i] / scale.unit < 1.5 ? 0.0 : w[i];
    return 0.0;
}

// One low entry: the greedy stage between middle and low (empty with the
// builders' splits) and the nearest sum over the last lowBits weights.
int LowCode(const double* w, double v, double s, int greedyFirst, int lowBits, const double* sums) {
    if (s > v) s = v;
    double r = 0.0;
    const int greedy =
        clac_code_by_oe_real_val_by_bits(w, v - s, greedyFirst, kWeights - lowBits, &r);
    return greedy + Nearest(w, r + s, kWeights - lowBits, kWeights, nullptr, sums);
}

void SumsOf(const double* w, int lowBits, double* sums) {
    for (int c = 0; c < (1 << lowBits); ++c) sums[c] = SumOf(w, kWeights - lowBits, kWeights, c);
}

}  // namespace

int clac_code_by_oe_real_val_by_bits(const double* weights, double value, int first, int end,
                                     double* remainder) {
    int code = 0;
    if (weights != nullptr) {
        Clip(first, end);
        for (int j = first; j < end; ++j)
            if (weights[j] > 0.0 && value >= weights[j]) {
                value -= weights[j];
                code += 1 << (15 - j);
            }
    }
    if (remainder != nullptr) *remainder = value;
    return code;
}

int clac_code_by_oe_real_val(const double* weights, double value) {
    return clac_code_by_oe_real_val_by_bits(weights, value, 0, kWeights, nullptr);
}

int clac_code_by_oe_real_val_by_bits_2plusline_v1(const double* weights, double value, int first,
                                                  int end, double* residual) {
    return Nearest(weights, value, first, end, residual, nullptr);
}

double calc_real_val_by_code(const double* weights, int code) {
    if (weights == nullptr) return 0.0;
    double sum = 0.0;
    for (int i = 0; i < kWeights; ++i)
        if (((code >> (15 - i)) & 1) != 0) sum += weights[i];
    return sum;
}

int calc_gray_code_tbl_v4_mem(const double* weights, int range, unsigned int* high,
                              unsigned short* middle, unsigned char* low) {
    constexpr int kHigh = 3, kMiddle = 5, kLow = 8;
    Scale scale{};
    const bool any = ScaleOf(weights, range, scale);
    auto value = [&scale](int p) {
        const double v = p * scale.unit;
        return v > scale.top ? 0.0 : v;
    };
    if (high != nullptr)
        for (int i = 0; i < 128; ++i) {
            high[i] = 0;
            if (!any) continue;
            double r = 0.0;
            const int code =
                clac_code_by_oe_real_val_by_bits(weights, value(512 * i), 0, kHigh, &r);
            high[i] =
                static_cast<unsigned int>(code) * 2u + static_cast<unsigned int>(Units(r, scale));
        }
    if (middle != nullptr)
        for (int i = 0; i < 256; ++i) {
            middle[i] = 0;
            if (!any) continue;
            double r = 0.0;
            const int code = clac_code_by_oe_real_val_by_bits(weights, value(64 * i), kHigh,
                                                              kHigh + kMiddle, &r);
            const int32_t units = Units(r, scale);
            middle[i] = static_cast<unsigned short>(code * 2 + (units > 511 ? 511 : units));
        }
    if (low != nullptr) {
        double sums[1 << kLow];
        if (any) SumsOf(weights, kLow, sums);
        for (int k = 0; k < 512; ++k) {
            low[k] = 0;
            if (!any) continue;
            const double v = value(k);
            low[k] = static_cast<unsigned char>(
                LowCode(weights, v, LowestWeight(weights, scale), kHigh + kMiddle, kLow, sums) &
                0xFF);
        }
    }
    return 0;
}

int calc_gray_code_tbl_v4_14_16_mem(const double* weights, unsigned int* high,
                                    unsigned short* middle, unsigned char* low) {
    constexpr int kHigh = 3, kMiddle = 4, kLow = 9;
    Scale scale{};
    const bool any = ScaleOf(weights, 16383, scale);
    auto value = [&scale](int p) { return (p & 0x3FFF) * scale.unit; };
    if (high != nullptr)
        for (int i = 0; i < 128; ++i) {
            high[i] = 0;
            if (!any) continue;
            double r = 0.0;
            const int code =
                clac_code_by_oe_real_val_by_bits(weights, value(128 * i), 0, kHigh, &r);
            high[i] =
                static_cast<unsigned int>(code >> 1) + static_cast<unsigned int>(Units(r, scale));
        }
    if (middle != nullptr)
        for (int i = 0; i < 128; ++i) {
            middle[i] = 0;
            if (!any) continue;
            double r = 0.0;
            const int code = clac_code_by_oe_real_val_by_bits(weights, value(32 * i), kHigh,
                                                              kHigh + kMiddle, &r);
            const int32_t units = Units(r, scale);
            middle[i] = static_cast<unsigned short>((code >> 1) + (units > 255 ? 255 : units));
        }
    if (low != nullptr) {
        double sums[1 << kLow];
        if (any) SumsOf(weights, kLow, sums);
        for (int k = 0; k < 256; ++k) {
            low[k] = 0;
            if (!any) continue;
            low[k] =
                static_cast<unsigned char>(LowCode(weights, value(k), LowestWeight(weights, scale),
                                                   kHigh + kMiddle, kLow, sums) &
                                           0xFF);
        }
    }
    return 0;
}
