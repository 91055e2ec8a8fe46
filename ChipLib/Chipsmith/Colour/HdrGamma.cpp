// Gamma table on the ST 2084 (PQ) curve. The constants are the chip data's
// four-decimal roundings: 0.8359, 18.8516, 18.6875, and the exponents
// 1/78.8438 and 1/0.1593.
#include "HdrGamma.h"

#include <cmath>

#include "Sc9935bCore.h"

int hdr_2084_gamma_calc(int fullScale, hdr_gamma_blk* block, double firstStep, double minStep) {
    if (block == nullptr) return kSc9935NullRecord;
    block->full_scale = fullScale;
    block->first_step = firstStep;
    block->min_step = minStep;
    block->curve[0] = block->curve_step[0] = block->curve_sum[0] = 0.0;
    for (int i = 1; i < 1024; ++i) {
        const double x = i / 1023.0;
        const double p = std::pow(x, 0.01268330547233898);
        block->curve[i] =
            std::pow((p - 0.8359) / (18.8516 - 18.6875 * p), 6.277463904582548) * fullScale;
        double step = block->curve[i] - block->curve[i - 1];
        if (i == 1)
            step = firstStep;
        else if (step < minStep)
            step = minStep;
        block->curve_step[i] = step;
        block->curve_sum[i] = block->curve_sum[i - 1] + step;
    }
    // Codes are shares of the whole sum: without a positive sum there are none.
    const double whole = block->curve_sum[1023];
    if (!(std::isfinite(whole) && whole > 0.0)) return kSc9935Refused;
    for (int i = 0; i < 1024; ++i)
        block->curve_code[i] = Sc9935ToInt(fullScale * block->curve_sum[i] / whole + 0.5);
    return kSc9935Ok;
}
