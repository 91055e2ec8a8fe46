// Loads arbitrary bytes as the parameter image of a 16-bit chip and builds
// its register words: byte 0 picks the chip, the rest is the image.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "RegisterWords.h"
#include "configDLL6619.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const int kChips[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 20, 22};
    if (size < 1 || size > 65538) return 0;
    iniDLL6619(kChips[data[0] % (sizeof(kChips) / sizeof(kChips[0]))]);
    bLoad = 0;
    std::vector<unsigned char> image(data + 1, data + size);
    const int length = static_cast<int>(image.size());
    if (length > 0 && loadConfigBuffer6619(image.data(), length) == 0 && bLoad == 1) Gen9929Para();
    uniniDLL6619(0);
    return 0;
}
