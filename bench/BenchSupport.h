#pragma once
// What the benchmark programs share: a private home folder, the offscreen Qt
// application, peak memory of a stretch of work, and process CPU time.
#include <cstdint>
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

}  // namespace fenxbench

// main() of a benchmark program.
#define FENX_BENCH_MAIN()                                                   \
    int main(int argc, char** argv) {                                       \
        fenxbench::Start(argc, argv);                                       \
        ::benchmark::Initialize(&argc, argv);                               \
        if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1; \
        ::benchmark::RunSpecifiedBenchmarks();                              \
        ::benchmark::Shutdown();                                            \
        return 0;                                                           \
    }

// As FENX_BENCH_MAIN, and the program exits with 1 when a benchmark met an
// error (SkipWithError), so that a run that measured nothing says so.
#define FENX_BENCH_MAIN_FAILING_ON_ERROR()                                     \
    namespace {                                                                \
    class CErrorNotingReporter : public ::benchmark::ConsoleReporter {         \
    public:                                                                    \
        bool failed = false;                                                   \
        void ReportRuns(const std::vector<Run>& runs) override {               \
            for (const Run& run : runs) failed = failed || run.error_occurred; \
            ::benchmark::ConsoleReporter::ReportRuns(runs);                    \
        }                                                                      \
    };                                                                         \
    }                                                                          \
    int main(int argc, char** argv) {                                          \
        fenxbench::Start(argc, argv);                                          \
        ::benchmark::Initialize(&argc, argv);                                  \
        if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;    \
        CErrorNotingReporter reporter;                                         \
        ::benchmark::RunSpecifiedBenchmarks(&reporter);                        \
        ::benchmark::Shutdown();                                               \
        return reporter.failed ? 1 : 0;                                        \
    }
