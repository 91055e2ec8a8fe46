#pragma once
// 1024-point gamma table on the ST 2084 (PQ) curve, with the curve's constants
// rounded to four decimals as the chip data carries them.
#include <cstdint>

#include "ChipsmithExport.h"

struct hdr_gamma_blk {
    double curve[1024];
    double curve_step[1024];
    double curve_sum[1024];
    int32_t curve_code[1024];  // 0..full_scale
    int32_t full_scale;
    double first_step;  // step of point 1
    double min_step;    // smallest step of the points above 1
};

extern "C" {
// 0, -1 for a null record, 6 when the steps sum to nothing (no codes written).
CHIPSMITH_EXPORT int hdr_2084_gamma_calc(int fullScale, hdr_gamma_blk* block, double firstStep,
                                         double minStep);
}
