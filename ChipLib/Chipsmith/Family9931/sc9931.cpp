// Scan-mode tables of the 9931 and the 9928. Every mode runs once per field.
#include "Sc9931Chain.h"
#include "ScanModes.h"

namespace {

// The record keeps its routine as a plain function pointer.
using Fn = void (*)();

struct Chain {
    const int32_t* shift;
    OeRoutine9931 oe;
    const uint16_t* testGamma;
    const double* weights;
};

ntmode9931rec M(int id, int variant, int cols, int sub, int scanMax, int scanMaxOpen, int highCount,
                const Chain& c = {}) {
    return ntmode9931rec{id,          variant,
                         cols,        sub,
                         sub,         0,
                         c.shift,     1,
                         scanMax,     scanMaxOpen,
                         1,           highCount,
                         1,           1,
                         sub / 2,     reinterpret_cast<Fn>(c.oe),
                         c.testGamma, nullptr,
                         0,           nullptr,
                         64,          c.oe != nullptr ? &extdata : nullptr,
                         c.weights,   16};
}

const Chain k3_12{T3_12_SFT, OecalcSc9931, testgammaSc9931_T3_64_M0, nullptr};
const Chain k3_32{T3_32_SFT, OecalcSc9931, testgammaSc9931_T3_64_M0, nullptr};
const Chain k3_40{T3_40_SFT, OecalcSc9931, testgammaSc9931_T3_64_M0, nullptr};
const Chain k3_50m0{T3_50_SFT, OecalcSc9931, testgammaSc9931_T3_64_M0, T3_50_SFT_16_m0_oekval};
const Chain k3_50m1{T3_50_SFT, OecalcSc9931, testgammaSc9931_T3_64_M0, T3_50_SFT_16_m1_oekval};
const Chain k3_64m0{T3_64_SFT_16, OecalcSc9931, testgammaSc9931_T3_64_M0, T3_64_SFT_16_oekval};
const Chain k3_64m1{T3_64_SFT_16, OecalcSc9931, testgammaSc9931_T3_64_M0, T3_64_SFT_16_m1_oekval};
const Chain k4_64m0{T4_64_SFT_A, OecalcSc9931, testgammaSc9931_T4_64_M0, t4_64_oekvalue_A_m0};
const Chain k4_64m1{T4_64_SFT_A, OecalcSc9931, testgammaSc9931_T4_64_M0, t4_64_oekvalue_A_m1};
const Chain k5_64{T5_64_SFT, OecalcSc9931, testgammaSc9931_T5_64_M0, nullptr};
const Chain k6_64{T6_64_SFT, OecalcSc9931, testgammaSc9931_T6_64_M0, nullptr};
const Chain k6_64small{T6_64_SFT_smalloe, OecalcSc9931_t6_64_m1_small_oe, testgammaSc9931_T6_64_M0,
                       nullptr};

}  // namespace

// Mode, variant, OE columns, sub-frames, scan maximum without and with open
// detection, T count minus 1, and the chain's tables. The low-code lists of
// modes 4, 5, 8 and 12 are chip data not carried here: those modes try
// every low code.
const ntmode9931rec ntMode9931[] = {
    M(0, 0, 4, 12, 64, 54, 2, k3_12),        M(1, 0, 4, 32, 64, 54, 2, k3_32),
    M(2, 0, 4, 40, 64, 54, 2, k3_40),        M(3, 1, 4, 40, 64, 54, 2, k3_40),
    M(4, 0, 4, 50, 64, 54, 2, k3_50m0),      M(5, 1, 4, 50, 64, 54, 2, k3_50m1),
    M(8, 0, 4, 64, 64, 54, 2, k3_64m0),      M(12, 1, 4, 64, 64, 54, 2, k3_64m1),
    M(13, 0, 8, 64, 46, 41, 3, k4_64m0),     M(14, 1, 8, 64, 46, 41, 3, k4_64m1),
    M(15, 1, 16, 64, 37, 33, 4, k5_64),      M(16, 1, 29, 64, 30, 28, 5, k6_64),
    M(17, 1, 30, 64, 30, 28, 5, k6_64small), M(18, 0, 0, 0, 0, 0, 0),
};

const ntmode9931rec ntMode9928_new[] = {
    M(0, 0, 4, 12, 16, 16, 2, k3_12),
    M(17, 1, 30, 64, 30, 28, 5, k6_64small),
    M(16, 1, 29, 64, 30, 28, 5, k6_64),
    M(18, 0, 0, 0, 0, 0, 0),
};
