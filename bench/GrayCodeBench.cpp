// The gray-code tables of three colours, whose cost is the nearest-sum
// search of the 512 low entries over 256 codes of 8 weights, beside a bare
// loop that forms the 256 sums once and finds each entry's nearest by one
// plain pass.
#include <benchmark/benchmark.h>

#include <cmath>

#include "BenchSupport.h"
#include "calc_6618_h_m_l.h"

namespace {

constexpr int kColours = 3;

// Bit weights as a 9918 calculation hands them over: near-binary, a little
// different per colour.
struct Weights {
    double w[kColours][16];
    Weights() {
        for (int c = 0; c < kColours; ++c)
            for (int i = 0; i < 16; ++i)
                w[c][i] = std::ldexp(1.0, 15 - i) * (1.0 + 0.013 * c) + 0.37 * (i % 3);
    }
};

void BM_GrayCodeTables(benchmark::State& state) {
    const Weights weights;
    unsigned int high[128];
    unsigned short middle[256];
    unsigned char low[512];
    for (auto _ : state)
        for (int c = 0; c < kColours; ++c) {
            calc_gray_code_tbl_v4_mem(weights.w[c], 65535, high, middle, low);
            benchmark::DoNotOptimize(low);
        }
}

// The floor: the 256 sums of the eight low weights formed once, each from a
// smaller one, and for each of the 512 entries one plain pass over them for
// the nearest.
void BM_BareSumLoop(benchmark::State& state) {
    const Weights weights;
    for (auto _ : state)
        for (int c = 0; c < kColours; ++c) {
            const double* w = weights.w[c] + 8;
            double sums[256];
            sums[0] = 0.0;
            for (int code = 1; code < 256; ++code) {
                int bit = 0;
                while (((code >> bit) & 1) == 0) ++bit;
                sums[code] = sums[code & (code - 1)] + w[7 - bit];
            }
            const double step = sums[255] / 511.0;
            int nearest[512];
            for (int k = 0; k < 512; ++k) {
                const double target = step * k;
                int best = 0;
                double gap = std::fabs(sums[0] - target);
                for (int code = 1; code < 256; ++code) {
                    const double d = std::fabs(sums[code] - target);
                    best = d < gap ? code : best;
                    gap = d < gap ? d : gap;
                }
                nearest[k] = best;
            }
            benchmark::DoNotOptimize(nearest);
        }
}

}  // namespace

BENCHMARK(BM_GrayCodeTables)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareSumLoop)->Unit(benchmark::kMicrosecond);

FENX_BENCH_MAIN();
