// Feeds bytes as a 9904 port layout file to its reader and, with a small
// coefficient grid beside it, to the per-port conversion that reads it.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "FuzzSupport.h"
#include "cali9904.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string base = fenxfuzz::Home() + "/layout-" + std::to_string(getpid());
    const std::string layout = base + ".txt";
    if (!fenxfuzz::WriteInput(layout, data, size)) return 0;
    std::FILE* quiet = std::freopen("/dev/null", "w", stdout);
    (void)quiet;
    int w = 0, h = 0, n = 0;
    blkpos positions[kCaliPorts];
    readportlayout(layout.c_str(), &w, &h, &n, positions);
    // An 8 x 4 grid for the ports the layout names.
    const std::string coef = base + ".coef";
    std::string text = "[T9COEF20]\r\nwidth=8\r\nheight=4\r\n";
    for (int i = 0; i < 32; ++i)
        text += std::to_string(i % 8) + ", " + std::to_string(i / 8) +
                ", 1, 0, 0, 0, 1, 0, 0, 0, 1\r\n";
    if (fenxfuzz::WriteInput(coef, reinterpret_cast<const uint8_t*>(text.data()), text.size()))
        getportcalibyblk(coef.c_str(), nullptr, layout.c_str(), 500, 500, 500, 64, 4,
                         n > 0 && n <= kCaliPorts ? n : 1, (base + "-port").c_str(), 1.0);
    for (int p = 0; p < kCaliPorts; ++p) {
        char name[32];
        std::snprintf(name, sizeof(name), "-port%02d.dat", p);
        std::remove((base + name).c_str());
    }
    std::remove(coef.c_str());
    std::remove(layout.c_str());
    return 0;
}
