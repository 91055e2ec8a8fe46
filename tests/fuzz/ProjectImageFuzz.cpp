// The project image read back from a Z-family sender: the first four input
// bytes are the caller's capacity, the rest the image as the flash held it.
// Whatever the check accepts must be copyable into that capacity.
#include <cstdint>
#include <cstring>
#include <vector>

#include "ProcessorZOP.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    uint32_t capacity = uint32_t(data[0]) | (uint32_t(data[1]) << 8) | (uint32_t(data[2]) << 16) |
                        (uint32_t(data[3]) << 24);
    capacity %= 1u << 20;  // a buffer the run can afford
    const unsigned char* image = data + 4;
    const size_t imageLen = size - 4;
    uint32_t n = 0, crc = 0;
    CProcessorZOP::ReadProjectHead(image, unsigned(imageLen), n, crc);
    uint32_t length = 0;
    if (CProcessorZOP::CheckProjectImage(image, imageLen, capacity, length) == 0) {
        std::vector<unsigned char> buffer(capacity ? capacity : 1);
        if (length) std::memcpy(buffer.data(), image + 12, length);
    }
    return 0;
}
