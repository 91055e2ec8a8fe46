// Throughput of the coefficient block buffer on an 8K wall (7680 x 4320):
// writing and reading the compressed word planes of the brightness (3 words
// per point) and chroma (9 words per point) coefficients, beside the `lz4`
// command on the same planes. Files go to the run's own folder, each removed
// when its benchmark ends and the folder itself at exit.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "BenchSupport.h"
#include "CaliBuf.h"

namespace {

constexpr uint32_t kWidth = 7680;
// Not a multiple of the 128-line block height: 4320 / 128 = 33.75, so the last of the 34 block
// rows is only partly filled.
constexpr uint32_t kHeight = 4320;

std::string TempPath(const std::string& name) {
    return fenxbench::Home() + "/" + name;
}

// Removes the given files when the benchmark's body leaves, whichever way.
struct SRemoveAtEnd {
    std::vector<std::string> paths;
    // The error code overload does not throw when a remove fails, which matters in a destructor. A
    // file that was never made is no error either.
    ~SRemoveAtEnd() {
        std::error_code ec;
        for (const std::string& p : paths) std::filesystem::remove(p, ec);
    }
};

// Gains near full scale with a gentle slope and a little noise, as a
// calibration leaves them; the off-diagonal words small.
std::unique_ptr<CCaliBuf> MakeGrid(uint16_t ppl) {
    // ppl is the bytes per point: 6 gives 3 words and 18 gives 9.
    auto grid = std::make_unique<CCaliBuf>(ppl);
    if (grid->AllocateCaliBuf(kWidth, kHeight) != 0) return nullptr;
    // A fixed seed makes the same grid on every run, so file sizes and speeds can be compared
    // between runs.
    uint32_t seed = 1;
    const int words = ppl / 2;
    for (uint32_t y = 0; y < kHeight; ++y)
        for (uint32_t x = 0; x < kWidth; ++x) {
            // Blocks are 256 points wide and 128 lines high, and block numbers advance by 512 per
            // block row whatever the wall's width. Point x = 1000, y = 300 lies in block 2 * 512 +
            // 3 = 1027, at point 44 * 256 + 232 = 11496 inside it.
            uint8_t* block = grid->GetRectCaliBuf((y / 128) * 512 + x / 256);
            uint8_t* p = block + ((y % 128) * 256 + x % 256) * ppl;
            for (int k = 0; k < words; ++k) {
                seed = seed * 1103515245u + 12345u;
                // With three words each one is a gain; with nine only words 0, 4 and 8 are, the
                // diagonal of a 3 x 3 matrix.
                const bool gain = words == 3 || k % 4 == 0;
                // The largest gain is 60000 + 2999 + 15 = 63014, so it fits 16 bits; the other
                // words stay at or below 31 + 63 = 94.
                const uint16_t v = gain ? uint16_t(60000 + (x + y) / 4 % 4000 + (seed >> 28))
                                        : uint16_t((seed >> 27) + x % 64);
                // Low byte first, whatever the byte order of the machine.
                p[k * 2] = uint8_t(v);
                p[k * 2 + 1] = uint8_t(v >> 8);
            }
        }
    return grid;
}

// Builds each grid on its first use and keeps it until the program ends, so the benchmarks share
// it and callers must not delete it. Null means that the allocation failed; the next call tries
// again.
CCaliBuf* Grid(uint16_t ppl) {
    static std::unique_ptr<CCaliBuf> brightness, chroma;
    std::unique_ptr<CCaliBuf>& g = ppl == 6 ? brightness : chroma;
    if (!g) g = MakeGrid(ppl);
    return g.get();
}

std::string FileName(uint16_t ppl) {
    return TempPath(ppl == 6 ? "bright.bin" : "chroma.bin");
}

void WriteFile(CCaliBuf* grid, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // A zeroed head of 168 bytes that holds just the block count, low byte first, at bytes 36 to
    // 39. A count of 1020 (0x3FC) would be stored as FC 03 00 00. The exported blocks follow it.
    std::string head(168, '\0');
    const uint32_t n = grid->GetBlkCount();
    for (int i = 0; i < 4; ++i) head[36 + size_t(i)] = char(n >> (8 * i));
    out.write(head.data(), std::streamsize(head.size()));
    grid->ExportToFile(out);
}

// Counts the wall's points only, without the file head or the unused lines of the last block row.
// All four benchmarks use it, so their throughputs share one base.
int64_t RawBytes(uint16_t ppl) {
    return int64_t(kWidth) * kHeight * ppl;
}

void BM_Export(benchmark::State& state) {
    const uint16_t ppl = uint16_t(state.range(0));
    CCaliBuf* grid = Grid(ppl);
    if (grid == nullptr) return state.SkipWithError("grid could not be allocated");
    // Declared before the loop, so that the file is removed on every way out. The size below must
    // be read while this object still lives.
    SRemoveAtEnd files{{FileName(ppl)}};
    for (auto _ : state) WriteFile(grid, FileName(ppl));
    state.SetBytesProcessed(state.iterations() * RawBytes(ppl));
    std::error_code ec;
    state.counters["file_MB"] = double(std::filesystem::file_size(FileName(ppl), ec)) / 1e6;
}

void BM_Import(benchmark::State& state) {
    const uint16_t ppl = uint16_t(state.range(0));
    CCaliBuf* grid = Grid(ppl);
    if (grid == nullptr) return state.SkipWithError("grid could not be allocated");
    SRemoveAtEnd files{{FileName(ppl)}};
    // Makes the input outside the timing, from the same grid that the loop then imports into.
    WriteFile(grid, FileName(ppl));
    for (auto _ : state) {
        // Opened anew for each pass, so that every import starts at the head; opening is part of
        // the measured time.
        std::ifstream in(FileName(ppl), std::ios::binary);
        if (grid->ImportFormFile(in, 0, 0) != 0) return state.SkipWithError("import failed");
    }
    state.SetBytesProcessed(state.iterations() * RawBytes(ppl));
}

// Every word plane of every block, one after the other, as the raw input of
// the command; the command compresses it as one file at level 1.
std::string WritePlanes(CCaliBuf* grid, uint16_t ppl) {
    const std::string path = TempPath(ppl == 6 ? "bright.planes" : "chroma.planes");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::vector<uint8_t> plane(CCaliBuf::kBlockPoints * 2);
    // Both counts round up: (4320 + 127) / 128 = 34 and (7680 + 255) / 256 = 30. Blocks are
    // written whole, so the last block row also brings lines past 4320.
    for (uint32_t by = 0; by < (kHeight + 127) / 128; ++by)
        for (uint32_t bx = 0; bx < (kWidth + 255) / 256; ++bx) {
            const uint8_t* block = grid->GetRectCaliBuf(by * 512 + bx);
            // Gathers word k of every point into one run. With 18 bytes per point, word 4 of point
            // 2 comes from bytes 44 and 45 and goes to plane bytes 4 and 5.
            for (int k = 0; k < ppl / 2; ++k) {
                for (uint32_t i = 0; i < CCaliBuf::kBlockPoints; ++i) {
                    plane[i * 2] = block[i * ppl + uint32_t(k) * 2];
                    plane[i * 2 + 1] = block[i * ppl + uint32_t(k) * 2 + 1];
                }
                out.write(reinterpret_cast<const char*>(plane.data()),
                          std::streamsize(plane.size()));
            }
        }
    // The stream is closed as the function returns, so the file is complete before a caller starts
    // the command on it.
    return path;
}

// Hands the wall time of each command to the benchmark, since the work is done in a child process.
// It includes starting the shell and the program, and needs UseManualTime in the registration.
void RunTimed(benchmark::State& state, const std::string& cmd) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (std::system(cmd.c_str()) != 0) return state.SkipWithError(("failed: " + cmd).c_str());
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

void BM_Lz4CommandCompress(benchmark::State& state) {
    const uint16_t ppl = uint16_t(state.range(0));
    CCaliBuf* grid = Grid(ppl);
    if (grid == nullptr) return state.SkipWithError("grid could not be allocated");
    const std::string planes = WritePlanes(grid, ppl);
    SRemoveAtEnd files{{planes, planes + ".lz4"}};
    // -f lets each pass overwrite the result of the one before.
    RunTimed(state, "lz4 -1 -f -q '" + planes + "' '" + planes + ".lz4'");
    state.SetBytesProcessed(state.iterations() * RawBytes(ppl));
    std::error_code ec;
    state.counters["file_MB"] = double(std::filesystem::file_size(planes + ".lz4", ec)) / 1e6;
}

void BM_Lz4CommandDecompress(benchmark::State& state) {
    const uint16_t ppl = uint16_t(state.range(0));
    CCaliBuf* grid = Grid(ppl);
    if (grid == nullptr) return state.SkipWithError("grid could not be allocated");
    const std::string planes = WritePlanes(grid, ppl);
    SRemoveAtEnd files{{planes, planes + ".lz4", planes + ".out"}};
    // Prepares the compressed input once, untimed; a failure here ends the run before anything is
    // measured.
    if (std::system(("lz4 -1 -f -q '" + planes + "' '" + planes + ".lz4'").c_str()) != 0)
        return state.SkipWithError("lz4 command missing");
    RunTimed(state, "lz4 -d -f -q '" + planes + ".lz4' '" + planes + ".out'");
    state.SetBytesProcessed(state.iterations() * RawBytes(ppl));
}

// Argument: bytes per point, 6 for brightness, 18 for chroma.
BENCHMARK(BM_Export)
    ->Arg(6)
    ->Arg(18)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(fenxbench::Iterations(3));
BENCHMARK(BM_Lz4CommandCompress)
    ->Arg(6)
    ->Arg(18)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(fenxbench::Iterations(3));
BENCHMARK(BM_Import)
    ->Arg(6)
    ->Arg(18)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(fenxbench::Iterations(3));
// UseManualTime makes the row report the times that RunTimed sets, not the little CPU time this
// process spends waiting.
BENCHMARK(BM_Lz4CommandDecompress)
    ->Arg(6)
    ->Arg(18)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(fenxbench::Iterations(3));

}  // namespace

FENX_BENCH_MAIN()
