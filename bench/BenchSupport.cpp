/*
 * Runs benchmarks against a temporary home folder and measures memory, processor time and event
 * loop gaps for them. Start comes before the rest: it points HOME and the XDG variables at that
 * folder, then creates the QApplication. RunProgram parses the flags and hands over to
 * RunBenchmarks, which gives false once a row has met an error. FENX_BENCH_ONCE, read through
 * Once, cuts iterations, times, repetitions and work sizes down for a quick pass.
 */
#include "BenchSupport.h"

#include <malloc.h>
#include <stdlib.h>
#include <time.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace fenxbench {
namespace {
std::string g_home;

// Passes everything to the display the flags chose and notes the rows that
// met an error (they print "ERROR OCCURRED" there, and the program went on
// to exit 0).
class CErrorNotingReporter : public benchmark::BenchmarkReporter {
public:
    explicit CErrorNotingReporter(benchmark::BenchmarkReporter* display) : m_display(display) {}
    bool ReportContext(const Context& context) override {
        return m_display->ReportContext(context);
    }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.error_occurred) m_failed = true;
        m_display->ReportRuns(runs);
    }
    void Finalize() override { m_display->Finalize(); }
    bool Failed() const { return m_failed; }

private:
    benchmark::BenchmarkReporter* m_display;
    bool m_failed = false;
};

}  // namespace

void Start(int& argc, char** argv) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "fenx-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so tmpl holds the real path from here on.
    if (!mkdtemp(tmpl.data())) std::abort();
    g_home = tmpl;
    setenv("HOME", tmpl.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (tmpl + "/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (tmpl + "/.local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (tmpl + "/.cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (tmpl + "/.runtime").c_str(), 1);
    std::filesystem::create_directories(tmpl + "/.runtime");
    std::filesystem::permissions(tmpl + "/.runtime", std::filesystem::perms::owner_all);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // atexit takes a plain function pointer, so the lambda can capture nothing and finds the
    // folder through g_home. The error_code overload keeps a failed removal from throwing during
    // exit.
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(g_home, ec);
    });
    // QApplication keeps a reference to argc, so the caller's variable must live as long as the
    // application does.
    new QApplication(argc, argv);
}

const std::string& Home() {
    return g_home;
}

void ResetPeakMemory() {
    // Freed memory goes back first, so the peak is not that of earlier work;
    // "5" then resets the peak resident size the kernel reports as VmHWM.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

int64_t PeakMemory() {
    std::ifstream in("/proc/self/status");
    std::string key;
    while (in >> key) {
        if (key == "VmHWM:") {
            int64_t kb = 0;
            in >> kb;
            // The kernel gives this value in kB: 2048 becomes 2097152 bytes.
            return kb * 1024;
        }
        in.ignore(1 << 12, '\n');
    }
    return 0;
}

int64_t HeapInUse() {
    const struct mallinfo2 m = mallinfo2();
    // Blocks that malloc maps separately are not part of uordblks, so hblkhd is added to count
    // large allocations too.
    return int64_t(m.uordblks + m.hblkhd);
}

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

int Run(const std::string& command) {
    // This is the raw wait status on Linux, not the exit code: a command that exits with 1 gives
    // 256. Zero still means success.
    return std::system(command.c_str());
}

bool RunBenchmarks() {
    CErrorNotingReporter reporter(benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return !reporter.Failed();
}

bool Once() {
    const char* once = std::getenv("FENX_BENCH_ONCE");
    // Unset, empty and "0" mean no; other text, even "false", means yes.
    return once && *once && std::string(once) != "0";
}

int64_t Iterations(int64_t n) {
    return Once() ? 1 : n;
}

double MinTime(double seconds) {
    // Google Benchmark takes no zero here: a nanosecond is passed at once.
    return Once() ? 1e-9 : seconds;
}

int Repetitions(int n) {
    return Once() ? 1 : n;
}

int Work(int n, int few) {
    // The smaller value wins, so few never raises the work: 1000 and 10 give 10, 4 and 10 give 4.
    return Once() ? std::min(n, few) : n;
}

bool RunProgram(int argc, char** argv) {
    // The flag goes first, so that one the program is given wins.
    std::string once = "--benchmark_min_time=0";
    std::vector<char*> args(argv, argv + argc);
    if (Once() && !args.empty()) args.insert(args.begin() + 1, once.data());
    args.push_back(nullptr);
    // The closing null pointer is not an argument, so it is left out of the count.
    int count = int(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return false;
    return RunBenchmarks();
}

// The work must run the event loop itself, or the timer never fires and the result is the work's
// whole duration.
double LongestEventLoopGapMs(const std::function<void()>& work) {
    QElapsedTimer clock;
    qint64 last = 0;
    double gap = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        gap = std::max(gap, double(now - last) / 1e6);
        last = now;
    });
    tick.start(5);
    clock.start();
    work();
    // The stretch after the last tick counts too: with ticks at 5 and 10 ms and a return at 60 ms,
    // the gap is 50.
    gap = std::max(gap, double(clock.nsecsElapsed() - last) / 1e6);
    tick.stop();
    return gap;
}

}  // namespace fenxbench
