// A reader that sizes its memory by its input: the first two bytes give the
// MiB it takes and fills. Its replay must fail in every tree, which shows
// that the replays' memory limit holds.
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const size_t mib = size_t(data[0]) << 8 | data[1];
    std::vector<uint8_t> block(mib << 20);
    std::memset(block.data(), 0x5A, block.size());
    volatile uint8_t sink = block.empty() ? 0 : block[block.size() / 2];
    (void)sink;
    return 0;
}
