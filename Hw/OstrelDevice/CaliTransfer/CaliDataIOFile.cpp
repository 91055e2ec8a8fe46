// Coefficient files of the transfer: a caller's float array to and from the
// compressed 9-float and 3-float coefficient files.
#include "CaliDataIO.h"
#include "ChromaCorrectCoef.h"

namespace {

constexpr uint32_t kBadArgument = 0xE0830000;

}  // namespace

uint32_t CCaliDataIO::SaveCoefToFile(S9FloatCoef* array, int width, int height, int left, int top,
                                     int regionWidth, int regionHeight, bool nine,
                                     const char* path) {
    if (!array || !path || width <= 0 || height <= 0 || left < 0 || top < 0 || regionWidth <= 0 ||
        regionHeight <= 0)
        return kBadArgument;
    if (left >= width || top >= height || regionWidth > width || regionHeight > height ||
        left + regionWidth > width || top + regionHeight > height)
        return kBadArgument;
    CChromaCorrectCoef grid;
    grid.ChangeWidthHeight(width, height);
    const uint32_t rc = grid.ImportFrom(array, 0, 0, width, height);
    if (rc) return rc;
    SRect region{left, top, int64_t(left) + regionWidth, int64_t(top) + regionHeight};
    return nine ? grid.CompressTo9FloatsCoefFileByRegion(path, region)
                : grid.CompressTo3FloatsCoefFileByRegion(path, region);
}

uint32_t CCaliDataIO::GetSizeFromCoefFile(const char* path, int& width, int& height, bool nine) {
    if (!path) return kBadArgument;
    CChromaCorrectCoef grid;
    return nine ? grid.GetWHFromCompressed9FloatsCoefFile(path, width, height)
                : grid.GetWHFromCompressed3FloatsCoefFile(path, width, height);
}

uint32_t CCaliDataIO::LoadCoefFromFile(S9FloatCoef* array, int width, int height, bool nine,
                                       const char* path) {
    if (!array || !path || width <= 0 || height <= 0) return kBadArgument;
    CChromaCorrectCoef grid;
    // The grid keeps the array's size: a file of another size gives its
    // top-left part, the rest of the array the neutral record.
    grid.ChangeWidthHeight(width, height);
    const uint32_t rc = nine ? grid.ImportFromCompressed9FloatsCoefFile(path)
                             : grid.ImportFromCompressed3FloatsCoefFile(path);
    if (rc) return rc;
    // A grid that could not be allocated has nothing to give.
    if (!grid.CopyTo(array)) return 0x80000008;
    return 0;
}
