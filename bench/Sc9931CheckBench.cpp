// The 9931 check: every one of the 65536 inputs decoded from the DM words of
// the first 9931 mode, beside a bare walk of the same inputs.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchSupport.h"
#include "Sc9931Chain.h"
#include "ScanModes.h"

namespace {

void BM_Check9931(benchmark::State& state) {
    std::vector<int32_t> table(4096);
    oecalcpara rec{&ntMode9931[0], 720, 4, 4, 1.2, 64.0, 2.8, 65535.0, table.data()};
    const errsc9931 err{{0, 0, 0}, {0, 0, 0}, {1.0, 1.0, 1.0}};
    if (Calc16t16Sc9931_format_dm(Calc16t16Sc9931(CalcTestDataSc9931(OecalcSc9931(&rec), &err))) ==
        nullptr) {
        state.SkipWithError("tables not built");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(Check16t16Sc9931_m0(&rec));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 65536);
}

// Reference: one table look-up and store per input, the least any decoding
// of them does.
void BM_BareInputWalk9931(benchmark::State& state) {
    std::vector<int32_t> hi(512), out(65536);
    for (int j = 0; j < 512; ++j) hi[j] = j * 3;
    for (auto _ : state) {
        for (int x = 0; x < 65536; ++x) out[x] = hi[x >> 7] + (x & 127);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 65536);
}

BENCHMARK(BM_Check9931)->Name("Check16t16Sc9931_m0")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareInputWalk9931)->Unit(benchmark::kMicrosecond);

}  // namespace

FENX_BENCH_MAIN()
