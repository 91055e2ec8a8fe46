// The benchmark programs' run: a row that met an error fails the program.
#include <benchmark/benchmark.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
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

// The short form the test command runs (FENX_BENCH_ONCE): every case once,
// however its registration counts its runs, and a case that meets an error
// still fails the run. Without it the counts stand.
int g_runs[4];
void BM_ShortFree(benchmark::State& state) {
    for (auto _ : state) ++g_runs[0];
}
void BM_ShortIterations(benchmark::State& state) {
    for (auto _ : state) ++g_runs[1];
}
void BM_ShortMinTime(benchmark::State& state) {
    for (auto _ : state) ++g_runs[2];
}
void BM_ShortRepetitions(benchmark::State& state) {
    for (auto _ : state) ++g_runs[3];
}

bool RunProgram(const std::string& filter) {
    std::string program = "bench";
    std::string arg = "--benchmark_filter=" + filter;
    std::vector<char*> argv = {program.data(), arg.data(), nullptr};
    return fenxbench::RunProgram(2, argv.data());
}

TEST(BenchSupport, TheShortFormRunsEveryCaseOnceAndAnErrorStillFails) {
    struct SUnset {
        ~SUnset() { unsetenv("FENX_BENCH_ONCE"); }
    } unset;
    const struct {
        const char* once;
        int64_t iterations;
        bool leastTime;
        int repetitions, work;
    } cases[] = {
        {nullptr, 50, false, 7, 2000},
        {"0", 50, false, 7, 2000},
        {"1", 1, true, 1, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.once ? c.once : "unset");
        if (c.once)
            setenv("FENX_BENCH_ONCE", c.once, 1);
        else
            unsetenv("FENX_BENCH_ONCE");
        EXPECT_EQ(fenxbench::Iterations(50), c.iterations);
        EXPECT_EQ(fenxbench::MinTime(2.0) < 1e-6, c.leastTime);
        EXPECT_EQ(fenxbench::Repetitions(7), c.repetitions);
        EXPECT_EQ(fenxbench::Work(2000, 20), c.work);
        EXPECT_EQ(fenxbench::Work(5, 20), 5);
    }

    // Registered as the programs register theirs, in the short form.
    setenv("FENX_BENCH_ONCE", "1", 1);
    benchmark::RegisterBenchmark("BM_ShortFree", BM_ShortFree);
    benchmark::RegisterBenchmark("BM_ShortIterations", BM_ShortIterations)
        ->Iterations(fenxbench::Iterations(50));
    benchmark::RegisterBenchmark("BM_ShortMinTime", BM_ShortMinTime)
        ->MinTime(fenxbench::MinTime(2.0));
    benchmark::RegisterBenchmark("BM_ShortRepetitions", BM_ShortRepetitions)
        ->Repetitions(fenxbench::Repetitions(7));
    EXPECT_TRUE(RunProgram("^BM_Short"));
    for (int runs : g_runs) EXPECT_EQ(runs, 1);
    EXPECT_FALSE(RunProgram("^BM_(ShortFree|MeetsAnError/)"));
}

}  // namespace
