// Building the receiving-card parameter image (the ".rcvp" file image) of a
// default configuration, and reading it back.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchSupport.h"
#include "HWParamRcvGeneral.h"

namespace {

void BM_ParamImageBuild(benchmark::State& state) {
    CHWParamRcvGeneral param;
    std::vector<uint8_t> image(param.GetFileLength(true) + 64);
    for (auto _ : state) {
        int length = int(image.size());
        if (param.SaveToBuffer(image.data(), length, true) != 0)
            state.SkipWithError("build failed");
        benchmark::DoNotOptimize(image.data());
    }
}

void BM_ParamImageRead(benchmark::State& state) {
    CHWParamRcvGeneral param;
    std::vector<uint8_t> image(param.GetFileLength(true) + 64);
    int length = int(image.size());
    if (param.SaveToBuffer(image.data(), length, true) != 0) {
        state.SkipWithError("build failed");
        return;
    }
    CHWParamRcvGeneral reader;
    for (auto _ : state)
        if (reader.LoadFromBuffer(image.data(), uint32_t(length), false) != 0)
            state.SkipWithError("read failed");
    state.counters["image_bytes"] = length;
}

}  // namespace

BENCHMARK(BM_ParamImageBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParamImageRead)->Unit(benchmark::kMicrosecond);

FENX_BENCH_MAIN()
