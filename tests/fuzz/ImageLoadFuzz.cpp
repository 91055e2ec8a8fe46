// Loads arbitrary bytes as a parameter image for every chip identifier: byte
// 0 picks the identifier, the rest is the image at its own length. A loaded
// image is also copied out, its segment lengths asked for and the image
// regenerated.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ParamImageGen.h"
#include "configDLL6619.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 65538) return 0;
    iniDLL6619(data[0] % 32);
    bLoad = 0;
    std::vector<unsigned char> image(data + 1, data + size);
    const int length = static_cast<int>(image.size());
    loadConfigBuffer6619(image.empty() ? nullptr : image.data(), length);
    if (bLoad == 1 && length > 0) {
        std::vector<unsigned char> out(static_cast<size_t>(length));
        getConfigBuffer6619(out.data(), length);
        int lengths[4];
        int count = 0;
        GetGenParamBufLen6619(4, lengths, &count);
        // Regenerating runs the main block and the OE calculation on what
        // was decoded.
        GetGenParamToBuf6619(nullptr, 0);
    }
    uniniDLL6619(0);
    return 0;
}
