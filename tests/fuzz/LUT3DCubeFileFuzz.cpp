// Feeds bytes as a ".cube" file to the 3D LUT reader and checks that a
// file it takes gives finite samples only, and that a file it refuses
// leaves the table as it was.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "3DLUTFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    S3DLUTFileData out;
    out.title = "kept";
    out.table[7] = 0.5f;
    if (C3DLUTFile::Parse(bytes, out) != 0) {
        if (out.title != "kept" || out.table[7] != 0.5f) std::abort();
        return 0;
    }
    if (out.table.size() != size_t(C3DLUTFile::kEntries) * 3) std::abort();
    for (float v : out.table)
        if (!std::isfinite(v)) std::abort();
    return 0;
}
