// Card memory-read replies of the calibration read-back: the data taken
// from a reply of any length and decoded as 8-bit brightness.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "CaliDataIO.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const unsigned want = data[0] * 4u;
    std::vector<uint8_t> reply(data + 1, data + size);
    std::vector<uint8_t> out(want + 1, 0);
    if (CCaliDataIO::TakeReplyData(reply.data(), unsigned(reply.size()), want, out.data()) == 0) {
        std::vector<S9FloatCoef> pixels(data[0] + 1u);
        CCaliDataIO::DecodeBrightness8Bit(out.data(), int(want / 4), pixels.data());
    }
    return 0;
}
