// The benchmark programs' run: a row that met an error fails the program.
#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BenchSupport.h"

namespace {

void BM_Fine(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
}

void BM_MeetsAnError(benchmark::State& state) {
    for (auto _ : state) {
        state.SkipWithError("no reply");
        break;
    }
}

BENCHMARK(BM_Fine)->Iterations(1);
BENCHMARK(BM_MeetsAnError)->Iterations(1);

bool RunRows(const std::string& filter) {
    std::string program = "bench";
    std::string arg = "--benchmark_filter=" + filter;
    std::vector<char*> argv = {program.data(), arg.data(), nullptr};
    int argc = 2;
    benchmark::Initialize(&argc, argv.data());
    return fenxbench::RunBenchmarks();
}

// Regression: a row printed "ERROR OCCURRED" and the program exited 0.
TEST(BenchSupport, ARowThatMetAnErrorFailsTheRun) {
    const struct {
        const char* filter;
        bool clean;
    } cases[] = {
        {"^BM_Fine/", true},
        {"^BM_MeetsAnError/", false},
        {"^BM_(MeetsAnError|Fine)/", false},
    };
    for (const auto& c : cases) EXPECT_EQ(RunRows(c.filter), c.clean) << c.filter;
}

}  // namespace
