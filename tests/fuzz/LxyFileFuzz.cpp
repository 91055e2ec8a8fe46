// Feeds bytes as a ".lxy" file to the luminance-chromaticity reader, then
// runs the computations that divide by the loaded values.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "Lxy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = "/tmp/fenx-fuzz-" + std::to_string(getpid()) + ".lxy";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return 0;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
    CLxy lxy;
    if (lxy.LoadFromFile(std::wstring(path.begin(), path.end())) == RC_OK) {
        CLxy copy = lxy;
        copy.ErrorCompensation();
        lxy.CalWhiteLxy();
        lxy.IsValid();
    }
    std::remove(path.c_str());
    return 0;
}
