// Feeds bytes as a 9904 pwsp base word file to its reader, and as per-port
// word files to the stream conversion, which reads the same word lines.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "cali9904.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::string base = fenxfuzz::Home() + "/pwsp-" + std::to_string(getpid());
    const std::string path = base + "00.dat";
    if (!fenxfuzz::WriteInput(path, data + 1, size - 1)) return 0;
    // Byte 0 picks the word count, 1 to 256 (times 64 when its top bit is set).
    const int count = ((data[0] & 0x7F) + 1) * ((data[0] & 0x80) != 0 ? 64 : 1);
    std::vector<int32_t> words(16384);
    readpwsporifile(path.c_str(), words.data(), count);
    if (calidatatrans(1, 1, base.c_str(), count % 64, (base + "-s").c_str()) == 0)
        for (int f = 0; f < 30; ++f) {
            char name[32];
            std::snprintf(name, sizeof(name), "-s%02d.dat", f);
            std::remove((base + name).c_str());
        }
    std::remove(path.c_str());
    return 0;
}
