#pragma once
// What the benchmark programs share: a private home folder, the offscreen Qt
// application, peak memory of a stretch of work, process CPU time, and a run
// of the benchmarks that tells whether a row met an error.
#include <cstdint>
#include <functional>
#include <string>

namespace fenxbench {

// Points HOME and the XDG folders at a fresh folder, removed at exit, and
// makes the offscreen application. Call first in main.
void Start(int& argc, char** argv);
const std::string& Home();

// Resets the peak resident size of the process to what it holds now, and
// reads it (bytes).
void ResetPeakMemory();
int64_t PeakMemory();
// Bytes the allocator holds for the program now.
int64_t HeapInUse();
// CPU time of the whole process, in seconds.
double ProcessCpuSeconds();

// Runs a shell command; its exit status.
int Run(const std::string& command);

// Runs the registered benchmarks (after benchmark::Initialize) through the
// display the flags ask for; false when any row met an error.
bool RunBenchmarks();

// Runs work on the GUI thread beside a timer ticking every 5 ms there; the
// longest stretch in ms between two ticks, or the last one and the end.
double LongestEventLoopGapMs(const std::function<void()>& work);

}  // namespace fenxbench

// main() of a benchmark program: it exits non-zero when a row met an error.
#define FENX_BENCH_MAIN()                                                   \
    int main(int argc, char** argv) {                                       \
        fenxbench::Start(argc, argv);                                       \
        ::benchmark::Initialize(&argc, argv);                               \
        if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1; \
        const bool clean = fenxbench::RunBenchmarks();                      \
        ::benchmark::Shutdown();                                            \
        return clean ? 0 : 1;                                               \
    }
