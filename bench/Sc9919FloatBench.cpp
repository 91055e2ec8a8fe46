// The 9919 float 16-to-16 method: segmentation, the light of all 65536 codes,
// the nearest code of every level and the DM samples, for a 36-sub-frame mode.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "ScanModes.h"
#include "Sc9919.h"

namespace {

void BM_Float9919(benchmark::State& state) {
    auto rec = std::make_unique<new16t16tmp>();
    std::vector<int32_t> code(65536);
    std::vector<double> frac(65536);
    ntmode9919ext row = Sc9919ExtRow(ntMode9919[0]);
    for (auto _ : state) {
        const int rc = calc_16T16_9919_float(&row, rec.get(), 12000, 5, 0, 2.0, 0, 0, 0,
                                             code.data(), frac.data(), 0);
        if (rc == k9919NoLight) {
            state.SkipWithError("no light");
            return;
        }
        benchmark::DoNotOptimize(rec->nDmWordsC[1023]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 65536);
}

// Reference: the light of the same 65536 codes as one sum per code from the
// 16 bit lights, stored, the least the method does for them.
void BM_BareLightSums(benchmark::State& state) {
    std::vector<double> light(65536);
    double w[16];
    for (int b = 0; b < 16; ++b) w[b] = 1.5 * (1 << b);
    for (auto _ : state) {
        light[0] = 0.0;
        for (int g = 1; g < 65536; ++g)
            light[g] = light[g & (g - 1)] + w[__builtin_ctz(static_cast<unsigned>(g))];
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 65536);
}

BENCHMARK(BM_Float9919)->Name("calc_16T16_9919_float")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareLightSums)->Unit(benchmark::kMicrosecond);

}  // namespace

FENX_BENCH_MAIN()
