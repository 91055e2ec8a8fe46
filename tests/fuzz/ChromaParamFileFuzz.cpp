// Feeds bytes as a chroma correction parameter file to the float grid's
// reader, then reads every pixel back.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "ChromaCorrectCoef.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = "/tmp/fenx-fuzz-" + std::to_string(getpid()) + ".ccp";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return 0;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
    CChromaCorrectCoef grid;
    grid.ChangeWidthHeight(4, 4);
    if (grid.LoadFromFile(path.c_str()) == 0) {
        float sum = 0;
        for (int y = 0; y < grid.GetHeight() && y < 64; ++y)
            for (int x = 0; x < grid.GetWidth() && x < 64; ++x)
                sum += grid.GetParamComponent(4, x, y);
        (void)sum;
    }
    std::remove(path.c_str());
    return 0;
}
