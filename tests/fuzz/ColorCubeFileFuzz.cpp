// Feeds bytes as a colour cube file to the control page's reader and checks
// that every value it takes lies in its column's range.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "ColorCubeFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    SColorCubeFileData out;
    if (!CColorCubeFile::Parse(bytes, out)) return 0;
    for (int row = 0; row < CColorCubeFile::kRows; ++row)
        for (int k = 0; k < 3; ++k) {
            const float v = out.values[row][k];
            if (std::isnan(v) || std::fabs(v) > CColorCubeFile::Bound(row, k)) std::abort();
        }
    return 0;
}
