// Feeds every file named on the command line (or found in a named folder) to
// the fuzz target once, in name order, so that a corpus replays the same way
// on every run. Fails when a named path holds no input at all.
// -rss_limit_mb=N (libFuzzer's name) fails the replay when an input drives
// the resident memory above N MiB, so that a reader sized by its input shows.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

namespace {

// Forgets the peak resident size so far (Linux), so that the next reading
// covers one input only.
void ResetPeak() {
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

// The peak resident size in KiB, or -1 when it cannot be read.
long PeakKiB() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmHWM:", 6) == 0) kib = std::strtol(line + 6, nullptr, 10);
    std::fclose(f);
    return kib;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> inputs;
    long limitMiB = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "-rss_limit_mb=", 14) == 0) {
            limitMiB = std::strtol(argv[i] + 14, nullptr, 10);
            continue;
        }
        std::error_code ec;
        fs::path p(argv[i]);
        if (fs::is_directory(p, ec)) {
            for (const auto& e : fs::recursive_directory_iterator(p, ec))
                if (e.is_regular_file()) inputs.push_back(e.path());
        } else if (fs::is_regular_file(p, ec)) {
            inputs.push_back(p);
        } else {
            std::fprintf(stderr, "no such input: %s\n", argv[i]);
            return 2;
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs to replay\n");
        return 2;
    }
    std::sort(inputs.begin(), inputs.end());
    if (limitMiB > 0 && PeakKiB() < 0) {
        std::fprintf(stderr, "no resident size to check the memory limit with\n");
        return 2;
    }
    for (const auto& p : inputs) {
        std::vector<uint8_t> bytes;
        {
            std::ifstream in(p, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        if (limitMiB > 0) ResetPeak();
        LLVMFuzzerTestOneInput(bytes.empty() ? nullptr : bytes.data(), bytes.size());
        if (limitMiB > 0 && PeakKiB() > limitMiB * 1024) {
            std::fprintf(stderr, "%s: resident memory %ld MiB, above the limit of %ld MiB\n",
                         p.string().c_str(), PeakKiB() / 1024, limitMiB);
            return 1;
        }
    }
    std::printf("replayed %zu inputs\n", inputs.size());
    return 0;
}
