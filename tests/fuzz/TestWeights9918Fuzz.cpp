// Reads arbitrary bytes as a measured-weight file of the 9918 ("test_r.txt",
// "test_g.txt", "test_b.txt"): 17 numbers or nothing taken.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Oe16t16Calc9918.h"

namespace {

// Runs the weight reader on one temporary file, rewritten for each input, and aborts unless the
// outcome is all or nothing: sixteen finite values on success, an untouched array on failure.
struct STempFile {
    std::string path;
    STempFile() {
        char name[] = "/tmp/testweights-fuzz-XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) return;
        close(fd);
        path = name;
    }
    ~STempFile() {
        if (!path.empty()) unlink(path.c_str());
    }
};

const std::string& File() {
    // Static, so one file serves the whole run; its path stays empty if mkstemp failed.
    static const STempFile file;
    return file.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = File();
    if (path.empty()) return 0;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return 0;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
    double w[16];
    // A known fill, so a refused file that changed even one weight is caught below.
    for (double& x : w) x = 1.0;
    if (ReadTestWeights9918(path.c_str(), w)) {
        for (double x : w)
            if (!std::isfinite(x)) std::abort();
    } else {
        for (double x : w)
            if (x != 1.0) std::abort();
    }
    return 0;
}
