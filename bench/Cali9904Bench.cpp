// Cost of the 9904 calibration files: streaming a "[VU30]" coefficient text
// of a 4096 x 2160 grid (8,847,360 point lines) through the row scaling,
// beside `cp` of the same file and beside a plain loop that converts the
// same lines with std::from_chars / std::to_chars into the same bytes (the
// floor of a text-to-text conversion); and interleaving 64 per-port word files of a
// 64 x 64 block into the 30 stream files. Files go to the private home.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "cali9904.h"

namespace {

constexpr int kGridWidth = 4096;
constexpr int kGridHeight = 2160;
// The rows streamed: the short form takes a few, not the 480 MB file.
int GridHeight() {
    // The count is fixed on the first call: 2160 rows, or 16 in the short form. The file writer
    // and the rate counters both use it, so the rate matches the lines that are in the file.
    static const int rows = fenxbench::Work(kGridHeight, 16);
    return rows;
}
constexpr int kPorts = 64;
// This is 1024, so kPortWords comes to 12 * 1024 + 512 = 12800 words for each port file.
constexpr int kPerPhase = 32 * 32;  // a 64 x 64 block
constexpr int kPortWords = 12 * kPerPhase + kPerPhase / 2;

std::string Path(const std::string& name) {
    return fenxbench::Home() + "/" + name;
}

const std::string& CoefFile() {
    // The file is built on the first call and shared by the three benchmarks that read it. It
    // cannot be a namespace-scope constant, because Home() needs Start() to have run in main. An
    // empty string tells the caller that the file could not be opened.
    static const std::string path = [] {
        const std::string p = Path("grid.vu30");
        FILE* f = std::fopen(p.c_str(), "wb");
        if (f == nullptr) return std::string();
        std::fputs("[VU30]\r\n", f);
        // x runs fastest, so the lines of one row stand together, and every point carries the same
        // nine coefficients.
        for (int y = 0; y < GridHeight(); ++y)
            for (int x = 0; x < kGridWidth; ++x)
                std::fprintf(f, "%d,%d,0.98,0.01,0.01,0.02,0.97,0.01,0.01,0.02,0.96\r\n", x, y);
        std::fclose(f);
        return p;
    }();
    return path;
}

const std::string& PortFiles() {
    // Returns a common prefix, not a file: the files are port00.dat to port63.dat. They are
    // written once and kept for later runs; empty means that one of them could not be opened.
    static const std::string prefix = [] {
        const std::string p = Path("port");
        for (int port = 0; port < kPorts; ++port) {
            char name[16];
            std::snprintf(name, sizeof(name), "%02d.dat", port);
            FILE* f = std::fopen((p + name).c_str(), "wb");
            if (f == nullptr) return std::string();
            // The mask clears the top three bits of both bytes. For i = 10 and port 3 the sum is
            // 373 (0x0175), which leaves 0x0115 and the line "0115,".
            for (int i = 0; i < kPortWords; ++i)
                std::fprintf(f, "%04x,\r\n", static_cast<unsigned>((i * 37 + port) & 0x1F1F));
            std::fclose(f);
        }
        return p;
    }();
    return prefix;
}

void BM_Cali9904CoefStream(benchmark::State& state) {
    // Asked for before the timed loop, so that writing the large input is not measured.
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
        benchmark::Counter(static_cast<double>(kGridWidth) * GridHeight() * state.iterations(),
                           benchmark::Counter::kIsRate);
    // Only the output goes; the input stays for the other benchmarks that share it.
    std::remove(out.c_str());
}

// Gives the cost of moving the same bytes without any conversion. The quotes keep a path with
// spaces in one piece for the shell.
void BM_CopyCommand(benchmark::State& state) {
    const std::string& in = CoefFile();
    const std::string out = Path("copied.vu30");
    for (auto _ : state)
        if (fenxbench::Run("cp '" + in + "' '" + out + "'") != 0) state.SkipWithError("cp failed");
    state.counters["lines_per_s"] =
        benchmark::Counter(static_cast<double>(kGridWidth) * GridHeight() * state.iterations(),
                           benchmark::Counter::kIsRate);
    std::remove(out.c_str());
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadAll(const std::string& path) {
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        std::vector<char> chunk(1 << 20);
        size_t n;
        while ((n = std::fread(chunk.data(), 1, chunk.size(), f)) > 0) text.append(chunk.data(), n);
        std::fclose(f);
    }
    return text;
}

// The whole file in memory, each line's numbers read and written with the
// standard conversions and the same scaling; no checks but the parse.
bool PlainScaling(const std::string& in, const std::string& out) {
    const std::string text = ReadAll(in);
    FILE* f = std::fopen(out.c_str(), "wb");
    if (f == nullptr) return false;
    // Picked by i / 3: coefficients 0 to 2 take 0.9, 3 to 5 take 1.0 and 6 to 8 take 1.1. They
    // must equal the factors passed to scaler_rgb, or the byte comparison in
    // BM_PlainConversionLoop fails.
    const double factors[3] = {0.9, 1.0, 1.1};
    const char* p = text.data();
    const char* const end = p + text.size();
    p += 8;  // "[VU30]\r\n"
    std::fputs("[VU30]\r\n", f);
    std::vector<char> buffer(1 << 16);
    size_t used = 0;
    while (p < end) {
        int xy[2];
        double c[9];
        // from_chars stops at the separator and the + 1 steps over it. After the ninth coefficient
        // that separator is the carriage return.
        for (int& v : xy) p = std::from_chars(p, end, v).ptr + 1;
        for (int i = 0; i < 9; ++i) {
            p = std::from_chars(p, end, c[i], std::chars_format::fixed).ptr + 1;
            // For 0.98 and factor 0.9: 1 / 0.98 - 1 = 0.020408, times 0.9 is 0.018367, and 1 /
            // 1.018367 gives 0.981964. The test for a positive value keeps zero out of the
            // division.
            if (c[i] > 0.0) c[i] = 1.0 / ((1.0 / c[i] - 1.0) * factors[i / 3] + 1.0);
            // A result above the limit becomes 1.0, not 2.0. The pair matches the last two
            // arguments of the scaler_rgb calls.
            if (c[i] > 2.0) c[i] = 1.0;
        }
        ++p;  // the line feed after the carriage return
        // Flushes before a line starts, so a line is never split by a full buffer. With this input
        // the longest line is 92 bytes (10 for "4095,2159,", 81 for the coefficients and their
        // separators, 1 for the line feed), far below the 4096 kept free.
        if (buffer.size() - used < 4096) {
            std::fwrite(buffer.data(), 1, used, f);
            used = 0;
        }
        char* q = buffer.data() + used;
        char* const last = buffer.data() + buffer.size();
        for (int i = 0; i < 2; ++i) {
            q = std::to_chars(q, last, xy[i]).ptr;
            *q++ = ',';
        }
        for (int i = 0; i < 9; ++i) {
            q = std::to_chars(q, last, c[i], std::chars_format::fixed, 6).ptr;
            *q++ = i < 8 ? ',' : '\r';
        }
        *q++ = '\n';
        used = size_t(q - buffer.data());
    }
    // Writes the lines left since the last flush. The result of fclose then reports a failure to
    // write out what stdio still held.
    std::fwrite(buffer.data(), 1, used, f);
    return std::fclose(f) == 0;
}

void BM_PlainConversionLoop(benchmark::State& state) {
    const std::string& in = CoefFile();
    // The reference output, made once outside the timing with the same arguments as in
    // BM_Cali9904CoefStream.
    const std::string ours = Path("ours.vu30");
    const std::string out = Path("plain.vu30");
    if (in.empty() || scaler_rgb(in.c_str(), ours.c_str(), 0, 0.9, 1.0, 1.1, 2.0, 1.0) != 0) {
        state.SkipWithError("cannot write the coefficient files");
        return;
    }
    for (auto _ : state)
        if (!PlainScaling(in, out)) state.SkipWithError("plain conversion failed");
    // Compared after the loop, so reading both files is not timed. The floor only means something
    // while both ways give identical bytes.
    if (ReadAll(out) != ReadAll(ours)) state.SkipWithError("the plain loop gave other bytes");
    state.counters["lines_per_s"] =
        benchmark::Counter(static_cast<double>(kGridWidth) * GridHeight() * state.iterations(),
                           benchmark::Counter::kIsRate);
    std::remove(out.c_str());
    std::remove(ours.c_str());
}

void BM_Cali9904StreamFiles(benchmark::State& state) {
    const std::string& in = PortFiles();
    if (in.empty()) {
        state.SkipWithError("cannot write the port files");
        return;
    }
    // A prefix for the output files. They are not removed here and go with the private home at
    // exit.
    const std::string out = Path("stream");
    for (auto _ : state)
        if (calidatatrans(kPorts, 8, in.c_str(), kPerPhase, out.c_str()) != 0)
            state.SkipWithError("stream conversion failed");
}

}  // namespace

// The iteration count is evaluated while the program's statics are set up, before main calls
// Start, so it must not depend on anything that Start prepares.
BENCHMARK(BM_Cali9904CoefStream)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(fenxbench::Iterations(2))
    ->UseRealTime();
BENCHMARK(BM_PlainConversionLoop)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(fenxbench::Iterations(2))
    ->UseRealTime();
// Real time is needed here, since cp works in a child process whose CPU time is not that of this
// one. The two conversion rows use it too, so that the three compare.
BENCHMARK(BM_CopyCommand)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(fenxbench::Iterations(2))
    ->UseRealTime();
BENCHMARK(BM_Cali9904StreamFiles)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(fenxbench::Iterations(3));

FENX_BENCH_MAIN();
