// Cost of the 9904 calibration files: streaming a "[VU30]" coefficient text
// of a 4096 x 2160 grid (8,847,360 point lines) through the row scaling,
// beside `cp` of the same file; and interleaving 64 per-port word files of a
// 64 x 64 block into the 30 stream files. Files go to the private home.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "BenchSupport.h"
#include "cali9904.h"

namespace {

constexpr int kGridWidth = 4096;
constexpr int kGridHeight = 2160;
constexpr int kPorts = 64;
constexpr int kPerPhase = 32 * 32;  // a 64 x 64 block
constexpr int kPortWords = 12 * kPerPhase + kPerPhase / 2;

std::string Path(const std::string& name) {
    return fenxbench::Home() + "/" + name;
}

const std::string& CoefFile() {
    static const std::string path = [] {
        const std::string p = Path("grid.vu30");
        FILE* f = std::fopen(p.c_str(), "wb");
        if (f == nullptr) return std::string();
        std::fputs("[VU30]\r\n", f);
        for (int y = 0; y < kGridHeight; ++y)
            for (int x = 0; x < kGridWidth; ++x)
                std::fprintf(f, "%d,%d,0.98,0.01,0.01,0.02,0.97,0.01,0.01,0.02,0.96\r\n", x, y);
        std::fclose(f);
        return p;
    }();
    return path;
}

const std::string& PortFiles() {
    static const std::string prefix = [] {
        const std::string p = Path("port");
        for (int port = 0; port < kPorts; ++port) {
            char name[16];
            std::snprintf(name, sizeof(name), "%02d.dat", port);
            FILE* f = std::fopen((p + name).c_str(), "wb");
            if (f == nullptr) return std::string();
            for (int i = 0; i < kPortWords; ++i)
                std::fprintf(f, "%04x,\r\n", static_cast<unsigned>((i * 37 + port) & 0x1F1F));
            std::fclose(f);
        }
        return p;
    }();
    return prefix;
}

void BM_Cali9904CoefStream(benchmark::State& state) {
    const std::string& in = CoefFile();
    if (in.empty()) {
        state.SkipWithError("cannot write the coefficient file");
        return;
    }
    const std::string out = Path("scaled.vu30");
    for (auto _ : state)
        if (scaler_rgb(in.c_str(), out.c_str(), 0, 0.9, 1.0, 1.1, 2.0, 1.0) != 0)
            state.SkipWithError("scaling failed");
    state.counters["lines_per_s"] =
        benchmark::Counter(static_cast<double>(kGridWidth) * kGridHeight * state.iterations(),
                           benchmark::Counter::kIsRate);
    std::remove(out.c_str());
}

void BM_CopyCommand(benchmark::State& state) {
    const std::string& in = CoefFile();
    const std::string out = Path("copied.vu30");
    for (auto _ : state)
        if (fenxbench::Run("cp '" + in + "' '" + out + "'") != 0) state.SkipWithError("cp failed");
    state.counters["lines_per_s"] =
        benchmark::Counter(static_cast<double>(kGridWidth) * kGridHeight * state.iterations(),
                           benchmark::Counter::kIsRate);
    std::remove(out.c_str());
}

void BM_Cali9904StreamFiles(benchmark::State& state) {
    const std::string& in = PortFiles();
    if (in.empty()) {
        state.SkipWithError("cannot write the port files");
        return;
    }
    const std::string out = Path("stream");
    for (auto _ : state)
        if (calidatatrans(kPorts, 8, in.c_str(), kPerPhase, out.c_str()) != 0)
            state.SkipWithError("stream conversion failed");
}

}  // namespace

BENCHMARK(BM_Cali9904CoefStream)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_CopyCommand)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_Cali9904StreamFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

FENX_BENCH_MAIN();
