// A project image read back from a processor's flash: its head, then the
// bytes behind it checked against the head's CRC into a buffer of a fixed
// capacity.
#include <cstdint>
#include <vector>

#include "ProcessorVOP.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr uint32_t kCapacity = 4096;
    uint32_t n = 0;
    uint32_t crc = 0;
    const unsigned head = size < 256 ? unsigned(size) : 256u;
    if (CProcessorVOP::ProjectImageHead(data, head, kCapacity, n, crc) != 0) return 0;
    std::vector<uint8_t> out(kCapacity);
    CProcessorVOP::ProjectImageBody(data, size, n, crc, out.data());
    return 0;
}
