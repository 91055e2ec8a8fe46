// The gray-code tables of three colours, whose cost is the nearest-sum
// search of the 512 low entries over 256 codes of 8 weights, beside a bare
// loop forming the same 512 x 256 x 8 sums.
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

void BM_BareSumLoop(benchmark::State& state) {
    const Weights weights;
    for (auto _ : state)
        for (int c = 0; c < kColours; ++c) {
            const double* w = weights.w[c] + 8;
            for (int k = 0; k < 512; ++k) {
                double best = 0.0;
                for (int code = 0; code < 256; ++code) {
                    double sum = 0.0;
                    for (int j = 0; j < 8; ++j)
                        if (((code >> (7 - j)) & 1) != 0) sum += w[j];
                    best += sum;
                }
                benchmark::DoNotOptimize(best);
            }
        }
}

}  // namespace

BENCHMARK(BM_GrayCodeTables)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareSumLoop)->Unit(benchmark::kMicrosecond);

FENX_BENCH_MAIN();
