// The 9935 16-to-16 check: every one of the 65536 levels decoded with the
// jian-mode tables of a 32-line scan mode.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchSupport.h"
#include "sc9935.h"

namespace {

void BM_Check16t16(benchmark::State& state) {
    auto b = std::make_unique<sc9935_oecalc_blk>();
    auto r = std::make_unique<sc9935_16t16>();
    b->line_num = 32;
    b->oe_max_num = 32;
    b->first_oe = 10;
    b->oe_total = 1180;
    b->base_oe = 4;
    b->min_oe = 20;
    b->oe_unit = 2.0;
    b->gamma = 2.2;
    b->sup_limit = 8;
    init_9935_diff_delta(b.get());
    if (Calc9935OeR0_all_new_v1_sup_v2_test(b.get(), r.get(), 0, 0) != kSc9935Ok ||
        sc9935_16t16_calc_new_v2_sup_test(b.get(), r.get()) != kSc9935Ok) {
        state.SkipWithError("tables not built");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(check9935_16t16_new_v2(r.get()));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 65536);
}

// Reference: the same 65536 levels through one table look-up and store each,
// the least any check of them does.
void BM_BareLevelWalk(benchmark::State& state) {
    auto r = std::make_unique<sc9935_16t16>();
    for (int i = 0; i < 512; ++i) r->seg_code[i] = static_cast<decltype(r->seg_code[0])>(i);
    for (auto _ : state) {
        for (int i = 0; i < 65536; ++i) r->check_code[i] = r->seg_code[i >> 7] + (i & 127);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 65536);
}

BENCHMARK(BM_Check16t16)->Name("check9935_16t16_new_v2")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareLevelWalk)->Unit(benchmark::kMicrosecond);

}  // namespace

FENX_BENCH_MAIN()
