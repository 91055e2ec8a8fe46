// Feeds bytes as a compressed word-coefficient file to the block stream
// reader, into a small brightness grid and a small chroma grid.
#include <cstdint>
#include <sstream>
#include <string>

#include "CaliBuf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (uint16_t ppl : {uint16_t(6), uint16_t(18)}) {
        CCaliBuf buf(ppl);
        if (buf.AllocateCaliBuf(300, 200) != 0) return 0;
        std::istringstream at0(bytes);
        buf.ImportFormFile(at0, 0, 0);
        std::istringstream moved(bytes);
        buf.ImportFormFile(moved, 100, 50);
    }
    return 0;
}
