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

// The short form the test command runs, where FENX_BENCH_ONCE is set (to
// anything but 0): every case once, on the least work that still goes
// through it, so that a case that meets an error fails the tests within
// seconds. Its figures mean nothing. The registrations ask for their counts
// through these, e.g. BENCHMARK(BM_X)->Iterations(fenxbench::Iterations(5)).
bool Once();
// n, or 1 in the short form.
int64_t Iterations(int64_t n);
// seconds, or the least in the short form (one iteration).
double MinTime(double seconds);
// n, or 1 in the short form.
int Repetitions(int n);
// A count of work inside a case: n, or few in the short form.
int Work(int n, int few);

// Parses the flags (in the short form after a minimum time of nothing, so
// that a case without fixed iterations runs once; the program's own flags
// may still say otherwise) and runs the benchmarks; false when a flag is
// unknown or a row met an error.
bool RunProgram(int argc, char** argv);

// Runs work on the GUI thread beside a timer ticking every 5 ms there; the
// longest stretch in ms between two ticks, or the last one and the end.
double LongestEventLoopGapMs(const std::function<void()>& work);

}  // namespace fenxbench

// main() of a benchmark program: it exits non-zero when a row met an error.
#define FENX_BENCH_MAIN()                                     \
    int main(int argc, char** argv) {                         \
        fenxbench::Start(argc, argv);                         \
        const bool clean = fenxbench::RunProgram(argc, argv); \
        ::benchmark::Shutdown();                              \
        return clean ? 0 : 1;                                 \
    }
