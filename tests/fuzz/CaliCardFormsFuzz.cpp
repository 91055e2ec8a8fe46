// Card data of the calibration read-backs: the 8-bit chroma and 14-bit
// forms decoded from bytes of any length, seam band replies, and module
// images checked line by line and decoded.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "CaliDataIO.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t form = data[0] % 5;
    const std::vector<uint8_t> body(data + 1, data + size);
    const size_t n = body.size();
    switch (form) {
        case 0: {
            const int pixels = int(n / 8);  // two planes of 4 bytes
            std::vector<S9FloatCoef> out(size_t(pixels) + 1);
            CCaliDataIO::DecodeChroma8Bit(body.data(), body.data() + size_t(pixels) * 4, pixels,
                                          out.data());
            break;
        }
        case 1:
        case 2: {
            const bool packed = form == 2;
            const int pixels = int(n / (packed ? 4 : 8));
            std::vector<S9FloatCoef> out(size_t(pixels) + 1);
            CCaliDataIO::DecodeBrightness14Bit(body.data(), pixels, packed, out.data());
            const int chroma = int(n / 16);
            CCaliDataIO::DecodeChroma14Bit(body.data(), body.data() + size_t(chroma) * 8, chroma,
                                           out.data());
            // FCCL data of a card: 3 or 8 bytes a pixel.
            const int fccl = int(n / (packed ? 8 : 3));
            std::vector<S9FloatCoef> gains(size_t(fccl) + 1);
            CCaliDataIO::DecodeFccl(body.data(), fccl, packed ? 2 : form - 1, gains.data());
            break;
        }
        case 4: {
            // A module image of a few lines; its size from the first byte.
            const int width = 1 + (data[0] >> 3) % 8, height = 1 + (data[0] >> 6);
            const bool fourteen = n % 2 != 0;
            CCaliDataIO::FirstBadModuleLine(body.data(), n, width, height, fourteen);
            std::vector<S9FloatCoef> out(size_t(width) * size_t(height));
            CCaliDataIO::DecodeModuleImage(fourteen, fourteen, false, body.data(), n, body.data(),
                                           n, width, height, out.data());
            if (n >= CCaliDataIO::ModuleImageLength(width, height, fourteen))
                CCaliDataIO::DecodeFcclModuleImage(body.data(), width, height, fourteen ? 2 : 0,
                                                   out.data());
            break;
        }
        case 3: {
            // A band of up to 1 KiB from a reply of any length.
            std::vector<uint8_t> band(1024, 0);
            CCaliDataIO::TakeSeamBlock(body.data(), unsigned(n), band.size(), band.data());
            float sum = 0;
            for (uint8_t b : band) sum += CCaliDataIO::SeamByteFactor(b);
            (void)sum;
            break;
        }
        default:
            break;
    }
    return 0;
}
