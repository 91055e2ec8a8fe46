// Feeds bytes as a ".xy" file to the colour-space reader, then runs the
// containment test on whatever was loaded.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "ColorSpace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = "/tmp/fenx-fuzz-" + std::to_string(getpid()) + ".xy";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return 0;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
    CColorSpace cs;
    if (cs.LoadFromFile(std::wstring(path.begin(), path.end())) == RC_OK) cs.IsWhiteInRGB();
    std::remove(path.c_str());
    return 0;
}
